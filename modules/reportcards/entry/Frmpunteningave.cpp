/*
 * Grades are entered in two steps on two stacked pages. On the first the user picks a class, pupil
 * or teacher, and Ophalen loads the matching subject parts and periods. StartIngave then prepares
 * a job on the server, reads its points into FKlasPunten and shows them in a grid on the second
 * page. Verwerken stores the points and executes the job, Annuleren drops back to the first page,
 * and the screen refuses to close in between. The base form holds this flow, while the three
 * derived forms supply the lookups, the job data and the grid layout.
 */
#include "entry/Frmpunteningave.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "entry/Frapunteningave.h"
#include "entry/Frapunteningaveoptions.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Drawgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int cJobPuntenIngave = 88;
constexpr auto cPuntenProvider = "DSPPunten";
constexpr auto cVakkenKlasProvider = "DSPBrowseVakOnderdelenPerKlas";
constexpr auto cPeriodesKlasProvider = "DSPBrowsePeriodesPerKlas";
constexpr auto cLeerlingenKlasProvider = "DSPLeerlingenKlas";
constexpr auto cModelOptionsProvider = "DSPGetPuntenModelOptions";
constexpr auto cWegingenProvider = "DSPPeriodeModelPeriodeWegingen";
constexpr auto cKlassenVakleraarProvider = "DSPBrowseKlassenVakleraar";
constexpr auto cVakkenVakleraarProvider = "DSPBrowseVakOnderdelenPerVakleraar";
constexpr auto cLesverdelingProvider = "DSPLLLeerkrachtViaLesverdeling";
// The rows of the grid below the header lines, per screen.
constexpr int cLeerlingRijOffset = 4;
constexpr int cVakRijOffset = 3;
constexpr int cKolomOffset = 1;
const QString cOverzicht = QStringLiteral("overzicht");
// The data name the overview's templates read the points data file by.
const QString cPuntenData = QStringLiteral("Punten");

// The work date of the preferences without its time; the queries for pupils and classes and the
// job data all use it.
QDate Werkdatum()
{
    return Adminprefs::WerkDatum().date();
}

QLabel* Label(QWidget* parent, const char* text, QWidget* buddy)
{
    auto* label = new QLabel(S(text), parent);
    label->setBuddy(buddy);
    return label;
}

// The entry frame's default export layouts: a grid of pupils by subject
// part and period, or one pupil's subject parts by period.
void SetExportLayout(TPuntenIngaveFrame& frame, bool perLeerling)
{
    TCDSExportOptions& cds = frame.DefCDSExportOptions();
    TExcelExportOptions& excel = frame.DefExcelExportOptions();
    // All caption types start at -1, so those not set below have no position; real positions count
    // from 0.
    excel.FixedRowOffsets.fill(-1);
    excel.FixedColOffsets.fill(-1);
    if (perLeerling) {
        const TCaptionType types[] = {ctPeriode, ctStats, ctMax, ctNone};
        for (int i = 0; i < 4; ++i)
            cds.SetFixedRows(i, types[i]);
        excel.FixedRowOffsets[ctPeriode] = 0;
        excel.FixedRowOffsets[ctStats] = 1;
        excel.FixedRowOffsets[ctMax] = 2;
        excel.FixedColOffsets[ctVak] = 0;
        return;
    }
    const TCaptionType types[] = {ctVak, ctPeriode, ctStats, ctMax};
    for (int i = 0; i < 4; ++i)
        cds.SetFixedRows(i, types[i]);
    excel.FixedRowOffsets[ctVak] = 0;
    excel.FixedRowOffsets[ctPeriode] = 1;
    excel.FixedRowOffsets[ctStats] = 2;
    excel.FixedRowOffsets[ctMax] = 3;
    excel.FixedColOffsets[ctLeerling] = 0;
}

} // namespace

// ---------------------------------------------------------------------- base

TPuntenIngaveBaseForm::TPuntenIngaveBaseForm(QWidget* parent, TSoort soort)
    : TQumoDBForm(parent), FSoort(soort), FKlasPunten(std::make_unique<TIngavePuntenGroep>())
{
    CDSPunten = CreateClientDataSet(S(cPuntenProvider));
    CDSPunten->SetIDField(S("J_ID"));
    CDSPunten->ParamByName(S("J_JobId"))->SetValue(soort == isKlas ? -1 : 0);
    CDSBrowseVakOnderdelenPerKlas = CreateClientDataSet(S(cVakkenKlasProvider));
    CDSBrowsePeriodesPerKlas = CreateClientDataSet(S(cPeriodesKlasProvider));
    CDSLeerlingenKlas = CreateClientDataSet(S(cLeerlingenKlasProvider));
    CDSModelOptions = CreateClientDataSet(S(cModelOptionsProvider));
    CDSPeriodeModelPeriodeWegingen = CreateClientDataSet(S(cWegingenProvider));
    // No period model has been loaded yet. LoadWegingen later puts the current one in this
    // parameter and compares against it to avoid a second load.
    CDSPeriodeModelPeriodeWegingen->ParamByName(S("MP_ID"))->SetValue(-1);
    // These datasets only feed lists and settings. CDSPunten is the one that Verwerken writes to.
    for (TQumoClientDataSet* cds : {CDSBrowseVakOnderdelenPerKlas, CDSBrowsePeriodesPerKlas, CDSLeerlingenKlas,
                                    CDSModelOptions, CDSPeriodeModelPeriodeWegingen})
        cds->SetReadOnly(true);
    SetMainDataSource(CreateDataSource(CDSPunten));
    Screenrights::NoInsertOrDelete(*this);

    PCIngave = new QStackedWidget(this);
    PCIngave->setObjectName(S("PCIngave"));
    TSVoorbereiden = new QWidget(PCIngave);
    TSVoorbereiden->setObjectName(S("TSVoorbereiden"));
    TSVoorbereiden->setWindowTitle(S("Voorbereiden"));
    TSIngave = new QWidget(PCIngave);
    TSIngave->setObjectName(S("TSIngave"));
    TSIngave->setWindowTitle(S("Ingave punten"));
    PCIngave->addWidget(TSVoorbereiden);
    PCIngave->addWidget(TSIngave);

    PSelectie = new QWidget(TSVoorbereiden);
    PSelectie->setObjectName(S("PSelectie"));
    FOptions = new TIngaveOptionsFrame(TSVoorbereiden);
    auto* voorbereiden = new QVBoxLayout(TSVoorbereiden);
    voorbereiden->addWidget(PSelectie);
    voorbereiden->addWidget(FOptions, 1);

    FPunten = new TPuntenIngaveFrame(TSIngave);
    auto* ingave = new QVBoxLayout(TSIngave);
    ingave->setContentsMargins(0, 0, 0, 0);
    ingave->addWidget(FPunten);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PCIngave);

    FOptions->OnOK = Guarded([this] { StartIngave(); });
    FOptions->InitFrame();
    // The grid receives a pointer into FKlasPunten instead of a copy, and FKlasPunten is what
    // Verwerken writes to the database.
    FPunten->OnGetPunt = [this](TLeerlingDef* ll, TVakOnderdeelDef* vak, TPeriodeDef* pe, TIngavePunt*& value) {
        DoGetPunt(ll, vak, pe, value);
    };
    FPunten->OnSave = Guarded([this] { Verwerken(); });
    FPunten->OnCancel = Guarded([this] { Annuleren(); });
    FPunten->InitFrame();
    SetExportLayout(*FPunten, soort == isLeerling);

    // The points overview prints the points data file of the grid shown.
    AddReportDef(cOverzicht, S("dummy.arf"), true);
    // DoBeforePrint fills FPuntenDataFileName, so before the first overview this answers with an
    // empty name. Any other data name also gets an empty name.
    OnGetReportDataFile = [this](TQumoForm&, const QString& dataName, QString& fileName) {
        if (dataName.compare(cPuntenData, Qt::CaseInsensitive) == 0 && !FPuntenDataFileName.isEmpty())
            fileName = FPuntenDataFileName;
        else
            fileName.clear();
    };
}

// Owns: its hook on the master screen's dataset, handed back when it goes.
TPuntenIngaveBaseForm::~TPuntenIngaveBaseForm()
{
    // Nothing of the screen answers while its own parts go.
    SilenceData();
    // The hook is released before the frames are shut down, so that a master list opening again
    // can't call into a screen that is half gone.
    FMaster.Release();
    FPunten->DoneFrame();
    FOptions->DoneFrame();
}

bool TPuntenIngaveBaseForm::Ingave() const
{
    return PCIngave->currentWidget() == TSIngave;
}

void TPuntenIngaveBaseForm::Melding(const QString& text)
{
    Qumodlg::MessageDlg(text, mtInformation, {mbOK});
}

void TPuntenIngaveBaseForm::SetFrameCaption(const QString& text)
{
    FPunten->LCaption->setText(text);
}

// Gives -1 for a missing, closed or empty dataset and for an absent or null field. The screens use
// -1 as "nothing chosen", so callers can pass the result straight on to Ophalen or a query
// parameter.
int TPuntenIngaveBaseForm::IntOf(TDataSet* dataSet, const char* field)
{
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty())
        return -1;
    TField* f = dataSet->FindField(S(field));
    return f && !f->IsNull() ? f->AsInteger() : -1;
}

TDataSet* TPuntenIngaveBaseForm::MasterDataSet() const
{
    return FMaster.DataSet();
}

// Searches upward from the hooked source for one with an IS_ID field; null as long as no master is
// hooked.
TDataSource* TPuntenIngaveBaseForm::InstellingSource() const
{
    return FMaster.Source() ? FindDataSourceWithField(FMaster.Source(), S("IS_ID")) : nullptr;
}

// FMasterField is set in the constructor of each derived form, so it is known by the time the hook
// looks for its source. Without a master the hook gets null.
void TPuntenIngaveBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FMaster.Hook(master ? FindDataSourceWithField(master, FMasterField) : nullptr,
                 [this](TDataSet&) { RunUserAction([this] { MasterAfterOpen(); }); });
    // The institution list follows this screen's group.
    if (TDataSource* instelling = InstellingSource())
        for (TQumoForm* form = GetMasterBrowserForm(); form; form = form->GetMasterBrowserForm())
            if (auto* dbForm = dynamic_cast<TQumoDBForm*>(form); dbForm && dbForm->MainDataSource() == instelling) {
                dbForm->SetGroup(Group());
                break;
            }
}

// The set-up runs once, at the first show. Later shows skip it, so the job id and the choices made
// stay the same for the life of the screen.
void TPuntenIngaveBaseForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FShown)
        return;
    FShown = true;
    RunUserAction([this] {
        FJobId = GetJobID();
        // Eight empty slots, so that CanClose has a complete list to hand to CleanJob even if no
        // entry was ever started.
        FJobData = QVariantList(8);
        // Kept because SetFrameCaption overwrites the label with the chosen class or pupil.
        FSavCaptionKlas = FPunten->LCaption->text();
        FPunten->SetShowOnly(ReadOnly() || (RightsMask() & RightEdit) == 0);
        DoShow();
    });
}

// Raises an error when the model has no options. The dataset is closed before the error is raised,
// and the Ophalen methods that call this reset their stored ids, so a new attempt is not skipped.
void TPuntenIngaveBaseForm::LoadModelOptions(int muID)
{
    CDSModelOptions->Close();
    CDSModelOptions->ParamByName(S("MU_ID"))->SetValue(muID);
    CDSModelOptions->Open();
    if (CDSModelOptions->IsEmpty()) {
        CDSModelOptions->Close();
        Qumoutils::RaiseClientError(S("Geen opties voor model %d gevonden."), {muID});
    }
    // Only the lowest bit of MU_OPTIES decides on remarks: a value of 5 allows them, a value of 4
    // doesn't.
    FOptions->SetAllowRemarks((CDSModelOptions->FieldByName(S("MU_OPTIES"))->AsInteger() & 1) != 0);
    FPunten->SetMaxRemarkLength(CDSModelOptions->FieldByName(S("MU_MAXOPMERKINGLENGTE"))->AsInteger());
    CDSModelOptions->Close();
}

// Closes the subject dataset it was handed, and reopens and closes the period dataset. A caller
// that needs fields from the period rows has to read them beforehand. LoadFrame comes last because
// it shows both lists.
void TPuntenIngaveBaseForm::LoadDefinities(TQumoClientDataSet& vakken, int klID)
{
    vakken.First();
    FOptions->Vakken().LoadFromDataset(vakken);
    vakken.Close();
    CDSBrowsePeriodesPerKlas->Close();
    CDSBrowsePeriodesPerKlas->ParamByName(S("KL_ID"))->SetValue(klID);
    CDSBrowsePeriodesPerKlas->Open();
    FOptions->Periodes().LoadFromDataSet(*CDSBrowsePeriodesPerKlas);
    CDSBrowsePeriodesPerKlas->Close();
    FOptions->LoadFrame();
}

// Fills the selections that the job data and the grid are built from. Both are cleared first, so a
// failed check can't leave periods of an earlier round behind.
bool TPuntenIngaveBaseForm::CheckSelectie()
{
    FSelectedVakken.clear();
    FSelectedPeriodes.clear();
    FOptions->GetSelectedVakken(FSelectedVakken);
    if (FSelectedVakken.isEmpty()) {
        Melding(S("Gelieve één of meerdere vakken te selecteren"));
        return false;
    }
    FOptions->GetSelectedPeriodes(FSelectedPeriodes);
    if (FSelectedPeriodes.isEmpty()) {
        Melding(S("Gelieve één of meerdere periodes te selecteren"));
        return false;
    }
    return true;
}

bool TPuntenIngaveBaseForm::LoadKlasLeerlingen()
{
    CDSLeerlingenKlas->Close();
    CDSLeerlingenKlas->ParamByName(S("KL_ID"))->SetValue(FKLID);
    CDSLeerlingenKlas->ParamByName(S("Werkdatum"))->SetValue(Werkdatum());
    CDSLeerlingenKlas->Open();
    if (CDSLeerlingenKlas->IsEmpty()) {
        CDSLeerlingenKlas->Close();
        Melding(S("Er zijn geen leerlingen gevonden"));
        return false;
    }
    // Sorting has to come before loading, because the order of FSelectedLeerlingen is the order of
    // the grid rows.
    Rapportingave::SortLeerlingen(*CDSLeerlingenKlas, FOptions->LeerlingSort());
    FSelectedLeerlingen.LoadFromDataset(*CDSLeerlingenKlas);
    return true;
}

bool TPuntenIngaveBaseForm::CheckStart()
{
    return CheckSelectie() && LoadKlasLeerlingen();
}

// The job reads its input by position, so the slots must not move. For class 12 the list starts
// with 0, 12 and ends with 0. The pupil form changes the start to 1 and the pupil's LoopbaanID and
// empties slot 5; the teacher form sets slot 7 to 1. Both call this version first and then
// overwrite their slots.
void TPuntenIngaveBaseForm::FillJobData()
{
    FJobData = QVariantList(8);
    FJobData[0] = 0;
    FJobData[1] = FKLID;
    FJobData[2] = QDateTime(Werkdatum(), QTime(0, 0));
    FJobData[3] = FPMID;
    FJobData[4] = Rapportingave::CreatePeriodeIDKolomArray(FSelectedPeriodes);
    FJobData[5] = int(FOptions->LeerlingSort());
    FJobData[6] = Rapportingave::CreateVakIDArray(FSelectedVakken);
    FJobData[7] = 0;
}

// Data points into FKlasPunten and DoGetPunt casts it back. The links belong to the points just
// loaded, so StartIngave lays them anew after each load.
void TPuntenIngaveBaseForm::LinkLeerlingen()
{
    for (int i = 0; i < FSelectedLeerlingen.Count(); ++i) {
        TLeerlingDef* ll = FSelectedLeerlingen.GetLL(i);
        ll->Data = FKlasPunten->LeerlingByLBID(ll->LoopbaanID);
    }
}

void TPuntenIngaveBaseForm::LoadWegingen()
{
    TParam* mp = CDSPeriodeModelPeriodeWegingen->ParamByName(S("MP_ID"));
    // The parameter alone proves nothing: at first it is -1, and FPMID can be -1 as well, while no
    // weights were loaded. An Open that failed also leaves the new id in the parameter, with the
    // dataset closed, and is then tried again.
    if (mp->AsInteger() == FPMID && CDSPeriodeModelPeriodeWegingen->Active())
        return;
    CDSPeriodeModelPeriodeWegingen->Close();
    mp->SetValue(FPMID);
    CDSPeriodeModelPeriodeWegingen->Open();
    FPunten->Wegingen().Clear();
    FPunten->Wegingen().LoadFromDataset(*CDSPeriodeModelPeriodeWegingen);
}

// Pupils form the rows, below the four caption lines that SetExportLayout sets for this layout;
// subject parts and periods form the columns after one fixed column. The per-pupil form overrides
// this.
void TPuntenIngaveBaseForm::BuildFrame()
{
    FPunten->BuildLeerlingRowMap(FSelectedLeerlingen, cLeerlingRijOffset);
    FPunten->BuildVakPeriodeColMap(FSelectedVakken, FSelectedPeriodes, cKolomOffset, FOptions->Remarks());
}

// The order matters. CheckStart fills the selections that FillJobData packs, PrepareJob has to run
// before CDSPunten reads the job's record, and the points must be loaded and linked before
// LoadFrame asks for them. A failed check leaves the screen on the first page with no job touched.
void TPuntenIngaveBaseForm::StartIngave()
{
    if (!CheckStart())
        return;
    FillJobData();
    const QVariant data(FJobData);
    // The same job id serves every round of this screen, so the job is cleaned before it is
    // prepared again.
    CleanJob(cJobPuntenIngave, FJobId, data);
    PrepareJob(cJobPuntenIngave, FJobId, data);
    CDSPunten->Close();
    CDSPunten->ParamByName(S("J_JobId"))->SetValue(FJobId);
    CDSPunten->Open();
    FKlasPunten->LoadFromBlobField(*CDSPunten->FieldByName(S("J_MEMO")));
    LinkLeerlingen();
    LoadWegingen();
    BuildFrame();
    FPunten->SetDecimalen(FOptions->AantalDecimalen());
    FPunten->SetEnterKeyDirection(FOptions->EnterKeyDirection());
    FPunten->SetEnterSkipsComment(FOptions->EnterSkipsRemark());
    FPunten->LoadFrame();
    // From this moment Ingave() is true and CanClose refuses, so the switch waits until everything
    // above has succeeded.
    PCIngave->setCurrentWidget(TSIngave);
    FPunten->GPunten->setFocus();
}

void TPuntenIngaveBaseForm::DoGetPunt(TLeerlingDef* leerling, TVakOnderdeelDef* vak, TPeriodeDef* periode,
                                      TIngavePunt*& value)
{
    // Set first, so that a pupil without linked points, or a missing subject part or period, gives
    // the grid null.
    value = nullptr;
    auto* item = leerling ? static_cast<TIngavePuntenGroepItem*>(leerling->Data) : nullptr;
    if (!item || !vak || !periode)
        return;
    value = item->VakPunten().VakByID(vak->ID())->PeriodePunten().FindPeriodeByID(periode->ID());
}

// Puts the points in the memo field, sends the record to the server and only then executes the
// job, which works from the stored points. If saving fails, the error leaves the method early: the
// job isn't executed and the grid stays open with the input.
void TPuntenIngaveBaseForm::Verwerken()
{
    if (CDSPunten->State() == TDataSetState::dsBrowse)
        CDSPunten->Edit();
    FKlasPunten->SaveToBlobField(*CDSPunten->FieldByName(S("J_MEMO")));
    CDSPunten->Post();
    // With no changes there is nothing to send, and the job still runs. The argument 0 means that
    // no errors are accepted, and a result above 0 is the number of records that failed.
    if (CDSPunten->ChangeCount() > 0 && CDSPunten->ApplyUpdates(0) > 0)
        Qumoutils::RaiseClientError(S("De punten konden niet bewaard worden."));
    ExecuteJob(cJobPuntenIngave, FJobId, CreateJobData({FPMID}));
    Annuleren();
}

// Also the last step of Verwerken. By then the record has been posted and is back in browse state,
// so Cancel is skipped and the saved points are kept.
void TPuntenIngaveBaseForm::Annuleren()
{
    if (CDSPunten->Active() && CDSPunten->State() != TDataSetState::dsBrowse)
        CDSPunten->Cancel();
    CDSLeerlingenKlas->Close();
    PCIngave->setCurrentWidget(TSVoorbereiden);
}

// During entry the user has to choose between processing and cancelling. Otherwise the job is
// cleaned with the data of the last round; without a job id there is nothing to clean.
bool TPuntenIngaveBaseForm::CanClose()
{
    if (Ingave()) {
        Melding(S("Dit scherm kan maar verlaten worden via Verwerken of Annuleren"));
        return false;
    }
    if (FJobId > 0)
        RunUserAction([this] { CleanJob(cJobPuntenIngave, FJobId, QVariant(FJobData)); });
    FKlasPunten->Clear();
    return true;
}

void TPuntenIngaveBaseForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    FOptions->SavePrefs(ini, section + S(".Prefs"));
    FPunten->SavePrefs(ini, section + S(".Export"));
}

void TPuntenIngaveBaseForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Older versions kept these in sections every screen shared.
    MoveOldSettings(ini, S("Prefs"), section + S(".Prefs"),
                    {S("Sort"), S("Decimals"), S("Topdown"), S("Remarks"), S("SkipRemark")});
    MoveOldSettings(ini, S("Export"), section + S(".Export"), {S("FileName"), S("InitialDir")});
    // Loading comes after the move, so that values from the old shared sections count in this same
    // restore.
    FOptions->LoadPrefs(ini, section + S(".Prefs"));
    FPunten->LoadPrefs(ini, section + S(".Export"));
}

// Left empty on purpose of the override: the base form's version doesn't run for this screen, so
// nothing is taken over from the other form.
void TPuntenIngaveBaseForm::CopySecurity(const TQumoDBForm&)
{
}

// For the overview this has to run before the other report methods, since they hand out what it
// sets: the data file name, the dataset loaded from that file and the template name. Other reports
// go straight to the base form.
bool TPuntenIngaveBaseForm::DoBeforePrint(const QString& reportName)
{
    if (reportName.compare(cOverzicht, Qt::CaseInsensitive) == 0) {
        // Only the grid on the entry page prints; a cancelled print dialog
        // cancels the print.
        if (!Ingave())
            return false;
        const QString bestand = FPunten->GenerateCDSFromPunten(QString());
        if (bestand.isEmpty())
            return false;
        FPuntenDataFileName = bestand;
        FPuntenData = std::make_unique<TDataSet>();
        FPuntenData->LoadFromFile(bestand);
        FPuntenData->SetName(cPuntenData);
        if (FPunten->PuntenReportFileName().isEmpty())
            return false;
    }
    return TQumoDBForm::DoBeforePrint(reportName);
}

// The overview takes its template from the entry frame, so the file name given at registration in
// the constructor is not the one used.
QString TPuntenIngaveBaseForm::GetReportFileName(const QString& reportName)
{
    if (reportName.compare(cOverzicht, Qt::CaseInsensitive) == 0)
        return FPunten->PuntenReportFileName();
    return TQumoDBForm::GetReportFileName(reportName);
}

TDataSet* TPuntenIngaveBaseForm::ListReportDataSet(const QString& reportName)
{
    // Without the model's template the data file prints as a list.
    if (reportName.compare(cOverzicht, Qt::CaseInsensitive) == 0)
        return FPuntenData.get();
    return TQumoDBForm::ListReportDataSet(reportName);
}

void TPuntenIngaveBaseForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // The class of the last fetch is passed, which is also the class the grid was built for.
    params << S("KL_ID=%1").arg(FKLID);
}

// ---------------------------------------------------------------------- per class

TPuntenIngavePerKlasForm::TPuntenIngavePerKlasForm(QWidget* parent) : TPuntenIngaveBaseForm(parent, isKlas)
{
    SetCaption(S("Rapport Ingave punten Ingave punten per klas"));
    SetGroup(S("Ingave punten per klas"));
    SetTabCaption(S("Ingave punten per klas"));
    SetDefaultBrowserForm(S("TBrowseKlassenMetRapportForm"));
    // DoSetMasterBrowser uses this field name to find the list to follow, so it has to be set
    // during construction.
    FMasterField = S("KL_ID");

    LEKlas = new TQumoCustomLookupEdit(PSelectie);
    LEKlas->setObjectName(S("LEKlas"));
    // Changing the class empties the lists until the user fetches again. Otherwise subject parts
    // and periods of the old class could be combined with the new name on screen.
    LEKlas->OnChange = Guarded([this] { Ophalen(-1); });
    BOphalen = Schermdelen::Knop(PSelectie, S("&Ophalen"), "BOphalen", [this] { Ophalen(int(LEKlas->GetLookupID())); });
    auto* layout = new QHBoxLayout(PSelectie);
    layout->addWidget(Label(PSelectie, "&Klas", LEKlas->Editor()));
    layout->addWidget(LEKlas);
    layout->addWidget(BOphalen);
    layout->addStretch();
}

// Owns: the data file of the points it wrote.
TPuntenIngavePerKlasForm::~TPuntenIngavePerKlasForm()
{
    if (!FPuntenDataFileName.isEmpty() && QFile::exists(FPuntenDataFileName))
        QFile::remove(FPuntenDataFileName);
}

void TPuntenIngavePerKlasForm::DoSetMasterBrowser(TDataSource* master)
{
    TPuntenIngaveBaseForm::DoSetMasterBrowser(master);
    // The lookup works on the master list itself, and Ophalen reads the model and description from
    // the current row of that same list.
    LEKlas->SetLookupDataSet(MasterDataSet(), S("KL_ID"), S("KL_CODE"));
}

void TPuntenIngavePerKlasForm::MasterAfterOpen()
{
    // During entry the chosen class has to stay, since the running job and the grid belong to it.
    if (!Ingave())
        LEKlas->SetLookupID(-1);
}

// Asking for the class already loaded does nothing: 12 followed by 12 queries once, but 12, -1, 12
// loads it again. With -1 the model options and caption are skipped, while the queries still run
// and replace the old lists. The id is stored before the loading, which is why a failure has to
// reset it.
void TPuntenIngavePerKlasForm::Ophalen(int klID)
{
    if (klID == FKLID)
        return;
    FKLID = klID;
    try {
        TDataSet* master = MasterDataSet();
        FPMID = klID >= 0 ? IntOf(master, "MU_PERIODEMODEL_FK") : -1;
        if (klID >= 0) {
            LoadModelOptions(IntOf(master, "MU_ID"));
            SetFrameCaption(SavCaption() + LEKlas->Text() + S("  ") +
                            master->FieldByName(S("KL_OMSCHRIJVING"))->AsString());
        }
        CDSBrowseVakOnderdelenPerKlas->Close();
        CDSBrowseVakOnderdelenPerKlas->ParamByName(S("KL_ID"))->SetValue(klID);
        CDSBrowseVakOnderdelenPerKlas->Open();
        LoadDefinities(*CDSBrowseVakOnderdelenPerKlas, klID);
    } catch (...) {
        // The next fetch of this class tries again.
        FKLID = -1;
        throw;
    }
}

// ---------------------------------------------------------------------- per pupil

TPuntenIngavePerLeerlingForm::TPuntenIngavePerLeerlingForm(QWidget* parent)
    : TPuntenIngaveBaseForm(parent, isLeerling)
{
    SetCaption(S("Rapport Ingave punten Ingave punten per leerling"));
    SetGroup(S("Ingave punten per leerling"));
    SetTabCaption(S("Ingave punten per leerling"));
    FMasterField = S("LB_ID");
    // One pupil at a time is entered, so an order of pupils has no use here; FillJobData empties
    // that slot too.
    FOptions->SetShowLeerlingSort(false);

    LELeerling = new TQumoCustomLookupEdit(PSelectie);
    LELeerling->setObjectName(S("LELeerling"));
    // Changes only the caption. The pupils come from the master list, whose class DoShow and
    // MasterAfterOpen have already fetched, so another pupil needs no new query.
    LELeerling->OnChange = Guarded([this] {
        if (!Ingave() && LELeerling->GetLookupID() >= 0)
            SetFrameCaption(SavCaption() + S(" : ") + LELeerling->Text() + S(" ") +
                            MasterDataSet()->FieldByName(S("LL_VOORNAAM"))->AsString());
    });
    auto* layout = new QHBoxLayout(PSelectie);
    layout->addWidget(Label(PSelectie, "&Leerling", LELeerling->Editor()));
    layout->addWidget(LELeerling);
    layout->addStretch();
}

void TPuntenIngavePerLeerlingForm::DoSetMasterBrowser(TDataSource* master)
{
    TPuntenIngaveBaseForm::DoSetMasterBrowser(master);
    LELeerling->SetLookupDataSet(MasterDataSet(), S("LB_ID"), S("LL_NAAM"));
}

// Reading the list moves the master's current row. The pupil it stood on is remembered and looked
// up again afterwards, so the list the user came from keeps its place. The selection is cleared
// first and stays empty when the master is closed.
void TPuntenIngavePerLeerlingForm::LoadMasterLeerlingen()
{
    TDataSet* master = MasterDataSet();
    FSelectedLeerlingen.Clear();
    if (!master || !master->Active())
        return;
    const int lbID = IntOf(master, "LB_ID");
    master->First();
    FSelectedLeerlingen.LoadFromDataset(*master);
    if (lbID >= 0)
        master->Locate(S("LB_ID"), QVariant(lbID));
}

// Opens the screen on the pupil selected in the master list. The pupils are loaded before the
// lookup is set, because GekozenLeerling searches the loaded list.
void TPuntenIngavePerLeerlingForm::DoShow()
{
    TDataSet* master = MasterDataSet();
    const int lbID = IntOf(master, "LB_ID");
    Ophalen(IntOf(master, "KL_ID"));
    LoadMasterLeerlingen();
    LELeerling->SetLookupID(lbID);
}

void TPuntenIngavePerLeerlingForm::MasterAfterOpen()
{
    // The pupil chosen earlier may be absent from the reopened list, so the choice is cleared
    // before the class and its pupils are loaded.
    LELeerling->SetLookupID(-1);
    Ophalen(IntOf(MasterDataSet(), "KL_ID"));
    LoadMasterLeerlingen();
}

// Does the same as the class form's fetch, but takes the model and period model from the period
// rows instead of the master list.
void TPuntenIngavePerLeerlingForm::Ophalen(int klID)
{
    if (klID == FKLID)
        return;
    FKLID = klID;
    try {
        CDSBrowseVakOnderdelenPerKlas->Close();
        CDSBrowseVakOnderdelenPerKlas->ParamByName(S("KL_ID"))->SetValue(klID);
        CDSBrowseVakOnderdelenPerKlas->Open();
        CDSBrowsePeriodesPerKlas->Close();
        CDSBrowsePeriodesPerKlas->ParamByName(S("KL_ID"))->SetValue(klID);
        CDSBrowsePeriodesPerKlas->Open();
        // Both ids are read here because LoadDefinities closes this dataset. Without period rows
        // they become -1 and the model options are left as they were.
        const int muID = IntOf(CDSBrowsePeriodesPerKlas, "MU_ID");
        FPMID = IntOf(CDSBrowsePeriodesPerKlas, "MP_ID");
        if (muID != -1)
            LoadModelOptions(muID);
        LoadDefinities(*CDSBrowseVakOnderdelenPerKlas, klID);
    } catch (...) {
        FKLID = -1;
        throw;
    }
}

// Null when nothing is chosen and when the chosen pupil isn't in the loaded list. FillJobData uses
// the result without a test, and relies on CheckStart having refused null.
TLeerlingDef* TPuntenIngavePerLeerlingForm::GekozenLeerling() const
{
    const qint64 lbID = LELeerling->GetLookupID();
    return lbID < 0 ? nullptr : FSelectedLeerlingen.FindLeerlingByLBID(int(lbID));
}

// Replaces the base check instead of extending it: the pupils were already loaded from the master
// list, so the class query isn't needed.
bool TPuntenIngavePerLeerlingForm::CheckStart()
{
    if (!CheckSelectie())
        return false;
    if (!GekozenLeerling()) {
        Melding(S("Gelieve een leerling te selecteren"));
        return false;
    }
    return true;
}

void TPuntenIngavePerLeerlingForm::FillJobData()
{
    TPuntenIngaveBaseForm::FillJobData();
    FJobData[0] = 1;
    FJobData[1] = GekozenLeerling()->LoopbaanID;
    FJobData[5] = QVariant();
}

// The job is asked for one pupil, while the list holds all pupils of the master. For those whose
// Data turns out null, DoGetPunt returns no points.
void TPuntenIngavePerLeerlingForm::LinkLeerlingen()
{
    for (int i = 0; i < FSelectedLeerlingen.Count(); ++i) {
        TLeerlingDef* ll = FSelectedLeerlingen.GetLL(i);
        ll->Data = FKlasPunten->FindLeerlingByLBID(ll->LoopbaanID);
    }
}

// The grid belongs to one pupil, who is set on the frame instead of having a row. Subject parts
// form the rows, below three caption lines, and periods form the columns.
void TPuntenIngavePerLeerlingForm::BuildFrame()
{
    FPunten->SetLeerlingDef(GekozenLeerling());
    FPunten->BuildVakRowMap(FSelectedVakken, cVakRijOffset);
    FPunten->BuildPeriodeColMap(FSelectedPeriodes, cKolomOffset, FOptions->Remarks());
}

void TPuntenIngavePerLeerlingForm::DoOnGetPrintParams(QStringList& params)
{
    TPuntenIngaveBaseForm::DoOnGetPrintParams(params);
    if (TLeerlingDef* ll = GekozenLeerling())
        params << S("LB_ID=%1").arg(ll->LoopbaanID);
}

// ---------------------------------------------------------------------- per subject teacher

TPuntenIngavePerVakleraarForm::TPuntenIngavePerVakleraarForm(QWidget* parent)
    : TPuntenIngaveBaseForm(parent, isVakleraar)
{
    SetCaption(S("Rapport Ingave punten Ingave punten per vakleraar"));
    SetGroup(S("Ingave punten per vakleraar"));
    SetTabCaption(S("Ingave punten per vakleraar"));
    SetDefaultBrowserForm(S("TBrowsePersForm"));
    FMasterField = S("PS_ID");
    AddReportDef(S("Klaslijst"), S("ollkl2.arf"));
    AddReportDef(S("Klaslijst met foto"), S("oklfoto.arf"));

    CDSBrowseKlassenVakleraar = CreateClientDataSet(S(cKlassenVakleraarProvider));
    CDSBrowseKlassenVakleraar->SetIDField(S("KL_ID"));
    CDSBrowseKlassenVakleraar->SetReadOnly(true);
    CDSBrowseKlassenVakleraar->Sort(S("KL_CODE;KL_OMSCHRIJVING;KL_ID"));
    CDSBrowseVakOnderdelenPerVakleraar = CreateClientDataSet(S(cVakkenVakleraarProvider));
    CDSBrowseVakOnderdelenPerVakleraar->SetReadOnly(true);
    CDSLesverdelingLL = CreateClientDataSet(S(cLesverdelingProvider));
    CDSLesverdelingLL->SetReadOnly(true);

    LEVakleraar = new TQumoCustomLookupEdit(PSelectie);
    LEVakleraar->setObjectName(S("LEVakleraar"));
    LEKlas = new TQumoCustomLookupEdit(PSelectie);
    LEKlas->setObjectName(S("LEKlas"));
    LEKlas->SetLookupDataSet(CDSBrowseKlassenVakleraar, S("KL_ID"), S("KL_CODE"));
    // Another teacher means other classes, so the class is cleared before the class list is opened
    // again.
    LEVakleraar->OnChange = Guarded([this] {
        LEKlas->SetLookupID(-1);
        OpenKlassen();
    });
    LEKlas->OnChange = Guarded([this] { Ophalen(-1, -1); });
    BOphalen = new QPushButton(S("&Ophalen"), PSelectie);
    BOphalen->setObjectName(S("BOphalen"));
    connect(BOphalen, &QPushButton::clicked, this, Guarded([this] {
                const qint64 ps = LEVakleraar->GetLookupID();
                const qint64 kl = LEKlas->GetLookupID();
                // No choice is sent as 0, not -1. After a change the stored ids are -1 and -1, so
                // the pair 0 and 0 differs from them and the fetch runs instead of returning at
                // once.
                Ophalen(ps < 0 ? 0 : int(ps), kl < 0 ? 0 : int(kl));
            }));
    auto* layout = new QHBoxLayout(PSelectie);
    layout->addWidget(Label(PSelectie, "Vak&titularis", LEVakleraar->Editor()));
    layout->addWidget(LEVakleraar);
    layout->addWidget(Label(PSelectie, "&Klas", LEKlas->Editor()));
    layout->addWidget(LEKlas);
    layout->addWidget(BOphalen);
    layout->addStretch();
}

void TPuntenIngavePerVakleraarForm::DoSetMasterBrowser(TDataSource* master)
{
    TPuntenIngaveBaseForm::DoSetMasterBrowser(master);
    TDataSource* instelling = InstellingSource();
    // OpenKlassen and CheckStart filter on the institution, so a missing one is reported when the
    // master is set.
    if (!instelling || !instelling->DataSet())
        Qumoutils::RaiseClientError(S("Geen school gevonden om klaslijst op te halen"));
    LEVakleraar->SetLookupDataSet(MasterDataSet(), S("PS_ID"), S("PS_NAAM"));
}

int TPuntenIngavePerVakleraarForm::IsID() const
{
    TDataSource* instelling = InstellingSource();
    return instelling ? IntOf(instelling->DataSet(), "IS_ID") : -1;
}

// The teacher comes from the current row of the master list, not from the lookup field, so that
// row has to be the chosen teacher when this runs.
void TPuntenIngavePerVakleraarForm::OpenKlassen()
{
    CDSBrowseKlassenVakleraar->Close();
    CDSBrowseKlassenVakleraar->ParamByName(S("IS_ID"))->SetValue(IsID());
    CDSBrowseKlassenVakleraar->ParamByName(S("WerkDatum"))->SetValue(Werkdatum());
    CDSBrowseKlassenVakleraar->ParamByName(S("PS_ID"))->SetValue(IntOf(MasterDataSet(), "PS_ID"));
    CDSBrowseKlassenVakleraar->Open();
}

void TPuntenIngavePerVakleraarForm::MasterAfterOpen()
{
    if (Ingave())
        return;
    LEVakleraar->SetLookupID(-1);
    TDataSet* master = MasterDataSet();
    // A list with a single teacher leaves nothing to choose, so that teacher is filled in right
    // away.
    if (master && master->Active() && master->RecordCount() == 1)
        LEVakleraar->SetLookupID(master->FieldByName(S("PS_ID"))->AsInteger());
}

// Keyed on teacher and class together, because the same class has other subject parts with another
// teacher. A failure resets both ids, so that the same pair can be fetched again.
void TPuntenIngavePerVakleraarForm::Ophalen(int psID, int klID)
{
    if (psID == FPSID && klID == FKLID)
        return;
    FPSID = psID;
    FKLID = klID;
    try {
        // Both -1 and 0 stand for no class here, and then the caption stays as it was.
        if (klID > 0)
            SetFrameCaption(SavCaption() + S(" : ") + LEKlas->Text() + S("  ") +
                            CDSBrowseKlassenVakleraar->FieldByName(S("KL_OMSCHRIJVING"))->AsString());
        CDSBrowseVakOnderdelenPerVakleraar->Close();
        CDSBrowseVakOnderdelenPerVakleraar->ParamByName(S("PS_ID"))->SetValue(psID);
        CDSBrowseVakOnderdelenPerVakleraar->ParamByName(S("KL_ID"))->SetValue(klID);
        CDSBrowseVakOnderdelenPerVakleraar->Open();
        CDSBrowsePeriodesPerKlas->Close();
        CDSBrowsePeriodesPerKlas->ParamByName(S("KL_ID"))->SetValue(klID);
        CDSBrowsePeriodesPerKlas->Open();
        const int muID = IntOf(CDSBrowsePeriodesPerKlas, "MU_ID");
        FPMID = IntOf(CDSBrowsePeriodesPerKlas, "MP_ID");
        if (muID != -1)
            LoadModelOptions(muID);
        LoadDefinities(*CDSBrowseVakOnderdelenPerVakleraar, klID);
    } catch (...) {
        FPSID = -1;
        FKLID = -1;
        throw;
    }
}

// Starts with all pupils of the class from the base check and narrows them down afterwards. With
// one subject part, class pupils 5, 7 and 9 and assigned pupils 7 and 9, only 7 and 9 remain. With
// several subject parts, or when no assignment is found at all, the whole class stays.
bool TPuntenIngavePerVakleraarForm::CheckStart()
{
    if (!TPuntenIngaveBaseForm::CheckStart())
        return false;
    CDSLesverdelingLL->Close();
    CDSLesverdelingLL->ParamByName(S("IS_ID"))->SetValue(IsID());
    CDSLesverdelingLL->ParamByName(S("PS_ID"))->SetValue(FPSID);
    CDSLesverdelingLL->ParamByName(S("KL_ID"))->SetValue(FKLID);
    CDSLesverdelingLL->ParamByName(S("Werkdatum"))->SetValue(Werkdatum());
    CDSLesverdelingLL->Open();
    QSet<int> lesverdeling;
    for (CDSLesverdelingLL->First(); !CDSLesverdelingLL->Eof(); CDSLesverdelingLL->Next())
        lesverdeling.insert(CDSLesverdelingLL->FieldByName(S("IU_LEERLING_FK"))->AsInteger());
    CDSLesverdelingLL->Close();
    // One subject part: only the pupils the teacher teaches it to.
    if (FSelectedVakken.size() == 1 && !lesverdeling.isEmpty()) {
        // The kept pupils are copied to a second list and back, which preserves the sort order.
        // The comparison uses LeerlingID, whereas the points are linked by LoopbaanID.
        TLeerlingDefs gehouden;
        for (int i = 0; i < FSelectedLeerlingen.Count(); ++i)
            if (lesverdeling.contains(FSelectedLeerlingen.GetLL(i)->LeerlingID))
                *gehouden.AddLeerling() = *FSelectedLeerlingen.GetLL(i);
        FSelectedLeerlingen.Clear();
        for (int i = 0; i < gehouden.Count(); ++i)
            *FSelectedLeerlingen.AddLeerling() = *gehouden.GetLL(i);
        // The teacher has assigned pupils, but none of them is in this class list, so there would
        // be no rows to fill in.
        if (FSelectedLeerlingen.Count() == 0) {
            Melding(S("Geen leerlingen gevonden in de lesverdeling voor deze leerkracht en klas"));
            return false;
        }
    }
    return true;
}

void TPuntenIngavePerVakleraarForm::FillJobData()
{
    TPuntenIngaveBaseForm::FillJobData();
    FJobData[7] = 1;
}

void TPuntenIngavePerVakleraarForm::DoOnGetPrintParams(QStringList& params)
{
    TPuntenIngaveBaseForm::DoOnGetPrintParams(params);
    params << S("IS_ID=%1").arg(IsID());
}
