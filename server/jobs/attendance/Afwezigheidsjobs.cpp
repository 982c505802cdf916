/*
 * Turns the absences of a class or a list of pupils on one day into job rows with a morning and an
 * afternoon, and later writes back the halves that were changed on them. Prepare and Execute each
 * read the job data and check the rights themselves; the rows in JOBDATA carry the values from one
 * to the other. Half days are numbered as consecutive integers, so lookup and overwriting can
 * compare and step with plain arithmetic. Execute gathers the differences first, then hands each
 * to OverwriteHalf, which cuts stored absences before adding the new one. Two computed providers
 * answer related questions for a single enrolment.
 */
#include "attendance/Afwezigheidsjobs.h"

#include "attendance/Afwezigheidskalender.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "jobs/Builtinjobs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Datetime.h"
#include "types/Dbchecks.h"
#include "types/Rangemanager.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

using Qumoutils::RaiseServerError;

namespace {

using Builtinjobs::PacketField;
using Builtinjobs::ParamValue;

using namespace Afwezigheidsjobs;
using Afwezigheidskalender::AsDate;
using Afwezigheidskalender::KalenderJaar;

// Enough by itself for both forms of the job data; each key below opens only one of them.
constexpr auto cRightsKey = "TKlasAfwezigheidsIngaveForm";
// A teacher enters the absences of his own classes only.
constexpr auto cLeerkrachtRightsKey = "TAfwPerKlasVoorLeerkrachtForm";
constexpr auto cImportRightsKey = "TAfwImportForm";
// The register's attendance answer copies absences other schools reported.
constexpr auto cDiscimusRightsKey = "TRaadpleegAanwezigheidsInfoForm";
// Distinct bits (4 and 65536), but the code stores one of them or 0, never both together.
constexpr int cKleuterNietLeerplichtig = 4;
constexpr int cDeeltijdsLeerplichtig = 0x10000;

// [class, date, half] for a class, or [-1, date, 0, pupil ids as text]
// for the listed pupils (the import of a day's absences).
struct TJobData
{
    // Minus one stands for a list of pupils. Execute passes it on to its SQL as well, where it
    // switches off the condition on the class.
    int KlasID = -1;
    QDate Datum;
    // Positive ids without duplicates, in the order they were sent. Empty for a class; a list text
    // with nothing between its commas leaves it empty too, and then no rows are prepared.
    QList<int> Leerlingen;
    bool PerLeerling() const { return KlasID == -1; }
};

// Raises a server error at the first value that does not fit, so callers can count on a valid date
// and on a class id that is either positive or -1.
TJobData ReadJobData(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    TJobData result;
    // A value that cannot be read as a list gives an empty one and is refused here as well.
    if (data.size() < 2)
        RaiseServerError(S("Ongeldige gegevens voor het verwerken van de afwezigheden."));
    // Text that is no number becomes 0, which is refused further down, so it cannot pass for the
    // -1 of a list.
    result.KlasID = data.at(0).toInt();
    result.Datum = AsDate(data.at(1));
    if (result.KlasID == -1) {
        if (data.size() < 4)
            RaiseServerError(S("Ongeldige gegevens voor het verwerken van de afwezigheden."));
        QSet<int> seen;
        // Empty parts are skipped and blanks around a number are allowed: "12, 7,,12" gives 12 and
        // 7, while "12,x" raises an error for the whole list.
        for (const QString& part : data.at(3).toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int id = part.trimmed().toInt(&ok);
            if (!ok || id <= 0)
                RaiseServerError(S("Ongeldige leerlinglijst voor het verwerken van de afwezigheden."));
            // A pupil sent twice would otherwise get two job rows for the same absences.
            if (!seen.contains(id)) {
                seen.insert(id);
                result.Leerlingen.append(id);
            }
        }
    } else if (result.KlasID <= 0) {
        RaiseServerError(S("Ongeldige gegevens voor het verwerken van de afwezigheden."));
    }
    // Tested last, for both forms: the date is turned into a day number and compared in SQL later
    // on, which needs a valid one.
    if (!result.Datum.isValid())
        RaiseServerError(S("Ongeldige gegevens voor het verwerken van de afwezigheden."));
    return result;
}

// A half day as one number: date and half (1 morning, 2 afternoon).
qint64 Half(const QDate& date, int hour)
{
    // The morning of day N is 2N and its afternoon 2N + 1, so the following half is one more, also
    // across midnight: day 2460000 has 4920000 and 4920001, and 4920002 is the next morning. An
    // hour other than 2 counts as morning.
    return date.toJulianDay() * 2 + (hour == 2 ? 1 : 0);
}

// The integer division drops the half again: both 4920000 and 4920001 give day 2460000.
QDate DateOfHalf(qint64 half)
{
    return QDate::fromJulianDay(half / 2);
}

// Even numbers are mornings. Together with DateOfHalf this lets OverwriteHalf add or subtract 1
// and get the right date and hour back without special cases at the end of a day.
int HourOfHalf(qint64 half)
{
    return half % 2 == 0 ? 1 : 2;
}

struct TStoredAbsence
{
    // Left invalid when nothing covers the half; StoredAbsence uses that to see whether it already
    // holds a weekly absence.
    QVariant ID;
    QVariant CodeID;
    QVariant CodeText;
    QVariant Remark;
};

// The absence of the enrolment on the half: a dated one before a weekly one.
TStoredAbsence StoredAbsence(TEmbeddedSession& session, int iuID, const QDate& date, int hour)
{
    // The SQL narrows the rows to the day only; which half an absence starts or ends on is judged
    // in the loop. Rows without a code are left out. When several dated absences cover the half,
    // the lowest AF_ID wins.
    QSqlQuery q = session.Exec(
        S("SELECT AF_ID, AF_CODE_FKP, AC_CODE, AF_COMMENTAAR, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, AF_VANWEEKDAG, "
          "AF_TOTWEEKDAG FROM AFWEZIGHEID LEFT JOIN ABSENTIECODE ON AC_ID = AF_CODE_FKP "
          "WHERE AF_INUIT_FK = :IU_ID AND AF_VAN <= :DATUM AND AF_TOT >= :DATUM AND AF_CODE_FKP IS NOT NULL "
          "ORDER BY AF_VANWEEKDAG, AF_ID"),
        {{S("IU_ID"), iuID}, {S("DATUM"), date}});
    const qint64 half = Half(date, hour);
    const int weekday = date.dayOfWeek();
    TStoredAbsence weekly;
    while (q.next()) {
        const int vanWeekdag = q.value(8).toInt();
        // A missing or unknown hour makes the absence wider: a start other than 2 counts from the
        // morning and an end other than 1 runs through the afternoon, so a row without hours
        // covers whole days.
        const int vanUur = q.value(5).toInt() == 2 ? 2 : 1;
        const int totUur = q.value(7).toInt() == 1 ? 1 : 2;
        bool covers = false;
        if (vanWeekdag == 0) {
            // Both ends are included. From Monday afternoon to Wednesday morning covers neither
            // Monday morning nor Wednesday afternoon, but all of Tuesday.
            covers = Half(AsDate(q.value(4)), vanUur) <= half && half <= Half(AsDate(q.value(6)), totUur);
        } else {
            // Weekdays are numbered like dates, as day times 2 plus the half, with Monday as 1 as
            // Qt counts it. Tuesday afternoon to Thursday morning runs from 5 to 8, so both halves
            // of Wednesday, 6 and 7, are covered.
            const int totWeekdag = q.value(9).toInt();
            const int from = vanWeekdag * 2 + (vanUur == 2 ? 1 : 0);
            const int to = totWeekdag * 2 + (totUur == 2 ? 1 : 0);
            const int here = weekday * 2 + (hour == 2 ? 1 : 0);
            covers = from <= here && here <= to && !weekly.ID.isValid();
        }
        if (!covers)
            continue;
        TStoredAbsence found{q.value(0), q.value(1), q.value(2), q.value(3)};
        if (vanWeekdag == 0)
            return found;
        // Held in reserve instead of returned, because a dated row still has to win. The test on
        // weekly.ID above makes the first match stay.
        weekly = found;
    }
    return weekly;
}

// A pupil's career line on the job's date, as prepared.
struct TRegel
{
    QVariant LLID;
    QVariant LBID;
    // The key under which absences are looked up and written. In a class, career lines with the
    // same value count as one.
    int IUID = 0;
    QVariant Klasnummer;
    QVariant Naam;
    QVariant Voornaam;
    QVariant NaamSort;
    QVariant VoornaamSort;
    QDate Geboorte;
    // Taken from the pupil's own career line for a list, but replaced by one value for the whole
    // class when the job is about a class.
    bool Kleuter = false;
};

// Regel reads these columns by position, so their order must stay in step with it. The text ends
// in a blank because callers append their own WHERE. The left joins keep a career line without an
// administrative group; its P_CODE is then null.
const char* const cRegelVelden = "SELECT LL_ID, LB_ID, IU_ID, LB_KLASNUMMER, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, "
                                 "LL_VOORNAAMSORT, LL_GEBOORTEDATUM, P_CODE, KL_INSTELLING_FK FROM LOOPBAAN "
                                 "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
                                 "JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
                                 "LEFT JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK "
                                 "LEFT JOIN PARMTAB ON P_ID = AG_HOOFDSTRUCTUUR_FKP ";

TRegel Regel(const QSqlQuery& q)
{
    TRegel regel;
    regel.LLID = q.value(0);
    regel.LBID = q.value(1);
    regel.IUID = q.value(2).toInt();
    regel.Klasnummer = q.value(3);
    regel.Naam = q.value(4);
    regel.Voornaam = q.value(5);
    regel.NaamSort = q.value(6);
    regel.VoornaamSort = q.value(7);
    regel.Geboorte = AsDate(q.value(8));
    // A main structure code beginning with 1 counts as nursery; a null code reads as empty text
    // and does not.
    regel.Kleuter = q.value(9).toString().trimmed().startsWith(QLatin1Char('1'));
    return regel;
}

// The pupils the job is about: every enrolment with a career line in the
// class on the date (a nursery class when one of its lines is), or each
// listed pupil once, in list order, with his career line on the date.
QList<TRegel> Regels(TEmbeddedSession& session, const TJobData& data)
{
    QList<TRegel> regels;
    if (data.PerLeerling()) {
        // One query per pupil keeps the order of the list. A pupil without a career line on the
        // date is left out without an error.
        for (int llID : data.Leerlingen) {
            QSqlQuery q = session.Exec(S(cRegelVelden) +
                                           S("WHERE IU_LEERLING_FK = :LL_ID AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM "
                                             "ORDER BY LB_ID"),
                                       {{S("LL_ID"), llID}, {S("DATUM"), data.Datum}});
            // If several lines run on the date, the one with the lowest LB_ID stands for the
            // pupil.
            if (q.next())
                regels.append(Regel(q));
        }
        return regels;
    }
    // There is no condition on the date here, so a line from any period counts. The inner joins
    // leave out lines without an administrative group or main structure.
    QSqlQuery hs = session.Exec(S("SELECT P_CODE FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                                  "JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK JOIN PARMTAB ON P_ID = AG_HOOFDSTRUCTUUR_FKP "
                                  "WHERE KG_KLAS_FK = :KL_ID"),
                                {{S("KL_ID"), data.KlasID}});
    bool kleuter = false;
    while (hs.next())
        kleuter = kleuter || hs.value(0).toString().trimmed().startsWith(QLatin1Char('1'));
    QSqlQuery q = session.Exec(S(cRegelVelden) + S("WHERE KG_KLAS_FK = :KL_ID AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM "
                                                   "ORDER BY IU_ID, LB_ID"),
                               {{S("KL_ID"), data.KlasID}, {S("DATUM"), data.Datum}});
    // The query sorts by enrolment and then by LB_ID, so the lowest career line of each enrolment
    // is kept. Without this, a pupil with two lines in the class would have two rows for the same
    // halves.
    QSet<int> done;
    while (q.next()) {
        TRegel regel = Regel(q);
        if (done.contains(regel.IUID))
            continue;
        done.insert(regel.IUID);
        regel.Kleuter = kleuter;
        regels.append(regel);
    }
    return regels;
}

// The entry screen's edit right, or the teacher screen's for a class
// assigned to the user (as a class, through a class group or a lesson unit).
void CheckRights(TEmbeddedSession& session, const TJobData& data)
{
    // Bit 4 is the edit right. The first key that fits ends the check.
    if (session.UserRights(S(cRightsKey)) & 4)
        return;
    // The import of a day's absences from a file sends a list of pupils.
    if (data.PerLeerling() && (session.UserRights(S(cImportRightsKey)) & 4))
        return;
    if (data.PerLeerling() && (session.UserRights(S(cDiscimusRightsKey)) & 4))
        return;
    if (!data.PerLeerling() && (session.UserRights(S(cLeerkrachtRightsKey)) & 4)) {
        // FA_SOURCE3_FK tells what FA_SOURCE_FK points to: 0 the class itself, 1 one of its class
        // groups, 2 one of its lesson units. The user is not among the parameters passed here;
        // :QUMO_USERID is left to the session, like :QUMO_USER and :QUMO_NOW in the writes below.
        QSqlQuery q = session.Exec(
            S("SELECT 1 FROM MIJNGROEP WHERE FA_GB_FK = :QUMO_USERID AND "
              "((FA_SOURCE3_FK = 0 AND FA_SOURCE_FK = :KL_ID) "
              "OR (FA_SOURCE3_FK = 1 AND FA_SOURCE_FK IN (SELECT KG_ID FROM KLASGROEP WHERE KG_KLAS_FK = :KL_ID)) "
              "OR (FA_SOURCE3_FK = 2 AND FA_SOURCE_FK IN (SELECT LE_ID FROM LESEENHEID WHERE LE_KLAS_FK = :KL_ID)))"),
            {{S("KL_ID"), data.KlasID}});
        const bool eigenKlas = q.next();
        q.finish();
        if (eigenKlas)
            return;
    }
    // No alternative held, so the decision is left to RequireRight under the key of the entry
    // screen.
    session.RequireRight(S(cRightsKey), 4);
}

// Rights are checked before any pupil is read. A class or list without career lines on the date
// simply gives no rows.
void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TJobData data = ReadJobData(jobData);
    CheckRights(session, data);
    for (const TRegel& regel : Regels(session, data)) {
        int leerplicht = 0;
        // The part-time test comes first, and the second is asked only of pupils outside that
        // year. A nursery pupil who is fully of compulsory age keeps 0, and so does one without a
        // valid birth date.
        if (regel.Kleuter && regel.Geboorte.isValid()) {
            if (Dbchecks::IsDeeltijdsLeerplichtig(regel.Geboorte, data.Datum))
                leerplicht = cDeeltijdsLeerplichtig;
            else if (!Dbchecks::IsLeerplichtig(regel.Geboorte, data.Datum))
                leerplicht = cKleuterNietLeerplichtig;
        }
        // Each half has its own lookup because different absences may lie on them. One absence
        // over the whole day gives the same AF_ID for both.
        const TStoredAbsence vm = StoredAbsence(session, regel.IUID, data.Datum, 1);
        const TStoredAbsence nm = StoredAbsence(session, regel.IUID, data.Datum, 2);
        // Code and remark go in twice per half, as the stored value and as the one to edit:
        // J_INTEGER7 and J_INTEGER8 both start as the morning code. Execute compares the pairs, so
        // they must start equal. That also keeps an untouched weekly absence from being written as
        // a dated one.
        session.InsertJobRow(JobVerwerkenIngaveAfwezigheden, jobID, 0,
                             {{S("J_INTEGER1"), regel.LLID},
                              {S("J_INTEGER2"), regel.LBID},
                              {S("J_INTEGER3"), regel.IUID},
                              {S("J_INTEGER12"), regel.Klasnummer},
                              {S("J_TEXT1"), regel.Naam},
                              {S("J_TEXT2"), regel.Voornaam},
                              {S("J_TEXT3"), regel.NaamSort},
                              {S("J_TEXT4"), regel.VoornaamSort},
                              {S("J_DATE1"), regel.Geboorte.isValid() ? QVariant(regel.Geboorte) : QVariant()},
                              {S("J_INTEGER13"), leerplicht},
                              {S("J_INTEGER6"), vm.ID},
                              {S("J_INTEGER7"), vm.CodeID},
                              {S("J_INTEGER8"), vm.CodeID},
                              {S("J_SHORTTEXT2"), vm.CodeText},
                              {S("J_EXTRALONGTEXT1"), vm.Remark},
                              {S("J_EXTRALONGTEXT2"), vm.Remark},
                              {S("J_INTEGER9"), nm.ID},
                              {S("J_INTEGER10"), nm.CodeID},
                              {S("J_INTEGER11"), nm.CodeID},
                              {S("J_SHORTTEXT3"), nm.CodeText},
                              {S("J_EXTRALONGTEXT3"), nm.Remark},
                              {S("J_EXTRALONGTEXT4"), nm.Remark}});
    }
}

// Null, 0 and negative values all become 0, meaning no code, so a null code and a 0 do not look
// like a change to Execute.
int CodeID(const QVariant& value)
{
    return value.isNull() ? 0 : qMax(0, value.toInt());
}

} // namespace

namespace Afwezigheidsjobs {

// Works in a fixed order: check the code, cut the dated rows, insert the new one. A refused code
// thus raises before this half is touched, and the new row is not itself cut. The hour must be 1
// or 2, since it is stored as given.
void OverwriteHalf(TEmbeddedSession& session, int iuID, int isID, const QDate& date, int hour, int codeID,
                   const QVariant& remark)
{
    if (codeID > 0) {
        QSqlQuery c = session.Exec(S("SELECT 1 FROM ABSENTIECODE "
                                     "WHERE AC_ID = :AC_ID AND AC_INSTELLING_FK = :IS_ID AND AC_LEERLING = '+'"),
                                   {{S("AC_ID"), codeID}, {S("IS_ID"), isID}});
        if (!c.next())
            RaiseServerError(S("De afwezigheidscode %1 is geen leerlingcode van de instelling.").arg(codeID));
    }
    const qint64 half = Half(date, hour);
    // AF_VANWEEKDAG = 0 keeps weekly absences out, so one on this half stays in place beneath the
    // new row. Unlike StoredAbsence, this does not ask for a code: dated rows without one are cut
    // too.
    QSqlQuery q = session.Exec(
        S("SELECT AF_ID, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR FROM AFWEZIGHEID "
          "WHERE AF_INUIT_FK = :IU_ID AND AF_VANWEEKDAG = 0 AND AF_VAN <= :DATUM AND AF_TOT >= :DATUM "
          "ORDER BY AF_ID"),
        {{S("IU_ID"), iuID}, {S("DATUM"), date}});
    struct TRow
    {
        int ID;
        qint64 Van;
        qint64 Tot;
    };
    // All rows are gathered before the first change, so the table is not altered while it is being
    // read and the rows added by a split are not visited.
    QList<TRow> rows;
    while (q.next()) {
        // Missing hours widen the row just as in StoredAbsence; the two must agree on which halves
        // a row covers.
        const qint64 van = Half(AsDate(q.value(1)), q.value(2).toInt() == 2 ? 2 : 1);
        const qint64 tot = Half(AsDate(q.value(3)), q.value(4).toInt() == 1 ? 1 : 2);
        if (van <= half && half <= tot)
            rows.append({q.value(0).toInt(), van, tot});
    }
    for (const TRow& row : rows) {
        // The row is exactly this half, so nothing of it would remain.
        if (row.Van == half && row.Tot == half) {
            session.Exec(S("DELETE FROM AFWEZIGHEID WHERE AF_ID = :AF_ID"), {{S("AF_ID"), row.ID}});
            continue;
        }
        // The half lies inside the row. The part after it is copied first, because the copy takes
        // its end from the original, which is shortened next. With Monday morning to Wednesday
        // afternoon and Tuesday morning overwritten, the new row runs from Tuesday afternoon to
        // Wednesday afternoon and the old one ends on Monday afternoon.
        if (row.Van < half && row.Tot > half) {
            const qint64 newID = session.NextGeneratorValue(S("GEN_AFWEZIGHEID"));
            session.Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_VANUUR, AF_TOT, "
                           "AF_TOTUUR, AF_VANWEEKDAG, AF_TOTWEEKDAG, AF_REFERENTIE, AF_BRIEFJEVAN_FKP, AF_COMMENTAAR, "
                           "AF_VERANDERDDOOR, AF_VERANDERDOP) "
                           "SELECT :NEW_ID, AF_INUIT_FK, AF_CODE_FKP, :VAN, :VANUUR, AF_TOT, AF_TOTUUR, 0, 0, "
                           "AF_REFERENTIE, AF_BRIEFJEVAN_FKP, AF_COMMENTAAR, :QUMO_USER, :QUMO_NOW "
                           "FROM AFWEZIGHEID WHERE AF_ID = :AF_ID"),
                         {{S("NEW_ID"), newID},
                          {S("VAN"), DateOfHalf(half + 1)},
                          {S("VANUUR"), HourOfHalf(half + 1)},
                          {S("AF_ID"), row.ID}});
        }
        // The row begins on the half and goes on after it, since a row of one half was deleted
        // above. Moving its start one half later therefore leaves at least one half.
        if (row.Van == half) {
            session.Exec(S("UPDATE AFWEZIGHEID SET AF_VAN = :VAN, AF_VANUUR = :VANUUR, AF_VERANDERDDOOR = :QUMO_USER, "
                           "AF_VERANDERDOP = :QUMO_NOW WHERE AF_ID = :AF_ID"),
                         {{S("VAN"), DateOfHalf(half + 1)}, {S("VANUUR"), HourOfHalf(half + 1)}, {S("AF_ID"), row.ID}});
        } else {
            // Serves a row that ends on the half as well as one just split. The new end is the
            // half before: for a morning, the afternoon of the previous day.
            session.Exec(S("UPDATE AFWEZIGHEID SET AF_TOT = :TOT, AF_TOTUUR = :TOTUUR, AF_VERANDERDDOOR = :QUMO_USER, "
                           "AF_VERANDERDOP = :QUMO_NOW WHERE AF_ID = :AF_ID"),
                         {{S("TOT"), DateOfHalf(half - 1)}, {S("TOTUUR"), HourOfHalf(half - 1)}, {S("AF_ID"), row.ID}});
        }
    }
    // Clearing is finished once the rows are cut; a remark passed along with it is not stored.
    if (codeID <= 0)
        return;
    // Start and end are the same half, so a whole day entered with one code becomes two rows. An
    // empty remark is stored as null and a longer one is cut to 250 characters.
    session.Exec(S("INSERT INTO AFWEZIGHEID (AF_ID, AF_INUIT_FK, AF_CODE_FKP, AF_VAN, AF_VANUUR, AF_TOT, AF_TOTUUR, "
                   "AF_VANWEEKDAG, AF_TOTWEEKDAG, AF_COMMENTAAR, AF_VERANDERDDOOR, AF_VERANDERDOP) "
                   "VALUES (:AF_ID, :IU_ID, :CODE, :DATUM, :UUR, :DATUM, :UUR, 0, 0, :COMMENTAAR, :QUMO_USER, :QUMO_NOW)"),
                 {{S("AF_ID"), session.NextGeneratorValue(S("GEN_AFWEZIGHEID"))},
                  {S("IU_ID"), iuID},
                  {S("CODE"), codeID},
                  {S("DATUM"), date},
                  {S("UUR"), hour},
                  {S("COMMENTAAR"), remark.toString().isEmpty() ? QVariant() : QVariant(remark.toString().left(250))}});
}

} // namespace Afwezigheidsjobs

namespace {

// Depends on the rows that Prepare stored under this job id; without them it changes nothing and
// still returns an empty result.
TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TJobData data = ReadJobData(jobData);
    CheckRights(session, data);
    QSqlQuery q = session.Exec(
        S("SELECT J_INTEGER3, J_INTEGER7, J_INTEGER8, J_EXTRALONGTEXT1, J_EXTRALONGTEXT2, "
          "J_INTEGER10, J_INTEGER11, J_EXTRALONGTEXT3, J_EXTRALONGTEXT4 FROM JOBDATA "
          "WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = 0 ORDER BY J_ID"),
        {{S("JOBID"), jobID}, {S("JOBTYPE"), JobVerwerkenIngaveAfwezigheden}});
    struct THalfChange
    {
        int IUID;
        int Hour;
        int Code;
        QVariant Remark;
    };
    // Filled completely before the first write, so reading JOBDATA and changing absences do not
    // overlap.
    QList<THalfChange> changes;
    while (q.next()) {
        const int iuID = q.value(0).toInt();
        for (int hour = 1; hour <= 2; ++hour) {
            // Each half has four columns in a row: old code, new code, old remark, new remark.
            // They start at 1 for the morning and at 5 for the afternoon, so a change in the
            // SELECT must keep that order.
            const int base = hour == 1 ? 1 : 5;
            const int oldCode = CodeID(q.value(base));
            const int newCode = CodeID(q.value(base + 1));
            const QString oldRemark = q.value(base + 2).toString();
            const QString newRemark = q.value(base + 3).toString();
            // A new remark alone is enough, and the half is then rewritten with the same code.
            // Remarks are compared as text, so null and empty count as equal.
            if (oldCode != newCode || oldRemark != newRemark)
                changes.append({iuID, hour, newCode, q.value(base + 3)});
        }
    }
    for (const THalfChange& change : changes) {
        // Only an enrolment the job is about, with a career line on the
        // date; its codes are those of that line's institution.
        QSqlQuery own = session.Exec(
            S("SELECT KL_INSTELLING_FK, IU_LEERLING_FK FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
              "JOIN KLAS ON KL_ID = KG_KLAS_FK JOIN INUIT ON IU_ID = LB_INUIT_FK "
              "WHERE LB_INUIT_FK = :IU_ID AND (:KL_ID = -1 OR KG_KLAS_FK = :KL_ID) AND LB_VAN <= :DATUM "
              "AND LB_TOT >= :DATUM ORDER BY LB_ID"),
            {{S("IU_ID"), change.IUID}, {S("KL_ID"), data.KlasID}, {S("DATUM"), data.Datum}});
        // For a class the SQL has already tested the class. For a list that condition is off, so
        // the enrolment's pupil must be found in the list. With several lines on the date, the
        // lowest LB_ID supplies the institution.
        const bool found = own.next();
        if (!found || (data.PerLeerling() && !data.Leerlingen.contains(own.value(1).toInt()))) {
            if (data.PerLeerling())
                RaiseServerError(S("De inschrijving %1 hoort niet bij de leerlingen van deze verwerking.").arg(change.IUID));
            RaiseServerError(S("De inschrijving %1 hoort op deze datum niet bij de klas.").arg(change.IUID));
        }
        OverwriteHalf(session, change.IUID, own.value(0).toInt(), data.Datum, change.Hour, change.Code, change.Remark);
    }
    return {};
}

// --- the computed providers of the entry per pupil

constexpr auto cLeerlingRightsKey = "TLeerlingAfwezigForm";

// The compulsory-schooling value of an enrolment on a date (as job 17
// stores it for a class) and the main structure of its career line then.
TDataPacket Leerplichtig(TEmbeddedSession& session, const TParamValues& params)
{
    const QVariant iuID = ParamValue(params, "IU_ID");
    const QDate datum = AsDate(ParamValue(params, "WERKDATUM"));
    TDataPacket packet;
    packet.Fields = {PacketField("LEERPLICHTIG", TFieldType::ftInteger), PacketField("P_CODE", TFieldType::ftString, 10)};
    // The career line of the date, else the enrolment's latest.
    QSqlQuery q = session.Exec(
        S("SELECT LL_GEBOORTEDATUM, P_CODE, CASE WHEN LB_VAN <= :DATUM AND LB_TOT >= :DATUM THEN 0 ELSE 1 END AS LATER "
          "FROM INUIT JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "LEFT JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID LEFT JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK "
          "LEFT JOIN PARMTAB ON P_ID = AG_HOOFDSTRUCTUUR_FKP "
          "WHERE IU_ID = :IU_ID ORDER BY LATER, LB_VAN DESC"),
        {{S("IU_ID"), iuID}, {S("DATUM"), datum}});
    // LATER is 0 for a career line running on the date and 1 for the others, so the first row is
    // the one wanted; among the rest the latest start comes first. An enrolment without career
    // lines still gives a row, with a null P_CODE. An unknown enrolment gives a packet with fields
    // but no rows.
    if (!q.next())
        return packet;
    const QDate geboorte = AsDate(q.value(0));
    const QString hoofdstructuur = q.value(1).toString().trimmed();
    int leerplicht = 0;
    // The same tests in the same order as in Prepare; change both together, or screen and job will
    // show different values. Without a valid date the value stays 0.
    if (hoofdstructuur.startsWith(QLatin1Char('1')) && geboorte.isValid() && datum.isValid()) {
        if (Dbchecks::IsDeeltijdsLeerplichtig(geboorte, datum))
            leerplicht = cDeeltijdsLeerplichtig;
        else if (!Dbchecks::IsLeerplichtig(geboorte, datum))
            leerplicht = cKleuterNietLeerplichtig;
    }
    // A missing main structure stays null instead of becoming empty text.
    packet.Rows.append({leerplicht, q.value(1).isNull() ? QVariant() : QVariant(hoofdstructuur)});
    return packet;
}

// The career lines of an enrolment in the school year of the work date,
// each with its class's calendar as day codes of that school year.
TDataPacket LeerlingAfwLoopbaan(TEmbeddedSession& session, const TParamValues& params)
{
    const QVariant iuID = ParamValue(params, "IU_ID");
    const QDate werkdatum = AsDate(ParamValue(params, "WERKDATUM"));
    TDataPacket packet;
    packet.Fields = {PacketField("LB_VAN", TFieldType::ftDate), PacketField("LB_TOT", TFieldType::ftDate),
                     PacketField("KL_KALENDER_FK", TFieldType::ftInteger),
                     PacketField("KA_KalenderDetails", TFieldType::ftMemo)};
    // Without a date there is no school year to choose. The fields are already set, so the caller
    // gets an empty packet with its columns.
    if (!werkdatum.isValid())
        return packet;
    const QDate start = Dbchecks::GetSchooljaarStartFrom(werkdatum);
    const QDate einde = Dbchecks::GetSchooljaarEndExtFrom(werkdatum);
    // A line counts as soon as it overlaps the school year. One that began in an earlier year is
    // included, and its dates are returned uncut.
    QSqlQuery q = session.Exec(S("SELECT LB_VAN, LB_TOT, KL_KALENDER_FK FROM LOOPBAAN "
                                 "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
                                 "WHERE LB_INUIT_FK = :IU_ID AND LB_VAN <= :EINDE AND LB_TOT >= :START "
                                 "ORDER BY LB_VAN, LB_ID"),
                               {{S("IU_ID"), iuID}, {S("START"), start}, {S("EINDE"), einde}});
    // Calendar texts by calendar id: lines whose classes share a calendar have it built only once
    // per call.
    QHash<int, QString> kalenders;
    while (q.next()) {
        const QVariant kalender = q.value(2);
        QString dagen;
        if (!kalender.isNull()) {
            const int id = kalender.toInt();
            if (!kalenders.contains(id))
                kalenders.insert(id, KalenderJaar(session, id, start).join(QLatin1Char('\n')));
            dagen = kalenders.value(id);
        }
        packet.Rows.append({AsDate(q.value(0)), AsDate(q.value(1)), kalender, dagen});
    }
    return packet;
}

} // namespace

namespace Afwezigheidsjobs {

// The handler is registered with "*" instead of a key, so Prepare and Execute must each keep their
// own call to CheckRights.
void RegisterAfwezigheidsJobs(TEmbeddedServer& server)
{
    // Checked per run: the entry screen's right or a teacher's own class.
    server.RegisterJobHandler(JobVerwerkenIngaveAfwezigheden,
                              {
                                  .Prepare = &Prepare,
                                  .Execute = &Execute,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                              });

    // Both providers share these two parameters; the names must match those they pass to
    // ParamValue.
    TPacketField iuID = PacketField("IU_ID", TFieldType::ftInteger);
    iuID.ReadOnly = false;
    TPacketField werkdatum = PacketField("WERKDATUM", TFieldType::ftDate);
    werkdatum.ReadOnly = false;
    server.RegisterComputedProvider(S("DSPLeerplichtig"), {{iuID, werkdatum}, &Leerplichtig, S(cLeerlingRightsKey)});
    server.RegisterComputedProvider(S("DSPLeerlingAfwLoopbaan"),
                                    {{iuID, werkdatum}, &LeerlingAfwLoopbaan, S(cLeerlingRightsKey)});
}

} // namespace Afwezigheidsjobs
