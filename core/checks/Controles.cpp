/*
 * Checks Belgian and European payment data and a few document keys: identification numbers,
 * account numbers, structured messages, BICs, creditor identifiers and document numbers. Most
 * checks reduce the text to digits, split off or move the check digits and compare a remainder
 * modulo 97. The functions with a raise flag share one convention: with false a broken rule gives
 * the result false, with true a ControleException carries the explanation. Text that cannot be
 * converted to a number raises the conversion error instead, whatever the flag says. The country
 * codes for the BIC check are read from a resource on first use and then kept.
 */
#include "checks/Controles.h"

#include "checks/Cijfers.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Textutils.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtDebug>

ControleException::~ControleException() = default;

namespace {

const QString CRLF = QStringLiteral("\r\n");

using Cijfers::IsDigit;

bool IsUpper(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

// The ISO 3166-1 alpha-2 codes, from the copy of iso-codes' table the
// library carries, plus XK: the code SWIFT gives Kosovo in BICs and IBANs,
// which ISO 3166 keeps as a user-assigned code and iso-codes does not list.
QSet<QString> LoadLandcodes()
{
    // XK is put in before the file is opened, so it is known even when the resource is missing; it
    // is then the one code that is accepted.
    QSet<QString> result{QStringLiteral("XK")};
    QFile file(QStringLiteral(":/schoolcore/iso_3166-1.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Interne fout: de ISO 3166-landcodes ontbreken in de bibliotheek");
        return result;
    }
    const QJsonArray landen = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("3166-1")).toArray();
    for (const QJsonValue& land : landen) {
        const QString code = land.toObject().value(QLatin1String("alpha_2")).toString();
        if (code.size() == 2)
            result.insert(code);
    }
    // A table that is too small is reported but still used, so the codes that were read keep
    // working.
    if (result.size() < 200)
        qWarning("Interne fout: de ISO 3166-landcodes zijn onvolledig (%d)", int(result.size()));
    return result;
}

// Drops everything except 0-9, so separators do not matter: "010/8068/17183" becomes 010806817183.
QString DigitsOf(QStringView text)
{
    QString result;
    for (const QChar c : text)
        if (IsDigit(c))
            result += c;
    return result;
}

// A text of decimal digits as a 64-bit number; any other character raises
// the runtime's conversion error (no sign, blank or hexadecimal form).
qint64 StrictInt64(const QString& text)
{
    // An empty text is refused explicitly, because the loop below would let it through.
    if (text.isEmpty())
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    for (const QChar c : text)
        if (!IsDigit(c))
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return Sysutils::StrToInt64(text);
}

// A decimal number; -1 when the text is not one.
int NumberOrMinusOne(QStringView text)
{
    // Nine digits at most, since 999999999 still fits an int and ten digits might not. A sign is
    // not accepted, so -1 cannot be mistaken for a number that was read.
    if (text.isEmpty() || text.size() > 9)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (!IsDigit(c))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

QStringView Part(QStringView text, qsizetype start, qsizetype count)
{
    // A range outside the text gives an empty view, which NumberOrMinusOne turns into -1. This
    // lets TestDocumentNr subtract from the length without testing for short numbers first.
    if (start < 0 || count <= 0 || start >= text.size())
        return {};
    return text.mid(start, count);
}

// The remainder modulo 97 of a long digit text, in pieces of 15 digits that
// each carry the previous remainder in front. Every piece counts, however
// long the text: a remainder of the first 60 digits alone would call a
// longer number valid by chance.
qint64 Mod97InPieces(const QString& digits)
{
    qint64 rest = 0;
    for (qsizetype pos = 0; pos < digits.size(); pos += 15) {
        // The remainder is 96 at most, so a piece has no more than 17 digits and fits 64 bits. For
        // 000000000101111443 the first piece 101111 leaves 37, and 37443 then leaves 1.
        const QString piece = (rest != 0 ? QString::number(rest) : QString()) + digits.mid(pos, 15);
        rest = StrictInt64(piece) % 97;
    }
    return rest;
}

// Upper-case letters become their code minus 55 (A = 10 ... Z = 35).
QString LettersToDigits(const QString& text)
{
    // Other characters pass unchanged, lower-case letters and blanks included. Mod97InPieces
    // raises on them, so the text has to be in capitals and without separators.
    QString result;
    for (const QChar c : text) {
        if (IsUpper(c))
            result += QString::number(int(c.unicode()) - 55);
        else
            result += c;
    }
    return result;
}

// Lets a check end with one return statement for both modes: it throws the message or returns
// false.
bool Fail(bool raise, const QString& message)
{
    if (raise)
        throw ControleException(message);
    return false;
}

const QString SLengteNietCorrect = QStringLiteral("Lengte niet correct.");
const QString SModuloKloptNiet = QStringLiteral("Modulo 97 klopt niet.");
const QString SRestNietGelijkAan1 = QStringLiteral("Rest na modulo 97 is niet gelijk aan 1. Berekening :");

} // namespace

namespace Controles {

bool CheckDate(const QString& text)
{
    TDateTime value = 0;
    return Sysutils::TryStrToDate(text, value);
}

bool CheckTime(const QString& text)
{
    TDateTime value = 0;
    return Sysutils::TryStrToTime(text, value);
}

bool ControleIdentificatie(const QString& nummer, bool raise)
{
    // An empty number counts as correct here; whether one is required is for the caller to decide.
    if (nummer.isEmpty())
        return true;
    const QString prefix = QStringLiteral("Identificatie Dom'80 niet correct.");
    const QString digits = DigitsOf(nummer);
    if (digits.size() != 11)
        return Fail(raise, prefix + QLatin1Char(' ') + SLengteNietCorrect);
    // Eleven zeros are accepted before the sum, which would refuse them: a base of 0 asks for
    // check digits 97, not 00.
    if (digits == QLatin1String("00000000000"))
        return true;
    const qint64 basis = StrictInt64(digits.left(9));
    const qint64 controle = StrictInt64(digits.mid(9, 2));
    // The check number is 97 minus the remainder of the first nine digits, so it runs from 1 to
    // 97. A base of 000000001 needs 96.
    if (controle == 97 - basis % 97)
        return true;
    return Fail(raise, prefix + QLatin1Char(' ') + SModuloKloptNiet);
}

bool ControleBankrekening(const QString& rekening, const QString& land, const QString& soort, bool raise)
{
    // The kind D changes the wording of the message; the sum is the same as for B.
    const QString prefix = soort == QLatin1String("D") ? QStringLiteral("Domiciliëringsnummer niet correct.")
                                                       : QStringLiteral("Bankrekening niet correct.");
    if (rekening.isEmpty())
        return true;

    const bool belgisch = land == QLatin1String("B") || land == QLatin1String("BE");
    if (belgisch && (soort == QLatin1String("B") || soort == QLatin1String("D"))) {
        // A blank ends the number once it has begun: a structured message
        // typed "+++ 010/8068/17183 +++" keeps its digits.
        qsizetype firstDigit = 0;
        while (firstDigit < rekening.size() && !IsDigit(rekening.at(firstDigit)))
            ++firstDigit;
        // The search starts at the first digit, so a blank after leading plus signs does no harm.
        // A blank inside the number does cut it: "010 8068 17183" keeps three digits and fails on
        // its length.
        const qsizetype blank = rekening.indexOf(QLatin1Char(' '), firstDigit);
        const QString digits = DigitsOf(blank < 0 ? QStringView(rekening) : QStringView(rekening).left(blank));
        if (digits.size() != 12)
            return Fail(raise, prefix + QLatin1Char(' ') + SLengteNietCorrect);
        const qint64 rest = StrictInt64(digits.left(10)) % 97;
        // The last two digits must equal the remainder of the first ten, with 97 written in place
        // of 0. For 010806817183 the first ten leave 83, which matches.
        if (StrictInt64(digits.mid(10, 2)) == (rest == 0 ? 97 : rest))
            return true;
        return Fail(raise, prefix + QLatin1Char(' ') + SModuloKloptNiet);
    }

    if (soort == QLatin1String("I")) {
        // The country code comes in separately, so the number starts with its two check digits.
        // With BE and 43000000000101 the text becomes 000000000101BE43, and its remainder is 1.
        const QString t = rekening.mid(2) + land + rekening.left(2);
        const QString v = LettersToDigits(t);
        const qint64 rest = Mod97InPieces(v);
        if (rest == 1)
            return true;
        // The message shows each stage of the calculation, so that a reader can follow where the
        // number goes wrong.
        return Fail(raise, prefix + QLatin1Char(' ') + SRestNietGelijkAan1 + QLatin1Char(' ') + land + rekening
                               + QStringLiteral(" -> ") + t + QStringLiteral(" -> ") + v
                               + QStringLiteral(" -> MOD 97 = ") + QString::number(rest));
    }
    // Other combinations of country and kind have no rule here and count as correct.
    return true;
}

int GetNummerOgm(const QString& text, bool raise)
{
    // 0 stands for an empty text. A computed result lies between 1 and 97, so the two cannot be
    // confused.
    if (text.isEmpty())
        return 0;
    const QString digits = DigitsOf(text);
    if (digits.size() != 10 && raise)
        throw ControleException(QStringLiteral("Gestructureerde mededeling niet correct.") + QLatin1Char(' ')
                                + SLengteNietCorrect);
    // Takes the ten digits without their check number and returns that number: 0108068171 gives
    // 83. With raise false a different count of digits is not refused but calculated as it is.
    const qint64 rest = StrictInt64(digits) % 97;
    return int(rest == 0 ? 97 : rest);
}

QString BicCompact(const QString& bic)
{
    QString result;
    result.reserve(bic.size());
    // The no-break blanks are named one by one, so that their removal does not hang on what
    // isSpace counts as a blank.
    for (const QChar c : bic)
        if (!c.isSpace() && c != QChar(0x00A0) && c != QChar(0x2007) && c != QChar(0x202F))
            result += c;
    return Sysutils::UpperCase(result);
}

bool ControleBic(const QString& bic, const QString& context, bool raise)
{
    // The code is judged exactly as given: blanks or small letters make it fail, so typed input
    // goes through BicCompact first. The context is put on a second line of every message, to tell
    // the user which record is meant.
    if (bic.isEmpty())
        return Fail(raise, QStringLiteral("Bic-code is leeg.") + CRLF + context);
    if (bic.size() != 8 && bic.size() != 11)
        return Fail(raise, Sysutils::Format(QStringLiteral("Lengte Bic-code %s is niet 8 of 11."), {bic}) + CRLF
                               + context);

    for (int i = 0; i < bic.size(); ++i) {
        const QChar c = bic.at(i);
        const int positie = i + 1;
        QString fout;
        if (positie <= 6) {
            if (!IsUpper(c))
                fout = QStringLiteral("Teken op positie %d van Bic-code %s is niet A-Z.");
        } else if (positie == 7) {
            // Position 7 takes a letter or 2-9, so 0 and 1 are refused there. Position 8 takes any
            // digit but not the letter O.
            if (!IsUpper(c) && !(c >= QLatin1Char('2') && c <= QLatin1Char('9')))
                fout = QStringLiteral("Teken op positie %d van Bic-code %s is niet A-Z of 2-9.");
        } else if (positie == 8) {
            if (!(IsUpper(c) && c != QLatin1Char('O')) && !IsDigit(c))
                fout = QStringLiteral("Teken op positie %d van Bic-code %s is niet A-N of P-Z of 0-9.");
        } else if (!IsUpper(c) && !IsDigit(c)) {
            fout = QStringLiteral("Teken op positie %d van Bic-code %s is niet A-Z of 0-9.");
        }
        if (!fout.isEmpty())
            return Fail(raise, Sysutils::Format(fout, {positie, bic}) + CRLF + context);
    }
    // Positions 5 and 6 are known to be capitals by now, so what remains is whether they form an
    // existing country code.
    if (!IsLandcode(bic.mid(4, 2)))
        return Fail(raise,
                    Sysutils::Format(QStringLiteral("Landcode %s op positie 5-6 van Bic-code %s is geen ISO 3166-landcode."),
                                     {bic.mid(4, 2), bic})
                        + CRLF + context);
    return true;
}

bool IsLandcode(const QString& code)
{
    // Loaded once, on the first call. The comparison is exact, so "be" is not found.
    static const QSet<QString> landcodes = LoadLandcodes();
    return landcodes.contains(code);
}

bool ControleSchuldeiserIdentificatienummer(const QString& id, bool raise)
{
    QString u = Sysutils::UpperCase(id);
    // Characters 5 to 7 take no part in the sum and are cut out by position, before other signs
    // are filtered away. The first seven characters must therefore be written without separators.
    u = u.left(4) + u.mid(7);
    // The country code and check digits move to the end, as for an IBAN: "BE43ZZZ101" becomes
    // "BE43101", then "101BE43" and in digits 101111443, which leaves remainder 1.
    const QString herschikt = u.mid(4) + u.left(4);
    QString gefilterd;
    for (const QChar c : herschikt)
        if (IsDigit(c) || IsUpper(c))
            gefilterd += c;
    const QString v = LettersToDigits(gefilterd);
    // When nothing is left after the filter the remainder is 0, so an empty identifier is refused.
    const qint64 rest = v.isEmpty() ? 0 : Mod97InPieces(v);
    if (rest == 1)
        return true;
    return Fail(raise, QStringLiteral("Schuldeiseridentificatienummer") + QStringLiteral(" : ") + SRestNietGelijkAan1
                           + QLatin1Char(' ') + id + QStringLiteral(" -> ") + gefilterd + QStringLiteral(" -> ") + v
                           + QStringLiteral(" -> MOD 97 = ") + QString::number(rest));
}

bool TestSleutelAnl(const QString& text, const QStringList& masks, bool actief)
{
    if (!actief)
        return true;
    // Mask i lists the characters allowed at position i, and an empty mask leaves that position
    // free. With the masks "AB", "" and "0123" the text "BX2" passes, while "BX" fails because its
    // third character is missing. Characters beyond the last mask are not looked at.
    for (int i = 0; i < masks.size(); ++i) {
        const QString& mask = masks.at(i);
        if (mask.isEmpty())
            continue;
        if (i >= text.size() || !mask.contains(text.at(i)))
            return false;
    }
    return true;
}

bool TestDocumentNr(int kengetal, int jaar, const QString& documentNr, const QString& layout, bool raise)
{
    // A kengetal of 0 switches the whole check off.
    if (kengetal == 0)
        return true;

    const QStringView d(documentNr);
    const qsizetype len = d.size();
    QString vorm;
    int gelezenKengetal = -1;
    int gelezenJaar = -1;
    if (layout == QLatin1String("0")) {
        vorm = QStringLiteral("(JJJJXX0001)");
        // Counted from the front: in 2024120001 the year is 2024 and the kengetal 12.
        gelezenKengetal = NumberOrMinusOne(Part(d, 4, 2));
        gelezenJaar = NumberOrMinusOne(Part(d, 0, 4));
    } else if (layout == QLatin1String("1")) {
        vorm = QStringLiteral("(XXXXJJ0001)");
        // Counted from the end, so the kengetal may have any length that NumberOrMinusOne can
        // read. In 0123240001 the last six characters are 24 and 0001, which leaves 123 as the
        // kengetal and 2024 as the year.
        gelezenKengetal = NumberOrMinusOne(Part(d, 0, len - 6));
        gelezenJaar = NumberOrMinusOne(Part(d, len - 6, 2)) + 2000;
    } else {
        vorm = QStringLiteral("(XXXJJ00001)");
        // The same reading with a serial number of five digits: 1232400001 splits into 123, 24 and
        // 00001.
        gelezenKengetal = NumberOrMinusOne(Part(d, 0, len - 7));
        gelezenJaar = NumberOrMinusOne(Part(d, len - 7, 2)) + 2000;
    }

    // The form text is joined to the format string itself, which works because none of the three
    // forms contains a percent sign.
    if (gelezenKengetal != kengetal && raise)
        throw ControleException(
            Sysutils::Format(QStringLiteral("Het kengetal %d komt niet voor in het documentnummer %s ") + vorm,
                             {kengetal, documentNr})
            + QLatin1Char(' ') + QStringLiteral("of de lengte van het documentnummer klopt niet"));

    bool result = gelezenKengetal == kengetal;
    // The year before is accepted as well, because a school year runs over two calendar years: for
    // 2025 a number with 2024 passes too.
    if (gelezenJaar != jaar && gelezenJaar != jaar - 1) {
        result = false;
        if (raise)
            throw ControleException(Sysutils::Format(
                QStringLiteral("Het documentnummer %s met kengetal %d bevat niet het verwachte kalenderjaar of schooljaar ")
                    + vorm,
                {documentNr, kengetal}));
    }
    // Just this layout needs a test of the length. Its fields are counted from the front, so a
    // serial number that is too short would otherwise go unnoticed.
    if (layout == QLatin1String("0") && Sysutils::Trim(documentNr).size() < 10) {
        result = false;
        if (raise)
            throw ControleException(
                Sysutils::Format(QStringLiteral("De lengte van het documentnummer %s met kengetal %d is kleiner dan %d"),
                                 {documentNr, kengetal, 10}));
    }
    return result;
}

} // namespace Controles
