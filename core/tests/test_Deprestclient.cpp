// The department REST client against a loopback HTTPS peer (dep_peer.py)
// with a self-signed certificate made for the test: retries, status
// handling, list queries, paging, keys per API type and the request log.

#include "exchange/deptapi/Depberoepskwalificaties.h"
#include "exchange/deptapi/Depmodels.h"
#include "exchange/deptapi/Deprestclient.h"
#include "exchange/deptapi/Depstructuuronderdelen.h"
#include "net/Httplog.h"
#include "net/Secrets.h"
#include "rtl/Inifiles.h"

#include "Peerprocess.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// The peer process, shared by the tests of the suite.
class TDepPeer : public THttpsTestPeer
{
public:
    // Hides the base's Start and fills in what is fixed for this suite: the script one level above
    // the data directory and the folder with the deptapi fixtures. On false, SetUpTestSuite keeps
    // error so that the tests can show it.
    bool Start(QString& error)
    {
        return THttpsTestPeer::Start(Testpaths::Path(Testpaths::DataDir, "/../dep_peer.py"),
                                     {Testpaths::Path(Testpaths::DataDir, "/deptapi")}, error,
                                     QStringLiteral("dep-peer"));
    }
};

// Gives one entry per request, in the order of arrival. A request without a query gives an empty
// string instead of being dropped, so the length of the result still counts the requests.
QStringList Queries(const QList<QJsonObject>& requests)
{
    QStringList result;
    for (const QJsonObject& r : requests)
        result << r.value(QStringLiteral("query")).toString();
    return result;
}

} // namespace

// One peer process serves the suite, while googletest makes a new fixture object, and so a new Api
// and empty Waits, for each test. The peer's record of requests outlives a test. Reading it with
// Requests() also empties it, so a test sees what arrived since the last read.
class DepRestClientTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Peer = new TDepPeer;
        // A failed start leaves Peer null and the reason in PeerError. SetUp turns that into a
        // failure of each test, with the reason in its text.
        if (!Peer->Start(PeerError)) {
            delete Peer;
            Peer = nullptr;
        }
    }
    static void TearDownTestSuite()
    {
        delete Peer;
        Peer = nullptr;
    }

    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so the bodies may use Peer
        // without a check of their own.
        ASSERT_NE(Peer, nullptr) << PeerError.toStdString();
        Peer->Requests(50); // what an earlier test left
        TDepApiSettings settings = TDepApiSettings::Defaults();
        settings.BaseURL = Peer->Base();
        Api = std::make_unique<TDepTabelAPi>(settings);
        // The certificate is self-signed, so no authority the system knows vouches for it. The
        // client has to be given it before the first call or the TLS handshake fails.
        Api->Client()->SetCAFile(Peer->CertFile());
        // Takes the place of real waiting: the pauses between attempts are recorded in
        // milliseconds and cost no time.
        Api->SetSleeper([this](int ms) { Waits << ms; });
    }

    static inline TDepPeer* Peer = nullptr;
    static inline QString PeerError;
    std::unique_ptr<TDepTabelAPi> Api;
    QList<int> Waits;
};

// The path scripts the peer, one status per attempt. Two answers of 500 lead to pauses of 500 and
// 1000 ms, and the third attempt gets the 200. DoGet returns the base type; the class passed to it
// decides which object is made from the answer.
TEST_F(DepRestClientTest, Status500IsRetriedTwiceThenTheAnswerIsMapped)
{
    const std::unique_ptr<TDepBase> answer =
        Api->DoGet(QStringLiteral("/seq/500,500,200/eerst"), TDepMeta::StaticClass(), TDepTabelAPi::ApiInstelling());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->ClassName(), QStringLiteral("TDepMeta"));
    EXPECT_EQ(static_cast<TDepMeta&>(*answer).total_elements(), 3); // the third attempt
    EXPECT_EQ(Waits, (QList<int>{500, 1000}));
    EXPECT_EQ(Peer->Requests().size(), 3);
}

// Only a 500 is tried again. Other refusals raise at once, also when they follow a retried 500.
TEST_F(DepRestClientTest, StatusErrorsRaiseProtocolExceptions)
{
    struct Case
    {
        const char* Resource;
        int Code;
        const char* ErrorMessage;
        const char* Message; // the message, or a part of it
        qsizetype Requests;
        QList<int> Waits;
    };
    // A single status in the path holds for all attempts, so "/seq/500/altijd" takes three
    // requests and both pauses before it gives up. In "/seq/500,503/bezet" the 500 costs one pause
    // of 500 ms and the 503 then ends the call, which makes two requests.
    const Case cases[] = {
        {"/seq/500/altijd", 500, "Internal server error", "Herhaalde pogingen zijn mislukt, probeer later opnieuw.", 3,
         {500, 1000}},
        {"/seq/503,200/bezet", 503, "Service unavailable", "Service is niet beschikbaar, probeer later opnieuw.", 1, {}},
        {"/seq/500,503/bezet", 503, "Service unavailable", "Service is niet beschikbaar, probeer later opnieuw.", 2,
         {500}},
        // Refusals no longer read as empty answers.
        {"/instellingsgegevens/instelling/v2/instelling/404", 404, "Not Found", "status 404 (Not Found)", 1, {}},
        {"/seq/401/sleutel", 401, "Unauthorized", "status 401", 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Resource);
        // Waits belongs to the fixture and would carry the pauses of the previous case along. The
        // peer's record needs no such step, as the check at the end of each turn empties it.
        Waits.clear();
        try {
            Api->DoGet(QString::fromLatin1(c.Resource), TDepMeta::StaticClass(), TDepTabelAPi::ApiInstelling());
            ADD_FAILURE() << "no error";
        } catch (const EHTTPProtocolException& e) {
            EXPECT_EQ(e.ErrorCode(), c.Code);
            EXPECT_EQ(e.ErrorMessage(), QString::fromLatin1(c.ErrorMessage));
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.Message))) << e.Message().toStdString();
        }
        EXPECT_EQ(Waits, c.Waits);
        EXPECT_EQ(Peer->Requests().size(), c.Requests);
    }
    // Through an operation: the importer sees the 404 instead of an empty
    // institution.
    EXPECT_THROW(Api->GetInstelling(404), EHTTPProtocolException);
}

// With FirstCall set, a query with size=1 first asks how many elements there are, and a second one
// asks for that number, here 1234. When the probe reports nothing, as for "leeg", the second query
// goes out without a size. With FirstCall off there is one query, holding the filter alone.
TEST_F(DepRestClientTest, ListQueryProbesForTheSizeAndAsksForEverything)
{
    struct Case
    {
        TDepFilter Filter;
        bool FirstCall;
        QStringList Queries;
    };
    const Case cases[] = {
        {{}, true, {QStringLiteral("size=1"), QStringLiteral("size=1234")}},
        {{{QStringLiteral("filter_schooljaar"), QStringLiteral("leeg")}},
         true,
         {QStringLiteral("filter_schooljaar=leeg&size=1"), QStringLiteral("filter_schooljaar=leeg")}},
        {{}, false, {QString()}},
        {{{QStringLiteral("filter_instelling_nummer"), QStringLiteral("100")}},
         false,
         {QStringLiteral("filter_instelling_nummer=100")}},
        // A value cannot add parameters of its own.
        {{{QStringLiteral("filter_schooljaar"), QStringLiteral("2024&size=1 x")}},
         true,
         {QStringLiteral("filter_schooljaar=2024%26size%3D1%20x&size=1"),
          QStringLiteral("filter_schooljaar=2024%26size%3D1%20x&size=1234")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Queries.join(QLatin1Char(' ')).toStdString());
        const auto answer = Api->GetInstellingen(c.Filter, c.FirstCall);
        ASSERT_TRUE(answer);
        // Read once and kept, because a second call to Requests() would no longer return these
        // requests.
        const QList<QJsonObject> requests = Peer->Requests();
        EXPECT_EQ(Queries(requests), c.Queries);
        for (const QJsonObject& r : requests)
            EXPECT_EQ(r.value(QStringLiteral("path")).toString(),
                      QStringLiteral("/instellingsgegevens/instelling/v2/instelling"));
    }
}

// The pages AB, CD and E are each appended from back to front, which gives BA, DC and E. The order
// of the pages themselves is kept. The null QDateTime adds no parameter to the queries.
TEST_F(DepRestClientTest, PagesOfGroupsArriveEachReversed)
{
    TStructuuronderdeelgroepen groepen;
    Api->GetAllStructuuronderdeelGroepen(QDateTime(), groepen);
    QString order;
    for (const TDepStructuurOnderdeelGroep* groep : groepen)
        order += groep->structuuronderdeel_groep_nummer();
    EXPECT_EQ(order, QStringLiteral("BADCE"));
    // The walk ends with the third page: no fourth request is made to find out that there is
    // nothing more.
    EXPECT_EQ(Queries(Peer->Requests()),
              (QStringList{QStringLiteral("pagenr=1&size=100"), QStringLiteral("pagenr=2&size=100"),
                           QStringLiteral("pagenr=3&size=100")}));
}

// The list of groups is fetched on each call, and a detail only for a code that is no key in the
// dictionary yet.
TEST_F(DepRestClientTest, LocalGroupsFetchOnlyWhatTheDictionaryLacks)
{
    const auto type = TDepTabelAPi::TOnderwijsAanbodType::bao;
    TDepAGDict dict;
    // Empty details are enough here, since the presence of the key counts and not what the detail
    // holds.
    dict[101] = std::make_unique<TDepAGDetail>();
    dict[102] = std::make_unique<TDepAGDetail>();
    Api->GetLokaleAdministratieveGroepen(type, dict, {}, false);
    EXPECT_EQ(Peer->Requests().size(), 1);
    EXPECT_TRUE(Waits.isEmpty());

    // With 102 gone the next call makes two requests: the list, then the detail of 102 with a
    // pause of 200 ms. 101 is still present and is not asked for again.
    dict.erase(102);
    Api->GetLokaleAdministratieveGroepen(type, dict, {}, false);
    const QList<QJsonObject> requests = Peer->Requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[1].value(QStringLiteral("path")).toString(),
              QStringLiteral("/instellingsgegevens/onderwijsaanbod_bao/v2/administratievegroep/102"));
    EXPECT_EQ(Waits, QList<int>{200});
    ASSERT_EQ(dict.count(102), 1u);
    EXPECT_EQ(dict.at(102)->administratievegroep_code(), 102);
    EXPECT_EQ(dict.at(102)->structuuronderdeel()->structuuronderdeel_nummer(), QStringLiteral("SO-123"));
}

TEST_F(DepRestClientTest, EachApiTypeSendsItsKeyAndAcceptsJson)
{
    // The two calls go to different API types, and their order decides which request has index 0
    // and which has index 1 below.
    const auto instelling = Api->GetInstelling(100);
    ASSERT_TRUE(instelling);
    EXPECT_EQ(instelling->instelling_nummer(), 100);
    const auto lijst = Api->GetBeroepsKwalificaties();
    ASSERT_TRUE(lijst);
    EXPECT_EQ(lijst->gegevens()->GetdeelkwalificiatieCount(), 7);
    const QList<QJsonObject> requests = Peer->Requests();
    ASSERT_EQ(requests.size(), 2);
    // The lookup is case-sensitive and gives an empty string for a missing header, so names are
    // passed in the lower case in which the peer reports them.
    const auto header = [&](int i, const char* name) {
        return requests[i].value(QStringLiteral("headers")).toObject().value(QString::fromLatin1(name)).toString();
    };
    EXPECT_EQ(header(0, "x-api-key"), TDepApiSettings::DefaultInstellingKey());
    EXPECT_EQ(header(1, "x-api-key"), TDepApiSettings::DefaultBeroepsKwalificatieKey());
    EXPECT_EQ(header(0, "accept"), QStringLiteral("application/json;charset=UTF-8"));
    EXPECT_EQ(header(1, "accept"), QStringLiteral("application/json;charset=UTF-8"));
    // "Instelling" is compared exactly: any other spelling is the other API.
    EXPECT_EQ(Api->Client()->ApiKey(QStringLiteral("instelling")), TDepApiSettings::DefaultBeroepsKwalificatieKey());
}

TEST_F(DepRestClientTest, NoKeyReachesTheLog)
{
    QStringList log;
    // The callback refers to a local of this test while the client belongs to the fixture, so the
    // client must make no call after the body ends.
    Api->Client()->SetOnLog([&](const THttpLogEntry& entry) { log << Httplog::FormatEntry(entry); });
    Api->GetInstelling(100);
    Api->GetBeroepsKwalificaties();
    EXPECT_THROW(Api->GetInstelling(404), EHTTPProtocolException);
    Peer->Requests();
    const QString text = log.join(QLatin1Char('\n'));
    // One entry per request, the refused one included: a key could leak through the text of an
    // error as well.
    ASSERT_EQ(log.size(), 3);
    // Shows that request headers do reach the log. Without this, the two checks below would also
    // pass for a log that leaves headers out.
    EXPECT_TRUE(text.contains(QStringLiteral("x-api-key"), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_FALSE(text.contains(TDepApiSettings::DefaultInstellingKey())) << text.toStdString();
    EXPECT_FALSE(text.contains(TDepApiSettings::DefaultBeroepsKwalificatieKey())) << text.toStdString();
}

TEST_F(DepRestClientTest, QualificationTextIsOnePathSegment)
{
    // The slashes in "BK/../x y" become %2F and the space %20. The dots stay as they are, because
    // between encoded slashes they no longer form a segment of their own.
    for (const auto& [given, sent] : {std::pair{"BK00011-3", "/beroepskwalificatie/v1/BK00011-3"},
                                      std::pair{"BK/../x y", "/beroepskwalificatie/v1/BK%2F..%2Fx%20y"}}) {
        SCOPED_TRACE(given);
        const auto answer = Api->GetBeroepsKwalificatie(QString::fromLatin1(given));
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->beroepskwalificatie()->titel(), QStringLiteral("Kok"));
        const QList<QJsonObject> requests = Peer->Requests();
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests[0].value(QStringLiteral("path")).toString(), QString::fromLatin1(sent));
    }
    // A segment of dots would climb the path: refused before sending.
    EXPECT_THROW(Api->GetBeroepsKwalificatie(QStringLiteral("..")), EClientError);
    EXPECT_THROW(Api->GetBeroepsKwalificatie(QStringLiteral(".")), EClientError);
    // Shows that both refusals came before a request went out.
    EXPECT_TRUE(Peer->Requests().isEmpty());
}

// The group lists answer null when the connection fails but let a refusal by the server through,
// so a caller can tell an unreachable service from a rejected request.
TEST_F(DepRestClientTest, AdministrativeGroupListsSwallowAllButProtocolErrors)
{
    const auto type = TDepTabelAPi::TOnderwijsAanbodType::dko;
    // The peer knows no dko offer: a 404 passes.
    EXPECT_THROW(Api->GetAdministratieveGroepen(type, {}, true), EHTTPProtocolException);
    EXPECT_THROW(Api->GetIngerichteAdministratieveGroepen(type, {}, false), EHTTPProtocolException);
    Peer->Requests();

    // Nobody listens: the lists give none, the other operations pass the error.
    TDepApiSettings closed = TDepApiSettings::Defaults();
    closed.BaseURL = QStringLiteral("https://127.0.0.1:1");
    TDepTabelAPi nowhere(closed);
    EXPECT_EQ(nowhere.GetAdministratieveGroepen(type, {}, true), nullptr);
    EXPECT_EQ(nowhere.GetIngerichteAdministratieveGroepen(type, {}, true), nullptr);
    TDepAGDict dict;
    // This variant has no result to return as null. A failed connection shows as a dictionary that
    // stays empty.
    nowhere.GetAdministratieveGroepenMetInfo(type, dict, {}, true);
    EXPECT_TRUE(dict.empty());
    EXPECT_THROW(nowhere.GetInstelling(1), ENetError);
}

// Needs no peer and so no fixture, as the calls end before a connection is made. The group list is
// included on purpose: it swallows a failed connection, but a missing address still gets through.
TEST(DepRestClient, WithoutAddressEveryCallStopsNamingTheSetting)
{
    TDepTabelAPi api(TDepApiSettings::Defaults());
    // Counts pauses, not requests. Zero at the end means that the missing address was not treated
    // as something to retry.
    int calls = 0;
    api.SetSleeper([&](int) { ++calls; });
    for (const auto& call : std::initializer_list<std::function<void()>>{
             [&] { api.GetInstelling(1); },
             [&] { api.GetAdministratieveGroepen(TDepTabelAPi::TOnderwijsAanbodType::so, {}, true); },
             [&] {
                 TDepAGDict dict;
                 api.GetLokaleAdministratieveGroepen(TDepTabelAPi::TOnderwijsAanbodType::so, dict, {}, true);
             }}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const EClientError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("\"BasisAdres\""))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QStringLiteral("[DepartementAPI]")));
        }
    }
    EXPECT_EQ(calls, 0);
    // An answer's link never sends the keys to another host.
    TDepApiSettings settings = TDepApiSettings::Defaults();
    settings.BaseURL = QStringLiteral("https://127.0.0.1:1");
    TDepTabelAPi elders(settings);
    EXPECT_THROW(elders.DoGet(QStringLiteral("https://elders.example/x"), TDepMeta::StaticClass(),
                              TDepTabelAPi::ApiInstelling()),
                 EClientError);
}

// A key typed into the settings file as plain text is used as it stands, and loading replaces it
// in the file by its sealed form. A later load gives the plain key again, so callers do not notice
// the sealing.
TEST(DepRestClient, KeysAreSettingsStoredSealed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Set before the first load, so that the test works with a temporary configuration directory.
    qputenv("QUMO_CONFIG_DIR", dir.path().toUtf8());
    TMemIniFile ini(dir.filePath(QStringLiteral("instellingen.ini")));

    TDepApiSettings settings = TDepApiSettings::Load(ini);
    EXPECT_EQ(settings.BaseURL, QString());
    EXPECT_EQ(settings.InstellingKey, QStringLiteral("Qw7Ty2Pn5Lk8Hc3Vb6Nm9Xz4Rd1Sf0Gj"));
    EXPECT_EQ(settings.BeroepsKwalificatieKey, QStringLiteral("Mh3Kp8Wr2Jt6Ye9Ua4Io7Bs1Dv5Cx0Zn"));

    ini.WriteString(QStringLiteral("DepartementAPI"), QStringLiteral("BasisAdres"), QStringLiteral("https://api.example.test/"));
    ini.WriteString(QStringLiteral("DepartementAPI"), QStringLiteral("SleutelInstelling"), QStringLiteral("eigen-sleutel-1234"));
    settings = TDepApiSettings::Load(ini);
    EXPECT_EQ(settings.InstellingKey, QStringLiteral("eigen-sleutel-1234"));
    // Each key falls back to its default by itself: setting one does not touch the other.
    EXPECT_EQ(settings.BeroepsKwalificatieKey, TDepApiSettings::DefaultBeroepsKwalificatieKey());
    const QString stored = ini.ReadString(QStringLiteral("DepartementAPI"), QStringLiteral("SleutelInstelling"), QString());
    EXPECT_TRUE(Secrets::IsSealed(stored));
    EXPECT_FALSE(stored.contains(QStringLiteral("eigen-sleutel")));
    EXPECT_EQ(TDepApiSettings::Load(ini).InstellingKey, QStringLiteral("eigen-sleutel-1234"));

    // The client keeps the address without its closing slash, so that hrefs
    // cut after it start with "/".
    TDepRestclient client(settings);
    EXPECT_EQ(client.BaseURL(), QStringLiteral("https://api.example.test"));
    // The environment belongs to the whole process. Tests that run later would otherwise be
    // pointed at a directory that is removed with dir.
    qunsetenv("QUMO_CONFIG_DIR");
}
