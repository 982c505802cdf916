/*
 * Runs three jobs, each a prepare step and an execute step that meet in the JOBDATA rows of one
 * job id. Prepare clears the old rows and writes new ones with the tick on "-"; execute acts on
 * the rows whose tick has become "+". Nothing is sent from here: execute only leaves calls in
 * WEBSERVICECALL with status and error code "X". DISCIMUSID ties a local record, by type and key,
 * to its calls. Every step checks the user's right first and the job data next, before it touches
 * any row.
 */
#include "Discimussyncjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

namespace {

using Builtinjobs::RaiseBadJobData;
using namespace Discimussyncjobs;

constexpr auto cSyncRights = "TDiscimusSyncForm";
constexpr auto cSyncInternaatRights = "TDiscimusSyncInternaatForm";

// The kinds of data, as the screens send their ordinal.
enum TSoort {
    // These numbers are used twice: as the kind in the job data and as the record type of the rows
    // that Voorbereiden writes. Renumbering changes both.
    skPersoon = 0,
    skInschrijving = 1,
    skLoopbaan = 2,
    skKenmerken = 3,
    skAfwezigheden = 4,
    skAanwezigheden = 5,
    skTucht = 6,
    skOndersteuning = 7,
    skInternaat = 8,
    // Upper bound of the range check in LeesData. Refusals have no case of their own in IdType and
    // RecordSql but use the default branch, so a new kind needs its own case in both or it would
    // be treated as a refusal.
    skWeigering = 9,
};

// The job data of job 311 after parsing. Van and Tot bound the school year; Periode can narrow
// that to a month, but only for the absence kinds, through PeriodeVan.
struct TSyncData
{
    int SC = -1;
    int Soort = -1;
    QDate Van;
    QDate Tot;
    bool EnkelFouten = false;
    int Periode = -1;
    int SJ = -1;
};

// Accepts a date, a date with time, or ISO text. Anything else gives an invalid date, which
// LeesData refuses and StudiebewijzenVoorbereiden takes as no end date.
QDate AlsDatum(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    // Ten characters are exactly the ISO date, so "2024-09-01T08:30:00" is cut to "2024-09-01"
    // before parsing.
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// Turns the positional list into named fields and raises on a short list, a school or kind that is
// not a number, a kind outside the enum, or an invalid date. Position 1 is not read.
TSyncData LeesData(const QVariant& jobData)
{
    const QVariantList d = jobData.toList();
    if (d.size() < 8)
        RaiseBadJobData(JobDiscimusSync);
    TSyncData s;
    bool ok1 = false, ok2 = false;
    s.SC = d.at(0).toInt(&ok1);
    s.Soort = d.at(2).toInt(&ok2);
    s.Van = AlsDatum(d.at(3));
    s.Tot = AlsDatum(d.at(4));
    s.EnkelFouten = d.at(5).toBool();
    s.Periode = d.at(6).toInt();
    s.SJ = d.at(7).toInt();
    // The ok flags are needed because toInt gives 0 on failure, and 0 is a valid kind (skPersoon):
    // without ok2 an unreadable kind would pass as persons.
    if (!ok1 || !ok2 || s.Soort < skPersoon || s.Soort > skWeigering || !s.Van.isValid() || !s.Tot.isValid())
        RaiseBadJobData(JobDiscimusSync);
    return s;
}

// Either of the two screens gives access. The first key is only tested, without raising; the check
// on the second key is the one that can refuse, so it has to come last.
void RequireRight(TEmbeddedSession& session, int right)
{
    if (session.UserRights(S(cSyncRights)) & right)
        return;
    session.RequireRight(S(cSyncInternaatRights), right);
}

// The dates the absences are looked at in: the school year, or one of its
// months (1 September ... 10 June).
void PeriodeVan(const TSyncData& s, QDate& van, QDate& tot)
{
    van = s.Van;
    tot = s.Tot;
    // Only 1 to 10 select a month; other values, such as -1 and 0, keep the whole school year set
    // above.
    if (s.Periode >= 1 && s.Periode <= 10) {
        // The school year runs over two calendar years. Periods 1 to 4 are September to December
        // of the starting year, 5 to 10 are January to June of the next. With a start in 2023,
        // period 2 gives month 10 of 2023 and period 6 gives month 2 of 2024.
        const int maand = s.Periode <= 4 ? 8 + s.Periode : s.Periode - 4;
        const int jaar = s.Periode <= 4 ? s.Van.year() : s.Van.year() + 1;
        van = QDate(jaar, maand, 1);
        // One month on and one day back gives the last day whatever the month's length: 1 February
        // 2024 becomes 1 March, then 29 February.
        tot = van.addMonths(1).addDays(-1);
    }
}

// The department-id type of each kind's records.
int IdType(int soort)
{
    switch (soort) {
    case skPersoon:
        return 1;
    // Ordinary and boarding enrolments are both INUIT records and share type 2; RecordSql
    // separates them by IU_CARRIERE.
    case skInschrijving:
    case skInternaat:
        return 2;
    case skLoopbaan:
        return 3;
    // Both kinds read the same LEERLINGAFWEZIGHEID records and therefore find the same department
    // ids.
    case skAfwezigheden:
    case skAanwezigheden:
        return 4;
    case skKenmerken:
        return 5;
    case skTucht:
        return 7;
    case skOndersteuning:
        return 8;
    default:
        return 9;
    }
}

// The records of the kind: every select gives the pupil and enrolment
// columns first, then DATA_FK and the kind's own columns.
QString RecordSql(int soort)
{
    // Shared start of every select except that of the refusals. The class is that of the latest
    // career line overlapping the school year, with the highest LB_ID deciding between equal start
    // dates; it is null when no line overlaps.
    const QString pupil =
        S("SELECT IU_ID, IU_LEERLING_FK AS LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, IU_STAMBOEKNUMMER, "
          "IU_DATUMAANMELDING, (SELECT K.KL_CODE FROM LOOPBAAN L JOIN KLASGROEP G ON G.KG_ID = L.LB_KLASGROEP_FK "
          " JOIN KLAS K ON K.KL_ID = G.KG_KLAS_FK WHERE L.LB_INUIT_FK = IU_ID AND L.LB_VAN <= :TOT AND L.LB_TOT >= :VAN "
          " ORDER BY L.LB_VAN DESC, L.LB_ID DESC LIMIT 1) AS KL_CODE, ");
    const QString inuit = S(" FROM INUIT JOIN LEERLING ON LL_ID = IU_LEERLING_FK ");
    // An overlap test, not containment: an enrolment counts when it started by the end of the year
    // and ended on or after its start, so a pupil who left halfway through still appears.
    const QString inJaar = S(" IU_SCHOOL_FK = :SC AND IU_DATUMINSCHRIJVING <= :TOT AND IU_DATUMUITSCHRIJVING >= :VAN ");
    switch (soort) {
    case skPersoon:
        // The data key is the pupil, not the enrolment. A pupil with two enrolments in the year
        // gives two rows that lead to the same department id.
        return pupil + S("IU_DATUMINSCHRIJVING AS VAN, IU_DATUMUITSCHRIJVING AS TOT, IU_LEERLING_FK AS DATA_FK") + inuit +
               S("WHERE") + inJaar + S("AND IU_CARRIERE <> 2");
    case skInschrijving:
        return pupil + S("IU_DATUMINSCHRIJVING AS VAN, IU_DATUMUITSCHRIJVING AS TOT, IU_ID AS DATA_FK") + inuit +
               S("WHERE") + inJaar + S("AND IU_CARRIERE <> 2");
    case skInternaat:
        return pupil + S("IU_DATUMINSCHRIJVING AS VAN, IU_DATUMUITSCHRIJVING AS TOT, IU_ID AS DATA_FK") + inuit +
               S("WHERE") + inJaar + S("AND IU_CARRIERE = 2");
    case skLoopbaan:
        // The enrolment and the career line must each overlap the year, since an enrolment over
        // several years also has lines from other years.
        return pupil + S("LB_VAN AS VAN, LB_TOT AS TOT, LB_ID AS DATA_FK") + inuit +
               S("JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID WHERE") + inJaar +
               S("AND IU_CARRIERE <> 2 AND LB_VAN <= :TOT AND LB_TOT >= :VAN");
    case skKenmerken:
        // Joined on pupil and school because the characteristic is not tied to one enrolment. The
        // form date has only an upper limit, so forms from earlier school years are included too.
        return pupil + S("IU_DATUMINSCHRIJVING AS VAN, IU_DATUMUITSCHRIJVING AS TOT, LLK_ID AS DATA_FK, "
                         "LLK_FORMULIERDATUM AS DATUM7, LLK_ID AS INT5") +
               inuit + S("JOIN LEERLINGKENMERK ON LLK_LEERLING_FK = IU_LEERLING_FK AND LLK_SCHOOL_FK = IU_SCHOOL_FK WHERE") +
               inJaar + S("AND IU_CARRIERE <> 2 AND LLK_FORMULIERDATUM <= :TOT");
    case skAfwezigheden:
    case skAanwezigheden:
        // An absence carries the pupil but no enrolment here, so the join keeps it only where its
        // date falls within the enrolment. For a pupil enrolled twice, this places it with the
        // enrolment of that day. The month limits :PVAN and :PTOT are used in this select alone.
        return pupil + S("IU_DATUMINSCHRIJVING AS VAN, IU_DATUMUITSCHRIJVING AS TOT, LAF_ID AS DATA_FK, "
                         "LAF_DATUM AS DATUM7, LAF_DAGDEEL AS SHORT5, LAF_CODEDISCIMUS AS SHORT4, LAF_ID AS BIG1") +
               inuit + S("JOIN LEERLINGAFWEZIGHEID ON LAF_LEERLING_FK = IU_LEERLING_FK "
                         "AND LAF_DATUM >= IU_DATUMINSCHRIJVING AND LAF_DATUM <= IU_DATUMUITSCHRIJVING WHERE") +
               inJaar + S("AND IU_CARRIERE <> 2 AND LAF_DATUM >= :PVAN AND LAF_DATUM <= :PTOT");
    case skTucht:
        // A measure without an end date counts as still running, so the null test keeps it in;
        // comparing null with :VAN would drop it.
        return pupil + S("LTM_BEGINDATUM AS VAN, LTM_EINDDATUM AS TOT, LTM_ID AS DATA_FK, LTM_BEGINDATUM AS DATUM7, "
                         "LTM_ID AS INT5") +
               inuit + S("JOIN LEERLINGTUCHTMELDING ON LTM_INUIT_FK = IU_ID WHERE") + inJaar +
               S("AND LTM_BEGINDATUM <= :TOT AND (LTM_EINDDATUM IS NULL OR LTM_EINDDATUM >= :VAN)");
    case skOndersteuning:
        // Support is chosen by its school year id, not by its dates, while the enrolment must
        // still overlap the year.
        return pupil + S("LLO_VAN AS VAN, LLO_TOT AS TOT, LLO_ID AS DATA_FK, LLO_VAN AS DATUM7, LLO_ID AS INT5") + inuit +
               S("JOIN LEERLINGONDERSTEUNING ON LLO_INUIT_FK = IU_ID WHERE") + inJaar + S("AND LLO_SCHOOLJAAR_FK = :SJ");
    default:
        // A refused pupil has no enrolment, so these columns are typed nulls under the same names
        // and Voorbereiden can read all kinds alike. The institution comes from the refusal
        // itself.
        return S("SELECT CAST(NULL AS INTEGER) AS IU_ID, LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, "
                 "CAST(NULL AS VARCHAR(7)) AS IU_STAMBOEKNUMMER, CAST(NULL AS DATE) AS IU_DATUMAANMELDING, "
                 "CAST(NULL AS VARCHAR(10)) AS KL_CODE, CAST(NULL AS DATE) AS VAN, CAST(NULL AS DATE) AS TOT, "
                 "DWE_ID AS DATA_FK, DWE_TIJDSTIP AS DATUM1, P_CODE AS REDENCODE, P_OMSCHRIJVING AS REDEN, "
                 "DWE_INSTELLING_FK AS IS_ID "
                 "FROM GEWEIGERDEINSCHRIJVING JOIN LEERLING ON LL_ID = DWE_LEERLING_FK "
                 "JOIN INSTELLING ON IS_ID = DWE_INSTELLING_FK LEFT JOIN PARMTAB ON P_ID = DWE_REDEN_FKP "
                 "WHERE IS_SCHOOL_FK = :SC AND DWE_SCHOOLJAAR_FK = :SJ");
    }
}

// Reads a column by name and gives an empty variant when the select lacks it. That lets
// Voorbereiden fill one set of fields for all kinds: INT5, for example, is absent for enrolments
// and simply stays empty.
QVariant Kolom(const QSqlQuery& q, const char* name)
{
    const int i = q.record().indexOf(S(name));
    return i < 0 ? QVariant() : q.value(i);
}

// Takes the records from RecordSql and looks up, for each one, the department id and then the last
// call about that id. Data is parsed before the old rows are cleared, so refused job data leaves
// the earlier result in place.
void Voorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    RequireRight(session, urRead);
    const TSyncData s = LeesData(jobData);
    QDate pvan, ptot;
    PeriodeVan(s, pvan, ptot);
    // A school can have several institutions; the lowest id stands for the school in the rows. MIN
    // returns a row even when there are none, and its value is then null. Refusals use their own
    // institution instead.
    QSqlQuery inst = session.Exec(S("SELECT MIN(IS_ID) FROM INSTELLING WHERE IS_SCHOOL_FK = :SC"), {{S("SC"), s.SC}});
    const QVariant isID = inst.next() ? inst.value(0) : QVariant();
    Builtinjobs::ClearJobRows(session, JobDiscimusSync, jobID);
    const int idType = IdType(s.Soort);
    // One set of values is passed for all kinds, though no single select uses every name: :SJ, for
    // example, occurs only for support and refusals.
    QSqlQuery q = session.Exec(RecordSql(s.Soort), {{S("SC"), s.SC},
                                                    {S("VAN"), s.Van},
                                                    {S("TOT"), s.Tot},
                                                    {S("PVAN"), pvan},
                                                    {S("PTOT"), ptot},
                                                    {S("SJ"), s.SJ}});
    while (q.next()) {
        const QVariant dataFK = Kolom(q, "DATA_FK");
        // A record that has no department id yet counts as one to be reported, hence the "+" at
        // the start. Only an explicit "-" in ID_MELDEN changes that; null also gives "+".
        QVariant idID, statusObject, melden = S("+");
        // If a record has more than one id, the highest, so the newest, is used.
        QSqlQuery id = session.Exec(S("SELECT ID_ID, ID_STATUSOBJECT, ID_MELDEN FROM DISCIMUSID WHERE ID_SCHOOL_FK = :SC "
                                      "AND ID_TYPE = :TYPE AND ID_DATA_FK = :DATA ORDER BY ID_ID DESC"),
                                    {{S("SC"), s.SC}, {S("TYPE"), idType}, {S("DATA"), dataFK}});
        if (id.next()) {
            idID = id.value(0);
            statusObject = id.value(1);
            melden = id.value(2).toString() == S("-") ? S("-") : S("+");
        }
        QVariant wcID, status, foutcode, boodschap, memo;
        // Without a department id there can be no call, and the fields above stay empty. The row
        // is still written unless only errors are asked for.
        if (idID.isValid()) {
            // The highest WC_ID is taken as the last call, and the highest WCD_ID within it
            // supplies both the message and the answer.
            QSqlQuery call = session.Exec(
                S("SELECT WC_ID, WC_CALLSTATUS, WC_CALLFOUTCODE, "
                  "(SELECT D.WCD_FOUTBOODSCHAP FROM WEBSERVICECALLDETAIL D WHERE D.WCD_WEBSERVICECALL_FK = WC_ID "
                  " ORDER BY D.WCD_ID DESC LIMIT 1), "
                  "(SELECT D.WCD_DETAILS FROM WEBSERVICECALLDETAIL D WHERE D.WCD_WEBSERVICECALL_FK = WC_ID "
                  " ORDER BY D.WCD_ID DESC LIMIT 1) "
                  "FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = :ID ORDER BY WC_ID DESC LIMIT 1"),
                {{S("ID"), idID}});
            if (call.next()) {
                wcID = call.value(0);
                status = call.value(1);
                foutcode = call.value(2);
                boodschap = call.value(3);
                memo = call.value(4);
            }
        }
        if (s.EnkelFouten) {
            const QString code = foutcode.toString().toUpper();
            // The error code or the status alone is enough. Status "R" with an empty code is kept,
            // status "V" with code "O" is left out, and so is a record that was never sent, since
            // both its values are empty.
            const bool fout = code == S("C") || code == S("D") || code == S("F") || code == S("I") ||
                              status.toString().toUpper() == S("R");
            if (!fout)
                continue;
        }
        // Two fields carry the link to Uitvoeren: J_BOOLEAN4 is the tick and J_BIGINT4 the call to
        // put back in the queue. The message is cut to 255 characters; the answer in J_MEMO is
        // kept whole.
        TParamValues rij{{S("J_BOOLEAN4"), S("-")},
                         {S("J_BOOLEAN5"), melden},
                         {S("J_INTEGER1"), Kolom(q, "LL_ID")},
                         {S("J_INTEGER2"), Kolom(q, "IU_ID")},
                         {S("J_INTEGER3"), s.Soort == skWeigering ? Kolom(q, "IS_ID") : isID},
                         {S("J_INTEGER4"), s.SC},
                         {S("J_LONGTEXT1"), Kolom(q, "LL_NAAM")},
                         {S("J_LONGTEXT2"), Kolom(q, "LL_VOORNAAM")},
                         {S("J_DATE6"), Kolom(q, "LL_GEBOORTEDATUM")},
                         {S("J_TEXT3"), Kolom(q, "IU_STAMBOEKNUMMER")},
                         {S("J_DATE5"), Kolom(q, "IU_DATUMAANMELDING")},
                         {S("J_DATE3"), Kolom(q, "VAN")},
                         {S("J_DATE4"), Kolom(q, "TOT")},
                         {S("J_SHORTTEXT2"), status},
                         {S("J_SHORTTEXT3"), foutcode},
                         {S("J_TEXT8"), statusObject.isValid() ? QVariant(statusObject.toString()) : QVariant()},
                         {S("J_EXTRALONGTEXT1"), boodschap.toString().left(255)},
                         {S("J_MEMO"), memo},
                         {S("J_BIGINT3"), idID},
                         {S("J_BIGINT4"), wcID},
                         {S("J_DATE7"), Kolom(q, "DATUM7")},
                         {S("J_SHORTTEXT4"), Kolom(q, "SHORT4")},
                         {S("J_SHORTTEXT5"), Kolom(q, "SHORT5")},
                         {S("J_BIGINT1"), Kolom(q, "BIG1")},
                         {S("J_INTEGER5"), Kolom(q, "INT5")}};
        // J_SHORTTEXT1 has two meanings: the code of the reason for a refusal, the class for other
        // kinds. A reader must look at the record type first.
        if (s.Soort == skWeigering) {
            rij.append({S("J_DATE1"), Kolom(q, "DATUM1")});
            rij.append({S("J_SHORTTEXT1"), Kolom(q, "REDENCODE").toString().left(10)});
            rij.append({S("J_TEXT1"), Kolom(q, "REDEN").toString().left(50)});
            rij.append({S("J_TEXT2"), statusObject.isValid() ? QVariant(statusObject.toString()) : QVariant()});
        } else {
            rij.append({S("J_SHORTTEXT1"), Kolom(q, "KL_CODE").toString().left(10)});
        }
        session.InsertJobRow(JobDiscimusSync, jobID, s.Soort, rij);
    }
}

TJobResult Uitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    RequireRight(session, urEdit);
    // The result is not used; the call only makes bad job data raise before anything is updated.
    // The rows themselves say which calls to queue.
    LeesData(jobData);
    // Existing calls are reset instead of new ones being added, so a call keeps its WC_ID. Rows
    // with an empty J_BIGINT4 are skipped because they have no call to reset.
    session.Exec(S("UPDATE WEBSERVICECALL SET WC_CALLSTATUS = 'X', WC_CALLFOUTCODE = 'X', WC_VERANDERDDOOR = :USER, "
                   "WC_VERANDERDOP = :NU WHERE WC_ID IN (SELECT J_BIGINT4 FROM JOBDATA WHERE J_JOBID = :JOB "
                   "AND J_JOBTYPE = :TYPE AND J_BOOLEAN4 = '+' AND J_BIGINT4 IS NOT NULL)"),
                 {{S("USER"), session.UserName()},
                  {S("NU"), QDateTime::currentDateTime()},
                  {S("JOB"), jobID},
                  {S("TYPE"), JobDiscimusSync}});
    return {};
}


// --- cancellations (412)

constexpr auto cVerwijderRights = "TDiscimusSyncVerwijderForm";
// Base number: the step is added to it, so step 2 (absences) queues call type 952.
constexpr int cAnnulatieCallType = 950;

// One step of the cancellations. The position in cStappen is the step number from the job data and
// also sets the call type, so entries must not be reordered, and a new one also needs the upper
// limit in LeesAnnulatie raised.
struct TStap
{
    int IdType;
    // Runs inside NOT EXISTS, where ID_DATA_FK is the column of the surrounding DISCIMUSID row. It
    // must therefore test the key that this type stores there.
    const char* Bestaat; // the record still exists here
};

// The kinds of the steps with the check that their record still exists.
const TStap cStappen[] = {
    {3, "SELECT 1 FROM LOOPBAAN WHERE LB_ID = ID_DATA_FK"},
    {2, "SELECT 1 FROM INUIT WHERE IU_ID = ID_DATA_FK"},
    {4, "SELECT 1 FROM LEERLINGAFWEZIGHEID WHERE LAF_ID = ID_DATA_FK"},
    {5, "SELECT 1 FROM LEERLINGKENMERK WHERE LLK_ID = ID_DATA_FK"},
    {9, "SELECT 1 FROM GEWEIGERDEINSCHRIJVING WHERE DWE_ID = ID_DATA_FK"},
};

void LeesAnnulatie(const QVariant& jobData, int& sc, int& stap)
{
    const QVariantList d = jobData.toList();
    bool ok1 = false, ok2 = false;
    // With a list that is too short the ok flags stay false, so the check below raises.
    sc = d.size() >= 2 ? d.at(0).toInt(&ok1) : -1;
    stap = d.size() >= 2 ? d.at(1).toInt(&ok2) : -1;
    // The limits protect the lookup in cStappen, which has entries 0 to 4 and is indexed without a
    // further check.
    if (!ok1 || !ok2 || stap < 0 || stap > 4)
        RaiseBadJobData(JobDiscimusAnnulaties);
}

void AnnulatiesVoorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cVerwijderRights), urRead);
    int sc = -1, stap = -1;
    LeesAnnulatie(jobData, sc, stap);
    Builtinjobs::ClearJobRows(session, JobDiscimusAnnulaties, jobID);
    // Finds department ids whose own record has disappeared. Both left joins matter: an id stays
    // listed when its pupil is gone as well, or when no call about it exists. ID_ID2 must be
    // filled, so ids without the register's key are left out.
    QSqlQuery q = session.Exec(
        S("SELECT ID_ID, ID_ID2, ID_ID3, LL_NAAM, LL_VOORNAAM, WC_CALLSTATUS, WC_CALLFOUTCODE, "
          "(SELECT D.WCD_FOUTBOODSCHAP FROM WEBSERVICECALLDETAIL D WHERE D.WCD_WEBSERVICECALL_FK = WC_ID "
          " ORDER BY D.WCD_ID DESC LIMIT 1), "
          "(SELECT D.WCD_DETAILS FROM WEBSERVICECALLDETAIL D WHERE D.WCD_WEBSERVICECALL_FK = WC_ID "
          " ORDER BY D.WCD_ID DESC LIMIT 1) "
          "FROM DISCIMUSID LEFT JOIN LEERLING ON LL_ID = ID_LEERLING_FK "
          "LEFT JOIN WEBSERVICECALL ON WC_ID = (SELECT MAX(C.WC_ID) FROM WEBSERVICECALL C WHERE C.WC_DISCIMUSID_FK = ID_ID) "
          "WHERE ID_SCHOOL_FK = :SC AND ID_TYPE = :TYPE AND ID_ID2 IS NOT NULL AND NOT EXISTS (") +
            S(cStappen[stap].Bestaat) + S(") ORDER BY LL_NAAM, LL_VOORNAAM, ID_ID"),
        {{S("SC"), sc}, {S("TYPE"), cStappen[stap].IdType}});
    // J_BIGINT1 is the field AnnulatiesUitvoeren reads back for each ticked row; the others inform
    // the user.
    while (q.next())
        session.InsertJobRow(JobDiscimusAnnulaties, jobID, stap,
                             {{S("J_BOOLEAN1"), S("-")},
                              {S("J_BIGINT1"), q.value(0)},
                              {S("J_TEXT1"), q.value(1).toString()},
                              {S("J_TEXT2"), q.value(2).isNull() ? QVariant() : QVariant(q.value(2).toString())},
                              {S("J_TEXT3"), q.value(3)},
                              {S("J_TEXT4"), q.value(4)},
                              {S("J_SHORTTEXT1"), q.value(5)},
                              {S("J_SHORTTEXT2"), q.value(6)},
                              {S("J_EXTRALONGTEXT3"), q.value(7).toString().left(255)},
                              {S("J_MEMO"), q.value(8)},
                              {S("J_INTEGER1"), sc}});
}

// Adds a new call for each ticked id, unlike Uitvoeren, which resets an old one. The ids come from
// the rows, but the school and call type come from this job data, so it must name the same step as
// the prepare run did.
TJobResult AnnulatiesUitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cVerwijderRights), urEdit);
    int sc = -1, stap = -1;
    LeesAnnulatie(jobData, sc, stap);
    QSqlQuery q = session.Exec(S("SELECT J_BIGINT1 FROM JOBDATA WHERE J_JOBID = :JOB AND J_JOBTYPE = :TYPE "
                                 "AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                               {{S("JOB"), jobID}, {S("TYPE"), JobDiscimusAnnulaties}});
    QList<qint64> ids;
    // The ids are collected in full first, so the query has been read to its end before the
    // inserts start. J_ID order makes the calls follow the order of the rows.
    while (q.next())
        ids << q.value(0).toLongLong();
    const QDateTime nu = QDateTime::currentDateTime();
    for (qint64 id : std::as_const(ids)) {
        session.Exec(S("INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, "
                       "WC_SCHOOL_FK, WC_AANMAAKDOOR, WC_AANMAAKOP, WC_FLAGS, WC_VERANDERDDOOR, WC_VERANDERDOP) "
                       "VALUES (:WC_ID, :TYPE, 'X', 'X', :ID, :SC, :USER, :NU, 0, :USERNAME, :NU)"),
                     {{S("WC_ID"), session.NextGeneratorValue(S("GEN_WEBSERVICECALL"))},
                      {S("TYPE"), cAnnulatieCallType + stap},
                      {S("ID"), id},
                      {S("SC"), sc},
                      {S("USER"), session.UserID()},
                      {S("NU"), nu},
                      {S("USERNAME"), session.UserName()}});
    }
    return {};
}

// --- certificates (413)

constexpr auto cStudiebewijzenRights = "TDiscimusStudiebewijzenForm";
constexpr int cStudiebewijsCallType = 960;
// Certificates and career lines both store LB_ID in ID_DATA_FK. A type of its own, unlike the 3
// that IdType gives career lines, keeps their department ids apart.
constexpr int cStudiebewijsIdType = 10;

// The job data of job 413 after parsing: IS the institution, SJ the school year, VP the campus.
// EnkelNieuw matters only while preparing, Test only while executing.
struct TSBData
{
    int IS = -1;
    int SJ = -1;
    bool EnkelNieuw = false;
    bool Test = false;
    int VP = -1;
};

TSBData LeesSB(const QVariant& jobData)
{
    const QVariantList d = jobData.toList();
    if (d.size() < 5)
        RaiseBadJobData(JobDiscimusStudiebewijzen);
    bool ok1 = false, ok2 = false;
    TSBData s;
    s.IS = d.at(0).toInt(&ok1);
    s.SJ = d.at(1).toInt(&ok2);
    s.EnkelNieuw = d.at(2).toBool();
    s.Test = d.at(3).toBool();
    // A null campus must become -1, the value the query takes as every campus; toInt alone would
    // give 0 and filter on campus 0.
    s.VP = d.at(4).isNull() ? -1 : d.at(4).toInt();
    if (!ok1 || !ok2)
        RaiseBadJobData(JobDiscimusStudiebewijzen);
    return s;
}

// The inner select picks one career line per enrolment: the latest start, then the highest LB_ID.
// The campus filter is outside it, so a pupil who changed campus is found only under the campus of
// that last line. VERZONDEN holds a call with status "V" and code "O" that is no older than the
// last change to the line, and is null when there is none.
void StudiebewijzenVoorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cStudiebewijzenRights), urRead);
    const TSBData s = LeesSB(jobData);
    Builtinjobs::ClearJobRows(session, JobDiscimusStudiebewijzen, jobID);
    const QDate vandaag = QDate::currentDate();
    // The latest career line of each pupil in a class of the institution
    // in the school year.
    QSqlQuery q = session.Exec(
        S("SELECT LB_ID, LB_TOT, LB_STUDIEBEWIJS, LB_STUDIEBEWIJSAB_FKP, KL_CODE, IU_LEERLING_FK, IU_SCHOOL_FK, "
          "LL_RIJKSREGISTERNR, "
          "(SELECT MAX(C.WC_ID) FROM DISCIMUSID I JOIN WEBSERVICECALL C ON C.WC_DISCIMUSID_FK = I.ID_ID "
          " WHERE I.ID_TYPE = :SBTYPE AND I.ID_DATA_FK = LB_ID AND C.WC_CALLSTATUS = 'V' AND C.WC_CALLFOUTCODE = 'O' "
          " AND (L.LB_VERANDERDOP IS NULL OR COALESCE(C.WC_LAATSTECALL, C.WC_VERANDERDOP) >= L.LB_VERANDERDOP)) AS VERZONDEN "
          "FROM LOOPBAAN L JOIN INUIT ON IU_ID = L.LB_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "JOIN KLASGROEP ON KG_ID = L.LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
          "WHERE KL_INSTELLING_FK = :IS AND KL_SCHOOLJAAR_FK = :SJ "
          "AND (:VP = -1 OR KL_VESTIGINGSPLAATS_FK = :VP) "
          "AND L.LB_ID = (SELECT L2.LB_ID FROM LOOPBAAN L2 JOIN KLASGROEP G2 ON G2.KG_ID = L2.LB_KLASGROEP_FK "
          " JOIN KLAS K2 ON K2.KL_ID = G2.KG_KLAS_FK WHERE L2.LB_INUIT_FK = L.LB_INUIT_FK "
          " AND K2.KL_INSTELLING_FK = :IS AND K2.KL_SCHOOLJAAR_FK = :SJ ORDER BY L2.LB_VAN DESC, L2.LB_ID DESC LIMIT 1) "
          "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LB_ID"),
        {{S("IS"), s.IS}, {S("SJ"), s.SJ}, {S("VP"), s.VP}, {S("SBTYPE"), cStudiebewijsIdType}});
    while (q.next()) {
        const QString studiebewijs = q.value(2).toString().trimmed();
        // Starts as "no certificate" and is refined only when the line has one. The missing
        // official certificate is tested before the date, so such a line gets type 3 even if it
        // has not ended.
        int type = 4;
        QVariant waarom, uitleg;
        if (!studiebewijs.isEmpty()) {
            const QDate tot = AlsDatum(q.value(1));
            if (q.value(3).isNull()) {
                type = 3;
                waarom = S("Geen officieel studiebewijs");
                uitleg = S("Het studiebewijs hoort bij geen officieel studiebewijs.");
            } else if (tot.isValid() && tot > vandaag) {
                type = 2;
            } else {
                type = 1;
            }
        }
        // "Only new" removes just the type 1 rows already sent since their last change. The other
        // types stay, so the user still sees what is waiting or cannot be registered.
        if (type == 1 && s.EnkelNieuw && !q.value(8).isNull())
            continue;
        // StudiebewijzenUitvoeren reads back the pupil, career line, school, class and certificate
        // from here, so these fields must keep their places.
        session.InsertJobRow(JobDiscimusStudiebewijzen, jobID, type,
                             {{S("J_BOOLEAN1"), S("-")},
                              {S("J_INTEGER1"), q.value(5)},
                              {S("J_INTEGER2"), q.value(0)},
                              {S("J_INTEGER3"), s.IS},
                              {S("J_INTEGER4"), q.value(6)},
                              {S("J_TEXT3"), q.value(4)},
                              {S("J_LONGTEXT1"), studiebewijs.left(80)},
                              {S("J_TEXT1"), waarom},
                              {S("J_TEXT2"), uitleg},
                              {S("J_SHORTTEXT1"), type == 3 ? QVariant(studiebewijs.left(10)) : QVariant()}});
    }
    // The calls already known about the certificates of the institution.
    QSqlQuery calls = session.Exec(
        S("SELECT ID_LEERLING_FK, ID_STATUSOBJECT, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_LAATSTECALL, WC_SCHOOL_FK, "
          "(SELECT D.WCD_FOUTBOODSCHAP FROM WEBSERVICECALLDETAIL D WHERE D.WCD_WEBSERVICECALL_FK = WC_ID "
          " ORDER BY D.WCD_ID DESC LIMIT 1), "
          "(SELECT D.WCD_DETAILS FROM WEBSERVICECALLDETAIL D WHERE D.WCD_WEBSERVICECALL_FK = WC_ID "
          " ORDER BY D.WCD_ID DESC LIMIT 1) "
          "FROM DISCIMUSID JOIN WEBSERVICECALL ON WC_DISCIMUSID_FK = ID_ID "
          "JOIN INSTELLING ON IS_ID = :IS AND IS_SCHOOL_FK = ID_SCHOOL_FK "
          "WHERE ID_TYPE = :SBTYPE ORDER BY WC_ID"),
        {{S("IS"), s.IS}, {S("SBTYPE"), cStudiebewijsIdType}});
    // All calls are listed, not just the last, in order of WC_ID. The fields differ from the rows
    // above: in type 5 J_INTEGER2 is the object's state, not the career line.
    while (calls.next())
        session.InsertJobRow(JobDiscimusStudiebewijzen, jobID, 5,
                             {{S("J_INTEGER1"), calls.value(0)},
                              {S("J_INTEGER2"), calls.value(1)},
                              {S("J_SHORTTEXT2"), calls.value(2)},
                              {S("J_SHORTTEXT3"), calls.value(3)},
                              {S("J_DATE1"), calls.value(4)},
                              {S("J_INTEGER3"), s.IS},
                              {S("J_INTEGER4"), calls.value(5)},
                              {S("J_EXTRALONGTEXT1"), calls.value(6).toString().left(255)},
                              {S("J_MEMO"), calls.value(7)}});
}

// Queues a call for each ticked type 1 row and reports pupils without a national register number
// in rows of type 6. One such pupil does not stop the others.
TJobResult StudiebewijzenUitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cStudiebewijzenRights), urEdit);
    const TSBData s = LeesSB(jobData);
    // Clears the errors of an earlier run, so that a repeated execute shows only its own. The
    // prepared rows are kept.
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :JOB AND J_JOBTYPE = :TYPE AND J_TYPERECORD = 6"),
                 {{S("JOB"), jobID}, {S("TYPE"), JobDiscimusStudiebewijzen}});
    // The national register number is read from LEERLING at this moment and not from the prepared
    // row, so a number filled in after preparing is used.
    QSqlQuery q = session.Exec(
        S("SELECT J_INTEGER1, J_INTEGER2, J_INTEGER4, J_TEXT3, J_LONGTEXT1, LL_RIJKSREGISTERNR FROM JOBDATA "
          "JOIN LEERLING ON LL_ID = J_INTEGER1 "
          "WHERE J_JOBID = :JOB AND J_JOBTYPE = :TYPE AND J_TYPERECORD = 1 AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
        {{S("JOB"), jobID}, {S("TYPE"), JobDiscimusStudiebewijzen}});
    // Holds one ticked row in memory, because the loop below inserts into JOBDATA, the table this
    // query reads.
    struct TRij
    {
        QVariant LL, LB, SC, Klas, Studiebewijs;
        QString RR;
    };
    QList<TRij> rijen;
    while (q.next())
        rijen.append({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5).toString().trimmed()});
    const QDateTime nu = QDateTime::currentDateTime();
    for (const TRij& r : std::as_const(rijen)) {
        if (r.RR.isEmpty()) {
            session.InsertJobRow(JobDiscimusStudiebewijzen, jobID, 6,
                                 {{S("J_INTEGER1"), r.LL},
                                  {S("J_TEXT3"), r.Klas},
                                  {S("J_LONGTEXT1"), r.Studiebewijs},
                                  {S("J_MEMO"), S("De leerling heeft geen rijksregisternummer.")}});
            continue;
        }
        // An existing id is used again, so repeated calls about a career line hang on the same
        // DISCIMUSID record; the lowest one is taken if there are several.
        QSqlQuery id = session.Exec(S("SELECT ID_ID FROM DISCIMUSID WHERE ID_SCHOOL_FK = :SC AND ID_TYPE = :TYPE "
                                      "AND ID_DATA_FK = :LB ORDER BY ID_ID"),
                                    {{S("SC"), r.SC}, {S("TYPE"), cStudiebewijsIdType}, {S("LB"), r.LB}});
        qint64 idID = 0;
        if (id.next()) {
            idID = id.value(0).toLongLong();
        } else {
            // The id has to exist before the call, which refers to it in WC_DISCIMUSID_FK. The
            // type and career line stored here are what the prepare step searches on to see
            // whether a certificate was sent.
            idID = session.NextGeneratorValue(S("GEN_DISCIMUSID"));
            session.Exec(S("INSERT INTO DISCIMUSID (ID_ID, ID_SCHOOL_FK, ID_TYPE, ID_DATA_FK, ID_LEERLING_FK, "
                           "ID_STATUSOBJECT, ID_VERANDERDDOOR, ID_VERANDERDOP) VALUES (:ID, :SC, :TYPE, :LB, :LL, 0, "
                           ":USERNAME, :NU)"),
                         {{S("ID"), idID},
                          {S("SC"), r.SC},
                          {S("TYPE"), cStudiebewijsIdType},
                          {S("LB"), r.LB},
                          {S("LL"), r.LL},
                          {S("USERNAME"), session.UserName()},
                          {S("NU"), nu}});
        }
        session.Exec(S("INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, "
                       "WC_SCHOOL_FK, WC_AANMAAKDOOR, WC_AANMAAKOP, WC_FLAGS, WC_VERANDERDDOOR, WC_VERANDERDOP) "
                       "VALUES (:WC_ID, :TYPE, 'X', 'X', :ID, :SC, :USER, :NU, :FLAGS, :USERNAME, :NU)"),
                     {{S("WC_ID"), session.NextGeneratorValue(S("GEN_WEBSERVICECALL"))},
                      {S("TYPE"), cStudiebewijsCallType},
                      {S("ID"), idID},
                      {S("SC"), r.SC},
                      {S("USER"), session.UserID()},
                      {S("NU"), nu},
                      {S("FLAGS"), s.Test ? 1 : 0},
                      {S("USERNAME"), session.UserName()}});
    }
    return {};
}

} // namespace

namespace Discimussyncjobs {

// Each handler names its own rights key in its first statement, because read and edit differ per
// step and job 311 accepts either of two screens.
void RegisterDiscimusSyncJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobDiscimusSync,
                              {.Prepare = &Voorbereiden, .Execute = &Uitvoeren, .RightsKey = S("*")});

    server.RegisterJobHandler(
        JobDiscimusAnnulaties,
        {.Prepare = &AnnulatiesVoorbereiden, .Execute = &AnnulatiesUitvoeren, .RightsKey = S("*")});

    server.RegisterJobHandler(
        JobDiscimusStudiebewijzen,
        {.Prepare = &StudiebewijzenVoorbereiden, .Execute = &StudiebewijzenUitvoeren, .RightsKey = S("*")});
}

} // namespace Discimussyncjobs
