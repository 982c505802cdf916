// The larger staff RL records: assignment (2100), service interruption
// (2110), civil status (2020), identity (2040) and benefit in kind (2071).

#include "test_Zerozurlhulp.h"

#include "Zerozurldetail.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Rltest;

namespace {

// Pins down fixed-width staff records from two sides. Layout tests fill a line through its
// setters, compare exact columns of the 210-character text, then read that text back into a fresh
// message and expect the same text again. Check tests start from a line that passes, change a few
// fields and compare the complete list of errors, so an extra, absent or reordered message fails
// as well. Version, event code and effective date steer both sides, which is why the helpers build
// a new message for each case instead of sharing one.
const QString Blanks76(76, QLatin1Char(' '));

// Reads the line's text into a new line of the same class in a message
// like the original's.
template<class T>
T* LeesTerug(TRLZending& zending, const TRLBericht* origineel, const QString& tekst)
{
    // The new message copies event code, effective date and main structure because layouts and
    // checks depend on them: an RL9 line of version 4, for instance, has other column widths
    // before 2003. A message with another date would cut the same text at the wrong places.
    TRLBericht* bericht = NieuwBericht(zending, origineel->GetGebeurtenisCode(), origineel->GeldigheidsDatum(),
                                       origineel->HoofdStructuur());
    T* lijn = Lijn<T>(bericht);
    // The version comes out of the text itself, so a line that starts with another version number
    // than the caller's text can still read it. Parse problems end up in the line's Errors(),
    // which the callers inspect.
    lijn->SetAsString(tekst);
    return lijn;
}

} // namespace

// --- 2100 assignment ----------------------------------------------------------------------------

TEST(TRL1Lijn, LayoutGrowsWithTheVersion)
{
    // One line is filled once and then written as versions 4, 5 and 7. The setters run while the
    // version is still the default 6, so the test also shows that a stored value survives a
    // version that doesn't write it and reappears when a later version does.
    TRLZending zending;
    TRLBericht* bericht = NieuwBericht(zending, 22001, QDate(2023, 9, 1), hs321);
    auto* lijn = Lijn<TRL1Lijn>(bericht);
    EXPECT_EQ(lijn->VersieNummer(), 6);
    lijn->SetEindDatum(QDate(2024, 6, 30));
    lijn->SetATO(1);
    lijn->SetMeldingTAO(ebTrue);
    lijn->SetMeldingRW(QLatin1Char('R'));
    lijn->SetAantalUren(22.5);
    lijn->SetGeenKandidaatVevo(ebTrue);
    lijn->SetVolledigJaar(ebFalse);
    lijn->SetAmbtCode(5);
    lijn->SetVakCode(1234);
    lijn->SetGraad(QLatin1Char('2'));
    lijn->SetOnderwijsVorm(QStringLiteral("ASO"));
    lijn->SetLeerjaar(3);
    lijn->SetOpleidingsvorm(3);
    // Eleven digits don't fit in a 32-bit integer, hence the LL suffix here and in the comparison
    // after reading back.
    lijn->SetVervangtStamboek(10987654321LL);
    lijn->SetCodeDO(67);
    lijn->SetUrenDO(4.5);
    lijn->SetTBSOB(4.5);
    lijn->SetEindDatumDO(QDate(2023, 12, 31));
    lijn->SetTivoli(23);
    lijn->SetRichtgraad(12);
    lijn->SetModuleVWO(12345678);
    lijn->SetOpleidingVWO(1234);
    lijn->SetStudiegebiedVWO(5678);
    lijn->SetMandaatCode(7);

    // Version 4 ends its data at column 134. The later fields, such as Richtgraad and MandaatCode,
    // have values by now but must not show up in the text.
    lijn->SetVersieNummer(4);
    EXPECT_EQ(lijn->GetFieldCount(), 33);
    QString line = lijn->GetLine();
    ASSERT_EQ(line.size(), 210);
    // Columns 0-3 hold the record type 2100, 4-5 the version 04 and 6-11 the line number 000001.
    // The end date starts at column 12, and 22.5 hours are written with three decimals in nine
    // columns as 00022.500.
    EXPECT_EQ(line.left(40), QStringLiteral("21000400000130.06.2024JR100022.500J N   "));
    EXPECT_EQ(line.mid(40, 33), QStringLiteral("00000005000012342ASO00000000   03"));
    EXPECT_EQ(line.mid(73, 61), QStringLiteral("1098765432100000004.50000000.00006700004.50031.12.20233002300"));
    // 134 columns of data plus 76 blanks make 210. The padding shrinks as versions add fields,
    // while the total length stays the same.
    EXPECT_EQ(line.mid(134), Blanks76);

    lijn->SetVersieNummer(5);
    EXPECT_EQ(lijn->GetFieldCount(), 34);
    // Version 5 adds the two columns of Richtgraad at 134, which leaves 74 of the 76 blanks.
    EXPECT_EQ(lijn->GetLine().mid(134), QStringLiteral("12") + QString(74, QLatin1Char(' ')));

    lijn->SetVersieNummer(7);
    EXPECT_EQ(lijn->GetFieldCount(), 38);
    line = lijn->GetLine();
    ASSERT_EQ(line.size(), 210);
    // The twenty added columns are Richtgraad 12, module 12345678, programme 1234, field of study
    // 5678 and mandate 07. Together with the 134 before them they reach column 154, and 56 blanks
    // complete the 210.
    EXPECT_EQ(line.mid(134, 20), QStringLiteral("12123456781234567807"));
    EXPECT_EQ(line.mid(154), QString(56, QLatin1Char(' ')));
    // Field numbers count from 1, so 37 is the last but one of the 38 fields of version 7.
    EXPECT_EQ(lijn->GetFieldNames(37), QStringLiteral("Mandaatcode"));

    // Read back, each version keeps its own fields.
    TRLZending andere;
    // Reading back must give no errors and the same text, and a few values are compared as well:
    // equal text alone wouldn't show that each column landed in the right field.
    auto* terug = LeesTerug<TRL1Lijn>(andere, bericht, line);
    EXPECT_TRUE(terug->Errors().isEmpty()) << terug->Errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(terug->GetLine(), line);
    EXPECT_EQ(terug->MandaatCode(), 7);
    EXPECT_EQ(terug->UrenDO(), 4.5);
    EXPECT_EQ(terug->VervangtStamboek(), 10987654321LL);
    lijn->SetVersieNummer(4);
    auto* v4 = LeesTerug<TRL1Lijn>(andere, bericht, lijn->GetLine());
    EXPECT_TRUE(v4->Errors().isEmpty());
    // A field that the version doesn't have stays at -1, the unset value, although the line that
    // wrote the text had 12 in it.
    EXPECT_EQ(v4->Richtgraad(), -1);
    QString rommel = line;
    // Column 5 is the second digit of the version number, so this turns 07 into 04 and leaves all
    // other columns alone. The reader then expects blanks from column 134 on and reports what it
    // finds there, with the size of that tail: 76 of 210.
    rommel[5] = QLatin1Char('4'); // version 4 with the fields of 7 behind it
    EXPECT_EQ(LeesTerug<TRL1Lijn>(andere, bericht, rommel)->Errors(),
              QStringList{QStringLiteral("TRL1Lijn : Einde lijn bevat onzin: \"12123456781234567807\" (76 van 210)")});
}

TEST(TRL1Lijn, ConditionalFields)
{
    // Two fields are written under conditions, and the table tests both at once. The school year
    // is set to 4 in each case but appears as 04 in the first row alone; the other rows each
    // change one of main structure, post code or training form and get 00. The TAO flag gives J
    // for ATO 1 and 2, and a blank for ATO 3 or when the flag is false.
    struct TCase
    {
        THoofdStructuur HS;
        int Ambt;
        int Opleidingsvorm;
        int Ato;
        TZerozuBoolean Tao;
        QString Leerjaar;
        QString Melding;
    };
    const TCase cases[] = {
        {hs321, 5, 3, 1, ebTrue, QStringLiteral("04"), QStringLiteral("J")},
        {hs311, 5, 3, 2, ebTrue, QStringLiteral("00"), QStringLiteral("J")},
        {hs321, 6, 3, 3, ebTrue, QStringLiteral("00"), QStringLiteral(" ")},
        {hs321, 5, 2, 1, ebFalse, QStringLiteral("00"), QStringLiteral(" ")},
    };
    for (const TCase& c : cases) {
        TRLZending zending;
        TRLBericht* bericht = NieuwBericht(zending, 22001, QDate(2023, 9, 1), c.HS);
        auto* lijn = Lijn<TRL1Lijn>(bericht);
        lijn->SetAmbtCode(c.Ambt);
        lijn->SetOpleidingsvorm(c.Opleidingsvorm);
        lijn->SetLeerjaar(4);
        lijn->SetATO(c.Ato);
        lijn->SetMeldingTAO(c.Tao);
        const QString line = lijn->GetLine();
        // Columns 71-72 are the school year and column 22 is the TAO flag. A suppressed school
        // year is written as 00 and a suppressed flag as a blank, so the two can't be tested
        // against the same empty value.
        EXPECT_EQ(line.mid(71, 2), c.Leerjaar) << c.HS << " " << c.Ambt << " " << c.Opleidingsvorm;
        EXPECT_EQ(line.mid(22, 1), c.Melding) << c.Ato;
    }
}

namespace {

// One row of the check table: Zet changes a line that would pass, and Fouten is the exact list, in
// order, that the line must report. An empty list means the change is allowed.
struct TRL1Case
{
    const char* Naam;
    QDate Datum;
    std::function<void(TRL1Lijn&)> Zet;
    QStringList Fouten;
};

void RunRL1(const std::vector<TRL1Case>& cases)
{
    for (const TRL1Case& c : cases) {
        TRLZending zending;
        TRLBericht* bericht = NieuwBericht(zending, 22001, c.Datum);
        auto* lijn = Lijn<TRL1Lijn>(bericht);
        // ATO 1 and 20 hours form the base that passes. They are set before Zet runs so that a
        // case can overwrite them; the 20 hours are also what the cases for interruption 221 are
        // compared with.
        lijn->SetATO(1);
        lijn->SetAantalUren(20);
        c.Zet(*lijn);
        EXPECT_EQ(Fouten(*lijn), c.Fouten) << c.Naam;
    }
}

// Sets code, hours and end date together, because a line with some but not all of them is refused.
// A case that tests this rule passes an empty date or zero hours; the default end date keeps the
// other cases clear of it.
void DO(TRL1Lijn& l, int code, double uren, const QDate& einde = QDate(2023, 12, 31))
{
    l.SetCodeDO(code);
    l.SetUrenDO(uren);
    l.SetEindDatumDO(einde);
}

} // namespace

TEST(TRL1Lijn, Checks)
{
    // The dates lie around 1 September 2003, when codes 24 and 64 gave way to 114 and 115. The day
    // before is the last on which 64 passes, and 1 September itself already refuses 24.
    const QDate d(2023, 9, 1);
    const QDate oud(2003, 8, 31);
    const QString dertien = QStringLiteral("Dienstonderbreking 24 en 64 zijn niet meer toegelaten na 1/9/2003");
    RunRL1({
        {"zonder dienstonderbreking", d, [](TRL1Lijn&) {}, {}},
        {"ATO 5", d, [](TRL1Lijn& l) { l.SetATO(5); },
         {QStringLiteral("Administratieve toestand bevat een verkeerde waarde (5)")}},
        {"ATO 9", d, [](TRL1Lijn& l) { l.SetATO(9); }, {}},
        {"ATO niet ingevuld", d, [](TRL1Lijn& l) { l.SetATO(-1); },
         {QStringLiteral("Administratieve toestand bevat een verkeerde waarde (-1)")}},
        {"graad h", d, [](TRL1Lijn& l) { l.SetGraad(QLatin1Char('h')); }, {}},
        {"graad 7", d, [](TRL1Lijn& l) { l.SetGraad(QLatin1Char('7')); },
         {QStringLiteral("Graad bevat een verkeerde waarde (7)")}},
        {"DO 120", d, [](TRL1Lijn& l) { DO(l, 120, 2); }, {QStringLiteral("Dienstonderbreking 120 mag niet gemeld worden")}},
        {"DO 67 gelijk", d, [](TRL1Lijn& l) {
             // Code 67 demands that the TBSOB hours equal the hours of the interruption: 4.5
             // against 4.5 passes here, and 4.5 against 4 in the next case gives the error.
             DO(l, 67, 4.5);
             l.SetTBSOB(4.5);
         },
         {}},
        {"DO 67 verschillend", d, [](TRL1Lijn& l) {
             DO(l, 67, 4.5);
             l.SetTBSOB(4);
         },
         {QStringLiteral("Bij dienstonderbreking 67 moet het aantal uren TBSOB gelijk zijn aan het aantal uren "
                         "dienstonderbreking.")}},
        {"DO 24 na 2003", QDate(2003, 9, 1), [](TRL1Lijn& l) { DO(l, 24, 2); }, {dertien}},
        {"DO 64 voor", oud, [](TRL1Lijn& l) { DO(l, 64, 2); }, {}},
        {"DO 114 voor", oud, [](TRL1Lijn& l) { DO(l, 114, 2); },
         {QStringLiteral("Dienstonderbreking 114 en 115 zijn alleen toegelaten na 1/9/2003")}},
        {"DO 115 na", d, [](TRL1Lijn& l) { DO(l, 115, 2); }, {}},
        {"meer uren DO dan opdracht", d, [](TRL1Lijn& l) {
             // TBSOB is raised to 5 along with the interruption so that the rule for code 67 stays
             // quiet. What remains is 5 hours of interruption on an assignment of 4. Messages
             // print hours with a decimal comma and three decimals.
             l.SetAantalUren(4);
             DO(l, 67, 5);
             l.SetTBSOB(5);
         },
         {QStringLiteral("Het aantal uren DO (5,000) mag niet groter zijn dan het aantal uren van de opdracht (4,000)")}},
        {"DO zonder einddatum", d, [](TRL1Lijn& l) { DO(l, 50, 2.5, QDate()); },
         {QStringLiteral("Code (50), Uren (2,500) en einddatum (30/12/1899) dienstonderbreking moeten alle drie ingevuld")}},
        {"DO zonder uren", d, [](TRL1Lijn& l) { DO(l, 50, 0); },
         {QStringLiteral("Code (50), Uren (0,000) en einddatum (31/12/2023) dienstonderbreking moeten alle drie ingevuld")}},
        // Unset hours are written as 0 and count as such.
        {"DO uren niet ingevuld", d, [](TRL1Lijn& l) { DO(l, -1, -1, QDate()); }, {}},
        {"DO 221", d, [](TRL1Lijn& l) {
             // Code 221 passes with Tivoli 23 and as many hours as the assignment, here the 20
             // that RunRL1 has set.
             DO(l, 221, 20);
             l.SetTivoli(23);
         },
         {}},
        {"DO 221 fout", d, [](TRL1Lijn& l) {
             // Breaks both conditions of code 221 at once: Tivoli 22 instead of 23 and 10 hours
             // instead of 20. Both errors are expected, so the first one must not end the
             // checking.
             DO(l, 221, 10);
             l.SetTivoli(22);
         },
         {QStringLiteral("Dienstonderbreking 221 is alleen toegelaten in combinatie met tivoli 23"),
          QStringLiteral("Het aantal uren van de dienstonderbreking 221 moet gelijk zijn aan het aantal uren van de "
                         "opdracht")}},
    });
}

// --- 2110 service interruption ------------------------------------------------------------------

TEST(TRL2Lijn, VersionAndFieldNameFollowTheComputersDate)
{
    {
        // vandaag isn't used by name again; it sets the date that the code takes as today for as
        // long as it is in scope. Each half of the test therefore has its own block. The two days
        // chosen, 31 July and 1 August 2021, are the last with version 4 and the first with
        // version 5.
        TVasteDatum vandaag(QDate(2021, 7, 31));
        TRLZending zending;
        auto* lijn = Lijn<TRL2Lijn>(NieuwBericht(zending, 23003, QDate(2021, 7, 1)));
        lijn->SetPrestatieBevalling(QLatin1Char('J'));
        EXPECT_EQ(lijn->VersieNummer(), 4);
        EXPECT_EQ(lijn->GetFieldCount(), 14);
        EXPECT_EQ(lijn->GetFieldNames(14), QStringLiteral("Opvulling"));
        const QString line = lijn->GetLine();
        ASSERT_EQ(line.size(), 210);
        // The J was set above, yet version 4 has no column for it: from 123 to the end there are
        // 87 blanks. In version 5 the same column 123 carries the letter.
        EXPECT_EQ(line.mid(123), QString(87, QLatin1Char(' ')));
    }
    {
        TVasteDatum vandaag(QDate(2021, 8, 1));
        TRLZending zending;
        TRLBericht* bericht = NieuwBericht(zending, 23003, QDate(2021, 8, 2));
        auto* lijn = Lijn<TRL2Lijn>(bericht);
        lijn->SetPrestatieBevalling(QLatin1Char('J'));
        lijn->SetStakingDagen(1.5);
        lijn->SetOpdrachtGever(QStringLiteral("Stad Gent"));
        lijn->SetAantalKinderen(2);
        EXPECT_EQ(lijn->VersieNummer(), 5);
        EXPECT_EQ(lijn->GetFieldCount(), 15);
        EXPECT_EQ(lijn->GetFieldNames(14), QStringLiteral("Prestatie op effectieve bevallingsdatum"));
        const QString line = lijn->GetLine();
        ASSERT_EQ(line.size(), 210);
        // A strike of 1.5 days takes nine columns as 00001.500. The seven after it are the strike
        // hours, which nobody set: they are written as 000.000 and not as blanks.
        EXPECT_EQ(line.mid(65, 16), QStringLiteral("00001.500000.000"));
        EXPECT_EQ(line.mid(81, 9), QStringLiteral("Stad Gent"));
        // Two children fill columns 121-122 as 02, directly followed by the J that version 5 adds
        // in column 123.
        EXPECT_EQ(line.mid(121, 3), QStringLiteral("02J"));
        // The interruption code isn't a field of its own in this test: it follows from the event
        // code of the message, where 23003 gives 3.
        EXPECT_EQ(lijn->DOCode(), 3);

        TRLZending andere;
        auto* terug = LeesTerug<TRL2Lijn>(andere, bericht, line);
        EXPECT_TRUE(terug->Errors().isEmpty());
        EXPECT_EQ(terug->PrestatieBevalling(), QLatin1Char('J'));
        EXPECT_EQ(terug->GetLine(), line);
    }
    // Without a message there is no event code to derive from, and DOCode answers -1 instead of
    // failing. This line was created without a message or other parent, so the test deletes it
    // itself.
    TRL2Lijn* los = TZendingLijn::Create<TRL2Lijn>(nullptr, nullptr);
    EXPECT_EQ(los->DOCode(), -1);
    delete los;
}

namespace {

// As TRL1Case, with the event code added, since most rules for interruptions depend on it. The
// last three digits are the interruption code: 23050 is interruption 50 and 24050 is a supplement
// to it.
struct TRL2Case
{
    const char* Naam;
    int Code;
    QDate Datum;
    std::function<void(TRL2Lijn&)> Zet;
    QStringList Fouten;
};

void RunRL2(const std::vector<TRL2Case>& cases, const QDate& sinds = QDate())
{
    for (const TRL2Case& c : cases) {
        TRLZending zending;
        TRLBericht* bericht = NieuwBericht(zending, c.Code, c.Datum);
        // With the default empty date the rule about the school's first year of exchange stays out
        // of the way. With 1 October 2020 it applies: a line that starts on 1 February 2021 gets 3
        // March as its end from the next step but one, which is refused because it isn't after
        // 31/08/2021.
        bericht->SetSchoolZerozuSinds(sinds);
        auto* lijn = Lijn<TRL2Lijn>(bericht);
        // An end date is mandatory and may not lie before the start, so each line first gets one
        // 30 days on. Cases about the end date replace it in Zet, which must therefore run
        // afterwards.
        lijn->SetEindDatum(c.Datum.addDays(30));
        c.Zet(*lijn);
        EXPECT_EQ(Fouten(*lijn), c.Fouten) << c.Naam;
    }
}

// A maternity leave reported before the new rules: expected delivery in
// five weeks, one child.
void Bevalling(TRL2Lijn& l)
{
    // The expected delivery must lie 7 to 63 days after the start of the leave, and 35 days sits
    // well inside. The number of children is mandatory for code 3, so cases that test something
    // else need both values.
    l.SetVermoedelijkeBevalling(QDate(2021, 3, 8));
    l.SetAantalKinderen(1);
}

} // namespace

TEST(TRL2Lijn, Checks)
{
    // d lies before the rules on work done on the day of delivery, nieuw after them. With d, an
    // actual delivery date passes without that answer; with nieuw, the same gap is an error.
    const QDate d(2021, 2, 1);
    const QDate nieuw(2023, 10, 2);
    // Wraps a single expected message in a list. Cases that expect two errors write out the list
    // themselves.
    const auto fout = [](const char* tekst) { return QStringList{QString::fromUtf8(tekst)}; };
    RunRL2({
        {"ziekte", 23050, d, [](TRL2Lijn&) {}, {}},
        {"einde voor begin", 23050, d, [](TRL2Lijn& l) { l.SetEindDatum(QDate(2021, 1, 31)); },
         fout("Einddatum (31/01/2021) moet na de begindatum vallen (01/02/2021)")},
        {"zonder einde", 23050, d, [](TRL2Lijn& l) { l.SetEindDatum(QDate()); },
         {QStringLiteral("Einddatum (30/12/1899) moet na de begindatum vallen (01/02/2021)"),
          QStringLiteral("Einddatum dienstonderbreking is verplicht")}},
        {"aanvulling van 50", 24050, d, [](TRL2Lijn&) {},
         fout("Aanvulling dienstonderbreking Kan alleen voor codes 3,17,18,33,53,55")},
        {"onbekend einde bij 50", 23050, d, [](TRL2Lijn& l) { l.SetEindDatum(QDate(2999, 12, 31)); }, {}},
        {"onbekend einde bij 45", 23045, d, [](TRL2Lijn& l) {
             // 31 December 2999 stands for an unknown end. Code 50 accepts it and strike code 45
             // does not. The one strike day is there to satisfy the strike rule, so that the end
             // date gives the only error.
             l.SetEindDatum(QDate(2999, 12, 31));
             l.SetStakingDagen(1);
         },
         fout("Ondbekende einddatum alleen toegelaten bij codes 3,17,18,33,50,53")},
        {"bevallingsverlof", 23003, d, Bevalling, {}},
        {"vermoedelijke bevalling bij 50", 23050, d, [](TRL2Lijn& l) { l.SetVermoedelijkeBevalling(QDate(2021, 3, 8)); },
         fout("Datum vermoedelijke bevalling alleen bij code 3 (bevallingsverlof)")},
        {"te vroeg", 23003, d, [](TRL2Lijn& l) {
             // Bevalling runs first and one value is then replaced. 7 February is 6 days after 1
             // February, one short of the minimum of 7.
             Bevalling(l);
             l.SetVermoedelijkeBevalling(QDate(2021, 2, 7));
         },
         fout("Datum vermoedelijke bevalling minimaal 7 dagen na geldigheidsdatum")},
        {"te laat", 23003, d, [](TRL2Lijn& l) {
             // 1 February plus 63 days is 5 April 2021, so 6 April is the first day that comes too
             // late.
             Bevalling(l);
             l.SetVermoedelijkeBevalling(QDate(2021, 4, 6));
         },
         fout("Datum vermoedelijke bevalling maximaal 63 dagen na geldigheidsdatum")},
        {"effectief voor begin", 23003, d, [](TRL2Lijn& l) {
             Bevalling(l);
             l.SetEffectieveBevalling(QDate(2021, 1, 30));
         },
         fout("Datum effectieve bevalling mag niet voor geldigheidsdatum")},
        {"effectief bij 50", 23050, d, [](TRL2Lijn& l) { l.SetEffectieveBevalling(QDate(2021, 2, 3)); },
         fout("Datum effectieve bevalling alleen bij code 3 (bevallingsverlof)")},
        {"code 4 zonder bevalling", 23004, d, [](TRL2Lijn&) {},
         fout("Datum vermoedelijke bevalling verplicht bij code 4 (uitgesteld bevallingsverlof)")},
        {"code 4 met bevalling", 23004, d, [](TRL2Lijn& l) { l.SetEffectieveBevalling(QDate(2021, 2, 3)); }, {}},
        {"na 2021 zonder prestatie", 23003, nieuw, [](TRL2Lijn& l) {
             // 20 October is 18 days after the start, within the allowed window, and the number of
             // children is given. The unanswered question about work on the day of delivery is
             // thus the one thing left to report.
             l.SetVermoedelijkeBevalling(QDate(2023, 10, 20));
             l.SetEffectieveBevalling(QDate(2023, 10, 1));
             l.SetAantalKinderen(1);
         },
         fout("Indien effectieve bevallingsdatum ingevuld moet ook \"prestatie op effectieve bevallingsdatum\" ingevuld zijn")},
        {"na 2021, N en buiten het verlof", 23003, nieuw, [](TRL2Lijn& l) {
             // With N the delivery has to fall within the leave. The leave starts on 2 October, so
             // 30 September lies outside it.
             l.SetVermoedelijkeBevalling(QDate(2023, 10, 20));
             l.SetEffectieveBevalling(QDate(2023, 9, 30));
             l.SetPrestatieBevalling(QLatin1Char('N'));
             l.SetAantalKinderen(1);
         },
         fout("De effectieve bevallingsdatum moet binnen het bevallingsverlof vallen als er geen prestaties zijn "
              "uitgevoerd op de effectieve bevallingsdatum")},
        {"na 2021, J en niet de dag ervoor", 23003, nieuw, [](TRL2Lijn& l) {
             // With J the delivery has to be exactly the day before the leave starts, thus 1
             // October. The first day of the leave itself is refused here, although it would lie
             // within the leave; the next case has the right day.
             l.SetVermoedelijkeBevalling(QDate(2023, 10, 20));
             l.SetEffectieveBevalling(QDate(2023, 10, 2));
             l.SetPrestatieBevalling(QLatin1Char('J'));
             l.SetAantalKinderen(1);
         },
         fout("Bij prestatie op de effectieve bevallingsdatum moet de effectieve bevallingsdatum verplicht gelijk "
              "zijn aan de begindatum van de bevallingsrust min 1 dag")},
        {"na 2021, J en de dag ervoor", 23003, nieuw, [](TRL2Lijn& l) {
             l.SetVermoedelijkeBevalling(QDate(2023, 10, 20));
             l.SetEffectieveBevalling(QDate(2023, 10, 1));
             l.SetPrestatieBevalling(QLatin1Char('J'));
             l.SetAantalKinderen(1);
         },
         {}},
        {"prestatie bij 50", 23050, d, [](TRL2Lijn& l) { l.SetPrestatieBevalling(QLatin1Char('N')); },
         fout("Prestatie op effectieve bevallingsdatum alleen bij code 3 (bevallingsverlof)")},
        {"verlof zonder vermoedelijke bevalling", 23003, d, [](TRL2Lijn& l) { l.SetAantalKinderen(1); },
         fout("Bij bevallingsverlof moet datum vermoedelijke bevalling")},
        {"aanvulling zonder effectieve bevalling", 24003, d, Bevalling,
         fout("Bij aanvulling van bevallingsverlof moet effectieve bevallingsdatum ingevuld zijn.")},
        {"miskraam", 23003, d, [](TRL2Lijn& l) {
             // A miscarriage needs a day number above 180 and the same date as the actual
             // delivery. 181 is the lowest number that passes.
             Bevalling(l);
             l.SetEffectieveBevalling(QDate(2021, 2, 3));
             l.SetMiskraam(QDate(2021, 2, 3));
             l.SetMiskraamDag(181);
         },
         {}},
        {"miskraam te vroeg en op een andere dag", 23003, d, [](TRL2Lijn& l) {
             // 180 is just too low, since the limit itself is excluded, and 4 February differs
             // from the delivery on 3 February. The error about the day number comes before the
             // one about the date.
             Bevalling(l);
             l.SetEffectieveBevalling(QDate(2021, 2, 3));
             l.SetMiskraam(QDate(2021, 2, 4));
             l.SetMiskraamDag(180);
         },
         {QStringLiteral("Dag miskraam moet strikt groter dan 180 zijn"),
          QStringLiteral("Datum miskraam moet gelijk zijn aan datum effectieve bevalling")}},
        {"miskraam zonder dag", 23003, d, [](TRL2Lijn& l) {
             Bevalling(l);
             l.SetEffectieveBevalling(QDate(2021, 2, 3));
             l.SetMiskraam(QDate(2021, 2, 3));
         },
         fout("Dag en Datum miskraam moeten samen ingevuld zijn")},
        {"miskraam bij 50", 23050, d, [](TRL2Lijn& l) {
             // Day and date are each refused for code 50 with a message of their own. They are
             // given together, and the day is above 180, so the rules on their contents add
             // nothing.
             l.SetMiskraam(QDate(2021, 2, 3));
             l.SetMiskraamDag(200);
         },
         {QStringLiteral("Dag miskraam alleen bij code 3 (bevallingsverlof)"),
          QStringLiteral("Datum miskraam alleen bij code 3 (bevallingsverlof)")}},
        {"arbeidsongeval", 23008, d, [](TRL2Lijn& l) { l.SetDatumArbeidsOngeval(QDate(2021, 1, 29)); }, {}},
        {"arbeidsongeval zonder datum", 23008, d, [](TRL2Lijn&) {},
         fout("Datum arbeidsongeval verplicht bij melding arbeidsongeval")},
        {"datum arbeidsongeval bij 50", 23050, d, [](TRL2Lijn& l) { l.SetDatumArbeidsOngeval(QDate(2021, 1, 29)); },
         fout("Datum arbeidsongeval alleen bij melding arbeidsongeval")},
        {"staking bij 50", 23050, d, [](TRL2Lijn& l) {
             l.SetStakingDagen(1);
             l.SetStakingUren(2);
         },
         {QStringLiteral("Staking in dagen alleen bij melding staking"),
          QStringLiteral("Staking in uren alleen bij melding staking")}},
        {"staking zonder dagen of uren", 23045, d, [](TRL2Lijn& l) {
             // Zero days and zero hours count as not filled in, so a strike with both at 0 is
             // reported as having neither. An explicit zero is no way round the rule.
             l.SetStakingDagen(0);
             l.SetStakingUren(0);
         },
         fout("Bij staking moet staking in dagen of staking in uren opgegeven worden")},
        {"staking met dagen en uren", 23045, d, [](TRL2Lijn& l) {
             // Days and hours exclude each other once both are above zero. The case after this one
             // sets days alone and must pass.
             l.SetStakingDagen(1);
             l.SetStakingUren(3.5);
         },
         fout("Staking in dagen niet samen met staking in uren invullen")},
        // A null hours field from the server is unset, not a second value.
        {"staking in dagen", 23045, d, [](TRL2Lijn& l) { l.SetStakingDagen(1); }, {}},
        {"opdrachtgever", 23017, d, [](TRL2Lijn& l) { l.SetOpdrachtGever(QStringLiteral("Stad Gent")); }, {}},
        {"opdrachtgever bij 50", 23050, d, [](TRL2Lijn& l) { l.SetOpdrachtGever(QStringLiteral("Stad Gent")); },
         fout("Opdrachtgever alleen bij codes 17,18,25,31")},
        {"tien kinderen", 23003, d, [](TRL2Lijn& l) {
             // Ten children is refused although the field is two columns wide and could hold the
             // number.
             Bevalling(l);
             l.SetAantalKinderen(10);
         },
         fout("teveel kinderen bij bevalling")},
        {"kinderen bij 50", 23050, d, [](TRL2Lijn& l) { l.SetAantalKinderen(1); },
         fout("Aantal kinderen alleen bij code 3 (bevallingsverlof)")},
        {"verlof zonder kinderen", 23003, d, [](TRL2Lijn& l) { l.SetVermoedelijkeBevalling(QDate(2021, 3, 8)); },
         fout("Aantal kinderen verplicht bij code 3")},
    });
    // The end of the school year (extended) in which the school started
    // exchanging with the department.
    RunRL2({{"voor de start", 23050, d, [](TRL2Lijn&) {}, fout("Einddatum dienstonderbreking moet na 31/08/2021")}},
           QDate(2020, 10, 1));
}

// --- 2020 civil status --------------------------------------------------------------------------

TEST(TRL7Lijn, LayoutAndChecks)
{
    TRLZending zending;
    TRLBericht* bericht = NieuwBericht(zending, 21004, QDate(2023, 9, 1));
    auto* lijn = Lijn<TRL7Lijn>(bericht);
    EXPECT_EQ(lijn->VersieNummer(), 4);
    // Status 2 is the married one: it is the status for which the partner's disability is written
    // and the partner's income letter is mandatory.
    lijn->SetBurgerlijkestaat(QLatin1Char('2'));
    lijn->SetPartnerNaam(QStringLiteral("Janssens"));
    lijn->SetGeboorteDatum(QDate(1980, 5, 17));
    lijn->SetGeboortedatumOnbekend(true);
    lijn->SetPartnerInvalide(ebFalse);
    lijn->SetPartnerInkomen(QLatin1Char('J'));
    lijn->SetKinderen(2);
    lijn->SetInvalide(ebFalse);
    QString line = lijn->GetLine();
    ASSERT_EQ(line.size(), 210);
    EXPECT_EQ(line.left(22), QStringLiteral("2020040000012Janssens "));
    // With the birthday marked as unknown, only the year is written: 17 May 1980 becomes
    // 00.00.1980. The ten columns after it are a date that wasn't set, written entirely in zeros.
    EXPECT_EQ(line.mid(109, 20), QStringLiteral("00.00.198000.00.0000"));
    EXPECT_EQ(line.mid(177, 15), QStringLiteral("NJ000002000000N"));
    EXPECT_EQ(Fouten(*lijn), QStringList());

    TRLZending andere;
    auto* terug = LeesTerug<TRL7Lijn>(andere, bericht, line);
    EXPECT_TRUE(terug->Errors().isEmpty());
    EXPECT_TRUE(terug->GeboortedatumOnbekend());
    // Day and month are lost in the text, so reading gives 1 January as a placeholder together
    // with the flag. The flag must survive, or the next GetLine would write 01.01.1980 as if it
    // were a real birthday.
    EXPECT_EQ(terug->GeboorteDatum(), QDate(1980, 1, 1));
    EXPECT_EQ(terug->GetLine(), line);

    // Only the married carry the partner's disability.
    lijn->SetBurgerlijkestaat(QLatin1Char('1'));
    // Column 177 held N for status 2. The stored value hasn't changed, but with status 1 it is
    // left out and a blank is written.
    EXPECT_EQ(lijn->GetLine().mid(177, 1), QStringLiteral(" "));
    // "0" is none, written as a blank.
    lijn->SetBurgerlijkestaat(QLatin1Char('0'));
    EXPECT_EQ(lijn->GetLine().mid(12, 1), QStringLiteral(" "));

    // Each row combines an event, a status, an income letter and a date. Event 21004 reports a
    // civil status and requires one; 21005 doesn't and refuses one. The letter R for the partner's
    // income passes up to 30 November 2005 and is refused from 1 December, and an empty letter is
    // an error for status 2.
    struct TCase
    {
        int Code;
        QChar Staat;
        QChar Inkomen;
        QDate Datum;
        QStringList Fouten;
    };
    const QString inkomen = QStringLiteral("Partner beroepsinkomen mag enkel J,N of B bevatten bij burgerlijke staat 2");
    const TCase cases[] = {
        {21004, QLatin1Char('2'), QLatin1Char('B'), QDate(2023, 9, 1), {}},
        {21004, QLatin1Char('2'), QLatin1Char('R'), QDate(2005, 11, 30), {}},
        {21004, QLatin1Char('2'), QLatin1Char('R'), QDate(2005, 12, 1), {inkomen}},
        {21004, QLatin1Char('2'), QChar(), QDate(2023, 9, 1), {inkomen}},
        {21004, QLatin1Char('9'), QChar(), QDate(2023, 9, 1), {QStringLiteral("Ongeldige burgerlijke staat: \"9\".")}},
        {21005, QLatin1Char('1'), QChar(), QDate(2023, 9, 1),
         {QStringLiteral("Burgerlijke staat mag slechts bij melding burgerlijke staat ingevuld zijn.")}},
        {21005, QChar(), QChar(), QDate(2023, 9, 1), {}},
        {21004, QChar(), QChar(), QDate(2023, 9, 1),
         {QStringLiteral("Burgerlijke staat is verplicht bij melding burgerlijke staat.")}},
        // "0" is written as a blank: it is no civil status.
        {21004, QLatin1Char('0'), QChar(), QDate(2023, 9, 1),
         {QStringLiteral("Burgerlijke staat is verplicht bij melding burgerlijke staat.")}},
    };
    for (const TCase& c : cases) {
        TRLZending z;
        auto* l = Lijn<TRL7Lijn>(NieuwBericht(z, c.Code, c.Datum));
        // Both setters also receive the null character, which means not filled in. Status 9 with
        // an empty income gives one error: the income rule isn't applied to it.
        l->SetBurgerlijkestaat(c.Staat);
        l->SetPartnerInkomen(c.Inkomen);
        EXPECT_EQ(Fouten(*l), c.Fouten) << c.Code << " " << QString(c.Staat).toStdString();
    }
}

// --- 2040 identity ------------------------------------------------------------------------------

TEST(TRL9Lijn, NameWidthsFollowTheCountDate)
{
    // Naam is the width of the surname, Velden the number of fields and Staart the end of the
    // line. Before 2003 the tail is 32 columns, with the account number at 178. From 2003 it is
    // 48, with the account number at 162, and the room goes to two service dates.
    struct TCase
    {
        QDate Datum;
        int Naam;
        int Velden;
        QString Staart;
    };
    const TCase cases[] = {
        {QDate(2002, 12, 15), 48, 16, QStringLiteral("000123456789") + QStringLiteral("72031512345") + QStringLiteral("00150    ")},
        {QDate(2003, 1, 1), 44, 17,
         QStringLiteral("000123456789") + QStringLiteral("72031512345") + QStringLiteral("00150")
             + QStringLiteral("01.09.199500.00.0000")},
    };
    for (const TCase& c : cases) {
        TRLZending zending;
        TRLBericht* bericht = NieuwBericht(zending, 21016, c.Datum);
        auto* lijn = Lijn<TRL9Lijn>(bericht);
        // Version 4 is set by hand because these messages default to 5, which has one layout for
        // both dates.
        lijn->SetVersieNummer(4);
        lijn->SetGeslacht(QLatin1Char('m'));
        lijn->SetGeboortedatum(QDate(1972, 3, 15));
        // Fifty letters are more than either width can hold, so the text shows where the surname
        // is cut.
        lijn->SetNaam(QString(50, QLatin1Char('N')));
        lijn->SetVoornaam(QStringLiteral("Jan"));
        lijn->SetAndereVoornaam(QString(30, QLatin1Char('A')));
        lijn->SetStraat(QStringLiteral("Kerkstraat"));
        lijn->SetPostcode(QStringLiteral("9000"));
        lijn->SetRekeningNummer(123456789);
        lijn->SetRijksRegisterNummer(QStringLiteral("72031512345"));
        lijn->SetNationaliteit(150);
        lijn->SetDatumIndienst(QDate(1995, 9, 1));
        EXPECT_EQ(lijn->GetFieldCount(), c.Velden);
        const QString line = lijn->GetLine();
        ASSERT_EQ(line.size(), 210) << c.Naam;
        // The lower case m is written as a capital.
        EXPECT_EQ(line.mid(12, 11), QStringLiteral("M15.03.1972"));
        // Taking one column more than the width catches the J of Jan directly behind the surname.
        // A surname that is one column too wide or too narrow would shift that letter.
        EXPECT_EQ(line.mid(23, c.Naam + 1), QString(c.Naam, QLatin1Char('N')) + QLatin1Char('J'));
        EXPECT_EQ(line.right(c.Staart.size()), c.Staart) << c.Naam;

        TRLZending andere;
        auto* terug = LeesTerug<TRL9Lijn>(andere, bericht, line);
        EXPECT_TRUE(terug->Errors().isEmpty()) << terug->Errors().join(QLatin1Char('\n')).toStdString();
        // The cut is permanent: what comes back is 48 or 44 letters, not the 50 that were set.
        EXPECT_EQ(terug->Naam(), QString(c.Naam, QLatin1Char('N')));
        EXPECT_EQ(terug->RekeningNummer(), 123456789);
        EXPECT_EQ(terug->Nationaliteit(), 150);
        EXPECT_EQ(terug->GetLine(), line);
    }
}

// Every layout names each field after what it holds: the account number
// of versions before 5 is not called the national register number.
TEST(TRL9Lijn, FieldNamesFollowTheLayout)
{
    // The first twelve names are the same concern in no row, so the table starts at field 13,
    // where the layouts part. Version 5 drops the account number from the front of this stretch
    // and gains a filler at its end.
    const struct
    {
        QDate Datum;
        int Versie;
        QStringList Namen; // fields 13 to the last
    } cases[] = {
        {QDate(2002, 12, 15), 4, {"Rekeningnummer", "Rijksregisternummer", "Nationaliteit", "Opvulling"}},
        {QDate(2003, 1, 1), 4,
         {"Rekeningnummer", "Rijksregisternummer", "Nationaliteit", "Datum in dienst", "Datum uit dienst"}},
        {QDate(2003, 1, 1), 5,
         {"Rijksregisternummer", "Nationaliteit", "Datum in dienst", "Datum uit dienst", "Opvulling"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Versie);
        TRLZending zending;
        auto* lijn = Lijn<TRL9Lijn>(NieuwBericht(zending, 21016, c.Datum));
        lijn->SetVersieNummer(c.Versie);
        lijn->SetRekeningNummer(123456789);
        // Asserted rather than expected, because the loop below asks for a name for each number up
        // to this count.
        ASSERT_EQ(lijn->GetFieldCount(), 12 + c.Namen.size());
        QStringList namen;
        for (int i = 13; i <= lijn->GetFieldCount(); ++i)
            namen << lijn->GetFieldNames(i);
        EXPECT_EQ(namen, c.Namen);
        // Field 13 is the account number in version 4 alone; its nine digits are padded with zeros
        // to twelve. In version 5 the same field number holds the national register number.
        if (c.Versie != 5) {
            EXPECT_EQ(lijn->GetFieldValues(13), QStringLiteral("000123456789"));
        }
    }
}

TEST(TRL9Lijn, VersionFiveHasTheLaterLayoutWhateverItsDate)
{
    TRLZending zending;
    // The date is one that gives version 4 the older layout with 16 fields and a surname of 48.
    // Version 5 must ignore it and use 17 fields and 44.
    TRLBericht* bericht = NieuwBericht(zending, 21016, QDate(2002, 12, 15));
    auto* lijn = Lijn<TRL9Lijn>(bericht);
    EXPECT_EQ(lijn->VersieNummer(), 5);
    lijn->SetNaam(QString(50, QLatin1Char('N')));
    lijn->SetRijksRegisterNummer(QStringLiteral("72031512345"));
    lijn->SetNationaliteit(150);
    lijn->SetDatumIndienst(QDate(1995, 9, 1));
    lijn->SetDatumUitDienst(QDate(2024, 8, 31));
    EXPECT_EQ(lijn->GetFieldCount(), 17);
    const QString line = lijn->GetLine();
    ASSERT_EQ(line.size(), 210);
    // The blank behind the 44 letters is the first column of the given name, which isn't set here.
    EXPECT_EQ(line.mid(23, 45), QString(44, QLatin1Char('N')) + QLatin1Char(' '));
    // Without the twelve columns of the account number the register number starts at 162 instead
    // of 174. Number, nationality and two dates take 11 + 5 + 10 + 10 = 36 columns, up to 198, and
    // a filler of twelve makes 210.
    EXPECT_EQ(line.mid(162, 36), QStringLiteral("720315123450015001.09.199531.08.2024"));
    TRLZending andere;
    auto* terug = LeesTerug<TRL9Lijn>(andere, bericht, line);
    EXPECT_TRUE(terug->Errors().isEmpty());
    EXPECT_EQ(terug->DatumUitDienst(), QDate(2024, 8, 31));
    EXPECT_EQ(terug->GetLine(), line);
}

TEST(TRL9Lijn, Checks)
{
    const auto maak = [](TRLZending& zending, int code) {
        TRLBericht* bericht = NieuwBericht(zending, code, QDate(2023, 9, 1));
        return Lijn<TRL9Lijn>(bericht);
    };
    {
        // A bank-account change carries nothing else.
        TRLZending zending;
        // The empty line is checked first: for this event, having no identity at all is correct.
        // After that every identity field is filled to collect the refusals in one list.
        TRL9Lijn* lijn = maak(zending, 21011);
        EXPECT_EQ(Fouten(*lijn), QStringList());
        lijn->SetGeslacht(QLatin1Char('V'));
        lijn->SetGeboortedatum(QDate(1980, 1, 2));
        lijn->SetNaam(QStringLiteral("Peeters"));
        lijn->SetVoornaam(QStringLiteral("An"));
        lijn->SetAndereVoornaam(QStringLiteral("Marie"));
        lijn->SetRijksRegisterNummer(QStringLiteral("80010212345"));
        lijn->SetNationaliteit(150);
        lijn->SetPostcode(QStringLiteral("9000"));
        lijn->SetStraat(QStringLiteral("Kerkstraat"));
        lijn->SetNummer(QStringLiteral("1"));
        lijn->SetBus(QStringLiteral("A"));
        lijn->SetDatumIndienst(QDate(2000, 9, 1));
        lijn->SetDatumUitDienst(QDate(2030, 8, 31));
        QStringList verwacht{QStringLiteral("Geen datum in dienst toegestaan bij melding bankrekeningwijziging"),
                             QStringLiteral("Geen datum in dienst toegestaan bij melding bankrekeningwijziging")};
        // The two date messages come first, then these in the order of the checks. Labels are
        // compared literally, including their uneven capitals.
        for (const char* naam : {"geslacht", "geboortedatum", "naam", "Voornaam", "Andere voornaam",
                                 "Rijksregisternummer", "Nationaliteit", "postcode", "straat", "Huisnummer",
                                 "Busnummer"})
            verwacht << QString::fromLatin1(naam) + QStringLiteral(" mag niet ingevuld bij melding wijziging bankrekeningnummer");
        EXPECT_EQ(Fouten(*lijn), verwacht);
    }
    {
        // An application for registration needs the identity.
        TRLZending zending;
        TRL9Lijn* lijn = maak(zending, 21009);
        lijn->SetGeslacht(QLatin1Char('x'));
        // A street without a postcode breaks the rule that both go together. With both empty, as
        // in the next block, the address gives no error even for this event.
        lijn->SetStraat(QStringLiteral("Kerkstraat"));
        lijn->SetRekeningNummer(0); // not looked at in version 5
        EXPECT_EQ(Fouten(*lijn),
                  (QStringList{QStringLiteral("Geslacht \"x\" is geen geldige waarde"),
                               QStringLiteral("Geboortedatum verplicht bij aanvraag immatriculatie"),
                               QStringLiteral("Familienaam verplicht bij aanvraag immatriculatie"),
                               QStringLiteral("Voornaam verplicht bij aanvraag immatriculatie"),
                               QStringLiteral("Rijksregisternummer verplicht bij aanvraag immatriculatie"),
                               QStringLiteral("Nationaliteitscode is verplicht bij aanvraag immatriculatie"),
                               QStringLiteral("Straatnaam en postcode moeten samen ingevuld zijn of samen leeg zijn.")}));
    }
    {
        TRLZending zending;
        TRL9Lijn* lijn = maak(zending, 21009);
        lijn->SetGeslacht(QLatin1Char('v'));
        lijn->SetGeboortedatum(QDate(1972, 3, 15));
        lijn->SetNaam(QStringLiteral("Peeters"));
        lijn->SetVoornaam(QStringLiteral("An"));
        lijn->SetNationaliteit(150);
        lijn->SetRijksRegisterNummer(QStringLiteral("72031500174")); // a man's number with wrong check digits
        // An invalid register number is a warning and leaves the error list empty. The test
        // compares the start and end of the warning, so the text in between isn't fixed here.
        EXPECT_EQ(Fouten(*lijn), QStringList());
        ASSERT_EQ(lijn->Warnings().size(), 1);
        EXPECT_TRUE(lijn->Warnings().first().startsWith(QStringLiteral("Foutief rijksregisternummer : \"")));
        EXPECT_TRUE(lijn->Warnings().first().endsWith(QStringLiteral("\" ?")));
    }
    {
        // Older versions carry the account number; a second line is refused.
        TRLZending zending;
        TRLBericht* bericht = NieuwBericht(zending, 21016, QDate(2023, 9, 1));
        auto* lijn = Lijn<TRL9Lijn>(bericht);
        lijn->SetVersieNummer(4);
        lijn->SetRekeningNummer(0);
        // The second line is added before either is checked, so both checks see a message with two
        // lines. The first reports its account number of 0 and nothing about the other; the
        // complaint about the number of lines belongs to the second.
        auto* tweede = Lijn<TRL9Lijn>(bericht);
        EXPECT_EQ(Fouten(*lijn), QStringList{QStringLiteral("Rekeningnummer is verplicht")});
        EXPECT_EQ(Fouten(*tweede), QStringList{QStringLiteral("RL9 bericht mag slechts 1 lijn bevatten")});
    }
}

// --- 2071 benefit in kind -----------------------------------------------------------------------

TEST(TRL17Lijn, LayoutAndAmounts)
{
    TRLZending zending;
    TRLBericht* bericht = NieuwBericht(zending, 21030, QDate(2023, 9, 1));
    auto* lijn = Lijn<TRL17Lijn>(bericht);
    lijn->SetTypeVaa(QStringLiteral("9"));
    // Raw amounts count in ten-thousandths, while the record has two decimals. 123.4567 is rounded
    // up to 123.46 and the 0.0105 below becomes 0.01.
    lijn->SetBedragVaa(Currency::FromRaw(1234567)); // 123.4567
    lijn->SetEindDatum(QDate(2023, 12, 31));
    lijn->SetAto(1);
    lijn->SetAanduidingOnderzoeker(ebTrue);
    lijn->SetEigenBijdrage(Currency::FromRaw(105)); // 0.0105
    lijn->SetTypeGebruik(QStringLiteral("02"));
    lijn->SetSolidariteisbijdrage(Currency(31));
    lijn->SetNummerplaat(QStringLiteral("1-ABC-123"));
    const QString line = lijn->GetLine();
    ASSERT_EQ(line.size(), 210);
    EXPECT_EQ(line.left(68),
              QStringLiteral("2071010000019   000123.4631.12.20231J 000000.0102000031.001-ABC-123 "));
    EXPECT_EQ(Fouten(*lijn), QStringList());

    TRLZending andere;
    auto* terug = LeesTerug<TRL17Lijn>(andere, bericht, line);
    EXPECT_TRUE(terug->Errors().isEmpty());
    // The rounded amounts come back: 1234600 instead of 1234567, and 100 instead of 105. The loss
    // happens once, since writing the line again gives the same text.
    EXPECT_EQ(terug->BedragVaa(), Currency::FromRaw(1234600));
    EXPECT_EQ(terug->EigenBijdrage(), Currency::FromRaw(100));
    EXPECT_EQ(terug->GetLine(), line);
}

TEST(TRL17Lijn, Checks)
{
    struct TCase
    {
        const char* Naam;
        std::function<void(TRL17Lijn&)> Zet;
        QStringList Fouten;
    };
    // Type 1 (internet): the last day of a month, private use to pay, no own
    // type of use.
    const auto internet = [](TRL17Lijn& l, const QDate& einde, double bijdrage) {
        // The caller chooses the end date and the contribution, the two values under test. The N
        // is needed because types 1, 4 and 10 require an answer on paying for private use.
        l.SetTypeVaa(QStringLiteral("1"));
        l.SetEindDatum(einde);
        l.SetEigenBijdrage(Currency::FromDouble(bijdrage));
        l.SetPriveGebruikTebetalen(QLatin1Char('N'));
    };
    // Types 1, 2, 4 and 5 each have a ceiling for the own contribution: 60, 72, 48 and 36. Exactly
    // 60.00 passes, and the other cases go one cent over. The ceiling cases also need the last day
    // of a month as end date, so 30 April is fine and 30 March adds an error.
    const TCase cases[] = {
        {"internet tot 30 april, 60", [&](TRL17Lijn& l) { internet(l, QDate(2024, 4, 30), 60.00); }, {}},
        {"internet tot 30 maart, 60,01", [&](TRL17Lijn& l) { internet(l, QDate(2024, 3, 30), 60.01); },
         {QStringLiteral("Voor types 1 t.e.m. 5 moet de einddatum de laatste dag van de maand zijn."),
          QStringLiteral("Eigen bijdrage mag niet groter zijn dan forfait internet 60")}},
        {"pc 72,01", [](TRL17Lijn& l) {
             l.SetTypeVaa(QStringLiteral("2"));
             // 2024 is a leap year, so 29 February is the last day of the month and the
             // contribution is the one thing wrong.
             l.SetEindDatum(QDate(2024, 2, 29));
             l.SetEigenBijdrage(Currency::FromDouble(72.01));
         },
         {QStringLiteral("Eigen bijdrage mag niet groter zijn dan forfait PC - laptop 72")}},
        {"gsm 36,01", [](TRL17Lijn& l) {
             l.SetTypeVaa(QStringLiteral("5"));
             l.SetEindDatum(QDate(2024, 1, 31));
             l.SetEigenBijdrage(Currency::FromDouble(36.01));
         },
         {QStringLiteral("Eigen bijdrage mag niet groter zijn dan forfait Smartphone, gsm, tablet 36")}},
        {"abonnement 48,01 zonder privégebruik", [](TRL17Lijn& l) {
             l.SetTypeVaa(QStringLiteral("4"));
             l.SetEindDatum(QDate(2024, 1, 31));
             l.SetEigenBijdrage(Currency::FromDouble(48.01));
         },
         {QStringLiteral("Voor types 1, 4 en 10 moet privegebruik te betalen N,W of S zijn"),
          QStringLiteral("Eigen bijdrage mag niet groter zijn dan forfait telefoon abonnement 48")}},
        {"type 7 met bedrag en bijdrage", [](TRL17Lijn& l) {
             // Three fields that type 7 may not have, each with its own error. No end date is set,
             // and none is asked for: the rule about the last day of the month covers types 1 to
             // 5.
             l.SetTypeVaa(QStringLiteral("7"));
             l.SetBedragVaa(Currency(10));
             l.SetEigenBijdrage(Currency(5));
             l.SetPriveGebruikTebetalen(QLatin1Char('W'));
         },
         {QStringLiteral("Bedrag mag enkel ingevuld zijn bij types 6 en 9"),
          QStringLiteral("Privegebruik te betalen mag enkel ingevuld zijn bij types 1, 4 en 10"),
          QStringLiteral("Eigen bijdrage mag niet ingevuld worden bij types 7 en 8")}},
        {"type 6 zonder bedrag", [](TRL17Lijn& l) { l.SetTypeVaa(QStringLiteral("6")); },
         {QStringLiteral("Bedrag moet ingevuld zijn bij types 6 en 9")}},
        {"wagen zonder gegevens", [](TRL17Lijn& l) {
             // The amount of 100 satisfies the rule for types 6 and 9, which leaves the three car
             // fields. A type of use of 00 counts as not filled in.
             l.SetTypeVaa(QStringLiteral("9"));
             l.SetBedragVaa(Currency(100));
             l.SetTypeGebruik(QStringLiteral("00"));
         },
         {QStringLiteral("Type gebruik moet 1, 2 of 3 zijn bij type voordeel 9"),
          QStringLiteral("Solidariteitsbijdrage moet ingevuld zijn bij type voordeel 9"),
          QStringLiteral("Nummerplaat moet ingevuld zijn bij type voordeel 9")}},
        {"fiets met wagengegevens", [](TRL17Lijn& l) {
             // The reverse of the case before: the same three fields are now filled in for a type
             // other than 9 and are refused one by one.
             l.SetTypeVaa(QStringLiteral("8"));
             l.SetTypeGebruik(QStringLiteral("1"));
             l.SetSolidariteisbijdrage(Currency(31));
             l.SetNummerplaat(QStringLiteral("1-ABC-123"));
         },
         {QStringLiteral("Type gebruik mag enkel ingevuld zijn bij voordeel type 9"),
          QStringLiteral("Solidariteisbijdrage mag enkel ingevuld zijn bij voordeel type 9"),
          QStringLiteral("Nummerplaat mag enkel ingevuld zijn bij voordeel type 9")}},
        {"type 11, toestand 5, versie 2", [](TRL17Lijn& l) {
             // An unknown record version doesn't stop the checks that follow: the unknown type and
             // the wrong administrative status are reported after it.
             l.SetTypeVaa(QStringLiteral("11"));
             l.SetAto(5);
             l.SetVersieNummer(2);
         },
         {QStringLiteral("Ongeldige recordversie: 2"), QStringLiteral("Type voordeel niet in toegelaten waardes"),
          QStringLiteral("Administratieve toestand bevat een verkeerde waarde (5)")}},
    };
    for (const TCase& c : cases) {
        TRLZending zending;
        auto* lijn = Lijn<TRL17Lijn>(NieuwBericht(zending, 21030, QDate(2023, 9, 1)));
        // Status 1 and type of use 00 are the neutral start for each case. They come before Zet,
        // which replaces them where a case needs another value.
        lijn->SetAto(1);
        lijn->SetTypeGebruik(QStringLiteral("00"));
        c.Zet(*lijn);
        EXPECT_EQ(Fouten(*lijn), c.Fouten) << c.Naam;
    }
}
