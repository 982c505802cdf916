/*
 * Exercises server jobs and the providers that read their rows, each test on the fixture's own
 * demo school. The usual path is a job number from GEN_JOBID, a prepare or execute call that
 * writes rows under that number, a provider that reads them back, and a clean call that removes
 * them. Other tests register a handler of their own, send a delta with a faulty record, or run a
 * job as users with graded rights and compare the tables before and after. Refusals are matched on
 * a fragment of their Dutch message.
 */
#include "Serverfixture.h"

#include "jobs/Builtinjobs.h"
#include "jobs/Dienstonderbrekingjobs.h"
#include "jobs/Office365jobs.h"
#include "jobs/Zendingjobs.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>

namespace {

// Counts in the table itself and over all job types of the number, so rows that a provider's
// filter would leave out still count. A query without a result row gives -1, which cannot pass for
// the 0 that the tests expect after cleaning.
int JobRows(TEmbeddedSession& session, int jobID)
{
    QSqlQuery q = session.Exec(QStringLiteral("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = :ID"), Params({{"ID", jobID}}));
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

TEST_F(ServerTest, ClassSelectionListRoundTrip)
{
    const int jobID = int(Session->GetNewID(QStringLiteral("GEN_JOBID")));
    // The third value, 100, is also the record type under which the list is read back below.
    const QVariantList data{1, QDate(2025, 10, 1), 100, QStringLiteral("+"), QStringLiteral("-")};
    EXPECT_EQ(Session->ExecuteJob(Builtinjobs::JobKlasSelectielijst, jobID, data), QString());
    // Running it again rebuilds the list instead of adding to it.
    Session->ExecuteJob(Builtinjobs::JobKlasSelectielijst, jobID, data);

    const TDataPacket list = Session->GetRecords(QStringLiteral("DSPKlasSelector"),
                                                 Params({{"JobID", jobID}, {"RecordType", 100}}));
    // Two runs that added up would give four rows. The assertion stops the test on a wrong count,
    // because row 1 is addressed further on.
    ASSERT_EQ(list.Rows.size(), 2);
    EXPECT_EQ(Column(list, QStringLiteral("J_SHORTTEXT1")), (QStringList{"5A", "6A"}));
    EXPECT_EQ(Column(list, QStringLiteral("J_LONGTEXT1")), (QStringList{"Vijfde leerjaar A", "Zesde leerjaar A"}));
    EXPECT_EQ(Column(list, QStringLiteral("J_INTEGER2")), (QStringList{"6", "6"}));
    EXPECT_EQ(Column(list, QStringLiteral("J_BOOLEAN1")), (QStringList{"+", "+"}));
    EXPECT_TRUE(Session->GetRecords(QStringLiteral("DSPKlasSelector"), Params({{"JOBID", jobID}, {"TYPERECORD", 101}}))
                    .Rows.isEmpty());

    // The screen unticks a class and saves the tick.
    TUpdateRecord untick;
    // The old values identify the row by its J_ID and carry the tick as it was read, "+".
    untick.OldValues = Params({{"J_ID", Value(list, 1, QStringLiteral("J_ID"))}, {"J_BOOLEAN1", "+"}});
    // The new tick is sent as a bool, while the column holds "+" and "-": the false comes back as
    // "-" below.
    untick.NewValues = Params({{"J_BOOLEAN1", false}});
    EXPECT_EQ(Session->ApplyUpdates(QStringLiteral("DSPKlasSelector"), {}, {untick}, 0).Applied, 1);
    // Reads the same rows through the general provider, which needs the job type and the record
    // type to find them; only the second class has lost its tick.
    const TDataPacket generic = Session->GetRecords(
        QStringLiteral("DSPJobData"), Params({{"J_JobId", jobID}, {"JobType", 14}, {"J_TypeRecord", 100}}));
    EXPECT_EQ(Column(generic, QStringLiteral("J_BOOLEAN1")), (QStringList{"+", "-"}));

    Session->CleanJob(Builtinjobs::JobKlasSelectielijst, jobID, QVariant());
    EXPECT_EQ(JobRows(*Session, jobID), 0);
}

TEST_F(ServerTest, ClassSelectionListNeedsItsData)
{
    EXPECT_SERVER_ERROR(Session->ExecuteJob(Builtinjobs::JobKlasSelectielijst, 5, QVariantList{1}), "ongeldige jobgegevens");
    // Here the list has three values and the job number is negative, and it is the number that the
    // message blames.
    EXPECT_SERVER_ERROR(Session->ExecuteJob(Builtinjobs::JobKlasSelectielijst, -1,
                                            QVariantList{1, QDate(2025, 10, 1), 100}),
                        "heeft een jobnummer nodig");
}

TEST_F(ServerTest, ASubmissionHeaderIsARowOfTheScreensOwnJob)
{
    using Zendingjobs::JobZerozuZendingVoorbereiden;
    const int jobID = int(Session->GetNewID(QStringLiteral("GEN_JOBID")));
    // Only the reference differs between two calls, so the stored header shows which run it came
    // from.
    const auto data = [](const QString& referentie) {
        // The closing 15 is also the job type under which the header is read back and cleaned
        // below. The true in the third place is stored as "+".
        return QVariantList{QStringLiteral("123456"), referentie, true, QStringLiteral("311"),
                            QDateTime(QDate(2024, 1, 15), QTime(14, 5)), 15};
    };
    Session->ExecuteJob(JobZerozuZendingVoorbereiden, jobID, data(QStringLiteral("20240115000012345paf")));
    // Running it again replaces the header.
    Session->ExecuteJob(JobZerozuZendingVoorbereiden, jobID, data(QStringLiteral("20240115000012346paf")));
    const TDataPacket header = Session->GetRecords(
        QStringLiteral("DSPJobData"), Params({{"JobID", jobID}, {"JobType", 15}, {"RecordType", 16}}));
    // One row with the reference of the second run: the first header is neither kept nor joined by
    // another.
    ASSERT_EQ(header.Rows.size(), 1);
    EXPECT_EQ(Value(header, 0, QStringLiteral("J_TEXT1")).toString(), QStringLiteral("123456"));
    EXPECT_EQ(Value(header, 0, QStringLiteral("J_TEXT2")).toString(), QStringLiteral("20240115000012346paf"));
    EXPECT_EQ(Value(header, 0, QStringLiteral("J_BOOLEAN1")).toString(), QStringLiteral("+"));
    EXPECT_EQ(Value(header, 0, QStringLiteral("J_SHORTTEXT1")).toString(), QStringLiteral("311"));
    // The single date-time of the job data is split over two columns: 15 January 2024 at 14:05
    // gives the date here and the text "14:05:00", with seconds, in J_SHORTTEXT2.
    EXPECT_EQ(Value(header, 0, QStringLiteral("J_DATE1")).toDate(), QDate(2024, 1, 15));
    EXPECT_EQ(Value(header, 0, QStringLiteral("J_SHORTTEXT2")).toString(), QStringLiteral("14:05:00"));

    // Cleaning the screen's own job takes the header with it.
    Session->CleanJob(15, jobID, QVariant());
    EXPECT_EQ(JobRows(*Session, jobID), 0);

    EXPECT_SERVER_ERROR(Session->ExecuteJob(JobZerozuZendingVoorbereiden, jobID, QVariantList{1, 2}),
                        "ongeldige jobgegevens");
    // Zero counts as no job number, just as -1 does for the class list.
    EXPECT_SERVER_ERROR(Session->ExecuteJob(JobZerozuZendingVoorbereiden, 0, data(QString())),
                        "heeft een jobnummer nodig");
}

TEST_F(ServerTest, SubmissionFoldersOfAnInstitutionOrASchoolGroup)
{
    // The group gets a folder that differs from the institution's, so the answer tells which of
    // the two the provider picked.
    Session->Exec(QStringLiteral("INSERT INTO SCHOLENGEMEENSCHAP (SG_ID, SG_NUMMER, SG_NAAM, SG_ZEROZUTOSEND) "
                                 "VALUES (7, '000123', 'Zonnedal', 'SG/ZEND')"));
    // Gives "?" unless the provider returns exactly one row, so that no answer, or more than one,
    // cannot be mistaken for a folder.
    const auto folder = [this](int isID, int sgID) {
        const TDataPacket p =
            Session->GetRecords(QStringLiteral("DSPSelectZerozuMap"), Params({{"IS_ID", isID}, {"SG_ID", sgID}}));
        return p.Rows.size() == 1 ? Value(p, 0, QStringLiteral("IS_ZEROZUTOSEND")).toString() : QStringLiteral("?");
    };
    EXPECT_EQ(folder(2, -1), QStringLiteral("SMZ/ZEND"));
    // The institution is the same as in the line before, but with group 7 instead of -1 the
    // group's folder takes the place of its own.
    EXPECT_EQ(folder(2, 7), QStringLiteral("SG/ZEND"));
    EXPECT_EQ(folder(99, -1), QStringLiteral("?"));
    // The main structures of De Zonnebloem, in the order of their codes.
    const TDataPacket structures =
        Session->GetRecords(QStringLiteral("DSPSelectISHoof"), Params({{"IS_ID", 1}}));
    EXPECT_EQ(Column(structures, QStringLiteral("P_CODE")), (QStringList{"111", "211"}));
}

TEST_F(ServerTest, BulkRowsKeepTheirTypes)
{
    const int jobID = int(Session->GetNewID(QStringLiteral("GEN_JOBID")));
    // Fills J_EXTRALONGTEXT5 to the last character, as the field's size is checked to be 255
    // below; a cut of even one character would show in the comparison.
    const QString longText(255, QLatin1Char('x'));
    QList<TUpdateRecord> delta;
    for (int i = 1; i <= 3; ++i) {
        TUpdateRecord r;
        r.Kind = TUpdateKind::ukInsert;
        // The values follow from i, so a row can be recognised by its contents: the third gets 3 *
        // 12500 = 37500, 3 March 2026 and 3 / 4.0 = 0.75, and only the second has a true. The 1 <<
        // 40 is the same for all rows and does not fit in 32 bits, so a column or conversion that
        // is too narrow would spoil it.
        r.NewValues = Params({{"J_JOBID", jobID},
                              {"J_JOBTYPE", 376},
                              {"J_TYPERECORD", 0},
                              {"J_INTEGER20", i},
                              {"J_BIGINT5", qint64(1) << 40},
                              {"J_BOOLEAN5", i == 2},
                              {"J_CURRENCY5", qint64(i) * 12500},
                              {"J_DATE10", QDate(2026, 3, i)},
                              {"J_FLOAT5", i / 4.0},
                              {"J_SHORTTEXT5", "V"},
                              {"J_TEXT10", "tekst"},
                              {"J_EXTRALONGTEXT5", longText},
                              {"J_MEMO", QString(5000, QLatin1Char('m'))}});
        delta << r;
    }
    TUpdateRecord tooLong;
    tooLong.Kind = TUpdateKind::ukInsert;
    // Eleven characters, more than this column takes. The record is added last, after the three
    // good ones.
    tooLong.NewValues = Params({{"J_JOBID", jobID}, {"J_JOBTYPE", 376}, {"J_SHORTTEXT1", "elf tekens!"}});
    delta << tooLong;
    // With -1 as the last argument the failing record does not undo the three before it; its error
    // is reported in the result and not thrown.
    const TApplyResult result = Session->ApplyUpdates(QStringLiteral("DSPInsertJobdata"), {}, delta, -1);
    EXPECT_EQ(result.Applied, 3);
    ASSERT_EQ(result.Errors.size(), 1);
    // The index counts from 0 in the delta, so the fourth record is number 3.
    EXPECT_EQ(result.Errors.at(0).Index, 3);

    const TDataPacket rows = Session->GetRecords(QStringLiteral("DSPJobData"),
                                                 Params({{"jobid", jobID}, {"J_JOBTYPE", 376}}));
    ASSERT_EQ(rows.Rows.size(), 3);
    // Looks up the type that the packet declares for a field, which is checked apart from the
    // values: a number could come back right in a field of the wrong type.
    auto type = [&](const char* name) { return rows.Fields.at(FieldIndex(rows, QString::fromLatin1(name))).DataType; };
    EXPECT_EQ(type("J_BIGINT5"), TFieldType::ftLargeint);
    EXPECT_EQ(type("J_CURRENCY5"), TFieldType::ftCurrency);
    EXPECT_EQ(type("J_DATE10"), TFieldType::ftDate);
    EXPECT_EQ(type("J_FLOAT5"), TFieldType::ftFloat);
    EXPECT_EQ(type("J_MEMO"), TFieldType::ftMemo);
    EXPECT_EQ(rows.Fields.at(FieldIndex(rows, QStringLiteral("J_EXTRALONGTEXT5"))).Size, 255);
    EXPECT_EQ(rows.Fields.at(FieldIndex(rows, QStringLiteral("J_TEXT10"))).Size, 50);
    // The checks by row index count on the rows coming back in the order of the delta.
    EXPECT_EQ(Value(rows, 1, QStringLiteral("J_INTEGER20")).toInt(), 2);
    EXPECT_EQ(Value(rows, 1, QStringLiteral("J_BIGINT5")).toLongLong(), qint64(1) << 40);
    EXPECT_EQ(Column(rows, QStringLiteral("J_BOOLEAN5")), (QStringList{"-", "+", "-"}));
    // The currency goes in and comes out as the same whole number, without any scaling on the way.
    EXPECT_EQ(Value(rows, 2, QStringLiteral("J_CURRENCY5")).toLongLong(), 37500);
    EXPECT_EQ(Value(rows, 2, QStringLiteral("J_DATE10")).toDate(), QDate(2026, 3, 3));
    EXPECT_DOUBLE_EQ(Value(rows, 2, QStringLiteral("J_FLOAT5")).toDouble(), 0.75);
    EXPECT_EQ(Value(rows, 0, QStringLiteral("J_EXTRALONGTEXT5")).toString(), longText);
    EXPECT_EQ(Value(rows, 0, QStringLiteral("J_MEMO")).toString().size(), 5000);
}

TEST_F(ServerTest, RegisteredHandlerRunsPrepareExecuteAndClean)
{
    constexpr int job = 9001;
    int cleaned = 0;
    TServerJobHandler handler;
    handler.Prepare = [](TEmbeddedSession& session, int jobID, const QVariant& data) {
        // One row per pupil whose name starts with the letter in the job data.
        QSqlQuery q = session.Exec(QStringLiteral("SELECT LL_ID, LL_NAAM FROM LEERLING WHERE LL_NAAM LIKE :P || '%' "
                                                  "ORDER BY LL_ID"),
                                   Params({{"P", data.toList().value(0)}}));
        // The names are gathered first and inserted afterwards, so that no insert runs on the
        // session while the query is still being read.
        QList<QPair<int, QString>> pupils;
        while (q.next())
            pupils << qMakePair(q.value(0).toInt(), q.value(1).toString());
        for (const auto& [id, name] : pupils)
            session.InsertJobRow(job, jobID, 0, Params({{"J_INTEGER1", id}, {"J_LONGTEXT1", name}, {"J_BOOLEAN1", "+"}}));
    };
    handler.Execute = [](TEmbeddedSession& session, int jobID, const QVariant&) {
        QSqlQuery q = session.Exec(QStringLiteral("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = :J AND J_BOOLEAN1 = '+'"),
                                   Params({{"J", jobID}}));
        // A COUNT without GROUP BY gives one row even when nothing matches, so the value can be
        // read without testing next().
        q.next();
        return TJobResult{QStringLiteral("%1 leerlingen").arg(q.value(0).toInt()), 1};
    };
    // The lambda keeps a reference to a local variable of the test, so this handler must not be
    // called once the test body has ended.
    handler.Clean = [&cleaned](TEmbeddedSession&, int, const QVariant&) { ++cleaned; };
    Server->RegisterJobHandler(job, handler);

    const int jobID = int(Session->GetNewID(QStringLiteral("GEN_JOBID")));
    // Two pupils match this prefix, and their rows are inserted with a tick. Execute counts those
    // ticked rows, so without this call it would find 0.
    Session->PrepareJob(job, jobID, QVariantList{QStringLiteral("Ve")});
    const TDataPacket rows = Session->GetRecords(QStringLiteral("DSPJobData"), Params({{"JOBID", jobID}}));
    EXPECT_EQ(Column(rows, QStringLiteral("J_LONGTEXT1")), (QStringList{"Vermeulen", "Verstraete"}));

    const TJobResult result = Session->ExecuteJobWithResult(job, jobID, {});
    EXPECT_EQ(result.Text, QStringLiteral("2 leerlingen"));
    EXPECT_EQ(result.Status, 1);
    // This call hands back the text alone, without the status. The handler's Execute only reads,
    // so a second run gives the same answer.
    EXPECT_EQ(Session->ExecuteJob(job, jobID, {}), QStringLiteral("2 leerlingen"));

    Session->CleanJob(job, jobID, {});
    EXPECT_EQ(cleaned, 1);
    // The handler's Clean does nothing but count, so it is CleanJob itself that removes the rows,
    // next to calling the handler.
    EXPECT_EQ(JobRows(*Session, jobID), 0);
}

TEST_F(ServerTest, FailingJobLeavesNoRows)
{
    TServerJobHandler handler;
    handler.Prepare = [](TEmbeddedSession& session, int jobID, const QVariant&) {
        // The row goes in before the error is raised, so the count of 0 below shows that the
        // insert is undone when Prepare fails.
        session.InsertJobRow(9002, jobID, 0, Params({{"J_INTEGER1", 1}}));
        Qumoutils::RaiseServerError(QStringLiteral("Geen leerlingen gevonden"));
    };
    Server->RegisterJobHandler(9002, handler);
    EXPECT_SERVER_ERROR(Session->PrepareJob(9002, 77, {}), "Geen leerlingen gevonden");
    EXPECT_EQ(JobRows(*Session, 77), 0);
    // The handler has no Execute. That is refused with a message of its own, not with the one for
    // an unknown job.
    EXPECT_SERVER_ERROR(Session->ExecuteJob(9002, 77, {}), "kan niet uitgevoerd worden");
}

TEST_F(ServerTest, UnknownJobIsRefusedButCleaningWorks)
{
    EXPECT_SERVER_ERROR(Session->PrepareJob(4711, 1, {}), "Onbekende serverjob 4711");
    EXPECT_SERVER_ERROR(Session->ExecuteJob(4711, 1, {}), "Onbekende serverjob 4711");
    EXPECT_SERVER_ERROR(Session->ExecuteJobWithResult(4711, 1, {}), "Onbekende serverjob 4711");

    // Neither job type has a handler, yet rows can be inserted for them. They share job number 55,
    // so the clean call has to tell them apart by type.
    Session->InsertJobRow(4711, 55, 0, Params({{"J_INTEGER1", 1}}));
    Session->InsertJobRow(4712, 55, 0, Params({{"J_INTEGER1", 2}}));
    EXPECT_NO_THROW(Session->CleanJob(4711, 55, {}));
    EXPECT_EQ(JobRows(*Session, 55), 1); // only the rows of that job type go
    // A value for a column that does not exist raises an error that names the column; it is not
    // dropped silently.
    EXPECT_SERVER_ERROR(Session->InsertJobRow(4711, 55, 0, Params({{"J_INTEGER99", 1}})), "geen veld J_INTEGER99");
}

// The jobs of the Office 365 account screen: the embedded server has no
// tenant to call, but a user needs the screen's rights even to hear that.
TEST_F(ServerTest, Office365JobsCheckTheRightsOfTheCallBeforeSayingThereIsNoTenant)
{
    using Office365jobs::JobGraphUserRequest;
    using Office365jobs::JobKoppelGebruiker;
    // Only the fourth value, the kind of request, changes between the calls. They run under job
    // number -1, which this job accepts, unlike the class list.
    auto call = [](int kind) { return QVariantList{1, 0, QStringLiteral("QUMO"), kind, 0, 1, -1}; };
    const TJobResult answer = Session->ExecuteJobWithResult(JobGraphUserRequest, -1, call(20));
    // The lack of a tenant is an ordinary answer here, a text with status 0, and not an exception.
    // That makes it usable below as the sign that a call got past the check of the rights.
    EXPECT_EQ(answer.Text, Office365jobs::GeenTenantText());
    EXPECT_EQ(answer.Status, 0);

    AddUser(QStringLiteral("lezer"), {{"TOffice365UserForm", urRead}});
    AddUser(QStringLiteral("beheerder"), {{"TOffice365UserForm", urRead | urEdit}});
    AddUser(QStringLiteral("vreemde"));
    auto lezer = UserSession(QStringLiteral("lezer"));
    auto beheerder = UserSession(QStringLiteral("beheerder"));
    auto vreemde = UserSession(QStringLiteral("vreemde"));
    // Looking needs the read right, every change the edit right.
    for (int kind : {23, 27, 31})
        EXPECT_EQ(lezer->ExecuteJobWithResult(JobGraphUserRequest, -1, call(kind)).Text,
                  Office365jobs::GeenTenantText())
            << kind;
    // Each kind is tried by both users: the refusal for the one and the answer for the other show
    // that the edit right makes the difference.
    for (int kind : {20, 22, 24, 25, 26, 28, 29, 32}) {
        EXPECT_SERVER_ERROR(lezer->ExecuteJobWithResult(JobGraphUserRequest, -1, call(kind)), "Onvoldoende rechten");
        EXPECT_EQ(beheerder->ExecuteJobWithResult(JobGraphUserRequest, -1, call(kind)).Text,
                  Office365jobs::GeenTenantText())
            << kind;
    }
    // Kind 23 is open to the reader above, so this refusal is due to the missing read right.
    EXPECT_SERVER_ERROR(vreemde->ExecuteJobWithResult(JobGraphUserRequest, -1, call(23)), "Onvoldoende rechten");

    // Job data the screen never sends.
    EXPECT_SERVER_ERROR(Session->ExecuteJobWithResult(JobGraphUserRequest, -1, call(42)), "ongeldige jobgegevens");
    EXPECT_SERVER_ERROR(Session->ExecuteJobWithResult(JobGraphUserRequest, -1, QVariantList{1, 0}),
                        "ongeldige jobgegevens");
    // The length is right this time, but the fifth value is 7 where the accepted calls have 0.
    EXPECT_SERVER_ERROR(Session->ExecuteJobWithResult(JobGraphUserRequest, -1,
                                                      QVariantList{1, 0, QStringLiteral("QUMO"), 23, 7, 1, -1}),
                        "ongeldige jobgegevens");

    // Linking an existing account is a change.
    const QVariantList koppel{QStringLiteral("2;L;wout.janssens@leerling.zonnedal.be;;J"), true};
    EXPECT_SERVER_ERROR(lezer->ExecuteJob(JobKoppelGebruiker, -1, koppel), "Onvoldoende rechten");
    // This job throws when there is no tenant, whereas the request job returns a text.
    EXPECT_SERVER_ERROR(beheerder->ExecuteJob(JobKoppelGebruiker, -1, koppel),
                        "Er is geen Office 365-tenant gekoppeld aan deze communicatie-entiteit");
    // The same user now gets the message about the data and not the one about the tenant, so the
    // job data is checked first.
    EXPECT_SERVER_ERROR(beheerder->ExecuteJob(JobKoppelGebruiker, -1, QVariantList{QStringLiteral("2"), true}),
                        "ongeldige jobgegevens");
}

TEST_F(ServerTest, TheAccountProviderWritesOnlyTheAlternativeUserName)
{
    // The same parameters serve the reads and the updates, so that all of them concern the same
    // account.
    const TParamValues account = Params({{"AOFFSOURCEID", 1}, {"AType", 0}, {"OCE_ID", 1}});
    const TDataPacket rows = Session->GetRecords(QStringLiteral("DSPO365OfficeID"), account);
    ASSERT_EQ(rows.Rows.size(), 1);
    EXPECT_EQ(Value(rows, 0, QStringLiteral("OFF_STATUSOBJECT")).toInt(), 3);
    // The state is the server's: the screen cannot set it.
    TUpdateRecord state;
    state.OldValues = Params({{"OFF_ID", 1}});
    state.NewValues = Params({{"OFF_STATUSOBJECT", 6}});
    // ApplyUpdates reports a refused column in its result and does not throw, so the message is
    // taken from Errors.
    const TApplyResult refused = Session->ApplyUpdates(QStringLiteral("DSPO365OfficeID"), account, {state}, 0);
    EXPECT_EQ(refused.Applied, 0);
    ASSERT_EQ(refused.Errors.size(), 1);
    EXPECT_TRUE(refused.Errors.first().Message.contains(QStringLiteral("mag de kolom OFF_STATUSOBJECT niet wijzigen")))
        << refused.Errors.first().Message.toStdString();
    TUpdateRecord change;
    change.OldValues = Params({{"OFF_ID", 1}});
    // Both columns are accepted in one record: OFF_FLAGS can be written next to the user name.
    change.NewValues = Params({{"OFF_USERNAME", "l.peeters"}, {"OFF_FLAGS", 5}});
    EXPECT_EQ(Session->ApplyUpdates(QStringLiteral("DSPO365OfficeID"), account, {change}, 0).Applied, 1);
    const TDataPacket after = Session->GetRecords(QStringLiteral("DSPO365OfficeID"), account);
    EXPECT_EQ(Value(after, 0, QStringLiteral("OFF_USERNAME")).toString(), QStringLiteral("l.peeters"));
    EXPECT_EQ(Value(after, 0, QStringLiteral("OFF_FLAGS")).toInt(), 5);
    // Still the 3 of the first read: neither the refused 6 nor the accepted change has touched the
    // state.
    EXPECT_EQ(Value(after, 0, QStringLiteral("OFF_STATUSOBJECT")).toInt(), 3);
}

// An RL 4 that breaks off assignments and the service relation changes them
// with the rights of those tabs: without them nothing is made; with them
// Pieter's running assignments and his relation in Sint-Michiels end on the
// validity date.
TEST_F(ServerTest, AnRL4BreaksOffOnlyWithTheRightsOfWhatItChanges)
{
    // The row is looked up by its type and code, so the test does not depend on the id it has in
    // the demo school.
    QSqlQuery code = Session->Exec(QStringLiteral("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ONTS' AND P_CODE = '01'"));
    ASSERT_TRUE(code.next());
    // The job data is read by position. The slots that are not filled in below stay invalid
    // variants, but they must exist to keep the others in place.
    QVariantList rl(19);
    rl[0] = 2;
    // This becomes the RL_ID, by which state() finds the new row. The date in slot 11 is the end
    // date that it looks for.
    rl[2] = 901;
    rl[3] = 4;
    rl[4] = 22003;
    rl[6] = 4;
    rl[11] = QDate(2027, 11, 2);
    rl[14] = QStringLiteral("X");
    rl[15] = code.value(0).toInt();
    rl[16] = true;
    rl[17] = true;
    rl[18] = false;
    AddUser(QStringLiteral("rl"), {{"TRLPerPersoneelForm", urRead | urInsert}});
    // Has the same right on the RL screen as the first user, plus the edit right on the two
    // screens whose data the job ends.
    AddUser(QStringLiteral("rlpersoneel"), {{"TRLPerPersoneelForm", urRead | urInsert},
                                           {"TPersoneelOpdrachtenForm", urRead | urEdit},
                                           {"TPersoneelFicheForm", urRead | urEdit}});
    // Gathers what the job may change into one list: whether the RL exists, how many assignments
    // end on the date, and where the service relation ends. It reads through the administrator's
    // session, so it does not depend on the rights of the user under test.
    const auto state = [this] {
        QSqlQuery q = Session->Exec(QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM RLPERPERSONEEL WHERE RL_ID = 901), "
            "(SELECT COUNT(*) FROM OPDRACHT WHERE OP_PERSONEEL_FK = 4 AND OP_EINDDATUM = '2027-11-02'), "
            "(SELECT DV_TOT FROM DIENSTVERBAND WHERE DV_ID = 5)"));
        return q.next() ? QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()}
                        : QStringList();
    };
    EXPECT_SERVER_ERROR(UserSession(QStringLiteral("rl"))->ExecuteJob(33, -1, rl), "Onvoldoende rechten");
    // Even the RL itself is absent, though the user may insert one: the job is refused as a whole.
    EXPECT_EQ(state(), (QStringList{"0", "0", ""}));
    UserSession(QStringLiteral("rlpersoneel"))->ExecuteJob(33, -1, rl);
    // One RL, two assignments ended on the validity date, and the service relation closed on the
    // same day.
    EXPECT_EQ(state(), (QStringList{"1", "2", "2027-11-02"}));
}

TEST_F(ServerTest, ExtendingAnInterruptionChecksTheRightsOfEveryChange)
{
    using Dienstonderbrekingjobs::JobAanmakenRL2;
    using Dienstonderbrekingjobs::JobDOVerlengen;
    // Interruption 1 is to move its end from 28 November to 20 December 2026. The last value is
    // the day after the old end.
    const QVariantList data{1, QDate(2026, 12, 20), QDate(2026, 11, 28), -1, 1, QDate(2026, 11, 29)};
    AddUser(QStringLiteral("lezer"), {{"TPersoneelDOForm", urRead}});
    AddUser(QStringLiteral("onderbrekingen"), {{"TPersoneelDOForm", urRead | urEdit}});
    AddUser(QStringLiteral("personeel"), {{"TPersoneelDOForm", urRead | urEdit}, {"TPersoneelOpdrachtenForm", urRead | urEdit}});
    auto lezer = UserSession(QStringLiteral("lezer"));
    auto onderbrekingen = UserSession(QStringLiteral("onderbrekingen"));
    auto personeel = UserSession(QStringLiteral("personeel"));
    const int leesJob = int(lezer->GetNewID(QStringLiteral("GEN_JOBID")));
    // The read right is not even enough to prepare, although preparing only builds a list to
    // choose from.
    EXPECT_SERVER_ERROR(lezer->PrepareJob(JobDOVerlengen, leesJob, data), "Onvoldoende rechten");
    // The replacement assignment that runs up to the old end is ticked; the
    // extension of an assignment needs the assignments' right too.
    const int jobID = int(onderbrekingen->GetNewID(QStringLiteral("GEN_JOBID")));
    onderbrekingen->PrepareJob(JobDOVerlengen, jobID, data);
    const TDataPacket rows = onderbrekingen->GetRecords(QStringLiteral("DSPDOVerlengen"), Params({{"JobID", jobID}}));
    EXPECT_EQ(Column(rows, QStringLiteral("J_INTEGER1")), QStringList{"105"});
    EXPECT_EQ(Column(rows, QStringLiteral("J_BOOLEAN1")), QStringList{"+"});
    const TDataPacket instellingen =
        onderbrekingen->GetRecords(QStringLiteral("DSPDOVerlengenIS"), Params({{"JobID", jobID}}));
    EXPECT_EQ(Column(instellingen, QStringLiteral("IS_CODE")), (QStringList{"BAZ", "SMZ"}));
    // Preparing was allowed with the right on the interruptions; it is the ticked assignment 105
    // that makes executing fail.
    EXPECT_SERVER_ERROR(onderbrekingen->ExecuteJob(JobDOVerlengen, jobID, data), "Onvoldoende rechten");
    QSqlQuery einde = Session->Exec(QStringLiteral("SELECT DO_EINDDATUM FROM DIENSTONDERBREKING WHERE DO_ID = 1"));
    ASSERT_TRUE(einde.next());
    // The interruption keeps its old end, although the user may edit interruptions: the refused
    // run leaves no half of the change behind.
    EXPECT_EQ(einde.value(0).toString(), QStringLiteral("2026-11-28"));
    onderbrekingen->CleanJob(JobDOVerlengen, jobID, QVariant());

    // A new number with a prepare of its own, because the rows of the first attempt have been
    // cleaned and belonged to another session's job.
    const int tweede = int(personeel->GetNewID(QStringLiteral("GEN_JOBID")));
    personeel->PrepareJob(JobDOVerlengen, tweede, data);
    personeel->ExecuteJob(JobDOVerlengen, tweede, data);
    // Three dates show the whole change: the new end, the old end kept in DO_VORIGEEINDDATUM, and
    // assignment 105 moved along to 20 December.
    QSqlQuery q = Session->Exec(QStringLiteral("SELECT DO_EINDDATUM, DO_VORIGEEINDDATUM, "
                                               "(SELECT OP_EINDDATUM FROM OPDRACHT WHERE OP_ID = 105) "
                                               "FROM DIENSTONDERBREKING WHERE DO_ID = 1"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("2026-12-20"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("2026-11-28"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("2026-12-20"));
    personeel->CleanJob(JobDOVerlengen, tweede, QVariant());
    EXPECT_EQ(JobRows(*Session, tweede), 0);

    // No later end, no RL without its right or with data the dialogs never send.
    EXPECT_SERVER_ERROR(Session->ExecuteJob(JobDOVerlengen, -1,
                                            QVariantList{1, QDate(2026, 11, 28), QDate(2026, 11, 28), 2}),
                        "De nieuwe einddatum moet na de vorige einddatum liggen.");
    QVariantList rl(17);
    rl[0] = 2;
    // The id under which the new row is looked up below; the 23001 two slots further on ends up in
    // RL_GEBEURTENISCODE.
    rl[2] = 900;
    rl[3] = 2;
    rl[4] = 23001;
    rl[6] = 1;
    rl[11] = QDate(2026, 11, 3);
    rl[15] = 1;
    rl[16] = false;
    // The edit rights that were enough for the extension do not cover making an RL.
    EXPECT_SERVER_ERROR(personeel->ExecuteJob(JobAanmakenRL2, -1, rl), "Onvoldoende rechten");
    // The first fifteen values are right, but the last two slots are cut off, and even the
    // administrator is refused.
    EXPECT_SERVER_ERROR(Session->ExecuteJob(JobAanmakenRL2, -1, rl.mid(0, 15)), "ongeldige jobgegevens");
    Session->ExecuteJob(JobAanmakenRL2, -1, rl);
    QSqlQuery made = Session->Exec(QStringLiteral("SELECT RL_TYPE, RL_GEBEURTENISCODE, RL_DIENSTONDERBREKING_FK "
                                                  "FROM RLPERPERSONEEL WHERE RL_ID = 900"));
    ASSERT_TRUE(made.next());
    EXPECT_EQ(made.value(1).toInt(), 23001);
    EXPECT_EQ(made.value(2).toInt(), 1);
}
