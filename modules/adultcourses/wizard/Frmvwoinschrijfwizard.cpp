/*
 * Hosts the enrolment wizard frame as a screen: it supplies the datasets, server job, linked
 * screens, reports and stored settings that the frame works with. The constructor wires datasets
 * and events, DoSetMasterBrowser hands connection, job calls and print callback to the frame, and
 * the first show opens the participant rows and starts the wizard. Callers set entry values
 * through setters that mostly write straight into the frame. The frame asks for printing through
 * DoWizardPrint, which fills FPrintParams and FFactuurTemplate for the framework's print hooks to
 * pick up. JobID ties the screen's datasets together and is cleaned on the server on destruction.
 */
#include "Frmvwoinschrijfwizard.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Dlgvwoiwextraformulieren.h"
#include "Fravwobetaling.h"
#include "Fravwocursist.h"
#include "Fravwocursussen.h"
#include "Fravwoinschrijfwizard.h"
#include "Fravwoinschrijvinglog.h"
#include "Fravwosamenvatting.h"
#include "Fraprefsvwoinschrijfwizard.h"
#include "Iniutils.h"
#include "report/Appqumoglue.h"
#include "checks/Bankiban.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Settingsframe.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Three datasets use this provider: the participant rows and the two link datasets for KBI and
// guidance. They differ only in the fields calculated on top, and all three read the same job.
constexpr auto cCursistProvider = "DSPIWCursist";
constexpr auto cFormlinkProvider = "DSPIWZoekFormlink";
// Job types for the server calls: 347 is cleaned under the screen's own JobID, while 338 and 200
// run under the job id held in each invoice row.
constexpr int cJobInschrijfwizard = 347;
constexpr int cJobFactuurAanmaken = 338;
constexpr int cJobAfdrukDocumenten = 200;
// Appended to the settings section, so section "X" keeps its list of extra reports under
// "X.IWExtraReports". Saving and restoring must use the same suffix.
constexpr auto cExtraReportsList = ".IWExtraReports";

// One report the screen registers. Zichtbaar does not affect registration: it decides whether
// VisibleReports returns the name, and it goes along to the extra forms dialog.
struct TRapport
{
    const char* Naam;
    const char* Bestand;
    bool Zichtbaar;
};

// DoWizardPrint prints by these names, and its comparisons ignore case, so its "VerlofAanvraag"
// meets "Verlofaanvraag" here. The file is the default: for "Factuur" a template named in the
// invoice row replaces it for one print.
const TRapport cRapporten[] = {
    {"Inschrijvingsbewijs", "vwoinschrijving.arf", false},
    {"Verlofaanvraag", "vwoeducverlof.arf", false},
    {"Factuur", "RekFac.arf", false},
    {"MiFare kaart", "mifare.arf", true},
    {"Verklaring op eer", "VWOCursistVerklaringOpEer.arf", true},
    {"Medisch", "vwomedischattest.arf", false},
    {"EID", "LLeid.arf", false},
    {"Kinderbijslag", "KBblancoVWO.arf", false},
};

// One linked screen. Bron picks the dataset that acts as its master and so also decides which
// dataset's closing takes the screen down.
struct TLink
{
    const char* Naam;
    const char* Scherm;
    bool AlleenLezen;
    int Bron; // 0 DSFormlink, 1 DSFormlinkKBI, 2 DSFormLinkBegeleidingen
};

// A new row with source 0 is closed automatically with its master, because that handler walks this
// table. A row with source 1 or 2 must also be named in the AfterClose handler of its dataset in
// the constructor, where the class names are written out.
const TLink cLinks[] = {
    {"Fiche", "TVWOFicheCursistForm", false, 0},
    {"Extra Adressen", "TLeerlingAdresForm", false, 0},
    {"Bezochte scholen", "TVWOCursistInuitForm", false, 0},
    {"Inschrijfmomenten", "TVWOCursistVWOInschrijvingenForm", false, 0},
    {"Loopbanen", "TVWOLoopbaanForm", false, 0},
    {"Studiebewijzen", "TVWOGetuigschriftForm", false, 0},
    {"Vrijstellingen", "TVWOVrijstellingenForm", false, 0},
    {"Vrije velden", "TVWOCursistVrijveldForm", false, 0},
    {"Cursist memos", "TLeerlingMemoForm", false, 0},
    {"Stages/Contracten", "TVWOCursistStageForm", false, 0},
    {"Curriculum eigen school", "TCursistEigenCurriculumForm", true, 0},
    {"Curriculum andere scholen", "TCursistAndereCurriculaForm", true, 0},
    {"KBI uitwisseling", "TVWOInschrijfWizardKBIForm", true, 1},
    {"Begeleidingen", "TVWOCursistBegeleidingenForm", false, 2},
    {"MAGDA KBI uitwisseling", "TVWOCursistMAGDAKBIForm", true, 1},
};

// Report parameters are plain "name=value" texts, so a flag travels as 1 or 0.
QString Bool01(bool value)
{
    return value ? S("1") : S("0");
}

// The letters A to Z and the digits of a text.
QString LettersEnCijfers(const QString& text)
{
    // Used to strip separators from an account number: "BE68-5390" becomes "BE685390". Lower-case
    // letters are dropped as well, since only A to Z pass the test.
    QString out;
    for (const QChar c : text)
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c.isDigit())
            out += c;
    return out;
}

} // namespace

// Builds everything that needs no connection data: datasets with their calculated fields and
// events, reports, links and the wizard frame. No dataset is opened here; that waits for the first
// show.
TVWOInschrijfWizardForm::TVWOInschrijfWizardForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Inschrijf wizard"));
    SetTabCaption(S("Inschrijfwizard"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingWizardForm"));
    CopiesInschrijvingsBewijs = 1;

    CDSCursist = CreateClientDataSet(S(cCursistProvider), S("CDSCursist"));
    CDSCursist->SetIDField(S("J_ID"));
    DSCursist = CreateDataSource(CDSCursist);
    SetMainDataSource(DSCursist);

    // The general links have their own provider and LL_ID as key. The log page receives this
    // dataset in DoSetMasterBrowser.
    CDSFormlink = CreateClientDataSet(S(cFormlinkProvider), S("CDSFormlink"));
    CDSFormlink->SetIDField(S("LL_ID"));
    DSFormlink = CreateDataSource(CDSFormlink);

    CDSFormlinkKBI = CreateClientDataSet(S(cCursistProvider), S("CDSFormlinkKBI"));
    DSFormlinkKBI = CreateDataSource(CDSFormlinkKBI);

    CDSFormLinkBegeleidingen = CreateClientDataSet(S(cCursistProvider), S("CDSFormLinkBegeleidingen"));
    DSFormLinkBegeleidingen = CreateDataSource(CDSFormLinkBegeleidingen);

    // The calculated fields: the participant id and the institution of the
    // master for the detail links.
    CDSCursist->AddCalcField(S("LL_ID"), TFieldType::ftInteger);
    CDSCursist->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("LL_ID"))->SetValue(ds.FieldByName(S("J_INTEGER1"))->Value());
    };
    CDSFormlinkKBI->AddCalcField(S("INSZ"), TFieldType::ftString, 11);
    CDSFormlinkKBI->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
    CDSFormlinkKBI->AddCalcField(S("SC_ID"), TFieldType::ftInteger);
    CDSFormlinkKBI->AddCalcField(S("SC_INSTELLINGSNUMMER"), TFieldType::ftString, 6);
    CDSFormlinkKBI->AddCalcField(S("Naam"), TFieldType::ftString, 50);
    CDSFormlinkKBI->AddCalcField(S("Voornaam"), TFieldType::ftString, 50);
    CDSFormlinkKBI->AddCalcField(S("LL_RIJKSREGISTERNR"), TFieldType::ftString, 11);
    CDSFormlinkKBI->AddCalcField(S("LL_ID"), TFieldType::ftInteger);
    CDSFormlinkKBI->SetReadOnly(true);
    // Reads a field of the master browser's current row at the moment a row is calculated, not
    // now, because the master is set only after construction. With no master, a closed one or an
    // unknown field it yields an empty QVariant, so the calculated field stays empty instead of
    // raising an error.
    const auto master = [this](const char* veld) -> QVariant {
        TDataSource* m = MasterBrowserSource();
        TDataSet* ds = m ? m->DataSet() : nullptr;
        TField* f = ds && ds->Active() ? ds->FindField(S(veld)) : nullptr;
        return f ? f->Value() : QVariant();
    };
    CDSFormlinkKBI->OnCalcFields = [master](TDataSet& ds) {
        // The linked screens look for the same values under different names, so J_TEXT4 fills both
        // INSZ and LL_RIJKSREGISTERNR. The institution fields come from the master, as these rows
        // do not supply them.
        const QVariant rr = ds.FieldByName(S("J_TEXT4"))->Value();
        ds.FieldByName(S("INSZ"))->SetValue(rr);
        ds.FieldByName(S("LL_RIJKSREGISTERNR"))->SetValue(rr);
        ds.FieldByName(S("Naam"))->SetValue(ds.FieldByName(S("J_TEXT2"))->Value());
        ds.FieldByName(S("Voornaam"))->SetValue(ds.FieldByName(S("J_TEXT1"))->Value());
        ds.FieldByName(S("LL_ID"))->SetValue(ds.FieldByName(S("J_INTEGER1"))->Value());
        ds.FieldByName(S("IS_ID"))->SetValue(master("IS_ID"));
        ds.FieldByName(S("SC_ID"))->SetValue(master("SC_ID"));
        ds.FieldByName(S("SC_INSTELLINGSNUMMER"))->SetValue(master("SC_INSTELLINGSNUMMER"));
    };
    CDSFormLinkBegeleidingen->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
    CDSFormLinkBegeleidingen->AddCalcField(S("SC_ID"), TFieldType::ftInteger);
    CDSFormLinkBegeleidingen->AddCalcField(S("LL_ID"), TFieldType::ftInteger);
    CDSFormLinkBegeleidingen->AddCalcField(S("LL_NAAM"), TFieldType::ftString, 50);
    CDSFormLinkBegeleidingen->AddCalcField(S("LL_VOORNAAM"), TFieldType::ftString, 50);
    CDSFormLinkBegeleidingen->OnCalcFields = [master](TDataSet& ds) {
        ds.FieldByName(S("LL_ID"))->SetValue(ds.FieldByName(S("J_INTEGER1"))->Value());
        ds.FieldByName(S("LL_NAAM"))->SetValue(ds.FieldByName(S("J_TEXT2"))->Value());
        ds.FieldByName(S("LL_VOORNAAM"))->SetValue(ds.FieldByName(S("J_TEXT1"))->Value());
        ds.FieldByName(S("SC_ID"))->SetValue(master("SC_ID"));
        ds.FieldByName(S("IS_ID"))->SetValue(master("IS_ID"));
    };

    // Before the participant rows open: the job id, taken once unless a
    // caller set it; the detail datasets read the same job.
    CDSCursist->BeforeOpen = [this](TDataSet&) {
        // A job id above zero is kept, so reopening the rows stays on the same server job instead
        // of taking a new one.
        if (JobID <= 0)
            JobID = GetJobID();
        CDSCursist->ParamByName(S("JobID"))->SetAsInteger(JobID);
    };
    // Both link datasets copy the parameter from CDSCursist rather than JobID itself. CDSCursist
    // therefore has to be opened first, since its own BeforeOpen is what fills that parameter.
    for (TQumoClientDataSet* ds : {CDSFormlinkKBI, CDSFormLinkBegeleidingen})
        ds->BeforeOpen = [this, ds](TDataSet&) {
            ds->ParamByName(S("JobID"))->SetValue(CDSCursist->ParamByName(S("JobID"))->Value());
        };
    // A linked screen goes when its master's rows close.
    CDSFormlink->AfterClose = [this](TDataSet&) {
        // The names are gathered from the link table, so general links added there need no change
        // here.
        QStringList alle;
        for (const TLink& link : cLinks)
            if (link.Bron == 0)
                alle << S(link.Scherm);
        SluitLinks(alle);
    };
    CDSFormLinkBegeleidingen->AfterClose = [this](TDataSet&) { SluitLinks({S("TVWOCursistBegeleidingenForm")}); };
    CDSFormlinkKBI->AfterClose = [this](TDataSet&) {
        SluitLinks({S("TVWOInschrijfWizardKBIForm"), S("TVWOCursistMAGDAKBIForm")});
    };

    for (const TRapport& rapport : cRapporten)
        AddReportDef(S(rapport.Naam), S(rapport.Bestand));
    // Each link is registered first and then looked up again by name to set the properties
    // AddFormLink does not take. The names must therefore stay unique within the table.
    for (const TLink& link : cLinks) {
        AddFormLink(S(link.Naam), S(link.Naam), S(link.Scherm));
        TQumoFormLink* l = FindFormLink(S(link.Naam));
        l->ReadOnly = link.AlleenLezen;
        l->MasterSource = link.Bron == 0 ? DSFormlink : link.Bron == 1 ? DSFormlinkKBI : DSFormLinkBegeleidingen;
    }

    // The screen's datasets are never edited through the framework's data
    // actions.
    Screenrights::NoRecordChanges(*this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FWizard = new TVWOInschrijfWizardFrame(this);
    layout->addWidget(FWizard);
    FWizard->VWOBevestigingsFrame1->OnExtraFormulieren = [this] { ExtraFormulieren(); };
    // The screen's Next: the frame's, then the KBI links read the
    // participant again once the enrolment went through.
    QObject::disconnect(FWizard->ANext, &QAction::triggered, FWizard, nullptr);
    QObject::connect(FWizard->ANext, &QAction::triggered, this, Guarded([this] {
                         FWizard->ANextExecute();
                         // The page is tested after ANextExecute, so the refresh happens only if
                         // that step really arrived at the execution page. The dataset may never
                         // have been opened by a link, hence the check on Active.
                         if (FWizard->PCWizard->currentWidget() == FWizard->TSExecute && CDSFormlinkKBI->Active())
                             CDSFormlinkKBI->Refresh();
                     }));
}

// Owns: the wizard's jobs on the server (job 338 of every invoice row and
// job 347 of the screen), cleaned with null job data.
TVWOInschrijfWizardForm::~TVWOInschrijfWizardForm()
{
    SilenceData();
    try {
        CleanOnDestroy();
    } catch (...) {
        // The screen goes regardless; what is left on the server is cleaned
        // with the session.
    }
}

// Called from the destructor, which catches whatever this throws; an exception leaving a
// destructor would end the program.
void TVWOInschrijfWizardForm::CleanOnDestroy()
{
    TQumoClientDataSet* facturen = FWizard ? FWizard->VWOInschrijvingLogFrame1->CDSFactuurRijen : nullptr;
    if (facturen && facturen->Active()) {
        // The job ids are collected in a first pass and cleaned in a second, so the walk through
        // the invoice rows is finished before any server call is made.
        QList<int> jobs;
        for (facturen->First(); !facturen->Eof(); facturen->Next())
            jobs << facturen->FieldByName(S("J_Integer10"))->AsInteger();
        for (int job : jobs)
            CleanJob(cJobFactuurAanmaken, job, QVariant());
    }
    // JobID is still zero or less when the participant rows were never opened and no caller set
    // it; then there is no job to clean.
    if (JobID > 0)
        CleanJob(cJobInschrijfwizard, JobID, QVariant());
}

// --- entry operations

void TVWOInschrijfWizardForm::SetleerlingID(int leerlingID) { FWizard->StartLeerlingID = leerlingID; }

// The date is kept on the screen as well as passed to the frame, so both copies must be changed
// together through this setter.
void TVWOInschrijfWizardForm::SetInschrijfDatum(const QDate& datum)
{
    Inschrijfdatum = datum;
    FWizard->SetInschrijfDatum(datum);
}

void TVWOInschrijfWizardForm::SetCallFromHVN(bool value) { FWizard->CallFromHVN = value; }

void TVWOInschrijfWizardForm::SetHVNRecord(const THVNRecord& record) { FWizard->HVNRecord = record; }

void TVWOInschrijfWizardForm::SetCorrectVerlopen(TCorrectVerlopenEvent event)
{
    FWizard->OnCorrectVerlopen = std::move(event);
}

void TVWOInschrijfWizardForm::SetKlasWissel(bool value) { FWizard->SetKlasWissel(value); }

void TVWOInschrijfWizardForm::SetKlaswisselDatum(const QDate& datum)
{
    KlaswisselDatum = datum;
    FWizard->SetKlaswisseldatum(datum);
}

void TVWOInschrijfWizardForm::SetKlaswisselOK(TKlasWisselOKEvent event) { FWizard->OnKlaswisselOK = std::move(event); }

void TVWOInschrijfWizardForm::SetWachtlijstVerwerking(bool value) { FWizard->SetWachtlijstVerwerking(value); }

void TVWOInschrijfWizardForm::SetWachtlijstVerwerkingOK(TWachtlijstVerwerkingOKEvent event)
{
    FWizard->OnWachtlijstVerwerkingOK = std::move(event);
}

void TVWOInschrijfWizardForm::SetSkipPrintInvoice(bool value)
{
    FSkipPrintInvoice = value;
    FWizard->VWOInschrijvingLogFrame1->FSkipPrintInvoice = value;
}

// Keeps the user's wish separately from its effect: the pages print extras only if the wish is set
// and ExtraReports holds at least one name. With the wish on and an empty list, both pages get
// false. The effect is computed at the call, so the setter has to run again after ExtraReports
// changes.
void TVWOInschrijfWizardForm::SetPrintExtraReports(bool value)
{
    FPrintExtraReports = value;
    const bool extra = value && ExtraReports.Count() > 0;
    FWizard->VWOBevestigingsFrame1->PrintExtra = extra;
    FWizard->VWOInschrijvingLogFrame1->FPrintExtra = extra;
}

// These getters read from the frame and keep no copy here, so they also show changes the wizard
// made itself.
int TVWOInschrijfWizardForm::LeerlingID() const { return FWizard->StartLeerlingID; }
bool TVWOInschrijfWizardForm::CallFromHVN() const { return FWizard->CallFromHVN; }
THVNRecord TVWOInschrijfWizardForm::HVNRecord() const { return FWizard->HVNRecord; }
bool TVWOInschrijfWizardForm::CallFromKlaswissel() const { return FWizard->Klaswissel(); }
bool TVWOInschrijfWizardForm::CallFromWachtlijstVerwerking() const { return FWizard->WachtlijstVerwerking(); }
TCorrectVerlopenEvent TVWOInschrijfWizardForm::OnCorrectVerlopen() const { return FWizard->OnCorrectVerlopen; }
TKlasWisselOKEvent TVWOInschrijfWizardForm::OnKlasWisselOK() const { return FWizard->OnKlaswisselOK; }
TWachtlijstVerwerkingOKEvent TVWOInschrijfWizardForm::OnWachtlijstVerwerkingOK() const
{
    return FWizard->OnWachtlijstVerwerkingOK;
}

// Returns the names in table order; with the present table these are "MiFare kaart" and
// "Verklaring op eer".
QStringList TVWOInschrijfWizardForm::VisibleReports()
{
    QStringList namen;
    for (const TRapport& rapport : cRapporten)
        if (rapport.Zichtbaar)
            namen << S(rapport.Naam);
    return namen;
}

TSettingsFrameClass TVWOInschrijfWizardForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TVWOInschrijfwizardPrefsFrame>(S("TVWOInschrijfwizardPrefsFrame"));
}

// --- the framework's events

void TVWOInschrijfWizardForm::InitDataModule()
{
    // Without a data module, or with parameters of another type, the pointer cast gives null and
    // the export counts as off.
    const auto* params = DMQumo() ? dynamic_cast<const TQumoadminDBParams*>(&DMQumo()->GetQumoDBParams()) : nullptr;
    FDoExport = params != nullptr && params->DoExportTallix();
    FWizard->DoExport = FDoExport;
    FWizard->VWOInschrijvingLogFrame1->FDoExport = FDoExport;
    // Both payment reference labels are hidden when the export is off. Nothing in this screen
    // shows them again.
    if (!FDoExport) {
        FWizard->VWOBetalingFrame1->LLReferentie->hide();
        FWizard->VWOBetalingFrame1->LReferentie->hide();
    }
}

// Hands the frame all it needs from its surroundings before the wizard starts. The base class goes
// first; the server's date is used instead of the workstation's, so a wrong local clock does not
// shift the enrolment. The connection must be available by now.
void TVWOInschrijfWizardForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // 1.
    FWizard->ServerDatum = GetConnection()->GetServerDateTime().date();
    // 2.
    FWizard->SetMasterBrowser(master);
    // 3.
    FWizard->SetKBIFormlinkDataset(CDSFormlinkKBI);
    FWizard->SetBegeleidingenFormLinkDataset(CDSFormLinkBegeleidingen);
    // 4. The participant page works on this screen's connection.
    FWizard->InsCursistFrame->SetConnection(GetConnection());
    // 5.
    FWizard->VWOInschrijvingLogFrame1->FOnPrint = [this](const QString& document, TQumoClientDataSet* cursist,
                                                         TQumoClientDataSet* facturen,
                                                         TQumoClientDataSet* inschrijvingen) {
        DoWizardPrint(document, cursist, facturen, inschrijvingen);
    };
    // 6.
    FWizard->SetUserID(DMQumo() ? DMQumo()->GetUserID() : 0);
    // The frame expects functions that return a value, while CleanJob and PrepareJob are called
    // here without using one. Their wrappers return an empty text, and only the execute wrapper
    // passes on a real result.
    FWizard->SetJobEvents(
        [this](int type, int id, const QVariant& data) {
            CleanJob(type, id, data);
            return QString();
        },
        [this](int type, int id, const QVariant& data) { return ExecuteJob(type, id, data); },
        [this](int type, int id, const QVariant& data) {
            PrepareJob(type, id, data);
            return QString();
        },
        [this] { return GetJobID(); });
    // 7.
    Adminprefs::InitInstellingLookup(FWizard->VWOCursussenFrame1->LEInstelling, master);
    // 8.
    TDataSet* ds = master ? master->DataSet() : nullptr;
    // The institution is optional: with no master, a closed one or one without IS_ID, the pages
    // keep the defaults they already had.
    TField* isID = ds && ds->Active() ? ds->FindField(S("IS_ID")) : nullptr;
    if (isID) {
        FWizard->VWOCursussenFrame1->DefaultISID = isID->AsInteger();
        FWizard->InsCursistFrame->ISIDLiveCall = isID->AsInteger();
    }
    // 9.
    FWizard->VWOInschrijvingLogFrame1->FFormlinkCDS = CDSFormlink;
}

void TVWOInschrijfWizardForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // A widget gets a show event each time it reappears, so the flag keeps the datasets from being
    // opened again. The work goes through RunUserAction rather than running bare inside the event
    // handler.
    if (!FGeopend)
        RunUserAction([this] { OpenDatasets(); });
}

void TVWOInschrijfWizardForm::OpenDatasets()
{
    if (FGeopend)
        return;
    // Set before the opening starts, so that a further show event arriving while the rows are
    // loading returns at once instead of opening them twice.
    FGeopend = true;
    CDSCursist->Open();
    AfterOpenDatasets();
}

// InitWizard comes last, when the frame already has its connection and the opened participant
// rows.
void TVWOInschrijfWizardForm::AfterOpenDatasets()
{
    FWizard->Remoteserver = GetConnection();
    FWizard->Cursist = CDSCursist;
    FWizard->InitWizard();
}

void TVWOInschrijfWizardForm::DoBeforeCreateLinkForm(const TQumoFormLink& link)
{
    // The guidance screen needs a chosen institution; a lookup id of -1 means none is selected.
    // Raising EAbort here stops before the base class goes on with the link. Other links pass
    // straight through.
    if (link.FormClassName.trimmed().toLower() == S("tvwocursistbegeleidingenform")
        && FWizard->VWOCursussenFrame1->LEInstelling->GetLookupID() == -1)
        throw EAbort();
    TQumoDBForm::DoBeforeCreateLinkForm(link);
}

// Closes the open screens with one of the given class names, but only those whose master is this
// very screen. The same kind of screen opened from elsewhere stays open.
void TVWOInschrijfWizardForm::SluitLinks(const QStringList& classNames)
{
    // The screens are collected before any is closed, because closing changes the set of open
    // forms being walked. QPointer turns null when a form is destroyed, so a screen that
    // disappears along with an earlier one is skipped.
    QList<QPointer<TQumoForm>> open;
    for (TQumoForm* form : FormManager().OpenForms())
        if (form != this && form->GetMasterBrowserForm() == this
            && std::any_of(classNames.begin(), classNames.end(),
                           [form](const QString& n) { return form->ClassName().compare(n, Qt::CaseInsensitive) == 0; }))
            open << form;
    for (const QPointer<TQumoForm>& form : open)
        if (form)
            form->close();
}

// --- extra forms of one enrolment

void TVWOInschrijfWizardForm::ExtraFormulieren()
{
    TVWOIWExtraFormulierenDlg dialog(this);
    for (const TRapport& rapport : cRapporten)
        dialog.ExtraReportDefs.append({S(rapport.Naam), rapport.Zichtbaar});
    // A choice made earlier for this enrolment is shown again; otherwise the dialog starts from
    // the stored ExtraReports.
    dialog.ExtraReportsChecked = FWizard->PrintAangepasteExtraReports ? FAangepasteExtraReports.ToQStringList()
                                                                      : ExtraReports.ToQStringList();
    dialog.Load();
    // Cancelling leaves both the earlier choice and its flag as they were.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The flag matters apart from the list: accepting with nothing ticked gives an empty list that
    // still replaces ExtraReports, so no extra forms print. The stored preference itself is not
    // touched.
    FWizard->PrintAangepasteExtraReports = true;
    FAangepasteExtraReports.Clear();
    FAangepasteExtraReports.AddStrings(dialog.CheckedNames());
}

// --- printing

void TVWOInschrijfWizardForm::DoOnGetPrintParams(QStringList& params)
{
    // Print offers no way to pass values directly, so DoWizardPrint leaves them in FPrintParams
    // and this hook adds them after those of the base class. Outside a wizard print the list is
    // empty.
    TQumoDBForm::DoOnGetPrintParams(params);
    params << FPrintParams;
}

QString TVWOInschrijfWizardForm::GetReportFileName(const QString& reportName)
{
    // The invoice template counts for one lookup: it is cleared as it is handed out, so the next
    // report gets its registered file again. An empty template falls through to that registered
    // file too.
    if (!FFactuurTemplate.isEmpty()) {
        const QString bestand = FFactuurTemplate;
        FFactuurTemplate.clear();
        return bestand;
    }
    return TQumoDBForm::GetReportFileName(reportName);
}

// Adds the invoice's own parameters to FPrintParams, behind the general ones. It reads the current
// row, so the caller must first have located the right invoice.
void TVWOInschrijfWizardForm::FactuurParams(TQumoClientDataSet* factuur)
{
    const auto t = [factuur](const char* veld) { return factuur->FieldByName(S(veld))->AsString(); };
    FPrintParams << S("JOBID=") + t("J_integer10") << S("FrmPrc=##,###,###,##0.00") << S("FrmQty=##,###,###,##0.00")
                 << S("FrmAmt=##,###,###,##0.00") << S("TypeDetailboek=5") << S("VerkoopAankoop=C")
                 << S("PrintPrice=+") << S("PrintReduction=+") << S("PrintDate=-")
                 << S("Overschrijving=") + t("j_text1");
    // The field holds the account number, then a blank, then the bank code. For "BE68539007547034
    // ABCDBEBB" the blank is at index 16, so the left part becomes the IBAN and the rest the Bic.
    // Without a blank the whole text is the account and Bic stays empty.
    const QString rekening = t("j_text2");
    const int blanco = rekening.indexOf(QLatin1Char(' '));
    const QString iban = LettersEnCijfers(blanco >= 0 ? rekening.left(blanco) : rekening);
    // The Belgian account in the 3-7-2 form; none for another country's IBAN.
    QString bban;
    // A number that cannot be converted must not stop the invoice: the exception is swallowed and
    // the parameter is sent empty.
    try {
        if (iban.startsWith(S("BE")))
            bban = Bankiban::IBANtoBBank(iban);
    } catch (...) {
        bban.clear();
    }
    // Only a result of exactly 12 characters is formatted. When BE68539007547034 converts to
    // 539007547034, the parts are 539, 0075470 and 34, giving "539-0075470-34".
    FPrintParams << S("Bankrekening=")
                        + (bban.length() == 12 ? bban.left(3) + S("-") + bban.mid(3, 7) + S("-") + bban.mid(10, 2)
                                               : QString());
    FPrintParams << S("Begunstigde=") + t("j_text3") << S("BegunstigdeAdres=") + t("j_text4")
                 << S("BegunstigdeGemeente=") + t("j_text5");
    FPrintParams << S("Bic=") + (blanco >= 0 ? rekening.mid(blanco) : QString());
    // Groups the number by four for reading: BE68539007547034 becomes "BE68 5390 0754 7034".
    FPrintParams << S("Iban=") + QStringList{iban.mid(0, 4), iban.mid(4, 4), iban.mid(8, 4), iban.mid(12, 4)}.join(QLatin1Char(' '));
    FPrintParams << S("RapportFilter= AND 1=1") << S("db_typeiden=V");
}

// Runs the server job that prepares the invoice, under the same j_integer10 that FactuurParams
// passes as JOBID. It therefore has to finish before the report is printed.
void TVWOInschrijfWizardForm::BereidFactuurVoor(TQumoClientDataSet* factuur)
{
    const auto i = [factuur](const char* veld) { return factuur->FieldByName(S(veld))->AsInteger(); };
    // A document id is given only when both ends of the number range are equal. With 120 and 120
    // the id from j_integer9 is used; with 120 to 125 it is 0.
    const int document = i("j_integer7") == i("j_integer8") ? i("j_integer9") : 0;
    // The job reads its data by position, so entries must not be moved, added or left out. The
    // pair from j_integer5 and j_integer6 is sent twice on purpose of the layout, and empty
    // QVariants hold the places that have no value.
    const QVariantList data{S("5"),
                            i("j_integer4"),
                            i("j_integer5"),
                            i("j_integer6"),
                            i("j_integer5"),
                            i("j_integer6"),
                            i("j_integer7"),
                            i("j_integer8"),
                            -1,
                            1,
                            document,
                            0,
                            -1,
                            QDateTime::currentDateTime(),
                            QVariant(),
                            0,
                            -1,
                            QVariant(),
                            1};
    // Qt stacks override cursors, so each set needs one restore. Both the normal path and the
    // catch do this; otherwise the wait cursor would remain after a failed job.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        ExecuteJob(cJobAfdrukDocumenten, i("j_integer10"), CreateJobData(data));
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

// Prints one document once per enrolment id, though an enrolment can span several course rows. The
// frame calls it through FOnPrint with its own datasets. Missing or closed enrolment rows mean
// nothing is printed; a missing participant or invoice dataset is tolerated.
void TVWOInschrijfWizardForm::DoWizardPrint(const QString& document, TQumoClientDataSet* cursist,
                                            TQumoClientDataSet* facturen, TQumoClientDataSet* inschrijvingen)
{
    if (!inschrijvingen || !inschrijvingen->Active())
        return;
    TVWOBevestigingsFrame* bevestiging = FWizard->VWOBevestigingsFrame1;
    // 1.
    inschrijvingen->SetIndexFieldNames(S("J_INTEGER3"));
    // The last id handled. The index on J_INTEGER3 puts equal ids next to each other, so comparing
    // with the previous one is enough: ids 12, 12, 15 give a print for the first and third row
    // only.
    int onthouden = -1;
    // 2.
    for (inschrijvingen->First(); !inschrijvingen->Eof(); inschrijvingen->Next()) {
        const int vwiID = inschrijvingen->FieldByName(S("j_integer3"))->AsInteger();
        if (vwiID == onthouden)
            continue;
        onthouden = vwiID;
        // Marks the first row of the group. The walk over its careers and the printing itself may
        // move the cursor, and the outer loop must continue from here.
        const TBookmark plaats = inschrijvingen->GetBookmark();
        // 2.1
        Appqumoglue::MaybeInitAppPrint();
        TPrintManager* pm = Printmanager::PrintManager();
        // Copies and other options changed below must not leak into later prints. Each push is
        // matched by one pop, on the normal path and in the catch.
        pm->PushPrintOptions(true);
        try {
            // 2.2
            FPrintParams.clear();
            TField* iu = inschrijvingen->FindField(S("j_integer2"));
            FPrintParams << S("IU_ID=") + (iu ? iu->AsString() : S("-1"));
            // An id of -1 stands in when there is no participant row, so the parameter is present
            // in either case.
            FPrintParams << S("LL_ID=") + (cursist && cursist->Active() ? cursist->FieldByName(S("j_integer1"))->AsString()
                                                                        : S("-1"));
            FPrintParams << S("VWI_ID=%1").arg(vwiID) << S("VWK_ID=-1") << S("IMV_ID=-1");
            // The careers of this enrolment id only.
            TIDList loopbanen;
            // Collects the career ids up to the first row with another id. Rows (12, career 5),
            // (12, career 6), (15, career 9) give 5 and 6 for enrolment 12. The loop ends past the
            // group, so the bookmark has to be restored before other fields are read.
            for (; !inschrijvingen->Eof() && inschrijvingen->FieldByName(S("j_integer3"))->AsInteger() == vwiID;
                 inschrijvingen->Next())
                loopbanen.Add(inschrijvingen->FieldByName(S("VL_ID"))->AsInteger());
            inschrijvingen->GotoBookmark(plaats);
            FPrintParams << S("CU_IDS=") + loopbanen.GetAsString();
            FPrintParams << S("IsVorming=") + Bool01(bevestiging->VormingsVerlof) << S("IsSemester=-1")
                         << S("MateriaalLijst=") + Bool01(bevestiging->PrintMateriaalLijst);
            // 2.3
            if (document.compare(S("Inschrijvingsbewijs"), Qt::CaseInsensitive) == 0)
                pm->Options().Copies = bevestiging->NRIB;
            else if (document.compare(S("VerlofAanvraag"), Qt::CaseInsensitive) == 0)
                pm->Options().Copies = bevestiging->NREV;
            // 2.4
            if (document.compare(S("Factuur"), Qt::CaseInsensitive) == 0 && bevestiging->PrintFactuur && facturen
                && facturen->Active() && facturen->Locate(S("J_Integer3"), vwiID)) {
                // Locate has put the invoice dataset on this enrolment's row, which both calls and
                // the template read. The template is set last, just before Print, because the
                // first file lookup uses it up.
                FactuurParams(facturen);
                BereidFactuurVoor(facturen);
                FFactuurTemplate = facturen->FieldByName(S("j_text6"))->AsString();
            }
            // 2.5
            FPrintParams << S("#Copies=%1").arg(std::max(1, CopiesInschrijvingsBewijs));
            // 2.6
            if (document.compare(S("Extra"), Qt::CaseInsensitive) != 0)
                Print(document);
            else if (FWizard->PrintAangepasteExtraReports) {
                // The names are copied and the flag dropped before printing starts, so the
                // adjusted choice is used up even if one of the prints fails.
                const QStringList namen = FAangepasteExtraReports.ToQStringList();
                FWizard->PrintAangepasteExtraReports = false;
                for (const QString& naam : namen)
                    Print(naam);
            } else
                for (const QString& naam : ExtraReports.ToQStringList())
                    Print(naam);
        } catch (...) {
            // Restores the same state as the normal path before passing the error on. Parameters
            // or a template left behind would otherwise turn up in the next print.
            pm->PopPrintOptions();
            FPrintParams.clear();
            FFactuurTemplate.clear();
            throw;
        }
        pm->PopPrintOptions();
        FPrintParams.clear();
        FFactuurTemplate.clear();
        // Back to the first row of the group, so Next moves on from there. The group's remaining
        // rows are then skipped by their id.
        inschrijvingen->GotoBookmark(plaats);
    }
}

// --- stored preferences

void TVWOInschrijfWizardForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    // Writes the pages' current settings under keys that the restore reads back by the same text;
    // a renamed key must be changed in both methods and in the list of old settings.
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    TVWOInsCursistFrame* c = FWizard->InsCursistFrame;
    TVWOCursussenFrame* k = FWizard->VWOCursussenFrame1;
    TVWOBetalingFrame* b = FWizard->VWOBetalingFrame1;
    TVWOBevestigingsFrame* v = FWizard->VWOBevestigingsFrame1;
    ini.WriteBool(section, S("ControleRijksregisternummer"), c->DoeControleRR);
    ini.WriteBool(section, S("GeboortedatumEnGeslachtUitRR"), c->GetGebDatGeslachtUitRR);
    ini.WriteBool(section, S("Verblijfsdocument"), c->DoenControleVerblijfsDocument);
    ini.WriteBool(section, S("RVAC98"), c->DefRVAC98);
    ini.WriteInteger(section, S("NATION"), c->DefaultNationaliteit);
    ini.WriteInteger(section, S("LANDDIPL"), c->DefaultLandDiploma);
    ini.WriteInteger(section, S("DIPLOMA"), c->DefaultHoogsteDiploma);
    ini.WriteInteger(section, S("WERKSITUATIE"), c->DefaultWerkSituatie);
    ini.WriteInteger(section, S("VestBet"), b->DefaultVestigingID);
    ini.WriteInteger(section, S("PaymentTerminal"), b->DefaultPaymentTerminalID);
    ini.WriteInteger(section, S("Beeldmateriaal"), c->DefaultBeeldmateriaal);
    ini.WriteBool(section, S("ControleVoorvereisten"), k->AlwaysCheckVoorvereisten);
    ini.WriteBool(section, S("Tariefsuggestie"), k->Alwaystariefsuggestie);
    ini.WriteBool(section, S("ControleMeervoudigeInschrijvingen"), k->AlwaysCheckAantalInschrijvingen);
    ini.WriteBool(section, S("GeenControleDerden"), k->GeenControlePlaatsenDerden);
    // Zero is written when the courses page has no such control; the restore ignores a height of
    // zero.
    ini.WriteInteger(section, S("CursHeight"), k->PCCursussen ? k->PCCursussen->height() : 0);
    // Stores the user's wish, not the effect on the pages, so it survives while the list of extra
    // reports is empty.
    ini.WriteBool(section, S("DoExtraReports"), FPrintExtraReports);
    ini.WriteBool(section, S("BEV"), v->DefPrintVerlofAanvraag);
    ini.WriteBool(section, S("BVV"), v->DefVormingsVerlof);
    ini.WriteInteger(section, S("AantalIBAfdrukken"), v->NRIB);
    ini.WriteInteger(section, S("AantalEVAfdrukken"), v->NREV);
    ini.WriteBool(section, S("ControleTebetalenBetaald"), b->DoenControleTebetalenBetaald);
    Iniutils::IniListSave(ini, section + S(cExtraReportsList), ExtraReports);
}

void TVWOInschrijfWizardForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Has to come before the reads below, which look only in the current section. It names the
    // single-value keys; the list of extra reports is not among them.
    MoveOldSettings(ini, S("Settings"), section,
                    {S("ControleRijksregisternummer"), S("GeboortedatumEnGeslachtUitRR"), S("Verblijfsdocument"),
                     S("RVAC98"), S("NATION"), S("LANDDIPL"), S("DIPLOMA"), S("WERKSITUATIE"), S("VestBet"),
                     S("PaymentTerminal"), S("Beeldmateriaal"), S("ControleVoorvereisten"), S("Tariefsuggestie"),
                     S("ControleMeervoudigeInschrijvingen"), S("GeenControleDerden"), S("CursHeight"),
                     S("DoExtraReports"), S("BEV"), S("BVV"), S("AantalIBAfdrukken"), S("AantalEVAfdrukken"),
                     S("ControleTebetalenBetaald")});
    // Emptied first, so restoring a second time does not add the stored names to those already
    // there. The list must be loaded before SetPrintExtraReports runs further down, because that
    // setter looks at its count.
    ExtraReports.Clear();
    Iniutils::IniListLoad(ini, section + S(cExtraReportsList), ExtraReports);
    TVWOInsCursistFrame* c = FWizard->InsCursistFrame;
    TVWOCursussenFrame* k = FWizard->VWOCursussenFrame1;
    TVWOBetalingFrame* b = FWizard->VWOBetalingFrame1;
    TVWOBevestigingsFrame* v = FWizard->VWOBevestigingsFrame1;
    // Some settings fall back to the page's present value when the key is absent, others to a
    // fixed value such as false or -1. A new default set in a page therefore only works for the
    // first kind.
    c->DoeControleRR = ini.ReadBool(section, S("ControleRijksregisternummer"), c->DoeControleRR);
    c->GetGebDatGeslachtUitRR = ini.ReadBool(section, S("GeboortedatumEnGeslachtUitRR"), c->GetGebDatGeslachtUitRR);
    c->DoenControleVerblijfsDocument = ini.ReadBool(section, S("Verblijfsdocument"), c->DoenControleVerblijfsDocument);
    c->DefRVAC98 = ini.ReadBool(section, S("RVAC98"), false);
    c->DefaultNationaliteit = ini.ReadInteger(section, S("NATION"), -1);
    c->DefaultLandDiploma = ini.ReadInteger(section, S("LANDDIPL"), -1);
    c->DefaultHoogsteDiploma = ini.ReadInteger(section, S("DIPLOMA"), c->DefaultHoogsteDiploma);
    c->DefaultWerkSituatie = ini.ReadInteger(section, S("WERKSITUATIE"), c->DefaultWerkSituatie);
    b->DefaultVestigingID = ini.ReadInteger(section, S("VestBet"), -1);
    b->DefaultPaymentTerminalID = ini.ReadInteger(section, S("PaymentTerminal"), -1);
    c->DefaultBeeldmateriaal = ini.ReadInteger(section, S("Beeldmateriaal"), -1);
    k->AlwaysCheckVoorvereisten = ini.ReadBool(section, S("ControleVoorvereisten"), false);
    k->Alwaystariefsuggestie = ini.ReadBool(section, S("Tariefsuggestie"), false);
    k->AlwaysCheckAantalInschrijvingen = ini.ReadBool(section, S("ControleMeervoudigeInschrijvingen"), false);
    k->GeenControlePlaatsenDerden = ini.ReadBool(section, S("GeenControleDerden"), false);
    if (k->PCCursussen) {
        const int hoogte = ini.ReadInteger(section, S("CursHeight"), k->PCCursussen->height());
        // Zero or a negative height is ignored and large ones are capped: 2600 becomes 2000. The
        // height is applied as a minimum, so the layout may still make the control taller.
        if (hoogte > 0)
            k->PCCursussen->setMinimumHeight(std::min(hoogte, 2000));
    }
    // Goes through the setter instead of the field, since the summary and log pages need the
    // combined result of this wish and the list loaded above.
    SetPrintExtraReports(ini.ReadBool(section, S("DoExtraReports"), false));
    v->DefPrintVerlofAanvraag = ini.ReadBool(section, S("BEV"), v->DefPrintVerlofAanvraag);
    v->DefVormingsVerlof = ini.ReadBool(section, S("BVV"), v->DefVormingsVerlof);
    v->NRIB = ini.ReadInteger(section, S("AantalIBAfdrukken"), 1);
    v->NREV = ini.ReadInteger(section, S("AantalEVAfdrukken"), 1);
    b->DoenControleTebetalenBetaald = ini.ReadBool(section, S("ControleTebetalenBetaald"), b->DoenControleTebetalenBetaald);
    // Not stored: every newly opened wizard starts without them.
    b->DoenBetaalwijzeOnbekend = false;
    // Uses the setter so that the log page's copy is reset together with the screen's.
    SetSkipPrintInvoice(false);
}
