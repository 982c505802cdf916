/*
 * Asks with two radio buttons what kind of amount due is being added, and turns the checked one
 * into a type number of Dkobetalingregels, which the caller reads through Type() after exec()
 * returned Accepted.
 */
#include "Dlgdkotypetebetalen.h"

#include "Dkobetalingregels.h"
#include "Newparts.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QRadioButton>
#include <QVBoxLayout>

TDKOTypeTeBetalenDialog::TDKOTypeTeBetalenDialog(QWidget* parent)
    : TQumoDlg(parent)
{
    setObjectName(S("TDKOTypeTeBetalenDialog"));
    setWindowTitle(S("Type te betalen"));
    auto* layout = new QVBoxLayout(this);
    RBAndere = Named<QRadioButton>(S("RBAndere"), S("Andere"), this);
    RBAndere->setChecked(true);
    RBExtra = Named<QRadioButton>(S("RBExtra"), S("Extra inschrijvingsgeld"), this);
    layout->addWidget(RBAndere);
    layout->addWidget(RBExtra);
    AddOkButton(S("&OK"));
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::Screen);
}

int TDKOTypeTeBetalenDialog::Type() const
{
    if (RBAndere->isChecked())
        return Dkobetalingregels::TypeAndere;
    if (RBExtra->isChecked())
        return Dkobetalingregels::TypeExtra;
    // Reached only when neither button is checked; the constructor checks RBAndere, so a plain OK
    // gives TypeAndere.
    return Dkobetalingregels::TypeOfficieel;
}
