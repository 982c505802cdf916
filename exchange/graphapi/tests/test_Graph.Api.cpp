// The Graph REST client against a loopback HTTPS peer (data/graph_peer.py)
// with a self-signed certificate made for the test: the token check with
// tokens made by PyJWT, paging, object answers, empty answers, answers that
// are no object, Graph's error objects, the order of the callbacks, the log
// texts and their redaction, and next links to another host.

#include "Graph.Api.h"
#include "Graph.Team.h"
#include "Graph.User.h"
#include "Graphtesthelpers.h"
#include "Peerprocess.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace {

// The peer process, shared by the tests of the suite.
class TGraphPeer : public THttpsTestPeer
{
public:
    bool Start(QString& error)
    {
        return THttpsTestPeer::Start(Graphtest::DataFile(QStringLiteral("graph_peer.py")),
                                     {Testpaths::Path(Testpaths::DataDir)}, error, QStringLiteral("graph-peer"));
    }

    QString Host() const { return Base(); }
};

QStringList Paths(const QList<QJsonObject>& requests)
{
    QStringList result;
    for (const QJsonObject& r : requests)
        result << r.value(QStringLiteral("method")).toString() + QLatin1Char(' ') + r.value(QStringLiteral("path")).toString();
    return result;
}

// What a call reported, in order.
struct TCallRecord
{
    QStringList Events;
    int LogStatus = 0;
    QString LogRequest;
    QString LogResponse;
    QString LogError;
    bool LogSuccess = false;
    int AfterStatus = 0;
    QString NotFound;
};

// A user body with a password profile and a token, as the user bodies of
// the tenant synchronisation carry them.
class TTestPasswordProfile : public TGraphObject
{
    QUMO_CLASS(TTestPasswordProfile)
public:
    QString password;
    bool forceChangePasswordNextSignIn = true;
};

class TTestSecretUser : public TUser
{
    QUMO_CLASS(TTestSecretUser)
public:
    TTestSecretUser() : FProfile(std::make_unique<TTestPasswordProfile>()) {}
    TTestPasswordProfile* Profile() const { return FProfile.get(); }
    QString idToken;

private:
    std::unique_ptr<TTestPasswordProfile> FProfile;
};

} // namespace

QUMO_BEGIN_CLASS(TTestPasswordProfile, TGraphObject)
    .String("password", &TTestPasswordProfile::password, &TTestPasswordProfile::password)
    .Bool("forceChangePasswordNextSignIn", &TTestPasswordProfile::forceChangePasswordNextSignIn,
          &TTestPasswordProfile::forceChangePasswordNextSignIn)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TTestSecretUser, TUser)
    .Object<TTestPasswordProfile>("passwordProfile", &TTestSecretUser::Profile)
    .String("id_token", &TTestSecretUser::idToken, &TTestSecretUser::idToken)
QUMO_END_CLASS

namespace {
const bool secretUserJson = Graph::Types::Describe<TTestSecretUser>().Done();
const bool profileJson = Graph::Types::Describe<TTestPasswordProfile>().Done();
} // namespace

class GraphApiTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Peer = new TGraphPeer;
        if (!Peer->Start(PeerError)) {
            delete Peer;
            Peer = nullptr;
            return;
        }
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        Token = Graphtest::MakeToken(now + 3600);
        RefreshedToken = Graphtest::MakeToken(now + 7200, QStringLiteral("vernieuwd"));
    }
    static void TearDownTestSuite()
    {
        delete Peer;
        Peer = nullptr;
        Graph::Types::SetGraphHost(QString());
        Graph::Types::SetGraphCAFile(QString());
    }

    void SetUp() override
    {
        ASSERT_NE(Peer, nullptr) << PeerError.toStdString();
        ASSERT_EQ(Token.count(QLatin1Char('.')), 2) << "PyJWT gaf geen token";
        Peer->Requests(50); // what an earlier test left
        Graph::Types::SetGraphHost(Peer->Host());
        Graph::Types::SetGraphCAFile(Peer->CertFile());
        Api = std::make_unique<TMSGraphAPI>(Token, QStringLiteral("refresh-1"));
    }

    // Records the callbacks of the next calls in Record.
    void Watch()
    {
        Api->OnLog = [this](int status, const QString& request, const QString& response, const QString& error,
                            bool success) {
            Record.Events << QStringLiteral("log");
            Record.LogStatus = status;
            Record.LogRequest = request;
            Record.LogResponse = response;
            Record.LogError = error;
            Record.LogSuccess = success;
        };
        Api->OnAfterRequest = [this](TMsGraphBaseResponse* response) {
            Record.Events << QStringLiteral("after");
            Record.AfterStatus = response->StatusCode();
        };
        Api->OnError = [this] { Record.Events << QStringLiteral("error"); };
        Api->OnObjectNotFound = [this](const QString& id) {
            Record.Events << QStringLiteral("notfound");
            Record.NotFound = id;
        };
    }

    QString Base() const { return Peer->Host() + QStringLiteral("/v1.0"); }

    static inline TGraphPeer* Peer = nullptr;
    static inline QString PeerError;
    static inline QString Token;
    static inline QString RefreshedToken;
    std::unique_ptr<TMSGraphAPI> Api;
    TCallRecord Record;
};

TEST_F(GraphApiTest, TokenValidFromTwoWholeMinutes)
{
    const QDateTime expiry = TMSGraphAPI::GetAccessTokenExpirationTime(Token);
    ASSERT_TRUE(expiry.isValid());
    EXPECT_LE(qAbs(expiry.toSecsSinceEpoch() - (QDateTime::currentSecsSinceEpoch() + 3600)), 120);

    const struct
    {
        int SecondsAhead;
        bool Valid;
    } cases[] = {{-10, false}, {90, false}, {119, false}, {120, true}, {130, true}};
    for (const auto& c : cases) {
        Api->SetClock([expiry, c] { return expiry.addSecs(-c.SecondsAhead); });
        TMsGraphListIdsResponse deleted;
        if (c.Valid) {
            EXPECT_NO_THROW(Api->Delete(QStringLiteral("groups/G1"), &deleted)) << c.SecondsAhead;
            EXPECT_EQ(deleted.StatusCode(), 204) << c.SecondsAhead;
        } else {
            try {
                Api->Delete(QStringLiteral("groups/G1"), &deleted);
                ADD_FAILURE() << "geen fout bij " << c.SecondsAhead;
            } catch (const EAccesstokenExpired& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Accesstoken expired"));
            }
            EXPECT_EQ(deleted.StatusCode(), 0);
        }
    }
    EXPECT_EQ(Paths(Peer->Requests()), (QStringList{QStringLiteral("DELETE /v1.0/groups/G1"),
                                                    QStringLiteral("DELETE /v1.0/groups/G1")}));

    // Get reports the failed check in the response instead.
    Api->SetClock([expiry] { return expiry.addSecs(-90); });
    TTeamResponse team;
    Api->Get(QStringLiteral("teams/T1"), &team);
    EXPECT_EQ(team.StatusCode(), 401);
    EXPECT_EQ(team.Error()->code(), QStringLiteral("Ongeldig access token"));
    EXPECT_EQ(team.Error()->message(), QStringLiteral("Accesstoken expired"));

    TMSGraphAPI empty(QString(), QStringLiteral("r"));
    TUser user;
    TUserResponse created;
    try {
        empty.Post(&user, &created);
        ADD_FAILURE() << "geen fout zonder token";
    } catch (const EAccesstokenExpired& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Need a valid accesstoken"));
    }
    EXPECT_TRUE(Peer->Requests().isEmpty());
}

TEST_F(GraphApiTest, RefreshNeedsBothTokens)
{
    const QDateTime expiry = TMSGraphAPI::GetAccessTokenExpirationTime(Token);
    Api->SetClock([expiry] { return expiry.addSecs(-30); });
    QStringList asked;
    Api->OnTokenExpired = [&asked](const QString& refresh) {
        asked << refresh;
        return TTokenPair{RefreshedToken, QString()};
    };
    TMsGraphListIdsResponse response;
    EXPECT_THROW(Api->Delete(QStringLiteral("groups/G1"), &response), EAccesstokenExpired);
    EXPECT_EQ(asked, QStringList{QStringLiteral("refresh-1")});
    EXPECT_EQ(Api->Accesstoken(), Token);
    EXPECT_TRUE(Peer->Requests().isEmpty());

    Api->OnTokenExpired = [](const QString&) { return TTokenPair{RefreshedToken, QStringLiteral("refresh-2")}; };
    Api->Delete(QStringLiteral("groups/G1"), &response);
    EXPECT_EQ(response.StatusCode(), 204);
    EXPECT_EQ(Api->Accesstoken(), RefreshedToken);
    EXPECT_EQ(Api->Refreshtoken(), QStringLiteral("refresh-2"));
    const QList<QJsonObject> requests = Peer->Requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.at(0).value(QStringLiteral("headers")).toObject().value(QStringLiteral("authorization")).toString(),
              RefreshedToken);
}

TEST_F(GraphApiTest, ListPagesAreFollowedInOrder)
{
    Watch();
    TUsersResponse users;
    Api->Get(QStringLiteral("pages/1"), &users);
    EXPECT_EQ(users.StatusCode(), 200);
    QStringList names;
    for (TUser* user : users.List())
        names << user->displayName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Eerste"), QStringLiteral("Tweede"), QStringLiteral("Derde"),
                                  QStringLiteral("Vierde"), QStringLiteral("Vijfde")}));
    EXPECT_TRUE(users.oDataNextLink().isEmpty());
    EXPECT_EQ(Paths(Peer->Requests()), (QStringList{QStringLiteral("GET /v1.0/pages/1"), QStringLiteral("GET /v1.0/pages/2"),
                                                    QStringLiteral("GET /v1.0/pages/3")}));
    EXPECT_EQ(Record.Events, (QStringList{QStringLiteral("log"), QStringLiteral("log"), QStringLiteral("log"),
                                          QStringLiteral("after")}));
    // A GET logs its address and an empty body.
    EXPECT_EQ(Record.LogRequest, Base() + QStringLiteral("/pages/3\r\n"));
    EXPECT_TRUE(Record.LogSuccess);
}

TEST_F(GraphApiTest, AnObjectAnswerSendsOneRequest)
{
    TTeamResponse team;
    Api->Get(QStringLiteral("teams/T1"), &team);
    EXPECT_EQ(team.StatusCode(), 200);
    ASSERT_NE(team.GetData(), nullptr);
    EXPECT_EQ(team.GetData()->displayName(), QStringLiteral("3B Wiskunde"));
    EXPECT_EQ(Paths(Peer->Requests()), QStringList{QStringLiteral("GET /v1.0/teams/T1")});
    EXPECT_TRUE(team.JsonReponse().contains(QStringLiteral("@odata.nextLink")));
    EXPECT_EQ(Api->RespBody(), team.JsonReponse());
}

TEST_F(GraphApiTest, DeleteWithoutContentLogsThenCallsAfterRequest)
{
    Watch();
    TMsGraphListIdsResponse response;
    Api->Delete(QStringLiteral("groups/G1"), &response);
    EXPECT_EQ(response.StatusCode(), 204);
    EXPECT_EQ(Record.Events, (QStringList{QStringLiteral("log"), QStringLiteral("after")}));
    EXPECT_EQ(Record.LogStatus, 204);
    EXPECT_EQ(Record.LogResponse, QString());
    EXPECT_EQ(Record.LogRequest, Base() + QStringLiteral("/groups/G1\r\n"));
    EXPECT_EQ(Record.AfterStatus, 204);
    EXPECT_EQ(Api->ReqBody(), QString());

    // A missing object is reported by the last segment of its path.
    Record = {};
    Api->Delete(QStringLiteral("missing/abc-123"), &response);
    EXPECT_EQ(response.StatusCode(), 404);
    EXPECT_EQ(Record.NotFound, QStringLiteral("abc-123"));
    EXPECT_EQ(response.Error()->code(), QStringLiteral("Request_ResourceNotFound"));
    EXPECT_FALSE(Record.Events.contains(QStringLiteral("error")));
}

TEST_F(GraphApiTest, AJsonArrayIsAnUnexpectedError)
{
    Watch();
    TTeam team;
    TTeamResponse posted;
    Api->Post(&team, &posted, QStringLiteral("array"));
    EXPECT_EQ(posted.StatusCode(), 501);
    EXPECT_EQ(posted.Error()->code(), QStringLiteral("Unexpected post error"));
    EXPECT_EQ(posted.Error()->message(), QStringLiteral("Invalid response on post : no json object"));
    // The after-request callback saw the answer before the error was set.
    EXPECT_EQ(Record.Events, (QStringList{QStringLiteral("log"), QStringLiteral("after")}));
    EXPECT_EQ(Record.AfterStatus, 200);

    TMsGraphListIdsResponse deleted;
    Api->Delete(QStringLiteral("array"), &deleted);
    EXPECT_EQ(deleted.Error()->message(), QStringLiteral("Invalid response on post : no json object"));

    Record = {};
    TTeamsResponse listed;
    Api->Get(QStringLiteral("array"), &listed);
    EXPECT_EQ(listed.StatusCode(), 501);
    EXPECT_EQ(listed.Error()->code(), QStringLiteral("Unexpected get error"));
    EXPECT_EQ(listed.Error()->message(), QStringLiteral("Invalid response on get : no json object"));
    EXPECT_EQ(Record.Events, QStringList{QStringLiteral("after")});
}

TEST_F(GraphApiTest, GraphErrorObjectsFillTheResponse)
{
    const QString errorMember = QString::fromUtf8(
        QJsonDocument(QJsonDocument::fromJson(Graphtest::ReadData(QStringLiteral("error_400.json")))
                          .object()
                          .value(QStringLiteral("error"))
                          .toObject())
            .toJson(QJsonDocument::Compact));
    const struct
    {
        const char* Kind;
        bool CallsOnError;
    } cases[] = {{"post", true}, {"patch", false}, {"get", true}};
    for (const auto& c : cases) {
        Record = {};
        Watch();
        TTeam team;
        TTeamResponse response;
        const QString kind = QString::fromLatin1(c.Kind);
        if (kind == QLatin1String("post"))
            Api->Post(&team, &response, QStringLiteral("bad"));
        else if (kind == QLatin1String("patch"))
            Api->Patch(&team, &response, QStringLiteral("bad"));
        else
            Api->Get(QStringLiteral("bad"), &response);
        EXPECT_EQ(response.StatusCode(), 400) << c.Kind;
        EXPECT_EQ(response.Error()->code(), QStringLiteral("BadRequest")) << c.Kind;
        EXPECT_EQ(response.Error()->message(), QStringLiteral("Invalid bind property name user in request.")) << c.Kind;
        EXPECT_EQ(QJsonDocument::fromJson(Api->RespBody().toUtf8()).toJson(QJsonDocument::Compact), errorMember.toUtf8())
            << c.Kind;
        EXPECT_EQ(Api->RespError(), response.Error()->message());
        EXPECT_EQ(Record.Events.contains(QStringLiteral("error")), c.CallsOnError) << c.Kind;
        EXPECT_EQ(Record.LogResponse, Api->RespBody()) << c.Kind;
        EXPECT_EQ(Record.LogError, QStringLiteral("Invalid bind property name user in request.")) << c.Kind;
        EXPECT_FALSE(Record.LogSuccess);
        EXPECT_EQ(response.Data(), nullptr);
    }
}

TEST_F(GraphApiTest, PostAndPatchSendTheBodyAndLogIt)
{
    Watch();
    TEducationTeam team;
    team.SetdisplayName(QStringLiteral("3B Wiskunde"));
    TCreateTeamResponse created;
    Api->Post(&team, &created);
    EXPECT_EQ(created.StatusCode(), 202);
    EXPECT_EQ(created.ID(), QStringLiteral("NEWTEAM"));
    EXPECT_EQ(Record.LogRequest, Base() + QStringLiteral("/teams\r\n") + Api->ReqBody());
    EXPECT_EQ(Api->ReqBody(), team.ToJsonStringPretty());

    TEducationTeamPATCH change;
    change.Setid(QStringLiteral("T1"));
    change.Setdescription(QStringLiteral("Nieuw"));
    TMsGraphListIdsResponse patched;
    Api->Patch(&change, &patched);
    EXPECT_EQ(patched.StatusCode(), 204);

    const QList<QJsonObject> requests = Peer->Requests();
    ASSERT_EQ(Paths(requests), (QStringList{QStringLiteral("POST /v1.0/teams"), QStringLiteral("PATCH /v1.0/teams/T1")}));
    const QJsonObject sent = Graphtest::ParseObject(requests.at(0).value(QStringLiteral("body")).toString());
    EXPECT_TRUE(sent.value(QStringLiteral("template@odata.bind")).toString().endsWith(QStringLiteral("/v1.0/teamsTemplates('educationClass')")));
    const QJsonObject headers = requests.at(0).value(QStringLiteral("headers")).toObject();
    EXPECT_EQ(headers.value(QStringLiteral("authorization")).toString(), Token);
    EXPECT_TRUE(headers.value(QStringLiteral("content-type")).toString().startsWith(QStringLiteral("application/json")));
    EXPECT_EQ(Graphtest::ParseObject(requests.at(1).value(QStringLiteral("body")).toString()),
              (QJsonObject{{QStringLiteral("id"), QStringLiteral("T1")}, {QStringLiteral("description"), QStringLiteral("Nieuw")}}));
}

TEST_F(GraphApiTest, TheLogHoldsNoPasswordOrToken)
{
    Watch();
    TTestSecretUser user;
    user.SetuserPrincipalName(QStringLiteral("jan.peeters@school.example"));
    user.Profile()->password = QStringLiteral("Verzonden-Wachtwoord-42");
    user.idToken = QStringLiteral("verzonden-id-token-3456");
    TUserResponse created;
    Api->Post(&user, &created);
    EXPECT_EQ(created.StatusCode(), 201);
    ASSERT_NE(created.GetData(), nullptr);

    // The peer received the real body.
    const QList<QJsonObject> requests = Peer->Requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests.at(0).value(QStringLiteral("body")).toString().contains(QStringLiteral("Verzonden-Wachtwoord-42")));
    EXPECT_TRUE(Api->ReqBody().contains(QStringLiteral("Verzonden-Wachtwoord-42")));

    const QString log = Record.LogRequest + Record.LogResponse + Record.LogError;
    for (const QString& secret :
         {QStringLiteral("Verzonden-Wachtwoord-42"), QStringLiteral("verzonden-id-token-3456"),
          QStringLiteral("Antwoord-Wachtwoord-77"), QStringLiteral("antwoord-access-token-1234"),
          QStringLiteral("antwoord-refresh-token-5678"), QStringLiteral("antwoord-id-token-9012"), Token})
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
    EXPECT_TRUE(Record.LogRequest.contains(QStringLiteral("\"password\":\"***\"")));
    EXPECT_TRUE(Record.LogResponse.contains(QStringLiteral("\"refresh_token\":\"***\"")));
    EXPECT_TRUE(Record.LogRequest.startsWith(Base() + QStringLiteral("/users\r\n")));
    EXPECT_TRUE(Record.LogRequest.contains(QStringLiteral("jan.peeters@school.example")));
    EXPECT_TRUE(Record.LogResponse.contains(QStringLiteral("87d349ed-44d7-43e1-9a83-5f2406dee5bd")));
}

TEST_F(GraphApiTest, ANextLinkToAnotherHostIsNotFollowed)
{
    Watch();
    TUsersResponse users;
    Api->Get(QStringLiteral("foreign"), &users);
    EXPECT_EQ(users.StatusCode(), 501);
    EXPECT_EQ(users.Error()->code(), QStringLiteral("Unexpected get error"));
    EXPECT_TRUE(users.Error()->message().contains(QStringLiteral("localhost")));
    EXPECT_EQ(users.Count(), 1);
    EXPECT_EQ(Paths(Peer->Requests()), QStringList{QStringLiteral("GET /v1.0/foreign")});
    EXPECT_EQ(Record.Events, (QStringList{QStringLiteral("log"), QStringLiteral("after")}));

    // The same holds for a link the caller left in the response.
    TUsersResponse left;
    left.SetoDataNextLink(QStringLiteral("https://elders.example/v1.0/users"));
    Api->Get(QStringLiteral("pages/1"), &left);
    EXPECT_EQ(left.StatusCode(), 501);
    EXPECT_TRUE(Peer->Requests().isEmpty());
}

TEST_F(GraphApiTest, FailuresOfCallbacksAndConnections)
{
    // A failing after-request callback becomes the call's error.
    Api->OnAfterRequest = [](TMsGraphBaseResponse*) { throw Exception(QStringLiteral("kapot")); };
    Api->OnLog = [](int, const QString&, const QString&, const QString&, bool) {
        throw Exception(QStringLiteral("log kapot"));
    };
    TMsGraphListIdsResponse response;
    Api->Delete(QStringLiteral("groups/G1"), &response);
    EXPECT_EQ(response.StatusCode(), 501);
    EXPECT_EQ(response.Error()->message(), QStringLiteral("kapot"));
    Peer->Requests();

    // No server: the connection failure is reported, nothing reaches the caller.
    Graph::Types::SetGraphHost(QStringLiteral("https://127.0.0.1:1"));
    Api->OnAfterRequest = nullptr;
    TTeamResponse team;
    EXPECT_NO_THROW(Api->Get(QStringLiteral("teams/T1"), &team));
    EXPECT_EQ(team.StatusCode(), 501);
    EXPECT_EQ(team.Error()->code(), QStringLiteral("Unexpected get error"));
    EXPECT_FALSE(team.Error()->message().isEmpty());

    // Nothing happens without a path or a response.
    Api->Get(QString(), &team);
    Api->Get(QStringLiteral("teams/T1"), nullptr);
}
