/*
 * Records a strike as service interruptions for the staff of one institution, in two steps with a
 * choice by the user in between. Prepare stores one unticked job row per staff member, with the
 * period and the strike's totals. Execute later picks up the ticked rows and works from the values
 * stored in them. Both steps read the same job data through ReadStakingData, and the rows in
 * JOBDATA are the state they share.
 */
#include "jobs/Stakingvoordeeljobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

#include <cmath>

namespace {

using Stakingvoordeeljobs::JobStakingInGroep;

// Gives the date as yyyy-MM-dd text, the form in which this code passes dates to its queries on
// contracts and interruptions.
QString Iso(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

// Dagen and Uren are amounts per strike day; PrepareStaking multiplies them by the length of the
// period.
struct TStakingData
{
    int ISID = -1;
    QDate Van;
    QDate Tot;
    double Dagen = 0;
    int Uren = 0;
};

// Checks the count and the period and reads the first five values; the other four are required but
// not used here. A strike of one day, with equal first and last day, is accepted.
TStakingData ReadStakingData(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 9)
        Builtinjobs::RaiseBadJobData(JobStakingInGroep);
    TStakingData result;
    result.ISID = Builtinjobs::JobInt(data, 0, JobStakingInGroep);
    result.Van = Builtinjobs::DateOf(data.at(1));
    result.Tot = Builtinjobs::DateOf(data.at(2));
    if (!result.Van.isValid() || !result.Tot.isValid() || result.Tot < result.Van)
        Builtinjobs::RaiseBadJobData(JobStakingInGroep);
    result.Dagen = data.at(3).toDouble();
    result.Uren = data.at(4).toInt();
    return result;
}

// A contract counts when it starts no later than the last strike day and ends no earlier than the
// first, an empty date being open. One without an institution counts through the institution's
// school. Existing interruptions are matched on the same kind of overlap, so sharing a single day
// is enough.
void PrepareStaking(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TStakingData data = ReadStakingData(jobData);
    // Both end days count, hence the 1: 3 to 5 March is 3 days. At 0.5 day and 4 hours per day the
    // rows then get 1.5 days and 12 hours. Weekends within the period are counted as well.
    const qint64 aantalDagen = data.Van.daysTo(data.Tot) + 1;
    // Preparing again replaces the list instead of doubling it, which also drops ticks set
    // earlier.
    Builtinjobs::ClearJobRows(session, JobStakingInGroep, jobID);
    // One row per staff member, on his first contract in the institution.
    QSqlQuery q = session.Exec(
        S("SELECT MIN(DV_ID), PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, "
          "  (SELECT COUNT(*) FROM DIENSTONDERBREKING WHERE DO_PERSONEEL_FK = PS_ID "
          "     AND DO_BEGINDATUM <= :TOT AND DO_EINDDATUM >= :VAN) "
          "FROM DIENSTVERBAND JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK "
          "JOIN INSTELLING ON IS_ID = :IS_ID "
          "WHERE (DV_INSTELLING_FK = IS_ID OR (DV_INSTELLING_FK IS NULL AND DV_SCHOOL_FK = IS_SCHOOL_FK)) "
          "  AND (DV_VAN IS NULL OR DV_VAN <= :TOT) AND (DV_TOT IS NULL OR DV_TOT >= :VAN) "
          "GROUP BY PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER, PS_NAAMSORT, PS_VOORNAAMSORT "
          "ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, PS_ID"),
        {{S("IS_ID"), data.ISID}, {S("VAN"), Iso(data.Van)}, {S("TOT"), Iso(data.Tot)}});
    // The rows are collected first and stored after the loop, so no insert runs while the select
    // is still being read.
    QList<TParamValues> rows;
    while (q.next())
        rows.append({{S("J_INTEGER1"), q.value(1)},
                     {S("J_INTEGER2"), q.value(0)},
                     {S("J_INTEGER3"), data.ISID},
                     {S("J_INTEGER5"), int(data.Uren * aantalDagen)},
                     {S("J_FLOAT1"), data.Dagen * double(aantalDagen)},
                     {S("J_SHORTTEXT1"), q.value(2)},
                     {S("J_LONGTEXT1"), q.value(3)},
                     {S("J_LONGTEXT2"), q.value(4)},
                     {S("J_TEXT1"), q.value(5)},
                     {S("J_DATE1"), QDate::currentDate()},
                     {S("J_DATE2"), data.Van},
                     {S("J_DATE3"), data.Tot},
                     {S("J_BOOLEAN2"), q.value(6).toInt() > 0 ? S("+") : S("-")},
                     {S("J_BOOLEAN1"), S("-")}});
    for (const auto& row : std::as_const(rows))
        session.InsertJobRow(JobStakingInGroep, jobID, 0, row);
}

// Days and hours are stored in units of 1/10000, so 1.5 becomes 15000.
qint64 Raw(double value)
{
    return std::llround(value * 10000.0);
}

// Handles the ticked rows in the order of their ids. The overlap flag comes from the row as
// Prepare stored it and is not computed again here.
TJobResult ExecuteStaking(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    // Called only for its checks: the result is dropped, because period, days and hours come from
    // the job rows.
    ReadStakingData(jobData);
    session.RequireRight(S("TPersoneelDOForm"), urInsert);
    // MIN gives one row even when no code matches, holding NULL, so the null test is what detects
    // a missing code. With several matches the lowest id is used.
    QSqlQuery code = session.Exec(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'TPDO' AND P_CODE = '045'"));
    if (!code.next() || code.value(0).isNull())
        Qumoutils::RaiseServerError(S("Serverjob %d: de dienstonderbrekingscode 045 ontbreekt in de tabel TPDO"),
                                    {JobStakingInGroep});
    const QVariant codeID = code.value(0);
    QSqlQuery q = session.Exec(S("SELECT J_ID, J_INTEGER1, J_INTEGER5, J_FLOAT1, J_DATE2, J_DATE3, J_BOOLEAN2 "
                                 "FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID "
                                 "  AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                               {{S("JOBTYPE"), JobStakingInGroep}, {S("JOBID"), jobID}});
    QList<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        // The order follows the select: 0 the row id, 1 the staff member, 2 the hours, 3 the days,
        // 4 and 5 the period, 6 the overlap flag. The code below addresses the values by these
        // positions.
        for (int i = 0; i < 7; ++i)
            row << q.value(i);
        rows << row;
    }
    for (const QVariantList& row : std::as_const(rows)) {
        if (row.at(6).toString() == QLatin1String("+")) {
            session.Exec(S("UPDATE JOBDATA SET J_LONGTEXT3 = :TEKST WHERE J_ID = :J_ID"),
                         {{S("TEKST"), S("Overlapt met een bestaande dienstonderbreking: geen DO045.")},
                          {S("J_ID"), row.at(0)}});
            continue;
        }
        // The id is drawn before the insert because it is needed twice: as key of the interruption
        // and in J_INTEGER6, which ties the job row to it.
        const qint64 doID = session.NextGeneratorValue(S("GEN_DIENSTONDERBREKING"));
        session.Exec(S("INSERT INTO DIENSTONDERBREKING (DO_ID, DO_PERSONEEL_FK, DO_CODE_FKP, DO_BEGINDATUM, "
                       "DO_EINDDATUM, DO_STAKINGSDAGEN, DO_STAKINGSUREN, DO_VERANDERDDOOR, DO_VERANDERDOP) "
                       "VALUES (:DO_ID, :PS_ID, :CODE, :VAN, :TOT, :DAGEN, :UREN, :QUMO_USER, :QUMO_NOW)"),
                     {{S("DO_ID"), doID},
                      {S("PS_ID"), row.at(1)},
                      {S("CODE"), codeID},
                      {S("VAN"), Iso(Builtinjobs::DateOf(row.at(4)))},
                      {S("TOT"), Iso(Builtinjobs::DateOf(row.at(5)))},
                      {S("DAGEN"), Raw(row.at(3).toDouble())},
                      {S("UREN"), Raw(row.at(2).toDouble())}});
        session.Exec(S("UPDATE JOBDATA SET J_INTEGER6 = :DO_ID, J_LONGTEXT3 = :TEKST WHERE J_ID = :J_ID"),
                     {{S("DO_ID"), doID}, {S("TEKST"), S("DO045 aangemaakt.")}, {S("J_ID"), row.at(0)}});
    }
    return TJobResult{};
}

} // namespace

namespace Stakingvoordeeljobs {

void RegisterStakingVoordeelJobs(TEmbeddedServer& server)
{
    // Clean is deliberately an empty function, so the rows and their remarks stay after the job
    // until a new Prepare with the same job id clears them.
    server.RegisterJobHandler(JobStakingInGroep, {
                                                     .Prepare = &PrepareStaking,
                                                     .Execute = &ExecuteStaking,
                                                     .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                     .RightsKey = S("TPSStakingInGroepForm"),
                                                 });
}

} // namespace Stakingvoordeeljobs
