// The jobs of withdrawing and enrolling in group (1, 22), the current
// pupils of an institution (110) and the jobs of the enrolments tab that
// the group screens run too (117, 447): what each needs of the user's
// rights and what they do with rows the screens cannot show.

#include "Serverfixture.h"

#include "jobs/Groepsinschrijvingjobs.h"
#include "jobs/Inschrijvingjobs.h"

#include <QDate>
#include <QSqlQuery>

namespace {

using namespace Groepsinschrijvingjobs;

// Drives the group enrolment and withdrawal jobs through embedded sessions and reads the outcome
// back from the database. The rights test runs each job as a freshly made user. The next test puts
// input in JOBDATA, executes the job by its number, then checks both the remarks left on the rows
// and the enrolments in INUIT, so insert, execute and read back must stay in that order. The last
// test calls record providers and compares names or row counts with the demo data, so a change
// there moves its expectations.
QVariant Scalar(TEmbeddedSession& session, const QString& sql)
{
    QSqlQuery q = session.Exec(sql);
    // The query stands before its first row until next() succeeds. No row at all and a stored NULL
    // both come back as a null QVariant, so a caller can't tell them apart.
    return q.next() ? q.value(0) : QVariant();
}

} // namespace

// Every case gets its own user and session, so rights given for one case can't help the next. A
// permitted job must run without throwing; a refused one must report "Onvoldoende rechten".
TEST_F(ServerTest, GroupEnrolmentJobsNeedTheirScreensRights)
{
    struct Case
    {
        const char* What;
        // Screen name with a mask of ur flags; an empty list stands for a user without rights.
        QList<std::pair<const char*, int>> Rights;
        int Job;
        bool Allowed;
    };
    // The cases come in pairs around a boundary. For withdrawal urRead alone is refused and urRead
    // | urEdit passes, while the current pupils need no more than urRead. The urAll cases on
    // another screen show that a right counts for its own screen, however wide it is.
    const Case cases[] = {
        {"withdrawal, read only", {{"TUitschrijvenInGroepForm", urRead}}, JobUitschrijvenInGroep, false},
        {"withdrawal, edit", {{"TUitschrijvenInGroepForm", urRead | urEdit}}, JobUitschrijvenInGroep, true},
        {"enrolment with the withdrawal's right", {{"TUitschrijvenInGroepForm", urAll}}, JobInschrijvenInGroep, false},
        {"enrolment, edit", {{"TInschrijvenInGroepForm", urRead | urEdit}}, JobInschrijvenInGroep, true},
        {"current pupils, none", {}, JobHuidigeLeerlingen, false},
        {"current pupils, read", {{"TOudLeerlingenForm", urRead}}, JobHuidigeLeerlingen, true},
        {"eldest, none", {}, Inschrijvingjobs::JobGezinsoudste, false},
        {"eldest, its screen", {{"TGezinsOudsteForm", urRead | urEdit}}, Inschrijvingjobs::JobGezinsoudste, true},
        {"eldest, the tab", {{"TInUitschrijvingForm", urRead | urEdit}}, Inschrijvingjobs::JobGezinsoudste, true},
        {"careers from the register, its screen", {{"TUitschrijvenInGroepForm", urRead | urEdit}},
         Inschrijvingjobs::JobInvoegenSchoolloopbanen, true},
        {"careers from the register, other screen", {{"TGezinsOudsteForm", urAll}},
         Inschrijvingjobs::JobInvoegenSchoolloopbanen, false},
    };
    // Numbers the users gebruiker1 to gebruiker11, so that no name is used twice within the test.
    int n = 0;
    for (const Case& c : cases) {
        // The cases share the same expectation lines, so this text is what tells in a failure
        // which one it was.
        SCOPED_TRACE(c.What);
        const QString naam = QStringLiteral("gebruiker%1").arg(++n);
        AddUser(naam, c.Rights);
        auto session = UserSession(naam);
        // These two jobs are run with -1 as job number and take their input from the data argument
        // alone; the others get a new number from the generator.
        const bool zonderID = c.Job == Inschrijvingjobs::JobGezinsoudste || c.Job == Inschrijvingjobs::JobInvoegenSchoolloopbanen;
        const int jobID = zonderID ? -1 : int(session->GetNewID(QStringLiteral("GEN_JOBID")));
        // Stays null for withdrawal and enrolment. No JOBDATA rows are inserted for their new
        // number either, so for them a permitted run shows that the rights check passes and not
        // that pupils are changed.
        QVariant data;
        if (c.Job == JobHuidigeLeerlingen)
            data = QVariantList{2, QDate(2026, 12, 17), 0};
        else if (c.Job == Inschrijvingjobs::JobGezinsoudste)
            data = QVariantList{QDate(2026, 12, 17), -1, 2};
        else if (c.Job == Inschrijvingjobs::JobInvoegenSchoolloopbanen)
            data = QVariantList{13, 12345, QDate(2027, 6, 30), 13, true};
        if (c.Allowed)
            EXPECT_NO_THROW(session->ExecuteJob(c.Job, jobID, data));
        else
            EXPECT_SERVER_ERROR(session->ExecuteJob(c.Job, jobID, data), "Onvoldoende rechten");
    }
}

// The enrolment and withdrawal parts each hold a row that must be turned down with a remark in
// J_LONGTEXT4. A bad row doesn't make ExecuteJob throw, so the rows have to be read back to see
// what happened.
TEST_F(ServerTest, GroupEnrolmentEndsBeforeTheNextEnrolmentAndWithdrawalChecksItsDate)
{
    // Hanne was at Sint-Michiels from 2025; she is enrolled there in
    // 2024 too, up to the day before.
    const int job = int(Session->GetNewID(QStringLiteral("GEN_JOBID")));
    // J_INTEGER1 is the pupil, J_INTEGER3 the institution and J_DATE4 the enrolment date, as the
    // INUIT query further down confirms.
    Session->InsertJobRow(JobInschrijvenInGroep, job, 2,
                          Params({{"J_INTEGER1", 17}, {"J_INTEGER3", 2}, {"J_INTEGER11", -1}, {"J_DATE4", QDate(2024, 9, 1)}}));
    // Same pupil and date with institution 0, so the missing institution is the one thing that can
    // stop this row.
    Session->InsertJobRow(JobInschrijvenInGroep, job, 2,
                          Params({{"J_INTEGER1", 17}, {"J_INTEGER3", 0}, {"J_DATE4", QDate(2024, 9, 1)}}));
    Session->ExecuteJob(JobInschrijvenInGroep, job, QVariant());
    // The rows are checked by position, which SQL guarantees only with an ORDER BY; the checks
    // count on J_ID rising in order of insertion.
    QSqlQuery rijen = Session->Exec(QStringLiteral("SELECT J_DATE5, J_LONGTEXT4 FROM JOBDATA WHERE J_JOBID = :J ORDER BY J_ID"),
                                    Params({{"J", job}}));
    ASSERT_TRUE(rijen.next());
    // The job writes the end date it worked out into J_DATE5: the next enrolment starts on
    // 2025-09-01, one day less is 2025-08-31. Taking ten characters keeps the date and drops a
    // time part, if there is one.
    EXPECT_EQ(rijen.value(0).toString().left(10), QStringLiteral("2025-08-31"));
    EXPECT_TRUE(rijen.value(1).isNull());
    ASSERT_TRUE(rijen.next());
    // A refused row has a remark and no end date; the accepted row above has it the other way
    // round.
    EXPECT_TRUE(rijen.value(0).isNull());
    EXPECT_EQ(rijen.value(1).toString(), QStringLiteral("Geen instelling opgegeven"));
    // Two rows were fetched without running on to the end, so the query is still active; finish()
    // releases its cursor before the session goes on.
    rijen.finish();
    // No language chosen (-1): none stored.
    EXPECT_EQ(Scalar(*Session, QStringLiteral("SELECT COUNT(*) FROM INUIT WHERE IU_LEERLING_FK = 17 AND IU_SCHOOL_FK = 2 "
                                              "AND IU_DATUMINSCHRIJVING = '2024-09-01' AND IU_TAALINSCHRIJVING_FKP IS NULL"))
                  .toInt(),
              1);

    // A withdrawal before the enrolment began, or in another institution,
    // changes nothing.
    const int uit = int(Session->GetNewID(QStringLiteral("GEN_JOBID")));
    // Enrolment 13 began on 1 September 2025, so 30 June 2025 comes too early, though the
    // institution is right.
    Session->InsertJobRow(JobUitschrijvenInGroep, uit, 1,
                          Params({{"J_INTEGER3", 2}, {"J_INTEGER6", 13}, {"J_DATE3", QDate(2025, 6, 30)}}));
    // Here the date falls after the start, which leaves institution 1 as the sole reason to
    // refuse.
    Session->InsertJobRow(JobUitschrijvenInGroep, uit, 1,
                          Params({{"J_INTEGER3", 1}, {"J_INTEGER6", 13}, {"J_DATE3", QDate(2026, 6, 30)}}));
    Session->ExecuteJob(JobUitschrijvenInGroep, uit, QVariant());
    QSqlQuery opmerkingen = Session->Exec(
        QStringLiteral("SELECT J_LONGTEXT4 FROM JOBDATA WHERE J_JOBID = :J ORDER BY J_ID"), Params({{"J", uit}}));
    QStringList teksten;
    // A row without a remark would add an empty string, so a withdrawal that went through would
    // break the comparison too.
    while (opmerkingen.next())
        teksten << opmerkingen.value(0).toString();
    EXPECT_EQ(teksten, (QStringList{QStringLiteral("De uitschrijvingsdatum 30/06/2025 ligt voor de inschrijvingsdatum 01/09/2025"),
                                    QStringLiteral("Leerling is niet ingeschreven in deze instelling")}));
    // Both rows pointed at enrolment 13; its far-off end date must have survived both.
    EXPECT_EQ(Scalar(*Session, QStringLiteral("SELECT IU_DATUMUITSCHRIJVING FROM INUIT WHERE IU_ID = 13")).toString().left(10),
              QStringLiteral("2999-06-30"));
}

TEST_F(ServerTest, GroupEnrolmentListsReadTheDemoSchool)
{
    const QDate werkdatum(2026, 12, 17);
    const auto namen = [this](const char* provider, const TParamValues& params) {
        QStringList rows = Column(Session->GetRecords(QString::fromLatin1(provider), params), QStringLiteral("LL_NAAM"));
        // Sorting makes the check independent of the provider's order. Duplicates are kept, so a
        // pupil listed twice still fails.
        rows.sort();
        return rows;
    };
    EXPECT_EQ(namen("DSPSelectIngeschrevenKlasLeerlingen", Params({{"KL_ID", 7}, {"WerkDatum", QDate(2027, 6, 30)}})),
              (QStringList{"Aerts", "De Backer", "Van den Broeck", "Vermeulen"}));
    EXPECT_EQ(namen("DSPSelectNietMeerIngeschrevenLeerlingen",
                    Params({{"ISID", 2},
                            {"BEGINSCHOOLJAAR1", QDate(2026, 9, 1)},
                            {"EINDESCHOOLJAAR1", QDate(2999, 8, 31)},
                            {"BEGINSCHOOLJAAR2", QDate(2026, 9, 1)},
                            {"EINDESCHOOLJAAR2", QDate(2027, 6, 30)}})),
              QStringList());
    EXPECT_EQ(namen("DSPNietIngeschrevenLL", Params({{"werkdatum", QDate(2026, 9, 1)}})),
              (QStringList{"Lambrechts", "Pauwels", "Thys", "Van Damme", "Verstraete"}));
    EXPECT_EQ(namen("DSPLeerlingGroepLeden", Params({{"LLG_ID", 2}})), (QStringList{"Van den Broeck", "Vermeulen"}));
    // Rows are counted, not persons: 16 + 19 + 11 + 3 + 1 = 50. Someone enrolled in two places
    // counts twice.
    EXPECT_EQ(Session->GetRecords(QStringLiteral("DSPBrowseActieveLeerling"),
                                  Params({{"Werkdatum", werkdatum}, {"Werkdatum2", werkdatum}}))
                  .Rows.size(),
              50); // 16 pupils, 19 participants of the centre and eleven of them in a second centre, three
                   // pupils also at the arts school and one at the second arts school
    EXPECT_EQ(namen("DSPOudLeerlingen", Params({{"Werkdatum", werkdatum}, {"JobID", -1}, {"IS_ID", 2}})),
              (QStringList{"Lambrechts", "Pauwels", "Van Damme", "Verstraete"}));
    EXPECT_EQ(Session->GetRecords(QStringLiteral("DSPOudsteInInstelling"), Params({{"IS_ID", 1}, {"Werkdatum", werkdatum}}))
                  .Rows.size(),
              6);
    // Nothing in this test fills job 1, so both lists must be empty; the provider name in the
    // message tells which one was not.
    for (const char* provider : {"DSPTempUitschrijving", "DSPTempInschrijving"})
        EXPECT_TRUE(Session->GetRecords(QString::fromLatin1(provider), Params({{"JobID", 1}})).Rows.isEmpty()) << provider;
}
