#pragma once
// The question a screen with changes not yet saved asks when it closes:
// Yes saves them, No drops them, Cancel keeps the screen open.
//
//     TCloseQueryResult TVoorbeeldForm::CloseQuery()
//     {
//         if (!HeeftWijzigingen())
//             return TCloseQueryResult::cqDiscard;
//         return Sluitvraag::Vraag(S("De gegevens werden gewijzigd. Wijzigingen bewaren?"), mtConfirmation);
//     }

#include "Qumodlg.h"
#include "qumogui_export.h"

#include <QString>

enum class TCloseQueryResult;

namespace Sluitvraag {

// Asks the question with Yes, No and Cancel; the answer as CloseQuery
// gives it.
QUMOGUI_EXPORT TCloseQueryResult Vraag(const QString& vraag, TMsgDlgType type);

// The answer of a question of the screen's own buttons as CloseQuery gives
// it: mrYes saves, mrNo drops, any other keeps the screen open.
QUMOGUI_EXPORT TCloseQueryResult Antwoord(TModalResult answer);

} // namespace Sluitvraag
