#include "Qumoadminapp.h"

#include "comn/Mgrapp.h"
#include "types/Admjobtypes.h"

#include <QString>

namespace Qumoadminapp {

void InitQumoAdmin()
{
    TApplicationManager& app = Mgrapp::ApplicationManager();
    app.SetApplicationKey(QStringLiteral("CSQumoAdmin"));
    app.SetTitle(QStringLiteral("QUMO Administratie"));
    app.SetServerName(QStringLiteral("SQumoadminServer"));
    app.SetServiceName(QStringLiteral("QUMOAdminService"));
    app.SetServerInterfaceName(QStringLiteral("QumoAdminServer"));
    app.SetProductName(QStringLiteral("QUMO Administratie"));
    app.SetUsesAppServer(true);
    Admjobtypes::RegisterJobDescriptions();
}

} // namespace Qumoadminapp
