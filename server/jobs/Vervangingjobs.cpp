/*
 * Creates replacement assignments for a staff member who takes over hours of a colleague during a
 * service interruption. Prepare lists the colleague's assignments that overlap the period and
 * works out how many hours of each are still open; Execute turns the selected rows into new
 * OPDRACHT records. Both start with ReadData and OnderbrekingEinde, and both count hours already
 * taken over with ReedsVervangen. The two steps share the JOBDATA rows of one job id, but Execute
 * recalculates the limit from the assignments themselves instead of relying on the prepared
 * figures.
 */
#include "jobs/Vervangingjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

#include <algorithm>
#include <cmath>

namespace {

using Vervangingjobs::JobVervangingOpdrachten;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;

// Prepare and Execute both check the insert right on this key themselves; the registration below
// does not name it.
constexpr auto cOpdrachtRights = "TPersoneelOpdrachtenForm";

// The job data in the order in which it arrives. PSID is the member who takes over, VPSID the one
// replaced, DOID the interruption of VPSID, and OpDatum the first day of the replacement.
struct TVervangData
{
    int PSID = -1;
    int VPSID = -1;
    int DOID = -1;
    // With -1 the assignments of every institution are listed; another value limits the list in
    // Prepare. Execute does not look at it and takes the institution from the assignment.
    int ISID = -1;
    QDate OpDatum;
};

// Raises unless there are exactly five elements, a valid date and positive ids for both members
// and the interruption. ISID is left out of that test because -1 is a legal value.
TVervangData ReadData(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 5)
        RaiseBadJobData(JobVervangingOpdrachten);
    TVervangData d;
    d.PSID = JobInt(data, 0, JobVervangingOpdrachten);
    d.VPSID = JobInt(data, 1, JobVervangingOpdrachten);
    d.DOID = JobInt(data, 2, JobVervangingOpdrachten);
    d.ISID = JobInt(data, 3, JobVervangingOpdrachten);
    d.OpDatum = data.at(4).toDate();
    // Second try for a date that comes as text with more behind it: "2024-10-07T00:00:00" is cut
    // to "2024-10-07" and then parsed.
    if (!d.OpDatum.isValid())
        d.OpDatum = QDate::fromString(data.at(4).toString().left(10), Qt::ISODate);
    if (!d.OpDatum.isValid() || d.PSID <= 0 || d.VPSID <= 0 || d.DOID <= 0)
        RaiseBadJobData(JobVervangingOpdrachten);
    return d;
}

// The interruption's end; raises unless it is the replaced member's.
QString OnderbrekingEinde(TEmbeddedSession& session, const TVervangData& d)
{
    // Asking for the interruption and its owner together prevents hours from being booked on an
    // interruption of somebody else. The end is returned as ten characters of text, the form in
    // which Execute compares it.
    QSqlQuery q = session.Exec(S("SELECT DO_EINDDATUM FROM DIENSTONDERBREKING WHERE DO_ID = :DO_ID AND DO_PERSONEEL_FK = :PS_ID"),
                               {{S("DO_ID"), d.DOID}, {S("PS_ID"), d.VPSID}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Dienstonderbreking %d van het te vervangen personeelslid bestaat niet."), {d.DOID});
    return q.value(0).toString().left(10);
}

// Hours are stored as whole numbers of ten-thousandths: 105000 becomes 10.5, and NULL counts as no
// hours. Execute does the reverse when it inserts.
double Uren(const QVariant& raw)
{
    return raw.isNull() ? 0.0 : raw.toLongLong() / 10000.0;
}

// Hours already replaced of an assignment during the interruption.
double ReedsVervangen(TEmbeddedSession& session, const TVervangData& d, const QVariant& opID, QString* namen = nullptr)
{
    // Replacements that ended before the start date are not counted, since their hours are free
    // again. With 4 hours ended in September and 6 still running, a start in October finds 6.
    QSqlQuery q = session.Exec(S("SELECT OP_AANTALUREN, PS_NAAM || ' ' || PS_VOORNAAM FROM OPDRACHT "
                                 "JOIN PERSONEEL ON PS_ID = OP_PERSONEEL_FK "
                                 "WHERE OP_VERVANGTDO_FK = :DO_ID AND OP_VERVANGTOPDRACHT_FK = :OP_ID "
                                 "  AND OP_EINDDATUM >= :OPDATUM ORDER BY PS_NAAM, OP_ID"),
                               {{S("DO_ID"), d.DOID}, {S("OP_ID"), opID}, {S("OPDATUM"), d.OpDatum.toString(Qt::ISODate)}});
    double uren = 0;
    QStringList names;
    while (q.next()) {
        uren += Uren(q.value(0));
        // One replacer can hold several assignments for the same original, so the hours are added
        // each time but the name is listed once.
        if (!names.contains(q.value(1).toString()))
            names << q.value(1).toString();
    }
    // Only Prepare asks for the names, to show them; Execute needs just the hours.
    if (namen)
        *namen = names.join(S(", ")).left(80);
    return uren;
}

// Prepare reads these columns by index, so a change in their order or number must be followed
// there. An assignment qualifies when it runs on or after the start date and begins no later than
// the end of the interruption. The left joins keep assignments that lack a subject, grade or
// administrative group. OFFICIEELVAK is joined twice, as V for the subject and as G for the
// equated one.
const char* const cOpdrachtenSql =
    "SELECT OP_ID, OP_AANTALUREN, OP_TBSOB, AM_OMSCHRIJVING, V.OV_OMSCHRIJVING, G.OV_OMSCHRIJVING, VR.P_CODE, "
    "       GR.P_CODE, KG.P_CODE, ONV.P_CODE, AG_CODE, AG_OMSCHRIJVING, OP_OFFOSPOPLEIDING_FK, "
    "       OP_VWOSTUDIEGEBIED_FK, OP_VWOMODULE_FK "
    "FROM OPDRACHT "
    "JOIN DIENSTVERBAND ON DV_ID = OP_DIENSTVERBAND_FK "
    "LEFT JOIN AMBT ON AM_ID = OP_AMBT_FK "
    "LEFT JOIN OFFICIEELVAK V ON V.OV_ID = OP_VAK_FK "
    "LEFT JOIN OFFICIEELVAK G ON G.OV_ID = OP_GELIJKSTELVAK_FK "
    "LEFT JOIN PARMTAB VR ON VR.P_ID = V.OV_RUBRICERING_FKP "
    "LEFT JOIN PARMTAB GR ON GR.P_ID = G.OV_RUBRICERING_FKP "
    "LEFT JOIN PARMTAB KG ON KG.P_ID = OP_GRAAD_FKP "
    "LEFT JOIN PARMTAB ONV ON ONV.P_ID = OP_ONDERWIJSVORM_FKP "
    "LEFT JOIN ADMGROEP ON AG_ID = OP_ADMGROEP_FK "
    "WHERE OP_PERSONEEL_FK = :VPS_ID AND OP_EINDDATUM >= :OPDATUM AND OP_BEGINDATUM <= :DOEINDE "
    "  AND (:IS_ID = -1 OR DV_INSTELLING_FK = :IS_ID) "
    "ORDER BY OP_BEGINDATUM, OP_ID";

// Old rows of the job id are removed first, so running it again refreshes the list instead of
// doubling it. That comes after the checks, so bad job data leaves the existing rows alone.
void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cOpdrachtRights), urInsert);
    const TVervangData d = ReadData(jobData);
    const QString doEinde = OnderbrekingEinde(session, d);
    Builtinjobs::ClearJobRows(session, JobVervangingOpdrachten, jobID);
    QSqlQuery q = session.Exec(S(cOpdrachtenSql), {{S("VPS_ID"), d.VPSID},
                                                   {S("OPDATUM"), d.OpDatum.toString(Qt::ISODate)},
                                                   {S("DOEINDE"), doEinde},
                                                   {S("IS_ID"), d.ISID}});
    // The result is read to its end before the loop below runs further queries and inserts on the
    // same session. The 15 matches the columns of cOpdrachtenSql.
    QList<QVariantList> opdrachten;
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < 15; ++i)
            row << q.value(i);
        opdrachten << row;
    }
    for (const QVariantList& o : std::as_const(opdrachten)) {
        QString namen;
        const double reeds = ReedsVervangen(session, d, o.at(0), &namen);
        const double uren = Uren(o.at(1));
        const double tbsob = Uren(o.at(2));
        // Of 20 hours with 4 under OP_TBSOB and 6 already replaced, 10 remain. If 18 were already
        // replaced the sum would be -2, which is raised to 0 so that the row starts unselected.
        const double nogTe = std::max(0.0, uren - tbsob - reeds);
        // Execute reads back three of these values: J_BOOLEAN1 as the selection, J_FLOAT3 as the
        // hours to take over and J_INTEGER4 as the assignment. J_FLOAT3 starts at everything still
        // open and may be lowered before Execute. The other columns are there for display or
        // reference, with texts cut to a fixed length.
        session.InsertJobRow(JobVervangingOpdrachten, jobID, 0,
                             {{S("J_BOOLEAN1"), nogTe > 0 ? S("+") : S("-")},
                              {S("J_FLOAT1"), uren},
                              {S("J_FLOAT2"), reeds},
                              {S("J_FLOAT3"), nogTe},
                              {S("J_FLOAT4"), tbsob},
                              {S("J_FLOAT5"), 0.0},
                              {S("J_INTEGER1"), d.PSID},
                              {S("J_INTEGER2"), d.VPSID},
                              {S("J_INTEGER3"), d.DOID},
                              {S("J_INTEGER4"), o.at(0)},
                              {S("J_LONGTEXT4"), o.at(3).toString().left(80)},
                              {S("J_LONGTEXT2"), o.at(4).toString().left(80)},
                              {S("J_LONGTEXT3"), o.at(5).toString().left(80)},
                              {S("J_TEXT5"), o.at(6)},
                              {S("J_TEXT7"), o.at(7)},
                              {S("J_TEXT3"), o.at(8)},
                              {S("J_TEXT4"), o.at(9)},
                              {S("J_LONGTEXT1"), namen},
                              {S("J_SHORTTEXT2"), o.at(10).toString().left(10)},
                              {S("J_TEXT8"), o.at(11).toString().left(50)},
                              {S("J_INTEGER7"), o.at(12)},
                              {S("J_INTEGER9"), o.at(13)},
                              {S("J_INTEGER8"), o.at(14)}});
    }
}

// Takes the same job data as Prepare and validates it again. Rows not marked "+" or without hours
// are skipped, and without any selected row nothing is inserted.
TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cOpdrachtRights), urInsert);
    const TVervangData d = ReadData(jobData);
    const QString doEinde = OnderbrekingEinde(session, d);
    QSqlQuery ato = session.Exec(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'ADTS' AND P_CODE = '1'"));
    // Stays NULL when the parameter table has no such code; the COALESCE in the insert then keeps
    // the value of the original assignment.
    const QVariant ato1 = ato.next() ? ato.value(0) : QVariant();
    // The selected rows of this job for assignments of the replaced member.
    QSqlQuery q = session.Exec(S("SELECT J_INTEGER4, J_FLOAT3, OP_AANTALUREN, OP_TBSOB, OP_EINDDATUM, DV_INSTELLING_FK "
                                 "FROM JOBDATA "
                                 "JOIN OPDRACHT ON OP_ID = J_INTEGER4 AND OP_PERSONEEL_FK = :VPS_ID "
                                 "JOIN DIENSTVERBAND ON DV_ID = OP_DIENSTVERBAND_FK "
                                 "WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID AND J_TYPERECORD = 0 "
                                 "  AND J_BOOLEAN1 = '+' AND J_FLOAT3 > 0 "
                                 "ORDER BY J_ID"),
                               {{S("VPS_ID"), d.VPSID}, {S("JOBTYPE"), JobVervangingOpdrachten}, {S("JOBID"), jobID}});
    // One selected row, combined with the current state of its assignment. The join on
    // OP_PERSONEEL_FK drops rows whose assignment does not belong to the replaced member.
    struct TRij
    {
        QVariant OPID;
        double Uren;
        // Hours of the assignment less those under OP_TBSOB, before what others already replace is
        // taken off.
        double Max;
        QString Einde;
        QVariant ISID;
    };
    QList<TRij> rijen;
    while (q.next())
        rijen.append({q.value(0), q.value(1).toDouble(), Uren(q.value(2)) - Uren(q.value(3)),
                      q.value(4).toString().left(10), q.value(5)});
    for (const TRij& r : std::as_const(rijen)) {
        // Counted anew for each row, so hours inserted earlier in this loop count too, and two
        // rows for one assignment cannot together pass its limit by each being checked against the
        // old total.
        const double max = r.Max - ReedsVervangen(session, d, r.OPID);
        // The margin is half the smallest stored unit of 0.0001 hour and absorbs floating-point
        // noise. With a limit of 10, a request for 10.00004 passes and one for 10.0001 raises.
        if (r.Uren > max + 0.00005)
            Qumoutils::RaiseServerError(S("Er kunnen maximaal %5.2f uren vervangen worden."), {max});
        // The new assignment must hang under an employment of the replacer in the institution of
        // the original one. If there are several, the lowest DV_ID is taken; if there is none, the
        // job raises.
        QSqlQuery dv = session.Exec(S("SELECT DV_ID FROM DIENSTVERBAND WHERE DV_PERSONEEL_FK = :PS_ID "
                                      "AND DV_INSTELLING_FK = :IS_ID ORDER BY DV_ID"),
                                    {{S("PS_ID"), d.PSID}, {S("IS_ID"), r.ISID}});
        if (!dv.next())
            Qumoutils::RaiseServerError(
                S("Het vervangende personeelslid heeft geen dienstverband in de instelling van de opdracht."));
        const QVariant dvID = dv.value(0);
        // Both ends are year-month-day text, so the smaller string is the earlier date:
        // "2025-01-31" wins over "2025-06-30". The replacement therefore outlasts neither the
        // assignment nor the interruption.
        const QString einde = std::min(r.Einde, doEinde);
        const qint64 id = session.NextGeneratorValue(S("GEN_OPDRACHT"));
        // Copies the original assignment within the database and replaces only what differs: id,
        // person, employment, period, hours, flags and the references to what is replaced. The two
        // column lists match by position, so a new column must be added at the same place in both.
        // OP_ID of the source lands in OP_VERVANGTOPDRACHT_FK, which together with
        // OP_VERVANGTDO_FK is what ReedsVervangen searches on. OP_TBSOB is not copied.
        session.Exec(S("INSERT INTO OPDRACHT (OP_ID, OP_PERSONEEL_FK, OP_DIENSTVERBAND_FK, OP_SCHOOL_FK, OP_BEGINDATUM, "
                       "OP_EINDDATUM, OP_AANTALUREN, OP_VOLLEDIGEUREN, OP_AMBT_FK, OP_VAK_FK, OP_GELIJKSTELVAK_FK, "
                       "OP_HOOFDSTRUCTUUR_FKP, OP_ADMTOESTAND_FKP, OP_GRAAD_FKP, OP_RICHTGRAAD_FKP, OP_LEERJAAR_FKP, "
                       "OP_ONDERWIJSVORM_FKP, OP_GELIJKSTELONDV_FKP, OP_OPLEIDINGSVORM_FKP, OP_MELDINGRW_FKP, "
                       "OP_TADD_FKP, OP_HERWAARDERING_FKP, OP_TIVOLI_FKP, OP_MANDAAT_FKP, OP_VEVO_FKP, "
                       "OP_GEENKANDIDAATHOOFDAMBT, OP_GEENKANDIDAATTAAL, OP_GEENKANDIDAATVEVO, OP_TAO, OP_VOLLEDIGJAAR, "
                       "OP_INRL, OP_INPERS, OP_INOVEREENKOMST, OP_INDIENSTATTEST, OP_INREAFFECTATIE, OP_PLAGEOPDRACHT, "
                       "OP_FLAGS, OP_SCHAAL, OP_OFFOSPOPLEIDING_FK, OP_VWOMODULE_FK, OP_VWOSTUDIEGEBIED_FK, "
                       "OP_ADMGROEP_FK, OP_VERVANGTPERSONEEL_FK, OP_VERVANGTDO_FK, OP_VERVANGTOPDRACHT_FK, "
                       "OP_VERANDERDDOOR, OP_VERANDERDOP) "
                       "SELECT :NEW_ID, :PS_ID, :DV_ID, OP_SCHOOL_FK, :BEGIN, :EINDE, :UREN, OP_VOLLEDIGEUREN, "
                       "OP_AMBT_FK, OP_VAK_FK, OP_GELIJKSTELVAK_FK, OP_HOOFDSTRUCTUUR_FKP, "
                       "COALESCE(:ATO, OP_ADMTOESTAND_FKP), OP_GRAAD_FKP, OP_RICHTGRAAD_FKP, OP_LEERJAAR_FKP, "
                       "OP_ONDERWIJSVORM_FKP, OP_GELIJKSTELONDV_FKP, OP_OPLEIDINGSVORM_FKP, OP_MELDINGRW_FKP, "
                       "OP_TADD_FKP, OP_HERWAARDERING_FKP, OP_TIVOLI_FKP, OP_MANDAAT_FKP, OP_VEVO_FKP, "
                       "OP_GEENKANDIDAATHOOFDAMBT, OP_GEENKANDIDAATTAAL, OP_GEENKANDIDAATVEVO, OP_TAO, OP_VOLLEDIGJAAR, "
                       "OP_INRL, OP_INPERS, OP_INOVEREENKOMST, OP_INDIENSTATTEST, OP_INREAFFECTATIE, OP_PLAGEOPDRACHT, "
                       "0, OP_SCHAAL, OP_OFFOSPOPLEIDING_FK, OP_VWOMODULE_FK, OP_VWOSTUDIEGEBIED_FK, OP_ADMGROEP_FK, "
                       ":VPS_ID, :DO_ID, OP_ID, :QUMO_USER, :QUMO_NOW "
                       "FROM OPDRACHT WHERE OP_ID = :OP_ID"),
                     {{S("NEW_ID"), id},
                      {S("PS_ID"), d.PSID},
                      {S("DV_ID"), dvID},
                      {S("BEGIN"), d.OpDatum.toString(Qt::ISODate)},
                      {S("EINDE"), einde},
                      {S("UREN"), qint64(std::llround(r.Uren * 10000.0))},
                      {S("ATO"), ato1},
                      {S("VPS_ID"), d.VPSID},
                      {S("DO_ID"), d.DOID},
                      {S("OP_ID"), r.OPID}});
    }
    return TJobResult{};
}

} // namespace

namespace Vervangingjobs {

void RegisterVervangingJobs(TEmbeddedServer& server)
{
    // Clean does nothing, so the prepared rows remain until Prepare runs again for the same job
    // id.
    server.RegisterJobHandler(JobVervangingOpdrachten,
                              {
                                  .Prepare = &Prepare,
                                  .Execute = &Execute,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                              });
}

} // namespace Vervangingjobs
