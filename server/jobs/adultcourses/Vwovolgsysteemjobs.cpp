/*
 * Fills the favourites lists of participants and groups of adult education and clears out old
 * intervention marks. Two existing jobs are wrapped: the wrapper looks at the institution in the
 * job data and either does the work here or passes the call on to the handler that was registered
 * before. Filling goes per target login, and both lists live in one table, told apart by a type.
 * The participant list is derived from the stored group list, so groups have to be filled first
 * for new ones to show up among the participants.
 */
#include "Vwovolgsysteemjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "jobs/Mijnlijstvulling.h"
#include "pupils/Mijnvwoleerlingen.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

#include <memory>

namespace {

using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;
using Mijnlijstvulling::CheckRights;
using Mijnlijstvulling::LeesOpdracht;
using Mijnlijstvulling::Periode;
using Mijnlijstvulling::TDoel;
using Mijnlijstvulling::TPeriode;

constexpr int cJobMijnLeerlingen = 180;
constexpr int cJobMijnGroepen = 300;
constexpr auto cCursistenRights = "TVWOMijnCursistenForm";
constexpr auto cGroepenRights = "TVWOMijnGroepenForm";
constexpr int opClear = 1;
constexpr int opKlascontact = 2;
constexpr int opWerkdatum = 16;
constexpr int opMijnGroepen = 32;
constexpr int cRolLeerkracht = 1;
constexpr int cCursist = 1;
constexpr int cGroep = 2;
constexpr int cMaxDagen = 60;

// The school's main structure code goes first and the institution's own is used when there is
// none, for instance without a linked school. The text ends inside its WHERE clause, so a caller
// can append a further AND.
const char* const cVWOInstelling =
    "SELECT IS_ID, IS_SCHOOL_FK FROM INSTELLING "
    "LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK "
    "LEFT JOIN PARMTAB HS ON HS.P_ID = SC_HOOFDSTRUCTUUR_FKP "
    "WHERE COALESCE(HS.P_CODE, IS_HOOFDSTRUCTUUR) IN ('317', '417') ";

bool IsVWO(TEmbeddedSession& session, int is)
{
    QSqlQuery q = session.Exec(S(cVWOInstelling) + S("AND IS_ID = :IS"), {{S("IS"), is}});
    return q.next();
}

// The logins to fill: the one given, or those of the staff in service in
// the institution (every adult-education institution with `alle`).
QList<TDoel> Doelen(TEmbeddedSession& session, int user, int ps, int is, int sc, bool alle, const QDate& datum)
{
    return Mijnlijstvulling::Doelen(session, user, ps, is, sc, alle, datum, S("(") + S(cVWOInstelling) + S(")"));
}

// The login's participants in the school, as the participant list reads
// them: one TMijnVWOLeerling per participant.
void LaadCursisten(TEmbeddedSession& session, const TDoel& doel, const QDate& datum, TMijnVWOLeerlingen& lijst)
{
    // Loads what the login already has, keyed by participant. The lookup in VoegCursistToe relies
    // on that key to tell a known participant from a new one, which prevents double rows.
    TDataSet rijen;
    rijen.LoadFromPacket(session.GetRecords(S("DSPVWOMijnLeerlingenInschool"),
                                            {{S("U_ID"), doel.User}, {S("SC_ID"), doel.SC}, {S("WerkDatum"), datum}}));
    rijen.First();
    lijst.LoadFromDataset(&rijen, TMijnLeerlingKey::lkLLID);
}

// The participant joins the list, or gains the roles when listed; his row
// points at this enrolment and career line.
void VoegCursistToe(TMijnVWOLeerlingen& lijst, int cursist, int inschrijving, int loopbaan, int mask)
{
    // A participant can turn up several times, through several groups or careers; each repeat
    // updates the one object already in the list, whether it was loaded from the table or added a
    // moment ago.
    if (TMijnVWOLeerling* leerling = lijst.FindByKey(cursist)) {
        leerling->UpdateData(inschrijving, loopbaan, mask);
        return;
    }
    auto leerling = std::make_unique<TMijnVWOLeerling>();
    leerling->SetLLID(cursist);
    leerling->SetIUID(inschrijving);
    leerling->SetLBID(loopbaan);
    leerling->SetExtraData(mask);
    leerling->SetStatus(TMijnLeerlingStatus::lsNew);
    // The release hands the new object over to the list, and the local pointer must not be used
    // for it after this.
    lijst.AddObject(cursist, leerling.release());
}

// What changed in the list goes to the table.
void BewaarCursisten(TEmbeddedSession& session, int user, const TMijnVWOLeerlingen& lijst)
{
    // Entries with another status are left alone, so unchanged rows keep their change stamp. In a
    // participant row (type 1) the three source columns hold the enrolment, the participant and
    // the career; the update leaves the participant as it is, since he is the key.
    for (int i = 0; i < lijst.Count(); ++i) {
        const TMijnVWOLeerling* leerling = lijst.GetLLFromIndex(i);
        if (leerling->Status() == TMijnLeerlingStatus::lsModified)
            session.Exec(S("UPDATE VWOLVSFAVOURITES SET VLF_SOURCE_FK = :IU, VLF_SOURCE3_FK = :VL, VLF_ROLLEN = :M, "
                           "VLF_VERANDERDDOOR = :QUMO_USER, VLF_VERANDERDOP = :QUMO_NOW WHERE VLF_ID = :ID"),
                         {{S("IU"), leerling->IUID()},
                          {S("VL"), leerling->LBID()},
                          {S("M"), leerling->ExtraData()},
                          {S("ID"), leerling->ID()}});
        else if (leerling->Status() == TMijnLeerlingStatus::lsNew)
            session.Exec(S("INSERT INTO VWOLVSFAVOURITES (VLF_ID, VLF_USER_FK, VLF_TYPE, VLF_SOURCE_FK, VLF_SOURCE2_FK, "
                           "VLF_SOURCE3_FK, VLF_ROLLEN, VLF_VERANDERDDOOR, VLF_VERANDERDOP) "
                           "VALUES (:ID, :U, 1, :IU, :LL, :VL, :M, :QUMO_USER, :QUMO_NOW)"),
                         {{S("ID"), session.NextGeneratorValue(S("GEN_VWOLVSFAVOURITES"))},
                          {S("U"), user},
                          {S("IU"), leerling->IUID()},
                          {S("LL"), leerling->LLID()},
                          {S("VL"), leerling->LBID()},
                          {S("M"), leerling->ExtraData()}});
    }
}

// Clearing and filling are separate options: with only the clear bit the list ends up empty for
// this school, with only the groups bit the existing rows are kept and added to.
void VulCursisten(TEmbeddedSession& session, const TDoel& doel, int opties, const QDate& datum)
{
    // Has to come before the list is loaded; otherwise the deleted rows would still be in memory
    // as existing ones and would not be inserted again. The subselect limits the delete to this
    // school, so the login's participants elsewhere stay.
    if (opties & opClear)
        session.Exec(S("DELETE FROM VWOLVSFAVOURITES WHERE VLF_USER_FK = :U AND VLF_TYPE = 1 "
                       "AND VLF_SOURCE_FK IN (SELECT IU_ID FROM INUIT WHERE IU_SCHOOL_FK = :SC)"),
                     {{S("U"), doel.User}, {S("SC"), doel.SC}});
    if (!(opties & opMijnGroepen))
        return;
    const TPeriode periode = Periode(session, datum, opties & opWerkdatum);
    TMijnVWOLeerlingen lijst;
    LaadCursisten(session, doel, datum, lijst);
    // The careers of each group: a class's careers in the period, or the
    // group's own career line.
    QSqlQuery q = session.Exec(S("SELECT VWI_LEERLING_FK, VWI_INUIT_FK, VL_ID, VLF_ROLLEN FROM VWOLVSFAVOURITES "
                                 "JOIN VWOLOOPBAAN ON (VLF_SOURCE3_FK = 1 AND VL_ID = VLF_SOURCE_FK) "
                                 "  OR (VLF_SOURCE3_FK = 0 AND VL_INGMODULEVARIANT_FK IN "
                                 "      (SELECT IMV_ID FROM VWOINGMODULEVARIANT WHERE IMV_VWOKLAS_FK = VLF_SOURCE_FK) "
                                 "      AND VL_VAN <= :TOT AND VL_TOT >= :VAN) "
                                 "JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
                                 "WHERE VLF_USER_FK = :U AND VLF_TYPE = 2 AND VLF_SOURCE2_FK = :IS "
                                 "ORDER BY VLF_ID, VWI_LEERLING_FK, VL_VAN, VL_ID"),
                               {{S("U"), doel.User}, {S("IS"), doel.IS}, {S("VAN"), periode.Van}, {S("TOT"), periode.Tot}});
    // The rows come by group, participant and start date, so within a group a participant's latest
    // career is handed over last. The roles of the group row travel along to the participant.
    while (q.next())
        VoegCursistToe(lijst, q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt());
    BewaarCursisten(session, doel.User, lijst);
}

// The ten values of 180 and 511 for the adult-education institutions.
TJobResult VulMijnCursisten(TEmbeddedSession& session, const QVariantList& data, int job)
{
    // The job number serves only to name the right job in an error, as two jobs share this
    // function.
    if (data.size() != 10)
        RaiseBadJobData(job);
    auto [user, is, sc, ps, opties, datum] = LeesOpdracht(data, job);
    // An unset date can arrive as a valid one far in the past, so years before 1900 also fall back
    // to the server's date.
    if (!datum.isValid() || datum.year() < 1900)
        datum = session.GetServerDateTime().date();
    // With this value set, the targets are not limited to the one institution.
    const bool alle = data.at(9).toBool();
    CheckRights(session, user, cCursistenRights);
    for (const TDoel& doel : Doelen(session, user, ps, is, sc, alle, datum))
        VulCursisten(session, doel, opties, datum);
    return {};
}

// Fills the groups from the class contacts of each target's staff member. The clear option works
// per institution, and without the class contact option nothing is added after it.
TJobResult VulMijnGroepen(TEmbeddedSession& session, const QVariantList& data)
{
    if (data.size() != 8)
        RaiseBadJobData(cJobMijnGroepen);
    auto [user, is, sc, ps, opties, datum] = LeesOpdracht(data, cJobMijnGroepen);
    if (!datum.isValid())
        datum = session.GetServerDateTime().date();
    CheckRights(session, user, cGroepenRights);
    for (const TDoel& doel : Doelen(session, user, ps, is, sc, false, datum)) {
        if (opties & opClear)
            session.Exec(S("DELETE FROM VWOLVSFAVOURITES WHERE VLF_USER_FK = :U AND VLF_TYPE = 2 AND VLF_SOURCE2_FK = :IS"),
                         {{S("U"), doel.User}, {S("IS"), doel.IS}});
        if (!(opties & opKlascontact))
            continue;
        // Takes the classes running on the working date, both end dates included. DISTINCT is
        // needed because a staff member can be linked to one class more than once.
        QSqlQuery q = session.Exec(S("SELECT DISTINCT VWK_ID FROM VWOKLASCP JOIN VWOKLAS ON VWK_ID = VKC_VWOKLAS_FK "
                                     "WHERE VKC_PERSONEEL_FK = :PS AND VWK_INSTELLING_FK = :IS "
                                     "AND VWK_VAN <= :D AND VWK_TOT >= :D ORDER BY VWK_ID"),
                                   {{S("PS"), doel.PS}, {S("IS"), doel.IS}, {S("D"), datum.toString(Qt::ISODate)}});
        QList<int> klassen;
        while (q.next())
            klassen << q.value(0).toInt();
        for (int klas : klassen) {
            // Keeps a class from being listed twice when the list was not cleared first. The test
            // on the third column matters: a career line with the same number as the class is
            // something else and must not block it.
            QSqlQuery al = session.Exec(S("SELECT 1 FROM VWOLVSFAVOURITES WHERE VLF_USER_FK = :U AND VLF_TYPE = 2 "
                                          "AND VLF_SOURCE3_FK = 0 AND VLF_SOURCE_FK = :KL"),
                                        {{S("U"), doel.User}, {S("KL"), klas}});
            if (al.next())
                continue;
            // The third source column is 0 for a class, which is what the participant query above
            // relies on. The role mask has one bit per role: role 1 is stored as 1 << 1, so 2.
            session.Exec(S("INSERT INTO VWOLVSFAVOURITES (VLF_ID, VLF_USER_FK, VLF_TYPE, VLF_SOURCE_FK, VLF_SOURCE2_FK, "
                           "VLF_SOURCE3_FK, VLF_ROLLEN, VLF_VERANDERDDOOR, VLF_VERANDERDOP) "
                           "VALUES (:ID, :U, 2, :KL, :IS, 0, :M, :QUMO_USER, :QUMO_NOW)"),
                         {{S("ID"), session.NextGeneratorValue(S("GEN_VWOLVSFAVOURITES"))},
                          {S("U"), doel.User},
                          {S("KL"), klas},
                          {S("IS"), doel.IS},
                          {S("M"), 1 << cRolLeerkracht}});
        }
    }
    return {};
}

// Removes the marks of all users older than the given number of days, hence the edit right.
TJobResult OngelezenInterventies(TEmbeddedSession& session, const QVariantList& data)
{
    if (data.size() != 1)
        RaiseBadJobData(Vwovolgsysteemjobs::JobOngelezenInterventies);
    const int dagen = JobInt(data, 0, Vwovolgsysteemjobs::JobOngelezenInterventies);
    if (dagen < 0 || dagen > cMaxDagen)
        Qumoutils::RaiseServerError(S("Het aantal dagen moet tussen 0 en %d liggen."), {cMaxDagen});
    session.RequireRight(S(cCursistenRights), urEdit);
    // The limit keeps the time of day: with 7 days, run on the 20th at 14:00, marks from before
    // the 13th at 14:00 go. With 0 days everything up to now goes.
    const QDateTime grens = session.GetServerDateTime().addDays(-dagen);
    session.Exec(S("DELETE FROM VWOCURSISTINTERVENTIEUSER WHERE VCU_DATUM < :GRENS"),
                 {{S("GRENS"), grens.toString(S("yyyy-MM-ddTHH:mm:ss.zzz"))}});
    return {};
}

// The institution a job of 180 or 300 is for, or -1 for several.
int Instelling(const QVariant& jobData)
{
    // Job data that is too short also gives -1, so it ends up with the earlier handler, which then
    // judges it.
    const QVariantList data = jobData.toList();
    return data.size() > 1 ? data.at(1).toInt() : -1;
}

} // namespace

namespace Vwovolgsysteemjobs {

// Must run after the registration of the handlers it wraps, because their copies are taken here
// once.
void RegisterVwovolgsysteemJobs(TEmbeddedServer& server)
{
    // 180 and 300 keep one handler each: the pupils' work for a school,
    // the participants' for an adult-education institution.
    const TServerJobHandler leerlingen = server.JobHandler(cJobMijnLeerlingen);
    // Starting from a copy keeps the other steps and the rights key of the earlier handler; only
    // the execution is replaced. The lambda holds its own copy, as looking the handler up at run
    // time would find this wrapper and call itself without end.
    TServerJobHandler mijnCursisten = leerlingen;
    mijnCursisten.Execute = [leerlingen](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        const int is = Instelling(jobData);
        // The -1 test comes first and saves a query when no single institution is given.
        if (is != -1 && IsVWO(session, is))
            return VulMijnCursisten(session, jobData.toList(), cJobMijnLeerlingen);
        // Without an earlier execute step the call would fail on an empty function, so a readable
        // error is raised instead.
        if (!leerlingen.Execute)
            Qumoutils::RaiseServerError(S("Onbekende serverjob %d"), {cJobMijnLeerlingen});
        return leerlingen.Execute(session, jobID, jobData);
    };
    server.RegisterJobHandler(cJobMijnLeerlingen, mijnCursisten);

    const TServerJobHandler groepen = server.JobHandler(cJobMijnGroepen);
    TServerJobHandler mijnGroepen = groepen;
    mijnGroepen.Execute = [groepen](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        const int is = Instelling(jobData);
        if (is != -1 && IsVWO(session, is))
            return VulMijnGroepen(session, jobData.toList());
        if (!groepen.Execute)
            Qumoutils::RaiseServerError(S("Onbekende serverjob %d"), {cJobMijnGroepen});
        return groepen.Execute(session, jobID, jobData);
    };
    server.RegisterJobHandler(cJobMijnGroepen, mijnGroepen);

    TServerJobHandler vullen;
    // This job goes straight to the participants' work without testing the institution, unlike the
    // two wrapped ones.
    vullen.Execute = [](TEmbeddedSession& session, int, const QVariant& jobData) {
        return VulMijnCursisten(session, jobData.toList(), JobVulMijnCursisten);
    };
    vullen.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    vullen.RightsKey = S("*");
    server.RegisterJobHandler(JobVulMijnCursisten, vullen);

    TServerJobHandler ongelezen;
    ongelezen.Execute = [](TEmbeddedSession& session, int, const QVariant& jobData) {
        return OngelezenInterventies(session, jobData.toList());
    };
    ongelezen.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    ongelezen.RightsKey = S("*");
    server.RegisterJobHandler(JobOngelezenInterventies, ongelezen);
}

} // namespace Vwovolgsysteemjobs
