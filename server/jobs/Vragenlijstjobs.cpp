/*
 * Hands a questionnaire's answers to a screen through rows in the job table and stores them back
 * from there. Prepare and Execute both start by checking the right and then reading the job data,
 * so nothing is cleared or written for malformed data. Prepare replaces the rows of the job id
 * with one row per question. Execute reads those rows back and rewrites the stored answers
 * question by question. The two steps share no memory: the job id and the same pair of ids in the
 * job data link them.
 */
#include "jobs/Vragenlijstjobs.h"
#include "jobs/Builtinjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

using Vragenlijstjobs::JobPersoneelEvaluatie;

// After ReadJobData, a PersoonTestID above 0 is an existing test that belongs to DefinitieID. Zero
// or lower means there is no test, and DefinitieID has then not been looked up at all.
struct TJobData
{
    int PersoonTestID = -1;
    int DefinitieID = -1;
};

// Turns the job data into ids, or raises. Exactly two values that convert to int are accepted:
// with any other count both ok flags stay false, so one check covers a wrong size and unreadable
// numbers.
TJobData ReadJobData(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    bool testOk = false;
    bool definitieOk = false;
    TJobData result;
    if (data.size() == 2) {
        result.PersoonTestID = data.at(0).toInt(&testOk);
        result.DefinitieID = data.at(1).toInt(&definitieOk);
    }
    if (!testOk || !definitieOk)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobPersoneelEvaluatie});
    if (jobID <= 0)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d heeft een jobnummer nodig"), {JobPersoneelEvaluatie});
    // The pair must agree, because later queries combine answers of the test with questions of the
    // definition. For data [12, 7] where test 12 is of definition 5, the second check raises.
    if (result.PersoonTestID > 0) {
        QSqlQuery test = session.Exec(
            QStringLiteral("SELECT PET_EVALUATIEDEFINITIE_FK FROM PERSONEELEVALUATIETEST WHERE PET_ID = :PET_ID"),
            {{QStringLiteral("PET_ID"), result.PersoonTestID}});
        if (!test.next())
            Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: de test met ID %d bestaat niet"),
                                        {JobPersoneelEvaluatie, result.PersoonTestID});
        if (test.value(0).toInt() != result.DefinitieID)
            Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: de test met ID %d hoort niet bij vragenlijst %d"),
                                        {JobPersoneelEvaluatie, result.PersoonTestID, result.DefinitieID});
    }
    return result;
}

// A questionnaire of a follow-up conversation (person type 0) whose form
// is reserved for the evaluated staff member (bit 3 of VD_FLAGS) is stored
// only for that staff member himself: the user linked to him.
void RequireEvaluatedStaffMember(TEmbeddedSession& session, int persoonTestID)
{
    QSqlQuery q = session.Exec(
        QStringLiteral("SELECT EV_PERSONEEL_FK, PS_USER_FK FROM PERSONEELEVALUATIETEST "
                       "JOIN EVALUATIEDEFINITIE ON VD_ID = PET_EVALUATIEDEFINITIE_FK "
                       "JOIN PERSONEELEVALUATIE ON EV_ID = PET_PERSOON_FK "
                       "JOIN PERSONEEL ON PS_ID = EV_PERSONEEL_FK "
                       "WHERE PET_ID = :PET_ID AND PET_PERSOONTYPE = 0 AND (VD_FLAGS & 8) <> 0"),
        {{QStringLiteral("PET_ID"), persoonTestID}});
    // No row means that the restriction does not apply: the test has another person type or the
    // definition lacks the flag.
    if (!q.next())
        return;
    // A staff member without a linked user matches nobody, so the null test refuses every user
    // instead of comparing the 0 that toInt gives for null.
    if (q.value(1).isNull() || q.value(1).toInt() != session.UserID())
        Qumoutils::RaiseServerError(
            QStringLiteral("Serverjob %d: deze vragenlijst kan enkel het geëvalueerde personeelslid zelf invullen"),
            {JobPersoneelEvaluatie});
}

// A person's test and a staff member's evaluation are answered alike.
constexpr auto cRightsKey = "TPersoonVragenlijstForm|TPersoneelVragenlijstForm";

// Fills the job table for the screen. The data is read before the old rows are cleared, so a call
// that raises there leaves the rows of an earlier Prepare in place.
void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(QString::fromLatin1(cRightsKey), urRead);
    const TJobData data = ReadJobData(session, jobID, jobData);
    Builtinjobs::ClearJobRows(session, JobPersoneelEvaluatie, jobID);
    struct TAntwoord
    {
        int VraagID;
        QVariant Integer;
        QVariant Memo;
    };
    QList<TAntwoord> rows;
    {
        // The test id is part of the join condition, not of WHERE: there it would drop the
        // questions that have no answer yet. With a test id of -1 no answer matches, and every
        // question comes back with two nulls.
        QSqlQuery q = session.Exec(
            QStringLiteral("SELECT VDD_ID, PEA_ANTWOORDINTEGER, PEA_ANTWOORDTEKST "
                           "FROM EVALUATIEDEFINITIEDETAILS "
                           "LEFT JOIN PERSONEELEVALUATIETESTANTWOORD ON PEA_VRAAG_FK = VDD_ID "
                           "  AND PEA_PERSONEELEVALUATIETEST_FK = :PET_ID "
                           "WHERE VDD_EVALUATIEDEFINITIE_FK = :VD_ID AND VDD_VRAAG > 0 "
                           "ORDER BY VDD_CRITERIUM, VDD_VRAAG, VDD_GROEP, VDD_ID"),
            {{QStringLiteral("PET_ID"), data.PersoonTestID}, {QStringLiteral("VD_ID"), data.DefinitieID}});
        while (q.next())
            rows << TAntwoord{q.value(0).toInt(), q.value(1), q.value(2)};
    }
    for (const TAntwoord& row : std::as_const(rows)) {
        TParamValues fields{{QStringLiteral("J_INTEGER1"), data.PersoonTestID},
                            {QStringLiteral("J_INTEGER2"), row.VraagID}};
        // A null answer is left out of the insert, which keeps "never answered" apart from a
        // stored 0, where an answer exists but nothing is checked.
        if (!row.Integer.isNull())
            fields.append({QStringLiteral("J_INTEGER3"), row.Integer});
        if (!row.Memo.isNull())
            fields.append({QStringLiteral("J_MEMO"), row.Memo});
        session.InsertJobRow(JobPersoneelEvaluatie, jobID, 0, fields);
    }
}

// Replaces the test's stored answers by what the job rows hold. Only questions that have a job row
// are touched; a question without one keeps its stored answer.
TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(QString::fromLatin1(cRightsKey), urEdit);
    const TJobData data = ReadJobData(session, jobID, jobData);
    TJobResult result;
    if (data.PersoonTestID <= 0) {
        result.Text = QStringLiteral("Er is geen test om de antwoorden bij te bewaren.");
        return result;
    }
    RequireEvaluatedStaffMember(session, data.PersoonTestID);
    struct TAntwoord
    {
        int VraagID;
        QVariant Integer;
        QString Memo;
    };
    QList<TAntwoord> rows;
    {
        // The join on the definition's questions drops job rows whose question id is of another
        // definition or is a rubric. J_ID order matters if a question occurs twice: each row
        // deletes what the previous one stored, so the last row wins.
        QSqlQuery q = session.Exec(
            QStringLiteral("SELECT J_INTEGER2, J_INTEGER3, J_MEMO FROM JOBDATA "
                           "JOIN EVALUATIEDEFINITIEDETAILS ON VDD_ID = J_INTEGER2 "
                           "WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID "
                           "  AND VDD_EVALUATIEDEFINITIE_FK = :VD_ID AND VDD_VRAAG > 0 "
                           "ORDER BY J_ID"),
            {{QStringLiteral("JOBTYPE"), JobPersoneelEvaluatie},
             {QStringLiteral("JOBID"), jobID},
             {QStringLiteral("VD_ID"), data.DefinitieID}});
        while (q.next())
            rows << TAntwoord{q.value(0).toInt(), q.value(1), q.value(2).toString()};
    }
    for (const TAntwoord& row : std::as_const(rows)) {
        // Deleting first makes the insert below work for new and changed answers alike, and is all
        // that is needed for an answer that was emptied.
        session.Exec(QStringLiteral("DELETE FROM PERSONEELEVALUATIETESTANTWOORD "
                                    "WHERE PEA_PERSONEELEVALUATIETEST_FK = :PET_ID AND PEA_VRAAG_FK = :VDD_ID"),
                     {{QStringLiteral("PET_ID"), data.PersoonTestID}, {QStringLiteral("VDD_ID"), row.VraagID}});
        // Only a null integer together with an empty text counts as no answer. A 0 with an empty
        // text is inserted, with null as its text.
        if (row.Integer.isNull() && row.Memo.isEmpty())
            continue;
        session.Exec(QStringLiteral("INSERT INTO PERSONEELEVALUATIETESTANTWOORD (PEA_ID, PEA_PERSONEELEVALUATIETEST_FK, "
                                    "PEA_VRAAG_FK, PEA_ANTWOORDINTEGER, PEA_ANTWOORDTEKST, PEA_VERANDERDDOOR, "
                                    "PEA_VERANDERDOP) VALUES (:PEA_ID, :PET_ID, :VDD_ID, :ANTWOORD, :TEKST, "
                                    ":QUMO_USER, :QUMO_NOW)"),
                     {{QStringLiteral("PEA_ID"), session.NextGeneratorValue(QStringLiteral("GEN_PERSONEELEVALUATIETESTANTWOORD"))},
                      {QStringLiteral("PET_ID"), data.PersoonTestID},
                      {QStringLiteral("VDD_ID"), row.VraagID},
                      {QStringLiteral("ANTWOORD"), row.Integer},
                      {QStringLiteral("TEKST"), row.Memo.isEmpty() ? QVariant() : QVariant(row.Memo)}});
    }
    return result;
}

} // namespace

namespace Vragenlijstjobs {

// The handlers name the required right themselves, since reading and storing ask for different
// ones.
void RegisterVragenlijstJobs(TEmbeddedServer& server)
{
    // Answers are read with the read right and stored with the edit right.
    server.RegisterJobHandler(JobPersoneelEvaluatie,
                              {.Prepare = &Prepare, .Execute = &Execute, .RightsKey = QStringLiteral("*")});
}

} // namespace Vragenlijstjobs
