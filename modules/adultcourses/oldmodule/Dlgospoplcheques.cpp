/*
 * Adds a total row to the inherited voucher dialog and writes FBedrag into it.
 */
#include "Dlgospoplcheques.h"

#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QLabel>

TOSPOpleidingsChequesForm::TOSPOpleidingsChequesForm(QWidget* parent)
    : TVWOOpleidingsChequesForm(parent)
{
    setObjectName(S("OSPOpleidingsChequesForm"));
    FTotaal = Named<QLabel>(S("LTotaal"), this);
    Form()->addRow(S("Totaal bedrag"), FTotaal);
    // Virtual calls during base construction cannot reach this override, so the first total is
    // written here.
    BedragGewijzigd();
}

void TOSPOpleidingsChequesForm::BedragGewijzigd()
{
    if (FTotaal != nullptr)
        FTotaal->setText(QString::number(FBedrag));
}
