/*
 * Puts notifications that ended in a communication error back among those waiting, in two steps
 * joined by rows in JOBDATA. Prepare writes an unticked row for each notification that meets the
 * request; the ticks are set between the steps, and Execute moves the ticked ones back with one
 * UPDATE. Each step checks the screen rights first and tests the status itself, so a notification
 * that changed in the meantime is left alone. Nothing is sent from here.
 */
#include "persona/Personaoverzichtjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "persona/PersonaJobdata.h"
#include "persona/Personaverzendjobs.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

#include <array>

using Qumoutils::RaiseServerError;

namespace {

using namespace Personaoverzichtjobs;
using Personaverzendjobs::UnitCondition;

// Both steps accept a right on one of these screens, whichever kind of unit the request asks for.
constexpr std::array<const char*, 4> cOverzichtSchermen{
    "TPersonaOverzichtMeldingenPerISForm", "TPersonaOverzichtMeldingenPerIGForm",
    "TPersonaOverzichtMeldingenPerSGForm", "TPersonaOverzichtMeldingenPerIMForm"};

// right is a mask of rights. The first screen that grants it ends the search; the error is raised
// only after all four have failed.
void RequireOverzichtRecht(TEmbeddedSession& session, int right)
{
    for (const char* scherm : cOverzichtSchermen)
        if (session.UserRights(S(scherm)) & right)
            return;
    RaiseServerError(QStringLiteral("Onvoldoende rechten op het overzicht van de Persona meldingen."));
}

// A "van" date as the first moment of its day, a "tot" date as the first
// moment after it; null when not given.
QVariant Bound(const QDateTime& value, bool upper)
{
    // NULL is what switches the date's filter off in the query of Prepare.
    if (!value.isValid() || value.date().isNull())
        return QVariant();
    // The query compares a lower bound with >= and an upper one with <. A "tot" of the 15th
    // becomes the 16th, so a notification of the 15th at 23:59 is still included and one of the
    // 16th at 0:00 is not.
    return upper ? value.date().addDays(1) : value.date();
}

void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    RequireOverzichtRecht(session, urRead);
    const QVariantList data = jobData.toList();
    const QString json = data.isEmpty() ? jobData.toString() : data.at(0).toString();
    TPersonaOverzichtMeldingenJObdataRequest request;
    try {
        if (json.trimmed().isEmpty())
            throw EQumoError(QString());
        request.FromJsonString(json, false);
    } catch (const Exception&) {
        RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobPersonaCommFouten});
    }
    // No unit has been chosen: the job stays without rows, which is not an error.
    if (request.MeldingenVanID() == -1)
        return;
    // Every optional filter reads "neutral value or match", so one statement serves all
    // combinations: MAKER -1 lets every maker through, MAKER 12 only user 12. A notification
    // without a sent time drops out as soon as a sent date is given, since a comparison with NULL
    // is not true. UnitCondition supplies only SQL text; its parameter AID is bound here.
    QSqlQuery q = session.Exec(
        S("SELECT PEM_ID FROM PERSONAMELDING WHERE PEM_STATUS = :STATUS AND ") + UnitCondition(request.MeldingenVan()) +
            S(" AND (:VVAN IS NULL OR PEM_VERZONDENOP >= :VVAN) AND (:VTOT IS NULL OR PEM_VERZONDENOP < :VTOT)"
              " AND (:AVAN IS NULL OR PEM_AANGEMAAKTOP >= :AVAN) AND (:ATOT IS NULL OR PEM_AANGEMAAKTOP < :ATOT)"
              " AND (:MAKER = -1 OR PEM_AANGEMAAKTDOOR_FK = :MAKER)"
              " AND (:VERZENDER = -1 OR PEM_VERZONDENDOOR_FK = :VERZENDER)"
              " AND (:PS_ID = -1 OR PEM_PERSONEEL_FK = :PS_ID)"
              " AND (:TYPE = -1 OR PEM_TYPEMELDING = :TYPE)"
              " AND (:BATCH = -1 OR PEM_BATCHID = :BATCH) ORDER BY PEM_ID"),
        {{S("STATUS"), int(TPersonaMeldingStatus::CommunicatieFout)},
         {S("AID"), request.MeldingenVanID()},
         {S("VVAN"), Bound(request.VerzondenVan(), false)},
         {S("VTOT"), Bound(request.VerzondenTot(), true)},
         {S("AVAN"), Bound(request.AangemaaktVan(), false)},
         {S("ATOT"), Bound(request.AangemaaktTot(), true)},
         {S("MAKER"), request.AangemaaktDoor()},
         {S("VERZENDER"), request.VerzondenDoor()},
         {S("PS_ID"), request.PSID()},
         {S("TYPE"), request.TypeMelding()},
         {S("BATCH"), request.BatchID()}});
    // The ids are collected first, so that the inserts do not run while this result is still being
    // read.
    QList<qint64> ids;
    while (q.next())
        ids << q.value(0).toLongLong();
    for (const qint64 id : ids)
        session.InsertJobRow(JobPersonaCommFouten, jobID, 0, {{S("J_INTEGER1"), id}, {S("J_BOOLEAN1"), S("-")}});
}

// Answers the number of notifications put back, as text. With four ticked, one of which has left
// the error status since Prepare, the UPDATE changes three rows and the answer is "3".
TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant&)
{
    RequireOverzichtRecht(session, urEdit);
    QSqlQuery q = session.Exec(S("UPDATE PERSONAMELDING SET PEM_STATUS = :NIEUW, PEM_VERANDERDDOOR = :QUMO_USER, "
                                 "PEM_VERANDERDOP = :QUMO_NOW WHERE PEM_STATUS = :STATUS AND PEM_ID IN "
                                 "(SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID "
                                 "AND J_BOOLEAN1 = '+')"),
                               {{S("NIEUW"), int(TPersonaMeldingStatus::TeVerzenden)},
                                {S("STATUS"), int(TPersonaMeldingStatus::CommunicatieFout)},
                                {S("JOBTYPE"), JobPersonaCommFouten},
                                {S("JOBID"), jobID}});
    return TJobResult{QString::number(q.numRowsAffected())};
}

} // namespace

namespace Personaoverzichtjobs {

void RegisterPersonaOverzichtJobs(TEmbeddedServer& server)
{
    // The overview screens' rights are checked by the steps themselves.
    server.RegisterJobHandler(JobPersonaCommFouten,
                              {
                                  .Prepare = &Prepare,
                                  .Execute = &Execute,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                              });
}

} // namespace Personaoverzichtjobs
