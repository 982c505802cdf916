/*
 * One form lists the creditors and edits the current one through a single data source. A few flags
 * hold what the user was allowed to unlock and what the last post was; dataset events and the two
 * buttons change them and then call Action1Update, which works out the state of the edits and
 * buttons from scratch. The flags set in BeforePost are used later, once the save has been
 * applied, to lock the fields again and to tell a new creditor from a changed one.
 */
#include "Frmschuldeiser.h"

#include "Fraselectgemeente.h"
#include "Pricelistconst.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cSchuldeiserProvider = "DSPSchuldeiser";
constexpr auto cSchuldeiserRights = "TfSchuldeiserForm";
constexpr auto cBlancoMandaat = "Blanco mandaat";
constexpr auto cEersteMandaat = "xxxxxx000001";

constexpr auto cVraagIdentificatie =
    "Bij de eerstvolgende invorderingen zal zowel het nieuwe als het oorspronkelijke "
    "schuldeiseridentificatienummer worden meegegeven, tenzij er in het geheel nog geen invorderingen "
    "zijn gebeurd. Verder ?";
constexpr auto cVraagNaam =
    "Bij de eerstvolgende invorderingen zal zowel de nieuwe als de oorspronkelijke naam worden meegegeven, "
    "tenzij er in het geheel nog geen invorderingen zijn gebeurd. Verder ?";
constexpr auto cInfoNieuw =
    "INFO : vanaf er invorderingen zijn gebeurd, is het goed het schuldeiseridentificatienummer en de naam "
    "niet meer zomaar te wijzigen.";
constexpr auto cGeenSchuldeiser = "Gelieve eerst een schuldeiser aan te maken";

} // namespace

TfSchuldeiserForm::TfSchuldeiserForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Basisgevens-Mandaten Europese domiciliëring : schuldeisers"));
    SetGroup(S(Pricelistconst::Groep));
    SetRightsKey(S(cSchuldeiserRights));
    CDSSchuldeiser = CreateClientDataSet(S(cSchuldeiserProvider), S("CDSSchuldeiser"));
    CDSSchuldeiser->SetIDField(S("SH_ID"));
    CDSSchuldeiser->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"SH_IDENTIFICATIE", "Schuldeiseridentificatienummer"},
                                  {"SH_NAAM", "Naam"},
                                  {"SH_STRAAT", "Straat"},
                                  {"SH_STRAATNR", "Nr"},
                                  {"SH_STRAATBUS", "Bus"},
                                  {"POSTNUMMER", "Postnummer"},
                                  {"GEMEENTE", "Gemeente"},
                                  {"SH_IDENTIFICATIEDOM80", "Identificatie Dom'80"},
                                  {"SH_EERSTEMANDAAT", "Opbouw eerste mandaat"}});
        dataSet.HideFields({"SH_ID", "SH_GEMEENTE_FK", "SH_VERANDERDDOOR", "SH_VERANDERDOP"});
        // Opening the data withdraws any unlocking given before, so the identifier and name of
        // saved creditors start out locked.
        gWijzigSchuldeiseridentificatie = false;
        gWijzigNaam = false;
        Action1Update();
    };
    CDSSchuldeiser->AfterInsert = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("SH_EERSTEMANDAAT"))->SetAsString(S(cEersteMandaat));
        // Asks Action1Update to put the cursor in the identifier edit once. The pattern filled in
        // above is only a default, as it has its own edit in the panel.
        gAfterInsert = true;
        Action1Update();
    };
    // The three required fields are checked in the order listed and the first blank one stops the
    // post, so the flags below are set only for a record that passes.
    CDSSchuldeiser->BeforePost = [this](TDataSet& dataSet) {
        for (const auto& [field, text] : {std::pair{"SH_IDENTIFICATIE", "Het schuldeiseridentificatienummer is verplicht."},
                                          std::pair{"SH_NAAM", "De naam van de schuldeiser is verplicht."},
                                          std::pair{"SH_EERSTEMANDAAT", "De opbouw van het eerste mandaat is verplicht."}})
            if (dataSet.FieldByName(S(field))->AsString().trimmed().isEmpty())
                Qumoutils::RaiseClientError(S(text));
        gInfo = dataSet.State() == dsEdit;
        // After the post the dataset no longer says whether the row was inserted, so this is
        // remembered here for CDSSchuldeiserAfterAutoCommit.
        gNieuwBewaard = dataSet.State() == dsInsert;
    };
    CDSSchuldeiser->AfterCancel = [this](TDataSet&) {
        // A cancelled insert must not leave a pending request that would move the focus later.
        gAfterInsert = false;
        Action1Update();
    };
    CDSSchuldeiser->AfterScroll = [this](TDataSet&) { Action1Update(); };
    // Locking again waits for the applied notification instead of AfterPost, so the fields lock
    // once the save has gone through.
    CDSSchuldeiser->AddAppliedNotification([this](TQumoClientDataSet&) { CDSSchuldeiserAfterAutoCommit(); });
    DSSchuldeiser = CreateDataSource(CDSSchuldeiser);
    DSSchuldeiser->OnStateChange = [this](TDataSource&) { Action1Update(); };
    SetMainDataSource(DSSchuldeiser);
    AddFormLink(S("Mandaten"), S("&Mandaten"), S("ToMandatenForm"), true);
    AddReportDef(S(cBlancoMandaat), S("MandaatBlanco.arf"), true);

    GRSchuldeisers = new TQumoDBgrid(this);
    GRSchuldeisers->setObjectName(S("GRSchuldeisers"));
    GRSchuldeisers->SetDataSource(DSSchuldeiser);

    auto* panel = Named<QWidget>(S("PNSchuldeiser"), this);
    auto* form = new QFormLayout(panel);
    // Adds a labelled edit to the form. With a button address it also makes a "Wijzig" button
    // beside the edit and stores it there; with nullptr the row holds just the edit.
    const auto addEdit = [&](const char* field, const char* name, QPushButton** button) {
        auto* edit = Named<TQumoDBEdit>(S(name), panel);
        edit->Bind(DSSchuldeiser, S(field));
        auto* label = new TQumoFieldLabel(panel);
        label->Bind(DSSchuldeiser, S(field));
        if (!button) {
            form->addRow(label, edit);
            return edit;
        }
        auto* row = new QHBoxLayout;
        row->addWidget(edit, 1);
        *button = new QPushButton(S("Wijzig"), panel);
        row->addWidget(*button);
        form->addRow(label, row);
        return edit;
    };
    EDSchuldeiseridentificatie = addEdit("SH_IDENTIFICATIE", "EDSchuldeiseridentificatie", &BSchuldeiseridentificatie);
    BSchuldeiseridentificatie->setObjectName(S("BSchuldeiseridentificatie"));
    EDNaam = addEdit("SH_NAAM", "EDNaam", &BNaam);
    BNaam->setObjectName(S("BNaam"));
    addEdit("SH_STRAAT", "EDStraat", nullptr);
    addEdit("SH_STRAATNR", "EDStraatnr", nullptr);
    addEdit("SH_STRAATBUS", "EDStraatbus", nullptr);
    FRGemeente = new TSelectGemeenteFrame(panel);
    FRGemeente->setObjectName(S("FRGemeente"));
    FRGemeente->Bind(DSSchuldeiser, S("SH_GEMEENTE_FK"));
    form->addRow(FRGemeente);
    addEdit("SH_IDENTIFICATIEDOM80", "EDIdentificatieDom80", nullptr);
    addEdit("SH_EERSTEMANDAAT", "EDEersteMandaat", nullptr);
    connect(BSchuldeiseridentificatie, &QPushButton::clicked, this, Guarded([this] { BSchuldeiseridentificatieClick(); }));
    connect(BNaam, &QPushButton::clicked, this, Guarded([this] { BNaamClick(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBSchuldeiser")));
    layout->addWidget(GRSchuldeisers, 1);
    layout->addWidget(panel);
    resize(900, 640);
    // Brings the controls to their starting state. With the dataset still closed, both edits are
    // disabled and both "Wijzig" buttons are visible but disabled.
    Action1Update();
}

void TfSchuldeiserForm::InitDataModule()
{
    // The municipalities open before the creditors, so the frame has its lookup data when the
    // first creditor arrives.
    FRGemeente->DataSet()->Open();
    CDSSchuldeiser->Open();
}

// True during an insert, and also for a current row that has no SH_ID yet, whatever the dataset
// state. A closed dataset is never new, which also avoids reading its fields.
bool TfSchuldeiserForm::IsNieuw() const
{
    if (!CDSSchuldeiser->Active())
        return false;
    return CDSSchuldeiser->State() == dsInsert || CDSSchuldeiser->FieldByName(S("SH_ID"))->IsNull();
}

void TfSchuldeiserForm::Action1Update()
{
    // The dataset events are connected before the edits exist. Calls that come in that early are
    // ignored; the call at the end of the constructor makes up for them.
    if (!EDSchuldeiseridentificatie)
        return;
    const bool nieuw = IsNieuw();
    // A row to work on exists when the dataset has records, or when the very first one is being
    // inserted and the dataset might still count as empty.
    const bool rij = CDSSchuldeiser->Active() && (!CDSSchuldeiser->IsEmpty() || CDSSchuldeiser->State() == dsInsert);
    const bool identificatie = nieuw || gWijzigSchuldeiseridentificatie;
    const bool naam = nieuw || gWijzigNaam;
    EDSchuldeiseridentificatie->setEnabled(identificatie);
    // Edit and button are opposites: for a saved creditor the edit is disabled and the button
    // shows; after a yes, or for a new creditor, the edit is enabled and the button is gone. The
    // name pair follows the same rule with its own flag, so one can be open while the other stays
    // locked.
    BSchuldeiseridentificatie->setVisible(!identificatie);
    BSchuldeiseridentificatie->setEnabled(rij && !identificatie);
    EDNaam->setEnabled(naam);
    BNaam->setVisible(!naam);
    BNaam->setEnabled(rij && !naam);
    // The focus moves only when the edit is enabled, since a disabled widget cannot take it. The
    // flag is cleared first, so later updates of the same record do not pull the cursor back.
    if (gAfterInsert && identificatie) {
        gAfterInsert = false;
        EDSchuldeiseridentificatie->setFocus();
    }
}

// Only a yes unlocks the identifier; any other answer leaves the flag as it was. The click itself
// changes no data.
void TfSchuldeiserForm::BSchuldeiseridentificatieClick()
{
    if (Qumodlg::MessageDlg(S(cVraagIdentificatie), mtInformation, mbYesNo) == mrYes)
        gWijzigSchuldeiseridentificatie = true;
    Action1Update();
}

void TfSchuldeiserForm::BNaamClick()
{
    if (Qumodlg::MessageDlg(S(cVraagNaam), mtInformation, mbYesNo) == mrYes)
        gWijzigNaam = true;
    Action1Update();
}

void TfSchuldeiserForm::CDSSchuldeiserAfterAutoCommit()
{
    // Copied before the flags are cleared, because the message at the end depends on it. The
    // message comes last, so the fields are already locked again while it is on screen.
    const bool nieuw = gNieuwBewaard;
    gNieuwBewaard = false;
    gInfo = false;
    gWijzigSchuldeiseridentificatie = false;
    gWijzigNaam = false;
    Action1Update();
    if (nieuw)
        Qumodlg::ShowMessage(S(cInfoNieuw));
}

bool TfSchuldeiserForm::DoBeforePrint(const QString& reportName)
{
    // The blank mandate needs a saved creditor: a closed or empty list, or a new row without an
    // id, gives a message and returns false to stop the print. Other reports go straight to the
    // base class.
    if (reportName == S(cBlancoMandaat)
        && (!CDSSchuldeiser->Active() || CDSSchuldeiser->IsEmpty() || CDSSchuldeiser->FieldByName(S("SH_ID"))->IsNull())) {
        Qumodlg::ShowMessage(S(cGeenSchuldeiser));
        return false;
    }
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TfSchuldeiserForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("SH_ID=") + CDSSchuldeiser->FieldByName(S("SH_ID"))->AsString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Without a shipped layout the blank mandate lists the chosen creditor.
QString TfSchuldeiserForm::ListReportFilter(const QString& reportName) const
{
    Q_UNUSED(reportName);
    return S("SH_ID = %1").arg(CDSSchuldeiser->FieldByName(S("SH_ID"))->AsInteger());
}
