/*
 * Lets a user edit the teacher and hours lines of an institution's variants through job rows, and
 * compares planned with required lesson periods. Voorbereiden fills the job rows on a work date;
 * Uitvoeren later reads the same rows by job id and turns each into an update, insert or delete,
 * so it relies on the column layout Voorbereiden chose. CheckLestijden stands apart: it computes
 * and writes its result rows in one go. Hours and percentages travel as raw currency, whole
 * numbers of 1/10000.
 */
#include "Vwolesverdelingjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QList>
#include <QSqlQuery>
#include <QVariantList>

#include <cmath>

namespace {

using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;
using namespace Vwolesverdelingjobs;

constexpr auto cLesverdelingRights = "TVWOLesverdelingForm";
constexpr auto cCheckRights = "TVWOCheckAantalLesmomentenForm";
constexpr int cRecordLijn = 1;
// Bit value of VWL_FLAGS: the lesson lapses.
constexpr int cVervalt = 2;

// Day numbers of zero or less count as no date here, so a 0 sent for an unset date ends in bad job
// data at the callers.
QDate DatumVan(const QVariant& value)
{
    const int type = value.metaType().id();
    if (type == QMetaType::QString || type == QMetaType::QDate || type == QMetaType::QDateTime)
        return Builtinjobs::DateOf(value);
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok || !std::isfinite(d) || d <= 0)
        return {};
    return Sysutils::DateTimeToQDateTime(d).date();
}

QString Iso(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

// Ids of zero or less, and values that are no number, become null. An unset choice is thus stored
// as a null reference, and the checks in Uitvoeren need to test for null alone.
QVariant NullAlsLeeg(const QVariant& value)
{
    return value.isNull() || value.toLongLong() <= 0 ? QVariant() : value;
}

void Voorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cLesverdelingRights), urEdit);
    const QVariantList data = jobData.toList();
    // Three values must be sent, though the last one is not read.
    if (data.size() != 3)
        RaiseBadJobData(JobLesverdeling);
    const int instelling = JobInt(data, 0, JobLesverdeling);
    const QDate werkdatum = DatumVan(data.at(1));
    if (!werkdatum.isValid())
        RaiseBadJobData(JobLesverdeling);
    Builtinjobs::ClearJobRows(session, JobLesverdeling, jobID);
    // The variants of the institution on the work date, with their lines
    // (a variant without any gives one row without line).
    QSqlQuery q = session.Exec(
        S("SELECT IMV_ID, IMV_VWOKLAS_FK, VD3_ID, VD3_LESGEVER_FK, VD3_TITULARIS_FK, VD3_OFFICIEELVAK_FK, VD3_UREN "
          "FROM VWOINGMODULEVARIANT "
          "JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = IMV_INGOPLEIDINGSVARIANT_FK "
          "LEFT JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK "
          "LEFT JOIN VWOINGMODULEVARDOC3B ON VD3_VWOINGMODULEVARIANT_FK = IMV_ID "
          "WHERE CIO_INSTELLING_FK = :IS "
          "  AND COALESCE(IMV_LESVAN, VWK_VAN, IMV_VAN) <= :D AND COALESCE(IMV_LESTOT, VWK_TOT, IMV_TOT) >= :D "
          "ORDER BY VWK_CODE, IMV_LESVAN, IMV_ID, VD3_ID"),
        {{S("IS"), instelling}, {S("D"), Iso(werkdatum)}});
    // Each bound in the query falls back by itself, from lesson period to class to the variant's
    // own dates: a variant with a lesson start but no lesson end is held against its class's end.
    // If all three are null for a bound, the comparison is not true and the variant gives no row.
    while (q.next()) {
        // The line id tells a stored line from the nulls the outer join gives for a variant
        // without lines; such a row gets 0 hours instead of null.
        const bool lijn = !q.value(2).isNull();
        session.InsertJobRow(JobLesverdeling, jobID, cRecordLijn,
                             {{S("J_INTEGER1"), q.value(2)},
                              {S("J_INTEGER2"), q.value(0)},
                              {S("J_INTEGER3"), q.value(3)},
                              {S("J_INTEGER4"), q.value(4)},
                              {S("J_INTEGER5"), q.value(5)},
                              {S("J_INTEGER6"), q.value(1)},
                              {S("J_CURRENCY1"), lijn ? q.value(6) : QVariant(qint64(0))}});
    }
}

// The changes come from the job rows; of jobData just the number of values is checked. J_INTEGER6,
// the class, is not read back because a line hangs on its variant.
TJobResult Uitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cLesverdelingRights), urEdit);
    const QVariantList data = jobData.toList();
    if (data.size() != 3)
        RaiseBadJobData(JobLesverdeling);
    QSqlQuery q = session.Exec(S("SELECT J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_INTEGER5, J_CURRENCY1 "
                                 "FROM JOBDATA WHERE J_JOBID = :JOB AND J_JOBTYPE = :TYPE ORDER BY J_ID"),
                               {{S("JOB"), jobID}, {S("TYPE"), JobLesverdeling}});
    struct TRij
    {
        QVariant Lijn, Variant, Lesgever, Titularis, Vak;
        // Raw currency units: 2.5 hours is 25000. The value goes to VD3_UREN unconverted.
        qint64 Uren = 0;
    };
    // The rows are all read, with their ids normalised, before the first write to the lines.
    QList<TRij> rijen;
    while (q.next())
        rijen << TRij{q.value(0), q.value(1), NullAlsLeeg(q.value(2)), NullAlsLeeg(q.value(3)), NullAlsLeeg(q.value(4)),
                      q.value(5).toLongLong()};
    for (const TRij& rij : std::as_const(rijen)) {
        if (rij.Variant.isNull())
            continue;
        // The titular plays no part in this: a row with 0 hours and a titular but no teacher is
        // still empty, so its line is deleted.
        const bool leeg = rij.Uren == 0 && rij.Lesgever.isNull();
        // A teacher with 0 hours is not empty either, so that row needs a titular just as a row
        // with hours does.
        if (!leeg && (rij.Lesgever.isNull() || rij.Titularis.isNull()))
            Qumoutils::RaiseServerError(S(LesgeverVerplicht));
        // An empty row without line matches neither branch and leaves nothing behind, which is
        // what happens to the rows prepared for variants nobody filled in.
        if (!rij.Lijn.isNull()) {
            if (leeg) {
                session.Exec(S("DELETE FROM VWOINGMODULEVARDOC3B WHERE VD3_ID = :ID"), {{S("ID"), rij.Lijn}});
                continue;
            }
            session.Exec(S("UPDATE VWOINGMODULEVARDOC3B SET VD3_UREN = :UREN, VD3_LESGEVER_FK = :PS, "
                           "VD3_TITULARIS_FK = :TIT, VD3_OFFICIEELVAK_FK = :OV, VD3_VERANDERDDOOR = :QUMO_USER, "
                           "VD3_VERANDERDOP = :QUMO_NOW WHERE VD3_ID = :ID"),
                         {{S("UREN"), rij.Uren},
                          {S("PS"), rij.Lesgever},
                          {S("TIT"), rij.Titularis},
                          {S("OV"), rij.Vak},
                          {S("ID"), rij.Lijn}});
        } else if (!leeg) {
            session.Exec(S("INSERT INTO VWOINGMODULEVARDOC3B (VD3_ID, VD3_VWOINGMODULEVARIANT_FK, VD3_UREN, "
                           "VD3_LESGEVER_FK, VD3_TITULARIS_FK, VD3_OFFICIEELVAK_FK, VD3_VERANDERDDOOR, VD3_VERANDERDOP) "
                           "VALUES (:ID, :IMV, :UREN, :PS, :TIT, :OV, :QUMO_USER, :QUMO_NOW)"),
                         {{S("ID"), session.NextGeneratorValue(S("GEN_VWOINGMODULEVARDOC3B"))},
                          {S("IMV"), rij.Variant},
                          {S("UREN"), rij.Uren},
                          {S("PS"), rij.Lesgever},
                          {S("TIT"), rij.Titularis},
                          {S("OV"), rij.Vak}});
        }
    }
    return {};
}

// The second value is not read. The rows are cleared and rebuilt within this one call, so a
// repeated run does not add to the earlier result.
TJobResult CheckLestijden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cCheckRights), urEdit);
    const QVariantList data = jobData.toList();
    if (data.size() != 4)
        RaiseBadJobData(JobCheckLestijden);
    const int instelling = JobInt(data, 0, JobCheckLestijden);
    const QDate begin = DatumVan(data.at(2));
    const QDate einde = DatumVan(data.at(3));
    if (!begin.isValid() || !einde.isValid())
        RaiseBadJobData(JobCheckLestijden);
    Builtinjobs::ClearJobRows(session, JobCheckLestijden, jobID);
    // The required periods are the organisation's minus distance, deliberation and workplace
    // learning. A null in one of the subtracted columns makes the whole difference null, which
    // reads as 0 below.
    QSqlQuery q = session.Exec(
        S("SELECT VWK_ID, IMV_ID, VOM_ID, IMV_LESTIJDENAFSTANDSONDERWIJS, COALESCE(VMV_LESTIJDENORGANISATIE, 0), "
          "       (SELECT COALESCE(SUM(VWL_LESUREN), 0) FROM VWOLESMOMENT "
          "         WHERE VWL_INGMODULEVARIANT_FK = IMV_ID AND (VWL_FLAGS & :VERVALT) = 0), "
          "       COALESCE(VMV_LESTIJDENORGANISATIE, 0) - IMV_LESTIJDENAFSTANDSONDERWIJS - IMV_LESTIJDENDELIBERATIE "
          "         - IMV_LESTIJDENWERKPLEKLEREN, "
          "       IMV_LESVAN, IMV_LESTOT, IMV_REGISTRATIEMOMENT, IMV_AFGELASTOP "
          "FROM VWOKLAS "
          "JOIN VWOINGMODULEVARIANT ON IMV_VWOKLAS_FK = VWK_ID "
          "JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK "
          "JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK "
          "WHERE VWK_INSTELLING_FK = :IS AND VWK_VAN >= :BEGIN AND VWK_VAN <= :EINDE "
          "ORDER BY VWK_CODE, VWK_ID, IMV_LESVAN, IMV_ID"),
        {{S("VERVALT"), cVervalt}, {S("IS"), instelling}, {S("BEGIN"), Iso(begin)}, {S("EINDE"), Iso(einde)}});
    while (q.next()) {
        // The sum of VWL_LESUREN is already in 1/10000 units and is taken raw, while the required
        // number counts whole periods and is converted. Swapping the two would put them a factor
        // 10000 apart.
        const Currency gepland = Currency::FromRaw(q.value(5).toLongLong());
        const Currency vereist = Currency(q.value(6).toLongLong());
        // A requirement of zero or less gives 0 percent, which also avoids a division by zero.
        const Currency percentage =
            vereist > Currency() ? CurrencyRounding::RoundHalfEven(gepland / vereist * 100, 4) : Currency();
        // With 30 planned of 40 required the percentage is 75, and 40 * 92 / 100 - 30 leaves 6.8
        // to plan. With 37 planned it is 92.5, so nothing is left; exactly 92 also counts as
        // reached.
        const Currency nogTePlannen = vereist > Currency() && percentage < Currency(92)
                                          ? CurrencyRounding::RoundHalfEven(vereist * 92 / 100 - gepland, 4)
                                          : Currency();
        session.InsertJobRow(JobCheckLestijden, jobID, 1,
                             {{S("J_INTEGER1"), q.value(0)},
                              {S("J_INTEGER2"), q.value(1)},
                              {S("J_INTEGER3"), q.value(2)},
                              {S("J_INTEGER4"), q.value(3)},
                              {S("J_INTEGER5"), q.value(4)},
                              {S("J_CURRENCY1"), gepland.Raw()},
                              {S("J_CURRENCY2"), vereist.Raw()},
                              {S("J_CURRENCY3"), percentage.Raw()},
                              {S("J_CURRENCY4"), nogTePlannen.Raw()},
                              {S("J_DATE1"), q.value(7)},
                              {S("J_DATE2"), q.value(8)},
                              {S("J_DATE3"), q.value(9)},
                              {S("J_DATE4"), q.value(10)}});
    }
    return {};
}

} // namespace

namespace Vwolesverdelingjobs {

void RegisterVwolesverdelingJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobLesverdeling, {
                                                   .Prepare = &Voorbereiden,
                                                   .Execute = &Uitvoeren,
                                                   .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                   .RightsKey = S(cLesverdelingRights),
                                               });

    // This job has no Prepare, since CheckLestijden makes its own rows when executed.
    server.RegisterJobHandler(JobCheckLestijden, {
                                                     .Execute = &CheckLestijden,
                                                     .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                     .RightsKey = S(cCheckRights),
                                                 });
}

} // namespace Vwolesverdelingjobs
