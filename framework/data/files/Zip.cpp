/*
 * Writes and reads ZIP archives through the libzip functions that Libzip() gives, raising
 * EZipError with a Dutch text on failure. A writer collects its entries and produces the archive
 * in Close, into the named file or into FData; destroying it without Close drops the work. A
 * reader lists the entries when constructed, refusing an archive with too many, and later inflates
 * them through ReadIndex, which applies the size limits. ExtractAll checks names and links first,
 * inflates into a staging folder, then moves the files into place and undoes the moves when one
 * fails.
 */
#include "files/Zip.h"
#include "files/Zipapi.h"

#include "rtl/Format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

#include <sys/stat.h>

EZipError::~EZipError() = default;

namespace {

[[noreturn]] void Fail(const QString& format, std::initializer_list<Sysutils::FormatArg> args)
{
    throw EZipError(Sysutils::Format(format, args));
}

// Opening by file name reports failure as a bare code, so a temporary error object turns it into
// text. The text belongs to that object and is copied into a QString before error_fini releases
// it.
QString ZipErrorText(int code)
{
    zip_error_t error;
    Libzip().error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(Libzip().error_strerror(&error));
    Libzip().error_fini(&error);
    return text;
}

// The text belongs to the archive, so call this before the archive is discarded.
QString ArchiveErrorText(zip_t* archive)
{
    return QString::fromUtf8(Libzip().error_strerror(Libzip().get_error(archive)));
}

// Names a writer may store: relative, no climbing out.
void CheckEntryName(const QString& name)
{
    // Only this copy is normalised, so that "..\x" is caught like "../x"; the entry keeps the
    // caller's spelling.
    const QString n = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    bool bad = n.isEmpty() || n.startsWith(QLatin1Char('/')) || (n.size() >= 2 && n.at(1) == QLatin1Char(':'));
    const QStringList parts = n.split(QLatin1Char('/'));
    // Whole parts are compared: "a/../b" is refused, while "a/..b" passes.
    for (const QString& part : parts)
        if (part == QLatin1String(".."))
            bad = true;
    if (bad)
        Fail(QStringLiteral("Ongeldige naam in een zip-bestand: \"%s\""), {name});
}

// 1,048,576 bytes. Up to this size ReadIndex skips the ratio test, because a small file of
// repeated bytes can compress very strongly without being large.
constexpr qint64 RatioExemptSize = qint64(1) << 20;

} // namespace

// --- writer

TZipWriter::TZipWriter(const QString& fileName)
    : FFileName(fileName)
{
    int error = 0;
    FZip = Libzip().open(QFile::encodeName(fileName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (FZip == nullptr)
        Fail(QStringLiteral("Het zip-bestand \"%s\" kan niet aangemaakt worden: %s"), {fileName, ZipErrorText(error)});
}

TZipWriter::TZipWriter()
    : FFileName(QStringLiteral("(geheugen)"))
{
    zip_error_t error;
    Libzip().error_init(&error);
    // The archive is built in a growable libzip buffer that starts empty; Close copies the result
    // out of it.
    FMemory = Libzip().source_buffer_create(nullptr, 0, 0, &error);
    if (FMemory != nullptr)
        FZip = Libzip().open_from_source(FMemory, ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (FZip == nullptr) {
        const QString text = QString::fromUtf8(Libzip().error_strerror(&error));
        Libzip().error_fini(&error);
        // A failed open_from_source leaves the source with the caller. The destructor does not run
        // after a throwing constructor, so it is released here.
        if (FMemory != nullptr)
            Libzip().source_free(FMemory);
        FMemory = nullptr;
        Fail(QStringLiteral("Het zip-bestand in het geheugen kan niet aangemaakt worden: %s"), {text});
    }
    Libzip().error_fini(&error);
    // The archive closes into the source; it must outlive the close.
    Libzip().source_keep(FMemory);
}

// An archive still open here was not closed successfully; discard drops it without writing. The
// buffers go last, because the archive's sources point into them.
TZipWriter::~TZipWriter()
{
    if (FZip != nullptr)
        Libzip().discard(FZip);
    if (FMemory != nullptr)
        Libzip().source_free(FMemory);
    qDeleteAll(FBuffers);
}

void TZipWriter::AddData(const QString& entryName, const QByteArray& data)
{
    if (FZip == nullptr)
        Fail(QStringLiteral("Het zip-bestand \"%s\" is al gesloten"), {FFileName});
    CheckEntryName(entryName);
    // libzip does not copy the bytes and reads them only when the archive closes. The heap copy
    // keeps its address while FBuffers grows, and must live until Close has finished.
    auto* buffer = new QByteArray(data);
    FBuffers.append(buffer);
    zip_source_t* source = Libzip().source_buffer(FZip, buffer->constData(), zip_uint64_t(buffer->size()), 0);
    if (source == nullptr)
        Fail(QStringLiteral("Fout bij het toevoegen van \"%s\" aan het zip-bestand: %s"), {entryName, ArchiveErrorText(FZip)});
    // The overwrite flag makes a second entry of the same name replace the first instead of
    // failing. On success the archive owns the source; on failure it is still ours to free.
    const zip_int64_t index = Libzip().file_add(FZip, entryName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        Libzip().source_free(source);
        Fail(QStringLiteral("Fout bij het toevoegen van \"%s\" aan het zip-bestand: %s"), {entryName, ArchiveErrorText(FZip)});
    }
    Libzip().set_file_compression(FZip, zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
    FAdded = true;
}

// Reads the whole file into memory, and AddData holds it until Close, so the memory needed grows
// with the total size of the files added.
void TZipWriter::AddFile(const QString& entryName, const QString& sourceFile)
{
    QFile file(sourceFile);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("Het bestand \"%s\" kan niet gelezen worden: %s"), {sourceFile, file.errorString()});
    AddData(entryName, file.readAll());
}

// Recurses with the entry path as prefix: with prefix "docs", a file sub/b.txt becomes
// "docs/sub/b.txt". Only files make entries, so an empty folder leaves no trace. Links are
// skipped, which also keeps the recursion from following a link back to a parent folder.
void TZipWriter::AddFolder(const QString& folder, const QString& prefix)
{
    QDir dir(folder);
    if (!dir.exists())
        Fail(QStringLiteral("De map \"%s\" bestaat niet"), {folder});
    const QFileInfoList items = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                                  QDir::Name);
    for (const QFileInfo& info : items) {
        const QString name = prefix.isEmpty() ? info.fileName() : prefix + QLatin1Char('/') + info.fileName();
        if (info.isDir())
            AddFolder(info.filePath(), name);
        else
            AddFile(name, info.filePath());
    }
}

// Here libzip does the real work: it compresses the buffers and writes the archive. Afterwards
// FZip is null, so a second call returns at once and AddData raises.
void TZipWriter::Close()
{
    if (FZip == nullptr)
        return;
    if (Libzip().close(FZip) != 0) {
        // Close leaves the archive open when it fails, so its error text is taken first and the
        // archive then discarded.
        const QString text = ArchiveErrorText(FZip);
        Libzip().discard(FZip);
        FZip = nullptr;
        Fail(QStringLiteral("Het zip-bestand \"%s\" kan niet geschreven worden: %s"), {FFileName, text});
    }
    FZip = nullptr;
    qDeleteAll(FBuffers);
    FBuffers.clear();
    if (FMemory == nullptr)
        return;
    // libzip writes no archive without entries, so there would be nothing to read back from the
    // source.
    if (!FAdded) {
        Libzip().source_free(FMemory);
        FMemory = nullptr;
        return;
    }
    zip_stat_t st;
    Libzip().stat_init(&st);
    // The order matters: the source is opened last, so it needs closing only when all three tests
    // succeeded.
    bool ok = Libzip().source_stat(FMemory, &st) == 0 && (st.valid & ZIP_STAT_SIZE) && Libzip().source_open(FMemory) == 0;
    if (ok) {
        FData.resize(qsizetype(st.size));
        const zip_int64_t n = st.size == 0 ? 0 : Libzip().source_read(FMemory, FData.data(), st.size);
        // A short read counts as a failure too, so FData is either complete or cleared.
        ok = n == zip_int64_t(st.size);
        Libzip().source_close(FMemory);
    }
    Libzip().source_free(FMemory);
    FMemory = nullptr;
    if (!ok) {
        FData.clear();
        Fail(QStringLiteral("Het zip-bestand \"%s\" kan niet geschreven worden"), {FFileName});
    }
}

// --- reader

TZipReader::TZipReader(const QString& fileName, const TZipLimits& limits)
    : FFileName(fileName)
    , FLimits(limits)
{
    int error = 0;
    FZip = Libzip().open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &error);
    if (FZip == nullptr)
        Fail(QStringLiteral("Het zip-bestand \"%s\" kan niet geopend worden: %s"), {fileName, ZipErrorText(error)});
    ReadEntries();
}

// The source points into FData without copying it, so FData must stay unchanged while the archive
// is open. That is why the bytes are kept in a member and passed with constData, which does not
// detach.
TZipReader::TZipReader(const QByteArray& data, const QString& name, const TZipLimits& limits)
    : FFileName(name)
    , FData(data)
    , FLimits(limits)
{
    zip_error_t error;
    Libzip().error_init(&error);
    zip_source_t* source = Libzip().source_buffer_create(FData.constData(), zip_uint64_t(FData.size()), 0, &error);
    if (source != nullptr) {
        FZip = Libzip().open_from_source(source, ZIP_RDONLY, &error);
        if (FZip == nullptr)
            Libzip().source_free(source);
    }
    if (FZip == nullptr) {
        const QString text = QString::fromUtf8(Libzip().error_strerror(&error));
        Libzip().error_fini(&error);
        Fail(QStringLiteral("Het zip-bestand \"%s\" kan niet geopend worden: %s"), {name, text});
    }
    Libzip().error_fini(&error);
    ReadEntries();
}

void TZipReader::ReadEntries()
{
    const QString& fileName = FFileName;
    const zip_int64_t count = Libzip().get_num_entries(FZip, 0);
    if (count > FLimits.MaxEntries) {
        // Both constructors call this, and the destructor does not run when a constructor throws;
        // the archive must be released before raising. Exactly MaxEntries entries are still
        // accepted.
        Libzip().discard(FZip);
        FZip = nullptr;
        Fail(QStringLiteral("Het zip-bestand \"%s\" bevat te veel bestanden (meer dan %d)"), {fileName, FLimits.MaxEntries});
    }
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        Libzip().stat_init(&st);
        if (Libzip().stat_index(FZip, zip_uint64_t(i), 0, &st) != 0)
            continue;
        TZipEntryInfo info;
        info.Name = QString::fromUtf8(st.name);
        // A field of the stat record means something only when its flag is set in valid; a size
        // that is absent becomes 0.
        info.Size = (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0;
        info.CompressedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? qint64(st.comp_size) : 0;
        if (st.valid & ZIP_STAT_MTIME)
            info.Modified = QDateTime::fromSecsSinceEpoch(qint64(st.mtime));
        info.IsDir = info.Name.endsWith(QLatin1Char('/'));
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (Libzip().file_get_external_attributes(FZip, zip_uint64_t(i), 0, &opsys, &attributes) == 0
            && opsys == ZIP_OPSYS_UNIX) {
            // Unix archivers keep the file mode in the upper 16 bits. For example 0xA1FF0000
            // shifts to 0xA1FF, octal 120777, which is a symbolic link.
            const mode_t mode = mode_t(attributes >> 16);
            info.IsLink = S_ISLNK(mode);
        }
        FEntries.append(info);
    }
}

TZipReader::~TZipReader()
{
    if (FZip != nullptr)
        Libzip().discard(FZip);
}

// Compares names exactly, case included. When a name occurs twice this gives the first entry,
// whereas ExtractAll keeps the last.
int TZipReader::IndexOf(const QString& entryName) const
{
    for (int i = 0; i < FEntries.size(); ++i)
        if (FEntries.at(i).Name == entryName)
            return i;
    return -1;
}

// Adds the inflated bytes to the caller's total, so one total passed through several calls limits
// them together. The limits are tested after each chunk on what really came out, so an entry is
// stopped at most 65,536 bytes past a limit.
QByteArray TZipReader::ReadIndex(int index, qint64& total) const
{
    const TZipEntryInfo& info = FEntries.at(index);
    zip_file_t* file = Libzip().fopen_index(FZip, zip_uint64_t(index), 0);
    if (file == nullptr)
        Fail(QStringLiteral("\"%s\" kan niet gelezen worden uit het zip-bestand: %s"), {info.Name, ArchiveErrorText(FZip)});
    QByteArray data;
    char chunk[65536];
    for (;;) {
        const zip_int64_t n = Libzip().fread(file, chunk, sizeof chunk);
        if (n < 0) {
            const QString text = QString::fromUtf8(Libzip().error_strerror(Libzip().file_get_error(file)));
            Libzip().fclose(file);
            Fail(QStringLiteral("\"%s\" kan niet gelezen worden uit het zip-bestand: %s"), {info.Name, text});
        }
        if (n == 0)
            break;
        data.append(chunk, int(n));
        total += n;
        const qint64 size = data.size();
        const bool tooBig = size > FLimits.MaxEntrySize || total > FLimits.MaxTotalSize;
        // With MaxRatio 100 and 5,000 compressed bytes the product is 500,000, but the exemption
        // still lets the entry reach 1,048,576 bytes. With full chunks the sixteenth lands exactly
        // there and passes; the seventeenth stops it. The qMax keeps a compressed size of 0 from
        // making the bound 0.
        const bool tooDense = size > RatioExemptSize && size > qMax<qint64>(info.CompressedSize, 1) * FLimits.MaxRatio;
        // The last test holds an entry to its declared size; where none was declared, Size is 0
        // and the first byte read ends it.
        if (tooBig || tooDense || size > info.Size) {
            Libzip().fclose(file);
            Fail(QStringLiteral("\"%s\" in het zip-bestand is groter dan toegelaten; uitpakken gestopt"), {info.Name});
        }
    }
    Libzip().fclose(file);
    return data;
}

QByteArray TZipReader::Read(const QString& entryName) const
{
    const int index = IndexOf(entryName);
    if (index < 0)
        Fail(QStringLiteral("\"%s\" komt niet voor in het zip-bestand \"%s\""), {entryName, FFileName});
    if (FEntries.at(index).IsLink)
        Fail(QStringLiteral("Het zip-bestand bevat een koppeling \"%s\"; uitpakken geweigerd"), {entryName});
    // A fresh total for each call: MaxTotalSize does not add up over separate reads.
    qint64 total = 0;
    return ReadIndex(index, total);
}

namespace {

// Whether the path, once its existing part is resolved (links included),
// lies in the root folder.
bool InsideRoot(const QString& path, const QString& root)
{
    QString at = path;
    // Climbs to the nearest part that exists. exists() follows links and is false for a dangling
    // one, so isSymLink stops the climb there; its canonical path is then empty and the answer is
    // false.
    while (!QFileInfo::exists(at) && !QFileInfo(at).isSymLink()) {
        const QString parent = QFileInfo(at).absolutePath();
        if (parent == at)
            return false;
        at = parent;
    }
    const QString real = QFileInfo(at).canonicalFilePath();
    // The root must be canonical as well. The added slash keeps "/data/inbox" from counting as
    // inside "/data/in".
    return !real.isEmpty() && (real == root || real.startsWith(root + QLatin1Char('/')));
}

// What an extraction did to the target folder, to be undone when it cannot
// finish: the folders it made, the files it put in place and the files
// those replaced (kept aside until the end).
struct TExtraction
{
    QStringList MadeFolders;
    QStringList Placed;
    QList<QPair<QString, QString>> Replaced; // original path, where it was kept

    bool MakeFolder(const QString& folder)
    {
        // Ordered from the outside in: for "/a/b/c" with only "/a" present it holds "/a/b",
        // "/a/b/c". Each folder is recorded as soon as it is made, so a failure further on can
        // still be undone.
        QStringList missing;
        QString at = QDir::cleanPath(folder);
        while (!QFileInfo::exists(at)) {
            missing.prepend(at);
            const QString parent = QFileInfo(at).absolutePath();
            if (parent == at)
                break;
            at = parent;
        }
        for (const QString& path : std::as_const(missing)) {
            if (!QDir().mkdir(path))
                return false;
            MadeFolders << path;
        }
        return true;
    }

    // Placed files go first, because QFile::rename does not overwrite and the kept files need
    // their old paths free.
    void UndoFiles()
    {
        for (auto it = Placed.crbegin(); it != Placed.crend(); ++it)
            QFile::remove(*it);
        for (const auto& [original, kept] : std::as_const(Replaced))
            QFile::rename(kept, original);
    }

    // Deepest folders first, since rmdir removes only empty ones; a folder that meanwhile holds
    // something else stays.
    void UndoFolders()
    {
        for (auto it = MadeFolders.crbegin(); it != MadeFolders.crend(); ++it)
            QDir().rmdir(*it);
    }
};

} // namespace

QStringList TZipReader::ExtractAll(const QString& targetFolder) const
{
    // All names first: a hostile archive writes nothing at all.
    QStringList paths;
    for (const TZipEntryInfo& info : FEntries) {
        if (info.IsLink)
            Fail(QStringLiteral("Het zip-bestand bevat een koppeling \"%s\"; uitpakken geweigerd"), {info.Name});
        // One path for each entry, folders included, so that paths and FEntries share their index
        // in both loops below.
        paths.append(Zip::SafeEntryPath(targetFolder, info.Name));
    }
    // A refusal half-way (an entry over the limits, a full disk) must leave
    // nothing behind either: every entry is inflated into a folder of its
    // own inside the target first, and only when all are there do they move
    // to their places.
    TExtraction done;
    const QString target = QDir::cleanPath(QDir(targetFolder).absolutePath());
    if (!done.MakeFolder(target))
        Fail(QStringLiteral("De map \"%s\" kan niet aangemaakt worden"), {targetFolder});
    // Taken after MakeFolder because the canonical path of a folder that does not exist is empty.
    const QString root = QFileInfo(target).canonicalFilePath();
    // Declared outside the try block and optional, so the catch block can remove the staging
    // folder at a moment of its choosing.
    std::optional<QTemporaryDir> folder;
    try {
        folder.emplace(target + QStringLiteral("/.uitpakken-XXXXXX"));
        const QTemporaryDir& staging = *folder;
        if (!staging.isValid())
            Fail(QStringLiteral("In de map \"%s\" kan niet geschreven worden: %s"), {targetFolder, staging.errorString()});
        qint64 total = 0;
        for (int i = 0; i < FEntries.size(); ++i) {
            const TZipEntryInfo& info = FEntries.at(i);
            const QString path = paths.at(i);
            // A link already lying in the target folder must not lead a write elsewhere.
            if (!InsideRoot(info.IsDir ? path : QFileInfo(path).absolutePath(), root)
                || (!info.IsDir && QFileInfo(path).isSymLink()))
                Fail(QStringLiteral("Het zip-bestand bevat een onveilige naam \"%s\"; uitpakken geweigerd"), {info.Name});
            if (info.IsDir)
                continue;
            const QByteArray data = ReadIndex(i, total);
            // Staged under the entry's index rather than its name, so duplicate names and
            // subfolders cannot clash. Flushing brings out a full disk here, before any existing
            // file is touched.
            QFile out(staging.filePath(QString::number(i)));
            if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.flush())
                Fail(QStringLiteral("Het bestand \"%s\" kan niet geschreven worden: %s"), {path, out.errorString()});
        }
        QStringList written;
        for (int i = 0; i < FEntries.size(); ++i) {
            const TZipEntryInfo& info = FEntries.at(i);
            const QString path = paths.at(i);
            const QString place = info.IsDir ? path : QFileInfo(path).absolutePath();
            if (!done.MakeFolder(place))
                Fail(QStringLiteral("De map \"%s\" kan niet aangemaakt worden"), {place});
            if (info.IsDir)
                continue;
            // This test must precede the one for existing files, or the earlier entry's file would
            // be kept as if it were the user's. Say entries 2 and 5 are both a.txt: entry 2 moved
            // the old file to "vorig-2", entry 5 only replaces entry 2's file, and an undo still
            // restores the old one.
            if (done.Placed.contains(path)) {
                // The archive holds the name twice: the later entry wins.
                QFile::remove(path);
                done.Placed.removeAll(path);
                written.removeAll(path);
            } else if (QFileInfo(path).isDir()) {
                Fail(QStringLiteral("Het bestand \"%s\" kan niet geschreven worden: er staat een map met die naam"),
                     {path});
            } else if (QFileInfo::exists(path)) {
                // The old file waits in the staging folder. On success it disappears with that
                // folder when the function returns; on failure UndoFiles moves it back.
                const QString kept = staging.filePath(QStringLiteral("vorig-%1").arg(i));
                if (!QFile::rename(path, kept))
                    Fail(QStringLiteral("Het bestand \"%s\" kan niet vervangen worden"), {path});
                done.Replaced.append({path, kept});
            }
            if (!QFile::rename(staging.filePath(QString::number(i)), path))
                Fail(QStringLiteral("Het bestand \"%s\" kan niet geschreven worden"), {path});
            done.Placed << path;
            written.append(path);
        }
        return written;
    } catch (...) {
        // The order is essential: the replaced files lie in the staging folder and must be moved
        // out before it is removed, and that folder lies in the target, which rmdir can remove
        // only once it is gone.
        done.UndoFiles();
        folder.reset();
        done.UndoFolders();
        throw;
    }
}

// --- routines

namespace Zip {

// Gives the absolute path for an entry: "sub\a.txt" under "/data/in" becomes "/data/in/sub/a.txt".
// It works on text alone and does not look at links on disk; ExtractAll tests those with
// InsideRoot.
QString SafeEntryPath(const QString& targetFolder, const QString& entryName)
{
    const QString name = QString(entryName).replace(QLatin1Char('\\'), QLatin1Char('/'));
    bool bad = name.isEmpty() || name.startsWith(QLatin1Char('/')) || (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
               || name.contains(QChar(0));
    for (const QString& part : name.split(QLatin1Char('/')))
        if (part == QLatin1String(".."))
            bad = true;
    const QString root = QDir::cleanPath(QDir(targetFolder).absolutePath());
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + name);
    // The prefix test also refuses a name such as ".", which cleans to the target folder itself.
    if (bad || !path.startsWith(root + QLatin1Char('/')))
        Fail(QStringLiteral("Het zip-bestand bevat een onveilige naam \"%s\"; uitpakken geweigerd"), {entryName});
    return path;
}

// Entries get the bare file name, so of "/a/x.txt" and "/b/x.txt" only the later remains. If a
// file cannot be read, the exception destroys the writer before Close and no archive is written.
void ZipFiles(const QString& zipFile, const QStringList& files)
{
    TZipWriter writer(zipFile);
    for (const QString& file : files)
        writer.AddFile(QFileInfo(file).fileName(), file);
    writer.Close();
}

QStringList ExtractZip(const QString& zipFile, const QString& targetFolder, const TZipLimits& limits)
{
    TZipReader reader(zipFile, limits);
    return reader.ExtractAll(targetFolder);
}

} // namespace Zip
