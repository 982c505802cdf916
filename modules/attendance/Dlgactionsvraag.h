#pragma once
// The confirmation of the changes a new coded range makes in a calendar
// or a pupil's absences: the list of the planned actions in words, "&Ok"
// goes on, "&Annuleren" changes nothing. ApplyActionsAsUnit carries the
// confirmed plan out on the rows as one unit.

#include "widgets/Qumodlg.h"

class QListWidget;
class QPushButton;
class QString;
class TQumoClientDataSet;
class TRangeActions;
class TRangeManager;

class TActionsVraagForm : public TQumoDlg
{
public:
    explicit TActionsVraagForm(QWidget* parent = nullptr);
    ~TActionsVraagForm() override;

    // Fills the list with the text of every action.
    void ShowActions(const TRangeActions& actions);

    QListWidget* LBActions = nullptr;
    QPushButton* BOk = nullptr;
    QPushButton* BAnnuleren = nullptr;
};

namespace Dlgactionsvraag {

// Applies the actions to the manager's rows (a provider dataset) with its
// automatic commit off and sends them in one ApplyUpdates, so the server
// takes all of them or none; on a failure the pending changes are
// cancelled and the error passes on.
void ApplyActionsAsUnit(TRangeManager& manager, TQumoClientDataSet& rows, TRangeActions& actions, int codeID,
                        const QString& description);

} // namespace Dlgactionsvraag
