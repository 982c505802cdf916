#pragma once
// A demo school on an in-memory database with a signed-in administrator.

#include "Embeddedserver.h"

#include <gtest/gtest.h>

#include <memory>

class ServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Server = std::make_unique<TEmbeddedServer>(QStringLiteral(":memory:"));
        Server->CreateUser(QStringLiteral("admin"), QStringLiteral("geheim-123"), true);
        ASSERT_TRUE(Server->CreateDemoSchool());
        Session = Server->NewSession();
        ASSERT_TRUE(Session->ValidateUser(QStringLiteral("admin"), QStringLiteral("geheim-123")).Valid);
    }

    // A second user with only the given rights, signed in on its own session.
    std::unique_ptr<TEmbeddedSession> UserSession(const QString& name)
    {
        auto session = Server->NewSession();
        EXPECT_TRUE(session->ValidateUser(name, QStringLiteral("pw-") + name).Valid);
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
