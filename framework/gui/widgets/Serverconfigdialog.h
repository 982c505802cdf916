#pragma once
// Where the client finds its application server: the embedded server on a
// database file (the default: a file in the user's data folder), or an
// application server on the network (qumoserver, "host" or "host:port"). The choice is kept in the settings
// file, section "Server".
//
// The framework cannot open the embedded server itself (the server sits
// above it); the program gives the main window an opener that turns a
// configuration into an IQumoDatabase.
//
// Controls of the dialog by name: RBIngebouwd, EDDatabank, BBladeren,
// RBServer, EDServerAdres, BOK, BAnnuleren.

#include "qumogui_export.h"

#include "Qumodlg.h"
#include <QString>

#include <functional>
#include <memory>

class IQumoAppServer;
class QLineEdit;
class QRadioButton;

struct QUMOGUI_EXPORT TServerConfig
{
    enum TKind
    {
        skEmbedded,
        skRemote
    };
    TKind Kind = skEmbedded;
    // Empty: the default database file (Serverconfigdialog::DefaultDatabaseFile).
    QString DatabaseFile;
    // host:port of an application server on the network.
    QString ServerAddress;

    // The database file to open: DatabaseFile, or the default one.
    QString EffectiveDatabaseFile() const;
    bool operator==(const TServerConfig&) const = default;
};

// What the start of the program needs of the database behind its server.
class QUMOGUI_EXPORT IQumoDatabase
{
public:
    virtual ~IQumoDatabase();
    // False on a new database: the first start then asks for the administrator.
    virtual bool HasUsers() = 0;
    virtual void CreateAdministrator(const QString& name, const QString& password) = 0;
    // False (and nothing done) when the database already holds a school.
    virtual bool CreateDemoSchool() = 0;
    // A new session (not signed in) for the client's connection.
    virtual std::shared_ptr<IQumoAppServer> NewSession() = 0;
};

// Opens the database a configuration names; raises when it cannot.
using TDatabaseOpener = std::function<std::unique_ptr<IQumoDatabase>(const TServerConfig&)>;

class QUMOGUI_EXPORT TServerConfigDialog : public TQumoDlg
{
public:
    explicit TServerConfigDialog(const TServerConfig& config, QWidget* parent = nullptr);
    ~TServerConfigDialog() override;

    TServerConfig Config() const;

private:
    void UpdateEnabled();
    void Browse();

    QRadioButton* FEmbedded = nullptr;
    QRadioButton* FRemote = nullptr;
    QLineEdit* FDatabaseFile = nullptr;
    QLineEdit* FAddress = nullptr;
};

namespace Serverconfigdialog {

// <data folder>/qumo.db, the data folder being $QUMO_DATA_DIR when set, else
// the user's data folder (~/.local/share/qumo). The folder is made, for its
// user alone (0700).
QUMOGUI_EXPORT QString DefaultDatabaseFile();

// The configuration in the settings file; the default (embedded server on
// the default file) when none was stored or the application has no
// settings file yet.
QUMOGUI_EXPORT TServerConfig ReadServerConfig();
QUMOGUI_EXPORT void WriteServerConfig(const TServerConfig& config);

// The SHA-256 fingerprint of the certificate the user trusted for the
// network server at the address; empty when none was remembered for it.
QUMOGUI_EXPORT QString ReadServerFingerprint(const QString& address);
QUMOGUI_EXPORT void WriteServerFingerprint(const QString& address, const QString& fingerprint);

// Shows the dialog on the stored configuration; OK stores the new one and
// returns true.
QUMOGUI_EXPORT bool Execute(QWidget* parent = nullptr);

} // namespace Serverconfigdialog
