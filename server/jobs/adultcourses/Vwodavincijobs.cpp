/*
 * Prepares and queues the calls that keep the participant data of an institution in step with an
 * external register. For the synchronisation and for the deletions, Prepare lists the objects as
 * unticked job rows with the state of their latest call, and Execute takes the rows that were
 * ticked in between and puts a call in WEBSERVICECALL for each. The link between a local record
 * and the register is a DISCIMUSID row, whose status decides what is listed. A third job puts
 * failed participation calls back in the queue. Nothing here sends a call; the code only fills and
 * resets the queue.
 */
#include "Vwodavincijobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "types/Departementconst.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Builtinjobs::DateOf;
using Builtinjobs::RaiseBadJobData;
using namespace Vwodavincijobs;

// Each screen has its own right, and the handlers pick the one that fits the step or the kind of
// object in the job data.
constexpr auto cSyncRights = "TVWODavinciSynchronisatieForm";
constexpr auto cSupportRights = "TVWODavinciSynchronisatieSupport";
constexpr auto cVerwijderRights = "TVWODavinciSyncVerwijderForm";
constexpr auto cStrucVerwijderRights = "TVWODavinciSyncStrucVerwijderForm";
constexpr auto cMislukteRights = "TScheduleZendMislukteParticipatiesDialog";

// The steps of the synchronisation screen.
enum TStap { stPersoon, stAanmelding, stPlaatsing, stParticipatie, stStudiebewijs, stVrijstelling };
// Added to the step number by the support variant of the screen: 12 is the placement step (2) run
// as support.
constexpr int cSupport = 10;

// The register's registration call of each step.
constexpr int cRegistreerCall[] = {1012, 1017, 1021, 1025, 1033, 1040};
// Values of ID_STATUSOBJECT. A new object starts at 1, the support action sets 3, and a requested
// deletion sets 4. The deletions screen lists 4 and 5; the "Creatie mislukt" filter keeps 2.
constexpr int cStatusGepland = 1;
constexpr int cStatusMislukt = 2;
constexpr int cStatusOK = 3;
constexpr int cStatusTeVerwijderen = 4;
constexpr int cStatusVerwijderingMislukt = 5;

// The job data in one fixed shape, so that the rest of the code need not know in which of the two
// orders they came. Klas and VP of -1 mean no filter.
struct TSyncData
{
    // Holds the step without the support offset, 0 to 5 once LeesSync has returned.
    int Stap = -1;
    bool Support = false;
    QDate Begin;
    QDate Eind;
    int Klas = -1;
    bool EnkelFouten = false;
    int IS = -1;
    int VP = -1;
    bool EnkelMislukt = false;
};

// A null is a valid answer here and becomes -1, the value for "no filter"; a value that is not a
// number clears ok and makes the caller refuse the job data.
int Geheel(const QVariant& v, bool* ok)
{
    if (v.isNull()) {
        *ok = true;
        return -1;
    }
    return v.toInt(ok);
}

// Reads both orders: the ordinary one and the support variant's (step + 10
// first, the "Creatie mislukt" filter before the institution).
TSyncData LeesSync(const QVariant& jobData)
{
    const QVariantList d = jobData.toList();
    if (d.size() < 8)
        RaiseBadJobData(JobDavinciSync);
    TSyncData s;
    // One flag for each of the four numbers, all false at first, so that a number that was not
    // read cannot pass the check at the end.
    bool ok[4] = {false, false, false, false};
    int stap = d.at(0).toInt(&ok[0]);
    // A value of 10 or more is a support run: 13 becomes step 3 with Support set.
    s.Support = stap >= cSupport;
    s.Stap = s.Support ? stap - cSupport : stap;
    s.Begin = DateOf(d.at(1));
    s.Eind = DateOf(d.at(2));
    s.Klas = Geheel(d.at(3), &ok[1]);
    s.EnkelFouten = d.at(4).toBool();
    // From the sixth value on the orders differ: support sends filter, institution, location, and
    // the ordinary screen sends institution, location, filter. Reading one as the other would take
    // a Boolean for an institution.
    if (s.Support) {
        s.EnkelMislukt = d.at(5).toBool();
        s.IS = Geheel(d.at(6), &ok[2]);
        s.VP = Geheel(d.at(7), &ok[3]);
    } else {
        s.IS = Geheel(d.at(5), &ok[2]);
        s.VP = Geheel(d.at(6), &ok[3]);
        s.EnkelMislukt = d.at(7).toBool();
    }
    // The range check also protects later code, which uses the step as index in cRegistreerCall.
    // Values such as 7, or 16 (step 6 after the offset), end here.
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || s.Stap < stPersoon || s.Stap > stVrijstelling)
        RaiseBadJobData(JobDavinciSync);
    return s;
}

// The caller gives the right for the ordinary screen, read for Prepare and edit for Execute. A
// support run needs the edit right on the support key in both cases, so even its list stays hidden
// from others.
void ControleerRechten(TEmbeddedSession& session, const TSyncData& s, int right)
{
    session.RequireRight(S(cSyncRights), right);
    // Setting objects to created is for support only: the client hides the
    // action from others, the server refuses it to them.
    if (s.Support)
        session.RequireRight(S(cSupportRights), urEdit);
}

// Maps a step to the ID_TYPE under which its objects are stored. The default stands for the
// exemption step, which relies on LeesSync having refused steps out of range.
int IdType(int stap)
{
    switch (stap) {
    case stPersoon:
        return IdTypePersoon;
    case stAanmelding:
        return IdTypeAanmelding;
    case stPlaatsing:
        return IdTypePlaatsing;
    case stParticipatie:
        return IdTypeParticipatie;
    case stStudiebewijs:
        return IdTypeStudiebewijs;
    default:
        return IdTypeVrijstelling;
    }
}

} // namespace

// --- shared with the structure jobs

namespace Vwodavincijobs {

// Objects and calls are stored per school while the screens work per institution, so the school is
// looked up first. An unknown institution, or one without a school, is an error and stops the job.
int SchoolVan(TEmbeddedSession& session, int is)
{
    QSqlQuery q = session.Exec(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS"), {{S("IS"), is}});
    if (!q.next() || q.value(0).isNull())
        Qumoutils::RaiseServerError(S("Instelling %d bestaat niet"), {is});
    return q.value(0).toInt();
}

// The staff member calls of the institution are sent for: its contact
// person of the register; null when it has none.
QVariant Contactpersoon(TEmbeddedSession& session, int is)
{
    // With several contacts of this type the one with the lowest id is taken, so the choice is the
    // same on each run.
    QSqlQuery q = session.Exec(S("SELECT IC_PERSONEEL_FK FROM INSTELLINGCONTACT JOIN INSTELLINGPARMTAB ON IP_ID = "
                                 "IC_TYPE_FKP WHERE IC_INSTELLING_FK = :IS AND IP_CODE = 'CDISC' "
                                 "AND IC_PERSONEEL_FK IS NOT NULL ORDER BY IC_ID"),
                               {{S("IS"), is}});
    return q.next() ? q.value(0) : QVariant();
}

// Adds the latest call, the one with the highest WC_ID, to an object whose ID is already known,
// along with the message and details of that call's last detail row. Without any call the object
// comes back as it was passed in.
TObject LeesCall(TEmbeddedSession& session, TObject o)
{
    QSqlQuery call = session.Exec(
        S("SELECT WC_ID, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_PERSONEEL_FK, "
          "(SELECT D.WCD_FOUTBOODSCHAP FROM WEBSERVICECALLDETAIL D WHERE D.WCD_WEBSERVICECALL_FK = WC_ID "
          " ORDER BY D.WCD_ID DESC LIMIT 1), "
          "(SELECT D.WCD_DETAILS FROM WEBSERVICECALLDETAIL D WHERE D.WCD_WEBSERVICECALL_FK = WC_ID "
          " ORDER BY D.WCD_ID DESC LIMIT 1) "
          "FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = :ID ORDER BY WC_ID DESC LIMIT 1"),
        {{S("ID"), o.ID}});
    if (call.next()) {
        o.Call = call.value(0);
        o.CallStatus = call.value(1);
        o.Foutcode = call.value(2);
        o.Personeel = call.value(3);
        o.Boodschap = call.value(4);
        o.Memo = call.value(5);
    }
    return o;
}

// Finds the register object of one local record by school, kind and record id. When there is more
// than one, the newest counts, and objects with a negative status are passed over.
TObject LeesObject(TEmbeddedSession& session, int sc, int idType, const QVariant& data)
{
    TObject o;
    QSqlQuery id = session.Exec(S("SELECT ID_ID, ID_STATUSOBJECT FROM DISCIMUSID WHERE ID_SCHOOL_FK = :SC "
                                  "AND ID_TYPE = :TYPE AND ID_DATA_FK = :DATA AND ID_STATUSOBJECT >= 0 "
                                  "ORDER BY ID_ID DESC LIMIT 1"),
                                {{S("SC"), sc}, {S("TYPE"), idType}, {S("DATA"), data}});
    // Not found is no error: the record was never offered to the register. Callers recognise this
    // by an ID that is not valid, and Execute then creates the object.
    if (!id.next())
        return o;
    o.ID = id.value(0);
    o.Status = id.value(1).toInt();
    return LeesCall(session, o);
}

// An object is in error as long as its status is not 3, but also when it has status 3 and its
// latest call carries one of these codes or status R. An object that was created once can
// therefore still show up because a later call failed.
bool Fout(const TObject& o)
{
    const QString code = o.Foutcode.toString().toUpper();
    return o.Status != cStatusOK || code == S("C") || code == S("D") || code == S("F") || code == S("I") ||
           o.CallStatus.toString().toUpper() == S("R");
}

// Creates the link row with status 1 and returns its id, which the caller needs to queue the call.
// The id is drawn from the generator beforehand, so it need not be read back after the insert.
qint64 NieuwObject(TEmbeddedSession& session, int sc, int idType, const QVariant& data, const QVariant& leerling)
{
    const qint64 id = session.NextGeneratorValue(S("GEN_DISCIMUSID"));
    session.Exec(S("INSERT INTO DISCIMUSID (ID_ID, ID_SCHOOL_FK, ID_TYPE, ID_DATA_FK, ID_LEERLING_FK, ID_STATUSOBJECT, "
                   "ID_VERANDERDDOOR, ID_VERANDERDOP) VALUES (:ID, :SC, :TYPE, :DATA, :LL, :STATUS, :QUMO_USER, "
                   ":QUMO_NOW)"),
                 {{S("ID"), id},
                  {S("SC"), sc},
                  {S("TYPE"), idType},
                  {S("DATA"), data},
                  {S("LL"), leerling},
                  {S("STATUS"), cStatusGepland}});
    return id;
}

// Status and error code both start as "X", the same pair to which the job for failed
// participations resets a call. The staff member may be null, as it is for deletions.
void ZetInWachtrij(TEmbeddedSession& session, int callType, const QVariant& object, int sc, const QVariant& personeel)
{
    session.Exec(S("INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, "
                   "WC_PERSONEEL_FK, WC_SCHOOL_FK, WC_AANMAAKDOOR, WC_AANMAAKOP, WC_FLAGS, WC_VERANDERDDOOR, "
                   "WC_VERANDERDOP) VALUES (:WC_ID, :TYPE, 'X', 'X', :ID, :PS, :SC, :QUMO_USERID, :NU, 0, :QUMO_USER, "
                   ":QUMO_NOW)"),
                 {{S("WC_ID"), session.NextGeneratorValue(S("GEN_WEBSERVICECALL"))},
                  {S("TYPE"), callType},
                  {S("ID"), object},
                  {S("PS"), personeel},
                  {S("SC"), sc},
                  {S("NU"), QDateTime::currentDateTime()}});
}

} // namespace Vwodavincijobs

namespace {

using namespace Vwodavincijobs;

// Whether the filters of the screen keep the object.
bool Toon(const TSyncData& s, const TObject& o)
{
    // The two filters add up. An object with status 2 also counts as an error, so with both ticked
    // the failed creations are what remains.
    if (s.EnkelMislukt && o.Status != cStatusMislukt)
        return false;
    return !s.EnkelFouten || Fout(o);
}

// Null stays null, so an empty field does not turn into an empty text; other values are cut to the
// length the caller gives for the target field.
QVariant Kort(const QVariant& v, int lengte)
{
    return v.isNull() ? QVariant() : QVariant(v.toString().left(lengte));
}

// Fills the fields that the three lists share, so Execute can read them in the same place for each
// step. The field for the message is a parameter because the career list already uses
// J_EXTRALONGTEXT1 for the training's description.
void SchrijfCallVelden(TParamValues& rij, const TObject& o, const char* boodschapVeld, const QVariant& contact)
{
    rij.append({S("J_BIGINT1"), o.ID});
    rij.append({S("J_BIGINT2"), o.Call});
    // Without an object the status stays empty, which keeps "never offered" apart from a real
    // status.
    rij.append({S("J_INTEGER3"), o.ID.isValid() ? QVariant(o.Status) : QVariant()});
    rij.append({S("J_SHORTTEXT1"), o.CallStatus});
    rij.append({S("J_SHORTTEXT2"), o.Foutcode});
    rij.append({S(boodschapVeld), Kort(o.Boodschap, 255)});
    rij.append({S("J_MEMO"), o.Memo});
    // Execute takes this value as the staff member for the new call: the one of the latest call,
    // or else the contact person of the institution.
    rij.append({S("J_INTEGER5"), o.Personeel.isNull() ? contact : o.Personeel});
}

// Serves the first three steps, which all start from careers. The period is tested on the start of
// the module variant, both days included, not on the career's own dates.
void LoopbanenVoorbereiden(TEmbeddedSession& session, int jobID, const TSyncData& s, int sc, const QVariant& contact)
{
    QSqlQuery q = session.Exec(
        S("SELECT VL_ID, VL_VAN, VL_TOT, VL_FLAGS, VWI_LEERLING_FK, VWI_INUIT_FK, LL_NAAM, LL_VOORNAAM, "
          "LL_GEBOORTEDATUM, VWK_CODE, IMV_ID, IMV_AFKORTING, IMV_VAN, VOO_OMSCHRIJVING "
          "FROM VWOLOOPBAAN JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
          "JOIN LEERLING ON LL_ID = VWI_LEERLING_FK "
          "JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
          "LEFT JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK "
          "LEFT JOIN VWOINGOPLEIDINGSVARIANT ON CIO_ID = IMV_INGOPLEIDINGSVARIANT_FK "
          "LEFT JOIN VWOOPLEIDINGSVARIANT ON VOO_ID = CIO_VWOOPLEIDINGSVARIANT_FK "
          "WHERE VWI_INSTELLING_FK = :IS AND IMV_VAN >= :BEGIN AND IMV_VAN <= :EIND "
          "AND (:KLAS = -1 OR IMV_VWOKLAS_FK = :KLAS) AND (:VP = -1 OR VWK_VESTIGINGSPLAATS_FK = :VP) "
          "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID, VL_VAN, VL_ID"),
        {{S("IS"), s.IS}, {S("BEGIN"), s.Begin}, {S("EIND"), s.Eind}, {S("KLAS"), s.Klas}, {S("VP"), s.VP}});
    // Read the careers first: one query at a time on the connection.
    QList<QVariantList> loopbanen;
    while (q.next()) {
        QVariantList rij;
        for (int i = 0; i < 14; ++i)
            rij << q.value(i);
        // The fourteen columns are kept in select order, and the code below addresses them by that
        // position; a change in the SELECT has to be followed there.
        loopbanen << rij;
    }
    QSet<int> personen;
    const int idType = IdType(s.Stap);
    for (const QVariantList& r : std::as_const(loopbanen)) {
        const int ll = r.at(4).toInt();
        if (s.Stap == stPersoon) {
            // Someone with three careers appears three times in the query but is one person in the
            // register. The first career in the order of the query supplies the row's class and
            // dates.
            if (personen.contains(ll))
                continue;
            personen.insert(ll);
        }
        // The person step looks up its object by participant, the other two by career. Execute
        // must choose the same key when it creates an object, or the next Prepare would not find
        // it.
        const TObject o = LeesObject(session, sc, idType, s.Stap == stPersoon ? r.at(4) : r.at(0));
        if (!Toon(s, o))
            continue;
        TParamValues rij{{S("J_BOOLEAN1"), S("-")},
                         {S("J_TEXT1"), Kort(r.at(6), 50)},
                         {S("J_TEXT2"), Kort(r.at(7), 50)},
                         {S("J_DATE1"), r.at(8)},
                         {S("J_TEXT3"), Kort(r.at(9), 50)},
                         {S("J_DATE2"), r.at(1)},
                         {S("J_DATE3"), r.at(2)},
                         {S("J_TEXT4"), Kort(r.at(11), 50)},
                         {S("J_EXTRALONGTEXT1"), Kort(r.at(13), 255)},
                         {S("J_TEXT5"), o.ID.isValid() ? QVariant(Departementconst::GetDiscimusIDStatusdescription(o.Status))
                                                       : QVariant()},
                         {S("J_DATE4"), r.at(12)},
                         {S("J_BOOLEAN2"), (r.at(3).toInt() & 8) ? S("+") : S("-")},
                         {S("J_INTEGER6"), r.at(10)},
                         {S("J_INTEGER1"), ll},
                         {S("J_INTEGER2"), r.at(0)},
                         {S("J_INTEGER4"), r.at(5)}};
        SchrijfCallVelden(rij, o, "J_EXTRALONGTEXT2", contact);
        session.InsertJobRow(JobDavinciSync, jobID, s.Stap, rij);
    }
}

// The period applies only when no class is chosen; with a class, all its lessons are taken. The
// end is compared with the day after it, so a lesson date that carries a time still falls within
// the last day.
void ParticipatiesVoorbereiden(TEmbeddedSession& session, int jobID, const TSyncData& s, int sc,
                               const QVariant& contact)
{
    QSqlQuery q = session.Exec(
        S("SELECT VWP_ID FROM VWOPARTICIPATIE JOIN VWOLESMOMENT ON VWL_ID = VWP_LES_FK "
          "JOIN VWOKLAS ON VWK_ID = VWL_KLAS_FK JOIN LEERLING ON LL_ID = VWP_LEERLING_FK "
          "WHERE VWK_INSTELLING_FK = :IS AND (:KLAS = -1 OR VWK_ID = :KLAS) "
          "AND (:VP = -1 OR VWK_VESTIGINGSPLAATS_FK = :VP) "
          "AND (:KLAS <> -1 OR (VWL_DATUM >= :BEGIN AND VWL_DATUM < :NAEIND)) "
          "ORDER BY VWK_CODE, LL_NAAMSORT, LL_VOORNAAMSORT, VWL_DATUM, VWL_VANUUR, VWP_ID"),
        {{S("IS"), s.IS},
         {S("KLAS"), s.Klas},
         {S("VP"), s.VP},
         {S("BEGIN"), s.Begin},
         {S("NAEIND"), s.Eind.addDays(1)}});
    QList<QVariant> ids;
    while (q.next())
        ids << q.value(0);
    for (const QVariant& id : std::as_const(ids)) {
        const TObject o = LeesObject(session, sc, IdTypeParticipatie, id);
        if (!Toon(s, o))
            continue;
        // For this step J_INTEGER1 holds the participation, not the participant as in the career
        // rows. Execute allows for that when it looks up the participant.
        TParamValues rij{{S("J_BOOLEAN1"), S("-")}, {S("J_INTEGER1"), id}};
        SchrijfCallVelden(rij, o, "J_EXTRALONGTEXT1", contact);
        session.InsertJobRow(JobDavinciSync, jobID, s.Stap, rij);
    }
}

// Certificates and exemptions: this database keeps their register objects;
// the objects name the participant and the record.
void ObjectenVoorbereiden(TEmbeddedSession& session, int jobID, const TSyncData& s, int sc, const QVariant& contact)
{
    // Starts from the objects instead of the local records, so a certificate or exemption without
    // an object is not listed. The selection is by school and kind; the period, class and location
    // of the screen do not narrow it. An object without a participant stays in the list because
    // LEERLING is left-joined.
    QSqlQuery q = session.Exec(
        S("SELECT ID_ID, ID_STATUSOBJECT, ID_DATA_FK, ID_LEERLING_FK, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, "
          "(SELECT MAX(IU_ID) FROM INUIT WHERE IU_LEERLING_FK = ID_LEERLING_FK AND IU_SCHOOL_FK = :SC) "
          "FROM DISCIMUSID LEFT JOIN LEERLING ON LL_ID = ID_LEERLING_FK "
          "WHERE ID_SCHOOL_FK = :SC AND ID_TYPE = :TYPE AND ID_STATUSOBJECT >= 0 "
          "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, ID_ID"),
        {{S("SC"), sc}, {S("TYPE"), IdType(s.Stap)}});
    struct TRij
    {
        TObject O;
        QVariant Data, LL, Naam, Voornaam, Geboorte, IU;
    };
    // The result is read completely before LeesCall runs its own query for each row, as in the
    // other lists.
    QList<TRij> rijen;
    while (q.next()) {
        TRij r;
        r.O.ID = q.value(0);
        r.O.Status = q.value(1).toInt();
        r.Data = q.value(2);
        r.LL = q.value(3);
        r.Naam = q.value(4);
        r.Voornaam = q.value(5);
        r.Geboorte = q.value(6);
        r.IU = q.value(7);
        rijen << r;
    }
    for (TRij& r : rijen) {
        // Id and status came with the query, so only the latest call still has to be added before
        // the filters can judge the object.
        r.O = LeesCall(session, r.O);
        if (!Toon(s, r.O))
            continue;
        TParamValues rij{{S("J_BOOLEAN1"), S("-")},
                         {S("J_TEXT1"), Kort(r.Naam, 50)},
                         {S("J_TEXT2"), Kort(r.Voornaam, 50)},
                         {S("J_DATE4"), r.Geboorte},
                         {S("J_INTEGER1"), r.LL},
                         {S("J_INTEGER2"), r.Data},
                         {S("J_INTEGER4"), r.IU},
                         {S("J_TEXT8"), Departementconst::GetDiscimusIDStatusdescription(r.O.Status)}};
        SchrijfCallVelden(rij, r.O, "J_EXTRALONGTEXT2", contact);
        session.InsertJobRow(JobDavinciSync, jobID, s.Stap, rij);
    }
}

// Rights, dates and institution are checked before the old rows are cleared, so a refused request
// leaves the earlier list standing. The dates are demanded here and not in LeesSync, because
// Execute works from the ticked rows and does not need them.
void SyncVoorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TSyncData s = LeesSync(jobData);
    ControleerRechten(session, s, urRead);
    if (!s.Begin.isValid() || !s.Eind.isValid())
        RaiseBadJobData(JobDavinciSync);
    const int sc = SchoolVan(session, s.IS);
    const QVariant contact = Contactpersoon(session, s.IS);
    Builtinjobs::ClearJobRows(session, JobDavinciSync, jobID);
    switch (s.Stap) {
    case stPersoon:
    case stAanmelding:
    case stPlaatsing:
        LoopbanenVoorbereiden(session, jobID, s, sc, contact);
        break;
    case stParticipatie:
        ParticipatiesVoorbereiden(session, jobID, s, sc, contact);
        break;
    default:
        ObjectenVoorbereiden(session, jobID, s, sc, contact);
        break;
    }
}

// Works through the ticked rows in the order in which they were listed. The step comes from the
// job data again, not from the rows, so it has to be the step that Prepare ran with: it decides
// the kind of object and the call.
TJobResult SyncUitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TSyncData s = LeesSync(jobData);
    ControleerRechten(session, s, urEdit);
    const int sc = SchoolVan(session, s.IS);
    QSqlQuery q = session.Exec(S("SELECT J_BIGINT1, J_INTEGER1, J_INTEGER2, J_INTEGER5 FROM JOBDATA WHERE "
                                 "J_JOBID = :JOB AND J_JOBTYPE = :TYPE AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                               {{S("JOB"), jobID}, {S("TYPE"), JobDavinciSync}});
    struct TRij
    {
        QVariant Object, Int1, Int2, Personeel;
    };
    QList<TRij> rijen;
    // Here too the rows are collected first, because the loop below sends its own statements.
    while (q.next())
        rijen.append({q.value(0), q.value(1), q.value(2), q.value(3)});
    const int idType = IdType(s.Stap);
    for (const TRij& r : std::as_const(rijen)) {
        if (s.Support) {
            // A support run corrects existing objects; a record that has none is passed over and
            // nothing is created for it.
            if (r.Object.isNull())
                continue;
            // The calls after the last one that went through go; the object
            // counts as created.
            QSqlQuery laatste = session.Exec(S("SELECT MAX(WC_ID) FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = :ID "
                                               "AND WC_CALLSTATUS = 'V' AND WC_CALLFOUTCODE = 'O'"),
                                             {{S("ID"), r.Object}});
            // With calls 10 (status V, code O), 11 and 12 the limit is 10, so 11 and 12 go. When
            // no call went through the limit is 0 and all calls of the object go.
            const qint64 grens = laatste.next() && !laatste.value(0).isNull() ? laatste.value(0).toLongLong() : 0;
            const TParamValues params{{S("ID"), r.Object}, {S("GRENS"), grens}};
            // The details go before the calls: the subquery finds them through WEBSERVICECALL and
            // would find nothing once the calls are deleted.
            session.Exec(S("DELETE FROM WEBSERVICECALLDETAIL WHERE WCD_WEBSERVICECALL_FK IN (SELECT WC_ID FROM "
                           "WEBSERVICECALL WHERE WC_DISCIMUSID_FK = :ID AND WC_ID > :GRENS)"),
                         params);
            session.Exec(S("DELETE FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = :ID AND WC_ID > :GRENS"), params);
            session.Exec(S("UPDATE DISCIMUSID SET ID_STATUSOBJECT = :OK, ID_VERANDERDDOOR = :QUMO_USER, "
                           "ID_VERANDERDOP = :QUMO_NOW WHERE ID_ID = :ID"),
                         {{S("OK"), cStatusOK}, {S("ID"), r.Object}});
            continue;
        }
        // An object that already exists is reused, so a repeated registration adds a call but no
        // second object for the same record.
        QVariant object = r.Object;
        if (object.isNull()) {
            // Data is the local record the object stands for, under the same key that Prepare
            // searches with: the participant for a person, the career for enrolment and placement,
            // the participation for attendance.
            QVariant data;
            QVariant leerling = r.Int1;
            switch (s.Stap) {
            case stPersoon:
                data = r.Int1;
                break;
            case stAanmelding:
            case stPlaatsing:
                data = r.Int2;
                break;
            case stParticipatie: {
                data = r.Int1;
                // The row holds no participant for this step, so it is read from the
                // participation; when that has gone, the object is created without one.
                QSqlQuery ll = session.Exec(S("SELECT VWP_LEERLING_FK FROM VWOPARTICIPATIE WHERE VWP_ID = :ID"),
                                            {{S("ID"), data}});
                leerling = ll.next() ? ll.value(0) : QVariant();
                break;
            }
            default:
                data = r.Int2;
                break;
            }
            // Without a record id the object could not be found again by LeesObject, so the row is
            // skipped.
            if (data.isNull())
                continue;
            object = NieuwObject(session, sc, idType, data, leerling);
        }
        // The step is the index here, so the order of TStap and that of cRegistreerCall have to
        // stay equal: step 3 sends call 1025.
        ZetInWachtrij(session, cRegistreerCall[s.Stap], object, sc, r.Personeel);
    }
    return {};
}

// --- deletions (377)

// The object kinds of the deletions screen with their cancellation calls.
struct TSoort
{
    // The kind's number in the job data, also used as record type of the rows. It is not the
    // position in cSoorten, where 7 stands third, so the table is searched and not indexed.
    int Nummer;
    int IdType;
    // The call type that Execute queues to cancel an object of this kind.
    int Annuleer;
    // The screen right for this kind, so participant objects and structure objects can be granted
    // separately.
    const char* Rechten;
};

// The structure's kinds (lessons 1003, organised module variants 1002,
// organised training variants 1001) belong to the structure's screen.
constexpr TSoort cSoorten[] = {
    {0, IdTypeParticipatie, 1027, cVerwijderRights}, {1, IdTypeStudiebewijs, 1034, cVerwijderRights},
    {7, IdTypeVrijstelling, 1041, cVerwijderRights}, {2, IdTypePlaatsing, 1023, cVerwijderRights},
    {3, IdTypeAanmelding, 1019, cVerwijderRights},   {4, 1003, 1010, cStrucVerwijderRights},
    {5, 1002, 1006, cStrucVerwijderRights},          {6, 1001, 1003, cStrucVerwijderRights},
};

// Returns the table entry of the kind and puts the school in sc. The reference stays valid because
// cSoorten lives as long as the program. Job data that is too short, not numeric or of an unknown
// kind ends in RaiseBadJobData, which must not return, since no value follows it.
const TSoort& LeesAnnulatie(const QVariant& jobData, int& sc)
{
    const QVariantList d = jobData.toList();
    bool ok1 = false, ok2 = false;
    sc = d.size() >= 2 ? d.at(0).toInt(&ok1) : -1;
    const int soort = d.size() >= 2 ? d.at(1).toInt(&ok2) : -1;
    if (ok1 && ok2)
        for (const TSoort& s : cSoorten)
            if (s.Nummer == soort)
                return s;
    RaiseBadJobData(JobDavinciAnnulaties);
}

// Lists the objects of one kind and school with status 4 or 5, so a deletion that failed can be
// requested again. Unlike the synchronisation, the job data name the school directly, not an
// institution.
void AnnulatiesVoorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    int sc = -1;
    const TSoort& soort = LeesAnnulatie(jobData, sc);
    session.RequireRight(S(soort.Rechten), urRead);
    Builtinjobs::ClearJobRows(session, JobDavinciAnnulaties, jobID);
    // The latest call is joined by its highest id, which keeps one row per object; an object
    // without calls or without a participant stays in the list through the left joins.
    QSqlQuery q = session.Exec(
        S("SELECT ID_ID, ID_ID2, ID_ID3, WC_CALLSTATUS, WC_CALLFOUTCODE, "
          "(SELECT D.WCD_FOUTBOODSCHAP FROM WEBSERVICECALLDETAIL D WHERE D.WCD_WEBSERVICECALL_FK = WC_ID "
          " ORDER BY D.WCD_ID DESC LIMIT 1), "
          "(SELECT D.WCD_DETAILS FROM WEBSERVICECALLDETAIL D WHERE D.WCD_WEBSERVICECALL_FK = WC_ID "
          " ORDER BY D.WCD_ID DESC LIMIT 1) "
          "FROM DISCIMUSID LEFT JOIN LEERLING ON LL_ID = ID_LEERLING_FK "
          "LEFT JOIN WEBSERVICECALL ON WC_ID = (SELECT MAX(C.WC_ID) FROM WEBSERVICECALL C WHERE C.WC_DISCIMUSID_FK = ID_ID) "
          "WHERE ID_SCHOOL_FK = :SC AND ID_TYPE = :TYPE AND ID_STATUSOBJECT IN (:GEPLAND, :MISLUKT) "
          "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, ID_ID"),
        {{S("SC"), sc},
         {S("TYPE"), soort.IdType},
         {S("GEPLAND"), cStatusTeVerwijderen},
         {S("MISLUKT"), cStatusVerwijderingMislukt}});
    QList<TParamValues> rijen;
    while (q.next())
        rijen.append({{S("J_BOOLEAN1"), S("-")},
                      {S("J_BIGINT1"), q.value(0)},
                      {S("J_TEXT1"), q.value(1).isNull() ? QVariant() : QVariant(q.value(1).toString())},
                      {S("J_TEXT2"), q.value(2).isNull() ? QVariant() : QVariant(q.value(2).toString())},
                      {S("J_SHORTTEXT1"), q.value(3)},
                      {S("J_SHORTTEXT2"), q.value(4)},
                      {S("J_EXTRALONGTEXT3"), Kort(q.value(5), 255)},
                      {S("J_MEMO"), q.value(6)}});
    // The kind's number becomes the record type of the rows.
    for (const TParamValues& rij : std::as_const(rijen))
        session.InsertJobRow(JobDavinciAnnulaties, jobID, soort.Nummer, rij);
}

// Reads the kind again from the job data, because both the right to check and the cancellation
// call depend on it.
TJobResult AnnulatiesUitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    int sc = -1;
    const TSoort& soort = LeesAnnulatie(jobData, sc);
    session.RequireRight(S(soort.Rechten), urEdit);
    QSqlQuery q = session.Exec(S("SELECT J_BIGINT1 FROM JOBDATA WHERE J_JOBID = :JOB AND J_JOBTYPE = :TYPE "
                                 "AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                               {{S("JOB"), jobID}, {S("TYPE"), JobDavinciAnnulaties}});
    QList<QVariant> ids;
    while (q.next())
        ids << q.value(0);
    for (const QVariant& id : std::as_const(ids)) {
        ZetInWachtrij(session, soort.Annuleer, id, sc, QVariant());
        // Puts an object whose deletion failed (5) back to 4 now that a new call is waiting; one
        // that was at 4 keeps its status.
        session.Exec(S("UPDATE DISCIMUSID SET ID_STATUSOBJECT = :GEPLAND, ID_VERANDERDDOOR = :QUMO_USER, "
                       "ID_VERANDERDOP = :QUMO_NOW WHERE ID_ID = :ID"),
                     {{S("GEPLAND"), cStatusTeVerwijderen}, {S("ID"), id}});
    }
    return {};
}

// --- failed participations (445)

TJobResult MislukteParticipaties(TEmbeddedSession& session, const QVariant& jobData)
{
    session.RequireRight(S(cMislukteRights), urEdit);
    const QVariantList d = jobData.toList();
    bool ok1 = false, ok2 = false;
    // With fewer than two values the flags stay false, so the check below refuses the job.
    const int is = d.size() >= 2 ? d.at(0).toInt(&ok1) : -1;
    const int dagen = d.size() >= 2 ? d.at(1).toInt(&ok2) : -1;
    if (!ok1 || !ok2 || dagen < 0 || dagen > 3650)
        RaiseBadJobData(JobMislukteParticipaties);
    // An institution of 0 or below means all schools: sc becomes -1 and the UPDATE drops its
    // school condition.
    const int sc = is > 0 ? SchoolVan(session, is) : -1;
    // Counts back from today: 7 days on 15 March gives 8 March, and 0 takes the calls created
    // today.
    const QDate vanaf = QDate::currentDate().addDays(-dagen);
    // Resets the existing calls instead of adding new ones, so their ids and creation moments
    // stay. The codes and the status R are the same ones by which Fout recognises a failed call.
    session.Exec(S("UPDATE WEBSERVICECALL SET WC_CALLSTATUS = 'X', WC_CALLFOUTCODE = 'X', "
                   "WC_VERANDERDDOOR = :QUMO_USER, WC_VERANDERDOP = :QUMO_NOW "
                   "WHERE WC_CALLTYPE IN (1025, 1026) AND (:SC = -1 OR WC_SCHOOL_FK = :SC) "
                   "AND WC_AANMAAKOP >= :VANAF "
                   "AND (UPPER(WC_CALLFOUTCODE) IN ('C', 'D', 'F', 'I') OR UPPER(WC_CALLSTATUS) = 'R')"),
                 {{S("SC"), sc}, {S("VANAF"), vanaf}});
    return {};
}

} // namespace

namespace Vwodavincijobs {

void RegisterVwodavinciJobs(TEmbeddedServer& server)
{
    // The rights key is general because the required right depends on the step and the support
    // flag, which are known only after the job data have been read; the handlers check it
    // themselves.
    server.RegisterJobHandler(JobDavinciSync,
                              {.Prepare = &SyncVoorbereiden, .Execute = &SyncUitvoeren, .RightsKey = S("*")});

    server.RegisterJobHandler(
        JobDavinciAnnulaties,
        {.Prepare = &AnnulatiesVoorbereiden, .Execute = &AnnulatiesUitvoeren, .RightsKey = S("*")});

    TServerJobHandler mislukt;
    mislukt.Execute = [](TEmbeddedSession& session, int, const QVariant& jobData) {
        return MislukteParticipaties(session, jobData);
    };
    // This job updates the queue directly and writes no job rows, so there is nothing to clean.
    mislukt.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    mislukt.RightsKey = S("*");
    server.RegisterJobHandler(JobMislukteParticipaties, std::move(mislukt));
}

} // namespace Vwodavincijobs
