/*
 * Lets the user choose between an embedded database file and a network server, and keeps that
 * choice in the settings file. Execute reads the stored configuration, edits it in the dialog and
 * writes it back only after OK. The same section also holds one certificate fingerprint together
 * with the address it belongs to. Reads fall back to defaults when the settings cannot be had,
 * whereas writes let exceptions through to the caller.
 */
#include "Serverconfigdialog.h"

#include "comn/Cliconf.h"
#include "comn/Mgrapp.h"
#include "rtl/Inifiles.h"

#include "Qumodlg.h"
#include "rtl/Named.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <exception>

namespace {

// These names and values are the stored format: after renaming one, settings already on disk are
// no longer found.
const QString ServerSection = QStringLiteral("Server");
const QString KindKey = QStringLiteral("Type");
const QString FileKey = QStringLiteral("Databank");
const QString AddressKey = QStringLiteral("Adres");
const QString KindEmbedded = QStringLiteral("Ingebouwd");
const QString KindRemote = QStringLiteral("Netwerk");
const QString FingerprintKey = QStringLiteral("Vingerafdruk");
const QString FingerprintAddressKey = QStringLiteral("VingerafdrukAdres");

} // namespace

IQumoDatabase::~IQumoDatabase() = default;

QString TServerConfig::EffectiveDatabaseFile() const
{
    // A name of blanks counts as empty, so "  " gives the default file. Taking the default also
    // creates its folder.
    return DatabaseFile.trimmed().isEmpty() ? Serverconfigdialog::DefaultDatabaseFile() : DatabaseFile.trimmed();
}

TServerConfigDialog::TServerConfigDialog(const TServerConfig& config, QWidget* parent)
    : TQumoDlg(parent)
{
    setObjectName(QStringLiteral("ServerConfigDialog"));
    setWindowTitle(QStringLiteral("Connectie met server"));

    FEmbedded =
        Named<QRadioButton>(QStringLiteral("RBIngebouwd"),
                            QStringLiteral("&Ingebouwde server met een databank op deze computer"), this);
    FRemote = Named<QRadioButton>(QStringLiteral("RBServer"),
                                  QStringLiteral("&Applicatieserver op het netwerk"), this);
    auto* group = new QButtonGroup(this);
    group->addButton(FEmbedded);
    group->addButton(FRemote);

    FDatabaseFile = Named<QLineEdit>(QStringLiteral("EDDatabank"), config.DatabaseFile, this);
    // The default path is only a hint: the field stays empty, Config returns an empty name, and
    // EffectiveDatabaseFile fills in the path when it is needed.
    FDatabaseFile->setPlaceholderText(Serverconfigdialog::DefaultDatabaseFile());
    auto* browse = Named<QPushButton>(QStringLiteral("BBladeren"), QStringLiteral("&Bladeren..."), this);
    FAddress = Named<QLineEdit>(QStringLiteral("EDServerAdres"), config.ServerAddress, this);
    FAddress->setPlaceholderText(QStringLiteral("server:poort"));

    auto* grid = new QGridLayout;
    grid->addWidget(FEmbedded, 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Databankbestand:"), this), 1, 0);
    grid->addWidget(FDatabaseFile, 1, 1);
    grid->addWidget(browse, 1, 2);
    grid->addWidget(FRemote, 2, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Serveradres:"), this), 3, 0);
    grid->addWidget(FAddress, 3, 1, 1, 2);

    QDialogButtonBox* buttons = Qumodlg::AddOkCancelButtons(this, [this] { accept(); });
    connect(browse, &QPushButton::clicked, this, [this] { Browse(); });
    // One signal is enough: the two buttons exclude each other, so either choice toggles this one.
    connect(FEmbedded, &QRadioButton::toggled, this, [this] { UpdateEnabled(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    (config.Kind == TServerConfig::skRemote ? FRemote : FEmbedded)->setChecked(true);
    // Needed for a remote configuration: the embedded button then goes from unchecked to unchecked
    // and sends no toggled signal, which would leave both fields enabled.
    UpdateEnabled();
    // The height comes from the size hint, so this follows the filling of the layout.
    resize(560, sizeHint().height());
}

TServerConfigDialog::~TServerConfigDialog() = default;

// Both texts are returned whatever the kind, so a user who switches to the network server and back
// still finds the database file name.
TServerConfig TServerConfigDialog::Config() const
{
    TServerConfig config;
    config.Kind = FRemote->isChecked() ? TServerConfig::skRemote : TServerConfig::skEmbedded;
    config.DatabaseFile = FDatabaseFile->text().trimmed();
    config.ServerAddress = FAddress->text().trimmed();
    return config;
}

void TServerConfigDialog::UpdateEnabled()
{
    FDatabaseFile->setEnabled(FEmbedded->isChecked());
    FAddress->setEnabled(FRemote->isChecked());
}

void TServerConfigDialog::Browse()
{
    const QString start = FDatabaseFile->text().isEmpty() ? Serverconfigdialog::DefaultDatabaseFile() : FDatabaseFile->text();
    // A save dialog accepts the name of a file that does not exist yet, which a new database
    // needs. Nothing is written here, so picking an existing file asks no overwrite question.
    // Cancel gives an empty name and leaves the field alone.
    const QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("Databankbestand kiezen"), start,
                                                        QStringLiteral("Databanken (*.db);;Alle bestanden (*)"),
                                                        nullptr, QFileDialog::DontConfirmOverwrite);
    if (!chosen.isEmpty())
        FDatabaseFile->setText(QDir::toNativeSeparators(chosen));
}

namespace Serverconfigdialog {

// Asking for the path has side effects: each call makes the folder if needed and sets its
// permissions, even when only a placeholder text is wanted.
QString DefaultDatabaseFile()
{
    QString folder = qEnvironmentVariable("QUMO_DATA_DIR");
    if (folder.isEmpty())
        folder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("qumo"));
    // The folder holds the school's database: for its user alone.
    QDir().mkpath(folder);
    // Set on every call, because mkpath leaves the permissions of an existing folder as they are.
    // The owner's execute bit is what lets the user enter the folder on Unix.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return QDir(folder).filePath(QStringLiteral("qumo.db"));
}

TServerConfig ReadServerConfig()
{
    TServerConfig config;
    if (Mgrapp::ApplicationManager().ApplicationKey().isEmpty())
        return config;
    try {
        const auto ini = Cliconf::CreateIniFile(QString(), false);
        // Only the network value, in upper or lower case, selects the remote server; a missing or
        // unknown value leaves the embedded default.
        if (ini->ReadString(ServerSection, KindKey, KindEmbedded).compare(KindRemote, Qt::CaseInsensitive) == 0)
            config.Kind = TServerConfig::skRemote;
        config.DatabaseFile = ini->ReadString(ServerSection, FileKey, QString());
        config.ServerAddress = ini->ReadString(ServerSection, AddressKey, QString());
    } catch (const std::exception&) {
        // A fresh object, not config: a failure after Kind was read could otherwise return a
        // remote server without its address.
        return TServerConfig();
    }
    return config;
}

// Exceptions are not caught here, so a caller can tell that the choice was not stored. File and
// address are both written, whichever kind is active.
void WriteServerConfig(const TServerConfig& config)
{
    const auto ini = Cliconf::CreateIniFile(QString(), false);
    ini->WriteString(ServerSection, KindKey, config.Kind == TServerConfig::skRemote ? KindRemote : KindEmbedded);
    ini->WriteString(ServerSection, FileKey, config.DatabaseFile);
    ini->WriteString(ServerSection, AddressKey, config.ServerAddress);
    // Comes after all the values, so that they go out together.
    ini->UpdateFile();
}

// The comparison covers the whole address, port included, but not case or the blanks around the
// argument: a fingerprint kept for "school:8000" is found for " School:8000 " and not for
// "school". A failed read counts as nothing remembered.
QString ReadServerFingerprint(const QString& address)
{
    if (Mgrapp::ApplicationManager().ApplicationKey().isEmpty())
        return {};
    try {
        const auto ini = Cliconf::CreateIniFile(QString(), false);
        // A fingerprint belongs to the one address it was trusted for.
        if (ini->ReadString(ServerSection, FingerprintAddressKey, QString()).compare(address.trimmed(), Qt::CaseInsensitive) != 0)
            return {};
        return ini->ReadString(ServerSection, FingerprintKey, QString());
    } catch (const std::exception&) {
        return {};
    }
}

// There is room for one pair only: storing a fingerprint for a second address replaces the first,
// and a later read for the first address gives an empty string. Address and fingerprint must be
// written together, since the read relies on their matching.
void WriteServerFingerprint(const QString& address, const QString& fingerprint)
{
    const auto ini = Cliconf::CreateIniFile(QString(), false);
    ini->WriteString(ServerSection, FingerprintAddressKey, address.trimmed());
    ini->WriteString(ServerSection, FingerprintKey, fingerprint);
    ini->UpdateFile();
}

bool Execute(QWidget* parent)
{
    TServerConfigDialog dialog(ReadServerConfig(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The dialog still exists after exec returns, so its fields can be read here; any answer but
    // OK has left the file untouched.
    WriteServerConfig(dialog.Config());
    return true;
}

} // namespace Serverconfigdialog
