/*
 * Creates and deletes intervention and guidance records for many pupils in one job. Job 294 works
 * in two passes that share rows in JOBDATA: BereidInterventieVoor writes one unticked row per
 * pupil, and VoerInterventieUit later turns the ticked rows into interventions. Job 378 has a
 * single pass, VoerGroepUit, which gathers its pupils through LeerlingenVanGroepen and then
 * inserts or deletes. New records of both jobs get their levels from NiveausVan and Begrens, and
 * are written by VoegInterventieToe or, for guidance, VoegBegeleidingToe. RegisterLvsgroepJobs
 * ties the handlers to their job numbers.
 */
#include "Lvsgroepjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace Lvsgroepjobs {

namespace {

using Builtinjobs::DateOf;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;

// Position 1 of the data of job 294 must hold the value of the pass being run; LeesKlasKeuze
// refuses the data otherwise.
constexpr int cModusOphalen = 0;
constexpr int cModusUitvoeren = 2;
// Job 378 refuses a longer remark, whereas job 294 cuts its remarks to 255 characters.
constexpr int cMaxOpmerking = 1024;

// Levels count as used when the LVSNIV row exists and does not hold 0. Without the row the answer
// is false, with a NULL value it is true, and " 0 " gives false because the text is trimmed before
// the comparison.
bool GebruiktNiveaus(TEmbeddedSession& session)
{
    QSqlQuery q = session.Exec(S("SELECT P_EXTRA FROM PARMTAB WHERE P_TYPE = 'DBPAR' AND P_CODE = 'LVSNIV'"));
    return q.next() && (q.value(0).isNull() || q.value(0).toString().trimmed() != S("0"));
}

// The role of a role bit (2^n is role n, 1 to 16); refuses anything else.
int RolVanBit(int bit, int jobType)
{
    // Only one exact bit matches: 2 gives role 1 and 65536 gives role 16, while 0, 1 and a
    // combination such as 6 run out of the loop.
    for (int rol = 1; rol <= 16; ++rol)
        if (bit == (1 << rol))
            return rol;
    // No return follows, so the function relies on this call to throw.
    RaiseBadJobData(jobType);
}

// The highest edit and read level of the roles in the mask.
struct TNiveaus
{
    // Both fields start at 0 and NiveausVan only raises them, so as upper bounds in Begrens they
    // never fall below its lower bound of 0.
    int Niveau = 0;
    int Inzage = 0;
};

// Reads all of LVSROL and keeps the highest value per column over the roles in rolMask. The two
// maxima are independent: with mask 6, role 1 at levels 3 and 1 and role 2 at levels 2 and 4 give
// 3 for editing and 4 for reading. A mask that matches no row gives 0 and 0.
TNiveaus NiveausVan(TEmbeddedSession& session, int rolMask)
{
    TNiveaus niveaus;
    QSqlQuery q = session.Exec(S("SELECT LVR_ID, LVR_USERNIVEAU, LVR_READONLY FROM LVSROL"));
    while (q.next()) {
        const int rol = q.value(0).toInt();
        // The range is tested before the shift, because shifting by a negative or too large count
        // is undefined behaviour.
        if (rol < 1 || rol > 16 || (rolMask & (1 << rol)) == 0)
            continue;
        niveaus.Niveau = std::max(niveaus.Niveau, q.value(1).toInt());
        niveaus.Inzage = std::max(niveaus.Inzage, q.value(2).toInt());
    }
    return niveaus;
}

// The levels a record gets: what was asked, no higher than the roles allow;
// the edit level is 0 while levels are not used.
TNiveaus Begrens(const TNiveaus& gevraagd, const TNiveaus& rollen, bool niveaus)
{
    // Asked 3 and 2 with roles that allow 2 and 5 gives 2 and 2; with levels switched off the same
    // input gives 0 and 2. A negative request becomes 0. The read level is limited in both cases.
    return {niveaus ? std::clamp(gevraagd.Niveau, 0, rollen.Niveau) : 0, std::clamp(gevraagd.Inzage, 0, rollen.Inzage)};
}

// An id of 0 or below means that nothing was chosen and is stored as NULL, so the foreign key does
// not point at a record that does not exist.
QVariant IdOfNull(int id) { return id > 0 ? QVariant(id) : QVariant(); }

QString Tekst(const QVariant& value, int lengte) { return value.toString().left(lengte); }

// The caller has to supply a value for each placeholder except :ID, which is added here, and the
// :QUMO_ ones, which no caller in this unit passes and which are left to the session. A new column
// therefore needs a change in the statement and in both jobs.
qint64 VoegInterventieToe(TEmbeddedSession& session, const TParamValues& velden)
{
    // The id is drawn before the insert, so it can be returned without reading the new row back.
    const qint64 id = session.NextGeneratorValue(S("GEN_LEERLINGINTERVENTIE"));
    TParamValues params = velden;
    params.append({S("ID"), id});
    session.Exec(S("INSERT INTO LEERLINGINTERVENTIE (LI_ID, LI_LEERLING_FK, LI_SCHOOL_FK, LI_TYPE_FK, LI_MOTIEF_FKP, "
                   "LI_STATUS_FKP, LI_BEGELEIDING_FK, LI_DATUM, LI_TIJD, LI_NIVEAU, LI_READONLY, LI_OMSCHRIJVING, LI_PLAATS, "
                   "LI_OPMERKING, LI_AANGEMAAKTDOOR, LI_VERANDERDDOOR, LI_VERANDERDOP) VALUES (:ID, :LL, :SC, :TYPE, :MOTIEF, "
                   ":STATUS, :BG, :DATUM, :TIJD, :NIVEAU, :INZAGE, :OMSCHRIJVING, :PLAATS, :OPMERKING, :QUMO_USERID, "
                   ":QUMO_USER, :QUMO_NOW)"),
                 params);
    return id;
}

// Follows the same contract as VoegInterventieToe, but its return value matters: VoerGroepUit
// stores it in LI_BEGELEIDING_FK to link an intervention to the guidance made with it.
qint64 VoegBegeleidingToe(TEmbeddedSession& session, const TParamValues& velden)
{
    const qint64 id = session.NextGeneratorValue(S("GEN_LEERLINGBEGELEIDING"));
    TParamValues params = velden;
    params.append({S("ID"), id});
    session.Exec(S("INSERT INTO LEERLINGBEGELEIDING (BG_ID, BG_LEERLING_FK, BG_SCHOOL_FK, BG_TYPE_FK, BG_SUBTYPE_FK, "
                   "BG_STATUS_FKP, BG_DATUM, BG_TIJD, BG_NIVEAU, BG_READONLY, BG_OMSCHRIJVING, BG_OPMERKING, "
                   "BG_AANGEMAAKTDOOR, BG_VERANDERDDOOR, BG_VERANDERDOP) VALUES (:ID, :LL, :SC, :TYPE, :SUBTYPE, :STATUS, "
                   ":DATUM, :TIJD, :NIVEAU, :INZAGE, :OMSCHRIJVING, :OPMERKING, :QUMO_USERID, :QUMO_USER, :QUMO_NOW)"),
                 params);
    return id;
}

// --- job 294

struct TKlasKeuze
{
    int School = 0;
    int Klas = 0;
    // One bit of the MIJNLEERLING role mask, not the role number itself: role 3 is stored here as
    // 8.
    int RolBit = 0;
};

// Both passes of job 294 read their class, school and role through here, so they apply the same
// checks. The user id at position 0 is not read.
TKlasKeuze LeesKlasKeuze(const QVariantList& data, int modus)
{
    // The test for 12 values also covers the direct reads up to at(11) that VoerInterventieUit
    // does afterwards.
    if (data.size() < 12 || JobInt(data, 1, JobInterventieInGroep) != modus)
        RaiseBadJobData(JobInterventieInGroep);
    TKlasKeuze keuze{JobInt(data, 2, JobInterventieInGroep), JobInt(data, 3, JobInterventieInGroep),
                     JobInt(data, 4, JobInterventieInGroep)};
    // The returned role is not needed; the call is there to refuse anything but a single role bit.
    // With two bits set, the mask tests in the queries would accept a pupil followed in either
    // role, and NiveausVan would combine the levels of both.
    RolVanBit(keuze.RolBit, JobInterventieInGroep);
    return keuze;
}

// Fills JOBDATA for the screen. Preparing again under the same job id starts from a cleared set,
// so pupils do not appear twice and earlier ticks and texts are not carried over.
void BereidInterventieVoor(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    if (jobID <= 0)
        RaiseBadJobData(JobInterventieInGroep);
    const TKlasKeuze keuze = LeesKlasKeuze(jobData.toList(), cModusOphalen);
    Builtinjobs::ClearJobRows(session, JobInterventieInGroep, jobID);
    // The user's own pupils in that role whose career line lies in the
    // class, each once.
    QSqlQuery q = session.Exec(
        S("SELECT DISTINCT M.FA_SOURCE2_FK, IU_ID, LB_ID FROM MIJNLEERLING M "
          "JOIN LOOPBAAN ON LB_ID = M.FA_SOURCE3_FK JOIN INUIT ON IU_ID = LB_INUIT_FK "
          "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
          "WHERE M.FA_GB_FK = :QUMO_USERID AND (M.FA_EXTRADATA & :BIT) <> 0 AND KG_KLAS_FK = :KL AND IU_SCHOOL_FK = :SC "
          "ORDER BY M.FA_SOURCE2_FK, LB_ID"),
        {{S("BIT"), keuze.RolBit}, {S("KL"), keuze.Klas}, {S("SC"), keuze.School}});
    QList<QVariantList> rijen;
    QSet<int> gezien;
    // DISTINCT works on the three columns together, so a pupil with two career lines in the class
    // still comes back twice. The order by LB_ID makes the first row, the one that is kept, the
    // career line with the lowest id.
    while (q.next())
        if (!gezien.contains(q.value(0).toInt())) {
            gezien.insert(q.value(0).toInt());
            rijen << QVariantList{q.value(0), q.value(1), q.value(2)};
        }
    // The select has been read to its end before the first row is written, so no insert runs while
    // its result is still being stepped through.
    for (const QVariantList& rij : rijen)
        session.InsertJobRow(JobInterventieInGroep, jobID, 0,
                             {{S("J_INTEGER1"), rij.at(0)}, {S("J_INTEGER2"), rij.at(1)}, {S("J_INTEGER3"), rij.at(2)},
                              {S("J_BOOLEAN1"), S("-")}});
}

// Turns the ticked rows into interventions. School, role, type, motive, status, date and levels
// come from the job data and are the same for all pupils; only the pupil and the three texts come
// from the rows. When nothing is ticked, nothing is written and the result is still a normal one.
TJobResult VoerInterventieUit(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (jobID <= 0)
        RaiseBadJobData(JobInterventieInGroep);
    const TKlasKeuze keuze = LeesKlasKeuze(data, cModusUitvoeren);
    const int type = JobInt(data, 6, JobInterventieInGroep);
    const QDate datum = DateOf(data.at(9));
    if (type <= 0 || !datum.isValid())
        RaiseBadJobData(JobInterventieInGroep);
    // Only the time part is used further on, combined with datum. An invalid value is not an
    // error: the intervention then gets midnight as its time.
    const QDateTime tijdstip = data.at(10).toDateTime();
    // The role bit serves directly as the mask, so the limits are those of this one role, even
    // when the user also follows the pupil in a role with higher levels.
    const TNiveaus niveaus = Begrens({JobInt(data, 5, JobInterventieInGroep), JobInt(data, 11, JobInterventieInGroep)},
                                     NiveausVan(session, keuze.RolBit), GebruiktNiveaus(session));
    // Only ticked rows of pupils the user follows in the role, whatever the
    // rows were changed into since they were prepared.
    QSqlQuery q = session.Exec(
        S("SELECT J_INTEGER1, J_LONGTEXT1, J_LONGTEXT2, J_EXTRALONGTEXT1 FROM JOBDATA "
          "WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE AND J_TYPERECORD = 0 AND J_BOOLEAN1 = '+' "
          "AND EXISTS (SELECT 1 FROM MIJNLEERLING M JOIN INUIT ON IU_ID = M.FA_SOURCE_FK "
          "  WHERE M.FA_GB_FK = :QUMO_USERID AND M.FA_SOURCE2_FK = J_INTEGER1 AND (M.FA_EXTRADATA & :BIT) <> 0 "
          "  AND IU_SCHOOL_FK = :SC) ORDER BY J_ID"),
        {{S("JOBID"), jobID}, {S("JOBTYPE"), JobInterventieInGroep}, {S("BIT"), keuze.RolBit}, {S("SC"), keuze.School}});
    QList<QVariantList> rijen;
    while (q.next())
        rijen << QVariantList{q.value(0), q.value(1), q.value(2), q.value(3)};
    // Motive and status are optional: 0 or -1 ends up as NULL through IdOfNull. LI_BEGELEIDING_FK
    // stays NULL because this job makes no guidance to link to.
    for (const QVariantList& rij : rijen)
        VoegInterventieToe(session, {{S("LL"), rij.at(0)},
                                     {S("SC"), keuze.School},
                                     {S("TYPE"), type},
                                     {S("MOTIEF"), IdOfNull(JobInt(data, 7, JobInterventieInGroep))},
                                     {S("STATUS"), IdOfNull(JobInt(data, 8, JobInterventieInGroep))},
                                     {S("BG"), QVariant()},
                                     {S("DATUM"), datum},
                                     {S("TIJD"), QDateTime(datum, tijdstip.isValid() ? tijdstip.time() : QTime(0, 0))},
                                     {S("NIVEAU"), niveaus.Niveau},
                                     {S("INZAGE"), niveaus.Inzage},
                                     {S("OMSCHRIJVING"), Tekst(rij.at(1), 80)},
                                     {S("PLAATS"), Tekst(rij.at(2), 80)},
                                     {S("OPMERKING"), Tekst(rij.at(3), 255)}});
    return {};
}

// --- job 378

// A pupil of the groups on the date, with the roles the groups give the
// user for him.
struct TGroepLeerling
{
    int Leerling = 0;
    int School = 0;
    // The bits of all the user's groups that contain the pupil, combined with OR, so NiveausVan
    // can take the best role among them.
    int RolMask = 0;
};

// Looks up each group id, runs the query that fits its kind and merges the results into one entry
// per pupil, in order of first appearance. A pupil in a group with mask 2 and in another with mask
// 4 ends up once in the list with RolMask 6. No ids, or no matching groups, give an empty list.
QList<TGroepLeerling> LeerlingenVanGroepen(TEmbeddedSession& session, const QList<int>& groepen, const QDate& datum)
{
    QList<TGroepLeerling> leerlingen;
    // Maps a pupil id to his index in leerlingen, so a later group can find the entry to extend.
    // Entries are only appended, which keeps these indexes valid.
    QHash<int, int> plaats;
    const auto voegToe = [&](QSqlQuery& q, int mask) {
        while (q.next()) {
            const int leerling = q.value(0).toInt();
            const auto found = plaats.constFind(leerling);
            if (found != plaats.constEnd()) {
                // Only the roles are added; the school stays that of the first row found for the
                // pupil.
                leerlingen[*found].RolMask |= mask;
                continue;
            }
            plaats.insert(leerling, leerlingen.size());
            leerlingen << TGroepLeerling{leerling, q.value(1).toInt(), mask};
        }
    };
    // Both ends count as inside the period. A career line with a NULL start or end does not match,
    // since the comparison is then not true.
    const QString opDatum = S("LB_VAN <= :D AND LB_TOT >= :D");
    for (int groep : groepen) {
        // The owner is part of the condition, so the id of another user's group finds no row and
        // is skipped without an error, just like an id that does not exist.
        QSqlQuery g = session.Exec(S("SELECT FA_SOURCE3_FK, FA_SOURCE_FK, FA_EXTRADATA FROM MIJNGROEP "
                                     "WHERE FA_ID = :ID AND FA_GB_FK = :QUMO_USERID"),
                                   {{S("ID"), groep}});
        if (!g.next())
            continue;
        const int soort = g.value(0).toInt();
        const TParamValues params{{S("ID"), g.value(1).toInt()}, {S("D"), datum}};
        const int mask = g.value(2).toInt();
        QString sql;
        // FA_SOURCE3_FK decides which table the id in FA_SOURCE_FK belongs to: KLAS for 0,
        // KLASGROEP for 1, LESEENHEID for 2, LEERLINGGROEP for 3 and a single INUIT row for 4.
        // Each query must return the pupil first and the school second, because voegToe reads them
        // by position.
        switch (soort) {
        case 0:
            sql = S("SELECT DISTINCT IU_LEERLING_FK, IU_SCHOOL_FK FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
                    "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK WHERE KG_KLAS_FK = :ID AND ") + opDatum;
            break;
        case 1:
            sql = S("SELECT DISTINCT IU_LEERLING_FK, IU_SCHOOL_FK FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
                    "WHERE LB_KLASGROEP_FK = :ID AND ") + opDatum;
            break;
        case 2:
            sql = S("SELECT DISTINCT IU_LEERLING_FK, IU_SCHOOL_FK FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
                    "JOIN LOOPBAANLESEENHEID ON LH_LOOPBAAN_FK = LB_ID WHERE LH_LESEENHEID_FK = :ID AND ") + opDatum;
            break;
        // Kinds 3 and 4 do not go through LOOPBAAN, so the date is tested against the enrolment
        // instead. An enrolment without an end date counts as still running.
        case 3:
            sql = S("SELECT DISTINCT IU_LEERLING_FK, IU_SCHOOL_FK FROM LEERLINGGROEPLID JOIN INUIT ON IU_ID = LGL_INUIT_FK "
                    "WHERE LGL_LEERLINGGROEP_FK = :ID AND IU_DATUMINSCHRIJVING <= :D "
                    "AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :D)");
            break;
        case 4:
            sql = S("SELECT DISTINCT IU_LEERLING_FK, IU_SCHOOL_FK FROM INUIT WHERE IU_ID = :ID AND IU_DATUMINSCHRIJVING <= :D "
                    "AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :D)");
            break;
        default:
            // This continues the loop over the groups, not the switch, so an unknown kind adds no
            // pupils and the empty sql is never executed.
            continue;
        }
        QSqlQuery q = session.Exec(sql + S(" ORDER BY IU_LEERLING_FK"), params);
        voegToe(q, mask);
    }
    return leerlingen;
}

// Only exactly 1 takes the singular, so 0 gives "0 interventies".
QString Aantal(int aantal, const char* enkel, const char* meer)
{
    return S("%1 %2").arg(aantal).arg(aantal == 1 ? S(enkel) : S(meer));
}

// Checks all the shared input first, then gathers the pupils, and splits into deleting or
// creating. The levels are worked out per pupil, because each can be reached through groups with
// other roles. The job id is not used, since this job keeps no rows in JOBDATA.
TJobResult VoerGroepUit(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 11 && data.size() != 15)
        RaiseBadJobData(JobIntervBegelInGroep);
    QList<int> groepen;
    // "3, 17" gives 3 and 17, and a doubled comma is skipped, but a part that is not a number
    // refuses the whole job. An empty list passes and leads to a result text with a count of 0.
    for (const QString& deel : data.at(0).toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        groepen << deel.trimmed().toInt(&ok);
        if (!ok)
            RaiseBadJobData(JobIntervBegelInGroep);
    }
    const QString actie = data.at(1).toString();
    const QString soort = data.at(2).toString();
    const QDate datum = DateOf(data.at(4));
    const int type = JobInt(data, 5, JobIntervBegelInGroep);
    // The form with 15 values carries an additional guidance to go with an intervention, so it is
    // refused for "B".
    if ((actie != S("+") && actie != S("-")) || (soort != S("I") && soort != S("B")) || !datum.isValid() || type <= 0
        || (soort == S("B") && data.size() != 11))
        RaiseBadJobData(JobIntervBegelInGroep);
    const QString opmerking = data.at(10).toString();
    // Checked before anything is written, so a remark that is too long does not leave part of the
    // pupils done.
    if (opmerking.size() > cMaxOpmerking)
        Qumoutils::RaiseServerError(S("Lengte opmerking begeleiding mag maximaal 1024 tekens bevatten"));
    const bool niveaus = GebruiktNiveaus(session);
    const TNiveaus gevraagd{JobInt(data, 3, JobIntervBegelInGroep), JobInt(data, 9, JobIntervBegelInGroep)};
    const QList<TGroepLeerling> leerlingen = LeerlingenVanGroepen(session, groepen, datum);
    const bool interventie = soort == S("I");
    // The chosen date gets the server's present time, taken once, so all records of one run carry
    // the same time.
    const QDateTime tijdstip(datum, QDateTime::currentDateTime().time());

    if (actie == S("-")) {
        // The read level does not count here: the type and the date say
        // which records go, within the user's edit level for the pupil.
        int verwijderd = 0;
        for (const TGroepLeerling& ll : leerlingen) {
            // With levels switched off the limit is 0, which matches the edit level Begrens gives
            // to records made in that state; records with a higher level are left alone.
            const int maxNiveau = niveaus ? NiveausVan(session, ll.RolMask).Niveau : 0;
            TParamValues params{{S("LL"), ll.Leerling}, {S("TYPE"), type}, {S("D"), datum}, {S("N"), maxNiveau}};
            if (interventie) {
                const QString waar = S("LI_LEERLING_FK = :LL AND LI_TYPE_FK = :TYPE AND LI_DATUM = :D AND LI_NIVEAU <= :N");
                // The count uses the same condition as the delete and has to run before it, as the
                // rows are gone afterwards.
                QSqlQuery t = session.Exec(S("SELECT COUNT(*) FROM LEERLINGINTERVENTIE WHERE ") + waar, params);
                verwijderd += t.next() ? t.value(0).toInt() : 0;
                // The memos go first: the subselect finds them through the interventions, and once
                // those are deleted it would return nothing.
                session.Exec(S("DELETE FROM LEERLINGINTERVENTIEMEMO WHERE LIM_LEERLINGINTERVENTIE_FK IN "
                               "(SELECT LI_ID FROM LEERLINGINTERVENTIE WHERE ") + waar + S(")"), params);
                session.Exec(S("DELETE FROM LEERLINGINTERVENTIE WHERE ") + waar, params);
            } else {
                QString waar = S("BG_LEERLING_FK = :LL AND BG_TYPE_FK = :TYPE AND BG_DATUM = :D AND BG_NIVEAU <= :N");
                const int subtype = JobInt(data, 6, JobIntervBegelInGroep);
                // A subtype narrows the deletion only when one is given; 0 or -1 removes all
                // subtypes of the type. The condition and its parameter are added together, so the
                // statement has no placeholder without a value.
                if (subtype > 0) {
                    waar += S(" AND BG_SUBTYPE_FK = :SUB");
                    params.append({S("SUB"), subtype});
                }
                QSqlQuery t = session.Exec(S("SELECT COUNT(*) FROM LEERLINGBEGELEIDING WHERE ") + waar, params);
                verwijderd += t.next() ? t.value(0).toInt() : 0;
                // Interventions linked to the guidance are kept and only lose their link. This has
                // to happen while the guidance rows still exist, because the subselect reads their
                // ids.
                session.Exec(S("UPDATE LEERLINGINTERVENTIE SET LI_BEGELEIDING_FK = NULL WHERE LI_BEGELEIDING_FK IN "
                               "(SELECT BG_ID FROM LEERLINGBEGELEIDING WHERE ") + waar + S(")"), params);
                session.Exec(S("DELETE FROM LEERLINGBEGELEIDING WHERE ") + waar, params);
            }
        }
        return {interventie ? S("Verwijderd: ") + Aantal(verwijderd, "interventie", "interventies") + S(".")
                            : S("Verwijderd: ") + Aantal(verwijderd, "begeleiding", "begeleidingen") + S("."),
                0};
    }

    int interventies = 0;
    int begeleidingen = 0;
    for (const TGroepLeerling& ll : leerlingen) {
        // The same request can end differently per pupil: asked for edit level 4, a pupil whose
        // roles allow 2 gets 2 and one whose roles allow 5 gets 4.
        const TNiveaus n = Begrens(gevraagd, NiveausVan(session, ll.RolMask), niveaus);
        if (interventie) {
            // Stays NULL unless a guidance is made below, so the intervention is then stored
            // without a link.
            QVariant begeleiding;
            if (data.size() == 15) {
                const QDate bgDatum = DateOf(data.at(11));
                const int bgType = JobInt(data, 12, JobIntervBegelInGroep);
                // Without a valid guidance date or type this part is skipped and the intervention
                // is still made. The guidance comes first because its new id is needed in the
                // intervention.
                if (bgDatum.isValid() && bgType > 0) {
                    begeleiding = VoegBegeleidingToe(
                        session, {{S("LL"), ll.Leerling}, {S("SC"), ll.School}, {S("TYPE"), bgType},
                                  {S("SUBTYPE"), IdOfNull(JobInt(data, 13, JobIntervBegelInGroep))},
                                  {S("STATUS"), QVariant()}, {S("DATUM"), bgDatum},
                                  {S("TIJD"), QDateTime(bgDatum, tijdstip.time())}, {S("NIVEAU"), n.Niveau},
                                  {S("INZAGE"), n.Inzage}, {S("OMSCHRIJVING"), Tekst(data.at(8), 80)},
                                  {S("OPMERKING"), opmerking}});
                    ++begeleidingen;
                }
            }
            VoegInterventieToe(session, {{S("LL"), ll.Leerling}, {S("SC"), ll.School}, {S("TYPE"), type},
                                         {S("MOTIEF"), IdOfNull(JobInt(data, 6, JobIntervBegelInGroep))},
                                         {S("STATUS"), IdOfNull(JobInt(data, 7, JobIntervBegelInGroep))},
                                         {S("BG"), begeleiding}, {S("DATUM"), datum}, {S("TIJD"), tijdstip},
                                         {S("NIVEAU"), n.Niveau}, {S("INZAGE"), n.Inzage},
                                         {S("OMSCHRIJVING"), Tekst(data.at(8), 80)}, {S("PLAATS"), QVariant()},
                                         {S("OPMERKING"), opmerking}});
            ++interventies;
        } else {
            VoegBegeleidingToe(session, {{S("LL"), ll.Leerling}, {S("SC"), ll.School}, {S("TYPE"), type},
                                         {S("SUBTYPE"), IdOfNull(JobInt(data, 6, JobIntervBegelInGroep))},
                                         {S("STATUS"), IdOfNull(JobInt(data, 7, JobIntervBegelInGroep))},
                                         {S("DATUM"), datum}, {S("TIJD"), tijdstip}, {S("NIVEAU"), n.Niveau},
                                         {S("INZAGE"), n.Inzage}, {S("OMSCHRIJVING"), Tekst(data.at(8), 80)},
                                         {S("OPMERKING"), opmerking}});
            ++begeleidingen;
        }
    }
    QStringList delen;
    if (interventie)
        delen << Aantal(interventies, "interventie", "interventies");
    // With 15 values the guidance count is shown even when it is 0, for example "Aangemaakt: 3
    // interventies, 0 begeleidingen."
    if (!interventie || data.size() == 15)
        delen << Aantal(begeleidingen, "begeleiding", "begeleidingen");
    return {S("Aangemaakt: ") + delen.join(S(", ")) + S("."), 0};
}

} // namespace

// Job 294 gets both a Prepare and an Execute, job 378 only an Execute. Clean is an empty function
// for both, so the rows of job 294 are not removed there but by the next Prepare with the same job
// id. Designated initializers must follow the order in which the members are declared.
void RegisterLvsgroepJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobInterventieInGroep,
                              {
                                  .Prepare = &BereidInterventieVoor,
                                  .Execute = &VoerInterventieUit,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(InterventieInGroepRights),
                              });

    server.RegisterJobHandler(JobIntervBegelInGroep,
                              {
                                  .Execute = &VoerGroepUit,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(IntervBegelInGroepRights),
                              });
}

} // namespace Lvsgroepjobs
