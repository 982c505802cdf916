/*
 * Builds the five period buttons and the two date editors, and compares or fills them with a
 * list's period. The position of a button in FRB is the value of its period, so Load, Custom and
 * Checked convert between the two by index alone. The toggled signal keeps the date editors in
 * step with the opCustom button.
 */
#include "Periodekeuze.h"

#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

TPeriodeKeuze::TPeriodeKeuze(QWidget* parent, const std::array<TKnop, 5>& knoppen)
{
    FBox = Named<QGroupBox>(S("GBPeriode"), S("Periode"), parent);
    auto* rows = new QVBoxLayout(FBox);
    for (int i = 0; i < int(FRB.size()); ++i) {
        FRB[i] = Named<QRadioButton>(S(knoppen[i].Name), S(knoppen[i].Caption), FBox);
        rows->addWidget(FRB[i]);
        // FBox is the context object, so the connection ends with the box; the lambda holds this,
        // so the object must stay in place while the buttons can toggle.
        QObject::connect(FRB[i], &QRadioButton::toggled, FBox, [this] { EnableDates(); });
    }
    auto* dates = new QFormLayout;
    FCustomBegin = Named<TQumoDBDateEdit>(S("DECustomBegin"), FBox);
    FCustomEind = Named<TQumoDBDateEdit>(S("DECustomEind"), FBox);
    dates->addRow(S("&Van"), FCustomBegin);
    dates->addRow(S("&Tot"), FCustomEind);
    rows->addLayout(dates);
    EnableDates();
}

void TPeriodeKeuze::Load(TLoopbaanPeriode periode, const QDate& begin, const QDate& eind)
{
    FRB[periode]->setChecked(true);
    if (periode == opCustom) {
        FCustomBegin->SetDate(begin);
        FCustomEind->SetDate(eind);
    }
    EnableDates();
}

bool TPeriodeKeuze::Modified(TLoopbaanPeriode periode, const QDate& begin, const QDate& eind) const
{
    // The dates count only while the own period is checked; what the disabled editors hold is no
    // change.
    return Checked() != int(periode) || (Custom() && (Begin() != begin || Eind() != eind));
}

bool TPeriodeKeuze::Custom() const
{
    return FRB[opCustom]->isChecked();
}

QDate TPeriodeKeuze::Begin() const
{
    return FCustomBegin->Date();
}

QDate TPeriodeKeuze::Eind() const
{
    return FCustomEind->Date();
}

int TPeriodeKeuze::Checked() const
{
    int checked = -1;
    for (int i = 0; i < int(FRB.size()); ++i)
        if (FRB[i]->isChecked())
            checked = i;
    return checked;
}

void TPeriodeKeuze::EnableDates()
{
    const bool custom = Custom();
    FCustomBegin->setEnabled(custom);
    FCustomEind->setEnabled(custom);
}
