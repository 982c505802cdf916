// The importers of the organised offices and subjects, the MNGI contacts
// and the adult-education tables, on the embedded server with small
// fixtures; the files come from a loopback HTTPS peer
// (data/offtables/off_peer.py serving data/offtables43/files) with a
// certificate made for the test. Also the code date-range collection.

#include "exchange/offtables/Ingerichteambten.h"
#include "exchange/offtables/Minmaxdatecollection.h"
#include "exchange/offtables/Mngicontacten.h"
#include "exchange/offtables/Offtabelclient.h"
#include "exchange/offtables/Offtabellenimporter.h"
#include "exchange/offtables/Offtabelregister.h"
#include "exchange/offtables/Vwoimporters.h"
#include "db/Db.h"
#include "rtl/Rtlerrors.h"
#include "Peerprocess.h"
#include "Testserver.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// --- the code date-range collection ---------------------------------------------------

QDateTime D(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

TEST(Offimport43MinMax, KeepsTheWidestRangePerCodeIgnoringCase)
{
    TMinMaxDateCollection ranges;
    ranges.ProcessMinMax(QStringLiteral("A"), D(2020, 9, 1), D(2021, 8, 31));
    const TMinMaxDateItem* lower = ranges.ProcessMinMax(QStringLiteral("a"), D(2019, 9, 1), D(2021, 6, 30));
    const TMinMaxDateItem* item = ranges.ProcessMinMax(QStringLiteral("A"), D(2021, 9, 1), D(2022, 8, 31));
    ASSERT_EQ(ranges.Count(), 1);
    EXPECT_EQ(lower, item);
    EXPECT_EQ(item->Code(), QStringLiteral("A"));
    EXPECT_EQ(item->MinDate(), D(2019, 9, 1));
    EXPECT_EQ(item->MaxDate(), D(2022, 8, 31));
    EXPECT_EQ(ranges.GetMinMax(QStringLiteral("a")), item);
    EXPECT_EQ(ranges.GetMinMax(QStringLiteral("B")), nullptr);
}

TEST(Offimport43MinMax, MissingAndEqualDates)
{
    struct TCase
    {
        const char* Name;
        QDateTime Begin;
        QDateTime End;
        QDateTime Min;
        QDateTime Max;
    };
    const std::vector<TCase> cases = {
        {"no begin date lowers the minimum to none", QDateTime(), D(2021, 8, 31), QDateTime(), D(2021, 8, 31)},
        {"no end date never lowers the maximum", D(2020, 9, 1), QDateTime(), D(2020, 9, 1), D(2021, 8, 31)},
        {"equal dates change nothing", D(2020, 9, 1), D(2021, 8, 31), D(2020, 9, 1), D(2021, 8, 31)},
        {"a later end widens, a later begin does not", D(2020, 10, 1), D(2021, 9, 1), D(2020, 9, 1), D(2021, 9, 1)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMinMaxDateCollection ranges;
        ranges.ProcessMinMax(QStringLiteral("X"), D(2020, 9, 1), D(2021, 8, 31));
        const TMinMaxDateItem* item = ranges.ProcessMinMax(QStringLiteral("X"), c.Begin, c.End);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(ranges.Count(), 1);
        EXPECT_EQ(item->MinDate(), c.Min);
        EXPECT_EQ(item->MaxDate(), c.Max);
    }
    // An item that started without an end takes the first end it meets.
    TMinMaxDateCollection ranges;
    ranges.ProcessMinMax(QStringLiteral("Y"), D(2020, 9, 1), QDateTime());
    EXPECT_EQ(ranges.ProcessMinMax(QStringLiteral("Y"), D(2020, 9, 1), D(2021, 8, 31))->MaxDate(), D(2021, 8, 31));
    // AddMinMax never merges.
    ranges.AddMinMax(QStringLiteral("y"), D(2000, 1, 1), D(2001, 1, 1));
    EXPECT_EQ(ranges.Count(), 2);
    EXPECT_EQ(ranges.GetMinMax(QStringLiteral("Y"))->MinDate(), D(2020, 9, 1));
}

// --- the importers on the embedded server -------------------------------------------------

class TOffPeer : public THttpsTestPeer
{
public:
    bool Start(QString& error)
    {
        return THttpsTestPeer::Start(Testpaths::Path(Testpaths::DataDir, "/offtables/off_peer.py"),
                                     {Testpaths::Path(Testpaths::DataDir, "/offtables43")}, error,
                                     QStringLiteral("off-peer"));
    }
};

TOffPeer* Peer = nullptr;
QString PeerError;

// "Now" of every run: SG rows are made only for an end after it.
const QDateTime Now(QDate(2024, 5, 10), QTime(9, 0));
const QDateTime Published(QDate(2024, 2, 1), QTime(0, 0));

// The driver on the test server; a school with adult education gets its
// institutions' main structures from a small local dataset.
class TTestDriver : public TOffTabellenClientImporter
{
public:
    using TOffTabellenClientImporter::TOffTabellenClientImporter;
    QStringList AdultStructures;

    TDataSet* CreateDataset(const QString& AProviderName, bool AOpen) override
    {
        if (AProviderName == QLatin1String("DSPSelectIS") && !AdultStructures.isEmpty()) {
            FInstellingen = std::make_unique<TDataSet>();
            FInstellingen->FieldDefs().Add(QStringLiteral("SC_HOOFDSTRUCTUUR"), TFieldType::ftString, 3);
            FInstellingen->CreateDataSet();
            for (const QString& hs : AdultStructures) {
                FInstellingen->Append();
                FInstellingen->FieldByName(QStringLiteral("SC_HOOFDSTRUCTUUR"))->SetAsString(hs);
                FInstellingen->Post();
            }
            return FInstellingen.get();
        }
        return TOffTabellenClientImporter::CreateDataset(AProviderName, AOpen);
    }

private:
    std::unique_ptr<TDataSet> FInstellingen;
};

} // namespace

class Offimport43 : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Peer = new TOffPeer;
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
        ASSERT_NE(Peer, nullptr) << PeerError.toStdString();
        Server.MakeDefault();
        Driver = std::make_unique<TTestDriver>(Server.Connection());
        TOffTabellenSettings settings;
        settings.BaseURL = Peer->Base();
        Driver->SetSettings(settings);
        Driver->SetCAFile(Peer->CertFile());
        Driver->SetClock([] { return Now; });
        Driver->SetLogFunction([this](const QString& fmt, std::span<const Sysutils::FormatArg> args) {
            Log << Sysutils::Format(fmt, args);
        });
    }

    void Exec(const QString& sql) { Server.Session()->Exec(sql); }
    QString Value(const QString& sql)
    {
        QSqlQuery q = Server.Session()->Exec(sql);
        return q.next() ? q.value(0).toString() : QString();
    }
    QString V(const char* sql) { return Value(QString::fromUtf8(sql)); }

    // Runs the tables of the classes (in register order) from their files;
    // every other table counts as imported already, so no dependency joins.
    void Run(const QStringList& classNames, const QMap<QString, QString>& files = {})
    {
        Log.clear();
        Driver->PrepareImport();
        TRegisteredImporters& reg = Driver->RegisteredImporters();
        for (int i = 0; i < reg.Count(); ++i) {
            TRegisteredImporter* row = reg.Items(i);
            const QString cls = row->TableImporterClass()->ClassName();
            const bool wanted = classNames.contains(cls);
            row->SetDoeImport(wanted);
            if (!wanted) {
                row->SetDatumPublicatie(Published);
                row->SetQumoVersie(Published);
            }
            if (files.contains(cls)) {
                const QString link = Peer->Base() + QLatin1Char('/') + files.value(cls);
                row->SetCsvDownloadLink(link);
                row->SetDownloadLinkFull(link);
            }
        }
        Driver->ExecuteImport(QString(), 0);
    }
    int Count(const QString& text) const
    {
        int n = 0;
        for (const QString& line : Log)
            n += line == text ? 1 : 0;
        return n;
    }
    QStringList Summaries() const
    {
        QStringList result;
        for (const QString& line : Log) {
            if (line.contains(QLatin1String("records met fouten")))
                result << line;
        }
        return result;
    }
    std::string Dump() const { return Log.join(QLatin1Char('\n')).toStdString(); }

    // Offices, subjects and the parameters they are resolved through.
    void OfficeFixture()
    {
        Exec(QStringLiteral(
            "INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES "
            "(501, 'HOOF', '111', 'Gewoon kleuter'), (503, 'HOOF', '?', '?'), "
            "(511, 'KGOV', '0', 'Geen'), (512, 'KGOV', '1', 'Voltijds'), (521, 'AMSO', '1', 'Wervingsambt'), "
            "(531, 'PSCA', 'OP', 'Onderwijzend'), (541, 'KGGR', 'NVT', 'Niet van toepassing'), (542, 'KGGR', '2', "
            "'Tweede graad'), (551, 'ONDV', 'NVT', 'Niet van toepassing'), (552, 'ONDV', 'ASO', 'ASO')"));
        // The demo may hold 311 already.
        Exec(QStringLiteral("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) SELECT 502, 'HOOF', '311', "
                            "'Gewoon secundair' WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'HOOF' "
                            "AND P_CODE = '311')"));
        Exec(QStringLiteral("UPDATE GENERATORS SET GEN_WAARDE = 1000 WHERE GEN_NAAM = 'GEN_PARMTAB'"));
        Exec(QStringLiteral("INSERT INTO AMBT (AM_ID, AM_CODE, AM_RECORDTYPE, AM_OMSCHRIJVING) VALUES "
                            "(1, '00000251', 'O', 'a'), (2, '00000013', 'O', 'b'), (3, '00000308', 'O', 'c'), "
                            "(4, '00000100', 'O', 'd'), (5, '00000004', 'O', 'e'), (6, '00000070', 'O', 'f')"));
        Exec(QStringLiteral("INSERT INTO OFFICIEELVAK (OV_ID, OV_CODE, OV_RECORDTYPE) VALUES "
                            "(11, '00000790', 'O'), (12, '00000500', 'O'), (13, '00000805', 'O')"));
        // An SG row of office 00000013 in 111 from an earlier import, and a
        // row of the school's own.
        Exec(QStringLiteral(
            "INSERT INTO AMBTCONTROLE (AC_ID, AC_RECORDTYPE, AC_AMBT_FK, AC_HOOFDSTRUCTUUR_FKP, AC_OPLEIDINGSVORM_FKP, "
            "AC_SOORT_FKP, AC_SGINSTELLING, AC_VAKVERPLICHT) VALUES (900, 'O', 2, 501, 511, 521, '+', '-'), "
            "(901, 'S', 2, 501, 511, 521, '-', '-')"));
        Exec(QStringLiteral(
            "INSERT INTO OFFICIEELVAKAMBT (OA_ID, OA_RECORDTYPE, OA_AMBT_FK, OA_OFFICIEELVAK_FK) VALUES "
            "(9001, 'O', 1, 11), (9002, 'S', 1, 12)"));
        Exec(QStringLiteral("UPDATE GENERATORS SET GEN_WAARDE = 10000 WHERE GEN_NAAM IN ('GEN_AMBTCONTROLE', "
                            "'GEN_OFFICIEELVAKAMBT')"));
    }

    TTestServer Server;
    std::unique_ptr<TTestDriver> Driver;
    QStringList Log;
};

// --- organised offices and subjects ------------------------------------------------------

namespace {

const QStringList OfficesAndSubjects = {QStringLiteral("TIngerichteAmbtenImporter"),
                                        QStringLiteral("TIngerichteVakkenImporter")};

// Office code, main structure, SG flag, subject obligation of the office
// rows of the official record type, as one text per row.
const char* OfficeRows =
    "SELECT GROUP_CONCAT(R, ' ') FROM (SELECT AM_CODE || '/' || P_CODE || '/' || AC_SGINSTELLING || "
    "COALESCE(AC_VAKVERPLICHT, '.') AS R FROM AMBTCONTROLE JOIN AMBT ON AM_ID = AC_AMBT_FK "
    "JOIN PARMTAB ON P_ID = AC_HOOFDSTRUCTUUR_FKP WHERE AC_RECORDTYPE = 'O' ORDER BY AM_CODE, P_CODE, "
    "AC_SGINSTELLING, AC_OPLEIDINGSVORM_FKP)";

const char* SubjectRows =
    "SELECT GROUP_CONCAT(R, ' ') FROM (SELECT COALESCE(OV_CODE, '?') || '/' || AM_CODE || '/' || OA_SGINSTELLING || "
    "COALESCE(OA_GELIJKSTELLING, '.') AS R FROM OFFICIEELVAKAMBT JOIN AMBT ON AM_ID = OA_AMBT_FK "
    "LEFT JOIN OFFICIEELVAK ON OV_ID = OA_OFFICIEELVAK_FK WHERE OA_RECORDTYPE = 'O' ORDER BY 1)";

} // namespace

TEST_F(Offimport43, OrganisedOfficesWithTheirSGRows)
{
    OfficeFixture();
    Run({QStringLiteral("TIngerichteAmbtenImporter")});
    EXPECT_EQ(Summaries(),
              QStringList({QStringLiteral("7 nieuwe records gemaakt, 0 records aangepast en 0 records met fouten")}))
        << Dump();
    // 00000251 in 111: SG row not bound to a subject although the file says
    // J; 00000013: bound although the file says N, and the SG row it had is
    // updated, not doubled; 00000308 in 311 with a staff category without
    // SG; 00000070 ended in 2020: no SG row made; 00000100: none needed.
    EXPECT_EQ(V(OfficeRows), QStringLiteral("00000004/311/-- 00000013/111/++ 00000013/111/-- 00000070/111/-+ "
                                            "00000100/311/-+ 00000100/311/-+ 00000251/111/+- 00000251/111/-+ "
                                            "00000308/311/++ 00000308/311/-+"))
        << V(OfficeRows).toStdString();
    EXPECT_EQ(V("SELECT COUNT(*) FROM AMBTCONTROLE WHERE AC_ID = 900 AND AC_VAKVERPLICHT = '+'"), QStringLiteral("1"));
    EXPECT_EQ(V("SELECT AC_SGINSTELLING || AC_VAKVERPLICHT FROM AMBTCONTROLE WHERE AC_ID = 901"), QStringLiteral("--"));
    // The dates, and the training form "0" for an empty cell.
    EXPECT_EQ(V("SELECT AC_GELDIGVAN || ' ' || AC_GELDIGTOT || ' ' || AC_EINDEREGISTRATIE || ' ' || "
                "AC_OPLEIDINGSVORM_FKP FROM AMBTCONTROLE WHERE AC_AMBT_FK = 2 AND AC_SGINSTELLING = '-' AND "
                "AC_RECORDTYPE = 'O'"),
              QStringLiteral("2000-09-01 2030-08-31 2031-08-31 511"));

    // The unknown office is skipped with its text.
    EXPECT_EQ(Count(QStringLiteral("Ambt met code 99999999 niet gevonden")), 1) << Dump();
    // A missing staff category is created from the file; an empty control
    // category gives none and says so.
    EXPECT_EQ(V("SELECT P_OMSCHRIJVING || P_RECORDTYPE FROM PARMTAB WHERE P_TYPE = 'PSCA' AND P_CODE = '99'"),
              QStringLiteral("Nieuwe categorieO"));
    EXPECT_EQ(V("SELECT COUNT(*) FROM AMBTCONTROLE JOIN PARMTAB ON P_ID = AC_PERSONEELSCATEGORIE_FKP "
                "WHERE P_CODE = '99' AND AC_OPLEIDINGSVORM_FKP = 512"),
              QStringLiteral("1"));
    EXPECT_EQ(Count(QStringLiteral("Kan controlecategorie \"\" niet aanmaken")), 1) << Dump();
    EXPECT_EQ(Count(QStringLiteral("Kan personeelscategorie \"99\" niet aanmaken")), 0);
    EXPECT_EQ(V("SELECT AC_PERSONEELSCATEGORIE_REGL_FKP FROM AMBTCONTROLE WHERE AC_AMBT_FK = 5"), QStringLiteral("-1"));

    // The same file again writes nothing, SG rows included.
    const QString stamps = V("SELECT GROUP_CONCAT(AC_VERANDERDOP) FROM AMBTCONTROLE");
    Run({QStringLiteral("TIngerichteAmbtenImporter")});
    EXPECT_EQ(Summaries(),
              QStringList({QStringLiteral("0 nieuwe records gemaakt, 0 records aangepast en 0 records met fouten")}))
        << Dump();
    EXPECT_EQ(V("SELECT COUNT(*) FROM AMBTCONTROLE"), QStringLiteral("11"));
    EXPECT_EQ(V("SELECT COUNT(*) FROM PARMTAB WHERE P_TYPE = 'PSCA'"), QStringLiteral("2"));
}

TEST_F(Offimport43, OrganisedSubjectsRebuiltEveryRun)
{
    OfficeFixture();
    Run(OfficesAndSubjects);
    ASSERT_EQ(Summaries().size(), 2) << Dump();
    EXPECT_EQ(Summaries().at(1), QStringLiteral("4 nieuwe records gemaakt, 0 records aangepast en 0 records met fouten"));
    // The old official row went, the school's own stayed; 790 with office
    // 00000013 got an SG row, 500 with 00000004 in 311 an SG row without
    // equivalence; 805 ended in 2020: no SG row; 500 with 00000013 in 311:
    // that office is not organised there.
    const QString expected = QStringLiteral(
        "00000500/00000004/+- 00000500/00000004/-+ 00000500/00000251/-. 00000790/00000013/+. 00000790/00000013/-. "
        "00000805/00000070/-.");
    EXPECT_EQ(V(SubjectRows), expected) << V(SubjectRows).toStdString();
    EXPECT_EQ(V("SELECT GROUP_CONCAT(OA_ID) FROM OFFICIEELVAKAMBT WHERE OA_ID IN (9001, 9002)"), QStringLiteral("9002"));
    EXPECT_GE(Count(QStringLiteral(
                  "Fout bij importeren Vak ambt combinatie: Ambt 00000013 in hoofdstructuur 311 niet gevonden")),
              1)
        << Dump();
    // Parameters: grade by code, an unknown grade logged and given the
    // default, empty cells the defaults.
    EXPECT_EQ(V("SELECT OA_GRAAD_FKP || '/' || OA_ONDERWIJSVORM_FKP || '/' || OA_OPLEIDINGSVORM_FKP || '/' || "
                "OA_HOOFDSTRUCTUUR_FKP || '/' || OA_GEEN_LESUUR FROM OFFICIEELVAKAMBT WHERE OA_AMBT_FK = 5 AND "
                "OA_SGINSTELLING = '-'"),
              QStringLiteral("542/552/511/%1/+")
                  .arg(V("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'HOOF' AND P_CODE = '311'")));
    EXPECT_EQ(V("SELECT OA_GRAAD_FKP || '/' || OA_ONDERWIJSVORM_FKP || '/' || OA_OPLEIDINGSVORM_FKP FROM "
                "OFFICIEELVAKAMBT WHERE OA_AMBT_FK = 1 AND OA_RECORDTYPE = 'O'"),
              QStringLiteral("541/551/511"));
    EXPECT_EQ(Count(QStringLiteral("waarde \"XX\" niet gevonden voor OA_GRAAD_FKP")), 1) << Dump();

    // A second run rebuilds the same rows, under new ids.
    const QString before = V("SELECT GROUP_CONCAT(OA_ID) FROM OFFICIEELVAKAMBT WHERE OA_RECORDTYPE = 'O'");
    Run(OfficesAndSubjects);
    EXPECT_EQ(V(SubjectRows), expected) << V(SubjectRows).toStdString();
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM OFFICIEELVAKAMBT WHERE OA_ID IN (%1)").arg(before)),
              QStringLiteral("0"));
    EXPECT_EQ(V("SELECT COUNT(*) FROM OFFICIEELVAKAMBT WHERE OA_RECORDTYPE <> 'O'"), QStringLiteral("1"));
}

TEST_F(Offimport43, ARefusedSubjectApplyKeepsTheOldRows)
{
    OfficeFixture();
    Run(OfficesAndSubjects);
    const QString before = V("SELECT GROUP_CONCAT(OA_ID || ':' || COALESCE(OA_OFFICIEELVAK_FK, '')) FROM "
                             "OFFICIEELVAKAMBT");
    ASSERT_EQ(V("SELECT COUNT(*) FROM OFFICIEELVAKAMBT"), QStringLiteral("7"));
    // The database refuses the third official row of the next run.
    Exec(QStringLiteral("CREATE TABLE TELLER (N INTEGER)"));
    Exec(QStringLiteral("INSERT INTO TELLER VALUES (0)"));
    Exec(QStringLiteral("CREATE TRIGGER WEIGER BEFORE INSERT ON OFFICIEELVAKAMBT BEGIN "
                        "UPDATE TELLER SET N = N + 1; "
                        "SELECT RAISE(ABORT, 'geweigerd') WHERE (SELECT N FROM TELLER) = 3; END"));
    EXPECT_THROW(Run({QStringLiteral("TIngerichteVakkenImporter")}), Exception);
    EXPECT_EQ(V("SELECT GROUP_CONCAT(OA_ID || ':' || COALESCE(OA_OFFICIEELVAK_FK, '')) FROM OFFICIEELVAKAMBT"), before);
    bool said = false;
    for (const QString& line : Log)
        said = said || line.startsWith(QLatin1String("De ingerichte vakken werden niet bewaard; de vorige gegevens "
                                                     "blijven: "));
    EXPECT_TRUE(said) << Dump();
}

// --- MNGI contacts -------------------------------------------------------------------------

namespace {

const char* Links = "SELECT COALESCE(GROUP_CONCAT(R, ' '), '') FROM (SELECT MNGI_EMAIL || '@' || VP_ID AS R "
                    "FROM MNGICONTACTVEST JOIN MNGICONTACT ON MNGI_ID = MNVP_MNGICONTACT_FK "
                    "JOIN VESTIGINGSPLAATS ON VP_ID = MNVP_VESTIGINGSPLAATS_FK ORDER BY 1)";

} // namespace

TEST_F(Offimport43, MngiContactsAndTheirLocations)
{
    Exec(QStringLiteral("UPDATE SCHOOL SET SC_INSTELLINGSNUMMER = CASE SC_ID WHEN 1 THEN '001234' ELSE '012345' END"));
    Exec(QStringLiteral("INSERT INTO VESTIGINGSPLAATS (VP_ID, VP_INSTELLING_FK, VP_DISCIMUSNUMMER) VALUES "
                        "(1, 1, '001'), (2, 1, '002'), (3, 2, '001'), (4, 2, '')"));
    // A contact no longer in the file with two links in a row, and one
    // whose address the file writes in another case, with a link that
    // stays and one that goes.
    Exec(QStringLiteral("INSERT INTO MNGICONTACT (MNGI_ID, MNGI_EMAIL, MNGI_NAAM, MNGI_GSM) VALUES "
                        "(1, 'oud@dep.be', 'Oud', NULL), (2, 'Anne@Dep.be', 'Anne', '0499')"));
    Exec(QStringLiteral("INSERT INTO MNGICONTACTVEST (MNVP_ID, MNVP_MNGICONTACT_FK, MNVP_VESTIGINGSPLAATS_FK) VALUES "
                        "(101, 1, 1), (102, 1, 2), (103, 2, 3), (104, 2, 1)"));
    Exec(QStringLiteral("UPDATE GENERATORS SET GEN_WAARDE = 500 WHERE GEN_NAAM IN ('GEN_MNGICONTACT', "
                        "'GEN_MNGICONTACTVEST')"));

    Run({QStringLiteral("TMNGIContactgegevens")});
    EXPECT_EQ(Summaries(),
              QStringList({QStringLiteral("3 nieuwe records gemaakt, 2 records aangepast en 0 records met fouten")}))
        << Dump();
    // Two rows of one address in two cases are one contact; the last row's
    // address, name and numbers win, "(LEEG)" clears the telephone.
    EXPECT_EQ(V("SELECT COUNT(*) || '/' || MNGI_NAAM || '/' || COALESCE(MNGI_TELEFOON, '-') || '/' || MNGI_GSM "
                "FROM MNGICONTACT WHERE MNGI_EMAIL = 'jan@dep.be'"),
              QStringLiteral("1/Jan Peeters/-/0470222222"));
    EXPECT_EQ(V("SELECT MNGI_EMAIL FROM MNGICONTACT WHERE MNGI_NAAM = 'Jan Peeters'"), QStringLiteral("JAN@dep.be"));
    EXPECT_EQ(V("SELECT MNGI_ID || '/' || MNGI_NAAM || '/' || MNGI_TELEFOON || '/' || COALESCE(MNGI_GSM, '-') || '/' "
                "|| MNGI_EMAIL FROM MNGICONTACT WHERE MNGI_EMAIL = 'anne@dep.be'"),
              QStringLiteral("2/Onbekend/02222222/-/anne@dep.be"));
    EXPECT_EQ(V("SELECT COUNT(*) FROM MNGICONTACT"), QStringLiteral("5"));
    // Padded numbers find the locations; other institutions and empty
    // numbers link nothing; stale links went, two in a row included.
    EXPECT_EQ(V(Links), QStringLiteral("JAN@dep.be@1 JAN@dep.be@2 anne@dep.be@3"));
    EXPECT_EQ(V("SELECT GROUP_CONCAT(MNVP_ID) FROM MNGICONTACTVEST WHERE MNVP_ID < 500"), QStringLiteral("103"));
    EXPECT_EQ(V("SELECT COUNT(*) FROM MNGICONTACTVEST WHERE MNVP_ID > 500 AND MNVP_VERANDERDDOOR IS NOT NULL"),
              QStringLiteral("2"));

    // The same file again: only the address that the file spells two ways
    // is written (twice, ending as before); the links stay as they are.
    const QString ids = V("SELECT GROUP_CONCAT(MNVP_ID) FROM MNGICONTACTVEST");
    Run({QStringLiteral("TMNGIContactgegevens")});
    EXPECT_EQ(Summaries(),
              QStringList({QStringLiteral("0 nieuwe records gemaakt, 2 records aangepast en 0 records met fouten")}))
        << Dump();
    EXPECT_EQ(V("SELECT COUNT(*) FROM MNGICONTACT"), QStringLiteral("5"));
    EXPECT_EQ(V("SELECT GROUP_CONCAT(MNVP_ID) FROM MNGICONTACTVEST"), ids);

    // A file naming none of the school's locations removes every link but
    // keeps the contacts.
    Run({QStringLiteral("TMNGIContactgegevens")}, {{QStringLiteral("TMNGIContactgegevens"), QStringLiteral("mngi_ander.csv")}});
    EXPECT_EQ(V(Links), QString());
    EXPECT_EQ(V("SELECT COUNT(*) FROM MNGICONTACT"), QStringLiteral("5"));
}

TEST(Offimport43MngiList, HasCombinationNeedsBothIds)
{
    TMNGIContactVestList list;
    list.Add(1, 10);
    list.Add(2, 20);
    EXPECT_TRUE(list.HasCombination(1, 10));
    EXPECT_TRUE(list.HasCombination(2, 20));
    EXPECT_FALSE(list.HasCombination(1, 20));
    EXPECT_FALSE(list.HasCombination(10, 1));
}

// --- adult education --------------------------------------------------------------------------

namespace {

const QStringList AdultTables = {
    QStringLiteral("TOpleidingVWOImporter"), QStringLiteral("TOpleidingHistVwoImporter"),
    QStringLiteral("TStudiegebiedVwoImporter"), QStringLiteral("TOpleidingStudiegebiedVWoImporter"),
    QStringLiteral("TModuleEpdVwoImporter"), QStringLiteral("TZwevendeModuleEpdVwo")};

const char* History = "SELECT GROUP_CONCAT(R, ' ') FROM (SELECT OO_CODE || ':' || OOH_BEGINDATUM || '..' || "
                      "COALESCE(OOH_EINDDATUM, '') || OOH_HOMOGENEOPLEIDING AS R FROM OSPOFFOPLEIDINGHIST "
                      "JOIN OSPOFFOPLEIDING ON OO_ID = OOH_OSPOFFOPLEIDING_FK ORDER BY 1)";

} // namespace

TEST_F(Offimport43, AdultEducationTables)
{
    // The study areas and the combinations come from the files alone, not
    // beside the demo centre's and the demo's combinations.
    Exec(QStringLiteral("DELETE FROM VWOSTUDIEGEBIEDOPLEIDING"));
    Exec(QStringLiteral("DELETE FROM VWOMODULEOPLEIDING"));
    Exec(QStringLiteral("DELETE FROM VWOMODULESTUDIEGEBIED"));
    Exec(QStringLiteral("DELETE FROM VWOSTUDIEGEBIED"));
    Exec(QStringLiteral("INSERT INTO VWOMODULE (VOM_ID, VOM_CODE) VALUES (1, 'M1'), (2, 'M2')"));
    Exec(QStringLiteral("INSERT INTO OSPOFFOPLEIDING (OO_ID, OO_CODE, OO_OMSCHRIJVING, OO_TYPERECORD, OO_GEANNULEERD, "
                        "OO_WACHTLIJSTOPVOLGING) VALUES (50, 'O2', 'Oud', 'O', '+', '+')"));
    Exec(QStringLiteral("INSERT INTO OSPOFFOPLEIDINGHIST (OOH_ID, OOH_OSPOFFOPLEIDING_FK, OOH_BEGINDATUM) VALUES "
                        "(1, 50, '1990-01-01'), (2, 50, '1991-01-01')"));
    Exec(QStringLiteral("UPDATE GENERATORS SET GEN_WAARDE = 100 WHERE GEN_NAAM LIKE 'GEN_OSPOFF%' OR "
                        "GEN_NAAM LIKE 'GEN_VWO%'"));

    Run(AdultTables);
    EXPECT_EQ(Summaries(),
              QStringList({QStringLiteral("1 nieuwe records gemaakt, 3 records aangepast en 0 records met fouten"),
                           QStringLiteral("4 nieuwe records gemaakt, 0 records aangepast en 0 records met fouten"),
                           QStringLiteral("2 nieuwe records gemaakt, 0 records aangepast en 0 records met fouten"),
                           QStringLiteral("2 nieuwe records gemaakt, 0 records aangepast en 0 records met fouten"),
                           QStringLiteral("2 nieuwe records gemaakt, 0 records aangepast en 0 records met fouten"),
                           QStringLiteral("1 nieuwe records gemaakt, 0 records aangepast en 0 records met fouten")}))
        << Dump();
    // One training over three rows: the earliest begin, the latest end; a
    // new training is not cancelled nor on a waiting list, an existing one
    // keeps what the school set.
    EXPECT_EQ(V("SELECT OO_BEGINDATUM || ' ' || OO_EINDDATUM || ' ' || OO_GEANNULEERD || OO_WACHTLIJSTOPVOLGING || "
                "OO_TYPERECORD FROM OSPOFFOPLEIDING WHERE OO_CODE = 'O1'"),
              QStringLiteral("2019-09-01 2022-08-31 --O"));
    EXPECT_EQ(V("SELECT OO_OMSCHRIJVING || ' ' || OO_BEGINDATUM || ' ' || COALESCE(OO_EINDDATUM, '-') || ' ' || "
                "OO_GEANNULEERD || OO_WACHTLIJSTOPVOLGING FROM OSPOFFOPLEIDING WHERE OO_ID = 50"),
              QStringLiteral("Opleiding twee 2018-09-01 - ++"));
    // The history: one row per row of the file, the old rows gone.
    const QString history = QStringLiteral("O1:2019-09-01..2021-06-30- O1:2020-09-01..2021-08-31+ "
                                           "O1:2021-09-01..2022-08-31+ O2:2018-09-01..-");
    EXPECT_EQ(V(History), history);
    EXPECT_EQ(V("SELECT COUNT(*) FROM OSPOFFOPLEIDINGHIST WHERE OOH_ID < 100"), QStringLiteral("0"));
    EXPECT_EQ(V("SELECT GROUP_CONCAT(VSG_CODE || VSG_RECORDTYPE || VSG_BEGINDATUM) FROM VWOSTUDIEGEBIED"),
              QStringLiteral("S1O2015-09-01,S2O2016-09-01"));
    // Combinations with an unknown training, module or study area are
    // reported and not stored.
    EXPECT_EQ(V("SELECT GROUP_CONCAT(OO_CODE || '-' || VSG_CODE) FROM VWOSTUDIEGEBIEDOPLEIDING "
                "JOIN OSPOFFOPLEIDING ON OO_ID = VSO_OSPOFFOPLEIDING_FK JOIN VWOSTUDIEGEBIED ON VSG_ID = "
                "VSO_VWOSTUDIEGEBIED_FK"),
              QStringLiteral("O1-S1,O2-S2"));
    EXPECT_EQ(V("SELECT GROUP_CONCAT(VOM_CODE || '-' || OO_CODE) FROM VWOMODULEOPLEIDING "
                "JOIN VWOMODULE ON VOM_ID = VMO_VWOMODULE_FK JOIN OSPOFFOPLEIDING ON OO_ID = VMO_OSPOFFOPLEIDING_FK"),
              QStringLiteral("M1-O1,M2-O2"));
    EXPECT_EQ(V("SELECT GROUP_CONCAT(VOM_CODE || '-' || VSG_CODE) FROM VWOMODULESTUDIEGEBIED "
                "JOIN VWOMODULE ON VOM_ID = VMS_VWOMODULE_FK JOIN VWOSTUDIEGEBIED ON VSG_ID = VMS_VWOSTUDIEGEBIED_FK"),
              QStringLiteral("M1-S1"));
    EXPECT_EQ(Count(QStringLiteral("waarde \"O9\" niet gevonden voor VSO_OSPOFFOPLEIDING_FK")), 1) << Dump();
    EXPECT_EQ(Count(QStringLiteral("waarde \"MX\" niet gevonden voor VMO_VWOMODULE_FK")), 1) << Dump();
    EXPECT_EQ(Count(QStringLiteral("waarde \"S9\" niet gevonden voor VMS_VWOSTUDIEGEBIED_FK")), 1) << Dump();

    // A second run: the same history, and the combinations neither grow
    // nor change.
    Exec(QStringLiteral("UPDATE OSPOFFOPLEIDING SET OO_GEANNULEERD = '+' WHERE OO_CODE = 'O1'"));
    Run(AdultTables);
    EXPECT_EQ(V(History), history);
    EXPECT_EQ(V("SELECT COUNT(*) FROM OSPOFFOPLEIDINGHIST"), QStringLiteral("4"));
    EXPECT_EQ(Summaries().mid(2),
              QStringList(4, QStringLiteral("0 nieuwe records gemaakt, 0 records aangepast en 0 records met fouten")))
        << Dump();
    EXPECT_EQ(V("SELECT OO_GEANNULEERD FROM OSPOFFOPLEIDING WHERE OO_CODE = 'O1'"), QStringLiteral("+"));
    EXPECT_EQ(V("SELECT COUNT(*) FROM VWOMODULEOPLEIDING"), QStringLiteral("2"));
}

TEST_F(Offimport43, ARefusedHistoryApplyKeepsTheOldHistory)
{
    Run({QStringLiteral("TOpleidingVWOImporter"), QStringLiteral("TOpleidingHistVwoImporter")});
    const QString before = V("SELECT GROUP_CONCAT(OOH_ID) FROM OSPOFFOPLEIDINGHIST");
    ASSERT_EQ(V("SELECT COUNT(*) FROM OSPOFFOPLEIDINGHIST"), QStringLiteral("4"));
    Exec(QStringLiteral("CREATE TRIGGER WEIGER BEFORE INSERT ON OSPOFFOPLEIDINGHIST WHEN NEW.OOH_BEGINDATUM = "
                        "'2021-09-01' BEGIN SELECT RAISE(ABORT, 'geweigerd'); END"));
    EXPECT_THROW(Run({QStringLiteral("TOpleidingVWOImporter"), QStringLiteral("TOpleidingHistVwoImporter")}),
                 Exception);
    EXPECT_EQ(V("SELECT GROUP_CONCAT(OOH_ID) FROM OSPOFFOPLEIDINGHIST"), before);
    EXPECT_EQ(V(History), QStringLiteral("O1:2019-09-01..2021-06-30- O1:2020-09-01..2021-08-31+ "
                                         "O1:2021-09-01..2022-08-31+ O2:2018-09-01..-"));
}

TEST_F(Offimport43, AdultTablesAreMarkedOnlyWithAdultEducation)
{
    const auto marked = [this] {
        QStringList result;
        TRegisteredImporters& reg = Driver->RegisteredImporters();
        for (int i = 0; i < reg.Count(); ++i) {
            if (reg.Items(i)->IsVWOTable() && reg.Items(i)->DoImport())
                result << reg.Items(i)->TableImporterClass()->ClassName();
        }
        return result;
    };
    Driver->PrepareImport();
    EXPECT_FALSE(Driver->HasVWO());
    EXPECT_EQ(marked(), QStringList());
    // The organised offices and MNGI contacts are marked all the same.
    EXPECT_TRUE(Driver->RegisteredImporters().GetDoImport(QStringLiteral("ingerichte ambten")));
    EXPECT_TRUE(Driver->RegisteredImporters().GetDoImport(QStringLiteral("MNGI_contactgegevens")));

    Driver->AdultStructures = {QStringLiteral("111"), QStringLiteral("317")};
    Driver->PrepareImport();
    EXPECT_TRUE(Driver->HasVWO());
    EXPECT_EQ(marked(), AdultTables);
}
