/*
 * Carries out the fetch, clear and save cycle for screens that show rows computed by a server job.
 * A screen's constructor first hands over its dataset with SetDocument and then calls
 * PlaatsRaster; until the dataset is set, UpdateActions does nothing. Ophalen runs the job under
 * one job id, which later fetches reuse, and opens the rows on that id. Whether the rows are open
 * decides which actions are enabled, and virtual hooks let the screen supply job data, provider
 * and workbook. The file box's folder is kept in the settings between sessions.
 */
#include "Frmvwodocumentbase.h"

#include "Screenrights.h"
#include "Pickerbasis.h"
#include "Vwodocumenten.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "files/Xlsx.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInitialDir = "InitialDIR";
constexpr auto cFilter = "Excel bestanden (*.xlsx)";

} // namespace

// Makes the actions, buttons and file box but places none of them in the screen's layout; that is
// left to the screen and PlaatsRaster. KanOphalen is still pure virtual at this point, and the
// null check on FDocument in UpdateActions keeps it from being called.
TVWODocumentBaseForm::TVWODocumentBaseForm(QWidget* parent, int job, const QString& instellingen,
                                           const QString& standaard)
    : TQumoDBForm(parent), FJob(job), FInstellingen(instellingen), FStandaard(standaard)
{
    FAFetch = Basescreens::NewAction(this, S("&Ophalen"), S("AFetch"), [this] { Ophalen(); });
    FAClear = Basescreens::NewAction(this, S("&Leegmaken"), S("AClear"), [this] { Leegmaken(); });
    FASave = Basescreens::NewAction(this, S("Be&waren"), S("ASave"), [this] { Bewaren(); });
    FBFetch = Basescreens::ActionButton(this, FAFetch, S("BOphalen"));
    FBClear = Basescreens::ActionButton(this, FAClear, S("BLeegmaken"));
    FBSave = Basescreens::ActionButton(this, FASave, S("BBewaren"));

    FBestandsvak = new QWidget(this);
    auto* rij = new QHBoxLayout(FBestandsvak);
    rij->setContentsMargins(0, 0, 0, 0);
    FEBestand = Named<QLineEdit>(S("EBestand"), FBestandsvak);
    FEBestand->setText(standaard);
    connect(FEBestand, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    auto* kies = Named<QToolButton>(S("BBestand"), FBestandsvak);
    kies->setText(S("..."));
    connect(kies, &QToolButton::clicked, this, Guarded([this] { KiesBestand(); }));
    auto* label = Buddylabel::Label(S("&Bestand"), FEBestand, FBestandsvak);
    rij->addWidget(label);
    rij->addWidget(FEBestand, 1);
    rij->addWidget(kies);
    Screenrights::NoInsertOrDelete(*this);
}

// Takes over AfterClose to refresh the actions, so a screen should not use that event itself.
// AfterOpen is left free for the screen.
void TVWODocumentBaseForm::SetDocument(TQumoClientDataSet* document)
{
    FDocument = document;
    FDocument->SetReadOnly(true);
    FDocument->AfterClose = [this](TDataSet&) { UpdateActions(); };
    SetMainDataSource(CreateDataSource(FDocument));
}

TQumoLookupEdit* TVWODocumentBaseForm::NewInstellingKeuze(TDataSet* scholen, const QString& idField,
                                                          const QString& displayField)
{
    auto* keuze = Named<TQumoLookupEdit>(S("LUInstelling"), this);
    keuze->SetLookupDataSet(scholen, idField, displayField);
    keuze->SetSearchTitle(S("Selecteer een school"));
    return keuze;
}

// Needs SetDocument to have run, because the grid takes the main data source as it is now. The
// grid gets the spare height, the file box the spare width.
void TVWODocumentBaseForm::PlaatsRaster(QVBoxLayout* layout, QWidget* voorBestand)
{
    FGrid = Named<TQumoDBgrid>(S("GRDocument"), this);
    FGrid->SetDataSource(MainDataSource());
    layout->addWidget(FGrid, 1);

    auto* onder = new QHBoxLayout();
    if (voorBestand)
        onder->addWidget(voorBestand);
    onder->addWidget(Bestandsvak(), 1);
    onder->addWidget(BSave());
    layout->addLayout(onder);
    resize(1000, 600);
}

QString TVWODocumentBaseForm::Bestand() const
{
    return FEBestand->text().trimmed();
}

void TVWODocumentBaseForm::SetBestand(const QString& fileName)
{
    FEBestand->setText(fileName);
}

void TVWODocumentBaseForm::KiesBestand()
{
    const QString naam = Qumodlg::SaveFileName(S("Bestand"), Bestand(), S(cFilter));
    if (naam.isEmpty())
        return;
    // A name without an extension gets one: "doc2" becomes "doc2.xlsx". Another extension is kept
    // here and judged when saving.
    SetBestand(QFileInfo(naam).suffix().isEmpty() ? naam + S(".xlsx") : naam);
}

bool TVWODocumentBaseForm::KanBewaren() const
{
    return FDocument->Active() && !FDocument->IsEmpty() && !Bestand().isEmpty();
}

// Fetching and clearing exclude each other: open rows must be cleared before the next fetch.
// Screens call this after each change that affects KanOphalen or KanBewaren.
void TVWODocumentBaseForm::UpdateActions()
{
    if (!FDocument)
        return;
    FAFetch->setEnabled(!FDocument->Active() && KanOphalen());
    FAClear->setEnabled(FDocument->Active());
    FASave->setEnabled(KanBewaren());
}

// --- the job

void TVWODocumentBaseForm::Ophalen()
{
    // Comes first because it raises on a missing choice, before the old rows are closed or a job
    // id is taken.
    const QVariant data = JobData();
    TCursorGuard wacht;
    FDocument->Close();
    // Taken once and kept for the life of the screen, also after a clear.
    if (FJobID == -1)
        FJobID = GetJobID();
    ExecuteJob(FJob, FJobID, data);
    // The order is fixed: the hook may change the provider, FetchParams then gets that provider's
    // parameters, and only after that can JobID be filled in and the rows opened.
    VoorOpenen();
    FDocument->FetchParams();
    FDocument->ParamByName(S("JobID"))->SetValue(FJobID);
    FDocument->Open();
    NaOphalen();
    UpdateActions();
}

void TVWODocumentBaseForm::Leegmaken()
{
    // The rows are closed before the job's data are cleaned. Before the first fetch the id is
    // still -1 and there is nothing to clean.
    FDocument->Close();
    if (FJobID > 0)
        CleanJob(FJob, FJobID, QVariant());
    NaLeegmaken();
    UpdateActions();
}

// --- writing

bool TVWODocumentBaseForm::MagOverschrijven(const QString& fileName)
{
    return Qumodlg::MessageDlg(S("Bestand <%1> bestaat reeds.\r\nMag dit bestand overschreven worden?")
                                   .arg(Vwodocumenten::Bestandsnaam(fileName)),
                               mtConfirmation, {mbYes, mbNo})
           == mrYes;
}

// Also callable without the action, so it tests for open rows itself. Name and file type are
// checked before Werkboek, which may put questions to the user and relies on a usable name.
void TVWODocumentBaseForm::Bewaren()
{
    if (!FDocument->Active())
        return;
    const QString bestand = Bestand();
    if (Vwodocumenten::Bestandsnaam(bestand).isEmpty())
        Qumoutils::RaiseClientError(S("Geen bestandsnaam opgegeven...\r\nGegevens worden niet weggeschreven!"));
    // Old binary workbooks cannot be written: the workbook layer asks for .xlsx.
    Xlsx::CheckNotOldXls(bestand);
    std::unique_ptr<TXlsxWorkbook> book = Werkboek(bestand);
    if (!book)
        return;
    {
        // The block ends the wait cursor before the message below appears.
        TCursorGuard wacht;
        Schrijf(*book);
        // Through a temporary file beside it: a failed write keeps the old file.
        book->SaveToFile(bestand);
    }
    Qumodlg::MessageDlg(S("Gegevens werden weggeschreven naar bestand\r\n") + FEBestand->text(), mtInformation, {mbOK});
}

// --- settings and printing

void TVWODocumentBaseForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Each screen has its own section below the form's, for instance one ending in ".OSPDoc3B", so
    // the screens remember separate folders. Settings from the former section are moved before the
    // folder is read.
    const QString eigen = section + S(".") + FInstellingen;
    MoveOldSettings(ini, FInstellingen, eigen, {S(cInitialDir)});
    FInitialDir = ini.ReadString(eigen, S(cInitialDir), QString());
    // Only the folder is remembered, not the name: a stored /data/vwo and the box's Doc3B.xlsx
    // give /data/vwo/Doc3B.xlsx. Without a stored folder the current directory is used, without a
    // name the default.
    const QString map = FInitialDir.isEmpty() ? QDir::currentPath() : FInitialDir;
    QString naam = Vwodocumenten::Bestandsnaam(Bestand());
    if (naam.isEmpty())
        naam = FStandaard;
    SetBestand(map + QDir::separator() + naam);
}

void TVWODocumentBaseForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // An empty box says nothing about a folder, so the stored one is kept.
    if (Bestand().isEmpty())
        return;
    // A bare file name resolves against the current directory. The setting is written only when
    // the folder differs from the one last read or saved.
    const QString map = QFileInfo(Bestand()).absolutePath();
    if (map != FInitialDir) {
        ini.WriteString(section + S(".") + FInstellingen, S(cInitialDir), map);
        FInitialDir = map;
    }
}

// The settings are saved only once the base form has agreed to print.
bool TVWODocumentBaseForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    SaveFormSettings();
    return true;
}

QString TVWODocumentBaseForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    // Comes before the manager is asked for, as that may depend on it. Without a manager the plain
    // file name is returned; with one, the reports built into the program are offered as a second
    // place to look.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/results/reports")) : fileName;
}
