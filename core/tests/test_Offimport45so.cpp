// The curriculum-tree imports (structure-part groups down to the detail
// items) on the embedded server. The department's curriculum API is served
// in two pages by the loopback HTTPS peer (data/offtables45/peer45.py,
// scenario "so").

#include "exchange/deptapi/Deprestclient.h"
#include "exchange/deptapi/Depstructuuronderdelen.h"
#include "exchange/offtables/Depapibron.h"
#include "exchange/offtables/Offtabelclient.h"
#include "exchange/offtables/Offtabellenimporter.h"
#include "exchange/offtables/Structuuronderdeelimporters.h"
#include "rtl/Rtlerrors.h"
#include "Peerprocess.h"
#include "Testserver.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

namespace {

// Null until SetUpTestSuite has started the peer, and null again when that start fails, so SetUp
// can use it as the sign to stop a test. CreateDepApi dereferences it without a check and relies
// on SetUp having asserted it first.
THttpsTestPeer* Peer = nullptr;
// Filled by the failed start and kept until a test can report it: SetUp prints it beside the null
// Peer.
QString PeerError;

// Two roles in one object: the importers get it as their driver, and as IDepApiBron it hands out
// the API client. Overriding CreateDepApi therefore settles the address, certificate and waiting
// behaviour in one place.
class TDriverSo : public TOffTabellenClientImporter, public IDepApiBron
{
public:
    using TOffTabellenClientImporter::TOffTabellenClientImporter;

    std::unique_ptr<TDepTabelAPi> CreateDepApi() override
    {
        // Starting from the defaults leaves the other settings as the program uses them. The path
        // "/so" behind the peer's address selects the scenario.
        TDepApiSettings settings = TDepApiSettings::Defaults();
        settings.BaseURL = Peer->Base() + QStringLiteral("/so");
        auto api = std::make_unique<TDepTabelAPi>(settings);
        // The peer's certificate has to be handed to the client as its authority, since the check
        // of the HTTPS connection would otherwise refuse it.
        api->Client()->SetCAFile(Peer->CertFile());
        // A sleeper that returns at once, so a pause the client asks for through it costs the test
        // no time.
        api->SetSleeper([](int) {});
        return api;
    }
};

// The seven importers in register order.
const QList<TTableImporterClass>& Chain()
{
    // The order carries the links: parts look up their group, parameters and details look up their
    // part, and the detail items come last because they point at details, trajectories and
    // certificates. The counts in the test are matched to these positions too.
    static const QList<TTableImporterClass> chain = {
        TStructuurOnderdeelGroepAPIImporter::StaticClass(),   TStructuurOnderdeelImporter::StaticClass(),
        TStructuurOnderdeelParamsImporter::StaticClass(),     TStructuurOnderdeelDetailsImporter::StaticClass(),
        TStudieBKImporter::StaticClass(),                     TOTrajectImporter::StaticClass(),
        TStructuurOnderdeelDetailItemImporter::StaticClass(),
    };
    return chain;
}

} // namespace

TEST(StructuuronderdeelBoolean, DepartmentTextsReadAsBoolean)
{
    using Structuuronderdeelimporters::BooleanOf;
    // The empty text counts as false, upper and lower case are equal, and a number is true when it
    // is not zero, as "2" shows.
    const struct
    {
        const char* Text;
        bool Value;
    } cases[] = {{"", false}, {"true", true}, {"TRUE", true}, {"False", false}, {"0", false}, {"2", true}};
    for (const auto& c : cases)
        EXPECT_EQ(BooleanOf(QString::fromLatin1(c.Text)), c.Value) << c.Text;
    // These must raise an error and not fall back to false. " true" shows that the text is not
    // trimmed, and "J" and "+" are refused here although the tables store "+" for true.
    for (const char* bad : {"maybe", "yes", "J", "+", " true"})
        EXPECT_THROW(BooleanOf(QString::fromLatin1(bad)), EConvertError) << bad;
}

// The peer is shared by the suite, while the server, driver, log and parameter ids belong to the
// fixture object, which googletest makes anew for each test.
class Offimport45SoTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Peer = new THttpsTestPeer;
        if (!Peer->Start(Testpaths::Path(Testpaths::DataDir, "/offtables45/peer45.py"),
                         {Testpaths::Path(Testpaths::DataDir, "/offtables45")}, PeerError, QStringLiteral("peer45so"))) {
            // A failed start leaves no half-started peer behind. The null pointer makes SetUp fail
            // with PeerError, and the delete in TearDownTestSuite does nothing on null.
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
        // A fatal failure in SetUp keeps googletest from running the test body, so nothing after
        // this line meets a null Peer.
        ASSERT_NE(Peer, nullptr) << PeerError.toStdString();
        Server.MakeDefault();
        // Comes after MakeDefault because the driver is built on the connection of the server.
        Driver = std::make_unique<TDriverSo>(Server.Connection());
        Driver->SetCAFile(Peer->CertFile());
        // The message is formatted at once, so Log holds finished texts that the tests can compare
        // whole.
        Driver->SetLogFunction([this](const QString& fmt, std::span<const Sysutils::FormatArg> args) {
            Log << Sysutils::Format(fmt, args);
        });
        // The same code in versions 1 and 12. A look-up that compared the code alone, or just the
        // first digit of the version, would end at 801, where the certificate is expected to point
        // at 812.
        Exec(QStringLiteral("INSERT INTO BEROEPSKWALIFICATIE (BKW_ID, BKW_CODE, BKW_VERSIENUMMER, BKW_TITEL) VALUES "
                            "(801, 'BK00022', 1, 'Bakker'), (812, 'BK00022', 12, 'Bakker')"));
        Exec(QStringLiteral("INSERT INTO DEELKWALIFICATIE (DKW_ID, DKW_NRKORT, DKW_NRLANG, DKW_BEROEPSKWALIFICATIE_FK) "
                            "VALUES (901, 'DK00011', 'DK00011-1', 812)"));
        // The ids follow the order of these calls, so Kgov becomes 60001 and Kggr 60002. The
        // expected rows use the members and not the numbers, which leaves room to add a parameter.
        Kgov = Param("KGOV", "A", "Voltijds");
        Kggr = Param("KGGR", "2", "Tweede graad");
        Agsj = Param("AGSJ", "01", "Gewoon");
        Agsr = Param("AGSR", "0012", "Oude richting");
        Bsaf = Param("BSAF", "0007", "Oude afdeling");
        Ondv = Param("ONDV", "ASO", "Algemeen");
        Onst = Param("ONST", "MOD", "Modulair");
        // The years of the demo's arts school are not this import's.
        Exec(QStringLiteral("DELETE FROM PARMTAB WHERE P_TYPE = 'KGLJ'"));
        // Inserted after the delete above, which would otherwise remove this row as well.
        Kglj = Param("KGLJ", "1", "Eerste");
        Cont = Param("CONT", "C1", "Context een");
        Vol = Param("VOLK", "VOL", "Volledig");
        Ged = Param("VOLK", "GED", "Gedeeltelijk");
    }

    void Exec(const QString& sql) { Server.Session()->Exec(sql); }
    QVariant Value(const QString& sql)
    {
        // Gives the first column of the first row. Without a row the result is an invalid
        // QVariant, which turns into 0 or an empty text in the callers.
        QSqlQuery q = Server.Session()->Exec(sql);
        return q.next() ? q.value(0) : QVariant();
    }
    QStringList Rows(const QString& sql)
    {
        // Reads the first column alone, so the queries join their columns with "||". One null
        // would make the whole joined text null, which is why nullable columns stand in COALESCE.
        QSqlQuery q = Server.Session()->Exec(sql);
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString();
        return rows;
    }
    int Param(const char* type, const char* code, const char* description)
    {
        const int id = ++FNextParam;
        // The id is filled in first, then the three texts in a single pass, so a percent sign in a
        // text is not taken for a placeholder.
        Exec(QStringLiteral("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING, P_RECORDTYPE) "
                            "VALUES (%1, '%2', '%3', '%4', 'O')")
                 .arg(id)
                 .arg(QLatin1String(type), QLatin1String(code), QLatin1String(description)));
        return id;
    }
    int ParamId(const char* type, const char* code)
    {
        // A parameter that does not exist gives 0, so an import that failed to create one shows up
        // as id 0 in the comparisons.
        return Value(QStringLiteral("SELECT P_ID FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2'")
                         .arg(QLatin1String(type), QLatin1String(code)))
            .toInt();
    }
    // Runs the seven importers; the counts (new, changed, errors) per table.
    QList<QList<int>> RunChain()
    {
        // Every class gets a new importer, so the counters start at zero for each table. The
        // driver stays the same, and what it collects, such as the list of groups, passes to the
        // next importer and also to the next run.
        QList<QList<int>> counts;
        for (TTableImporterClass cls : Chain()) {
            auto importer = cls->Create(Driver.get(), QString(), Tableimporter::FullImportDate());
            importer->ExecuteImport(QString(), 0);
            counts << QList<int>{importer->Inserted(), importer->Updated(), importer->Exceptions()};
        }
        return counts;
    }
    QString Id(const QString& sql) { return Value(sql).toString(); }

    // Declared before Driver and so destroyed after it, because the driver works on this server's
    // connection.
    TTestServer Server;
    std::unique_ptr<TDriverSo> Driver;
    QStringList Log;
    int FNextParam = 60000;
    int Kgov = 0, Kggr = 0, Agsj = 0, Agsr = 0, Bsaf = 0, Ondv = 0, Onst = 0, Kglj = 0, Cont = 0, Vol = 0, Ged = 0;
};

TEST_F(Offimport45SoTest, TreeIsStoredWithItsLinks)
{
    // The triples stand in the order of Chain(). The first, {1, 0, 1}, means one group stored,
    // none changed and one failed; the last, {7, 0, 0}, matches the seven detail items compared
    // further down.
    const QList<QList<int>> counts = RunChain();
    // The group with "maybe" as niche and the certificate with a letter as
    // level are the only errors; children of missing parents are no errors.
    EXPECT_EQ(counts, (QList<QList<int>>{{1, 0, 1}, {2, 0, 0}, {4, 0, 0}, {2, 0, 0}, {2, 0, 1}, {1, 0, 0}, {7, 0, 0}}));
    // The driver's list also holds the group that failed to store: one stored and one in error
    // make 2.
    EXPECT_EQ(Driver->StructuurOnderdeelGroepen()->Count(), 2);

    // Groups: an empty niche stores false.
    const QString onni = QString::number(ParamId("ONNI", "SO"));
    // Empty places between colons are links the group lacks. Here these are the SRG_FINALITEIT_FKP
    // value, after Kgov, and the SRG_LEERJAAR7TYPE_FKP value at the end.
    EXPECT_EQ(Rows(QStringLiteral(
                  "SELECT SRG_GROEPNUMMER || ':' || SRG_TITEL || ':' || SRG_NICHE || ':' || "
                  "COALESCE(SRG_OPLEIDINGSVORM_FKP, '') || ':' || COALESCE(SRG_FINALITEIT_FKP, '') || ':' || "
                  "COALESCE(SRG_GRAAD_FKP, '') || ':' || COALESCE(SRG_ONDERWIJSNIVEAU_FKP, '') || ':' || "
                  "COALESCE(SRG_SOORTLEERJAAR_FKP, '') || ':' || COALESCE(SRG_LEERJAAR7TYPE_FKP, '') "
                  "FROM STRUCTUURONDERDEELGROEP")),
              (QStringList{QStringLiteral("1001:Groep zonder niche:-:%1::%2:%3:%4:")
                               .arg(Kgov)
                               .arg(Kggr)
                               .arg(onni)
                               .arg(Agsj)}));
    EXPECT_EQ(Value(QStringLiteral("SELECT P_OMSCHRIJVING FROM PARMTAB WHERE P_ID = ") + onni).toString(),
              QStringLiteral("Secundair"));

    // Structure parts: Boolean texts, padded old numbers, dates, coefficient.
    const QString srg = Id(QStringLiteral("SELECT SRG_ID FROM STRUCTUURONDERDEELGROEP"));
    // Three flags are joined into one group, so "--+" for part 2002 means that SRO_AANLOOP alone
    // is set. Dates are cut to ten characters to compare the day without a time.
    EXPECT_EQ(Rows(QStringLiteral(
                  "SELECT SRO_STRUCTUURONDERDEELNUMMER || ':' || SRO_TITEL || ':' || SRO_STRUCTUURONDERDEELGROEP_FK "
                  "|| ':' || SRO_OV4MOGELIJK || SRO_DUAAL || SRO_AANLOOP || ':' || "
                  "COALESCE(SRO_STUDIERICHTINGOUD_FKP, '') || ':' || COALESCE(SRO_AFDELINGNUMMEROUD_FKP, '') || ':' "
                  "|| substr(SRO_BEGINDATUM, 1, 10) || ':' || COALESCE(substr(SRO_EINDDATUM, 1, 10), '') || ':' || "
                  "COALESCE(SRO_COEFFICIENT, '') || ':' || COALESCE(SRO_ONDERWIJSVORM_FKP, '') FROM "
                  "STRUCTUURONDERDEEL ORDER BY 1")),
              (QStringList{QStringLiteral("2001:Deel een:%1:---:%2::2023-09-01::1.5:%3").arg(srg).arg(Agsr).arg(Ondv),
                           QStringLiteral("2002:Deel twee:%1:--+::%2:2023-09-01:2025-08-31::").arg(srg).arg(Bsaf)}));
    // Part 2003 is logged and skipped without being counted, which is why its table reports {2, 0,
    // 0}.
    EXPECT_TRUE(Log.contains(QStringLiteral("Geen structuuronderdeelgroep gevonden voor structuuronderdeel 2003")));

    // Parameters: an education system without dates, a school year with
    // both, a new institution type created and linked.
    const int istp = ParamId("ISTP", "NIEUW");
    // SetUp inserts no ISTP parameter, so a positive id shows that the import made it. The test
    // stops here on 0, as the rows below are built with this id.
    ASSERT_GT(istp, 0);
    EXPECT_EQ(Value(QStringLiteral("SELECT P_OMSCHRIJVING FROM PARMTAB WHERE P_ID = %1").arg(istp)).toString(),
              QStringLiteral("Nieuw instellingstype"));
    const QString sro1 = Id(QStringLiteral("SELECT SRO_ID FROM STRUCTUURONDERDEEL WHERE SRO_STRUCTUURONDERDEELNUMMER "
                                           "= '2001'"));
    const QString sro2 = Id(QStringLiteral("SELECT SRO_ID FROM STRUCTUURONDERDEEL WHERE SRO_STRUCTUURONDERDEELNUMMER "
                                           "= '2002'"));
    // Sorted by id and so in the order of storing: three rows for the first part, one for the
    // second. Only the school year carries dates.
    EXPECT_EQ(Rows(QStringLiteral("SELECT SRP_STRUCTUURONDERDEEL_FK || ':' || SRP_PARAM_FKP || ':' || "
                                  "COALESCE(SRP_BEGINDATUM, '') || ':' || COALESCE(SRP_EINDDATUM, '') FROM "
                                  "STRUCTUURONDERDEELPARAMS ORDER BY SRP_ID")),
              (QStringList{QStringLiteral("%1:%2::").arg(sro1).arg(Onst), QStringLiteral("%1:%2::").arg(sro1).arg(istp),
                           QStringLiteral("%1:%2:2023-09-01:2024-08-31").arg(sro1).arg(Kglj),
                           QStringLiteral("%1:%2::").arg(sro2).arg(Onst)}));
    EXPECT_TRUE(Log.contains(QStringLiteral("Geen structuuronderdeel gevonden voor Parameter")));

    // Details.
    const QString sdvc = QString::number(ParamId("SDVC", "MIN"));
    // Detail 3002 has no compulsory context: its link stays empty, but its number is stored as 0
    // and not as null.
    EXPECT_EQ(Rows(QStringLiteral("SELECT SRD_NUMMER || ':' || SRD_STRUCTUURONDERDEEL_FK || ':' || SRD_ERKEND || ':' "
                                  "|| SRD_BEGINDATUM || ':' || COALESCE(substr(SRD_EINDDATUM, 1, 10), '') || ':' || "
                                  "COALESCE(SRD_OMSCHRIJVING, '') || ':' || COALESCE(SRD_VERPLICHTECONTEXT_FKP, '') "
                                  "|| ':' || SRD_VERPLICHTECONTEXTAANTAL FROM STRUCTUURONDERDEELDETAIL ORDER BY 1")),
              (QStringList{QStringLiteral("3001:%1:+:2023-09-01::Detail een:%2:2").arg(sro1, sdvc),
                           QStringLiteral("3002:%1:+:2024-09-01:2030-08-31:::0").arg(sro1)}));
    EXPECT_TRUE(Log.contains(QStringLiteral("Geen structuuronderdeel gevonden voor structuuronderdeeldetail 3003")));

    // Certificates: level from the last character, an empty one cleared, an
    // empty Boolean false, qualifications resolved (version 12 its own row).
    const QString ldbw = QString::number(ParamId("LDBW", "A"));
    EXPECT_EQ(Rows(QStringLiteral(
                  "SELECT SBK_NAAMVOLLEDIG || ':' || SBK_NAAM || ':' || COALESCE(SBK_VKSNIVEAU, '') || ':' || "
                  "SBK_ONDERWIJSKWALIFICATIE || ':' || SBK_MAXIMAAL || ':' || COALESCE(SBK_BEROEPSKWALIFICATIE_FK, "
                  "'') || ':' || COALESCE(SBK_DEELKWALIFICATIE_FK, '') FROM STUDIEBEKRACHTIGING ORDER BY 1")),
              (QStringList{QStringLiteral("Diploma secundair:Diploma:4:+:+:812:901"),
                           QStringLiteral("Getuigschrift zonder niveau:Getuigschrift::-:-::")}));
    EXPECT_EQ(Value(QStringLiteral("SELECT SBK_LEDBEWIJSTYPE_FKP FROM STUDIEBEKRACHTIGING WHERE SBK_NAAM = "
                                   "'Diploma'"))
                  .toString(),
              ldbw);
    EXPECT_EQ(Value(QStringLiteral("SELECT P_CODE FROM PARMTAB p JOIN STUDIEBEKRACHTIGING ON P_ID = "
                                   "SBK_CATEGORIE_FKP WHERE SBK_NAAM = 'Diploma'"))
                  .toString(),
              QStringLiteral("A"));
    EXPECT_TRUE(Log.contains(QStringLiteral("Beroepskwalificatie BK99999-1 niet gevonden")));

    // Trajectories: named twice, stored once.
    EXPECT_EQ(Rows(QStringLiteral("SELECT OTJ_CODE || ':' || OTJ_TITEL || ':' || t.P_OMSCHRIJVING || ':' || s.P_CODE "
                                  "FROM OPLEIDINGSTRAJECT JOIN PARMTAB t ON t.P_ID = OTJ_TYPE_FKP JOIN PARMTAB "
                                  "s ON s.P_ID = OTJ_SOORT_FKP")),
              (QStringList{QStringLiteral("T1:Traject een:Leertraject:DU")}));

    // Detail items, in the order trajectories, contexts, certificates,
    // qualifications, partial qualifications.
    const QString srd1 = Id(QStringLiteral("SELECT SRD_ID FROM STRUCTUURONDERDEELDETAIL WHERE SRD_NUMMER = '3001'"));
    const QString srd2 = Id(QStringLiteral("SELECT SRD_ID FROM STRUCTUURONDERDEELDETAIL WHERE SRD_NUMMER = '3002'"));
    const QString otj = Id(QStringLiteral("SELECT OTJ_ID FROM OPLEIDINGSTRAJECT"));
    const QString sbk1 = Id(QStringLiteral("SELECT SBK_ID FROM STUDIEBEKRACHTIGING WHERE SBK_NAAM = 'Diploma'"));
    const QString sbk2 = Id(QStringLiteral("SELECT SBK_ID FROM STUDIEBEKRACHTIGING WHERE SBK_NAAM = 'Getuigschrift'"));
    // The item type tells which table SRI_SOURCE_FK points into: 0 qualifications, 1 partial
    // qualifications, 2 trajectories, 3 certificates, 4 the context parameters.
    const QString itemsSql = QStringLiteral(
        "SELECT SRI_ID || ':' || SRI_ITEMTYPE || ':' || SRI_STRUCTUURONDERDEELDETAIL_FK || ':' || SRI_SOURCE_FK || "
        "':' || COALESCE(SRI_OPTIE_FK, '') FROM STRUCTONDERDEELDETAILITEM ORDER BY SRI_ID");
    const QStringList items = Rows(itemsSql);
    // Drops the part before the first colon, so "57:2:10:5:" becomes "2:10:5:". The ids are handed
    // out during the import and cannot be written down beforehand; the full rows stay in items for
    // the second run.
    QStringList withoutIds;
    for (const QString& row : items)
        withoutIds << row.section(QLatin1Char(':'), 1);
    EXPECT_EQ(withoutIds, (QStringList{QStringLiteral("2:%1:%2:").arg(srd1, otj),
                                       QStringLiteral("4:%1:%2:").arg(srd1).arg(Cont),
                                       QStringLiteral("3:%1:%2:").arg(srd1, sbk1),
                                       QStringLiteral("3:%1:%2:").arg(srd1, sbk2),
                                       QStringLiteral("0:%1:812:%2").arg(srd1).arg(Vol),
                                       QStringLiteral("1:%1:901:%2").arg(srd1).arg(Ged),
                                       QStringLiteral("2:%1:%2:").arg(srd2, otj)}));

    // A second run on the same driver walks both runs' groups and changes
    // nothing.
    const QList<QList<int>> again = RunChain();
    // The list on the driver is added to and not replaced: two groups from each run make 4.
    EXPECT_EQ(Driver->StructuurOnderdeelGroepen()->Count(), 4);
    // The errors double with the list, since the faulty group and the faulty certificate are now
    // each met twice. Rows that exist and are equal count neither as new nor as changed.
    EXPECT_EQ(again,
              (QList<QList<int>>{{0, 0, 2}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 2}, {0, 0, 0}, {0, 0, 0}}));
    // Compared with the ids included, so deleting the items and storing them again would be
    // noticed.
    EXPECT_EQ(Rows(itemsSql), items);
}
