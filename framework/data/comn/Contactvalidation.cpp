/*
 * Checks typed e-mail addresses and Belgian mobile numbers and answers with the first reason for
 * refusal, or an empty text when there is none. SplitEmail cuts a text into entries, cleans them
 * and passes each to CheckEmail, which tests the whole address and the name before it leaves the
 * domain to CheckDomain. CheckGSMNummer first strips the separators and then judges the digits
 * that are left. The tests run in a fixed order, and later ones rely on what earlier ones have
 * ruled out.
 */
#include "Contactvalidation.h"

#include <QRegularExpression>

namespace {

// Compares code ranges because QChar::isLetter would also accept letters such as "é".
bool IsAsciiLetterOrDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
}

// The dot is accepted here at any place; CheckEmail tests its position afterwards.
bool IsNameChar(QChar c)
{
    return IsAsciiLetterOrDigit(c) || QStringView(u"!#$%&'*+-/=?^_`{|}~.").contains(c);
}

bool IsDomainChar(QChar c)
{
    return IsAsciiLetterOrDigit(c) || c == u'-' || c == u'.';
}

QString InvalidChar(QChar c)
{
    return QStringLiteral("Het e-mailadres bevat een ongeldig teken: \"%1\"").arg(c);
}

// Expects a domain that is not empty and holds only characters that IsDomainChar accepts, as
// CheckEmail has established before the call.
QString CheckDomain(const QString& domain)
{
    if (domain.startsWith(u'.') || domain.endsWith(u'.'))
        return QStringLiteral("Het domein na de @ mag niet met een punt beginnen of eindigen");
    // With this test and the one above passed, the split below cannot give an empty label.
    if (domain.contains(QLatin1String("..")))
        return QStringLiteral("Het e-mailadres mag geen twee punten na elkaar bevatten");
    if (!domain.contains(u'.'))
        return QStringLiteral("Het domein na de @ moet een punt bevatten (zoals in school.be)");
    const QStringList labels = domain.split(u'.');
    for (const QString& label : labels) {
        if (label.size() > 63)
            return QStringLiteral("Een deel van het domein mag hoogstens 63 tekens lang zijn");
        if (label.startsWith(u'-') || label.endsWith(u'-'))
            return QStringLiteral("Een deel van het domein mag niet met een koppelteken beginnen of eindigen");
    }
    const QString& top = labels.last();
    // isLetter also knows letters outside ASCII, but those were refused earlier. "school.be"
    // passes; "school.b" and "school.b1" do not.
    bool lettersOnly = top.size() >= 2;
    for (QChar c : top)
        lettersOnly = lettersOnly && c.isLetter();
    if (!lettersOnly)
        return QStringLiteral("Het domein moet eindigen op een extensie van minstens twee letters (zoals .be)");
    return {};
}

} // namespace

QString TMailParts::Address() const
{
    return Addresses.join(u';');
}

bool TQumoEmail::ValidEmail(const QString& text)
{
    return CheckEmail(text).isEmpty();
}

QString TQumoEmail::CheckEmail(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("Het e-mailadres is leeg");
    for (QChar c : text) {
        if (c.isSpace())
            return QStringLiteral("Het e-mailadres mag geen spaties bevatten");
    }
    // Tested before the "@" count, so that two addresses in one text get this clearer message.
    if (text.contains(u';') || text.contains(u','))
        return QStringLiteral("Geef één e-mailadres in, zonder ; of ,");
    if (text.size() > 254)
        return QStringLiteral("Het e-mailadres mag hoogstens 254 tekens lang zijn");
    const qsizetype at = text.indexOf(u'@');
    if (at < 0)
        return QStringLiteral("Het e-mailadres moet een @ bevatten");
    if (text.indexOf(u'@', at + 1) >= 0)
        return QStringLiteral("Het e-mailadres mag maar één @ bevatten");
    const QString name = text.left(at);
    const QString domain = text.mid(at + 1);
    if (name.isEmpty())
        return QStringLiteral("Er staat niets voor de @");
    if (domain.isEmpty())
        return QStringLiteral("Er staat niets na de @");
    for (QChar c : name) {
        if (!IsNameChar(c))
            return InvalidChar(c);
    }
    for (QChar c : domain) {
        if (!IsDomainChar(c))
            return InvalidChar(c);
    }
    if (name.size() > 64)
        return QStringLiteral("Het deel voor de @ mag hoogstens 64 tekens lang zijn");
    if (name.startsWith(u'.') || name.endsWith(u'.'))
        return QStringLiteral("Het deel voor de @ mag niet met een punt beginnen of eindigen");
    if (name.contains(QLatin1String("..")))
        return QStringLiteral("Het e-mailadres mag geen twee punten na elkaar bevatten");
    return CheckDomain(domain);
}

// Works in two passes: all entries are cleaned first, then each is checked. The addresses reach
// `parts` only when all of them pass, so after a failure it is empty.
bool TQumoEmail::SplitEmail(const QString& address, TMailParts& parts, QString& error, bool allowMany)
{
    parts.Addresses.clear();
    error.clear();

    static const QRegularExpression separators(QStringLiteral("[;,]"));
    QStringList entries;
    for (const QString& piece : address.split(separators)) {
        QString entry = piece.trimmed();
        // "Jan Peeters <jan.peeters@school.be>", as mail programs copy it.
        if (entry.endsWith(u'>')) {
            const qsizetype open = entry.lastIndexOf(u'<');
            if (open >= 0)
                entry = entry.mid(open + 1, entry.size() - open - 2).trimmed();
        }
        if (entry.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            entry = entry.mid(7).trimmed();
        if (!entry.isEmpty())
            entries << entry;
    }
    if (entries.isEmpty()) {
        error = QStringLiteral("Het e-mailadres is leeg");
        return false;
    }
    // Counts the entries before repeats are dropped, so the same address typed twice is refused
    // here too.
    if (!allowMany && entries.size() > 1) {
        error = QStringLiteral("Er mag maar één e-mailadres ingegeven worden");
        return false;
    }

    QStringList cleaned;
    for (QString entry : entries) {
        // Only the domain goes to lower case; the name keeps the letters as typed.
        const qsizetype at = entry.lastIndexOf(u'@');
        if (at >= 0)
            entry = entry.left(at + 1) + entry.mid(at + 1).toLower();
        const QString reason = CheckEmail(entry);
        if (!reason.isEmpty()) {
            error = entries.size() > 1 ? QStringLiteral("%1: %2").arg(entry, reason) : reason;
            return false;
        }
        if (!cleaned.contains(entry, Qt::CaseInsensitive))
            cleaned << entry;
    }
    parts.Addresses = cleaned;
    return true;
}

// Reduces the input to the national number without its first 0 and tests that. "+32 (0)475 12 34
// 56" becomes "+32475123456" and then "475123456": nine digits, starting with 4, the second a 7.
QString TQumoGSM::CheckGSMNummer(const QString& text)
{
    const QString number = text.trimmed();
    if (number.isEmpty())
        return QStringLiteral("Het GSM-nummer is leeg");

    // Digits only, with a leading "+" kept.
    QString digits;
    // On "(0)" after the country code the index moves 2 further and the loop adds 1, which skips
    // all three characters. Anywhere else the "(" is refused.
    for (qsizetype i = 0; i < number.size(); ++i) {
        const QChar c = number.at(i);
        // isDigit also accepts digits of other scripts, so the code is limited to ASCII. A "+"
        // counts only before the first digit.
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
        else if (c == u'+' && digits.isEmpty())
            digits += c;
        else if (c == u'(' && QStringView(number).mid(i).startsWith(u"(0)")
                 && (digits == QLatin1String("+32") || digits == QLatin1String("0032")))
            i += 2;
        else if (!QStringView(u" ./-").contains(c))
            return QStringLiteral("Het GSM-nummer bevat een ongeldig teken: \"%1\"").arg(c);
    }

    QString national;
    if (digits.startsWith(u'+') || digits.startsWith(QLatin1String("00"))) {
        const QString country = digits.startsWith(u'+') ? digits.mid(1) : digits.mid(2);
        if (!country.startsWith(QLatin1String("32")))
            return QStringLiteral("Enkel Belgische GSM-nummers (+32) zijn toegelaten");
        national = country.mid(2);
        // A 0 written as "(0)" never gets here, because the loop above has skipped it; this
        // catches "+32 0475...".
        if (national.startsWith(u'0'))
            return QStringLiteral("Na +32 of 0032 volgt het nummer zonder de eerste 0 (+32 4xx xx xx xx)");
    } else if (digits.startsWith(u'0')) {
        national = digits.mid(1);
    } else {
        return QStringLiteral("Een GSM-nummer begint met 04, +324 of 00324");
    }
    if (!national.startsWith(u'4'))
        return QStringLiteral("Dit is geen GSM-nummer: een Belgisch GSM-nummer begint met 04");
    // Nine, because the first 0 is no longer part of `national`. This test also makes sure that
    // at(1) below exists.
    if (national.size() != 9)
        return QStringLiteral("Een GSM-nummer telt tien cijfers (04xx xx xx xx)");
    if (national.at(1) < u'5')
        return QStringLiteral("Een Belgisch GSM-nummer begint met 045 tot 049");
    return {};
}
