/*
 * Runs resource and transfer lines of two message kinds through their checks, their 210-character
 * text form, reading back and filling from datasets. A server with combination tables feeds two
 * client datasets; their data sources are handed to a message, whose lines then look up
 * application, kind and school year in them. The message fixture puts the header first and derives
 * end dates and target years from its count date, so the date has to be set before lines are
 * added. Expected errors are mostly compared as whole lists, so an additional message or a
 * different order fails a test.
 */
#include "Middelen.h"
#include "Tellingtestdata.h"

#include "Testserver.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "Testpaths.h"

#include <QFile>
#include <QMap>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Tellingtest;

namespace {

const QString TabelMiddelenOntbreekt = QStringLiteral(
    "De tabel met toegelaten combinaties toepassing - soort middelen ontbreekt: de school moet de tabel van het "
    "departement inladen");
const QString TabelOverdrachtenOntbreekt = QStringLiteral(
    "De tabel met toegelaten combinaties van overdrachten ontbreekt: de school moet de tabel van het departement "
    "inladen");
const QString MiddelNietToegelaten =
    QStringLiteral("Combinatie toepassing - soort middelen is dit schooljaar niet toegelaten");
const QString OverdrachtNietToegelaten =
    QStringLiteral("De combinatie van (toepassing, soort middelen, schooljaar) naar (toepassing, soort middelen, "
                   "schooljaar) is dit schooljaar niet toegelaten");

// The embedded server with the few combination rows of the fixture, as a
// school that loaded the department's tables has them.
class TCombinatieServer
{
public:
    explicit TCombinatieServer(bool laadFixture = true)
    {
        // The datasets below are given a provider name and no server, so the server has to be the
        // default one before they are opened.
        Server.MakeDefault();
        if (laadFixture) {
            QFile bestand(Testpaths::Path(Testpaths::DataDir, "/middelen/combinaties.sql"));
            // An ASSERT macro returns from its function and cannot be used in a constructor, so a
            // fixture that cannot be opened throws; GoogleTest reports that as a failure of the
            // running test.
            if (!bestand.open(QIODevice::ReadOnly))
                throw std::runtime_error("fixture missing");
            QString sql;
            // Comment lines are dropped before the text is split on semicolons, because a
            // semicolon inside a comment would otherwise cut a statement in two. The split does
            // not look at quotes either, so string values in the fixture must not contain
            // semicolons.
            for (const QString& regel : QString::fromUtf8(bestand.readAll()).split(QLatin1Char('\n'))) {
                if (!regel.trimmed().startsWith(QLatin1String("--")))
                    sql += regel + QLatin1Char('\n');
            }
            for (const QString& opdracht : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                // Text after the last semicolon is usually a newline, which SkipEmptyParts keeps,
                // so blank pieces have to be filtered out here.
                if (!opdracht.trimmed().isEmpty())
                    Server.Session()->Exec(opdracht);
            }
        }
        Middelen.Open();
        Overdrachten.Open();
    }

    // Members are destroyed in reverse order: first the data sources, then the datasets they point
    // to, and the server last. Changing the declaration order would leave a source or dataset
    // outliving what it uses.
    TTestServer Server;
    TQumoClientDataSet Middelen{QStringLiteral("DSPMiddelenCombinaties")};
    TQumoClientDataSet Overdrachten{QStringLiteral("DSPOverdrachtCombinaties")};
    TDataSource MiddelenBron{&Middelen};
    TDataSource OverdrachtenBron{&Overdrachten};
};

// A message of the kind, main structure and count date; lines are added by
// the tests with the sender's institution and the end date 31 August of the
// count's school year.
struct TMiddelenOpbouw
{
    TZerozuZending Zending;
    TMiddelenBericht* Bericht = nullptr;
    TMiddelenBerichtHeader* Header = nullptr;

    explicit TMiddelenOpbouw(THoofdStructuur hs = hs311, const QDate& datum = QDate(2009, 9, 1),
                             bool ingerichteUren = false)
    {
        Zending.SetInstellingsNummer(Instelling);
        // Both branches are cast because two pointers to different derived classes have no common
        // type for the conditional operator.
        Bericht = ingerichteUren ? static_cast<TMiddelenBericht*>(new TIngerichteUrenPVBericht(&Zending))
                                 : static_cast<TMiddelenBericht*>(new TAangewendeMiddelenBericht(&Zending));
        Header = TZendingLijn::Create<TMiddelenBerichtHeader>(&Zending, Bericht);
        // School years follow from this date: 1 September 2009 and 1 February 2010 both belong to
        // school year 2009.
        Header->SetTellingsDatum(datum);
        Header->SetHoofdStructuur(hs);
        Header->SetContactPersoon(QStringLiteral("Jan Peeters"));
    }

    // The message receives pointers to the server's data sources. The tests that call this declare
    // the server before the message fixture, so the sources are destroyed after the message.
    void GebruikTabellen(TCombinatieServer& server)
    {
        Bericht->SetToegelatenMiddelen(&server.MiddelenBron);
        Bericht->SetToegelatenOverdrachten(&server.OverdrachtenBron);
    }

    // Returns a line that passes the checks if the combination is allowed, so that a test can
    // spoil one value and get just that error. The line is attached to the message; callers do not
    // delete it.
    TMiddelenLijn* Middel(int toepassing, int soort, double aantal = 10)
    {
        auto* lijn = TZendingLijn::Create<TMiddelenLijn>(&Zending, Bericht);
        lijn->SetToepassing(toepassing);
        lijn->SetSoort(soort);
        lijn->SetAantal(aantal);
        lijn->SetInstelling(Instelling);
        // A new line starts with 30 June as its end date, which the check refuses, so the date is
        // replaced: school year 2009 gives 31 August 2010.
        lijn->SetEinddatum(QDate(Bericht->HuidigSchooljaar() + 1, 8, 31));
        return lijn;
    }

    TOverdrachtlijn* Overdracht(int toepassing, int soort, int naarToepassing, int naarSoort, int naarJaarErbij = 0)
    {
        auto* lijn = TZendingLijn::Create<TOverdrachtlijn>(&Zending, Bericht);
        lijn->SetToepassing(toepassing);
        lijn->SetSoort(soort);
        lijn->SetInstelling(Instelling);
        lijn->SetNaarToepassing(naarToepassing);
        lijn->SetNaarSoort(naarSoort);
        lijn->SetNaarInstelling(Instelling);
        // A new transfer line already has the message's school year, so the target year is an
        // offset to it: 2009 with 1 gives 2010.
        lijn->SetNaarSchooljaar(lijn->Schooljaar() + naarJaarErbij);
        lijn->SetAantal(2.5);
        lijn->SetEinddatum(QDate(Bericht->HuidigSchooljaar() + 1, 8, 31));
        return lijn;
    }

    void Sluit() { SluitAf(Bericht); }
};

// Check has to run first, since the list is read from what it leaves on the line. The tests here
// pass a line through this once and make a new line for the next case.
QStringList Fouten(TZendingLijn& lijn)
{
    lijn.Check();
    return lijn.Errors();
}

TEST(Middelen, NewLinesHaveTheirDefaults)
{
    TMiddelenOpbouw opbouw(hs311, QDate(2024, 9, 1));
    auto* middel = TZendingLijn::Create<TMiddelenLijn>(&opbouw.Zending, opbouw.Bericht);
    EXPECT_EQ(middel->VersieNummer(), 2);
    EXPECT_EQ(middel->Instelling(), -1);
    EXPECT_EQ(middel->Soort(), -1);
    EXPECT_EQ(middel->Aantal(), 0);
    EXPECT_EQ(middel->Toepassing(), 3);
    EXPECT_EQ(middel->Einddatum(), QDate(2025, 6, 30));
    auto* overdracht = TZendingLijn::Create<TOverdrachtlijn>(&opbouw.Zending, opbouw.Bericht);
    EXPECT_EQ(overdracht->Schooljaar(), 2024);
    EXPECT_EQ(overdracht->NaarInstelling(), -1);
    EXPECT_EQ(overdracht->NaarSchooljaar(), -1);
    EXPECT_EQ(overdracht->NaarSoort(), -1);
    EXPECT_EQ(overdracht->NaarToepassing(), -1);
    EXPECT_EQ(overdracht->GetLine().size(), 210);
}

TEST(Middelen, AmountsTakeTwelvePositionsWithFiveDecimals)
{
    TMiddelenOpbouw opbouw(hs311, QDate(2009, 9, 1));
    auto* middel = opbouw.Middel(3, 170, 12.5);
    QString tekst = middel->GetLine();
    ASSERT_EQ(tekst.size(), 210);
    EXPECT_EQ(tekst.left(12), QStringLiteral("031002000001"));
    // Application 003, institution 012345 and kind 0170, zero-filled to 3, 6 and 4 positions. The
    // amount follows from index 25 with six digits, a point and five decimals, so the largest
    // amount that fits is 999999.99999.
    EXPECT_EQ(tekst.mid(12, 13), QStringLiteral("0030123450170"));
    EXPECT_EQ(tekst.mid(25, 12), QStringLiteral("000012.50000"));
    EXPECT_EQ(tekst.mid(37, 10), QStringLiteral("31.08.2010"));
    middel->SetAantal(-1);
    EXPECT_EQ(middel->GetLine().mid(25, 12), QStringLiteral("000000.00000"));
    // An amount too large for the field keeps the layout and is reported.
    middel->SetAantal(1234567.5);
    EXPECT_EQ(middel->GetLine().size(), 210);
    middel->Check();
    // Without tables the check also reports the missing table, so the field message is looked for
    // at the end of the list. 1234567.50000 needs 13 positions where the field has 12.
    ASSERT_FALSE(middel->Errors().isEmpty());
    EXPECT_TRUE(middel->Errors().last().startsWith(QStringLiteral("Waarde 1234567.50000 past niet in veld \"Middelen\"")))
        << middel->Errors().last().toStdString();

    auto* overdracht = opbouw.Overdracht(3, 177, 3, 177, 1);
    overdracht->SetAantal(12.5);
    tekst = overdracht->GetLine();
    ASSERT_EQ(tekst.size(), 210);
    // Two groups of 17 positions: application 003, institution 012345, school year 2009 and kind
    // 0177, then the same for the target with 2010. The amount therefore starts at 12 + 34 = 46
    // and the date at 58.
    EXPECT_EQ(tekst.mid(12, 34), QStringLiteral("0030123452009017700301234520100177"));
    EXPECT_EQ(tekst.mid(46, 12), QStringLiteral("000012.50000"));
    EXPECT_EQ(tekst.mid(58, 10), QStringLiteral("31.08.2010"));

    // Both read back from the same positions.
    std::unique_ptr<TOverdrachtlijn> terug(TZendingLijn::Create<TOverdrachtlijn>(&opbouw.Zending, nullptr));
    // The line was created without a message, so no message owns it and the unique_ptr deletes it.
    // Its school years come from the text alone, and writing it again has to give the identical
    // text.
    terug->SetAsString(tekst);
    EXPECT_EQ(terug->Errors(), QStringList());
    EXPECT_DOUBLE_EQ(terug->Aantal(), 12.5);
    EXPECT_EQ(terug->NaarSchooljaar(), 2010);
    EXPECT_EQ(terug->GetLine(), tekst);
    middel->SetAantal(-1);
    std::unique_ptr<TMiddelenLijn> terugMiddel(TZendingLijn::Create<TMiddelenLijn>(&opbouw.Zending, nullptr));
    terugMiddel->SetAsString(middel->GetLine());
    EXPECT_DOUBLE_EQ(terugMiddel->Aantal(), 0);
    EXPECT_EQ(terugMiddel->Soort(), 170);
}

TEST(Middelen, ResourceLineChecks)
{
    TCombinatieServer server;
    struct TGeval
    {
        const char* Naam;
        THoofdStructuur HS;
        QDate Datum;
        bool IngerichteUren;
        int Toepassing, Soort;
        std::function<void(TMiddelenLijn&)> Zet;
        QStringList Fouten;
    };
    const auto niets = [](TMiddelenLijn&) {};
    // The kind is looked up together with application and school year. Application 4 with kind 542
    // is in the table from 2024, so the count date in 2024 passes and the one in 2023 is refused.
    // Application 3 with kind 170 is allowed for 2009, so in structure 321 and in message 10080
    // the application error stands alone.
    const TGeval gevallen[] = {
        {"allowed in 2009", hs311, QDate(2009, 9, 1), false, 3, 170, niets, {}},
        {"321 with application 4", hs321, QDate(2024, 9, 1), false, 4, 542, niets, {}},
        {"321 with application 3", hs321, QDate(2009, 9, 1), false, 3, 170, niets,
         {QStringLiteral("Toepassing 3 kan niet gebruikt worden voor hoofdstructuur 321")}},
        {"wrong school year", hs321, QDate(2023, 9, 1), false, 4, 542, niets, {MiddelNietToegelaten}},
        {"kind not in the table", hs311, QDate(2009, 9, 1), false, 3, 171, niets, {MiddelNietToegelaten}},
        {"range of two years", hs311, QDate(2010, 2, 1), true, 11, 581, niets, {}},
        {"10080 with application 3", hs311, QDate(2010, 2, 1), true, 3, 170, niets,
         {QStringLiteral("Toepassing 3 kan niet gebruikt worden voor hoofdstructuur 311")}},
        {"end date 30 June", hs311, QDate(2009, 9, 1), false, 3, 170,
         [](TMiddelenLijn& l) { l.SetEinddatum(QDate(2010, 6, 30)); },
         {QStringLiteral("Einddatum moet binnen schooljaar liggen")}},
        {"other institution and version", hs311, QDate(2009, 9, 1), false, 3, 170,
         [](TMiddelenLijn& l) {
             l.SetInstelling(999);
             l.SetVersieNummer(1);
         },
         {QStringLiteral("Ongeldige recordversie: 1"),
          QStringLiteral("InstellingsNummer Middelenlijn (999) stemt niet overeen met instellingsnummer verzender "
                         "(12345)")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TMiddelenOpbouw opbouw(g.HS, g.Datum, g.IngerichteUren);
        opbouw.GebruikTabellen(server);
        auto* lijn = opbouw.Middel(g.Toepassing, g.Soort);
        g.Zet(*lijn);
        EXPECT_EQ(Fouten(*lijn), g.Fouten);
    }
}

TEST(Middelen, NewLineEndsOn30JuneWhichTheCheckRefuses)
{
    TCombinatieServer server;
    TMiddelenOpbouw opbouw(hs311, QDate(2009, 9, 1));
    opbouw.GebruikTabellen(server);
    // Created directly because the helper would overwrite the default end date. The default
    // application 3 with kind 170 is allowed in 2009, so the end date is the one thing left to
    // refuse; 30 June 2010 is refused and 31 August 2010 is accepted.
    auto* lijn = TZendingLijn::Create<TMiddelenLijn>(&opbouw.Zending, opbouw.Bericht);
    lijn->SetInstelling(Instelling);
    lijn->SetSoort(170);
    EXPECT_EQ(lijn->Einddatum(), QDate(2010, 6, 30));
    EXPECT_EQ(Fouten(*lijn), QStringList{QStringLiteral("Einddatum moet binnen schooljaar liggen")});
    auto* tweede = TZendingLijn::Create<TMiddelenLijn>(&opbouw.Zending, opbouw.Bericht);
    tweede->SetInstelling(Instelling);
    tweede->SetSoort(170);
    tweede->SetEinddatum(QDate(2010, 8, 31));
    EXPECT_EQ(Fouten(*tweede), QStringList());
}

TEST(Middelen, TransferLineChecks)
{
    TCombinatieServer server;
    struct TGeval
    {
        const char* Naam;
        THoofdStructuur HS;
        QDate Datum;
        int Toepassing, Soort, NaarToepassing, NaarSoort, JaarErbij;
        std::function<void(TOverdrachtlijn&)> Zet;
        QStringList Fouten;
    };
    const auto niets = [](TOverdrachtlijn&) {};
    // From 2009, application 3 with kind 177 may go to the same year or to 2010, but not to 2011.
    // A move to the next year must stay in the own institution, while within a year another school
    // is accepted.
    const TGeval gevallen[] = {
        {"same year", hs311, QDate(2009, 9, 1), 3, 177, 3, 177, 0, niets, {}},
        {"next year, own school", hs311, QDate(2009, 9, 1), 3, 177, 3, 177, 1, niets, {}},
        {"two years on", hs311, QDate(2009, 9, 1), 3, 177, 3, 177, 2, niets, {OverdrachtNietToegelaten}},
        {"next year towards another school", hs311, QDate(2009, 9, 1), 3, 177, 3, 177, 1,
         [](TOverdrachtlijn& l) { l.SetNaarInstelling(123456); },
         {QStringLiteral("Overdracht naar volgend schooljaar kan alleen in de eigen instelling")}},
        {"other school in the same year", hs311, QDate(2009, 9, 1), 3, 177, 3, 177, 0,
         [](TOverdrachtlijn& l) { l.SetNaarInstelling(123456); }, {}},
        {"2024 same year", hs321, QDate(2024, 9, 1), 4, 542, 10, 558, 0, niets, {}},
        {"2024 without the next-year flag", hs321, QDate(2024, 9, 1), 4, 542, 10, 558, 1, niets,
         {OverdrachtNietToegelaten}},
        {"wrong school year", hs321, QDate(2023, 9, 1), 4, 917, 3, 919, 0, niets, {OverdrachtNietToegelaten}},
        {"application 3 in 321", hs321, QDate(2024, 9, 1), 3, 917, 3, 919, 0, niets,
         {QStringLiteral("Toepassing 3 kan niet gebruikt worden voor hoofdstructuur 321"), OverdrachtNietToegelaten}},
        {"to application 8 without school", hs311, QDate(2009, 9, 1), 3, 177, 8, 177, 0,
         [](TOverdrachtlijn& l) { l.SetNaarInstelling(-1); }, {OverdrachtNietToegelaten}},
        {"to application 8 with school 0", hs311, QDate(2009, 9, 1), 3, 177, 8, 177, 1,
         [](TOverdrachtlijn& l) { l.SetNaarInstelling(0); }, {OverdrachtNietToegelaten}},
        {"to application 8 with a school", hs311, QDate(2009, 9, 1), 3, 177, 8, 177, 0,
         [](TOverdrachtlijn& l) { l.SetNaarInstelling(123456); },
         {QStringLiteral("Bij toepassing 008 mag geen school ingevuld worden"), OverdrachtNietToegelaten}},
        {"from application 7 with a from-school", hs311, QDate(2009, 9, 1), 7, 177, 3, 177, 0, niets,
         {QStringLiteral("Bij toepassing 007 en 008 mag geen Van Instelling ingevuld worden"),
          OverdrachtNietToegelaten}},
        {"from application 8 without from-school", hs311, QDate(2009, 9, 1), 8, 177, 3, 177, 0,
         [](TOverdrachtlijn& l) { l.SetInstelling(-1); }, {OverdrachtNietToegelaten}},
        {"end date 30 June", hs311, QDate(2009, 9, 1), 3, 177, 3, 177, 0,
         [](TOverdrachtlijn& l) { l.SetEinddatum(QDate(2010, 6, 30)); },
         {QStringLiteral("Einddatum moet binnen schooljaar liggen")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TMiddelenOpbouw opbouw(g.HS, g.Datum);
        opbouw.GebruikTabellen(server);
        auto* lijn = opbouw.Overdracht(g.Toepassing, g.Soort, g.NaarToepassing, g.NaarSoort, g.JaarErbij);
        // Zet runs after the helper has filled in both institutions, which is why cases for
        // applications 7 and 8 clear the number with -1 or 0. On the target side both values count
        // as no school; a number left in place gives its own message ahead of the combination
        // error.
        g.Zet(*lijn);
        EXPECT_EQ(Fouten(*lijn), g.Fouten);
    }
}

TEST(Middelen, TransfersIn10080KeepTheStructuresApplication)
{
    TCombinatieServer server;
    // Message kind, structure, date and combination are those of the accepted resource line with
    // application 11 and kind 581; as a transfer it is refused for the application as well.
    TMiddelenOpbouw opbouw(hs311, QDate(2010, 2, 1), true);
    opbouw.GebruikTabellen(server);
    // The transfer table has no 2009 entry for it, but the application
    // check follows the main structure, not the 10080 rule.
    auto* lijn = opbouw.Overdracht(11, 581, 11, 581);
    EXPECT_EQ(Fouten(*lijn), (QStringList{QStringLiteral("Toepassing 11 kan niet gebruikt worden voor hoofdstructuur 311"),
                                          OverdrachtNietToegelaten}));
}

TEST(Middelen, WithoutTheDepartmentsTablesEveryLineIsRefused)
{
    // No table handed to the message.
    {
        TMiddelenOpbouw opbouw(hs311, QDate(2009, 9, 1));
        // Combination 3 with 170 is allowed for 2009 in the filled table, so the refusal here
        // comes from the table alone. The missing-table message replaces the combination error
        // instead of being added to it.
        EXPECT_EQ(Fouten(*opbouw.Middel(3, 170)), QStringList{TabelMiddelenOntbreekt});
        EXPECT_EQ(Fouten(*opbouw.Overdracht(3, 177, 3, 177)), QStringList{TabelOverdrachtenOntbreekt});
    }
    // The server's tables as they ship: empty.
    TCombinatieServer leeg(false);
    EXPECT_EQ(leeg.Middelen.RecordCount(), 0);
    TMiddelenOpbouw opbouw(hs311, QDate(2009, 9, 1));
    opbouw.GebruikTabellen(leeg);
    EXPECT_EQ(Fouten(*opbouw.Middel(3, 170)), QStringList{TabelMiddelenOntbreekt});
    EXPECT_EQ(Fouten(*opbouw.Overdracht(3, 177, 3, 177)), QStringList{TabelOverdrachtenOntbreekt});
}

TEST(Middelen, TablesAreReadInTheProvidersLayout)
{
    TCombinatieServer server;
    server.Middelen.Last();
    TMiddelenOpbouw opbouw;
    opbouw.GebruikTabellen(server);
    ASSERT_EQ(opbouw.Bericht->ToegelatenMiddelen().size(), 4);
    const TToegelatenMiddel& laatste = opbouw.Bericht->ToegelatenMiddelen().last();
    EXPECT_EQ(laatste.Toepassing, 4);
    EXPECT_EQ(laatste.Soort, 542);
    EXPECT_EQ(laatste.VanSchooljaar, 2024);
    EXPECT_EQ(laatste.TotSchooljaar, 2999);
    // The screen's cursor stays where it was.
    EXPECT_EQ(server.Middelen.RecNo(), 4);
    ASSERT_EQ(opbouw.Bericht->ToegelatenOverdrachten().size(), 4);
    EXPECT_FALSE(opbouw.Bericht->ToegelatenOverdrachten().at(0).VolgendJaar);
    EXPECT_TRUE(opbouw.Bericht->ToegelatenOverdrachten().at(1).VolgendJaar);
    EXPECT_EQ(opbouw.Bericht->ToegelatenOverdrachten().at(1).NaarSchooljaar, 2010);

    // Handing no source leaves the table unassigned again.
    opbouw.Bericht->SetToegelatenMiddelen(nullptr);
    EXPECT_TRUE(opbouw.Bericht->ToegelatenMiddelen().isEmpty());
}

TEST(Middelen, HeaderDestinationAndChecks)
{
    const std::pair<THoofdStructuur, const char*> bestemmingen[] = {
        {hs311, "SBTSEC "}, {hs312, "SBTSEC "}, {hs321, "SBTSEC "}, {hs316, "SBTDKO "},
        {hs317, "SBTVO  "}, {hs417, "SBTVO  "}, {hs618, "SBTVO  "}, {hs211, "       "}};
    for (const auto& [hs, bestemming] : bestemmingen) {
        TMiddelenOpbouw opbouw(hs);
        // Whatever destination is stored, the structure's is written.
        opbouw.Bericht->SetBestemming(QStringLiteral("XYZ"));
        const QString tekst = opbouw.Header->GetLine();
        ASSERT_EQ(tekst.size(), 210);
        EXPECT_EQ(tekst.mid(41, 7), QString::fromLatin1(bestemming)) << int(hs);
        EXPECT_EQ(tekst.mid(17, 6), QStringLiteral("012345"));
    }

    struct TGeval
    {
        const char* Naam;
        bool IngerichteUren;
        THoofdStructuur HS;
        QDate Datum;
        QStringList Fouten;
    };
    // The count date depends on the message kind: 1 September for 10028, 1 February for 10080.
    // Without a structure no destination can be derived, so two errors are expected, the
    // destination first.
    const TGeval gevallen[] = {
        {"10028 on 1 September", false, hs311, QDate(2009, 9, 1), {}},
        {"10028 on 1 February", false, hs311, QDate(2010, 2, 1),
         {QStringLiteral("Ongeldige tellingsdatum : Datum moet 1 september zijn")}},
        {"10080 on 1 February", true, hs311, QDate(2010, 2, 1), {}},
        {"10080 on 1 September", true, hs311, QDate(2009, 9, 1),
         {QStringLiteral("Ongeldige tellingsdatum : Datum moet 1 februari zijn")}},
        {"no structure", false, hsOnbekend, QDate(2009, 9, 1),
         {QStringLiteral("Bestemming is niet ingevuld"), QStringLiteral("Geen hoofdstructuur ingevuld")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TMiddelenOpbouw opbouw(g.HS, g.Datum, g.IngerichteUren);
        EXPECT_EQ(Fouten(*opbouw.Header), g.Fouten);
    }
}

TEST(Middelen, BothKindsReadBackThroughTheRegistry)
{
    for (bool ingerichteUren : {false, true}) {
        SCOPED_TRACE(ingerichteUren);
        TMiddelenOpbouw opbouw(hs311, ingerichteUren ? QDate(2010, 2, 1) : QDate(2009, 9, 1), ingerichteUren);
        opbouw.Middel(ingerichteUren ? 11 : 3, 170, 1.25);
        opbouw.Overdracht(3, 177, 3, 177, 1);
        opbouw.Sluit();
        TZerozuZending terug;
        // Saved and loaded into a second TZerozuZending, which has to choose the message class and
        // the line classes from what was saved. No tables are attached to it and no errors are
        // expected, so loading does not report missing tables as the check does.
        Laad(terug, Bewaar(opbouw.Zending));
        ASSERT_EQ(terug.GetErrorCount(), 0) << terug.GetError(0).toStdString();
        ASSERT_EQ(terug.GetBerichtCount(), 1);
        auto* bericht = terug.GetBericht(0);
        EXPECT_EQ(bericht->BerichtDescription(), ingerichteUren
                                                     ? QStringLiteral("Zending ingerichte uren praktische vakken")
                                                     : QStringLiteral("Zending aangewende middelen en overdrachten"));
        ASSERT_EQ(bericht->GetLineCount(), 4);
        EXPECT_NE(dynamic_cast<TMiddelenLijn*>(bericht->GetLine(1)), nullptr);
        EXPECT_NE(dynamic_cast<TOverdrachtlijn*>(bericht->GetLine(2)), nullptr);
        EXPECT_EQ(bericht->GetLine(1)->GetLine(), opbouw.Bericht->GetLine(1)->GetLine());
    }
}

// Builds a dataset with one posted row and a column for each map entry. The caller owns it and
// must keep it alive while a data source points to it.
std::unique_ptr<TDataSet> Rij(const QMap<QString, QVariant>& waarden)
{
    auto dataset = std::make_unique<TDataSet>();
    for (auto it = waarden.begin(); it != waarden.end(); ++it) {
        // The column type follows the variant's type: a date, a double, and anything else an
        // integer. Text values would therefore not fit here.
        const TFieldType type = it.value().typeId() == QMetaType::QDate     ? TFieldType::ftDate
                                : it.value().typeId() == QMetaType::Double ? TFieldType::ftFloat
                                                                           : TFieldType::ftInteger;
        dataset->FieldDefs().Add(it.key(), type, 0);
    }
    dataset->CreateDataSet();
    dataset->Append();
    for (auto it = waarden.begin(); it != waarden.end(); ++it) {
        // A null variant still has a type, so its column exists but keeps no value; a null double
        // is how the filler test gets an empty amount.
        if (!it.value().isNull())
            dataset->FieldByName(it.key())->SetValue(it.value());
    }
    dataset->Post();
    return dataset;
}

TEST(Middelen, FillersCopyTheResourceAndTransferFields)
{
    // Application 7 may not have a from-school, so although the row has an institution number the
    // filler leaves the line at -1, as asserted below.
    QMap<QString, QVariant> rij{
        {QStringLiteral("MI_TOEPASSING"), 7},
        {QStringLiteral("SC_INSTELLINGSNUMMER"), Instelling},
        {QStringLiteral("MI_Waarde"), QVariant(4.75)},
        {QStringLiteral("MI_Code"), 177},
        {QStringLiteral("MI_Einddatum"), QDate(2010, 8, 31)},
        {QStringLiteral("MI_OverdrachtNaar"), Instelling},
        {QStringLiteral("MI_OverdrachtCode"), 178},
        {QStringLiteral("MI_OVERDRACHTToepassing"), 3},
        {QStringLiteral("MI_OverdrachtSchooljaar"), 2010},
    };
    TMiddelenOpbouw opbouw(hs311, QDate(2009, 9, 1));

    auto dataset = Rij(rij);
    TDataSource bron(dataset.get());
    TRecord320Vuller overdrachtVuller;
    overdrachtVuller.SetDataSource1(&bron);
    auto* overdracht = TZendingLijn::Create<TOverdrachtlijn>(&opbouw.Zending, opbouw.Bericht);
    overdrachtVuller.VulLijn(*overdracht);
    EXPECT_EQ(overdracht->Toepassing(), 7);
    EXPECT_EQ(overdracht->Instelling(), -1);
    EXPECT_DOUBLE_EQ(overdracht->Aantal(), 4.75);
    EXPECT_EQ(overdracht->Soort(), 177);
    EXPECT_EQ(overdracht->Einddatum(), QDate(2010, 8, 31));
    EXPECT_EQ(overdracht->Schooljaar(), 2009);
    EXPECT_EQ(overdracht->NaarInstelling(), Instelling);
    EXPECT_EQ(overdracht->NaarSoort(), 178);
    EXPECT_EQ(overdracht->NaarToepassing(), 3);
    EXPECT_EQ(overdracht->NaarSchooljaar(), 2010);
    overdrachtVuller.SetDataSource1(nullptr);

    rij[QStringLiteral("MI_TOEPASSING")] = 3;
    rij[QStringLiteral("MI_Waarde")] = QVariant(QMetaType(QMetaType::Double));
    auto dataset2 = Rij(rij);
    TDataSource bron2(dataset2.get());
    TRecord310Vuller middelVuller;
    middelVuller.SetDataSource1(&bron2);
    auto* middel = TZendingLijn::Create<TMiddelenLijn>(&opbouw.Zending, opbouw.Bericht);
    middelVuller.VulLijn(*middel);
    EXPECT_EQ(middel->Instelling(), Instelling);
    // An empty column gives -1 and not 0, which keeps unset apart from zero until the line is
    // written.
    EXPECT_EQ(middel->Aantal(), -1);
    EXPECT_EQ(middel->GetLine().mid(25, 12), QStringLiteral("000000.00000"));
    middelVuller.SetDataSource1(nullptr);
}

} // namespace
