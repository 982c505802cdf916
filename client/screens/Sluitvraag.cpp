#include "Sluitvraag.h"

#include "widgets/Qumoform.h"

namespace Sluitvraag {

TCloseQueryResult Vraag(const QString& vraag, TMsgDlgType type)
{
    switch (Qumodlg::MessageDlg(vraag, type, mbYesNoCancel)) {
    case mrYes:
        return TCloseQueryResult::cqSave;
    case mrNo:
        return TCloseQueryResult::cqDiscard;
    default:
        return TCloseQueryResult::cqCancel;
    }
}

} // namespace Sluitvraag
