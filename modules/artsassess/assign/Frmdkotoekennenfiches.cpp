/*
 * Runs three screens that bring evaluation models and sheets to pupils' courses. The first selects
 * pupils with one job, shows the job's rows for ticking, and assigns or removes sheets with a
 * second job. The second links a model to organised subjects by dragging between two grids. The
 * third prepares, runs and empties one job per institution with a single button that changes its
 * step. In both job screens the ticks stay local until they are applied just before the job runs,
 * and a job that is dropped is cleaned on the server.
 */
#include "Frmdkotoekennenfiches.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkotoekenning.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "Newparts.h"
#include "rtl/Literal.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cSelectieProvider = "DSPDKOToekennenFichesSelectie";
constexpr auto cPerIVProvider = "DSPDKOEvaluatieFicheToekennenPerIV";
constexpr auto cModellenProvider = "DSPDKOSelectEvaluatieModel";
constexpr auto cSelectieVakkenProvider = "DSPDKOSelectIngVak";
constexpr auto cVakkenProvider = "DSPSelectIngVak";
constexpr auto cIngVakProvider = "DSPIngVak";
constexpr auto cInstellingenProvider = "DSPSelectIS";
constexpr auto cEvaluatieInstellingen = "TDKOEvaluatieInstellingenForm";
constexpr auto cDKOInstellingen = "TDKOBrowseInstellingenForm";
constexpr auto cOverschrijven = "Er is reeds een evaluatiemodel gekoppeld aan het ingericht vak.\r\nOverschrijven?";

// Adds a labelled look-up to the form; the label is tied to the editor inside the look-up, so its
// shortcut key leads there.
QLabel* Rij(QFormLayout* form, QWidget* owner, const char* tekst, TQumoLookupEdit* edit)
{
    auto* label = Buddylabel::Label(S(tekst), edit->Editor(), owner);
    form->addRow(label, edit);
    return label;
}

// The job row of the grid's row has this J_BOOLEAN2.
QString ReedsToegekend(TQumoDBgrid* grid, TDataSet* rijen, int row)
{
    const QVariantList* waarden = grid->Model().RowValues(row);
    TField* veld = rijen->FindField(S("J_BOOLEAN2"));
    // Without a row or the field the result is empty. That equals neither plus nor minus, so
    // MagAanvinken refuses the tick in both modes.
    return waarden && veld ? waarden->value(veld->Index()).toString() : QString();
}

// Writes only on a real change: a row that already has the wanted state is not edited, and so does
// not end up among the updates to be applied.
void ZetTick(TDataSet& rijen, const QString& veld, bool aan)
{
    TField* tick = rijen.FieldByName(veld);
    if ((tick->AsString() == S("+")) == aan)
        return;
    rijen.Edit();
    tick->SetAsString(Qumoutils::Boolchars(aan));
    rijen.Post();
}

// The institution chosen on a master list, when there is one.
qint64 MasterInstelling(TDataSource* master)
{
    TDataSource* bron = TQumoDBForm::FindDataSourceInChain(master, S("IS_ID"));
    // Each test must pass before the next can be made; a master that is missing, closed or empty
    // gives -1, which the look-ups here take as no choice.
    if (!bron || !bron->DataSet() || !bron->DataSet()->Active() || bron->DataSet()->IsEmpty())
        return -1;
    return bron->DataSet()->FieldByName(S("IS_ID"))->AsLargeInt();
}

} // namespace

// ------------------------------------------------ assigning for a selection

TDKOToekennenEvaluatieFichesForm::TDKOToekennenEvaluatieFichesForm(QWidget* parent)
    : TDKOLeerlingSelectieBaseForm(parent)
{
    SetCaption(S("DKO toekennen leerling evaluatiefiches"));
    SetTabCaption(S("Toekennen leerling evaluatiefiches"));
    SetRightsKey(ClassName());
    SetDefaultBrowserForm(S(cEvaluatieInstellingen));
    Screenrights::NoInsertOrDelete(*this);

    CDSSelectie->SetProvName(S(cSelectieProvider));
    CDSSelectie->SetIDField(S("J_ID"));
    // The ticks go to the server just before job 286 runs.
    CDSSelectie->SetAutoCommit(false);
    CDSSelectie->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Toekennen"},
                                  {"J_BOOLEAN3", "Verwijderen"},
                                  {"J_BOOLEAN2", "Reeds toegekend"},
                                  {"DEM_OMSCHRIJVING", "Evaluatiemodel"},
                                  {"IV_NAAMGEBRUIKER", "Ingericht vak"},
                                  {"PS_NAAM", "Naam leerkracht"},
                                  {"PS_VOORNAAM", "Voornaam leerkracht"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"KL_CODE", "Klas"},
                                  {"AG_OMSCHRIJVING", "Adm. groep"},
                                  {"LEERJAAR_CODE", "Leerjaar"},
                                  {"GRAAD_CODE", "Graad"}});
        // Both tick fields are hidden as ordinary columns, because the grid shows the one of the
        // current mode as its check field. The sort fields are hidden too but remain in use for
        // sorting on names.
        dataSet.HideFields({"J_ID", "J_JOBID", "J_BOOLEAN1", "J_BOOLEAN3", "J_INTEGER1", "J_INTEGER3", "J_INTEGER4",
                            "J_INTEGER5", "J_INTEGER6", "J_INTEGER7", "IV_ID", "PS_ID", "PS_NAAMSORT",
                            "PS_VOORNAAMSORT", "LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "LL_GEBOORTEDATUM", "AG_ID",
                            "LL_LEEFTIJD", "SC_ID", "IS_ID", "AGOmschrijving"});
        UpdateKnoppen();
    };
    CDSSelectie->AfterClose = [this](TDataSet&) { UpdateKnoppen(); };

    FModellen = Basescreens::NewReadOnlyDataSet(*this, S(cModellenProvider), S("CDSModellen"));
    FVakken = Basescreens::NewReadOnlyDataSet(*this, S(cSelectieVakkenProvider), S("CDSVakken"));

    // The "Toekennen" page: the model, the subject filter, the mode and the
    // actions above the job rows.
    PCSelectie->setTabText(PCSelectie->indexOf(TSResultaat), S("Toekennen"));
    auto* boven = new QWidget(TSResultaat);
    auto* form = new QFormLayout();
    FModel = Schermdelen::Keuze(boven, "LUModel", FModellen, "DEM_ID", "DEM_OMSCHRIJVING");
    FModel->OnChange = [this] { UpdateKnoppen(); };
    FVak = Schermdelen::Keuze(boven, "LUVak", FVakken, "IV_ID", "IV_NAAMGEBRUIKER");
    FVak->OnChange = [this] { ToonModus(); };
    Rij(form, boven, "M&odel", FModel);
    Rij(form, boven, "V&ak", FVak);
    FToekennen = Named<QRadioButton>(S("RBToekennen"), S("Toekennen"), boven);
    FToekennen->setChecked(true);
    FVerwijderen = Named<QRadioButton>(S("RBVerwijderen"), S("Verwijderen"), boven);
    // One connection is enough: the two buttons share a parent and exclude each other, so a switch
    // in either direction toggles this one once. It is made after the first setChecked, so
    // building the screen does not run ToonModus.
    connect(FToekennen, &QRadioButton::toggled, this, [this](bool) { RunUserAction([this] { ToonModus(); }); });
    auto* modus = new QHBoxLayout();
    modus->addWidget(FToekennen);
    modus->addWidget(FVerwijderen);
    modus->addStretch(1);
    form->addRow(modus);

    FActie = Basescreens::NewAction(this, Dkotoekenning::ActieCaption(false), S("AToekennen"),
                                    [this] { ToekennenClick(); });
    FAlles = Basescreens::NewAction(this, S("&Alles selecteren"), S("AAllesSelecteren"), [this] { Selecteer(true); });
    FNiets = Basescreens::NewAction(this, S("&Niets selecteren"), S("ANietsSelecteren"), [this] { Selecteer(false); });
    FActieKnop = Basescreens::ActionButton(boven, FActie, S("BToekennen"));
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(boven, FAlles, S("BAllesSelecteren")));
    knoppen->addWidget(Basescreens::ActionButton(boven, FNiets, S("BNietsSelecteren")));
    knoppen->addStretch(1);
    knoppen->addWidget(FActieKnop);
    auto* layout = new QVBoxLayout(boven);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    layout->addLayout(knoppen);
    ResultaatLayout->insertWidget(0, boven);

    DBGSelectie->SetReadOnly(true);
    DBGSelectie->SetCheckField(Dkotoekenning::TickVeld(false));
    DBGSelectie->SetCheckBoxColumn(S("J_BOOLEAN2"));
    // A click on a name column sorts on its hidden sort field, for example PS_NAAM on PS_NAAMSORT.
    DBGSelectie->OnGetSortField = [](QString& veld) { Dkotoekenning::NaamSortering(veld); };
    // Only a row whose sheet fits the mode takes a tick.
    DBGSelectie->Model().OnCanCheckRow = [this](int row) {
        return Dkotoekenning::MagAanvinken(Verwijderen(), ReedsToegekend(DBGSelectie, CDSSelectie, row));
    };
    UpdateKnoppen();
}

// The null test lets this be called before the radio buttons exist; the answer is then assign
// mode.
bool TDKOToekennenEvaluatieFichesForm::Verwijderen() const
{
    return FVerwijderen && FVerwijderen->isChecked();
}

void TDKOToekennenEvaluatieFichesForm::SetBitmaps()
{
    TDKOLeerlingSelectieBaseForm::SetBitmaps();
    FActieKnop->setIcon(Basescreens::AdminIcon(ABMRIGHTARROW));
}

void TDKOToekennenEvaluatieFichesForm::CloseData()
{
    TDKOLeerlingSelectieBaseForm::CloseData();
}

// Loads the rows of the selection job and opens the page to tick them. Without rows the user gets
// a message and the page is not brought up.
void TDKOToekennenEvaluatieFichesForm::Opendata()
{
    CDSSelectie->ParamByName(S("J_JOBID"))->SetValue(JobID());
    CDSSelectie->Open();
    if (CDSSelectie->IsEmpty()) {
        Qumodlg::QumoMessage(S("Geen leerlingen gevonden die voldoen aan de selectie"));
        UpdateKnoppen();
        return;
    }
    PCSelectie->setTabVisible(PCSelectie->indexOf(TSResultaat), true);
    PCSelectie->setCurrentWidget(TSResultaat);
    FModellen->Close();
    // Models depend on the institution and the working year, subjects on the institution alone.
    // Both are closed first so that they reopen with the new values.
    FModellen->ParamByName(S("IS_ID"))->SetValue(ISID());
    FModellen->ParamByName(S("SJ_ID"))->SetValue(Adminprefs::WerkJaarID());
    FModellen->Open();
    FVakken->Close();
    FVakken->ParamByName(S("IS_ID"))->SetValue(ISID());
    FVakken->Open();
    // Comes last, because it sets the filter, the tick column and the buttons for the rows that
    // have just been loaded.
    ToonModus();
}

void TDKOToekennenEvaluatieFichesForm::ShowData()
{
    TDKOLeerlingSelectieBaseForm::ShowData();
}

void TDKOToekennenEvaluatieFichesForm::RegisterFormLinks() {}

QDate TDKOToekennenEvaluatieFichesForm::GetGeboorteDatum()
{
    return QDate();
}

int TDKOToekennenEvaluatieFichesForm::GetAGID()
{
    return -1;
}

// The base screen's extra filters and its box CBLLUniek are not offered here.
void TDKOToekennenEvaluatieFichesForm::SetupForm()
{
    PExtraFilters->setMaximumHeight(0);
    PExtraFilters->hide();
    CBLLUniek->hide();
}

// Fills the job rows on the server under this screen's job id; Opendata reads them back by the
// same id.
void TDKOToekennenEvaluatieFichesForm::DoJob()
{
    ExecuteJob(JobSelectie, JobID(), CreateJobData(JobData()));
}

void TDKOToekennenEvaluatieFichesForm::CleanThisJob()
{
    // An id of -1 means that there is no job, and so nothing to clean on the server.
    if (JobID() != -1)
        CleanJob(JobSelectie, JobID(), CreateJobData(JobData()));
    TDKOLeerlingSelectieBaseForm::CleanThisJob();
    // The page starts again as new.
    if (CDSSelectie->Active())
        CDSSelectie->SetFiltered(false);
    CDSSelectie->SetFilter(QString());
    FModel->SetLookupID(-1);
    FVak->SetLookupID(-1);
    // Coming from remove mode this toggles the button and runs ToonModus, which brings back the
    // assign caption and tick column. In assign mode nothing toggles.
    FToekennen->setChecked(true);
}

// Brings caption, tick column, filter and buttons in line with the chosen mode and subject. The
// modes tick different fields, so changing the mode does not turn ticks to assign into ticks to
// remove.
void TDKOToekennenEvaluatieFichesForm::ToonModus()
{
    const bool verwijderen = Verwijderen();
    FActie->setText(Dkotoekenning::ActieCaption(verwijderen));
    DBGSelectie->SetCheckField(Dkotoekenning::TickVeld(verwijderen));
    if (CDSSelectie->Active()) {
        // Ends an edit in progress before the filter changes, since the edited row may drop out of
        // view.
        CDSSelectie->CheckBrowseMode();
        const qint64 vak = FVak->GetLookupID();
        CDSSelectie->SetFilter(Dkotoekenning::RijenFilter(verwijderen, vak));
        CDSSelectie->SetFiltered(true);
        // With one subject chosen its name would be the same on each visible row, so the column is
        // shown only without a choice.
        CDSSelectie->FieldByName(S("IV_NAAMGEBRUIKER"))->SetVisible(vak <= 0);
    }
    UpdateKnoppen();
}

// Ticks the visible rows that fit the mode, or clears the tick field of the mode on all rows. With
// subject 12 chosen, selecting all touches only the rows of subject 12, while selecting nothing
// also clears those of other subjects.
void TDKOToekennenEvaluatieFichesForm::Selecteer(bool aan)
{
    if (!CDSSelectie->Active())
        return;
    const bool verwijderen = Verwijderen();
    const QString veld = Dkotoekenning::TickVeld(verwijderen);
    const TBookmark hier = CDSSelectie->GetBookmark();
    CDSSelectie->DisableControls();
    // Clearing takes every row, also those the subject filter hides.
    const bool gefilterd = CDSSelectie->Filtered();
    if (!aan)
        CDSSelectie->SetFiltered(false);
    for (CDSSelectie->First(); !CDSSelectie->Eof(); CDSSelectie->Next()) {
        if (aan && !Dkotoekenning::MagAanvinken(verwijderen, CDSSelectie->FieldByName(S("J_BOOLEAN2"))->AsString()))
            continue;
        ZetTick(*CDSSelectie, veld, aan);
    }
    // The filter comes back before the bookmark is tested, so the test is made on the rows the
    // user will see.
    CDSSelectie->SetFiltered(gefilterd);
    if (CDSSelectie->BookmarkValid(hier))
        CDSSelectie->GotoBookmark(hier);
    CDSSelectie->EnableControls();
}

// Sends the ticks to the server, runs the job on them and returns to the selection page.
void TDKOToekennenEvaluatieFichesForm::ToekennenClick()
{
    // Read once at the start: the reset further down puts the screen back in assign mode, while
    // the job data and the message must follow the mode the user chose.
    const bool verwijderen = Verwijderen();
    const QVariant data = CreateJobData({FModel->GetLookupID(), verwijderen});
    // The order matters. The open edit is closed first, then the changes are sent, then the job
    // runs; a job started earlier would work on rows without the latest ticks.
    CDSSelectie->CheckBrowseMode();
    CDSSelectie->ApplyUpdates(0);
    ExecuteJob(JobToekennen, JobID(), data);
    Qumodlg::QumoMessage(Dkotoekenning::Afgerond(verwijderen));
    // The selection page comes forward before the result page is hidden, so the user is not left
    // on a page that disappears. Opendata shows the page again after the next selection.
    PCSelectie->setCurrentWidget(TSSelectie);
    FModel->SetLookupID(-1);
    FToekennen->setChecked(true);
    PCSelectie->setTabVisible(PCSelectie->indexOf(TSResultaat), false);
    UpdateKnoppen();
}

void TDKOToekennenEvaluatieFichesForm::UpdateKnoppen()
{
    // The look-ups and their handlers exist before the actions do, so an early call ends here.
    if (!FActie)
        return;
    const bool rijen = CDSSelectie->Active() && !CDSSelectie->IsEmpty();
    // A model must be chosen in both modes. The number of ticks plays no part, so this need not
    // run again after each tick.
    FActie->setEnabled(rijen && FModel->GetLookupID() > 0);
    FAlles->setEnabled(rijen);
    FNiets->setEnabled(rijen);
}

// ------------------------------------------ linking models to subjects

TDKOIngVakModelForm::TDKOIngVakModelForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Model koppelen ingericht vak"));
    SetTabCaption(S("Model ingericht vak"));
    SetRightsKey(ClassName());
    SetDefaultBrowserForm(S(cDKOInstellingen));
    SetShippedReportFolder(S(":/artsassess/assign"));
    AddReportDef(S("Overzicht ingerichte vakken modellen"), S("dkoingvakevaluatiemodel.arf"), true);

    FInstellingen = Basescreens::NewReadOnlyDataSet(*this, S(cInstellingenProvider), S("CDSInstellingen"));
    FModellen = Basescreens::NewReadOnlyDataSet(*this, S(cModellenProvider), S("CDSModellen"));
    FModellen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"DEM_CODE", "Code"}, {"DEM_OMSCHRIJVING", "Omschrijving"}});
    };
    // A second data set on the models provider, apart from the one in the grid. It only serves the
    // look-up field, so moving through the grid of models does not disturb the descriptions shown
    // with the subjects.
    FModelLijst = Basescreens::NewReadOnlyDataSet(*this, S(cModellenProvider), S("CDSModelLijst"));
    FVakken = CreateClientDataSet(S(cIngVakProvider), S("CDSIngVak"));
    FVakken->SetIDField(S("IV_ID"));
    // IV_MODEL is not stored: it shows the DEM_OMSCHRIJVING of the model whose DEM_ID equals the
    // subject's IV_DKOEVALUATIEMODEL_FK.
    FVakken->AddLookupField(S("IV_MODEL"), TFieldType::ftString, 80, S("IV_DKOEVALUATIEMODEL_FK"), FModelLijst,
                            S("DEM_ID"), S("DEM_OMSCHRIJVING"));
    FVakken->BeforeOpen = [this](TDataSet&) {
        // The look-up list must hold the models of the same institution before the subjects open,
        // or IV_MODEL would have nothing to find.
        FModelLijst->Close();
        FModelLijst->ParamByName(S("IS_ID"))->SetValue(FVakken->ParamByName(S("IS_ID"))->Value());
        FModelLijst->ParamByName(S("SJ_ID"))->SetValue(Adminprefs::WerkJaarID());
        FModelLijst->Open();
    };
    FVakken->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"IV_CODE", "Code"}, {"IV_NAAMGEBRUIKER", "Omschrijving"}, {"IV_MODEL", "Evaluatiemodel"}});
        dataSet.SetIndexFieldNames(S("IV_ID"));
        // Ticks are kept by subject id outside the data set, so they would otherwise outlive the
        // list of the previous institution.
        FAangevinkt.Clear();
        FModellen->Close();
        FModellen->ParamByName(S("IS_ID"))->SetValue(FVakken->ParamByName(S("IS_ID"))->Value());
        FModellen->ParamByName(S("SJ_ID"))->SetValue(Adminprefs::WerkJaarID());
        FModellen->Open();
        UpdateKnoppen();
    };
    FVakken->AfterClose = [this](TDataSet&) { UpdateKnoppen(); };
    TDataSource* modellen = CreateDataSource(FModellen);
    TDataSource* vakken = CreateDataSource(FVakken);
    SetMainDataSource(vakken);

    auto* boven = new QWidget(this);
    auto* form = new QFormLayout(boven);
    FInstelling = Schermdelen::Keuze(boven, "LUInstelling", FInstellingen, "IS_ID", "IS_NAAMGEBRUIKER");
    FInstelling->OnChange = [this] { InstellingGewijzigd(); };
    Rij(form, boven, "&Instelling", FInstelling);

    auto* modellenBox = new QGroupBox(S("Modellen"), this);
    auto* modellenLayout = new QVBoxLayout(modellenBox);
    FModellenGrid = Basescreens::NewReadOnlyGrid(modellenBox, "GRModellen", modellen);
    modellenLayout->addWidget(FModellenGrid, 1);

    auto* vakkenBox = new QGroupBox(S("Ingerichte vakken"), this);
    auto* vakkenLayout = new QVBoxLayout(vakkenBox);
    FOntkoppel = Basescreens::NewAction(this, QString(), S("AOntkoppelen"), [this] { Ontkoppel(); });
    FOntkoppel->setToolTip(S("Evaluatiemodel ontkoppelen"));
    FOntkoppel->setIcon(Basescreens::AdminIcon(ABMLEFTARROW));
    auto* ontkoppel = Basescreens::ActionButton(vakkenBox, FOntkoppel, S("BOntkoppelen"));
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(ontkoppel);
    knoppen->addStretch(1);
    vakkenLayout->addLayout(knoppen);
    FVakkenGrid = Basescreens::NewReadOnlyGrid(vakkenBox, "GRVakken", vakken);
    FVakkenGrid->SetCheckList(&FAangevinkt, S("IV_ID"));
    vakkenLayout->addWidget(FVakkenGrid, 1);

    // A model dragged onto the subjects, or subjects dragged onto a model.
    FModellenGrid->AcceptDragsFrom(FVakkenGrid);
    FVakkenGrid->AcceptDragsFrom(FModellenGrid);
    FVakkenGrid->OnDragDrop = [this](TQumoDBgrid&, int row) {
        // With ticked subjects the row under the mouse does not matter, as Koppel takes the ticks.
        // Without ticks the row dropped on becomes the current one, which is then the subject
        // linked.
        if (FAangevinkt.IsEmpty() && row >= 0)
            FVakkenGrid->GotoRow(row);
        Koppel();
    };
    FModellenGrid->OnDragDrop = [this](TQumoDBgrid&, int row) {
        // Koppel takes the current model, so the model that was dropped on has to become current
        // first.
        if (row >= 0)
            FModellenGrid->GotoRow(row);
        Koppel();
    };

    auto* lijsten = new QHBoxLayout();
    lijsten->addWidget(modellenBox, 1);
    lijsten->addWidget(vakkenBox, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(boven);
    layout->addLayout(lijsten, 1);
    resize(900, 560);
    UpdateKnoppen();
}

void TDKOIngVakModelForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The list of institutions must be open before an id can be shown in the look-up.
    if (!FInstellingen->Active())
        FInstellingen->Open();
    FInstelling->SetLookupID(MasterInstelling(master));
}

void TDKOIngVakModelForm::DoOnGetPrintParams(QStringList& params)
{
    // The institution comes from the subjects on screen when there are any, and otherwise from the
    // look-up.
    const QString instelling = FVakken->Active() && !FVakken->IsEmpty()
                                   ? FVakken->FieldByName(S("IV_INSTELLING_FK"))->AsString()
                                   : QString::number(FInstelling->GetLookupID());
    params << S("IS_ID=") + instelling;
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Only the subjects are opened here. Their BeforeOpen loads the look-up list and their AfterOpen
// the grid of models, so the three follow one institution. Without an institution the lists stay
// closed.
void TDKOIngVakModelForm::InstellingGewijzigd()
{
    FVakken->Close();
    FModellen->Close();
    const qint64 instelling = FInstelling->GetLookupID();
    if (instelling <= 0)
        return;
    FVakken->ParamByName(S("IS_ID"))->SetValue(instelling);
    FVakken->Open();
}

// Gives the current model to the ticked subjects, or to the current subject when none is ticked.
void TDKOIngVakModelForm::Koppel()
{
    if (!FModellen->Active() || FModellen->IsEmpty() || !FVakken->Active() || FVakken->IsEmpty())
        return;
    const QVariant model = FModellen->FieldByName(S("DEM_ID"))->Value();
    QList<qint64> vakken;
    // The ids are copied first, because the loop below removes ticks from FAangevinkt while it
    // runs.
    for (int i = 0; i < FAangevinkt.Count(); ++i)
        vakken << FAangevinkt.GetID(i);
    if (vakken.isEmpty())
        vakken << FVakken->FieldByName(S("IV_ID"))->AsLargeInt();
    Qumostatus::TCursorGuard cursor;
    for (const qint64 vak : std::as_const(vakken)) {
        // A ticked subject that is no longer found in the list is passed over and the rest still
        // go on.
        if (!FVakken->LocateID(vak, S("IV_ID")))
            continue;
        TField* koppeling = FVakken->FieldByName(S("IV_DKOEVALUATIEMODEL_FK"));
        // The question comes per subject that already has a model. With 4, 7 and 9 ticked and a No
        // for 7, subjects 4 and 9 get the model, while 7 keeps its old one and stays ticked.
        if (!koppeling->IsNull()
            && Qumodlg::MessageDlg(S(cOverschrijven), mtConfirmation, {mbYes, mbNo}, 0) != mrYes)
            continue;
        FVakken->Edit();
        koppeling->SetValue(model);
        FVakken->Post();
        FAangevinkt.Remove(int(vak));
    }
    // The ticks live outside the data set, so the grid has to be told to draw them again.
    FVakkenGrid->Model().Invalidate();
}

// Works on the current subject alone, whatever is ticked. The link becomes null, so a later Koppel
// does not ask about overwriting it.
void TDKOIngVakModelForm::Ontkoppel()
{
    if (!FVakken->Active() || FVakken->IsEmpty())
        return;
    FVakken->Edit();
    FVakken->FieldByName(S("IV_DKOEVALUATIEMODEL_FK"))->Clear();
    FVakken->Post();
}

void TDKOIngVakModelForm::UpdateKnoppen()
{
    if (FOntkoppel)
        FOntkoppel->setEnabled(FVakken->Active() && !FVakken->IsEmpty());
}

// ---------------------------------- assigning by organised subject

TDKOEvaluatieFicheToekennenPerIVForm::TDKOEvaluatieFicheToekennenPerIVForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Evaluatiefiche ingericht vak"));
    SetTabCaption(S("Evaluatiefiche ingericht vak"));
    SetRightsKey(ClassName());
    SetDefaultBrowserForm(S(cDKOInstellingen));
    Screenrights::NoInsertOrDelete(*this);

    FInstellingen = Basescreens::NewReadOnlyDataSet(*this, S(cInstellingenProvider), S("CDSInstellingen"));
    FVakken = Basescreens::NewReadOnlyDataSet(*this, S(cVakkenProvider), S("CDSVakken"));
    FRijen = CreateClientDataSet(S(cPerIVProvider), S("CDSRijen"));
    FRijen->SetIDField(S("J_ID"));
    // The ticks stay local until Uitvoeren applies them, so Leegmaken can still drop them.
    FRijen->SetAutoCommit(false);
    FRijen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_BOOLEAN2", "Reeds toegekend"},
                                {"IV_NAAMGEBRUIKER", "Ingericht vak"},
                                {"DEM_OMSCHRIJVING", "Evaluatiemodel"},
                                {"PS_NAAM", "Naam leerkracht"},
                                {"PS_VOORNAAM", "Voornaam leerkracht"},
                                {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                {"LL_NAAM", "Naam"},
                                {"LL_VOORNAAM", "Voornaam"}});
        // The tick field is not among the columns shown above; it only gets a label, since the
        // grid shows it as its check field.
        dataSet.FieldByName(S("J_BOOLEAN1"))->SetDisplayLabel(S("Toekennen"));
        dataSet.SetIndexFieldNames(S("IV_NAAMGEBRUIKER"));
        UpdateKnoppen();
    };
    // A course with a sheet keeps its row as it is.
    FRijen->AfterScroll = [](TDataSet& dataSet) {
        // Read-only is a property of the field and not of a row, so it has to be set again at each
        // move to another row.
        dataSet.FieldByName(S("J_BOOLEAN1"))
            ->SetReadOnly(dataSet.FieldByName(S("J_BOOLEAN2"))->AsString() == QLatin1String("+"));
    };
    FRijen->AfterClose = [this](TDataSet&) { UpdateKnoppen(); };
    TDataSource* rijen = CreateDataSource(FRijen);
    SetMainDataSource(rijen);

    auto* boven = new QWidget(this);
    auto* form = new QFormLayout(boven);
    FInstelling = Schermdelen::Keuze(boven, "LUInstelling", FInstellingen, "IS_ID", "IS_NAAMGEBRUIKER");
    FInstelling->OnChange = [this] { UpdateKnoppen(); };
    FVak = Schermdelen::Keuze(boven, "LUVak", FVakken, "IV_ID", "IV_NAAMGEBRUIKER");
    FVak->OnChange = [this] { VakGewijzigd(); };
    // There is nothing to filter until Voorbereiden has loaded rows.
    FVak->setEnabled(false);
    Rij(form, boven, "&Instelling", FInstelling);
    Rij(form, boven, "V&ak", FVak);

    FStap = Basescreens::NewAction(this, Dkotoekenning::StapCaption(Dkotoekenning::TStap::Voorbereiden), S("AStap"),
                                   [this] { StapClick(); });
    FAlles = Basescreens::NewAction(this, S("&Alles selecteren"), S("AAllesSelecteren"), [this] { Selecteer(true); });
    FNiets = Basescreens::NewAction(this, S("&Niets selecteren"), S("ANietsSelecteren"), [this] { Selecteer(false); });
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(this, FAlles, S("BAllesSelecteren")));
    knoppen->addWidget(Basescreens::ActionButton(this, FNiets, S("BNietsSelecteren")));
    knoppen->addStretch(1);
    knoppen->addWidget(Basescreens::ActionButton(this, FStap, S("BStap")));

    FGrid = Basescreens::NewReadOnlyGrid(this, "GRRijen", rijen);
    FGrid->SetCheckField(S("J_BOOLEAN1"));
    FGrid->SetCheckBoxColumn(S("J_BOOLEAN2"));
    FGrid->OnGetSortField = [](QString& veld) { Dkotoekenning::NaamSortering(veld); };
    FGrid->Model().OnCanCheckRow = [this](int row) {
        // This screen only assigns, so the mode is fixed: a row can be ticked only when J_BOOLEAN2
        // is a minus.
        return Dkotoekenning::MagAanvinken(false, ReedsToegekend(FGrid, FRijen, row));
    };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(boven);
    layout->addLayout(knoppen);
    layout->addWidget(FGrid, 1);
    resize(900, 560);
    UpdateKnoppen();
}

void TDKOEvaluatieFicheToekennenPerIVForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!FInstellingen->Active())
        FInstellingen->Open();
    FInstelling->SetLookupID(MasterInstelling(master));
}

bool TDKOEvaluatieFicheToekennenPerIVForm::CanClose()
{
    // The base class decides first. When it refuses, the screen stays open and still needs its job
    // rows, so they are not cleaned.
    if (!TQumoDBForm::CanClose())
        return false;
    // An id of 0 means no job. It is put back to 0 after the clean, so a second call does not
    // clean the same job again.
    if (FJobID != 0)
        RunUserAction([this] {
            CleanJob(JobPerIngerichtVak, FJobID, JobData());
            FJobID = 0;
        });
    return true;
}

// Preparing, running and cleaning all send these values, read afresh from the look-up. This is why
// the institution is locked from Voorbereiden until Leegmaken: otherwise a job could be cleaned
// with other data than it was prepared with.
QVariant TDKOEvaluatieFicheToekennenPerIVForm::JobData() const
{
    return CreateJobData({FInstelling->GetLookupID(), Adminprefs::WerkDatum().date()});
}

// One button serves the three steps; FStapNummer holds the current step as a number.
void TDKOEvaluatieFicheToekennenPerIVForm::StapClick()
{
    switch (Dkotoekenning::TStap(FStapNummer)) {
    case Dkotoekenning::TStap::Voorbereiden:
        Voorbereiden();
        break;
    case Dkotoekenning::TStap::Uitvoeren:
        Uitvoeren();
        break;
    case Dkotoekenning::TStap::Leegmaken:
        Leegmaken();
        break;
    }
}

// Prepares the job rows of the institution, loads them and moves on to the step that runs the job.
void TDKOEvaluatieFicheToekennenPerIVForm::Voorbereiden()
{
    if (FInstelling->GetLookupID() <= 0)
        return;
    Qumostatus::TCursorGuard cursor;
    // A new id is fetched only when there is none. After an attempt without rows the id is kept
    // and the next attempt uses it again.
    if (FJobID == 0)
        FJobID = GetJobID();
    PrepareJob(JobPerIngerichtVak, FJobID, JobData());
    FRijen->Close();
    FRijen->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    FRijen->Open();
    // Without rows the step does not change, so the user can pick another institution and try
    // again.
    if (FRijen->IsEmpty()) {
        FRijen->Close();
        return;
    }
    FVakken->Close();
    FVakken->ParamByName(S("IS_ID"))->SetValue(FInstelling->GetLookupID());
    FVakken->Open();
    FInstelling->setEnabled(false);
    FVak->setEnabled(true);
    ZetStap(Dkotoekenning::TStap::Uitvoeren);
}

void TDKOEvaluatieFicheToekennenPerIVForm::Uitvoeren()
{
    if (!FRijen->Active() || FRijen->IsEmpty())
        return;
    Qumostatus::TCursorGuard cursor;
    // Same order as in the first screen: close the edit, send the ticks, then run the job that
    // reads them.
    FRijen->CheckBrowseMode();
    FRijen->ApplyUpdates(0);
    ExecuteJob(JobPerIngerichtVak, FJobID, JobData());
    Qumodlg::QumoMessage(S("Fiches zijn toegekend"));
    // The rows stay on screen after the run; the next click empties them and cleans the job.
    ZetStap(Dkotoekenning::TStap::Leegmaken);
}

void TDKOEvaluatieFicheToekennenPerIVForm::Leegmaken()
{
    // Drops local changes before closing, so ticks that were not applied do not linger.
    FRijen->CancelUpdates();
    FRijen->Close();
    FRijen->SetFiltered(false);
    FRijen->SetFilter(QString());
    if (FJobID != 0) {
        CleanJob(JobPerIngerichtVak, FJobID, JobData());
        FJobID = 0;
    }
    FVakken->Close();
    FInstelling->setEnabled(true);
    // The rows are already closed here, so VakGewijzigd returns at once if this change calls it.
    FVak->SetLookupID(-1);
    FVak->setEnabled(false);
    ZetStap(Dkotoekenning::TStap::Voorbereiden);
}

// Step, caption and buttons change together here, so the caption matches what the next click does.
void TDKOEvaluatieFicheToekennenPerIVForm::ZetStap(Dkotoekenning::TStap stap)
{
    FStapNummer = int(stap);
    FStap->setText(Dkotoekenning::StapCaption(stap));
    UpdateKnoppen();
}

// Both directions work on the rows the subject filter shows; unlike in the first screen, clearing
// does not lift the filter.
void TDKOEvaluatieFicheToekennenPerIVForm::Selecteer(bool aan)
{
    if (!FRijen->Active())
        return;
    const TBookmark hier = FRijen->GetBookmark();
    FRijen->DisableControls();
    for (FRijen->First(); !FRijen->Eof(); FRijen->Next()) {
        if (aan && !Dkotoekenning::MagAanvinken(false, FRijen->FieldByName(S("J_BOOLEAN2"))->AsString()))
            continue;
        TField* tick = FRijen->FieldByName(S("J_BOOLEAN1"));
        // AfterScroll locks the field on rows that have a sheet, and clearing visits those too.
        // The lock is lifted for the write and then put back as it was.
        const bool alleenLezen = tick->ReadOnly();
        tick->SetReadOnly(false);
        ZetTick(*FRijen, S("J_BOOLEAN1"), aan);
        tick->SetReadOnly(alleenLezen);
    }
    if (FRijen->BookmarkValid(hier))
        FRijen->GotoBookmark(hier);
    FRijen->EnableControls();
}

void TDKOEvaluatieFicheToekennenPerIVForm::VakGewijzigd()
{
    if (!FRijen->Active())
        return;
    FRijen->CheckBrowseMode();
    const qint64 vak = FVak->GetLookupID();
    // Subject 12 gives (IV_ID=12) with the filter on; without a subject the text is empty and the
    // filter goes off. Rows with and without a sheet both stay visible, since J_BOOLEAN2 is not
    // part of this filter.
    FRijen->SetFilter(Dkotoekenning::VakFilter(vak));
    FRijen->SetFiltered(vak > 0);
    FRijen->FieldByName(S("IV_NAAMGEBRUIKER"))->SetVisible(vak <= 0);
}

void TDKOEvaluatieFicheToekennenPerIVForm::UpdateKnoppen()
{
    if (!FStap)
        return;
    // The last step needs only an open data set, while running the job and ticking need at least
    // one row.
    const bool open = FRijen->Active();
    const bool rijen = open && !FRijen->IsEmpty();
    switch (Dkotoekenning::TStap(FStapNummer)) {
    case Dkotoekenning::TStap::Voorbereiden:
        FStap->setEnabled(FInstelling->GetLookupID() > 0);
        break;
    case Dkotoekenning::TStap::Uitvoeren:
        FStap->setEnabled(rijen);
        break;
    case Dkotoekenning::TStap::Leegmaken:
        FStap->setEnabled(open);
        break;
    }
    // Ticking is possible only between preparing and running, because a tick set after the run
    // would no longer reach the job.
    FAlles->setEnabled(rijen && FStapNummer == int(Dkotoekenning::TStap::Uitvoeren));
    FNiets->setEnabled(rijen && FStapNummer == int(Dkotoekenning::TStap::Uitvoeren));
}
