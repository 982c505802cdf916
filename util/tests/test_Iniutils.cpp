/*
 * Exercises lists kept in an ini section as numbered keys plus a "Count", mostly on a TMemIniFile
 * without a file name, so nothing there depends on the disk. The tests change a section through
 * the Iniutils functions and read it back through Load, or look at the raw keys where the layout
 * itself matters. The last test writes a real file, because there the folder of the ini file
 * decides the result.
 */
#include "Iniutils.h"

#include "rtl/Inifiles.h"
#include "rtl/Stringlist.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TStringList List(const QStringList& items)
{
    return TStringList(items);
}

// The list starts with an old item on purpose: the exact comparisons in the tests then also prove
// that IniListLoad empties the list before it fills it.
QStringList Load(TMemIniFile& ini, const QString& section, const QString& prefix = QStringLiteral("Item"))
{
    TStringList list;
    list.Add(QStringLiteral("oud"));
    Iniutils::IniListLoad(ini, section, prefix, list);
    return list.ToQStringList();
}

} // namespace

TEST(Iniutils, SaveErasesTheSectionAndWritesItemsThenCount)
{
    TMemIniFile ini{QString()};
    // A key that is not part of the list, to show that saving erases the whole section and does
    // not merely overwrite the numbered items.
    ini.WriteString(QStringLiteral("Lijst"), QStringLiteral("Vreemd"), QStringLiteral("weg"));
    // The same key name in another section must survive.
    ini.WriteString(QStringLiteral("Ander"), QStringLiteral("Item0"), QStringLiteral("blijft"));
    Iniutils::IniListSave(ini, QStringLiteral("Lijst"), List({QStringLiteral("a"), QStringLiteral("b")}));
    TStringList keys;
    ini.ReadSection(QStringLiteral("Lijst"), keys);
    // The order counts as well: items numbered from 0, then the count.
    EXPECT_EQ(keys.ToQStringList(), QStringList({QStringLiteral("Item0"), QStringLiteral("Item1"), QStringLiteral("Count")}));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Ander"), QStringLiteral("Item0"), QString()), QStringLiteral("blijft"));

    // Another prefix; an empty list leaves only the count.
    Iniutils::IniListSave(ini, QStringLiteral("Kolommen"), QStringLiteral("Kol"), List({QStringLiteral("naam")}));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Kolommen"), QStringLiteral("Kol0"), QString()), QStringLiteral("naam"));
    Iniutils::IniListSave(ini, QStringLiteral("Leeg"), TStringList());
    ini.ReadSection(QStringLiteral("Leeg"), keys);
    // The keys still hold those of "Lijst" from the earlier call, so this also shows that
    // ReadSection replaces the contents of the list.
    EXPECT_EQ(keys.ToQStringList(), QStringList{QStringLiteral("Count")});
    EXPECT_EQ(ini.ReadString(QStringLiteral("Leeg"), QStringLiteral("Count"), QString()), QStringLiteral("0"));
    EXPECT_TRUE(Load(ini, QStringLiteral("Leeg")).isEmpty());
}

TEST(Iniutils, LoadReadsCountItemsAndMarksMissingOnes)
{
    TMemIniFile ini{QString()};
    // Count is 3 while Item1 is absent: the gap is filled with "Not Found", so "derde" keeps index
    // 2. "Geen" has an item but no count.
    ini.SetText(QStringLiteral("[Lijst]\nItem0=eerste\nItem2=derde\nCount=3\n[Geen]\nItem0=x\n"));
    EXPECT_EQ(Load(ini, QStringLiteral("Lijst")),
              QStringList({QStringLiteral("eerste"), QStringLiteral("Not Found"), QStringLiteral("derde")}));
    // Without "Count" nothing is read; a missing section likewise.
    EXPECT_TRUE(Load(ini, QStringLiteral("Geen")).isEmpty());
    EXPECT_TRUE(Load(ini, QStringLiteral("Nergens")).isEmpty());
}

TEST(Iniutils, AddAndDeleteIgnoreCaseKeepOrderAndRewriteTheSection)
{
    TMemIniFile ini{QString()};
    Iniutils::IniListSave(ini, QStringLiteral("L"), List({QStringLiteral("A"), QStringLiteral("b")}));
    // A marker outside the list; its disappearance shows below that the section was written anew.
    ini.WriteString(QStringLiteral("L"), QStringLiteral("Extra"), QStringLiteral("x"));

    // "a" is stored as "A": nothing added, but the section is rewritten.
    Iniutils::IniListAddItem(ini, QStringLiteral("L"), QStringLiteral("a"));
    EXPECT_EQ(Load(ini, QStringLiteral("L")), QStringList({QStringLiteral("A"), QStringLiteral("b")}));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("L"), QStringLiteral("Extra")));

    // "B" equals the stored "b" and is skipped, while "c" and "d" are appended in the order given.
    Iniutils::IniListAddItems(ini, QStringLiteral("L"), List({QStringLiteral("c"), QStringLiteral("B"), QStringLiteral("d")}));
    EXPECT_EQ(Load(ini, QStringLiteral("L")),
              QStringList({QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));

    // "C" and "a" remove "c" and "A" despite the other case; "zz" is not in the list and changes
    // nothing.
    Iniutils::IniListDelItems(ini, QStringLiteral("L"), List({QStringLiteral("C"), QStringLiteral("zz"), QStringLiteral("a")}));
    EXPECT_EQ(Load(ini, QStringLiteral("L")), QStringList({QStringLiteral("b"), QStringLiteral("d")}));

    // Only the first of equal items goes.
    Iniutils::IniListSave(ini, QStringLiteral("P"), QStringLiteral("R"), List({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("X")}));
    Iniutils::IniListDelItem(ini, QStringLiteral("P"), QStringLiteral("R"), QStringLiteral("x"));
    EXPECT_EQ(Load(ini, QStringLiteral("P"), QStringLiteral("R")), QStringList({QStringLiteral("y"), QStringLiteral("X")}));
    Iniutils::IniListAddItem(ini, QStringLiteral("P"), QStringLiteral("R"), QStringLiteral("z"));
    // The list is y, X, z at this point, and "Y" takes out the first.
    Iniutils::IniListDelItem(ini, QStringLiteral("P"), QStringLiteral("R"), QStringLiteral("Y"));
    EXPECT_EQ(Load(ini, QStringLiteral("P"), QStringLiteral("R")), QStringList({QStringLiteral("X"), QStringLiteral("z")}));
}

TEST(Iniutils, ReadFileListResolvesRelativeNamesAgainstTheIniFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString iniName = dir.filePath(QStringLiteral("stdraps.ini"));
    QFile file(iniName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // These keys are numbered from 1, unlike the lists above. Rap3 is empty and yields no entry,
    // so a count of 5 gives four names.
    file.write("[Rapporten]\r\nCount=5\r\nRap1=reports\\x.fr3\r\nRap2=D:\\y.fr3\r\nRap3=\r\n"
               "Rap4=/srv/qumo/z.fr3\r\nRap5=../andere/w.fr3\r\n");
    file.close();

    TStringList list;
    // Unlike IniListLoad, ReadFileList appends: this item must still come first.
    list.Add(QStringLiteral("al"));
    // A relative ini name is taken from the current folder, so expand first.
    Iniutils::ReadFileList(iniName, QStringLiteral("Rapporten"), QStringLiteral("Rap"), list);
    const QString base = QDir(dir.path()).absolutePath();
    // Only the relative names get the folder of the ini file in front, with "\" turned into "/".
    // The name with a drive letter stays as it is, backslash included, and so does the absolute
    // Linux path. For Rap5 the ".." is resolved, so the result lies beside the temporary folder.
    EXPECT_EQ(list.ToQStringList(),
              QStringList({QStringLiteral("al"), base + QStringLiteral("/reports/x.fr3"), QStringLiteral("D:\\y.fr3"),
                           QStringLiteral("/srv/qumo/z.fr3"),
                           QDir::cleanPath(base + QStringLiteral("/../andere/w.fr3"))}));
}
