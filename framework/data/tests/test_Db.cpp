/*
 * Checks the dataset layer with googletest: fields, cursor moves, events, searching, sorting,
 * filtering, master-detail links, data sources, the change log, packets, files and parameters.
 * Many tests start from a fresh dataset built by Pupils(), act on it and compare the visible row
 * order, an error text or the pending updates with literal expectations. The helpers in between
 * turn dataset state into something comparable: Ids() gives the visible order, MessageOf() an
 * exception text, EventLog the events fired and DeltaText() the pending updates. Parameterised
 * suites pair a case struct with a PrintTo, so that a failing case is reported by its name.
 * Because the expectations are written against the five rows of PupilPacket(), a change to those
 * rows touches tests throughout.
 */
#include "db/Db.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using FT = TFieldType;

// Pupils of two classes; ID is the key, OPM is computed by the provider.
TDataPacket PupilPacket()
{
    TDataPacket p;
    // The three flags are Required, ReadOnly and InKey, in that order. ID and NAAM therefore need
    // a value before a Post, OPM is left out of the updates, and ID alone identifies a row.
    p.Fields = {
        {QStringLiteral("ID"), FT::ftInteger, 0, true, false, true},
        {QStringLiteral("NAAM"), FT::ftString, 12, true, false, false},
        {QStringLiteral("VOORNAAM"), FT::ftString, 12, false, false, false},
        {QStringLiteral("KLAS_ID"), FT::ftInteger, 0, false, false, false},
        {QStringLiteral("BEDRAG"), FT::ftCurrency, 0, false, false, false},
        {QStringLiteral("GEBOREN"), FT::ftDate, 0, false, false, false},
        {QStringLiteral("OPM"), FT::ftString, 20, false, true, false},
    };
    // Builds one row in the column order of Fields above. The amount is given in raw currency
    // units of one ten-thousandth, so 125000 stands for 12.5. An invalid QDate becomes a null
    // value, and the closing null is the OPM column.
    auto row = [](int id, const char* naam, const QVariant& voornaam, int klas, qint64 rawBedrag, QDate geboren) {
        return QVariantList{id, QString::fromUtf8(naam), voornaam, klas, QVariant(qlonglong(rawBedrag)),
                            geboren.isValid() ? QVariant(geboren) : QVariant(), QVariant()};
    };
    // The rows are picked for their edge cases. Rows 1 and 3 have names that differ in case alone,
    // row 3 lacks a birth date, row 4 lacks a first name and has a negative amount, and row 5
    // carries accented letters. Rows 1, 3 and 5 are in class 1, rows 2 and 4 in class 2.
    p.Rows = {
        row(1, "Peeters", QStringLiteral("Jan"), 1, 125000, QDate(2010, 5, 3)),
        row(2, "Janssens", QStringLiteral("An"), 2, 0, QDate(2011, 1, 30)),
        row(3, "peeters", QStringLiteral("Els"), 1, 99990000, QDate()),
        row(4, "Maes", QVariant(), 2, -5000, QDate(2009, 12, 31)),
        row(5, "Émile", QStringLiteral("Zoë"), 1, 10000, QDate(2010, 7, 14)),
    };
    return p;
}

// Gives each caller its own loaded dataset, so that no test sees another's edits. After loading,
// the cursor is on the first row and the change log is empty.
std::unique_ptr<TDataSet> Pupils()
{
    auto ds = std::make_unique<TDataSet>();
    ds->LoadFromPacket(PupilPacket());
    return ds;
}

// Collects the ID of each visible row from First to Eof, thus after filter, sort order and master
// link have been applied. It really moves the cursor and then puts it back, so a test can go on
// checking the current row after the call.
QList<int> Ids(TDataSet& ds)
{
    QList<int> ids;
    const TBookmark keep = ds.GetBookmark();
    // Keeps data sources and linked details quiet during the walk. The cursor is put back before
    // EnableControls, so that they are told of the original row and not of the end of the walk.
    ds.DisableControls();
    for (ds.First(); !ds.Eof(); ds.Next())
        ids << ds.FieldByName(QStringLiteral("ID"))->AsInteger();
    // An empty view leaves no row to go back to. Zero is never a valid bookmark, and GotoBookmark
    // raises for a row that is not visible.
    if (keep != 0 && ds.BookmarkValid(keep))
        ds.GotoBookmark(keep);
    ds.EnableControls();
    return ids;
}

// Runs f and returns the message of the E it throws, so that a test can compare the exact text. An
// exception of an unrelated type is not caught here and fails the test by itself.
template <typename E, typename F>
QString MessageOf(F&& f)
{
    try {
        f();
    } catch (const E& e) {
        return e.Message();
    }
    // A text no real error has: when f does not throw, the comparison fails and shows why.
    return QStringLiteral("<no exception>");
}

// Records every dataset event by name.
struct EventLog
{
    // The names in firing order; one entry per call, so repeated events show up repeatedly.
    std::vector<std::string> Names;

    // Assigns a handler to each event listed, replacing one that was set before. The handlers keep
    // a pointer to this log, so it must not be moved or copied to another place once attached.
    void Attach(TDataSet& ds)
    {
        // A lambda that makes lambdas: add("X") returns a handler that appends "X" and ignores its
        // dataset argument. Keeping the bare pointer is fine because the names are string
        // literals.
        auto add = [this](const char* name) { return [this, name](TDataSet&) { Names.emplace_back(name); }; };
        ds.BeforeInsert = add("BeforeInsert");
        ds.AfterInsert = add("AfterInsert");
        ds.BeforeEdit = add("BeforeEdit");
        ds.AfterEdit = add("AfterEdit");
        ds.BeforePost = add("BeforePost");
        ds.AfterPost = add("AfterPost");
        ds.BeforeCancel = add("BeforeCancel");
        ds.AfterCancel = add("AfterCancel");
        ds.BeforeDelete = add("BeforeDelete");
        ds.AfterDelete = add("AfterDelete");
        ds.BeforeScroll = add("BeforeScroll");
        ds.AfterScroll = add("AfterScroll");
        ds.OnNewRecord = add("OnNewRecord");
        ds.BeforeOpen = add("BeforeOpen");
        ds.AfterOpen = add("AfterOpen");
        ds.BeforeClose = add("BeforeClose");
        ds.AfterClose = add("AfterClose");
    }
};

// --- fields ----------------------------------------------------------------------

struct FieldCase
{
    // Also the label googletest prints for a failing case, through PrintTo below.
    const char* name;
    FT type;
    // Maximum length for text columns, 0 for types that have none.
    int size;
    QVariant assigned;       // through SetValue (a QString goes through SetAsString)
    const char* asString;    // expected AsString
    const char* displayText; // expected DisplayText
};

// Googletest finds this overload by the argument's namespace, so it has to stay next to the
// struct. Without it a failing parameter is printed as raw bytes.
void PrintTo(const FieldCase& c, std::ostream* os)
{
    *os << c.name;
}

class FieldValues : public testing::TestWithParam<FieldCase>
{
};

// Creates a dataset with the single column F, stores the value in an appended row and compares
// both readings after the Post, so that the stored row is checked and not just the edit in
// progress.
TEST_P(FieldValues, StoreAndShowEachType)
{
    const FieldCase& c = GetParam();
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("F"), c.type, c.size);
    ds.CreateDataSet();
    ds.Append();
    TField* f = ds.FieldByName(QStringLiteral("F"));
    // Text takes the path of typed input, with its parsing and its local decimal comma. Other
    // types go in as they are and test the conversion from a QVariant.
    if (c.assigned.metaType().id() == QMetaType::QString)
        f->SetAsString(c.assigned.toString());
    else
        f->SetValue(c.assigned);
    ds.Post();
    EXPECT_EQ(f->AsString(), QString::fromUtf8(c.asString));
    EXPECT_EQ(f->DisplayText(), QString::fromUtf8(c.displayText));
}

INSTANTIATE_TEST_SUITE_P(
    Db, FieldValues,
    testing::Values(
        FieldCase{"text cut to size", FT::ftString, 5, QStringLiteral("Vanderstraeten"), "Vande", "Vande"},
        FieldCase{"memo keeps all", FT::ftMemo, 0, QStringLiteral("Vanderstraeten"), "Vanderstraeten",
                  "Vanderstraeten"},
        FieldCase{"integer from text", FT::ftInteger, 0, QStringLiteral(" -42"), "-42", "-42"},
        FieldCase{"float from Flemish text", FT::ftFloat, 0, QStringLiteral("1,5"), "1,5", "1,5"},
        FieldCase{"float value", FT::ftFloat, 0, QVariant(0.1 + 0.2), "0,3", "0,3"},
        FieldCase{"currency from text", FT::ftCurrency, 0, QStringLiteral("12,3456"), "12,3456", "12,3456"},
        FieldCase{"currency from double rounds", FT::ftCurrency, 0, QVariant(1.23456), "1,2346", "1,2346"},
        FieldCase{"boolean from Dutch word reads Ja", FT::ftBoolean, 0, QStringLiteral("ja"), "True", "Ja"},
        FieldCase{"boolean from number text reads Neen", FT::ftBoolean, 0, QStringLiteral("0"), "False", "Neen"},
        FieldCase{"date from text", FT::ftDate, 0, QStringLiteral("3/5/2010"), "03/05/2010", "03/05/2010"},
        FieldCase{"date from date-time", FT::ftDate, 0, QVariant(QDateTime(QDate(2024, 2, 29), QTime(13, 5))),
                  "29/02/2024", "29/02/2024"},
        FieldCase{"date-time at midnight shows no time", FT::ftDateTime, 0,
                  QVariant(QDateTime(QDate(2024, 2, 29), QTime(0, 0))), "29/02/2024", "29/02/2024"},
        FieldCase{"date-time with time", FT::ftDateTime, 0,
                  QVariant(QDateTime(QDate(2024, 2, 29), QTime(13, 5, 7))), "29/02/2024 13:05:07",
                  "29/02/2024 13:05:07"},
        FieldCase{"empty text is null for a number", FT::ftInteger, 0, QStringLiteral(""), "", ""},
        FieldCase{"empty text is null for a text", FT::ftString, 10, QStringLiteral(""), "", ""}));

// A yes/no field shows words, its own pair when its display format has one;
// the text it is edited with stays what it takes back.
TEST(DbField, YesNoFieldsReadInWords)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("B"), FT::ftBoolean);
    ds.CreateDataSet();
    ds.Append();
    TField* b = ds.FieldByName(QStringLiteral("B"));
    b->SetAsBoolean(true);
    ds.Post();
    EXPECT_EQ(b->DisplayText(), QStringLiteral("Ja"));
    EXPECT_EQ(b->Text(), QStringLiteral("True"));
    // The pair is split at the semicolon: the first word is for true, the second for false.
    b->SetDisplayFormat(QStringLiteral("Aan;Uit"));
    EXPECT_EQ(b->DisplayText(), QStringLiteral("Aan"));
    ds.Edit();
    // Writes the edit text straight back. Text() is still "True" here, not "Aan", so this fails if
    // the field cannot read its own edit text.
    b->SetText(b->Text());
    b->SetAsBoolean(false);
    ds.Post();
    EXPECT_EQ(b->DisplayText(), QStringLiteral("Uit"));
}

TEST(DbField, TextThatIsNoNumberRaisesTheRuntimeLibraryError)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("N"), FT::ftInteger);
    ds.FieldDefs().Add(QStringLiteral("T"), FT::ftString, 10);
    ds.CreateDataSet();
    ds.Append();
    TField* n = ds.FieldByName(QStringLiteral("N"));
    // A known value first, so that the refused text below can be shown to leave it alone.
    n->SetAsInteger(7);
    EXPECT_EQ(MessageOf<EConvertError>([&] { n->SetAsString(QStringLiteral("12a")); }),
              QStringLiteral("'12a' is not a valid integer value"));
    EXPECT_EQ(n->AsInteger(), 7) << "a refused text leaves the value";
    // All digits, yet above 2147483647, the largest 32-bit integer: overflow is refused in the
    // same way as a letter and is not wrapped around.
    EXPECT_THROW(n->SetAsString(QStringLiteral("3000000000")), EConvertError);
    TField* t = ds.FieldByName(QStringLiteral("T"));
    t->SetAsString(QStringLiteral("abc"));
    // A text column accepts the string; the conversion error comes when it is read as a number.
    EXPECT_EQ(MessageOf<EConvertError>([&] { (void)t->AsInteger(); }),
              QStringLiteral("'abc' is not a valid integer value"));
    // A single N is understood as false, while an unknown word raises instead of quietly counting
    // as false.
    t->SetAsString(QStringLiteral("N"));
    EXPECT_FALSE(t->AsBoolean());
    t->SetAsString(QStringLiteral("misschien"));
    EXPECT_EQ(MessageOf<EConvertError>([&] { (void)t->AsBoolean(); }),
              QStringLiteral("'misschien' is not a valid boolean value"));
}

TEST(DbField, NullReadsAsEmptyAndZero)
{
    auto ds = Pupils();
    // Row 4 has no first name and row 3 no birth date; these are the nulls the test reads.
    ds->Locate(QStringLiteral("ID"), 4);
    TField* voornaam = ds->FieldByName(QStringLiteral("VOORNAAM"));
    EXPECT_TRUE(voornaam->IsNull());
    // Qt treats a null and an empty QString as equal, so this proves empty text and no more.
    // IsNull() and the invalid Value() are what tell a null apart.
    EXPECT_EQ(voornaam->AsString(), QString());
    EXPECT_FALSE(voornaam->Value().isValid());
    ds->Locate(QStringLiteral("ID"), 3);
    TField* geboren = ds->FieldByName(QStringLiteral("GEBOREN"));
    EXPECT_TRUE(geboren->IsNull());
    // A null date reads as 0.0 as a number but as an invalid QDate, so code that needs the
    // difference has to ask IsNull() or AsDate().
    EXPECT_EQ(geboren->AsDateTime(), 0.0);
    EXPECT_FALSE(geboren->AsDate().isValid());
    // Clear() is a write like any other and needs edit mode. BEDRAG holds 12.5 in raw-unit form
    // before it... after it both number readings give zero.
    ds->Edit();
    ds->FieldByName(QStringLiteral("BEDRAG"))->Clear();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("BEDRAG"))->AsCurrency(), Currency());
    EXPECT_EQ(ds->FieldByName(QStringLiteral("BEDRAG"))->AsInteger(), 0);
}

TEST(DbField, CurrencyIsExactAndValueIsADouble)
{
    auto ds = Pupils();
    TField* bedrag = ds->FieldByName(QStringLiteral("BEDRAG"));
    // Raw 125000 divided by 10000 is 12.5. AsCurrency keeps the exact integer, while Value() hands
    // out a double.
    EXPECT_EQ(bedrag->AsCurrency(), Currency::FromRaw(125000));
    EXPECT_DOUBLE_EQ(bedrag->Value().toDouble(), 12.5);
    EXPECT_EQ(bedrag->AsString(), QStringLiteral("12,5"));
    ds->Edit();
    // 3.3335 uses all four decimals. It comes back as the same raw 33335, and the integer reading
    // drops the fraction to give 3.
    bedrag->SetAsCurrency(Currency::FromRaw(33335));
    EXPECT_EQ(bedrag->AsCurrency().Raw(), 33335);
    EXPECT_EQ(bedrag->AsInteger(), 3);
    // The pattern is written with an English comma and point, but the result uses local
    // separators: 1234567 becomes 1.234.567,00.
    bedrag->SetDisplayFormat(QStringLiteral("#,##0.00"));
    bedrag->SetAsCurrency(Currency(1234567));
    EXPECT_EQ(bedrag->DisplayText(), QStringLiteral("1.234.567,00"));
}

TEST(DbField, WritesNeedEditOrInsert)
{
    auto ds = Pupils();
    TField* naam = ds->FieldByName(QStringLiteral("NAAM"));
    // After loading the dataset is in browse state. Writing a field and posting are refused there
    // with the same message.
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { naam->SetAsString(QStringLiteral("X")); }),
              QStringLiteral("Dataset niet in bewerk- of invoegmodus"));
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { ds->Post(); }),
              QStringLiteral("Dataset niet in bewerk- of invoegmodus"));
    // Read-only is set before Edit, so that the refusal below comes from the field and not from
    // the state of the dataset.
    naam->SetReadOnly(true);
    ds->Edit();
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { naam->SetAsString(QStringLiteral("X")); }),
              QStringLiteral("Veld 'NAAM' kan niet gewijzigd worden"));
    // A column the provider computes is not written back, but may be set here.
    ds->FieldByName(QStringLiteral("OPM"))->SetAsString(QStringLiteral("ok"));
    // Posting succeeds with OPM set, and the value stays in the local row even though it never
    // reaches an update.
    ds->Post();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("OPM"))->AsString(), QStringLiteral("ok"));
}

TEST(DbField, OnValidateSeesTheNewValueAndCanRefuseIt)
{
    // "Goossens" passes, so it is seen and counted as a change. "Xavier" is seen too, but the
    // handler throws, the field goes back to "Goossens" and OnChange does not run, which leaves
    // two names seen and one change.
    auto ds = Pupils();
    TField* naam = ds->FieldByName(QStringLiteral("NAAM"));
    QStringList seen;
    int changes = 0;
    // The handler reads the candidate through the field itself, so the new value must already be
    // visible in f while validation runs. Throwing is how it says no.
    naam->OnValidate = [&](TField& f) {
        seen << f.AsString();
        if (f.AsString().startsWith(QLatin1Char('X')))
            throw EDatabaseError(QStringLiteral("Geen X"));
    };
    naam->OnChange = [&](TField&) { ++changes; };
    ds->Edit();
    naam->SetAsString(QStringLiteral("Goossens"));
    EXPECT_THROW(naam->SetAsString(QStringLiteral("Xavier")), EDatabaseError);
    EXPECT_EQ(naam->AsString(), QStringLiteral("Goossens"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Goossens"), QStringLiteral("Xavier")}));
    EXPECT_EQ(changes, 1) << "a refused value is no change";
}

TEST(DbField, GetTextAndSetTextEvents)
{
    auto ds = Pupils();
    TField* klas = ds->FieldByName(QStringLiteral("KLAS_ID"));
    // The flag is true for DisplayText() and false for Text(). Leaving text untouched when it is
    // false keeps the plain "1" for editing, while a grid shows "Klas 1".
    klas->OnGetText = [](TField& f, QString& text, bool display) {
        if (display)
            text = QStringLiteral("Klas ") + f.AsString();
    };
    // Takes over the parsing of typed text: mid(1) drops the K, so "K9" stores 9.
    klas->OnSetText = [](TField& f, const QString& text) { f.SetAsInteger(text.mid(1).toInt()); };
    EXPECT_EQ(klas->DisplayText(), QStringLiteral("Klas 1"));
    EXPECT_EQ(klas->Text(), QStringLiteral("1"));
    ds->Edit();
    klas->SetText(QStringLiteral("K9"));
    EXPECT_EQ(klas->AsInteger(), 9);
}

TEST(DbField, FieldObjectsSurviveReopening)
{
    auto ds = Pupils();
    // Looked up in lower case, since field names ignore case.
    TField* naam = ds->FieldByName(QStringLiteral("naam"));
    naam->SetDisplayLabel(QStringLiteral("Naam"));
    ds->Close();
    // Loading the same columns again must reuse the TField objects. Code that holds the pointer,
    // and the label set on it, would otherwise be cut off by each reload.
    ds->LoadFromPacket(PupilPacket());
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NAAM")), naam);
    EXPECT_EQ(naam->DisplayLabel(), QStringLiteral("Naam"));
    EXPECT_EQ(naam->Index(), 1);
    // Two ways to ask for an unknown name: FindField returns null for the caller to test,
    // FieldByName raises and names the field.
    EXPECT_EQ(ds->FindField(QStringLiteral("BESTAATNIET")), nullptr);
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { ds->FieldByName(QStringLiteral("BESTAATNIET")); }),
              QStringLiteral("Veld 'BESTAATNIET' niet gevonden"));
}

// A list shows the fields it names, with their captions, and none other; a
// name the dataset lacks raises before anything changed.
TEST(DbField, ShowOnlyFieldsLabelsTheNamedAndHidesTheRest)
{
    auto ds = Pupils();
    ds->ShowOnlyFields({{"VOORNAAM", "Voornaam"}, {"NAAM", "Naam"}});
    // Walks the fields in dataset order. NAAM comes before VOORNAAM there, so the labels come out
    // in that order although the call named them the other way round.
    QStringList shown;
    for (int i = 0; i < ds->FieldCount(); ++i)
        if (ds->Fields(i)->Visible())
            shown << ds->Fields(i)->DisplayLabel();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Naam"), QStringLiteral("Voornaam")}));
    // ID exists and is listed first, the second name does not exist. That ID is still hidden
    // afterwards shows that all names are checked before a field is altered.
    EXPECT_ANY_THROW(ds->ShowOnlyFields({{"ID", "Nr."}, {"BESTAATNIET", "?"}}));
    EXPECT_FALSE(ds->FieldByName(QStringLiteral("ID"))->Visible());
    // The failed call must not leave controls disabled, or screens would stay frozen.
    EXPECT_FALSE(ds->ControlsDisabled());
}

// --- states and events -----------------------------------------------------------------

struct EventCase
{
    const char* name;
    // Runs on a freshly loaded dataset whose cursor is on row 1.
    std::function<void(TDataSet&)> action;
    std::vector<std::string> expected;
};

void PrintTo(const EventCase& c, std::ostream* os)
{
    *os << c.name;
}

class DataSetEvents : public testing::TestWithParam<EventCase>
{
};

// Compares the complete list, so an extra event fails a case just as a missing or misplaced one
// does.
TEST_P(DataSetEvents, FireInThePascalOrder)
{
    auto ds = Pupils();
    EventLog log;
    // Attached after loading, so the events of the load itself stay out of the expected lists.
    log.Attach(*ds);
    GetParam().action(*ds);
    EXPECT_EQ(log.Names, GetParam().expected);
}

// Shorthand for writing NAAM from UTF-8. The dataset must already be in edit or insert state, as
// the field refuses the write otherwise.
void SetNaam(TDataSet& ds, const char* naam)
{
    ds.FieldByName(QStringLiteral("NAAM"))->SetAsString(QString::fromUtf8(naam));
}

INSTANTIATE_TEST_SUITE_P(
    Db, DataSetEvents,
    testing::Values(
        EventCase{"append and post",
                  [](TDataSet& ds) {
                      ds.Append();
                      // ID and NAAM are both required; without them Post would raise before
                      // AfterPost.
                      ds.FieldByName(QStringLiteral("ID"))->SetAsInteger(9);
                      SetNaam(ds, "Nieuw");
                      ds.Post();
                  },
                  {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforePost",
                   "AfterPost"}},
        EventCase{"append and cancel",
                  [](TDataSet& ds) {
                      // Adding a row counts as a scroll, and OnNewRecord comes between
                      // BeforeScroll and AfterInsert. Cancelling it adds the cancel pair and no
                      // second scroll.
                      ds.Append();
                      ds.Cancel();
                  },
                  {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforeCancel",
                   "AfterCancel"}},
        EventCase{"edit and post",
                  [](TDataSet& ds) {
                      ds.Edit();
                      SetNaam(ds, "Ander");
                      ds.Post();
                  },
                  {"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost"}},
        EventCase{"scrolling posts a modified record",
                  [](TDataSet& ds) {
                      // Leaving a changed row saves it first: both post events come before
                      // BeforeScroll, so a failing Post would keep the cursor where it is.
                      ds.Edit();
                      SetNaam(ds, "Ander");
                      ds.Next();
                  },
                  {"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost", "BeforeScroll", "AfterScroll"}},
        EventCase{"scrolling cancels an untouched insert",
                  [](TDataSet& ds) {
                      // Nothing was typed into the new row, so leaving it cancels rather than
                      // posts. Posting would fail on the empty required fields.
                      ds.Append();
                      ds.First();
                  },
                  {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforeCancel",
                   "AfterCancel", "BeforeScroll", "AfterScroll"}},
        EventCase{"delete", [](TDataSet& ds) { ds.Delete(); },
                  {"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}},
        EventCase{"delete while inserting cancels",
                  [](TDataSet& ds) {
                      // The row exists only as a pending insert, so Delete acts as Cancel and the
                      // delete events do not fire.
                      ds.Insert();
                      ds.Delete();
                  },
                  {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforeCancel",
                   "AfterCancel"}},
        EventCase{"next on the last row scrolls nowhere but still reports",
                  [](TDataSet& ds) {
                      // Last gives the first pair of events. Both Next calls then fire
                      // BeforeScroll and stop there, because no other row is reached and
                      // AfterScroll reports an actual move.
                      ds.Last();
                      ds.Next();
                      ds.Next();
                  },
                  {"BeforeScroll", "AfterScroll", "BeforeScroll", "BeforeScroll"}},
        EventCase{"close and open",
                  [](TDataSet& ds) {
                      ds.Close();
                      ds.Open();
                  },
                  // Closing frees the rows: an in-memory dataset opens again empty.
                  {"BeforeClose", "AfterClose", "BeforeOpen", "AfterOpen"}}));

// A Before event is a veto point. Each part throws EAbort from one and then checks state, row
// count and change count for traces of the aborted action.
TEST(DbDataSet, AnAbortInABeforeEventLeavesEverythingAsItWas)
{
    auto ds = Pupils();
    ds->BeforePost = [](TDataSet&) { throw EAbort(); };
    ds->Append();
    ds->FieldByName(QStringLiteral("ID"))->SetAsInteger(9);
    SetNaam(*ds, "Nieuw");
    EXPECT_THROW(ds->Post(), EAbort);
    EXPECT_EQ(ds->State(), dsInsert);
    // The new row is still pending in insert state and does not count as a record.
    EXPECT_EQ(ds->RecordCount(), 5);
    // Needed before the next step: in insert state Delete would merely cancel and BeforeDelete
    // would never be reached.
    ds->Cancel();
    ds->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    EXPECT_THROW(ds->Delete(), EAbort);
    EXPECT_EQ(ds->RecordCount(), 5);
    EXPECT_EQ(ds->ChangeCount(), 0);
    ds->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    EXPECT_THROW(ds->Append(), EAbort);
    EXPECT_EQ(ds->State(), dsBrowse);
}

TEST(DbDataSet, PostChecksRequiredFieldsAfterBeforePost)
{
    auto ds = Pupils();
    ds->Append();
    // ID is filled in, which leaves NAAM as the one missing required field for the message to
    // name.
    ds->FieldByName(QStringLiteral("ID"))->SetAsInteger(9);
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { ds->Post(); }), QStringLiteral("Veld 'NAAM' moet een waarde hebben"));
    EXPECT_EQ(ds->State(), dsInsert);
    // The message uses the display label once there is one, so users read the caption they know
    // from the screen.
    ds->FieldByName(QStringLiteral("NAAM"))->SetDisplayLabel(QStringLiteral("Familienaam"));
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { ds->Post(); }),
              QStringLiteral("Veld 'Familienaam' moet een waarde hebben"));
    // BeforePost may still fill what is missing.
    ds->BeforePost = [](TDataSet& d) { SetNaam(d, "Aangevuld"); };
    ds->Post();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NAAM"))->AsString(), QStringLiteral("Aangevuld"));
}

TEST(DbDataSet, OperationsOnClosedOrEmptyDataSetsRaise)
{
    // Neither columns nor rows yet: moving the cursor raises on a closed dataset, and Open has no
    // definitions to work from.
    TDataSet ds;
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { ds.First(); }),
              QStringLiteral("Bewerking niet mogelijk op een gesloten dataset"));
    EXPECT_THROW(ds.Open(), EDatabaseError) << "nothing to open";
    ds.FieldDefs().Add(QStringLiteral("ID"), FT::ftInteger);
    ds.CreateDataSet();
    // Without rows, Bof and Eof are both true and RecNo is -1. A loop from First to Eof then runs
    // zero times.
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_TRUE(ds.Bof());
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.RecNo(), -1);
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { ds.Delete(); }),
              QStringLiteral("Bewerking niet mogelijk op een lege dataset"));
    ds.Edit(); // on an empty dataset Edit inserts
    EXPECT_EQ(ds.State(), dsInsert);
}

TEST(DbDataSet, CursorMovesAsThePascalDataSet)
{
    auto ds = Pupils();
    EXPECT_TRUE(ds->Bof());
    EXPECT_FALSE(ds->Eof());
    EXPECT_EQ(ds->RecNo(), 1);
    // MoveBy returns the rows actually covered, with their sign. From row 1, +3 reaches row 4, +10
    // covers the one row left, +1 covers none and -10 gives -4.
    EXPECT_EQ(ds->MoveBy(3), 3);
    EXPECT_EQ(ds->RecNo(), 4);
    EXPECT_EQ(ds->MoveBy(10), 1) << "stops at the last row";
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->MoveBy(1), 0);
    EXPECT_EQ(ds->MoveBy(-10), -4);
    EXPECT_TRUE(ds->Bof());
    ds->SetRecNo(3);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID"))->AsInteger(), 3);
    EXPECT_FALSE(ds->Bof());
    int count = 0;
    // Counting five visits shows that standing on the last row is not yet Eof; it takes a Next
    // that finds no further row. With an earlier Eof the loop would skip the last row.
    for (ds->First(); !ds->Eof(); ds->Next())
        ++count;
    EXPECT_EQ(count, 5);
    ds->Last();
    // After a delete the following row becomes current, or the previous one when the last row was
    // deleted.
    ds->Delete();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID"))->AsInteger(), 4) << "the new last row is current";
    ds->First();
    ds->Delete();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID"))->AsInteger(), 2) << "the next row is current";
}

TEST(DbDataSet, InsertGoesBeforeTheCurrentRowAppendAtTheEnd)
{
    auto ds = Pupils();
    // Row 3 becomes the place of the new row, pushing the old one down. While it is pending it has
    // no record number; once posted it is number 3.
    ds->SetRecNo(3);
    ds->Insert();
    ds->FieldByName(QStringLiteral("ID"))->SetAsInteger(10);
    SetNaam(*ds, "Tien");
    EXPECT_EQ(ds->RecNo(), -1);
    EXPECT_EQ(ds->UpdateStatus(), usInserted);
    ds->Post();
    EXPECT_EQ(ds->RecNo(), 3);
    ds->Append();
    ds->FieldByName(QStringLiteral("ID"))->SetAsInteger(11);
    SetNaam(*ds, "Elf");
    ds->Post();
    EXPECT_EQ(Ids(*ds), (QList<int>{1, 2, 10, 3, 4, 5, 11}));
    // The append landed at the end as number 7, and the walk in Ids() has put the cursor back
    // there.
    EXPECT_EQ(ds->RecNo(), 7);
}

TEST(DbDataSet, CalculatedAndLookupFields)
{
    // The dataset the look-up reads from. It is declared before ds, which holds a pointer to it,
    // so it is destroyed after ds.
    TDataSet klassen;
    klassen.FieldDefs().Add(QStringLiteral("KL_ID"), FT::ftInteger);
    klassen.FieldDefs().Add(QStringLiteral("KL_NAAM"), FT::ftString, 10);
    klassen.CreateDataSet();
    for (auto [id, naam] : {std::pair{1, "1A"}, std::pair{2, "2B"}}) {
        klassen.Append();
        klassen.FieldByName(QStringLiteral("KL_ID"))->SetAsInteger(id);
        klassen.FieldByName(QStringLiteral("KL_NAAM"))->SetAsString(QString::fromUtf8(naam));
        klassen.Post();
    }

    TDataSet ds;
    // Added before the data is loaded. Loading keeps both fields and places them behind the
    // packet's seven columns, which gives nine fields with VOLLEDIG at index 7.
    TField* volledig = ds.AddCalcField(QStringLiteral("VOLLEDIG"), FT::ftString, 30);
    // Finds the row of klassen whose KL_ID equals this row's KLAS_ID and shows its KL_NAAM, so
    // class 1 reads as 1A.
    TField* klas = ds.AddLookupField(QStringLiteral("KLAS"), FT::ftString, 10, QStringLiteral("KLAS_ID"), &klassen,
                                     QStringLiteral("KL_ID"), QStringLiteral("KL_NAAM"));
    int calcs = 0;
    // During the call the dataset is in dsCalcFields state. That lets the handler write the
    // calculated field without an Edit, which an ordinary write would need.
    ds.OnCalcFields = [&](TDataSet& d) {
        ++calcs;
        EXPECT_EQ(d.State(), dsCalcFields);
        d.FieldByName(QStringLiteral("VOLLEDIG"))
            ->SetAsString(d.FieldByName(QStringLiteral("VOORNAAM"))->AsString() + QLatin1Char(' ')
                          + d.FieldByName(QStringLiteral("NAAM"))->AsString());
    };
    ds.LoadFromPacket(PupilPacket());
    EXPECT_EQ(ds.FieldCount(), 9);
    EXPECT_EQ(volledig->Index(), 7);
    EXPECT_EQ(volledig->AsString(), QStringLiteral("Jan Peeters"));
    EXPECT_EQ(klas->AsString(), QStringLiteral("1A"));
    ds.Next();
    EXPECT_EQ(volledig->AsString(), QStringLiteral("An Janssens"));
    EXPECT_EQ(klas->AsString(), QStringLiteral("2B"));
    // Both derived fields must follow unposted changes: the new name gives "An Jacobs" and class 1
    // gives 1A, before the Post.
    ds.Edit();
    SetNaam(ds, "Jacobs");
    ds.FieldByName(QStringLiteral("KLAS_ID"))->SetAsInteger(1);
    EXPECT_EQ(volledig->AsString(), QStringLiteral("An Jacobs")) << "recalculated while editing";
    EXPECT_EQ(klas->AsString(), QStringLiteral("1A"));
    EXPECT_THROW(klas->SetAsString(QStringLiteral("x")), EDatabaseError) << "look-ups are read, not written";
    ds.Post();
    // Searches and filters see calculated values of every row.
    EXPECT_TRUE(ds.Locate(QStringLiteral("VOLLEDIG"), QStringLiteral("Zoë Émile")));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID"))->AsInteger(), 5);
    // Filters on the look-up result, a value no row stores. Row 2 was moved to class 1 above, so
    // row 4 is the one pupil left in 2B.
    ds.SetFilter(QStringLiteral("KLAS = '2B'"));
    ds.SetFiltered(true);
    EXPECT_EQ(Ids(ds), (QList<int>{4}));
    EXPECT_GT(calcs, 0);
    // Calculated fields can be searched and filtered on, but are refused as a sort key.
    EXPECT_THROW(ds.SetIndexFieldNames(QStringLiteral("VOLLEDIG")), EDatabaseError);
}

// --- searching -------------------------------------------------------------------------

struct LocateCase
{
    const char* name;
    // One or more field names separated by semicolons, matched without regard to case.
    const char* fields;
    // One value per field, in the same order; a null QVariant looks for a null.
    QVariantList values;
    TLocateOptions options;
    int expectedId; // 0: not found
};

void PrintTo(const LocateCase& c, std::ostream* os)
{
    *os << c.name;
}

class DataSetLocate : public testing::TestWithParam<LocateCase>
{
};

TEST_P(DataSetLocate, FindsTheFirstVisibleMatch)
{
    const LocateCase& c = GetParam();
    auto ds = Pupils();
    // Starts on ID 5, so that a match on an earlier row proves the search begins at the top and
    // not at the cursor.
    ds->Last();
    int scrolls = 0;
    // Set after Last(), whose own scroll must not be counted. A hit scrolls once, even when the
    // row found is the current one, and a miss does not scroll.
    ds->AfterScroll = [&](TDataSet&) { ++scrolls; };
    const bool found = ds->Locate(QString::fromUtf8(c.fields), c.values, c.options);
    EXPECT_EQ(found, c.expectedId != 0);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID"))->AsInteger(), c.expectedId != 0 ? c.expectedId : 5)
        << "not found leaves the cursor";
    EXPECT_EQ(scrolls, found ? 1 : 0);
}

// With exact case "peeters" finds row 3; without case rows 1 and 3 both match and the first wins.
// Case folding covers accents, so "émi" finds Émile. Values are converted to the column: the text
// "4" finds key 4, the amount -0.5 finds raw -5000, and a key that is no number means not found
// rather than an error.
INSTANTIATE_TEST_SUITE_P(
    Db, DataSetLocate,
    testing::Values(
        LocateCase{"key through the index", "ID", {3}, {}, 3},
        LocateCase{"key as text", "ID", {QStringLiteral("4")}, {}, 4},
        LocateCase{"key absent", "ID", {42}, {}, 0},
        LocateCase{"key that is no number", "ID", {QStringLiteral("x")}, {}, 0},
        LocateCase{"text is case-sensitive", "NAAM", {QStringLiteral("peeters")}, {}, 3},
        LocateCase{"text without case", "NAAM", {QStringLiteral("PEETERS")}, loCaseInsensitive, 1},
        LocateCase{"partial needs the option", "NAAM", {QStringLiteral("Jans")}, {}, 0},
        LocateCase{"partial", "NAAM", {QStringLiteral("Jans")}, loPartialKey, 2},
        LocateCase{"partial without case", "NAAM", {QStringLiteral("émi")}, loPartialKey | loCaseInsensitive, 5},
        LocateCase{"several fields", "NAAM;KLAS_ID", {QStringLiteral("Maes"), 2}, {}, 4},
        LocateCase{"several fields, one differs", "NAAM;KLAS_ID", {QStringLiteral("Maes"), 1}, {}, 0},
        LocateCase{"several fields without case", "naam;voornaam", {QStringLiteral("PEETERS"), QStringLiteral("els")},
                   loCaseInsensitive, 3},
        LocateCase{"null matches null", "VOORNAAM", {QVariant()}, {}, 4},
        LocateCase{"null key with another field", "GEBOREN;KLAS_ID", {QVariant(), 1}, {}, 3},
        LocateCase{"date", "GEBOREN", {QDate(2011, 1, 30)}, {}, 2},
        LocateCase{"currency by amount", "BEDRAG", {-0.5}, {}, 4}));

// A search on the key must not answer from stale data. Key 2 is changed to 20, given to a new row
// and deleted again, with a search after each step.
TEST(DbDataSet, LocateIndexFollowsEditsInsertsAndDeletes)
{
    auto ds = Pupils();
    ASSERT_TRUE(ds->Locate(QStringLiteral("ID"), 2));
    ds->Edit();
    ds->FieldByName(QStringLiteral("ID"))->SetAsInteger(20);
    ds->Post();
    EXPECT_FALSE(ds->Locate(QStringLiteral("ID"), 2));
    EXPECT_TRUE(ds->Locate(QStringLiteral("ID"), 20));
    ds->Append();
    ds->FieldByName(QStringLiteral("ID"))->SetAsInteger(2);
    SetNaam(*ds, "Nieuw");
    ds->Post();
    // Leaves the new row first, so the search has to find it again.
    ds->First();
    ASSERT_TRUE(ds->Locate(QStringLiteral("ID"), 2));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NAAM"))->AsString(), QStringLiteral("Nieuw"));
    ds->Delete();
    EXPECT_FALSE(ds->Locate(QStringLiteral("ID"), 2));
    EXPECT_TRUE(ds->LocateID(20));
    // LocateID searches the ID field unless another field is named, as here.
    EXPECT_TRUE(ds->LocateID(1, QStringLiteral("KLAS_ID")));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID"))->AsInteger(), 1);
    // Two rows with one key: the first in the visible order wins.
    ds->SetIndexFieldNames(QStringLiteral("ID DESC"));
    ASSERT_TRUE(ds->Locate(QStringLiteral("KLAS_ID"), 1));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID"))->AsInteger(), 5);
}

TEST(DbDataSet, LookupDoesNotMoveTheCursor)
{
    auto ds = Pupils();
    ds->SetRecNo(2);
    int scrolls = 0;
    // BeforeScroll is the stricter event to watch, because it fires even for a move that ends up
    // nowhere.
    ds->BeforeScroll = [&](TDataSet&) { ++scrolls; };
    EXPECT_EQ(ds->Lookup(QStringLiteral("ID"), 4, QStringLiteral("NAAM")), QVariant(QStringLiteral("Maes")));
    // Several result fields come back as a list in the order asked for, with the raw amount
    // 99990000 turned into 9999.0. A single result field gives the plain value, and no match an
    // invalid QVariant.
    EXPECT_EQ(ds->Lookup(QStringLiteral("NAAM;KLAS_ID"), QVariantList{QStringLiteral("peeters"), 1},
                         QStringLiteral("VOORNAAM;BEDRAG")),
              QVariant(QVariantList{QStringLiteral("Els"), 9999.0}));
    EXPECT_FALSE(ds->Lookup(QStringLiteral("ID"), 99, QStringLiteral("NAAM")).isValid());
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(scrolls, 0);
}

// --- bookmarks and order ---------------------------------------------------------------

TEST(DbDataSet, BookmarksSurviveSortingInsertsAndOtherDeletes)
{
    // A bookmark belongs to a row and not to a position, so it has to outlast a sort, an insert
    // and the deletion of another row. It ends when its own row is deleted.
    auto ds = Pupils();
    ds->Locate(QStringLiteral("ID"), 3);
    const TBookmark three = ds->GetBookmark();
    ds->Locate(QStringLiteral("ID"), 4);
    const TBookmark four = ds->GetBookmark();
    ds->SetIndexFieldNames(QStringLiteral("NAAM"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID"))->AsInteger(), 4) << "sorting keeps the current row";
    ds->First();
    ds->Insert();
    ds->FieldByName(QStringLiteral("ID"))->SetAsInteger(7);
    SetNaam(*ds, "Aerts");
    ds->Post();
    ds->Locate(QStringLiteral("ID"), 1);
    ds->Delete();
    ASSERT_TRUE(ds->BookmarkValid(three));
    ds->GotoBookmark(three);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID"))->AsInteger(), 3);
    ds->GotoBookmark(four);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID"))->AsInteger(), 4);
    ds->Delete();
    EXPECT_FALSE(ds->BookmarkValid(four));
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { ds->GotoBookmark(four); }), QStringLiteral("Record niet gevonden"));
    // A filtered-out row cannot be gone to; a reload invalidates all.
    ds->SetFilter(QStringLiteral("ID <> 3"));
    ds->SetFiltered(true);
    EXPECT_FALSE(ds->BookmarkValid(three));
    ds->SetFiltered(false);
    EXPECT_TRUE(ds->BookmarkValid(three));
    // The same data is loaded again, yet the old bookmark is refused: reloaded rows are new rows.
    ds->LoadFromPacket(PupilPacket());
    EXPECT_FALSE(ds->BookmarkValid(three));
    EXPECT_FALSE(ds->BookmarkValid(0));
}

struct SortCase
{
    const char* name;
    // Field names separated by semicolons, each optionally followed by DESC in either case. An
    // empty text means the natural order.
    const char* index;
    // The IDs in the order in which the rows should appear.
    QList<int> expected;
};

void PrintTo(const SortCase& c, std::ostream* os)
{
    *os << c.name;
}

class DataSetSort : public testing::TestWithParam<SortCase>
{
};

TEST_P(DataSetSort, OrdersTheRows)
{
    auto ds = Pupils();
    ds->SetIndexFieldNames(QString::fromUtf8(GetParam().index));
    EXPECT_EQ(Ids(*ds), GetParam().expected);
}

// É sorts with E, so Émile comes before Janssens. Nulls go first when ascending. DESC applies to
// its own field alone and does not reverse rows with equal keys: on NAAM DESC row 1 still precedes
// row 3, until VOORNAAM as second field puts Els before Jan.
INSTANTIATE_TEST_SUITE_P(
    Db, DataSetSort,
    testing::Values(
        // Peeters and peeters are equal without case: natural order decides.
        SortCase{"text as users read it", "NAAM", {5, 2, 4, 1, 3}},
        SortCase{"descending keeps equal keys in natural order", "NAAM DESC", {1, 3, 4, 2, 5}},
        SortCase{"second field decides", "NAAM;VOORNAAM", {5, 2, 4, 3, 1}},
        SortCase{"second field after a descending one", "NAAM desc;VOORNAAM", {3, 1, 4, 2, 5}},
        SortCase{"nulls first", "VOORNAAM", {4, 2, 3, 1, 5}},
        SortCase{"null dates first", "GEBOREN", {3, 4, 1, 5, 2}},
        SortCase{"currency", "BEDRAG DESC", {3, 1, 5, 2, 4}},
        SortCase{"equal integers stay stable", "KLAS_ID", {1, 3, 5, 2, 4}},
        SortCase{"back to natural", "", {1, 2, 3, 4, 5}}));

TEST(DbDataSet, SortedRowsMoveWhenTheirKeyChanges)
{
    auto ds = Pupils();
    ds->SetIndexFieldNames(QStringLiteral("KLAS_ID;ID"));
    EXPECT_EQ(Ids(*ds), (QList<int>{1, 3, 5, 2, 4}));
    ds->Locate(QStringLiteral("ID"), 1);
    // Posting a changed sort key moves the row at once. Pupil 1 goes to class 2 and ends up
    // between 5 and 2, with the cursor still on it.
    ds->Edit();
    ds->FieldByName(QStringLiteral("KLAS_ID"))->SetAsInteger(2);
    ds->Post();
    EXPECT_EQ(Ids(*ds), (QList<int>{3, 5, 1, 2, 4}));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID"))->AsInteger(), 1) << "the cursor follows the row";
    // An appended row takes its sorted place too: class 1 with ID 0 comes before all others, hence
    // record number 1.
    ds->Append();
    ds->FieldByName(QStringLiteral("ID"))->SetAsInteger(0);
    ds->FieldByName(QStringLiteral("KLAS_ID"))->SetAsInteger(1);
    SetNaam(*ds, "Nul");
    ds->Post();
    EXPECT_EQ(Ids(*ds), (QList<int>{0, 3, 5, 1, 2, 4}));
    EXPECT_EQ(ds->RecNo(), 1);
    // An unknown field raises, and the previous order stays in force.
    EXPECT_THROW(ds->SetIndexFieldNames(QStringLiteral("ONBEKEND")), EDatabaseError);
    EXPECT_EQ(ds->IndexFieldNames(), QStringLiteral("KLAS_ID;ID"));
}

// --- filters ---------------------------------------------------------------------------------

TEST(DbDataSet, FilterExpressionAndOnFilterRecord)
{
    auto ds = Pupils();
    // Setting the text prepares the filter; SetFiltered switches it on. While it is on, a new text
    // or option takes effect immediately.
    ds->SetFilter(QStringLiteral("KLAS_ID = 1"));
    EXPECT_EQ(Ids(*ds), (QList<int>{1, 2, 3, 4, 5})) << "not applied before Filtered";
    ds->SetFiltered(true);
    EXPECT_EQ(Ids(*ds), (QList<int>{1, 3, 5}));
    EXPECT_EQ(ds->RecordCount(), 3);
    ds->SetFilter(QStringLiteral("NAAM = 'peeters'"));
    EXPECT_EQ(Ids(*ds), (QList<int>{3}));
    ds->SetFilterOptions(foCaseInsensitive);
    EXPECT_EQ(Ids(*ds), (QList<int>{1, 3}));
    // Amounts are compared in whole currency and not in raw units, so row 5 with exactly 1 passes.
    // Row 3 has the largest amount but no birth date and drops out.
    ds->SetFilter(QStringLiteral("BEDRAG >= 1 AND GEBOREN IS NOT NULL"));
    EXPECT_EQ(Ids(*ds), (QList<int>{1, 5}));
    // Works together with the filter text: a row must pass both. Rows 1 and 5 pass the text and
    // the handler rejects 5. It runs in dsFilter state, with the tested row readable through the
    // fields.
    ds->OnFilterRecord = [](TDataSet& d, bool& accept) {
        EXPECT_EQ(d.State(), dsFilter);
        accept = d.FieldByName(QStringLiteral("ID"))->AsInteger() != 5;
    };
    // Judges the rows again now that a handler has been assigned.
    ds->RefreshFilter();
    EXPECT_EQ(Ids(*ds), (QList<int>{1}));
    // An empty text removes just the expression. The handler still hides row 5 until
    // SetFiltered(false) shows all rows again.
    ds->SetFilter(QString());
    EXPECT_EQ(Ids(*ds), (QList<int>{1, 2, 3, 4}));
    ds->SetFiltered(false);
    EXPECT_EQ(Ids(*ds), (QList<int>{1, 2, 3, 4, 5}));
}

TEST(DbDataSet, FilterErrorsLeaveTheOldFilter)
{
    auto ds = Pupils();
    ds->SetFilter(QStringLiteral("KLAS_ID = 2"));
    ds->SetFiltered(true);
    // One text with a syntax error and one with an unknown field. Both raise before the old filter
    // is replaced, so its text and its view remain.
    EXPECT_THROW(ds->SetFilter(QStringLiteral("KLAS_ID = (2")), EFilterError);
    EXPECT_THROW(ds->SetFilter(QStringLiteral("ONBEKEND = 2")), EFilterError);
    EXPECT_EQ(ds->Filter(), QStringLiteral("KLAS_ID = 2"));
    EXPECT_EQ(Ids(*ds), (QList<int>{2, 4}));
}

TEST(DbDataSet, APostedRowLeavesOrEntersTheFilteredView)
{
    auto ds = Pupils();
    ds->SetFilter(QStringLiteral("KLAS_ID = 2"));
    ds->SetFiltered(true);
    ds->First();
    // Row 2 no longer fits the filter once its class is 1, so the Post takes it out of view.
    ds->Edit();
    ds->FieldByName(QStringLiteral("KLAS_ID"))->SetAsInteger(1);
    ds->Post();
    EXPECT_EQ(Ids(*ds), (QList<int>{4}));
    ds->Append();
    ds->FieldByName(QStringLiteral("ID"))->SetAsInteger(8);
    ds->FieldByName(QStringLiteral("KLAS_ID"))->SetAsInteger(2);
    SetNaam(*ds, "Acht");
    ds->Post();
    EXPECT_EQ(Ids(*ds), (QList<int>{4, 8}));
    // The appended row fits the filter, so it stays visible and current after the Post.
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID"))->AsInteger(), 8);
}

// --- master-detail --------------------------------------------------------------------------

struct MasterDetail
{
    // Master, source and detail are declared in this order so that they are destroyed in reverse:
    // the detail goes first, then the source, then the master.
    TDataSet Klassen;
    TDataSource KlassenSource;
    std::unique_ptr<TDataSet> Leerlingen = Pupils();

    MasterDetail()
    {
        Klassen.FieldDefs().Add(QStringLiteral("ID"), FT::ftInteger);
        Klassen.FieldDefs().Add(QStringLiteral("NAAM"), FT::ftString, 10);
        Klassen.CreateDataSet();
        // Class 3 has no pupils, which provides a master row with an empty detail.
        for (int id : {1, 2, 3}) {
            Klassen.Append();
            Klassen.FieldByName(QStringLiteral("ID"))->SetAsInteger(id);
            Klassen.FieldByName(QStringLiteral("NAAM"))->SetAsString(QStringLiteral("Klas %1").arg(id));
            Klassen.Post();
        }
        // Puts the master on class 1 before it is linked, so the detail starts out with pupils 1,
        // 3 and 5.
        Klassen.First();
        KlassenSource.SetDataSet(&Klassen);
        // Each pair is written as detail field = master field: KLAS_ID of the pupil must equal ID
        // of the class.
        Leerlingen->SetMasterFields(QStringLiteral("KLAS_ID=ID"));
        Leerlingen->SetMasterSource(&KlassenSource);
    }
};

TEST(DbMasterDetail, DetailFollowsTheMasterRow)
{
    MasterDetail md;
    TDataSet& detail = *md.Leerlingen;
    EXPECT_EQ(Ids(detail), (QList<int>{1, 3, 5}));
    int detailScrolls = 0;
    detail.AfterScroll = [&](TDataSet&) { ++detailScrolls; };
    // Moving the master alone refilters the detail and puts it on its first row.
    md.Klassen.Next();
    EXPECT_EQ(Ids(detail), (QList<int>{2, 4}));
    EXPECT_EQ(detail.RecNo(), 1);
    EXPECT_GE(detailScrolls, 1);
    md.Klassen.Next();
    EXPECT_TRUE(detail.IsEmpty());
    // A new detail row belongs to the master's row.
    detail.Append();
    // The link fills in the class from the master. That does not count as a modification, so
    // leaving the row untouched still cancels it instead of posting.
    EXPECT_EQ(detail.FieldByName(QStringLiteral("KLAS_ID"))->AsInteger(), 3);
    EXPECT_FALSE(detail.Modified());
    detail.FieldByName(QStringLiteral("ID"))->SetAsInteger(6);
    SetNaam(detail, "Zes");
    detail.Post();
    EXPECT_EQ(Ids(detail), (QList<int>{6}));
    // Changing the master's key while editing moves the detail with it.
    md.Klassen.First();
    // The detail follows the unposted value of the master's key, and Cancel brings it back to
    // class 1.
    md.Klassen.Edit();
    md.Klassen.FieldByName(QStringLiteral("ID"))->SetAsInteger(2);
    EXPECT_EQ(Ids(detail), (QList<int>{2, 4}));
    md.Klassen.Cancel();
    EXPECT_EQ(Ids(detail), (QList<int>{1, 3, 5}));
}

TEST(DbMasterDetail, DisabledControlsStopTheDetailUntilEnabled)
{
    MasterDetail md;
    // Lets a program run through the master without refiltering the detail at each step. The
    // detail catches up once, when controls are enabled again.
    md.Klassen.DisableControls();
    md.Klassen.Next();
    EXPECT_EQ(Ids(*md.Leerlingen), (QList<int>{1, 3, 5}));
    md.Klassen.EnableControls();
    EXPECT_EQ(Ids(*md.Leerlingen), (QList<int>{2, 4}));
    // A closed master restricts nothing; an unlinked detail neither.
    md.Klassen.Close();
    EXPECT_EQ(Ids(*md.Leerlingen), (QList<int>{1, 2, 3, 4, 5}));
    // An open master without rows differs from a closed one: it has no row to match, so the detail
    // is empty rather than unrestricted.
    md.Klassen.Open();
    EXPECT_TRUE(md.Leerlingen->IsEmpty()) << "the reopened master is empty";
    md.Leerlingen->SetMasterSource(nullptr);
    EXPECT_EQ(Ids(*md.Leerlingen), (QList<int>{1, 2, 3, 4, 5}));
}

// Stands in for a dataset that fetches its own rows for each master row. It replaces the built-in
// refiltering by recording the master's ID on each notification.
class ReopeningDetail : public TDataSet
{
public:
    QVariantList Seen;

protected:
    // Reads through the link itself, so the master must already be on its new row when this is
    // called.
    void MasterChanged() override { Seen << MasterSource()->DataSet()->FieldByName(QStringLiteral("ID"))->Value(); }
};

TEST(DbMasterDetail, ProviderDatasetsOverrideMasterChanged)
{
    MasterDetail md;
    ReopeningDetail detail;
    detail.LoadFromPacket(PupilPacket());
    detail.SetMasterFields(QStringLiteral("KLAS_ID=ID"));
    detail.SetMasterSource(&md.KlassenSource);
    md.Klassen.Next();
    md.Klassen.Next();
    // Setting the master source already notifies once, for class 1, and each Next once more at
    // least. The first and last entries are checked instead of an exact number of calls.
    ASSERT_GE(detail.Seen.size(), 3);
    EXPECT_EQ(detail.Seen.first(), QVariant(1));
    EXPECT_EQ(detail.Seen.last(), QVariant(3));
    EXPECT_EQ(detail.MasterFieldPairs(),
              (QList<std::pair<QString, QString>>{{QStringLiteral("KLAS_ID"), QStringLiteral("ID")}}));
}

// --- data sources ----------------------------------------------------------------------------

TEST(DbDataSource, ObserversHearEventsWhileEnabled)
{
    auto ds = Pupils();
    TDataSource source(ds.get());
    QList<TDataEvent> events;
    QList<TDataSetState> states;
    int fieldChanges = 0;
    const int id = source.AddObserver([&](TDataEvent e, TField*) { events << e; });
    source.OnStateChange = [&](TDataSource& s) { states << s.State(); };
    // The field pointer is null for events about the whole record or dataset, so this counts
    // changes to a single field.
    source.OnDataChange = [&](TDataSource&, TField* f) { fieldChanges += f ? 1 : 0; };
    ds->Edit();
    SetNaam(*ds, "X");
    ds->Post();
    EXPECT_EQ(states, (QList<TDataSetState>{dsEdit, dsBrowse}));
    EXPECT_EQ(fieldChanges, 1);
    // Posting also asks the controls for pending input, which is the deUpdateRecord event.
    EXPECT_TRUE(events.contains(deUpdateRecord));
    EXPECT_TRUE(events.contains(deFieldChange));
    events.clear();
    // A disabled source acts towards its controls as if the dataset were closed, and scrolling no
    // longer reaches them.
    source.SetEnabled(false);
    EXPECT_EQ(source.State(), dsInactive);
    ds->Next();
    EXPECT_FALSE(events.contains(deDataSetScroll));
    source.SetEnabled(true);
    events.clear();
    // Two moves while controls are disabled are reported afterwards as a single deDataSetChange,
    // so a long loop costs one redraw.
    ds->DisableControls();
    ds->Next();
    ds->Next();
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(ds->ControlsDisabled());
    ds->EnableControls();
    EXPECT_EQ(events.count(deDataSetChange), 1);
    // The id returned by AddObserver is what ends the subscription; after this the list stays
    // empty.
    source.RemoveObserver(id);
    events.clear();
    ds->First();
    EXPECT_TRUE(events.isEmpty());
}

// A screen hooks into another screen's book list: its handler runs after the
// list's own, and the list gets its own handler back however the two part.
TEST(DbDataSetEventHook, RunsBehindTheOwnHandlerAndGivesItBack)
{
    auto ds = Pupils();
    TDataSource source(ds.get());
    QStringList calls;
    ds->AfterOpen = [&](TDataSet&) { calls << QStringLiteral("eigen"); };
    // Fires AfterOpen once and returns the handlers that ran, in order. Clearing the list first
    // makes each call independent of the one before.
    auto reopen = [&] {
        calls.clear();
        ds->Close();
        ds->Open();
        return calls;
    };
    {
        // The pointer to member chooses the event to hook, so the same class serves AfterScroll in
        // the next test.
        TDataSetEventHook hook(&TDataSet::AfterOpen);
        hook.Hook(&source, [&](TDataSet&) { calls << QStringLiteral("scherm"); });
        EXPECT_EQ(hook.DataSet(), ds.get());
        EXPECT_EQ(reopen(), (QStringList{QStringLiteral("eigen"), QStringLiteral("scherm")}));
        // Hooking again replaces the hook instead of stacking a second one.
        hook.Hook(&source, [&](TDataSet&) { calls << QStringLiteral("opnieuw"); });
        EXPECT_EQ(reopen(), (QStringList{QStringLiteral("eigen"), QStringLiteral("opnieuw")}));
        hook.Release();
        EXPECT_EQ(reopen(), QStringList{QStringLiteral("eigen")});
        // Hooked once more so that the end of the block, and not Release(), is what has to give
        // the handler back.
        hook.Hook(&source, [&](TDataSet&) { calls << QStringLiteral("scherm"); });
    }
    EXPECT_EQ(reopen(), QStringList{QStringLiteral("eigen")});

    // The source moves to another dataset: the first one gets its handler back.
    auto ander = Pupils();
    TDataSetEventHook hook(&TDataSet::AfterOpen);
    hook.Hook(&source, [&](TDataSet&) { calls << QStringLiteral("scherm"); });
    // The hook follows the source and not the dataset it started on: the first dataset is left
    // with its own handler, and the hook moves over to the new one.
    source.SetDataSet(ander.get());
    EXPECT_EQ(reopen(), QStringList{QStringLiteral("eigen")});
    EXPECT_EQ(hook.DataSet(), ander.get());
}

TEST(DbDataSetEventHook, OutlivesTheDataSetAndItsSource)
{
    auto ds = Pupils();
    auto source = std::make_unique<TDataSource>(ds.get());
    TDataSetEventHook hook(&TDataSet::AfterScroll);
    int scrolls = 0;
    hook.Hook(source.get(), [&](TDataSet&) { ++scrolls; });
    ds->Next();
    EXPECT_EQ(scrolls, 1);
    // The dataset goes while still hooked. The hook has to notice, report no dataset, and not
    // write a handler back into freed memory on Release().
    ds.reset();
    EXPECT_EQ(hook.DataSet(), nullptr);
    hook.Release();

    auto tweede = Pupils();
    source->SetDataSet(tweede.get());
    hook.Hook(source.get(), [&](TDataSet&) { ++scrolls; });
    // Now the source goes first while the dataset lives on. The handler must be gone from tweede
    // after Release(), so the scroll below leaves the count at 1.
    source.reset();
    hook.Release();
    tweede->Next();
    EXPECT_EQ(scrolls, 1);
}

TEST(DbDataSource, ControlsWritePendingEditsBeforePost)
{
    auto ds = Pupils();
    TDataSource source(ds.get());
    // Plays the part of an edit control with unsaved text: it writes its content to the field when
    // asked.
    source.OnUpdateData = [](TDataSource& s) { SetNaam(*s.DataSet(), "Uit editor"); };
    ds->Edit();
    // No field was written directly after Edit, so the posted name and the single change both come
    // from the update request that Post sends first.
    ds->Post();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NAAM"))->AsString(), QStringLiteral("Uit editor"));
    EXPECT_EQ(ds->ChangeCount(), 1);
}

TEST(DbDataSource, LinksAreDroppedWhenEitherSideGoes)
{
    auto source = std::make_unique<TDataSource>();
    {
        TDataSet ds;
        ds.FieldDefs().Add(QStringLiteral("ID"), FT::ftInteger);
        ds.CreateDataSet();
        source->SetDataSet(&ds);
        // Declared after ds, so the detail is destroyed first and then the dataset, each while the
        // source still refers to them.
        auto detail = Pupils();
        detail->SetMasterSource(source.get());
    }
    EXPECT_EQ(source->DataSet(), nullptr);
    auto detail = Pupils();
    detail->SetMasterSource(source.get());
    // The reverse order: the source goes while a detail is linked to it, and the detail must be
    // left with a null master source instead of a dangling pointer.
    source.reset();
    EXPECT_EQ(detail->MasterSource(), nullptr);
}

// --- change log --------------------------------------------------------------------------------

QString DeltaText(const QList<TUpdateRecord>& delta)
{
    // One line per update: kind, old values, new values.
    QStringList lines;
    for (const TUpdateRecord& u : delta) {
        // Writes name=value pairs separated by commas, with the word null for an invalid value so
        // that it differs from empty text.
        auto values = [](const TParamValues& vs) {
            QStringList parts;
            for (const TParamValue& v : vs)
                parts << v.Name + QLatin1Char('=') + (v.Value.isValid() ? v.Value.toString() : QStringLiteral("null"));
            return parts.join(QLatin1Char(','));
        };
        const char* kind = u.Kind == TUpdateKind::ukInsert ? "I" : (u.Kind == TUpdateKind::ukModify ? "M" : "D");
        lines << QString::fromLatin1(kind) + QLatin1Char(' ') + values(u.OldValues) + QStringLiteral(" | ")
                + values(u.NewValues);
    }
    return lines.join(QLatin1Char('\n'));
}

struct DeltaCase
{
    const char* name;
    std::function<void(TDataSet&)> changes;
    const char* delta;
    // Checked apart from the text, because a row can count as changed while it yields no update: a
    // write to OPM gives an empty delta and a count of 1.
    int changeCount;
};

void PrintTo(const DeltaCase& c, std::ostream* os)
{
    *os << c.name;
}

class DataSetDelta : public testing::TestWithParam<DeltaCase>
{
};

// Makes one posted change to the row with this ID and leaves the cursor on it, which later checks
// of the current row rely on. ASSERT_TRUE ends just this helper when the row is missing; the
// calling test goes on.
void Modify(TDataSet& ds, int id, const char* field, const QVariant& value)
{
    ASSERT_TRUE(ds.Locate(QStringLiteral("ID"), id));
    ds.Edit();
    ds.FieldByName(QString::fromUtf8(field))->SetValue(value);
    ds.Post();
}

// Fills the two required fields and leaves the rest null, so an insert update shows ID and NAAM
// alone.
void AppendPupil(TDataSet& ds, int id, const char* naam)
{
    ds.Append();
    ds.FieldByName(QStringLiteral("ID"))->SetAsInteger(id);
    SetNaam(ds, naam);
    ds.Post();
}

void DeletePupil(TDataSet& ds, int id)
{
    ASSERT_TRUE(ds.Locate(QStringLiteral("ID"), id));
    ds.Delete();
}

TEST_P(DataSetDelta, SendsOneUpdatePerChangedRow)
{
    auto ds = Pupils();
    GetParam().changes(*ds);
    EXPECT_EQ(DeltaText(ds->GetDelta()), QString::fromUtf8(GetParam().delta));
    EXPECT_EQ(ds->ChangeCount(), GetParam().changeCount);
}

// The log compares each row as read with the row as it is now, instead of replaying the steps. A
// modify sends the key and the old values of the changed fields, a delete sends the old values as
// read, and amounts travel as raw units, so 2.5 becomes 25000.
INSTANTIATE_TEST_SUITE_P(
    Db, DataSetDelta,
    testing::Values(
        DeltaCase{"modify sends key, old and new of the changed field",
                  [](TDataSet& ds) { Modify(ds, 2, "NAAM", QStringLiteral("Jansen")); },
                  "M ID=2,NAAM=Janssens | NAAM=Jansen", 1},
        DeltaCase{"modify twice is one modify against the row as read",
                  [](TDataSet& ds) {
                      // Three posts on one row give a single update. The intermediate "Jansen"
                      // disappears and the old side still has "Janssens" as read.
                      Modify(ds, 2, "NAAM", QStringLiteral("Jansen"));
                      Modify(ds, 2, "NAAM", QStringLiteral("Jansens"));
                      Modify(ds, 2, "KLAS_ID", 3);
                  },
                  "M ID=2,NAAM=Janssens,KLAS_ID=2 | NAAM=Jansens,KLAS_ID=3", 1},
        DeltaCase{"modify back to the original sends nothing",
                  [](TDataSet& ds) {
                      Modify(ds, 2, "NAAM", QStringLiteral("Jansen"));
                      Modify(ds, 2, "NAAM", QStringLiteral("Janssens"));
                  },
                  "", 0},
        DeltaCase{"a provider-computed column is not written back",
                  [](TDataSet& ds) { Modify(ds, 2, "OPM", QStringLiteral("x")); }, "", 1},
        DeltaCase{"insert sends the non-null fields", [](TDataSet& ds) { AppendPupil(ds, 9, "Nieuw"); },
                  "I  | ID=9,NAAM=Nieuw", 1},
        DeltaCase{"insert then modify is one insert",
                  [](TDataSet& ds) {
                      AppendPupil(ds, 9, "Nieuw");
                      Modify(ds, 9, "BEDRAG", 2.5);
                  },
                  "I  | ID=9,NAAM=Nieuw,BEDRAG=25000", 1},
        DeltaCase{"insert then delete sends nothing",
                  [](TDataSet& ds) {
                      AppendPupil(ds, 9, "Nieuw");
                      DeletePupil(ds, 9);
                  },
                  "", 0},
        DeltaCase{"delete sends key and old values",
                  [](TDataSet& ds) { DeletePupil(ds, 4); },
                  "D ID=4,NAAM=Maes,VOORNAAM=null,KLAS_ID=2,BEDRAG=-5000,GEBOREN=2009-12-31 | ", 1},
        DeltaCase{"modify then delete deletes the row as read",
                  [](TDataSet& ds) {
                      Modify(ds, 4, "NAAM", QStringLiteral("Mertens"));
                      DeletePupil(ds, 4);
                  },
                  "D ID=4,NAAM=Maes,VOORNAAM=null,KLAS_ID=2,BEDRAG=-5000,GEBOREN=2009-12-31 | ", 1},
        DeltaCase{"updates keep the order of the first change",
                  [](TDataSet& ds) {
                      // Row 5 is changed first and last but keeps its first place. Its update runs
                      // from the class as read, 1, to the final 3, without mention of 2.
                      Modify(ds, 5, "KLAS_ID", 2);
                      AppendPupil(ds, 9, "Nieuw");
                      Modify(ds, 1, "KLAS_ID", 2);
                      Modify(ds, 5, "KLAS_ID", 3);
                  },
                  "M ID=5,KLAS_ID=1 | KLAS_ID=3\nI  | ID=9,NAAM=Nieuw\nM ID=1,KLAS_ID=1 | KLAS_ID=2", 3},
        DeltaCase{"changing the key sends the old key",
                  [](TDataSet& ds) { Modify(ds, 3, "ID", 30); }, "M ID=3 | ID=30", 1}));

TEST(DbChangeLog, CancelUpdatesRestoresTheRowsAsRead)
{
    auto ds = Pupils();
    const TDataPacket before = ds->ToPacket();
    Modify(*ds, 2, "NAAM", QStringLiteral("Jansen"));
    DeletePupil(*ds, 4);
    AppendPupil(*ds, 9, "Nieuw");
    // Row 1 is modified and then deleted, which counts as one changed row. With rows 2, 4 and 9
    // that makes four.
    Modify(*ds, 1, "BEDRAG", 1.0);
    DeletePupil(*ds, 1);
    EXPECT_EQ(ds->ChangeCount(), 4);
    // Row 3 is unchanged, so its bookmark can show that restoring the others does not shift the
    // cursor.
    ds->Locate(QStringLiteral("ID"), 3);
    const TBookmark three = ds->GetBookmark();
    ds->CancelUpdates();
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_TRUE(ds->GetDelta().isEmpty());
    // The whole row list is compared, so deleted rows must return to their old places and the
    // inserted one must be gone.
    EXPECT_EQ(ds->ToPacket().Rows, before.Rows);
    EXPECT_EQ(ds->GetBookmark(), three) << "the cursor stays on its row";
    EXPECT_TRUE(ds->Locate(QStringLiteral("ID"), 2));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NAAM"))->AsString(), QStringLiteral("Janssens"));
    EXPECT_EQ(ds->UpdateStatus(), usUnmodified);
}

TEST(DbChangeLog, RevertRecordUndoesOnlyTheCurrentRow)
{
    auto ds = Pupils();
    Modify(*ds, 2, "NAAM", QStringLiteral("Jansen"));
    Modify(*ds, 3, "BEDRAG", 1.0);
    AppendPupil(*ds, 9, "Nieuw");
    ASSERT_EQ(ds->ChangeCount(), 3);
    // A filter that hides the reverted row's old value must see it again.
    ds->SetFilter(QStringLiteral("NAAM <> 'Janssens'"));
    ds->SetFiltered(true);
    ASSERT_TRUE(ds->Locate(QStringLiteral("ID"), 2));
    // The row is visible as "Jansen". Undoing the change makes it "Janssens" again, which the
    // filter hides, so the filter has to be applied anew to the reverted row.
    ds->RevertRecord();
    EXPECT_EQ(ds->ChangeCount(), 2);
    EXPECT_FALSE(ds->Locate(QStringLiteral("ID"), 2)) << "filtered out as read";
    ds->SetFiltered(false);
    ASSERT_TRUE(ds->Locate(QStringLiteral("ID"), 2));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NAAM"))->AsString(), QStringLiteral("Janssens"));
    EXPECT_EQ(ds->UpdateStatus(), usUnmodified);
    // An unmodified row stays as it is; an inserted one goes.
    ds->RevertRecord();
    EXPECT_EQ(ds->ChangeCount(), 2);
    ASSERT_TRUE(ds->Locate(QStringLiteral("ID"), 9));
    ds->RevertRecord();
    EXPECT_FALSE(ds->Locate(QStringLiteral("ID"), 9));
    EXPECT_EQ(ds->ChangeCount(), 1);
    // A row half edited is cancelled first.
    ASSERT_TRUE(ds->Locate(QStringLiteral("ID"), 3));
    // Row 3 already has a posted change of BEDRAG, and now an unposted one as well. RevertRecord
    // drops both, which brings the count from 1 to 0.
    ds->Edit();
    ds->FieldByName(QStringLiteral("NAAM"))->SetAsString(QStringLiteral("Half"));
    ds->RevertRecord();
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_TRUE(ds->GetDelta().isEmpty());
}

TEST(DbChangeLog, MergeChangeLogAcceptsTheChanges)
{
    auto ds = Pupils();
    Modify(*ds, 2, "NAAM", QStringLiteral("Jansen"));
    EXPECT_EQ(ds->UpdateStatus(), usModified);
    // OldValue is the value as read, available as long as the change is in the log.
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NAAM"))->OldValue(), QVariant(QStringLiteral("Janssens")));
    DeletePupil(*ds, 4);
    AppendPupil(*ds, 9, "Nieuw");
    // Takes the current rows as the new starting point. CancelUpdates after it has nothing to
    // undo, and the next modify reports "Jansen" as the old name instead of "Janssens".
    ds->MergeChangeLog();
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_TRUE(ds->GetDelta().isEmpty());
    ds->CancelUpdates();
    EXPECT_EQ(Ids(*ds), (QList<int>{1, 2, 3, 5, 9}));
    Modify(*ds, 2, "NAAM", QStringLiteral("Jacobs"));
    EXPECT_EQ(DeltaText(ds->GetDelta()), QStringLiteral("M ID=2,NAAM=Jansen | NAAM=Jacobs"));
}

TEST(DbChangeLog, WithoutLoggingChangesAreNotRemembered)
{
    auto ds = Pupils();
    // With logging off the edits still change the rows, but there is no delta to send and nothing
    // to cancel.
    ds->SetLogChanges(false);
    Modify(*ds, 2, "NAAM", QStringLiteral("Jansen"));
    AppendPupil(*ds, 9, "Nieuw");
    DeletePupil(*ds, 1);
    EXPECT_EQ(ds->ChangeCount(), 0);
    EXPECT_TRUE(ds->GetDelta().isEmpty());
    EXPECT_EQ(Ids(*ds), (QList<int>{2, 3, 4, 5, 9}));
}

TEST(DbChangeLog, KeyFieldsCanBeNamed)
{
    auto ds = Pupils();
    // Replaces the key taken from the packet. The old side of an update now identifies the row by
    // NAAM and KLAS_ID, and ID is no longer sent.
    ds->SetKeyFields(QStringLiteral("NAAM;KLAS_ID"));
    EXPECT_EQ(ds->KeyFields(), QStringLiteral("NAAM;KLAS_ID"));
    Modify(*ds, 4, "BEDRAG", 1);
    EXPECT_EQ(DeltaText(ds->GetDelta()), QStringLiteral("M NAAM=Maes,KLAS_ID=2,BEDRAG=-5000 | BEDRAG=10000"));
    EXPECT_THROW(ds->SetKeyFields(QStringLiteral("ONBEKEND")), EDatabaseError);
}

// --- packets and files --------------------------------------------------------------------------

TEST(DbPacket, RoundTripKeepsFieldsAndValues)
{
    const TDataPacket packet = PupilPacket();
    auto ds = Pupils();
    const TDataPacket back = ds->ToPacket();
    ASSERT_EQ(back.Fields.size(), packet.Fields.size());
    for (int i = 0; i < packet.Fields.size(); ++i) {
        EXPECT_EQ(back.Fields[i].Name, packet.Fields[i].Name);
        EXPECT_EQ(back.Fields[i].DataType, packet.Fields[i].DataType);
        EXPECT_EQ(back.Fields[i].Size, packet.Fields[i].Size);
        EXPECT_EQ(back.Fields[i].Required, packet.Fields[i].Required);
        EXPECT_EQ(back.Fields[i].ReadOnly, packet.Fields[i].ReadOnly);
        EXPECT_EQ(back.Fields[i].InKey, packet.Fields[i].InKey);
    }
    EXPECT_EQ(back.Rows, packet.Rows);
    // The key is not stored apart: it follows from the InKey flag of the packet's columns.
    EXPECT_EQ(ds->KeyFields(), QStringLiteral("ID"));
}

TEST(DbPacket, ValuesAreConvertedToTheColumnTypes)
{
    TDataPacket p;
    p.Fields = {{QStringLiteral("I"), FT::ftInteger, 0, false, false, false},
                {QStringLiteral("S"), FT::ftString, 3, false, false, false},
                {QStringLiteral("D"), FT::ftDate, 0, false, false, false}};
    // Each value in the first row has a type or length that does not fit its column: a 64-bit
    // integer, a text longer than 3 and a date with a time. The second row checks that an empty
    // string is loaded as null.
    p.Rows = {{QVariant(qlonglong(7)), QStringLiteral("abcdef"), QVariant(QDateTime(QDate(2020, 1, 2), QTime(3, 4)))},
              {QVariant(), QString(), QVariant()}};
    TDataSet ds;
    ds.LoadFromPacket(p);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("I"))->Value().metaType().id(), QMetaType::Int);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("S"))->AsString(), QStringLiteral("abc"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("D"))->Value(), QVariant(QDate(2020, 1, 2)));
    ds.Next();
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("S"))->IsNull());
}

TEST(DbFile, BinaryRoundTripKeepsRowsButNotTheChangeLog)
{
    auto ds = Pupils();
    Modify(*ds, 2, "NAAM", QStringLiteral("Jansen"));
    // Modify left the cursor on row 2, so that row also gets a null date, and the file has to
    // carry nulls as well as values.
    ds->Edit();
    ds->FieldByName(QStringLiteral("GEBOREN"))->Clear();
    ds->Post();
    TDataPacket withTimes = ds->ToPacket();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("leerlingen.qds"));
    ds->SaveToFile(file);
    TDataSet copy;
    copy.LoadFromFile(file);
    EXPECT_EQ(copy.ToPacket().Rows, withTimes.Rows);
    EXPECT_EQ(copy.KeyFields(), QStringLiteral("ID"));
    // The copy holds the changed name but treats it as read, so it has nothing left to send.
    EXPECT_EQ(copy.ChangeCount(), 0);
    // The read-only mark of OPM must survive the file, or a reloaded dataset would try to write
    // that column back.
    EXPECT_FALSE(copy.FieldByName(QStringLiteral("OPM"))->InUpdate());

    // Covers the column types the pupils lack: a time with milliseconds, bytes, a float and a
    // boolean.
    TDataSet stamps;
    stamps.FieldDefs().Add(QStringLiteral("T"), FT::ftDateTime);
    stamps.FieldDefs().Add(QStringLiteral("B"), FT::ftBlob);
    stamps.FieldDefs().Add(QStringLiteral("F"), FT::ftFloat);
    stamps.FieldDefs().Add(QStringLiteral("L"), FT::ftBoolean);
    stamps.CreateDataSet();
    stamps.Append();
    stamps.FieldByName(QStringLiteral("T"))->SetValue(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999)));
    // The explicit length 3 is needed because the data starts with a zero byte, where a plain C
    // string would end.
    stamps.FieldByName(QStringLiteral("B"))->SetAsBytes(QByteArray("\0\1\2", 3));
    stamps.FieldByName(QStringLiteral("F"))->SetAsFloat(-0.1);
    stamps.FieldByName(QStringLiteral("L"))->SetAsBoolean(true);
    stamps.Post();
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    stamps.SaveToStream(buffer);
    // Writing leaves the buffer at its end; without going back to the start the load would find no
    // data.
    buffer.seek(0);
    TDataSet stampsCopy;
    stampsCopy.LoadFromStream(buffer);
    EXPECT_EQ(stampsCopy.ToPacket().Rows, stamps.ToPacket().Rows);
}

// The bytes of an intact saved dataset, as raw material for the damage functions below.
QByteArray SavedPupils()
{
    auto ds = Pupils();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ds->SaveToStream(buffer);
    return buffer.data();
}

struct CorruptCase
{
    const char* name;
    // Gets its own copy of the intact bytes and returns the damaged version.
    std::function<QByteArray(QByteArray)> damage;
    const char* message;
};

void PrintTo(const CorruptCase& c, std::ostream* os)
{
    *os << c.name;
}

class CorruptFile : public testing::TestWithParam<CorruptCase>
{
};

// Loads damaged bytes into a dataset that has a posted change. The load must raise and leave the
// old rows, the open state and the change log in place, so the input has to be checked before the
// old data is dropped.
TEST_P(CorruptFile, IsRefusedClearlyAndChangesNothing)
{
    auto ds = Pupils();
    Modify(*ds, 1, "NAAM", QStringLiteral("Behouden"));
    QByteArray bytes = GetParam().damage(SavedPupils());
    // The buffer refers to bytes without owning them, so bytes must stay alive until the load is
    // done.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { ds->LoadFromStream(buffer); }),
              QString::fromUtf8(GetParam().message));
    EXPECT_TRUE(ds->Active());
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NAAM"))->AsString(), QStringLiteral("Behouden"));
    EXPECT_EQ(ds->ChangeCount(), 1);
}

// The file starts with four bytes of magic, four of version and four for the field count. Cutting
// at 10 therefore ends inside the count, cutting at 30 inside the field definitions, and dropping
// the last 5 bytes damages the rows. Each kind of damage has its own message.
INSTANTIATE_TEST_SUITE_P(
    Db, CorruptFile,
    testing::Values(
        CorruptCase{"empty", [](QByteArray) { return QByteArray(); },
                    "Ongeldig datasetbestand: geen datasetbestand"},
        CorruptCase{"other magic", [](QByteArray b) { return b.replace(0, 4, "QDS2"); },
                    "Ongeldig datasetbestand: geen datasetbestand"},
        CorruptCase{"newer version",
                    [](QByteArray b) {
                        // The version is stored with its highest byte first in bytes 4 to 7, so
                        // setting byte 7 turns it into 2.
                        b[7] = 2;
                        return b;
                    },
                    "Ongeldig datasetbestand: versie 2 wordt niet ondersteund"},
        CorruptCase{"cut in the header", [](QByteArray b) { return b.left(10); },
                    "Ongeldig datasetbestand: ongeldig aantal velden"},
        CorruptCase{"cut in the field definitions", [](QByteArray b) { return b.left(30); },
                    "Ongeldig datasetbestand: het bestand is onvolledig"},
        CorruptCase{"cut in the rows", [](QByteArray b) { return b.left(b.size() - 5); },
                    "Ongeldig datasetbestand: het bestand is onvolledig of beschadigd"},
        CorruptCase{"unknown field type",
                    [](QByteArray b) {
                        // After magic, version, count and the first name ("ID": 4 + 4 bytes).
                        b[4 + 4 + 4 + 4 + 4] = char(99);
                        return b;
                    },
                    "Ongeldig datasetbestand: ongeldige velddefinitie"},
        CorruptCase{"trailing bytes", [](QByteArray b) { return b + QByteArray("xyz"); },
                    "Ongeldig datasetbestand: onverwachte gegevens na de rijen"}));

TEST(DbFile, MissingFileRaises)
{
    TDataSet ds;
    // The directory does not exist either. A file that cannot be opened is reported as a dataset
    // error, like damaged content.
    EXPECT_THROW(ds.LoadFromFile(QStringLiteral("/nonexistent/dir/x.qds")), EDatabaseError);
}

// --- parameters ----------------------------------------------------------------------------------

TEST(DbParams, ByNameAndForTheServer)
{
    TParams params;
    params.CreateParam(FT::ftInteger, QStringLiteral("LL_ID"))->SetAsInteger(42);
    params.CreateParam(FT::ftCurrency, QStringLiteral("BEDRAG"))->SetAsCurrency(Currency::FromRaw(12345));
    // A parameter is null until it gets a value; the type given on creation does not fill it.
    TParam* datum = params.CreateParam(FT::ftDate, QStringLiteral("DATUM"));
    EXPECT_TRUE(datum->IsNull());
    datum->SetAsDate(QDate(2024, 9, 1));
    // Parameter names ignore case, as field names do.
    EXPECT_EQ(params.ParamByName(QStringLiteral("ll_id"))->AsInteger(), 42);
    EXPECT_EQ(params.ParamByName(QStringLiteral("BEDRAG"))->AsString(), QStringLiteral("1,2345"));
    EXPECT_EQ(params.FindParam(QStringLiteral("X")), nullptr);
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { params.ParamByName(QStringLiteral("X")); }),
              QStringLiteral("Parameter 'X' niet gevonden"));
    // A second parameter with an existing name is refused, even with a different type, so a name
    // stays unambiguous.
    EXPECT_THROW(params.CreateParam(FT::ftString, QStringLiteral("LL_ID")), EDatabaseError);
    // The values keep the order in which the parameters were created, which is why BEDRAG is at
    // index 1 and DATUM at 2.
    const TParamValues values = params.ToParamValues();
    ASSERT_EQ(values.size(), 3);
    EXPECT_EQ(values[1].Value, QVariant(qlonglong(12345))) << "currencies travel as raw units";
    EXPECT_EQ(values[2].Value, QVariant(QDate(2024, 9, 1)));

    TParams copy = params;
    copy.ParamByName(QStringLiteral("LL_ID"))->SetAsInteger(7);
    EXPECT_EQ(params.ParamByName(QStringLiteral("LL_ID"))->AsInteger(), 42) << "a copy is deep";
    // Takes over the values of the copy into the existing parameters, so LL_ID goes from 42 to 7.
    params.AssignValues(copy);
    EXPECT_EQ(params.ParamByName(QStringLiteral("LL_ID"))->AsInteger(), 7);
}

} // namespace
