/*
 * Removes the Discimus data of one pupil or one enrolment, row by row, through a server job. Init
 * stores the ids and leads through InitWizard to InitExecute, which takes a job number and fills
 * the header. getDiscimusKeys then has the job prepared and loads its rows into CDSJobData, and
 * AStartDeleteExecute walks those rows from last to first with one ExecuteJob call per row.
 * FRunning blocks a second start, a fetch and closing meanwhile, and FStopExecuting ends the walk
 * between two rows. The static Delete functions follow the same path without showing the form.
 */
#include "Frmdiscimusverwijderwizard.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr auto cJobDataProvider = "DSPDiscnewDelWiz";

// The two texts of the server that mean there is nothing to remove.
bool NietsTeVerwijderen(const std::exception& error)
{
    // The server's errors are recognised by their text alone, so these fragments must stay equal
    // to its wording, capitals included.
    const QString text = QString::fromUtf8(error.what());
    return text.contains(S("Discimusid van leerling met ID")) || text.contains(S("Geen sleutels gevonden"));
}

} // namespace

// --- TDiscimusVerwijderWizardBase

TDiscimusVerwijderWizardBase::TDiscimusVerwijderWizardBase(QWidget* parent) : TQumoDBForm(parent)
{
    CDSJobData = CreateClientDataSet(S(cJobDataProvider));
    CDSJobData->SetIDField(S("J_ID"));
    CDSJobData->SetReadOnly(true);
    // Both calculated fields exist for display only and derive from J_TYPERECORD: type 5 gives
    // IDType "Aan - Afwezigheid" and Grouping "5 - Aan - Afwezigheid".
    CDSJobData->AddCalcField(S("IDType"), TFieldType::ftString, 60);
    CDSJobData->AddCalcField(S("Grouping"), TFieldType::ftString, 80);
    CDSJobData->OnCalcFields = [this](TDataSet& dataSet) {
        const int type = dataSet.FieldByName(S("J_TYPERECORD"))->AsInteger();
        const QString tekst = TypeText(type);
        dataSet.FieldByName(S("IDType"))->SetAsString(tekst);
        dataSet.FieldByName(S("Grouping"))->SetAsString(Sysutils::Format(S("%d - "), {type}) + tekst);
    };
    CDSJobData->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"Grouping", "Groep"},
                                  {"J_TEXT1", "Discimus sleutel"},
                                  {"J_BIGINT1", "Intern Discimus ID"},
                                  {"J_BIGINT2", "Qumo Data ID"},
                                  {"J_SHORTTEXT1", "Schoolnr"},
                                  {"J_SHORTTEXT2", "Soort programma"},
                                  {"IDType", "ID Type"}});
        // Hidden from the grid but still needed: the removal loop reads J_ID and J_TYPERECORD from
        // the current row.
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD"});
    };
    TDataSource* source = CreateDataSource(CDSJobData);
    // Opening or closing the rows changes whether the removal may start, so each state change
    // recalculates the actions.
    source->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(source);

    using Basescreens::NewAction;
    AGetDeleteData = NewAction(this, S("Discimus gegevens ophalen"), S("AGetDeleteData"), [this] {
        // The hook comes before the fetch so that a derived wizard can fix its choices before
        // JobData reads them.
        BeforeFetch();
        getDiscimusKeys();
    });
    AStartDelete = NewAction(this, S("Voer verwijderen uit"), S("AStartDelete"), [this] { AStartDeleteExecute(); });
    AStopDelete = NewAction(this, S("Onderbreek verwijdering"), S("AStopDelete"), [this] {
        // Only raises the flag; the loop in AStartDeleteExecute sees it between two rows, so an
        // ExecuteJob call under way is finished first.
        FStopExecuting = true;
        UpdateActions();
    });
    AGetDeleteData->setIcon(Basescreens::AdminIcon(abmRefreshCaption));
    AStartDelete->setIcon(Basescreens::AdminIcon(abmDelete));
    AStopDelete->setIcon(Basescreens::AdminIcon(abmStop));

    // Stays empty here; the derived constructors add their own lines to it, which appear above the
    // grid.
    FHeader = new QVBoxLayout();
    FGrid = Named<TQumoDBgrid>(S("DBGJobData"), this);
    FGrid->SetDataSource(source);
    FLAantallen = Named<QLabel>(S("LAantallen"), this);

    FPProgress = Named<QWidget>(S("PProgress"), this);
    FLTotaal = Named<QLabel>(S("LTotaleVoortgang"), FPProgress);
    FPBTotaal = Named<QProgressBar>(S("PBTotaal"), FPProgress);
    FLDetail = Named<QLabel>(S("LDetailVoortgang"), FPProgress);
    FPBDetail = Named<QProgressBar>(S("PBDetail"), FPProgress);
    auto* voortgang = new QFormLayout(FPProgress);
    voortgang->addRow(FLTotaal, FPBTotaal);
    voortgang->addRow(FLDetail, FPBDetail);

    FPButtons = Named<QWidget>(S("pButtons"), this);
    auto* knoppen = new QHBoxLayout(FPButtons);
    knoppen->setContentsMargins(0, 0, 0, 0);
    knoppen->addWidget(Basescreens::ActionButton(this, AGetDeleteData, S("BGetDeleteData")));
    knoppen->addStretch(1);
    QToolButton* start = Basescreens::ActionButton(this, AStartDelete, S("BStartDelete"));
    start->setText(S("Start verwijdering"));
    knoppen->addWidget(start);
    knoppen->addWidget(Basescreens::ActionButton(this, AStopDelete, S("BStopDelete")));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(FHeader);
    layout->addWidget(FGrid, 1);
    layout->addWidget(FLAantallen);
    layout->addWidget(FPProgress);
    layout->addWidget(FPButtons);
    resize(760, 520);
    FPProgress->hide();
    // While this constructor runs, CanFetch resolves to the base version. The rule of a derived
    // wizard takes effect with the UpdateActions call in InitExecute.
    UpdateActions();
}

TDiscimusVerwijderWizardBase::~TDiscimusVerwijderWizardBase() = default;

// Adds a row with a fixed title and returns the label for the value, which the form owns and
// ReadHeader fills.
QLabel* TDiscimusVerwijderWizardBase::AddHeaderLine(const QString& caption, const QString& objectName)
{
    auto* regel = new QHBoxLayout();
    auto* titel = new QLabel(caption, this);
    titel->setMinimumWidth(120);
    auto* waarde = Named<QLabel>(objectName, this);
    regel->addWidget(titel);
    regel->addWidget(waarde, 1);
    FHeader->addLayout(regel);
    return waarde;
}

// Starts the wizard for a new subject. The caller must have stored its ids first, because
// InitExecute reads the header with them.
void TDiscimusVerwijderWizardBase::InitWizard(TDMQumo* dataModule)
{
    FBackground = false;
    FVerwijderingGeslaagd = false;
    FDataModule = dataModule;
    // The connection must be in place before InitExecute, which requests a job number and opens
    // the header dataset. Without a data module the form keeps the connection it has.
    if (dataModule != nullptr)
        SetConnection(dataModule->GetConnection());
    InitExecute();
}

// A positive job number is kept and cleaned; otherwise a new one is requested. InitExecute sets -1
// beforehand, so from there it takes the second path.
void TDiscimusVerwijderWizardBase::InitJob()
{
    if (FJobID > 0)
        CleanJob(JobType(), FJobID, 0);
    else
        FJobID = GetJobID();
}

// Resets the run under a new job number, both at the start and after a removal that ended, was
// interrupted or failed. It leaves CDSJobData and FVerwijderingGeslaagd alone; getDiscimusKeys,
// ClearJobdata and InitWizard deal with those.
void TDiscimusVerwijderWizardBase::InitExecute()
{
    FJobID = -1;
    FRunning = false;
    FStopExecuting = false;
    InitJob();
    FPProgress->hide();
    FPBDetail->setValue(0);
    ReadHeader();
    UpdateActions();
}

// The server gets these values by position: institution, school, session, pupil, row. A derived
// wizard may only append to them. A rowID of -1 goes with preparing the job, a J_ID with removing
// that row.
QVariantList TDiscimusVerwijderWizardBase::BasisJobData(qint64 rowID) const
{
    const QString sessie = FDataModule != nullptr ? FDataModule->SessionText() : QString();
    return {FISID, FSCID, sessie, FLLID, rowID};
}

void TDiscimusVerwijderWizardBase::ClearJobdata()
{
    // Without a job number there is nothing to clean on the server, but the local rows and counts
    // are dropped all the same.
    if (FJobID > 0)
        CleanJob(JobType(), FJobID, 0);
    CDSJobData->Close();
    FCount.clear();
    FLAantallen->clear();
}

// Loads the rows of the current job and counts them per type. The counts feed the summary line and
// later serve as the maximum of the detail bar, so the removal relies on this having run.
void TDiscimusVerwijderWizardBase::ShowJobdata()
{
    CDSJobData->Close();
    CDSJobData->ParamByName(S("JOBID"))->SetValue(FJobID);
    CDSJobData->Open();
    FCount.clear();
    // Keeps the grid from following the cursor while the counting loop visits every row.
    CDSJobData->DisableControls();
    for (CDSJobData->First(); !CDSJobData->Eof(); CDSJobData->Next())
        ++FCount[CDSJobData->FieldByName(S("J_TYPERECORD"))->AsInteger()];
    CDSJobData->First();
    CDSJobData->EnableControls();
    QStringList aantallen;
    // With two rows of type 1 and three of type 5 the line holds "Inschrijving: 2" and "Aan -
    // Afwezigheid: 3", separated by three spaces.
    for (auto it = FCount.cbegin(); it != FCount.cend(); ++it)
        aantallen << S("%1: %2").arg(TypeText(it.key())).arg(it.value());
    FLAantallen->setText(aantallen.join(S("   ")));
}

// After a successful removal the fetch stays disabled until InitWizard clears the flag.
bool TDiscimusVerwijderWizardBase::CanFetch() const
{
    return !FRunning && !FVerwijderingGeslaagd;
}

bool TDiscimusVerwijderWizardBase::IsNietsTeVerwijderen(const std::exception& error)
{
    return NietsTeVerwijderen(error);
}

// Replaces the rows shown by a newly prepared set for the current job. The old rows go first, so a
// failing fetch leaves the grid empty instead of showing outdated keys.
void TDiscimusVerwijderWizardBase::getDiscimusKeys()
{
    ClearJobdata();
    FRunning = true;
    UpdateActions();
    try {
        PrepareJob(JobType(), FJobID, JobData(-1));
        ShowJobdata();
    } catch (...) {
        // Without this reset a failed fetch would leave the actions disabled and CanClose refusing
        // for good.
        FRunning = false;
        UpdateActions();
        throw;
    }
    FRunning = false;
    UpdateActions();
}

void TDiscimusVerwijderWizardBase::UpdateActions()
{
    // The state handler of the data source is attached before the actions are created, so a call
    // can arrive while there is nothing to update yet.
    if (!AGetDeleteData)
        return;
    AGetDeleteData->setEnabled(CanFetch());
    AStartDelete->setEnabled(!FRunning && CDSJobData->Active() && !CDSJobData->IsEmpty());
    // The progress panel tells a removal from a fetch: both set FRunning, but only the removal
    // shows the panel, so a fetch cannot be interrupted. isVisibleTo also works while the form
    // itself is not shown.
    AStopDelete->setEnabled(FRunning && !FStopExecuting && FPProgress->isVisibleTo(this));
}

QString TDiscimusVerwijderWizardBase::TotaleVoortgangText() const
{
    return FLTotaal->text();
}

QString TDiscimusVerwijderWizardBase::DetailVoortgangText() const
{
    return FLDetail->text();
}

void TDiscimusVerwijderWizardBase::AStartDeleteExecute()
{
    // Repeats the conditions of the action, since VerwijderOnzichtbaar and showEvent call this
    // method directly.
    if (FRunning || !CDSJobData->Active() || CDSJobData->IsEmpty())
        return;
    FStopExecuting = false;
    FRunning = true;
    Qumostatus::PushCursor();
    CDSJobData->DisableControls();
    // Shared ending for success, interruption and failure; it undoes DisableControls and
    // PushCursor exactly once. After a success it also drops the rows, which no longer stand for
    // anything to remove.
    const auto afsluiten = [this] {
        CDSJobData->EnableControls();
        if (FVerwijderingGeslaagd)
            ClearJobdata();
        FStopExecuting = false;
        FRunning = false;
        Qumostatus::PopCursor();
        UpdateActions();
    };
    try {
        CDSJobData->Last();
        // The panel must be visible before UpdateActions, otherwise the stop action stays
        // disabled.
        FPProgress->show();
        UpdateActions();
        const int totaal = CDSJobData->RecordCount();
        FPBTotaal->setRange(0, totaal);
        FPBTotaal->setValue(0);
        int huidigType = -1;
        bool eerste = true;
        int detail = 0;
        int stap = 0;
        // Example with types 0, 1, 1, 5 in dataset order: the walk goes 5, 1, 1, 0, the total runs
        // from 1/4 to 4/4 and the detail shows 1/1, 1/2, 2/2, 1/1.
        while (!CDSJobData->Bof() && !FStopExecuting) {
            const int type = CDSJobData->FieldByName(S("J_TYPERECORD"))->AsInteger();
            const qint64 rij = CDSJobData->FieldByName(S("J_ID"))->AsLargeInt();
            // A change of type restarts the detail count, so it only adds up when rows of one type
            // follow each other. The separate first-row flag makes the range get set whatever
            // value the first type has.
            if (eerste || type != huidigType) {
                eerste = false;
                huidigType = type;
                detail = 0;
                FPBDetail->setRange(0, FCount.value(type));
            }
            ++stap;
            ++detail;
            FPBTotaal->setValue(stap);
            FPBDetail->setValue(detail);
            FLTotaal->setText(Sysutils::Format(S("Totale voortgang %d/%d"), {stap, totaal}));
            FLDetail->setText(Sysutils::Format(S("%s %d/%d"), {ProgressText(type), detail, FCount.value(type)}));
            // Called before the row is removed, so the step it reports is the one about to start.
            if (OnVoortgang)
                OnVoortgang(*this);
            // Lets the bars repaint and a click on the stop button come through. Other events run
            // here too, which is why FRunning has to guard starting, fetching and closing.
            QApplication::processEvents();
            // Checked again right after the events, so that a stop given just now spares the row
            // announced above.
            if (FStopExecuting)
                break;
            // The row's id goes to the server; the dataset only walks.
            ExecuteJob(JobType(), FJobID, JobData(rij));
            CDSJobData->Prior();
        }
        // Must be remembered here, because InitExecute resets FStopExecuting.
        const bool onderbroken = FStopExecuting;
        InitExecute();
        if (onderbroken) {
            // An interrupted removal is not done: the rows left show again.
            getDiscimusKeys();
        } else {
            // Set after InitExecute and read by the shared ending, which then clears the rows, and
            // by VerwijderOnzichtbaar as its result.
            FVerwijderingGeslaagd = true;
            if (!FBackground)
                Qumodlg::ShowMessage(SuccessText());
        }
    } catch (...) {
        // The original failure is kept while the screen recovers, and goes to the caller at the
        // end. The recovery takes a new job and fetches again, so the grid shows what is still
        // left to remove.
        const std::exception_ptr fout = std::current_exception();
        RunUserAction([this] {
            InitExecute();
            try {
                getDiscimusKeys();
            } catch (const std::exception& e) {
                // Nothing left to remove: the grid stays empty.
                if (!NietsTeVerwijderen(e))
                    throw;
            }
        });
        afsluiten();
        std::rethrow_exception(fout);
    }
    afsluiten();
}

// Runs fetch and removal without user input. True means that nothing is left to remove, including
// when there was nothing from the start; an interrupted run gives false and other errors pass to
// the caller.
bool TDiscimusVerwijderWizardBase::VerwijderOnzichtbaar(const std::function<void()>& init)
{
    try {
        init();
        // Set after init, because InitWizard turns it off again. It suppresses the success
        // message.
        FBackground = true;
        getDiscimusKeys();
        if (CDSJobData->IsEmpty())
            return true;
        AStartDeleteExecute();
        return FVerwijderingGeslaagd;
    } catch (const std::exception& e) {
        if (NietsTeVerwijderen(e))
            return true;
        throw;
    }
}

bool TDiscimusVerwijderWizardBase::CanClose()
{
    // The removal loop handles events, so a request to close can arrive halfway; the form must
    // outlive the loop.
    if (FRunning)
        return false;
    if (!TQumoDBForm::CanClose())
        return false;
    // Only after the base class agrees, so that a refused close keeps the rows on the screen.
    RunUserAction([this] { ClearJobdata(); });
    return true;
}

// --- TLeerlingUitDiscimusWizardForm

TLeerlingUitDiscimusWizardForm::TLeerlingUitDiscimusWizardForm(QWidget* parent)
    : TDiscimusVerwijderWizardBase(parent)
{
    SetCaption(S("Leerling verwijderen uit Discimus"));
    SetTabCaption(S("Wizard LL uit Discimus"));
    CDSISFiche = CreateClientDataSet(S("DSPISfiche"));
    CDSISFiche->SetReadOnly(true);
    // Joins code, institution number and user name into one line for the header, in the form "code
    // - number - name".
    CDSISFiche->AddCalcField(S("Omschrijving"), TFieldType::ftString, 200);
    CDSISFiche->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("Omschrijving"))
            ->SetAsString(Sysutils::Format(S("%s - %s - %s"), {dataSet.FieldByName(S("IS_CODE"))->AsString(),
                                                               dataSet.FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString(),
                                                               dataSet.FieldByName(S("IS_NAAMGEBRUIKER"))->AsString()}));
    };
    FLInstelling = AddHeaderLine(S("Instelling"), S("LInstelling"));
    FLLeerling = AddHeaderLine(S("Leerling"), S("LLeerling"));
    auto* behouden = Named<QLabel>(S("LBehouden"), S("Gegevens in Qumo blijven behouden."), this);
    HeaderLayout()->addWidget(behouden);
}

TLeerlingUitDiscimusWizardForm::~TLeerlingUitDiscimusWizardForm() = default;

// The ids and the name are stored first, because InitWizard immediately runs ReadHeader with them.
void TLeerlingUitDiscimusWizardForm::Init(TDMQumo* dataModule, int llid, int isid, int scid, const QString& leerling)
{
    FLLID = llid;
    FISID = isid;
    FSCID = scid;
    FLeerling = leerling;
    InitWizard(dataModule);
}

void TLeerlingUitDiscimusWizardForm::ReadHeader()
{
    CDSISFiche->Close();
    CDSISFiche->ParamByName(S("IS_ID"))->SetValue(FISID);
    CDSISFiche->Open();
    FLInstelling->setText(CDSISFiche->IsEmpty() ? QString() : CDSISFiche->FieldByName(S("Omschrijving"))->AsString());
    FLLeerling->setText(FLeerling);
}

QVariant TLeerlingUitDiscimusWizardForm::JobData(qint64 rowID)
{
    return CreateJobData(BasisJobData(rowID));
}

// The types 3 and 4 have no text here and, like any other unlisted number, give "Onbekend".
QString TLeerlingUitDiscimusWizardForm::TypeText(int type) const
{
    switch (type) {
    case 0: return S("Geregistreerd persoon");
    case 1: return S("Inschrijving");
    case 2: return S("Inschrijving adm");
    case 5: return S("Aan - Afwezigheid");
    case 6: return S("Leerlingkenmerk");
    case 7: return S("Studiebewijzen");
    case 8: return S("Tuchtmeldingen");
    case 9: return S("Ondersteuningen");
    default: return S("Onbekend");
    }
}

// Overrides the wording for types 2 and 5 in the progress line only; the grid and the counts keep
// TypeText.
QString TLeerlingUitDiscimusWizardForm::ProgressText(int type) const
{
    switch (type) {
    case 2: return S("Loopbaan");
    case 5: return S(" Aan -afwezigheid");
    default: return TypeText(type);
    }
}

QString TLeerlingUitDiscimusWizardForm::SuccessText() const
{
    return S("De leerling is succesvol uit Discimus verwijderd.");
}

// Checks its arguments before creating the form: a data module and three ids above zero are
// required, else a client error is raised.
bool TLeerlingUitDiscimusWizardForm::DeleteLeerling(TDMQumo* dataModule, int llid, int isid, int scid)
{
    if (dataModule == nullptr)
        Qumoutils::RaiseClientError(S("Deleteleerling heeft datamodule nodig"));
    if (llid <= 0)
        Qumoutils::RaiseClientError(S("Delete leerling heeft LL_ID nodig"));
    if (isid <= 0)
        Qumoutils::RaiseClientError(S("Delete leerling heeft ISID nodig"));
    if (scid <= 0)
        Qumoutils::RaiseClientError(S("Delete leerling heeft SCID nodig"));
    auto wizard = std::make_unique<TLeerlingUitDiscimusWizardForm>();
    // The lambda borrows the local variables by reference, which holds because
    // VerwijderOnzichtbaar calls it before returning. The name stays empty, as it only serves the
    // header.
    return wizard->VerwijderOnzichtbaar([&] { wizard->Init(dataModule, llid, isid, scid, QString()); });
}

// --- TInuitUitDiscimusWizardForm

TInuitUitDiscimusWizardForm::TInuitUitDiscimusWizardForm(QWidget* parent) : TDiscimusVerwijderWizardBase(parent)
{
    SetCaption(S("Inschrijving verwijderen uit Qumo en Discimus"));
    SetTabCaption(S("Inschrijving verwijderen"));
    AGetDeleteData->setText(S("Te verwijderen gegevens ophalen"));
    CDSLeerlinggegevens = CreateClientDataSet(S("DSPDelInuitData"));
    CDSLeerlinggegevens->SetReadOnly(true);
    FLLeerling = AddHeaderLine(S("Leerling"), S("LLeerling"));
    FLSchool = AddHeaderLine(S("School"), S("LSchool"));
    FLInstapdatum = AddHeaderLine(S("Instapdatum"), S("LInstapdatum"));
    FGRTypeVerwijdering = Named<QGroupBox>(S("GRTypeVerwijdering"), S("Type verwijdering"), this);
    FRBNietOpdagen = new QRadioButton(
        S("Leerling komt niet opdagen: Geregistreerd persoon en stamboeknummer behouden bij Discimus"),
        FGRTypeVerwijdering);
    FRBNietOpdagen->setObjectName(S("RBType0"));
    FRBVergissing = new QRadioButton(S("Administratieve vergissing: Geregistreerd persoon ook verwijderen bij Discimus "
                                       "indien geen andere inschrijvingen"),
                                     FGRTypeVerwijdering);
    FRBVergissing->setObjectName(S("RBType1"));
    auto* types = new QVBoxLayout(FGRTypeVerwijdering);
    types->addWidget(FRBNietOpdagen);
    types->addWidget(FRBVergissing);
    // Neither button is checked at first, so the fetch is disabled once the wizard is initialised;
    // the first choice enables it through this connection.
    for (QRadioButton* keuze : {FRBNietOpdagen, FRBVergissing})
        connect(keuze, &QRadioButton::toggled, this, [this] { UpdateActions(); });
    HeaderLayout()->addWidget(FGRTypeVerwijdering);
    // The callers refresh their data when the wizard closes with "close".
    OnClose = [](TQumoForm& form) { form.SetModalResult(mrClose); };
}

TInuitUitDiscimusWizardForm::~TInuitUitDiscimusWizardForm() = default;

void TInuitUitDiscimusWizardForm::Init(TDMQumo* dataModule, int iuid)
{
    FIUID = iuid;
    InitWizard(dataModule);
}

// The ids are wiped before the base call, because ReadHeader fills them from the enrolment during
// that call. When the enrolment is no longer found they remain -1.
void TInuitUitDiscimusWizardForm::InitExecute()
{
    FLLID = -1;
    FSCID = -1;
    FISID = -1;
    TDiscimusVerwijderWizardBase::InitExecute();
}

void TInuitUitDiscimusWizardForm::ReadHeader()
{
    CDSLeerlinggegevens->Close();
    CDSLeerlinggegevens->ParamByName(S("IU_ID"))->SetValue(FIUID);
    CDSLeerlinggegevens->Open();
    if (CDSLeerlinggegevens->IsEmpty()) {
        FLLeerling->clear();
        FLSchool->clear();
        FLInstapdatum->clear();
        return;
    }
    TDataSet& iu = *CDSLeerlinggegevens;
    FLLeerling->setText(
        Sysutils::Format(S("%s %s"), {iu.FieldByName(S("LL_NAAM"))->AsString(), iu.FieldByName(S("LL_VOORNAAM"))->AsString()}));
    FLSchool->setText(iu.FieldByName(S("SchoolOmschrijving"))->AsString());
    FLInstapdatum->setText(iu.FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate().toString(S("dd/MM/yyyy")));
    FLLID = iu.FieldByName(S("IU_LEERLING_FK"))->AsInteger();
    bool getal = false;
    // IS_ID is read as text and converted, so an empty or non-numeric value becomes -1 while "12"
    // becomes 12.
    const int instelling = iu.FieldByName(S("IS_ID"))->AsString().toInt(&getal);
    FISID = getal ? instelling : -1;
    FSCID = iu.FieldByName(S("SC_ID"))->AsInteger();
}

// Gives 0 or 1 for the checked button and -1 without a choice. CanFetch blocks the fetch action on
// -1, but VerwijderOnzichtbaar does not consult it, so there -1 can end up in the job data.
int TInuitUitDiscimusWizardForm::TypeVerwijdering() const
{
    if (FRBNietOpdagen->isChecked())
        return 0;
    if (FRBVergissing->isChecked())
        return 1;
    return -1;
}

// Any index other than 0 or 1 leaves the present choice as it is.
void TInuitUitDiscimusWizardForm::SetTypeVerwijdering(int index)
{
    if (index == 0)
        FRBNietOpdagen->setChecked(true);
    else if (index == 1)
        FRBVergissing->setChecked(true);
}

bool TInuitUitDiscimusWizardForm::CanFetch() const
{
    return TDiscimusVerwijderWizardBase::CanFetch() && TypeVerwijdering() >= 0;
}

void TInuitUitDiscimusWizardForm::BeforeFetch()
{
    // Locks the choice, because JobData reads it again for each row and the removal must use the
    // type the rows were fetched with.
    FGRTypeVerwijdering->setEnabled(false);
}

QVariant TInuitUitDiscimusWizardForm::JobData(qint64 rowID)
{
    QVariantList data = BasisJobData(rowID);
    // Appended after the five shared values, so the type is the sixth and the enrolment the
    // seventh; the order is part of the agreement with the server.
    data << TypeVerwijdering() << FIUID;
    return CreateJobData(data);
}

QString TInuitUitDiscimusWizardForm::TypeText(int type) const
{
    switch (type) {
    case 0: return S("Leerling - Geregistreerd persoon");
    case 1: return S("Inschrijving");
    case 2: return S("Loopbaan - Inschrijving adm.");
    case 5: return S("Aan - Afwezigheid");
    case 6: return S("Leerlingkenmerk");
    case 7: return S("Studiebewijzen");
    case 8: return S("Tuchtmeldingen");
    case 9: return S("Ondersteuningen");
    case 10: return S("Internaat inschrijving");
    default: return S("Onbekend");
    }
}

QString TInuitUitDiscimusWizardForm::ProgressText(int type) const
{
    return type == 5 ? S("Afwezigheid") : TypeText(type);
}

QString TInuitUitDiscimusWizardForm::SuccessText() const
{
    return S("De inschrijving is succesvol verwijderd.");
}

void TInuitUitDiscimusWizardForm::showEvent(QShowEvent* event)
{
    TDiscimusVerwijderWizardBase::showEvent(event);
    // Rows must already have been fetched before the form is shown. Otherwise the flag stays set
    // and a later show tries again.
    if (!FAutoStartDeleteOnShow || !CDSJobData->Active() || CDSJobData->IsEmpty())
        return;
    // Cleared before the start, so that showing the form again does not launch a second removal.
    FAutoStartDeleteOnShow = false;
    // The removal handles events and the form may be destroyed meanwhile, so each later step first
    // checks this guarded pointer.
    QPointer<TInuitUitDiscimusWizardForm> self(this);
    // Waits for the next pass of the event loop, so the show event is completed before the long
    // removal begins.
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        RunUserAction([&] { self->AStartDeleteExecute(); });
        if (self)
            QMetaObject::invokeMethod(self.data(), [self] {
                if (self)
                    self->close();
            }, Qt::QueuedConnection);
    });
}

// Needs only the enrolment id; ReadHeader looks up pupil, school and institution from it during
// Init.
bool TInuitUitDiscimusWizardForm::DeleteInschrijving(TDMQumo* dataModule, int iuid)
{
    if (dataModule == nullptr)
        Qumoutils::RaiseClientError(S("Deleteinschrijving heeft datamodule nodig"));
    if (iuid <= 0)
        Qumoutils::RaiseClientError(S("Delete inschrijving heeft IU_ID nodig"));
    auto wizard = std::make_unique<TInuitUitDiscimusWizardForm>();
    return wizard->VerwijderOnzichtbaar([&] { wizard->Init(dataModule, iuid); });
}
