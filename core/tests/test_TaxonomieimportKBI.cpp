// The taxonomy import framework and the KBI import on the embedded server:
// models built in code, rows read back from the in-memory database.

#include "exchange/taxonomy/Davincitaxonomie.h"
#include "exchange/taxonomy/Kbitaxonomie.h"
#include "exchange/taxonomy/Kbitaxonomieimport.h"
#include "Testserver.h"

#include "db/Db.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Taxonomie;


namespace {

// The moment set as ImportStartedOn. It lies half an hour before Clock1, so the two can be told
// apart: WholeImport expects the follow-up to receive 09:30, the start, and not 10:00, the clock.
const QDateTime StartDT(QDate(2026, 3, 2), QTime(9, 30));
const QDateTime Clock1(QDate(2026, 3, 2), QTime(10, 0));

// Hands back the typed pointer after adding the item, so a caller can chain a setter that belongs
// to that one class. A name left out becomes "Naam " plus the code: T1 gets "Naam T1".
template <class I>
I* Add(TTaxonomieList* AList, const QString& ACode, const QString& ANaam = QString())
{
    auto* item = new I;
    item->SetCode(ACode);
    item->SetNaam(ANaam.isEmpty() ? QStringLiteral("Naam ") + ACode : ANaam);
    AList->Add(item);
    return item;
}

// Imports only the lists a test names, and keeps the counters of its
// importers before the import frees them.
class TProbeImport : public TKBITaxonomieImport
{
public:
    using TKBITaxonomieImport::TKBITaxonomieImport;
    // Must be set before DoImport runs, because calling an empty std::function throws
    // std::bad_function_call.
    std::function<void(TProbeImport&)> Steps;
    // Keyed by the list's class name without its leading T, so the counters of TTestTypes are read
    // back as "TestTypes".
    QHash<QString, std::array<int, 4>> Counters; // inserted, updated, posted, exceptions

    // Keeps the setup and finish of a real import and runs Steps between them, in place of the
    // full series of KBI lists.
    void DoImport() override
    {
        SetupImport();
        Steps(*this);
        DoFinishImport();
    }
    template <class I>
    void List(TTaxonomieList* AList, const QString& AProvider, const QString& APrefix, const QString& AParams)
    {
        ImportList<I>(AList, AProvider, APrefix, AParams);
        // The importer is found by the same name that keys Counters. Its numbers are copied right
        // after the list is done, since the tests hold the import as a local and read the counters
        // after or just before it goes.
        TTaxonomieImporter* imp = GetImporterFor(AList->ClassName().mid(1));
        Counters.insert(AList->ClassName().mid(1), {imp->RecordsInserted, imp->RecordsUpdated, imp->RecordsPosted,
                                                     imp->RecordsException});
    }
};

// GoogleTest builds a new fixture for each test, so Log, Inits and After start empty. Within one
// test they keep growing over several imports, which is why the tests here clear Log before they
// check the messages of a later run.
class TaxonomieImportKBI : public ::testing::Test
{
protected:
    TTestServer Server;
    QStringList Log;
    QList<std::pair<QString, int>> Inits;
    QList<std::pair<TTaxonomieAfterImportAction, QDateTime>> After;

    // Rows that refer to a test, such as those in KBITESTVERSIE through KBV_KBITEST_FK, go before
    // KBITEST itself. VWOPARAMS loses only the types that start with KBI, so queries on that table
    // must filter on VWA_TYPE to see just the imported rows.
    void SetUp() override
    {
        Server.MakeDefault();
        // The import fills the KBI taxonomy from none, not beside the demo
        // centre's tests, levels, code lists and desks (with the results taken).
        for (const char* sql : {"DELETE FROM KBITESTRESULTAAT", "DELETE FROM KBIRESULTAATNIVEAU",
                                "DELETE FROM KBITESTVERSIE", "DELETE FROM KBITEST", "DELETE FROM KBIDOSSIERGESPREK",
                                "DELETE FROM HVNHUISLOKET",
                                "DELETE FROM VWOPARAMS WHERE VWA_TYPE LIKE 'KBI%'"})
            Server.Session()->Exec(QString::fromLatin1(sql));
    }

    // Call this before DoImport. The callbacks capture the fixture, so the import may not outlive
    // it. A test that wants a callback of its own must set it after this call, or it is
    // overwritten here.
    void Prepare(TTaxonomieImport& AImport)
    {
        AImport.SetServer(Server.Connection());
        AImport.LogFunction = [this](const QString& fmt, const QList<Sysutils::FormatArg>& args) {
            Log << Sysutils::Format(fmt, std::span<const Sysutils::FormatArg>(args.constData(), size_t(args.size())));
        };
        AImport.InitFunction = [this](const QString& text, int count) { Inits.append({text, count}); };
        // The id goes back through the reference parameter. Without this event CreateDataset
        // refuses to work, as DatasetErrors shows.
        AImport.OnGetNewID = [this](const QString& prov, int& id) {
            id = int(Server.Connection()->GetNewID(prov));
        };
        AImport.DoAfterImport = [this](TTaxonomieAfterImportAction a, const QDateTime& dt) { After.append({a, dt}); };
        AImport.ImportStartedOn = StartDT;
        AImport.Clock = [] { return Clock1; };
    }
    // Gives the first column of the first row. No row gives an invalid QVariant, which toInt()
    // turns into 0, so a missing row and a stored 0 look alike to a caller that converts.
    QVariant Value(const QString& sql)
    {
        QSqlQuery q = Server.Session()->Exec(sql);
        return q.next() ? q.value(0) : QVariant();
    }
    // One string per row, columns joined by a bar. A NULL turns into empty text, so
    // "TT2|Rekentest|O|KBIT||2025-08-31" has no start date between its two bars.
    QStringList Rows(const QString& sql)
    {
        QSqlQuery q = Server.Session()->Exec(sql);
        QStringList rows;
        while (q.next()) {
            QStringList cols;
            for (int i = 0; i < q.record().count(); ++i)
                cols << q.value(i).toString();
            rows << cols.join(QLatin1Char('|'));
        }
        return rows;
    }
    // Makes a new import object on each call, so nothing an earlier import held in memory carries
    // over to a second run; that run has to find its rows in the database.
    void RunKBI(TKBITaxonomie& AModel)
    {
        TKBITaxonomieImport import(&AModel);
        Prepare(import);
        import.DoImport();
    }
    // A small model whose items refer to one another by code: T1 names type TT1, and V1, V3 and R1
    // name test T1. The import has to turn those codes into row ids.
    static void FillKBI(TKBITaxonomie& t)
    {
        Add<TTestType>(t.TestTypes(), QStringLiteral("TT1"), QStringLiteral("Taaltest"));
        Add<Tleervaardigheid>(t.Leervaardigheden(), QStringLiteral("LV1"))->SetGeldigVanaf(QDate(2020, 9, 1));
        auto* test = Add<TTest>(t.Testen(), QStringLiteral("T1"));
        test->SetTestTypeCode(QStringLiteral("TT1"));
        Add<TTestVersie>(t.TestVersies(), QStringLiteral("V1"))->SetTestCode(QStringLiteral("T1"));
        // Names a test that is not in the model. It stands between two good versions, so V3 shows
        // that the import goes on after the failure.
        Add<TTestVersie>(t.TestVersies(), QStringLiteral("V2"))->SetTestCode(QStringLiteral("ONBEKEND"));
        Add<TTestVersie>(t.TestVersies(), QStringLiteral("V3"))->SetTestCode(QStringLiteral("T1"));
        Add<TResultaatNiveau>(t.ResultaatNiveaus(), QStringLiteral("R1"))->SetTestCode(QStringLiteral("T1"));
        auto* loket = new THuisLoketType;
        // Stored padded with zeros to six characters: "12" is read back as "000012".
        loket->SethuisId(QStringLiteral("12"));
        loket->SethuisLoketId(QStringLiteral("HL7"));
        auto* adres = new TAdres;
        adres->SetStraatNaam(QStringLiteral("Kerkstraat"));
        adres->SetHuisNummer(QStringLiteral("4"));
        adres->SetPostCode(QStringLiteral("9000"));
        adres->SetGemeenteNaam(QStringLiteral("Gent"));
        loket->SetAdres(adres);
        t.HuisLoketten()->Add(loket);
    }
};

// The constructor accepts a pointer to another kind of taxonomy at compile time, so both the null
// and the class check happen at run time. FAIL() is reached only if the constructor does not
// throw.
TEST_F(TaxonomieImportKBI, CreationErrors)
{
    try {
        TKBITaxonomieImport import(nullptr);
        FAIL();
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TTaxonomieImport.Create: Need taxonomie"));
    }
    TDavinciTaxonomie davinci;
    try {
        TKBITaxonomieImport import(&davinci);
        FAIL();
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("TTaxonomieImport.Create: invalid taxonomieclass: expected TKBITaxonomie got "
                                 "TDavinciTaxonomie"));
    }
}

// Skips Prepare on purpose of the first check: OnGetNewID has to be unset for CreateDataset to
// raise its error about it.
TEST_F(TaxonomieImportKBI, DatasetErrors)
{
    TKBITaxonomie model;
    TKBITaxonomieImport import(&model);
    import.SetServer(Server.Connection());
    try {
        import.CreateDataset(QStringLiteral("DSPKBITest"), QStringLiteral("KBT"), QString());
        FAIL();
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Kan niet werken zonder OnGetNewID event"));
    }
    import.OnGetNewID = [](const QString&, int& id) { id = 1; };
    try {
        import.CreateDataset(QStringLiteral("DSPBestaatNiet"), QStringLiteral("X"), QString());
        FAIL();
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Provider DSPBestaatNiet niet gevonden"));
    }
    // The parameters come from the "name=value" list; absent ones are empty.
    auto ds = import.CreateDataset(QStringLiteral("DSPVWOParams"), QStringLiteral("VWA"), QStringLiteral("Type=KBIT"));
    // The dataset comes back closed, with its parameter already filled. Its id and change fields
    // are built from the prefix, so "VWA" leads to VWA_ID, VWA_VeranderdDoor and VWA_VeranderdOp.
    EXPECT_FALSE(ds->Active());
    EXPECT_EQ(ds->Params().Items(0)->AsString(), QStringLiteral("KBIT"));
    EXPECT_EQ(ds->IDField(), QStringLiteral("VWA_ID"));
    EXPECT_EQ(ds->ChangedByField(), QStringLiteral("VWA_VeranderdDoor"));
    EXPECT_EQ(ds->ChangedOnField(), QStringLiteral("VWA_VeranderdOp"));
}

TEST_F(TaxonomieImportKBI, EmptyListLogsZeroAndWritesNothing)
{
    TKBITaxonomie model;
    TProbeImport import(&model);
    Prepare(import);
    import.Steps = [&](TProbeImport& i) {
        i.List<TLeervaardighedenImporter>(model.Leervaardigheden(), QStringLiteral("DSPVWOParams"),
                                          QStringLiteral("VWA"), QStringLiteral("Type=KBILV"));
    };
    import.DoImport();
    // QList::value gives an empty string for an index that does not exist, so a short log fails
    // the comparison. Inits is read with the index operator below and therefore needs its size
    // asserted first.
    EXPECT_EQ(Log.value(0), QStringLiteral("Start import van Leervaardigheden: 0 record(s)"));
    EXPECT_EQ(Log.value(1), QStringLiteral("0 nieuwe records gemaakt, 0 records aangepast en 0 records met fouten"));
    EXPECT_EQ(Log.value(2), QStringLiteral("Einde import met 0 foutmeldingen"));
    ASSERT_GE(Inits.size(), 3);
    // The number before the slash counts the lists handled in this import, so a lone list is 1
    // here whatever its place in the full import. An empty list reports -1, a list with one item
    // 0.
    EXPECT_EQ(Inits[0], std::make_pair(QStringLiteral("1/59  Behandelen van Leervaardigheden"), -1));
    EXPECT_EQ(Inits[1], std::make_pair(QStringLiteral("Doorsturen gegevens naar server"), 2));
    EXPECT_EQ(Inits.last(), std::make_pair(QStringLiteral("Einde import"), 1));
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM VWOPARAMS WHERE VWA_TYPE = 'KBILV'")).toInt(), 0);
}

// TT1 has only a start date and TT2 only an end date. The missing end becomes 2999-06-30, while
// the missing start stays empty.
TEST_F(TaxonomieImportKBI, CodeListRowsAndUnchangedSecondRun)
{
    TKBITaxonomie model;
    Add<TTestType>(model.TestTypes(), QStringLiteral("TT1"), QStringLiteral("Taaltest"))
        ->SetGeldigVanaf(QDate(2021, 1, 4));
    Add<TTestType>(model.TestTypes(), QStringLiteral("TT2"), QStringLiteral("Rekentest"))
        ->SetGeldigTot(QDate(2025, 8, 31));
    auto run = [&] {
        TProbeImport import(&model);
        Prepare(import);
        import.Steps = [&](TProbeImport& i) {
            i.List<TTestTypesImporter>(model.TestTypes(), QStringLiteral("DSPVWOParams"), QStringLiteral("VWA"),
                                       QStringLiteral("Type=KBIT"));
        };
        import.DoImport();
        return import.Counters.value(QStringLiteral("TestTypes"));
    };
    EXPECT_EQ(run(), (std::array<int, 4>{2, 0, 2, 0}));
    const QString sql = QStringLiteral("SELECT VWA_CODE, VWA_OMSCHRIJVING, VWA_RECORDTYPE, VWA_TYPE, "
                                       "VWA_AANVANGSDATUM, VWA_EINDDATUM FROM VWOPARAMS "
                                       "WHERE VWA_TYPE = 'KBIT' ORDER BY VWA_CODE");
    const QStringList first = Rows(sql);
    EXPECT_EQ(first.join(QLatin1Char('\n')).toStdString(), "TT1|Taaltest|O|KBIT|2021-01-04|2999-06-30\n"
                                                           "TT2|Rekentest|O|KBIT||2025-08-31");
    const QString stamps = QStringLiteral("SELECT GROUP_CONCAT(VWA_ID || VWA_VERANDERDOP) FROM VWOPARAMS");
    const QVariant before = Value(stamps);
    // A second run finds every row and changes nothing: counted updated,
    // not posted, and no row written.
    Log.clear();
    // A row that is found counts as updated even when nothing is posted. The log line goes by real
    // changes instead: it reports 0 adjusted records here and 1 in the third run, where the
    // counters are 0, 2, 1, 0.
    EXPECT_EQ(run(), (std::array<int, 4>{0, 2, 0, 0}));
    EXPECT_EQ(Rows(sql), first);
    EXPECT_EQ(Value(stamps), before);
    EXPECT_TRUE(Log.contains(QStringLiteral("0 nieuwe records gemaakt, 0 records aangepast en 0 records met fouten")));

    // A changed description updates that row only.
    static_cast<TTestType*>(model.TestTypes()->GetItem(1))->SetNaam(QStringLiteral("Wiskundetest"));
    Log.clear();
    EXPECT_EQ(run(), (std::array<int, 4>{0, 2, 1, 0}));
    EXPECT_TRUE(Log.contains(QStringLiteral("0 nieuwe records gemaakt, 1 records aangepast en 0 records met fouten")));
    EXPECT_EQ(Value(QStringLiteral("SELECT VWA_OMSCHRIJVING FROM VWOPARAMS WHERE VWA_CODE = 'TT2'")).toString(),
              QStringLiteral("Wiskundetest"));
}

// The first import stores TT1, so the second has an existing row that an item with an empty key
// could hit by mistake. The skipped item still counts in the closing error total.
TEST_F(TaxonomieImportKBI, ItemWithoutKeyValuesFailsAlone)
{
    TKBITaxonomie model;
    Add<TTestType>(model.TestTypes(), QStringLiteral("TT1"), QStringLiteral("Taaltest"));
    RunKBI(model);
    // An item without a code must not overwrite the existing row.
    Add<TTestType>(model.TestTypes(), QString(), QStringLiteral("Zonder code"));
    Log.clear();
    RunKBI(model);
    EXPECT_TRUE(Log.contains(QStringLiteral("Item zonder sleutelwaarden in lijst TestTypes overgeslagen")));
    EXPECT_TRUE(Log.contains(QStringLiteral("Einde import met 1 foutmeldingen")));
    // A row stored without a code would make the concatenation NULL and show up as an extra empty
    // string, so the comparison fails on that as well.
    EXPECT_EQ(Rows(QStringLiteral("SELECT VWA_CODE || '|' || VWA_OMSCHRIJVING FROM VWOPARAMS WHERE VWA_TYPE = 'KBIT'")),
              QStringList{QStringLiteral("TT1|Taaltest")});
}

TEST_F(TaxonomieImportKBI, WholeImport)
{
    TKBITaxonomie model;
    FillKBI(model);
    RunKBI(model);

    // The unknown test fails its version only.
    EXPECT_TRUE(Log.contains(QStringLiteral("Sleutel ONBEKEND niet gevonden in importer KBITestImporter")));
    // The failing version was counted inserted before it failed.
    EXPECT_TRUE(Log.contains(QStringLiteral("3 nieuwe records gemaakt, 0 records aangepast en 1 records met fouten")));
    EXPECT_TRUE(Log.contains(QStringLiteral("Einde import met 1 foutmeldingen")));
    const int testType = Value(QStringLiteral("SELECT VWA_ID FROM VWOPARAMS WHERE VWA_TYPE = 'KBIT'")).toInt();
    // Reads the one test without a filter, which works because SetUp emptied the table and the
    // model holds a single test.
    const int test = Value(QStringLiteral("SELECT KBT_ID FROM KBITEST")).toInt();
    EXPECT_EQ(Value(QStringLiteral("SELECT KBT_TESTTYPE_FK FROM KBITEST")).toInt(), testType);
    EXPECT_EQ(Rows(QStringLiteral("SELECT KBV_CODE, KBV_KBITEST_FK, KBV_GELDIGTOT FROM KBITESTVERSIE ORDER BY 1")),
              (QStringList{QStringLiteral("V1|%1|2999-06-30").arg(test), QStringLiteral("V3|%1|2999-06-30").arg(test)}));
    EXPECT_EQ(Value(QStringLiteral("SELECT KBN_KBITEST_FK FROM KBIRESULTAATNIVEAU")).toInt(), test);
    EXPECT_EQ(Rows(QStringLiteral("SELECT HH_HUISLOKETID, HH_HUISID, HH_STRAAT, HH_HUISNUMMER, HH_BUSNUMMER, "
                                  "HH_POSTCODE, HH_GEMEENTE FROM HVNHUISLOKET")),
              QStringList{QStringLiteral("HL7|000012|Kerkstraat|4||9000|Gent")});
    EXPECT_EQ(Rows(QStringLiteral("SELECT VWA_CODE, VWA_TYPE, VWA_AANVANGSDATUM FROM VWOPARAMS WHERE VWA_TYPE = "
                                  "'KBILV'")),
              QStringList{QStringLiteral("LV1|KBILV|2020-09-01")});
    // 30 lists, then the import's own follow-up with the start time.
    ASSERT_EQ(After.size(), 1);
    // The action of the KBI import itself, called once for the whole run and handed
    // ImportStartedOn.
    EXPECT_EQ(After[0].first, TTaxonomieAfterImportAction::aDoAfterKBI);
    EXPECT_EQ(After[0].second, StartDT);
    EXPECT_TRUE(Inits.contains(std::make_pair(QStringLiteral("30/59  Behandelen van HuisLoketten"), 0)));
    EXPECT_TRUE(Inits.contains(std::make_pair(QStringLiteral("8/59  Behandelen van TestTypes"), 0)));

    // A second import of the same model changes no row.
    const QString all = QStringLiteral(
        "SELECT (SELECT GROUP_CONCAT(VWA_ID || VWA_VERANDERDOP) FROM VWOPARAMS) || "
        "(SELECT GROUP_CONCAT(KBT_ID || KBT_VERANDERDOP) FROM KBITEST) || "
        "(SELECT GROUP_CONCAT(KBV_ID || KBV_VERANDERDOP) FROM KBITESTVERSIE) || "
        "(SELECT GROUP_CONCAT(KBN_ID || KBN_VERANDERDOP) FROM KBIRESULTAATNIVEAU) || "
        "(SELECT GROUP_CONCAT(HH_ID || HH_VERANDERDOP) FROM HVNHUISLOKET)");
    // In SQL, joining with NULL gives NULL, so this string needs a row in each of the five tables;
    // FillKBI supplies them. A row replaced under a new id would change the text.
    const QVariant before = Value(all);
    Log.clear();
    RunKBI(model);
    EXPECT_EQ(Value(all), before);
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM KBITESTVERSIE")).toInt(), 2);
    // Leaves out the lists that report 0 new records. What remains is the version list: V1 and V3
    // are found again, while V2 is tried, counted as new and fails as before.
    EXPECT_EQ(Log.filter(QRegularExpression(QStringLiteral("^[1-9]\\d* nieuwe records"))),
              QStringList{QStringLiteral("1 nieuwe records gemaakt, 0 records aangepast en 1 records met fouten")});
}

// The callback is replaced after Prepare, which would otherwise overwrite it. The exception is
// caught and logged but stays out of the error total, and the closing line still comes last.
TEST_F(TaxonomieImportKBI, FollowUpFailureIsLogged)
{
    TKBITaxonomie model;
    TKBITaxonomieImport import(&model);
    Prepare(import);
    import.DoAfterImport = [](TTaxonomieAfterImportAction, const QDateTime&) {
        throw EQumoError(QStringLiteral("job weg"));
    };
    import.DoImport();
    EXPECT_TRUE(Log.contains(QStringLiteral("Fout bij DoAfterImport: job weg")));
    EXPECT_EQ(Log.last(), QStringLiteral("Einde import met 0 foutmeldingen"));
}

} // namespace
