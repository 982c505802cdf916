/*
 * Removes one pupil's objects from the Discimus register in two pages: the first picks the pupil,
 * the second fetches a list of the objects and cancels them one by one. PrepareJob has the server
 * fill rows under FJobID, ShowJobData reads them back, and StartDelete runs one ExecuteJob per
 * row. The order is InitExecute, DoRaadpleeg, StartDelete; each return to InitExecute empties the
 * list, so it must be fetched again before another delete. FRunning and FStopExecuting steer the
 * buttons and the loop, and the current row of the pupil list stays the chosen pupil throughout.
 */
#include "Frmleerlinguitdiscimusdkowizard.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cProviderLeerlingen = "DSPDKOLLinISperSJ";
constexpr auto cProviderSchooljaar = "DSPSelectSJ";
constexpr auto cProviderJobData = "DSPDiscimusDKODelWizard";
// Values of J_TYPERECORD. IDType and SubLabel both translate them, so a new kind has to be added
// in both or it shows as "Onbekend".
constexpr int cGeregistreerdPersoon = 3000;
constexpr int cInschrijving = 3001;

} // namespace

TLeerlingUitDiscimusDKOWizardForm::TLeerlingUitDiscimusDKOWizardForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Discimus LL verwijderen uit Discimus Wizard"));
    SetTabCaption(S("Wizard LL uit Discimus DKO"));
    SetGroup(S("DKO Leerlingen"));
    SetDefaultBrowserForm(S("TDKOBrowseInstellingenForm"));

    FCDSLeerlingen = CreateClientDataSet(S(cProviderLeerlingen), S("CDSLeerlingen"));
    FCDSLeerlingen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"IU_DATUMINSCHRIJVING", "Datum inschrijving"},
                                  {"IU_DATUMUITSCHRIJVING", "Datum uitschrijving"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"}});
        dataSet.HideFields({"LL_ID"});
        UpdateActions();
    };
    FCDSLeerlingen->AfterClose = [this](TDataSet&) { UpdateActions(); };
    FDSLeerlingen = CreateDataSource(FCDSLeerlingen);
    SetMainDataSource(FDSLeerlingen);

    FCDSSchooljaar = CreateClientDataSet(S(cProviderSchooljaar), S("CDSSelectSchoolJaar"));
    // Only the school years of the new decree.
    FCDSSchooljaar->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
        accept = dataSet.FieldByName(S("SJ_GELDIGVAN"))->AsDate() > QDate(2018, 8, 31);
    };
    // OnFilterRecord has no effect until filtering is switched on. A year valid from 1 September
    // 2018 is kept, one from 1 September 2017 is dropped.
    FCDSSchooljaar->AfterOpen = [](TDataSet& dataSet) { dataSet.SetFiltered(true); };

    FCDSJobData = Basescreens::NewReadOnlyDataSet(*this, S(cProviderJobData), S("CDSJobData"));
    // Calculated fields are added before the set is first opened, as OnCalcFields fills them for
    // each row that is read.
    FCDSJobData->AddCalcField(S("IDType"), TFieldType::ftString, 80);
    FCDSJobData->AddCalcField(S("Grouping"), TFieldType::ftString, 100);
    FCDSJobData->OnCalcFields = [](TDataSet& dataSet) {
        const int type = dataSet.FieldByName(S("J_TYPERECORD"))->AsInteger();
        const QString idType = IDType(type, dataSet.FieldByName(S("SCHOOLJAAR"))->AsString());
        dataSet.FieldByName(S("IDType"))->SetAsString(idType);
        // The type number is put in front of the text. Type 3001 with school year 2023-2024
        // becomes "3001 - Inschrijvingen DKO - Schooljaar 2023-2024", shown in the grid under the
        // label "Type".
        dataSet.FieldByName(S("Grouping"))->SetAsString(Sysutils::Format(S("%d - "), {type}) + idType);
    };
    FCDSJobData->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_TEXT1", "Discimusid"},
                                  {"J_TYPERECORD", "Discimus Type"},
                                  {"J_SHORTTEXT1", "Schoolnr"},
                                  {"J_SHORTTEXT2", "Soort programma"},
                                  {"J_BIGINT1", "Intern discimusid"},
                                  {"J_BIGINT2", "Qumo Data id"},
                                  {"Grouping", "Type"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_TYPERECORD", "SCHOOLJAAR", "IDType"});
    };

    // --- page "Selectie"
    FPages = Named<QStackedWidget>(S("PCWizard"), this);
    FPageSelectie = Named<QWidget>(S("Selectie"), FPages);
    FLEInstelling = Schermdelen::Keuze(FPageSelectie, "LEinstelling", nullptr, "IS_ID", "IS_CODE");
    FLEInstelling->SetSearchTitle(S("Instelling"));
    // The pupils are fetched only when the id really differs, so a change event that reports the
    // same institution costs no server call. The school year below works the same way.
    FLEInstelling->OnChange = [this] {
        const int id = int(FLEInstelling->GetLookupID());
        if (id != FISID) {
            FISID = id;
            GetLeerlingen();
        }
    };
    FESchooljaar =
        Schermdelen::Keuze(FPageSelectie, "ESchooljaar", FCDSSchooljaar, "SJ_ID", "SJ_OMSCHRIJVING");
    FESchooljaar->OnChange = [this] {
        const int id = int(FESchooljaar->GetLookupID());
        if (id != FSJID) {
            FSJID = id;
            GetLeerlingen();
        }
    };
    FASelectLL = Basescreens::NewAction(this, S("Selecteer Leerling"), S("ASelectLL"), [this] { SelectLL(); });
    auto* leerlingen = Schermdelen::Grid(FPageSelectie, "GLeerlingen", FDSLeerlingen);
    // A double click does not pass through the action, so its enabled state is tested here; on an
    // empty list nothing happens.
    leerlingen->OnDblClick = Guarded([this] {
        if (FASelectLL->isEnabled())
            SelectLL();
    });
    auto* selectie = new QGridLayout(FPageSelectie);
    selectie->addWidget(new QLabel(S("Instelling"), FPageSelectie), 0, 0);
    selectie->addWidget(FLEInstelling, 0, 1);
    selectie->addWidget(new QLabel(S("Schooljaar"), FPageSelectie), 1, 0);
    selectie->addWidget(FESchooljaar, 1, 1);
    selectie->addWidget(leerlingen, 2, 0, 1, 3);
    selectie->addWidget(Basescreens::ActionButton(this, FASelectLL, S("BSelectLL")), 3, 0);
    selectie->setColumnStretch(2, 1);
    selectie->setRowStretch(2, 1);
    FPages->addWidget(FPageSelectie);

    // --- page "Execute"
    FPageExecute = Named<QWidget>(S("Execute"), FPages);
    FLLeerling = Named<QLabel>(S("LLeerling"), FPageExecute);
    FARaadpleeg = Basescreens::NewAction(this, S("Discimus gegevens ophalen"), S("ARaadpleeg"), [this] { DoRaadpleeg(); });
    FAOtherLL = Basescreens::NewAction(this, S("Kies andere leerling"), S("AOtherLL"), [this] { OtherLL(); });
    FAStartDelete = Basescreens::NewAction(this, S("Start verwijderen"), S("AStartDelete"), [this] { StartDelete(); });
    FAStop = Basescreens::NewAction(this, S("Onderbreek verwijderen"), S("AStop"), [this] { Stop(); });
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Basescreens::ActionButton(this, FARaadpleeg, S("BRaadpleeg")));
    knoppen->addWidget(Basescreens::ActionButton(this, FAStartDelete, S("BStartDelete")));
    knoppen->addWidget(Basescreens::ActionButton(this, FAStop, S("BStop")));
    knoppen->addWidget(Basescreens::ActionButton(this, FAOtherLL, S("BOtherLL")));
    knoppen->addStretch(1);
    auto* objecten = Named<TQumoDBgrid>(S("GJobData"), FPageExecute);
    objecten->SetDataSource(CreateDataSource(FCDSJobData));
    FPProgress = Named<QWidget>(S("PProgress"), FPageExecute);
    auto* voortgang = new QVBoxLayout(FPProgress);
    FPBTotal = Named<QProgressBar>(S("PBTotal"), FPProgress);
    FPBTotal->setTextVisible(true);
    FLSub = Named<QLabel>(S("LSub"), FPProgress);
    FPBSub = Named<QProgressBar>(S("PBSub"), FPProgress);
    FPBSub->setTextVisible(true);
    voortgang->addWidget(FPBTotal);
    voortgang->addWidget(FLSub);
    voortgang->addWidget(FPBSub);
    auto* execute = new QVBoxLayout(FPageExecute);
    execute->addWidget(FLLeerling);
    execute->addLayout(knoppen);
    execute->addWidget(objecten, 1);
    execute->addWidget(FPProgress);
    FPages->addWidget(FPageExecute);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages);
    // The bars stay hidden until InitTotalPB shows them at the start of a delete run.
    FPProgress->setVisible(false);
    UpdateActions();
}

// Text for a single row of the list, with the school year for an enrolment. SubLabel gives the
// same kinds without a year, because its bar counts the enrolments of all years together.
QString TLeerlingUitDiscimusDKOWizardForm::IDType(int typeRecord, const QString& schooljaar)
{
    if (typeRecord == cGeregistreerdPersoon)
        return S("Geregistreerd persoon DKO");
    if (typeRecord == cInschrijving)
        return Sysutils::Format(S("Inschrijvingen DKO - Schooljaar %s"), {schooljaar});
    return S("Onbekend");
}

QString TLeerlingUitDiscimusDKOWizardForm::SubLabel(int typeRecord)
{
    if (typeRecord == cGeregistreerdPersoon)
        return S("Geregistreerd persoon DKO");
    if (typeRecord == cInschrijving)
        return S("Inschrijvingen DKO");
    return S("Onbekend");
}

void TLeerlingUitDiscimusDKOWizardForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    // Opened here so that DoSetMasterBrowser can look up the current year in it.
    FCDSSchooljaar->Open();
}

void TLeerlingUitDiscimusDKOWizardForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    // Proposes the school year of the working date. When that year is not in the filtered list,
    // the look-up is left as it is.
    const int sjid = Dbchecks::GetSchooljaarIDFrom(Adminprefs::WerkDatum().date());
    if (FCDSSchooljaar->Active() && FCDSSchooljaar->Locate(S("SJ_ID"), sjid))
        FESchooljaar->SetLookupID(sjid);
    // The ids are taken over directly and the pupils fetched once at the end, whether or not the
    // look-ups fired their change events.
    FISID = int(FLEInstelling->GetLookupID());
    FSJID = int(FESchooljaar->GetLookupID());
    GetLeerlingen();
}

// Closes the list first, so with an institution or school year missing the grid is empty instead
// of showing the pupils of the previous choice.
void TLeerlingUitDiscimusDKOWizardForm::GetLeerlingen()
{
    FCDSLeerlingen->Close();
    if (FISID > 0 && FSJID > 0) {
        FCDSLeerlingen->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
        FCDSLeerlingen->ParamByName(S("SJ_ID"))->SetAsInteger(FSJID);
        FCDSLeerlingen->Open();
    }
    UpdateActions();
}

// Although const, this moves the current row of the look-up's list. It gives -1 when the list is
// not open or does not hold the institution.
int TLeerlingUitDiscimusDKOWizardForm::GetSCID() const
{
    // The look-up's list positioned on the institution first.
    TDataSet* lijst = FLEInstelling->LookupDataSet();
    if (lijst && lijst->Active() && lijst->Locate(S("IS_ID"), FISID))
        return lijst->FieldByName(S("SC_ID"))->AsInteger();
    return -1;
}

// Builds the values for both job calls, in a fixed order: institution, SC_ID, database, pupil,
// row. For example {12, 34, "school", 567, -1} asks for all objects of pupil 567, while a J_ID in
// the last place points at one object. The pupil is read from the current row of the pupil list,
// or is -1 when that is empty.
QVariantList TLeerlingUitDiscimusDKOWizardForm::GetJobdata(int rij) const
{
    QString database;
    if (TDMQumo* dm = DMQumo())
        database = dm->DatabaseName();
    // The data module's name goes first; only without one is the first database name of a live
    // connection used.
    if (database.isEmpty())
        if (const auto connection = FindConnection(); connection && connection->Connected())
            database = connection->Server().GetDatabaseNames().value(0);
    const int leerling = FCDSLeerlingen->Active() && !FCDSLeerlingen->IsEmpty()
                             ? FCDSLeerlingen->FieldByName(S("LL_ID"))->AsInteger()
                             : -1;
    return {FISID, GetSCID(), database, leerling, rij};
}

// Empties the list, the counts and the server's rows for this job, but keeps FJobID, so the same
// id serves the next pupil. Before the first id is taken there is nothing on the server to clean.
void TLeerlingUitDiscimusDKOWizardForm::ClearJobData()
{
    FCDSJobData->Close();
    FCount.clear();
    if (FJobID > 0)
        CleanJob(JobAnnuleer, FJobID);
}

// The first pupil gets a new job id; for later ones the rows of the previous pupil are removed and
// the id is reused.
void TLeerlingUitDiscimusDKOWizardForm::InitJob()
{
    if (FJobID > 0)
        ClearJobData();
    else
        FJobID = GetJobID();
}

// Puts the second page in its starting state, both for a newly chosen pupil and after a delete
// run. It needs a pupil on the current row, whose name goes into the label. Since InitJob closes
// the list, only fetching and choosing another pupil are possible afterwards.
void TLeerlingUitDiscimusDKOWizardForm::InitExecute()
{
    FRunning = false;
    FStopExecuting = false;
    FLLeerling->setText(Sysutils::Format(S("Verwijderen van leerling %s %s uit discimus DKO"),
                                         {FCDSLeerlingen->FieldByName(S("LL_NAAM"))->AsString(),
                                          FCDSLeerlingen->FieldByName(S("LL_VOORNAAM"))->AsString()}));
    InitJob();
    FPages->setCurrentWidget(FPageExecute);
    FPProgress->setVisible(false);
    FPBSub->setMaximum(0);
    FPBSub->setValue(0);
    UpdateActions();
}

void TLeerlingUitDiscimusDKOWizardForm::SelectLL()
{
    InitExecute();
}

void TLeerlingUitDiscimusDKOWizardForm::ShowJobData()
{
    FCDSJobData->Close();
    FCDSJobData->ParamByName(S("JOBID"))->SetAsInteger(FJobID);
    FCDSJobData->Open();
    // Counts the rows per type for the second progress bar. One person and two enrolments give
    // 3000: 1 and 3001: 2.
    FCount.clear();
    for (FCDSJobData->First(); !FCDSJobData->Eof(); FCDSJobData->Next())
        ++FCount[FCDSJobData->FieldByName(S("J_TYPERECORD"))->AsInteger()];
    FCDSJobData->First();
}

void TLeerlingUitDiscimusDKOWizardForm::DoRaadpleeg()
{
    // Rows of an earlier fetch under the same id would otherwise stand beside the new ones.
    ClearJobData();
    FRunning = true;
    // Runs on an exception too, so a failed fetch does not leave the buttons locked.
    const auto done = qScopeGuard([this] {
        FRunning = false;
        UpdateActions();
    });
    UpdateActions();
    // Only prepares: the server gathers the objects under FJobID and nothing is cancelled yet.
    // ShowJobData then reads them by that id.
    PrepareJob(JobAnnuleer, FJobID, CreateJobData(GetJobdata(-1)));
    ShowJobData();
}

void TLeerlingUitDiscimusDKOWizardForm::OtherLL()
{
    // Cleaned before leaving the page, so the next pupil does not start with these objects.
    ClearJobData();
    FPages->setCurrentWidget(FPageSelectie);
    UpdateActions();
}

void TLeerlingUitDiscimusDKOWizardForm::InitTotalPB(int maximum)
{
    FPProgress->setVisible(true);
    FPBTotal->setMaximum(maximum);
    FPBTotal->setValue(0);
}

// Restarts the second bar for a group of rows with the same type. The maximum comes from the
// counts of ShowJobData, so that must have run for this list.
void TLeerlingUitDiscimusDKOWizardForm::SetupSubPB(int typeRecord)
{
    FPBSub->setValue(0);
    FPBSub->setMaximum(FCount.value(typeRecord));
    FSubLabel = SubLabel(typeRecord);
    FLSub->setText(FSubLabel);
}

// Raises both bars by one and then writes the texts from the new values: the second of three
// objects reads "Totale voortgang 2/3".
void TLeerlingUitDiscimusDKOWizardForm::StepPBars()
{
    FPBTotal->setValue(FPBTotal->value() + 1);
    FPBTotal->setFormat(Sysutils::Format(S("Totale voortgang %d/%d"), {FPBTotal->value(), FPBTotal->maximum()}));
    FPBSub->setValue(FPBSub->value() + 1);
    FPBSub->setFormat(Sysutils::Format(S("%s %d/%d"), {FSubLabel, FPBSub->value(), FPBSub->maximum()}));
}

// Cancels the object on the current row only; the loop in StartDelete has to move the cursor.
void TLeerlingUitDiscimusDKOWizardForm::CancelRecord()
{
    ExecuteJob(JobAnnuleer, FJobID, CreateJobData(GetJobdata(FCDSJobData->FieldByName(S("J_ID"))->AsInteger())));
}

// Asks for confirmation, then walks the list from the last row to the first and cancels each
// object. Any answer but yes leaves everything as it was.
void TLeerlingUitDiscimusDKOWizardForm::StartDelete()
{
    const QString vraag = Sysutils::Format(
        S("Als u verder gaat zullen alle \r\n  inschrijvingen\r\n  en de geregistreerd persoon\r\nvan  %s %s "
          "verwijderd worden uit Discimus DKO.\r\nEr worden geen gegevens records uit Qumo verwijderd.\r\n\n\r"
          "Bent u zeker?"),
        {FCDSLeerlingen->FieldByName(S("LL_VOORNAAM"))->AsString(), FCDSLeerlingen->FieldByName(S("LL_NAAM"))->AsString()});
    if (Qumodlg::QuestionDlg(Caption(), vraag, mtConfirmation, {{mrYes, S("Ja")}, {mrNo, S("Neen")}}) != mrYes)
        return;
    FStopExecuting = false;
    FRunning = true;
    Qumostatus::PushCursor();
    // Keeps the grid from following the cursor through every row of the loop.
    FCDSJobData->DisableControls();
    // Restores the controls, flags, cursor and buttons on each way out: finished, stopped or
    // failed.
    const auto done = qScopeGuard([this] {
        FCDSJobData->EnableControls();
        FRunning = false;
        FStopExecuting = false;
        Qumostatus::PopCursor();
        UpdateActions();
    });
    SetRunningActions();
    FCDSJobData->Last();
    InitTotalPB(FCDSJobData->RecordCount());
    try {
        // No row has type -1, so the first row always sets up the second bar; after that it
        // happens at each change of type.
        int vorige = -1;
        // An empty list skips the loop, as there is no current row to cancel.
        bool begin = FCDSJobData->IsEmpty();
        while (!FStopExecuting && !begin) {
            const int type = FCDSJobData->FieldByName(S("J_TYPERECORD"))->AsInteger();
            if (type != vorige)
                SetupSubPB(type);
            vorige = type;
            StepPBars();
            // The stop button is handled here, between two objects.
            QCoreApplication::processEvents();
            if (OnStep)
                OnStep();
            // The stop flag is tested only at the top of the loop, so a click handled just above
            // still lets this object be cancelled and ends the run after it.
            CancelRecord();
            // Determined before moving, so the first row is handled once and then ends the loop.
            // With three rows the numbers are 3, 2, 1, and at 1 begin becomes true.
            begin = FCDSJobData->Bof() || FCDSJobData->RecNo() <= 1;
            FCDSJobData->Prior();
        }
    } catch (...) {
        // The list fetched again shows what the register still holds.
        FCDSJobData->EnableControls();
        // Clears the old rows and sets FRunning back, after which DoRaadpleeg can fill the list
        // anew.
        InitExecute();
        try {
            DoRaadpleeg();
        } catch (const std::exception& e) {
            // A failure of the new fetch is only logged, so that the error that broke off the
            // deleting is the one passed on.
            qWarning("%s", e.what());
        }
        // Pairs with the EnableControls in the scope guard, which still runs after the rethrow.
        FCDSJobData->DisableControls();
        throw;
    }
    // Also reached after a stop: the list is emptied, and the objects that remain show up only
    // after fetching again.
    InitExecute();
}

// Only sets the flag; the loop ends by itself at its next test. UpdateActions disables the button
// at once, so it cannot be clicked twice.
void TLeerlingUitDiscimusDKOWizardForm::Stop()
{
    FStopExecuting = true;
    UpdateActions();
}

void TLeerlingUitDiscimusDKOWizardForm::SetRunningActions()
{
    FAOtherLL->setEnabled(false);
    FARaadpleeg->setEnabled(false);
    FAStartDelete->setEnabled(false);
    FAStop->setEnabled(!FStopExecuting);
}

void TLeerlingUitDiscimusDKOWizardForm::UpdateActions()
{
    // FAStop is the last action the constructor makes, so once it exists the others do too.
    // Earlier calls, for instance from data set events, are ignored.
    if (FAStop == nullptr)
        return;
    if (FRunning) {
        SetRunningActions();
    } else {
        FAOtherLL->setEnabled(true);
        FARaadpleeg->setEnabled(true);
        // Deleting is possible only with a fetched list that holds at least one object.
        FAStartDelete->setEnabled(FCDSJobData->Active() && !FCDSJobData->IsEmpty());
        FAStop->setEnabled(false);
    }
    FASelectLL->setEnabled(FCDSLeerlingen->Active() && !FCDSLeerlingen->IsEmpty());
}
