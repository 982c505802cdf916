/*
 * Compares the number of enrolled pupils with the places of an institution's capacities. One query
 * both selects the capacities and counts their pupils, and its result is held in a list that feeds
 * the optional job rows and the text about full capacities. Both outputs therefore show the same
 * counts.
 */
#include "Dkocapaciteitjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QStringList>

namespace Dkocapaciteitjobs {

namespace {

constexpr auto cRights = "TDKOAantalLLPerCapaciteitForm|TDKOInschrijfWizardNDForm|TDKOInschrijfWizardForm";

// Filled by position from the query result, so the order of the fields matters: moving one would
// put a description under the wrong heading without a compile error.
struct TCapaciteit
{
    QVariant ID;
    qint64 Aantal = 0;
    qint64 Plaatsen = 0;
    QString Domein;
    QString Optie;
    QString Graad;
    QString Vak;
    QString Studierichting;
};

// Leaves out the parts that the capacity does not fill, which the left joins deliver as empty
// text. With only domain "Muziek" and grade "2" filled, 30 pupils and 25 places, the line reads
// "Muziek, 2: 30 leerlingen voor 25 plaatsen".
QString Omschrijving(const TCapaciteit& c)
{
    QStringList delen;
    for (const QString& deel : {c.Domein, c.Optie, c.Graad, c.Studierichting, c.Vak})
        if (!deel.isEmpty())
            delen << deel;
    return S("%1: %2 leerlingen voor %3 plaatsen").arg(delen.join(S(", "))).arg(c.Aantal).arg(c.Plaatsen);
}

TJobResult LeerlingenPerCapaciteit(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // All eight elements are required, although the last one is not read here.
    if (data.size() != 8)
        Builtinjobs::RaiseBadJobData(JobLeerlingenPerCapaciteit);
    const int instelling = Builtinjobs::JobInt(data, 0, JobLeerlingenPerCapaciteit);
    const QDate datum = Builtinjobs::DateOf(data.at(1));
    if (!datum.isValid())
        Builtinjobs::RaiseBadJobData(JobLeerlingenPerCapaciteit);
    // The ids asked for only select capacities; the count follows the parts of the capacity
    // itself. A capacity for domain 5 without a grade is also found for domain 5, grade 3, but
    // counts the pupils of domain 5 in all grades. COUNT(DISTINCT) keeps a pupil with two matching
    // options from taking two places.
    TParamValues params{{S("IS"), instelling}, {S("DATUM"), datum}};
    // The names stand in the order of elements 2 to 6 of the job data and must equal the
    // placeholders in the query: index 3, "SR", takes element 5.
    const char* delen[] = {"DOMEIN", "OPTIE", "GRAAD", "SR", "VAK"};
    for (int i = 0; i < 5; ++i)
        params.append({S(delen[i]), Builtinjobs::JobInt(data, 2 + i, JobLeerlingenPerCapaciteit)});

    // The capacities of the school year of the date that belong to the
    // combination asked for.
    QSqlQuery q = session.Exec(
        S("SELECT DKCA_ID, DKCA_AANTAL, DM.P_OMSCHRIJVING, OA.P_OMSCHRIJVING, GR.P_EXTRA, IV_NAAMGEBRUIKER, "
          "SR.P_OMSCHRIJVING, "
          "(SELECT COUNT(DISTINCT IU_LEERLING_FK) FROM DKOVERIFICATIE "
          " JOIN INUIT ON IU_ID = DKV_INUIT_FK "
          " JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK "
          " WHERE IU_SCHOOL_FK = IS_SCHOOL_FK "
          " AND IU_DATUMINSCHRIJVING <= :DATUM AND IU_DATUMUITSCHRIJVING >= :DATUM "
          " AND (DKCA_DKODOMEIN_FKP IS NULL OR AG_DKODOMEIN_FKP = DKCA_DKODOMEIN_FKP) "
          " AND (DKCA_DKOOPTIE_FKP IS NULL OR AG_DKOOPTIE_FKP = DKCA_DKOOPTIE_FKP) "
          " AND (DKCA_DKOGRAAD_FKP IS NULL OR AG_DKOGRAAD_FKP = DKCA_DKOGRAAD_FKP) "
          " AND (DKCA_DKOSTUDIERICHTING_FKP IS NULL OR AG_DKOSTUDIERICHTING_FKP = DKCA_DKOSTUDIERICHTING_FKP) "
          " AND (DKCA_INGVAK_FK IS NULL OR EXISTS (SELECT 1 FROM DKOLOOPBAAN WHERE DKB_DKOVERIFICATIE_FK = DKV_ID "
          "      AND DKB_INGERICHTVAK_FK = DKCA_INGVAK_FK AND DKB_VAN <= :DATUM AND DKB_TOT >= :DATUM))) "
          "FROM DKOCAPACITEIT "
          "JOIN INSTELLING ON IS_ID = DKCA_INSTELLING_FK "
          "JOIN SCHOOLJAAR ON SJ_ID = DKCA_SCHOOLJAAR_FK "
          "LEFT JOIN PARMTAB DM ON DM.P_ID = DKCA_DKODOMEIN_FKP "
          "LEFT JOIN PARMTAB OA ON OA.P_ID = DKCA_DKOOPTIE_FKP "
          "LEFT JOIN PARMTAB GR ON GR.P_ID = DKCA_DKOGRAAD_FKP "
          "LEFT JOIN PARMTAB SR ON SR.P_ID = DKCA_DKOSTUDIERICHTING_FKP "
          "LEFT JOIN INGERICHTVAK ON IV_ID = DKCA_INGVAK_FK "
          "WHERE DKCA_INSTELLING_FK = :IS AND SJ_GELDIGVAN <= :DATUM AND SJ_GELDIGEXT >= :DATUM "
          "AND (:DOMEIN = -1 OR DKCA_DKODOMEIN_FKP IS NULL OR DKCA_DKODOMEIN_FKP = :DOMEIN) "
          "AND (:OPTIE = -1 OR DKCA_DKOOPTIE_FKP IS NULL OR DKCA_DKOOPTIE_FKP = :OPTIE) "
          "AND (:GRAAD = -1 OR DKCA_DKOGRAAD_FKP IS NULL OR DKCA_DKOGRAAD_FKP = :GRAAD) "
          "AND (:SR = -1 OR DKCA_DKOSTUDIERICHTING_FKP IS NULL OR DKCA_DKOSTUDIERICHTING_FKP = :SR) "
          "AND (:VAK = -1 OR DKCA_INGVAK_FK IS NULL OR DKCA_INGVAK_FK = :VAK) "
          "ORDER BY DKCA_ID"),
        params);
    QList<TCapaciteit> capaciteiten;
    while (q.next())
        capaciteiten << TCapaciteit{q.value(0),
                                    q.value(7).toLongLong(),
                                    q.value(1).toLongLong(),
                                    q.value(2).toString(),
                                    q.value(3).toString(),
                                    q.value(4).toString(),
                                    q.value(5).toString(),
                                    q.value(6).toString()};

    if (jobID > 0) {
        // This job has no prepare step, so it clears its own rows first. Otherwise a second run
        // under the same job id would add its rows to those of the first.
        Builtinjobs::ClearJobRows(session, JobLeerlingenPerCapaciteit, jobID);
        // The descriptions are cut to 50 characters for the job rows only; the text result below
        // uses them in full.
        for (const TCapaciteit& c : std::as_const(capaciteiten))
            session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_BIGINT1, "
                           "J_BIGINT2, J_TEXT1, J_TEXT2, J_TEXT3, J_TEXT4, J_TEXT5) VALUES (:J_ID, :J_JOBID, "
                           ":J_JOBTYPE, 0, :CAP, :AANTAL, :PLAATSEN, :T1, :T2, :T3, :T4, :T5)"),
                         {{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                          {S("J_JOBID"), jobID},
                          {S("J_JOBTYPE"), JobLeerlingenPerCapaciteit},
                          {S("CAP"), c.ID},
                          {S("AANTAL"), c.Aantal},
                          {S("PLAATSEN"), c.Plaatsen},
                          {S("T1"), c.Domein.left(50)},
                          {S("T2"), c.Optie.left(50)},
                          {S("T3"), c.Graad.left(50)},
                          {S("T4"), c.Vak.left(50)},
                          {S("T5"), c.Studierichting.left(50)}});
    }

    QStringList vol;
    // A capacity is reported as soon as it is filled exactly: 25 pupils for 25 places is full, 24
    // is not. With 0 places it is reported even without pupils.
    for (const TCapaciteit& c : std::as_const(capaciteiten))
        if (c.Aantal >= c.Plaatsen)
            vol << Omschrijving(c);
    // The text is set only when something is full, so a caller can take an empty text as room left
    // in every capacity found, or no capacity found at all.
    TJobResult result;
    if (!vol.isEmpty())
        result.Text = S("Capaciteit bereikt:\r\n") + vol.join(S("\r\n"));
    return result;
}

} // namespace

// Only Execute is registered: counting, storing and reporting happen in that one call.
void RegisterDkocapaciteitJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobLeerlingenPerCapaciteit,
                              {
                                  .Execute = LeerlingenPerCapaciteit,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cRights),
                              });
}

} // namespace Dkocapaciteitjobs
