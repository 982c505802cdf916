// String lists and ini files against the Free Pascal runtime library.
//
// Each vector starts with its family and its inputs; the test rebuilds the
// whole vector from the inputs with our classes and compares it field by
// field. Lists travel as a count followed by the items.

#include "OracleVectors.h"

#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Stringlist.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// The list is loaded on the first call and kept for the whole run, so Compare and the two tests
// that loop by hand (the sort test and the integer test) all walk the same data and pick their
// vectors by the family name in field 0.
const QList<QStringList>& Vectors()
{
    static const QList<QStringList> vectors = OracleVectors::Load(QStringLiteral("inifiles"));
    return vectors;
}

// Reads the count at pos, then that many items, and leaves pos on the field after the list, so
// that successive calls read successive lists. With the fields "f", "2", "a", "b", "c" and pos 1
// it returns a and b and sets pos to 4. A missing count field reads as 0 and gives an empty list.
QStringList TakeList(const QStringList& v, int& pos)
{
    const int n = v.value(pos++).toInt();
    QStringList items = v.mid(pos, n);
    pos += n;
    return items;
}

// The counterpart of TakeList. The count keeps an empty list ("0") apart from a list that holds
// one empty string ("1" and an empty field), and it keeps the fields that follow in step.
void PushList(QStringList& out, const TStringList& list)
{
    out << QString::number(list.Count());
    out << list.ToQStringList();
}

// Makes a vector readable in a failure message. The angle brackets show where a field begins and
// ends, so empty fields and trailing spaces remain visible.
QString Show(const QStringList& fields)
{
    QStringList shown;
    for (QString f : fields) {
        // The backslash has to be doubled first. Done later, it would also double the backslashes
        // that the other replacements insert, and a line break would look like a literal backslash
        // followed by n.
        f.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        f.replace(QLatin1Char('\r'), QLatin1String("\\r"));
        f.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        f.replace(QLatin1Char('\t'), QLatin1String("\\t"));
        // Characters 1 and 2 separate the fields and the operations in the "ini.ops" vectors, so
        // they need a visible form too.
        f.replace(QChar(1), QLatin1String("\\1"));
        f.replace(QChar(2), QLatin1String("\\2"));
        shown << QLatin1Char('<') + f + QLatin1Char('>');
    }
    return shown.join(QLatin1Char(' '));
}

// Runs `ours` on every vector of the family (it rebuilds the whole vector
// from the input fields) and reports the differences.
void Compare(const QString& family, int minimum, const std::function<QStringList(const QStringList&)>& ours)
{
    int count = 0;
    int mismatches = 0;
    for (const QStringList& v : Vectors()) {
        if (v.value(0) != family)
            continue;
        ++count;
        QStringList got;
        // An exception becomes a one-field result, which differs from any vector that has input
        // fields. It is therefore reported with its message as a mismatch, and the remaining
        // vectors still run.
        try {
            got = ours(v);
        } catch (const Exception& e) {
            got = QStringList{QStringLiteral("exception: ") + e.Message()};
        }
        if (got != v) {
            ++mismatches;
            // Only the first 20 mismatches are printed in full, but all of them are counted for
            // the final check.
            if (mismatches <= 20)
                ADD_FAILURE() << family.toStdString() << "\n  expected " << Show(v).toStdString()
                              << "\n  ours     " << Show(got).toStdString();
        }
    }
    // Without a lower limit, an empty vector list or a misspelt family name would pass with
    // nothing compared.
    EXPECT_GE(count, minimum) << "too few vectors of " << family.toStdString();
    EXPECT_EQ(mismatches, 0) << mismatches << " of " << count << " vectors of " << family.toStdString() << " differ";
}

} // namespace

TEST(OracleStringList, DelimitedTextWritten)
{
    Compare(QStringLiteral("sl.get"), 500, [](const QStringList& v) {
        // Field 0 is the family, so the first counted list starts at field 1.
        int pos = 1;
        TStringList list(TakeList(v, pos));
        QStringList out{v.value(0)};
        PushList(out, list);
        // The getters depend on the delimiter and quote character in force, so the order of
        // setters and reads here is the order of the vector's fields: comma text, then semicolon
        // with single quotes, then bar with double quotes, and last the plain line text.
        out << list.CommaText();
        list.SetDelimiter(QLatin1Char(';'));
        list.SetQuoteChar(QLatin1Char('\''));
        out << list.DelimitedText();
        list.SetDelimiter(QLatin1Char('|'));
        list.SetQuoteChar(QLatin1Char('"'));
        out << list.DelimitedText();
        out << list.Text();
        return out;
    });
}

TEST(OracleStringList, DelimitedTextRead)
{
    Compare(QStringLiteral("sl.set"), 3000, [](const QStringList& v) {
        const QString text = v.value(1);
        const int mode = v.value(2).toInt();
        TStringList list;
        // The mode selects how the same text is split: 0 as comma text, 1 strictly with the list's
        // own delimiter and quote character, 2 with semicolon and single quote, and any other
        // value with those two characters and strictly. The settings go in before the text because
        // they govern how it is split.
        switch (mode) {
        case 0:
            list.SetCommaText(text);
            break;
        case 1:
            list.SetStrictDelimiter(true);
            list.SetDelimitedText(text);
            break;
        case 2:
            list.SetDelimiter(QLatin1Char(';'));
            list.SetQuoteChar(QLatin1Char('\''));
            list.SetDelimitedText(text);
            break;
        default:
            list.SetDelimiter(QLatin1Char(';'));
            list.SetQuoteChar(QLatin1Char('\''));
            list.SetStrictDelimiter(true);
            list.SetDelimitedText(text);
            break;
        }
        QStringList out{v.value(0), text, v.value(2)};
        PushList(out, list);
        return out;
    });
}

TEST(OracleStringList, TextLines)
{
    Compare(QStringLiteral("sl.text"), 512, [](const QStringList& v) {
        TStringList list;
        list.SetText(v.value(1));
        // Both directions are compared: the lines that SetText produced and the text joined again
        // from them.
        QStringList out{v.value(0), v.value(1)};
        PushList(out, list);
        out << list.Text();
        return out;
    });
}

TEST(OracleStringList, NamesAndValues)
{
    // The order of these names is part of the vector layout: each gives two fields, the index and
    // the value. The list has names that differ only in letter case, one with a trailing space and
    // the empty name.
    static const QStringList names{QStringLiteral("k"), QStringLiteral("K"), QStringLiteral("n"),
                                   QStringLiteral("n "), QString(), QStringLiteral("a"), QStringLiteral("x")};
    Compare(QStringLiteral("sl.pairs"), 300, [](const QStringList& v) {
        int pos = 1;
        const TStringList list(TakeList(v, pos));
        QStringList out{v.value(0)};
        PushList(out, list);
        for (int i = 0; i < list.Count(); ++i)
            out << list.Names(i);
        for (const QString& name : names)
            out << QString::number(list.IndexOfName(name)) << list.Values(name);
        return out;
    });
    Compare(QStringLiteral("sl.setvalue"), 300, [](const QStringList& v) {
        int pos = 1;
        TStringList list(TakeList(v, pos));
        // TakeList has left pos just behind the list, where the name and then the value stand.
        const QString name = v.value(pos);
        const QString value = v.value(pos + 1);
        QStringList out{v.value(0)};
        // The list is written out before SetValues and again after it, since the vector holds both
        // states.
        PushList(out, list);
        out << name << value;
        list.SetValues(name, value);
        PushList(out, list);
        return out;
    });
}

TEST(OracleStringList, SortedWithDuplicates)
{
    static const QStringList pool{QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("B"),
                                  QStringLiteral("ab"), QStringLiteral("Ab"), QStringLiteral("aB"), QStringLiteral("10"),
                                  QStringLiteral("9"), QStringLiteral("ba")};
    Compare(QStringLiteral("sl.sorted"), 600, [](const QStringList& v) {
        const int dup = v.value(1).toInt();
        const int n = v.value(2).toInt();
        TStringList list;
        // Sorting is switched on before the first Add, because the duplicates setting only matters
        // for a sorted list and Add then returns the sorted position.
        list.SetSorted(true);
        list.SetDuplicates(dup == 0 ? dupIgnore : dup == 1 ? dupAccept : dupError);
        // Copies the input fields: the family, the duplicates mode, the count and the n items, 3 +
        // n in all.
        QStringList out = v.mid(0, 3 + n);
        for (int i = 0; i < n; ++i) {
            // Caught for each item, so a refused duplicate puts its message where the index would
            // stand and the later items are still added. Left to Compare, the exception would
            // replace the whole result.
            try {
                out << QString::number(list.Add(v.value(3 + i)));
            } catch (const EStringListError& e) {
                out << QStringLiteral("E:") + e.Message();
            }
        }
        PushList(out, list);
        for (const QString& s : pool) {
            int index = -1;
            const bool found = list.Find(s, index);
            // The index is compared for a miss as well, so "F2" checks the position that Find
            // reports for an absent string, not only that it is absent.
            out << (found ? QStringLiteral("T") : QStringLiteral("F")) + QString::number(index);
            out << QString::number(list.IndexOf(s));
        }
        return out;
    });
}

// Known difference: Free Pascal 3.2 sorts string lists with another
// partition scheme than the classic runtime library's quicksort, which we
// keep, so items that compare equal (here: differing in letter case only) can
// come out in another order. Each position must hold an item equal to Free
// Pascal's there, and every item must keep its own object; the exact order of
// equals is checked by a unit test.
TEST(OracleStringList, SortOrdersLikeTheRuntimeLibrary)
{
    int count = 0;
    int mismatches = 0;
    for (const QStringList& v : Vectors()) {
        if (v.value(0) != QLatin1String("sl.sort"))
            continue;
        ++count;
        int pos = 1;
        const QStringList items = TakeList(v, pos);
        const QStringList sorted = TakeList(v, pos);
        TStringList list;
        // Each item carries its original position, counted from 1, as its object. The numbers are
        // never dereferenced, and starting at 1 keeps a null object from passing as a position.
        for (int i = 0; i < items.size(); ++i)
            list.AddObject(items.at(i), reinterpret_cast<void*>(static_cast<quintptr>(i + 1)));
        list.Sort();
        // The count is compared first, and the loop stops as soon as same is false, so
        // sorted.at(i) stays within range.
        bool same = list.Count() == sorted.size();
        for (int i = 0; same && i < list.Count(); ++i) {
            const auto object = reinterpret_cast<quintptr>(list.Objects(i));
            // The text may differ from the expected one in letter case only, but it must match
            // exactly the input item that its object points to. For the input b, A, a the result
            // a, A, b passes with the objects 3, 2, 1; with 2, 3, 1 it fails, because object 2
            // belongs to A. The range check comes before the lookup it protects.
            same = list[i].compare(sorted.at(i), Qt::CaseInsensitive) == 0
                   && object >= 1 && object <= quintptr(items.size()) && items.at(int(object) - 1) == list[i];
        }
        if (!same && ++mismatches <= 20)
            ADD_FAILURE() << "input " << Show(items).toStdString() << "\n  expected " << Show(sorted).toStdString()
                          << "\n  ours     " << Show(list.ToQStringList()).toStdString();
    }
    EXPECT_GE(count, 400);
    EXPECT_EQ(mismatches, 0);
}

namespace {

// Builds a separate ini object from the text, owned by the caller, so changes made for one vector
// cannot reach the next.
std::unique_ptr<TMemIniFile> IniFromText(const QString& text)
{
    auto ini = std::make_unique<TMemIniFile>(QString());
    ini->SetText(text);
    return ini;
}

} // namespace

TEST(OracleIniFile, ParsedAndWrittenBack)
{
    static const QStringList sections{QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("b"), QString(),
                                      QStringLiteral(" a "), QStringLiteral("ä")};
    static const QStringList keys{QStringLiteral("k"), QStringLiteral("K"), QStringLiteral("x"), QStringLiteral("n"),
                                  QString(), QStringLiteral(" k "), QStringLiteral("noeq"), QStringLiteral("ä")};
    Compare(QStringLiteral("ini.parse"), 700, [](const QStringList& v) {
        const auto ini = IniFromText(v.value(1));
        QStringList out{v.value(0), v.value(1), ini->Text()};
        // The same list receives every read below and is not cleared here, so the pushed fields
        // rely on each read call replacing the earlier content.
        TStringList list;
        ini->ReadSections(list);
        PushList(out, list);
        for (const QString& section : sections) {
            ini->ReadSection(section, list);
            PushList(out, list);
            ini->ReadSectionValues(section, list);
            PushList(out, list);
            out << (ini->SectionExists(section) ? QStringLiteral("1") : QStringLiteral("0"));
        }
        return out;
    });
    Compare(QStringLiteral("ini.read"), 4000, [](const QStringList& v) {
        const auto ini = IniFromText(v.value(1));
        QStringList out = v.mid(0, 3);
        // The marker default tells a missing key from a key whose value is empty.
        for (const QString& key : keys)
            out << ini->ReadString(v.value(2), key, QStringLiteral("<def>"));
        return out;
    });
}

TEST(OracleIniFile, WritesDeletesAndErasures)
{
    static const QStringList sections{QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("b"),
                                      QStringLiteral("new"), QStringLiteral("ä")};
    static const QStringList keys{QStringLiteral("k"), QStringLiteral("K"), QStringLiteral("n"), QStringLiteral("z"),
                                  QStringLiteral("ä")};
    Compare(QStringLiteral("ini.ops"), 600, [](const QStringList& v) {
        const auto ini = IniFromText(v.value(1));
        // Character 2 separates operations and character 1 the fields within one. Empty operations
        // are skipped, but empty fields are kept, so an empty section, key or value does not shift
        // the fields behind it.
        for (const QString& op : v.value(2).split(QChar(2), Qt::SkipEmptyParts)) {
            const QStringList f = op.split(QChar(1));
            if (f.value(0) == QLatin1String("W"))
                ini->WriteString(f.value(1), f.value(2), f.value(3));
            else if (f.value(0) == QLatin1String("D"))
                ini->DeleteKey(f.value(1), f.value(2));
            else
                ini->EraseSection(f.value(1));
        }
        QStringList out = v.mid(0, 3);
        // The second text comes from parsing our own output and writing it again, which checks
        // that the written form can be read back.
        out << ini->Text() << IniFromText(ini->Text())->Text();
        // Sections and keys are paired by position, a with k, A with K and so on, so the two lists
        // must keep the same length.
        for (int i = 0; i < keys.size(); ++i)
            out << ini->ReadString(sections.at(i), keys.at(i), QStringLiteral("<def>"));
        return out;
    });
}

TEST(OracleIniFile, IntegersAndBooleans)
{
    // Free Pascal wraps integers that do not fit (its ReadInteger reads a
    // 64-bit number and truncates it); the runtime library our files come
    // from gives the default, as StrToIntDef does.
    // ReadBool is ReadInteger(default as 0/1) <> 0 there: Free Pascal only
    // looks for a leading '1'. So the Boolean columns are checked against the
    // integer column of the same vector, not against Free Pascal's columns.
    static const QHash<QString, int> overflow{{QStringLiteral("2147483648"), -99},
                                              {QStringLiteral("9223372036854775807"), -99}};
    int count = 0;
    int mismatches = 0;
    for (const QStringList& v : Vectors()) {
        if (v.value(0) != QLatin1String("ini.int"))
            continue;
        ++count;
        const QString text = v.value(1);
        TMemIniFile ini{QString()};
        ini.WriteString(QStringLiteral("t"), QStringLiteral("k"), text);
        // For the two texts in the overflow table the expected integer is the default -99; for
        // others it is the vector's own column.
        const int expectedInt = overflow.value(text, v.value(2).toInt());
        // -99 is the default handed to ReadInteger, so here it stands for "no integer". This holds
        // as long as no vector has -99 as its actual number.
        const bool isInteger = expectedInt != -99;
        // The 64-bit column is still taken from the vector. For "2147483648" the expected fields
        // after the text are -99, the vector's 64-bit value, 0 and 1: the Booleans fall back to
        // their defaults, false and then true. An integer such as 2 gives 1 in both Boolean
        // columns.
        const QStringList expected{v.value(0), text, QString::number(expectedInt), v.value(3),
                                   isInteger ? QString::number(expectedInt != 0) : QStringLiteral("0"),
                                   isInteger ? QString::number(expectedInt != 0) : QStringLiteral("1")};
        const QStringList got{v.value(0), text,
                              QString::number(ini.ReadInteger(QStringLiteral("t"), QStringLiteral("k"), -99)),
                              QString::number(ini.ReadInt64(QStringLiteral("t"), QStringLiteral("k"), -99)),
                              QString::number(ini.ReadBool(QStringLiteral("t"), QStringLiteral("k"), false)),
                              QString::number(ini.ReadBool(QStringLiteral("t"), QStringLiteral("k"), true))};
        if (got != expected && ++mismatches <= 20)
            ADD_FAILURE() << "expected " << Show(expected).toStdString() << "\n  ours " << Show(got).toStdString();
    }
    EXPECT_GE(count, 20);
    EXPECT_EQ(mismatches, 0);
}

TEST(OracleIniFile, FloatsAndDatesInTheFormatSettings)
{
    // This one object serves all four families below; each lambda writes the keys it reads before
    // reading them, so values left by earlier vectors do not matter.
    TMemIniFile ini{QString()};
    const QString s = QStringLiteral("t");
    const QString k = QStringLiteral("k");
    Compare(QStringLiteral("ini.wfloat"), 8, [&](const QStringList& v) {
        ini.WriteFloat(s, k, Sysutils::StrToFloat(v.value(1)));
        // Reading back as a string compares the exact text that WriteFloat stored, not just an
        // equal number.
        return QStringList{v.value(0), v.value(1), ini.ReadString(s, k, QString())};
    });
    Compare(QStringLiteral("ini.rfloat"), 10, [&](const QStringList& v) {
        ini.WriteString(s, k, v.value(1));
        return QStringList{v.value(0), v.value(1), Sysutils::FloatToStr(ini.ReadFloat(s, k, -1.25))};
    });
    Compare(QStringLiteral("ini.wdate"), 40, [&](const QStringList& v) {
        const int i = v.value(1).toInt();
        // Derives a valid date and time from the index alone; the day never exceeds 28, so it
        // exists in every month. For i = 13 the date is 8 February 2003, and 13 * 3613 = 46969
        // seconds give 13:02:49. Dividing by 86400.0 turns the seconds into a fraction of a day.
        const TDateTime d = Sysutils::EncodeDate(1990 + i, 1 + i % 12, 1 + (i * 7) % 28) + (i * 3613 % 86400) / 86400.0;
        // The same moment goes under three keys, so the stored date, time and combined texts can
        // be compared separately.
        ini.WriteDate(s, QStringLiteral("d"), d);
        ini.WriteTime(s, QStringLiteral("t"), d);
        ini.WriteDateTime(s, QStringLiteral("dt"), d);
        return QStringList{v.value(0), v.value(1), ini.ReadString(s, QStringLiteral("d"), QString()),
                           ini.ReadString(s, QStringLiteral("t"), QString()),
                           ini.ReadString(s, QStringLiteral("dt"), QString())};
    });
    Compare(QStringLiteral("ini.rdate"), 10, [&](const QStringList& v) {
        ini.WriteString(s, k, v.value(1));
        // One stored text is read as a date, as a time and as both; the results are compared as
        // plain numbers, with -1 as the default.
        return QStringList{v.value(0), v.value(1), Sysutils::FloatToStr(ini.ReadDate(s, k, -1)),
                           Sysutils::FloatToStr(ini.ReadTime(s, k, -1)),
                           Sysutils::FloatToStr(ini.ReadDateTime(s, k, -1))};
    });
}
