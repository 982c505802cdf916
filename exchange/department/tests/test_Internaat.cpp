/*
 * Builds a boarding count message in memory and pins the rules of its boarding line: defaults,
 * checks, fixed-width text, reading back and filling from a dataset. Most tests start from one
 * fixture that passes its checks, change a few values on the line and compare the resulting errors
 * or characters. The checks run on the line object itself, while the round-trip tests save the
 * whole shipment to bytes and load it into a second one. The last test bypasses the fixture's own
 * line and lets a filler set a newly created one from a one-row dataset.
 */
#include "Internaat.h"
#include "Tellingtestdata.h"

#include "db/Db.h"

#include <QMap>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Tellingtest;

namespace {

// A boarding-school count of 1 February 2021 with one boarder (0211 and
// 0252) who attends the secondary school 123457 with register number
// 100500777 there.
struct TInternaatOpbouw
{
    // Held by value, so the shipment lives as long as the fixture; the pointers below are for
    // access only and are not deleted here.
    TZerozuZending Zending;
    TInternaatTellingBericht* Bericht = nullptr;
    TInternaatTellingBerichtHeader* Header = nullptr;
    TInternInschrijvingsLijn* Lijn = nullptr;

    TInternaatOpbouw()
    {
        Zending.SetInstellingsNummer(Instelling);
        Zending.SetReferentieNummer(QStringLiteral("20210201000000001"));
        Bericht = new TInternaatTellingBericht(&Zending);
        Header = TZendingLijn::Create<TInternaatTellingBerichtHeader>(&Zending, Bericht);
        Header->SetTellingsDatum(QDate(2021, 2, 1));
        Header->SetHoofdStructuur(hs311);
        Header->SetContactPersoon(QStringLiteral("Jan Peeters"));
        MaakLeerling(Bericht, hs311);
        Lijn = TZendingLijn::Create<TInternInschrijvingsLijn>(&Zending, Bericht);
        Lijn->SetInstellingsNummer(Instelling);
        Lijn->SetHoofdStructuur(hs311);
        Lijn->SetStamboekNummer(101400123);
        Lijn->SetVestigingsPLaats(1);
        // A school that is not one of the European ones, so a test that clears the pupil's
        // structure must also change the school or expect an error.
        Lijn->SetLeerlingSchool(123457);
        Lijn->SetLeerlingHoofdstructuur(hs311);
        Lijn->SetLeerlingStamboekNummer(100500777);
        SluitAf(Bericht);
    }

    // Checks the boarding line alone; errors on the header or the pupil line would not show up
    // here.
    QStringList Check()
    {
        Lijn->Check();
        return Lijn->Errors();
    }
};

TEST(Internaat, NewBoardingLineHasItsDefaultsAndRecordType0252)
{
    TInternaatOpbouw opbouw;
    auto* lijn = TZendingLijn::Create<TInternInschrijvingsLijn>(&opbouw.Zending, opbouw.Bericht);
    // The establishment starts at -1 while the other numbers start at 0. The check refuses both -1
    // and 0 for it, so a line on which it was not set is reported.
    EXPECT_EQ(lijn->VestigingsPLaats(), -1);
    EXPECT_EQ(lijn->LeerlingSchool(), 0);
    EXPECT_EQ(lijn->LeerlingHoofdstructuur(), hsOnbekend);
    EXPECT_EQ(lijn->LeerlingStamboekNummer(), 0);
    // The line type has five characters, but the written line starts with the last four of them.
    EXPECT_EQ(lijn->LineType(), QStringLiteral("00252"));
    EXPECT_EQ(lijn->GetLine().left(4), QStringLiteral("0252"));
    EXPECT_EQ(lijn->GetLine().size(), 210);
}

TEST(Internaat, EuropeanSchoolBoarderNeedsNoMainStructure)
{
    for (int school : {107052, 107061, 107078, 115998}) {
        SCOPED_TRACE(school);
        // A new fixture for each school keeps the errors of one pass out of the next.
        TInternaatOpbouw opbouw;
        opbouw.Lijn->SetLeerlingSchool(school);
        opbouw.Lijn->SetLeerlingHoofdstructuur(hsOnbekend);
        // Has to go to 0 together with the structure: with 100500777 left in place the check would
        // report the register number instead of passing.
        opbouw.Lijn->SetLeerlingStamboekNummer(0);
        EXPECT_EQ(opbouw.Check(), QStringList());
    }

    TInternaatOpbouw opbouw;
    // The same line with an ordinary school. The register number is 0 here too, so the only
    // complaint left is the one about the school.
    opbouw.Lijn->SetLeerlingSchool(123456);
    opbouw.Lijn->SetLeerlingHoofdstructuur(hsOnbekend);
    opbouw.Lijn->SetLeerlingStamboekNummer(0);
    EXPECT_EQ(opbouw.Check(), QStringList{QStringLiteral("Hoofdstructuur 999 kan maar voor de europese scholen")});
}

TEST(Internaat, ChecksOfTheBoardingLineInOrder)
{
    struct TGeval
    {
        const char* Naam;
        std::function<void(TInternInschrijvingsLijn&)> Zet;
        // The complete list in the order the check reports it, so a reordered or additional
        // message fails the case as well.
        QStringList Fouten;
    };
    const TGeval gevallen[] = {
        {"complete", [](TInternInschrijvingsLijn&) {}, {}},
        {"no structure with a register number",
         [](TInternInschrijvingsLijn& l) {
             // Moves the pupil to a European school first, which keeps the message about 999 out
             // and leaves only the register number to complain about.
             l.SetLeerlingSchool(107052);
             l.SetLeerlingHoofdstructuur(hsOnbekend);
         },
         {QStringLiteral("Stamboeknummer moet 0 zijn voor onbekende hoofdstructuur")}},
        {"structure without register number", [](TInternInschrijvingsLijn& l) { l.SetLeerlingStamboekNummer(0); },
         {QStringLiteral("Stamboeknummer in de school is verplicht")}},
        {"no establishment", [](TInternInschrijvingsLijn& l) { l.SetVestigingsPLaats(0); },
         {QStringLiteral("Vestigingsplaats is verplicht")}},
        {"all at once",
         [](TInternInschrijvingsLijn& l) {
             // One setter causes two errors: the fixture's school 123457 may not go without a
             // structure, and its register number 100500777 is not 0. The -1 below adds the third.
             l.SetLeerlingHoofdstructuur(hsOnbekend);
             l.SetVestigingsPLaats(-1);
         },
         {QStringLiteral("Hoofdstructuur 999 kan maar voor de europese scholen"),
          QStringLiteral("Stamboeknummer moet 0 zijn voor onbekende hoofdstructuur"),
          QStringLiteral("Vestigingsplaats is verplicht")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TInternaatOpbouw opbouw;
        g.Zet(*opbouw.Lijn);
        EXPECT_EQ(opbouw.Check(), g.Fouten);
    }
}

TEST(Internaat, BoarderOfAnotherStructureThanTheMessageIsNoError)
{
    // The boarding count takes pupils of every structure: the head's rule
    // that the line's structure matches the message's does not apply.
    TInternaatOpbouw opbouw;
    // Only the line goes to 211; header and pupil line keep 311.
    opbouw.Lijn->SetHoofdStructuur(hs211);
    EXPECT_EQ(opbouw.Check(), QStringList());
}

TEST(Internaat, LineWritesItsPositionsAndNoStructureAs999)
{
    TInternaatOpbouw opbouw;
    opbouw.Lijn->SetLeerlingSchool(107052);
    opbouw.Lijn->SetLeerlingHoofdstructuur(hsOnbekend);
    opbouw.Lijn->SetLeerlingStamboekNummer(0);
    const QString tekst = opbouw.Lijn->GetLine();
    ASSERT_EQ(tekst.size(), 210);
    // Reads as 0252, then 01 and 000002, the institution number padded with zeros to six (012345),
    // structure 311 and the boarder's own register number 101400123.
    EXPECT_EQ(tekst.mid(0, 30), QStringLiteral("025201000002012345311101400123"));
    // From here on each value fills its full width: establishment 1 becomes 001, the unknown
    // structure 999 and register number 0 nine zeros.
    EXPECT_EQ(tekst.mid(30, 3), QStringLiteral("001"));
    EXPECT_EQ(tekst.mid(33, 6), QStringLiteral("107052"));
    EXPECT_EQ(tekst.mid(39, 3), QStringLiteral("999"));
    EXPECT_EQ(tekst.mid(42, 9), QStringLiteral("000000000"));
    // The remaining 159 characters must be blank. Trimming leaves an empty string, which compares
    // equal to a null QString.
    EXPECT_EQ(tekst.mid(51).trimmed(), QString());
}

TEST(Internaat, European999ReadsBackAsNoStructureAndStillPasses)
{
    TInternaatOpbouw opbouw;
    opbouw.Lijn->SetLeerlingSchool(107052);
    opbouw.Lijn->SetLeerlingHoofdstructuur(hsOnbekend);
    opbouw.Lijn->SetLeerlingStamboekNummer(0);
    const QByteArray bestand = Bewaar(opbouw.Zending);

    TZerozuZending terug;
    terug.SetInstellingsNummer(Instelling);
    Laad(terug, bestand);
    // The streamed text is evaluated only when the assertion fails, so GetError(0) is not called
    // on an empty list.
    ASSERT_EQ(terug.GetErrorCount(), 0) << terug.GetError(0).toStdString();
    ASSERT_EQ(terug.GetBerichtCount(), 1);
    auto* bericht = dynamic_cast<TInternaatTellingBericht*>(terug.GetBericht(0));
    ASSERT_NE(bericht, nullptr);
    // The cast gives null if another kind of line stands at this place, hence the assertion before
    // the pointer is used.
    auto* lijn = dynamic_cast<TInternInschrijvingsLijn*>(bericht->GetLine(2));
    ASSERT_NE(lijn, nullptr);
    EXPECT_EQ(lijn->LeerlingHoofdstructuur(), hsOnbekend);
    EXPECT_EQ(lijn->LeerlingSchool(), 107052);
    lijn->Check();
    EXPECT_EQ(lijn->Errors(), QStringList());
    // Comparing the full text also covers the fields that are not looked at one by one above.
    EXPECT_EQ(lijn->GetLine(), opbouw.Lijn->GetLine());

    // A structure set as 999 is the same as none.
    opbouw.Lijn->SetLeerlingHoofdstructuur(hs999);
    EXPECT_EQ(opbouw.Lijn->LeerlingHoofdstructuur(), hsOnbekend);
}

TEST(Internaat, HeaderWritesStructure000AndGoesToSBTSEC)
{
    TInternaatOpbouw opbouw;
    EXPECT_EQ(opbouw.Bericht->Bestemming(), QStringLiteral("SBTSEC"));
    // The destination must not follow the structure: it is SBTSEC for 311 and stays so for 211.
    opbouw.Header->SetHoofdStructuur(hs211);
    EXPECT_EQ(opbouw.Bericht->Bestemming(), QStringLiteral("SBTSEC"));

    const QString tekst = opbouw.Header->GetLine();
    ASSERT_EQ(tekst.size(), 210);
    EXPECT_EQ(opbouw.Header->GetFieldCount(), 15);
    EXPECT_EQ(tekst.mid(12, 5), QStringLiteral("10008"));
    EXPECT_EQ(tekst.mid(17, 6), QStringLiteral("012345"));
    EXPECT_EQ(tekst.mid(23, 5), QStringLiteral("     "));
    // Neither the 311 of the fixture nor the 211 set above is written; the header shows 000 for
    // both.
    EXPECT_EQ(tekst.mid(28, 3), QStringLiteral("000"));
    // Six letters in a field of seven, filled up with a space on the right.
    EXPECT_EQ(tekst.mid(41, 7), QStringLiteral("SBTSEC "));
    opbouw.Header->Check();
    EXPECT_EQ(opbouw.Header->Errors(), QStringList());

    // Reading takes the sender's institution number into the shipment.
    TZerozuZending terug;
    // No institution number was set on this shipment beforehand, so the value expected below can
    // only come from the bytes read.
    Laad(terug, Bewaar(opbouw.Zending));
    EXPECT_EQ(terug.InstellingsNummer(), Instelling);
    EXPECT_EQ(terug.GetBericht(0)->BerichtDescription(), QStringLiteral("Internaat telling"));
}

// The filler's four fields are optional; missing or unreadable ones give 0
// or no structure.
TEST(Internaat, FillerConvertsOptionalFields)
{
    // Builds a one-row dataset from the obligatory columns plus the extra ones. A column that is
    // not given does not exist at all, so the case without extras tests missing fields, not empty
    // ones.
    const auto maak = [](const QMap<QString, QVariant>& extra) {
        auto dataset = std::make_unique<TDataSet>();
        // All columns are text, so the filler has to convert each number itself. The register
        // number 1.014/00123 must lose its dot and slash to become 101400123.
        QMap<QString, QVariant> rij{{QStringLiteral("SC_INSTELLINGSNUMMER"), QString::number(Instelling)},
                                    {QStringLiteral("AG_HOOFDSTRUCTUUR"), QStringLiteral("311")},
                                    {QStringLiteral("IU_STAMBOEKNUMMER"), QStringLiteral("1.014/00123")},
                                    {QStringLiteral("LL_ID"), QStringLiteral("5")},
                                    {QStringLiteral("IU_ID"), QStringLiteral("6")},
                                    {QStringLiteral("LB_ID"), QStringLiteral("7")}};
        // A key that occurs in both maps takes the value of the extra one.
        rij.insert(extra);
        for (auto it = rij.begin(); it != rij.end(); ++it)
            dataset->FieldDefs().Add(it.key(), TFieldType::ftString, 20);
        // The columns have to be defined before this call, and values can only be set between
        // Append and Post.
        dataset->CreateDataSet();
        dataset->Append();
        for (auto it = rij.begin(); it != rij.end(); ++it)
            dataset->FieldByName(it.key())->SetValue(it.value());
        dataset->Post();
        return dataset;
    };

    struct TGeval
    {
        const char* Naam;
        QMap<QString, QVariant> Velden;
        int Vestiging, School;
        THoofdStructuur HS;
        int Stamboek;
    };
    // An absent establishment becomes 0, so the filler overwrites the -1 of a new line. Spaces
    // around a number do not matter (\" 2 \" gives 2), and structure 999 counts as none.
    const TGeval gevallen[] = {
        {"none present", {}, 0, 0, hsOnbekend, 0},
        {"all present",
         {{QStringLiteral("VP_CODE"), QStringLiteral(" 2 ")},
          {QStringLiteral("LL_INSTELLINGSNUMMER"), QStringLiteral("107052")},
          {QStringLiteral("LL_HOOFDSTRUCTUUR"), QStringLiteral("321")},
          {QStringLiteral("LL_STAMBOEKNUMMER"), QStringLiteral("100500777")}},
         2, 107052, hs321, 100500777},
        {"not numbers",
         {{QStringLiteral("VP_CODE"), QStringLiteral("A")},
          {QStringLiteral("LL_INSTELLINGSNUMMER"), QStringLiteral("x")},
          {QStringLiteral("LL_HOOFDSTRUCTUUR"), QStringLiteral("999")},
          {QStringLiteral("LL_STAMBOEKNUMMER"), QStringLiteral("1.2")}},
         0, 0, hsOnbekend, 0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TInternaatOpbouw opbouw;
        auto dataset = maak(g.Velden);
        TDataSource bron(dataset.get());
        TRecord252Vuller vuller;
        vuller.SetDataSource1(&bron);
        // A new line instead of the fixture's, whose values would hide a field the filler forgets
        // to set.
        auto* lijn = TZendingLijn::Create<TInternInschrijvingsLijn>(&opbouw.Zending, opbouw.Bericht);
        vuller.VulLijn(*lijn);
        EXPECT_EQ(lijn->VestigingsPLaats(), g.Vestiging);
        EXPECT_EQ(lijn->LeerlingSchool(), g.School);
        EXPECT_EQ(lijn->LeerlingHoofdstructuur(), g.HS);
        EXPECT_EQ(lijn->LeerlingStamboekNummer(), g.Stamboek);
        EXPECT_EQ(lijn->StamboekNummer(), 101400123);
        // The value of LB_ID; LL_ID and IU_ID hold 5 and 6, so a mix-up of the three would be
        // seen.
        EXPECT_EQ(lijn->Private3(), 7);
        // Detaches the source while both objects still exist. At the end of the pass the filler
        // goes first, then the source, then the dataset it points to.
        vuller.SetDataSource1(nullptr);
    }
}

} // namespace
