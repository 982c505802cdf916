/*
 * Shows and edits the stays of one participant at schools, with a grid above and the fields of the
 * current row below. Opening the school and institution lists fills a shared set of school texts,
 * from which the grid's calculated columns are worked out, so the lists are opened before the
 * stays. The flag FAlleenAndere marks that a new stay is being entered: it narrows the school
 * picker and is cleared again on post or cancel. Each move to another row decides anew whether the
 * school may be changed and which record actions are available.
 */
#include "Frmvwocursistinuit.h"

#include "Pickerbasis.h"
#include "Veldrijen.h"
#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Iscolor.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPVWOCursistInuit";
constexpr auto cScholenProvider = "DSPSelectVWOSchool";
constexpr auto cInstellingenProvider = "DSPSelectInstellingSchool";
constexpr auto cLoopbanenProvider = "DSPVWOLoopbaanInschrijving";

// The flags of a stay this screen shows; bits 1 to 10 are its free flags.
constexpr int cBitMedischAttest = 11;
constexpr int cBitBeeldmateriaal = 15;

// The comparison is exact, so the caller trims the field first: "317" passes, "317 " with a
// trailing blank would not.
bool IsVWOHoofdstructuur(const QString& code)
{
    return code == S("317") || code == S("417");
}

} // namespace

TVWOCursistInuitForm::TVWOCursistInuitForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("VWO: Cursist Overzicht VWO inschrijvingen"));
    SetTabCaption(S("Bezochte scholen"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingCursistenForm"));

    FCDS = CreateClientDataSet(S(cProvider), S("CDSInuit"));
    FCDS->SetIDField(S("IU_ID"));
    FCDS->SetChangedByField(S("IU_VERANDERDDOOR"));
    FCDS->SetChangedOnField(S("IU_VERANDERDOP"));
    FCDS->AddCalcField(S("IU_SCHOOLNR"), TFieldType::ftString, 6);
    FCDS->AddCalcField(S("IU_SCHOOLCODE"), TFieldType::ftString, 10);
    FCDS->AddCalcField(S("IU_SCHOOLNAAM"), TFieldType::ftString, 120);
    // These three columns are not stored with the stay. They are looked up in FScholenTeksten, so
    // they depend on LeesScholen and LeesInstellingen having run.
    FCDS->OnCalcFields = [this](TDataSet& dataSet) { FScholenTeksten.BerekenVelden(dataSet); };
    FCDS->OnNewRecord = [this](TDataSet& dataSet) { NieuweRij(dataSet); };
    // Post and cancel are the two ways out of entering a new stay, and both must give the picker
    // its full list back. For an ordinary edit the flag is already false and the call does
    // nothing.
    FCDS->AfterPost = [this](TDataSet&) { SetAlleenAndereScholen(false); };
    FCDS->AfterCancel = [this](TDataSet&) { SetAlleenAndereScholen(false); };
    FCDS->AfterScroll = [this](TDataSet&) { RijGewijzigd(); };
    FCDS->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IU_ID", "Inuit ID"},
                                  {"IU_SCHOOL_FK", "School ID"},
                                  {"IU_DATUMINSCHRIJVING", "Datum eerste &inschrijving"},
                                  {"IU_DATUMUITSCHRIJVING", "Datum laatste &uitschrijving"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknr"},
                                  {"IU_SCHOOLNR", "Instellingsnummer"},
                                  {"IU_SCHOOLCODE", "Code"},
                                  {"IU_SCHOOLNAAM", "School"}});
        // The display labels carry an ampersand that marks the shortcut key on the labels beside
        // the editors. The grid gets the same words without it.
        dataSet.SetGridCaptions({{"IU_DATUMINSCHRIJVING", "Datum eerste inschrijving"},
                                 {"IU_DATUMUITSCHRIJVING", "Datum laatste uitschrijving"}});
        dataSet.HideFields({"IU_ID", "IU_LEERLING_FK", "IU_SCHOOL_FK", "IU_DATUMAANMELDING", "IU_FLAGS", "IS_ID",
                            "IU_VERANDERDDOOR", "IU_VERANDERDOP"});
        dataSet.FieldByName(S("IU_SCHOOL_FK"))->SetRequired(true);
        dataSet.FieldByName(S("IU_DATUMINSCHRIJVING"))->SetRequired(true);
        dataSet.FieldByName(S("IU_DATUMUITSCHRIJVING"))->SetRequired(true);
        dataSet.FieldByName(S("IU_FLAGS"))->SetRequired(true);
        for (const char* veld : {"IU_DATUMINSCHRIJVING", "IU_DATUMUITSCHRIJVING"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    FDS = CreateDataSource(FCDS);
    SetMainDataSource(FDS);
    SetMasterKey(FCDS, S("LL_ID"));
    // The second entry renames: the row stores the participant's key as IU_LEERLING_FK, while it
    // is passed on as LL_ID.
    SetFieldsToParams({S("IU_ID"), S("LL_ID=IU_LEERLING_FK")});
    SetRecordDescriptionEvent(FCDS, [](TDataSet& dataSet) { return dataSet.FieldByName(S("IU_SCHOOLNAAM"))->AsString(); });

    FScholen = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cScholenProvider)));
    FScholen->SetName(S("CDSScholen"));
    // A row without IS_ID is an outside school. With FAlleenAndere set, a school with IS_ID 7
    // drops out and one with a null IS_ID stays; with the flag off every row passes.
    FScholen->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = !FAlleenAndere || dataSet.FieldByName(S("IS_ID"))->IsNull();
    };
    FScholen->AfterOpen = [this](TDataSet&) { LeesScholen(); };
    FInstellingen = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cInstellingenProvider)));
    FInstellingen->SetName(S("CDSInstellingen"));
    FInstellingenLookup = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cInstellingenProvider)));
    FInstellingenLookup->SetName(S("CDSInstellingenLookup"));
    for (TQumoCachedClientDataSet* lijst : {FInstellingen, FInstellingenLookup}) {
        lijst->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
            accept = IsVWOHoofdstructuur(dataSet.FieldByName(S("IS_HOOFDSTRUCTUUR"))->AsString().trimmed());
        };
        lijst->SetFiltered(true);
    }
    FInstellingen->AfterOpen = [this](TDataSet&) { LeesInstellingen(); };
    FLoopbanen = CreateClientDataSet(S(cLoopbanenProvider), S("CDSLoopbanen"));

    AddFormLink(S("Vrije velden bezochte scholen"), S("Vrije velden bezochte scholen"),
                S("TVWOCusistInUitVrijVeldForm"), true);
    // Printed by name only: the print menus do not offer them.
    AddUnlistedReportDef(S("Overzicht inschrijvingen"), S("ocursinuit.arf"));
    AddUnlistedReportDef(S("Gevolgde eenheden"), S("oinuiteenh.arf"));

    // Adding a stay does not depend on the current row, so it is open even when that row may not
    // be changed. Editing and deleting do depend on it.
    OnCanInsert = [](TQumoDBForm&) { return true; };
    OnCanEdit = [this](TQumoDBForm&) { return MagBewerken(); };
    OnCanDelete = [this](TQumoDBForm&) { return MagBewerken(); };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBInuit")));
    FGrid = Named<TQumoDBgrid>(S("GRInuit"), this);
    FGrid->SetDataSource(FDS);
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    Iscolor::UseISColorScheme(*FGrid);
    layout->addWidget(FGrid, 1);

    auto* form = new QFormLayout;
    FSchool = Named<TQumoLookupEdit>(S("LUSchool"), this);
    FSchool->SetLookupDataSet(FScholen, S("SC_ID"), S("SC_NAAM"));
    FSchool->Bind(FDS, S("IU_SCHOOL_FK"));
    form->addRow(S("School"), FSchool);
    FInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), this);
    FInstelling->SetLookupDataSet(FInstellingenLookup, S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    FInstelling->Bind(FDS, S("IS_ID"));
    // The institution goes with the chosen school and is shown for information only; the user
    // changes the school instead.
    FInstelling->SetReadOnly(true);
    form->addRow(S("Instelling"), FInstelling);
    const auto datum = [this, form](const char* veld, const char* naam) {
        auto* editor = Basescreens::DateBox(this, S(naam));
        editor->Bind(FDS, S(veld));
        Veldrijen::Rij(*form, this, FDS, veld, editor);
    };
    datum("IU_DATUMINSCHRIJVING", "EDDatumInschrijving");
    datum("IU_DATUMUITSCHRIJVING", "EDDatumUitschrijving");
    auto* stamboek = Named<TQumoDBEdit>(S("EDStamboeknummer"), this);
    stamboek->setMaxLength(7);
    stamboek->Bind(FDS, S("IU_STAMBOEKNUMMER"));
    auto* stamboekLabel = new TQumoFieldLabel(this);
    stamboekLabel->Bind(FDS, S("IU_STAMBOEKNUMMER"));
    form->addRow(stamboekLabel, stamboek);
    auto* vlaggen = new QHBoxLayout;
    // Each box is bound to a single bit of IU_FLAGS, so both boxes share one number in the row
    // with the free flags.
    const auto vlag = [this, vlaggen](const char* naam, const char* tekst, int bit) {
        auto* box = Named<TQumoDBCheckFlags>(S(naam), this);
        box->setText(S(tekst));
        box->Bind(FDS, S("IU_FLAGS"), bit);
        vlaggen->addWidget(box);
    };
    vlag("CBMedischAttest", "Medisch Attest", cBitMedischAttest);
    vlag("CBBeeldmateriaal", "Toestemming beeldmateriaal", cBitBeeldmateriaal);
    vlaggen->addStretch();
    form->addRow(vlaggen);
    layout->addLayout(form);
}

// The lists come first because the calculated columns of the stays need the school texts. The
// stays are opened here only when the screen stands alone; with a master browser attached they are
// left closed at this point.
void TVWOCursistInuitForm::InitDataModule()
{
    OpenLijsten();
    if (!FCDS->Active() && MasterBrowserSource() == nullptr)
        FCDS->Open();
}

// The lists are opened here too, in case they are closed when the screen appears; lists already
// open are not read again. The row state is worked out afresh each time the screen shows.
void TVWOCursistInuitForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    RunUserAction([this] {
        OpenLijsten();
        RijGewijzigd();
    });
}

// Opening is what fills the school texts, through the AfterOpen handlers. The test on Active keeps
// a repeated call from reloading anything.
void TVWOCursistInuitForm::OpenLijsten()
{
    if (!FScholen->Active())
        FScholen->Open();
    if (!FInstellingen->Active())
        FInstellingen->Open();
}

void TVWOCursistInuitForm::LeesInstellingen()
{
    FScholenTeksten.LeesInstellingen(*FInstellingen);
    // The institution look-up reads a copy, refilled after every opening.
    FInstellingenLookup->Close();
    FInstellingenLookup->Open();
}

// The flag is set directly and not through SetAlleenAndereScholen, which would also switch the
// filter and update the row state. It is off while the texts are read, then gets its old value
// back, and the filter runs again to match. The closing First puts the list at its start after the
// reading.
void TVWOCursistInuitForm::LeesScholen()
{
    // Every school has its texts, also while only the others are offered.
    const bool gefilterd = FAlleenAndere;
    FAlleenAndere = false;
    FScholen->RefreshFilter();
    FScholenTeksten.LeesScholen(*FScholen);
    FAlleenAndere = gefilterd;
    FScholen->RefreshFilter();
    FScholen->First();
}

// The participant's key comes from the LL_ID parameter the stays were opened with, since a new row
// has none yet. The picker is enabled explicitly because switching the flag on does not update the
// row state.
void TVWOCursistInuitForm::NieuweRij(TDataSet& dataSet)
{
    TInschrijvingScholen::NieuweRij(dataSet, FCDS->ParamByName(S("LL_ID"))->Value());
    SetAlleenAndereScholen(true);
    FSchool->setEnabled(true);
}

// The flag changes before the filter is switched, because the filter handler reads it.
// RijGewijzigd runs only on the way back to the full list, when the picker must follow the current
// row again. Setting the value it already has costs nothing.
void TVWOCursistInuitForm::SetAlleenAndereScholen(bool value)
{
    if (FAlleenAndere == value)
        return;
    FAlleenAndere = value;
    FScholen->SetFiltered(value);
    if (FScholen->Active())
        FScholen->RefreshFilter();
    if (!value)
        RijGewijzigd();
}

// With IS_ID 7 on an existing row the picker is disabled; with IS_ID null, on an empty or closed
// set, or while inserting it is enabled. The record actions are refreshed here as well, since the
// right to edit differs per row.
void TVWOCursistInuitForm::RijGewijzigd()
{
    // A stay at an own centre keeps its school.
    const bool eigen = FCDS->Active() && !FCDS->IsEmpty() && !FCDS->FieldByName(S("IS_ID"))->IsNull();
    FSchool->setEnabled(!eigen || FCDS->State() == dsInsert);
    UpdateRecordActions();
}

// The decision lies with the shared rule, which gets the institution field of the current row, or
// null while the stays are closed.
bool TVWOCursistInuitForm::MagBewerken() const
{
    return TInschrijvingScholen::MagBewerken(DMQumo(), FCDS->Active() ? FCDS->FindField(S("IS_ID")) : nullptr);
}

// Runs its own query for the current stay each time it is called. The parameter is set while the
// set is closed, so that the opening uses it. Careers 4 and 9 give "4,9"; without a current stay,
// or for a stay without careers, the result is an empty string.
QString TVWOCursistInuitForm::LoopbaanIDs()
{
    QStringList ids;
    if (!FCDS->Active() || FCDS->IsEmpty())
        return QString();
    FLoopbanen->Close();
    FLoopbanen->ParamByName(S("inuit"))->SetValue(FCDS->FieldByName(S("IU_ID"))->Value());
    FLoopbanen->Open();
    for (FLoopbanen->First(); !FLoopbanen->Eof(); FLoopbanen->Next())
        ids << FLoopbanen->FieldByName(S("VL_ID"))->AsString();
    FLoopbanen->Close();
    return ids.join(QLatin1Char(','));
}

// For careers 4 and 9 the report gets "VL_IDS=4,9". Without any the entry is still there, with
// nothing after the equals sign.
void TVWOCursistInuitForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("VL_IDS=") + LoopbaanIDs() << S("#Copies=1");
    TQumoDBForm::DoOnGetPrintParams(params);
}
