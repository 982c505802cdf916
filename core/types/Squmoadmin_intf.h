#pragma once
// The application server as QUMO Administratie reaches it.
//
// The client talks to its server through the connection in use (the
// embedded server by default, a network server later); IQumoAdminServer is
// that connection's server interface, and GetApplicationName tells which
// application the server serves. CoQumoAdminServer::Create hands it out:
//
//     const auto server = CoQumoAdminServer::Create();
//     const QString name = server->GetApplicationName();
//
// A call that fails raises the server's error (EServerError, or the error of
// the transport) to the caller; the interface keeps nothing of a failed call.

#include "schoolcore_export.h"
#include "db/Appserver.h"

#include <QStringView>

#include <memory>

class TCustomQumoConnection;

using IQumoAdminServer = IQumoAppServer;

namespace Squmoadmin_intf {

// The identity of the interface as network servers know it.
inline constexpr QStringView IID_IQumoAdminServer = u"{15148866-D886-4CF5-992E-973826F3FC78}";
inline constexpr QStringView LibraryName = u"SQumoAdmin";
inline constexpr QStringView InterfaceName = u"QumoAdminServer";

} // namespace Squmoadmin_intf

class SCHOOLCORE_EXPORT CoQumoAdminServer
{
public:
    CoQumoAdminServer() = delete;

    // The server of the connection in use. Raises EClientError when there
    // is no connection or the connection has no server.
    static std::shared_ptr<IQumoAdminServer> Create();
    static std::shared_ptr<IQumoAdminServer> Create(const std::shared_ptr<TCustomQumoConnection>& connection);
};
