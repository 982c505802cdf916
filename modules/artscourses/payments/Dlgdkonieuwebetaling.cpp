/*
 * Asks for the date and method of a new payment, then opens the amount dialog that goes with the
 * method and has it fill the payment. One payment object, created in the constructor, is shared by
 * both steps and read back through Betaling. SetBetaalwijzen has to be called before "Volgende" is
 * used, because the fixed methods are looked up in its data set. AOkExecute runs the second step
 * and accepts this dialog only once the amount dialog was accepted.
 */
#include "Dlgdkonieuwebetaling.h"

#include "Dkobetalingregels.h"
#include "Dlgdkoiwbetalingandere.h"
#include "Dlgdkoiwbetalingbedrag.h"
#include "Dlgdkoiwbetalingoplchk.h"
#include "Dlgdkoiwbetalingspcuchk.h"
#include "Newparts.h"
#include "db/Db.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Klok.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Code is the value sought in P_CODE, Tekst the name handed to the amount dialog. AOkExecute uses
// the button id as index into these rows; "Andere" has no row and must not be used as an index.
struct TVast
{
    const char* Code;
    const char* Tekst;
};
// The methods with a button of their own, in the order of the buttons.
constexpr TVast cVast[] = {{"OPLCHK", "Opleidingscheque"},
                           {"SPCUCHK", "Sport en cultuurcheck"},
                           {"OVER", "Overschrijving"},
                           {"CONT", "Contant"},
                           {"CARD", "Bankkaart"}};

} // namespace

TDKONieuweBetalingDialog::TDKONieuweBetalingDialog(QWidget* parent)
    : TQumoDlg(parent)
    , FBetalingen(std::make_unique<TDKOBetalingen>())
{
    setObjectName(S("TDKONieuweBetalingDialog"));
    setWindowTitle(S("Toevoegen nieuwe betaling"));
    // Betaling() dereferences item 0 without a check, so the payment has to exist from the start.
    FBetalingen->Add();
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    EDatum = new QDateEdit(this);
    EDatum->setObjectName(S("EDatum"));
    EDatum->setDisplayFormat(S("dd/MM/yyyy"));
    EDatum->setCalendarPopup(true);
    form->addRow(S("Datum betaling"), EDatum);
    layout->addLayout(form);
    auto* groep = Named<QGroupBox>(S("RGBetalingswijze"), S("Betalingswijze"), this);
    auto* knoppen = new QVBoxLayout(groep);
    RGBetalingswijze = new QButtonGroup(this);
    const char* teksten[] = {"Opleidingscheque", "Sport en cultuurcheque", "Overschrijving", "Contant", "Bankkaart",
                             "Andere"};
    // The loop index becomes the button id, which AOkExecute uses both in its switch and as index
    // into cVast. The order of the texts therefore cannot change on its own.
    for (int i = 0; i < 6; ++i) {
        auto* rb = Named<QRadioButton>(S("RB%1").arg(i), S(teksten[i]), groep);
        RGBetalingswijze->addButton(rb, i);
        knoppen->addWidget(rb);
    }
    RGBetalingswijze->button(kBankkaart)->setChecked(true);
    layout->addWidget(groep);
    CBHuurgeld = Named<QCheckBox>(S("CBHuurgeld"), S("Huurgeld"), this);
    layout->addWidget(CBHuurgeld);
    BVolgende = AddOkButton(S("Volgende"), S("AOk"), [this] { AOkExecute(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    QObject::connect(RGBetalingswijze, &QButtonGroup::idClicked, this, [this](int) { AOkUpdate(); });
    QObject::connect(EDatum, &QDateEdit::dateChanged, this, [this](const QDate&) { AOkUpdate(); });
    SetPlacement(TDialogPlacement::MainWindow);
}

TDKONieuweBetalingDialog::~TDKONieuweBetalingDialog() = default;

void TDKONieuweBetalingDialog::SetBetaalwijzen(TDataSet* wijzen, TDataSource* bron)
{
    // Only the pointers are kept, so the data set and the source must stay alive while this dialog
    // can use them.
    FWijzen = wijzen;
    FBron = bron;
}

TDKOBetaling& TDKONieuweBetalingDialog::Betaling() const
{
    return *FBetalingen->GetBetaling(0);
}

QDate TDKONieuweBetalingDialog::Datum() const
{
    return EDatum->date();
}

bool TDKONieuweBetalingDialog::Huurgeld() const
{
    return CBHuurgeld->isChecked();
}

void TDKONieuweBetalingDialog::showEvent(QShowEvent* event)
{
    // Every show event puts today's date back, so a date filled in before the dialog is shown does
    // not last.
    EDatum->setDate(Klok::Vandaag());
    // dateChanged stays silent when the date is already today, hence the explicit update of the
    // button.
    AOkUpdate();
    TQumoDlg::showEvent(event);
}

void TDKONieuweBetalingDialog::AOkUpdate()
{
    BVolgende->setEnabled(EDatum->date().isValid() && RGBetalingswijze->checkedId() >= 0);
}

void TDKONieuweBetalingDialog::AOkExecute()
{
    const int keuze = RGBetalingswijze->checkedId();
    // Guards the code below whatever the state of the button: without a choice the id is -1, which
    // would index cVast out of range.
    if (keuze < 0 || !EDatum->date().isValid())
        return;
    std::unique_ptr<TDKOIWbetalingDialog> bedrag;
    const bool andere = keuze == kAndere;
    switch (keuze) {
    case kOpleidingscheque:
        bedrag = std::make_unique<TDKOIWbetalingOplChequeDialog>(this);
        break;
    case kSportcheque:
        bedrag = std::make_unique<TDKOIWBetalingSpCuChkDialog>(this);
        break;
    case kAndere:
        bedrag = std::make_unique<TDKOIWBetalingAndereDialog>(this);
        break;
    // Transfer, cash and bank card share the plain amount dialog.
    default:
        bedrag = std::make_unique<TDKOIWBetalingBedragDialog>(this);
        break;
    }
    // The data set comes from outside and outlives this call, so the filter has to come off on
    // each way out: cancel, exception and success.
    const auto filterWeg = [this] {
        if (FWijzen) {
            FWijzen->SetFiltered(false);
            FWijzen->OnFilterRecord = nullptr;
        }
    };
    if (andere && FWijzen) {
        // Only the methods without a button of their own.
        const QStringList vast = Dkobetalingregels::VasteCodes();
        FWijzen->OnFilterRecord = [vast](TDataSet& rij, bool& accept) {
            accept = !vast.contains(rij.FieldByName(S("P_CODE"))->AsString().trimmed(), Qt::CaseInsensitive);
        };
        FWijzen->SetFiltered(true);
        FWijzen->RefreshFilter();
        // The cast holds because `andere` is true only for kAndere, the case that created this
        // dialog type.
        static_cast<TDKOIWBetalingAndereDialog*>(bedrag.get())->SetSource(FBron);
    }
    try {
        bedrag->SetTotaal(FTotaal);
        bedrag->SetSaldo(FSaldo);
        bedrag->SetWijze(andere ? S("Andere") : S(cVast[keuze].Tekst));
        // Not confirmed: this dialog stays open.
        if (bedrag->exec() != QDialog::Accepted) {
            filterWeg();
            return;
        }
        TDKOBetaling& betaling = Betaling();
        // A fixed method is looked up by its code and set here, before FillBetaling runs. For
        // "Andere" no method is set at this point.
        if (!andere) {
            // A missing data set or an unknown code raises the error before the payment is
            // touched.
            if (!FWijzen || !FWijzen->Locate(S("P_CODE"), S(cVast[keuze].Code)))
                Qumoutils::RaiseClientError(S("Code betaling niet gevonden"));
            TReference wijze;
            wijze.SetID(FWijzen->FieldByName(S("P_ID"))->AsInteger());
            wijze.SetCode(FWijzen->FieldByName(S("P_CODE"))->AsString());
            wijze.SetDescription(FWijzen->FieldByName(S("P_OMSCHRIJVING"))->AsString());
            betaling.SetWijze(&wijze);
        }
        bedrag->FillBetaling(betaling);
    } catch (...) {
        // Without this an exception would leave the data set narrowed to the other methods for its
        // next user.
        filterWeg();
        throw;
    }
    filterWeg();
    // Accepting comes last, so a caller that gets Accepted finds FillBetaling done and the filter
    // removed.
    accept();
}
