/*
 * Keeps one process-wide set of client preferences in a single TPrefs object and moves it to and
 * from ini files. The UnitLife object fills in the defaults while the library loads; ReadAdminMaps
 * and ReadAdminSettings then overlay values from the settings file, and the matching Write
 * functions store them. Callers get references straight into the shared object, so an assignment
 * takes effect at once but reaches disk only through a Write call. The school year functions
 * derive from the work date on each call. Glyph loading, the backup copy of a submission and the
 * binding of an institution look-up build on the same state.
 */
#include "Adminprefs.h"

#include "Iscolor.h"
#include "Qumocalcolors.h"

#include "comn/Cliconf.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "types/Dbchecks.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoctrls.h"
#include "widgets/Qumodbform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QStandardPaths>

#include <array>
#include <memory>

namespace {

// These section names, like the key names further down, are the file format: a changed spelling
// makes settings already saved on a workstation read as absent.
const QString Main = QStringLiteral("CSQumoAdmin");
const QString PhotoPanels = QStringLiteral("LLOpvolgFoto");
const QString Absences = QStringLiteral("Afwezigheden");

// The initialisers matter beside SetDefaultAdminPrefs, because that function leaves several fields
// alone, such as the colours, ShowAfterLogin and the photo-panel options.
struct TPrefs
{
    bool GebruikSysteemDatum = true;
    bool GebruikSysteemDatumBijAanmelden = false;
    QDateTime WerkDatum;
    TTypeSchool TypeSchool = tsSecundaireSchool;
    bool GebruikKlasGroepen = true;
    bool GebruikLeerplannen = false;
    bool GebruikGemeenteLand = false;
    bool BuitenGewoonOnderwijs = false;
    bool DeeltijdsOnderwijs = false;
    bool ModulairOnderwijs = false;
    bool DuaalOnderwijs = false;
    bool DimonaVersie = false;
    QString ProgrammaMap;
    QString FotoMap;
    QString ZerozuMap;
    QString BackupZerozuMap;
    QString ZerozuProgram;
    QString PuntenboekProgram;
    QString PuntenboekenMap;
    int VoorkeurInstelling = -1;
    TColor ZerozuKleur = Adminprefs::clYellow;
    TColor DavinciKleur = Adminprefs::clSkyBlue;
    TColor WachtlijstKleur = Adminprefs::clYellow;
    TColor MatrixKleur = Adminprefs::clYellow;
    bool ShowJarigeLeerling = false;
    bool ShowStatusPersonaliaLeerling = false;
    bool ShowDiscimusDashboard = false;
    bool ShowJarigePersoneel = false;
    bool ShowHVNInschrijvingen = false;
    // An invalid QDate means that there is no date yet; ReadDate and WriteDate translate it to and
    // from 0.
    QDate LastLLJarigeDate;
    QDate LastPSJarigeDate;
    QDate LastDiscimusDashboardDate;
    TShowAfterLogin ShowAfterLogin = salNone;
    bool VWOToonAlleLesplaatsen = false;
    bool LLOUitKast = false;
    int LLOTimerInterval = 5;
    bool LLONoFotoTonen = false;
    TDayOrientation AfwOrientatie = doHorizontal;
    bool AfwOverschrijven = true;
    bool AfwVraagVerandering = true;
    // Neither ReadAdminSettings nor WriteAdminSettings touches this one, so here it lives in
    // memory only.
    QString FingerScannerID;

    // May be empty; ReadAdminSettings tests it before calling.
    std::function<void(const THoofdstructuurSet&)> RecipientTypesHook;
    // A null pointer means that the glyph was not asked for yet, while a pointer to an empty image
    // means that loading was tried and failed. GetAdminBitmap relies on that difference to try
    // just once.
    std::array<std::unique_ptr<QImage>, Adminprefs::AdminBitmapCount> Glyphs;
};

// The object is made on the first call, so an accessor also works from code that runs during
// library load. Before UnitLife is constructed such a caller sees only the initialisers of TPrefs.
TPrefs& P()
{
    static TPrefs prefs;
    return prefs;
}

// The index is the enum value, so the order must follow TAdminBitmapType exactly: abmAdd is 28 and
// must find "abmAdd" at position 28. A name too many does not compile, but a name too few leaves a
// null pointer at the end without any message. Add a glyph at the same place in both lists.
const char* const GlyphNames[Adminprefs::AdminBitmapCount] = {
    "abmRefreshCaption", "abmNext", "abmPrevious", "abmUpArrow", "abmDoubleDownArrow", "abmDownArrow",
    "abmDoubleUpArrow", "ABMFILTER", "ABMDEFINEFILTER", "ABMACTIVEFILTER", "ABMVIEW", "ABMRIGHTARROW",
    "ABMLEFTARROW", "ABMDOUBLERIGHTARROW", "ABMDOUBLELEFTARROW", "abmMail", "abmFlashYellow", "abmChip",
    "abmUsers", "abmImport", "abmSelectAll", "abmSelectNone", "abmTimeadd", "abmTimeDelete", "abmStop",
    "abmChange", "abmDocumentAdd", "abmCalculator", "abmAdd", "abmDelete", "abmRemoveSelection", "abmExport",
    "abmEdit", "abmCheck", "abmChecks", "abmActions", "abmShuffle", "abmTussenvoegen", "abmDelete2", "abmClock",
    "abmAddDeelcert", "abmDeleteDeelcert", "abmLevel1", "abmLevel2", "abmLevel3", "abmLevel4", "abmLevel5",
    "abmEarth", "abmForbidden", "abmCheckGrey", "abmBankKaart", "abmDownArrowRed", "abmInformation", "abmCopy",
    "abmLampAan", "abmLampUit", "abmLampAanUit", "abmHernieuwen", "abmVerlengen", "abmFolder",
    "abmLeftRightArrow", "abmLesverdeling", "abmSave", "abmClearFilter", "abmLeftArrowPlus",
    "abmRightArrowPlus", "abmLeeuw", "abmOffice365", "abmClear",
};

// A backslash counts as a separator too, so a path that ends in one is left alone. Empty stays
// empty, since adding a slash would turn "no folder" into the root: "/data/fotos" becomes
// "/data/fotos/", but "" does not become "/".
QString WithSeparator(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

// The running executable's folder, also before the application object
// exists (the preferences get their defaults when the library loads).
QString ExecutableFolder()
{
    // Resolving the link gives the real location of the executable even when it was started
    // through a symbolic link. The result is empty when the link cannot be resolved, and only then
    // is Qt asked, which needs an application object.
    QString path = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (path.isEmpty() && QCoreApplication::instance())
        path = QCoreApplication::applicationFilePath();
    // The file name is dropped and a separator added: "/opt/qumo/bin/client" gives
    // "/opt/qumo/bin/". An unknown path gives an empty string, which FindPuntenboekProgram checks
    // for.
    return path.isEmpty() ? QString() : WithSeparator(QFileInfo(path).absolutePath());
}

// The settings folder as Cliconf names it, without making it.
QString ConfigFolder()
{
    // The environment variable wins when it is set and not empty; otherwise the folder is "qumo"
    // below the user's generic configuration location.
    QString folder = qEnvironmentVariable("QUMO_CONFIG_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/qumo");
    // cleanPath drops double and trailing slashes and WithSeparator puts a single one back, so a
    // file name can be appended directly: "/srv/cfg//" becomes "/srv/cfg/".
    return WithSeparator(QDir::cleanPath(folder));
}

// The separate gradebook program: a fixed place, else a "Puntenboek"
// folder beside the program's parent folder, else the path in "qumo.ini";
// when none of these gives it, the fixed place all the same.
QString FindPuntenboekProgram(const QString& programFolder)
{
    // This is both the first place looked at and the final answer, so the result is never empty,
    // though the file need not exist.
    const QString candidate = QStringLiteral("/opt/qumo/puntenboek/puntenboek");
    if (QFileInfo::exists(candidate))
        return candidate;
    if (!programFolder.isEmpty()) {
        QDir up(programFolder);
        // Two steps up are needed to stand beside the parent folder: from "/opt/qumo/bin/" the
        // first gives "/opt/qumo", the second "/opt", and the candidate is
        // "/opt/Puntenboek/puntenboek". cdUp returns false when it cannot go higher, and then this
        // place is skipped.
        if (up.cdUp() && up.cdUp()) {
            const QString beside = QDir(up.filePath(QStringLiteral("Puntenboek"))).filePath(QStringLiteral("puntenboek"));
            if (QFileInfo::exists(beside))
                return beside;
        }
    }
    // This runs while the library loads, through SetDefaultAdminPrefs, so the file is opened by a
    // path worked out here and not through Cliconf.
    TMemIniFile ini(ConfigFolder() + QStringLiteral("qumo.ini"));
    const QString path = ini.ReadString(QStringLiteral("Puntenboek"), QStringLiteral("Path"), QString());
    // The ini value is the folder, to which the program name is added. Unlike the two earlier
    // places, this path is not tested for existence.
    if (!path.isEmpty())
        return path + QStringLiteral("/puntenboek");
    return candidate;
}

// The value 0 stands for "no date" in both directions. With an invalid current date and no key in
// the file, the fallback 0 comes back and the result is again an invalid QDate; with a valid
// current date a missing key keeps that date.
QDate ReadDate(TCustomIniFile& ini, const QString& section, const QString& key, const QDate& current)
{
    const TDateTime fallback = current.isValid() ? Sysutils::QDateToDateTime(current) : 0;
    const TDateTime value = ini.ReadDate(section, key, fallback);
    return value == 0 ? QDate() : Sysutils::DateTimeToQDate(value);
}

// Writing 0 for an invalid date, rather than skipping the key, overwrites an older date in the
// file, so that a cleared date stays cleared after the next load.
void WriteDate(TCustomIniFile& ini, const QString& section, const QString& key, const QDate& date)
{
    ini.WriteDate(section, key, date.isValid() ? Sysutils::QDateToDateTime(date) : 0);
}

// The range check comes before the cast, so a number from a damaged or foreign file cannot become
// an enum value that no switch knows. For the kind of school the last value is tsDKO, 5: a stored
// 9 or -1 yields the given current value instead. The enum has to run from 0 to last without gaps.
template <class TEnum>
TEnum ReadEnum(TCustomIniFile& ini, const QString& section, const QString& key, TEnum current, TEnum last)
{
    const int value = ini.ReadInteger(section, key, int(current));
    return value >= 0 && value <= int(last) ? TEnum(value) : current;
}

// The six folder and program keys (the photo folder from the older key
// when the file has no "FotoMap"); folders get a trailing separator.
void ReadMaps(TCustomIniFile& ini)
{
    // Each read passes the present value as its default, so a key that is absent keeps what
    // SetDefaultAdminPrefs or an earlier load put there.
    TPrefs& p = P();
    // The test is for the presence of the key, not for its content: an empty "FotoMap" still stops
    // the older key from being used.
    if (ini.ValueExists(Main, QStringLiteral("FotoMap")))
        p.FotoMap = ini.ReadString(Main, QStringLiteral("FotoMap"), p.FotoMap);
    else
        p.FotoMap = ini.ReadString(Main, QStringLiteral("LeerlingFotoMap"), p.FotoMap);
    p.ZerozuMap = ini.ReadString(Main, QStringLiteral("ZerozuMap"), p.ZerozuMap);
    p.BackupZerozuMap = ini.ReadString(Main, QStringLiteral("BackupZerozuMap"), p.BackupZerozuMap);
    p.ZerozuProgram = ini.ReadString(Main, QStringLiteral("ZerozuProgram"), p.ZerozuProgram);
    p.PuntenboekProgram = ini.ReadString(Main, QStringLiteral("PuntenboekProgram"), p.PuntenboekProgram);
    p.PuntenboekenMap = ini.ReadString(Main, QStringLiteral("PuntenboekMap"), p.PuntenboekenMap);
    // The separators are added after reading because code elsewhere may append a file name
    // directly, and because a hand-edited file may lack them. The two program paths name files and
    // are left as they are.
    p.FotoMap = WithSeparator(p.FotoMap);
    p.ZerozuMap = WithSeparator(p.ZerozuMap);
    p.BackupZerozuMap = WithSeparator(p.BackupZerozuMap);
    p.PuntenboekenMap = WithSeparator(p.PuntenboekenMap);
}

// Only the newer "FotoMap" is written, so once a file has been saved ReadMaps no longer looks at
// "LeerlingFotoMap" in it. The keys must stay the same as in ReadMaps, including "PuntenboekMap"
// for PuntenboekenMap.
void WriteMaps(TCustomIniFile& ini)
{
    const TPrefs& p = P();
    ini.WriteString(Main, QStringLiteral("FotoMap"), p.FotoMap);
    ini.WriteString(Main, QStringLiteral("ZerozuMap"), p.ZerozuMap);
    ini.WriteString(Main, QStringLiteral("BackupZerozuMap"), p.BackupZerozuMap);
    ini.WriteString(Main, QStringLiteral("ZerozuProgram"), p.ZerozuProgram);
    ini.WriteString(Main, QStringLiteral("PuntenboekProgram"), p.PuntenboekProgram);
    ini.WriteString(Main, QStringLiteral("PuntenboekMap"), p.PuntenboekenMap);
}

// The library's load and unload.
struct TUnitLife
{
    TUnitLife()
    {
        Adminprefs::SetDefaultAdminPrefs();
        // Both callbacks read the work date when they are called, not now, so a date from the
        // settings file or a preference page reaches them without registering again.
        Qumoctrls::OnGetDateFirstTime() = [](QDate& date) { date = Adminprefs::WerkDatum().date(); };
        Qumoctrls::OnGetWerkdatum() = [] { return Adminprefs::WerkDatum().date(); };
    }
    // P() was first completed inside the constructor of UnitLife or earlier, and statics are
    // destroyed in reverse order of completion, so the preferences still exist here. References
    // handed out by GetAdminBitmap end at this point.
    ~TUnitLife()
    {
        TPrefs& p = P();
        for (auto& glyph : p.Glyphs)
            glyph.reset();
        for (QString* text : {&p.ProgrammaMap, &p.FotoMap, &p.ZerozuMap, &p.BackupZerozuMap, &p.ZerozuProgram,
                              &p.PuntenboekProgram, &p.PuntenboekenMap, &p.FingerScannerID})
            text->clear();
    }
};

// Its construction is what triggers the defaults; nothing refers to it by name.
const TUnitLife UnitLife;

} // namespace

namespace Adminprefs {

// These accessors return references to the stored fields, so callers can assign through them.
// Nothing is checked, announced or saved at that moment. The references stay valid as long as the
// library is loaded.
bool& GebruikSysteemDatum() { return P().GebruikSysteemDatum; }
bool& GebruikSysteemDatumBijAanmelden() { return P().GebruikSysteemDatumBijAanmelden; }
QDateTime& WerkDatum() { return P().WerkDatum; }
TTypeSchool& TypeSchool() { return P().TypeSchool; }
bool& GebruikKlasGroepen() { return P().GebruikKlasGroepen; }
bool& GebruikLeerplannen() { return P().GebruikLeerplannen; }
bool& GebruikGemeenteLand() { return P().GebruikGemeenteLand; }
bool& BuitenGewoonOnderwijs() { return P().BuitenGewoonOnderwijs; }
bool& DeeltijdsOnderwijs() { return P().DeeltijdsOnderwijs; }
bool& ModulairOnderwijs() { return P().ModulairOnderwijs; }
bool& DuaalOnderwijs() { return P().DuaalOnderwijs; }
bool& DimonaVersie() { return P().DimonaVersie; }
QString& ProgrammaMap() { return P().ProgrammaMap; }
QString& FotoMap() { return P().FotoMap; }
QString& ZerozuMap() { return P().ZerozuMap; }
QString& BackupZerozuMap() { return P().BackupZerozuMap; }
QString& ZerozuProgram() { return P().ZerozuProgram; }
QString& PuntenboekProgram() { return P().PuntenboekProgram; }
QString& PuntenboekenMap() { return P().PuntenboekenMap; }
int& VoorkeurInstelling() { return P().VoorkeurInstelling; }
TColor& ZerozuKleur() { return P().ZerozuKleur; }
TColor& DavinciKleur() { return P().DavinciKleur; }
TColor& WachtlijstKleur() { return P().WachtlijstKleur; }
TColor& MatrixKleur() { return P().MatrixKleur; }
bool& ShowJarigeLeerling() { return P().ShowJarigeLeerling; }
bool& ShowStatusPersonaliaLeerling() { return P().ShowStatusPersonaliaLeerling; }
bool& ShowDiscimusDashboard() { return P().ShowDiscimusDashboard; }
bool& ShowJarigePersoneel() { return P().ShowJarigePersoneel; }
bool& ShowHVNInschrijvingen() { return P().ShowHVNInschrijvingen; }
QDate& LastLLJarigeDate() { return P().LastLLJarigeDate; }
QDate& LastPSJarigeDate() { return P().LastPSJarigeDate; }
QDate& LastDiscimusDashboardDate() { return P().LastDiscimusDashboardDate; }
TShowAfterLogin& ShowAfterLogin() { return P().ShowAfterLogin; }
bool& VWOToonAlleLesplaatsen() { return P().VWOToonAlleLesplaatsen; }
bool& LLOUitKast() { return P().LLOUitKast; }
int& LLOTimerInterval() { return P().LLOTimerInterval; }
bool& LLONoFotoTonen() { return P().LLONoFotoTonen; }
TDayOrientation& AfwOrientatie() { return P().AfwOrientatie; }
bool& AfwOverschrijven() { return P().AfwOverschrijven; }
bool& AfwVraagVerandering() { return P().AfwVraagVerandering; }
QString& FingerScannerID() { return P().FingerScannerID; }

// --- derived values

int WerkJaar()
{
    const QDate date = WerkDatum().date();
    // The school year starts in September: 31 August 2024 has month 8 and gives 2023, while 1
    // September 2024 gives 2024.
    return date.month() < 9 ? date.year() - 1 : date.year();
}

QDate StartOfWerkJaar()
{
    return QDate(WerkJaar(), 9, 1);
}

QDate EndOfWerkJaar()
{
    // Together with StartOfWerkJaar this spans whole days, both ends included: for 2023 that is 1
    // September 2023 up to 31 August 2024.
    return QDate(WerkJaar() + 1, 8, 31);
}

QString WerkJaarAsString()
{
    return QString::number(WerkJaar());
}

int WerkJaarID()
{
    return Dbchecks::GetSchooljaarIDFrom(WerkDatum().date());
}

QString WerkdatumAsString()
{
    // The format "ddddd" is the short date alone, so the time part of the work date does not show.
    return Sysutils::FormatDateTime(QStringLiteral("ddddd"), Sysutils::QDateTimeToDateTime(WerkDatum()));
}

bool ToonKlasGroepen()
{
    // The switch counts for tsBasisSchool only. For other kinds of school the result is true, even
    // if GebruikKlasGroepen was set to false through its accessor.
    return TypeSchool() != tsBasisSchool || GebruikKlasGroepen();
}

// --- routines

void SetDefaultAdminPrefs()
{
    TPrefs& p = P();
    // This has to come before the search for the gradebook program at the end, which starts from
    // this folder.
    p.ProgrammaMap = ExecutableFolder();
    p.GebruikSysteemDatum = true;
    p.GebruikSysteemDatumBijAanmelden = false;
    // The default carries the current time of day, whereas ReadAdminSettings sets the work date to
    // midnight.
    p.WerkDatum = QDateTime::currentDateTime();
    p.TypeSchool = tsSecundaireSchool;
    p.GebruikKlasGroepen = true;
    p.GebruikLeerplannen = false;
    p.GebruikGemeenteLand = false;
    // Photos and backups live with the user's data, the department's
    // submission program in his home folder.
    const QString data = TDMQumo::LocalDataFolder();
    // The names are joined by plain concatenation, so this depends on LocalDataFolder ending in a
    // separator. The home path has none and therefore goes through WithSeparator first.
    p.FotoMap = data + QStringLiteral("Fotos/");
    p.ZerozuMap = WithSeparator(QDir::homePath()) + QStringLiteral("ZEROZU.WIN/");
    p.BackupZerozuMap = data + QStringLiteral("ZerozuBackup/");
    p.AfwOrientatie = doHorizontal;
    p.AfwOverschrijven = true;
    p.AfwVraagVerandering = true;
    p.BuitenGewoonOnderwijs = false;
    p.DeeltijdsOnderwijs = false;
    p.ModulairOnderwijs = false;
    p.PuntenboekenMap = Qumoutils::GetTempDirectory();
    p.PuntenboekProgram = FindPuntenboekProgram(p.ProgrammaMap);
}

void ReadAdminMaps()
{
    const auto ini = Cliconf::CreateIniFile(QString(), false);
    ReadMaps(*ini);
}

void WriteAdminMaps()
{
    const auto ini = Cliconf::CreateIniFile(QString(), false);
    WriteMaps(*ini);
    // The values are pushed to disk here because the ini object belongs to this function and is
    // gone when it returns.
    ini->UpdateFile();
    // Report templates find the photos through the reports file.
    const auto reports = Cliconf::CreateIniFile(Cliconf::GetReportsIniFileName(), false);
    reports->WriteString(QStringLiteral("Global"), QStringLiteral("PictureDir"), FotoMap());
    reports->UpdateFile();
}

void ReadAdminSettings(TCustomIniFile& ini)
{
    TPrefs& p = P();
    // 1-3: the work date is today unless the user fixed one.
    p.GebruikSysteemDatum = ini.ReadBool(Main, QStringLiteral("GebruikSysteemDatum"), true);
    p.GebruikSysteemDatumBijAanmelden = ini.ReadBool(Main, QStringLiteral("GebruikSysteemDatumBijAanmelden"), false);
    const QDate today = QDate::currentDate();
    // Today is set first and stands unless both switches are off. With both off and "WerkDatum"
    // holding 31 August 2024 the work date becomes that day, and WerkJaar returns 2023.
    p.WerkDatum = QDateTime(today, QTime(0, 0));
    if (!p.GebruikSysteemDatum && !p.GebruikSysteemDatumBijAanmelden)
        p.WerkDatum = QDateTime(ReadDate(ini, Main, QStringLiteral("WerkDatum"), today), QTime(0, 0));
    // This comes after the date was chosen and makes the two switches agree: a file with 0 and 1
    // leaves both true in memory, and the next save writes 1 and 1.
    if (p.GebruikSysteemDatumBijAanmelden)
        p.GebruikSysteemDatum = true;

    // 4: the kind of school decides which switches the file holds.
    p.TypeSchool = ReadEnum(ini, Main, QStringLiteral("TypeSchool"), tsSecundaireSchool, tsDKO);
    // A switch that does not apply to the kind of school is forced to a fixed value, not left as
    // it was, so that reading a second file cannot leave, say, part-time education on for a
    // primary school.
    switch (p.TypeSchool) {
    case tsBasisSchool:
        p.GebruikKlasGroepen = ini.ReadBool(Main, QStringLiteral("GebruikKlasGroepen"), true);
        p.DeeltijdsOnderwijs = false;
        p.ModulairOnderwijs = false;
        break;
    case tsSecundaireSchool:
        p.GebruikKlasGroepen = true;
        p.DeeltijdsOnderwijs = ini.ReadBool(Main, QStringLiteral("DeeltijdsOnderwijs"), false);
        p.ModulairOnderwijs = ini.ReadBool(Main, QStringLiteral("ModulairOnderwijs"), false);
        break;
    default:
        p.GebruikKlasGroepen = true;
        p.DeeltijdsOnderwijs = false;
        p.ModulairOnderwijs = false;
        break;
    }

    // 5: a part-time arts school sends its messages as such.
    if (p.TypeSchool == tsDKO && p.RecipientTypesHook)
        p.RecipientTypesHook(THoofdstructuurSet{hs316});

    // 6: the other keys in the order of the table.
    p.BuitenGewoonOnderwijs = ini.ReadBool(Main, QStringLiteral("BuitengewoonOnderwijs"), false);
    p.GebruikLeerplannen = ini.ReadBool(Main, QStringLiteral("GebruikLeerplannen"), true);
    p.GebruikGemeenteLand = ini.ReadBool(Main, QStringLiteral("GebruikGemeenteLand"), false);
    // From here many reads take the present value as default, so a missing key changes nothing.
    // Reads with a literal default, such as those of the photo panels, reset the field when the
    // key is missing.
    p.ShowJarigeLeerling = ini.ReadBool(Main, QStringLiteral("ShowJarigeLLN"), p.ShowJarigeLeerling);
    p.ShowStatusPersonaliaLeerling =
        ini.ReadBool(Main, QStringLiteral("ShowStatusPersonaliaLLN"), p.ShowStatusPersonaliaLeerling);
    p.ShowJarigePersoneel = ini.ReadBool(Main, QStringLiteral("ShowJarigePers"), p.ShowJarigePersoneel);
    p.ShowDiscimusDashboard = ini.ReadBool(Main, QStringLiteral("ShowDiscimusDashboard"), p.ShowDiscimusDashboard);
    p.ShowHVNInschrijvingen = ini.ReadBool(Main, QStringLiteral("ShowHVNInschrijvingen"), p.ShowHVNInschrijvingen);
    p.LastLLJarigeDate = ReadDate(ini, Main, QStringLiteral("LastLLJarigeDate"), p.LastLLJarigeDate);
    p.LastPSJarigeDate = ReadDate(ini, Main, QStringLiteral("LastPSJarigeDate"), p.LastPSJarigeDate);
    p.LastDiscimusDashboardDate =
        ReadDate(ini, Main, QStringLiteral("LastDiscimusDashboardDate"), p.LastDiscimusDashboardDate);
    p.VoorkeurInstelling = ini.ReadInteger(Main, QStringLiteral("DefaultISID"), p.VoorkeurInstelling);
    p.ZerozuKleur = ini.ReadInteger(Main, QStringLiteral("Zerozukleur"), p.ZerozuKleur);
    p.WachtlijstKleur = ini.ReadInteger(Main, QStringLiteral("Wachtlijstkleur"), p.WachtlijstKleur);
    p.MatrixKleur = ini.ReadInteger(Main, QStringLiteral("Matrixkleur"), p.MatrixKleur);
    p.VWOToonAlleLesplaatsen = ini.ReadBool(Main, QStringLiteral("VWOToonAlleLesplaatsen"), p.VWOToonAlleLesplaatsen);
    // The accepted range is 0 to 2; a stored 3 keeps the present choice. A new enum member needs
    // this last value raised.
    p.ShowAfterLogin = ReadEnum(ini, Main, QStringLiteral("ShowAfterLogin"), p.ShowAfterLogin, salAfwIDOIG);
    // The folders come from the ini object passed in, whereas ReadAdminMaps opens the settings
    // file itself.
    ReadMaps(ini);
    p.LLOUitKast = ini.ReadBool(PhotoPanels, QStringLiteral("UitKastHalen"), false);
    p.LLOTimerInterval = ini.ReadInteger(PhotoPanels, QStringLiteral("TimerInterval"), 5);
    p.LLONoFotoTonen = ini.ReadBool(PhotoPanels, QStringLiteral("NoFotoTonen"), false);
    p.AfwOrientatie = ReadEnum(ini, Absences, QStringLiteral("AfwOrientatie"), doHorizontal, doDiagonal);
    p.AfwOverschrijven = ini.ReadBool(Absences, QStringLiteral("AfwOverschrijven"), true);
    p.AfwVraagVerandering = ini.ReadBool(Absences, QStringLiteral("AfwVraagVerandering"), true);
    Qumocalcolors::ReadCalColors(ini);
    Iscolor::ReadInstColors(ini);
}

// Keys and sections must mirror ReadAdminSettings. This function does not call UpdateFile itself,
// in contrast to WriteAdminMaps, so the flush is up to the owner of the ini object.
void WriteAdminSettings(TCustomIniFile& ini)
{
    const TPrefs& p = P();
    ini.WriteBool(Main, QStringLiteral("GebruikSysteemDatum"), p.GebruikSysteemDatum);
    ini.WriteBool(Main, QStringLiteral("GebruikSysteemDatumBijAanmelden"), p.GebruikSysteemDatumBijAanmelden);
    // The date is written even while the system date is in use; the load then ignores it. The time
    // of day is dropped.
    WriteDate(ini, Main, QStringLiteral("WerkDatum"), p.WerkDatum.date());
    ini.WriteInteger(Main, QStringLiteral("TypeSchool"), int(p.TypeSchool));
    // The three education switches are written for each kind of school, although the load reads
    // them only where they apply. A secondary school therefore stores 1 here, the value forced at
    // load.
    ini.WriteBool(Main, QStringLiteral("GebruikKlasGroepen"), p.GebruikKlasGroepen);
    ini.WriteBool(Main, QStringLiteral("DeeltijdsOnderwijs"), p.DeeltijdsOnderwijs);
    ini.WriteBool(Main, QStringLiteral("ModulairOnderwijs"), p.ModulairOnderwijs);
    ini.WriteBool(Main, QStringLiteral("BuitengewoonOnderwijs"), p.BuitenGewoonOnderwijs);
    ini.WriteBool(Main, QStringLiteral("GebruikLeerplannen"), p.GebruikLeerplannen);
    ini.WriteBool(Main, QStringLiteral("GebruikGemeenteLand"), p.GebruikGemeenteLand);
    ini.WriteBool(Main, QStringLiteral("ShowJarigeLLN"), p.ShowJarigeLeerling);
    ini.WriteBool(Main, QStringLiteral("ShowStatusPersonaliaLLN"), p.ShowStatusPersonaliaLeerling);
    ini.WriteBool(Main, QStringLiteral("ShowJarigePers"), p.ShowJarigePersoneel);
    ini.WriteBool(Main, QStringLiteral("ShowDiscimusDashboard"), p.ShowDiscimusDashboard);
    ini.WriteBool(Main, QStringLiteral("ShowHVNInschrijvingen"), p.ShowHVNInschrijvingen);
    WriteDate(ini, Main, QStringLiteral("LastLLJarigeDate"), p.LastLLJarigeDate);
    WriteDate(ini, Main, QStringLiteral("LastPSJarigeDate"), p.LastPSJarigeDate);
    WriteDate(ini, Main, QStringLiteral("LastDiscimusDashboardDate"), p.LastDiscimusDashboardDate);
    ini.WriteInteger(Main, QStringLiteral("DefaultISID"), p.VoorkeurInstelling);
    ini.WriteInteger(Main, QStringLiteral("Zerozukleur"), p.ZerozuKleur);
    ini.WriteInteger(Main, QStringLiteral("Wachtlijstkleur"), p.WachtlijstKleur);
    ini.WriteInteger(Main, QStringLiteral("Matrixkleur"), p.MatrixKleur);
    ini.WriteBool(Main, QStringLiteral("VWOToonAlleLesplaatsen"), p.VWOToonAlleLesplaatsen);
    ini.WriteInteger(Main, QStringLiteral("ShowAfterLogin"), int(p.ShowAfterLogin));
    WriteMaps(ini);
    ini.WriteBool(PhotoPanels, QStringLiteral("UitKastHalen"), p.LLOUitKast);
    ini.WriteInteger(PhotoPanels, QStringLiteral("TimerInterval"), p.LLOTimerInterval);
    ini.WriteBool(PhotoPanels, QStringLiteral("NoFotoTonen"), p.LLONoFotoTonen);
    ini.WriteInteger(Absences, QStringLiteral("AfwOrientatie"), int(p.AfwOrientatie));
    ini.WriteBool(Absences, QStringLiteral("AfwOverschrijven"), p.AfwOverschrijven);
    ini.WriteBool(Absences, QStringLiteral("AfwVraagVerandering"), p.AfwVraagVerandering);
    Qumocalcolors::WriteCalColors(ini);
    Iscolor::WriteInstColors(ini);
}

QString BackupZending(const QString& fileName)
{
    QString result;
    const QString folder = BackupZerozuMap();
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        Qumoutils::RaiseClientError(QStringLiteral("Kon de map %s niet aanmaken"), {folder});
    // Only the last part of the path is kept, so files of the same name from different folders
    // share one backup. The code below each Raise call counts on that call not returning.
    const QString target = QDir(folder).filePath(QFileInfo(fileName).fileName());
    // Every kind of file is copied as it is, and an earlier copy of the same
    // name is replaced only once the new one is complete.
    QFile source(fileName);
    if (!source.open(QIODevice::ReadOnly))
        Qumoutils::RaiseQumoError(QStringLiteral("Het bestand %s kan niet gelezen worden: %s"),
                                  {fileName, source.errorString()});
    // QSaveFile writes to a temporary file and renames it in commit. When the function is left
    // earlier by an exception, the unfinished data is discarded and the previous backup stays.
    QSaveFile copy(target);
    if (!copy.open(QIODevice::WriteOnly))
        Qumoutils::RaiseQumoError(QStringLiteral("Het bestand %s kan niet geschreven worden: %s"),
                                  {target, copy.errorString()});
    // Copying in blocks of 65536 bytes keeps memory use flat: a file of 150000 bytes takes two
    // full blocks and one of 18928. An empty file skips the loop and still gives an empty copy.
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(64 * 1024);
        // An empty block alone is no failure; only together with an error on the source does it
        // stop the copy.
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError)
            Qumoutils::RaiseQumoError(QStringLiteral("Het bestand %s kan niet gelezen worden: %s"),
                                      {fileName, source.errorString()});
        // A short write, or -1 on error, differs from the block size, so a full disk is noticed
        // here or at the latest in commit.
        if (copy.write(chunk) != chunk.size())
            Qumoutils::RaiseQumoError(QStringLiteral("Het bestand %s kan niet geschreven worden: %s"),
                                      {target, copy.errorString()});
    }
    if (!copy.commit())
        Qumoutils::RaiseQumoError(QStringLiteral("Het bestand %s kan niet geschreven worden: %s"),
                                  {target, copy.errorString()});
    result = target;
    return result;
}

void InitInstellingLookup(TQumoLookupEdit* lookup, TDataSource* source)
{
    if (!lookup)
        return;
    const QString key = lookup->IDField();
    TDataSource* found = TQumoDBForm::FindDataSourceInChain(source, key);
    // Without a master that has the key field the look-up keeps its present binding and selection.
    if (!found || !found->DataSet())
        return;
    const QString text = found->DataSet()->FieldByName(key)->AsString();
    lookup->SetLookupDataSet(found->DataSet(), key, lookup->DisplayField());
    // An empty key means that the master has no institution, and -1 selects none. It is tested
    // apart because toLongLong would turn the empty text into 0.
    if (text.isEmpty()) {
        lookup->SetLookupID(-1);
        return;
    }
    // Taken after the data set was bound, so the comparison below shows only what SetLookupID did.
    const qint64 before = lookup->GetLookupID();
    lookup->SetLookupID(text.toLongLong());
    // The change event runs once, also when the id was chosen already.
    if (lookup->GetLookupID() == before && lookup->OnChange)
        lookup->OnChange();
}

QString WithTrailingSeparator(const QString& folder)
{
    return WithSeparator(folder);
}

QString ShowAfterLoginToForm(TShowAfterLogin value)
{
    switch (value) {
    case salAfwIDOIS:
        return QStringLiteral("Afwezigheden ingegeven door ouder (per instelling)");
    case salAfwIDOIG:
        return QStringLiteral("Afwezigheden ingegeven door ouder (per instellingsgroep)");
    // Covers salNone as well as values outside the enum, which then have no caption.
    default:
        return {};
    }
}

QString AdminBitmapName(TAdminBitmapType glyph)
{
    const int index = int(glyph);
    // The capitals must match the resource file names, as GetAdminBitmap builds its path from
    // this: abmAdd gives "ABMADD" and the path ":/uicontrols/glyphs/ABMADD.png".
    return index >= 0 && index < AdminBitmapCount ? QString::fromLatin1(GlyphNames[index]).toUpper() : QString();
}

const QImage& GetAdminBitmap(TAdminBitmapType glyph)
{
    // One shared empty image lets the function return a reference for an index out of range too,
    // without taking a slot.
    static const QImage none;
    const int index = int(glyph);
    if (index < 0 || index >= AdminBitmapCount)
        return none;
    // A reference to the slot itself, so that the new image is stored in the shared preferences.
    // Slots are not replaced afterwards, which keeps returned references valid until the library
    // unloads.
    std::unique_ptr<QImage>& slot = P().Glyphs[std::size_t(index)];
    if (!slot) {
        slot = std::make_unique<QImage>();
        // A missing or broken resource leaves the glyph empty, for good.
        if (!slot->load(QStringLiteral(":/uicontrols/glyphs/%1.png").arg(AdminBitmapName(glyph))))
            *slot = QImage();
    }
    return *slot;
}

void SetRecipientTypesHook(std::function<void(const THoofdstructuurSet& structures)> hook)
{
    // There is room for one hook: a later call replaces the earlier one, and an empty function
    // switches it off. It is not called here, so it has to be installed before ReadAdminSettings
    // runs to have effect on that load.
    P().RecipientTypesHook = std::move(hook);
}

} // namespace Adminprefs
