// qumoserver: the application server of a school on the network.
//
//   qumoserver [--config FILE]             serve (the configuration's address and port)
//   qumoserver --init-db [--demo]          make the database and its administrator
//                                          (PostgreSQL: also the role and the
//                                          database, run as a cluster
//                                          administrator, e.g. sudo -u postgres)
//   qumoserver --backup FILE               write a consistent copy of the database
//                                          (PostgreSQL: through pg_dump)
//   qumoserver --fingerprint               print the certificate's fingerprint

#include "Embeddedserver.h"
#include "Pgsetup.h"
#include "Qumoservice.h"
#include "comn/Qumoutils.h"
#include "department/Discimusverzender.h"
#include "school/Schooljobs.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

QString DefaultConfigFile()
{
    const QString folder = qEnvironmentVariable("QUMO_CONFIG_DIR");
    return folder.isEmpty() ? QStringLiteral("/etc/qumo/qumoserver.ini")
                            : QDir(folder).filePath(QStringLiteral("qumoserver.ini"));
}

// A line from the terminal, without echo for a password.
QString AskLine(const QString& prompt, bool secret)
{
    QTextStream err(stderr);
    err << prompt << Qt::flush;
    termios saved{};
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (tty && secret) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    // One stream for every question: a stream reads ahead.
    static QTextStream in(stdin);
    const QString line = in.readLine();
    if (tty && secret) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        err << "\n";
    }
    return line;
}

// SIGTERM and SIGINT end the event loop through a pipe: a signal handler
// may only write.
int StopPipe[2] = {-1, -1};

void HandleStop(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(StopPipe[1], &byte, 1);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qumoserver"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("De applicatieserver van QUMO Administratie op het netwerk"));
    parser.addHelpOption();
    const QCommandLineOption configOption(QStringLiteral("config"), QStringLiteral("Het configuratiebestand."),
                                          QStringLiteral("bestand"), DefaultConfigFile());
    const QCommandLineOption initOption(QStringLiteral("init-db"),
                                        QStringLiteral("Maak de databank en de beheerder, en stop."));
    const QCommandLineOption demoOption(QStringLiteral("demo"), QStringLiteral("Met --init-db: vul een demoschool in."));
    const QCommandLineOption backupOption(QStringLiteral("backup"), QStringLiteral("Schrijf een reservekopie, en stop."),
                                          QStringLiteral("bestand"));
    const QCommandLineOption fingerprintOption(QStringLiteral("fingerprint"),
                                               QStringLiteral("Toon de vingerafdruk van het certificaat, en stop."));
    parser.addOptions({configOption, initOption, demoOption, backupOption, fingerprintOption});
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        TServiceConfig config = Qumoservice::ReadConfig(parser.value(configOption));
        const bool postgres = !config.Postgres.Database.isEmpty();
        if (!postgres && config.DatabaseFile.isEmpty())
            config.DatabaseFile = QDir(config.DataFolder).filePath(QStringLiteral("qumo.db"));
        TPostgresSettings database = config.Postgres;
        if (postgres && parser.isSet(initOption)) {
            // Signed in as the cluster's administrator (libpq's default user:
            // the system user running this), who makes the school's role and
            // database; the schema is then made as that role.
            TPostgresSettings admin = config.Postgres;
            admin.User.clear();
            const QString password = AskLine(
                QStringLiteral("Wachtwoord voor de databankrol %1 (leeg: alleen aanmelden via de socket van deze machine): ")
                    .arg(config.Postgres.User),
                true);
            for (const QString& item : Pgsetup::CreateRoleAndDatabase(admin, config.Postgres, password))
                out << "Gemaakt: " << item << "\n";
            out << Qt::flush;
            database.User.clear();
            database.Role = config.Postgres.User;
        }
        auto server = postgres ? std::make_unique<TEmbeddedServer>(database)
                               : std::make_unique<TEmbeddedServer>(config.DatabaseFile);
        Schooljobs::RegisterSchoolJobs(*server);
        const QString databaseName = postgres ? QStringLiteral("PostgreSQL-databank %1").arg(config.Postgres.Database)
                                              : config.DatabaseFile;

        if (parser.isSet(initOption)) {
            if (!server->HasUsers()) {
                // No built-in password: the administrator is named here.
                const QString name = AskLine(QStringLiteral("Naam van de beheerder: "), false);
                const QString password = AskLine(QStringLiteral("Wachtwoord: "), true);
                if (AskLine(QStringLiteral("Wachtwoord (nogmaals): "), true) != password) {
                    err << "De wachtwoorden verschillen; er werd niets aangemaakt.\n";
                    return 1;
                }
                server->CreateUser(name, password, true);
            }
            if (parser.isSet(demoOption) && !server->CreateDemoSchool())
                err << "De databank bevat al een school; de demoschool werd niet ingevuld.\n";
            out << "De databank " << databaseName << " is klaar (schemaversie " << server->SchemaVersion()
                << ").\n";
            return 0;
        }
        if (parser.isSet(backupOption)) {
            server->Backup(parser.value(backupOption));
            out << "Reservekopie geschreven naar " << parser.value(backupOption) << ".\n";
            return 0;
        }
        if (!server->HasUsers()) {
            err << "De databank heeft nog geen beheerder: start eerst qumoserver --init-db.\n";
            return 1;
        }
        TQumoService service(*server, config);
        service.Start();
        if (parser.isSet(fingerprintOption)) {
            out << service.Fingerprint() << "\n";
            return 0;
        }
        out << "qumoserver luistert op " << config.Address << ":" << service.Port() << "\n"
            << "Vingerafdruk van het certificaat (SHA-256): " << service.Fingerprint() << "\n"
            << Qt::flush;
        if (pipe(StopPipe) != 0) {
            err << "qumoserver kan zijn stopsignaal niet opvangen.\n";
            return 1;
        }
        QSocketNotifier stopNotifier(StopPipe[0], QSocketNotifier::Read);
        QObject::connect(&stopNotifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
        std::signal(SIGTERM, HandleStop);
        std::signal(SIGINT, HandleStop);
        // The school's queries to the department's pupil register leave
        // through this server's link to it (Discimuslink.h).
        TDiscimusVerzender verzender(*server);
        verzender.Start();
        const int rc = QCoreApplication::exec();
        verzender.Stop();
        service.Stop();
        return rc;
    } catch (const EQumoError& e) {
        err << e.Message() << "\n";
        return 1;
    }
}
