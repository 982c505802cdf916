/*
 * Selects careers by the criteria of the job data and stores them as job rows, each holding a
 * career and its participant. The handler checks the data and the right, binds every criterion to
 * one fixed query, and then walks through the result in name order. Rows that already stand under
 * the same job id are loaded into two sets first, so successive runs with different criteria can
 * build up one list without duplicates.
 */
#include "Vwocursistselectiejobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Builtinjobs::DateOf;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;
using Vwocursistselectiejobs::JobCursistSelectie;

// Reading is enough to run the selection: it writes nothing but job rows.
constexpr auto cRights = "TVWOCursistSelectieForm";
constexpr int cRecordLijn = 0;

// The careers of the institution's enrolments that match the criteria, in
// the order of the list; a criterion of -1 (or 0 for the mask and the
// financeable flag) does not filter.
constexpr auto cLoopbanen =
    "SELECT VL_ID, VWI_LEERLING_FK "
    "FROM VWOLOOPBAAN "
    "JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
    "JOIN LEERLING ON LL_ID = VWI_LEERLING_FK "
    "JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
    "JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = IMV_INGOPLEIDINGSVARIANT_FK "
    "JOIN VWOOPLEIDINGSVARIANT ON VOO_ID = CIO_VWOOPLEIDINGSVARIANT_FK "
    "LEFT JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK "
    "WHERE VWI_INSTELLING_FK = :IS_ID "
    "  AND ((:REGISTRATIE = 0 AND VL_VAN <= :LOOPBAANOP AND VL_TOT >= :LOOPBAANOP) "
    "       OR (:REGISTRATIE = 1 AND VWI_INSCHRIJVINGOP >= :REGVAN AND VWI_INSCHRIJVINGOP < :REGNA)) "
    "  AND (:VP_ID = -1 OR VWK_VESTIGINGSPLAATS_FK = :VP_ID) "
    "  AND (:VOG_ID = -1 OR EXISTS (SELECT 1 FROM VWOOPLEIDINGHIST "
    "                               WHERE VOH_VWOOPLEIDING_FK = VOO_VWOOPLEIDING_FK "
    "                                 AND VOH_VWOOPLEIDINGSGEBIED_FK = :VOG_ID "
    "                                 AND (VOH_GELDIGVAN IS NULL OR VOH_GELDIGVAN <= VL_VAN) "
    "                                 AND (VOH_GELDIGTOT IS NULL OR VOH_GELDIGTOT >= VL_VAN))) "
    "  AND (:CIO_ID = -1 OR CIO_ID = :CIO_ID) "
    "  AND (:VTA_ID = -1 OR VL_VWOTARIEF_FK = :VTA_ID) "
    "  AND (:PS_ID = -1 OR IMV_LESGEVER_FK = :PS_ID OR IMV_PERSONEEL_FK = :PS_ID "
    "       OR EXISTS (SELECT 1 FROM VWOLESMOMENT "
    "                   WHERE (VWL_KLAS_FK = VWK_ID OR VWL_INGMODULEVARIANT_FK = IMV_ID) "
    "                     AND VWL_LESGEVER_FK = :PS_ID)) "
    "  AND (:FINANCIERBAAR = 0 OR (VL_FLAGS & 8) <> 0) "
    "  AND (:VWK_ID = -1 OR IMV_VWOKLAS_FK = :VWK_ID) "
    "  AND (:NA_ID = -1 OR LL_NATIONALITEIT_FK = :NA_ID) "
    "  AND (:MASKER = 0 OR EXISTS (SELECT 1 FROM VWOLESMOMENT "
    "                              WHERE (VWL_KLAS_FK = VWK_ID OR VWL_INGMODULEVARIANT_FK = IMV_ID) "
    "                                AND (VWL_DAGDEEL & :MASKER) <> 0)) "
    "  AND (:EVALUATIE = -1 OR VL_EVALUATIERESULTAAT_FK = :EVALUATIE) "
    "  AND (:VOK_ID = -1 OR VWK_VWOOPENKLAS_FK = :VOK_ID) "
    "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, VL_VAN, VL_ID";

// A Boolean of the job data: the client's true, or the "+" of the rows.
bool Waar(const QVariant& value)
{
    // A text is true only as "+" or "true" in any case. toBool would not do here, since it takes a
    // text such as "-" for true.
    if (value.metaType().id() == QMetaType::QString)
        return value.toString() == QLatin1String("+") || value.toString().compare(S("true"), Qt::CaseInsensitive) == 0;
    return value.toBool();
}

// A date the mode needs: a real day (an empty date edit sends day 0 of
// 1899).
QDate Datum(const QVariantList& data, int index)
{
    // Refusing an empty date matters because day 0 is a valid QDate: it would pass isValid and
    // quietly select nothing or far too much.
    const QDate date = DateOf(data.at(index));
    if (!date.isValid() || date.year() < 1900)
        RaiseBadJobData(JobCursistSelectie);
    return date;
}

// Everything that can be refused, the number of values, the right, the ids and the dates, is read
// before the first DELETE or INSERT, so a refused run leaves the existing list as it was.
TJobResult VoerSelectieUit(TEmbeddedSession& session, int jobID, const QVariantList& data)
{
    // The values are addressed by position up to index 17, so exactly 18 must be there. The job id
    // must be positive because the rows are stored and found again under it.
    if (data.size() != Vwocursistselectiejobs::AantalWaarden || jobID <= 0)
        RaiseBadJobData(JobCursistSelectie);
    session.RequireRight(S(cRights), urRead);
    const bool registratie = Waar(data.at(17));
    const bool eenmaal = Waar(data.at(2));
    const bool leegmaken = Waar(data.at(3));
    // The parameter names are those in the query text; the indexes follow the order of the job
    // data, not that of the conditions. A criterion that is switched off is still bound, and the
    // query itself skips it on -1 or 0.
    TParamValues params{{S("IS_ID"), JobInt(data, 0, JobCursistSelectie)},
                        {S("REGISTRATIE"), registratie ? 1 : 0},
                        {S("VP_ID"), JobInt(data, 6, JobCursistSelectie)},
                        {S("VOG_ID"), JobInt(data, 7, JobCursistSelectie)},
                        {S("CIO_ID"), JobInt(data, 8, JobCursistSelectie)},
                        {S("VTA_ID"), JobInt(data, 9, JobCursistSelectie)},
                        {S("PS_ID"), JobInt(data, 10, JobCursistSelectie)},
                        {S("FINANCIERBAAR"), Waar(data.at(11)) ? 1 : 0},
                        {S("VWK_ID"), JobInt(data, 12, JobCursistSelectie)},
                        {S("NA_ID"), JobInt(data, 13, JobCursistSelectie)},
                        {S("MASKER"), JobInt(data, 14, JobCursistSelectie)},
                        {S("EVALUATIE"), JobInt(data, 15, JobCursistSelectie)},
                        {S("VOK_ID"), JobInt(data, 16, JobCursistSelectie)}};
    // Both modes bind every date; the one the mode does not read is a day
    // no career or enrolment has.
    const QString geen = S("1900-01-01");
    // Only the dates of the chosen mode are checked, so the screen may leave the others empty. The
    // upper bound is exclusive: with 30 June as last day REGNA becomes 1 July, and an enrolment at
    // 14:00 on 30 June is still found.
    if (registratie) {
        params.append({S("LOOPBAANOP"), geen});
        params.append({S("REGVAN"), Datum(data, 4).toString(Qt::ISODate)});
        // The whole last day: an enrolment moment may carry its time.
        params.append({S("REGNA"), Datum(data, 5).addDays(1).toString(Qt::ISODate)});
    } else {
        params.append({S("LOOPBAANOP"), Datum(data, 1).toString(Qt::ISODate)});
        params.append({S("REGVAN"), geen});
        params.append({S("REGNA"), geen});
    }

    const TParamValues job{{S("J"), jobID}, {S("T"), JobCursistSelectie}};
    if (leegmaken)
        session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = :T"), job);
    // One set guards against the same career twice, the other serves "once only". Both start with
    // what is left of earlier runs; after emptying, they start empty.
    QSet<qint64> loopbanen;
    QSet<qint64> leerlingen;
    QSqlQuery bestaand =
        session.Exec(S("SELECT J_INTEGER1, J_INTEGER2 FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = :T"), job);
    while (bestaand.next()) {
        loopbanen.insert(bestaand.value(0).toLongLong());
        leerlingen.insert(bestaand.value(1).toLongLong());
    }
    // The class is left-joined, so a career whose module variant has no class stays in the result
    // until a criterion on the class, such as location or open class, is used.
    QSqlQuery q = session.Exec(S(cLoopbanen), params);
    while (q.next()) {
        const qint64 loopbaan = q.value(0).toLongLong();
        const qint64 leerling = q.value(1).toLongLong();
        // With "once only" the first career met is kept, and per participant the query sorts by
        // start date. Someone with careers starting in September and February gets the September
        // row, unless an earlier run already listed him.
        if (loopbanen.contains(loopbaan) || (eenmaal && leerlingen.contains(leerling)))
            continue;
        session.InsertJobRow(JobCursistSelectie, jobID, cRecordLijn,
                             {{S("J_INTEGER1"), loopbaan}, {S("J_INTEGER2"), leerling}});
        // The sets have to grow with each row written; without that, "once only" would look at
        // earlier runs but not at this one.
        loopbanen.insert(loopbaan);
        leerlingen.insert(leerling);
    }
    return {};
}

} // namespace

namespace Vwocursistselectiejobs {

void RegisterVwocursistselectieJobs(TEmbeddedServer& server)
{
    TServerJobHandler selectie;
    selectie.Execute = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        return VoerSelectieUit(session, jobID, jobData.toList());
    };
    selectie.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    selectie.RightsKey = S("*");
    server.RegisterJobHandler(JobCursistSelectie, selectie);
}

} // namespace Vwocursistselectiejobs
