// The program's identity, checked where the framework and the server
// interface read it.
#include "Qumoadminapp.h"

#include "comn/Mgrapp.h"
#include "types/Squmoadmin_intf.h"

#include <gtest/gtest.h>

// The global application record is reset to its defaults first, so each value checked can only
// come from the call under test. The server interface name is compared twice, as literal text and
// with the constant the interface declares, so neither can drift unnoticed.
TEST(Qumoadminapp, InitQumoAdminFillsTheApplicationRecord)
{
    TApplicationManager& app = Mgrapp::ApplicationManager();
    app = TApplicationManager();
    Qumoadminapp::InitQumoAdmin();
    EXPECT_EQ(app.ApplicationKey(), QStringLiteral("CSQumoAdmin"));
    EXPECT_EQ(app.Title(), QStringLiteral("QUMO Administratie"));
    EXPECT_EQ(app.ServerName(), QStringLiteral("SQumoadminServer"));
    EXPECT_EQ(app.ServiceName(), QStringLiteral("QUMOAdminService"));
    EXPECT_EQ(app.ServerInterfaceName(), QStringLiteral("QumoAdminServer"));
    EXPECT_EQ(app.ServerInterfaceName(), Squmoadmin_intf::InterfaceName.toString());
    EXPECT_EQ(app.ProductName(), QStringLiteral("QUMO Administratie"));
    EXPECT_TRUE(app.UsesAppServer());
}
