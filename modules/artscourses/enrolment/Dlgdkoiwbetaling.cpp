/*
 * Supplies what the payment dialogs share: labels, an empty layout that derived dialogs fill
 * through Inhoud(), the buttons, and helpers that turn box text into Currency and back. A caller
 * sets total, balance and method, runs the dialog and, once accepted, lets FillBetaling write the
 * payment. Meanwhile AOkUpdate asks the virtual CheckDialogOk and switches the button, and
 * AOkExecute asks it again before accepting.
 */
#include "Dlgdkoiwbetaling.h"

#include "pupils/Dkoinschrijving.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TDKOIWbetalingDialog::TDKOIWbetalingDialog(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Toevoegen betaling"));
    auto* layout = new QVBoxLayout(this);
    LBetalingswijze = new QLabel(S("Betalingswijze:"), this);
    LBetalingswijze->setObjectName(S("LBetalingswijze"));
    layout->addWidget(LBetalingswijze);
    LSaldo = new QLabel(S("Totaal te betalen: , openstaand saldo:"), this);
    LSaldo->setObjectName(S("LSaldo"));
    layout->addWidget(LSaldo);
    FInhoud = new QVBoxLayout;
    layout->addLayout(FInhoud);
    layout->addStretch(1);
    AOk = new QAction(S("Ok"), this);
    AOk->setObjectName(S("AOk"));
    ButOK = AddOkButton(S("Ok"), S("ButOK"), [this] { AOkExecute(); });
    ButCancel = AddCancelButton(S("Annuleren"), S("ButCancel"));
    QObject::connect(AOk, &QAction::triggered, this, Guarded([this] { AOkExecute(); }));
    QObject::connect(AOk, &QAction::changed, ButOK, [this] { ButOK->setEnabled(AOk->isEnabled()); });
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

TDKOIWbetalingDialog::~TDKOIWbetalingDialog() = default;

void TDKOIWbetalingDialog::SetTotaal(Currency totaal)
{
    FTotaal = totaal;
    ToonSaldo();
}

void TDKOIWbetalingDialog::SetWijze(const QString& wijze)
{
    FWijze = wijze;
    LBetalingswijze->setText(S("Betalingswijze: %1").arg(wijze));
    setWindowTitle(S("Betaling toevoegen; ") + wijze);
}

void TDKOIWbetalingDialog::SetSaldo(Currency saldo)
{
    FSaldo = saldo;
    ToonSaldo();
}

bool TDKOIWbetalingDialog::CheckDialogOk()
{
    // The base has no input of its own, so its OK stays off until a derived dialog overrides this
    // test.
    return false;
}

void TDKOIWbetalingDialog::FillBetaling(TDKOBetaling& betaling)
{
    // Derived dialogs call this first and then write their own values, so a field they have no
    // control for, such as the count, is 0.
    betaling.Setchequebedrag(Currency());
    betaling.SetBedrag(Currency());
    betaling.SetAantal(0);
}

void TDKOIWbetalingDialog::AOkUpdate()
{
    AOk->setEnabled(CheckDialogOk());
    // QAction::changed comes only when the state really changes; setting the button directly keeps
    // the two equal when the action already had the right state.
    ButOK->setEnabled(AOk->isEnabled());
}

void TDKOIWbetalingDialog::AOkExecute()
{
    // Enter reaches the default button also while OK is off.
    if (!CheckDialogOk())
        return;
    accept();
}

void TDKOIWbetalingDialog::showEvent(QShowEvent* event)
{
    TQumoDlg::showEvent(event);
    AOkUpdate();
}

void TDKOIWbetalingDialog::ToonSaldo()
{
    LSaldo->setText(Sysutils::Format(S("Totaal te betalen: %m,    openstaand saldo: %m"), {FTotaal, FSaldo}));
}

namespace Dlgdkoiwbetaling {

bool LeesBedrag(const QString& tekst, Currency& bedrag)
{
    return Sysutils::TryStrToCurr(tekst.trimmed(), bedrag);
}

Currency Bedrag(const QString& tekst)
{
    Currency bedrag;
    // A result of 0 can mean a typed 0 or unreadable text; the OK tests that read an amount box
    // use LeesBedrag to tell them apart.
    return LeesBedrag(tekst, bedrag) ? bedrag : Currency();
}

QString BedragTekst(Currency bedrag)
{
    return Sysutils::CurrToStrF(bedrag, Sysutils::ffFixed, 2);
}

QString Geld(Currency bedrag)
{
    return Sysutils::Format(S("%m"), {bedrag});
}

} // namespace Dlgdkoiwbetaling
