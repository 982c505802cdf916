// The jobs of the deliberation report (PV): the selection lists of the
// groups and the print lines of job 25, and the right job 25 needs.

#include "Serverfixture.h"

#include "jobs/Deliberatiejobs.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using namespace Deliberatiejobs;

// Flattens a result set so that a whole query can be compared with a QStringList in one step. Each
// row becomes one string with its columns joined by '|', and a NULL turns into empty text through
// toString(). A row with 2A, 2/1 and an empty third column reads "2A|2/1|".
QStringList Rijen(TEmbeddedSession& session, const QString& sql)
{
    QStringList rijen;
    QSqlQuery q = session.Exec(sql);
    while (q.next()) {
        QStringList waarden;
        for (int i = 0; i < q.record().count(); ++i)
            waarden << q.value(i).toString();
        rijen << waarden.join(QLatin1Char('|'));
    }
    return rijen;
}

} // namespace

TEST_F(ServerTest, ThePVPrintNeedsItsScreensEditRightAndTheListsAnyUser)
{
    struct Case
    {
        const char* What;
        QList<std::pair<const char*, int>> Rights;
        int Job;
        bool Allowed;
    };
    const Case cases[] = {
        {"print lines, read only", {{"TAfdrukPVForm", urRead}}, JobPVAfdrukken, false},
        {"print lines, edit", {{"TAfdrukPVForm", urRead | urEdit}}, JobPVAfdrukken, true},
        {"institution list, no rights", {}, JobSelectieInstelling, true},
        {"administrative groups, no rights", {}, JobSelectieAdmGroep, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Every case signs in as a fresh user, so rights granted in one case cannot leak into the
        // next.
        const QString naam = QStringLiteral("pvgebruiker%1").arg(++n);
        AddUser(naam, c.Rights);
        auto session = UserSession(naam);
        const int jobID = int(session->GetNewID(QStringLiteral("GEN_JOBID")));
        // The payload follows the job: the print job takes five values, the list jobs six.
        const QVariant data = c.Job == JobPVAfdrukken
                                  ? QVariant(QVariantList{2, QDate(2026, 12, 17), 2, 5, 3})
                                  : QVariant(QVariantList{2, QDate(2026, 12, 17), 0, QStringLiteral("+"), QString(), 0});
        // The allowed cases check only that nothing is thrown; what the jobs write is checked in
        // the next test.
        if (c.Allowed)
            EXPECT_NO_THROW(session->ExecuteJob(c.Job, jobID, data));
        else
            EXPECT_SERVER_ERROR(session->ExecuteJob(c.Job, jobID, data), "Onvoldoende rechten");
    }
}

TEST_F(ServerTest, ThePVPrintNumbersTheTickedGroupsInTheirOrder)
{
    // The lists and the print lines share this one job id. The print job gets no list of groups in
    // its payload, so the ticks it works from are the rows stored under this id.
    const int job = int(Session->GetNewID(QStringLiteral("GEN_JOBID")));
    const QVariantList lijst{2, QDate(2026, 12, 17), 0, QStringLiteral("-"), QString(), 1};
    Session->ExecuteJob(JobSelectieAdmGroep, job, lijst);
    Session->ExecuteJob(14, job, lijst);
    // The administrative groups of Sint-Michiels' careers this school year,
    // unticked.
    const QStringList groepen = Rijen(*Session, QStringLiteral("SELECT J_SHORTTEXT1, J_BOOLEAN1 FROM JOBDATA WHERE J_JOBID = %1 "
                                                               "AND J_JOBTYPE = 20 ORDER BY J_SHORTTEXT1")
                                                    .arg(job));
    // The expectation comes straight from the career tables. DISTINCT is needed because many
    // careers share one group, and the constant '-' is the unticked mark in the same "code|mark"
    // form.
    const QStringList verwacht = Rijen(*Session, QStringLiteral(
        "SELECT DISTINCT AG_CODE, '-' FROM ADMGROEP JOIN LOOPBAAN ON LB_ADMGROEP_FK = AG_ID "
        "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK WHERE KL_INSTELLING_FK = 2 "
        "AND KL_SCHOOLJAAR_FK = (SELECT SJ_ID FROM SCHOOLJAAR WHERE SJ_GELDIGVAN <= '2026-12-17' "
        "AND SJ_GELDIGTOT >= '2026-12-17') ORDER BY AG_CODE"));
    // Without this guard two empty lists would compare equal and the test would prove nothing.
    ASSERT_FALSE(verwacht.isEmpty());
    EXPECT_EQ(groepen, verwacht);

    // Two classes ticked: their lines get the series and their number.
    Session->Exec(QStringLiteral("UPDATE JOBDATA SET J_BOOLEAN1 = '+' WHERE J_JOBID = %1 AND J_JOBTYPE = 14 "
                                 "AND J_SHORTTEXT1 = '2A'").arg(job));
    // One arg() call fills both %1 markers. Whichever row has the lowest J_ID, the ticked codes
    // are read back below instead of being assumed.
    Session->Exec(QStringLiteral("UPDATE JOBDATA SET J_BOOLEAN1 = '+' WHERE J_JOBID = %1 AND J_JOBTYPE = 14 "
                                 "AND J_ID = (SELECT MIN(J_ID) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 14)")
                      .arg(job));
    // Sorted by code, because the print lines are expected in that order when read by J_INTEGER2.
    const QStringList aangevinkt = Rijen(*Session, QStringLiteral("SELECT J_SHORTTEXT1 FROM JOBDATA WHERE J_JOBID = %1 "
                                                                  "AND J_JOBTYPE = 14 AND J_BOOLEAN1 = '+' "
                                                                  "ORDER BY J_SHORTTEXT1").arg(job));
    ASSERT_FALSE(aangevinkt.isEmpty());
    Session->ExecuteJob(JobPVAfdrukken, job, QVariantList{2, QDate(2026, 12, 17), 0, 1, 2});
    QStringList lijnen = Rijen(*Session, QStringLiteral("SELECT J_SHORTTEXT1, J_TEXT1, COALESCE(J_TEXT2, '') FROM JOBDATA "
                                                       "WHERE J_JOBID = %1 AND J_JOBTYPE = 25 ORDER BY J_INTEGER2")
                                            .arg(job));
    QStringList verwachteLijnen;
    // With 2A as the first ticked group the line is "2A|2/1|", the next one ends in "|2/2|". The
    // trailing bar is the empty J_TEXT2.
    for (int i = 0; i < aangevinkt.size(); ++i)
        verwachteLijnen << aangevinkt.at(i) + QStringLiteral("|2/%1|").arg(i + 1);
    EXPECT_EQ(lijnen, verwachteLijnen);

    // Preparing again replaces the lines.
    Session->ExecuteJob(JobPVAfdrukken, job, QVariantList{2, QDate(2026, 12, 17), 0, 1, 2});
    // A second run that only added lines would give twice this count.
    EXPECT_EQ(Rijen(*Session, QStringLiteral("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 25").arg(job)),
              QStringList{QString::number(aangevinkt.size())});
    // A payload cut short after an empty date is refused with an error instead of being filled up
    // with defaults.
    EXPECT_SERVER_ERROR(Session->ExecuteJob(JobPVAfdrukken, job, QVariantList{2, QString()}), "ongeldige jobgegevens");
}
