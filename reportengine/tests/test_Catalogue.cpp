/*
 * Builds a small folder tree of report files on disk and checks what a catalogue scan makes of it:
 * which files are listed, in what order, and what is read from each. The .arf definitions are
 * written fresh through TReportFile, the .wrp files come from stored fixtures, and two of these
 * five cannot be read in full. Each scanning test makes its own Tree, whose temporary folder
 * disappears with it, so no test sees the files of another. The parser for the text form of .wrp
 * reports is also fed short sources directly, without files.
 */
#include "Reportengine.Appreport.h"
#include "Reportengine.Wrpreportinfo.h"

#include "Reporttesthelpers.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Reporttest::DataPath;

namespace {

// Creates the missing folders first, because QFile makes a file but not the folder it is in. A
// failed ASSERT leaves only this function, so the caller carries on with the file missing. The
// bytes are flushed when f is destroyed at the end, before a scan reads them.
void WriteFile(const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(name).path());
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Returns the bytes of a saved definition with parameters P0, P1 and so on. The other texts are
// derived from the name, so "Lijst B" also gives "Auteur Lijst B" and "Over Lijst B", which
// DefinitionInfos expects to read back.
QByteArray Definition(int params, const QString& name)
{
    TReportFile f;
    for (int i = 0; i < params; ++i)
        f.Params().AddParam()->SetName(QStringLiteral("P%1").arg(i));
    f.Options().SetName(name);
    f.Options().SetAuthor(QStringLiteral("Auteur ") + name);
    f.Options().SetVersion(QStringLiteral("3"));
    f.Options().SetDescription(QStringLiteral("Over ") + name);
    // Set only to show that it does not come back: DefinitionInfos expects an empty code after
    // reading.
    f.Options().SetCode(QStringLiteral("nooit bewaard"));
    return Reporttest::Bytes([&](QIODevice& d) { f.SaveToStream(d); });
}

// base/A.arf, base/D.wrp (no zlib), base/E.arf (cut short),
// base/Leerlingen/B.arf (one parameter), base/Leerlingen/C.wrp, base/x.txt
struct Tree
{
    // Deletes the folder and everything written in it on destruction, so the Tree has to stay
    // alive as long as its files are read.
    QTemporaryDir dir;
    QString base;
    Tree()
    {
        base = dir.filePath(QStringLiteral("rapporten"));
        WriteFile(base + "/A.arf", Definition(0, QStringLiteral("Lijst A")));
        WriteFile(base + "/D.wrp", Reporttest::ReadData("geen_zlib.wrp"));
        // A complete definition cut after 30 bytes: reading starts normally and then runs out of
        // data.
        WriteFile(base + "/E.arf", Definition(2, QStringLiteral("Kapot")).left(30));
        WriteFile(base + "/Leerlingen/B.arf", Definition(1, QStringLiteral("Lijst B")));
        WriteFile(base + "/Leerlingen/C.wrp", Reporttest::ReadData("lln01.wrp"));
        WriteFile(base + "/x.txt", "geen rapport");
    }
};

// Turns the list into "category|file name" strings in list order. A file directly in the base
// folder has an empty category, so it starts with the bar, as in "|A.arf" beside
// "Leerlingen|B.arf".
QStringList Names(const TReportFileInfos& infos)
{
    QStringList names;
    for (int i = 0; i < infos.Count(); ++i)
        names.append(infos.Infos(i)->Category() + "|" + infos.Infos(i)->FileName());
    return names;
}

} // namespace

TEST(Catalogue, RecursiveListingSubfoldersFirstArfBeforeWrp)
{
    Tree tree;
    TReportFileInfos infos;
    infos.LoadFromDir(tree.base, true);
    EXPECT_EQ(infos.BaseDir(), tree.base + "/");
    // With no kinds set the scan lists .arf files only. That gives three entries, A, B and E: the
    // damaged one counts, the two .wrp files and the text file do not.
    EXPECT_TRUE(infos.ReportKinds().isEmpty());
    QStringList names = Names(infos);
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names.takeFirst(), QStringLiteral("Leerlingen|B.arf"));
    // Sorted before comparing, so the test leaves open in which order files of one kind come
    // within a folder.
    names.sort();
    EXPECT_EQ(names, (QStringList{"|A.arf", "|E.arf"}));

    TReportFileInfos both;
    both.SetReportKinds({rkArf, rkWrp});
    both.LoadFromDir(tree.base, true);
    names = Names(both);
    ASSERT_EQ(names.size(), 5);
    // Folder goes before kind: the subfolder's B.arf and C.wrp take places 0 and 1, the two .arf
    // files of the base folder 2 and 3, and D.wrp comes last.
    EXPECT_EQ(names.mid(0, 2), (QStringList{"Leerlingen|B.arf", "Leerlingen|C.wrp"}));
    QStringList baseArf = names.mid(2, 2);
    baseArf.sort();
    EXPECT_EQ(baseArf, (QStringList{"|A.arf", "|E.arf"}));
    EXPECT_EQ(names.at(4), QStringLiteral("|D.wrp"));

    TReportFileInfos flat;
    flat.SetReportKinds({rkWrp});
    flat.LoadFromDir(tree.base, false);
    // Without recursion C.wrp in the subfolder is not found.
    EXPECT_EQ(Names(flat), (QStringList{"|D.wrp"}));
}

TEST(Catalogue, DefinitionInfos)
{
    Tree tree;
    TReportFileInfos infos;
    infos.LoadFromDir(tree.base, true);
    // Index 0 is B.arf, because subfolders are listed before the files of the base folder.
    const TReportFileInfo* b = infos.Infos(0);
    EXPECT_EQ(b->ReportKind(), rkArf);
    EXPECT_TRUE(b->HasParams());
    EXPECT_FALSE(b->Damaged());
    EXPECT_EQ(b->Name(), QStringLiteral("Lijst B"));
    EXPECT_EQ(b->Author(), QStringLiteral("Auteur Lijst B"));
    EXPECT_EQ(b->Version(), QStringLiteral("3"));
    EXPECT_EQ(b->Description(), QStringLiteral("Over Lijst B"));
    EXPECT_TRUE(b->Code().isEmpty());
    for (int i = 1; i < infos.Count(); ++i) {
        const TReportFileInfo* info = infos.Infos(i);
        if (info->FileName() == QLatin1String("A.arf")) {
            EXPECT_FALSE(info->HasParams()); // an empty collection is 8 bytes
            EXPECT_FALSE(info->Damaged());
            EXPECT_EQ(info->Name(), QStringLiteral("Lijst A"));
        } else {
            // This is E.arf, the shortened file. It stays in the list, marked as damaged and
            // without the name that was saved in it.
            EXPECT_TRUE(info->Damaged());
            EXPECT_TRUE(info->Name().isEmpty());
        }
    }

    // Picture and text flags, and no options block at all.
    TReportFile f;
    TStringList rtf;
    rtf.Add(QStringLiteral("tekst"));
    f.SetRTF(&rtf);
    f.SetPictureData(std::make_unique<QBuffer>());
    QTemporaryDir dir;
    f.SaveToFile(dir.filePath(QStringLiteral("met.arf")));
    TReportFileInfo info;
    EXPECT_TRUE(Reportengine::Appreport::GetReportInfoFromFile(info, dir.filePath(QStringLiteral("met.arf"))));
    EXPECT_TRUE(info.HasText());
    EXPECT_FALSE(info.PreviewImage()); // an empty picture
    // The length has to be given: without it QByteArray would stop at the first zero byte.
    const QByteArray bare("\x02\0\0\0\x01\0\0\0\x09\0\0\0\x02\0\0\0ab", 18);
    WriteFile(dir.filePath(QStringLiteral("kaal.arf")), bare);
    TReportFileInfos list;
    TReportFileInfo* kaal = list.AddFromFile(dir.filePath(QStringLiteral("kaal.arf")));
    // Lacking an options block is not damage; the name is just empty, which is why the two flags
    // are checked together.
    EXPECT_FALSE(kaal->Damaged());
    EXPECT_TRUE(kaal->Name().isEmpty());
}

TEST(Catalogue, WrpInfos)
{
    Tree tree;
    TReportFileInfos infos;
    infos.SetReportKinds({rkWrp});
    infos.LoadFromDir(tree.base, true);
    ASSERT_EQ(infos.Count(), 2);
    const TReportFileInfo* c = infos.Infos(0);
    EXPECT_EQ(c->ReportKind(), rkWrp);
    EXPECT_FALSE(c->Damaged());
    EXPECT_EQ(c->Category(), QStringLiteral("Leerlingen"));
    EXPECT_EQ(c->Code(), QStringLiteral("LLN01"));
    EXPECT_EQ(c->Name(), QStringLiteral("Leerlingenlijst")); // not the child's title
    EXPECT_EQ(c->Password(), QStringLiteral("geheim"));
    EXPECT_EQ(c->Description(), QStringLiteral("Lijst van de leerlingen\r\nper klas, met 'adres'\r\n"));

    // D.wrp keeps what follows from its path, such as kind and file name, while all that would
    // come from its contents is empty.
    const TReportFileInfo* d = infos.Infos(1);
    EXPECT_TRUE(d->Damaged());
    EXPECT_EQ(d->ReportKind(), rkWrp);
    EXPECT_EQ(d->FileName(), QStringLiteral("D.wrp"));
    EXPECT_TRUE(d->Category().isEmpty());
    EXPECT_TRUE(d->Name().isEmpty() && d->Description().isEmpty() && d->Code().isEmpty());

    // A line long enough to be written in pieces joined by "+" stays one line.
    TWRPReportInfo lang;
    Reportengine::Wrpreportinfo::ExtractReportInfo(DataPath(QStringLiteral("lang.wrp")), lang);
    // The three pieces of 40, 40 and 20 characters make one line of 100, with a single line break
    // at its end and none at the joints.
    EXPECT_EQ(lang.Description,
              QString(40, QLatin1Char('a')) + QString(40, QLatin1Char('b')) + QString(20, QLatin1Char('c')) + "\r\n");
    EXPECT_TRUE(lang.Password.isEmpty());

    QBuffer source;
    source.open(QIODevice::WriteOnly);
    Reportengine::Wrpreportinfo::ExtractReportSource(DataPath(QStringLiteral("lln01.wrp")), source);
    EXPECT_TRUE(source.data().startsWith("object TWrpReport\n"));
}

TEST(Catalogue, TokenWalkOfTheTextForm)
{
    using Reportengine::Wrpreportinfo::ReportInfoFromSource;
    // In order: a code takes only the first piece of 'A' + 'B', while #233 inside a title is read
    // as a character, and property names match in any case. Numbers and identifiers are not taken
    // as texts. In a string list + joins two pieces into one line. A description that is not a
    // list, and a code inside a nested object, are passed over. An unclosed string gives nothing
    // and raises nothing.
    const struct
    {
        const char* source;
        const char* code;
        const char* title;
        const char* description;
    } cases[] = {
        {"object R: TRep\n  ReportCode = 'A' + 'B'\n  reporttitle = 'T'#233'x'\nend", "A", "T\u00e9x", ""},
        {"object R: TRep\n  ReportCode = 12\n  ReportTitle = Ident\nend", "", "", ""},
        {"object R: TRep\n  Description.Strings = (\n    'een' +\n    'twee'\n    'drie')\nend", "", "",
         "eentwee\r\ndrie\r\n"},
        {"object R: TRep\n  Description = 'x'\n  object K: TKind\n    ReportCode = 'K'\n  end\nend", "", "", ""},
        {"object R: TRep\n  ReportTitle = 'onaf", "", "", ""},
    };
    for (const auto& c : cases) {
        const TWRPReportInfo info = ReportInfoFromSource(QString::fromUtf8(c.source));
        EXPECT_EQ(info.ReportCode, QString::fromUtf8(c.code)) << c.source;
        EXPECT_EQ(info.Title, QString::fromUtf8(c.title)) << c.source;
        EXPECT_EQ(info.Description, QString::fromUtf8(c.description)) << c.source;
    }
}

// LoadFromDir adds to the list instead of replacing it: 3 + 3 entries, with B.arf again at index
// 3. The base folder is given without and then with a closing slash, and is kept with exactly one
// in both cases.
TEST(Catalogue, ListingTwiceListsTwiceAndBaseDirSeparator)
{
    Tree tree;
    TReportFileInfos infos;
    infos.LoadFromDir(tree.base, true);
    infos.LoadFromDir(tree.base + "/", true);
    EXPECT_EQ(infos.Count(), 6);
    EXPECT_EQ(infos.BaseDir(), tree.base + "/");
    EXPECT_EQ(infos.Infos(3)->Category(), QStringLiteral("Leerlingen"));
    // An empty folder stays empty; adding the separator here would turn it into "/".
    infos.SetBaseDir(QString());
    EXPECT_TRUE(infos.BaseDir().isEmpty());
    // Six entries have indexes 0 to 5, so 6 is the first one out of range.
    EXPECT_THROW(infos.Infos(6), Exception);
}
