// Job 411 on the demo school: the strike's interruptions and what refuses
// them.

#include "Serverfixture.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Stakingvoordeeljobs.h"

#include <QDate>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

using Stakingvoordeeljobs::JobStakingInGroep;

// The call must fail with a server error whose text holds the fragment.
void ExpectRefused(const std::function<void()>& call, const char* fragment)
{
    try {
        call();
        ADD_FAILURE() << "not refused";
    } catch (const EServerError& e) {
        EXPECT_TRUE(e.Message().contains(S(fragment))) << e.Message().toStdString();
    }
}

class StakingVoordeelJobsTest : public ServerTest
{
protected:
    QString One(const QString& sql)
    {
        QSqlQuery q = Session->Exec(sql);
        return q.next() ? q.value(0).toString() : QString();
    }
};

} // namespace

TEST_F(StakingVoordeelJobsTest, AStrikeGivesTheTickedStaffWithoutOverlapTheirInterruption)
{
    const int job = int(Session->GetNewID(S("GEN_JOBID")));
    const QVariantList data{1, QDate(2026, 12, 17), QDate(2026, 12, 18), 0.5, 0, 1, -1, -1, -1};
    Session->PrepareJob(JobStakingInGroep, job, data);
    // One row per staff member of the institution; Katrien's reduced
    // performance overlaps.
    EXPECT_EQ(One(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 411 AND J_JOBID = %1").arg(job)), S("3"));
    EXPECT_EQ(One(S("SELECT J_BOOLEAN2 FROM JOBDATA WHERE J_JOBID = %1 AND J_INTEGER1 = 1").arg(job)), S("+"));
    // Half a day on each of two days.
    EXPECT_DOUBLE_EQ(One(S("SELECT J_FLOAT1 FROM JOBDATA WHERE J_JOBID = %1 AND J_INTEGER1 = 1").arg(job)).toDouble(), 1.0);
    Session->Exec(S("UPDATE JOBDATA SET J_BOOLEAN1 = '+' WHERE J_JOBID = %1 AND J_INTEGER1 IN (1, 2)").arg(job));
    const QString voor = One(S("SELECT COUNT(*) FROM DIENSTONDERBREKING"));
    Session->ExecuteJob(JobStakingInGroep, job, data);
    EXPECT_EQ(One(S("SELECT COUNT(*) FROM DIENSTONDERBREKING")).toInt(), voor.toInt() + 1);
    EXPECT_EQ(One(S("SELECT DO_PERSONEEL_FK || '|' || DO_BEGINDATUM || '|' || DO_EINDDATUM || '|' || DO_STAKINGSDAGEN "
                    "FROM DIENSTONDERBREKING WHERE DO_ID = (SELECT MAX(DO_ID) FROM DIENSTONDERBREKING)")),
              S("2|2026-12-17|2026-12-18|10000"));
    EXPECT_EQ(One(S("SELECT J_LONGTEXT3 FROM JOBDATA WHERE J_JOBID = %1 AND J_INTEGER1 = 2").arg(job)),
              S("DO045 aangemaakt."));
    EXPECT_TRUE(One(S("SELECT J_INTEGER6 FROM JOBDATA WHERE J_JOBID = %1 AND J_INTEGER1 = 1").arg(job)).isEmpty());

    // A period that ends before it begins, or a school without the code
    // "045": refused, nothing made.
    ExpectRefused([&] {
        Session->PrepareJob(JobStakingInGroep, job, QVariantList{1, QDate(2026, 12, 18), QDate(2026, 12, 17), 1, 0, 0,
                                                                 -1, -1, -1});
    }, "ongeldige");
    Session->Exec(S("DELETE FROM PARMTAB WHERE P_TYPE = 'TPDO' AND P_CODE = '045'"));
    Session->PrepareJob(JobStakingInGroep, job, data);
    Session->Exec(S("UPDATE JOBDATA SET J_BOOLEAN1 = '+' WHERE J_JOBID = %1").arg(job));
    const QString na = One(S("SELECT COUNT(*) FROM DIENSTONDERBREKING"));
    ExpectRefused([&] { Session->ExecuteJob(JobStakingInGroep, job, data); }, "045");
    EXPECT_EQ(One(S("SELECT COUNT(*) FROM DIENSTONDERBREKING")), na);
}
