#pragma once
// Picks one field name from a list the caller fills:
//
//     TFieldSelectorForm dlg;
//     dlg.Fields() << "LL_NAAM" << "LL_VOORNAAM";
//     dlg.init();
//     if (dlg.ShowModal() == mrOk) veld = dlg.getitem();
//
// "&Toevoegen" or a double click in the list confirms. The window stays on
// top of the others.

#include "basescreens_export.h"
#include "widgets/Qumoform.h"

#include <QStringList>

class QListWidget;
class QPushButton;

class BASESCREENS_EXPORT TFieldSelectorForm : public TQumoForm
{
    QUMO_FORM_CLASS(TFieldSelectorForm)
public:
    explicit TFieldSelectorForm(QWidget* parent = nullptr);
    ~TFieldSelectorForm() override;

    // The names the caller fills before init.
    QStringList& Fields() { return FFields; }
    // Puts the names in the list, in order.
    void init();
    // The text of the list's current item; empty when none.
    QString getitem() const;

    QListWidget* LBVelden() const { return FList; }
    QPushButton* BToevoegen() const { return FToevoegen; }

private:
    QStringList FFields;
    QListWidget* FList = nullptr;
    QPushButton* FToevoegen = nullptr;
};
