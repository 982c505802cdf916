/*
 * Registers one delete guard on VWOINGOPLEIDINGSVARIANT: it looks for the row with the key and a
 * "+" mark, and raises the refusal when found; otherwise the removal goes on.
 */
#include "Vwoaanbodjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QSqlQuery>

namespace Vwoaanbodjobs {

void RegisterVwoaanbodJobs(TEmbeddedServer& server)
{
    server.RegisterDeleteGuard(S("VWOINGOPLEIDINGSVARIANT"), [](TEmbeddedSession& session, const QVariant& key) {
        QSqlQuery q = session.Exec(
            S("SELECT 1 FROM VWOINGOPLEIDINGSVARIANT WHERE CIO_ID = :CIO AND CIO_DAVINCIKLAAR = '+'"), {{S("CIO"), key}});
        if (q.next())
            Qumoutils::RaiseServerError(S(KlaarVoorDavinciRefused));
    });
}

} // namespace Vwoaanbodjobs
