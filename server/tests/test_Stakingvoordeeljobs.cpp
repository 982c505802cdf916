// Jobs 411 and 516 on the demo school: the strike's interruptions and
// what refuses them, and the deletion report of a lease or benefit with the
// rights it needs and nothing kept of the session text.

#include "Serverfixture.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Stakingvoordeeljobs.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

using Stakingvoordeeljobs::JobPersonaVerwijdering;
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

    QString Table(const char* table)
    {
        QString text;
        QSqlQuery q = Session->Exec(S("SELECT * FROM %1 ORDER BY 1").arg(S(table)));
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                text += q.value(i).toString() + u'|';
        return text;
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

TEST_F(StakingVoordeelJobsTest, TheDeletionReportNeedsTheRightAndTheStaffMembersRecordAndKeepsNoSessionText)
{
    const QString geheim = S("sessie-geheim-42");
    AddUser(S("lezer"), {{"TPSFietsLeaseForm", urRead}});
    auto lezer = UserSession(S("lezer"));
    ExpectRefused([&] { lezer->ExecuteJob(JobPersonaVerwijdering, -1, QVariantList{1, 1, 1, 12, geheim}); },
                  "Onvoldoende rechten");
    AddUser(S("beheer"), {{"TPSFietsLeaseForm", urAll}});
    auto beheer = UserSession(S("beheer"));
    // The benefits need their own right; another staff member's lease is refused.
    ExpectRefused([&] { beheer->ExecuteJob(JobPersonaVerwijdering, -1, QVariantList{1, 1, 1, 9, geheim}); },
                  "Onvoldoende rechten");
    ExpectRefused([&] { beheer->ExecuteJob(JobPersonaVerwijdering, -1, QVariantList{1, 2, 1, 12, geheim}); },
                  "onbekend record");
    EXPECT_TRUE(Table("PERSONAVERWIJDERING").isEmpty());
    beheer->ExecuteJob(JobPersonaVerwijdering, -1, QVariantList{1, 1, 1, 12, geheim});
    const QString rij = Table("PERSONAVERWIJDERING");
    EXPECT_TRUE(rij.startsWith(S("1|1|1|1|12|beheer|"))) << rij.toStdString();
    EXPECT_FALSE(rij.contains(geheim));
}

TEST_F(StakingVoordeelJobsTest, APlageDeletionNeedsTheCardsDeleteRightAndAnswersTheNotificationResult)
{
    const QString geheim = S("sessie-geheim-43");
    // Ann Smets's plage assignment 2 at institution 2.
    AddUser(S("kaartlezer"), {{"TPersonaPersoneelForm", urRead | urInsert | urEdit}});
    auto lezer = UserSession(S("kaartlezer"));
    ExpectRefused([&] { lezer->ExecuteJob(JobPersonaVerwijdering, -1, QVariantList{2, 5, 2, 8, geheim}); },
                  "Onvoldoende rechten");
    // The benefits' right is not the card's.
    AddUser(S("voordelen"), {{"TPSVoordeelAlleAardForm", urAll}});
    auto voordelen = UserSession(S("voordelen"));
    ExpectRefused([&] { voordelen->ExecuteJob(JobPersonaVerwijdering, -1, QVariantList{2, 5, 2, 8, geheim}); },
                  "Onvoldoende rechten");
    AddUser(S("kaart"), {{"TPersonaPersoneelForm", urAll}});
    auto kaart = UserSession(S("kaart"));
    // Another staff member's plage row is refused.
    ExpectRefused([&] { kaart->ExecuteJob(JobPersonaVerwijdering, -1, QVariantList{2, 1, 2, 8, geheim}); },
                  "onbekend record");
    EXPECT_TRUE(Table("PERSONAVERWIJDERING").isEmpty());
    const QString answer = kaart->ExecuteJob(JobPersonaVerwijdering, -1, QVariantList{2, 5, 2, 8, geheim});
    EXPECT_EQ(answer, S("{\"PEMID\":-1,\"SuccesSend\":false}"));
    const QString rij = Table("PERSONAVERWIJDERING");
    EXPECT_TRUE(rij.startsWith(S("1|2|5|2|8|kaart|"))) << rij.toStdString();
    EXPECT_FALSE(rij.contains(geheim));
}
