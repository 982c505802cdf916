/*
 * Lets a user fetch a list of pupils into a job, tick rows and send the job, for primary and for
 * secondary education. A shared base form owns the datasets, actions and job number; the two
 * derived forms supply the job type, provider, selection fields and JobData. Ophalen prepares the
 * job and opens the rows by job number, after which the main button switches to Versturen and the
 * selection is locked. Leegmaken cleans the job and unlocks the selection again. The primary form
 * empties itself after sending, while the secondary form reads its rows again to show the outcome.
 */
#include "discimus/Frmraadpleegtoelatingsvoorwaarden.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "discimus/Discimusinstelling.h"
#include "Pickerbasis.h"
#include "db/Booleanfields.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// The first two providers feed CDSLeerlingen, one for each derived form, and reach the base
// through its constructor.
constexpr auto cProviderLager = "DSPRaadpleegToelatingsVoorwaarden";
constexpr auto cProviderSecundair = "DSPRPToelatingsVWSO";
constexpr auto cProviderSchooljaren = "DSPSelectSJ";
constexpr auto cProviderVestigingen = "DSPSelectVPPerIS";
constexpr auto cProviderKlassen = "DSPSelectKlasPerISenSJID";
constexpr auto cProviderAdmGroepen = "DSPSelectAdmGroep";

// Both flags are read from the one integer field J_INTEGER1 and appear as separate boolean
// columns.
constexpr int cBitGeraadpleegd = 8;
constexpr int cBitOnbepaald = 9;

} // namespace

// --- the shared part

TRaadpleegToelatingsVoorwaardenBasis::TRaadpleegToelatingsVoorwaardenBasis(QWidget* parent, int jobType,
                                                                           const char* provider)
    : TQumoDBForm(parent), FJobType(jobType)
{
    SetGroup(S("Leerlingen"));
    SetDefaultBrowserForm(S("TInstellingenDepartementForm"));

    CDSSchooljaren = CreateClientDataSet(S(cProviderSchooljaren), S("CDSSchooljaren"));
    CDSSchooljaren->SetReadOnly(true);
    CDSLeerlingen = CreateClientDataSet(S(provider), S("CDSLeerlingen"));
    CDSLeerlingen->SetIDField(S("J_ID"));
    CDSLeerlingen->SetCheckField(S("J_BOOLEAN1"));
    // NAAM joins J_TEXT1 and J_TEXT2 with a space, so "Aa" and "Bb" give "Aa Bb"; an empty J_TEXT2
    // leaves a trailing space.
    CDSLeerlingen->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("NAAM"))->SetAsString(dataSet.FieldByName(S("J_TEXT1"))->AsString() + S(" ")
                                                    + dataSet.FieldByName(S("J_TEXT2"))->AsString());
    };
    CDSLeerlingen->AddCalcField(S("NAAM"), TFieldType::ftString, 101);
    TBitBooleanField::Create(*CDSLeerlingen, S("GERAADPLEEGD"), S("J_INTEGER1"), cBitGeraadpleegd);
    TBitBooleanField::Create(*CDSLeerlingen, S("ONBEPAALD"), S("J_INTEGER1"), cBitOnbepaald);
    auto* dsLeerlingen = CreateDataSource(CDSLeerlingen);
    // A state change of the pupil dataset, such as opening or closing, refreshes the actions that
    // depend on rows.
    dsLeerlingen->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(dsLeerlingen);
    Screenrights::NoInsertOrDelete(*this);

    using Basescreens::NewAction;
    FAOphalen = NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FAVersturen = NewAction(this, S("&Verstuur raadplegingen"), S("AVersturen"), [this] { Versturen(); });
    FALeegmaken = NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    FASelectAll = NewAction(this, S("Selectie &alles"), S("ASelectAll"), [this] { Selecteer(true); });
    FASelectNone = NewAction(this, S("Selectie &niets"), S("ASelectNone"), [this] { Selecteer(false); });

    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    // The secondary form replaces this handler and the one of the school year, so its own handlers
    // have to call UpdateActions themselves.
    FLEInstelling->OnChange = [this] { UpdateActions(); };
    FLESchooljaar = Named<TQumoLookupEdit>(S("LESchooljaar"), this);
    FLESchooljaar->SetLookupDataSet(CDSSchooljaren, S("SJ_ID"), S("SJ_OMSCHRIJVINGKORT"));
    FLESchooljaar->SetSearchTitle(S("Selecteer een schooljaar"));
    FLESchooljaar->OnChange = [this] { UpdateActions(); };
    FCBSelectie = Named<QComboBox>(S("CBSelectie"), this);

    // One button serves both fetching and sending; SwitchAction later changes the action behind
    // it. UpdateActions does nothing until this pointer is set, which covers change events from
    // lookups while the form is still being built.
    FBActie = Basescreens::ActionButton(this, FAOphalen, S("BActie"));
    FGRLeerlingen = Named<TQumoDBgrid>(S("GRLeerlingen"), this);
    FGRLeerlingen->SetDataSource(dsLeerlingen);
    FGRLeerlingen->SetCheckField(S("J_BOOLEAN1"));
    FLMemo = Named<QLabel>(S("LMemo"), this);
    auto* naam = Named<TQumoFieldLabel>(S("LNaam"), this);
    // Label and memo are bound to the same source as the grid, so they follow its current row.
    naam->Bind(dsLeerlingen, S("NAAM"));
    FLNaam = naam;
    FMemo = Named<TQumoDBMemo>(S("MResultaat"), this);
    FMemo->setReadOnly(true);
    FMemo->Bind(dsLeerlingen, S("J_MEMO"));
    FBoven = Named<QWidget>(S("PSelectie"), this);
    resize(900, 620);
}

// Proposes the school year that starts in the calendar year of the work date. From September on
// the date itself is used; before that, 1 September of the same year. So 15 October 2024 is looked
// up as it stands, while 10 March 2024 becomes 1 September 2024, the coming school year rather
// than the running one.
int TRaadpleegToelatingsVoorwaardenBasis::VoorgesteldSchooljaarID(const QDate& werkdatum)
{
    if (werkdatum.month() >= 9)
        return Dbchecks::GetSchooljaarIDFrom(werkdatum);
    return Dbchecks::GetSchooljaarIDFrom(QDate(werkdatum.year(), 9, 1));
}

// Fills the selection from the browser the form is linked to. A null master leaves selection and
// job number as they were.
void TRaadpleegToelatingsVoorwaardenBasis::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    // With -1 the next Ophalen asks for a new job number instead of reusing the previous one.
    FJobID = -1;
    TDataSource* instelling = Discimusinstelling::VanBrowser(*this, master);
    Adminprefs::InitInstellingLookup(FLEInstelling, instelling);
    // The school year lookup takes its rows from this dataset, so it is opened before an ID is
    // set. It stays open when the master changes again.
    if (!CDSSchooljaren->Active())
        CDSSchooljaren->Open();
    const int sjID = VoorgesteldSchooljaarID(Adminprefs::WerkDatum().date());
    FLESchooljaar->SetLookupID(sjID);
    UpdateActions();
}

// Locks or frees the fields that JobData reads. The secondary form extends this with its extra
// fields.
void TRaadpleegToelatingsVoorwaardenBasis::SelectieEnabled(bool enabled)
{
    FLEInstelling->setEnabled(enabled);
    FLESchooljaar->setEnabled(enabled);
    FCBSelectie->setEnabled(enabled);
}

void TRaadpleegToelatingsVoorwaardenBasis::UpdateActions()
{
    if (!FBActie)
        return;
    // Active is tested first, so IsEmpty is asked only of an open dataset.
    const bool rijen = CDSLeerlingen->Active() && !CDSLeerlingen->IsEmpty();
    // Fetching needs an institution and a school year; the other actions need rows.
    FAOphalen->setEnabled(FLEInstelling->GetLookupID() >= 0 && FLESchooljaar->GetLookupID() >= 0);
    FAVersturen->setEnabled(rijen);
    FALeegmaken->setEnabled(rijen);
    FASelectAll->setEnabled(rijen);
    FASelectNone->setEnabled(rijen);
}

// A tick that is still being edited sits in the row buffer. Posting it first lets the bulk
// selection and the job work with the latest choice.
void TRaadpleegToelatingsVoorwaardenBasis::PostPending()
{
    if (CDSLeerlingen->State() == dsEdit || CDSLeerlingen->State() == dsInsert)
        CDSLeerlingen->Post();
}

// Must run after the derived constructor has put its fields in FBoven. The grid gets three parts
// of the spare height and the memo one.
void TRaadpleegToelatingsVoorwaardenBasis::PlaatsOnderdelen()
{
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(FBActie);
    knoppen->addWidget(Basescreens::ActionButton(this, FALeegmaken, S("BLeegmaken")));
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectAll, S("BSelectAll")));
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectNone, S("BSelectNone")));
    knoppen->addStretch(1);
    auto* memoKop = new QHBoxLayout();
    memoKop->addWidget(FLMemo);
    memoKop->addWidget(FLNaam, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FBoven);
    layout->addLayout(knoppen);
    layout->addWidget(FGRLeerlingen, 3);
    layout->addLayout(memoKop);
    layout->addWidget(FMemo, 1);
}

// Builds the list for the current selection. PrepareJob has to come before Open, because the
// dataset finds its rows through J_JOBID.
void TRaadpleegToelatingsVoorwaardenBasis::Ophalen()
{
    TCursorGuard wacht;
    CDSLeerlingen->Close();
    // The first run finds FJobID at -1 and obtains a number. Later runs keep that number and clean
    // it first, so rows of an earlier selection do not mix with the new ones.
    if (FJobID > 0)
        CleanJob(FJobType, FJobID, 0);
    else
        FJobID = GetJobID();
    PrepareJob(FJobType, FJobID, JobData());
    CDSLeerlingen->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    CDSLeerlingen->Open();
    // Without rows the selection stays free and the main button keeps fetching, so the user can
    // try other criteria.
    if (CDSLeerlingen->IsEmpty()) {
        Qumodlg::MessageDlg(S("Geen leerlingen die aan uw selectie voldoen"), mtInformation, {mbOK});
        SelectieEnabled(true);
        UpdateActions();
        return;
    }
    // Versturen calls JobData again, so the fields are locked to make it send the same choices the
    // rows were prepared with.
    SelectieEnabled(false);
    Basescreens::SwitchAction(FBActie, FAVersturen);
    UpdateActions();
}

// Returns the form to the state before Ophalen. The job number is kept, and the next Ophalen
// cleans and reuses it. NaLeegmaken gives a derived form the chance to reset its own state before
// the actions are updated.
void TRaadpleegToelatingsVoorwaardenBasis::Leegmaken()
{
    CDSLeerlingen->Close();
    if (FJobID > 0)
        CleanJob(FJobType, FJobID, 0);
    SelectieEnabled(true);
    Basescreens::SwitchAction(FBActie, FAOphalen);
    NaLeegmaken();
    UpdateActions();
}

void TRaadpleegToelatingsVoorwaardenBasis::Selecteer(bool selected)
{
    if (!CDSLeerlingen->Active())
        return;
    // An open edit is posted before the tick field is set for the rows, so it cannot overwrite the
    // new value afterwards.
    PostPending();
    CDSLeerlingen->SetSelectedField(S("J_BOOLEAN1"), selected);
}

// Cleans the job once the base form agrees to close. With no job number there is nothing to clean.
bool TRaadpleegToelatingsVoorwaardenBasis::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    if (!FOpgeruimd && FJobID > 0) {
        // Set before CleanJob, so a repeated CanClose does not try again, even when the first
        // attempt failed.
        FOpgeruimd = true;
        try {
            CleanJob(FJobType, FJobID, 0);
        } catch (const std::exception&) {
            // Closing goes on: the server drops a closed session's rows.
        }
    }
    return true;
}

// --- primary education

TRaadpleegToelatingsVoorwaardenForm::TRaadpleegToelatingsVoorwaardenForm(QWidget* parent)
    : TRaadpleegToelatingsVoorwaardenBasis(parent, JobToelatingsvoorwaarden, cProviderLager)
{
    SetCaption(S("LL Discimus Raadpleeg toelatingsvoorwaarden"));
    SetTabCaption(S("Raadpleeg toelatingsvoorwaarden"));
    // Runs at each opening and sets up the columns anew.
    CDSLeerlingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_BOOLEAN1", "?"},
                                {"J_TEXT1", "Naam"},
                                {"J_TEXT2", "Voornaam"},
                                {"J_SHORTTEXT2", "Klas"},
                                {"J_SHORTTEXT1", "Stamboeknummer"},
                                {"J_DATE1", "Inschrijfdatum"},
                                {"GERAADPLEEGD", "Geraadpleegd"},
                                {"ONBEPAALD", "Onbepaald"}});
        dataSet.FieldByName(S("J_INTEGER1"))->SetDisplayLabel(S("Vlag"));
        dataSet.FieldByName(S("J_MEMO"))->SetDisplayLabel(S("Resultaat laatste call"));
        // J_BOOLEAN1 is the one field that stays editable; the rest of the row is for reading.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetReadOnly(dataSet.Fields(i)->FieldName() != QLatin1String("J_BOOLEAN1"));
    };
    // The position in this list is sent to the job by JobData, so reordering the items changes
    // what is selected. The form starts on index 2, all first-year pupils.
    FCBSelectie->addItems({S("Enkel leerlingen waarvoor nog geen raadpleeg toelatingsvoorwaarden uitgevoerd werden"),
                           S("Leerlingen waarvoor de toelatingsvoorwaarden onbepaald zijn"),
                           S("Alle leerlingen 1e jaar")});
    FCBSelectie->setCurrentIndex(2);
    FLMemo->setText(S("Resultaat laatste raadpleging voor leerling:"));

    auto* form = new QFormLayout(FBoven);
    form->addRow(S("&Instelling"), FLEInstelling);
    form->addRow(S("&Schooljaar"), FLESchooljaar);
    form->addRow(S("Selectie leerlingen..."), FCBSelectie);
    PlaatsOnderdelen();
    UpdateActions();
}

// The order of the values is what the job receives: institution, school year, selection index.
// With institution 12, school year 7 and the default selection this gives {12, 7, 2}. Ophalen and
// Versturen both use it.
QVariant TRaadpleegToelatingsVoorwaardenForm::JobData() const
{
    return CreateJobData({int(FLEInstelling->GetLookupID()), int(FLESchooljaar->GetLookupID()),
                          FCBSelectie->currentIndex()});
}

// Any error is kept until NaVersturen has run and is then thrown again, so the caller still gets
// it. The success message appears only when ExecuteJob returned normally.
void TRaadpleegToelatingsVoorwaardenForm::Versturen()
{
    // The screen returns to the empty selection, also after an error.
    std::exception_ptr mislukt;
    try {
        PostPending();
        // The guard ends with the try block, so the wait cursor does not last into the message
        // that follows.
        TCursorGuard wacht;
        ExecuteJob(JobToelatingsvoorwaarden, FJobID, JobData());
    } catch (...) {
        mislukt = std::current_exception();
    }
    if (!mislukt)
        Qumodlg::MessageDlg(S("De raadpleegcalls werden met succes in de wachtrij geplaatst."), mtInformation, {mbOK});
    NaVersturen();
    if (mislukt)
        std::rethrow_exception(mislukt);
}

// Emptying also cleans the job rows, frees the selection and puts the main button back on
// fetching.
void TRaadpleegToelatingsVoorwaardenForm::NaVersturen()
{
    Leegmaken();
}

// --- secondary education

TRaadpleegToelatingsVoorwaardenSOForm::TRaadpleegToelatingsVoorwaardenSOForm(QWidget* parent)
    : TRaadpleegToelatingsVoorwaardenBasis(parent, JobToelatingsvoorwaardenSO, cProviderSecundair)
{
    SetCaption(S("LL Discimus Raadpleeg toelatingsvoorwaarden Secundair onderwijs"));
    SetTabCaption(S("Raadpleeg toelatingsvoorwaarden SO"));
    CDSVestigingen = CreateClientDataSet(S(cProviderVestigingen), S("CDSVestigingen"));
    CDSVestigingen->SetReadOnly(true);
    CDSKlassen = CreateClientDataSet(S(cProviderKlassen), S("CDSKlassen"));
    CDSKlassen->SetReadOnly(true);
    CDSAdmGroepen = CreateClientDataSet(S(cProviderAdmGroepen), S("CDSAdmGroepen"));
    CDSAdmGroepen->SetReadOnly(true);
    // Column visibility is applied again at each opening, since ShowOnlyFields sets the columns
    // first. FFictief and FFoutZichtbaar carry the wanted view from one opening to the next.
    CDSLeerlingen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_BOOLEAN1", "?"},
                                {"J_TEXT1", "Naam"},
                                {"J_TEXT2", "Voornaam"},
                                {"J_SHORTTEXT2", "Klascode"},
                                {"J_SHORTTEXT1", "Stamboeknummer"},
                                {"J_DATE1", "Inschrijfdatum"},
                                {"P_OMSCHRIJVING", "Eindresultaat"},
                                {"GERAADPLEEGD", "Geraadpleegd"},
                                {"ONBEPAALD", "Onbepaald"},
                                {"J_DATE3", "Begindatum LB"},
                                {"J_DATE2", "Berekend op"},
                                {"J_TEXT3", "Eindresultaat fictieve AdmGroep"},
                                {"J_EXTRALONGTEXT1", "Foutboodschap"}});
        dataSet.FieldByName(S("J_INTEGER1"))->SetDisplayLabel(S("Vlag"));
        dataSet.FieldByName(S("J_MEMO"))->SetDisplayLabel(S("Resultaat laatste call"));
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetReadOnly(dataSet.Fields(i)->FieldName() != QLatin1String("J_BOOLEAN1"));
        ResultaatKolommen(FFictief);
        dataSet.FieldByName(S("J_EXTRALONGTEXT1"))->SetVisible(FFoutZichtbaar);
    };
    FCBSelectie->addItems({S("Enkel leerlingen waarvoor nog geen raadpleeg toelatingsvoorwaarden uitgevoerd werden"),
                           S("Leerlingen waarvoor de toelatingsvoorwaarden onbepaald zijn"), S("Alle leerlingen")});
    // Starts on pupils without an earlier request, unlike the primary form. Here too the index
    // itself goes to the job.
    FCBSelectie->setCurrentIndex(0);
    FLMemo->setText(S("Niet voldaan voor volgende categorieën:"));
    // These handlers take the place of those set by the base, because locations and classes depend
    // on both choices.
    FLEInstelling->OnChange = [this] { InstellingChange(); };
    FLESchooljaar->OnChange = [this] { SchooljaarChange(); };

    FLEVestiging = Named<TQumoLookupEdit>(S("LEVestiging"), this);
    FLEVestiging->SetLookupDataSet(CDSVestigingen, S("VP_ID"), S("VP_CODE"));
    FLEVestiging->SetSearchTitle(S("Selecteer een vestigingsplaats"));
    FLEVestiging->OnChange = [this] { VestigingChange(); };
    // Stays disabled until InstellingChange has opened the locations of an institution.
    FLEVestiging->setEnabled(false);
    FLEKlas = Named<TQumoLookupEdit>(S("LEKlas"), this);
    FLEKlas->SetLookupDataSet(CDSKlassen, S("KL_ID"), S("KL_CODE"));
    FLEKlas->SetSearchTitle(S("Selecteer een klas"));
    FLEKlas->setEnabled(false);
    FCBFictief = Named<QCheckBox>(S("CBFictief"),
                                  S("Raadpleging voor fictieve loopbaan in administratieve groep"), this);
    connect(FCBFictief, &QCheckBox::toggled, this, [this] { RunUserAction([this] { FictiefChange(); }); });
    FLEAdmGroep = Named<TQumoLookupEdit>(S("LEAdmGroep"), this);
    FLEAdmGroep->SetLookupDataSet(CDSAdmGroepen, S("AG_ID"), S("AG_CODE"));
    FLEAdmGroep->SetSearchTitle(S("Selecteer een administratieve groep"));
    FLAdmGroep = Named<QLabel>(S("LAdmGroep"), S("Administratieve groep"), this);
    FLAdmGroepNaam = Named<QLabel>(S("LAdmGroepNaam"), this);
    // The name is cleared first, so it stays empty when no group is chosen or the ID is not found.
    // LocateID makes the found group the current row, from which the description is then read.
    FLEAdmGroep->OnChange = [this] {
        FLAdmGroepNaam->clear();
        const qint64 id = FLEAdmGroep->GetLookupID();
        if (id > 0 && CDSAdmGroepen->LocateID(id, S("AG_ID")))
            FLAdmGroepNaam->setText(CDSAdmGroepen->FieldByName(S("AG_OMSCHRIJVING"))->AsString());
    };
    // The group fields start hidden, matching the unticked box; FictiefChange shows them.
    for (QWidget* w : {static_cast<QWidget*>(FLEAdmGroep), static_cast<QWidget*>(FLAdmGroep),
                       static_cast<QWidget*>(FLAdmGroepNaam)})
        w->setVisible(false);

    auto* form = new QFormLayout(FBoven);
    form->addRow(S("&Instelling"), FLEInstelling);
    form->addRow(S("&Schooljaar"), FLESchooljaar);
    form->addRow(S("&Vestigingsplaats"), FLEVestiging);
    form->addRow(S("&Klas"), FLEKlas);
    form->addRow(S("Selectie leerlingen..."), FCBSelectie);
    form->addRow(FCBFictief);
    auto* groep = new QHBoxLayout();
    groep->addWidget(FLAdmGroep);
    groep->addWidget(FLEAdmGroep);
    groep->addWidget(FLAdmGroepNaam, 1);
    form->addRow(groep);
    PlaatsOnderdelen();
    // The groups take no parameter from the selection, so they are opened once here and not again
    // when institution or school year changes.
    RunUserAction([this] { CDSAdmGroepen->Open(); });
    UpdateActions();
}

// Sends eight values in a fixed order. An optional lookup without a positive ID becomes -1, and
// the administrative group counts only while the box is ticked. Institution 12, school year 7,
// nothing else chosen and selection 0 gives {12, 7, -1, -1, 0, -1, work date, database name}.
QVariant TRaadpleegToelatingsVoorwaardenSOForm::JobData() const
{
    const auto keuze = [](const TQumoLookupEdit* edit) {
        const qint64 id = edit->GetLookupID();
        return id > 0 ? int(id) : -1;
    };
    const TDMQumo* dataModule = DMQumo();
    return CreateJobData({int(FLEInstelling->GetLookupID()), int(FLESchooljaar->GetLookupID()), keuze(FLEVestiging),
                          keuze(FLEKlas), FCBSelectie->currentIndex(),
                          FCBFictief->isChecked() ? keuze(FLEAdmGroep) : -1, Adminprefs::WerkDatum(),
                          dataModule ? dataModule->DatabaseName() : QString()});
}

// Unlocking does not simply enable everything: a location needs an institution, and a class needs
// a school year as well. With an institution but no school year, FLEVestiging opens up and FLEKlas
// stays disabled.
void TRaadpleegToelatingsVoorwaardenSOForm::SelectieEnabled(bool enabled)
{
    TRaadpleegToelatingsVoorwaardenBasis::SelectieEnabled(enabled);
    const bool keuzes = enabled && FLEInstelling->GetLookupID() > 0;
    FLEVestiging->setEnabled(keuzes);
    FLEKlas->setEnabled(keuzes && FLESchooljaar->GetLookupID() > 0);
    FCBFictief->setEnabled(enabled);
    FLEAdmGroep->setEnabled(enabled);
}

// Both datasets are closed before the lookups are reset. Should the reset trigger VestigingChange,
// that method finds CDSKlassen closed and stops after clearing the class.
void TRaadpleegToelatingsVoorwaardenSOForm::SluitVestigingenEnKlassen()
{
    CDSVestigingen->Close();
    CDSKlassen->Close();
    FLEVestiging->SetLookupID(-1);
    FLEKlas->SetLookupID(-1);
    FLEVestiging->setEnabled(false);
    FLEKlas->setEnabled(false);
}

// Callers check that institution and school year are both chosen, since their IDs go straight into
// the query parameters.
void TRaadpleegToelatingsVoorwaardenSOForm::OpenKlassen()
{
    CDSKlassen->Close();
    // The old filter belongs to an earlier location and would hide classes of the new set.
    CDSKlassen->SetFiltered(false);
    CDSKlassen->ParamByName(S("IS_ID"))->SetValue(FLEInstelling->GetLookupID());
    CDSKlassen->ParamByName(S("SJ_ID"))->SetValue(FLESchooljaar->GetLookupID());
    CDSKlassen->Open();
    FLEKlas->SetLookupID(-1);
    FLEKlas->setEnabled(true);
    // When the school year changes the chosen location remains, so its filter is put back on the
    // new classes. After a change of institution the location is already -1 and all classes show.
    if (FLEVestiging->GetLookupID() > 0)
        VestigingChange();
}

// Loads the locations of the chosen institution and, if a school year is known, its classes.
// Without an institution both lists are closed.
void TRaadpleegToelatingsVoorwaardenSOForm::InstellingChange()
{
    const qint64 isID = FLEInstelling->GetLookupID();
    if (isID <= 0) {
        SluitVestigingenEnKlassen();
        UpdateActions();
        return;
    }
    CDSVestigingen->Close();
    CDSVestigingen->ParamByName(S("IS_ID"))->SetValue(isID);
    CDSVestigingen->Open();
    // The earlier location belongs to another institution's list. It is reset before OpenKlassen,
    // which would otherwise filter the new classes on it.
    FLEVestiging->SetLookupID(-1);
    FLEVestiging->setEnabled(true);
    if (FLESchooljaar->GetLookupID() > 0)
        OpenKlassen();
    UpdateActions();
}

// A valid school year reloads only the classes and keeps the location. Without one, both lists are
// closed and InstellingChange then opens the locations again, so the chosen location is lost but a
// new one can be picked.
void TRaadpleegToelatingsVoorwaardenSOForm::SchooljaarChange()
{
    if (FLESchooljaar->GetLookupID() <= 0) {
        SluitVestigingenEnKlassen();
        if (FLEInstelling->GetLookupID() > 0)
            InstellingChange();
        // Classes need a school year, so they end up closed and disabled whichever path was taken
        // above.
        CDSKlassen->Close();
        FLEKlas->setEnabled(false);
        UpdateActions();
        return;
    }
    if (FLEInstelling->GetLookupID() > 0)
        OpenKlassen();
    UpdateActions();
}

// Narrows the classes already loaded to one location with a filter, without reading them again:
// location 15 gives "VP_ID = 15", and no location shows all. The chosen class is cleared first
// because it may not belong to the new location.
void TRaadpleegToelatingsVoorwaardenSOForm::VestigingChange()
{
    FLEKlas->SetLookupID(-1);
    if (!CDSKlassen->Active())
        return;
    const qint64 vpID = FLEVestiging->GetLookupID();
    if (vpID > 0) {
        CDSKlassen->SetFilter(S("VP_ID = ") + QString::number(vpID));
        CDSKlassen->SetFiltered(true);
    } else {
        CDSKlassen->SetFiltered(false);
    }
}

void TRaadpleegToelatingsVoorwaardenSOForm::FictiefChange()
{
    const bool zichtbaar = FCBFictief->isChecked();
    // The group is cleared on ticking as well as on unticking, so an earlier choice does not come
    // back unseen.
    FLEAdmGroep->SetLookupID(-1);
    for (QWidget* w : {static_cast<QWidget*>(FLEAdmGroep), static_cast<QWidget*>(FLAdmGroep),
                       static_cast<QWidget*>(FLAdmGroepNaam)})
        w->setVisible(zichtbaar);
}

// Swaps the regular result columns for the single column of the fictitious group, or back. The
// flag is stored even when the dataset is closed, so that the next AfterOpen can apply it.
void TRaadpleegToelatingsVoorwaardenSOForm::ResultaatKolommen(bool fictief)
{
    FFictief = fictief;
    if (!CDSLeerlingen->Active())
        return;
    for (const char* name : {"P_OMSCHRIJVING", "GERAADPLEEGD", "ONBEPAALD", "J_DATE2"})
        CDSLeerlingen->FieldByName(S(name))->SetVisible(!fictief);
    CDSLeerlingen->FieldByName(S("J_TEXT3"))->SetVisible(fictief);
}

// Follows the same pattern of keeping and rethrowing an error as the primary form, but shows no
// message on success: the reread rows present the result. The main button stays on sending and the
// selection stays locked until Leegmaken.
void TRaadpleegToelatingsVoorwaardenSOForm::Versturen()
{
    // The rows are read again, also after an error, and stay on screen.
    std::exception_ptr mislukt;
    try {
        PostPending();
        TCursorGuard wacht;
        ExecuteJob(JobToelatingsvoorwaardenSO, FJobID, JobData());
    } catch (...) {
        mislukt = std::current_exception();
    }
    NaVersturen();
    if (mislukt)
        std::rethrow_exception(mislukt);
}

// Both flags must be set before Open, because AfterOpen uses them to choose the columns. The job
// number parameter still holds the value from Ophalen, so the same rows come back.
void TRaadpleegToelatingsVoorwaardenSOForm::NaVersturen()
{
    FFoutZichtbaar = true;
    // A ticked box without a group does not count as fictitious, in line with JobData, which then
    // sends -1 for the group.
    FFictief = FCBFictief->isChecked() && FLEAdmGroep->GetLookupID() > 0;
    CDSLeerlingen->Close();
    CDSLeerlingen->Open();
    UpdateActions();
}

// Called from Leegmaken, so the next fetched list starts with the regular result columns and
// without the error column.
void TRaadpleegToelatingsVoorwaardenSOForm::NaLeegmaken()
{
    FFoutZichtbaar = false;
    FFictief = false;
}
