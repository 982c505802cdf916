#include "devices/Desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace Desktop {

namespace {

std::function<bool(const QString&)>& Opener()
{
    static std::function<bool(const QString&)> opener;
    return opener;
}

bool OpenLocal(const QString& path)
{
    if (Opener())
        return Opener()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace

bool OpenDocument(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return false;
    return OpenLocal(info.absoluteFilePath());
}

bool OpenFolder(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return false;
    return OpenLocal(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
}

bool OpenLink(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || (scheme != QLatin1String("mailto") && scheme != QLatin1String("http")
                              && scheme != QLatin1String("https")))
        return false;
    if (Opener())
        return Opener()(parsed.toString());
    return QDesktopServices::openUrl(parsed);
}

QUrl MailtoUrl(const QString& address)
{
    const QByteArray encoded = QUrl::toPercentEncoding(address.trimmed(), QByteArrayLiteral("!$'()*+,;:@"));
    return QUrl(QStringLiteral("mailto:") + QString::fromLatin1(encoded), QUrl::StrictMode);
}

bool OpenMail(const QString& address)
{
    return OpenLink(MailtoUrl(address).toString(QUrl::FullyEncoded));
}

void SetOpener(std::function<bool(const QString&)> opener)
{
    Opener() = std::move(opener);
}

} // namespace Desktop
