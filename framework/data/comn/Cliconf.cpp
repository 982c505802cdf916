/*
 * Builds the paths of the ini files from the config folder and the application key, and opens them
 * in the write mode the caller asks for.
 */
#include "Cliconf.h"

#include "Mgrapp.h"
#include "Qumoutils.h"
#include "rtl/Inifiles.h"

#include <QDir>
#include <QStandardPaths>

namespace Cliconf {

namespace {

QString ApplicationKey()
{
    const QString key = Mgrapp::ApplicationManager().ApplicationKey();
    if (key.isEmpty())
        Qumoutils::RaiseQumoError(QStringLiteral("De toepassing heeft nog geen sleutel: de naam van het instellingenbestand is onbekend."));
    return key;
}

} // namespace

QString GetConfigDirectory()
{
    // An empty variable counts as unset, so the standard location is used then too.
    QString folder = qEnvironmentVariable("QUMO_CONFIG_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/qumo");
    folder = QDir::cleanPath(folder);
    if (!QDir().mkpath(folder))
        Qumoutils::RaiseQumoError(QStringLiteral("Kon de map voor de instellingen niet aanmaken: %s"), {folder});
    // cleanPath drops a trailing slash except for the root folder "/", hence the test before
    // adding one.
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString GetSettingsIniFileName()
{
    // The key is fetched first, so without a key the error comes before any folder is made.
    const QString key = ApplicationKey();
    return GetConfigDirectory() + key + QStringLiteral(".ini");
}

QString GetReportsIniFileName()
{
    const QString key = ApplicationKey();
    return GetConfigDirectory() + key + QStringLiteral("Reports.ini");
}

std::unique_ptr<TMemIniFile> CreateIniFile(const QString& name, bool writeThrough)
{
    // A given name is used as it is and needs no application key.
    const QString fileName = name.isEmpty() ? GetSettingsIniFileName() : name;
    if (writeThrough)
        return std::make_unique<TIniFile>(fileName);
    return std::make_unique<TMemIniFile>(fileName);
}

} // namespace Cliconf
