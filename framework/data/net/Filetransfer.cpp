/*
 * Uploads, downloads, lists, creates folders and deletes files over FTP, FTP with TLS or SFTP
 * through libcurl. The public operations all end in Run, which checks the settings, builds the
 * URL, sets up a fresh curl handle, performs one blocking transfer and turns a failure into
 * EFileTransferError. Callbacks move the data between curl and a Qt device or a byte buffer. No
 * connection is kept between calls, so the order of operations is free. The settings can also be
 * loaded from and saved to an ini section.
 */
#include "Filetransfer.h"
#include "net/Curlapi.h"

#include "net/Mailer.h"
#include "rtl/Inifiles.h"

#include <QFile>
#include <QIODevice>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QUrl>

#include <algorithm>

EFileTransferError::~EFileTransferError() = default;

namespace {

Q_LOGGING_CATEGORY(lcTransfer, "qumo.net.filetransfer")

[[noreturn]] void Fail(const QString& message, TNetFailure failure)
{
    throw EFileTransferError(message, failure);
}

bool IsSftp(const TFileTransferSettings& s)
{
    return s.Protocol == TFileTransferProtocol::Sftp;
}

// A remote path may not smuggle a second command into the FTP session.
void CheckPath(const QString& path)
{
    // FTP commands end at a line break, and a NUL would cut short the C string handed to curl.
    // simplified() keeps line breaks out of the error text as well.
    if (path.contains(QLatin1Char('\r')) || path.contains(QLatin1Char('\n')) || path.contains(QChar(0)))
        Fail(QStringLiteral("Ongeldige bestandsnaam op de server: \"%1\".").arg(path.simplified()),
             TNetFailure::Refused);
}

// Splits before encoding so that the slashes stay separators. "/a b//c#d" becomes "a%20b/c%23d":
// leading and doubled slashes disappear, so the caller must remember whether the path was
// absolute.
QString EncodeSegments(const QString& path)
{
    QStringList parts;
    for (const QString& seg : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        parts << QString::fromLatin1(QUrl::toPercentEncoding(seg));
    return parts.join(QLatin1Char('/'));
}

// State shared by Run and the data callbacks. When Buffer is set, received data goes there and
// Device may be null. Failed records an error of the local device, which curl itself cannot
// describe.
struct DeviceIo
{
    QIODevice* Device = nullptr;
    QByteArray* Buffer = nullptr;
    bool Failed = false;
};

// Returning 0 tells curl that the upload data has ended, so a read error needs the separate abort
// code.
size_t ReadDevice(char* buffer, size_t size, size_t count, void* user)
{
    auto* io = static_cast<DeviceIo*>(user);
    const qint64 n = io->Device->read(buffer, static_cast<qint64>(size * count));
    if (n < 0) {
        io->Failed = true;
        return CURL_READFUNC_ABORT;
    }
    return static_cast<size_t>(n);
}

size_t WriteDevice(char* data, size_t size, size_t count, void* user)
{
    auto* io = static_cast<DeviceIo*>(user);
    const qint64 n = static_cast<qint64>(size * count);
    if (io->Buffer) {
        io->Buffer->append(data, n);
        return static_cast<size_t>(n);
    }
    // A count other than the one offered makes curl stop the transfer, so a short write to a full
    // disk does not pass as success.
    if (io->Device->write(data, n) != n) {
        io->Failed = true;
        return 0;
    }
    return static_cast<size_t>(n);
}

// Reports done and total bytes, with upload figures taking precedence: 250 of 1000 sent gives
// OnProgress(250, 1000). The total stays 0 while the size is unknown. Returning 0 lets the
// transfer continue; another value would normally abort it.
int Progress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
{
    const auto* self = static_cast<const TQumoFileTransfer*>(user);
    if (self->OnProgress) {
        if (ultotal > 0 || ulnow > 0)
            self->OnProgress(ulnow, ultotal);
        else if (dltotal > 0 || dlnow > 0)
            self->OnProgress(dlnow, dltotal);
    }
    return 0;
}

// curl splits an SFTP command at spaces, so a path such as a b must become "a b" to remain one
// argument.
QString QuoteSftpArg(const QString& path)
{
    if (!path.contains(QLatin1Char(' ')) && !path.contains(QLatin1Char('"')))
        return path;
    return QLatin1Char('"') + QString(path).replace(QLatin1Char('"'), QLatin1String("\\\"")) + QLatin1Char('"');
}

// The server's own refusal (a 4xx/5xx reply) is a protocol answer, not a
// broken connection, whatever curl's code says; a refused login stays one.
TNetFailure FailureOf(CURL* curl, CURLcode rc)
{
    if (rc == CURLE_LOGIN_DENIED)
        return TNetFailure::Login;
    const TNetFailure kind = Restclient::CurlFailure(rc);
    // These causes are more precise than a reply code, so they are settled before the reply is
    // looked at.
    if (kind == TNetFailure::Certificate || kind == TNetFailure::Tls || kind == TNetFailure::Timeout)
        return kind;
    long reply = 0;
    Curl().easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
    // A 550 reply gives Protocol. Without a reply the value stays 0 and curl's own classification
    // stands.
    return reply >= 400 ? TNetFailure::Protocol : kind;
}

} // namespace

// Ignores case and outer spaces, so " SFTP " is accepted. An empty text means FTP with TLS, which
// means plain FTP has to be asked for by name. An unknown word raises an error instead of falling
// back to a default.
TFileTransferProtocol TFileTransferSettings::ProtocolFromText(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t.isEmpty() || t == QLatin1String("ftps") || t == QLatin1String("ftpes"))
        return TFileTransferProtocol::FtpExplicitTls;
    if (t == QLatin1String("ftp"))
        return TFileTransferProtocol::FtpPlain;
    if (t == QLatin1String("sftp"))
        return TFileTransferProtocol::Sftp;
    Fail(QStringLiteral("Onbekend protocol voor bestandsoverdracht: \"%1\".").arg(text), TNetFailure::Refused);
}

TQumoFileTransfer::TQumoFileTransfer(const TFileTransferSettings& settings)
    : FSettings(settings)
{
    if (FSettings.Protocol == TFileTransferProtocol::FtpPlain)
        qCWarning(lcTransfer).noquote() << Warning();
}

TQumoFileTransfer::~TQumoFileTransfer() = default;

// Empty for the other protocols, so a caller can use the text itself as the test for whether to
// show anything.
QString TQumoFileTransfer::Warning() const
{
    if (FSettings.Protocol != TFileTransferProtocol::FtpPlain)
        return {};
    return QStringLiteral("Opgelet: de verbinding met %1 gebruikt gewone FTP zonder versleuteling. "
                          "Gebruikersnaam, wachtwoord en bestanden gaan leesbaar over het netwerk.")
        .arg(FSettings.Host);
}

// For "/in/a b.txt" the path part becomes "%2Fin/a%20b.txt" with FTP and "in/a%20b.txt" with SFTP.
// The relative "in/a b.txt" becomes "in/a%20b.txt" and "~/in/a%20b.txt".
QString TQumoFileTransfer::UrlFor(const QString& remotePath, bool isDir) const
{
    CheckPath(remotePath);
    QString host = FSettings.Host.trimmed();
    // An IPv6 address such as ::1 needs brackets, or its colons would be read as the start of the
    // port.
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    const bool sftp = IsSftp(FSettings);
    // A port of 0 or below selects the protocol's standard port.
    const int port = FSettings.Port > 0 ? FSettings.Port : (sftp ? 22 : 21);
    QString url = QStringLiteral("%1://%2:%3/").arg(sftp ? QStringLiteral("sftp") : QStringLiteral("ftp"), host)
                      .arg(port);
    const bool absolute = remotePath.startsWith(QLatin1Char('/'));
    const QString encoded = EncodeSegments(remotePath);
    // FTP paths in an address are relative to the login folder, the root
    // needs an encoded "/"; SFTP paths are absolute, the home folder is "~".
    if (sftp)
        url += absolute ? encoded : (encoded.isEmpty() ? QStringLiteral("~") : QStringLiteral("~/") + encoded);
    else
        url += absolute ? QStringLiteral("%2F") + encoded : encoded;
    // curl takes an FTP path without a closing slash for a file, so a folder must end in one.
    if (isDir && !url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return url;
}

// Returns normally on success and throws otherwise. Upload and Download need an open device, List
// needs a listing buffer, and Quote uses just the commands.
void TQumoFileTransfer::Run(Op op, const QString& remotePath, QIODevice* device, QByteArray* listing,
                            const QList<QByteArray>& commands, bool createDirs)
{
    if (FSettings.Host.trimmed().isEmpty())
        Fail(QStringLiteral("Geen server ingesteld voor de bestandsoverdracht."), TNetFailure::Refused);
    const bool sftp = IsSftp(FSettings);
    // Accepting whatever key an SSH server shows would let anyone on the way
    // read the password; without a known key there is no SFTP.
    if (sftp && FSettings.KnownHostsFile.isEmpty() && FSettings.HostKeySha256.isEmpty())
        Fail(QStringLiteral("SFTP naar %1 geweigerd: de sleutel van de server is niet gekend "
                            "(geen known_hosts-bestand of vingerafdruk ingesteld).")
                 .arg(FSettings.Host),
             TNetFailure::Refused);

    const bool isDir = op == Op::List || op == Op::Quote;
    // Holds host, port and path but no user name or password, which go to curl as separate
    // options. It can therefore appear in the error message.
    const QString shownUrl = UrlFor(remotePath, isDir);
    const QByteArray url = shownUrl.toUtf8();
    const QByteArray user = FSettings.UserName.toUtf8();
    const QByteArray password = FSettings.Password.toUtf8();
    const QByteArray caFile = FSettings.CAFile.toUtf8();
    const QByteArray knownHosts = FSettings.KnownHostsFile.toUtf8();
    const QByteArray hostKey = FSettings.HostKeySha256.toUtf8();
    const QByteArray privateKey = FSettings.PrivateKeyFile.toUtf8();

    CURL* curl = Curl().easy_init();
    if (!curl)
        Fail(QStringLiteral("libcurl kon niet starten."), TNetFailure::Other);
    curl_slist* quote = nullptr;
    // Runs on the normal return and when Fail throws. It captures quote by reference, because the
    // list is built later; freeing a null list does nothing.
    const auto cleanup = qScopeGuard([&] {
        Curl().slist_free_all(quote);
        Curl().easy_cleanup(curl);
    });
    // Both the buffer and io are passed to curl by address, so they must stay in scope until
    // easy_perform has returned. The zeroes leave an empty text when curl writes no message.
    char error[CURL_ERROR_SIZE] = {};
    DeviceIo io{device, listing, false};

    Curl().easy_setopt(curl, CURLOPT_URL, url.constData());
    // The URL says ftp for the TLS variant too, since encryption is negotiated on the ordinary FTP
    // connection.
    Curl().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, sftp ? "sftp" : "ftp");
    Curl().easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    // Keeps curl from using signals for its timeouts, which does not go together with several
    // threads.
    Curl().easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The star bypasses a proxy for all hosts, including one set through environment variables.
    Curl().easy_setopt(curl, CURLOPT_NOPROXY, "*");
    // Limits the whole transfer and not just idle time, so large files need a larger value.
    Curl().easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(FSettings.TimeoutMs));
    // Connecting gets at most 30 seconds: a TimeoutMs of 60000 gives 30000 here, and 10000 stays
    // 10000.
    Curl().easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min(FSettings.TimeoutMs, 30000)));
    Curl().easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    Curl().easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    if (sftp) {
        long authTypes = CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD;
        if (!privateKey.isEmpty()) {
            authTypes |= CURLSSH_AUTH_PUBLICKEY;
            Curl().easy_setopt(curl, CURLOPT_SSH_PRIVATE_KEYFILE, privateKey.constData());
            // An empty public key file lets libssh2 take the public half from
            // the private key, instead of curl guessing a file in ~/.ssh.
            Curl().easy_setopt(curl, CURLOPT_SSH_PUBLIC_KEYFILE, "");
        }
        Curl().easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES, authTypes);
        // The check at the start of Run has made sure that at least one of these two host key
        // sources is present.
        if (!knownHosts.isEmpty())
            Curl().easy_setopt(curl, CURLOPT_SSH_KNOWNHOSTS, knownHosts.constData());
        if (!hostKey.isEmpty())
            Curl().easy_setopt(curl, CURLOPT_SSH_HOST_PUBLIC_KEY_SHA256, hostKey.constData());
    } else {
        const bool plain = FSettings.Protocol == TFileTransferProtocol::FtpPlain;
        // CURLUSESSL_ALL makes the transfer fail when the server refuses TLS, instead of going on
        // unencrypted. It covers both the control and the data connection.
        Curl().easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(plain ? CURLUSESSL_NONE : CURLUSESSL_ALL));
        Curl().easy_setopt(curl, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
        // Sets the lowest accepted version; newer ones can still be negotiated.
        Curl().easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        Curl().easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 requires the certificate to match the host name, next to the check of its
        // chain by the option before.
        Curl().easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        // Without a file of its own, curl uses its default set of certificate authorities.
        if (!caFile.isEmpty())
            Curl().easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
        Curl().easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 1L);
    }

    switch (op) {
    case Op::Upload:
        Curl().easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        Curl().easy_setopt(curl, CURLOPT_READFUNCTION, &ReadDevice);
        Curl().easy_setopt(curl, CURLOPT_READDATA, &io);
        // bytesAvailable counts from the current position, so a device already read partway
        // uploads its remainder. A sequential device cannot tell its full size, and curl then
        // reads until the callback returns 0.
        if (!device->isSequential())
            Curl().easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(device->bytesAvailable()));
        if (createDirs)
            Curl().easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR));
        break;
    case Op::Download:
        Curl().easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteDevice);
        Curl().easy_setopt(curl, CURLOPT_WRITEDATA, &io);
        break;
    case Op::List:
        // Asks for bare names instead of a detailed listing, which is the form List parses.
        Curl().easy_setopt(curl, CURLOPT_DIRLISTONLY, 1L);
        Curl().easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteDevice);
        Curl().easy_setopt(curl, CURLOPT_WRITEDATA, &io);
        break;
    case Op::Quote:
        // slist_append returns the head of the list, which has to be stored again after each
        // command.
        for (const QByteArray& c : commands)
            quote = Curl().slist_append(quote, c.constData());
        Curl().easy_setopt(curl, CURLOPT_QUOTE, quote);
        // The commands are the whole job; without this curl would go on to fetch a listing of the
        // login folder.
        Curl().easy_setopt(curl, CURLOPT_NOBODY, 1L);
        break;
    }
    // curl keeps progress reporting off by default, so NOPROGRESS has to be set to 0 for the
    // callback to run.
    if (OnProgress && (op == Op::Upload || op == Op::Download)) {
        Curl().easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        Curl().easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
        Curl().easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    }

    const CURLcode rc = Curl().easy_perform(curl);
    // The device flag is tested separately, so a local read or write error counts even if curl
    // reports success.
    if (rc == CURLE_OK && !io.Failed)
        return;
    QString detail = QString::fromUtf8(error).trimmed();
    // The device knows the real cause, such as a full disk, where curl would just report a stopped
    // callback. Failed is set for device errors alone, so device is not null here.
    if (io.Failed)
        detail = device->errorString();
    if (detail.isEmpty())
        detail = QString::fromUtf8(Curl().easy_strerror(rc));
    // Keeps the password out of messages and logs if curl's text repeats it. The test for empty
    // matters, because replacing an empty text would insert stars throughout the message.
    if (!FSettings.Password.isEmpty())
        detail.replace(FSettings.Password, QStringLiteral("***"));
    // Must run while the handle still exists, since FailureOf asks it for the last reply code.
    const TNetFailure failure = io.Failed ? TNetFailure::Other : FailureOf(curl, rc);
    Fail(QStringLiteral("Fout bij bestandsoverdracht met %1: %2").arg(shownUrl, detail), failure);
}

void TQumoFileTransfer::Upload(QIODevice& source, const QString& remotePath, bool createDirs)
{
    Run(Op::Upload, remotePath, &source, nullptr, {}, createDirs);
}

void TQumoFileTransfer::UploadFile(const QString& localFile, const QString& remotePath, bool createDirs)
{
    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("Kan het bestand \"%1\" niet openen: %2").arg(localFile, file.errorString()),
             TNetFailure::Other);
    Upload(file, remotePath, createDirs);
}

// Data is written as it arrives, so after an exception target may hold the first part of the file.
void TQumoFileTransfer::Download(const QString& remotePath, QIODevice& target)
{
    Run(Op::Download, remotePath, &target, nullptr, {}, false);
}

// An existing local file is emptied before the transfer starts, so after a failed download neither
// the old nor the new content remains.
void TQumoFileTransfer::DownloadFile(const QString& remotePath, const QString& localFile)
{
    QFile file(localFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Fail(QStringLiteral("Kan het bestand \"%1\" niet schrijven: %2").arg(localFile, file.errorString()),
             TNetFailure::Other);
    try {
        Download(remotePath, file);
    } catch (...) {
        // A half-written file must not pass for the downloaded one.
        file.remove();
        throw;
    }
}

// Returns names without a path, and subfolders can be among them. A line "/in/a.txt" with a
// trailing carriage return gives "a.txt"; blank lines and the entries "." and ".." are skipped.
QStringList TQumoFileTransfer::List(const QString& remoteDir)
{
    QByteArray listing;
    Run(Op::List, remoteDir, nullptr, &listing, {}, false);
    QStringList names;
    for (const QByteArray& line : listing.split('\n')) {
        QString name = QString::fromUtf8(line);
        if (name.endsWith(QLatin1Char('\r')))
            name.chop(1);
        // Some servers answer NLST with the path they were given in front.
        name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        names << name;
    }
    return names;
}

void TQumoFileTransfer::MakeDir(const QString& remoteDir)
{
    // Checked here because Run gets an empty path for this operation and would not see the one
    // inside the command.
    CheckPath(remoteDir);
    // FTP takes the rest of the line as the name, so spaces need no quotes there; the SFTP form is
    // parsed by curl and does.
    const QString cmd = IsSftp(FSettings) ? QStringLiteral("mkdir ") + QuoteSftpArg(remoteDir)
                                          : QStringLiteral("MKD ") + remoteDir;
    Run(Op::Quote, QString(), nullptr, nullptr, {cmd.toUtf8()}, false);
}

// Works like MakeDir, with the path checked before it becomes part of a command. A refusal by the
// server surfaces as EFileTransferError.
void TQumoFileTransfer::DeleteFile(const QString& remotePath)
{
    CheckPath(remotePath);
    const QString cmd = IsSftp(FSettings) ? QStringLiteral("rm ") + QuoteSftpArg(remotePath)
                                          : QStringLiteral("DELE ") + remotePath;
    Run(Op::Quote, QString(), nullptr, nullptr, {cmd.toUtf8()}, false);
}

namespace Filetransfer {

namespace {

// The reverse of ProtocolFromText, with one spelling per protocol: a setting read as "ftpes" or as
// empty is written back as "ftps".
QString ProtocolText(TFileTransferProtocol protocol)
{
    switch (protocol) {
    case TFileTransferProtocol::FtpPlain:
        return QStringLiteral("ftp");
    case TFileTransferProtocol::Sftp:
        return QStringLiteral("sftp");
    case TFileTransferProtocol::FtpExplicitTls:
        break;
    }
    return QStringLiteral("ftps");
}

} // namespace

// Present keys override the values already in settings, and absent ones leave them alone: a
// section with just FTPHost changes the host and nothing else. PrivateKeyFile and TimeoutMs stay
// as the caller set them.
void LoadSettings(TCustomIniFile& ini, const QString& section, const QString& passwordKey,
                  TFileTransferSettings& settings)
{
    if (!ini.SectionExists(section))
        return;
    settings.Host = ini.ReadString(section, QStringLiteral("FTPHost"), settings.Host);
    settings.Port = ini.ReadInteger(section, QStringLiteral("FTPPort"), settings.Port);
    settings.UserName = ini.ReadString(section, QStringLiteral("FTPUser"), settings.UserName);
    // Tested first so that a missing key keeps the password already in settings.
    if (ini.ValueExists(section, QStringLiteral("FTPPassword")))
        settings.Password = Mailer::LoadPassword(ini, section, QStringLiteral("FTPPassword"), passwordKey);
    // A missing key keeps the current protocol, whereas a key with an empty value selects FTP with
    // TLS. An unknown word throws, after host, port, user name and password have already been
    // taken over.
    if (ini.ValueExists(section, QStringLiteral("FTPProtocol")))
        settings.Protocol =
            TFileTransferSettings::ProtocolFromText(ini.ReadString(section, QStringLiteral("FTPProtocol"), QString()));
    settings.CAFile = ini.ReadString(section, QStringLiteral("FTPCAFile"), settings.CAFile);
    settings.KnownHostsFile = ini.ReadString(section, QStringLiteral("SFTPKnownHosts"), settings.KnownHostsFile);
    settings.HostKeySha256 = ini.ReadString(section, QStringLiteral("SFTPHostKey"), settings.HostKeySha256);
}

// Writes empty values too, so a cleared setting replaces the old one in the section. LoadSettings
// needs the same passwordKey to read the password back.
void SaveSettings(TCustomIniFile& ini, const QString& section, const QString& passwordKey,
                  const TFileTransferSettings& settings)
{
    ini.WriteString(section, QStringLiteral("FTPHost"), settings.Host);
    ini.WriteInteger(section, QStringLiteral("FTPPort"), settings.Port);
    ini.WriteString(section, QStringLiteral("FTPUser"), settings.UserName);
    Mailer::SavePassword(ini, section, QStringLiteral("FTPPassword"), passwordKey, settings.Password);
    ini.WriteString(section, QStringLiteral("FTPProtocol"), ProtocolText(settings.Protocol));
    ini.WriteString(section, QStringLiteral("FTPCAFile"), settings.CAFile);
    ini.WriteString(section, QStringLiteral("SFTPKnownHosts"), settings.KnownHostsFile);
    ini.WriteString(section, QStringLiteral("SFTPHostKey"), settings.HostKeySha256);
}

} // namespace Filetransfer
