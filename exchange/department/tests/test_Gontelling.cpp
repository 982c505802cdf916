/*
 * Tests the GON count: the rules for header, identification and pupil line, the text form of a
 * line and its way back, and the filling of a line from a database row. TGONOpbouw builds a
 * complete shipment that passes its checks, and a test then spoils or replaces single values. For
 * the filler, Rij makes a one-row dataset that TRecord300Vuller reads through a TDataSource.
 * Expected errors are whole lists in the order in which the checks report them, so a reordered
 * check fails here as well.
 */
#include "Gontelling.h"
#include "Tellingtestdata.h"

#include "db/Db.h"

#include <QMap>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Tellingtest;

namespace {

// A GON count of 1 October 2020 (special primary education) with one pupil
// integrated in an ordinary primary school: type BA, handicap 0, full-time
// and permanent integration, a report of kind V, funding code 20.
struct TGONOpbouw
{
    TZerozuZending Zending;
    TGONTellingBericht* Bericht = nullptr;
    TGONTellingBerichtHeader* Header = nullptr;
    TGONIdentificatieLijn* Identificatie = nullptr;
    TGONTellingLijn* Lijn = nullptr;

    // The date and structure can be chosen because the checks depend on them: a 2015 count accepts
    // version 3, and structures other than 221 and 321 are refused. The structure goes to the
    // header and both lines.
    explicit TGONOpbouw(const QDate& datum = QDate(2020, 10, 1), THoofdStructuur hs = hs221)
    {
        Zending.SetInstellingsNummer(Instelling);
        Bericht = new TGONTellingBericht(&Zending);
        // The order of creation fixes the order in the message. After a reload the tests expect
        // the identification at index 1 and the pupil line at index 2, so a line added in between
        // would break them.
        Header = TZendingLijn::Create<TGONTellingBerichtHeader>(&Zending, Bericht);
        Header->SetTellingsDatum(datum);
        Header->SetHoofdStructuur(hs);
        Header->SetContactPersoon(QStringLiteral("Jan Peeters"));
        Identificatie = TZendingLijn::Create<TGONIdentificatieLijn>(&Zending, Bericht);
        Identificatie->SetInstellingsNummer(Instelling);
        Identificatie->SetHoofdStructuur(hs);
        Identificatie->SetStamboekNummer(101400123);
        Identificatie->SetIdentificatieNummer(14031500187LL);
        Identificatie->SetGeboortedatum(QDate(2014, 3, 15));
        Identificatie->SetGeslacht(QLatin1Char('M'));
        Identificatie->SetFamilieNaam(QStringLiteral("Peeters"));
        Identificatie->SetVoorNaam(QStringLiteral("Jan"));
        Identificatie->SetStraat(QStringLiteral("Kerkstraat"));
        Identificatie->SetHuisNummer(12);
        Identificatie->SetPostcode(QStringLiteral("9000"));
        Identificatie->SetLand(150);
        Identificatie->SetNationaliteit(150);
        Lijn = TZendingLijn::Create<TGONTellingLijn>(&Zending, Bericht);
        Lijn->SetInstellingsNummer(Instelling);
        Lijn->SetHoofdStructuur(hs);
        Lijn->SetStamboekNummer(101400123);
        // This is the structure of the ordinary school where the pupil is integrated, separate
        // from the structure of the count itself. 211 goes with type BA and needs no school
        // number, unlike 411 and 511.
        Lijn->SethoofdstrGewoonOnd(hs211);
        Lijn->SetTypeBuitengewoon(QStringLiteral("BA"));
        Lijn->SetAardHandicap(0);
        Lijn->SetAardIntegratie1(QLatin1Char('G'));
        Lijn->SetAardIntegratie2(QLatin1Char('P'));
        Lijn->SetSoortVerslag(QLatin1Char('V'));
        Lijn->SetFinancierbaarheidscode(20);
        SluitAf(Bericht);
    }

    // Runs the check on the pupil line only; header and identification have to be checked by the
    // test itself.
    QStringList Check()
    {
        Lijn->Check();
        return Lijn->Errors();
    }
};

// Handicap starts at -1 because 0 is a valid value, used by the fixture. Funding code can start at
// 0, since only 20 and 22 pass the check.
TEST(Gontelling, NewLineHasVersion4AndNothingFilled)
{
    TGONOpbouw opbouw;
    auto* lijn = TZendingLijn::Create<TGONTellingLijn>(&opbouw.Zending, opbouw.Bericht);
    EXPECT_EQ(lijn->VersieNummer(), 4);
    EXPECT_EQ(lijn->AardHandicap(), -1);
    EXPECT_EQ(lijn->Financierbaarheidscode(), 0);
    EXPECT_TRUE(lijn->TypeBuitengewoon().isEmpty());
    EXPECT_TRUE(lijn->SoortVerslag().isNull());
    EXPECT_EQ(lijn->hoofdstrGewoonOnd(), hsOnbekend);
    EXPECT_EQ(lijn->GetLine().size(), 210);
    // The fixture does not set this flag, so an identification line of a GON count has it from
    // creation. The test with the 1990 birth date relies on it.
    EXPECT_TRUE(opbouw.Identificatie->NoGeboortedatumCheck());
}

TEST(Gontelling, CompletePupilPasses)
{
    TGONOpbouw opbouw;
    EXPECT_EQ(opbouw.Check(), QStringList());
    opbouw.Identificatie->Check();
    EXPECT_EQ(opbouw.Identificatie->Errors(), QStringList());
    opbouw.Header->Check();
    EXPECT_EQ(opbouw.Header->Errors(), QStringList());
}

// Every case starts from the valid pupil with structure 211, type BA and handicap 0, so one change
// can break several rules. An unknown type such as 05 fails three times: against the structure, on
// its own value and against the handicap. Handicap 3 or structure 321 gives only the message about
// its own value, without one about the combination.
TEST(Gontelling, RecordChecks)
{
    struct TGeval
    {
        const char* Naam;
        std::function<void(TGONTellingLijn&)> Zet;
        QStringList Fouten;
    };
    // The fixture installs no OnCheckInstelling, so school 123456 in the 511 case is accepted
    // without being looked up. A blank counts as not filled in for the integration fields, while
    // an N in the autism field counts as filled in and is refused.
    const TGeval gevallen[] = {
        {"111 with BA",
         [](TGONTellingLijn& l) { l.SethoofdstrGewoonOnd(hs111); },
         {QStringLiteral("Combinatie van Type buitengewoon en hoofdstructuur gewoon onderwijs mag niet")}},
        {"111 with 02",
         [](TGONTellingLijn& l) {
             l.SethoofdstrGewoonOnd(hs111);
             l.SetTypeBuitengewoon(QStringLiteral("02"));
         },
         {}},
        {"312 with BA", [](TGONTellingLijn& l) { l.SethoofdstrGewoonOnd(hs312); }, {}},
        {"511 with 09 and a school",
         [](TGONTellingLijn& l) {
             l.SethoofdstrGewoonOnd(hs511);
             l.SetInstellingGewoonOnd(123456);
             l.SetTypeBuitengewoon(QStringLiteral("09"));
         },
         {}},
        {"411 with BA and no school",
         [](TGONTellingLijn& l) { l.SethoofdstrGewoonOnd(hs411); },
         {QStringLiteral("School gewoon onderwijs is verplicht met hoofdstructuur 411 of 511"),
          QStringLiteral("Combinatie van Type buitengewoon en hoofdstructuur gewoon onderwijs mag niet")}},
        {"321 as ordinary structure",
         [](TGONTellingLijn& l) { l.SethoofdstrGewoonOnd(hs321); },
         {QStringLiteral("Ongeldige waarde voor hoofdstructuur gewoon onderwijs")}},
        {"no ordinary structure",
         [](TGONTellingLijn& l) { l.SethoofdstrGewoonOnd(hsOnbekend); },
         {QStringLiteral("Hoofdstructuur gewoon onderwijs is verplicht"),
          QStringLiteral("Ongeldige waarde voor hoofdstructuur gewoon onderwijs")}},
        {"handicap 5 with 04",
         [](TGONTellingLijn& l) {
             l.SetAardHandicap(5);
             l.SetTypeBuitengewoon(QStringLiteral("04"));
         },
         {}},
        {"handicap 5 with 06",
         [](TGONTellingLijn& l) {
             l.SetAardHandicap(5);
             l.SetTypeBuitengewoon(QStringLiteral("06"));
         },
         {QStringLiteral("Combinatie van Type buitengewoon en aard handicap mag niet")}},
        {"handicap 9 with 07",
         [](TGONTellingLijn& l) {
             l.SetAardHandicap(9);
             l.SetTypeBuitengewoon(QStringLiteral("07"));
         },
         {}},
        {"handicap 3", [](TGONTellingLijn& l) { l.SetAardHandicap(3); },
         {QStringLiteral("Ongeldige waarde voor AardHandicap (3)")}},
        {"integration empty and wrong",
         [](TGONTellingLijn& l) {
             l.SetAardIntegratie1(QLatin1Char(' '));
             l.SetAardIntegratie2(QLatin1Char('G'));
         },
         {QStringLiteral("Aard integratie 1 is verplicht"),
          QStringLiteral("Aard integratie 2 bevat ongeldige waarde (G)")}},
        {"plan and autism filled",
         [](TGONTellingLijn& l) {
             l.SetIntegratieplan(QLatin1Char('J'));
             l.SetAutismeSpectrumStoornis(QLatin1Char('N'));
         },
         {QStringLiteral("Integratieplan mag niet meer ingevuld worden"),
          QStringLiteral("Autismespectrumstoornis mag niet meer ingevuld worden")}},
        {"no type",
         [](TGONTellingLijn& l) { l.SetTypeBuitengewoon(QString()); },
         {QStringLiteral("Combinatie van Type buitengewoon en hoofdstructuur gewoon onderwijs mag niet"),
          QStringLiteral("Type buitengewoon is verplicht"),
          QStringLiteral("Combinatie van Type buitengewoon en aard handicap mag niet")}},
        {"type 05",
         [](TGONTellingLijn& l) { l.SetTypeBuitengewoon(QStringLiteral("05")); },
         {QStringLiteral("Combinatie van Type buitengewoon en hoofdstructuur gewoon onderwijs mag niet"),
          QStringLiteral("Ongeldige waarde voor type buitengewoon onderwijs (05)"),
          QStringLiteral("Combinatie van Type buitengewoon en aard handicap mag niet")}},
        {"report kind X", [](TGONTellingLijn& l) { l.SetSoortVerslag(QLatin1Char('X')); },
         {QStringLiteral("Soort verslag bevat ongeldige waarde (X)")}},
        {"no report kind", [](TGONTellingLijn& l) { l.SetSoortVerslag(QChar()); },
         {QStringLiteral("Soort verslag is verplicht")}},
        {"funding 21", [](TGONTellingLijn& l) { l.SetFinancierbaarheidscode(21); },
         {QStringLiteral("Financierbaarhiedscode moet 20 of 22 zijn")}},
        {"funding 22", [](TGONTellingLijn& l) { l.SetFinancierbaarheidscode(22); }, {}},
        {"version 3", [](TGONTellingLijn& l) { l.SetVersieNummer(3); },
         {QStringLiteral("Ongeldig versienummer: 3")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        // Built anew for each case, so that the lambda always works on the valid pupil and not on
        // what the case before it left behind.
        TGONOpbouw opbouw;
        g.Zet(*opbouw.Lijn);
        EXPECT_EQ(opbouw.Check(), g.Fouten);
    }
}

// The same version 3 is refused in the table above, where the count is from 2020. The date that
// decides comes from the header, not from the line.
TEST(Gontelling, OlderCountsAcceptAnyVersion)
{
    TGONOpbouw opbouw(QDate(2015, 10, 1));
    opbouw.Lijn->SetVersieNummer(3);
    EXPECT_EQ(opbouw.Check(), QStringList());
}

TEST(Gontelling, RefusedOrdinarySchoolIsReportedByNumber)
{
    TGONOpbouw opbouw;
    QList<int> gevraagd;
    // The handler records each number before it answers, so the test sees which schools were asked
    // and not only what the check made of the answer.
    opbouw.Zending.OnCheckInstelling = [&gevraagd](int nr) {
        gevraagd << nr;
        return nr != 123456;
    };
    opbouw.Lijn->SethoofdstrGewoonOnd(hs411);
    // Type BA would add a second message, because it may not be combined with 411. With 03 the
    // unknown school is the only thing left to report.
    opbouw.Lijn->SetTypeBuitengewoon(QStringLiteral("03"));
    opbouw.Lijn->SetInstellingGewoonOnd(123456);
    EXPECT_EQ(opbouw.Check(),
              QStringList{QStringLiteral("School gewoon onderwijs (123456) is geen gekende instelling")});

    // 999999 stands for a school outside the register and is not asked.
    TGONOpbouw buiten;
    // The handler still writes to the same list, so the list checked at the end covers both
    // shipments. It must hold 123456 once: 999999 was not asked, and neither was the pupil line's
    // own school number.
    buiten.Zending.OnCheckInstelling = opbouw.Zending.OnCheckInstelling;
    buiten.Lijn->SethoofdstrGewoonOnd(hs411);
    buiten.Lijn->SetTypeBuitengewoon(QStringLiteral("03"));
    buiten.Lijn->SetInstellingGewoonOnd(999999);
    EXPECT_EQ(buiten.Check(), QStringList());
    EXPECT_EQ(gevraagd, QList<int>{123456});
}

TEST(Gontelling, HeaderChecks)
{
    struct TGeval
    {
        const char* Naam;
        QDate Datum;
        THoofdStructuur HS;
        QStringList Fouten;
    };
    // The valid cases show that both 221 and 321 are allowed. Each refused case changes either the
    // date or the structure, so exactly one message is expected.
    const TGeval gevallen[] = {
        {"221 on 1 October", QDate(2020, 10, 1), hs221, {}},
        {"321 on 1 October", QDate(2020, 10, 1), hs321, {}},
        {"30 September", QDate(2020, 9, 30), hs221, {QStringLiteral("Ongeldige tellingsdatum")}},
        {"211", QDate(2020, 10, 1), hs211, {QStringLiteral("Ongeldige hoofdstructuur")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TGONOpbouw opbouw(g.Datum, g.HS);
        opbouw.Header->Check();
        EXPECT_EQ(opbouw.Header->Errors(), g.Fouten);
    }

    // The event code is tested apart from the table, on a header whose date and structure are
    // valid, so its message stands alone.
    TGONOpbouw opbouw;
    opbouw.Header->SetSoortgebeurtenis(10004);
    opbouw.Header->Check();
    EXPECT_EQ(opbouw.Header->Errors(), QStringList{QStringLiteral("Ongeldige gebeurteniscode")});
}

TEST(Gontelling, IdentificationAllowsOnly221And321AndSkipsTheBirthDateRange)
{
    TGONOpbouw opbouw;
    // Far outside the range of a primary pupil, yet no complaint.
    opbouw.Identificatie->SetGeboortedatum(QDate(1990, 1, 1));
    opbouw.Identificatie->Check();
    EXPECT_EQ(opbouw.Identificatie->Errors(), QStringList());

    TGONOpbouw andere(QDate(2020, 10, 1), hs211);
    andere.Identificatie->Check();
    // last() needs a list that is not empty, hence the ASSERT. Only the last message is compared,
    // which leaves room for other messages before it.
    ASSERT_FALSE(andere.Identificatie->Errors().isEmpty());
    EXPECT_EQ(andere.Identificatie->Errors().last(), QStringLiteral("Ongeldige hoofdstructuur"));
}

TEST(Gontelling, NoOrdinaryStructureWrites999AndReadsBackAsNone)
{
    TGONOpbouw opbouw;
    opbouw.Lijn->SethoofdstrGewoonOnd(hsOnbekend);
    const QString tekst = opbouw.Lijn->GetLine();
    ASSERT_EQ(tekst.size(), 210);
    // The ordinary school takes six characters from position 30 and its structure three from
    // position 36. A missing school is written as zeros, a missing structure as 999.
    EXPECT_EQ(tekst.mid(30, 6), QStringLiteral("000000"));
    EXPECT_EQ(tekst.mid(36, 3), QStringLiteral("999"));
    // From position 39: a blank for the plan, type BA, handicap 00, integration G and P, a blank
    // for autism, report kind V and funding code 20.
    EXPECT_EQ(tekst.mid(39, 11), QStringLiteral(" BA00GP V20"));

    TZerozuZending terug;
    Laad(terug, Bewaar(opbouw.Zending));
    ASSERT_EQ(terug.GetErrorCount(), 0) << terug.GetError(0).toStdString();
    auto* bericht = dynamic_cast<TGONTellingBericht*>(terug.GetBericht(0));
    ASSERT_NE(bericht, nullptr);
    EXPECT_NE(dynamic_cast<TGONIdentificatieLijn*>(bericht->GetLine(1)), nullptr);
    auto* lijn = dynamic_cast<TGONTellingLijn*>(bericht->GetLine(2));
    ASSERT_NE(lijn, nullptr);
    EXPECT_EQ(lijn->hoofdstrGewoonOnd(), hsOnbekend);
    // The plan was never set, but it comes back as a blank and not as a null character. The check
    // must take that blank as not filled in, or the valid line reloaded below would be refused.
    EXPECT_EQ(lijn->Integratieplan(), QLatin1Char(' '));
    EXPECT_EQ(lijn->SoortVerslag(), QLatin1Char('V'));
    EXPECT_EQ(lijn->GetLine(), tekst);
    // The line that was refused for its missing structure is refused the
    // same way once read back, and one that passed still passes.
    lijn->Check();
    opbouw.Lijn->Check();
    EXPECT_EQ(lijn->Errors(), opbouw.Lijn->Errors());

    // A second shipment, with an ordinary structure this time, shows that saving and loading does
    // not itself make a valid line fail.
    TGONOpbouw goed;
    TZerozuZending terug2;
    Laad(terug2, Bewaar(goed.Zending));
    auto* lijn2 = dynamic_cast<TGONTellingLijn*>(terug2.GetBericht(0)->GetLine(2));
    ASSERT_NE(lijn2, nullptr);
    lijn2->Check();
    EXPECT_EQ(lijn2->Errors(), QStringList());
}

TEST(Gontelling, ShortLineReadsMissingCharactersAsBlanks)
{
    TGONOpbouw opbouw;
    std::unique_ptr<TGONTellingLijn> lijn(TZendingLijn::Create<TGONTellingLijn>(&opbouw.Zending, nullptr));
    // 46 characters keep positions 0 to 45, so the P of the second integration field is the last
    // one present. Autism at 46 and report kind at 47 fall off the end and must read as blanks.
    lijn->SetAsString(opbouw.Lijn->GetLine().left(46));
    EXPECT_EQ(lijn->AardIntegratie2(), QLatin1Char('P'));
    EXPECT_EQ(lijn->AutismeSpectrumStoornis(), QLatin1Char(' '));
    EXPECT_EQ(lijn->SoortVerslag(), QLatin1Char(' '));
}

// Returns a dataset with one posted row for a pupil that passes the checks, with wijzigingen laid
// over the default values. A key that is not among the defaults adds a column.
std::unique_ptr<TDataSet> Rij(const QMap<QString, QVariant>& wijzigingen)
{
    // The plan and autism code are filled in on purpose: copied to the line, they would make its
    // check fail. The integration columns hold whole words, of which the line gets the first
    // letter, G or P.
    QMap<QString, QVariant> rij{
        {QStringLiteral("SC_INSTELLINGSNUMMER"), QString::number(Instelling)},
        {QStringLiteral("AG_HOOFDSTRUCTUUR"), QStringLiteral("221")},
        {QStringLiteral("IU_STAMBOEKNUMMER"), QStringLiteral("101400123")},
        {QStringLiteral("LL_ID"), QStringLiteral("1")},
        {QStringLiteral("IU_ID"), QStringLiteral("2")},
        {QStringLiteral("LB_ID"), QStringLiteral("3")},
        {QStringLiteral("IU_InstellingGewoon"), QStringLiteral("123456")},
        {QStringLiteral("IU_HoofdStructuurGewoon"), QStringLiteral("211")},
        {QStringLiteral("LB_IntegratiePlan"), QStringLiteral("J")},
        {QStringLiteral("LB_TypeBuitengewoon"), QStringLiteral("BA")},
        {QStringLiteral("LB_AardHandicap"), QStringLiteral("0")},
        {QStringLiteral("LB_AardIntegratie1"), QStringLiteral("Gedeeltelijk")},
        {QStringLiteral("LB_AardIntegratie2"), QStringLiteral("Permanent")},
        {QStringLiteral("LB_GONASSCODE"), QStringLiteral("J")},
        {QStringLiteral("IU_FLAGS"), QString()},
        {QStringLiteral("LB_FINANCIERBAARGON"), QStringLiteral("20")},
    };
    for (auto it = wijzigingen.begin(); it != wijzigingen.end(); ++it)
        rij[it.key()] = it.value();
    auto dataset = std::make_unique<TDataSet>();
    for (auto it = rij.begin(); it != rij.end(); ++it)
        dataset->FieldDefs().Add(it.key(), TFieldType::ftString, 20);
    dataset->CreateDataSet();
    dataset->Append();
    for (auto it = rij.begin(); it != rij.end(); ++it) {
        // Empty values are not written, so the column exists but stays unset. The case with empty
        // flags reaches the filler in this way.
        if (!it.value().toString().isEmpty())
            dataset->FieldByName(it.key())->SetValue(it.value());
    }
    dataset->Post();
    return dataset;
}

TEST(Gontelling, FilledLinePassesAndTakesTheReportKindFromTheFlags)
{
    struct TGeval
    {
        const char* Naam;
        QString Flags;
        QChar Verslag;
    };
    // Bit 13 gives G and wins over bit 14, which gives I; with neither of them the kind is V. In
    // the third case the number is 8192 + 1048576 = 1056768, too large for 16 bits, and bit 13
    // must still be found. Bit 16 alone must not be taken for either of the two.
    const TGeval gevallen[] = {
        {"bits 13 and 14", QString::number((1 << 13) | (1 << 14)), QLatin1Char('G')},
        {"bit 14", QString::number(1 << 14), QLatin1Char('I')},
        {"bit 13 above 16 bits", QString::number((1 << 13) | (1 << 20)), QLatin1Char('G')},
        {"only bit 16", QString::number(1 << 16), QLatin1Char('V')},
        {"empty", QString(), QLatin1Char('V')},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TGONOpbouw opbouw;
        auto dataset = Rij({{QStringLiteral("IU_FLAGS"), g.Flags}});
        TDataSource bron(dataset.get());
        TRecord300Vuller vuller;
        vuller.SetDataSource1(&bron);
        auto* lijn = TZendingLijn::Create<TGONTellingLijn>(&opbouw.Zending, opbouw.Bericht);
        vuller.VulLijn(*lijn);
        // The line is inspected after the source has been detached, so it has to hold its own
        // values by then.
        vuller.SetDataSource1(nullptr);
        EXPECT_EQ(lijn->SoortVerslag(), g.Verslag);
        // The school counts only for 411 and 511; plan and autism code are
        // no longer sent.
        EXPECT_EQ(lijn->InstellingGewoonOnd(), -1);
        EXPECT_TRUE(lijn->Integratieplan().isNull());
        EXPECT_TRUE(lijn->AutismeSpectrumStoornis().isNull());
        EXPECT_EQ(lijn->AardIntegratie1(), QLatin1Char('G'));
        EXPECT_EQ(lijn->AardIntegratie2(), QLatin1Char('P'));
        EXPECT_EQ(lijn->Financierbaarheidscode(), 20);
        // Beyond the separate fields, the filled line as a whole must pass the same check as a
        // line built by hand, including version 4 for a 2020 count.
        lijn->Check();
        EXPECT_EQ(lijn->Errors(), QStringList());
    }

    TGONOpbouw opbouw;
    // Structure 511 makes the filler take over the school number that it left at -1 for 211. The
    // funding code x is not a number and must end as 0 without an exception; the line is not
    // checked here, as 0 would be refused.
    auto dataset = Rij({{QStringLiteral("IU_HoofdStructuurGewoon"), QStringLiteral("511")},
                        {QStringLiteral("LB_TypeBuitengewoon"), QStringLiteral("03")},
                        {QStringLiteral("LB_FINANCIERBAARGON"), QStringLiteral("x")}});
    TDataSource bron(dataset.get());
    TRecord300Vuller vuller;
    vuller.SetDataSource1(&bron);
    auto* lijn = TZendingLijn::Create<TGONTellingLijn>(&opbouw.Zending, opbouw.Bericht);
    vuller.VulLijn(*lijn);
    vuller.SetDataSource1(nullptr);
    EXPECT_EQ(lijn->InstellingGewoonOnd(), 123456);
    EXPECT_EQ(lijn->hoofdstrGewoonOnd(), hs511);
    EXPECT_EQ(lijn->Financierbaarheidscode(), 0);
}

} // namespace
