// The rules of the enrolment wizards without widgets: the enrolment of the
// school year (dates in July and August, a stored enrolment stretched, the
// register number of an earlier stay at the same institution), the fee
// inputs of the payments page, the description's age and the id lists of
// the prints.

#include "Dkoiwregels.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

namespace {

TDateTime D(int y, int m, int d)
{
    return Sysutils::QDateToDateTime(QDate(y, m, d));
}

// The results are compared as QDate, which carries no time of day, so the expectations on Van and
// Tot depend on the calendar day alone.
QDate Q(TDateTime value)
{
    return Sysutils::DateTimeToQDate(value);
}

// Returns the very item that lijst.Add() created, so a test can recognise it later by its pointer.
// The order of the calls is the order in the list, and that order matters to the searches from the
// end.
TDKOInschrijving* Voeg(TDKOInschrijvingen& lijst, QDate van, QDate tot, int instelling, const char* stamboek)
{
    TDKOInschrijving* ins = lijst.Add();
    ins->SetVan(Sysutils::QDateToDateTime(van));
    ins->SetTot(Sysutils::QDateToDateTime(tot));
    ins->Instelling()->SetID(instelling);
    ins->SetStamboekNummer(S(stamboek));
    return ins;
}

} // namespace

TEST(Dkoiwregels, TheSchoolYearOfAnEnrolmentDateEndsOnThirtyJune)
{
    // The rows sit on the borders: the first day of the year, 30 June itself, which still counts,
    // and the first and last day of the summer gap. A September to December date starts the year
    // in its own calendar year, an earlier month in the year before.
    const struct
    {
        QDate Datum;
        QDate Start;
        QDate Einde;
    } cases[] = {
        {QDate(2026, 9, 1), QDate(2026, 9, 1), QDate(2027, 6, 30)},
        {QDate(2026, 12, 17), QDate(2026, 9, 1), QDate(2027, 6, 30)},
        {QDate(2027, 6, 30), QDate(2026, 9, 1), QDate(2027, 6, 30)},
        // July and August belong to the school year that ended on 30 June.
        {QDate(2027, 7, 1), QDate(2026, 9, 1), QDate(2027, 6, 30)},
        {QDate(2027, 8, 31), QDate(2026, 9, 1), QDate(2027, 6, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Datum.toString(Qt::ISODate).toStdString());
        const Dkoiwregels::TSchooljaar jaar = Dkoiwregels::SchooljaarVan(c.Datum);
        EXPECT_EQ(jaar.Start, c.Start);
        EXPECT_EQ(jaar.Einde, c.Einde);
    }
}

TEST(Dkoiwregels, TheEnrolmentOfTheSchoolYearIsSearchedFromTheLastAndStretched)
{
    TDKOInschrijvingen lijst;
    TDKOInschrijving* vorig = Voeg(lijst, QDate(2025, 9, 1), QDate(2026, 6, 30), 7702, "2500007");
    // Overlaps the same school year as the next enrolment, so that the search has two candidates
    // and must choose.
    TDKOInschrijving* eerste = Voeg(lijst, QDate(2026, 10, 1), QDate(2027, 3, 31), 7702, "2500007");
    TDKOInschrijving* tweede = Voeg(lijst, QDate(2026, 11, 1), QDate(2027, 6, 30), 7702, "2500007");

    const struct
    {
        QDate Datum;
        // Compared by pointer: eerste and tweede share institution and register number, so only
        // identity tells which one was found.
        TDKOInschrijving* Verwacht;
    } zoek[] = {
        {QDate(2026, 12, 17), tweede}, // both overlap: the last wins
        {QDate(2026, 8, 20), vorig},   // August: last year's
        {QDate(2027, 9, 1), nullptr},
    };
    // 17 December 2026 gives the year 1 September 2026 to 30 June 2027, which both eerste and
    // tweede touch, and tweede was added last. 20 August 2026 gives the year that ended on 30 June
    // 2026, where only vorig lies. The year from 1 September 2027 starts after every Tot, so
    // nothing is found.
    for (const auto& c : zoek) {
        SCOPED_TRACE(c.Datum.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(Dkoiwregels::ZoekInschrijving(lijst, Dkoiwregels::SchooljaarVan(c.Datum)), c.Verwacht);
    }
    // eerste takes part only through its place in the list; the cast keeps the compiler from
    // warning about an unused variable.
    static_cast<void>(eerste);

    // An earlier enrolment date moves Van; the school year's end moves Tot.
    const QDate datum(2026, 9, 15);
    // Van goes back from 1 November to 15 September 2026, while Tot already equals the end of the
    // year and stays. One moved date is enough to set UpdateDatums.
    Dkoiwregels::RekInschrijvingUit(*tweede, datum, Dkoiwregels::SchooljaarVan(datum));
    EXPECT_EQ(Q(tweede->Van()), datum);
    EXPECT_EQ(Q(tweede->Tot()), QDate(2027, 6, 30));
    EXPECT_TRUE(tweede->UpdateDatums());

    TDKOInschrijvingen ander;
    TDKOInschrijving* kort = Voeg(ander, QDate(2026, 9, 1), QDate(2027, 1, 31), 7702, "");
    // The mirror case: 17 December lies after Van, so Van must not move forward to it, and only
    // Tot grows from 31 January to 30 June 2027.
    Dkoiwregels::RekInschrijvingUit(*kort, QDate(2026, 12, 17), Dkoiwregels::SchooljaarVan(QDate(2026, 12, 17)));
    EXPECT_EQ(Q(kort->Van()), QDate(2026, 9, 1));
    EXPECT_EQ(Q(kort->Tot()), QDate(2027, 6, 30));
    EXPECT_TRUE(kort->UpdateDatums());

    TDKOInschrijvingen gelijk;
    TDKOInschrijving* heel = Voeg(gelijk, QDate(2026, 9, 1), QDate(2027, 6, 30), 7702, "");
    // The enrolment already covers the whole year, so nothing moves and the flag stays down. This
    // also shows that the setters called in Voeg do not raise it themselves.
    Dkoiwregels::RekInschrijvingUit(*heel, QDate(2026, 12, 17), Dkoiwregels::SchooljaarVan(QDate(2026, 12, 17)));
    EXPECT_FALSE(heel->UpdateDatums());
}

TEST(Dkoiwregels, ANewEnrolmentTakesTheRegisterNumberOfTheSameInstitution)
{
    // Institution 7702 has two different numbers and a last enrolment without one. The empty
    // number is skipped and the most recent filled one wins, 2500009 rather than 2300004; the
    // enrolment at 8800 in between does not interfere.
    TDKOInschrijvingen lijst;
    Voeg(lijst, QDate(2023, 9, 1), QDate(2024, 6, 30), 7702, "2300004");
    Voeg(lijst, QDate(2024, 9, 1), QDate(2025, 6, 30), 8800, "8800001");
    Voeg(lijst, QDate(2025, 9, 1), QDate(2026, 6, 30), 7702, "2500009");
    Voeg(lijst, QDate(2026, 9, 1), QDate(2027, 6, 30), 7702, "");
    const struct
    {
        int Instelling;
        const char* Nummer;
    } cases[] = {{7702, "2500009"}, {8800, "8800001"}, {9900, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Instelling);
        EXPECT_EQ(Dkoiwregels::ZoekStamboeknummer(lijst, c.Instelling), S(c.Nummer));
    }
    // QString treats a null and an empty string as equal, so this asks only that an empty list
    // gives no text.
    EXPECT_EQ(Dkoiwregels::ZoekStamboeknummer(TDKOInschrijvingen(), 7702), QString());
}

TEST(Dkoiwregels, TheFeeInputsOfThePaymentsPage)
{
    using Dkoiwregels::TOptieInvoer;
    using Dkoiwregels::TTeBetalenRij;
    constexpr int cMuziek = 7703;
    // The closing true marks the option as new; opgeslagen passes false there. Options with the
    // same param form a pair and are judged together.
    const auto nieuw = [](int param, const char* fin, bool nietOfficieel = false, bool tijdelijk = false) {
        return TOptieInvoer{param, S("3"), nietOfficieel, tijdelijk, S(fin), true};
    };
    const auto opgeslagen = [](int param, const char* fin, const char* domein = "3", bool tijdelijk = false) {
        return TOptieInvoer{param, S(domein), false, tijdelijk, S(fin), false};
    };
    const TTeBetalenRij inschrijfgeld{cMuziek, 0, Currency::FromDouble(104)};
    const TTeBetalenRij nulInschrijfgeld{cMuziek, 0, Currency()};
    // The 4 in the second field makes this row count as a charged experiment, where the rows with
    // 0 count as the enrolment fee.
    const TTeBetalenRij experiment{cMuziek, 4, Currency::FromDouble(20)};
    const TTeBetalenRij andereDomein{7702, 0, Currency::FromDouble(104)};
    const struct
    {
        const char* Naam;
        QList<TOptieInvoer> Opties;
        QList<TTeBetalenRij> Rijen;
        // True needs a new official option in the domain and no stored one beside it. Once a
        // non-zero fee row of the same domain exists, plain new options no longer suffice, but a
        // new 01 or non-official option still does. Temporary options are left out: in the OR-ed
        // case pair 1 contains a stored option, yet pair 2 still gives true.
        bool Officieel;
        // Temporary pairs in the domain, stored or new, less the experiments already charged, and
        // never below zero: 2 options with 1 charged leave 1, and 1 option with 2 charged leaves
        // 0.
        int AantalExp;
    } cases[] = {
        {"two new official options not 01", {nieuw(1, "02"), nieuw(2, "03")}, {}, true, 0},
        {"no options", {}, {}, false, 0},
        {"a stored official option beside a new one", {opgeslagen(1, "02"), nieuw(2, "02")}, {}, false, 0},
        {"fee paid, new official options", {nieuw(1, "02"), nieuw(2, "02")}, {inschrijfgeld}, false, 0},
        {"fee paid, a new 01 option", {nieuw(1, "02"), nieuw(2, "01")}, {inschrijfgeld}, true, 0},
        {"fee paid, a new non-official option", {nieuw(1, "02", true)}, {inschrijfgeld}, true, 0},
        {"a fee row of another domain", {nieuw(1, "02")}, {andereDomein}, true, 0},
        {"a fee row of amount 0", {nieuw(1, "02")}, {nulInschrijfgeld}, true, 0},
        // the first of a pair fixes the code; a stored one is never new
        {"pair: stored first", {opgeslagen(1, "02"), nieuw(1, "01")}, {}, false, 0},
        {"pair: new first", {nieuw(1, "01"), opgeslagen(1, "02")}, {}, false, 0},
        {"options of another domain", {opgeslagen(1, "02", "2"), nieuw(2, "02")}, {}, true, 0},
        {"two temporary options", {nieuw(1, "02", false, true), opgeslagen(2, "02", "3", true)}, {}, false, 2},
        {"temporary mark OR-ed over the pair",
         {opgeslagen(1, "02"), nieuw(1, "02", false, true), nieuw(2, "02")},
         {},
         true,
         1},
        {"experiments charged", {nieuw(1, "02", false, true), nieuw(2, "02", false, true)}, {experiment}, false, 1},
        {"more experiments charged than options", {nieuw(1, "02", false, true)}, {experiment, experiment}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Naam);
        const auto invoer = Dkoiwregels::BerekenInschrijfgeld(c.Opties, S("3"), cMuziek, c.Rijen);
        EXPECT_EQ(invoer.Officieel, c.Officieel);
        EXPECT_EQ(invoer.AantalExp, c.AantalExp);
    }
}

TEST(Dkoiwregels, TheAgeIsTakenOnThirtyFirstDecemberOfTheSchoolYearsStart)
{
    // On 31 December every birthday of that year has passed, so the age is the plain difference of
    // the years: 2018 less 2010 is 8, even for a child born on 31 December. A Van in March or
    // August 2019 still refers back to December 2018.
    const struct
    {
        QDate Geboorte;
        QDate Van;
        int Leeftijd;
        QDate Referentie;
    } cases[] = {
        {QDate(2010, 12, 31), QDate(2018, 9, 1), 8, QDate(2018, 12, 31)},
        {QDate(2010, 1, 1), QDate(2019, 3, 15), 8, QDate(2018, 12, 31)},
        {QDate(2010, 6, 1), QDate(2019, 8, 20), 8, QDate(2018, 12, 31)},
        {QDate(2014, 3, 12), QDate(2026, 12, 17), 12, QDate(2026, 12, 31)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Van.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(Dkoiwregels::Referentiedatum(c.Van), c.Referentie);
        EXPECT_EQ(Dkoiwregels::GetLeeftijd(c.Geboorte, Dkoiwregels::Referentiedatum(c.Van)), c.Leeftijd);
    }

    TDKOLeerling leerling;
    leerling.SetVoorNaam(S("Lotte"));
    leerling.SetNaam(S("Peeters"));
    leerling.SetGeboorteDatum(D(2010, 12, 31));
    TDKOInschrijving inschrijving;
    inschrijving.SetVan(D(2018, 9, 1));
    // Formatted by the same library routine instead of written out, so the expected text does not
    // hang on the date format in use.
    const QString datum = Sysutils::DateToStr(D(2018, 12, 31));
    // The date argument is null here, and the age and reference date follow from the enrolment's
    // Van.
    EXPECT_EQ(Dkoiwregels::Beschrijving(leerling, &inschrijving, QDate()),
              S("Inschrijving voor Lotte Peeters (8 jaar op %1)").arg(datum));
    // The number and its dash appear only once a register number is filled in; the text before
    // them stays the same.
    inschrijving.SetStamboekNummer(S("1800012"));
    EXPECT_EQ(Dkoiwregels::Beschrijving(leerling, &inschrijving, QDate()),
              S("Inschrijving voor Lotte Peeters (8 jaar op %1) - 1800012").arg(datum));
}

TEST(Dkoiwregels, TheIdListsOfThePrints)
{
    EXPECT_EQ(Dkoiwregels::Loopbanen(nullptr), S("-1"));
    TDKOInschrijving inschrijving;
    // An enrolment without options gives the same text as no enrolment at all, so the result is
    // never empty.
    EXPECT_EQ(Dkoiwregels::Loopbanen(&inschrijving), S("-1"));
    TDKOOptie* eerste = inschrijving.Opties()->Add();
    eerste->Loopbanen()->Add()->SetID(12);
    eerste->Loopbanen()->Add()->SetID(13);
    // A second option without any Loopbanen adds no id of its own and leaves no stray separator.
    inschrijving.Opties()->Add();
    EXPECT_EQ(Dkoiwregels::Loopbanen(&inschrijving), S("12, 13, -1"));

    TDKOLeerling leerling;
    // Here -1 stands in only for an empty list; once there are ids it disappears, unlike in
    // Loopbanen, where it remains behind them.
    EXPECT_EQ(Dkoiwregels::Betalingen(leerling), S("-1"));
    EXPECT_EQ(Dkoiwregels::TeBetalen(leerling), S("-1"));
    leerling.Betalingen()->Add()->SetID(5);
    leerling.Betalingen()->Add()->SetID(9);
    // TeBetalen reads its ids from Bedragen, so the different ids show that the two lists are not
    // mixed up.
    leerling.Bedragen()->Add()->SetID(4);
    EXPECT_EQ(Dkoiwregels::Betalingen(leerling), S("5, 9"));
    EXPECT_EQ(Dkoiwregels::TeBetalen(leerling), S("4"));
}
