/*
 * Turns texts, amounts, dates, reference numbers and phone numbers into the form that expressions,
 * exported lines, fixed-width fields and screens need. The functions keep no state between calls;
 * most return a new value, while the copy routines and VervangScheidingsteken write into what the
 * caller passes. Some build on others: ChangePhoneFormat filters with RemoveSpecChars and groups
 * with FormatTelNR, and Vervaldatum steps from month end to month end with LaatsteDag.
 */
#include "checks/Omrekening.h"

#include "checks/Cijfers.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Textutils.h"
#include "types/Dbchecks.h"

#include <algorithm>
#include <limits>

namespace {

using Cijfers::IsDigit;

// Trims blanks and control bytes at both ends. The cast to unsigned char matters where char is
// signed: an accented letter above 0x7F would be negative there, count as below a blank and be cut
// off.
QByteArray TrimBytes(const QByteArray& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && static_cast<unsigned char>(text.at(begin)) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(text.at(end - 1)) <= ' ')
        --end;
    return text.mid(begin, end - begin);
}

// How many characters a copy may write: what the caller asks, never more
// than the text has or the array holds.
qsizetype CopyCount(qsizetype wanted, qsizetype available, qsizetype room)
{
    // A negative count becomes 0, so nothing is copied.
    return std::max<qsizetype>(0, std::min({wanted, available, room}));
}

// Cuts the text into pieces of the given sizes with a blank between them: "470123456" with 3, 2,
// 2, 2 gives "470 12 34 56". The sizes must add up to the length, as characters beyond them are
// dropped.
QString Grouped(const QString& text, std::initializer_list<int> groups)
{
    QString result;
    qsizetype pos = 0;
    for (const int size : groups) {
        if (!result.isEmpty())
            result += QLatin1Char(' ');
        result += text.mid(pos, size);
        pos += size;
    }
    return result;
}

} // namespace

namespace Omrekening {

// --- texts for expressions and exported lines

QString VervangAccent(const QString& text)
{
    QString result = text;
    // Closes the quoted text, adds the quote as a character and opens the text again, so the
    // result belongs between single quotes: d'Hondt becomes d'+chr(39)+'Hondt.
    return result.replace(QLatin1Char('\''), QStringLiteral("'+chr(39)+'"));
}

QString SqlAccent(const QString& text)
{
    QString result = text;
    return result.replace(QLatin1Char('\''), QStringLiteral("''"));
}

QString MakeReportParam(const QString& text)
{
    return SqlAccent(text);
}

QString VervangAanhalingstekens(const QString& text)
{
    QString result = text;
    return result.remove(QLatin1Char('"'));
}

QString VervangPuntkomma(const QString& text)
{
    QString result = text;
    return result.replace(QLatin1Char(';'), QLatin1Char(' '));
}

void VervangScheidingsteken(QString& line, const QString& value, const QString& separator)
{
    // Semicolons are replaced before the trim, so one at the end of the value disappears as a
    // blank: "a;b;" is added as "a b;", where the last character is the separator.
    const QString v = separator == QLatin1String(";") ? VervangPuntkomma(value) : value;
    line += Sysutils::Trim(v) + separator;
}

// Replaces one character by one, so the length stays the same: "Café & Co" becomes "Cafe   Co".
// Accented letters not listed in the switch become a blank.
QString Latin(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        switch (c.unicode()) {
        case 0xE0: case 0xE1: case 0xE2: case 0xE4: c = QLatin1Char('a'); break;
        case 0xE7: c = QLatin1Char('c'); break;
        case 0xE8: case 0xE9: case 0xEA: case 0xEB: c = QLatin1Char('e'); break;
        case 0xEE: case 0xEF: c = QLatin1Char('i'); break;
        case 0xF1: c = QLatin1Char('n'); break;
        case 0xF2: case 0xF3: case 0xF4: case 0xF6: c = QLatin1Char('o'); break;
        case 0xF9: case 0xFA: case 0xFB: case 0xFC: c = QLatin1Char('u'); break;
        default: break;
        }
        // Read after the switch, so that a letter just replaced is tested in its new form.
        const char16_t u = c.unicode();
        const bool toegelaten = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')
                                || QStringView(u" '()+,-./:?").contains(c);
        if (!toegelaten)
            c = QLatin1Char(' ');
    }
    return result;
}

QString RemoveSpecChars(const QString& text)
{
    QString result;
    // A plus counts only as the very first character; with a blank before it, it is dropped.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (IsDigit(c) || (i == 0 && c == QLatin1Char('+')))
            result += c;
    }
    return result;
}

// --- numbers and dates

Currency Afronding(Currency amount, int decimals)
{
    if (decimals >= 4)
        return amount;
    // The raw value counts ten-thousandths, so two decimals give step 100 and a negative count of
    // decimals works as 0. Halves go away from zero: 1.2350 is 12350, becomes 12400 and gives
    // 1.24, and -1.2350 gives -1.24.
    quint64 step = 1;
    for (int i = std::max(decimals, 0); i < 4; ++i)
        step *= 10;
    const qint64 raw = amount.Raw();
    // Negated as an unsigned number, because the lowest qint64 has no positive counterpart.
    const quint64 magnitude = raw < 0 ? quint64(0) - quint64(raw) : quint64(raw);
    const quint64 rounded = (magnitude + step / 2) / step * step;
    // Rounding up near the limit can pass what a qint64 holds; testing before the cast keeps the
    // conversion and the negation below in range.
    if (rounded > quint64(std::numeric_limits<qint64>::max()))
        throw EMathError(QStringLiteral("Bedrag buiten bereik"));
    return Currency::FromRaw(raw < 0 ? -qint64(rounded) : qint64(rounded));
}

int ZoekSchooljaar(const QDate& date)
{
    // The school year starts in September: 31 August 2024 gives 2023, 1 September 2024 gives 2024.
    return date.month() <= 8 ? date.year() - 1 : date.year();
}

QDate LaatsteDag(const QDate& date)
{
    return QDate(date.year(), date.month(), date.daysInMonth());
}

int LaatsteDagMaand(int year, int month)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 4: case 6: case 9: case 11: return 30;
    case 2: return QDate::isLeapYear(year) ? 29 : 28;
    // A month outside 1 to 12 gives 30 instead of an error.
    default: return 30;
    }
}

QDate Vervaldatum(const QString& eindeMaand, int dagen, int maanden, const QDate& date)
{
    QDate t = date;
    if (Sysutils::Trim(eindeMaand) == QLatin1String("1"))
        t = LaatsteDag(t);
    // Days take precedence: when they are given, maanden is ignored and the result is not moved to
    // a month end.
    if (dagen != 0)
        return t.addDays(dagen);
    // From the last day of a month, 28 days more falls in the next month: 31 January goes to 28
    // February, and that to 28 March, which LaatsteDag makes 31 March.
    for (int i = 0; i < maanden; ++i)
        t = LaatsteDag(t.addDays(28));
    return t;
}

QString DatumNaarTekst(const QDate& date)
{
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year());
}

QString PeriodeNaarTekst(int year, int month)
{
    return QStringLiteral("%1-%2").arg(year).arg(month, 2, 10, QLatin1Char('0'));
}

QString ZoekDag(const QDate& date)
{
    static const char* const namen[] = {"zondag", "maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag"};
    // Qt counts Monday as 1 and Sunday as 7; the modulo brings Sunday to index 0.
    return QString::fromLatin1(namen[date.dayOfWeek() % 7]);
}

QString ZoekMaand(const QDate& date, const QString& taal, int maand)
{
    static const char* const nl[] = {"januari", "februari", "maart",     "april",   "mei",      "juni",
                                     "juli",    "augustus", "september", "oktober", "november", "december"};
    static const char* const fr[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                     "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
    // A month other than 0 wins over the date, which is then not used.
    const int m = maand == 0 ? date.month() : maand;
    if (m < 1 || m > 12)
        return {};
    // Any language other than "N" gives French, whose names hold accents and are therefore read as
    // UTF-8.
    return taal == QLatin1String("N") ? QString::fromUtf8(nl[m - 1]) : QString::fromUtf8(fr[m - 1]);
}

// --- fixed fields

void CopyStr(std::span<QChar> dest, const QString& text)
{
    // Writes no closing zero and leaves the rest of the array untouched, so the caller must fill
    // it beforehand if old contents may not remain.
    const QString t = Sysutils::Trim(text);
    std::copy_n(t.cbegin(), CopyCount(t.size(), t.size(), qsizetype(dest.size())), dest.begin());
}

void CopyAnsiStr(std::span<char> dest, const QByteArray& text)
{
    const QByteArray t = TrimBytes(text);
    std::copy_n(t.cbegin(), CopyCount(t.size(), t.size(), qsizetype(dest.size())), dest.begin());
}

void CopyStrToArr(std::span<QChar> dest, const QString& text, int n)
{
    // The count n applies after trimming, so leading blanks do not use up places.
    const QString t = Sysutils::Trim(text);
    std::copy_n(t.cbegin(), CopyCount(n, t.size(), qsizetype(dest.size())), dest.begin());
}

void CopyAnsiStrToArr(std::span<char> dest, const QByteArray& text, int n)
{
    const QByteArray t = TrimBytes(text);
    std::copy_n(t.cbegin(), CopyCount(n, t.size(), qsizetype(dest.size())), dest.begin());
}

void CopyArrToStr(QString& dest, std::span<const QChar> source)
{
    // A field filled to its last place has no zero; the search then stops at the end of the array.
    const auto end = std::find(source.begin(), source.end(), QChar(0));
    dest = Sysutils::Trim(QString(source.data(), qsizetype(end - source.begin())));
}

QString VulAanRechts(const QString& text, int n)
{
    if (n <= 0)
        return {};
    // Cut first, because leftJustified leaves a longer text at its full length; the result is
    // exactly n characters.
    return text.left(n).leftJustified(n, QLatin1Char(' '));
}

QString VulAanLinks(const QString& text, int n)
{
    if (n <= 0)
        return {};
    // A text that is too long keeps its first n characters, although the padding goes on the left:
    // "12345" in 3 gives "123".
    return text.left(n).rightJustified(n, QLatin1Char(' '));
}

QString NumeriekVeld(const QString& text, int n)
{
    if (n <= 0)
        return {};
    return text.left(n).rightJustified(n, QLatin1Char('0'));
}

// --- numbers of the invoicing and payment screens

QString MaakDocumentNr(int kengetal, const QString& huidig, const QString& jaar, const QString& layout)
{
    // The text "1" is the signal to build the first number of a series; any other number comes
    // back unchanged.
    if (huidig != QLatin1String("1") || jaar.isEmpty() || kengetal == 0)
        return huidig;
    if (layout == QLatin1String("0")) {
        // Year 2024 with key 5 gives 2024050001. Two places hold the key, so 105 gives the same
        // number as 5.
        const qint64 y = Sysutils::StrToInt(jaar);
        return QString::number(y * 1000000 + qint64(kengetal % 100) * 10000 + 1);
    }
    // The upper limits keep the number within a signed 32-bit integer for each two-digit year:
    // 2146990001 fits and 2147990001 does not, and below 2139900001 fits and 2149900001 does not.
    if (layout == QLatin1String("1"))
        return QString::number(std::clamp(kengetal, 1, 2146)) + jaar.mid(2, 2) + QStringLiteral("0001");
    return QString::number(std::clamp(kengetal, 1, 213)) + jaar.mid(2, 2) + QStringLiteral("00001");
}

QString MaakOGMNummer(const QString& nummer)
{
    // Only a plain positive number makes a message: a sign, a blank inside or
    // a hexadecimal form would put characters other than digits in it.
    const QString t = Sysutils::Trim(nummer);
    if (t.isEmpty() || t.size() > 10 || !std::all_of(t.cbegin(), t.cend(), IsDigit))
        return {};
    const qint64 waarde = t.toLongLong();
    if (waarde <= 0 || waarde > std::numeric_limits<qint32>::max())
        return {};
    // Number 12345 is laid out as 0000012345 and leaves 26 modulo 97, which gives
    // "+++000/0012/34526+++".
    const QString digits = Dbchecks::AddZero(QString::number(waarde), 10);
    const qint64 rest = waarde % 97;
    return Sysutils::Format(QStringLiteral("+++%s/%s/%s%.2d+++"),
                            {digits.mid(0, 3), digits.mid(3, 4), digits.mid(7, 3), int(rest == 0 ? 97 : rest)});
}

QString MaakVolgendeReferte(const QString& referte)
{
    QString t = Sysutils::Trim(referte);
    // Walks back to the first digit of the run at the end. Digits earlier in the text stay as they
    // are, and without digits at the end the trimmed text is returned.
    qsizetype start = t.size();
    while (start > 0 && IsDigit(t.at(start - 1)))
        --start;
    if (start == t.size())
        return t;
    // Counting up in the text itself keeps the zeros in front and has no
    // upper limit: 9999 becomes 10000, one character longer.
    qsizetype i = t.size() - 1;
    while (i >= start && t.at(i) == QLatin1Char('9')) {
        t[i] = QLatin1Char('0');
        --i;
    }
    // The carry stopped at a digit below 9, which goes up by one: F0199 becomes F0200. If it ran
    // through the whole run, a 1 goes in front of the zeros.
    if (i >= start)
        t[i] = QChar(t.at(i).unicode() + 1);
    else
        t.insert(start, QLatin1Char('1'));
    return t;
}

// Expects the number without its leading 0. Nine digits starting with 4 become "470 12 34 56";
// eight digits become "9 123 45 67" or "51 12 34 56", depending on the first one.
QString FormatTelNR(const QString& nummer)
{
    if (nummer.size() == 9 && nummer.startsWith(QLatin1Char('4')))
        return Grouped(nummer, {3, 2, 2, 2});
    if (nummer.size() == 8) {
        if (QStringView(u"2349").contains(nummer.at(0)))
            return Grouped(nummer, {1, 3, 2, 2});
        return Grouped(nummer, {2, 2, 2, 2});
    }
    return nummer.left(11);
}

QString ChangePhoneFormat(const QString& nummer)
{
    QString d = RemoveSpecChars(nummer);
    if (d.size() >= 11 && d.size() <= 13
        && (d.startsWith(QLatin1String("+32")) || d.startsWith(QLatin1String("032")))) {
        QString rest = d.mid(3);
        if (rest.startsWith(QLatin1Char('0')))
            rest.remove(0, 1);
        // "+32 (0)9 123 45 67" ends as "+32 9 123 45 67", exactly 15 characters. A grouped
        // 470123456 would need 16, so it becomes "+32470123456".
        d = QStringLiteral("+32 ") + FormatTelNR(rest);
        // Too long to group: the digits without separators, but still without
        // the trunk 0, which has no place after a country code.
        if (d.size() > 15)
            d = QStringLiteral("+32") + rest;
        return d.left(15);
    }
    // The leading 0 is set aside for the grouping and put back: 0470123456 becomes "0470 12 34
    // 56", which just fits in 13.
    if ((d.size() == 9 || d.size() == 10) && d.startsWith(QLatin1Char('0')))
        return (QStringLiteral("0") + FormatTelNR(d.mid(1))).left(13);
    return d;
}

} // namespace Omrekening
