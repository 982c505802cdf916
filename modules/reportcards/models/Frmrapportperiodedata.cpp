/*
 * Lets the user fetch, edit and store report period dates that a server job prepares under a job
 * id. A fetch prepares the rows and opens them, edits stay in the client dataset, and processing
 * applies them before the job is executed with the same id. UpdateActions derives what is possible
 * from the chosen year, the master's model and the state of the dataset, so code that changes one
 * of these calls it afterwards. FPeriodeModelID holds the model of the last fetch, and on
 * activation the screen compares it with the master to drop dates of another model. Leaving or
 * closing the screen with unprocessed edits asks a question first.
 */
#include "models/Frmrapportperiodedata.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Adminprefs.h"
#include "widgets/Sluitvraag.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cDataProvider = "DSPRapportPeriodeData";
// Preparing, executing and cleaning have to use the same job number together with the same FJobID,
// or they would work on different rows.
constexpr int cJobRapportPeriodeData = 254;
// Dates up to a month after the extended end of the school year are taken.
constexpr int cDagenNaEinde = 31;

// The action and the button share these captions; UpdateActions switches the button between the
// two.
const QString cOphalen = QStringLiteral("&Ophalen");
const QString cVerwerken = QStringLiteral("&Verwerken");

QString NietVerwerkt()
{
    return S("U hebt gegevens gewijzigd maar niet verwerkt.\r\nAls u het scherm nu verlaat, gaan deze wijzigingen "
             "verloren.\r\nWilt u de wijzigen verwerken ?");
}

} // namespace

TRapportPeriodeDataForm::TRapportPeriodeDataForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Rap Ingave rapportperiode datums"));
    SetGroup(S("Leerlingen"));
    SetTabCaption(S("Ingave rapportperiode datums"));
    AddReportDef(S("Overzicht datums"), S("rapportdata.arf"), true);

    FSchooljaren = CreateClientDataSet(S(cSchooljaarProvider));
    FSchooljaren->SetIDField(S("SJ_ID"));
    FSchooljaren->SetReadOnly(true);
    // The handler uses FLESchooljaar, which is created further down. That works because the
    // dataset is opened in InitDataModule and not in this constructor. If the work year is not in
    // the list, the choice is left as it is.
    FSchooljaren->AfterOpen = [this](TDataSet& dataSet) {
        // The work year is chosen when the list holds it.
        if (dataSet.Locate(S("SJ_CODE"), QVariant(Adminprefs::WerkJaarAsString())))
            FLESchooljaar->SetLookupID(dataSet.FieldByName(S("SJ_ID"))->AsInteger());
    };

    FData = CreateClientDataSet(S(cDataProvider));
    FData->SetIDField(S("J_ID"));
    // Posted edits stay in the client dataset until ApplyUpdates. HasUnappliedChanges and
    // CloseDates depend on this: one counts the changes, the other cancels them.
    FData->SetAutoCommit(false);
    FData->Sort(S("J_INTEGER3"));
    // The fields are reached through the opened dataset, so labels, hidden fields and the date
    // check are set again on each open.
    FData->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_INTEGER3", "Volgorde"}, {"J_SHORTTEXT1", "Code"}, {"J_TEXT1", "Omschrijving"},
                                  {"J_DATE1", "Datum"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER2"});
        dataSet.FieldByName(S("J_DATE1"))->OnValidate = [this](TField& field) { ValidateDatum(field); };
        UpdateActions();
    };
    // After a close the button has to read "&Ophalen" again.
    FData->AfterClose = [this](TDataSet&) { UpdateActions(); };
    FData->AfterPost = [this](TDataSet&) { UpdateActions(); };
    FDSData = CreateDataSource(FData);
    SetMainDataSource(FDSData);
    Screenrights::NoInsertOrDelete(*this);

    FLESchooljaar = Named<TQumoCustomLookupEdit>(S("LEschooljaar"), this);
    FLESchooljaar->SetLookupDataSet(FSchooljaren, S("SJ_ID"), S("SJ_CODE"));
    // The id is kept apart from the control, because the fetch, the job data and the print
    // parameters read it from FSchooljaarID.
    FLESchooljaar->OnChange = [this] {
        FSchooljaarID = int(FLESchooljaar->GetLookupID());
        UpdateActions();
    };

    FGRData = Schermdelen::Grid(this, "GRData", FDSData);
    FEDatum = Schermdelen::Veld<TQumoDBDateEdit>(this, "EDatum", FDSData, "J_DATE1");

    FAFetch = Named<QAction>(S("AFetch"), cOphalen, this);
    connect(FAFetch, &QAction::triggered, this, Guarded([this] { AFetchExecute(); }));
    FAProcess = Named<QAction>(S("AProcess"), cVerwerken, this);
    connect(FAProcess, &QAction::triggered, this, Guarded([this] { AProcessExecute(); }));
    FAClear = Schermdelen::Actie(this, S("&Leegmaken"), "AClear", [this] { AClearExecute(); });
    FBExecute = Named<QPushButton>(S("BExecute"), cOphalen, this);
    connect(FBExecute, &QPushButton::clicked, this, Guarded([this] { BExecuteClick(); }));
    FBClear = Named<QPushButton>(S("BClear"), S("&Leegmaken"), this);
    // The button goes through the action, and a disabled QAction ignores the trigger.
    connect(FBClear, &QPushButton::clicked, FAClear, &QAction::trigger);

    auto* keuze = new QFormLayout;
    auto* jaarLabel = new QLabel(S("&Schooljaar"), this);
    // The label points at the editor inside the lookup control, so that its shortcut key lands in
    // the input field.
    jaarLabel->setBuddy(FLESchooljaar->Editor());
    keuze->addRow(jaarLabel, FLESchooljaar);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(FBExecute);
    knoppen->addWidget(FBClear);
    knoppen->addStretch();
    auto* datum = new QFormLayout;
    auto* datumLabel = new QLabel(S("&Datum"), this);
    datumLabel->setBuddy(FEDatum);
    datum->addRow(datumLabel, FEDatum);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addLayout(knoppen);
    layout->addWidget(FGRData, 1);
    layout->addLayout(datum);
    // At this point no year or master model is known, so the actions start disabled.
    UpdateActions();
}

// Owns: its watch on the model source of the screen it follows.
TRapportPeriodeDataForm::~TRapportPeriodeDataForm()
{
    // Passing null only removes the registrations, so the source no longer calls into a destroyed
    // form.
    WatchModelSource(nullptr);
}

void TRapportPeriodeDataForm::WatchModelSource(TDataSource* source)
{
    // The old source is let go with the two stored ids before they are overwritten, otherwise its
    // callbacks could no longer be removed.
    if (FModelSource) {
        FModelSource->RemoveObserver(FModelObserver);
        FModelSource->RemoveFreeNotification(FModelFree);
    }
    FModelSource = source;
    if (!source)
        return;
    // Any event of the source may mean another model row, so the actions are worked out again
    // whatever the event is.
    FModelObserver = source->AddObserver([this](TDataEvent, TField*) { UpdateActions(); });
    // When the source is destroyed first, the pointer is cleared. The stored ids are then not
    // used, since they only count while FModelSource is set.
    FModelFree = source->AddFreeNotification([this](TDataSource&) { FModelSource = nullptr; });
}

void TRapportPeriodeDataForm::InitDataModule()
{
    // Opening runs the AfterOpen handler, which selects the work year.
    FSchooljaren->Open();
}

void TRapportPeriodeDataForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    WatchModelSource(master ? FindDataSourceWithField(master, S("MP_ID")) : nullptr);
    // A null master ends here as well. The lookup and the actions are brought up to date before
    // the error is raised, because the error leaves the method.
    if (!FModelSource) {
        FLESchooljaar->setEnabled(false);
        UpdateActions();
        Qumoutils::RaiseClientError(S("Kan de dataset met periodemodellen niet vinden"));
    }
    FLESchooljaar->setEnabled(true);
    UpdateActions();
}

// Gives -1 when there is no source, no dataset, a closed one or no rows. UpdateActions asks for a
// value above 0, so these cases all block the fetch.
int TRapportPeriodeDataForm::MasterModelID() const
{
    TDataSet* master = FModelSource ? FModelSource->DataSet() : nullptr;
    if (!master || !master->Active() || master->IsEmpty())
        return -1;
    return master->FieldByName(S("MP_ID"))->AsInteger();
}

// An open dataset without rows counts as not open, so there is nothing to process or clear.
bool TRapportPeriodeDataForm::DatesOpen() const
{
    return FData->Active() && !FData->IsEmpty();
}

bool TRapportPeriodeDataForm::HasUnappliedChanges() const
{
    // Two kinds of edits count: a row still being edited, which is not in the change count yet,
    // and posted rows that were not applied.
    return FData->Active() && (FData->State() != TDataSetState::dsBrowse || FData->ChangeCount() > 0);
}

void TRapportPeriodeDataForm::UpdateActions()
{
    FAFetch->setEnabled(FSchooljaarID > 0 && MasterModelID() > 0);
    FAProcess->setEnabled(DatesOpen());
    FAClear->setEnabled(DatesOpen());
    // The caption follows whether the dataset is active, while the enabling also needs rows. After
    // a fetch that gives no rows the button reads "&Verwerken" but is disabled.
    const bool opgehaald = FData->Active();
    FBExecute->setText(opgehaald ? cVerwerken : cOphalen);
    FBExecute->setEnabled(opgehaald ? FAProcess->isEnabled() : FAFetch->isEnabled());
    FBClear->setEnabled(FAClear->isEnabled());
}

void TRapportPeriodeDataForm::BExecuteClick()
{
    // The state is refreshed first, because the trigger only has effect on an enabled action.
    UpdateActions();
    if (FData->Active())
        FAProcess->trigger();
    else
        FAFetch->trigger();
}

void TRapportPeriodeDataForm::AFetchExecute()
{
    // The action may still be enabled from an earlier state, so the conditions are worked out
    // again before the server is called.
    UpdateActions();
    if (!FAFetch->isEnabled())
        return;
    // The first fetch gets a job id; later ones reuse it and clean its rows first, so that rows of
    // an earlier model or year do not remain among the new ones.
    if (FJobID <= 0)
        FJobID = GetJobID();
    else
        CleanJob(cJobRapportPeriodeData, FJobID);
    // The model is remembered as it is now. The master can move to another row while the dates are
    // open.
    FPeriodeModelID = MasterModelID();
    PrepareJob(cJobRapportPeriodeData, FJobID, CreateJobData({FPeriodeModelID, FSchooljaarID}));
    // The job has to be prepared before the open, which reads its rows. Closing first makes the
    // open fetch them with the current job id.
    FData->Close();
    FData->ParamByName(S("JobID"))->SetValue(FJobID);
    FData->Open();
    if (FSchooljaren->Locate(S("SJ_ID"), QVariant(FSchooljaarID))) {
        FLaagste = FSchooljaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate();
        // If SJ_GELDIGEXT is 31 August, adding 31 days makes 1 October the last date accepted.
        FHoogste = FSchooljaren->FieldByName(S("SJ_GELDIGEXT"))->AsDate().addDays(cDagenNaEinde);
    }
    UpdateActions();
}

// Refuses a date by raising an error. Both limits are included: with a year that starts on 1
// September, that day passes and 31 August is refused. A limit that was not filled is not checked.
void TRapportPeriodeDataForm::ValidateDatum(TField& field) const
{
    // An empty date is no date to check.
    if (field.IsNull())
        return;
    const QDate datum = field.AsDate();
    if (!datum.isValid())
        return;
    if (FLaagste.isValid() && datum < FLaagste)
        Qumoutils::RaiseClientError(S("De datum moet na het begin van het schooljaar liggen."));
    if (FHoogste.isValid() && datum > FHoogste)
        Qumoutils::RaiseClientError(S("De datum moet voor einde van het schooljaar liggen."));
}

void TRapportPeriodeDataForm::AProcessExecute()
{
    if (!FData->Active())
        return;
    // ApplyUpdates sends posted changes only, so a row still being edited is posted first.
    if (FData->State() != TDataSetState::dsBrowse)
        FData->Post();
    // With 0 as the number of errors allowed, any error count above it stops here, before the job
    // is executed on dates that were not all stored.
    if (FData->ApplyUpdates(0) > 0)
        Qumoutils::RaiseClientError(S("De datums konden niet bewaard worden."));
    FData->Refresh();
    // The job gets the model of the fetch and not the master's current one, because the rows
    // belong to the former.
    ExecuteJob(cJobRapportPeriodeData, FJobID, CreateJobData({FPeriodeModelID, FSchooljaarID}));
    UpdateActions();
}

void TRapportPeriodeDataForm::AClearExecute()
{
    // The rows are removed on the server but the id is kept, so the next fetch reuses it.
    if (FJobID > 0)
        CleanJob(cJobRapportPeriodeData, FJobID);
    CloseDates();
}

void TRapportPeriodeDataForm::CloseDates()
{
    if (FData->Active()) {
        // The row being edited is cancelled first, then the posted changes are dropped, and only
        // then is the dataset closed.
        if (FData->State() != TDataSetState::dsBrowse)
            FData->Cancel();
        FData->CancelUpdates();
        FData->Close();
    }
    UpdateActions();
}

bool TRapportPeriodeDataForm::event(QEvent* e)
{
    // A window of its own is activated as a window; within the main
    // window's area as one of its windows (showEvent).
    if (!FSubWindow && isWindow()) {
        if (e->type() == QEvent::WindowActivate)
            RunUserAction([this] { Activated(); });
        else if (e->type() == QEvent::WindowDeactivate)
            RunUserAction([this] { Deactivated(); });
    }
    return TQumoDBForm::event(e);
}

void TRapportPeriodeDataForm::showEvent(QShowEvent* e)
{
    // A show event can come more than once, so the connection is made only when the sub window
    // differs from the one already known.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub != FSubWindow) {
        FSubWindow = sub;
        connect(sub, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates oldState, Qt::WindowStates newState) {
                    // The signal also reports other state changes. When an active window is
                    // maximized, both flags are true and nothing is called.
                    const bool was = oldState.testFlag(Qt::WindowActive);
                    const bool is = newState.testFlag(Qt::WindowActive);
                    if (!was && is)
                        RunUserAction([this] { Activated(); });
                    else if (was && !is)
                        RunUserAction([this] { Deactivated(); });
                });
    }
    TQumoDBForm::showEvent(e);
}

// Closing the dates also drops edits not yet processed. Deactivated has asked about those when the
// user went to the other screen.
void TRapportPeriodeDataForm::Activated()
{
    // Another period model in the master: the dates shown are not its own.
    if (FData->Active() && MasterModelID() != FPeriodeModelID)
        CloseDates();
    UpdateActions();
}

void TRapportPeriodeDataForm::Deactivated()
{
    // The question itself takes the focus away: it is asked once.
    if (FVragen || !HasUnappliedChanges())
        return;
    FVragen = true;
    const TModalResult antwoord = Qumodlg::MessageDlg(NietVerwerkt(), mtWarning, {mbYes, mbNo});
    FVragen = false;
    // The answer no leaves the edits as they are, so the user can return and go on with them.
    if (antwoord == mrYes)
        AProcessExecute();
}

TCloseQueryResult TRapportPeriodeDataForm::CloseQuery()
{
    // Without changes no question is needed, and discarding loses nothing.
    if (!HasUnappliedChanges())
        return TCloseQueryResult::cqDiscard;
    // The flag stops Deactivated from asking the same thing again when the question takes the
    // focus.
    FVragen = true;
    const TCloseQueryResult antwoord = Sluitvraag::Vraag(NietVerwerkt(), mtWarning);
    FVragen = false;
    return antwoord;
}

void TRapportPeriodeDataForm::SaveChanges()
{
    AProcessExecute();
}

void TRapportPeriodeDataForm::DiscardChanges()
{
    // This drops the edits in the client only; CanClose removes the job's rows.
    CloseDates();
}

bool TRapportPeriodeDataForm::CanClose()
{
    // The job's rows go with the screen, also after a fetch cleaned and
    // prepared them again.
    if (FJobID > 0) {
        RunUserAction([this] { CleanJob(cJobRapportPeriodeData, FJobID); });
        // Resetting the id keeps a second call from cleaning the same job again.
        FJobID = -1;
    }
    return true;
}

void TRapportPeriodeDataForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // The institution is looked up from the model source; -1 is passed when there is none or its
    // dataset is closed. MP_ID is the model of the last fetch, so the report matches the dates and
    // not the row now selected in the master.
    TDataSource* instelling = FModelSource ? FindDataSourceWithField(FModelSource, S("IS_ID")) : nullptr;
    const int isID = instelling && instelling->DataSet() && instelling->DataSet()->Active()
                         ? instelling->DataSet()->FieldByName(S("IS_ID"))->AsInteger()
                         : -1;
    params << S("IS_ID=%1").arg(isID) << S("SJ_ID=%1").arg(FSchooljaarID) << S("MP_ID=%1").arg(FPeriodeModelID)
           << S("Schooljaar=%1").arg(FLESchooljaar->Text());
}
