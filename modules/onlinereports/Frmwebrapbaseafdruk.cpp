/*
 * Prepares and prints web reports per class, from a source record chosen in a master screen. The
 * master supplies the source ID; the school year then opens the sites, and opening the sites opens
 * the print models. Voorbereiden obtains a job ID and reads the job's rows into the selection,
 * where the user ticks rows and picks print models. Uitvoeren runs the job, rereads the rows with
 * their results and prints them once for each ticked action. FJobID ties these steps together, and
 * a change of school year or site list empties the job first. While a report prints, FCurrentJob
 * and FDataFile tell the report callbacks which job they serve.
 */
#include "Frmwebrapbaseafdruk.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Dlgwebrapselectafdrukmodel.h"
#include "Dmafdrukken.h"
#include "Optgenrpt.h"
#include "Pickerbasis.h"
#include "Webrapafdrukregels.h"
#include "printing/Rapportafdrukhulp.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Webrapafdrukregels;

namespace {

constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cKlasLeerlingenProvider = "DSPRapportKlasLeerlingenDatum";
// The constructor registers the report under this name and OnPrintJob starts it by the same name,
// so both must keep using this constant.
constexpr auto cRapport = "Afdrukken";
constexpr auto cSjabloon = "stdrap.arf";
// The data name for which the report receives the job's own file; it is compared without regard to
// case.
constexpr auto cDataNaam = "Punten";
constexpr auto cKlasdatumNaam = "Klassitutatie op werkdatum";

} // namespace

// Delegates with a default-constructed configuration, so both constructors build the same screen.
TWebRapBaseAfdrukForm::TWebRapBaseAfdrukForm(QWidget* parent) : TWebRapBaseAfdrukForm(parent, TWebRapAfdrukConfig())
{
}

// The data sets come first, because BuildLayout binds the lookups and the grid to them. Their
// events are attached before the widgets exist, which is why ToonResultaat and UpdateActions test
// for a missing widget or action.
TWebRapBaseAfdrukForm::TWebRapBaseAfdrukForm(QWidget* parent, const TWebRapAfdrukConfig& config)
    : TQumoDBForm(parent), FConfig(config)
{
    SetCaption(S("Web rapporten: basisscherm afdruk rapporten"));
    SetTabCaption(S("Afdruk rapport"));
    SetGroup(S("Web rapporten"));
    SetDefaultBrowserForm(S("TBrowseWebRapInstellingsgroepForm"));
    AddReportDef(S(cRapport), S(cSjabloon), true);

    CDSSelectSchooljaar = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSelectSchooljaar"));
    CDSSelectSchooljaar->SetIDField(S("SJ_ID"));
    CDSSelectSchooljaar->SetReadOnly(true);

    CDSQumoWebsites = CreateClientDataSet(FConfig.SitesProvider, S("CDSQumoWebsites"));
    CDSQumoWebsites->SetIDField(S("WW_ID"));
    CDSQumoWebsites->SetReadOnly(true);
    // Opening the sites is a step in a chain: it picks the site and opens the print models.
    // Closing them undoes this and empties the job.
    CDSQumoWebsites->AfterOpen = [this](TDataSet&) { SitesAfterOpen(); };
    CDSQumoWebsites->AfterClose = [this](TDataSet&) { SitesAfterClose(); };
    DSQumoWebsites = CreateDataSource(CDSQumoWebsites);
    SetMainDataSource(DSQumoWebsites);
    SetRecordDescriptionEvent(CDSQumoWebsites, [](TDataSet&) { return S("Velmora punten boek sites"); });
    Screenrights::NoInsertOrDelete(*this);

    CDSSelection = CreateClientDataSet(FConfig.SelectieProvider, S("CDSSelection"));
    CDSSelection->SetIDField(S("J_ID"));
    CDSSelection->SetCheckField(S("SELECTED"));
    // AddAfdrukJobs walks the rows in this order, so jobs are added by class, then class group,
    // then VOLGORDE.
    CDSSelection->Sort(S("KL_CODE;KG_CODE;VOLGORDE"));
    // Runs at every open, so after Voorbereiden and again when Uitvoeren rereads the rows.
    CDSSelection->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"SELECTED", "?"},
                                  {"KL_CODE", "Klas"},
                                  {"KL_OMSCHRIJVING", "Klas omschrijving"},
                                  {"KG_CODE", "Klasgroep"},
                                  {"KG_OMSCHRIJVING", "Klasgroep omschrijving"},
                                  {"VK_CODE", "Vakkenpakket"},
                                  {"VK_OMSCHRIJVING", "Vakkenpakket omschrijving"},
                                  {"RA_CODE", "Rapport afdruk code"},
                                  {"J_EXTRALONGTEXT1", "Status"},
                                  {"J_MEMO", "Resultaat"}});
        // The pupils of the per-pupil screens.
        if (TField* voornaam = dataSet.FindField(S("LL_VOORNAAM")))
            voornaam->SetDisplayLabel(S("Voornaam"));
        if (TField* naam = dataSet.FindField(S("LL_NAAM")))
            naam->SetDisplayLabel(S("Naam"));
        // Looked up with a null test, like the names above, because the provider comes from the
        // configuration and need not deliver pupil fields.
        if (TField* leerling = dataSet.FindField(S("LL_ID")))
            leerling->SetVisible(false);
        // J_MEMO is kept out of the grid because its text appears on the Resultaat tab. SELECTED
        // is hidden as a column but still serves as the check field.
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "SELECTED", "KG_ID", "VK_ID", "RVM_ID",
                            "KL_ID", "RA_ID", "VOLGORDE", "J_MEMO"});
        ToonResultaat();
        UpdateActions();
    };
    // Keeps the Resultaat tab on the current row as the user moves through the grid.
    CDSSelection->AfterScroll = [this](TDataSet&) { ToonResultaat(); };
    CDSSelection->AfterClose = [this](TDataSet&) {
        ToonResultaat();
        UpdateActions();
    };
    DSSelection = CreateDataSource(CDSSelection);

    CDSAfdrukModellen = CreateClientDataSet(FConfig.ModellenProvider, S("CDSAfdrukModellen"));
    CDSAfdrukModellen->SetReadOnly(true);
    CDSKlasLeerlingen = CreateClientDataSet(S(cKlasLeerlingenProvider), S("CDSKlasLeerlingen"));
    CDSKlasLeerlingen->SetReadOnly(true);

    BuildLayout();

    // The template's data is the job's: the grades fetched for it.
    OnGetReportDataFile = [this](TQumoForm&, const QString& dataName, QString& fileName) {
        // Outside a running job, or for another data name, the file name is emptied so that no
        // file of an earlier job is handed out.
        if (FCurrentJob && dataName.compare(S(cDataNaam), Qt::CaseInsensitive) == 0)
            fileName = FDataFile;
        else
            fileName.clear();
    };
    UpdateActions();
}

TWebRapBaseAfdrukForm::~TWebRapBaseAfdrukForm() = default;

// The actions are made before the buttons that show them. The lookups get their OnChange handlers
// here, before a master is set, so that the first school year already triggers the loading of the
// sites.
void TWebRapBaseAfdrukForm::BuildLayout()
{
    using Basescreens::NewAction;
    AVoorbereiden = NewAction(this, S("&Voorbereiden"), S("AVoorbereiden"), [this] { AVoorbereidenExecute(); });
    ALeegmaken = NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { ALeegmakenExecute(); });
    AUitvoeren = NewAction(this, S("&Uitvoeren"), S("AUitvoeren"), [this] { AUitvoerenExecute(); });
    ASelectieAlles = NewAction(this, S("Selectie &alles"), S("ASelectieAlles"), [this] { Selecteer(true); });
    ASelectieNiets = NewAction(this, S("Selectie &niets"), S("ASelectieNiets"), [this] { Selecteer(false); });

    FUpper = Named<QWidget>(S("PUpper"), this);
    LESchooljaar = new TQumoCustomLookupEdit(FUpper);
    LESchooljaar->setObjectName(S("LESchooljaar"));
    LESchooljaar->SetLookupDataSet(CDSSelectSchooljaar, S("SJ_ID"), S("SJ_CODE"));
    LESchooljaar->OnChange = [this] { LESchooljaarPropertiesChange(); };
    LEWebsite = new TQumoCustomLookupEdit(FUpper);
    LEWebsite->setObjectName(S("LEWebsite"));
    LEWebsite->SetLookupDataSet(CDSQumoWebsites, S("WW_ID"), S("WW_DNS"));
    LEWebsite->OnChange = [this] { UpdateActions(); };
    CLBAction = new QListWidget(FUpper);
    CLBAction->setObjectName(S("CLBAction"));
    // The row number has a meaning: PrintSelection casts it to TJobMode and the saved settings
    // store it. Inserting or moving an entry changes both.
    for (const char* actie : {"Afdrukken", "Afdruk op scherm", "Export naar rapporten kast", "Export naar PDF bestanden"}) {
        auto* item = new QListWidgetItem(S(actie), CLBAction);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws the check box once the item has a check state; the flag alone does not show it.
        item->setCheckState(Qt::Unchecked);
    }
    // Room for the four rows plus the frame on both sides and a small margin. With rows of 18
    // pixels and a frame of 1 this gives 18 * 4 + 2 * 1 + 4 = 78. The rows must already be there,
    // as the height is taken from row 0.
    CLBAction->setMaximumHeight(CLBAction->sizeHintForRow(0) * 4 + 2 * CLBAction->frameWidth() + 4);
    CBSort = new QComboBox(FUpper);
    CBSort->setObjectName(S("CBSort"));
    // The index, not the text, goes into the job data, the report's sort field and the saved
    // settings, so the order of these entries matters.
    CBSort->addItems({S("Leerling naam"), S("Klasnummer")});
    DEKlasdatum = Basescreens::DateBox(FUpper, S("DEKlasdatum"));
    DEKlasdatum->SetDate(Adminprefs::WerkDatum().date());
    CBPrintAfwezigheden = new QCheckBox(S("&Overzicht afwezigheden ook afdrukken"), FUpper);
    CBPrintAfwezigheden->setObjectName(S("CBPrintAfwezigheden"));
    DEPrintAfwezigVan = Basescreens::DateBox(FUpper, S("DEPrintAfwezigVan"));
    DEPrintAfwezigTot = Basescreens::DateBox(FUpper, S("DEPrintAfwezigTot"));
    // Disabled by hand to match the unticked box, because toggled fires on a change and not for
    // the initial state.
    DEPrintAfwezigVan->setEnabled(false);
    DEPrintAfwezigTot->setEnabled(false);
    connect(CBPrintAfwezigheden, &QCheckBox::toggled, this, [this](bool aan) {
        DEPrintAfwezigVan->setEnabled(aan);
        DEPrintAfwezigTot->setEnabled(aan);
    });
    BVoorbereiden = Basescreens::ActionButton(FUpper, AVoorbereiden, S("BVoorbereiden"));
    BUitvoeren = Basescreens::ActionButton(FUpper, AUitvoeren, S("BUitvoeren"));

    // Must exist before the first AddUpperRow, which adds to it. It gets its place in FUpper when
    // it is added to the vertical layout below.
    FUpperLayout = new QFormLayout;
    AddUpperRow(S("&Schooljaar"), LESchooljaar, LESchooljaar->Editor());
    AddUpperRow(S("Velmora site"), LEWebsite, LEWebsite->Editor());
    AddUpperRow(S("A&cties"), CLBAction, CLBAction);
    AddUpperRow(S("S&orteren op"), CBSort, CBSort);
    AddUpperRow(S("Klassituatie op werkdatum"), DEKlasdatum, DEKlasdatum);
    auto* afwezig = new QHBoxLayout;
    afwezig->addWidget(CBPrintAfwezigheden);
    auto* vanLabel = new QLabel(S("&Van"), FUpper);
    // The buddy makes the shortcut in the label move the focus to the date edit.
    vanLabel->setBuddy(DEPrintAfwezigVan);
    afwezig->addWidget(vanLabel);
    afwezig->addWidget(DEPrintAfwezigVan);
    auto* totLabel = new QLabel(S("&Tot"), FUpper);
    totLabel->setBuddy(DEPrintAfwezigTot);
    afwezig->addWidget(totLabel);
    afwezig->addWidget(DEPrintAfwezigTot);
    afwezig->addStretch(1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(BVoorbereiden);
    knoppen->addWidget(BUitvoeren);
    knoppen->addStretch(1);
    auto* boven = new QVBoxLayout(FUpper);
    boven->setContentsMargins(0, 0, 0, 0);
    boven->addLayout(FUpperLayout);
    boven->addLayout(afwezig);
    boven->addLayout(knoppen);

    PCSelection = new QTabWidget(this);
    PCSelection->setObjectName(S("PCSelection"));
    auto* selectie = Named<QWidget>(S("TSSelectie"), PCSelection);
    GSelection = new TQumoDBgrid(selectie);
    GSelection->setObjectName(S("GSelection"));
    GSelection->SetDataSource(DSSelection);
    GSelection->SetCheckField(S("SELECTED"));
    // The button in the print model column opens the choice of a model for the current row.
    GSelection->SetButtonColumn(S("RA_CODE"), S("..."), [this] { KiesAfdrukModel(); });
    PProgress = new QWidget(selectie);
    PProgress->setObjectName(S("PProgress"));
    LProgress = new QLabel(PProgress);
    LProgress->setObjectName(S("LProgress"));
    PBProgress = new QProgressBar(PProgress);
    PBProgress->setObjectName(S("PBProgress"));
    auto* voortgang = new QHBoxLayout(PProgress);
    voortgang->setContentsMargins(0, 0, 0, 0);
    voortgang->addWidget(LProgress);
    voortgang->addWidget(PBProgress, 1);
    // Stays hidden until PrintSelection has jobs to count; the guard there hides it again.
    PProgress->setVisible(false);
    auto* selectieKnoppen = new QHBoxLayout;
    selectieKnoppen->addWidget(Basescreens::ActionButton(selectie, ASelectieAlles, S("BSelectieAlles")));
    selectieKnoppen->addWidget(Basescreens::ActionButton(selectie, ASelectieNiets, S("BSelectieNiets")));
    selectieKnoppen->addStretch(1);
    auto* selectieLayout = new QVBoxLayout(selectie);
    selectieLayout->addWidget(GSelection, 1);
    selectieLayout->addWidget(PProgress);
    selectieLayout->addLayout(selectieKnoppen);
    PCSelection->addTab(selectie, S("Selectie"));
    MResultaat = new QPlainTextEdit(PCSelection);
    MResultaat->setObjectName(S("MResultaat"));
    MResultaat->setReadOnly(true);
    PCSelection->addTab(MResultaat, S("Resultaat"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FUpper);
    layout->addWidget(PCSelection, 1);
    resize(980, 640);
}

// The buddy is passed separately because a lookup edit gives the focus to its inner editor, while
// the row holds the whole widget. For plain widgets both arguments are the same.
void TWebRapBaseAfdrukForm::AddUpperRow(const QString& caption, QWidget* editor, QWidget* buddy)
{
    auto* label = new QLabel(caption, FUpper);
    label->setBuddy(buddy);
    FUpperLayout->addRow(label, editor);
}

void TWebRapBaseAfdrukForm::InitDataModule()
{
    // InitSchooljaar opens this data set itself when it is still closed, so the order of the two
    // calls does not matter.
    CDSSelectSchooljaar->Open();
}

// Turns null into -1, so callers can test an ID with > 0. A row without a print model gives -1 for
// RA_ID, and KiesAfdrukModel then skips its Locate.
int TWebRapBaseAfdrukForm::IntOf(TDataSet& dataSet, const char* field)
{
    TField* f = dataSet.FieldByName(S(field));
    return f->IsNull() ? -1 : f->AsInteger();
}

QString TWebRapBaseAfdrukForm::StrOf(TDataSet& dataSet, const char* field)
{
    return dataSet.FieldByName(S(field))->AsString();
}

// The screen sets the lookups to -1 for no choice, so callers treat values of 0 and below as
// nothing chosen.
int TWebRapBaseAfdrukForm::SchooljaarID() const
{
    return int(LESchooljaar->GetLookupID());
}

int TWebRapBaseAfdrukForm::WebsiteID() const
{
    return int(LEWebsite->GetLookupID());
}

// Gives -1 without a master, with a closed data set, without the configured field or with a null
// value, so callers need not tell these cases apart.
int TWebRapBaseAfdrukForm::BronID() const
{
    if (!FBronSource || !FBronSource->DataSet() || !FBronSource->DataSet()->Active())
        return -1;
    TField* id = FBronSource->DataSet()->FindField(FConfig.BronIDVeld);
    return id == nullptr || id->IsNull() ? -1 : id->AsInteger();
}

QDate TWebRapBaseAfdrukForm::Klasdatum() const
{
    return DEKlasdatum->Date();
}

int TWebRapBaseAfdrukForm::SortIndex() const
{
    return CBSort->currentIndex();
}

// Used in the job descriptions; without a source or without the configured field the code is empty
// and printing goes on.
QString TWebRapBaseAfdrukForm::GetCodeSource() const
{
    if (!FBronSource || !FBronSource->DataSet())
        return QString();
    TField* code = FBronSource->DataSet()->FindField(FConfig.BronCodeVeld);
    return code ? code->AsString() : QString();
}

// ------------------------------------------------------------------ master and school year

void TWebRapBaseAfdrukForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    QumoDBFormSetMasterBrowser(master);
}

// Raises an error when the master has no data source with the configured ID field; FBronSource
// then keeps its value. It is set before InitSchooljaar, because the change handler of the school
// year needs it to open the sites.
void TWebRapBaseAfdrukForm::QumoDBFormSetMasterBrowser(TDataSource* master)
{
    TDataSource* source = FindDataSourceWithField(master, FConfig.BronIDVeld);
    if (source == nullptr)
        Qumoutils::RaiseClientError(S("Datasource with field ") + FConfig.BronIDVeld + S(" not found"));
    FBronSource = source;
    InitSchooljaar();
}

void TWebRapBaseAfdrukForm::InitSchooljaar()
{
    if (!CDSSelectSchooljaar->Active())
        CDSSelectSchooljaar->Open();
    // The school year that belongs to the working date becomes the first choice.
    const int id = Dbchecks::GetSchooljaarIDFrom(CDSSelectSchooljaar, Adminprefs::WerkDatum().date());
    // When the same year is already chosen, the handler is called directly, so that the sites are
    // fetched again for a new master without depending on a change event.
    if (LESchooljaar->GetLookupID() == id)
        LESchooljaarPropertiesChange();
    else
        LESchooljaar->SetLookupID(id);
}

// Everything below the school year is rebuilt: the job is emptied, the sites are closed, and with
// a source and a year they are opened again with new parameters. Closing the sites calls
// ALeegmakenExecute a second time, which does no harm because FJobID is then already -1.
void TWebRapBaseAfdrukForm::LESchooljaarPropertiesChange()
{
    ALeegmakenExecute();
    CDSQumoWebsites->Close();
    if (FBronSource && SchooljaarID() > 0) {
        CDSQumoWebsites->ParamByName(FConfig.BronIDVeld)->SetValue(BronID());
        CDSQumoWebsites->ParamByName(S("SJ_ID"))->SetValue(SchooljaarID());
        CDSQumoWebsites->Open();
    } else {
        // Without sites to open SitesAfterOpen does not run, so a choice locked by an earlier
        // single site has to be released here.
        LEWebsite->SetLookupID(-1);
        LEWebsite->setEnabled(true);
    }
    UpdateActions();
}

void TWebRapBaseAfdrukForm::SitesAfterOpen()
{
    // One site: that one, and nothing to choose.
    if (!CDSQumoWebsites->IsEmpty() && CDSQumoWebsites->RecordCount() == 1) {
        // With one site its ID is set and the edit is locked. With none or with two, the value
        // becomes -1, and CanPrepare stays false until the user chooses.
        LEWebsite->SetLookupID(CDSQumoWebsites->FieldByName(S("WW_ID"))->AsInteger());
        LEWebsite->setEnabled(false);
    } else {
        LEWebsite->SetLookupID(-1);
        LEWebsite->setEnabled(true);
    }
    OpenAfdrukModellen();
    SitesOpened();
    UpdateActions();
}

// The prepared rows and the print models belong to the source and year of the closed list, so
// neither may outlive it.
void TWebRapBaseAfdrukForm::SitesAfterClose()
{
    ALeegmakenExecute();
    CDSAfdrukModellen->Close();
}

void TWebRapBaseAfdrukForm::OpenAfdrukModellen()
{
    // Closed before the test, so that without a source or school year the list stays closed;
    // KiesAfdrukModel checks for that. The parameters count at the next open.
    CDSAfdrukModellen->Close();
    if (!FBronSource || SchooljaarID() <= 0)
        return;
    CDSAfdrukModellen->ParamByName(S("SJ_ID"))->SetValue(SchooljaarID());
    // The configured name serves both as the field in the master and as the parameter here and in
    // the sites query, so a provider must use that same name.
    CDSAfdrukModellen->ParamByName(FConfig.BronIDVeld)->SetValue(BronID());
    CDSAfdrukModellen->Open();
}

// ------------------------------------------------------------------ the job

QVariantList TWebRapBaseAfdrukForm::GetJobdata()
{
    // Read from the edits at each call. Voorbereiden and Uitvoeren both send it, so a class date
    // or sort order changed between the two counts for the execution.
    TJobGegevens gegevens;
    gegevens.Bron = BronID();
    gegevens.Niveau = AfdrukLevel();
    gegevens.Klasdatum = Klasdatum();
    gegevens.Website = WebsiteID();
    gegevens.Sortering = CBSort->currentIndex();
    gegevens.Entiteit = BronIsEntiteit();
    gegevens.Klasgroep = JobKlasgroep();
    return JobData(gegevens);
}

// Checks the dates against the chosen school year before a job is prepared and again before it is
// executed, as the edits can change in between. The absence dates count only when their box is
// ticked.
void TWebRapBaseAfdrukForm::ControleerDatums()
{
    const int jaar = Dbchecks::GetSchooljaarFromID(CDSSelectSchooljaar, SchooljaarID());
    ControleerDatum(Klasdatum(), jaar, S(cKlasdatumNaam));
    if (CBPrintAfwezigheden->isChecked()) {
        ControleerDatum(DEPrintAfwezigVan->Date(), jaar, S("Afwezigheden van"));
        ControleerDatum(DEPrintAfwezigTot->Date(), jaar, S("Afwezigheden tot"));
    }
}

// Decides both whether the action is enabled and whether AVoorbereidenExecute does anything, so
// the two cannot disagree about the required choices.
bool TWebRapBaseAfdrukForm::CanPrepare() const
{
    return WebsiteID() > 0 && SchooljaarID() > 0;
}

void TWebRapBaseAfdrukForm::AVoorbereidenExecute()
{
    if (!CanPrepare())
        return;
    ControleerDatums();
    // The job ID is kept until the job is emptied. If preparing gives no rows, the next attempt
    // therefore uses the same ID instead of asking for another.
    if (FJobID == -1)
        FJobID = GetJobID();
    // The job must be prepared before the selection opens, because the selection fetches the rows
    // by this job ID and type.
    PrepareJob(JobPuntenOphalen, FJobID, CreateJobData(GetJobdata()));
    CDSSelection->Close();
    CDSSelection->ParamByName(S("JOBID"))->SetValue(FJobID);
    CDSSelection->ParamByName(S("JOBTYPE"))->SetValue(JobPuntenOphalen);
    CDSSelection->Open();
    // With rows present the button turns into Leegmaken, and FLeegmaken records this so that
    // ALeegmakenExecute can turn it back. An empty result leaves Voorbereiden in place for another
    // try.
    if (!CDSSelection->IsEmpty()) {
        FLeegmaken = true;
        Basescreens::SwitchAction(BVoorbereiden, ALeegmaken);
    }
    UpdateActions();
}

// May be called at any time and more than once: each part tests whether there is something to
// undo. It runs for the button, on a change of school year, when the sites close and when the
// screen closes.
void TWebRapBaseAfdrukForm::ALeegmakenExecute()
{
    FErrors.clear();
    CDSSelection->Close();
    if (FJobID != -1) {
        const int job = FJobID;
        // Reset before the call to CleanJob, so a repeated call or a failure does not clean the
        // same job twice. With job 12, the first call cleans 12 and the next one finds -1 and
        // skips this part.
        FJobID = -1;
        CleanJob(JobPuntenOphalen, job, QVariant());
    }
    if (FLeegmaken) {
        FLeegmaken = false;
        Basescreens::SwitchAction(BVoorbereiden, AVoorbereiden);
    }
    UpdateActions();
}

// Works in three steps: check that the rows have their print models, run the job and reread the
// rows, then print. An error in an earlier step prevents the later ones.
void TWebRapBaseAfdrukForm::AUitvoerenExecute()
{
    if (!CDSSelection->Active() || CDSSelection->IsEmpty())
        return;
    ControleerDatums();
    {
        const int positie = CDSSelection->RecNo();
        CDSSelection->DisableControls();
        // The check moves through the rows, so the guard puts the cursor back and enables the
        // controls, also when the error below is raised.
        const auto terug = qScopeGuard([this, positie] {
            if (positie > 0 && positie <= CDSSelection->RecordCount())
                CDSSelection->SetRecNo(positie);
            CDSSelection->EnableControls();
        });
        // One class without a print model stops the whole run before the server does any work, and
        // the message names that class.
        const QString klas = KlasZonderAfdrukmodel(*CDSSelection);
        if (!klas.isEmpty())
            Qumoutils::RaiseClientError(S(SErrGeenAfdrukmodel), {klas});
    }
    {
        // The wait cursor is limited to this block, so it is gone before PrintSelection shows its
        // questions and messages.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        ExecuteJob(JobPuntenOphalen, FJobID, CreateJobData(GetJobdata()));
        // Closing and opening rereads the rows with the results in J_MEMO. The parameters set by
        // Voorbereiden still hold the same job.
        CDSSelection->Close();
        CDSSelection->Open();
    }
    PrintSelection();
}

// ------------------------------------------------------------------ choosing print models

void TWebRapBaseAfdrukForm::KiesAfdrukModel()
{
    // The models can be closed while rows exist, so all three conditions are needed before a model
    // can be chosen.
    if (!CDSSelection->Active() || CDSSelection->IsEmpty() || !CDSAfdrukModellen->Active())
        return;
    const int rvm = IntOf(*CDSSelection, "RVM_ID");
    const int raID = IntOf(*CDSSelection, "RA_ID");
    // Limits the list to models of the row's own subject model: RVM_ID 7 gives the filter
    // RA_RAPPORTVAKKENMODEL_FK=7.
    CDSAfdrukModellen->SetFilter(S("RA_RAPPORTVAKKENMODEL_FK=%1").arg(rvm));
    CDSAfdrukModellen->SetFiltered(true);
    // The data set stays open for the next choice, so the filter of this row must be removed on
    // every way out, including Cancel.
    const auto ongefilterd = qScopeGuard([this] {
        CDSAfdrukModellen->SetFiltered(false);
        CDSAfdrukModellen->SetFilter(QString());
    });
    // Puts the list on the row's present model, so the dialog starts there.
    if (raID > 0)
        CDSAfdrukModellen->Locate(S("RA_ID"), QVariant(raID));
    TWebRapSelectAfdrukmodelDlg dlg(this);
    dlg.SetD(CDSAfdrukModellen);
    // The dialog can be accepted while the filtered list is empty; there is then no record to read
    // a code from.
    if (dlg.exec() != QDialog::Accepted || CDSAfdrukModellen->IsEmpty())
        return;
    const QString code = StrOf(*CDSAfdrukModellen, "RA_CODE");
    SpreidAfdrukmodel(code);
}

void TWebRapBaseAfdrukForm::SpreidAfdrukmodel(const QString& code)
{
    if (!CDSSelection->Active())
        return;
    // The namespace is required, because the plain name would find this member function, which
    // takes just a code.
    WijzigSelectie([this, &code] { Webrapafdrukregels::SpreidAfdrukmodel(*CDSSelection, *CDSAfdrukModellen, code); });
}

void TWebRapBaseAfdrukForm::Selecteer(bool alles)
{
    if (!CDSSelection->Active() || CDSSelection->IsEmpty())
        return;
    WijzigSelectie([this, alles] { Webrapafdrukregels::Selecteer(*CDSSelection, alles); });
}

// Runs a change over many rows as one batch. Automatic commits are off, so the edits are sent
// together by ApplyUpdates. The guard restores the commit mode, the cursor and the controls after
// success and failure alike.
void TWebRapBaseAfdrukForm::WijzigSelectie(const std::function<void()>& wijzig)
{
    const int positie = CDSSelection->RecNo();
    CDSSelection->DisableControls();
    CDSSelection->SetAutoCommit(false);
    const auto terug = qScopeGuard([this, positie] {
        CDSSelection->SetAutoCommit(true);
        if (positie > 0 && positie <= CDSSelection->RecordCount())
            CDSSelection->SetRecNo(positie);
        CDSSelection->EnableControls();
        UpdateActions();
    });
    try {
        wijzig();
        CDSSelection->ApplyUpdates(0);
    } catch (...) {
        // A row that is still being edited is abandoned first, then the pending changes of the
        // other rows are dropped. The exception goes on to the caller, and the guard above still
        // runs.
        if (CDSSelection->State() != TDataSetState::dsBrowse)
            CDSSelection->Cancel();
        CDSSelection->CancelUpdates();
        throw;
    }
}

// ------------------------------------------------------------------ printing

QString TWebRapBaseAfdrukForm::ExportMap()
{
    // The print manager is set up first, since the export folder comes from it. The trailing
    // separator lets a file name be appended directly.
    Appqumoglue::MaybeInitAppPrint();
    const QString map = Adminprefs::WithTrailingSeparator(Printmanager::PrintManager()->ExportDir());
    QDir().mkpath(map);
    return map;
}

// Tells whether a report of this class, model and year is already filed for one of the pupils. An
// empty llids means the whole class. Without a filing manager the answer is false; PrintSelection
// creates it for the filing action.
bool TWebRapBaseAfdrukForm::BestaatInKast(int klas, const QString& modelCode, int modelID, const QList<int>& llids)
{
    if (!FMgrJobNaarKast)
        return false;
    CDSKlasLeerlingen->Close();
    CDSKlasLeerlingen->ParamByName(S("KL_ID"))->SetValue(klas);
    CDSKlasLeerlingen->ParamByName(S("Datum"))->SetValue(Klasdatum());
    CDSKlasLeerlingen->Open();
    const auto dicht = qScopeGuard([this] { CDSKlasLeerlingen->Close(); });
    // The first hit decides, so the remaining pupils are not looked up. With llids {12}, the other
    // pupils of the class are passed over without a query.
    for (CDSKlasLeerlingen->First(); !CDSKlasLeerlingen->Eof(); CDSKlasLeerlingen->Next()) {
        if (!llids.isEmpty() && !llids.contains(IntOf(*CDSKlasLeerlingen, "LL_ID")))
            continue;
        const int jaar = StrOf(*CDSKlasLeerlingen, "SJ_CODE").toInt();
        if (FMgrJobNaarKast->BestaatInKast(IntOf(*CDSKlasLeerlingen, "IU_ID"), modelCode, jaar, modelID))
            return true;
    }
    return false;
}

bool TWebRapBaseAfdrukForm::BevestigOverschrijven()
{
    return Qumodlg::MessageDlg(S(Dmafdrukken::_MsgBestaatreeds), mtWarning, {mbOK, mbCancel}) == mrOk;
}

// Turns the ticked rows into print jobs for one action. It relies on FDrukker, which
// PrintSelection sets just before the call, and does nothing without it.
void TWebRapBaseAfdrukForm::AddAfdrukJobs(int mode)
{
    if (!CDSSelection->Active() || !FDrukker)
        return;
    const TJobMode jobMode = TJobMode(mode);
    // The folder is determined, and created if needed, just for the two modes that write files.
    const bool export_ = jobMode == TJobMode::jmNaarKast || jobMode == TJobMode::jmExport;
    const QString map = export_ ? ExportMap() : QString();
    const QString sortering = Optgenrpt::GetReportSortField(CBSort->currentIndex(), QLatin1Char(','));
    const QString bron = GetCodeSource();
    const int positie = CDSSelection->RecNo();
    CDSSelection->DisableControls();
    const auto terug = qScopeGuard([this, positie] {
        if (positie > 0 && positie <= CDSSelection->RecordCount())
            CDSSelection->SetRecNo(positie);
        CDSSelection->EnableControls();
    });
    for (CDSSelection->First(); !CDSSelection->Eof(); CDSSelection->Next()) {
        // A row needs both its tick and a result; an empty J_MEMO means there is nothing to print
        // for it.
        if (!Geselecteerd(*CDSSelection) || StrOf(*CDSSelection, "J_MEMO").isEmpty())
            continue;
        const int klas = IntOf(*CDSSelection, "KL_ID");
        const int model = IntOf(*CDSSelection, "RA_ID");
        const QString klasCode = StrOf(*CDSSelection, "KL_CODE");
        const QString modelCode = StrOf(*CDSSelection, "RA_CODE");
        // Cancel leaves this class out, and the ones after it.
        if (jobMode == TJobMode::jmNaarKast && BestaatInKast(klas, modelCode, model, {}) && !BevestigOverschrijven())
            break;
        TReportPrintJob* job = FDrukker->AddJob(klas, IntOf(*CDSSelection, "KG_ID"), IntOf(*CDSSelection, "J_ID"), model);
        job->SetDescription(Omschrijving(bron, klasCode, modelCode, Klasdatum()));
        job->SetSortField(sortering);
        job->SetJSONWebData(StrOf(*CDSSelection, "J_MEMO"));
        job->SetMode(jobMode);
        if (export_)
            job->SetExportFile(ExportBestand(map, klasCode, StrOf(*CDSSelection, "KG_CODE"), modelCode));
    }
}

// Each ticked action gets its own data module and job list, so a Cancel while filing does not
// affect the other actions. Errors of all actions are collected in FErrors and shown together at
// the end.
void TWebRapBaseAfdrukForm::PrintSelection()
{
    FErrors.clear();
    for (int mode = 0; mode < CLBAction->count(); ++mode) {
        if (CLBAction->item(mode)->checkState() != Qt::Checked)
            continue;
        auto drukker = std::make_unique<TWebAfdrukDataModule>();
        // Created at the first filing action and kept for later ones. It is moved into the member
        // after InitKast has succeeded, so a failure leaves the member empty and the next attempt
        // starts again.
        if (TJobMode(mode) == TJobMode::jmNaarKast && !FMgrJobNaarKast) {
            auto kast = std::make_unique<TMgrJobNaarKast>();
            kast->InitKast(ClassName());
            FMgrJobNaarKast = std::move(kast);
        }
        drukker->OnPrintReport = [this](TAfdrukDataModule* sender, TReportPrintJob* job, bool& cancel) {
            OnPrintJob(sender, job, cancel);
        };
        drukker->InitDatamodule(DMQumo());
        // When the screen has a connection of its own, the data sets of the new module are moved
        // to it before they are used.
        if (const auto& eigen = FindOwnConnection())
            for (TQumoClientDataSet* cds : {drukker->CDSFormulier(), drukker->CDSKlasLeerlingen(),
                                            drukker->CDSKlasGroepLeerlingen(), drukker->CDSPuntenenModel(),
                                            drukker->CDSVakOnderdeelDMaps(), drukker->CDSTitularis(),
                                            drukker->CDSWebFormulier()})
                cds->SetConnection(eigen);
        drukker->SetWerkDatum(Klasdatum());
        // A plain pointer to the module owned by drukker. The guard is declared later and so runs
        // earlier, which clears the pointer before the module is destroyed.
        FDrukker = drukker.get();
        const auto klaar = qScopeGuard([this] {
            FDrukker = nullptr;
            PProgress->setVisible(false);
            LProgress->clear();
        });
        AddAfdrukJobs(mode);
        // The number of jobs is known only after AddAfdrukJobs, so the progress bar is set up
        // here.
        PBProgress->setMaximum(drukker->Jobs().Count());
        PBProgress->setValue(0);
        PProgress->setVisible(true);
        drukker->PreparePrinting();
        drukker->Printjobs(true);
    }
    DoPrintSelection();
    ToonFouten();
}

// Called for each job while printing. Setting FCurrentJob directs the data file, template and
// parameter callbacks to this job. A caught exception is stored instead of passed on and cancel
// stays false, so the following jobs are still printed.
void TWebRapBaseAfdrukForm::OnPrintJob(TAfdrukDataModule* sender, TReportPrintJob* job, bool& cancel)
{
    cancel = false;
    FBusy = true;
    FCurrentJob = job;
    const auto klaar = qScopeGuard([this, job] {
        LProgress->clear();
        // BeperkDataFile may hand back the job's own file; that one belongs to the job and stays.
        // A separate, limited file is removed once the report is done.
        if (!FDataFile.isEmpty() && FDataFile != job->DataFile())
            QFile::remove(FDataFile);
        FDataFile.clear();
        FCurrentJob = nullptr;
        FBusy = false;
    });
    int nummer = 0;
    // Finds the job's position counting from 1: the third job of five gives 3 and 5 in the
    // progress text.
    for (int i = 0; i < sender->Jobs().Count(); ++i)
        if (sender->Jobs().Job(i) == job)
            nummer = i + 1;
    // The arguments are not checked against the format, so ProgressLabelText must take the number,
    // the count and the description in this order. The temporary UTF-8 strings live until the end
    // of the statement.
    LProgress->setText(QString::asprintf(ProgressLabelText().toUtf8().constData(), nummer, sender->Jobs().Count(),
                                         job->Description().toUtf8().constData()));
    // Paints at once, without waiting for the event loop, which may not run while a report is
    // being made.
    LProgress->repaint();
    PBProgress->setValue(nummer);
    try {
        // The grades of the job's pupils only (one pupil when filing).
        FDataFile = Rapportafdrukhulp::BeperkDataFile(job->DataFile(), S("LL_ID"), Rapportafdrukhulp::Getallen(job->LLIDS()));
        Rapportafdrukhulp::VoerJobUit(*this, S(cRapport), *job, *FMgrJobNaarKast);
    } catch (const Exception& e) {
        FErrors << QStringLiteral("%1=%2").arg(job->ModelID()).arg(e.Message());
    }
}

void TWebRapBaseAfdrukForm::ToonFouten()
{
    if (FErrors.isEmpty())
        return;
    QStringList regels;
    for (const QString& fout : std::as_const(FErrors)) {
        // Splits at the first equals sign, as OnPrintJob puts the model ID before it. For
        // "42=code=3" the position is 2, giving ID 42 and the message "code=3", so equals signs in
        // a message survive.
        const qsizetype is = fout.indexOf(QLatin1Char('='));
        regels << S("Afdrukmodel ID %1: %2").arg(fout.left(is), fout.mid(is + 1));
    }
    Qumodlg::MessageDlg(S("Niet alle rapporten werden afgedrukt:\r\n") + regels.join(S("\r\n")), mtError, {mbOK});
}

// A job whose print model has its own form prints with that file; in other cases the base class
// supplies the template.
QString TWebRapBaseAfdrukForm::GetReportFileName(const QString& reportName)
{
    if (FCurrentJob && FCurrentJob->AfdrukModel() && FCurrentJob->AfdrukModel()->Formulier())
        return FCurrentJob->AfdrukModel()->Formulier()->FileName();
    return TQumoDBForm::GetReportFileName(reportName);
}

void TWebRapBaseAfdrukForm::DoOnGetPrintParams(QStringList& params)
{
    // The job's parameters go in before those of the base class. Outside a job just the base class
    // adds its own.
    if (TReportPrintJob* job = FCurrentJob) {
        TAfdrukInstellingen instellingen;
        instellingen.Klasdatum = Klasdatum();
        instellingen.Niveau = AfdrukLevel();
        instellingen.Afwezigheden = CBPrintAfwezigheden->isChecked();
        instellingen.AfwezigVan = DEPrintAfwezigVan->Date();
        instellingen.AfwezigTot = DEPrintAfwezigTot->Date();
        params << PrintParams(*job, instellingen);
    }
    TQumoDBForm::DoOnGetPrintParams(params);
}

void TWebRapBaseAfdrukForm::ToonResultaat()
{
    // The selection's events can arrive before BuildLayout has made the text box.
    if (!MResultaat)
        return;
    // A closed or empty selection clears the text, so no result of an earlier row stays visible.
    const bool rij = CDSSelection->Active() && !CDSSelection->IsEmpty();
    MResultaat->setPlainText(rij ? StrOf(*CDSSelection, "J_MEMO") : QString());
}

void TWebRapBaseAfdrukForm::UpdateActions()
{
    // Testing one action is enough, because BuildLayout creates them all together before anything
    // there calls this method.
    if (!AVoorbereiden)
        return;
    const bool rijen = CDSSelection->Active() && !CDSSelection->IsEmpty();
    // Voorbereiden is also off while rows are prepared, so the existing job must be emptied before
    // a new one is made.
    AVoorbereiden->setEnabled(CanPrepare() && !FBusy && !FLeegmaken);
    ALeegmaken->setEnabled(!FBusy);
    AUitvoeren->setEnabled(rijen && !FBusy);
    ASelectieAlles->setEnabled(rijen);
    ASelectieNiets->setEnabled(rijen);
}

bool TWebRapBaseAfdrukForm::CanClose()
{
    // The job's rows go with the screen; a server that fails here does not
    // keep the screen open (the framework cleans what is left).
    try {
        // FJobID is already -1 when the server is called, so a later attempt to close does not
        // send the same cleanup again.
        ALeegmakenExecute();
    } catch (const Exception&) {
    }
    return TQumoDBForm::CanClose();
}

void TWebRapBaseAfdrukForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    QStringList acties;
    // Stores the numbers of the ticked rows: with the first and third ticked the value is "0,2".
    for (int i = 0; i < CLBAction->count(); ++i)
        if (CLBAction->item(i)->checkState() == Qt::Checked)
            acties << QString::number(i);
    ini.WriteString(section, S("Acties"), acties.join(QLatin1Char(',')));
    ini.WriteInteger(section, S("Sortering"), CBSort->currentIndex());
    ini.WriteBool(section, S("Afwezigheden"), CBPrintAfwezigheden->isChecked());
}

void TWebRapBaseAfdrukForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Skipping empty parts makes a missing or empty setting an empty list, which leaves all
    // actions unticked.
    const QStringList acties = ini.ReadString(section, S("Acties"), QString()).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int i = 0; i < CLBAction->count(); ++i)
        CLBAction->item(i)->setCheckState(acties.contains(QString::number(i)) ? Qt::Checked : Qt::Unchecked);
    const int sortering = ini.ReadInteger(section, S("Sortering"), 0);
    // A stored index outside the list, such as 5 with two entries, falls back to the first sort
    // order.
    CBSort->setCurrentIndex(sortering >= 0 && sortering < CBSort->count() ? sortering : 0);
    // Changing the box fires toggled, which also enables or disables the two absence dates.
    CBPrintAfwezigheden->setChecked(ini.ReadBool(section, S("Afwezigheden"), false));
}
