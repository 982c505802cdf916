/*
 * Asks Discimus for missing national register numbers, by hand or as a scheduled job. In
 * TGetDiscimusRRForm the user has the server prepare a list of pupils, ticks some and sends the
 * requests; Voorbereiden, Uitvoeren and Leegmaken are the steps, tied together by FJobID.
 * TGetLeerlingenDiscRRForm only turns its choices into job data for the scheduler and back again.
 * Both forms describe a job by the same three values in the same order: school, begin date and end
 * date.
 */
#include "discimus/Frmgetdiscimusrr.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Datetime.h"
#include "rtl/Klok.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QButtonGroup>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace {

constexpr auto cProviderLeerlingen = "DSPGetLeerlingenRRDiscimus";
constexpr auto cProviderInstellingen = "DSPSelectInstellingSchool";
// The scheduler's options of the job.
constexpr int cOpties = 12;

// Dates travel in the job data as date-time numbers, and 0 stands for no date. LeesDatum is the
// way back and has to understand whatever is written here.
QVariant AlsDatum(const QDate& datum)
{
    return datum.isValid() ? QVariant(Sysutils::QDateToDateTime(datum)) : QVariant(0);
}

// Accepts a date, a date with time or a number of days, so stored job data can be read whichever
// form it comes back in. Zero, a negative number or something that isn't a number gives an invalid
// date, just as AlsDatum turns an invalid date into 0.
QDate LeesDatum(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    bool ok = false;
    const double days = value.toDouble(&ok);
    return ok && days > 0 ? Sysutils::DateTimeToQDate(days) : QDate();
}

} // namespace

namespace Discimusrr {

// The first day for a period choice: 0 goes by the working year set in Adminprefs, 1 by the school
// year of today's date. Another value, such as the -1 of ConfigData, gives an invalid date, which
// AlsDatum sends as 0. Einde must handle the same choices.
QDate Begin(int keuze)
{
    if (keuze == 0)
        return Adminprefs::StartOfWerkJaar();
    if (keuze == 1)
        return Dbchecks::GetSchooljaarStartFrom(Klok::Vandaag());
    return QDate();
}

QDate Einde(int keuze)
{
    if (keuze == 0)
        return Adminprefs::EndOfWerkJaar();
    if (keuze == 1)
        return Dbchecks::GetSchooljaarEndFrom(Klok::Vandaag());
    return QDate();
}

} // namespace Discimusrr

// --- the interactive screen

TGetDiscimusRRForm::TGetDiscimusRRForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Discimus Rijksregisternummer opvragen"));
    SetTabCaption(S("Rijksregisternummers opvragen bij Discimus"));
    SetGroup(S("Leerling"));
    SetDefaultBrowserForm(S("TInstellingenDepartementForm"));

    CDSLeerlingen = CreateClientDataSet(S(cProviderLeerlingen), S("CDSLeerlingen"));
    CDSLeerlingen->SetIDField(S("J_ID"));
    CDSLeerlingen->SetCheckField(S("J_BOOLEAN1"));
    // Ticks stay in the client until Uitvoeren applies them, so that Leegmaken and CanClose can
    // still drop them with CancelUpdates.
    CDSLeerlingen->SetAutoCommit(false);
    // Done at each opening, because the list is closed and opened again for every preparation.
    // Only the tick box may be edited; the pupil's data are there to read.
    CDSLeerlingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_BOOLEAN1", "?"},
                                {"LL_NAAM", "Naam"},
                                {"LL_VOORNAAM", "Voornaam"},
                                {"LL_GEBOORTEDATUM", "Geboortedatum"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetReadOnly(dataSet.Fields(i)->FieldName() != QLatin1String("J_BOOLEAN1"));
    };
    auto* dsLeerlingen = CreateDataSource(CDSLeerlingen);
    dsLeerlingen->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(dsLeerlingen);
    Screenrights::NoInsertOrDelete(*this);
    AddReportDef(S("Overzicht geselecteerde leerlingen"), S("LLDiscRPRR.arf"), true);

    using Basescreens::NewAction;
    FAVoorbereiden = NewAction(this, S("&Voorbereiden"), S("AVoorbereiden"), [this] { Voorbereiden(); });
    FAUitvoeren = NewAction(this, S("&Uitvoeren"), S("AUitvoeren"), [this] { Uitvoeren(); });
    FALeegmaken = NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    FASelectAll = NewAction(this, S("&Alles selecteren"), S("ASelectAll"), [this] { Selecteer(true); });
    FASelectNone = NewAction(this, S("&Niets selecteren"), S("ASelectNone"), [this] { Selecteer(false); });

    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    FLEInstelling->OnChange = [this] { UpdateActions(); };
    auto* periode = Named<QGroupBox>(S("RGPeriode"), S("Periode"), this);
    auto* periodeLayout = new QVBoxLayout(periode);
    for (int i = 0; i < 2; ++i) {
        // The texts follow in DoSetMasterBrowser, since they contain the working date and year.
        FRBPeriode[i] = Named<QRadioButton>(S("RBPeriode%1").arg(i), periode);
        periodeLayout->addWidget(FRBPeriode[i]);
    }
    FRBPeriode[0]->setChecked(true);

    // This one button serves two steps: it starts as Voorbereiden, turns into Uitvoeren once there
    // are rows and goes back in Leegmaken.
    FBActie = Basescreens::ActionButton(this, FAVoorbereiden, S("BActie"));
    FGRLeerlingen = Named<TQumoDBgrid>(S("GRLeerlingen"), this);
    FGRLeerlingen->SetDataSource(dsLeerlingen);
    FGRLeerlingen->SetCheckField(S("J_BOOLEAN1"));
    // The names sort as the register writes them.
    FGRLeerlingen->OnGetSortField = [](QString& fieldName) {
        // Sorting on a shown name column is redirected to its sort field; other columns sort on
        // themselves.
        if (fieldName.compare(S("LL_NAAM"), Qt::CaseInsensitive) == 0)
            fieldName = S("LL_NAAMSORT");
        else if (fieldName.compare(S("LL_VOORNAAM"), Qt::CaseInsensitive) == 0)
            fieldName = S("LL_VOORNAAMSORT");
    };

    auto* form = new QFormLayout();
    form->addRow(S("&Instelling"), FLEInstelling);
    auto* boven = new QHBoxLayout();
    boven->addLayout(form, 1);
    boven->addWidget(periode, 1);
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(FBActie);
    knoppen->addWidget(Basescreens::ActionButton(this, FALeegmaken, S("BLeegmaken")));
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectAll, S("BSelectAll")));
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectNone, S("BSelectNone")));
    knoppen->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addLayout(knoppen);
    layout->addWidget(FGRLeerlingen, 1);
    resize(760, 560);
    UpdateActions();
}

void TGetDiscimusRRForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The next Voorbereiden then asks for a new job ID.
    FJobID = -1;
    FRBPeriode[0]->setText(S("Ingeschreven op werkdatum (%1)").arg(Adminprefs::WerkdatumAsString()));
    const int jaar = Adminprefs::WerkJaar();
    // A working year of 2023 is shown as "2023-2024".
    FRBPeriode[1]->setText(S("Ingeschreven dit schooljaar (%1-%2)").arg(jaar).arg(jaar + 1));
    if (master) {
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
        // JobData reads the school from this source, which may be another one than the source of
        // the institutions. It stays as it was when there is no master.
        FSchoolSource = FindDataSourceWithField(master, S("SC_ID"));
    }
    UpdateActions();
}

// Builds the job data anew from the controls at each call, and may move the master's list to the
// chosen institution while doing so. The school is -1 when there is no open list to read it from.
QVariant TGetDiscimusRRForm::JobData() const
{
    int school = -1;
    TDataSet* scholen = FSchoolSource ? FSchoolSource->DataSet() : nullptr;
    if (scholen && scholen->Active()) {
        // The school of the chosen institution when the list holds both.
        const qint64 isID = FLEInstelling->GetLookupID();
        // A list without IS_ID can't be searched by institution; its current row is used then.
        if (isID > 0 && scholen->FindField(S("IS_ID")))
            scholen->Locate(S("IS_ID"), isID);
        school = scholen->FieldByName(S("SC_ID"))->AsInteger();
    }
    const int keuze = FRBPeriode[1]->isChecked() ? 1 : 0;
    return CreateJobData({school, AlsDatum(Discimusrr::Begin(keuze)), AlsDatum(Discimusrr::Einde(keuze))});
}

// The report gets the job ID to find the prepared rows, and -1 as institution when none is chosen.
void TGetDiscimusRRForm::DoOnGetPrintParams(QStringList& params)
{
    const qint64 isID = FLEInstelling->GetLookupID();
    params << S("JOBID=%1").arg(FJobID) << S("IS_ID=%1").arg(isID > 0 ? isID : -1);
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TGetDiscimusRRForm::GetReportFileName(const QString& reportName)
{
    // The shipped layout unless the report folder has one of that name.
    Appqumoglue::MaybeInitAppPrint();
    return Printmanager::PrintManager()->ReportFileOrShipped(TQumoDBForm::GetReportFileName(reportName),
                                                             S(":/pupilgov/reports"));
}

// Locks the choices while a prepared list is open. JobData reads these controls again for running
// and cleaning, so a change in between would send other values than the list was prepared with.
void TGetDiscimusRRForm::SelectieEnabled(bool enabled)
{
    FLEInstelling->setEnabled(enabled);
    FRBPeriode[0]->setEnabled(enabled);
    FRBPeriode[1]->setEnabled(enabled);
}

void TGetDiscimusRRForm::UpdateActions()
{
    // The lookup and the data source can call this from the moment their handlers are set, which
    // is before the constructor has made the button.
    if (!FBActie)
        return;
    const bool rijen = CDSLeerlingen->Active() && !CDSLeerlingen->IsEmpty();
    FAVoorbereiden->setEnabled(FLEInstelling->GetLookupID() > 0);
    FAUitvoeren->setEnabled(rijen);
    FALeegmaken->setEnabled(rijen);
    FASelectAll->setEnabled(rijen);
    FASelectNone->setEnabled(rijen);
}

// Fills the list for the chosen institution and period. The job ID is asked once and used again
// for later lists, until a new master resets it.
void TGetDiscimusRRForm::Voorbereiden()
{
    TCursorGuard wacht;
    const QVariant data = JobData();
    if (FJobID <= 0)
        FJobID = GetJobID();
    PrepareJob(JobRijksregisternummers, FJobID, data);
    // The server has to prepare the rows before the list opens on the job ID; closing first makes
    // sure Open reads them afresh.
    CDSLeerlingen->Close();
    CDSLeerlingen->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    CDSLeerlingen->Open();
    // With no pupils found the choices stay open and the button keeps its first step, so another
    // period or institution can be tried straight away.
    if (!CDSLeerlingen->IsEmpty()) {
        SelectieEnabled(false);
        Basescreens::SwitchAction(FBActie, FAUitvoeren);
    }
    UpdateActions();
}

// Sends the requests for the ticked pupils and then empties the screen for a next list.
void TGetDiscimusRRForm::Uitvoeren()
{
    // A tick in the row still being edited isn't part of the updates yet; without Post the last
    // one would be missed.
    if (CDSLeerlingen->State() == dsEdit || CDSLeerlingen->State() == dsInsert)
        CDSLeerlingen->Post();
    {
        TCursorGuard wacht;
        // The ticks must have reached the server before the job runs. The inner block ends the
        // wait cursor before the message appears.
        CDSLeerlingen->ApplyUpdates(0);
        ExecuteJob(JobRijksregisternummers, FJobID, JobData());
    }
    Qumodlg::ShowMessage(S("De verzoeken om de rijksregisternummers zijn verzonden"));
    Leegmaken();
}

// Drops the list on both sides and returns to the first step. It serves the button as well as the
// end of Uitvoeren, and works without a job too: cleaning is skipped as long as there is no job
// ID.
void TGetDiscimusRRForm::Leegmaken()
{
    // Taken before anything is closed or unlocked, so the cleaning gets the values that belong to
    // the list.
    const QVariant data = JobData();
    CDSLeerlingen->CancelUpdates();
    CDSLeerlingen->Close();
    if (FJobID > 0)
        CleanJob(JobRijksregisternummers, FJobID, data);
    SelectieEnabled(true);
    Basescreens::SwitchAction(FBActie, FAVoorbereiden);
    UpdateActions();
}

void TGetDiscimusRRForm::Selecteer(bool selected)
{
    if (!CDSLeerlingen->Active())
        return;
    // An open edit is finished first, so that the row being edited is set along with the rest.
    if (CDSLeerlingen->State() == dsEdit || CDSLeerlingen->State() == dsInsert)
        CDSLeerlingen->Post();
    CDSLeerlingen->SetSelectedField(S("J_BOOLEAN1"), selected);
}

bool TGetDiscimusRRForm::CanClose()
{
    // Ticks that were never sent are dropped before the base class decides, so it finds no pending
    // changes in the list.
    if (CDSLeerlingen->Active())
        CDSLeerlingen->CancelUpdates();
    if (!TQumoDBForm::CanClose())
        return false;
    if (!FOpgeruimd && FJobID > 0) {
        // Set before the attempt: the cleaning is tried once, even when it fails or CanClose is
        // asked again.
        FOpgeruimd = true;
        try {
            CleanJob(JobRijksregisternummers, FJobID, JobData());
        } catch (const std::exception&) {
            // Closing goes on: the server drops a closed session's rows.
        }
    }
    return true;
}

// --- the dialog of the scheduled run

TGetLeerlingenDiscRRForm::TGetLeerlingenDiscRRForm(QWidget* parent) : TQumoScheduledJobForm(parent)
{
    SetCaption(S("Leerlingen Discimus ontbrekende rijksregisternummers ophalen"));
    SetJobNumber(TGetDiscimusRRForm::JobRijksregisternummers);
    SetOptions(cOpties);
    CDSInstellingen = CreateClientDataSet(S(cProviderInstellingen), S("CDSInstellingen"));
    CDSInstellingen->SetReadOnly(true);

    auto* instellingen = new QGroupBox(this);
    auto* instellingenGroep = new QButtonGroup(this);
    FRBAlleen = Named<QRadioButton>(S("RBAlleenInstelling"), S("Alleen instelling"), instellingen);
    FRBAlle = Named<QRadioButton>(S("RBAlleInstellingen"), S("Alle instellingen"), instellingen);
    instellingenGroep->addButton(FRBAlleen);
    instellingenGroep->addButton(FRBAlle);
    FRBAlleen->setChecked(true);
    // Connected after the first setChecked, because KeuzeChange uses the lookup that is made just
    // below. The toggled signal comes both when this button goes on and when it goes off, so the
    // other one needs no connection.
    connect(FRBAlleen, &QRadioButton::toggled, this, [this] { KeuzeChange(); });
    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), instellingen);
    FLEInstelling->SetLookupDataSet(CDSInstellingen, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    FLEInstelling->OnChange = [this] { UpdateOK(); };
    auto* instellingenLayout = new QGridLayout(instellingen);
    instellingenLayout->addWidget(FRBAlleen, 0, 0);
    instellingenLayout->addWidget(FLEInstelling, 0, 1);
    instellingenLayout->addWidget(FRBAlle, 1, 0);

    auto* periode = new QGroupBox(S("Periode"), this);
    // Each pair of buttons has its own group, so a choice in one doesn't undo the choice in the
    // other.
    auto* periodeGroep = new QButtonGroup(this);
    auto* periodeLayout = new QVBoxLayout(periode);
    const char* teksten[] = {"Ingeschreven op werkdatum", "Ingeschreven dit schooljaar"};
    for (int i = 0; i < 2; ++i) {
        FRBPeriode[i] = Named<QRadioButton>(S("RBPeriode%1").arg(i), S(teksten[i]), periode);
        periodeGroep->addButton(FRBPeriode[i]);
        periodeLayout->addWidget(FRBPeriode[i]);
    }
    FRBPeriode[0]->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(instellingen);
    layout->addWidget(periode);
    QPushButton* annuleren = nullptr;
    Basescreens::AddOkAnnuleren(this, layout, FBOK, annuleren);
    // Preparing, running and cleaning share one set of values, so the three handlers to read and
    // the three to write are the same.
    OnGetPrepareConfig = [this](TQumoScheduledJobForm&) { return ConfigData(); };
    OnGetExecuteConfig = [this](TQumoScheduledJobForm&) { return ConfigData(); };
    OnGetCleanConfig = [this](TQumoScheduledJobForm&) { return ConfigData(); };
    OnSetPrepareConfig = [this](TQumoScheduledJobForm&, const QVariant& data) { ZetConfig(data); };
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) { ZetConfig(data); };
    OnSetCleanConfig = [this](TQumoScheduledJobForm&, const QVariant& data) { ZetConfig(data); };
    RunUserAction([this] { CDSInstellingen->Open(); });
    UpdateOK();
}

// The choices as job data. School -1 stands for all institutions: KeuzeChange empties the lookup
// for that choice, so the search below is skipped. The dates are worked out at the time of the
// call and stored as dates, not as the choice.
QVariant TGetLeerlingenDiscRRForm::ConfigData() const
{
    int school = -1;
    const qint64 isID = FLEInstelling->GetLookupID();
    if (isID > 0 && CDSInstellingen->Active() && CDSInstellingen->LocateID(isID, S("IS_ID")))
        school = CDSInstellingen->FieldByName(S("SC_ID"))->AsInteger();
    const int keuze = FRBPeriode[0]->isChecked() ? 0 : FRBPeriode[1]->isChecked() ? 1 : -1;
    return CreateJobData({school, AlsDatum(Discimusrr::Begin(keuze)), AlsDatum(Discimusrr::Einde(keuze))});
}

// Puts stored job data back on the screen. Empty data, as for a new job, only clears the
// institution and leaves the buttons alone.
void TGetLeerlingenDiscRRForm::ZetConfig(const QVariant& data)
{
    const QVariantList values = data.toList();
    if (data.isNull() || values.isEmpty()) {
        FLEInstelling->SetLookupID(-1);
        UpdateOK();
        return;
    }
    const int school = values.value(0).toInt();
    if (school != -1) {
        // The button goes first, as it enables the lookup through KeuzeChange; the stored school
        // is then translated back to its institution. In the other branch the same handler empties
        // the lookup.
        FRBAlleen->setChecked(true);
        if (!CDSInstellingen->Active())
            CDSInstellingen->Open();
        if (CDSInstellingen->Locate(S("SC_ID"), school))
            FLEInstelling->SetLookupID(CDSInstellingen->FieldByName(S("IS_ID"))->AsInteger());
    } else {
        FRBAlle->setChecked(true);
    }
    const QDate begin = LeesDatum(values.value(1));
    const QDate einde = LeesDatum(values.value(2));
    // Only dates were stored, so the choice is found by comparing them with the present ranges.
    // Choice 1 is tested first and wins when the working year is also the current school year.
    // Dates that fit neither range leave the buttons as they are.
    if (begin == Discimusrr::Begin(1) && einde == Discimusrr::Einde(1))
        FRBPeriode[1]->setChecked(true);
    else if (begin == Discimusrr::Begin(0) && einde == Discimusrr::Einde(0))
        FRBPeriode[0]->setChecked(true);
    UpdateOK();
}

// Emptying the lookup for all institutions is what makes ConfigData give school -1. After
// switching back the lookup is still empty, so OK stays off until an institution is chosen.
void TGetLeerlingenDiscRRForm::KeuzeChange()
{
    const bool alleen = FRBAlleen->isChecked();
    if (!alleen)
        FLEInstelling->SetLookupID(-1);
    FLEInstelling->setEnabled(alleen);
    UpdateOK();
}

// OK needs a choice that ConfigData can express: all institutions, or one that is really chosen.
// Otherwise a missing institution would be stored as -1 and run for all. The button is made near
// the end of the constructor, hence the test.
void TGetLeerlingenDiscRRForm::UpdateOK()
{
    if (FBOK)
        FBOK->setEnabled(FRBAlle->isChecked() || FLEInstelling->GetLookupID() > 0);
}
