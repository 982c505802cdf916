// The payment-data checks: their answers with and without raising, and their
// exact messages.

#include "checks/Controles.h"
#include "rtl/Literal.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

using namespace Controles;

namespace {

// The message raised, or "" when the check passed; a false answer without a
// raise (which must not happen when raising) gives "<false>".
QString Raised(const std::function<bool()>& check)
{
    // Only a ControleException becomes text. Another exception type, such as a conversion error,
    // leaves the helper and fails the calling test, so it can't be mistaken for a message from the
    // check.
    try {
        // A pass gives a null QString, which compares equal to an empty one. That is why the
        // tables below write QString() for input that must pass.
        return check() ? QString() : QStringLiteral("<false>");
    } catch (const ControleException& e) {
        return e.Message();
    }
}

} // namespace

TEST(Controles, DateAndTimeTextsFollowTheFlemishSettings)
{
    // Day, month, year with slashes, and the day must exist: 2024 is a leap year and 2023 is not,
    // so the same day and month pass once and fail once.
    EXPECT_TRUE(CheckDate(QStringLiteral("29/02/2024")));
    EXPECT_FALSE(CheckDate(QStringLiteral("29/02/2023")));
    EXPECT_FALSE(CheckDate(QStringLiteral("2024-02-01")));
    // Empty text is no date, whereas the number checks further down let an empty number pass.
    EXPECT_FALSE(CheckDate(QString()));
    EXPECT_TRUE(CheckTime(QStringLiteral("23:59")));
    // The hour may have one digit and seconds may follow, but the hour has to stay below 24, as
    // the next case shows.
    EXPECT_TRUE(CheckTime(QStringLiteral("8:05:30")));
    EXPECT_FALSE(CheckTime(QStringLiteral("24:00")));
    EXPECT_FALSE(CheckTime(QStringLiteral("twaalf")));
}

TEST(Controles, Identificatie)
{
    const QString lengte = S("Identificatie Dom'80 niet correct. Lengte niet correct.");
    const QString modulo = S("Identificatie Dom'80 niet correct. Modulo 97 klopt niet.");
    // The last two of eleven digits are 97 minus the first nine modulo 97: 850730033 leaves 69,
    // and 97 - 69 = 28, so 85073003328 passes and an ending of 29 does not. Dashes don't count
    // towards the length. Ten or twelve digits give the length message, not the modulo one, and an
    // empty number passes.
    const std::pair<const char*, QString> cases[] = {
        {"", QString()},
        {"85073003328", QString()},
        {"850-7300332-8", QString()},
        {"00000000000", QString()},
        {"000-0000000-0", QString()},
        {"85073003329", modulo},
        {"8507300332", lengte},
        {"850730033280", lengte},
    };
    // Each number is checked twice: raising must give the exact message, and not raising must give
    // the matching true or false. A throw in the second call would fail the test, because nothing
    // there catches it.
    for (const auto& [nummer, fout] : cases) {
        EXPECT_EQ(Raised([&] { return ControleIdentificatie(S(nummer), true); }), fout) << nummer;
        EXPECT_EQ(ControleIdentificatie(S(nummer), false), fout.isEmpty()) << nummer;
    }
}

TEST(Controles, BelgianAccountsAndDirectDebitNumbers)
{
    const QString rekLengte = S("Bankrekening niet correct. Lengte niet correct.");
    const QString rekModulo = S("Bankrekening niet correct. Modulo 97 klopt niet.");
    const QString domModulo = S("Domiciliëringsnummer niet correct. Modulo 97 klopt niet.");
    // One row holds the three arguments of ControleBankrekening and the message expected when
    // raising; an empty message means the account passes in both modes.
    struct Case
    {
        const char* rekening;
        // "BE" and "B" both select the Belgian check. The match is case-sensitive, so "be" leaves
        // the number unchecked and the answer is true.
        const char* land;
        // "B" and "D" run the same modulo test but word the failure differently, as account or as
        // direct debit number. "I" is the international form of the next test, and an unknown kind
        // such as "X" passes unchecked.
        const char* soort;
        QString fout;
    };
    // The last two of twelve digits are the first ten modulo 97: 5390075470 leaves 34, and
    // 0108068171 leaves 83. In "5390075470 34" the blank cuts the number to ten digits, hence the
    // length message; "+++ 010 8068 17183 +++" is cut to 010 for the same reason.
    const Case cases[] = {
        {"", "BE", "B", QString()},
        {"539-0075470-34", "BE", "B", QString()},
        {"539007547034", "B", "D", QString()},
        {"539007547034 (zicht)", "BE", "B", QString()}, // a blank ends the number
        {"5390075470 34", "BE", "B", rekLengte},
        {"53900754703", "BE", "B", rekLengte},
        {"539007547035", "BE", "B", rekModulo},
        {"539007547035", "BE", "D", domModulo},
        // A multiple of 97 takes 97, never 00.
        {"000000009797", "BE", "B", QString()},
        {"000000009700", "BE", "B", rekModulo},
        // Other combinations are not checked.
        {"539007547035", "NL", "B", QString()},
        {"wat dan ook", "BE", "X", QString()},
        {"539007547035", "be", "B", QString()},
        // A structured message typed with blanks inside its marks: the
        // blank that ends the number is the first after a digit.
        {"+++ 010/8068/17183 +++", "BE", "B", QString()},
        {"+++010/8068/17183+++", "BE", "B", QString()},
        {"  010/8068/17183", "BE", "B", QString()},
        {"+++ 010/8068/17184 +++", "BE", "B", rekModulo},
        {"+++ 010 8068 17183 +++", "BE", "B", rekLengte},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Raised([&] { return ControleBankrekening(S(c.rekening), S(c.land), S(c.soort), true); }), c.fout)
            << c.rekening;
        EXPECT_EQ(ControleBankrekening(S(c.rekening), S(c.land), S(c.soort), false), c.fout.isEmpty()) << c.rekening;
    }
}

TEST(Controles, InternationalAccounts)
{
    // The country comes from the second argument and is not repeated in the account, which starts
    // with the two check digits. The country and check digits move to the end, B and E become 11
    // and 14, and the resulting number must leave 1 modulo 97.
    EXPECT_TRUE(ControleBankrekening(QStringLiteral("68539007547034"), QStringLiteral("BE"), QStringLiteral("I"), true));
    // Letters inside the account itself are converted to numbers too, not only those of the
    // country.
    EXPECT_TRUE(ControleBankrekening(QStringLiteral("91ABNA0417164300"), QStringLiteral("NL"), QStringLiteral("I"), true));
    EXPECT_EQ(Raised([] {
                  return ControleBankrekening(QStringLiteral("69539007547034"), QStringLiteral("BE"), QStringLiteral("I"),
                                              true);
              }),
              S("Bankrekening niet correct. Rest na modulo 97 is niet gelijk aan 1. Berekening : BE69539007547034 -> "
                "539007547034BE69 -> 539007547034111469 -> MOD 97 = 2"));
    // The same wrong account without raising: the check returns false and throws nothing, so the
    // helper gives its marker instead of a message.
    EXPECT_EQ(Raised([] {
                  return ControleBankrekening(QStringLiteral("69539007547034"), QStringLiteral("BE"), QStringLiteral("I"),
                                              false);
              }),
              QStringLiteral("<false>"));
    // A lower-case letter survives the conversion and is no digit.
    EXPECT_THROW(ControleBankrekening(QStringLiteral("91abna0417164300"), QStringLiteral("NL"), QStringLiteral("I"), false),
                 EConvertError);

    // Mended: every digit counts. This 76-digit number is a multiple of 97
    // plus 1 in its first 60 digits only; judged on those it would pass.
    const QString lang = QStringLiteral("007813841414208312856701108923616955036193301097316031166049985397196819");
    const QString fout = Raised([&] { return ControleBankrekening(lang, QStringLiteral("BE"), QStringLiteral("I"), true); });
    // Only the end is compared, since the message also spells out the long number in each step of
    // the calculation.
    EXPECT_TRUE(fout.endsWith(QStringLiteral(" -> MOD 97 = 70"))) << fout.toStdString();
    // Check digits 00 leave 70, so 28 is what is needed to reach 98, which is 1 modulo 97. The
    // rest of the number stays the same.
    EXPECT_TRUE(ControleBankrekening(QStringLiteral("28") + lang.mid(2), QStringLiteral("BE"), QStringLiteral("I"), true));
}

TEST(Controles, NummerOgm)
{
    // The result is the check number of the ten digits, from 1 to 97. Zero is the answer for an
    // empty text, even when raising, so it can't be confused with a real check number.
    EXPECT_EQ(GetNummerOgm(QString(), true), 0);
    EXPECT_EQ(GetNummerOgm(QStringLiteral("+++123/4567/890"), true), 2); // 1234567890 mod 97
    // A remainder of 0 is returned as 97, and the same holds for 97 itself in the next case.
    EXPECT_EQ(GetNummerOgm(QStringLiteral("0000000000"), true), 97);
    EXPECT_EQ(GetNummerOgm(QStringLiteral("0000000097"), false), 97);
    // Twelve digits: refused when raising, else the number modulo 97.
    EXPECT_EQ(Raised([] { return GetNummerOgm(QStringLiteral("123456789002"), true) > 0; }),
              S("Gestructureerde mededeling niet correct. Lengte niet correct."));
    // All twelve digits are divided, the last two included: 1234567890 leaves 2, so the whole
    // leaves 2 * 100 + 2 = 202, which is 8 modulo 97. The LL is there because the number doesn't
    // fit in 32 bits.
    EXPECT_EQ(GetNummerOgm(QStringLiteral("123456789002"), false), int(123456789002LL % 97));
    EXPECT_EQ(GetNummerOgm(QStringLiteral("000000009700"), false), 97);
    // Text without digits can't be converted, and that error is thrown even when the caller asked
    // not to raise.
    EXPECT_THROW(GetNummerOgm(QStringLiteral("geen cijfers"), false), EConvertError);
}

TEST(Controles, Bic)
{
    // This text is put on a line of its own under each message, so the reader can tell which
    // record holds the faulty code.
    const QString ctx = QStringLiteral("Leerling Peeters");
    const QString nl = QStringLiteral("\r\n");
    // Empty comes first, then the length, then the characters from left to right, counted from 1.
    // A leading blank is not trimmed and makes the length 9. GEBAB3BB gets the message for
    // position 6, so the letter test there comes before the country look-up. 1EBABE1O is wrong in
    // positions 1, 7 and 8 but reports only the first.
    const std::pair<const char*, QString> cases[] = {
        {"GEBABEBB", QString()},
        {"ABNABE2A", QString()},
        {"GEBABEBB001", QString()},
        {"DEUTDE3PXXX", QString()},
        {"", S("Bic-code is leeg.") + nl + ctx},
        {"GEBABEB", S("Lengte Bic-code GEBABEB is niet 8 of 11.") + nl + ctx},
        {" GEBABEBB", S("Lengte Bic-code  GEBABEBB is niet 8 of 11.") + nl + ctx},
        {"gebabebb", S("Teken op positie 1 van Bic-code gebabebb is niet A-Z.") + nl + ctx},
        {"GEBAB3BB", S("Teken op positie 6 van Bic-code GEBAB3BB is niet A-Z.") + nl + ctx},
        {"ABNABE1A", S("Teken op positie 7 van Bic-code ABNABE1A is niet A-Z of 2-9.") + nl + ctx},
        {"ABNABE0A", S("Teken op positie 7 van Bic-code ABNABE0A is niet A-Z of 2-9.") + nl + ctx},
        {"GEBABEBO", S("Teken op positie 8 van Bic-code GEBABEBO is niet A-N of P-Z of 0-9.") + nl + ctx},
        {"GEBABEB-", S("Teken op positie 8 van Bic-code GEBABEB- is niet A-N of P-Z of 0-9.") + nl + ctx},
        {"GEBABEBBxx1", S("Teken op positie 9 van Bic-code GEBABEBBxx1 is niet A-Z of 0-9.") + nl + ctx},
        // The first fault decides.
        {"1EBABE1O", S("Teken op positie 1 van Bic-code 1EBABE1O is niet A-Z.") + nl + ctx},
    };
    for (const auto& [bic, fout] : cases) {
        EXPECT_EQ(Raised([&] { return ControleBic(S(bic), ctx, true); }), fout) << bic;
        EXPECT_EQ(ControleBic(S(bic), ctx, false), fout.isEmpty()) << bic;
    }

    // A BIC as typed: upper case, without blanks, before its check.
    EXPECT_EQ(BicCompact(S(" gkcc be bb ")), S("GKCCBEBB"));
    // A no-break space is removed like an ordinary blank. The escape takes exactly four hex
    // digits, so the 001 behind it is the branch code.
    EXPECT_EQ(BicCompact(S("gebabebb\u00a0001")), S("GEBABEBB001"));
    EXPECT_EQ(BicCompact(S("DEUTDE3P XXX")), S("DEUTDE3PXXX"));
    EXPECT_TRUE(ControleBic(BicCompact(S("gkcc be bb")), ctx, false));
    // Compacting drops blanks and raises the case but leaves other characters alone, so the dash
    // reaches position 8 and is refused there.
    EXPECT_FALSE(ControleBic(BicCompact(S("gkcc be b-")), ctx, false));
}

// Positions 5-6 of a BIC are an ISO 3166 country code (ISO 9362). Codes that
// ISO 3166 does not assign: user-assigned (AA, QQ, XX, ZZ), reserved (UK, EU),
// withdrawn (AN, the Netherlands Antilles, 2010); XK is the one user-assigned
// code SWIFT uses (Kosovo).
TEST(Controles, BicCountryCode)
{
    const QString ctx = QStringLiteral("Schuldeiser");
    const QString nl = QStringLiteral("\r\n");
    // GB passes here while UK is refused below, and XK passes although ISO 3166 does not assign
    // it.
    for (const char* goed : {"GEBABEBB", "ABNANL2A", "NWBKGB2L", "DEUTDEFF", "BNPAFRPP", "RBKOXKPR", "BCEEGF22",
                             "CITIUS33XXX", "BKCHCNBJ"})
        EXPECT_TRUE(ControleBic(S(goed), ctx, false)) << goed;
    // Each of these has a valid length and valid characters, so only the country look-up can
    // refuse it. The last one shows that the look-up also runs on eleven-character codes.
    for (const char* fout : {"ABCDAA22", "ABCDQQ22", "ABCDXX22", "ABCDZZ22", "ABCDUK22", "ABCDEU22", "ABCDAN22",
                             "NWBKUK2LXXX"}) {
        const QString bic = S(fout);
        // The country sits at index 4 counted from zero, which the message calls position 5-6. For
        // ABCDAA22 that is AA.
        EXPECT_EQ(Raised([&] { return ControleBic(bic, ctx, true); }),
                  QStringLiteral("Landcode %1 op positie 5-6 van Bic-code %2 is geen ISO 3166-landcode.")
                          .arg(bic.mid(4, 2), bic)
                      + nl + ctx)
            << fout;
        EXPECT_FALSE(ControleBic(bic, ctx, false)) << fout;
    }
    // The look-up wants capitals and takes neither lower case nor an empty text.
    EXPECT_TRUE(IsLandcode(QStringLiteral("BE")));
    EXPECT_FALSE(IsLandcode(QStringLiteral("be")));
    EXPECT_FALSE(IsLandcode(QString()));
}

TEST(Controles, SchuldeiserIdentificatienummer)
{
    // The three characters after the check digits are left out of the calculation. What remains is
    // 47690558N followed by ES23; with N as 23, E as 14 and S as 28, the number 47690558231428
    // followed by 23 leaves 1 modulo 97.
    EXPECT_TRUE(ControleSchuldeiserIdentificatienummer(QStringLiteral("ES23ZZZ47690558N"), true));
    // Lower case is accepted here, unlike in the international account check, where it causes a
    // conversion error.
    EXPECT_TRUE(ControleSchuldeiserIdentificatienummer(QStringLiteral("es23zzz47690558n"), true));
    EXPECT_TRUE(ControleSchuldeiserIdentificatienummer(QStringLiteral("BE68ZZZ0123456789"), true));
    EXPECT_TRUE(ControleSchuldeiserIdentificatienummer(QStringLiteral("BE68ABC0123456789"), true)); // business code ignored
    EXPECT_EQ(Raised([] { return ControleSchuldeiserIdentificatienummer(QStringLiteral("BE69ZZZ0123456789"), true); }),
              S("Schuldeiseridentificatienummer : Rest na modulo 97 is niet gelijk aan 1. Berekening : "
                "BE69ZZZ0123456789 -> 0123456789BE69 -> 0123456789111469 -> MOD 97 = 2"));
    EXPECT_FALSE(ControleSchuldeiserIdentificatienummer(QStringLiteral("BE69ZZZ0123456789"), false));
    // An empty number is refused, whereas an empty Belgian account passes.
    EXPECT_FALSE(ControleSchuldeiserIdentificatienummer(QString(), false));
}

TEST(Controles, TestSleutelAnl)
{
    // One mask for each position, listing the characters allowed there; an empty mask allows
    // anything.
    const QStringList masks{QStringLiteral("AB"), QString(), QStringLiteral("0123456789")};
    EXPECT_TRUE(TestSleutelAnl(QStringLiteral("AX1"), masks, true));
    // Characters beyond the last mask are ignored, and the blank in position 2 falls under the
    // empty mask.
    EXPECT_TRUE(TestSleutelAnl(QStringLiteral("B 9 en meer"), masks, true));
    EXPECT_FALSE(TestSleutelAnl(QStringLiteral("CX1"), masks, true));
    EXPECT_FALSE(TestSleutelAnl(QStringLiteral("AXX"), masks, true));
    EXPECT_FALSE(TestSleutelAnl(QStringLiteral("AX"), masks, true)); // position 3 missing
    // The key is shorter than the list of masks, but position 2 has an empty mask and so need not
    // be present.
    EXPECT_TRUE(TestSleutelAnl(QStringLiteral("A"), {QStringLiteral("AB"), QString()}, true));
    // With false as last argument the masks are not applied: the same key was refused above.
    EXPECT_TRUE(TestSleutelAnl(QStringLiteral("CX1"), masks, false));
}

TEST(Controles, DocumentNumbers)
{
    const QString lengteFout = QStringLiteral(" of de lengte van het documentnummer klopt niet");
    struct Case
    {
        // Zero means there is nothing to look for, so even "onzin" passes.
        int kengetal;
        // The number may carry this year or the one before it: with 2025, a number holding 24
        // still passes, and with 2026 it doesn't.
        int jaar;
        const char* nummer;
        // "0" puts four year digits before a two-digit code, "1" a four-digit code before two year
        // digits, and "2" a three-digit code before two year digits. An empty layout is treated as
        // "2".
        const char* layout;
        bool geldig;
        QString fout; // when raising
    };
    // Only layout "0" has a separate message for a number that is too short. In the other two a
    // wrong length shares the message about the missing code: 123240001 does begin with 123 but
    // has nine digits instead of ten. An empty number fails as soon as the code is not zero.
    const Case cases[] = {
        {0, 2024, "onzin", "0", true, QString()},
        {12, 2024, "2024120001", "0", true, QString()},
        {12, 2024, "2023120001", "0", true, QString()}, // start of the school year
        {12, 2024, "2025120001", "0", false,
         S("Het documentnummer 2025120001 met kengetal 12 bevat niet het verwachte kalenderjaar of schooljaar (JJJJXX0001)")},
        {12, 2024, "2024130001", "0", false,
         S("Het kengetal 12 komt niet voor in het documentnummer 2024130001 (JJJJXX0001)") + lengteFout},
        {12, 2024, "20241201", "0", false,
         S("De lengte van het documentnummer 20241201 met kengetal 12 is kleiner dan 10")},
        {1234, 2024, "1234240001", "1", true, QString()},
        {1234, 2025, "1234240001", "1", true, QString()},
        {1234, 2026, "1234240001", "1", false,
         S("Het documentnummer 1234240001 met kengetal 1234 bevat niet het verwachte kalenderjaar of schooljaar (XXXXJJ0001)")},
        {123, 2024, "12340001", "1", false,
         S("Het kengetal 123 komt niet voor in het documentnummer 12340001 (XXXXJJ0001)") + lengteFout},
        {123, 2024, "1232400001", "2", true, QString()},
        {123, 2024, "123240001", "2", false,
         S("Het kengetal 123 komt niet voor in het documentnummer 123240001 (XXXJJ00001)") + lengteFout},
        {123, 2024, "1232200001", "", false,
         S("Het documentnummer 1232200001 met kengetal 123 bevat niet het verwachte kalenderjaar of schooljaar (XXXJJ00001)")},
        {5, 2024, "", "1", false,
         S("Het kengetal 5 komt niet voor in het documentnummer  (XXXXJJ0001)") + lengteFout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nummer);
        EXPECT_EQ(TestDocumentNr(c.kengetal, c.jaar, S(c.nummer), S(c.layout), false), c.geldig);
        EXPECT_EQ(Raised([&] { return TestDocumentNr(c.kengetal, c.jaar, S(c.nummer), S(c.layout), true); }), c.fout);
    }
}
