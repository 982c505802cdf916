/*
 * Collects selected pupils as rows of server job 22 and has the server carry them out. Picking a
 * school year sets FDatum and reopens the pupil list for that date; Inschrijven copies the
 * selected pupils into the job table, under a number it requests for the first of them; Verwerken
 * runs the job and marks it executed. Going back to the selection tab after a run, or closing the
 * form, passes through CleanHeldJob, which drops the rows and the number, so the next enrolment
 * starts a new job. UpdateActions derives the buttons from this shared state, so whatever changes
 * the state has to end there.
 */
#include "Frminschrijveningroep.h"

#include "Jobrijen.h"
#include "Gekozenrijen.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingProvider = "DSPSelectIS";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cLeerlingenProvider = "DSPNietIngeschrevenLL";
constexpr auto cJobProvider = "DSPTempInschrijving";
constexpr auto cTaalType = "ITRE";
// Filter expression for the pupil list: it keeps the rows whose IU_ID is empty.
constexpr auto cZonderInschrijving = "(IU_ID is Null)";

} // namespace

// Sets up datasets, then actions, then pages and widgets. Events of the data sources can reach
// UpdateActions while this is still going on, which is why that method starts with a guard.
TInschrijvenInGroepForm::TInschrijvenInGroepForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen Leerlingen inschrijven in groep"));
    SetTabCaption(S("Inschrijven in groep"));
    SetGroup(S("Hulpschermen"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));

    CDSSelectIS = CreateClientDataSet(S(cInstellingProvider), S("CDSSelectIS"));
    CDSSelectIS->SetIndexFieldNames(S("IS_CODE"));
    CDSSelectSchooljaar = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSelectSchooljaar"));
    CDSSelectSchooljaar->SetIndexFieldNames(S("SJ_GELDIGVAN"));
    // Adopted rather than created from a provider name, so it has no connection yet;
    // InitDataModule sets one before opening it.
    CDSTaalInschrijving = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cTaalType)));

    CDSSelectNietIngeschrevenLL = CreateClientDataSet(S(cLeerlingenProvider), S("CDSSelectNietIngeschrevenLL"));
    CDSSelectNietIngeschrevenLL->SetReadOnly(true);
    CDSSelectNietIngeschrevenLL->SetIndexFieldNames(S("LL_NAAM"));
    // Done in AfterOpen because SchooljaarGekozen closes and reopens the list with every choice of
    // a school year.
    CDSSelectNietIngeschrevenLL->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_RIJKSREGISTERNR", "Rijksregisternr."},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"}});
        dataSet.HideFields({"LL_ID", "IU_ID", "IU_SCHOOL_FK"});
    };
    FDSLeerlingen = CreateDataSource(CDSSelectNietIngeschrevenLL);
    FDSLeerlingen->OnStateChange = [this](TDataSource&) { UpdateActions(); };

    CDSTempInschrijving = CreateClientDataSet(S(cJobProvider), S("CDSTempInschrijving"));
    CDSTempInschrijving->SetIDField(S("J_ID"));
    CDSTempInschrijving->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_TEXT1", "Naam"},
                                  {"J_TEXT2", "Voornaam"},
                                  {"J_DATE4", "Datum inschrrijving"},
                                  {"J_DATE5", "Einddatum nieuwe inschrijving"},
                                  {"J_LONGTEXT4", "Opmerkingen"},
                                  {"J_INTEGER9", "Anderstalige inschrijving"},
                                  {"J_INTEGER11", "Taal"}});
        // The list names the columns to show, so a column added to the provider stays out of sight
        // until it is named here. J_INTEGER9 and J_INTEGER11 have a label but are hidden.
        for (int i = 0; i < dataSet.FieldCount(); ++i) {
            TField* field = dataSet.Fields(i);
            field->SetVisible(QStringList{"J_TEXT1", "J_TEXT2", "J_DATE4", "J_DATE5", "J_LONGTEXT4"}.contains(field->FieldName()));
        }
        for (const char* datum : {"J_DATE4", "J_DATE5"}) {
            dataSet.FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy"));
            dataSet.FieldByName(S(datum))->SetDisplayWidth(18);
        }
        dataSet.FieldByName(S("J_LONGTEXT4"))->SetDisplayWidth(50);
    };
    FDSTempInschrijving = CreateDataSource(CDSTempInschrijving);
    FDSTempInschrijving->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(FDSTempInschrijving);
    // Rows come only from the pupil list.
    OnCanInsert = [](TQumoDBForm&) { return false; };
    // Refuses editing through the form. Inschrijven is not held back by this, as it appends to the
    // dataset itself.
    OnCanEdit = [](TQumoDBForm&) { return false; };

    FAInschrijven = Basescreens::NewAction(this, S("&Inschrijven"), S("AInschrijven"), [this] { Inschrijven(); });
    FAServerJob = Basescreens::NewAction(this, S("Ver&werken"), S("AServerJob"), [this] { Verwerken(); });
    FAServerJob->setIcon(Basescreens::AdminIcon(abmCheck));
    FASelectAll = Basescreens::NewAction(this, S("Selectie &alles"), S("ASelectAll"), [this] {
        FGRLeerlingen->selectAll();
        UpdateActions();
    });
    FASelectNone = Basescreens::NewAction(this, S("Selectie &niets"), S("ASelectNone"), [this] {
        FGRLeerlingen->clearSelection();
        UpdateActions();
    });

    FPages = Named<QTabWidget>(S("PCMain"), this);
    FTSSelectie = Named<QWidget>(S("TSSelectie"), FPages);
    FTSDetails = Named<QWidget>(S("TSDetails"), FPages);
    FPages->addTab(FTSSelectie, S("&Selectie"));
    FPages->addTab(FTSDetails, S("&Details"));
    // Hidden until Inschrijven has put at least one row in the job table.
    FPages->setTabVisible(1, false);
    // Going back to the selection after a run ends that job: its rows are dropped and the pupil
    // list is read again, as the enrolments just made can change it. Before a run the rows stay,
    // so the user can go back and add more pupils to the same job. FWissel marks tab changes made
    // by the code itself, which must not trigger this.
    connect(FPages, &QTabWidget::currentChanged, this, [this](int index) {
        if (FWissel)
            return;
        if (FPages->widget(index) == FTSSelectie && FExecuted)
            RunUserAction([this] {
                CleanHeldJob();
                SchooljaarGekozen();
            });
        UpdateActions();
    });

    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), FTSSelectie);
    FLEInstelling->SetLookupDataSet(CDSSelectIS, S("IS_ID"), S("IS_CODE"));
    // The chosen id is kept in FInstelling; a negative value counts as no choice, here as with
    // FTaal.
    FLEInstelling->OnChange = [this] {
        FInstelling = FLEInstelling->GetLookupID();
        UpdateActions();
    };
    FLESchooljaar = Named<TQumoLookupEdit>(S("LESchooljaar"), FTSSelectie);
    FLESchooljaar->SetLookupDataSet(CDSSelectSchooljaar, S("SJ_ID"), S("SJ_OMSCHRIJVING"));
    FLESchooljaar->OnChange = [this] { RunUserAction([this] { SchooljaarGekozen(); }); };
    FLETaal = Named<TQumoLookupEdit>(S("LETaal"), FTSSelectie);
    FLETaal->SetLookupDataSet(CDSTaalInschrijving, S("P_ID"), S("P_OMSCHRIJVING"));
    FLETaal->OnChange = [this] {
        FTaal = FLETaal->GetLookupID();
        UpdateActions();
    };
    FCBZonderInschrijving =
        Named<QCheckBox>(S("CBZonderInschrijving"), S("Alleen leerlingen zonder inschrijving"), FTSSelectie);
    connect(FCBZonderInschrijving, &QCheckBox::toggled, this, [this](bool aan) { RunUserAction([this, aan] { Filter(aan); }); });

    FGRLeerlingen = Named<TQumoDBgrid>(S("GRLeerlingen"), FTSSelectie);
    FGRLeerlingen->SetDataSource(FDSLeerlingen);
    FGRLeerlingen->SetReadOnly(true);
    FGRLeerlingen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FGRLeerlingen->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Connected after SetDataSource: a Qt view that gets another model also gets a new selection
    // model, and a connection to the former one would no longer report changes.
    connect(FGRLeerlingen->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateActions(); });

    auto* keuze = new QFormLayout();
    // The buddy makes the letter after the ampersand in the label move the focus to the field.
    const auto rij = [&](const char* tekst, QWidget* veld) {
        auto* label = new QLabel(S(tekst), FTSSelectie);
        label->setBuddy(veld);
        keuze->addRow(label, veld);
    };
    rij("In&stelling", FLEInstelling);
    rij("&Datum", FLESchooljaar);
    rij("&Taal Inschrijving", FLETaal);
    auto* lijst = new QGroupBox(S("Bes&chikbare leerlingen"), FTSSelectie);
    auto* lijstLayout = new QVBoxLayout(lijst);
    lijstLayout->addWidget(FCBZonderInschrijving);
    lijstLayout->addWidget(FGRLeerlingen);
    auto* selectie = new QVBoxLayout(FTSSelectie);
    selectie->addLayout(keuze);
    selectie->addWidget(lijst, 1);

    FGRJob = Named<TQumoDBgrid>(S("GRJob"), FTSDetails);
    FGRJob->SetDataSource(FDSTempInschrijving);
    FGRJob->SetReadOnly(true);
    (new QVBoxLayout(FTSDetails))->addWidget(FGRJob);

    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectAll, S("BSelectAll")));
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectNone, S("BSelectNone")));
    knoppen->addStretch(1);
    knoppen->addWidget(Basescreens::ActionButton(this, FAInschrijven, S("BInschrijven")));
    knoppen->addWidget(Basescreens::ActionButton(this, FAServerJob, S("BServerJob")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages, 1);
    layout->addLayout(knoppen);
    resize(860, 600);
    UpdateActions();
}

TInschrijvenInGroepForm::~TInschrijvenInGroepForm() = default;

// The look-ups are opened first, as KiesWerkjaar walks through the school years. Without a year
// that starts on the wanted date it leaves the look-up as it is.
void TInschrijvenInGroepForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    CDSSelectIS->Open();
    CDSSelectSchooljaar->Open();
    CDSTaalInschrijving->SetConnection(GetConnection());
    CDSTaalInschrijving->Open();
    KiesWerkjaar();
}

// The school year whose start is that of the work date's school year; the
// look-up is keyed on the year's id, so it gets the id of that year.
void TInschrijvenInGroepForm::KiesWerkjaar()
{
    const QDate start = Dbchecks::GetSchooljaarStartFrom(Adminprefs::WerkDatum().date());
    for (CDSSelectSchooljaar->First(); !CDSSelectSchooljaar->Eof(); CDSSelectSchooljaar->Next())
        if (CDSSelectSchooljaar->FieldByName(S("SJ_GELDIGVAN"))->AsDate() == start) {
            FLESchooljaar->SetLookupID(CDSSelectSchooljaar->FieldByName(S("SJ_ID"))->AsLargeInt());
            return;
        }
}

// Turns the chosen school year into FDatum and loads the pupils for it. With a year whose
// SJ_GELDIGVAN is 1 September 2024, that date becomes the parameter werkdatum here and later
// J_DATE4 of the rows. FDatum is emptied first, so without a valid choice the list stays closed
// and UpdateActions disables enrolling.
void TInschrijvenInGroepForm::SchooljaarGekozen()
{
    FDatum = QDate();
    const qint64 id = FLESchooljaar->GetLookupID();
    if (id >= 0 && CDSSelectSchooljaar->Locate(S("SJ_ID"), id))
        FDatum = CDSSelectSchooljaar->FieldByName(S("SJ_GELDIGVAN"))->AsDate();
    TCursorGuard wacht;
    // Closed before the parameter changes, so that opening it runs the query with the new date.
    CDSSelectNietIngeschrevenLL->Close();
    if (FDatum.isValid()) {
        CDSSelectNietIngeschrevenLL->ParamByName(S("werkdatum"))->SetValue(FDatum);
        CDSSelectNietIngeschrevenLL->Open();
    }
    FGRLeerlingen->clearSelection();
    UpdateActions();
}

// Narrows the list already loaded, without asking the server for another date. The selection goes
// first, because the filter changes which pupil stands on which row.
void TInschrijvenInGroepForm::Filter(bool alleenZonder)
{
    FGRLeerlingen->clearSelection();
    CDSSelectNietIngeschrevenLL->SetFilter(alleenZonder ? S(cZonderInschrijving) : QString());
    CDSSelectNietIngeschrevenLL->SetFiltered(alleenZonder);
    UpdateActions();
}

void TInschrijvenInGroepForm::UpdateActions()
{
    // FPages is created after the four actions, so once both pointers are set the actions below
    // exist as well.
    if (!FAServerJob || !FPages)
        return;
    const bool selectie = FPages->currentWidget() == FTSSelectie;
    const bool lijst = CDSSelectNietIngeschrevenLL->Active() && !CDSSelectNietIngeschrevenLL->IsEmpty();
    // Enrolling needs the institution as well as the language: rows without
    // one cannot be carried out.
    FAInschrijven->setEnabled(selectie && lijst && !Gekozenrijen::Rijen(FGRLeerlingen).isEmpty() && FTaal >= 0
                              && FInstelling >= 0);
    // Not tied to the current tab: rows that wait can be processed from either tab. FExecuted
    // keeps the same job from being run twice.
    FAServerJob->setEnabled(CDSTempInschrijving->Active() && !CDSTempInschrijving->IsEmpty() && !FExecuted);
    FASelectAll->setEnabled(selectie && lijst);
    FASelectNone->setEnabled(selectie && lijst);
}

void TInschrijvenInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    UpdateActions();
}

// Reads the rows of the held job number; FJobID must be set before the call.
void TInschrijvenInGroepForm::OpenJobTable()
{
    CDSTempInschrijving->Close();
    CDSTempInschrijving->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    CDSTempInschrijving->Open();
}

// Adds the selected pupils to the job. It can be used several times before processing: later
// selections, also for another school year, join the same job number.
void TInschrijvenInGroepForm::Inschrijven()
{
    if (FInstelling < 0 || FTaal < 0)
        return;
    TCursorGuard wacht;
    TQumoClientDataSet* ll = CDSSelectNietIngeschrevenLL;
    // Taken as ids before the loop, because Locate moves the cursor of the list while the rows are
    // being made.
    const QList<qint64> leerlingen = Gekozenrijen::IDs(FGRLeerlingen, *ll, S("LL_ID"));
    TQumoClientDataSet* rij = CDSTempInschrijving;
    const auto zet = [rij](const char* veld, const QVariant& waarde) { rij->FieldByName(S(veld))->SetValue(waarde); };
    for (qint64 leerling : leerlingen) {
        if (!ll->Locate(S("LL_ID"), leerling))
            continue;
        // The number is requested when the first pupil is found, so a selection that yields
        // nothing uses no number. The job is cleaned before the table is opened, so it starts
        // without leftovers under that number.
        if (FJobID == -1) {
            FJobID = GetJobID();
            FExecuted = false;
            CleanJob(JobInschrijven, FJobID, QVariant());
            OpenJobTable();
        }
        // A pupil gets one row per date. If the job already holds pupil 12 for 1 September 2024,
        // choosing 12 again for that date is skipped, even with another institution or language,
        // and the first row stands. For another date a second row is added.
        bool al = false;
        for (rij->First(); !rij->Eof() && !al; rij->Next())
            al = rij->FieldByName(S("J_INTEGER1"))->AsLargeInt() == leerling
                 && rij->FieldByName(S("J_DATE4"))->AsDate() == FDatum;
        if (al)
            continue;
        // The row takes the institution, language and date as they are chosen now, so rows within
        // one job can differ in these.
        rij->Append();
        zet("J_JOBID", FJobID);
        zet("J_JOBTYPE", JobInschrijven);
        zet("J_TYPERECORD", 2);
        zet("J_INTEGER1", leerling);
        zet("J_INTEGER3", FInstelling);
        zet("J_INTEGER9", -1);
        zet("J_INTEGER11", FTaal);
        zet("J_TEXT1", ll->FieldByName(S("LL_NAAM"))->Value());
        zet("J_TEXT2", ll->FieldByName(S("LL_VOORNAAM"))->Value());
        zet("J_DATE4", FDatum);
        rij->Post();
    }
    // The table may still be closed here, when none of the pupils was found and no job was
    // started.
    if (rij->Active() && !rij->IsEmpty())
        FPages->setTabVisible(FPages->indexOf(FTSDetails), true);
    UpdateActions();
}

// Switches to the rows first, so the user sees them while the server works. FWissel keeps that
// switch from being taken for a choice of the user.
void TInschrijvenInGroepForm::Verwerken()
{
    if (FJobID == -1)
        return;
    TCursorGuard wacht;
    FWissel = true;
    FPages->setCurrentWidget(FTSDetails);
    FWissel = false;
    // The first callback runs the job under the held number; the second marks it as executed,
    // which disables processing until CleanHeldJob has cleared the mark.
    Jobrijen::VoerUitEnMeld(
        *FDSTempInschrijving, *CDSTempInschrijving,
        [this] { ExecuteJob(JobInschrijven, FJobID, QVariant()); },
        [this] {
            FExecuted = true;
            UpdateActions();
        },
        S("Er zijn fouten opgetreden bij het leerlingen inschrijven in groep"));
}

// Gives up the held job, executed or not, and returns the form to the state without a job. Calling
// it without one does nothing.
void TInschrijvenInGroepForm::CleanHeldJob()
{
    if (FJobID == -1)
        return;
    // The number is forgotten before the server is asked to clean up. Should that call fail, the
    // next enrolment still asks for a number of its own.
    const int job = FJobID;
    FJobID = -1;
    FExecuted = false;
    CDSTempInschrijving->Close();
    // Hiding the current tab makes Qt select another one, which would run the tab handler in the
    // middle of the cleaning.
    FWissel = true;
    FPages->setTabVisible(FPages->indexOf(FTSDetails), false);
    FWissel = false;
    CleanJob(JobInschrijven, job, QVariant());
    UpdateActions();
}

// The rows are dropped once the base class agrees to close. If it refuses, the form stays open
// with its job intact.
bool TInschrijvenInGroepForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    RunUserAction([this] { CleanHeldJob(); });
    return true;
}
