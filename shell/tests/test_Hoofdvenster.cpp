// The shell's settings read from a settings file that Free Pascal wrote,
// and the remote-support download against a loopback HTTPS peer.

#include "Adminmainform.h"
#include "Adminprefs.h"
#include "Iscolor.h"
#include "Peerprocess.h"
#include "Qumocalcolors.h"
#include "Remotesupport.h"
#include "Testtools.h"

#include "comn/Mgrapp.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dockform.h"
#include "widgets/Qumoctrls.h"
#include "widgets/Ribbon.h"
#include "widgets/Scripteddialogs.h"
#include "Testpaths.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The file the Free Pascal program wrote (a CTest setup step).
QString FixtureFile()
{
    return Testpaths::Path(Testpaths::OracleDir, "/csqumoadmin_ini.txt");
}

// One settings file passes through five readers, and the values are then checked in the two places
// they land: the process-wide preferences and the window's own members. Since most of that state
// outlives the window, the test ends by putting it back by hand.
TEST(ShellSettings, AFileWrittenByFreePascalReadsBack)
{
    // The assertion comes before anything global is touched, so a missing fixture ends the test
    // with nothing to restore. The later checks are EXPECTs, which let the restoring lines at the
    // end run even when one fails.
    ASSERT_TRUE(QFileInfo::exists(FixtureFile())) << "run the oracle.csqumoadmin_ini step first";
    QTemporaryDir config;
    qputenv("QUMO_CONFIG_DIR", config.path().toUtf8());
    // This is a copy by value of the process-wide record. The application key set next would
    // otherwise stay in force for the tests that follow in the same process.
    const TApplicationManager saved = Mgrapp::ApplicationManager();
    Mgrapp::ApplicationManager().SetApplicationKey(QStringLiteral("CSQumoFixtureTest"));
    TScriptedDialogs dialogs;
    {
        // The window lives in an inner block so that it is destroyed before the preferences, the
        // application record and the settings folder are put back. Whatever its destruction does
        // still sees this test's values.
        TQumoadminMainForm main;
        TMemIniFile ini(FixtureFile());
        Adminprefs::ReadAdminSettings(ini);
        main.ReadLocalSettings(ini);
        main.ReadLocalUserSettings(ini);
        main.ReadWindowSettings(ini);
        Iscolor::ReadInstColors(ini);

        // Dates in the short date format, booleans as 0 and 1.
        EXPECT_FALSE(Adminprefs::GebruikSysteemDatum());
        EXPECT_EQ(Adminprefs::WerkDatum().date(), QDate(2024, 3, 15));
        EXPECT_EQ(Adminprefs::LastLLJarigeDate(), QDate(2025, 9, 1));
        EXPECT_TRUE(Adminprefs::ShowJarigeLeerling());
        // A primary school reads its class-group key; part-time stays off.
        EXPECT_EQ(Adminprefs::TypeSchool(), tsBasisSchool);
        EXPECT_FALSE(Adminprefs::GebruikKlasGroepen());
        EXPECT_FALSE(Adminprefs::DeeltijdsOnderwijs());
        EXPECT_EQ(Adminprefs::VoorkeurInstelling(), 2);
        EXPECT_EQ(Adminprefs::ZerozuKleur(), 255);
        EXPECT_EQ(Adminprefs::LLOTimerInterval(), 9);
        EXPECT_EQ(int(Adminprefs::AfwOrientatie()), 2);
        EXPECT_FALSE(Adminprefs::AfwOverschrijven());
        EXPECT_EQ(Qumocalcolors::KalenderFont().FName, QStringLiteral("Arial"));
        EXPECT_NE(Qumocalcolors::KalenderFont().FStyle, 0) << "bold";
        EXPECT_TRUE(Iscolor::UseInstellingColors());
        // The window part: "100x" is 100 and -1; the navigator's size.
        EXPECT_EQ(main.ModuleFormPos(), QPoint(100, -1));
        EXPECT_EQ(main.ModuleFormSize(), QPoint(640, 480));
        EXPECT_FALSE(Frmmdidock::ShowDockTabs());
        // The local settings: an empty help folder is the delimiter alone.
        EXPECT_EQ(main.HelpDir(), QStringLiteral("/"));
        EXPECT_TRUE(main.DisableMOTD);
        EXPECT_EQ(Adminprefs::FingerScannerID(), QStringLiteral("lezer-3"));
        EXPECT_TRUE(Qumoctrls::GetUseSkins());
        EXPECT_EQ(Qumoctrls::GetSkinName(), QStringLiteral("Fusion"));
        EXPECT_TRUE(Basegui::UseRibbon());
        EXPECT_TRUE(Qumoclientdataset::ShowParamFieldsID());
        EXPECT_FALSE(main.Action(QStringLiteral("AExport"))->isVisible()) << "the client's settings switch the export off";
    }
    // These preferences and framework flags belong to the process, not to the window, so leaving
    // the block above does not undo them. A value the fixture newly switches needs its own reset
    // here, or it leaks into later tests.
    Adminprefs::SetDefaultAdminPrefs();
    Adminprefs::VoorkeurInstelling() = -1;
    Adminprefs::TypeSchool() = tsSecundaireSchool;
    Adminprefs::GebruikKlasGroepen() = true;
    Adminprefs::FingerScannerID().clear();
    Basegui::UseRibbon() = false;
    Basegui::AllowExportData() = true;
    Frmmdidock::ShowDockTabs() = true;
    Qumoctrls::SetUseSkins(false);
    Qumoclientdataset::ShowParamFieldsID() = false;
    Mgrapp::ApplicationManager() = saved;
    qunsetenv("QUMO_CONFIG_DIR");
}

// A PE library with a version resource, built with the MinGW tools from a
// resource script of the test data; empty when the tools are missing.
QString BuildPe(const QTemporaryDir& dir, const QString& name)
{
    // The build takes two steps: the resource compiler turns the script into an object, then the
    // linker wraps that object in a DLL. Either step failing gives an empty string, which the
    // caller treats as a reason to skip.
    const QString object = dir.filePath(name + QStringLiteral(".o"));
    const QString library = dir.filePath(name + QStringLiteral(".dll"));
    QByteArray output, error;
    // With "cat" as preprocessor the script passes through unchanged, so no C compiler has to be
    // installed.
    if (!Testtools::Run(QStringLiteral("x86_64-w64-mingw32-windres"),
                        {QStringLiteral("--preprocessor=cat"), QStringLiteral("-i"), Testtools::DataFile(name + QStringLiteral(".rc")),
                         QStringLiteral("-o"), object},
                        output, &error))
        return QString();
    // Entry point 0 means the library has no start routine. It holds resources and no code, and is
    // there to be read, not loaded.
    if (!Testtools::Run(QStringLiteral("x86_64-w64-mingw32-ld"),
                        {QStringLiteral("--dll"), QStringLiteral("-e"), QStringLiteral("0"), object, QStringLiteral("-o"), library},
                        output, &error))
        return QString();
    return library;
}

// A file that cannot be opened reads as empty bytes, so a download that left no file compares
// unequal to a library with content.
QByteArray ReadAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(RemoteSupport, VersionsDecideTheDownloadAndFailuresLeaveNoFile)
{
    // The wanted version comes from the "v15" folder in the address and is given as "15". An
    // address without such a folder gives an empty string.
    EXPECT_EQ(Remotesupport::WantedVersion(QStringLiteral("https://x.be/download/windows/v15/support.exe")), QStringLiteral("15"));
    EXPECT_EQ(Remotesupport::WantedVersion(QStringLiteral("https://x.be/download/linux/support")), QString());
    EXPECT_TRUE(Remotesupport::ProgramFile().endsWith(QStringLiteral("/Teamviewer_shell_tests")));

    QTemporaryDir dir;
    const QString v15 = BuildPe(dir, QStringLiteral("support_v15"));
    const QString v14 = BuildPe(dir, QStringLiteral("support_v14"));
    if (v15.isEmpty() || v14.isEmpty())
        GTEST_SKIP() << "binutils-mingw-w64-x86-64 is not installed";
    EXPECT_EQ(Remotesupport::FileMajorVersion(v15), QStringLiteral("15"));
    EXPECT_EQ(Remotesupport::FileMajorVersion(v14), QStringLiteral("14"));
    const QString garbage = dir.filePath(QStringLiteral("geen.exe"));
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("MZ maar geen programma");
    }
    // A file without a version yields a message in place of a number, not an exception. Such a
    // text can't equal a wanted version like "15", which is why the garbage file is downloaded
    // again further on.
    EXPECT_TRUE(Remotesupport::FileMajorVersion(garbage).startsWith(QStringLiteral("Version size less than 0 : (")));

    THttpsTestPeer peer;
    QString error;
    // The peer is given the version 15 library to serve, so a successful download can be compared
    // with it byte for byte.
    ASSERT_TRUE(peer.Start(Testtools::DataFile(QStringLiteral("download_peer.py")), {v15}, error)) << error.toStdString();
    const QString url = peer.Base() + QStringLiteral("/download/windows/v15/support.exe");
    const QString program = dir.filePath(QStringLiteral("Teamviewer_qumoadmin"));

    // The same major version: no download.
    QFile::copy(v15, program);
    EXPECT_FALSE(Remotesupport::PrepareRemoteSupport(url, program, peer.CertFile()));
    EXPECT_TRUE(peer.Requests().isEmpty());
    // Another version, or none that can be read: downloaded again.
    for (const QString& before : {v14, garbage}) {
        // QFile::copy does not overwrite, so the old program must go first. Without this the
        // second round would keep the version 15 file that the first one downloaded and would test
        // nothing.
        QFile::remove(program);
        QFile::copy(before, program);
        EXPECT_TRUE(Remotesupport::PrepareRemoteSupport(url, program, peer.CertFile()));
        // The count is 1 in both rounds because reading the requests also empties the list.
        EXPECT_EQ(peer.Requests().size(), 1);
        EXPECT_EQ(ReadAll(program), ReadAll(v15));
    }
    // Missing: downloaded.
    QFile::remove(program);
    EXPECT_TRUE(Remotesupport::PrepareRemoteSupport(url, program, peer.CertFile()));
    EXPECT_EQ(Remotesupport::FileMajorVersion(program), QStringLiteral("15"));
    peer.Requests();

    // No address: refused, nothing written.
    QFile::remove(program);
    try {
        Remotesupport::DownloadRemoteSupport(QString(), program, peer.CertFile());
        ADD_FAILURE() << "an empty address must fail";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Geen download url gevonden");
    }
    EXPECT_FALSE(QFileInfo::exists(program));
    // A certificate the client does not trust: refused, and an old file goes too.
    QFile::copy(v14, program);
    // Leaving out the certificate argument is what makes the peer untrusted here. The version 14
    // file copied just before proves that a failed download also removes what was there.
    EXPECT_ANY_THROW(Remotesupport::DownloadRemoteSupport(url, program));
    EXPECT_FALSE(QFileInfo::exists(program));
    // A refusal of the server leaves no file either.
    EXPECT_ANY_THROW(Remotesupport::DownloadRemoteSupport(peer.Base() + QStringLiteral("/elders"), program, peer.CertFile()));
    EXPECT_FALSE(QFileInfo::exists(program));
}

} // namespace
