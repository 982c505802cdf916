/*
 * Takes the job that replaces a staff member's assignments through its life on the test server:
 * refused for lack of rights, prepared, edited, refused for too many hours, executed, prepared
 * again and cleaned. The working rows sit in JOBDATA under one job ID, so the preparation, the SQL
 * edits and the execution act on the same proposal. The steps build on each other and cannot be
 * reordered.
 */
#include "Serverfixture.h"

#include "jobs/Vervangingjobs.h"

#include <QDate>
#include <QSqlQuery>

using Vervangingjobs::JobVervangingOpdrachten;

// Staff member 3 takes over assignments of member 1 during interruption 1
// (3 to 28 November 2026), where member 3 already replaces 6 of the 8
// hours of assignment 102 (2 of them TBSOB hours).
TEST_F(ServerTest, AReplacementProposesTheHoursStillToReplaceAndCreatesTheAssignments)
{
    // By position: the replacing member, the replaced member, the interruption, a fourth value and
    // the date on which the replacement starts.
    const QVariantList data{3, 1, 1, 2, QDate(2026, 11, 3)};
    AddUser(QStringLiteral("lezer"), {{"TPersoneelOpdrachtenForm", urRead | urEdit}});
    auto lezer = UserSession(QStringLiteral("lezer"));
    const int leesJob = int(lezer->GetNewID(QStringLiteral("GEN_JOBID")));
    // Rights to read and edit the assignments' screen are not enough to prepare this job.
    EXPECT_SERVER_ERROR(lezer->PrepareJob(JobVervangingOpdrachten, leesJob, data), "Onvoldoende rechten");

    const int jobID = int(Session->GetNewID(QStringLiteral("GEN_JOBID")));
    Session->PrepareJob(JobVervangingOpdrachten, jobID, data);
    TDataPacket rows = Session->GetRecords(QStringLiteral("DSPVervangingOpdrachten"), Params({{"JobID", jobID}}));
    EXPECT_EQ(Column(rows, QStringLiteral("J_INTEGER4")), (QStringList{"102", "103"}));
    EXPECT_EQ(Column(rows, QStringLiteral("J_FLOAT1")), (QStringList{"8", "2"}));
    EXPECT_EQ(Column(rows, QStringLiteral("J_FLOAT4")), (QStringList{"2", "0"}));
    EXPECT_EQ(Column(rows, QStringLiteral("J_FLOAT2")), (QStringList{"6", "0"}));
    // The hours left to replace: 8 - 2 - 6 = 0 for assignment 102 and 2 - 0 - 0 = 2 for 103, which
    // is why 103 alone is ticked below.
    EXPECT_EQ(Column(rows, QStringLiteral("J_FLOAT3")), (QStringList{"0", "2"}));
    EXPECT_EQ(Column(rows, QStringLiteral("J_BOOLEAN1")), (QStringList{"-", "+"}));

    // More than the assignment leaves is refused and creates nothing.
    Session->Exec(QStringLiteral("UPDATE JOBDATA SET J_BOOLEAN1 = '+', J_FLOAT3 = 1 WHERE J_JOBID = :ID "
                                 "AND J_INTEGER4 = 102"),
                  Params({{"ID", jobID}}));
    // One hour is asked where 0 are left: the execution checks the row as edited, not as it was
    // proposed.
    EXPECT_SERVER_ERROR(Session->ExecuteJob(JobVervangingOpdrachten, jobID, data),
                        "Er kunnen maximaal  0,00 uren vervangen worden.");
    // Puts row 102 back, or the next execution would be refused for the same hour.
    Session->Exec(QStringLiteral("UPDATE JOBDATA SET J_BOOLEAN1 = '-', J_FLOAT3 = 0 WHERE J_JOBID = :ID "
                                 "AND J_INTEGER4 = 102"),
                  Params({{"ID", jobID}}));
    Session->ExecuteJob(JobVervangingOpdrachten, jobID, data);
    QSqlQuery q = Session->Exec(QStringLiteral(
        "SELECT OP_BEGINDATUM, OP_EINDDATUM, OP_AANTALUREN, OP_DIENSTVERBAND_FK, OP_VERVANGTPERSONEEL_FK, "
        "OP_VERVANGTDO_FK, OP_VAK_FK FROM OPDRACHT WHERE OP_PERSONEEL_FK = 3 AND OP_VERVANGTOPDRACHT_FK = 103"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("2026-11-03"));
    // Not beyond the interruption.
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("2026-11-28"));
    // Hours are stored as whole numbers, times 10000: 2 hours become 20000.
    EXPECT_EQ(q.value(2).toLongLong(), 20000);
    EXPECT_EQ(q.value(3).toInt(), 4);
    EXPECT_EQ(q.value(4).toInt(), 1);
    EXPECT_EQ(q.value(5).toInt(), 1);
    EXPECT_FALSE(q.next());

    // Prepared again, the new assignment counts as replaced.
    Session->PrepareJob(JobVervangingOpdrachten, jobID, data);
    rows = Session->GetRecords(QStringLiteral("DSPVervangingOpdrachten"), Params({{"JobID", jobID}}));
    EXPECT_EQ(Column(rows, QStringLiteral("J_FLOAT3")), (QStringList{"0", "0"}));
    Session->CleanJob(JobVervangingOpdrachten, jobID, QVariant());

    // Only the replaced member's own interruption.
    EXPECT_SERVER_ERROR(Session->PrepareJob(JobVervangingOpdrachten, jobID, QVariantList{3, 2, 1, 2, QDate(2026, 11, 3)}),
                        "bestaat niet");
    // Three values instead of five are refused before a proposal is made.
    EXPECT_SERVER_ERROR(Session->PrepareJob(JobVervangingOpdrachten, jobID, QVariantList{3, 1, 1}),
                        "ongeldige jobgegevens");
}
