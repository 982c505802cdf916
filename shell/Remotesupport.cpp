#include "Remotesupport.h"

#include "Getver.h"
#include "comn/Qumoutils.h"
#include "net/Restclient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace Remotesupport {

namespace {
// Windows' codes for a file without (fixed) version information.
constexpr int ErrorResourceTypeNotFound = 1813;
constexpr int ErrorResourceDataNotFound = 1812;
// The support program is some tens of megabytes.
constexpr qint64 MaxDownloadSize = 512LL * 1024 * 1024;
} // namespace

QString UrlParameter()
{
    return QStringLiteral("TEAMVIEWERURL");
}

QString WantedVersion(const QString& url)
{
    const QString marker = QStringLiteral("windows/v");
    const qsizetype at = url.indexOf(marker);
    return at < 0 ? QString() : url.mid(at + marker.size(), 2);
}

QString ProgramFile()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    return exe.dir().filePath(QStringLiteral("Teamviewer_") + exe.fileName());
}

QString FileMajorVersion(const QString& file)
{
    quint32 ms = 0;
    quint32 ls = 0;
    switch (TGetVersionInfoFromFile::ReadFileVersion(file, ms, ls)) {
    case TGetVersionInfoFromFile::vrOK:
        return QString::number(ms >> 16);
    case TGetVersionInfoFromFile::vrNoResource:
        return QStringLiteral("Version size less than 0 : (%1) %2")
            .arg(ErrorResourceTypeNotFound)
            .arg(QStringLiteral("Het opgegeven brontype is niet gevonden in het bestand."));
    case TGetVersionInfoFromFile::vrNoFixedInfo:
        break;
    }
    return QStringLiteral("Get version info has failed : (%1) %2")
        .arg(ErrorResourceDataNotFound)
        .arg(QStringLiteral("De opgegeven bron is niet gevonden in het bestand."));
}

void DownloadRemoteSupport(const QString& url, const QString& file, const QString& caFile)
{
    if (url.trimmed().isEmpty())
        Qumoutils::RaiseClientError(QStringLiteral("Geen download url gevonden"));
    try {
        const QUrl address(url.trimmed());
        if (!address.isValid() || address.scheme() != QLatin1String("https"))
            Qumoutils::RaiseClientError(QStringLiteral("Het downloadadres %s is geen https-adres."), {url});
        TQumoRestClient client;
        client.SetMinTlsVersion(12);
        client.SetCAFile(caFile);
        client.SetMaxResponseSize(MaxDownloadSize);
        client.SetTimeout(10 * 60 * 1000);
        client.SetAccept(QStringLiteral("*/*"));
        const TQumoRestResponse response = client.Get(address.toString());
        if (response.StatusCode() != 200)
            Qumoutils::RaiseClientError(QStringLiteral("Downloaden van %s mislukt: %d %s"),
                                        {url, response.StatusCode(), response.StatusText()});
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(response.RawBytes()) != response.RawBytes().size() || !out.commit())
            Qumoutils::RaiseClientError(QStringLiteral("Het bestand %s kan niet geschreven worden."), {file});
    } catch (...) {
        // No file is left that could be taken for the program.
        QFile::remove(file);
        throw;
    }
}

bool PrepareRemoteSupport(const QString& url, const QString& file, const QString& caFile)
{
    if (QFileInfo::exists(file) && FileMajorVersion(file) == WantedVersion(url))
        return false;
    DownloadRemoteSupport(url, file, caFile);
    return true;
}

} // namespace Remotesupport
