/*
 * Records that toddlers were present on a half day and queues each recorded half day for the
 * department, for a day job and a week job, and supplies the rows of the week screen. Both jobs
 * end in MeldAanwezig, which checks one half day and either writes it or returns a reason, which
 * Fout stores as an error row so that the run continues with the next half day. The day job works
 * from ticked rows that PrepareDag writes, and ExecuteDag calls it itself when the job has no rows
 * yet. The week job reads rows that are already in JOBDATA. KleutersWeek selects its career lines
 * with the same query text and the same IsKleuter test as PrepareDag.
 */
#include "attendance/Nlpkleuterjobs.h"

#include "attendance/Afwezigheidskalender.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "jobs/Builtinjobs.h"
#include "comn/Qumoutils.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"
#include "types/Rangemanager.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariantList>

using Qumoutils::RaiseServerError;

namespace {

using Builtinjobs::PacketField;
using Builtinjobs::ParamValue;

using namespace Nlpkleuterjobs;
using Afwezigheidskalender::AsDate;

// Right keys of the two screens. The week key guards both the week job and the provider that fills
// its screen, so the two stay reachable for the same users.
constexpr auto cDagRightsKey = "TAfwIngaveAanwezighedenInstellingForm";
constexpr auto cWeekRightsKey = "TIngaveAanwezighedenNLPKleutersWeekForm";
// Used only to compare codes that were read. The INSERT and UPDATE in MeldAanwezig spell '|' out
// in their SQL, so a change here has to be made there too.
constexpr auto cAanwezig = "|";
// Department object of an absence record; status 1: queued for creation.
constexpr int cTypeAfwezigheid = 4;
// Written on new and existing department objects alike, so that a half day recorded a second time
// is queued again.
constexpr int cWachtrij = 1;

// Needs both a main structure code starting with 1 and a birth date that is not yet of compulsory
// school age on the given day. A code "111" passes the first test and "211" fails it.
bool IsKleuter(const QVariant& hoofdstructuur, const QVariant& geboorte, const QDate& dag)
{
    // A missing or unreadable birth date gives an invalid date, and the pupil is then not counted
    // as a toddler. The validity test comes before IsLeerplichtig, which therefore never gets an
    // invalid birth date from here.
    const QDate geboren = AsDate(geboorte);
    return hoofdstructuur.toString().trimmed().startsWith(QLatin1Char('1')) && geboren.isValid()
        && !Dbchecks::IsLeerplichtig(geboren, dag);
}

// Callers read the columns by position (0 LL_ID, 4 IU_ID, 8 LB_VAN, 10 birth date, 11 main
// structure code), so a new column belongs at the end. A career line is selected when it overlaps
// VAN to TOT; a single day is asked by passing it for both. The text ends in a space because the
// callers append their own ORDER BY.
const char* const cLoopbaanVelden =
    "SELECT LL_ID, LL_NAAM, LL_VOORNAAM, KL_CODE, IU_ID, IU_STAMBOEKNUMMER, LB_ID, LB_KLASNUMMER, LB_VAN, LB_TOT, "
    "LL_GEBOORTEDATUM, P_CODE, KL_KALENDER_FK, IU_SCHOOL_FK FROM LOOPBAAN "
    "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
    "JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
    "JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK JOIN PARMTAB ON P_ID = AG_HOOFDSTRUCTUUR_FKP "
    "WHERE KL_INSTELLING_FK = :IS_ID AND (:KL_ID = -1 OR KL_ID = :KL_ID) AND LB_VAN <= :TOT AND LB_TOT >= :VAN ";

// Records the presence of one half day; the reason when it cannot.
QString MeldAanwezig(TEmbeddedSession& session, int iuID, const QDate& dag, const QString& dagdeel)
{
    // Day and half day as they appear in each reason. Any dagdeel other than "V" reads as
    // afternoon here, so callers pass exactly "V" or "N".
    const QString naamDag = dag.toString(S("dd/MM/yyyy")) + (dagdeel == S("V") ? S(" voormiddag") : S(" namiddag"));
    // The career line on the day supplies the pupil, school, class calendar and name. When several
    // lines cover the day, the one with the lowest LB_ID is used.
    QSqlQuery lb = session.Exec(
        S("SELECT IU_LEERLING_FK, IU_SCHOOL_FK, KL_KALENDER_FK, LL_NAAM, LL_VOORNAAM FROM LOOPBAAN "
          "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN KLAS ON KL_ID = KG_KLAS_FK "
          "JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "WHERE LB_INUIT_FK = :IU_ID AND LB_VAN <= :DAG AND LB_TOT >= :DAG ORDER BY LB_ID"),
        {{S("IU_ID"), iuID}, {S("DAG"), dag}});
    // An empty result means the day lies outside the enrolment's career lines. All refusals in
    // this method come before the first write, so a refused half day leaves the existing records
    // as they were.
    if (!lb.next())
        return S("Inschrijving %1 heeft geen loopbaan op %2").arg(iuID).arg(naamDag);
    // The values are copied out before finish() closes the query, since they are still needed for
    // the messages and the inserts further down.
    const QVariant llID = lb.value(0);
    const QVariant scID = lb.value(1);
    const QVariant kalender = lb.value(2);
    const QString naam = (lb.value(3).toString() + QLatin1Char(' ') + lb.value(4).toString()).trimmed();
    lb.finish();
    // Qt numbers the days from Monday 1 to Sunday 7, so this refuses Saturday and Sunday, also for
    // a class without a calendar.
    if (dag.dayOfWeek() > 5)
        return S("%1: %2 valt in het weekend").arg(naam, naamDag);
    // A class without a calendar skips the leave test, so its weekdays can all be recorded.
    if (!kalender.isNull()) {
        const QDate start = Dbchecks::GetSchooljaarStartFrom(dag);
        const QStringList jaar = Afwezigheidskalender::KalenderJaar(session, kalender.toInt(), start);
        // The calendar list has 31 places per month, counted from the month in which the school
        // year starts, whatever the real length of a month. With a start in September 2024, 15
        // January 2025 is 4 months on: 4 * 31 + 15 - 1 = 138. A slot outside the list gives an
        // empty string through value().
        const int slot = (dag.year() * 12 + dag.month() - start.year() * 12 - start.month()) * 31 + dag.day() - 1;
        QString vm;
        QString nm;
        Rangemanager::GetDayCodes(jaar.value(slot), vm, nm);
        // The calendar holds a code for each half of the day, so a day with only the afternoon off
        // still accepts its morning.
        const QString code = (dagdeel == S("V") ? vm : nm).trimmed().toUpper();
        if (Admtypes::CodeIsVerlof(code))
            return S("%1: %2 is geen lesdag volgens de klaskalender").arg(naam, naamDag);
    }
    // Looks for a record of this half day so that it is reused instead of getting a second one
    // beside it. The lowest LAF_ID is taken.
    QSqlQuery r = session.Exec(S("SELECT LAF_ID, LAF_CODE FROM LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK = :IU_ID "
                                 "AND LAF_DATUM = :DAG AND LAF_DAGDEEL = :DAGDEEL ORDER BY LAF_ID"),
                               {{S("IU_ID"), iuID}, {S("DAG"), dag}, {S("DAGDEEL"), dagdeel}});
    // -1 stands for no record yet and decides between INSERT and UPDATE below.
    qint64 lafID = -1;
    if (r.next()) {
        const QString code = r.value(1).toString().trimmed();
        // A code entered earlier is never overwritten. Only an empty code or "|" lets the method
        // go on, and with "|" already there the record is simply stamped and queued again.
        if (!code.isEmpty() && code != S(cAanwezig))
            return S("%1: %2 heeft al de code \"%3\"").arg(naam, naamDag, code);
        lafID = r.value(0).toLongLong();
    }
    r.finish();
    // The number is drawn before the insert because the department object below has to refer to
    // the same LAF_ID.
    if (lafID == -1) {
        lafID = session.NextGeneratorValue(S("GEN_LEERLINGAFWEZIGHEID"));
        // :QUMO_USER and :QUMO_NOW are not among the values bound here or in the statements below;
        // session.Exec has to fill them in.
        session.Exec(S("INSERT INTO LEERLINGAFWEZIGHEID (LAF_ID, LAF_LEERLING_FK, LAF_INUIT_FK, LAF_DATUM, LAF_DAGDEEL, "
                       "LAF_CODE, LAF_CODEEIGEN, LAF_CODEDISCIMUS, LAF_FLAGS, LAF_VERANDERDDOOR, LAF_VERANDERDOP) "
                       "VALUES (:LAF_ID, :LL_ID, :IU_ID, :DAG, :DAGDEEL, '|', '|', '|', 0, :QUMO_USER, :QUMO_NOW)"),
                     {{S("LAF_ID"), lafID}, {S("LL_ID"), llID}, {S("IU_ID"), iuID}, {S("DAG"), dag},
                      {S("DAGDEEL"), dagdeel}});
    } else {
        // Sets the code and the Discimus code, and leaves LAF_CODEEIGEN and LAF_FLAGS of an
        // existing record untouched.
        session.Exec(S("UPDATE LEERLINGAFWEZIGHEID SET LAF_CODE = '|', LAF_CODEDISCIMUS = '|', LAF_VERANDERDDOOR = :QUMO_USER, "
                       "LAF_VERANDERDOP = :QUMO_NOW WHERE LAF_ID = :LAF_ID"),
                     {{S("LAF_ID"), lafID}});
    }
    // The department object is found by type and record id together, because ID_DATA_FK alone does
    // not say which kind of record it points to.
    QSqlQuery d = session.Exec(S("SELECT ID_ID FROM DISCIMUSID WHERE ID_TYPE = :TYPE AND ID_DATA_FK = :LAF_ID "
                                 "ORDER BY ID_ID"),
                               {{S("TYPE"), cTypeAfwezigheid}, {S("LAF_ID"), lafID}});
    // Stays a null QVariant when there is no object, which selects the INSERT below. An existing
    // object only gets its status, user and time renewed.
    const QVariant idID = d.next() ? d.value(0) : QVariant();
    d.finish();
    if (idID.isNull())
        session.Exec(S("INSERT INTO DISCIMUSID (ID_ID, ID_SCHOOL_FK, ID_TYPE, ID_DATA_FK, ID_LEERLING_FK, "
                       "ID_STATUSOBJECT, ID_VERANDERDDOOR, ID_VERANDERDOP) VALUES (:ID_ID, :SC_ID, :TYPE, :LAF_ID, "
                       ":LL_ID, :STATUS, :QUMO_USER, :QUMO_NOW)"),
                     {{S("ID_ID"), session.NextGeneratorValue(S("GEN_DISCIMUSID"))},
                      {S("SC_ID"), scID},
                      {S("TYPE"), cTypeAfwezigheid},
                      {S("LAF_ID"), lafID},
                      {S("LL_ID"), llID},
                      {S("STATUS"), cWachtrij}});
    else
        session.Exec(S("UPDATE DISCIMUSID SET ID_STATUSOBJECT = :STATUS, ID_VERANDERDDOOR = :QUMO_USER, "
                       "ID_VERANDERDOP = :QUMO_NOW WHERE ID_ID = :ID_ID"),
                     {{S("STATUS"), cWachtrij}, {S("ID_ID"), idID}});
    // Stores the object's id on the absence record, which can only happen once the object exists.
    // It runs for new and existing objects, so an older record without the link gets it as well.
    // The lowest ID_ID is chosen, in line with the lookup above.
    session.Exec(S("UPDATE LEERLINGAFWEZIGHEID SET LAF_DISCIMUSID = (SELECT ID_ID FROM DISCIMUSID WHERE ID_TYPE = :TYPE "
                   "AND ID_DATA_FK = :LAF_ID ORDER BY ID_ID LIMIT 1) WHERE LAF_ID = :LAF_ID"),
                 {{S("TYPE"), cTypeAfwezigheid}, {S("LAF_ID"), lafID}});
    // A null string means the half day was recorded; callers test isEmpty() and treat other text
    // as the reason for refusal.
    return QString();
}

// Adds an error row (J_TYPERECORD 1) instead of raising, so one refused half day does not stop the
// others. Both Execute methods delete the rows of this type at their start, which keeps the errors
// of an earlier run out of the new result.
void Fout(TEmbeddedSession& session, int jobType, int jobID, const QVariant& llID, int iuID, const QDate& dag,
          const QString& dagdeel, const QString& tekst)
{
    // The reason is cut to 255 characters before it goes into J_EXTRALONGTEXT1.
    session.InsertJobRow(jobType, jobID, 1,
                         {{S("J_INTEGER1"), llID},
                          {S("J_INTEGER2"), iuID},
                          {S("J_DATE1"), dag},
                          {S("J_SHORTTEXT1"), dagdeel},
                          {S("J_EXTRALONGTEXT1"), tekst.left(255)}});
}

// --- job 353

struct TDagData
{
    // The defaults for the institution and the date do not pass the checks in ReadDagData, so both
    // have to come from the job data. A class of -1 means all classes, as the query in
    // cLoopbaanVelden expects.
    int ISID = -1;
    int KLID = -1;
    QDate Dag;
    int Deel = 2;
};

// Turns the job's value list into TDagData for both PrepareDag and ExecuteDag, so the two work on
// the same day and class. Raises when the list is too short or a value is out of range.
TDagData ReadDagData(TEmbeddedSession& session, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // The first four positions are read without further tests, so a shorter list has to stop here.
    // Data that is not a list becomes an empty one and ends here too.
    if (data.size() < 4)
        RaiseServerError(S("Ongeldige gegevens voor het melden van de aanwezigheden."));
    // Five values mark a scheduled run: the date at position 2 is then ignored and the day is
    // derived from the server's date. With 1 at position 4, a run on 10 March reports 9 March, and
    // with 0 the day of the run itself.
    TDagData result;
    result.ISID = data.at(0).toInt();
    result.KLID = data.at(1).isNull() ? -1 : data.at(1).toInt();
    result.Deel = data.at(3).toInt();
    // A scheduled run: the day lies its number of days before the run.
    if (data.size() >= 5)
        result.Dag = session.GetServerDateTime().date().addDays(-data.at(4).toInt());
    else
        result.Dag = AsDate(data.at(2));
    // toInt() gives 0 for text that is not a number, so an unreadable institution is refused here,
    // while an unreadable part counts as 0, the morning.
    if (result.ISID <= 0 || !result.Dag.isValid() || result.Deel < 0 || result.Deel > 2)
        RaiseServerError(S("Ongeldige gegevens voor het melden van de aanwezigheden."));
    return result;
}

// Writes one ticked row per toddler's career line on the day, together with the codes already
// collected. Nothing is recorded yet; the ticks that remain when ExecuteDag runs decide that.
void PrepareDag(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TDagData data = ReadDagData(session, jobData);
    QSqlQuery q = session.Exec(S(cLoopbaanVelden) + S("ORDER BY KL_CODE, LL_NAAM, LL_VOORNAAM, LB_ID"),
                               {{S("IS_ID"), data.ISID}, {S("KL_ID"), data.KLID}, {S("VAN"), data.Dag},
                                {S("TOT"), data.Dag}});
    // Holds the values of one selected line until its job row is written. The order of the members
    // matters, because the append below fills them by position.
    struct TRij
    {
        QVariant LLID, Naam, Voornaam, Klas, Stamboek, Geboorte;
        int IUID;
        QVariant LBID;
    };
    // The whole result is read and the query closed before the loop below runs a query and an
    // insert per toddler.
    QList<TRij> rijen;
    while (q.next())
        if (IsKleuter(q.value(11), q.value(10), data.Dag))
            rijen.append({q.value(0), q.value(1), q.value(2), q.value(3), q.value(5), q.value(10), q.value(4).toInt(),
                          q.value(6)});
    q.finish();
    // An enrolment with two career lines on the day gets two rows, since the list is per line and
    // not per pupil.
    for (const TRij& rij : rijen) {
        QString codes[2];
        QSqlQuery c = session.Exec(S("SELECT LAF_DAGDEEL, LAF_CODE FROM LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK = :IU_ID "
                                     "AND LAF_DATUM = :DAG ORDER BY LAF_ID"),
                                   {{S("IU_ID"), rij.IUID}, {S("DAG"), data.Dag}});
        // Index 0 is the morning and 1 the afternoon; a part of day other than "N" counts as
        // morning. A half day without a record keeps its empty string.
        while (c.next())
            codes[c.value(0).toString().trimmed() == S("N") ? 1 : 0] = c.value(1).toString().trimmed();
        c.finish();
        // Stores a half day without a code as null instead of as an empty text.
        const auto nullable = [](const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); };
        session.InsertJobRow(JobAanwezighedenPerDag, jobID, 0,
                             {{S("J_BOOLEAN1"), S("+")},
                              {S("J_TEXT1"), rij.Naam},
                              {S("J_TEXT2"), rij.Voornaam},
                              {S("J_SHORTTEXT1"), rij.Klas},
                              {S("J_DATE1"), AsDate(rij.Geboorte).isValid() ? QVariant(AsDate(rij.Geboorte)) : QVariant()},
                              {S("J_SHORTTEXT2"), rij.Stamboek},
                              {S("J_SHORTTEXT3"), nullable(codes[0])},
                              {S("J_SHORTTEXT4"), nullable(codes[1])},
                              {S("J_INTEGER1"), rij.LLID},
                              {S("J_INTEGER2"), rij.IUID},
                              {S("J_INTEGER3"), rij.LBID}});
    }
}

// Records the chosen halves for each ticked row. Rows come from an earlier Prepare, or are made
// here when the job has none, as in a scheduled run.
TJobResult ExecuteDag(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TDagData data = ReadDagData(session, jobData);
    // Reads the ticked rows as pairs of pupil and enrolment. It is a lambda because it runs again
    // after PrepareDag has written rows.
    const auto rijen = [&] {
        QList<QPair<QVariant, int>> result;
        QSqlQuery q = session.Exec(S("SELECT J_INTEGER1, J_INTEGER2 FROM JOBDATA WHERE J_JOBID = :JOBID "
                                     "AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = 0 AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                                   {{S("JOBID"), jobID}, {S("JOBTYPE"), JobAanwezighedenPerDag}});
        while (q.next())
            result.append({q.value(0), q.value(1).toInt()});
        return result;
    };
    // Has to come before the test for prepared rows below, which counts rows of every type: old
    // error rows alone would otherwise pass for a prepared job.
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = 1"),
                 {{S("JOBID"), jobID}, {S("JOBTYPE"), JobAanwezighedenPerDag}});
    QList<QPair<QVariant, int>> gekozen = rijen();
    // No ticked rows can mean two things. If the job has rows, the user unticked them all and
    // nothing is recorded; if it has none, they are prepared now, all ticked.
    if (gekozen.isEmpty()) {
        QSqlQuery any = session.Exec(S("SELECT 1 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE"),
                                     {{S("JOBID"), jobID}, {S("JOBTYPE"), JobAanwezighedenPerDag}});
        const bool prepared = any.next();
        any.finish();
        if (!prepared) {
            PrepareDag(session, jobID, jobData);
            gekozen = rijen();
        }
    }
    // Part 0 gives only "V", part 1 only "N" and part 2 both, with the morning first.
    QStringList delen;
    if (data.Deel != 1)
        delen << S("V");
    if (data.Deel != 0)
        delen << S("N");
    for (const auto& [llID, iuID] : gekozen)
        for (const QString& deel : delen) {
            // Each half is judged separately, so a toddler with a code in the morning can still be
            // recorded for the afternoon and gets one error row.
            const QString fout = MeldAanwezig(session, iuID, data.Dag, deel);
            if (!fout.isEmpty())
                Fout(session, JobAanwezighedenPerDag, jobID, llID, iuID, data.Dag, deel, fout);
        }
    return {};
}

// --- job 376

TJobResult ExecuteWeek(TEmbeddedSession& session, int jobID, const QVariant&)
{
    // Removes only the errors of an earlier run. The type 0 rows are the input of this job and
    // have to stay.
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = 1"),
                 {{S("JOBID"), jobID}, {S("JOBTYPE"), JobAanwezighedenPerWeek}});
    QSqlQuery q = session.Exec(S("SELECT J_INTEGER1, J_INTEGER2, J_SHORTTEXT1, J_DATE1 FROM JOBDATA "
                                 "WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = 0 ORDER BY J_ID"),
                               {{S("JOBID"), jobID}, {S("JOBTYPE"), JobAanwezighedenPerWeek}});
    // One half day to record, held in memory so that the query on JOBDATA is closed before
    // MeldAanwezig and Fout write.
    struct THalf
    {
        QVariant LLID;
        int IUID;
        QString Deel;
        QDate Dag;
    };
    QList<THalf> halven;
    while (q.next())
        halven.append({q.value(0), q.value(1).toInt(), q.value(2).toString().trimmed().toUpper(), AsDate(q.value(3))});
    q.finish();
    // Unlike the day job, each row carries its own date and half, so one run can cover several
    // days.
    for (const THalf& half : halven) {
        QString fout;
        // An unreadable date or half is caught before MeldAanwezig, which expects a valid day and
        // exactly "V" or "N". The half was trimmed and put in capitals above, so " v" is accepted.
        if (!half.Dag.isValid() || (half.Deel != S("V") && half.Deel != S("N")))
            fout = S("Ongeldige halve dag voor inschrijving %1").arg(half.IUID);
        else
            fout = MeldAanwezig(session, half.IUID, half.Dag, half.Deel);
        if (!fout.isEmpty())
            Fout(session, JobAanwezighedenPerWeek, jobID, half.LLID, half.IUID, half.Dag, half.Deel, fout);
    }
    return {};
}

// --- the toddlers of a week

TDataPacket KleutersWeek(TEmbeddedSession& session, const TParamValues& params)
{
    const QDate van = AsDate(ParamValue(params, "Van"));
    const QDate tot = AsDate(ParamValue(params, "Tot"));
    const QVariant kl = ParamValue(params, "KL_ID");
    TDataPacket packet;
    // The order of the fields is the order in which the rows are filled: ten columns from the
    // career line, then seven from the record and its department object. A change here needs the
    // same change in both places that append rows.
    packet.Fields = {PacketField("LL_ID", TFieldType::ftInteger),      PacketField("LL_NAAM", TFieldType::ftString, 50),
                     PacketField("LL_VOORNAAM", TFieldType::ftString, 30), PacketField("KL_CODE", TFieldType::ftString, 10),
                     PacketField("IU_ID", TFieldType::ftInteger),
                     PacketField("IU_STAMBOEKNUMMER", TFieldType::ftString, 7),
                     PacketField("LB_ID", TFieldType::ftInteger),      PacketField("LB_KLASNUMMER", TFieldType::ftInteger),
                     PacketField("LB_VAN", TFieldType::ftDate),        PacketField("LB_TOT", TFieldType::ftDate),
                     PacketField("LAF_ID", TFieldType::ftLargeint),    PacketField("LAF_DATUM", TFieldType::ftDate),
                     PacketField("LAF_DAGDEEL", TFieldType::ftString, 1), PacketField("LAF_CODE", TFieldType::ftString, 1),
                     PacketField("LAF_CODEDISCIMUS", TFieldType::ftString, 2),
                     PacketField("ID_ID", TFieldType::ftLargeint),     PacketField("ID_STATUSOBJECT", TFieldType::ftInteger)};
    // Without a valid period the packet goes back with its fields and no rows, so the caller still
    // receives the columns.
    if (!van.isValid() || !tot.isValid())
        return packet;
    QSqlQuery q = session.Exec(S(cLoopbaanVelden) + S("ORDER BY LL_NAAM, LL_VOORNAAM, LB_VAN, LB_ID"),
                               {{S("IS_ID"), ParamValue(params, "IS_ID").toInt()},
                                {S("KL_ID"), kl.isNull() ? -1 : kl.toInt()},
                                {S("VAN"), van},
                                {S("TOT"), tot}});
    QList<QVariantList> lijnen;
    while (q.next()) {
        // Not of compulsory school age on some day of the week in the line.
        const QDate eerste = std::max(van, AsDate(q.value(8)));
        if (!IsKleuter(q.value(11), q.value(10), eerste))
            continue;
        lijnen.append({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), q.value(6), q.value(7),
                       AsDate(q.value(8)), AsDate(q.value(9))});
    }
    q.finish();
    for (const QVariantList& lijn : lijnen) {
        const QDate lbVan = lijn.at(8).toDate();
        const QDate lbTot = lijn.at(9).toDate();
        // The records are selected by enrolment, so the period is cut to the career line. For a
        // week of 6 to 10 with a line starting on the 8th, only records of 8 to 10 appear;
        // otherwise two lines of one enrolment would both show the same records. The DESC on the
        // half day puts "V" before "N".
        QSqlQuery r = session.Exec(
            S("SELECT LAF_ID, LAF_DATUM, LAF_DAGDEEL, LAF_CODE, LAF_CODEDISCIMUS, ID_ID, ID_STATUSOBJECT "
              "FROM LEERLINGAFWEZIGHEID LEFT JOIN DISCIMUSID ON ID_TYPE = 4 AND ID_DATA_FK = LAF_ID "
              "WHERE LAF_INUIT_FK = :IU_ID AND LAF_DATUM >= :VAN AND LAF_DATUM <= :TOT ORDER BY LAF_DATUM, LAF_DAGDEEL DESC"),
            {{S("IU_ID"), lijn.at(4)}, {S("VAN"), std::max(van, lbVan)}, {S("TOT"), std::min(tot, lbTot)}});
        // Tells a line without records from one with records, which the loop alone cannot do
        // afterwards.
        bool any = false;
        while (r.next()) {
            any = true;
            QVariantList row = lijn;
            row << r.value(0) << AsDate(r.value(1)) << r.value(2) << r.value(3) << r.value(4) << r.value(5) << r.value(6);
            packet.Rows.append(row);
        }
        if (!any) {
            QVariantList row = lijn;
            // Seven nulls stand for the record and department columns, so this row has as many
            // values as the packet has fields.
            for (int i = 0; i < 7; ++i)
                row << QVariant();
            packet.Rows.append(row);
        }
    }
    return packet;
}

} // namespace

namespace Nlpkleuterjobs {

// Makes the two jobs and the week provider known to the server. Requests reach the functions in
// the anonymous namespace only through these registrations.
void RegisterNlpkleuterJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobAanwezighedenPerDag,
                              {
                                  .Prepare = &PrepareDag,
                                  .Execute = &ExecuteDag,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cDagRightsKey),
                              });

    // No Prepare is given: the rows with half days must already be in JOBDATA when this job
    // executes.
    server.RegisterJobHandler(JobAanwezighedenPerWeek,
                              {
                                  .Execute = &ExecuteWeek,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cWeekRightsKey),
                              });

    // Builds a parameter description from a packet field and clears ReadOnly on it.
    const auto param = [](const char* name, TFieldType type) {
        TPacketField field = PacketField(name, type);
        field.ReadOnly = false;
        return field;
    };
    // KleutersWeek looks the parameters up by these names, so a name changed here has to change
    // there as well.
    server.RegisterComputedProvider(
        S("DSPSelectNLPKleutersWeek"),
        {{param("Van", TFieldType::ftDate), param("Tot", TFieldType::ftDate), param("IS_ID", TFieldType::ftInteger),
          param("KL_ID", TFieldType::ftInteger)},
         &KleutersWeek,
         S(cWeekRightsKey)});
}

} // namespace Nlpkleuterjobs
