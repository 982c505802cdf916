/*
 * Runs Python test peers as child processes and talks to them through their stdout. The
 * constructor starts the script and takes the first line as the port. After that, ReadLine and
 * WaitForLine draw from the same buffer, so output that arrived along with an earlier line is kept
 * for the next call. Every wait works against one deadline for the whole call. THttpsTestPeer
 * builds on this: it first makes a certificate with openssl, then starts the peer with it and
 * reads its request log as JSON lines.
 */
#include "Peerprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Reads whatever stdout holds into `pending`, waiting at most `remainingMs`
// for more when none is there yet.
bool FillFrom(QProcess& process, QByteArray& pending, int remainingMs)
{
    if (process.bytesAvailable() == 0 && !process.waitForReadyRead(remainingMs))
        return false;
    pending += process.readAllStandardOutput();
    return true;
}

// Takes one complete line off the front of `pending`.
bool TakeLine(QByteArray& pending, QByteArray& line)
{
    // With "8080\r\nab" pending, the line becomes "8080" and "ab" stays behind until the rest of
    // its line arrives.
    const qsizetype end = pending.indexOf('\n');
    if (end < 0)
        return false;
    line = pending.left(end);
    if (line.endsWith('\r'))
        line.chop(1);
    pending.remove(0, end + 1);
    return true;
}

} // namespace

PeerProcess::PeerProcess(const QString& script, const QStringList& args, int startTimeoutMs)
    : FProcess(std::make_unique<QProcess>())
{
    FProcess->setProgram(Python());
    // Python buffers stdout when it is a pipe; -u turns that off, so lines arrive as they are
    // printed.
    FProcess->setArguments(QStringList{QStringLiteral("-u"), script} + args);
    FProcess->setProcessChannelMode(QProcess::SeparateChannels);
    // The peer must not outlive a test that crashes or is killed by a timeout.
    FProcess->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    FProcess->start();
    if (!FProcess->waitForStarted(startTimeoutMs)) {
        FError = QStringLiteral("peer %1 did not start: %2").arg(script, FProcess->errorString());
        return;
    }

    // The clock starts only after the process runs, so starting it and waiting for the port may
    // each take up to startTimeoutMs.
    QElapsedTimer timer;
    timer.start();
    QByteArray line;
    while (!TakeLine(FPending, line)) {
        // Output may come in pieces, so each round waits only for what is left: with 10000 ms
        // allowed and 400 gone, at most 9600.
        const int remaining = startTimeoutMs - int(timer.elapsed());
        if (remaining <= 0 || !FillFrom(*FProcess, FPending, remaining)) {
            FError = QStringLiteral("peer %1 printed no port within %2 ms").arg(script).arg(startTimeoutMs);
            break;
        }
    }
    if (FError.isEmpty()) {
        bool ok = false;
        const uint port = line.trimmed().toUInt(&ok);
        // Port 0 is refused because Started() reads it as "not started"; 65536 would wrap to 0 in
        // a quint16.
        if (ok && port > 0 && port < 65536)
            FPort = quint16(port);
        else
            FError = QStringLiteral("peer %1 printed %2 instead of a port")
                         .arg(script, QString::fromUtf8(line));
    }
    if (!Started()) {
        // Stop collects stderr once the process has ended, so a Python traceback ends up in the
        // error text.
        Stop();
        FError += QStringLiteral("\n") + QString::fromUtf8(FStderr);
    }
}

PeerProcess::~PeerProcess()
{
    Stop();
}

// A blank line from the peer also comes back as an empty array, so the result alone does not tell
// it from a timeout. Lines already buffered are returned even with no time left or after the peer
// has stopped.
QByteArray PeerProcess::ReadLine(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    QByteArray line;
    while (!TakeLine(FPending, line)) {
        const int remaining = timeoutMs - int(timer.elapsed());
        if (remaining <= 0 || FProcess->state() == QProcess::NotRunning
            || !FillFrom(*FProcess, FPending, remaining))
            return {};
    }
    return line;
}

QByteArray PeerProcess::WaitForLine(const QByteArray& needle, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const int remaining = timeoutMs - int(timer.elapsed());
        if (remaining <= 0)
            return {};
        const QByteArray line = ReadLine(remaining);
        // An empty answer may be just a blank line, so the search ends early only when the peer
        // has exited and nothing is pending.
        if (line.isEmpty() && FPending.isEmpty() && FProcess->state() == QProcess::NotRunning)
            return {};
        if (line.contains(needle))
            return line;
    }
}

QByteArray PeerProcess::StandardError()
{
    // QProcess hands out each byte once; gathering them here lets repeated calls return the full
    // text.
    FStderr += FProcess->readAllStandardError();
    return FStderr;
}

void PeerProcess::Stop()
{
    if (!FProcess || FProcess->state() == QProcess::NotRunning) {
        if (FProcess)
            StandardError();
        return;
    }
    // SIGTERM first, then SIGKILL after three seconds, so stopping takes about six seconds at
    // most.
    FProcess->terminate();
    if (!FProcess->waitForFinished(3000)) {
        FProcess->kill();
        FProcess->waitForFinished(3000);
    }
    StandardError();
}

QString PeerProcess::Python()
{
    return QStringLiteral("/usr/bin/python3");
}

bool TestCertificate::Make(const QString& folder, const QString& baseName, TestCertificate& out,
                           QString* error, const QStringList& altNames)
{
    // The paths are filled in before openssl runs, so they are set even when it fails.
    out.CertFile = QDir(folder).filePath(baseName + QStringLiteral(".crt"));
    out.KeyFile = QDir(folder).filePath(baseName + QStringLiteral(".key"));
    QProcess openssl;
    openssl.setProgram(QStringLiteral("openssl"));
    openssl.setArguments({QStringLiteral("req"), QStringLiteral("-x509"),
                          QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                          QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"),
                          QStringLiteral("-subj"), QStringLiteral("/CN=") + baseName,
                          QStringLiteral("-addext"),
                          QStringLiteral("subjectAltName=") + altNames.join(QLatin1Char(',')),
                          QStringLiteral("-keyout"), out.KeyFile,
                          QStringLiteral("-out"), out.CertFile});
    openssl.start();
    const bool ok = openssl.waitForFinished(20000) && openssl.exitStatus() == QProcess::NormalExit
                    && openssl.exitCode() == 0;
    if (!ok && error)
        *error = QStringLiteral("openssl failed: ") + QString::fromUtf8(openssl.readAllStandardError());
    return ok;
}

bool THttpsTestPeer::Start(const QString& script, const QStringList& args, QString& error, const QString& commonName)
{
    if (!FDir.isValid()) {
        error = QStringLiteral("no temporary folder");
        return false;
    }
    if (!TestCertificate::Make(FDir.path(), commonName, FCertificate, &error))
        return false;
    // From here FPeer is set even if the script fails to start; before that it is null and
    // Process() must not be called.
    FPeer = std::make_unique<PeerProcess>(script, QStringList{FCertificate.CertFile, FCertificate.KeyFile} + args);
    if (!FPeer->Started()) {
        error = FPeer->Error();
        return false;
    }
    return true;
}

QString THttpsTestPeer::Base() const
{
    // Uses the address rather than a name, which matches the IP entry among the certificate's
    // default alternative names.
    return QStringLiteral("https://127.0.0.1:%1").arg(Port());
}

QList<QJsonObject> THttpsTestPeer::Requests(int settleMs)
{
    QList<QJsonObject> result;
    if (!FPeer)
        return result;
    for (;;) {
        // The wait starts anew for each line, so the call ends after settleMs of silence. A blank
        // line ends it too.
        const QByteArray line = FPeer->ReadLine(settleMs);
        if (line.isEmpty())
            break;
        // A line that is not a JSON object still counts, as an empty object.
        result << QJsonDocument::fromJson(line).object();
    }
    return result;
}
