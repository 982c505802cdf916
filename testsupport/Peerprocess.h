#pragma once

// Test peers: a Python server started on a free loopback port for the
// duration of one test, self-signed certificates made on the spot for the TLS
// peers, and the HTTPS peer that logs every request it serves.
//
//   PeerProcess peer(script, {"--tls", cert.CertFile, cert.KeyFile});
//   ASSERT_TRUE(peer.Started()) << peer.Error().toStdString();
//   client.SetBaseURL(QStringLiteral("https://127.0.0.1:%1").arg(peer.Port()));
//
// A peer script binds 127.0.0.1 port 0 and prints the port it got as the
// first line on stdout (flushed), then serves until it is stopped. Anything
// it prints afterwards can be read with ReadLine/WaitForLine (for example a
// mail peer printing what it received). The peer is stopped when the object
// goes out of scope, and it also dies with the test process, so a crashed
// test leaves no server behind.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QProcess;

class PeerProcess
{
public:
    // Starts `/usr/bin/python3 script args...` and waits up to
    // startTimeoutMs for the port line. Never throws: check Started().
    explicit PeerProcess(const QString& script, const QStringList& args = {},
                         int startTimeoutMs = 10000);
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    bool Started() const { return FPort != 0; }
    quint16 Port() const { return FPort; }
    // Why the peer did not start: the reason plus what it wrote on stderr.
    QString Error() const { return FError; }

    // The next complete stdout line after the port line (without the line
    // end), waiting up to timeoutMs; empty when none came in time.
    QByteArray ReadLine(int timeoutMs = 5000);
    // Reads lines until one contains `needle`; returns that line, or an
    // empty array after timeoutMs.
    QByteArray WaitForLine(const QByteArray& needle, int timeoutMs = 5000);
    // Everything the peer wrote on stderr so far (for failure messages).
    QByteArray StandardError();

    // Stops the peer (terminate, then kill); also done by the destructor.
    void Stop();

    // The Debian Python, which has the peer modules (aiosmtpd, pyftpdlib).
    static QString Python();

private:
    std::unique_ptr<QProcess> FProcess;
    QByteArray FPending;
    QByteArray FStderr;
    quint16 FPort = 0;
    QString FError;
};

// A self-signed certificate with its key (PEM files), made with the openssl
// command in a folder the test owns (a QTemporaryDir). The certificate is
// its own CA, so a client trusts it only when given CertFile as CA file.
struct TestCertificate
{
    QString CertFile;
    QString KeyFile;

    // Subject alternative names default to the loopback names a test uses;
    // pass other names (e.g. {"DNS:elders.example"}) to make a certificate
    // that does not match 127.0.0.1. Returns false and sets *error when the
    // openssl command failed.
    static bool Make(const QString& folder, const QString& baseName, TestCertificate& out,
                     QString* error = nullptr,
                     const QStringList& altNames = {QStringLiteral("IP:127.0.0.1"),
                                                    QStringLiteral("DNS:localhost")});
};

// An HTTPS peer on loopback with a certificate made for it: the script is
// started as `script cert key args...`, serves with that certificate and
// prints every request it answers as one JSON object per line. Clients
// trust it by taking CertFile as their CA file.
class THttpsTestPeer
{
public:
    // Never throws: false with the reason in `error`.
    bool Start(const QString& script, const QStringList& args, QString& error,
               const QString& commonName = QStringLiteral("test-peer"));

    quint16 Port() const { return FPeer ? FPeer->Port() : 0; }
    // "https://127.0.0.1:<port>"
    QString Base() const;
    const QString& CertFile() const { return FCertificate.CertFile; }
    const QString& KeyFile() const { return FCertificate.KeyFile; }

    // The requests logged since the last call, waiting settleMs for late lines.
    QList<QJsonObject> Requests(int settleMs = 300);
    PeerProcess& Process() { return *FPeer; }

private:
    QTemporaryDir FDir;
    TestCertificate FCertificate;
    std::unique_ptr<PeerProcess> FPeer;
};
