// IBAN forms and checks, the Belgian account inside a Belgian IBAN, the bank
// table, and (StdnumWire) the file of our answers that check_stdnum.py
// compares with python3-stdnum.

#include "checks/Bankiban.h"
#include "rtl/Literal.h"

#include "checks/Controles.h"
#include "checks/Insz.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "Testpaths.h"

#include <QFile>
#include <QRegularExpression>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Bankiban;

// --- forms ----------------------------------------------------------------------------------

TEST(BankibanForms, CompactAndDisplayForms)
{
    // Each row feeds one typed input to both functions. They differ on separators: TrimIban drops
    // blanks but keeps dashes and dots, while FormatIban drops those as well before cutting groups
    // of four, so "ABCDE" becomes "ABCD E" with a short last group.
    struct Case
    {
        const char* invoer;
        const char* compact;
        const char* weergave;
    };
    const Case cases[] = {
        {"be68 5390 0754 7034", "BE68539007547034", "BE68 5390 0754 7034"},
        {"  BE68539007547034  ", "BE68539007547034", "BE68 5390 0754 7034"},
        {"gr16 0110 1050 0000 1054 7023 795", "GR1601101050000010547023795", "GR16 0110 1050 0000 1054 7023 795"},
        {"abcdefgh", "ABCDEFGH", "ABCD EFGH"}, // two groups, no trailing blank
        {"ABCDE", "ABCDE", "ABCD E"},
        {"", "", ""},
        // The display form drops the dashes and dots people type between
        // the groups too; the compact form keeps them for the check to refuse.
        {"BE68-5390-0754-7034", "BE68-5390-0754-7034", "BE68 5390 0754 7034"},
        {"be68.5390.0754.7034", "BE68.5390.0754.7034", "BE68 5390 0754 7034"},
        {" BE68 - 5390-0754\u00a07034", "BE68-5390-07547034", "BE68 5390 0754 7034"},
    };
    // The expected values are written out in full instead of deriving one form from the other, so
    // an error in the compact form can't hide in the display form. The raw input is printed to
    // identify a failing row.
    for (const Case& c : cases) {
        EXPECT_EQ(TrimIban(S(c.invoer)), S(c.compact)) << c.invoer;
        EXPECT_EQ(FormatIban(S(c.invoer)), S(c.weergave)) << c.invoer;
    }
}

TEST(BankibanForms, AlphaToDigitAndCalcMod)
{
    // Letters become two digits, A = 10 up to Z = 35, in either case, and digits stay as they are:
    // b = 11 and e = 14 give "1114" before "68". Z, 0 and a give 35, 0 and 10.
    EXPECT_EQ(IbanAlphaToDigit(QStringLiteral("be68")), QStringLiteral("111468"));
    EXPECT_EQ(IbanAlphaToDigit(QStringLiteral("Z0a")), QStringLiteral("35010"));
    // 10^100 mod 97 = 9: far beyond any integer type.
    EXPECT_EQ(CalcMod(QStringLiteral("1") + QString(100, QLatin1Char('0')), 97), 9);
    // This is the IBAN rearranged for the check: the account part first (W = 32, E = 14, S = 28, T
    // = 29, then its digits), then GB as 1611 and the check digits 82. A remainder of 1 is what a
    // correct IBAN must leave.
    EXPECT_EQ(CalcMod(QStringLiteral("3214282912345698765432161182"), 97), 1); // GB82 WEST ...
    // The divisor is a real parameter, so 97 must not be built in; dividing by 1000 leaves the
    // last three digits.
    EXPECT_EQ(CalcMod(QStringLiteral("123456789"), 1000), 789);
    // Empty input counts as zero and does not raise, unlike a character that is no digit, which
    // does.
    EXPECT_EQ(CalcMod(QString(), 97), 0);
    EXPECT_THROW(CalcMod(QStringLiteral("12-3"), 97), EConvertError);
}

// --- the check --------------------------------------------------------------------------------

TEST(BankibanCheck, TryCheckIbanMessagesInOrder)
{
    // An empty fout means the IBAN is accepted; otherwise the whole message must match, including
    // the quoted input exactly as typed.
    struct Case
    {
        const char* iban;
        const char* fout;
    };
    // The rows also fix which complaint wins when several apply. With dashes the number has 19
    // characters, yet the character is reported and not the length. "BE68" gets the short length
    // message and "BE681" the one naming the country's length. Character positions count in the
    // compact form: in "nl77 ab1a ..." the "1" is number 7, though it is the eighth character
    // typed.
    const Case cases[] = {
        {"be68 5390 0754 7034", ""},
        {"NL91ABNA0417164300", ""},
        {"GB82 WEST 1234 5698 7654 32", ""},
        {"BE02100000000640", ""}, // check digits below 10
        // Pasted with no-break blanks (U+00A0, U+202F) between the groups.
        {"BE68\u00a05390\u00a00754\u202f7034", ""},
        {"BE68", "Ongeldige lengte voor IBAN nummer \"BE68\""},
        {" BE 68 ", "Ongeldige lengte voor IBAN nummer \" BE 68 \""},
        {"", "Ongeldige lengte voor IBAN nummer \"\""},
        // Only A-Z and 0-9 once the blanks are gone.
        {"BE68-5390-0754-7034",
         "IBAN nummer \"BE68-5390-0754-7034\" bevat het teken \"-\": enkel letters A-Z en cijfers 0-9 zijn toegelaten"},
        {"BE68.5390.0754.7034",
         "IBAN nummer \"BE68.5390.0754.7034\" bevat het teken \".\": enkel letters A-Z en cijfers 0-9 zijn toegelaten"},
        {"BE68 5390 0754 703\u00e9",
         "IBAN nummer \"BE68 5390 0754 703\u00e9\" bevat het teken \"\u00e9\": enkel letters A-Z en cijfers 0-9 zijn "
         "toegelaten"},
        {"BE68 5390 0754 \U0001F600034",
         "IBAN nummer \"BE68 5390 0754 \U0001F600034\" bevat het teken \"\U0001F600\": enkel letters A-Z en cijfers 0-9 "
         "zijn toegelaten"},
        {"BE68\t5390075470 34",
         "IBAN nummer \"BE68\t5390075470 34\" bevat het teken \"U+0009\": enkel letters A-Z en cijfers 0-9 zijn "
         "toegelaten"},
        // The country code comes from the registry: a territory uses its
        // country's code (a Guadeloupe IBAN begins with FR).
        {"QQ68539007547034", "IBAN nummer \"QQ68539007547034\" begint met \"QQ\": dat is geen landcode van het "
                             "IBAN-register"},
        {"GP1420041010050500013M02606", "IBAN nummer \"GP1420041010050500013M02606\" begint met \"GP\": dat is geen "
                                        "landcode van het IBAN-register"},
        {"1268539007547034", "IBAN nummer \"1268539007547034\" begint met \"12\": dat is geen landcode van het "
                             "IBAN-register"},
        // The length the registry gives the country.
        {"BE681", "Ongeldige lengte voor IBAN nummer \"BE681\": 5 tekens, een IBAN nummer met landcode BE heeft er 16"},
        {"BE685390075470340", "Ongeldige lengte voor IBAN nummer \"BE685390075470340\": 17 tekens, een IBAN nummer met "
                              "landcode BE heeft er 16"},
        {"NL91ABNA041716430", "Ongeldige lengte voor IBAN nummer \"NL91ABNA041716430\": 17 tekens, een IBAN nummer met "
                              "landcode NL heeft er 18"},
        {"BEA8539007547034", "IBAN nummer \"BEA8539007547034\": de controlecijfers na de landcode moeten twee cijfers "
                             "zijn"},
        // Mod 97-10 right, but letters and digits not where the registry's
        // layout of the country has them.
        {"NL89ABNA04171643Z0", "IBAN nummer \"NL89ABNA04171643Z0\": teken 17 (\"Z\") moet een cijfer zijn in een IBAN "
                               "nummer met landcode NL"},
        {"nl77 ab1a 0417 1643 00", "IBAN nummer \"nl77 ab1a 0417 1643 00\": teken 7 (\"1\") moet een letter zijn in een "
                                   "IBAN nummer met landcode NL"},
        {"BE675390075470A4", "IBAN nummer \"BE675390075470A4\": teken 15 (\"A\") moet een cijfer zijn in een IBAN "
                             "nummer met landcode BE"},
        {"DE0537040044053201300A", "IBAN nummer \"DE0537040044053201300A\": teken 22 (\"A\") moet een cijfer zijn in "
                                   "een IBAN nummer met landcode DE"},
        {"be69 5390 0754 7034", "Checksum voor IBAN be69 5390 0754 7034 verkeerd"},
        {"BE68 5390 0754 7043", "Checksum voor IBAN BE68 5390 0754 7043 verkeerd"}, // transposed
        // The ISO checksum cannot tell 00 from 97 (they differ by 97); the
        // Belgian account check can.
        {"BE54000000009797", ""},
        {"BE54000000009700", "\"000000009700\" is geen geldig Belgisch bankrekeningnummer"},
        // ISO checksum right, national check digits wrong.
        {"BE41091811735141", "\"091811735141\" is geen geldig Belgisch bankrekeningnummer"},
    };
    // EXPECT lets the remaining rows run after a mismatch, so one changed message doesn't hide the
    // others.
    for (const Case& c : cases)
        EXPECT_EQ(TryCheckIban(S(c.iban)), S(c.fout)) << c.iban;
}

namespace {

// The registry's own example IBAN of every country (data/iban, its origin in
// its head).
QStringList RegistryExamples()
{
    // A function that returns a value can't use the ASSERT macros, so a missing fixture is
    // recorded with ADD_FAILURE and an empty list goes back. The caller's check on the number of
    // examples then stops that test.
    QFile file(Testpaths::Path(Testpaths::DataDir, "/iban/registry_examples.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing fixture registry_examples.txt";
        return {};
    }
    QStringList result;
    // Empty lines and those starting with '#' are skipped, and trimmed() takes off a carriage
    // return if the file has CR LF line ends.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            result << QString::fromLatin1(line.trimmed());
    return result;
}

// Two neighbouring digits that differ, after the check digits; -1 when none.
qsizetype SwapPosition(const QString& iban)
{
    // Starting at index 4 leaves the country code and check digits alone. Equal neighbours are
    // passed over because swapping them changes nothing. For BE68539007547034 the result is 4, and
    // the swap turns 53 into 35.
    for (qsizetype i = 4; i + 1 < iban.size(); ++i)
        if (iban.at(i).isDigit() && iban.at(i + 1).isDigit() && iban.at(i) != iban.at(i + 1))
            return i;
    return -1;
}

} // namespace

// Every country of the registry, from its own example: right as given and in
// display form, then a character more and less, a character that is neither
// letter nor digit, and two neighbouring digits swapped (mod 97-10 catches
// every such swap).
// The layout the registry gives every country fills its length, and only
// 'n', 'a' and 'c'.
TEST(BankibanCheck, EveryCountryHasItsLayout)
{
    // The layout covers what follows the country code and check digits: twelve digits for BE, four
    // letters and ten digits for NL. A code outside the registry gives an empty string.
    EXPECT_EQ(BbanOpbouw(QStringLiteral("BE")), QStringLiteral("nnnnnnnnnnnn"));
    EXPECT_EQ(BbanOpbouw(QStringLiteral("NL")), QStringLiteral("aaaannnnnnnnnn"));
    EXPECT_EQ(BbanOpbouw(QStringLiteral("QQ")), QString());
    for (const char* land : {"AD", "FK", "HN", "MN", "NI", "OM", "SO", "YE", "GB", "FR"}) {
        const QString opbouw = BbanOpbouw(QString::fromLatin1(land));
        // The 4 stands for the two country letters and the two check digits, so BE has 12 + 4 =
        // 16. A code missing from both lookups fails here too, since 0 + 4 is not the 0 that
        // IbanLengte gives for an unknown code.
        EXPECT_EQ(opbouw.size() + 4, IbanLengte(QString::fromLatin1(land))) << land;
        // The anchors make the pattern cover the whole layout, and the plus sign refuses an empty
        // one.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[nac]+$")).match(opbouw).hasMatch()) << land;
    }
}

TEST(BankibanCheck, EveryRegistryCountry)
{
    const QStringList examples = RegistryExamples();
    // The exact number matters for the end of this test, which takes the countries in this list as
    // the complete registry. A shortened fixture would make correct table entries look
    // superfluous. When the registry grows, the fixture, this number and the table have to change
    // together.
    ASSERT_EQ(examples.size(), 89);
    QSet<QString> landen;
    for (const QString& iban : examples) {
        SCOPED_TRACE(iban.toStdString());
        const QString land = iban.left(2);
        landen.insert(land);
        // The length comes first and is an ASSERT because the messages expected below are built
        // from iban.size(). A mismatch ends the whole test, not just this country.
        ASSERT_EQ(IbanLengte(land), iban.size());

        EXPECT_EQ(TryCheckIban(iban), QString());
        // Lower case and group blanks together must be accepted, so the check has to normalise its
        // input before it looks at anything.
        EXPECT_EQ(TryCheckIban(FormatIban(iban).toLower()), QString());

        // The extra character is a digit, so it passes the character check and the length is what
        // gets reported. For Belgium that is 17 characters where 16 are due.
        const QString langer = iban + QLatin1Char('0');
        EXPECT_EQ(TryCheckIban(langer), QStringLiteral("Ongeldige lengte voor IBAN nummer \"%1\": %2 tekens, een IBAN "
                                                       "nummer met landcode %3 heeft er %4")
                                            .arg(langer)
                                            .arg(iban.size() + 1)
                                            .arg(land)
                                            .arg(iban.size()));
        const QString korter = iban.chopped(1);
        // Only the start of the message is compared; the length given for the country was already
        // compared in full for the longer number.
        EXPECT_TRUE(TryCheckIban(korter).startsWith(QStringLiteral("Ongeldige lengte voor IBAN nummer \"%1\": %2 tekens")
                                                        .arg(korter)
                                                        .arg(iban.size() - 1)));

        // The character at index 6 is replaced, not inserted, so country and length stay right and
        // only the character can be to blame. The é is in the list because a Unicode letter test
        // would let it through.
        for (const QChar teken : {QChar(u'-'), QChar(u'/'), QChar(u'\u00e9'), QChar(u'_')}) {
            QString fout = iban;
            fout[6] = teken;
            EXPECT_EQ(TryCheckIban(fout), QStringLiteral("IBAN nummer \"%1\" bevat het teken \"%2\": enkel letters A-Z en "
                                                         "cijfers 0-9 zijn toegelaten")
                                              .arg(fout, QString(teken)));
        }

        // Without a pair to swap, pos would be -1 and could not serve as an index below, hence
        // ASSERT.
        const qsizetype pos = SwapPosition(iban);
        ASSERT_GE(pos, 0);
        QString omgewisseld = iban;
        // Swapping neighbouring digits a and b changes the number by 9 × (a - b) times a power of
        // ten. That is at most 81 times a factor that shares nothing with 97, so the remainder
        // always changes. Digits stay on digit positions, so the layout still fits and the
        // checksum message is the one to expect.
        std::swap(omgewisseld[pos], omgewisseld[pos + 1]);
        EXPECT_EQ(TryCheckIban(omgewisseld), QStringLiteral("Checksum voor IBAN %1 verkeerd").arg(omgewisseld));
    }
    // The table holds exactly the registry's countries.
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b) {
            // All 676 two-letter codes are tried, so a country too many in the table shows up as
            // well as one too few.
            const QString land = QString(QLatin1Char(a)) + QLatin1Char(b);
            EXPECT_EQ(IbanLengte(land) > 0, landen.contains(land)) << land.toStdString();
        }
    // IbanLengte does not change case itself: callers must pass the code in capitals. Unknown and
    // empty codes give 0, not an exception.
    EXPECT_EQ(IbanLengte(QStringLiteral("be")), 0);
    EXPECT_EQ(IbanLengte(QString()), 0);
}

TEST(BankibanCheck, CheckIbanRaisesTheSameText)
{
    EXPECT_NO_THROW(CheckIban(QStringLiteral("BE68539007547034")));
    try {
        CheckIban(QStringLiteral("BE69539007547034"));
        // Reached only when CheckIban did not raise; FAIL then leaves the test at once.
        FAIL();
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Checksum voor IBAN BE69539007547034 verkeerd"));
    }
}

TEST(BankibanCheck, BelgianAccountAndIbanConvertBothWays)
{
    // The typed form is accepted, and the result is the bare account: country code, check digits
    // and blanks are gone.
    EXPECT_EQ(IBANtoBBank(QStringLiteral("be68 5390 0754 7034")), QStringLiteral("539007547034"));
    EXPECT_EQ(BBankToIBAN(QStringLiteral("539007547034")), QStringLiteral("BE68539007547034"));
    // Check digits below 10 must keep their leading zero; "BE2..." would be one character short.
    EXPECT_EQ(BBankToIBAN(QStringLiteral("100000000640")), QStringLiteral("BE02100000000640"));
    // The account base 0000000097 is divisible by 97, and a remainder of 0 is written as 97, never
    // as 00.
    EXPECT_EQ(BBankToIBAN(QStringLiteral("000000009797")), QStringLiteral("BE54000000009797"));

    // Not a Belgian IBAN: a plain exception, not the framework's error.
    try {
        IBANtoBBank(QStringLiteral("NL91ABNA0417164300"));
        FAIL();
    } catch (const EQumoError&) {
        // Handlers are tried in order, so the one for EQumoError has to stand before the general
        // one; placed after it, the framework's error could pass for the plain exception wanted
        // here.
        FAIL() << "expected a plain exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("\"NL91ABNA0417164300\" is geen geldig Belgisch IBAN nummer"));
    }
    // One character short, so this is no Belgian IBAN even though it begins with BE.
    EXPECT_THROW(IBANtoBBank(QStringLiteral("BE6853900754703")), Exception);
    try {
        // The ISO checksum is right here and only the account inside is wrong. That case does
        // raise the framework's error, with the account shown in groups of 3, 7 and 2 digits.
        IBANtoBBank(QStringLiteral("BE54000000009700"));
        FAIL();
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Ongeldig bankrekeningnummer: 000-0000097-00"));
    }
    // 5390075470 leaves 34 after division by 97, so an account ending in 35 must be refused and
    // not turned into an IBAN.
    EXPECT_THROW(BBankToIBAN(QStringLiteral("539007547035")), EQumoError);

    // Every valid account makes a valid IBAN that gives the account back.
    QRandomGenerator rng(12);
    for (int i = 0; i < 2000; ++i) {
        // The conversion to qint64 comes before the multiplication because the product doesn't fit
        // 32 bits. The largest value is 1073741823 × 9 + 999 = 9663677406, still ten digits, so
        // the padding below always gives a base of the right width.
        const qint64 basis = qint64(rng.bounded(1u << 30)) * 9 + rng.bounded(1000u);
        const qint64 rest = basis % 97;
        // Ten digits of base and two check digits, both padded with zeros: without the padding a
        // small base or a remainder such as 5 would make the account too short. Remainder 0
        // becomes 97.
        const QString bban = QStringLiteral("%1%2").arg(basis, 10, 10, QLatin1Char('0')).arg(rest == 0 ? 97 : rest, 2, 10, QLatin1Char('0'));
        const QString iban = BBankToIBAN(bban);
        ASSERT_EQ(TryCheckIban(iban), QString()) << bban.toStdString();
        ASSERT_EQ(IBANtoBBank(iban), bban);
    }
}

// --- the bank table -------------------------------------------------------------------------

namespace {

// The prefix and id are QVariants so that a row can leave them null with QVariant(), or give the
// prefix as text.
struct BankRow
{
    QVariant prefix;
    const char* bic;
    const char* bank;
    QVariant id;
};

// Builds an in-memory table in the shape the loaders read. Without withOptional the BN_PREFIX and
// BI_ID columns don't exist at all, which is a different case from a column holding null. A text
// prefixType makes it possible to store a bank code that is no number.
void FillBanks(TDataSet& ds, std::initializer_list<BankRow> rows, bool withOptional = true,
               TFieldType prefixType = TFieldType::ftInteger)
{
    // A text column needs a length, here 10; an integer column gets 0.
    if (withOptional)
        ds.FieldDefs().Add(QStringLiteral("BN_PREFIX"), prefixType, prefixType == TFieldType::ftString ? 10 : 0);
    ds.FieldDefs().Add(QStringLiteral("BI_CODE"), TFieldType::ftString, 11);
    ds.FieldDefs().Add(QStringLiteral("BI_BANK"), TFieldType::ftString, 60);
    if (withOptional)
        ds.FieldDefs().Add(QStringLiteral("BI_ID"), TFieldType::ftInteger);
    ds.CreateDataSet();
    for (const BankRow& r : rows) {
        ds.Append();
        // Looked up only when the columns were defined above.
        if (withOptional) {
            ds.FieldByName(QStringLiteral("BN_PREFIX"))->SetValue(r.prefix);
            ds.FieldByName(QStringLiteral("BI_ID"))->SetValue(r.id);
        }
        ds.FieldByName(QStringLiteral("BI_CODE"))->SetAsString(S(r.bic));
        ds.FieldByName(QStringLiteral("BI_BANK"))->SetAsString(S(r.bank));
        ds.Post();
    }
    // Loading starts at the current record, so the data set has to be back on its first row before
    // a test hands it over.
    ds.First();
}

} // namespace

TEST(BankibanTrio, LoadFromMapReadsOptionalFieldsAsMinusOne)
{
    TDataSet volledig;
    FillBanks(volledig, {{539, "HBKABE22", "Belfius", 7}, {QVariant(), "GKCCBEBB", "Belfius", QVariant()}});
    // The map is made once and used for both rows: it follows the data set's current record, so
    // after Next() the same map delivers the second row.
    TBankTrioFieldMap map(&volledig);
    TBankTrio trio(0, QString(), QString());
    trio.LoadFromMap(map);
    EXPECT_EQ(trio.Prefix(), 539);
    EXPECT_EQ(trio.Bic(), QStringLiteral("HBKABE22"));
    EXPECT_EQ(trio.Bank(), QStringLiteral("Belfius"));
    EXPECT_EQ(trio.BicID(), 7);
    volledig.Next();
    trio.LoadFromMap(map);
    // The trio still held 539 and 7 from the first row. Null fields must overwrite them with -1,
    // or a reused object would carry the previous bank's values.
    EXPECT_EQ(trio.Prefix(), -1);
    EXPECT_EQ(trio.BicID(), -1);

    TDataSet zonder;
    FillBanks(zonder, {{QVariant(), "GEBABEBB", "BNP", QVariant()}}, false);
    TBankTrioFieldMap kaal(&zonder);
    // A missing column leaves a null pointer in the map, and LoadFromMap has to cope with it; the
    // result is the same -1 as for a null value.
    EXPECT_EQ(kaal.Prefix, nullptr);
    trio.LoadFromMap(kaal);
    EXPECT_EQ(trio.Prefix(), -1);
    EXPECT_EQ(trio.BicID(), -1);
    EXPECT_EQ(trio.Bic(), QStringLiteral("GEBABEBB"));

    // A trio made from three values has BicID 0, so it can be told from one loaded without an id,
    // which has -1.
    EXPECT_EQ(TBankTrio(1, QStringLiteral("X"), QStringLiteral("Y")).BicID(), 0);
}

TEST(BankibanTrio, MaintenanceStatementsCarryNoQuote)
{
    // The BIC loses its blanks and its quote, while the bank name loses the quote but keeps its
    // blanks. The values are put between quotes in the statement text, where a quote of their own
    // would end the literal early.
    const TBankTrio trio(732, QStringLiteral("CREG BE 'BB"), QStringLiteral("Bank J. Van Breda & C'o"));
    EXPECT_EQ(trio.AsBICParam(),
              S("INSERT INTO BANKBIC (BI_ID,BI_VERANDERDDOOR,BI_VERANDERDOP,BI_CODE,BI_BANK) VALUES "
                "(GEN_ID(GEN_BANKBIC,1),0,'NOW','CREGBEBB','Bank J. Van Breda & Co');"));
    // The bank is found through a subselect on BI_CODE, so the BIC must be cleaned exactly as in
    // the first statement, and that statement has to run first or there is no row to refer to.
    EXPECT_EQ(trio.AsNummer(),
              S("INSERT INTO BANKNUMMERS (BN_ID,BN_VERANDERDDOOR,BN_VERANDERDOP,BN_PREFIX,BN_BIC_FK) VALUES "
                "(GEN_ID(GEN_BANKNUMMERS,1),0,'NOW',732,(SELECT BI_ID FROM BANKBIC WHERE (BI_CODE='CREGBEBB')));"));
}

TEST(BankibanTable, LoadAndLookUp)
{
    TDataSet ds;
    FillBanks(ds, {
                      {999, "SKIPBEBB", "niet geladen", 1},
                      {539, "HBKABE22", "Belfius", 2},
                      {1, "GEBABEBB", "BNP Paribas Fortis", 3},
                      {49, "gebabebb", "BNP Paribas Fortis", 3}, // same BIC, other case
                      {QVariant(), "NOPREFIX", "zonder code", 4},
                      {QVariant(), "NOPREFX2", "zonder code", 5},
                  });
    ds.Next(); // loading starts at the current record
    TIBANData data;
    data.LoadFromDataSet(&ds);

    // Six rows less the skipped first one. The second count is 4 because the two spellings of
    // GEBABEBB share one entry in the BIC list.
    EXPECT_EQ(data.Count(), 5);
    EXPECT_EQ(data.BICCount(), 4);
    EXPECT_EQ(data.FindByPrefix(999), nullptr);
    ASSERT_NE(data.FindByPrefix(1), nullptr);
    ASSERT_NE(data.FindByPrefix(49), nullptr);
    // The pointers are compared: both lists must lead to the same trio, not to equal copies.
    EXPECT_EQ(data.FindByBic(QStringLiteral("GebaBEBB")), data.FindByPrefix(1)); // first loaded wins
    // Matching by BIC ignores case, but each row keeps its own spelling.
    EXPECT_EQ(data.BicFromPrefix(49), QStringLiteral("gebabebb"));
    EXPECT_EQ(data.BicFromPrefix(2), QString());
    // Rows without a bank code after 3 and 4 others: -4 and -5.
    ASSERT_NE(data.FindByPrefix(-4), nullptr);
    EXPECT_EQ(data.FindByPrefix(-4)->Bic(), QStringLiteral("NOPREFIX"));
    EXPECT_EQ(data.FindByPrefix(-5)->Bic(), QStringLiteral("NOPREFX2"));

    // Both lists in order.
    QList<int> prefixen;
    for (int i = 0; i < data.Count(); ++i)
        prefixen << data.BankData(i)->Prefix();
    // The numbers given to rows without a bank code are negative, so they sort before the real
    // codes and can't collide with them; -5 was loaded after -4 but stands before it.
    EXPECT_EQ(prefixen, (QList<int>{-5, -4, 1, 49, 539}));
    QStringList bics;
    for (int i = 0; i < data.BICCount(); ++i)
        bics << data.BICData(i)->Bic();
    EXPECT_EQ(bics, (QStringList{QStringLiteral("GEBABEBB"), QStringLiteral("HBKABE22"), QStringLiteral("NOPREFIX"),
                                 QStringLiteral("NOPREFX2")}));
    // Index 5 equals Count(), just past the end. An index out of range gives a null pointer on
    // either side.
    EXPECT_EQ(data.BankData(5), nullptr);
    EXPECT_EQ(data.BICData(-1), nullptr);

    // The bank code is the first three digits after the check digits, here 539.
    EXPECT_EQ(data.BIBANToBIC(QStringLiteral("be68 5390 0754 7034")), QStringLiteral("HBKABE22"));
    // "001" is looked up as the number 1, so leading zeros don't matter. The lookup does not judge
    // the account: 0010000000 leaves 76 and not 69, and the BIC is still found.
    EXPECT_EQ(data.BIBANToBIC(QStringLiteral("BE71 0010 0000 0069")), QStringLiteral("GEBABEBB"));
    EXPECT_EQ(data.BIBANToBIC(QStringLiteral("BE71 0960 0000 0069")), QString()); // unknown code
    EXPECT_EQ(data.BIBANToBIC(QStringLiteral("NL91ABNA0417164300")), QString());
    EXPECT_EQ(data.BIBANToBIC(QStringLiteral("BE")), QString());
    // The bank code would be "x01"; that gives an empty answer, not a conversion error.
    EXPECT_EQ(data.BIBANToBIC(QStringLiteral("BE71x010")), QString());

    // Loading again replaces the table.
    ds.First();
    // Now from the first row, so 999 is included. The count must be 6 and not 5 + 6 = 11.
    data.LoadFromDataSet(&ds);
    EXPECT_EQ(data.Count(), 6);
    data.Clear();
    EXPECT_EQ(data.Count(), 0);
    EXPECT_EQ(data.BICCount(), 0);
}

TEST(BankibanTable, AFailedLoadLeavesSortedLists)
{
    // BI_BANK is missing here, and unlike BN_PREFIX and BI_ID it is required, so loading raises
    // and the table stays empty.
    TDataSet zonderBank;
    zonderBank.FieldDefs().Add(QStringLiteral("BI_CODE"), TFieldType::ftString, 11);
    zonderBank.CreateDataSet();
    TIBANData data;
    EXPECT_THROW(data.LoadFromDataSet(&zonderBank), EDatabaseError);
    EXPECT_EQ(data.Count(), 0);

    // A bank code that is no number stops the load half-way.
    TDataSet ds;
    // The good rows stand in descending order on purpose: if the lists were left in loading order
    // after the error, 539 would come first and the checks below would fail.
    FillBanks(ds, {{QStringLiteral("539"), "HBKABE22", "Belfius", 1},
                   {QStringLiteral("1"), "GEBABEBB", "BNP", 2},
                   {QStringLiteral("abc"), "XXXXBEBB", "fout", 3}},
              true, TFieldType::ftString);
    EXPECT_THROW(data.LoadFromDataSet(&ds), EConvertError);
    // ASSERT, because the next lines use the returned pointers directly.
    ASSERT_EQ(data.Count(), 2);
    EXPECT_EQ(data.BankData(0)->Prefix(), 1);
    EXPECT_EQ(data.BICData(0)->Bic(), QStringLiteral("GEBABEBB"));
    // A lookup must still work for the rows read before the error.
    EXPECT_EQ(data.BicFromPrefix(539), QStringLiteral("HBKABE22"));
}

// --- comparison with python3-stdnum -----------------------------------------------------------

namespace {

QString Bool(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// check_stdnum.py generates the inputs (and a flat copy of stdnum's Belgian
// bank table); this writes our answers beside them for it to compare. Run
// without the generated inputs (a plain test run) it has nothing to do.
TEST(StdnumWire, WritesOurAnswers)
{
    const QString folder = Testpaths::Path(Testpaths::BinaryDir, "/stdnum");
    QFile inputs(folder + QStringLiteral("/inputs.txt"));
    QFile banks(folder + QStringLiteral("/banks.txt"));
    // Both files are needed; with one of them missing the test is reported as skipped, not as
    // passed.
    if (!inputs.exists() || !banks.exists())
        GTEST_SKIP() << "no generated inputs";
    ASSERT_TRUE(inputs.open(QIODevice::ReadOnly));
    ASSERT_TRUE(banks.open(QIODevice::ReadOnly));

    TDataSet bankData;
    // BI_ID is left out, which the loader accepts as an optional column.
    bankData.FieldDefs().Add(QStringLiteral("BN_PREFIX"), TFieldType::ftInteger);
    bankData.FieldDefs().Add(QStringLiteral("BI_CODE"), TFieldType::ftString, 11);
    bankData.FieldDefs().Add(QStringLiteral("BI_BANK"), TFieldType::ftString, 200);
    bankData.CreateDataSet();
    for (const QByteArray& line : banks.readAll().split('\n')) {
        const QStringList f = QString::fromUtf8(line).split(QLatin1Char('\t'));
        // This also passes over the empty piece that split leaves after the last line end.
        if (f.size() != 3)
            continue;
        bankData.Append();
        bankData.FieldByName(QStringLiteral("BN_PREFIX"))->SetAsInteger(f[0].toInt());
        bankData.FieldByName(QStringLiteral("BI_CODE"))->SetAsString(f[1]);
        bankData.FieldByName(QStringLiteral("BI_BANK"))->SetAsString(f[2]);
        bankData.Post();
    }
    bankData.First();
    TIBANData table;
    table.LoadFromDataSet(&bankData);
    // A nearly empty table would only produce blank BICs, so too few banks stop the test before
    // any answer is written.
    ASSERT_GT(table.Count(), 100);

    QString out;
    for (const QByteArray& line : inputs.readAll().split('\n')) {
        const QStringList f = QString::fromUtf8(line).split(QLatin1Char('\t'));
        // A line with a kind and an empty value still has two parts, so empty numbers are answered
        // too.
        if (f.size() != 2)
            continue;
        const QString& kind = f[0];
        const QString& value = f[1];
        // Every answer line starts with the input itself, so a result can be matched to its
        // question; the columns after it depend on the kind.
        QStringList answer{kind, value};
        if (kind == QLatin1String("iban")) {
            const QString compact = TrimIban(value);
            // The older check raises on what is neither letter nor digit;
            // the comparison looks at it only for the other numbers.
            const bool alnum = std::all_of(compact.begin(), compact.end(), [](QChar c) {
                // Spelled out for ASCII because QChar's own letter test would accept é as well.
                return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
            });
            // Four columns: valid or not, compact form, display form and the older check's
            // verdict, or "-" where that check isn't asked. It takes the number without its
            // country code and the code apart: "68539007547034" and "BE".
            answer << Bool(TryCheckIban(value).isEmpty()) << compact << FormatIban(value)
                   << (alnum ? Bool(Controles::ControleBankrekening(compact.mid(2), compact.left(2), QStringLiteral("I"),
                                                                    false))
                             : QStringLiteral("-"));
        } else if (kind == QLatin1String("beiban")) {
            answer << table.BIBANToBIC(value);
        } else if (kind == QLatin1String("nn")) {
            const TInszresult r = TINSZ::ControleINSZNummer(value);
            // Valid needs both the flag and an empty Foutcode, while the birth date depends on the
            // flag alone. A line can therefore show 0 and still carry a date.
            answer << Bool(r.ValidINSZNummer && r.Foutcode.isEmpty())
                   << (r.ValidINSZNummer ? r.GeboorteDatum.toString(Qt::ISODate) : QString());
        } else if (kind == QLatin1String("at02")) {
            answer << Bool(Controles::ControleSchuldeiserIdentificatienummer(value, false));
        } else if (kind == QLatin1String("bic")) {
            const QString compact = Controles::BicCompact(value);
            // The check runs on the BIC as typed and again on its compact form, so a difference
            // caused by blanks or case can be told from a wrong code.
            answer << Bool(Controles::ControleBic(value, QString(), false)) << compact
                   << Bool(Controles::ControleBic(compact, QString(), false));
        } else {
            // An unknown kind ends the test before the file is written, so no partial set of
            // answers appears.
            FAIL() << "unknown kind " << kind.toStdString();
        }
        out += answer.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a run that breaks
    // off doesn't leave half a file under the final name.
    QSaveFile file(folder + QStringLiteral("/answers.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(out.toUtf8());
    ASSERT_TRUE(file.commit());
}
