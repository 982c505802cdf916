/*
 * Exercises the count messages from single classes up to whole shipments. Tables of expected
 * values drive much of it: a loop builds or looks up what a row names and compares the outcome.
 * TBerichtOpbouw assembles a message inside a shipment of its own, while the reading test starts
 * from the fixture's bytes and lets the shipment choose the message class. Header and shipment
 * share state, because the header reads and writes the institution number in the shipment. Tests
 * that find a class by its event code first call RegisterBerichten.
 */
#include "Tellingtestdata.h"
#include "Zerozuleerlingentelling.h"
#include "Zerozuregistratie.h"
#include "Testpaths.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Tellingtest;

namespace {

const QString FixturePath = Testpaths::Path(Testpaths::DataDir, "/telling_basis_2020.txt");

QByteArray Fixture()
{
    QFile file(FixturePath);
    // A file that cannot be opened yields a marker text instead of an empty array, so the byte
    // comparison in the reading test stops there and shows the cause.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// One expected kind: Klasse creates the message, and Code and Omschrijving are what the new
// message must report about itself. Omschrijving is read as UTF-8 when compared.
struct TSoort
{
    TBerichtClass Klasse;
    int Code;
    const char* Omschrijving;
};

// Each kind with its event code and description.
const QList<TSoort>& Soorten()
{
    // Built once, on the first call, and shared by the tests that loop over it. A code is no key
    // here: 10004 stands with five classes and 10013 with two, so a class cannot be derived from
    // its code through this table.
    static const QList<TSoort> soorten = {
        {BerichtClass<TLeerlingTellingBericht>(), 10004, "Leerling telling"},
        {BerichtClass<TLeerlingTellingSoBericht>(), 10004, "Leerling telling 1 oktober secundair onderwijs"},
        {BerichtClass<TLeerlingTellingBOBericht>(), 10004, "Leerling telling 1 oktober basisonderwijs"},
        {BerichtClass<TDKOTellingBericht>(), 10004, "Leerlingtelling DKO"},
        {BerichtClass<TCursistenOSPTellingBericht>(), 10001, "Leerling telling cursisten OSP"},
        {BerichtClass<TLeerlingMeldingLateInschrijvingBericht>(), 10005, "Late inschrijving"},
        {BerichtClass<TLeerlingMeldingVroegeUitschrijvingBericht>(), 10006, "Vroege uitschrijving"},
        {BerichtClass<TLeerlingTellingStudieBewijzenBericht>(), 10007, "Leerling telling studiebewijzen"},
        {BerichtClass<TLeerlingSchrappingTellingBOBericht>(), 10013, "Schrapping leerling telling 1 oktober"},
        {BerichtClass<TLeerlingSchrappingTellingStudieBewijzenBericht>(), 10013,
         "Schrapping Leerling telling studiebewijzen"},
        {BerichtClass<TLeerlingSchrappingMeldingVroegeUitschrijvingBericht>(), 10014,
         "Schrapping vroege uitschrijving melding"},
        {BerichtClass<TLeerlingSchrappingMeldingLateInschrijvingBericht>(), 10015,
         "Schrapping late inschrijving melding"},
        {BerichtClass<TLeerlingModuleVerplTellingBericht>(), 10019, "Leerling telling module verpleegkunde"},
        {BerichtClass<TLeerlingModuleVerplLateInschrijvingBericht>(), 10020,
         "Late inschrijving module verpleegkunde"},
        {BerichtClass<TLeerlingModuleVerplVroegeUitschrijvingBericht>(), 10021,
         "Vroege uitschrijving module verpleegkunde"},
        {BerichtClass<TLeerlingModuleVerplStudieBewijzenBericht>(), 10022,
         "Telling studiebewijzen module verpleegkunde"},
        {BerichtClass<TLeerlingSchrappingModuleVerplTellingBericht>(), 10023,
         "Schrapping telling module verpleegkunde"},
        {BerichtClass<TLeerlingSchrappingModuleVerplLateInschrijvingBericht>(), 10024,
         "Schrapping late inschrijving module verpleegkunde"},
        {BerichtClass<TLeerlingSchrappingModuleVerplVroegeUitschrijvingBericht>(), 10025,
         "Schrapping vroege uitschrijving module verpleegkunde"},
        {BerichtClass<TLeerlingSchrappingModuleVerplStudieBewijzenBericht>(), 10026,
         "Schrapping telling studiebewijzen module verpleegkunde"},
        {BerichtClass<TLeerlingStagesZendingBericht>(), 10029, "Leerling Zending Stages"},
        {BerichtClass<TCVOTellingBericht>(), 10004, "Leerling telling"},
        {BerichtClass<TCVOPlanningCursussenBericht>(), 10031, "CVO Planning cursussen"},
        {BerichtClass<TCVOSchrappingCursussenBericht>(), 10032, "CVO Schrapping cursussen"},
        {BerichtClass<TCVOCursistenBericht>(), 10033, "CVO Cursisten gegevens"},
        {BerichtClass<TCVOEindeCursusBericht>(), 10034, "CVO Cursisten gegevens einde cursus"},
        {BerichtClass<TLeerlingTellingOnderwijsAanHuisBericht>(), 10040, "Onderwijs aan huis telling"},
        {BerichtClass<TLeerlingKleuterAanwezighedenZendingBericht>(), 10050,
         "Telling aanwezigheden niet-leerplichtige kleuters"},
        {BerichtClass<TLeerlingMeldingGOKBericht>(), 10055, "Zending GOK-gegevens"},
        {BerichtClass<TLeerlingVoltijdsEngagementBericht>(), 10060, "Melding voltijds engagement"},
        {BerichtClass<TLeerlingSchrappingVoltijdsEngagementBericht>(), 10070,
         "Schrapping melding voltijds engagement"},
        {BerichtClass<TLeerlingStudiebewijzenBericht>(), 10090, "Zending studiebewijzen"},
        {BerichtClass<TLeerlingSchrappingStudiebewijzenBericht>(), 10095, "Scrapping studiebewijzen zending"},
    };
    return soorten;
}

// A message of the class with its header, optionally a course-unit line of
// the registration moment, and its end line.
struct TBerichtOpbouw
{
    // Bericht and Header point at objects made for this Zending, so they may be used only as long
    // as the struct itself lives. A loop that declares the struct in its body gets a new shipment
    // for each row.
    TZerozuZending Zending;
    TZerozuBericht* Bericht = nullptr;
    TLeerlingTellingBerichtHeader* Header = nullptr;

    TBerichtOpbouw(const TBerichtClass& klasse, THoofdStructuur hs, const QDate& datum,
                   const QDate& registratiemoment = QDate(), int code = 0)
    {
        Zending.SetInstellingsNummer(Instelling);
        // The class has to create a TZerozuBericht; for another kind of message the cast gives
        // null, and the steps below use the pointer without testing it.
        Bericht = dynamic_cast<TZerozuBericht*>(klasse.Create(&Zending));
        if (code)
            Bericht->SetGebeurtenisCode(code);
        // The header starts with an unknown main structure and gets the real one at the end of the
        // constructor, when the other lines can already be found.
        Header = MaakHeader(Bericht, hsOnbekend, datum);
        if (registratiemoment.isValid()) {
            auto* eenheid = TZendingLijn::Create<TTestCursusEenheidLijn>(&Zending, Bericht);
            eenheid->Moment = registratiemoment;
        }
        SluitAf(Bericht);
        // As when reading: the main structure is set once the lines are there.
        Header->SetHoofdStructuur(hs);
    }
};

} // namespace

TEST(TLeerlingTellingBericht, EventCodesAndDescriptions)
{
    TZerozuZending zending;
    for (const TSoort& soort : Soorten()) {
        SCOPED_TRACE(soort.Klasse.ClassName().toStdString());
        // Without a shipment nothing else owns the message, so the unique_ptr deletes it. It also
        // means that code, description and record table have to work on a message that belongs to
        // no shipment.
        std::unique_ptr<TBericht> bericht(soort.Klasse.Create(nullptr));
        const auto* zerozu = dynamic_cast<const TZerozuBericht*>(bericht.get());
        // The pointer is dereferenced below, so a failed cast must end the test here; the
        // remaining kinds are then not tried.
        ASSERT_NE(zerozu, nullptr);
        EXPECT_EQ(zerozu->GetSoortGebeurtenis(), soort.Code);
        EXPECT_EQ(zerozu->BerichtDescription(), QString::fromUtf8(soort.Omschrijving));
        // Every kind shares the one header class and record table.
        EXPECT_TRUE(bericht->LineTypeClass(QStringLiteral("0005")) ==
                    LijnClass<TLeerlingTellingBerichtHeader>());
    }
}

// Classes that share a code compete for one place in the registry. For 10004 the lookup gives
// TLeerlingTellingSoBericht, although TLeerlingTellingBericht stands first in Soorten(), so the
// order of that table says nothing about the registry. Changing which class wins changes what a
// plain shipment creates when it reads a message with that code.
TEST(TLeerlingTellingBericht, RegistryKeepsTheFirstKindOfEachCode)
{
    // The reading test makes this call too, so either test can run alone. When both run in one
    // process the registration is repeated, and the lookups have to give the same classes
    // afterwards.
    Zerozuregistratie::RegisterBerichten();
    const struct
    {
        int Code;
        TBerichtClass Klasse;
    } verwacht[] = {
        {10001, BerichtClass<TCursistenOSPTellingBericht>()},
        {10004, BerichtClass<TLeerlingTellingSoBericht>()},
        {10013, BerichtClass<TLeerlingSchrappingTellingBOBericht>()},
        {10019, BerichtClass<TLeerlingModuleVerplTellingBericht>()},
        {10031, BerichtClass<TCVOPlanningCursussenBericht>()},
        {10034, BerichtClass<TCVOEindeCursusBericht>()},
        {10050, BerichtClass<TLeerlingKleuterAanwezighedenZendingBericht>()},
        {10095, BerichtClass<TLeerlingSchrappingStudiebewijzenBericht>()},
    };
    for (const auto& v : verwacht)
        EXPECT_TRUE(Zerozuzending::FindberichtType(v.Code) == v.Klasse)
            << v.Code << " gives " << Zerozuzending::FindberichtType(v.Code).ClassName().toStdString();
    // Every registered kind of the family can be found by its code.
    for (const TSoort& soort : Soorten())
        EXPECT_FALSE(Zerozuzending::FindberichtType(soort.Code).IsNil()) << soort.Code;
}

TEST(TLeerlingTellingBericht, RecordTypeTable)
{
    TLeerlingTellingBericht bericht(nullptr);
    EXPECT_TRUE(bericht.LineTypeClass(QStringLiteral("0211")) == LijnClass<TIdentificatieLijn>());
    EXPECT_TRUE(bericht.LineTypeClass(QStringLiteral("0250")) == LijnClass<TBOInschrijvingsLijn>());
    EXPECT_TRUE(bericht.LineTypeClass(QStringLiteral("9995")) == LijnClass<TBerichtEinde>());
    // A number without a record class and a text that is no number both give a nil class, not an
    // exception, so a caller can recognise an unknown record by testing IsNil.
    EXPECT_TRUE(bericht.LineTypeClass(QStringLiteral("0999")).IsNil());
    EXPECT_TRUE(bericht.LineTypeClass(QStringLiteral("ABCD")).IsNil());
}

TEST(TTellingBerichtHeader, CarriesTheSendersInstitutionInPositions18To28)
{
    TZerozuZending zending;
    auto* bericht = BouwBasisZending(zending);
    auto* header = dynamic_cast<TLeerlingTellingBerichtHeader*>(bericht->GetLine(0));
    ASSERT_NE(header, nullptr);
    // This copy is taken while the shipment still holds the original number. It is put back
    // further down, after the number has been changed.
    const QString line = header->GetLine();
    ASSERT_EQ(line.size(), 210);
    // These 17 characters open with record number 0005 and close with event code 10004.
    EXPECT_EQ(line.left(17), QStringLiteral("00050300000110004"));
    // Positions count from 1 and mid() from 0, so position 18 is index 17. The number fills 6
    // characters with leading zeros and 5 blanks follow: 17 + 6 + 5 = 28, which is where the main
    // structure 211 begins.
    EXPECT_EQ(line.mid(17, 6), QStringLiteral("012345"));
    EXPECT_EQ(line.mid(23, 5), QStringLiteral("     "));
    EXPECT_EQ(line.mid(28, 3), QStringLiteral("211"));
    EXPECT_EQ(line.mid(31, 10), QStringLiteral("01.10.2020"));
    EXPECT_EQ(line.mid(41, 7), QStringLiteral("SBTBAS "));
    // Field names are numbered from 1, so with 15 fields the last one is asked for as 15, not 14.
    EXPECT_EQ(header->GetFieldCount(), 15);
    EXPECT_EQ(header->GetFieldNames(5), QStringLiteral("InstellingsNummer"));
    EXPECT_EQ(header->GetFieldNames(6), QStringLiteral("Blankos"));
    EXPECT_EQ(header->GetFieldNames(7), QStringLiteral("HoofdStructuur"));
    EXPECT_EQ(header->GetFieldNames(15), QStringLiteral("Opvulling"));

    // The header keeps no copy of the number: it is the shipment's.
    zending.SetInstellingsNummer(777);
    // The value 777 differs from the one in the saved line on purpose: when the number is back
    // after SetLine, it can only have come from parsing that line into the shipment.
    EXPECT_EQ(header->InstellingsNummer(), 777);
    header->SetLine(line);
    EXPECT_EQ(zending.InstellingsNummer(), Instelling);
    EXPECT_TRUE(header->Errors().isEmpty()) << header->Errors().join(QLatin1Char('|')).toStdString();
}

TEST(TTellingBerichtHeader, DestinationByMainStructure)
{
    const struct
    {
        THoofdStructuur HS;
        int Lijnen;
        // The calendar year in which the school year starts: 2007 stands for the year that begins
        // in September 2007.
        int Schooljaar;
        const char* Bestemming;
    } gevallen[] = {
        {hs317, 1, 2010, "SBTOSP"}, {hs417, 1, 2010, "SBTOSP"}, {hs317, 3, 2007, "SBTVO"},
        {hs417, 3, 2006, "SBTOSP"}, {hs316, 1, 2020, "SBTDKO"}, {hs111, 1, 2020, "SBTBAS"},
        {hs121, 1, 2020, "SBTBAS"}, {hs211, 1, 2020, "SBTBAS"}, {hs221, 1, 2020, "SBTBAS"},
        {hs311, 1, 2020, "SBTSEC"}, {hs312, 1, 2020, "SBTSEC"}, {hs313, 1, 2020, "SBTSEC"},
        {hs314, 1, 2020, "SBTSEC"}, {hs315, 1, 2020, "SBTSEC"}, {hs321, 1, 2020, "SBTSEC"},
        {hs618, 1, 2020, "SBTVO"},  {hs411, 1, 2020, "??????"}, {hsOnbekend, 1, 2020, "??????"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(TTellingBerichtHeader::BestemmingVoor(g.HS, g.Lijnen, g.Schooljaar),
                  QString::fromUtf8(g.Bestemming))
            << Admtypes::HSToString(g.HS).toStdString() << " " << g.Lijnen << " " << g.Schooljaar;
}

TEST(TTellingBerichtHeader, AdultDestinationFollowsTheCourseUnitsSchoolYear)
{
    // A message with only its header: "SBTOSP" whatever the year.
    {
        TZerozuZending zending;
        auto* bericht = new TCVOPlanningCursussenBericht(&zending);
        // The count date lies in school year 2010, but with the header as its single line the
        // message still goes to SBTOSP.
        auto* header = MaakHeader(bericht, hs317, QDate(2011, 4, 1));
        EXPECT_EQ(header->Bestemming(), QStringLiteral("SBTOSP"));
    }
    // The course unit's registration moment decides, not the count date.
    const struct
    {
        // Both rows use the count date 1 April 2011, so the difference in outcome comes from the
        // moment alone: 1 October 2006 falls in school year 2006, and 1 September 2007 is already
        // in 2007.
        QDate Moment;
        const char* Bestemming;
    } gevallen[] = {{QDate(2006, 10, 1), "SBTOSP"}, {QDate(2007, 9, 1), "SBTVO"}};
    for (const auto& g : gevallen) {
        // Header, course unit and end line make 3 lines, enough for the school year to count.
        TBerichtOpbouw opbouw(BerichtClass<TCVOPlanningCursussenBericht>(), hs317, QDate(2011, 4, 1),
                              g.Moment);
        EXPECT_EQ(opbouw.Bericht->Bestemming(), QString::fromUtf8(g.Bestemming));
    }
}

// The main structure selects the set of rules, which then judges the event code and the count
// date. Many rows come in pairs around a limit: toddler attendance passes on 30 June and fails on
// 1 July, and structure 313 passes in October 2007 and fails in October 2008. Some kinds accept a
// date that others refuse, such as 10040 on 5 December for primary education. Structure 511 has no
// rule for its date here, so 17 May passes.
TEST(TLeerlingTellingBerichtHeader, CountDateAndEventByMainStructure)
{
    const QString cursisten = QStringLiteral("Ongeldige soort gebeurtenis (%1) voor cursisten zending");
    // The messages write dates without leading zeros, so 1 February 2011 appears as 1/2/2011.
    const QString ospDatum = QStringLiteral("Ongeldige tellingsdatum voor cursisten telling OSP: %1");
    const struct
    {
        const char* Naam;
        TBerichtClass Klasse;
        THoofdStructuur HS;
        // The count date. For adults the accepted date depends on kind and school year: 10031
        // passes on 1 April 2011 and fails on 1 February 2011, while 10033 passes on 1 February
        // 2009 and fails on 1 April 2009.
        QDate Datum;
        // Left invalid when the message gets no course unit. The internship rows (10029) do so and
        // expect no error about it; their school year follows from the count date. 31 August 2009
        // still belongs to 2008, which is too early for that kind.
        QDate Registratie;
        // 0 keeps the code of the class. Just the row with 10260 sets another one, to prove that
        // codes are compared in full: 10260 - 10004 = 256, so the two are equal in their lowest
        // byte.
        int Code;
        // The complete list of errors in the order of reporting. The DKO row with two entries
        // shows that a wrong kind does not stop the check: the date is judged as well, and its
        // error comes second.
        QStringList Fouten;
    } gevallen[] = {
        {"basis 1 februari", BerichtClass<TLeerlingTellingBOBericht>(), hs211, QDate(2021, 2, 1), {}, 0, {}},
        {"basis 1 oktober", BerichtClass<TLeerlingTellingBOBericht>(), hs111, QDate(2020, 10, 1), {}, 0, {}},
        {"basis 15 september",
         BerichtClass<TLeerlingTellingBOBericht>(),
         hs221,
         QDate(2020, 9, 15),
         {},
         0,
         {QStringLiteral("Ongeldige tellingsdatum voor basisonderwijs: 15/9/2020")}},
        {"kleuters 30 juni",
         BerichtClass<TLeerlingKleuterAanwezighedenZendingBericht>(),
         hs111,
         QDate(2021, 6, 30),
         {},
         0,
         {}},
        {"kleuters 1 juli",
         BerichtClass<TLeerlingKleuterAanwezighedenZendingBericht>(),
         hs121,
         QDate(2021, 7, 1),
         {},
         0,
         {QStringLiteral("Ongeldige tellingsdatum voor kleuteronderwijs: 1/7/2021")}},
        {"basis onderwijs aan huis",
         BerichtClass<TLeerlingTellingOnderwijsAanHuisBericht>(),
         hs211,
         QDate(2020, 12, 5),
         {},
         0,
         {}},
        {"basis late inschrijving",
         BerichtClass<TLeerlingMeldingLateInschrijvingBericht>(),
         hs211,
         QDate(2020, 12, 5),
         {},
         0,
         {QStringLiteral("Ongeldig soort bericht voor basisonderwijs: 10005")}},
        // 10260 lies 256 above 10004: not the same kind.
        {"basis code 10260",
         BerichtClass<TLeerlingTellingBOBericht>(),
         hs211,
         QDate(2020, 10, 1),
         {},
         10260,
         {QStringLiteral("Ongeldig soort bericht voor basisonderwijs: 10260")}},
        {"secundair 10006 1 september",
         BerichtClass<TLeerlingMeldingVroegeUitschrijvingBericht>(),
         hs311,
         QDate(2020, 9, 1),
         {},
         0,
         {QStringLiteral("Ongeldige tellingsdatum voor secundair onderwijs: 1/9/2020")}},
        {"secundair 10006 1 juni",
         BerichtClass<TLeerlingMeldingVroegeUitschrijvingBericht>(),
         hs312,
         QDate(2021, 6, 1),
         {},
         0,
         {}},
        {"secundair 10004 1 oktober",
         BerichtClass<TLeerlingTellingSoBericht>(),
         hs321,
         QDate(2020, 10, 1),
         {},
         0,
         {}},
        {"secundair 10004 1 februari",
         BerichtClass<TLeerlingTellingSoBericht>(),
         hs311,
         QDate(2021, 2, 1),
         {},
         0,
         {QStringLiteral("Ongeldige tellingsdatum voor secundair onderwijs: 1/2/2021")}},
        {"secundair 10007 31 augustus",
         BerichtClass<TLeerlingTellingStudieBewijzenBericht>(),
         hs311,
         QDate(2021, 8, 31),
         {},
         0,
         {}},
        {"secundair 10095 juli",
         BerichtClass<TLeerlingSchrappingStudiebewijzenBericht>(),
         hs311,
         QDate(2021, 7, 14),
         {},
         0,
         {}},
        {"secundair 10055 augustus",
         BerichtClass<TLeerlingMeldingGOKBericht>(),
         hs311,
         QDate(2021, 8, 2),
         {},
         0,
         {QStringLiteral("Ongeldige tellingsdatum voor secundair onderwijs: 2/8/2021")}},
        {"313 voor 2008", BerichtClass<TLeerlingTellingSoBericht>(), hs313, QDate(2007, 10, 1), {}, 0, {}},
        {"313 vanaf 2008",
         BerichtClass<TLeerlingTellingSoBericht>(),
         hs313,
         QDate(2008, 10, 1),
         {},
         0,
         {QStringLiteral("Hoofdstructuur 313 is afgeschaft vanaf schooljaar 2008")}},
        {"DKO 1 februari", BerichtClass<TDKOTellingBericht>(), hs316, QDate(2021, 2, 1), {}, 0, {}},
        {"DKO ander soort en datum",
         BerichtClass<TLeerlingMeldingLateInschrijvingBericht>(),
         hs316,
         QDate(2020, 10, 2),
         {},
         0,
         {QStringLiteral("Ongeldig soort bericht voor DKO: 10005"),
          QStringLiteral("Ongeldige tellingsdatum voor DKO: 2/10/2020")}},
        {"OSP 10001 schooljaar 2006",
         BerichtClass<TCursistenOSPTellingBericht>(),
         hs317,
         QDate(2007, 2, 1),
         QDate(2006, 10, 1),
         0,
         {}},
        {"OSP 10001 schooljaar 2008",
         BerichtClass<TCursistenOSPTellingBericht>(),
         hs317,
         QDate(2009, 2, 1),
         QDate(2008, 10, 1),
         0,
         {cursisten.arg(10001)}},
        {"CVO 10031 1 april 2011",
         BerichtClass<TCVOPlanningCursussenBericht>(),
         hs417,
         QDate(2011, 4, 1),
         QDate(2010, 9, 15),
         0,
         {}},
        {"CVO 10031 1 februari 2011",
         BerichtClass<TCVOPlanningCursussenBericht>(),
         hs417,
         QDate(2011, 2, 1),
         QDate(2010, 9, 15),
         0,
         {ospDatum.arg(QStringLiteral("1/2/2011"))}},
        {"CVO 10033 1 februari 2009",
         BerichtClass<TCVOCursistenBericht>(),
         hs317,
         QDate(2009, 2, 1),
         QDate(2008, 9, 15),
         0,
         {}},
        {"CVO 10033 1 april 2009",
         BerichtClass<TCVOCursistenBericht>(),
         hs317,
         QDate(2009, 4, 1),
         QDate(2008, 9, 15),
         0,
         {ospDatum.arg(QStringLiteral("1/4/2009"))}},
        {"CVO 10031 schooljaar 2006",
         BerichtClass<TCVOPlanningCursussenBericht>(),
         hs618,
         QDate(2007, 2, 1),
         QDate(2006, 9, 15),
         0,
         {QStringLiteral("Ongeldige soort gebeurtenis (10031) voor cursisten telling OSP")}},
        {"stages 31 augustus 2011",
         BerichtClass<TLeerlingStagesZendingBericht>(),
         hs317,
         QDate(2011, 8, 31),
         {},
         0,
         {}},
        {"stages 30 augustus 2011",
         BerichtClass<TLeerlingStagesZendingBericht>(),
         hs317,
         QDate(2011, 8, 30),
         {},
         0,
         {QStringLiteral("Ongeldige tellingsdatum voor cursisten telling stages CVO: 30/8/2011")}},
        {"stages schooljaar 2008",
         BerichtClass<TLeerlingStagesZendingBericht>(),
         hs317,
         QDate(2009, 8, 31),
         {},
         0,
         {cursisten.arg(10029)}},
        {"ander hoofdstructuur",
         BerichtClass<TLeerlingTellingSoBericht>(),
         hs511,
         QDate(2020, 5, 17),
         {},
         0,
         {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TBerichtOpbouw opbouw(g.Klasse, g.HS, g.Datum, g.Registratie, g.Code);
        // The check runs on the header alone, so errors of other lines cannot get into the
        // comparison.
        opbouw.Header->Check();
        EXPECT_EQ(opbouw.Header->Errors(), g.Fouten);
    }
}

TEST(TLeerlingTellingBerichtHeader, AdultMessageWithoutItsCourseUnitLine)
{
    // Line 1 is a pupil record instead of a course unit: the school year is
    // that of the count date, and the header check says what is missing.
    TZerozuZending zending;
    zending.SetInstellingsNummer(Instelling);
    auto* bericht = new TCVOCursistenBericht(&zending);
    // The message is put together by hand because TBerichtOpbouw can place nothing but a course
    // unit between header and end line.
    auto* header = MaakHeader(bericht, hs417, QDate(2011, 4, 1));
    MaakLeerling(bericht, hs417);
    SluitAf(bericht);
    // April comes before September, so 1 April 2011 counts as school year 2010.
    EXPECT_EQ(bericht->HuidigSchooljaar(), 2010);
    EXPECT_EQ(Zerozuleerlingentelling::CursusEenheidLijn(*bericht), nullptr);
    header->Check();
    EXPECT_EQ(header->Errors(), QStringList{QStringLiteral(
                                    "Lijn 1 van het bericht moet een cursuseenheid (record 0140) zijn")});

    // The OSP count does the same; checking the whole shipment raises nothing.
    TZerozuZending osp;
    osp.SetInstellingsNummer(Instelling);
    auto* telling = new TCursistenOSPTellingBericht(&osp);
    MaakHeader(telling, hs317, QDate(2007, 2, 1));
    SluitAf(telling);
    EXPECT_EQ(telling->HuidigSchooljaar(), 2006);
    // What matters is that the check gets through a message without a course unit; how many errors
    // it counts is left open.
    EXPECT_NO_THROW(osp.Check());
}

TEST(TBasisZending, ReadsTheFixtureAsPrimaryCount)
{
    // The fixture is what the builder writes.
    TZerozuZending gebouwd;
    BouwBasisZending(gebouwd);
    const QByteArray bytes = Fixture();
    // The rest of the test relies on these bytes, so it stops when they differ. A change in what
    // the builder writes therefore needs a new fixture file as well.
    ASSERT_EQ(Bewaar(gebouwd), bytes);
    EXPECT_EQ(gebouwd.Check(), 0);
    EXPECT_EQ(gebouwd.CheckWarningCount(), 0);

    // The same bytes are read by two shipment classes. Code 10004 in the header does not settle
    // the message class: a primary education shipment makes it the BO kind, a plain one takes the
    // kind that the registry gives for the code.
    const struct
    {
        std::function<TZerozuZending*()> Maak;
        TBerichtClass Verwacht;
    } gevallen[] = {
        {[] { return new TBasisZending(); }, BerichtClass<TLeerlingTellingBOBericht>()},
        {[] { return new TZerozuZending(); }, BerichtClass<TLeerlingTellingSoBericht>()},
    };
    Zerozuregistratie::RegisterBerichten();
    for (const auto& g : gevallen) {
        // Maak returns a bare pointer, and from here the unique_ptr owns the shipment along with
        // what was read into it.
        std::unique_ptr<TZerozuZending> zending(g.Maak());
        SCOPED_TRACE(g.Verwacht.ClassName().toStdString());
        Laad(*zending, bytes);
        EXPECT_EQ(zending->GetErrorCount(), 0)
            << (zending->GetErrorCount() ? zending->GetError(0).toStdString() : "");
        // The message header tells the shipment its institution.
        EXPECT_EQ(zending->InstellingsNummer(), Instelling);
        ASSERT_EQ(zending->GetBerichtCount(), 1);
        TBericht* bericht = zending->GetBericht(0);
        // A dynamic_cast needs its type at compile time, so the class expected by the row selects
        // one of two written-out casts.
        EXPECT_TRUE(g.Verwacht == BerichtClass<TLeerlingTellingBOBericht>()
                        ? dynamic_cast<TLeerlingTellingBOBericht*>(bericht) != nullptr
                        : dynamic_cast<TLeerlingTellingSoBericht*>(bericht) != nullptr);
        // Header, identification, enrolment and end line, numbered 0 to 3. The casts below rely on
        // these positions.
        ASSERT_EQ(bericht->GetLineCount(), 4);
        EXPECT_NE(dynamic_cast<TIdentificatieLijn*>(bericht->GetLine(1)), nullptr);
        auto* inschrijving = dynamic_cast<TBOInschrijvingsLijn*>(bericht->GetLine(2));
        ASSERT_NE(inschrijving, nullptr);
        // The enrolment has to refer to the very identification object that was read before it in
        // this message, so the pointers are compared, not the contents.
        EXPECT_EQ(inschrijving->Identificatierecord(), bericht->GetLine(1));
        // The first 212 bytes stay out of the comparison, because they come before the messages
        // and may differ between the shipment that was written and the one that was read.
        EXPECT_EQ(Bewaar(*zending).mid(212), bytes.mid(212)) << "messages written back as read";
        EXPECT_EQ(zending->Check(), 0);
        // Goes through the lines one by one, so that a failure names the line and its errors where
        // the total above gives just a number.
        for (int i = 0; i < bericht->GetLineCount(); ++i)
            EXPECT_TRUE(bericht->GetLine(i)->Errors().isEmpty())
                << i << ": " << bericht->GetLine(i)->Errors().join(QLatin1Char('|')).toStdString();
    }
}

TEST(TDKOZending, FeesAndExperiments)
{
    // The four amounts must be set before a fee can be judged, because the shipment compares with
    // its own values.
    TDKOZending zending;
    zending.SetIGJongeren(Currency::FromDouble(75));
    zending.SetIGVolwassenen(Currency::FromDouble(370));
    zending.SetReducIGJongeren(Currency::FromDouble(50));
    zending.SetReducIGVolwassenen(Currency::FromDouble(250.5));
    // A fee is valid when it equals one of the four amounts or is 0; it is not a range. So 100
    // fails although it lies between 75 and 370, and 250.49 fails by one cent against 250.50. The
    // fee 0 counts as reduced, and an invalid fee does not.
    const struct
    {
        double Bedrag;
        bool Geldig;
        bool Gereduceerd;
    } gevallen[] = {
        {0, true, true},     {75, true, false},      {370, true, false},  {50, true, true},
        {250.5, true, true}, {250.49, false, false}, {100, false, false},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(zending.CheckInschrijvingsGeld(Currency::FromDouble(g.Bedrag)), g.Geldig) << g.Bedrag;
        EXPECT_EQ(zending.IsReducInschrijvingsGeld(Currency::FromDouble(g.Bedrag)), g.Gereduceerd)
            << g.Bedrag;
    }
    EXPECT_FALSE(zending.AdmgroepIsExperiment(31001));
    // Experimenten() gives access to the shipment's own collection, so what is added here changes
    // the next answer. The match is by exact number: 31002 stays outside.
    zending.Experimenten().Add(31001);
    EXPECT_TRUE(zending.AdmgroepIsExperiment(31001));
    EXPECT_FALSE(zending.AdmgroepIsExperiment(31002));
}
