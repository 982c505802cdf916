/*
 * Deletes interventions and guidance records in bulk, or changes their edit and read levels, with
 * set statements on one SQL condition and its bound values. For job 282, LeesBeheer builds that
 * condition from the job data, once for the counts of prepare and again for execute, which does
 * not look at the counted row. Job 379 builds its own condition on the selection rows stored under
 * its job id, so those must exist before it runs. Interventions point to guidance through
 * LI_BEGELEIDING_FK, so they are deleted or unlinked before the guidance records go.
 */
#include "Lvsbulkjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QStringList>

namespace Lvsbulkjobs {

namespace {

constexpr int cLeerlingSelectie = 179;
constexpr int cLeerlingRecord = 101;

// The SET part of an action on the columns of prefix (LI or BG); empty for
// a delete.
QString ZetNiveau(int actie, const QString& prefix)
{
    const QString niveau = prefix + S("_NIVEAU");
    const QString inzage = prefix + S("_READONLY");
    // Raising the read level counts NULL as 0. Lowering stops at 0: 5 lowered by 2 gives 3, 2
    // lowered by 3 gives 0, and NULL ends at 0 too through the ELSE. Job 282 refuses action 6, so
    // that case is reached from job 379 alone.
    switch (actie) {
    case 1: return S("%1 = :NIVEAU").arg(niveau);
    case 2: return S("%1 = %1 + :NIVEAU").arg(niveau);
    case 3: return S("%1 = :NIVEAU").arg(inzage);
    case 4: return S("%1 = COALESCE(%1, 0) + :NIVEAU").arg(inzage);
    case 5: return S("%1 = :NIVEAU, %2 = :NIVEAU").arg(niveau, inzage);
    case 6: return S("%1 = CASE WHEN %1 > :NIVEAU THEN %1 - :NIVEAU ELSE 0 END").arg(niveau);
    default: return {};
    }
}

// Turns "3,17" into 3 and 17 and raises the job data error of jobType on a part that is no number.
// Empty parts are skipped, so a record without subtype needs -1 at its place: an empty place would
// move the later subtypes to the wrong type.
QList<int> Ids(const QVariant& value, int jobType)
{
    QList<int> ids;
    for (const QString& deel : value.toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = deel.trimmed().toInt(&ok);
        if (!ok)
            Builtinjobs::RaiseBadJobData(jobType);
        ids << id;
    }
    return ids;
}

// Which records a run touches: a condition on the records of one table,
// with its bound values.
struct TSelectie
{
    // Each placeholder named here needs its value in Params, so the two are built and passed on
    // together.
    QString Voorwaarde;
    TParamValues Params;
};

// The job data of 282 once checked. Only the selection that belongs to Soort is filled; the other
// keeps an empty condition and must not be put in a statement.
struct TBeheer
{
    int Soort = 0;        // 0 interventions, 1 guidance
    int Actie = 0;
    int Niveau = 0;
    bool Onderliggend = true; // delete the interventions of deleted guidance
    TSelectie Interventies;   // when Soort is 0
    TSelectie Begeleidingen;  // when Soort is 1
};

// The pupils whose last enrolment in the school ended in the period.
QString Uitgeschreven(const QString& leerlingKolom)
{
    // The inner MAX runs over the pupil's enrolments in the same school: with end dates in 2020
    // and 2023, a period in 2020 does not select the pupil. The text uses :SC, :VAN and :TOT,
    // which the caller has to bind.
    return S("%1 IN (SELECT U.IU_LEERLING_FK FROM INUIT U WHERE U.IU_SCHOOL_FK = :SC "
             "AND U.IU_DATUMUITSCHRIJVING >= :VAN AND U.IU_DATUMUITSCHRIJVING <= :TOT "
             "AND U.IU_DATUMUITSCHRIJVING = (SELECT MAX(V.IU_DATUMUITSCHRIJVING) FROM INUIT V "
             "  WHERE V.IU_LEERLING_FK = U.IU_LEERLING_FK AND V.IU_SCHOOL_FK = :SC))")
        .arg(leerlingKolom);
}

// Reads the data by position, so the order of the twelve values is fixed. Prepare and execute both
// come through here, which keeps the counted and the changed records on the same condition.
TBeheer LeesBeheer(TEmbeddedSession& session, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 12)
        Builtinjobs::RaiseBadJobData(JobBeheerIntBeg);
    TBeheer beheer;
    const int instelling = Builtinjobs::JobInt(data, 0, JobBeheerIntBeg);
    beheer.Soort = Builtinjobs::JobInt(data, 1, JobBeheerIntBeg);
    const int periode = Builtinjobs::JobInt(data, 2, JobBeheerIntBeg);
    const QDate van = Builtinjobs::DateOf(data.at(3));
    const QDate tot = Builtinjobs::DateOf(data.at(4));
    beheer.Actie = Builtinjobs::JobInt(data, 5, JobBeheerIntBeg);
    beheer.Niveau = Builtinjobs::JobInt(data, 6, JobBeheerIntBeg);
    // The data says keep and the field says delete, so the value is turned round: 1 keeps the
    // interventions, any other number deletes them.
    beheer.Onderliggend = Builtinjobs::JobInt(data, 7, JobBeheerIntBeg) != 1;
    const int statusBegeleiding = Builtinjobs::JobInt(data, 8, JobBeheerIntBeg);
    const QList<int> types = Ids(data.at(9), JobBeheerIntBeg);
    const QList<int> subtypes = Ids(data.at(10), JobBeheerIntBeg);
    const int statusInterventie = Builtinjobs::JobInt(data, 11, JobBeheerIntBeg);
    // Period kind 1 needs an institution because its condition uses :SC. Guidance needs as many
    // subtypes as types because the loop below pairs them by index; for interventions the subtypes
    // are not used.
    if (!van.isValid() || !tot.isValid() || beheer.Actie < 0 || beheer.Actie > 5 || beheer.Niveau < 0
        || (beheer.Soort != 0 && beheer.Soort != 1) || (periode == 1 && instelling < 0)
        || (beheer.Soort == 1 && types.size() != subtypes.size()))
        Builtinjobs::RaiseBadJobData(JobBeheerIntBeg);

    TParamValues params{{S("VAN"), van}, {S("TOT"), tot}};
    int school = -1;
    // The records carry a school and not an institution, so the id is translated first. Without an
    // institution there is no :SC, neither in the text nor in the parameters.
    if (instelling >= 0) {
        QSqlQuery q = session.Exec(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS"), {{S("IS"), instelling}});
        if (!q.next())
            Builtinjobs::RaiseBadJobData(JobBeheerIntBeg);
        school = q.value(0).toInt();
        params.append({S("SC"), school});
    }
    const QString prefix = beheer.Soort == 0 ? S("LI") : S("BG");
    QStringList voorwaarden;
    // With period kind 1 the dates apply to the end of the enrolment, and the date of the record
    // itself is not limited.
    if (periode == 1)
        voorwaarden << Uitgeschreven(prefix + S("_LEERLING_FK"));
    else
        voorwaarden << S("%1_DATUM >= :VAN AND %1_DATUM <= :TOT").arg(prefix);
    if (school >= 0)
        voorwaarden << S("%1_SCHOOL_FK = :SC").arg(prefix);
    // Guidance types "3,17" with subtypes "-1,4" give two alternatives: type :T0 without subtype,
    // or type :T1 with subtype :S1. They are joined with OR inside one pair of brackets, since
    // without it the AND with the period and school would bind to the first alternative only.
    QStringList typeVoorwaarden;
    for (int i = 0; i < types.size(); ++i) {
        const QString t = S("T%1").arg(i);
        params.append({t, types.at(i)});
        if (beheer.Soort == 0) {
            typeVoorwaarden << S("LI_TYPE_FK = :%1").arg(t);
        } else if (subtypes.at(i) < 0) {
            typeVoorwaarden << S("(BG_TYPE_FK = :%1 AND (BG_SUBTYPE_FK IS NULL OR BG_SUBTYPE_FK <= 0))").arg(t);
        } else {
            const QString s = S("S%1").arg(i);
            params.append({s, subtypes.at(i)});
            typeVoorwaarden << S("(BG_TYPE_FK = :%1 AND BG_SUBTYPE_FK = :%2)").arg(t, s);
        }
    }
    // No type chosen touches no record.
    voorwaarden << (typeVoorwaarden.isEmpty() ? S("1 = 0") : S("(") + typeVoorwaarden.join(S(" OR ")) + S(")"));
    // Each kind has its own status in the data, and a negative one adds no condition.
    const int status = beheer.Soort == 0 ? statusInterventie : statusBegeleiding;
    if (status >= 0) {
        voorwaarden << S("%1_STATUS_FKP = :STATUS").arg(prefix);
        params.append({S("STATUS"), status});
    }
    TSelectie& selectie = beheer.Soort == 0 ? beheer.Interventies : beheer.Begeleidingen;
    selectie.Voorwaarde = voorwaarden.join(S(" AND "));
    selectie.Params = params;
    return beheer;
}

int Tel(TEmbeddedSession& session, const QString& sql, const TParamValues& params)
{
    QSqlQuery q = session.Exec(sql, params);
    return q.next() ? q.value(0).toInt() : 0;
}

// Deletes the interventions of the condition, their long remarks first.
void VerwijderInterventies(TEmbeddedSession& session, const QString& voorwaarde, const TParamValues& params)
{
    // The subselect finds the remarks through their interventions, so it would match nothing once
    // those were deleted.
    session.Exec(S("DELETE FROM LEERLINGINTERVENTIEMEMO WHERE LIM_LEERLINGINTERVENTIE_FK IN "
                   "(SELECT LI_ID FROM LEERLINGINTERVENTIE WHERE %1)").arg(voorwaarde), params);
    session.Exec(S("DELETE FROM LEERLINGINTERVENTIE WHERE %1").arg(voorwaarde), params);
}

// Not for action 0, for which ZetNiveau gives an empty SET part. The parameters come in by value,
// so adding NIVEAU leaves the caller's list as it was for a next statement.
void WijzigNiveau(TEmbeddedSession& session, const QString& tabel, const QString& prefix, int actie, int niveau,
                  const QString& voorwaarde, TParamValues params)
{
    params.append({S("NIVEAU"), niveau});
    session.Exec(S("UPDATE %1 SET %2, %3_VERANDERDDOOR = :QUMO_USER, %3_VERANDERDOP = :QUMO_NOW WHERE %4")
                     .arg(tabel, ZetNiveau(actie, prefix), prefix, voorwaarde),
                 params);
}

// The interventions under the chosen guidance records.
QString Onderliggend(const QString& begeleidingen)
{
    // The guidance condition is nested unchanged, so the statement takes the parameters of that
    // condition. It matches only while the guidance records still exist.
    return S("LI_BEGELEIDING_FK IN (SELECT BG_ID FROM LEERLINGBEGELEIDING WHERE %1)").arg(begeleidingen);
}

void BereidBeheerVoor(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    if (jobID <= 0)
        Builtinjobs::RaiseBadJobData(JobBeheerIntBeg);
    const TBeheer beheer = LeesBeheer(session, jobData);
    // The places follow J_INTEGER1 to J_INTEGER4. Raising the level of 5 interventions gives 0, 5,
    // 0, 0; deleting 2 guidance records with 3 interventions under them gives 3, 0, 2, 0.
    int teller[4] = {0, 0, 0, 0};
    if (beheer.Soort == 0) {
        const int aantal = Tel(session, S("SELECT COUNT(*) FROM LEERLINGINTERVENTIE WHERE %1")
                                            .arg(beheer.Interventies.Voorwaarde), beheer.Interventies.Params);
        teller[beheer.Actie == 0 ? 0 : 1] = aantal;
    } else {
        const TSelectie& bg = beheer.Begeleidingen;
        const int aantal = Tel(session, S("SELECT COUNT(*) FROM LEERLINGBEGELEIDING WHERE %1").arg(bg.Voorwaarde), bg.Params);
        teller[beheer.Actie == 0 ? 2 : 3] = aantal;
        // Interventions that are kept are not counted, although execute clears their link.
        if (beheer.Actie == 0 && beheer.Onderliggend)
            teller[0] = Tel(session, S("SELECT COUNT(*) FROM LEERLINGINTERVENTIE WHERE %1").arg(Onderliggend(bg.Voorwaarde)),
                            bg.Params);
    }
    // Clearing comes before the insert, so that preparing the same job again does not add a second
    // row 0.
    Builtinjobs::ClearJobRows(session, JobBeheerIntBeg, jobID);
    session.InsertJobRow(JobBeheerIntBeg, jobID, 0,
                         {{S("J_INTEGER1"), teller[0]}, {S("J_INTEGER2"), teller[1]},
                          {S("J_INTEGER3"), teller[2]}, {S("J_INTEGER4"), teller[3]}});
}

TJobResult VoerBeheerUit(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const TBeheer beheer = LeesBeheer(session, jobData);
    if (beheer.Soort == 0) {
        const TSelectie& li = beheer.Interventies;
        if (beheer.Actie == 0)
            VerwijderInterventies(session, li.Voorwaarde, li.Params);
        else
            WijzigNiveau(session, S("LEERLINGINTERVENTIE"), S("LI"), beheer.Actie, beheer.Niveau, li.Voorwaarde, li.Params);
        return {};
    }
    const TSelectie& bg = beheer.Begeleidingen;
    if (beheer.Actie != 0) {
        WijzigNiveau(session, S("LEERLINGBEGELEIDING"), S("BG"), beheer.Actie, beheer.Niveau, bg.Voorwaarde, bg.Params);
        return {};
    }
    // This has to precede the delete below, because the interventions are found through the
    // guidance records. Kept interventions lose their link, so none points to a deleted record.
    if (beheer.Onderliggend)
        VerwijderInterventies(session, Onderliggend(bg.Voorwaarde), bg.Params);
    else
        session.Exec(S("UPDATE LEERLINGINTERVENTIE SET LI_BEGELEIDING_FK = NULL WHERE %1").arg(Onderliggend(bg.Voorwaarde)),
                     bg.Params);
    session.Exec(S("DELETE FROM LEERLINGBEGELEIDING WHERE %1").arg(bg.Voorwaarde), bg.Params);
    return {};
}

// Job 379: the ticked pupils of the job's pupil selection.
TJobResult VoerBeheerPerLeerlingUit(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 6 || jobID <= 0)
        Builtinjobs::RaiseBadJobData(JobBeheerIntBegPerLL);
    const int instelling = Builtinjobs::JobInt(data, 0, JobBeheerIntBegPerLL);
    const int soorten = Builtinjobs::JobInt(data, 1, JobBeheerIntBegPerLL);
    const int actie = Builtinjobs::JobInt(data, 2, JobBeheerIntBegPerLL);
    const int niveau = Builtinjobs::JobInt(data, 3, JobBeheerIntBegPerLL);
    const QDate van = Builtinjobs::DateOf(data.at(4));
    QDate tot = Builtinjobs::DateOf(data.at(5));
    // The kinds are bits, so 3 means both; a value with neither bit is refused.
    if (actie < 0 || actie > 6 || niveau < 0 || (soorten & 3) == 0)
        Builtinjobs::RaiseBadJobData(JobBeheerIntBegPerLL);
    // Open ends get a far date, so the condition can always compare with both :VAN and :TOT.
    if (!tot.isValid())
        tot = QDate(2999, 12, 31);
    TParamValues params{{S("JOBID"), jobID}, {S("JOBTYPE"), cLeerlingSelectie}, {S("TYPERECORD"), cLeerlingRecord},
                        {S("VAN"), van.isValid() ? van : QDate(1900, 1, 1)}, {S("TOT"), tot}};
    bool perSchool = false;
    if (instelling >= 0) {
        QSqlQuery q = session.Exec(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS"), {{S("IS"), instelling}});
        if (!q.next())
            Builtinjobs::RaiseBadJobData(JobBeheerIntBegPerLL);
        params.append({S("SC"), q.value(0).toInt()});
        perSchool = true;
    }
    // Gives the same condition for LI or BG, so one parameter list serves both kinds. The school
    // part is added only when :SC was bound above.
    const auto voorwaarde = [perSchool](const QString& prefix) {
        QString sql = S("%1_LEERLING_FK IN (SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE "
                        "AND J_TYPERECORD = :TYPERECORD AND J_BOOLEAN1 = '+') AND %1_DATUM >= :VAN AND %1_DATUM <= :TOT")
                          .arg(prefix);
        if (perSchool)
            sql += S(" AND %1_SCHOOL_FK = :SC").arg(prefix);
        return sql;
    };
    // With both kinds chosen, the interventions go first and the guidance follows in the same run.
    if (soorten & 1) {
        if (actie == 0)
            VerwijderInterventies(session, voorwaarde(S("LI")), params);
        else
            WijzigNiveau(session, S("LEERLINGINTERVENTIE"), S("LI"), actie, niveau, voorwaarde(S("LI")), params);
    }
    if (soorten & 2) {
        if (actie == 0) {
            // Unlike job 282, this job has no choice to delete the underlying interventions. Those
            // still there, such as ones dated outside the period, are unlinked before their
            // guidance is deleted.
            session.Exec(S("UPDATE LEERLINGINTERVENTIE SET LI_BEGELEIDING_FK = NULL WHERE %1")
                             .arg(Onderliggend(voorwaarde(S("BG")))), params);
            session.Exec(S("DELETE FROM LEERLINGBEGELEIDING WHERE %1").arg(voorwaarde(S("BG"))), params);
        } else {
            WijzigNiveau(session, S("LEERLINGBEGELEIDING"), S("BG"), actie, niveau, voorwaarde(S("BG")), params);
        }
    }
    return {};
}

} // namespace

void RegisterLvsbulkJobs(TEmbeddedServer& server)
{
    // Prepare only counts and Execute makes the changes. Clean does nothing, so the row with the
    // counts is not removed here.
    server.RegisterJobHandler(JobBeheerIntBeg, {
                                                   .Prepare = &BereidBeheerVoor,
                                                   .Execute = &VoerBeheerUit,
                                                   .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                   .RightsKey = S(BeheerRights),
                                               });

    // No Prepare is set, as the job works on selection rows that this handler neither writes nor,
    // with its empty Clean, removes.
    server.RegisterJobHandler(JobBeheerIntBegPerLL,
                              {
                                  .Execute = &VoerBeheerPerLeerlingUit,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(BeheerPerLLRights),
                              });
}

} // namespace Lvsbulkjobs
