/*
 * Registers two jobs that add rows to the lesson structure: lesson units for the ticked classes of
 * an earlier selection, and lesson activities for the units behind a lesson group. Before anything
 * is written, each checks that the partition or lesson group belongs to the institution in the job
 * data. Each then reads its targets into a list and looks for an existing row ahead of every
 * insert, so a repeated run skips what is already there. The first job works on the JOBDATA rows
 * of job 14 under its own job id, so prepare must leave those rows alone and only clean removes
 * them.
 */
#include "jobs/Lesstructuurjobs.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "db/Appserver.h"

#include <QList>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Lesstructuurjobs::JobLesactiviteitVoorLesgroep;
using Lesstructuurjobs::JobLeseenhedenInGroep;

// The class selection of job 14 that job 112 works on.
constexpr int cJobKlasSelectie = 14;

// RaiseServerError has to leave by an exception, since noreturn promises that control never comes
// back. The callers count on it and have no return of their own after the call.
[[noreturn]] void Ongeldig(int job)
{
    Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {job});
}

// The caller must have checked the list's size, as at() does not accept an index past the end. A
// value that is no number is refused instead of going on as the 0 that toInt gives.
int IntAt(const QVariantList& data, int index, int job)
{
    bool ok = false;
    const int value = data.at(index).toInt(&ok);
    if (!ok)
        Ongeldig(job);
    return value;
}

struct TPartitie
{
    int ID = -1;
    QString Code;
    QString Omschrijving;
};

// The partition of job 112's data, of the data's institution.
TPartitie Partitie(TEmbeddedSession& session, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // The count must be exactly six, but only positions 1 and 5 are read as numbers; the other
    // four are not looked at.
    if (data.size() != 6)
        Ongeldig(JobLeseenhedenInGroep);
    const int instelling = IntAt(data, 1, JobLeseenhedenInGroep);
    const int partitie = IntAt(data, 5, JobLeseenhedenInGroep);
    // With the institution in the condition, a partition of another institution gets the same
    // refusal as an id that does not exist.
    QSqlQuery q = session.Exec(S("SELECT KR_ID, KR_CODE, KR_OMSCHRIJVING FROM KLASPARTITIE "
                                 "WHERE KR_ID = :KR_ID AND KR_INSTELLING_FK = :IS_ID"),
                               {{S("KR_ID"), partitie}, {S("IS_ID"), instelling}});
    if (!q.next())
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: partitie %d hoort niet bij instelling %d"),
                                    {JobLeseenhedenInGroep, partitie, instelling});
    return TPartitie{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()};
}

// Calls Partitie for its checks alone and drops the result, so bad data is refused before execute.
// The job id must be positive because the class selection is found by it.
void PrepareLeseenheden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    if (jobID <= 0)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d heeft een jobnummer nodig"),
                                    {JobLeseenhedenInGroep});
    Partitie(session, jobData);
}

TJobResult ExecuteLeseenheden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    if (jobID <= 0)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d heeft een jobnummer nodig"),
                                    {JobLeseenhedenInGroep});
    const TPartitie partitie = Partitie(session, jobData);
    // Needs no check of its own: Partitie has already refused a list of another size or a value
    // here that is no number.
    const int instelling = jobData.toList().at(1).toInt();
    // The same shortened code serves the lookup and the insert. A code "PARTITIE-24" is stored as
    // "PARTITIE-2"; a lookup with the full code would miss that unit and a second one would be
    // added.
    const QString code = partitie.Code.left(10);
    QList<int> klassen;
    {
        // Only classes of the institution count, whatever the rows say.
        QSqlQuery q =
            session.Exec(S("SELECT J_INTEGER1 FROM JOBDATA JOIN KLAS ON KL_ID = J_INTEGER1 "
                           "WHERE J_JOBID = :JOBID AND J_JOBTYPE = :TYPE AND J_TYPERECORD = 0 "
                           "AND J_BOOLEAN1 = '+' AND KL_INSTELLING_FK = :IS_ID ORDER BY J_SHORTTEXT1"),
                         {{S("JOBID"), jobID}, {S("TYPE"), cJobKlasSelectie}, {S("IS_ID"), instelling}});
        while (q.next())
            klassen << q.value(0).toInt();
    }
    [[maybe_unused]] int gemaakt = 0;
    for (const int klas : std::as_const(klassen)) {
        // Asked per class inside the loop, so a class that occurs twice in the selection finds the
        // unit of its first pass and gets no second one.
        QSqlQuery bestaat = session.Exec(S("SELECT 1 FROM LESEENHEID WHERE LE_KLAS_FK = :KL_ID "
                                           "AND LE_KLASPARTITIE_FK = :KR_ID AND LE_CODE = :CODE"),
                                         {{S("KL_ID"), klas}, {S("KR_ID"), partitie.ID}, {S("CODE"), code}});
        if (bestaat.next())
            continue;
        // QUMO_USER and QUMO_NOW are not among the values given here; Exec has to fill them in.
        session.Exec(
            S("INSERT INTO LESEENHEID (LE_ID, LE_KLAS_FK, LE_KLASPARTITIE_FK, LE_CODE, LE_OMSCHRIJVING, "
              "LE_FLAGS, LE_VERANDERDDOOR, LE_VERANDERDOP) "
              "VALUES (:ID, :KL_ID, :KR_ID, :CODE, :OMS, 0, :QUMO_USER, :QUMO_NOW)"),
            {{S("ID"), session.NextGeneratorValue(S("GEN_LESEENHEID"))},
             {S("KL_ID"), klas},
             {S("KR_ID"), partitie.ID},
             {S("CODE"), code},
             {S("OMS"), partitie.Omschrijving.left(80)}});
        ++gemaakt;
    }
    return {};
}

TJobResult ExecuteLesactiviteiten(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 8)
        Ongeldig(JobLesactiviteitVoorLesgroep);
    int v[8];
    // All eight values must be numbers, also the optional last two: "none" is passed as -1, not as
    // an empty value.
    for (int i = 0; i < 8; ++i)
        v[i] = IntAt(data, i, JobLesactiviteitVoorLesgroep);
    const int schooljaar = v[0], personeel = v[1], instelling = v[2], lesgroep = v[3], vak = v[4],
              lesuur = v[5];
    // An id of 0 or less is stored as NULL. With -1 and 12 as the last two values, the activity
    // gets no assignment and room 12.
    const QVariant opdracht = v[6] > 0 ? QVariant(v[6]) : QVariant();
    const QVariant lokaal = v[7] > 0 ? QVariant(v[7]) : QVariant();
    {
        QSqlQuery q =
            session.Exec(S("SELECT 1 FROM LESGROEP WHERE LG_ID = :LG_ID AND LG_INSTELLING_FK = :IS_ID"),
                         {{S("LG_ID"), lesgroep}, {S("IS_ID"), instelling}});
        if (!q.next())
            Qumoutils::RaiseServerError(
                QStringLiteral("Serverjob %d: lesgroep %d hoort niet bij instelling %d"),
                {JobLesactiviteitVoorLesgroep, lesgroep, instelling});
    }
    QList<int> eenheden;
    {
        // A part of type 2 is a unit itself, type 0 brings all units of a class, and type 1 goes
        // through the class group to the units of its class. DISTINCT matters when parts overlap:
        // with class 7 and its unit 31 both in the group, unit 31 would otherwise come back twice.
        QSqlQuery q =
            session.Exec(S("SELECT DISTINCT LE_ID FROM LESGROEPDETAIL "
                           "JOIN LESEENHEID ON (LSD_TYPEGROEPDEEL = 2 AND LE_ID = LSD_GROEPDEEL_FK) "
                           "  OR (LSD_TYPEGROEPDEEL = 0 AND LE_KLAS_FK = LSD_GROEPDEEL_FK) "
                           "  OR (LSD_TYPEGROEPDEEL = 1 AND LE_KLAS_FK = (SELECT KG_KLAS_FK FROM KLASGROEP "
                           "WHERE KG_ID = LSD_GROEPDEEL_FK)) "
                           "WHERE LSD_LESGROEP_FK = :LG_ID ORDER BY LE_ID"),
                         {{S("LG_ID"), lesgroep}});
        while (q.next())
            eenheden << q.value(0).toInt();
    }
    [[maybe_unused]] int gemaakt = 0;
    for (const int eenheid : std::as_const(eenheden)) {
        // Room and assignment are no part of the comparison. An activity with the same unit, hour,
        // staff member and subject but another room counts as present and keeps its room.
        QSqlQuery bestaat = session.Exec(
            S("SELECT 1 FROM LESACTIVITEIT WHERE LV_LESEENHEID_FK = :LE_ID "
              "AND LV_LESUUR_FK = :LU_ID AND LV_PERSONEELSLID_FK = :PS_ID "
              "AND LV_INGERICHTVAK_FK = :IV_ID"),
            {{S("LE_ID"), eenheid}, {S("LU_ID"), lesuur}, {S("PS_ID"), personeel}, {S("IV_ID"), vak}});
        if (bestaat.next())
            continue;
        session.Exec(
            S("INSERT INTO LESACTIVITEIT (LV_ID, LV_INGERICHTVAK_FK, LV_LESEENHEID_FK, LV_LESUUR_FK, "
              "LV_LOKAAL_FK, LV_OPDRACHT_FK, LV_PERSONEELSLID_FK, LV_INSTELLING_FK, LV_SCHOOLJAAR_FK, "
              "LV_VERANDERDDOOR, LV_VERANDERDOP) "
              "VALUES (:ID, :IV_ID, :LE_ID, :LU_ID, :LK_ID, :OP_ID, :PS_ID, :IS_ID, :SJ_ID, :QUMO_USER, "
              ":QUMO_NOW)"),
            {{S("ID"), session.NextGeneratorValue(S("GEN_LESACTIVITEIT"))},
             {S("IV_ID"), vak},
             {S("LE_ID"), eenheid},
             {S("LU_ID"), lesuur},
             {S("LK_ID"), lokaal},
             {S("OP_ID"), opdracht},
             {S("PS_ID"), personeel},
             {S("IS_ID"), instelling},
             {S("SJ_ID"), schooljaar}});
        ++gemaakt;
    }
    return {};
}

} // namespace

namespace Lesstructuurjobs {

void RegisterLesstructuurJobs(TEmbeddedServer& server)
{
    TServerJobHandler eenheden;
    eenheden.Prepare = &PrepareLeseenheden;
    eenheden.Execute = &ExecuteLeseenheden;
    // The class selection of job 14 under the same id goes with the job.
    eenheden.Clean = [](TEmbeddedSession& session, int jobID, const QVariant&) {
        // Prepare and execute refuse an id of 0 or less, so without a positive id there is no
        // selection of this job to clear.
        if (jobID > 0)
            Builtinjobs::ClearJobRows(session, cJobKlasSelectie, jobID);
    };
    eenheden.RightsKey = S("TLesEenheidInGroepForm");
    server.RegisterJobHandler(JobLeseenhedenInGroep, std::move(eenheden));

    TServerJobHandler activiteiten;
    activiteiten.Execute = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        // Must stay ahead of the call below, so that the insert right is settled before the job
        // reads or writes anything.
        session.RequireRight(S("TLesActiviteitPerKlasForm"), urInsert);
        return ExecuteLesactiviteiten(session, jobID, jobData);
    };
    activiteiten.RightsKey = S("*");
    // Fits the execute above, which ignores the job id and takes everything from the job data; it
    // keeps no job rows, hence no prepare or clean.
    activiteiten.RunsWithoutJobID = true;
    server.RegisterJobHandler(JobLesactiviteitVoorLesgroep, std::move(activiteiten));
}

} // namespace Lesstructuurjobs
