/*
 * Builds mails as MIME text, hands them to libcurl for SMTP delivery, and keeps server settings
 * and passwords in an ini file. SendMail first lets ComposeMessage turn the whole message into one
 * byte array, so a bad address raises before a curl handle exists; ReadBody then feeds that array
 * to libcurl during the transfer. Bodies and attachments become parts that carry their own
 * headers, which Multipart can nest. The failures found here leave through Fail as an EMailError.
 * The ini functions work in pairs: what the saving side seals with a password key, the loading
 * side checks and strips again.
 */
#include "Mailer.h"
#include "net/Curlapi.h"

#include "net/Secrets.h"
#include "rtl/Inifiles.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <cstring>

EMailError::~EMailError() = default;

QStringList TMailMessage::AllRecipients() const
{
    // The order To, Cc, Bcc matters to callers: the example text of the mass mailer drops the
    // first entry to be left with the Bcc addresses. Duplicates stay in. Trimming gives the
    // envelope the same form of the address that CheckAddress tested.
    QStringList result;
    for (const QList<TMailAddress>* list : {&To, &Cc, &Bcc})
        for (const TMailAddress& a : *list)
            result << a.Address.trimmed();
    return result;
}

namespace {

const QString cSendFailed = QStringLiteral("Fout bij versturen mail: ");

// The default kind serves the refusals decided here before the server is contacted, such as a bad
// address or no recipient; SendMail passes another kind when libcurl is involved.
[[noreturn]] void Fail(const QString& reason, TNetFailure failure = TNetFailure::Refused)
{
    throw EMailError(cSendFailed + reason, failure);
}

// Header values never carry line breaks of their own: folding is ours.
QString OneLine(const QString& text)
{
    QString s = text;
    // The pair goes first, so that CR LF becomes one blank and not two.
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

// Control characters, tab included, count as not plain, so a header text with a tab gets encoded.
// An empty text is plain.
bool IsPlainAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

// Base64 in lines of 76 characters, each ended by CR LF.
QByteArray Base64Lines(const QByteArray& data)
{
    const QByteArray b64 = data.toBase64();
    QByteArray out;
    // The reserve covers the line ends too: 100 bytes give 136 characters, in lines of 76 and 60,
    // and 136 + 2 + 2 = 140 is exactly what the loop writes. Empty data gives no line at all.
    out.reserve(b64.size() + b64.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b64.size(); i += 76) {
        out += b64.mid(i, 76);
        out += "\r\n";
    }
    return out;
}

// Every line end as CR LF.
QByteArray CrLf(const QString& text)
{
    QString s = text;
    // All line ends are first brought down to a single LF. Expanding LF at once would turn an
    // existing CR LF into CR CR LF.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return s.toUtf8();
}

// The bodies are base64, whose alphabet has no "-" or "_", so a body line can't be mistaken for a
// delimiter. Two 64-bit numbers in base 36 take at most 26 characters, which with the 7 of the
// prefix stays well under the 70 that MIME allows.
QByteArray Boundary()
{
    return "=_qumo_" + QByteArray::number(QRandomGenerator::global()->generate64(), 36)
           + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

// The result starts with its own Content-Type header and holds the blank line before the data, so
// it can follow the mail's main headers directly or be placed inside a Multipart. Base64 also
// keeps long lines and accented letters independent of what the server accepts.
QByteArray TextPart(const QByteArray& subtype, const QString& body)
{
    return "Content-Type: text/" + subtype + "; charset=UTF-8\r\n"
           "Content-Transfer-Encoding: base64\r\n\r\n"
           + Base64Lines(CrLf(body));
}

// A file name parameter: quoted ASCII, or RFC 2231 UTF-8 otherwise, so mail
// programs show accented names correctly.
QByteArray FileNameParam(const QByteArray& name, const QString& fileName)
{
    const QString clean = OneLine(fileName);
    // A quote or backslash would need escaping inside the quoted form, so such names take the
    // percent-encoded form as well. "Rapport.pdf" gives name="Rapport.pdf", while "Été.pdf" gives
    // name*=UTF-8''%C3%89t%C3%A9.pdf.
    if (IsPlainAscii(clean) && !clean.contains(QLatin1Char('"')) && !clean.contains(QLatin1Char('\\')))
        return name + "=\"" + clean.toLatin1() + "\"";
    return name + "*=UTF-8''" + clean.toUtf8().toPercentEncoding();
}

QByteArray AttachmentPart(const TMailAttachment& att)
{
    // A line break in the content type would end the header early, hence OneLine before it is
    // used.
    QByteArray type = OneLine(att.ContentType).trimmed().toLatin1();
    if (type.isEmpty())
        type = "application/octet-stream";
    return "Content-Type: " + type + ";\r\n " + FileNameParam("name", att.FileName) + "\r\n"
           "Content-Transfer-Encoding: base64\r\n"
           "Content-Disposition: attachment;\r\n " + FileNameParam("filename", att.FileName) + "\r\n\r\n"
           + Base64Lines(att.Data);
}

// The parts must bring their own headers and blank line, as TextPart, AttachmentPart and this
// function itself produce them. The boundary is quoted because it contains "=", which a bare
// parameter value may not hold. The last delimiter ends in an extra "--", which tells the reader
// that no part follows.
QByteArray Multipart(const QByteArray& subtype, const QList<QByteArray>& parts)
{
    const QByteArray boundary = Boundary();
    QByteArray out = "Content-Type: multipart/" + subtype + ";\r\n boundary=\"" + boundary + "\"\r\n\r\n";
    for (const QByteArray& p : parts)
        out += "--" + boundary + "\r\n" + p + "\r\n";
    out += "--" + boundary + "--\r\n";
    return out;
}

QByteArray DateHeader(const QDateTime& moment)
{
    const QDateTime at = moment.isValid() ? moment : QDateTime::currentDateTime();
    const int offset = at.offsetFromUtc();
    // The sign is taken apart first, because division and remainder of a negative offset would put
    // a minus in both numbers. An offset of -12600 seconds gives 3 hours and 30 minutes, so
    // "-0330".
    const int abs = offset < 0 ? -offset : offset;
    const QByteArray zone = QByteArray(offset < 0 ? "-" : "+")
                            + QByteArray::number(abs / 3600).rightJustified(2, '0')
                            + QByteArray::number(abs % 3600 / 60).rightJustified(2, '0');
    // Mail dates need English day and month names whatever the user's language, hence the C
    // locale.
    return QLocale::c().toString(at, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")).toLatin1() + zone;
}

void CheckAddress(const QString& address)
{
    const QString a = address.trimmed();
    const qsizetype at = a.lastIndexOf(QLatin1Char('@'));
    // There must be text on both sides of the last "@": in "a@b" it sits at 1, below 3 - 1, but
    // "@b" and "a@" fail. An empty address fails too, since the search gives -1.
    bool ok = at > 0 && at < a.size() - 1;
    // These characters would end or split an address in a header or in the envelope's angle
    // brackets, so one of them is enough to refuse it.
    for (QChar c : a)
        if (c.unicode() <= 0x20 || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char(',')
            || c == QLatin1Char(';') || c == QLatin1Char('"') || c.unicode() == 0x7f)
            ok = false;
    if (!ok)
        Fail(QStringLiteral("ongeldig mailadres \"%1\"").arg(OneLine(a)));
}

// Every further address starts on a folded line of its own, which keeps long recipient lists from
// growing into one line. One bad address makes FormatAddress raise for the whole list.
QByteArray AddressList(const QList<TMailAddress>& list)
{
    QByteArray out;
    for (const TMailAddress& a : list) {
        if (!out.isEmpty())
            out += ",\r\n ";
        out += Mailer::FormatAddress(a);
    }
    return out;
}

// Borrows the composed message and remembers how much of it was handed out; the array must outlive
// the transfer.
struct UploadSource
{
    const QByteArray* Data;
    qsizetype Pos = 0;
};

// libcurl calls this repeatedly until it returns 0, which marks the end of the data. With 100
// bytes left and room for 64 it gives 64, then 36, then 0.
size_t ReadBody(char* buffer, size_t size, size_t count, void* user)
{
    auto* src = static_cast<UploadSource*>(user);
    const size_t room = size * count;
    const size_t left = static_cast<size_t>(src->Data->size() - src->Pos);
    const size_t n = std::min(room, left);
    std::memcpy(buffer, src->Data->constData() + src->Pos, n);
    src->Pos += static_cast<qsizetype>(n);
    return n;
}

// The colons of an IPv6 address would be read as the start of the port, so "::1" becomes "[::1]".
// A host already in brackets stays as it is.
QString HostForUrl(const QString& host)
{
    const QString h = host.trimmed();
    if (h.contains(QLatin1Char(':')) && !h.startsWith(QLatin1Char('[')))
        return QLatin1Char('[') + h + QLatin1Char(']');
    return h;
}

// The server's own refusal (a 4xx/5xx reply) is a protocol answer, not a
// broken connection, whatever curl's code says; a refused login stays one.
TNetFailure FailureOf(CURL* curl, CURLcode rc)
{
    // The order decides the kind: login, certificate, TLS and timeout failures keep theirs even
    // when the server's last reply was 400 or higher. Among the remaining ones, a reply such as
    // 550 turns the failure into Protocol. The handle must still be open here, because the reply
    // code is read from it.
    if (rc == CURLE_LOGIN_DENIED)
        return TNetFailure::Login;
    const TNetFailure kind = Restclient::CurlFailure(rc);
    if (kind == TNetFailure::Certificate || kind == TNetFailure::Tls || kind == TNetFailure::Timeout)
        return kind;
    // Stays 0 when no reply came in, which leaves curl's own kind in place.
    long reply = 0;
    Curl().easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
    return reply >= 400 ? TNetFailure::Protocol : kind;
}

} // namespace

namespace Mailer {

QByteArray EncodeHeaderText(const QString& text, int firstLineUsed)
{
    const QString s = OneLine(text);
    if (IsPlainAscii(s))
        return s.toLatin1();
    // Encoded words that keep every line within 76 characters, never
    // splitting a character's UTF-8 bytes over two words. A word of n bytes
    // takes 12 + 4 * ceil(n / 3) characters; a folded line starts with a blank.
    auto capacity = [](int room) { return std::max(3, (room - 12) / 4 * 3); };
    QByteArray out;
    QByteArray chunk;
    // For "Subject: " the room is 76 - 9 = 67, so (67 - 12) / 4 * 3 = 39 bytes: 52 characters of
    // base64 plus 12, and with the 9 before it 73 in all. The minimum of 3 keeps the limit
    // positive when the header name leaves hardly any room.
    int limit = capacity(std::min(75, 76 - firstLineUsed)); // a word itself never passes 75
    // Closes the current word and starts the next on a folded line. From there on the header name
    // takes no room, so the limit becomes the full (75 - 12) / 4 * 3 = 45 bytes.
    auto flush = [&] {
        if (chunk.isEmpty())
            return;
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
        limit = capacity(75);
    };
    for (qsizetype i = 0; i < s.size();) {
        // A character outside the basic plane takes two UTF-16 units and must be converted as a
        // pair; half a pair has no valid UTF-8 form.
        const qsizetype len = (s.at(i).isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
        const QByteArray bytes = s.mid(i, len).toUtf8();
        // An empty chunk makes flush do nothing, so a 4-byte character under a limit of 3 is still
        // added and the loop moves on.
        if (chunk.size() + bytes.size() > limit)
            flush();
        chunk += bytes;
        i += len;
    }
    flush();
    return out;
}

QByteArray FormatAddress(const TMailAddress& address)
{
    CheckAddress(address.Address);
    const QByteArray addr = address.Address.trimmed().toUtf8();
    const QString name = OneLine(address.Name).trimmed();
    if (name.isEmpty())
        return addr;
    QByteArray shown;
    if (!IsPlainAscii(name)) {
        shown = EncodeHeaderText(name, 4);
        // The address goes on a line of its own when it would make the last
        // line of the name too long.
        const qsizetype lastLine = shown.size() - (shown.lastIndexOf('\n') + 1);
        return shown + (lastLine + addr.size() + 3 > 76 ? "\r\n <" : " <") + addr + ">";
    } else {
        static const QString specials = QStringLiteral("()<>[]:;@\\,.\"");
        // In a bare name these characters have a meaning of their own. The comma in "Peeters, Jan"
        // would otherwise split the name into two addresses.
        const bool needsQuotes = std::any_of(name.begin(), name.end(),
                                             [](QChar c) { return specials.contains(c); });
        shown = name.toLatin1();
        if (needsQuotes) {
            // Backslashes are doubled before quotes are escaped; the other way round, the
            // backslashes just added for the quotes would be doubled too.
            shown.replace("\\", "\\\\").replace("\"", "\\\"");
            shown = '"' + shown + '"';
        }
    }
    return shown + " <" + addr + ">";
}

// Splits without checking the addresses; a wrong one comes to light when a message is composed
// with it.
QStringList SplitAddressList(const QString& text)
{
    QStringList result;
    for (const QString& part : QString(text).replace(QLatin1Char(';'), QLatin1Char(',')).split(QLatin1Char(',')))
        if (!part.trimmed().isEmpty())
            result << part.trimmed();
    return result;
}

QByteArray ComposeMessage(const TMailMessage& message)
{
    if (message.To.isEmpty() && message.Cc.isEmpty() && message.Bcc.isEmpty())
        Fail(QStringLiteral("geen ontvanger"));

    QByteArray head;
    head += "Date: " + DateHeader(message.Date) + "\r\n";
    head += "From: " + FormatAddress(message.From) + "\r\n";
    if (!message.To.isEmpty())
        head += "To: " + AddressList(message.To) + "\r\n";
    if (!message.Cc.isEmpty())
        head += "Cc: " + AddressList(message.Cc) + "\r\n";
    if (!message.ReplyTo.Address.trimmed().isEmpty())
        head += "Reply-To: " + FormatAddress(message.ReplyTo) + "\r\n";
    // Bcc addresses don't appear in a header and so never pass FormatAddress; without this check a
    // bad one would first show up in the SMTP dialogue.
    for (const TMailAddress& a : message.Bcc)
        CheckAddress(a.Address);

    QString id = OneLine(message.MessageId).trimmed();
    if (id.isEmpty()) {
        const QString sender = message.From.Address.trimmed();
        // The cut starts at the "@" itself, which is present because FormatAddress has already
        // accepted the From address. The time and the random number together keep the id unique.
        id = QString::number(QDateTime::currentMSecsSinceEpoch(), 36) + QLatin1Char('.')
             + QString::number(QRandomGenerator::global()->generate64(), 36)
             + sender.mid(sender.lastIndexOf(QLatin1Char('@')));
    }
    head += "Message-ID: <" + id.toUtf8() + ">\r\n";
    head += "Subject: " + EncodeHeaderText(message.Subject, 9) + "\r\n";
    head += "MIME-Version: 1.0\r\n";

    QByteArray body;
    const bool hasHtml = !message.HtmlBody.isEmpty();
    // Without any body the mail still gets an empty plain part, so there is always a Content-Type
    // and a blank line after the main headers.
    const bool hasPlain = !message.PlainBody.isEmpty() || !hasHtml;
    // In multipart/alternative the last form is the preferred one, so HTML must come after plain
    // text.
    if (hasPlain && hasHtml)
        body = Multipart("alternative", {TextPart("plain", message.PlainBody), TextPart("html", message.HtmlBody)});
    else if (hasHtml)
        body = TextPart("html", message.HtmlBody);
    else
        body = TextPart("plain", message.PlainBody);

    if (!message.Attachments.isEmpty()) {
        // The finished body, possibly a multipart itself, becomes the first part, ahead of the
        // attachments.
        QList<QByteArray> parts{body};
        for (const TMailAttachment& att : message.Attachments)
            parts << AttachmentPart(att);
        body = Multipart("mixed", parts);
    }
    return head + body;
}

void SendMail(const TSMTPSettings& settings, const TMailMessage& message)
{
    if (!settings.IsConfigured())
        Fail(QStringLiteral("geen mailserver ingesteld"));
    const QString sender = message.From.Address.trimmed().isEmpty() ? settings.EffectiveSender()
                                                                     : message.From.Address.trimmed();
    CheckAddress(sender);
    const QByteArray data = ComposeMessage(message);

    CURL* curl = Curl().easy_init();
    if (!curl)
        Fail(QStringLiteral("libcurl kon niet starten"), TNetFailure::Other);
    curl_slist* rcpt = nullptr;
    // Captures by reference, so it frees the recipient list as it stands on leaving, also when
    // Fail throws. It is set up after the null check and therefore always has a handle to close.
    const auto cleanup = qScopeGuard([&] {
        Curl().slist_free_all(rcpt);
        Curl().easy_cleanup(curl);
    });

    const bool implicit = settings.Security == TMailSecurity::ImplicitTls;
    const QByteArray url = QStringLiteral("%1://%2:%3")
                               .arg(implicit ? QStringLiteral("smtps") : QStringLiteral("smtp"),
                                    HostForUrl(settings.Host))
                               .arg(settings.Port > 0 ? settings.Port : (implicit ? 465 : 587))
                               .toUtf8();
    const QByteArray from = "<" + sender.toUtf8() + ">";
    // This is how Bcc recipients get the mail, since the headers don't name them. slist_append
    // copies the text, so the temporary may go, and its result must be kept because it is the
    // list's head.
    for (const QString& r : message.AllRecipients())
        rcpt = Curl().slist_append(rcpt, ("<" + r.toUtf8() + ">").constData());
    const QByteArray user = settings.UserName.toUtf8();
    const QByteArray password = settings.Password.toUtf8();
    const QByteArray caFile = settings.CAFile.toUtf8();
    // libcurl writes to this buffer and reads through source by pointer, so both have to live
    // until easy_perform returns.
    char error[CURL_ERROR_SIZE] = {};
    UploadSource source{&data};

    Curl().easy_setopt(curl, CURLOPT_URL, url.constData());
    Curl().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    Curl().easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    // Keeps libcurl from using signals for its timeouts, which don't go together with several
    // threads.
    Curl().easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The star switches off every proxy, including those set in the environment.
    Curl().easy_setopt(curl, CURLOPT_NOPROXY, "*");
    // Demands TLS for the whole session: when STARTTLS can't be had, the transfer fails instead of
    // going on in plain text.
    Curl().easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    Curl().easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    Curl().easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        Curl().easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    Curl().easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.TimeoutMs));
    // Connecting gets at most 30 seconds of the total: the default of 60000 gives 30000 here, a
    // total of 10000 gives 10000.
    Curl().easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::min(settings.TimeoutMs, 30000)));
    if (!user.isEmpty()) {
        Curl().easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        Curl().easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    Curl().easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    Curl().easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
    Curl().easy_setopt(curl, CURLOPT_READFUNCTION, &ReadBody);
    Curl().easy_setopt(curl, CURLOPT_READDATA, &source);
    Curl().easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    Curl().easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(data.size()));

    const CURLcode rc = Curl().easy_perform(curl);
    if (rc != CURLE_OK) {
        // libcurl may leave the buffer empty, and then the general text for the code serves. The
        // password replacement skips an empty password, since replacing an empty text would put
        // the stars between all characters.
        QString reason = QString::fromUtf8(error).trimmed();
        if (reason.isEmpty())
            reason = QString::fromUtf8(Curl().easy_strerror(rc));
        // Never echo what the user typed as password, even if a server did.
        if (!settings.Password.isEmpty())
            reason.replace(settings.Password, QStringLiteral("***"));
        Fail(reason, FailureOf(curl, rc));
    }
}

} // namespace Mailer

namespace {

// The password is sealed together with the caller's password key, so a
// sealed value copied into the section of another kind of mail does not open
// there: as with the old encoding, loading needs the key that saving used.
const QChar cKeySeparator(0x1f);

// Gives the password only when the opened text starts with the same key and the separator. The
// separator matters when one key begins with another: a value sealed under "abc" doesn't open with
// "ab".
QString LoadSealedPassword(TCustomIniFile& ini, const QString& section, const QString& ident,
                           const QString& passwordKey)
{
    QString stored;
    try {
        stored = Secrets::Read(ini.ReadString(section, ident, QString())).Plain;
    } catch (const ESecretError&) {
        // A value in a form we cannot open (the old program's scrambling, a
        // key file of another user): the user types the password again.
        return {};
    }
    if (stored.isEmpty() || !stored.startsWith(passwordKey + cKeySeparator))
        return {};
    // The extra 1 skips the separator: with a key of 4 characters the password starts at position
    // 4 + 1 = 5.
    return stored.mid(passwordKey.size() + 1);
}

} // namespace

namespace Mailer {

QString LoadPassword(TCustomIniFile& ini, const QString& section, const QString& ident, const QString& passwordKey)
{
    return LoadSealedPassword(ini, section, ident, passwordKey);
}

// Key, separator and password are sealed in the order that LoadSealedPassword checks and strips.
// An empty password overwrites the old entry with an empty value and doesn't go through Seal.
void SavePassword(TCustomIniFile& ini, const QString& section, const QString& ident, const QString& passwordKey,
                  const QString& password)
{
    ini.WriteString(section, ident,
                    password.isEmpty() ? QString() : Secrets::Seal(passwordKey + cKeySeparator + password));
}

// In an existing section a missing text key empties its field, so old values don't linger.
// SenderAddress and TimeoutMs aren't read from the section and keep what the caller had.
void LoadSMTPConfig(TCustomIniFile& ini, const QString& section, const QString& passwordKey, TSMTPSettings& settings)
{
    if (!ini.SectionExists(section))
        return;
    settings.Host = ini.ReadString(section, QStringLiteral("smtpserver"), QString());
    settings.UserName = ini.ReadString(section, QStringLiteral("smtpusername"), QString());
    settings.Password = LoadPassword(ini, section, QStringLiteral("smtpPassword"), passwordKey);
    settings.Port = ini.ReadInteger(section, QStringLiteral("smtptls"), 587);
    settings.DisplayName = ini.ReadString(section, QStringLiteral("smtpdisplayname"), QString());
    settings.Bcc = ini.ReadString(section, QStringLiteral("smtpbcc"), QString());
    settings.CAFile = ini.ReadString(section, QStringLiteral("smtpcafile"), QString());
    // Case and surrounding blanks don't matter. An explicit value wins over the port, so
    // "starttls" with 465 stays STARTTLS, and an unknown word also gives STARTTLS.
    const QString security = ini.ReadString(section, QStringLiteral("smtpsecurity"), QString()).trimmed().toLower();
    // Without the key: the submission port speaks STARTTLS, 465 is TLS from the start.
    if (security == QLatin1String("tls") || (security.isEmpty() && settings.Port == 465))
        settings.Security = TMailSecurity::ImplicitTls;
    else
        settings.Security = TMailSecurity::StartTls;
}

void SaveSMTPConfig(TCustomIniFile& ini, const QString& section, const QString& passwordKey,
                    const TSMTPSettings& settings)
{
    ini.WriteString(section, QStringLiteral("smtpserver"), settings.Host);
    ini.WriteString(section, QStringLiteral("smtpusername"), settings.UserName);
    SavePassword(ini, section, QStringLiteral("smtpPassword"), passwordKey, settings.Password);
    ini.WriteInteger(section, QStringLiteral("smtptls"), settings.Port);
    ini.WriteString(section, QStringLiteral("smtpdisplayname"), settings.DisplayName);
    ini.WriteString(section, QStringLiteral("smtpbcc"), settings.Bcc);
    // Removing the key, rather than leaving the old one, makes the next load fall back to the
    // system's certificates.
    if (!settings.CAFile.isEmpty())
        ini.WriteString(section, QStringLiteral("smtpcafile"), settings.CAFile);
    else
        ini.DeleteKey(section, QStringLiteral("smtpcafile"));
    // Written every time, so settings saved here no longer depend on the guess from the port when
    // they are loaded.
    ini.WriteString(section, QStringLiteral("smtpsecurity"),
                    settings.Security == TMailSecurity::ImplicitTls ? QStringLiteral("tls")
                                                                    : QStringLiteral("starttls"));
}

} // namespace Mailer
