/*
 * Checks the tariff lookup, the tariff filter, the fourth-enrolment check and the photo date, the
 * first two against a small in-memory table. Vul builds that table anew in the dataset tests, Op
 * makes the midnight date-times passed in, and Ids reads back which rows a filter leaves visible.
 * The lookup tests look at the returned TTarief and also at the dataset itself, whose filter state
 * must come back after a normal return as well as after an exception. The last two tests need no
 * dataset and run through a table of cases.
 */
#include "pupils/Vwocommon.h"
#include "rtl/Literal.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// One row of the tariff table. Vul stores van and tot as midnight of that day, and the boundary
// tests count the day in tot as still valid.
struct TariefRij
{
    int id;
    const char* code;
    QDate van;
    QDate tot;
    double bedrag;
    const char* naam;
};

// Tariff 10 has two yearly versions; 50 and 206 are never listed; 60 is a
// fourth enrolment; 20 expired long ago.
const TariefRij Rijen[] = {
    {1, "10", QDate(2023, 9, 1), QDate(2024, 8, 31), 100.0, "Basis 23"},
    {2, "10", QDate(2024, 9, 1), QDate(2025, 8, 31), 110.5, "Basis 24"},
    {3, "50", QDate(2024, 9, 1), QDate(2025, 8, 31), 0.0, "Vrijgesteld"},
    {4, "60", QDate(2024, 9, 1), QDate(2025, 8, 31), 300.0, "Vierde"},
    {5, "206", QDate(2024, 1, 1), QDate(2025, 12, 31), 5.0, "Project"},
    {6, "20", QDate(2020, 9, 1), QDate(2021, 8, 31), 80.0, "Oud"},
};

// Defines the fields, creates the dataset and posts one record for each entry of Rijen. zonderNaam
// leaves VTA_NAAM out, to provoke the missing-field error; tekstDatum turns the start date into a
// text field holding words, so that the lookup fails halfway through its work on the dataset.
void Vul(TQumoClientDataSet& ds, bool zonderNaam = false, bool tekstDatum = false)
{
    ds.FieldDefs().Add(QStringLiteral("VTA_ID"), TFieldType::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("VTA_CODE"), TFieldType::ftString, 10);
    ds.FieldDefs().Add(QStringLiteral("VTA_AANVANGSDATUM"), tekstDatum ? TFieldType::ftString : TFieldType::ftDateTime,
                       tekstDatum ? 20 : 0);
    ds.FieldDefs().Add(QStringLiteral("VTA_EINDDATUM"), TFieldType::ftDateTime);
    ds.FieldDefs().Add(QStringLiteral("VTA_BEDRAGVOORCURSISTEN"), TFieldType::ftFloat);
    if (!zonderNaam)
        ds.FieldDefs().Add(QStringLiteral("VTA_NAAM"), TFieldType::ftString, 40);
    // The field definitions must be complete here, because the dataset takes its columns from
    // them.
    ds.CreateDataSet();
    for (const TariefRij& r : Rijen) {
        ds.Append();
        ds.FieldByName(QStringLiteral("VTA_ID"))->SetValue(r.id);
        ds.FieldByName(QStringLiteral("VTA_CODE"))->SetAsString(S(r.code));
        if (tekstDatum)
            ds.FieldByName(QStringLiteral("VTA_AANVANGSDATUM"))->SetAsString(QStringLiteral("geen datum"));
        else
            ds.FieldByName(QStringLiteral("VTA_AANVANGSDATUM"))->SetValue(QDateTime(r.van, QTime(0, 0)));
        ds.FieldByName(QStringLiteral("VTA_EINDDATUM"))->SetValue(QDateTime(r.tot, QTime(0, 0)));
        ds.FieldByName(QStringLiteral("VTA_BEDRAGVOORCURSISTEN"))->SetValue(r.bedrag);
        if (!zonderNaam)
            ds.FieldByName(QStringLiteral("VTA_NAAM"))->SetAsString(S(r.naam));
        ds.Post();
    }
}

// Midnight matches the time part Vul stores, so Op(2024, 8, 31) is exactly equal to the end of
// version 1 and tests the boundary itself.
QDateTime Op(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

// Walks the dataset under its current filter, so the result holds just the visible rows. It moves
// the cursor to the end; the set makes the comparison independent of row order.
std::set<int> Ids(TDataSet& ds)
{
    std::set<int> ids;
    for (ds.First(); !ds.Eof(); ds.Next())
        ids.insert(ds.FieldByName(QStringLiteral("VTA_ID"))->AsInteger());
    return ids;
}

} // namespace

TEST(Vwocommon, VersionValidOnDateBothBoundsIncluded)
{
    TQumoClientDataSet ds;
    Vul(ds);
    // Asked by the id of the newer version: the code leads to both versions.
    const TTarief eind = Vwocommon::GetGeldigVWOTarief(ds, 2, Op(2024, 8, 31));
    // 31 August 2024 is the last day of version 1, so row 1 comes back although row 2 was asked
    // for.
    EXPECT_TRUE(eind.Found);
    EXPECT_EQ(eind.ID, 1);
    EXPECT_EQ(eind.Code, QStringLiteral("10"));
    EXPECT_EQ(eind.OorspronkelijkeCode, QStringLiteral("10"));
    EXPECT_EQ(eind.Naam, QStringLiteral("Basis 23"));
    EXPECT_DOUBLE_EQ(eind.BedragCursist, 100.0);
    EXPECT_EQ(eind.GeldigVan.date(), QDate(2023, 9, 1));
    EXPECT_EQ(eind.GeldigTot.date(), QDate(2024, 8, 31));

    // The opposite boundary: 1 September 2024 is the first day of version 2, so asking for row 1
    // yields row 2 and its amount of 110.5.
    const TTarief begin = Vwocommon::GetGeldigVWOTarief(ds, 1, Op(2024, 9, 1));
    EXPECT_TRUE(begin.Found);
    EXPECT_EQ(begin.ID, 2);
    EXPECT_EQ(begin.OorspronkelijkeCode, QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(begin.BedragCursist, 110.5);
    // The dataset came in without a filter and must leave without one, whatever the lookup did in
    // between.
    EXPECT_FALSE(ds.Filtered());
    EXPECT_TRUE(ds.Filter().isEmpty());
}

// Tariff 20 ended on 31 August 2021, so it has no version in 2024. The result still carries the
// asked id and the code found for it, while Code and Naam stay empty: a caller has to test Found,
// since a filled ID proves nothing.
TEST(Vwocommon, DateWithoutVersionGivesAskedId)
{
    TQumoClientDataSet ds;
    Vul(ds);
    const TTarief t = Vwocommon::GetGeldigVWOTarief(ds, 6, Op(2024, 9, 1));
    EXPECT_FALSE(t.Found);
    EXPECT_EQ(t.ID, 6);
    EXPECT_EQ(t.OorspronkelijkeCode, QStringLiteral("20"));
    EXPECT_TRUE(t.Code.isEmpty());
    EXPECT_TRUE(t.Naam.isEmpty());
}

TEST(Vwocommon, PreviousFilterIsRestored)
{
    TQumoClientDataSet ds;
    Vul(ds);
    const QString filter = QStringLiteral("VTA_NAAM <> 'Oud'");
    ds.SetFilter(filter);
    ds.SetFiltered(true);
    // The options are a separate part of the filter state, so a non-default value shows that they
    // are restored along with the text and the active flag.
    ds.SetFilterOptions(foCaseInsensitive);

    // The filtered-out tariff is still found: the search ignores the filter.
    EXPECT_FALSE(Vwocommon::GetGeldigVWOTarief(ds, 6, Op(2024, 9, 1)).Found);
    EXPECT_EQ(ds.Filter(), filter);
    EXPECT_TRUE(ds.Filtered());
    EXPECT_EQ(ds.FilterOptions(), TFilterOptions(foCaseInsensitive));

    // The same check for a lookup that succeeds, since found and not found may end along different
    // paths.
    EXPECT_TRUE(Vwocommon::GetGeldigVWOTarief(ds, 1, Op(2024, 10, 1)).Found);
    EXPECT_EQ(ds.Filter(), filter);
    EXPECT_TRUE(ds.Filtered());
    // Row 6 is missing from the set, so the restored filter is really applied again and not merely
    // present as text.
    EXPECT_EQ(Ids(ds), (std::set<int>{1, 2, 3, 4, 5}));
}

TEST(Vwocommon, FilterRestoredAfterDatasetError)
{
    TQumoClientDataSet ds;
    Vul(ds, false, true);
    const QString filter = QStringLiteral("VTA_NAAM <> 'Oud'");
    ds.SetFilter(filter);
    ds.SetFiltered(true);
    // The start date holds the text \"geen datum\", which makes the lookup throw; the filter must
    // be back in place even then.
    EXPECT_THROW(Vwocommon::GetGeldigVWOTarief(ds, 1, Op(2024, 9, 1)), Exception);
    EXPECT_EQ(ds.Filter(), filter);
    EXPECT_TRUE(ds.Filtered());
}

TEST(Vwocommon, MissingFieldRaisesBeforeAnythingChanges)
{
    TQumoClientDataSet ds;
    Vul(ds, true);
    ds.SetFilter(QStringLiteral("VTA_CODE = '10'"));
    ds.SetFiltered(true);
    // Under this filter rows 1 and 2 remain and the cursor goes to the last. The id is kept to
    // show later that the failed call did not move it.
    ds.Last();
    const int id = ds.FieldByName(QStringLiteral("VTA_ID"))->AsInteger();
    try {
        Vwocommon::GetGeldigVWOTarief(ds, 1, Op(2024, 9, 1));
        // Reached if no exception came. A try block is used instead of EXPECT_THROW because the
        // message is compared too.
        FAIL() << "geen fout";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Verwacht veld VTA_NAAM niet gevonden"));
    }
    EXPECT_EQ(ds.FieldByName(QStringLiteral("VTA_ID"))->AsInteger(), id);
    EXPECT_EQ(ds.Filter(), QStringLiteral("VTA_CODE = '10'"));
    EXPECT_TRUE(ds.Filtered());

    // Checked in a fixed order: the code field before the others.
    TQumoClientDataSet zonderCode;
    // With VTA_ID as the sole field several expected fields are absent at once, so the message
    // shows which one is checked first.
    zonderCode.FieldDefs().Add(QStringLiteral("VTA_ID"), TFieldType::ftInteger);
    zonderCode.CreateDataSet();
    try {
        Vwocommon::GetGeldigVWOTarief(zonderCode, 1, Op(2024, 9, 1));
        FAIL() << "geen fout";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Verwacht veld VTA_CODE niet gevonden"));
    }
}

// The filter used to name the date fields without their underscore and to
// write the date as a float, which the Flemish settings give a decimal
// comma: it could never be applied. It now leaves the valid versions.
TEST(Vwocommon, FilterTariefLeavesValidVersionsWithoutExcludedCodes)
{
    // Pins the setting under which a number written as text would get a comma; without it the test
    // would no longer cover that case.
    ASSERT_EQ(DefaultFormatSettings().DecimalSeparator, QLatin1Char(','));
    TQumoClientDataSet ds;
    Vul(ds);
    // This filter matches row 6 alone. As row 6 is absent from the results below, FilterTarief
    // replaces an earlier filter and does not add to it.
    ds.SetFilter(QStringLiteral("VTA_NAAM = 'Oud'"));
    Vwocommon::FilterTarief(ds, Op(2024, 10, 1));
    EXPECT_TRUE(ds.Filtered());
    // By date rows 2, 3, 4 and 5 are valid on 1 October 2024; codes 50 and 206 then remove rows 3
    // and 5.
    EXPECT_EQ(Ids(ds), (std::set<int>{2, 4}));

    // On this day rows 1 and 5 are valid by date, and row 5 drops out for its code 206.
    Vwocommon::FilterTarief(ds, Op(2024, 8, 31));
    EXPECT_EQ(Ids(ds), (std::set<int>{1}));

    const QString text = Vwocommon::TariefFilterText(Op(2024, 10, 1));
    EXPECT_TRUE(text.startsWith(QStringLiteral("(VTA_AANVANGSDATUM <= '2024-10-01 00:00:00') and "
                                               "(VTA_EINDDATUM >= '2024-10-01 00:00:00')")));
    EXPECT_TRUE(text.endsWith(QStringLiteral(" AND (VTA_CODE <> '205') AND (VTA_CODE <> '206')")));
    // Thirteen codes are excluded. Adding or removing one in the filter text means changing this
    // count as well.
    EXPECT_EQ(text.count(QStringLiteral("VTA_CODE <>")), 13);
}

// The accepted codes are exactly 60 to 63 among these cases; 64 lies just past the range, and the
// empty and one-character codes show that short input gives false.
TEST(Vwocommon, FourthEnrolmentCodes)
{
    const struct { const char* code; bool vierde; } cases[] = {
        {"60", true}, {"61", true}, {"62", true}, {"63", true}, {"64", false}, {"", false}, {"6", false},
    };
    for (const auto& c : cases) {
        TTarief t;
        t.Code = QString::fromLatin1(c.code);
        EXPECT_EQ(Vwocommon::Is4deInschrijvingVWOTarief(t), c.vierde) << c.code;
    }
}

// Up to 31 March the date is 10 May, and from 1 April up to 31 August it is 30 September,
// whichever source these cases give. From 1 September the source decides: the two OEK sources give
// 16 November, PROJECT_FIN_ASIEL 3 December, and an unlisted source 31 January of the next year.
// The outcome may lie before the input, as 31 December with PROJECT_FIN_ASIEL shows.
TEST(Vwocommon, PhotoMoment)
{
    const struct { QDate datum; const char* bron; QDate verwacht; } cases[] = {
        {QDate(2024, 1, 1), "", QDate(2024, 5, 10)},
        {QDate(2024, 3, 31), "PROJECT_FIN_ASIEL", QDate(2024, 5, 10)},
        {QDate(2024, 4, 1), "", QDate(2024, 9, 30)},
        {QDate(2024, 8, 31), "PROJECT_FIN_OEK", QDate(2024, 9, 30)},
        {QDate(2024, 9, 1), "PROJECT_FIN_OEK", QDate(2024, 11, 16)},
        {QDate(2024, 10, 5), "PROTOCOL_PROJECTNT2_OEK", QDate(2024, 11, 16)},
        {QDate(2024, 12, 31), "PROJECT_FIN_ASIEL", QDate(2024, 12, 3)},
        {QDate(2024, 12, 31), "ANDERE", QDate(2025, 1, 31)},
        // Sources are compared with their letter case.
        {QDate(2024, 9, 1), "project_fin_oek", QDate(2025, 1, 31)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Vwocommon::GetVwoFotomoment(c.datum, QString::fromLatin1(c.bron)), c.verwacht)
            << c.datum.toString(Qt::ISODate).toStdString() << " " << c.bron;
}
