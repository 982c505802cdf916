/*
 * Checks a path or address and passes it to the desktop's default program through
 * QDesktopServices. Paths end in OpenLocal and web or mail addresses in OpenLink; both look at the
 * replaceable function held by Opener() first. OpenLocation sits on top: it decides whether the
 * user's text is a file or an address, refuses programs, and turns each outcome into a Dutch
 * message or an empty text. OpenDocument and OpenFolder only check that the path exists, so the
 * program check is made in OpenLocation alone.
 */
#include "devices/Desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace Desktop {

namespace {

// Returns a reference to the one stored function, so SetOpener can assign through it and both open
// routes see the change at once.
std::function<bool(const QString&)>& Opener()
{
    static std::function<bool(const QString&)> opener;
    return opener;
}

bool OpenLocal(const QString& path)
{
    // A replacement gets the plain absolute path here, not a "file:" URL; from OpenLink it gets
    // the address text.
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
    // For a file, absolutePath drops the name: "/data/a/brief.pdf" opens "/data/a".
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

bool IsProgramFile(const QString& path)
{
    static const QStringList programmaSoorten{
        QStringLiteral("exe"), QStringLiteral("com"), QStringLiteral("bat"), QStringLiteral("cmd"),
        QStringLiteral("msi"), QStringLiteral("scr"), QStringLiteral("pif"), QStringLiteral("cpl"),
        QStringLiteral("ps1"), QStringLiteral("vbs"), QStringLiteral("vbe"), QStringLiteral("js"),
        QStringLiteral("jse"), QStringLiteral("wsf"), QStringLiteral("wsh"), QStringLiteral("hta"),
        QStringLiteral("lnk"), QStringLiteral("jar"), QStringLiteral("sh"), QStringLiteral("bash"),
        QStringLiteral("run"), QStringLiteral("bin"), QStringLiteral("desktop"), QStringLiteral("appimage"),
        QStringLiteral("app"), QStringLiteral("py"), QStringLiteral("pl")};
    // suffix() is the part after the last dot, so "brief.pdf.exe" counts as "exe". This test needs
    // no existing file and also matches a folder such as "x.app".
    const QFileInfo info(path);
    if (programmaSoorten.contains(info.suffix().toLower()))
        return true;
    // An executable file without a document's suffix (shares mount every
    // file executable, so a suffix decides when there is one).
    return info.isFile() && info.isExecutable() && info.suffix().isEmpty();
}

QString OpenLocation(const QString& location)
{
    const QString text = location.trimmed();
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A drive letter ("C:") is a file name, not a scheme.
    const bool bestand = scheme.isEmpty() || scheme.size() == 1 || scheme == QLatin1String("file");
    if (!bestand) {
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto"))
            return QStringLiteral("De locatie '%1' wordt niet geopend: alleen bestanden en adressen die met "
                                  "http, https of mailto beginnen kunnen geopend worden.")
                .arg(text);
        return OpenLink(text) ? QString() : QStringLiteral("Er is geen programma om '%1' te openen.").arg(text);
    }
    const QString pad = scheme == QLatin1String("file") ? url.toLocalFile() : text;
    // Must come before OpenDocument, which would open a program like any other file.
    if (IsProgramFile(pad))
        return QStringLiteral("'%1' is een programma en wordt niet geopend.").arg(text);
    if (!QFileInfo::exists(pad))
        return QStringLiteral("Het bestand '%1' bestaat niet.").arg(text);
    return OpenDocument(pad) ? QString() : QStringLiteral("Er is geen programma om '%1' te openen.").arg(text);
}

void SetOpener(std::function<bool(const QString&)> opener)
{
    Opener() = std::move(opener);
}

} // namespace Desktop
