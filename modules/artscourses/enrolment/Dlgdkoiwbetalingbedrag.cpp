/*
 * Takes an amount and a reference, and demands the reference only in the UiTPAS form. SetSaldo
 * puts the balance in the amount box; an edit of either box runs AOkUpdate, which switches OK by
 * CheckDialogOk. FillBetaling lets the base zero the payment and then adds the two values.
 */
#include "Dlgdkoiwbetalingbedrag.h"

#include "Newparts.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TDKOIWBetalingBedragDialog::TDKOIWBetalingBedragDialog(QWidget* parent) : TDKOIWbetalingDialog(parent)
{
    auto* form = new QFormLayout;
    EBedrag = Named<QLineEdit>(S("EBedrag"), this);
    form->addRow(S("Bedrag"), EBedrag);
    EReferentie = Named<QLineEdit>(S("EReferentie"), this);
    EReferentie->setMaxLength(20);
    LReferentie = new QLabel(S("Referentie"), this);
    LReferentie->setObjectName(S("LReferentie"));
    LReferentie->setBuddy(EReferentie);
    form->addRow(LReferentie, EReferentie);
    Inhoud()->addLayout(form);
    QObject::connect(EBedrag, &QLineEdit::textChanged, this, [this] { AOkUpdate(); });
    QObject::connect(EReferentie, &QLineEdit::textChanged, this, [this] { AOkUpdate(); });
    AOkUpdate();
}

TDKOIWBetalingBedragDialog::~TDKOIWBetalingBedragDialog() = default;

void TDKOIWBetalingBedragDialog::SetIsUitpas(bool value)
{
    FIsUitpas = value;
    // Switching the form on also renames the reference box, so a caller's own label has to be set
    // after this call. Switching it off leaves the label alone.
    if (value)
        SetReferentieLabel(S("Uitpasnummer"));
    AOkUpdate();
}

void TDKOIWBetalingBedragDialog::SetReferentieLabel(const QString& text)
{
    LReferentie->setText(text);
}

void TDKOIWBetalingBedragDialog::SetSaldo(Currency saldo)
{
    TDKOIWbetalingDialog::SetSaldo(saldo);
    EBedrag->setText(Dlgdkoiwbetaling::BedragTekst(saldo));
}

bool TDKOIWBetalingBedragDialog::CheckDialogOk()
{
    Currency bedrag;
    // In the UiTPAS form, 12,50 with a reference of spaces fails; outside it the same input
    // passes.
    return Dlgdkoiwbetaling::LeesBedrag(EBedrag->text(), bedrag)
           && (!FIsUitpas || !EReferentie->text().trimmed().isEmpty());
}

void TDKOIWBetalingBedragDialog::FillBetaling(TDKOBetaling& betaling)
{
    TDKOIWbetalingDialog::FillBetaling(betaling);
    betaling.SetBedrag(Dlgdkoiwbetaling::Bedrag(EBedrag->text()));
    betaling.SetReferentie(EReferentie->text());
}
