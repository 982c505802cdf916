/*
 * Drives a timetable import as a small state machine whose state is the caption of one button:
 * each click runs the step it names and, if that went well, puts the next caption on it. The CSV
 * dataset holds the file between the steps and feeds the grid; checking and importing both walk it
 * and turn each row into ids through the same record reader. Those ids come from reference lists
 * loaded for the chosen institution and school year, so a change of either throws away file, lists
 * and progress. Scope guards do the closing and rolling back, on normal return and on exceptions
 * alike.
 */
#include "Frmimportedt.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Edtuitwisseling.h"
#include "db/Csvdataset.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace Edtuitwisseling;

constexpr auto cRights = "TImportEDTForm";
constexpr auto cBestand = "EXP_CRS.TXT";
// The three captions double as the state of the import: ActionClick compares the button text with
// them, so the button may only ever get its text from these constants, ampersands included.
constexpr auto cOphalen = "&Ophalen";
constexpr auto cControle = "C&ontrole";
constexpr auto cImport = "Imp&ort";
constexpr auto cSectie = ".ImportEDT";
constexpr auto cOudeSectie = "ImportEDT";
constexpr auto cStandaardMap = "StandaardMap";
constexpr auto cPartitie = "EDT";

// Ordered by severity, because Markeer keeps the highest level a record has met: a warning of 4
// after an error of 8 leaves 8. Only the error level makes a step answer something other than 0.
constexpr int cWaarschuwing = 4;
constexpr int cFout = 8;

} // namespace

TImportEDTForm::TImportEDTForm(QWidget* parent) : TQumoDBForm(parent), FCSV(std::make_unique<TCSVDataset>())
{
    SetCaption(S("Struc Hulpschermen Import van gegevens vanuit EDT"));
    SetTabCaption(S("Import van EDT"));
    SetGroup(S("Structuur"));
    SetRightsKey(S(cRights));
    FHuidigeMap = QDir::currentPath();
    // Start value for a form whose settings have not been restored; DoRestoreQumoFormSettings
    // replaces it.
    FStandaardMap = FHuidigeMap;

    FCDSSelectInstelling = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectInstelling"));
    FCDSSelectInstelling->SetReadOnly(true);
    FCDSSelectSJ = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSelectSJ"));
    FCDSSelectSJ->SetReadOnly(true);
    const auto referentie = [this](const char* provider, const char* naam) {
        TQumoClientDataSet* dataSet = CreateClientDataSet(S(provider), S(naam));
        dataSet->SetReadOnly(true);
        return dataSet;
    };
    FCDSSelectLesuur = referentie("DSPSelectLesUur", "CDSSelectLesuur");
    FCDSSelectIngVak = referentie("DSPSelectIngVakPerISSJ", "CDSSelectIngVakPerISSJ");
    FCDSSelectIngKlas = referentie("DSPSelectIngKlasPerISSJ", "CDSSelectIngKlasPerISSJ");
    FCDSSelectIngPersoneel = referentie("DSPSelectIngPersoneelPerISSJ", "CDSSelectIngPersoneelPerISSJ");
    // Joins surname and first name for each row, so that staff have one full-name field although
    // the two parts are separate fields.
    FCDSSelectIngPersoneel->AddCalcField(S("PS_NaamVoornaam"), TFieldType::ftString, 101);
    FCDSSelectIngPersoneel->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("PS_NaamVoornaam"))
            ->SetAsString(dataSet.FieldByName(S("PS_NAAM"))->AsString() + S(" ")
                          + dataSet.FieldByName(S("PS_VOORNAAM"))->AsString());
    };
    FCDSSelectIngLokaal = referentie("DSPSelectIngLokaalPerISSJ", "CDSSelectIngLokaalPerISSJ");
    FCDSSelectLeseenheidKlas = referentie("DSPSelectLeseenheid", "CDSSelectLeseenheidKlas");

    FCDSLesActiviteit = CreateClientDataSet(S("DSPLesActiviteitPerISSJ"), S("CDSLesActiviteitPerISSJ"));
    FCDSLesActiviteit->SetIDField(S("LV_ID"));
    FCDSLesActiviteit->SetChangedByField(S("LV_VERANDERDDOOR"));
    FCDSLesActiviteit->SetChangedOnField(S("LV_VERANDERDOP"));
    // Deletions and new activities go to the server in one apply.
    FCDSLesActiviteit->SetAutoCommit(false);
    FCDSLesEenheden = CreateClientDataSet(S("DSPLesEenheden"), S("CDSLesEenheden"));
    FCDSLesEenheden->SetIDField(S("LE_ID"));
    FCDSLesEenheden->SetChangedByField(S("LE_VERANDERDDOOR"));
    FCDSLesEenheden->SetChangedOnField(S("LE_VERANDERDOP"));
    FCDSPartitie = CreateClientDataSet(S("DSPEDTKlasPartitie"), S("CDSPartitie"));
    FCDSPartitie->SetIDField(S("KR_ID"));

    FCSV->SetDelimiter(S(";"));
    // Which columns exist depends on the file, so they are sorted out after each opening: first
    // all are hidden, then the eight known ones are shown with a title. FindField gives null for a
    // column the file lacks, and that one is passed over.
    FCSV->AfterOpen = [](TDataSet& dataSet) {
        const std::pair<const char*, const char*> titels[] = {
            {"DAG", "Dag"},           {"UUR", "Uur"},         {"DUUR", "Duur"}, {"KLAS", "Klas"},
            {"LEERKRACHT", "Leerkracht"}, {"VAKCODE", "Vakcode"}, {"VAK", "Vak"},   {"LOKAAL", "Lokaal"},
        };
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const auto& [veld, titel] : titels)
            if (TField* field = dataSet.FindField(S(veld))) {
                field->SetVisible(true);
                field->SetDisplayLabel(S(titel));
            }
    };
    FDSCSV = CreateDataSource(FCSV.get());

    auto* kop = new QWidget(this);
    auto* kopLayout = new QFormLayout(kop);
    FLEInstelling = Schermdelen::Keuze(kop, "LEInstelling", FCDSSelectInstelling, "IS_ID", "IS_CODE");
    FLEInstelling->OnChange = [this] { KeuzeVeranderd(); };
    FLInstelling = Named<QLabel>(S("LInstelling"), kop);
    auto* instelling = new QHBoxLayout();
    instelling->addWidget(FLEInstelling);
    instelling->addWidget(FLInstelling, 1);
    auto* instellingLabel = new QLabel(S("&Instelling"), kop);
    instellingLabel->setBuddy(FLEInstelling);
    kopLayout->addRow(instellingLabel, instelling);
    FLESchooljaar = Schermdelen::Keuze(kop, "LESchooljaar", FCDSSelectSJ, "SJ_ID", "SJ_CODE");
    FLESchooljaar->OnChange = [this] { KeuzeVeranderd(); };
    kopLayout->addRow(S("&Schooljaar"), FLESchooljaar);
    auto* bestand = new QHBoxLayout();
    FEFilename = Named<QLineEdit>(S("EFilenameOpdracht"), kop);
    // Qt emits editingFinished on Enter and on loss of focus, but not after setText. Code that
    // fills in the name itself therefore calls BestandVerlaten afterwards.
    connect(FEFilename, &QLineEdit::editingFinished, this, [this] { RunUserAction([this] { BestandVerlaten(); }); });
    bestand->addWidget(FEFilename, 1);
    auto* kies = new QToolButton(kop);
    kies->setText(S("..."));
    connect(kies, &QToolButton::clicked, this, Guarded([this] {
                const QString gekozen = QFileDialog::getOpenFileName(this, QString(), FEFilename->text(),
                                                                     S("Text bestanden (*.txt)"));
                // An empty name means the dialog was cancelled; the present file and the step
                // reached then stay as they are.
                if (gekozen.isEmpty())
                    return;
                FEFilename->setText(gekozen);
                BestandVerlaten();
            }));
    bestand->addWidget(kies);
    kopLayout->addRow(S("EDT import tekstbestand"), bestand);
    FBAction = Named<QPushButton>(S("BAction"), S(cOphalen), kop);
    connect(FBAction, &QPushButton::clicked, this, Guarded([this] { ActionClick(); }));
    kopLayout->addRow(FBAction);

    FGRData = Schermdelen::Grid(this, "GRData", FDSCSV);
    FGRData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FMErrorLog = Named<QPlainTextEdit>(S("MErrorLog"), this);
    FMErrorLog->setReadOnly(true);
    FMErrorLog->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kop);
    layout->addWidget(FGRData, 2);
    layout->addWidget(FMErrorLog, 1);
    resize(900, 640);

    FCDSSelectInstelling->Open();
    FCDSSelectSJ->Open();
    // Comes last because OnChange leads to KeuzeVeranderd, which writes to the name label, the
    // file name, the button and the log: these widgets must exist before a choice can change, and
    // the lists must be open for lookups.
    FLESchooljaar->SetLookupID(Adminprefs::WerkJaarID());
}

// Defined here and not in the header, where TCSVDataset is only forward declared: the unique_ptr
// needs the complete type to delete it.
TImportEDTForm::~TImportEDTForm() = default;

void TImportEDTForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Going on would overwrite the file name the user had chosen with the default one.
    if (event->spontaneous())
        return;
    FHuidigeMap = FStandaardMap.isEmpty() ? QDir::currentPath() : FStandaardMap;
    FEFilename->setText(Adminprefs::WithTrailingSeparator(FHuidigeMap) + S(cBestand));
    // A negative id stands for no preferred institution; the choice is then left alone.
    if (Adminprefs::VoorkeurInstelling() >= 0)
        FLEInstelling->SetLookupID(Adminprefs::VoorkeurInstelling());
    BestandVerlaten();
}

void TImportEDTForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // Stores the default folder from the preferences, not the folder of a file picked by hand, so
    // browsing does not change where the form starts next time.
    ini.WriteString(section + S(cSectie), S(cStandaardMap), FStandaardMap);
}

void TImportEDTForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Must run before the read below, so that a folder still kept under the old section name is
    // found under the new one.
    MoveOldSettings(ini, S(cOudeSectie), section + S(cSectie), {S(cStandaardMap)});
    FStandaardMap = ini.ReadString(section + S(cSectie), S(cStandaardMap), QDir::currentPath());
}

TSettingsFrameClass TImportEDTForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TImportEDTSettingsFrame>(S("TImportEDTSettingsFrame"));
}

void TImportEDTForm::Log(const QString& lijn)
{
    FMErrorLog->appendPlainText(lijn);
}

// Both choices report here. The name label is refreshed each time, but the reset runs only when
// the pair of ids really differs from the one in use, so choosing the same institution again does
// not cost the user the loaded file.
void TImportEDTForm::KeuzeVeranderd()
{
    const int isID = int(FLEInstelling->GetLookupID());
    const int sjID = int(FLESchooljaar->GetLookupID());
    FLInstelling->setText(isID >= 0 ? FCDSSelectInstelling->Lookup(S("IS_ID"), isID, S("IS_NAAMGEBRUIKER")).toString()
                                    : QString());
    if (isID == FISID && sjID == FSJID)
        return;
    FISID = isID;
    FSJID = sjID;
    ResetDatasets();
}

// Takes the import back to its first step. The reference lists are closed because they were opened
// with the previous ids; that also makes ReferentiesOpen false, so Import cannot work with lists
// of another institution or year.
void TImportEDTForm::ResetDatasets()
{
    FCSV->Close();
    FGeladen.clear();
    for (TQumoClientDataSet* lijst : {FCDSSelectLesuur, FCDSSelectIngVak, FCDSSelectIngKlas, FCDSSelectIngPersoneel,
                                      FCDSSelectIngLokaal, FCDSSelectLeseenheidKlas})
        lijst->Close();
    FBAction->setEnabled(false);
    FBAction->setText(S(cOphalen));
    FMErrorLog->clear();
    if (FEFilename->text().isEmpty())
        FEFilename->setText(Adminprefs::WithTrailingSeparator(FHuidigeMap) + S(cBestand));
    // Judged only now, since the lines above may have filled in the default file name. Both ids
    // must be chosen (-1 means none) and the file must exist.
    FBAction->setEnabled(FISID >= 0 && FSJID >= 0 && QFileInfo::exists(FEFilename->text()));
}

// Brings the button in line with the file name. FGeladen remembers which file the dataset was read
// from: leaving the field with that same name keeps the step reached, while another existing file
// drops the loaded rows and goes back to "&Ophalen". Without a usable file or choice everything is
// dropped and the button disabled.
void TImportEDTForm::BestandVerlaten()
{
    if (FISID >= 0 && FSJID >= 0 && QFileInfo::exists(FEFilename->text())) {
        FBAction->setEnabled(true);
        if (FCSV->Active() && FGeladen != FEFilename->text()) {
            FCSV->Close();
            FGeladen.clear();
            FMErrorLog->clear();
            FBAction->setText(S(cOphalen));
        }
        return;
    }
    FCSV->Close();
    FGeladen.clear();
    FMErrorLog->clear();
    FBAction->setText(S(cOphalen));
    FBAction->setEnabled(false);
}

void TImportEDTForm::ActionClick()
{
    if (!FBAction->isEnabled())
        return;
    const QString stap = FBAction->text();
    if (stap == S(cOphalen)) {
        Ophalen();
    } else if (stap == S(cControle)) {
        // The question is whether to abort, so "No" is the answer that moves on to the import.
        // "Yes" leaves the caption on the check, which can then be run again. When only warnings
        // were found Controle gives 0 and no question is asked.
        if (Controle() == 0
            || Qumodlg::MessageDlg(S("Fouten gevonden tijdens controle!!!\n\rVerwerking afbreken?"), mtError,
                                   {mbYes, mbNo})
                   == mrNo)
            FBAction->setText(S(cImport));
    } else if (stap == S(cImport)) {
        // Whatever the outcome, even an exception, the file is closed and must be fetched and
        // checked again before another import. The guard fires at the end of this branch, after
        // the message has been answered.
        const auto einde = qScopeGuard([this] {
            FCSV->Close();
            FGeladen.clear();
            FBAction->setText(S(cOphalen));
        });
        if (Import() == 0)
            Qumodlg::MessageDlg(S("EDT Import gegevens verwerkt!"), mtConfirmation, {mbOK});
        else
            Qumodlg::MessageDlg(S("Fouten tijdens IMPORT!!!"), mtError, {mbOK});
    }
}

void TImportEDTForm::Ophalen()
{
    FMErrorLog->clear();
    Log(S("[Info] Ophalen importgegevens vanuit tekstbestand"));
    const QString bestand = FEFilename->text();
    if (!QFileInfo::exists(bestand)) {
        Log(S("[Err] Import tekstbestand niet gevonden!"));
        return;
    }
    FCSV->Close();
    FCSV->SetTableName(bestand);
    FCSV->Open();
    FGeladen = bestand;
    // A file without records leaves the caption as it was, so the check is not offered for it.
    if (FCSV->RecordCount() > 0) {
        Log(S("[Info] Aantal records ingelezen: %1").arg(FCSV->RecordCount()));
        FBAction->setText(S(cControle));
    }
}

// Loads the reference lists for the current institution and year. Each is closed first so that it
// is fetched anew with the new parameter values; lesson hours and rooms depend on the institution
// alone, the others on the year as well.
void TImportEDTForm::OpenDatasets()
{
    const auto open = [](TQumoClientDataSet* lijst, const QList<std::pair<const char*, int>>& params) {
        lijst->Close();
        for (const auto& [naam, waarde] : params)
            lijst->ParamByName(S(naam))->SetValue(waarde);
        lijst->Open();
    };
    open(FCDSSelectLesuur, {{"IS_ID", FISID}});
    open(FCDSSelectIngVak, {{"IS_ID", FISID}, {"SJ_ID", FSJID}});
    open(FCDSSelectIngKlas, {{"SJ_ID", FSJID}, {"IS_ID", FISID}});
    open(FCDSSelectIngPersoneel, {{"IS_ID", FISID}, {"SJ_ID", FSJID}});
    open(FCDSSelectIngLokaal, {{"IS_ID", FISID}});
    open(FCDSSelectLeseenheidKlas, {{"IS_ID", FISID}, {"SJ_ID", FSJID}});
}

bool TImportEDTForm::ReferentiesOpen() const
{
    return FCDSSelectLesuur->Active() && FCDSSelectIngVak->Active() && FCDSSelectIngKlas->Active()
           && FCDSSelectIngPersoneel->Active() && FCDSSelectIngLokaal->Active() && FCDSSelectLeseenheidKlas->Active();
}

namespace {

// The id of the first row whose fields have the values; -1 when none has.
int Zoek(TDataSet& lijst, const char* idVeld, const QList<std::pair<const char*, QString>>& waarden)
{
    if (!lijst.Active())
        return -1;
    for (lijst.First(); !lijst.Eof(); lijst.Next()) {
        bool gelijk = true;
        for (const auto& [veld, waarde] : waarden)
            gelijk = gelijk && lijst.FieldByName(S(veld))->AsString() == waarde;
        if (gelijk)
            return lijst.FieldByName(S(idVeld))->AsInteger();
    }
    return -1;
}

} // namespace

int TImportEDTForm::GetVakID(const QString& code) const
{
    return Zoek(*FCDSSelectIngVak, "IV_ID", {{"IV_CODE", code}});
}

// Staff are matched on their separate EDT code; subjects, rooms and classes are matched on their
// ordinary code.
int TImportEDTForm::GetPersoneelID(const QString& edtCode) const
{
    return Zoek(*FCDSSelectIngPersoneel, "PS_ID", {{"PS_EDTCODE", edtCode}});
}

int TImportEDTForm::GetLokaalID(const QString& code) const
{
    return Zoek(*FCDSSelectIngLokaal, "LK_ID", {{"LK_CODE", code}});
}

int TImportEDTForm::GetKlasID(const QString& code) const
{
    return Zoek(*FCDSSelectIngKlas, "KL_ID", {{"KL_CODE", code}});
}

// Looks for the unit code and the class code together, so an equal unit code under another class
// does not count.
int TImportEDTForm::GetLesEenheidID(const QString& code, const QString& klas) const
{
    return Zoek(*FCDSSelectLeseenheidKlas, "LE_ID", {{"LE_CODE", code}, {"KL_CODE", klas}});
}

// The start must equal that of a lesson hour to the minute: 08:25 is compared as "08:25" with
// LU_START. On success uur gets the number of that hour, from which the following hours are
// counted.
int TImportEDTForm::GetLesuurID(int dag, const QTime& start, int& uur) const
{
    const int id = Zoek(*FCDSSelectLesuur, "LU_ID",
                        {{"LU_DAG", QString::number(dag)}, {"LU_START", start.toString(S("hh:mm"))}});
    uur = id < 0 ? -1 : FCDSSelectLesuur->FieldByName(S("LU_UUR"))->AsInteger();
    return id;
}

// The next hour is the one numbered one higher on the same day, whatever its start time, so a
// break between two hours does not matter. When there is none, both the result and uur become -1.
int TImportEDTForm::GetVolgendLesuurID(int dag, int vorigUur, int& uur) const
{
    const int id = Zoek(*FCDSSelectLesuur, "LU_ID",
                        {{"LU_DAG", QString::number(dag)}, {"LU_UUR", QString::number(vorigUur + 1)}});
    uur = id < 0 ? -1 : vorigUur + 1;
    return id;
}

// A column missing from the file reads as empty text. For LOKAAL that amounts to a course without
// a room.
QString TImportEDTForm::Veld(const char* kolom) const
{
    const TField* field = FCSV->FindField(S(kolom));
    return field ? field->AsString() : QString();
}

void TImportEDTForm::Markeer(TRecord& record, const char* marker, int niveau)
{
    record.Markers += S(marker) + S(" ");
    record.Niveau = std::max(record.Niveau, niveau);
}

// Turns the current CSV row into ids for Controle and Import alike. It does not stop at the first
// problem but marks every field that fails, so one log line can name them all. The classes are
// left to the callers, which treat a missing lesson unit differently.
TImportEDTForm::TRecord TImportEDTForm::LeesRecord()
{
    TRecord record;
    const int dag = EDTDagToInt(Veld("DAG"));
    const QTime uur = EDTUurToTime(Veld("UUR"));
    const int duur = EDTDuurToInt(Veld("DUUR"));
    if (dag == 0)
        Markeer(record, "DAG", cFout);
    if (!uur.isValid())
        Markeer(record, "UUR", cFout);
    if (duur == 0)
        Markeer(record, "DUUR", cFout);
    // A course of several hours becomes a list of consecutive lesson hours. With DUUR 3 and a
    // start that matches hour 2, the first pass finds hour 2 and the next two look for 3 and 4. If
    // 4 does not exist the whole list is emptied, so a course is never entered for part of its
    // hours.
    if (dag != 0 && uur.isValid() && duur != 0) {
        int nummer = -1;
        int id = GetLesuurID(dag, uur, nummer);
        for (int i = 0; i < duur; ++i) {
            if (i > 0)
                id = GetVolgendLesuurID(dag, nummer, nummer);
            // Also catches a start that matches no lesson hour, as the first id is then already
            // -1.
            if (id < 0) {
                record.Lesuren.clear();
                Markeer(record, "DAG/UUR/DUUR", cFout);
                break;
            }
            record.Lesuren << id;
        }
    }
    record.VakID = GetVakID(Veld("VAKCODE"));
    if (record.VakID < 0)
        Markeer(record, "VAKCODE", cFout);
    record.PersoneelID = GetPersoneelID(Veld("LEERKRACHT"));
    if (record.PersoneelID < 0)
        Markeer(record, "LEERKRACHT", cFout);
    const QString lokaal = Veld("LOKAAL");
    // A room is optional: a blank field leaves LokaalID at -1 without a mark, and only a code that
    // is filled in but unknown is an error.
    if (!lokaal.trimmed().isEmpty()) {
        record.LokaalID = GetLokaalID(lokaal);
        if (record.LokaalID < 0)
            Markeer(record, "LOKAAL", cFout);
    }
    return record;
}

// Checks without writing to the database. The reference lists are loaded anew on each run, so data
// corrected elsewhere between two checks is taken into account.
int TImportEDTForm::Controle()
{
    Log(S("[Info] Controle van importgegevens"));
    Log(S("[Info] Openen van referentietabellen"));
    if (FISID >= 0 && FSJID >= 0)
        OpenDatasets();
    int resultaat = 0;
    int totaal = 0;
    int waarschuwingen = 0;
    int fouten = 0;
    // Runs on leaving the method, also by an exception: the grid goes back to the first row and
    // the totals reached so far are logged.
    const auto samenvatting = qScopeGuard([&] {
        FCSV->First();
        Log(S("[Info] Controle Records(%1) Warn(%2) Error(%3)").arg(totaal).arg(waarschuwingen).arg(fouten));
    });
    int nummer = 0;
    for (FCSV->First(); !FCSV->Eof(); FCSV->Next()) {
        ++nummer;
        ++totaal;
        TRecord record = LeesRecord();
        QString rest = Veld("KLAS").trimmed();
        // Each call takes one class with its unit off the front of the text, and the loop ends
        // when nothing remains. Text that cannot be split would never get shorter, hence the
        // break.
        while (!rest.isEmpty()) {
            QString klas;
            QString eenheid;
            if (ExtractKlasEnLeseenheid(rest, klas, eenheid) == keOngeldig) {
                Markeer(record, "KLAS", cFout);
                break;
            }
            if (GetKlasID(klas) < 0)
                Markeer(record, "KLAS", cFout);
            // Only a warning, since Import adds the missing unit itself. For an unknown class both
            // marks are set, but the level stays 8 and the record counts once, as an error.
            if (GetLesEenheidID(eenheid, klas) < 0)
                Markeer(record, "KLAS/LESEENHEID", cWaarschuwing);
        }
        if (record.Niveau == cWaarschuwing) {
            Log(S("[Warn] Record(%1), veld(en): %2").arg(nummer).arg(record.Markers));
            ++waarschuwingen;
        } else if (record.Niveau == cFout) {
            Log(S("[Err] Record(%1), veld(en): %2").arg(nummer).arg(record.Markers));
            ++fouten;
            resultaat = cFout;
        }
    }
    return resultaat;
}

int TImportEDTForm::Import()
{
    Log(S("[Info] Import van de gegevens"));
    // The lists are normally still open from the check; a direct call of Import, without Controle
    // before it, gets them here.
    if (!ReferentiesOpen())
        OpenDatasets();
    for (TQumoClientDataSet* geschreven : {FCDSLesActiviteit, FCDSLesEenheden}) {
        geschreven->Close();
        geschreven->ParamByName(S("IS_ID"))->SetValue(FISID);
        geschreven->ParamByName(S("SJ_ID"))->SetValue(FSJID);
        geschreven->Open();
    }
    Log(S("[Info] Open datasets OK"));
    const auto sluit = qScopeGuard([this] {
        FCDSLesActiviteit->Close();
        FCDSLesEenheden->Close();
        Log(S("[Info] Einde import!"));
    });

    // The activities as they are go, together with the new ones below.
    int verwijderd = 0;
    // These deletions stay pending in the client dataset, because its automatic commit is off;
    // they reach the server with ApplyUpdates below.
    while (!FCDSLesActiviteit->IsEmpty()) {
        FCDSLesActiviteit->First();
        FCDSLesActiviteit->Delete();
        ++verwijderd;
    }
    Log(S("[Info] LesActiviteit Records verwijderd: %1").arg(verwijderd));

    int resultaat = 0;
    int aangemaakt = 0;
    int partitie = -1;
    bool toegepast = false;
    // Declared after the guard that closes the datasets and so run before it: pending changes must
    // be cancelled while the dataset is still open. The count is reset too, as none of the new
    // activities remain.
    const auto afsluiten = qScopeGuard([&] {
        // A failure part-way leaves the activities as they were.
        if (!toegepast) {
            FCDSLesActiviteit->CancelUpdates();
            aangemaakt = 0;
        }
        FCSV->First();
        Log(S("[Info] LesActiviteit records aangemaakt: %1").arg(aangemaakt));
    });
    int nummer = 0;
    for (FCSV->First(); !FCSV->Eof(); FCSV->Next()) {
        ++nummer;
        TRecord record = LeesRecord();
        QString rest = Veld("KLAS").trimmed();
        while (!rest.isEmpty()) {
            QString klas;
            QString eenheid;
            if (ExtractKlasEnLeseenheid(rest, klas, eenheid) == keOngeldig) {
                Markeer(record, "KLAS", cFout);
                Log(S("[Err] Record(%1), veld(en): %2").arg(nummer).arg(record.Markers));
                resultaat = cFout;
                break;
            }
            const int klasID = GetKlasID(klas);
            if (klasID < 0)
                Markeer(record, "KLAS", cFout);
            // With an unknown class the unit is not looked up, so it is not created either: a new
            // unit needs the id of its class.
            int eenheidID = klasID < 0 ? -1 : GetLesEenheidID(eenheid, klas);
            if (klasID >= 0 && eenheidID < 0) {
                // Fetched at the first missing unit and kept for the rest of the run; an import
                // that adds no units does not touch the partitions.
                if (partitie < 0)
                    partitie = ImportPartitie();
                FCDSLesEenheden->Append();
                FCDSLesEenheden->FieldByName(S("LE_CODE"))->SetAsString(eenheid);
                FCDSLesEenheden->FieldByName(S("LE_KLAS_FK"))->SetAsInteger(klasID);
                FCDSLesEenheden->FieldByName(S("LE_OMSCHRIJVING"))->SetAsString(S(ToegevoegdDoorImport));
                FCDSLesEenheden->FieldByName(S("LE_KLASPARTITIE_FK"))->SetAsInteger(partitie);
                FCDSLesEenheden->Post();
                // The id can be read only after Post. The reference list is then opened again, so
                // that a later record with the same class and unit finds this row and does not add
                // a second one.
                eenheidID = FCDSLesEenheden->FieldByName(S("LE_ID"))->AsInteger();
                FCDSSelectLeseenheidKlas->Reopen();
                Log(S("[Info] LesEenheid \"%1\" werd toegevoegd voor klas \"%2\", ID(%3)")
                        .arg(eenheid, klas)
                        .arg(eenheidID));
                Markeer(record, "LESEENHEID", cWaarschuwing);
            }
            // The level belongs to the whole record, so after an error the classes that follow in
            // the same field are passed over as well. Beyond this point the subject, teacher,
            // class and unit ids are all valid.
            if (record.Niveau == cFout) {
                Log(S("[Err] Record(%1), veld(en): %2").arg(nummer).arg(record.Markers));
                resultaat = cFout;
                continue;
            }
            // One activity per lesson hour for each class part: a course of 2 hours for 3 classes
            // gives 6 activities.
            for (const int lesuur : std::as_const(record.Lesuren)) {
                FCDSLesActiviteit->Append();
                FCDSLesActiviteit->FieldByName(S("LV_INSTELLING_FK"))->SetAsInteger(FISID);
                FCDSLesActiviteit->FieldByName(S("LV_SCHOOLJAAR_FK"))->SetAsInteger(FSJID);
                FCDSLesActiviteit->FieldByName(S("LV_INGERICHTVAK_FK"))->SetAsInteger(record.VakID);
                FCDSLesActiviteit->FieldByName(S("LV_PERSONEELSLID_FK"))->SetAsInteger(record.PersoneelID);
                FCDSLesActiviteit->FieldByName(S("LV_LESUUR_FK"))->SetAsInteger(lesuur);
                FCDSLesActiviteit->FieldByName(S("LV_LESEENHEID_FK"))->SetAsInteger(eenheidID);
                if (record.LokaalID >= 0)
                    FCDSLesActiviteit->FieldByName(S("LV_LOKAAL_FK"))->SetAsInteger(record.LokaalID);
                FCDSLesActiviteit->Post();
                Log(S("[Info] LesActiviteit werd toegevoegd,  ID(%1)")
                        .arg(FCDSLesActiviteit->FieldByName(S("LV_ID"))->AsInteger()));
                ++aangemaakt;
            }
        }
    }
    // The deletions and the new activities in one apply: all or nothing.
    FCDSLesActiviteit->ApplyUpdates(0);
    // Set only after the apply has returned; an exception before that leaves it false and lets the
    // guard cancel. Records with errors do not prevent the apply: they are left out, and the
    // result of 8 reports them.
    toegepast = true;
    return resultaat;
}

int TImportEDTForm::ImportPartitie()
{
    TQumoClientDataSet* partities = FCDSPartitie;
    // A lesson unit always belongs to a partition: the ones made here to
    // the institution's "EDT" partition, made the first time.
    partities->Close();
    partities->ParamByName(S("IS_ID"))->SetValue(FISID);
    partities->Open();
    if (partities->IsEmpty()) {
        partities->Append();
        partities->FieldByName(S("KR_INSTELLING_FK"))->SetAsInteger(FISID);
        partities->FieldByName(S("KR_CODE"))->SetAsString(S(cPartitie));
        partities->FieldByName(S("KR_OMSCHRIJVING"))->SetAsString(S("Leseenheden uit de EDT import"));
        partities->Post();
    }
    // After Post the new row is the current one, so the same read serves a partition just made and
    // one that was already there.
    return partities->FieldByName(S("KR_ID"))->AsInteger();
}

// --- the settings page

TImportEDTSettingsFrame::TImportEDTSettingsFrame(QWidget* parent) : TFormSettingsFrame(parent)
{
    auto* form = new QFormLayout(this);
    FStandaardMap = Named<QLineEdit>(S("EStandaardMap"), this);
    form->addRow(S("&Standaardmap"), FStandaardMap);
}

QString TImportEDTSettingsFrame::GetTabCaption()
{
    return S("Import van EDT");
}

void TImportEDTSettingsFrame::Load()
{
    // FormAs gives a pointer that may be null, so loading, comparing and saving each test it
    // first.
    if (auto* form = FormAs<TImportEDTForm>())
        FStandaardMap->setText(form->StandaardMap().isEmpty() ? QDir::currentPath() : form->StandaardMap());
}

bool TImportEDTSettingsFrame::Modified()
{
    const auto* form = FormAs<TImportEDTForm>();
    return form && FStandaardMap->text() != form->StandaardMap();
}

void TImportEDTSettingsFrame::Save()
{
    // Changes only the form's value. It is written out with the form settings and fills in the
    // file name the next time the form is shown.
    if (auto* form = FormAs<TImportEDTForm>())
        form->SetStandaardMap(FStandaardMap->text());
}
