// The server's SQL on PostgreSQL: a private cluster started for this
// program (Pgcluster.h) takes every schema migration once, the demo school
// and every statement of the provider catalog.

#include "Afwezigheidscodes.h"
#include "Uurverdelingfiche.h"
#include "Inschrijvingsregisterregels.h"
#include "Editguard.h"
#include "Facturatieregels.h"
#include "Embeddedserver.h"
#include "Klaspuntenmodel.h"
#include "Namecolumns.h"
#include "Pgcluster.h"
#include "Pgfreeselect.h"
#include "Providercatalog.h"
#include "Sqldialect.h"
#include "Testserver.h"

#include "comn/Qumoutils.h"
#include "rtl/Namekeys.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <stdexcept>
#include <unistd.h>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// The cluster is shared by the whole suite, while each test gets a database of its own in it, so a
// test may change or break its data without touching the next one. Tests that need rows call
// OpenDemoSchool first; the others start on the empty database of SetUp.
class PostgresTest : public ::testing::Test
{
protected:
    // The Qt application object is made before the cluster, and so before a database connection is
    // opened.
    static void SetUpTestSuite()
    {
        Testsupport::EnsureApplication();
        Cluster = new TPgCluster;
    }
    static void TearDownTestSuite()
    {
        delete Cluster;
        Cluster = nullptr;
    }

    // A machine without a working PostgreSQL skips these tests instead of failing them. The
    // counter gives each connection a new name, because Qt replaces an existing connection when a
    // name is used again.
    void SetUp() override
    {
        if (!Cluster->Started())
            GTEST_SKIP() << "no PostgreSQL for this test: " << Cluster->Error().toStdString();
        FDb = Cluster->Open(QStringLiteral("pgtest_%1").arg(++Count));
        ASSERT_TRUE(FDb.isOpen()) << FDb.lastError().text().toStdString();
    }

    // Qt wants no QSqlDatabase object left on a connection when it is removed, so the name is
    // saved first and FDb is overwritten before removeDatabase. The name is empty when SetUp
    // skipped the test before opening anything, as TearDown still runs then.
    void TearDown() override
    {
        const QString name = FDb.connectionName();
        FDb.close();
        FDb = QSqlDatabase();
        if (!name.isEmpty())
            QSqlDatabase::removeDatabase(name);
    }

    // Replaces the empty database with a copy of one that has every
    // migration and the demo school (made once per program).
    void OpenDemoSchool()
    {
        // A demo that fails to load is loaded once: every test that needs it
        // stops with the same message rather than loading it again.
        if (DemoSchool.isEmpty() && DemoError.isEmpty()) {
            {
                // The inner block ends the life of this object before removeDatabase is called on
                // its connection below.
                QSqlDatabase demo = Cluster->Open(QStringLiteral("pgtest_demo"));
                try {
                    Sqldialect::ApplyPostgresMigrations(demo);
                    Sqldialect::LoadPostgresDemo(demo);
                    // Set after both steps have succeeded, so a name in DemoSchool means a
                    // complete demo. If either step throws, it stays empty and DemoError holds the
                    // reason.
                    DemoSchool = demo.databaseName();
                } catch (const std::exception& e) {
                    DemoError = QString::fromUtf8(e.what());
                }
                // PostgreSQL refuses to copy a database while another session is connected to it,
                // so the connection must be closed before the first test asks for a copy.
                demo.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("pgtest_demo"));
        }
        // An ASSERT here would leave this helper but let the calling test go on with an empty
        // database; an exception ends the test itself.
        if (!DemoError.isEmpty())
            throw std::runtime_error("the demo school did not load: " + DemoError.toStdString());
        // Reuses TearDown to let go of the empty database that SetUp opened. The next count then
        // names the copy: if SetUp took pgtest_4, the copy becomes pgtest_5.
        TearDown();
        FDb = Cluster->Open(QStringLiteral("pgtest_%1").arg(++Count), DemoSchool);
        ASSERT_TRUE(FDb.isOpen()) << FDb.lastError().text().toStdString();
        ASSERT_GT(IntOf(QStringLiteral("SELECT COUNT(*) FROM LEERLING")), 0);
    }

    // Gives -1 when the query fails or has no row. An SQL NULL becomes 0, so a MIN over no rows
    // yields 0, which is why callers check such an id with ASSERT_GT(..., 0).
    int IntOf(const QString& sql)
    {
        QSqlQuery q(FDb);
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        return q.next() ? q.value(0).toInt() : -1;
    }

    // The ASSERT leaves this method but not the test that called it: a failed statement is
    // reported and the test carries on with the lines that follow.
    void Exec(const QString& sql)
    {
        QSqlQuery q(FDb);
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }

    static inline TPgCluster* Cluster = nullptr;
    // Counts on across all tests of the program and is never set back, which keeps the connection
    // names distinct.
    static inline int Count = 0;
    // Empty both before the first use and after a failed load; DemoError tells the two apart.
    static inline QString DemoSchool;
    static inline QString DemoError;
    QSqlDatabase FDb;
};

TEST_F(PostgresTest, MigrationsRunOncePerDatabaseAndRecordTheirVersion)
{
    // The number of migration files is the expected number of rows in SCHEMA_VERSION, since each
    // file records one version.
    const int files = QDir(QStringLiteral(":/qumoserver/schema")).entryList({QStringLiteral("*.sql")}, QDir::Files).size();
    // The version to reach comes from an embedded server in memory rather than from a constant, so
    // a new migration needs no change here and both databases must end at the same number.
    const int latest = TEmbeddedServer(QStringLiteral(":memory:")).SchemaVersion();
    EXPECT_EQ(Sqldialect::ApplyPostgresMigrations(FDb), latest);
    EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM SCHEMA_VERSION")), files);
    EXPECT_EQ(IntOf(QStringLiteral("SELECT MAX(SV_VERSIE) FROM SCHEMA_VERSION")), latest);
    // A second start finds nothing to do.
    EXPECT_EQ(Sqldialect::ApplyPostgresMigrations(FDb), latest);
    EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM SCHEMA_VERSION")), files);

    // Names compare without regard to case, as on SQLite; ids are generated.
    QSqlQuery q(FDb);
    // GB_ID is left out, so the database has to supply it; the count further down asks for GB_ID >
    // 0.
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO GEBRUIKER (GB_NAAM, GB_SALT, GB_HASH, GB_ITERATIES) "
                                      "VALUES ('Jan', 'x', 'y', 1000)")))
        << q.lastError().text().toStdString();
    // 'JAN' must collide with the stored 'Jan'. The plain query is used instead of Exec because
    // Exec would report the expected failure.
    EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO GEBRUIKER (GB_NAAM, GB_SALT, GB_HASH, GB_ITERATIES) "
                                       "VALUES ('JAN', 'x', 'y', 1000)")));
    EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM GEBRUIKER WHERE GB_NAAM = 'jan' AND GB_ID > 0")), 1);
}

TEST_F(PostgresTest, TheDemoSchoolAndEveryCatalogStatementAreAccepted)
{
    // OpenDemoSchool reports a failed load by throwing, which this turns into a fatal failure with
    // the test stopped.
    ASSERT_NO_THROW(OpenDemoSchool());
    TEmbeddedServer sqlite(QStringLiteral(":memory:"));
    sqlite.CreateDemoSchool();
    const auto session = sqlite.NewSession();
    // Both databases load the demo school by their own route; equal counts in these tables show
    // that no rows were lost or added on the way to PostgreSQL.
    for (const QString& table : {QStringLiteral("LEERLING"), QStringLiteral("KLAS"), QStringLiteral("PARMTAB")}) {
        QSqlQuery local = session->Exec(QStringLiteral("SELECT COUNT(*) FROM ") + table);
        ASSERT_TRUE(local.next());
        EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM ") + table), local.value(0).toInt()) << table.toStdString();
    }

    // Every provider, command and query plans on PostgreSQL with its
    // parameters typed as declared.
    TProviderCatalog catalog;
    catalog.LoadResources();
    QStringList refused;
    int checked = 0;
    for (TCatalogKind kind : {TCatalogKind::ckProvider, TCatalogKind::ckCommand, TCatalogKind::ckQuery}) {
        for (const QString& name : catalog.Names(kind)) {
            const TCatalogEntry* entry = catalog.Find(kind, name);
            if (!entry || entry->Sql.trimmed().isEmpty())
                continue; // served by a handler of the job library
            // Every placeholder as the NULL of its declared type.
            const QString typed = Providercatalog::CompileSql(
                                      Sqldialect::Translate(entry->Sql, Sqldialect::TDialect::PostgreSQL),
                                      [&](const QString& name) {
                                          // This name is the placeholder's and hides the catalog
                                          // entry's name of the loop. A placeholder that the entry
                                          // does not declare gets its type from
                                          // BuiltinPostgresType.
                                          const TCatalogParam* param = entry->FindParam(name);
                                          return QStringLiteral("CAST(NULL AS %1)")
                                              .arg(param ? Sqldialect::PostgresType(param->DataType) : Sqldialect::BuiltinPostgresType(name));
                                      })
                                      .Text;
            QSqlQuery q(FDb);
            // After an error PostgreSQL refuses further statements in the same transaction, so
            // each entry has its own and is rolled back. EXPLAIN plans a statement without running
            // it, so commands that write change no rows.
            FDb.transaction();
            if (!q.exec(QStringLiteral("EXPLAIN ") + typed))
                refused << entry->Source + QStringLiteral(" ") + name + QStringLiteral(": ") + q.lastError().databaseText();
            FDb.rollback();
            ++checked;
        }
    }
    // Without a lower bound, a catalog that loaded empty would pass, since nothing would have been
    // refused. Refusals are collected rather than asserted one by one, so a single run lists them
    // together.
    EXPECT_GT(checked, 100);
    EXPECT_TRUE(refused.isEmpty()) << refused.join(QLatin1Char('\n')).toStdString();

    // Every editable provider writes back the same columns on both
    // databases: the columns that come from its own table.
    QStringList differing;
    int editable = 0;
    for (const QString& name : catalog.Names(TCatalogKind::ckProvider)) {
        const TCatalogEntry* entry = catalog.Find(TCatalogKind::ckProvider, name);
        if (!entry || !entry->Editable() || entry->Sql.trimmed().isEmpty())
            continue;
        ++editable;
        // ColumnOrigins tells from the given connection where the result columns come from, and
        // WritableFields reduces that to the columns that can be written back. The entry is the
        // same in both calls; only the database differs.
        const QSet<QString> onSqlite = Providercatalog::WritableFields(*entry, Sqldialect::ColumnOrigins(session->Database(), *entry));
        QSet<QString> onPostgres;
        try {
            onPostgres = Providercatalog::WritableFields(*entry, Sqldialect::ColumnOrigins(FDb, *entry));
        } catch (const EServerError& e) {
            // A provider whose origins cannot be determined on PostgreSQL is noted as a difference
            // and the loop goes on with the next one.
            differing << name + QStringLiteral(": ") + e.Message();
            continue;
        }
        // Two empty sets would compare equal, so an editable provider without a single writable
        // column counts as a difference as well.
        if (onSqlite != onPostgres || onSqlite.isEmpty())
            differing << name + QStringLiteral(": ") + QStringList(onSqlite.values()).join(QLatin1Char(','))
                             + QStringLiteral(" / ") + QStringList(onPostgres.values()).join(QLatin1Char(','));
    }
    EXPECT_GT(editable, 50);
    EXPECT_TRUE(differing.isEmpty()) << differing.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PostgresTest, GeneratedIdsFollowTheRowsGivenTheirIds)
{
    OpenDemoSchool();
    // The demo rows were stored with explicit ids, which do not move a PostgreSQL sequence by
    // themselves. The insert below leaves out IU_ID and must get the highest id plus one, so the
    // sequence must have been set past the existing rows.
    const int highest = IntOf(QStringLiteral("SELECT MAX(IU_ID) FROM INUIT"));
    Exec(QStringLiteral("INSERT INTO INUIT (IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING) VALUES (1, 1, '2027-09-01')"));
    EXPECT_EQ(IntOf(QStringLiteral("SELECT MAX(IU_ID) FROM INUIT")), highest + 1);
}

// The rule on which pupils and staff members a user may change, with the
// cases of the embedded server's tests: Jan is staff member 2, whose only
// contract is in institution 1 (the primary school).
TEST_F(PostgresTest, TheEditRuleHoldsUsersToTheirInstitutions)
{
    OpenDemoSchool();
    // Installed before the user and the switches are set up; those statements still pass, because
    // they run outside an edit scope.
    ASSERT_NO_THROW(Editguard::InstallPostgres(FDb));
    Exec(QStringLiteral("INSERT INTO GEBRUIKER (GB_NAAM, GB_SALT, GB_HASH, GB_ITERATIES) VALUES ('jan', 'x', 'y', 1000)"));
    const int jan = IntOf(QStringLiteral("SELECT GB_ID FROM GEBRUIKER WHERE GB_NAAM = 'jan'"));
    // This link makes the user Jan staff member 2, from whose contract his institution follows.
    Exec(QStringLiteral("UPDATE PERSONEEL SET PS_USER_FK = %1 WHERE PS_ID = 2").arg(jan));
    // The value '1' switches the rule on, LLBAES for pupils and PSBAES for staff. The last case
    // sets PSBAES back to '0' and expects the staff rule to be gone.
    Exec(QStringLiteral("UPDATE PARMTAB SET P_EXTRA = '1' WHERE P_TYPE = 'DBPAR' AND P_CODE IN ('LLBAES', 'PSBAES')"));

    // The refusal of a write by the user; empty when it was allowed.
    const auto write = [&](int user, bool admin, const QString& sql) {
        // The first scope names the user; the second is given just the connection, so it is made
        // while the first one lives. Both end with the lambda, which leaves the statements between
        // two writes unchecked.
        const Editguard::TEditScope scope(user, admin);
        const Editguard::TPostgresScope onConnection(FDb);
        QSqlQuery q(FDb);
        const bool done = q.exec(sql);
        // An error that PostgresRefusal does not recognise gives an empty text, which would read
        // as an allowed write. It is therefore returned as a database error, which matches neither
        // expected outcome.
        const QString refusal = done ? QString() : Editguard::PostgresRefusal(q.lastError());
        if (!done && refusal.isEmpty())
            return QStringLiteral("database error: ") + q.lastError().databaseText();
        return refusal;
    };
    // Only the beginning of the message is given, as the comparison below uses startsWith.
    const QString pupil = QStringLiteral("Onvoldoende rechten: deze leerling hoort niet bij een instelling");
    const QString staff = QStringLiteral("Onvoldoende rechten: dit personeelslid hoort niet bij een instelling");
    // Arrange is an optional statement that prepares the case, with %1 for Jan's user id. Refused
    // points to the expected text, or is null when the write must be allowed.
    struct TCase
    {
        const char* Name;
        const char* Arrange;
        const char* Sql;
        const QString* Refused;
    };
    // Pupil 13 is refused by default but allowed once LLISID lists school 2 or LLBAES is '0'. For
    // moves and enrolments the target counts: pupil 1 is Jan's own, yet may not go to class group
    // 3 or school 2, while pupil 13 may be enrolled in school 1.
    const TCase cases[] = {
        {"a pupil of his own school", nullptr, "UPDATE LEERLING SET LL_EMAIL = 'n@x.be' WHERE LL_ID = 1", nullptr},
        {"a pupil of another school", nullptr, "UPDATE LEERLING SET LL_EMAIL = 'n@x.be' WHERE LL_ID = 13", &pupil},
        {"a pupil of both schools", nullptr, "DELETE FROM LEERLINGADRES WHERE LA_LEERLING_FK = 7", nullptr},
        {"the other school listed in LLISID",
         "INSERT INTO GEBRUIKERWAARDE (GW_GB_FK, GW_NAAM, GW_WAARDE) VALUES (%1, 'LLISID', '5,2')",
         "UPDATE LEERLING SET LL_EMAIL = 'n@x.be' WHERE LL_ID = 13", nullptr},
        {"his value LLBAES 0 frees him",
         "INSERT INTO GEBRUIKERWAARDE (GW_GB_FK, GW_NAAM, GW_WAARDE) VALUES (%1, 'LLBAES', '0')",
         "UPDATE LEERLING SET LL_EMAIL = 'n@x.be' WHERE LL_ID = 13", nullptr},
        {"a career line of a pupil of another school", nullptr, "UPDATE LOOPBAAN SET LB_KLASNUMMER = 3 WHERE LB_ID = 13",
         &pupil},
        {"moving his own pupil's line into the other school", nullptr,
         "UPDATE LOOPBAAN SET LB_KLASGROEP_FK = 3 WHERE LB_ID = 1", &pupil},
        {"an enrolment in the other school", nullptr,
         "INSERT INTO INUIT (IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING) VALUES (1, 2, '2027-09-01')", &pupil},
        {"an enrolment in his own school", nullptr,
         "INSERT INTO INUIT (IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING) VALUES (13, 1, '2027-09-01')", nullptr},
        {"a staff member of both institutions", nullptr, "UPDATE PERSONEEL SET PS_EMAIL = 'n@x.be' WHERE PS_ID = 1",
         nullptr},
        {"a staff member of the other institution", nullptr,
         "UPDATE PERSONEEL SET PS_EMAIL = 'n@x.be' WHERE PS_ID = 3", &staff},
        {"a contract in the other institution", nullptr,
         "INSERT INTO DIENSTVERBAND (DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK) VALUES (1, 2, 2)", &staff},
        {"the rule switched off", "UPDATE PARMTAB SET P_EXTRA = '0' WHERE P_TYPE = 'DBPAR' AND P_CODE = 'PSBAES'",
         "UPDATE PERSONEEL SET PS_EMAIL = 'n@x.be' WHERE PS_ID = 3", nullptr},
    };
    // Each case in a transaction of its own that is undone afterwards.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The transaction covers the arranging statement too, so a value such as LLISID added for
        // one case is gone before the next.
        FDb.transaction();
        if (c.Arrange)
            Exec(QString::fromLatin1(c.Arrange).replace(QLatin1String("%1"), QString::number(jan)));
        const QString refusal = write(jan, false, QString::fromLatin1(c.Sql));
        if (c.Refused)
            EXPECT_TRUE(refusal.startsWith(*c.Refused)) << refusal.toStdString();
        else
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        // Also needed after a refusal, as PostgreSQL accepts no further statement in a transaction
        // in which one has failed.
        FDb.rollback();
    }
    // The administrator is never held, and writes outside a scope (the
    // migrations, the demo school) are not checked.
    EXPECT_TRUE(write(jan, true, QStringLiteral("UPDATE LEERLING SET LL_EMAIL = 'n@x.be' WHERE LL_ID = 13")).isEmpty());
    QSqlQuery q(FDb);
    // The very statement that Jan was refused for pupil 13 passes on the same connection once no
    // scope is open.
    EXPECT_TRUE(q.exec(QStringLiteral("UPDATE LEERLING SET LL_EMAIL = 'n@x.be' WHERE LL_ID = 13")));
}

// Free selects: one statement, only the caller's tables and the ordinary
// functions, read-only, within their time and rows.
TEST_F(PostgresTest, FreeSelectsReadOnlyWhatTheCallerMay)
{
    OpenDemoSchool();
    // Roles belong to the whole cluster and not to one database, so the database name in it keeps
    // this role apart from one made for another database.
    const QString role = QStringLiteral("qumo_vrij_") + FDb.databaseName();
    // The role may read INSTELLING, but select.Tables below leaves it out. The first refused case
    // thus tests the caller's own list of tables rather than the rights of the role.
    ASSERT_NO_THROW(Freeselect::InstallPostgresRole(FDb, role, {QStringLiteral("LEERLING"), QStringLiteral("KLAS"),
                                                                QStringLiteral("INSTELLING")}));
    Freeselect::TPostgresSelect select;
    select.Role = role;
    select.Tables = {QStringLiteral("LEERLING"), QStringLiteral("KLAS")};
    // The limit is 300 milliseconds, while the message expected for the slow case speaks of 1
    // second.
    select.TimeLimit = std::chrono::milliseconds(300);
    select.MaxRows = 5;
    // :ID becomes 3 and any other parameter an invalid QVariant, which is how :LEEG ends up as
    // NULL in the result.
    select.ValueOf = [](const QString& name) {
        return name == QLatin1String("ID") ? QVariant(3) : QVariant();
    };
    const int pupils = IntOf(QStringLiteral("SELECT COUNT(*) FROM LEERLING"));
    // There must be more pupils than MaxRows, or the limited select below would have nothing to
    // cut off.
    ASSERT_GT(pupils, 5);

    // Starts as true so that the check after the first select proves that RunPostgres sets it to
    // false.
    bool more = true;
    const TDataPacket one = Freeselect::RunPostgres(
        FDb,
        QStringLiteral("SELECT LL_ID, UPPER(LL_NAAM) AS NAAM, :LEEG AS LEEG, CAST(LL_ID AS VARCHAR(10)) AS T, "
                       "CASE WHEN LL_ID > 1 THEN COALESCE(LL_NAAM, 'x') END AS C, EXTRACT(YEAR FROM LL_GEBOORTEDATUM) AS J, "
                       "(SELECT COUNT(*) FROM KLAS) AS K FROM LEERLING WHERE LL_ID = :ID;"),
        select, &more);
    // One row comes back for LL_ID 3. The semicolon that ends the statement is accepted, as are
    // the casts, the CASE, EXTRACT and a sub-select on the second permitted table.
    ASSERT_EQ(one.Rows.size(), 1);
    EXPECT_FALSE(more);
    EXPECT_EQ(one.Rows.at(0).at(0).toInt(), 3);
    EXPECT_EQ(one.Fields.at(0).DataType, TFieldType::ftInteger);
    EXPECT_EQ(one.Fields.at(1).DataType, TFieldType::ftString);
    EXPECT_TRUE(one.Rows.at(0).at(2).isNull());
    const TDataPacket limited = Freeselect::RunPostgres(
        FDb, QStringLiteral("WITH k AS (SELECT LL_ID FROM LEERLING) SELECT LL_ID FROM k ORDER BY LL_ID"), select, &more);
    // Exactly MaxRows rows arrive, with more telling that others were left out. The name k,
    // defined by the WITH itself, is not taken for a forbidden table.
    EXPECT_EQ(limited.Rows.size(), 5);
    EXPECT_TRUE(more);

    // Refusal is a fragment of the expected message, long enough to tell which check refused the
    // statement.
    struct TCase
    {
        const char* Name;
        const char* Sql;
        const char* Refusal;
    };
    // In the case with the escaped quote, PostgreSQL reads E'\'' as a complete text of one quote,
    // after which a DELETE follows. Read without the backslash escape, everything up to the last
    // quote would be a single text.
    const TCase cases[] = {
        {"a table the role reads, but not this caller", "SELECT IS_ID FROM INSTELLING", "de tabel INSTELLING niet"},
        {"the users' password hashes", "SELECT GB_HASH FROM GEBRUIKER", "de tabel GEBRUIKER niet"},
        {"a private table in a sub-select", "SELECT LL_ID FROM LEERLING WHERE LL_ID IN (SELECT GB_ID FROM GEBRUIKER)",
         "de tabel GEBRUIKER niet"},
        {"a query hidden in a function", "SELECT query_to_xml('SELECT * FROM GEBRUIKER', true, true, '')",
         "de functie query_to_xml niet"},
        {"changing the role", "SELECT set_config('role', 'qumo', false)", "de functie set_config niet"},
        {"waiting", "SELECT LL_ID FROM LEERLING WHERE pg_sleep(5)::text = ''", "de functie pg_sleep niet"},
        {"a catalog of the system", "SELECT relname FROM pg_class", "de tabel PG_CLASS niet"},
        {"a view of the system", "SELECT query FROM pg_stat_activity", "de tabel PG_STAT_ACTIVITY niet"},
        {"a second statement", "SELECT 1; DELETE FROM LEERLING", "Alleen één SELECT"},
        {"a second statement behind an escaped quote", "SELECT E'\\''; DELETE FROM LEERLING; --'", "Ongeldige opvraging"},
        {"a write in a WITH", "WITH d AS (DELETE FROM LEERLING RETURNING LL_ID) SELECT LL_ID FROM d",
         "Ongeldige opvraging"},
        {"a long text on request", "SELECT repeat('x', 100000000)", "de functie repeat niet"},
        {"dollar quotes", "SELECT $$x$$", "het teken $"},
        {"too long", "SELECT COUNT(*) FROM LEERLING a, LEERLING b, LEERLING c, LEERLING d, LEERLING e, LEERLING f, KLAS g",
         "langer dan 1 seconden"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Stays empty when nothing is thrown, and an empty text contains none of the fragments, so
        // a statement that wrongly passes fails the check.
        QString refusal;
        try {
            Freeselect::RunPostgres(FDb, QString::fromUtf8(c.Sql), select, &more);
        } catch (const EServerError& e) {
            refusal = e.Message();
        }
        EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.Refusal))) << refusal.toStdString();
    }
    // Nothing was written, and the connection is free for the next call.
    EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM LEERLING")), pupils);
    // If the call left its role or its read-only transaction on the connection, it would show
    // here. The user must differ from the role and transaction_read_only must be off.
    QSqlQuery q(FDb);
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT current_user, current_setting('transaction_read_only')")));
    ASSERT_TRUE(q.next());
    EXPECT_NE(q.value(0).toString(), role);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("off"));
}

// The search columns of a name: PostgreSQL computes what the client and
// the embedded server compute, and keeps them with the names.
TEST_F(PostgresTest, NameKeysAreTheClientsAndFollowTheNames)
{
    OpenDemoSchool();
    // Makes one stored name lack its key before the installation, so that the count further down
    // proves that installing fills in existing rows.
    Exec(QStringLiteral("UPDATE LEERLING SET LL_SOUNDEXNAAM = NULL WHERE LL_ID = 1"));
    ASSERT_NO_THROW(Namecolumns::InstallPostgres(FDb));
    // The list mixes what the two implementations could treat differently: spaces, hyphens,
    // apostrophes, accented capitals, a digit in front, letters outside Western European
    // alphabets, a Chinese character and the empty name.
    const QStringList names{
        QStringLiteral("Van den Broeck-Dupré"), QStringLiteral("Peeters"),  QStringLiteral("Pieters"),
        QStringLiteral("Ashcraft"),             QStringLiteral("Tymczak"),  QStringLiteral("Pfister"),
        QStringLiteral("Honeyman"),             QStringLiteral("Ümit"),     QStringLiteral("Çelik"),
        QStringLiteral("o'Neill"),              QStringLiteral("1e"),       QStringLiteral("Ñuñez Ñ"),
        QStringLiteral("ÉLODIE"),               QStringLiteral("x"),        QStringLiteral(""),
        QStringLiteral("Łukasz Żółć"),          QStringLiteral("Ørsted"),   QStringLiteral("李"),
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QSqlQuery q(FDb);
        // The casts give both placeholders a definite type, by which PostgreSQL can pick the
        // function.
        q.prepare(QStringLiteral("SELECT qumo_sortnaam(CAST(? AS TEXT)), qumo_soundex(CAST(? AS TEXT))"));
        q.addBindValue(name);
        q.addBindValue(name);
        ASSERT_TRUE(q.exec() && q.next()) << q.lastError().text().toStdString();
        // The expected values are computed by Namekeys at run time instead of being written out,
        // so a change to one side alone fails here.
        EXPECT_EQ(q.value(0).toString(), Namekeys::SortKey(name));
        EXPECT_EQ(q.value(1).toInt(), Namekeys::SoundEx(name));
    }
    // Rows stored without them got them; a new or renamed person gets them.
    EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM LEERLING WHERE LL_NAAM IS NOT NULL AND LL_SOUNDEXNAAM IS NULL")), 0);
    // Only the name is changed; both key columns must follow by themselves. 'Van Acker-Dupré'
    // loses its capitals, space, hyphen and accent and becomes 'vanackerdupre'.
    Exec(QStringLiteral("UPDATE PERSONEEL SET PS_NAAM = 'Van Acker-Dupré' WHERE PS_ID = 1"));
    QSqlQuery q(FDb);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT PS_NAAMSORT, PS_SOUNDEXNAAM FROM PERSONEEL WHERE PS_ID = 1")) && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("vanackerdupre"));
    EXPECT_EQ(q.value(1).toInt(), Namekeys::SoundEx(QStringLiteral("Van Acker-Dupré")));
}

// A class that loses its points model loses its titulars and grades with it,
// in the same statement, as on SQLite.
TEST_F(PostgresTest, AClassLosingItsPointsModelLosesItsTitularsAndGrades)
{
    OpenDemoSchool();
    ASSERT_NO_THROW(Klaspuntenmodel::InstallPostgres(FDb));
    // Both NULL and 0 mean that a class has no points model, so both are left out when choosing
    // one.
    const int klas = IntOf(QStringLiteral("SELECT MIN(KL_ID) FROM KLAS WHERE KL_PUNTENMODEL_FK IS NOT NULL AND KL_PUNTENMODEL_FK <> 0"));
    ASSERT_GT(klas, 0) << "the demo gives a class a points model";
    const QString ofKlas = QString::number(klas);
    Exec(QStringLiteral("INSERT INTO KLASVAKONDERDEEL (KV_ID, KV_KLAS_FK, KV_VAKONDERDEEL_ID, KV_VAK_ID) "
                        "VALUES (990001, %1, 1, 1)").arg(ofKlas));
    // The pupil and the subject part are taken as the lowest existing ids, so the references are
    // valid whatever the demo contains.
    Exec(QStringLiteral("INSERT INTO LEERLINGPUNT (LP_ID, LP_KLAS_FK, LP_LEERLING_FK, LP_VAKONDERDEEL_FK) "
                        "SELECT 990001, %1, MIN(LL_ID), (SELECT MIN(MN_ID) FROM VAKONDERDEEL) FROM LEERLING").arg(ofKlas));
    // Confirms that the grade was stored; otherwise the zero counted after the model is removed
    // would prove nothing.
    ASSERT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM LEERLINGPUNT WHERE LP_KLAS_FK = %1").arg(ofKlas)), 1);
    // Giving the same model again takes nothing away.
    Exec(QStringLiteral("UPDATE KLAS SET KL_PUNTENMODEL_FK = KL_PUNTENMODEL_FK WHERE KL_ID = %1").arg(ofKlas));
    // The column is written here, but its value stays the same. The check is for more than zero
    // because the class may have titulars of its own besides the one added.
    EXPECT_GT(IntOf(QStringLiteral("SELECT COUNT(*) FROM KLASVAKONDERDEEL WHERE KV_KLAS_FK = %1").arg(ofKlas)), 0);
    // No delete is sent for the two other tables, so the rows counted as gone below were removed
    // by what InstallPostgres put in the database.
    Exec(QStringLiteral("UPDATE KLAS SET KL_PUNTENMODEL_FK = NULL WHERE KL_ID = %1").arg(ofKlas));
    EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM KLASVAKONDERDEEL WHERE KV_KLAS_FK = %1").arg(ofKlas)), 0);
    EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM LEERLINGPUNT WHERE LP_KLAS_FK = %1").arg(ofKlas)), 0);

    // A subject part that goes takes its grades with it.
    Exec(QStringLiteral("INSERT INTO LEERLINGPUNT (LP_ID, LP_KLAS_FK, LP_LEERLING_FK, LP_VAKONDERDEEL_FK) "
                        "SELECT 990002, %1, MIN(LL_ID), (SELECT MIN(MN_ID) FROM VAKONDERDEEL) FROM LEERLING").arg(ofKlas));
    // The sub-select finds the same lowest subject part that grade 990002 was given, since none
    // was added in between.
    Exec(QStringLiteral("DELETE FROM VAKONDERDEEL WHERE MN_ID = (SELECT MIN(MN_ID) FROM VAKONDERDEEL)"));
    EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM LEERLINGPUNT WHERE LP_ID = 990002")), 0);
}

// A career line's scores are percentages with three decimals: 49.999 stays
// below the pass mark.
TEST_F(PostgresTest, ACareerLineKeepsItsScoresWithThreeDecimals)
{
    OpenDemoSchool();
    const int line = IntOf(QStringLiteral("SELECT MIN(VL_ID) FROM VWOLOOPBAAN"));
    ASSERT_GT(line, 0) << "the demo school has career lines";
    // With two decimals 49.999 would be stored as 50.00 and 43.333 as 43.33, so these values show
    // a loss of precision at once.
    Exec(QStringLiteral("UPDATE VWOLOOPBAAN SET VL_SCORE = 49.999, VL_SCORETWEEDEZIT = 43.333 WHERE VL_ID = %1").arg(line));
    QSqlQuery q(FDb);
    // The scores are read as text, so the stored digits are compared and no conversion to a
    // floating-point number can round them.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT CAST(VL_SCORE AS TEXT), CAST(VL_SCORETWEEDEZIT AS TEXT) FROM VWOLOOPBAAN "
                                      "WHERE VL_ID = %1").arg(line)));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("49.999"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("43.333"));
}

// An official absence code keeps its ties and stays when a user writes; the
// server's own writes (no scope) and the free fields are not checked.
TEST_F(PostgresTest, AnOfficialAbsenceCodeKeepsItsTiesForAUser)
{
    OpenDemoSchool();
    // Two installations are needed: the edit guard for the scopes that mark a user's write, and
    // the rule on absence codes itself.
    ASSERT_NO_THROW(Editguard::InstallPostgres(FDb));
    ASSERT_NO_THROW(Afwezigheidscodes::InstallPostgres(FDb));
    const int code = IntOf(QStringLiteral("SELECT MIN(AC_ID) FROM ABSENTIECODE WHERE AC_RECORDTYPE = 'O'"));
    ASSERT_GT(code, 0) << "the demo school has official codes";
    const QString id = QString::number(code);
    const auto write = [&](const QString& sql) {
        // The scope is that of an administrator, so the refusals below show that even an
        // administrator is held to this rule.
        const Editguard::TEditScope scope(1, true);
        const Editguard::TPostgresScope onConnection(FDb);
        QSqlQuery q(FDb);
        if (q.exec(sql))
            return QString();
        const QString refusal = Afwezigheidscodes::PostgresRefusal(q.lastError());
        // As the caller expects either an exact refusal or an empty text, an unrecognised database
        // error is passed on under a label of its own.
        return refusal.isEmpty() ? QStringLiteral("database error: ") + q.lastError().databaseText() : refusal;
    };
    const QString deleteRefused = QString::fromUtf8(Afwezigheidscodes::DeleteRefused);
    const QString changeRefused = QString::fromUtf8(Afwezigheidscodes::ChangeRefused);
    EXPECT_EQ(write(QStringLiteral("DELETE FROM ABSENTIECODE WHERE AC_ID = %1").arg(id)), deleteRefused);
    EXPECT_EQ(write(QStringLiteral("UPDATE ABSENTIECODE SET AC_CODE = 'QQ' WHERE AC_ID = %1").arg(id)), changeRefused);
    EXPECT_EQ(write(QStringLiteral("UPDATE ABSENTIECODE SET AC_ZEROZU = NULL WHERE AC_ID = %1").arg(id)), changeRefused);
    // Flips the value so that the update is a real change whatever the demo holds: '+' becomes
    // '-', and anything else, NULL included, becomes '+'.
    EXPECT_EQ(write(QStringLiteral("UPDATE ABSENTIECODE SET AC_VERIFICATIEREGISTER = "
                                   "CASE AC_VERIFICATIEREGISTER WHEN '+' THEN '-' ELSE '+' END WHERE AC_ID = %1").arg(id)),
              changeRefused);
    // The description is not one of the ties, so the same official code accepts this change.
    EXPECT_EQ(write(QStringLiteral("UPDATE ABSENTIECODE SET AC_OMSCHRIJVING = 'Anders' WHERE AC_ID = %1").arg(id)),
              QString());
    // An institution's own code goes freely.
    Exec(QStringLiteral("UPDATE ABSENTIECODE SET AC_RECORDTYPE = 'U' WHERE AC_ID = %1").arg(id));
    // The row is the one whose deletion was refused above. Only its record type has changed from
    // 'O' to 'U', so the type alone decides.
    EXPECT_EQ(write(QStringLiteral("DELETE FROM ABSENTIECODE WHERE AC_ID = %1").arg(id)), QString());
    // The server's own writes are not checked.
    const int other = IntOf(QStringLiteral("SELECT MIN(AC_ID) FROM ABSENTIECODE WHERE AC_RECORDTYPE = 'O'"));
    // Exec opens no scope, and the row it deletes is still of type 'O', which a user's write was
    // refused.
    Exec(QStringLiteral("DELETE FROM ABSENTIECODE WHERE AC_ID = %1").arg(other));
    EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM ABSENTIECODE WHERE AC_ID = %1").arg(other)), 0);
}

// A server job that checked the user's rights writes past the rule on a
// user's documents while its server scope lives, and only then.
TEST_F(PostgresTest, TheServersOwnWritesPassTheDocumentRuleOnlyWithinTheirScope)
{
    OpenDemoSchool();
    ASSERT_NO_THROW(Editguard::InstallPostgres(FDb));
    ASSERT_NO_THROW(Facturatieregels::InstallPostgres(FDb));
    // A delivery of A3 (book 7, locked up to June 2025) of May 2025.
    Exec(QStringLiteral("INSERT INTO COMMDOC (CD_ID, CD_DETAILBOOK_FK, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, "
                        "CD_DUEDATE, CD_SUMTOTAL, CD_IDEN_FK, ID_ID, ID_NAME, CD_TYPEIDEN, CD_STATUS, CD_DOMICIL) "
                        "VALUES (9101, 7, 2025, 5, 9101, '2025-05-15', '2025-05-15', 0, 1, 1, 'Peeters', 'L', '1', '-')"));
    // These scopes last until the end of the test, unlike those made inside the write lambda of
    // other tests. Each server scope below is therefore nested in the user's scope and must give
    // way to it again when it ends.
    const Editguard::TEditScope scope(1, false);
    const Editguard::TPostgresScope onConnection(FDb);
    const auto write = [&](const QString& sql) {
        QSqlQuery q(FDb);
        if (q.exec(sql))
            return QString();
        const QString refusal = Facturatieregels::PostgresRefusal(q.lastError());
        return refusal.isEmpty() ? QStringLiteral("database error: ") + q.lastError().databaseText() : refusal;
    };
    const QString refused = QString::fromUtf8(Facturatieregels::DocumentRefused);
    const QString remove = QStringLiteral("DELETE FROM COMMDOC WHERE CD_ID = 9101");
    // Establishes that the user alone is refused, without which the allowed writes below would say
    // nothing about the server scope.
    EXPECT_EQ(write(remove), refused);
    {
        const Editguard::TServerWriteScope server(FDb);
        EXPECT_EQ(write(QStringLiteral("UPDATE COMMDOC SET CD_MEMO = 'leeg' WHERE CD_ID = 9101")), QString());
    }
    // The same delete is refused again as soon as the block is left, so the end of the server
    // scope restores the rule. It also leaves the row in place for the last step.
    EXPECT_EQ(write(remove), refused);
    {
        const Editguard::TServerWriteScope server(FDb);
        EXPECT_EQ(write(remove), QString());
    }
    EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM COMMDOC WHERE CD_ID = 9101")), 0);
}

// A second active hour allocation fiche of an institution and school year is
// refused in the transaction that stores it; inactive ones and other years
// go freely.
TEST_F(PostgresTest, OnlyOneHourAllocationFicheOfAnInstitutionAndYearIsActive)
{
    OpenDemoSchool();
    ASSERT_NO_THROW(Uurverdelingfiche::InstallPostgres(FDb));
    const auto write = [&](const QString& sql) {
        QSqlQuery q(FDb);
        if (q.exec(sql))
            return QString();
        const QString refusal = Uurverdelingfiche::PostgresRefusal(q.lastError());
        return refusal.isEmpty() ? QStringLiteral("database error: ") + q.lastError().databaseText() : refusal;
    };
    const QString refused = QString::fromUtf8(Uurverdelingfiche::TweedeActieveFiche);
    // The test rests on fiche 1 being active, which is bit value 2 in UF_FLAGS. If the demo
    // changed this, the refusals below would no longer be due.
    ASSERT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM UURVERDELINGFICHE WHERE UF_ID = 1 AND (UF_FLAGS & 2) <> 0")), 1);
    EXPECT_EQ(write(QStringLiteral("INSERT INTO UURVERDELINGFICHE (UF_ID, UF_CODE, UF_OMSCHRIJVING, UF_SCHOOLJAAR_FK, "
                                   "UF_INSTELLING_FK, UF_FLAGS) VALUES (90, 'B', 'Tweede', 2, 1, 2)")),
              refused);
    // Id 90 can be used again because the refused insert stored nothing. With flags 0 the fiche is
    // inactive, so it may stand beside the active one of the same institution and year.
    EXPECT_EQ(write(QStringLiteral("INSERT INTO UURVERDELINGFICHE (UF_ID, UF_CODE, UF_OMSCHRIJVING, UF_SCHOOLJAAR_FK, "
                                   "UF_INSTELLING_FK, UF_FLAGS) VALUES (90, 'B', 'Tweede', 2, 1, 0)")),
              QString());
    // Activating an existing fiche is checked like inserting an active one.
    EXPECT_EQ(write(QStringLiteral("UPDATE UURVERDELINGFICHE SET UF_FLAGS = 2 WHERE UF_ID = 90")), refused);
    // Flags and school year change in one statement, and the new year is what counts: in year 1
    // this fiche does not meet the active one of year 2.
    EXPECT_EQ(write(QStringLiteral("UPDATE UURVERDELINGFICHE SET UF_FLAGS = 2, UF_SCHOOLJAAR_FK = 1 WHERE UF_ID = 90")),
              QString());
    // The active fiche is itself updated here; it must not be counted as a second active one
    // beside itself.
    EXPECT_EQ(write(QStringLiteral("UPDATE UURVERDELINGFICHE SET UF_OMSCHRIJVING = 'Herzien' WHERE UF_ID = 1")), QString());
}

// A capacity with places split between indicator pupils and the others
// holds more staying pupils than one contingent's places only when the
// other contingent is also full or over; a refused write leaves the row as
// it was. Capacity 6 of the demo school has 120 places, 30 for indicator
// pupils; capacity 7 has no split.
TEST_F(PostgresTest, ACapacityRefusesOneContingentOverItsPlacesWhileTheOtherIsNot)
{
    OpenDemoSchool();
    ASSERT_NO_THROW(Inschrijvingsregisterregels::InstallPostgres(FDb));
    // Packs two columns into one number so that one query checks both: 120 * 1000 + 30 = 120030.
    ASSERT_EQ(IntOf(QStringLiteral("SELECT IRC_AANTAL * 1000 + IRC_AANTALINDICATOR FROM IRCAPACITEIT WHERE IRC_ID = 6")),
              120030);
    const auto write = [&](const QString& sql) {
        QSqlQuery q(FDb);
        if (q.exec(sql))
            return QString();
        const QString refusal = Inschrijvingsregisterregels::PostgresRefusal(q.lastError());
        return refusal.isEmpty() ? QStringLiteral("database error: ") + q.lastError().databaseText() : refusal;
    };
    const QString refused = Inschrijvingsregisterregels::ContingentTeveelZittenden();
    // The numbers of staying pupils are texts that go into the SQL as they stand, which lets a
    // case write NULL.
    struct TCase
    {
        int Capaciteit;
        const char* Zittend;
        const char* ZittendIndicator;
        bool Geweigerd;
    };
    // Capacity 6 has 120 - 30 = 90 places for the others. With 120 staying, 31 of them indicator
    // pupils, the others number 89 and one place is free, so it is refused. With 121 they number
    // 90, exactly full, and the same 31 are accepted.
    const TCase cases[] = {
        {6, "40", "35", true},    // indicator pupils over, the others under
        {6, "100", "5", true},    // the others over, indicator pupils under
        {6, "130", "35", false},  // both over
        {6, "120", "31", true},   // indicator pupils over, the others one short
        {6, "121", "31", false},  // indicator pupils over, the others exactly full
        {6, "95", "30", false},   // indicator pupils exactly full
        {6, "60", "20", false},   // both under
        {6, "100", "NULL", false}, // no split of the staying pupils given
        {7, "100", "50", false},  // no indicator places
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1: %2/%3").arg(c.Capaciteit).arg(QString::fromLatin1(c.Zittend),
                                                                      QString::fromLatin1(c.ZittendIndicator))
                         .toStdString());
        // Accepted cases are not undone, so the row holds the numbers of the last accepted one.
        // The value before the write must therefore be read anew for each case.
        const int voor = IntOf(QStringLiteral("SELECT IRC_AANTALZITTEND FROM IRCAPACITEIT WHERE IRC_ID = %1")
                                   .arg(c.Capaciteit));
        EXPECT_EQ(write(QStringLiteral("UPDATE IRCAPACITEIT SET IRC_AANTALZITTEND = %1, IRC_AANTALZITTENDINDICATOR = %2 "
                                       "WHERE IRC_ID = %3")
                            .arg(QString::fromLatin1(c.Zittend), QString::fromLatin1(c.ZittendIndicator))
                            .arg(c.Capaciteit)),
                  c.Geweigerd ? refused : QString());
        // A refused write must leave the earlier number, an accepted one the number of the case.
        EXPECT_EQ(IntOf(QStringLiteral("SELECT IRC_AANTALZITTEND FROM IRCAPACITEIT WHERE IRC_ID = %1").arg(c.Capaciteit)),
                  c.Geweigerd ? voor : QString::fromLatin1(c.Zittend).toInt());
    }
    // A new capacity is checked as well.
    const QString insert = QStringLiteral(
        "INSERT INTO IRCAPACITEIT (IRC_ID, IRC_INSTELLING_FK, IRC_SCHOOLJAAR_FK, IRC_BOVENLIGGEND_FK, IRC_NIVEAUTYPE, "
        "IRC_NIVEAU_FK, IRC_AANTAL, IRC_AANTALINDICATOR, IRC_AANTALZITTEND, IRC_AANTALZITTENDINDICATOR, IRC_VLAGGEN, "
        "IRC_FLAGS) VALUES (90, 2, 2, 5, 1, 102, 20, 5, %1, %2, 1, 1)");
    // Of the 20 places 5 are for indicator pupils, which leaves 15. With 8 staying, 7 of them
    // indicator pupils, 7 exceeds 5 while just 1 other stays, so it is refused. With 22 the others
    // are 15, exactly full, and the insert passes.
    EXPECT_EQ(write(insert.arg(8).arg(7)), refused);
    EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM IRCAPACITEIT WHERE IRC_ID = 90")), 0);
    EXPECT_EQ(write(insert.arg(22).arg(7)), QString());
    EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM IRCAPACITEIT WHERE IRC_ID = 90")), 1);
    // Installing again (every server start) replaces the trigger.
    ASSERT_NO_THROW(Inschrijvingsregisterregels::InstallPostgres(FDb));
    // Row 90 still has 7 indicator pupils, so lowering the total to 8 brings back the refused
    // situation and shows that the rule works after the second installation.
    EXPECT_EQ(write(QStringLiteral("UPDATE IRCAPACITEIT SET IRC_AANTALZITTEND = 8 WHERE IRC_ID = 90")), refused);
}

} // namespace

namespace {

// The old values carry the key and the name the caller believes is stored. That old name lets the
// server notice that someone else has changed the row in the meantime; the new values hold just
// the column to write.
TUpdateRecord Rename(const char* oldName, const char* newName)
{
    TUpdateRecord r;
    r.Kind = TUpdateKind::ukModify;
    r.OldValues = {TParamValue{QStringLiteral("LL_ID"), 1}, TParamValue{QStringLiteral("LL_NAAM"), QString::fromUtf8(oldName)}};
    r.NewValues = {TParamValue{QStringLiteral("LL_NAAM"), QString::fromUtf8(newName)}};
    return r;
}

// Two server nodes on one database, each signing in its own user.
TEST_F(PostgresTest, TwoNodesServeOneSchool)
{
    OpenDemoSchool();
    // The host is a folder: the PostgreSQL client library then connects through the Unix socket in
    // it instead of over the network.
    TPostgresSettings settings;
    settings.Host = Cluster->SocketFolder();
    settings.Port = 0;
    settings.Database = FDb.databaseName();
    settings.User = QStringLiteral("qumo");
    TEmbeddedServer first(settings);
    TEmbeddedServer second(settings);
    ASSERT_TRUE(first.IsPostgres());
    // Fewer iterations make the password hash cheap to compute, which shortens the sign-ins of the
    // test.
    first.SetPasswordIterations(1000);
    first.CreateUser(QStringLiteral("an"), QStringLiteral("wachtwoord-an"), true);
    // The user was created through the first server after the second had been opened, so the
    // second must look in the database rather than rely on what it knew at its start.
    EXPECT_TRUE(second.HasUsers());
    const auto an = first.NewSession();
    const auto bert = second.NewSession();
    ASSERT_TRUE(an->ValidateUser(QStringLiteral("an"), QStringLiteral("wachtwoord-an")).Valid);
    // A token of one node signs in on the other: sessions live in the database.
    const QString token = an->IssueSessionToken(std::chrono::minutes(5));
    // This session gives no password; the token makes it a session of the user who was issued it,
    // so both sessions write as the same user.
    ASSERT_TRUE(bert->ResumeSession(token, std::chrono::minutes(5)));

    // What one node writes, the other reads; the second writer holding the
    // old name is refused whole.
    const TApplyResult written = an->ApplyUpdates(QStringLiteral("DSPLeerlingen"), {}, {Rename("Peeters", "Peeters-Maes")}, 0);
    EXPECT_EQ(written.Applied, 1);
    const TDataPacket seen = bert->GetRecords(QStringLiteral("DSPLeerlingen"), {});
    const int name = seen.FieldIndex(QStringLiteral("LL_NAAM"));
    ASSERT_GE(name, 0);
    EXPECT_EQ(seen.Fields.at(name).DataType, TFieldType::ftString);
    QStringList names;
    for (const QVariantList& row : seen.Rows)
        names << row.at(name).toString();
    EXPECT_TRUE(names.contains(QStringLiteral("Peeters-Maes")));
    // The record still carries 'Peeters' as the old name while the row now holds 'Peeters-Maes'.
    // The update must therefore apply nothing and report one error, which mentions another user.
    const TApplyResult stale = bert->ApplyUpdates(QStringLiteral("DSPLeerlingen"), {}, {Rename("Peeters", "Peters")}, 0);
    EXPECT_EQ(stale.Applied, 0);
    ASSERT_EQ(stale.Errors.size(), 1);
    EXPECT_TRUE(stale.Errors.at(0).Message.contains(QStringLiteral("andere gebruiker")));

    // Ids drawn on both nodes never meet.
    QSet<qint64> ids;
    // Drawing in turn on both nodes makes a range handed out twice visible: a repeated id would
    // leave the set with fewer than 10 members.
    for (int i = 0; i < 5; ++i) {
        ids << an->GetNewID(QStringLiteral("GEN_JOBID"));
        ids << bert->GetNewID(QStringLiteral("GEN_JOBID"));
    }
    EXPECT_EQ(ids.size(), 10);

    // A backup through pg_dump, made for its owner only.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("school.dump"));
    ASSERT_NO_THROW(first.Backup(file));
    EXPECT_GT(QFileInfo(file).size(), 1000);
    // Masks out the read bits of group and others, which must both be off.
    EXPECT_EQ(QFile::permissions(file) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    // The file exists by now, and a second backup to the same path must throw.
    EXPECT_THROW(first.Backup(file), EServerError);
}

// Ids come from a sequence per generator: writers on connections of their
// own never wait for each other's transactions, never get the same id, and
// each sees its ids rise; GENERATORS still reads and sets the values, and a
// database whose GENERATORS was a table keeps every value.
TEST_F(PostgresTest, GeneratorsAreSequencesThatKeepTheirValuesAndNeverRepeat)
{
    OpenDemoSchool();
    // Read before the server is opened, so that the comparison afterwards covers whatever opening
    // does to GENERATORS.
    QHash<QString, qint64> before;
    {
        QSqlQuery q(FDb);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT GEN_NAAM, GEN_WAARDE FROM GENERATORS")));
        while (q.next())
            before.insert(q.value(0).toString(), q.value(1).toLongLong());
    }
    ASSERT_GT(before.size(), 100);
    TPostgresSettings settings;
    settings.Host = Cluster->SocketFolder();
    settings.Port = 0;
    settings.Database = FDb.databaseName();
    settings.User = QStringLiteral("qumo");
    TEmbeddedServer server(settings);
    server.SetPasswordIterations(1000);
    server.CreateUser(QStringLiteral("an"), QStringLiteral("wachtwoord-an"), true);
    // In the PostgreSQL catalog relkind 'v' is a view: once the server has opened the database,
    // GENERATORS is no longer a table.
    EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM pg_class WHERE relname = 'generators' AND relkind = 'v'")), 1);
    {
        QSqlQuery q(FDb);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT GEN_NAAM, GEN_WAARDE FROM GENERATORS")));
        QHash<QString, qint64> after;
        while (q.next())
            after.insert(q.value(0).toString(), q.value(1).toLongLong());
        // Comparing the whole maps finds a lost or extra name as well as a changed value.
        EXPECT_EQ(after, before);
    }

    // Writers at once, each in transactions of its own, some undone.
    const int writers = 4, each = 60;
    // Sized before the threads start and not resized afterwards. Each thread appends just to the
    // list at its own index, so the lists need no lock; the failure count is shared and therefore
    // atomic.
    std::vector<std::vector<qint64>> drawn(writers);
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w) {
        // The index is captured by value because the loop changes it while the threads run; the
        // rest is captured by reference and outlives them, as they are joined below.
        threads.emplace_back([&, w] {
            try {
                // Each writer has a session of its own, so that they really work side by side.
                const auto session = server.NewSession();
                if (!session->ValidateUser(QStringLiteral("an"), QStringLiteral("wachtwoord-an")).Valid) {
                    ++failures;
                    return;
                }
                for (int i = 0; i < each; ++i) {
                    TUpdateRecord row;
                    row.Kind = TUpdateKind::ukInsert;
                    // J_ID is not given, so the server must draw one for the row. J_JOBID runs
                    // from 900000 to 900003, one per writer, by which the rows are found again
                    // later.
                    row.NewValues = {{QStringLiteral("J_JOBID"), 900000 + w}, {QStringLiteral("J_JOBTYPE"), 1},
                                     {QStringLiteral("J_INTEGER1"), i}};
                    const TApplyResult written = session->ApplyUpdates(QStringLiteral("DSPInsertJobdata"), {}, {row}, 0);
                    if (written.Applied != 1)
                        ++failures;
                    drawn[w].push_back(session->GetNewID(QStringLiteral("GEN_JOBDATA")));
                    // Happens at 0, 5 and so on up to 55, so 12 times per writer and 48 times in
                    // all. The exact row count checked below leaves no room for any of these rows.
                    if (i % 5 == 0) {
                        // A row drawn in a change that is undone whole.
                        TUpdateRecord missing;
                        // No row has J_ID -5, so this change fails, and with it the valid insert
                        // sent in the same call must be undone.
                        missing.Kind = TUpdateKind::ukModify;
                        missing.OldValues = {{QStringLiteral("J_ID"), -5}};
                        missing.NewValues = {{QStringLiteral("J_INTEGER1"), 1}};
                        row.NewValues[2].Value = -1;
                        const TApplyResult undone =
                            session->ApplyUpdates(QStringLiteral("DSPInsertJobdata"), {}, {row, missing}, 0);
                        if (undone.Applied != 0)
                            ++failures;
                    }
                }
            } catch (const EQumoError&) {
                // An exception that left a thread function would end the whole program, so it is
                // counted as a failure instead.
                ++failures;
            }
        });
    }
    // The lists and the counter are complete, and may be read without a lock, once all threads
    // have been joined.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(failures.load(), 0);
    QSet<qint64> all;
    qint64 highest = 0;
    for (const std::vector<qint64>& ids : drawn) {
        ASSERT_EQ(int(ids.size()), each);
        // Sorted and without equal neighbours means strictly rising. Gaps are allowed, because
        // rows and undone changes also take ids from the generator.
        EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()) && std::adjacent_find(ids.begin(), ids.end()) == ids.end());
        for (qint64 id : ids) {
            all << id;
            highest = std::max(highest, id);
            EXPECT_GT(id, before.value(QStringLiteral("GEN_JOBDATA")));
        }
    }
    // With 4 writers of 60 draws the set must hold 240 ids; one given to two writers would make it
    // smaller.
    EXPECT_EQ(all.size(), writers * each);
    // The rows took ids of their own, none of those handed out.
    EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(DISTINCT J_ID) FROM JOBDATA WHERE J_JOBID BETWEEN 900000 AND 900003")),
              writers * each);
    // Puts the ids handed out by GetNewID in an IN list; a count of 0 means that no stored row was
    // given one of them.
    EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID BETWEEN 900000 AND 900003 AND J_ID IN (")
                    + [&] {
                          QStringList ids;
                          for (qint64 id : all)
                              ids << QString::number(id);
                          return ids.join(QLatin1Char(','));
                      }()
                    + QStringLiteral(")")),
              0);
    // May lie above the highest id handed out, since the last draw can have been for a row.
    EXPECT_GE(IntOf(QStringLiteral("SELECT GEN_WAARDE FROM GENERATORS WHERE GEN_NAAM = 'GEN_JOBDATA'")), highest);

    // GENERATORS as migrations and demo rows use it.
    Exec(QStringLiteral("INSERT INTO GENERATORS (GEN_NAAM) VALUES ('GEN_PROEF')"));
    Exec(QStringLiteral("INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) VALUES ('GEN_PROEF2', 41)"));
    // A generator inserted without a value reads as 0, and its name is found in small letters too.
    EXPECT_EQ(IntOf(QStringLiteral("SELECT GEN_WAARDE FROM GENERATORS WHERE GEN_NAAM = 'gen_proef'")), 0);
    const auto an = server.NewSession();
    ASSERT_TRUE(an->ValidateUser(QStringLiteral("an"), QStringLiteral("wachtwoord-an")).Valid);
    EXPECT_EQ(an->NextGeneratorValue(QStringLiteral("GEN_PROEF")), 1);
    // Inserted at 41, so the next value is 42: GEN_WAARDE is the last value given out, not the
    // next one.
    EXPECT_EQ(an->NextGeneratorValue(QStringLiteral("gen_proef2")), 42);
    // The condition holds, as the value stands at 1, and the next draw gives 501.
    Exec(QStringLiteral("UPDATE GENERATORS SET GEN_WAARDE = 500 WHERE GEN_NAAM = 'GEN_PROEF' AND GEN_WAARDE < 500"));
    EXPECT_EQ(an->NextGeneratorValue(QStringLiteral("GEN_PROEF")), 501);
    Exec(QStringLiteral("UPDATE GENERATORS SET GEN_NAAM = 'GEN_PROEF3' WHERE GEN_NAAM = 'GEN_PROEF'"));
    // The renamed generator goes on at 502, so its value moves with the name, while the old name
    // is refused below.
    EXPECT_EQ(an->NextGeneratorValue(QStringLiteral("GEN_PROEF3")), 502);
    EXPECT_THROW(an->NextGeneratorValue(QStringLiteral("GEN_PROEF")), EServerError);
    QSqlQuery twice(FDb);
    // Differs from the existing name in case alone and must be refused. A query of its own is
    // used, since Exec would report the expected failure.
    EXPECT_FALSE(twice.exec(QStringLiteral("INSERT INTO GENERATORS (GEN_NAAM) VALUES ('gen_proef3')")));
    Exec(QStringLiteral("DELETE FROM GENERATORS WHERE GEN_NAAM IN ('GEN_PROEF2', 'GEN_PROEF3')"));
    EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM GENERATORS WHERE GEN_NAAM IN ('GEN_PROEF2', 'GEN_PROEF3')")), 0);
    // Their sequences went with them.
    EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM pg_class WHERE relkind = 'S' AND relname LIKE 'qumo_generator_%'")),
              IntOf(QStringLiteral("SELECT COUNT(*) FROM GENERATORREEKS")));
    // A deleted generator must throw rather than start again at 1.
    EXPECT_THROW(an->NextGeneratorValue(QStringLiteral("GEN_PROEF3")), EServerError);

    // A second start finds the sequences made and leaves them as they are.
    const int jobData = IntOf(QStringLiteral("SELECT GEN_WAARDE FROM GENERATORS WHERE GEN_NAAM = 'GEN_JOBDATA'"));
    // Opened while the first server is still there; reading the value before and after shows that
    // the start neither resets nor advances it.
    TEmbeddedServer again(settings);
    EXPECT_EQ(IntOf(QStringLiteral("SELECT GEN_WAARDE FROM GENERATORS WHERE GEN_NAAM = 'GEN_JOBDATA'")), jobData);
}

// A connection keeps the statements of calls prepared: a call made again
// prepares nothing, gives the rows of its own parameters, and the kept
// statements stay few whatever the number of different calls.
// A job reads rows and runs a statement per row on the same connection (job
// rows, updates): every row of the read still arrives.
TEST_F(PostgresTest, AJobReadsEveryRowWhileItRunsStatementsPerRow)
{
    OpenDemoSchool();
    TPostgresSettings settings;
    settings.Host = Cluster->SocketFolder();
    settings.Port = 0;
    settings.Database = FDb.databaseName();
    settings.User = QStringLiteral("qumo");
    TEmbeddedServer server(settings);
    server.SetPasswordIterations(1000);
    server.CreateUser(QStringLiteral("an"), QStringLiteral("wachtwoord-an"), true);
    const auto an = server.NewSession();
    ASSERT_TRUE(an->ValidateUser(QStringLiteral("an"), QStringLiteral("wachtwoord-an")).Valid);
    const int pupils = IntOf(QStringLiteral("SELECT COUNT(*) FROM LEERLING"));
    ASSERT_GT(pupils, 2);
    // This query stays open during the loop, and the inner one runs on the same session. If the
    // rows were still being fetched from the database, the inner statement could cut the read
    // short, which the final count would show.
    QSqlQuery q = an->Exec(QStringLiteral("SELECT LL_ID FROM LEERLING ORDER BY LL_ID"));
    int read = 0;
    while (q.next()) {
        ++read;
        QSqlQuery inner = an->Exec(QStringLiteral("SELECT COUNT(*) FROM LEERLING WHERE LL_ID = :ID"),
                                   {{QStringLiteral("ID"), q.value(0)}});
        ASSERT_TRUE(inner.next());
        EXPECT_EQ(inner.value(0).toInt(), 1);
    }
    EXPECT_EQ(read, pupils);
}

TEST_F(PostgresTest, AConnectionKeepsAFewStatementsPrepared)
{
    OpenDemoSchool();
    TPostgresSettings settings;
    settings.Host = Cluster->SocketFolder();
    settings.Port = 0;
    settings.Database = FDb.databaseName();
    settings.User = QStringLiteral("qumo");
    TEmbeddedServer server(settings);
    server.SetPasswordIterations(1000);
    server.CreateUser(QStringLiteral("an"), QStringLiteral("wachtwoord-an"), true);
    const auto an = server.NewSession();
    ASSERT_TRUE(an->ValidateUser(QStringLiteral("an"), QStringLiteral("wachtwoord-an")).Valid);
    // pg_prepared_statements lists the statements of the connection that asks, so the count has to
    // go through this session and not through FDb.
    const auto prepared = [&] {
        QSqlQuery q = an->Exec(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements"));
        return q.next() ? q.value(0).toInt() : -1;
    };
    const auto rowsOf = [&](int institution) {
        return an->GetRecords(QStringLiteral("DSPLeerlingen"), {{QStringLiteral("IS_ID"), institution}}).Rows.size();
    };
    // The first call with each value happens before the count is taken, so whatever these calls
    // keep prepared is already included in it.
    const qsizetype all = rowsOf(-1), first = rowsOf(1);
    const int kept = prepared();
    // Alternates the two parameter values, so a kept statement that held on to earlier values
    // would return the wrong number of rows.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rowsOf(-1), all);
        EXPECT_EQ(rowsOf(1), first);
    }
    EXPECT_EQ(prepared(), kept);
    // The two calls must differ in size, or the comparisons in the loop could not tell their
    // results apart.
    EXPECT_GT(all, first);

    // Many different statements: the least used go.
    TProviderCatalog catalog;
    catalog.LoadResources();
    int read = 0;
    for (const QString& name : catalog.Names(TCatalogKind::ckProvider)) {
        try {
            an->GetRecords(name, {});
            ++read;
        } catch (const EQumoError&) {
            // a provider that needs parameters of its own
        }
    }
    // More than 100 different providers were read, yet at most 66 statements may remain, so some
    // must have been dropped along the way.
    EXPECT_GT(read, 100);
    EXPECT_LE(prepared(), 64 + 2);
    // A call made earlier still gives its rows after that, whether its statement was kept or has
    // to be prepared again.
    EXPECT_EQ(rowsOf(1), first);

    // A statement that fails is not kept: the same insert runs again.
    const qint64 job = an->GetNewID(QStringLiteral("GEN_JOBID"));
    const qint64 ids[] = {an->GetNewID(QStringLiteral("GEN_JOBDATA")), an->GetNewID(QStringLiteral("GEN_JOBDATA"))};
    // Returns how many rows were applied. With a limit of 0 errors, an id that already exists
    // gives 0 instead of a partly stored change.
    const auto insert = [&](qint64 id) {
        TUpdateRecord row;
        row.Kind = TUpdateKind::ukInsert;
        row.NewValues = {{QStringLiteral("J_ID"), id}, {QStringLiteral("J_JOBID"), job}, {QStringLiteral("J_JOBTYPE"), 1}};
        return an->ApplyUpdates(QStringLiteral("DSPInsertJobdata"), {}, {row}, 0).Applied;
    };
    EXPECT_EQ(insert(ids[0]), 1);
    EXPECT_EQ(insert(ids[0]), 0);
    // Comes right after the failed insert of the same shape and must succeed, which leaves two
    // rows for the job.
    EXPECT_EQ(insert(ids[1]), 1);
    EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(job)), 2);
    EXPECT_EQ(rowsOf(-1), all);
}

} // namespace

// A test program that was killed leaves its cluster behind; the next cluster
// removes those whose program is gone, and only those.
TEST_F(PostgresTest, AClusterOfAProgramThatIsGoneIsRemovedAndNoOther)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    // Above the largest process number Linux gives out.
    const QByteArray gone = QByteArray::number(999999999);
    // Owner is the content of the owner file; when it is empty, no such file is written.
    struct Case { const char* Name; QByteArray Owner; bool Stays; };
    // A folder goes when two things hold together: its name starts with qumo-pg- and its owner
    // file names a process that does not exist. The parent process is alive, a missing or
    // unreadable number proves nothing, and another-gone has a different name.
    const QList<Case> cases = {
        {"qumo-pg-gone", gone, false},
        {"qumo-pg-alive", QByteArray::number(qint64(getppid())), true},
        {"qumo-pg-unnamed", QByteArray(), true},
        {"qumo-pg-garbage", QByteArray("geen nummer"), true},
        {"another-gone", gone, true},
    };
    for (const Case& c : cases) {
        const QString dir = base.filePath(QString::fromLatin1(c.Name));
        // The data folder inside makes sure that removing a cluster also works on a folder that is
        // not empty.
        ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("/data")));
        if (!c.Owner.isEmpty()) {
            // The file is closed when it goes out of scope, so the number is on disk before
            // RemoveAbandoned looks for it.
            QFile owner(dir + QStringLiteral("/owner"));
            ASSERT_TRUE(owner.open(QIODevice::WriteOnly));
            owner.write(c.Owner);
        }
    }
    // Works on a temporary folder made for this test, so clusters in use elsewhere are left out of
    // it.
    Cluster->RemoveAbandoned(base.path());
    for (const Case& c : cases)
        EXPECT_EQ(QFileInfo::exists(base.filePath(QString::fromLatin1(c.Name))), c.Stays) << c.Name;
}
