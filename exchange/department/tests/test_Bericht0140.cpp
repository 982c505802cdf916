/*
 * Tests the four adult-education records: course unit 0140, participant 0141, enrolment 0142 and
 * certificate 0143. TCursusOpbouw starts a message with a header and a course unit, and its
 * methods append further records in the order in which a test calls them. That order carries
 * meaning, since an enrolment takes the birth date from the identification just before it and a
 * certificate takes the fundability from the enrolment before it. The tests compare full message
 * lists around the limits of dates, codes and school years. Round trips compare exact character
 * positions, with Stuk cutting out fields by 1-based position and LeesTerug parsing text without a
 * shipment.
 */
#include "Bericht0140.h"
#include "Tellingtestdata.h"

#include <QMap>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Tellingtest;

namespace {

// Administrative groups of the fixture's school and their trainings.
constexpr int Groep = 3001;
// Has the same training as Groep, so swapping the two changes the group number without touching
// the rules that depend on the training.
constexpr int AndereGroep = 3002;
// Linked to training 337, one of those for which exemption codes 18 and 84 are meant and in which
// participants under 15 may be fundable.
constexpr int NT2Groep = 3337;
// Linked to training 677, where a pass without certificate does not raise the message about
// tailor-made courses.
constexpr int MaatwerkGroep = 3677;

// An adult-education participants message of main structure 317 counted on
// 1 April 2015, with a modular course unit (version 2) from 15 September
// 2015 to 30 January 2016, registered on 1 October 2015 (school year 2015).
struct TCursusOpbouw
{
    // The message and its lines are created with this address, and the handler below captures the
    // fixture itself, so a fixture must stay where it was built.
    TZerozuZending Zending;
    TZerozuBericht* Bericht = nullptr;
    TOSPIngEenheidLijn* Eenheid = nullptr;
    // Maps an administrative group to its training. The handler reads the map at the moment of a
    // check, so a test can still add or remove groups after construction.
    QMap<int, int> Opleidingen{{Groep, 500}, {AndereGroep, 500}, {NT2Groep, 337}, {MaatwerkGroep, 677}};

    // The count date and the registration moment together place the course in a school year. The
    // defaults give 2015; a test for an older year has to pass both.
    explicit TCursusOpbouw(const QDate& telling = QDate(2015, 4, 1),
                           const QDate& registratie = QDate(2015, 10, 1))
    {
        Zending.SetInstellingsNummer(Instelling);
        Zending.SetReferentieNummer(QStringLiteral("20150402000000001"));
        Zending.SetTestZending(true);
        Zending.OnGetAdmGroepInfo = [this](TAdmgroepInfo& info) {
            // For a group that is not in the map, info is left as it came. The checks then see a
            // group outside the main structure, or a training 0.
            if (!Opleidingen.contains(info.AdmGroepCode))
                return;
            info.hoofdstr = hs317;
            info.ospopleiding = Opleidingen.value(info.AdmGroepCode);
        };
        // The message is not closed here, so that tests can append participants, enrolments and
        // certificates behind the course unit.
        Bericht = new TCVOCursistenBericht(&Zending);
        MaakHeader(Bericht, hs317, telling);
        Eenheid = TZendingLijn::Create<TOSPIngEenheidLijn>(&Zending, Bericht);
        Eenheid->SetInstellingsNummer(Instelling);
        Eenheid->SetHoofdStructuur(hs317);
        // A new line starts as version 1, which is refused in school year 2015.
        Eenheid->SetVersieNummer(2);
        Eenheid->SetLesplaats(1);
        Eenheid->SetAdmGroep(Groep);
        Eenheid->SetEenheid(123456);
        // Enrolments and certificates repeat group, unit and this code. Cursist copies the same
        // values, so a test that changes the group or unit here has to change it there too.
        Eenheid->SetCursusCode(QStringLiteral("00000000FF"));
        Eenheid->SetLineairModulair(2);
        Eenheid->SetFinancieringsbron(3);
        Eenheid->SetAantalLestijden(40);
        Eenheid->SetBegindatum(QDate(2015, 9, 15));
        Eenheid->SetEinddatum(QDate(2016, 1, 30));
        Eenheid->SetRegistratiemoment(registratie);
        Eenheid->SetOrganisatieVorm(1);
        // Equal to the 40 periods of the course, as organisation form 1 requires for a course that
        // begins after August 2009.
        Eenheid->SetAantalContactUren(40);
        Eenheid->SetIndicatieLesmoment(2);
        Eenheid->SetSamenwerkingsverband(2);
    }

    // A man born 12 June 1985 with a Belgian address.
    TOSPIdentificatieLijn* Identificatie()
    {
        auto* lijn = TZendingLijn::Create<TOSPIdentificatieLijn>(&Zending, Bericht);
        lijn->SetInstellingsNummer(Instelling);
        lijn->SetHoofdStructuur(hs317);
        // The digits in front of the last five follow the school year in these tests: 15 for 2015,
        // 5 for 2005 and 4 for 2004.
        lijn->SetStamboekNummer(1512345);
        // The first six digits are the birth date, 85-06-12, and the last two a check number:
        // 850612001 modulo 97 is 86, and 97 - 86 = 11. Changing the birth date alone therefore
        // gives a warning. The value does not fit in 32 bits, hence the LL suffix.
        lijn->SetIdentificatieNummer(85061200111LL);
        lijn->SetFamilieNaam(QStringLiteral("Peeters"));
        lijn->SetVoorNaam(QStringLiteral("Jan"));
        lijn->SetLand(150);
        lijn->SetAdres(QStringLiteral("Kerkstraat 12"));
        lijn->SetPostcode(QStringLiteral("9000"));
        lijn->SetNationaliteit(150);
        lijn->SetGeboortedatum(QDate(1985, 6, 12));
        lijn->SetGeboorteDatumOnbekend(false);
        lijn->SetGeslacht(QLatin1Char('M'));
        return lijn;
    }

    // Appends a record of type T with the key that enrolments and certificates share. Each call
    // adds another line at the end of the message, so call order is file order.
    template<class T>
    T* Cursist()
    {
        auto* lijn = TZendingLijn::Create<T>(&Zending, Bericht);
        lijn->SetInstellingsNummer(Instelling);
        lijn->SetHoofdStructuur(hs317);
        lijn->SetStamboekNummer(1512345);
        lijn->Setvestigingsplaats(1);
        lijn->SetAdmGroep(Groep);
        lijn->SetEenheid(123456);
        lijn->SetCursusCode(QStringLiteral("00000000FF"));
        return lijn;
    }

    // Fundable (11), exempted from the fee (code 3), enrolled before the
    // registration moment.
    TOSPInschrijvingsLijn* Inschrijving()
    {
        auto* lijn = Cursist<TOSPInschrijvingsLijn>();
        lijn->SetSocEcStatuut(1);
        lijn->SetOpleidingsNiveau(3);
        lijn->SetFinancierbaarheid(11);
        // Code 3 is allowed in school year 2015 and, unlike 17, 18, 84 or 98, raises no further
        // condition in these tests.
        lijn->SetVrijstellingInschrGeld(3);
        lijn->SetKredieturen(QLatin1Char('N'));
        lijn->SetUrenVrijstelling(0);
        lijn->SetEersteLesAanwezig(1);
        // Before the begin date of 15 September and the registration moment of 1 October. From 2
        // October on, a participant can no longer be fundable.
        lijn->SetInschrijvingsdatum(QDate(2015, 9, 10));
        lijn->SetInschrijvingsbedrag(120.5f);
        return lijn;
    }

    // The defaults are a pass, result 4, with certificate 1. A pass calls for a certificate from 1
    // to 6, results below it for 7.
    TOSPStudiebewijsLijn* Studiebewijs(int resultaat = 4, int bewijs = 1)
    {
        auto* lijn = Cursist<TOSPStudiebewijsLijn>();
        lijn->SetEvaluatieResultaat(resultaat);
        lijn->SetStudiebewijs(bewijs);
        return lijn;
    }
};

// Runs the check and returns what it left on the line. Warnings are kept apart and have to be read
// from the line after this call.
QStringList Fouten(TZendingLijn& lijn)
{
    lijn.Check();
    return lijn.Errors();
}

// Parses the text on a line without shipment or message. The errors it holds afterwards come from
// reading alone, as no check is run. The caller owns the result.
template<class T>
std::unique_ptr<T> LeesTerug(const QString& tekst)
{
    std::unique_ptr<T> lijn(TZendingLijn::Create<T>(nullptr, nullptr));
    lijn->SetAsString(tekst);
    return lijn;
}

QString Stuk(const QString& lijn, int positie, int lengte)
{
    // Turns a 1-based position into the 0-based index of mid: position 22 with length 25 reads
    // indexes 21 to 46 exclusive.
    return lijn.mid(positie - 1, lengte);
}

// A version-1 course unit as written in school year 2005: group, unit,
// system, contract code, periods and periods used, then the three dates.
QString Versie1Tekst()
{
    // The head takes 21 characters, then group and unit 6 each, system and contract 2 each, both
    // period counts 5 each and three dates of 10: 21 + 12 + 4 + 10 + 30 = 77. The rest is padded
    // to 210. Unlike in the later layout, the group stands at 22, because there is no place of
    // teaching in front of it.
    return (QStringLiteral("0140") + QStringLiteral("01") + QStringLiteral("000001") + QStringLiteral("012345") +
            QStringLiteral("317") + QStringLiteral("003001") + QStringLiteral("999999") + QStringLiteral("01") +
            QStringLiteral("02") + QStringLiteral("00040") + QStringLiteral("00038") +
            QStringLiteral("15.02.2006") + QStringLiteral("20.06.2006") + QStringLiteral("01.03.2006"))
        .leftJustified(210, QLatin1Char(' '));
}

} // namespace

// ------------------------------------------------------------ 0140

TEST(TIngEenheidLijn, CoursesAreCheckedByTheirSchoolYearAndForm)
{
    const struct
    {
        const char* Naam;
        // Changes the course unit of the fixture, which passes without errors as it stands.
        std::function<void(TIngEenheidLijn&)> Zet;
        QStringList Fouten;
    } gevallen[] = {
        {"the fixture", [](TIngEenheidLijn&) {}, {}},
        {"modular with unit 999999",
         [](TIngEenheidLijn& l) { l.SetEenheid(999999); },
         {}},
        {"linear with a unit",
         [](TIngEenheidLijn& l) {
             // In the linear system the unit field has to hold 999999, which stands for no unit.
             // In the modular system both a real unit and 999999 pass.
             l.SetLineairModulair(1);
             l.SetEenheid(123456);
         },
         {QStringLiteral("Lineair stelsel mag geen eenheid hebben")}},
        {"linear without unit",
         [](TIngEenheidLijn& l) {
             l.SetLineairModulair(1);
             l.SetEenheid(999999);
         },
         {}},
        {"system 3", [](TIngEenheidLijn& l) { l.SetLineairModulair(3); },
         {QStringLiteral("Ongeldige waarde voor Lineair/Modulair: 3")}},
        {"funding 2", [](TIngEenheidLijn& l) { l.SetFinancieringsbron(2); },
         {QStringLiteral("Ongeldige waarde voor Financieringsbron: 2")}},
        {"registration moment 31 March of the next year",
         [](TIngEenheidLijn& l) { l.SetRegistratiemoment(QDate(2016, 3, 31)); },
         {}},
        {"registration moment 1 April of the next year",
         [](TIngEenheidLijn& l) { l.SetRegistratiemoment(QDate(2016, 4, 1)); },
         {QStringLiteral("Het registratiemoment ligt buiten de referte periode")}},
        {"registration moment before the begin",
         [](TIngEenheidLijn& l) { l.SetRegistratiemoment(QDate(2015, 9, 1)); },
         {QStringLiteral("Registratiemoment moet na de begindatum vallen")}},
        {"end before begin",
         [](TIngEenheidLijn& l) { l.SetEinddatum(QDate(2015, 9, 1)); },
         {QStringLiteral("Begindatum moet voor einddatum liggen")}},
        {"form 4 beginning 1 September 2009",
         [](TIngEenheidLijn& l) {
             // 1 September 2009 is the first day on which form 4 is refused; the next case begins
             // one day earlier and passes. The registration moment stays in 2015, so the school
             // year does not change with the begin date.
             l.SetBegindatum(QDate(2009, 9, 1));
             l.SetRegistratiemoment(QDate(2015, 10, 1));
             l.SetOrganisatieVorm(4);
             l.SetAantalContactUren(20);
         },
         {QStringLiteral("Ongeldige waarde voor OrganisatieVorm: 4")}},
        {"form 4 beginning 31 August 2009",
         [](TIngEenheidLijn& l) {
             l.SetBegindatum(QDate(2009, 8, 31));
             l.SetOrganisatieVorm(4);
             // 20 contact periods stay below the 40 of the course, as the check asks for form 4.
             l.SetAantalContactUren(20);
         },
         {}},
        {"form 4 before September 2009 without contact periods",
         [](TIngEenheidLijn& l) {
             l.SetBegindatum(QDate(2009, 8, 31));
             l.SetOrganisatieVorm(4);
             // -1 means not filled in. Form 4 needs a number here, so it is reported as missing.
             l.SetAantalContactUren(-1);
         },
         {QStringLiteral("Aantal contactlestijden is verplicht")}},
        {"form 1 before September 2009 with contact periods",
         [](TIngEenheidLijn& l) {
             // For a course from before September 2009, form 1 must leave the contact periods
             // empty. The 40 is also held against the 40 course periods, and since it is not
             // smaller a second message follows. From September 2009 on, the same 40 is what the
             // check asks for.
             l.SetBegindatum(QDate(2009, 8, 31));
             l.SetAantalContactUren(40);
         },
         {QStringLiteral("Aantal contactlestijden mag niet ingevuld zijn"),
          QStringLiteral("Aantal contactlestijden moet kleiner zijn dan aantal lestijden")}},
        {"form 1 with fewer contact periods",
         [](TIngEenheidLijn& l) { l.SetAantalContactUren(30); },
         {QStringLiteral("Aantal contactlestijden moet gelijk zijn aan aantal lestijden")}},
        {"form 2 with contact periods",
         [](TIngEenheidLijn& l) {
             l.SetOrganisatieVorm(2);
             // Form 2 takes no contact periods at all, so even a number below 40 is refused.
             l.SetAantalContactUren(10);
         },
         {QStringLiteral("Aantal contactlestijden mag niet ingevuld zijn")}},
        {"form 3 with more contact periods",
         [](TIngEenheidLijn& l) {
             l.SetOrganisatieVorm(3);
             // One more than the 40 periods of the course.
             l.SetAantalContactUren(41);
         },
         {QStringLiteral("Aantal contactlestijden moet kleiner zijn dan aantal lestijden")}},
        {"form 3 without contact periods",
         [](TIngEenheidLijn& l) {
             l.SetOrganisatieVorm(3);
             // 0 counts as not filled in, just like -1 in the case of form 4.
             l.SetAantalContactUren(0);
         },
         {QStringLiteral("Aantal contactlestijden is verplicht")}},
        {"form 6 (distance) after 2009",
         [](TIngEenheidLijn& l) {
             l.SetOrganisatieVorm(6);
             // Form 6 passes with the contact periods left empty.
             l.SetAantalContactUren(-1);
         },
         {}},
        {"time of the lessons and cooperation",
         [](TIngEenheidLijn& l) {
             l.SetIndicatieLesmoment(8);
             l.SetSamenwerkingsverband(0);
         },
         {QStringLiteral("Ongeldige waarde voor Indicatie lesmoment: 8"),
          QStringLiteral("Ongeldige waarde voor Samenwerkingsverband: 0")}},
        {"partner kinds 12, 13 and none",
         [](TIngEenheidLijn& l) {
             // 12 passes, 13 is one too high, and -1 stands for a partner that is absent and
             // raises nothing.
             l.SetSoortPartner1(12);
             l.SetSoortPartner3(13);
             l.SetSoortPartner5(-1);
         },
         {QStringLiteral("Ongeldige waarde voor Soort Partner 3: 13")}},
        {"main structure 311",
         [](TIngEenheidLijn& l) { l.SetHoofdStructuur(hs311); },
         {QStringLiteral("Alleen hoofdstructuur 317 en 417 toegelaten"),
          QStringLiteral("Hoofdstructuur (311) verschillend van bericht hoofdstructuur (317)"),
          QStringLiteral("Administratieve groep 003001 komt niet voor in hoofdstructuur 311")}},
        {"a group of another school",
         [](TIngEenheidLijn& l) { l.SetAdmGroep(4711); },
         {QStringLiteral("Administratieve groep 004711 komt niet voor in hoofdstructuur 317")}},
        {"version 1 in school year 2015",
         [](TIngEenheidLijn& l) {
             // The contract code that belongs to version 1 is filled in with an accepted value, so
             // the version remains the one thing to report.
             l.SetVersieNummer(1);
             l.SetNormaalContract(1);
         },
         {QStringLiteral("Ongeldige recordversie: 1")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TCursusOpbouw opbouw;
        // The change is made on a new fixture, so dates and forms set by one case do not reach the
        // next.
        g.Zet(*opbouw.Eenheid);
        EXPECT_EQ(Fouten(*opbouw.Eenheid), g.Fouten);
    }
}

TEST(TIngEenheidLijn, Version1CoursesKeepTheirOwnPeriods)
{
    // School year 2005, counted on 1 February 2006: the spring term of 2006
    // and the school year from September on.
    const struct
    {
        const char* Naam;
        QDate Begin;
        QDate Einde;
        QDate Registratie;
        QStringList Fouten;
    } gevallen[] = {
        {"spring term", QDate(2006, 2, 15), QDate(2006, 6, 20), QDate(2006, 3, 1), {}},
        {"autumn to latest dates", QDate(2006, 9, 1), QDate(2007, 6, 30), QDate(2006, 9, 2), {}},
        {"begin in January", QDate(2006, 1, 31), QDate(2006, 6, 30), QDate(2006, 3, 1),
         {QStringLiteral("Begindatum ligt buiten de referteperiode")}},
        {"begin in February of the next year", QDate(2007, 2, 1), QDate(2007, 6, 30), QDate(2007, 4, 30),
         {QStringLiteral("Begindatum ligt buiten de referteperiode")}},
        {"end in July", QDate(2006, 2, 15), QDate(2006, 7, 1), QDate(2006, 3, 1),
         {QStringLiteral("Einddatum ligt buiten de toegelaten periode")}},
        {"registration moment in May of the next year", QDate(2006, 9, 1), QDate(2007, 6, 30),
         QDate(2007, 5, 1),
         {QStringLiteral("Het registratiemoment ligt buiten de toegelaten periode")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        // The registration moment goes through the constructor together with the count date of 1
        // February 2006.
        TCursusOpbouw opbouw(QDate(2006, 2, 1), g.Registratie);
        TIngEenheidLijn& l = *opbouw.Eenheid;
        l.SetVersieNummer(1);
        // Version 1 uses this code where version 2 uses the source of funding, which is therefore
        // emptied on the next line.
        l.SetNormaalContract(2);
        l.SetFinancieringsbron(-1);
        l.SetBegindatum(g.Begin);
        l.SetEinddatum(g.Einde);
        // Version 1 knows neither forms of organisation nor partners.
        l.SetOrganisatieVorm(-1);
        l.SetIndicatieLesmoment(-1);
        l.SetSamenwerkingsverband(-1);
        EXPECT_EQ(Fouten(l), g.Fouten);
    }

    TCursusOpbouw opbouw(QDate(2006, 2, 1), QDate(2006, 3, 1));
    opbouw.Eenheid->SetVersieNummer(1);
    // 1 and 2 pass as contract code, 3 does not. The other version 2 values of the fixture are
    // left in place here and raise no message.
    opbouw.Eenheid->SetNormaalContract(3);
    opbouw.Eenheid->SetBegindatum(QDate(2006, 2, 15));
    opbouw.Eenheid->SetEinddatum(QDate(2006, 6, 20));
    EXPECT_EQ(Fouten(*opbouw.Eenheid), QStringList{QStringLiteral("Ongeldige waarde voor Normaal/Contract: 3")});
}

TEST(TIngEenheidLijn, IsWrittenInTheLaterLayoutAndReadBack)
{
    TCursusOpbouw opbouw;
    TIngEenheidLijn& l = *opbouw.Eenheid;
    // The second of five partner slots, so that the text shows whether an empty first slot still
    // takes up its room.
    l.SetSoortPartner2(7);
    l.SetPartner2(123456);
    l.SetAantalNietVermeldePartners(3);
    const QString tekst = l.GetLine();
    ASSERT_EQ(tekst.size(), 210);
    EXPECT_EQ(Stuk(tekst, 1, 21), QStringLiteral("014002000001012345317"));
    // Place of teaching 001, group 003001, unit 123456 and the ten characters of the course code,
    // at positions 22 to 46.
    EXPECT_EQ(Stuk(tekst, 22, 25), QStringLiteral("001003001123456") + QStringLiteral("00000000FF"));
    // System 02, funding 03 and 00040 periods.
    EXPECT_EQ(Stuk(tekst, 47, 9), QStringLiteral("020300040"));
    EXPECT_EQ(Stuk(tekst, 56, 30), QStringLiteral("15.09.201530.01.201601.10.2015"));
    // Form 01, contact periods 00040, time of the lessons 02 and cooperation 02, ending at
    // position 96.
    EXPECT_EQ(Stuk(tekst, 86, 11), QStringLiteral("01000400202"));
    // A partner takes 2 characters for its kind and 6 for its number, so the second starts at 97 +
    // 8 = 105. Five partners end at 136, and the count of unnamed partners follows at 137.
    EXPECT_EQ(Stuk(tekst, 105, 8), QStringLiteral("07123456"));
    EXPECT_EQ(Stuk(tekst, 137, 2), QStringLiteral("03"));
    EXPECT_EQ(Stuk(tekst, 139, 72).trimmed(), QString());
    EXPECT_EQ(l.GetFieldNames(11), QStringLiteral("Decretaal/Contract"));
    // Fields 20 and 21 belong to partner 1, so kind and number of partner n are fields 18 + 2 * n
    // and 19 + 2 * n.
    EXPECT_EQ(l.GetFieldNames(22), QStringLiteral("Soort partner 2"));
    EXPECT_EQ(l.GetFieldNames(23), QStringLiteral("Partner 2"));

    const auto terug = LeesTerug<TOSPIngEenheidLijn>(tekst);
    EXPECT_TRUE(terug->Errors().isEmpty()) << terug->Errors().join(QLatin1Char('|')).toStdString();
    // Comparing the rewritten text covers the fields that are not tested one by one.
    EXPECT_EQ(terug->GetLine(), tekst);
    EXPECT_EQ(terug->Partner2(), 123456);
    EXPECT_EQ(terug->Registratiemoment(), QDate(2015, 10, 1));

    // The messages' class requires the filler to be blank.
    const auto vuil = LeesTerug<TOSPIngEenheidLijn>(tekst.left(200) + QStringLiteral("x") + tekst.mid(201));
    EXPECT_EQ(vuil->GetErrorCount(), 1);
    // Position 201 is replaced and the length stays 210. The base class reads the same text
    // without an error, so the test of the filler belongs to the derived class.
    const auto basis = LeesTerug<TIngEenheidLijn>(tekst.left(200) + QStringLiteral("x") + tekst.mid(201));
    EXPECT_EQ(basis->GetErrorCount(), 0);
}

TEST(TIngEenheidLijn, AVersion1LineIsReadByItsOwnLayout)
{
    // The version in the text decides which positions are read. With the later layout, the group
    // would be taken from position 25 instead of 22.
    const auto lijn = LeesTerug<TOSPIngEenheidLijn>(Versie1Tekst());
    EXPECT_TRUE(lijn->Errors().isEmpty()) << lijn->Errors().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lijn->VersieNummer(), 1);
    EXPECT_EQ(lijn->AdmGroep(), 3001);
    EXPECT_EQ(lijn->Eenheid(), 999999);
    EXPECT_EQ(lijn->LineairModulair(), 1);
    EXPECT_EQ(lijn->NormaalContract(), 2);
    // Fields that version 1 does not have keep -1, here and for the place of teaching below.
    EXPECT_EQ(lijn->Financieringsbron(), -1);
    EXPECT_EQ(lijn->AantalLestijden(), 40);
    EXPECT_EQ(lijn->AangewendeLestijden(), 38);
    EXPECT_EQ(lijn->Begindatum(), QDate(2006, 2, 15));
    EXPECT_EQ(lijn->Einddatum(), QDate(2006, 6, 20));
    EXPECT_EQ(lijn->Registratiemoment(), QDate(2006, 3, 1));
    EXPECT_EQ(lijn->Lesplaats(), -1);

    // Written in the later layout, with the contract code in field 11.
    const QString tekst = lijn->GetLine();
    EXPECT_EQ(Stuk(tekst, 25, 12), QStringLiteral("003001999999"));
    // System 01, contract 02 and 00040 periods. In version 2 the middle field holds the source of
    // funding.
    EXPECT_EQ(Stuk(tekst, 47, 9), QStringLiteral("010200040"));
}

TEST(TIngEenheidLijn, ANewLineKeepsVersion1)
{
    TCursusOpbouw opbouw;
    auto* lijn = TZendingLijn::Create<TOSPIngEenheidLijn>(&opbouw.Zending, opbouw.Bericht);
    // Whoever creates a line for a later school year has to set the version, as the fixture does.
    EXPECT_EQ(lijn->VersieNummer(), 1);
    EXPECT_EQ(lijn->AdmGroep(), -1);
    EXPECT_FALSE(lijn->Registratiemoment().isValid());
    EXPECT_EQ(lijn->SoortPartner5(), -1);
    // Unset numbers and invalid dates still take their full width.
    EXPECT_EQ(lijn->GetLine().size(), 210);
}

// ------------------------------------------------------------ 0141

TEST(TOSPIdentificatieLijn, ParticipantsAreChecked)
{
    const struct
    {
        const char* Naam;
        std::function<void(TOSPIdentificatieLijn&)> Zet;
        QStringList Fouten;
        // A single "*" asks for exactly one warning and leaves its text open.
        QStringList Waarschuwingen;
    } gevallen[] = {
        {"the fixture", [](TOSPIdentificatieLijn&) {}, {}, {}},
        {"the department's replacement number without data",
         [](TOSPIdentificatieLijn& l) {
             // This number stands in for an unknown one and carries no birth date, so the date has
             // to be given separately; without it an error follows.
             l.SetIdentificatieNummer(99999999998LL);
             l.SetGeboortedatum(QDate());
             l.SetGeslacht(QLatin1Char('M'));
         },
         {QStringLiteral("Geboortedatum is verplicht")},
         {}},
        {"no number",
         [](TOSPIdentificatieLijn& l) { l.SetIdentificatieNummer(0); },
         {},
         {QStringLiteral("Rijksregisternummer ontbreekt (vervangen door 99999999998)")}},
        {"a number of another birth date is only a warning",
         [](TOSPIdentificatieLijn& l) { l.SetGeboortedatum(QDate(1985, 6, 13)); },
         {},
         {QStringLiteral("*")}},
        {"main structure 417",
         [](TOSPIdentificatieLijn& l) { l.SetHoofdStructuur(hs417); },
         {QStringLiteral("Hoofdstructuur (417) komt niet overeen met bericht hoofdstructuur (317)"),
          QStringLiteral("Hoofdstructuur (417) verschillend van bericht hoofdstructuur (317)")},
         {}},
        {"unknown names",
         [](TOSPIdentificatieLijn& l) {
             // The word ONBEKEND is accepted with a warning, whereas an empty name in the next
             // case is an error.
             l.SetFamilieNaam(QStringLiteral("ONBEKEND"));
             l.SetVoorNaam(QStringLiteral("ONBEKEND"));
         },
         {},
         {QStringLiteral("Familienaam is niet gekend"), QStringLiteral("Voornaam is niet gekend")}},
        {"no names",
         [](TOSPIdentificatieLijn& l) {
             l.SetFamilieNaam(QString());
             l.SetVoorNaam(QString());
         },
         {QStringLiteral("Familienaam is niet ingevuld"), QStringLiteral("Voornaam is niet ingevuld")},
         {}},
        {"a first name with a blank",
         [](TOSPIdentificatieLijn& l) { l.SetVoorNaam(QStringLiteral("Jan Piet")); },
         {QStringLiteral("Voornaam mag geen spatie bevatten")},
         {}},
        {"commas are allowed from 2005",
         [](TOSPIdentificatieLijn& l) {
             // The same family name is refused in school year 2004, where neither commas nor full
             // stops are allowed.
             l.SetFamilieNaam(QStringLiteral("Peeters, sr."));
             l.SetVoorNaam(QStringLiteral("J."));
         },
         {},
         {}},
        {"no nationality",
         [](TOSPIdentificatieLijn& l) { l.SetNationaliteit(0); },
         {QStringLiteral("Nationaliteitscode is niet ingevuld")},
         {}},
        {"born 1899",
         [](TOSPIdentificatieLijn& l) {
             // -1 is treated like 0, as a missing number, and gives the same warning. The birth
             // year is an error of its own.
             l.SetIdentificatieNummer(-1);
             l.SetGeboortedatum(QDate(1899, 12, 31));
         },
         {QStringLiteral("Ongeldige geboortedatum: 31/12/1899")},
         {QStringLiteral("Rijksregisternummer ontbreekt (vervangen door 99999999998)")}},
        {"born in the last year allowed",
         [](TOSPIdentificatieLijn& l) {
             // With this replacement number there is no birth date inside the number to compare
             // with, so the date can be moved freely. In school year 2015 the last day of 2003
             // passes and the first day of 2004 does not.
             l.SetIdentificatieNummer(99999999999LL);
             l.SetGeboortedatum(QDate(2003, 12, 31));
         },
         {},
         {}},
        {"born too late",
         [](TOSPIdentificatieLijn& l) {
             l.SetIdentificatieNummer(99999999999LL);
             l.SetGeboortedatum(QDate(2004, 1, 1));
         },
         {QStringLiteral("Ongeldige geboortedatum: 01/01/2004")},
         {}},
        {"gender X",
         [](TOSPIdentificatieLijn& l) {
             // Also a replacement number; it passes without the warning that a missing number
             // gets.
             l.SetIdentificatieNummer(99999999998LL);
             l.SetGeslacht(QLatin1Char('X'));
         },
         {QStringLiteral("Ongeldig geslacht: X")},
         {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TCursusOpbouw opbouw;
        auto* lijn = opbouw.Identificatie();
        g.Zet(*lijn);
        // This has to come before the warnings are read, because it runs the check that produces
        // them.
        EXPECT_EQ(Fouten(*lijn), g.Fouten);
        if (g.Waarschuwingen == QStringList{QStringLiteral("*")})
            EXPECT_EQ(lijn->GetWarningCount(), 1);
        else
            EXPECT_EQ(lijn->Warnings(), g.Waarschuwingen);
    }
}

TEST(TOSPIdentificatieLijn, CountriesHaveTheirOwnPostcodes)
{
    const struct
    {
        int Land;
        const char* Postcode;
        // Expected errors per country code. 150 takes four digits with or without the prefix B-,
        // and 129 four digits without letters. 111 and 134 need some postcode, 999 passes without
        // one, -1 means that there is no address, and an unknown code is shown in five digits.
        QStringList Fouten;
    } gevallen[] = {
        {150, "9000", {}},
        {150, "B-9000", {}},
        {150, "90000", {QStringLiteral("Foutieve lengte Belgische postcode")}},
        {129, "1234", {}},
        {129, "1234AB", {QStringLiteral("Foutieve lengte Nederlandse postcode (geen letters toegelaten)")}},
        {111, "", {QStringLiteral("Postcode mag niet leeg zijn")}},
        {113, "75001", {}},
        {134, "", {QStringLiteral("Postcode mag niet leeg zijn")}},
        {999, "", {}},
        {-1, "", {QStringLiteral("Geen officieel adres gevonden")}},
        {55, "1000", {QStringLiteral("Ongeldige landcode: 00055")}},
    };
    for (const auto& g : gevallen) {
        // The cases have no name, so country and postcode together identify a failing one.
        SCOPED_TRACE(std::to_string(g.Land) + " " + g.Postcode);
        TCursusOpbouw opbouw;
        auto* lijn = opbouw.Identificatie();
        lijn->SetLand(g.Land);
        lijn->SetPostcode(QString::fromLatin1(g.Postcode));
        EXPECT_EQ(Fouten(*lijn), g.Fouten);
    }
}

TEST(TOSPIdentificatieLijn, NamesMayHoldNoCommasBefore2005)
{
    // A course unit registered in school year 2004.
    TCursusOpbouw opbouw(QDate(2005, 2, 1), QDate(2004, 10, 1));
    // The registration moment of 1 October 2004 puts the message in school year 2004, where the
    // older rule for names holds.
    auto* lijn = opbouw.Identificatie();
    // The leading 4 goes with school year 2004, in place of the 15 that the fixture uses for 2015.
    lijn->SetStamboekNummer(412345);
    lijn->SetFamilieNaam(QStringLiteral("Peeters, sr."));
    lijn->SetVoorNaam(QStringLiteral("J.P."));
    EXPECT_TRUE(lijn->Schooljaar2004());
    EXPECT_EQ(Fouten(*lijn), (QStringList{QStringLiteral("Famillienaam mag geen komma's of punten bevatten"),
                                          QStringLiteral("Voornaam mag geen komma's of punten bevatten")}));
}

TEST(TOSPIdentificatieLijn, IsWrittenAndReadBack)
{
    TCursusOpbouw opbouw;
    auto* lijn = opbouw.Identificatie();
    lijn->SetAndereVoorNamen(QStringLiteral("Piet"));
    // With an unknown day and month, the year is kept in a date of 1 January. Reading gives that
    // same day back, so the dates can be compared after the round trip.
    lijn->SetGeboortedatum(QDate(1985, 1, 1));
    lijn->SetGeboorteDatumOnbekend(true);
    const QString tekst = lijn->GetLine();
    ASSERT_EQ(tekst.size(), 210);
    // The register number takes 7 positions in this record, 22 to 28, and the identification
    // number 11, from 29 to 39. Enrolments use 9 positions for the register number.
    EXPECT_EQ(Stuk(tekst, 19, 21), QStringLiteral("317") + QStringLiteral("1512345") + QStringLiteral("85061200111"));
    EXPECT_EQ(Stuk(tekst, 40, 7), QStringLiteral("Peeters"));
    EXPECT_EQ(Stuk(tekst, 90, 3), QStringLiteral("Jan"));
    EXPECT_EQ(Stuk(tekst, 120, 4), QStringLiteral("Piet"));
    EXPECT_EQ(Stuk(tekst, 135, 5), QStringLiteral("00150"));
    EXPECT_EQ(Stuk(tekst, 140, 13), QStringLiteral("Kerkstraat 12"));
    EXPECT_EQ(Stuk(tekst, 185, 10), QStringLiteral("9000      "));
    // Nationality 00150, then the birth date with zeros for the unknown day and month, and the
    // gender as the last character, at 210.
    EXPECT_EQ(Stuk(tekst, 195, 16), QStringLiteral("0015000.00.1985M"));

    const auto terug = LeesTerug<TOSPIdentificatieLijn>(tekst);
    EXPECT_TRUE(terug->Errors().isEmpty());
    EXPECT_EQ(terug->GetLine(), tekst);
    EXPECT_EQ(terug->StamboekNummer(), 1512345);
    // The zeros for day and month are what sets this flag again.
    EXPECT_TRUE(terug->GeboorteDatumOnbekend());
    EXPECT_EQ(terug->Geboortedatum(), QDate(1985, 1, 1));

    // A bad birth date is reported at its own position.
    const auto fout = LeesTerug<TOSPIdentificatieLijn>(tekst.left(199) + QStringLiteral("31-02-1985") + tekst.mid(209));
    EXPECT_EQ(fout->Errors(), QStringList{QStringLiteral("Ongeldige datum \"31-02-1985\" op positie 200")});
    EXPECT_FALSE(fout->Geboortedatum().isValid());

    // A new line: no number, gender a blank, birth date unknown.
    auto* nieuw = TZendingLijn::Create<TOSPIdentificatieLijn>(&opbouw.Zending, opbouw.Bericht);
    EXPECT_EQ(nieuw->Geslacht(), QLatin1Char(' '));
    EXPECT_TRUE(nieuw->GeboorteDatumOnbekend());
    // An unknown birth date without a year is written as all zeros, followed by the blank gender.
    EXPECT_EQ(Stuk(nieuw->GetLine(), 200, 11), QStringLiteral("00.00.0000 "));
}

// ------------------------------------------------------------ 0142 and 0143

TEST(TOSPInschrijvingsLijn, TheAmountHasTwoDecimalsAndAPoint)
{
    TCursusOpbouw opbouw;
    opbouw.Identificatie();
    auto* lijn = opbouw.Inschrijving();
    EXPECT_EQ(lijn->VersieNummer(), 2);
    const QString tekst = lijn->GetLine();
    ASSERT_EQ(tekst.size(), 210);
    // Establishment, group, unit and course code take 25 positions as in the course unit, followed
    // by the register number in 9.
    EXPECT_EQ(Stuk(tekst, 22, 34), QStringLiteral("001003001123456") + QStringLiteral("00000000FF") +
                                       QStringLiteral("001512345"));
    // Status 01, level 03, fundability 11, exemption 03 and credit hours N; 00001 holds the
    // exempted periods 0 and the first lesson 1.
    EXPECT_EQ(Stuk(tekst, 56, 14), QStringLiteral("01031103N00001"));
    // The amount takes seven characters at positions 80 to 86, so 120.5 is filled up on both sides
    // to 0120.50.
    EXPECT_EQ(Stuk(tekst, 70, 17), QStringLiteral("10.09.2015") + QStringLiteral("0120.50"));

    // Index 79 is position 80, so the amount alone is replaced and the text keeps its length.
    const auto terug = LeesTerug<TOSPInschrijvingsLijn>(tekst.left(79) + QStringLiteral("0012.75") + tekst.mid(86));
    EXPECT_TRUE(terug->Errors().isEmpty());
    EXPECT_FLOAT_EQ(terug->Inschrijvingsbedrag(), 12.75f);
    EXPECT_EQ(terug->StamboekNummer(), 1512345);
    EXPECT_EQ(terug->AdmGroep(), Groep);
    EXPECT_EQ(terug->CursusCode(), QStringLiteral("00000000FF"));
    EXPECT_EQ(terug->Kredieturen(), QLatin1Char('N'));

    // Position 210 is filler here, and this record does test that it is blank.
    const auto vuil = LeesTerug<TOSPInschrijvingsLijn>(tekst.left(209) + QStringLiteral("x"));
    EXPECT_EQ(vuil->GetErrorCount(), 1);
}

TEST(TOSPInschrijvingsLijn, EnrolmentsAreCheckedAgainstTheCourseUnit)
{
    const struct
    {
        const char* Naam;
        // Takes the fixture as well, because many rules compare the enrolment with the course unit
        // or with the training of its group.
        std::function<void(TCursusOpbouw&, TOSPInschrijvingsLijn&)> Zet;
        QStringList Fouten;
    } gevallen[] = {
        {"the fixture", [](TCursusOpbouw&, TOSPInschrijvingsLijn&) {}, {}},
        {"status and credit hours",
         [](TCursusOpbouw&, TOSPInschrijvingsLijn& l) {
             // 17 is outside the accepted statuses, and a blank is not accepted for the credit
             // hours.
             l.SetSocEcStatuut(17);
             l.SetKredieturen(QLatin1Char(' '));
         },
         {QStringLiteral("Ongeldig soc. ec. statuut: 17"), QStringLiteral("Ongeldige kredieturen:  ")}},
        {"exempted periods in a modular course",
         [](TCursusOpbouw&, TOSPInschrijvingsLijn& l) { l.SetUrenVrijstelling(41); },
         {QStringLiteral("Uren vrijstelling mag niet ingevuld bij het modulaire stelsel"),
          QStringLiteral("Uren vrijstelling mag niet groter zijn dan aantal lestijden.")}},
        {"exempted periods in a linear course",
         [](TCursusOpbouw& o, TOSPInschrijvingsLijn& l) {
             // A linear course needs unit 999999, and the enrolment has to name the same unit.
             // Then 10 exempted periods are allowed; in the modular case before this one, 41
             // breaks both the ban and the maximum of 40.
             o.Eenheid->SetLineairModulair(1);
             o.Eenheid->SetEenheid(999999);
             l.SetEenheid(999999);
             l.SetUrenVrijstelling(10);
         },
         {}},
        {"level, fundability and exemption",
         [](TCursusOpbouw&, TOSPInschrijvingsLijn& l) {
             // Each value is refused by its own list for school year 2015, so three separate
             // messages follow.
             l.SetOpleidingsNiveau(6);
             l.SetFinancierbaarheid(2);
             l.SetVrijstellingInschrGeld(4);
         },
         {QStringLiteral("Ongeldig opleidingsniveau: 06"), QStringLiteral("Ongeldige financierbaarheid: 02"),
          QStringLiteral("Ongeldige vrijstelling inschrijvingsgeld: 04")}},
        {"fundability 13 in form 1",
         [](TCursusOpbouw&, TOSPInschrijvingsLijn& l) { l.SetFinancierbaarheid(13); },
         {QStringLiteral("Financierbaarheid 13 kan alleen bij organisatievorm 6 gebruikt worden")}},
        {"form 6 with fundability 11",
         [](TCursusOpbouw& o, TOSPInschrijvingsLijn&) {
             // Form 6 and fundability 13 require each other. The case before this one breaks the
             // rule from the side of the enrolment, this one from the side of the course.
             o.Eenheid->SetOrganisatieVorm(6);
             o.Eenheid->SetAantalContactUren(-1);
         },
         {QStringLiteral("Financierbaarheid 13 is verplicht bij organisatievorm 6")}},
        {"fundability 14 in form 6",
         [](TCursusOpbouw& o, TOSPInschrijvingsLijn& l) {
             // Breaks two rules at once: 14 belongs to form 5, and form 6 asks for 13. The contact
             // periods still stand at 40, but checking the enrolment does not report errors of the
             // course unit.
             o.Eenheid->SetOrganisatieVorm(6);
             l.SetFinancierbaarheid(14);
         },
         {QStringLiteral("Financierbaarheid 14 kan alleen bij organisatievorm 5 gebruikt worden"),
          QStringLiteral("Financierbaarheid 13 is verplicht bij organisatievorm 6")}},
        {"form 5 with fundability 14 and exemption 98",
         [](TCursusOpbouw& o, TOSPInschrijvingsLijn& l) {
             // The accepted combination: form 5, fundability 14 and exemption 98. The two cases
             // that follow each leave part of it out.
             o.Eenheid->SetOrganisatieVorm(5);
             l.SetFinancierbaarheid(14);
             l.SetVrijstellingInschrGeld(98);
         },
         {}},
        {"form 5 with fundability 11",
         [](TCursusOpbouw& o, TOSPInschrijvingsLijn&) { o.Eenheid->SetOrganisatieVorm(5); },
         {QStringLiteral("Financierbaarheid 14 is verplicht bij organisatievorm 5")}},
        {"exemption 98 in form 1",
         [](TCursusOpbouw&, TOSPInschrijvingsLijn& l) { l.SetVrijstellingInschrGeld(98); },
         {QStringLiteral("Vrijstellingscode 98 kan alleen maar voor organisatievorm 5"),
          QStringLiteral("Vrijstellingscode 98 kan alleen maar voor financierbaarheid 14")}},
        {"fundable although enrolled after the registration moment",
         [](TCursusOpbouw&, TOSPInschrijvingsLijn& l) {
             // One day after the registration moment of 1 October 2015 with fundability 12. The
             // next case enrols even later but with code 11, and gets only the message about the
             // end date.
             l.SetFinancierbaarheid(12);
             l.SetInschrijvingsdatum(QDate(2015, 10, 2));
         },
         {QStringLiteral("Een cursist die ingeschreven is na het registratiemoment is nooit financierbaar")}},
        {"enrolled after the end",
         [](TCursusOpbouw&, TOSPInschrijvingsLijn& l) { l.SetInschrijvingsdatum(QDate(2016, 1, 31)); },
         {QStringLiteral("Inschrijvingsdatum moet voor de einddatum vallen")}},
        {"code 16 after 1 September 2009",
         [](TCursusOpbouw&, TOSPInschrijvingsLijn& l) { l.SetVrijstellingInschrGeld(16); },
         {QStringLiteral("Vrijstelling inschrijvingsgeld code 16 mag niet na 1/9/2009")}},
        {"first lesson 3",
         [](TCursusOpbouw&, TOSPInschrijvingsLijn& l) { l.SetEersteLesAanwezig(3); },
         {QStringLiteral("Eeste les gevolgd bevat een verkeerde waarde")}},
        {"code 84 outside the trainings",
         [](TCursusOpbouw&, TOSPInschrijvingsLijn& l) { l.SetVrijstellingInschrGeld(84); },
         {QStringLiteral("Ongeldige vrijstelling inschrijvingsgeld: 84"),
          QStringLiteral("Vrijstellingscode 84 kan alleen maar voor opleidingen 337, 346, 347")}},
        {"code 84 in training 337",
         [](TCursusOpbouw& o, TOSPInschrijvingsLijn& l) {
             // The group is changed on both lines, or a message about differing groups would
             // follow. Training 337 takes away the second message for code 84, but the code itself
             // stays invalid.
             o.Eenheid->SetAdmGroep(NT2Groep);
             l.SetAdmGroep(NT2Groep);
             l.SetVrijstellingInschrGeld(84);
         },
         {QStringLiteral("Ongeldige vrijstelling inschrijvingsgeld: 84")}},
        {"code 85 outside group 36888",
         [](TCursusOpbouw&, TOSPInschrijvingsLijn& l) { l.SetVrijstellingInschrGeld(85); },
         {QStringLiteral("Ongeldige vrijstelling inschrijvingsgeld: 85"),
          QStringLiteral("Vrijstellingscode 85 kan alleen maar voor adm. groep 36888")}},
        {"code 18 outside the trainings",
         [](TCursusOpbouw&, TOSPInschrijvingsLijn& l) { l.SetVrijstellingInschrGeld(18); },
         {QStringLiteral("Vrijstellingscode 18 kan alleen maar voor opleidingen 343, 344 , 345, 346, 347, 337")}},
        {"code 18 in training 337",
         [](TCursusOpbouw& o, TOSPInschrijvingsLijn& l) {
             // Unlike 84, code 18 is on the accepted list, so the right training is enough to
             // pass.
             o.Eenheid->SetAdmGroep(NT2Groep);
             l.SetAdmGroep(NT2Groep);
             l.SetVrijstellingInschrGeld(18);
         },
         {}},
        {"code 26 in an unknown group counts as training 0",
         [](TCursusOpbouw& o, TOSPInschrijvingsLijn& l) {
             // With the group gone from the map, the handler gives no training. Code 26 asks for
             // training 707, and the value 0 does not satisfy that.
             o.Opleidingen.remove(Groep);
             l.SetVrijstellingInschrGeld(26);
         },
         {QStringLiteral("Vrijstellingscode 26 kan alleen maar voor opleiding 707")}},
        {"code 17 with fundability 12 outside NT2",
         [](TCursusOpbouw&, TOSPInschrijvingsLijn& l) {
             // The second message comes from the identification record: a man born in 1985 is well
             // over 16 when the course begins.
             l.SetFinancierbaarheid(12);
             l.SetVrijstellingInschrGeld(17);
         },
         {QStringLiteral("Financierbaarheid 12, vrijstelling 17 kan alleen bij NT2 of hebreeuws"),
          QStringLiteral("Cursisten ouder dan of gelijk aan 16 kunnen niet voltijds leerplichtig zijn")}},
        {"another group and unit",
         [](TCursusOpbouw&, TOSPInschrijvingsLijn& l) {
             // Both values differ from the course unit and each gets its own message with the two
             // numbers. The other group has training 500 as well, so no rule about trainings joins
             // in.
             l.SetAdmGroep(AndereGroep);
             l.SetEenheid(654321);
         },
         {QStringLiteral(
              "Adm. groep (003002) verschilt van de adm. groep van 'ingerichte eenheid'-lijn (003001)"),
          QStringLiteral("Eenheid (654321) verschilt van de eenheid van 'ingerichte eenheid'-lijn (123456)")}},
        {"establishment 0",
         [](TCursusOpbouw&, TOSPInschrijvingsLijn& l) { l.Setvestigingsplaats(0); },
         {QStringLiteral("Vestigingsplaats mag niet 000 zijn")}},
        {"no establishment",
         [](TCursusOpbouw&, TOSPInschrijvingsLijn& l) { l.Setvestigingsplaats(-1); },
         {QStringLiteral("Vestigingsplaats is verplicht")}},
        {"version 1",
         [](TCursusOpbouw&, TOSPInschrijvingsLijn& l) { l.SetVersieNummer(1); },
         {QStringLiteral("Ongeldige recordversie: 1")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TCursusOpbouw opbouw;
        // Placed directly before the enrolment, which makes the participant's age available to the
        // check.
        opbouw.Identificatie();
        auto* lijn = opbouw.Inschrijving();
        // Applied after the lines exist but before the check, so changes to the course unit or to
        // the map of trainings still count.
        g.Zet(opbouw, *lijn);
        EXPECT_EQ(Fouten(*lijn), g.Fouten);
    }
}

TEST(TOSPInschrijvingsLijn, OlderSchoolYearsHaveOtherCodes)
{
    // A course unit of school year 2005.
    TCursusOpbouw opbouw(QDate(2006, 2, 1), QDate(2006, 3, 1));
    // School year 2005 goes with version 1 of the course unit.
    opbouw.Eenheid->SetVersieNummer(1);
    opbouw.Identificatie()->SetStamboekNummer(512345);
    auto* lijn = opbouw.Inschrijving();
    lijn->SetStamboekNummer(512345);
    // Level 9, fundability 3 and exemption 10 are accepted for 2005, and the first lesson may stay
    // empty.
    lijn->SetOpleidingsNiveau(9);
    lijn->SetFinancierbaarheid(3);
    lijn->SetVrijstellingInschrGeld(10);
    lijn->SetEersteLesAanwezig(-1);
    EXPECT_EQ(Fouten(*lijn), QStringList());

    auto* fout = opbouw.Inschrijving();
    fout->SetStamboekNummer(512345);
    // Three values refused in 2005. Fundability 11 is the fixture's own value, which passes in
    // 2015, so the lists have to be chosen by school year.
    fout->SetOpleidingsNiveau(10);
    fout->SetFinancierbaarheid(11);
    fout->SetVrijstellingInschrGeld(84);
    EXPECT_EQ(Fouten(*fout), (QStringList{QStringLiteral("Ongeldig opleidingsniveau: 10"),
                                          QStringLiteral("Ongeldige financierbaarheid: 11"),
                                          QStringLiteral("Ongeldige vrijstelling inschrijvingsgeld: 84")}));
}

TEST(TOSPInschrijvingsLijn, AgesComeFromTheIdentificationBeforeIt)
{
    // Registration moment 1 October 2015, begin 15 September 2015.
    const struct
    {
        const char* Naam;
        QDate Geboren;
        int Financierbaarheid;
        int Vrijstelling;
        int Groep;
        QStringList Fouten;
    } gevallen[] = {
        {"14 on the registration moment", QDate(2000, 12, 1), 12, 3, Groep,
         {QStringLiteral("Cursisten jonger dan 15 zijn niet financierbaar tenzij in NT2 of Hebreeuws")}},
        {"15 on the registration moment", QDate(2000, 10, 1), 12, 3, Groep, {}},
        {"14 in NT2", QDate(2000, 12, 1), 12, 3, NT2Groep, {}},
        {"14 but not fundable", QDate(2000, 12, 1), 11, 3, Groep, {}},
        {"16 on the begin date with exemption 17", QDate(1999, 9, 15), 11, 17, Groep, {}},
        {"16 before the begin date with exemption 17", QDate(1999, 9, 14), 11, 17, Groep,
         {QStringLiteral("Cursisten ouder dan of gelijk aan 16 kunnen niet voltijds leerplichtig zijn")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        // Runs each case behind both kinds of identification record, since the enrolment has to
        // find the birth date in either.
        for (const bool alsIdentificatie0211 : {false, true}) {
            SCOPED_TRACE(alsIdentificatie0211 ? "after a 0211" : "after a 0141");
            TCursusOpbouw opbouw;
            opbouw.Eenheid->SetAdmGroep(g.Groep);
            if (alsIdentificatie0211) {
                auto* id = TZendingLijn::Create<TIdentificatieLijn>(&opbouw.Zending, opbouw.Bericht);
                // The birth date is the one value needed here, because this record itself is not
                // checked.
                id->SetGeboortedatum(g.Geboren);
            } else {
                opbouw.Identificatie()->SetGeboortedatum(g.Geboren);
            }
            auto* lijn = opbouw.Inschrijving();
            // Kept equal to the group of the course unit, so that no message about differing
            // groups appears in the NT2 case.
            lijn->SetAdmGroep(g.Groep);
            lijn->SetFinancierbaarheid(g.Financierbaarheid);
            lijn->SetVrijstellingInschrGeld(g.Vrijstelling);
            // Stops here if the identification is not found. Otherwise the age rules would be
            // skipped, and the cases that expect no errors would pass without testing anything.
            ASSERT_NE(lijn->GetLeerlingLijn(), nullptr);
            EXPECT_EQ(Fouten(*lijn), g.Fouten);
        }
    }

    // Without an identification just before, the ages are not known.
    TCursusOpbouw opbouw;
    opbouw.Identificatie()->SetGeboortedatum(QDate(2000, 12, 1));
    // The certificate stands between identification and enrolment. That is enough to break the
    // link, although the participant is in the same message.
    opbouw.Studiebewijs();
    auto* lijn = opbouw.Inschrijving();
    lijn->SetFinancierbaarheid(12);
    EXPECT_EQ(lijn->GetLeerlingLijn(), nullptr);
    // The same age and fundability give an error when the identification directly precedes the
    // enrolment.
    EXPECT_EQ(Fouten(*lijn), QStringList());
}

TEST(TOSPStudiebewijsLijn, ResultsAndCertificatesAreChecked)
{
    const struct
    {
        const char* Naam;
        int Financierbaarheid; // of the enrolment before it; 0: none
        int Groep;
        int Resultaat;
        int Bewijs;
        QStringList Fouten;
    } gevallen[] = {
        {"passed with certificate", 11, Groep, 4, 1, {}},
        {"result 5 and certificate 8", 11, Groep, 5, 8,
         {QStringLiteral("Ongeldige waarde voor evaluatieresultaat"),
          QStringLiteral("Studiebewijs bevat een ongeldige waarde"),
          QStringLiteral("Evaluatieresultaat bevat een ongeldige waarde. Toegestane waarden zijn 1 t.e.m. 4.")}},
        {"result 1 with a certificate", 11, Groep, 1, 2,
         {QStringLiteral("Studiebewijs bevat een ongeldige waarde: Alleen 7 toegestaan.")}},
        {"result 4 with certificate 7", 11, Groep, 4, 7,
         {QStringLiteral("Studiebewijs bevat een ongeldige waarde. Toegestane waarden zijn 1 t.e.m. 6."),
          QStringLiteral("Geslaagd (4) zonder studiebewijs (7) kan alleen bij maatwerk")}},
        {"result 4 with certificate 7 in training 677", 11, MaatwerkGroep, 4, 7,
         {QStringLiteral("Studiebewijs bevat een ongeldige waarde. Toegestane waarden zijn 1 t.e.m. 6.")}},
        {"fundability 13 with result 1", 13, Groep, 1, 7,
         {QStringLiteral(
             "Evaluatieresultaat bevat een ongeldige waarde. Enkel 2 is toegestaan bij financierbaarheid 13")}},
        {"fundability 13 with result 2", 13, Groep, 2, 7, {}},
        {"fundability 14 with result 1", 14, Groep, 1, 7,
         {QStringLiteral("Evaluatieresultaat bevat een ongeldige waarde. Enkel 2,3 en 4 zijn toegestaan bij "
                         "financierbaarheid 14")}},
        {"directly after the course unit", 0, Groep, 1, 7, {}},
        {"directly after the course unit, result 5", 0, Groep, 5, 7,
         {QStringLiteral("Ongeldige waarde voor evaluatieresultaat")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TCursusOpbouw opbouw;
        opbouw.Eenheid->SetAdmGroep(g.Groep);
        // 0 leaves the enrolment out, so the certificate comes directly after the course unit.
        if (g.Financierbaarheid) {
            auto* inschrijving = opbouw.Inschrijving();
            inschrijving->SetFinancierbaarheid(g.Financierbaarheid);
        }
        auto* lijn = opbouw.Studiebewijs(g.Resultaat, g.Bewijs);
        lijn->SetAdmGroep(g.Groep);
        // Confirms that the certificate finds an enrolment exactly when one was made, so the cases
        // test the branch they are meant for.
        EXPECT_EQ(lijn->InschrijvingsLijn() != nullptr, g.Financierbaarheid != 0);
        if (!g.Financierbaarheid) {
            // Header 0, course unit 1, certificate 2.
            EXPECT_EQ(opbouw.Bericht->IndexOf(lijn), 2);
        }
        EXPECT_EQ(Fouten(*lijn), g.Fouten);
    }
}

TEST(TOSPStudiebewijsLijn, IsWrittenAndReadBack)
{
    TCursusOpbouw opbouw;
    auto* lijn = opbouw.Studiebewijs(4, 3);
    const QString tekst = lijn->GetLine();
    ASSERT_EQ(tekst.size(), 210);
    // Register number in nine digits, result 04 and certificate 03, at positions 47 to 59. Field
    // 13 is the filler behind them.
    EXPECT_EQ(Stuk(tekst, 47, 13), QStringLiteral("0015123450403"));
    EXPECT_EQ(lijn->GetFieldNames(13), QStringLiteral("Blankos"));
    // The filler is not checked.
    const auto terug = LeesTerug<TOSPStudiebewijsLijn>(tekst.left(209) + QStringLiteral("x"));
    EXPECT_TRUE(terug->Errors().isEmpty());
    EXPECT_EQ(terug->EvaluatieResultaat(), 4);
    EXPECT_EQ(terug->Studiebewijs(), 3);
}

TEST(Tellinglijnen, TheAdultRecordsHaveTheirLineClasses)
{
    // No shipment is given; choosing the line class depends on the record type alone.
    TLeerlingTellingBericht bericht(nullptr);
    EXPECT_TRUE(bericht.LineTypeClass(QStringLiteral("0140")) == LijnClass<TOSPIngEenheidLijn>());
    EXPECT_TRUE(bericht.LineTypeClass(QStringLiteral("0141")) == LijnClass<TOSPIdentificatieLijn>());
    EXPECT_TRUE(bericht.LineTypeClass(QStringLiteral("0142")) == LijnClass<TOSPInschrijvingsLijn>());
    EXPECT_TRUE(bericht.LineTypeClass(QStringLiteral("0143")) == LijnClass<TOSPStudiebewijsLijn>());

    // The message's school year is that of its course unit.
    TCursusOpbouw opbouw;
    // Registered on 1 October 2015, so the year is 2015.
    EXPECT_EQ(opbouw.Bericht->HuidigSchooljaar(), 2015);
}
