/*
 * Checks the pupil identification line of a count message: its fixed text layout, and the errors
 * and warnings that its own Check and that of TTellingLijn report. The tests mostly work through
 * TLeerlingOpbouw, which builds a finished message around one pupil; a test then changes that
 * pupil with setters, calls Check and compares the lists. Setters must come before Check, because
 * the lists are read straight after it. Most rules are held in tables with a valid and an invalid
 * value on either side of a limit, and the message texts are compared literally, so rewording a
 * message means changing it here too.
 */
#include "Bericht0211.h"
#include "Tellingtestdata.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Tellingtest;

namespace {

// A message of the class holding one pupil; the line is checked alone.
struct TLeerlingOpbouw
{
    // Held by value, while the message is created with its address and Lijn points into what was
    // built from it. A copied or moved TLeerlingOpbouw would still refer to the first object, so
    // keep each one where it was constructed.
    TZerozuZending Zending;
    TZerozuBericht* Bericht = nullptr;
    TIdentificatieLijn* Lijn = nullptr;

    // The message and the pupil get separate main structures, so that a test can place, for
    // instance, a 312 pupil in a 311 message. Most tests pass the same value twice to keep the
    // mismatch error out of the result.
    TLeerlingOpbouw(const TBerichtClass& klasse, THoofdStructuur berichtHS, const QDate& datum,
                    THoofdStructuur leerlingHS)
    {
        Zending.SetInstellingsNummer(Instelling);
        // The cast gives null for a class that does not derive from TZerozuBericht, so klasse must
        // name a message class that does. Everything after this uses the pointer directly.
        Bericht = dynamic_cast<TZerozuBericht*>(klasse.Create(&Zending));
        MaakHeader(Bericht, berichtHS, datum);
        Lijn = MaakLeerling(Bericht, leerlingHS);
        SluitAf(Bericht);
    }

    // Runs the check of the pupil line alone, not that of the whole message, and hands back only
    // the errors. Warnings have to be read from Lijn->Warnings() afterwards.
    QStringList Check()
    {
        Lijn->Check();
        return Lijn->Errors();
    }
};

// Narrows a list to the messages containing deel. The match is case sensitive, and the tests rely
// on that: "geboortedatum" finds "Ongeldige geboortedatum: ..." but not "Geboortedatum is
// verplicht".
QStringList Met(const QStringList& lijst, const QString& deel)
{
    return lijst.filter(deel);
}

} // namespace

// Pins the layout by offset counted from 0, then reads the same text into a second line and
// expects identical text and values. A field that shifts by one character fails the first half
// even when writing and reading still agree with each other.
TEST(TIdentificatieLijn, WritesAndReadsItsLayout)
{
    TLeerlingOpbouw opbouw(BerichtClass<TLeerlingTellingBOBericht>(), hs211, QDate(2020, 10, 1), hs211);
    TIdentificatieLijn* lijn = opbouw.Lijn;
    // Three characters in a six-character field, so that the padding shows: the text is expected
    // as "B12" followed by three blanks.
    lijn->SetBus(QStringLiteral("B12"));
    const QString tekst = lijn->GetLine();
    // An assertion that stops the test, since the offsets below mean nothing in a line of another
    // length.
    ASSERT_EQ(tekst.size(), 210);
    // These 30 characters split into 0211, 01, 000001, the institution 012345, the main structure
    // 211 and the register number 101400123. Numbers are filled with zeros on the left, which is
    // why 12345 takes six places.
    EXPECT_EQ(tekst.left(30), QStringLiteral("021101000001012345211101400123"));
    EXPECT_EQ(tekst.mid(30, 11), QStringLiteral("14031500187"));
    EXPECT_EQ(tekst.mid(41, 10), QStringLiteral("15.03.2014"));
    EXPECT_EQ(tekst.mid(51, 1), QStringLiteral("M"));
    EXPECT_EQ(tekst.mid(165, 4), QStringLiteral("0012"));
    EXPECT_EQ(tekst.mid(169, 6), QStringLiteral("B12   "));
    EXPECT_EQ(tekst.mid(183, 10), QStringLiteral("0015000150"));
    EXPECT_EQ(lijn->GetFieldCount(), 18);
    EXPECT_EQ(lijn->GetFieldNames(8), QStringLiteral("GeboorteDatum"));
    EXPECT_EQ(lijn->GetFieldNames(16), QStringLiteral("land"));

    auto* terug = TZendingLijn::Create<TIdentificatieLijn>(&opbouw.Zending, nullptr);
    // The test owns this line, as it was created with a null second argument. Being declared after
    // opbouw, it is destroyed before the Zending it was created with; terug remains a plain
    // pointer to it.
    std::unique_ptr<TIdentificatieLijn> eigen(terug);
    terug->SetAsString(tekst);
    EXPECT_TRUE(terug->Errors().isEmpty()) << terug->Errors().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(terug->GetLine(), tekst);
    EXPECT_EQ(terug->IdentificatieNummer(), 14031500187LL);
    EXPECT_EQ(terug->Geboortedatum(), QDate(2014, 3, 15));
    EXPECT_EQ(terug->StamboekNummer(), 101400123);
    EXPECT_EQ(terug->HoofdStructuur(), hs211);
    EXPECT_EQ(terug->Bus(), QStringLiteral("B12"));

    // A new line: nothing known yet.
    auto* nieuw = TZendingLijn::Create<TIdentificatieLijn>(&opbouw.Zending, nullptr);
    std::unique_ptr<TIdentificatieLijn> eigenNieuw(nieuw);
    // Offset 12 starts the institution (6), the main structure (3) and the register number (9):
    // together the 18 characters that are zero while nothing has been set.
    EXPECT_EQ(nieuw->GetLine().mid(12, 18), QStringLiteral("000000000000000000"));
    EXPECT_EQ(nieuw->GetLine().mid(41, 10), QStringLiteral("00.00.0000"));
}

// A birth date of which only the year is known is written as 00.00.yyyy. Reading it gives 1
// January of that year plus a flag, and the flag is what lets GetLine write 00.00.2014 again
// instead of 01.01.2014.
TEST(TIdentificatieLijn, BirthDateWithOnlyItsYear)
{
    TZerozuZending zending;
    std::unique_ptr<TIdentificatieLijn> lijn(TZendingLijn::Create<TIdentificatieLijn>(&zending, nullptr));
    // Starts from the text of an untouched line, so that the ten date characters at offset 41 are
    // the only thing that varies.
    QString tekst = lijn->GetLine();
    tekst.replace(41, 10, QStringLiteral("00.00.2014"));
    lijn->SetAsString(tekst);
    EXPECT_TRUE(lijn->Errors().isEmpty()) << lijn->Errors().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lijn->Geboortedatum(), QDate(2014, 1, 1));
    EXPECT_TRUE(lijn->GeboorteDatumOnbekend());
    EXPECT_EQ(lijn->GetLine().mid(41, 10), QStringLiteral("00.00.2014"));

    // A full date clears the flag again; no date at all is no error here.
    tekst.replace(41, 10, QStringLiteral("15.03.2014"));
    // Deliberately reuses the same object: the flag is still set from the previous text, so this
    // shows that reading replaces it and does not merely switch it on.
    lijn->SetAsString(tekst);
    EXPECT_FALSE(lijn->GeboorteDatumOnbekend());
    tekst.replace(41, 10, QStringLiteral("00.00.0000"));
    lijn->SetAsString(tekst);
    // Reading accepts an absent date. It is Check that demands one, as BirthDateWindows shows with
    // "Geboortedatum is verplicht".
    EXPECT_FALSE(lijn->Geboortedatum().isValid());
    EXPECT_TRUE(lijn->Errors().isEmpty());

    // Three ways to be wrong: a day that does not exist in the month, other separators, and a
    // character that is no digit. Each text gets a new line, so no earlier error can be in the
    // list. The message says position 42 because it counts from 1, where the code counts from 0.
    for (const char* fout : {"31.02.2014", "15-03-2014", "1x.03.2014"}) {
        std::unique_ptr<TIdentificatieLijn> slecht(
            TZendingLijn::Create<TIdentificatieLijn>(&zending, nullptr));
        tekst.replace(41, 10, QString::fromLatin1(fout));
        slecht->SetAsString(tekst);
        EXPECT_FALSE(slecht->Geboortedatum().isValid()) << fout;
        EXPECT_EQ(slecht->Errors(),
                  QStringList{
                      QStringLiteral("Ongeldige datum \"%1\" op positie 42").arg(QString::fromLatin1(fout))});
    }
}

// The second and third digits of the number give the year: 112000001 is 2020, 199900001 is 1999.
// Against a count in 2020 a later year is an error, and 2002, exactly 18 years back, already gives
// the age warning while 2005 does not. Structure 316 skips both year rules, but a number of -1 or
// 0 remains an error there.
TEST(TTellingLijn, RegisterNumberYearInACountOf2020)
{
    const struct
    {
        const char* Naam;
        THoofdStructuur HS;
        int Nummer;
        QStringList Fouten;
        QStringList Waarschuwingen;
    } gevallen[] = {
        {"20", hs211, 112000001, {}, {}},
        {"05", hs211, 100500001, {}, {}},
        {"02", hs211, 100200001, {}, {QStringLiteral("Mogelijk ongeldig stamboeknummer : Ouderdom > 18")}},
        {"99", hs211, 199900001, {}, {QStringLiteral("Mogelijk ongeldig stamboeknummer : Ouderdom > 18")}},
        {"25",
         hs211,
         102500001,
         {QStringLiteral("Stamboeknummer 102500001 van toekomstig jaar (2025) voor telling van jaar 2020.")},
         {}},
        {"25 in DKO", hs316, 102500001, {}, {}},
        {"02 in DKO", hs316, 100200001, {}, {}},
        {"geen", hs211, -1, {QStringLiteral("Stamboeknummer niet gekend")}, {}},
        {"geen in DKO", hs316, 0, {QStringLiteral("Stamboeknummer niet gekend")}, {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TLeerlingOpbouw opbouw(BerichtClass<TLeerlingTellingBOBericht>(), g.HS, QDate(2020, 10, 1), g.HS);
        opbouw.Lijn->SetStamboekNummer(g.Nummer);
        opbouw.Lijn->SetNoGeboortedatumCheck(true);
        opbouw.Check();
        // The two filters differ in their first letter because the errors begin with the word and
        // the warnings have it in mid-sentence. Should that wording change, rows that expect
        // nothing would go on passing; only rows with an expected text would notice.
        EXPECT_EQ(Met(opbouw.Lijn->Errors(), QStringLiteral("Stamboeknummer")), g.Fouten);
        EXPECT_EQ(Met(opbouw.Lijn->Warnings(), QStringLiteral("stamboeknummer")), g.Waarschuwingen);
    }
}

// Structures 111, 121, 211 and 221 may be mixed as the first two rows do, but 312 in a 311 message
// is refused, as is crossing between 211 and 311. An unknown structure gives its own message and
// no mismatch on top of it.
TEST(TTellingLijn, InstitutionAndMainStructureAgainstTheMessage)
{
    // The pupil's structure goes in first and the message's second, the reverse of the order of
    // the table columns.
    const QString andere =
        QStringLiteral("Hoofdstructuur (%1) komt niet overeen met bericht hoofdstructuur (%2)");
    const struct
    {
        THoofdStructuur Bericht;
        THoofdStructuur Leerling;
        QStringList Fouten;
    } gevallen[] = {
        {hs211, hs121, {}},
        {hs111, hs221, {}},
        {hs311, hs312, {andere.arg(QStringLiteral("312"), QStringLiteral("311"))}},
        {hs311, hs211, {andere.arg(QStringLiteral("211"), QStringLiteral("311"))}},
        {hs211, hs311, {andere.arg(QStringLiteral("311"), QStringLiteral("211"))}},
        {hs211, hsOnbekend, {QStringLiteral("Geen hoofdstructuur ingesteld !")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(Admtypes::HSToString(g.Leerling).toStdString() + " in " +
                     Admtypes::HSToString(g.Bericht).toStdString());
        TLeerlingOpbouw opbouw(BerichtClass<TLeerlingTellingSoBericht>(), g.Bericht, QDate(2020, 10, 1),
                               g.Leerling);
        // The qualified name runs the TTellingLijn part only, even if the line overrides Check.
        // Without it, the findings of TIdentificatieLijn could join the list and the comparison
        // with the full list would no longer hold.
        opbouw.Lijn->TTellingLijn::Check();
        EXPECT_EQ(opbouw.Lijn->Errors(), g.Fouten);
    }

    TLeerlingOpbouw opbouw(BerichtClass<TLeerlingTellingBOBericht>(), hs211, QDate(2020, 10, 1), hs211);
    // Set after construction, when the sender already has 12345, so the two numbers differ.
    opbouw.Lijn->SetInstellingsNummer(54321);
    opbouw.Lijn->TTellingLijn::Check();
    EXPECT_EQ(opbouw.Lijn->Errors(),
              QStringList{QStringLiteral("InstellingsNummer leerling (54321) stemt niet overeen met "
                                         "instellingsnummer verzender (12345)")});
}

// Each row places one birth date on or next to a limit. The limit depends on message class,
// structure and count date: for 111 on 1 October 2020 the youngest accepted date is 1 April 2018,
// two and a half years earlier, and 2 April gives a warning. It does not simply move along with
// the count date: Saturday 3 October accepts 3 August 2018, Sunday 4 October only up to 2 August.
TEST(TIdentificatieLijn, BirthDateWindows)
{
    const QString ongeldig = QStringLiteral("Ongeldige geboortedatum: %1");
    // Tells which list must hold the message; the other must then be without it. The same kind of
    // finding is a warning for 311 (born in 1899) and an error for 321.
    enum TUitkomst
    {
        Goed,
        Waarschuwing,
        Fout
    };
    const struct
    {
        const char* Naam;
        TBerichtClass Klasse;
        THoofdStructuur HS;
        QDate Telling;
        QDate Geboren;
        TUitkomst Uitkomst;
    } gevallen[] = {
        // 1 October 2020 is a Thursday.
        {"111 1 oktober grens", BerichtClass<TLeerlingTellingBOBericht>(), hs111, QDate(2020, 10, 1),
         QDate(2018, 4, 1), Goed},
        {"111 1 oktober te jong", BerichtClass<TLeerlingTellingBOBericht>(), hs111, QDate(2020, 10, 1),
         QDate(2018, 4, 2), Waarschuwing},
        {"111 1 februari grens", BerichtClass<TLeerlingTellingBOBericht>(), hs111, QDate(2021, 2, 1),
         QDate(2018, 8, 1), Goed},
        {"111 1 februari te jong", BerichtClass<TLeerlingTellingBOBericht>(), hs111, QDate(2021, 2, 1),
         QDate(2018, 8, 2), Waarschuwing},
        {"111 zaterdag", BerichtClass<TLeerlingTellingBOBericht>(), hs111, QDate(2020, 10, 3),
         QDate(2018, 8, 3), Goed},
        {"111 zaterdag te jong", BerichtClass<TLeerlingTellingBOBericht>(), hs111, QDate(2020, 10, 3),
         QDate(2018, 8, 4), Waarschuwing},
        {"111 zondag", BerichtClass<TLeerlingTellingBOBericht>(), hs111, QDate(2020, 10, 4),
         QDate(2018, 8, 2), Goed},
        {"111 zondag te jong", BerichtClass<TLeerlingTellingBOBericht>(), hs111, QDate(2020, 10, 4),
         QDate(2018, 8, 3), Waarschuwing},
        {"111 oudste", BerichtClass<TLeerlingTellingBOBericht>(), hs111, QDate(2020, 10, 1),
         QDate(2014, 1, 1), Goed},
        {"111 te oud", BerichtClass<TLeerlingTellingBOBericht>(), hs111, QDate(2020, 10, 1),
         QDate(2013, 12, 31), Waarschuwing},
        {"111 kleuteraanwezigheid", BerichtClass<TLeerlingKleuterAanwezighedenZendingBericht>(), hs111,
         QDate(2021, 6, 30), QDate(2018, 12, 4), Goed},
        {"111 kleuteraanwezigheid te jong", BerichtClass<TLeerlingKleuterAanwezighedenZendingBericht>(),
         hs111, QDate(2021, 6, 30), QDate(2018, 12, 5), Waarschuwing},
        {"111 kleuteraanwezigheid te oud", BerichtClass<TLeerlingKleuterAanwezighedenZendingBericht>(), hs111,
         QDate(2021, 6, 30), QDate(2014, 12, 31), Waarschuwing},
        {"121 1 oktober", BerichtClass<TLeerlingTellingBOBericht>(), hs121, QDate(2020, 10, 1),
         QDate(2018, 3, 30), Goed},
        {"121 1 oktober te jong", BerichtClass<TLeerlingTellingBOBericht>(), hs121, QDate(2020, 10, 1),
         QDate(2018, 3, 31), Waarschuwing},
        {"121 1 februari", BerichtClass<TLeerlingTellingBOBericht>(), hs121, QDate(2021, 2, 1),
         QDate(2018, 8, 1), Goed},
        {"121 oudste", BerichtClass<TLeerlingTellingBOBericht>(), hs121, QDate(2020, 10, 1),
         QDate(2013, 1, 1), Goed},
        {"121 kleuteraanwezigheid", BerichtClass<TLeerlingKleuterAanwezighedenZendingBericht>(), hs121,
         QDate(2021, 6, 30), QDate(2018, 12, 31), Goed},
        {"211", BerichtClass<TLeerlingTellingBOBericht>(), hs211, QDate(2020, 10, 1), QDate(2015, 12, 31),
         Goed},
        {"211 te jong", BerichtClass<TLeerlingTellingBOBericht>(), hs211, QDate(2020, 10, 1),
         QDate(2016, 1, 1), Waarschuwing},
        {"211 te oud", BerichtClass<TLeerlingTellingBOBericht>(), hs211, QDate(2020, 10, 1),
         QDate(2004, 12, 31), Waarschuwing},
        {"221 te jong", BerichtClass<TLeerlingTellingBOBericht>(), hs221, QDate(2020, 10, 1),
         QDate(2015, 1, 1), Waarschuwing},
        {"221 oudste", BerichtClass<TLeerlingTellingBOBericht>(), hs221, QDate(2020, 10, 1),
         QDate(2006, 1, 1), Goed},
        {"311", BerichtClass<TLeerlingTellingSoBericht>(), hs311, QDate(2020, 10, 1), QDate(2010, 12, 31),
         Goed},
        {"311 in 1899", BerichtClass<TLeerlingTellingSoBericht>(), hs311, QDate(2020, 10, 1),
         QDate(1899, 6, 1), Waarschuwing},
        {"312 oudste", BerichtClass<TLeerlingTellingSoBericht>(), hs312, QDate(2020, 10, 1),
         QDate(1991, 1, 1), Goed},
        {"312 te oud", BerichtClass<TLeerlingTellingSoBericht>(), hs312, QDate(2020, 10, 1),
         QDate(1990, 12, 31), Waarschuwing},
        {"321 in 1899", BerichtClass<TLeerlingTellingSoBericht>(), hs321, QDate(2020, 10, 1),
         QDate(1899, 6, 1), Fout},
        {"321 te jong", BerichtClass<TLeerlingTellingSoBericht>(), hs321, QDate(2020, 10, 1),
         QDate(2009, 1, 1), Fout},
        {"321 in 1900", BerichtClass<TLeerlingTellingSoBericht>(), hs321, QDate(2020, 10, 1),
         QDate(1900, 1, 1), Goed},
        {"316 geen bereik", BerichtClass<TDKOTellingBericht>(), hs316, QDate(2020, 10, 1), QDate(1850, 1, 1),
         Goed},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TLeerlingOpbouw opbouw(g.Klasse, g.HS, g.Telling, g.HS);
        opbouw.Lijn->SetGeboortedatum(g.Geboren);
        // The built line carries 14031500187, which stands for 15 March 2014 and would contradict
        // most dates in the table. Without a number there is nothing to compare the date with.
        opbouw.Lijn->SetIdentificatieNummer(-1);
        opbouw.Check();
        const QStringList verwacht{ongeldig.arg(g.Geboren.toString(QStringLiteral("dd/MM/yyyy")))};
        EXPECT_EQ(Met(opbouw.Lijn->Errors(), QStringLiteral("geboortedatum")),
                  g.Uitkomst == Fout ? verwacht : QStringList());
        EXPECT_EQ(Met(opbouw.Lijn->Warnings(), QStringLiteral("geboortedatum")),
                  g.Uitkomst == Waarschuwing ? verwacht : QStringList());
    }

    // The switch, a missing date and home education.
    TLeerlingOpbouw zonder(BerichtClass<TLeerlingTellingBOBericht>(), hs211, QDate(2020, 10, 1), hs211);
    // Far outside the window of 211, where 31 December 2004 is already too old, so the silence can
    // only come from the switch.
    zonder.Lijn->SetGeboortedatum(QDate(1950, 1, 1));
    zonder.Lijn->SetNoGeboortedatumCheck(true);
    zonder.Lijn->SetIdentificatieNummer(-1);
    zonder.Check();
    EXPECT_TRUE(Met(zonder.Lijn->Warnings(), QStringLiteral("geboortedatum")).isEmpty());

    TLeerlingOpbouw geen(BerichtClass<TLeerlingTellingBOBericht>(), hs211, QDate(2020, 10, 1), hs211);
    geen.Lijn->SetGeboortedatum(QDate());
    geen.Lijn->SetIdentificatieNummer(-1);
    EXPECT_EQ(geen.Check(), QStringList{QStringLiteral("Geboortedatum is verplicht")});

    // Same structure, count date and missing birth date as the case above; only the message class
    // differs, and it alone lifts the requirement.
    TLeerlingOpbouw thuis(BerichtClass<TLeerlingTellingOnderwijsAanHuisBericht>(), hs211, QDate(2020, 10, 1),
                          hs211);
    thuis.Lijn->SetGeboortedatum(QDate());
    thuis.Lijn->SetIdentificatieNummer(-1);
    EXPECT_TRUE(thuis.Check().isEmpty());
}

// The strict setting does not change whether a contradiction between number and birth date is
// found, only whether it lands in Errors or in Warnings. The other list must stay empty both
// times.
TEST(TIdentificatieLijn, NationalNumberStrictAndNotStrict)
{
    for (const bool strikt : {false, true}) {
        SCOPED_TRACE(strikt ? "strict" : "not strict");
        TLeerlingOpbouw opbouw(BerichtClass<TLeerlingTellingBOBericht>(), hs211, QDate(2020, 10, 1), hs211);
        opbouw.Zending.SetStrictRRCheck(strikt);
        // The number says 15 March 2014; the line says a day later.
        opbouw.Lijn->SetGeboortedatum(QDate(2014, 3, 16));
        opbouw.Check();
        const QStringList& bevinding = strikt ? opbouw.Lijn->Errors() : opbouw.Lijn->Warnings();
        const QStringList& ander = strikt ? opbouw.Lijn->Warnings() : opbouw.Lijn->Errors();
        // Stops here when the count is wrong, because first() may not be called on an empty list.
        ASSERT_EQ(bevinding.size(), 1);
        EXPECT_FALSE(bevinding.first().isEmpty());
        EXPECT_FALSE(bevinding.first().startsWith(QLatin1Char('\r')));
        EXPECT_TRUE(ander.isEmpty()) << ander.join(QLatin1Char('|')).toStdString();
    }

    // A number with leading zeros is written as 11 digits and passes.
    TLeerlingOpbouw eeuw(BerichtClass<TLeerlingTellingBOBericht>(), hs211, QDate(2020, 10, 1), hs211);
    eeuw.Zending.SetStrictRRCheck(true);
    // Stored as an integer, the leading zero is gone and ten digits remain. The control digits
    // settle the century: 97 minus the remainder of 2010315001 divided by 97 is 97 - 89 = 8,
    // written 08. Without the 2 in front, for a birth in 1901, it would be 76.
    const qint64 nummer = 1031500108LL; // 01.03.15, sequence 001, born 2001
    eeuw.Lijn->SetIdentificatieNummer(nummer);
    eeuw.Lijn->SetGeboortedatum(QDate(2001, 3, 15));
    eeuw.Lijn->SetNoGeboortedatumCheck(true);
    EXPECT_TRUE(eeuw.Check().isEmpty()) << eeuw.Lijn->Errors().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(eeuw.Lijn->GetLine().mid(30, 11), QStringLiteral("01031500108"));

    TLeerlingOpbouw zonder(BerichtClass<TLeerlingTellingBOBericht>(), hs211, QDate(2020, 10, 1), hs211);
    // Zero counts as missing, and with the strict setting left alone that is a warning, not an
    // error.
    zonder.Lijn->SetIdentificatieNummer(0);
    EXPECT_TRUE(zonder.Check().isEmpty());
    EXPECT_EQ(zonder.Lijn->Warnings(),
              QStringList{QStringLiteral("Rijksregisternummer of bisnummer ontbreekt")});
}

TEST(TIdentificatieLijn, GenderNamesAndMainStructurePerEvent)
{
    TLeerlingOpbouw opbouw(BerichtClass<TLeerlingTellingBOBericht>(), hs211, QDate(2020, 10, 1), hs211);
    opbouw.Lijn->SetGeslacht(QLatin1Char('X'));
    opbouw.Lijn->SetIdentificatieNummer(-1);
    opbouw.Lijn->SetFamilieNaam(QString());
    opbouw.Lijn->SetVoorNaam(QStringLiteral("Jan Pieter"));
    // Lists are compared in order, so this also fixes the sequence: gender, family name, first
    // name.
    EXPECT_EQ(opbouw.Check(),
              (QStringList{QStringLiteral("Verkeerde gesclachtscode, alleen M en V toegelaten"),
                           QStringLiteral("Familienaam is niet ingevuld"),
                           QStringLiteral("Voornaam mag geen spatie bevatten")}));
    // The refused letter is not kept: the line answers with a question mark instead of X.
    EXPECT_EQ(opbouw.Lijn->Geslacht(), QLatin1Char('?'));

    TLeerlingOpbouw onbekend(BerichtClass<TLeerlingTellingBOBericht>(), hs211, QDate(2020, 10, 1), hs211);
    onbekend.Lijn->SetFamilieNaam(QStringLiteral("ONBEKEND"));
    EXPECT_TRUE(onbekend.Check().isEmpty());
    EXPECT_EQ(onbekend.Lijn->Warnings(), QStringList{QStringLiteral("Familienaam is niet gekend")});

    // Adult education allows blanks in first names.
    TLeerlingOpbouw volwassen(BerichtClass<TCursistenOSPTellingBericht>(), hs317, QDate(2007, 2, 1), hs317);
    volwassen.Lijn->SetVoorNaam(QStringLiteral("Jan Pieter"));
    volwassen.Lijn->SetNoGeboortedatumCheck(true);
    volwassen.Check();
    EXPECT_TRUE(Met(volwassen.Lijn->Errors(), QStringLiteral("Voornaam")).isEmpty());

    // The set of the message class's own code decides, not the message's.
    const struct
    {
        TBerichtClass Klasse;
        THoofdStructuur HS;
        bool Toegelaten;
    } gevallen[] = {
        {BerichtClass<TLeerlingTellingBOBericht>(), hs316, true},
        {BerichtClass<TLeerlingMeldingLateInschrijvingBericht>(), hs316, false},
        {BerichtClass<TLeerlingMeldingLateInschrijvingBericht>(), hs321, true},
        {BerichtClass<TLeerlingTellingStudieBewijzenBericht>(), hs313, true},
        {BerichtClass<TLeerlingMeldingGOKBericht>(), hs313, false},
        {BerichtClass<TLeerlingModuleVerplTellingBericht>(), hs312, false},
        {BerichtClass<TCursistenOSPTellingBericht>(), hs618, false},
        {BerichtClass<TLeerlingVoltijdsEngagementBericht>(), hs618, true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Klasse.ClassName().toStdString() + " " + Admtypes::HSToString(g.HS).toStdString());
        // Message and pupil share the structure, so the only question left is whether the class
        // accepts it. 316 passes in one class and fails in another, as does 313.
        TLeerlingOpbouw lijn(g.Klasse, g.HS, QDate(2020, 10, 1), g.HS);
        lijn.Lijn->SetNoGeboortedatumCheck(true);
        lijn.Check();
        const QStringList verwacht{
            QStringLiteral("Ongeldige hoofdstructuur (Leerling): \"%1\"").arg(Admtypes::HSToString(g.HS))};
        EXPECT_EQ(Met(lijn.Lijn->Errors(), QStringLiteral("Ongeldige hoofdstructuur")),
                  g.Toegelaten ? QStringList() : verwacht);
    }
}

// Country decides the address rules. With 150 the postcode 9000 passes and 900 does not; with 129
// the letters must be capitals. Countries 0 and -1 both mean no address and give one error,
// without complaints about street or postcode. Code 999 needs only a house number in the count of
// October 2006 and is refused in that of October 2007.
TEST(TIdentificatieLijn, OfficialAddressByCountry)
{
    const struct
    {
        const char* Naam;
        QDate Telling;
        int Land;
        const char* Straat;
        const char* Postcode;
        int HuisNummer;
        QStringList Fouten;
    } gevallen[] = {
        {"België", QDate(2020, 10, 1), 150, "Kerkstraat", "9000", 12, {}},
        {"België verkeerde postcode",
         QDate(2020, 10, 1),
         150,
         "Kerkstraat",
         "900",
         12,
         {QStringLiteral("Postcode heeft verkeerde vorm voor opgegeven land")}},
        {"Nederland", QDate(2020, 10, 1), 129, "Dorpsstraat", "4511 AB", 3, {}},
        {"Nederland kleine letters",
         QDate(2020, 10, 1),
         129,
         "Dorpsstraat",
         "4511 ab",
         3,
         {QStringLiteral("Postcode heeft verkeerde vorm voor opgegeven land")}},
        {"Frankrijk zonder straat en postcode",
         QDate(2020, 10, 1),
         111,
         "",
         "",
         3,
         {QStringLiteral("Straat mag niet leeg zijn"), QStringLiteral("Postcode mag niet leeg zijn")}},
        {"geen adres", QDate(2020, 10, 1), 0, "", "", -1, {QStringLiteral("Geen officieel adres gevonden")}},
        {"geen land", QDate(2020, 10, 1), -1, "", "", -1, {QStringLiteral("Geen officieel adres gevonden")}},
        {"999 in 2006", QDate(2006, 10, 1), 999, "", "", 7, {}},
        {"999 in 2006 zonder huisnummer",
         QDate(2006, 10, 1),
         999,
         "",
         "",
         -1,
         {QStringLiteral("Huisnummer mag niet leeg zijn of bevat niet alleen cijfers")}},
        {"999 in 2007",
         QDate(2007, 10, 1),
         999,
         "",
         "",
         7,
         {QStringLiteral("Ongeldige landcode: 00999 (Geen officieel adres gevonden?)")}},
        {"ander land", QDate(2020, 10, 1), 200, "", "", 7, {QStringLiteral("Ongeldige landcode: 00200")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TLeerlingOpbouw opbouw(BerichtClass<TLeerlingTellingBOBericht>(), hs211, g.Telling, hs211);
        opbouw.Lijn->SetLand(g.Land);
        opbouw.Lijn->SetStraat(QString::fromUtf8(g.Straat));
        opbouw.Lijn->SetPostcode(QString::fromUtf8(g.Postcode));
        opbouw.Lijn->SetHuisNummer(g.HuisNummer);
        opbouw.Lijn->SetNoGeboortedatumCheck(true);
        // The year 2006 suits all the count dates in the table. The usual 101400123 belongs to
        // 2014 and would be an error of a future year in the counts of 2006 and 2007.
        opbouw.Lijn->SetStamboekNummer(100600001);
        opbouw.Lijn->SetIdentificatieNummer(-1);
        EXPECT_EQ(opbouw.Check(), g.Fouten);
    }
}
