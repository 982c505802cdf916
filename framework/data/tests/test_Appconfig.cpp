/*
 * Checks the application record, the ini files named after it, the Excel export folder preference,
 * version texts and the base class for option rows. The environment and the application record are
 * shared by the whole process, so a test that changes one puts it back, through EnvGuard or the
 * CliconfTest fixture. Cliconf tests point QUMO_CONFIG_DIR or XDG_CONFIG_HOME into a temporary
 * folder before the first Cliconf call, which keeps their files out of the user's own settings.
 * Results are then read back as raw bytes or through a second ini object, so a value that lives
 * just in memory does not pass for a stored one.
 */
#include "comn/Cliconf.h"
#include "comn/Clientprefs.h"
#include "comn/Mgrapp.h"
#include "comn/Qumodbparams.h"
#include "comn/Qumoutils.h"
#include "comn/Qumovers.h"
#include "rtl/Inifiles.h"

#include "qumoversion.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>

#include <ostream>

#include <gtest/gtest.h>

// googletest finds this overload by argument-dependent lookup, so it has to stand in the global
// namespace beside QString and not in the unnamed one below. Being static, it does not clash with
// a same-named function in another test source.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Sets or removes an environment variable for the life of the guard.
class EnvGuard
{
public:
    // The old state is read in the initializer list, before the body overwrites it.
    EnvGuard(const char* name, const QString* value) : FName(name), FHad(qEnvironmentVariableIsSet(name)), FOld(qgetenv(name))
    {
        // A null pointer asks for removal, so a test can also run as if the variable had never
        // been set.
        if (value)
            qputenv(FName, value->toUtf8());
        else
            qunsetenv(FName);
    }
    ~EnvGuard()
    {
        // FHad is needed beside FOld because qgetenv gives an empty array both for an absent
        // variable and for one set to nothing.
        if (FHad)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }
    // A copy would restore the variable a second time, possibly after another guard had changed
    // it.
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    // The pointer is borrowed, so the name must outlive the guard; the callers pass string
    // literals.
    const char* FName;
    bool FHad;
    QByteArray FOld;
};

// Gives the application record a key for the test and puts the old record back.
class CliconfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs without a
        // usable folder.
        ASSERT_TRUE(FDir.isValid());
        // This copies the whole record by value. It must come before SetApplicationKey, or
        // TearDown would put the test key back.
        FSaved = Mgrapp::ApplicationManager();
        Mgrapp::ApplicationManager().SetApplicationKey(QStringLiteral("CSTest"));
    }
    void TearDown() override { Mgrapp::ApplicationManager() = FSaved; }

    // A fresh folder for each test, deleted with its contents when the fixture is destroyed, which
    // is after TearDown.
    QTemporaryDir FDir;
    TApplicationManager FSaved;
};

// The marker keeps an absent file apart from an empty one in a failed comparison. The file is
// opened without the Text flag, so "\r\n" arrives as it was stored.
QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(Mgrapp, OneRecordPerProcess)
{
    TApplicationManager& record = Mgrapp::ApplicationManager();
    // A copy and not a reference, since the setters below change the record itself. The checks are
    // EXPECT and do not leave the function, so the restore at the end is reached when one fails.
    const TApplicationManager saved = record;
    record.SetServerName(QStringLiteral("SQumoadminServer"));
    record.SetUsesAppServer(true);
    EXPECT_EQ(&Mgrapp::ApplicationManager(), &record);
    EXPECT_EQ(Mgrapp::ApplicationManager().ServerName(), QStringLiteral("SQumoadminServer"));
    EXPECT_TRUE(Mgrapp::ApplicationManager().UsesAppServer());
    record = saved;
}

TEST_F(CliconfTest, FileNamesFollowTheApplicationKeyInTheRedirectedFolder)
{
    // Two levels that do not exist yet: asking for the directory has to create the whole path, as
    // the isDir check shows.
    const QString folder = FDir.filePath(QStringLiteral("nieuw/qumo"));
    const EnvGuard redirect("QUMO_CONFIG_DIR", &folder);
    EXPECT_EQ(Cliconf::GetConfigDirectory(), folder + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(Cliconf::GetSettingsIniFileName(), folder + QStringLiteral("/CSTest.ini"));
    EXPECT_EQ(Cliconf::GetReportsIniFileName(), folder + QStringLiteral("/CSTestReports.ini"));
}

TEST_F(CliconfTest, DefaultFolderIsQumoInTheXdgConfigFolder)
{
    const QString config = FDir.filePath(QStringLiteral("config"));
    // The redirect has to be gone here, or it could decide the folder instead of XDG_CONFIG_HOME.
    const EnvGuard noRedirect("QUMO_CONFIG_DIR", nullptr);
    const EnvGuard xdg("XDG_CONFIG_HOME", &config);
    EXPECT_EQ(Cliconf::GetSettingsIniFileName(), config + QStringLiteral("/qumo/CSTest.ini"));
    EXPECT_TRUE(QFileInfo(config + QStringLiteral("/qumo")).isDir());
}

TEST_F(CliconfTest, RefusesWithoutKeyOrFolder)
{
    // The folder is valid, so the two refusals below come from the empty key alone.
    const QString folder = FDir.path();
    const EnvGuard redirect("QUMO_CONFIG_DIR", &folder);
    Mgrapp::ApplicationManager().SetApplicationKey(QString());
    EXPECT_THROW(Cliconf::GetSettingsIniFileName(), EQumoError);
    EXPECT_THROW(Cliconf::GetReportsIniFileName(), EQumoError);

    // A file stands where the folder should be.
    const QString blocked = FDir.filePath(QStringLiteral("bestand"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Guards on one variable nest. This one saved the first redirect and is destroyed first, so it
    // puts that back before the outer guard restores the value from before the test.
    const EnvGuard intoFile("QUMO_CONFIG_DIR", &blocked);
    EXPECT_THROW(Cliconf::GetConfigDirectory(), EQumoError);
}

TEST_F(CliconfTest, CreateIniFileWritesThroughOrOnUpdate)
{
    const QString folder = FDir.path();
    const EnvGuard redirect("QUMO_CONFIG_DIR", &folder);
    const QString section = QStringLiteral("CSTest");

    {
        // Without the flag nothing reaches the file before UpdateFile.
        const QString name = FDir.filePath(QStringLiteral("mem.ini"));
        auto ini = Cliconf::CreateIniFile(name, false);
        ini->WriteBool(section, QStringLiteral("TestZerozu"), true);
        EXPECT_FALSE(QFile::exists(name));
        ini->UpdateFile();
        // Shows the stored form: a boolean becomes 1 and lines end in CR LF.
        EXPECT_EQ(ReadBytes(name), QByteArray("[CSTest]\r\nTestZerozu=1\r\n"));
    }
    {
        // An empty name is the settings file; with the flag each write is stored.
        auto ini = Cliconf::CreateIniFile(QString(), true);
        EXPECT_EQ(ini->FileName(), Cliconf::GetSettingsIniFileName());
        ini->WriteInteger(section, QStringLiteral("TypeSchool"), 2);
        // The ini object is still alive and UpdateFile was not called, so the bytes can only come
        // from the write itself.
        EXPECT_EQ(ReadBytes(Cliconf::GetSettingsIniFileName()), QByteArray("[CSTest]\r\nTypeSchool=2\r\n"));
    }
    // A new object has to load from disk. The default passed to the read is 0, so getting 2 proves
    // the stored value was found.
    auto again = Cliconf::CreateIniFile(Cliconf::GetSettingsIniFileName(), false);
    EXPECT_EQ(again->ReadInteger(section, QStringLiteral("TypeSchool"), 0), 2);
}

// The Excel folder falls back to the general export folder and then to the
// documents folder while it is unset or gone; a kept folder wins and
// survives in the settings file.
TEST_F(CliconfTest, ExcelExportSaveDirFallsBackAndRemembers)
{
    const QString folder = FDir.path();
    const EnvGuard redirect("QUMO_CONFIG_DIR", &folder);
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("algemeen")));
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("excel")));
    const QString algemeen = FDir.filePath(QStringLiteral("algemeen"));
    const QString excel = FDir.filePath(QStringLiteral("excel"));

    // Nothing is configured yet and the documents folder differs per machine, so just the closing
    // slash and the absence of the Excel folder are checked.
    EXPECT_TRUE(Clientprefs::ExcelExportSaveDir().endsWith(u'/'));
    EXPECT_NE(Clientprefs::ExcelExportSaveDir(), excel + u'/');

    // The temporary object is gone after this statement; the true flag has the value stored by the
    // write itself.
    Cliconf::CreateIniFile(QString(), true)->WriteString(QStringLiteral("Export"), QStringLiteral("Map"), algemeen);
    EXPECT_EQ(Clientprefs::ExcelExportSaveDir(), algemeen + u'/');

    Clientprefs::SetExcelExportSaveDir(excel + u'/');
    EXPECT_EQ(Clientprefs::ExcelExportSaveDir(), excel + u'/');
    // The folder was set with a closing slash but is stored without one; the getter adds it again.
    EXPECT_EQ(Cliconf::CreateIniFile(QString(), false)->ReadString(QStringLiteral("Export"), QStringLiteral("ExcelMap"), QString()),
              excel);

    // A folder removed since falls back again.
    ASSERT_TRUE(QDir(excel).removeRecursively());
    EXPECT_EQ(Clientprefs::ExcelExportSaveDir(), algemeen + u'/');

    // An empty folder removes the key instead of storing an empty value, hence ValueExists below.
    Clientprefs::SetExcelExportSaveDir(QString());
    EXPECT_FALSE(Cliconf::CreateIniFile(QString(), false)->ValueExists(QStringLiteral("Export"), QStringLiteral("ExcelMap")));

    // Without an application key there is no settings file: the preference
    // is lost, the export is not.
    Mgrapp::ApplicationManager().SetApplicationKey(QString());
    EXPECT_NO_THROW(Clientprefs::SetExcelExportSaveDir(excel));
    EXPECT_FALSE(Clientprefs::ExcelExportSaveDir().isEmpty());
}

TEST(Qumovers, ProgramVersionIsTheBuildVersion)
{
    const QString version = Qumovers::GetProgramVersion();
    EXPECT_TRUE(version.startsWith(QLatin1String("Qumoad ")));
    // Starting at -1 keeps a part that was never filled in from passing as a real 0.
    int a = -1, b = -1, c = -1, d = -1;
    ASSERT_TRUE(Qumovers::ExtractVersionQuad(version, a, b, c, d)) << version.toStdString();
    EXPECT_EQ(a, QUMO_VERSION_MAJOR + 0);
    EXPECT_EQ(b, QUMO_VERSION_MINOR + 0);
    EXPECT_EQ(c, QUMO_VERSION_PATCH + 0);
    EXPECT_EQ(d, QUMO_VERSION_BUILD + 0);
}

TEST(Qumovers, ExtractVersionQuad)
{
    struct Case
    {
        const char* Text;
        bool Found;
        int A, B, C, D;
    };
    const Case cases[] = {
        {"Qumoad 5.2.0.113", true, 5, 2, 0, 113},
        {"5.2.0.113", true, 5, 2, 0, 113},
        {"versie 5.10.3.7 (beta)", true, 5, 10, 3, 7},
        {"1.2.3.4.5", true, 1, 2, 3, 4},
        {"v1.2 en 3.4.5.6", true, 3, 4, 5, 6},
        {"5.2.0", false, 0, 0, 0, 0},
        {"5.2.0.", false, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0},
        {"Qumoad", false, 0, 0, 0, 0},
        {"99999999999.1.1.1", false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The 9s are there to be overwritten: a refused text must leave four zeros, not the
        // caller's old values.
        int a = 9, b = 9, cc = 9, d = 9;
        EXPECT_EQ(Qumovers::ExtractVersionQuad(QString::fromUtf8(c.Text), a, b, cc, d), c.Found) << c.Text;
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        EXPECT_EQ((std::array{a, b, cc, d}), (std::array{c.A, c.B, c.C, c.D})) << c.Text;
    }
}

TEST(Qumovers, NewerVersionComparesNumbersInOrder)
{
    struct Case
    {
        const char* A;
        const char* B;
        bool Newer;
    };
    const Case cases[] = {
        {"5.2.0.114", "5.2.0.113", true},
        {"5.2.0.113", "5.2.0.114", false},
        {"5.2.0.113", "Qumoad 5.2.0.113", false},
        {"5.10.0.0", "5.9.9.9", true},
        {"5.2.1.0", "5.2.0.999", true},
        {"Qumoad 6.0.0.0", "5.99.99.99", true},
        {"4.99.99.99", "5.0.0.0", false},
        {"0.0.0.1", "", true},
        {"", "0.0.0.1", false},
        {"", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Qumovers::NewerVersion(QString::fromUtf8(c.A), QString::fromUtf8(c.B)), c.Newer)
            << c.A << " vs " << c.B;
}

namespace {

// An options record as the application derives it: the base keeps every row,
// the record reads the codes it knows.
class TTestDBParams : public TQumoDBParams
{
public:
    void DoParam(const QString& code, const QVariant& value, const QString& extra) override
    {
        // The base call stores the row; without it GetParam and GetParamCodes would not know the
        // code.
        TQumoDBParams::DoParam(code, value, extra);
        if (code == QLatin1String("FTEL"))
            FormatTel = true;
    }
    void Reset() override
    {
        // Both halves must be cleared, or a flag from an earlier load would survive into the next
        // one.
        TQumoDBParams::Reset();
        FormatTel = false;
    }

    bool FormatTel = false;
};

} // namespace

TEST(TQumoDBParams, KeepsEveryRowForTheDerivedRecord)
{
    TTestDBParams record;
    TQumoDBParams& params = record; // the session loads through the base
    params.DoParam(QStringLiteral("FTEL"), QStringLiteral("1"), QStringLiteral("0"));
    params.DoParam(QStringLiteral("LLBAES"), QStringLiteral("LLISID"), QStringLiteral("x"));
    params.DoParam(QStringLiteral("AOP"), QStringLiteral("a"), QStringLiteral("1"));
    params.DoParam(QStringLiteral("AOP"), QStringLiteral("b"), QStringLiteral("2"));

    EXPECT_TRUE(record.FormatTel);
    EXPECT_EQ(params.GetParam(QStringLiteral("LLBAES")), QVariant(QStringLiteral("LLISID")));
    EXPECT_EQ(params.GetParamExtra(QStringLiteral("LLBAES")), QStringLiteral("x"));
    // A later row with the same code wins; codes are exact.
    EXPECT_EQ(params.GetParam(QStringLiteral("AOP")), QVariant(QStringLiteral("b")));
    EXPECT_EQ(params.GetParamExtra(QStringLiteral("AOP")), QStringLiteral("2"));
    // Differs from "AOP" in case alone. An unknown code gives an invalid QVariant, not an error.
    EXPECT_FALSE(params.HasParam(QStringLiteral("aop")));
    EXPECT_FALSE(params.GetParam(QStringLiteral("aop")).isValid());
    // The codes come back sorted and once each, though AOP was loaded last and twice.
    EXPECT_EQ(params.GetParamCodes(), (QStringList{QStringLiteral("AOP"), QStringLiteral("FTEL"), QStringLiteral("LLBAES")}));

    // Called through the base reference, yet the derived flag has to drop too, which relies on
    // Reset being virtual.
    params.Reset();
    EXPECT_FALSE(record.FormatTel);
    EXPECT_TRUE(params.GetParamCodes().isEmpty());
    EXPECT_FALSE(params.HasParam(QStringLiteral("FTEL")));
}
