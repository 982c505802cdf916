/*
 * Checks the parameter look-up tables against a test server whose reads are counted. The fixture
 * stores three rows, zeroes the count and hands a single client dataset to the table under test.
 * The tests then compare results with the number of reads, which tells an answer from the table's
 * own list apart from one fetched again. They also require the shared dataset to be closed after
 * successful look-ups and after a refused query.
 */
#include "Reportengine.Paramlookup.h"

#include "Countingserver.h"
#include "Reporttesthelpers.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Rtlerrors.h"

#include <gtest/gtest.h>

namespace {

using PLParamValue = Reportengine::Paramlookup::TParamValue;

// A few code rows of two types of our own, one with a quote in its type.
class ParamLookupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes first because Add opens its dataset on this connection, and counter has no object
        // to point to until this call fills it in.
        connection = Reporttest::CountingConnection(server, counter);
        Add(QStringLiteral("RAPTEST"), QStringLiteral("A"), QStringLiteral("Eerste"), QStringLiteral("x1"));
        Add(QStringLiteral("RAPTEST"), QStringLiteral("B"), QStringLiteral("Tweede"), QString());
        Add(QStringLiteral("O'TYPE"), QStringLiteral("Q"), QStringLiteral("Met aanhalingsteken"), QString());
        // Drops whatever reads the inserts caused, so that the exact counts in the tests cover
        // only the table's own queries.
        counter->Reads.clear();
        query = std::make_unique<TQumoClientDataSet>();
        query->SetConnection(connection);
    }

    // Stores one row and remembers its id under the code alone, not type plus code. Codes must
    // therefore differ across types: a second "A" would replace the id of the first.
    int Add(const QString& type, const QString& code, const QString& description, const QString& extra)
    {
        TQumoClientDataSet rows(QStringLiteral("ParmDropDown"), connection);
        rows.SetIDField(QStringLiteral("P_ID"));
        rows.RefreshParam(QStringLiteral("P_TYPE"), type);
        rows.Append();
        rows.FieldByName(QStringLiteral("P_TYPE"))->SetAsString(type);
        rows.FieldByName(QStringLiteral("P_CODE"))->SetAsString(code);
        rows.FieldByName(QStringLiteral("P_OMSCHRIJVING"))->SetAsString(description);
        if (!extra.isEmpty())
            rows.FieldByName(QStringLiteral("P_EXTRA"))->SetAsString(extra);
        rows.Post();
        // Read after Post, since no id is supplied here.
        const int id = rows.FieldByName(QStringLiteral("P_ID"))->AsInteger();
        ids.insert(code, id);
        return id;
    }

    // Members are destroyed in reverse order, so query is released before the connection it uses,
    // and server goes last.
    TTestServer server;
    std::shared_ptr<TCountingServer> counter;
    std::shared_ptr<TCustomQumoConnection> connection;
    std::unique_ptr<TQumoClientDataSet> query;
    // Asking for a code that was never added yields 0 instead of an error.
    QHash<QString, int> ids;
};

// A table whose descendant forgot to name its id column.
class TNamelessTable : public TCoreParamLookupTable
{
public:
    using TCoreParamLookupTable::TCoreParamLookupTable;
    // Stays 0 as long as the table stops before preparing a query.
    int SetSQLCalls = 0;

protected:
    QString IDFieldName() const override { return QString(); }
    void SetSQL(const TLookupQuery&) override { ++SetSQLCalls; }
    void CheckDatasetClass() override {}
};

} // namespace

TEST_F(ParamLookupTest, AnIdIsFetchedOnceAndKept)
{
    TQumoParamLookupTable table(query.get());
    const PLParamValue* first = table.LookupParamID(ids.value("A"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Code(), QStringLiteral("A"));
    EXPECT_EQ(first->Omschrijving(), QStringLiteral("Eerste"));
    EXPECT_EQ(first->Extra(), QStringLiteral("x1"));
    // Compares addresses: the second look-up must return the very same object, not an equal copy.
    EXPECT_EQ(table.LookupParamID(ids.value("A")), first);
    EXPECT_EQ(counter->ReadsOf(TCoreParamLookupTable::ParamQueryName()), 1);
    EXPECT_FALSE(query->Active());
}

TEST_F(ParamLookupTest, AMissingIdGivesNilAndIsAskedAgain)
{
    TQumoParamLookupTable table(query.get());
    EXPECT_EQ(table.LookupParamID(987654), nullptr);
    EXPECT_EQ(table.LookupParamID(987654), nullptr);
    // Two misses cost two reads, because a miss leaves nothing in the list.
    EXPECT_EQ(counter->ReadsOf(TCoreParamLookupTable::ParamQueryName()), 2);
    EXPECT_EQ(table.List().Count(), 0);
}

TEST_F(ParamLookupTest, CachingATypeQueriesOnceAndServesItsIds)
{
    TQumoParamLookupTable table(query.get());
    EXPECT_EQ(table.CacheParamType(QStringLiteral("RAPTEST")), 2);
    EXPECT_EQ(table.LookupParamID(ids.value("B"))->Omschrijving(), QStringLiteral("Tweede"));
    EXPECT_EQ(counter->ReadsOf(TCoreParamLookupTable::ParamTypeQueryName()), 1);
    EXPECT_EQ(counter->ReadsOf(TCoreParamLookupTable::ParamQueryName()), 0);

    // A second time adds the rows again; a look-up gives one of the equals.
    EXPECT_EQ(table.CacheParamType(QStringLiteral("RAPTEST")), 2);
    EXPECT_EQ(table.List().Count(), 4);
    // Holds whichever duplicate is found, as both came from the same row.
    EXPECT_EQ(table.LookupParamID(ids.value("A"))->Code(), QStringLiteral("A"));
    EXPECT_FALSE(query->Active());

    table.ClearList();
    EXPECT_EQ(table.List().Count(), 0);
}

TEST_F(ParamLookupTest, ATypeIsBoundAsItIs)
{
    TQumoParamLookupTable table(query.get());
    EXPECT_EQ(table.CacheParamType(QStringLiteral("O'TYPE")), 1);
    EXPECT_EQ(table.LookupParamID(ids.value("Q"))->Code(), QStringLiteral("Q"));
    // Nothing beyond the exact type: a quote cannot widen the query.
    EXPECT_EQ(table.CacheParamType(QStringLiteral("X' OR '1'='1")), 0);
    EXPECT_EQ(table.CacheParamType(QStringLiteral("GEENTYPE")), 0);
    // Only the O'TYPE row was added: 1 + 0 + 0.
    EXPECT_EQ(table.List().Count(), 1);
}

TEST_F(ParamLookupTest, ErrorsLeaveTheDatasetClosed)
{
    TNamelessTable nameless(query.get());
    try {
        nameless.CacheFromSQL({TCoreParamLookupTable::ParamTypeQueryName(), {}});
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Interne fout: TCoreLookupTable.CacheFromSQL: kon ID fieldname niet bepalen"));
    }
    // Zero calls proves that the id field name is checked before any SQL is set.
    EXPECT_EQ(nameless.SetSQLCalls, 0) << "the dataset must not be touched";

    // A query the server refuses: the error comes through, the dataset is closed.
    struct TBrokenQuery : TQumoParamLookupTable
    {
        using TQumoParamLookupTable::TQumoParamLookupTable;
        // Replaces only the query name, so the failure arises when CacheParamType runs the query.
        TLookupQuery GetCacheQuery(const QString&) const override { return {QStringLiteral("DSPBestaatNiet"), {}}; }
    } broken(query.get());
    EXPECT_THROW(broken.CacheParamType(QStringLiteral("RAPTEST")), Exception);
    EXPECT_FALSE(query->Active());
}

TEST(ParamLookup, OnlyTheClientDatasetIsAccepted)
{
    TDataSet plain;
    try {
        // The constructor accepts the base type, so the refusal can only come at run time, as an
        // exception.
        TQumoParamLookupTable table(&plain);
        ADD_FAILURE() << "a plain dataset was accepted";
    } catch (const EQumoError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Interne fout: TQumoParamLookupTable"))) << e.Message().toStdString();
    }
}
