#include "Dlgospoplcheques.h"

#include "rtl/Literal.h"

#include <QFormLayout>
#include <QLabel>

TOSPOpleidingsChequesForm::TOSPOpleidingsChequesForm(QWidget* parent)
    : TVWOOpleidingsChequesForm(parent)
{
    setObjectName(S("OSPOpleidingsChequesForm"));
    FTotaal = new QLabel(this);
    FTotaal->setObjectName(S("LTotaal"));
    Form()->addRow(S("Totaal bedrag"), FTotaal);
    BedragGewijzigd();
}

void TOSPOpleidingsChequesForm::BedragGewijzigd()
{
    if (FTotaal != nullptr)
        FTotaal->setText(QString::number(FBedrag));
}
