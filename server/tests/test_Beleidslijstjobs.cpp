/*
 * Checks three jobs on the demo school from two sides: which rights open them, and which job data
 * they turn down. One test walks through this in order, with a user who may read two of the
 * screens, a user without rights, and then the fixture's administrator. Each session draws its own
 * job number from GEN_JOBID, and the administrator's number is used again to read back what the
 * job wrote. Refusals arrive as EServerError and are matched on a fragment of the Dutch text.
 */
#include "Serverfixture.h"

#include "jobs/Beleidslijstjobs.h"

#include <QDate>
#include <QDateTime>

using namespace Beleidslijstjobs;

// The three jobs need the read right of their screens, and refuse data
// they cannot use with a Dutch message, before touching anything.
TEST_F(ServerTest, ThePolicyListJobsNeedTheirScreensReadRight)
{
    const QVariantList vka{1, QDateTime(QDate(2026, 9, 1), QTime()), QDateTime(QDate(2027, 6, 30), QTime()), 2};
    const QVariantList dos{2, 2};
    const QVariantList ses{1, QDateTime(QDate(2026, 12, 1), QTime())};
    AddUser(QStringLiteral("lezer"), {{"TOpvolgingVKAForm", urRead}, {"TBeleidsInformatieSOSESparamForm", urRead}});
    auto lezer = UserSession(QStringLiteral("lezer"));
    const int jobID = int(lezer->GetNewID(QStringLiteral("GEN_JOBID")));
    EXPECT_NO_THROW(lezer->ExecuteJob(JobOpvolgingVKA, jobID, vka));
    // The reader has rights for two screens, neither of them this job's, so the same data that the
    // administrator runs below is refused here.
    EXPECT_SERVER_ERROR(lezer->ExecuteJob(JobNietVervangenDOs, jobID, dos), "Onvoldoende rechten");
    EXPECT_NO_THROW(lezer->PrepareJob(JobSESParameters, jobID, ses));
    EXPECT_NO_THROW(lezer->ExecuteJob(JobSESParameters, jobID, ses));

    AddUser(QStringLiteral("gast"));
    auto gast = UserSession(QStringLiteral("gast"));
    const int gastJob = int(gast->GetNewID(QStringLiteral("GEN_JOBID")));
    EXPECT_SERVER_ERROR(gast->ExecuteJob(JobOpvolgingVKA, gastJob, vka), "Onvoldoende rechten");
    EXPECT_SERVER_ERROR(gast->PrepareJob(JobSESParameters, gastJob, ses), "Onvoldoende rechten");
    EXPECT_SERVER_ERROR(gast->ExecuteJob(JobSESParameters, gastJob, ses), "Onvoldoende rechten");

    const int adminJob = int(Session->GetNewID(QStringLiteral("GEN_JOBID")));
    // Katrien Van Acker's sickness (1), replaced with too few hours, and her
    // strike day (4), not replaced.
    Session->ExecuteJob(JobNietVervangenDOs, adminJob, dos);
    const TDataPacket rows = Session->GetRecords(QStringLiteral("DSPNietVervangenDienstonderbrekingen"),
                                                 Params({{"JOBID", adminJob}, {"TypeRecord", 0}}));
    const QStringList ids = Column(rows, QStringLiteral("J_INTEGER1"));
    // Looks for these two ids only, so other interruptions in the list do not fail the test.
    EXPECT_TRUE(ids.contains(QStringLiteral("1")) && ids.contains(QStringLiteral("4"))) << ids.join(u',').toStdString();
    const TDataPacket uren = Session->GetRecords(QStringLiteral("DSPNietVervangenDO_Uren"),
                                                 Params({{"JOBID", adminJob}, {"TYPERECORD", 3}, {"DOID", 1}}));
    EXPECT_EQ(Column(uren, QStringLiteral("FLOAT3")), (QStringList{"2"}));
    // The entries are lists that are too short, text where a date or a number belongs, and a
    // second value 999 where the accepted call has 2.
    const struct
    {
        int Job;
        QVariantList Data;
    } bad[] = {{JobOpvolgingVKA, {1}},
               {JobOpvolgingVKA, {1, QStringLiteral("geen datum"), QDate(2027, 6, 30), 2}},
               {JobNietVervangenDOs, {2, 999}},
               {JobSESParameters, {1}},
               {JobSESParameters, {QStringLiteral("x"), QDate(2026, 12, 1)}}};
    for (const auto& b : bad) {
        SCOPED_TRACE(b.Job);
        EXPECT_SERVER_ERROR(Session->ExecuteJob(b.Job, adminJob, b.Data), "ongeldige jobgegevens");
    }
}
