/*
 * Checks the version reader and the shell-folder mapping against real files and folders. The first
 * tests let BuildPe turn a resource script into a library in a temporary folder, load it through
 * SetfileName and compare what Pairs makes of the two lists; they are skipped when HaveMinGw
 * cannot run the resource compiler. Another test reads the running test program itself and needs
 * no MinGW. The folder test runs in a fixture that swaps the environment for an empty home and
 * restores it afterwards.
 */
#include "Getver.h"
#include "Shellfolders.h"

#include "Testtools.h"
#include "comn/Qumovers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds a PE library from a resource script of the test data with the
// MinGW resource compiler and linker; "" when the tools are missing.
QString BuildPe(const QTemporaryDir& dir, const QString& name)
{
    // The scripts carry "//" comments for the reader; without a C
    // preprocessor windres does not take them, so they are dropped here.
    QFile source(Testtools::DataFile(name + QStringLiteral(".rc")));
    // A script that cannot be read gives "" without a failure message of its own; the callers
    // assert on the empty name.
    if (!source.open(QIODevice::ReadOnly))
        return QString();
    QByteArray script;
    for (const QByteArray& line : source.readAll().split('\n')) {
        // Only lines that start with "//" after leading blanks are dropped; a "//" behind other
        // text on a line stays in the script.
        if (!line.trimmed().startsWith("//"))
            script += line + '\n';
    }
    const QString rc = dir.filePath(name + QStringLiteral(".rc"));
    QFile out(rc);
    if (!out.open(QIODevice::WriteOnly) || out.write(script) != script.size())
        return QString();
    // Closing flushes the script to disk; windres opens it by name in a process of its own.
    out.close();

    const QString object = dir.filePath(name + QStringLiteral(".o"));
    const QString library = dir.filePath(name + QStringLiteral(".dll"));
    QByteArray output, error;
    if (!Testtools::Run(QStringLiteral("x86_64-w64-mingw32-windres"),
                        {QStringLiteral("--preprocessor=cat"), QStringLiteral("-i"), rc, QStringLiteral("-o"), object},
                        output, &error)) {
        // The ASSERT macros cannot be used in a function that returns a value, so the tool's error
        // text is recorded as a non-fatal failure and the "" result makes the caller stop.
        ADD_FAILURE() << error.constData();
        return QString();
    }
    // The library holds nothing but the compiled resource, hence the entry address 0: there is no
    // start-up code to point at.
    if (!Testtools::Run(QStringLiteral("x86_64-w64-mingw32-ld"),
                        {QStringLiteral("--dll"), QStringLiteral("-e"), QStringLiteral("0"), object, QStringLiteral("-o"), library},
                        output, &error)) {
        ADD_FAILURE() << error.constData();
        return QString();
    }
    return library;
}

// Asks windres for its version and throws the output away; only whether it ran counts.
bool HaveMinGw()
{
    QByteArray out;
    return Testtools::Run(QStringLiteral("x86_64-w64-mingw32-windres"), {QStringLiteral("--version")}, out);
}

// Joins the two parallel lists into "name=value" texts, so that one comparison covers names,
// values and order. It takes the count from the names, and so relies on both lists being equally
// long.
QStringList Pairs(const TGetVersionInfoFromFile& info)
{
    QStringList pairs;
    for (int i = 0; i < info.VersionCategories().Count(); ++i)
        pairs << info.VersionCategories().Strings(i) + QLatin1Char('=') + info.VersionStrings().Strings(i);
    return pairs;
}

} // namespace

TEST(Getver, ReadsTheStringsOfTheFirstTranslation)
{
    if (!HaveMinGw())
        GTEST_SKIP() << "binutils-mingw-w64-x86-64 is not installed";
    // Lives until the end of the test, because the library and the link made later are in this
    // folder and go with it.
    QTemporaryDir dir;
    const QString library = BuildPe(dir, QStringLiteral("version_nl"));
    ASSERT_FALSE(library.isEmpty());

    TGetVersionInfoFromFile info;
    info.SetfileName(library);
    EXPECT_EQ(info.fileName(), library);
    // In the order of the eight names; the empty InternalName, "Comments"
    // and the copyright of the other translation are left out.
    EXPECT_EQ(Pairs(info), QStringList({QStringLiteral("CompanyName=Voorbeeld School vzw"),
                                        QStringLiteral("FileDescription=Hulpprogramma"),
                                        QStringLiteral("FileVersion=1.2.3.4"),
                                        QStringLiteral("OriginalFilename=hulp.exe"),
                                        QStringLiteral("ProductName=Qumo hulp"),
                                        QStringLiteral("ProductVersion=1.2")}));
    // The name is looked up without regard to case: the stored one is "FileVersion".
    EXPECT_EQ(info.getVersionSetting(QStringLiteral("fileversion")), QStringLiteral("1.2.3.4"));
    EXPECT_TRUE(info.getVersionSetting(QStringLiteral("LegalCopyright")).isEmpty());
    EXPECT_TRUE(info.getVersionSetting(QStringLiteral("Comments")).isEmpty());

    // pefile reads the same translation and the same non-empty strings.
    QByteArray out, err;
    // A second, independent reader gives the expected texts, so the test does not rest only on the
    // literals above.
    ASSERT_TRUE(Testtools::Run(Testtools::Python(), {Testtools::DataFile(QStringLiteral("pe_tool.py")), library}, out, &err))
        << err.constData();
    const QJsonObject read = QJsonDocument::fromJson(out).object();
    const QString translation = read.value(QStringLiteral("translation")).toString();
    EXPECT_EQ(translation, QStringLiteral("041304E4"));
    const QJsonObject table = read.value(QStringLiteral("strings")).toObject().value(translation).toObject();
    QStringList expected;
    // Walking VersionNames gives the expected pairs the same fixed order as the reader's lists,
    // whatever order the JSON object has.
    for (const QString& name : TGetVersionInfoFromFile::VersionNames()) {
        const QString value = table.value(name).toString();
        if (!value.isEmpty())
            expected << name + QLatin1Char('=') + value;
    }
    EXPECT_EQ(Pairs(info), expected);

    // A link is followed.
    const QString link = dir.filePath(QStringLiteral("link.dll"));
    ASSERT_TRUE(QFile::link(library, link));
    // The same object is loaded again, now through the link.
    info.SetfileName(link);
    EXPECT_EQ(info.getVersionSetting(QStringLiteral("ProductName")), QStringLiteral("Qumo hulp"));
}

TEST(Getver, FilesWithoutVersionTextsGiveEmptyLists)
{
    if (!HaveMinGw())
        GTEST_SKIP() << "binutils-mingw-w64-x86-64 is not installed";
    QTemporaryDir dir;
    const QString noTranslation = BuildPe(dir, QStringLiteral("version_notranslation"));
    const QString noVersion = BuildPe(dir, QStringLiteral("noversion"));
    const QString full = BuildPe(dir, QStringLiteral("version_nl"));
    // One empty name is enough to stop here, before the tests below would run on a file that was
    // never built.
    ASSERT_FALSE(noTranslation.isEmpty() || noVersion.isEmpty() || full.isEmpty());

    // Cut short at every length up to the end: no read past it, no texts
    // from half a resource.
    QFile file(full);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString cut = dir.filePath(QStringLiteral("cut.dll"));
    TGetVersionInfoFromFile info;
    // The lengths are 0, 97, 194 and so on, starting with an empty file. What is checked for each
    // is that names and texts stay paired, since a cut near the end may still leave readable
    // texts.
    for (qsizetype length = 0; length < bytes.size(); length += 97) {
        QFile out(cut);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes.left(length));
        // The bytes must be on disk before SetfileName reads the file.
        out.close();
        info.SetfileName(cut);
        EXPECT_EQ(info.VersionCategories().Count(), info.VersionStrings().Count());
    }

    const QString text = dir.filePath(QStringLiteral("leesmij.txt"));
    QFile plain(text);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    // Starts with the "MZ" signature of a Windows program but has no valid header behind it, so
    // the signature alone must not be taken for a program.
    plain.write("MZ geen programma");
    plain.close();

    for (const QString& path : {noTranslation, noVersion, text}) {
        // Loading the full library first fills the lists; only then does an empty result for the
        // next path prove that the old texts were cleared.
        info.SetfileName(full);
        ASSERT_FALSE(Pairs(info).isEmpty());
        info.SetfileName(path);
        EXPECT_EQ(info.fileName(), path);
        EXPECT_TRUE(Pairs(info).isEmpty()) << path.toStdString();
    }

    // A missing file also clears the name, unlike the files above, which exist without version
    // texts and keep theirs.
    info.SetfileName(dir.filePath(QStringLiteral("bestaat-niet.exe")));
    EXPECT_TRUE(info.fileName().isEmpty());
    EXPECT_TRUE(Pairs(info).isEmpty());
}

// Expects the program's own texts to agree with GetProgramVersion. The four numbers are put
// together again as "a.b.c.d", so the comparison does not depend on how that function writes them.
TEST(Getver, TheProgramItselfGivesTheVersionOfTheBuild)
{
    TGetVersionInfoFromFile info;
    info.SetfileName(QCoreApplication::applicationFilePath());
    int a = 0, b = 0, c = 0, d = 0;
    ASSERT_TRUE(Qumovers::ExtractVersionQuad(Qumovers::GetProgramVersion(), a, b, c, d));
    const QString version = QStringLiteral("%1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d);
    EXPECT_EQ(info.getVersionSetting(QStringLiteral("FileVersion")), version);
    EXPECT_EQ(info.getVersionSetting(QStringLiteral("ProductVersion")), version);
    EXPECT_EQ(info.getVersionSetting(QStringLiteral("OriginalFilename")),
              QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

// ---------------------------------------------------------------------------
// Shell folders

namespace {

// HOME points at an empty folder and the XDG variables are unset while a
// test runs, so the desktop's defaults under that home apply.
class ShellFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without a valid temporary folder HOME would get an unusable path, so the test stops
        // before the environment is touched.
        ASSERT_TRUE(Home.isValid());
        for (const char* name : Names) {
            // The value alone cannot tell an unset variable from one set to an empty text, as
            // qgetenv gives an empty array for both; WasSet keeps the difference for TearDown.
            Saved.append(qgetenv(name));
            WasSet.append(qEnvironmentVariableIsSet(name));
            qunsetenv(name);
        }
        // Must follow the loop, which unsets HOME along with the XDG variables.
        qputenv("HOME", Home.path().toLocal8Bit());
    }
    void TearDown() override
    {
        // Saved and WasSet were filled in the order of Names, so one index serves all three. A
        // variable that was not set before is removed again rather than left empty.
        for (int i = 0; i < int(std::size(Names)); ++i) {
            if (WasSet.at(i))
                qputenv(Names[i], Saved.at(i));
            else
                qunsetenv(Names[i]);
        }
    }

    static constexpr const char* Names[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"};
    QTemporaryDir Home;
    QList<QByteArray> Saved;
    QList<bool> WasSet;
};

} // namespace

TEST_F(ShellFolders, MembersMapOntoTheDesktopFoldersOrGiveNothing)
{
    // Absolute and without a trailing "/", so that the paths in the table, which begin with "/",
    // can be appended directly.
    const QString home = QDir(Home.path()).absolutePath();
    struct Case
    {
        TFolderType folder;
        int csidl;
        // An empty text is not the same as nullptr: it stands for the home folder itself, as for
        // ftProfile.
        const char* path; // under home; nullptr: no counterpart
    };
    const Case cases[] = {
        {ftPrograms, 2, nullptr},           {ftPersonal, 5, "/Documents"},
        {ftFavorites, 6, nullptr},          {ftStartup, 7, nullptr},
        {ftRecent, 8, nullptr},             {ftSendto, 9, nullptr},
        {ftStartMenu, 11, nullptr},         {ftMyMusic, 13, "/Music"},
        {ftMyVideo, 14, "/Videos"},         {ftDesktop, 16, "/Desktop"},
        {ftNethood, 19, nullptr},           {ftTemplates, 21, "/Templates"},
        {ftCommonStartMenu, 22, nullptr},   {ftCommonPrograms, 23, nullptr},
        {ftCommonStartup, 24, nullptr},     {ftCommonDesktop, 25, nullptr},
        {ftAppData, 26, "/.config"},        {ftPrintHood, 27, nullptr},
        {ftLocalAppData, 28, "/.local/share"}, {ftCommonFavorites, 31, nullptr},
        {ftInternetCache, 32, "/.cache"},   {ftCookies, 33, nullptr},
        {ftHistory, 34, nullptr},           {ftCommonAppData, 35, nullptr},
        {ftWindows, 36, nullptr},           {ftSystem, 37, nullptr},
        {ftProgramFiles, 38, nullptr},      {ftMyPictures, 39, "/Pictures"},
        {ftProfile, 40, ""},                {ftProgramFilesCommon, 43, nullptr},
        {ftCommonTemplates, 45, nullptr},   {ftCommonDocuments, 46, nullptr},
        {ftCommonAdminTools, 47, nullptr},  {ftAdminTools, 48, nullptr},
        {ftcommonMusic, 53, nullptr},       {ftCommonPictures, 54, nullptr},
        {ftCommonVideo, 55, nullptr},       {ftCdBurn, 59, nullptr},
        {ftProfiles, 62, nullptr},
    };
    // Together with the index check in the loop this forces one row for each member, in the order
    // of the enumeration; a member added to TFolderType fails here until it has a row.
    ASSERT_EQ(int(std::size(cases)), FolderTypeCount);
    for (int i = 0; i < FolderTypeCount; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.csidl);
        EXPECT_EQ(int(c.folder), i);
        EXPECT_EQ(Shellfolders::FolderCSIDL(c.folder), c.csidl);
        // For ftMyMusic this is the home path with "/Music" behind it; without a counterpart it is
        // an empty text, with or without create.
        const QString expected = c.path ? home + QString::fromLatin1(c.path) : QString();
        // Only the home folder exists before asking to create.
        EXPECT_EQ(Shellfolders::GetShellFolder(c.folder, false),
                  c.path && QByteArray(c.path).isEmpty() ? home : QString());
        // The order of the three calls matters: the first needs the folder to be missing, this one
        // makes it, and the last finds it without create.
        EXPECT_EQ(Shellfolders::GetShellFolder(c.folder, true), expected);
        if (c.path) {
            EXPECT_TRUE(QFileInfo(expected).isDir());
        }
        EXPECT_EQ(Shellfolders::GetShellFolder(c.folder, false), expected);
    }
}
