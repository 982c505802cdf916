/*
 * Handles two jobs on the HVN rows of a school: one changes the status of a row or takes a career
 * line off the waiting list, the other removes a placement row. Both job handlers unpack a
 * positional list, ask for the right that fits the work, check the row's state, and only then
 * write. ZetStatus picks the work from the first item, and Vlaggen supplies the HA_FLAGS value
 * that both jobs test before they touch a row. Nothing is kept between calls; all state is in the
 * database reached through the session.
 */
#include "Vwohvnjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Builtinjobs::DateOf;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;
using namespace Vwohvnjobs;

constexpr auto cAanmeldingenRights = "TVWOHVNAanmeldingenForm";
constexpr auto cPlaatsingenRights = "TVWOHVNPlaatsingenForm";
constexpr auto cInschrijvingenRights = "TVWOHVNInschrijvingenForm";
constexpr auto cWachtlijstRights = "TVWOVerwerkWachtlijstForm";
// Both are bits of HA_FLAGS: 1 marks a refused row, 4 a placement row, so a refused placement
// holds 5.
constexpr int cFlagGeweigerd = 1;
constexpr int cFlagPlaatsing = 4;

// The row's flags; raises when the school has no such HVN row.
int Vlaggen(TEmbeddedSession& session, qint64 id)
{
    QSqlQuery q = session.Exec(S("SELECT HA_FLAGS FROM HVNAANMELDING WHERE HA_ID = :HA"), {{S("HA"), id}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("HVN aanmelding %d bestaat niet"), {id});
    return q.value(0).toInt();
}

// An invalid date, or one in 1900 or earlier, becomes a null value, so the date column is emptied:
// 1899-12-30 gives null, 1901-01-01 is kept.
QVariant Datum(const QVariant& value)
{
    const QDate datum = DateOf(value);
    return datum.isValid() && datum.year() > 1900 ? QVariant(datum) : QVariant();
}

// Action 2 [2, IU_ID, VL_ID, -1, 0, "+"/"-"]: the waiting career line goes,
// with what it owes; its enrolment goes too when the option says so and
// nothing else hangs on it.
void VerwijderUitWachtlijst(TEmbeddedSession& session, const QVariantList& data)
{
    session.RequireRight(S(cWachtlijstRights), urDelete);
    const int vl = JobInt(data, 2, JobHVNStatus);
    // The option counts only when a sixth item is present; without it the enrolment stays.
    const bool metInschrijving = data.size() > 5 && data.at(5).toString() == Qumoutils::Boolchars(true);
    QSqlQuery lijn = session.Exec(S("SELECT VL_VWOINSCHRIJVING_FK, VL_FLAGS FROM VWOLOOPBAAN WHERE VL_ID = :VL"),
                                  {{S("VL"), vl}});
    if (!lijn.next())
        Qumoutils::RaiseServerError(S("Loopbaan %d bestaat niet"), {vl});
    // Only bit 0 of VL_FLAGS matters here: 5 passes, 4 is refused.
    if ((lijn.value(1).toInt() & 1) == 0)
        Qumoutils::RaiseServerError(S("Loopbaan %d staat niet op de wachtlijst"), {vl});
    // Read now, because the line that holds the enrolment id is deleted below.
    const int vwi = lijn.value(0).toInt();
    // The amounts refer to the line, so they go before it.
    session.Exec(S("DELETE FROM VWOTEBETALEN WHERE VTB_VWOLOOPBAAN_FK = :VL"), {{S("VL"), vl}});
    session.Exec(S("DELETE FROM VWOLOOPBAAN WHERE VL_ID = :VL"), {{S("VL"), vl}});
    if (!metInschrijving)
        return;
    // Counted after the deletes, so the removed line and its amounts no longer weigh; one
    // remaining line, amount or payment makes the sum non-zero and keeps the enrolment.
    QSqlQuery rest = session.Exec(
        S("SELECT (SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = :VWI) + "
          "(SELECT COUNT(*) FROM VWOTEBETALEN WHERE VTB_VWOINSCHRIJVING_FK = :VWI) + "
          "(SELECT COUNT(*) FROM VWOBETALING WHERE VWB_VWOINSCHRIJVING_FK = :VWI)"),
        {{S("VWI"), vwi}});
    if (rest.next() && rest.value(0).toInt() == 0)
        session.Exec(S("DELETE FROM VWOINSCHRIJVING WHERE VWI_ID = :VWI"), {{S("VWI"), vwi}});
}

// Action 2 has its own layout and its own right, so it branches off before the five-item check;
// three items are enough for it. With fewer it falls through and is refused as bad job data.
void ZetStatus(TEmbeddedSession& session, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() >= 3 && JobInt(data, 0, JobHVNStatus) == ActieVerwijderWachtlijst) {
        VerwijderUitWachtlijst(session, data);
        return;
    }
    if (data.size() < 5)
        RaiseBadJobData(JobHVNStatus);
    const int actie = JobInt(data, 0, JobHVNStatus);
    const int id = JobInt(data, 2, JobHVNStatus);
    const int keuze = JobInt(data, 3, JobHVNStatus);
    const QVariant datum = Datum(data.at(4));
    switch (actie) {
    case ActieWeigerPlaatsing:
    case ActieAnnuleerWeigering: {
        session.RequireRight(S(cAanmeldingenRights), urEdit);
        const int vlaggen = Vlaggen(session, id);
        const bool weiger = actie == ActieWeigerPlaatsing;
        // Only the refusal bit changes: flags 4 become 5 on refusal and 4 again on cancelling, so
        // the placement bit survives. Cancelling also empties the type and the date, whatever the
        // job data holds.
        session.Exec(S("UPDATE HVNAANMELDING SET HA_FLAGS = :F, HA_PLAATSWEIGERING_FK = :T, HA_CONCLUSIEDATUM = :D, "
                       "HA_VERANDERDDOOR = :QUMO_USER, HA_VERANDERDOP = :QUMO_NOW WHERE HA_ID = :HA"),
                     {{S("F"), weiger ? (vlaggen | cFlagGeweigerd) : (vlaggen & ~cFlagGeweigerd)},
                      {S("T"), weiger && keuze > 0 ? QVariant(keuze) : QVariant()},
                      {S("D"), weiger ? datum : QVariant()},
                      {S("HA"), id}});
        break;
    }
    case ActiePlaatsingsstatus: {
        session.RequireRight(S(cPlaatsingenRights), urEdit);
        if ((Vlaggen(session, id) & cFlagPlaatsing) == 0)
            Qumoutils::RaiseServerError(S("HVN aanmelding %d is geen plaatsing"), {id});
        // The type condition keeps out ids of VWOPARAMS rows that are no placement status.
        QSqlQuery code = session.Exec(S("SELECT VWA_CODE FROM VWOPARAMS WHERE VWA_ID = :ID AND VWA_TYPE = 'VWPS'"),
                                      {{S("ID"), keuze}});
        if (!code.next())
            Qumoutils::RaiseServerError(S("Onbekende plaatsingsstatus %d"), {keuze});
        const QString status = code.value(0).toString();
        // Every status other than these two codes writes its date to the assignment column. The
        // column name is one of two fixed texts, so no job data enters the SQL text; the date
        // column not chosen keeps its value.
        const bool stopgezet = status == QLatin1String("NT_TOEGEWEZEN") || status == QLatin1String("NT_INGESCHREVEN");
        const QString datumKolom = stopgezet ? S("HA_STOPZETTINGSDATUM") : S("HA_TOEWIJZINGSDATUM");
        session.Exec(S("UPDATE HVNAANMELDING SET HA_PLAATSINGSSTATUS_FK = :S, ") + datumKolom
                         + S(" = :D, HA_VERANDERDDOOR = :QUMO_USER, HA_VERANDERDOP = :QUMO_NOW WHERE HA_ID = :HA"),
                     {{S("S"), keuze}, {S("D"), datum}, {S("HA"), id}});
        break;
    }
    default:
        RaiseBadJobData(JobHVNStatus);
    }
}

void VerwijderInschrijving(TEmbeddedSession& session, const QVariant& jobData)
{
    session.RequireRight(S(cInschrijvingenRights), urDelete);
    const QVariantList data = jobData.toList();
    bool ok = false;
    // The id is 64-bit, hence toLongLong; an empty list leaves ok false and is refused like a text
    // that is no number.
    const qint64 id = data.isEmpty() ? 0 : data.at(0).toLongLong(&ok);
    if (!ok)
        RaiseBadJobData(JobVerwijderHVNInschrijving);
    // data[1], the client's database name, chooses nothing: the session's
    // database is the one the user signed in to.
    if ((Vlaggen(session, id) & cFlagPlaatsing) == 0)
        Qumoutils::RaiseServerError(S("HVN aanmelding %d is geen inschrijving"), {id});
    // The links are cleared first, so that no career line points to the row when it is deleted.
    session.Exec(S("UPDATE VWOLOOPBAAN SET VL_HVNAANMELDING_FK = NULL WHERE VL_HVNAANMELDING_FK = :HA"), {{S("HA"), id}});
    session.Exec(S("DELETE FROM HVNAANMELDING WHERE HA_ID = :HA"), {{S("HA"), id}});
}

} // namespace

namespace Vwohvnjobs {

// The right for the status job depends on the action, so the handlers register with "*" and the
// functions they call ask for the specific right. Neither job inserts job rows, which leaves Clean
// nothing to do.
void RegisterVwohvnJobs(TEmbeddedServer& server)
{
    TServerJobHandler status;
    status.Execute = [](TEmbeddedSession& session, int, const QVariant& jobData) {
        ZetStatus(session, jobData);
        return TJobResult{};
    };
    status.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    status.RightsKey = S("*");
    server.RegisterJobHandler(JobHVNStatus, std::move(status));

    TServerJobHandler verwijder;
    verwijder.Execute = [](TEmbeddedSession& session, int, const QVariant& jobData) {
        VerwijderInschrijving(session, jobData);
        return TJobResult{};
    };
    verwijder.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    verwijder.RightsKey = S("*");
    server.RegisterJobHandler(JobVerwijderHVNInschrijving, std::move(verwijder));
}

} // namespace Vwohvnjobs
