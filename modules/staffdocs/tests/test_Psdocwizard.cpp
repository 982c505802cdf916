// The document wizard's rules: the slots of each kind's job data (unfilled
// slots stay unassigned), the general documents' parameter text, when
// "Aanmaken" may be pressed, the agreement-type and interruption filters
// and the warning about an unlinked representative.

#include "Psdocwizard.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "rtl/Stringlist.h"

#include <gtest/gtest.h>

using namespace Psdocwizard;

namespace {

// Every expected header in this file rests on these values: source 1, document 500, staff member 2
// and 17 December 2026. Changing one of them breaks the slot texts below. The AL3bis case passes
// -1 to stand for a document without a staff member.
TKop Kop(TDocType type, qint64 ps = 2)
{
    TKop kop;
    kop.Bron = 1;
    kop.DocID = 500;
    kop.Type = type;
    kop.PSID = ps;
    kop.Datum = QDate(2026, 12, 17);
    return kop;
}

// The assigned slots as "index=value".
QStringList Toegewezen(const QVariantList& data)
{
    // The index is written with the value so that gaps show: 4 followed by 6 means slot 5 was left
    // unassigned. A slot that was assigned an empty text still counts and reads as "7=". A byte
    // goes through int so that the type slot appears as a decimal number.
    QStringList toegewezen;
    for (int i = 0; i < data.size(); ++i)
        if (data.at(i).isValid())
            toegewezen << QString::number(i) + u'='
                          + (data.at(i).typeId() == QMetaType::UChar ? QString::number(data.at(i).toInt())
                                                                      : data.at(i).toString());
    return toegewezen;
}

TEST(Psdocwizard, EachKindFillsItsSlotsAndLeavesTheRestUnassigned)
{
    // Slots 0 to 4 are the same header for each kind; %1 takes the number of the document type.
    // Slot 3 is fixed at staff member 2, which is why the AL3bis case, with -1 there, spells out
    // its whole expectation.
    const QString kop = S("0=1|1=500|2=%1|3=2|4=2026-12-17");
    // Glues the kind's own slots to the header and splits on the bar, so an expected value may not
    // contain a bar itself.
    const auto verwacht = [&kop](TDocType type, const QString& rest) {
        return (kop.arg(int(type)) + rest).split(u'|');
    };
    const QDate d1(2027, 1, 1), d2(2027, 6, 30);
    // The details flag and the function are left untouched here. The flag still arrives as false
    // in slot 5, while slot 10 does not appear in the expectation.
    TOvereenkomst o;
    o.TypeID = 133304;
    o.TypeCode = S("WRP3");
    o.Datum = d1;
    o.MetBegindatum = d2;
    o.Vertegenwoordiger = S("Bart De Wilde");
    o.VertegenwoordigerPS = 2;
    // With no dates and no signature filled in, just slots 5 and 8 follow the header.
    TDienstattest a;
    a.GeenDetails = true;
    a.Gemandateerde = S("Hilde Verbruggen");
    // This kind treats missing input differently from the plain agreement: slots 9 and 10 hold 0
    // rather than staying unassigned. Representative 0 and interruption -1 travel as they are, in
    // slots 12 and 13.
    TDOOvereenkomst dov;
    dov.TypeID = 133310;
    dov.TypeCode = S("OV");
    dov.Datum = d1;
    dov.Vertegenwoordiger = S("Pieter Van Damme");
    dov.VertegenwoordigerPS = 0;
    dov.DOID = -1;
    dov.DetailsOverslaan = true;
    const struct
    {
        // The size is compared apart from the slots because unassigned slots at the end leave no
        // trace in the text. C131 has seven slots of which five are filled, so a lost sixth or
        // seventh would otherwise pass unnoticed.
        QVariantList Data;
        int Size;
        QStringList Expected;
    } cases[] = {
        {C131Data(Kop(TDocType::dtRVAC131A)), 7, verwacht(TDocType::dtRVAC131A, QString())},
        {C4Data(Kop(TDocType::dtRVAC4), 2, 1), 9, verwacht(TDocType::dtRVAC4, S("|6=2|7=1"))},
        {C61Data(Kop(TDocType::dtRVAC61SV), d1, d2), 10,
         verwacht(TDocType::dtRVAC61SV, S("|6=2027-01-01|7=2027-06-30|8=2"))},
        {OvereenkomstData(Kop(TDocType::DtOvereenk), o), 14,
         verwacht(TDocType::DtOvereenk,
               S("|5=false|6=133304|7=WRP3|8=2027-01-01|9=2027-06-30|11=Bart De Wilde|12=2"))},
        {DienstattestData(Kop(TDocType::dtDienstatt), a), 11,
         verwacht(TDocType::dtDienstatt, S("|5=true|8=Hilde Verbruggen"))},
        {AL3Data(Kop(TDocType::dtAL3bis, -1)), 9, S("0=1|1=500|2=9|3=-1|4=2026-12-17|6=false|7=true").split(u'|')},
        {OngevalData(Kop(TDocType::dtAONG), d1, QTime(9, 30)), 10,
         verwacht(TDocType::dtAONG, S("|6=2027-01-01|7=09:30:00.000"))},
        {AlgemeenData(Kop(TDocType::dtUB), 3, QString()), 9, verwacht(TDocType::dtUB, S("|6=3|7="))},
        {DOOvereenkomstData(Kop(TDocType::dtDOOvereenk), dov), 15,
         verwacht(TDocType::dtDOOvereenk, S("|5=true|6=133310|7=OV|8=2027-01-01|9=0|10=0|11=Pieter Van Damme|12=0|13=-1"))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Data.size(), c.Size);
        EXPECT_EQ(Toegewezen(c.Data), c.Expected);
        // The document type travels as a byte.
        EXPECT_EQ(c.Data.at(2).typeId(), QMetaType::UChar);
    }
    // Slot 8 tells the two C61 variants apart: 1 for the ordinary form, 2 for the SV form in the
    // table above.
    EXPECT_EQ(C61Data(Kop(TDocType::dtRVAC61), d1, d2).at(8).toInt(), 1);
    // The counterpart of the AL3bis row, where slot 7 is true.
    EXPECT_EQ(AL3Data(Kop(TDocType::dtAL3)).at(7).toBool(), false);
    // C61Data refuses a type that is neither of its two variants. The exception is caught by hand
    // because the test compares its message as well; FAIL covers the path on which nothing is
    // raised.
    try {
        C61Data(Kop(TDocType::dtRVAC4), d1, d2);
        FAIL();
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("Type C61 niet gevonden"));
    }
}

TEST(Psdocwizard, TheParameterTextHoldsDayNumbersAndBooleanCharacters)
{
    // The last value holds both a comma and blanks, the characters that separate items in comma
    // text, so it shows whether values are quoted properly.
    const QString tekst = ParameterTekst({{S("PensioenIngang"), QDate(2027, 9, 1)},
                                          {S("PensioenOntSlag"), QDate()},
                                          {S("PensioenTijdelijk"), true},
                                          {S("PensioenDefinitief"), false},
                                          {S("PensioenIndienstAls"), S("leraar, vast benoemd")}});
    // The text is parsed back instead of being compared literally, so the test fixes the content
    // and not the way of quoting. An unquoted comma would split the last value and push the count
    // above five.
    TStringList lijnen;
    lijnen.SetCommaText(tekst);
    EXPECT_EQ(lijnen.Count(), 5);
    // 1 September 2027 is day 46631 of the runtime library's calendar.
    EXPECT_EQ(lijnen.Values(S("PensioenIngang")), S("46631"));
    // An empty date becomes day 0, which is 30 December 1899 in that calendar.
    EXPECT_EQ(lijnen.Values(S("PensioenOntSlag")), S("0"));
    EXPECT_EQ(lijnen.Values(S("PensioenTijdelijk")), S("+"));
    EXPECT_EQ(lijnen.Values(S("PensioenDefinitief")), S("-"));
    EXPECT_EQ(lijnen.Values(S("PensioenIndienstAls")), S("leraar, vast benoemd"));
    EXPECT_EQ(ParameterTekst({}), QString());
}

TEST(Psdocwizard, AanmakenNeedsTheKindsInputs)
{
    // The three arguments are: a source is chosen, a kind is chosen, and the date of validity. 30
    // December 1899 is refused like a missing date, since it is day 0.
    EXPECT_TRUE(BasisKlaar(true, true, QDate(2026, 12, 17)));
    EXPECT_FALSE(BasisKlaar(true, true, QDate()));
    EXPECT_FALSE(BasisKlaar(true, true, QDate(1899, 12, 30)));
    EXPECT_FALSE(BasisKlaar(false, true, QDate(2026, 12, 17)));
    EXPECT_FALSE(BasisKlaar(true, false, QDate(2026, 12, 17)));
    const struct
    {
        // The columns follow the parameter order of OvereenkomstKlaar, with the expected answer
        // last. A date needs either a begin date or skipped details beside it, whereas a chosen
        // function is enough without a date. Staff member, representative and type are required in
        // both situations.
        bool Ps, Vert, Type, Datum, MetBegin, Overslaan, Ambt, Ok;
    } overeenkomsten[] = {
        {true, true, true, true, true, false, false, true},    // date with begin date
        {true, true, true, true, false, true, false, true},    // date, details skipped
        {true, true, true, true, false, false, false, false},  // date alone
        {true, true, true, false, false, false, true, true},   // a function
        {false, true, true, true, true, false, true, false},   // no staff member
        {true, false, true, true, true, false, true, false},   // no representative
        {true, true, false, true, true, false, true, false},   // no type
    };
    for (const auto& c : overeenkomsten)
        EXPECT_EQ(OvereenkomstKlaar(c.Ps, c.Vert, c.Type, c.Datum, c.MetBegin, c.Overslaan, c.Ambt), c.Ok);
    // Skipping the details makes up for a missing interruption; with neither of them the answer is
    // no. The third call has an interruption but lacks the date of the agreement, the last
    // argument.
    EXPECT_TRUE(DOOvereenkomstKlaar(true, false, true, true, true, true));
    EXPECT_FALSE(DOOvereenkomstKlaar(true, false, false, true, true, true));
    EXPECT_FALSE(DOOvereenkomstKlaar(true, true, false, true, true, false));
    // Without details the two dates do not matter. With details both are needed, so a start date
    // alone is refused.
    EXPECT_TRUE(DienstattestKlaar(true, false, false, true));
    EXPECT_TRUE(DienstattestKlaar(true, true, true, false));
    EXPECT_FALSE(DienstattestKlaar(true, true, false, false));
}

TEST(Psdocwizard, AgreementTypesFollowTheMainStructureAndTheirFirstLetter)
{
    // An unknown main structure gets the same filter as "211". The result is a piece of filter
    // text that the form places between parentheses behind its own condition.
    EXPECT_EQ(HoofdstructuurFilter(QString()), S("P_Extra = 1"));
    EXPECT_EQ(HoofdstructuurFilter(S("211")), S("P_Extra = 1"));
    EXPECT_EQ(HoofdstructuurFilter(S("311")), S("P_Extra = 2"));
    EXPECT_EQ(HoofdstructuurFilter(S("H00")), S("P_Extra = 4"));
    EXPECT_EQ(OvereenkomstVorm(S("VRP3")), TOvereenkomstVorm::Ambt);
    // Lower case and the "lsc_" prefix do not change the outcome.
    EXPECT_EQ(OvereenkomstVorm(S("lsc_vrp3")), TOvereenkomstVorm::Ambt);
    EXPECT_EQ(OvereenkomstVorm(S("WRP3")), TOvereenkomstVorm::Opdrachten);
    // AZKR is a code for interruption agreements, and asking for its form raises an error instead
    // of falling back on one of the two forms.
    try {
        OvereenkomstVorm(S("AZKR"));
        FAIL();
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), S("Er werd geen overeenkomst gevonden"));
    }
    EXPECT_EQ(SGOvereenkomstTypes().size(), 13);
}

TEST(Psdocwizard, ServiceInterruptionsFollowTheAgreementType)
{
    // The rows come in contrasts. OV with 143 is shown for extra 2 and hidden for extra 1, and the
    // unknown type shows 045 but hides 001 with the same extra. So type, code and extra all take
    // part in the decision.
    const struct
    {
        const char* Type;
        const char* Code;
        const char* Extra;
        bool Shown;
    } cases[] = {
        {"AZKR", "197", "2", true},  {"AZKR", "211", "0", true}, {"ZOKR", "212", "2", false},
        {"OV", "143", "2", true},    {"OV", "143", "1", false},  {"VLBO", "088", "1", false},
        {"VLBO", "027", "2", true},  {"GLBO", "152", "1", true}, {"VVP50+", "011", "", true},
        {"ONBEKEND", "001", "2", false}, {"ONBEKEND", "045", "2", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DOGetoond(S(c.Type), S(c.Code), S(c.Extra)), c.Shown) << c.Type << " " << c.Code;
    // The window reaches seven days to either side of the date: from 10 to 24 December around the
    // 17th. The form passes both ends to the query for interruptions.
    EXPECT_EQ(DOVenster(QDate(2026, 12, 17), false), QDate(2026, 12, 10));
    EXPECT_EQ(DOVenster(QDate(2026, 12, 17), true), QDate(2026, 12, 24));
}

TEST(Psdocwizard, TheAccidentTimeIsReadFromItsMask)
{
    // A blank in place of the first hour digit is accepted, as the second case shows.
    EXPECT_EQ(TijdUitTekst(S("09:30")), QTime(9, 30));
    EXPECT_EQ(TijdUitTekst(S(" 9:05")), QTime(9, 5));
    // The lone colon is what a masked edit returns when nothing was typed. Each of these raises an
    // error rather than giving an invalid time, and MaakOngeval relies on that to stop before it
    // takes a document number.
    for (const char* fout : {"25:00", "12:61", "ab:cd", ":", ""})
        EXPECT_THROW(TijdUitTekst(S(fout)), EClientError) << fout;
}

TEST(Psdocwizard, TheUnlinkedRepresentativeWarningNamesWhereToLinkThem)
{
    // Both warnings share this text and differ in the quoted menu path at the end. True stands for
    // a representative of the governing body, false for one of the school community.
    const QString prefix = S("Er is geen personeelslid gekoppeld aan de contactpersoon.\r\n"
                             "De overeenkomst zal niet digitaal ondertekend kunnen worden door de "
                             "vertegenwoordiger.\r\nVertegenwoordigers kunnen gekoppeld worden aan een "
                             "personeelslid via ");
    EXPECT_EQ(GeenPersoneelslidWaarschuwing(true),
              prefix + S("\"Schoolstructuur - Inrichtende macht - Contactpersonen\""));
    EXPECT_EQ(GeenPersoneelslidWaarschuwing(false),
              prefix + S("\"Schoolstructuur - Scholengemeenschappen - Contactpersonen\""));
}

} // namespace
