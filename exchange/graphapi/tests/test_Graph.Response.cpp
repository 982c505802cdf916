// The Graph responses: the id of a new team, list pages, refused items,
// member lists by role, object answers that do not fit and fresh errors.

#include "Graph.Response.h"
#include "Graph.Team.h"
#include "Graph.User.h"
#include "Graphtesthelpers.h"

#include "rtl/Stringlist.h"

#include <gtest/gtest.h>

#include <QJsonArray>

using Graphtest::ParseObject;

namespace {

// A team that counts its living instances, to see refused items freed.
class TCountedTeam : public TTeam
{
    QUMO_CLASS(TCountedTeam)
public:
    TCountedTeam() { ++Alive; }
    ~TCountedTeam() override { --Alive; }
    static inline int Alive = 0;
};

// A user list that is offered teams.
class TUsersOfferedTeams : public TUsersResponse
{
public:
    const TClassInfo* ListObjectClass() const override { return &TCountedTeam::StaticClassInfo(); }
};

QJsonObject Member(const QString& id, const QStringList& roles)
{
    return QJsonObject{{QStringLiteral("@odata.type"), QStringLiteral("#microsoft.graph.aadUserConversationMember")},
                       {QStringLiteral("id"), id},
                       {QStringLiteral("userId"), id + QStringLiteral("-user")},
                       {QStringLiteral("roles"), QJsonArray::fromStringList(roles)}};
}

} // namespace

QUMO_BEGIN_CLASS(TCountedTeam, TTeam)
QUMO_END_CLASS

TEST(GraphResponse, IdOfANewTeamFromContentLocation)
{
    const struct
    {
        QString Location;
        QString Id;
    } cases[] = {
        {QStringLiteral("/teams('893075dd-2487-4122-925f-022c42e20265')"), QStringLiteral("893075dd-2487-4122-925f-022c42e20265")},
        {QStringLiteral("/teams('X')/operations('Y')"), QStringLiteral("X")},
        {QStringLiteral("/teams/893075dd"), QString()},
        {QStringLiteral("/teams('onvolledig"), QString()},
    };
    for (const auto& c : cases) {
        TCreateTeamResponse response;
        TStringList headers;
        headers.Add(QStringLiteral("Location=/teams('Z')/operations('Q')"));
        headers.Add(QStringLiteral("Content-Location=") + c.Location);
        response.SetHeaders(headers);
        EXPECT_EQ(response.ID(), c.Id) << c.Location.toStdString();
    }
    TCreateTeamResponse none;
    EXPECT_EQ(none.GetIDFromLocationHeader(), QString());
    EXPECT_EQ(none.Headers(), nullptr);
}

TEST(GraphResponse, ListPagesAppendAndSkipWhatIsNoObject)
{
    TUsersResponse users;
    users.ParseResponse(ParseObject(QStringLiteral(
        R"({"@odata.context":"https://graph.microsoft.com/v1.0/$metadata#users","@odata.nextLink":"https://graph.microsoft.com/v1.0/users?$skiptoken=2",)"
        R"("value":[{"id":"1","displayName":"Een"},42,{"id":"2","displayName":"Twee"},"drie",null]})")));
    ASSERT_EQ(users.Count(), 2);
    EXPECT_EQ(users.oDataNextLink(), QStringLiteral("https://graph.microsoft.com/v1.0/users?$skiptoken=2"));
    EXPECT_EQ(users.oDataContext(), QStringLiteral("https://graph.microsoft.com/v1.0/$metadata#users"));

    users.ParseResponse(ParseObject(QStringLiteral(R"({"@odata.count":3,"value":[{"id":"3","displayName":"Drie"}]})")));
    const QList<TUser*> list = users.List();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list.at(0)->displayName(), QStringLiteral("Een"));
    EXPECT_EQ(list.at(2)->id(), QStringLiteral("3"));
    EXPECT_EQ(users.oDataNextLink(), QString());
    EXPECT_EQ(users.oDataCount(), 3);
    const QJsonArray json = QJsonDocument::fromJson(users.ListToJsonString().toUtf8()).array();
    ASSERT_EQ(json.size(), 3);
    EXPECT_EQ(json.at(1).toObject().value(QStringLiteral("displayName")).toString(), QStringLiteral("Twee"));
}

TEST(GraphResponse, AUserListRefusesATeamAndFreesIt)
{
    TUsersResponse users;
    TTeam team;
    EXPECT_FALSE(users.AddToList(&team));
    EXPECT_EQ(users.Count(), 0);

    TUsersOfferedTeams offered;
    offered.ParseResponse(ParseObject(QStringLiteral(R"({"value":[{"id":"t1"},{"id":"t2"}]})")));
    EXPECT_EQ(offered.Count(), 0);
    EXPECT_EQ(TCountedTeam::Alive, 0);
}

TEST(GraphResponse, MemberListsByRole)
{
    const QJsonObject page{{QStringLiteral("value"),
                            QJsonArray{Member(QStringLiteral("a"), {QStringLiteral("Owner")}),
                                       Member(QStringLiteral("b"), {}),
                                       Member(QStringLiteral("c"), {QStringLiteral("guest")})}}};
    using L = TTeamsResponseListMembers::TListType;
    const struct
    {
        L Type;
        QStringList Ids;
    } cases[] = {
        {L::All, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {L::Students, {QStringLiteral("b"), QStringLiteral("c")}},
        {L::Owners, {QStringLiteral("a")}},
    };
    for (const auto& c : cases) {
        TTeamsResponseListMembers members;
        EXPECT_EQ(members.ListType(), L::All);
        members.SetListType(c.Type);
        members.ParseResponse(page);
        QStringList ids;
        for (TaadUserConversationMember* m : members.List())
            ids << m->id();
        EXPECT_EQ(ids, c.Ids) << int(c.Type);
    }
    TTeamsResponseListMembers owners;
    owners.SetListType(L::Owners);
    owners.ParseResponse(page);
    EXPECT_EQ(owners.List().at(0)->userId(), QStringLiteral("a-user"));
}

TEST(GraphResponse, BulkAdditionIsAllOkUntilAnItemHasAnError)
{
    TTeamsResponseAddMembers result;
    EXPECT_TRUE(result.AllOK());
    result.ParseResponse(ParseObject(QStringLiteral(
        R"({"value":[{"@odata.type":"#microsoft.graph.aadUserConversationMemberResult","userId":"u1","error":null}]})")));
    EXPECT_TRUE(result.AllOK());
    result.ParseResponse(ParseObject(QStringLiteral(
        R"({"value":[{"userId":"u2","error":{"code":"NotFound","message":"User not found","details":[{"code":"x","message":"y"}]}}]})")));
    EXPECT_FALSE(result.AllOK());
    ASSERT_EQ(result.Count(), 2);
    const auto* failed = result.List().at(1);
    EXPECT_EQ(failed->userId(), QStringLiteral("u2"));
    EXPECT_EQ(failed->errorField()->code(), QStringLiteral("NotFound"));
    EXPECT_EQ(failed->errorField()->detailsField()->Items(0)->message(), QStringLiteral("y"));
    EXPECT_FALSE(result.List().at(0)->HasError());
}

TEST(GraphResponse, ObjectAnswersThatDoNotFitLeaveNoData)
{
    TUserResponse user;
    user.ParseResponse(ParseObject(QStringLiteral(R"({"id":"1","displayName":"Een","accountEnabled":true})")));
    ASSERT_NE(user.GetData(), nullptr);
    EXPECT_EQ(user.GetData()->displayName(), QStringLiteral("Een"));
    EXPECT_TRUE(user.GetData()->accountEnabled());

    // A member of the wrong kind: no exception, no data.
    EXPECT_NO_THROW(user.ParseResponse(ParseObject(QStringLiteral(R"({"id":"2","accountEnabled":"ja"})"))));
    EXPECT_EQ(user.Data(), nullptr);

    TTeamResponse team;
    team.SetData(new TUser);
    EXPECT_NE(team.Data(), nullptr);
    EXPECT_EQ(team.GetData(), nullptr);
}

TEST(GraphResponse, AFreshErrorIsEmpty)
{
    TMsGraphBaseResponse response;
    ASSERT_NE(response.Error(), nullptr);
    EXPECT_EQ(response.Error()->code(), QString());
    EXPECT_EQ(response.Error()->message(), QString());
    response.SetError(new TGraphError(QStringLiteral("c"), QStringLiteral("m")));
    EXPECT_EQ(response.Error()->message(), QStringLiteral("m"));
    response.SetStatusCode(204);
    EXPECT_TRUE(response.ResponseSucces());
    response.SetStatusCode(300);
    EXPECT_FALSE(response.ResponseSucces());
}
