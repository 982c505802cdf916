// The server's SQL on PostgreSQL: a private cluster started for this
// program (Pgcluster.h) takes every schema migration once, the demo school
// and every statement of the provider catalog.

#include "Embeddedserver.h"
#include "Pgcluster.h"
#include "Providercatalog.h"
#include "Sqldialect.h"
#include "Testserver.h"

#include "comn/Qumoutils.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

class PostgresTest : public ::testing::Test
{
protected:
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

    void SetUp() override
    {
        if (!Cluster->Started())
            GTEST_SKIP() << "no PostgreSQL for this test: " << Cluster->Error().toStdString();
        FDb = Cluster->Open(QStringLiteral("pgtest_%1").arg(++Count));
        ASSERT_TRUE(FDb.isOpen()) << FDb.lastError().text().toStdString();
    }

    void TearDown() override
    {
        const QString name = FDb.connectionName();
        FDb.close();
        FDb = QSqlDatabase();
        if (!name.isEmpty())
            QSqlDatabase::removeDatabase(name);
    }

    int IntOf(const QString& sql)
    {
        QSqlQuery q(FDb);
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        return q.next() ? q.value(0).toInt() : -1;
    }

    static inline TPgCluster* Cluster = nullptr;
    static inline int Count = 0;
    QSqlDatabase FDb;
};

// A PostgreSQL type for a declared parameter, so that the statement's
// placeholders have the type they have when the server binds them.
QString PgType(TFieldType type)
{
    switch (type) {
    case TFieldType::ftInteger:
    case TFieldType::ftBoolean:
        return QStringLiteral("INTEGER");
    case TFieldType::ftLargeint:
    case TFieldType::ftCurrency:
        return QStringLiteral("BIGINT");
    case TFieldType::ftFloat:
        return QStringLiteral("DOUBLE PRECISION");
    case TFieldType::ftDate:
        return QStringLiteral("DATE");
    case TFieldType::ftDateTime:
        return QStringLiteral("TIMESTAMP");
    case TFieldType::ftBlob:
        return QStringLiteral("BYTEA");
    default:
        return QStringLiteral("TEXT");
    }
}

// The server's own parameters: the user's name and id, and the time.
QString BuiltinType(const QString& name)
{
    if (name.compare(QLatin1String("QUMO_USERID"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("INTEGER");
    if (name.compare(QLatin1String("QUMO_NOW"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("TIMESTAMP");
    return QStringLiteral("TEXT");
}

TEST_F(PostgresTest, MigrationsRunOncePerDatabaseAndRecordTheirVersion)
{
    const int files = QDir(QStringLiteral(":/qumoserver/schema")).entryList({QStringLiteral("*.sql")}, QDir::Files).size();
    const int latest = TEmbeddedServer(QStringLiteral(":memory:")).SchemaVersion();
    EXPECT_EQ(Sqldialect::ApplyPostgresMigrations(FDb), latest);
    EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM SCHEMA_VERSION")), files);
    EXPECT_EQ(IntOf(QStringLiteral("SELECT MAX(SV_VERSIE) FROM SCHEMA_VERSION")), latest);
    // A second start finds nothing to do.
    EXPECT_EQ(Sqldialect::ApplyPostgresMigrations(FDb), latest);
    EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM SCHEMA_VERSION")), files);

    // Names compare without regard to case, as on SQLite; ids are generated.
    QSqlQuery q(FDb);
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO GEBRUIKER (GB_NAAM, GB_SALT, GB_HASH, GB_ITERATIES) "
                                      "VALUES ('Jan', 'x', 'y', 1000)")))
        << q.lastError().text().toStdString();
    EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO GEBRUIKER (GB_NAAM, GB_SALT, GB_HASH, GB_ITERATIES) "
                                       "VALUES ('JAN', 'x', 'y', 1000)")));
    EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM GEBRUIKER WHERE GB_NAAM = 'jan' AND GB_ID > 0")), 1);
}

TEST_F(PostgresTest, TheDemoSchoolAndEveryCatalogStatementAreAccepted)
{
    Sqldialect::ApplyPostgresMigrations(FDb);
    ASSERT_NO_THROW(Sqldialect::LoadPostgresDemo(FDb));
    TEmbeddedServer sqlite(QStringLiteral(":memory:"));
    sqlite.CreateDemoSchool();
    const auto session = sqlite.NewSession();
    for (const QString& table : {QStringLiteral("LEERLING"), QStringLiteral("KLAS"), QStringLiteral("PARMTAB")}) {
        QSqlQuery local = session->Exec(QStringLiteral("SELECT COUNT(*) FROM ") + table);
        ASSERT_TRUE(local.next());
        EXPECT_EQ(IntOf(QStringLiteral("SELECT COUNT(*) FROM ") + table), local.value(0).toInt()) << table.toStdString();
    }

    // Every provider, command and query plans on PostgreSQL with its
    // parameters typed as declared.
    TProviderCatalog catalog;
    catalog.LoadResources();
    static const QRegularExpression placeholder(QStringLiteral("(?<!:):([A-Za-z_][A-Za-z0-9_]*)"));
    QStringList refused;
    int checked = 0;
    for (TCatalogKind kind : {TCatalogKind::ckProvider, TCatalogKind::ckCommand, TCatalogKind::ckQuery}) {
        for (const QString& name : catalog.Names(kind)) {
            const TCatalogEntry* entry = catalog.Find(kind, name);
            if (!entry || entry->Sql.trimmed().isEmpty())
                continue; // served by a handler of the job library
            QString sql = Sqldialect::Translate(entry->Sql, Sqldialect::TDialect::PostgreSQL);
            QString typed;
            qsizetype from = 0;
            for (auto it = placeholder.globalMatch(sql); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const TCatalogParam* param = entry->FindParam(m.captured(1));
                typed += sql.mid(from, m.capturedStart() - from)
                         + QStringLiteral("CAST(NULL AS %1)").arg(param ? PgType(param->DataType) : BuiltinType(m.captured(1)));
                from = m.capturedEnd();
            }
            typed += sql.mid(from);
            QSqlQuery q(FDb);
            FDb.transaction();
            if (!q.exec(QStringLiteral("EXPLAIN ") + typed))
                refused << entry->Source + QStringLiteral(" ") + name + QStringLiteral(": ") + q.lastError().databaseText();
            FDb.rollback();
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_TRUE(refused.isEmpty()) << refused.join(QLatin1Char('\n')).toStdString();
}

} // namespace
