/*
 * Masks secrets in recorded HTTP exchanges and writes them as readable text to a device.
 * THttpFileLog::Write drives it: Redact makes a masked copy of the entry, FormatEntry turns that
 * copy into lines, and only then is anything written. Masking works in two ways: by exact values
 * the caller has registered, and by shape or name, such as login schemes, tokens, named fields and
 * national numbers. Bodies are handled as JSON or XML where they look like it, and otherwise as
 * free text. CarriesSecret follows the same routes but only answers whether there is something to
 * mask.
 */
#include "Httplog.h"

#include "Restclient.h"

#include <QDateTime>
#include <QFileDevice>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Case, hyphens and underscores are dropped before comparing, so "INSZ-Nr" becomes "insznr" and
// matches. The listed names must match in full, because short ones such as "rrn" could turn up
// inside unrelated words.
bool IsNationalNumberName(const QString& name)
{
    QString n = name.toLower();
    n.remove(QLatin1Char('-'));
    n.remove(QLatin1Char('_'));
    static const char* const names[] = {"rijksregisternummer", "rijksregisternr", "rrnr", "rrn", "insz",
                                        "insznummer", "insznr", "nationalnumber", "nationalregisternumber",
                                        "ssin", "nisnr"};
    for (const char* candidate : names)
        if (n == QLatin1String(candidate))
            return true;
    // This one word is distinctive enough to be searched for anywhere, so a longer field name
    // built around it counts too.
    return n.contains(QLatin1String("rijksregister"));
}

// A Belgian national number: birth date, serial and a check number that is
// 97 minus the first nine digits modulo 97 (with a 2 in front for people
// born from 2000 on).
bool ValidNationalNumber(const QString& digits)
{
    if (digits.size() != 11)
        return false;
    // Needs 64 bits: with the 2 in front the base can reach 2999999999, which does not fit a
    // signed 32-bit int.
    const qint64 base = digits.left(9).toLongLong();
    const int check = digits.right(2).toInt();
    // For the nine digits 000000001 the check is 96 (97 - 1), or 28 with the 2 in front, since
    // 2000000001 % 97 is 69. A remainder of 0 gives 97, not 00. Either form is accepted because
    // the digits alone do not tell the century.
    return 97 - base % 97 == check || 97 - (2000000000LL + base) % 97 == check;
}

// Runs the patterns one after another, each on the result of the one before. The text may be of
// any kind, so this also serves as the fallback for bodies that do not parse.
QString MaskFreeText(QString text)
{
    const QString mask = Httplog::Mask();

    // The scheme word and the space after it are captured and put back, so the log still shows
    // which kind of login was used.
    static const QRegularExpression scheme(QStringLiteral(R"((\b(?:Bearer|Basic|Digest|Token)\s+)[A-Za-z0-9._~+/=:-]+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    text.replace(scheme, QStringLiteral("\\1") + mask);

    // The third part may be empty, so a token that ends in its second dot is masked as well.
    static const QRegularExpression jwt(QStringLiteral(R"(eyJ[A-Za-z0-9_-]+\.[A-Za-z0-9_-]+\.[A-Za-z0-9_-]*)"));
    text.replace(jwt, mask);

    // name=value pairs (queries, form fields, addresses in error texts).
    static const QRegularExpression pair(QStringLiteral(R"(([A-Za-z_][\w.\-\[\]]*)=([^&\s"'<>]*))"));
    {
        // Copies the text in pieces and swaps only the values. In "rrn=12345&x=1" the value runs
        // from 4 to 9: out becomes "rrn=***", last becomes 9, and "&x=1" is added at the end. The
        // text itself must stay unchanged during the loop, because the match offsets refer to it.
        // last still being 0 means nothing was masked.
        QString out;
        qsizetype last = 0;
        auto it = pair.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            if (!Httplog::IsSecretName(QUrl::fromPercentEncoding(m.captured(1).toUtf8())) || m.captured(2).isEmpty())
                continue;
            out += text.mid(last, m.capturedStart(2) - last) + mask;
            last = m.capturedEnd(2);
        }
        if (last > 0)
            text = out + text.mid(last);
    }

    // "name": "value" in JSON fragments that did not parse as a whole.
    static const QRegularExpression jsonPair(QStringLiteral(R"lit("([\w.\-]+)"\s*:\s*"((?:[^"\\]|\\.)*)")lit"));
    {
        QString out;
        qsizetype last = 0;
        auto it = jsonPair.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            if (!Httplog::IsSecretName(m.captured(1)) || m.captured(2).isEmpty())
                continue;
            out += text.mid(last, m.capturedStart(2) - last) + mask;
            last = m.capturedEnd(2);
        }
        if (last > 0)
            text = out + text.mid(last);
    }

    // Accepts the number with or without separators, as in 00.00.00-001.96. The checks on both
    // sides keep it from picking eleven digits out of a longer run.
    static const QRegularExpression national(
        QStringLiteral(R"((?<![\d])(\d{2})[ .]?(\d{2})[ .]?(\d{2})[ .-]?(\d{3})[ .-]?(\d{2})(?![\d]))"));
    {
        QString out;
        qsizetype last = 0;
        auto it = national.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            const QString digits = m.captured(1) + m.captured(2) + m.captured(3) + m.captured(4) + m.captured(5);
            // The check number decides, so that most other eleven-digit numbers, such as order or
            // phone numbers, stay readable.
            if (!ValidNationalNumber(digits))
                continue;
            out += text.mid(last, m.capturedStart(0) - last) + mask;
            last = m.capturedEnd(0);
        }
        if (last > 0)
            text = out + text.mid(last);
    }
    return text;
}

QString MaskSecretValues(QString text, const QStringList& secretValues)
{
    for (const QString& value : secretValues) {
        // Replacing a very short value would hit unrelated text all over the entry: a value "12"
        // would blank part of every number that contains it.
        if (value.size() < 4)
            continue;
        text.replace(value, Httplog::Mask());
        // The same value looks different in a query or form body: "a b&c" appears there as
        // "a%20b%26c", so both spellings are replaced.
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(value));
        if (encoded != value)
            text.replace(encoded, Httplog::Mask());
    }
    return text;
}

// Walks the tree and returns a masked copy. Names and structure stay as they are, so the result is
// still valid JSON.
QJsonValue RedactJson(const QJsonValue& value, const QStringList& secretValues)
{
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            // A number or boolean under a secret name also becomes the mask string. Null is kept
            // because it reveals nothing, and objects and arrays are entered so that their own
            // names decide.
            if (Httplog::IsSecretName(it.key()) && !it.value().isNull() && !it.value().isObject()
                && !it.value().isArray())
                it.value() = Httplog::Mask();
            else
                it.value() = RedactJson(it.value(), secretValues);
        }
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto it = array.begin(); it != array.end(); ++it)
            *it = RedactJson(*it, secretValues);
        return array;
    }
    if (value.isString())
        return Httplog::RedactText(value.toString(), secretValues);
    return value;
}

// Whether a JSON value holds what RedactJson would mask; an empty value
// under a secret's name holds nothing.
bool JsonCarriesSecret(const QJsonValue& value, const QStringList& secretValues)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QJsonValue item = it.value();
            if (Httplog::IsSecretName(it.key()) && !item.isNull() && !item.isObject() && !item.isArray()) {
                if (!(item.isString() && item.toString().isEmpty()))
                    return true;
            } else if (JsonCarriesSecret(item, secretValues)) {
                return true;
            }
        }
        return false;
    }
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray()) {
            if (JsonCarriesSecret(item, secretValues))
                return true;
        }
        return false;
    }
    if (value.isString())
        return Httplog::RedactText(value.toString(), secretValues) != value.toString();
    return false;
}

// Only elements that hold plain text match, and the closing tag must repeat the opening one,
// prefix included. In <ns:rrn>123</ns:rrn> the name tested is "rrn" and only "123" is replaced.
QString RedactXml(QString text)
{
    // The content of elements named as secrets (<wachtwoord>..</wachtwoord>,
    // <ns:Password>..</ns:Password>), whatever their namespace prefix.
    static const QRegularExpression element(
        QStringLiteral(R"(<((?:[\w.\-]+:)?([\w.\-]+))(\s[^<>]*)?>([^<]*)</\1\s*>)"));
    QString out;
    qsizetype last = 0;
    auto it = element.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        if (!Httplog::IsSecretName(m.captured(2)) || m.captured(4).isEmpty())
            continue;
        out += text.mid(last, m.capturedStart(4) - last) + Httplog::Mask();
        last = m.capturedEnd(4);
    }
    return last > 0 ? out + text.mid(last) : text;
}

// Returns the first header of that name, ignoring case as HTTP does, or an empty string when there
// is none; RedactBody then goes by the first character of the body.
QString HeaderValue(const QList<QPair<QString, QString>>& headers, const QString& name)
{
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return QString();
}

} // namespace

namespace Httplog {

QString Mask()
{
    return QStringLiteral("***");
}

bool IsSecretName(const QString& name)
{
    return Restclient::IsCredentialName(name) || IsNationalNumberName(name);
}

// Known values go first, while they are still whole. With the value "rrn=12&ab", the patterns
// alone would leave "rrn=***&ab", and the full value could no longer be found in it.
QString RedactText(const QString& text, const QStringList& secretValues)
{
    return MaskFreeText(MaskSecretValues(text, secretValues));
}

// Keeps the user name and masks the password: "user:abc@" becomes "user:***@". The split is at the
// first colon, so further colons belong to the password. Secrets in the query are left to
// MaskFreeText.
QString RedactURL(const QString& url)
{
    QString text = url;
    // user:password@ in the authority
    static const QRegularExpression userInfo(QStringLiteral(R"(^([A-Za-z][A-Za-z0-9+.\-]*://)([^/@?#]*)@)"));
    const auto m = userInfo.match(text);
    if (m.hasMatch()) {
        const QString info = m.captured(2);
        const qsizetype colon = info.indexOf(QLatin1Char(':'));
        const QString user = colon >= 0 ? info.left(colon) : info;
        text = m.captured(1) + user + (colon >= 0 ? QStringLiteral(":") + Mask() : QString())
               + QLatin1Char('@') + text.mid(m.capturedEnd(0));
    }
    return MaskFreeText(text);
}

QString RedactHeaderValue(const QString& name, const QString& value)
{
    const QString lower = name.toLower();
    if (lower == QLatin1String("authorization") || lower == QLatin1String("proxy-authorization")) {
        const qsizetype space = value.indexOf(QLatin1Char(' '));
        // "Basic abc" becomes "Basic ***"; without a space there is no scheme to keep, so the
        // whole value is replaced.
        return space > 0 ? value.left(space + 1) + Mask() : Mask();
    }
    if (lower == QLatin1String("cookie") || lower == QLatin1String("set-cookie") || IsSecretName(name))
        return value.isEmpty() ? value : Mask();
    return MaskFreeText(value);
}

QByteArray RedactBody(const QByteArray& body, const QString& contentType, const QStringList& secretValues)
{
    if (body.isEmpty())
        return body;
    const QString type = contentType.toLower();
    const QByteArray trimmed = body.trimmed();
    // The first character is tested as well, since the content type may be absent or too general.
    // A body that fails to parse falls through to the text patterns below, which recognise name
    // and value pairs in JSON fragments.
    if (type.contains(QLatin1String("json")) || trimmed.startsWith('{') || trimmed.startsWith('[')) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(body, &error);
        if (error.error == QJsonParseError::NoError) {
            const QJsonValue redacted =
                RedactJson(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()),
                           secretValues);
            return redacted.isArray() ? QJsonDocument(redacted.toArray()).toJson(QJsonDocument::Compact)
                                      : QJsonDocument(redacted.toObject()).toJson(QJsonDocument::Compact);
        }
    }
    QString text = QString::fromUtf8(body);
    if (type.contains(QLatin1String("xml")) || trimmed.startsWith('<'))
        text = RedactXml(text);
    return RedactText(text, secretValues).toUtf8();
}

// JSON is searched rather than redacted and compared: RedactBody writes it back in compact form,
// so its output can differ from the input even when nothing was masked.
bool CarriesSecret(const QByteArray& body, const QString& contentType, const QStringList& secretValues)
{
    if (body.isEmpty())
        return false;
    const QString type = contentType.toLower();
    const QByteArray trimmed = body.trimmed();
    if (type.contains(QLatin1String("json")) || trimmed.startsWith('{') || trimmed.startsWith('[')) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(body, &error);
        if (error.error == QJsonParseError::NoError) {
            return JsonCarriesSecret(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()),
                                     secretValues);
        }
    }
    const QString text = QString::fromUtf8(body);
    QString redacted = text;
    if (type.contains(QLatin1String("xml")) || trimmed.startsWith('<'))
        redacted = RedactXml(redacted);
    // Compares with the decoded text, not with the raw bytes, so invalid UTF-8 replaced while
    // decoding does not count as a secret.
    return RedactText(redacted, secretValues) != text;
}

THttpLogEntry Redact(const THttpLogEntry& entry, const QStringList& secretValues)
{
    THttpLogEntry out = entry;
    // RedactURL and RedactHeaderValue do not take the caller's values, so those are masked in a
    // separate step here and for the headers.
    out.URL = MaskSecretValues(RedactURL(entry.URL), secretValues);
    for (auto& [name, value] : out.RequestHeaders)
        value = MaskSecretValues(RedactHeaderValue(name, value), secretValues);
    for (auto& [name, value] : out.ResponseHeaders)
        value = MaskSecretValues(RedactHeaderValue(name, value), secretValues);
    out.RequestBody =
        RedactBody(entry.RequestBody, HeaderValue(entry.RequestHeaders, QStringLiteral("Content-Type")), secretValues);
    out.ResponseBody = RedactBody(entry.ResponseBody,
                                  HeaderValue(entry.ResponseHeaders, QStringLiteral("Content-Type")), secretValues);
    out.Error = RedactText(entry.Error, secretValues);
    return out;
}

// Masks nothing itself, so it must be given an entry that has been through Redact. Lines start
// with ">" for the request, "<" for the response and "!" for an error.
QString FormatEntry(const THttpLogEntry& entry, int maxBody)
{
    const auto body = [maxBody](const QByteArray& bytes) {
        // maxBody counts bytes, not characters; the note after a shortened body gives its full
        // size.
        QString text = QString::fromUtf8(bytes.left(maxBody));
        if (bytes.size() > maxBody)
            text += QStringLiteral("... (%1 bytes)").arg(bytes.size());
        return text;
    };
    // Both values go into one arg call, so a percent sequence in the URL, such as %20, is not
    // taken for a placeholder.
    QString out = QStringLiteral("> %1 %2\n").arg(entry.Method, entry.URL);
    for (const auto& [name, value] : entry.RequestHeaders)
        out += QStringLiteral("> %1: %2\n").arg(name, value);
    if (!entry.RequestBody.isEmpty())
        out += body(entry.RequestBody) + QLatin1Char('\n');
    // A status of 0 stands for no response, and then the response headers and body are left out
    // too.
    if (entry.StatusCode != 0) {
        out += QStringLiteral("< %1 (%2 ms)\n").arg(entry.StatusCode).arg(entry.ElapsedMs);
        for (const auto& [name, value] : entry.ResponseHeaders)
            out += QStringLiteral("< %1: %2\n").arg(name, value);
        if (!entry.ResponseBody.isEmpty())
            out += body(entry.ResponseBody) + QLatin1Char('\n');
    }
    if (!entry.Error.isEmpty())
        out += QStringLiteral("! %1\n").arg(entry.Error);
    return out;
}

} // namespace Httplog

// The device is held by reference and not owned: it must outlive this object and be open for
// writing.
THttpFileLog::THttpFileLog(QIODevice& device, int maxBody)
    : FDevice(device)
    , FMaxBody(maxBody)
{
}

// Affects only entries written afterwards, so a value has to be added before the first exchange
// that contains it.
void THttpFileLog::AddSecretValue(const QString& value)
{
    if (!value.isEmpty() && !FSecretValues.contains(value))
        FSecretValues << value;
}

void THttpFileLog::Write(const THttpLogEntry& entry)
{
    // Masking comes before shortening; a secret cut in two at the body limit would no longer
    // match.
    const QString text = QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QLatin1Char('\n')
                         + Httplog::FormatEntry(Httplog::Redact(entry, FSecretValues), FMaxBody);
    FDevice.write(text.toUtf8());
    // Flushing after each entry keeps the last exchanges in the file if the program stops
    // abruptly. Only file devices have flush, hence the cast; other devices just get the write.
    if (auto* file = dynamic_cast<QFileDevice*>(&FDevice))
        file->flush();
}
