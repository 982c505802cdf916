/*
 * Holds stateless helpers for links, logo pictures, stored certificate blobs and enterprise
 * numbers. SetBlobKey writes the blob key to the settings file, and HasBlobKey and BlobKey read it
 * back through StoredKey, so all three apply the same IsHexKey test. ScrambleBlob and
 * UnscrambleBlob undo each other when given the same key. The two Check functions raise nothing:
 * they return an empty string for a good value and otherwise the message to show.
 */
#include "Organisatieutils.h"

#include "Adminprefs.h"
#include "comn/Cliconf.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "devices/Desktop.h"
#include "net/Secrets.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr auto cSection = "Certificaten";
constexpr auto cKeyIdent = "Blobsleutel";
constexpr int cKeyLength = 16;

bool IsHexKey(const QString& key)
{
    if (key.size() != cKeyLength)
        return false;
    for (QChar c : key)
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return false;
    return true;
}

// An empty text also gives true, so the callers decide about emptiness themselves.
bool AllDigits(const QString& value)
{
    for (QChar c : value)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString StoredKey()
{
    auto ini = Cliconf::CreateIniFile(QString(), false);
    return Secrets::ReadIni(*ini, S(cSection), S(cKeyIdent));
}

} // namespace

namespace Organisatieutils {

QString WebAddress(const QString& text)
{
    if (text.startsWith(S("http://"), Qt::CaseInsensitive) || text.startsWith(S("https://"), Qt::CaseInsensitive))
        return text;
    return S("http://") + text;
}

void OpenWeb(const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    if (!Desktop::OpenLink(WebAddress(text.trimmed())))
        Qumoutils::RaiseClientError(S("Het adres \"%1\" kan niet geopend worden").arg(text));
}

void OpenMail(const QString& address)
{
    if (TQumoEmail::ValidEmail(address))
        Desktop::OpenMail(address);
}

QString LogoPath(const QString& name)
{
    QString file = name;
    if (file.isEmpty())
        return {};
    // "\kade.png" becomes "kade.png" and ends up under the photo folder, while a network path with
    // two backslashes keeps both.
    if (file.size() > 2 && file.startsWith(QLatin1Char('\\')) && file.at(1) != QLatin1Char('\\'))
        file = file.mid(1);
    if (QDir::isAbsolutePath(file))
        return file;
    return QDir(Adminprefs::FotoMap()).filePath(file);
}

void ShowLogo(QLabel* label, const QString& name)
{
    if (!label)
        return;
    const QString path = LogoPath(name);
    // A file that exists but cannot be read as a picture also gives a null pixmap, so the label is
    // hidden then too.
    const QPixmap picture = path.isEmpty() || !QFileInfo::exists(path) ? QPixmap() : QPixmap(path);
    label->setPixmap(picture);
    label->setVisible(!picture.isNull());
}

// The key must hold at least one byte, because its size is the divisor for the position. Example:
// "A" (0x41) with key byte "1" (0x31) gives 0x70, written as "70".
QByteArray ScrambleBlob(const QString& text, const QByteArray& key)
{
    const QByteArray bytes = text.toLatin1();
    QByteArray out;
    out.reserve(bytes.size() * 2);
    static const char digits[] = "0123456789abcdef";
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto value = uchar(bytes.at(i)) ^ uchar(key.at(i % key.size()));
        out.append(digits[value >> 4]);
        out.append(digits[value & 0x0F]);
    }
    return out;
}

QString UnscrambleBlob(const QByteArray& stored, const QByteArray& key)
{
    if (stored.size() % 2 != 0)
        Qumoutils::RaiseClientError(S("Het bewaarde certificaat is beschadigd"));
    QByteArray bytes;
    bytes.reserve(stored.size() / 2);
    for (qsizetype i = 0; i < stored.size(); i += 2) {
        bool ok = false;
        const int value = QByteArray(stored.constData() + i, 2).toInt(&ok, 16);
        if (!ok)
            Qumoutils::RaiseClientError(S("Het bewaarde certificaat is beschadigd"));
        // Two digits stand for one byte, so i / 2 is the byte's position: i = 34 is byte 17, which
        // uses key byte 1 of a 16-byte key.
        bytes.append(char(uchar(value) ^ uchar(key.at((i / 2) % key.size()))));
    }
    return QString::fromLatin1(bytes);
}

bool HasBlobKey()
{
    // A setting that cannot be read counts as no key, so callers get a plain answer instead of an
    // exception.
    try {
        return IsHexKey(StoredKey());
    } catch (const std::exception&) {
        return false;
    }
}

QByteArray BlobKey()
{
    QString key;
    try {
        key = StoredKey();
    } catch (const std::exception&) {
        // An unreadable key becomes an empty one, so missing, malformed and unreadable settings
        // all end in the same message below.
        key.clear();
    }
    if (!IsHexKey(key))
        Qumoutils::RaiseClientError(
            S("De sleutel voor certificaten is niet ingesteld. Vraag de beheerder de sleutel van deze databank "
              "in te stellen."));
    // The bytes are the character codes of the 16 digits, not the 8 bytes those digits could
    // spell.
    return key.toLatin1();
}

void SetBlobKey(const QString& key)
{
    if (!IsHexKey(key))
        Qumoutils::RaiseClientError(S("De sleutel voor certificaten bestaat uit 16 hexadecimale tekens"));
    auto ini = Cliconf::CreateIniFile(QString(), false);
    Secrets::WriteIni(*ini, S(cSection), S(cKeyIdent), key);
    ini->UpdateFile();
}

QString CheckBedrijfsnummer(const QString& value)
{
    // The length is exact and separators are refused: "0123456789" passes, "0123.456.789" does
    // not.
    if (value.isEmpty() || (value.size() == 10 && AllDigits(value)))
        return {};
    return S("Het bedrijfsnummer moeten 10 numerieke karakters zijn");
}

QString CheckOndernemingsnummerNumeriek(const QString& value)
{
    // Unlike CheckBedrijfsnummer this accepts any length, so "123" passes here.
    if (value.isEmpty() || AllDigits(value))
        return {};
    return S("Een ondernemingsnummer kan alleen uit numerieke karakters bestaan.\r\nHet ondernemingsnummer %1 bevat "
             "niet-numerieke karakters.")
        .arg(value);
}

} // namespace Organisatieutils
