/*
 * Builds enrolment lines of type 0251 in a message, then compares the fixed-width text they write,
 * the values they read back and the messages their check returns. One template prepares the
 * sending, message, pupil and line for both the version 7 layout and the older layouts of versions
 * 2 to 6; a helper per layout then fills in what the check still needs. The rule tests are tables:
 * build a valid line, let the case change a few properties, run the check and compare the complete
 * list of messages. The layout tests write a line, look at character positions and feed the text
 * to a second line. The counting date given at the start matters throughout, as it selects the
 * older version and several rules.
 */
#include "Bericht0251.h"
#include "Tellingtestdata.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Tellingtest;

namespace {

// Joins the reading or checking errors into one string, so that a failed expectation shows which
// messages were there and not just that the list was not empty.
QString Fouten(const TZendingLijn& lijn)
{
    return lijn.Errors().join(QLatin1Char('|'));
}

// A secondary-school pupil counted on the date: identification, then the
// enrolment line of class T, as a sending screen builds it.
template<class T>
struct TSOOpbouw
{
    // The message and the lines are created against this sending, so it has to live as long as the
    // pointers below are used. Nothing in this struct deletes what they point to.
    TZerozuZending Zending;
    TZerozuBericht* Bericht = nullptr;
    TIdentificatieLijn* Leerling = nullptr;
    T* Lijn = nullptr;

    // The defaults give an ordinary count for structure 311. A case passes another message class
    // when a rule depends on the kind of event, such as an early unenrolment or a certificate
    // message.
    TSOOpbouw(const QDate& datum, THoofdStructuur hs = hs311,
              const TBerichtClass& klasse = BerichtClass<TLeerlingTellingSoBericht>())
    {
        Zending.SetInstellingsNummer(Instelling);
        // The class must create something derived from TZerozuBericht: the cast gives null
        // otherwise, and the header, the pupil and the line are all built on this pointer.
        Bericht = dynamic_cast<TZerozuBericht*>(klasse.Create(&Zending));
        // The header receives the date before the line is created. A new line of the older layout
        // is expected to have its version already: with 1 October 2005 it starts as version 4
        // without a call to SetVersieNummer.
        MaakHeader(Bericht, hs, datum);
        Leerling = MaakLeerling(Bericht, hs);
        Leerling->SetStamboekNummer(100000123);
        Lijn = TZendingLijn::Create<T>(&Zending, Bericht);
        Lijn->SetInstellingsNummer(Instelling);
        Lijn->SetHoofdStructuur(hs);
        // Issued in 2000: valid for every school year tested here.
        Lijn->SetStamboekNummer(100000123);
        Lijn->SetVestigingsPlaats(1);
        Lijn->SetHuidigeAdmGroep(15000);
        Lijn->SetFinancierBaarheid(1);
        Lijn->SetLevensbeschouwing(52);
        // Structure 321 starts with a boarding value of 1 and the other structures with 0, so that
        // the valid cases of both pass the check.
        Lijn->SetVerblijfsRegeling(hs == hs321 ? 1 : 0);
        Lijn->SetTaalregime(1);
        Lijn->SetVreemdeTaalVak1(59);
        // A blank status and kind 0 belong together: the check reports kind 4 when the status is
        // blank. A case that changes one of the two usually has to change the other.
        Lijn->SetSportStatuut(QLatin1Char(' '));
        Lijn->SetSoortSport(0);
        Lijn->SetSituatieNaUitschrijving(0);
        if (hs == hs321) {
            // Special education without GOK data.
            Lijn->SetGOKBeschikbaar(ebEmpty);
        } else {
            Lijn->SetThuisloos(ebFalse);
            Lijn->SetTrekkendeBevolking(ebFalse);
            Lijn->SetGOKBeschikbaar(ebTrue);
            // Gives the whole range of spoken-language flags a definite "no", which is written as
            // N, where an empty flag would be written as a blank. The loop runs before the next
            // setter, which turns one flag back to "yes".
            for (int bit = TInschrijvingsLijn::bitEersteSpreektaal; bit <= TInschrijvingsLijn::bitLaatsteSpreektaal;
                 ++bit)
                Lijn->Setbit(bit, ebFalse);
            Lijn->SetSpreektaalMoederNederlands(ebTrue);
            Lijn->SetOpleidingsNiveauMoeder(3);
        }
        // Closes the message once the line is filled. Changes that a test makes afterwards go
        // straight to the line object through Lijn, and Check and GetLine work on that object.
        SluitAf(Bericht);
    }

    // Hands back the message texts themselves. Tests compare the list as a whole, so a missing
    // message, an extra one or a different order fails.
    QStringList Check()
    {
        Lijn->Check();
        return Lijn->Errors();
    }

    // A new line of the message (after its end): the school year decides
    // what some positions hold.
    T* LeesTerug(const QString& tekst)
    {
        // Reading goes into a second line of the same message, so it sees the same header date,
        // and Lijn keeps the values that were written.
        T* terug = TZendingLijn::Create<T>(&Zending, Bericht);
        terug->SetAsString(tekst);
        return terug;
    }
};

using TSO = TSOOpbouw<TSOInschrijvingsLijn>;
using TOud = TSOOpbouw<TOudeSOInschrijvingsLijn>;

// Adds what the constructor leaves open for version 7. Structure 321 gets type BA, which goes with
// the empty GOK data set there; another structure gets "00", since 311 with type 01 is refused.
// The date is the first day of school year 2020, so tests with another counting date have to
// replace it.
void MaakGeldig(TSO& opbouw, THoofdStructuur hs)
{
    TSOInschrijvingsLijn& lijn = *opbouw.Lijn;
    lijn.SetInclusiefOnderw(ebFalse);
    lijn.SetOKAN(ebFalse);
    lijn.SetTypeBO(hs == hs321 ? QStringLiteral("BA") : QStringLiteral("00"));
    lijn.SetDatumEersteInschrijving(QDate(2020, 9, 1));
}

// An older-layout line that passes every rule: 311, a count of 1 October
// 2010 (version 6), no previous enrolment, no certificates.
void MaakGeldig(TOud& opbouw)
{
    // The values suit a count in school year 2010. A case for another year adapts what depends on
    // it: those for 2008 and 2009 set the first enrolment to 1 September of their own year.
    TOudeSOInschrijvingsLijn& lijn = *opbouw.Lijn;
    lijn.SetSoortContract(0);
    lijn.SetTypeBO(0);
    lijn.SetVorigTypeBO(0);
    lijn.SetVorigAttest(4);
    lijn.SetLaatsteStudieBewijs(0);
    lijn.SetDiplomaVerpleegkunde(QLatin1Char('N'));
    lijn.SetBehaaldCertificaat(QLatin1Char('N'));
    lijn.SetBehaaldAttest(0);
    lijn.SetStatuutVerpleegkunde(0);
    // First day of the school year in which the default count of 1 October 2010 falls.
    lijn.SetDatumEersteInschrijving(QDate(2010, 9, 1));
}

} // namespace

// ------------------------------------------------------------ version 7

TEST(TSOInschrijvingsLijn, WritesEveryFieldAtItsPositionAndReadsItBack)
{
    // Properties not set below keep their value from the constructor, and some are part of the
    // expected text: GOK available gives the J at position 96 and the mother's Dutch the J at 97.
    TSO opbouw(QDate(2020, 10, 1));
    TSOInschrijvingsLijn& lijn = *opbouw.Lijn;
    lijn.SetVestigingsPlaats(12);
    lijn.SetHuidigeAdmGroep(26610);
    lijn.SetFinancierBaarheid(3);
    lijn.SetLevensbeschouwing(135);
    lijn.SetTaalregime(2);
    lijn.SetVreemdeTaalVak1(59);
    lijn.SetVreemdeTaalVak2(70);
    lijn.SetVreemdeTaalVak3(76);
    lijn.SetVreemdeTaalVak4(137);
    lijn.SetVreemdeTaalVak5(239);
    lijn.SetSportStatuut(QLatin1Char('A'));
    lijn.SetSoortSport(21);
    lijn.SetInclusiefOnderw(ebTrue);
    lijn.SetSpreidingLesProgramma(QLatin1Char('D'));
    lijn.SetOKAN(ebFalse);
    // One character too many on purpose: the field is two wide, so the text holds BA at positions
    // 73 and 74, and BA is also what the line read back returns.
    lijn.SetTypeBO(QStringLiteral("BAX"));
    lijn.SetVerblijfsRegeling(7);
    lijn.SetStatuutVerpleegkunde(2);
    lijn.SetVorigeHoofdStructuur(hs321);
    lijn.SetDatumEersteInschrijving(QDate(2020, 9, 3));
    lijn.SetRedenVroegeUitschrijving(QLatin1Char('W'));
    lijn.SetSituatieNaUitschrijving(14);
    lijn.SetThuisloos(ebTrue);
    // An empty flag is written as a blank, unlike "no", which becomes N. The blank at position 95
    // must read back as ebEmpty and not as ebFalse.
    lijn.SetTrekkendeBevolking(ebEmpty);
    lijn.SetSpreektaalVriendenGeen(ebTrue);
    lijn.SetOpleidingsNiveauMoeder(5);

    const QString tekst = lijn.GetLine();
    // An assertion that stops the test, because the positions below mean nothing in a line of
    // another length.
    ASSERT_EQ(tekst.size(), 210);
    EXPECT_EQ(lijn.GetFieldCount(), 49);
    // The fixed start of the line: 0251, version 07, then 000002, the institution in six digits,
    // structure 311 and the pupil's number 100000123 in nine.
    EXPECT_EQ(tekst.left(30), QStringLiteral("025107000002012345311100000123"));
    const struct
    {
        // Counted from 1, as in a record description, while QString counts from 0; the loop
        // subtracts one.
        int Positie;
        // Its length is also the width compared: "026610" at position 34 checks the six characters
        // 34 to 39, leading zero included.
        const char* Waarde;
        // Number of the field, used to look up its name. It is separate from the position: field 8
        // starts at 34 and field 9 at 40.
        int Veld;
        const char* Naam;
    } velden[] = {
        {31, "012", 7, "VestigingsPlaats"},
        {34, "026610", 8, "Adm. Groep"},
        {40, "03", 9, "FinancierBaarheid"},
        {42, "0135", 10, "Levensbeschouwing"},
        {46, "2", 11, "Taalregime"},
        {47, "0059", 12, "Vreemde TaalVak 1"},
        {63, "0239", 16, "Vreemde TaalVak 5"},
        {67, "A", 17, "SportStatuut"},
        {68, "21", 18, "Soort Sport"},
        {70, "J", 19, "Inclusief onderwijs"},
        {71, "D", 20, "Spreiding Lesprogramma"},
        {72, "N", 21, "OKAN in DBSO"},
        {73, "BA", 22, "Type BO"},
        {75, "07", 23, "VerblijfsRegeling"},
        {77, "2", 24, "Statuut verpleegkunde"},
        {78, "321", 25, "Hoofdstructuur vorige inschrijving"},
        {81, "03.09.2020", 26, "Datum eerste inschrijving"},
        {91, "W", 27, "Aanleiding Vroege Uitschrijving"},
        {92, "14", 28, "Situatie Na Uitschrijving"},
        {94, "J", 29, "Thuisloos"},
        {95, " ", 30, "Trekkende bevolking"},
        {96, "J", 31, "GOK gegevens beschikbaar"},
        {97, "J", 32, "Spreektaal moeder nederlands"},
        {112, "J", 47, "Spreektaal vrienden geen"},
        {113, "5", 48, "Opleidingsniveau moeder"},
    };
    for (const auto& v : velden) {
        SCOPED_TRACE(v.Naam);
        const QString waarde = QString::fromLatin1(v.Waarde);
        // Positions and names are tested together, so inserting or moving a field shows up by name
        // in the trace.
        EXPECT_EQ(tekst.mid(v.Positie - 1, waarde.size()), waarde);
        EXPECT_EQ(lijn.GetFieldNames(v.Veld), QString::fromLatin1(v.Naam));
    }
    // Positions 98 to 112, the flags after the mother's Dutch: fourteen times N from the
    // constructor's loop, then the J for friends set above.
    EXPECT_EQ(tekst.mid(97, 15), QStringLiteral("NNNNNNNNNNNNNNJ"));
    // The filler runs from position 114 to 210, which is 97 blanks. A field added to the layout
    // takes its width from here, as the total stays 210.
    EXPECT_EQ(tekst.mid(113), QString(97, QLatin1Char(' ')));
    EXPECT_EQ(lijn.GetFieldNames(49), QStringLiteral("Opvulling"));

    auto terug = opbouw.LeesTerug(tekst);
    EXPECT_TRUE(terug->Errors().isEmpty()) << Fouten(*terug).toStdString();
    // Writing the line again must give the same text, which also covers fields that have no
    // expectation of their own here, such as the second and third foreign language.
    EXPECT_EQ(terug->GetLine(), tekst);
    EXPECT_EQ(terug->VersieNummer(), 7);
    EXPECT_EQ(terug->HuidigeAdmGroep(), 26610);
    EXPECT_EQ(terug->VreemdeTaalVak4(), 137);
    EXPECT_EQ(terug->SportStatuut(), QLatin1Char('A'));
    EXPECT_EQ(terug->SoortSport(), 21);
    EXPECT_EQ(terug->InclusiefOnderw(), ebTrue);
    EXPECT_EQ(terug->SpreidingLesProgramma(), QLatin1Char('D'));
    EXPECT_EQ(terug->OKAN(), ebFalse);
    EXPECT_EQ(terug->TypeBO(), QStringLiteral("BA"));
    EXPECT_EQ(terug->VerblijfsRegeling(), 7);
    EXPECT_EQ(terug->StatuutVerpleegkunde(), 2);
    EXPECT_EQ(terug->VorigeHoofdStructuur(), hs321);
    EXPECT_EQ(terug->DatumEersteInschrijving(), QDate(2020, 9, 3));
    EXPECT_EQ(terug->RedenVroegeUitschrijving(), QLatin1Char('W'));
    EXPECT_EQ(terug->SituatieNaUitschrijving(), 14);
    EXPECT_EQ(terug->Thuisloos(), ebTrue);
    EXPECT_EQ(terug->TrekkendeBevolking(), ebEmpty);
    EXPECT_EQ(terug->GOKBeschikbaar(), ebTrue);
    EXPECT_EQ(terug->SpreektaalMoederNederlands(), ebTrue);
    EXPECT_EQ(terug->SpreektaalVriendenGeen(), ebTrue);
    EXPECT_EQ(terug->SpreektaalVaderFrans(), ebFalse);
    EXPECT_EQ(terug->OpleidingsNiveauMoeder(), 5);

    // Lower-case flags read as flags; the filler must stay blank.
    QString anders = tekst;
    // Index 69 is position 70, inclusive education, which held J. The lower-case n therefore
    // changes the value from "yes" to "no".
    anders.replace(69, 1, QStringLiteral("n"));
    // Index 200 is position 201, inside the filler. This character accounts for the single reading
    // error expected below, as the lower-case flag is accepted.
    anders.replace(200, 1, QStringLiteral("x"));
    auto gelezen = opbouw.LeesTerug(anders);
    EXPECT_EQ(gelezen->InclusiefOnderw(), ebFalse);
    EXPECT_EQ(gelezen->Errors().size(), 1) << Fouten(*gelezen).toStdString();
}

TEST(TSOInschrijvingsLijn, NoPreviousStructureIsWrittenAs999AndReadBackAsNone)
{
    TSO opbouw(QDate(2020, 10, 1));
    MaakGeldig(opbouw, hs311);
    // The property has not been set by the helpers. The test rests on this starting value, hence
    // the assertion.
    ASSERT_EQ(opbouw.Lijn->VorigeHoofdStructuur(), hsOnbekend);
    EXPECT_TRUE(opbouw.Check().isEmpty()) << Fouten(*opbouw.Lijn).toStdString();
    const QString tekst = opbouw.Lijn->GetLine();
    // Index 77 is position 78, the same three characters that hold 321 in the layout test above.
    EXPECT_EQ(tekst.mid(77, 3), QStringLiteral("999"));

    // The line that passed its check passes it again once read from the file.
    auto terug = opbouw.LeesTerug(tekst);
    EXPECT_EQ(terug->VorigeHoofdStructuur(), hsOnbekend);
    EXPECT_EQ(terug->GetLine(), tekst);
    QString gelezen = tekst;
    // Three zeros are a second way to say that there is no previous structure. Reading maps both
    // 999 and 000 to hsOnbekend, while writing uses 999.
    gelezen.replace(77, 3, QStringLiteral("000"));
    EXPECT_EQ(opbouw.LeesTerug(gelezen)->VorigeHoofdStructuur(), hsOnbekend);
}

TEST(TSOInschrijvingsLijn, CheckRulesByCase)
{
    // Builds the common message text: "taalregime" and "3" give "Ongeldige waarde voor taalregime:
    // 3". Both values go into a single arg call, so a percent sign in the first is not taken for a
    // placeholder.
    const auto ongeldig = [](const char* veld, const char* waarde) {
        return QStringLiteral("Ongeldige waarde voor %1: %2").arg(QString::fromUtf8(veld), QString::fromUtf8(waarde));
    };
    const struct
    {
        const char* Naam;
        QDate Telling;
        THoofdStructuur HS;
        // Left empty in cases that need the ordinary count; the loop then falls back to
        // TLeerlingTellingSoBericht.
        TBerichtClass Klasse;
        // Runs on a line that is already valid, so the case holds just its deviation and the
        // messages can be traced to it.
        std::function<void(TSOInschrijvingsLijn&)> Wijzig;
        // The complete result in the order in which the check reports, not the order in which the
        // case sets its properties. An empty list means that the line must pass.
        QStringList Verwacht;
    } gevallen[] = {
        {"valid", QDate(2020, 10, 1), hs311, {}, [](TSOInschrijvingsLijn&) {}, {}},
        {"subjects 59, -1, 70", QDate(2020, 10, 1), hs311, {},
         [](TSOInschrijvingsLijn& l) {
             l.SetVreemdeTaalVak1(59);
             // A gap: subject 3 is filled while subject 2 is not, and the message names the empty
             // slot. Empty slots after the last subject are fine, as the valid case shows with
             // subject 1 alone.
             l.SetVreemdeTaalVak2(-1);
             l.SetVreemdeTaalVak3(70);
         },
         {ongeldig("vreemde taalvak 2", "-1")}},
        {"subjects 70, 70", QDate(2020, 10, 1), hs311, {},
         [](TSOInschrijvingsLijn& l) {
             l.SetVreemdeTaalVak1(70);
             // A repeated subject is reported once, with both slots and the shared code.
             l.SetVreemdeTaalVak2(70);
         },
         {QStringLiteral("Vreemde taalvakken 1 en 2 hebben beiden waarde 70")}},
        {"wrong subject code", QDate(2020, 10, 1), hs311, {},
         [](TSOInschrijvingsLijn& l) { l.SetVreemdeTaalVak1(60); }, {ongeldig("vreemde taalvak 1", "60")}},
        {"group 26610 in 2011: no top sport", QDate(2011, 10, 1), hs311, {},
         [](TSOInschrijvingsLijn& l) {
             l.SetDatumEersteInschrijving(QDate(2011, 9, 1));
             // The same group, status and kind appear in the next case for 2012 and pass there. In
             // the 2011 count the group does not admit top sport at all, so status and kind are
             // each refused.
             l.SetHuidigeAdmGroep(26610);
             l.SetSportStatuut(QLatin1Char('A'));
             l.SetSoortSport(3);
         },
         {QStringLiteral("Geen topsportstatuut toegelaten bij deze adm. groep."),
          QStringLiteral("Geen soort topsport toegelaten bij deze adm. groep.")}},
        {"group 26610 in 2012: optional", QDate(2012, 10, 1), hs311, {},
         [](TSOInschrijvingsLijn& l) {
             l.SetDatumEersteInschrijving(QDate(2012, 9, 1));
             l.SetHuidigeAdmGroep(26610);
             l.SetSportStatuut(QLatin1Char('A'));
             l.SetSoortSport(3);
         },
         {}},
        {"optional: blank status needs kind 0", QDate(2020, 10, 1), hs311, {},
         [](TSOInschrijvingsLijn& l) { l.SetSoortSport(4); }, {ongeldig("Soort topsport", "4")}},
        {"optional: other status", QDate(2020, 10, 1), hs311, {},
         [](TSOInschrijvingsLijn& l) { l.SetSportStatuut(QLatin1Char('C')); }, {ongeldig("Topsportstatuut", "C")}},
        {"required group without status", QDate(2020, 10, 1), hs311, {},
         [](TSOInschrijvingsLijn& l) { l.SetHuidigeAdmGroep(35513); }, {ongeldig("Topsportstatuut", " ")}},
        {"status A, kind 16", QDate(2020, 10, 1), hs311, {},
         [](TSOInschrijvingsLijn& l) {
             // Status A with kind 16 is refused, while the two cases that follow accept A with 21
             // and B with 99. Group 15000 leaves top sport optional, so these cases are about the
             // codes themselves.
             l.SetSportStatuut(QLatin1Char('A'));
             l.SetSoortSport(16);
         },
         {ongeldig("Soort topsport", "16")}},
        {"status A, kind 21", QDate(2020, 10, 1), hs311, {},
         [](TSOInschrijvingsLijn& l) {
             l.SetSportStatuut(QLatin1Char('A'));
             l.SetSoortSport(21);
         },
         {}},
        {"status B, kind 99", QDate(2020, 10, 1), hs311, {},
         [](TSOInschrijvingsLijn& l) {
             l.SetSportStatuut(QLatin1Char('B'));
             l.SetSoortSport(99);
         },
         {}},
        {"321 with type BA", QDate(2020, 10, 1), hs321, {}, [](TSOInschrijvingsLijn&) {}, {}},
        {"321 with type 05", QDate(2020, 10, 1), hs321, {},
         [](TSOInschrijvingsLijn& l) { l.SetTypeBO(QStringLiteral("05")); },
         {ongeldig("type buitengewoon onderwijs", "05")}},
        {"311 with type 01", QDate(2020, 10, 1), hs311, {},
         [](TSOInschrijvingsLijn& l) { l.SetTypeBO(QStringLiteral("01")); },
         {ongeldig("type buitengewoon onderwijs", "01")}},
        {"321 of type 01 with GOK data", QDate(2020, 10, 1), hs321, {},
         [](TSOInschrijvingsLijn& l) {
             l.SetTypeBO(QStringLiteral("01"));
             // "No" still counts as GOK data that was sent; ebEmpty alone means absent. For 321
             // this is accepted with type 01 and refused with type BA in the next case.
             l.SetGOKBeschikbaar(ebFalse);
         },
         {}},
        {"321 of type BA with GOK data", QDate(2020, 10, 1), hs321, {},
         [](TSOInschrijvingsLijn& l) {
             l.SetGOKBeschikbaar(ebFalse);
             l.SetThuisloos(ebFalse);
         },
         {QStringLiteral("Thuisloos moet leeg zijn"), QStringLiteral("GOK mag niet doorgestuurd worden")}},
        {"321: inclusive education and reception class", QDate(2020, 10, 1), hs321, {},
         [](TSOInschrijvingsLijn& l) {
             l.SetInclusiefOnderw(ebTrue);
             l.SetOKAN(ebTrue);
         },
         {QStringLiteral("Ongeldige waarde \"Ja\" voor inclusief onderwijs"),
          QStringLiteral("Ongeldige waarde \"Ja\" voor OKAN")}},
        {"empty flags and spreading", QDate(2020, 10, 1), hs311, {},
         [](TSOInschrijvingsLijn& l) {
             l.SetInclusiefOnderw(ebEmpty);
             // Set before the spreading, yet its message is expected after it: the list follows
             // the order of the check.
             l.SetOKAN(ebEmpty);
             l.SetSpreidingLesProgramma(QLatin1Char('X'));
             l.SetTrekkendeBevolking(ebEmpty);
             l.SetGOKBeschikbaar(ebEmpty);
         },
         {QStringLiteral("Inclusief onderwijs is niet ingevuld"),
          QStringLiteral("Ongeldige waarde X voor spreiding lesprogramma"),
          QStringLiteral("OKAN in DBSO is niet ingevuld"), QStringLiteral("Trekkende Bevolking is verplicht"),
          QStringLiteral("GOK Beschikbaarheid mag niet leeg zijn")}},
        {"nursing status in a count", QDate(2020, 10, 1), hs311, {},
         [](TSOInschrijvingsLijn& l) { l.SetStatuutVerpleegkunde(2); },
         {ongeldig("Statuut verpleegkunde mag niet ingevuld zijn", "2")}},
        {"nursing status with certificates before 2012", QDate(2011, 8, 31), hs311,
         BerichtClass<TLeerlingTellingStudieBewijzenBericht>(),
         [](TSOInschrijvingsLijn& l) {
             // The loop has filled in 1 September 2010, the start of the school year that contains
             // 31 August 2011. Clearing it leaves the nursing status as the single expected
             // message.
             l.SetDatumEersteInschrijving(QDate());
             l.SetStatuutVerpleegkunde(4);
         },
         {ongeldig("Statuut verpleegkunde", "4")}},
        {"previous structure 315", QDate(2020, 10, 1), hs311, {},
         [](TSOInschrijvingsLijn& l) { l.SetVorigeHoofdStructuur(hs315); },
         {ongeldig("hoofdstructuur vorige inschrijving", "315")}},
        {"previous structure 802", QDate(2020, 10, 1), hs311, {},
         [](TSOInschrijvingsLijn& l) { l.SetVorigeHoofdStructuur(hs802); }, {}},
        {"count without first enrolment", QDate(2020, 10, 1), hs311, {},
         [](TSOInschrijvingsLijn& l) { l.SetDatumEersteInschrijving(QDate()); },
         {QStringLiteral("Eerste datum inschrijving is verplicht")}},
        {"first enrolment before the school year", QDate(2020, 10, 1), hs311, {},
         [](TSOInschrijvingsLijn& l) { l.SetDatumEersteInschrijving(QDate(2020, 8, 31)); },
         {QStringLiteral("Eerste datum inschrijving kan niet voor het begin van het schooljaar liggen")}},
        {"late enrolment with a first enrolment date", QDate(2021, 1, 15), hs311,
         BerichtClass<TLeerlingMeldingLateInschrijvingBericht>(), [](TSOInschrijvingsLijn&) {},
         {QStringLiteral("Eerste datum inschrijving moet leeg zijn")}},
        {"early unenrolment", QDate(2021, 1, 15), hs311, BerichtClass<TLeerlingMeldingVroegeUitschrijvingBericht>(),
         [](TSOInschrijvingsLijn& l) {
             // Removes the date that the loop puts in. The late enrolment case above keeps it and
             // expects precisely that to be reported.
             l.SetDatumEersteInschrijving(QDate());
             l.SetRedenVroegeUitschrijving(QLatin1Char('X'));
             // The message shows the situation in two digits, so 3 appears as "03". The next case
             // has 20, which is accepted together with reason W.
             l.SetSituatieNaUitschrijving(3);
         },
         {ongeldig("Aanleiding vroege uitschrijving", "X"), ongeldig("situatie na vroege uitschrijving", "03")}},
        {"early unenrolment W/20", QDate(2021, 1, 15), hs311, BerichtClass<TLeerlingMeldingVroegeUitschrijvingBericht>(),
         [](TSOInschrijvingsLijn& l) {
             l.SetDatumEersteInschrijving(QDate());
             l.SetRedenVroegeUitschrijving(QLatin1Char('W'));
             l.SetSituatieNaUitschrijving(20);
         },
         {}},
        {"reason outside early unenrolment", QDate(2020, 10, 1), hs311, {},
         [](TSOInschrijvingsLijn& l) {
             // In a count the field must stay empty, whatever the code. The message then speaks of
             // "reden van vroege uitschrijving", where an early unenrolment with a wrong code
             // gives "Aanleiding vroege uitschrijving".
             l.SetRedenVroegeUitschrijving(QLatin1Char('E'));
             l.SetSituatieNaUitschrijving(4);
         },
         {ongeldig("reden van vroege uitschrijving", "E"), ongeldig("situatie na vroege uitschrijving", "04")}},
        {"language regime", QDate(2020, 10, 1), hs311, {},
         [](TSOInschrijvingsLijn& l) { l.SetTaalregime(3); }, {ongeldig("taalregime", "3")}},
        {"version", QDate(2020, 10, 1), hs311, {}, [](TSOInschrijvingsLijn& l) { l.SetVersieNummer(6); },
         {QStringLiteral("Ongeldige recordversie: 6")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        // An empty message class tests as false, which selects the ordinary count.
        TSO opbouw(g.Telling, g.HS, g.Klasse ? g.Klasse : BerichtClass<TLeerlingTellingSoBericht>());
        MaakGeldig(opbouw, g.HS);
        // Start of the school year that holds the counting date: 1 October 2012 gives 1 September
        // 2012, but 15 January 2021 gives 1 September 2020, as months before September belong to
        // the year before. It comes after MaakGeldig, which sets a fixed date, and before the
        // case's own change, which may clear or replace it.
        opbouw.Lijn->SetDatumEersteInschrijving(QDate(g.Telling.year() - (g.Telling.month() < 9 ? 1 : 0), 9, 1));
        g.Wijzig(*opbouw.Lijn);
        EXPECT_EQ(opbouw.Check(), g.Verwacht);
    }
}

TEST(TSOInschrijvingsLijn, ForeignLanguagesAreRequiredInGeneralAndTechnicalEducation)
{
    const struct
    {
        const char* Vorm;
        char Graad;
        char Leerjaar;
        // Whether a line without any foreign language must be reported. Year 2 of the third grade
        // in TSO still needs one and year 3 does not; BSO does not need one in the case given.
        bool Fout;
    } gevallen[] = {
        {"ASO", '2', '1', true}, {"TSO", '3', '2', true}, {"TSO", '3', '3', false}, {"BSO", '2', '1', false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Vorm);
        TSO opbouw(QDate(2020, 10, 1));
        MaakGeldig(opbouw, hs311);
        // Supplies the group's details in place of a real lookup, and must be in place before
        // Check runs. The lambda refers to the loop variable, which is fine because the sending
        // that holds it ends with the same pass of the loop.
        opbouw.Zending.OnGetAdmGroepInfo = [&g](TAdmgroepInfo& info) {
            info.hoofdstr = hs311;
            info.Onderwijsvorm = QString::fromLatin1(g.Vorm);
            info.graad = QLatin1Char(g.Graad);
            info.leerjaaringraad = QLatin1Char(g.Leerjaar);
        };
        // The constructor filled subject 1 alone, so clearing it leaves the line with no foreign
        // language. The message shows group 15000 in six digits, 015000.
        opbouw.Lijn->SetVreemdeTaalVak1(-1);
        const QStringList verwacht =
            g.Fout ? QStringList{QStringLiteral("Minstens 1 vreemde taalvak dient ingevuld te worden voor adm.groep 015000")}
                   : QStringList{};
        EXPECT_EQ(opbouw.Check(), verwacht);
    }
}

TEST(TSOInschrijvingsLijn, MessagesReadVersion07AndLaterWithTheCurrentLayout)
{
    TLeerlingTellingSoBericht bericht(nullptr);
    // The message remembers the version from the start of the line, here 07 after 0251, and
    // LineTypeClass then uses it. The two calls have to come in this order for each line.
    bericht.ExtractLineType(QStringLiteral("025107000002"));
    EXPECT_EQ(bericht.LineTypeClass(QStringLiteral("0251")), LijnClass<TSOInschrijvingsLijn>());
    // Version 10 checks that the two digits are read as one number: a later version than 07 keeps
    // the current layout.
    bericht.ExtractLineType(QStringLiteral("025110000002"));
    EXPECT_EQ(bericht.LineTypeClass(QStringLiteral("0251")), LijnClass<TSOInschrijvingsLijn>());
    // The last version with the older layout; together with 07 above it fixes the boundary between
    // the two classes.
    bericht.ExtractLineType(QStringLiteral("025106000002"));
    EXPECT_EQ(bericht.LineTypeClass(QStringLiteral("0251")), LijnClass<TOudeSOInschrijvingsLijn>());
    bericht.ExtractLineType(QStringLiteral("025102000002"));
    EXPECT_EQ(bericht.LineTypeClass(QStringLiteral("0251")), LijnClass<TOudeSOInschrijvingsLijn>());
}

// ------------------------------------------------------------ versions 2 to 6

TEST(TOudeSOInschrijvingsLijn, NewLinesTakeTheVersionTheCheckExpects)
{
    const struct
    {
        // The dates sit on both sides of a change where it is known to the day: version 3 starts
        // on 1 September 2003, version 4 on 1 October 2004 and version 6 on 30 June 2010, so a
        // change need not coincide with the start of a school year.
        QDate Telling;
        int Versie;
        int Velden;
        // Together with the length of 210 this gives the end of the data: 106 blanks leave 104
        // positions in version 2, and 71 blanks leave 139 in versions 5 and 6.
        int Blanco; // blanks ending the line
    } gevallen[] = {
        {QDate(2003, 2, 1), 2, 36, 106},   {QDate(2003, 8, 31), 2, 36, 106}, {QDate(2003, 9, 1), 3, 39, 103},
        {QDate(2004, 9, 30), 3, 39, 103},  {QDate(2004, 10, 1), 4, 41, 101}, {QDate(2005, 10, 1), 4, 41, 101},
        {QDate(2007, 9, 1), 5, 62, 71},    {QDate(2009, 10, 1), 5, 62, 71},  {QDate(2010, 6, 29), 5, 62, 71},
        {QDate(2010, 6, 30), 6, 62, 71},   {QDate(2015, 10, 1), 6, 62, 71},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Telling.toString(Qt::ISODate).toStdString());
        // Three places must agree on the version: this function, the number a new line receives
        // and the number the check accepts.
        EXPECT_EQ(TOudeSOInschrijvingsLijn::VersieVoorTellingsDatum(g.Telling), g.Versie);
        TOud opbouw(g.Telling);
        EXPECT_EQ(opbouw.Lijn->VersieNummer(), g.Versie);
        EXPECT_EQ(opbouw.Lijn->GetFieldCount(), g.Velden);
        const QString tekst = opbouw.Lijn->GetLine();
        ASSERT_EQ(tekst.size(), 210);
        EXPECT_EQ(tekst.left(6), QStringLiteral("02510%1").arg(g.Versie));
        EXPECT_EQ(tekst.right(g.Blanco), QString(g.Blanco, QLatin1Char(' ')));
        // Looks at the version message alone. The line has not been through MaakGeldig, so other
        // rules may well report something, and that is not the subject here.
        EXPECT_TRUE(opbouw.Check().filter(QStringLiteral("recordversie")).isEmpty()) << Fouten(*opbouw.Lijn).toStdString();

        // Every layout reads back unchanged and without errors.
        auto terug = opbouw.LeesTerug(tekst);
        EXPECT_TRUE(terug->Errors().isEmpty()) << Fouten(*terug).toStdString();
        EXPECT_EQ(terug->GetLine(), tekst);
    }
}

TEST(TOudeSOInschrijvingsLijn, WritesAndReadsPositions47To139ByVersionAndSchoolYear)
{
    // Target group at 47 and part-time kind at 71 up to 2007; version 4 has
    // the home language at 107 and the grade of part-time education at 105.
    TOud vier(QDate(2005, 10, 1), hs312);
    vier.Lijn->SetDoelGroepLeerling(2);
    vier.Lijn->SetSoortDeeltijdsOnderwijs(3);
    vier.Lijn->SetGraadDBSO(QLatin1Char('M'));
    vier.Lijn->SetBasisOnderwijsNL(QLatin1Char('J'));
    vier.Lijn->SetThuisTaalNL(QLatin1Char('N'));
    vier.Lijn->SetGetuigSchrift2GDBSO(QLatin1Char('J'));
    vier.Lijn->SetGetuigSchriftBB(QLatin1Char('N'));
    vier.Lijn->SetVorigeHoofdStructuur(hs313);
    vier.Lijn->SetVorigeInstelling(123456);
    vier.Lijn->SetVorigeAdmgroep(25002);
    const QString tekst4 = vier.Lijn->GetLine();
    // Index 46 is position 47; the expectations below shift by one in the same way.
    EXPECT_EQ(tekst4.mid(46, 1), QStringLiteral("2"));
    EXPECT_EQ(tekst4.mid(70, 1), QStringLiteral("3"));
    // Positions 81 to 95 hold the previous enrolment without separators: structure 313,
    // institution 123456 and group 25002 padded to 025002.
    EXPECT_EQ(tekst4.mid(80, 15), QStringLiteral("313123456025002"));
    // Positions 105 to 109, in the order in which the five properties were set above: grade M,
    // primary certificate J, home language N, second-grade certificate J and the last one N. The
    // alternation makes a swap of neighbours visible.
    EXPECT_EQ(tekst4.mid(104, 5), QStringLiteral("MJNJN"));
    auto terug4 = vier.LeesTerug(tekst4);
    EXPECT_TRUE(terug4->Errors().isEmpty()) << Fouten(*terug4).toStdString();
    EXPECT_EQ(terug4->DoelGroepLeerling(), 2);
    EXPECT_EQ(terug4->SoortDeeltijdsOnderwijs(), 3);
    EXPECT_EQ(terug4->GraadDBSO(), QLatin1Char('M'));
    EXPECT_EQ(terug4->ThuisTaalNL(), QLatin1Char('N'));
    EXPECT_EQ(terug4->GetuigSchrift2GDBSO(), QLatin1Char('J'));
    EXPECT_EQ(terug4->VorigeHoofdStructuur(), hs313);
    EXPECT_EQ(terug4->VorigeAdmgroep(), 25002);

    // From 2008 on 47, 71, 107 and 108 are blanks; position 105 is a blank in
    // version 5 and the alternating-training certificate in version 6.
    TOud vijf(QDate(2009, 10, 1));
    TOud zes(QDate(2010, 10, 1));
    // Pointers, because a list of the objects themselves would hold copies and the setters would
    // not reach vijf and zes.
    for (TOud* opbouw : {&vijf, &zes}) {
        opbouw->Lijn->SetDoelGroepLeerling(2);
        opbouw->Lijn->SetSoortDeeltijdsOnderwijs(3);
        opbouw->Lijn->SetGraadDBSO(QLatin1Char('M'));
        opbouw->Lijn->SetStudiebewijsAB(QLatin1Char('A'));
        opbouw->Lijn->SetThuisTaalNL(QLatin1Char('J'));
        opbouw->Lijn->SetGetuigSchrift2GDBSO(QLatin1Char('J'));
        // This date lies before the school year of zes, which does not matter here: the test
        // writes and reads without calling Check.
        opbouw->Lijn->SetDatumEersteInschrijving(QDate(2009, 9, 2));
    }
    const QString tekst5 = vijf.Lijn->GetLine();
    const QString tekst6 = zes.Lijn->GetLine();
    for (const QString& tekst : {tekst5, tekst6}) {
        EXPECT_EQ(tekst.mid(46, 1), QStringLiteral(" "));
        EXPECT_EQ(tekst.mid(70, 1), QStringLiteral(" "));
        EXPECT_EQ(tekst.mid(106, 2), QStringLiteral("  "));
        EXPECT_EQ(tekst.mid(109, 10), QStringLiteral("02.09.2009"));
        // Positions 120 to 122 come from the constructor: not homeless, not travelling, GOK data
        // available.
        EXPECT_EQ(tekst.mid(119, 3), QStringLiteral("NNJ"));
    }
    EXPECT_EQ(tekst5.mid(104, 1), QStringLiteral(" "));
    // Both M and A were set, and version 6 writes the certificate. The grade M does not reach the
    // text, which is why reading it back below gives A for both properties.
    EXPECT_EQ(tekst6.mid(104, 1), QStringLiteral("A"));

    // The blanks read back as no value, without reading errors.
    auto terug5 = vijf.LeesTerug(tekst5);
    EXPECT_TRUE(terug5->Errors().isEmpty()) << Fouten(*terug5).toStdString();
    // A blank gives -1, not 0 and not the 3 that was set before writing. Code that reads these
    // versions has to tell "no value" from a real zero.
    EXPECT_EQ(terug5->SoortDeeltijdsOnderwijs(), -1);
    EXPECT_EQ(terug5->DatumEersteInschrijving(), QDate(2009, 9, 2));
    EXPECT_EQ(terug5->GetLine(), tekst5);

    // Version 6 reads 105 into both properties.
    auto terug6 = zes.LeesTerug(tekst6);
    EXPECT_TRUE(terug6->Errors().isEmpty()) << Fouten(*terug6).toStdString();
    EXPECT_EQ(terug6->StudiebewijsAB(), QLatin1Char('A'));
    EXPECT_EQ(terug6->GraadDBSO(), QLatin1Char('A'));
    EXPECT_EQ(terug6->GetLine(), tekst6);
}

TEST(TOudeSOInschrijvingsLijn, CheckRulesByCase)
{
    const auto ongeldig = [](const char* veld, const char* waarde) {
        return QStringLiteral("Ongeldige waarde voor %1: %2").arg(QString::fromUtf8(veld), QString::fromUtf8(waarde));
    };
    const struct
    {
        const char* Naam;
        QDate Telling;
        // There is no column for structure or message class: these cases are all 311 lines in an
        // ordinary count, and just the date and the properties vary.
        std::function<void(TOudeSOInschrijvingsLijn&)> Wijzig;
        QStringList Verwacht;
    } gevallen[] = {
        {"valid", QDate(2010, 10, 1), [](TOudeSOInschrijvingsLijn&) {}, {}},
        {"previous 313 in 2008", QDate(2008, 10, 1),
         [](TOudeSOInschrijvingsLijn& l) {
             l.SetDatumEersteInschrijving(QDate(2008, 9, 1));
             // Structure 313 is still accepted as previous enrolment in the 2008 count and refused
             // in the 2009 count of the next case.
             l.SetVorigeHoofdStructuur(hs313);
         },
         {}},
        {"previous 313 in 2009", QDate(2009, 10, 1),
         [](TOudeSOInschrijvingsLijn& l) {
             l.SetDatumEersteInschrijving(QDate(2009, 9, 1));
             l.SetVorigeHoofdStructuur(hs313);
         },
         {ongeldig("hoofdstructuur vorige inschrijving", "313")}},
        {"previous 211 with group 999999", QDate(2010, 10, 1),
         [](TOudeSOInschrijvingsLijn& l) {
             l.SetVorigeHoofdStructuur(hs211);
             // After structure 211 the group 999999 passes as "none", whereas a real number such
             // as 12345 in the next case must not be filled in.
             l.SetVorigeAdmgroep(999999);
         },
         {}},
        {"previous 211 with group 12345", QDate(2010, 10, 1),
         [](TOudeSOInschrijvingsLijn& l) {
             l.SetVorigeHoofdStructuur(hs211);
             l.SetVorigeAdmgroep(12345);
         },
         {QStringLiteral("Administratieve groep vorige inschrijving mag niet ingevuld")}},
        {"previous 311 of a pupil without number", QDate(2010, 10, 1),
         [](TOudeSOInschrijvingsLijn& l) {
             // The case receives the line alone, so it finds the pupil through the message. Index
             // 1 must be the identification line, or the cast gives null. Without an
             // identification number, the details of the previous enrolment become required.
             dynamic_cast<TIdentificatieLijn*>(l.Bericht()->GetLine(1))->SetIdentificatieNummer(-1);
             l.SetVorigeHoofdStructuur(hs311);
             // Here 999999 does not satisfy the rule: it is reported as a missing institution, in
             // the same way as the group that was never set.
             l.SetVorigeInstelling(999999);
             l.SetVorigAttest(5);
         },
         {QStringLiteral("Instellingsnummer vorige inschrijving is verplicht"),
          QStringLiteral("Administratieve groep vorige inschrijving is verplicht"),
          ongeldig("attest vorige inschrijving", "5")}},
        {"previous 311 up to 2007 in a count", QDate(2006, 10, 1),
         [](TOudeSOInschrijvingsLijn& l) {
             // A 2006 count falls under the rules up to 2007, so the values that MaakGeldig chose
             // for 2010 are replaced. With an institution and attest 2 the line passes even though
             // no previous group is given.
             l.SetDatumEersteInschrijving(QDate());
             l.SetSoortDeeltijdsOnderwijs(0);
             l.SetThuisTaalNL(QLatin1Char(' '));
             l.SetBasisOnderwijsNL(QLatin1Char(' '));
             l.SetDoelGroepLeerling(2);
             l.SetVorigeHoofdStructuur(hs311);
             l.SetVorigeInstelling(108233);
             l.SetVorigAttest(2);
         },
         {}},
        {"previous 311 up to 2007 without institution", QDate(2006, 10, 1),
         [](TOudeSOInschrijvingsLijn& l) {
             l.SetSoortDeeltijdsOnderwijs(0);
             l.SetThuisTaalNL(QLatin1Char(' '));
             l.SetBasisOnderwijsNL(QLatin1Char(' '));
             l.SetDoelGroepLeerling(2);
             l.SetVorigeHoofdStructuur(hs311);
             // The reverse of the case above: a group but no institution. The institution is now
             // reported as missing, and attest 2, accepted there, is refused as well.
             l.SetVorigeAdmgroep(25002);
             l.SetVorigAttest(2);
         },
         {QStringLiteral("Instellingsnummer vorige inschrijving is verplicht"),
          ongeldig("attest vorige inschrijving", "2")}},
        {"top sport in a group that requires it", QDate(2010, 10, 1),
         [](TOudeSOInschrijvingsLijn& l) {
             l.SetHuidigeAdmGroep(33211);
             l.SetSportStatuut(QLatin1Char('A'));
             // Group 33211 requires top sport and accepts this combination. Group 33213 further
             // down requires it too, and 33210 does not admit it, so the rule goes by the exact
             // group number and not by a range.
             l.SetSoortSport(17);
         },
         {}},
        {"top sport kind 0 where required", QDate(2010, 10, 1),
         [](TOudeSOInschrijvingsLijn& l) {
             l.SetHuidigeAdmGroep(33213);
             // The kind keeps the 0 from the constructor. That is right with a blank status, but
             // not once a status is given.
             l.SetSportStatuut(QLatin1Char('B'));
         },
         {ongeldig("Soort topsport", "0")}},
        {"top sport in group 33210", QDate(2010, 10, 1),
         [](TOudeSOInschrijvingsLijn& l) {
             l.SetHuidigeAdmGroep(33210);
             l.SetSportStatuut(QLatin1Char('A'));
             l.SetSoortSport(1);
         },
         {QStringLiteral("Geen topsportstatuut toegelaten bij deze adm. groep."),
          QStringLiteral("Geen soort topsport toegelaten bij deze adm. groep.")}},
        {"contract and special type outside part-time", QDate(2010, 10, 1),
         [](TOudeSOInschrijvingsLijn& l) {
             // Both codes are shown in two digits in the messages: 3 as "03" and 2 as "02".
             l.SetSoortContract(3);
             l.SetTypeBO(2);
         },
         {ongeldig("Soort contract", "03"), ongeldig("type buitengewoon onderwijs", "02")}},
        {"certificates outside a certificate message", QDate(2010, 10, 1),
         [](TOudeSOInschrijvingsLijn& l) {
             l.SetLaatsteStudieBewijs(5);
             l.SetDiplomaVerpleegkunde(QLatin1Char('J'));
             l.SetBehaaldCertificaat(QLatin1Char('D'));
             // Unlike its neighbours, this message does not repeat the value. The five messages
             // follow the order of the check, with the nursing status last.
             l.SetBehaaldAttest(1);
             l.SetStatuutVerpleegkunde(1);
         },
         {ongeldig("laatst behaald studiebewijs", "05"), ongeldig("diploma verpleegkunde", "J"),
          ongeldig("behaald certificaat", "D"), QStringLiteral("Behaald attest mag niet ingevuld zijn"),
          ongeldig("Statuut verpleegkunde mag niet ingevuld zijn", "1")}},
        {"alternating training certificate outside its groups", QDate(2010, 10, 1),
         [](TOudeSOInschrijvingsLijn& l) { l.SetStudiebewijsAB(QLatin1Char('a')); },
         {ongeldig("Studiebewijs alternerende beroepsopleiding (toegestaan: \" \")", "\"A\"")}},
        {"Dutch-language group", QDate(2010, 10, 1),
         [](TOudeSOInschrijvingsLijn& l) { l.SetHuidigeAdmGroep(29141); },
         {ongeldig("Getuigschrift Basisonderwijs Nederlandstalig onderwijs", "")}},
        {"Dutch-language group with certificate", QDate(2010, 10, 1),
         [](TOudeSOInschrijvingsLijn& l) {
             l.SetHuidigeAdmGroep(30458);
             l.SetBasisOnderwijsNL(QLatin1Char('J'));
         },
         {}},
        {"GOK missing from 2008", QDate(2010, 10, 1),
         [](TOudeSOInschrijvingsLijn& l) { l.SetGOKBeschikbaar(ebEmpty); },
         {QStringLiteral("GOK Beschikbaarheid mag niet leeg zijn")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TOud opbouw(g.Telling);
        // Unlike the version 7 table, the loop does not adapt the first enrolment to the counting
        // date; a case that needs another date sets it in its own change, which therefore runs
        // last.
        MaakGeldig(opbouw);
        g.Wijzig(*opbouw.Lijn);
        EXPECT_EQ(opbouw.Check(), g.Verwacht);
    }
}

TEST(TOudeSOInschrijvingsLijn, NursingGroupsBelongToNursingMessagesInVersion3)
{
    // 1 February 2004 falls in version 3, which applies from 1 September 2003 to 30 September
    // 2004.
    TOud module(QDate(2004, 2, 1), hs311, BerichtClass<TLeerlingModuleVerplTellingBericht>());
    module.Lijn->SetHuidigeAdmGroep(32990);
    // Filters on the combination rule, since the line is not otherwise made valid and other
    // messages are of no interest here.
    EXPECT_TRUE(module.Check().filter(QStringLiteral("Combinatie")).isEmpty());

    TOud telling(QDate(2004, 2, 1));
    // A nursing group in an ordinary count: the combination of event and group is refused, and
    // reported exactly once.
    telling.Lijn->SetHuidigeAdmGroep(33076);
    EXPECT_EQ(telling.Check().filter(QStringLiteral("Combinatie")),
              QStringList{QStringLiteral("Combinatie van soort gebeurtenis en administratieve groep niet toegelaten")});
}
