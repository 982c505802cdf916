/*
 * Computes a voucher payment from a radio button, a count and a voucher number. BerekenTotaal
 * redraws the total and rechecks OK when value or count changes; the number affects OK alone.
 * Showing the dialog copies FNummer into the box, so the caller sets FNummer before exec, and
 * FillBetaling reads the controls after OK.
 */
#include "Dlgdkoiwbetalingoplchk.h"

#include "Newparts.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

TDKOIWbetalingOplChequeDialog::TDKOIWbetalingOplChequeDialog(QWidget* parent) : TDKOIWbetalingDialog(parent)
{
    setWindowTitle(S("Toevoegen betaling; opleidingscheque"));
    auto* cheque = new QGroupBox(S("Bedrag 1 cheque"), this);
    auto* keuze = new QHBoxLayout(cheque);
    RB5 = Named<QRadioButton>(S("RB5"), S("&5 €"), cheque);
    RB5->setChecked(true);
    RB10 = Named<QRadioButton>(S("RB10"), S("&10 €"), cheque);
    RB25 = Named<QRadioButton>(S("RB25"), S("&25 €"), cheque);
    for (QRadioButton* knop : {RB5, RB10, RB25}) {
        keuze->addWidget(knop);
        // The clicked signal comes from the user and not from setChecked, so code that switches a
        // button itself must call BerekenTotaal afterwards.
        QObject::connect(knop, &QRadioButton::clicked, this, Guarded([this] { BerekenTotaal(); }));
    }
    Inhoud()->addWidget(cheque);
    auto* form = new QFormLayout;
    EAantal = new QSpinBox(this);
    EAantal->setObjectName(S("EAantal"));
    EAantal->setRange(1, 9999);
    EAantal->setValue(1);
    form->addRow(S("&Aantal"), EAantal);
    auto* totaal = new QGroupBox(S("Totaal bedrag"), this);
    auto* totaalLayout = new QVBoxLayout(totaal);
    LTotaal = new QLabel(totaal);
    LTotaal->setObjectName(S("LTotaal"));
    totaalLayout->addWidget(LTotaal);
    ENummer = Named<QLineEdit>(S("ENummer"), this);
    form->addRow(S("Nummer"), ENummer);
    Inhoud()->addLayout(form);
    Inhoud()->addWidget(totaal);
    QObject::connect(EAantal, &QSpinBox::valueChanged, this, [this] { BerekenTotaal(); });
    QObject::connect(ENummer, &QLineEdit::textChanged, this, [this] { AOkUpdate(); });
    BerekenTotaal();
}

TDKOIWbetalingOplChequeDialog::~TDKOIWbetalingOplChequeDialog() = default;

Currency TDKOIWbetalingOplChequeDialog::ChequeBedrag() const
{
    if (RB25->isChecked())
        return Currency(25);
    if (RB10->isChecked())
        return Currency(10);
    // RB5 needs no test: it is checked at the start, and radio buttons under one parent exclude
    // each other.
    return Currency(5);
}

Currency TDKOIWbetalingOplChequeDialog::GetBedrag() const
{
    return ChequeBedrag() * EAantal->value();
}

void TDKOIWbetalingOplChequeDialog::BerekenTotaal()
{
    LTotaal->setText(Dlgdkoiwbetaling::Geld(GetBedrag()));
    AOkUpdate();
}

bool TDKOIWbetalingOplChequeDialog::CheckDialogOk()
{
    // The count is at least 1 and the lowest voucher value is 5, so the amount is at least 5 and
    // the number decides.
    return GetBedrag() > Currency() && !ENummer->text().trimmed().isEmpty();
}

void TDKOIWbetalingOplChequeDialog::FillBetaling(TDKOBetaling& betaling)
{
    TDKOIWbetalingDialog::FillBetaling(betaling);
    betaling.SetBedrag(GetBedrag());
    betaling.SetAantal(EAantal->value());
    // The payment carries the total as well as its factors: 4 vouchers of 25 give amount 100,
    // count 4 and voucher value 25.
    betaling.Setchequebedrag(ChequeBedrag());
    betaling.SetReferentie(ENummer->text());
}

void TDKOIWbetalingOplChequeDialog::showEvent(QShowEvent* event)
{
    BerekenTotaal();
    // The constructor would be too early, since the caller fills FNummer after it. Each show event
    // replaces what was in the box.
    ENummer->setText(FNummer);
    TDKOIWbetalingDialog::showEvent(event);
}
