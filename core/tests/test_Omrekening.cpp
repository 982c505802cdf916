// The shared conversions: quoting, rounding, dates and names, fixed fields,
// document numbers, structured messages, references and phone numbers.

#include "checks/Omrekening.h"
#include "rtl/Literal.h"

#include "rtl/Rtlerrors.h"

#include <QDate>
#include <QString>

#include <gtest/gtest.h>

#include <array>

using namespace Omrekening;

namespace {

// Text that is not a valid ISO date gives an invalid QDate, and two invalid dates compare equal,
// so a mistyped pair in a table below would still match.
QDate D(const char* iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// The raw value counts ten-thousandths, so 23450 stands for 2.345. Building amounts this way keeps
// binary floating point out of the rounding cases.
Currency C(qint64 raw)
{
    return Currency::FromRaw(raw);
}

} // namespace

TEST(Omrekening, QuotingAndSeparators)
{
    // Each apostrophe closes the quoted text, adds character 39 and opens the text again. The
    // outer quotes are not part of the result, so the caller has to supply them.
    EXPECT_EQ(VervangAccent(S("l'école d'été")), S("l'+chr(39)+'école d'+chr(39)+'été"));
    EXPECT_EQ(SqlAccent(S("O'Neill's")), S("O''Neill''s"));
    EXPECT_EQ(MakeReportParam(S("'a'")), S("''a''"));
    EXPECT_EQ(VervangAanhalingstekens(S("\"Den \"Akker\"")), S("Den Akker"));
    EXPECT_EQ(VervangPuntkomma(S("a;b;;c")), S("a b  c"));

    QString lijn = QStringLiteral("X;");
    // The call appends to the line: a separator inside the value becomes a blank, the value is
    // trimmed and one separator follows. The blank left by a final separator is trimmed too, so
    // the next call adds no blank after drie.
    VervangScheidingsteken(lijn, QStringLiteral("  een;twee  "), QStringLiteral(";"));
    VervangScheidingsteken(lijn, QStringLiteral("drie;"), QStringLiteral(";"));
    EXPECT_EQ(lijn, QStringLiteral("X;een twee;drie;"));
    QString tab;
    VervangScheidingsteken(tab, QStringLiteral(" a;b "), QStringLiteral("\t"));
    EXPECT_EQ(tab, QStringLiteral("a;b\t"));
}

TEST(Omrekening, LatinKeepsTheLength)
{
    // One character goes out for each that comes in. In the first case É and & become blanks while
    // ï folds to i, and the 11 characters stay 11.
    const std::pair<const char*, const char*> cases[] = {
        {"Éloïse & Co", " loise   Co"},
        {"àáâä ç èéêë îï ñ òóôö ùúûü", "aaaa c eeee ii n oooo uuuu"},
        {"ìíãõ ÀÇ", "       "},                 // not folded, then replaced
        {"A-z 0/9 :?,.'()+", "A-z 0/9 :?,.'()+"}, // the SEPA set stays
        {"a_b@c#d\"e;f", "a b c d e f"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(Latin(S(in)), S(out)) << in;
        EXPECT_EQ(Latin(S(in)).size(), S(in).size());
    }
    EXPECT_EQ(RemoveSpecChars(S("+32 (0)475/12.34.56")), S("+320475123456"));
    // A plus sign survives only as the very first character. In the next case a blank stands
    // before it, and as the text is not trimmed first, the plus is dropped too.
    EXPECT_EQ(RemoveSpecChars(S("0475+12")), S("047512"));
    EXPECT_EQ(RemoveSpecChars(S(" +32")), S("32"));
}

TEST(Omrekening, AfrondingHalfAwayFromZero)
{
    struct Case
    {
        qint64 raw;
        int decimals;
        qint64 result;
    };
    // With 2 decimals the step is 100 raw units, so 23450 lies exactly half way between 23400 and
    // 23500 and moves away from zero. From 4 decimals on there is nothing left to round.
    const Case cases[] = {
        {23450, 2, 23500},   // 2.345 -> 2.35
        {-23450, 2, -23500}, // -2.345 -> -2.35
        {23449, 2, 23400},   // 2.3449 -> 2.34
        {23449, 4, 23449},
        {23449, 7, 23449},
        {25000, 0, 30000},   // 2.5 -> 3
        {-25000, 0, -30000},
        {24999, 0, 20000},
        {25000, -2, 30000},  // below 0: whole units
        {12345, 3, 12350},
        {12344, 3, 12340},
        {-5, 3, -10},
        {4, 3, 0},
        {0, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Afronding(C(c.raw), c.decimals).Raw(), c.result) << c.raw << " " << c.decimals;
}

TEST(Omrekening, DatesAndNames)
{
    EXPECT_EQ(ZoekSchooljaar(D("2024-08-31")), 2023);
    EXPECT_EQ(ZoekSchooljaar(D("2024-09-01")), 2024);
    EXPECT_EQ(LaatsteDag(D("2024-02-10")), D("2024-02-29"));
    EXPECT_EQ(LaatsteDagMaand(2024, 2), 29);
    EXPECT_EQ(LaatsteDagMaand(2023, 2), 28);
    EXPECT_EQ(LaatsteDagMaand(1900, 2), 28);
    EXPECT_EQ(LaatsteDagMaand(2000, 2), 29);
    EXPECT_EQ(LaatsteDagMaand(2023, 12), 31);
    EXPECT_EQ(LaatsteDagMaand(2023, 11), 30);
    EXPECT_EQ(LaatsteDagMaand(2023, 13), 30);
    EXPECT_EQ(LaatsteDagMaand(2023, 0), 30);

    struct Verval
    {
        const char* vlag;
        int dagen, maanden;
        const char* datum;
        const char* verval;
    };
    // Flag 1 first moves the date to its month end: 15 January becomes 31 January, and 30 days
    // later is 1 March. Months count as 28 days each, after which the result moves to its month
    // end: 31 January plus 84 days is 24 April, giving 30 April.
    const Verval vervallen[] = {
        {"1", 0, 1, "2024-01-15", "2024-02-29"},
        {" 1 ", 30, 0, "2024-01-15", "2024-03-01"},
        {"0", 30, 2, "2024-01-15", "2024-02-14"}, // days win over months
        {"0", 0, 1, "2024-01-02", "2024-01-31"},  // 2 + 28 = 30 January
        {"0", 0, 1, "2024-01-31", "2024-02-29"},
        {"0", 0, 3, "2024-01-31", "2024-04-30"},
        {"", 0, 0, "2024-01-15", "2024-01-15"},
    };
    for (const Verval& v : vervallen)
        EXPECT_EQ(Vervaldatum(S(v.vlag), v.dagen, v.maanden, D(v.datum)), D(v.verval)) << v.datum;

    EXPECT_EQ(DatumNaarTekst(D("2024-03-05")), QStringLiteral("05/03/2024"));
    EXPECT_EQ(DatumNaarTekst(D("0900-12-25")), QStringLiteral("25/12/900"));
    EXPECT_EQ(PeriodeNaarTekst(2024, 3), QStringLiteral("2024-03"));
    EXPECT_EQ(PeriodeNaarTekst(2024, 11), QStringLiteral("2024-11"));

    const char* dagen[] = {"maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag", "zondag"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(ZoekDag(D("2024-03-04").addDays(i)), S(dagen[i])); // 4 March 2024 is a Monday

    const char* nl[] = {"januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus", "september",
                        "oktober", "november", "december"};
    const char* fr[] = {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre",
                        "octobre", "novembre", "décembre"};
    // The date in the first two checks lies in June, so a month number from 1 to 12 must win over
    // it; 0 takes the month from the date.
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(ZoekMaand(D("2024-06-01"), QStringLiteral("N"), m), S(nl[m - 1]));
        EXPECT_EQ(ZoekMaand(D("2024-06-01"), QStringLiteral("F"), m), S(fr[m - 1]));
        EXPECT_EQ(ZoekMaand(QDate(2024, m, 1), QStringLiteral("N"), 0), S(nl[m - 1]));
    }
    EXPECT_EQ(ZoekMaand(D("2024-06-01"), QString(), 0), S("juin"));
    EXPECT_EQ(ZoekMaand(D("2024-06-01"), QStringLiteral("N"), 13), QString());
    EXPECT_EQ(ZoekMaand(D("2024-06-01"), QStringLiteral("N"), -1), QString());
}

TEST(Omrekening, FixedFieldsWriteNoTerminatorAndStayInTheArray)
{
    std::array<QChar, 6> wide;
    // The dots make untouched cells visible: a terminator written after ab would replace the first
    // of them.
    wide.fill(QLatin1Char('.'));
    CopyStr(wide, QStringLiteral("  ab  "));
    EXPECT_EQ(QString(wide.data(), 6), QStringLiteral("ab...."));
    CopyStr(wide, QStringLiteral("abcdefghij"));
    EXPECT_EQ(QString(wide.data(), 6), QStringLiteral("abcdef"));
    wide.fill(QLatin1Char('.'));
    CopyStrToArr(wide, QStringLiteral(" abcdef "), 3);
    EXPECT_EQ(QString(wide.data(), 6), QStringLiteral("abc..."));
    CopyStrToArr(wide, QStringLiteral("abcdefghij"), 50); // never past the array
    EXPECT_EQ(QString(wide.data(), 6), QStringLiteral("abcdef"));

    std::array<char, 5> smal;
    smal.fill('#');
    CopyAnsiStr(smal, QByteArray("\t x\xE9 "));
    EXPECT_EQ(QByteArray(smal.data(), 5), QByteArray("x\xE9###"));
    // The last cell still holds the # from the fill above, which shows that a limit of 4 leaves
    // the fifth byte alone.
    CopyAnsiStrToArr(smal, QByteArray("123456"), 4);
    EXPECT_EQ(QByteArray(smal.data(), 5), QByteArray("1234#"));
    CopyAnsiStrToArr(smal, QByteArray("abcdefgh"), 9);
    EXPECT_EQ(QByteArray(smal.data(), 5), QByteArray("abcde"));

    QString tekst;
    // Reading stops at the first null character and the text is then trimmed, so cd is lost. The
    // array below has no null and is read to its end.
    const std::array<QChar, 6> metNul{QLatin1Char(' '), QLatin1Char('a'), QLatin1Char('b'), QChar(0), QLatin1Char('c'),
                                      QLatin1Char('d')};
    CopyArrToStr(tekst, metNul);
    EXPECT_EQ(tekst, QStringLiteral("ab"));
    const std::array<QChar, 3> zonderNul{QLatin1Char('x'), QLatin1Char('y'), QLatin1Char(' ')};
    CopyArrToStr(tekst, zonderNul);
    EXPECT_EQ(tekst, QStringLiteral("xy"));

    EXPECT_EQ(VulAanRechts(QStringLiteral("abc"), 5), QStringLiteral("abc  "));
    EXPECT_EQ(VulAanRechts(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
    EXPECT_EQ(VulAanLinks(QStringLiteral("abc"), 5), QStringLiteral("  abc"));
    // A value that is too long loses its right end here too, although padding goes on the left.
    // The numeric field does the same: 123456 in 4 positions becomes 1234, not 3456.
    EXPECT_EQ(VulAanLinks(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
    EXPECT_EQ(NumeriekVeld(QStringLiteral("42"), 5), QStringLiteral("00042"));
    EXPECT_EQ(NumeriekVeld(QStringLiteral("123456"), 4), QStringLiteral("1234"));
    EXPECT_EQ(VulAanRechts(QStringLiteral("abc"), 0), QString());
}

TEST(Omrekening, MaakDocumentNr)
{
    struct Case
    {
        int kengetal;
        const char* huidig;
        const char* jaar;
        const char* layout;
        const char* nummer;
    };
    // Layout 0 joins the year, the key modulo 100 and 0001. Layout 1 joins the key, a two-digit
    // year and four digits; layout 2 uses five digits. There the key is held to at most 2146 or
    // 213, so that the number fits a signed 32-bit integer: 2147 with year 99 would pass
    // 2147483647. The key -3 is raised to 1.
    const Case cases[] = {
        {12, "1", "2024", "0", "2024120001"},
        {112, "1", "2024", "0", "2024120001"}, // key modulo 100
        {12, "57", "2024", "0", "57"},         // not the first of a series
        {12, "1", "", "0", "1"},
        {0, "1", "2024", "1", "1"},
        {5000, "1", "2024", "1", "2146240001"},
        {-3, "1", "2024", "1", "1240001"},
        {77, "1", "2024", "1", "77240001"},
        {500, "1", "2024", "2", "2132400001"},
        {9, "1", "2025", "", "92500001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaakDocumentNr(c.kengetal, S(c.huidig), S(c.jaar), S(c.layout)), S(c.nummer)) << c.kengetal;
    EXPECT_THROW(MaakDocumentNr(12, QStringLiteral("1"), QStringLiteral("twee"), QStringLiteral("0")), EConvertError);
}

TEST(Omrekening, MaakOGMNummer)
{
    // Ten digits, padded with zeros, are followed by their remainder modulo 97 in two digits.
    // Remainder 0 is written as 97, so 194 ends in 97. Numbers above the signed 32-bit maximum
    // give an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "+++000/0000/00101+++"},
        {"97", "+++000/0000/09797+++"},
        {"194", "+++000/0000/19497+++"},
        {"1234567890", "+++123/4567/89002+++"},
        {"2147483647", "+++214/7483/64765+++"},
        {" 0042 ", "+++000/0000/04242+++"},
        {"2147483648", ""},
        {"0", ""},
        {"", ""},
        {"abc", ""},
        // Mended: no sign, hexadecimal or blank inside can slip into the message.
        {"-5", ""},
        {"$FF", ""},
        {"12 3", ""},
    };
    for (const auto& [nummer, ogm] : cases)
        EXPECT_EQ(MaakOGMNummer(S(nummer)), S(ogm)) << nummer;
}

TEST(Omrekening, MaakVolgendeReferte)
{
    // Only the digits at the end are raised, so the first 9 in A9B09 stays. Their width is kept
    // until a carry needs one more digit. The long row of nines does not fit a signed 64-bit
    // integer, so the digits cannot pass through one.
    const std::pair<const char*, const char*> cases[] = {
        {"FAC-0099", "FAC-0100"}, {"FAC-9999", "FAC-10000"}, {"  FAC-0001  ", "FAC-0002"},
        {"FAC-", "FAC-"},         {"  ", ""},                {"7", "8"},
        {"A9B09", "A9B10"},       {"99", "100"},             {"X99999999999999999999", "X100000000000000000000"},
    };
    for (const auto& [referte, volgende] : cases)
        EXPECT_EQ(MaakVolgendeReferte(S(referte)), S(volgende)) << referte;
}

TEST(Omrekening, PhoneNumbers)
{
    // Nine digits group as 3-2-2-2. Eight digits group as 1-3-2-2 when they start with 9 or 3, and
    // the 51 number as 2-2-2-2. The last number matches no group and is cut to 11 characters.
    const std::pair<const char*, const char*> groepen[] = {
        {"475123456", "475 12 34 56"}, {"92345678", "9 234 56 78"}, {"32345678", "3 234 56 78"},
        {"51234567", "51 23 45 67"},   {"123", "123"},              {"123456789012345", "12345678901"},
    };
    for (const auto& [in, out] : groepen)
        EXPECT_EQ(FormatTelNR(S(in)), S(out)) << in;

    // The trunk 0 is set before the grouped rest: 0475/12.34.56 gives 0 and then 475 12 34 56. A
    // leading 032 is read as +32, but 0032 is kept as plain digits.
    const std::pair<const char*, const char*> cases[] = {
        {"+32 9 123 45 67", "+32 9 123 45 67"},
        {"0475/12.34.56", "0475 12 34 56"},
        {"03/2345678", "03 234 56 78"},
        {"032 9 123 45 67", "+32 9 123 45 67"},
        // Mended: the grouped form would be 16 characters; the fallback
        // drops the trunk 0 too (it used to give +320475123456).
        {"+32 (0)475 12 34 56", "+32475123456"},
        {"+32 475 12 34 56", "+32475123456"},
        {"0032 9 123 45 67", "003291234567"},
        {"+31 20 123 4567", "+31201234567"},
        {"1234", "1234"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ChangePhoneFormat(S(in)), S(out)) << in;
}
