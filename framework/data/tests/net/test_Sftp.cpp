// SFTP against a real OpenSSH server on loopback: sshd runs in the
// foreground with a configuration, host key and authorised key made in a
// temporary folder, for the current user with public-key login only. The
// client must know the server's key (known_hosts or SHA-256 fingerprint);
// a server showing another key is refused before anything is sent.

#include "net/Filetransfer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace {

// Starts a private sshd on loopback and drives TQumoFileTransfer against it, checking results
// directly on disk because client, server and test share one file system. The SshPeer constructor
// makes keys, fingerprints, authorized_keys and configuration, starts sshd and waits until its log
// says it listens. START_PEER creates that peer in a test and ends the test early when it is not
// usable. Tests then take Settings(), which are valid as they stand, and change the one or two
// fields they are about. Setup failures travel as text in an error string that the helpers share.
const QString cSshd = QStringLiteral("/usr/sbin/sshd");

QString CurrentUser()
{
    // The effective user is the one sshd runs as, and an sshd without root rights can only log in
    // that same user. A user id without a passwd entry gives an empty name.
    const passwd* pw = getpwuid(geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

// Runs a short command; returns its stdout, or sets *error.
QByteArray RunTool(const QString& program, const QStringList& args, QString* error)
{
    // On success *error stays untouched and an older message is not cleared, so callers can pass
    // one string through several calls and check it afterwards.
    QProcess p;
    p.start(program, args);
    // waitForFinished also returns false when the program could not be started, so a missing tool
    // ends here as well as one that hangs for 20 seconds, crashes or exits with a non-zero code.
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QStringLiteral("%1 %2 failed: %3 %4")
                     .arg(program, args.join(QLatin1Char(' ')), p.errorString(),
                          QString::fromLocal8Bit(p.readAllStandardError()));
        return {};
    }
    return p.readAllStandardOutput();
}

// An ECDSA key pair (libssh2 1.10 signs RSA user keys only with SHA-1, which
// current OpenSSH no longer accepts).
bool MakeKey(const QString& file, QString* error)
{
    // ssh-keygen writes two files, the private key to `file` and the public key to `file`.pub. The
    // output is not needed: success is judged by *error alone, which must therefore be empty on
    // entry.
    RunTool(QStringLiteral("ssh-keygen"),
            {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ecdsa"), QStringLiteral("-N"), QString(),
             QStringLiteral("-C"), QStringLiteral("qumo-test"), QStringLiteral("-f"), file},
            error);
    return error->isEmpty();
}

// "SHA256:abc..." of a public key file, without the prefix.
QString FingerprintOf(const QString& pubFile, QString* error)
{
    const QByteArray out = RunTool(QStringLiteral("ssh-keygen"),
                                   {QStringLiteral("-l"), QStringLiteral("-E"), QStringLiteral("sha256"),
                                    QStringLiteral("-f"), pubFile},
                                   error);
    // A line such as "256 SHA256:abc qumo-test (ECDSA)" splits into "256", "SHA256:abc" and the
    // rest, so the fingerprint is the second part.
    const QList<QByteArray> parts = out.split(' ');
    if (parts.size() < 2 || !parts[1].startsWith("SHA256:")) {
        // Keeps the message of RunTool when the command itself failed; only output in an
        // unexpected form gets a message here.
        if (error->isEmpty())
            *error = QStringLiteral("unexpected ssh-keygen -l output: ") + QString::fromLatin1(out);
        return {};
    }
    // "SHA256:" is 7 characters long, so "SHA256:abc" becomes "abc".
    return QString::fromLatin1(parts[1].mid(7));
}

bool WriteText(const QString& file, const QByteArray& text)
{
    // The QFile closes when the function returns, so the content has left its buffer before sshd
    // or the client opens the file. A short write counts as failure.
    QFile f(file);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// A port the kernel just handed out on 127.0.0.1 (and freed again for sshd).
quint16 FreeLoopbackPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in addr{};
    // sin_port stays 0 from the initialisation above, which asks bind for any free port;
    // getsockname then reads back which one it became.
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    quint16 port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0
        && getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    // The socket must be closed before sshd starts, or sshd could not bind the same port. Any
    // failure above leaves `port` at 0, which the caller treats as an error.
    close(fd);
    return port;
}

// Owns one sshd with its temporary folder. The constructor reports failure through FError instead
// of throwing, so check Ok() before using the rest. An early return there still leaves a complete
// object, and its destructor runs as usual.
class SshPeer
{
public:
    SshPeer()
    {
        const QString d = FDir.path();
        // The tests transfer files inside this subfolder, so the keys, configuration and pid file
        // beside it never show up in a listing of Root().
        QDir(d).mkdir(QStringLiteral("root"));
        // host_key identifies the server and user_key the client. other_key belongs to neither: it
        // serves as the wrong server key in one test and as the unknown user key in another.
        if (!MakeKey(d + QStringLiteral("/host_key"), &FError) || !MakeKey(d + QStringLiteral("/user_key"), &FError)
            || !MakeKey(d + QStringLiteral("/other_key"), &FError))
            return;
        FHostFingerprint = FingerprintOf(d + QStringLiteral("/host_key.pub"), &FError);
        FOtherFingerprint = FingerprintOf(d + QStringLiteral("/other_key.pub"), &FError);
        if (!FError.isEmpty())
            return;
        // user_key.pub is the only key sshd accepts for login, which is what makes a login with
        // other_key fail.
        QFile::copy(d + QStringLiteral("/user_key.pub"), d + QStringLiteral("/authorized_keys"));

        // Running as root, sshd insists on its privilege separation folder,
        // which only exists once the system service has run.
        if (geteuid() == 0 && !QDir(QStringLiteral("/run/sshd")).exists()
            && !QDir().mkpath(QStringLiteral("/run/sshd"))) {
            FError = QStringLiteral("cannot create /run/sshd");
            return;
        }

        // Chosen before the configuration is written, because both that text and the known_hosts
        // line carry the port number.
        FPort = FreeLoopbackPort();
        // The first arg() fills %1 with the port and the second fills all three places of %2 with
        // the folder, giving absolute paths for the host key, pid file and authorised keys.
        const QByteArray config = QStringLiteral(
            "ListenAddress 127.0.0.1\n"
            "Port %1\n"
            "HostKey %2/host_key\n"
            "PidFile %2/sshd.pid\n"
            "UsePAM no\n"
            "PermitRootLogin prohibit-password\n"
            "PasswordAuthentication no\n"
            "KbdInteractiveAuthentication no\n"
            "PubkeyAuthentication yes\n"
            "AuthorizedKeysFile %2/authorized_keys\n"
            // The temporary folder lies under the world-writable /tmp.
            "StrictModes no\n"
            "Subsystem sftp internal-sftp\n")
                                      .arg(FPort)
                                      .arg(d)
                                      .toUtf8();
        if (FPort == 0 || !WriteText(d + QStringLiteral("/sshd_config"), config)) {
            FError = QStringLiteral("cannot write the sshd configuration");
            return;
        }

        // FProcess stays null when setup stopped before this point; Log() and Stop() rely on that
        // to tell "never started" from "ended".
        FProcess = std::make_unique<QProcess>();
        // -D keeps sshd in the foreground, so QProcess holds the real server process and can stop
        // it. -e sends the log to stderr, where the loop below reads it.
        FProcess->start(cSshd, {QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"),
                                d + QStringLiteral("/sshd_config")});
        if (!FProcess->waitForStarted(5000)) {
            FError = QStringLiteral("sshd did not start: ") + FProcess->errorString();
            return;
        }
        const QDeadlineTimer deadline(10000);
        // Searches the collected log, not the latest chunk, since the line may arrive split over
        // two reads. Connecting before it appears could be refused.
        while (!FLog.contains("Server listening on")) {
            // Checking the state as well ends the wait at once when sshd exits early, for example
            // on a bad configuration, instead of using up the 10 seconds.
            if (deadline.hasExpired() || FProcess->state() != QProcess::Running) {
                FError = QStringLiteral("sshd is not listening: ") + QString::fromLocal8Bit(Log());
                return;
            }
            // Waits in slices of 200 ms so that the deadline and the process state are looked at
            // again even when sshd writes nothing.
            FProcess->waitForReadyRead(200);
            FLog += FProcess->readAllStandardError();
        }
    }

    ~SshPeer() { Stop(); }

    bool Ok() const { return FError.isEmpty(); }
    QString Error() const { return FError; }
    QString Root() const { return FDir.path() + QStringLiteral("/root"); }
    QString Dir() const { return FDir.path(); }
    QString HostFingerprint() const { return FHostFingerprint; }
    QString OtherFingerprint() const { return FOtherFingerprint; }
    quint16 Port() const { return FPort; }

    QByteArray Log()
    {
        // Each read empties the pipe, so the text is appended to FLog; a second call returns the
        // earlier lines too, and the log stays available after sshd has ended.
        if (FProcess)
            FLog += FProcess->readAllStandardError();
        return FLog;
    }

    // A known_hosts file naming the server with the key of `pubFile`.
    QString KnownHosts(const QString& name, const QString& pubFile) const
    {
        QFile pub(pubFile);
        if (!pub.open(QIODevice::ReadOnly))
            return {};
        // A public key file reads "type base64 comment". value() below gives an empty part when
        // one is missing, where operator[] would assert or read out of range.
        const QList<QByteArray> parts = pub.readAll().trimmed().split(' ');
        const QString file = FDir.path() + QLatin1Char('/') + name;
        const QByteArray line = "[127.0.0.1]:" + QByteArray::number(FPort) + ' ' + parts.value(0) + ' '
                                + parts.value(1) + '\n';
        // An empty name tells the caller that no file was written.
        return WriteText(file, line) ? file : QString();
    }

    TFileTransferSettings Settings() const
    {
        // Every call writes known_hosts again with the real host key. HostKeySha256 is not set
        // here, so by default the server is identified by the file alone.
        TFileTransferSettings s;
        s.Protocol = TFileTransferProtocol::Sftp;
        s.Host = QStringLiteral("127.0.0.1");
        s.Port = FPort;
        s.UserName = CurrentUser();
        s.PrivateKeyFile = FDir.path() + QStringLiteral("/user_key");
        s.KnownHostsFile = KnownHosts(QStringLiteral("known_hosts"), FDir.path() + QStringLiteral("/host_key.pub"));
        s.TimeoutMs = 10000;
        return s;
    }

    // SIGTERM, as a service manager would stop it; true when sshd ended by itself.
    bool Stop()
    {
        // Makes a second call harmless, as when the destructor follows a Stop() in a test. The
        // answer is true for a process that no longer runs, whatever ended it, and false when none
        // was created.
        if (!FProcess || FProcess->state() == QProcess::NotRunning)
            return FProcess != nullptr;
        FProcess->terminate();
        const bool ended = FProcess->waitForFinished(5000);
        if (!ended) {
            // Only reached when SIGTERM had no effect within 5 seconds; the kill keeps sshd from
            // outliving the test, and the result remains false.
            FProcess->kill();
            FProcess->waitForFinished(2000);
        }
        // Picks up the last lines sshd wrote while ending.
        FLog += FProcess->readAllStandardError();
        return ended;
    }

    // The peer keeps ownership; the pointer is valid as long as the peer lives and is still usable
    // after Stop() to read the exit code.
    QProcess* Process() const { return FProcess.get(); }

private:
    // Declared first and so destroyed last: the folder is removed only after the destructor has
    // stopped sshd and the process object is gone.
    QTemporaryDir FDir;
    std::unique_ptr<QProcess> FProcess;
    QByteArray FLog;
    QString FError;
    QString FHostFingerprint;
    QString FOtherFingerprint;
    quint16 FPort = 0;
};

// A macro because GTEST_SKIP and ASSERT_TRUE return from the function they stand in, which has to
// be the test itself. A missing sshd skips the test, while an installed one that does not start
// fails it.
#define START_PEER(peer)                                                                                   \
    if (!QFileInfo::exists(cSshd))                                                                         \
        GTEST_SKIP() << "OpenSSH server not installed (" << cSshd.toStdString()                            \
                     << " missing; scripts/setup-deps.sh installs openssh-server)";                        \
    SshPeer peer;                                                                                          \
    ASSERT_TRUE(peer.Ok()) << peer.Error().toStdString()

QByteArray ReadAll(const QString& file)
{
    QFile f(file);
    // The marker keeps a file that cannot be opened apart from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(SftpPeer, UploadDownloadListMakeDirDeleteWithKeyLogin)
{
    START_PEER(peer);
    TQumoFileTransfer sftp(peer.Settings());
    const QString root = peer.Root();

    // Large enough to take several SFTP packets, with every byte value.
    QByteArray payload(300 * 1024 + 17, Qt::Uninitialized);
    for (qsizetype i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>(QRandomGenerator::global()->bounded(256));

    QBuffer source(&payload);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // Spaces and a non-ASCII letter test the path encoding. Neither folder exists yet, so the
    // upload succeeds only if createDirs makes both levels.
    const QString remote = root + QStringLiteral("/zerozu 2024/leerlingen é/lijst 1.paf");
    sftp.Upload(source, remote, /*createDirs=*/true);
    EXPECT_EQ(ReadAll(remote), payload);

    // Replacing keeps only the new content (no stale tail of the longer file).
    QByteArray shorter("kort");
    QBuffer small(&shorter);
    ASSERT_TRUE(small.open(QIODevice::ReadOnly));
    sftp.Upload(small, remote);
    EXPECT_EQ(ReadAll(remote), shorter);

    QBuffer back;
    ASSERT_TRUE(back.open(QIODevice::WriteOnly));
    // Written straight to disk, so the download is checked independently of what Upload does.
    ASSERT_TRUE(WriteText(root + QStringLiteral("/binair.bin"), payload));
    sftp.Download(root + QStringLiteral("/binair.bin"), back);
    EXPECT_EQ(back.data(), payload);

    const QString local = peer.Dir() + QStringLiteral("/local.paf");
    sftp.DownloadFile(remote, local);
    EXPECT_EQ(ReadAll(local), shorter);

    sftp.MakeDir(root + QStringLiteral("/nieuwe map"));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/nieuwe map")).isDir());

    QStringList names = sftp.List(root);
    // Sorted because the test does not count on any order from the server. The exact comparison
    // also demands bare names without "." and "..".
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("binair.bin"), QStringLiteral("nieuwe map"),
                                  QStringLiteral("zerozu 2024")}));
    EXPECT_EQ(sftp.List(root + QStringLiteral("/zerozu 2024/leerlingen é")),
              QStringList{QStringLiteral("lijst 1.paf")});

    sftp.DeleteFile(remote);
    EXPECT_FALSE(QFileInfo::exists(remote));

    // The server's own refusals come back as the clear error.
    try {
        // `local` still holds "kort" from the earlier download, so the check in the handler
        // requires that a failed download leaves nothing under that name, not even the older file.
        sftp.DownloadFile(root + QStringLiteral("/bestaat-niet.txt"), local);
        ADD_FAILURE() << "download of a missing file succeeded";
    } catch (const EFileTransferError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("bestaat-niet.txt"))) << e.Message().toStdString();
        EXPECT_FALSE(QFileInfo::exists(local)) << "half-written download left behind";
    }
    EXPECT_THROW(sftp.MakeDir(root + QStringLiteral("/nieuwe map")), EFileTransferError);
    EXPECT_THROW(sftp.List(root + QStringLiteral("/geen map")), EFileTransferError);
}

TEST(SftpPeer, FingerprintAloneIdentifiesTheServer)
{
    START_PEER(peer);
    TFileTransferSettings s = peer.Settings();
    // Without the file, the fingerprint is the only thing that can identify the server.
    s.KnownHostsFile.clear();
    s.HostKeySha256 = peer.HostFingerprint();
    TQumoFileTransfer sftp(s);
    ASSERT_TRUE(WriteText(peer.Root() + QStringLiteral("/a.txt"), "a"));
    EXPECT_EQ(sftp.List(peer.Root()), QStringList{QStringLiteral("a.txt")});
}

TEST(SftpPeer, ServerWithAnotherKeyIsRefusedBeforeLogin)
{
    START_PEER(peer);
    const QString otherPub = peer.Dir() + QStringLiteral("/other_key.pub");
    struct Case
    {
        const char* name;
        QString knownHosts;
        QString fingerprint;
    };
    const Case cases[] = {
        {"known_hosts holds another key", peer.KnownHosts(QStringLiteral("kh_other"), otherPub), QString()},
        {"known_hosts without this server", [&] {
             const QString f = peer.Dir() + QStringLiteral("/kh_empty");
             return WriteText(f, "# nothing known\n") ? f : QString();
         }(),
         QString()},
        {"fingerprint of another key", QString(), peer.OtherFingerprint()},
        // The right known_hosts does not rescue a wrong fingerprint.
        {"right known_hosts, wrong fingerprint",
         peer.KnownHosts(QStringLiteral("kh_right"), peer.Dir() + QStringLiteral("/host_key.pub")),
         peer.OtherFingerprint()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFileTransferSettings s = peer.Settings();
        s.KnownHostsFile = c.knownHosts;
        s.HostKeySha256 = c.fingerprint;
        // KnownHosts() returns an empty name when it cannot write its file. Without this check
        // such a case could run with no server identity at all and test something else.
        ASSERT_FALSE(s.KnownHostsFile.isEmpty() && s.HostKeySha256.isEmpty());
        // A new client for each case, so no connection or decision carries over from the previous
        // one.
        TQumoFileTransfer sftp(s);
        QByteArray data("mag niet aankomen");
        QBuffer source(&data);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        try {
            sftp.Upload(source, peer.Root() + QStringLiteral("/x.txt"));
            ADD_FAILURE() << "upload to a server with an unknown key succeeded";
        } catch (const EFileTransferError& e) {
            EXPECT_EQ(e.Failure(), TNetFailure::Certificate) << e.Message().toStdString();
        }
        // Looks at the disk as well as the exception: an upload that failed only after creating
        // the file would be caught here.
        EXPECT_FALSE(QFileInfo::exists(peer.Root() + QStringLiteral("/x.txt")));
    }
    // Refused before authentication: the server never saw a login.
    EXPECT_FALSE(peer.Log().contains("Accepted publickey")) << peer.Log().toStdString();
}

TEST(SftpPeer, UnknownUserKeyIsALoginFailure)
{
    START_PEER(peer);
    TFileTransferSettings s = peer.Settings();
    // A valid key pair that is missing from authorized_keys. The host key still matches, so the
    // attempt gets past the server check and fails at the login itself.
    s.PrivateKeyFile = peer.Dir() + QStringLiteral("/other_key");
    s.Password = QStringLiteral("Sftp-Geheim-9012"); // the server allows no passwords
    TQumoFileTransfer sftp(s);
    try {
        sftp.List(peer.Root());
        ADD_FAILURE() << "login with a key the server does not know succeeded";
    } catch (const EFileTransferError& e) {
        EXPECT_EQ(e.Failure(), TNetFailure::Login) << e.Message().toStdString();
        // The message may end up on screen or in a log, so it must not repeat the password.
        EXPECT_FALSE(e.Message().contains(s.Password));
    }
}

TEST(SftpPeer, SshdStopsCleanlyAndLaterCallsFailToConnect)
{
    START_PEER(peer);
    TFileTransferSettings s = peer.Settings();
    TQumoFileTransfer sftp(s);
    // A successful listing first, so that the later failure can only come from stopping sshd and
    // not from wrong settings.
    EXPECT_TRUE(sftp.List(peer.Root()).isEmpty());
    const QString pidFile = peer.Dir() + QStringLiteral("/sshd.pid");
    // Equal only because -D keeps sshd from forking into the background; trimmed() removes the
    // newline after the number.
    EXPECT_EQ(ReadAll(pidFile).trimmed().toLongLong(), peer.Process()->processId());

    ASSERT_TRUE(peer.Stop()) << "sshd did not end on SIGTERM";
    // NormalExit means that sshd handled SIGTERM and exited by itself; a process ended by the
    // signal would be reported as CrashExit.
    EXPECT_EQ(peer.Process()->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(peer.Process()->exitCode(), 0) << peer.Log().toStdString();
    EXPECT_FALSE(QFileInfo::exists(pidFile)) << "sshd left its pid file";

    try {
        // Uses the same client as the listing that worked, so nothing left over from that call may
        // hide that the server is gone.
        sftp.List(peer.Root());
        ADD_FAILURE() << "listing after sshd stopped succeeded";
    } catch (const EFileTransferError& e) {
        EXPECT_EQ(e.Failure(), TNetFailure::Connect) << e.Message().toStdString();
    }
}

} // namespace
