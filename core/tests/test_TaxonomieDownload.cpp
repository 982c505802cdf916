/*
 * Downloads the taxonomy through the readers from an HTTPS server on this machine and checks the
 * result, the log and the temporary folder. SetUp makes the certificate and points TMPDIR at a
 * folder of the test's own; a test then starts the peer in a mode, passes its address to a reader
 * with Prepare and loads through DownloadError, which turns an exception into its text. The last
 * test needs no peer: it checks how the server address is found in the settings. It changes
 * process-wide state and puts it back at its end.
 */
#include "exchange/taxonomy/Davincitaxonomie.h"
#include "exchange/taxonomy/Kbitaxonomie.h"
#include "exchange/taxonomy/Taxonomiereader.h"

#include "comn/Cliconf.h"
#include "comn/Mgrapp.h"
#include "rtl/Inifiles.h"
#include "rtl/Rtlerrors.h"

#include "Peerprocess.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

using namespace Taxonomie;

namespace {

QString FixtureDir()
{
    return Testpaths::Path(Testpaths::DataDir, "/taxonomy");
}

// The loopback HTTPS server of data/taxonomy/https_peer.py with a
// self-signed certificate made for the test, and a temporary folder that
// stands in for the system's, so the test sees every temporary file.
class TaxonomieDownload : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        ASSERT_TRUE(FTemp.isValid());
        TestCertificate certificate;
        QString error;
        ASSERT_TRUE(TestCertificate::Make(FDir.path(), QStringLiteral("127.0.0.1"), certificate, &error))
            << error.toStdString();
        FCert = certificate.CertFile;
        FKey = certificate.KeyFile;
        // qgetenv gives an empty array both for an unset and for an empty variable, so TearDown
        // removes TMPDIR in both cases.
        FOldTmp = qgetenv("TMPDIR");
        // FDir and FTemp were made before this line and so lie in the usual temporary folder; only
        // later temporary files land in FTemp.
        qputenv("TMPDIR", FTemp.path().toLocal8Bit());
    }

    void TearDown() override
    {
        FPeer.reset();
        if (FOldTmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", FOldTmp);
    }

    // Starts the peer in a mode ("direct", "https301", "http301"); the host
    // for the reader.
    QString StartPeer(const QString& mode)
    {
        FPeer = std::make_unique<PeerProcess>(FixtureDir() + QStringLiteral("/https_peer.py"),
                                              QStringList{FCert, FKey, FixtureDir(), mode});
        if (!FPeer->Started()) {
            // The ASSERT macros return without a value and cannot stand in a function that gives a
            // QString. The failure is added here, and the empty host tells the caller to stop.
            ADD_FAILURE() << FPeer->Error().toStdString();
            return QString();
        }
        const int port = FPeer->Port();
        return QStringLiteral("127.0.0.1:%1").arg(port);
    }

    // The log callback keeps a pointer to the fixture, so a prepared reader must not log after the
    // test object is gone. The test's own certificate serves as its CA file, since no public
    // authority signed it.
    template <class R>
    void Prepare(R& reader, const QString& host)
    {
        reader.SetDownloadHost(host);
        reader.SetDownloadCAFile(FCert);
        reader.SetOnlog([this](const QString& line) { FLog << line; });
    }

    QStringList TempFiles() const { return QDir(FTemp.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }

    QTemporaryDir FDir;
    QTemporaryDir FTemp;
    QString FCert;
    QString FKey;
    QByteArray FOldTmp;
    std::unique_ptr<PeerProcess> FPeer;
    QStringList FLog;
};

template <class R>
QString DownloadError(R& reader)
{
    try {
        reader.LoadFromQumoFtp();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

} // namespace

TEST_F(TaxonomieDownload, ReadsBothTaxonomiesFromTheirLocationsAndRemovesTheTemporaryFile)
{
    const QString host = StartPeer(QStringLiteral("direct"));
    ASSERT_FALSE(host.isEmpty());

    TDavinciTaxonomieReader davinci;
    Prepare(davinci, host);
    EXPECT_EQ(DownloadError(davinci), QString());
    EXPECT_EQ(davinci.Taxonomie()->GeslachtTypes()->Count(), 2);
    EXPECT_TRUE(FLog.contains(QStringLiteral("Start downloading from ftp: https://%1/fetchfile.php?ID=1437").arg(host)))
        << FLog.join('\n').toStdString();
    EXPECT_TRUE(FLog.contains(QStringLiteral("End downloading from ftp")));
    // indexOf gives -1 for a line that is not there, so a missing start line fails this check too.
    EXPECT_LT(FLog.indexOf(QStringLiteral("End downloading from ftp")),
              FLog.indexOf(QStringLiteral("Start inlezen xml document")));
    EXPECT_EQ(TempFiles(), QStringList());

    TKBITaxonomieReader kbi;
    // The host may also come with its scheme and a closing slash; the first reader got it bare.
    Prepare(kbi, QStringLiteral("https://") + host + QStringLiteral("/"));
    EXPECT_EQ(DownloadError(kbi), QString());
    EXPECT_EQ(kbi.Taxonomie()->KBITrajectTypes()->Count(), 2);
    EXPECT_EQ(TempFiles(), QStringList());
}

TEST_F(TaxonomieDownload, FollowsAPermanentRedirectToHttps)
{
    const QString host = StartPeer(QStringLiteral("https301"));
    ASSERT_FALSE(host.isEmpty());
    TDavinciTaxonomieReader reader;
    Prepare(reader, host);
    EXPECT_EQ(DownloadError(reader), QString());
    EXPECT_EQ(reader.Taxonomie()->Centra()->Count(), 1);
    EXPECT_EQ(TempFiles(), QStringList());
}

TEST_F(TaxonomieDownload, RefusesARedirectToPlainHttpAndKeepsNoFile)
{
    const QString host = StartPeer(QStringLiteral("http301"));
    ASSERT_FALSE(host.isEmpty());
    TDavinciTaxonomieReader reader;
    Prepare(reader, host);
    const QString message = DownloadError(reader);
    EXPECT_TRUE(message.contains(QStringLiteral("niet-beveiligd adres"))) << message.toStdString();
    EXPECT_TRUE(FLog.join('\n').contains(QStringLiteral("niet-beveiligd adres"))) << FLog.join('\n').toStdString();
    EXPECT_FALSE(FLog.contains(QStringLiteral("End downloading from ftp")));
    EXPECT_EQ(reader.Taxonomie()->ExistingListCount(), 0);
    EXPECT_EQ(TempFiles(), QStringList());
}

TEST_F(TaxonomieDownload, RefusesAnUntrustedCertificateAndAnErrorAnswer)
{
    const QString host = StartPeer(QStringLiteral("direct"));
    ASSERT_FALSE(host.isEmpty());

    TDavinciTaxonomieReader untrusted;
    // Without Prepare the reader gets no CA file, so the TLS handshake fails before an answer can
    // arrive.
    untrusted.SetDownloadHost(host); // the test's certificate is not trusted
    EXPECT_TRUE(DownloadError(untrusted).startsWith(QStringLiteral("Het downloaden van de taxonomie is mislukt")));
    EXPECT_EQ(TempFiles(), QStringList());

    // A reader whose file the server does not have.
    struct TOnbekendReader : TDavinciTaxonomieReader {
        // Only the location differs from the parent class, so the answer 404 comes over a
        // connection that did pass the certificate check.
        QString FtpLocation() const override { return QStringLiteral("fetchfile.php?ID=1"); }
    } onbekend;
    Prepare(onbekend, host);
    const QString message = DownloadError(onbekend);
    EXPECT_TRUE(message.contains(QStringLiteral("404"))) << message.toStdString();
    EXPECT_EQ(TempFiles(), QStringList());
}

TEST_F(TaxonomieDownload, TheServerComesFromTheSettingWhichShipsEmpty)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QByteArray oldConfig = qgetenv("QUMO_CONFIG_DIR");
    const QString oldKey = Mgrapp::ApplicationManager().ApplicationKey();
    // The variable and the application key hold for the whole process. Keep to EXPECT up to the
    // restore at the end: a failing ASSERT would leave the test at once and pass these values on
    // to later tests.
    qputenv("QUMO_CONFIG_DIR", config.path().toLocal8Bit());
    Mgrapp::ApplicationManager().SetApplicationKey(QStringLiteral("CSQumoAdmin"));

    TDavinciTaxonomieReader reader;
    QString message;
    try {
        reader.DownloadURL();
    } catch (const Exception& e) {
        message = e.Message();
    }
    EXPECT_EQ(message, QStringLiteral("Er is geen server ingesteld om de taxonomie van te downloaden. Vul de instelling "
                                      "\"TaxonomieDownloadHost\" in de sectie \"CSQumoAdmin\" van het "
                                      "instellingenbestand in."));
    EXPECT_EQ(DownloadError(reader), message);

    Cliconf::CreateIniFile(QString(), true)
        ->WriteString(QStringLiteral("CSQumoAdmin"), TTaxonomieReader::DownloadHostKey(),
                      QStringLiteral("taxonomie.example.be"));
    // The same reader that failed above now finds the server, so the setting is read again at a
    // later call and not kept from the first.
    EXPECT_EQ(reader.DownloadURL(), QStringLiteral("https://taxonomie.example.be/fetchfile.php?ID=1437"));
    EXPECT_EQ(TKBITaxonomieReader().DownloadURL(), QStringLiteral("https://taxonomie.example.be/fetchfile.php?ID=1494"));

    // Plain http is not accepted as a server.
    reader.SetDownloadHost(QStringLiteral("http://taxonomie.example.be"));
    EXPECT_THROW(reader.DownloadURL(), Exception);

    Mgrapp::ApplicationManager().SetApplicationKey(oldKey);
    if (oldConfig.isEmpty())
        qunsetenv("QUMO_CONFIG_DIR");
    else
        qputenv("QUMO_CONFIG_DIR", oldConfig);
}
