// QUMO Administratie: the desktop client of the school administration suite.
//
// The main window, login and feature modules are not in this build yet. The
// program opens its embedded school database (creating it with the demo
// school on first start) and reports what it found.

#include "Embeddedserver.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

namespace {

// The database lives in the user's data folder; QUMO_DATA_DIR chooses another
// folder (tests, demonstrations).
QString DatabasePath()
{
    QString folder = qEnvironmentVariable("QUMO_DATA_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("qumo.db"));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("qumo"));
    QCoreApplication::setApplicationName(QStringLiteral("QUMO Administratie"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUMO_VERSION));

    QTextStream out(stdout);
    out << "QUMO Administratie " << QCoreApplication::applicationVersion() << Qt::endl;
    try {
        const QString path = DatabasePath();
        const bool isNew = !QFileInfo::exists(path);
        TEmbeddedServer server(path);
        if (isNew && server.CreateDemoSchool())
            out << "Nieuwe databank met de demoschool aangemaakt: " << path << Qt::endl;
        else
            out << "Databank: " << path << Qt::endl;
        out << Sysutils::Format(QStringLiteral("Schemaversie %d"), {server.SchemaVersion()}) << Qt::endl;
    } catch (const Exception& e) {
        QTextStream(stderr) << e.Message() << Qt::endl;
        return 1;
    }
    return 0;
}
