/*
 * Registers two jobs: one replaces the criteria of arts-school groups with copies of a source
 * group's, the other builds a proces-verbaal from the points on course lines. Each handler unpacks
 * a positional list and refuses bad data before it writes anything; the code after a Raise call
 * relies on that call not returning. For the proces-verbaal, Prepare writes the candidate groups
 * as JOBDATA rows and Execute reads back the ticked ones under the same job id, so those rows are
 * the only state passed between the two steps.
 */
#include "Dkocriteriajobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>

#include <cmath>

namespace Dkocriteriajobs {

namespace {

constexpr auto cRightsCriteria = "TDKOCriteriaForm";
constexpr auto cRightsProcesVerbaal = "TDKOPVForm";

// ":P0, :P1, ..." for the ids, with their values bound under those names.
QString InList(const char* prefix, const QList<int>& ids, TParamValues& params)
{
    // With prefix "OPT" and ids 3 and 17 this returns ":OPT0, :OPT1" and appends OPT0 = 3 and OPT1
    // = 17. Lists that share one params need different prefixes, which must not clash with its
    // fixed names either. An empty list gives empty text, and "IN ()" is not valid SQL, so callers
    // return before building the query.
    QStringList names;
    for (int i = 0; i < ids.size(); ++i) {
        const QString name = S("%1%2").arg(QString::fromLatin1(prefix)).arg(i);
        names << S(":") + name;
        params.append({name, ids.at(i)});
    }
    return names.join(S(", "));
}

QSqlQuery Exec(TEmbeddedSession& session, const QString& sql, const TParamValues& params)
{
    return session.Exec(sql, params);
}

// --- job 235 ---------------------------------------------------------------------------------

TJobResult KopieerCriteria(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // All four elements must be present, although the second one is not read.
    if (data.size() != 4)
        Builtinjobs::RaiseBadJobData(JobKopieerCriteria);
    const int bron = Builtinjobs::JobInt(data, 0, JobKopieerCriteria);
    const int scope = Builtinjobs::JobInt(data, 2, JobKopieerCriteria);
    const QList<int> opties = IDsOf(data.at(3).toString(), JobKopieerCriteria);
    if (scope < 0 || scope > 2)
        Builtinjobs::RaiseBadJobData(JobKopieerCriteria);
    // The source group is read before the options are looked at, so an unknown group is refused
    // even when there is nothing to copy. Its grade and year feed the scope filters below.
    QSqlQuery g = session.Exec(S("SELECT AG_DKOGRAAD_FKP, AG_LEERJAAR_FKP FROM ADMGROEP WHERE AG_ID = :AG"),
                               {{S("AG"), bron}});
    if (!g.next())
        Qumoutils::RaiseServerError(S("De administratieve groep %1 bestaat niet.").arg(bron));
    const QVariant graad = g.value(0);
    const QVariant leerjaar = g.value(1);
    if (opties.isEmpty())
        return {};

    TParamValues params{{S("AG"), bron}};
    // Leaving out the source group matters when its own option is in the list: its criteria would
    // otherwise be deleted and inserted again under new ids.
    QString sql = S("SELECT AG_ID FROM ADMGROEP WHERE AG_ID <> :AG AND AG_DKODOMEIN_FKP IS NOT NULL "
                    "AND AG_DKOOPTIE_FKP IN (") +
                  InList("OPT", opties, params) + S(")");
    // The filters add up: scope 2 passes both tests and so needs the same grade and the same year.
    // A source without a grade finds no targets under scope 1 or 2, because a comparison with NULL
    // is not true in SQL.
    if (scope >= 1) {
        sql += S(" AND AG_DKOGRAAD_FKP = :GRAAD");
        params.append({S("GRAAD"), graad});
    }
    if (scope == 2) {
        sql += S(" AND AG_LEERJAAR_FKP = :LEERJAAR");
        params.append({S("LEERJAAR"), leerjaar});
    }
    sql += S(" ORDER BY AG_ID");
    QList<int> doelen;
    QSqlQuery d = Exec(session, sql, params);
    while (d.next())
        doelen << d.value(0).toInt();

    struct TCriterium
    {
        // Kept as QVariant so that an empty column in the source stays NULL in the copy instead of
        // turning into 0 or empty text.
        QVariant Volgorde, Vakkengroep, Boodschap, Min, Max, Flags;
    };
    QList<TCriterium> criteria;
    // Read once, before any target is touched. The ids for the copies are drawn in this same
    // order, with DKC_ID settling equal DKC_VOLGORDE values.
    QSqlQuery c = session.Exec(S("SELECT DKC_VOLGORDE, DKC_DKOVAKKENGROEP_FK, DKC_BOODSCHAP, DKC_MIN, DKC_MAX, "
                                 "DKC_FLAGS FROM DKOCRITERIA WHERE DKC_ADMGROEP_FK = :AG ORDER BY DKC_VOLGORDE, DKC_ID"),
                               {{S("AG"), bron}});
    while (c.next())
        criteria.append({c.value(0), c.value(1), c.value(2), c.value(3), c.value(4), c.value(5)});

    // Taken once, so that all copies of one run carry the same change time.
    const QDateTime nu = QDateTime::currentDateTime();
    for (int doel : std::as_const(doelen)) {
        // The delete does not depend on the source having criteria: copying from a group without
        // any leaves the targets empty too.
        session.Exec(S("DELETE FROM DKOCRITERIA WHERE DKC_ADMGROEP_FK = :AG"), {{S("AG"), doel}});
        for (const TCriterium& criterium : std::as_const(criteria))
            session.Exec(S("INSERT INTO DKOCRITERIA (DKC_ID, DKC_ADMGROEP_FK, DKC_VOLGORDE, DKC_DKOVAKKENGROEP_FK, "
                           "DKC_BOODSCHAP, DKC_MIN, DKC_MAX, DKC_FLAGS, DKC_VERANDERDDOOR, DKC_VERANDERDOP) VALUES "
                           "(:ID, :AG, :VOLGORDE, :DVG, :BOODSCHAP, :MIN, :MAX, :FLAGS, :DOOR, :OP)"),
                         {{S("ID"), session.NextGeneratorValue(S("GEN_DKOCRITERIA"))},
                          {S("AG"), doel},
                          {S("VOLGORDE"), criterium.Volgorde},
                          {S("DVG"), criterium.Vakkengroep},
                          {S("BOODSCHAP"), criterium.Boodschap},
                          {S("MIN"), criterium.Min},
                          {S("MAX"), criterium.Max},
                          {S("FLAGS"), criterium.Flags},
                          {S("DOOR"), session.UserName()},
                          {S("OP"), nu}});
    }
    return {};
}

// --- job 260 ---------------------------------------------------------------------------------

struct TPVJob
{
    int Instelling = -1;
    QDate Van;
    QDate Tot;
    QList<int> Domeinen;
    QList<int> Graden;
    int School = -1;
};

// Used by both Prepare and Execute, so the two steps accept and refuse exactly the same data.
TPVJob LeesPV(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 6)
        Builtinjobs::RaiseBadJobData(JobProcesVerbaal);
    TPVJob job;
    job.Instelling = Builtinjobs::JobInt(data, 0, JobProcesVerbaal);
    job.Van = Builtinjobs::DateOf(data.at(1));
    job.Tot = Builtinjobs::DateOf(data.at(2));
    job.Domeinen = IDsOf(data.at(3).toString(), JobProcesVerbaal);
    job.Graden = IDsOf(data.at(4).toString(), JobProcesVerbaal);
    job.School = Builtinjobs::JobInt(data, 5, JobProcesVerbaal);
    // Validity is tested before the order of the dates. A period of a single day, with both dates
    // equal, is accepted.
    if (!job.Van.isValid() || !job.Tot.isValid() || job.Tot < job.Van)
        Builtinjobs::RaiseBadJobData(JobProcesVerbaal);
    return job;
}

// The option enrolments of the school's pupils in the school year.
QString InschrijvingenVanHetJaar()
{
    // A fragment that starts at FROM, for use inside a larger query that binds SC, VAN and TOT.
    // The test is overlap with the period: an enrolment that ended on VAN itself or has no end
    // date still counts, one that starts after TOT does not.
    return S("FROM DKOVERIFICATIE "
             "JOIN INUIT ON IU_ID = DKV_INUIT_FK "
             "WHERE IU_SCHOOL_FK = :SC AND IU_DATUMINSCHRIJVING <= :TOT "
             "AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :VAN)");
}

void VoorbereidenPV(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TPVJob job = LeesPV(jobData);
    // Clearing comes before the check on empty lists, so preparing again without domains or grades
    // does not leave the earlier selection standing.
    Builtinjobs::ClearJobRows(session, JobProcesVerbaal, jobID);
    if (job.Domeinen.isEmpty() || job.Graden.isEmpty())
        return;
    TParamValues params{{S("SC"), job.School}, {S("VAN"), job.Van}, {S("TOT"), job.Tot}};
    // Both InList calls append to params within one expression; their order does not matter
    // because values are bound by name. EXISTS yields a group once, however many enrolments it
    // has.
    const QString sql = S("SELECT AG_ID FROM ADMGROEP WHERE AG_DKODOMEIN_FKP IN (") +
                        InList("DOM", job.Domeinen, params) + S(") AND AG_DKOGRAAD_FKP IN (") +
                        InList("GR", job.Graden, params) +
                        S(") AND EXISTS (SELECT 1 ") + InschrijvingenVanHetJaar() +
                        S(" AND DKV_ADMGROEP_FK = AG_ID) ORDER BY AG_CODE, AG_ID");
    QList<int> groepen;
    QSqlQuery q = Exec(session, sql, params);
    while (q.next())
        groepen << q.value(0).toInt();
    // Rows start ticked, so a group takes part in Execute unless its J_BOOLEAN1 is changed from
    // '+'.
    for (int groep : std::as_const(groepen))
        session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER1) "
                       "VALUES (:J_ID, :J_JOBID, :J_JOBTYPE, 0, '+', :AG)"),
                     {{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                      {S("J_JOBID"), jobID},
                      {S("J_JOBTYPE"), JobProcesVerbaal},
                      {S("AG"), groep}});
}

TJobResult UitvoerenPV(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TPVJob job = LeesPV(jobData);
    // Only the result rows go. The selection rows of type 0 stay, so Execute can run again on the
    // same job and replace its earlier results.
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = 1"),
                 {{S("JOBID"), jobID}, {S("JOBTYPE"), JobProcesVerbaal}});
    QList<int> groepen;
    QSqlQuery g = session.Exec(S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE "
                                 "AND J_TYPERECORD = 0 AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                               {{S("JOBID"), jobID}, {S("JOBTYPE"), JobProcesVerbaal}});
    while (g.next())
        groepen << g.value(0).toInt();
    for (int groep : std::as_const(groepen)) {
        // Per pupil and official subject: the points of both sides over the
        // maxima of the sides with points; lines without points (exempted,
        // not yet judged) do not count.
        QSqlQuery l = session.Exec(
            S("SELECT IU_LEERLING_FK, DKB_OFFICIEELVAK_FK, DKB_PUNTLERAAR, DKB_MAXLERAAR, DKB_PUNTJURY, DKB_MAXJURY "
              "FROM DKOLOOPBAAN "
              "JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK "
              "JOIN INUIT ON IU_ID = DKV_INUIT_FK "
              "WHERE DKV_ADMGROEP_FK = :AG AND IU_SCHOOL_FK = :SC AND IU_DATUMINSCHRIJVING <= :TOT "
              "AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :VAN) "
              "AND DKB_VAN <= :TOT AND DKB_TOT >= :VAN AND DKB_OFFICIEELVAK_FK IS NOT NULL "
              "ORDER BY IU_LEERLING_FK, DKB_OFFICIEELVAK_FK, DKB_ID"),
            {{S("AG"), groep}, {S("SC"), job.School}, {S("VAN"), job.Van}, {S("TOT"), job.Tot}});
        struct TTotaal
        {
            int Leerling = 0;
            int Vak = 0;
            qint64 Punten = 0; // hundredths
            qint64 Maximum = 0;
            // Tells a score of zero, which must be reported, from having no points at all; Punten
            // is 0 in both cases.
            bool Punt = false;
        };
        QList<TTotaal> totalen;
        while (l.next()) {
            const int leerling = l.value(0).toInt();
            const int vak = l.value(1).toInt();
            // The query sorts by pupil and then subject, so comparing with the last total is
            // enough to group the lines. Without that ORDER BY one pupil and subject could end up
            // in several totals.
            if (totalen.isEmpty() || totalen.last().Leerling != leerling || totalen.last().Vak != vak)
                totalen.append({leerling, vak});
            TTotaal& totaal = totalen.last();
            // Columns 2 and 4 hold the points of teacher and jury, and the column after each holds
            // its maximum. A side without points therefore leaves its maximum out as well.
            for (int kant : {2, 4})
                if (!l.value(kant).isNull()) {
                    totaal.Punten += l.value(kant).toLongLong();
                    totaal.Maximum += l.value(kant + 1).toLongLong();
                    totaal.Punt = true;
                }
        }
        for (const TTotaal& totaal : std::as_const(totalen)) {
            if (!totaal.Punt)
                continue;
            const double punten = double(totaal.Punten) / 100.0;
            // Hundredths of points over a whole maximum are already a percentage: 3300 (33 points)
            // over 45 is 73.333, which the rounding turns into 73.33. A maximum of zero gives 0
            // instead of a division by zero.
            const double procent =
                totaal.Maximum > 0 ? std::round(double(totaal.Punten) / double(totaal.Maximum) * 100.0) / 100.0 : 0.0;
            session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, "
                           "J_INTEGER3, J_INTEGER4, J_FLOAT1, J_FLOAT2) VALUES (:J_ID, :J_JOBID, :J_JOBTYPE, 1, :MAX, "
                           ":LL, :OV, :AG, :PTN, :PCT)"),
                         {{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                          {S("J_JOBID"), jobID},
                          {S("J_JOBTYPE"), JobProcesVerbaal},
                          {S("MAX"), totaal.Maximum},
                          {S("LL"), totaal.Leerling},
                          {S("OV"), totaal.Vak},
                          {S("AG"), groep},
                          {S("PTN"), punten},
                          {S("PCT"), procent}});
        }
    }
    return {};
}

} // namespace

// Order and duplicates are kept: " 3, ,17,3" gives 3, 17, 3. A part such as "x", or a number too
// large for an int, refuses the whole text.
QList<int> IDsOf(const QString& text, int jobType)
{
    QList<int> ids;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QString id = part.trimmed();
        // Splitting an empty text still yields one empty part; skipping it is what makes empty
        // text an empty list.
        if (id.isEmpty())
            continue;
        bool ok = false;
        const int value = id.toInt(&ok);
        if (!ok)
            Builtinjobs::RaiseBadJobData(jobType);
        ids << value;
    }
    return ids;
}

void RegisterDkocriteriaJobs(TEmbeddedServer& server)
{
    // This job keeps nothing in JOBDATA, so it can run without a job id. The proces-verbaal below
    // finds its rows by that id and does not set the flag.
    server.RegisterJobHandler(
        JobKopieerCriteria,
        {.Execute = KopieerCriteria, .RightsKey = S(cRightsCriteria), .RunsWithoutJobID = true});

    server.RegisterJobHandler(JobProcesVerbaal, {
                                                    .Prepare = VoorbereidenPV,
                                                    .Execute = UitvoerenPV,
                                                    .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                    .RightsKey = S(cRightsProcesVerbaal),
                                                });
}

} // namespace Dkocriteriajobs
