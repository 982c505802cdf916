/*
 * Reads the option enrolments running on the count date in one query, puts each in at most one
 * count column and writes the tallies as job rows. TellingSEMU checks the request and the right,
 * then lets Kolom choose a column for each result row. Three tallies grow side by side: the whole
 * body, per institution, and per institution and location. Schrijf turns them into rows after the
 * query has been read to its end, so a change in Kolom shows at all three levels.
 */
#include "Dkosemujobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QMap>
#include <QSqlQuery>

#include <array>

namespace Dkosemujobs {

namespace {

// The handler is registered with "*" as its rights key, so TellingSEMU has to ask for this right
// itself.
constexpr auto cRights = "TDKOTellingenSEMUForm";
// Bit 1 of DKV_FLAGS: the option is not official.
constexpr int cNietOfficieel = 0x02;

// The option enrolments running on the date in the body's arts-school
// institutions, with what their kind and tariff depend on.
constexpr auto cOpties =
    "SELECT IS_ID, DKV_ID, DKV_FLAGS, D.P_CODE, G.P_CODE, J.P_CODE, O.P_CODE, "
    "(SELECT MIN(B.DKB_VESTIGINGSPLAATS_FK) FROM DKOLOOPBAAN B WHERE B.DKB_DKOVERIFICATIE_FK = DKV_ID "
    " AND B.DKB_VAN <= :DATUM AND B.DKB_TOT >= :DATUM), "
    "(SELECT MIN(VP_ID) FROM VESTIGINGSPLAATS WHERE VP_INSTELLING_FK = IS_ID), "
    "(SELECT COUNT(*) FROM DKOLOOPBAAN B JOIN OFFICIEELVAK V ON V.OV_ID = B.DKB_OFFICIEELVAK_FK "
    " WHERE B.DKB_DKOVERIFICATIE_FK = DKV_ID AND V.OV_CODE = 'MUZGES'), "
    "(SELECT COUNT(*) FROM DKOLOOPBAAN B JOIN OFFICIEELVAK V ON V.OV_ID = B.DKB_OFFICIEELVAK_FK "
    " WHERE B.DKB_DKOVERIFICATIE_FK = DKV_ID AND V.OV_CODE = 'MUZTH'), "
    "(SELECT COUNT(*) FROM DKOLOOPBAAN B JOIN OFFICIEELVAK V ON V.OV_ID = B.DKB_OFFICIEELVAK_FK "
    " WHERE B.DKB_DKOVERIFICATIE_FK = DKV_ID AND V.OV_CODE = 'MTJLM'), "
    "(SELECT COUNT(*) FROM DKOINUIT JOIN DKOTEBETALEN ON DKT_DKOINUIT_FK = DIU_ID "
    " JOIN PARMTAB A ON A.P_ID = DKT_ATTEST_FKP "
    " WHERE DIU_INUIT_FK = IU_ID AND DKT_TYPE = 0 AND A.P_CODE <> 'NVT') "
    "FROM INSTELLING "
    "JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK "
    "JOIN INUIT ON IU_SCHOOL_FK = SC_ID "
    "JOIN DKOVERIFICATIE ON DKV_INUIT_FK = IU_ID "
    "JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK "
    "LEFT JOIN PARMTAB D ON D.P_ID = AG_DKODOMEIN_FKP "
    "LEFT JOIN PARMTAB G ON G.P_ID = AG_DKOGRAAD_FKP "
    "LEFT JOIN PARMTAB J ON J.P_ID = AG_LEERJAAR_FKP "
    "LEFT JOIN PARMTAB O ON O.P_ID = AG_DKOOPTIE_FKP "
    "WHERE SC_INRICHTENDEMACHT_FK = :IM AND (:IS < 0 OR IS_ID = :IS) AND IS_HOOFDSTRUCTUUR = '316' "
    "AND IU_DATUMINSCHRIJVING <= :DATUM AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :DATUM) "
    "ORDER BY IS_ID, DKV_ID";

using TTellers = std::array<int, LaatsteKolom - EersteKolom + 1>;

// The column of an option (from J_INTEGER3); -1 when it counts nowhere.
int Kolom(int flags, const QString& domein, const QString& graad, const QString& leerjaar, const QString& optie,
          bool geschiedenis, bool theorie, bool jazz, bool verminderd)
{
    // Unofficial options are settled before any other test: music goes to column 17, without a
    // tariff split, and the rest returns -1, which the caller leaves out of the totals as well.
    if ((flags & cNietOfficieel) != 0)
        return domein == QLatin1String("3") ? 17 : -1;
    // Each kind has its full tariff column directly followed by the reduced one, so the tariff is
    // an offset of 0 or 1.
    const int tarief = verminderd ? 1 : 0;
    // The first test that fits returns, so the order of the tests decides. A reduced AMC option
    // with a music history line gives 13 + 1 = 14, not 8.
    if (optie == QLatin1String("AMT"))
        return 11 + tarief;
    if (optie == QLatin1String("AMC"))
        return 13 + tarief;
    if (geschiedenis)
        return 7 + tarief;
    if (theorie)
        return 9 + tarief;
    if (jazz)
        return 15 + tarief;
    // The codes are compared as text. A missing grade or year arrives as an empty string and ends
    // in the regular columns.
    if (graad == QLatin1String("08") && leerjaar == QLatin1String("1"))
        return 5 + tarief;
    return 3 + tarief;
}

// Writes one row with all fifteen counters, zeros included. The column name follows from the
// index: 0 becomes J_INTEGER3 and 14 becomes J_INTEGER17.
void Schrijf(TEmbeddedSession& session, int jobID, int soort, int instelling, int vestiging, const TTellers& tellers)
{
    TParamValues velden{{S("J_INTEGER1"), instelling}, {S("J_INTEGER2"), vestiging}};
    for (int i = 0; i < int(tellers.size()); ++i)
        velden << TParamValue{S("J_INTEGER%1").arg(EersteKolom + i), tellers[i]};
    session.InsertJobRow(JobTellingSEMU, jobID, soort, velden);
}

TJobResult TellingSEMU(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 3)
        Builtinjobs::RaiseBadJobData(JobTellingSEMU);
    const int macht = Builtinjobs::JobInt(data, 0, JobTellingSEMU);
    const int instelling = Builtinjobs::JobInt(data, 1, JobTellingSEMU);
    const QDate datum = Builtinjobs::DateOf(data.at(2));
    if (!datum.isValid())
        Builtinjobs::RaiseBadJobData(JobTellingSEMU);
    session.RequireRight(S(cRights), urRead);

    // The braces set the counters to zero. The entries that the maps create on first use start at
    // zero too.
    TTellers totaal{};
    QMap<int, TTellers> perInstelling;
    QMap<std::pair<int, int>, TTellers> perVestiging;
    QSqlQuery q = session.Exec(S(cOpties), {{S("IM"), macht}, {S("IS"), instelling}, {S("DATUM"), datum}});
    while (q.next()) {
        // The arguments are picked by position in the SELECT list of cOpties, so a column added
        // there shifts these numbers. The four counts matter only as present or absent.
        const int kolom = Kolom(q.value(2).toInt(), q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                                q.value(6).toString(), q.value(9).toInt() > 0, q.value(10).toInt() > 0,
                                q.value(11).toInt() > 0, q.value(12).toInt() > 0);
        // Skipping here, before the maps are touched, keeps an institution or location with
        // nothing but uncounted options from getting a row of zeros.
        if (kolom < 0)
            continue;
        const int is = q.value(0).toInt();
        // Takes the lowest location id among the option's course lines running on the date, else
        // the lowest of the institution, else -1.
        const int vp = !q.value(7).isNull() ? q.value(7).toInt() : (q.value(8).isNull() ? -1 : q.value(8).toInt());
        // Column 12 becomes index 9.
        const int i = kolom - EersteKolom;
        ++totaal[i];
        auto& inst = perInstelling[is];
        ++inst[i];
        auto& vest = perVestiging[{is, vp}];
        ++vest[i];
    }
    // The body's row is written even when nothing was counted.
    Schrijf(session, jobID, 0, -1, -1, totaal);
    for (auto it = perInstelling.constBegin(); it != perInstelling.constEnd(); ++it)
        Schrijf(session, jobID, 1, it.key(), -1, *it);
    for (auto it = perVestiging.constBegin(); it != perVestiging.constEnd(); ++it)
        Schrijf(session, jobID, 2, it.key().first, it.key().second, *it);
    return {};
}

} // namespace

void RegisterDkosemuJobs(TEmbeddedServer& server)
{
    // The counts are read: the handler asks the read right of the screen.
    server.RegisterJobHandler(JobTellingSEMU, {
                                                  .Execute = TellingSEMU,
                                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                  .RightsKey = S("*"),
                                              });
}

} // namespace Dkosemujobs
