/*
 * Adds up the pay records of staff (PERSONEELBEZOLDIGING) into one job row per staff member and
 * kind, and can afterwards mark the records behind those rows as paid. The two steps are runs of
 * the same job and depend on each other: the listing run stores the record ids in J_MEMO, and the
 * marking run, mode -1, finds them there by job id. Marking first checks whether the user may do
 * so for the pay codes involved.
 */
#include "staffdocs/Onkostenjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QMap>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Onkostenjobs;
using Builtinjobs::DateOf;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;

constexpr auto cRights = "TOnkostenVergoedingPerSchoolForm|TOnkostenvergoedingPerIMForm|TOnkostenvergoedingForm";

// Gives the record type of the job row, and so decides which records are added together. FV stands
// apart as 1 only when splitting is asked; otherwise it falls in 0 with all codes not named here.
int Soort(const QString& code, bool opsplitsen)
{
    const QString c = code.trimmed().toUpper();
    if (c == QLatin1String("FV"))
        return opsplitsen ? 1 : 0;
    if (c == QLatin1String("OAH"))
        return 2;
    if (c == QLatin1String("KEAW"))
        return 3;
    if (c == QLatin1String("DVA") || c == QLatin1String("DVF") || c == QLatin1String("DVOV"))
        return 4;
    return 0;
}

// The codes that ControleerBetaling lets a restricted user mark as paid. The set is wider than
// kind 4 of Soort, as it includes KEAW.
bool Dienst(const QString& code)
{
    const QString c = code.trimmed().toUpper();
    return c == QLatin1String("DVA") || c == QLatin1String("DVF") || c == QLatin1String("DVOV") ||
           c == QLatin1String("KEAW");
}

// A missing or null flag counts as off.
bool Bool(const QVariant& v)
{
    return v.isValid() && !v.isNull() && v.toBool();
}

// The running totals of one job row. The amounts are sums over its records, but DvID and ScID hold
// those of the last record read.
struct TRij
{
    qint64 PsID = 0, DvID = 0, ScID = 0;
    qint64 Bedrag = 0, Eenheden = 0, Bedrag1 = 0, Bedrag2 = 0, Bedrag3 = 0;
    QDate Eerste, Laatste;
    QStringList Records;
};

// The user may mark these rows paid under the payment restriction.
void ControleerBetaling(TEmbeddedSession& session, const QStringList& codes)
{
    QSqlQuery optie = session.Exec(S("SELECT 1 FROM PARMTAB WHERE P_TYPE = 'DBPAR' AND UPPER(P_CODE) = 'PSONBOA'"));
    // The restriction exists only while the option row is present, and it never binds an
    // administrator.
    if (!optie.next() || session.IsAdministrator())
        return;
    bool dienst = false;
    bool ander = false;
    // One code outside Dienst is enough to refuse the whole set: FV together with DVA is refused.
    for (const QString& code : codes)
        (Dienst(code) ? dienst : ander) = true;
    QSqlQuery boim = session.Exec(S("SELECT 1 FROM PARMTAB WHERE P_TYPE = 'TVEB' AND UPPER(P_CODE) = 'BOIM'"));
    const bool toegelaten = !ander && (!boim.next() || dienst);
    if (!toegelaten)
        Qumoutils::RaiseServerError(
            S("Deze onkostenvergoedingen mogen niet als betaald aangeduid worden: dat doet de inrichtende macht."));
}

// Marks exactly the records listed in the job rows of this job id, not those a new search would
// find. Without such rows there is nothing to update.
TJobResult MarkeerBetaald(TEmbeddedSession& session, int jobID, const QDate& datum)
{
    // An invalid date is refused, so this run can't empty the payment date.
    if (!datum.isValid())
        RaiseBadJobData(JobOnkostenvergoeding);
    QStringList ids;
    QSqlQuery rijen = session.Exec(S("SELECT J_MEMO FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :T"),
                                   {{S("JOBID"), jobID}, {S("T"), JobOnkostenvergoeding}});
    while (rijen.next())
        ids << rijen.value(0).toString().split(u',', Qt::SkipEmptyParts);
    QStringList codes;
    for (const QString& id : std::as_const(ids)) {
        QSqlQuery code = session.Exec(
            S("SELECT P_CODE FROM PERSONEELBEZOLDIGING JOIN PARMTAB ON P_ID = PB_TYPE_FKP WHERE PB_ID = :ID"),
            {{S("ID"), id.toLongLong()}});
        if (code.next())
            codes << code.value(0).toString();
    }
    // Comes after all codes are gathered and before the first update, so a refusal leaves no part
    // of the records marked.
    ControleerBetaling(session, codes);
    for (const QString& id : std::as_const(ids))
        session.Exec(S("UPDATE PERSONEELBEZOLDIGING SET PB_BETAALDOP = :D, PB_VERANDERDDOOR = :QUMO_USER, "
                       "PB_VERANDERDOP = :QUMO_NOW WHERE PB_ID = :ID"),
                     {{S("D"), datum}, {S("ID"), id.toLongLong()}});
    return {};
}

// Reads a list of twelve values by position, which must have that length in the marking mode too.
// All input is checked before the old job rows are cleared, so refused data leaves the earlier
// result in place.
TJobResult Onkosten(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 12 || jobID <= 0)
        RaiseBadJobData(JobOnkostenvergoeding);
    const int mode = JobInt(data, 1, JobOnkostenvergoeding);
    // Branches off before the clearing further down, because marking needs the rows of the earlier
    // run.
    if (mode == -1)
        return MarkeerBetaald(session, jobID, DateOf(data.at(9)));
    if (mode < 0 || mode > 2)
        RaiseBadJobData(JobOnkostenvergoeding);
    const int id = JobInt(data, 0, JobOnkostenvergoeding);
    QSet<qint64> types;
    // The pay types wanted, as ids separated by commas. An empty text selects no type and gives a
    // result without rows.
    for (const QString& t : data.at(4).toString().split(u',', Qt::SkipEmptyParts))
        types.insert(t.trimmed().toLongLong());
    const QDate van = DateOf(data.at(5));
    const QDate tot = DateOf(data.at(6));
    if (!van.isValid() || !tot.isValid() || van > tot)
        RaiseBadJobData(JobOnkostenvergoeding);
    const bool opsplitsen = Bool(data.at(7));
    const bool nietBetaald = Bool(data.at(8));
    const bool betaald = Bool(data.at(10));
    // Minus one means no ceiling; it stays so when the parameter is absent or is not a number.
    qint64 plafond = -1;
    if (Bool(data.at(11))) {
        QSqlQuery p = session.Exec(S("SELECT P_OMSCHRIJVING FROM PARMTAB WHERE P_TYPE = 'DBPAR' AND UPPER(P_CODE) = 'PLAFONFV'"));
        bool ok = false;
        if (p.next()) {
            const double bedrag = p.value(0).toString().replace(u',', u'.').toDouble(&ok);
            // Amounts are whole numbers with four implied decimals, so "250,50" becomes 2505000.
            if (ok)
                plafond = qint64(bedrag * 10000);
        }
    }
    // The mode decides what the id stands for: 0 a school, 1 a staff member, 2 a governing body.
    // The school of the employment itself goes before that of its institution.
    const QString scope = mode == 0   ? S("COALESCE(DV_SCHOOL_FK, IS_SCHOOL_FK) = :ID")
                          : mode == 2 ? S("SC_INRICHTENDEMACHT_FK = :ID")
                                      : S("DV_PERSONEEL_FK = :ID");
    // Takes every record whose period touches the asked one, the end days included: days 10 to 20
    // match a request for 20 to 30. A record with one date counts as that single day; one without
    // dates is not found.
    QSqlQuery q = session.Exec(
        S("SELECT PB_ID, PB_TYPE_FKP, TP.P_CODE, PB_BEDRAG, PB_BEDRAG2, PB_BEDRAG3, PB_EENHEDEN, PB_VAN, PB_TOT, "
          "PB_BETAALDOP, DV_ID, DV_PERSONEEL_FK, COALESCE(DV_SCHOOL_FK, IS_SCHOOL_FK) "
          "FROM PERSONEELBEZOLDIGING JOIN DIENSTVERBAND ON DV_ID = PB_DIENSTVERBAND_FK "
          "JOIN PARMTAB TP ON TP.P_ID = PB_TYPE_FKP "
          "LEFT JOIN INSTELLING ON IS_ID = DV_INSTELLING_FK "
          "LEFT JOIN SCHOOL ON SC_ID = COALESCE(DV_SCHOOL_FK, IS_SCHOOL_FK) "
          "WHERE ") + scope +
            S(" AND COALESCE(PB_VAN, PB_TOT) <= :TOT AND COALESCE(PB_TOT, PB_VAN) >= :VAN "
              "ORDER BY DV_PERSONEEL_FK, PB_VAN, PB_ID"),
        {{S("ID"), id}, {S("VAN"), van}, {S("TOT"), tot}});
    // Keyed by staff member and kind, so employments at several schools come together in one row.
    // The map also sorts the rows by staff member and then by kind.
    QMap<std::pair<qint64, int>, TRij> rijen;
    while (q.next()) {
        if (!types.contains(q.value(1).toLongLong()))
            continue;
        const bool isBetaald = !q.value(9).isNull();
        // With both flags off all records pass; with both on none does, since a record is either
        // paid or not.
        if ((nietBetaald && isBetaald) || (betaald && !isBetaald))
            continue;
        const int soort = Soort(q.value(2).toString(), opsplitsen);
        TRij& rij = rijen[{q.value(11).toLongLong(), soort}];
        rij.PsID = q.value(11).toLongLong();
        rij.DvID = q.value(10).toLongLong();
        rij.ScID = q.value(12).toLongLong();
        rij.Bedrag += q.value(3).toLongLong();
        rij.Eenheden += q.value(6).toLongLong();
        // The same sum as Bedrag, kept apart because the ceiling is applied only to the amount in
        // J_CURRENCY1.
        rij.Bedrag1 += q.value(3).toLongLong();
        rij.Bedrag2 += q.value(4).toLongLong();
        rij.Bedrag3 += q.value(5).toLongLong();
        const QDate begin = DateOf(q.value(7));
        const QDate eind = DateOf(q.value(8));
        // The validity test of Eerste comes first, so the first valid date is taken whatever it
        // is. Records without a start date do not affect the earliest one.
        if (begin.isValid() && (!rij.Eerste.isValid() || begin < rij.Eerste))
            rij.Eerste = begin;
        if (eind.isValid() && (!rij.Laatste.isValid() || eind > rij.Laatste))
            rij.Laatste = eind;
        rij.Records << q.value(0).toString();
    }
    q.finish();
    Builtinjobs::ClearJobRows(session, JobOnkostenvergoeding, jobID);
    for (auto it = rijen.cbegin(); it != rijen.cend(); ++it) {
        const TRij& rij = it.value();
        const int soort = it.key().second;
        qint64 bedrag = rij.Bedrag;
        // Applies to the total of a staff member, not to each record: two FV records of 150 under
        // a ceiling of 250 give 250 in J_CURRENCY1 and 300 in J_CURRENCY3. Kind 1 exists only with
        // splitting on, so without it nothing is capped.
        if (plafond >= 0 && soort == 1 && bedrag > plafond)
            bedrag = plafond;
        // J_MEMO is the link to the marking run, which splits it at the commas; a change of
        // separator has to be made in both places. Dates that were never found are stored as null.
        session.InsertJobRow(JobOnkostenvergoeding, jobID, soort,
                             {{S("J_INTEGER1"), rij.PsID},
                              {S("J_INTEGER2"), rij.DvID},
                              {S("J_INTEGER3"), rij.ScID},
                              {S("J_CURRENCY1"), bedrag},
                              {S("J_CURRENCY2"), rij.Eenheden},
                              {S("J_CURRENCY3"), rij.Bedrag1},
                              {S("J_CURRENCY4"), rij.Bedrag2},
                              {S("J_CURRENCY5"), rij.Bedrag3},
                              {S("J_DATE2"), rij.Eerste.isValid() ? QVariant(rij.Eerste) : QVariant()},
                              {S("J_DATE3"), rij.Laatste.isValid() ? QVariant(rij.Laatste) : QVariant()},
                              {S("J_MEMO"), rij.Records.join(u',')}});
    }
    return {};
}

} // namespace

namespace Onkostenjobs {

void RegisterOnkostenJobs(TEmbeddedServer& server)
{
    // One handler serves listing and marking, so both fall under the same rights key.
    server.RegisterJobHandler(JobOnkostenvergoeding, {.Execute = Onkosten, .RightsKey = S(cRights)});
}

} // namespace Onkostenjobs
