/*
 * Exercises a client connection against a test server: signing in and out, numbered info calls, id
 * generation, the server's clock and the default connection. A connection wraps a session that the
 * server hands out, and its calls travel through that session. A refusal by the server arrives as
 * EServerError, while a connection without a session raises EClientError before any server is
 * involved. The default connection is shared static state, so the last test clears it before use
 * and checks that it is gone once its server is destroyed.
 */
#include "Testserver.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <algorithm>
#include <set>
#include <thread>
#include <vector>

TEST(Connection, LoginKeepsWhoSignedIn)
{
    TTestServer server;
    const int clerk = server.CreateUser(QStringLiteral("secretariaat"));

    // The session is taken before anyone has signed in, so one connection can fail a login and
    // then succeed with the next.
    auto connection = std::make_shared<TCustomQumoConnection>(server.Server().NewSession());
    EXPECT_FALSE(connection->Login(QStringLiteral("secretariaat"), QStringLiteral("fout")));
    EXPECT_FALSE(connection->LoggedIn());
    EXPECT_FALSE(connection->LoginMessage().isEmpty());
    // With nobody signed in GetUID gives -1. It cannot be 0, because that value means the
    // administrator.
    EXPECT_EQ(connection->GetUID(), -1);

    ASSERT_TRUE(connection->Login(QStringLiteral("secretariaat"), TTestServer::UserPassword(QStringLiteral("secretariaat"))));
    EXPECT_TRUE(connection->LoginMessage().isEmpty());
    EXPECT_EQ(connection->UserID(), clerk);
    EXPECT_EQ(connection->UserName(), QStringLiteral("secretariaat"));
    EXPECT_FALSE(connection->IsAdministrator());
    // For a user who is no administrator, GetUID is simply the user id.
    EXPECT_EQ(connection->GetUID(), clerk);

    // Screens check rights by GetUID: 0 stands for the administrator.
    EXPECT_TRUE(server.Connection()->IsAdministrator());
    EXPECT_EQ(server.Connection()->GetUID(), 0);

    // After logging out the server refuses the session's calls.
    connection->Logout();
    EXPECT_FALSE(connection->LoggedIn());
    // The error type is the server's, unlike the EClientError of a connection that never had a
    // session.
    EXPECT_THROW(connection->GetNewID(QStringLiteral("GEN_JOBID")), EServerError);
}

TEST(Connection, WithoutServerCallsRaiseClientErrors)
{
    TCustomQumoConnection connection;
    EXPECT_FALSE(connection.Connected());
    EXPECT_THROW(connection.Login(QStringLiteral("a"), QStringLiteral("b")), EClientError);
    EXPECT_THROW(connection.GetNewID(QStringLiteral("GEN_JOBID")), EClientError);
    EXPECT_THROW(connection.GetServerDatum(), EClientError);
}

TEST(Connection, ServerInfoCallGivesNameValueLines)
{
    TTestServer server;
    const QStringList lines = server.Connection()->ServerInfoCall(2001, QStringList{QStringLiteral("client=test")});
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Discimus=0"), QStringLiteral("DiscimusUrlLocation=0")}));
    // The text form of the call gives the same lines joined by a line feed, with none after the
    // last.
    EXPECT_EQ(server.Connection()->ServerInfoCall(2001, QStringLiteral("client=test")),
              QStringLiteral("Discimus=0\nDiscimusUrlLocation=0"));

    // Starting the platform log answers with its state.
    const QStringList log = server.Connection()->ServerInfoCall(
        1005, QStringList{QStringLiteral("min=10"), QStringLiteral("regnamedb=QUMO")});
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.constFirst(), QStringLiteral("Active=True"));

    // An unknown call number raises; it does not come back as an empty list.
    EXPECT_THROW(server.Connection()->ServerInfoCall(4242, QStringList()), EServerError);
}

TEST(Connection, NewIdsComeFromTheProvidersGenerator)
{
    TTestServer server;
    auto& connection = *server.Connection();
    // The demo school's pupils and adult-education participants have ids up
    // to 97420; the generator continues.
    const qint64 first = connection.GetNewID(QStringLiteral("DSPLeerlingen"));
    EXPECT_EQ(first, 97421);
    // The provider name and the generator name draw on the same generator: the call above took
    // 97421, so this one gets 97422.
    EXPECT_EQ(connection.GetNewID(QStringLiteral("GEN_LEERLING")), 97422);
    EXPECT_THROW(connection.GetNewID(QStringLiteral("DSPSelectLeerling")), EServerError); // read-only provider
    EXPECT_THROW(connection.GetNewID(QStringLiteral("GEN_BESTAATNIET")), EServerError);
}

TEST(Connection, NewIdsAreUniqueAcrossThreads)
{
    TTestServer server;
    auto connection = server.Connection();
    constexpr int threads = 4;
    constexpr int perThread = 50;
    // The outer vector gets its full size before the threads start and each worker appends to its
    // own inner vector, so the results need no lock.
    std::vector<std::vector<qint64>> ids(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // The index is captured by value because the loop goes on changing it while workers run.
        // The other captures are references, which stay valid because the threads are joined
        // within this test.
        workers.emplace_back([&, t]() {
            for (int i = 0; i < perThread; ++i)
                ids[t].push_back(connection->GetNewID(QStringLiteral("GEN_JOBID")));
        });
    }
    for (std::thread& w : workers)
        w.join();
    std::set<qint64> all;
    for (const auto& list : ids)
        all.insert(list.begin(), list.end());
    // A set drops duplicates, so 4 * 50 = 200 ids remain only if none was given out twice.
    EXPECT_EQ(all.size(), size_t(threads * perThread));
}

TEST(Connection, ServerDateIsTheServersToday)
{
    TTestServer server;
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime serverTime = server.Connection()->GetServerDateTime();
    EXPECT_GE(serverTime.msecsTo(QDateTime::currentDateTime()), 0);
    // Together with the check above this brackets the server's time between two local readings:
    // before <= serverTime <= now.
    EXPECT_GE(before.msecsTo(serverTime), 0);
    EXPECT_EQ(server.Connection()->GetServerDatum(), serverTime.date());
}

TEST(Connection, DatasetsWithoutConnectionUseTheDefault)
{
    Connection::SetDefault(nullptr);
    TQumoClientDataSet orphan(QStringLiteral("DSPSelectIS"));
    EXPECT_THROW(orphan.Open(), EClientError);
    {
        TTestServer server;
        server.MakeDefault();
        EXPECT_EQ(Connection::Default(), server.Connection());
        // The dataset was constructed while there was no default, yet it opens now: the default is
        // looked up at opening, not at construction.
        orphan.Open();
        EXPECT_EQ(orphan.RecordCount(), 6);
        // The dataset outlives this block, so it is closed while the server still exists.
        orphan.Close();

        // A dataset given its own connection does not look at the default.
        const auto other = server.Login(server.AdminName, server.AdminPassword);
        TQumoClientDataSet own(QStringLiteral("DSPSelectIS"), other);
        EXPECT_EQ(own.GetConnection(), other);
    }
    // The test server takes its default connection with it.
    EXPECT_EQ(Connection::Default(), nullptr);
}
