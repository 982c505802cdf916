// The job that steers a transfer of pupils to another institution (23) and
// the rights the transfer screens give on the jobs it steers (1, 22, 2).

#include "Serverfixture.h"

#include "jobs/Groepsinschrijvingjobs.h"
#include "jobs/Jaaroverdrachtjobs.h"
#include "jobs/Klasplaatsingjobs.h"

#include <QDate>
#include <QSqlQuery>

namespace {

using namespace Jaaroverdrachtjobs;

// Follows a transfer of pupils between institutions through the job that steers it. PrepareJob
// with step 0, 1 or 2 fills or updates JOBDATA rows for the next job, and ExecuteJob then runs the
// withdrawal or the enrolment on them. The steps build on each other through the shared job
// number, so their order is fixed. A separate table test checks which transfer screen opens which
// of these jobs.
QVariant Scalar(TEmbeddedSession& session, const QString& sql)
{
    QSqlQuery q = session.Exec(sql);
    return q.next() ? q.value(0) : QVariant();
}

} // namespace

// Runs each job as a new user with the rights of the case, and expects either no exception or the
// refusal "Onvoldoende rechten".
TEST_F(ServerTest, TransferJobsNeedATransferScreensEditRight)
{
    struct Case
    {
        const char* What;
        QList<std::pair<const char*, int>> Rights;
        int Job;
        bool Allowed;
    };
    // TLeerlingJaarOverdrachtForm is the odd one out: with edit right it opens the placement, but
    // even urAll on it opens neither the steering nor the withdrawal. The other two screens open
    // the steering once urEdit is added to urRead.
    const Case cases[] = {
        {"steering, none", {}, JobOverdrachtTussenInstellingen, false},
        {"steering, the year transfer within", {{"TLeerlingJaarOverdrachtForm", urAll}}, JobOverdrachtTussenInstellingen, false},
        {"steering, read only", {{"TLeerlingInstJaarOverdrachtForm", urRead}}, JobOverdrachtTussenInstellingen, false},
        {"steering, between", {{"TLeerlingInstJaarOverdrachtForm", urRead | urEdit}}, JobOverdrachtTussenInstellingen, true},
        {"steering, within the year", {{"TLeerlingOverdrachtBinnenSchooljaarForm", urRead | urEdit}},
         JobOverdrachtTussenInstellingen, true},
        {"withdrawal, between", {{"TLeerlingInstJaarOverdrachtForm", urRead | urEdit}},
         Groepsinschrijvingjobs::JobUitschrijvenInGroep, true},
        {"withdrawal, the year transfer within", {{"TLeerlingJaarOverdrachtForm", urAll}},
         Groepsinschrijvingjobs::JobUitschrijvenInGroep, false},
        {"enrolment, within the year", {{"TLeerlingOverdrachtBinnenSchooljaarForm", urRead | urEdit}},
         Groepsinschrijvingjobs::JobInschrijvenInGroep, true},
        {"placement, the year transfer within", {{"TLeerlingJaarOverdrachtForm", urRead | urEdit}},
         Klasplaatsingjobs::JobLeerlingInKlas, true},
        {"placement, read only", {{"TLeerlingJaarOverdrachtForm", urRead}}, Klasplaatsingjobs::JobLeerlingInKlas, false},
    };
    // Gives the users overdracht1 to overdracht10, one per case.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const QString naam = QStringLiteral("overdracht%1").arg(++n);
        AddUser(naam, c.Rights);
        auto session = UserSession(naam);
        // A new number without rows: the cases are about the rights, and no pupil is transferred
        // here.
        const int jobID = int(session->GetNewID(QStringLiteral("GEN_JOBID")));
        // The steering job is entered through PrepareJob with a step in its data, the others
        // through ExecuteJob. Wrapping both in one call lets the two expectations below stay the
        // same for every job.
        const auto run = [&] {
            if (c.Job == JobOverdrachtTussenInstellingen)
                session->PrepareJob(c.Job, jobID, QVariantList{1});
            else
                session->ExecuteJob(c.Job, jobID, QVariant());
        };
        if (c.Allowed)
            EXPECT_NO_THROW(run());
        else
            EXPECT_SERVER_ERROR(run(), "Onvoldoende rechten");
    }
}

// Takes one pupil who can be transferred and one who can't through the same job, to show that a
// failure on one row leaves the other pupil's transfer going.
TEST_F(ServerTest, TransferStepsPrepareTheNextJobAndAFailedWithdrawalStopsThePupil)
{
    // Two pupils of Sint-Michiels to De Zonnebloem on 15 January 2027:
    // pupil 7 (enrolment 21) is withdrawn the day before; pupil 8's
    // enrolment (22) already ended, so his withdrawal fails.
    Session->Exec(QStringLiteral("UPDATE INUIT SET IU_DATUMUITSCHRIJVING = '2026-12-31' WHERE IU_ID = 22"));
    // The rows of the transfer (type 2), the withdrawal (1) and the enrolment (22) share this
    // number; J_JOBTYPE keeps them apart, which is why the queries below filter on both.
    const int job = int(Session->GetNewID(QStringLiteral("GEN_JOBID")));
    // The old enrolment goes into J_INTEGER6 as well as J_INTEGER13. J_INTEGER6 is the one that
    // step 2 replaces by the new enrolment. J_DATE3 is the last day at the old institution, 14
    // January, and J_DATE4 the first day at the new one.
    for (const auto& [leerling, loopbaan, inschrijving] : {std::tuple{7, 27, 21}, std::tuple{8, 28, 22}})
        Session->InsertJobRow(Klasplaatsingjobs::JobLeerlingInKlas, job, 1,
                              Params({{"J_INTEGER1", leerling}, {"J_INTEGER2", loopbaan}, {"J_INTEGER3", 1},
                                      {"J_INTEGER4", 5}, {"J_INTEGER6", inschrijving}, {"J_INTEGER12", 1},
                                      {"J_INTEGER13", inschrijving}, {"J_DATE1", QDate(2027, 1, 15)},
                                      {"J_DATE3", QDate(2027, 1, 14)}, {"J_DATE4", QDate(2027, 1, 15)}}));
    // Step 0 derives a withdrawal row from each transfer row. Pupil 8 gets one too: that his
    // enrolment has ended comes out when the withdrawal runs.
    Session->PrepareJob(JobOverdrachtTussenInstellingen, job, QVariantList{0});
    EXPECT_EQ(Scalar(*Session, QStringLiteral("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 1 AND J_JOBID = %1").arg(job))
                  .toInt(),
              2);
    // Must run before step 1, which goes by the outcome to choose who is enrolled. Pupil 8's
    // failure is recorded as a remark and doesn't throw.
    Session->ExecuteJob(Groepsinschrijvingjobs::JobUitschrijvenInGroep, job, QVariant());
    // The remark of the withdrawal reaches the transfer row.
    EXPECT_EQ(Scalar(*Session, QStringLiteral("SELECT J_LONGTEXT4 FROM JOBDATA WHERE J_JOBTYPE = 2 AND J_JOBID = %1 "
                                              "AND J_INTEGER1 = 8").arg(job))
                  .toString(),
              QStringLiteral("Leerling is reeds uitgeschreven op 31/12/2026"));
    // Step 1 makes the enrolment row for pupil 7 and sets J_TYPERECORD to 2 on his transfer row;
    // pupil 8, who has a remark, is passed over.
    Session->PrepareJob(JobOverdrachtTussenInstellingen, job, QVariantList{1});
    // Only pupil 7 is enrolled, and only his row is marked.
    EXPECT_EQ(Scalar(*Session, QStringLiteral("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBTYPE = 22 AND J_JOBID = %1").arg(job))
                  .toInt(),
              7);
    EXPECT_EQ(Scalar(*Session, QStringLiteral("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBTYPE = 2 AND J_TYPERECORD = 2 "
                                              "AND J_JOBID = %1").arg(job))
                  .toInt(),
              7);
    // Creates the new enrolment in INUIT. Until this has run there is no IU_ID for step 2 to pick
    // up.
    Session->ExecuteJob(Groepsinschrijvingjobs::JobInschrijvenInGroep, job, QVariant());
    Session->PrepareJob(JobOverdrachtTussenInstellingen, job, QVariantList{2});
    // The number of the new enrolment isn't known beforehand, so it is looked up by pupil,
    // institution and start date.
    const QVariant nieuw = Scalar(*Session, QStringLiteral("SELECT IU_ID FROM INUIT WHERE IU_LEERLING_FK = 7 AND IU_SCHOOL_FK = 1 "
                                                           "AND IU_DATUMINSCHRIJVING = '2027-01-15'"));
    // Stops the test here if the enrolment is missing, as the comparison below would have nothing
    // to compare with.
    ASSERT_FALSE(nieuw.isNull());
    // Pupil 7's row started with enrolment 21 in J_INTEGER6; after step 2 it must hold the new
    // number, so that the placement works on the enrolment at the new institution.
    EXPECT_EQ(Scalar(*Session, QStringLiteral("SELECT J_INTEGER6 FROM JOBDATA WHERE J_JOBTYPE = 2 AND J_JOBID = %1 "
                                              "AND J_INTEGER1 = 7").arg(job)),
              nieuw);
    // Pupil 8 keeps his own enrolment in the row; the placement refuses it.
    EXPECT_EQ(Scalar(*Session, QStringLiteral("SELECT J_INTEGER6 FROM JOBDATA WHERE J_JOBTYPE = 2 AND J_JOBID = %1 "
                                              "AND J_INTEGER1 = 8").arg(job))
                  .toInt(),
              22);
    // The transfer above used steps 0, 1 and 2; the next number up must be refused with an error
    // and not pass silently.
    EXPECT_SERVER_ERROR(Session->PrepareJob(JobOverdrachtTussenInstellingen, job, QVariantList{3}), "ongeldige");
}
