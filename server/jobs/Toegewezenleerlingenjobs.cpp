/*
 * Fills the lists of pupils (MIJNLEERLING) and groups (MIJNGROEP) that belong to a login. The two
 * fill jobs read the job's values, check rights, work out a period and a list of target logins,
 * and then run the option steps for one target after another, clearing before adding. The sources
 * of pupils end in VoegToe, which keeps one row per login and pupil, and the sources of classes
 * end in VoegKlassenToe, which adds a class the login does not have yet. Roles are stored as a bit
 * mask, with role r as 1 << r. The third job runs just the distribution step, for many logins at
 * once.
 */
#include "jobs/Toegewezenleerlingenjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "Mijnlijstvulling.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Toegewezenleerlingenjobs::JobMijnGroepen;
using Toegewezenleerlingenjobs::JobMijnGroepenLesverdeling;
using Toegewezenleerlingenjobs::JobMijnLeerlingen;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;
using Mijnlijstvulling::CheckRights;
using Mijnlijstvulling::LeesOpdracht;
using Mijnlijstvulling::Periode;
using Mijnlijstvulling::TDoel;
using Mijnlijstvulling::TPeriode;

// The rights keys of the two lists. The fill jobs hand theirs to CheckRights together with the
// login, while job 448 requires the edit right on the groups key outright.
constexpr auto cLeerlingenRights = "TMijnLeerlingenForm";
constexpr auto cGroepenRights = "TMijnGroepenForm";
// The option bits are tested one by one and can be combined: options 11 is 1 + 2 + 8, so clear,
// then the contact person's classes, then the distributions.
constexpr int opClear = 1;
constexpr int opKlastitularis = 2;
// Takes the classes where the staff member is titular of a subject part. Both fill jobs honour it,
// with role 1.
constexpr int opVaktitularis = 4;
constexpr int opLesverdeling = 8;
// The role a teacher of the distribution gets.
constexpr int cRolLeerkracht = 1;
// Adds no pupils or classes itself: it is passed to Periode and so influences which career lines
// and teaching assignments count. Job 448 passes true in its place.
constexpr int opWerkdatum = 16;
// Read by the pupils job alone, since it takes the login's groups as the source.
constexpr int opMijnGroepen = 32;

// The logins the job is for: the one given, or every login of a staff
// member in service in the institution (or in any) on the date.
QList<TDoel> Doelen(TEmbeddedSession& session, int user, int ps, int is, int sc, bool alle, const QDate& datum)
{
    // A login given without its staff member is completed here, because the later steps select on
    // the staff id. When no staff row has this login, ps stays -1 and goes on like that.
    if (user != -1 && ps == -1) {
        QSqlQuery q = session.Exec(S("SELECT PS_ID FROM PERSONEEL WHERE PS_USER_FK = :U"), {{S("U"), user}});
        if (q.next())
            ps = q.value(0).toInt();
    }
    return Mijnlijstvulling::Doelen(session, user, ps, is, sc, alle, datum, S("INSTELLING"));
}

// The role map's lines "type id=role id"; roles outside 1..16 are dropped.
QHash<int, int> RolMap(const QString& text)
{
    QHash<int, int> map;
    // Splitting on runs of CR and LF accepts either kind of line ending and skips blank lines.
    for (const QString& line : text.split(QRegularExpression(S("[\r\n]+")), Qt::SkipEmptyParts)) {
        bool typeOk = false, rolOk = false;
        const int type = line.section(QLatin1Char('='), 0, 0).trimmed().toInt(&typeOk);
        // Everything after the first "=" has to be one number, so "5=2" gives type 5 role 2, while
        // "5=2=3" and a line without "=" are dropped.
        const int rol = line.section(QLatin1Char('='), 1).trimmed().toInt(&rolOk);
        // The upper bound also keeps the later shift small: 1 << 16 is 65536, well within an int.
        // When a type occurs twice, the last line wins, because insert replaces the value.
        if (typeOk && rolOk && rol >= 1 && rol <= 16)
            map.insert(type, rol);
    }
    return map;
}

// Adds the pupil (his enrolment and career line) to the login's list with
// the roles, keeping the roles he had.
void VoegToe(TEmbeddedSession& session, int user, int leerling, int inschrijving, const QVariant& loopbaan, int mask)
{
    // Login and pupil together identify the row, not the enrolment. A pupil reached through
    // several sources, or through two enrolments, therefore still has one row.
    QSqlQuery q = session.Exec(S("SELECT FA_ID FROM MIJNLEERLING WHERE FA_GB_FK = :U AND FA_SOURCE2_FK = :LL"),
                               {{S("U"), user}, {S("LL"), leerling}});
    if (q.next()) {
        // The mask is combined with OR, so a row with mask 2 that gets mask 8 ends with 10. The
        // enrolment and career line are overwritten instead, which means the last source to reach
        // the pupil decides them.
        session.Exec(S("UPDATE MIJNLEERLING SET FA_SOURCE_FK = :IU, FA_SOURCE3_FK = :LB, "
                       "FA_EXTRADATA = FA_EXTRADATA | :M, FA_VERANDERDDOOR = :QUMO_USER, FA_VERANDERDOP = :QUMO_NOW "
                       "WHERE FA_ID = :ID"),
                     {{S("IU"), inschrijving}, {S("LB"), loopbaan}, {S("M"), mask}, {S("ID"), q.value(0)}});
        return;
    }
    session.Exec(S("INSERT INTO MIJNLEERLING (FA_ID, FA_GB_FK, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, FA_EXTRADATA, "
                   "FA_VERANDERDDOOR, FA_VERANDERDOP) VALUES (:ID, :U, :IU, :LL, :LB, :M, :QUMO_USER, :QUMO_NOW)"),
                 {{S("ID"), session.NextGeneratorValue(S("GEN_MIJNLEERLING"))},
                  {S("U"), user},
                  {S("IU"), inschrijving},
                  {S("LL"), leerling},
                  {S("LB"), loopbaan},
                  {S("M"), mask}});
}

// The pupils in a class (or class group) of the school on the date.
void VoegKlasToe(TEmbeddedSession& session, int user, const char* veld, int id, const TPeriode& periode, int mask)
{
    // The column name is joined into the text because a name cannot be bound as a parameter; it
    // must stay a literal of the calling code, as "KG_KLAS_FK" and "KG_ID" are now. A career line
    // counts when it overlaps the period, so one from day 10 to 20 matches a period from 15 to 25.
    // With the order on LB_VAN, the latest matching line of a pupil is handled last and stays in
    // his row.
    QSqlQuery q = session.Exec(S("SELECT IU_LEERLING_FK, IU_ID, LB_ID FROM LOOPBAAN "
                                 "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                                 "JOIN INUIT ON IU_ID = LB_INUIT_FK "
                                 "WHERE ")
                                   + S(veld)
                                   + S(" = :ID AND LB_VAN <= :TOT AND LB_TOT >= :VAN ORDER BY IU_LEERLING_FK, LB_VAN, LB_ID"),
                               {{S("ID"), id}, {S("VAN"), periode.Van}, {S("TOT"), periode.Tot}});
    // The result is read to its end before VoegToe runs its own statements in the same session.
    QList<QVariantList> rijen;
    while (q.next())
        rijen << QVariantList{q.value(0), q.value(1), q.value(2)};
    for (const QVariantList& rij : rijen)
        VoegToe(session, user, rij.at(0).toInt(), rij.at(1).toInt(), rij.at(2), mask);
}

// The enrolment of the pupil in the school and his career line on the date.
void VoegInschrijvingToe(TEmbeddedSession& session, int user, const QString& where, int id, const TPeriode& periode,
                         int mask, int sc = -1)
{
    // The condition must use :ID for the given id and may use :SC, which is bound in any case and
    // is -1 unless the caller passes a school. The period limits just the career line in the
    // subquery; an enrolment is tested against it when the condition itself does so. Without a
    // career line in the period the subquery gives null, and that null is stored in the pupil's
    // row.
    QSqlQuery q = session.Exec(S("SELECT IU_LEERLING_FK, IU_ID, (SELECT MAX(LB_ID) FROM LOOPBAAN WHERE LB_INUIT_FK = IU_ID "
                                 "AND LB_VAN <= :TOT AND LB_TOT >= :VAN) FROM INUIT WHERE ")
                                   + where,
                               {{S("ID"), id}, {S("VAN"), periode.Van}, {S("TOT"), periode.Tot}, {S("SC"), sc}});
    QList<QVariantList> rijen;
    while (q.next())
        rijen << QVariantList{q.value(0), q.value(1), q.value(2)};
    for (const QVariantList& rij : rijen)
        VoegToe(session, user, rij.at(0).toInt(), rij.at(1).toInt(), rij.at(2), mask);
}

// The distribution ids of the job's text ("3,17"); anything but whole
// numbers is left out.
QList<int> Lesverdelingen(const QString& text)
{
    // "3, x,17" gives 3 and 17, as spaces around a number are trimmed. Both users of the list take
    // an empty one to mean no restriction to certain distributions.
    QList<int> ids;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (ok)
            ids << id;
    }
    return ids;
}

// The pupils the staff member teaches in the active distributions of the
// institution (those given, when given), with the teacher's role.
// A teaching assignment (LESVERDELINGDETAIL) counts when it runs on some
// day of the period.
const char* const cLesverdelingInPeriode = "AND (LTD_VAN IS NULL OR LTD_VAN <= :TOT) AND (LTD_TOT IS NULL OR LTD_TOT >= :VAN) ";

// Works in two steps: first the pupil ids from the distributions, then for each pupil his
// enrolments in the target's school that overlap the period. The distribution does not supply the
// enrolment, so it has to be looked up. The role mask is 1 << 1, which is 2.
void VoegLesverdelingToe(TEmbeddedSession& session, const TDoel& doel, const QList<int>& lesverdelingen,
                         const TPeriode& periode)
{
    // LT_ID is selected so that the given distributions can be filtered in the loop below. A pupil
    // in two distributions therefore comes back twice, which does no harm: VoegToe finds his row
    // the second time and ORs in the same mask. An assignment without a start or end date is open
    // on that side.
    QSqlQuery q = session.Exec(S("SELECT DISTINCT LT_ID, LVL_LEERLING_FK FROM LESVERDELINGLEERLING "
                                 "JOIN LESVERDELINGDETAIL ON LTD_ID = LVL_LESVERDELINGDETAIL_FK "
                                 "JOIN LESVERDELING ON LT_ID = LTD_LESVERDELING_FK "
                                 "WHERE LTD_PERSONEEL_FK = :PS AND LT_INSTELLING_FK = :IS AND LT_ACTIEF = '+' ")
                                   + S(cLesverdelingInPeriode) + S("ORDER BY LVL_LEERLING_FK"),
                               {{S("PS"), doel.PS}, {S("IS"), doel.IS}, {S("VAN"), periode.Van}, {S("TOT"), periode.Tot}});
    QList<int> leerlingen;
    while (q.next())
        if (lesverdelingen.isEmpty() || lesverdelingen.contains(q.value(0).toInt()))
            leerlingen << q.value(1).toInt();
    for (int leerling : leerlingen)
        VoegInschrijvingToe(session, doel.User,
                            S("IU_LEERLING_FK = :ID AND IU_SCHOOL_FK = :SC AND IU_DATUMINSCHRIJVING <= :TOT "
                              "AND IU_DATUMUITSCHRIJVING >= :VAN"),
                            leerling, periode, 1 << cRolLeerkracht, doel.SC);
}

// The classes of the institution's school year holding the date in which
// the staff member is the titular of a subject part on the report.
QList<int> VaktitularisKlassen(TEmbeddedSession& session, const TDoel& doel, const QDate& datum)
{
    // The school year is matched on the job's date and not on the period, so the choice of classes
    // does not change with the period option.
    QSqlQuery q = session.Exec(S("SELECT DISTINCT KV_KLAS_FK FROM KLASVAKONDERDEEL JOIN KLAS ON KL_ID = KV_KLAS_FK "
                                 "JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK "
                                 "WHERE KV_TITULARIS_FK = :PS AND KL_INSTELLING_FK = :IS "
                                 "AND SJ_GELDIGVAN <= :D AND SJ_GELDIGEXT >= :D ORDER BY KV_KLAS_FK"),
                               {{S("PS"), doel.PS}, {S("IS"), doel.IS}, {S("D"), datum.toString(Qt::ISODate)}});
    QList<int> klassen;
    while (q.next())
        klassen << q.value(0).toInt();
    return klassen;
}

// The classes of the pupils the staff member teaches in the active
// distributions of the institution (those given, when given).
QList<int> LesverdelingKlassen(TEmbeddedSession& session, const TDoel& doel, const QList<int>& lesverdelingen,
                               const TPeriode& periode)
{
    // DISTINCT works on the pair of distribution and class, so a class taught in two distributions
    // is returned twice. The contains test in the loop reduces it to one entry, and the order on
    // the class id is kept.
    QSqlQuery q = session.Exec(S("SELECT DISTINCT LT_ID, LVL_KLAS_FK FROM LESVERDELINGLEERLING "
                                 "JOIN LESVERDELINGDETAIL ON LTD_ID = LVL_LESVERDELINGDETAIL_FK "
                                 "JOIN LESVERDELING ON LT_ID = LTD_LESVERDELING_FK "
                                 "WHERE LTD_PERSONEEL_FK = :PS AND LT_INSTELLING_FK = :IS AND LT_ACTIEF = '+' ")
                                   + S(cLesverdelingInPeriode) + S("ORDER BY LVL_KLAS_FK"),
                               {{S("PS"), doel.PS}, {S("IS"), doel.IS}, {S("VAN"), periode.Van}, {S("TOT"), periode.Tot}});
    QList<int> klassen;
    while (q.next())
        if ((lesverdelingen.isEmpty() || lesverdelingen.contains(q.value(0).toInt()))
            && !klassen.contains(q.value(1).toInt()))
            klassen << q.value(1).toInt();
    return klassen;
}

// For each target the clearing comes first and the sources follow. Because roles are ORed, the
// order of the sources does not matter for the roles, but it does for the enrolment and career
// line that remain in the row.
TJobResult VulLeerlingen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    // The follow-up module's synchronisation sends the first nine values
    // (not all institutions).
    const QVariantList data = jobData.toList();
    // Checking the size first makes the at(7) and at(8) further on valid. For the tenth value,
    // data.value(9) is used, which gives an empty value, hence false, when just nine were sent.
    if (data.size() != 10 && data.size() != 9)
        RaiseBadJobData(JobMijnLeerlingen);
    auto [user, is, sc, ps, opties, datum] = LeesOpdracht(data, JobMijnLeerlingen);
    // A missing or unreadable date becomes today. This has to happen before Periode and Doelen,
    // which both work from the date.
    if (!datum.isValid())
        datum = QDate::currentDate();
    const QHash<int, int> rolMap = RolMap(data.at(8).toString());
    const bool alle = data.value(9).toBool();
    // Comes before the targets are looked up and before the first delete, so a refused user
    // changes nothing.
    CheckRights(session, user, cLeerlingenRights);
    const TPeriode periode = Periode(session, datum, opties & opWerkdatum);
    const QList<TDoel> doelen = Doelen(session, user, ps, is, sc, alle, datum);
    for (const TDoel& doel : doelen) {
        // Rows are matched through the school of their enrolment, so the login's rows for other
        // schools stay. Run after the sources, this would delete what they had just added; left
        // out, new roles pile up on the old ones.
        if (opties & opClear)
            session.Exec(S("DELETE FROM MIJNLEERLING WHERE FA_GB_FK = :U "
                           "AND FA_SOURCE_FK IN (SELECT IU_ID FROM INUIT WHERE IU_SCHOOL_FK = :SC)"),
                         {{S("U"), doel.User}, {S("SC"), doel.SC}});
        if (opties & opKlastitularis) {
            // The contact type is selected along with the class, as it decides the role. Someone
            // with two types for one class gives two entries, and the pupils get both roles.
            QSqlQuery q = session.Exec(S("SELECT KC_KLAS_FK, KC_TYPE_FKP FROM KLASCP JOIN KLAS ON KL_ID = KC_KLAS_FK "
                                         "JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK "
                                         "WHERE KC_PERSONEEL_FK = :PS AND KL_INSTELLING_FK = :IS "
                                         "AND SJ_GELDIGVAN <= :D AND SJ_GELDIGEXT >= :D"),
                                       {{S("PS"), doel.PS}, {S("IS"), doel.IS}, {S("D"), datum.toString(Qt::ISODate)}});
            QList<std::pair<int, int>> klassen;
            while (q.next())
                klassen << std::pair{q.value(0).toInt(), q.value(1).toInt()};
            // A contact type that is missing from the role map adds no pupils. With the line
            // "5=3", a contact of type 5 gives his pupils the mask 1 << 3, which is 8.
            for (const auto& [klas, type] : klassen)
                if (rolMap.contains(type))
                    VoegKlasToe(session, doel.User, "KG_KLAS_FK", klas, periode, 1 << rolMap.value(type));
        }
        if (opties & opVaktitularis)
            for (int klas : VaktitularisKlassen(session, doel, datum))
                VoegKlasToe(session, doel.User, "KG_KLAS_FK", klas, periode, 1 << cRolLeerkracht);
        if (opties & opLesverdeling)
            VoegLesverdelingToe(session, doel, Lesverdelingen(data.at(7).toString()), periode);
        // Uses the groups as they are stored at this moment, limited to the target's institution,
        // and passes each group's own mask on unchanged. To work from fresh groups, the groups job
        // has to run before this one.
        if (opties & opMijnGroepen) {
            QSqlQuery q = session.Exec(S("SELECT FA_SOURCE3_FK, FA_SOURCE_FK, FA_EXTRADATA FROM MIJNGROEP "
                                         "WHERE FA_GB_FK = :U AND FA_SOURCE2_FK = :IS ORDER BY FA_ID"),
                                       {{S("U"), doel.User}, {S("IS"), doel.IS}});
            QList<QVariantList> groepen;
            while (q.next())
                groepen << QVariantList{q.value(0), q.value(1), q.value(2)};
            for (const QVariantList& groep : groepen) {
                const int id = groep.at(1).toInt();
                const int mask = groep.at(2).toInt();
                // FA_SOURCE3_FK tells what FA_SOURCE_FK points at: 0 a class, 1 a class group, 2 a
                // teaching unit, 3 a pupil group, 4 a single enrolment. Another kind is skipped
                // without an error.
                switch (groep.at(0).toInt()) {
                case 0:
                    VoegKlasToe(session, doel.User, "KG_KLAS_FK", id, periode, mask);
                    break;
                case 1:
                    VoegKlasToe(session, doel.User, "KG_ID", id, periode, mask);
                    break;
                case 2:
                    // This condition has no dates, so an enrolment counts as soon as one of its
                    // career lines has the unit. The period then decides just which career line is
                    // stored; the next two cases work the same way.
                    VoegInschrijvingToe(session, doel.User,
                                        S("IU_ID IN (SELECT LB_INUIT_FK FROM LOOPBAAN JOIN LOOPBAANLESEENHEID ON LH_LOOPBAAN_FK = LB_ID "
                                          "WHERE LH_LESEENHEID_FK = :ID)"),
                                        id, periode, mask);
                    break;
                case 3:
                    VoegInschrijvingToe(session, doel.User,
                                        S("IU_ID IN (SELECT LGL_INUIT_FK FROM LEERLINGGROEPLID WHERE LGL_LEERLINGGROEP_FK = :ID)"),
                                        id, periode, mask);
                    break;
                case 4:
                    VoegInschrijvingToe(session, doel.User, S("IU_ID = :ID"), id, periode, mask);
                    break;
                default:
                    break;
                }
            }
        }
    }
    return {};
}

// Adds the classes to the login's groups (role 1), each once.
void VoegKlassenToe(TEmbeddedSession& session, const TDoel& doel, const QList<int>& klassen)
{
    for (int klas : klassen) {
        // A class already present is left as it is, including its mask, so running the job again
        // adds no duplicates and keeps changed roles. The test does not look at the institution.
        QSqlQuery q = session.Exec(S("SELECT 1 FROM MIJNGROEP WHERE FA_GB_FK = :U AND FA_SOURCE3_FK = 0 AND FA_SOURCE_FK = :KL"),
                                   {{S("U"), doel.User}, {S("KL"), klas}});
        if (q.next())
            continue;
        // The 0 in FA_SOURCE3_FK marks the row as a class, which is how VulLeerlingen reads it
        // back for option 32. The mask stored is 2, role 1.
        session.Exec(S("INSERT INTO MIJNGROEP (FA_ID, FA_GB_FK, FA_TYPE, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, "
                       "FA_EXTRADATA, FA_VERANDERDDOOR, FA_VERANDERDOP) "
                       "VALUES (:ID, :U, 2, :KL, :IS, 0, :M, :QUMO_USER, :QUMO_NOW)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_MIJNGROEP"))},
                      {S("U"), doel.User},
                      {S("KL"), klas},
                      {S("IS"), doel.IS},
                      {S("M"), 1 << cRolLeerkracht}});
    }
}

// Same course as VulLeerlingen, but with exactly eight values: there is no role map and no choice
// for all institutions, so Doelen gets false.
TJobResult VulGroepen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 8)
        RaiseBadJobData(JobMijnGroepen);
    auto [user, is, sc, ps, opties, datum] = LeesOpdracht(data, JobMijnGroepen);
    if (!datum.isValid())
        datum = QDate::currentDate();
    CheckRights(session, user, cGroepenRights);
    const TPeriode periode = Periode(session, datum, opties & opWerkdatum);
    const QList<TDoel> doelen = Doelen(session, user, ps, is, sc, false, datum);
    for (const TDoel& doel : doelen) {
        // Removes the login's groups of whatever kind in the institution, also class groups and
        // pupil groups, while the steps below put back classes alone.
        if (opties & opClear)
            session.Exec(S("DELETE FROM MIJNGROEP WHERE FA_GB_FK = :U AND FA_SOURCE2_FK = :IS"),
                         {{S("U"), doel.User}, {S("IS"), doel.IS}});
        if (opties & opKlastitularis) {
            // The contact type plays no part here, so DISTINCT returns a class once for someone
            // who has several types in it.
            QSqlQuery q = session.Exec(S("SELECT DISTINCT KC_KLAS_FK FROM KLASCP JOIN KLAS ON KL_ID = KC_KLAS_FK "
                                         "JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK "
                                         "WHERE KC_PERSONEEL_FK = :PS AND KL_INSTELLING_FK = :IS "
                                         "AND SJ_GELDIGVAN <= :D AND SJ_GELDIGEXT >= :D ORDER BY KC_KLAS_FK"),
                                       {{S("PS"), doel.PS}, {S("IS"), doel.IS}, {S("D"), datum.toString(Qt::ISODate)}});
            QList<int> klassen;
            while (q.next())
                klassen << q.value(0).toInt();
            VoegKlassenToe(session, doel, klassen);
        }
        if (opties & opVaktitularis)
            VoegKlassenToe(session, doel, VaktitularisKlassen(session, doel, datum));
        if (opties & opLesverdeling)
            VoegKlassenToe(session, doel, LesverdelingKlassen(session, doel, Lesverdelingen(data.at(7).toString()), periode));
    }
    return {};
}

// Adds and never clears, so a class a teacher no longer has stays in his list. The edit right is
// required without looking at a login, because the job writes to the lists of others.
TJobResult LesverdelingGroepen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 2)
        RaiseBadJobData(JobMijnGroepenLesverdeling);
    const int is = JobInt(data, 0, JobMijnGroepenLesverdeling);
    const bool alle = data.at(1).toBool();
    session.RequireRight(S(cGroepenRights), urEdit);
    // Without an institution and without "all" there is nothing to fill, and the job ends
    // normally. The rights check above has been done by then.
    if (is == -1 && !alle)
        return {};
    // Every teacher in service today gets the classes he teaches in the
    // active distributions of his institution, as of today.
    const QDate vandaag = QDate::currentDate();
    const TPeriode periode = Periode(session, vandaag, true);
    // The -1 for user and staff member asks for the logins of all staff in service. The empty list
    // of distributions means that every active one counts.
    for (const TDoel& doel : Doelen(session, -1, -1, is, -1, alle, vandaag))
        VoegKlassenToe(session, doel, LesverdelingKlassen(session, doel, {}, periode));
    return {};
}

} // namespace

namespace Toegewezenleerlingenjobs {

void RegisterToegewezenleerlingenJobs(TEmbeddedServer& server)
{
    const std::pair<int, TJobResult (*)(TEmbeddedSession&, int, const QVariant&)> jobs[] = {
        {JobMijnLeerlingen, &VulLeerlingen},
        {JobMijnGroepen, &VulGroepen},
        {JobMijnGroepenLesverdeling, &LesverdelingGroepen},
    };
    // Clean does nothing because these handlers write straight into the lists and leave no job
    // rows behind.
    for (const auto& [nummer, uitvoeren] : jobs) {
        server.RegisterJobHandler(nummer, {
                                              .Execute = uitvoeren,
                                              .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                              .RightsKey = S("*"),
                                          });
    }
}

} // namespace Toegewezenleerlingenjobs
