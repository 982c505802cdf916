// Main-structure codes, sets and register-book types; the philosophy-of-life
// rule; the period ranges of list screens; the set type itself.

#include "types/Admtypes.h"

#include "rtl/Rtlerrors.h"

#include <QString>

#include <gtest/gtest.h>

using namespace Admtypes;

namespace {

// A null date would print as an empty text. The word "null" keeps a failed comparison readable.
QString Iso(const QDate& date)
{
    return date.isNull() ? QStringLiteral("null") : date.toString(Qt::ISODate);
}

// Prints down to the millisecond, because the filter periods below end either at 23:59:59.999 or
// at midnight, and a shorter format would hide part of that difference.
QString Iso(const QDateTime& dateTime)
{
    return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

// Text that is no ISO date gives a null date and no error, so a typing mistake in a case shows up
// only through the comparison that uses it.
QDate D(const char* iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

} // namespace

// --- sets -------------------------------------------------------------------------

TEST(AdmtypesEnumSet, RangesOperatorsAndOrder)
{
    // Range takes in both ends: 313 to 316 gives the four members 313, 314, 315 and 316. It
    // follows the order of the enumeration, so a member inserted between these would join the
    // range.
    constexpr THoofdstructuurSet range = THoofdstructuurSet::Range(hs313, hs316);
    static_assert(range.count() == 4 && range.contains(hs313) && range.contains(hs316) && !range.contains(hs317));
    // Ends given in reverse order make an empty set; they are not swapped.
    static_assert(THoofdstructuurSet::Range(hs316, hs313).isEmpty());
    // Members above 31 and the last one: the mask is 64 bits wide.
    constexpr THoofdstructuurSet high{hsOnbekend, hsIP0, hskoepel};
    static_assert(high.contains(hsOnbekend) && high.count() == 3);

    THoofdstructuurSet set{hs121, hs111};
    // insert and remove can be chained and change the set itself: {111, 121} gains hsOnbekend and
    // then loses 121, which leaves {111, hsOnbekend}.
    set.insert(hsOnbekend).remove(hs121);
    EXPECT_EQ(set, (THoofdstructuurSet{hs111, hsOnbekend}));
    // Plus is the union and minus the difference, worked from left to right: 313 to 316 joined
    // with 111 and hsOnbekend, after which 314 is taken out.
    EXPECT_EQ(range + set - THoofdstructuurSet{hs314}, (THoofdstructuurSet{hs111, hs313, hs315, hs316, hsOnbekend}));
    // The asterisk is the intersection. HSSBModulair holds 312 alone, which lies just below the
    // range, so nothing is left.
    EXPECT_EQ(range * HSSBModulair, THoofdstructuurSet{});
    EXPECT_EQ(HSDeeltijdsOnderwijs * HSSecundair, HSSBModulair);
    // The comparison operators test for subset and superset, not for size: {111, 211} lies within
    // {111, 121, 211, 221}, but not the other way round.
    EXPECT_TRUE(HSBaO <= HSBasisOnderwijs);
    EXPECT_FALSE(HSBasisOnderwijs <= HSBaO);
    EXPECT_TRUE(HSBasisOnderwijs >= HSBO);

    QList<THoofdStructuur> visited;
    // Iteration follows the enumeration and not the order in which the members were given, so the
    // four come out as 111, 221, BNA and the unknown one. HSSetToString shows the same order in
    // its text.
    for (THoofdStructuur hs : THoofdstructuurSet{hsOnbekend, hs221, hs111, hsBNA})
        visited << hs;
    EXPECT_EQ(visited, (QList<THoofdStructuur>{hs111, hs221, hsBNA, hsOnbekend}));
}

// --- codes, sets and register-book types -------------------------------------------

struct CodeCase
{
    // Passed on with its blanks, since trimming is part of what the cases check.
    const char* code;
    THoofdStructuur hs;
    // The register book types joined by a comma when there are more, as for 312; empty when the
    // structure has none.
    const char* stamboek;
    bool middelbaar;
    bool deeltijds;
    bool buitengewoon;
    bool clb;
};

TEST(AdmtypesHoofdStructuur, CodesSetsAndStamboekTypes)
{
    const CodeCase cases[] = {
        // code       member      register book   midd.  deelt. buiten. CLB
        {" 311 ", hs311, "SBSO", true, false, false, false},      // five characters: trimmed
        {"311 ", hs311, "SBSO", true, false, false, false},       // four characters: trimmed
        {" 31", hsOnbekend, "", false, false, false, false},      // three characters: taken as is
        {"c00", hsOnbekend, "", false, false, false, false},      // case counts
        {"C00", hsCLB, "", false, false, false, true},
        {" C00", hsCLB, "", false, false, false, false},          // HSIsCLB does not trim
        {"???", hsOnbekend, "", false, false, false, false},      // the unknown code is never read
        {"", hsOnbekend, "", false, false, false, false},
        {"312", hs312, "SBDSO,SBMO", true, true, false, false},
        {"317", hs317, "SBDSO", true, true, false, false},
        {"411", hs411, "", false, false, false, false},
        {"111", hs111, "SBBO", false, false, false, false},
        {"121", hs121, "SBBBO", false, false, true, false},
        {"321", hs321, "SBBSO", true, false, true, false},
        {"IP0", hsIP0, "", false, false, false, false},
    };
    for (const CodeCase& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        SCOPED_TRACE("\"" + code.toStdString() + "\"");
        // StringToHS trims only a text longer than three characters. So " 311 " is found, while "
        // 31", which is exactly three long, is compared with its blank and matches nothing.
        EXPECT_EQ(StringToHS(code), c.hs);
        EXPECT_EQ(HSToStamboekType(code), QLatin1StringView(c.stamboek));
        EXPECT_EQ(HSIsMiddelbaar(code), c.middelbaar);
        EXPECT_EQ(HSIsDeeltijds(code), c.deeltijds);
        EXPECT_EQ(HSIsBuitengewoon(code), c.buitengewoon);
        // HSIsGewoon is the plain opposite of HSIsBuitengewoon. It is therefore also true for
        // unknown codes, for the empty text and for C00, and does not prove that a code exists.
        EXPECT_EQ(HSIsGewoon(code), !c.buitengewoon);
        EXPECT_EQ(HSIsCLB(code), c.clb);
    }
}

TEST(AdmtypesHoofdStructuur, EveryCodeReadsBackButTheUnknownOne)
{
    for (int i = 0; i < HoofdStructuurCount; ++i) {
        const auto hs = static_cast<THoofdStructuur>(i);
        SCOPED_TRACE(HSToString(hs).toStdString());
        // The length matters for reading back: a text of three characters is taken by StringToHS
        // as it stands.
        EXPECT_EQ(HSToString(hs).size(), 3);
        EXPECT_EQ(StringToHS(HSToString(hs)), hs);
    }
    EXPECT_EQ(HSToString(hsOnbekend), QStringLiteral("???"));
    EXPECT_EQ(HSToString(hsPeuter), QStringLiteral("T00"));
    EXPECT_EQ(HSToString(hskoepel), QStringLiteral("K00"));
}

TEST(AdmtypesHoofdStructuur, SetToStringInEnumerationOrder)
{
    EXPECT_EQ(HSSetToString({hs121, hs111}, QStringLiteral(",")), QStringLiteral("111,121"));
    // An empty set gives an empty text, without a separator.
    EXPECT_EQ(HSSetToString({}, QStringLiteral(",")), QString());
    EXPECT_EQ(HSSetToString({hsOnbekend, hsCLB}, QStringLiteral("; ")), QStringLiteral("C00; ???"));
}

// Each named set against its members written out by code.
TEST(AdmtypesHoofdStructuur, NamedSetsHoldTheirMembers)
{
    struct Case
    {
        const char* name;
        THoofdstructuurSet set;
        const char* codes;
    };
    const Case cases[] = {
        {"HSAllowFirstNameSpaces", HSAllowFirstNameSpaces, "317 417 618"},
        {"HSKleuterOnderwijs", HSKleuterOnderwijs, "111 121"},
        {"HSLagerOnderWijs", HSLagerOnderWijs, "211 221"},
        {"HSMiddelbaarOnderwijs", HSMiddelbaarOnderwijs, "311 312 313 314 315 316 317 321"},
        {"HSHogerOnderwijs", HSHogerOnderwijs, "411 417"},
        {"HSDeeltijdsOnderwijs", HSDeeltijdsOnderwijs, "312 313 314 315 316 317"},
        {"HSBuitengewoonOnderwijs", HSBuitengewoonOnderwijs, "121 221 321"},
        {"HSSocialePromotie", HSSocialePromotie, "317 417"},
        {"HSKunstOnderwijs", HSKunstOnderwijs, "316 416"},
        {"HSUniversitairOnderwijs", HSUniversitairOnderwijs, "511"},
        {"HQWaalseSchool", HQWaalseSchool, "801 802"},
        {"HSInternaat", HSInternaat, "IA0 IB0 IC0 ID0 IE0 IF0 IG0 IH0 II0 T00 IP0"},
        {"HSPedBegeleiding", HSPedBegeleiding, "BNA BNB BNC BND BOA BOB BOC BOD BPA BPB BPC BPD"},
        {"HSBaO", HSBaO, "111 211"},
        {"HSBO", HSBO, "121 221"},
        {"HSSO", HSSO, "311"},
        {"HSDBSO", HSDBSO, "312"},
        {"HSBuso", HSBuso, "321"},
        {"HSBasisOnderwijs", HSBasisOnderwijs, "111 121 211 221"},
        {"HSSecundair", HSSecundair, "311 312 321"},
        {"HSSecVolDeel", HSSecVolDeel, "311 312"},
        {"HSVoorAnderstalige", HSVoorAnderstalige, "111 211 312 315"},
        {"HSSyntra", HSSyntra, "315"},
        {"HSSBBasis", HSSBBasis, "111 211"},
        {"HSSBBuitengewoonBasis", HSSBBuitengewoonBasis, "121 221"},
        {"HSSBSecundair", HSSBSecundair, "311"},
        {"HSSBBuitengewoonSecundair", HSSBBuitengewoonSecundair, "321"},
        {"HSSBDeeltijdsSecundair", HSSBDeeltijdsSecundair, "312 313 314 315 316 317"},
        {"HSSBModulair", HSSBModulair, "312"},
        {"HSGeboorteDatum", HSGeboorteDatum, "111 121 211 221 311 312 313 314 315 316 317 321 411 416 417 511 618"},
        {"HSDiscimusAllowed", HSDiscimusAllowed,
         "111 121 211 221 311 312 313 314 315 316 317 321 417 IA0 IB0 IC0 ID0 IE0 IF0 IG0 IH0 II0 IP0"},
        {"HSDiscimusVoltijdsDeeltijds", HSDiscimusVoltijdsDeeltijds,
         "111 121 211 221 311 312 313 314 315 316 317 321 417"},
        {"HSInschrijvingsregister", HSInschrijvingsregister, "111 121 211 221 311 312 313 321"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing the joined text finds a missing member as well as a surplus one. The codes in
        // the table must stand in enumeration order, which is not alphabetical: in HSInternaat T00
        // comes after II0 and IP0 comes last.
        EXPECT_EQ(HSSetToString(c.set, QStringLiteral(" ")), QLatin1StringView(c.codes));
    }
}

TEST(AdmtypesHoofdStructuur, MembershipTestsReadTheCode)
{
    EXPECT_TRUE(HSIsKleuter(QStringLiteral("121")));
    EXPECT_FALSE(HSIsKleuter(QStringLiteral("211")));
    EXPECT_TRUE(HSIsLager(QStringLiteral("221")));
    // The trailing blank makes this four characters, so the code is trimmed before the test.
    EXPECT_TRUE(HSIsBasis(QStringLiteral("211 ")));
    EXPECT_TRUE(HSIsHoger(QStringLiteral("417")));
    EXPECT_TRUE(HSIsBuitengewoonLager(QStringLiteral("221")));
    EXPECT_FALSE(HSIsBuitengewoonLager(QStringLiteral("321")));
    EXPECT_TRUE(HSIsInternaat(QStringLiteral("T00")));
    EXPECT_FALSE(HSIsInternaat(QStringLiteral("H00")));
    EXPECT_TRUE(HSIsSocialePromotie(QStringLiteral("317")));
    EXPECT_TRUE(HSIsKunst(QStringLiteral("416")));
    EXPECT_FALSE(HSIsKunst(QStringLiteral("411")));
}

TEST(AdmtypesHoofdStructuur, StamboekTypeToSetIsTheReverse)
{
    for (const char* type : {"SBBO", "SBBBO", "SBSO", "SBDSO", "SBBSO", "SBMO"}) {
        SCOPED_TRACE(type);
        const THoofdstructuurSet set = StamboekTypeToHSSet(QString::fromLatin1(type));
        // An empty set would let the loop below pass without checking anything, hence the fatal
        // check.
        ASSERT_FALSE(set.isEmpty());
        // The way back may give more than one type. SBDSO includes 312, and 312 gives
        // "SBDSO,SBMO", so the text is split before the type is looked for.
        for (THoofdStructuur hs : set)
            EXPECT_TRUE(HSToStamboekType(HSToString(hs)).split(QLatin1Char(',')).contains(QLatin1StringView(type)));
    }
    // The loop above does not show that a set is complete, so for this type the whole set is
    // compared.
    EXPECT_EQ(StamboekTypeToHSSet(QStringLiteral("SBDSO")), HSSBDeeltijdsSecundair);
    EXPECT_TRUE(StamboekTypeToHSSet(QStringLiteral("sbbo")).isEmpty());
    // A joined text, as HSToStamboekType returns for 312, is not taken apart here. A caller has to
    // split it and ask for one type at a time.
    EXPECT_TRUE(StamboekTypeToHSSet(QStringLiteral("SBDSO,SBMO")).isEmpty());
    EXPECT_TRUE(StamboekTypeToHSSet(QString()).isEmpty());
}

// --- philosophy of life --------------------------------------------------------------

TEST(AdmtypesLevensbeschouwing, RuleOrderAndCase)
{
    struct Case
    {
        THoofdStructuur hs;
        const char* vorm;
        const char* soort;
        const char* graad;
        bool expected;
    };
    // The first rows show that BSO and the fourth grade refuse only together. Structures 111, 121
    // and 312 are refused with values that pass for 211, and HBO is refused in the first grade
    // already. For the year kind the rows fit a test on the last digit: 5 and 15 are refused, 51
    // is not.
    const Case cases[] = {
        {hs311, "bso", "1", "4", false}, // BSO in the fourth grade, in any case
        {hs311, "BsO", "", "4", false},
        {hs311, "BSO", "1", "3", true},
        {hs311, "TSO", "1", "4", true},
        {hs111, "ASO", "1", "1", false},
        {hs121, "ASO", "1", "1", false},
        {hs312, "ASO", "1", "1", false},
        {hs211, "ASO", "1", "1", true},
        {hs311, "hbo", "1", "1", false},
        {hs311, "ASO", "5", "1", false},
        {hs311, "ASO", "15", "1", false},
        {hs311, "ASO", "51", "1", true},
        {hs311, "ASO", "vijf", "1", true}, // not a number: no year kind
        {hsOnbekend, "", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vorm) + "/" + c.soort + "/" + c.graad + " " + std::to_string(c.hs));
        EXPECT_EQ(CanEditLevensBeschouwing(c.hs, QString::fromLatin1(c.vorm), QString::fromLatin1(c.soort),
                                           QString::fromLatin1(c.graad)),
                  c.expected);
    }
}

// --- period choices ------------------------------------------------------------------

TEST(AdmtypesPeriode, KlasPeriodeRanges)
{
    struct Case
    {
        TKlasPeriode periode;
        const char* date;
        const char* start;
        const char* end;
    };
    // A school year runs from 1 September to 31 August, so 31 August 2024 still belongs to
    // 2023-2024. Both semesters are taken from the school year that holds the date, even when the
    // date lies in the other half: 10 March 2025 with the first semester gives September 2024 to
    // January 2025.
    const Case cases[] = {
        {kpSchooljaar, "2024-08-31", "2023-09-01", "2024-08-31"},
        {kpSchooljaar, "2024-09-01", "2024-09-01", "2025-08-31"},
        {kp1steSemester, "2025-03-10", "2024-09-01", "2025-01-31"},
        {kp2deSemester, "2024-10-10", "2025-02-01", "2025-06-30"},
        {kpHuidig, "2024-10-10", "2024-10-10", "2024-10-10"},
        {kpVolgend, "2025-03-10", "2025-09-01", "2026-08-31"},
        {kpVorig, "2025-03-10", "2023-09-01", "2024-08-31"},
        {kpCustom, "2025-03-10", "2000-01-01", "2000-12-31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.periode) + " " + c.date);
        // Start values that no computed period yields. Only kpCustom expects them back, which
        // shows that this choice leaves the caller's dates alone.
        QDate start = D("2000-01-01");
        QDate end = D("2000-12-31");
        GetKlasPeriodeDatums(c.periode, D(c.date), start, end);
        EXPECT_EQ(Iso(start), c.start);
        EXPECT_EQ(Iso(end), c.end);
    }
}

TEST(AdmtypesPeriode, AOPFilterPeriodes)
{
    struct Case
    {
        int index;
        const char* date;
        const char* van;
        const char* tot;
    };
    // Index 1 is the week from Monday to Sunday, 2 the calendar month, 3 the school year and 4 the
    // previous and current school years together. Index -1 changes nothing. The month case takes
    // February of a leap year, so its end has to be computed as the 29th.
    const Case cases[] = {
        {1, "2024-09-01", "2024-08-26 00:00:00.000", "2024-09-01 23:59:59.999"}, // a Sunday
        {1, "2024-09-02", "2024-09-02 00:00:00.000", "2024-09-08 23:59:59.999"}, // a Monday
        {2, "2024-02-10", "2024-02-01 00:00:00.000", "2024-02-29 23:59:59.999"},
        {3, "2024-08-31", "2023-09-01 00:00:00.000", "2024-08-31 00:00:00.000"},
        {3, "2024-09-01", "2024-09-01 00:00:00.000", "2025-08-31 00:00:00.000"},
        {4, "2025-03-10", "2023-09-01 00:00:00.000", "2025-08-31 00:00:00.000"},
        {-1, "2025-03-10", "2000-01-01 12:00:00.000", "2000-01-02 12:00:00.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " " + c.date);
        // Noon and not midnight, so that the case with index -1 also shows that the time of day is
        // kept.
        QDateTime van(D("2000-01-01"), QTime(12, 0));
        QDateTime tot(D("2000-01-02"), QTime(12, 0));
        GetAOPFilterPeriode(c.index, D(c.date), van, tot);
        EXPECT_EQ(Iso(van), c.van);
        EXPECT_EQ(Iso(tot), c.tot);
    }
}

TEST(AdmtypesPeriode, AOPFilterRefusesOtherIndexesAndKeepsTheDates)
{
    // These are the neighbours of the accepted values -1 and 1 to 4.
    for (int index : {0, 5, -2}) {
        SCOPED_TRACE(index);
        const QDateTime before(D("2000-01-01"), QTime(12, 0));
        QDateTime van = before;
        QDateTime tot = before;
        try {
            GetAOPFilterPeriode(index, D("2024-09-01"), van, tot);
            // Records the failure without leaving the test, so the checks on the dates and the
            // remaining indexes still run.
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Ongeldige filterindex : %1").arg(index));
        }
        // The index has to be refused before either date is written, so a caller that catches the
        // error still has its old period.
        EXPECT_EQ(van, before);
        EXPECT_EQ(tot, before);
    }
}

TEST(AdmtypesCalcVergoeding, RoundsToCentsAndRefusesNoUnitPrice)
{
    struct TCase
    {
        double Prijs;
        double Eenheden;
        int Aantal;
        bool Gelukt;
        // The value expected in the result afterwards, also when the function returns false.
        double Verwacht; // 77: the result stays as it was
    };
    // False has two meanings here. A price of zero or less stops before anything is written, so 77
    // remains. Otherwise the product is stored and false only says that it is not above 0, as with
    // 1.0 x -2.5 = -2.5.
    const TCase cases[] = {
        {0.3653, 12.5, 2, true, 9.13},   // 9.1325 down
        {0.21, 2.5, 1, true, 0.53},      // 0.525: a half goes up
        {0.3456, 10, 0, false, 0.0},     // no days: 0, which is no success
        {0.0, 10, 5, false, 77.0},       // no unit price: result untouched
        {-1.0, 10, 5, false, 77.0},
        {1.0, -2.5, 1, false, -2.5},     // computed, but not above 0
    };
    for (const TCase& c : cases) {
        Currency result = Currency::FromDouble(77.0);
        EXPECT_EQ(Admtypes::CalcVergoeding(Currency::FromDouble(c.Prijs), Currency::FromDouble(c.Eenheden), c.Aantal,
                                           result),
                  c.Gelukt)
            << c.Prijs << " " << c.Eenheden << " " << c.Aantal;
        EXPECT_DOUBLE_EQ(result.ToDouble(), c.Verwacht)
            << c.Prijs << " " << c.Eenheden << " " << c.Aantal;
    }
}
