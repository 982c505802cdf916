/*
 * Builds the statement of training-voucher payments and marks such payments as processed. The
 * statement is made wholly in a prepare step: one pass over the payments writes the detail rows
 * and adds up totals by face value, which are written afterwards. Marking is an execute step that
 * writes no job rows. Both check the right inside the job and share one SQL condition for what
 * counts as a voucher, and the flag set by the marking is the one the statement can filter on.
 */
#include "Vwoopleidingschequesjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QSqlQuery>
#include <QVariantList>

#include <cmath>

namespace {

using Builtinjobs::DateOf;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;
using Vwoopleidingschequesjobs::JobOpleidingscheques;
using Vwoopleidingschequesjobs::JobVerwerkt;

constexpr auto cRights = "TVWOVerzamelstaatOpleidingschequesForm";
constexpr qint64 cEuro = 10000; // a currency column's units

// The voucher methods of the code table.
const QString cIsCheque = S("(P_CODE IN ('OPLCHK', 'OPLCHK_E', 'OPL.CHEQ+C') OR P_CODE LIKE 'OPL.CHEQ%')");

// Data and read right are checked before the query runs. The end date is inclusive: a day is added
// and the query compares with less than, so with an end of 31 March a payment of 31 March 15:00
// counts and one of 1 April does not.
void BereidVoor(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 5)
        RaiseBadJobData(JobOpleidingscheques);
    const int instelling = JobInt(data, 0, JobOpleidingscheques);
    const int school = JobInt(data, 1, JobOpleidingscheques);
    const QDate van = DateOf(data.at(2));
    const QDate tot = DateOf(data.at(3));
    if (!van.isValid() || !tot.isValid())
        RaiseBadJobData(JobOpleidingscheques);
    const bool nietVerwerkt = data.at(4).toBool();
    session.RequireRight(S(cRights), urRead);
    QSqlQuery q = session.Exec(
        S("SELECT LL_NAAM, LL_VOORNAAM, SC_INSTELLINGSNUMMER, VWB_NUMMERCHEQUE, P_CODE, VWI_INUIT_FK, LL_ID, "
          "VWB_AANTALCHEQUES, VWB_ID, VWB_BEDRAG "
          "FROM VWOBETALING "
          "JOIN PARMTAB ON P_ID = VWB_BETAALWIJZE_FKP "
          "JOIN VWOINSCHRIJVING ON VWI_ID = VWB_VWOINSCHRIJVING_FK "
          "JOIN INSTELLING ON IS_ID = VWI_INSTELLING_FK "
          "LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK "
          "JOIN LEERLING ON LL_ID = VWI_LEERLING_FK "
          "WHERE VWI_INSTELLING_FK = :IS AND IS_SCHOOL_FK = :SC AND ")
            + cIsCheque
            + S(" AND VWB_BETAALDOP >= :VAN AND VWB_BETAALDOP < :TOT AND (:NIET = 0 OR (VWB_FLAGS & 4) = 0) "
                "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, VWB_BETAALDOP, VWB_ID"),
        {{S("IS"), instelling},
         {S("SC"), school},
         {S("VAN"), van.toString(Qt::ISODate)},
         {S("TOT"), tot.addDays(1).toString(Qt::ISODate)},
         {S("NIET"), nietVerwerkt ? 1 : 0}});
    struct TTotaal
    {
        qint64 Aantal = 0;
        qint64 Waarde = 0;
    };
    // The map keeps its keys sorted, so the summary rows come out by rising face value.
    QMap<qint64, TTotaal> totalen; // face value in euros
    while (q.next()) {
        const bool elektronisch = q.value(4).toString() == S("OPLCHK_E");
        const int aantal = q.value(7).isNull() ? 0 : q.value(7).toInt();
        const double bedrag = q.value(9).toDouble();
        // Example: 100 euros for 4 paper vouchers gives a face value of 25 and 4 pieces, 60 euros
        // electronic with a count of 3 gives 60 and 1 piece. The test on the count also keeps a
        // null or zero count out of the division.
        const qint64 zichtwaarde =
            qint64(std::llround(!elektronisch && aantal > 0 ? bedrag / aantal : bedrag));
        const int stuks = elektronisch || aantal <= 0 ? 1 : aantal;
        session.InsertJobRow(JobOpleidingscheques, jobID, 0,
                             {{S("J_LONGTEXT1"), q.value(0).toString().left(80)},
                              {S("J_LONGTEXT2"), q.value(1).toString().left(80)},
                              {S("J_SHORTTEXT1"), q.value(2).toString().left(10)},
                              {S("J_TEXT1"), q.value(3).toString().left(50)},
                              {S("J_TEXT2"), elektronisch ? S("Elektronisch") : S("Papier")},
                              {S("J_INTEGER1"), q.value(5)},
                              {S("J_INTEGER2"), q.value(6)},
                              {S("J_INTEGER3"), stuks},
                              {S("J_INTEGER4"), q.value(8)},
                              {S("J_CURRENCY1"), zichtwaarde * cEuro}});
        TTotaal& t = totalen[zichtwaarde];
        t.Aantal += stuks;
        // The total adds the real amounts, not pieces times face value: 99.99 euros for 4 vouchers
        // has a face value of 25 but adds 999900 units, not 1000000. A cent is 100 units.
        t.Waarde += qint64(std::llround(bedrag * 100.0)) * (cEuro / 100);
    }
    for (auto it = totalen.constBegin(); it != totalen.constEnd(); ++it)
        session.InsertJobRow(JobOpleidingscheques, jobID, 1,
                             {{S("J_CURRENCY1"), it.key() * cEuro},
                              {S("J_INTEGER1"), it.value().Aantal},
                              {S("J_CURRENCY2"), it.value().Waarde}});
}

TJobResult ZetVerwerkt(TEmbeddedSession& session, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 1)
        RaiseBadJobData(JobVerwerkt);
    session.RequireRight(S(cRights), urEdit);
    // Empty parts are dropped, so "3,,17" marks 3 and 17 and an empty text marks nothing; a part
    // that is no number raises.
    for (const QString& deel : data.at(0).toString().split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = deel.trimmed().toLongLong(&ok);
        if (!ok)
            RaiseBadJobData(JobVerwerkt);
        // The OR keeps the other flags (3 becomes 7) and makes a second run harmless. An id whose
        // payment has no voucher method matches no row and is passed over silently.
        session.Exec(S("UPDATE VWOBETALING SET VWB_FLAGS = VWB_FLAGS | 4 WHERE VWB_ID = :ID AND VWB_BETAALWIJZE_FKP IN "
                       "(SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'BETW' AND ")
                         + cIsCheque + S(")"),
                     {{S("ID"), id}});
    }
    return {};
}

} // namespace

namespace Vwoopleidingschequesjobs {

void RegisterVwoopleidingschequesJobs(TEmbeddedServer& server)
{
    TServerJobHandler statement;
    statement.Prepare = BereidVoor;
    statement.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    statement.RightsKey = S("*");
    server.RegisterJobHandler(JobOpleidingscheques, statement);

    TServerJobHandler verwerkt;
    verwerkt.Execute = [](TEmbeddedSession& session, int, const QVariant& jobData) {
        return ZetVerwerkt(session, jobData);
    };
    verwerkt.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    verwerkt.RightsKey = S("*");
    server.RegisterJobHandler(JobVerwerkt, verwerkt);
}

} // namespace Vwoopleidingschequesjobs
