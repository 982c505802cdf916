#include "widgets/Qumowall.h"

#include "net/Restclient.h"
#include "rtl/Inifiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace Qumowall {

namespace {

struct TWall
{
    QString File;
    int TileMode = 0;
    int Mode = 1;
    QString Folder;
    QString Url;
};

TWall& Wall()
{
    static TWall wall;
    return wall;
}

void Changed()
{
    if (OnBackgroundoptionChange())
        OnBackgroundoptionChange()();
}

const QString Section = QStringLiteral("WallPaper");

} // namespace

QString GetBackgroundBitmapFile()
{
    return Wall().File;
}

void SetBackgroundBitmapFile(const QString& file)
{
    Wall().File = file;
    Changed();
}

int GetBackgroundTileMode()
{
    return Wall().TileMode;
}

void SetBackgroundTileMode(int mode)
{
    const int value = mode == 1 ? 1 : 0;
    if (Wall().TileMode == value)
        return;
    Wall().TileMode = value;
    Changed();
}

int WallPaperMode()
{
    return Wall().Mode;
}

void SetWallPaperMode(int mode)
{
    Wall().Mode = mode;
}

QString WallPaperFolder()
{
    return Wall().Folder;
}

QString DownloadURL()
{
    return Wall().Url;
}

void InitWallPaperVars(TCustomIniFile& ini)
{
    Wall().Mode = ini.ReadInteger(Section, QStringLiteral("Mode"), 1);
    Wall().Folder = ini.ReadString(Section, QStringLiteral("Folder"), QString());
    Wall().Url = ini.ReadString(Section, QStringLiteral("DownloadURL"), QString()).trimmed();
}

void SaveWallPaperVars(TCustomIniFile& ini)
{
    ini.WriteInteger(Section, QStringLiteral("Mode"), Wall().Mode);
    ini.WriteString(Section, QStringLiteral("Folder"), Wall().Folder);
    ini.WriteString(Section, QStringLiteral("DownloadURL"), Wall().Url);
}

bool RandomWallPaper()
{
    if (Wall().Folder.isEmpty())
        return false;
    const QFileInfoList pictures = QDir(Wall().Folder).entryInfoList(
        {QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png")},
        QDir::Files | QDir::Readable);
    if (pictures.isEmpty())
        return false;
    SetBackgroundBitmapFile(pictures.at(int(QRandomGenerator::global()->bounded(pictures.size()))).absoluteFilePath());
    return true;
}

bool DownloadWallPaper()
{
    const QUrl url(Wall().Url);
    if (!url.isValid() || url.scheme() != QLatin1String("https"))
        return false;
    try {
        TQumoRestClient client;
        client.SetMaxResponseSize(32 * 1024 * 1024);
        const TQumoRestResponse response = client.Get(url.toString());
        if (response.StatusCode() != 200 || response.RawBytes().isEmpty())
            return false;
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QDir().mkpath(folder);
        // The file's name is ours; only a picture type of the address is kept.
        QString suffix = QFileInfo(url.path()).suffix().toLower();
        if (!QStringList{QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png")}.contains(suffix))
            suffix = QStringLiteral("jpg");
        const QString file = QDir(folder).filePath(QStringLiteral("achtergrond.") + suffix);
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(response.RawBytes()) != response.RawBytes().size() || !out.commit())
            return false;
        SetBackgroundBitmapFile(file);
        return true;
    } catch (const std::exception& e) {
        qWarning("Achtergrond downloaden: %s", e.what());
        return false;
    }
}

std::function<void()>& OnBackgroundoptionChange()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace Qumowall
