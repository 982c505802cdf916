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

#include "basescreens_export.h"
#include "widgets/Qumodlg.h"

#include <QString>

enum class TCloseQueryResult;

namespace Sluitvraag {

// Asks the question with Yes, No and Cancel; the answer as CloseQuery
// gives it.
BASESCREENS_EXPORT TCloseQueryResult Vraag(const QString& vraag, TMsgDlgType type);

} // namespace Sluitvraag
