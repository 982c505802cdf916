/*
 * Imports pupils from a semicolon-separated CSV file: the rows are read into a local dataset, sent
 * to the server as one job, and the outcome is shown on a second tab. Control runs in a round of
 * read, import and clear. ReadClick locks the inputs and sets FIngelezen, ImportClick sets
 * FImported, ClearClick resets both, and UpdateActions derives the state of the buttons from these
 * flags. FJobID ties together the rows sent, the result query and the clean-up on the server.
 */
#include "Frmimportleerlingen.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "ImportLeerlingenUitgebreid.h"
#include "comn/Qumoutils.h"
#include "db/Csvdataset.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Meldjeaan.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingProvider = "DSPSelectInstellingSchool";
constexpr auto cImportLeerlingenProvider = "DSPSelectImportLeerlingen";
// The same number must go to ExecuteJob and CleanJob, since a job is addressed by this number
// together with FJobID.
constexpr int cJobImportLeerlingen = 482;
constexpr auto cSection = "LeerlingImport";
constexpr auto cInitialDir = "Initialdir";
constexpr auto cInlezen = "Inle&zen";
constexpr auto cLeegmaken = "Leegmaken";

// The columns the file must have, in the order the job reads them.
const char* const cVerplicht[] = {"Naam_kind", "Voornaam_kind", "Geboorteplaats", "RijksregisterNummer", "GebDat",
                                  "Geslacht", "Straat", "Nummer", "Bus", "Postcode", "Gemeente"};

// The file's fields with their titles; the first three stay left.
const std::pair<const char*, const char*> cVelden[] = {
    {"Naam_kind", "Naam"},
    {"Voornaam_kind", "Voornaam"},
    {"RijksregisterNummer", "Rijksregisternummer"},
    {"Status", "Status"},
    {"Gebdat", "Geboortedatum"},
    {"Geboorteplaats", "Geboorteplaats"},
    {"Geslacht", "Geslacht"},
    {"INDStatus", "INDStatus"},
    {"Attest_buitengewoon_onderwijs", "Verslag BuO"},
    {"Straat", "Straat"},
    {"Nummer", "Nummer"},
    {"Bus", "Bus"},
    {"Postcode", "Postcode"},
    {"Gemeente", "Gemeente"},
    {"Naam_ouder", "Naam ouder"},
    {"Voornaam_ouder", "Voornaam ouder"},
    {"Telefoon", "Telefoon"},
    {"Email", "Email"},
    {"Gsm", "Gsm"},
    {"ContactadresStraat", "Straat"},
    {"ContactadresNummer", "Nummer"},
    {"ContactadresBus", "Bus"},
    {"ContactadresPostcode", "Postcode"},
    {"ContactadresGemeente", "Gemeente"},
    {"Roepnaam", "Roepnaam"},
    {"Leerlingengroep", "Leerlingengroep"},
    {"ExtraInfo", "Extra info"},
};

// The display text of a field of the file, empty when the file lacks it.
QString Waarde(TDataSet& dataSet, const char* name)
{
    // FindField gives null for a column the file lacks, so optional columns such as Naam_ouder may
    // be absent without an error.
    TField* field = dataSet.FindField(S(name));
    return field ? field->DisplayText() : QString();
}

} // namespace

// Builds the datasets before the widgets, because the lookup and both grids are bound to their
// data as they are made. The closing UpdateActions call leaves both buttons disabled, as nothing
// is read and no institution is known yet.
TImportLeerlingenForm::TImportLeerlingenForm(QWidget* parent)
    : TQumoDBForm(parent)
    , FImportDataCSV(std::make_unique<TCSVDataset>())
    , FMeldJeAan(std::make_unique<TMeldJeAanBestand>())
{
    SetCaption(S("LL Hulpschermen Import leerlingen uit CSV"));
    SetTabCaption(S("Import leerlingen"));
    SetGroup(S("Leerlingen"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));
    for (const char* name : cVerplicht)
        FMeldJeAan->Add(S(name));

    FCDSInstelling = CreateClientDataSet(S(cInstellingProvider), S("CDSInstelling"));
    FCDSImportLeerlingen = CreateClientDataSet(S(cImportLeerlingenProvider), S("CDSImportLeerlingen"));
    // ImportClick closes and reopens this dataset, so labels and hidden columns are set after each
    // opening rather than once.
    FCDSImportLeerlingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_TEXT1", "Naam"},
                                  {"J_TEXT2", "Voornaam"},
                                  {"J_TEXT3", "Rijksregisternummer"},
                                  {"J_EXTRALONGTEXT1", "Opmerking"}});
        dataSet.HideFields({"J_ID", "LL_ID"});
    };
    FDSImportLeerlingen = CreateDataSource(FCDSImportLeerlingen);
    // The result rows are what the links open and the listing prints.
    SetMainDataSource(FDSImportLeerlingen);
    FImportDataCSV->SetDelimiter(S(";"));
    FImportDataCSV->SetFieldSize(100);
    FImportDataCSV->AfterOpen = [this](TDataSet&) { DefineContentFields(); };
    FDSImportData = CreateDataSource(FImportDataCSV.get());

    AddFormLink(S("Hoofd"), S("Hoofd"), S("TLeerlingFicheForm"), true);
    AddFormLink(S("Gezin"), S("Gezin"), S("TLeerlingGezinForm"));
    AddFormLink(S("Adres"), S("Adres"), S("TLeerlingAdresForm"));
    AddReportDef(S("Volledige listing"), QString(), true);
    SetSaveOnPrint(true);
    // Nothing is typed into the rows of this screen.
    Screenrights::NoRecordChanges(*this);

    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetLookupDataSet(FCDSInstelling, S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    FLEInstelling->SetSearchTitle(S("Instelling"));
    // FISID keeps the chosen id for CanRead and for the job data; an id of 0 or less counts as no
    // choice.
    FLEInstelling->OnChange = Guarded([this] {
        FISID = int(FLEInstelling->GetLookupID());
        UpdateActions();
    });
    FEBestand = Named<QLineEdit>(S("EBestand"), this);
    connect(FEBestand, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    FBBladeren = Named<QToolButton>(S("BBladeren"), this);
    FBBladeren->setText(S("..."));
    connect(FBBladeren, &QToolButton::clicked, this, Guarded([this] {
                // The dialog starts at the file already entered, or else in the folder of the last
                // file picked, which is kept in the form's settings.
                const QString start = FEBestand->text().isEmpty() ? FInitialDir : FEBestand->text();
                const QString file = QFileDialog::getOpenFileName(this, S("Bestand"), start,
                                                                  S("CSV files (*.csv);;Alle bestanden (*)"));
                if (!file.isEmpty()) {
                    FEBestand->setText(QDir::toNativeSeparators(file));
                    FInitialDir = QFileInfo(file).absolutePath();
                }
            }));
    FBRead = Named<QPushButton>(S("BRead"), S(cInlezen), this);
    connect(FBRead, &QPushButton::clicked, this, Guarded([this] {
                if (FIngelezen)
                    ClearClick();
                else
                    ReadClick();
            }));
    FBImporteren = Named<QPushButton>(S("BImporteren"), S("Importeren"), this);
    connect(FBImporteren, &QPushButton::clicked, this, Guarded([this] { ImportClick(); }));

    auto* bestand = new QHBoxLayout;
    bestand->addWidget(FEBestand, 1);
    bestand->addWidget(FBBladeren);
    auto* fields = new QFormLayout;
    fields->addRow(S("Instelling"), FLEInstelling);
    fields->addRow(S("Bestand"), bestand);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FBRead);
    buttons->addWidget(FBImporteren);
    buttons->addStretch();

    FPages = Named<QTabWidget>(S("PCPages"), this);
    auto* inhoud = Named<TQumoDBgrid>(S("GRInhoud"), this);
    inhoud->SetDataSource(FDSImportData);
    FInhoudPage = inhoud;
    auto* resultaat = Named<TQumoDBgrid>(S("GRResultaat"), this);
    resultaat->SetDataSource(FDSImportLeerlingen);
    resultaat->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    FResultaatPage = resultaat;
    FPages->addTab(FInhoudPage, S("Inhoud bestand"));
    FPages->addTab(FResultaatPage, S("Resultaat"));
    // The result tab stays hidden until ImportClick has run the result query, and ClearClick hides
    // it again.
    FPages->setTabVisible(1, false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(FPages, 1);
    resize(900, 600);
    UpdateActions();
}

TImportLeerlingenForm::~TImportLeerlingenForm() = default;

void TImportLeerlingenForm::InitDataModule()
{
    FCDSInstelling->Open();
    FCDSInstelling->SetDisplayLabels(
        {{"IS_CODE", "Code"}, {"SC_INSTELLINGSNUMMER", "Instellingsnummer"}, {"IS_NAAMGEBRUIKER", "Naam"}});
    FCDSInstelling->HideFields({"IS_ID", "SC_ID", "IS_HOOFDSTRUCTUUR", "SC_NAAM", "IS_FLAGS", "IS_FLAGS2"});
}

void TImportLeerlingenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    // Copied here as well, so FISID matches the lookup whether or not setting it ran OnChange.
    FISID = int(FLEInstelling->GetLookupID());
    UpdateActions();
}

void TImportLeerlingenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteString(section + S(".") + S(cSection), S(cInitialDir), FInitialDir);
}

void TImportLeerlingenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Runs before the read, so a folder still stored under the plain section name is found in the
    // form's own section. For a form section X that is X.LeerlingImport.
    MoveOldSettings(ini, S(cSection), section + S(".") + S(cSection), {S(cInitialDir)});
    FInitialDir = ini.ReadString(section + S(".") + S(cSection), S(cInitialDir), FInitialDir);
}

// Runs after each opening of the CSV dataset. Titles go to the columns that are present; one that
// cVelden does not know is left as it is.
void TImportLeerlingenForm::DefineContentFields()
{
    for (const auto& [name, label] : cVelden) {
        if (TField* field = FImportDataCSV->FindField(S(name)))
            field->SetDisplayLabel(S(label));
    }
}

bool TImportLeerlingenForm::CanRead()
{
    const QString fileName = FEBestand->text();
    // textChanged leads here at each keystroke, so the disk is asked once per name. FLastFileName
    // starts empty, so an empty entry simply gives the initial false.
    if (fileName != FLastFileName) {
        FLastFileName = fileName;
        FLastCheck = !fileName.isEmpty() && QFileInfo(fileName).isFile();
    }
    return FLastCheck && FISID > 0;
}

void TImportLeerlingenForm::UpdateActions()
{
    if (!FBRead)
        return;
    FBRead->setEnabled(FIngelezen || CanRead());
    FBImporteren->setEnabled(FIngelezen && !FImported);
}

void TImportLeerlingenForm::SetLocked(bool locked)
{
    FLEInstelling->SetReadOnly(locked);
    FEBestand->setReadOnly(locked);
    FBBladeren->setEnabled(!locked);
}

// Walks the line once, toggling quoted at each double quote, so separators inside quotes stay part
// of the cell. The flag any tells an empty cell from no cell: Naam_kind;"Voornaam kind";;Bus gives
// four cells, the third one empty, while a run of blanks adds none.
QStringList TImportLeerlingenForm::SplitHeader(const QString& line)
{
    QStringList cells;
    QString cell;
    bool quoted = false;
    bool any = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == QLatin1Char(';') || c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            if (any || c == QLatin1Char(';'))
                cells << cell;
            cell.clear();
            any = false;
        } else {
            cell += c;
            any = true;
        }
    }
    if (any)
        cells << cell;
    return cells;
}

// Every required column found in the file's first line (read in the ANSI
// code page), case-insensitive; the last of equal names counts.
bool TImportLeerlingenForm::HeaderComplete(const QString& fileName)
{
    QString first = TCSVImportCSVFields::ReadTextLines(fileName, 0, 0).value(0);
    // A file saved as UTF-8 with its byte-order mark is read the same way
    // the content is: the mark is no part of the first column's name.
    if (first.startsWith(QStringLiteral("\u00EF\u00BB\u00BF")))
        first.remove(0, 3);
    const QStringList header = SplitHeader(first);
    bool complete = true;
    for (int i = 0; i < FMeldJeAan->Count(); ++i) {
        TMeldJeAanItem* item = FMeldJeAan->GetMeldJeAanItem(i);
        // The items outlive a read, so the position found in an earlier file is wiped first; -1
        // means not found.
        item->SetCSVPosition(-1);
        for (int column = 0; column < header.size(); ++column) {
            if (header.at(column).compare(item->CSVName(), Qt::CaseInsensitive) == 0)
                item->SetCSVPosition(column);
        }
        // The loop does not stop at the first missing column, so each item ends with the position
        // that belongs to the present file.
        complete = complete && item->CSVPosition() >= 0;
    }
    return complete;
}

// The inputs are locked first and stay locked on each path, also after a refusal: the button then
// reads Leegmaken, and ClearClick is the way back to editable fields.
void TImportLeerlingenForm::ReadClick()
{
    const TCursorGuard cursor;
    SetLocked(true);
    FImportDataCSV->Close();
    // CanRead may hold an older answer for this name, so the file's existence is tested afresh
    // below.
    const QString fileName = FEBestand->text();
    if (fileName.isEmpty() || FISID <= 0)
        Qumodlg::ShowMessage(S("Instelling en Bestand moeten ingevuld worden"));
    else if (!QFileInfo(fileName).isFile())
        Qumodlg::ShowMessage(S("Het bestand %1 is niet gevonden.").arg(fileName));
    else if (!HeaderComplete(fileName))
        Qumodlg::ShowMessage(S("Veldnamen in importbestand zijn niet volledig of niet correct."));
    else {
        FImportDataCSV->SetTableName(fileName);
        FImportDataCSV->Open();
        FPages->setCurrentWidget(FInhoudPage);
    }
    FIngelezen = true;
    FImported = false;
    FBRead->setText(S(cLeegmaken));
    UpdateActions();
}

// Checks the columns, gathers the rows, runs the job, shows its result and renames the file, in
// that order. An exception on the way leaves the file under its own name.
void TImportLeerlingenForm::ImportClick()
{
    const TCursorGuard cursor;
    // Whatever happens, the file is not imported twice.
    struct TDone
    {
        TImportLeerlingenForm* Form;
        ~TDone()
        {
            // Runs on a normal return and on an exception alike, so Importeren stays disabled
            // until ClearClick resets FImported.
            Form->FImported = true;
            Form->UpdateActions();
        }
    } done{this};

    // After a read that was refused the dataset is closed; the first column then raises the error
    // before anything is sent.
    for (const char* name : cVerplicht) {
        if (!FImportDataCSV->Active() || !FImportDataCSV->FindField(S(name)))
            Qumoutils::RaiseClientError(S("Veld ") + S(name) + S(" niet gevonden"));
    }
    QVariantList rows;
    if (!FImportDataCSV->IsEmpty()) {
        TDataSet& data = *FImportDataCSV;
        for (data.First(); !data.Eof(); data.Next()) {
            TField* gebdat = data.FieldByName(S("GebDat"));
            // An empty birth date travels as an invalid QVariant, so the server does not receive a
            // made-up date.
            const QVariant geboortedatum = gebdat->IsNull() ? QVariant() : QVariant(gebdat->AsDate());
            // Each row is a plain list of 16 values without names, so their order is the contract
            // with the server job. The twelfth, Va, is a fixed text; the four after it come from
            // columns that may be missing and are then sent empty.
            rows << QVariant(QVariantList{Waarde(data, "Naam_kind"), Waarde(data, "Voornaam_kind"),
                                          Waarde(data, "Geboorteplaats"), Waarde(data, "RijksregisterNummer"),
                                          geboortedatum, Waarde(data, "Geslacht"), Waarde(data, "Straat"),
                                          Waarde(data, "Nummer"), Waarde(data, "Bus"), Waarde(data, "Postcode"),
                                          Waarde(data, "Gemeente"), S("Va"), Waarde(data, "Naam_ouder"),
                                          Waarde(data, "Voornaam_ouder"), Waarde(data, "Gsm"),
                                          Waarde(data, "Email")});
        }
        data.First();
    }
    if (!rows.isEmpty()) {
        // The previous job is cleaned while its id is still known; GetJobID overwrites it next.
        if (FJobID > 0)
            CleanJob(cJobImportLeerlingen, FJobID);
        FJobID = GetJobID();
        ExecuteJob(cJobImportLeerlingen, FJobID, CreateJobData({FISID, rows}));
    }
    // Closing first makes the query run again with the present job id. If no rows were sent,
    // FJobID keeps its value, -1 after a clear, and the result tab still opens.
    FCDSImportLeerlingen->Close();
    FCDSImportLeerlingen->ParamByName(S("J_JOBID"))->SetAsInteger(FJobID);
    FCDSImportLeerlingen->Open();
    FPages->setTabVisible(1, true);
    FPages->setCurrentWidget(FResultaatPage);

    // Only a file whose rows went to the server is marked processed.
    if (rows.isEmpty())
        return;
    const QFileInfo info(FImportDataCSV->TableName());
    const QString oud = info.absoluteFilePath();
    // For example, leerlingen.csv becomes Verwerktleerlingen.csv in the same folder. An earlier
    // file of that name is removed first, because QFile::rename refuses an existing target.
    const QString nieuw = info.absoluteDir().filePath(S("Verwerkt") + info.fileName());
    if (QFileInfo::exists(nieuw))
        QFile::remove(nieuw);
    // The rows are already processed by now, so a failed rename is reported and not raised.
    if (!QFile::rename(oud, nieuw))
        Qumodlg::ShowMessage(S("De hernoeming van het bestand %1 naar %2 is niet gelukt. De verwerking is voor de "
                               "rest goed verlopen")
                                 .arg(QDir::toNativeSeparators(oud), QDir::toNativeSeparators(nieuw)));
}

// Ends the round: the datasets are closed, the job is cleaned on the server, and the inputs and
// flags return to their state before the read. FJobID goes back to -1, so a second clear does not
// clean the same job again.
void TImportLeerlingenForm::ClearClick()
{
    FImportDataCSV->Close();
    FCDSImportLeerlingen->Close();
    if (FJobID > 0) {
        CleanJob(cJobImportLeerlingen, FJobID);
        FJobID = -1;
    }
    FPages->setTabVisible(1, false);
    FPages->setCurrentWidget(FInhoudPage);
    SetLocked(false);
    FIngelezen = false;
    FImported = false;
    FBRead->setText(S(cInlezen));
    UpdateActions();
}
