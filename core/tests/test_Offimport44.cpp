// The dual-learning, administrative-group and institution imports on the
// embedded server. The department's CSV files and APIs are served by a
// loopback HTTPS peer (data/offtables44/peer44.py) with a certificate made
// for the test; each scenario folder there holds the fixtures of one test.

#include "exchange/deptapi/Deprestclient.h"
#include "exchange/offtables/Admgroepimporter.h"
#include "exchange/offtables/Depapibron.h"
#include "exchange/offtables/Duaalimporters.h"
#include "exchange/offtables/Instellingimporter.h"
#include "exchange/offtables/Offtabelclient.h"
#include "exchange/offtables/Offtabellenimporter.h"
#include "Peerprocess.h"
#include "Testserver.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// Runs the loopback peer script with the fixture folder as its argument and turns the requests it
// recorded into string lists, so a test can check what an importer asked for as well as what it
// stored.
class TPeer44 : public THttpsTestPeer
{
public:
    bool Start(QString& error)
    {
        return THttpsTestPeer::Start(Testpaths::Path(Testpaths::DataDir, "/offtables44/peer44.py"),
                                     {Testpaths::Path(Testpaths::DataDir, "/offtables44")}, error,
                                     QStringLiteral("peer44"));
    }

    // The requests received since the last call: path, then the query pairs
    // as "name=value" (decoded).
    QList<QStringList> TakeRequests()
    {
        // The path is element 0 of an entry and the query pairs follow in the order received, so
        // tests index [0] for the path and use contains() for a filter such as
        // "filter_schooljaar=2024".
        QList<QStringList> result;
        for (const QJsonObject& o : Requests(100)) {
            QStringList request{o.value(QLatin1String("path")).toString()};
            for (const QJsonValue& pair : o.value(QLatin1String("query")).toArray())
                request << pair.toArray().at(0).toString() + QLatin1Char('=') +
                               pair.toArray().at(1).toString();
            result << request;
        }
        return result;
    }
};

// Shared by the tests of one suite. It stays null when the peer could not be started, and
// PeerError then holds the reason that SetUp reports.
TPeer44* Peer = nullptr;
QString PeerError;

// The fixed clock of the driver. With 10 May 2024 as today the next school year begins on
// 2024-09-01, the situation date the institution test looks for in the requests.
const QDateTime Today(QDate(2024, 5, 10), QTime(9, 0));
// The default "changed since" moment of Run; it comes back in the API requests as 2024-03-01.
const QDateTime Sinds(QDate(2024, 3, 1), QTime(0, 0));

// The driver on the test server, with API clients on the peer's scenario
// folder that never wait.
class TDriver44 : public TOffTabellenClientImporter, public IDepApiBron
{
public:
    using TOffTabellenClientImporter::TOffTabellenClientImporter;
    // Folder below the peer's base address, such as "ag" or "inst". CreateDepApi reads it when it
    // is called, so a fixture must set it before running an importer that uses the API.
    QString Scenario;

    // Hands out a new client per call, starting from the default settings and replacing just the
    // address, the CA file and the sleep function.
    std::unique_ptr<TDepTabelAPi> CreateDepApi() override
    {
        TDepApiSettings settings = TDepApiSettings::Defaults();
        settings.BaseURL = Peer->Base() + QLatin1Char('/') + Scenario;
        auto api = std::make_unique<TDepTabelAPi>(settings);
        // The peer's certificate was made for the test, so the client has to be told which CA file
        // to verify it against; without this the HTTPS connection would be refused.
        api->Client()->SetCAFile(Peer->CertFile());
        // The sleep function ignores its argument and returns at once, so pauses the client asks
        // for cost the test no time.
        api->SetSleeper([](int) {});
        return api;
    }
};

} // namespace

// Base fixture of the database tests. GoogleTest builds a new object per test, so the server,
// driver, log and parameter counter start afresh, while the peer process lives as long as the
// suite. Helpers fill tables through Exec and Param, run an importer through Run, and read results
// back through Value and the log.
class Offimport44Test : public ::testing::Test
{
protected:
    // Static and inherited, so the administrative-group and institution suites go through it too,
    // and each of them starts a peer of its own.
    static void SetUpTestSuite()
    {
        Peer = new TPeer44;
        if (!Peer->Start(PeerError)) {
            // Dropping the object and resetting the pointer is what lets SetUp recognise a failed
            // start; a fatal assertion here could not report per test.
            delete Peer;
            Peer = nullptr;
        }
    }
    static void TearDownTestSuite()
    {
        // Deleting a null pointer does nothing, so this also holds after a failed start. The reset
        // keeps the next suite from seeing a dangling pointer.
        delete Peer;
        Peer = nullptr;
    }

    void SetUp() override
    {
        // Fails with the start error as its message, before anything below uses the peer.
        ASSERT_NE(Peer, nullptr) << PeerError.toStdString();
        Server.MakeDefault();
        Driver = std::make_unique<TDriver44>(Server.Connection());
        // Set on the driver itself, next to the one in CreateDepApi: the CSV links go through the
        // driver and the API calls through their own client.
        Driver->SetCAFile(Peer->CertFile());
        // Pins today's date, so expectations about school years do not depend on the day the tests
        // run.
        Driver->SetClock([] { return Today; });
        // Stores log lines fully formatted. Tests compare whole lines, so the four leading spaces
        // of the "geladen" messages count as well.
        Driver->SetLogFunction([this](const QString& fmt, std::span<const Sysutils::FormatArg> args) {
            Log << Sysutils::Format(fmt, args);
        });
        // The peer outlives a single test, so requests left by the previous one are drained here;
        // otherwise a test that counts requests would count those too.
        Peer->TakeRequests();
    }

    void Exec(const QString& sql) { Server.Session()->Exec(sql); }
    // First column of the first row. Without a row the result is an invalid QVariant, which is
    // null and converts to 0 or an empty string, so a missing row cannot be told from a NULL value
    // by this alone.
    QVariant Value(const QString& sql)
    {
        QSqlQuery q = Server.Session()->Exec(sql);
        return q.next() ? q.value(0) : QVariant();
    }
    // Gives the id of a parameter, inserting it when needed. For a code that exists already the
    // given description is ignored and the stored row stays as it is.
    int Param(const QString& type, const QString& code, const QString& description = QString())
    {
        // The demo holds some official codes already ((type, code) is unique).
        const QVariant bestaand = Value(QStringLiteral("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2'")
                                            .arg(type, code));
        // An aggregate without GROUP BY yields one row even when nothing matches, with NULL as its
        // value, so the test is on null and not on the absence of a row.
        if (!bestaand.isNull())
            return bestaand.toInt();
        // Incremented before use: the first parameter a test adds gets id 50001.
        const int id = ++FNextParam;
        // The id fills %1 first; the three strings are then filled in together, so a percent sign
        // inside one of them is not taken for a placeholder. Without a description the code serves
        // as one.
        Exec(QStringLiteral("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_RECORDTYPE) "
                            "VALUES (%1, '%2', '%3', '%4', 'O')")
                 .arg(id)
                 .arg(type, code, description.isEmpty() ? code : description));
        return id;
    }
    // "TYPE:CODE" of a parameter id.
    QString ParamOf(const QVariant& id)
    {
        // A null id gives "P_ID = NULL", which is not true for any row, so an unset key comes back
        // as an empty string and differs from a key that points to an "NVT" parameter.
        return Value(QStringLiteral("SELECT P_TYPE || ':' || P_CODE FROM PARMTAB WHERE P_ID = %1")
                         .arg(id.isNull() ? QStringLiteral("NULL") : id.toString()))
            .toString();
    }
    // Creates a new importer of the given class on the fixture's driver and runs it to the end. No
    // state of an earlier importer object is carried over, so a repeated run meets just what the
    // first left in the database. The importer is returned for tests that query it afterwards.
    std::unique_ptr<TTableImporter> Run(TTableImporterClass cls, const QString& link,
                                        const QString& kind = QString(), int admgroep = 0,
                                        const QDateTime& since = Sinds)
    {
        auto importer = cls->Create(Driver.get(), link, since);
        importer->ExecuteImport(kind, admgroep);
        return importer;
    }
    // Address of a file on the peer, for importers that read a CSV file. The API importers get an
    // empty link and find the peer through CreateDepApi.
    QString Link(const QString& file) const { return Peer->Base() + QLatin1Char('/') + file; }
    QString LastSummary() const
    {
        // Searched from the newest line back, because a test with several runs collects their
        // summaries in one log.
        for (auto it = Log.crbegin(); it != Log.crend(); ++it) {
            if (it->contains(QLatin1String("records met fouten")))
                return *it;
        }
        // When no run has logged a summary the result is empty, which differs from whatever
        // Summary builds, so the comparison fails.
        return QString();
    }
    // Builds the expected closing line: Summary(1, 1, 0) is "1 nieuwe records gemaakt, 1 records
    // aangepast en 0 records met fouten". LastSummary searches for the tail of this text, so the
    // two must change together.
    static QString Summary(int nieuw, int aangepast, int fouten)
    {
        return QStringLiteral("%1 nieuwe records gemaakt, %2 records aangepast en %3 records met fouten")
            .arg(nieuw)
            .arg(aangepast)
            .arg(fouten);
    }

    // Declared before Driver, which is built on its connection. Members are destroyed in reverse
    // order, so the driver goes first, while the connection still exists.
    TTestServer Server;
    std::unique_ptr<TDriver44> Driver;
    // Grows over the runs of a test. A test that must not see lines of an earlier run has to clear
    // it itself.
    QStringList Log;
    int FNextParam = 50000;
};

// --- dual learning ------------------------------------------------------------------------

TEST_F(Offimport44Test, TrajectoriesPadTheNumberCutTheDescriptionAndKnowTheAgreementKinds)
{
    // A stored trajectory whose agreement kind the file does not know keeps it.
    Exec(QStringLiteral("INSERT INTO DUAALTRAJECT (DT_ID, DT_CODE, DT_RECORDTYPE, DT_SOORTOVEREENKOMST) "
                        "VALUES (900, '0105', 'O', 2)"));
    // One record is new, 0012, and one is adjusted, the 0105 stored above.
    Run(TStandaardTrajectenDuaal::StaticClass(), Link(QStringLiteral("duaal/trajecten.csv")));
    EXPECT_EQ(LastSummary(), Summary(1, 1, 0));

    QSqlQuery q = Server.Session()->Exec(QStringLiteral(
        "SELECT DT_OMSCHRIJVING, DT_OMSCHRIJVINGVOLLEDIG, DT_SOORTOVEREENKOMST, DT_GELDIGVAN, DT_GELDIGTOT "
        "FROM DUAALTRAJECT WHERE DT_CODE = '0012' AND DT_RECORDTYPE = 'O'"));
    // Stops the test when the row is missing, since the values below could not be read without it.
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Logistiek medewerker duaal"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Logistiek medewerker duaal (derde graad)"));
    EXPECT_EQ(q.value(2).toInt(), 1);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("2023-09-01"));
    // An open end date stays NULL for a trajectory, unlike for an administrative group, where it
    // becomes 4444-12-31.
    EXPECT_TRUE(q.value(4).isNull());
    // The row was indeed rewritten, as the new description below shows, so the 2 was left alone on
    // purpose of the import rule and not because the record was skipped.
    EXPECT_EQ(
        Value(QStringLiteral("SELECT DT_SOORTOVEREENKOMST FROM DUAALTRAJECT WHERE DT_ID = 900")).toInt(), 2);
    EXPECT_EQ(Value(QStringLiteral("SELECT DT_OMSCHRIJVING FROM DUAALTRAJECT WHERE DT_ID = 900")).toString(),
              QStringLiteral("Bakker"));

    // Importing the same file again writes nothing.
    Run(TStandaardTrajectenDuaal::StaticClass(), Link(QStringLiteral("duaal/trajecten.csv")));
    // The records are compared with what is stored, and equal ones count as neither new nor
    // adjusted.
    EXPECT_EQ(LastSummary(), Summary(0, 0, 0));
}

// The description is cut right after "duaal" when an opening bracket follows. The rule is a static
// function, so it needs no fixture or database.
TEST(Offimport44Rules, ShortDescriptionStopsAfterDuaalOnlyBeforeAnOpeningBracket)
{
    EXPECT_EQ(TStandaardTrajectenDuaal::KorteOmschrijving(QStringLiteral("Kok duaal (niveau 4)")),
              QStringLiteral("Kok duaal"));
    EXPECT_EQ(TStandaardTrajectenDuaal::KorteOmschrijving(QStringLiteral("Kok duaal")),
              QStringLiteral("Kok duaal"));
    // The match is case-sensitive: with a capital D nothing is cut and the bracketed part stays.
    EXPECT_EQ(TStandaardTrajectenDuaal::KorteOmschrijving(QStringLiteral("Kok Duaal (x)")),
              QStringLiteral("Kok Duaal (x)"));
}

TEST_F(Offimport44Test, QualificationsLinkTrajectoryParentAndDummyOnce)
{
    // The trajectories the demo holds already.
    const int demo = Value(QStringLiteral("SELECT COUNT(*) FROM DUAALTRAJECT")).toInt();
    // Has to run first: the qualifications refer to trajectories by code, and 0012 must exist for
    // the first one to be linked to it.
    Run(TStandaardTrajectenDuaal::StaticClass(), Link(QStringLiteral("duaal/trajecten.csv")));
    // An existing qualification is never changed by the import.
    Exec(QStringLiteral(
        "INSERT INTO DUAALKWALIFICATIE (KW_ID, KW_CODE, KW_RECORDTYPE, KW_OMSCHRIJVING, KW_FLAGS, "
        "KW_STRUCTONDNR) VALUES (800, '0007', 'O', 'Oude naam', 0, '5001')"));

    // The importer is kept because the id of its placeholder trajectory is read from it below.
    auto importer =
        Run(TKwalificatieImporter::StaticClass(), Link(QStringLiteral("duaal/kwalificaties.csv")));
    // The stored qualification 0007 is not counted as adjusted, although its description and the
    // other fields were filled in by hand.
    EXPECT_EQ(LastSummary(), Summary(4, 0, 0));

    const QVariant traject12 = Value(QStringLiteral("SELECT DT_ID FROM DUAALTRAJECT WHERE DT_CODE = '0012'"));
    const QVariant dummy = Value(QStringLiteral("SELECT DT_ID FROM DUAALTRAJECT WHERE DT_CODE = 'DUMMY'"));
    // Without this check a missing placeholder would turn into id 0 in the comparisons that
    // follow.
    ASSERT_FALSE(dummy.isNull());
    // The cast is unchecked and relies on Run having been given the same class.
    EXPECT_EQ(static_cast<TKwalificatieImporter*>(importer.get())->DummyTrajectID(), dummy.toInt());
    // Numbered by the generator, which thus never hands the number out again.
    EXPECT_EQ(Value(QStringLiteral("SELECT GEN_WAARDE FROM GENERATORS WHERE GEN_NAAM = 'GEN_DUAALTRAJECT'"))
                  .toInt(),
              dummy.toInt());
    // Checks two columns at once. In SQL a NULL on either side makes the whole concatenation NULL,
    // so a missing end date would fail the comparison too.
    EXPECT_EQ(Value(QStringLiteral(
                        "SELECT DT_GELDIGTOT || DT_OMSCHRIJVING FROM DUAALTRAJECT WHERE DT_CODE = 'DUMMY'"))
                  .toString(),
              QStringLiteral("4444-12-31Dummy duaal traject"));

    // Reads one qualification as a list: 0 trajectory, 1 parent, 2 flags, 3 kind, 4 level, 5
    // description. An unknown code gives an empty list, which is why the size is asserted before a
    // list is indexed.
    const auto row = [this](const char* code) {
        QSqlQuery q = Server.Session()->Exec(
            QStringLiteral(
                "SELECT KW_DUAALTRAJECT_FK, KW_BOVENLIGGEND_FK, KW_FLAGS, KW_SOORTKWALIFICATIE, KW_NIVEAU, "
                "KW_OMSCHRIJVING FROM DUAALKWALIFICATIE WHERE KW_CODE = '%1'")
                .arg(QLatin1String(code)));
        QVariantList values;
        if (q.next()) {
            for (int i = 0; i < 6; ++i)
                values << q.value(i);
        }
        return values;
    };
    const QVariant id1 = Value(QStringLiteral("SELECT KW_ID FROM DUAALKWALIFICATIE WHERE KW_CODE = '0001'"));
    const QVariantList k1 = row("0001"), k2 = row("0002"), k3 = row("0003"), k7 = row("0007");
    ASSERT_EQ(k1.size(), 6);
    EXPECT_EQ(k1[0], traject12);
    EXPECT_TRUE(k1[1].isNull());
    // Compared as a whole value, so an additional flag would fail as well.
    EXPECT_EQ(k1[2].toInt(), TKwalificatieImporter::flgUitreikbaar);
    EXPECT_EQ(k1[3].toInt(), 0);
    EXPECT_EQ(k1[4].toInt(), 3);
    ASSERT_EQ(k2.size(), 6);
    EXPECT_EQ(k2[0], dummy); // no trajectory: the placeholder
    EXPECT_EQ(k2[1], id1);   // parent earlier in the file
    EXPECT_EQ(k2[2].toInt(), 0);
    EXPECT_EQ(k2[3].toInt(), 1);
    ASSERT_EQ(k3.size(), 6);
    EXPECT_TRUE(k3[1].isNull()); // parent later in the file: not found
    ASSERT_EQ(k7.size(), 6);
    // The name set by hand is still there, so the import left the existing row untouched.
    EXPECT_EQ(k7[5].toString(), QStringLiteral("Oude naam"));

    // A second run adds no second placeholder and writes nothing.
    Run(TKwalificatieImporter::StaticClass(), Link(QStringLiteral("duaal/kwalificaties.csv")));
    EXPECT_EQ(LastSummary(), Summary(0, 0, 0));
    // A new importer object must find the stored placeholder by its code instead of adding
    // another.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM DUAALTRAJECT WHERE DT_CODE = 'DUMMY'")).toInt(), 1);

    // A trajectory added after the placeholder gets a key of its own.
    Run(TStandaardTrajectenDuaal::StaticClass(), Link(QStringLiteral("duaal/trajecten2.csv")));
    EXPECT_EQ(LastSummary(), Summary(1, 0, 0));
    // The four are 0012 and 0105 from the first file, the placeholder, and the one trajectory of
    // the second file. Counting distinct ids makes a key handed out twice show up as a lower
    // total.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(DISTINCT DT_ID) FROM DUAALTRAJECT")).toInt(), demo + 4);
}

// --- administrative groups ---------------------------------------------------------------

class Offimport44AGTest : public Offimport44Test
{
protected:
    void SetUp() override
    {
        // Must come first: it creates the driver that the next line sets up and makes the server
        // ready for the inserts.
        Offimport44Test::SetUp();
        Driver->Scenario = QStringLiteral("ag");
        // The ids are kept by code, because a group stores the parameter's id and the tests need
        // it for their comparisons.
        for (const char* c : {"211", "311", "312"})
            Hoof[QLatin1String(c)] = Param(QStringLiteral("HOOF"), QLatin1String(c));
        // "NVT" is the not-applicable value of a type; groups without a usable value are expected
        // to point to it.
        for (const char* c : {"NVT", "ASO", "BSO"})
            Param(QStringLiteral("ONDV"), QLatin1String(c));
        for (const char* c : {"NVT", "1", "2", "3", "M", "H"})
            Param(QStringLiteral("KGGR"), QLatin1String(c));
        // The demo's years (of its arts school and its subject packages)
        // are not this import's.
        Exec(QStringLiteral("DELETE FROM PARMTAB WHERE P_TYPE IN ('KGLJ', 'KGLG')"));
        // The delete above emptied this type, so apart from these two codes a year in it comes
        // from the import. The expected "KGLJ:3" therefore shows that missing parameters are
        // added.
        for (const char* c : {"NVT", "1"})
            Param(QStringLiteral("KGLJ"), QLatin1String(c));
        for (const char* c : {"NVT", "1"})
            Param(QStringLiteral("KGLG"), QLatin1String(c));
        // "0000" is the direction of a group whose number belongs to a department instead, as the
        // modular group below shows.
        for (const char* c : {"NVT", "0000"})
            Param(QStringLiteral("AGSR"), QLatin1String(c));
        for (const char* type : {"BSAF", "KGFA", "AGSJ", "AGRU", "STGB", "STEM", "BSKW", "KGCY"})
            Param(QLatin1String(type), QStringLiteral("NVT"), QStringLiteral("Niet van toepassing"));
        Param(QStringLiteral("KGOV"), QStringLiteral("0"));
        Param(QStringLiteral("FINA"), QStringLiteral("DU"));
        Param(QStringLiteral("DOM"), QStringLiteral("4"));
        Param(QStringLiteral("LW"), QStringLiteral("S"));
        // Stored in capitals under a code of its own. The id is kept to show that a group finds
        // this study area by its description and does not create a second one.
        Handel = Param(QStringLiteral("STGB"), QStringLiteral("X"), QStringLiteral("HANDEL"));
        // The ids differ from the codes, 635 for code '35' for instance, so an expected 635 can
        // only come from looking the code up.
        Exec(QStringLiteral(
            "INSERT INTO STUDIEBEWIJSCOMBGROEP (SCG_ID, SCG_CODE) VALUES (61, '1'), (66, '6'), "
            "(67, '7'), (635, '35')"));
        Exec(QStringLiteral(
            "INSERT INTO DUAALTRAJECT (DT_ID, DT_CODE, DT_RECORDTYPE) VALUES (512, '0012', 'O')"));
        // The not-applicable training; the primary group is expected to refer to its id 77.
        Exec(QStringLiteral("INSERT INTO OSPOFFOPLEIDING (OO_ID, OO_CODE) VALUES (77, 'NVT')"));
        Exec(QStringLiteral(
            "INSERT INTO STRUCTUURONDERDEEL (SRO_ID, SRO_STRUCTUURONDERDEELNUMMER) VALUES (88, '5001')"));
    }

    // One column of an official group, searched by its six-character code, so 3001 is asked for as
    // "003001". A group that does not exist gives a null value, just like an empty column.
    QVariant AG(const QString& code, const QString& field)
    {
        return Value(QStringLiteral("SELECT %1 FROM ADMGROEP WHERE AG_CODE = '%2' AND AG_RECORDTYPE = 'O'")
                         .arg(field, code));
    }
    // Compares by type and code instead of id, since the ids of parameters added by the import are
    // not known beforehand.
    QString AGParam(const QString& code, const QString& field) { return ParamOf(AG(code, field)); }

    QMap<QString, int> Hoof;
    int Handel = 0;
};

TEST_F(Offimport44AGTest, OrdinaryRunAddsOnlyNewCodesPrimaryFirst)
{
    // A known code with an outdated description: the ordinary run must leave it alone and the full
    // run must replace it.
    Exec(QStringLiteral(
             "INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING, AG_RECORDTYPE, AG_HOOFDSTRUCTUUR_FKP) "
             "VALUES (700, '002001', 'Oud', 'O', %1)")
             .arg(Hoof.value(QStringLiteral("311"))));
    Run(Admgroepimporter::TAdmgroep::StaticClass(), QString());
    // One primary and two secondary groups. The stored 002001 is skipped, so nothing is counted as
    // adjusted.
    EXPECT_EQ(LastSummary(), Summary(3, 0, 0));
    EXPECT_EQ(AG(QStringLiteral("002001"), QStringLiteral("AG_OMSCHRIJVING")).toString(),
              QStringLiteral("Oud"));
    EXPECT_TRUE(Log.contains(QStringLiteral("    1 nieuwe administratieve groepen geladen voor type bao")));
    EXPECT_TRUE(Log.contains(QStringLiteral("    2 nieuwe administratieve groepen geladen voor type so")));

    // Two list calls per offer (each a probe and the real request), primary
    // first; the filters go as name/value pairs.
    const QList<QStringList> requests = Peer->TakeRequests();
    // Two offers, two list calls per offer and two requests per call. The assertion also guards
    // the indexing in the loop.
    ASSERT_EQ(requests.size(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(requests[i][0].contains(i < 4 ? QLatin1String("onderwijsaanbod_bao")
                                                  : QLatin1String("onderwijsaanbod_so")));
        EXPECT_TRUE(
            requests[i].contains(QStringLiteral("zoek_administratievegroep_gewijzigd_sinds=2024-03-01")));
        // Within the four requests of an offer the first list call is 0 and 1 and the second 2 and
        // 3, so the school year filter must be on requests 2, 3, 6 and 7 and must be absent from
        // the others.
        EXPECT_EQ(requests[i].contains(QStringLiteral("filter_schooljaar=2024")), i % 4 >= 2);
    }

    // A full import updates every group of both offers; the groups added
    // before are unchanged.
    Run(Admgroepimporter::TAdmgroep::StaticClass(), QString(), QStringLiteral("agVolledig"));
    // Four groups are loaded, but just 002001 differs from what is stored, so a single record is
    // adjusted.
    EXPECT_EQ(LastSummary(), Summary(0, 1, 0));
    EXPECT_EQ(AG(QStringLiteral("002001"), QStringLiteral("AG_OMSCHRIJVING")).toString(),
              QStringLiteral("Latijn tweede graad"));
    EXPECT_TRUE(Log.contains(QStringLiteral("    1 administratieve groepen geladen voor type bao")));
    EXPECT_TRUE(Log.contains(QStringLiteral("    3 administratieve groepen geladen voor type so")));
}

TEST_F(Offimport44AGTest, OneGroupKnownOnlyInSecondary)
{
    const int before = Value(QStringLiteral("SELECT COUNT(*) FROM ADMGROEP")).toInt();
    // The kind selects the import of one group, and its number is passed as an integer without
    // leading zeros.
    Run(Admgroepimporter::TAdmgroep::StaticClass(), QString(), QStringLiteral("agGroep"), 3001);
    EXPECT_EQ(LastSummary(), Summary(1, 0, 0));
    // The line appears twice while one group is added, so these lines must not be read as a number
    // of groups.
    EXPECT_EQ(Log.count(QStringLiteral("    administratieve groep 3001 geladen")), 2);
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM ADMGROEP")).toInt(), before + 1);
    // Id 635 belongs to combination code 35, which the rules give for main structure 312 when the
    // group is not modular.
    EXPECT_EQ(AG(QStringLiteral("003001"), QStringLiteral("AG_STUDIEBEWIJSCOMBGROEP_FK")).toInt(), 635);
}

TEST_F(Offimport44AGTest, OrganisedGroupsPerInstitutionNumber)
{
    // The demo institutions 1 and 2 are the schools 1 and 2.
    Exec(QStringLiteral("UPDATE SCHOOL SET SC_INSTELLINGSNUMMER = CASE SC_ID WHEN 1 THEN '123456' ELSE '654321' END"));
    // One primary and one secondary institution, so groups of both offers are involved.
    Exec(QStringLiteral("UPDATE INSTELLING SET IS_HOOFDSTRUCTUUR = CASE IS_ID WHEN 1 THEN '211' ELSE '311' END"));
    auto importer = Run(Admgroepimporter::TAdmgroep::StaticClass(), QString(), QStringLiteral("agIngericht"));
    EXPECT_EQ(LastSummary(), Summary(2, 0, 0));
    EXPECT_TRUE(Log.contains(QStringLiteral("    1 administratieve groepen geladen voor instelling 123456")));
    EXPECT_TRUE(Log.contains(QStringLiteral("    1 administratieve groepen geladen voor instelling 654321")));
    bool filtered = false;
    // TakeRequests hands out the requests once, so the loop goes over a single call's result and
    // gathers the answer in a flag.
    for (const QStringList& r : Peer->TakeRequests())
        filtered = filtered || r.contains(QStringLiteral("filter_instelling_nummer=123456"));
    EXPECT_TRUE(filtered);
}

TEST_F(Offimport44AGTest, DerivedParametersOfEveryKindOfGroup)
{
    Run(Admgroepimporter::TAdmgroep::StaticClass(), QString(), QStringLiteral("agVolledig"));
    // The four groups are 001001, 002001, 002002 and 003001; no group is stored beforehand, so all
    // count as new.
    EXPECT_EQ(LastSummary(), Summary(4, 0, 0));

    // Primary: end date 0 stored as 31 December 4444, "999" and grade "9"
    // not applicable, combination group 1.
    const QString p = QStringLiteral("001001");
    EXPECT_EQ(AG(p, QStringLiteral("AG_GELDIGVAN")).toString(), QStringLiteral("2010-09-01"));
    EXPECT_EQ(AG(p, QStringLiteral("AG_GELDIGTOT")).toString(), QStringLiteral("4444-12-31"));
    EXPECT_EQ(AG(p, QStringLiteral("AG_HOOFDSTRUCTUUR_FKP")).toInt(), Hoof.value(QStringLiteral("211")));
    EXPECT_EQ(AGParam(p, QStringLiteral("AG_ONDERWIJSVORM_FKP")), QStringLiteral("ONDV:NVT"));
    EXPECT_EQ(AGParam(p, QStringLiteral("AG_GRAAD_FKP")), QStringLiteral("KGGR:NVT"));
    EXPECT_EQ(AGParam(p, QStringLiteral("AG_LEERJAAR_FKP")), QStringLiteral("KGLJ:NVT"));
    // Id 61 is the row with combination code '1', the one for primary education.
    EXPECT_EQ(AG(p, QStringLiteral("AG_STUDIEBEWIJSCOMBGROEP_FK")).toInt(), 61);
    EXPECT_EQ(AG(p, QStringLiteral("AG_OFFOSPOPLEIDING_FK")).toInt(), 77);
    EXPECT_EQ(AGParam(p, QStringLiteral("AG_KWALIFICATIE_FKP")), QStringLiteral("BSKW:NVT"));
    EXPECT_EQ(AGParam(p, QStringLiteral("AG_CYCLUS_FKP")), QStringLiteral("KGCY:NVT"));

    // Secondary, four-digit study direction; the study area found by its
    // description whatever the case.
    const QString s = QStringLiteral("002001");
    // A four-digit number is a study direction. The department of this group is then "NVT", as
    // checked below.
    EXPECT_EQ(AGParam(s, QStringLiteral("AG_STUDIERICHTING_FKP")), QStringLiteral("AGSR:1234"));
    EXPECT_EQ(Value(QStringLiteral(
                        "SELECT P_OMSCHRIJVING FROM PARMTAB WHERE P_TYPE = 'AGSR' AND P_CODE = '1234'"))
                  .toString(),
              QStringLiteral("Latijn"));
    EXPECT_EQ(AGParam(s, QStringLiteral("AG_AFDELING_FKP")), QStringLiteral("BSAF:NVT"));
    EXPECT_EQ(AGParam(s, QStringLiteral("AG_LEERJAAR_FKP")), QStringLiteral("KGLJ:3"));
    // Two years make a grade, so year 3 of grade 2 is its first: 3 − 2 × (2 − 1) = 1.
    EXPECT_EQ(AGParam(s, QStringLiteral("AG_LEERJAARINGRAAD_FKP")), QStringLiteral("KGLG:1"));
    EXPECT_EQ(AGParam(s, QStringLiteral("AG_GRAAD_FKP")), QStringLiteral("KGGR:2"));
    EXPECT_EQ(AGParam(s, QStringLiteral("AG_SOORTLEERJAAR_FKP")), QStringLiteral("AGSJ:01"));
    // The id of the "HANDEL" parameter from SetUp, so no new study area was made for this group.
    EXPECT_EQ(AG(s, QStringLiteral("AG_STUDIEGEBIED_FKP")).toInt(), Handel);
    EXPECT_EQ(AG(s, QStringLiteral("AG_STRUCTUURONDERDEEL_FK")).toInt(), 88);
    EXPECT_EQ(AG(s, QStringLiteral("AG_STUDIEBEWIJSCOMBGROEP_FK")).toInt(), 66);
    // An ordinary group carries none of the flags that the modular group below has.
    EXPECT_EQ(AG(s, QStringLiteral("AG_TELLINGTYPES")).toInt(), 0);

    // Modular grade 2 year 3: module year 3 − 4 + 2 = 1, grade "M"; letters,
    // "-" and two digits: direction "0000" and department "0012"; a new
    // study area created with the department's code.
    const QString m = QStringLiteral("002002");
    EXPECT_EQ(AGParam(m, QStringLiteral("AG_MODULELEERJAAR_FKP")), QStringLiteral("KGLJ:1"));
    EXPECT_EQ(AGParam(m, QStringLiteral("AG_MODULEGRAAD_FKP")), QStringLiteral("KGGR:2"));
    EXPECT_EQ(AGParam(m, QStringLiteral("AG_GRAAD_FKP")), QStringLiteral("KGGR:M"));
    // For a modular group the year goes to the module columns, and the ordinary year columns point
    // to "NVT".
    EXPECT_EQ(AGParam(m, QStringLiteral("AG_LEERJAAR_FKP")), QStringLiteral("KGLJ:NVT"));
    EXPECT_EQ(AGParam(m, QStringLiteral("AG_LEERJAARINGRAAD_FKP")), QStringLiteral("KGLG:NVT"));
    EXPECT_EQ(AGParam(m, QStringLiteral("AG_STUDIERICHTING_FKP")), QStringLiteral("AGSR:0000"));
    EXPECT_EQ(AGParam(m, QStringLiteral("AG_AFDELING_FKP")), QStringLiteral("BSAF:0012"));
    EXPECT_EQ(AGParam(m, QStringLiteral("AG_STUDIEGEBIED_FKP")), QStringLiteral("STGB:SG9"));
    EXPECT_EQ(Value(QStringLiteral(
                        "SELECT P_OMSCHRIJVING FROM PARMTAB WHERE P_TYPE = 'STGB' AND P_CODE = 'SG9'"))
                  .toString(),
              QStringLiteral("Personenzorg"));
    // All three flags and nothing else: the comparison is on the whole value, not on single bits.
    EXPECT_EQ(AG(m, QStringLiteral("AG_TELLINGTYPES")).toInt(),
              Admgroepimporter::flgModulair | Admgroepimporter::flgDuaal | Admgroepimporter::flgNiche);
    // Trajectory 512 from SetUp, found by its padded code 0012.
    EXPECT_EQ(AG(m, QStringLiteral("AG_DUAALTRAJECT_FK")).toInt(), 512);
    EXPECT_EQ(AGParam(m, QStringLiteral("AG_DOMEIN_FKP")), QStringLiteral("DOM:4"));
    EXPECT_EQ(AGParam(m, QStringLiteral("AG_FINALITEIT_FKP")), QStringLiteral("FINA:DU"));
    EXPECT_EQ(AGParam(m, QStringLiteral("AG_STEMCATEGORIE_FKP")), QStringLiteral("STEM:NVT"));
    EXPECT_EQ(AGParam(m, QStringLiteral("AG_LEERWEG_FKP")), QStringLiteral("LW:S"));
    // Code 7 is given for BSO in the first year of grade 2, which fits the year 1 worked out above
    // although the ordinary year column holds "NVT".
    EXPECT_EQ(AG(m, QStringLiteral("AG_STUDIEBEWIJSCOMBGROEP_FK")).toInt(), 67);
    // The checks above prove that the row exists, so null here means an empty column and not a
    // missing group.
    EXPECT_TRUE(AG(m, QStringLiteral("AG_STRUCTUURONDERDEEL_FK")).isNull());

    // Nothing changes on a second full import.
    Run(Admgroepimporter::TAdmgroep::StaticClass(), QString(), QStringLiteral("agVolledig"));
    // The derived parameters and study areas are found again the second time, so no record
    // differs.
    EXPECT_EQ(LastSummary(), Summary(0, 0, 0));
}

// The first rule gives the year inside a two-year grade and the second the 1 September on or after
// a date. Both are plain functions.
TEST(Offimport44Rules, YearWithinTheGradeAndNextSchoolYear)
{
    EXPECT_EQ(Admgroepimporter::LeerjaarInGraad(QStringLiteral("3"), QStringLiteral("2")),
              QStringLiteral("1"));
    EXPECT_EQ(Admgroepimporter::LeerjaarInGraad(QStringLiteral("6"), QStringLiteral("3")),
              QStringLiteral("2"));
    // Year 0 gives "0"; the subtraction alone would give 0 − 2 = −2.
    EXPECT_EQ(Admgroepimporter::LeerjaarInGraad(QStringLiteral("0"), QStringLiteral("2")),
              QStringLiteral("0"));
    // A grade that is not a number also gives "0" instead of an error.
    EXPECT_EQ(Admgroepimporter::LeerjaarInGraad(QStringLiteral("3"), QStringLiteral("HBO")),
              QStringLiteral("0"));
    EXPECT_EQ(Admgroepimporter::VolgendSchooljaarBegin(QDate(2024, 5, 10)), QDate(2024, 9, 1));
    // The first day of the school year still counts as its own begin; a day later the answer moves
    // on a year.
    EXPECT_EQ(Admgroepimporter::VolgendSchooljaarBegin(QDate(2024, 9, 1)), QDate(2024, 9, 1));
    EXPECT_EQ(Admgroepimporter::VolgendSchooljaarBegin(QDate(2024, 9, 2)), QDate(2025, 9, 1));
}

// Table test of the rules that pick a combination code. The number in a case's name is the rule it
// exercises. The rules are tried in order, and several cases satisfy a later rule as well, so
// reordering the rules changes results.
TEST(Offimport44Rules, StudyCertificateCombinationGroup)
{
    using Admgroepimporter::TCombinatieGegevens;
    // An empty Code means that no combination group applies.
    struct TCase
    {
        const char* Name;
        TCombinatieGegevens G;
        const char* Code;
    };
    // Starts from main structure 311 with grade, year within the grade, education form and kind of
    // year. Fields not set here keep the defaults of the structure, and −1 is passed where a case
    // has no grade, year or kind.
    const auto so = [](int graad, int lig, const char* ov, int sj = -1) {
        TCombinatieGegevens g;
        g.Hoofdstructuur = 311;
        g.Graad = graad;
        g.LeerjaarInGraad = lig;
        g.Onderwijsvorm = QString::fromLatin1(ov);
        g.SoortLeerjaar = sj;
        return g;
    };
    // Takes the record by value and returns the changed copy. A function with an empty body leaves
    // the record as it was.
    const auto with = [](TCombinatieGegevens g, auto change) {
        change(g);
        return g;
    };
    // Order matters here: ASO in grade 2, year 1 gives 6 under rule 5e, but 25 with kind 17, 2 or
    // 3 with study direction A or B, and nothing with learning path D. Rule 4 thus ends the search
    // even when it finds no code, whereas 5e and 5i let a form they do not list fall through.
    const std::vector<TCase> cases = {
        {"1 primary 211", with(TCombinatieGegevens(), [](auto& g) { g.Hoofdstructuur = 211; }), "1"},
        {"1 primary 221", with(TCombinatieGegevens(), [](auto& g) { g.Hoofdstructuur = 221; }), "1"},
        {"2 kind 17", with(so(2, 1, "ASO", 17), [](auto&) {}), "25"},
        {"3 HBO", with(so(0, 0, "hbo"), [](auto&) {}), "26"},
        {"3 HBO 37001", with(so(0, 0, "HBO"), [](auto& g) { g.AGCode = 37001; }), "27"},
        {"4 learning path D",
         with(so(2, 1, "TSO"),
              [](auto& g) {
                  // The learning path goes before the education form: without it this record would
                  // give 9, the code for TSO in grade 2, year 1.
                  g.Leerweg = "D";
                  g.Leerjaar = 5;
              }),
         "D7"},
        {"4 gives none", with(so(2, 1, "ASO"), [](auto& g) { g.Leerweg = "D"; }), ""},
        {"5a", with(so(2, 1, "ASO"), [](auto& g) { g.Studierichting = "a"; }), "2"},
        {"5b", with(so(2, 1, "ASO"), [](auto& g) { g.Studierichting = "B"; }), "3"},
        {"5c", so(1, 2, "", 1), "4"},
        {"5d 10", so(1, 2, "", 10), "5"},
        {"5d 13", so(1, 2, "", 13), "5"},
        {"5e ASO", so(2, 1, "aso"), "6"},
        {"5e BSO", so(2, 1, "BSO"), "7"},
        {"5e KSO", so(2, 1, "KSO"), "8"},
        {"5e TSO", so(2, 1, "TSO"), "9"},
        {"5f ASO", so(2, 2, "ASO"), "10"},
        {"5f BSO", so(2, 2, "BSO"), "11"},
        {"5f KSO", so(2, 2, "KSO"), "12"},
        {"5f TSO", so(2, 2, "TSO"), "13"},
        {"5g ASO", so(3, 1, "ASO"), "14"},
        {"5g BSO", so(3, 1, "BSO"), "15"},
        {"5g KSO", so(3, 1, "KSO"), "16"},
        {"5g TSO", so(3, 1, "TSO"), "17"},
        {"5h ASO", so(3, 2, "ASO"), "18"},
        {"5h BSO", so(3, 2, "BSO"), "19"},
        {"5h KSO", so(3, 2, "KSO"), "20_DS"},
        {"5h TSO", so(3, 2, "TSO"), "20_DF"},
        {"5i BSO 11", so(3, 3, "BSO", 11), "21"},
        {"5i BSO 3", so(3, 3, "BSO", 3), "23"},
        {"5i TSO 15", so(3, 3, "TSO", 15), "22"},
        {"5i KSO 15", so(3, 3, "KSO", 15), "22"},
        {"5j ASO", so(1, 1, "ASO", 5), "24"},
        {"5j KSO", so(1, 1, "KSO", 5), "24"},
        // Falls through 5i (ASO gives no code there) to 5j.
        {"5i falls through", so(3, 3, "ASO", 5), "24"},
        // Falls through 5e (no education form) to the training forms.
        {"5e falls through", with(so(2, 1, "BUSO"), [](auto& g) { g.OpleidingsvormBuso = 1; }), "29"},
        {"5k", with(so(1, 1, "BSO"), [](auto& g) { g.Modulair = true; }), "28"},
        {"5l", with(so(-1, -1, ""), [](auto& g) { g.OpleidingsvormBuso = 1; }), "29"},
        {"5m", with(so(-1, -1, ""), [](auto& g) { g.OpleidingsvormBuso = 2; }), "30"},
        {"5n",
         with(so(-1, 6, ""),
              [](auto& g) {
                  // Rule 5n needs training form 3, a modular group and a fitting year within the
                  // grade: 6 gives 31, and the next case shows that 4 gives nothing.
                  g.OpleidingsvormBuso = 3;
                  g.Modulair = true;
              }),
         "31"},
        {"5n year 4: none",
         with(so(-1, 4, ""),
              [](auto& g) {
                  g.OpleidingsvormBuso = 3;
                  g.Modulair = true;
              }),
         ""},
        {"5o year 5",
         with(so(-1, -1, ""),
              [](auto& g) {
                  // Rule 5o looks at the plain year, not at the year within the grade: 5 gives 32
                  // and 6 gives 33.
                  g.OpleidingsvormBuso = 3;
                  g.Leerjaar = 5;
              }),
         "32"},
        {"5o year 6",
         with(so(-1, -1, ""),
              [](auto& g) {
                  g.OpleidingsvormBuso = 3;
                  g.Leerjaar = 6;
              }),
         "33"},
        {"5p",
         with(so(-1, -1, ""),
              [](auto& g) {
                  // Phase "O" in year 3 counts for main structure 321 alone; the next case has the
                  // same values under 311 and gets no code.
                  g.Hoofdstructuur = 321;
                  g.OpleidingsvormBuso = 3;
                  g.FaseBuso = "O";
                  g.Leerjaar = 3;
              }),
         "34"},
        {"5p only 321",
         with(so(-1, -1, ""),
              [](auto& g) {
                  g.OpleidingsvormBuso = 3;
                  g.FaseBuso = "O";
                  g.Leerjaar = 3;
              }),
         ""},
        {"6 312", with(TCombinatieGegevens(), [](auto& g) { g.Hoofdstructuur = 312; }), "35"},
        {"6 312 modular",
         with(TCombinatieGegevens(),
              [](auto& g) {
                  // For 312 the modular flag decides between 35 and 36.
                  g.Hoofdstructuur = 312;
                  g.Modulair = true;
              }),
         "36"},
        {"no rule", with(TCombinatieGegevens(), [](auto& g) { g.Hoofdstructuur = 111; }), ""},
    };
    for (const TCase& c : cases) {
        // Names the failing case, since the assertion itself is the same line for the whole table.
        SCOPED_TRACE(c.Name);
        // An empty and a null QString compare equal, so "" covers both ways of returning no code.
        EXPECT_EQ(Admgroepimporter::StudiebewijsCombinatieGroep(c.G), QString::fromLatin1(c.Code));
    }
}

TEST(Offimport44Rules, LearningPathTable)
{
    using Admgroepimporter::TCombinatieGegevens;
    // Builds a record for one learning path and returns its combination code at once. The
    // arguments follow the order path, education form, year, kind of year, phase, year within the
    // grade; the last three are optional.
    const auto lw = [](const char* leerweg, const char* ov, int leerjaar, int sj = -1, const char* fase = "",
                       int lig = -1) {
        TCombinatieGegevens g;
        g.Hoofdstructuur = 311;
        g.Leerweg = QString::fromLatin1(leerweg);
        g.Onderwijsvorm = QString::fromLatin1(ov);
        g.Leerjaar = leerjaar;
        g.SoortLeerjaar = sj;
        g.FaseBuso = QString::fromLatin1(fase);
        g.LeerjaarInGraad = lig;
        return Admgroepimporter::StudiebewijsCombinatieGroep(g);
    };
    // The kind of year takes precedence over the year: BSO year 3 on path D gives D3 without a
    // kind, but D11 with kind 3 and D12 with kind 15.
    EXPECT_EQ(lw("D", "BSO", 3, 3), QStringLiteral("D11"));
    EXPECT_EQ(lw("D", "BSO", 3, 15), QStringLiteral("D12"));
    // The phase is compared without regard to case and needs no education form or year; this one
    // is given with year 5 within the grade.
    EXPECT_EQ(lw("D", "", 0, -1, "k", 5), QStringLiteral("D13"));
    EXPECT_EQ(lw("D", "", 0, -1, "I"), QStringLiteral("D14"));
    // From here path, form and year decide: for BSO the years 3 to 6 have a code on path A and
    // another on path D.
    EXPECT_EQ(lw("A", "BSO", 3), QStringLiteral("D1"));
    EXPECT_EQ(lw("D", "bso", 3), QStringLiteral("D3"));
    EXPECT_EQ(lw("A", "BSO", 4), QStringLiteral("D2"));
    EXPECT_EQ(lw("D", "BSO", 4), QStringLiteral("D4"));
    EXPECT_EQ(lw("A", "BSO", 5), QStringLiteral("D5"));
    EXPECT_EQ(lw("D", "BSO", 5), QStringLiteral("D6"));
    EXPECT_EQ(lw("A", "BSO", 6), QStringLiteral("D8"));
    EXPECT_EQ(lw("D", "BSO", 6), QStringLiteral("D9"));
    EXPECT_EQ(lw("D", "TSO", 5), QStringLiteral("D7"));
    EXPECT_EQ(lw("D", "TSO", 6), QStringLiteral("D10"));
    // On path D, TSO has codes for years 5 and 6, so year 4 gives an empty string and does not
    // fall back to the ordinary rules.
    EXPECT_EQ(lw("D", "TSO", 4), QString());
    // Year 7 lies past the end of the BSO codes.
    EXPECT_EQ(lw("D", "BSO", 7), QString());
}

// --- institutions ------------------------------------------------------------------------

class Offimport44InstTest : public Offimport44Test
{
protected:
    void SetUp() override
    {
        Offimport44Test::SetUp();
        Driver->Scenario = QStringLiteral("inst");
        // "000" is the main structure under which an institution without one is stored.
        for (const char* c : {"111", "211", "311", "312", "321", "000"})
            Hoof[QLatin1String(c)] = Param(QStringLiteral("HOOF"), QLatin1String(c));
        // Emptied first, so the two municipalities below are the whole table and the ids 0 and 1
        // are free.
        Server.ClearGemeenten();
        Exec(QStringLiteral(
            "INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE) VALUES (0, '0000', 'Onbekend'), "
            "(1, '9000', 'Gent')"));
        // The community with number 000 is the default for new schools. Its id 31 is expected in
        // the imported rows, and the import fails for a record when it is missing.
        Exec(QStringLiteral("INSERT INTO SCHOLENGEMEENSCHAP (SG_ID, SG_NUMMER) VALUES (31, '000')"));
        Exec(QStringLiteral(
            "INSERT INTO INRICHTENDEMACHT (IM_ID, IM_CODE, IM_NUMMER, IM_NAAMOFFICIEEL) VALUES (41, '000', '000', "
            "'Onbekend')"));
        // Stored under 211, while the department gives 111 for this institution; the row must
        // survive that.
        School(200, QStringLiteral("100002"), QStringLiteral("211"), QStringLiteral("Lagere school"),
               QStringLiteral("5"));
        // The case of a school that already equals the department's data, box and street included.
        School(201, QStringLiteral("100004"), QStringLiteral("211"), QStringLiteral("Ongewijzigd"),
               QStringLiteral("3"), QStringLiteral("b"), QStringLiteral("Dorp"));
        // Its name and house number would change if the row were not locked through the
        // institution linked to it below.
        School(202, QStringLiteral("100005"), QStringLiteral("311"), QStringLiteral("Oude naam"),
               QStringLiteral("8"));
        // The school locked its main structure 311 of institution 100005.
        Exec(QStringLiteral("UPDATE INSTELLING SET IS_SCHOOL_FK = 202, IS_HOOFDSTRUCTUUR = '311', "
                            "IS_FLAGS = -2147483648 WHERE IS_ID = 2"));
    }

    // Stores a school as an earlier import would have left it, with municipality 1, flags 1,
    // community 31 and governing body 41. The main structure must be one of the codes in Hoof,
    // because an unknown code would give id 0.
    void School(int id, const QString& nr, const QString& hs, const QString& naam, const QString& huisnr,
                const QString& bus = QString(), const QString& straat = QString())
    {
        // Placeholders 6 and 7 have no quotes in the SQL; the arguments bring their own, so a box
        // "b" becomes 'b' and an empty one becomes NULL rather than an empty string.
        Exec(QStringLiteral("INSERT INTO SCHOOL (SC_ID, SC_INSTELLINGSNUMMER, SC_HOOFDSTRUCTUUR_FKP, "
                            "SC_NAAM, SC_STRAATNR, "
                            "SC_STRAATBUS, SC_STRAAT, SC_GEMEENTE_FK, SC_FLAGS, SC_SCHOLENGEMEENSCHAP_FK, "
                            "SC_INRICHTENDEMACHT_FK) VALUES (%1, '%2', %3, '%4', '%5', %6, %7, 1, 1, 31, 41)")
                 .arg(id)
                 .arg(nr)
                 .arg(Hoof.value(hs))
                 .arg(naam, huisnr,
                      bus.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + bus + QLatin1Char('\''),
                      straat.isEmpty() ? QStringLiteral("NULL")
                                       : QLatin1Char('\'') + straat + QLatin1Char('\'')));
    }
    // "NAAM|HOOF|NR|BUS" of the institution's rows, in main-structure order.
    QStringList Rows(const QString& nr)
    {
        // The left join keeps a school whose main structure is not found, and a NULL box is shown
        // as "<leeg>" so that it differs from an empty text.
        QStringList result;
        QSqlQuery q = Server.Session()->Exec(
            QStringLiteral(
                "SELECT SC_NAAM, P_CODE, SC_STRAATNR, IFNULL(SC_STRAATBUS, '<leeg>') FROM SCHOOL "
                "LEFT JOIN PARMTAB ON P_ID = SC_HOOFDSTRUCTUUR_FKP WHERE SC_INSTELLINGSNUMMER = '%1' "
                "ORDER BY P_CODE")
                .arg(nr));
        while (q.next())
            result << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                  q.value(3).toString()}
                          .join(QLatin1Char('|'));
        return result;
    }

    QMap<QString, int> Hoof;
};

TEST_F(Offimport44InstTest, RowsPerMainStructureWithTheProtectionRules)
{
    Run(TScholenAPIImporter::StaticClass(), QString());
    // The new rows are two for 100001 and one each for 100003 and 100006. The three schools stored
    // by SetUp are neither adjusted nor counted as errors.
    EXPECT_EQ(LastSummary(), Summary(4, 0, 0));
    // Counts institutions, not rows: 100001 is one institution with two rows.
    EXPECT_TRUE(Log.contains(QStringLiteral("    6 Instellingen geladen")));

    // 311 and 312 are two rows; the house number is split at "_".
    EXPECT_EQ(Rows(QStringLiteral("100001")),
              (QStringList{QStringLiteral("Atheneum|311|12|A"), QStringLiteral("Atheneum|312|12|A")}));
    // A "211" row is not overwritten by the department's "111".
    EXPECT_EQ(Rows(QStringLiteral("100002")), QStringList{QStringLiteral("Lagere school|211|5|<leeg>")});
    // Type "410" without main structures is stored under "000"; its unknown
    // postcode gives the "unknown" municipality.
    EXPECT_EQ(Rows(QStringLiteral("100003")), QStringList{QStringLiteral("Centrum|000|1|<leeg>")});
    // Value also gives 0 when there is no row, but the check on the name above has shown that the
    // row exists.
    EXPECT_EQ(Value(QStringLiteral("SELECT SC_GEMEENTE_FK FROM SCHOOL WHERE SC_INSTELLINGSNUMMER = '100003'"))
                  .toInt(),
              0);
    EXPECT_TRUE(Log.contains(
        QStringLiteral("waarde \"9999\" niet gevonden voor SC_GEMEENTE_FK. Importeren met defaultID 0")));
    // Unchanged, and locked: both left as they were.
    EXPECT_EQ(Rows(QStringLiteral("100004")), QStringList{QStringLiteral("Ongewijzigd|211|3|b")});
    EXPECT_EQ(Rows(QStringLiteral("100005")), QStringList{QStringLiteral("Oude naam|311|8|<leeg>")});
    // Valid from the next school year on: added, without a box.
    EXPECT_EQ(Rows(QStringLiteral("100006")), QStringList{QStringLiteral("Nieuwe school|211|7|<leeg>")});
    // This institution must not be stored under any main structure.
    EXPECT_EQ(
        Value(QStringLiteral("SELECT COUNT(*) FROM SCHOOL WHERE SC_INSTELLINGSNUMMER = '100007'")).toInt(),
        0);
    // Flags, community and governing body in one text. Either row of 100001 will do, hence the
    // limit.
    EXPECT_EQ(Value(QStringLiteral(
                        "SELECT SC_FLAGS || '/' || SC_SCHOLENGEMEENSCHAP_FK || '/' || SC_INRICHTENDEMACHT_FK "
                        "FROM SCHOOL WHERE SC_INSTELLINGSNUMMER = '100001' LIMIT 1"))
                  .toString(),
              QStringLiteral("1/31/41"));

    // Kept in a variable because a second call would return just the requests received since.
    const QList<QStringList> requests = Peer->TakeRequests();
    bool sinds = false;
    bool situatie = false;
    for (const QStringList& r : requests) {
        sinds = sinds || r.contains(QStringLiteral("zoek_instelling_gewijzigd_sinds=2024-03-01"));
        // The begin of the next school year after the fixed clock's 10 May 2024. This is how a
        // school that starts in September can be added already.
        situatie = situatie || r.contains(QStringLiteral("filter_situatiedatum=2024-09-01"));
    }
    EXPECT_TRUE(sinds);
    EXPECT_TRUE(situatie);

    // Once more: nothing to write.
    Run(TScholenAPIImporter::StaticClass(), QString());
    // The protected and locked rows are left out again without being counted.
    EXPECT_EQ(LastSummary(), Summary(0, 0, 0));
}

TEST_F(Offimport44InstTest, WithoutDefaultCommunityOrBodyEveryRecordToWriteFails)
{
    // Change takes one default away and Restore puts it back; Text is the message expected for the
    // failing record.
    struct TCase
    {
        const char* Change;
        const char* Restore;
        QString Text;
    };
    // The texts are compared to the letter, including the line break and the final full stop that
    // just the second one has.
    const std::vector<TCase> cases = {
        {"UPDATE SCHOLENGEMEENSCHAP SET SG_NUMMER = '001'", "UPDATE SCHOLENGEMEENSCHAP SET SG_NUMMER = '000'",
         QStringLiteral(
             "Er is geen scholengemeenschap met code 000 gevonden voor onbekende scholengemeenschappen.\r\n"
             "Contacteer QUMO indien u meer uitleg wenst")},
        {"UPDATE INRICHTENDEMACHT SET IM_NUMMER = '001' WHERE IM_ID = 41",
         "UPDATE INRICHTENDEMACHT SET IM_NUMMER = '000' WHERE IM_ID = 41",
         QStringLiteral(
             "Er is geen inrichtende macht met code 000 gevonden voor onbekende inrichtende machten.\r\n"
             "Contacteer QUMO indien u meer uitleg wenst.")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Change);
        Exec(QString::fromLatin1(c.Change));
        // Cleared per case, so a message of the previous case cannot satisfy the check.
        Log.clear();
        Run(TScholenAPIImporter::StaticClass(), QString());
        // The four failures are the rows the normal run would add. Records with nothing to write
        // do not reach the lookup and do not fail.
        EXPECT_EQ(LastSummary(), Summary(0, 0, 4));
        // A record is named by institution number and main structure, joined by "_".
        EXPECT_TRUE(Log.contains(QStringLiteral("Fout bij importeren van record \"100001_312\": ") + c.Text));
        // The three are the schools from SetUp, so a failed record leaves no row behind.
        EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM SCHOOL WHERE SC_INSTELLINGSNUMMER LIKE '1000%'")).toInt(), 3);
        // Puts the default back before the next case, so that one default is missing at a time.
        Exec(QString::fromLatin1(c.Restore));
    }
}

// The department gives house number and box as one text, split at the first "_".
TEST(Offimport44Rules, HouseNumberAndBox)
{
    EXPECT_EQ(TScholenAPIImporter::Huisnummer(QStringLiteral("12_A")), QStringLiteral("12"));
    // Spaces around the box are removed.
    EXPECT_EQ(TScholenAPIImporter::Busnummer(QStringLiteral("12_ A ")), QStringLiteral("A"));
    EXPECT_EQ(TScholenAPIImporter::Huisnummer(QStringLiteral("12")), QStringLiteral("12"));
    // Without "_" the whole text is the house number and the box is empty.
    EXPECT_EQ(TScholenAPIImporter::Busnummer(QStringLiteral("12")), QString());
    // A further "_" belongs to the box.
    EXPECT_EQ(TScholenAPIImporter::Busnummer(QStringLiteral("12_3_b")), QStringLiteral("3_b"));
}
