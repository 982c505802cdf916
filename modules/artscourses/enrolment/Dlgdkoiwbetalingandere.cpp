/*
 * Lets the user pick a payment method from a lookup list and type an amount. SetSource supplies
 * the list, SetSaldo proposes the balance as the amount, and a change in either control runs
 * AOkUpdate again. After OK, FillBetaling looks the chosen ID up in the same list, so the source
 * must still be there then.
 */
#include "Dlgdkoiwbetalingandere.h"

#include "Newparts.h"
#include "db/Db.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TDKOIWBetalingAndereDialog::TDKOIWBetalingAndereDialog(QWidget* parent) : TDKOIWbetalingDialog(parent)
{
    auto* form = new QFormLayout;
    LEBetalingswijze = new TQumoLookupEdit(this);
    LEBetalingswijze->setObjectName(S("LEBetalingswijze"));
    LEBetalingswijze->OnChange = [this] { AOkUpdate(); };
    form->addRow(S("Betalingswijze"), LEBetalingswijze);
    EBedrag = Named<QLineEdit>(S("EBedrag"), this);
    form->addRow(S("Bedrag"), EBedrag);
    Inhoud()->addLayout(form);
    QObject::connect(EBedrag, &QLineEdit::textChanged, this, [this] { AOkUpdate(); });
    AOkUpdate();
}

TDKOIWBetalingAndereDialog::~TDKOIWBetalingAndereDialog() = default;

void TDKOIWBetalingAndereDialog::SetSource(TDataSource* source)
{
    FSource = source;
    LEBetalingswijze->SetLookupDataSet(source ? source->DataSet() : nullptr, S("P_ID"), S("P_OMSCHRIJVING"));
    AOkUpdate();
}

void TDKOIWBetalingAndereDialog::SetWijze(const QString& wijze)
{
    TDKOIWbetalingDialog::SetWijze(wijze);
    // The base has just put the method in label and title; this takes it out of the label, while
    // the title keeps it.
    LBetalingswijze->setText(S("Betalingswijze"));
}

void TDKOIWBetalingAndereDialog::SetSaldo(Currency saldo)
{
    TDKOIWbetalingDialog::SetSaldo(saldo);
    EBedrag->setText(Dlgdkoiwbetaling::BedragTekst(saldo));
}

bool TDKOIWBetalingAndereDialog::CheckDialogOk()
{
    Currency bedrag;
    // An ID above 0 means a row is chosen; an amount such as 12,50 without a choice leaves OK off.
    return Dlgdkoiwbetaling::LeesBedrag(EBedrag->text(), bedrag) && LEBetalingswijze->GetLookupID() > 0;
}

void TDKOIWBetalingAndereDialog::FillBetaling(TDKOBetaling& betaling)
{
    TDKOIWbetalingDialog::FillBetaling(betaling);
    betaling.SetBedrag(Dlgdkoiwbetaling::Bedrag(EBedrag->text()));
    TReference wijze;
    const qint64 id = LEBetalingswijze->GetLookupID();
    wijze.SetID(static_cast<int>(id));
    TDataSet* lijst = FSource ? FSource->DataSet() : nullptr;
    // A closed or absent list gives an invalid QVariant, which leads to the same fallback as an ID
    // without a code. The reference keeps the chosen ID either way.
    const QVariant code = lijst && lijst->Active() ? lijst->Lookup(S("P_ID"), QVariant(id), S("P_CODE")) : QVariant();
    if (code.isValid() && !code.isNull()) {
        wijze.SetCode(code.toString());
        wijze.SetDescription(lijst->Lookup(S("P_ID"), QVariant(id), S("P_OMSCHRIJVING")).toString());
    } else {
        wijze.SetCode(S("ONBEKEND"));
        wijze.SetDescription(S("Onbekende betaalwijze"));
    }
    betaling.SetWijze(&wijze);
}
