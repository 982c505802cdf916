/*
 * Puts a guard on deletes from VWOINSCHRIJVING that first refuses an enrolment with attendance and
 * then removes the rows that depend on it, leaving the enrolment row itself to the delete that set
 * off the guard.
 */
#include "Vwoinschrijvingenjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QSqlQuery>

namespace Vwoinschrijvingenjobs {

namespace {

void VerwijderInschrijving(TEmbeddedSession& session, const QVariant& vwi)
{
    const TParamValues params{{S("VWI"), vwi}};
    QSqlQuery participaties = session.Exec(
        S("SELECT COUNT(*) FROM VWOPARTICIPATIE JOIN VWOLESMOMENT ON VWL_ID = VWP_LES_FK "
          "WHERE EXISTS (SELECT 1 FROM VWOLOOPBAAN JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
          "WHERE VL_VWOINSCHRIJVING_FK = :VWI AND VL_INGMODULEVARIANT_FK = VWL_INGMODULEVARIANT_FK "
          "AND VWI_LEERLING_FK = VWP_LEERLING_FK)"),
        params);
    if (participaties.next() && participaties.value(0).toInt() > 0)
        Qumoutils::RaiseServerError(S("Het inschrijfmoment kan niet verwijderd worden: er zijn nog participaties "
                                      "gekoppeld."));
    // The amounts due go before the career lines because VTB_VWOLOOPBAAN_FK points at a career;
    // the other order could leave them pointing at a career that is gone, or be refused by a
    // foreign key.
    session.Exec(S("DELETE FROM VWOTEBETALEN WHERE VTB_VWOINSCHRIJVING_FK = :VWI"), params);
    session.Exec(S("DELETE FROM VWOBETALING WHERE VWB_VWOINSCHRIJVING_FK = :VWI"), params);
    session.Exec(S("DELETE FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = :VWI"), params);
}

} // namespace

void RegisterVwoinschrijvingenJobs(TEmbeddedServer& server)
{
    server.RegisterDeleteGuard(S("VWOINSCHRIJVING"), [](TEmbeddedSession& session, const QVariant& key) {
        VerwijderInschrijving(session, key);
    });
}

} // namespace Vwoinschrijvingenjobs
