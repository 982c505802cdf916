// The official-tables import: the driver's links list, versions and marks,
// the run order and its failures, the table-importer base and its copies,
// and the code-table importers on the embedded server. Downloads go to a
// loopback HTTPS peer (data/offtables/off_peer.py) with a certificate made
// for the test, serving the fixture files of data/offtables/files.

#include "exchange/deptapi/Depbase.h"
#include "exchange/deptapi/Depmodels.h"
#include "exchange/deptapi/Deprestclient.h"
#include "exchange/offtables/Codetabelimporters.h"
#include "exchange/offtables/Offtabelclient.h"
#include "exchange/offtables/Offtabellenimporter.h"
#include "exchange/offtables/Offtabelregister.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "net/Restclient.h"
#include "Peerprocess.h"
#include "Testserver.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

namespace {

class TOffPeer : public THttpsTestPeer
{
public:
    bool Start(QString& error)
    {
        // Start with one argument hides the longer one of the base class, so the base has to be
        // named; an unqualified call would not find it.
        return THttpsTestPeer::Start(Testpaths::Path(Testpaths::DataDir, "/offtables/off_peer.py"),
                                     {Testpaths::Path(Testpaths::DataDir, "/offtables")}, error,
                                     QStringLiteral("off-peer"));
    }
};

// Shared by the fixture and by TRecordingImporter<404>, which asks it for a page that does not
// exist. Null means the start failed, with the reason in PeerError.
TOffPeer* Peer = nullptr;
QString PeerError;

// The driver's clock is fixed to this moment. The time of nine o'clock lets the tests see that an
// API table's publication is the start of the day and not the current time.
const QDateTime Today(QDate(2024, 5, 10), QTime(9, 0));

// The driver on the test server; for a school with adult education the
// institutions' main structures come from a small local dataset.
class TTestDriver : public TOffTabellenClientImporter
{
public:
    using TOffTabellenClientImporter::TOffTabellenClientImporter;
    // Leave empty to get the school from the test server. It has to be filled before
    // PrepareImport, because the dataset is built from it at the moment the driver asks for it.
    QStringList AdultStructures;

    TDataSet* CreateDataset(const QString& AProviderName, bool AOpen) override
    {
        // Only this provider is replaced, and only when structures were given; other requests go
        // on to the base class.
        if (AProviderName == QLatin1String("DSPSelectIS") && !AdultStructures.isEmpty()) {
            // The driver keeps ownership and the caller borrows the pointer. A later request for
            // the same provider destroys this dataset, so an earlier pointer must not be used
            // after it.
            FInstellingen = std::make_unique<TDataSet>();
            // Wide enough for the three-character structure codes the tests use, such as "311".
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

// What the recording importers saw: description, import kind, filter date.
struct TRun
{
    QString Description;
    QString Kind;
    QDateTime FilterDate;
};
// Global because the driver creates the importers from their class, which leaves the test without
// an object to ask. It outlives a test, so SetUp empties it.
std::vector<TRun> Runs;

// API importers that only record their run (N tells them apart), fail with
// a 404 of the department's API, or fail otherwise.
template <int N>
class TRecordingImporter : public TAPITableImporter
{
public:
    using TAPITableImporter::TAPITableImporter;
    static TTableImporterClass StaticClass()
    {
        // Each N has its own static, and its address serves as the identity of the class. For N =
        // 1 the names are "TRecordingImporter1", "test1" and "Test 1": the class name is used for
        // marking, the table name for the stored version.
        static const TTableImporterClassInfo info = Tableimporter::DefineClass<TRecordingImporter<N>>(
            {QStringLiteral("TRecordingImporter%1").arg(N), QStringLiteral("test%1").arg(N),
             QStringLiteral("Test %1").arg(N), QString(), QString()});
        return &info;
    }
    TTableImporterClass ClassType() const override { return StaticClass(); }
    void InitFields() override {}
    // Nothing is imported here. The recording or the failure happens in PrepareImport, which makes
    // these importers a probe of the driver's run and not of the record handling.
    void DoExecute() override {}
    bool FindRecord() override { return false; }
    QString FindRecordKey() override { return QString(); }
    bool CopyRecord() override { return false; }
    QString KeyValue() override { return QString(); }
    // By this point the driver has settled the kind of import and the filter date, so both can be
    // recorded. The failing variants leave the method before the last line and add nothing to
    // Runs.
    void PrepareImport(const QString& typeImport, int) override
    {
        // A real request to the peer for an unknown path, so the driver meets the error the API
        // client itself raises for a 404 and not an imitation.
        if (N == 404) {
            TDepApiSettings settings = TDepApiSettings::Defaults();
            settings.BaseURL = Peer->Base();
            TDepTabelAPi api(settings);
            api.Client()->SetCAFile(Peer->CertFile());
            api.DoGet(QStringLiteral("/bestaat/niet"), TDepMeta::StaticClass(), TDepTabelAPi::ApiInstelling());
        }
        // An error without any tie to the API, which the driver lets through to the caller of
        // ExecuteImport.
        if (N == 500)
            Qumoutils::RaiseQumoError(QStringLiteral("kapot"));
        Runs.push_back({Description(), typeImport, getFilterDate()});
    }
};

// Nationalities applied in one batch at the end of the table.
class TBatchNationaliteit : public TNationaliteitImporter
{
public:
    using TNationaliteitImporter::TNationaliteitImporter;
    static TTableImporterClass StaticClass()
    {
        // Its own class name makes the row findable beside TNationaliteitImporter, and its own
        // table name keeps the stored version of the two apart.
        static const TTableImporterClassInfo info = Tableimporter::DefineClass<TBatchNationaliteit>(
            {QStringLiteral("TBatchNationaliteit"), QStringLiteral("nationaliteiten_batch"),
             QStringLiteral("Nationaliteiten in een keer"), QStringLiteral("DSPNationaliteit"),
             QStringLiteral("GEN_NATIONALITEIT")});
        return &info;
    }
    // Without this override an object would report the class it inherits from, and not this one.
    TTableImporterClass ClassType() const override { return StaticClass(); }
    void PrepareImport(const QString& typeImport, int admgroep) override
    {
        // The switch is made after the base class has prepared the import, so it holds for the
        // records that follow.
        TNationaliteitImporter::PrepareImport(typeImport, admgroep);
        FImporter->SetAutoCommit(false, FDataset);
    }
    void AfterImportTable() override
    {
        // Undoes the switch from PrepareImport before the base class closes the table. The two
        // overrides belong together: whoever changes one has to look at the other.
        FImporter->SetAutoCommit(true, FDataset);
        TNationaliteitImporter::AfterImportTable();
    }
};

} // namespace

// The peer serves the whole suite; each test gets its own server, driver, log and captions. Tests
// of the bare register and of the date texts do without this fixture.
class OffTablesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Peer = new TOffPeer;
        if (!Peer->Start(PeerError)) {
            // Leaves Peer null after a failed start, so that each test of this fixture reports
            // PeerError in SetUp and does not run on.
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
        // Has to come first, as the settings below take their address from Peer.
        ASSERT_NE(Peer, nullptr) << PeerError.toStdString();
        Server.MakeDefault();
        // The imports start on an empty table of nationalities.
        Exec(QStringLiteral("UPDATE LEERLING SET LL_NATIONALITEIT_FK = NULL"));
        // Follows the update that clears the pupils' links, so that no pupil refers to a
        // nationality that is gone.
        Exec(QStringLiteral("DELETE FROM NATIONALITEIT"));
        // and without the versions the demo school keeps.
        Exec(QStringLiteral("DELETE FROM OFFTABELIMPORT"));
        // Created on the cleaned database, and before the settings, certificate, clock and
        // callbacks that are put on it below.
        Driver = std::make_unique<TTestDriver>(Server.Connection());
        TOffTabellenSettings settings;
        settings.BaseURL = Peer->Base();
        Driver->SetSettings(settings);
        Driver->SetCAFile(Peer->CertFile());
        // Makes the publication date of the API tables and the start time of a run predictable.
        Driver->SetClock([] { return Today; });
        Driver->SetLogFunction([this](const QString& fmt, std::span<const Sysutils::FormatArg> args) {
            Log << Sysutils::Format(fmt, args);
        });
        // Progress texts are gathered apart from the log, so a test can look at the download
        // attempts in Captions and at results and errors in Log.
        Driver->SetInitFunction([this](const QString& text, int) { Captions << text; });
        // Removes what the recording importers of an earlier test left behind.
        Runs.clear();
    }

    void Exec(const QString& sql) { Server.Session()->Exec(sql); }
    QVariant Value(const QString& sql)
    {
        // A query without a row gives an invalid value, which reads as an empty text or 0. Tests
        // that must tell a null column from a missing row use COALESCE with a text of their own.
        QSqlQuery q = Server.Session()->Exec(sql);
        return q.next() ? q.value(0) : QVariant();
    }
    TRegisteredImporter* Row(const QString& className)
    {
        // Looks up by class name because table names are not unique: two rows are called
        // "opleiding VWO".
        return Driver->RegisteredImporters().GetImporterInfoByClassName(className);
    }
    void MarkOnly(const QStringList& classNames)
    {
        // Sets the mark on every row, on or off, so it also wipes the marks made by PrepareImport;
        // an empty list clears them all. A name that no row has is passed over silently.
        // Dependencies are not looked at here.
        TRegisteredImporters& reg = Driver->RegisteredImporters();
        for (int i = 0; i < reg.Count(); ++i) {
            TRegisteredImporter* row = reg.Items(i);
            row->SetDoeImport(classNames.contains(row->TableImporterClass()->ClassName()));
        }
    }
    int Count(const QString& prefix) const
    {
        // Counts lines by their beginning, which leaves room for a variable tail such as an error
        // detail, while the tests can still demand that a message appears exactly once.
        int n = 0;
        for (const QString& line : Log)
            n += line.startsWith(prefix) ? 1 : 0;
        return n;
    }
    QStringList Summaries() const
    {
        // Picks the closing line of each imported table. They stand in the order of the run, so
        // tests compare them by position.
        QStringList result;
        for (const QString& line : Log) {
            if (line.contains(QLatin1String("records met fouten")))
                result << line;
        }
        return result;
    }

    // Destroyed after Driver, which holds its connection, because members go in the reverse order
    // of their declaration.
    TTestServer Server;
    std::unique_ptr<TTestDriver> Driver;
    QStringList Log;
    QStringList Captions;
};

// --- the register ------------------------------------------------------------------------

TEST(OffTablesRegister, TheThirtyOneTablesInImportOrder)
{
    // A register can be filled and examined without driver or server.
    TRegisteredImporters reg;
    Offtabelregister::RegisterAll(reg);
    struct TExpected
    {
        const char* Table;
        const char* Description;
        bool Selectable;
        bool Vwo;
        bool OnlyChanges;
    };
    // The position in this list matters: counted from 1 it is the row number used in the
    // dependency checks below. The two "opleiding VWO" rows differ in description and in whether
    // they can import changes only.
    const std::vector<TExpected> expected = {
        {"nationaliteiten", "Nationaliteiten", true, false, true},
        {"ambtcodes", "Ambtcodes", true, false, true},
        {"vakcodes", "Vakcodes", true, false, true},
        {"scholen", "Instellingen API", true, false, true},
        {"dienstonderbrekingen", "Dienstonderbrekingen", true, false, true},
        {"Basisoptie", "Basisoptie", true, false, true},
        {"Duaal_standaardtrajecten", "Standaardtrajecten Duaal", true, false, true},
        {"Pakket", "Pakketten bij basisoptie", true, false, true},
        {"Duaal_kwalificaties", "Kwalificaties Duaal", true, false, true},
        {"MNGI_contactgegevens", "MNGI contactgegevens", true, false, false},
        {"Beroepskwalificaties", "Beroepskwalificaties", true, false, true},
        {"Deelkwalificatie", "Deelkwalificaties", false, false, true},
        {"StructuuronderdeelGroep", "StructuurOnderdeelGroep", true, false, true},
        {"Structuuronderdelen", "Structuuronderdelen", false, false, true},
        {"Structuuronderdeelparams", "Structuuronderdeelparams", false, false, true},
        {"StructuuronderdeelDetail", "Structuuronderdeeldetails", false, false, true},
        {"Studiebekrachtiging", "Studiebekrachtiging", false, false, true},
        {"Opleidingstraject", "Opleidingstraject", false, false, true},
        {"StructuuronderdeelDetailItem", "StructuuronderdeelDetailItem", false, false, true},
        {"AG", "Administratieve groepen", true, false, true},
        {"Admgr_in_basisoptie", "Links tussen administratieve groepen en basisopties", true, false, true},
        {"opleiding VWO", "Opleidingen VWO", true, true, true},
        {"opleiding VWO", "Opleidingshist. VWO", true, true, false},
        {"studiegebied VWO", "Studiegebieden VWO", true, true, true},
        {"ingerichte ambten", "Ingerichte ambten", true, false, false},
        {"ingerichte vakken", "Ingerichte vakken", true, false, false},
        {"opleiding_studiegebied VWO", "Opleidingen - Studiegebieden VWO", true, true, true},
        {"moduleEPD_opleiding VWO", "Modules VWO", true, true, true},
        {"zwevende moduleEPD VWO", "Zwevende modules VWO", true, true, true},
        {"koppeling-AG-brondata", "AG-BKW koppeling", true, false, false},
        {"Beroepskwalificatie Details", "Beroepskwalificatie Details", true, false, true},
    };
    // Stops the test when the number differs, since the loop below would otherwise index past one
    // of the two lists.
    ASSERT_EQ(reg.Count(), 31);
    for (int i = 0; i < 31; ++i) {
        SCOPED_TRACE(i + 1);
        const TRegisteredImporter* row = reg.Items(i);
        EXPECT_EQ(row->TableName(), QString::fromUtf8(expected[size_t(i)].Table));
        EXPECT_EQ(row->Description(), QString::fromUtf8(expected[size_t(i)].Description));
        EXPECT_EQ(row->TableImporterClass()->Selectable(), expected[size_t(i)].Selectable);
        EXPECT_EQ(row->IsVWOTable(), expected[size_t(i)].Vwo);
        EXPECT_EQ(row->TableImporterClass()->CanImportOnlyChanges(), expected[size_t(i)].OnlyChanges);
    }
    // Takes a row number counted from 1 and returns the row numbers it depends on. Each dependency
    // is compared with every row: a match adds its number, the others add 0. The result keeps the
    // order in which the dependencies were declared, so row 30 gives {20, 11}.
    const auto deps = [&](int row) {
        QList<int> result;
        for (TTableImporterClass cls : reg.Items(row - 1)->DependsOnImporters()) {
            for (int i = 0; i < reg.Count(); ++i)
                result << (reg.Items(i)->TableImporterClass() == cls ? i + 1 : 0);
        }
        // Leaves just the matches. A dependency on a class that is not registered would vanish
        // here, and the comparison would then come out one short.
        result.removeAll(0);
        return result;
    };
    // Here every dependency points to an earlier row except those of rows that point at none, so
    // going through the register from top to bottom meets the needed table first.
    EXPECT_EQ(deps(8), QList<int>({6}));
    EXPECT_EQ(deps(9), QList<int>({7}));
    EXPECT_EQ(deps(20), QList<int>({7}));
    EXPECT_EQ(deps(21), QList<int>({20}));
    EXPECT_EQ(deps(26), QList<int>({2, 3}));
    EXPECT_EQ(deps(27), QList<int>({22, 24}));
    EXPECT_EQ(deps(30), QList<int>({20, 11}));
    // The end of the longest chain checked here: 31 needs 30, 30 needs 20, and 20 needs 7. The
    // marking test below walks this same chain.
    EXPECT_EQ(deps(31), QList<int>({30}));
    EXPECT_TRUE(deps(1).isEmpty());
    // Both "opleiding VWO" rows share the name; a look-up finds the first.
    EXPECT_EQ(reg.GetImporterInfo(QStringLiteral("OPLEIDING vwo"))->Description(), QStringLiteral("Opleidingen VWO"));
}

TEST(OffTablesRegister, MarkingRules)
{
    // Used as both publication and stored version of all rows, so at the start nothing is newer. A
    // case only has to shift the dates it is about.
    const QDateTime pub(QDate(2024, 3, 1), QTime(10, 0));
    struct TCase
    {
        const char* Name;
        std::function<void(TRegisteredImporters&)> Act;
        // In the order of the register and not in the order of marking, because the check collects
        // the marks by index.
        QStringList Marked; // class names marked afterwards
    };
    // Gives the row, on which SetDoeImport puts the mark directly. The register's SetDoImport
    // takes a class instead and weighs the versions, unless its second argument forces the mark.
    const auto row = [](TRegisteredImporters& reg, const char* name) {
        return reg.GetImporterInfoByClassName(QString::fromUtf8(name));
    };
    const auto cls = [](const char* name) { return Offtabelregister::ClassByName(QString::fromUtf8(name)); };
    const std::vector<TCase> cases = {
        {"equal versions are not newer",
         [&](TRegisteredImporters& reg) { reg.SetDoImport(cls("TAmbtCodes"), false); },
         {}},
        {"forcing marks an equal version",
         [&](TRegisteredImporters& reg) { reg.SetDoImport(cls("TAmbtCodes"), true); },
         {"TAmbtCodes"}},
        {"a dependency that is not newer stays, its own newer dependencies are marked",
         [&](TRegisteredImporters& reg) {
             // The details depend on row 30, whose version equals its publication, so row 30 gets
             // no mark. The walk still goes on through it to its own dependencies: the
             // administrative groups are older than the publication and are marked, the
             // qualifications are equal and are not.
             row(reg, "TBeroepsKwalificatieDetailsAPIImporter")->SetDoeImport(true);
             row(reg, "TAdmgroep")->SetQumoVersie(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
             row(reg, "TBeroepsKwalificatieAPIImporter")->SetQumoVersie(pub);
             // Reached one step further, through the administrative groups. With a version of 2023
             // it is older than the publication of March 2024 and gets its mark.
             row(reg, "TStandaardTrajectenDuaal")->SetQumoVersie(QDateTime(QDate(2023, 1, 1), QTime(0, 0)));
             reg.CheckDependencies();
         },
         {"TStandaardTrajectenDuaal", "TAdmgroep", "TBeroepsKwalificatieDetailsAPIImporter"}},
        {"the adult-education trainings bring their history",
         [&](TRegisteredImporters& reg) {
             // Marks one row by hand; the history follows from SetExplicitImporters, although its
             // own versions are equal.
             row(reg, "TOpleidingVWOImporter")->SetDoeImport(true);
             reg.SetExplicitImporters();
         },
         {"TOpleidingVWOImporter", "TOpleidingHistVwoImporter"}},
        {"qualifications bring the partial ones, the groups the whole tree",
         [&](TRegisteredImporters& reg) {
             // The companions of these two rows are the tables listed above as not selectable, so
             // this step is how a choice of the user reaches them. No version is older here: the
             // marks come from the two chosen rows alone.
             row(reg, "TBeroepsKwalificatieAPIImporter")->SetDoeImport(true);
             row(reg, "TStructuurOnderdeelGroepAPIImporter")->SetDoeImport(true);
             reg.SetExplicitImporters();
         },
         {"TBeroepsKwalificatieAPIImporter", "TDeelKwalificatieAPIImporter", "TStructuurOnderdeelGroepAPIImporter",
          "TStructuurOnderdeelImporter", "TStructuurOnderdeelParamsImporter", "TStructuurOnderdeelDetailsImporter",
          "TStudieBKImporter", "TOTrajectImporter", "TStructuurOnderdeelDetailItemImporter"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new register for each case, so that marks and shifted dates do not carry over.
        TRegisteredImporters reg;
        Offtabelregister::RegisterAll(reg);
        for (int i = 0; i < reg.Count(); ++i) {
            reg.Items(i)->SetDatumPublicatie(pub);
            reg.Items(i)->SetQumoVersie(pub);
        }
        c.Act(reg);
        // Read back from all rows, so a mark too many fails the case just as a missing one does.
        QStringList marked;
        for (int i = 0; i < reg.Count(); ++i) {
            if (reg.Items(i)->DoImport())
                marked << reg.Items(i)->TableImporterClass()->ClassName();
        }
        EXPECT_EQ(marked, c.Marked);
    }
}

TEST(OffTablesRegister, ExplicitCompanionTakesDateAndFullLink)
{
    TRegisteredImporters reg;
    Offtabelregister::RegisterAll(reg);
    TRegisteredImporter* opleiding = reg.GetImporterInfoByClassName(QStringLiteral("TOpleidingVWOImporter"));
    opleiding->SetDatumPublicatie(QDateTime(QDate(2024, 4, 20), QTime(12, 0)));
    // The full link and the link in use are made different on purpose, to show which of the two
    // the companion takes over.
    opleiding->SetDownloadLinkFull(QStringLiteral("https://x/opleiding.csv"));
    opleiding->SetCsvDownloadLink(QStringLiteral("https://x/opleiding_w.csv"));
    opleiding->SetDoeImport(true);
    // Has to follow the mark, the date and the links, because it copies from the marked row what
    // is there at that moment.
    reg.SetExplicitImporters();
    const TRegisteredImporter* hist = reg.GetImporterInfoByClassName(QStringLiteral("TOpleidingHistVwoImporter"));
    EXPECT_TRUE(hist->DoImport());
    EXPECT_EQ(hist->DatumPublicatie(), opleiding->DatumPublicatie());
    // The history gets the full file, although the trainings themselves are set to
    // "opleiding_w.csv". The register lists the history as a table that cannot import changes
    // only.
    EXPECT_EQ(hist->CsvDownloadLink(), QStringLiteral("https://x/opleiding.csv"));
    // Right after the trainings in the import order.
    int at = -1;
    // Searches the index of the trainings; their companion must stand directly behind it for the
    // run to take the two one after the other.
    for (int i = 0; i < reg.Count(); ++i)
        at = reg.Items(i) == opleiding ? i : at;
    EXPECT_EQ(reg.Items(at + 1), hist);
}

TEST(OffTablesDriver, PublicationDates)
{
    struct TCase
    {
        const char* Text;
        QDateTime Expected; // invalid: rejected
    };
    // The day comes before the month, so "1/2/2024" is the first of February. Seconds are read but
    // dropped: 10:20:30 becomes 10:20. Blanks around the text are allowed, but a time without
    // seconds, a month 13 or an hour 25 is refused.
    const std::vector<TCase> cases = {
        {"15/03/2024 10:20:30", QDateTime(QDate(2024, 3, 15), QTime(10, 20))},
        {"1/2/2024", QDateTime(QDate(2024, 2, 1), QTime(0, 0))},
        {" 01/02/2024 23:59:59 ", QDateTime(QDate(2024, 2, 1), QTime(23, 59))},
        {"", QDateTime()},
        {"01/02/2024 10:20", QDateTime()},
        {"31/13/2024", QDateTime()},
        {"2024-02-01", QDateTime()},
        {"01/02/2024 25:00:00", QDateTime()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        // An invalid expected value marks a text that has to raise EConvertError; a quiet return
        // of an empty date would not pass.
        if (c.Expected.isValid())
            EXPECT_EQ(Offtabellenimporter::ParseDatumPublicatie(QString::fromUtf8(c.Text)), c.Expected);
        else
            EXPECT_THROW(Offtabellenimporter::ParseDatumPublicatie(QString::fromUtf8(c.Text)), EConvertError);
    }
}

// --- preparing -------------------------------------------------------------------------------

TEST_F(OffTablesTest, PrepareReadsTheLinksListAndMarksWhatIsNewer)
{
    // One stored version for each outcome: equal to the publication, older than it, today's date
    // for an API table, and yesterday's date for another API table.
    Exec(QStringLiteral("INSERT INTO OFFTABELIMPORT (TI_ID, TI_TABEL, TI_OMSCHRIJVING, TI_LAATSTEVERSIE) VALUES "
                        "(1, 'nationaliteiten', 'Nationaliteiten', '2024-03-15T10:20:00.000'), "
                        "(2, 'ambtcodes', 'Ambtcodes', '2024-01-01T00:00:00.000'), "
                        "(3, 'scholen', 'Instellingen API', '2024-05-10T00:00:00.000'), "
                        "(4, 'AG', 'Administratieve groepen', '2024-05-09T00:00:00.000')"));
    // Lifts the generator above the ids given by hand, so that a version row the import adds does
    // not collide with 1 to 4.
    Exec(QStringLiteral("UPDATE GENERATORS SET GEN_WAARDE = 100 WHERE GEN_NAAM = 'GEN_OFFTABELIMPORT'"));
    Driver->PrepareImport();

    // A publication without a time reads as midnight.
    const QDateTime midnight(QDate(2024, 2, 1), QTime(0, 0));
    EXPECT_EQ(Row("TNationaliteitImporter")->DatumPublicatie(), QDateTime(QDate(2024, 3, 15), QTime(10, 20)));
    EXPECT_EQ(Row("TAmbtCodes")->DatumPublicatie(), midnight);
    EXPECT_EQ(Row("TDienstonderbrekingImporter")->DatumPublicatie(), QDateTime(QDate(2024, 1, 1), QTime(8, 5)));
    // The full file is the link in use because the import of changes only is not switched on; the
    // file of changes is kept beside it.
    EXPECT_EQ(Row("TNationaliteitImporter")->CsvDownloadLink(), Peer->Base() + QStringLiteral("/nationaliteiten.csv"));
    EXPECT_EQ(Row("TNationaliteitImporter")->DownloadLinkChanges(),
              Peer->Base() + QStringLiteral("/nationaliteiten_w.csv"));

    // Equal version: not marked; older version: marked.
    EXPECT_FALSE(Row("TNationaliteitImporter")->DoImport());
    // Stored on the first of January and published on the first of February, so it is newer.
    EXPECT_TRUE(Row("TAmbtCodes")->DoImport());
    // An empty and an impossible date: logged, the row keeps its links and
    // counts as newer; the rows after it were read.
    EXPECT_FALSE(Row("TVakCodesImporter")->DatumPublicatie().isValid());
    // Without a usable date the row is still marked, so a faulty entry in the list does not hold a
    // table back.
    EXPECT_TRUE(Row("TVakCodesImporter")->DoImport());
    EXPECT_EQ(Row("TVakCodesImporter")->CsvDownloadLink(), Peer->Base() + QStringLiteral("/vakcodes.csv"));
    EXPECT_FALSE(Row("TMNGIContactgegevens")->DatumPublicatie().isValid());
    EXPECT_EQ(Count(QStringLiteral("Ongeldige publicatiedatum voor tabel \"vakcodes\"")), 1);
    EXPECT_EQ(Count(QStringLiteral("Ongeldige publicatiedatum voor tabel \"MNGI_contactgegevens\"")), 1);
    // A table the list does not name: publication 0, newer, no link.
    EXPECT_FALSE(Row("TStandaardTrajectenDuaal")->DatumPublicatie().isValid());
    // Marked without a link. When such a row is run, its download fails and is logged, as the test
    // with the failing downloads shows.
    EXPECT_TRUE(Row("TStandaardTrajectenDuaal")->DoImport());
    EXPECT_TRUE(Row("TStandaardTrajectenDuaal")->CsvDownloadLink().isEmpty());
    // The API tables count as newer once a day: today's version is not.
    EXPECT_EQ(Row("TScholenAPIImporter")->DatumPublicatie(), QDateTime(Today.date(), QTime(0, 0)));
    // Today's publication is taken at midnight and the stored version is that same midnight:
    // equal, so not newer.
    EXPECT_FALSE(Row("TScholenAPIImporter")->DoImport());
    // The version of 9 May lies before today's midnight, so this table is due again.
    EXPECT_TRUE(Row("TAdmgroep")->DoImport());
    EXPECT_TRUE(Row("TBeroepsKwalificatieAPIImporter")->DoImport()); // never imported
    EXPECT_FALSE(Row("TStructuurOnderdeelGroepAPIImporter")->DoImport());
    // No adult education in the demo school.
    EXPECT_FALSE(Driver->HasVWO());
    // These rows have no stored version and would otherwise count as newer. They stay unmarked
    // because HasVWO is false.
    EXPECT_FALSE(Row("TOpleidingVWOImporter")->DoImport());
    EXPECT_FALSE(Row("TStudiegebiedVwoImporter")->DoImport());
}

TEST_F(OffTablesTest, PrepareForAnAdultSchoolAndForChangesOnly)
{
    // Set before PrepareImport, as is the choice for changes only: the structures and the links
    // are worked out during that call.
    Driver->AdultStructures = {QStringLiteral("311"), QStringLiteral("317")};
    Driver->SetOnlyChanges(true);
    Driver->PrepareImport();
    EXPECT_TRUE(Driver->HasVWO());
    EXPECT_TRUE(Row("TOpleidingVWOImporter")->DoImport());
    // The file of changes has replaced the full one as the link in use.
    EXPECT_EQ(Row("TOpleidingVWOImporter")->CsvDownloadLink(), Peer->Base() + QStringLiteral("/opleiding_w.csv"));
    // A full-table importer keeps the full file.
    EXPECT_EQ(Row("TMNGIContactgegevens")->CsvDownloadLink(), Peer->Base() + QStringLiteral("/mngi.csv"));
}

TEST_F(OffTablesTest, LinksListAddressFailures)
{
    struct TCase
    {
        const char* Name;
        QString Parameter; // LINKOFFTAB; empty: none
        QString Setting;
        QString Expected;  // start of the error text
    };
    // The first error has no "Error getting version links:" in front, because without an address
    // there is nothing to fetch. The second is turned down for its scheme, the third for the
    // answer of the peer.
    const std::vector<TCase> cases = {
        {"no address at all", QString(), QString(),
         QStringLiteral("Het adres van de officiële tabellen van het departement is niet ingesteld. Vul de "
                        "instelling \"BasisAdres\" in de sectie \"OfficieleTabellen\"")},
        {"plain http", QStringLiteral("http://127.0.0.1:1/links.txt"), QString(),
         QStringLiteral("Error getting version links:Het adres \"http://127.0.0.1:1/links.txt\" is geen https-adres")},
        {"not found", Peer->Base() + QStringLiteral("/ontbreekt.txt"), QString(),
         QStringLiteral("Error getting version links:HTTP 404 Not Found")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clears the parameter of the case before it, so the first case really has no address from
        // either source.
        Exec(QStringLiteral("DELETE FROM PARMTAB WHERE P_TYPE = 'DBPAR'"));
        // The code is written in small letters here and in capitals in another test, and both are
        // found: the look-up does not depend on the case.
        if (!c.Parameter.isEmpty())
            Server.Session()->Exec(QStringLiteral("INSERT INTO PARMTAB (P_TYPE, P_CODE, P_OMSCHRIJVING) "
                                                  "VALUES ('DBPAR', 'linkofftab', :L)"),
                                   {{QStringLiteral("L"), c.Parameter}});
        TOffTabellenSettings settings;
        settings.BaseURL = c.Setting;
        Driver->SetSettings(settings);
        try {
            Driver->PrepareImport();
            // Records the failure without ending the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            // Compares the beginning only, as the rest of the text may hold details of the
            // connection.
            EXPECT_TRUE(e.Message().startsWith(c.Expected)) << e.Message().toStdString();
        }
    }
}

// --- running -------------------------------------------------------------------------------

TEST_F(OffTablesTest, VersionDatesAndImportKinds)
{
    // The three rows are added behind the regular ones and run in this order, which the second
    // case needs: a full table there affects the rows after it.
    TRegisteredImporters& reg = Driver->RegisteredImporters();
    TRegisteredImporter* r1 = reg.RegisterImporter(TRecordingImporter<1>::StaticClass());
    TRegisteredImporter* r2 = reg.RegisterImporter(TRecordingImporter<2>::StaticClass());
    TRegisteredImporter* r3 = reg.RegisterImporter(TRecordingImporter<3>::StaticClass());
    // A stored version that is easy to tell apart from the date of a full import, 1 January 1900.
    const QDateTime stored(QDate(2024, 1, 1), QTime(6, 0));
    const QDateTime full = Tableimporter::FullImportDate();
    EXPECT_EQ(full, QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    struct TCase
    {
        const char* Name;
        bool Force;
        bool FullSecond;
        std::vector<std::pair<QDateTime, QString>> Expected;
    };
    // One pair per importer: the date from which changes are asked and the kind of import. A row
    // without a version gets the full date while its kind stays "agGroep". A row marked for a full
    // import turns itself and the rows behind it into "agVolledig", but leaves the row before it
    // as it was.
    const std::vector<TCase> cases = {
        {"changes since the stored version", false, false,
         {{stored, QStringLiteral("agGroep")}, {stored, QStringLiteral("agGroep")}, {full, QStringLiteral("agGroep")}}},
        {"a full table makes the rest full", false, true,
         {{stored, QStringLiteral("agGroep")}, {full, QStringLiteral("agVolledig")}, {full, QStringLiteral("agVolledig")}}},
        {"forced full import", true, false,
         {{full, QStringLiteral("agVolledig")}, {full, QStringLiteral("agVolledig")}, {full, QStringLiteral("agVolledig")}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Runs.clear();
        // First all marks off, then the three on, so no regular table takes part in the run.
        MarkOnly({});
        for (TRegisteredImporter* r : {r1, r2, r3})
            r->SetDoeImport(true);
        // Versions and the full mark are set again for each case, so the cases do not depend on
        // what an earlier run left on the rows.
        r1->SetQumoVersie(stored);
        r2->SetQumoVersie(stored);
        r3->SetQumoVersie(QDateTime());
        r2->SetVOlledigeImport(c.FullSecond);
        Driver->SetForceFullImport(c.Force);
        Driver->ExecuteImport(QStringLiteral("agGroep"), 7);
        // Ends the test on a different number, since the loop reads three entries.
        ASSERT_EQ(Runs.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Runs[i].FilterDate, c.Expected[i].first) << i;
            EXPECT_EQ(Runs[i].Kind, c.Expected[i].second) << i;
        }
        // The row without a version is reported as executed too, in all three cases.
        EXPECT_TRUE(r3->Importexecuted());
    }
    EXPECT_EQ(Captions.last(), QStringLiteral("Einde import"));
    // Taken from the driver's clock, which SetUp has fixed.
    EXPECT_EQ(Driver->StartImportAt(), Today);
}

TEST_F(OffTablesTest, ApiProtocolErrorGoesOnAnyOtherErrorEndsTheRun)
{
    TRegisteredImporters& reg = Driver->RegisteredImporters();
    // Registered in the order of the run: the 404 first, then an importer that succeeds, then the
    // other error, and one that must not be reached.
    reg.RegisterImporter(TRecordingImporter<404>::StaticClass());
    reg.RegisterImporter(TRecordingImporter<1>::StaticClass());
    reg.RegisterImporter(TRecordingImporter<500>::StaticClass());
    reg.RegisterImporter(TRecordingImporter<2>::StaticClass());
    MarkOnly({QStringLiteral("TRecordingImporter404"), QStringLiteral("TRecordingImporter1"),
              QStringLiteral("TRecordingImporter500"), QStringLiteral("TRecordingImporter2")});
    // PrepareImport is left out in this test, so the publication dates have to be set by hand for
    // a version to be stored.
    for (int i = 0; i < reg.Count(); ++i)
        reg.Items(i)->SetDatumPublicatie(Today);
    try {
        Driver->ExecuteImport(QString(), 0);
        ADD_FAILURE() << "the run went on";
    } catch (const EQumoError& e) {
        // The original message arrives unchanged at the caller of ExecuteImport.
        EXPECT_EQ(e.Message(), QStringLiteral("kapot"));
    }
    EXPECT_EQ(Count(QStringLiteral("404 - Not Found: ")), 1) << Log.join(QLatin1Char('\n')).toStdString();
    // One entry proves both halves: the run went on after the 404, and it ended at the second
    // error before the last importer. The check is fatal because the entry is read next.
    ASSERT_EQ(Runs.size(), 1u);
    EXPECT_EQ(Runs[0].Description, QStringLiteral("Test 1"));
    // Versions only for the table that ran.
    EXPECT_EQ(Value(QStringLiteral("SELECT GROUP_CONCAT(TI_TABEL) FROM OFFTABELIMPORT")).toString(),
              QStringLiteral("test1"));
}

TEST_F(OffTablesTest, DownloadFailureIsLoggedAndTheNextTableImported)
{
    // The list without "Basisoptie": its link is empty.
    Server.Session()->Exec(QStringLiteral("INSERT INTO PARMTAB (P_TYPE, P_CODE, P_OMSCHRIJVING) "
                                          "VALUES ('DBPAR', 'LINKOFFTAB', :L)"),
                           {{QStringLiteral("L"), Peer->Base() + QStringLiteral("/links_zonder_basisoptie.txt")}});
    // A version to compare afterwards: a failed download must leave it as it is.
    Exec(QStringLiteral("INSERT INTO OFFTABELIMPORT (TI_ID, TI_TABEL, TI_LAATSTEVERSIE) VALUES "
                        "(1, 'Basisoptie', '2020-01-01T00:00:00.000')"));
    Exec(QStringLiteral("UPDATE GENERATORS SET GEN_WAARDE = 100 WHERE GEN_NAAM = 'GEN_OFFTABELIMPORT'"));
    // Comes before the changes to marks and links below, because it fills both from the links list
    // and would overwrite them.
    Driver->PrepareImport();
    EXPECT_TRUE(Row("TBasisoptieImporter")->DoImport());
    MarkOnly({QStringLiteral("TBasisoptieImporter"), QStringLiteral("TNationaliteitImporter")});
    // An address the peer has no file for, beside the empty link of the basis options: two ways in
    // which a download can fail.
    Row("TNationaliteitImporter")->SetCsvDownloadLink(Peer->Base() + QStringLiteral("/ontbreekt.csv"));
    // Depends on the basis options, whose download fails in this run, and is expected to be
    // imported all the same.
    Row("TPakketbijbasisoptieImporter")->SetDoeImport(true);
    Driver->ExecuteImport(QString(), 0);

    EXPECT_EQ(Count(QStringLiteral("Fout bij downloaden csv file: GetCsvData: HTTP 404 Not Found")), 1);
    EXPECT_EQ(Count(QStringLiteral("Fout bij downloaden csv file: GetCsvData: Er is geen downloadadres")), 1);
    // The caption grows by one dot with each attempt. Ten dots seen and eleven not seen mean that
    // the driver gives up after ten attempts.
    EXPECT_TRUE(Captions.contains(QStringLiteral("Downloaden van gegevens voor Basisoptie") + QString(10, QLatin1Char('.'))));
    EXPECT_FALSE(Captions.contains(QStringLiteral("Downloaden van gegevens voor Basisoptie") + QString(11, QLatin1Char('.'))));
    // The old version stays, so the table still counts as due the next time.
    EXPECT_EQ(Value(QStringLiteral("SELECT TI_LAATSTEVERSIE FROM OFFTABELIMPORT WHERE TI_TABEL = 'Basisoptie'")).toString(),
              QStringLiteral("2020-01-01T00:00:00.000"));
    // No version row is made for a table whose download failed.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM OFFTABELIMPORT WHERE TI_TABEL = 'nationaliteiten'")).toInt(), 0);
    // The packages after them were imported, their version stored.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM PAKKETBIJBASISOPTIE")).toInt(), 2);
    EXPECT_EQ(Value(QStringLiteral("SELECT TI_LAATSTEVERSIE FROM OFFTABELIMPORT WHERE TI_TABEL = 'Pakket'")).toString(),
              QStringLiteral("2024-01-01T00:00:00.000"));
}

TEST_F(OffTablesTest, DownloadFailingTwiceThenSucceeding)
{
    Driver->PrepareImport();
    MarkOnly({QStringLiteral("TBasisoptieImporter")});
    // A new id makes the address unique to this run, so it cannot meet what the peer remembers of
    // earlier requests.
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    // Set after PrepareImport, which fills in the link from the list. The 2 in the path asks for
    // two failures before the file is served.
    Row("TBasisoptieImporter")->SetCsvDownloadLink(Peer->Base() + QStringLiteral("/flaky/2/%1/basisoptie.csv").arg(token));
    Driver->ExecuteImport(QString(), 0);
    // Two failed attempts and the successful one make three dots; a fourth dot would mean another
    // attempt after the success.
    EXPECT_TRUE(Captions.contains(QStringLiteral("Downloaden van gegevens voor Basisoptie...")));
    EXPECT_FALSE(Captions.contains(QStringLiteral("Downloaden van gegevens voor Basisoptie....")));
    // The failed attempts leave no trace in the result: the two records are counted once.
    EXPECT_EQ(Summaries(), QStringList({QStringLiteral("2 nieuwe records gemaakt, 0 records aangepast en 0 records met fouten")}));
    EXPECT_TRUE(Captions.contains(QStringLiteral("Importeren van \"Basisoptie\"")));
    EXPECT_EQ(Count(QStringLiteral("    2 records in bestand gevonden")), 1);
}

// --- the code tables -------------------------------------------------------------------------

TEST_F(OffTablesTest, CodeTablesImportAndASecondRunWritesNothing)
{
    // The subject rubrics are the test's own, not the demo school's.
    Exec(QStringLiteral("UPDATE OFFICIEELVAK SET OV_RUBRICERING_FKP = NULL"));
    // Possible after the subjects have let go of their rubrics in the update above.
    Exec(QStringLiteral("DELETE FROM PARMTAB WHERE P_TYPE = 'OVRU'"));
    // Office 237 is an official row that the import will change. Office 305 exists as the school's
    // own row, type "S", so the import has to add an official one beside it and leave this one
    // alone.
    Exec(QStringLiteral("INSERT INTO AMBT (AM_ID, AM_CODE, AM_RECORDTYPE, AM_OMSCHRIJVING, AM_ANCIENNITEITSAMBT) VALUES "
                        "(1, '237', 'O', 'Oud', '99999999'), (2, '305', 'S', 'Eigen ambt', NULL)"));
    // Also a row of the school, but subjects behave differently from offices: this one is taken
    // over and becomes official.
    Exec(QStringLiteral("INSERT INTO OFFICIEELVAK (OV_ID, OV_CODE, OV_OMSCHRIJVING, OV_RECORDTYPE, OV_TAALVAK) VALUES "
                        "(1, 'V4', 'Eigen vak', 'S', '+')"));
    // "NVT" is the default rubric and "AV" one that the file names. The third row is an existing
    // interruption whose description has to change.
    Exec(QStringLiteral("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES "
                        "(901, 'OVRU', 'NVT', 'Niet van toepassing'), (902, 'OVRU', 'AV', 'Algemeen vak'), "
                        "(903, 'TPDO', 'D02', 'Oude omschrijving')"));
    // The generators are raised above the ids written by hand, here and for the other tables
    // below, so that new records get free numbers.
    Exec(QStringLiteral("UPDATE GENERATORS SET GEN_WAARDE = 1000 WHERE GEN_NAAM = 'GEN_PARMTAB'"));
    Exec(QStringLiteral("INSERT INTO ADMGROEP (AG_ID, AG_CODE) VALUES (1, '001234')"));
    Exec(QStringLiteral("UPDATE GENERATORS SET GEN_WAARDE = 100 WHERE GEN_NAAM IN ('GEN_AMBT', 'GEN_OFFICIEELVAK', "
                        "'GEN_ADMGROEP')"));
    // Written in import order. The run follows the register, so the summaries below can be matched
    // to these names by position.
    const QStringList tables = {QStringLiteral("TNationaliteitImporter"), QStringLiteral("TAmbtCodes"),
                                QStringLiteral("TVakCodesImporter"), QStringLiteral("TDienstonderbrekingImporter"),
                                QStringLiteral("TBasisoptieImporter"), QStringLiteral("TPakketbijbasisoptieImporter"),
                                QStringLiteral("TADMGroepBasisoptie")};
    // The administrative groups (which the basis options need) are up to
    // date, so they are not pulled in from the department's API.
    Exec(QStringLiteral("INSERT INTO OFFTABELIMPORT (TI_ID, TI_TABEL, TI_LAATSTEVERSIE) VALUES "
                        "(99, 'AG', '2024-05-10T00:00:00.000')"));
    // Reads the versions inserted above and so has to follow them. MarkOnly then replaces the
    // marks it made with the seven tables of this test.
    Driver->PrepareImport();
    MarkOnly(tables);
    Driver->ExecuteImport(QString(), 0);
    // The changed records are the rows prepared above: office 237, subject V4 and interruption
    // D02. The offices show 4 new ones because the official 305 is added beside the school's own.
    EXPECT_EQ(Summaries(),
              QStringList({QStringLiteral("3 nieuwe records gemaakt, 0 records aangepast en 0 records met fouten"),
                           QStringLiteral("4 nieuwe records gemaakt, 1 records aangepast en 0 records met fouten"),
                           QStringLiteral("3 nieuwe records gemaakt, 1 records aangepast en 0 records met fouten"),
                           QStringLiteral("1 nieuwe records gemaakt, 1 records aangepast en 0 records met fouten"),
                           QStringLiteral("2 nieuwe records gemaakt, 0 records aangepast en 0 records met fouten"),
                           QStringLiteral("2 nieuwe records gemaakt, 0 records aangepast en 0 records met fouten"),
                           QStringLiteral("1 nieuwe records gemaakt, 0 records aangepast en 0 records met fouten")}))
        << Log.join(QLatin1Char('\n')).toStdString();

    // Shortens the checks below. A missing row gives an empty text, so it cannot pass for one of
    // the expected values.
    const auto v = [this](const char* sql) { return Value(QString::fromUtf8(sql)).toString(); };
    // Nationalities: padded codes, refugee flag, texts cut to the field.
    EXPECT_EQ(v("SELECT GROUP_CONCAT(NA_NISCODE) FROM (SELECT NA_NISCODE FROM NATIONALITEIT ORDER BY 1)"),
              QStringLiteral("00011,00150,00612"));
    EXPECT_EQ(v("SELECT NA_VLUCHTELING || NA_GELDIGTOT FROM NATIONALITEIT WHERE NA_NISCODE = '00150'"),
              QStringLiteral("+2030-12-31"));
    // Two separate signs: the first minus is the refugee flag, the second stands for a missing end
    // date.
    EXPECT_EQ(v("SELECT NA_VLUCHTELING || COALESCE(NA_GELDIGTOT, '-') FROM NATIONALITEIT WHERE NA_NISCODE = '00011'"),
              QStringLiteral("--"));
    // The description is cut to 80 characters, the width of the field, and the record is stored
    // without an error.
    EXPECT_EQ(v("SELECT LENGTH(NA_OMSCHRIJVING) FROM NATIONALITEIT WHERE NA_NISCODE = '00612'"), QStringLiteral("80"));
    EXPECT_FALSE(v("SELECT NA_ID FROM NATIONALITEIT WHERE NA_NISCODE = '00011'").isEmpty());
    EXPECT_EQ(v("SELECT NA_VERANDERDDOOR FROM NATIONALITEIT WHERE NA_NISCODE = '00011'"), TTestServer::AdminName);
    // Offices: seniority offices, the school's own row untouched.
    EXPECT_EQ(v("SELECT AM_ANCIENNITEITSAMBT FROM AMBT WHERE AM_CODE = '2445'"), QStringLiteral("00000242"));
    // A code without a seniority office of its own keeps its own code, unpadded, while "2445"
    // above is translated and padded to eight places.
    EXPECT_EQ(v("SELECT AM_ANCIENNITEITSAMBT FROM AMBT WHERE AM_CODE = 'ABC'"), QStringLiteral("ABC"));
    // The description is renewed from "Oud" to "Opvoeder", but a seniority office that was already
    // filled in is kept.
    EXPECT_EQ(v("SELECT AM_ANCIENNITEITSAMBT || AM_OMSCHRIJVING FROM AMBT WHERE AM_ID = 1"),
              QStringLiteral("99999999Opvoeder"));
    EXPECT_EQ(v("SELECT AM_ANCIENNITEITSAMBT FROM AMBT WHERE AM_CODE = '305' AND AM_RECORDTYPE = 'O'"),
              QStringLiteral("00000025"));
    // Still the text given above and still no seniority office, so the official record with the
    // same code did not touch it.
    EXPECT_EQ(v("SELECT AM_OMSCHRIJVING || COALESCE(AM_ANCIENNITEITSAMBT, '') FROM AMBT WHERE AM_ID = 2"),
              QStringLiteral("Eigen ambt"));
    // Subjects: rubrics with the NVT default, the school's subject taken over.
    EXPECT_EQ(v("SELECT GROUP_CONCAT(OV_RUBRICERING_FKP) FROM (SELECT OV_RUBRICERING_FKP FROM OFFICIEELVAK ORDER BY OV_CODE)"),
              QStringLiteral("902,901,901,902"));
    // The unknown rubric "XX" is reported once. The subject is stored nevertheless and falls back
    // on the default, 901.
    EXPECT_EQ(Count(QStringLiteral("waarde \"XX\" niet gevonden voor OV_RUBRICERING_FKP")), 1);
    // Type, description and begin date now come from the file, while the id is still 1, so links
    // to the subject stay valid. The language mark "+" is what the row had.
    EXPECT_EQ(v("SELECT OV_RECORDTYPE || OV_OMSCHRIJVING || OV_BEGINDATUM || OV_TAALVAK FROM OFFICIEELVAK WHERE OV_ID = 1"),
              QStringLiteral("OOfficieel vak2001-09-01+"));
    EXPECT_EQ(v("SELECT OV_TAALVAK || OV_EINDDATUM FROM OFFICIEELVAK WHERE OV_CODE = 'V2'"), QStringLiteral("-2030-08-31"));
    // Service interruptions: a new one gets TPDO, official, RL's first letter.
    EXPECT_EQ(v("SELECT P_TYPE || P_RECORDTYPE || P_EXTRA || P_OMSCHRIJVING FROM PARMTAB WHERE P_CODE = 'D01'"),
              QStringLiteral("TPDOOJZiekteverlof"));
    // Found by its code and updated in place under id 903, with an end date added.
    EXPECT_EQ(v("SELECT P_TYPE || P_OMSCHRIJVING || P_GELDIGTOT FROM PARMTAB WHERE P_ID = 903"),
              QStringLiteral("TPDOBevallingsverlof2040-08-31"));
    // Packages: school code padded, an unknown option logged and left empty.
    EXPECT_EQ(v("SELECT PBO_SCHOOLCODE || PBO_BASISOPTIE_FK FROM PAKKETBIJBASISOPTIE WHERE PBO_CODE = 'P1'"),
              QStringLiteral("005") + v("SELECT BO_ID FROM BASISOPTIE WHERE BO_CODE = 'BO1'"));
    EXPECT_EQ(v("SELECT PBO_SCHOOLCODE || COALESCE(PBO_BASISOPTIE_FK, '-') FROM PAKKETBIJBASISOPTIE WHERE PBO_CODE = 'P2'"),
              QStringLiteral("012-"));
    // The message names the field as well as the value, so the log shows which link of the package
    // was left open.
    EXPECT_EQ(Count(QStringLiteral("waarde \"ONBEKEND\" niet gevonden voor PBO_BASISOPTIE_FK")), 1);
    // Links: the four-digit group found with its zeros; unknown ones skipped.
    EXPECT_EQ(v("SELECT COUNT(*) || '/' || MIN(AGB_ADMGROEP_FK) FROM ADMGROEPBASISOPTIE"), QStringLiteral("1/1"));
    // The stored versions are the publication dates.
    EXPECT_EQ(v("SELECT TI_LAATSTEVERSIE FROM OFFTABELIMPORT WHERE TI_TABEL = 'nationaliteiten'"),
              QStringLiteral("2024-03-15T10:20:00.000"));
    // The list gives no usable date for this table, so a version row exists but its date is null.
    // "leeg" tells that apart from a row that is missing, which would give an empty text.
    EXPECT_EQ(v("SELECT COALESCE(TI_LAATSTEVERSIE, 'leeg') FROM OFFTABELIMPORT WHERE TI_TABEL = 'vakcodes'"),
              QStringLiteral("leeg"));

    // The same files again: nothing is written.
    Log.clear();
    // Reads the versions stored by the first run, by which most of these tables are no longer
    // newer.
    Driver->PrepareImport();
    MarkOnly({});
    // Forced, because equal versions would keep the tables out of the run and the test would then
    // show nothing about the records.
    for (const QString& t : tables)
        Driver->RegisteredImporters().SetDoImport(Offtabelregister::ClassByName(t), true);
    Driver->ExecuteImport(QString(), 0);
    // Seven tables with nothing new and nothing changed: the copies compare each value as it would
    // be stored, padded and cut, with what the record already holds.
    EXPECT_EQ(Summaries(), QStringList(7, QStringLiteral("0 nieuwe records gemaakt, 0 records aangepast en 0 records met fouten")))
        << Log.join(QLatin1Char('\n')).toStdString();
}

TEST_F(OffTablesTest, AFailingRecordKeepsTheRecordsBeforeIt)
{
    // The same file goes through both ways of saving, record by record and in one batch, and the
    // outcome has to be the same.
    Driver->RegisteredImporters().RegisterImporter(TBatchNationaliteit::StaticClass());
    for (const char* cls : {"TNationaliteitImporter", "TBatchNationaliteit"}) {
        SCOPED_TRACE(cls);
        Exec(QStringLiteral("UPDATE LEERLING SET LL_NATIONALITEIT_FK = NULL"));
        // The second round starts from an empty table again; otherwise the records of the first
        // round would be found and not counted as new.
        Exec(QStringLiteral("DELETE FROM NATIONALITEIT"));
        Log.clear();
        MarkOnly({QString::fromUtf8(cls)});
        // Set by hand, as PrepareImport is not called here.
        Row(QString::fromUtf8(cls))->SetCsvDownloadLink(Peer->Base() + QStringLiteral("/nationaliteiten_fout.csv"));
        Driver->ExecuteImport(QString(), 0);
        // One summary of three records: the faulty one is counted as an error and the other two
        // are stored.
        EXPECT_EQ(Summaries(),
                  QStringList({QStringLiteral("2 nieuwe records gemaakt, 0 records aangepast en 1 records met fouten")}));
        EXPECT_EQ(Count(QStringLiteral("Fout bij importeren van record \"22\": ")), 1);
        EXPECT_TRUE(Log.join(QLatin1Char('\n')).contains(QLatin1String("(lijn 2)")));
        // Record 22 failed between these two, so the one after it was stored as well as the one
        // before it.
        EXPECT_EQ(Value(QStringLiteral("SELECT GROUP_CONCAT(NA_NISCODE) FROM (SELECT NA_NISCODE FROM NATIONALITEIT ORDER BY 1)"))
                      .toString(),
                  QStringLiteral("00011,00033"));
    }
}

// --- helpers -------------------------------------------------------------------------------

TEST_F(OffTablesTest, CopyOperations)
{
    // A dataset in memory is enough for the copies; the driver is needed just to construct the
    // importer.
    TDataSet ds;
    // Five characters wide, which the first two cases count on for cutting "abcdefgh" to "abcde".
    ds.FieldDefs().Add(QStringLiteral("S"), TFieldType::ftString, 5);
    ds.FieldDefs().Add(QStringLiteral("D"), TFieldType::ftDate);
    ds.FieldDefs().Add(QStringLiteral("I"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("F"), TFieldType::ftFloat);
    ds.FieldDefs().Add(QStringLiteral("B"), TFieldType::ftString, 1);
    ds.FieldDefs().Add(QStringLiteral("SRC"), TFieldType::ftString, 40);
    ds.CreateDataSet();
    // Opens one record that is never posted. All cases write to it, and each sets its own field to
    // a known value first.
    ds.Append();
    TField* s = ds.FieldByName(QStringLiteral("S"));
    TField* d = ds.FieldByName(QStringLiteral("D"));
    TField* i = ds.FieldByName(QStringLiteral("I"));
    TField* f = ds.FieldByName(QStringLiteral("F"));
    TField* b = ds.FieldByName(QStringLiteral("B"));
    TField* src = ds.FieldByName(QStringLiteral("SRC"));
    struct TCase
    {
        const char* Name;
        TField* Field;
        QVariant Before;
        std::function<void(TTableImporterHelper& imp)> Copy;
        QVariant After;
        // Whether the importer must report a change. An unreported one would leave a record
        // unsaved, and a false one would write on every run.
        bool Changed;
    };
    // Returns a function that fills the source cell. The pointer t is captured by value because
    // the parameter is gone when that function runs; src lives as long as the test.
    const auto text = [&](const char* t) { return [&, t] { src->SetAsString(QString::fromUtf8(t)); }; };
    // An empty source text clears a date, but CopyDate without a date keeps the old one. A 0
    // copied into an empty field counts as a change, since empty and 0 are different. The flags
    // work on a single bit: setting 4 in 1 gives 5, clearing it gives 1 again, and setting it in 5
    // changes nothing.
    const std::vector<TCase> cases = {
        {"long text cut to the field", s, QVariant(), [&](TTableImporterHelper& imp) { imp.CopyString(QStringLiteral("abcdefgh"), s); }, "abcde", true},
        {"compared after cutting", s, "abcde", [&](TTableImporterHelper& imp) { imp.CopyString(QStringLiteral("abcdefgh"), s); }, "abcde", false},
        {"text not trimmed", s, "ab", [&](TTableImporterHelper& imp) { imp.CopyString(QStringLiteral(" ab "), s); }, " ab ", true},
        {"blank source field clears", s, "ab", [&](TTableImporterHelper& imp) { text("   ")(); imp.CopyString(src, s); }, QVariant(), true},
        {"empty date clears", d, QDate(2020, 1, 1), [&](TTableImporterHelper& imp) { text("")(); imp.CopyDateTime(src, d); }, QVariant(), true},
        {"same date unchanged", d, QDate(2020, 1, 2), [&](TTableImporterHelper& imp) { text("02/01/2020")(); imp.CopyDateTime(src, d); },
         QDate(2020, 1, 2), false},
        {"CopyDate with no date keeps", d, QDate(2020, 1, 2), [&](TTableImporterHelper& imp) { imp.CopyDate(QDate(), d); }, QDate(2020, 1, 2), false},
        {"CopyDate sets", d, QVariant(), [&](TTableImporterHelper& imp) { imp.CopyDate(QDate(2021, 5, 6), d); }, QDate(2021, 5, 6), true},
        {"integer into empty field", i, QVariant(), [&](TTableImporterHelper& imp) { imp.CopyInteger(0, i); }, 0, true},
        {"same integer", i, 7, [&](TTableImporterHelper& imp) { imp.CopyInteger(7, i); }, 7, false},
        {"pointer -1 clears", i, 7, [&](TTableImporterHelper& imp) { imp.CopyPointer(-1, i); }, QVariant(), true},
        {"large integer", i, 7, [&](TTableImporterHelper& imp) { imp.CopyLargeint(8, i); }, 8, true},
        {"double into empty", f, QVariant(), [&](TTableImporterHelper& imp) { imp.CopyDouble(0.0, f); }, 0.0, true},
        {"J is true", b, QVariant(), [&](TTableImporterHelper& imp) { text("J")(); imp.CopyBoolean(src, b); }, "+", true},
        {"N is false", b, "+", [&](TTableImporterHelper& imp) { text("N")(); imp.CopyBoolean(src, b); }, "-", true},
        {"other text false", b, "-", [&](TTableImporterHelper& imp) { text("ja")(); imp.CopyBoolean(src, b); }, "-", false},
        {"empty cell clears", b, "+", [&](TTableImporterHelper& imp) { text("")(); imp.CopyBoolean(src, b); }, QVariant(), true},
        {"flag set", i, 1, [&](TTableImporterHelper& imp) { imp.CopyFlag(QStringLiteral(" X "), QStringLiteral("X"), i, 4); }, 5, true},
        {"flag already set", i, 5, [&](TTableImporterHelper& imp) { imp.CopyFlag(QStringLiteral("X"), QStringLiteral("X"), i, 4); }, 5, false},
        {"flag cleared", i, 5, [&](TTableImporterHelper& imp) { imp.CopyFlag(false, i, 4); }, 1, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Written straight to the field and so outside the importer, which must not count it as a
        // change. An invalid value leaves the field empty.
        c.Field->SetValue(c.Before);
        // Each case on a new importer, so it starts unchanged.
        TNationaliteitImporter imp(Driver.get(), QString(), QDateTime());
        c.Copy(imp);
        EXPECT_EQ(c.Field->Value(), c.After);
        EXPECT_EQ(imp.HasChanges(), c.Changed);
    }
    // Short codes are filled with zeros on the left. A code that is already longer, as in the next
    // line, is returned whole and not cut.
    EXPECT_EQ(TTableImporterHelper::MakeCodeLength(QStringLiteral("12"), 5), QStringLiteral("00012"));
    EXPECT_EQ(TTableImporterHelper::MakeCodeLength(QStringLiteral("123456"), 5), QStringLiteral("123456"));
    // Known offices translate to another code of eight places. The last of these checks, "311",
    // has no translation and comes back as it is, without padding.
    EXPECT_EQ(TAmbtCodes::AncienniteitsAmbt(QStringLiteral("256")), QStringLiteral("00000253"));
    EXPECT_EQ(TAmbtCodes::AncienniteitsAmbt(QStringLiteral("310")), QStringLiteral("00000164"));
    EXPECT_EQ(TAmbtCodes::AncienniteitsAmbt(QStringLiteral("274")), QStringLiteral("00000272"));
    EXPECT_EQ(TAmbtCodes::AncienniteitsAmbt(QStringLiteral("252")), QStringLiteral("00000251"));
    EXPECT_EQ(TAmbtCodes::AncienniteitsAmbt(QStringLiteral("238")), QStringLiteral("00000236"));
    EXPECT_EQ(TAmbtCodes::AncienniteitsAmbt(QStringLiteral("311")), QStringLiteral("311"));
}

TEST_F(OffTablesTest, ParameterHelpers)
{
    // The subject rubrics are the test's own, not the demo school's.
    Exec(QStringLiteral("UPDATE OFFICIEELVAK SET OV_RUBRICERING_FKP = NULL"));
    Exec(QStringLiteral("DELETE FROM PARMTAB WHERE P_TYPE = 'OVRU'"));
    // The codes are deliberately out of order: B has the highest id of the three. The next free
    // code must therefore follow from the highest letter and not from the last record.
    Exec(QStringLiteral("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) VALUES "
                        "(901, 'LTRS', 'A', 'Alfa'), (902, 'LTRS', 'C', 'Charlie'), (903, 'LTRS', 'B', 'Bravo'), "
                        "(904, 'ZZZZ', 'Z', 'Zoeloe'), (905, 'OVRU', 'NVT', 'Niet van toepassing')"));
    Exec(QStringLiteral("UPDATE GENERATORS SET GEN_WAARDE = 1000 WHERE GEN_NAAM = 'GEN_PARMTAB'"));
    // The first request sets the default code. The second, without one, gets the same object back,
    // so the default stays in force for later callers.
    TParamsDataset* ovru = Driver->GetParamsDataset(QStringLiteral("OVRU"), QStringLiteral("NVT"), false);
    EXPECT_EQ(ovru->DefaultID(), 905);
    EXPECT_EQ(Driver->GetParamsDataset(QStringLiteral("OVRU"), QString(), false), ovru); // cached
    EXPECT_EQ(ovru->GetIdFromCode(QStringLiteral("nvt")), 905);                         // exact, else default

    TParamsDataset* letters = Driver->GetParamsDataset(QStringLiteral("LTRS"), QString(), false);
    // Found in spite of the blanks around it and the small letters.
    EXPECT_EQ(Driver->GetCodeForDescription(QStringLiteral(" bravo "), letters), QStringLiteral("B"));
    // An unknown description gets the letter after the highest in use: A, B and C are taken, so D.
    EXPECT_EQ(Driver->GetCodeForDescription(QStringLiteral("Delta"), letters), QStringLiteral("D"));
    // A type without any parameters starts at A.
    EXPECT_EQ(Driver->GetCodeForDescription(QStringLiteral("Alles"), Driver->GetParamsDataset(QStringLiteral("LEEG"), QString(), false)),
              QStringLiteral("A"));
    try {
        // Z is in use, so no next letter exists. That has to raise an error and not return some
        // other sign.
        Driver->GetCodeForDescription(QStringLiteral("Nog een"), Driver->GetParamsDataset(QStringLiteral("ZZZZ"), QString(), false));
        ADD_FAILURE() << "no error after Z";
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Geen volgende code beschikbaar voor omschrijving \"Nog een\"."));
    }

    // Create, then a new description through the server's named command.
    TDataSet dest;
    dest.FieldDefs().Add(QStringLiteral("X_FKP"), TFieldType::ftInteger);
    dest.CreateDataSet();
    dest.Append();
    TNationaliteitImporter imp(Driver.get(), QString(), QDateTime());
    TField* x = dest.FieldByName(QStringLiteral("X_FKP"));
    // The code has blanks around it and is stored without them. The id of the new parameter lands
    // in the field, from which the test reads it.
    imp.CopyOrCreateParameter(letters, QStringLiteral(" E "), QStringLiteral("Echo"), x);
    const int created = x->AsInteger();
    // The joined text reads as type LTRS, code E, description Echo, record type O and a minus for
    // the empty begin date.
    EXPECT_EQ(Value(QStringLiteral("SELECT P_TYPE || P_CODE || P_OMSCHRIJVING || P_RECORDTYPE || COALESCE(P_GELDIGVAN, '-') "
                                   "FROM PARMTAB WHERE P_ID = %1").arg(created)).toString(),
              QStringLiteral("LTRSEEchoO-"));
    // The code exists, so no second parameter is made: the record keeps id 902 and gets the new
    // description.
    imp.CopyOrCreateParameter(letters, QStringLiteral("C"), QStringLiteral("Charlie nieuw"), x);
    EXPECT_EQ(x->AsInteger(), 902);
    EXPECT_EQ(Value(QStringLiteral("SELECT P_OMSCHRIJVING FROM PARMTAB WHERE P_ID = 902")).toString(),
              QStringLiteral("Charlie nieuw"));
    // The dataset in memory knows the new description too, without being fetched again. Later
    // look-ups in the same run depend on that.
    EXPECT_EQ(letters->GetIDFromDescription(QStringLiteral("charlie NIEUW")), 902);
    // An empty code takes the default (none here: nothing written).
    x->SetAsInteger(5);
    // A code of blanks counts as empty. This dataset has no default to fall back on, so the 5
    // stays.
    imp.CopyOrCreateParameter(letters, QStringLiteral("  "), QStringLiteral("Leeg"), x);
    EXPECT_EQ(x->AsInteger(), 5);
    // The last argument decides what an unknown code does: with true the default 905 is written,
    // with false the field gets -1.
    imp.CopyParameter(ovru, QStringLiteral("onbekend"), x, true);
    EXPECT_EQ(x->AsInteger(), 905);
    imp.CopyParameter(ovru, QStringLiteral("onbekend"), x, false);
    EXPECT_EQ(x->AsInteger(), -1);
    // Without a dataset there is no type to create the parameter under, and the answer is -1.
    EXPECT_EQ(Driver->CreateParam(nullptr, QStringLiteral("Q"), QStringLiteral("q")), -1);
    // The command binds its values: a quote in a description is only text.
    Driver->UpdateParam(letters, 903, QStringLiteral("O'Brien'); DELETE FROM PARMTAB; --"), QStringLiteral("B"));
    // The whole description is stored literally, and the fact that the row can still be read shows
    // that the rest of the text was not carried out as a command.
    EXPECT_EQ(Value(QStringLiteral("SELECT P_OMSCHRIJVING FROM PARMTAB WHERE P_ID = 903")).toString(),
              QStringLiteral("O'Brien'); DELETE FROM PARMTAB; --"));
}

TEST_F(OffTablesTest, ProfessionalQualificationIds)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("BKW_ID"), TFieldType::ftInteger);
    // Seven characters hold the code without its version, which has a field of its own. The
    // look-up must therefore split "BK00123-9" into "BK00123" and 9.
    ds.FieldDefs().Add(QStringLiteral("BKW_CODE"), TFieldType::ftString, 7);
    ds.FieldDefs().Add(QStringLiteral("BKW_VERSIENUMMER"), TFieldType::ftInteger);
    ds.CreateDataSet();
    // One code in versions 1, 9 and 12, so that a match on the code alone, or on the first digit
    // of the version, would return the wrong id.
    for (const auto& [id, version] : {std::pair{10, 1}, {90, 9}, {120, 12}}) {
        ds.Append();
        ds.FieldByName(QStringLiteral("BKW_ID"))->SetAsInteger(id);
        ds.FieldByName(QStringLiteral("BKW_CODE"))->SetAsString(QStringLiteral("BK00123"));
        ds.FieldByName(QStringLiteral("BKW_VERSIENUMMER"))->SetAsInteger(version);
        ds.Post();
    }
    EXPECT_EQ(Driver->GetBeroepskwalificatieID(&ds, QStringLiteral("BK00123-9")), 90);
    // Gives 120 and not 10, which is what stopping at the 1 of "12" would find.
    EXPECT_EQ(Driver->GetBeroepskwalificatieID(&ds, QStringLiteral("BK00123-12")), 120);
    // 0 means that the dataset was searched without success, while -1 below means that it could
    // not be searched. Callers that test the result have to allow for both.
    EXPECT_EQ(Driver->GetBeroepskwalificatieID(&ds, QStringLiteral("BK00123-5")), 0);
    EXPECT_EQ(Driver->GetBeroepskwalificatieID(nullptr, QStringLiteral("BK00123-9")), -1);
    TDataSet other;
    other.FieldDefs().Add(QStringLiteral("DKW_ID"), TFieldType::ftInteger);
    other.FieldDefs().Add(QStringLiteral("DKW_NRLANG"), TFieldType::ftString, 20);
    other.CreateDataSet();
    other.Append();
    other.FieldByName(QStringLiteral("DKW_ID"))->SetAsInteger(3);
    other.FieldByName(QStringLiteral("DKW_NRLANG"))->SetAsString(QStringLiteral("DK00001-2"));
    other.Post();
    // A dataset without the BKW fields is treated like a missing one and gives -1 instead of an
    // error about an unknown field.
    EXPECT_EQ(Driver->GetBeroepskwalificatieID(&other, QStringLiteral("BK00123-9")), -1);
    // Partial qualifications are matched on the full number, version included, in the single field
    // DKW_NRLANG. Another version of the same number therefore gives 0.
    EXPECT_EQ(Driver->GetDeelKwalificatieID(&other, QStringLiteral("DK00001-2")), 3);
    EXPECT_EQ(Driver->GetDeelKwalificatieID(&other, QStringLiteral("DK00001-3")), 0);
}
