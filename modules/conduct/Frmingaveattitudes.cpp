/*
 * Enters attitude quotations and motivations for one class and period through a server-side job,
 * either for one attitude across the pupils or for one pupil across the attitudes. The base form
 * owns the cycle: the selectors give the job data, Voorbereiden prepares a job and opens its rows,
 * the user edits, SaveData writes the rows and executes the job, and CleanThisJob removes it. The
 * two derived forms add their own selectors and supply the varying parts through overrides such as
 * Keuze, Stap and MotivatieFilter. They extend the handlers of the entry data set by keeping the
 * earlier handler and calling it first. FJobID, FJobData and FJobSchoon carry the job between the
 * steps, so saving has to come before cleaning and cleaning before the next preparation.
 */
#include "Frmingaveattitudes.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Attituderegels.h"
#include "Attitudeschermen.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cPeriodesProvider = "DSPBrowsePeriodesPerKlas";
constexpr auto cGroepenProvider = "DSPSelectPeriodes";
constexpr auto cIngAttitudesProvider = "DSPSelectIngAttitudes";
constexpr auto cIngaveProvider = "DSPIngaveAttitudes";
// The per-attitude screen uses this provider for both the choice list and the lookup list. The
// per-pupil screen uses two different ones: cIngerichteMotivatieProvider for the choices and
// cOffMotivatieProvider for the texts in the grid.
constexpr auto cIngMotivatieProvider = "DSPSelectIngMotivatie";
constexpr auto cIngaveLeerlingenProvider = "DSPIngAttitudesLeerlingen";
constexpr auto cIngerichteMotivatieProvider = "DSPSelectIngerichteMotivatie";
constexpr auto cOffMotivatieProvider = "DSPSelectOffMotivatie";
constexpr auto cOffAttitudeProvider = "DSPSelectOffAttitude";
constexpr auto cLeerlingenProvider = "DSPLeerlingKlasLijst";
constexpr auto cAttitudeGroepen = "ARGR";
constexpr auto cEvaluatiesProvider = "DSPAttitudeEvaluatiesKlas";
constexpr auto cMotivatieNietIngevuld = "Officiële motivatie is niet ingevuld...";

// These titles also serve as keys: a report is registered under its title, and ListReportDataSet
// and DoBeforePrint compare the report name with cAlleAttitudes to pick and refresh its data set.
// Registration and comparison must therefore keep sharing the same constant.
constexpr auto cAlleAttitudes = "Alle ingegeven attitudes";
constexpr auto cGekozenAttitude = "Ingegeven attitudes gekozen attitude";
constexpr auto cAttitudesLeerling = "Ingegeven attitudes leerling";

using Attitudeschermen::ID;

} // namespace

// ------------------------------------------------------------ the mechanism

TIngaveAttitudesBaseForm::TIngaveAttitudesBaseForm(QWidget* parent, int jobType, const QString& ingaveProvider,
                                                   const TTeksten& teksten)
    : TQumoDBForm(parent), FJobType(jobType)
{
    SetCaption(S(teksten.Caption));
    SetGroup(S("Rapporten"));
    SetDefaultBrowserForm(S("TBrowseAttitudePersoneelKlassenForm"));
    // Rows exist only as the server prepares them.
    Screenrights::NoInsertOrDelete(*this);

    FPeriodes = CreateClientDataSet(S(cPeriodesProvider), S("CDSSelectPeriode"));
    FPeriodes->AddCalcField(S("PE_ATTITUDE"), TFieldType::ftString, 1);
    FPeriodes->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("PE_ATTITUDE"))
            ->SetAsString(Attituderegels::PeriodeAttitudeVlag(dataSet.FieldByName(S("PE_OPTIES"))->AsInteger()));
    };
    Attituderegels::ZetFilter(*FPeriodes, Attituderegels::AttitudePeriodeFilter());

    FIngave = CreateClientDataSet(ingaveProvider, S("CDSIngaveAttitude"));
    FIngave->SetIDField(S("J_ID"));
    FIngave->AddCalcField(S("AE_QUOTERING"), TFieldType::ftString, 1024);
    FIngave->AddCalcField(S("AE_OFFMOTIVATIE"), TFieldType::ftString, 255);
    FIngave->AfterOpen = [this](TDataSet& dataSet) {
        // Everything is hidden first, so a column appears only when a derived form shows it by
        // name in its own AfterOpen, which runs after this one. A field added to the provider thus
        // stays out of the grid until it is listed there.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* veld : {"J_INTEGER5", "J_INTEGER6"})
            dataSet.FieldByName(S(veld))->OnChange = [this](TField& field) {
                // The order matters: VeldGewijzigd may fill or clear J_INTEGER5 after a change of
                // J_INTEGER6, and UpdateDetail reads J_INTEGER5 to decide whether the motivation
                // can be edited.
                VeldGewijzigd(field);
                UpdateDetail();
            };
        dataSet.SetDisplayLabels({{"J_INTEGER5", "&Quotering"}, {"AE_QUOTERING", "Quotering"}});
        IngaveGeopend();
    };
    FDSIngave = CreateDataSource(FIngave);
    SetMainDataSource(FDSIngave);
    // This keeps the detail panel in step with the current row, because whether the motivation is
    // enabled depends on the quotation of that row.
    FDSIngave->OnDataChange = [this](TDataSource&, TField*) { UpdateDetail(); };
    FDSIngave->OnStateChange = [this](TDataSource&) { UpdateActions(); };

    // --- the top panel: the selectors and the actions
    FSelecties = Named<QWidget>(S("PNSelecties"), this);
    new QGridLayout(FSelecties);
    FPersoneel = Named<TQumoLookupEdit>(S("EPersoneelslid"), FSelecties);
    AddSelector(S("&Personeelslid"), FPersoneel);
    FKlas = Named<TQumoLookupEdit>(S("EKlas"), FSelecties);
    AddSelector(S("&Klas"), FKlas);
    FPeriode = Named<TQumoLookupEdit>(S("EPeriode"), FSelecties);
    FPeriode->SetLookupDataSet(FPeriodes, S("PE_ID"), S("PE_CODE"));
    FPeriode->SetSearchTitle(S("Selecteer periode"));
    FPeriode->OnChange = [this] { UpdateActions(); };
    AddSelector(S("P&eriode"), FPeriode);

    FAVoorbereiden = Basescreens::NewAction(this, S("&Voorbereiden"), S("AVoorbereiden"), [this] { Voorbereiden(); });
    FAVerwerken = Basescreens::NewAction(this, S("&Verwerken"), S("AVerwerken"), [this] { Verwerken(); });
    FAAnnuleren = Basescreens::NewAction(this, S(teksten.Leegmaken), S("AAnnuleren"), [this] { Annuleren(); });
    FAVolgende = Basescreens::NewAction(this, S(teksten.Volgende), S(teksten.VolgendeNaam), [this] { Volgende(+1); });
    FAVolgende->setData(+1);
    FAVorige = Basescreens::NewAction(this, S(teksten.Vorige), S(teksten.VorigeNaam), [this] { Volgende(-1); });
    FAVorige->setData(-1);
    auto* knoppen = new QHBoxLayout();
    FActie = Basescreens::ActionButton(this, FAVoorbereiden, S("BActie"));
    knoppen->addWidget(FActie);
    knoppen->addWidget(Basescreens::ActionButton(this, FAAnnuleren, S("BAnnuleren")));
    knoppen->addWidget(Basescreens::ActionButton(this, FAVorige, S("BVorige")));
    knoppen->addWidget(Basescreens::ActionButton(this, FAVolgende, S("BVolgende")));
    knoppen->addStretch(1);

    // --- the rows and the detail panel
    FGrid = Named<TQumoDBgrid>(S("GRIngave"), this);
    FGrid->SetDataSource(FDSIngave);
    FGrid->SetReadOnly(true);

    // There are two motivation lists because this one is narrowed by MotivatieFilter while the
    // user chooses. The grid takes its texts from FLookupMotivering, on which no filter is set
    // here; with a single list, rows whose motivation falls outside the filter would lose their
    // text.
    FMotivering = CreateClientDataSet(S(teksten.KeuzeProvider), S("CDSMotivering"));
    FMotivering->SetReadOnly(true);
    FMotivering->AddCalcField(S("OM_TEKSTQUOTERING"), TFieldType::ftString, 1024);
    FMotivering->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("OM_TEKSTQUOTERING"))
            ->SetAsString(Attituderegels::QuoteringTekst(dataSet.FieldByName(S("OM_QUOTERING"))->Value()));
    };
    FMotivering->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OM_MOTIVATIE", "Motivatie"}, {"OM_TEKSTQUOTERING", "Quotering"}});
        dataSet.HideFields({"OM_ID", "OM_OFFATTITUDE_FK", "OM_QUOTERING"});
    };
    FLookupMotivering = CreateClientDataSet(S(teksten.LookupProvider), S("CDSLookupMotivering"));
    FLookupMotivering->SetReadOnly(true);
    FIngave->OnCalcFields = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("AE_QUOTERING"))
            ->SetAsString(Attituderegels::QuoteringTekst(dataSet.FieldByName(S("J_INTEGER5"))->Value()));
        const TField* motivatie = dataSet.FieldByName(S("J_INTEGER6"));
        QString tekst;
        // A null or zero J_INTEGER6 means no motivation and gives an empty text. So does an id
        // that is not in the lookup list, or a lookup list that is not open yet.
        if (!motivatie->IsNull() && motivatie->AsInteger() > 0 && FLookupMotivering->Active()
            && FLookupMotivering->Locate(S("OM_ID"), motivatie->AsInteger()))
            tekst = FLookupMotivering->FieldByName(S("OM_MOTIVATIE"))->AsString();
        dataSet.FieldByName(S("AE_OFFMOTIVATIE"))->SetAsString(tekst);
    };

    auto* detail = Named<QWidget>(S("PNDetail"), this);
    auto* detailLayout = new QFormLayout(detail);
    FQuotering = Named<TQumoDBComboBox>(S("CBQuotering"), detail);
    FQuotering->Bind(FDSIngave, S("J_INTEGER5"));
    FQuotering->setEnabled(false);
    FQuotering->installEventFilter(this);
    auto* quoteringLabel = new QLabel(S("&Quotering"), detail);
    quoteringLabel->setBuddy(FQuotering);
    detailLayout->addRow(quoteringLabel, FQuotering);
    FMotivatie = Named<TQumoLookupEdit>(S("EMotivatie"), detail);
    FMotivatie->SetLookupDataSet(FMotivering, S("OM_ID"), S("OM_MOTIVATIE"));
    FMotivatie->SetSearchTitle(S(teksten.MotivatieTitel));
    FMotivatie->Bind(FDSIngave, S("J_INTEGER6"));
    FMotivatie->setEnabled(false);
    FMotivatie->Editor()->installEventFilter(this);
    // The choices are narrowed when the list drops down and again when the editor gets the focus.
    // Closing the list lifts the filter only if the editor no longer has the focus; otherwise the
    // FocusOut branch of eventFilter does that later.
    FMotivatie->OnDropDown = [this](qint64&) { MotivatieFilter(true); };
    FMotivatie->OnCloseUp = [this] {
        if (!FMotivatie->Editor()->hasFocus())
            MotivatieFilter(false);
    };
    auto* motivatieLabel = new QLabel(S(teksten.MotivatieLabel), detail);
    motivatieLabel->setBuddy(FMotivatie->Editor());
    detailLayout->addRow(motivatieLabel, FMotivatie);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FSelecties);
    layout->addLayout(knoppen);
    layout->addWidget(FGrid, 1);
    layout->addWidget(detail);
    resize(900, 600);
}

TIngaveAttitudesBaseForm::~TIngaveAttitudesBaseForm() = default;

// Puts a label and its edit on the next row of the selector grid, so derived forms can append
// theirs below those of the base. An empty QGridLayout already reports one row, so the first
// selector lands on row 1, the three of the base take rows 1 to 3 and a derived form continues at
// 4. The cast relies on the constructor having given FSelecties a QGridLayout.
void TIngaveAttitudesBaseForm::AddSelector(const QString& caption, TQumoLookupEdit* edit)
{
    auto* grid = static_cast<QGridLayout*>(FSelecties->layout());
    const int row = grid->rowCount();
    auto* label = new QLabel(caption, FSelecties);
    label->setBuddy(edit->Editor());
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
}

// Collects the values that identify the job from the selectors as they stand now. The last one,
// Keuze, is the configured attitude on one screen and the pupil on the other. Voorbereiden stores
// the result in FJobData, and the later steps use that copy.
QVariantList TIngaveAttitudesBaseForm::JobData() const
{
    return Attituderegels::IngaveJobData(FKlas->GetLookupID(), FPeriode->GetLookupID(), FPersoneel->GetLookupID(),
                                         Adminprefs::WerkDatum(), Keuze());
}

bool TIngaveAttitudesBaseForm::Prepared() const
{
    return FIngave->Active();
}

// The staff member and class lists are the master chain's: the teacher
// and his classes with an attitude model.
void TIngaveAttitudesBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    FPersoneelBron = master ? FindDataSourceWithField(master, S("PS_ID")) : nullptr;
    FKlassen = master ? FindDataSourceWithField(master, S("KL_ID")) : nullptr;
    // Both sources are checked before the base class is given the master, since the selectors
    // below take their lists and starting values straight from these data sets.
    if (!FPersoneelBron || !FPersoneelBron->DataSet())
        Qumoutils::RaiseClientError(S("Interne fout: geen personeelslid (PS_ID) gevonden"));
    if (!FKlassen || !FKlassen->DataSet())
        Qumoutils::RaiseClientError(S("Interne fout: geen klas (KL_ID) gevonden"));
    TQumoDBForm::DoSetMasterBrowser(master);

    Attitudeschermen::VulQuoteringen(FQuotering);

    FPersoneel->SetLookupDataSet(FPersoneelBron->DataSet(), S("PS_ID"), S("PS_OMSCHRIJVING"));
    FPersoneel->SetLookupID(ID(FPersoneelBron->DataSet(), "PS_ID"));
    FPersoneel->OnChange = [this] { PersoneelGewijzigd(); };
    FKlas->SetLookupDataSet(FKlassen->DataSet(), S("KL_ID"), S("KL_CODE"));
    // The class list is reopened for the chosen staff member before the class is read from its
    // current row. FKlas gets its OnChange only after this, so KlasGewijzigd is not triggered by
    // the reload, and it is called explicitly once the class is set.
    PersoneelGewijzigd();
    FKlas->OnChange = [this] { KlasGewijzigd(); };
    FKlas->SetLookupID(ID(FKlassen->DataSet(), "KL_ID"));
    KlasGewijzigd();
}

// Moves the master browse to the chosen staff member and then reopens the class list, which
// depends on that row. A class that is also in the new list stays chosen; one that is not is reset
// to -1, which keeps Voorbereiden disabled.
void TIngaveAttitudesBaseForm::PersoneelGewijzigd()
{
    TDataSet* personeel = FPersoneelBron ? FPersoneelBron->DataSet() : nullptr;
    if (personeel && FPersoneel->GetLookupID() > 0 && ID(personeel, "PS_ID") != FPersoneel->GetLookupID())
        personeel->Locate(S("PS_ID"), FPersoneel->GetLookupID());
    // The class list is the master class browse: it reads the new teacher.
    if (TDataSet* klassen = FKlassen ? FKlassen->DataSet() : nullptr) {
        klassen->Close();
        klassen->Open();
        if (FKlas->GetLookupID() > 0 && !klassen->Locate(S("KL_ID"), FKlas->GetLookupID()))
            FKlas->SetLookupID(-1);
    }
    UpdateActions();
}

// Makes the chosen class current everywhere. FKlasID is set first because the overrides read it
// through KlasID() after calling this method. The master class list is moved to the same row
// because the per-attitude form reads DM_ID from it. The period is dropped before the period list
// is read again, as it belonged to the previous class.
void TIngaveAttitudesBaseForm::KlasGewijzigd()
{
    FKlasID = FKlas->GetLookupID();
    TDataSet* klassen = FKlassen ? FKlassen->DataSet() : nullptr;
    if (klassen && FKlasID > 0 && ID(klassen, "KL_ID") != FKlasID)
        klassen->Locate(S("KL_ID"), FKlasID);
    FPeriode->SetLookupID(-1);
    FPeriodes->RefreshParam(S("KL_ID"), FKlasID);
    UpdateActions();
}

void TIngaveAttitudesBaseForm::VergrendelSelecties(bool locked)
{
    for (TQumoLookupEdit* edit : {FPersoneel, FKlas, FPeriode})
        edit->setEnabled(!locked);
}

void TIngaveAttitudesBaseForm::LeegSelecties()
{
    FKlas->SetLookupID(-1);
    FPeriode->SetLookupID(-1);
}

// Starts a new job from the current selectors and opens its rows. FJobID is -1 until the first
// job, and FJobSchoon tells whether the job still has to be cleaned; it turns false only once
// PrepareJob has returned. The rows are read by JobID, so preparation has to come before Open.
// Afterwards the one action button switches from Voorbereiden to Verwerken and the selectors are
// locked.
void TIngaveAttitudesBaseForm::Voorbereiden()
{
    FJobData = JobData();
    // The previous job goes first; then a new id, prepared and read.
    if (FJobID != -1 && !FJobSchoon)
        TQumoForm::CleanJob(FJobType, FJobID, FJobData);
    FJobSchoon = true;
    FJobID = GetJobID();
    PrepareJob(FJobType, FJobID, FJobData);
    FJobSchoon = false;
    FIngave->Close();
    FIngave->ParamByName(S("JobID"))->SetValue(FJobID);
    FIngave->Open();
    Basescreens::SwitchAction(FActie, FAVerwerken);
    VergrendelSelecties(true);
    FQuotering->setEnabled(true);
    UpdateDetail();
    UpdateActions();
}

// Refuses when no job is open or the job has no rows, and only then asks the derived form, so
// ExtraVerwerkenCheck can rely on an open, non-empty data set when it is called from here.
bool TIngaveAttitudesBaseForm::CanVerwerken()
{
    if (!FIngave->Active() || FIngave->IsEmpty())
        return false;
    return ExtraVerwerkenCheck();
}

// Writes the entries in three steps that depend on each other. A row still being edited is posted
// first, so that ChangeCount includes it; the changes then go to the server; only after that does
// ExecuteJob run on them. It uses the stored FJobData rather than the selectors, because the pupil
// selector stays enabled during entry and may already show someone else.
void TIngaveAttitudesBaseForm::SaveData()
{
    if (FIngave->State() == dsEdit || FIngave->State() == dsInsert)
        FIngave->Post();
    if (FIngave->ChangeCount() > 0)
        FIngave->ApplyUpdates(0);
    ExecuteJob(FJobType, FJobID, FJobData);
    FIngave->Refresh();
}

void TIngaveAttitudesBaseForm::Verwerken()
{
    if (!CanVerwerken())
        return;
    SaveData();
    // After a successful save, Annuleren serves as the normal ending: the changes have been
    // applied by then, so cleaning the job and emptying the selectors returns the screen to its
    // starting state.
    Annuleren();
}

void TIngaveAttitudesBaseForm::Annuleren()
{
    // The selectors can be emptied before the job is cleaned because CleanThisJob passes the
    // stored FJobData and not their current values. The staff member is kept, as LeegSelecties
    // does not touch it.
    LeegSelecties();
    CleanThisJob();
    VergrendelSelecties(false);
    UpdateActions();
}

// Removes the server job and closes its rows, leaving the selectors alone so that Volgende can
// step from the current choice. It can be called repeatedly: FJobSchoon prevents a second
// CleanJob, and the data set is only handled while open. Cancel drops the row being edited and
// CancelUpdates the posted changes that were not applied, so neither survives the Close.
void TIngaveAttitudesBaseForm::CleanThisJob()
{
    if (FJobID != -1 && !FJobSchoon) {
        TQumoForm::CleanJob(FJobType, FJobID, FJobData);
        FJobSchoon = true;
    }
    Basescreens::SwitchAction(FActie, FAVoorbereiden);
    if (FIngave->Active()) {
        FIngave->Cancel();
        FIngave->CancelUpdates();
        FIngave->Close();
        FIngave->SetFiltered(false);
    }
    FQuotering->setEnabled(false);
    FMotivatie->setEnabled(false);
    UpdateActions();
}

// Saves the current job and goes straight on to the neighbouring attitude or pupil. Stap must come
// after SaveData and CleanThisJob and before Voorbereiden, because it changes the selector from
// which Voorbereiden builds the new job data. The other selectors keep their values.
void TIngaveAttitudesBaseForm::Volgende(int step)
{
    if (!FIngave->Active())
        return;
    SaveData();
    CleanThisJob();
    Stap(step);
    Voorbereiden();
}

void TIngaveAttitudesBaseForm::QuoteringLeegmaken()
{
    if (!FIngave->Active() || FIngave->IsEmpty())
        return;
    // Only a row in browse state is put into edit. One that is already being edited keeps its
    // other pending changes and just loses its quotation.
    if (FIngave->State() == dsBrowse)
        FIngave->Edit();
    FIngave->FieldByName(S("J_INTEGER5"))->Clear();
}

// Enables the detail fields for the current row. The quotation needs only a row, but the
// motivation also needs a quotation that has a text: a J_INTEGER5 for which QuoteringTekst returns
// nothing leaves the motivation disabled, just like a null.
void TIngaveAttitudesBaseForm::UpdateDetail()
{
    const bool open = FIngave->Active() && !FIngave->IsEmpty();
    FQuotering->setEnabled(open);
    // The motivation goes with a quotation.
    FMotivatie->setEnabled(open
                           && !Attituderegels::QuoteringTekst(FIngave->FieldByName(S("J_INTEGER5"))->Value()).isEmpty());
}

void TIngaveAttitudesBaseForm::UpdateActions()
{
    // The data source and the period selector are connected to this method before the constructor
    // creates the actions, so it has to cope with a call that comes too early.
    if (!FAVoorbereiden)
        return;
    const bool open = FIngave->Active();
    // Preparing and the other four actions exclude each other: with a job open only those four are
    // available, without one only Voorbereiden, and then only if SelectiesGekozen holds.
    FAVoorbereiden->setEnabled(!open && SelectiesGekozen());
    FAVerwerken->setEnabled(open);
    FAAnnuleren->setEnabled(open);
    FAVolgende->setEnabled(open);
    FAVorige->setEnabled(open);
}

// Closing while prepared saves nothing: the entries go with the job.
TCloseQueryResult TIngaveAttitudesBaseForm::CloseQuery()
{
    return TCloseQueryResult::cqDiscard;
}

// Cleans the job as Annuleren does, but leaves the selectors filled and in their current locked
// state.
void TIngaveAttitudesBaseForm::DiscardChanges()
{
    CleanThisJob();
}

bool TIngaveAttitudesBaseForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FQuotering && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape empties the quotation, and returning true stops the key press here, so the combo
        // box does not handle it as well.
        RunUserAction([this] { QuoteringLeegmaken(); });
        return true;
    }
    // The filter is installed on the quotation box before the motivation edit is created, hence
    // the null test. The focus events are only observed: they fall through to the base class, so
    // the editor still receives them.
    if (FMotivatie && watched == FMotivatie->Editor()) {
        if (event->type() == QEvent::FocusIn)
            RunUserAction([this] { MotivatieFilter(true); });
        else if (event->type() == QEvent::FocusOut)
            RunUserAction([this] { MotivatieFilter(false); });
    }
    return TQumoDBForm::eventFilter(watched, event);
}

// ---------------------------------------------------------- per attitude

TIngaveAttitudesForm::TIngaveAttitudesForm(QWidget* parent)
    : TIngaveAttitudesBaseForm(parent, JobIngaveAttitudes, S(cIngaveProvider),
                               {"Rapport Ingave Attitudes per klas per attitude", "&Leegmaken", "Volgende &attitude",
                                "AVolgendeAttitude", "V&orige attitude", "AVorigeAttitude", "Ingerichte &motivatie",
                                "Selecteer ingerichte motivatie", cIngMotivatieProvider, cIngMotivatieProvider})
{
    FGroepen = CreateClientDataSet(S(cGroepenProvider), S("CDSSelectAttitudeGroep"));
    FGroepen->SetReadOnly(true);
    FGroepen->Sort(S("P_CODE"));
    FAttitudes = CreateClientDataSet(S(cIngAttitudesProvider), S("CDSSelectIngAttitude"));
    FAttitudes->SetReadOnly(true);
    FAttitudes->Sort(S("IA_VOLGORDE"));
    // Every attitude entered for the class in the period, for the list.
    FAlleAttitudes = CreateClientDataSet(S(cEvaluatiesProvider), S("CDSAlleAttitudes"));
    FAlleAttitudes->SetReadOnly(true);
    FAlleAttitudes->AfterOpen = [](TDataSet& dataSet) {
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"OT_TITEL", "Attitude"},
                                  {"AE_TEKSTQUOTERING", "Quotering"},
                                  {"OM_MOTIVATIE", "Motivatie"}});
        for (const char* veld : {"LL_NAAM", "LL_VOORNAAM", "OT_TITEL", "AE_TEKSTQUOTERING", "OM_MOTIVATIE"})
            dataSet.FieldByName(S(veld))->SetVisible(true);
    };

    // The edit is created with the form as parent, but adding it to the grid layout in AddSelector
    // moves it into the selector panel.
    FGroep = Named<TQumoLookupEdit>(S("EGroep"), this);
    FGroep->SetLookupDataSet(FGroepen, S("P_ID"), S("P_CODE"));
    FGroep->OnChange = [this] { GroepGewijzigd(); };
    AddSelector(S("&Groep"), FGroep);
    FAttitude = Named<TQumoLookupEdit>(S("EAttitude"), this);
    FAttitude->SetLookupDataSet(FAttitudes, S("IA_ID"), S("OT_TITEL"));
    FAttitude->OnChange = [this] { AttitudeGewijzigd(); };
    AddSelector(S("A&ttitude"), FAttitude);

    CDSIngaveAttitude()->Sort(S("J_INTEGER9;J_LONGTEXT3;J_LONGTEXT4"));
    // The capture copies the handler of the base before the assignment replaces it. Calling it
    // first is essential: it hides all fields, and would otherwise undo the columns made visible
    // below.
    CDSIngaveAttitude()->AfterOpen = [this, eerder = CDSIngaveAttitude()->AfterOpen](TDataSet& dataSet) {
        eerder(dataSet);
        dataSet.SetDisplayLabels({{"J_SHORTTEXT1", "Stamboeknummer"},
                                  {"J_INTEGER9", "Klasnummer"},
                                  {"J_LONGTEXT2", "Naam"},
                                  {"J_LONGTEXT1", "Voornaam"},
                                  {"AE_OFFMOTIVATIE", "Ingerichte motivatie"},
                                  {"GEWIJZIGD", "Gewijzigd"}});
        for (const char* veld :
             {"J_SHORTTEXT1", "J_INTEGER9", "J_LONGTEXT2", "J_LONGTEXT1", "AE_QUOTERING", "AE_OFFMOTIVATIE"})
            dataSet.FieldByName(S(veld))->SetVisible(true);
        Grid()->SetColumnOrder({S("J_SHORTTEXT1"), S("J_INTEGER9"), S("J_LONGTEXT2"), S("J_LONGTEXT1"),
                                S("AE_QUOTERING"), S("AE_OFFMOTIVATIE")});
    };
    // The change mark is the one thing the user ticks in the grid; a tick
    // is posted at once.
    Grid()->Model().SetCheckField(S("GEWIJZIGD"));
    // The names sort on their hidden sort keys.
    Grid()->OnGetSortField = [](QString& fieldName) {
        if (fieldName.compare(S("J_LONGTEXT1"), Qt::CaseInsensitive) == 0)
            fieldName = S("J_LONGTEXT3");
        else if (fieldName.compare(S("J_LONGTEXT2"), Qt::CaseInsensitive) == 0)
            fieldName = S("J_LONGTEXT4");
    };

    AddReportDef(S(cAlleAttitudes), S("oingaveattitudes.arf"));
    AddReportDef(S(cGekozenAttitude), S("oingaveattitude.arf"), true);
    UpdateActions();
}

qint64 TIngaveAttitudesForm::Keuze() const
{
    return FAttitude->GetLookupID();
}

// The selectors use -1 for no choice, so each test is for an id above zero. The group counts too,
// although it is not part of the job data: it determines which attitudes can be chosen.
bool TIngaveAttitudesForm::SelectiesGekozen() const
{
    return EKlas()->GetLookupID() > 0 && EPeriode()->GetLookupID() > 0 && FGroep->GetLookupID() > 0
           && FAttitude->GetLookupID() > 0;
}

void TIngaveAttitudesForm::VergrendelSelecties(bool locked)
{
    TIngaveAttitudesBaseForm::VergrendelSelecties(locked);
    FGroep->setEnabled(!locked);
    FAttitude->setEnabled(!locked);
}

void TIngaveAttitudesForm::LeegSelecties()
{
    TIngaveAttitudesBaseForm::LeegSelecties();
    FGroep->SetLookupID(-1);
    FAttitude->SetLookupID(-1);
}

void TIngaveAttitudesForm::KlasGewijzigd()
{
    TIngaveAttitudesBaseForm::KlasGewijzigd();
    // The model comes from the current row of the class list, which the base method has just moved
    // to the chosen class. It is set before the group is emptied because GroepGewijzigd passes
    // FModelID on to the attitude list.
    FModelID = KlasID() > 0 ? ID(DSKlassen() ? DSKlassen()->DataSet() : nullptr, "DM_ID") : -1;
    FGroep->SetLookupID(-1);
    FGroepen->RefreshParam(S("DM_ID"), FModelID);
}

// Rereads the attitudes of the model and narrows them to the group with a filter on the client.
// That filter also bounds Stap, so the previous and next attitude are taken from the same group.
void TIngaveAttitudesForm::GroepGewijzigd()
{
    FGroepID = FGroep->GetLookupID();
    FAttitude->SetLookupID(-1);
    FAttitudes->RefreshParam(S("DM_ID"), FModelID);
    Attituderegels::ZetFilter(*FAttitudes, Attituderegels::GroepFilter(FGroepID));
    UpdateActions();
}

void TIngaveAttitudesForm::AttitudeGewijzigd()
{
    FIngAttitudeID = FAttitude->GetLookupID();
    // The choice is a configured attitude (IA_ID), while the motivation filter works on the
    // official one (OT_ID), so that id is looked up in the list. Without a choice, or when it is
    // not found, it becomes -1.
    FOffAttitudeID = FIngAttitudeID > 0 && FAttitudes->Locate(S("IA_ID"), FIngAttitudeID)
                         ? ID(FAttitudes, "OT_ID")
                         : -1;
    Attituderegels::ZetFilter(*CDSMotivering(), Attituderegels::AttitudeMotivatieFilter(FOffAttitudeID, QVariant()));
    for (TQumoClientDataSet* lijst : {CDSMotivering(), CDSLookupMotivering()}) {
        // DM_ID is set before RefreshParam so that the reread, which RefreshParam does for IA_ID,
        // already uses the right model.
        lijst->ParamByName(S("DM_ID"))->SetValue(FModelID);
        lijst->RefreshParam(S("IA_ID"), FIngAttitudeID);
    }
    UpdateActions();
}

// A quotation without motivation is refused, the motivation asked for.
bool TIngaveAttitudesForm::ExtraVerwerkenCheck()
{
    TDataSet& rijen = *CDSIngaveAttitude();
    // The row being edited is posted first so that the loop judges its latest values and can leave
    // the row. The loop stops on the first row that fails and leaves the cursor there, so the
    // focused motivation field belongs to that row. For example, J_INTEGER5 = 2 with J_INTEGER6
    // null or 0 is refused, while a row with both null passes.
    if (rijen.State() == dsEdit)
        rijen.Post();
    for (rijen.First(); !rijen.Eof(); rijen.Next()) {
        const TField* motivatie = rijen.FieldByName(S("J_INTEGER6"));
        if (!rijen.FieldByName(S("J_INTEGER5"))->IsNull() && (motivatie->IsNull() || motivatie->AsInteger() == 0)) {
            Qumodlg::ShowMessage(S(cMotivatieNietIngevuld));
            EMotivatie()->setFocus();
            return false;
        }
    }
    return true;
}

// Moves the choice within the sorted and filtered attitude list. The list may stand on another
// row, so it is first put on the chosen one. With IA_VOLGORDE 10, 20 and 30 in the group and 20
// chosen, a step of +1 selects 30 and -1 selects 10.
void TIngaveAttitudesForm::Stap(int step)
{
    if (FAttitude->GetLookupID() > 0)
        FAttitudes->Locate(S("IA_ID"), FAttitude->GetLookupID());
    FAttitudes->MoveBy(step);
    FAttitude->SetLookupID(ID(FAttitudes, "IA_ID"));
    FAttitude->Editor()->setText(FAttitudes->FieldByName(S("OT_TITEL"))->AsString());
}

// On entering, offers only motivations that fit the attitude and the quotation of the current row.
// On leaving, the empty QVariant drops the quotation from the filter and only the attitude
// remains.
void TIngaveAttitudesForm::MotivatieFilter(bool entering)
{
    const QVariant quotering =
        entering && CDSIngaveAttitude()->Active() ? CDSIngaveAttitude()->FieldByName(S("J_INTEGER5"))->Value() : QVariant();
    Attituderegels::ZetFilter(*CDSMotivering(), Attituderegels::AttitudeMotivatieFilter(FOffAttitudeID, quotering));
}

// A change of the quotation or the motivation marks the row; a chosen
// motivation brings its own quotation, none empties it.
void TIngaveAttitudesForm::VeldGewijzigd(TField& field)
{
    TDataSet* rijen = field.DataSet();
    if (!rijen)
        return;
    rijen->FieldByName(S("GEWIJZIGD"))->SetAsString(S("+"));
    // Only the motivation affects the other field. If the quotation set below fires its own change
    // handler, that nested call marks the row again and ends here, so the two fields cannot keep
    // triggering each other.
    if (field.FieldName().compare(S("J_INTEGER6"), Qt::CaseInsensitive) != 0)
        return;
    TField* quotering = rijen->FieldByName(S("J_INTEGER5"));
    const qint64 motivatie = field.IsNull() ? 0 : field.AsLargeInt();
    // Example: choosing motivation 12, whose OM_QUOTERING is 3, sets J_INTEGER5 to 3. An id that
    // is not in the choice list leaves the quotation as it was; a null counts as 0 and clears it.
    if (motivatie > 0 && CDSMotivering()->Locate(S("OM_ID"), motivatie))
        quotering->SetValue(CDSMotivering()->FieldByName(S("OM_QUOTERING"))->Value());
    else if (motivatie <= 0)
        quotering->Clear();
}

void TIngaveAttitudesForm::DoOnGetPrintParams(QStringList& params)
{
    TIngaveAttitudesBaseForm::DoOnGetPrintParams(params);
    TDataSource* instelling = MasterBrowserSource() ? FindDataSourceWithField(MasterBrowserSource(), S("IS_ID")) : nullptr;
    // In these parameters P_ID is the period, although the group list uses that name for its own
    // key; the group goes out as G_ID. IS_ID becomes -1 when no master with that field is found.
    params << S("JobID=") + QString::number(JobID())
           << S("IS_ID=") + QString::number(instelling ? ID(instelling->DataSet(), "IS_ID") : -1)
           << S("PS_ID=") + QString::number(EPersoneelslid()->GetLookupID())
           << S("KL_ID=") + QString::number(EKlas()->GetLookupID())
           << S("P_ID=") + QString::number(EPeriode()->GetLookupID())
           << S("G_ID=") + QString::number(FGroepID) << S("IA_ID=") + QString::number(ID(FAttitudes, "IA_ID"));
}

TDataSet* TIngaveAttitudesForm::ListReportDataSet(const QString& reportName)
{
    if (reportName == S(cAlleAttitudes))
        return FAlleAttitudes;
    return TIngaveAttitudesBaseForm::ListReportDataSet(reportName);
}

bool TIngaveAttitudesForm::DoBeforePrint(const QString& reportName)
{
    // This list does not depend on the job, so it is read again for the chosen class and period
    // just before printing.
    if (reportName == S(cAlleAttitudes))
        FAlleAttitudes->RefreshParamPair(S("KL_ID"), EKlas()->GetLookupID(), S("PE_ID"), EPeriode()->GetLookupID());
    return TIngaveAttitudesBaseForm::DoBeforePrint(reportName);
}

// ------------------------------------------------------------- per pupil

TIngaveAttitudesLeerlingenForm::TIngaveAttitudesLeerlingenForm(QWidget* parent)
    : TIngaveAttitudesBaseForm(parent, JobIngaveAttitudesLeerlingen, S(cIngaveLeerlingenProvider),
                               {"Rapport Ingave Attitudes per klas per leerling", "Lee&gmaken", "Volgen&de leerling",
                                "AVolgendeLeerling", "V&orige leerling", "AVorigeLeerling", "Officiële &motivatie",
                                "Selecteer officiële motivatie", cIngerichteMotivatieProvider, cOffMotivatieProvider})
{
    CDSSelectPeriode()->Sort(S("PE_CODE"));
    FLeerlingen = CreateClientDataSet(S(cLeerlingenProvider), S("CDSLeerlingKlasLijst"));
    FLeerlingen->SetReadOnly(true);
    FLeerlingen->Sort(S("LL_NAAMSORT;LL_VOORNAAMSORT"));
    FLeerlingen->AddCalcField(S("LL_OMSCHRIJVING"), TFieldType::ftString, 60);
    FLeerlingen->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("LL_OMSCHRIJVING"))
            ->SetAsString(dataSet.FieldByName(S("LL_NAAM"))->AsString() + u' '
                          + dataSet.FieldByName(S("LL_VOORNAAM"))->AsString());
    };
    FGroepen = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cAttitudeGroepen)));
    FGroepen->SetName(S("CDSAttitudeGroepen"));
    FOffAttitudes = CreateClientDataSet(S(cOffAttitudeProvider), S("CDSSelectOffAttitude"));
    FOffAttitudes->SetReadOnly(true);

    FLeerling = Named<TQumoLookupEdit>(S("ELeerling"), this);
    FLeerling->SetLookupDataSet(FLeerlingen, S("LL_ID"), S("LL_OMSCHRIJVING"));
    FLeerling->OnChange = [this] { UpdateActions(); };
    AddSelector(S("&Leerling"), FLeerling);

    // The choice list follows the attitude of the current entry row.
    CDSMotivering()->SetMasterdataSource(DSIngave(), S("IA_ID=J_INTEGER7"));

    CDSIngaveAttitude()->AddCalcField(S("ATTITUDEGROEP"), TFieldType::ftString, 1024);
    CDSIngaveAttitude()->AddCalcField(S("OFFATTITUDE"), TFieldType::ftString, 1024);
    CDSIngaveAttitude()->AddCalcField(S("IA_ID"), TFieldType::ftInteger);
    CDSIngaveAttitude()->OnCalcFields = [this, eerder = CDSIngaveAttitude()->OnCalcFields](TDataSet& dataSet) {
        eerder(dataSet);
        const TField* groep = dataSet.FieldByName(S("J_INTEGER9"));
        dataSet.FieldByName(S("ATTITUDEGROEP"))
            ->SetAsString(groep->IsNull() ? QString() : FGroepen->DescriptionFromID(groep->AsLargeInt()));
        const TField* attitude = dataSet.FieldByName(S("J_INTEGER8"));
        QString tekst;
        if (!attitude->IsNull() && FOffAttitudes->Active() && FOffAttitudes->Locate(S("OT_ID"), attitude->AsInteger()))
            tekst = FOffAttitudes->FieldByName(S("OT_DESCRIPTION"))->AsString();
        dataSet.FieldByName(S("OFFATTITUDE"))->SetAsString(tekst);
        // Repeats J_INTEGER7 under the name IA_ID, so the row also carries its configured attitude
        // under the key name used elsewhere.
        dataSet.FieldByName(S("IA_ID"))->SetValue(dataSet.FieldByName(S("J_INTEGER7"))->Value());
    };
    CDSIngaveAttitude()->AfterOpen = [this, eerder = CDSIngaveAttitude()->AfterOpen](TDataSet& dataSet) {
        eerder(dataSet);
        dataSet.SetDisplayLabels({{"ATTITUDEGROEP", "Groep"},
                                  {"OFFATTITUDE", "Attitude"},
                                  {"AE_OFFMOTIVATIE", "Motivatie"}});
        for (const char* veld : {"ATTITUDEGROEP", "OFFATTITUDE", "AE_QUOTERING", "AE_OFFMOTIVATIE"})
            dataSet.FieldByName(S(veld))->SetVisible(true);
        Grid()->SetColumnOrder({S("ATTITUDEGROEP"), S("OFFATTITUDE"), S("AE_QUOTERING"), S("AE_OFFMOTIVATIE")});
    };
    AddReportDef(S(cAttitudesLeerling), S("oingaveattitutesleerling.arf"), true);
    UpdateActions();
}

void TIngaveAttitudesLeerlingenForm::InitDataModule()
{
    // The group descriptions are needed by the calculated field ATTITUDEGROEP, which looks up
    // J_INTEGER9 in this list for every entry row.
    FGroepen->Open();
}

qint64 TIngaveAttitudesLeerlingenForm::Keuze() const
{
    return FLeerling->GetLookupID();
}

bool TIngaveAttitudesLeerlingenForm::SelectiesGekozen() const
{
    return EPersoneelslid()->GetLookupID() > 0 && EKlas()->GetLookupID() > 0 && EPeriode()->GetLookupID() > 0
           && FLeerling->GetLookupID() > 0;
}

// The pupil stays free: the next pupil is one choice away.
void TIngaveAttitudesLeerlingenForm::VergrendelSelecties(bool locked)
{
    TIngaveAttitudesBaseForm::VergrendelSelecties(locked);
}

void TIngaveAttitudesLeerlingenForm::LeegSelecties()
{
    TIngaveAttitudesBaseForm::LeegSelecties();
    FLeerling->SetLookupID(-1);
}

// The pupils depend on both the class and the working date. The list is therefore closed, given
// both parameters and opened once, after the base method has updated KlasID().
void TIngaveAttitudesLeerlingenForm::KlasGewijzigd()
{
    TIngaveAttitudesBaseForm::KlasGewijzigd();
    FLeerling->SetLookupID(-1);
    FLeerlingen->Close();
    FLeerlingen->ParamByName(S("KL_ID"))->SetValue(KlasID());
    FLeerlingen->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
    FLeerlingen->Open();
}

// Steps through the pupils in the sort order of the list, surname before first name. It starts
// from the chosen pupil, which may differ from the one of the job just saved, since this selector
// is not locked.
void TIngaveAttitudesLeerlingenForm::Stap(int step)
{
    if (FLeerling->GetLookupID() > 0)
        FLeerlingen->Locate(S("LL_ID"), FLeerling->GetLookupID());
    FLeerlingen->MoveBy(step);
    FLeerling->SetLookupID(ID(FLeerlingen, "LL_ID"));
    FLeerling->Editor()->setText(FLeerlingen->FieldByName(S("LL_OMSCHRIJVING"))->AsString());
}

void TIngaveAttitudesLeerlingenForm::MotivatieFilter(bool entering)
{
    const QVariant quotering =
        entering && CDSIngaveAttitude()->Active() ? CDSIngaveAttitude()->FieldByName(S("J_INTEGER5"))->Value() : QVariant();
    // Only the quotation is filtered here, as the master link already limits the list to the
    // attitude of the row. Leaving the field removes the filter altogether.
    Attituderegels::ZetFilter(*CDSMotivering(), entering ? Attituderegels::QuoteringFilter(quotering) : QString());
}

// Opens the lists that the calculated columns and the choice list rely on, called at the end of
// the AfterOpen of the base. Lists that are already open are left as they are, so a next job does
// not reread them here.
void TIngaveAttitudesLeerlingenForm::IngaveGeopend()
{
    if (!FOffAttitudes->Active())
        FOffAttitudes->Open();
    if (!CDSLookupMotivering()->Active())
        CDSLookupMotivering()->Open();
    if (!CDSMotivering()->Active())
        CDSMotivering()->Open();
}

void TIngaveAttitudesLeerlingenForm::DoOnGetPrintParams(QStringList& params)
{
    TIngaveAttitudesBaseForm::DoOnGetPrintParams(params);
    // The working date is sent as text with day and month in two digits: day 5 of month 3 becomes
    // 05/03/ followed by the four-digit year.
    params << S("ll_id=") + QString::number(FLeerling->GetLookupID())
           << S("pe_id=") + QString::number(EPeriode()->GetLookupID())
           << S("kl_id=") + QString::number(EKlas()->GetLookupID())
           << S("werkdatum=") + Adminprefs::WerkDatum().date().toString(S("dd/MM/yyyy"));
}
