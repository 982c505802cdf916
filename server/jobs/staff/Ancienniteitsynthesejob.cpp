/*
 * Rebuilds the synthesis rows of one school community from seniorities that are already stored;
 * only the weighting is calculated here. Synthese checks the job data and the community, has
 * Personeel collect the staff ids for the scope, deletes the community's old rows and then calls
 * StelSamen for each id. StelSamen merges the seniority tables into one entry per office and
 * inserts an office row, followed by a row for each subject of that office. Rows of other
 * communities stay untouched.
 */
#include "staff/Ancienniteitsynthesejob.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "types/Dbchecks.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

#include <map>
#include <set>

namespace {

using namespace Ancienniteitsynthesejob;

constexpr auto cRightsKey = "TAncienniteitSyntheseForm";

// What the synthesis keeps of one office of a staff member.
struct TAmbt
{
    // anc, voldoende and eff come from ANCIENNITEITADD, the vb fields from ANCIENNITEITVBSG or
    // else ANCIENNITEITVB. An office found in just one of these tables keeps null seniorities and
    // "-" flags for the rest.
    QVariant anc;
    QString voldoende = S("-");
    QVariant eff;
    QVariant vbAnc;
    QString vbVoldoende = S("-");
    // Governing body of the office's first ANCIENNITEITVB row. It stays invalid without such a
    // row, and the community's default is then written instead.
    QVariant im;
};

// One row of ANCIENNITEITVAK. ambt is 0 where the row has no office, because a null column
// converts to 0.
struct TVak
{
    int ambt = 0;
    int vak = 0;
    QVariant anc;
    QString voldoende;
};

// Everything except "+", a null column included, becomes "-", so the flags written are always one
// of the two.
QString Vlag(const QVariant& value)
{
    return value.toString() == QLatin1String("+") ? S("+") : S("-");
}

// The staff of the community for the scope; between from and to (both
// included) for scopes 1 and 2.
std::set<int> Personeel(TEmbeddedSession& session, int sg, int toon, const QDate& van, const QDate& tot)
{
    // Two periods overlap when each begins no later than the other ends; a null begin or end
    // counts as open. With equal bounds, as in scope 2, this leaves the periods that contain that
    // one day.
    const QString periodeDV =
        toon == 0 ? QString()
                  : S(" AND (DV_VAN IS NULL OR DV_VAN <= :TOT) AND (DV_TOT IS NULL OR DV_TOT >= :VAN)");
    const QString periodeOP = toon == 0 ? QString()
                                        : S(" AND (OP_BEGINDATUM IS NULL OR OP_BEGINDATUM <= :TOT) "
                                            "AND (OP_EINDDATUM IS NULL OR OP_EINDDATUM >= :VAN)");
    QString sql = S("SELECT DV_PERSONEEL_FK FROM DIENSTVERBAND JOIN SCHOOL ON SC_ID = DV_SCHOOL_FK "
                    "WHERE SC_SCHOLENGEMEENSCHAP_FK = :SG") +
                  periodeDV +
                  S(" UNION SELECT OP_PERSONEEL_FK FROM OPDRACHT JOIN SCHOOL ON SC_ID = OP_SCHOOL_FK "
                    "WHERE SC_SCHOLENGEMEENSCHAP_FK = :SG") +
                  periodeOP;
    // Scope 0 also takes staff who have no contract or assignment in the community's schools but
    // still have a seniority stored for it.
    if (toon == 0)
        sql +=
            S(" UNION SELECT AA_PERSONEEL_FK FROM ANCIENNITEITADD WHERE AA_SCHOLENGEMEENSCHAP_FK = :SG"
              " UNION SELECT AV_PERSONEEL_FK FROM ANCIENNITEITVAK WHERE AV_SCHOLENGEMEENSCHAP_FK = :SG"
              " UNION SELECT ABSG_PERSONEEL_FK FROM ANCIENNITEITVBSG WHERE ABSG_SCHOLENGEMEENSCHAP_FK = :SG");
    TParamValues params{{S("SG"), sg}};
    // The SQL holds the VAN and TOT placeholders only for scopes 1 and 2, so this condition must
    // stay in step with the period texts above.
    if (toon != 0) {
        params << TParamValue{S("VAN"), van} << TParamValue{S("TOT"), tot};
    }
    QSqlQuery q = session.Exec(sql, params);
    std::set<int> ids;
    while (q.next())
        ids.insert(q.value(0).toInt());
    return ids;
}

// Keeps null apart from 0: a seniority that was never stored stays empty in the synthesis instead
// of turning into zero.
QVariant Raw(const QVariant& value)
{
    return value.isNull() ? QVariant() : QVariant(value.toLongLong());
}

// Writes the synthesis rows of one staff member. The offices are gathered from all four seniority
// tables first, because a row combines values from several of them. An id without a PERSONEEL row
// gives no rows.
void StelSamen(TEmbeddedSession& session, int sg, const QDate& datum, int ps, const QVariant& standaardIM)
{
    // The subquery gives the municipality of the address with the lowest PA_ID, so a staff member
    // with several addresses still yields one row.
    QSqlQuery p =
        session.Exec(S("SELECT PS_DIENSTANC, PS_ANCREAFFVRIJVOLDOENDE, PS_ANCTBS, "
                       "(SELECT GM_DEELGEMEENTE FROM PERSONEELADRES JOIN GEMEENTE ON GM_ID = PA_GEMEENTE_FK "
                       " WHERE PA_PERSONEEL_FK = PS_ID ORDER BY PA_ID LIMIT 1) "
                       "FROM PERSONEEL WHERE PS_ID = :PS"),
                     {{S("PS"), ps}});
    if (!p.next())
        return;
    const QVariant dienst = Raw(p.value(0));
    const QString reaff = Vlag(p.value(1));
    const QVariant tbs = Raw(p.value(2));
    const QString woonplaats = p.value(3).toString();

    std::map<int, TAmbt> ambten;
    QSqlQuery add =
        session.Exec(S("SELECT AA_AMBT_FK, AA_ANCIENNITEIT, AA_VOLDOENDE, AA_ANCIENNITEITEFFECTIEF "
                       "FROM ANCIENNITEITADD WHERE AA_PERSONEEL_FK = :PS AND AA_SCHOLENGEMEENSCHAP_FK = :SG "
                       "AND AA_AMBT_FK IS NOT NULL ORDER BY AA_ID"),
                     {{S("PS"), ps}, {S("SG"), sg}});
    while (add.next()) {
        // The map creates the office on first use. If an office has several rows here, the one
        // with the highest AA_ID overwrites the earlier ones.
        TAmbt& a = ambten[add.value(0).toInt()];
        a.anc = Raw(add.value(1));
        a.voldoende = Vlag(add.value(2));
        a.eff = Raw(add.value(3));
    }
    QSqlQuery vbsg =
        session.Exec(S("SELECT ABSG_AMBT_FK, ABSG_ANCIENNITEIT, ABSG_VOLDOENDE FROM ANCIENNITEITVBSG "
                       "WHERE ABSG_PERSONEEL_FK = :PS AND ABSG_SCHOLENGEMEENSCHAP_FK = :SG "
                       "AND ABSG_AMBT_FK IS NOT NULL ORDER BY ABSG_ID"),
                     {{S("PS"), ps}, {S("SG"), sg}});
    // Remembers the offices with a community row even when its seniority is null, which vbAnc
    // alone could not show. For those offices the governing body's value must not step in.
    std::set<int> metVBSG;
    while (vbsg.next()) {
        TAmbt& a = ambten[vbsg.value(0).toInt()];
        a.vbAnc = Raw(vbsg.value(1));
        a.vbVoldoende = Vlag(vbsg.value(2));
        metVBSG.insert(vbsg.value(0).toInt());
    }
    // The governing bodies of the community's schools: their value where
    // the community has none.
    QSqlQuery vb =
        session.Exec(S("SELECT AB_AMBT_FK, AB_ANCIENNITEIT, AB_VOLDOENDE, AB_INRICHTENDEMACHT_FK "
                       "FROM ANCIENNITEITVB WHERE AB_PERSONEEL_FK = :PS AND AB_AMBT_FK IS NOT NULL "
                       "AND AB_INRICHTENDEMACHT_FK IN (SELECT SC_INRICHTENDEMACHT_FK FROM SCHOOL "
                       "WHERE SC_SCHOLENGEMEENSCHAP_FK = :SG) ORDER BY AB_ID"),
                     {{S("PS"), ps}, {S("SG"), sg}});
    while (vb.next()) {
        TAmbt& a = ambten[vb.value(0).toInt()];
        if (!a.im.isValid())
            a.im = vb.value(3);
        // The first non-null value in AB_ID order wins. For an office without a community row,
        // stored values null, 400 and 500 give 400, with the flag of that same row. An office with
        // a community row keeps that row's value, even a null one.
        if (metVBSG.count(vb.value(0).toInt()) == 0 && a.vbAnc.isNull()) {
            a.vbAnc = Raw(vb.value(1));
            a.vbVoldoende = Vlag(vb.value(2));
        }
    }
    QList<TVak> vakken;
    QSqlQuery vak =
        session.Exec(S("SELECT AV_AMBT_FK, AV_VAK_FK, AV_ANCIENNITEIT, AV_VOLDOENDE FROM ANCIENNITEITVAK "
                       "WHERE AV_PERSONEEL_FK = :PS AND AV_SCHOLENGEMEENSCHAP_FK = :SG ORDER BY AV_ID"),
                     {{S("PS"), ps}, {S("SG"), sg}});
    while (vak.next()) {
        vakken << TVak{vak.value(0).toInt(), vak.value(1).toInt(), Raw(vak.value(2)), Vlag(vak.value(3))};
        // The bare lookup is deliberate: it adds the office if no other table had it, as otherwise
        // the loop at the end would never reach its subjects. The test keeps 0, meaning no office,
        // from becoming an office.
        if (vakken.last().ambt > 0)
            ambten[vakken.last().ambt];
    }

    // Share of a full-time job on the work date, in ten-thousandths; ambt 0 adds up all offices.
    // Assignments of 10/20 and 5/20 hours give 0.5 + 0.25 = 0.75, stored as 7500. The cast
    // prevents integer division, and assignments without a positive full-time number of hours are
    // left out to avoid dividing by zero.
    const auto ponderatie = [&](int ambt) {
        QSqlQuery q =
            session.Exec(S("SELECT SUM(CAST(OP_AANTALUREN AS FLOAT) / OP_VOLLEDIGEUREN) FROM OPDRACHT "
                           "JOIN SCHOOL ON SC_ID = OP_SCHOOL_FK WHERE OP_PERSONEEL_FK = :PS "
                           "AND SC_SCHOLENGEMEENSCHAP_FK = :SG AND OP_VOLLEDIGEUREN > 0 "
                           "AND (:AMBT = 0 OR OP_AMBT_FK = :AMBT) "
                           "AND (OP_BEGINDATUM IS NULL OR OP_BEGINDATUM <= :D) "
                           "AND (OP_EINDDATUM IS NULL OR OP_EINDDATUM >= :D)"),
                         {{S("PS"), ps}, {S("SG"), sg}, {S("AMBT"), ambt}, {S("D"), datum}});
        // A SUM without matching assignments is null, which converts to 0.0, so the weighting is
        // then 0 and not empty.
        const double deel = q.next() ? q.value(0).toDouble() : 0.0;
        return QVariant(qint64(qRound64(deel * 10000.0)));
    };
    // Inserts one row. Without v it is the office row and the subject columns stay null or "-";
    // with v the office values are repeated next to those of the subject. A sum of AS_PONDERATIE
    // over all rows would therefore count an office more than once.
    const auto voegToe = [&](const QVariant& ambt, const TAmbt& a, const TVak* v) {
        session.Exec(
            S("INSERT INTO ANCIENNITEITSYNTHESE (AS_ID, AS_PERSONEEL_FK, AS_SCHOLENGEMEENSCHAP_FK, "
              "AS_INRICHTENDEMACHT_FK, AS_AMBT_FK, AS_VAK_FK, AS_PONDERATIE, AS_DIENSTANC, "
              "AS_REAFFVRIJVOLDOENDE, AS_AMBTANC, AS_AMBTANCVOLDOENDE, AS_AMBTEFF, AS_VAKANC, "
              "AS_VAKVOLDOENDE, "
              "AS_VBANC, AS_VBVOLDOENDE, AS_TBS, AS_WOONPLAATS, AS_VERANDERDDOOR, AS_VERANDERDOP) VALUES "
              "(:ID, :PS, :SG, :IM, :AMBT, :VAK, :POND, :DIENST, :REAFF, :AMBTANC, :AMBTVOLD, :EFF, :VAKANC, "
              ":VAKVOLD, :VBANC, :VBVOLD, :TBS, :WOON, :QUMO_USER, :QUMO_NOW)"),
            {{S("ID"), session.NextGeneratorValue(S("GEN_ANCIENNITEITSYNTHESE"))},
             {S("PS"), ps},
             {S("SG"), sg},
             {S("IM"), a.im.isValid() && !a.im.isNull() ? a.im : standaardIM},
             {S("AMBT"), ambt},
             {S("VAK"), v ? QVariant(v->vak) : QVariant()},
             {S("POND"), ponderatie(ambt.isNull() ? 0 : ambt.toInt())},
             {S("DIENST"), dienst},
             {S("REAFF"), reaff},
             {S("AMBTANC"), a.anc},
             {S("AMBTVOLD"), a.voldoende},
             {S("EFF"), a.eff},
             {S("VAKANC"), v ? v->anc : QVariant()},
             {S("VAKVOLD"), v ? v->voldoende : S("-")},
             {S("VBANC"), a.vbAnc},
             {S("VBVOLD"), a.vbVoldoende},
             {S("TBS"), tbs},
             {S("WOON"), woonplaats.isEmpty() ? QVariant() : QVariant(woonplaats)}});
    };
    // Staff without any office still get one row, with a null office, the service and TBS
    // seniority and the weighting over all their assignments in the community.
    if (ambten.empty()) {
        voegToe(QVariant(), TAmbt(), nullptr);
        return;
    }
    // An office with two subjects gives three rows: one without a subject and one for each
    // subject.
    for (const auto& [ambt, a] : ambten) {
        voegToe(ambt, a, nullptr);
        for (const TVak& v : vakken)
            if (v.ambt == ambt)
                voegToe(ambt, a, &v);
    }
}

TJobResult Synthese(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    const int sg = Builtinjobs::JobInt(data, 0, JobAncienniteitSynthese);
    // The reads of positions 1 and 2 below rely on this check.
    if (data.size() < 3)
        Builtinjobs::RaiseBadJobData(JobAncienniteitSynthese);
    const QDate datum = Builtinjobs::DateOf(data.at(1));
    const int toon = Builtinjobs::JobInt(data, 2, JobAncienniteitSynthese);
    if (!datum.isValid() || toon < 0 || toon > 2)
        Builtinjobs::RaiseBadJobData(JobAncienniteitSynthese);
    // The LEFT JOIN keeps a community without schools, with a null governing body. The GROUP BY
    // makes an unknown id give no row at all; MIN without it would return a row of null and the
    // check below would never fail.
    QSqlQuery bestaat = session.Exec(
        S("SELECT MIN(SC_INRICHTENDEMACHT_FK) FROM SCHOLENGEMEENSCHAP "
          "LEFT JOIN SCHOOL ON SC_SCHOLENGEMEENSCHAP_FK = SG_ID WHERE SG_ID = :SG GROUP BY SG_ID"),
        {{S("SG"), sg}});
    if (!bestaat.next())
        Qumoutils::RaiseServerError(S("Scholengemeenschap met ID %d niet gevonden"), {sg});
    // The lowest governing body id among the community's schools, used for offices that have no
    // ANCIENNITEITVB row.
    const QVariant standaardIM = bestaat.value(0);

    // Only scope 1 widens the work date to its school year. Scope 0 does not use these bounds.
    const QDate van = toon == 1 ? Dbchecks::GetSchooljaarStartFrom(datum) : datum;
    const QDate tot = toon == 1 ? Dbchecks::GetSchooljaarEndExtFrom(datum) : datum;
    const std::set<int> personeel = Personeel(session, sg, toon, van, tot);
    // Comes after all checks, so bad job data or an unknown community leaves the existing rows in
    // place, and before the inserts, which it would otherwise remove.
    session.Exec(S("DELETE FROM ANCIENNITEITSYNTHESE WHERE AS_SCHOLENGEMEENSCHAP_FK = :SG"), {{S("SG"), sg}});
    // The weighting takes the work date itself, also in scope 1: someone who served earlier in the
    // school year but has no assignment on that date gets a row with weighting 0.
    for (int ps : personeel)
        StelSamen(session, sg, datum, ps, standaardIM);
    return TJobResult{QString()};
}

} // namespace

namespace Ancienniteitsynthesejob {

void RegisterAncienniteitSyntheseJob(TEmbeddedServer& server)
{
    // Clean does nothing: the result lives in ANCIENNITEITSYNTHESE and stays there until the next
    // run for the same community replaces it.
    server.RegisterJobHandler(JobAncienniteitSynthese,
                              {
                                  .Execute = &Synthese,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = QString::fromLatin1(cRightsKey),
                              });
}

} // namespace Ancienniteitsynthesejob
