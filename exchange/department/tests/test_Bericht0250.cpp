/*
 * Checks the enrolment line of a primary count in its three record versions: which version a count
 * date calls for, how each is written and read back, and which errors its Check reports.
 * TInschrijvingOpbouw builds a finished message with a valid pupil and enrolment; a test spoils
 * one or two values and compares the list of errors, mostly in full. Count date and main structure
 * are chosen at construction because version and rules follow from them. Questions about schools
 * and groups go through callbacks on the Zending, which a test sets before calling Check.
 */
#include "Bericht0250.h"
#include "Tellingtestdata.h"

#include "comn/Qumoutils.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Tellingtest;

namespace {

// A primary count holding one pupil: identification, then enrolment.
struct TInschrijvingOpbouw
{
    // The message is created with the address of this member, so the struct must not be copied or
    // moved while its pointers are in use.
    TZerozuZending Zending;
    TLeerlingTellingBOBericht* Bericht = nullptr;
    TIdentificatieLijn* Leerling = nullptr;
    TBOInschrijvingsLijn* Lijn = nullptr;

    // The defaults give an ordinary primary pupil in a version 3 line. An earlier date gives
    // version 1 or 2, and 221 brings in the rules for special education.
    explicit TInschrijvingOpbouw(const QDate& datum = QDate(2020, 10, 1), THoofdStructuur hs = hs211)
    {
        Zending.SetInstellingsNummer(Instelling);
        Bericht = new TLeerlingTellingBOBericht(&Zending);
        MaakHeader(Bericht, hs, datum);
        // The pupil goes in before the enrolment, and the enrolment finds it again:
        // FlagsByPosition expects Identificatierecord() to return exactly this line.
        Leerling = MaakLeerling(Bericht, hs);
        Lijn = MaakInschrijving(Bericht, hs);
        SluitAf(Bericht);
    }

    QStringList Check()
    {
        Lijn->Check();
        return Lijn->Errors();
    }

    // The line read back into a new line of the same message.
    std::unique_ptr<TBOInschrijvingsLijn> LeesTerug(const QString& tekst)
    {
        // Uses the same Zending but a null second argument, so the result is not the line held in
        // Lijn. The caller owns it and must let it go before the TInschrijvingOpbouw that made it.
        std::unique_ptr<TBOInschrijvingsLijn> terug(
            TZendingLijn::Create<TBOInschrijvingsLijn>(&Zending, nullptr));
        terug->SetAsString(tekst);
        return terug;
    }
};

} // namespace

// The dates lie on either side of each change: 30 September 2006 is still version 1 and 1 October
// version 2; 31 August 2007 is still version 2 and 1 September version 3. The number of fields
// grows from 18 to 20 to 40, yet the text stays 210 characters.
TEST(TBOInschrijvingsLijn, VersionFollowsTheCountDateForNewLinesAndTheCheck)
{
    const struct
    {
        QDate Telling;
        int Versie;
        int Velden;
    } gevallen[] = {
        {QDate(2004, 2, 1), 1, 18},  {QDate(2006, 2, 1), 1, 18},  {QDate(2006, 9, 30), 1, 18},
        {QDate(2006, 10, 1), 2, 20}, {QDate(2007, 2, 1), 2, 20},  {QDate(2007, 8, 31), 2, 20},
        {QDate(2007, 9, 1), 3, 40},  {QDate(2020, 10, 1), 3, 40},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Telling.toString(Qt::ISODate).toStdString());
        // Asks the static function first and then a line built for the same date, so that both
        // ways of arriving at a version must agree.
        EXPECT_EQ(TBOInschrijvingsLijn::VersieVoorTellingsDatum(g.Telling), g.Versie);
        TInschrijvingOpbouw opbouw(g.Telling);
        EXPECT_EQ(opbouw.Lijn->VersieNummer(), g.Versie);
        EXPECT_EQ(opbouw.Lijn->GetFieldCount(), g.Velden);
        EXPECT_EQ(opbouw.Lijn->GetLine().size(), 210);
        // A register number of the year 2000, which precedes all the count dates in the table.
        opbouw.Lijn->SetStamboekNummer(100000001);
        opbouw.Check();
        EXPECT_TRUE(opbouw.Lijn->Errors().filter(QStringLiteral("recordversie")).isEmpty())
            << opbouw.Lijn->Errors().join(QLatin1Char('|')).toStdString();
    }

    // A line of the wrong version for its count date.
    TInschrijvingOpbouw opbouw(QDate(2020, 10, 1));
    // Version 2 ended in 2007, so Check must refuse it for a count in 2020: it derives the version
    // from the count date instead of accepting the one in the line.
    opbouw.Lijn->SetVersieNummer(2);
    opbouw.Check();
    EXPECT_EQ(opbouw.Lijn->Errors().filter(QStringLiteral("recordversie")),
              QStringList{QStringLiteral("Ongeldige recordversie: 2")});
}

TEST(TBOInschrijvingsLijn, ThreeVersionsWrittenAndReadBack)
{
    // Version 3 without previous group, institution or other language.
    TInschrijvingOpbouw drie;
    // Unset numbers are written as nines: the previous group and institution take six each, hence
    // twelve in a row, and the other language takes four. Reading gives 999999 and 9999, not -1,
    // so the text survives a round trip although the values do not.
    drie.Lijn->SetVorigeInstelling(-1);
    const QString tekst3 = drie.Lijn->GetLine();
    EXPECT_EQ(tekst3.mid(51, 12), QStringLiteral("999999999999"));
    EXPECT_EQ(tekst3.mid(63, 1), QStringLiteral("0"));
    EXPECT_EQ(tekst3.mid(64, 4), QStringLiteral("9999"));
    // Homeless, travelling, GOK available, then the sixteen languages.
    EXPECT_EQ(tekst3.mid(68, 20), QStringLiteral("NNJJNNNNNNNNNNNNNNN3"));
    // The flags and the mother's level end at offset 88, and 210 - 88 leaves 122 blanks.
    EXPECT_EQ(tekst3.mid(88), QString(122, QLatin1Char(' ')));
    EXPECT_EQ(drie.Lijn->GetFieldNames(22), QStringLiteral("GOK gegevens beschikbaar"));
    EXPECT_EQ(drie.Lijn->GetFieldNames(32), QStringLiteral("Spreektaal broer/zus frans"));
    EXPECT_EQ(drie.Lijn->GetFieldNames(39), QStringLiteral("Opleidingsniveau moeder"));

    auto terug3 = drie.LeesTerug(tekst3);
    EXPECT_TRUE(terug3->Errors().isEmpty()) << terug3->Errors().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(terug3->GetLine(), tekst3);
    EXPECT_EQ(terug3->VorigeInstelling(), 999999);
    EXPECT_EQ(terug3->VorigeAdmgroep(), 999999);
    EXPECT_EQ(terug3->TaalinitiatieAndere(), 9999);
    EXPECT_EQ(terug3->GOKBeschikbaar(), ebTrue);
    EXPECT_EQ(terug3->Thuisloos(), ebFalse);
    EXPECT_EQ(terug3->SpreektaalMoederNederlands(), ebTrue);
    EXPECT_EQ(terug3->SpreektaalVriendenGeen(), ebFalse);
    EXPECT_EQ(terug3->OpleidingsNiveauMoeder(), 3);

    // The flags at 69-87 go to positions 1, 2, 0 and 5 to 20.
    QString vlaggen = tekst3;
    vlaggen.replace(68, 19, QStringLiteral("J NjJ nNNNNNNNNNNNx"));
    auto gelezen = drie.LeesTerug(vlaggen);
    // Traced through the text: the first J goes to position 1, the blank to 2, N to 0, then j, J,
    // blank and n to 5, 6, 7 and 8. Small letters count as capitals, while a blank or an unknown
    // letter such as the final x gives ebEmpty.
    EXPECT_EQ(gelezen->GetBit(1), ebTrue);
    EXPECT_EQ(gelezen->GetBit(2), ebEmpty);
    EXPECT_EQ(gelezen->GetBit(0), ebFalse);
    EXPECT_EQ(gelezen->GetBit(5), ebTrue);
    EXPECT_EQ(gelezen->GetBit(6), ebTrue);
    EXPECT_EQ(gelezen->GetBit(7), ebEmpty);
    EXPECT_EQ(gelezen->GetBit(8), ebFalse);
    EXPECT_EQ(gelezen->GetBit(20), ebEmpty);
    // Positions 3 and 4 have no character in the line, so reading leaves them empty.
    EXPECT_EQ(gelezen->GetBit(3), ebEmpty);

    // Version 2: language initiation, no flags.
    TInschrijvingOpbouw twee(QDate(2007, 2, 1));
    twee.Lijn->SetTaalInitiatieFrans(true);
    twee.Lijn->SetTaalinitiatieAndere(59);
    const QString tekst2 = twee.Lijn->GetLine();
    EXPECT_EQ(tekst2.mid(4, 2), QStringLiteral("02"));
    EXPECT_EQ(tekst2.mid(49, 2), QStringLiteral("09"));
    // One digit for French initiation, then the other language in four places: 1 and 0059.
    EXPECT_EQ(tekst2.mid(63, 5), QStringLiteral("10059"));
    EXPECT_EQ(tekst2.mid(68), QString(142, QLatin1Char(' ')));
    auto terug2 = twee.LeesTerug(tekst2);
    EXPECT_TRUE(terug2->Errors().isEmpty()) << terug2->Errors().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(terug2->GetLine(), tekst2);
    EXPECT_TRUE(terug2->TaalInitiatieFrans());
    EXPECT_EQ(terug2->TaalinitiatieAndere(), 59);
    for (int bit = 0; bit < TInschrijvingsLijn::BitCount; ++bit)
        EXPECT_EQ(terug2->GetBit(bit), ebEmpty) << bit;
    QString vervuild2 = tekst2;
    // Spoils one character in the unused tail. The message quotes the tail without its blanks, and
    // 142 is the length of that tail, from offset 68 to 210, not the place of the X.
    vervuild2[150] = QLatin1Char('X');
    auto slecht2 = twee.LeesTerug(vervuild2);
    EXPECT_EQ(slecht2->Errors(), QStringList{QStringLiteral(
                                     "TBOInschrijvingsLijn : Einde lijn bevat onzin: \"X\" (142 van 210)")});

    // Version 1: the newly-arrived code, nothing after position 63.
    TInschrijvingOpbouw een(QDate(2005, 10, 1));
    // Set on purpose although version 1 has no room for it: the text must stay blank from offset
    // 63, and the value must come back as false.
    een.Lijn->SetTaalInitiatieFrans(true);
    const QString tekst1 = een.Lijn->GetLine();
    EXPECT_EQ(tekst1.mid(4, 2), QStringLiteral("01"));
    EXPECT_EQ(tekst1.mid(49, 2), QStringLiteral("09"));
    EXPECT_EQ(tekst1.mid(63), QString(147, QLatin1Char(' ')));
    auto terug1 = een.LeesTerug(tekst1);
    EXPECT_TRUE(terug1->Errors().isEmpty()) << terug1->Errors().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(terug1->GetLine(), tekst1);
    EXPECT_FALSE(terug1->TaalInitiatieFrans());
    QString vervuild1 = tekst1;
    // In version 2 a 1 at this offset means French initiation; in version 1 it is the first
    // character past the last field and therefore an error.
    vervuild1[63] = QLatin1Char('1');
    EXPECT_EQ(een.LeesTerug(vervuild1)->Errors().size(), 1);
}

TEST(TInschrijvingsLijn, FlagsByPosition)
{
    TInschrijvingOpbouw opbouw;
    // Valid positions run from 0 to 31. This is the highest; 32 and -1 must throw instead of
    // touching anything outside the set.
    opbouw.Lijn->Setbit(31, ebTrue);
    EXPECT_EQ(opbouw.Lijn->GetBit(31), ebTrue);
    opbouw.Lijn->SetSpreektaalBroerZusAndere(ebTrue);
    // The languages start at position 5 with four for each person, in the order Dutch, French,
    // other, none. Mother takes 5 to 8 and father 9 to 12, so "other" for brother or sister is 13
    // + 2 = 15.
    EXPECT_EQ(opbouw.Lijn->GetBit(15), ebTrue);
    EXPECT_THROW(opbouw.Lijn->GetBit(32), EQumoError);
    EXPECT_THROW(opbouw.Lijn->Setbit(-1, ebTrue), EQumoError);
    EXPECT_EQ(opbouw.Lijn->Identificatierecord(), opbouw.Leerling);

    // A new line: every flag empty and every number unset.
    std::unique_ptr<TBOInschrijvingsLijn> nieuw(
        TZendingLijn::Create<TBOInschrijvingsLijn>(&opbouw.Zending, nullptr));
    for (int bit = 0; bit < TInschrijvingsLijn::BitCount; ++bit)
        EXPECT_EQ(nieuw->GetBit(bit), ebEmpty) << bit;
    EXPECT_EQ(nieuw->VorigeInstelling(), -1);
    EXPECT_EQ(nieuw->TaalinitiatieAndere(), -1);
    EXPECT_FALSE(nieuw->TaalInitiatieFrans());
    // A line that was not placed in a message has no pupil before it, so null is the answer and
    // callers must allow for it.
    EXPECT_EQ(nieuw->Identificatierecord(), nullptr);
}

// Each row changes a valid line through Zet and lists all the errors expected. An empty Zet leaves
// the line as built, which is enough for a failure where the structure itself makes a standard
// value wrong: 52 as Levensbeschouwing suits 211 but not 111, and a VerblijfsRegeling of 0 suits
// 211 but not 221.
TEST(TInschrijvingsLijn, EnrolmentRules)
{
    const QString levensbeschouwingUitleg =
        QStringLiteral(". Controleer de levensbeschouwing op de loopbaan (tabblad telling) die geldig is op "
                       "de tellingsdatum.");
    const struct
    {
        const char* Naam;
        THoofdStructuur HS;
        std::function<void(TBOInschrijvingsLijn&)> Zet;
        QStringList Fouten;
    } gevallen[] = {
        {"goed", hs211, [](TBOInschrijvingsLijn&) {}, {}},
        {"geen vestiging",
         hs211,
         [](TBOInschrijvingsLijn& l) { l.SetVestigingsPlaats(-1); },
         {QStringLiteral("Vestigingsplaats is verplicht")}},
        {"vestiging 0",
         hs211,
         [](TBOInschrijvingsLijn& l) { l.SetVestigingsPlaats(0); },
         {QStringLiteral("Vestigingsplaats mag niet 000 zijn")}},
        {"geen groep",
         hs211,
         [](TBOInschrijvingsLijn& l) { l.SetHuidigeAdmGroep(-1); },
         {QStringLiteral("Administratieve groep is verplicht")}},
        {"groep van secundair",
         hs211,
         [](TBOInschrijvingsLijn& l) { l.SetHuidigeAdmGroep(31000); },
         {QStringLiteral("Administratieve groep 031000 is niet gekend in hoofdstructuur 211")}},
        {"financierbaarheid 99 lager",
         hs211,
         [](TBOInschrijvingsLijn& l) { l.SetFinancierBaarheid(99); },
         {QStringLiteral("Ongeldige waarde voor financierbaarheid: 99")}},
        {"financierbaarheid 99 kleuter",
         hs111,
         [](TBOInschrijvingsLijn& l) {
             // 99 is accepted for 111, whereas the row before refuses it for 211. The built value
             // of 52 must go too, because 111 would report it as a second error.
             l.SetFinancierBaarheid(99);
             l.SetLevensbeschouwing(0);
         },
         {}},
        {"financierbaarheid 4",
         hs111,
         [](TBOInschrijvingsLijn& l) {
             l.SetFinancierBaarheid(4);
             l.SetLevensbeschouwing(0);
         },
         {QStringLiteral("Ongeldige waarde voor financierbaarheid: 04")}},
        {"levensbeschouwing kleuter",
         hs111,
         [](TBOInschrijvingsLijn&) {},
         {QStringLiteral("Ongeldige waarde voor Levensbeschouwing: 0052") + levensbeschouwingUitleg}},
        {"levensbeschouwing 63 lager",
         hs211,
         [](TBOInschrijvingsLijn& l) { l.SetLevensbeschouwing(63); },
         {QStringLiteral("Ongeldige waarde voor Levensbeschouwing: 0063") + levensbeschouwingUitleg}},
        {"levensbeschouwing 9999", hs211, [](TBOInschrijvingsLijn& l) { l.SetLevensbeschouwing(9999); }, {}},
        {"verblijf 1 gewoon",
         hs211,
         [](TBOInschrijvingsLijn& l) { l.SetVerblijfsRegeling(1); },
         {QStringLiteral("Ongeldige waarde voor verblijfsregeling: 01")}},
        {"verblijf 0 buitengewoon",
         hs221,
         [](TBOInschrijvingsLijn&) {},
         {QStringLiteral("Ongeldige waarde voor verblijfsregeling: 00")}},
        {"verblijf 8 buitengewoon", hs221, [](TBOInschrijvingsLijn& l) { l.SetVerblijfsRegeling(8); }, {}},
        {"verblijf 9",
         hs221,
         [](TBOInschrijvingsLijn& l) { l.SetVerblijfsRegeling(9); },
         {QStringLiteral("Ongeldige waarde voor verblijfsregeling: 09")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TInschrijvingOpbouw opbouw(QDate(2020, 10, 1), g.HS);
        // Places group 31000 in 311 and answers unknown for any other. A known, different
        // structure is an error, while the unknown answer lets the standard groups in the
        // remaining rows pass.
        opbouw.Zending.OnGetAdmGroepInfo = [](TAdmgroepInfo& info) {
            info.hoofdstr = info.AdmGroepCode == 31000 ? hs311 : hsOnbekend;
        };
        if (Admtypes::HSBuitengewoonOnderwijs.contains(g.HS)) {
            // No GOK data in special education outside the listed schools.
            opbouw.Lijn->SetThuisloos(ebEmpty);
            // Together with the neighbouring lines this empties what an ordinary line has filled
            // in. Otherwise every 221 row would also report GOK fields that may not be filled.
            opbouw.Lijn->SetTrekkendeBevolking(ebEmpty);
            opbouw.Lijn->SetGOKBeschikbaar(ebEmpty);
            for (int bit = TInschrijvingsLijn::bitEersteSpreektaal;
                 bit <= TInschrijvingsLijn::bitLaatsteSpreektaal; ++bit)
                opbouw.Lijn->Setbit(bit, ebEmpty);
            opbouw.Lijn->SetOpleidingsNiveauMoeder(-1);
        }
        // Comes after the clearing, so that the row has the last word on the line.
        g.Zet(*opbouw.Lijn);
        EXPECT_EQ(opbouw.Check(), g.Fouten);
    }
}

// For 221 the institution decides. 25321 must say whether GOK data are available: if so, all
// languages and the mother's level are required; if not, none may be filled. 25322 must leave
// everything empty, the availability flag included. The messages name just the fields at fault.
TEST(TBOInschrijvingsLijn, GOKDataBySchool)
{
    // Empties every GOK field and sets VerblijfsRegeling to 1, since 221 refuses 0. The table's
    // lambdas hold this by reference, which works because both live until the end of the test.
    const auto leeg = [](TBOInschrijvingsLijn& l) {
        l.SetThuisloos(ebEmpty);
        l.SetTrekkendeBevolking(ebEmpty);
        l.SetGOKBeschikbaar(ebEmpty);
        for (int bit = TInschrijvingsLijn::bitEersteSpreektaal;
             bit <= TInschrijvingsLijn::bitLaatsteSpreektaal; ++bit)
            l.Setbit(bit, ebEmpty);
        l.SetOpleidingsNiveauMoeder(-1);
        l.SetVerblijfsRegeling(1);
    };
    // All sixteen names in the order of their positions, as the message lists them when not one
    // has been filled in.
    const QString alleTalen = QStringLiteral("Spreektaal Moeder Nederlands, Spreektaal Moeder Frans, "
                                             "Spreektaal Moeder Andere, Spreektaal Moeder Geen, "
                                             "Spreektaal Vader Nederlands, Spreektaal Vader Frans, "
                                             "Spreektaal Vader Andere, Spreektaal Vader Geen, "
                                             "Spreektaal Broer Zus Nederlands, Spreektaal Broer Zus Frans, "
                                             "Spreektaal Broer Zus Andere, Spreektaal Broer Zus Geen, "
                                             "Spreektaal Vrienden Nederlands, Spreektaal Vrienden Frans, "
                                             "Spreektaal Vrienden Andere, Spreektaal Vrienden Geen");
    const struct
    {
        const char* Naam;
        int Instelling;
        std::function<void(TBOInschrijvingsLijn&)> Zet;
        QStringList Fouten;
    } gevallen[] = {
        // 25321 must report GOK data for its special-education pupils.
        {"25321 volledig",
         25321,
         [](TBOInschrijvingsLijn& l) {
             l.SetVerblijfsRegeling(1);
             l.SetThuisloos(ebEmpty);
             l.SetTrekkendeBevolking(ebEmpty);
         },
         {}},
        {"25321 zonder", 25321, leeg, {QStringLiteral("Gok Beschikbaar is verplicht")}},
        {"25321 niet beschikbaar met talen",
         25321,
         [&](TBOInschrijvingsLijn& l) {
             leeg(l);
             // "Not available" is combined here with one language and a level, and the message
             // must name exactly those two.
             l.SetGOKBeschikbaar(ebFalse);
             l.SetSpreektaalVaderFrans(ebTrue);
             l.SetOpleidingsNiveauMoeder(2);
         },
         {QStringLiteral(
             "GOK velden (Spreektaal Vader Frans, Opleidingsniveau Moeder) mogen niet ingevuld zijn")}},
        {"25321 beschikbaar zonder talen",
         25321,
         [&](TBOInschrijvingsLijn& l) {
             leeg(l);
             l.SetGOKBeschikbaar(ebTrue);
         },
         {QStringLiteral("GOK velden (%1, Opleidingsniveau Moeder) moeten ingevuld zijn").arg(alleTalen)}},
        {"25321 niveau 7",
         25321,
         [](TBOInschrijvingsLijn& l) {
             l.SetVerblijfsRegeling(1);
             l.SetThuisloos(ebEmpty);
             l.SetTrekkendeBevolking(ebEmpty);
             // A level of 7 counts as filled in but is out of range, so it gets a message of its
             // own; -1 in the next row counts as missing.
             l.SetOpleidingsNiveauMoeder(7);
         },
         {QStringLiteral("Verkeerde waarde voor Opleidingsniveau Moeder (7)")}},
        {"25321 niveau -1",
         25321,
         [](TBOInschrijvingsLijn& l) {
             l.SetVerblijfsRegeling(1);
             l.SetThuisloos(ebEmpty);
             l.SetTrekkendeBevolking(ebEmpty);
             l.SetOpleidingsNiveauMoeder(-1);
         },
         {QStringLiteral("GOK velden (Opleidingsniveau Moeder) moeten ingevuld zijn")}},
        // 25322 is not among them: nothing may be filled.
        {"25322 zonder", 25322, leeg, {}},
        {"25322 met vlag",
         25322,
         [&](TBOInschrijvingsLijn& l) {
             leeg(l);
             l.SetGOKBeschikbaar(ebFalse);
         },
         {QStringLiteral("GOB beschikbaarheid moet leeg zijn")}},
        {"25322 met talen",
         25322,
         [&](TBOInschrijvingsLijn& l) {
             leeg(l);
             // Filled in means anything but ebEmpty, so an answer of no is just as wrong here as
             // yes.
             l.SetSpreektaalMoederGeen(ebFalse);
             l.SetOpleidingsNiveauMoeder(1);
         },
         {QStringLiteral(
             "De GOK velden (Spreektaal Moeder Geen, Opleidingsniveau Moeder) mogen niet ingevuld zijn")}},
        {"25322 thuisloos",
         25322,
         [&](TBOInschrijvingsLijn& l) {
             leeg(l);
             l.SetThuisloos(ebFalse);
             l.SetTrekkendeBevolking(ebTrue);
         },
         {QStringLiteral("Thuisloos moet leeg zijn"), QStringLiteral("Trekkende Bevolking moet leeg zijn")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TInschrijvingOpbouw opbouw(QDate(2020, 10, 1), hs221);
        // The sender and the line must change together. With only one of them set, the institution
        // numbers would differ and the mismatch error would join the list.
        opbouw.Zending.SetInstellingsNummer(g.Instelling);
        opbouw.Lijn->SetInstellingsNummer(g.Instelling);
        g.Zet(*opbouw.Lijn);
        EXPECT_EQ(opbouw.Lijn->GOKVerplichting(), g.Instelling == 25321);
        EXPECT_EQ(opbouw.Check(), g.Fouten);
    }

    // Ordinary education always reports them, homeless and travelling too.
    TInschrijvingOpbouw gewoon(QDate(2020, 10, 1), hs211);
    // The opposite of the special-education rows: for 211 an empty answer to these two questions
    // is itself an error.
    gewoon.Lijn->SetThuisloos(ebEmpty);
    gewoon.Lijn->SetTrekkendeBevolking(ebEmpty);
    EXPECT_EQ(gewoon.Check(), (QStringList{QStringLiteral("Thuisloos is verplicht"),
                                           QStringLiteral("Trekkende Bevolking is verplicht")}));

    // The listed groups count as well.
    TInschrijvingOpbouw groep(QDate(2020, 10, 1), hs121);
    // The institution is still the standard one and the structure is 121, so here the obligation
    // comes from the group number.
    groep.Lijn->SetHuidigeAdmGroep(15072);
    EXPECT_TRUE(groep.Lijn->GOKVerplichting());
}

// Another language needs French initiation first. Version 3 also accepts French as second
// language, so 859 passes with Tweede 2; version 2 does not, so 59 fails there with the same
// Tweede. The value 9999 passes without French, and 100 is refused even with it. Teaching language
// and second language must differ.
TEST(TBOInschrijvingsLijn, LanguageRules)
{
    const QString teken3 = QStringLiteral("Er mag alleen een andere taal initiatie ingevuld worden indien "
                                          "taalinitiatie Frans of tweede taal Frans (2) is.");
    const QString teken12 = QStringLiteral(
        "Er mag alleen een andere taal initiatie ingevuld worden indien taalinitiatie Frans is.");
    const struct
    {
        const char* Naam;
        QDate Telling;
        int Onderwijs;
        int Tweede;
        bool Frans;
        int Andere;
        QStringList Fouten;
    } gevallen[] = {
        {"gewoon", QDate(2020, 10, 1), 1, 2, false, -1, {}},
        {"tweede 9", QDate(2020, 10, 1), 1, 9, false, -1, {}},
        {"gelijk",
         QDate(2020, 10, 1),
         1,
         1,
         false,
         -1,
         {QStringLiteral("Tweede taal (1) moet verschillen van onderwijstaal (1)")}},
        {"onderwijstaal 3",
         QDate(2020, 10, 1),
         3,
         1,
         false,
         -1,
         {QStringLiteral("Ongeldige waarde voor onderwijstaal: 3")}},
        {"tweede 4",
         QDate(2020, 10, 1),
         1,
         4,
         false,
         -1,
         {QStringLiteral("Ongeldige waarde voor TweedeTaal: 4")}},
        {"tweede Frans met andere", QDate(2020, 10, 1), 1, 2, false, 859, {}},
        {"Frans met 9999", QDate(2020, 10, 1), 1, 9, true, 9999, {}},
        {"Frans met verkeerde",
         QDate(2020, 10, 1),
         1,
         9,
         true,
         100,
         {QStringLiteral("Taalinitiatie andere taal bevat een verkeerde waarde (100)")}},
        {"andere zonder Frans", QDate(2020, 10, 1), 1, 9, false, 59, {teken3}},
        {"9999 zonder Frans", QDate(2020, 10, 1), 1, 9, false, 9999, {}},
        {"versie 2 tweede Frans", QDate(2007, 2, 1), 1, 2, false, 59, {teken12}},
        {"versie 2 met Frans", QDate(2007, 2, 1), 1, 2, true, 59, {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TInschrijvingOpbouw opbouw(g.Telling);
        opbouw.Lijn->SetOnderwijsTaal(qint8(g.Onderwijs));
        opbouw.Lijn->SetTweedeTaal(qint8(g.Tweede));
        opbouw.Lijn->SetTaalInitiatieFrans(g.Frans);
        opbouw.Lijn->SetTaalinitiatieAndere(g.Andere);
        // A number of 2000 precedes the counts of 2007 as well as 2020. That matters here because
        // the whole list of errors is compared, not a filtered part.
        opbouw.Lijn->SetStamboekNummer(100000001);
        EXPECT_EQ(opbouw.Check(), g.Fouten);
    }
}

TEST(TBOInschrijvingsLijn, OlderVersionsAndThePreviousSchool)
{
    // Version 1: the newly-arrived code must be 0; versions 1 and 2 carry the
    // target group.
    TInschrijvingOpbouw een(QDate(2005, 10, 1));
    een.Lijn->SetStamboekNummer(100000001);
    een.Lijn->SetAndersTaligeNieuwkomer(1);
    een.Lijn->SetDoelGroepLeerling(1);
    EXPECT_EQ(een.Check(), (QStringList{QStringLiteral("Ongeldige waarde voor anderstalige nieuwkomer: 1"),
                                        QStringLiteral("Ongeldige waarde voor Doelgroepleerling: 1")}));

    // The newcomer code 1 that version 1 has just refused is accepted in version 2. Target group 2
    // passes here for 221, and VerblijfsRegeling is set to 1 because special education refuses 0.
    TInschrijvingOpbouw twee(QDate(2007, 2, 1), hs221);
    twee.Lijn->SetStamboekNummer(100000001);
    twee.Lijn->SetVerblijfsRegeling(1);
    twee.Lijn->SetAndersTaligeNieuwkomer(1);
    twee.Lijn->SetDoelGroepLeerling(2);
    EXPECT_TRUE(twee.Check().isEmpty()) << twee.Lijn->Errors().join(QLatin1Char('|')).toStdString();

    // Previous group and school.
    QList<int> gevraagd;
    TInschrijvingOpbouw vorig;
    // Knows one school, 4567, and records each number asked for, so the test can see whether the
    // question was put at all. The list is captured by reference and is declared first so that it
    // outlives the message.
    vorig.Zending.OnCheckInstelling = [&](int nr) {
        gevraagd << nr;
        return nr == 4567;
    };
    vorig.Zending.OnGetAdmGroepInfo = [](TAdmgroepInfo& info) {
        info.hoofdstr = info.AdmGroepCode == 31000 ? hs311 : hs211;
    };
    vorig.Lijn->SetVorigeAdmgroep(31000);
    vorig.Lijn->SetVorigeInstelling(4568);
    EXPECT_EQ(
        vorig.Check(),
        (QStringList{QStringLiteral("Administratieve groep vorig schooljaar 031000 is niet correct 211"),
                     QStringLiteral("School vorig jaar (4568) is geen gekend instellingsnummer")}));
    // Exactly one call, with the number as it stands in the line.
    EXPECT_EQ(gevraagd, QList<int>{4568});

    // 4567 must be looked up once; 999999 must pass without a lookup, although the callback would
    // have called it unknown.
    for (const int instelling : {4567, 999999}) {
        gevraagd.clear();
        TInschrijvingOpbouw goed;
        goed.Zending.OnCheckInstelling = [&](int nr) {
            gevraagd << nr;
            return nr == 4567;
        };
        goed.Lijn->SetVorigeAdmgroep(15001);
        goed.Lijn->SetVorigeInstelling(instelling);
        EXPECT_TRUE(goed.Check().isEmpty()) << goed.Lijn->Errors().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(gevraagd, instelling == 999999 ? QList<int>{} : QList<int>{4567});
    }

    TInschrijvingOpbouw geen;
    // Check tells unset apart from 999999: -1 is an error, even though GetLine writes both in the
    // same way.
    geen.Lijn->SetVorigeInstelling(-1);
    EXPECT_EQ(geen.Check(), QStringList{QStringLiteral("School vorig jaar is verplicht")});
}
