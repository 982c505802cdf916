/*
 * Works out for whom and for which days a staff list is filled, and whether the user may do so.
 * LeesOpdracht unpacks the job data, Periode turns the date into a range, and Doelen gives the
 * logins to fill. CheckRights is separate, so a job has to call it itself; none of the other
 * functions does.
 */
#include "jobs/Mijnlijstvulling.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "rtl/Literal.h"

#include <QSqlQuery>

namespace Mijnlijstvulling {

TOpdracht LeesOpdracht(const QVariantList& data, int jobType)
{
    // Needs at least seven values, since at(6) is read directly.
    return {Builtinjobs::JobInt(data, 0, jobType), Builtinjobs::JobInt(data, 1, jobType),
            Builtinjobs::JobInt(data, 2, jobType), Builtinjobs::JobInt(data, 3, jobType),
            Builtinjobs::JobInt(data, 5, jobType), Builtinjobs::DateOf(data.at(6))};
}

TPeriode Periode(TEmbeddedSession& session, const QDate& datum, bool alleenWerkdatum)
{
    const QString dag = datum.toString(Qt::ISODate);
    TPeriode periode{datum, dag, dag};
    if (alleenWerkdatum)
        return periode;
    QSqlQuery q = session.Exec(S("SELECT SJ_GELDIGVAN, SJ_GELDIGTOT FROM SCHOOLJAAR "
                                 "WHERE SJ_GELDIGVAN <= :D AND SJ_GELDIGEXT >= :D ORDER BY SJ_GELDIGVAN"),
                               {{S("D"), dag}});
    if (q.next()) {
        periode.Van = Builtinjobs::DateOf(q.value(0)).toString(Qt::ISODate);
        // The year is found by SJ_GELDIGEXT but ends at SJ_GELDIGTOT, which can lie before the
        // date. With an end of 30 June and a date of 5 July, Tot becomes 5 July.
        periode.Tot = qMax(Builtinjobs::DateOf(q.value(1)), datum).toString(Qt::ISODate);
    }
    return periode;
}

QList<TDoel> Doelen(TEmbeddedSession& session, int user, int ps, int is, int sc, bool alle, const QDate& datum,
                    const QString& instellingen)
{
    QList<TDoel> doelen;
    // A given login is taken as it is, without looking at its employment; sc stays -1 when the
    // institution is not found.
    if (user != -1) {
        if (sc == -1) {
            QSqlQuery q = session.Exec(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS"), {{S("IS"), is}});
            if (q.next())
                sc = q.value(0).toInt();
        }
        doelen << TDoel{user, ps, is, sc};
        return doelen;
    }
    // instellingen becomes part of the SQL text, so a subquery needs its own brackets. Someone
    // employed in two institutions gives two targets.
    QSqlQuery q = session.Exec(S("SELECT DISTINCT PS_USER_FK, PS_ID, DV_INSTELLING_FK, VI.IS_SCHOOL_FK FROM DIENSTVERBAND "
                                 "JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK "
                                 "JOIN ") + instellingen + S(" VI ON VI.IS_ID = DV_INSTELLING_FK "
                                 "WHERE PS_USER_FK IS NOT NULL AND (:ALLE = 1 OR DV_INSTELLING_FK = :IS) "
                                 "AND (DV_VAN IS NULL OR DV_VAN <= :D) AND (DV_TOT IS NULL OR DV_TOT >= :D) "
                                 "ORDER BY PS_USER_FK, DV_INSTELLING_FK"),
                               {{S("ALLE"), alle ? 1 : 0}, {S("IS"), is}, {S("D"), datum.toString(Qt::ISODate)}});
    while (q.next())
        doelen << TDoel{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
    return doelen;
}

void CheckRights(TEmbeddedSession& session, int user, const char* rights)
{
    // -1 stands for many logins, so it needs the right too.
    if (user == -1 || user != session.UserID())
        session.RequireRight(S(rights), urEdit);
}

} // namespace Mijnlijstvulling
