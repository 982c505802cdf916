/*
 * Leads the user through a chain of tick lists to evaluation reports that are printed, previewed,
 * exported or mailed. One job id links the steps: each list page stores the ticks of the list
 * before it, prepares the job for its own step and opens its rows, and the report run works from
 * the ticked pupils. The base form holds this flow, while the class, teacher and group screens add
 * their lists and filters. Each constructor must add the lists in step order, pupils last, and
 * then call Afwerken. Tabs appear as soon as the list before them has rows.
 */
#include "Frmdkoevaluatieafdrukrapport.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Fraafdrukrapport.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "net/Massmailer.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Screenmailer.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

using namespace Dkoevaluatierapport;

namespace {

constexpr auto cInstellingenBrowser = "TDKOEvaluatieInstellingenForm";
constexpr auto cRapport = "Evaluatierapport";
constexpr auto cRapportProvider = "DSPDKOEvaluatieRapport";
constexpr auto cShippedReports = ":/artsassess/reports";
constexpr auto cMailStart = "Elektronisch versturen van evaluatierapporten kan enkel via ";

// The yes/no fields of the job lists hold "+" or "-" as text, so an empty value counts as not
// ticked.
bool Plus(TDataSet& ds, const char* veld)
{
    return ds.FieldByName(S(veld))->AsString() == QLatin1String("+");
}

// The columns of a pupil list.
const std::initializer_list<std::pair<const char*, const char*>> cLeerlingKolommen = {
    {"J_BOOLEAN1", "Afdrukken"},   {"LL_NAAM", "Naam"},          {"LL_VOORNAAM", "Voornaam"},
    {"KL_CODE", "Klas"},           {"IV_CODE", "Vak"},           {"IV_NAAMGEBRUIKER", "Vaknaam"},
    {"PS_NAAM", "Leerkracht"},     {"PS_VOORNAAM", "Voornaam leerkracht"},
    {"AG_GRAAD", "Graad"},         {"AG_LEERJAAR", "Leerjaar"},  {"J_BOOLEAN2", "Rapport"}};

} // namespace

// ------------------------------------------------------------------ base

TDKOEvaluatieAfdrukRapportBaseForm::TDKOEvaluatieAfdrukRapportBaseForm(QWidget* parent, TModus modus)
    : TQumoDBForm(parent), FModus(modus)
{
    SetGroup(S("DKO Evaluatie"));
    SetDefaultBrowserForm(S(cInstellingenBrowser));
    SetShippedReportFolder(S(cShippedReports));
    // A single report definition serves the three report kinds. The template named here is the
    // starting value; GetReportFileName replaces it by that of the chosen kind.
    AddReportDef(S(cRapport), S("DKOEvaluatieVakRapport.arf"), true);
    FMM = Screenmailer::Create(*this);

    FPeriodes = Basescreens::NewReadOnlyDataSet(*this, S("ParmDropDown"), S("CDSPeriodes"));
    FRapport = Basescreens::NewReadOnlyDataSet(*this, S(cRapportProvider), S("Rapport"));

    FAFetch = Basescreens::NewAction(this, S("&Ophalen"), S("AFetch"), [this] { Fetch(); });
    FAClear = Basescreens::NewAction(this, S("&Leegmaken"), S("AClear"), [this] { Clear(); });
    FAExecute = Basescreens::NewAction(this, S("&Uitvoeren"), S("AExecute"), [this] { Execute(); });

    auto* layout = new QVBoxLayout(this);
    auto* top = new QWidget(this);
    auto* form = new QFormLayout(top);
    auto* rij = new QHBoxLayout();
    FInstelling = Schermdelen::Keuze(top, "EInstelling", nullptr, "IS_ID", "IS_NAAMGEBRUIKER");
    // This can fire before the derived constructor has made its pages; UpdateActions returns early
    // until Afwerken has created the report page.
    FInstelling->OnChange = [this] { UpdateActions(); };
    FMain = Basescreens::ActionButton(top, FAFetch, S("BMain"));
    rij->addWidget(FInstelling, 1);
    rij->addWidget(FMain);
    auto* label = Buddylabel::Label(S("&Instelling"), FInstelling->Editor(), top);
    form->addRow(label, rij);
    layout->addWidget(top);

    FPages = Named<QTabWidget>(S("PCPages"), this);
    layout->addWidget(FPages, 1);
    resize(980, 620);
}

TDKOEvaluatieAfdrukRapportBaseForm::~TDKOEvaluatieAfdrukRapportBaseForm() = default;

// Position 1 puts the box between the institution row and the pages. The group screen does not
// call this, which is why users of FBeperking test the pointer first.
void TDKOEvaluatieAfdrukRapportBaseForm::MaakBeperking(const char* caption)
{
    FBeperking = Named<QCheckBox>(FModus == mdKlas ? S("CBAndereKlas") : S("CBAndereLK"), S(caption), this);
    connect(FBeperking, &QCheckBox::toggled, this, [this] { UpdateActions(); });
    qobject_cast<QVBoxLayout*>(layout())->insertWidget(1, FBeperking);
}

// The order of the calls fixes the step numbers: the first list is step 0 and tab 0. The returned
// reference points into FLijsten, so it may only be used until the next list is added, as that can
// move the elements. The constructors use it at once to attach the count label to the last list.
TDKOEvaluatieAfdrukRapportBaseForm::TLijst&
TDKOEvaluatieAfdrukRapportBaseForm::VoegLijstToe(const char* caption, const char* objectName, const char* provider,
                                                 const char* order, const char* search,
                                                 const std::initializer_list<std::pair<const char*, const char*>>& columns)
{
    TLijst lijst;
    const int index = int(FLijsten.size());
    lijst.Pagina = Named<QWidget>(S("TS%1").arg(S(objectName)), FPages);
    auto* layout = new QVBoxLayout(lijst.Pagina);
    // Runs from the body of a derived constructor, so the screen's own version is reached. The
    // list is not yet in FLijsten at this point, so a filter may build widgets here but not look
    // up its dataset.
    if (index == 0)
        VulFilters(lijst.Pagina);
    lijst.Data = CreateClientDataSet(S(provider), S("CDS%1").arg(S(objectName)));
    lijst.Data->SetIDField(S("J_ID"));
    // The ticks stay local until the next step or the report run.
    lijst.Data->SetAutoCommit(false);
    lijst.Data->SetIndexFieldNames(S(order));
    // The column texts are copied because the array behind an initializer_list does not outlive
    // this call, while AfterOpen runs at each later opening.
    std::vector<std::pair<QString, QString>> kolommen;
    for (const auto& [veld, titel] : columns)
        kolommen.emplace_back(S(veld), S(titel));
    // Hides all fields and leaves only the tick field editable, then shows the requested columns
    // with their titles. A column that the provider does not deliver is skipped, which lets the
    // three pupil lists share one column table.
    lijst.Data->AfterOpen = [kolommen](TDataSet& ds) {
        for (int i = 0; i < ds.FieldCount(); ++i) {
            ds.Fields(i)->SetVisible(false);
            if (ds.Fields(i)->FieldName() != QLatin1String("J_BOOLEAN1"))
                ds.Fields(i)->SetReadOnly(true);
        }
        for (const auto& [veld, titel] : kolommen)
            if (TField* field = ds.FindField(veld)) {
                field->SetVisible(true);
                field->SetDisplayLabel(titel);
            }
    };
    lijst.Bron = CreateDataSource(lijst.Data);
    lijst.Bron->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    lijst.Bron->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    lijst.Grid = Named<TQumoDBgrid>(S("DBG%1").arg(S(objectName)), lijst.Pagina);
    lijst.Grid->SetDataSource(lijst.Bron);
    lijst.Grid->SetCheckField(S("J_BOOLEAN1"));
    lijst.Grid->SetSearchField(S(search));
    // A name column sorts on its sort name.
    lijst.Grid->OnGetSortField = [](QString& veld) {
        // A click on the LL_NAAM column therefore sorts on LL_NAAMSORT; other fields keep their
        // own name.
        for (const char* naam : {"LL_NAAM", "LL_VOORNAAM", "PS_NAAM", "PS_VOORNAAM"})
            if (veld.compare(S(naam), Qt::CaseInsensitive) == 0)
                veld = S(naam) + S("SORT");
    };
    auto* tools = new QToolBar(lijst.Pagina);
    // The actions capture the index and not the TLijst, since a reference would not survive the
    // adding of the next list.
    lijst.Alles = Basescreens::NewAction(this, S("&Alles selecteren"), S("ASelectAll%1").arg(S(objectName)),
                                         [this, index] { AllesSelecteren(index, true); });
    lijst.Niets = Basescreens::NewAction(this, S("&Niets selecteren"), S("ASelectNone%1").arg(S(objectName)),
                                         [this, index] { AllesSelecteren(index, false); });
    tools->addAction(lijst.Alles);
    tools->addAction(lijst.Niets);
    layout->addWidget(tools);
    layout->addWidget(lijst.Grid, 1);
    FPages->addTab(lijst.Pagina, S(caption));
    FLijsten << lijst;
    return FLijsten.last();
}

// Must come last in a constructor: the report page takes the tab right after the lists, and
// RapportenPagina counts on that. The signal is connected only after the tabs are hidden and page
// 0 is chosen, so building the form does not start a step.
void TDKOEvaluatieAfdrukRapportBaseForm::Afwerken()
{
    FFrame = new TAfdrukRapportFrame(FPages);
    FRapportenPagina = FFrame;
    FFrame->OnChange = [this] { UpdateActions(); };
    FPages->addTab(FFrame, S("Rapporten"));
    for (int i = 1; i < FPages->count(); ++i)
        ToonPagina(i, false);
    FPages->setCurrentIndex(0);
    connect(FPages, &QTabWidget::currentChanged, this,
            [this](int index) { RunUserAction([this, index] { PaginaGewijzigd(index); }); });
    UpdateActions();
}

void TDKOEvaluatieAfdrukRapportBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FInstelling, master);
    UpdateActions();
}

// The pupil list is recognised by its place alone, so a screen has to add it as the last list.
TQumoClientDataSet* TDKOEvaluatieAfdrukRapportBaseForm::CDSLeerlingen() const
{
    return FLijsten.isEmpty() ? nullptr : FLijsten.last().Data;
}

// Lists take tabs 0 up to n - 1 and the report page takes n: 2 on the class and group screens, 3
// on the teacher screen.
int TDKOEvaluatieAfdrukRapportBaseForm::RapportenPagina() const
{
    return int(FLijsten.size());
}

TJobContext TDKOEvaluatieAfdrukRapportBaseForm::Context() const
{
    TJobContext context;
    context.Modus = FModus;
    context.Instelling = FInstelling->GetLookupID();
    context.WerkJaarID = Adminprefs::WerkJaarID();
    context.StartWerkJaar = Adminprefs::StartOfWerkJaar();
    context.EindeWerkJaar = Adminprefs::EndOfWerkJaar();
    context.Beperking = FBeperking && FBeperking->isChecked();
    return context;
}

void TDKOEvaluatieAfdrukRapportBaseForm::ToonPagina(int index, bool toon)
{
    if (index >= 0 && index < FPages->count())
        FPages->setTabVisible(index, toon);
}

// The dataset is closed first so that it opens anew with the job id and shows the rows of the step
// just prepared. The count label is filled for the pupil list only, and only when the screen has
// given it one.
void TDKOEvaluatieAfdrukRapportBaseForm::OpenLijst(TQumoClientDataSet& lijst)
{
    lijst.Close();
    lijst.ParamByName(S("J_JOBID"))->SetValue(FJobID);
    lijst.Open();
    lijst.First();
    if (&lijst == CDSLeerlingen() && FLijsten.last().Aantal)
        FLijsten.last().Aantal->setText(Sysutils::Format(S("Aantal leerlingen: %d"), {lijst.RecordCount()}));
}

// Prepares step 0 and opens the first list. The job id is requested once and used again after a
// Clear. From here on the institution is locked, because the rows of the job belong to it, and the
// main button changes to "&Leegmaken" to release it.
void TDKOEvaluatieAfdrukRapportBaseForm::Fetch()
{
    if (!FAFetch->isEnabled() || FInstelling->GetLookupID() == -1)
        return;
    {
        TCursorGuard wacht;
        FJobData = CreateJobData(StapData(Context(), 0));
        if (FJobID == -1)
            FJobID = GetJobID();
        PrepareJob(JobAfdrukRapporten, FJobID, FJobData);
        OpenLijst(*FLijsten.first().Data);
    }
    // An empty first list leaves page 1 hidden, so the user cannot move on to a step without
    // input.
    ToonPagina(1, !FLijsten.first().Data->IsEmpty());
    FInstelling->setEnabled(false);
    Basescreens::SwitchAction(FMain, FAClear);
    NaFetch();
    UpdateActions();
}

void TDKOEvaluatieAfdrukRapportBaseForm::Clear()
{
    // Hiding the pages moves to no step.
    FPaginaWissel = true;
    // Going to page 0 and hiding the others would raise currentChanged, which PaginaGewijzigd
    // would take for a step. FPaginaWissel blocks that until the pages are settled.
    FPages->setCurrentIndex(0);
    for (int i = 1; i < FPages->count(); ++i)
        ToonPagina(i, false);
    FPaginaWissel = false;
    FVorigePagina = 0;
    NaClear();
    for (const TLijst& lijst : std::as_const(FLijsten)) {
        // An open edit is cancelled before the pending updates are dropped, and the filter goes
        // before the close, so the next Fetch starts with all rows and no leftover ticks.
        if (lijst.Data->Active() && lijst.Data->State() != dsBrowse)
            lijst.Data->Cancel();
        if (lijst.Data->Active())
            lijst.Data->CancelUpdates();
        lijst.Data->SetFiltered(false);
        lijst.Data->SetFilter(QString());
        lijst.Data->Close();
    }
    FRapport->Close();
    // Cleans up with the data of the latest step or run. FJobID keeps its value, so the next Fetch
    // works under the same id.
    if (FJobID != -1)
        CleanJob(JobAfdrukRapporten, FJobID, FJobData);
    FInstelling->setEnabled(true);
    Basescreens::SwitchAction(FMain, FAFetch);
    UpdateActions();
}

// Ticks are no data worth keeping, so they are dropped once the base form agrees to close. When
// the first list is still open, Clear also runs to clean up the rows of the job.
bool TDKOEvaluatieAfdrukRapportBaseForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    for (const TLijst& lijst : std::as_const(FLijsten))
        if (lijst.Data->Active()) {
            if (lijst.Data->State() != dsBrowse)
                lijst.Data->Cancel();
            lijst.Data->CancelUpdates();
        }
    if (FJobID != -1 && FLijsten.first().Data->Active())
        RunUserAction([this] { Clear(); });
    return true;
}

// Walks the rows that the current filter lets through, which the class filter relies on to tick
// only the matching classes. Rows that already have the right value are skipped to avoid needless
// updates. The controls are off during the walk, and the cursor goes back to its row if that still
// exists.
void TDKOEvaluatieAfdrukRapportBaseForm::ZetVinkjes(TQumoClientDataSet& lijst, bool aan)
{
    if (!lijst.Active())
        return;
    lijst.DisableControls();
    const TBookmark plaats = lijst.GetBookmark();
    for (lijst.First(); !lijst.Eof(); lijst.Next()) {
        if (Plus(lijst, "J_BOOLEAN1") == aan)
            continue;
        lijst.Edit();
        lijst.FieldByName(S("J_BOOLEAN1"))->SetAsString(aan ? S("+") : S("-"));
        lijst.Post();
    }
    if (lijst.BookmarkValid(plaats))
        lijst.GotoBookmark(plaats);
    lijst.EnableControls();
}

void TDKOEvaluatieAfdrukRapportBaseForm::AllesSelecteren(int lijst, bool aan)
{
    if (lijst < 0 || lijst >= FLijsten.size())
        return;
    ZetVinkjes(*FLijsten.at(lijst).Data, aan);
    UpdateActions();
}

// A tick that is still being edited is not part of the pending updates, so it is posted first;
// otherwise the last click would be missing from the step or report that follows.
void TDKOEvaluatieAfdrukRapportBaseForm::ToepassenVinkjes(TQumoClientDataSet& lijst)
{
    if (!lijst.Active())
        return;
    if (lijst.State() != dsBrowse)
        lijst.Post();
    lijst.ApplyUpdates(0);
}

// Needs an index of at least 1, as it stores the ticks of the list before it. Step 2 on the
// teacher screen stores the ticked subjects, prepares the job with step 2 and opens the pupils.
// Preparing before storing would build the new list from old ticks.
void TDKOEvaluatieAfdrukRapportBaseForm::StapVoorbereiden(int lijst)
{
    TCursorGuard wacht;
    ToepassenVinkjes(*FLijsten.at(lijst - 1).Data);
    FJobData = CreateJobData(StapData(Context(), lijst));
    PrepareJob(JobAfdrukRapporten, FJobID, FJobData);
    OpenLijst(*FLijsten.at(lijst).Data);
}

// On the teacher screen the report page is 3. Going from 1 to 2 prepares step 2 and going from 3
// back to 2 keeps the pupils and their ticks, but going from 3 to 1 does rebuild the subjects.
// Page 0 never prepares anything here; that is the work of Fetch.
void TDKOEvaluatieAfdrukRapportBaseForm::PaginaGewijzigd(int index)
{
    if (FPaginaWissel)
        return;
    // Coming back from "Rapporten" keeps the lists as they are.
    FDoJobData = FVorigePagina != RapportenPagina();
    // Updated only after the comparison above, which needs the page the user came from.
    FVorigePagina = index;
    if (index > 0 && index < RapportenPagina()) {
        const bool vakken = FModus == mdLeerkracht && index == 1;
        if (FDoJobData || vakken)
            StapVoorbereiden(index);
        // For the pupil list the next tab is the report page, so that page stays out of reach as
        // long as there are no pupils.
        ToonPagina(index + 1, !FLijsten.at(index).Data->IsEmpty());
    } else if (index == RapportenPagina()) {
        // The periods are loaded on the first visit only, because filling appends to the list and
        // a reload would also lose the user's ticks.
        if (FFrame->CLBPeriodes()->count() == 0)
            OpenPeriodes();
        if (!FFrameGekoppeld) {
            FFrame->SetExecute([this] { FAExecute->trigger(); });
            FFrameGekoppeld = true;
        }
        if (FModus == mdKlas) {
            const bool anders = !(FBeperking && FBeperking->isChecked());
            // With the restriction on, the group and domain kinds are not offered. A choice made
            // earlier is moved to the subject report before the two buttons are disabled, so that
            // no disabled kind stays selected.
            if (!anders && (FFrame->RBAG()->isChecked() || FFrame->RBDomein()->isChecked())) {
                // Only the subject report is left.
                FFrame->RBVak()->setChecked(true);
            }
            FFrame->RBAG()->setEnabled(anders);
            FFrame->RBDomein()->setEnabled(anders);
        }
    }
    UpdateActions();
}

void TDKOEvaluatieAfdrukRapportBaseForm::OpenPeriodes()
{
    FPeriodes->Close();
    FPeriodes->ParamByName(S("P_TYPE"))->SetValue(S("DKEP"));
    FPeriodes->SetIndexFieldNames(S("P_CODE"));
    FPeriodes->Open();
    FFrame->FillLBPeriodes(*FPeriodes);
}

// An open first list stands for a fetched job. Running a report needs an output, a kind and at
// least one period, and the action and the button on the page are set together. The data sources
// call this at each change, so it only reads state and moves no cursor.
void TDKOEvaluatieAfdrukRapportBaseForm::UpdateActions()
{
    if (!FAFetch || !FFrame)
        return;
    const bool job = FLijsten.first().Data->Active();
    FAFetch->setEnabled(!job && FInstelling->GetLookupID() != -1);
    FAClear->setEnabled(true);
    for (const TLijst& lijst : std::as_const(FLijsten)) {
        const bool rijen = lijst.Data->Active() && !lijst.Data->IsEmpty();
        lijst.Alles->setEnabled(rijen);
        lijst.Niets->setEnabled(rijen);
    }
    const bool uitvoeren =
        FFrame->CBActie()->currentIndex() >= 0 && FFrame->GetKeuze() != -1 && FFrame->CheckCount() > 0;
    FAExecute->setEnabled(uitvoeren);
    FFrame->BExecute()->setEnabled(uitvoeren);
}

// The cases follow the order of the items in the frame's action box; adding or moving an item
// there means changing the numbers here.
void TDKOEvaluatieAfdrukRapportBaseForm::Execute()
{
    if (!FAExecute->isEnabled())
        return;
    switch (FFrame->CBActie()->currentIndex()) {
    case 0:
        Print(S(cRapport));
        break;
    case 1:
        Preview(S(cRapport));
        break;
    case 2: {
        const QString voorstel = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                     .filePath(S("Evaluatierapport.pdf"));
        const QString bestand = Qumodlg::SaveFileName(S("Opslaan als PDF"), voorstel, S("PDF-bestand (*.pdf)"));
        // Cancelling the dialog gives an empty name, and then nothing is exported.
        if (!bestand.isEmpty())
            ReportExport(S(cRapport), S("PDF"), bestand, false);
        break;
    }
    case 3:
        Mail();
        break;
    default:
        break;
    }
}

// Stores the pupil ticks before the job runs, so the report rows match what is on the screen.
// FJobData now holds the report data, which Clear passes on when it cleans up.
void TDKOEvaluatieAfdrukRapportBaseForm::RapportUitvoeren()
{
    TCursorGuard wacht;
    ToepassenVinkjes(*CDSLeerlingen());
    FJobData = CreateJobData(RapportData(Context(), FFrame->GetKeuze(), FFrame->GetPeriodes()));
    ExecuteJob(JobAfdrukRapporten, FJobID, FJobData);
}

// FLLID is the pupil being mailed; Mail sets it back to -1 when its run ends. The dataset is
// reopened so that a new job or pupil takes effect.
void TDKOEvaluatieAfdrukRapportBaseForm::OpenRapport()
{
    FRapport->Close();
    FRapport->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    FRapport->ParamByName(S("LL_ID"))->SetValue(FLLID);
    FRapport->Open();
}

// A print outside the report page or before a Fetch is refused, since there are no choices or job
// rows to print from. Otherwise the report rows are made anew each time, so a changed kind or
// period counts at once.
bool TDKOEvaluatieAfdrukRapportBaseForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // While mailing each pupil's report prints from the rows already made.
    if (FMM->Sending())
        return true;
    if (FPages->currentIndex() != RapportenPagina() || FJobID == -1)
        return false;
    RapportUitvoeren();
    OpenRapport();
    return true;
}

void TDKOEvaluatieAfdrukRapportBaseForm::DoOnGetPrintParams(QStringList& params)
{
    // The id parameters match those of OpenRapport, so the template and the dataset point to the
    // same job and pupil.
    params << S("J_JobID=%1").arg(FJobID) << S("IS_ID=%1").arg(FInstelling->GetLookupID())
           << S("LL_ID=%1").arg(FLLID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Falls back on the base form for other reports and as long as no kind is chosen.
QString TDKOEvaluatieAfdrukRapportBaseForm::GetReportFileName(const QString& reportName)
{
    if (reportName.compare(S(cRapport), Qt::CaseInsensitive) == 0 && !FFrame->GetReportName().isEmpty())
        return WithShippedReport(FFrame->GetReportName());
    return TQumoDBForm::GetReportFileName(reportName);
}

QList<TDataSet*> TDKOEvaluatieAfdrukRapportBaseForm::ExtraReportDataSets() const
{
    return {FRapport};
}

void TDKOEvaluatieAfdrukRapportBaseForm::Mail()
{
    // The progress bar handles events during the loop, so a second click can arrive here while
    // mails are going out; the Sending test turns it away.
    if (FMM->Sending() || !FMM->HasDirectMailer(S(cMailStart)))
        return;
    TCursorGuard wacht;
    FMM->StartSending();
    TQumoDBgrid* grid = FLijsten.last().Grid;
    // The loop moves the cursor of the pupil list, and the grid would otherwise redraw for each
    // row.
    grid->setUpdatesEnabled(false);
    // Runs both after a normal end and before an exception is passed on. Without it a failed mail
    // would leave the sending state on, the grid frozen and FLLID on one pupil.
    const auto afsluiten = [this, grid] {
        FMM->StopSending();
        FFrame->ShowPBars(false, 0);
        grid->setUpdatesEnabled(true);
        FLLID = -1;
        FMM->ShowMailResult(S("EvaluatieRapporten_") + FInstelling->Text());
    };
    try {
        MailLus();
    } catch (...) {
        afsluiten();
        throw;
    }
    afsluiten();
}

// Runs the job once for all ticked pupils and then narrows the report to one pupil per mail. The
// pupil list is reopened after the job so that J_BOOLEAN2, the field that decides who gets a mail,
// is fresh.
void TDKOEvaluatieAfdrukRapportBaseForm::MailLus()
{
    RapportUitvoeren();
    TQumoClientDataSet& leerlingen = *CDSLeerlingen();
    OpenLijst(leerlingen);
    FFrame->ShowPBars(true, leerlingen.RecordCount());
    // A pupil has a row for each subject, so the ids already handled are kept: three rows for one
    // pupil lead to one mail.
    QSet<int> gemaild;
    for (leerlingen.First(); !leerlingen.Eof(); leerlingen.Next()) {
        // Comes before the tests, as the maximum counts rows and not mails; skipped rows have to
        // move the bar too.
        FFrame->StepPBar();
        FLLID = leerlingen.FieldByName(S("LL_ID"))->AsInteger();
        if (!Plus(leerlingen, "J_BOOLEAN2") || gemaild.contains(FLLID))
            continue;
        gemaild.insert(FLLID);
        const QString naam = leerlingen.FieldByName(S("LL_NAAM"))->AsString();
        const QString voornaam = leerlingen.FieldByName(S("LL_VOORNAAM"))->AsString();
        const QList<TOntvanger> ontvangers = Ontvangers(leerlingen.FieldByName(S("LL_FLAGS"))->AsInteger(),
                                                        leerlingen.FieldByName(S("LL_EMAIL"))->AsString(),
                                                        leerlingen.FieldByName(S("LL_VADEREMAIL"))->AsString(),
                                                        leerlingen.FieldByName(S("LL_MOEDEREMAIL"))->AsString());
        if (ontvangers.isEmpty())
            continue;
        for (const TOntvanger& ontvanger : ontvangers)
            FMM->Addrecipient(ontvanger.Adres, voornaam, naam, ontvanger.Leerling);
        FMM->SetSubject(MailOnderwerp(naam, voornaam));
        FMM->SetBody(MailTekst(naam, voornaam));
        // DoBeforePrint opens nothing while mailing, so the rows of this pupil must be in place
        // before the attachment is made from them.
        OpenRapport();
        FMM->CreateAtt(S(cRapport), S("PDF"), true, S("pdf"), S("Evaluatierapport.pdf"));
        // The first mail is shown as an example. If the user does not confirm it the whole run
        // stops before anything is sent; after that confirmation the mails go out without asking.
        if (!FMM->ExampleConfirmed())
            FMM->ShowExample(false, false);
        if (!FMM->ExampleConfirmed())
            break;
        FMM->SendMail();
    }
}

// ------------------------------------------------------------- per class

TDKOEvaluatieAfdrukRapportKlasForm::TDKOEvaluatieAfdrukRapportKlasForm(QWidget* parent)
    : TDKOEvaluatieAfdrukRapportBaseForm(parent, mdKlas)
{
    // Two lists make two steps: classes are step 0 and pupils step 1, with the report page on tab
    // 2.
    SetCaption(S("DKO Evaluatie afdruk rapporten per klas"));
    SetTabCaption(S("Rapporten per klas"));
    MaakBeperking("Alleen vakken geselecteerde klassen afdrukken");
    VoegLijstToe("Klassen", "Klassen", "DSPKlassenRapport", "KL_CODE", "KL_CODE",
                 {{"J_BOOLEAN1", "Afdrukken"},
                  {"KL_CODE", "Klas"},
                  {"KL_OMSCHRIJVING", "Omschrijving"},
                  {"PS_NAAM", "Titularis"},
                  {"PS_VOORNAAM", "Voornaam"},
                  {"KLASVAKCODES", "Vakcodes"},
                  {"KLASVAKKEN", "Vakken"},
                  {"VP_NAAM", "Vestigingsplaats"},
                  {"LK_CODE", "Lokaal"}});
    TLijst& leerlingen = VoegLijstToe("Leerlingen", "Leerlingen", "DSPKlassenLLRapport", "LL_NAAM;LL_VOORNAAM",
                                      "LL_NAAM", cLeerlingKolommen);
    leerlingen.Aantal = Named<QLabel>(S("LBAantal"), leerlingen.Pagina);
    leerlingen.Pagina->layout()->addWidget(leerlingen.Aantal);
    Afwerken();
}

// Row 0 and column 0 of the grid hold the titles, so the box for middle grade, year 3 lands in row
// 2, column 3. Its Tag carries the mask value 256, which FilterGewijzigd combines with those of
// the other ticked boxes.
void TDKOEvaluatieAfdrukRapportKlasForm::VulFilters(QWidget* pagina)
{
    FFilter = Named<QGroupBox>(S("GBFilter"), S("&Filter graad/leerjaar"), pagina);
    auto* raster = new QGridLayout(FFilter);
    const QStringList rijen = KlasFilterRijen();
    const QStringList kolommen = KlasFilterKolommen();
    for (int k = 0; k < kolommen.size(); ++k)
        raster->addWidget(new QLabel(kolommen.at(k), FFilter), 0, k + 1);
    for (int r = 0; r < rijen.size(); ++r)
        raster->addWidget(new QLabel(rijen.at(r), FFilter), r + 1, 0);
    for (const TKlasFilterVak& vak : KlasFilterVakken()) {
        auto* box = Named<QCheckBox>(S("CBFilter%1").arg(vak.Bit), FFilter);
        box->setProperty("Tag", vak.Bit);
        box->setToolTip(vak.Rij + S(", ") + kolommen.at(vak.Leerjaar - 1));
        // Uses clicked and not toggled, so that NaClear can untick the boxes without setting off
        // the filter.
        connect(box, &QCheckBox::clicked, this, [this] { RunUserAction([this] { FilterGewijzigd(); }); });
        raster->addWidget(box, int(rijen.indexOf(vak.Rij)) + 1, vak.Leerjaar);
        FVakjes << box;
    }
    FFilter->setEnabled(false);
    pagina->layout()->addWidget(FFilter);
}

// The filter goes off first so that the old ticks are removed from hidden classes too; only then
// are the matching classes filtered and ticked. Boxes with values 1 and 2 give mask 3, which lets
// a class with flags 2 through and stops one with flags 4. With no box ticked all classes show,
// and all are ticked.
void TDKOEvaluatieAfdrukRapportKlasForm::FilterGewijzigd()
{
    TQumoClientDataSet& klassen = *FLijsten.first().Data;
    if (!klassen.Active())
        return;
    klassen.SetFiltered(false);
    ZetVinkjes(klassen, false);
    int masker = 0;
    for (QCheckBox* box : std::as_const(FVakjes))
        if (box->isChecked())
            masker |= box->property("Tag").toInt();
    if (masker != 0) {
        // The ids are collected and put in the filter text because the bit test is done here in
        // code, row by row, while the list is still unfiltered.
        QList<qint64> ids;
        klassen.DisableControls();
        for (klassen.First(); !klassen.Eof(); klassen.Next())
            if (KlasPast(klassen.FieldByName(S("KL_DKOFLAGS"))->AsInteger(), masker))
                ids << klassen.FieldByName(S("KL_ID"))->AsLargeInt();
        klassen.EnableControls();
        klassen.SetFilter(KlasFilter(ids));
        klassen.SetFiltered(true);
    }
    ZetVinkjes(klassen, true);
    klassen.First();
    ToonPagina(1, !klassen.IsEmpty());
    UpdateActions();
}

void TDKOEvaluatieAfdrukRapportKlasForm::NaFetch()
{
    FFilter->setEnabled(true);
}

void TDKOEvaluatieAfdrukRapportKlasForm::NaClear()
{
    for (QCheckBox* box : std::as_const(FVakjes))
        box->setChecked(false);
    FFilter->setEnabled(false);
}

// ----------------------------------------------------------- per teacher

TDKOEvaluatieAfdrukRapportLKForm::TDKOEvaluatieAfdrukRapportLKForm(QWidget* parent)
    : TDKOEvaluatieAfdrukRapportBaseForm(parent, mdLeerkracht)
{
    // This screen has a subject list between the teachers and the pupils, so the steps run from 0
    // to 2. PaginaGewijzigd treats page 1 as that subject list.
    SetCaption(S("DKO Evaluatie afdruk rapporten per leerkracht"));
    SetTabCaption(S("Rapporten per leerkracht"));
    MaakBeperking("Alleen &vakken geselecteerde leerkrachten afdrukken");
    VoegLijstToe("Leerkrachten", "Leerkrachten", "DSPLKRapport", "PS_CODE", "PS_NAAM",
                 {{"J_BOOLEAN1", "Afdrukken"},
                  {"PS_CODE", "Code"},
                  {"PS_NAAM", "Naam"},
                  {"PS_VOORNAAM", "Voornaam"},
                  {"PS_STAMBOEKNUMMER", "Stamboeknummer"}});
    VoegLijstToe("Vakken", "Vakken", "DSPLKVakkenRapport", "IV_CODE", "IV_NAAMGEBRUIKER",
                 {{"J_BOOLEAN1", "Afdrukken"},
                  {"IV_CODE", "Vak"},
                  {"IV_NAAMGEBRUIKER", "Vaknaam"},
                  {"PS_NAAM", "Leerkracht"},
                  {"PS_VOORNAAM", "Voornaam"}});
    TLijst& leerlingen = VoegLijstToe("Leerlingen", "Leerlingen", "DSPLKVakkenLLRapport", "LL_NAAM;LL_VOORNAAM",
                                      "LL_NAAM", cLeerlingKolommen);
    leerlingen.Aantal = Named<QLabel>(S("LBAantal"), leerlingen.Pagina);
    leerlingen.Pagina->layout()->addWidget(leerlingen.Aantal);
    Afwerken();
}

// ------------------------------------------- per administrative group

TDKOEvaluatieAfdrukRapportAGForm::TDKOEvaluatieAfdrukRapportAGForm(QWidget* parent)
    : TDKOEvaluatieAfdrukRapportBaseForm(parent, mdAG)
{
    SetCaption(S("DKO Evaluatie afdruk rapporten per administratieve groep"));
    SetTabCaption(S("Rapporten per administratieve groep"));
    // Must exist before the first VoegLijstToe, because VulFilters runs inside that call and hands
    // this dataset to the grade look-up.
    FGraden = Basescreens::NewReadOnlyDataSet(*this, S("ParmDropDown"), S("CDSGraad"));
    FGraden->SetIndexFieldNames(S("P_CODE"));
    FDomeinCodes = Basescreens::NewReadOnlyDataSet(*this, S("ParmDropDown"), S("CDSDomein"));
    VoegLijstToe("Administratieve groepen", "Groepen", "DSPAGRapport", "AG_OMSCHRIJVING", "AG_OMSCHRIJVING",
                 {{"J_BOOLEAN1", "Afdrukken"},
                  {"AG_OMSCHRIJVING", "Administratieve groep"},
                  {"AG_DOMEIN", "Domein"},
                  {"AG_GRAAD", "Graad"},
                  {"AG_LEERJAAR", "Leerjaar"}});
    TLijst& leerlingen = VoegLijstToe("Leerlingen", "Leerlingen", "DSPAGLLRapport", "LL_NAAM;LL_VOORNAAM", "LL_NAAM",
                                      cLeerlingKolommen);
    leerlingen.Aantal = Named<QLabel>(S("LBAantal"), leerlingen.Pagina);
    leerlingen.Pagina->layout()->addWidget(leerlingen.Aantal);
    Afwerken();
}

// The buttons must stay in the order of TDomein from doBeeldendeKunst on, since Domeinknop,
// GekozenDomein and NaFetch turn a position into a domain by adding or subtracting 1. They stay
// disabled until a Fetch shows which domains the institution has.
void TDKOEvaluatieAfdrukRapportAGForm::VulFilters(QWidget* pagina)
{
    auto* filter = Named<QGroupBox>(S("GBFilter"), pagina);
    auto* rij = new QHBoxLayout(filter);
    const struct
    {
        TDomein Domein;
        const char* Tekst;
        const char* Naam;
    } knoppen[] = {{doBeeldendeKunst, "&Beeldende kunst", "RBBeeldendeKunst"},
                   {doMuziek, "&Muziek", "RBMuziek"},
                   {doWoord, "&Woord", "RBWoord"},
                   {doDans, "&Dans", "RBDans"},
                   {doDomeinoverschrijdend, "Domeinoverschrijdend", "RBDomeinoverschrijdend"}};
    auto* groep = new QButtonGroup(filter);
    for (const auto& knop : knoppen) {
        auto* rb = Named<QRadioButton>(S(knop.Naam), S(knop.Tekst), filter);
        rb->setEnabled(false);
        groep->addButton(rb);
        connect(rb, &QRadioButton::clicked, this, [this] { RunUserAction([this] { FilterGewijzigd(); }); });
        rij->addWidget(rb);
        FDomeinen << rb;
    }
    FGraad = Schermdelen::Keuze(filter, "EGraad", FGraden, "P_ID", "P_OMSCHRIJVING");
    FGraad->OnChange = [this] { FilterGewijzigd(); };
    FGraad->setEnabled(false);
    auto* label = Buddylabel::Label(S("&Graad"), FGraad->Editor(), filter);
    rij->addWidget(label);
    rij->addWidget(FGraad, 1);
    pagina->layout()->addWidget(filter);
}

// doWoord has value 3 and so gives position 2; doGeen gives -1 and therefore a null pointer.
QRadioButton* TDKOEvaluatieAfdrukRapportAGForm::Domeinknop(TDomein domein) const
{
    const int index = int(domein) - 1;
    return index >= 0 && index < FDomeinen.size() ? FDomeinen.at(index) : nullptr;
}

TDomein TDKOEvaluatieAfdrukRapportAGForm::GekozenDomein() const
{
    for (int i = 0; i < FDomeinen.size(); ++i)
        if (FDomeinen.at(i)->isChecked())
            return TDomein(i + 1);
    return doGeen;
}

void TDKOEvaluatieAfdrukRapportAGForm::NaFetch()
{
    TQumoClientDataSet& groepen = *FLijsten.first().Data;
    groepen.First();
    // The flags of the institution are read from the first group row. Flags of 48 (bits 4 and 5)
    // enable visual arts and music; an empty list reads as 0, which leaves only the cross-domain
    // button enabled.
    const int flags = groepen.IsEmpty() ? 0 : groepen.FieldByName(S("IS_FLAGS"))->AsInteger();
    for (int i = 0; i < FDomeinen.size(); ++i) {
        const int bit = DomeinBit(TDomein(i + 1));
        FDomeinen.at(i)->setEnabled(bit == -1 || (flags & (1 << bit)) != 0);
    }
    // Both code lists are opened at the first Fetch and stay open after a Clear, so later fetches
    // use them again.
    if (!FGraden->Active()) {
        FGraden->ParamByName(S("P_TYPE"))->SetValue(S("DKGR"));
        FGraden->Open();
    }
    if (!FDomeinCodes->Active()) {
        FDomeinCodes->ParamByName(S("P_TYPE"))->SetValue(S("DKDO"));
        FDomeinCodes->Open();
    }
    FGraad->setEnabled(true);
}

void TDKOEvaluatieAfdrukRapportAGForm::NaClear()
{
    TQumoClientDataSet& groepen = *FLijsten.first().Data;
    groepen.SetFiltered(false);
    FGraden->SetFiltered(false);
    for (QRadioButton* rb : std::as_const(FDomeinen)) {
        // An exclusive button group does not let its checked button be unticked, so exclusivity is
        // lifted for a moment to get back to no choice.
        rb->group()->setExclusive(false);
        rb->setChecked(false);
        rb->group()->setExclusive(true);
        rb->setEnabled(false);
    }
    FGraad->SetLookupID(-1);
    FGraad->setEnabled(false);
}

// Also runs when the grade changes, so it returns when no groups are open. Music gives code "3";
// if that row has P_ID 8 and the grade id is 5, the filter is "(AG_DKODOMEIN_FKP=8) AND
// (AG_DKOGRAAD_FKP=5)". A code that is not found leaves -1, and the domain then drops out of the
// filter.
void TDKOEvaluatieAfdrukRapportAGForm::FilterGewijzigd()
{
    TQumoClientDataSet& groepen = *FLijsten.first().Data;
    if (!groepen.Active())
        return;
    const TDomein domein = GekozenDomein();
    if (domein != doGeen && !FGraadGefilterd) {
        // The grades of the new decree only, once a domain is chosen.
        FGraden->SetFilter(GraadFilter());
        FGraden->SetFiltered(true);
        FGraadGefilterd = true;
    }
    qint64 domeinID = -1;
    if (FDomeinCodes->Active() && FDomeinCodes->Locate(S("P_CODE"), DomeinCode(domein)))
        domeinID = FDomeinCodes->FieldByName(S("P_ID"))->AsLargeInt();
    const QString filter = GroepFilter(domeinID, FGraad->GetLookupID());
    groepen.SetFiltered(false);
    groepen.SetFilter(filter);
    // An empty text means neither a domain nor a grade is chosen, and then all groups show.
    groepen.SetFiltered(!filter.isEmpty());
    groepen.First();
    ToonPagina(1, !groepen.IsEmpty());
    UpdateActions();
}
