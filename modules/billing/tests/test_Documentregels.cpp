// The rules of a billing document and its lines: numbering, structured
// payment message, status text and edit rule, identification providers,
// bank texts and line amounts.

#include "documents/Documentregels.h"

#include "checks/Controles.h"
#include "rtl/Literal.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Documentregels;

namespace {

// Gives the tables below exact amounts without passing through a double. The value is built as an
// integer count of ten-thousandths: "3,7035" becomes 3 * Scale + 7035. It relies on at most four
// decimals, because a fifth digit would not be cut off but added as if it were a larger fraction.
Currency Bedrag(const char* text)
{
    // "3,7035" style texts into the fixed-point value, exactly.
    QString t = S(text).replace(QLatin1Char(','), QLatin1Char('.'));
    // The sign is taken off before the split, since the whole part of "-0,125" would parse as
    // plain 0 and the minus would be lost.
    const bool negatief = t.startsWith(QLatin1Char('-'));
    if (negatief)
        t.remove(0, 1);
    // Without a decimal point indexOf gives -1: the whole text is then the integer part and the
    // fraction is empty, so "10" gets the fraction "0000".
    const qsizetype punt = t.indexOf(QLatin1Char('.'));
    const QString heel = punt < 0 ? t : t.left(punt);
    // Padding on the right gives the digits their place value: "5" becomes 5000 ten-thousandths
    // and "01" becomes 0100. Parsed unpadded, "0,5" would count as 0,0005.
    const QString deel = (punt < 0 ? QString() : t.mid(punt + 1)).leftJustified(4, QLatin1Char('0'));
    const qint64 raw = heel.toLongLong() * Currency::Scale + deel.toLongLong();
    // The minus covers the whole raw value, fraction included: "-0,01" gives -(0 * Scale + 100) =
    // -100.
    return Currency::FromRaw(negatief ? -raw : raw);
}

} // namespace

// Covers both ways a number arises: with a highest number of 0 the first one is composed from
// kengetal, year and layout, otherwise the result is the highest plus one.
TEST(Documentnummer, FirstAndNextNumbersOfAYear)
{
    struct Geval
    {
        int Kengetal;
        // 0 stands for a book without documents in that year.
        qint64 Hoogste;
        int Jaar;
        // The layout of a first number. For kengetal 12 in 2025, "1" gives 12 25 0001, "2" gives
        // 12 25 00001 with one more serial digit, and "0" gives 2025 12 0001 with the full year in
        // front.
        const char* Nummering;
        qint64 Verwacht;
    };
    // A kengetal of exactly 0 is a case of its own: its first number is plain 1, without a year,
    // in layouts "0" and "1". A negative one is raised to 1 instead, so -5 gives 1 25 0001. Layout
    // "0" does not clamp 112 but takes its last two digits.
    const Geval gevallen[] = {
        {12, 0, 2025, "1", 12250001},       {12, 0, 2025, "2", 122500001},
        {12, 0, 2025, "0", 2025120001},     {112, 0, 2025, "0", 2025120001}, // kengetal modulo 100
        {0, 0, 2025, "1", 1},               {0, 0, 2025, "0", 1},
        {12, 12250001, 2025, "1", 12250002}, {12, 2025120041, 2025, "0", 2025120042},
        {0, 41, 2025, "1", 42},
        {0, 2146250001, 2025, "1", 2146250002}, // beyond the layout's range the number just counts on
        {3000, 0, 2025, "1", 2146250001},   {-5, 0, 2025, "1", 1250001}, // kengetal kept within 1..2146
        {500, 0, 2025, "2", 2132500001},  // and within 1..213
    };
    for (const Geval& g : gevallen) {
        // The trace names the row in a failure message, and since EXPECT does not stop the test,
        // the remaining rows still run.
        SCOPED_TRACE(testing::Message() << g.Kengetal << " " << g.Hoogste << " " << g.Jaar << " " << g.Nummering);
        EXPECT_EQ(NieuwDocumentNr(g.Kengetal, g.Hoogste, g.Jaar, S(g.Nummering)), g.Verwacht);
    }
}

// Ties the composing side to the checking side: for kengetal 12, what NieuwDocumentNr builds must
// be accepted by Controles::TestDocumentNr under the same layout. A change to a layout has to be
// made in both.
TEST(Documentnummer, FirstNumberCarriesThePeriodsYearAndPassesTheCheck)
{
    // A document of period 2025-12 made on 3 January 2026: the number takes
    // 2025, so the number check of the post accepts it for that period.
    for (const char* nummering : {"0", "1", "2"}) {
        SCOPED_TRACE(nummering);
        // The year is an argument and not read from the clock. For 2025 the three layouts give
        // 2025120001, 12250001 and 122500001.
        const qint64 nummer = NieuwDocumentNr(12, 0, 2025, S(nummering));
        EXPECT_TRUE(Controles::TestDocumentNr(12, 2025, QString::number(nummer), S(nummering), false));
        // A number carrying 2026 would be refused for 2025.
        const qint64 verkeerd = NieuwDocumentNr(12, 0, 2026, S(nummering));
        // Only the year digits differ here, for example 12260001 against 12250001, so the refusal
        // can come from nothing but the year.
        EXPECT_FALSE(Controles::TestDocumentNr(12, 2025, QString::number(verkeerd), S(nummering), false));
    }
}

// The message is the number padded with zeros to ten digits, followed by two check digits: the
// number modulo 97, with 97 written in place of 0.
TEST(Documentnummer, StructuredPaymentMessage)
{
    struct Geval
    {
        qint64 Nummer;
        const char* Ogm;
    };
    // The rows 96, 97 and 12250033 surround the special remainder: 96 keeps 96, while 97 and
    // 12250033 divide evenly and get 97. 9999999999 is the largest number that fits the ten
    // digits.
    const Geval gevallen[] = {
        {12250001, "001225000165"},   // 12250001 mod 97 = 65
        {12250033, "001225003397"},   // remainder 0 is written 97
        {1, "000000000101"},          {96, "000000009696"},
        {97, "000000009797"},         {2025120001, "202512000176"},
        {122500001, "012250000159"},  {9999999999, "999999999948"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Nummer);
        EXPECT_EQ(DocumentOgm(g.Nummer), S(g.Ogm));
        // The last two digits must also equal what Controles::GetNummerOgm returns for the first
        // ten, so the message agrees with the general check as well as with the table.
        EXPECT_EQ(Controles::GetNummerOgm(DocumentOgm(g.Nummer).left(10), true),
                  DocumentOgm(g.Nummer).mid(10).toInt());
    }
    // Numbers must lie within 1 to 9999999999. Both zero and a negative number are refused, and
    // 10000000000 has eleven digits; all three throw instead of giving a shortened message.
    for (const qint64 fout : {qint64(0), qint64(-1), qint64(10000000000)}) {
        SCOPED_TRACE(fout);
        EXPECT_THROW(DocumentOgm(fout), ControleException);
    }
}

TEST(Documenttoestand, ClosedPeriods)
{
    // The lock includes its own month: with 2025-09 as the last locked period, 2025-09 is closed
    // and 2025-10 open. The year counts before the month, so 2024-12 is closed although 12 is more
    // than 9.
    const Afsluiting tot{2025, 9};
    EXPECT_TRUE(IsAfgesloten(2024, 12, tot));
    EXPECT_TRUE(IsAfgesloten(2025, 9, tot));
    EXPECT_FALSE(IsAfgesloten(2025, 10, tot));
    EXPECT_FALSE(IsAfgesloten(2026, 1, tot));
    // A default Afsluiting closes nothing, which lets callers pass it on for a book without locks
    // and skip a separate test.
    EXPECT_FALSE(IsAfgesloten(2025, 1, Afsluiting{})); // no lock
}

// Checks the text together with the permission, because they do not follow from each other: a
// locked account period has an empty text and still may not be edited.
TEST(Documenttoestand, StatusTextAndEditRule)
{
    struct Geval
    {
        const char* Naam;
        DocumentToestand Doc;
        const char* Tekst;
        bool Bewerken;
    };
    // Starts from a default DocumentToestand and lets the row's function change it, so a row shows
    // only the fields that matter to its case.
    const auto doc = [](const char* type, auto&& zet) {
        DocumentToestand d;
        d.TypeDetailboek = S(type);
        zet(d);
        return d;
    };
    const auto niets = [](DocumentToestand&) {};
    // The invoice that a processed delivery went into. Its month is a plain 3 and appears in the
    // status as 03.
    const auto verwerkt = [](DocumentToestand& d) {
        d.Verwerkt = true;
        d.FactuurBoek = S("VF");
        d.FactuurJaar = 2025;
        d.FactuurMaand = 3;
        d.FactuurDocument = 12250007;
    };
    const auto afgesloten = [](DocumentToestand& d) { d.Afgesloten = true; };
    // Processing comes first in the text, then the closed period, then the booking. A closed
    // period reads differently by book: type "3" also says that the document was not processed,
    // type "5" does not.
    const Geval gevallen[] = {
        {"open delivery", doc("3", niets), "", true},
        {"open invoice", doc("5", niets), "", true},
        {"processed", doc("3", verwerkt), "Verwerkt - VF 2025-03 12250007", false},
        {"processed and closed", doc("3", [&](DocumentToestand& d) { verwerkt(d); afgesloten(d); }),
         "Verwerkt en periode afgesloten - VF 2025-03 12250007", false},
        {"closed delivery", doc("3", afgesloten), "Niet verwerkt maar periode wel afgesloten", false},
        {"closed invoice", doc("5", afgesloten), "Periode afgesloten", false},
        {"booked with registration", doc("5", [](DocumentToestand& d) {
             // HeeftVsNo says that the document is booked, and VsNo adds the number: 15 gives
             // "Bkh-15" and -1 gives "Bkh" alone.
             d.HeeftVsNo = true;
             d.VsNo = 15;
             // Registratie is a moment written as one number, year first: 20250314093005 is read
             // as 2025-03-14 09:30:05. It gives a status text even when HeeftVsNo is not set.
             d.Registratie = 20250314093005;
         }), "Bkh-15 Bkh 2025-03-14 09:30:05", false},
        {"booked without number", doc("5", [](DocumentToestand& d) { d.HeeftVsNo = true; d.VsNo = -1; }), "Bkh",
         false},
        {"closed and booked", doc("6", [](DocumentToestand& d) { d.Afgesloten = true; d.HeeftVsNo = true; d.VsNo = 3; }),
         "Periode afgesloten Bkh-3", false},
        {"registration only", doc("6", [](DocumentToestand& d) { d.Registratie = 20251231235959; }),
         "Bkh 2025-12-31 23:59:59", false},
        {"locked account period", doc("5", [](DocumentToestand& d) { d.RekeningVergrendeld = true; }), "", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        EXPECT_EQ(StatusTekst(g.Doc), S(g.Tekst));
        EXPECT_EQ(MagBewerken(g.Doc), g.Bewerken);
        // In these rows the identification may be changed exactly when the document may be edited;
        // the linked delivery below is where the two part.
        EXPECT_EQ(MagIdentificatieWijzigen(g.Doc), g.Bewerken);
    }
    // A linked delivery fixes whom the document is for but leaves the rest of it open to editing.
    const DocumentToestand gekoppeld = doc("5", [](DocumentToestand& d) { d.GekoppeldeLevering = true; });
    EXPECT_TRUE(MagBewerken(gekoppeld));
    EXPECT_FALSE(MagIdentificatieWijzigen(gekoppeld));
}

// The type picks a group of four providers, and the two flags pick one within it.
TEST(Identificaties, ProviderPerTypeTargetGroupsAndQuickEntry)
{
    struct Geval
    {
        const char* Type;
        // Met and Zonder stand for the first flag, target groups, and Snel and Normaal for the
        // second, quick entry. The calls in the loop must keep that order.
        const char* MetSnel;
        const char* MetNormaal;
        const char* ZonderSnel;
        const char* ZonderNormaal;
    };
    // Within a type the suffix runs from normal with groups, normal without, quick with, to quick
    // without: 5, 6, 7, 8 for "P". The "L" group starts without a suffix and goes on with 2, 3, 4.
    // An empty or unknown type falls back to that group.
    const Geval gevallen[] = {
        {"P", "DSPAIdenDoc7", "DSPAIdenDoc5", "DSPAIdenDoc8", "DSPAIdenDoc6"},
        {"O", "DSPAIdenDoc16", "DSPAIdenDoc14", "DSPAIdenDoc17", "DSPAIdenDoc15"},
        {"V", "DSPAIdenDoc20", "DSPAIdenDoc18", "DSPAIdenDoc21", "DSPAIdenDoc19"},
        {"D", "DSPAIdenDoc24", "DSPAIdenDoc22", "DSPAIdenDoc25", "DSPAIdenDoc23"},
        {"L", "DSPAIdenDoc3", "DSPAIdenDoc", "DSPAIdenDoc4", "DSPAIdenDoc2"},
        {"", "DSPAIdenDoc3", "DSPAIdenDoc", "DSPAIdenDoc4", "DSPAIdenDoc2"},
        {"p", "DSPAIdenDoc3", "DSPAIdenDoc", "DSPAIdenDoc4", "DSPAIdenDoc2"}, // types are capitals
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Type);
        EXPECT_EQ(IdentificatieProvider(S(g.Type), true, true), S(g.MetSnel));
        EXPECT_EQ(IdentificatieProvider(S(g.Type), true, false), S(g.MetNormaal));
        EXPECT_EQ(IdentificatieProvider(S(g.Type), false, true), S(g.ZonderSnel));
        EXPECT_EQ(IdentificatieProvider(S(g.Type), false, false), S(g.ZonderNormaal));
    }
}

// The number of decimals is held within 0 to 4: 6 gives the format of 4, and -1 that of 0.
TEST(Afdrukparameters, NumberFormatsByDecimals)
{
    EXPECT_EQ(GetalFormaat(0), S("##,###,###,##0"));
    EXPECT_EQ(GetalFormaat(1), S("##,###,###,##0.0"));
    EXPECT_EQ(GetalFormaat(2), S("##,###,###,##0.00"));
    EXPECT_EQ(GetalFormaat(3), S("##,###,###,##0.000"));
    EXPECT_EQ(GetalFormaat(4), S("##,###,###,##0.0000"));
    EXPECT_EQ(GetalFormaat(6), S("##,###,###,##0.0000"));
    EXPECT_EQ(GetalFormaat(-1), S("##,###,###,##0"));
}

TEST(Afdrukparameters, BankTextsOfTheBooksAccount)
{
    // The IBAN groups and the Belgian accounts are python3-stdnum's
    // (stdnum.iban.format, and characters 5-16 of stdnum.iban.compact for
    // IBANs stdnum.be.iban accepts).
    struct Geval
    {
        // One text holding the account and, after one or more blanks, the BIC. The BIC may be
        // absent and the whole text may be empty.
        const char* Account;
        const char* Bankrekening;
        const char* Iban;
        const char* Bic;
    };
    // The account is twelve digits cut 3-7-2, so BE71096123456769 loses "BE71" and gives
    // 096-1234567-69. The BIC text ends in one blank, however many stood in the input, and is a
    // lone blank without a BIC. The parts are cut without a validity check: in the first row
    // 3456789012 modulo 97 is 12, yet its ending 34 is kept.
    const Geval gevallen[] = {
        {"BE12345678901234 GKCCBEBB", "345-6789012-34", "BE12 3456 7890 1234", "GKCCBEBB "},
        {"BE71096123456769 GKCCBEBB", "096-1234567-69", "BE71 0961 2345 6769", "GKCCBEBB "},
        {"BE43068999999501   GKCCBEBB  ", "068-9999995-01", "BE43 0689 9999 9501", "GKCCBEBB "},
        {"BE62510007547061 BBRUBEBB", "510-0075470-61", "BE62 5100 0754 7061", "BBRUBEBB "},
        {"BE62510007547061", "510-0075470-61", "BE62 5100 0754 7061", " "},
        // Other countries keep the digits before the blank, check digits first.
        {"NL91ABNA0417164300 ABNANL2A", "910-4171643-00", "NL91 ABNA 0417 1643", "ABNANL2A "},
        // An old national account.
        {"068-9999995-01 GKCCBEBB", "068-9999995-01", "0689 9999 9501", "GKCCBEBB "},
        {"", "--", "", " "},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Account);
        const Bankteksten t = BanktekstenVan(S(g.Account));
        EXPECT_EQ(t.Bankrekening, S(g.Bankrekening));
        EXPECT_EQ(t.Iban, S(g.Iban));
        EXPECT_EQ(t.Bic, S(g.Bic));
    }
    // A valid Belgian IBAN gives an account the Belgian check accepts.
    for (const char* iban : {"BE71096123456769", "BE43068999999501", "BE62510007547061"}) {
        SCOPED_TRACE(iban);
        // The dashes are there for display and are taken out before the account goes to the check.
        EXPECT_TRUE(Controles::ControleBankrekening(BanktekstenVan(S(iban)).Bankrekening.remove(QLatin1Char('-')),
                                                    S("BE"), S("B"), false));
    }
}

// Two roundings follow each other: quantity times price is kept at four decimals with halves to
// even, then the discount is applied and the result goes to two decimals with halves away from
// zero. Changing the order or either rule shifts cents.
TEST(Detaillijnen, AmountOfALine)
{
    struct Geval
    {
        const char* Aantal;
        const char* Prijs;
        const char* Korting;
        const char* Bedrag;
    };
    // The two rows with 0,0333 pin the first rounding. For 0,5 pieces, halves upwards would give
    // 0,0167 × 0,9 = 0,01503 and so 0,02. For 1,5 pieces, leaving the product unrounded would give
    // 0,04.
    const Geval gevallen[] = {
        {"3", "1,2345", "10", "3,33"},    // 3,7035 × 0,9 = 3,33315
        {"1", "0,125", "0", "0,13"},      // halves away from zero at 2 decimals
        {"1", "-0,125", "0", "-0,13"},    {"-1", "0,125", "0", "-0,13"},
        {"3", "12,35", "10", "33,35"},    // 37,05 × 0,9 = 33,345
        {"0,5", "0,0333", "10", "0,01"},  // 0,01665 kept as 0,0166 (halves to even), × 0,9 = 0,01494
        {"1,5", "0,0333", "10", "0,05"},  // 0,04995 kept as 0,0500, × 0,9 = 0,045; unrounded 0,044955
        {"1", "100", "100", "0"},         {"2", "10", "50", "10"},
        {"1", "0,0050", "0", "0,01"},
        {"1", "9,99", "12,5", "8,74"},    // 9,99 × 0,875 = 8,74125
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.Aantal << " x " << g.Prijs << " at " << g.Korting);
        // The expected text goes through the same exact conversion, so amounts are compared
        // without any tolerance.
        EXPECT_EQ(Lijnbedrag(Bedrag(g.Aantal), Bedrag(g.Prijs), Bedrag(g.Korting)), Bedrag(g.Bedrag));
    }
}

TEST(Detaillijnen, SerialsQuantitiesAndDiscounts)
{
    // The next serial is the first multiple of 100 above the highest one, and at least 100: 250
    // gives 300, while 300 itself gives 400.
    for (const auto& [hoogste, volgende] : {std::pair{0, 100}, {-1, 100}, {1, 100}, {99, 100}, {100, 200},
                                            {250, 300}, {300, 400}, {399, 400}}) {
        SCOPED_TRACE(hoogste);
        EXPECT_EQ(VolgendVolgnummer(hoogste), volgende);
    }

    const Currency een(1);
    const Currency minEen(-1);
    // These codes carry an amount: they start with quantity 1, or -1 in a credit-note book (type
    // "6"), keep the proposed discount and leave the amounts editable.
    for (const char* code : {"1", "2", "6", "7"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(NieuwAantal(S(code), S("5")), een);
        EXPECT_EQ(NieuwAantal(S(code), S("6")), minEen);
        EXPECT_EQ(NieuweKorting(S(code), Currency(15)), Currency(15));
        EXPECT_TRUE(BedragenBewerkbaar(S(code)));
    }
    // These codes carry no amount: the quantity is zero even in a credit-note book, a proposed
    // discount of 15 is dropped and the amounts cannot be edited.
    for (const char* code : {"3", "4", "5"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(NieuwAantal(S(code), S("6")), Currency());
        EXPECT_EQ(NieuweKorting(S(code), Currency(15)), Currency());
        EXPECT_FALSE(BedragenBewerkbaar(S(code)));
    }

    // Code "1" is posted with 1 (-1 in credit-note books) unless it holds 1 or -1.
    EXPECT_EQ(AantalBijBewaren(S("1"), Currency(5), S("5")), een);
    EXPECT_EQ(AantalBijBewaren(S("1"), Currency(5), S("6")), minEen);
    EXPECT_EQ(AantalBijBewaren(S("1"), Currency(), S("3")), een);
    // The sign is not forced to suit the book: -1 stays in an invoice book, and 1 stays in a
    // credit-note book in the next line.
    EXPECT_EQ(AantalBijBewaren(S("1"), minEen, S("5")), minEen);
    EXPECT_EQ(AantalBijBewaren(S("1"), een, S("6")), een);
    // Code "7" keeps the quantity that was entered, here 5.
    EXPECT_EQ(AantalBijBewaren(S("7"), Currency(5), S("6")), Currency(5));

    // Article and description are separate properties: "6" has only the article, "7" has both.
    EXPECT_TRUE(HeeftArtikel(S("6")));
    EXPECT_TRUE(HeeftArtikel(S("7")));
    EXPECT_FALSE(HeeftArtikel(S("1")));
    EXPECT_FALSE(HeeftOmschrijving(S("6")));
    EXPECT_TRUE(HeeftOmschrijving(S("7")));
}

// An empty text means that the total is accepted. Zero passes in both invoice and credit-note
// books, and a book of type "3" accepts a negative total.
TEST(Detaillijnen, TotalsABookRefuses)
{
    EXPECT_EQ(TotaalWeigering(S("5"), Bedrag("-0,01")), S("Factuur met een negatief totaal wordt niet aanvaard."));
    EXPECT_EQ(TotaalWeigering(S("5"), Currency()), QString());
    EXPECT_EQ(TotaalWeigering(S("6"), Bedrag("0,01")), S("Creditnota met een positief totaal wordt niet aanvaard."));
    EXPECT_EQ(TotaalWeigering(S("6"), Currency()), QString());
    EXPECT_EQ(TotaalWeigering(S("6"), Bedrag("-12")), QString());
    EXPECT_EQ(TotaalWeigering(S("3"), Bedrag("-12")), QString());
}

TEST(Documenttoestand, LatestLockOverTheKindsOfLock)
{
    // The latest row stands neither first nor last, so the result cannot depend on the order of
    // the rows. 2024-12 has the highest month but loses on its year.
    const Afsluiting rijen[] = {{2025, 3}, {2024, 12}, {2025, 11}, {2025, 2}};
    const Afsluiting laatste = LaatsteAfsluiting(rijen);
    EXPECT_EQ(laatste.Jaar, 2025);
    EXPECT_EQ(laatste.Maand, 11);
    // Without rows the result counts as period zero, which lies before any real period.
    const Afsluiting geen = LaatsteAfsluiting({});
    EXPECT_EQ(geen.Jaar * 12 + geen.Maand, 0);
}

TEST(Nieuwdocument, DateDueDateAndPeriodWarning)
{
    // Today is passed in, so the outcome does not depend on the day the test runs.
    const QDate vandaag(2026, 1, 3);
    EXPECT_EQ(NieuweDocumentDatum(2026, 1, vandaag), vandaag);
    // Outside the current period the date becomes the last day of the document's own month, with
    // leap years respected: 29 February in 2024 and 28 February in 2026.
    EXPECT_EQ(NieuweDocumentDatum(2025, 12, vandaag), QDate(2025, 12, 31));
    EXPECT_EQ(NieuweDocumentDatum(2024, 2, vandaag), QDate(2024, 2, 29));
    EXPECT_EQ(NieuweDocumentDatum(2026, 2, vandaag), QDate(2026, 2, 28)); // a later period: its last day

    const QDate datum(2025, 12, 10);
    // The due date the document already has. It differs from every computed date, which shows
    // whether it was kept or replaced.
    const QDate oud(2025, 1, 1);
    // Deliveries and other books: the due date is the date.
    EXPECT_EQ(VervaldatumNaDatum(S("3"), S("1"), 30, 0, datum, oud), datum);
    // Invoices and credit notes follow the term: end of month + 30 days, or
    // plain days, or the end of the following month.
    EXPECT_EQ(VervaldatumNaDatum(S("5"), S("1"), 30, 0, datum, oud), QDate(2026, 1, 30));
    // Kind "0" counts from the date itself: 10 December plus 30 days is 9 January. Kind "1" above
    // goes to 31 December first and so reaches 30 January.
    EXPECT_EQ(VervaldatumNaDatum(S("6"), S("0"), 30, 0, datum, oud), QDate(2026, 1, 9));
    // The last number of the term counts months, and the result moves to the end of the month
    // reached: one month after 10 December gives 31 January, not 10 January.
    EXPECT_EQ(VervaldatumNaDatum(S("5"), S("0"), 0, 1, datum, oud), QDate(2026, 1, 31));
    // Without a term kind the due date stays.
    EXPECT_EQ(VervaldatumNaDatum(S("5"), QString(), 30, 0, datum, oud), oud);

    EXPECT_FALSE(DatumVerschiltVanPeriode(datum, 2025, 12));
    EXPECT_TRUE(DatumVerschiltVanPeriode(datum, 2025, 11));
    // The same month in another year differs too, so the year must be part of the comparison.
    EXPECT_TRUE(DatumVerschiltVanPeriode(datum, 2024, 12));
}

TEST(Nieuwdocument, RefusalTexts)
{
    // The period comes in as text and is shown as given, "9/2025", while the message below pads
    // its month to two digits.
    EXPECT_EQ(VergrendeldePeriodeMelding(S("9"), S("2025")),
              S("Deze periode 9/2025 is vergrendeld, er mogen geen nieuwe facturen/creditnota's in worden aangemaakt."));
    EXPECT_EQ(DubbeleFactuurMelding(true, S("SCH"), S("VF"), 2025, 3, 12250007),
              S("Er bestaat reeds een factuur met zelfde nummer : SCH VF 2025-03 12250007"));
    // With the flag off, the group code is left out of the text even though it is passed.
    EXPECT_EQ(DubbeleFactuurMelding(false, S("SCH"), S("VF"), 2025, 11, 12250007),
              S("Er bestaat reeds een factuur met zelfde nummer : VF 2025-11 12250007"));
    EXPECT_EQ(DeelbetalingMelding(S("B"), S("A")), S("Deelbetaling afkomstig van deeldossier B in plaats van A"));
}

TEST(Documentjobs, DeleteAndPrintValues)
{
    // The list is compared position by position, so its order and length are part of what is
    // tested. The document number fills two positions in a row.
    EXPECT_EQ(VerwijderJobWaarden(4, 2025, 3, 12250007, S("5")),
              (QVariantList{4, 2025, 3, qint64(12250007), qint64(12250007), -1, S("5"), 3}));

    EXPECT_EQ(AfdrukType(S("5"), true, Currency(-5)), S("5"));
    // With the flag off, a negative total turns type "5" into "6". A total of zero keeps "5", and
    // with the flag on the sign plays no part.
    EXPECT_EQ(AfdrukType(S("5"), false, Currency(-5)), S("6"));
    EXPECT_EQ(AfdrukType(S("5"), false, Currency()), S("5"));

    const QDateTime geopend(QDate(2025, 3, 1), QTime(9, 0));
    const QDateTime nu(QDate(2025, 3, 1), QTime(9, 5));
    const QVariantList detail = AfdrukJobWaarden(S("5"), 4, 2025, 3, 77, geopend, nu, S("Afdruk detail"));
    // ASSERT stops the test on a wrong size, because the next line reads index 18 and QVariantList
    // does not allow reading past its end.
    ASSERT_EQ(detail.size(), 19);
    // The last value tells the printouts apart: 2 for "Afdruk detail", 1 for "Afdruk document".
    // The detail printout is not followed by POM, although the other conditions are met.
    EXPECT_EQ(detail[18].toInt(), 2);
    EXPECT_FALSE(NaAfdrukPom(detail, S("C"), true, S("School")));

    const QVariantList doc = AfdrukJobWaarden(S("5"), 4, 2025, 3, 77, geopend, nu, S("Afdruk document"));
    // The period appears twice, at positions 2-3 and 4-5, and the document number stands at 10.
    // Positions 11 and 17 are empty variants, the two that the POM values fill in below.
    const QVariantList verwacht{S("5"), 4, 2025, 3, 2025, 3, 0, 0, -1, 1, 77, QVariant(), -1,
                                geopend, nu, 0, -1, QVariant(), 1};
    EXPECT_EQ(doc, verwacht);
    // The one combination that is accepted. The refusals after it change one condition each, so
    // dropping any of these conditions makes its own line fail.
    EXPECT_TRUE(NaAfdrukPom(doc, S("C"), true, S("School")));
    EXPECT_FALSE(NaAfdrukPom(doc, S("A"), true, S("School")));   // a purchase book
    EXPECT_FALSE(NaAfdrukPom(doc, S("C"), false, S("School")));  // no POM sender
    EXPECT_FALSE(NaAfdrukPom(doc, S("C"), true, QString()));     // no creditor
    EXPECT_FALSE(NaAfdrukPom(AfdrukJobWaarden(S("6"), 4, 2025, 3, 77, geopend, nu, S("Afdruk document")), S("C"),
                             true, S("School")));

    // Derives the POM job from the print job: positions 0 to 10 stay as they were, the document
    // number is also put at 17, 11 becomes 0 and the last value becomes 4.
    const QVariantList pom = PomJobWaarden(doc);
    EXPECT_EQ(pom[17].toInt(), 77);
    EXPECT_EQ(pom[11].toInt(), 0);
    // An invalid variant also converts to 0, so the line above would pass without a value; this
    // one proves that a real 0 is present.
    EXPECT_TRUE(pom[11].isValid());
    EXPECT_EQ(pom[18].toInt(), 4);
    EXPECT_EQ(pom.mid(0, 11), doc.mid(0, 11));
}

// Target group and school year are not used together: in these rows at most one is filled in, and
// -1 marks the one that does not apply.
TEST(Identificaties, ParametersAndColumnsPerType)
{
    const QDate werkdatum(2025, 12, 10);
    const QDateTime nu(QDate(2025, 12, 10), QTime(14, 30));
    struct Geval
    {
        const char* Type;
        bool Doelgroepen;
        int Doelgroep;
        int Schooljaar;
        // These two hold the current moment, except for type "V" without target groups, which gets
        // the bounds of the school year.
        QDateTime Werkdatum1;
        QDateTime Werkdatum2;
    };
    // The end of the school year that contains the working date of 10 December 2025. It goes into
    // the first date and the start, 1 September, into the second.
    const QDateTime juni(QDate(2026, 6, 30), QTime(0, 0));
    const QDateTime september(QDate(2025, 9, 1), QTime(0, 0));
    const Geval gevallen[] = {
        {"L", true, 8, -1, nu, nu},        {"L", false, -1, 31, nu, nu},
        {"O", false, -1, 31, nu, nu},      {"D", false, -1, 31, nu, nu},
        {"P", false, -1, -1, nu, nu},      {"P", true, 8, -1, nu, nu},
        {"V", true, 8, -1, nu, nu},        {"V", false, -1, -1, juni, september},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.Type << " " << g.Doelgroepen);
        // Group 8, school year 31 and the dates are the same for all rows, so the differences come
        // from the type and the flag alone.
        const IdentificatieParameters p = IdentificatieParametersVoor(S(g.Type), g.Doelgroepen, 8, 31, werkdatum, nu);
        EXPECT_EQ(p.Doelgroep, g.Doelgroep);
        EXPECT_EQ(p.Schooljaar, g.Schooljaar);
        EXPECT_EQ(p.Werkdatum1, g.Werkdatum1);
        EXPECT_EQ(p.Werkdatum2, g.Werkdatum2);
    }
    // In the spring the school year is still the one that began the year before.
    const IdentificatieParameters voorjaar =
        IdentificatieParametersVoor(S("V"), false, 8, 31, QDate(2026, 3, 2), nu);
    // 2 March 2026 falls in the school year that began in September 2025, so the bounds equal
    // those for December. Taking the calendar year of the working date as the start would give
    // 2026-09-01.
    EXPECT_EQ(voorjaar.Werkdatum1, juni);
    EXPECT_EQ(voorjaar.Werkdatum2, september);

    const IdentificatieKolommen leerling = IdentificatieKolommenVoor(S("L"), false);
    EXPECT_TRUE(leerling.Adres && leerling.Klasgroep && leerling.Moeder && leerling.Inschrijving);
    // Quick entry leaves out the address column.
    const IdentificatieKolommen snel = IdentificatieKolommenVoor(S("L"), true);
    EXPECT_FALSE(snel.Adres);
    const IdentificatieKolommen personeel = IdentificatieKolommenVoor(S("P"), false);
    EXPECT_FALSE(personeel.Klasgroep || personeel.Moeder || personeel.Inschrijving);
    // Type "V" shows enrolment and class group like "L", but not the mother; type "P" shows none
    // of these three.
    const IdentificatieKolommen vwo = IdentificatieKolommenVoor(S("V"), false);
    EXPECT_TRUE(vwo.Inschrijving && vwo.Klasgroep);
    EXPECT_FALSE(vwo.Moeder);
}
