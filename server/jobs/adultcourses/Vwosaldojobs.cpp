/*
 * Checks an enrolment against the invoice ceiling and drives the follow-up of amounts due and
 * payments for the accounting export. The ceiling check runs in one step: it sums the fees and
 * discounts, then replaces the enrolment's own open discounts by one that fits. The follow-up
 * takes two steps tied by the job id: prepare writes candidate rows unticked, and execute reads
 * back the ticked ones and changes their flags. Both parts respect the same export flag, in which
 * bit 1 marks a row as locked; a locked discount is not replaced and a locked row does not get its
 * flag changed.
 */
#include "Vwosaldojobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QVariantList>

#include <algorithm>
#include <cmath>

namespace {

using Builtinjobs::DateOf;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;
using Vwosaldojobs::JobMaximumFactuur;
using Vwosaldojobs::JobOpvolgingExport;

constexpr auto cAanpassingRights = "TVWOCursistenMetAanpassingForm";
constexpr auto cOpvolgingRights = "TVWOOpvolgingExportTallixForm";
constexpr int cTypeKorting = 8;
constexpr int cKlaar = 1;
constexpr int cGeexporteerd = 2;
constexpr int cRecordTeBetalen = 0;
constexpr int cRecordBetaling = 1;
constexpr int cKindTeBetalen = 0;
constexpr int cKindBetalingen = 1;
constexpr int cKindVergrendelen = 2;

// The start of a day as the bound of a period: the date alone compares right
// with date-times written with a "T" or a blank.
QString Moment(const QDate& date) { return date.toString(S("yyyy-MM-dd")); }

// Rounds to whole cents, so stray digits of a stored amount do not pile up in the sums; a null
// counts as 0.
double Bedrag(const QVariant& value) { return std::round(value.toDouble() * 100.0) / 100.0; }

// --- 318

double MaximumFactuur(TEmbeddedSession& session)
{
    // The parameter may be written with a decimal comma: "250,50" reads as 250.5. A text that does
    // not parse and a negative value fall through to the default, while 0 is accepted as a
    // ceiling.
    QSqlQuery q = session.Exec(S("SELECT P_EXTRA FROM PARMTAB WHERE P_TYPE = 'DBPAR' AND P_CODE = 'MAXFACT'"));
    if (q.next()) {
        bool ok = false;
        const double waarde = q.value(0).toString().trimmed().replace(u',', u'.').toDouble(&ok);
        if (ok && waarde >= 0)
            return waarde;
    }
    return Vwosaldojobs::StandaardMaximumFactuur;
}

// Works in a fixed order: read the amounts, find the career for the new line, compute the
// discount, and only then delete and insert. Everything that can be refused is refused before the
// first change, so an error about the data or the career leaves the existing discounts in place.
TJobResult NakijkenMaximumFactuur(TEmbeddedSession& session, const QVariantList& data)
{
    if (data.size() != 5)
        RaiseBadJobData(JobMaximumFactuur);
    const QDate datum = DateOf(data.at(0));
    if (!datum.isValid())
        RaiseBadJobData(JobMaximumFactuur);
    const int opleiding = JobInt(data, 1, JobMaximumFactuur);
    const int leerling = JobInt(data, 2, JobMaximumFactuur);
    const int school = JobInt(data, 3, JobMaximumFactuur);
    const int inschrijving = JobInt(data, 4, JobMaximumFactuur);
    session.RequireRight(S(cAanpassingRights), urEdit);

    // These bounds select careers that overlap the school year (start not after its end, end not
    // before its start), so a career that began earlier but runs on into the year counts too.
    const TParamValues params{{S("VAN"), Dbchecks::GetSchooljaarStartFrom(datum).toString(Qt::ISODate)},
                              {S("TOT"), Dbchecks::GetSchooljaarEndExtFrom(datum).toString(Qt::ISODate)},
                              {S("VO"), opleiding},
                              {S("LL"), leerling},
                              {S("SC"), school}};
    // The amounts due of the participant's enrolments at the school on
    // careers of the training in the school year.
    const QString bedragen =
        S("SELECT VTB_ID, VTB_VWOINSCHRIJVING_FK, VTB_TYPE, VTB_BEDRAG, VTB_EXPORTFLAG, VL_ID "
          "FROM VWOTEBETALEN "
          "JOIN VWOINSCHRIJVING ON VWI_ID = VTB_VWOINSCHRIJVING_FK "
          "JOIN INSTELLING ON IS_ID = VWI_INSTELLING_FK "
          "JOIN VWOLOOPBAAN ON VL_ID = VTB_VWOLOOPBAAN_FK "
          "JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
          "JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = IMV_INGOPLEIDINGSVARIANT_FK "
          "JOIN VWOOPLEIDINGSVARIANT ON VOO_ID = CIO_VWOOPLEIDINGSVARIANT_FK "
          "WHERE VWI_LEERLING_FK = :LL AND IS_SCHOOL_FK = :SC AND VL_VAN <= :TOT AND VL_TOT >= :VAN "
          "AND (:VO = -1 OR VOO_VWOOPLEIDING_FK = :VO) "
          "ORDER BY VTB_ID");
    // Refunds and discounts are stored as negative amounts, so plain addition nets them off. The
    // enrolment's own fees are summed apart because they cap the discount it can get.
    double officieel = 0;
    double eigenOfficieel = 0;
    double kortingen = 0;
    QList<qint64> teVervangen;
    QSqlQuery q = session.Exec(bedragen, params);
    while (q.next()) {
        const int type = q.value(2).toInt();
        const double bedrag = Bedrag(q.value(3));
        const bool eigen = q.value(1).toInt() == inschrijving;
        const bool vergrendeld = (q.value(4).toInt() & cGeexporteerd) != 0;
        if (type == 0 || type == 3 || type == 6 || type == 9) {
            officieel += bedrag;
            if (eigen)
                eigenOfficieel += bedrag;
        } else if (type == cTypeKorting) {
            // The own unlocked discounts are deleted further down, so they stay out of the sum;
            // counted in, they would hide the very excess they were made for. This also makes the
            // job repeatable: a second run on the same data arrives at the same discount.
            if (eigen && !vergrendeld)
                teVervangen << q.value(0).toLongLong();
            else
                kortingen += bedrag;
        }
    }
    // The enrolment's first career of the training in the school year.
    QSqlQuery lb = session.Exec(
        S("SELECT MIN(VL_ID) FROM VWOLOOPBAAN "
          "JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
          "JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = IMV_INGOPLEIDINGSVARIANT_FK "
          "JOIN VWOOPLEIDINGSVARIANT ON VOO_ID = CIO_VWOOPLEIDINGSVARIANT_FK "
          "WHERE VL_VWOINSCHRIJVING_FK = :VWI AND VL_VAN <= :TOT AND VL_TOT >= :VAN "
          "AND (:VO = -1 OR VOO_VWOOPLEIDING_FK = :VO)"),
        {{S("VAN"), Dbchecks::GetSchooljaarStartFrom(datum).toString(Qt::ISODate)},
         {S("TOT"), Dbchecks::GetSchooljaarEndExtFrom(datum).toString(Qt::ISODate)},
         {S("VO"), opleiding},
         {S("VWI"), inschrijving}});
    // MIN without a GROUP BY returns a row even when no career matches, with a null in it, so the
    // null test is the one that detects a missing career.
    const QVariant loopbaan = lb.next() ? lb.value(0) : QVariant();
    if (loopbaan.isNull())
        Qumoutils::RaiseServerError(S("De inschrijving %d heeft geen loopbaan in deze opleiding en dit schooljaar."),
                                    {inschrijving});

    // Example: fees of 420, other discounts of -40 and a ceiling of 300 leave 80 too much. With
    // own fees of 150 the discount becomes -80, with own fees of 50 it stops at -50.
    const double teveel = officieel + kortingen - MaximumFactuur(session);
    // Own refunds can push the own fees below zero; the inner maximum then makes the discount 0
    // instead of turning it into an extra charge.
    const double korting = teveel > 0 ? -std::min(teveel, std::max(eigenOfficieel, 0.0)) : 0.0;
    // The old discounts go even when no new one follows, which is how a discount disappears once
    // the fees are back under the ceiling.
    for (qint64 id : std::as_const(teVervangen))
        session.Exec(S("DELETE FROM VWOTEBETALEN WHERE VTB_ID = :ID"), {{S("ID"), id}});
    if (korting < 0) {
        // The line starts with export flag 0, so a later check may replace it as long as it is not
        // locked, and with reference -1, which the renumbering below treats as no reference.
        session.Exec(S("INSERT INTO VWOTEBETALEN (VTB_ID, VTB_VWOINSCHRIJVING_FK, VTB_VWOLOOPBAAN_FK, VTB_TYPE, "
                       "VTB_BEDRAG, VTB_FLAGS, VTB_BETAALDOP, VTB_EXPORTFLAG, VTB_REFERENTIETALLIX, VTB_VERANDERDDOOR, "
                       "VTB_VERANDERDOP) VALUES (:ID, :VWI, :VL, 8, :BEDRAG, 0, :NU, 0, -1, :DOOR, :NU)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_VWOTEBETALEN"))},
                      {S("VWI"), inschrijving},
                      {S("VL"), loopbaan},
                      {S("BEDRAG"), Bedrag(korting)},
                      {S("NU"), session.GetServerDateTime().toString(S("yyyy-MM-ddTHH:mm:ss.zzz"))},
                      {S("DOOR"), session.UserName().left(30)}});
    }
    return {};
}

// --- 384

struct TOpvolging
{
    // For the school and the location -1 means no restriction; the queries test for that value
    // themselves.
    int School = -1;
    int Vestiging = -1;
    QDate Van;
    QDate Tot;
    int Status = 1;
    int Hernummering = 0;
    int StatusIndex = 0;
    int Soort = 0;
    bool ZonderReferentie = false;
};

// Prepare and execute both read the job data through this function, so they refuse the same input:
// a wrong number of values, an invalid date or a kind outside 0 to 2.
TOpvolging LeesOpvolging(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 9)
        RaiseBadJobData(JobOpvolgingExport);
    TOpvolging o;
    o.School = JobInt(data, 0, JobOpvolgingExport);
    o.Vestiging = JobInt(data, 1, JobOpvolgingExport);
    o.Van = DateOf(data.at(2));
    o.Tot = DateOf(data.at(3));
    if (!o.Van.isValid() || !o.Tot.isValid())
        RaiseBadJobData(JobOpvolgingExport);
    o.Status = JobInt(data, 4, JobOpvolgingExport);
    o.Hernummering = JobInt(data, 5, JobOpvolgingExport);
    o.StatusIndex = JobInt(data, 6, JobOpvolgingExport);
    o.Soort = JobInt(data, 7, JobOpvolgingExport);
    o.ZonderReferentie = data.at(8).toBool();
    if (o.Soort < cKindTeBetalen || o.Soort > cKindVergrendelen)
        RaiseBadJobData(JobOpvolgingExport);
    return o;
}

// The condition on an export flag column for the state asked.
QString StatusConditie(const TOpvolging& o, const QString& kolom)
{
    // Locking ignores the state code: whatever is not locked yet qualifies, ready or not.
    if (o.Soort == cKindVergrendelen)
        return S("(%1 & 2) = 0").arg(kolom);
    // Example: a flag of 0 matches code 1, a flag of 1 matches code 3, and flags 2 and 3 both
    // match code 2, since being exported outweighs being ready. An unknown code is handled as code
    // 1.
    switch (o.Status) {
    case 3:
        return S("(%1 & 1) <> 0 AND (%1 & 2) = 0").arg(kolom);
    case 2:
        return S("(%1 & 2) <> 0").arg(kolom);
    default:
        return S("(%1 & 3) = 0").arg(kolom);
    }
}

// Only collects candidates and needs just the read right. Rows are written with "-" as their tick;
// execute acts on those that have become "+" by then. The end date is moved a day on and compared
// with less than, so the whole last day is included.
void BereidOpvolgingVoor(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TOpvolging o = LeesOpvolging(jobData);
    session.RequireRight(S(cOpvolgingRights), urRead);
    const TParamValues params{{S("SC"), o.School},
                              {S("VP"), o.Vestiging},
                              {S("VAN"), Moment(o.Van)},
                              {S("TOT"), Moment(o.Tot.addDays(1))}};
    QString sql;
    int record = cRecordTeBetalen;
    if (o.Soort == cKindTeBetalen) {
        // The outer joins keep amounts without a career or class in the result when every location
        // is asked; with a given location they drop out, because their location is null.
        sql = S("SELECT VTB_ID FROM VWOTEBETALEN "
                "JOIN VWOINSCHRIJVING ON VWI_ID = VTB_VWOINSCHRIJVING_FK "
                "JOIN INSTELLING ON IS_ID = VWI_INSTELLING_FK "
                "LEFT JOIN VWOLOOPBAAN ON VL_ID = VTB_VWOLOOPBAAN_FK "
                "LEFT JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
                "LEFT JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK "
                "WHERE (:SC = -1 OR IS_SCHOOL_FK = :SC) AND (:VP = -1 OR VWK_VESTIGINGSPLAATS_FK = :VP) "
                "AND VTB_BETAALDOP >= :VAN AND VTB_BETAALDOP < :TOT AND ")
              + StatusConditie(o, S("VTB_EXPORTFLAG")) + S(" ORDER BY VTB_ID");
    } else {
        // Kinds 1 and 2 share this record type, and execute reads it back for both. A payment
        // reference of 0 or lower counts as none.
        record = cRecordBetaling;
        sql = S("SELECT VWB_ID FROM VWOBETALING "
                "JOIN VWOINSCHRIJVING ON VWI_ID = VWB_VWOINSCHRIJVING_FK "
                "JOIN INSTELLING ON IS_ID = VWI_INSTELLING_FK "
                "WHERE (:SC = -1 OR IS_SCHOOL_FK = :SC) AND (:VP = -1 OR VWB_VESTIGING_FK = :VP) "
                "AND VWB_BETAALDOP >= :VAN AND VWB_BETAALDOP < :TOT AND ")
              + StatusConditie(o, S("VWB_EXPORTFLAG"))
              + (o.ZonderReferentie ? S(" AND VWB_REFERENTIETALLIX <= 0") : S(" AND VWB_REFERENTIETALLIX > 0"))
              + S(" ORDER BY VWB_ID");
    }
    // The ids are read out completely before the first job row is inserted, so the query is
    // finished by the time the writing starts.
    QList<qint64> ids;
    QSqlQuery q = session.Exec(sql, params);
    while (q.next())
        ids << q.value(0).toLongLong();
    for (qint64 id : std::as_const(ids))
        session.InsertJobRow(JobOpvolgingExport, jobID, record, {{S("J_INTEGER1"), id}, {S("J_BOOLEAN1"), S("-")}});
}

// Reads the ticks from the job rows and not from the job data, so execute can only reach rows
// stored under this job id. The record type keeps ids of amounts due apart from ids of payments,
// which come from different tables.
QList<qint64> Aangevinkt(TEmbeddedSession& session, int jobID, int record)
{
    QList<qint64> ids;
    QSqlQuery q = session.Exec(S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBID = :JOB AND J_JOBTYPE = 384 "
                                 "AND J_TYPERECORD = :REC AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                               {{S("JOB"), jobID}, {S("REC"), record}});
    while (q.next())
        ids << q.value(0).toLongLong();
    return ids;
}

// The ticked amounts of each enrolment that carry a reference get the
// lowest (1) or highest (2) of their references.
void Hernummer(TEmbeddedSession& session, const QList<qint64>& ids, int keuze)
{
    // Two passes are needed, because an enrolment's final reference is known only after its last
    // ticked amount is read. Example: references 120, 95 and -1 in one enrolment become 95, 95 and
    // -1 with choice 1, and 120, 120 and -1 with choice 2.
    QHash<qint64, qint64> doel; // enrolment -> reference
    QList<std::pair<qint64, qint64>> rijen; // amount due, enrolment
    for (qint64 id : ids) {
        QSqlQuery q = session.Exec(
            S("SELECT VTB_VWOINSCHRIJVING_FK, VTB_REFERENTIETALLIX FROM VWOTEBETALEN WHERE VTB_ID = :ID"),
            {{S("ID"), id}});
        // An amount deleted since the prepare step is skipped without an error.
        if (!q.next())
            continue;
        const qint64 inschrijving = q.value(0).toLongLong();
        const qint64 referentie = q.value(1).toLongLong();
        if (referentie <= 0)
            continue;
        rijen.append({id, inschrijving});
        const auto gevonden = doel.constFind(inschrijving);
        if (gevonden == doel.constEnd())
            doel.insert(inschrijving, referentie);
        else if (keuze == 1 ? referentie < *gevonden : referentie > *gevonden)
            doel.insert(inschrijving, referentie);
    }
    for (const auto& [id, inschrijving] : std::as_const(rijen))
        session.Exec(S("UPDATE VWOTEBETALEN SET VTB_REFERENTIETALLIX = :REF WHERE VTB_ID = :ID"),
                     {{S("REF"), doel.value(inschrijving)}, {S("ID"), id}});
}

// Needs the edit right, where prepare was content with reading. For kinds 0 and 1 a state index
// other than 0 ends the job without changes; kind 2 does not look at the index.
TJobResult VoerOpvolgingUit(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TOpvolging o = LeesOpvolging(jobData);
    session.RequireRight(S(cOpvolgingRights), urEdit);
    if (o.Soort == cKindTeBetalen) {
        if (o.StatusIndex != 0)
            return {};
        const QList<qint64> ids = Aangevinkt(session, jobID, cRecordTeBetalen);
        // The lock is tested again in the update itself, because a row may have been locked
        // between prepare and execute. Setting the bit twice does no harm.
        for (qint64 id : ids)
            session.Exec(S("UPDATE VWOTEBETALEN SET VTB_EXPORTFLAG = VTB_EXPORTFLAG | 1 "
                           "WHERE VTB_ID = :ID AND (VTB_EXPORTFLAG & 2) = 0"),
                         {{S("ID"), id}});
        if (o.Hernummering == 1 || o.Hernummering == 2)
            Hernummer(session, ids, o.Hernummering);
        return {};
    }
    if (o.Soort == cKindBetalingen && o.StatusIndex != 0)
        return {};
    // Marking as ready and locking are the same update with another bit: a flag of 0 becomes 1 for
    // kind 1 and 2 for kind 2, and a ready payment that gets locked goes from 1 to 3.
    const int bit = o.Soort == cKindVergrendelen ? cGeexporteerd : cKlaar;
    for (qint64 id : Aangevinkt(session, jobID, cRecordBetaling))
        session.Exec(S("UPDATE VWOBETALING SET VWB_EXPORTFLAG = VWB_EXPORTFLAG | %1 "
                       "WHERE VWB_ID = :ID AND (VWB_EXPORTFLAG & 2) = 0")
                         .arg(bit),
                     {{S("ID"), id}});
    return {};
}

} // namespace

namespace Vwosaldojobs {

void RegisterVwosaldoJobs(TEmbeddedServer& server)
{
    TServerJobHandler maximum;
    maximum.Execute = [](TEmbeddedSession& session, int, const QVariant& jobData) {
        return NakijkenMaximumFactuur(session, jobData.toList());
    };
    maximum.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    maximum.RightsKey = S("*");
    server.RegisterJobHandler(JobMaximumFactuur, maximum);

    TServerJobHandler opvolging;
    // Both steps belong to one handler, as execute depends on the job rows that prepare stored
    // under the same job id.
    opvolging.Prepare = BereidOpvolgingVoor;
    opvolging.Execute = VoerOpvolgingUit;
    opvolging.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    opvolging.RightsKey = S("*");
    server.RegisterJobHandler(JobOpvolgingExport, opvolging);
}

} // namespace Vwosaldojobs
