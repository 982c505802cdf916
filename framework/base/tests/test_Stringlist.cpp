/*
 * Pins down the observable behaviour of TStringList: errors, name=value lines, delimited text,
 * sorting, change events and files. The tests share no list; each builds its own, often from a
 * literal QStringList, and compares the result through ToQStringList. Objects attached to items
 * serve as tags that show where an item went after a sort or move. Several tests build on the
 * state left by the step before, so the order of calls inside a test matters.
 */
#include "rtl/Stringlist.h"

#include "rtl/Rtlerrors.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include <gtest/gtest.h>

namespace {

TStringList Abc()
{
    return TStringList(QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
}

// Catches EStringListError only; another type of exception escapes and fails the test. The
// fallback text equals none of the expected messages, so an action that is wrongly accepted shows
// up as a mismatch.
QString ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EStringListError& e) {
        return e.Message();
    }
    return QStringLiteral("no error");
}

} // namespace

TEST(TStringList, IndexAndSortedListErrors)
{
    const QString sorted = QStringLiteral("Operation not allowed on sorted list");
    struct Case
    {
        const char* what;
        std::function<void(TStringList&)> action;
        QString message;
    };
    // The actions run on the items a, b, c, so valid indexes are 0 to 2, while Insert also takes 3
    // and fails from 4. Sorting first does not disturb the later comparison, because the items are
    // already in order. "B" counts as a duplicate of "b" since case is ignored by default.
    const Case cases[] = {
        {"read past end", [](TStringList& l) { (void)l.Strings(3); }, QStringLiteral("List index (3) out of bounds")},
        {"negative read", [](TStringList& l) { (void)l[-1]; }, QStringLiteral("List index (-1) out of bounds")},
        {"delete", [](TStringList& l) { l.Delete(5); }, QStringLiteral("List index (5) out of bounds")},
        {"insert past end", [](TStringList& l) { l.Insert(4, QStringLiteral("x")); }, QStringLiteral("List index (4) out of bounds")},
        {"exchange", [](TStringList& l) { l.Exchange(0, 3); }, QStringLiteral("List index (3) out of bounds")},
        {"object", [](TStringList& l) { l.SetObjects(7, nullptr); }, QStringLiteral("List index (7) out of bounds")},
        {"insert sorted", [](TStringList& l) { l.SetSorted(true); l.Insert(0, QStringLiteral("x")); }, sorted},
        {"put sorted", [](TStringList& l) { l.SetSorted(true); l.SetStrings(0, QStringLiteral("x")); }, sorted},
        {"move sorted", [](TStringList& l) { l.SetSorted(true); l.Move(0, 2); }, sorted},
        {"duplicate", [](TStringList& l) { l.SetSorted(true); l.SetDuplicates(dupError); l.Add(QStringLiteral("B")); },
         QStringLiteral("String list does not allow duplicates")},
    };
    for (const Case& c : cases) {
        TStringList list = Abc();
        EXPECT_EQ(ErrorOf([&] { c.action(list); }), c.message) << c.what;
        // A refused change leaves the list as it was.
        EXPECT_EQ(list.ToQStringList(), Abc().ToQStringList()) << c.what;
    }
    // Inserting at the end is allowed.
    TStringList list = Abc();
    list.Insert(3, QStringLiteral("d"));
    EXPECT_EQ(list[3], QStringLiteral("d"));
}

// Where the runtime library of the original program and Free Pascal differ,
// the original program's behaviour holds.
TEST(TStringList, NameValueRulesOfTheOriginalRuntimeLibrary)
{
    TStringList list(QStringList{QStringLiteral("x=1"), QStringLiteral("plain"), QStringLiteral("y=2"),
                                 QStringLiteral("X=3")});
    // A line without separator has neither name nor value.
    EXPECT_EQ(list.Names(1), QString());
    EXPECT_EQ(list.ValueFromIndex(1), QString());
    // Setting a value to "" removes the first line of that name only.
    list.SetValues(QStringLiteral("X"), QString());
    // "X" matched "x=1" because names are compared without case; "X=3" stays as the later match.
    EXPECT_EQ(list.ToQStringList(), (QStringList{QStringLiteral("plain"), QStringLiteral("y=2"), QStringLiteral("X=3")}));
    // An empty value for an unknown name adds no line.
    list.SetValues(QStringLiteral("none"), QString());
    EXPECT_EQ(list.Count(), 3);
    // By index, too, an empty value deletes the whole line, here "y=2".
    list.SetValueFromIndex(1, QString());
    EXPECT_EQ(list.ToQStringList(), (QStringList{QStringLiteral("plain"), QStringLiteral("X=3")}));
    // Index -1 appends a line with an empty name, which leaves only the separator and the value.
    list.SetValueFromIndex(-1, QStringLiteral("v"));
    EXPECT_EQ(list[2], QStringLiteral("=v"));

    list.SetNameValueSeparator(QLatin1Char(':'));
    list.Add(QStringLiteral("Jaar:2024"));
    EXPECT_EQ(list.Values(QStringLiteral("jaar")), QStringLiteral("2024"));
}

TEST(TStringList, StrictDelimitedTextQuotesOnlyDelimitersAndQuotes)
{
    TStringList list(QStringList{QStringLiteral("a b"), QStringLiteral("c,d"), QStringLiteral("e\"f"),
                                 QString(), QStringLiteral(" g ")});
    list.SetStrictDelimiter(true);
    // Quotes inside an item are doubled, and the empty fourth item leaves two commas side by side.
    EXPECT_EQ(list.DelimitedText(), QStringLiteral("a b,\"c,d\",\"e\"\"f\",, g "));
    // CommaText is never strict.
    EXPECT_EQ(list.CommaText(), QStringLiteral("\"a b\",\"c,d\",\"e\"\"f\",,\" g \""));
    // Both read back to the same items.
    TStringList back;
    // The strict text holds unquoted spaces in "a b" and " g ", so the reading list needs the
    // strict setting as well.
    back.SetStrictDelimiter(true);
    back.SetDelimitedText(list.DelimitedText());
    EXPECT_EQ(back.ToQStringList(), list.ToQStringList());
    back.SetCommaText(list.CommaText());
    EXPECT_EQ(back.ToQStringList(), list.ToQStringList());
    // SetCommaText leaves the list's own settings alone.
    EXPECT_TRUE(back.StrictDelimiter());
}

TEST(TStringList, SortLeavesEqualItemsInTheClassicQuicksortOrder)
{
    // Objects number the items; "a", "A" and "a" compare equal.
    TStringList list;
    const QStringList items{QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("a")};
    // The numbers 1 to 4 are stored as pointer values and are never dereferenced.
    for (int i = 0; i < items.size(); ++i)
        list.AddObject(items[i], reinterpret_cast<void*>(quintptr(i + 1)));
    list.Sort();
    QList<quintptr> order;
    for (int i = 0; i < list.Count(); ++i)
        order << reinterpret_cast<quintptr>(list.Objects(i));
    // With a middle pivot, equal items are swapped too: first positions 0 and 3, then 1 and 2,
    // then 0 and 1. That gives 3, 4, 2, 1, where a stable sort would give 2, 3, 4, 1.
    EXPECT_EQ(order, (QList<quintptr>{3, 4, 2, 1}));
}

TEST(TStringList, CaseSensitivity)
{
    TStringList list(QStringList{QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a")});
    EXPECT_EQ(list.IndexOf(QStringLiteral("A")), 2);
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf(QStringLiteral("A")), -1);
    // Ignoring case, this search would have stopped at "b" on index 0.
    EXPECT_EQ(list.IndexOf(QStringLiteral("B")), 1);

    // A sorted list sorts again when the rule changes, and duplicates are
    // judged by the rule in force.
    TStringList sorted;
    sorted.SetSorted(true);
    sorted.SetCaseSensitive(true);
    sorted.Add(QStringLiteral("b"));
    sorted.Add(QStringLiteral("B"));
    EXPECT_EQ(sorted.Count(), 2);
    sorted.SetCaseSensitive(false);
    int index = -1;
    EXPECT_TRUE(sorted.Find(QStringLiteral("B"), index));
    // Both stored items now equal "b", so Add returns the index that Find gave and inserts
    // nothing. The two items accepted under the earlier rule both remain.
    EXPECT_EQ(sorted.Add(QStringLiteral("b")), index);
    EXPECT_EQ(sorted.Count(), 2);
}

TEST(TStringList, CustomSortExchangeAndMoveCarryObjects)
{
    int one = 1;
    int two = 2;
    TStringList list;
    list.AddObject(QStringLiteral("10"), &one);
    list.AddObject(QStringLiteral("9"), &two);
    // The callback receives two indexes instead of two strings. Comparing as numbers puts 9 before
    // 10, whereas as text "10" would come first.
    list.CustomSort([](TStringList& l, int i, int j) { return l[i].toInt() - l[j].toInt(); });
    EXPECT_EQ(list.ToQStringList(), (QStringList{QStringLiteral("9"), QStringLiteral("10")}));
    EXPECT_EQ(list.Objects(0), &two);
    list.Exchange(0, 1);
    EXPECT_EQ(list.Objects(0), &one);
    list.Add(QStringLiteral("x"));
    // The target is the index after removal: 10, 9, x becomes 9, x, 10.
    list.Move(0, 2);
    EXPECT_EQ(list.ToQStringList(), (QStringList{QStringLiteral("9"), QStringLiteral("x"), QStringLiteral("10")}));
    EXPECT_EQ(list.Objects(2), &one);
    EXPECT_EQ(list.IndexOfObject(&two), 0);

    // The list is its own source here, so the copying has to stop at the original three items
    // although the list grows meanwhile.
    list.AddStrings(list);
    EXPECT_EQ(list.Count(), 6);
}

TEST(TStringList, ChangeEventsAreBatchedByUpdates)
{
    TStringList list;
    int changing = 0;
    int changed = 0;
    list.OnChanging = [&](TStringList&) { ++changing; };
    list.OnChange = [&](TStringList& sender) {
        ++changed;
        EXPECT_EQ(&sender, &list);
    };
    list.Add(QStringLiteral("a"));
    EXPECT_EQ(changed, 1);
    // Replacing the whole content with three items counts as one change.
    list.SetCommaText(QStringLiteral("a,b,c"));
    EXPECT_EQ(changed, 2);
    list.BeginUpdate();
    list.Add(QStringLiteral("d"));
    list.Delete(0);
    // Updates nest: the inner EndUpdate reports nothing, and only the outer one raises the single
    // event for both edits.
    list.BeginUpdate();
    list.EndUpdate();
    EXPECT_EQ(changed, 2);
    list.EndUpdate();
    EXPECT_EQ(changed, 3);
    EXPECT_EQ(changing, 3);

    // A copy does not call the original's handlers.
    TStringList copy = list;
    copy.Add(QStringLiteral("e"));
    EXPECT_EQ(changed, 3);
}

TEST(TStringList, FilesKeepTheirByteOrderMarkAndReadOldWindowsText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = dir.filePath(QStringLiteral("plain.txt"));
    const QString bom = dir.filePath(QStringLiteral("bom.txt"));
    const QString ansi = dir.filePath(QStringLiteral("ansi.txt"));
    // A failed ASSERT_TRUE leaves only this lambda, not the test around it.
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
    };
    write(plain, "caf\xC3\xA9\nb\n");
    // The literal is split after the mark because the "e" of "een" would otherwise be read as part
    // of the hex escape.
    write(bom, "\xEF\xBB\xBF" "een\r\ntwee");
    // These bytes are not valid UTF-8; read as Windows-1252, E9 is é and 80 is the euro sign.
    write(ansi, "caf\xE9 \x80\r\n");

    TStringList list;
    list.LoadFromFile(plain);
    EXPECT_EQ(list.ToQStringList(), (QStringList{QStringLiteral("café"), QStringLiteral("b")}));
    EXPECT_FALSE(list.WriteBOM());
    list.SaveToFile(plain);
    // Saving writes CRLF after every line, so a file that had bare line feeds changes.
    EXPECT_EQ(read(plain), QByteArray("caf\xC3\xA9\r\nb\r\n"));

    list.LoadFromFile(bom);
    EXPECT_EQ(list.ToQStringList(), (QStringList{QStringLiteral("een"), QStringLiteral("twee")}));
    // The mark found while loading is remembered in the list, and SaveToFile writes it back. The
    // last line also gains a line end it did not have.
    EXPECT_TRUE(list.WriteBOM());
    list.SaveToFile(bom);
    EXPECT_EQ(read(bom), QByteArray("\xEF\xBB\xBF" "een\r\ntwee\r\n"));

    list.LoadFromFile(ansi);
    EXPECT_EQ(list.ToQStringList(), QStringList{QStringLiteral("café €")});

    EXPECT_THROW(list.LoadFromFile(dir.filePath(QStringLiteral("missing.txt"))), Exception);
    // The failed load leaves the earlier line in place.
    EXPECT_EQ(list.Count(), 1);
    EXPECT_THROW(list.SaveToFile(dir.filePath(QStringLiteral("no/such/folder.txt"))), Exception);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    list.SaveToStream(buffer);
    // Writing leaves the position at the end of the buffer, so it is set back before reading.
    buffer.seek(0);
    TStringList back;
    back.LoadFromStream(buffer);
    EXPECT_EQ(back.ToQStringList(), list.ToQStringList());
}
