#include "Serverfixture.h"

#include "jobs/Spreidingjobs.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>

using namespace Spreidingjobs;

namespace {

// The job data of a generation: start date, days, months, instalments,
// advance and total (euros), plan 1 of the demo (Wout's plan in D1).
QVariantList Opbouw(int dagen, int maanden, int aantal, double voorschot, double totaal, int plan = 1)
{
    return {QDate(2027, 1, 31), dagen, maanden, aantal, voorschot, totaal, plan, -1, -1, QDate(2026, 12, 17),
            ModeOpbouw};
}

QStringList Schijven(TEmbeddedSession& session)
{
    QStringList rows;
    QSqlQuery q = session.Exec(QStringLiteral("SELECT BPD_DATE, BPD_AMOUNT, BPD_BALANCE FROM BETAALPLANDETAIL "
                                              "WHERE BPD_BETAALPLAN_FK = 1 ORDER BY BPD_DATE, BPD_ID"));
    while (q.next())
        rows << q.value(0).toString().left(10) + u'|' + q.value(1).toString() + u'|' + q.value(2).toString();
    return rows;
}

} // namespace

// Building a plan's instalments needs the insert right of the instalments;
// data it cannot use is refused before anything changes.
TEST_F(ServerTest, Job216BuildsAPlansInstalmentsOnlyFromSoundData)
{
    AddUser(QStringLiteral("lezer"), {{"ToLLDBForm", urRead}});
    auto lezer = UserSession(QStringLiteral("lezer"));
    const int lezerJob = int(lezer->GetNewID(QStringLiteral("GEN_JOBID")));
    EXPECT_SERVER_ERROR(lezer->ExecuteJob(JobBetaalplan, lezerJob, Opbouw(0, 1, 2, 0, 100)), "Onvoldoende rechten");

    const QStringList demo = Schijven(*Session);
    ASSERT_EQ(demo.size(), 3);
    const int job = int(Session->GetNewID(QStringLiteral("GEN_JOBID")));
    for (const QVariantList& fout : {Opbouw(14, 1, 2, 0, 100), Opbouw(0, 0, 2, 0, 100), Opbouw(0, 1, 0, 0, 100),
                                     Opbouw(0, 1, 2, 0, 100, 999)}) {
        SCOPED_TRACE(fout.at(1).toInt() * 1000 + fout.at(2).toInt() * 100 + fout.at(3).toInt());
        EXPECT_SERVER_ERROR(Session->ExecuteJob(JobBetaalplan, job, fout), "ongeldige jobgegevens");
    }
    EXPECT_SERVER_ERROR(Session->ExecuteJob(JobBetaalplan, job, QVariantList{1, 2, 3}), "ongeldige jobgegevens");
    EXPECT_EQ(Schijven(*Session), demo);

    // A single instalment takes the whole total; months from the end of a
    // month keep to the month's last day.
    Session->ExecuteJob(JobBetaalplan, job, Opbouw(0, 1, 1, 25, 100));
    EXPECT_EQ(Schijven(*Session), QStringList{QStringLiteral("2027-01-31|1000000|0")});
    // An advance above the total is the whole total; the rest is nothing.
    Session->ExecuteJob(JobBetaalplan, job, Opbouw(0, 1, 2, 150, 100));
    EXPECT_EQ(Schijven(*Session),
              (QStringList{QStringLiteral("2027-01-31|1000000|0"), QStringLiteral("2027-02-28|0|0")}));
    // An advance in cents; the rest evenly over the others.
    Session->ExecuteJob(JobBetaalplan, job, Opbouw(7, 0, 3, 10.555, 50));
    EXPECT_EQ(Schijven(*Session),
              (QStringList{QStringLiteral("2027-01-31|105600|394400"), QStringLiteral("2027-02-07|197200|197200"),
                           QStringLiteral("2027-02-14|197200|0")}));
}

// The print modes write one row per instalment of the plan with the plan's
// text; the settlement writes one per invoice and credit note of the scope.
TEST_F(ServerTest, Job216PreparesThePlanPrints)
{
    const int job = int(Session->GetNewID(QStringLiteral("GEN_JOBID")));
    for (int mode : {ModeVoorstel, ModeBevestiging, ModeStudierichting}) {
        SCOPED_TRACE(mode);
        Session->CleanJob(JobBetaalplan, job, QVariant());
        Session->ExecuteJob(JobBetaalplan, job,
                            QVariantList{QDateTime(QDate(2026, 12, 17), QTime(9, 0)), 0, 0, 0, 0, 0, 1, 2, 2,
                                         QDate(2026, 12, 17), mode});
        const TDataPacket rows = Session->GetRecords(QStringLiteral("DSPJobDataBetaalplan"), Params({{"J_JobId", job}}));
        EXPECT_EQ(Column(rows, QStringLiteral("BPD_AMOUNT")),
                  (QStringList{QStringLiteral("1200000"), QStringLiteral("1000000"), QStringLiteral("1000000")}));
        EXPECT_EQ(Column(rows, QStringLiteral("NAAM")).value(0), QStringLiteral("Janssens Wout"));
        EXPECT_EQ(Column(rows, QStringLiteral("BP_TEXT")).value(0),
                  QStringLiteral("De eerste schijf wordt betaald bij de inschrijving."));
    }
    // Another pupil's plan gives no rows.
    Session->CleanJob(JobBetaalplan, job, QVariant());
    Session->ExecuteJob(JobBetaalplan, job,
                        QVariantList{QDateTime(QDate(2026, 12, 17), QTime(9, 0)), 0, 0, 0, 0, 0, 1, 2, 3,
                                     QDate(2026, 12, 17), ModeVoorstel});
    EXPECT_TRUE(Session->GetRecords(QStringLiteral("DSPJobDataBetaalplan"), Params({{"J_JobId", job}})).Rows.isEmpty());

    Session->CleanJob(JobBetaalplan, job, QVariant());
    Session->ExecuteJob(JobBetaalplan, job,
                        QVariantList{QDateTime(QDate(2026, 12, 17), QTime(9, 0)), 0, 0, 0, 0, 0, -1, 2, 2,
                                     QDate(2026, 12, 17), ModeVerrekening});
    QSqlQuery documenten = Session->Exec(QStringLiteral(
        "SELECT COUNT(*) FROM COMMDOC JOIN DETAILBOEK ON DB_ID = CD_DETAILBOOK_FK JOIN PARMTAB ON P_ID = DB_TYPE_FKP "
        "WHERE CD_IDEN_FK = 2 AND CD_TYPEIDEN = 'L' AND P_CODE IN ('5', '6') AND DB_MAINGROUP_FK = 1 "
        "AND DB_PARTACC_FK = 1"));
    ASSERT_TRUE(documenten.next());
    ASSERT_GE(documenten.value(0).toInt(), 2);
    EXPECT_EQ(Session->GetRecords(QStringLiteral("DSPJobDataVerrekening"), Params({{"J_JobId", job}})).Rows.size(),
              documenten.value(0).toInt());
}
