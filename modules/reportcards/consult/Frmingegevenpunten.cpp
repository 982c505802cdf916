/*
 * Lists for ticked classes how many points were expected and how many entered, using two database
 * jobs that share one job number. The choosers work as a chain: the institution decides the period
 * models, the model decides the periods, and the chosen IDs are kept in FISID, FMPID and FPEID.
 * APrepareExecute then fetches the classes, AExecuteExecute sends the ticks and fetches the
 * result, and AClearExecute goes back to the classes. One button, FBExecute, is switched from step
 * to step, and UpdateActions enables only the steps whose data is present.
 */
#include "consult/Frmingegevenpunten.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Adminprefs.h"
#include "types/Dbchecks.h"
#include "Pickerbasis.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingProvider = "DSPSelectIS";
constexpr auto cPeriodeModelProvider = "DSPSelectPeriodeModel";
constexpr auto cPeriodeProvider = "DSPBrowsePeriodesPerPeriodeModel";
constexpr auto cKlassenProvider = "DSPKlasSelector";
constexpr auto cResultProvider = "DSPIngegevenPunten";
constexpr int cJobKlasSelector = 14;
constexpr int cJobIngegevenPunten = 104;
// The field that holds the tick. The dataset, the grid and Selecteer must all use the same one.
constexpr auto cCheck = "J_BOOLEAN1";

} // namespace

TIngegevenPuntenForm::TIngegevenPuntenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Rapport Overzicht ingegeven punten"));
    SetTabCaption(S("Ingegeven punten"));
    SetGroup(S("Rapporten"));
    SetDefaultBrowserForm(S("TRapBrowseInstellingForm"));

    FInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSSelectInstelling"));
    FInstellingen->SetIDField(S("IS_ID"));
    FInstellingen->SetReadOnly(true);
    FInstellingen->Sort(S("IS_CODE"));

    CDSSelectPeriodeModel = CreateClientDataSet(S(cPeriodeModelProvider), S("CDSSelectPeriodeModel"));
    CDSSelectPeriodeModel->SetIDField(S("MP_ID"));
    CDSSelectPeriodeModel->SetReadOnly(true);
    CDSSelectPeriodeModel->Sort(S("MP_CODE"));
    CDSSelectPeriode = CreateClientDataSet(S(cPeriodeProvider), S("CDSSelectPeriode"));
    CDSSelectPeriode->SetIDField(S("PE_ID"));
    CDSSelectPeriode->SetReadOnly(true);
    CDSSelectPeriode->Sort(S("PE_VOLGORDE"));

    CDSKLassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKLassen"));
    CDSKLassen->SetIDField(S("J_ID"));
    // The ticks wait in the screen until the points are fetched.
    CDSKLassen->SetAutoCommit(false);
    CDSKLassen->SetCheckField(S(cCheck));
    CDSKLassen->Sort(S("J_SHORTTEXT1"));
    // Runs at every opening, so labels and hidden fields are applied again to each new list.
    // J_BOOLEAN1 is hidden among the ordinary columns, while the grid gets it separately as its
    // check field.
    CDSKLassen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "?"}, {"J_SHORTTEXT1", "Klas"}, {"J_LONGTEXT1", "Klas omschrijving"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_BOOLEAN1", "J_INTEGER1", "J_INTEGER2"});
        UpdateActions();
    };
    // Without this the actions that need a class list would stay enabled after it closes.
    CDSKLassen->AfterClose = [this](TDataSet&) { UpdateActions(); };
    FDSKlassen = CreateDataSource(CDSKLassen);

    CDSResult = CreateClientDataSet(S(cResultProvider), S("CDSResult"));
    CDSResult->SetIDField(S("J_ID"));
    CDSResult->SetReadOnly(true);
    CDSResult->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_INTEGER5", "Totaal"},
                                {"J_INTEGER6", "Ingegeven"},
                                {"KL_CODE", "Klas"},
                                {"KL_OMSCHRIJVING", "Klas omschrijving"},
                                {"J_SHORTTEXT2", "Vakonderdeel"},
                                {"J_LONGTEXT2", "Vakonderdeel omschrijving"},
                                {"J_SHORTTEXT3", "Vak"},
                                {"J_LONGTEXT3", "Vak omschrijving"},
                                {"J_LONGTEXT4", "Vakleerkracht"}});
        // These fields are not among the shown ones above, but still get a readable label.
        dataSet.SetDisplayLabels({{"KL_ID", "Klas ID"},
                                  {"J_INTEGER2", "Vakonderdeel ID"},
                                  {"J_INTEGER3", "Vak ID"},
                                  {"J_INTEGER4", "Titularis ID"}});
    };
    FDSResult = CreateDataSource(CDSResult);
    SetMainDataSource(FDSResult);
    Screenrights::NoRecordChanges(*this);
    AddFormLink(S("Punten van klas"), S("Punten van klas"), S("TConsultatiePerKlasForm"), true);

    // The flag is true for punting.arf alone. Through string_view the texts are compared, not the
    // addresses of the literals.
    for (const auto& [naam, bestand] :
         {std::pair{"Ingegeven punten", "punting.arf"},
          std::pair{"Ingegeven punten - uitgebreid", "puntingx.arf"},
          std::pair{"Lijst vakken zonder punten", "puntning.arf"},
          std::pair{"Lijst vakken zonder punten - uitgebreid", "puntningx.arf"},
          std::pair{"Lijst vakken compleet ingegeven", "puntaing.arf"},
          std::pair{"Lijst vakken compleet ingegeven - uitgebreid", "puntaingx.arf"}})
        AddReportDef(S(naam), S(bestand), std::string_view(bestand) == "punting.arf");

    using Basescreens::NewAction;
    FAPrepare = NewAction(this, S("&Klassen ophalen"), S("APrepare"), [this] { APrepareExecute(); });
    FAExecute = NewAction(this, S("Punten ophalen"), S("AExecute"), [this] { AExecuteExecute(); });
    FAClear = NewAction(this, S("Leegmaken"), S("AClear"), [this] { AClearExecute(); });
    FAAlles = NewAction(this, S("A&lles"), S("AAlles"), [this] { Selecteer(true); });
    FANiets = NewAction(this, S("&Niets"), S("ANiets"), [this] { Selecteer(false); });

    FLEInstelling = Schermdelen::Keuze(this, "LEinstelling", FInstellingen, "IS_ID", "IS_CODE");
    // Later choosers depend on this one, so its handler reloads the models and, through them, the
    // periods.
    FLEInstelling->OnChange = [this] { InstellingGekozen(); };
    FLEPeriodeModel = Named<TQumoCustomLookupEdit>(S("LEPeriodeModel"), this);
    FLEPeriodeModel->SetLookupDataSet(CDSSelectPeriodeModel, S("MP_ID"), S("MP_CODE"));
    FLEPeriodeModel->OnChange = [this] { PeriodeModelGekozen(); };
    FLEPeriode = Named<TQumoCustomLookupEdit>(S("LEPeriode"), this);
    FLEPeriode->SetLookupDataSet(CDSSelectPeriode, S("PE_ID"), S("PE_CODE"));
    // Nothing further depends on the period, so storing its ID and updating the actions is enough.
    FLEPeriode->OnChange = [this] {
        FPEID = int(FLEPeriode->GetLookupID());
        UpdateActions();
    };
    FSETresHold = Named<QSpinBox>(S("SETresHold"), this);
    FSETresHold->setRange(0, 9999);
    FSETresHold->setValue(0);
    FBExecute = Basescreens::ActionButton(this, FAPrepare, S("BExecute"));

    auto* keuze = new QFormLayout;
    // Field and buddy are passed separately, because the shortcut of a lookup edit has to reach
    // the editor inside it and not the surrounding widget.
    const auto rij = [&](const char* tekst, QWidget* veld, QWidget* buddy) {
        auto* label = new QLabel(S(tekst), this);
        label->setBuddy(buddy);
        keuze->addRow(label, veld);
    };
    rij("&Instelling", FLEInstelling, FLEInstelling->Editor());
    rij("Periode&model", FLEPeriodeModel, FLEPeriodeModel->Editor());
    rij("&Periode", FLEPeriode, FLEPeriode->Editor());
    auto* drempel = new QHBoxLayout;
    drempel->addWidget(FSETresHold);
    drempel->addWidget(new QLabel(S("(Minimaal aantal ontbrekende punten)"), this));
    drempel->addStretch(1);
    auto* drempelLabel = new QLabel(S("Ontbrekende "), this);
    drempelLabel->setBuddy(FSETresHold);
    keuze->addRow(drempelLabel, drempel);
    auto* boven = new QHBoxLayout;
    boven->addLayout(keuze, 1);
    boven->addWidget(FBExecute, 0, Qt::AlignBottom);

    FPaginas = new QStackedWidget(this);
    FPKlassen = Named<QWidget>(S("TSKlassen"), FPaginas);
    FGKlassen = Schermdelen::Grid(FPKlassen, "GKlassen", FDSKlassen);
    FGKlassen->SetCheckField(S(cCheck));
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Basescreens::ActionButton(FPKlassen, FAAlles, S("BAlles")));
    knoppen->addWidget(Basescreens::ActionButton(FPKlassen, FANiets, S("BNiets")));
    knoppen->addStretch(1);
    auto* klassen = new QVBoxLayout(FPKlassen);
    klassen->addWidget(FGKlassen, 1);
    klassen->addLayout(knoppen);
    FPResult = Named<QWidget>(S("TSResult"), FPaginas);
    FGResult = Schermdelen::Grid(FPResult, "GResult", FDSResult);
    FGResult->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    auto* result = new QVBoxLayout(FPResult);
    result->addWidget(FGResult, 1);
    // The first page added to a QStackedWidget becomes the current one, so the screen starts with
    // the classes.
    FPaginas->addWidget(FPKlassen);
    FPaginas->addWidget(FPResult);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(FPaginas, 1);
    resize(900, 600);
    UpdateActions();
}

TIngegevenPuntenForm::~TIngegevenPuntenForm() = default;

bool TIngegevenPuntenForm::ToontResultaat() const
{
    return FPaginas->currentWidget() == FPResult;
}

// When a master already supplies the institution, the list is not opened here.
void TIngegevenPuntenForm::InitDataModule()
{
    if (!FGebonden)
        FInstellingen->Open();
}

void TIngegevenPuntenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The result has no master key: the master only gives the institution.
    if (master && FindDataSourceWithField(master, S("IS_ID")))
        FGebonden = true;
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    // Called directly, so that FISID and the lists behind it match the chooser even if setting it
    // up raised no change event.
    InstellingGekozen();
}

void TIngegevenPuntenForm::UpdateActions()
{
    // Calls that arrive before the constructor has made the actions, for instance from a dataset
    // event, stop here.
    if (!FAPrepare)
        return;
    const bool klassen = CDSKLassen->Active() && !CDSKLassen->IsEmpty();
    FAPrepare->setEnabled(FISID > 0);
    // Needs a model, a period and at least one class in the list; whether a class is ticked is not
    // checked.
    FAExecute->setEnabled(FMPID > 0 && FPEID > 0 && klassen);
    FAAlles->setEnabled(klassen);
    FANiets->setEnabled(klassen);
}

void TIngegevenPuntenForm::InstellingGekozen()
{
    FISID = int(FLEInstelling->GetLookupID());
    HerlaadPeriodeModellen();
    // The listed classes belong to the previous institution, so the list is closed along with its
    // unsent ticks. An edit in progress is cancelled first.
    if (CDSKLassen->Active()) {
        if (CDSKLassen->State() != TDataSetState::dsBrowse)
            CDSKLassen->Cancel();
        CDSKLassen->Close();
    }
    // While a result is showing, the button keeps its clear action; AClearExecute finds the class
    // list closed and goes back to fetching classes by itself.
    if (!ToontResultaat())
        Basescreens::SwitchAction(FBExecute, FAPrepare);
    UpdateActions();
}

void TIngegevenPuntenForm::HerlaadPeriodeModellen()
{
    // The models are read once per institution. FModellenVoorIS remembers for which one the open
    // list was read.
    if (CDSSelectPeriodeModel->Active() && FModellenVoorIS == FISID)
        return;
    CDSSelectPeriodeModel->Close();
    // Reset before the list is read and set only after Open, so a failed opening does not pass for
    // a loaded list next time.
    FModellenVoorIS = -1;
    if (FISID <= 0) {
        FLEPeriodeModel->SetLookupID(-1);
        PeriodeModelGekozen();
        return;
    }
    CDSSelectPeriodeModel->ParamByName(S("IS_ID"))->SetValue(FISID);
    // The models are asked for the school year in which the working date falls, not for today's
    // date.
    CDSSelectPeriodeModel->ParamByName(S("StartOfWerkJaar"))
        ->SetValue(Dbchecks::GetSchooljaarStartFrom(Adminprefs::WerkDatum().date()));
    CDSSelectPeriodeModel->Open();
    FModellenVoorIS = FISID;
    // A single model is chosen at once; with none or several the chooser is emptied and the user
    // has to choose.
    if (CDSSelectPeriodeModel->RecordCount() == 1)
        FLEPeriodeModel->SetLookupID(CDSSelectPeriodeModel->FieldByName(S("MP_ID"))->AsInteger());
    else
        FLEPeriodeModel->SetLookupID(-1);
    // The call is made here whether or not SetLookupID raises a change event. A second run for the
    // same model changes nothing as long as its periods are open.
    PeriodeModelGekozen();
}

void TIngegevenPuntenForm::PeriodeModelGekozen()
{
    const int mpID = int(FLEPeriodeModel->GetLookupID());
    // Both conditions count: with the same model but a closed period list, the periods are read
    // again. If both hold, the chosen period is kept.
    const bool zelfde = mpID == FMPID && CDSSelectPeriode->Active();
    FMPID = mpID;
    if (!zelfde) {
        CDSSelectPeriode->Close();
        CDSSelectPeriode->ParamByName(S("MP_ID"))->SetValue(FMPID);
        bool gelukt = false;
        // Without a model the list stays closed, and the period chooser is emptied below.
        if (FMPID > 0) {
            CDSSelectPeriode->Open();
            gelukt = CDSSelectPeriode->Active();
        }
        if (gelukt && CDSSelectPeriode->RecordCount() == 1)
            FLEPeriode->SetLookupID(CDSSelectPeriode->FieldByName(S("PE_ID"))->AsInteger());
        else
            FLEPeriode->SetLookupID(-1);
    }
    // Read back from the chooser, so FPEID is right for a kept, an automatic and an emptied period
    // alike.
    FPEID = int(FLEPeriode->GetLookupID());
    UpdateActions();
}

// First step: fills the class list for the chosen institution and drops any earlier result and
// unsent ticks.
void TIngegevenPuntenForm::APrepareExecute()
{
    if (FISID <= 0)
        return;
    // The screen takes one job number at first use and keeps it. On later rounds the records of
    // the points job under that number are cleaned up before it is used again.
    if (FJobID < 0)
        FJobID = GetJobID();
    else
        CleanJob(cJobIngegevenPunten, FJobID, CreateJobData({0}));
    CDSResult->Close();
    if (CDSKLassen->Active())
        CDSKLassen->CancelUpdates();
    CDSKLassen->Close();
    // The job must run before the list is opened, because the query below reads the classes by
    // this job number.
    ExecuteJob(cJobKlasSelector, FJobID,
               CreateJobData({FISID, Adminprefs::WerkDatum(), 0, S("-"), S("-")}));
    CDSKLassen->ParamByName(S("JobID"))->SetValue(FJobID);
    CDSKLassen->ParamByName(S("RecordType"))->SetValue(0);
    CDSKLassen->Open();
    FPaginas->setCurrentWidget(FPKlassen);
    // The same button now carries the next step.
    Basescreens::SwitchAction(FBExecute, FAExecute);
    UpdateActions();
}

// Second step. The ticks must be in the database before the job runs, so they are posted, sent and
// only then used.
void TIngegevenPuntenForm::AExecuteExecute()
{
    if (!CDSKLassen->Active())
        return;
    // The last tick can still be in an open edit; without this Post it would be missing from
    // ChangeCount and from what is sent.
    if (CDSKLassen->State() != TDataSetState::dsBrowse)
        CDSKLassen->Post();
    // An allowance of 0 errors makes the sending stop at the first record that fails.
    if (CDSKLassen->ChangeCount() > 0)
        CDSKLassen->ApplyUpdates(0);
    // The job gets the period, the working date and the minimum number of missing points. The
    // classes are not passed; they belong to the job number.
    ExecuteJob(cJobIngegevenPunten, FJobID,
               CreateJobData({FPEID, Adminprefs::WerkDatum(), FSETresHold->value()}));
    // Closed and opened again, so that a repeated run shows the new records and not the earlier
    // ones.
    CDSResult->Close();
    CDSResult->ParamByName(S("JobID"))->SetValue(FJobID);
    CDSResult->Open();
    FPaginas->setCurrentWidget(FPResult);
    Basescreens::SwitchAction(FBExecute, FAClear);
    UpdateActions();
}

// Goes back from the result to the classes without touching the class list, so the ticks are still
// there for another period or threshold.
void TIngegevenPuntenForm::AClearExecute()
{
    CDSResult->Close();
    if (FJobID >= 0)
        CleanJob(cJobIngegevenPunten, FJobID, CreateJobData({1}));
    FPaginas->setCurrentWidget(FPKlassen);
    // If the institution was changed while the result was showing, the class list is closed and
    // the classes have to be fetched again first.
    Basescreens::SwitchAction(FBExecute, CDSKLassen->Active() ? FAExecute : FAPrepare);
    UpdateActions();
}

void TIngegevenPuntenForm::Selecteer(bool selected)
{
    if (!CDSKLassen->Active() || CDSKLassen->IsEmpty())
        return;
    CDSKLassen->SetSelectedField(S(cCheck), selected);
    // The ticks were changed in the dataset for all records together, so the grid is told to draw
    // its rows anew.
    FGKlassen->Model().Invalidate();
}

// Passes the choices on to the reports as name=value. They are read at this moment, so a threshold
// or period changed after the fetch goes along with its new value. JobID is negative until classes
// have been fetched once.
void TIngegevenPuntenForm::GetGlobalParams(QStringList& params)
{
    TQumoDBForm::GetGlobalParams(params);
    params << QStringLiteral("JobID=%1").arg(FJobID) << QStringLiteral("PE_ID=%1").arg(FPEID)
           << QStringLiteral("MP_ID=%1").arg(FMPID) << QStringLiteral("IS_ID=%1").arg(FISID)
           << QStringLiteral("Treshold=%1").arg(FSETresHold->value());
}

bool TIngegevenPuntenForm::CanClose()
{
    // Clean-up is needed only if a job number was ever taken. Its outcome does not decide
    // anything: the screen may close in every case.
    if (FJobID >= 0)
        RunUserAction([this] { CleanJob(cJobIngegevenPunten, FJobID, CreateJobData({-1})); });
    return true;
}
