#pragma once
// A demo school on an in-memory database with a signed-in administrator.
//
// With QUMO_TEST_POSTGRES=1 in the environment the same tests run on
// PostgreSQL: a private cluster for the program (Pgcluster.h), a database
// with the demo school made once, and for every test a copy of it.

#include "Embeddedserver.h"
#include "Testserver.h"

#include <gtest/gtest.h>

#include <QList>
#include <QSqlDatabase>

#include <memory>
#include <utility>

using Testsupport::TestOnPostgres;

class ServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (TestOnPostgres()) {
            QString error;
            const TPostgresSettings database = Testsupport::NewPostgresDatabase(true, &error);
            if (database.Database.isEmpty())
                GTEST_SKIP() << "no PostgreSQL for this test: " << error.toStdString();
            Server = std::make_unique<TEmbeddedServer>(database);
        } else {
            Server = std::make_unique<TEmbeddedServer>(QStringLiteral(":memory:"));
        }
        // Hundreds of logins: the standard count of hash rounds is tested on its own.
        Server->SetPasswordIterations(1000);
        Server->CreateUser(QStringLiteral("admin"), QStringLiteral("geheim-123"), true);
        // The copies on PostgreSQL have the demo school already.
        if (!TestOnPostgres()) {
            ASSERT_TRUE(Server->CreateDemoSchool());
        }
        Session = Server->NewSession();
        ASSERT_TRUE(Session->ValidateUser(QStringLiteral("admin"), QStringLiteral("geheim-123")).Valid);
    }

    // The password the tests give a user.
    static QString Password(const QString& name) { return QStringLiteral("wachtwoord-") + name; }

    // A user who is no administrator, with rights bits per rights key.
    void AddUser(const QString& name, const QList<std::pair<const char*, int>>& rights = {})
    {
        Server->CreateUser(name, Password(name), false);
        for (const auto& [key, bits] : rights)
            Server->SetUserRights(name, QString::fromLatin1(key), bits);
    }

    // A second user with only the given rights, signed in on its own session.
    std::unique_ptr<TEmbeddedSession> UserSession(const QString& name)
    {
        auto session = Server->NewSession();
        EXPECT_TRUE(session->ValidateUser(name, Password(name)).Valid);
        return session;
    }

    static int FieldIndex(const TDataPacket& packet, const QString& field) { return packet.FieldIndex(field); }

    static QVariant Value(const TDataPacket& packet, int row, const QString& field)
    {
        const int index = FieldIndex(packet, field);
        EXPECT_GE(index, 0) << field.toStdString();
        return index < 0 ? QVariant() : packet.Rows.at(row).at(index);
    }

    static QStringList Column(const TDataPacket& packet, const QString& field)
    {
        QStringList values;
        for (int i = 0; i < packet.Rows.size(); ++i)
            values << Value(packet, i, field).toString();
        return values;
    }

    std::unique_ptr<TEmbeddedServer> Server;
    std::unique_ptr<TEmbeddedSession> Session;
};

inline TParamValues Params(std::initializer_list<std::pair<const char*, QVariant>> values)
{
    TParamValues params;
    for (const auto& [name, value] : values)
        params << TParamValue{QString::fromLatin1(name), value};
    return params;
}

// The rows of a delta, as a client dataset sends them.
inline TUpdateRecord Insert(const TParamValues& values)
{
    TUpdateRecord r;
    r.Kind = TUpdateKind::ukInsert;
    r.NewValues = values;
    return r;
}

inline TUpdateRecord Modify(const TParamValues& oldValues, const TParamValues& newValues)
{
    TUpdateRecord r;
    r.Kind = TUpdateKind::ukModify;
    r.OldValues = oldValues;
    r.NewValues = newValues;
    return r;
}

inline TUpdateRecord Delete(const TParamValues& oldValues)
{
    TUpdateRecord r;
    r.Kind = TUpdateKind::ukDelete;
    r.OldValues = oldValues;
    return r;
}

#define EXPECT_SERVER_ERROR(statement, fragment)                                                    \
    do {                                                                                            \
        try {                                                                                       \
            statement;                                                                              \
            ADD_FAILURE() << "no EServerError from " #statement;                                    \
        } catch (const EServerError& e) {                                                           \
            EXPECT_TRUE(e.Message().contains(QStringLiteral(fragment)))                             \
                << e.Message().toStdString();                                                       \
        }                                                                                           \
    } while (false)
