#pragma once
// Copies a finished submission file to the file server of the community
// education network, into the folder of the institution.
//
//     TGOTransferDataModule transfer;                 // reads the settings
//     transfer.OnProgress = [&](QObject&) { bar->setValue(bar->value() + 1); };
//     transfer.TransferFile(QStringLiteral("123456"), fileName);
//
// The settings file's section "GemeenschapsOnderwijs" (read only when it
// exists) gives "FTPHost", "FTPUser" ("qumo" when missing), "FTPPassword"
// (kept sealed through Secrets; a clear value found there is sealed once),
// "FTPDir" (the remote base folder), and the transfer keys of
// Filetransfer::LoadSettings ("FTPPort", "FTPProtocol", "FTPCAFile"). The
// upload goes over FTP with explicit TLS and checked certificates; plain
// FTP only when "FTPProtocol" asks for it. No host ships with the program:
// without "FTPHost" a transfer stops with a message that names the setting.
//
// The remote file is the local file's name after the moment of sending,
// "yymmddhh_nn_ss" (24011514_05_09bestand.paf), in <FTPDir>/<institution>;
// the institution's folder is made when it is missing.

#include "uicontrols_export.h"

#include "net/Filetransfer.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class UICONTROLS_EXPORT TGOTransferDataModule : public QObject
{
public:
    // Reads the connection settings (DataModuleCreate).
    explicit TGOTransferDataModule(QObject* owner = nullptr);
    ~TGOTransferDataModule() override;

    static QString SettingsSection();

    // The connection (the FTP client's settings).
    const TFileTransferSettings& FTPGo() const { return FFTPGo; }
    TFileTransferSettings& FTPGo() { return FFTPGo; }
    // The remote base folder; empty by default.
    const QString& DirPrefix() const { return FDirPrefix; }
    void SetDirPrefix(const QString& value) { FDirPrefix = value; }

    // Reads the settings over the current values.
    void DataModuleCreate();
    // Uploads the file into the institution's folder. Raises
    // EFileTransferError when the server refuses or cannot be reached.
    void TransferFile(const QString& AInstNr, const QString& AFileName);

    // The folder of an institution under the base folder.
    static QString InstellingMap(const QString& dirPrefix, const QString& instNr);
    // The name the file gets on the server when sent at `moment`.
    static QString RemoteFileName(const QDateTime& moment, const QString& fileName);

    // Called for every progress report while the file goes up.
    std::function<void(QObject& sender)> OnProgress;
    // The moment of sending; the current time unless set.
    std::function<QDateTime()> Now;

private:
    TFileTransferSettings FFTPGo;
    QString FDirPrefix;
};

namespace Dmgotransfer {

UICONTROLS_EXPORT QString SFileCopied();

} // namespace Dmgotransfer
