/*
 * Replaces the detail rows of a certificate by copies of a standard's rows, in two jobs with the
 * same course. Each reads its two ids, checks the rights and both records, deletes the present
 * rows and inserts one new row per detail of the standard. The checks have to come before the
 * delete, since an unknown standard would otherwise empty the certificate and copy nothing.
 */
#include "pupils/Studiebewijsjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Studiebewijsjobs;

constexpr auto cRightsKey = "TLeerlingGetuigschriftForm";

// The two ids of the job data; raises for data that does not hold them.
std::pair<int, int> Ids(int jobType, const QVariant& jobData)
{
    // With fewer than two values neither conversion runs and both ok flags stay false, so a short
    // list ends in the same error as an id that is not a number.
    const QVariantList data = jobData.toList();
    bool okStandaard = false;
    bool okGetuigschrift = false;
    const int standaard = data.size() >= 2 ? data.at(0).toInt(&okStandaard) : 0;
    const int getuigschrift = data.size() >= 2 ? data.at(1).toInt(&okGetuigschrift) : 0;
    if (!okStandaard || !okGetuigschrift)
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {jobType});
    return {standaard, getuigschrift};
}

// Asks for these two rights separately because the jobs both delete and insert rows; the handler's
// registration carries only the form's key.
void RequireRows(TEmbeddedSession& session)
{
    session.RequireRight(S(cRightsKey), urInsert);
    session.RequireRight(S(cRightsKey), urDelete);
}

// The query must take its id as :ID and return a row when the record exists; the message needs one
// %d for that id.
void RequireExists(TEmbeddedSession& session, const char* sql, int id, const char* message)
{
    QSqlQuery q = session.Exec(S(sql), {{S("ID"), id}});
    if (!q.next())
        Qumoutils::RaiseServerError(S(message), {id});
}

TJobResult ToevoegenClausulering(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const auto [tcID, gtID] = Ids(JobToevoegenClausuleringDetails, jobData);
    RequireRows(session);
    RequireExists(session, "SELECT GT_ID FROM GETUIGSCHRIFT WHERE GT_ID = :ID", gtID,
                  "Studiebewijs met ID %d niet gevonden");
    RequireExists(session, "SELECT TC_ID FROM INSTELLINGTEKST WHERE TC_ID = :ID", tcID,
                  "Standaard clausulering met ID %d niet gevonden");
    // Clearing first makes a repeated run give the same rows instead of doubles. A standard
    // without details therefore leaves the certificate with no clauses.
    session.Exec(S("DELETE FROM GETUIGSCHRIFTCLAUSULERING WHERE GTC_GETUIGSCHRIFT_FK = :GT_ID"), {{S("GT_ID"), gtID}});
    // The order by SCD_ID makes the new ids, drawn one by one from the generator, follow the order
    // of the standard.
    QSqlQuery details = session.Exec(S("SELECT SCD_ONDERWIJSVORM_FKP, SCD_ADMGROEP_FK, SCD_FINALITEIT_FKP, SCD_FLAGS "
                                       "FROM STANDAARDCLAUSULERINGDETAIL WHERE SCD_INSTELLINGTEKST_FK = :TC_ID "
                                       "ORDER BY SCD_ID"),
                                     {{S("TC_ID"), tcID}});
    while (details.next()) {
        // The three references are passed on as read, so a NULL in the standard stays NULL in the
        // copy, while NULL flags become 0 through toInt.
        session.Exec(S("INSERT INTO GETUIGSCHRIFTCLAUSULERING (GTC_ID, GTC_GETUIGSCHRIFT_FK, GTC_ONDERWIJSVORM_FKP, "
                       "GTC_ADMGROEP_FK, GTC_FINALITEIT_FKP, GTC_FLAGS, GTC_VERANDERDDOOR, GTC_VERANDERDOP) "
                       "VALUES (:ID, :GT_ID, :ONDV, :AG, :FINA, :FLAGS, :QUMO_USER, :QUMO_NOW)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_GETUIGSCHRIFTCLAUSULERING"))},
                      {S("GT_ID"), gtID},
                      {S("ONDV"), details.value(0)},
                      {S("AG"), details.value(1)},
                      {S("FINA"), details.value(2)},
                      {S("FLAGS"), details.value(3).toInt()}});
    }
    return TJobResult{};
}

// Takes the same steps as ToevoegenClausulering on the specification tables. The standard's id
// comes first in the job data and the certificate's second, so swapping them would look up each id
// in the wrong table.
TJobResult ToevoegenSpecificatie(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const auto [spID, gtID] = Ids(JobToevoegenSpecificatieDetails, jobData);
    RequireRows(session);
    RequireExists(session, "SELECT GT_ID FROM GETUIGSCHRIFT WHERE GT_ID = :ID", gtID,
                  "Studiebewijs met ID %d niet gevonden");
    RequireExists(session, "SELECT SP_ID FROM STANDAARDSPECIFICATIE WHERE SP_ID = :ID", spID,
                  "Standaardspecificatie met ID %d niet gevonden");
    // Removes every specification row of the certificate, including any that did not come from a
    // standard.
    session.Exec(S("DELETE FROM GETUIGSCHRIFTSPECIFICATIE WHERE GTS_GETUIGSCHRIFT_FK = :GT_ID"), {{S("GT_ID"), gtID}});
    QSqlQuery details = session.Exec(S("SELECT SPD_BASISOPTIE_FK, SPD_PAKKETBIJBASISOPTIE_FK "
                                       "FROM STANDAARDSPECIFICATIEDETAIL WHERE SPD_SPECIFICATIE_FK = :SP_ID "
                                       "ORDER BY SPD_ID"),
                                     {{S("SP_ID"), spID}});
    while (details.next()) {
        // Each copy gets its own id and points to the certificate, with no link back to the
        // standard, so later changes to the standard do not reach it.
        session.Exec(S("INSERT INTO GETUIGSCHRIFTSPECIFICATIE (GTS_ID, GTS_GETUIGSCHRIFT_FK, GTS_BASISOPTIE_FK, "
                       "GTS_PAKKETBIJBASISOPTIE_FK, GTS_VERANDERDDOOR, GTS_VERANDERDOP) "
                       "VALUES (:ID, :GT_ID, :BO, :PBO, :QUMO_USER, :QUMO_NOW)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_GETUIGSCHRIFTSPECIFICATIE"))},
                      {S("GT_ID"), gtID},
                      {S("BO"), details.value(0)},
                      {S("PBO"), details.value(1)}});
    }
    return TJobResult{};
}

} // namespace

namespace Studiebewijsjobs {

void RegisterStudiebewijsJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobToevoegenClausuleringDetails,
                              {.Execute = &ToevoegenClausulering, .RightsKey = S(cRightsKey)});
    server.RegisterJobHandler(JobToevoegenSpecificatieDetails,
                              {.Execute = &ToevoegenSpecificatie, .RightsKey = S(cRightsKey)});
}

} // namespace Studiebewijsjobs
