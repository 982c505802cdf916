/*
 * Builds a dialog with one radio button per item and translates between the checked button and its
 * index. FKeuzes keeps the buttons in item order, so index i in GetSel and SetSel is item i of the
 * list the derived class passed.
 */
#include "Dlgselectstat.h"

#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TSelectStatBasisForm::TSelectStatBasisForm(QWidget* parent, const QStringList& items) : TQumoDlg(parent)
{
    setObjectName(S("SelectStatForm"));
    setWindowTitle(S("Selecteer statistiek"));
    auto* layout = new QVBoxLayout(this);
    auto* tekst = new QLabel(S("Het programma kon uit de formulieromschrijving niet het soort\r\nstatistiek afleiden dat "
                               "gedrukt moet worden. \r\nGelieve de gewenste statistiek te selecteren:"),
                             this);
    tekst->setObjectName(S("LTekst"));
    layout->addWidget(tekst);
    auto* groep = Named<QGroupBox>(S("RGStatistiek"), S("Statistiek"), this);
    auto* keuzes = new QVBoxLayout(groep);
    for (int i = 0; i < items.size(); ++i) {
        // The shared parent groep makes the buttons exclude one another.
        auto* keuze = Named<QRadioButton>(S("RBStatistiek%1").arg(i), items[i], groep);
        keuzes->addWidget(keuze);
        FKeuzes << keuze;
    }
    if (!FKeuzes.isEmpty())
        FKeuzes.first()->setChecked(true);
    layout->addWidget(groep);
    AddCancelButton();
    AddOkButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

int TSelectStatBasisForm::GetSel() const
{
    for (int i = 0; i < FKeuzes.size(); ++i)
        if (FKeuzes[i]->isChecked())
            return i;
    // With at least one item a button is checked from the start, so -1 means an empty list.
    return -1;
}

void TSelectStatBasisForm::SetSel(int index)
{
    // An index out of range, such as -1, leaves the present choice alone.
    if (index >= 0 && index < FKeuzes.size())
        FKeuzes[index]->setChecked(true);
}
