/*
 * Checks internship lines of record type 0330, in the layouts of version 2 and version 3 and
 * against the rules that go with each. A builder makes a complete message whose line passes the
 * version 3 checks, with the count date deciding the version and the main structure deciding how
 * days are counted. The table-driven tests hand each case to one helper, which builds a fresh
 * line, applies the change and compares the ordered errors. The layout tests cut the written line
 * by position and read it back into a second line.
 */
#include "Bericht0330.h"
#include "Tellingtestdata.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Tellingtest;

namespace {

// An internships message of 31 August 2020 (school year 2019-2020, version
// 3) or of an earlier count date, with one internship at a bakery in Gent
// from 1 to 10 March of the count's school year.
struct TStageOpbouw
{
    // Message and line are created with the address of this member, so a builder must not be moved
    // once it is made. The tests keep it as a local variable.
    TZerozuZending Zending;
    TZerozuBericht* Bericht = nullptr;
    TLeerlingStagesLijn* Lijn = nullptr;

    // No version is set on the line here. It follows from the count date in the header, which is
    // made before the line: 31 August 2020 gives version 3 and 31 August 2011 gives version 2.
    explicit TStageOpbouw(THoofdStructuur hs = hs311, const QDate& telling = QDate(2020, 8, 31))
    {
        Zending.SetInstellingsNummer(Instelling);
        Bericht = new TLeerlingStagesZendingBericht(&Zending);
        MaakHeader(Bericht, hs, telling);
        // March is taken in the calendar year of the count date. That falls in the right school
        // year for counts from January to August; a count on 1 October 2020 would get March 2020,
        // in the school year before.
        const int jaar = telling.year();
        Lijn = TZendingLijn::Create<TLeerlingStagesLijn>(&Zending, Bericht);
        Lijn->SetInstellingsNummer(Instelling);
        Lijn->SetHoofdStructuur(hs);
        Lijn->SetStamboekNummer(100500123);
        Lijn->SetAdmGroep(4001);
        // Main structures 317 and 417 must send 0 here, and the others need a value, so one fixed
        // number could not pass for both groups.
        Lijn->SetFinancierbaarheid(hs == hs317 || hs == hs417 ? 0 : 2);
        Lijn->SetStagegeverNummer(412345678LL);
        Lijn->SetStagegeverNaam(QStringLiteral("Bakkerij Peeters"));
        Lijn->SetStagegeverStraat(QStringLiteral("Kerkstraat"));
        Lijn->SetStagegeverHuisnummer(5);
        Lijn->SetStagegeverBusnummer(QStringLiteral("b2"));
        Lijn->SetStagegeverPostcode(QStringLiteral("9000"));
        Lijn->SetStagegeverLand(150);
        Lijn->SetParitairComite(QStringLiteral("118"));
        Lijn->SetBegindatum(QDate(jaar, 3, 1));
        Lijn->SetEinddatum(QDate(jaar, 3, 10));
        Lijn->SetStagesoort(QLatin1Char('B'));
        // From 1 to 10 March is 10 days, both ends included. Structures 317 and 417 count whole
        // days, so 10 is their maximum; the others count half days and may go to 20. The base case
        // thus sits exactly on the limit in version 3, and one more is an error.
        Lijn->SetAantalHalveDagen(hs == hs317 || hs == hs417 ? 10 : 20);
        Lijn->SetGezondheidstoezicht(QLatin1Char('G'));
        Lijn->SetPermanenteAanw(QStringLiteral("Ja"));
        SluitAf(Bericht);
    }

    // Fouten in the tables is compared with this list as a whole, so an extra error fails a case
    // just as a missing one does.
    QStringList Check()
    {
        Lijn->Check();
        return Lijn->Errors();
    }

    // There is no message and so no count date to derive a version from. The version has to come
    // out of the text itself, which the version 2 test relies on. The caller owns the line.
    std::unique_ptr<TLeerlingStagesLijn> LeesTerug(const QString& tekst)
    {
        std::unique_ptr<TLeerlingStagesLijn> terug(TZendingLijn::Create<TLeerlingStagesLijn>(&Zending, nullptr));
        terug->SetAsString(tekst);
        return terug;
    }
};

// HS is a separate field because the builder picks the financing code and the number of days by
// main structure. Changing the structure inside Zet would leave those two at the values for
// another one.
struct TGeval
{
    const char* Naam;
    THoofdStructuur HS;
    std::function<void(TLeerlingStagesLijn&)> Zet;
    QStringList Fouten;
};

// The trace adds the name of the case to a failure message, since the cases share one EXPECT line.
// Version 2 cases pass their own count date; others use the default of 2020.
void Toets(const TGeval& g, const QDate& telling = QDate(2020, 8, 31))
{
    SCOPED_TRACE(g.Naam);
    TStageOpbouw opbouw(g.HS, telling);
    g.Zet(*opbouw.Lijn);
    EXPECT_EQ(opbouw.Check(), g.Fouten);
}

// Combines two conditions: committee 999 needs a NACE code, and so does a line that has neither a
// committee nor an employer number. An employer number alone is enough to do without.
const QString NaceFout = QStringLiteral("NACE moet ingevuld zijn als paritair comité 999 is, of als er geen paritair "
                                        "comité en RSZ-werkgeverskengetal is ingevuld.");
const QString BeginBuiten =
    QStringLiteral("Begindatum moet binnen het schooljaar van de geldigheidsdatum zending vallen");
const QString EindeBuiten =
    QStringLiteral("Einddatum moet binnen het schooljaar van de geldigheidsdatum zending vallen");
const QString PostcodeVorm = QStringLiteral("Postcode heeft verkeerde vorm voor opgegeven land");

} // namespace

TEST(TLeerlingStagesLijn, VersionThreeLayout)
{
    TStageOpbouw opbouw;
    TLeerlingStagesLijn* lijn = opbouw.Lijn;
    EXPECT_EQ(lijn->VersieNummer(), 3);
    EXPECT_EQ(lijn->GetFieldCount(), 26);
    const QString tekst = lijn->GetLine();
    ASSERT_EQ(tekst.size(), 210);
    EXPECT_EQ(tekst.left(30), QStringLiteral("033003000001012345311100500123"));
    // Group 6, financing code 2 and number 10 positions, each padded with zeros: 004001, 02 and
    // 0412345678. The name then starts at 30+18 = 48.
    EXPECT_EQ(tekst.mid(30, 18), QStringLiteral("004001020412345678"));
    EXPECT_EQ(tekst.mid(48, 50), QStringLiteral("Bakkerij Peeters").leftJustified(50));
    // The name of 50 positions ends at 98 and the street takes the 33 up to 131. From there come
    // the house number in 4, the box in 6 and the postcode in 8 positions.
    EXPECT_EQ(tekst.mid(131, 18), QStringLiteral("0005b2    9000    "));
    EXPECT_EQ(tekst.mid(149, 19), QStringLiteral("00150118   00000000"));
    // Begin and end date, kind, number of half days in three digits, the date of early ending and
    // the health check: 10+10+1+3+10+1 = 35 positions. An ending that was not set is written as
    // 00.00.0000.
    EXPECT_EQ(tekst.mid(168, 35), QStringLiteral("01.03.202010.03.2020B02000.00.0000G"));
    // The builder sets "Ja", but the field has one position and so carries "J". That is also what
    // the line read back returns.
    EXPECT_EQ(tekst.mid(203), QStringLiteral("J      "));
    EXPECT_EQ(lijn->GetFieldNames(16), QStringLiteral("Paritair Comité"));
    EXPECT_EQ(lijn->GetFieldNames(23), QStringLiteral("Voortijdeige stopzetting"));
    EXPECT_EQ(lijn->GetFieldNames(25), QStringLiteral("Permanente aanw. stagebegeleider"));
    EXPECT_EQ(lijn->GetFieldNames(26), QStringLiteral("Blanco's"));

    auto terug = opbouw.LeesTerug(tekst);
    EXPECT_TRUE(terug->Errors().isEmpty()) << terug->Errors().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(terug->GetLine(), tekst);
    EXPECT_EQ(terug->StagegeverNummer(), 412345678LL);
    EXPECT_EQ(terug->StagegeverBusnummer(), QStringLiteral("b2"));
    EXPECT_EQ(terug->Einddatum(), QDate(2020, 3, 10));
    EXPECT_EQ(terug->PermanenteAanw(), QStringLiteral("J"));
    EXPECT_EQ(terug->Nace(), 0);

    // "Not applicable" and nothing are sent as a blank.
    for (const QString& waarde : {QStringLiteral("NVT"), QString()}) {
        lijn->SetPermanenteAanw(waarde);
        // The blank must keep its place. If the flag were left out instead, the line would come to
        // 209 characters.
        EXPECT_EQ(lijn->GetLine().mid(203, 1), QStringLiteral(" "));
        EXPECT_EQ(lijn->GetLine().size(), 210);
        EXPECT_EQ(opbouw.LeesTerug(lijn->GetLine())->GetLine(), lijn->GetLine());
    }

    // The positions after 204 are not looked at.
    QString achteraan = tekst;
    // Replaces the last six positions, 204 to 209. Unlike a line type that refuses text in its
    // filler, this one reads without an error.
    achteraan.replace(204, 6, QStringLiteral("xyzxyz"));
    EXPECT_TRUE(opbouw.LeesTerug(achteraan)->Errors().isEmpty());
}

TEST(TLeerlingStagesLijn, VersionTwoBeforeSeptember2012)
{
    // The switch lies between these two days: a count on 31 August 2012 is still version 2, one a
    // day later is version 3.
    EXPECT_EQ(TLeerlingStagesLijn::VersieVoorTellingsDatum(QDate(2012, 8, 31)), 2);
    EXPECT_EQ(TLeerlingStagesLijn::VersieVoorTellingsDatum(QDate(2012, 9, 1)), 3);

    TStageOpbouw opbouw(hs311, QDate(2011, 8, 31));
    TLeerlingStagesLijn* lijn = opbouw.Lijn;
    // In version 2 the number of half days has no meaning for kind B under structure 311, so the
    // 20 from the builder has to be cleared or the check at the end would report it.
    lijn->SetAantalHalveDagen(-1);
    EXPECT_EQ(lijn->VersieNummer(), 2);
    EXPECT_EQ(lijn->GetFieldCount(), 25);
    const QString tekst = lijn->GetLine();
    ASSERT_EQ(tekst.size(), 210);
    EXPECT_EQ(tekst.mid(4, 2), QStringLiteral("02"));
    // No supervisor flag in version 2.
    EXPECT_EQ(tekst.mid(202), QStringLiteral("G       "));
    auto terug = opbouw.LeesTerug(tekst);
    EXPECT_EQ(terug->GetLine(), tekst);
    EXPECT_EQ(terug->PermanenteAanw(), QString());
    EXPECT_TRUE(opbouw.Check().isEmpty()) << lijn->Errors().join(QLatin1Char('|')).toStdString();

    // A line of the wrong version for the count date.
    TStageOpbouw nieuw;
    nieuw.Lijn->SetVersieNummer(2);
    // The half days are cleared because the day rules follow the version of the line and not the
    // count date. Zero is wrong in version 3 but right for kind B in version 2, so the version is
    // the one error left.
    nieuw.Lijn->SetAantalHalveDagen(0);
    EXPECT_EQ(nieuw.Check(), QStringList{QStringLiteral("Ongeldige recordversie: 2")});
}

TEST(TLeerlingStagesLijn, DaysAgainstThePeriod)
{
    // The limit is the length of the period, both ends included, times two for half days: 1 to 10
    // March gives (9+1)*2 = 20. On top of that there is a fixed maximum, 400 half days or, for 317
    // and 417, 99 days.
    const TGeval gevallen[] = {
        {"311, 20 halve dagen op 10 dagen", hs311, [](TLeerlingStagesLijn&) {}, {}},
        {"311, 21 halve dagen", hs311, [](TLeerlingStagesLijn& l) { l.SetAantalHalveDagen(21); },
         {QStringLiteral("Aantal halve dagen mag niet groter zijn dan 20 (Einddatum - begindatum +1)*2")}},
        {"311, geen halve dagen", hs311, [](TLeerlingStagesLijn& l) { l.SetAantalHalveDagen(0); },
         {QStringLiteral("Aantal halve dagen moet groter zijn dan 0")}},
        {"311, 401 halve dagen", hs311,
         [](TLeerlingStagesLijn& l) {
             // From 2 September 2019 to 30 June 2020 is 303 days, or 606 half days. The period
             // leaves room for 401, so it is the fixed maximum that is hit.
             l.SetBegindatum(QDate(2019, 9, 2));
             l.SetEinddatum(QDate(2020, 6, 30));
             l.SetAantalHalveDagen(401);
         },
         {QStringLiteral("Aantal halve dagen mag niet groter zijn dan 400")}},
        {"311, een dag, 2 halve dagen", hs311,
         [](TLeerlingStagesLijn& l) {
             // A period of one day counts as one day and not as zero, so it allows (0+1)*2 = 2
             // half days.
             l.SetEinddatum(l.Begindatum());
             l.SetAantalHalveDagen(2);
         },
         {}},
        {"311, een dag, 3 halve dagen", hs311,
         [](TLeerlingStagesLijn& l) {
             l.SetEinddatum(l.Begindatum());
             l.SetAantalHalveDagen(3);
         },
         {QStringLiteral("Aantal halve dagen mag niet groter zijn dan 2 (Einddatum - begindatum +1)*2")}},
        {"317, 10 dagen", hs317, [](TLeerlingStagesLijn&) {}, {}},
        {"317, 11 dagen", hs317, [](TLeerlingStagesLijn& l) { l.SetAantalHalveDagen(11); },
         {QStringLiteral("Aantal dagen mag niet groter zijn dan 10 (Einddatum - begindatum +1)")}},
        {"417, 100 dagen", hs417,
         [](TLeerlingStagesLijn& l) {
             // The period is stretched to 183 days for the same reason: 100 days fit in it, and
             // the maximum of 99 is what refuses them.
             l.SetEinddatum(QDate(2020, 8, 30));
             l.SetAantalHalveDagen(100);
         },
         {QStringLiteral("Aantal dagen mag niet groter zijn dan 99")}},
        {"317, geen dagen", hs317, [](TLeerlingStagesLijn& l) { l.SetAantalHalveDagen(-1); },
         {QStringLiteral("Aantal dagen moet groter zijn dan 0")}},
        // A missing or reversed period is reported once, not as a day count.
        {"geen einddatum", hs311, [](TLeerlingStagesLijn& l) { l.SetEinddatum(QDate()); },
         {QStringLiteral("Einddatum stage is verplicht")}},
        {"einde voor begin", hs311, [](TLeerlingStagesLijn& l) { l.SetEinddatum(QDate(2020, 2, 20)); },
         {QStringLiteral("Einddatum moet na begindatum liggen")}},
    };
    for (const TGeval& g : gevallen)
        Toets(g);
}

TEST(TLeerlingStagesLijn, VersionTwoDays)
{
    // This count date makes the builder produce version 2 lines, with the internship in March
    // 2011. Here the number is judged by kind and main structure and not by the period: 98 passes
    // for 317 although the period has ten days.
    const QDate telling(2011, 8, 31);
    const TGeval gevallen[] = {
        {"soort A, 14", hs311,
         [](TLeerlingStagesLijn& l) {
             // Kind A takes 1 to 14 half days. The message names 0 and 15 as limits, but both are
             // refused: 15 with that message and 0 with the one that a number is required.
             l.SetStagesoort(QLatin1Char('A'));
             l.SetAantalHalveDagen(14);
         },
         {}},
        {"soort A, 0", hs311,
         [](TLeerlingStagesLijn& l) {
             l.SetStagesoort(QLatin1Char('A'));
             l.SetAantalHalveDagen(0);
         },
         {QStringLiteral("Aantal halve dagen is verplicht bij soort stage A")}},
        {"soort A, 15", hs311,
         [](TLeerlingStagesLijn& l) {
             l.SetStagesoort(QLatin1Char('A'));
             l.SetAantalHalveDagen(15);
         },
         {QStringLiteral("Aantal halve dagen moet liggen tussen 0 en 15")}},
        {"soort B, 311, 3", hs311, [](TLeerlingStagesLijn& l) { l.SetAantalHalveDagen(3); },
         {QStringLiteral("Aantal halve dagen stage heeft geen betekenis bij soort stage B")}},
        {"soort B, 311, 0", hs311, [](TLeerlingStagesLijn& l) { l.SetAantalHalveDagen(0); }, {}},
        {"317, 98", hs317, [](TLeerlingStagesLijn& l) { l.SetAantalHalveDagen(98); }, {}},
        {"317, 99", hs317, [](TLeerlingStagesLijn& l) { l.SetAantalHalveDagen(99); },
         {QStringLiteral("Aantal halve dagen moet liggen tussen 1 en 99")}},
        {"317, 0", hs317, [](TLeerlingStagesLijn& l) { l.SetAantalHalveDagen(0); },
         {QStringLiteral("Aantal halve dagen stage is verplicht bij hoofdstructuur 317/417")}},
    };
    for (const TGeval& g : gevallen)
        Toets(g, telling);
}

TEST(TLeerlingStagesLijn, CompanyPeriodAndSupervisionRules)
{
    // Each case starts from the version 3 line of the builder and changes what its name says.
    // Where two errors are expected, one missing value breaks two rules: without a postcode or a
    // country, the form of the postcode can't be right either.
    const TGeval gevallen[] = {
        {"geen groep", hs311, [](TLeerlingStagesLijn& l) { l.SetAdmGroep(0); },
         {QStringLiteral("Administratieve groep is verplicht")}},
        {"311, financierbaarheid 0", hs311, [](TLeerlingStagesLijn& l) { l.SetFinancierbaarheid(0); },
         {QStringLiteral("Financierbaarheid is verplicht")}},
        {"311, financierbaarheid 99", hs311, [](TLeerlingStagesLijn& l) { l.SetFinancierbaarheid(99); }, {}},
        {"317, financierbaarheid 2", hs317, [](TLeerlingStagesLijn& l) { l.SetFinancierbaarheid(2); },
         {QStringLiteral("Financierbaarheid is verplicht 00 bij hs 417 en 317")}},
        {"België zonder postcode", hs311, [](TLeerlingStagesLijn& l) { l.SetStagegeverPostcode(QString()); },
         {QStringLiteral("Postcode stagegever is verplicht"), PostcodeVorm}},
        {"geen land", hs311, [](TLeerlingStagesLijn& l) { l.SetStagegeverLand(-1); },
         {QStringLiteral("Land stagegever is verplicht"), PostcodeVorm}},
        {"Nederland", hs311,
         [](TLeerlingStagesLijn& l) {
             // The form of the postcode depends on the country, so both change together. "1234 AB"
             // passes for 129 and "1234ab", without the space and in lower case, doesn't.
             l.SetStagegeverLand(129);
             l.SetStagegeverPostcode(QStringLiteral("1234 AB"));
         },
         {}},
        {"Nederland, verkeerde postcode", hs311,
         [](TLeerlingStagesLijn& l) {
             l.SetStagegeverLand(129);
             l.SetStagegeverPostcode(QStringLiteral("1234ab"));
         },
         {PostcodeVorm}},
        {"paritair comité 999 zonder NACE", hs311,
         [](TLeerlingStagesLijn& l) { l.SetParitairComite(QStringLiteral("999")); }, {NaceFout}},
        {"paritair comité 999 met NACE", hs311,
         [](TLeerlingStagesLijn& l) {
             l.SetParitairComite(QStringLiteral("999"));
             l.SetNace(47241);
         },
         {}},
        {"werkgeverskengetal zonder comité of NACE", hs311,
         [](TLeerlingStagesLijn& l) {
             // The committee is cleared first, as the 118 from the builder would satisfy the rule
             // by itself. The case after this one shows that clearing it alone is an error.
             l.SetParitairComite(QString());
             l.SetRSZwerkgeverskengetal(24);
         },
         {}},
        {"geen comité, kengetal of NACE", hs311,
         [](TLeerlingStagesLijn& l) { l.SetParitairComite(QString()); }, {NaceFout}},
        {"geen begindatum", hs311, [](TLeerlingStagesLijn& l) { l.SetBegindatum(QDate()); },
         {QStringLiteral("Begindatum stage is verplicht")}},
        {"311 begint voor het schooljaar", hs311, [](TLeerlingStagesLijn& l) { l.SetBegindatum(QDate(2019, 8, 26)); },
         {BeginBuiten}},
        // Adult education may begin before the school year, not end after it.
        {"317 begint voor het schooljaar", hs317, [](TLeerlingStagesLijn& l) { l.SetBegindatum(QDate(2019, 8, 26)); },
         {}},
        {"317 begint ervoor en eindigt erna", hs317,
         [](TLeerlingStagesLijn& l) {
             // The early begin is allowed for 317 and gives no message. The end on 4 September
             // 2020 is past 31 August, the last day that still counts, so one error remains.
             l.SetBegindatum(QDate(2019, 8, 26));
             l.SetEinddatum(QDate(2020, 9, 4));
         },
         {EindeBuiten}},
        {"311 eindigt op 31 augustus", hs311, [](TLeerlingStagesLijn& l) { l.SetEinddatum(QDate(2020, 8, 31)); },
         {}},
        {"geen gezondheidstoezicht", hs311, [](TLeerlingStagesLijn& l) { l.SetGezondheidstoezicht(QChar()); },
         {QStringLiteral("Gezondheidstoezicht is verplicht")}},
        {"gezondheidstoezicht X", hs311,
         [](TLeerlingStagesLijn& l) { l.SetGezondheidstoezicht(QLatin1Char('X')); },
         {QStringLiteral("Gezondheidstoezicht mag alleen G,A of P bevatten")}},
        {"stopzetting binnen de periode", hs311,
         [](TLeerlingStagesLijn& l) { l.SetVoortijdigeStopzetting(QDate(2020, 3, 10)); }, {}},
        {"stopzetting voor de begindatum", hs311,
         [](TLeerlingStagesLijn& l) { l.SetVoortijdigeStopzetting(QDate(2020, 2, 28)); },
         {QStringLiteral("Voortijdige stopzetting moet tussen de begin en einddatum liggen")}},
        {"stopzetting na de einddatum", hs311,
         [](TLeerlingStagesLijn& l) { l.SetVoortijdigeStopzetting(QDate(2020, 3, 11)); },
         {QStringLiteral("Voortijdige stopzetting moet tussen de begin en einddatum liggen")}},
    };
    // These cases use the default count date, so the school year in them runs to 31 August 2020.
    // An early ending may fall on the end date itself, 10 March, but 11 March and 28 February are
    // both outside the period.
    for (const TGeval& g : gevallen)
        Toets(g);
}
