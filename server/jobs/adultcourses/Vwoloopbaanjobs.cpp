/*
 * Stops careers of one enrolment before their end and undoes such a stop, together with the
 * amounts involved. Both jobs check the rights, the enrolment and its careers before they write,
 * then change the careers and after that the amounts. A refund does not alter an existing line in
 * VWOTEBETALEN: it is a new line with a minus sign, and undoing it adds a line with the sign
 * turned, so that Saldo nets them per career. The first job also reads material refunds from
 * JOBDATA; the second takes its input from its job data alone.
 */
#include "Vwoloopbaanjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Currency.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <algorithm>

namespace {

using Builtinjobs::DateOf;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;
using namespace Vwoloopbaanjobs;

constexpr auto cInschrijvingenRights = "TVWOCursistVWOInschrijvingenForm";

// To-pay types (0 official fee, 2 extra fee, 6 and 8 discounts on the
// official fee) written here.
constexpr int cTeruggaveOfficieel = 3;
constexpr int cTeruggaveMateriaal = 4;
constexpr int cTeruggaveExtra = 5;
constexpr int cAdministratieveKost = 7;

// A null amount counts as zero, which the later tests against Currency() treat as nothing to
// refund or charge.
Currency Bedrag(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return Currency();
    return Currency::FromDouble(value.toDouble());
}

// Turns 0 and negative ids, such as the -1 used here for "none", into NULL for the foreign key
// columns.
QVariant Id(int id)
{
    return id > 0 ? QVariant(id) : QVariant();
}

void ControleerInschrijving(TEmbeddedSession& session, int vwiID, int jobType)
{
    QSqlQuery q = session.Exec(S("SELECT 1 FROM VWOINSCHRIJVING WHERE VWI_ID = :V"), {{S("V"), vwiID}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Serverjob %d: inschrijfmoment %d bestaat niet"), {jobType, vwiID});
}

// The careers of the list that belong to the enrolment, in the list's order.
QList<int> LoopbanenVan(TEmbeddedSession& session, int vwiID, const QList<int>& ids, int jobType)
{
    // One unknown id, or one of another enrolment, refuses the whole list. Nothing is filtered
    // out, so the result equals the input, duplicates included.
    for (int id : ids) {
        QSqlQuery q = session.Exec(S("SELECT VL_VWOINSCHRIJVING_FK FROM VWOLOOPBAAN WHERE VL_ID = :L"), {{S("L"), id}});
        if (!q.next() || q.value(0).toInt() != vwiID)
            Qumoutils::RaiseServerError(S("Serverjob %d: loopbaan %d hoort niet bij inschrijfmoment %d"),
                                        {jobType, id, vwiID});
    }
    return ids;
}

// Gives -1 when no row has the code, and the callers then leave the career's status as it was.
// With duplicate codes the lowest id counts.
int PlaatsingsstatusID(TEmbeddedSession& session, const char* code)
{
    QSqlQuery q = session.Exec(S("SELECT VWA_ID FROM VWOPARAMS WHERE VWA_TYPE = 'VWPS' AND VWA_CODE = :C ORDER BY VWA_ID"),
                               {{S("C"), QString::fromLatin1(code)}});
    return q.next() ? q.value(0).toInt() : -1;
}

// What the career still has of the given to-pay types.
Currency Saldo(TEmbeddedSession& session, int loopbaanID, const QString& types)
{
    // The types are pasted into the IN list as text, so they must remain fixed lists from this
    // file. With a fee of 100 (type 0) and an earlier refund of -30 (type 3) the balance for "0,
    // 3, 6, 8" is 70; a career without lines gives 0.
    QSqlQuery q = session.Exec(S("SELECT COALESCE(SUM(VTB_BEDRAG), 0) FROM VWOTEBETALEN WHERE VTB_VWOLOOPBAAN_FK = :L "
                                 "AND VTB_TYPE IN (") + types + S(")"),
                               {{S("L"), loopbaanID}});
    return q.next() ? Currency::FromDouble(q.value(0).toDouble()) : Currency();
}

// The sign is up to the caller: refunds come in negative, the administrative cost positive. A
// loopbaanID or bron of -1 is stored as NULL.
void VoegTeBetalenToe(TEmbeddedSession& session, int vwiID, int loopbaanID, int type, Currency bedrag, int bron,
                      int referentie)
{
    const qint64 id = session.NextGeneratorValue(S("GEN_VWOTEBETALEN"));
    session.Exec(S("INSERT INTO VWOTEBETALEN (VTB_ID, VTB_VWOINSCHRIJVING_FK, VTB_VWOLOOPBAAN_FK, VTB_TYPE, VTB_BEDRAG, "
                   "VTB_FLAGS, VTB_SOURCE_FK, VTB_EXPORTFLAG, VTB_REFERENTIETALLIX, VTB_VERANDERDDOOR, VTB_VERANDERDOP) "
                   "VALUES (:ID, :V, :L, :T, :B, 0, :S, 0, :R, :QUMO_USER, :QUMO_NOW)"),
                 {{S("ID"), id},
                  {S("V"), vwiID},
                  {S("L"), Id(loopbaanID)},
                  {S("T"), type},
                  {S("B"), bedrag.ToDouble()},
                  {S("S"), Id(bron)},
                  {S("R"), referentie}});
}

// Spreads a refund over the careers in their order: each takes at most what
// it still has of the fee, so no career gets back more than it paid (what
// is left over is not refunded).
void SpreidTeruggave(TEmbeddedSession& session, int vwiID, const QList<int>& loopbanen, Currency teruggave,
                     const QString& types, int type, int referentie)
{
    if (teruggave <= Currency() || loopbanen.isEmpty())
        return;
    Currency rest = teruggave;
    // A refund of 120 over balances of 80 and 60 writes -80 and -40; over 80 and 20 it writes -80
    // and -20, and the last 20 lapses. A negative balance counts as 0, otherwise rest would grow.
    // Saldo is read anew in each round, so a career listed twice is seen with its first refund
    // already taken off.
    for (int i = 0; i < loopbanen.size() && rest > Currency(); ++i) {
        const Currency deel = std::min(rest, std::max(Currency(), Saldo(session, loopbanen.at(i), types)));
        if (deel > Currency())
            VoegTeBetalenToe(session, vwiID, loopbanen.at(i), type, -deel, -1, referentie);
        rest -= deel;
    }
}

TJobResult VervroegdUitschrijven(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    constexpr int job = JobVervroegdUitschrijven;
    // The values are, in order: enrolment, stop date, option bits, refunds of the official fee,
    // the materials and the extra fee, payment method, reason, career ids, location,
    // administrative cost and reference.
    const QVariantList data = jobData.toList();
    if (data.size() < 12)
        RaiseBadJobData(job);
    const int vwiID = JobInt(data, 0, job);
    const QDate datum = DateOf(data.at(1));
    if (!datum.isValid())
        RaiseBadJobData(job);
    const int opties = JobInt(data, 2, job);
    const Currency officieel = Bedrag(data.at(3));
    const Currency materiaal = Bedrag(data.at(4));
    const Currency extra = Bedrag(data.at(5));
    const int betaalwijze = JobInt(data, 6, job);
    const int reden = JobInt(data, 7, job);
    const QList<int> ids = IdsOf(data.at(8).toString(), job);
    const int vestiging = JobInt(data, 9, job);
    const Currency kost = Bedrag(data.at(10));
    const int referentie = JobInt(data, 11, job);

    session.RequireRight(S(cInschrijvingenRights), urEdit);
    // Deleting asks for a second right, but only when the option bit is set; both rights are asked
    // for before the first write.
    if ((opties & OptieWissen) != 0)
        session.RequireRight(S(cInschrijvingenRights), urDelete);
    ControleerInschrijving(session, vwiID, job);
    const QList<int> loopbanen = LoopbanenVan(session, vwiID, ids, job);
    if (loopbanen.isEmpty())
        return TJobResult{S("EEr werden geen loopbanen geselecteerd"), 0};

    // The careers that stop, and those that go (starting after the date).
    QList<int> blijven;
    QList<int> wissen;
    for (int id : loopbanen) {
        QSqlQuery q = session.Exec(S("SELECT VL_VAN FROM VWOLOOPBAAN WHERE VL_ID = :L"), {{S("L"), id}});
        q.next();
        // The comparison is strict: with stop date 1 February a career that starts that day is
        // stopped, and one that starts on 2 February is deleted. Without OptieWissen later careers
        // are stopped too.
        if ((opties & OptieWissen) != 0 && DateOf(q.value(0)) > datum)
            wissen << id;
        else
            blijven << id;
    }
    // The to-pay lines go before the career they refer to, so none is left pointing at a deleted
    // career.
    for (int id : std::as_const(wissen)) {
        session.Exec(S("DELETE FROM VWOTEBETALEN WHERE VTB_VWOLOOPBAAN_FK = :L"), {{S("L"), id}});
        session.Exec(S("DELETE FROM VWOLOOPBAAN WHERE VL_ID = :L"), {{S("L"), id}});
    }
    const int uitgeschreven = PlaatsingsstatusID(session, "UITGESCHREVEN");
    // When the status code was not found, Id passes NULL and COALESCE keeps the status the career
    // had.
    for (int id : std::as_const(blijven))
        session.Exec(S("UPDATE VWOLOOPBAAN SET VL_STOPZETTINGSDATUM = :D, VL_STOPZETTINGSMOTIVATIE_FK = :R, "
                       "VL_PLAATSINGSSTATUS_FK = COALESCE(:P, VL_PLAATSINGSSTATUS_FK), VL_VERANDERDDOOR = :QUMO_USER, "
                       "VL_VERANDERDOP = :QUMO_NOW WHERE VL_ID = :L"),
                     {{S("D"), datum}, {S("R"), Id(reden)}, {S("P"), Id(uitgeschreven)}, {S("L"), id}});

    // The refunds and the cost go on the careers that stay.
    SpreidTeruggave(session, vwiID, blijven, officieel, S("0, 3, 6, 8"), cTeruggaveOfficieel, referentie);
    // The official and the extra fee each have their own type list and refund type (3 and 5), so a
    // refund of one cannot use up the balance of the other.
    SpreidTeruggave(session, vwiID, blijven, extra, S("2, 5"), cTeruggaveExtra, referentie);
    Currency materiaalTerug;
    QSqlQuery rijen = session.Exec(S("SELECT J_INTEGER1, J_INTEGER2, J_CURRENCY1 FROM JOBDATA WHERE J_JOBID = :J "
                                     "AND J_JOBTYPE = :T AND J_TYPERECORD = 0 ORDER BY J_ID"),
                                   {{S("J"), jobID}, {S("T"), job}});
    QList<std::tuple<int, int, Currency>> materialen;
    // J_CURRENCY1 is taken as a raw whole number, while VTB_BEDRAG is read through a double.
    // Mixing up the two conversions would change the scale of the amount.
    while (rijen.next())
        materialen.append({rijen.value(0).toInt(), rijen.value(1).toInt(), Currency::FromRaw(rijen.value(2).toLongLong())});
    for (const auto& [loopbaan, bron, terug] : std::as_const(materialen)) {
        // A line for a deleted career would refer to a row that is gone, so its refund is dropped.
        // It stays out of materiaalTerug as well, and thus out of the payment.
        if (terug <= Currency() || wissen.contains(loopbaan))
            continue;
        VoegTeBetalenToe(session, vwiID, loopbaan, cTeruggaveMateriaal, -terug, bron, referentie);
        materiaalTerug += terug;
    }
    // The material total of the job data counts only when the run has no material rows at all, and
    // then goes to the first career that stays. Rows that all hold zero also rule it out: with
    // materiaal 25 nothing is booked.
    if (materialen.isEmpty() && materiaal > Currency() && !blijven.isEmpty()) {
        VoegTeBetalenToe(session, vwiID, blijven.first(), cTeruggaveMateriaal, -materiaal, -1, referentie);
        materiaalTerug = materiaal;
    }
    if (kost > Currency() && !blijven.isEmpty())
        VoegTeBetalenToe(session, vwiID, blijven.first(), cAdministratieveKost, kost, blijven.first(), referentie);

    const Currency terugbetaald = officieel + extra + materiaalTerug;
    // The payment is booked with a minus sign, and only when the option bit asks for it; otherwise
    // the to-pay lines are the sole record of the refund.
    if ((opties & OptieBetaling) != 0 && terugbetaald > Currency()) {
        const qint64 id = session.NextGeneratorValue(S("GEN_VWOBETALING"));
        session.Exec(S("INSERT INTO VWOBETALING (VWB_ID, VWB_VWOINSCHRIJVING_FK, VWB_BETAALWIJZE_FKP, VWB_BEDRAG, "
                       "VWB_BETAALDOP, VWB_VESTIGING_FK, VWB_REFERENTIETALLIX, VWB_EXPORTFLAG, VWB_FLAGS, VWB_INFO, "
                       "VWB_ONTVANGENDOOR, VWB_VERANDERDDOOR, VWB_VERANDERDOP) VALUES (:ID, :V, :W, :B, :QUMO_NOW, :P, "
                       ":R, 0, 0, 'Terugbetaling uitschrijving', :QUMO_USERID, :QUMO_USER, :QUMO_NOW)"),
                     {{S("ID"), id},
                      {S("V"), vwiID},
                      {S("W"), Id(betaalwijze)},
                      {S("B"), (-terugbetaald).ToDouble()},
                      {S("P"), Id(vestiging)},
                      {S("R"), referentie}});
    }
    return TJobResult{};
}

// Takes the career ids, the ids of the to-pay lines to reverse, the enrolment and the reference.
// Careers deleted by the early stop do not come back: LoopbanenVan refuses an id that has no row.
TJobResult UitschrijvingTenietDoen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    constexpr int job = JobUitschrijvingTenietDoen;
    const QVariantList data = jobData.toList();
    if (data.size() < 4)
        RaiseBadJobData(job);
    const QList<int> ids = IdsOf(data.at(0).toString(), job);
    const QList<int> bedragen = IdsOf(data.at(1).toString(), job);
    const int vwiID = JobInt(data, 2, job);
    const int referentie = JobInt(data, 3, job);

    session.RequireRight(S(cInschrijvingenRights), urEdit);
    ControleerInschrijving(session, vwiID, job);
    const QList<int> loopbanen = LoopbanenVan(session, vwiID, ids, job);
    if (loopbanen.isEmpty())
        return TJobResult{S("EEr werden geen loopbanen geselecteerd"), 0};

    const int uitgeschreven = PlaatsingsstatusID(session, "UITGESCHREVEN");
    const int ingeschreven = PlaatsingsstatusID(session, "INGESCHREVEN");
    // Only a career with status UITGESCHREVEN returns to INGESCHREVEN; one with another status
    // keeps it. If the code INGESCHREVEN is not found, ingeschreven is -1 and the test ":I > 0"
    // keeps the old status.
    for (int id : loopbanen)
        session.Exec(S("UPDATE VWOLOOPBAAN SET VL_STOPZETTINGSDATUM = NULL, VL_STOPZETTINGSMOTIVATIE_FK = NULL, "
                       "VL_PLAATSINGSSTATUS_FK = CASE WHEN VL_PLAATSINGSSTATUS_FK = :U AND :I > 0 THEN :I "
                       "ELSE VL_PLAATSINGSSTATUS_FK END, VL_VERANDERDDOOR = :QUMO_USER, VL_VERANDERDOP = :QUMO_NOW "
                       "WHERE VL_ID = :L"),
                     {{S("U"), uitgeschreven}, {S("I"), ingeschreven}, {S("L"), id}});

    for (int id : bedragen) {
        QSqlQuery q = session.Exec(S("SELECT VTB_VWOLOOPBAAN_FK, VTB_TYPE, VTB_BEDRAG, VTB_SOURCE_FK FROM VWOTEBETALEN "
                                     "WHERE VTB_ID = :ID AND VTB_VWOINSCHRIJVING_FK = :V"),
                                   {{S("ID"), id}, {S("V"), vwiID}});
        if (!q.next())
            Qumoutils::RaiseServerError(S("Serverjob %d: bedrag %d hoort niet bij inschrijfmoment %d"), {job, id, vwiID});
        const int type = q.value(1).toInt();
        const Currency bedrag = Currency::FromDouble(q.value(2).toDouble());
        // A refund line stays and gets a counterpart of the same type, career and source: -40 of
        // type 3 is followed by +40 of type 3, which brings Saldo back to its level before the
        // refund.
        const bool teruggave = type == cTeruggaveOfficieel || type == cTeruggaveMateriaal || type == cTeruggaveExtra;
        VoegTeBetalenToe(session, vwiID, q.value(0).isNull() ? -1 : q.value(0).toInt(), type,
                         teruggave ? -bedrag : bedrag, q.value(3).isNull() ? -1 : q.value(3).toInt(), referentie);
    }
    return TJobResult{};
}

} // namespace

namespace Vwoloopbaanjobs {

QList<int> IdsOf(const QString& text, int jobType)
{
    QList<int> ids;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return ids;
    // Only a wholly empty text counts as an empty list. Here split keeps empty parts and they fail
    // toInt, so "3, 5" gives 3 and 5 but "3,,5" is refused as bad job data.
    for (const QString& part : t.split(QLatin1Char(','))) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (!ok)
            RaiseBadJobData(jobType);
        ids << id;
    }
    return ids;
}

void RegisterVwoloopbaanJobs(TEmbeddedServer& server)
{
    // Neither job has a Prepare, so the material rows must already be in JOBDATA under the job id
    // when this one executes.
    server.RegisterJobHandler(JobVervroegdUitschrijven,
                              {
                                  .Execute = VervroegdUitschrijven,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cInschrijvingenRights),
                              });

    server.RegisterJobHandler(JobUitschrijvingTenietDoen,
                              {
                                  .Execute = UitschrijvingTenietDoen,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cInschrijvingenRights),
                              });
}

} // namespace Vwoloopbaanjobs
