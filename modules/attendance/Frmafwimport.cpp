/*
 * Reads absences from a DBF or CSV file, matches each row to a pupil of the chosen institution and
 * has a server job write them. Fetching opens the file, checks its structure and locks the
 * editors. Processing then matches pupils, prepares the job, fills its rows and executes it, and a
 * stage that reports failure keeps the later ones from running. The pupil ids and their row
 * numbers in the file are kept in two lists that grow in step, so one index serves both. Clearing
 * closes the data, cleans the job and unlocks the editors for another file.
 */
#include "Frmafwimport.h"

#include "Adminprefs.h"
#include "Afwinstelling.h"
#include "Dbfbestand.h"
#include "Instellingkeuze.h"
#include "Pickerbasis.h"
#include "db/Csvdataset.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cSection = "AfwImport";
constexpr auto cInitialDir = "InitialDIR";
// A progress line starts with the four characters "I - " and gains a dot per pupil. A new line
// starts once the length passes 53, so at 54 characters, after 50 dots.
constexpr int cVoortgangBreedte = 53;

// The fields of an import file, in order, with their captions.
constexpr std::pair<const char*, const char*> cVelden[] = {
    {"NAAM", "Naam"},           {"VOORNAAM", "Voornaam"},  {"RIJKSREG", "Rijksregisternr."},
    {"STAMBOEK", "Stamboeknr."}, {"GEBOORTE", "Geboortedatum"}, {"FOUTCODE_V", "Code VM"},
    {"FOUTCODE_N", "Code NM"},  {"OPMERKING", "Opmerking"}};

} // namespace

// Both file readers live as long as the form; Importdata picks the one that goes with the chosen
// type.
TAfwImportForm::TAfwImportForm(QWidget* parent)
    : TQumoDBForm(parent), FCSV(std::make_unique<TCSVDataset>()), FDbf(std::make_unique<TDbfDataset>())
{
    SetCaption(S("LL Afwezigheden import"));
    SetGroup(S("Ingave afwezigheden"));
    SetTabCaption(S("Import afwezigheden"));
    SetDefaultBrowserForm(S("TAfwBrowseInstellingenForm"));

    auto* instellingen = Afwinstelling::Instellingen(*this);
    SetMainDataSource(CreateDataSource(instellingen));
    CDSLeerlingen = CreateClientDataSet(S("DSPSelectAfwLLperIS"), S("CDSLeerlingen"));
    CDSLeerlingen->SetReadOnly(true);
    CDSCodes = Afwinstelling::Codes(*this);
    CDSJob = CreateClientDataSet(S("DSPAfwezigIngave"), S("CDSJob"));
    // The rows filled by UpdateAfwJobdata are held back and sent together by its ApplyUpdates
    // call.
    CDSJob->SetAutoCommit(false);
    CDSJob->SetIDField(S("J_ID"));
    FCSV->SetDelimiter(S(";"));
    // Starts without a dataset; the TypeChange call at the end of the constructor attaches the one
    // for the first type.
    FDSImport = CreateDataSource(nullptr);

    using Basescreens::NewAction;
    FAOphalen = NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FAOphalen->setToolTip(S("Ophalen data importbestand"));
    FAVerwerken = NewAction(this, S("Ver&werken"), S("AVerwerken"), [this] { Verwerken(); });
    FALeegmaken = NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });

    FLEInstelling = Instellingkeuze::Lookup(this, instellingen, S("LEInstelling"));
    FLInstellingNaam = Instellingkeuze::NaamLabel(this);
    FLEInstelling->OnChange = [this] {
        FLInstellingNaam->setText(Instellingkeuze::Naam(*FLEInstelling));
        iIS_ID = int(FLEInstelling->GetLookupID());
        UpdateActions();
    };
    FDEDatum = Basescreens::DateBox(this, S("DEDatum"));
    FDEDatum->SetDate(Adminprefs::WerkDatum().date());
    connect(FDEDatum, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    FCBType = Named<QComboBox>(S("CBType"), this);
    FCBType->addItems({S("DBF"), S("CSV")});
    // Connected after the items are added. Adding them to an empty box already changes the index,
    // and TypeChange would then use the grid and the file box before they exist.
    connect(FCBType, &QComboBox::currentIndexChanged, this, [this] { TypeChange(); });
    FEBestand = Named<QLineEdit>(S("EBestand"), this);
    connect(FEBestand, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    FBBestand = Named<QToolButton>(S("BBestand"), this);
    FBBestand->setText(S("..."));
    connect(FBBestand, &QToolButton::clicked, this, Guarded([this] { KiesBestand(); }));

    FBActie = Basescreens::ActionButton(this, FAOphalen, S("BActie"));
    FBLeegmaken = Basescreens::ActionButton(this, FALeegmaken, S("BLeegmaken"));

    FGImport = Named<TQumoDBgrid>(S("GImport"), this);
    FGImport->SetReadOnly(true);
    FMLog = Named<QPlainTextEdit>(S("MLog"), this);
    FMLog->setReadOnly(true);
    FMLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    FMLog->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    FMLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* keuze = new QFormLayout();
    const auto rij = [this, keuze](const char* caption, QWidget* editor, QWidget* naast) {
        auto* label = new QLabel(S(caption), this);
        label->setBuddy(editor);
        auto* regel = new QHBoxLayout();
        regel->addWidget(editor, naast ? 0 : 1);
        if (naast)
            regel->addWidget(naast, 1);
        keuze->addRow(label, regel);
    };
    rij("&Instelling", FLEInstelling, FLInstellingNaam);
    rij("&Datum", FDEDatum, nullptr);
    rij("&Type bestand", FCBType, nullptr);
    auto* bestand = new QHBoxLayout();
    bestand->addWidget(FEBestand, 1);
    bestand->addWidget(FBBestand);
    auto* bestandLabel = new QLabel(S("Im&portbestand"), this);
    bestandLabel->setBuddy(FEBestand);
    keuze->addRow(bestandLabel, bestand);
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(FBActie);
    knoppen->addWidget(FBLeegmaken);
    knoppen->addStretch(1);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(FGImport);
    splitter->addWidget(FMLog);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addLayout(knoppen);
    layout->addWidget(splitter, 1);
    resize(760, 600);
    TypeChange();
}

TAfwImportForm::~TAfwImportForm() = default;

// The answer follows the type box, so that box must not change while a file is open: Leegmaken
// would close the other reader. Ophalen disables it for that reason.
TDataSet* TAfwImportForm::Importdata() const
{
    return FCBType->currentIndex() == 1 ? static_cast<TDataSet*>(FCSV.get()) : static_cast<TDataSet*>(FDbf.get());
}

void TAfwImportForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    UpdateActions();
}

void TAfwImportForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Comes before the read below, so that a directory taken over from the old section is found
    // there.
    MoveOldSettings(ini, S(cSection), section + S(".") + S(cSection), {S(cInitialDir)});
    // The stored value is kept apart from FInitialDir, which follows the user's choices, so that
    // saving can tell whether the directory changed.
    sSaveInitialDIR = ini.ReadString(section + S(".") + S(cSection), S(cInitialDir), QString());
    FInitialDir = sSaveInitialDIR.isEmpty() ? QDir::currentPath() : sSaveInitialDIR;
}

void TAfwImportForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // An empty file box gives an empty directory, and the stored one is then left as it is.
    const QString map = FEBestand->text().isEmpty() ? QString() : QFileInfo(FEBestand->text()).absolutePath();
    if (!map.isEmpty() && map != sSaveInitialDIR)
        ini.WriteString(section + S(".") + S(cSection), S(cInitialDir), map);
}

void TAfwImportForm::UpdateActions()
{
    // Handlers connected in the constructor can arrive before the button exists.
    if (!FBActie)
        return;
    const QString bestand = FEBestand->text();
    // The path can be typed by hand, so it is tested on each change of the text and fetching is
    // enabled only for an existing file. FAVerwerken is not set here, because its state depends on
    // the structure check and on whether the file was already processed.
    FAOphalen->setEnabled(!FOpen && iIS_ID >= 1 && FDEDatum->Date().isValid() && !bestand.isEmpty()
                          && QFileInfo(bestand).isFile());
    FALeegmaken->setEnabled(FOpen);
}

void TAfwImportForm::TypeChange()
{
    // The grid is detached before the dataset behind the source changes. It is attached again only
    // by CheckStructureImportbestand, so it shows no file with a wrong layout.
    FGImport->SetDataSource(nullptr);
    FDSImport->SetDataSet(Importdata());
    // A path chosen for the other type no longer fits.
    FEBestand->clear();
    UpdateActions();
}

void TAfwImportForm::KiesBestand()
{
    const QString filter = FCBType->currentIndex() == 1 ? S("CSV bestanden (*.csv)") : S("DBF bestanden (*.dbf)");
    const QString start = FInitialDir.isEmpty() ? QDir::currentPath() : FInitialDir;
    const QString bestand = Qumodlg::OpenFileName(S("Importbestand"), start, filter);
    if (bestand.isEmpty())
        return;
    FEBestand->setText(bestand);
    FInitialDir = QFileInfo(bestand).absolutePath();
}

void TAfwImportForm::Log(const QString& line)
{
    FLog << line;
    ToonLog();
}

// Rewrites the whole box from FLog, because UpdateAfwJobdata also extends the last line in place.
void TAfwImportForm::ToonLog()
{
    FMLog->setPlainText(FLog.join(QLatin1Char('\n')));
}

void TAfwImportForm::Ophalen()
{
    TCursorGuard wacht;
    if (FCBType->currentIndex() == 1)
        FCSV->SetTableName(FEBestand->text());
    else
        FDbf->SetTableName(FEBestand->text());
    Importdata()->Open();
    // Set after the file opened, so a failed open leaves the editors usable and the fetch action
    // enabled.
    FOpen = true;
    // A wrong structure does not close the file. The button still changes to processing but stays
    // disabled, and Leegmaken is the way back.
    const bool goed = CheckStructureImportbestand();
    Basescreens::SwitchAction(FBActie, FAVerwerken);
    FAVerwerken->setEnabled(goed);
    for (QWidget* editor : std::initializer_list<QWidget*>{FLEInstelling, FDEDatum, FCBType, FEBestand, FBBestand})
        editor->setEnabled(false);
    UpdateActions();
}

bool TAfwImportForm::CheckStructureImportbestand()
{
    TDataSet* data = Importdata();
    Log(S("I - Nakijken structuur importbestand..."));
    // The file must have exactly the eight fields of cVelden; seven or nine are refused, with the
    // number found in the log.
    if (data->FieldCount() != int(std::size(cVelden))) {
        Log(S("F - Foutief aantal velden <%1> in importbestand!").arg(data->FieldCount()));
        return false;
    }
    Log(S("I - Aantal velden in importbestand OK"));
    // Names are compared position by position and with case, so the right fields in another order
    // fail, and so does "Naam" for "NAAM".
    for (int i = 0; i < data->FieldCount(); ++i)
        if (data->Fields(i)->FieldName() != S(cVelden[i].first)) {
            Log(S("F - Foutieve veldnamen!"));
            return false;
        }
    Log(S("I - Structuur importbestand OK"));
    // Looking up fields by name relies on the check above having passed.
    for (const auto& [name, caption] : cVelden)
        data->FieldByName(S(name))->SetDisplayLabel(S(caption));
    for (const char* name : {"FOUTCODE_V", "FOUTCODE_N"})
        data->FieldByName(S(name))->SetDisplayWidth(8);
    FGImport->SetDataSource(FDSImport);
    return true;
}

// Preparing and executing the job both call this. IDListLL must therefore be filled by GetIDsOfLL
// first and stay unchanged between the two.
QVariant TAfwImportForm::JobData() const
{
    return CreateJobData({-1, FDEDatum->Date(), 0, IDListLL.GetAsString()});
}

void TAfwImportForm::Verwerken()
{
    TCursorGuard wacht;
    // Stays off after the run, whether it succeeds or not, until Leegmaken; the same open file is
    // not processed twice.
    FAVerwerken->setEnabled(false);
    Log(S("I - Ophalen leerlingen voor instelling ") + FLEInstelling->Editor()->text());
    // The set is closed first so that opening it again fetches the pupils for the new institution
    // and date.
    CDSLeerlingen->Close();
    CDSLeerlingen->ParamByName(S("IS_ID"))->SetValue(iIS_ID);
    CDSLeerlingen->ParamByName(S("WerkDatum"))->SetValue(FDEDatum->Date());
    CDSLeerlingen->Open();
    Log(S("I - Ophalen afwezigheidscodes"));
    CDSCodes->Close();
    CDSCodes->ParamByName(S("IS_ID"))->SetValue(iIS_ID);
    CDSCodes->ParamByName(S("KALENDER"))->SetValue(S("-"));
    CDSCodes->ParamByName(S("LEERLING"))->SetValue(S("+"));
    CDSCodes->Open();
    bool goed = GetIDsOfLL();
    // An unknown code stops here, before a job is prepared, so the log can be read and the file
    // corrected without any absence written.
    if (goed) {
        PrepareAfwJobdata();
        goed = UpdateAfwJobdata();
    }
    if (goed)
        ExecuteAfwJobdata();
    if (goed) {
        Log(S("I - Importeren van afwezigheden verwerkt."));
    } else {
        Log(S("E - Er werden fouten gevonden tijdens het importeren van de afwezigheden!!!"));
        Log(S("E - Gelieve deze log na te kijken."));
    }
}

// An empty code is accepted: that half of the day has no absence, and UpdateAfwJobdata skips it.
// An unknown code is logged here, so the caller only needs the result.
bool TAfwImportForm::CheckAfwCodeOK(const QString& code)
{
    if (code.isEmpty())
        return true;
    if (CDSCodes->Locate(S("AC_CODE"), code, TLocateOptions()))
        return true;
    Log(S("E - Afwezigheidcode <%1> niet gevonden").arg(code));
    return false;
}

bool TAfwImportForm::GetIDsOfLL()
{
    TDataSet* data = Importdata();
    Log(S("I - Voorbereiding leerling ID lijst"));
    IDListLL.Clear();
    RijksRegListLL.clear();
    Log(S("I - Opvragen IDs leerlingen:"));
    bool goed = true;
    int rij = 0;
    // The row counter is raised in the loop header, so it also counts rows left by continue. If
    // row 1 of rows 0, 1 and 2 has no known pupil, RijksRegListLL holds 0 and 2, and both values
    // still point at the right rows.
    for (data->First(); !data->Eof(); data->Next(), ++rij) {
        const auto veld = [data](const char* name) { return data->FieldByName(S(name))->AsString(); };
        Log(S("I - Opvragen leerling ID voor <") + veld("NAAM") + S(" ") + veld("VOORNAAM") + S(">"));
        int id = -1;
        const QString rijksreg = veld("RIJKSREG");
        // An empty number is not looked up, as it could hit a pupil who has none.
        if (!rijksreg.isEmpty() && CDSLeerlingen->Locate(S("LL_RIJKSREGISTERNR"), rijksreg, TLocateOptions())) {
            id = CDSLeerlingen->FieldByName(S("LL_ID"))->AsInteger();
            Log(S("I - Leerling ID gevonden, RijksRegNr=%1, ID=%2").arg(rijksreg).arg(id));
        } else {
            Log(S("W - Leerling niet gevonden via rijksregisternummer!"));
            // The names go through MakeSortName because they are compared with the sort columns,
            // not with the names as written. Surname and first name must both match.
            const QString naam = Dbchecks::MakeSortName(veld("NAAM"));
            const QString voornaam = Dbchecks::MakeSortName(veld("VOORNAAM"));
            if (CDSLeerlingen->Locate(S("LL_NAAMSORT;LL_VOORNAAMSORT"), QVariantList{naam, voornaam}, TLocateOptions())) {
                id = CDSLeerlingen->FieldByName(S("LL_ID"))->AsInteger();
                Log(S("I - Leerling gevonden via naam/voornaam, ID=%1").arg(id));
            } else {
                Log(S("W - Leerling niet gevonden via naam/voornaam!"));
            }
        }
        // A pupil who is not found is only a warning: the row is left out and the others go on. An
        // unknown code below is an error that stops the whole import.
        if (id == -1) {
            Log(S("W - ID Leerling niet gevonden binnen instelling!!!"));
            continue;
        }
        // When the morning code fails, the afternoon code of that row is not tested, so the log
        // names the first bad code only. The loop goes on, so that bad codes in later rows are
        // reported in the same run.
        if (CheckAfwCodeOK(veld("FOUTCODE_V")) && CheckAfwCodeOK(veld("FOUTCODE_N"))) {
            IDListLL.Add(id);
            RijksRegListLL.append(rij);
        } else {
            goed = false;
        }
    }
    if (goed)
        Log(S("I - Aanmaken leerling ID lijst OK"));
    else
        Log(S("E - Fouten gevonden bij aanmaken leerling ID lijst"));
    return goed;
}

void TAfwImportForm::PrepareAfwJobdata()
{
    Log(S("I - Starten voorbereiding jobdata"));
    // The id is fetched once and survives Leegmaken, so a next file uses the same one.
    if (iJobID == -1) {
        iJobID = GetJobID();
        Log(S("I - JobID jobdata = %1").arg(iJobID));
    }
    // Must run before UpdateAfwJobdata, which edits existing job rows and adds none.
    PrepareJob(JobIngave, iJobID, JobData());
    Log(S("I - Voorbereiding jobdata OK"));
}

bool TAfwImportForm::UpdateAfwJobdata()
{
    Log(S("I - Bijwerken jobdata met data import"));
    CDSJob->Close();
    CDSJob->ParamByName(S("JOBID"))->SetValue(iJobID);
    CDSJob->Open();
    // Without job rows there is nothing to fill, and the false result keeps the job from being
    // executed.
    if (CDSJob->IsEmpty()) {
        Log(S("E - Fout bij openen- of geen gegevens jobdata"));
        CDSJob->Close();
        return false;
    }
    Log(S("I - Open jobdata gegevens OK, %1 records").arg(CDSJob->RecordCount()));
    // Opens the line to which the loop adds its dots.
    Log(S("I - "));
    TDataSet* data = Importdata();
    bool goed = true;
    for (int i = 0; i < IDListLL.Count(); ++i) {
        FLog.last() += QLatin1Char('.');
        ToonLog();
        if (FLog.last().size() > cVoortgangBreedte)
            Log(S("I - "));
        const int id = IDListLL.GetID(i);
        const int rij = RijksRegListLL.value(i, -1);
        bool importGevonden = rij >= 0;
        if (importGevonden) {
            // The stored position is a row number, so the row is reached by stepping from the
            // start: for row 2, First and then two times Next. Ending at Eof means the row is no
            // longer there.
            data->First();
            for (int r = 0; r < rij && !data->Eof(); ++r)
                data->Next();
            importGevonden = !data->Eof();
        }
        // J_INTEGER1 holds the pupil id in a job row.
        const bool jobGevonden = CDSJob->Locate(S("J_INTEGER1"), id, TLocateOptions());
        if (!importGevonden || !jobGevonden) {
            // The log shows -1 for found and 0 for not found.
            Log(S("E - Matching record: Importdata=%1, Jobdata=%2")
                    .arg(importGevonden ? S("-1") : S("0"), jobGevonden ? S("-1") : S("0")));
            goed = false;
            continue;
        }
        CDSJob->Edit();
        // Copies one half of the day. An empty code leaves its three fields as the prepared job
        // set them. With "Z" in the morning and nothing in the afternoon, only J_SHORTTEXT2,
        // J_EXTRALONGTEXT2 and J_INTEGER8 change. The single remark of the file goes with each
        // half that has a code, and is dropped when neither has one.
        const auto zet = [&](const char* codeVeld, const char* tekst, const char* opmerking, const char* codeID) {
            const QString code = data->FieldByName(S(codeVeld))->AsString();
            if (code.isEmpty())
                return;
            CDSJob->FieldByName(S(tekst))->SetAsString(code.left(10));
            CDSJob->FieldByName(S(opmerking))->SetAsString(data->FieldByName(S("OPMERKING"))->AsString().left(80));
            // The id is looked up by the full code, not by the text cut to ten characters.
            CDSJob->FieldByName(S(codeID))->SetValue(CDSCodes->Lookup(S("AC_CODE"), code, S("AC_ID")));
        };
        zet("FOUTCODE_V", "J_SHORTTEXT2", "J_EXTRALONGTEXT2", "J_INTEGER8");
        zet("FOUTCODE_N", "J_SHORTTEXT3", "J_EXTRALONGTEXT4", "J_INTEGER11");
        CDSJob->Post();
    }
    Log(goed ? S("I - Bijwerken jobdata OK") : S("E - Fouten tijdens bijwerken van jobdata gegevens!"));
    // Sends the posted rows to the server, where the job needs them before it is executed. Rows
    // that matched are sent even when another failed, but Verwerken then skips the execution.
    CDSJob->ApplyUpdates(0);
    CDSJob->Close();
    return goed;
}

void TAfwImportForm::ExecuteAfwJobdata()
{
    Log(S("I - Bijwerken afwezigheden dmv jobdata"));
    ExecuteJob(JobIngave, iJobID, JobData());
    Log(S("I - Afwezigheden werden bijgewerkt!"));
}

void TAfwImportForm::Leegmaken()
{
    // The grid lets go of the data before the file is closed.
    FGImport->SetDataSource(nullptr);
    Importdata()->Close();
    if (iJobID != -1)
        CleanJob(JobIngave, iJobID, QVariant());
    CDSJob->Close();
    CDSLeerlingen->Close();
    CDSCodes->Close();
    // Must be cleared before UpdateActions below, which keeps fetching disabled while a file is
    // open.
    FOpen = false;
    Basescreens::SwitchAction(FBActie, FAOphalen);
    for (QWidget* editor : std::initializer_list<QWidget*>{FLEInstelling, FDEDatum, FCBType, FEBestand, FBBestand})
        editor->setEnabled(true);
    FLog.clear();
    ToonLog();
    // Undoes the disabling by a failed structure check or an earlier run; the next Ophalen decides
    // again.
    FAVerwerken->setEnabled(true);
    UpdateActions();
}

bool TAfwImportForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    // The flag is set before the clean, so a second close request does not clean the job again.
    // Without a job id there is nothing to clean.
    if (!FGesloten && iJobID != -1) {
        FGesloten = true;
        RunUserAction([this] { CleanJob(JobIngave, iJobID, QVariant()); });
    }
    return true;
}
