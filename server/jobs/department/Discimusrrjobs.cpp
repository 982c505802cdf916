/*
 * Finds pupils who have no national register number, queues one register call for each ticked
 * pupil and writes the returned number onto that pupil. Prepare fills JOBDATA rows, which Execute
 * reads back by job id; Execute runs the prepare step itself when the job has no rows yet. A
 * DISCIMUSRRVERZOEK row ties each queued call to its pupil, and the answer path relies on that row
 * alone to find the pupil again. StoreAnswerLines picks the number out of the answer text and
 * leaves the check and the update to StoreAnswer.
 */
#include "department/Discimusrrjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Builtinjobs::RaiseBadJobData;
using namespace Discimusrrjobs;

struct TPeriode
{
    // Either -1 for every school or an id above 0; LeesPeriode refuses the rest.
    int School = -1;
    // An invalid date means no bound. The period filters only when both dates are valid.
    QDate Begin;
    QDate Einde;
};

// Takes a date, a date with time or a day number. A null, a text that is no number, 0 or a
// negative number gives an invalid date, which the query builder reads as "no period".
QDate Datum(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    // A date as the client sends it (days since 30 December 1899); 0: none.
    bool ok = false;
    // Day 2, for example, is 1 January 1900, two days after the zero day.
    const double days = value.toDouble(&ok);
    return ok && days > 0 ? Sysutils::DateTimeToQDate(days) : QDate();
}

// Prepare and Execute both read their data here, so both refuse the same input before they write a
// row.
TPeriode LeesPeriode(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 3)
        RaiseBadJobData(JobRijksregisternummers);
    bool ok = false;
    TPeriode p;
    p.School = data.at(0).toInt(&ok);
    // A failed conversion is refused through ok; 0 and values below -1 are refused because only -1
    // has the meaning "every school".
    if (!ok || p.School == 0 || p.School < -1)
        RaiseBadJobData(JobRijksregisternummers);
    p.Begin = Datum(data.at(1));
    p.Einde = Datum(data.at(2));
    return p;
}

void Voorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TPeriode p = LeesPeriode(jobData);
    // Grouping gives one row per pupil, with the highest id among the enrolments that pass the
    // filters: enrolments 12 and 15 give one row with 15. The COALESCE and TRIM make a null number
    // and a blank one count alike as missing.
    QString sql = S("SELECT LL.LL_ID, MAX(IU.IU_ID), LL.LL_NAAM, LL.LL_VOORNAAM, LL.LL_GEBOORTEDATUM "
                    "FROM LEERLING LL JOIN INUIT IU ON IU.IU_LEERLING_FK = LL.LL_ID "
                    "WHERE COALESCE(TRIM(LL.LL_RIJKSREGISTERNR), '') = '' ");
    TParamValues params;
    if (p.School > 0) {
        sql += S("AND IU.IU_SCHOOL_FK = :SC ");
        params.append({S("SC"), p.School});
    }
    // Tests for overlap, bounds included: an enrolment from 1 September to 30 June matches a
    // period from 15 June to 31 August, because it starts before the period ends and ends after it
    // begins.
    if (p.Begin.isValid() && p.Einde.isValid()) {
        sql += S("AND IU.IU_DATUMINSCHRIJVING <= :EINDE AND IU.IU_DATUMUITSCHRIJVING >= :BEGIN ");
        params.append({S("BEGIN"), p.Begin});
        params.append({S("EINDE"), p.Einde});
    }
    sql += S("GROUP BY LL.LL_ID, LL.LL_NAAM, LL.LL_VOORNAAM, LL.LL_GEBOORTEDATUM ORDER BY LL.LL_NAAMSORT, LL.LL_VOORNAAMSORT");
    QSqlQuery q = session.Exec(sql, params);
    // Rows start out ticked, so a run that prepares its own rows queues a call for all the pupils
    // found.
    while (q.next())
        session.InsertJobRow(JobRijksregisternummers, jobID, 0,
                             {{S("J_BOOLEAN1"), S("+")},
                              {S("J_INTEGER1"), q.value(0)},
                              {S("J_INTEGER2"), q.value(1)},
                              {S("J_TEXT1"), q.value(2).toString().left(50)},
                              {S("J_TEXT2"), q.value(3).toString().left(50)},
                              {S("J_DATE1"), q.value(4)}});
}

// Counts unticked rows too. A job whose rows were all unticked therefore still has rows, and
// Execute does not prepare it anew.
int Rijen(TEmbeddedSession& session, int jobID)
{
    QSqlQuery q = session.Exec(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = :JOB AND J_JOBTYPE = :TYPE"),
                               {{S("JOB"), jobID}, {S("TYPE"), JobRijksregisternummers}});
    return q.next() ? q.value(0).toInt() : 0;
}

TJobResult Uitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TPeriode p = LeesPeriode(jobData);
    if (Rijen(session, jobID) == 0)
        Voorbereiden(session, jobID, jobData);
    // The left join keeps a ticked row whose enrolment is no longer found; its school is then null
    // unless the job names one.
    QSqlQuery rijen = session.Exec(
        S("SELECT J.J_INTEGER1, IU.IU_SCHOOL_FK FROM JOBDATA J LEFT JOIN INUIT IU ON IU.IU_ID = J.J_INTEGER2 "
          "WHERE J.J_JOBID = :JOB AND J.J_JOBTYPE = :TYPE AND J.J_BOOLEAN1 = '+' ORDER BY J.J_ID"),
        {{S("JOB"), jobID}, {S("TYPE"), JobRijksregisternummers}});
    QList<QPair<int, QVariant>> leerlingen;
    while (rijen.next())
        leerlingen.append({rijen.value(0).toInt(), p.School > 0 ? QVariant(p.School) : rijen.value(1)});
    const QDateTime nu = QDateTime::currentDateTime();
    for (const auto& [llID, scID] : leerlingen) {
        // The id is drawn before the insert because the call and the request row below both need
        // it.
        const qint64 wcID = session.NextGeneratorValue(S("GEN_WEBSERVICECALL"));
        session.Exec(S("INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_SCHOOL_FK, "
                       "WC_AANMAAKDOOR, WC_AANMAAKOP, WC_FLAGS, WC_VERANDERDDOOR, WC_VERANDERDOP) "
                       "VALUES (:WC_ID, :CALLTYPE, 'X', 'X', :SC_ID, :USER, :NU, 0, :USERNAME, :NU)"),
                     {{S("WC_ID"), wcID},
                      {S("CALLTYPE"), CallTypeRijksregisternummer},
                      {S("SC_ID"), scID},
                      {S("USER"), session.UserID()},
                      {S("NU"), nu},
                      {S("USERNAME"), session.UserName()}});
        // The sender finds calls of this type through this row, and StoreAnswer finds the pupil
        // through it; without it the call would stay in the queue unsent.
        session.Exec(S("INSERT INTO DISCIMUSRRVERZOEK (DRR_ID, DRR_LEERLING_FK, DRR_WEBSERVICECALL_FK, "
                       "DRR_VERANDERDDOOR, DRR_VERANDERDOP) VALUES (:ID, :LL, :WC, :USER, :NU)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_DISCIMUSRRVERZOEK"))},
                      {S("LL"), llID},
                      {S("WC"), wcID},
                      {S("USER"), session.UserName()},
                      {S("NU"), nu}});
    }
    return {};
}

} // namespace

namespace Discimusrrjobs {

bool StoreAnswer(TEmbeddedSession& session, qint64 wcID, const QString& number)
{
    const QString digits = number.trimmed();
    // Tests the form only: exactly 11 digits once the outer blanks are gone. A number written with
    // dots or dashes is refused.
    static const QRegularExpression elf(S("^[0-9]{11}$"));
    if (!elf.match(digits).hasMatch())
        return false;
    QSqlQuery q = session.Exec(S("SELECT DRR_LEERLING_FK FROM DISCIMUSRRVERZOEK WHERE DRR_WEBSERVICECALL_FK = :WC"),
                               {{S("WC"), wcID}});
    if (!q.next())
        return false;
    const int llID = q.value(0).toInt();
    // A number typed in meanwhile is kept.
    session.Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = :RR WHERE LL_ID = :LL "
                   "AND COALESCE(TRIM(LL_RIJKSREGISTERNR), '') = ''"),
                 {{S("RR"), digits}, {S("LL"), llID}});
    // Reached once the call has a linked pupil, also when the update left an existing number in
    // place.
    return true;
}

// Reads "name=value" lines ended by LF or CRLF and skips lines without "=". Names match in any
// case, the value is what follows the first "=", and a later line replaces an earlier one of the
// same name.
bool StoreAnswerLines(TEmbeddedSession& session, qint64 wcID, const QString& answer)
{
    QString rr, bis;
    for (const QString& line : answer.split(QRegularExpression(S("\\r?\\n")), Qt::SkipEmptyParts)) {
        const qsizetype is = line.indexOf(QLatin1Char('='));
        if (is < 0)
            continue;
        const QString naam = line.left(is).trimmed().toLower();
        if (naam == QLatin1String("rijksregisternummer"))
            rr = line.mid(is + 1).trimmed();
        else if (naam == QLatin1String("bisnummer"))
            bis = line.mid(is + 1).trimmed();
    }
    // The bisnummer counts only when the rijksregisternummer is absent or empty, not when it is
    // filled but malformed. With neither, StoreAnswer gets an empty text and returns false.
    return StoreAnswer(session, wcID, rr.isEmpty() ? bis : rr);
}

void RegisterDiscimusrrJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobRijksregisternummers,
                              {
                                  .Prepare = &Voorbereiden,
                                  .Execute = &Uitvoeren,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("TGetDiscimusRRForm"),
                              });
}

} // namespace Discimusrrjobs
