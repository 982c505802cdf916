/*
 * Multiplies a typed voucher value by a count and requires a voucher number. GetBedrag does the
 * parsing and the product for the total label, the OK test and FillBetaling, so the three agree on
 * one amount. Changing value or count runs BerekenTotaal, which ends in AOkUpdate; changing the
 * number runs AOkUpdate directly.
 */
#include "Dlgdkoiwbetalingspcuchk.h"

#include "Newparts.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

TDKOIWBetalingSpCuChkDialog::TDKOIWBetalingSpCuChkDialog(QWidget* parent) : TDKOIWbetalingDialog(parent)
{
    setWindowTitle(S("Toevoegen betaling; Sport en cultuur cheques"));
    auto* form = new QFormLayout;
    EBedrag = Named<QLineEdit>(S("EBedrag"), this);
    form->addRow(S("Bedrag 1 cheque"), EBedrag);
    EAantal = new QSpinBox(this);
    EAantal->setObjectName(S("EAantal"));
    EAantal->setRange(1, 9999);
    EAantal->setValue(1);
    form->addRow(S("&Aantal"), EAantal);
    LTotaal = new QLabel(this);
    LTotaal->setObjectName(S("LTotaal"));
    form->addRow(S("Totaal bedrag"), LTotaal);
    ENummer = Named<QLineEdit>(S("ENummer"), this);
    form->addRow(S("Nummer"), ENummer);
    Inhoud()->addLayout(form);
    QObject::connect(EBedrag, &QLineEdit::textChanged, this, [this] { BerekenTotaal(); });
    QObject::connect(EAantal, &QSpinBox::valueChanged, this, [this] { BerekenTotaal(); });
    QObject::connect(ENummer, &QLineEdit::textChanged, this, [this] { AOkUpdate(); });
    BerekenTotaal();
}

TDKOIWBetalingSpCuChkDialog::~TDKOIWBetalingSpCuChkDialog() = default;

bool TDKOIWBetalingSpCuChkDialog::GetBedrag(Currency& bedrag) const
{
    Currency cheque;
    // On unreadable text the caller's bedrag stays untouched, so it may be used only after true. A
    // value of 2,50 and a count of 4 give 10,00.
    if (!Dlgdkoiwbetaling::LeesBedrag(EBedrag->text(), cheque))
        return false;
    bedrag = cheque * EAantal->value();
    return true;
}

void TDKOIWBetalingSpCuChkDialog::BerekenTotaal()
{
    Currency bedrag;
    // An empty label shows that there is no total, where Geld would show a zero amount.
    LTotaal->setText(GetBedrag(bedrag) ? Dlgdkoiwbetaling::Geld(bedrag) : QString());
    AOkUpdate();
}

bool TDKOIWBetalingSpCuChkDialog::CheckDialogOk()
{
    Currency bedrag;
    // The test for above 0 turns away a typed value of 0, which GetBedrag itself accepts.
    return GetBedrag(bedrag) && bedrag > Currency() && !ENummer->text().trimmed().isEmpty();
}

void TDKOIWBetalingSpCuChkDialog::FillBetaling(TDKOBetaling& betaling)
{
    TDKOIWbetalingDialog::FillBetaling(betaling);
    Currency bedrag;
    betaling.SetBedrag(GetBedrag(bedrag) ? bedrag : Currency());
    betaling.SetAantal(EAantal->value());
    betaling.Setchequebedrag(Dlgdkoiwbetaling::Bedrag(EBedrag->text()));
    betaling.SetReferentie(ENummer->text());
}
