#pragma once
// Zip archives: reading, writing (deflate) and safe extraction.
//
//     TZipWriter zip(QStringLiteral("/tmp/rapporten.zip"));
//     zip.AddFile(QStringLiteral("3A/jan.pdf"), localPdf);
//     zip.AddData(QStringLiteral("lijst.txt"), bytes);
//     zip.Close();                               // nothing is on disk before
//
//     TZipReader in(QStringLiteral("/tmp/rapporten.zip"));
//     const QStringList written = in.ExtractAll(targetFolder);
//
// Both also work in memory: TZipWriter() and Data() after Close() give the
// archive's bytes, TZipReader(bytes, name) reads an archive held in memory
// (name only for messages).
//
// Extraction never writes outside the target folder: an entry whose name is
// absolute, climbs out with "..", or is a link refuses the whole archive
// before anything is written. The sizes an archive announces are not
// trusted: the bytes actually inflated are counted against the limits, so a
// zip bomb stops at the limit instead of filling the disk. An extraction
// refused part-way leaves nothing it wrote: the files it replaced are back,
// the folders it made are gone.

#include "qumodata_export.h"
#include "rtl/Rtlerrors.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

struct zip;
typedef struct zip zip_t;
struct zip_source;
typedef struct zip_source zip_source_t;

class QUMODATA_EXPORT EZipError : public Exception
{
public:
    using Exception::Exception;
    ~EZipError() override;
};

struct TZipEntryInfo
{
    QString Name;            // as stored, with "/" separators
    qint64 Size = 0;         // announced uncompressed size
    qint64 CompressedSize = 0;
    QDateTime Modified;
    bool IsDir = false;
    bool IsLink = false;     // a symbolic link stored by a Unix zip tool
};

// Limits of one extraction or one read; exceeding one stops with EZipError.
struct TZipLimits
{
    qint64 MaxEntrySize = qint64(1) << 30;  // bytes of one inflated entry
    qint64 MaxTotalSize = qint64(4) << 30;  // bytes of all entries together
    int MaxEntries = 65536;
    // Inflated size may be at most this many times the compressed size
    // (entries under 1 MiB are exempt: tiny files compress very well).
    qint64 MaxRatio = 200;
};

class QUMODATA_EXPORT TZipWriter
{
public:
    // Creates (or replaces, on Close) the archive. Raises EZipError.
    explicit TZipWriter(const QString& fileName);
    // An archive kept in memory: Data() gives its bytes after Close().
    TZipWriter();
    ~TZipWriter(); // discards an archive that was not closed
    TZipWriter(const TZipWriter&) = delete;
    TZipWriter& operator=(const TZipWriter&) = delete;

    // Entry names use "/"; a leading "/" or a ".." part is refused so that
    // nobody gets an archive that would be unsafe to extract.
    void AddData(const QString& entryName, const QByteArray& data);
    void AddFile(const QString& entryName, const QString& sourceFile);
    // Every file below folder, named relative to it, under prefix ("" or "a/b").
    void AddFolder(const QString& folder, const QString& prefix = QString());
    // Writes the archive; raises when that fails.
    void Close();
    // The bytes of an archive kept in memory, once closed (none when
    // nothing was added: libzip writes no empty archive).
    const QByteArray& Data() const { return FData; }

private:
    QString FFileName;
    zip_t* FZip = nullptr;
    zip_source_t* FMemory = nullptr; // the archive in memory, kept past Close
    QByteArray FData;
    bool FAdded = false;
    QList<QByteArray*> FBuffers; // kept until Close: libzip reads them then
};

class QUMODATA_EXPORT TZipReader
{
public:
    explicit TZipReader(const QString& fileName, const TZipLimits& limits = TZipLimits());
    // An archive held in memory; name is what messages call it.
    TZipReader(const QByteArray& data, const QString& name, const TZipLimits& limits = TZipLimits());
    ~TZipReader();
    TZipReader(const TZipReader&) = delete;
    TZipReader& operator=(const TZipReader&) = delete;

    const QList<TZipEntryInfo>& Entries() const { return FEntries; }
    int IndexOf(const QString& entryName) const; // exact name, -1 when absent
    bool Contains(const QString& entryName) const { return IndexOf(entryName) >= 0; }
    // The inflated bytes of an entry; raises when absent or over the limits.
    QByteArray Read(const QString& entryName) const;
    // Extracts every entry below targetFolder (created when missing) and
    // returns the files written. Every name is checked before the first
    // byte is written, and every entry inflated before the first file takes
    // its place.
    QStringList ExtractAll(const QString& targetFolder) const;

private:
    void ReadEntries();
    QByteArray ReadIndex(int index, qint64& total) const;

    QString FFileName;
    QByteArray FData; // the bytes libzip reads, for an archive in memory
    TZipLimits FLimits;
    zip_t* FZip = nullptr;
    QList<TZipEntryInfo> FEntries;
};

namespace Zip {

// The full path an entry would get under targetFolder; raises EZipError when
// the name is absolute, has a drive letter, or leaves the folder.
QUMODATA_EXPORT QString SafeEntryPath(const QString& targetFolder, const QString& entryName);

// Convenience: archive the files (named by their file names) into zipFile.
QUMODATA_EXPORT void ZipFiles(const QString& zipFile, const QStringList& files);
QUMODATA_EXPORT QStringList ExtractZip(const QString& zipFile, const QString& targetFolder,
                                            const TZipLimits& limits = TZipLimits());

} // namespace Zip
