/*
 * Unpacks a compressed report file into the text form of its component stream and picks a few root
 * properties out of that text. ExtractReportInfo runs the whole path: ExtractReportSource inflates
 * the file, checks the length prefix and converts the binary stream to text, then
 * ReportInfoFromSource splits that text into tokens and walks them. The small Is... helpers test
 * one token at an index and answer false past the end, so the value readers can look ahead without
 * checking the size. No state is kept between calls; failures in the file surface as exceptions,
 * while odd text just yields fewer tokens or empty values.
 */
#include "Reportengine.Wrpreportinfo.h"

#include "Reportengine.Appreport.h"

#include "classes/Classes.h"
#include "classes/Componenttext.h"
#include "compress/Compression.h"
#include "rtl/Format.h"

#include <QBuffer>
#include <QFile>
#include <QList>
#include <QtEndian>

namespace {

// A token of the text form, as the platform's parser splits it.
struct TToken
{
    // A String holds the decoded text without quotes; Number and Binary keep their source
    // spelling, and Char holds exactly one character.
    enum Kind { Symbol, String, Number, Char, Binary };
    Kind Type;
    QString Text;
};

bool IsIdentStart(QChar c)
{
    // ASCII letters only, so an accented letter outside quotes becomes a Char token and ends an
    // identifier.
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool IsIdentChar(QChar c)
{
    return IsIdentStart(c) || (c >= u'0' && c <= u'9');
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsHexDigit(QChar c)
{
    return IsDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// Splits the text into tokens. Quoted pieces and #codes that touch make one
// string token; "+" between them is a token of its own. Binary data in braces
// is one token. An unterminated quote ends the walk where it starts.
QList<TToken> Tokenise(const QString& text)
{
    QList<TToken> tokens;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (IsIdentStart(c)) {
            const qsizetype start = i;
            while (i < n && IsIdentChar(text.at(i)))
                ++i;
            tokens.append({TToken::Symbol, text.mid(start, i - start)});
        } else if (c == u'\'' || c == u'#') {
            QString value;
            // Loops over touching pieces, so 'a'#13#10'b' gives one token of four characters. A
            // space or "+" ends the token.
            while (i < n && (text.at(i) == u'\'' || text.at(i) == u'#')) {
                if (text.at(i) == u'\'') {
                    ++i;
                    for (;;) {
                        // The unfinished string is dropped, but the tokens before it are still
                        // returned.
                        if (i >= n)
                            return tokens;
                        if (text.at(i) == u'\'') {
                            // A doubled quote stands for one quote: 'it''s' decodes to it's. This
                            // must be tested before the quote is taken as the closing one.
                            if (i + 1 < n && text.at(i + 1) == u'\'') {
                                value += u'\'';
                                i += 2;
                                continue;
                            }
                            ++i;
                            break;
                        }
                        value += text.at(i++);
                    }
                } else {
                    ++i;
                    qsizetype start = i;
                    int base = 10;
                    // "#$41" is read in base 16 and "#65" in base 10; both give "A". The start
                    // index moves past the "$", because toUInt gets the digits alone.
                    if (i < n && text.at(i) == u'$') {
                        base = 16;
                        start = ++i;
                        while (i < n && IsHexDigit(text.at(i)))
                            ++i;
                    } else {
                        while (i < n && IsDigit(text.at(i)))
                            ++i;
                    }
                    bool ok = false;
                    const uint code = text.mid(start, i - start).toUInt(&ok, base);
                    // A code without digits, or one too large for a single UTF-16 unit, ends the
                    // walk in the same way as an open quote.
                    if (!ok || code > 0xFFFF)
                        return tokens;
                    value += QChar(static_cast<char16_t>(code));
                }
            }
            tokens.append({TToken::String, value});
        } else if (IsDigit(c) || ((c == u'-' || c == u'+') && i + 1 < n && IsDigit(text.at(i + 1))) || c == u'$') {
            const qsizetype start = i++;
            // A sign inside the number is accepted just after an E, so 1.5E+3 stays one token.
            while (i < n && (IsHexDigit(text.at(i)) || text.at(i) == u'.' || IsIdentChar(text.at(i))
                             || ((text.at(i) == u'+' || text.at(i) == u'-')
                                 && (text.at(i - 1) == u'E' || text.at(i - 1) == u'e'))))
                ++i;
            tokens.append({TToken::Number, text.mid(start, i - start)});
        } else if (c == u'{') {
            // Taking the braces as a whole keeps hex data such as "FFD8" from being read as
            // property names. Without a closing brace the rest of the text becomes the token.
            const qsizetype end = text.indexOf(u'}', i);
            const qsizetype stop = end < 0 ? n : end + 1;
            tokens.append({TToken::Binary, text.mid(i, stop - i)});
            i = stop;
        } else {
            tokens.append({TToken::Char, QString(c)});
            ++i;
        }
    }
    return tokens;
}

bool IsChar(const QList<TToken>& tokens, qsizetype i, char16_t c)
{
    return i < tokens.size() && tokens.at(i).Type == TToken::Char && tokens.at(i).Text.at(0) == c;
}

bool IsSymbol(const QList<TToken>& tokens, qsizetype i, const char* name)
{
    return i < tokens.size() && tokens.at(i).Type == TToken::Symbol
        && tokens.at(i).Text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool IsString(const QList<TToken>& tokens, qsizetype i)
{
    return i < tokens.size() && tokens.at(i).Type == TToken::String;
}

// "Name = 'text'": the text, or empty when the value is no string.
QString StringValue(const QList<TToken>& tokens, qsizetype i)
{
    // Here i is the property name, i + 1 the "=" and i + 2 the value.
    if (IsChar(tokens, i + 1, u'=') && IsString(tokens, i + 2))
        return tokens.at(i + 2).Text;
    return QString();
}

// "Description.Strings = ( 'a' 'b' + 'c' )": the lines, each ended by CR LF.
bool StringsValue(const QList<TToken>& tokens, qsizetype i, QString& lines)
{
    // The dot is no identifier character, so "Description.Strings" arrives as three tokens. When
    // the shape differs, lines is left untouched.
    if (!(IsChar(tokens, i + 1, u'.') && IsSymbol(tokens, i + 2, "Strings") && IsChar(tokens, i + 3, u'=')
          && IsChar(tokens, i + 4, u'(')))
        return false;
    QString result;
    qsizetype j = i + 5;
    while (IsString(tokens, j)) {
        result += tokens.at(j).Text;
        ++j;
        // A "+" joins the next piece to the same line, and its absence ends the line: ( 'a' 'b' +
        // 'c' ) gives "a", CR LF, "bc", CR LF. An empty list gives an empty text and still returns
        // true.
        if (IsChar(tokens, j, u'+'))
            ++j;
        else
            result += QLatin1String("\r\n");
    }
    lines = result;
    return true;
}

} // namespace

namespace Reportengine::Wrpreportinfo {

void ExtractReportSource(const QString& fileName, QIODevice& dest)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        throw EFOpenError(Sysutils::Format(QStringLiteral("Kan bestand \"%s\" niet openen: %s"),
                                           {fileName, file.errorString()}));
    }
    const QByteArray content = Compression::Inflate(file, MaxInflatedSize);
    // The prefix takes four bytes, so this check has to come before they are read.
    if (content.size() < 4)
        throw EReadError(QStringLiteral("Ongeldig rapportbestand: de lengte van het rapport ontbreekt"));
    const qint32 length = qFromLittleEndian<qint32>(content.constData());
    // The length is signed and comes from the file. With 100 unpacked bytes, 0 to 96 is accepted;
    // bytes after the stream are ignored.
    if (length < 0 || length > content.size() - 4)
        throw EReadError(QStringLiteral("Ongeldig rapportbestand: ongeldige lengte %1").arg(length));
    const QByteArray text = Componenttext::ObjectBinaryToText(content.mid(4, length));
    // The device must already be open for writing. A partial write counts as a failure too, so a
    // truncated source does not pass unnoticed.
    if (dest.write(text) != text.size())
        throw EReadError(QStringLiteral("Fout bij het schrijven van de rapportbron: %1").arg(dest.errorString()));
}

TWRPReportInfo ReportInfoFromSource(const QString& source)
{
    TWRPReportInfo info;
    const QList<TToken> tokens = Tokenise(source);
    int objects = 0;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        // Words inside quoted text are String tokens, so a title containing "object" or "Password"
        // does not disturb the walk.
        if (tokens.at(i).Type != TToken::Symbol)
            continue;
        if (IsSymbol(tokens, i, "object")) {
            // Only the root's own properties count: stop at its first child.
            if (++objects == 2)
                break;
        } else if (IsSymbol(tokens, i, "ReportCode")) {
            info.ReportCode = StringValue(tokens, i);
        } else if (IsSymbol(tokens, i, "Password")) {
            info.Password = StringValue(tokens, i);
        } else if (IsSymbol(tokens, i, "ReportTitle")) {
            info.Title = StringValue(tokens, i);
        } else if (IsSymbol(tokens, i, "Description")) {
            // The result is not needed: when the property has another shape, the description keeps
            // the value it had.
            StringsValue(tokens, i, info.Description);
        }
    }
    return info;
}

void ExtractReportInfo(const QString& fileName, TWRPReportInfo& info)
{
    // The source is held in memory. info is assigned last, so an exception on the way leaves the
    // caller's record unchanged.
    QBuffer source;
    source.open(QIODevice::WriteOnly);
    ExtractReportSource(fileName, source);
    info = ReportInfoFromSource(QString::fromLatin1(source.data()));
}

} // namespace Reportengine::Wrpreportinfo
