/*
 * Checks the fixed-width 210-character lines of record types 0280, 0350, 0400, 0410 and 0500, both
 * their text layout and their validation rules. A builder template sets up a shipment, a message
 * with header and closing line, and one line of the type under test; small factory functions fill
 * that line with values that pass. Each rule test then changes a few fields, runs the check and
 * compares the full, ordered list of errors. Layout tests slice the written text by position and
 * send it through a write, read and rewrite round trip. One test reads a whole data file, and the
 * last maps record type codes to line classes.
 */
#include "Bericht0131.h"
#include "Bericht0260.h"
#include "Bericht0280.h"
#include "Bericht0330.h"
#include "Tellingtestdata.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>

using namespace Tellingtest;

namespace {

// A message of the class with one line of type L, filled by the caller; the
// owner of the shipment places every group in main structure 311.
template<class L>
struct TOpbouw
{
    // Bericht and Lijn are created with the address of this member, so a builder must stay where
    // it was built. The factories below therefore hand it out through a unique_ptr instead of by
    // value. Nothing in this struct deletes the two raw pointers.
    TZerozuZending Zending;
    TZerozuBericht* Bericht = nullptr;
    L* Lijn = nullptr;

    // The header goes in before the line and SluitAf comes after it, so the line sits between the
    // two. The header carries the count date that rules such as "Einddatum moet gelijk zijn aan
    // geldigheidsdatum" compare with, so pass the date the case needs here; it is not set again
    // later.
    TOpbouw(const TBerichtClass& klasse, THoofdStructuur hs, const QDate& telling, int stamboek = 101400123)
    {
        Zending.SetInstellingsNummer(Instelling);
        Zending.OnGetAdmGroepInfo = [](TAdmgroepInfo& info) {
            if (info.AdmGroepCode >= 37000 && info.AdmGroepCode < 38000)
                info.hoofdstr = hs311;
        };
        // The class object decides which message is made, so one builder can test a line type
        // under several message classes. The class has to produce a TZerozuBericht, as the cast
        // gives null for anything else.
        Bericht = dynamic_cast<TZerozuBericht*>(klasse.Create(&Zending));
        MaakHeader(Bericht, hs, telling);
        Lijn = TZendingLijn::Create<L>(&Zending, Bericht);
        Lijn->SetInstellingsNummer(Instelling);
        Lijn->SetHoofdStructuur(hs);
        // Decided at compile time, because not every line type has a register number. TModuleLijn
        // gets none: its group follows the main structure directly at position 21, while the types
        // with a register number start their own fields at position 30.
        if constexpr (std::is_base_of_v<TTellingLijn, L>)
            Lijn->SetStamboekNummer(stamboek);
        SluitAf(Bericht);
    }

    // Errors() also holds what went wrong while reading a line, so the result is meant for a line
    // filled through its setters. The list is compared in order, which makes the sequence of the
    // rules part of what the tests fix.
    QStringList Check()
    {
        Lijn->Check();
        return Lijn->Errors();
    }

    // The line is created without a message, so it gets its values from the text alone. The caller
    // owns it, but it was made with this builder's Zending and should not be used after the
    // builder is gone.
    std::unique_ptr<L> LeesTerug(const QString& tekst)
    {
        std::unique_ptr<L> terug(TZendingLijn::Create<L>(&Zending, nullptr));
        terug->SetAsString(tekst);
        return terug;
    }

    // Written to 210 characters, read back into an equal line without
    // errors; blanks after the last field are required.
    void ToetsHeenEnTerug(int opvulling)
    {
        // An ASSERT that fails here leaves this method only, and the calling test goes on. ASSERT
        // also needs a void return type, so this method can't hand back a result.
        const QString tekst = Lijn->GetLine();
        ASSERT_EQ(tekst.size(), 210);
        EXPECT_EQ(tekst.right(opvulling), QString(opvulling, QLatin1Char(' ')));
        auto terug = LeesTerug(tekst);
        EXPECT_TRUE(terug->Errors().isEmpty()) << terug->Errors().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(terug->GetLine(), tekst);
        // Position 209 is the last character of the line. A single mark there has to give exactly
        // one error, and the message quotes just "*", without the blanks that come before it in
        // the filler.
        QString vuil = tekst;
        vuil[209] = QLatin1Char('*');
        auto slecht = LeesTerug(vuil);
        ASSERT_EQ(slecht->Errors().size(), 1);
        EXPECT_TRUE(slecht->Errors().first().contains(QStringLiteral("Einde lijn bevat onzin: \"*\"")))
            << slecht->Errors().first().toStdString();
    }
};

// ------------------------------------------------------------ 0280

using TModuleOpbouw = TOpbouw<TModuleLijn>;

// A module of school year 2020-2021 in a message of the event's class.
std::unique_ptr<TModuleOpbouw> Module(const TBerichtClass& klasse, const QDate& telling)
{
    // The base case passes where the count date is 30 June 2021 and the end date must match it. A
    // test for a message class that looks at the begin date has to move that date first, since 1
    // September 2020 is fixed here.
    auto opbouw = std::make_unique<TModuleOpbouw>(klasse, hs311, telling);
    TModuleLijn* l = opbouw->Lijn;
    l->SetAdmGroep(37001);
    l->SetTaalregime(1);
    l->SetTypeBuitengOnderwijs(0);
    l->SetVestigingsplaats(2);
    l->SetBegindatum(QDate(2020, 9, 1));
    l->SetEinddatum(QDate(2021, 6, 30));
    return opbouw;
}

// ------------------------------------------------------------ 0400

using TAanHuisOpbouw = TOpbouw<TLeerlingOnderwijsAanhuisLijn>;

// Home education of a primary pupil at the residence, from 2 September
// 2020 to 18 December 2020.
std::unique_ptr<TAanHuisOpbouw> AanHuis()
{
    // Place 1 is the residence, so street, postcode and country may stay empty in this base case.
    // A case that picks another place must fill them in or expect an error for each.
    auto opbouw = std::make_unique<TAanHuisOpbouw>(BerichtClass<TLeerlingTellingOnderwijsAanHuisBericht>(), hs211,
                                                   QDate(2021, 6, 30));
    TLeerlingOnderwijsAanhuisLijn* l = opbouw->Lijn;
    l->SetBeginDatum(QDate(2020, 9, 2));
    l->SetEindDatum(QDate(2020, 12, 18));
    l->SetVervolg(QLatin1Char('N'));
    l->SetSoort(QStringLiteral("CZ"));
    l->SetUren(4);
    l->SetVerblijfPlaats(1);
    l->SetAfstand(12);
    return opbouw;
}

// One rule case: Zet changes the passing line of AanHuis, and Fouten lists the expected errors in
// the order in which the check reports them. An empty list means that the changed line must still
// pass.
struct TAanHuisGeval
{
    const char* Naam;
    std::function<void(TLeerlingOnderwijsAanhuisLijn&)> Zet;
    QStringList Fouten;
};

// ------------------------------------------------------------ 0410

using TClausuleOpbouw = TOpbouw<TLeerlingClausuleringLijn>;

// The form is passed in as typed, without any change of case or length, so that the tests see what
// the setter and the check make of it.
std::unique_ptr<TClausuleOpbouw> Clausule(const QString& vorm)
{
    auto opbouw = std::make_unique<TClausuleOpbouw>(BerichtClass<TLeerlingStudiebewijzenBericht>(), hs311,
                                                    QDate(2021, 6, 30));
    opbouw->Lijn->SetOnderwijsVorm(vorm);
    opbouw->Lijn->SetAdmGroep(37001);
    return opbouw;
}

// Which of these two messages applies depends on the begin date of the line: the first for 2
// September 2020, the second for 31 August 2020 and earlier. The count date stays 30 June 2021 in
// both cases, so it doesn't decide the list.
const QString SoortNieuw = QStringLiteral("Soort moet een van CZ, LZ, RG of MR zijn");
const QString SoortOud = QStringLiteral("Soort moet een van TV, TG, TC of PV zijn");
const QString VormFout = QStringLiteral("Onderwijsvorm moet een van 2A, ASO, TSO, KSO of BSO zijn");

} // namespace

// ------------------------------------------------------------ 0280

TEST(TModuleLijn, LayoutWithoutRegisterNumber)
{
    // The fields add up to 4+2+6+6+3 = 21 positions for the common start, then 6+1+2+3+10+10 = 32,
    // together 53. The remaining 210-53 = 157 are the blanks passed to the round trip. Field names
    // are numbered from 1, so name 12 is the filler.
    auto opbouw = Module(BerichtClass<TLeerlingModuleVerplStudieBewijzenBericht>(), QDate(2021, 6, 30));
    const QString tekst = opbouw->Lijn->GetLine();
    EXPECT_EQ(tekst.left(53), QStringLiteral("028001000001012345311" "037001" "1" "00" "002" "01.09.2020" "30.06.2021"));
    EXPECT_EQ(opbouw->Lijn->GetFieldCount(), 12);
    EXPECT_EQ(opbouw->Lijn->GetFieldNames(6), QStringLiteral("Adm. groep"));
    EXPECT_EQ(opbouw->Lijn->GetFieldNames(8), QStringLiteral("Type buitengew. ond."));
    EXPECT_EQ(opbouw->Lijn->GetFieldNames(12), QStringLiteral("Blanco's"));
    opbouw->ToetsHeenEnTerug(157);
}

TEST(TModuleLijn, Rules)
{
    // A module of a count of nursing certificates ends on the count date.
    auto eindigt = Module(BerichtClass<TLeerlingModuleVerplStudieBewijzenBericht>(), QDate(2021, 6, 30));
    EXPECT_EQ(eindigt->Check(), QStringList());
    eindigt = Module(BerichtClass<TLeerlingModuleVerplStudieBewijzenBericht>(), QDate(2021, 6, 30));
    // One day before the count date is already wrong; the rule asks for equality, not for an end
    // on or before it.
    eindigt->Lijn->SetEinddatum(QDate(2021, 6, 29));
    EXPECT_EQ(eindigt->Check(), QStringList{QStringLiteral("Einddatum moet gelijk zijn aan geldigheidsdatum")});

    // A module of a count of modules begins on it.
    auto begint = Module(BerichtClass<TLeerlingModuleVerplTellingBericht>(), QDate(2020, 10, 1));
    // The begin date of the base case is 1 September, so it has to move to the count date of 1
    // October for the line to pass. The next case leaves it alone and gets the error.
    begint->Lijn->SetBegindatum(QDate(2020, 10, 1));
    EXPECT_EQ(begint->Check(), QStringList());
    begint = Module(BerichtClass<TLeerlingModuleVerplTellingBericht>(), QDate(2020, 10, 1));
    EXPECT_EQ(begint->Check(), QStringList{QStringLiteral("Begindatum moet gelijk zijn aan geldigheidsdatum")});

    // Late enrolment: no rule on the count date.
    auto fout = Module(BerichtClass<TLeerlingModuleVerplLateInschrijvingBericht>(), QDate(2021, 6, 30));
    // Breaks many rules at once to show that the check goes on after an error and to fix the order
    // of the messages. The begin date of 30 August 2021 is after the end date and also outside the
    // school year, so it counts for two errors. The end date of 1 July 2021 is outside as well,
    // while 30 June passes in the base case.
    fout->Lijn->SetAdmGroep(15001);
    fout->Lijn->SetTaalregime(2);
    fout->Lijn->SetTypeBuitengOnderwijs(3);
    fout->Lijn->SetVestigingsplaats(0);
    fout->Lijn->SetBegindatum(QDate(2021, 8, 30));
    fout->Lijn->SetEinddatum(QDate(2021, 7, 1));
    EXPECT_EQ(fout->Check(), (QStringList{
                                 QStringLiteral("Administratieve groep 015001 komt niet voor in hoofdstructuur ???"),
                                 QStringLiteral("Taalregime is verplicht 1"),
                                 QStringLiteral("Type buitengewoon onderwijs is verplicht 0"),
                                 QStringLiteral("Vestigingsplaats mag niet 000 zijn"),
                                 QStringLiteral("Begindatum moet voor einddatum liggen"),
                                 QStringLiteral("Begindatum moet binnen schooljaar liggen"),
                                 QStringLiteral("Einddatum moet binnen schooljaar liggen"),
                             }));

    auto geenVestiging = Module(BerichtClass<TLeerlingModuleVerplLateInschrijvingBericht>(), QDate(2021, 6, 30));
    // A location of -1 counts as not filled in and gives "is verplicht", whereas the 0 used above
    // is a value that was given and is refused as 000.
    geenVestiging->Lijn->SetVestigingsplaats(-1);
    geenVestiging->Lijn->SetVersieNummer(2);
    EXPECT_EQ(geenVestiging->Check(), (QStringList{QStringLiteral("Ongeldige recordversie: 2"),
                                                   QStringLiteral("Vestigingsplaats is verplicht")}));

    // Part-time secondary in a nursing-module message.
    TModuleOpbouw deeltijds(BerichtClass<TLeerlingModuleVerplLateInschrijvingBericht>(), hs312, QDate(2021, 6, 30));
    // Built by hand because Module fixes main structure 311. The second error follows from the
    // lookup in the builder: group 37001 belongs to 311, not to the 312 of this line.
    deeltijds.Lijn->SetAdmGroep(37001);
    deeltijds.Lijn->SetTaalregime(1);
    deeltijds.Lijn->SetTypeBuitengOnderwijs(0);
    deeltijds.Lijn->SetVestigingsplaats(1);
    deeltijds.Lijn->SetBegindatum(QDate(2020, 9, 1));
    deeltijds.Lijn->SetEinddatum(QDate(2021, 6, 30));
    EXPECT_EQ(deeltijds.Check(),
              (QStringList{QStringLiteral("Alleen hoofdstructuur 311 toegelaten"),
                           QStringLiteral("Administratieve groep 037001 komt niet voor in hoofdstructuur 311")}));
}

// ------------------------------------------------------------ 0350

TEST(TKleuterAanwezigheidLijn, HalfDaysOfAttendance)
{
    // Zero half days is a valid answer and 340 is the highest one. A negative number means that
    // nothing was filled in, so -1 gives the "verplicht" message and not one about the range.
    const struct
    {
        int Aantal;
        QStringList Fouten;
    } gevallen[] = {
        {340, {}},
        {0, {}},
        {341, {QStringLiteral("Het aantal halve dagen aanwezigheid is maximaal 340")}},
        {-1, {QStringLiteral("Het aantal halve dagen aanwezigheid is verplicht")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Aantal);
        // A new builder for each case, so that errors of one case can't show up in the next.
        TOpbouw<TKleuterAanwezigheidLijn> opbouw(BerichtClass<TLeerlingKleuterAanwezighedenZendingBericht>(), hs111,
                                                 QDate(2021, 6, 30), 101800123);
        opbouw.Lijn->SetAantalHalveDagen(g.Aantal);
        EXPECT_EQ(opbouw.Check(), g.Fouten);
    }

    TOpbouw<TKleuterAanwezigheidLijn> opbouw(BerichtClass<TLeerlingKleuterAanwezighedenZendingBericht>(), hs111,
                                             QDate(2021, 6, 30), 101800123);
    opbouw.Lijn->SetAantalHalveDagen(287);
    // The own field of this line is three digits wide and starts at position 30, after the
    // register number. That makes 33 positions used and 210-33 = 177 blanks.
    EXPECT_EQ(opbouw.Lijn->GetLine().left(33), QStringLiteral("035001000001012345111101800123287"));
    EXPECT_EQ(opbouw.Lijn->GetFieldCount(), 8);
    EXPECT_EQ(opbouw.Lijn->GetFieldNames(7), QStringLiteral("Aantal halve dagen aaanwezigheid"));
    opbouw.ToetsHeenEnTerug(177);
}

// ------------------------------------------------------------ 0400

TEST(TLeerlingOnderwijsAanhuisLijn, LayoutStartsHoursAndPlaceAtZero)
{
    // Made without AanHuis, to see the line before any of its own setters has run. Empty dates are
    // written as 00.00.0000 and empty text as blanks, but hours and place as the digit 0.
    TAanHuisOpbouw nieuw(BerichtClass<TLeerlingTellingOnderwijsAanHuisBericht>(), hs211, QDate(2021, 6, 30));
    EXPECT_EQ(nieuw.Lijn->Uren(), 0);
    EXPECT_EQ(nieuw.Lijn->VerblijfPlaats(), 0);
    EXPECT_EQ(nieuw.Lijn->GetLine().mid(30, 25), QStringLiteral("00.00.000000.00.0000   00"));

    auto opbouw = AanHuis();
    TLeerlingOnderwijsAanhuisLijn* l = opbouw->Lijn;
    l->SetVerblijfPlaats(3);
    l->SetStraat(QStringLiteral("Ziekenhuislaan"));
    l->SetHuisNummer(1);
    l->SetBusNummer(QStringLiteral("K204"));
    l->SetPostCode(QStringLiteral("3000"));
    l->SetLandCode(150);
    const QString tekst = l->GetLine();
    // Two dates of 10, then one position for Vervolg, two for the kind and one each for hours and
    // place give 25, which brings the street to position 55. It takes 33 positions, so the house
    // number starts at 88.
    EXPECT_EQ(tekst.mid(30, 25), QStringLiteral("02.09.202018.12.2020NCZ43"));
    EXPECT_EQ(tekst.mid(55, 33), QStringLiteral("Ziekenhuislaan").leftJustified(33));
    // House number 4, box 6, postcode 8, country 5 and distance 3 positions: numbers get leading
    // zeros, text gets trailing blanks. The line ends at 88+26 = 114, which leaves 96 blanks.
    EXPECT_EQ(tekst.mid(88, 26), QStringLiteral("0001K204  3000    00150012"));
    EXPECT_EQ(l->GetFieldCount(), 19);
    EXPECT_EQ(l->GetFieldNames(10), QStringLiteral("Soort OAH"));
    EXPECT_EQ(l->GetFieldNames(16), QStringLiteral("postcode"));
    EXPECT_TRUE(opbouw->Check().isEmpty()) << l->Errors().join(QLatin1Char('|')).toStdString();
    opbouw->ToetsHeenEnTerug(96);

    auto terug = opbouw->LeesTerug(tekst);
    EXPECT_EQ(terug->Vervolg(), QLatin1Char('N'));
    EXPECT_EQ(terug->Soort(), QStringLiteral("CZ"));
    EXPECT_EQ(terug->VerblijfPlaats(), 3);
    EXPECT_EQ(terug->BusNummer(), QStringLiteral("K204"));
}

TEST(TLeerlingOnderwijsAanhuisLijn, Rules)
{
    // The lambdas run on a fresh AanHuis line, so a case shows just the fields that differ from
    // it. Unless a case says otherwise, the period is 2 September to 18 December 2020 and the kind
    // is CZ.
    const TAanHuisGeval gevallen[] = {
        {"in orde", [](TLeerlingOnderwijsAanhuisLijn&) {}, {}},
        {"kleine letters", [](TLeerlingOnderwijsAanhuisLijn& l) { l.SetSoort(QStringLiteral("lz")); }, {}},
        {"tv vanaf september 2020", [](TLeerlingOnderwijsAanhuisLijn& l) { l.SetSoort(QStringLiteral("tv")); },
         {SoortNieuw}},
        {"tv in juni 2020",
         [](TLeerlingOnderwijsAanhuisLijn& l) {
             // Both dates have to move. With the begin date alone in June the line would run from
             // June to December, and the case would no longer be about the kind only.
             l.SetBeginDatum(QDate(2020, 6, 1));
             l.SetEindDatum(QDate(2020, 6, 30));
             l.SetSoort(QStringLiteral("tv"));
         },
         {}},
        {"CZ in juni 2020",
         [](TLeerlingOnderwijsAanhuisLijn& l) {
             // The kind stays CZ from the base case, which is not in the list for periods that
             // begin this early.
             l.SetBeginDatum(QDate(2020, 6, 1));
             l.SetEindDatum(QDate(2020, 6, 30));
         },
         {SoortOud}},
        {"einde voor begin", [](TLeerlingOnderwijsAanhuisLijn& l) { l.SetEindDatum(QDate(2020, 9, 1)); },
         {QStringLiteral("Einddatum moet na begindatum liggen")}},
        {"begin in de vakantie",
         [](TLeerlingOnderwijsAanhuisLijn& l) {
             // 31 August 2020 is still in the holiday and still under the older list of kinds. The
             // kind becomes TG so that the holiday is the one error left; CZ would add SoortOud.
             l.SetBeginDatum(QDate(2020, 8, 31));
             l.SetSoort(QStringLiteral("TG"));
         },
         {QStringLiteral("begindatum mag niet in vakantie liggen")}},
        {"einde in de vakantie", [](TLeerlingOnderwijsAanhuisLijn& l) { l.SetEindDatum(QDate(2021, 7, 2)); },
         {QStringLiteral("einddatum mag niet in vakantie liggen")}},
        {"geen vervolg", [](TLeerlingOnderwijsAanhuisLijn& l) { l.SetVervolg(QChar()); },
         {QStringLiteral("Vervolg moet een van N, V, of H zijn")}},
        {"vervolg H", [](TLeerlingOnderwijsAanhuisLijn& l) { l.SetVervolg(QLatin1Char('H')); }, {}},
        {"uren 5",
         [](TLeerlingOnderwijsAanhuisLijn& l) { l.SetUren(5); },
         {QStringLiteral("Uren moet tussen 1 en 4 liggen")}},
        {"verblijfplaats 0",
         [](TLeerlingOnderwijsAanhuisLijn& l) { l.SetVerblijfPlaats(0); },
         {QStringLiteral("VerblijfPlaats moet tussen 1 en 4 liggen"),
          QStringLiteral("Straat is verplicht in te vullen indien niet woonplaats"),
          QStringLiteral("Postcode is verplicht in te vullen indien niet woonplaats"),
          QStringLiteral("Landcode is verplicht in te vullen indien niet woonplaats")}},
        {"verblijfplaats 2 in land 129",
         [](TLeerlingOnderwijsAanhuisLijn& l) {
             // Street and postcode are filled so that the required-field errors for a place other
             // than the residence stay away. Place 2 with country 129 is refused, while the next
             // case passes with 128.
             l.SetVerblijfPlaats(2);
             l.SetStraat(QStringLiteral("Dorpsstraat"));
             l.SetPostCode(QStringLiteral("4501 AB"));
             l.SetLandCode(129);
         },
         {QStringLiteral("Ongeldige waarde voor landcode")}},
        {"verblijfplaats 2 in land 128",
         [](TLeerlingOnderwijsAanhuisLijn& l) {
             l.SetVerblijfPlaats(2);
             l.SetStraat(QStringLiteral("Rue Haute"));
             l.SetPostCode(QStringLiteral("75001"));
             l.SetLandCode(128);
         },
         {}},
        {"geen afstand", [](TLeerlingOnderwijsAanhuisLijn& l) { l.SetAfstand(0); },
         {QStringLiteral("De afstand moet groter zijn dan 0")}},
    };
    for (const TAanHuisGeval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        auto opbouw = AanHuis();
        g.Zet(*opbouw->Lijn);
        EXPECT_EQ(opbouw->Check(), g.Fouten);
    }
}

// A kind of home education is one whole code, not a piece of the list.
TEST(TLeerlingOnderwijsAanhuisLijn, KindMustBeAWholeCode)
{
    // These values would all be found by a plain substring search in a list joined with
    // semicolons: "Z" is inside CZ, "G" inside RG, ";" is the separator and empty text matches
    // anywhere. The check has to compare whole codes.
    for (const QString& soort : {QStringLiteral("Z"), QStringLiteral("G"), QString(), QStringLiteral(" "),
                                 QStringLiteral(";")}) {
        SCOPED_TRACE(soort.toStdString());
        auto nieuw = AanHuis();
        nieuw->Lijn->SetSoort(soort);
        EXPECT_EQ(nieuw->Check(), QStringList{SoortNieuw});

        auto oud = AanHuis();
        // The begin date moves the line to the older list. No code there contains a Z, so "V"
        // takes its place as a piece of TV; "G" still works, being a piece of TG.
        oud->Lijn->SetBeginDatum(QDate(2019, 10, 1));
        oud->Lijn->SetSoort(soort == QLatin1String("Z") ? QStringLiteral("V") : soort);
        EXPECT_EQ(oud->Check(), QStringList{SoortOud});
    }
}

// The kinds of home education of a department file, read as the sending
// screen reads them back.
TEST(TLeerlingOnderwijsAanhuisLijn, KindsReadFromAFile)
{
    QFile bestand(Testpaths::Path(Testpaths::DataDir, "/onderwijs_aan_huis_2021.txt"));
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QByteArray bytes = bestand.readAll();
    TZerozuZending zending;
    zending.SetInstellingsNummer(Instelling);
    Laad(zending, bytes);
    ASSERT_TRUE(zending.Errors().isEmpty()) << zending.Errors().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(zending.GetBerichtCount(), 1);
    TBericht* bericht = zending.GetBericht(0);
    ASSERT_NE(dynamic_cast<TLeerlingTellingOnderwijsAanHuisBericht*>(bericht), nullptr);

    // One entry for each detail line in the file, in file order. The message holds two lines more,
    // one before and one after them, which explains the +2 here and the i + 1 in the loop.
    const QStringList verwacht[] = {{}, {SoortNieuw}, {SoortNieuw}, {SoortNieuw}, {}, {SoortOud}, {}};
    ASSERT_EQ(bericht->GetLineCount(), int(std::size(verwacht)) + 2);
    for (int i = 0; i < int(std::size(verwacht)); ++i) {
        SCOPED_TRACE(i + 1);
        auto* lijn = dynamic_cast<TLeerlingOnderwijsAanhuisLijn*>(bericht->GetLine(i + 1));
        ASSERT_NE(lijn, nullptr);
        // Reading must succeed even for a line with a wrong kind: the kind is judged by Check, not
        // while the text is read. Testing the errors before Check keeps the two apart.
        EXPECT_TRUE(lijn->Errors().isEmpty()) << lijn->Errors().join(QLatin1Char('|')).toStdString();
        lijn->Check();
        EXPECT_EQ(lijn->Errors(), verwacht[i]);
    }
    // Saving after the checks has to give back the same bytes, so neither reading nor checking may
    // alter a line, not even one with errors.
    EXPECT_EQ(Bewaar(zending), bytes);
}

// ------------------------------------------------------------ 0410

TEST(TLeerlingClausuleringLijn, LayoutAndEducationForm)
{
    auto opbouw = Clausule(QStringLiteral("aso"));
    // This value is kept out of the text, as the search for 37999 below shows. It therefore
    // doesn't survive a round trip, and it gives no error either.
    opbouw->Lijn->SetBehalveAdmGroep(37999);
    const QString tekst = opbouw->Lijn->GetLine();
    // Lower case is written as it was entered, and the check still accepts it. The form takes 3
    // positions and the group 6, so 39 are used and 171 are blank.
    EXPECT_EQ(tekst.mid(30, 9), QStringLiteral("aso037001"));
    EXPECT_EQ(opbouw->Lijn->GetFieldCount(), 9);
    EXPECT_EQ(opbouw->Lijn->GetFieldNames(9), QStringLiteral("Spaties"));
    EXPECT_FALSE(tekst.contains(QStringLiteral("37999")));
    EXPECT_EQ(opbouw->Check(), QStringList());
    opbouw->ToetsHeenEnTerug(171);

    // An empty form has its own message and doesn't also get the one about the list. "O;T" is the
    // piece that joins two neighbouring codes in a list such as ASO;TSO, so it would slip through
    // a search that ignores the separators.
    const struct
    {
        const char* Vorm;
        QStringList Fouten;
    } gevallen[] = {
        {"2A", {}},
        {"KSO", {}},
        {"bso", {}},
        // Cut to three characters: "BUS".
        {"BUSO", {VormFout}},
        {"", {QStringLiteral("Veld onderwijsvorm moet steeds ingevuld zijn")}},
        // Pieces of the list of codes are no codes.
        {"SO", {VormFout}},
        {"A", {VormFout}},
        {";", {VormFout}},
        {"O;T", {VormFout}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Vorm);
        auto clausule = Clausule(QString::fromLatin1(g.Vorm));
        EXPECT_EQ(clausule->Check(), g.Fouten);
    }
}

// ------------------------------------------------------------ 0500

TEST(TVoltijdsEngagementLijn, OnlyPartTimeSecondary)
{
    TOpbouw<TVoltijdsEngagementLijn> opbouw(BerichtClass<TLeerlingVoltijdsEngagementBericht>(), hs312,
                                            QDate(2021, 6, 30));
    // The numbers are padded to three digits each, which gives "012003" at position 30 and leaves
    // 210-36 = 174 blanks.
    opbouw.Lijn->SetKCodes(12);
    opbouw.Lijn->SetMCodes(3);
    EXPECT_EQ(opbouw.Lijn->GetLine().mid(30, 6), QStringLiteral("012003"));
    EXPECT_EQ(opbouw.Lijn->GetFieldNames(7), QStringLiteral("K Codes"));
    EXPECT_EQ(opbouw.Check(), QStringList());
    opbouw.ToetsHeenEnTerug(174);

    // The two counts are not set on this line and give no error, so the wrong main structure is
    // all that is reported.
    TOpbouw<TVoltijdsEngagementLijn> voltijds(BerichtClass<TLeerlingVoltijdsEngagementBericht>(), hs311,
                                              QDate(2021, 6, 30));
    EXPECT_EQ(voltijds.Check(),
              QStringList{QStringLiteral("Ongeldige hoofdstructuur (Alleen 312 mogelijk): \"311\"")});
}

// ------------------------------------------------------------ record table

TEST(Tellinglijnen, RecordTypesOfTheseLines)
{
    // The table can be asked without a shipment, so null is passed. A new line class must be known
    // under its code here, or a file with that record type can't be turned into the right object.
    TLeerlingTellingBericht bericht(nullptr);
    EXPECT_TRUE(bericht.LineTypeClass(QStringLiteral("0131")) == LijnClass<TDKOInschrijvingsLijn>());
    EXPECT_TRUE(bericht.LineTypeClass(QStringLiteral("0260")) == LijnClass<TStudiebewijzenLijn>());
    EXPECT_TRUE(bericht.LineTypeClass(QStringLiteral("0280")) == LijnClass<TModuleLijn>());
    EXPECT_TRUE(bericht.LineTypeClass(QStringLiteral("0330")) == LijnClass<TLeerlingStagesLijn>());
    EXPECT_TRUE(bericht.LineTypeClass(QStringLiteral("0350")) == LijnClass<TKleuterAanwezigheidLijn>());
    EXPECT_TRUE(bericht.LineTypeClass(QStringLiteral("0400")) == LijnClass<TLeerlingOnderwijsAanhuisLijn>());
    EXPECT_TRUE(bericht.LineTypeClass(QStringLiteral("0410")) == LijnClass<TLeerlingClausuleringLijn>());
    EXPECT_TRUE(bericht.LineTypeClass(QStringLiteral("0500")) == LijnClass<TVoltijdsEngagementLijn>());
}
