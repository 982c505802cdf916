/*
 * Hands out a connection's server interface, taking the default connection when none is passed; a
 * null connection raises a client error before it is used.
 */
#include "types/Squmoadmin_intf.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"

std::shared_ptr<IQumoAdminServer> CoQumoAdminServer::Create()
{
    return Create(Connection::RequireDefault());
}

std::shared_ptr<IQumoAdminServer> CoQumoAdminServer::Create(const std::shared_ptr<TCustomQumoConnection>& connection)
{
    if (!connection)
        Qumoutils::RaiseClientError(QStringLiteral("Er is geen verbinding met de server"));
    return connection->RequireServer();
}
