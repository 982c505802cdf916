/*
 * Creates the database's folder and file with rights for their owner alone, and words storage
 * errors for the user. Prepare belongs before SQLite opens the path, since SQLite would otherwise
 * create the file with its own default rights. StorageFault combines SQLite's code, the system's
 * errno and the state of the file system, and uses Cause for the system's part.
 */
#include "Databasefiles.h"

#include "comn/Qumoutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using Qumoutils::RaiseServerError;

namespace {

constexpr mode_t FolderMode = S_IRWXU;
// The umask can only take bits away from these modes, never add any.
constexpr mode_t FileMode = S_IRUSR | S_IWUSR;

// Makes the folder and every missing folder above it, each for its user only.
void MakeFolder(const QString& folder)
{
    QStringList missing;
    QString at = QDir::cleanPath(QDir(folder).absolutePath());
    // Climbs to the first folder that exists. With only /a present, /a/b/c gives the list /a/b,
    // /a/b/c: prepending puts parents first, the order mkdir needs.
    while (!QFileInfo::exists(at)) {
        missing.prepend(at);
        const QString parent = QFileInfo(at).absolutePath();
        // The root is its own parent; without this stop the loop would not end.
        if (parent == at)
            break;
        at = parent;
    }
    for (const QString& path : std::as_const(missing)) {
        // EEXIST is no failure: another process may have made the folder since the check above.
        if (::mkdir(QFile::encodeName(path).constData(), FolderMode) != 0 && errno != EEXIST)
            RaiseServerError(QStringLiteral("De map %s voor de databank kan niet aangemaakt worden: %s"),
                             {path, Databasefiles::Cause(errno)});
    }
}

// Takes group and other bits away from a file of the database; a file that
// is not there, or not ours, is left as it is.
void Tighten(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    // lstat looks at a symbolic link itself, so a link is no regular file here and its target
    // keeps its rights.
    if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return;
    // Masking only removes rights: 0644 becomes 0600 and 0440 becomes 0400.
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::chmod(native.constData(), st.st_mode & FileMode);
}

} // namespace

namespace Databasefiles {

void Prepare(const QString& path)
{
    const QFileInfo info(path);
    MakeFolder(info.absolutePath());
    const QByteArray native = QFile::encodeName(info.absoluteFilePath());
    // O_EXCL creates the file or fails with EEXIST, so an existing database is neither opened nor
    // changed here. Passing the mode at creation leaves no moment with wider rights.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, FileMode);
    if (fd >= 0) {
        ::close(fd);
    } else if (errno != EEXIST) {
        RaiseServerError(QStringLiteral("De databank %s kan niet aangemaakt worden: %s"), {path, Cause(errno)});
    }
    // The empty suffix is the database itself; the others are SQLite's side files, which an
    // earlier run may have left behind.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        Tighten(info.absoluteFilePath() + QLatin1String(suffix));
}

QString Cause(int systemErrno)
{
    switch (systemErrno) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("de schijf is vol");
    case EROFS:
        return QStringLiteral("de schijf kan alleen gelezen worden");
    case EACCES:
    case EPERM:
        return QStringLiteral("u hebt er geen toegang toe");
    case ENOENT:
        return QStringLiteral("de map bestaat niet");
    case ENOTDIR:
        return QStringLiteral("een deel van het pad is geen map");
    case EIO:
        return QStringLiteral("de schijf gaf een lees- of schrijffout");
    default:
        return QString::fromLocal8Bit(std::strerror(systemErrno));
    }
}

// An empty result means the code is none of the storage errors handled here. A systemErrno of 0
// means no system error is known.
QString StorageFault(int sqliteCode, int systemErrno, const QString& path)
{
    const QString where = path.isEmpty() ? QStringLiteral("de databank") : QStringLiteral("de databank %1").arg(path);
    const QString notSaved = QStringLiteral("; de wijziging werd niet bewaard");
    // The low byte is the primary code: SQLITE_IOERR_WRITE, 778, becomes 10, SQLITE_IOERR.
    int code = sqliteCode & 0xff;
    // The error of the last file operation only tells more about an error
    // of the disk; for any other error it may be an old one.
    if (code == SQLITE_IOERR || code == SQLITE_CANTOPEN || code == SQLITE_FULL || code == SQLITE_READONLY) {
        // The system's error is more precise: a failed write with ENOSPC is reported as a full
        // disk, not as a read or write fault.
        if (systemErrno == ENOSPC || systemErrno == EDQUOT)
            code = SQLITE_FULL;
        else if (systemErrno == EROFS)
            code = SQLITE_READONLY;
        // SQLite may report the failed open of its journal files (with the
        // error of another attempt) on a file system mounted read-only.
        struct statvfs disk;
        // Asks about the folder, as the file itself may not exist. A full disk keeps its own
        // message.
        if (code != SQLITE_FULL && !path.isEmpty()
            && ::statvfs(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &disk) == 0
            && (disk.f_flag & ST_RDONLY))
            code = SQLITE_READONLY;
    }
    switch (code) {
    case SQLITE_FULL:
        return QStringLiteral("De schijf van %1 is vol%2. Maak ruimte vrij en probeer opnieuw.").arg(where, notSaved);
    case SQLITE_READONLY:
        return QStringLiteral("Er kan niet geschreven worden in %1: het bestand of de schijf kan alleen gelezen "
                              "worden%2.")
            .arg(where, notSaved);
    case SQLITE_IOERR:
        // Without a system error the message quotes the extended code, 778 rather than 10, which
        // tells more.
        return QStringLiteral("De schijf van %1 gaf een lees- of schrijffout (%2)%3.")
            .arg(where, systemErrno != 0 ? Cause(systemErrno) : QStringLiteral("code %1").arg(sqliteCode), notSaved);
    case SQLITE_CANTOPEN:
        // Names the database again with a capital, because it opens the sentence here.
        return QStringLiteral("%1 kan niet geopend worden%2.")
            .arg(path.isEmpty() ? QStringLiteral("De databank") : QStringLiteral("De databank %1").arg(path),
                 systemErrno != 0 ? QStringLiteral(": ") + Cause(systemErrno) : QString());
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("Het bestand van %1 is beschadigd of is geen databank.").arg(where);
    case SQLITE_NOMEM:
        return QStringLiteral("Het geheugen is op; de wijziging werd niet bewaard.");
    default:
        return QString();
    }
}

} // namespace Databasefiles
