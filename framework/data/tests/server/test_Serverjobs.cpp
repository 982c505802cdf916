/*
 * Runs the job calls of Serverjobs against an embedded test server and checks the rows they leave
 * behind. A job number ties the steps together: GetJobID hands it out, PrepareJob fills rows under
 * it, datasets read and mark those rows, ExecuteJob runs on them and CleanJob removes them. Rows
 * are found by job type, job number and record type, so a test must use the same numbers when it
 * fills, reads and cleans. GoogleTest builds a new fixture for each test, so no test relies on
 * rows or job numbers of another.
 */
#include "Testserver.h"

#include "comn/Idlist.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

constexpr int JobKlassen = 14; // the class selection list of the embedded server

class ServerJobsTest : public ::testing::Test
{
protected:
    void SetUp() override { Server.MakeDefault(); }

    // Sets only the job number, not the job type or record type that the same provider also takes.
    // A new dataset on every call makes the count come from the server, not from rows a client
    // loaded earlier.
    int JobRowCount(int jobID)
    {
        TQumoClientDataSet rows(QStringLiteral("DSPJobData"));
        rows.RefreshParam(QStringLiteral("J_JOBID"), jobID);
        return rows.RecordCount();
    }

    TTestServer Server;
};

} // namespace

TEST_F(ServerJobsTest, JobIdsAreNew)
{
    const int first = Serverjobs::GetJobID(*Server.Connection());
    const int second = Serverjobs::GetJobID(*Server.Connection());
    EXPECT_GT(first, 0);
    // Consecutive numbers can be expected because nothing else draws one between the two calls.
    EXPECT_EQ(second, first + 1);
}

TEST_F(ServerJobsTest, JobDataKeepsOrderAndNesting)
{
    // The null and the nested list each keep their own position, so later values do not shift. The
    // text "17,42" stays one value despite its comma, and the QStringList arrives as a
    // QVariantList of two.
    const QVariant data = Serverjobs::CreateJobData(
        {1, QDate(2025, 10, 1), QStringLiteral("+"), QVariantList{3, QStringLiteral("17,42")}, QVariant(),
         QStringList{QStringLiteral("a"), QStringLiteral("b")}});
    // ASSERT stops the test here, because the at() calls below need a list of six.
    ASSERT_EQ(data.metaType().id(), QMetaType::QVariantList);
    const QVariantList list = data.toList();
    ASSERT_EQ(list.size(), 6);
    EXPECT_EQ(list.at(0), QVariant(1));
    EXPECT_EQ(list.at(1), QVariant(QDate(2025, 10, 1)));
    EXPECT_EQ(list.at(3).toList(), (QVariantList{3, QStringLiteral("17,42")}));
    EXPECT_TRUE(list.at(4).isNull());
    EXPECT_EQ(list.at(5).metaType().id(), QMetaType::QVariantList);
    EXPECT_EQ(list.at(5).toList().size(), 2);
}

TEST_F(ServerJobsTest, PrepareReviewExecuteClean)
{
    auto& conn = *Server.Connection();
    const int jobID = Serverjobs::GetJobID(conn);
    const QVariant data = Serverjobs::CreateJobData({2, QDate(2025, 10, 1), 0, QStringLiteral("-")});
    Serverjobs::PrepareJob(conn, JobKlassen, jobID, data);

    // The screen reads the prepared rows under the spelling it uses.
    TQumoClientDataSet lijst(QStringLiteral("DSPKlasSelector"));
    lijst.ParamByName(QStringLiteral("JobID"))->SetValue(jobID);
    // The ID field decides what GetChecked returns and what IterateList looks up: here the class
    // number in J_INTEGER1, with 3 for 1A and 4 for 1B.
    lijst.SetIDField(QStringLiteral("J_INTEGER1"));
    lijst.Open();
    ASSERT_EQ(lijst.RecordCount(), 2); // 1A and 1B of the secondary school in 2025-2026
    EXPECT_EQ(lijst.GetCheckedCount(), 0);

    // Select all, then untick one: every mark reaches the server.
    lijst.SetSelectedField(QStringLiteral("J_BOOLEAN1"), true);
    EXPECT_EQ(lijst.GetCheckedCount(), 2);
    // The marks leave no pending changes, so no ApplyUpdates follows.
    EXPECT_EQ(lijst.ChangeCount(), 0);
    lijst.Locate(QStringLiteral("J_SHORTTEXT1"), QStringLiteral("1B"));
    lijst.Edit();
    lijst.FieldByName(QStringLiteral("J_BOOLEAN1"))->SetAsString(QStringLiteral("-"));
    lijst.Post();

    TIDList checked(10);
    lijst.GetChecked(checked);
    EXPECT_EQ(checked.GetAsString(), QStringLiteral("3")); // class 1A

    // A second dataset shares no rows with the first, so finding 3 here shows that the marks were
    // stored on the server.
    TQumoClientDataSet reread(QStringLiteral("DSPKlasSelector"));
    reread.SetIDField(QStringLiteral("J_INTEGER1"));
    reread.RefreshParam(QStringLiteral("J_JOBID"), jobID);
    reread.GetChecked(checked);
    EXPECT_EQ(checked.GetAsString(), QStringLiteral("3"));

    // IterateList visits the rows of the ids; the cursor comes back.
    reread.Last();
    QStringList visited;
    TIDList ids(10);
    // The ids run against the row order and 99 has no row: the visit follows the ids, giving 1B
    // then 1A, and skips 99 silently.
    ids.Add(4);
    ids.Add(99);
    ids.Add(3);
    reread.IterateList(ids, [&](TQumoClientDataSet& ds) {
        visited << ds.FieldByName(QStringLiteral("J_SHORTTEXT1"))->AsString();
    });
    EXPECT_EQ(visited, (QStringList{"1B", "1A"}));
    EXPECT_TRUE(reread.Eof() || reread.RecNo() == reread.RecordCount());

    lijst.ClearChecks();
    EXPECT_EQ(lijst.GetCheckedCount(), 0);
    // These rows were loaded before ClearChecks ran on the other dataset, so they must be fetched
    // again.
    reread.Refresh();
    EXPECT_EQ(reread.GetCheckedCount(), 0);

    // Executing rebuilds the list on the server.
    EXPECT_EQ(Serverjobs::ExecuteJob(conn, JobKlassen, jobID, data), QString());
    // A second run under the same job number must succeed too; the rows stay until CleanJob.
    const TJobResult result = Serverjobs::ExecuteJobWithResult(conn, JobKlassen, jobID, data);
    EXPECT_TRUE(result.Text.isEmpty());

    EXPECT_GT(JobRowCount(jobID), 0);
    Serverjobs::CleanJob(conn, JobKlassen, jobID);
    EXPECT_EQ(JobRowCount(jobID), 0);
}

TEST_F(ServerJobsTest, BulkInputRowsTravelThroughTheInsertProvider)
{
    const int jobID = Serverjobs::GetJobID(*Server.Connection());
    TQumoClientDataSet invoer(QStringLiteral("DSPInsertJobdata"));
    // Without auto commit the three posted rows wait in the client until ApplyUpdates sends them
    // together.
    invoer.SetAutoCommit(false);
    invoer.SetIDField(QStringLiteral("J_ID"));
    invoer.ParamByName(QStringLiteral("J_JOBID"))->SetValue(jobID);
    invoer.Open();
    for (int i = 1; i <= 3; ++i) {
        invoer.Append();
        invoer.FieldByName(QStringLiteral("J_JOBID"))->SetAsInteger(jobID);
        invoer.FieldByName(QStringLiteral("J_JOBTYPE"))->SetAsInteger(900);
        // Rows 1 and 2 get record type 0 and row 3 gets type 1. The read below asks for type 0, so
        // it finds two rows, the last with 2 * 10 = 20 and 2 January.
        invoer.FieldByName(QStringLiteral("J_TYPERECORD"))->SetAsInteger(i == 3 ? 1 : 0);
        invoer.FieldByName(QStringLiteral("J_INTEGER1"))->SetAsInteger(i * 10);
        invoer.FieldByName(QStringLiteral("J_DATE1"))->SetAsDate(QDate(2026, 1, i));
        invoer.FieldByName(QStringLiteral("J_BOOLEAN1"))->SetAsString(QStringLiteral("+"));
        invoer.Post();
    }
    ASSERT_EQ(invoer.ApplyUpdates(0), 0);

    TQumoClientDataSet plain(QStringLiteral("DSPJobData"));
    plain.ParamByName(QStringLiteral("J_JOBTYPE"))->SetValue(900);
    plain.ParamByName(QStringLiteral("J_JOBID"))->SetValue(jobID);
    plain.ParamByName(QStringLiteral("J_TYPERECORD"))->SetValue(0);
    plain.Open();
    ASSERT_EQ(plain.RecordCount(), 2);
    plain.Last();
    EXPECT_EQ(plain.FieldByName(QStringLiteral("J_INTEGER1"))->AsInteger(), 20);
    EXPECT_EQ(plain.FieldByName(QStringLiteral("J_DATE1"))->AsDate(), QDate(2026, 1, 2));

    Serverjobs::CleanJob(*Server.Connection(), 900, jobID);
    EXPECT_EQ(JobRowCount(jobID), 0);
}

TEST_F(ServerJobsTest, GuardCleansUnlessReleased)
{
    // Returns the row count so that the caller can assert it; an ASSERT inside would not compile
    // in a lambda that returns a value.
    auto fill = [&](int jobID) {
        Serverjobs::PrepareJob(*Server.Connection(), JobKlassen, jobID,
                               Serverjobs::CreateJobData({1, QDate(2025, 10, 1), 0, QStringLiteral("+")}));
        return JobRowCount(jobID);
    };
    const int cleaned = Serverjobs::GetJobID(*Server.Connection());
    {
        Serverjobs::TJobGuard guard(Server.Connection(), JobKlassen, cleaned);
        EXPECT_TRUE(guard.Active());
        ASSERT_GT(fill(cleaned), 0);
    }
    EXPECT_EQ(JobRowCount(cleaned), 0);

    const int kept = Serverjobs::GetJobID(*Server.Connection());
    {
        Serverjobs::TJobGuard guard(Server.Connection(), JobKlassen, kept);
        ASSERT_GT(fill(kept), 0);
        // Moving hands over the duty to clean and leaves the first guard inactive. After Release
        // on the new one, neither destructor removes the rows.
        Serverjobs::TJobGuard moved = std::move(guard);
        EXPECT_FALSE(guard.Active());
        moved.Release();
    }
    EXPECT_GT(JobRowCount(kept), 0);

    // A guard of a closed session does not throw from its destructor.
    {
        // A separate session is logged out, so the fixture's own connection can still count the
        // rows afterwards. An exception leaving the guard's destructor would end the whole test
        // program.
        auto lost = Server.Login(TTestServer::AdminName, TTestServer::AdminPassword);
        Serverjobs::TJobGuard guard(lost, JobKlassen, kept);
        lost->Logout();
    }
    EXPECT_GT(JobRowCount(kept), 0);
}

TEST_F(ServerJobsTest, UnknownJobRaisesTheServersError)
{
    try {
        Serverjobs::ExecuteJob(*Server.Connection(), 4711, -1, QVariant());
        // Reached only if ExecuteJob returns normally.
        ADD_FAILURE() << "no error";
    } catch (const EServerError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("4711"))) << e.Message().toStdString();
    }
    // Cleaning an unknown job is no error: screens clean whatever they ran.
    EXPECT_NO_THROW(Serverjobs::CleanJob(*Server.Connection(), 4711, 1));
}

TEST_F(ServerJobsTest, APreparationsMessagesComeBackInTheirOrderWithoutTheReviewRows)
{
    constexpr int JobMetMeldingen = 9901;
    TServerJobHandler handler;
    // Captures nothing, so the server can keep the handler without holding references to this
    // test's locals; the constexpr job type is usable without a capture.
    handler.Prepare = [](TEmbeddedSession& session, int jobID, const QVariant&) {
        // An ordinary row of record type 0 goes in first, to show that PrepareMessages leaves it
        // out.
        session.InsertJobRow(JobMetMeldingen, jobID, 0, {{QStringLiteral("J_MEMO"), QStringLiteral("een rij")}});
        for (const char* tekst : {"Eerste melding", "Tweede melding"})
            session.InsertJobRow(JobMetMeldingen, jobID, Serverjobs::MessageRecordType,
                                 {{QStringLiteral("J_MEMO"), QString::fromLatin1(tekst)}});
    };
    handler.RightsKey = QStringLiteral("*");
    Server.Server().RegisterJobHandler(JobMetMeldingen, std::move(handler));
    auto& conn = *Server.Connection();
    const int jobID = Serverjobs::GetJobID(conn);
    // Before any preparation the answer is an empty list, not an error.
    EXPECT_TRUE(Serverjobs::PrepareMessages(conn, JobMetMeldingen, jobID).isEmpty());
    Serverjobs::PrepareJob(conn, JobMetMeldingen, jobID, QVariant());
    EXPECT_EQ(Serverjobs::PrepareMessages(conn, JobMetMeldingen, jobID),
              (QStringList{QStringLiteral("Eerste melding"), QStringLiteral("Tweede melding")}));
    // The job number is the same and only the type differs, so both must match.
    EXPECT_TRUE(Serverjobs::PrepareMessages(conn, JobMetMeldingen + 1, jobID).isEmpty()) << "another job's";
    Serverjobs::CleanJob(conn, JobMetMeldingen, jobID);
    EXPECT_TRUE(Serverjobs::PrepareMessages(conn, JobMetMeldingen, jobID).isEmpty());
}
