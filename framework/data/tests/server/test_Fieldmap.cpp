/*
 * Tests maps that resolve a dataset's columns into field pointers once, so that code can use
 * members instead of looking names up each time. Each map class overrides InitFields, calls its
 * parent's version first and then finds its own columns. Constructors call their own class's
 * version, and it can be run again after the dataset has reopened. A separate group of calls reads
 * a value by column name with a default for when there is none.
 */
#include "db/Csvdataset.h"
#include "db/Fieldmap.h"

#include "comn/Qumoutils.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

class TLeerlingMap : public TFieldMap
{
public:
    explicit TLeerlingMap(TDataSet* dataSet)
        : TFieldMap(dataSet)
    {
        // During construction a virtual call does not reach a derived class, so each class runs
        // its own InitFields in its own constructor.
        TLeerlingMap::InitFields();
    }
    void InitFields() override
    {
        TFieldMap::InitFields();
        ++Inits;
        // FieldByName raises when the column is absent, which makes this column required;
        // FindField below leaves nullptr for an optional one.
        ID = FieldByName(QStringLiteral("LL_ID"));
        Naam = FieldByName(QStringLiteral("LL_NAAM"));
        Telefoon = FindField(QStringLiteral("LL_TELEFOON"));
    }
    // Counts runs of InitFields. Building a TLeerlingAdresMap already gives 2, one from each
    // constructor, so the test compares with an earlier count and not with a fixed number.
    int Inits = 0;
    TField* ID = nullptr;
    TField* Naam = nullptr;
    TField* Telefoon = nullptr;
};

// A map on a map: the parent's fields first.
class TLeerlingAdresMap : public TLeerlingMap
{
public:
    explicit TLeerlingAdresMap(TDataSet* dataSet)
        : TLeerlingMap(dataSet)
    {
        TLeerlingAdresMap::InitFields();
    }
    void InitFields() override
    {
        // The parent's pointers are set first, so code after this call may use them.
        TLeerlingMap::InitFields();
        Email = FieldByName(QStringLiteral("LL_EMAIL"));
    }
    TField* Email = nullptr;
};

// Asks for a column the test file does not have, so its constructor raises.
class TBrokenMap : public TFieldMap
{
public:
    explicit TBrokenMap(TDataSet* dataSet)
        : TFieldMap(dataSet)
    {
        TBrokenMap::InitFields();
    }
    void InitFields() override { FieldByName(QStringLiteral("LL_STAMBOEKNUMMER")); }
};

class FieldMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dataset's name is set because the error for a missing column is expected to contain
        // it.
        Csv.SetName(QStringLiteral("Leerlingen"));
        Csv.SetTableName(Testpaths::Path(Testpaths::DataDir, "/fieldmap.csv"));
        Csv.Open();
    }
    TCSVDataset Csv;
};

} // namespace

TEST_F(FieldMapTest, ResolvesFieldsParentFirst)
{
    TLeerlingAdresMap map(&Csv);
    EXPECT_EQ(map.DataSet(), &Csv);
    EXPECT_EQ(map.ID, Csv.FieldByName(QStringLiteral("LL_ID")));
    EXPECT_EQ(map.Naam->AsString(), QStringLiteral("Peeters"));
    EXPECT_EQ(map.Telefoon, nullptr); // optional and absent
    ASSERT_NE(map.Email, nullptr);
    // The map is not run again after the move: its pointers follow the current row.
    Csv.Next();
    EXPECT_EQ(map.Email->AsString(), QStringLiteral("wout@thuis.be"));

    // Running again after the dataset reopened finds the fields again.
    Csv.Close();
    Csv.Open();
    const int before = map.Inits;
    map.InitFields();
    EXPECT_EQ(map.Inits, before + 1);
    EXPECT_EQ(map.Naam->AsString(), QStringLiteral("Peeters"));
}

TEST_F(FieldMapTest, MissingColumnRaisesNamingIt)
{
    try {
        // The exception leaves the constructor, so no half-filled map ever exists.
        TBrokenMap map(&Csv);
        ADD_FAILURE() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("LL_STAMBOEKNUMMER"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Leerlingen"))) << e.Message().toStdString();
    }
    // A map without a dataset is refused at construction, not at the first lookup.
    EXPECT_THROW(TFieldMap(nullptr), EQumoError);
}

TEST_F(FieldMapTest, GetFromFieldFallsBackOnNullAndMissing)
{
    TFieldMap map(&Csv);
    // Row 1: no e-mail.
    EXPECT_EQ(map.GetFromField(QStringLiteral("LL_EMAIL"), "geen"), QStringLiteral("geen"));
    EXPECT_EQ(map.GetFromField(QStringLiteral("LL_NAAM"), "geen"), QStringLiteral("Peeters"));
    // The type of the default picks the overload, so the same column can be read as int, qint64 or
    // double.
    EXPECT_EQ(map.GetFromField(QStringLiteral("LL_ID"), -1), 1);
    // Unlike FieldByName, an unknown column gives the default and raises nothing.
    EXPECT_EQ(map.GetFromField(QStringLiteral("LL_ONBEKEND"), -1), -1);
    EXPECT_EQ(map.GetFromField(QStringLiteral("LL_ID"), qint64(-1)), 1);
    EXPECT_EQ(map.GetFromField(QStringLiteral("LL_GEBOORTEDATUM"), QDate()), QDate(2014, 3, 12));
    // The default is the opposite of the stored value here and in the second row, so the result
    // must come from the column.
    EXPECT_TRUE(map.GetFromField(QStringLiteral("LL_ACTIEF"), false));
    EXPECT_EQ(map.GetFromField(QStringLiteral("LL_ONBEKEND"), QVariant(42)), QVariant(42));

    Csv.Next();
    // The birth date of the second row is null, so the default comes back.
    EXPECT_EQ(map.GetFromField(QStringLiteral("LL_GEBOORTEDATUM"), QDate(2000, 1, 1)), QDate(2000, 1, 1));
    EXPECT_FALSE(map.GetFromField(QStringLiteral("LL_ACTIEF"), true));
    EXPECT_EQ(map.GetFromField(QStringLiteral("LL_EMAIL"), QString()), QStringLiteral("wout@thuis.be"));
    EXPECT_DOUBLE_EQ(map.GetFromField(QStringLiteral("LL_ID"), 0.0), 2.0);

    // A closed dataset has no values: every call gives the default.
    Csv.Close();
    EXPECT_EQ(map.GetFromField(QStringLiteral("LL_NAAM"), "leeg"), QStringLiteral("leeg"));
}
