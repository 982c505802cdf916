#pragma once
// File transfer with the servers schools send files to: FTP over explicit
// TLS (AUTH TLS, then both the commands and the data encrypted), SFTP, and
// plain FTP only where a server's configuration asks for it by name.
//
//     TFileTransferSettings s;  s.Host = ...;  s.UserName = ...;  s.Password = ...;
//     TQumoFileTransfer ftp(s);
//     ftp.MakeDir(QStringLiteral("zerozu/123456"));
//     ftp.UploadFile(localPath, QStringLiteral("zerozu/123456/24011514_05_09bestand.paf"));
//
// Remote paths are relative to the folder the server logs the user into;
// a path starting with "/" is taken from the server's root. Every call opens
// the connection, does its work and closes it again. TLS certificates and
// host names are always checked (against CAFile alone when it is given); an
// SFTP server is accepted only when its key is known (a known_hosts file or
// the SHA-256 fingerprint of its key).

#include "qumodata_export.h"
#include "net/Restclient.h"

#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;
class TCustomIniFile;

// A transfer failed: connection, login, TLS, a missing file or folder.
class QUMODATA_EXPORT EFileTransferError : public ENetError
{
public:
    using ENetError::ENetError;
    ~EFileTransferError() override;
};

enum class TFileTransferProtocol {
    FtpExplicitTls, // the default
    FtpPlain,       // no encryption: only on the explicit request of the configuration
    Sftp,
};

struct QUMODATA_EXPORT TFileTransferSettings
{
    TFileTransferProtocol Protocol = TFileTransferProtocol::FtpExplicitTls;
    QString Host;
    int Port = 0;             // 0: the protocol's port (21, 22)
    QString UserName;
    QString Password;
    QString CAFile;           // FTP over TLS: PEM file of the only CAs trusted; empty: the system's
    QString KnownHostsFile;   // SFTP: OpenSSH known_hosts file holding the server's key
    QString HostKeySha256;    // SFTP: base64 SHA-256 fingerprint of the server's key
    QString PrivateKeyFile;   // SFTP: unencrypted OpenSSH/PEM private key for public-key login;
                              // empty: password login only
    int TimeoutMs = 60000;

    // The protocol from a configuration text: "ftp" (plain), "sftp", and
    // "ftps"/"ftpes"/empty (explicit TLS). Anything else raises EFileTransferError.
    static TFileTransferProtocol ProtocolFromText(const QString& text);
};

class QUMODATA_EXPORT TQumoFileTransfer
{
public:
    explicit TQumoFileTransfer(const TFileTransferSettings& settings);
    ~TQumoFileTransfer();
    TQumoFileTransfer(const TQumoFileTransfer&) = delete;
    TQumoFileTransfer& operator=(const TQumoFileTransfer&) = delete;

    const TFileTransferSettings& Settings() const { return FSettings; }

    // The warning a user must see for this configuration: non-empty for plain
    // FTP (also written to the log when the object is made).
    QString Warning() const;

    // Stores the device's remaining bytes under the remote name, replacing a
    // file of that name. With createDirs the missing folders of the path are made.
    void Upload(QIODevice& source, const QString& remotePath, bool createDirs = false);
    void UploadFile(const QString& localFile, const QString& remotePath, bool createDirs = false);
    // Writes the remote file to the device.
    void Download(const QString& remotePath, QIODevice& target);
    void DownloadFile(const QString& remotePath, const QString& localFile);
    // The names in a remote folder ("" is the login folder), without "." and "..".
    QStringList List(const QString& remoteDir = QString());
    // Makes one folder; raises when it cannot (already existing included).
    void MakeDir(const QString& remoteDir);
    // Removes one file.
    void DeleteFile(const QString& remotePath);

    // The address of a remote path, without user or password (for messages and logs).
    QString UrlFor(const QString& remotePath, bool isDir = false) const;

    // Bytes done and total (0 when not known) while a file goes up or down.
    std::function<void(qint64 done, qint64 total)> OnProgress;

private:
    enum class Op { Upload, Download, List, Quote };
    void Run(Op op, const QString& remotePath, QIODevice* device, QByteArray* listing,
             const QList<QByteArray>& commands, bool createDirs);

    TFileTransferSettings FSettings;
};

namespace Filetransfer {

// The settings of a section of a settings file: "FTPHost", "FTPPort",
// "FTPUser", "FTPPassword" (kept encrypted through Secrets under
// `passwordKey`), "FTPProtocol" (see ProtocolFromText), "FTPCAFile",
// "SFTPKnownHosts", "SFTPHostKey". Keys that are missing keep the values
// `settings` has; a missing section changes nothing.
QUMODATA_EXPORT void LoadSettings(TCustomIniFile& ini, const QString& section, const QString& passwordKey,
                                       TFileTransferSettings& settings);
QUMODATA_EXPORT void SaveSettings(TCustomIniFile& ini, const QString& section, const QString& passwordKey,
                                       const TFileTransferSettings& settings);

} // namespace Filetransfer
