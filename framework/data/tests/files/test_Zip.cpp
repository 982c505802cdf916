/*
 * Exercises zip writing and extraction against real files in temporary folders, with a few
 * ready-made archives read from the test data folder. Most tests build an archive through
 * TZipWriter, close it, and then read it back with TZipReader or unpack it with Zip::ExtractZip.
 * The refusal tests check two things: that EZipError is thrown, and what the disk looks like
 * afterwards. Close has to come before reading, because a writer destroyed without it leaves no
 * archive. Each test that touches the disk has its own QTemporaryDir, so the tests share no
 * written files.
 */
#include "files/Zip.h"
#include "Testpaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

QString Data(const char* name)
{
    return Testpaths::Path(Testpaths::DataDir, "/") + QLatin1String(name);
}

// A file that can't be opened gives an empty array, the same as an empty file. Comparing with
// non-empty content therefore also proves that the file exists.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a void function and returns only from this helper, so after a failed open the
// calling test still runs on. The file is closed when f goes out of scope, so its content is
// complete for whoever opens it next.
void WriteFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

TEST(Zip, RoundTripOfDataFilesAndFolders)
{
    QTemporaryDir tmp;
    const QString src = tmp.filePath(QStringLiteral("bron"));
    WriteFile(src + QStringLiteral("/a.txt"), "alfa");
    // A long run of one byte deflates to a tiny fraction of its size, which makes the 2000-byte
    // bound below a clear sign that the entry was not stored as is.
    WriteFile(src + QStringLiteral("/sub/b.bin"), QByteArray(100000, 'x'));
    const QString zipName = tmp.filePath(QStringLiteral("test.zip"));
    {
        TZipWriter zip(zipName);
        zip.AddFolder(src, QStringLiteral("map"));
        zip.AddData(QStringLiteral("rapport é.txt"), QByteArray("ünïcode"));
        zip.Close();
    }
    TZipReader reader(zipName);
    EXPECT_EQ(reader.Entries().size(), 3);
    EXPECT_EQ(reader.Read(QStringLiteral("map/sub/b.bin")), QByteArray(100000, 'x'));
    const int big = reader.IndexOf(QStringLiteral("map/sub/b.bin"));
    EXPECT_LT(reader.Entries().at(big).CompressedSize, 2000) << "stored deflated";

    const QString out = tmp.filePath(QStringLiteral("uit"));
    const QStringList written = reader.ExtractAll(out);
    EXPECT_EQ(written.size(), 3);
    EXPECT_EQ(ReadAll(out + QStringLiteral("/map/a.txt")), "alfa");
    EXPECT_EQ(ReadAll(out + QStringLiteral("/rapport é.txt")), QByteArray("ünïcode"));
}

TEST(Zip, WriterRefusesUnsafeNamesAndKeepsNoHalfArchive)
{
    QTemporaryDir tmp;
    const QString zipName = tmp.filePath(QStringLiteral("x.zip"));
    {
        TZipWriter zip(zipName);
        EXPECT_THROW(zip.AddData(QStringLiteral("../x.txt"), "x"), EZipError);
        EXPECT_THROW(zip.AddData(QStringLiteral("/etc/x"), "x"), EZipError);
        // A valid entry after two refused ones shows that the writer stays usable. It also gives
        // the archive content, so the missing file below comes from the missing Close and not from
        // an empty archive.
        zip.AddData(QStringLiteral("goed.txt"), "x");
        // destroyed without Close: nothing on disk
    }
    EXPECT_FALSE(QFile::exists(zipName));
}

struct THostileCase
{
    // The part before the first dot also becomes the name of the test case, so it must be unique
    // and hold only letters, digits or underscores.
    const char* File;
    // Part of the expected message, compared without regard to case. It ties each archive to its
    // own reason for refusal, so an unrelated EZipError doesn't pass.
    const char* Fault;
};

class ZipHostile : public ::testing::TestWithParam<THostileCase>
{
};

TEST_P(ZipHostile, RefusedBeforeAnythingIsWritten)
{
    QTemporaryDir tmp;
    // Two levels deep, so that an entry climbing one or two folders up still lands inside tmp,
    // where the checks below can see it.
    const QString target = tmp.filePath(QStringLiteral("doel/binnen"));
    try {
        Zip::ExtractZip(Data(GetParam().File), target);
        // FAIL returns from the test at once, so the disk checks below run only after a refusal.
        FAIL() << "extracted " << GetParam().File;
    } catch (const EZipError& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String(GetParam().Fault), Qt::CaseInsensitive)) << e.what();
    }
    // Not even the harmless first entry, not the target, nothing beside it.
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("doel/evil.txt"))));
    EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("evil.txt"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/qumo-evil.txt")));
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/uit")));
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/nullen.bin")));
}

INSTANTIATE_TEST_SUITE_P(Archives, ZipHostile,
                         ::testing::Values(THostileCase{"traversal.zip", "onveilige naam"},
                                           THostileCase{"absolute.zip", "onveilige naam"},
                                           THostileCase{"backslash.zip", "onveilige naam"},
                                           THostileCase{"link.zip", "koppeling"},
                                           THostileCase{"bomb.zip", "groter dan toegelaten"}),
                         [](const ::testing::TestParamInfo<THostileCase>& info) {
                             return std::string(info.param.File).substr(0, std::string(info.param.File).find('.'));
                         });

TEST(Zip, EntryAndTotalLimitsCountInflatedBytes)
{
    QTemporaryDir tmp;
    const QString zipName = tmp.filePath(QStringLiteral("groot.zip"));
    TZipWriter zip(zipName);
    // Both entries deflate to far less than any size limit used here, so only counting inflated
    // bytes can trigger them. 6000 exceeds the entry limit of 5000; for the total limit each entry
    // fits on its own, but 6000 + 6000 = 12000 exceeds 10000.
    zip.AddData(QStringLiteral("a.txt"), QByteArray(6000, 'a'));
    zip.AddData(QStringLiteral("b.txt"), QByteArray(6000, 'b'));
    zip.Close();

    TZipLimits perEntry;
    perEntry.MaxEntrySize = 5000;
    EXPECT_THROW(Zip::ExtractZip(zipName, tmp.filePath(QStringLiteral("u1")), perEntry), EZipError);
    TZipLimits total;
    total.MaxTotalSize = 10000;
    EXPECT_THROW(Zip::ExtractZip(zipName, tmp.filePath(QStringLiteral("u2")), total), EZipError);
    TZipLimits entries;
    entries.MaxEntries = 1;
    // The entry count is checked while the archive is opened, so constructing the reader is enough
    // to throw.
    EXPECT_THROW(TZipReader(zipName, entries), EZipError);
    EXPECT_EQ(Zip::ExtractZip(zipName, tmp.filePath(QStringLiteral("u3"))).size(), 2);
}

TEST(Zip, RefusedPartWayLeavesNothingItWrote)
{
    QTemporaryDir tmp;
    const QString zipName = tmp.filePath(QStringLiteral("x.zip"));
    {
        TZipWriter zip(zipName);
        zip.AddData(QStringLiteral("a.txt"), "nieuw");
        zip.AddData(QStringLiteral("sub/diep/b.txt"), "b");
        // The oversized entry comes last, after one that would replace an existing file and one
        // that needs new folders, so the refusal has earlier work it must not leave behind.
        zip.AddData(QStringLiteral("c.txt"), QByteArray(6000, 'c'));
        zip.Close();
    }
    const QString target = tmp.filePath(QStringLiteral("doel"));
    WriteFile(target + QStringLiteral("/a.txt"), "oud");
    WriteFile(target + QStringLiteral("/eigen.txt"), "blijft");
    // Gives paths relative to target, such as "/sub/diep". Hidden entries are included so that
    // leftover dot files show up, and the names are sorted because QDirIterator promises no order.
    const auto listing = [&] {
        QStringList names;
        QDirIterator it(target, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            names << it.next().mid(target.size());
        names.sort();
        return names;
    };
    const QStringList before = listing();

    TZipLimits limits;
    limits.MaxEntrySize = 5000;
    EXPECT_THROW(Zip::ExtractZip(zipName, target, limits), EZipError);
    EXPECT_EQ(listing(), before);
    EXPECT_EQ(ReadAll(target + QStringLiteral("/a.txt")), "oud");
    // A target that was not there is not left behind.
    EXPECT_THROW(Zip::ExtractZip(zipName, tmp.filePath(QStringLiteral("nieuw/doel")), limits), EZipError);
    // Checks the parent rather than the target itself: folders created on the way to it must be
    // gone too.
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("nieuw"))));

    // Within the limits every entry takes its place, and nothing else stays.
    EXPECT_EQ(Zip::ExtractZip(zipName, target).size(), 3);
    EXPECT_EQ(ReadAll(target + QStringLiteral("/a.txt")), "nieuw");
    // The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(listing(), (QStringList{"/a.txt", "/c.txt", "/eigen.txt", "/sub", "/sub/diep", "/sub/diep/b.txt"}));
}

TEST(Zip, LinkInTargetFolderDoesNotLeadWritesOutside)
{
    QTemporaryDir tmp;
    const QString outside = tmp.filePath(QStringLiteral("buiten"));
    QDir().mkpath(outside);
    const QString target = tmp.filePath(QStringLiteral("doel"));
    QDir().mkpath(target);
    // The entry name "sub/x.txt" is harmless in itself; only the link on disk leads it outside. A
    // check of names alone would let it through, so the refusal must look at the target folder.
    ASSERT_TRUE(QFile::link(outside, target + QStringLiteral("/sub")));
    const QString zipName = tmp.filePath(QStringLiteral("x.zip"));
    TZipWriter zip(zipName);
    zip.AddData(QStringLiteral("sub/x.txt"), "x");
    zip.Close();
    EXPECT_THROW(Zip::ExtractZip(zipName, target), EZipError);
    EXPECT_FALSE(QFile::exists(outside + QStringLiteral("/x.txt")));
}

TEST(Zip, SafeEntryPath)
{
    const QString root = QDir::cleanPath(QDir::tempPath() + QStringLiteral("/doel"));
    EXPECT_EQ(Zip::SafeEntryPath(root, QStringLiteral("a/b.txt")), root + QStringLiteral("/a/b.txt"));
    EXPECT_EQ(Zip::SafeEntryPath(root, QStringLiteral("a/./b.txt")), root + QStringLiteral("/a/b.txt"));
    // In "a/../../x" the first ".." only returns to the root and the second leaves it. "a/.."
    // stays inside but resolves to the root itself, which can't be written as a file. Drive
    // letters and backslashes are refused on every platform.
    for (const char* bad : {"../x", "a/../../x", "/abs", "C:/x", "c:x", "..\\x", "", "a/.."})
        EXPECT_THROW(Zip::SafeEntryPath(root, QString::fromUtf8(bad)), EZipError) << bad;
}

TEST(Zip, NotAZipGivesAClearError)
{
    try {
        TZipReader reader(Data("eid_kaart.json"));
        FAIL();
    } catch (const EZipError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Het zip-bestand"))) << e.what();
    }
}

TEST(Zip, InMemoryArchivesAreTheSameAsArchivesOnDisk)
{
    QByteArray big(300000, 'x');
    // Breaks up the run of 'x' with letters: 'a' at 0, 'h' at 7, 'c' at 28, since 28 % 26 = 2. The
    // pattern repeats every 182 bytes, so the data still compresses well.
    for (int i = 0; i < big.size(); i += 7)
        big[i] = char('a' + i % 26);
    TZipWriter zip;
    zip.AddData(QStringLiteral("lijst.csv"), big);
    zip.AddData(QStringLiteral("leeg.txt"), QByteArray());
    zip.Close();
    const QByteArray bytes = zip.Data();
    ASSERT_TRUE(bytes.startsWith("PK\x03\x04"));

    // In memory and from a file, the archive reads the same.
    QTemporaryDir tmp;
    WriteFile(tmp.filePath(QStringLiteral("m.zip")), bytes);
    for (const TZipReader* reader : {new TZipReader(bytes, QStringLiteral("geheugen")),
                                     new TZipReader(tmp.filePath(QStringLiteral("m.zip")))}) {
        // Takes ownership inside the loop, because a unique_ptr can't be copied out of an
        // initializer list.
        std::unique_ptr<const TZipReader> owned(reader);
        ASSERT_EQ(reader->Entries().size(), 2);
        EXPECT_EQ(reader->Read(QStringLiteral("lijst.csv")), big);
        EXPECT_EQ(reader->Read(QStringLiteral("leeg.txt")), QByteArray());
        EXPECT_LT(reader->Entries().at(reader->IndexOf(QStringLiteral("lijst.csv"))).CompressedSize, big.size());
    }
    // The limits hold in memory too; bytes that are no archive say so.
    TZipLimits limits;
    limits.MaxEntrySize = 1000;
    // The name given to an in-memory archive stands in for a file name; the next check finds it
    // quoted in the error message.
    EXPECT_THROW(TZipReader(bytes, QStringLiteral("geheugen"), limits).Read(QStringLiteral("lijst.csv")), EZipError);
    try {
        TZipReader reader(QByteArray("geen zip"), QStringLiteral("buffer"));
        FAIL();
    } catch (const EZipError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Het zip-bestand \"buffer\""))) << e.what();
    }
    // Nothing added: no bytes, as no file is written for such an archive.
    TZipWriter leeg;
    leeg.Close();
    EXPECT_TRUE(leeg.Data().isEmpty());
}
