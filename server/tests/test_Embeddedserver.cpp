/*
 * Exercises the embedded database server through its session calls and checks the packets, apply
 * results and Dutch error texts against the demo school and direct reads of the tables. Cases on
 * the ServerTest fixture work through its Session, whose changes are stamped as admin, and count
 * on the fixed ids and row counts of the demo data. The file, disk and login cases build their own
 * TEmbeddedServer, lower the password iterations, create a user and sign in before they apply
 * changes. The catalog cases need no database: they parse text blocks, call Finish where entries
 * depend on each other, and look at the resulting entries. Cases that need a private mount or a
 * fresh process start this same program again, with an environment variable that tells the child
 * what to do.
 */
#include "Serverfixture.h"

#include "Databasefiles.h"
#include "Providercatalog.h"

#include <QDate>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include <sys/mount.h>
#include <sys/stat.h>

// --- providers

TEST_F(ServerTest, PupilBrowseFiltersOnInstitutionAndWorkDate)
{
    struct Case
    {
        TParamValues Params;
        int Rows;
        // Null where no row is expected, so that row 0 is not read from an empty packet.
        const char* FirstName;
    };
    // Institution 1 has 12 pupils on the 2025 date and 6 a year later, so the work date matters as
    // much as the institution. The null is_id with SJ_ID 2 gives 16, which is the 6 and the 10 of
    // the two institutions on the 2026 date together. The lower-case is_id also shows that
    // parameter names match in any case. A date in July 2025 gives no rows.
    const Case cases[] = {
        {{}, 40, "Aerts"}, // the pupils and the adult-education participants
        {Params({{"IS_ID", 1}, {"WERKDATUM", QDate(2025, 10, 1)}}), 12, "Claes"},
        {Params({{"IS_ID", 1}, {"WERKDATUM", QDate(2026, 10, 1)}}), 6, "Jacobs"},
        {Params({{"IS_ID", 2}, {"WERKDATUM", QDate(2026, 10, 1)}}), 10, "Aerts"},
        // A null parameter takes the default (-1: every institution).
        {Params({{"is_id", QVariant()}, {"SJ_ID", 2}}), 16, "Aerts"},
        {Params({{"IS_ID", 2}, {"WERKDATUM", QDate(2025, 7, 1)}}), 0, nullptr},
    };
    for (const Case& c : cases) {
        const TDataPacket packet = Session->GetRecords(QStringLiteral("DSPLeerlingen"), c.Params);
        // Fatal on a mismatch, because the check below reads row 0 of the packet.
        ASSERT_EQ(packet.Rows.size(), c.Rows);
        if (c.FirstName) {
            EXPECT_EQ(Value(packet, 0, QStringLiteral("LL_NAAM")).toString(), QString::fromUtf8(c.FirstName));
        }
    }
}

TEST_F(ServerTest, PacketFieldsCarryTypesSizesAndFlags)
{
    const TDataPacket packet = Session->GetRecords(
        QStringLiteral("DSPLeerlingen"), Params({{"IS_ID", 1}, {"WERKDATUM", QDate(2025, 10, 1)}}));
    // Looks a field up by name and returns a copy, so the checks do not depend on the order of the
    // columns in the packet.
    auto field = [&](const char* name) { return packet.Fields.at(FieldIndex(packet, QString::fromLatin1(name))); };
    EXPECT_EQ(field("LL_ID").DataType, TFieldType::ftInteger);
    EXPECT_TRUE(field("LL_ID").InKey);
    EXPECT_EQ(field("LL_NAAM").DataType, TFieldType::ftString);
    EXPECT_EQ(field("LL_NAAM").Size, 80);
    EXPECT_TRUE(field("LL_NAAM").Required);
    EXPECT_EQ(field("LL_GESLACHT").Size, 1);
    EXPECT_EQ(field("LL_GEBOORTEDATUM").DataType, TFieldType::ftDate);
    EXPECT_EQ(field("LL_VERANDERDOP").DataType, TFieldType::ftDateTime);
    EXPECT_EQ(field("LL_FLAGS").DataType, TFieldType::ftInteger);
    EXPECT_FALSE(field("LL_FLAGS").Required); // has a default
    // The official address comes from another table: shown, never written back.
    EXPECT_EQ(field("LA_STRAAT").DataType, TFieldType::ftString);
    EXPECT_TRUE(field("LA_STRAAT").ReadOnly);
    // The class code comes from a sub-select: declared in the catalog, not written back.
    EXPECT_EQ(field("KL_CODE").DataType, TFieldType::ftString);
    EXPECT_EQ(field("KL_CODE").Size, 10);
    EXPECT_TRUE(field("KL_CODE").ReadOnly);

    // Row 0 is Claes for these parameters, as the browse test above also expects.
    const int claes = 0;
    EXPECT_EQ(Value(packet, claes, QStringLiteral("LL_GEBOORTEDATUM")).toDate(), QDate(2013, 12, 19));
    EXPECT_EQ(Value(packet, claes, QStringLiteral("KL_CODE")).toString(), QStringLiteral("6A"));
    EXPECT_EQ(Value(packet, claes, QStringLiteral("LA_STRAAT")).toString(), QStringLiteral("Dorpsstraat"));
    // A missing value has to arrive as null, so that a screen can tell it from a text that was
    // filled in.
    EXPECT_TRUE(Value(packet, claes, QStringLiteral("LL_GSM")).isNull());

    // Amounts and day counts with four decimals travel as Currency.
    const TDataPacket anc = Session->GetRecords(QStringLiteral("DSPDienstAncienniteit"), Params({{"PS_ID", 1}}));
    EXPECT_EQ(anc.Fields.at(FieldIndex(anc, QStringLiteral("PS_DIENSTANC"))).DataType, TFieldType::ftCurrency);
    EXPECT_EQ(anc.Fields.at(FieldIndex(anc, QStringLiteral("PS_DIENSTANCGELDIGOP"))).DataType, TFieldType::ftDate);
}

TEST_F(ServerTest, CodeTablesByType)
{
    // The parameter is sent as P_Type and still reaches P_TYPE. The codes come back in the order
    // M, V, X, which puts the description of V in row 1.
    const TDataPacket packet = Session->GetRecords(QStringLiteral("ParmDropDown"), Params({{"P_Type", "GESLACHT"}}));
    EXPECT_EQ(Column(packet, QStringLiteral("P_CODE")), (QStringList{"M", "V", "X"}));
    EXPECT_EQ(Value(packet, 1, QStringLiteral("P_OMSCHRIJVING")).toString(), QStringLiteral("Vrouwelijk"));

    const QList<TPacketField> params = Session->GetProviderParams(QStringLiteral("ParmDropDown"));
    ASSERT_EQ(params.size(), 1);
    EXPECT_EQ(params.at(0).Name, QStringLiteral("P_TYPE"));
    EXPECT_TRUE(Session->GetProviderNames().contains(QStringLiteral("DSPLeerlingen")));
    // An unknown provider is an error that names it, not an empty packet.
    EXPECT_SERVER_ERROR(Session->GetRecords(QStringLiteral("DSPBestaatNiet"), {}), "Onbekende provider DSPBestaatNiet");
}

// --- apply updates

TEST_F(ServerTest, InsertTakesIdFromGeneratorAndStampsTheRow)
{
    // The record carries no LL_ID, so the server has to supply one. KL_CODE and LA_STRAAT are
    // read-only fields of this provider: sent along in an insert they are left out, without an
    // error and without stopping the row.
    const TApplyResult result = Session->ApplyUpdates(
        QStringLiteral("DSPLeerlingen"), {},
        {Insert(Params({{"LL_NAAM", "Vandenberghe"},
                        {"LL_VOORNAAM", "Mila"},
                        {"LL_GEBOORTEDATUM", QDate(2015, 2, 28)},
                        {"LL_FLAGS", 1 << 19},
                        {"KL_CODE", "genegeerd"},
                        {"LA_STRAAT", "genegeerd"}}))},
        0);
    // The message is only evaluated when the assertion fails, so at(0) is not reached on an empty
    // error list.
    ASSERT_TRUE(result.Errors.isEmpty()) << result.Errors.at(0).Message.toStdString();
    EXPECT_EQ(result.Applied, 1);

    const TDataPacket all = Session->GetRecords(QStringLiteral("DSPLeerlingen"), {});
    // The packet is not in id order, so the new pupil is searched by name; -1 stays when it is not
    // found and stops the test before any row is read.
    int row = -1;
    for (int i = 0; i < all.Rows.size(); ++i) {
        if (Value(all, i, QStringLiteral("LL_NAAM")).toString() == QStringLiteral("Vandenberghe"))
            row = i;
    }
    ASSERT_GE(row, 0);
    EXPECT_EQ(Value(all, row, QStringLiteral("LL_ID")).toInt(), 97421); // the demo school ends at 97420 (its participants)
    EXPECT_EQ(Value(all, row, QStringLiteral("LL_GEBOORTEDATUM")).toDate(), QDate(2015, 2, 28));
    EXPECT_EQ(Value(all, row, QStringLiteral("LL_FLAGS")).toInt(), 1 << 19);
    EXPECT_TRUE(Value(all, row, QStringLiteral("LA_STRAAT")).isNull()); // no address row was made
    EXPECT_EQ(Value(all, row, QStringLiteral("LL_VERANDERDDOOR")).toString(), QStringLiteral("admin"));
    const QDateTime stamped = Value(all, row, QStringLiteral("LL_VERANDERDOP")).toDateTime();
    // The difference is taken without its sign, so a stamp up to a minute before or after the
    // current time passes.
    EXPECT_LE(qAbs(stamped.secsTo(QDateTime::currentDateTime())), 60);
    // The insert used up exactly one number, 97421. Asking by provider name gives the next one
    // from the same generator.
    EXPECT_EQ(Session->GetNewID(QStringLiteral("DSPLeerlingen")), 97422);
}

// The marks of the declaration screen's lists are the job rows' J_BOOLEAN1,
// read as CHECKFIELD: the provider writes the field to that column, and to
// no other renamed one.
TEST_F(ServerTest, AProviderWritesADeclaredRenamedColumnOnly)
{
    const int job = int(Session->GetNewID(QStringLiteral("GEN_JOBID")));
    // The returned id is the J_ID of the new row, which the changes below use as their key.
    // J_INTEGER1 starts at 7, so that a write that should have been refused would show.
    const qint64 row = Session->InsertJobRow(494, job, 1, Params({{"J_INTEGER1", 7}, {"J_BOOLEAN1", "-"}}));
    const TDataPacket packet = Session->GetRecords(QStringLiteral("DSPOverviewDimonas"), Params({{"JOBID", job}}));
    ASSERT_EQ(packet.Rows.size(), 1);
    EXPECT_FALSE(packet.Fields.at(FieldIndex(packet, QStringLiteral("CHECKFIELD"))).ReadOnly);
    EXPECT_TRUE(packet.Fields.at(FieldIndex(packet, QStringLiteral("DIM_ID"))).ReadOnly);

    // The old CHECKFIELD value goes along with the key, because the server compares it with the
    // stored J_BOOLEAN1 before it writes the new mark.
    const TApplyResult marked = Session->ApplyUpdates(
        QStringLiteral("DSPOverviewDimonas"), Params({{"JOBID", job}}),
        {Modify(Params({{"J_ID", row}, {"CHECKFIELD", "-"}}), Params({{"CHECKFIELD", "+"}}))}, 0);
    ASSERT_TRUE(marked.Errors.isEmpty()) << marked.Errors.at(0).Message.toStdString();
    QSqlQuery q = Session->Exec(QStringLiteral("SELECT J_BOOLEAN1, J_INTEGER1 FROM JOBDATA WHERE J_ID = %1").arg(row));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("+"));
    // The column under its own name is no field of this provider.
    const TApplyResult other = Session->ApplyUpdates(
        QStringLiteral("DSPOverviewDimonas"), Params({{"JOBID", job}}),
        {Modify(Params({{"J_ID", row}}), Params({{"J_INTEGER1", 8}}))}, 0);
    // A column the provider does not offer gives a row error with its name. This differs from the
    // insert above, where read-only fields are passed over quietly.
    ASSERT_EQ(other.Errors.size(), 1);
    EXPECT_EQ(other.Errors.at(0).Message,
              QStringLiteral("Provider DSPOverviewDimonas mag de kolom J_INTEGER1 niet wijzigen"));
    // A mark that changed meanwhile is not overwritten.
    const TApplyResult stale = Session->ApplyUpdates(
        QStringLiteral("DSPOverviewDimonas"), Params({{"JOBID", job}}),
        {Modify(Params({{"J_ID", row}, {"CHECKFIELD", "-"}}), Params({{"CHECKFIELD", "+"}}))}, 0);
    // The row holds '+' by now while this change still claims '-' as the old value, so it is
    // refused even though it would write the very same mark.
    EXPECT_EQ(stale.Errors.size(), 1);
    // Read straight from the table: the refused change to 8 left the 7 in place.
    QSqlQuery after = Session->Exec(QStringLiteral("SELECT J_INTEGER1 FROM JOBDATA WHERE J_ID = %1").arg(row));
    ASSERT_TRUE(after.next());
    EXPECT_EQ(after.value(0).toInt(), 7);
}

// A client that fills the stamp columns itself (a screen with changed-by and
// changed-on fields) must not shift the other values: the server's stamps win.
TEST_F(ServerTest, StampsSentByTheClientAreReplacedWithoutShiftingValues)
{
    // The two stamp fields stand before and between the real ones on purpose. If they were dropped
    // from the column list but not from the values, LL_NAAM and LL_VOORNAAM would each receive a
    // neighbour's value.
    const TApplyResult result = Session->ApplyUpdates(
        QStringLiteral("DSPLeerlingen"), {},
        {Insert(Params({{"LL_VERANDERDDOOR", "iemand anders"},
                        {"LL_NAAM", "Stempelmans"},
                        {"LL_VERANDERDOP", QDateTime(QDate(2001, 1, 1), QTime(0, 0))},
                        {"LL_VOORNAAM", "Lotte"}}))},
        0);
    ASSERT_TRUE(result.Errors.isEmpty()) << result.Errors.at(0).Message.toStdString();

    // Finding the row by its name already proves that LL_NAAM received its own value; the first
    // name and the stamps are checked next.
    QSqlQuery q = Session->Exec(QStringLiteral(
        "SELECT LL_NAAM, LL_VOORNAAM, LL_VERANDERDDOOR, LL_VERANDERDOP FROM LEERLING WHERE LL_NAAM = 'Stempelmans'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Lotte"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("admin"));
    EXPECT_FALSE(q.value(3).toString().startsWith(QLatin1String("2001")));
}

TEST_F(ServerTest, ModifyChecksTheOriginalValuesOfChangedFields)
{
    // Builds a change of the name of pupil 1 against a chosen old name. The old record also holds
    // the first name, which is not changed and therefore takes no part in the comparison.
    const auto modify = [&](const char* oldName, const char* newName) {
        return Session->ApplyUpdates(QStringLiteral("DSPLeerlingen"), {},
                                     {Modify(Params({{"LL_ID", 1}, {"LL_NAAM", oldName}, {"LL_VOORNAAM", "Lotte"}}),
                                             Params({{"LL_NAAM", newName}}))},
                                     0);
    };
    TApplyResult first = modify("Peeters", "Peeters-Maes");
    EXPECT_EQ(first.Applied, 1);
    EXPECT_TRUE(first.Errors.isEmpty());

    // A second client still holding the old name is refused.
    TApplyResult stale = modify("Peeters", "Peters");
    // The row now holds Peeters-Maes, so the old value Peeters no longer fits. The change is
    // counted as a row error with its position in the delta, not thrown.
    EXPECT_EQ(stale.Applied, 0);
    ASSERT_EQ(stale.Errors.size(), 1);
    EXPECT_EQ(stale.Errors.at(0).Index, 0);
    EXPECT_TRUE(stale.Errors.at(0).Message.contains(QStringLiteral("andere gebruiker")));

    // An unchanged field the other client changed does not block a change elsewhere.
    const TApplyResult other = Session->ApplyUpdates(
        QStringLiteral("DSPLeerlingen"), {},
        {Modify(Params({{"LL_ID", 1}, {"LL_NAAM", "Peeters"}, {"LL_EMAIL", "lotte.peeters@leerling.zonnedal.be"}}),
                Params({{"LL_EMAIL", "lotte@voorbeeld.be"}}))},
        0);
    // The old record still says Peeters, but only LL_EMAIL is changed and only its old value is
    // compared, so the row is accepted.
    EXPECT_EQ(other.Applied, 1);

    QSqlQuery q = Session->Exec(QStringLiteral("SELECT LL_NAAM, LL_EMAIL, LL_VERANDERDDOOR FROM LEERLING WHERE LL_ID = 1"));
    ASSERT_TRUE(q.next());
    // The name of the first change survived: an update writes the changed fields and not the whole
    // old record.
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Peeters-Maes"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("lotte@voorbeeld.be"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("admin"));
}

TEST_F(ServerTest, DeleteAndRowErrors)
{
    // Pupil 20 has an enrolment, so the foreign key refuses it; pupil 99 does not exist.
    const TApplyResult result = Session->ApplyUpdates(
        QStringLiteral("DSPLeerlingen"), {},
        {Delete(Params({{"LL_ID", 20}})), Delete(Params({{"LL_ID", 99}})),
         Modify(Params({{"LL_ID", 2}}), Params({{"LL_GESLACHT", "MV"}}))},
        -1);
    EXPECT_EQ(result.Applied, 0);
    ASSERT_EQ(result.Errors.size(), 3);
    // The refusal names what still points to the pupil, in Dutch.
    const QString fk = result.Errors.at(0).Message;
    EXPECT_TRUE(fk.startsWith(QStringLiteral("Dit record kan niet verwijderd worden: er verwijzen nog gegevens naar in ")))
        << fk.toStdString();
    // (PostgreSQL names the first table it found, SQLite every one.)
    EXPECT_TRUE(fk.contains(QStringLiteral("inschrijvingen")) || fk.contains(QStringLiteral("adressen van leerlingen")))
        << fk.toStdString();
    // In words only: no table names.
    for (const char* naam : {"INUIT", "LEERLINGADRES", "LOOPBAAN"})
        EXPECT_FALSE(fk.contains(QLatin1String(naam))) << fk.toStdString();
    // Class 6A of the demo: its class group and its pupils' grades, counted
    // in words; rows of tables without a name of their own as other data.
    const TApplyResult klas =
        Session->ApplyUpdates(QStringLiteral("DSPKlassen"), {}, {Delete(Params({{"KL_ID", 5}}))}, -1);
    ASSERT_EQ(klas.Errors.size(), 1);
    const QString klasFout = klas.Errors.at(0).Message;
    // PostgreSQL names the one table of its refusal; the count is SQLite's.
    EXPECT_TRUE(klasFout.contains(Testsupport::TestOnPostgres() ? QStringLiteral("klasgroepen")
                                                                : QStringLiteral("klasgroepen (")))
        << klasFout.toStdString();
    for (const char* naam : {"KLASGROEP", "KLASPUNTEN", "LEERLINGPUNT"})
        EXPECT_FALSE(klasFout.contains(QLatin1String(naam))) << klasFout.toStdString();
    EXPECT_FALSE(fk.contains(QStringLiteral("constraint"), Qt::CaseInsensitive)) << fk.toStdString();
    // Pupil 99 does not exist, and a row that is gone is reported just as one that another user
    // changed. The third row fails on length, since LL_GESLACHT holds one character and MV has
    // two.
    EXPECT_TRUE(result.Errors.at(1).Message.contains(QStringLiteral("andere gebruiker")));
    EXPECT_TRUE(result.Errors.at(2).Message.contains(QStringLiteral("te lang")));

    // A value that must be unique and is taken: said as such.
    const TApplyResult dubbel = Session->ApplyUpdates(
        QStringLiteral("DSPSchooljaren"), {},
        {Insert(Params({{"SJ_CODE", "2025"}, {"SJ_OMSCHRIJVING", "Nog eens 2025"}, {"SJ_GELDIGVAN", QDate(2025, 9, 1)},
                        {"SJ_GELDIGTOT", QDate(2026, 6, 30)}}))},
        -1);
    ASSERT_EQ(dubbel.Errors.size(), 1);
    EXPECT_TRUE(dubbel.Errors.at(0).Message.startsWith(QStringLiteral("Er bestaat al een record"))) << dubbel.Errors.at(0).Message.toStdString();
    EXPECT_FALSE(dubbel.Errors.at(0).Message.contains(QStringLiteral("constraint"), Qt::CaseInsensitive));

    // The order matters: LOOPBAAN rows point to INUIT and are found through it, so they go first.
    // Once the enrolments and addresses are gone too, nothing refers to pupil 20 any more and the
    // delete that failed above succeeds.
    Session->Exec(QStringLiteral("DELETE FROM LOOPBAAN WHERE LB_INUIT_FK IN (SELECT IU_ID FROM INUIT WHERE IU_LEERLING_FK = 20)"));
    Session->Exec(QStringLiteral("DELETE FROM INUIT WHERE IU_LEERLING_FK = 20"));
    Session->Exec(QStringLiteral("DELETE FROM LEERLINGADRES WHERE LA_LEERLING_FK = 20"));
    const TApplyResult removed = Session->ApplyUpdates(QStringLiteral("DSPLeerlingen"), {}, {Delete(Params({{"LL_ID", 20}}))}, 0);
    EXPECT_EQ(removed.Applied, 1);
    // The 40 pupils of the demo less the one removed.
    EXPECT_EQ(Session->GetRecords(QStringLiteral("DSPLeerlingen"), {}).Rows.size(), 39);
}

TEST_F(ServerTest, MaxErrorsDecidesWhetherTheGoodRowsStay)
{
    // MaxErrors is the number of refused rows that an apply tolerates, with -1 for no limit. Past
    // the limit the whole apply is undone and Applied is 0, however many rows had gone in before.
    struct Case
    {
        int MaxErrors;
        int Applied;
        int Errors;
        int Kept; // new rows in the table afterwards
    };
    // Rows: good, bad, good, bad, good.
    const Case cases[] = {
        {-1, 3, 2, 3},
        {0, 0, 1, 0},  // the first refusal rolls everything back
        {1, 0, 2, 0},  // the second refusal exceeds the limit
        {2, 3, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.MaxErrors);
        // Rows kept by an earlier case would collide with the new codes and spoil the count, so
        // each case starts with an empty type.
        Session->Exec(QStringLiteral("DELETE FROM PARMTAB WHERE P_TYPE = 'TEST'"));
        QList<TUpdateRecord> delta;
        for (int i = 0; i < 5; ++i) {
            // A code given twice breaks the unique (type, code) constraint.
            const QString code = i % 2 == 0 ? QStringLiteral("C%1").arg(i) : QStringLiteral("C0");
            delta << Insert(Params({{"P_TYPE", "TEST"}, {"P_CODE", code}}));
        }
        const TApplyResult result = Session->ApplyUpdates(QStringLiteral("ParmDropDown"), {}, delta, c.MaxErrors);
        EXPECT_EQ(result.Applied, c.Applied);
        EXPECT_EQ(result.Errors.size(), c.Errors);
        if (!result.Errors.isEmpty()) {
            // Index is the position in the delta. The first repeated code stands in row 1 whatever
            // the limit is.
            EXPECT_EQ(result.Errors.at(0).Index, 1);
        }
        EXPECT_EQ(Session->GetRecords(QStringLiteral("ParmDropDown"), Params({{"P_TYPE", "TEST"}})).Rows.size(), c.Kept);
    }
}

TEST_F(ServerTest, ReadOnlyProviderRefusesUpdates)
{
    // The whole call is refused with an exception here, unlike a row that cannot be applied, which
    // ends up in Errors.
    EXPECT_SERVER_ERROR(Session->ApplyUpdates(QStringLiteral("DSPSelectIS"), {}, {Delete(Params({{"IS_ID", 1}}))}, 0),
                        "kan geen wijzigingen bewaren");
}

// --- ids, commands, queries, files, information

TEST_F(ServerTest, GeneratorsByProviderOrName)
{
    // The three calls count on from one another: the generator name works in any case, and a
    // provider name leads to the generator of that provider.
    EXPECT_EQ(Session->GetNewID(QStringLiteral("GEN_KLAS")), 8);
    EXPECT_EQ(Session->GetNewID(QStringLiteral("gen_klas")), 9);
    EXPECT_EQ(Session->GetNewID(QStringLiteral("DSPKlassen")), 10);
    // Only the step of one is checked, so the case does not depend on how many job ids were handed
    // out before.
    const qint64 job = Session->GetNewID(QStringLiteral("GEN_JOBID"));
    EXPECT_EQ(Session->GetNewID(QStringLiteral("GEN_JOBID")), job + 1);
    EXPECT_SERVER_ERROR(Session->GetNewID(QStringLiteral("GEN_ONBEKEND")), "Onbekende generator GEN_ONBEKEND");
    // The provider exists but has no generator, which gives another message than a name that is
    // not known at all.
    EXPECT_SERVER_ERROR(Session->GetNewID(QStringLiteral("DSPSelectIS")), "heeft geen generator");
}

TEST_F(ServerTest, NamedCommandsAndQueries)
{
    // The result is the number of rows changed. An id that does not exist gives 0 and is no error,
    // so a caller that must know has to look at the count.
    EXPECT_EQ(Session->ExecuteCommand(QStringLiteral("WijzigLeerlingEmail"),
                                      Params({{"LL_ID", 3}, {"LL_EMAIL", "noor@voorbeeld.be"}})),
              1);
    EXPECT_EQ(Session->ExecuteCommand(QStringLiteral("WijzigLeerlingEmail"), Params({{"LL_ID", 999}})), 0);

    // Bound values stay values: a quote cannot end the statement.
    const QString sneaky = QStringLiteral("x'; DELETE FROM LEERLING; --");
    // The text would end the statement and delete all pupils if it were pasted into the SQL.
    Session->ExecuteCommand(QStringLiteral("WijzigLeerlingEmail"), Params({{"LL_ID", 4}, {"LL_EMAIL", sneaky}}));

    const TDataPacket klas = Session->OpenQuery(QStringLiteral("LeerlingenInKlas"),
                                                Params({{"KL_ID", 1}, {"DATUM", QDate(2026, 1, 15)}}));
    EXPECT_EQ(klas.Rows.size(), 6);
    // All 40 pupils are still there, and below the whole text is read back as an ordinary e-mail
    // value.
    EXPECT_EQ(Session->GetRecords(QStringLiteral("DSPLeerlingen"), {}).Rows.size(), 40);
    QSqlQuery q = Session->Exec(QStringLiteral("SELECT LL_EMAIL, LL_VERANDERDDOOR FROM LEERLING WHERE LL_ID = :ID"),
                                Params({{"ID", 4}}));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), sneaky);
    // Named commands stamp the row with the user too, as an apply does.
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("admin"));

    EXPECT_SERVER_ERROR(Session->ExecuteCommand(QStringLiteral("DropAlles"), {}), "Onbekende opdracht DropAlles");
    EXPECT_SERVER_ERROR(Session->OpenQuery(QStringLiteral("Geen"), {}), "Onbekende query Geen");
}

TEST_F(ServerTest, FileDataRoundTrip)
{
    // Asking for a file that was not stored yet gives empty data, without an error.
    EXPECT_TRUE(Session->GetFileData(QStringLiteral("rapport.arf")).isEmpty());
    const QByteArray data("\x00\x01binair\xff", 10);
    Session->SetFileData(QStringLiteral("rapport.arf"), data);
    // File names are matched without regard to case.
    EXPECT_EQ(Session->GetFileData(QStringLiteral("RAPPORT.arf")), data);
    // Storing under a name that exists replaces the content.
    Session->SetFileData(QStringLiteral("rapport.arf"), QByteArray("nieuw"));
    EXPECT_EQ(Session->GetFileData(QStringLiteral("rapport.arf")), QByteArray("nieuw"));
}

TEST_F(ServerTest, ServerInfoCalls)
{
    EXPECT_EQ(Session->ServerInfoCall(2001, QStringLiteral("start")), QStringLiteral("Discimus=0\nDiscimusUrlLocation=0"));
    // Asked before the start call, so the state is inactive and the end time is empty.
    EXPECT_EQ(Session->ServerInfoCall(1006, QStringLiteral("regnamedb=QUMO")), QStringLiteral("Active=False\nUntill="));
    // The parameters travel as name=value lines in one text. The end time depends on the clock, so
    // only the start of the answer is compared.
    const QString started = Session->ServerInfoCall(1005, QStringLiteral("min=30\r\nregnamedb=QUMO"));
    EXPECT_TRUE(started.startsWith(QStringLiteral("Active=True\nUntill="))) << started.toStdString();
    // Asking again gives the identical text, end time included: the state is remembered per
    // database name, whose case does not matter, and a query does not extend it.
    EXPECT_EQ(Session->ServerInfoCall(1006, QStringLiteral("regnamedb=qumo")), started);
    EXPECT_SERVER_ERROR(Session->ServerInfoCall(4242, {}), "4242");

    EXPECT_EQ(Session->GetApplicationName(), QStringLiteral("QUMO Administratie"));
    EXPECT_EQ(Session->GetDatabaseNames(), QStringList{QStringLiteral("QUMO")});
    // Accepted without an exception, as the name differs only in case from the one in the list.
    Session->SetDatabaseName(QStringLiteral("qumo"));
    EXPECT_SERVER_ERROR(Session->SetDatabaseName(QStringLiteral("ANDERE")), "Onbekende databank ANDERE");
}

// --- database file and catalog

// The migrations the server carries: their count and the highest number.
static std::pair<int, int> ShippedMigrations()
{
    const QStringList files = QDir(QStringLiteral(":/qumoserver/schema")).entryList({QStringLiteral("*.sql")});
    int highest = 0;
    for (const QString& file : files)
        highest = qMax(highest, file.section(QLatin1Char('_'), 0, 0).toInt());
    return {int(files.size()), highest};
}

TEST(EmbeddedServerFile, MigratesOnceAndKeepsData)
{
    const auto [migrations, version] = ShippedMigrations();
    // With fewer than two migrations the later count could not show whether a second start repeats
    // them.
    ASSERT_GE(migrations, 2);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("school.db"));
    {
        // The inner block closes the session and then the server, in that order, so that the file
        // is opened anew below and not shared with a running server.
        TEmbeddedServer server(path);
        EXPECT_EQ(server.SchemaVersion(), version);
        // Fewer iterations make each password check cheaper, which keeps cases that sign in often
        // short.
        server.SetPasswordIterations(1000);
        server.CreateUser(QStringLiteral("admin"), QStringLiteral("geheim-123"), true);
        EXPECT_TRUE(server.CreateDemoSchool());
        auto session = server.NewSession();
        ASSERT_TRUE(session->ValidateUser(QStringLiteral("admin"), QStringLiteral("geheim-123")).Valid);
        // The journal mode is read back from the database itself: a server on a file has to work
        // with a write-ahead log.
        QSqlQuery q = session->Exec(QStringLiteral("PRAGMA journal_mode"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("wal"));
    }
    TEmbeddedServer again(path);
    EXPECT_EQ(again.SchemaVersion(), version);
    EXPECT_FALSE(again.CreateDemoSchool()); // the school is already there
    auto session = again.NewSession();
    // The user was made by the first server and is found by the second, in capitals as well.
    ASSERT_TRUE(session->ValidateUser(QStringLiteral("ADMIN"), QStringLiteral("geheim-123")).Valid);
    EXPECT_EQ(session->GetRecords(QStringLiteral("DSPLeerlingen"), {}).Rows.size(), 40);
    QSqlQuery q = session->Exec(QStringLiteral("SELECT COUNT(*) FROM SCHEMA_VERSION"));
    ASSERT_TRUE(q.next());
    // SCHEMA_VERSION has one row per migration, so a second run of any of them would raise the
    // count.
    EXPECT_EQ(q.value(0).toInt(), migrations);
}

// The database the migrations make, kept between programs in the folder
// QUMO_SCHEMA_CACHE names. An in-memory server reads it once a process, so
// each step runs this case in a new process of this program: it prints
// whether its server holds the marker table and how many migrations it has.
TEST(SchemaCacheProgram, PrintsWhatItsInMemoryServerStartedFrom)
{
    // In an ordinary run of all tests the variable is not set and the case skips itself; only the
    // step function of the next test sets it.
    if (qEnvironmentVariableIsEmpty("QUMO_SCHEMA_CACHE_STEP"))
        GTEST_SKIP() << "a step of SchemaCache.TheMigratedSchemaIsKeptForTheNextProgramAndOnlyAWholeOneIsRead";
    TEmbeddedServer server(QStringLiteral(":memory:"));
    auto session = server.NewSession();
    // sqlite_master lists the tables of the database, so the count is 1 only when the server
    // started from a cache file to which the parent added the marker table.
    QSqlQuery marker = session->Exec(
        QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'CACHEMERKTEKEN'"));
    ASSERT_TRUE(marker.next());
    QSqlQuery versions = session->Exec(QStringLiteral("SELECT COUNT(*) FROM SCHEMA_VERSION"));
    ASSERT_TRUE(versions.next());
    // The parent process picks this line out of the output by its exact form, so the text and the
    // pattern in the next test must change together.
    std::printf("schema: marker=%d versions=%d\n", marker.value(0).toInt(), versions.value(0).toInt());
}

TEST(SchemaCache, TheMigratedSchemaIsKeptForTheNextProgramAndOnlyAWholeOneIsRead)
{
    Testsupport::EnsureApplication();
    const auto [migrations, version] = ShippedMigrations();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("cache"));
    // Runs the program once as a child and returns its answer as text. A crash, a timeout or a
    // failed test comes back as "failed: " with the output, so the comparison at the call shows
    // what went wrong.
    const auto step = [&] {
        QProcess program;
        // Starts from the full environment, because the child needs the same library paths and
        // settings as this process.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUMO_SCHEMA_CACHE_STEP"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QUMO_SCHEMA_CACHE"), folder);
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=SchemaCacheProgram.PrintsWhatItsInMemoryServerStartedFrom")});
        if (!program.waitForFinished(300000) || program.exitCode() != 0)
            return QStringLiteral("failed: ") + QString::fromLocal8Bit(program.readAll());
        const QRegularExpressionMatch line =
            QRegularExpression(QStringLiteral("schema: (marker=\\d+ versions=\\d+)")).match(QString::fromLocal8Bit(program.readAll()));
        return line.hasMatch() ? line.captured(1) : QStringLiteral("no answer");
    };
    const QString whole = QStringLiteral("marker=0 versions=%1").arg(migrations);
    // Lists the folder anew at each call, since every step may add or replace a file.
    const auto cacheFiles = [&] { return QDir(folder).entryList({QStringLiteral("*")}, QDir::Files); };
    // Changes the cache file directly through SQLite, behind the back of the server. An ASSERT in
    // here ends only this lambda and not the test, which then goes on and fails at the next step.
    const auto change = [&](const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(QDir(folder).filePath(cacheFiles().value(0))).constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    };

    // The first program migrates and keeps the result: one file, no part left.
    EXPECT_EQ(step(), whole);
    // Also stops the test when the file is missing, because the lines below take the first name of
    // the list.
    ASSERT_EQ(cacheFiles().size(), 1) << cacheFiles().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(cacheFiles().first().startsWith(QStringLiteral("schema-%1-").arg(migrations)));

    // A later program starts from that file (a table added to it shows).
    change("CREATE TABLE CACHEMERKTEKEN (X INTEGER)");
    EXPECT_EQ(step(), QStringLiteral("marker=1 versions=%1").arg(migrations));

    // A file that lacks a migration is passed over and written anew, whole.
    change("DELETE FROM SCHEMA_VERSION WHERE SV_VERSIE = (SELECT MAX(SV_VERSIE) FROM SCHEMA_VERSION)");
    // The marker is back to 0, which proves that the file was built again from the migrations and
    // not just topped up with the missing row.
    EXPECT_EQ(step(), whole);
    ASSERT_EQ(cacheFiles().size(), 1);
    // The answer of the child tells what its server had in memory; opening the file shows that the
    // complete result was written back as well.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(QDir(folder).filePath(cacheFiles().first())).constData(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM SCHEMA_VERSION", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), migrations);
    // The statement has to be finalized before the close, as SQLite refuses to close a connection
    // with open statements.
    sqlite3_finalize(count);
    sqlite3_close(db);
}

TEST(EmbeddedServerFile, ServersOpeningOneNewFileAtOnceWaitForTheFirstSchema)
{
    const auto [migrations, version] = ShippedMigrations();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Every round uses a new file, so the race for the first schema is run three times.
    for (int round = 0; round < 3; ++round) {
        const QString path = dir.filePath(QStringLiteral("school%1.db").arg(round));
        // A starting line for the threads: each one reports itself and spins until all three are
        // there, so that the servers open the file as close together as possible.
        std::atomic<int> ready{0};
        std::vector<QString> errors(3);
        // Each thread writes only its own element and the vectors do not grow, so no lock is
        // needed. They are read after the joins.
        std::vector<int> versions(3, -1);
        std::vector<std::thread> threads;
        for (int i = 0; i < 3; ++i) {
            // The index is captured by value because the loop goes on while the thread runs. The
            // rest is taken by reference, which holds as the joins come before the end of the
            // round.
            threads.emplace_back([&, i] {
                ++ready;
                while (ready < 3) {
                }
                // An exception that leaves a thread function ends the whole program, so the
                // message is kept and checked after the joins.
                try {
                    TEmbeddedServer server(path);
                    versions[i] = server.SchemaVersion();
                } catch (const EServerError& e) {
                    errors[i] = e.Message();
                }
            });
        }
        for (std::thread& t : threads)
            t.join();
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(errors[i].isEmpty()) << errors[i].toStdString();
            EXPECT_EQ(versions[i], version);
        }
        // A fourth server on the finished file. The count of SCHEMA_VERSION equals the number of
        // migrations only if the three servers did not each record them.
        TEmbeddedServer server(path);
        auto session = server.NewSession();
        server.SetPasswordIterations(1000);
        server.CreateUser(QStringLiteral("admin"), QStringLiteral("geheim-123"), true);
        ASSERT_TRUE(session->ValidateUser(QStringLiteral("admin"), QStringLiteral("geheim-123")).Valid);
        QSqlQuery q = session->Exec(QStringLiteral("SELECT COUNT(*) FROM SCHEMA_VERSION"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), migrations);
    }
}

// The test program runs the named test again in a private mount namespace
// (under unshare), with the folder of a temporary directory in the given
// variable; the child mounts what it needs there. Skips where private
// mounts are not allowed.
static void RunInPrivateMounts(const char* test, const char* variable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess self;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variable), dir.path());
    self.setProcessEnvironment(env);
    // Unshare reports a refusal on the error channel, and the check on the text below has to see
    // it along with the output of the tests.
    self.setProcessChannelMode(QProcess::MergedChannels);
    // The link /proc/self/exe gives the path of the running program whatever directory it was
    // started from. The option r maps the user to root in a new user namespace, which permits the
    // mounts, and m gives a mount namespace of its own, so the mounts disappear with the child.
    self.start(QStringLiteral("unshare"), {QStringLiteral("-rm"), QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                                           QStringLiteral("--gtest_filter=") + QString::fromLatin1(test)});
    if (!self.waitForStarted(10000))
        GTEST_SKIP() << "no unshare";
    ASSERT_TRUE(self.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(self.readAll());
    // A child that skipped itself ends with exit code 0 and would look like a pass, so its skip is
    // passed on here before the exit code is looked at.
    if (out.contains(QStringLiteral("Operation not permitted")) || out.contains(QStringLiteral("SKIPPED")))
        GTEST_SKIP() << "no private mounts here";
    EXPECT_EQ(self.exitCode(), 0) << out.toStdString();
}

// On a file system mounted read-only.
TEST(EmbeddedServerFile, AReadOnlyDiskIsReportedAsReadOnly)
{
    // Empty in the parent, the path of the temporary directory in the child.
    const QByteArray child = qgetenv("QUMO_READONLY_CHILD");
    if (child.isEmpty()) {
        RunInPrivateMounts("EmbeddedServerFile.AReadOnlyDiskIsReportedAsReadOnly", "QUMO_READONLY_CHILD");
        return;
    }
    const QByteArray folder = child + "/ro";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    // The text of the skip is one of those the parent searches for.
    if (::mount("none", folder.constData(), "tmpfs", 0, nullptr) != 0)
        GTEST_SKIP() << "Operation not permitted";
    const QString path = QString::fromLocal8Bit(folder) + QStringLiteral("/school.db");
    {
        // The database is made while the disk can still be written. The block closes the server
        // first, since a remount to read-only fails while a file on it is open for writing.
        TEmbeddedServer server(path);
        server.SetPasswordIterations(1000);
        server.CreateUser(QStringLiteral("admin"), QStringLiteral("geheim-123"), true);
        EXPECT_TRUE(server.CreateDemoSchool());
    }
    ASSERT_EQ(::mount("none", folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
    QString message;
    // The refusal may come when the server opens the file, when the user signs in, or as a row
    // error of the apply. All three paths end in message, and the check accepts whichever came.
    // The word "bewaard" stands for a change that went through and makes the check fail.
    try {
        TEmbeddedServer server(path);
        auto session = server.NewSession();
        ASSERT_TRUE(session->ValidateUser(QStringLiteral("admin"), QStringLiteral("geheim-123")).Valid);
        const TApplyResult result = session->ApplyUpdates(
            QStringLiteral("DSPLeerlingen"), {},
            {Modify(Params({{"LL_ID", 1}, {"LL_NAAM", "Peeters"}}), Params({{"LL_NAAM", "Peeters-Maes"}}))}, 0);
        message = result.Errors.isEmpty() ? QStringLiteral("bewaard") : result.Errors.first().Message;
    } catch (const EServerError& e) {
        message = e.Message();
    }
    EXPECT_TRUE(message.contains(QStringLiteral("alleen gelezen"))) << message.toStdString();
}

TEST_F(ServerTest, AModifyOfFieldsTheTableLacksIsRefusedNamingTheField)
{
    // The first row has nothing left to write once the unknown field is set aside, so it is
    // refused by name. The second also changes LL_NAAM: that part is written and the unknown field
    // beside it is passed over. Hence one applied and one error, at index 0.
    const TApplyResult result = Session->ApplyUpdates(
        QStringLiteral("DSPLeerlingen"), {},
        {Modify(Params({{"LL_ID", 1}}), Params({{"LL_GEEN_VELD", "x"}})),
         Modify(Params({{"LL_ID", 1}, {"LL_NAAM", "Peeters"}}), Params({{"LL_NAAM", "Peeters-Maes"}, {"LL_OOK_NIET", 1}}))},
        -1);
    EXPECT_EQ(result.Applied, 1);
    ASSERT_EQ(result.Errors.size(), 1);
    EXPECT_EQ(result.Errors.at(0).Index, 0);
    EXPECT_TRUE(result.Errors.at(0).Message.contains(QStringLiteral("LL_GEEN_VELD"))) << result.Errors.at(0).Message.toStdString();
    QSqlQuery q = Session->Exec(QStringLiteral("SELECT LL_NAAM FROM LEERLING WHERE LL_ID = 1"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Peeters-Maes"));
}

TEST(ProviderCatalog, ParsesHeadersAndPlaceholders)
{
    TProviderCatalog catalog;
    // One text with most of the header forms: an alias, defaults with and without quotes, a size
    // set apart by a space, several keys on one line, a read-only field and a renamed column. The
    // SQL holds colons inside quotes and comments that must not be taken for parameters.
    catalog.Parse(QStringLiteral("-- provider: DSPTest\n"
                                 "-- params: JOBID integer default -1 alias J_JOBID, NAAM varchar (20) default 'x y'\n"
                                 "-- table: T   key: T_ID   generator: GEN_T\n"
                                 "-- fields: AANTAL bigint readonly, VINK char(1) column T_VINK\n"
                                 "SELECT ':NIET', \"a:b\", T_ID FROM T -- :OOK_NIET\n"
                                 "WHERE T_JOB = :JOBID AND (:NAAM IS NULL OR T_NAAM = :NAAM) /* :NIET */;\n"
                                 "\n"
                                 "-- command: Wis\n"
                                 "-- rights: TTestForm delete\n"
                                 "DELETE FROM T WHERE T_ID = :ID\n"),
                  QStringLiteral("test.sql"));
    const TCatalogEntry* p = catalog.Find(TCatalogKind::ckProvider, QStringLiteral("dsptest"));
    ASSERT_NE(p, nullptr);
    // A provider can be edited because its header names a table and a key.
    EXPECT_TRUE(p->Editable());
    EXPECT_EQ(p->Generator, QStringLiteral("GEN_T"));
    // Without a rights line the provider's own name serves as the key for rights.
    EXPECT_EQ(p->RightsKey, QStringLiteral("DSPTest"));
    ASSERT_EQ(p->Params.size(), 2);
    // A parameter answers to its alias as well as to its name, in any case.
    EXPECT_TRUE(p->Params.at(0).Matches(QStringLiteral("j_JobId")));
    EXPECT_EQ(p->Params.at(0).Default.toInt(), -1);
    EXPECT_EQ(p->Params.at(1).Size, 20);
    EXPECT_EQ(p->Params.at(1).Default.toString(), QStringLiteral("x y"));
    EXPECT_EQ(p->FieldTypes.at(0).DataType, TFieldType::ftLargeint);
    EXPECT_TRUE(p->FieldTypes.at(0).ReadOnly);
    // A renamed column of the table is written under the name it has there.
    EXPECT_EQ(p->ColumnOf(QStringLiteral("vink")), QStringLiteral("T_VINK"));
    // A field without a column clause keeps its own name.
    EXPECT_EQ(p->ColumnOf(QStringLiteral("T_ID")), QStringLiteral("T_ID"));
    // One name per question mark, in the order of the text, so a parameter used twice is listed
    // and bound twice. The quoted :NIET and the ones in the comments are absent.
    EXPECT_EQ(p->Compiled.Names, (QStringList{"JOBID", "NAAM", "NAAM"}));
    EXPECT_TRUE(p->Compiled.Text.contains(QStringLiteral("':NIET'")));
    EXPECT_TRUE(p->Compiled.Text.contains(QStringLiteral("T_JOB = ? AND (? IS NULL OR T_NAAM = ?)")));

    const TCatalogEntry* c = catalog.Find(TCatalogKind::ckCommand, QStringLiteral("Wis"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->RightsKey, QStringLiteral("TTestForm"));
    // The rights line of a command gives both the key and the kind of right.
    EXPECT_EQ(c->Right, int(urDelete));
}

TEST(ProviderCatalog, RefusesMalformedBlocks)
{
    const char* broken[] = {
        "-- provider: A\n-- params: X\nSELECT 1",                  // parameter without a type
        "-- provider: A\n-- params: X geheel\nSELECT 1",           // unknown type
        "-- provider: A\n-- table: T\nSELECT 1",                   // table without key
        "-- provider: A\n",                                        // no SQL
        "-- provider: A\nSELECT 1\n-- provider: a\nSELECT 2",      // the same name twice
        "SELECT 1",                                                // SQL outside a block
        "-- command: A\n-- rights: K schrijven\nDELETE FROM T",    // unknown right
        "-- provider: A\n-- fields: V char(1) kolom T_V\nSELECT 1", // unknown word
        "-- provider: A\n-- writes: edit\nSELECT 1",                 // writes without table and key
        "-- provider: A\n-- table: T   key: K\n-- writes: read\nSELECT 1", // reading is no change
    };
    for (const char* text : broken) {
        // A new catalog for each text: nearly all of them call their entry A, and in one catalog
        // the repeated name would already be an error by itself.
        TProviderCatalog catalog;
        EXPECT_THROW(catalog.Parse(QString::fromLatin1(text), QStringLiteral("x.sql")), EServerError) << text;
    }
}

TEST(ProviderCatalog, WritesNameTheChangesAProviderTakes)
{
    TProviderCatalog catalog;
    catalog.Parse(QStringLiteral("-- provider: A\n-- table: T   key: K\n-- writes: edit, delete\nSELECT K FROM T\n"
                                 "-- provider: B\n-- table: T   key: K\nSELECT K FROM T\n"),
                  QStringLiteral("x.sql"));
    const TCatalogEntry* a = catalog.Find(TCatalogKind::ckProvider, QStringLiteral("A"));
    const TCatalogEntry* b = catalog.Find(TCatalogKind::ckProvider, QStringLiteral("B"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The words of the writes line become a set of bits, here without insert.
    EXPECT_EQ(a->Writes, int(urEdit | urDelete));
    // With a table and key but no writes line, all three kinds of change are taken.
    EXPECT_EQ(b->Writes, int(urInsert | urEdit | urDelete));
}

TEST(ProviderCatalog, ARouteSendsACallWithItsValueToAnotherProvider)
{
    TProviderCatalog catalog;
    catalog.Parse(QStringLiteral("-- provider: DSPGedeeld\n"
                                 "-- params: ID integer default -1, BRON integer default 0\n"
                                 "-- route: BRON 1 DSPEigen\n"
                                 "SELECT 1\n"
                                 "-- provider: DSPEigen\n"
                                 "SELECT 2\n"),
                  QStringLiteral("route.sql"));
    // The route names a provider that comes later in the text, so its target can only be looked up
    // once everything has been parsed.
    catalog.Finish();
    const TCatalogEntry* gedeeld = catalog.Find(TCatalogKind::ckProvider, QStringLiteral("DSPGedeeld"));
    ASSERT_NE(gedeeld, nullptr);
    // Stands in for the parameters of a call: a function that gives the chosen value for BRON and
    // null for any other name.
    const auto met = [](const QVariant& bron) {
        return [bron](const QString& name) { return name == QLatin1String("BRON") ? bron : QVariant(); };
    };
    // Only the value that the route names, 1, leads to the other provider; 0 stays where it is.
    EXPECT_EQ(catalog.Routed(*gedeeld, met(1)).Name, QStringLiteral("DSPEigen"));
    EXPECT_EQ(catalog.Routed(*gedeeld, met(0)).Name, QStringLiteral("DSPGedeeld"));
    // Not sent: the provider itself, whatever its default.
    EXPECT_EQ(catalog.Routed(*gedeeld, met(QVariant())).Name, QStringLiteral("DSPGedeeld"));

    // A target that does not exist, a route on a parameter that was not declared, and a route
    // without a target.
    for (const char* text : {"-- provider: A\n-- params: B integer\n-- route: B 1 Z\nSELECT 1\n",
                             "-- provider: A\n-- route: B 1 C\nSELECT 1\n-- provider: C\nSELECT 2\n",
                             "-- provider: A\n-- params: B integer\n-- route: B 1\nSELECT 1\n"}) {
        TProviderCatalog broken;
        // Parse and Finish stand in one statement because either may be the one that refuses the
        // text.
        EXPECT_THROW(
            {
                broken.Parse(QString::fromLatin1(text), QStringLiteral("x.sql"));
                broken.Finish();
            },
            EServerError)
            << text;
    }
}

TEST(ProviderCatalog, ValueConversions)
{
    using namespace Providercatalog;
    // Dates go to the database as ISO text, which also sorts and compares in the order of the
    // calendar.
    EXPECT_EQ(ToSqlValue(TFieldType::ftDate, 0, QDate(2026, 2, 3)), QVariant(QStringLiteral("2026-02-03")));
    // A boolean for a text field is stored as '+' or '-', the marks seen in the J_BOOLEAN1
    // columns.
    EXPECT_EQ(ToSqlValue(TFieldType::ftString, 1, true), QVariant(QStringLiteral("+")));
    EXPECT_EQ(ToSqlValue(TFieldType::ftString, 1, false), QVariant(QStringLiteral("-")));
    // Currency is stored as a whole number of ten-thousandths. A 64-bit integer is taken as scaled
    // already and stays 12345, while a floating value is multiplied: 1.5 becomes 15000.
    EXPECT_EQ(ToSqlValue(TFieldType::ftCurrency, 0, qint64(12345)), QVariant(qint64(12345)));
    EXPECT_EQ(ToSqlValue(TFieldType::ftCurrency, 0, 1.5), QVariant(qint64(15000)));
    EXPECT_TRUE(ToSqlValue(TFieldType::ftInteger, 0, QVariant()).isNull());
    const QDateTime moment(QDate(2026, 1, 2), QTime(3, 4, 5, 678));
    // There and back again, to show that the stored text keeps the milliseconds, 678 here.
    EXPECT_EQ(FromSqlValue(TFieldType::ftDateTime, ToSqlValue(TFieldType::ftDateTime, 0, moment)).toDateTime(), moment);
    EXPECT_EQ(FromSqlValue(TFieldType::ftDate, QStringLiteral("2026-02-03")).toDate(), QDate(2026, 2, 3));
    // A null stays null in both directions and does not become some first date.
    EXPECT_TRUE(FromSqlValue(TFieldType::ftDate, QVariant()).isNull());
}

TEST(ProviderCatalog, EveryTableHasOneOwner)
{
    TProviderCatalog catalog;
    // Three providers on one table. The first is readable by anyone and names the owner, the
    // second gives the same key through its rights, and the third has another key but is limited
    // by a scope to its own rows, so it does not count as a second owner. The last block is a
    // generator that belongs to no provider.
    catalog.Parse(QStringLiteral("-- provider: DSPCodes\n"
                                 "-- rights: *\n"
                                 "-- table: CODES   key: C_ID   generator: GEN_CODES   owner: TCodeForm\n"
                                 "SELECT C_ID, C_TYPE FROM CODES\n"
                                 "-- provider: DSPCodesBeheer\n"
                                 "-- table: CODES   key: C_ID   rights: TCodeForm\n"
                                 "SELECT C_ID, C_TYPE FROM CODES\n"
                                 "-- provider: DSPImportCodes\n"
                                 "-- table: CODES   key: C_ID   generator: GEN_CODES   rights: TImportForm\n"
                                 "-- scope: C_TYPE = 'O' AND C_CODE <> :NIET -- table: key: are no keywords here\n"
                                 "-- params: NIET varchar(5)\n"
                                 "SELECT C_ID, C_TYPE FROM CODES WHERE C_TYPE = 'O'\n"
                                 "-- generator: GEN_JOB\n"
                                 "-- rights: *\n"),
                  QStringLiteral("codes.sql"));
    catalog.Finish();
    EXPECT_EQ(catalog.TableOwner(QStringLiteral("codes")), QStringLiteral("TCodeForm"));
    const TCatalogEntry* lookup = catalog.Find(TCatalogKind::ckProvider, QStringLiteral("DSPCodes"));
    ASSERT_NE(lookup, nullptr);
    EXPECT_EQ(lookup->RightsKey, QStringLiteral("*"));
    // Reading and writing have separate keys: the look-up is open to all, but a change needs the
    // key of the table's owner.
    EXPECT_EQ(catalog.WriteKey(*lookup), QStringLiteral("TCodeForm"));
    const TCatalogEntry* import = catalog.Find(TCatalogKind::ckProvider, QStringLiteral("DSPImportCodes"));
    ASSERT_NE(import, nullptr);
    EXPECT_TRUE(import->Scoped());
    // A scope runs to the end of its line, so the words table: and key: and even the dashes in it
    // are part of the condition.
    EXPECT_EQ(import->Scope, QStringLiteral("C_TYPE = 'O' AND C_CODE <> :NIET -- table: key: are no keywords here"));
    // The scope is compiled on its own, with its own list of parameters, since it is a condition
    // apart from the provider's SELECT. Its :NIET uses the one declared parameter.
    EXPECT_EQ(import->CompiledScope.Names, QStringList{QStringLiteral("NIET")});
    EXPECT_EQ(import->Params.size(), 1);
    EXPECT_EQ(catalog.WriteKey(*import), QStringLiteral("TImportForm"));
    // The keys that give access to a generator are the write keys of the providers that use it,
    // each once. A generator with a block of its own takes the key from its rights line, and an
    // unknown one gives an empty list.
    EXPECT_EQ(catalog.GeneratorKeys(QStringLiteral("GEN_CODES")), (QStringList{"TCodeForm", "TImportForm"}));
    EXPECT_EQ(catalog.GeneratorKeys(QStringLiteral("gen_job")), QStringList{QStringLiteral("*")});
    EXPECT_TRUE(catalog.GeneratorKeys(QStringLiteral("GEN_ONBEKEND")).isEmpty());

    // Each of these blocks is well formed by itself and is only wrong in relation to the others or
    // to the table it touches. The second pair shows that a scope does not excuse an owner that
    // differs.
    const char* refused[] = {
        // two owners for one table
        "-- provider: A\n-- table: T key: T_ID rights: K1\nSELECT T_ID FROM T\n"
        "-- provider: B\n-- table: T key: T_ID rights: K2\nSELECT T_ID FROM T\n",
        "-- provider: A\n-- rights: *\n-- table: T key: T_ID owner: K1\nSELECT T_ID FROM T\n"
        "-- provider: B\n-- table: T key: T_ID owner: K2\n-- scope: T_ID > 0\nSELECT T_ID FROM T\n",
        // job rows without the job's id
        "-- provider: A\nSELECT * FROM JOBDATA WHERE J_JOBTYPE = 14\n",
        "-- command: A\n-- rights: * edit\nDELETE FROM jobdata\n",
    };
    for (const char* text : refused) {
        TProviderCatalog other;
        // Outside the EXPECT_THROW on purpose: the text must pass the parser and be refused only
        // by Finish.
        other.Parse(QString::fromLatin1(text), QStringLiteral("x.sql"));
        EXPECT_THROW(other.Finish(), EServerError) << text;
    }
    // These are refused while reading, without a call to Finish.
    const char* malformed[] = {
        "-- provider: A\n-- owner: K\nSELECT 1",                        // owner of no table
        "-- provider: A\n-- scope: X = 1\nSELECT 1",                    // scope of a read-only provider
        "-- provider: A\n-- table: T key: T_ID\n-- scope:\nSELECT 1",   // empty scope
        "-- generator: G\n-- rights: *\nSELECT 1",                      // a generator has no SQL
        "-- provider: A\n-- table: T key: T_ID owner: K1 K2\nSELECT 1", // two owners on one line
    };
    for (const char* text : malformed) {
        TProviderCatalog other;
        EXPECT_THROW(other.Parse(QString::fromLatin1(text), QStringLiteral("x.sql")), EServerError) << text;
    }
}

TEST(ProviderCatalog, ShippedProvidersReadWithTheirOwnRightsKey)
{
    // Look-ups every screen needs are open to all; the code table is
    // written by its own screen, the import only inside its rows.
    TProviderCatalog catalog;
    // Loads the catalog that the server itself carries, so this case guards the real headers and
    // not sample text.
    catalog.LoadResources();
    const auto entry = [&](const char* name) {
        const TCatalogEntry* e = catalog.Find(TCatalogKind::ckProvider, QString::fromLatin1(name));
        // A missing provider is reported here by name. The empty entry returned after it lets the
        // remaining checks fail normally where a null pointer would end the program.
        EXPECT_NE(e, nullptr) << name;
        return e ? *e : TCatalogEntry();
    };
    EXPECT_EQ(entry("ParmDropDown").RightsKey, QStringLiteral("*"));
    EXPECT_EQ(catalog.TableOwner(QStringLiteral("PARMTAB")), QStringLiteral("TParameterForm"));
    // The write key of the import differs from the owner of its table, which is allowed because it
    // has a scope.
    EXPECT_EQ(catalog.WriteKey(entry("DSPImportDO")), QStringLiteral("TImportOffTabellenForm"));
    EXPECT_TRUE(entry("DSPImportDO").Scoped());
    EXPECT_EQ(entry("DSPLeerlingen").RightsKey, QStringLiteral("TLeerlingBrowseForm"));
    // Job rows carry no owner of their own; the catalog demands the job id in their SQL instead.
    EXPECT_EQ(catalog.TableOwner(QStringLiteral("JOBDATA")), QStringLiteral("*"));
    // No shipped read-only entry falls back on its own name, which no user
    // holds.
    for (TCatalogKind kind : {TCatalogKind::ckProvider, TCatalogKind::ckQuery}) {
        for (const QString& name : catalog.Names(kind))
            EXPECT_NE(catalog.Find(kind, name)->RightsKey, name) << name.toStdString();
    }
}

namespace {

// Returns the permission bits of a path, or -1 when it cannot be read. A missing file therefore
// fails a comparison with 0600 and does not pass by accident.
int Mode(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Returns the first column of the first row as a number, and -1 when there is no row, so that an
// empty result differs from a count of 0.
int Count(TEmbeddedSession& session, const char* sql)
{
    QSqlQuery q = session.Exec(QString::fromLatin1(sql));
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

// On a small file system that is full: creating a user or a profile says
// so and leaves nothing half made.
TEST(EmbeddedServerFile, CreatingAUserOnAFullDiskSaysSoAndMakesNone)
{
    const QByteArray child = qgetenv("QUMO_FULLDISK_CHILD");
    if (child.isEmpty()) {
        RunInPrivateMounts("EmbeddedServerFile.CreatingAUserOnAFullDiskSaysSoAndMakesNone", "QUMO_FULLDISK_CHILD");
        return;
    }
    const QByteArray folder = child + "/vol";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    // The small size lets the disk be filled quickly, and only inside the private mount.
    if (::mount("none", folder.constData(), "tmpfs", 0, "size=16m") != 0)
        GTEST_SKIP() << "Operation not permitted";
    const QString path = QString::fromLocal8Bit(folder) + QStringLiteral("/school.db");
    TEmbeddedServer server(path);
    server.SetPasswordIterations(1000);
    server.CreateUser(QStringLiteral("admin"), QStringLiteral("geheim-123"), true);
    {
        // The block closes this session before the disk is filled.
        auto session = server.NewSession();
        ASSERT_TRUE(session->ValidateUser(QStringLiteral("admin"), QStringLiteral("geheim-123")).Valid);
        // Moves the contents of the write-ahead log into the database file and cuts the log to
        // nothing. Otherwise the log would keep space that new writes could reuse, even on a full
        // disk.
        session->Exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    // Fill the disk.
    QFile filler(QString::fromLocal8Bit(folder) + QStringLiteral("/vulling"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(64 * 1024, 'x');
    // Writes blocks of 64 KiB until one no longer fits. The flush is part of the condition because
    // QFile buffers: the write alone could succeed while the data has no place on the disk.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    // A user and a profile are made by different calls, and both must report the full disk and
    // leave no row.
    for (const bool profile : {false, true}) {
        SCOPED_TRACE(profile);
        try {
            if (profile)
                server.CreateProfile(QStringLiteral("Secretariaat"));
            else
                server.CreateUser(QStringLiteral("tweede"), QStringLiteral("geheim-456"), false);
            // Reached only when the call returned normally, which is a failure here.
            ADD_FAILURE() << "made on a full disk";
        } catch (const EQumoError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("is vol"))) << e.Message().toStdString();
        }
    }
    // With room again nothing of the attempts is there, and a user can be made.
    ASSERT_TRUE(QFile::remove(filler.fileName()));
    // The same server goes on after the failed attempts, so they may not leave it locked or in an
    // open transaction.
    auto session = server.NewSession();
    ASSERT_TRUE(session->ValidateUser(QStringLiteral("admin"), QStringLiteral("geheim-123")).Valid);
    EXPECT_EQ(Count(*session, "SELECT COUNT(*) FROM GEBRUIKER WHERE GB_NAAM = 'tweede'"), 0);
    EXPECT_EQ(Count(*session, "SELECT COUNT(*) FROM PROFIEL WHERE PF_NAAM = 'Secretariaat'"), 0);
    // The name tweede can be used now, which a row left behind by the first attempt would prevent.
    // The call returns a number above 0 for the new user.
    EXPECT_GT(server.CreateUser(QStringLiteral("tweede"), QStringLiteral("geheim-456"), false), 0);
}


TEST(EmbeddedServerFile, DatabaseFilesAreForTheirUserOnly)
{
    // A umask of 022 would give new folders 0755 and new files 0644, so the stricter modes below
    // must come from the server. The umask belongs to the whole process and is put back afterwards
    // for the other tests.
    const mode_t umaskBefore = ::umask(022);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Neither data nor qumo exists yet; the server has to make both, and both are checked.
    const QString folder = dir.filePath(QStringLiteral("data/qumo"));
    const QString path = folder + QStringLiteral("/school.db");
    {
        TEmbeddedServer server(path);
        server.SetPasswordIterations(1000);
        server.CreateUser(QStringLiteral("beheerder"), QStringLiteral("geheim-123"), true);
        EXPECT_EQ(Mode(dir.filePath(QStringLiteral("data"))), 0700);
        EXPECT_EQ(Mode(folder), 0700);
        // The -wal and -shm files exist while the database is open, so they are checked before the
        // block ends.
        for (const char* suffix : {"", "-wal", "-shm"})
            EXPECT_EQ(Mode(path + QLatin1String(suffix)), 0600) << suffix;
    }
    // A database an earlier version left readable by everyone is closed up.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    {
        // Opening is enough to bring 0644 back to 0600; no change to the data is needed.
        TEmbeddedServer again(path);
        EXPECT_EQ(Mode(path), 0600);
    }
    ::umask(umaskBefore);

    // A database that cannot be made is named, with the cause.
    QFile blocker(dir.filePath(QStringLiteral("bestand")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        TEmbeddedServer server(blocker.fileName() + QStringLiteral("/school.db"));
        ADD_FAILURE() << "opened";
    } catch (const EServerError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("De databank %1/school.db kan niet aangemaakt worden: een deel van het "
                                              "pad is geen map")
                                   .arg(blocker.fileName()));
    }
}

TEST(EmbeddedServerFile, AFullDiskDuringAnApplyLeavesTheDatabaseAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("school.db"));
    TEmbeddedServer server(path);
    server.SetPasswordIterations(1000);
    server.CreateUser(QStringLiteral("beheerder"), QStringLiteral("geheim-123"), true);
    ASSERT_TRUE(server.CreateDemoSchool());
    auto session = server.NewSession();
    ASSERT_TRUE(session->ValidateUser(QStringLiteral("beheerder"), QStringLiteral("geheim-123")).Valid);

    QList<TUpdateRecord> delta;
    for (int i = 0; i < 400; ++i) {
        // Padded to 80 characters, the size of LL_NAAM. With four such texts in each of 400 rows
        // the delta holds 128,000 characters, far more than the few free pages leave room for.
        const QString name = QStringLiteral("Leerling %1 ").arg(i).leftJustified(80, QLatin1Char('x'));
        delta << Insert(Params({{"LL_NAAM", name}, {"LL_VOORNAAM", name}, {"LL_STRAAT", name}, {"LL_GEMEENTE", name}}));
    }
    // The state before the attempts, both the rows and the generator, to compare with after each
    // failure.
    const int pupils = Count(*session, "SELECT COUNT(*) FROM LEERLING");
    const int generator = Count(*session, "SELECT GEN_WAARDE FROM GENERATORS WHERE GEN_NAAM = 'GEN_LEERLING'");
    // The disk is full once the database grows by a page or two.
    const int pages = Count(*session, "PRAGMA page_count");
    // SQLite refuses to grow the file past this number of pages and reports it as a full disk, so
    // no real disk has to be filled. The limit belongs to this connection, which is why the same
    // session does the apply.
    session->Exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 2));
    // A full disk is no fault of a row: it ends the apply with an exception whatever the error
    // limit, even at -1, where refused rows are otherwise tolerated.
    for (int maxErrors : {-1, 0, 10}) {
        SCOPED_TRACE(maxErrors);
        try {
            session->ApplyUpdates(QStringLiteral("DSPLeerlingen"), {}, delta, maxErrors);
            ADD_FAILURE() << "applied on a full disk";
        } catch (const EServerError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("De schijf van de databank ") + path + QStringLiteral(" is vol")))
                << e.Message().toStdString();
        }
        EXPECT_EQ(Count(*session, "SELECT COUNT(*) FROM LEERLING"), pupils);
        // The ids handed out during the failed apply are taken back too, so the generator is
        // undone together with the rows.
        EXPECT_EQ(Count(*session, "SELECT GEN_WAARDE FROM GENERATORS WHERE GEN_NAAM = 'GEN_LEERLING'"), generator);
    }
    // With room again the same changes go through.
    session->Exec(QStringLiteral("PRAGMA max_page_count = 1073741823"));
    // The session is still usable after three failed applies, and all 400 rows go in.
    EXPECT_EQ(session->ApplyUpdates(QStringLiteral("DSPLeerlingen"), {}, delta, 0).Applied, 400);
    EXPECT_EQ(Count(*session, "SELECT COUNT(*) FROM LEERLING"), pupils + 400);
}

TEST(Databasefiles, StorageFaultsNameTheirCause)
{
    // Code is what SQLite reports and Errno the last error of the file system. The cause may sit
    // in either: SQLITE_FULL says enough by itself, while a general write error becomes "is vol"
    // only through ENOSPC or EDQUOT.
    const struct
    {
        int Code;
        int Errno;
        const char* Fragment;
    } cases[] = {
        {SQLITE_FULL, 0, "De schijf van de databank /d/q.db is vol; de wijziging werd niet bewaard"},
        {SQLITE_IOERR_WRITE, ENOSPC, "is vol"},
        {SQLITE_IOERR, EDQUOT, "is vol"},
        {SQLITE_READONLY, 0, "het bestand of de schijf kan alleen gelezen worden"},
        {SQLITE_IOERR_WRITE, EROFS, "kan alleen gelezen worden"},
        {SQLITE_IOERR_FSYNC, EIO, "lees- of schrijffout (de schijf gaf een lees- of schrijffout)"},
        {SQLITE_CANTOPEN, EACCES, "De databank /d/q.db kan niet geopend worden: u hebt er geen toegang toe"},
        {SQLITE_NOTADB, 0, "is beschadigd of is geen databank"},
        // Not the disk's doing, whatever the last file error was.
        {SQLITE_CONSTRAINT, ENOSPC, ""},
        {SQLITE_ERROR, EROFS, ""},
    };
    for (const auto& c : cases) {
        const QString message = Databasefiles::StorageFault(c.Code, c.Errno, QStringLiteral("/d/q.db"));
        // The empty cases need a check of their own, because every text contains an empty fragment
        // and the test would pass on any message.
        if (*c.Fragment == '\0')
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        else
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.Fragment))) << c.Code << ": " << message.toStdString();
    }
    // Without a file name the sentence leaves the path out and still reads well.
    EXPECT_EQ(Databasefiles::StorageFault(SQLITE_FULL, 0, QString()),
              QStringLiteral("De schijf van de databank is vol; de wijziging werd niet bewaard. Maak ruimte vrij en "
                             "probeer opnieuw."));
}

// A client reads an empty text as no value; the row it changes may hold
// either, and a text another user filled in meanwhile still stops it.
TEST_F(ServerTest, ModifyTakesAnEmptyTextForNoValue)
{
    // The old value is a QVariant, so that a case can pass a null, a null string or an empty text,
    // which are three different things to Qt.
    const auto modify = [&](const QVariant& oldMail, const char* newMail) {
        return Session->ApplyUpdates(QStringLiteral("DSPLeerlingen"), {},
                                     {Modify(Params({{"LL_ID", 1}, {"LL_EMAIL", oldMail}}),
                                             Params({{"LL_EMAIL", newMail}}))},
                                     0);
    };
    // Reads the column straight from the table, past the provider and its conversions.
    const auto stored = [&]() {
        QSqlQuery q = Session->Exec(QStringLiteral("SELECT LL_EMAIL FROM LEERLING WHERE LL_ID = 1"));
        return q.next() ? q.value(0) : QVariant();
    };
    struct Geval {
        const char* opgeslagen; // SQL literal
        QVariant gelezen;
        bool aanvaard;
    };
    // The first three cases pair an empty text or NULL in the table with the ways a client may
    // hold no value, and are accepted. In the last one an address was filled in after the client
    // read the row, so its change must be refused.
    const Geval gevallen[] = {
        {"''", QVariant(), true},
        {"NULL", QVariant(QString()), true},
        {"''", QVariant(QStringLiteral("")), true},
        {"'iemand@voorbeeld.be'", QVariant(), false},
    };
    for (const Geval& g : gevallen) {
        // The literal is put in unquoted and brings its own quotes, so that NULL can be written as
        // well as a text.
        Session->Exec(QStringLiteral("UPDATE LEERLING SET LL_EMAIL = %1 WHERE LL_ID = 1").arg(QLatin1String(g.opgeslagen)));
        const TApplyResult result = modify(g.gelezen, "lotte@voorbeeld.be");
        EXPECT_EQ(result.Applied, g.aanvaard ? 1 : 0) << g.opgeslagen;
        // Checked in both directions: the new address is stored exactly when the change was
        // accepted.
        EXPECT_EQ(stored().toString() == QStringLiteral("lotte@voorbeeld.be"), g.aanvaard) << g.opgeslagen;
    }
}

// A sign-in counts the failed tries since the last good one and notes the
// last good one; a login whose validity ended is refused with its date.
TEST(EmbeddedServerLogin, SignInsAreCountedAndAnEndedLoginIsRefused)
{
    TEmbeddedServer server(QStringLiteral(":memory:"));
    server.SetPasswordIterations(1000);
    server.CreateUser(QStringLiteral("admin"), QStringLiteral("geheim-123"), true);
    server.CreateUser(QStringLiteral("leerkracht"), QStringLiteral("krijtje-123"), false);
    auto session = server.NewSession();
    // Gives the failed tries and whether a last sign-in is still missing. The pair (-1, true)
    // means that the user was not found, which matches none of the expected states.
    const auto stand = [&] {
        QSqlQuery q = session->Exec(
            QStringLiteral("SELECT GB_ATTEMPTS, GB_LAATSTELOGIN FROM GEBRUIKER WHERE GB_NAAM = 'leerkracht'"));
        return q.next() ? std::make_pair(q.value(0).toInt(), q.value(1).isNull()) : std::make_pair(-1, true);
    };
    EXPECT_EQ(stand(), std::make_pair(0, true));
    EXPECT_FALSE(session->ValidateUser(QStringLiteral("leerkracht"), QStringLiteral("fout")).Valid);
    EXPECT_FALSE(session->ValidateUser(QStringLiteral("leerkracht"), QStringLiteral("nog fout")).Valid);
    // Two wrong passwords give a count of 2, and neither of them is noted as a sign-in.
    EXPECT_EQ(stand(), std::make_pair(2, true));
    ASSERT_TRUE(session->ValidateUser(QStringLiteral("leerkracht"), QStringLiteral("krijtje-123")).Valid);
    // The good sign-in sets the count back to 0 and fills in its own moment.
    EXPECT_EQ(stand(), std::make_pair(0, false));

    // The end date itself still counts: with 0 days to go the login is accepted, and it is refused
    // from the day after.
    const struct
    {
        int DagenTotEinde;
        bool Aanvaard;
    } gevallen[] = {{1, true}, {0, true}, {-1, false}};
    for (const auto& g : gevallen) {
        // The previous case may have left the session signed in as leerkracht, so each one starts
        // from admin again before the end date is changed.
        ASSERT_TRUE(session->ValidateUser(QStringLiteral("admin"), QStringLiteral("geheim-123")).Valid);
        session->Exec(QStringLiteral("UPDATE GEBRUIKER SET GB_GELDIGTOT = '%1' WHERE GB_NAAM = 'leerkracht'")
                          .arg(QDate::currentDate().addDays(g.DagenTotEinde).toString(Qt::ISODate)));
        // The password is right in each case, so a refusal can only come from the end date.
        const TLoginResult login = session->ValidateUser(QStringLiteral("leerkracht"), QStringLiteral("krijtje-123"));
        EXPECT_EQ(login.Valid, g.Aanvaard) << g.DagenTotEinde;
        if (!g.Aanvaard) {
            EXPECT_TRUE(login.Message.startsWith(QStringLiteral("De aanmelding leerkracht is niet meer geldig sinds")))
                << login.Message.toStdString();
        }
    }
}
