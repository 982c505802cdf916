#include "types/Squmoadmin_intf.h"

#include "comn/Mgrapp.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "Testserver.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>

namespace {

// Keeps the process-wide default connection of the other tests out.
class SqumoadminIntf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Testsupport::EnsureApplication();
        FSavedDefault = Connection::Default();
        Connection::SetDefault(nullptr);
    }
    void TearDown() override { Connection::SetDefault(FSavedDefault); }

private:
    std::shared_ptr<TCustomQumoConnection> FSavedDefault;
};

} // namespace

TEST_F(SqumoadminIntf, ApplicationNameFromTheServerInUse)
{
    TTestServer server;
    server.MakeDefault();
    const std::shared_ptr<IQumoAdminServer> proxy = CoQumoAdminServer::Create();
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy.get(), server.Session().get());
    EXPECT_EQ(proxy->GetApplicationName(), QStringLiteral("QUMO Administratie"));
    EXPECT_EQ(CoQumoAdminServer::Create(server.Connection())->GetApplicationName(),
              QStringLiteral("QUMO Administratie"));
}

// The server's refusal reaches the caller as the server's error, and the
// interface stays usable: the next call is answered.
TEST_F(SqumoadminIntf, FailingCallRaisesTheServerError)
{
    TTestServer server;
    const std::shared_ptr<IQumoAdminServer> proxy = CoQumoAdminServer::Create(server.Connection());
    const long uses = proxy.use_count();
    server.Connection()->Logout(); // closes the session on the server

    try {
        proxy->GetNewID(QStringLiteral("GEN_JOBID"));
        FAIL() << "a closed session answered";
    } catch (const EServerError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Niet aangemeld: meld eerst aan bij de server"));
    }
    EXPECT_THROW(proxy->GetServerDateTime(), EServerError);
    EXPECT_EQ(proxy.use_count(), uses);
    // Asking who serves needs no session (the login dialog asks it first).
    EXPECT_EQ(proxy->GetApplicationName(), QStringLiteral("QUMO Administratie"));

    ASSERT_TRUE(server.Connection()->Login(TTestServer::AdminName, TTestServer::AdminPassword));
    EXPECT_GT(proxy->GetNewID(QStringLiteral("GEN_JOBID")), 0);
}

TEST_F(SqumoadminIntf, NoServerToReach)
{
    EXPECT_THROW(CoQumoAdminServer::Create(), EClientError); // no default connection
    EXPECT_THROW(CoQumoAdminServer::Create(nullptr), EClientError);
    const auto unconnected = std::make_shared<TCustomQumoConnection>();
    EXPECT_THROW(CoQumoAdminServer::Create(unconnected), EClientError);
}
