/*
 * Lists the latest department call per pupil or enrolment of a school and puts ticked calls back
 * in the queue. Prepare and Execute both check the job data through Lees. Prepare clears the old
 * rows, reads the enrolments with one query, filters them in memory, then adds call details and
 * writes the rows. Execute does not query the enrolments again: it works from the rows that
 * Prepare stored under the same job id, so Prepare has to run first.
 */
#include "Discimusdkosyncjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QSet>
#include <QSqlQuery>

namespace Discimusdkosyncjobs {

namespace {

constexpr auto cRights = "TDiscimusDKOSyncForm";
constexpr int cJob = JobDiscimusDKOSynchronisatie;

// Keeps four of the five job values; the one at index 1 is not read.
struct TData
{
    int School = -1;
    int Stap = 0;
    int Schooljaar = -1;
    bool EnkelFouten = false;
};

// Accepts exactly five values and a step of 0 or 1, so the callers can treat every step other than
// 0 as the enrolment step.
TData Lees(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 5)
        Builtinjobs::RaiseBadJobData(cJob);
    TData d;
    d.School = Builtinjobs::JobInt(data, 0, cJob);
    d.Stap = Builtinjobs::JobInt(data, 2, cJob);
    d.Schooljaar = Builtinjobs::JobInt(data, 3, cJob);
    const QVariant fouten = data.at(4);
    // A text counts as true only when it is "+" or "true" in whatever case, so the text "1" gives
    // false. Other types follow QVariant's conversion, where the number 1 gives true.
    d.EnkelFouten = fouten.typeId() == QMetaType::QString
                        ? (fouten.toString() == QLatin1String("+") || fouten.toString().compare(S("true"), Qt::CaseInsensitive) == 0)
                        : fouten.toBool();
    if (d.Stap != 0 && d.Stap != 1)
        Builtinjobs::RaiseBadJobData(cJob);
    return d;
}

// Without a call both texts are empty and the result is false, which is why Prepare tests
// separately whether a call exists.
bool Mislukt(const QString& status, const QString& foutcode)
{
    return status == QLatin1String("R")
           || QStringList{S("C"), S("D"), S("F"), S("I")}.contains(foutcode);
}

void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRights), urRead);
    const TData d = Lees(jobData);
    Builtinjobs::ClearJobRows(session, cJob, jobID);
    // The enrolments of the school running in the school year, with the
    // department id of the step's object and its last call.
    const QString object = d.Stap == 0 ? S("LL_ID") : S("IU_ID");
    // The left joins keep enrolments that have no institution, department id or call yet.
    // MAX(WC_ID) picks the last call, and MIN(IS_ID) stops a school with several institutions from
    // repeating each enrolment: with institutions 4 and 9 only 4 is joined. An enrolment belongs
    // to the year when at least one day overlaps. The %1 is one of two fixed column names.
    QSqlQuery q = session.Exec(
        S("SELECT LL_ID, IU_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, IU_STAMBOEKNUMMER, IU_DATUMINSCHRIJVING, "
          "IU_DATUMUITSCHRIJVING, IU_VERANDERDOP, IS_ID, ID_ID, ID_STATUSOBJECT, WC_ID, WC_CALLSTATUS, "
          "WC_CALLFOUTCODE, WC_LAATSTECALL, WC_AANMAAKOP "
          "FROM INUIT "
          "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "JOIN SCHOOLJAAR ON SJ_ID = :SJ "
          "LEFT JOIN INSTELLING ON IS_SCHOOL_FK = IU_SCHOOL_FK "
          "LEFT JOIN DISCIMUSID ON ID_SCHOOL_FK = IU_SCHOOL_FK AND ID_TYPE = :TYPE AND ID_DATA_FK = %1 "
          "LEFT JOIN WEBSERVICECALL ON WC_ID = (SELECT MAX(C.WC_ID) FROM WEBSERVICECALL C "
          " WHERE C.WC_DISCIMUSID_FK = ID_ID AND C.WC_SCHOOL_FK = IU_SCHOOL_FK) "
          "WHERE IU_SCHOOL_FK = :SC AND IU_DATUMINSCHRIJVING <= SJ_GELDIGTOT "
          "AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= SJ_GELDIGVAN) "
          "AND (IS_ID IS NULL OR IS_ID = (SELECT MIN(I.IS_ID) FROM INSTELLING I WHERE I.IS_SCHOOL_FK = IU_SCHOOL_FK)) "
          "ORDER BY LL_NAAM, LL_VOORNAAM, IU_ID")
            .arg(object),
        {{S("SC"), d.School}, {S("SJ"), d.Schooljaar}, {S("TYPE"), d.Stap == 0 ? 1 : 2}});
    struct TRij
    {
        TParamValues Waarden;
        QVariant Call;
    };
    QList<TRij> rijen;
    QSet<QString> gezien;
    while (q.next()) {
        // Step 0 lists each pupil once, with his first enrolment of the year.
        const QString sleutel = d.Stap == 0 ? q.value(0).toString() : q.value(1).toString();
        // The first enrolment is the one with the lowest IU_ID, since the query orders on that
        // within a name. In step 1 the key is the enrolment itself, so only repeated result rows
        // drop out here.
        if (gezien.contains(sleutel))
            continue;
        gezien.insert(sleutel);
        const QString status = q.value(13).toString();
        const QString foutcode = q.value(14).toString();
        const bool verzonden = !q.value(12).isNull();
        int wijzigingen = 0;
        if (d.Stap == 1) {
            const QDateTime gewijzigd = q.value(8).toDateTime();
            // A call without a last attempt is dated by its creation. An enrolment changed at
            // 10:00 after a call at 09:00 sets bit 0; equal times do not.
            const QDateTime laatste = q.value(15).isNull() ? q.value(16).toDateTime() : q.value(15).toDateTime();
            if (!verzonden || (gewijzigd.isValid() && laatste.isValid() && gewijzigd > laatste))
                wijzigingen |= 1;
        }
        // In step 0 the change flags stay 0, so there only a missing or failed call keeps a row in
        // the filtered list.
        if (d.EnkelFouten && verzonden && !Mislukt(status, foutcode) && (wijzigingen & 1) == 0)
            continue;
        TRij rij;
        rij.Call = q.value(12);
        rij.Waarden = {{S("J_INTEGER1"), q.value(0)},
                       {S("J_INTEGER2"), q.value(1)},
                       {S("J_LONGTEXT1"), q.value(2).toString().left(80)},
                       {S("J_LONGTEXT2"), q.value(3).toString().left(80)},
                       {S("J_DATE3"), q.value(4)},
                       {S("J_TEXT1"), q.value(5)},
                       {S("J_DATE1"), q.value(6)},
                       {S("J_DATE2"), q.value(7)},
                       {S("J_INTEGER3"), q.value(9)},
                       {S("J_INTEGER6"), d.School},
                       {S("J_BIGINT2"), q.value(10)},
                       {S("J_INTEGER5"), q.value(11)},
                       {S("J_BIGINT1"), q.value(12)},
                       {S("J_SHORTTEXT1"), status},
                       {S("J_SHORTTEXT2"), foutcode},
                       {S("J_BOOLEAN1"), S("-")}};
        if (d.Stap == 1)
            rij.Waarden.append({S("J_INTEGER4"), wijzigingen});
        rijen << rij;
    }
    for (TRij& rij : rijen) {
        // Only the newest detail record is used. Rows without a call, or whose call has no
        // details, leave both message fields unset.
        if (!rij.Call.isNull()) {
            QSqlQuery detail = session.Exec(
                S("SELECT WCD_FOUTBOODSCHAP, WCD_DETAILS FROM WEBSERVICECALLDETAIL WHERE WCD_WEBSERVICECALL_FK = :WC "
                  "ORDER BY WCD_ID DESC"),
                {{S("WC"), rij.Call}});
            if (detail.next()) {
                rij.Waarden.append({S("J_EXTRALONGTEXT1"), detail.value(0).toString().left(255)});
                rij.Waarden.append({S("J_MEMO"), detail.value(1).toString()});
            }
        }
        session.InsertJobRow(cJob, jobID, d.Stap, rij.Waarden);
    }
}

// The job data is parsed only to reject malformed input; the job id alone decides which rows
// count. The result text is the number of calls requeued, "0" when nothing was ticked.
TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRights), urEdit);
    Lees(jobData);
    QSqlQuery q = session.Exec(S("SELECT J_BIGINT1 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE "
                                 "AND J_BOOLEAN1 = '+' AND J_BIGINT1 IS NOT NULL"),
                               {{S("JOBID"), jobID}, {S("JOBTYPE"), cJob}});
    QList<qint64> calls;
    while (q.next())
        calls << q.value(0).toLongLong();
    // The time of the last attempt is left alone. As "X" is no failure for Mislukt, a requeued
    // call disappears from the list of changes and errors, unless its enrolment changed since.
    for (qint64 call : std::as_const(calls))
        session.Exec(S("UPDATE WEBSERVICECALL SET WC_CALLSTATUS = 'X', WC_CALLFOUTCODE = 'X' WHERE WC_ID = :WC"),
                     {{S("WC"), call}});
    TJobResult result;
    result.Text = QString::number(calls.size());
    return result;
}

} // namespace

// Prepare and Execute check their rights themselves. Clean does nothing, so this handler removes
// rows only when the next Prepare starts.
void RegisterDiscimusdkosyncJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobDiscimusDKOSynchronisatie,
                              {
                                  .Prepare = Prepare,
                                  .Execute = Execute,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                              });
}

} // namespace Discimusdkosyncjobs
