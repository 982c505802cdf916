// The professional-qualification imports on the embedded server. The
// department's qualification API and the link file are served by a loopback
// HTTPS peer (data/offtables45/peer45.py) with a certificate made for the test.

#include "exchange/deptapi/Depberoepskwalificaties.h"
#include "exchange/deptapi/Deprestclient.h"
#include "exchange/offtables/Beroepskwalificatieimporters.h"
#include "exchange/offtables/Depapibron.h"
#include "exchange/offtables/Offtabelclient.h"
#include "exchange/offtables/Offtabellenimporter.h"
#include "Peerprocess.h"
#include "Testserver.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

namespace {

// Fixes the script, the data directory and the name for the peer, so the suite only supplies a
// place for the error text. Declaring Start here hides the base overload, which is why the call
// inside is qualified.
class TPeer45 : public THttpsTestPeer
{
public:
    bool Start(QString& error)
    {
        return THttpsTestPeer::Start(Testpaths::Path(Testpaths::DataDir, "/offtables45/peer45.py"),
                                     {Testpaths::Path(Testpaths::DataDir, "/offtables45")}, error,
                                     QStringLiteral("peer45"));
    }
};

// One peer serves the whole suite. It is null before the suite starts, after it ends and when
// starting failed, so code that dereferences it relies on the check in SetUp.
TPeer45* Peer = nullptr;
// Keeps the reason for a failed start until SetUp can report it with the failing test.
QString PeerError;

// Acts as both the importers' driver and their source of API clients, so a run handed this object
// reaches the loopback peer instead of the configured department address.
class TDriver45 : public TOffTabellenClientImporter, public IDepApiBron
{
public:
    using TOffTabellenClientImporter::TOffTabellenClientImporter;
    // Path segment placed after the peer's base address, giving base + "/bk" by default. It is
    // read each time a client is created, so a change affects only clients made afterwards.
    QString Scenario = QStringLiteral("bk");

    std::unique_ptr<TDepTabelAPi> CreateDepApi() override
    {
        TDepApiSettings settings = TDepApiSettings::Defaults();
        settings.BaseURL = Peer->Base() + QLatin1Char('/') + Scenario;
        auto api = std::make_unique<TDepTabelAPi>(settings);
        // The peer's certificate is made for the test, so the client must be given it as CA file.
        // The link download goes through the driver itself, which gets the same file in SetUp.
        api->Client()->SetCAFile(Peer->CertFile());
        // An empty sleeper makes any wait the client asks for return at once, so the tests don't
        // spend real time on it.
        api->SetSleeper([](int) {});
        return api;
    }
};

} // namespace

class Offimport45Test : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Peer = new TPeer45;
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
        // A fatal assertion in SetUp makes gtest skip the test body, so no test runs with a null
        // Peer.
        ASSERT_NE(Peer, nullptr) << PeerError.toStdString();
        Server.MakeDefault();
        Driver = std::make_unique<TDriver45>(Server.Connection());
        Driver->SetCAFile(Peer->CertFile());
        // Log lines are stored after formatting, so tests compare the final text. Log is never
        // cleared within a test and holds the lines of all its runs.
        Driver->SetLogFunction([this](const QString& fmt, std::span<const Sysutils::FormatArg> args) {
            Log << Sysutils::Format(fmt, args);
        });
    }

    void Exec(const QString& sql) { Server.Session()->Exec(sql); }
    QVariant Value(const QString& sql)
    {
        QSqlQuery q = Server.Session()->Exec(sql);
        // No row gives an invalid QVariant, which toInt() turns into 0. A numeric check against 0
        // therefore can't tell a missing row from a stored zero.
        return q.next() ? q.value(0) : QVariant();
    }
    QStringList Rows(const QString& sql)
    {
        QSqlQuery q = Server.Session()->Exec(sql);
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString();
        return rows;
    }
    int Param(const QString& type, const QString& code, const QString& description)
    {
        // Incremented before use, so the first id in a test is 60001. The fixture is rebuilt per
        // test, which restarts the count.
        const int id = ++FNextParam;
        Exec(QStringLiteral("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_RECORDTYPE) "
                            "VALUES (%1, '%2', '%3', '%4', 'O')")
                 .arg(id)
                 .arg(type, code, description));
        return id;
    }
    // Creates a fresh importer for each call but passes the same Driver, so whatever the driver
    // holds carries over between runs in one test. API importers are run with an empty link.
    std::unique_ptr<TTableImporter> Run(TTableImporterClass cls, const QString& link = QString())
    {
        auto importer = cls->Create(Driver.get(), link, Tableimporter::FullImportDate());
        importer->ExecuteImport(QString(), 0);
        return importer;
    }
    QString Link(const QString& file) const { return Peer->Base() + QStringLiteral("/bk/") + file; }
    // Returns the generated key of a stored version, or 0 when that version has no row.
    int Bkw(const char* code, int versie)
    {
        return Value(QStringLiteral("SELECT BKW_ID FROM BEROEPSKWALIFICATIE WHERE BKW_CODE = '%1' AND "
                                    "BKW_VERSIENUMMER = %2")
                         .arg(QLatin1String(code))
                         .arg(versie))
            .toInt();
    }
    // The order matters: partial qualifications store a key into BEROEPSKWALIFICATIE, so those
    // rows must exist first.
    void ImportQualifications()
    {
        Run(TBeroepsKwalificatieAPIImporter::StaticClass());
        Run(TDeelKwalificatieAPIImporter::StaticClass());
    }

    TTestServer Server;
    std::unique_ptr<TDriver45> Driver;
    QStringList Log;
    int FNextParam = 60000;
};

TEST_F(Offimport45Test, OnlyRecognisedOrWithdrawnVersionsAreStoredAndSharedInReverseOrder)
{
    ImportQualifications();
    // The log counts loaded versions, not stored ones: 4 are loaded here while the table ends up
    // with 3 rows.
    EXPECT_TRUE(Log.contains(QStringLiteral("    2 Beroepskwalificaties - 4 versies geladen")));
    // Sorting is on the whole joined text: after "BK00022-1" the '2' of version 12 comes before
    // the ':' of version 1, so 12 is listed first. COALESCE is needed because a null end date
    // would make the entire concatenation null.
    EXPECT_EQ(Rows(QStringLiteral("SELECT BKW_CODE || '-' || BKW_VERSIENUMMER || ':' || BKW_TITEL || ':' || "
                                  "COALESCE(BKW_EINDDATUM, '') FROM BEROEPSKWALIFICATIE ORDER BY 1")),
              (QStringList{QStringLiteral("BK00011-1:Kok:2020-08-31"), QStringLiteral("BK00022-12:Bakker:"),
                           QStringLiteral("BK00022-1:Bakker:")}));
    // The version in another state is not stored; its partial qualification
    // refers to -1.
    EXPECT_EQ(Value(QStringLiteral("SELECT DKW_BEROEPSKWALIFICATIE_FK FROM DEELKWALIFICATIE WHERE DKW_NRLANG = "
                                   "'DK00011-9'"))
                  .toInt(),
              -1);
    EXPECT_EQ(Value(QStringLiteral("SELECT DKW_BEROEPSKWALIFICATIE_FK FROM DEELKWALIFICATIE WHERE DKW_NRLANG = "
                                   "'DK00011-1'"))
                  .toInt(),
              Bkw("BK00011", 1));

    // The list belongs to the driver's state and outlives the importers that filled it. It holds
    // qualifications, not versions, hence 2 entries.
    TBeroepskwalificatieversiesList* shared = Driver->AllBeroepskwalificatieversies();
    ASSERT_EQ(shared->Count(), 2);
    EXPECT_EQ(shared->Items(0)->beroepskwalificatie_nr(), QStringLiteral("BK00022"));
    // A second run on the same driver appends the answer again.
    Run(TBeroepsKwalificatieAPIImporter::StaticClass());
    EXPECT_EQ(shared->Count(), 4);
    // Only the shared list grows, from 2 to 4; the table keeps its 3 rows because known versions
    // are not inserted again.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM BEROEPSKWALIFICATIE")).toInt(), 3);
}

TEST_F(Offimport45Test, LinksFollowTheCompositionAndTheSweep)
{
    ImportQualifications();
    Exec(QStringLiteral("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING) VALUES (701, '004711', 'A'), "
                        "(702, '004712', 'B'), (703, '004713', 'C')"));
    // Ordering by AGK_ID shows the order in which links were inserted, which the first expectation
    // below depends on.
    const auto links = [this] {
        return Rows(QStringLiteral("SELECT AGK_ADMGROEP_FK || ':' || AGK_BKWID_FK || ':' || AGK_CHECK FROM "
                                   "ADMGROEPBKWS ORDER BY AGK_ID"));
    };
    const QString bk11 = QString::number(Bkw("BK00011", 1));
    const QString bk22 = QString::number(Bkw("BK00022", 12));

    Run(TAdmGroepKoppelingBKW::StaticClass(), Link(QStringLiteral("koppeling.csv")));
    // Last piece first; marks reset after the sweep.
    EXPECT_EQ(links(), (QStringList{QStringLiteral("701:") + bk22 + QStringLiteral(":-"),
                                    QStringLiteral("701:") + bk11 + QStringLiteral(":-")}));
    EXPECT_TRUE(Log.contains(QStringLiteral("2 nieuwe records gemaakt, 0 records aangepast en 0 records met fouten")));

    Run(TAdmGroepKoppelingBKW::StaticClass(), Link(QStringLiteral("koppeling.csv")));
    // The same file again must update both links in place. The log text differs from that of the
    // first run, so finding it in the accumulated Log proves this run's counts.
    EXPECT_EQ(links().size(), 2);
    EXPECT_TRUE(Log.contains(QStringLiteral("0 nieuwe records gemaakt, 2 records aangepast en 0 records met fouten")));

    // A file that matches nothing deletes nothing.
    Run(TAdmGroepKoppelingBKW::StaticClass(), Link(QStringLiteral("leeg.csv")));
    EXPECT_EQ(links().size(), 2);
    EXPECT_TRUE(
        Log.contains(QStringLiteral("Geen enkele koppeling gevonden: er worden geen koppelingen verwijderd")));

    // The link the file no longer holds goes.
    Run(TAdmGroepKoppelingBKW::StaticClass(), Link(QStringLiteral("koppeling2.csv")));
    EXPECT_EQ(links(), (QStringList{QStringLiteral("701:") + bk22 + QStringLiteral(":-")}));
}

TEST_F(Offimport45Test, DescriptionsAreReplacedInOneApply)
{
    ImportQualifications();
    Exec(QStringLiteral("INSERT INTO ADMGROEP (AG_ID, AG_CODE, AG_OMSCHRIJVING) VALUES (701, '004711', 'A')"));
    // This file leaves a single link, to BK00022 version 12. That is why the details run reports
    // "1 van 1" although three versions are stored.
    Run(TAdmGroepKoppelingBKW::StaticClass(), Link(QStringLiteral("koppeling2.csv")));
    for (const char* kind : {"SYN", "COMP", "REF", "VAA", "KEN", "ATT", "ATTC"})
        Param(QStringLiteral("BKTPD"), QLatin1String(kind), QLatin1String(kind));
    // The seven kinds above took ids 60001 to 60007, so these three get 60008, 60009 and 60010.
    // The ids are kept because the detail rows store them as their extra type.
    const int cognitief = Param(QStringLiteral("BKTPE"), QStringLiteral("E1"), QStringLiteral("Cognitief"));
    const int basis = Param(QStringLiteral("BKTPE"), QStringLiteral("E2"), QStringLiteral("Basis"));
    const int vrij = Param(QStringLiteral("BKTPE"), QStringLiteral("E3"), QStringLiteral("Vrij"));

    // Each line reads code:value:second value:number:extra type:parent value, so "COMP:Bakt
    // brood:C1:1::" has neither extra type nor parent. The inner join drops details whose kind has
    // no PARMTAB row; the left join keeps those without a parent.
    const QString rowsSql = QStringLiteral(
        "SELECT t.P_CODE || ':' || COALESCE(d.BKD_WAARDE, '') || ':' || COALESCE(d.BKD_WAARDE2, '') || ':' || "
        "COALESCE(d.BKD_NUMMER, '') || ':' || COALESCE(d.BKD_EXTRATYPE_FKP, '') || ':' || "
        "COALESCE(p.BKD_WAARDE, '') FROM BEROEPSKWALIFICATIEDETAIL d JOIN PARMTAB t ON t.P_ID = "
        "d.BKD_DETAILTYPE_FKP LEFT JOIN BEROEPSKWALIFICATIEDETAIL p ON p.BKD_ID = d.BKD_BKDETAILPARENT ORDER BY "
        "d.BKD_ID");
    Run(TBeroepsKwalificatieDetailsAPIImporter::StaticClass());
    const QStringList expected = {
        QStringLiteral("SYN:Broodbakker::::"),
        QStringLiteral("COMP:Bakt brood:C1:1::"),
        QStringLiteral("REF:R1::::Bakt brood"),
        QStringLiteral("VAA:Deeg kneden:::%1:Bakt brood").arg(cognitief),
        QStringLiteral("KEN:Gist:::%1:Bakt brood").arg(basis),
        QStringLiteral("ATT:Geen attest:::%1:").arg(vrij),
        QStringLiteral("ATTC:Hygiene:KB 1::%1:Geen attest").arg(basis),
    };
    EXPECT_EQ(Rows(rowsSql), expected);
    EXPECT_TRUE(Log.contains(QStringLiteral("Ophalen kwalificatiedetails voor code BK00022 en versie 12 (1 van 1)")));
    const QStringList firstIds = Rows(QStringLiteral("SELECT BKD_ID FROM BEROEPSKWALIFICATIEDETAIL"));

    Run(TBeroepsKwalificatieDetailsAPIImporter::StaticClass());
    EXPECT_EQ(Rows(rowsSql), expected);
    const QStringList secondIds = Rows(QStringLiteral("SELECT BKD_ID FROM BEROEPSKWALIFICATIEDETAIL"));
    ASSERT_EQ(secondIds.size(), firstIds.size());
    // Equal content under a different first id shows that the rows were written anew, not updated.
    EXPECT_NE(secondIds.first(), firstIds.first());

    // The server refuses a new row: the old description stays.
    Exec(QStringLiteral("CREATE TRIGGER weiger BEFORE INSERT ON BEROEPSKWALIFICATIEDETAIL WHEN NEW.BKD_WAARDE = "
                        "'Gist' BEGIN SELECT RAISE(ABORT, 'geweigerd'); END"));
    // The trigger fires on 'Gist', the fifth of the seven expected rows. RAISE(ABORT) undoes only
    // the failing statement, so keeping the old description depends on the importer applying the
    // delete and the inserts as one unit.
    Run(TBeroepsKwalificatieDetailsAPIImporter::StaticClass());
    EXPECT_EQ(Rows(rowsSql), expected);
    // Comparing ids as well as content proves that the old rows themselves survived, not an
    // identical new set.
    EXPECT_EQ(Rows(QStringLiteral("SELECT BKD_ID FROM BEROEPSKWALIFICATIEDETAIL")), secondIds);
}
