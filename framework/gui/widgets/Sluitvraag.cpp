/*
 * Turns a dialog's button result into the close decision; Vraag sends its dialog's answer through
 * Antwoord, so both share one mapping.
 */
#include "Sluitvraag.h"

#include "Qumoform.h"

namespace Sluitvraag {

TCloseQueryResult Vraag(const QString& vraag, TMsgDlgType type)
{
    return Antwoord(Qumodlg::MessageDlg(vraag, type, mbYesNoCancel));
}

TCloseQueryResult Antwoord(TModalResult answer)
{
    switch (answer) {
    case mrYes:
        return TCloseQueryResult::cqSave;
    case mrNo:
        return TCloseQueryResult::cqDiscard;
    default:
        return TCloseQueryResult::cqCancel;
    }
}

} // namespace Sluitvraag
