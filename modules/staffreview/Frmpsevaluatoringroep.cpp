/*
 * Sets the first or second evaluator for a group of staff at once, per institution (scope 0) or
 * per governing body (scope 1), through a server job on the rows ticked in the grid. Choosing the
 * scope loads the candidates; preparing the job opens its rows, setting the evaluator sends the
 * ticks and executes the job, and emptying closes the rows and cleans the job. The base class
 * holds this cycle and the derived screens supply the scope and the candidates' parameters. The
 * settings frame decides where the institution screen looks for candidates.
 */
#include "Frmpsevaluatoringroep.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr auto cRijenProvider = "DSPPSSelectPersoneelMetEvaluator";
constexpr auto cKandidatenStart = "DSPSelectHuidigPersoneelInDienst";
constexpr auto cKandidatenIS = "DSPSelectEvaluatorenIS";
constexpr auto cKandidatenIM = "DSPSelectEvaluatorenIM";
constexpr auto cKandidatenPerIM = "DSPSelectEvaluatorenPerIM";
constexpr auto cReport = "Overzicht evaluatoren";
constexpr auto cReportFile = "opsevaluatoren.arf";
constexpr auto cVoorbereiden = "V&oorbereiden";
constexpr auto cInstellen = "Evalua&tor instellen";
constexpr auto cNietVerwerkt = "Er zijn nog niet verwerkte gegevens!\r\nDeze gegevens alsnog verwerken?";
constexpr auto cBronKey = "EvalSource";
constexpr auto cEvalISKey = "EvalIS";

// A change still being typed is not yet posted and so not in ChangeCount; CloseQuery has to test
// for both.
bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

// A parameter the data set does not have is passed over, so the same call can serve providers that
// differ in their parameters.
void ZetParam(TQumoClientDataSet& dataSet, std::initializer_list<const char*> namen, const QVariant& waarde)
{
    for (const char* naam : namen)
        if (TParam* param = dataSet.FindParam(S(naam)))
            param->SetValue(waarde);
}

} // namespace

// --- what both screens share

TPSEvaluatorInGroepForm::TPSEvaluatorInGroepForm(QWidget* parent, int scope) : TQumoDBForm(parent), FScope(scope)
{
    SetGroup(S("Personeel"));
    FRijen = CreateClientDataSet(S(cRijenProvider), S("CDSRijen"));
    FRijen->SetIDField(S("J_ID"));
    // The ticks stay with the screen until the evaluator is set.
    FRijen->SetAutoCommit(false);
    // Rows come from the prepared job alone. Aborting before an insert or a delete leaves the user
    // able to change rows, but not to add or remove them.
    FRijen->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    FRijen->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    FRijen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_ID", "ID"},
                                  {"J_INTEGER1", "ID dienstverband"},
                                  {"J_INTEGER2", "ID personeelslid"},
                                  {"J_BOOLEAN1", "?"},
                                  {"J_BOOLEAN2", "Actief"},
                                  {"J_SHORTTEXT1", "Code personeelslid"},
                                  {"J_LONGTEXT1", "Naam personeelslid"},
                                  {"J_TEXT1", "Stamboeknr. personeelslid"},
                                  {"J_SHORTTEXT2", "Code 1e evaluator"},
                                  {"J_LONGTEXT2", "Naam 1e evaluator"},
                                  {"J_TEXT2", "Stamboeknr. 1e evaluator"},
                                  {"J_SHORTTEXT3", "Code 2e evaluator"},
                                  {"J_LONGTEXT3", "Naam 2e evaluator"},
                                  {"J_TEXT3", "Stamboeknr. 2e evaluator"},
                                  {"J_SHORTTEXT4", "Code instelling"},
                                  {"J_SHORTTEXT5", "Nummer instelling"},
                                  {"J_LONGTEXT4", "Naam Instelling"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER2", "J_BOOLEAN1"});
        // Within one institution these columns would say the same on each row, so they appear only
        // for a governing body.
        if (FScope == 0)
            dataSet.HideFields({"J_SHORTTEXT4", "J_SHORTTEXT5", "J_LONGTEXT4"});
        // Of the fields the job shows, only the tick J_BOOLEAN1 is left out of this loop, so it
        // stays editable while the rest is for reading.
        for (const char* name : {"J_BOOLEAN2", "J_SHORTTEXT1", "J_LONGTEXT1", "J_TEXT1", "J_SHORTTEXT2", "J_LONGTEXT2",
                                 "J_TEXT2", "J_SHORTTEXT3", "J_LONGTEXT3", "J_TEXT3", "J_SHORTTEXT4", "J_SHORTTEXT5",
                                 "J_LONGTEXT4"})
            dataSet.FieldByName(S(name))->SetReadOnly(true);
    };
    // Booleans arrive as text, "+" for true. With the check box off every row passes; with it on,
    // a row whose J_BOOLEAN2 is not "+" is hidden but keeps its tick.
    FRijen->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = !FActief->isChecked() || dataSet.FieldByName(S("J_BOOLEAN2"))->AsString() == QLatin1String("+");
    };
    FRijen->SetFiltered(true);
    auto* rijen = CreateDataSource(FRijen);
    SetMainDataSource(rijen);
    rijen->OnStateChange = [this](TDataSource&) { UpdateControls(); };
    rijen->OnDataChange = [this](TDataSource&, TField*) { UpdateControls(); };

    // For an institution this provider is only the starting one: SetBron replaces it with that of
    // the chosen source. A governing body keeps cKandidatenPerIM.
    FKandidaten = CreateClientDataSet(S(scope == 0 ? cKandidatenStart : cKandidatenPerIM), S("CDSKandidaten"));
    FKandidaten->SetReadOnly(true);
    FKandidaten->AddCalcField(S("PS_NaamVolledig"), TFieldType::ftString, 30);
    FKandidaten->OnCalcFields = [](TDataSet& dataSet) {
        // The full name is cut to the 30 characters the calculated field was declared with: a name
        // of 20 and a first name of 15 make 36 with the space, of which the last 6 are dropped.
        // The two numbers have to change together.
        dataSet.FieldByName(S("PS_NaamVolledig"))
            ->SetAsString((dataSet.FieldByName(S("PS_NAAM"))->AsString() + u' ' + dataSet.FieldByName(S("PS_VOORNAAM"))->AsString())
                              .left(30));
    };
    // Proposes the first candidate as soon as the list opens. An empty list gives -1, the value
    // for no choice, and leaves the box disabled; closing the list does the same.
    FKandidaten->AfterOpen = [this](TDataSet& dataSet) {
        FEvaluator->setEnabled(!dataSet.IsEmpty());
        FEvaluator->SetLookupID(dataSet.IsEmpty() ? -1 : dataSet.FieldByName(S("PS_ID"))->AsLargeInt());
        UpdateControls();
    };
    FKandidaten->AfterClose = [this](TDataSet&) {
        FEvaluator->SetLookupID(-1);
        FEvaluator->setEnabled(false);
        UpdateControls();
    };
    AddReportDef(S(cReport), S(cReportFile), true);

    FScopeLookup = Named<TQumoLookupEdit>(S("LUScope"), this);
    FScopeLookup->OnChange = [this] {
        // ScopeGekozen reads the current row of the list, so the list must first be moved to the
        // chosen ID. If it is closed, nothing is chosen or the ID is not found, the scope stays as
        // it was.
        TDataSet* lijst = FScopeLookup->LookupDataSet();
        if (lijst && lijst->Active() && FScopeLookup->GetLookupID() >= 0
            && lijst->Locate(FScopeLookup->IDField(), FScopeLookup->GetLookupID()))
            ScopeGekozen(*lijst);
        UpdateControls();
    };
    FEvaluator = Schermdelen::Keuze(this, "LUEvaluator", FKandidaten, "PS_ID", "PS_NaamVolledig");
    FEvaluator->setEnabled(false);
    FEvaluator->OnChange = [this] { UpdateControls(); };
    FTweede = Named<QCheckBox>(S("CB2eEvaluator"), S("&2e evaluator?"), this);
    FTweede->setToolTip(S("Als 2e evaluator instellen"));
    FLeeg = Named<QCheckBox>(S("CBEvaluatorLeegmaken"), S("Evaluator leegmaken"), this);
    connect(FLeeg, &QCheckBox::toggled, this, [this] { UpdateControls(); });
    FHoofd = Named<QPushButton>(S("BHoofd"), S(cVoorbereiden), this);
    // One button does both steps. Which one runs is decided at the click from Voorbereid(), the
    // same test that gives the button its text in UpdateControls.
    connect(FHoofd, &QPushButton::clicked, this, Guarded([this] {
                if (Voorbereid())
                    InstellenClick();
                else
                    VoorbereidenClick();
            }));
    FLeegmaken = Named<QPushButton>(S("BLeegmaken"), S("&Leegmaken"), this);
    connect(FLeegmaken, &QPushButton::clicked, this, Guarded([this] { LeegmakenClick(); }));
    FAlles = Named<QPushButton>(S("BSelecteerAlles"), S("Selecteer &alles"), this);
    connect(FAlles, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(true); }));
    FNiets = Named<QPushButton>(S("BSelecteerNiets"), S("Selecteer &niets"), this);
    connect(FNiets, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(false); }));
    FActief = Named<QCheckBox>(S("CBAlleenActief"), S("Alleen actieve personeelsleden tonen"), this);
    connect(FActief, &QCheckBox::toggled, this, Guarded([this] {
                if (FRijen->Active())
                    FRijen->RefreshFilter();
            }));

    FGrid = Schermdelen::Grid(this, "GRijen", rijen);
    FGrid->SetCheckField(S("J_BOOLEAN1"));

    auto* keuze = new QFormLayout;
    keuze->addRow(S(scope == 0 ? "&Instelling" : "&Inrichtende macht"), FScopeLookup);
    keuze->addRow(S("Eval&uator"), FEvaluator);
    auto* vinkjes = new QHBoxLayout;
    vinkjes->addWidget(FTweede);
    vinkjes->addWidget(FLeeg);
    vinkjes->addWidget(FActief);
    vinkjes->addStretch(1);
    auto* knoppen = new QHBoxLayout;
    for (QPushButton* knop : {FHoofd, FLeegmaken, FAlles, FNiets})
        knoppen->addWidget(knop);
    knoppen->addStretch(1);
    auto* main = new QVBoxLayout(this);
    main->addLayout(keuze);
    main->addLayout(vinkjes);
    main->addLayout(knoppen);
    main->addWidget(FGrid, 1);
    resize(900, 600);
    UpdateControls();
}

// There is no separate flag: the rows are opened by preparing and closed by emptying, so whatever
// opens or closes FRijen elsewhere also changes which step the main button takes.
bool TPSEvaluatorInGroepForm::Voorbereid() const
{
    return FRijen->Active();
}

// The values go by position: scope kind, scope ID, work date, evaluator, second evaluator or not.
// For governing body 12 with person 345 as first evaluator that is 1, 12, the work date, 345,
// false. An evaluator of -1 means none.
QVariant TPSEvaluatorInGroepForm::JobData(int evaluator) const
{
    return CreateJobData({FScope, ScopeID(), Adminprefs::WerkDatum().date(), evaluator, FTweede->isChecked()});
}

// Parameters are filled while the list is closed, so the next opening uses them. The list opens if
// the caller asks for it or if it was open before; otherwise only the parameters change.
void TPSEvaluatorInGroepForm::LaadKandidaten(bool openen)
{
    const bool open = FKandidaten->Active();
    FKandidaten->Close();
    ZetKandidaatParams();
    if (openen || open)
        FKandidaten->Open();
}

void TPSEvaluatorInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    const QString key = S(FScope == 0 ? "IS_ID" : "IM_ID");
    // The master has to offer a list with the scope's key. Without one the error is raised before
    // the base class takes the master over.
    TDataSource* lijst = master ? FindDataSourceWithField(master, key) : nullptr;
    if (!lijst)
        Qumoutils::RaiseClientError(S("Geen %1 gevonden").arg(key));
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSet* dataSet = lijst->DataSet();
    FScopeLookup->SetLookupDataSet(dataSet, key, S(FScope == 0 ? "IS_NAAMGEBRUIKER" : "IM_NAAMGEBRUIKER"));
    if (dataSet->Active() && !dataSet->IsEmpty())
        FScopeLookup->SetLookupID(dataSet->FieldByName(key)->AsLargeInt());
    if (dataSet->Active() && !dataSet->IsEmpty())
        ScopeGekozen(*dataSet);
}

void TPSEvaluatorInGroepForm::UpdateControls()
{
    // Events of the data sources and lookups can call this while the constructor is still building
    // the controls, so nothing happens until the main button exists.
    if (!FHoofd)
        return;
    const bool voorbereid = Voorbereid();
    const bool rijen = voorbereid && !FRijen->IsEmpty();
    FHoofd->setText(S(voorbereid ? cInstellen : cVoorbereiden));
    // Before preparing, a chosen scope is enough. Afterwards there must be rows and either an
    // evaluator or the wish to clear it: with 5 rows and lookup ID -1 the button works only when
    // "Evaluator leegmaken" is ticked.
    FHoofd->setEnabled(voorbereid ? rijen && (FLeeg->isChecked() || FEvaluator->GetLookupID() > 0) : ScopeID() >= 0);
    // The prepared rows belong to the scope they were made for, so it cannot change until the job
    // is emptied.
    FScopeLookup->setEnabled(!voorbereid);
    FLeegmaken->setEnabled(voorbereid);
    FAlles->setEnabled(rijen);
    FNiets->setEnabled(rijen);
    FActief->setEnabled(voorbereid);
}

void TPSEvaluatorInGroepForm::VoorbereidenClick()
{
    if (ScopeID() < 0)
        return;
    // The job number is fetched once and kept, also after emptying, so later preparations on this
    // screen run under the same number.
    if (FJobID == -1)
        FJobID = GetJobID();
    // The job makes the rows that RefreshParam then fetches by job number, so it has to come
    // first. No evaluator is needed yet, hence -1.
    PrepareJob(JobZettenEvaluatoren, FJobID, JobData(-1));
    FRijen->RefreshParam(S("JobID"), FJobID);
    UpdateControls();
}

// Walks the rows the filter lets through, so with only active staff shown the hidden rows keep the
// tick they had. The bookmark brings the user back to the row he was on, and the controls stay
// quiet during the walk.
void TPSEvaluatorInGroepForm::SelecteerAlles(bool alles)
{
    if (!FRijen->Active() || FRijen->IsEmpty())
        return;
    const TBookmark plaats = FRijen->GetBookmark();
    FRijen->DisableControls();
    for (FRijen->First(); !FRijen->Eof(); FRijen->Next()) {
        FRijen->Edit();
        FRijen->FieldByName(S("J_BOOLEAN1"))->SetAsString(S(alles ? "+" : "-"));
        FRijen->Post();
    }
    FRijen->GotoBookmark(plaats);
    FRijen->EnableControls();
}

// Takes the tick off the evaluator's own rows, so that nobody becomes his own evaluator. With
// evaluator 41 and two ticked rows with J_INTEGER2 = 41, both lose their tick. An ID of 0 or less
// stands for no evaluator and changes nothing.
void TPSEvaluatorInGroepForm::OntvinkEvaluator(int evaluator)
{
    if (evaluator <= 0)
        return;
    // Every row of the person: one per service relation.
    const TBookmark plaats = FRijen->GetBookmark();
    FRijen->DisableControls();
    // A ticked row of the evaluator may be hidden by "Alleen actieve personeelsleden tonen" and
    // would still be sent, so the filter is off during the walk and comes back afterwards.
    FRijen->SetFiltered(false);
    for (FRijen->First(); !FRijen->Eof(); FRijen->Next())
        if (FRijen->FieldByName(S("J_INTEGER2"))->AsInteger() == evaluator
            && FRijen->FieldByName(S("J_BOOLEAN1"))->AsString() == QLatin1String("+")) {
            FRijen->Edit();
            FRijen->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("-"));
            FRijen->Post();
        }
    FRijen->SetFiltered(true);
    FRijen->GotoBookmark(plaats);
    FRijen->EnableControls();
}

void TPSEvaluatorInGroepForm::Instellen(bool postEerst)
{
    // Clearing goes before a choice in the lookup: with "Evaluator leegmaken" ticked the job gets
    // -1, even if a candidate is still selected.
    const int evaluator = FLeeg->isChecked() ? -1 : int(FEvaluator->GetLookupID());
    if (evaluator <= 0 && !FLeeg->isChecked())
        return;
    // Posting puts the row being edited among the changes; otherwise its tick would not be sent.
    if (postEerst && Bewerkt(*FRijen))
        FRijen->Post();
    OntvinkEvaluator(evaluator);
    // The job data does not hold the ticks; they reach the server only through this update. It
    // must therefore succeed before the job executes, and the first error stops everything with
    // its message.
    if (FRijen->ChangeCount() > 0 && FRijen->ApplyUpdates(0) > 0)
        Qumoutils::RaiseClientError(FRijen->LastApplyErrors().value(0).Message);
    ExecuteJob(JobZettenEvaluatoren, FJobID, JobData(evaluator));
}

void TPSEvaluatorInGroepForm::InstellenClick()
{
    if (!FRijen->Active() || FRijen->IsEmpty())
        return;
    Instellen(true);
    // The job changes the evaluators on the server, so the rows are read again to show them.
    FRijen->Refresh();
}

// Drops the ticks not yet sent, closes the rows and only then has the server clean the job. The
// filter's check box is reset after closing, so its handler finds no open rows to filter again; it
// could not be reset later, as it is disabled without a prepared job.
void TPSEvaluatorInGroepForm::LeegmakenClick()
{
    if (!FRijen->Active())
        return;
    FRijen->CancelUpdates();
    FRijen->Close();
    CleanJob(JobZettenEvaluatoren, FJobID, QVariant());
    FActief->setChecked(false);
    UpdateControls();
}

TCloseQueryResult TPSEvaluatorInGroepForm::CloseQuery()
{
    // There is something to ask only if the job is prepared and a row is being edited or has
    // unsent changes. After a successful setting the ticks are sent, so closing goes without a
    // question.
    if (!Voorbereid() || (!Bewerkt(*FRijen) && FRijen->ChangeCount() == 0))
        return TCloseQueryResult::cqDiscard;
    if (Qumodlg::QumoQuestion(S(cNietVerwerkt)) == mrYes)
        // The tick being edited counts too.
        RunUserAction([this] { Instellen(true); });
    return TCloseQueryResult::cqDiscard;
}

void TPSEvaluatorInGroepForm::DoOnGetPrintParams(QStringList& params)
{
    TDMQumo::SetParamLine(params, S("JobID"), QString::number(FJobID));
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TPSEvaluatorInGroepForm::GetReportFileName(const QString& reportName)
{
    // The print manager is set up first, because it is asked for on the next line. If there is
    // none, the base class's file name is used unchanged.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    const QString file = TQumoDBForm::GetReportFileName(reportName);
    return manager ? manager->ReportFileOrShipped(file, S(":/staffreview/reports")) : file;
}

// --- per institution

TPSEvaluatorInGroepISForm::TPSEvaluatorInGroepISForm(QWidget* parent) : TPSEvaluatorInGroepForm(parent, 0)
{
    SetCaption(S("Eval Evaluator instellen per instelling"));
    SetDefaultBrowserForm(S("TPSEvaluatieOverzichtISForm"));
}

void TPSEvaluatorInGroepISForm::ScopeGekozen(TDataSet& lijst)
{
    // Two IDs of the same row are kept: SC_ID is the scope passed to the job, IS_ID finds the
    // candidates. Both are stored before LaadKandidaten, which reads FISID through
    // ZetKandidaatParams.
    SetScopeID(lijst.FieldByName(S("SC_ID"))->AsInteger());
    FISID = lijst.FieldByName(S("IS_ID"))->AsLargeInt();
    LaadKandidaten(true);
    UpdateControls();
}

void TPSEvaluatorInGroepISForm::ZetKandidaatParams()
{
    // Source 2 always searches the institution from the settings, the others the chosen one. With
    // institution 12 chosen and 57 in the settings, source 2 asks for 57 and source 0 for 12.
    ZetParam(*CDSKandidaten(), {"IS_ID"}, FBron == 2 ? FEvalIS : FISID);
    ZetParam(*CDSKandidaten(), {"WERKDATUM"}, Adminprefs::WerkDatum().date());
    ZetParam(*CDSKandidaten(), {"Actief"}, S("+"));
}

// Sources 0 and 2 share a provider and differ only in the IS_ID they ask for, so moving between
// them needs new parameters but no other provider; source 1 does need one.
void TPSEvaluatorInGroepISForm::SetBron(int bron)
{
    FBron = bron;
    const QString provider = S(bron == 1 ? cKandidatenIM : cKandidatenIS);
    if (CDSKandidaten()->ProvName() != provider) {
        const bool open = CDSKandidaten()->Active();
        CDSKandidaten()->Close();
        CDSKandidaten()->SetProvName(provider);
        // The list was closed above to change the provider, so LaadKandidaten can no longer see
        // that it was open and has to be told to open it.
        if (open)
            LaadKandidaten(true);
        return;
    }
    LaadKandidaten(false);
}

void TPSEvaluatorInGroepISForm::SetEvaluatorInstelling(qint64 isID)
{
    // With -1 there is no institution to search, so the value is only stored and the candidates
    // are left alone.
    FEvalIS = isID;
    if (isID != -1)
        LaadKandidaten(false);
}

TSettingsFrameClass TPSEvaluatorInGroepISForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TEvaluatorInGroepSettingsFrame>(S("TEvaluatorInGroepSettingsFrame"));
}

void TPSEvaluatorInGroepISForm::DoOnGetPrintParams(QStringList& params)
{
    TDMQumo::SetParamLine(params, S("SC_ID"), QString::number(ScopeID()));
    TDMQumo::SetParamLine(params, S("IS_ID"), QString::number(FISID));
    TDMQumo::SetParamLine(params, S("AlleenActieve"), Qumoutils::Boolchars(CBAlleenActief()->isChecked()));
    TPSEvaluatorInGroepForm::DoOnGetPrintParams(params);
}

void TPSEvaluatorInGroepISForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TPSEvaluatorInGroepForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section, S(cEvalISKey), int(FEvalIS));
    ini.WriteInteger(section, S(cBronKey), FBron);
}

void TPSEvaluatorInGroepISForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TPSEvaluatorInGroepForm::DoRestoreQumoFormSettings(ini, section);
    // Settings kept under the old section are moved first, so that the reads below find them.
    MoveOldSettings(ini, S("Settings"), section, {S(cEvalISKey), S(cBronKey)});
    const int bron = ini.ReadInteger(section, S(cBronKey), 0);
    // Read before SetBron, which fills the candidates' parameters and needs this ID for source 2.
    // A first use gives source 0 and no institution.
    FEvalIS = ini.ReadInteger(section, S(cEvalISKey), -1);
    SetBron(bron);
}

// --- per governing body

TPSEvaluatorInGroepIMForm::TPSEvaluatorInGroepIMForm(QWidget* parent) : TPSEvaluatorInGroepForm(parent, 1)
{
    SetCaption(S("Eval Evaluator instellen per inrichtende macht"));
    SetDefaultBrowserForm(S("TPSEvaluatieOverzichtIMForm"));
}

void TPSEvaluatorInGroepIMForm::ScopeGekozen(TDataSet& lijst)
{
    SetScopeID(lijst.FieldByName(S("IM_ID"))->AsInteger());
    LaadKandidaten(true);
    UpdateControls();
}

void TPSEvaluatorInGroepIMForm::ZetKandidaatParams()
{
    // Here the scope ID is the governing body's own key, so no second ID has to be kept as on the
    // institution screen.
    ZetParam(*CDSKandidaten(), {"IM_ID"}, ScopeID());
    ZetParam(*CDSKandidaten(), {"WERKDATUM"}, Adminprefs::WerkDatum().date());
}

void TPSEvaluatorInGroepIMForm::DoOnGetPrintParams(QStringList& params)
{
    TDMQumo::SetParamLine(params, S("IM_ID"), QString::number(ScopeID()));
    TPSEvaluatorInGroepForm::DoOnGetPrintParams(params);
}

// --- the preference tab

TEvaluatorInGroepSettingsFrame::TEvaluatorInGroepSettingsFrame(QWidget* parent) : TFormSettingsFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    const char* teksten[] = {"Evaluatoren zoeken in zelfde instelling als personeelsleden",
                             "Evaluatoren zoeken in lijst personeel inrichtende macht",
                             "Evaluatoren steeds zoeken in volgende instelling:"};
    for (int i = 0; i < 3; ++i) {
        FBronnen[i] = Named<QRadioButton>(S("RBBron%1").arg(i), S(teksten[i]), this);
        layout->addWidget(FBronnen[i]);
        // FInstelling is made only after this loop. That works because the handler first runs when
        // a button is toggled, and none is ticked in the constructor.
        connect(FBronnen[i], &QRadioButton::toggled, this, [this] { FInstelling->setEnabled(GekozenBron() == 2); });
    }
    FInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), this);
    FInstelling->setEnabled(false);
    layout->addWidget(FInstelling);
    layout->addStretch(1);
}

QString TEvaluatorInGroepSettingsFrame::GetTabCaption()
{
    return S("Evaluatoren in groep");
}

void TEvaluatorInGroepSettingsFrame::Init()
{
    FInstellingen = FData.CreateClientDataSet(S("DSPSelectIS"), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FInstellingen->Open();
    FInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_NAAMGEBRUIKER"));
}

int TEvaluatorInGroepSettingsFrame::GekozenBron() const
{
    for (int i = 0; i < 3; ++i)
        if (FBronnen[i]->isChecked())
            return i;
    // With no button ticked yet, the source is the first one, the same default as for the stored
    // setting.
    return 0;
}

void TEvaluatorInGroepSettingsFrame::Load()
{
    auto* form = FormAs<TPSEvaluatorInGroepISForm>();
    if (!form)
        return;
    // The source comes from the stored settings and may be any number, so it is held within the
    // three buttons: a 7 ticks the last one, a -1 the first.
    FBronnen[std::clamp(form->Bron(), 0, 2)]->setChecked(true);
    FInstelling->SetLookupID(form->Bron() == 2 ? form->EvaluatorInstelling() : -1);
    // Set here as well, because toggled stays silent when the button was ticked already.
    FInstelling->setEnabled(form->Bron() == 2);
}

bool TEvaluatorInGroepSettingsFrame::Modified()
{
    auto* form = FormAs<TPSEvaluatorInGroepISForm>();
    if (!form)
        return false;
    if (GekozenBron() != form->Bron())
        return true;
    // The institution counts only for source 2. A change from 57 to 60 is a modification there,
    // while with source 0 the lookup is ignored.
    return GekozenBron() == 2 && FInstelling->GetLookupID() != form->EvaluatorInstelling();
}

void TEvaluatorInGroepSettingsFrame::Save()
{
    auto* form = FormAs<TPSEvaluatorInGroepISForm>();
    if (!form)
        return;
    // The source goes first, so that the candidates already use the right provider when the
    // institution follows. For the other sources the institution is cleared to -1, which does not
    // load the candidates again.
    form->SetBron(GekozenBron());
    form->SetEvaluatorInstelling(GekozenBron() == 2 ? FInstelling->GetLookupID() : -1);
}
