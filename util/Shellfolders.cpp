#include "Shellfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

namespace Shellfolders {

namespace {

constexpr int CSIDL[FolderTypeCount] = {
    2, 5, 6, 7, 8, 9, 11, 13, 14, 16, 19, 21, 22, 23, 24, 25, 26, 27, 28, 31,
    32, 33, 34, 35, 36, 37, 38, 39, 40, 43, 45, 46, 47, 48, 53, 54, 55, 59, 62,
};

// The desktop's folder standing in for the Windows one, if there is one.
std::optional<QStandardPaths::StandardLocation> Location(TFolderType folder)
{
    switch (folder) {
    case ftPersonal:
        return QStandardPaths::DocumentsLocation;
    case ftMyMusic:
        return QStandardPaths::MusicLocation;
    case ftMyVideo:
        return QStandardPaths::MoviesLocation;
    case ftDesktop:
        return QStandardPaths::DesktopLocation;
    case ftTemplates:
        return QStandardPaths::TemplatesLocation;
    case ftAppData:
        return QStandardPaths::GenericConfigLocation;
    case ftLocalAppData:
        return QStandardPaths::GenericDataLocation;
    case ftInternetCache:
        return QStandardPaths::GenericCacheLocation;
    case ftMyPictures:
        return QStandardPaths::PicturesLocation;
    case ftProfile:
        return QStandardPaths::HomeLocation;
    default:
        return std::nullopt;
    }
}

} // namespace

int FolderCSIDL(TFolderType folder)
{
    const int index = int(folder);
    return index >= 0 && index < FolderTypeCount ? CSIDL[index] : -1;
}

QString GetShellFolder(TFolderType folder, bool create)
{
    const auto location = Location(folder);
    if (!location)
        return QString();
    const QString path = QStandardPaths::writableLocation(*location);
    if (path.isEmpty())
        return QString();
    if (QFileInfo(path).isDir())
        return QDir::cleanPath(path);
    if (!create || !QDir().mkpath(path))
        return QString();
    return QDir::cleanPath(path);
}

} // namespace Shellfolders
