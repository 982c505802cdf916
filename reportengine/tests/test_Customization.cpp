/*
 * Checks how a report is customized: custom fields and sort fields, the rules their setters keep,
 * the SQL pieces built from a choice of fields, and the text form in which it is all stored.
 * Save() and Load() go through buffers in memory, and FillOracleObject() builds the customization
 * whose text form is kept as a fixture, used for writing as well as for reading back. A setter
 * that refuses a value throws ECustomization and leaves the old value in place. Names are compared
 * without regard to case, while messages quote the name as it was given.
 */
#include "Reportengine.Appreport.h"

#include "Reporttesthelpers.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using Reporttest::ReadData;

// Returns the stored form as bytes, which also lets the round trip test compare two whole
// customizations at once.
QByteArray Save(const TReportCustomization& c)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    c.SaveToStream(b);
    return b.data();
}

// The data is set before opening, because QBuffer ignores setData() while it is open. Errors from
// reading pass on to the caller, which the test for malformed text relies on.
void Load(TReportCustomization& c, const QByteArray& text)
{
    QBuffer b;
    b.setData(text);
    b.open(QIODevice::ReadOnly);
    c.LoadFromStream(b);
}

// The object the outside writer turned into customization_fpc.txt.
void FillOracleObject(TReportCustomization& c)
{
    // These values and the fixture belong together: a change here needs the same change in
    // customization_fpc.txt.
    TCustomReportField* f = c.CustomFields().AddCustomField();
    f->SetDisplayName(QStringLiteral("Naam leerling"));
    f->SetFieldNames(QStringLiteral("LL.LL_NAAM, LL.LL_VOORNAAM AS VOORNAAM"));
    f->SetCategory(QStringLiteral("Leerling"));
    f->SetTableNames(QStringLiteral("LEFT JOIN LEERLING LL ON LL.LL_ID = I.LL_ID"));
    f->SetWidth(Currency::FromRaw(255000));
    f->SetWhereClause(QStringLiteral("AND LL.LL_ID > 0"));
    // The pointer is reused; the first field stays in the collection. This second field sets no
    // category, tables, width or condition, so the stored text also shows what happens to values
    // that were never set.
    f = c.CustomFields().AddCustomField();
    f->SetDisplayName(QStringLiteral("Klas"));
    f->SetFieldNames(QStringLiteral("KL.KL_CODE"));
    f->SetHeader(QStringLiteral("Klascode"));
    TCustomSortField* s = c.SortFields().AddSortField();
    s->SetDisplayName(QStringLiteral("Op naam"));
    s->SetFieldNames(QStringLiteral("LL_NAAM, LL_VOORNAAM"));
    c.SetAddOrderBy(true);
}

} // namespace

TEST(Customization, TextFormMatchesTheOutsideWriter)
{
    TReportCustomization c;
    FillOracleObject(c);
    EXPECT_EQ(QString::fromLatin1(Save(c)), QString::fromLatin1(ReadData("customization_fpc.txt")));
}

// Expressions are split at commas and blank parts dropped. What follows AS, in any case, is the
// name; without AS it is what follows the first dot, so "S.LL.LL_NAAM" gives "LL.LL_NAAM" and not
// "LL_NAAM".
TEST(Customization, ExpressionNames)
{
    const struct
    {
        const char* text;
        QStringList names;
    } cases[] = {
        {"LL.LL_NAAM", {"LL_NAAM"}},
        {"LL_NAAM AS NAAM, VOORNAAM", {"NAAM", "VOORNAAM"}},
        {"upper(LL.LL_NAAM) as Naam", {"Naam"}},
        {"S.LL.LL_NAAM", {"LL.LL_NAAM"}},
        {" , KL.KL_CODE ,, ", {"KL_CODE"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCustomReportField::ExpressionNames(QString::fromLatin1(c.text)), c.names) << c.text;
}

TEST(Customization, DuplicateExpressionsWithCheckOnAndOff)
{
    for (bool check : {true, false}) {
        TCustomReportFields fields;
        fields.SetCheckDuplicates(check);
        fields.AddCustomField()->SetFieldNames(QStringLiteral("LL_NAAM"));
        TCustomReportField* second = fields.AddCustomField();
        second->SetFieldNames(QStringLiteral("KL_CODE"));
        if (check) {
            try {
                // X.ll_naam comes down to the name ll_naam, which clashes with LL_NAAM of the
                // first field in spite of the prefix and the case. One clashing name is enough to
                // refuse the whole list.
                second->SetFieldNames(QStringLiteral("KL_CODE, X.ll_naam"));
                FAIL() << "no error";
            } catch (const ECustomization& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Veld komt 2 maal voor: ll_naam"));
            }
            // The refused list left nothing behind, not even its first, acceptable name.
            EXPECT_EQ(second->FieldNames(), QStringLiteral("KL_CODE"));
        } else {
            second->SetFieldNames(QStringLiteral("X.LL_NAAM"));
            EXPECT_EQ(second->FieldNames(), QStringLiteral("X.LL_NAAM"));
        }
    }
    // A field may keep its own expressions, and a field outside a collection
    // is never checked.
    TCustomReportFields fields;
    fields.SetCheckDuplicates(true);
    TCustomReportField* f = fields.AddCustomField();
    f->SetFieldNames(QStringLiteral("A.LL_NAAM"));
    // Both values come down to LL_NAAM. This is accepted because a field is not compared with
    // itself.
    f->SetFieldNames(QStringLiteral("B.LL_NAAM"));
    EXPECT_EQ(f->FieldNames(), QStringLiteral("B.LL_NAAM"));
}

TEST(Customization, SearchesRunFromTheLast)
{
    TCustomReportFields fields;
    TCustomReportField* a = fields.AddCustomField();
    a->SetDisplayName(QStringLiteral("Naam"));
    a->SetFieldNames(QStringLiteral("LL.LL_NAAM, LL.LL_VOORNAAM"));
    TCustomReportField* b = fields.AddCustomField();
    b->SetDisplayName(QStringLiteral("NAAM"));
    b->SetFieldNames(QStringLiteral("LL_NAAM AS NAAM"));
    // Both display names match when case is ignored, and the one at the higher index is found
    // first.
    EXPECT_EQ(fields.IndexOfDisplayName(QStringLiteral("naam")), 1);
    // The second argument names a field to leave out of the search, so the result moves on to
    // index 0.
    EXPECT_EQ(fields.IndexOfDisplayName(QStringLiteral("naam"), b), 0);
    EXPECT_EQ(fields.FindByDisplayName(QStringLiteral("Klas")), nullptr);
    // The search compares names after the same reduction as ExpressionNames, and their order does
    // not matter: ll_voornaam and LL_NAAM are the two names of field 0.
    EXPECT_EQ(fields.IndexOfFieldNames(QStringLiteral("ll_voornaam, X.LL_NAAM")), 0);
    // Here the alias after AS counts: the second field is found as NAAM, not as LL_NAAM.
    EXPECT_EQ(fields.IndexOfFieldNames(QStringLiteral("naam")), 1);
    EXPECT_EQ(fields.FindByFieldNames(QStringLiteral("KL_CODE")), nullptr);
}

TEST(Customization, HeaderAndWidthFallBacks)
{
    TCustomReportField f;
    f.SetDisplayName(QStringLiteral("Naam"));
    // Three levels: the custom header if set, else the header, else the display name. The lines
    // below fill them from the bottom up.
    EXPECT_EQ(f.Header(), QStringLiteral("Naam"));
    EXPECT_EQ(f.CustomHeader(), QStringLiteral("Naam"));
    f.SetHeader(QStringLiteral("Familienaam"));
    EXPECT_EQ(f.CustomHeader(), QStringLiteral("Familienaam"));
    f.SetCustomHeader(QStringLiteral("Eigen"));
    EXPECT_EQ(f.CustomHeader(), QStringLiteral("Eigen"));

    f.SetWidth(Currency::FromRaw(200000));
    EXPECT_EQ(f.CustomWidth(), Currency::FromRaw(200000));
    // A negative custom width counts as not set, so the field's own width shows again.
    f.SetCustomWidth(Currency::FromRaw(-10000));
    EXPECT_EQ(f.CustomWidth(), Currency::FromRaw(200000));
    f.SetCustomWidth(Currency::FromRaw(15000));
    EXPECT_EQ(f.CustomWidth(), Currency::FromRaw(15000));

    TCustomReportField copy;
    f.SetFromTemplate(true);
    // Assign takes over header and width but not the custom width, hence 200000 instead of 15000,
    // and the template mark is not copied either.
    copy.Assign(f);
    EXPECT_EQ(copy.Header(), QStringLiteral("Familienaam"));
    EXPECT_EQ(copy.CustomWidth(), Currency::FromRaw(200000));
    EXPECT_FALSE(copy.FromTemplate());
    f.SetHeader(QString());
    // The copy still held "Familienaam" here; assigning again has to clear it before the display
    // name can show through.
    copy.Assign(f);
    EXPECT_EQ(copy.Header(), QStringLiteral("Naam")); // the stored (empty) header travels
}

TEST(Customization, SortFieldRenames)
{
    TCustomSortFields sorts;
    TCustomSortField* a = sorts.AddSortField();
    a->SetDisplayName(QStringLiteral("Op naam"));
    TCustomSortField* b = sorts.AddSortField();
    b->SetDisplayName(QStringLiteral("Op klas"));

    b->SetDisplayName(QStringLiteral("Op klasnummer"));
    EXPECT_EQ(b->DisplayName(), QStringLiteral("Op klasnummer"));
    try {
        // Differs from the first field's name only in case, and that is enough to be refused.
        b->SetDisplayName(QStringLiteral("OP NAAM"));
        FAIL() << "no error";
    } catch (const ECustomization& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Dubbele naam: OP NAAM"));
    }
    EXPECT_EQ(b->DisplayName(), QStringLiteral("Op klasnummer"));
    // Changing the case of its own name is allowed: the field does not clash with itself, and the
    // new spelling is kept.
    b->SetDisplayName(QStringLiteral("OP KLASNUMMER"));
    EXPECT_EQ(b->DisplayName(), QStringLiteral("OP KLASNUMMER"));
    EXPECT_EQ(sorts.IndexOfDisplayName(QStringLiteral("op naam")), 0);
    EXPECT_EQ(sorts.FindDisplayName(QStringLiteral("x")), nullptr);
}

TEST(Customization, SQLAdditions)
{
    TReportCustomization c;
    // Adds a field and returns its pointer, because the SQL functions below take the chosen fields
    // as a list of pointers.
    auto add = [&](const char* names, const char* tables, const char* where) {
        TCustomReportField* f = c.CustomFields().AddCustomField();
        f->SetFieldNames(QString::fromLatin1(names));
        f->SetTableNames(QString::fromLatin1(tables));
        f->SetWhereClause(QString::fromLatin1(where));
        return f;
    };
    TCustomReportField* a = add("A", " LEFT JOIN KLAS K ON K.ID = I.KL_ID ", "AND K.ID > 0");
    // The same join as in the field before, apart from case and outer blanks, so that it can be
    // seen to appear once.
    TCustomReportField* b = add("B", "left join klas k on k.id = i.kl_id", "");
    TCustomReportField* x = add("X.C AS C", "INNER JOIN ADRES AD ON AD.LL_ID = LL.ID", " and AD.TYPE = 1");

    EXPECT_TRUE(c.GetFieldsSQL({}).isEmpty());
    // Each field brings its own comma in front, so the result can be appended to an existing
    // select list.
    EXPECT_EQ(c.GetFieldsSQL({a, b}), QStringLiteral(" , A , B"));
    // The join of x stands first although x was chosen last. The join shared by a and b appears
    // once, trimmed and in the spelling of a.
    EXPECT_EQ(c.GetTablesSQL({a, b, x}),
              QStringLiteral("INNER JOIN ADRES AD ON AD.LL_ID = LL.ID LEFT JOIN KLAS K ON K.ID = I.KL_ID"));
    // Same order as the joins. The clauses keep their own AND, only outer blanks are removed, and
    // the empty clause of b adds nothing.
    EXPECT_EQ(c.GetWhereClauseSQL({a, b, x}), QStringLiteral("and AD.TYPE = 1 AND K.ID > 0"));
    EXPECT_TRUE(c.GetTablesSQL({}).isEmpty());
}

TEST(Customization, ClearKeepsFlagsAndCanCustomize)
{
    TReportCustomization c;
    EXPECT_FALSE(c.CanCustomize());
    c.SortFields().AddSortField()->SetDisplayName(QStringLiteral("Op naam"));
    EXPECT_TRUE(c.CanCustomize());
    c.SetAddOrderBy(true);
    c.CustomFields().AddCustomField();
    // Clear() empties both collections but not the flags. AddOrderBy staying true does not make
    // the report customizable: that depends on there being fields.
    c.Clear();
    EXPECT_EQ(c.CustomFields().Count(), 0);
    EXPECT_EQ(c.SortFields().Count(), 0);
    EXPECT_TRUE(c.AddOrderBy());
    EXPECT_FALSE(c.CanCustomize());
}

TEST(Customization, TextFormRoundTripAndEmptyValuesLeftOut)
{
    TReportCustomization c;
    FillOracleObject(c);
    TReportCustomization back;
    // The target starts with a flag and a field the fixture lacks. Both must be gone after
    // loading, so LoadFromStream replaces the old contents, and unlike Clear() it also resets
    // AddComma.
    back.SetAddComma(true);
    back.CustomFields().AddCustomField()->SetDisplayName(QStringLiteral("weg"));
    Load(back, ReadData("customization_fpc.txt"));
    ASSERT_EQ(back.CustomFields().Count(), 2);
    const TCustomReportField* f = back.CustomFields().Fields(0);
    EXPECT_EQ(f->FieldNames(), QStringLiteral("LL.LL_NAAM, LL.LL_VOORNAAM AS VOORNAAM"));
    EXPECT_EQ(f->Width(), Currency::FromRaw(255000));
    EXPECT_EQ(f->WhereClause(), QStringLiteral("AND LL.LL_ID > 0"));
    EXPECT_EQ(back.CustomFields().Fields(1)->Header(), QStringLiteral("Klascode"));
    ASSERT_EQ(back.SortFields().Count(), 1);
    EXPECT_EQ(back.SortFields().Fields(0)->FieldNames(), QStringLiteral("LL_NAAM, LL_VOORNAAM"));
    EXPECT_TRUE(back.AddOrderBy());
    EXPECT_FALSE(back.AddComma());
    // Comparing the stored forms also covers the properties not checked one by one above.
    EXPECT_EQ(Save(back), Save(c));

    const QString text = QString::fromLatin1(Save(c));
    EXPECT_FALSE(text.contains(QStringLiteral("Formula")));
    // Only the first of the two fields has a width, so one mention shows that the other's is left
    // out.
    EXPECT_EQ(text.count(QStringLiteral("Width")), 1);
}

TEST(Customization, NonAsciiAndLongTextsSurvive)
{
    TReportCustomization c;
    TCustomReportField* f = c.CustomFields().AddCustomField();
    // The euro sign lies outside Latin-1, and the expression below is 158 characters long. Both
    // must come back unchanged from the text form.
    f->SetDisplayName(QStringLiteral("Geboorteplaats é €"));
    f->SetFieldNames(QString(150, QLatin1Char('x')) + QStringLiteral(" AS LANG"));
    TReportCustomization back;
    Load(back, Save(c));
    ASSERT_EQ(back.CustomFields().Count(), 1);
    EXPECT_EQ(back.CustomFields().Fields(0)->DisplayName(), f->DisplayName());
    EXPECT_EQ(back.CustomFields().Fields(0)->FieldNames(), f->FieldNames());
}

TEST(Customization, MalformedTextRaisesAndLeavesWhatWasRead)
{
    TReportCustomization c;
    c.SortFields().AddSortField()->SetDisplayName(QStringLiteral("oud"));
    EXPECT_THROW(Load(c, "object TReportCustomization\n  AddOrderBy = \n"), Exception);
    // The old sort field is lost even though loading failed. A caller that wants to keep its
    // customization on an error has to load into another object first.
    EXPECT_EQ(c.SortFields().Count(), 0); // cleared first
    // An unknown property is an error too; it is not skipped.
    EXPECT_THROW(Load(c, "object TReportCustomization\n  Onbekend = 1\nend\n"), Exception);
}
