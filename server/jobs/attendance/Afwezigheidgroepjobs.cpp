/*
 * Handles two jobs that change absences in bulk: one enters a code for the pupils of the ticked
 * classes on one day, the other replaces or deletes a code within a period. Neither has a prepare
 * step; the first takes its classes from the rows of a separate class selection job. The second
 * counts time in half days as consecutive whole numbers, so that splitting a record at the edges
 * of the period is plain adding and subtracting of 1. Both check the codes against the institution
 * before using them.
 */
#include "attendance/Afwezigheidgroepjobs.h"

#include "attendance/Afwezigheidsjobs.h"
#include "attendance/Afwezigheidskalender.h"
#include "rtl/Literal.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

using Qumoutils::RaiseServerError;

namespace {

using namespace Afwezigheidgroepjobs;

// A half day as one number: date and half (1 morning, 2 afternoon).
qint64 Half(const QDate& date, int hour)
{
    // Julian day 2460000 gives 4920000 for the morning and 4920001 for the afternoon; the next
    // morning is 4920002. Neighbouring half days thus differ by 1, also across midnight. An hour
    // other than 2 counts as morning.
    return date.toJulianDay() * 2 + (hour == 2 ? 1 : 0);
}

// Undoes Half: the integer division drops the half, so 4920000 and 4920001 both give day 2460000.
QDate DateOfHalf(qint64 half)
{
    return QDate::fromJulianDay(half / 2);
}

// Even numbers are mornings and odd ones afternoons, matching what Half adds.
int HourOfHalf(qint64 half)
{
    return half % 2 == 0 ? 1 : 2;
}

// A missing element and an unreadable date end in the same error. The size is tested first because
// at() may not be called with an index outside the list.
QDate JobDate(const QVariantList& data, int index, int jobType)
{
    const QDate date = index < data.size() ? Afwezigheidskalender::AsDate(data.at(index)) : QDate();
    if (!date.isValid())
        Builtinjobs::RaiseBadJobData(jobType);
    return date;
}

// False both for a code of another institution and for a code of this one that is not marked for
// pupils.
bool IsPupilCode(TEmbeddedSession& session, int codeID, int isID)
{
    QSqlQuery q = session.Exec(S("SELECT 1 FROM ABSENTIECODE "
                                 "WHERE AC_ID = :AC_ID AND AC_INSTELLING_FK = :IS_ID AND AC_LEERLING = '+'"),
                               {{S("AC_ID"), codeID}, {S("IS_ID"), isID}});
    return q.next();
}

// --- 65

TJobResult ExecuteInGroep(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // The ID of the class selection job whose rows are read below, not of the job being run.
    const int klasJobID = Builtinjobs::JobInt(data, 0, JobIngaveInGroep);
    const QDate datum = JobDate(data, 1, JobIngaveInGroep);
    // 0 stands for the whole day, 1 for the morning and 2 for the afternoon; other values are
    // refused.
    const int deel = Builtinjobs::JobInt(data, 2, JobIngaveInGroep);
    const int code = Builtinjobs::JobInt(data, 3, JobIngaveInGroep);
    if (deel < 0 || deel > 2 || code <= 0 || klasJobID <= 0)
        Builtinjobs::RaiseBadJobData(JobIngaveInGroep);
    // Goes from the ticked classes through their class groups to the enrolments whose career
    // record covers the date. DISTINCT keeps a pupil who is reached along several records from
    // being handled twice.
    QSqlQuery q = session.Exec(
        S("SELECT DISTINCT LB_INUIT_FK, KL_INSTELLING_FK FROM JOBDATA "
          "JOIN KLAS ON KL_ID = J_INTEGER1 JOIN KLASGROEP ON KG_KLAS_FK = KL_ID "
          "JOIN LOOPBAAN ON LB_KLASGROEP_FK = KG_ID "
          "WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID AND J_TYPERECORD = 0 AND J_BOOLEAN1 = '+' "
          "AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM ORDER BY LB_INUIT_FK"),
        {{S("JOBTYPE"), Builtinjobs::JobKlasSelectielijst}, {S("JOBID"), klasJobID}, {S("DATUM"), datum}});
    QList<std::pair<int, int>> inschrijvingen;
    while (q.next())
        inschrijvingen.append({q.value(0).toInt(), q.value(1).toInt()});
    q.finish();
    for (const auto& [iuID, isID] : inschrijvingen) {
        // Checked per pupil, since the institution comes from the pupil's class and the ticked
        // classes may differ in it.
        if (!IsPupilCode(session, code, isID))
            RaiseServerError(S("De afwezigheidscode %1 is geen leerlingcode van de instelling.").arg(code));
        // With deel 0 both halves are written, with deel 2 only hour 2.
        for (int hour = 1; hour <= 2; ++hour)
            if (deel == 0 || deel == hour)
                Afwezigheidsjobs::OverwriteHalf(session, iuID, isID, datum, hour, code, QVariant());
    }
    return {};
}

// --- 119

void CopyRow(TEmbeddedSession& session, int afID, qint64 van, qint64 tot)
{
    // Copies the record as it stands in the table, including its code, with another period. It
    // must therefore run before the original is updated or deleted. The weekday columns become 0,
    // the value ExecuteOmzetten selects on.
    session.Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_VANUUR, AF_TOT, "
                   "AF_TOTUUR, AF_VANWEEKDAG, AF_TOTWEEKDAG, AF_REFERENTIE, AF_BRIEFJEVAN_FKP, AF_COMMENTAAR, "
                   "AF_VERANDERDDOOR, AF_VERANDERDOP) "
                   "SELECT :NEW_ID, AF_INUIT_FK, AF_CODE_FKP, :VAN, :VANUUR, :TOT, :TOTUUR, 0, 0, "
                   "AF_REFERENTIE, AF_BRIEFJEVAN_FKP, AF_COMMENTAAR, :QUMO_USER, :QUMO_NOW "
                   "FROM AFWEZIGHEID WHERE AF_ID = :AF_ID"),
                 {{S("NEW_ID"), session.NextGeneratorValue(S("GEN_AFWEZIGHEID"))},
                  {S("VAN"), DateOfHalf(van)},
                  {S("VANUUR"), HourOfHalf(van)},
                  {S("TOT"), DateOfHalf(tot)},
                  {S("TOTUUR"), HourOfHalf(tot)},
                  {S("AF_ID"), afID}});
}

// Cuts each record with the old code at the edges of the period and changes or deletes only the
// part inside. The two dates may come in either order; -1 as the new code means delete.
TJobResult ExecuteOmzetten(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    const int isID = Builtinjobs::JobInt(data, 0, JobOmzettenCodes);
    QDate eerste = JobDate(data, 1, JobOmzettenCodes);
    QDate tweede = JobDate(data, 2, JobOmzettenCodes);
    const int code = Builtinjobs::JobInt(data, 3, JobOmzettenCodes);
    const int nieuw = Builtinjobs::JobInt(data, 4, JobOmzettenCodes);
    if (eerste > tweede)
        std::swap(eerste, tweede);
    // The old code only has to belong to the institution, whereas the new one must also be a pupil
    // code. The search for absences has no condition on the institution, so this check is what
    // confines it.
    QSqlQuery c = session.Exec(S("SELECT 1 FROM ABSENTIECODE WHERE AC_ID = :AC_ID AND AC_INSTELLING_FK = :IS_ID"),
                               {{S("AC_ID"), code}, {S("IS_ID"), isID}});
    if (!c.next())
        RaiseServerError(S("De afwezigheidscode %1 hoort niet bij de instelling.").arg(code));
    c.finish();
    if (nieuw != -1 && !IsPupilCode(session, nieuw, isID))
        RaiseServerError(S("De afwezigheidscode %1 is geen leerlingcode van de instelling.").arg(nieuw));
    // The period covers whole days, from the morning of the first date up to and including the
    // afternoon of the last.
    const qint64 lo = Half(eerste, 1);
    const qint64 hi = Half(tweede, 2);
    QSqlQuery q = session.Exec(S("SELECT AF_ID, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR FROM AFWEZIGHEID "
                                 "WHERE AF_CODE_FKP = :CODE AND AF_VANWEEKDAG = 0 AND AF_VAN <= :TWEEDE "
                                 "AND AF_TOT >= :EERSTE ORDER BY AF_ID"),
                               {{S("CODE"), code}, {S("EERSTE"), eerste}, {S("TWEEDE"), tweede}});
    struct TRow
    {
        int ID;
        qint64 Van;
        qint64 Tot;
    };
    // The list is complete before the first change, because CopyRow adds records with the same
    // code to the table being read.
    QList<TRow> rows;
    while (q.next()) {
        // An hour that is not filled in widens the record: the start falls back to the morning and
        // the end to the afternoon, so one day without hours counts as two halves.
        const qint64 van = Half(Afwezigheidskalender::AsDate(q.value(1)), q.value(2).toInt() == 2 ? 2 : 1);
        const qint64 tot = Half(Afwezigheidskalender::AsDate(q.value(3)), q.value(4).toInt() == 1 ? 1 : 2);
        // A record whose end lies before its start is left as it is.
        if (van <= hi && tot >= lo && van <= tot)
            rows.append({q.value(0).toInt(), van, tot});
    }
    q.finish();
    for (const TRow& row : rows) {
        // The parts outside the period keep the old code as rows of their own.
        if (row.Van < lo)
            CopyRow(session, row.ID, row.Van, lo - 1);
        // For a period of Tuesday and Wednesday, a record from Monday afternoon to Thursday
        // morning leaves two copies, Monday afternoon and Thursday morning, and itself shrinks to
        // the two days between.
        if (row.Tot > hi)
            CopyRow(session, row.ID, hi + 1, row.Tot);
        const qint64 van = qMax(row.Van, lo);
        const qint64 tot = qMin(row.Tot, hi);
        if (nieuw == -1) {
            // The copies made above are separate records, so the parts outside the period survive
            // this.
            session.Exec(S("DELETE FROM AFWEZIGHEID WHERE AF_ID = :AF_ID"), {{S("AF_ID"), row.ID}});
            continue;
        }
        // The original keeps its ID, reference and comment; only its code, period and change stamp
        // are replaced.
        session.Exec(S("UPDATE AFWEZIGHEID SET AF_CODE_FKP = :CODE, AF_VAN = :VAN, AF_VANUUR = :VANUUR, AF_TOT = :TOT, "
                       "AF_TOTUUR = :TOTUUR, AF_VERANDERDDOOR = :QUMO_USER, AF_VERANDERDOP = :QUMO_NOW "
                       "WHERE AF_ID = :AF_ID"),
                     {{S("CODE"), nieuw},
                      {S("VAN"), DateOfHalf(van)},
                      {S("VANUUR"), HourOfHalf(van)},
                      {S("TOT"), DateOfHalf(tot)},
                      {S("TOTUUR"), HourOfHalf(tot)},
                      {S("AF_ID"), row.ID}});
    }
    return {};
}

} // namespace

namespace Afwezigheidgroepjobs {

void RegisterAfwezigheidgroepJobs(TEmbeddedServer& server)
{
    // Only Execute does work here; Clean is empty for both jobs, and each has its own rights key.
    server.RegisterJobHandler(JobIngaveInGroep, {
                                                    .Execute = &ExecuteInGroep,
                                                    .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                    .RightsKey = S("TAfwezigInGroepForm"),
                                                });

    server.RegisterJobHandler(JobOmzettenCodes, {
                                                    .Execute = &ExecuteOmzetten,
                                                    .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                    .RightsKey = S("TCodeOmzettenForm"),
                                                });
}

} // namespace Afwezigheidgroepjobs
