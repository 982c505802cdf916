// A school database made by the build whose schema ended at migration 56
// (tests/data/schema56_demo.sql: its users, the demo school and the edits of
// a secretary and a director) opened by this build: every row and value is
// found again under the core tables' names, a migration that fails leaves
// the file as it was, and every statement of the catalog prepares against
// the schema it brings.

#include "Embeddedserver.h"
#include "Providercatalog.h"
#include "Sqldialect.h"
#include "Serverfixture.h"
#include "Testpaths.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

void Exec(sqlite3* db, const QString& sql)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    ASSERT_EQ(rc, SQLITE_OK) << (error ? error : "?");
}

// The file as that build left it: in WAL mode, everything checkpointed.
void MakeOldDatabase(const QString& path, const QString& extra = QString())
{
    QFile dump(Testpaths::Path(Testpaths::DataDir, "/schema56_demo.sql"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    Exec(db, QStringLiteral("PRAGMA journal_mode = WAL"));
    Exec(db, QString::fromUtf8(dump.readAll()));
    if (!extra.isEmpty())
        Exec(db, extra);
    Exec(db, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    sqlite3_close(db);
}

// The rows of a query on a database file, each as its values joined by "|".
QStringList Rows(const QString& path, const QString& sql)
{
    QStringList rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql.toStdString();
    } else {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QStringList values;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
                values << (text ? QString::fromUtf8(text) : QStringLiteral("<null>"));
            }
            rows << values.join(QLatin1Char('|'));
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// Rows as one text, so that a difference shows readably.
std::string Text(const QStringList& rows)
{
    return rows.join(QLatin1Char('\n')).toStdString();
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class MigrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        Old = FDir.filePath(QStringLiteral("oud.db"));
        Work = FDir.filePath(QStringLiteral("school.db"));
    }

    QTemporaryDir FDir;
    QString Old;  // stays as the older build left it, for comparing
    QString Work; // opened by this build
};

} // namespace

TEST_F(MigrationTest, OlderDatabaseKeepsEveryRowAndValueUnderTheNewNames)
{
    MakeOldDatabase(Old);
    MakeOldDatabase(Work);
    ASSERT_EQ(Rows(Old, QStringLiteral("SELECT MAX(SV_VERSIE) FROM SCHEMA_VERSION")), QStringList{"56"});
    {
        TEmbeddedServer server(Work);
        EXPECT_GT(server.SchemaVersion(), 56);
    }

    // What the first shapes held, and where the same values are now.
    struct Case
    {
        const char* What;
        const char* Before;
        const char* After;
    };
    const Case cases[] = {
        {"pupils",
         "SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT, LL_GEBOORTEDATUM, "
         "LL_RIJKSREGISTERNR, LL_EMAIL, LL_FLAGS, LL_GSM, LL_VADERGSM, LL_MOEDERGSM, LL_NOODTELEFOON, LL_VADEREMAIL, "
         "LL_MOEDEREMAIL, LL_VOOGDEMAIL, LL_VERANDERDDOOR, LL_VERANDERDOP FROM LEERLING ORDER BY 1",
         nullptr},
        {"pupil addresses",
         "SELECT LL_ID, LL_STRAAT, LL_HUISNUMMER, LL_POSTNUMMER, LL_GEMEENTE FROM LEERLING "
         "WHERE COALESCE(LL_STRAAT, LL_HUISNUMMER, LL_POSTNUMMER, LL_GEMEENTE) IS NOT NULL ORDER BY 1",
         "SELECT LA_LEERLING_FK, LA_STRAAT, LA_STRAATNR, LA_POSTNUMMER, LA_GEMEENTE FROM LEERLINGADRES "
         "JOIN PARMTAB ON P_ID = LA_TYPEADRES_FKP WHERE P_TYPE = 'TPAD' AND P_CODE = 'O' ORDER BY 1"},
        {"school fees", "SELECT LL_ID, LL_SCHOOLGELD FROM LEERLING WHERE LL_SCHOOLGELD IS NOT NULL ORDER BY 1",
         "SELECT VW_SLEUTEL, VW_WAARDE FROM VERVALLENWAARDE WHERE VW_TABEL = 'LEERLING' AND VW_VELD = 'LL_SCHOOLGELD' "
         "ORDER BY 1"},
        {"inactive pupils", "SELECT LL_ID, LL_ACTIEF FROM LEERLING WHERE LL_ACTIEF <> '+' ORDER BY 1",
         "SELECT VW_SLEUTEL, VW_WAARDE FROM VERVALLENWAARDE WHERE VW_VELD = 'LL_ACTIEF' ORDER BY 1"},
        {"enrolments",
         "SELECT IN_ID, IN_LL_FK, IN_IS_FK, IN_SJ_FK, IN_KL_FK, IN_VAN, COALESCE(IN_TOT, '2999-06-30'), "
         "IN_VERANDERDDOOR, IN_VERANDERDOP FROM INSCHRIJVING ORDER BY 1",
         "SELECT IU_ID, IU_LEERLING_FK, (SELECT IS_ID FROM INSTELLING WHERE IS_SCHOOL_FK = IU_SCHOOL_FK), "
         "COALESCE((SELECT VW_WAARDE FROM VERVALLENWAARDE WHERE VW_VELD = 'IN_SJ_FK' AND VW_SLEUTEL = IU_ID), "
         "KL_SCHOOLJAAR_FK), KG_KLAS_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_VERANDERDDOOR, IU_VERANDERDOP "
         "FROM INUIT JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
         "LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK ORDER BY 1"},
        {"staff",
         "SELECT PE_ID, PE_NAAM, PE_VOORNAAM, PE_GESLACHT, PE_GEBOORTEDATUM, PE_STAMBOEKNUMMER, PE_EMAIL, PE_GSM, "
         "PE_VERANDERDDOOR, PE_VERANDERDOP FROM PERSONEEL ORDER BY 1",
         "SELECT PS_ID, PS_NAAM, PS_VOORNAAM, PS_GESLACHT, PS_GEBOORTEDATUM, PS_STAMBOEKNUMMER, PS_EMAIL, PS_GSM, "
         "PS_VERANDERDDOOR, PS_VERANDERDOP FROM PERSONEEL ORDER BY 1"},
        {"staff institutions", "SELECT PE_ID, PE_IS_FK FROM PERSONEEL WHERE PE_IS_FK IS NOT NULL ORDER BY 1",
         "SELECT VW_SLEUTEL, VW_WAARDE FROM VERVALLENWAARDE WHERE VW_VELD = 'PE_IS_FK' ORDER BY 1"},
        {"classes",
         "SELECT KL_ID, KL_IS_FK, KL_SJ_FK, KL_CODE, KL_OMSCHRIJVING, KL_TITULARIS_FK, KL_VERANDERDDOOR, "
         "KL_VERANDERDOP FROM KLAS ORDER BY 1",
         "SELECT KL_ID, KL_INSTELLING_FK, KL_SCHOOLJAAR_FK, KL_CODE, KL_OMSCHRIJVING, KL_TITULARIS_FK, "
         "KL_VERANDERDDOOR, KL_VERANDERDOP FROM KLAS ORDER BY 1"},
        {"standard class groups", "SELECT KL_ID, KL_CODE FROM KLAS ORDER BY 1",
         "SELECT KG_KLAS_FK, KG_CODE FROM KLASGROEP ORDER BY 1"},
        {"school years",
         "SELECT SJ_ID, SUBSTR(SJ_CODE, 1, 4), SJ_CODE, SJ_BEGIN, SJ_EINDE, SJ_VERANDERDDOOR, SJ_VERANDERDOP "
         "FROM SCHOOLJAAR ORDER BY 1",
         "SELECT SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_GELDIGVAN, SJ_GELDIGTOT, SJ_VERANDERDDOOR, SJ_VERANDERDOP "
         "FROM SCHOOLJAAR ORDER BY 1"},
        {"governing bodies", "SELECT IM_ID, IM_CODE, IM_CODE, IM_NAAM, IM_VERANDERDDOOR, IM_VERANDERDOP FROM INRICHTENDEMACHT",
         "SELECT IM_ID, IM_CODE, IM_NUMMER, IM_NAAMOFFICIEEL, IM_VERANDERDDOOR, IM_VERANDERDOP FROM INRICHTENDEMACHT"},
        {"institutions",
         "SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_HOOFDSTRUCTUUR, IS_FLAGS, IS_INSTELLINGSNUMMER, IS_NAAM, "
         "IS_STRAAT, IS_HUISNUMMER, IS_POSTNUMMER, IS_GEMEENTE, IS_IM_FK, IS_VERANDERDDOOR, IS_VERANDERDOP "
         "FROM INSTELLING ORDER BY 1",
         "SELECT IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_HOOFDSTRUCTUUR, IS_FLAGS, SC_INSTELLINGSNUMMER, SC_NAAM, "
         "SC_STRAAT, SC_STRAATNR, GM_POSTNUMMER, GM_DEELGEMEENTE, SC_INRICHTENDEMACHT_FK, IS_VERANDERDDOOR, "
         "IS_VERANDERDOP FROM INSTELLING JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK LEFT JOIN GEMEENTE ON GM_ID = SC_GEMEENTE_FK "
         "ORDER BY 1"},
        {"code rows",
         "SELECT P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA, P_RECORDTYPE, P_GELDIGVAN, P_GELDIGTOT, "
         "P_VERANDERDDOOR, P_VERANDERDOP FROM PARAMETERS ORDER BY 1",
         "SELECT P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_EXTRA, P_RECORDTYPE, P_GELDIGVAN, P_GELDIGTOT, "
         "P_VERANDERDDOOR, P_VERANDERDOP FROM PARMTAB WHERE NOT (P_TYPE = 'TPAD' AND P_CODE = 'O') "
         "AND P_TYPE NOT IN ('DBCM', 'GRPG', 'TRSF', 'CNTR', 'TINV', 'DTPE', 'TRMP', 'DSCL', 'TRMD', 'PAYM', 'DKEP') ORDER BY 1"},
        {"code row order", "SELECT P_ID, P_VOLGORDE FROM PARAMETERS WHERE P_VOLGORDE IS NOT NULL ORDER BY 1",
         "SELECT VW_SLEUTEL, VW_WAARDE FROM VERVALLENWAARDE WHERE VW_VELD = 'P_VOLGORDE' ORDER BY 1"},
        {"inactive code rows", "SELECT P_ID, P_ACTIEF FROM PARAMETERS WHERE P_ACTIEF <> '+' ORDER BY 1",
         "SELECT VW_SLEUTEL, VW_WAARDE FROM VERVALLENWAARDE WHERE VW_VELD = 'P_ACTIEF' ORDER BY 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const QStringList before = Rows(Old, QString::fromUtf8(c.Before));
        EXPECT_FALSE(before.isEmpty());
        EXPECT_EQ(Text(Rows(Work, QString::fromUtf8(c.After ? c.After : c.Before))), Text(before));
    }

    // The document cabinets follow the renamed tables and keys.
    EXPECT_EQ(Rows(Work, QStringLiteral("SELECT K_CODE, K_LINKTABEL, K_LINKVELD FROM KAST ORDER BY K_ID")),
              (QStringList{"LFOTO|LEERLING|LL_ID", "PFOTO|PERSONEEL|PS_ID", "LLDOC|LEERLING|LL_ID", "LLRAP|INUIT|IU_ID",
                           "KXXL|INRICHTENDEMACHT|IM_ID"}));

    // Every other table holds what it held in the columns it had (renamed
    // or not); the tables that received moved values hold their own rows
    // first.
    const QSet<QString> reshaped{"SCHEMA_VERSION", "GENERATORS", "KAST", "PARAMETERS", "INSTELLING", "PERSONEEL",
                                 "KLAS", "LEERLING", "INSCHRIJVING", "SCHOOLJAAR", "INRICHTENDEMACHT", "ADMGROEP"};
    const QSet<QString> received{"LEERLINGADRES", "SCHOOL", "GEMEENTE"};
    // Tables that later migrations dropped held nothing there.
    const QSet<QString> dropped{"AFWEZIGHEIDSKALENDER"};
    for (const QString& table :
         Rows(Old, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
        if (reshaped.contains(table))
            continue;
        if (dropped.contains(table)) {
            EXPECT_EQ(Rows(Old, QStringLiteral("SELECT * FROM %1").arg(table)), QStringList()) << table.toStdString();
            EXPECT_EQ(Rows(Work, QStringLiteral("SELECT name FROM sqlite_master WHERE name = '%1'").arg(table)),
                      QStringList());
            continue;
        }
        SCOPED_TRACE(table.toStdString());
        const QStringList before = Rows(Old, QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table));
        QStringList after = Rows(Work, QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table));
        if (received.contains(table))
            after = after.mid(0, before.size());
        // Columns that later migrations added follow the old ones.
        const qsizetype columns = before.isEmpty() ? 0 : before.first().count(QLatin1Char('|')) + 1;
        for (QString& row : after)
            row = row.section(QLatin1Char('|'), 0, int(columns) - 1);
        EXPECT_EQ(Text(after), Text(before));
    }

    // The users sign in as before and keep their rights; the generators go
    // on after the rows that exist.
    TEmbeddedServer server(Work);
    auto director = server.NewSession();
    const TLoginResult login = director->ValidateUser(QStringLiteral("directie"), QStringLiteral("zonnebloem-2025"));
    ASSERT_TRUE(login.Valid);
    EXPECT_TRUE(login.IsAdministrator);
    EXPECT_EQ(director->GetNewID(QStringLiteral("DSPLeerlingen")), 22);
    EXPECT_EQ(director->GetNewID(QStringLiteral("DSPLeerlingInUit")), 38);
    EXPECT_EQ(director->GetNewID(QStringLiteral("DSPLoopbaan")), 38);
    EXPECT_EQ(director->GetNewID(QStringLiteral("DSPKGFichePerKlas")), 9);
    // The code tables of the detail books, their line types and those of
    // the payment terms and the payment methods, and the arts schools'
    // evaluation periods came above the demo school's ids.
    EXPECT_EQ(director->GetNewID(QStringLiteral("ParmDropDown")), 88938);

    auto secretary = server.NewSession();
    ASSERT_TRUE(secretary->ValidateUser(QStringLiteral("secretariaat"), QStringLiteral("klasboek-2025")).Valid);
    TUpdateRecord edit;
    edit.Kind = TUpdateKind::ukModify;
    edit.OldValues = Params({{"LL_ID", 21}, {"LL_GSM", QVariant()}});
    edit.NewValues = Params({{"LL_GSM", "0470 21 21 21"}});
    const TApplyResult applied = secretary->ApplyUpdates(QStringLiteral("DSPLeerlingen"), {}, {edit}, 0);
    EXPECT_EQ(applied.Applied, 1);

    // The pupil enrolled without a class counts for her school's institution.
    const TDataPacket primary = secretary->GetRecords(
        QStringLiteral("DSPLeerlingen"), Params({{"IS_ID", 1}, {"WERKDATUM", QDate(2026, 10, 1)}}));
    QStringList names;
    for (const QVariantList& row : primary.Rows)
        names << row.at(primary.FieldIndex(QStringLiteral("LL_NAAM"))).toString();
    EXPECT_TRUE(names.contains(QStringLiteral("Vandenbroucke"))) << names.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(names.size(), 7); // pupils 1 to 6 and 21
}

// The stray table makes the migration fail after it has renamed and moved
// a good part of the school.
TEST_F(MigrationTest, MigrationThatFailsPartWayLeavesTheFileAsItWas)
{
    MakeOldDatabase(Work, QStringLiteral("CREATE TABLE LOOPBAAN (LB_ID INTEGER PRIMARY KEY)"));
    const QByteArray before = FileBytes(Work);
    ASSERT_FALSE(before.isEmpty());

    QString message;
    try {
        TEmbeddedServer server(Work);
        ADD_FAILURE() << "the migration did not fail";
    } catch (const EServerError& e) {
        message = e.Message();
    }
    EXPECT_TRUE(message.startsWith(QStringLiteral("De databank kon niet bijgewerkt worden naar de versie van dit "
                                                  "programma (schemabestand 060_kerntabellen.sql): ")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("LOOPBAAN"))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral("De databank is ongewijzigd gebleven."))) << message.toStdString();

    EXPECT_EQ(FileBytes(Work), before);
    const QFileInfo wal(Work + QStringLiteral("-wal"));
    EXPECT_TRUE(!wal.exists() || wal.size() == 0);
    EXPECT_EQ(Rows(Work, QStringLiteral("SELECT MAX(SV_VERSIE) FROM SCHEMA_VERSION")), QStringList{"56"});
    EXPECT_EQ(Rows(Work, QStringLiteral("SELECT COUNT(*) FROM INSCHRIJVING")), QStringList{"37"});

    // Without the obstacle the same file migrates.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Work.toUtf8().constData(), &db), SQLITE_OK);
    Exec(db, QStringLiteral("DROP TABLE LOOPBAAN"));
    sqlite3_close(db);
    TEmbeddedServer server(Work);
    EXPECT_GT(server.SchemaVersion(), 56);
}

// A migration made on a branch that landed after a higher-numbered one is
// still applied to a database that already has the higher one; and the
// migrations run in the order of their numbers, not of their file names.
TEST_F(MigrationTest, AMigrationNumberedBelowTheHighestAppliedIsStillApplied)
{
    {
        TEmbeddedServer server(Work);
    }
    const QStringList latest = Rows(Work, QStringLiteral("SELECT MAX(SV_VERSIE) FROM SCHEMA_VERSION"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Work.toUtf8().constData(), &db), SQLITE_OK);
    Exec(db, QStringLiteral("DROP TABLE CIPALCOMMLOG"));
    Exec(db, QStringLiteral("DELETE FROM GENERATORS WHERE GEN_NAAM = 'GEN_CIPALCOMMLOG'"));
    Exec(db, QStringLiteral("DELETE FROM SCHEMA_VERSION WHERE SV_VERSIE = 970"));
    sqlite3_close(db);
    {
        TEmbeddedServer server(Work);
    }
    EXPECT_EQ(Rows(Work, QStringLiteral("SELECT COUNT(*) FROM SCHEMA_VERSION WHERE SV_VERSIE = 970")),
              QStringList{"1"});
    EXPECT_EQ(Rows(Work, QStringLiteral("SELECT COUNT(*) FROM CIPALCOMMLOG")), QStringList{"0"});
    EXPECT_EQ(Rows(Work, QStringLiteral("SELECT MAX(SV_VERSIE) FROM SCHEMA_VERSION")), latest);

    int previous = 0;
    for (const Sqldialect::TSchemaFile& schema : Sqldialect::SchemaFiles()) {
        EXPECT_GT(schema.Version, previous) << schema.File.toStdString();
        previous = schema.Version;
    }
}

// SQLite has no statement to give a column another type; for a decimal
// column it needs none, and nothing else is dropped.
TEST_F(MigrationTest, ADecimalColumnGivenAnotherPrecisionIsLeftAsItIsOnSQLite)
{
    const QString retype = QStringLiteral("ALTER TABLE VWOLOOPBAAN ALTER COLUMN VL_SCORE TYPE NUMERIC(18, 3);");
    const QString add = QStringLiteral("ALTER TABLE VWOLOOPBAAN ADD COLUMN VL_X INTEGER;");
    const QString text = QStringLiteral("-- scores\n%1\n  alter table T alter column C type numeric(9,2);\n%2\n").arg(retype, add);
    EXPECT_EQ(Sqldialect::Translate(text, Sqldialect::TDialect::SQLite), QStringLiteral("-- scores\n\n\n%1\n").arg(add));
    EXPECT_EQ(Sqldialect::Translate(text, Sqldialect::TDialect::PostgreSQL), text);
    // Another type is a real change SQLite would have to refuse.
    const QString other = QStringLiteral("ALTER TABLE T ALTER COLUMN C TYPE VARCHAR(80);");
    EXPECT_EQ(Sqldialect::Translate(other, Sqldialect::TDialect::SQLite), other);
}

// A wrong table or column name in a provider, command or query fails here,
// on a new database and on one migrated from the older build.
TEST_F(MigrationTest, EveryCatalogStatementPreparesOnTheSchema)
{
    MakeOldDatabase(Work);
    const QString fresh = FDir.filePath(QStringLiteral("nieuw.db"));
    for (const QString& path : {Work, fresh}) {
        SCOPED_TRACE(path.toStdString());
        TEmbeddedServer server(path);
        if (path == fresh) {
            ASSERT_TRUE(server.CreateDemoSchool());
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        int checked = 0;
        for (TCatalogKind kind : {TCatalogKind::ckProvider, TCatalogKind::ckCommand, TCatalogKind::ckQuery}) {
            for (const QString& name : server.Catalog().Names(kind)) {
                const TCatalogEntry* entry = server.Catalog().Find(kind, name);
                ASSERT_NE(entry, nullptr);
                sqlite3_stmt* stmt = nullptr;
                const QByteArray sql = entry->Compiled.Text.toUtf8();
                EXPECT_EQ(sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr), SQLITE_OK)
                    << name.toStdString() << " (" << entry->Source.toStdString() << "): " << sqlite3_errmsg(db);
                sqlite3_finalize(stmt);
                ++checked;
            }
        }
        EXPECT_GT(checked, 60);
        sqlite3_close(db);
    }
}

// The start asks whether there are users before the server is opened, by a
// look at the file: only a file with every migration of this build answers,
// as opening it could change anything older.
TEST_F(MigrationTest, TheUsersAreReadFromTheFileOnlyWhereItHasEveryMigration)
{
    EXPECT_EQ(TEmbeddedServer::PeekHasUsers(Work), std::nullopt) << "a missing file";
    MakeOldDatabase(Work);
    const QByteArray before = FileBytes(Work);
    EXPECT_EQ(TEmbeddedServer::PeekHasUsers(Work), std::nullopt) << "an older file";
    EXPECT_EQ(FileBytes(Work), before) << "the look leaves the file as it was";
    bool migratedHasUsers = false;
    {
        TEmbeddedServer server(Work);
        migratedHasUsers = server.HasUsers();
    }
    EXPECT_EQ(TEmbeddedServer::PeekHasUsers(Work), std::optional<bool>(migratedHasUsers));

    const QString fresh = FDir.filePath(QStringLiteral("nieuw.db"));
    {
        TEmbeddedServer server(fresh);
        EXPECT_EQ(TEmbeddedServer::PeekHasUsers(fresh), std::optional<bool>(false));
        server.CreateUser(QStringLiteral("beheerder"), QStringLiteral("een-lang-wachtwoord"), true);
        EXPECT_EQ(TEmbeddedServer::PeekHasUsers(fresh), std::optional<bool>(true)) << "beside the open server";
    }

    const QString garbage = FDir.filePath(QStringLiteral("geen.db"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    EXPECT_EQ(TEmbeddedServer::PeekHasUsers(garbage), std::nullopt) << "not a database";
    EXPECT_EQ(FileBytes(garbage), QByteArray(4096, 'x'));
}
