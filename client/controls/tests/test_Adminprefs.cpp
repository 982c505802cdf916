// The application preferences: their load from a table of settings files,
// the save of every key, the work year, the backup of submission files, the
// institution look-up and the shared glyphs.
#include "Adminprefs.h"

#include "Iscolor.h"

#include "comn/Cliconf.h"
#include "comn/Mgrapp.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/FormatSettings.h"
#include "rtl/Inifiles.h"
#include "rtl/Stringlist.h"
#include "types/Dbchecks.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoctrls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Adminprefs;

// The preferences and colours are global state, reached through functions that return references.
// The fixture therefore puts them back to known values around each test and works under an
// application key of its own, restoring the previous key afterwards.
class AdminprefsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FSavedKey = Mgrapp::ApplicationManager().ApplicationKey();
        Mgrapp::ApplicationManager().SetApplicationKey(QStringLiteral("CSQumoPrefsTest"));
        SetDefaultAdminPrefs();
        Iscolor::ClearColorCodes();
        Iscolor::UseInstellingColors() = true;
        Iscolor::UnknownInstellingColor() = clWindow;
        // ReadAdminMaps reads the settings file and WriteAdminMaps writes both files, so what an
        // earlier test or run left behind would otherwise decide the outcome. The names are asked
        // for after the test key has been set.
        QFile::remove(Cliconf::GetSettingsIniFileName());
        QFile::remove(Cliconf::GetReportsIniFileName());
    }

    void TearDown() override
    {
        // A hook may capture locals of its test by reference, as the one for the recipient types
        // does. Left in place it would be called by a load in a later test, when those locals are
        // gone.
        SetRecipientTypesHook({});
        SetDefaultAdminPrefs();
        Mgrapp::ApplicationManager().SetApplicationKey(FSavedKey);
    }

    // Sends the text through an in-memory ini straight to ReadAdminSettings. The preferences are
    // not reset first, so a key that is absent from the text leaves the value of an earlier load
    // in place; a caller that needs a fixed start calls SetDefaultAdminPrefs itself.
    static void Load(const QString& text)
    {
        TMemIniFile ini(QString{});
        ini.SetText(text);
        ReadAdminSettings(ini);
    }

    QString FSavedKey;
};

QDate Today()
{
    return QDate::currentDate();
}

TEST_F(AdminprefsTest, TheSettingsFilesOfTheTable)
{
    // Check runs after Text has been loaded and reads the global preferences, so it needs no
    // arguments. Name goes into the trace, which tells which row of the table failed.
    struct TCase
    {
        const char* Name;
        const char* Text;
        std::function<void()> Check;
    };
    const TCase cases[] = {
        {"both flags off and no work date: today",
         "[CSQumoAdmin]\nGebruikSysteemDatum=0\nGebruikSysteemDatumBijAanmelden=0\n",
         [] {
             EXPECT_FALSE(GebruikSysteemDatum());
             // This compares the time as well: the work date that falls back to today must be at
             // midnight, not at the current time.
             EXPECT_EQ(WerkDatum(), QDateTime(Today(), QTime(0, 0)));
         }},
        {"both flags off: the stored work date",
         "[CSQumoAdmin]\nGebruikSysteemDatum=0\nWerkDatum=15/03/2024\n",
         [] { EXPECT_EQ(WerkDatum(), QDateTime(QDate(2024, 3, 15), QTime(0, 0))); }},
        {"the system date in use: the stored date is not read",
         "[CSQumoAdmin]\nWerkDatum=15/03/2024\n",
         [] {
             // The flag has no key in this text and keeps its factory value, true, so 15/03/2024
             // is ignored.
             EXPECT_TRUE(GebruikSysteemDatum());
             EXPECT_EQ(WerkDatum().date(), Today());
         }},
        {"the system date at every login overrides the stored one",
         "[CSQumoAdmin]\nGebruikSysteemDatum=0\nGebruikSysteemDatumBijAanmelden=1\nWerkDatum=15/03/2024\n",
         [] {
             // The login flag does more than choose the date: it also turns GebruikSysteemDatum
             // on, although the file stores 0 for it.
             EXPECT_TRUE(GebruikSysteemDatum());
             EXPECT_TRUE(GebruikSysteemDatumBijAanmelden());
             EXPECT_EQ(WerkDatum().date(), Today());
         }},
        {"a work date that is no date: today",
         "[CSQumoAdmin]\nGebruikSysteemDatum=0\nWerkDatum=morgen\n",
         [] { EXPECT_EQ(WerkDatum().date(), Today()); }},
        {"a secondary school always uses class groups",
         "[CSQumoAdmin]\nTypeSchool=1\nGebruikKlasGroepen=0\nDeeltijdsOnderwijs=1\nModulairOnderwijs=1\n",
         [] {
             // The stored 0 for class groups is overruled for this kind of school, while the flags
             // for part-time and modular education are taken as stored.
             EXPECT_EQ(TypeSchool(), tsSecundaireSchool);
             EXPECT_TRUE(GebruikKlasGroepen());
             EXPECT_TRUE(DeeltijdsOnderwijs());
             EXPECT_TRUE(ModulairOnderwijs());
             EXPECT_TRUE(ToonKlasGroepen());
         }},
        {"a primary school may switch class groups off",
         "[CSQumoAdmin]\nTypeSchool=0\nGebruikKlasGroepen=0\nDeeltijdsOnderwijs=1\nModulairOnderwijs=1\n",
         [] {
             // Here it is the other way round: the stored 0 for class groups counts, and the two
             // education flags are forced off although the file holds 1 for both.
             EXPECT_EQ(TypeSchool(), tsBasisSchool);
             EXPECT_FALSE(GebruikKlasGroepen());
             EXPECT_FALSE(DeeltijdsOnderwijs());
             EXPECT_FALSE(ModulairOnderwijs());
             EXPECT_FALSE(ToonKlasGroepen());
         }},
        {"other kinds of school: class groups, no part-time or modular education",
         "[CSQumoAdmin]\nTypeSchool=3\nGebruikKlasGroepen=0\nDeeltijdsOnderwijs=1\n",
         [] {
             // Ordinal 3 combines the two rules: class groups are forced on as in a secondary
             // school, and part-time education is forced off as in a primary school.
             EXPECT_EQ(TypeSchool(), tsInternaat);
             EXPECT_TRUE(GebruikKlasGroepen());
             EXPECT_FALSE(DeeltijdsOnderwijs());
         }},
        {"no key: a secondary school", "", [] { EXPECT_EQ(TypeSchool(), tsSecundaireSchool); }},
        {"the keys of the table",
         "[CSQumoAdmin]\nBuitengewoonOnderwijs=1\nGebruikLeerplannen=0\nGebruikGemeenteLand=1\nShowJarigeLLN=1\n"
         "ShowStatusPersonaliaLLN=1\nShowJarigePers=1\nShowDiscimusDashboard=1\nShowHVNInschrijvingen=1\n"
         "LastLLJarigeDate=01/02/2025\nDefaultISID=2\nZerozukleur=255\nWachtlijstkleur=-16777211\nMatrixkleur=65280\n"
         "VWOToonAlleLesplaatsen=1\nShowAfterLogin=2\nZerozuProgram=/opt/zerozu/zerozu\n"
         "[LLOpvolgFoto]\nUitKastHalen=1\nTimerInterval=9\nNoFotoTonen=1\n"
         "[Afwezigheden]\nAfwOrientatie=2\nAfwOverschrijven=0\nAfwVraagVerandering=0\n",
         [] {
             EXPECT_TRUE(BuitenGewoonOnderwijs());
             EXPECT_FALSE(GebruikLeerplannen());
             EXPECT_TRUE(GebruikGemeenteLand());
             EXPECT_TRUE(ShowJarigeLeerling() && ShowStatusPersonaliaLeerling() && ShowJarigePersoneel()
                         && ShowDiscimusDashboard() && ShowHVNInschrijvingen());
             // Dates are stored day first, so 01/02/2025 is 1 February. Choosing a day of 12 or
             // less makes a swap of day and month show up.
             EXPECT_EQ(LastLLJarigeDate(), QDate(2025, 2, 1));
             // This key is not in the text. Unlike the work date, a missing date here is invalid
             // and does not become today.
             EXPECT_FALSE(LastPSJarigeDate().isValid());
             EXPECT_EQ(VoorkeurInstelling(), 2);
             EXPECT_EQ(ZerozuKleur(), 255);
             // Colours are stored as signed numbers. As 32 bits, -16777211 is 0xFF000005, the
             // system colour clWindow, so the sign must survive the reading.
             EXPECT_EQ(WachtlijstKleur(), clWindow);
             EXPECT_EQ(MatrixKleur(), 65280);
             EXPECT_TRUE(VWOToonAlleLesplaatsen());
             // Enumerations are stored by ordinal, here 2, so reordering the enumerators would
             // change the meaning of existing settings files. The same goes for AfwOrientatie
             // below.
             EXPECT_EQ(ShowAfterLogin(), salAfwIDOIG);
             EXPECT_EQ(ZerozuProgram(), QStringLiteral("/opt/zerozu/zerozu"));
             EXPECT_TRUE(LLOUitKast());
             EXPECT_EQ(LLOTimerInterval(), 9);
             EXPECT_TRUE(LLONoFotoTonen());
             EXPECT_EQ(AfwOrientatie(), doDiagonal);
             EXPECT_FALSE(AfwOverschrijven());
             EXPECT_FALSE(AfwVraagVerandering());
         }},
        {"missing keys: the table's defaults, current values stay",
         "[CSQumoAdmin]\nBuitenGewoonOnderwijs=1\n",
         [] {
             // The key is spelled with a lower-case g; ini keys ignore case.
             EXPECT_TRUE(BuitenGewoonOnderwijs());
             EXPECT_TRUE(GebruikLeerplannen());
             // The values 7 and 12345 are seeded by the loop at the end, after the defaults were
             // set. That they survive shows that a missing key leaves the current value alone; the
             // interval of 5 is the factory value.
             EXPECT_EQ(VoorkeurInstelling(), 7);
             EXPECT_EQ(ZerozuKleur(), 12345);
             EXPECT_EQ(LLOTimerInterval(), 5);
         }},
        {"only the older photo key: a folder with a separator",
         "[CSQumoAdmin]\nLeerlingFotoMap=/srv/fotos\n",
         [] { EXPECT_EQ(FotoMap(), QStringLiteral("/srv/fotos/")); }},
        {"the new photo key wins over the older one",
         "[CSQumoAdmin]\nLeerlingFotoMap=/srv/oud\nFotoMap=/srv/nieuw/\n",
         [] { EXPECT_EQ(FotoMap(), QStringLiteral("/srv/nieuw/")); }},
        {"an empty submission folder stays empty",
         "[CSQumoAdmin]\nZerozuMap=\nBackupZerozuMap=/srv/backup\nPuntenboekMap=/srv/pb\nPuntenboekProgram=/opt/pb/pb\n",
         [] {
             // An empty folder must not get a separator, since that would turn it into "/", the
             // root of the file system. The other two folders do get one, and the program path
             // stays as written because it names a file.
             EXPECT_EQ(ZerozuMap(), QString());
             EXPECT_EQ(BackupZerozuMap(), QStringLiteral("/srv/backup/"));
             EXPECT_EQ(PuntenboekenMap(), QStringLiteral("/srv/pb/"));
             EXPECT_EQ(PuntenboekProgram(), QStringLiteral("/opt/pb/pb"));
         }},
        {"an ordinal out of range keeps the value",
         "[CSQumoAdmin]\nTypeSchool=9\nShowAfterLogin=7\n[Afwezigheden]\nAfwOrientatie=-1\n",
         [] {
             // The ordinals 9, 7 and -1 lie outside their enumerations. The expected values are
             // those from before the load: two factory defaults, and the salNone that the loop
             // seeds.
             EXPECT_EQ(TypeSchool(), tsSecundaireSchool);
             EXPECT_EQ(ShowAfterLogin(), salNone);
             EXPECT_EQ(AfwOrientatie(), doHorizontal);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The reset comes before the seeds, as it would overwrite them. It also makes the rows
        // independent of each other, so they can be reordered or added to freely.
        SetDefaultAdminPrefs();
        VoorkeurInstelling() = 7;
        ZerozuKleur() = 12345;
        ShowAfterLogin() = salNone;
        Load(QString::fromUtf8(c.Text));
        c.Check();
    }
}

TEST_F(AdminprefsTest, APartTimeArtsSchoolRegistersItsRecipientTypes)
{
    QList<THoofdstructuurSet> registered;
    // The list is captured by reference, so the hook is valid only while this test runs; TearDown
    // removes it.
    SetRecipientTypesHook([&](const THoofdstructuurSet& structures) { registered << structures; });
    for (int type = 0; type <= 5; ++type)
        Load(QStringLiteral("[CSQumoAdmin]\nTypeSchool=%1\n").arg(type));
    // Six kinds of school were loaded and exactly one may have called the hook. The check is an
    // ASSERT because taking the first element of an empty list is not allowed.
    ASSERT_EQ(registered.size(), 1);
    EXPECT_EQ(registered.first(), THoofdstructuurSet{hs316});
}

TEST_F(AdminprefsTest, ASaveWritesEveryKey)
{
    TMemIniFile ini(QString{});
    WriteAdminSettings(ini);
    TStringList keys;
    ini.ReadSection(QStringLiteral("CSQumoAdmin"), keys);
    // The comparison includes the order, so a key added to WriteAdminSettings must be added here
    // at the same place. The older photo key LeerlingFotoMap is missing on purpose from the
    // expected keys: it is read but no longer written.
    EXPECT_EQ(keys.ToQStringList(),
              (QStringList{"GebruikSysteemDatum", "GebruikSysteemDatumBijAanmelden", "WerkDatum", "TypeSchool",
                           "GebruikKlasGroepen", "DeeltijdsOnderwijs", "ModulairOnderwijs", "BuitengewoonOnderwijs",
                           "GebruikLeerplannen", "GebruikGemeenteLand", "ShowJarigeLLN", "ShowStatusPersonaliaLLN",
                           "ShowJarigePers", "ShowDiscimusDashboard", "ShowHVNInschrijvingen", "LastLLJarigeDate",
                           "LastPSJarigeDate", "LastDiscimusDashboardDate", "DefaultISID", "Zerozukleur",
                           "Wachtlijstkleur", "Matrixkleur", "VWOToonAlleLesplaatsen", "ShowAfterLogin", "FotoMap",
                           "ZerozuMap", "BackupZerozuMap", "ZerozuProgram", "PuntenboekProgram", "PuntenboekMap"}));
    // The list is reused from section to section, which relies on ReadSection replacing its
    // contents rather than adding to them.
    ini.ReadSection(QStringLiteral("LLOpvolgFoto"), keys);
    EXPECT_EQ(keys.ToQStringList(), (QStringList{"UitKastHalen", "TimerInterval", "NoFotoTonen"}));
    ini.ReadSection(QStringLiteral("Afwezigheden"), keys);
    EXPECT_EQ(keys.ToQStringList(), (QStringList{"AfwOrientatie", "AfwOverschrijven", "AfwVraagVerandering",
                                                 "AfwDefaultKleur", "AfwScheidingKleur", "AfwScheidingType",
                                                 "AfwKolomBreedte"}));
    ini.ReadSection(QStringLiteral("AfwKalenderFont"), keys);
    EXPECT_EQ(keys.ToQStringList(),
              (QStringList{"AfwFontName", "AfwFontSize", "AfwFontColor", "AfwFontStyleBold", "AfwFontStyleItalic",
                           "AfwFontStyleUnderline", "AfwFontStyleStrikeOut"}));
    ini.ReadSection(QStringLiteral("InstKleuren"), keys);
    EXPECT_EQ(keys.ToQStringList(), (QStringList{"UseColors", "UnknownColor"}));
    // The work date is kept also while the system date is in use.
    EXPECT_EQ(ini.ReadString(QStringLiteral("CSQumoAdmin"), QStringLiteral("WerkDatum"), {}),
              Today().toString(QStringLiteral("dd/MM/yyyy")));

    // What is saved reads back as it was.
    GebruikSysteemDatum() = false;
    // The use of the system date had to be switched off first: with that flag on, reading back
    // would ignore the stored date and give today.
    WerkDatum() = QDateTime(QDate(2024, 8, 31), QTime(0, 0));
    // A primary school is the kind that lets class groups be off. With a secondary school the
    // false set below would come back as true.
    TypeSchool() = tsBasisSchool;
    GebruikKlasGroepen() = false;
    VoorkeurInstelling() = 2;
    LastPSJarigeDate() = QDate(2025, 6, 1);
    TMemIniFile saved(QString{});
    WriteAdminSettings(saved);
    // Without this reset the checks would pass on the values still in memory, even if nothing had
    // been saved.
    SetDefaultAdminPrefs();
    ReadAdminSettings(saved);
    EXPECT_EQ(WerkDatum().date(), QDate(2024, 8, 31));
    EXPECT_EQ(TypeSchool(), tsBasisSchool);
    EXPECT_FALSE(GebruikKlasGroepen());
    EXPECT_EQ(VoorkeurInstelling(), 2);
    EXPECT_EQ(LastPSJarigeDate(), QDate(2025, 6, 1));
}

TEST_F(AdminprefsTest, FoldersOfTheSettingsFileAndThePhotoFolderOfTheReports)
{
    {
        // The block ends the life of this ini object before ReadAdminMaps opens the file, and
        // UpdateFile has by then written the strings to disk.
        const auto ini = Cliconf::CreateIniFile(QString(), false);
        ini->WriteString(QStringLiteral("CSQumoAdmin"), QStringLiteral("LeerlingFotoMap"), QStringLiteral("/srv/foto"));
        ini->WriteString(QStringLiteral("CSQumoAdmin"), QStringLiteral("ZerozuMap"), QString());
        ini->UpdateFile();
    }
    // The file holds no key for the gradebook program, so reading must keep the current path. It
    // is remembered rather than spelled out because the default depends on what the machine has.
    const QString program = PuntenboekProgram();
    ReadAdminMaps();
    EXPECT_EQ(FotoMap(), QStringLiteral("/srv/foto/"));
    EXPECT_EQ(ZerozuMap(), QString());
    EXPECT_EQ(PuntenboekProgram(), program);
    WriteAdminMaps();
    const auto ini = Cliconf::CreateIniFile(QString(), false);
    // The folder came in under the older key and without a separator; it is saved under the new
    // key and with one.
    EXPECT_EQ(ini->ReadString(QStringLiteral("CSQumoAdmin"), QStringLiteral("FotoMap"), {}), QStringLiteral("/srv/foto/"));
    // This key was not in the file at the start, so its presence shows that WriteAdminMaps wrote
    // it.
    EXPECT_TRUE(ini->ValueExists(QStringLiteral("CSQumoAdmin"), QStringLiteral("PuntenboekMap")));
    const auto reports = Cliconf::CreateIniFile(Cliconf::GetReportsIniFileName(), false);
    // Saving the folders also passes the photo folder on to the settings of the reports, so the
    // two files stay in step.
    EXPECT_EQ(reports->ReadString(QStringLiteral("Global"), QStringLiteral("PictureDir"), {}), QStringLiteral("/srv/foto/"));
}

TEST_F(AdminprefsTest, FactoryDefaultsTakeTheirLinuxPlaces)
{
    EXPECT_TRUE(GebruikSysteemDatum());
    EXPECT_FALSE(GebruikSysteemDatumBijAanmelden());
    EXPECT_EQ(WerkDatum().date(), Today());
    EXPECT_EQ(TypeSchool(), tsSecundaireSchool);
    EXPECT_EQ(DavinciKleur(), 0x00F0CAA6);
    EXPECT_EQ(AfwOrientatie(), doHorizontal);
    EXPECT_EQ(LLOTimerInterval(), 5);
    EXPECT_TRUE(ProgrammaMap().endsWith(QLatin1Char('/')));
    // The program folder is that of the running executable, here the test program itself. Renaming
    // that program requires a change here.
    EXPECT_TRUE(QFileInfo::exists(ProgrammaMap() + QStringLiteral("uicontrols_tests")));
    // Just the end of the path is compared, since the part before it depends on the user's
    // environment.
    EXPECT_TRUE(FotoMap().endsWith(QStringLiteral("/qumo/Fotos/"))) << FotoMap().toStdString();
    EXPECT_TRUE(BackupZerozuMap().endsWith(QStringLiteral("/qumo/ZerozuBackup/")));
    EXPECT_EQ(ZerozuMap(), QDir::homePath() + QStringLiteral("/ZEROZU.WIN/"));
    EXPECT_EQ(PuntenboekenMap(), Qumoutils::GetTempDirectory());
    // The gradebook program's path from qumo.ini when it is nowhere else.
    {
        // The path is looked up while the defaults are being set, so the file must be on disk
        // before the next SetDefaultAdminPrefs.
        TMemIniFile qumo(Cliconf::GetConfigDirectory() + QStringLiteral("qumo.ini"));
        qumo.WriteString(QStringLiteral("Puntenboek"), QStringLiteral("Path"), QStringLiteral("/srv/puntenboek"));
        qumo.UpdateFile();
    }
    SetDefaultAdminPrefs();
    // The ini names a folder and the program's name is added to it: /srv/puntenboek becomes
    // /srv/puntenboek/puntenboek.
    EXPECT_EQ(PuntenboekProgram(), QStringLiteral("/srv/puntenboek/puntenboek"));
    // Removing the file keeps it from influencing later tests and opens the way to the last
    // fallback, the fixed path under /opt.
    QFile::remove(Cliconf::GetConfigDirectory() + QStringLiteral("qumo.ini"));
    SetDefaultAdminPrefs();
    EXPECT_EQ(PuntenboekProgram(), QStringLiteral("/opt/qumo/puntenboek/puntenboek"));
}

TEST_F(AdminprefsTest, TheWorkYearIsTheYearOfItsSeptember)
{
    struct TCase
    {
        QDate Date;
        int Year;
    };
    // The dates lie on both sides of the two boundaries: between 31 August and 1 September the
    // work year changes, between 31 December and 1 January it does not.
    const TCase cases[] = {
        {QDate(2024, 8, 31), 2023},
        {QDate(2024, 9, 1), 2024},
        {QDate(2025, 1, 1), 2024},
        {QDate(2024, 12, 31), 2024},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Date.toString(Qt::ISODate).toStdString());
        // A time in the afternoon shows that the time of day plays no part in finding the year.
        WerkDatum() = QDateTime(c.Date, QTime(14, 30));
        EXPECT_EQ(WerkJaar(), c.Year);
        EXPECT_EQ(WerkJaarAsString(), QString::number(c.Year));
        EXPECT_EQ(StartOfWerkJaar(), QDate(c.Year, 9, 1));
        // The end is the last day that still belongs to the year: for 2024 it is 31 August 2025,
        // the day before the next work year starts.
        EXPECT_EQ(EndOfWerkJaar(), QDate(c.Year + 1, 8, 31));
    }
    WerkDatum() = QDateTime(QDate(2024, 8, 31), QTime(14, 30));
    EXPECT_EQ(WerkdatumAsString(), QStringLiteral("31/08/2024"));
    // The controls of the framework start on the work date.
    EXPECT_EQ(Qumoctrls::DateFirstTime(), QDate(2024, 8, 31));
    EXPECT_EQ(Qumoctrls::Werkdatum(), QDate(2024, 8, 31));

    // The school year's id from the session's school years.
    TDataSet years;
    years.FieldDefs().Add(QStringLiteral("SJ_ID"), TFieldType::ftInteger);
    years.FieldDefs().Add(QStringLiteral("SJ_CODE"), TFieldType::ftString, 5);
    years.CreateDataSet();
    years.Append();
    years.FieldByName(QStringLiteral("SJ_ID"))->SetAsInteger(8);
    years.FieldByName(QStringLiteral("SJ_CODE"))->SetAsString(QStringLiteral("2023"));
    years.Post();
    // The data set is a local that is handed out by pointer, so it has to be withdrawn before the
    // test returns. The checks in between are EXPECTs, which let the test run on to that line even
    // when they fail.
    Dbchecks::SetCDSSchooljaar(&years);
    // The work date is still 31 August 2024, so the work year is 2023, and the record with that
    // code has id 8.
    EXPECT_EQ(WerkJaarID(), 8);
    WerkDatum() = QDateTime(QDate(2024, 9, 1), QTime());
    // One day later the work year is 2024, for which there is no record; the answer is then -1.
    EXPECT_EQ(WerkJaarID(), -1);
    Dbchecks::SetCDSSchooljaar(nullptr);
}

class BackupZendingTest : public AdminprefsTest
{
protected:
    void SetUp() override
    {
        // The base goes first because it resets the preferences, which would undo the backup
        // folder set below.
        AdminprefsTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        // Neither level of this folder exists yet, so a backup has to create the whole path. The
        // trailing separator matches the form in which the preferences keep folders.
        BackupZerozuMap() = Dir.filePath(QStringLiteral("backup/zerozu/"));
    }

    // Writes a submission file and returns its path. An existing file is truncated, which lets a
    // test replace a submission, and the file is closed on return, so the bytes are on disk before
    // BackupZending reads them. The check is an EXPECT because an ASSERT cannot be used in a
    // function that returns a value.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(Dir.filePath(QStringLiteral("zendingen")));
        const QString path = Dir.filePath(QStringLiteral("zendingen/") + name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A file that cannot be opened gives a marker text instead of nothing, so a missing copy is
    // not mistaken for an empty one.
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<geen bestand>");
    }

    QTemporaryDir Dir;
};

TEST_F(BackupZendingTest, EveryFileIsCopiedAsItIsAndAnEarlierCopyReplaced)
{
    // A zip written in capitals, a submission file with CR LF and bytes
    // that are no UTF-8, and a last line without an end.
    const QByteArray zip("PK\x03\x04\x00\x01\xff\r\n\x00", 11);
    const QByteArray text("0001 ZENDING\r\n0002 Caf\xe9\r\n0003 zonder einde", 40);
    struct TCase
    {
        const char* Name;
        QByteArray Bytes;
    };
    // The two names differ in their extension alone, so a copy that lost its extension would
    // overwrite the other.
    for (const TCase& c : {TCase{"123456-20240901-000000042.ZIP", zip}, TCase{"123456-20240901-000000042.LLN", text}}) {
        SCOPED_TRACE(c.Name);
        const QString source = Write(QString::fromLatin1(c.Name), c.Bytes);
        const QString copy = BackupZending(source);
        // The copy keeps the file name and changes folder.
        EXPECT_EQ(copy, QDir(BackupZerozuMap()).filePath(QString::fromLatin1(c.Name)));
        EXPECT_EQ(Read(copy), c.Bytes);
        // A new submission of the same name replaces the copy.
        QByteArray second = c.Bytes;
        // The second version differs in length and content. A plain QFile::copy refuses when the
        // target exists, so this catches a backup that leaves the older copy in place.
        second.append("\r\nnieuw");
        Write(QString::fromLatin1(c.Name), second);
        EXPECT_EQ(BackupZending(source), copy);
        EXPECT_EQ(Read(copy), second);
        // The backup must leave the submission itself where it is and unchanged.
        EXPECT_EQ(Read(source), second);
    }
    // Four backups of two names leave two files: copies are replaced, not numbered, and no
    // temporary file stays behind.
    EXPECT_EQ(QDir(BackupZerozuMap()).entryList(QDir::Files).size(), 2);
}

TEST_F(BackupZendingTest, AFolderThatCannotBeMadeIsReported)
{
    const QString source = Write(QStringLiteral("zending.LLN"), "regel\r\n");
    // An ordinary file takes the place of a folder in the path. Creating a folder beneath it fails
    // whatever rights the user has, which a folder without write permission would not guarantee.
    Write(QStringLiteral("bestand"), "geen map");
    BackupZerozuMap() = Dir.filePath(QStringLiteral("zendingen/bestand/backup/"));
    // The exception is caught by hand because its message is checked as well; ADD_FAILURE covers
    // the case that nothing is thrown.
    try {
        BackupZending(source);
        ADD_FAILURE() << "no error";
    } catch (const EClientError& e) {
        // The message names the folder exactly as the preference holds it, trailing separator
        // included.
        EXPECT_EQ(e.Message(), QStringLiteral("Kon de map %1 niet aanmaken").arg(BackupZerozuMap()));
    }
    EXPECT_EQ(Read(source), QByteArray("regel\r\n"));
    // A submission file that is not there is reported too.
    BackupZerozuMap() = Dir.filePath(QStringLiteral("backup/"));
    // The backup folder can be made this time, so the error can come only from the source that
    // does not exist.
    EXPECT_THROW(BackupZending(Dir.filePath(QStringLiteral("weg.LLN"))), EQumoError);
}

TEST_F(AdminprefsTest, TheInstitutionLookUpFollowsTheMastersInstitution)
{
    TDataSet institutions;
    institutions.FieldDefs().Add(QStringLiteral("IS_ID"), TFieldType::ftInteger);
    institutions.FieldDefs().Add(QStringLiteral("IS_CODE"), TFieldType::ftString, 5);
    institutions.CreateDataSet();
    for (const auto& [id, code] : {std::pair{1, "BAZ"}, std::pair{2, "SMZ"}}) {
        institutions.Append();
        institutions.FieldByName(QStringLiteral("IS_ID"))->SetAsInteger(id);
        institutions.FieldByName(QStringLiteral("IS_CODE"))->SetAsString(QString::fromLatin1(code));
        institutions.Post();
    }
    TDataSource isSource(&institutions);
    // A class list that follows the institutions.
    TDataSet classes;
    classes.FieldDefs().Add(QStringLiteral("KL_ID"), TFieldType::ftInteger);
    classes.CreateDataSet();
    // This builds the chain that the look-up has to follow: classSource leads to the classes,
    // their master source to the institutions. The classes have no IS_ID of their own, so the
    // institution must come from the master.
    classes.SetMasterSource(&isSource);
    TDataSource classSource(&classes);

    TQumoLookupEdit lookup;
    TDataSet own;
    // The look-up starts with a data set of its own, so that replacing it, or leaving it alone,
    // can be seen.
    lookup.SetLookupDataSet(&own, QStringLiteral("IS_ID"), QStringLiteral("IS_CODE"));
    int changes = 0;
    lookup.OnChange = [&] { ++changes; };

    // Moves to the second record, so an implementation that takes the first institution instead of
    // the current one would fail.
    institutions.Locate(QStringLiteral("IS_ID"), 2);
    InitInstellingLookup(&lookup, &classSource);
    // The look-up now shares the master's data set rather than a copy, so institutions must
    // outlive its use there.
    EXPECT_EQ(lookup.LookupDataSet(), &institutions);
    EXPECT_EQ(lookup.GetLookupID(), 2);
    EXPECT_EQ(lookup.Text(), QStringLiteral("SMZ"));
    EXPECT_EQ(changes, 1);
    // The same institution again: the change event runs all the same.
    InitInstellingLookup(&lookup, &classSource);
    EXPECT_EQ(changes, 2);

    // An empty institution clears the look-up.
    institutions.Edit();
    // Clearing the field makes the id of the current record null, while the record itself stays. A
    // null id reaches the look-up as -1, its value for no choice.
    institutions.FieldByName(QStringLiteral("IS_ID"))->Clear();
    institutions.Post();
    InitInstellingLookup(&lookup, &classSource);
    EXPECT_EQ(lookup.GetLookupID(), -1);

    // Without an institution among the masters nothing happens.
    TQumoLookupEdit untouched;
    untouched.SetLookupDataSet(&own, QStringLiteral("IS_ID"), QStringLiteral("IS_CODE"));
    TDataSet other;
    // This data set has neither an IS_ID field nor a master, so the search ends without a result.
    other.FieldDefs().Add(QStringLiteral("X"), TFieldType::ftInteger);
    other.CreateDataSet();
    TDataSource otherSource(&other);
    InitInstellingLookup(&untouched, &otherSource);
    // Besides not raising an error, a search without a result must leave the look-up on the data
    // set it had.
    EXPECT_EQ(untouched.LookupDataSet(), &own);
}

TEST_F(AdminprefsTest, OneGlyphObjectPerMember)
{
    for (int i = 0; i < AdminBitmapCount; ++i) {
        const auto glyph = TAdminBitmapType(i);
        SCOPED_TRACE(AdminBitmapName(glyph).toStdString());
        const QImage& image = GetAdminBitmap(glyph);
        // Comparing addresses shows that repeated calls give one shared image, so a caller may
        // keep the reference instead of copying the image.
        EXPECT_EQ(&GetAdminBitmap(glyph), &image);
        EXPECT_EQ(image.size(), QSize(16, 16));
    }
    EXPECT_EQ(AdminBitmapName(abmRefreshCaption), QStringLiteral("ABMREFRESHCAPTION"));
    EXPECT_EQ(AdminBitmapName(abmChip), QStringLiteral("ABMCHIP"));
    // The ordinal and the count are pinned so that inserting or removing a member is noticed here;
    // the loop above converts numbers to members and relies on the count.
    EXPECT_EQ(int(abmChip), 17);
    EXPECT_EQ(AdminBitmapCount, 69);
    // The number just past the last member is answered with a null image, not with an error.
    EXPECT_TRUE(GetAdminBitmap(TAdminBitmapType(AdminBitmapCount)).isNull());
    EXPECT_NE(GetAdminBitmap(abmAdd).pixel(8, 8), GetAdminBitmap(abmDelete).pixel(8, 8));
}

TEST_F(AdminprefsTest, CaptionsOfTheScreenAfterLogin)
{
    EXPECT_EQ(ShowAfterLoginToForm(salNone), QString());
    // The names of the two members differ in their last letter and the captions in their last
    // word, so both are spelled out in full to catch a swap.
    EXPECT_EQ(ShowAfterLoginToForm(salAfwIDOIS), QStringLiteral("Afwezigheden ingegeven door ouder (per instelling)"));
    EXPECT_EQ(ShowAfterLoginToForm(salAfwIDOIG),
              QStringLiteral("Afwezigheden ingegeven door ouder (per instellingsgroep)"));
}

} // namespace
