// The institutions' colours as grids paint them, row by row, their entries
// in the settings file, and the code-table datasets of one institution and
// of adult education.
#include "Iscolor.h"

#include "Testserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Stringlist.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumoform.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace Iscolor;

// Blue, green and red from the high byte to the low: 0x00C0FFFF is full red and green with blue at
// 192, and 0x00FFC0C0 appears as 16761024 in the settings.
constexpr TColor Yellowish = 0x00C0FFFF;
constexpr TColor Greenish = 0x00C0FFC0;
constexpr TColor Blueish = 0x00FFC0C0;

// Expected colours go through the same conversion as the module offers, so a system colour such as
// clWindow follows the desktop here too.
QColor Paint(TColor color)
{
    return ColorToQColor(color);
}

// Clearing first also drops the code index, so the next search by code sees these entries. The ID
// as text is the key, which puts "10" before "2".
void Fill(std::initializer_list<TInstColor*> entries)
{
    ClearColorCodes();
    for (TInstColor* entry : entries)
        InstellingColorList().AddObject(QString::number(entry->ID()), entry);
}

// A grid over rows of the given fields; null for an empty text.
struct TGridFixture
{
    // Without a dataset the fixture makes and owns one; a dataset that is passed in stays with the
    // caller and must outlive the fixture.
    TGridFixture(const QStringList& fields, const QList<QStringList>& rows, TDataSet* dataSet = nullptr)
        : Owned(dataSet ? nullptr : std::make_unique<TDataSet>())
        , DataSet(dataSet ? dataSet : Owned.get())
        , Source(DataSet)
    {
        // The ending of the name decides the type: "_CODE" gives text, the rest are integers. The
        // tests use that to get a null ID from an empty text.
        for (const QString& f : fields)
            DataSet->FieldDefs().Add(f, f.endsWith(QLatin1String("_CODE")) ? TFieldType::ftString : TFieldType::ftInteger, 10);
        DataSet->CreateDataSet();
        for (const QStringList& row : rows) {
            DataSet->Append();
            for (int i = 0; i < fields.size(); ++i)
                DataSet->FieldByName(fields.at(i))->SetAsString(row.at(i));
            DataSet->Post();
        }
        // The current record is painted as the focused row: keep it on an
        // extra row after the rows the cases look at.
        DataSet->Append();
        DataSet->Post();
        DataSet->Last();
        // Attached after the filling, when the extra last row is already current.
        Grid.SetDataSource(&Source);
    }

    // Asks the model what a painted cell would get. Without a colour the variant is empty and this
    // gives an invalid QColor, equal to a default-constructed one.
    QColor Row(int row)
    {
        return Grid.Model().data(Grid.Model().index(row, 0), Qt::BackgroundRole).value<QColor>();
    }

    // Declared before the source and the grid, so an owned dataset is destroyed after both.
    std::unique_ptr<TDataSet> Owned;
    TDataSet* DataSet;
    TDataSource Source;
    TQumoDBgrid Grid;
};

// The colour list and both settings are shared by the whole process, so they are set before each
// test and put back after it.
class IscolorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseInstellingColors() = true;
        UnknownInstellingColor() = Adminprefs::clWindow;
        // Institutions 1 and 10 have the same code apart from case, which the searches by code
        // depend on.
        Fill({new TInstColor(1, QStringLiteral("BAZ"), QStringLiteral("De Zonnebloem"), Yellowish),
              new TInstColor(2, QStringLiteral("SMZ"), QStringLiteral("Sint-Michiels"), Greenish),
              new TInstColor(10, QStringLiteral("baz"), QStringLiteral("Tweede BAZ"), Blueish)});
    }

    void TearDown() override
    {
        ClearColorCodes();
        UseInstellingColors() = true;
        UnknownInstellingColor() = Adminprefs::clWindow;
    }
};

TEST_F(IscolorTest, RowsInTheColourOfTheirInstitution)
{
    // An invalid colour means that the scheme leaves the row to the grid; that differs from the
    // unknown colour, which is really painted.
    const QColor none;
    const QColor unknown = Paint(Adminprefs::clWindow);
    struct TCase
    {
        const char* Name;
        QStringList Fields;
        QList<QStringList> Rows;
        QList<QColor> Expected;
        std::function<void(TGridFixture&)> Arrange;
    };
    // The fields, the rows, the expected colour per row and an optional last change. SetRecNo
    // counts from 1, so record 2 is row 1 of the expectations.
    const TCase cases[] = {
        {"by the IS_ID column; empty or unknown ids are unknown",
         {"IS_ID", "LL_ID"},
         {{"1", "7"}, {"2", "8"}, {"", "9"}, {"99", "10"}, {"1", "11"}},
         {Paint(Yellowish), Paint(Greenish), unknown, unknown, Paint(Yellowish)},
         {}},
        {"by the IS_CODE column, case ignored, the first of a shared code",
         {"IS_CODE", "LL_ID"},
         {{"smz", "1"}, {"BAZ", "2"}, {"", "3"}, {"XXX", "4"}},
         {Paint(Greenish), Paint(Yellowish), unknown, unknown},
         {}},
        {"the IS_ID column wins over the IS_CODE column",
         {"IS_CODE", "IS_ID"},
         {{"BAZ", "2"}},
         {Paint(Greenish)},
         {}},
        {"neither column nor parameter: the grid's own colours",
         {"LL_ID"},
         {{"1"}, {"2"}},
         {none, none},
         {}},
        {"the focused row keeps its colours",
         {"IS_ID"},
         {{"1"}, {"2"}},
         {Paint(Yellowish), none},
         [](TGridFixture& f) { f.DataSet->SetRecNo(2); }},
        {"colouring switched off",
         {"IS_ID"},
         {{"1"}, {"2"}},
         {none, none},
         [](TGridFixture&) { UseInstellingColors() = false; }},
        {"the unknown colour of the settings",
         {"IS_ID"},
         {{"5"}},
         {Paint(0x00808080)},
         [](TGridFixture&) { UnknownInstellingColor() = 0x00808080; }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // An earlier case may have changed these two in its Arrange step.
        UseInstellingColors() = true;
        UnknownInstellingColor() = Adminprefs::clWindow;
        TGridFixture f(c.Fields, c.Rows);
        UseISColorScheme(f.Grid);
        // Runs before the first row is asked for, so no colour from before the change can have
        // been remembered.
        if (c.Arrange)
            c.Arrange(f);
        // Runs over the expectations and thereby leaves out the extra focused row at the end.
        for (int row = 0; row < c.Expected.size(); ++row)
            EXPECT_EQ(f.Row(row), c.Expected.at(row)) << "row " << row;
    }
}

TEST_F(IscolorTest, TheDatasetsInstitutionParameterColoursEveryRow)
{
    TQumoClientDataSet cds;
    // The rows have no IS_ID column, so the parameter decides: institution 2 colours both rows.
    cds.ParamByName(QStringLiteral("IS_ID"))->SetValue(2);
    TGridFixture f({"LL_ID"}, {{"1"}, {"2"}}, &cds);
    UseISColorScheme(f.Grid);
    EXPECT_EQ(f.Row(0), Paint(Greenish));
    EXPECT_EQ(f.Row(1), Paint(Greenish));
    // A cleared parameter still exists, so the row gets the unknown colour and not the grid's own.
    cds.ParamByName(QStringLiteral("IS_ID"))->Clear();
    // Makes the grid ask again after a change that did not go through the dataset's rows.
    f.Grid.Model().Invalidate();
    EXPECT_EQ(f.Row(0), Paint(Adminprefs::clWindow));
}

TEST_F(IscolorTest, ANewSessionsColoursAreSearchedAgain)
{
    TGridFixture f({"IS_ID"}, {{"1"}, {"1"}});
    UseISColorScheme(f.Grid);
    // Painted once on purpose, so that there is an earlier match that could wrongly be used again.
    EXPECT_EQ(f.Row(0), Paint(Yellowish));
    // The next session gives institution 1 another colour: the row painted
    // first after the refill does not take the previous session's match.
    Fill({new TInstColor(1, QStringLiteral("BAZ"), QStringLiteral("De Zonnebloem"), Blueish)});
    f.Grid.Model().Invalidate();
    // Row 1 goes first because it was not painted before and has the same ID as row 0.
    EXPECT_EQ(f.Row(1), Paint(Blueish));
    EXPECT_EQ(f.Row(0), Paint(Blueish));
}

TEST_F(IscolorTest, LookUpsByIdAndCode)
{
    EXPECT_EQ(GetInstColorFromID(2)->Code(), QStringLiteral("SMZ"));
    // The searches for an entry give null for an unknown institution, so their callers must check;
    // the searches for a colour give the unknown colour instead.
    EXPECT_EQ(GetInstColorFromID(3), nullptr);
    EXPECT_EQ(GetInstColorFromCode(QStringLiteral("smz"))->ID(), 2);
    // Institutions 1 and 10 share a code; the list orders "1" before "10".
    EXPECT_EQ(GetInstColorFromCode(QStringLiteral("BAZ"))->ID(), 1);
    EXPECT_EQ(GetISColorFromCode(QStringLiteral("zzz")), Adminprefs::clWindow);
    EXPECT_EQ(GetISColorFromID(10), Blueish);
    // Entries added after the code index was built wait for the next clearing.
    InstellingColorList().AddObject(QStringLiteral("4"), new TInstColor(4, QStringLiteral("NIEUW"), {}, Greenish));
    // The search by ID sees the new entry at once, while the code index was built by the first
    // search by code above.
    EXPECT_EQ(GetInstColorFromID(4)->Code(), QStringLiteral("NIEUW"));
    EXPECT_EQ(GetInstColorFromCode(QStringLiteral("NIEUW")), nullptr);
    // System colours are painted as the desktop has them.
    EXPECT_EQ(Paint(Adminprefs::clWindow), QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(Paint(Adminprefs::clRed), QColor(255, 0, 0));
}

// A row turns red when the named field holds 0 or more. Zero counts as converted; an empty field
// and -1 do not.
TEST_F(IscolorTest, ConvertedRowsAreRed)
{
    struct TCase
    {
        const char* Value;
        bool Red;
    };
    const TCase cases[] = {{"0", true}, {"17", true}, {"", false}, {"-1", false}};
    TGridFixture f({"UB_ID", "UB_COPYVWO_FK"}, {{"1", "0"}, {"2", "17"}, {"3", ""}, {"4", "-1"}});
    UseOSPOmgezetColor(f.Grid, QStringLiteral("UB_COPYVWO_FK"));
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(cases[row].Value);
        EXPECT_EQ(f.Row(row), cases[row].Red ? QColor(255, 0, 0) : QColor());
    }
    // Colouring switched off plays no part; the focused row keeps its colours.
    UseInstellingColors() = false;
    // Focus moves to record 2, which is row 1 with value 17: red a moment ago, now without a
    // colour.
    f.DataSet->SetRecNo(2);
    EXPECT_EQ(f.Row(0), QColor(255, 0, 0));
    EXPECT_EQ(f.Row(1), QColor());
    // A field the grid does not show colours nothing.
    UseOSPOmgezetColor(f.Grid, QStringLiteral("OB_COPYVWO_FK"));
    // A second call replaces the first rule, otherwise row 0 would still be red.
    EXPECT_EQ(f.Row(0), QColor());
}

TEST_F(IscolorTest, SettingsFileEntries)
{
    TMemIniFile ini(QString{});
    ini.SetText(QStringLiteral("[InstKleuren]\nUseColors=0\nUnknownColor=8421504\nCount=2\n"
                               "Kleur0=1,255\nKleur1=2,-16777201\nKleur2=10,65280\nKleur3=1,0\n"));
    // Reading recolours institutions already in the list and adds none. Count=2 covers Kleur0 and
    // Kleur1, so the later entries for 10 and 1 have no effect.
    ReadInstColors(ini);
    EXPECT_FALSE(UseInstellingColors());
    EXPECT_EQ(UnknownInstellingColor(), 8421504);
    EXPECT_EQ(GetISColorFromID(1), 255);
    // Colours are stored as signed numbers: -16777201 is 0xFF00000F in 32 bits.
    EXPECT_EQ(GetISColorFromID(2), TColor(0xFF00000Fu));
    // Entries beyond Count, left by an earlier save, are not read.
    EXPECT_EQ(GetISColorFromID(10), Blueish);

    // Malformed entries are skipped, an id without an entry ignored.
    ini.SetText(QStringLiteral("[InstKleuren]\nCount=6\nKleur0=abc,123\nKleur1=12\nKleur2=1,xyz\nKleur3=99,5\n"
                               "Kleur4=-1,5\nKleur5=10,-1\n"));
    // All six entries are passed over: no number, no colour, an unreadable colour, an unknown ID,
    // ID -1 and colour -1. The colours from the first reading therefore stay.
    ReadInstColors(ini);
    EXPECT_EQ(GetISColorFromID(1), 255);
    EXPECT_EQ(GetISColorFromID(10), Blueish);
    EXPECT_EQ(GetInstColorFromID(99), nullptr);

    // Without a modified colour only the switches are written.
    TMemIniFile saved(QString{});
    // Reading did not mark the entries as modified, so there is nothing to save per institution.
    WriteInstColors(saved);
    TStringList keys;
    saved.ReadSection(QStringLiteral("InstKleuren"), keys);
    EXPECT_EQ(keys.ToQStringList(), (QStringList{"UseColors", "UnknownColor"}));
    EXPECT_EQ(saved.ReadString(QStringLiteral("InstKleuren"), QStringLiteral("UnknownColor"), {}),
              QStringLiteral("8421504"));
    // One modified entry is enough to have the whole list written, unmodified colours included,
    // with Count at the end.
    GetInstColorFromID(2)->SetModified(true);
    WriteInstColors(saved);
    // Reads into the same list: six keys and not eight, so the earlier content was replaced.
    saved.ReadSection(QStringLiteral("InstKleuren"), keys);
    EXPECT_EQ(keys.ToQStringList(), (QStringList{"UseColors", "UnknownColor", "Kleur0", "Kleur1", "Kleur2", "Count"}));
    // In list order: the ids as text, "1", "10", "2".
    EXPECT_EQ(saved.ReadString(QStringLiteral("InstKleuren"), QStringLiteral("Kleur1"), {}), QStringLiteral("10,16761024"));
    EXPECT_EQ(saved.ReadString(QStringLiteral("InstKleuren"), QStringLiteral("Kleur2"), {}), QStringLiteral("2,-16777201"));
    EXPECT_EQ(saved.ReadInteger(QStringLiteral("InstKleuren"), QStringLiteral("Count"), 0), 3);
}

// Checks that a code table stays within its institution or type, and that a combo on the default
// connection shows the same rows.
TEST(IscolorDatasets, CodeTablesOfAnInstitutionAndOfAdultEducation)
{
    TTestServer server;
    server.Session()->Exec(QStringLiteral(
        "INSERT INTO INSTELLINGPARMTAB (IP_ID, IP_INSTELLING_FK, IP_TYPE, IP_CODE, IP_OMSCHRIJVING) VALUES "
        "(1, 1, 'OIFVC', 'A', 'Eerste'), (2, 1, 'OIFVC', 'B', 'Tweede'), (3, 2, 'OIFVC', 'C', 'Andere school')"));
    server.Session()->Exec(QStringLiteral(
        "INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING) VALUES "
        "(5, 'STAT', 'V', 'Vrijgesteld'), (6, 'STAT', 'B', 'Betalend')"));

    TInstellingParamClientDataset institution(server.Connection());
    EXPECT_EQ(institution.ProvName(), QStringLiteral("DSPSelectISParam"));
    EXPECT_EQ(institution.EditFormClass(), QStringLiteral("TISParamsForm"));
    EXPECT_EQ(institution.KeyParamName(), QStringLiteral("IS_ID"));
    // The type and the institution both have to be set before Open, since they decide which rows
    // come in.
    institution.SetParamType(QStringLiteral("OIFVC"));
    institution.ParamByName(QStringLiteral("IS_ID"))->SetValue(1);
    institution.Open();
    EXPECT_EQ(institution.RecordCount(), 2);
    EXPECT_EQ(institution.IDFromCode(QStringLiteral("B")), 2);
    // Code C exists, but with institution 2, so it must not be found here.
    EXPECT_EQ(institution.IDFromCode(QStringLiteral("C")), -1);

    TVWOParamsClientDataset adult(QStringLiteral("STAT"), server.Connection());
    EXPECT_EQ(adult.ProvName(), QStringLiteral("DSPSelectVWOParamsForCDS"));
    EXPECT_EQ(adult.EditFormClass(), QStringLiteral("TVWOParamsForm"));
    // Answers without an Open in this test, unlike the institution dataset above.
    EXPECT_EQ(adult.DescriptionFromID(6), QStringLiteral("Betalend"));

    // The combo has no form to take a connection from, so the default one has to exist before it
    // asks for its rows.
    server.MakeDefault();
    TVWOQumoParamLookupCombo combo;
    EXPECT_EQ(combo.GetCodeWidth(), 120);
    EXPECT_EQ(combo.GetlookupComboWidth(), 120);
    EXPECT_EQ(combo.width(), 120);
    combo.SetParamType(QStringLiteral("STAT"));
    // Two codes and one entry at index 0 that is not a code; "Betalend" follows at index 1
    // although its ID is the higher one.
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Betalend"));
    combo.SetLookupID(5);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Vrijgesteld"));
    EXPECT_EQ(combo.GetLookupID(), 5);
}

} // namespace

namespace {

// An adult-education combo reads its code table where its screen works, not
// on the process-wide connection.
TEST(IscolorDatasets, AdultEducationComboReadsOnItsScreensConnection)
{
    // The servers differ in content: one row on the shared one and two on the screen's own. The
    // count and the texts then tell which of them was read.
    TTestServer shared;
    TTestServer own;
    shared.Session()->Exec(QStringLiteral(
        "INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING) VALUES (5, 'STAT', 'V', 'Elders')"));
    own.Session()->Exec(QStringLiteral(
        "INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING) VALUES "
        "(7, 'STAT', 'B', 'Betalend'), (8, 'STAT', 'V', 'Vrijgesteld')"));
    // Makes the wrong server the default, so a combo that ignores its screen would show "Elders".
    shared.MakeDefault();

    TQumoForm screen;
    // Set before the combo asks for its rows, which happens from SetParamType on.
    screen.SetConnection(own.Connection());
    auto* combo = new TVWOQumoParamLookupCombo(&screen);
    combo->SetParamType(QStringLiteral("STAT"));
    // Two codes from the screen's server plus the entry at index 0; the shared server would give
    // two entries.
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("Betalend"));
    EXPECT_EQ(combo->itemText(2), QStringLiteral("Vrijgesteld"));
}

} // namespace
