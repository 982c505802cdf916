#pragma once
// The confirmation of the changes a new coded range makes in a calendar
// or a pupil's absences: the list of the planned actions in words, "&Ok"
// goes on, "&Annuleren" changes nothing.

#include <QDialog>

class QListWidget;
class QPushButton;
class TRangeActions;

class TActionsVraagForm : public QDialog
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
