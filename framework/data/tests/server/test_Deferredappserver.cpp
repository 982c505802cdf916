#include "Testserver.h"

#include "db/Deferredappserver.h"
#include "Embeddedserver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

// The session the main window takes before the login: its server is asked
// for the real session only at the first call, and the expiry handler set
// before that call is the real session's.
TEST(DeferredAppServer, MakesTheSessionAtTheFirstCallAndPassesTheExpiryHandlerOn)
{
    TTestServer server;
    server.CreateUser(QStringLiteral("els"));
    int made = 0;
    TDeferredAppServer session(
        [&] {
            ++made;
            return server.Server().NewSession();
        },
        {TEmbeddedServer::DefaultDatabaseName()});
    int expired = 0;
    session.SetSessionExpiredHandler([&] { ++expired; });
    session.CloseSession(); // nothing to close yet: no session made for it
    // What the login asks first is known ahead, and is what the server says.
    EXPECT_EQ(session.GetDatabaseNames(), server.Server().NewSession()->GetDatabaseNames());
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(session.IsMade());

    ASSERT_TRUE(session.ValidateUser(QStringLiteral("els"), TTestServer::UserPassword(QStringLiteral("els"))).Valid);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(session.IsMade());
    server.Server().SetSessionIdleTime(std::chrono::milliseconds(200));
    EXPECT_NO_THROW(session.GetServerDateTime());
    EXPECT_EQ(made, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_THROW(session.GetUsers(), ESessionExpired);
    EXPECT_EQ(expired, 1);
    server.Server().SetSessionIdleTime(std::chrono::milliseconds(0));
}

// A server that failed to open fails every call with the same error, and
// is not asked again.
TEST(DeferredAppServer, AFailedOpeningFailsEveryCall)
{
    int asked = 0;
    TDeferredAppServer session([&]() -> std::shared_ptr<IQumoAppServer> {
        ++asked;
        throw EServerError(QStringLiteral("De databank kan niet geopend worden"));
    });
    for (int i = 0; i < 2; ++i) {
        try {
            session.GetProviderNames();
            ADD_FAILURE() << "no error";
        } catch (const EServerError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("De databank kan niet geopend worden"));
        }
    }
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(session.IsMade());
}
