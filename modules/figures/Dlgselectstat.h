#pragma once
// The question of a statistics screen which grouping to print when the
// description of the print template does not say: "Selecteer statistiek",
// one choice per grouping (the first chosen at start), "&Annuleren" and
// "&OK". GetSel gives the index of the choice.

#include "widgets/Qumodlg.h"

#include <QList>
#include <QStringList>

class QRadioButton;

class TSelectStatBasisForm : public TQumoDlg
{
public:
    int GetSel() const;
    // Chooses the item (as the user would click it).
    void SetSel(int index);
    const QList<QRadioButton*>& Keuzes() const { return FKeuzes; }

protected:
    TSelectStatBasisForm(QWidget* parent, const QStringList& items);

private:
    QList<QRadioButton*> FKeuzes;
};
