// File transfer against pyftpdlib peers on loopback: FTP over explicit TLS
// (data connections encrypted too), plain FTP where the configuration asks
// for it, the errors; the SFTP settings and refusals that need no peer
// (transfers against a real sshd are in test_Sftp.cpp).

#include "Netpeers.h"

#include "net/Filetransfer.h"
#include "net/Secrets.h"
#include "rtl/Inifiles.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <optional>

namespace {

// The peer gets these as arguments and Settings() hands the same values to the client, so both
// sides agree. The tests search URLs, error messages and the ini file for the password; it must
// stay a text that cannot turn up there for another reason.
const QString cUser = QStringLiteral("qumo");
const QString cPassword = QStringLiteral("Ftp-Geheim-4471");

// Runs one FTP server for a test. The certificate is made first, because its file names are
// arguments of the peer process, and then the process is started. A failure in either step ends up
// in FError instead of raising, so a test asserts Ok() before it calls Settings().
class FtpPeer
{
public:
    // tls: explicit TLS required; otherwise a plain FTP server.
    explicit FtpPeer(bool tls)
    {
        // The served folder is a subfolder, so that files lying directly in FDir do not show in a
        // listing; one test expects the top folder to hold exactly one name.
        QDir(FDir.path()).mkdir(QStringLiteral("root"));
        QStringList args{QStringLiteral("--root"), Root(), QStringLiteral("--user"), cUser,
                         QStringLiteral("--password"), cPassword};
        if (tls) {
            QString error;
            // On failure the constructor stops here and FPeer stays empty. Settings() would then
            // read the port through an empty optional, which is undefined.
            if (!TestCertificate::Make(FDir.path(), QStringLiteral("ftp"), FCert, &error)) {
                FError = error;
                return;
            }
            args << QStringLiteral("--cert") << FCert.CertFile << QStringLiteral("--key") << FCert.KeyFile;
        }
        // Built in place only now that the argument list is complete, which is why the member is
        // an optional.
        FPeer.emplace(PeerScript(QStringLiteral("ftp_peer.py")), args);
        if (!FPeer->Started())
            FError = FPeer->Error();
        FTls = tls;
    }

    bool Ok() const { return FError.isEmpty(); }
    QString Error() const { return FError; }
    QString Root() const { return FDir.path() + QStringLiteral("/root"); }

    // Returns a fresh copy, so a test can change one field to provoke one particular failure.
    // CAFile is the peer's own certificate; without it the TLS peer is not accepted. The port is
    // known only from the running process.
    TFileTransferSettings Settings() const
    {
        TFileTransferSettings s;
        s.Protocol = FTls ? TFileTransferProtocol::FtpExplicitTls : TFileTransferProtocol::FtpPlain;
        s.Host = QStringLiteral("127.0.0.1");
        s.Port = FPeer->Port();
        s.UserName = cUser;
        s.Password = cPassword;
        s.CAFile = FCert.CertFile;
        s.TimeoutMs = 8000;
        return s;
    }

private:
    // Members are destroyed in reverse order: the peer process goes before the folder it serves
    // and before its certificate files. Keep FDir declared first.
    QTemporaryDir FDir;
    TestCertificate FCert;
    std::optional<PeerProcess> FPeer;
    bool FTls = false;
    QString FError;
};

// Binary test data in which a changed line end or a lost zero byte would show: the 256 byte
// values, then four bytes of mixed CR and LF. These 260 bytes double up to 4160, after which 73
// steps of 4096 bytes give 303168. The result is the same on each call, so a test may call it
// again to compare.
QByteArray Payload()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b += char(i);
    b += "\r\n\n\r";
    while (b.size() < 300000)
        b += b.left(4096);
    return b;
}

// A file that cannot be opened gives "<missing>", so that a comparison tells it apart from an
// empty file.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The FTP peer may still be closing an uploaded file when the client has
// its answer; the test waits until the file has its size (or gives up).
void WaitForFileSize(const QString& path, qint64 size)
{
    // A new QFileInfo is made in each round, since an existing one may keep the size it has read.
    // Running out of time is not reported here; the comparison of the contents that follows does
    // that.
    QDeadlineTimer deadline(10000);
    while (QFileInfo(path).size() != size && !deadline.hasExpired())
        QThread::msleep(10);
}

} // namespace

TEST(FileTransferUrl, PathsAreEncodedAndCarryNoCredentials)
{
    struct Case
    {
        TFileTransferProtocol protocol;
        QString host;
        int port;
        QString path;
        bool dir;
        QString url;
    };
    // Port 0 becomes the default of the protocol, 21 or 22. An FTP path counts from the login
    // folder, so the leading slash of "/var/in/a#b?.txt" is written as %2F to make it absolute.
    // With SFTP it is the relative path that is marked, with "/~/". Doubled slashes collapse,
    // "a//b/" giving "a/b/", and an IPv6 host gets brackets.
    const Case cases[] = {
        {TFileTransferProtocol::FtpExplicitTls, QStringLiteral("ftp.school.test"), 0,
         QStringLiteral("zerozu/123456/24011514_05_09 bestand é.paf"), false,
         QStringLiteral("ftp://ftp.school.test:21/zerozu/123456/24011514_05_09%20bestand%20%C3%A9.paf")},
        {TFileTransferProtocol::FtpPlain, QStringLiteral("ftp.school.test"), 2121, QStringLiteral("/var/in/a#b?.txt"),
         false, QStringLiteral("ftp://ftp.school.test:2121/%2Fvar/in/a%23b%3F.txt")},
        {TFileTransferProtocol::FtpExplicitTls, QStringLiteral("::1"), 21, QString(), true,
         QStringLiteral("ftp://[::1]:21/")},
        {TFileTransferProtocol::FtpExplicitTls, QStringLiteral("h"), 21, QStringLiteral("a//b/"), true,
         QStringLiteral("ftp://h:21/a/b/")},
        {TFileTransferProtocol::Sftp, QStringLiteral("sftp.school.test"), 0, QStringLiteral("in/x.csv"), false,
         QStringLiteral("sftp://sftp.school.test:22/~/in/x.csv")},
        {TFileTransferProtocol::Sftp, QStringLiteral("sftp.school.test"), 2222, QStringLiteral("/data/x.csv"), false,
         QStringLiteral("sftp://sftp.school.test:2222/data/x.csv")},
        {TFileTransferProtocol::Sftp, QStringLiteral("sftp.school.test"), 22, QString(), true,
         QStringLiteral("sftp://sftp.school.test:22/~/")},
    };
    for (const Case& c : cases) {
        TFileTransferSettings s;
        s.Protocol = c.protocol;
        s.Host = c.host;
        s.Port = c.port;
        s.UserName = cUser;
        s.Password = cPassword;
        TQumoFileTransfer t(s);
        const QString url = t.UrlFor(c.path, c.dir);
        EXPECT_EQ(url, c.url);
        // The URL is quoted in error messages, as the SFTP test below shows, so a name or password
        // in it would be shown there too.
        EXPECT_FALSE(url.contains(cPassword) || url.contains(cUser));
    }

    TQumoFileTransfer t(TFileTransferSettings{});
    // FTP commands end at a line break: the part after it would reach the server as a command of
    // its own, here a DELE. Such a path raises instead of being encoded.
    EXPECT_THROW(t.UrlFor(QStringLiteral("a.txt\r\nDELE b.txt")), EFileTransferError);
    EXPECT_THROW(t.MakeDir(QStringLiteral("x\nRMD y")), EFileTransferError);
}

TEST(FileTransferSettings, ProtocolTextsAndStoredSettings)
{
    // No text at all means TLS; the unencrypted protocol has to be named. Case and surrounding
    // spaces do not matter, and an unknown word raises rather than falling back to a default.
    EXPECT_EQ(TFileTransferSettings::ProtocolFromText(QString()), TFileTransferProtocol::FtpExplicitTls);
    EXPECT_EQ(TFileTransferSettings::ProtocolFromText(QStringLiteral(" FTPES ")), TFileTransferProtocol::FtpExplicitTls);
    EXPECT_EQ(TFileTransferSettings::ProtocolFromText(QStringLiteral("ftp")), TFileTransferProtocol::FtpPlain);
    EXPECT_EQ(TFileTransferSettings::ProtocolFromText(QStringLiteral("SFTP")), TFileTransferProtocol::Sftp);
    EXPECT_THROW(TFileTransferSettings::ProtocolFromText(QStringLiteral("scp")), EFileTransferError);

    QTemporaryDir dir;
    // The variable holds for the whole process, so it is removed at the end of the test for those
    // that run after it.
    qputenv("QUMO_CONFIG_DIR", dir.path().toUtf8());
    const QString file = dir.path() + QStringLiteral("/settings.ini");
    TFileTransferSettings s;
    s.Host = QStringLiteral("ftp.school.test");
    s.Protocol = TFileTransferProtocol::Sftp;
    s.UserName = cUser;
    s.Password = cPassword;
    s.HostKeySha256 = QStringLiteral("abc=");
    {
        // TMemIniFile keeps changes in memory until UpdateFile writes them. The block ends this
        // object, so that the one below can have its values only from the file.
        TMemIniFile ini(file);
        Filetransfer::SaveSettings(ini, QStringLiteral("GemeenschapsOnderwijs"), QStringLiteral("go"), s);
        ini.UpdateFile();
    }
    EXPECT_FALSE(ReadAll(file).contains(cPassword.toUtf8())); // never in clear text

    TMemIniFile ini(file);
    TFileTransferSettings back;
    Filetransfer::LoadSettings(ini, QStringLiteral("GemeenschapsOnderwijs"), QStringLiteral("go"), back);
    EXPECT_EQ(back.Host, s.Host);
    EXPECT_EQ(back.Protocol, TFileTransferProtocol::Sftp);
    EXPECT_EQ(back.Password, cPassword);
    EXPECT_EQ(back.HostKeySha256, s.HostKeySha256);

    // Another password key does not open it; a missing section changes nothing.
    TFileTransferSettings other;
    // The password was stored under "go" and is asked for under "mail". That is no error: the call
    // returns normally and leaves the password empty, so a caller has to look at the value.
    Filetransfer::LoadSettings(ini, QStringLiteral("GemeenschapsOnderwijs"), QStringLiteral("mail"), other);
    EXPECT_EQ(other.Password, QString());
    TFileTransferSettings untouched;
    untouched.UserName = QStringLiteral("standaard");
    Filetransfer::LoadSettings(ini, QStringLiteral("Elders"), QStringLiteral("go"), untouched);
    EXPECT_EQ(untouched.UserName, QStringLiteral("standaard"));
    qunsetenv("QUMO_CONFIG_DIR");
}

// The steps build on each other: the listings count the files of the earlier uploads, and the
// downloads fetch the first one.
TEST(FileTransferFtps, UploadListDownloadDeleteOverExplicitTls)
{
    FtpPeer peer(true);
    ASSERT_TRUE(peer.Ok()) << peer.Error().toStdString();
    TQumoFileTransfer ftp(peer.Settings());
    EXPECT_TRUE(ftp.Warning().isEmpty());
    qint64 lastDone = 0, lastTotal = 0;
    // Keeps only the latest report. The values are compared directly after the first upload,
    // before another transfer can overwrite them.
    ftp.OnProgress = [&](qint64 done, qint64 total) {
        lastDone = done;
        lastTotal = total;
    };

    const QByteArray data = Payload();
    const QString name = QStringLiteral("24011514_05_09 bestand é.paf");
    ftp.MakeDir(QStringLiteral("zerozu"));
    EXPECT_THROW(ftp.MakeDir(QStringLiteral("zerozu")), EFileTransferError); // exists
    QBuffer source;
    source.setData(data);
    source.open(QIODevice::ReadOnly);
    // Only "zerozu" exists at this point. The last argument lets the upload make the missing
    // folder "123456"; the later uploads leave it out because the folder is there by then.
    ftp.Upload(source, QStringLiteral("zerozu/123456/") + name, true);
    EXPECT_EQ(lastDone, data.size());
    EXPECT_EQ(lastTotal, data.size());
    WaitForFileSize(peer.Root() + QStringLiteral("/zerozu/123456/") + name, data.size());
    EXPECT_EQ(ReadAll(peer.Root() + QStringLiteral("/zerozu/123456/") + name), data);

    // Storing under the same name replaces the file.
    QBuffer shorter;
    shorter.setData("kort");
    shorter.open(QIODevice::ReadOnly);
    ftp.Upload(shorter, QStringLiteral("zerozu/123456/kort.txt"));
    EXPECT_EQ(ftp.List(QStringLiteral("zerozu/123456")).size(), 2);
    // The first upload has read the buffer to its end; from the start again, the second has the
    // same four bytes to send.
    shorter.seek(0);
    ftp.Upload(shorter, QStringLiteral("zerozu/123456/kort.txt"));
    QStringList names = ftp.List(QStringLiteral("zerozu/123456"));
    // The order in which a server lists its files is not relied on.
    names.sort();
    EXPECT_EQ(names, (QStringList{name, QStringLiteral("kort.txt")}));
    EXPECT_EQ(ftp.List(), QStringList{QStringLiteral("zerozu")});

    QBuffer target;
    target.open(QIODevice::WriteOnly);
    ftp.Download(QStringLiteral("zerozu/123456/") + name, target);
    EXPECT_EQ(target.data(), data);

    QTemporaryDir local;
    const QString localFile = local.path() + QStringLiteral("/terug.paf");
    // The leading slash makes this an absolute path, unlike the relative ones above. Both reach
    // the same file because the login folder is the top of what the peer serves.
    ftp.DownloadFile(QStringLiteral("/zerozu/123456/") + name, localFile);
    EXPECT_EQ(ReadAll(localFile), data);
    // A failed download leaves no half file behind.
    EXPECT_THROW(ftp.DownloadFile(QStringLiteral("zerozu/bestaat-niet.paf"), localFile), EFileTransferError);
    // localFile held the complete download made just before. It is gone as well after the failure,
    // so a caller must not count on an older copy surviving.
    EXPECT_FALSE(QFile::exists(localFile));

    ftp.DeleteFile(QStringLiteral("zerozu/123456/kort.txt"));
    EXPECT_EQ(ftp.List(QStringLiteral("zerozu/123456")), QStringList{name});
}

TEST(FileTransferFtps, FailuresRaiseClearErrorsWithoutThePassword)
{
    FtpPeer tlsPeer(true);
    FtpPeer plainPeer(false);
    ASSERT_TRUE(tlsPeer.Ok()) << tlsPeer.Error().toStdString();
    ASSERT_TRUE(plainPeer.Ok()) << plainPeer.Error().toStdString();

    struct Case
    {
        const char* name;
        TFileTransferSettings settings;
        TNetFailure failure;
    };
    TFileTransferSettings wrongPassword = tlsPeer.Settings();
    // The wrong password ends in the right one, so the search for cPassword in the message below
    // covers both.
    wrongPassword.Password = QStringLiteral("fout-") + cPassword;
    TFileTransferSettings untrusted = tlsPeer.Settings();
    untrusted.CAFile.clear();
    // A server without TLS is refused, never silently used in clear text.
    TFileTransferSettings tlsToPlain = plainPeer.Settings();
    tlsToPlain.Protocol = TFileTransferProtocol::FtpExplicitTls;
    // With a usable CAFile the missing TLS is the only thing left to fail on.
    tlsToPlain.CAFile = tlsPeer.Settings().CAFile;
    TFileTransferSettings closed = tlsPeer.Settings();
    closed.Port = 1;
    TFileTransferSettings noHost;
    const Case cases[] = {
        {"wrong password", wrongPassword, TNetFailure::Login},
        {"untrusted certificate", untrusted, TNetFailure::Certificate},
        {"server without TLS", tlsToPlain, TNetFailure::Tls},
        {"closed port", closed, TNetFailure::Connect},
        {"no host", noHost, TNetFailure::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TQumoFileTransfer ftp(c.settings);
        QBuffer source;
        source.setData("inhoud");
        source.open(QIODevice::ReadOnly);
        try {
            ftp.Upload(source, QStringLiteral("a.txt"));
            // ADD_FAILURE records the error and goes on, so the remaining cases still run; FAIL
            // would leave the test.
            ADD_FAILURE() << "no error";
        } catch (const EFileTransferError& e) {
            EXPECT_EQ(e.Failure(), c.failure) << e.Message().toStdString();
            EXPECT_FALSE(e.Message().contains(cPassword));
            // The fixed opening is asked only of errors that arise during a transfer. Settings
            // that are refused may have a text of their own.
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Fout bij bestandsoverdracht")) ||
                        c.failure == TNetFailure::Refused)
                << e.Message().toStdString();
        }
    }
    // Neither server may have stored anything. For the plain peer this also shows that the upload
    // did not go on without encryption once TLS turned out to be missing.
    EXPECT_FALSE(QFile::exists(plainPeer.Root() + QStringLiteral("/a.txt")));
    EXPECT_FALSE(QFile::exists(tlsPeer.Root() + QStringLiteral("/a.txt")));

    // With correct settings the login succeeds and the server itself reports the missing file.
    // That gives Protocol, and the message names the path that was asked for.
    TQumoFileTransfer ftp(tlsPeer.Settings());
    QBuffer target;
    target.open(QIODevice::WriteOnly);
    try {
        ftp.Download(QStringLiteral("bestaat-niet.txt"), target);
        ADD_FAILURE() << "no error";
    } catch (const EFileTransferError& e) {
        EXPECT_EQ(e.Failure(), TNetFailure::Protocol) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("bestaat-niet.txt")));
    }
}

TEST(FileTransferPlainFtp, WorksOnlyWhenAskedForAndWarns)
{
    FtpPeer peer(false);
    ASSERT_TRUE(peer.Ok()) << peer.Error().toStdString();
    TQumoFileTransfer ftp(peer.Settings());
    // The transfer is allowed but not silent: the warning says that there is no encryption and
    // names the host.
    EXPECT_TRUE(ftp.Warning().contains(QStringLiteral("zonder versleuteling")));
    EXPECT_TRUE(ftp.Warning().contains(QStringLiteral("127.0.0.1")));

    QBuffer source;
    source.setData(Payload());
    source.open(QIODevice::ReadOnly);
    ftp.Upload(source, QStringLiteral("in/bestand.bin"), true);
    EXPECT_EQ(ReadAll(peer.Root() + QStringLiteral("/in/bestand.bin")), Payload());
    EXPECT_EQ(ftp.List(QStringLiteral("in")), QStringList{QStringLiteral("bestand.bin")});
    QBuffer target;
    target.open(QIODevice::WriteOnly);
    ftp.Download(QStringLiteral("in/bestand.bin"), target);
    EXPECT_EQ(target.data(), Payload());
}

TEST(FileTransferSftp, RefusedWithoutKnownKeyAndClearErrorOnClosedPort)
{
    TFileTransferSettings s;
    s.Protocol = TFileTransferProtocol::Sftp;
    s.Host = QStringLiteral("127.0.0.1");
    s.Port = 1; // nothing listens there
    s.UserName = cUser;
    s.Password = cPassword;
    s.TimeoutMs = 4000;
    {
        TQumoFileTransfer sftp(s);
        EXPECT_TRUE(sftp.Warning().isEmpty());
        try {
            sftp.List();
            ADD_FAILURE() << "no error";
        } catch (const EFileTransferError& e) {
            // Nothing listens on the port, yet the failure is Refused and not Connect: the missing
            // host key is noticed before a connection is tried.
            EXPECT_EQ(e.Failure(), TNetFailure::Refused);
            EXPECT_TRUE(e.Message().contains(QStringLiteral("sleutel van de server")));
        }
    }
    // With a host key set, the same settings get as far as connecting. No server answers, so the
    // value is not compared with anything here.
    s.HostKeySha256 = QStringLiteral("47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
    TQumoFileTransfer sftp(s);
    QBuffer source;
    source.setData("x");
    source.open(QIODevice::ReadOnly);
    try {
        sftp.Upload(source, QStringLiteral("in/x.csv"));
        ADD_FAILURE() << "no error";
    } catch (const EFileTransferError& e) {
        EXPECT_EQ(e.Failure(), TNetFailure::Connect) << e.Message().toStdString();
        // The message quotes the URL as UrlFor composes it, including the "/~/" of a path relative
        // to the login folder.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("sftp://127.0.0.1:1/~/in/x.csv")));
        EXPECT_FALSE(e.Message().contains(cPassword));
    }
}
