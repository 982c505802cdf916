/*
 * Runs the record fillers on in-memory rows and compares the lines they produce with expected
 * values. Leerling() gives a base row, Met and Zonder vary it, Dataset turns it into a one-row
 * dataset, and TBerichtOpbouw::Vul passes that through a filler into a new line of a message. The
 * count date and message class fixed when the message is built steer many results, so cases mostly
 * differ in date, class or a few columns. The later tests build a shipment of two messages, check
 * it, save it and read it back, and write filled postcodes to a file for a script.
 */
#include "Dbzerozull.h"

#include "Bericht0251.h"
#include "Tellingtestdata.h"

#include "db/Db.h"
#include "types/Admtypescodes.h"
#include "Testpaths.h"

#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

using namespace Tellingtest;

namespace {

using TRij = QMap<QString, QVariant>;

// The source row of one pupil as the server gives it: a secondary pupil with
// complete GOK data (available, Dutch with everyone, mother's level 3).
TRij Leerling()
{
    // Bit 0 says that the data is available. The level is the bit number less 20, so 1 << 23 gives
    // 3, just as bit 22 gives level 2 in the GOK test below.
    const int gok = 1 | (1 << 5) | (1 << 9) | (1 << 13) | (1 << 17) | (1 << 23);
    // One row carries the columns of records 0211, 0250 and 0251, so the same pupil can go through
    // several fillers. Certificate columns such as LB_BEHAALDSTUDIEBEWIJS are left out on purpose:
    // tests below rely on their absence, and adding them here would change what those tests prove.
    return TRij{
        {QStringLiteral("SC_INSTELLINGSNUMMER"), Instelling},
        {QStringLiteral("AG_HOOFDSTRUCTUUR"), QStringLiteral("311")},
        {QStringLiteral("IU_STAMBOEKNUMMER"), QStringLiteral("1.005/00123")},
        {QStringLiteral("LL_ID"), 501},
        {QStringLiteral("IU_ID"), 601},
        {QStringLiteral("LB_ID"), 701},
        // 0211
        {QStringLiteral("LL_BISNUMMER"), QVariant()},
        {QStringLiteral("LL_RIJKSREGISTERNR"), QStringLiteral("06052000174")},
        {QStringLiteral("LL_GEBOORTEDATUM"), QDate(2006, 5, 20)},
        {QStringLiteral("LL_GEBOORTEDATUMONGEKEND"), QStringLiteral("-")},
        {QStringLiteral("LL_GESLACHT"), QStringLiteral("m")},
        {QStringLiteral("LL_NAAM"), QStringLiteral("Peeters")},
        {QStringLiteral("LL_VOORNAAM"), QStringLiteral("Jan")},
        {QStringLiteral("LA_STRAAT"), QStringLiteral("Kerkstraat")},
        {QStringLiteral("LA_STRAATNR"), QStringLiteral("12")},
        {QStringLiteral("LA_STRAATBUS"), QVariant()},
        {QStringLiteral("LA_GEMEENTE"), QStringLiteral("9000")},
        {QStringLiteral("LA_LAND"), 150},
        {QStringLiteral("LL_NATIONALITEIT"), 150},
        // every enrolment
        {QStringLiteral("VP_CODE"), 1},
        {QStringLiteral("AG_CODE"), 15000},
        {QStringLiteral("LB_FINANCIERBAARHEID"), 1},
        {QStringLiteral("LB_LEVENSBESCHOUWING"), 52},
        {QStringLiteral("LB_VERBLIJFSREGELING"), 0},
        {QStringLiteral("LB_DOELGROEPLEERLING"), 9},
        {QStringLiteral("SCVJ_INSTELLINGSNUMMER"), 999999},
        {QStringLiteral("AGVJ_CODE"), 999999},
        {QStringLiteral("LL_GOK"), gok},
        // 0250
        {QStringLiteral("IU_TAALINSCHRIJVING"), 1},
        {QStringLiteral("VK_TWTL"), 2},
        {QStringLiteral("LB_ANDERSTALIGENIEUWKOMER"), 0},
        {QStringLiteral("LB_TaalinitiatieAndere"), QVariant()},
        {QStringLiteral("LB_TaalinitiatieFrans"), QStringLiteral("-")},
        // 0251
        {QStringLiteral("IU_TAALREGIME"), 1},
        {QStringLiteral("VK_VREEMDETAALVAK1"), 59},
        {QStringLiteral("VK_VREEMDETAALVAK2"), QVariant()},
        {QStringLiteral("VK_VREEMDETAALVAK3"), QVariant()},
        {QStringLiteral("VK_VREEMDETAALVAK4"), QVariant()},
        {QStringLiteral("VK_VREEMDETAALVAK5"), QVariant()},
        {QStringLiteral("LB_TOPSPORTSTATUUT"), QStringLiteral("NVT")},
        {QStringLiteral("LB_SOORTSPORT"), 0},
        {QStringLiteral("LB_SOORTDEELTIJDS"), 0},
        {QStringLiteral("LB_SOORTCONTRACT"), 0},
        {QStringLiteral("LB_TYPEBO"), QStringLiteral("00")},
        {QStringLiteral("IU_REDENUITSCHRIJVING"), QStringLiteral("NVT")},
        {QStringLiteral("IU_SITUATIENAUITSCHRIJVING"), QVariant()},
        {QStringLiteral("LB_STATUUTVERPLEEGKUNDE"), QVariant()},
        {QStringLiteral("LB_SPREIDINGLESPROGRAMMA"), QStringLiteral("NVT")},
        {QStringLiteral("LB_OKAN"), QStringLiteral("N")},
        {QStringLiteral("LB_ION"), QStringLiteral("N")},
        {QStringLiteral("IU_VORIGEHOOFDSTRUCTUUR"), QStringLiteral("211")},
        {QStringLiteral("LB_TOT"), QVariant()},
        {QStringLiteral("LL_ThuisTaal"), QStringLiteral("Nederlands")},
    };
}

// The column type comes from the value in the row, so a case that overrides a number with a string
// also changes the type of the column that the filler reads.
TFieldType TypeVan(const QVariant& waarde)
{
    // A default QVariant has no type and ends in the default branch: an empty LA_LAND or LL_GOK is
    // then an empty string column, not an empty integer column.
    switch (waarde.typeId()) {
    case QMetaType::Int:
        return TFieldType::ftInteger;
    case QMetaType::QDate:
        return TFieldType::ftDate;
    case QMetaType::QDateTime:
        return TFieldType::ftDateTime;
    default:
        return TFieldType::ftString;
    }
}

// A one-row dataset of the row; a null value leaves its field empty.
std::unique_ptr<TDataSet> Dataset(const TRij& rij)
{
    // The caller owns the dataset and has to keep it alive for as long as a TDataSource points to
    // it.
    auto dataset = std::make_unique<TDataSet>();
    // The row is walked twice, because the field definitions must be complete before
    // CreateDataSet, and values can only be set once the fields exist. String columns get a width
    // of 60, the other types 0.
    for (auto it = rij.begin(); it != rij.end(); ++it)
        dataset->FieldDefs().Add(it.key(), TypeVan(it.value()), TypeVan(it.value()) == TFieldType::ftString ? 60 : 0);
    dataset->CreateDataSet();
    dataset->Append();
    for (auto it = rij.begin(); it != rij.end(); ++it) {
        if (!it.value().isNull())
            dataset->FieldByName(it.key())->SetValue(it.value());
    }
    // Post completes the appended row. The fillers read it straight after this, without any move
    // to a first or next row.
    dataset->Post();
    return dataset;
}

// A message of the class counted on the date, with its header; lines are
// added by the fillers.
struct TBerichtOpbouw
{
    // The address of this member is handed to the message and to its lines, so the struct has to
    // stay in place while they are in use.
    TZerozuZending Zending;
    TZerozuBericht* Bericht = nullptr;

    // The defaults describe a secondary count for main structure 311; other cases pass their own
    // structure and class. The class has to be one derived from TZerozuBericht, because the cast
    // below yields null for anything else.
    TBerichtOpbouw(const QDate& datum, THoofdStructuur hs = hs311,
                   const TBerichtClass& klasse = BerichtClass<TLeerlingTellingSoBericht>())
    {
        // The institution number is set on the shipment before the message and its header are
        // made.
        Zending.SetInstellingsNummer(Instelling);
        Bericht = dynamic_cast<TZerozuBericht*>(klasse.Create(&Zending));
        // The header goes in ahead of the pupil lines and carries the count date. That date is the
        // only thing the version tests below vary to get another record version.
        MaakHeader(Bericht, hs, datum);
    }

    // The line of class T, filled by the filler from the row.
    template<class T>
    T* Vul(TLijnVuller& vuller, const TRij& rij)
    {
        // The dataset and its source live only for this call, while the line is made in the
        // message, so callers can go on reading the returned pointer as long as the TBerichtOpbouw
        // exists.
        auto dataset = Dataset(rij);
        TDataSource bron(dataset.get());
        vuller.SetDataSource1(&bron);
        // The line is created with its shipment and message before it is filled, since results
        // such as the record version depend on the message it stands in.
        T* lijn = TZendingLijn::Create<T>(&Zending, Bericht);
        vuller.VulLijn(*lijn);
        // Detached before bron and dataset go out of scope, as the filler belongs to the caller
        // and outlives them.
        vuller.SetDataSource1(nullptr);
        return lijn;
    }
};

// Takes the row by value, so the base row of the caller stays as it was and calls can be nested,
// as in Met(Zonder(...), ...).
TRij Met(TRij rij, std::initializer_list<std::pair<const char*, QVariant>> wijzigingen)
{
    // The index operator overwrites a column that is there and adds one that is not. CU_ID, for
    // example, is absent from Leerling() and enters a row only this way.
    for (const auto& [naam, waarde] : wijzigingen)
        rij[QString::fromLatin1(naam)] = waarde;
    return rij;
}

// Removes the column itself, which differs from Met with an empty QVariant: there the column
// exists without a value, here the filler cannot find it. For a required column that is the
// difference between an empty field and an ELineVuller.
TRij Zonder(TRij rij, std::initializer_list<const char*> namen)
{
    // Removing a name that the row does not have changes nothing.
    for (const char* naam : namen)
        rij.remove(QString::fromLatin1(naam));
    return rij;
}

// Returns the message of the ELineVuller that the action throws, so a test can compare the full
// text.
template<class F>
QString VullerFout(F&& actie)
{
    // Only ELineVuller is caught; another exception leaves the function and makes the test fail
    // under its own type.
    try {
        actie();
    } catch (const ELineVuller& e) {
        return e.Message();
    }
    // A fixed marker instead of an empty string makes a missing exception readable in the failure
    // output.
    return QStringLiteral("<geen fout>");
}

// Puts the errors of a line in one string for the failure output, separated by bars; a line
// without errors gives an empty string.
QString Fouten(const TZendingLijn& lijn)
{
    return lijn.Errors().join(QLatin1Char('|'));
}

} // namespace

// ------------------------------------------------------------ base and 0211

TEST(TTellingVuller, FillsTheHeadAndTheTagsOfTheLine)
{
    // Points and slashes drop out of the number, so 12.345/67 becomes 1234567. Text without digits
    // and an empty field give -1, and so does 12345678901, whose eleven digits exceed the largest
    // 32-bit int, 2147483647.
    const struct
    {
        QVariant Stamboek;
        int Verwacht;
    } gevallen[] = {
        {QStringLiteral("12.345/67"), 1234567},
        {QStringLiteral("geen nummer"), -1},
        {QVariant(), -1},
        {QStringLiteral("12345678901"), -1},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Stamboek.toString().toStdString());
        // A new message per case, so no line of an earlier case stands in it.
        TBerichtOpbouw opbouw(QDate(2020, 10, 1));
        TRecord211Vuller vuller;
        auto* lijn = opbouw.Vul<TIdentificatieLijn>(vuller, Met(Leerling(), {{"IU_STAMBOEKNUMMER", g.Stamboek}}));
        EXPECT_EQ(lijn->StamboekNummer(), g.Verwacht);
        EXPECT_EQ(lijn->InstellingsNummer(), Instelling);
        EXPECT_EQ(lijn->HoofdStructuur(), hs311);
        // The three private fields carry the ids of the row in a fixed order: LL_ID, IU_ID and
        // LB_ID.
        EXPECT_EQ(lijn->Private1(), 501);
        EXPECT_EQ(lijn->Private2(), 601);
        EXPECT_EQ(lijn->Private3(), 701);
    }

    // The curriculum's id in place of the career's.
    TBerichtOpbouw opbouw(QDate(2020, 10, 1));
    // LB_ID is removed from this row, not just left unused. The case therefore also proves that
    // the filler does not ask for it once the curriculum is switched on.
    TRecord211Vuller vuller;
    vuller.SetName(QStringLiteral("Vuller211"));
    vuller.SetUseCurriculum(true);
    auto* lijn = opbouw.Vul<TIdentificatieLijn>(vuller, Met(Zonder(Leerling(), {"LB_ID"}), {{"CU_ID", 801}}));
    EXPECT_EQ(lijn->Private3(), 801);

    // The same row without LB_ID, now with the curriculum switch left at its default, has to fail.
    // The name is set because the error text begins with it.
    TRecord211Vuller zonder;
    zonder.SetName(QStringLiteral("Vuller211"));
    EXPECT_EQ(VullerFout([&] { opbouw.Vul<TIdentificatieLijn>(zonder, Zonder(Leerling(), {"LB_ID"})); }),
              QStringLiteral("Vuller211: Kon veld \"LB_ID\" niet vinden."));
    // The full row is given here, so no missing column can cause the error. Vul accepts any
    // pairing of filler and line class at compile time; the filler itself refuses the wrong line
    // when it runs.
    EXPECT_EQ(VullerFout([&] { opbouw.Vul<TBOInschrijvingsLijn>(zonder, Leerling()); }),
              QStringLiteral("Vuller211: Ongeldige lijn: TIdentificatieLijn verwacht, TBOInschrijvingsLijn gekregen."));
}

// Runs one changed row per case through the 0211 filler, with the count date as part of the case
// because several rules depend on the year. Each case brings its own expectations, as the fields
// of interest differ.
TEST(TRecord211Vuller, NamesAndAddressByCase)
{
    const struct
    {
        const char* Naam;
        QDate Telling;
        TRij Rij;
        // Goes to SetAllowFirstNameSpaces. Off, a first name ends at its first blank, so Jan Piet
        // becomes Jan; on, it is kept whole.
        bool Spaties;
        std::function<void(const TIdentificatieLijn&)> Verwacht;
    } gevallen[] = {
        {"two first names", QDate(2020, 10, 1), Met(Leerling(), {{"LL_VOORNAAM", QStringLiteral("Jan Piet")}}), false,
         [](const TIdentificatieLijn& l) { EXPECT_EQ(l.VoorNaam(), QStringLiteral("Jan")); }},
        {"two first names allowed", QDate(2020, 10, 1),
         Met(Leerling(), {{"LL_VOORNAAM", QStringLiteral("Jan Piet")}}), true,
         [](const TIdentificatieLijn& l) { EXPECT_EQ(l.VoorNaam(), QStringLiteral("Jan Piet")); }},
        {"first name geen", QDate(2020, 10, 1), Met(Leerling(), {{"LL_VOORNAAM", QStringLiteral("Geen")}}), false,
         [](const TIdentificatieLijn& l) { EXPECT_EQ(l.VoorNaam(), QString()); }},
        {"first name -", QDate(2020, 10, 1), Met(Leerling(), {{"LL_VOORNAAM", QStringLiteral("-")}}), false,
         [](const TIdentificatieLijn& l) { EXPECT_EQ(l.VoorNaam(), QString()); }},
        {"no family name", QDate(2020, 10, 1), Met(Leerling(), {{"LL_NAAM", QVariant()}}), false,
         [](const TIdentificatieLijn& l) { EXPECT_EQ(l.FamilieNaam(), QStringLiteral("ONBEKEND")); }},
        {"points and commas before 2005", QDate(2004, 10, 1),
         Met(Leerling(), {{"LL_NAAM", QStringLiteral("St. Pieters, Jr.")}, {"LL_VOORNAAM", QStringLiteral("J.P.")}}),
         false,
         [](const TIdentificatieLijn& l) {
             // Only the points and commas go, the blanks stay. J.P. closes up to JP and so does
             // not lose its second part as a second first name would.
             EXPECT_EQ(l.FamilieNaam(), QStringLiteral("St Pieters Jr"));
             EXPECT_EQ(l.VoorNaam(), QStringLiteral("JP"));
         }},
        {"points and commas kept from 2005", QDate(2005, 10, 1),
         Met(Leerling(), {{"LL_NAAM", QStringLiteral("St. Pieters")}}), false,
         [](const TIdentificatieLijn& l) { EXPECT_EQ(l.FamilieNaam(), QStringLiteral("St. Pieters")); }},
        {"12B with bus 3", QDate(2020, 10, 1),
         Met(Leerling(), {{"LA_STRAATNR", QStringLiteral("12B")}, {"LA_STRAATBUS", QStringLiteral("3")}}), false,
         [](const TIdentificatieLijn& l) {
             // The digits at the front are the house number. What follows them moves to the bus
             // field, ahead of the bus from the row and with a blank between: 12B and 3 give 12
             // and "B 3".
             EXPECT_EQ(l.HuisNummer(), 12);
             EXPECT_EQ(l.Bus(), QStringLiteral("B 3"));
         }},
        {"12 with bus 3", QDate(2020, 10, 1),
         Met(Leerling(), {{"LA_STRAATNR", QStringLiteral("12")}, {"LA_STRAATBUS", QStringLiteral("3")}}), false,
         [](const TIdentificatieLijn& l) {
             // With nothing after the digits the bus stands alone, without a leading blank.
             EXPECT_EQ(l.HuisNummer(), 12);
             EXPECT_EQ(l.Bus(), QStringLiteral("3"));
         }},
        {"no house number", QDate(2020, 10, 1),
         Met(Leerling(), {{"LA_STRAATNR", QStringLiteral("zn")}, {"LA_STRAATBUS", QStringLiteral("links")}}), false,
         [](const TIdentificatieLijn& l) {
             // Without digits at the front the number is -1 and the whole text moves to the bus
             // field. There "zn links" is cut to six characters, "zn lin".
             EXPECT_EQ(l.HuisNummer(), -1);
             EXPECT_EQ(l.Bus(), QStringLiteral("zn lin"));
         }},
        {"129 in 2010", QDate(2010, 10, 1),
         Met(Leerling(), {{"LA_LAND", 129}, {"LA_GEMEENTE", QStringLiteral("2601dc")}}), false,
         [](const TIdentificatieLijn& l) {
             // In 2010 the postcode for country 129 keeps its letters, put in capitals and set
             // apart by a blank. The 2006 case after this one keeps just the four digits.
             EXPECT_EQ(l.Land(), 129);
             EXPECT_EQ(l.Postcode(), QStringLiteral("2601 DC"));
         }},
        {"129 in 2006", QDate(2006, 10, 1),
         Met(Leerling(), {{"LA_LAND", 129}, {"LA_GEMEENTE", QStringLiteral("2601 DC")}}), false,
         [](const TIdentificatieLijn& l) { EXPECT_EQ(l.Postcode(), QStringLiteral("2601")); }},
        {"150 in 2010", QDate(2010, 10, 1), Met(Leerling(), {{"LA_GEMEENTE", QStringLiteral("90001")}}), false,
         [](const TIdentificatieLijn& l) { EXPECT_EQ(l.Postcode(), QStringLiteral("9000")); }},
        {"150 in 2006", QDate(2006, 10, 1), Met(Leerling(), {{"LA_GEMEENTE", QStringLiteral("B-9000")}}), false,
         [](const TIdentificatieLijn& l) { EXPECT_EQ(l.Postcode(), QStringLiteral("9000")); }},
        {"country 55", QDate(2010, 10, 1),
         Met(Leerling(), {{"LA_LAND", 55}, {"LA_GEMEENTE", QStringLiteral("75001 Parijs")}}), false,
         [](const TIdentificatieLijn& l) {
             // Country 55 is reported as 999, and its postcode is cut to eight characters without
             // further change: "75001 Parijs" becomes "75001 Pa".
             EXPECT_EQ(l.Land(), 999);
             EXPECT_EQ(l.Postcode(), QStringLiteral("75001 Pa"));
         }},
        {"country 103 as it is", QDate(2010, 10, 1),
         Met(Leerling(), {{"LA_LAND", 103}, {"LA_GEMEENTE", QStringLiteral("1234a")}}), false,
         [](const TIdentificatieLijn& l) { EXPECT_EQ(l.Postcode(), QStringLiteral("1234a")); }},
        {"bis number without national number", QDate(2020, 10, 1),
         Met(Leerling(), {{"LL_RIJKSREGISTERNR", QVariant()}, {"LL_BISNUMMER", QStringLiteral("06452000123")}}), false,
         [](const TIdentificatieLijn& l) { EXPECT_EQ(l.IdentificatieNummer(), 6452000123LL); }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TBerichtOpbouw opbouw(g.Telling);
        TRecord211Vuller vuller;
        vuller.SetAllowFirstNameSpaces(g.Spaties);
        auto* lijn = opbouw.Vul<TIdentificatieLijn>(vuller, g.Rij);
        // The line still belongs to the message in opbouw, so the expectations have to run inside
        // this iteration.
        g.Verwacht(*lijn);
    }

    // The rest of a plain row.
    TBerichtOpbouw opbouw(QDate(2020, 10, 1));
    // Covers the fields that the table leaves alone, with a row that has nothing overridden.
    TRecord211Vuller vuller;
    auto* lijn = opbouw.Vul<TIdentificatieLijn>(vuller, Leerling());
    // The number is compared as an integer, so the leading zero of 06052000174 is gone. The value
    // is too large for 32 bits, hence the LL suffix.
    EXPECT_EQ(lijn->IdentificatieNummer(), 6052000174LL);
    EXPECT_EQ(lijn->Geboortedatum(), QDate(2006, 5, 20));
    // The row has "-" in this column, which counts as no.
    EXPECT_FALSE(lijn->GeboorteDatumOnbekend());
    // The row has a small m; the line holds the capital.
    EXPECT_EQ(lijn->Geslacht(), QLatin1Char('M'));
    EXPECT_EQ(lijn->Straat(), QStringLiteral("Kerkstraat"));
    EXPECT_EQ(lijn->Nationaliteit(), 150);
    EXPECT_EQ(lijn->VersieNummer(), 1);
}

// ------------------------------------------------------------ enrolment base

TEST(TInschrijvingsRecordVuller, GOKBitsByCase)
{
    // Without bit 0 the language fields stay empty and the level is -1, whatever other bits are
    // set; Thuisloos is still filled, with false. With bit 0 an unset language bit means false,
    // and a word without a level bit gives level 0.
    const struct
    {
        const char* Naam;
        // A QVariant and not an int, so that a case can leave the word empty.
        QVariant Woord;
        TZerozuBoolean Beschikbaar;
        TZerozuBoolean MoederNL;
        TZerozuBoolean MoederFrans;
        int Niveau;
        TZerozuBoolean Thuisloos;
    } gevallen[] = {
        {"bits 0, 5 and 22", 1 | (1 << 5) | (1 << 22), ebTrue, ebTrue, ebFalse, 2, ebFalse},
        {"bit 5 alone", 1 << 5, ebFalse, ebEmpty, ebEmpty, -1, ebFalse},
        {"levels 21 and 25: the highest", 1 | (1 << 21) | (1 << 25), ebTrue, ebFalse, ebFalse, 5, ebFalse},
        {"homeless", 1 | 2, ebTrue, ebFalse, ebFalse, 0, ebTrue},
        // An empty indicator word sets none of the bits.
        {"empty", QVariant(), ebFalse, ebEmpty, ebEmpty, -1, ebFalse},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TBerichtOpbouw opbouw(QDate(2020, 10, 1));
        TRecord251Vuller vuller;
        auto* lijn = opbouw.Vul<TSOInschrijvingsLijn>(vuller, Met(Leerling(), {{"LL_GOK", g.Woord}}));
        EXPECT_EQ(lijn->GOKBeschikbaar(), g.Beschikbaar);
        EXPECT_EQ(lijn->SpreektaalMoederNederlands(), g.MoederNL);
        EXPECT_EQ(lijn->SpreektaalMoederFrans(), g.MoederFrans);
        // Shares the expectation of the previous line: no case sets the bit of either field, so
        // both are false when the data is available and empty when it is not.
        EXPECT_EQ(lijn->SpreektaalVriendenGeen(), g.MoederFrans);
        EXPECT_EQ(lijn->OpleidingsNiveauMoeder(), g.Niveau);
        EXPECT_EQ(lijn->Thuisloos(), g.Thuisloos);
        // Expected false in every case, including those where the data is not available.
        EXPECT_EQ(lijn->TrekkendeBevolking(), ebFalse);
    }

    // A word set on the filler wins over the dataset's.
    TBerichtOpbouw opbouw(QDate(2020, 10, 1));
    TRecord251Vuller vuller;
    // -1 stands for no word set, in which case the filler takes LL_GOK from the row.
    EXPECT_EQ(vuller.gok(), -1);
    // The row has bit 0 and this word does not, so the false below can come only from the word set
    // here.
    vuller.Setgok(1 << 5);
    auto* lijn = opbouw.Vul<TSOInschrijvingsLijn>(vuller, Leerling());
    EXPECT_EQ(lijn->GOKBeschikbaar(), ebFalse);
    // Filling a line does not reset the word, so it also holds for later rows of the same filler.
    EXPECT_EQ(vuller.gok(), 1 << 5);
}

// Compares when the previous school and group reach the enrolment line. The primary case keeps
// both as they are, even 999999. In the secondary cases 999999 becomes -1; a known pupil gets -1
// for both in a count, while a late enrolment still passes on group 15001.
TEST(TInschrijvingsRecordVuller, PreviousSchoolAndGroupOnlyForPupilsNotYetKnown)
{
    const struct
    {
        const char* Naam;
        THoofdStructuur HS;
        TBerichtClass Klasse;
        QVariant Rijksregister;
        QVariant School;
        QVariant Groep;
        int VerwachtSchool;
        int VerwachtGroep;
    } gevallen[] = {
        {"primary, known", hs211, BerichtClass<TLeerlingTellingBOBericht>(), QStringLiteral("14031500187"), 999999,
         15001, 999999, 15001},
        {"secondary, known", hs311, BerichtClass<TLeerlingTellingSoBericht>(), QStringLiteral("06052000174"), 4321,
         15001, -1, -1},
        {"secondary, no number", hs311, BerichtClass<TLeerlingTellingSoBericht>(), QVariant(), 4321, 999999, 4321,
         -1},
        {"secondary, late enrolment", hs311, BerichtClass<TLeerlingMeldingLateInschrijvingBericht>(),
         QStringLiteral("06052000174"), 999999, 15001, -1, 15001},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TBerichtOpbouw opbouw(QDate(2021, 1, 15), g.HS, g.Klasse);
        // The structure is a string column, so the enum value of the case is turned into its text
        // form first.
        const TRij rij = Met(Leerling(), {{"AG_HOOFDSTRUCTUUR", Admtypes::HSToString(g.HS)},
                                          {"LL_RIJKSREGISTERNR", g.Rijksregister},
                                          {"SCVJ_INSTELLINGSNUMMER", g.School},
                                          {"AGVJ_CODE", g.Groep}});
        // A pupil is an identification line followed by an enrolment line in the same message, the
        // order that the whole shipment below uses too.
        TRecord211Vuller id;
        opbouw.Vul<TIdentificatieLijn>(id, rij);
        TRecord250Vuller bo;
        TRecordOude251Vuller so;
        // The expectations concern fields of the common base, so one pointer serves both line
        // classes.
        TInschrijvingsLijn* lijn = nullptr;
        // The base row has 211, a primary structure, as the previous one. The secondary cases
        // replace it by 311, so that the previous career is a secondary one.
        if (g.HS == hs211)
            lijn = opbouw.Vul<TBOInschrijvingsLijn>(bo, rij);
        else
            lijn = opbouw.Vul<TOudeSOInschrijvingsLijn>(so, Met(rij, {{"IU_VORIGEHOOFDSTRUCTUUR", QStringLiteral("311")}}));
        EXPECT_EQ(lijn->VorigeInstelling(), g.VerwachtSchool);
        EXPECT_EQ(lijn->VorigeAdmgroep(), g.VerwachtGroep);
    }
}

// ------------------------------------------------------------ 0250

TEST(TRecord250Vuller, VersionAndFlagsFollowTheCountDate)
{
    // The dates lie around the limits of the versions: 31 August 2007 is still version 2, 1
    // September 2007 is version 3. From version 3 the GOK data is filled and the target group is
    // 0, although the row keeps 9 in LB_DOELGROEPLEERLING.
    const struct
    {
        QDate Telling;
        int Versie;
        qint8 Doelgroep;
        TZerozuBoolean GOK;
    } gevallen[] = {
        {QDate(2006, 9, 30), 1, 9, ebEmpty},
        {QDate(2007, 8, 31), 2, 9, ebEmpty},
        {QDate(2007, 9, 1), 3, 0, ebTrue},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Telling.toString(Qt::ISODate).toStdString());
        TBerichtOpbouw opbouw(g.Telling, hs211, BerichtClass<TLeerlingTellingBOBericht>());
        TRecord250Vuller vuller;
        auto* lijn = opbouw.Vul<TBOInschrijvingsLijn>(
            vuller, Met(Leerling(), {{"AG_HOOFDSTRUCTUUR", QStringLiteral("211")}}));
        EXPECT_EQ(lijn->VersieNummer(), g.Versie);
        EXPECT_EQ(lijn->DoelGroepLeerling(), g.Doelgroep);
        EXPECT_EQ(lijn->GOKBeschikbaar(), g.GOK);
        // Follows the GOK expectation: a value when the GOK data is filled, empty in the versions
        // before that.
        EXPECT_EQ(lijn->Thuisloos(), g.GOK == ebTrue ? ebFalse : ebEmpty);
        EXPECT_EQ(lijn->AndersTaligeNieuwkomer(), 0);
        // The column is empty in the row. Version 3 reports that as -1, the older versions as 0.
        EXPECT_EQ(lijn->TaalinitiatieAndere(), g.Versie == 3 ? -1 : 0);
        // The filled line passes its own version rule.
        lijn->Check();
        // Only messages about the record version count here. Check may report other things about a
        // line tested on its own, and those are not the subject of this test.
        EXPECT_TRUE(lijn->Errors().filter(QStringLiteral("recordversie")).isEmpty()) << Fouten(*lijn).toStdString();
    }
}

TEST(TRecord250Vuller, SpecialEducationTypeOfTheGroupDecidesTheGOKData)
{
    // Two runs of codes with a gap between them. In the first the type is the code less 15063, so
    // 15065 gives 2 and 15070 gives 7; in the second it is the code less 15071, so 15072 gives 1
    // and 15079 gives 8. 15064, 15071 and 15080 lie just outside the runs and give 0.
    const struct
    {
        int Groep;
        int Type;
    } types[] = {{15064, 0}, {15065, 2}, {15066, 3}, {15070, 7}, {15071, 0}, {15072, 1}, {15074, 3}, {15079, 8}, {15080, 0}};
    for (const auto& t : types)
        EXPECT_EQ(TRecord250Vuller::TypeBOVanAdmGroep(t.Groep), t.Type) << t.Groep;

    // For group 15067 the school decides: the same group gives empty GOK data at Instelling and
    // filled data at 25321. Group 15066 gets the data at Instelling as well.
    const struct
    {
        int Groep;
        int School;
        TZerozuBoolean GOK;
    } gevallen[] = {{15067, Instelling, ebEmpty}, {15067, 25321, ebTrue}, {15066, Instelling, ebTrue}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Groep);
        TBerichtOpbouw opbouw(QDate(2020, 10, 1), hs221, BerichtClass<TLeerlingTellingBOBericht>());
        TRecord250Vuller vuller;
        auto* lijn = opbouw.Vul<TBOInschrijvingsLijn>(
            vuller, Met(Leerling(), {{"AG_HOOFDSTRUCTUUR", QStringLiteral("221")},
                                     {"AG_CODE", g.Groep},
                                     {"SC_INSTELLINGSNUMMER", g.School},
                                     {"LB_TaalinitiatieFrans", QStringLiteral("+")},
                                     {"LB_TaalinitiatieAndere", 70}}));
        EXPECT_EQ(lijn->GOKBeschikbaar(), g.GOK);
        // Stays empty even where the GOK data is filled, unlike in the 211 cases of the previous
        // test.
        EXPECT_EQ(lijn->Thuisloos(), ebEmpty);
        // A plus sign in the column means yes; the base row has a minus sign.
        EXPECT_TRUE(lijn->TaalInitiatieFrans());
        EXPECT_EQ(lijn->TaalinitiatieAndere(), 70);
    }
}

// ------------------------------------------------------------ 0251

TEST(TRecord251Vuller, FillsTheCurrentLayout)
{
    // The line is filled from the row of the case, while the message supplies the count date and
    // the class. The class matters because the unenrolment fields are filled only in an early
    // unenrolment message.
    const struct
    {
        const char* Naam;
        QDate Telling;
        TBerichtClass Klasse;
        TRij Rij;
        std::function<void(const TSOInschrijvingsLijn&)> Verwacht;
    } gevallen[] = {
        {"plain count", QDate(2020, 10, 1), BerichtClass<TLeerlingTellingSoBericht>(), Leerling(),
         [](const TSOInschrijvingsLijn& l) {
             EXPECT_EQ(l.VersieNummer(), 7);
             EXPECT_EQ(l.Taalregime(), 1);
             EXPECT_EQ(l.VreemdeTaalVak1(), 59);
             // An empty language column gives -1, not 0.
             EXPECT_EQ(l.VreemdeTaalVak2(), -1);
             // NVT becomes a blank for the sport statute but a null character for the spreading
             // below. The two are different values, so one cannot stand in for the other in a
             // comparison.
             EXPECT_EQ(l.SportStatuut(), QLatin1Char(' '));
             EXPECT_EQ(l.SpreidingLesProgramma(), QChar());
             EXPECT_EQ(l.TypeBO(), QStringLiteral("00"));
             EXPECT_EQ(l.InclusiefOnderw(), ebFalse);
             EXPECT_EQ(l.OKAN(), ebFalse);
             EXPECT_EQ(l.RedenVroegeUitschrijving(), QLatin1Char(' '));
             EXPECT_EQ(l.SituatieNaUitschrijving(), 0);
             EXPECT_EQ(l.VorigeHoofdStructuur(), hs211);
             // The row has no source for this date, so the filler leaves it invalid and the caller
             // has to set it.
             EXPECT_EQ(l.DatumEersteInschrijving(), QDate());
             EXPECT_EQ(l.StatuutVerpleegkunde(), -1);
         }},
        {"top sport, spreading, inclusive", QDate(2020, 10, 1), BerichtClass<TLeerlingTellingSoBericht>(),
         Met(Leerling(), {{"LB_TOPSPORTSTATUUT", QStringLiteral("A-statuut")},
                          {"LB_SPREIDINGLESPROGRAMMA", QStringLiteral("Deeltijds")},
                          {"LB_ION", QStringLiteral("J")},
                          {"IU_VORIGEHOOFDSTRUCTUUR", QVariant()}}),
         [](const TSOInschrijvingsLijn& l) {
             // Only the first letter of the text is kept: "A-statuut" gives A, "Deeltijds" gives
             // D.
             EXPECT_EQ(l.SportStatuut(), QLatin1Char('A'));
             EXPECT_EQ(l.SpreidingLesProgramma(), QLatin1Char('D'));
             EXPECT_EQ(l.InclusiefOnderw(), ebTrue);
             EXPECT_EQ(l.VorigeHoofdStructuur(), hsOnbekend);
         }},
        {"312 reception class, empty inclusive", QDate(2020, 10, 1), BerichtClass<TLeerlingTellingSoBericht>(),
         Met(Leerling(), {{"AG_HOOFDSTRUCTUUR", QStringLiteral("312")},
                          {"LB_OKAN", QStringLiteral("J")},
                          {"LB_ION", QVariant()}}),
         [](const TSOInschrijvingsLijn& l) {
             EXPECT_EQ(l.OKAN(), ebTrue);
             // An empty column stays empty and is not read as no; the N of the base row gives
             // false in the first case.
             EXPECT_EQ(l.InclusiefOnderw(), ebEmpty);
         }},
        {"321 of type 02: no GOK", QDate(2020, 10, 1), BerichtClass<TLeerlingTellingSoBericht>(),
         Met(Leerling(), {{"AG_HOOFDSTRUCTUUR", QStringLiteral("321")},
                          {"LB_TYPEBO", QStringLiteral("02")},
                          {"LB_ION", QStringLiteral("J")}}),
         [](const TSOInschrijvingsLijn& l) {
             // The row still holds a complete GOK word. Structure 321 with type 02 suppresses it;
             // with type 03, in the next case, it is used.
             EXPECT_EQ(l.GOKBeschikbaar(), ebEmpty);
             EXPECT_EQ(l.OpleidingsNiveauMoeder(), -1);
             EXPECT_EQ(l.Thuisloos(), ebEmpty);
             // The row says J, yet the line says false for structure 321.
             EXPECT_EQ(l.InclusiefOnderw(), ebFalse);
         }},
        {"321 of type 03: GOK", QDate(2020, 10, 1), BerichtClass<TLeerlingTellingSoBericht>(),
         Met(Leerling(), {{"AG_HOOFDSTRUCTUUR", QStringLiteral("321")}, {"LB_TYPEBO", QStringLiteral("03")}}),
         [](const TSOInschrijvingsLijn& l) { EXPECT_EQ(l.GOKBeschikbaar(), ebTrue); }},
        {"early unenrolment", QDate(2021, 1, 15), BerichtClass<TLeerlingMeldingVroegeUitschrijvingBericht>(),
         Met(Leerling(), {{"IU_REDENUITSCHRIJVING", QStringLiteral("Schoolmoe")},
                          {"IU_SITUATIENAUITSCHRIJVING", 4},
                          {"LB_TOT", QDate(2021, 1, 10)}}),
         [](const TSOInschrijvingsLijn& l) {
             // The career ended on 10 January, before the count date of 15 January, so the reason
             // and the situation are both taken, the reason as its first letter.
             EXPECT_EQ(l.RedenVroegeUitschrijving(), QLatin1Char('S'));
             EXPECT_EQ(l.SituatieNaUitschrijving(), 4);
         }},
        {"early unenrolment without situation", QDate(2021, 1, 15),
         BerichtClass<TLeerlingMeldingVroegeUitschrijvingBericht>(),
         Met(Leerling(), {{"IU_REDENUITSCHRIJVING", QStringLiteral("E")}}),
         [](const TSOInschrijvingsLijn& l) {
             // LB_TOT is empty in this row, and an open end does not hold the reason back. The
             // empty situation becomes 0.
             EXPECT_EQ(l.RedenVroegeUitschrijving(), QLatin1Char('E'));
             EXPECT_EQ(l.SituatieNaUitschrijving(), 0);
         }},
        {"career ending after the count date", QDate(2021, 1, 15),
         BerichtClass<TLeerlingMeldingVroegeUitschrijvingBericht>(),
         Met(Leerling(), {{"IU_REDENUITSCHRIJVING", QStringLiteral("E")},
                          {"IU_SITUATIENAUITSCHRIJVING", 4},
                          {"LB_TOT", QDate(2021, 2, 1)}}),
         [](const TSOInschrijvingsLijn& l) {
             // The end, 1 February, lies after the count date of 15 January, so the unenrolment is
             // not reported yet and both columns of the row are ignored.
             EXPECT_EQ(l.RedenVroegeUitschrijving(), QLatin1Char(' '));
             EXPECT_EQ(l.SituatieNaUitschrijving(), 0);
         }},
        {"situation 7 in 2006", QDate(2007, 1, 15), BerichtClass<TLeerlingMeldingVroegeUitschrijvingBericht>(),
         Met(Leerling(), {{"IU_REDENUITSCHRIJVING", QStringLiteral("E")}, {"IU_SITUATIENAUITSCHRIJVING", 7}}),
         [](const TSOInschrijvingsLijn& l) {
             // Situation 7 is kept but the reason E is dropped. In the case with situation 4 in
             // 2021 both are kept.
             EXPECT_EQ(l.RedenVroegeUitschrijving(), QLatin1Char(' '));
             EXPECT_EQ(l.SituatieNaUitschrijving(), 7);
         }},
        {"reason outside early unenrolment", QDate(2020, 10, 1), BerichtClass<TLeerlingTellingSoBericht>(),
         Met(Leerling(), {{"IU_REDENUITSCHRIJVING", QStringLiteral("E")}, {"IU_SITUATIENAUITSCHRIJVING", 4}}),
         [](const TSOInschrijvingsLijn& l) {
             // In an ordinary count the same two columns have no effect, even though both are
             // filled.
             EXPECT_EQ(l.RedenVroegeUitschrijving(), QLatin1Char(' '));
             EXPECT_EQ(l.SituatieNaUitschrijving(), 0);
         }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        // The header has 311 in every case, also where the row says 312 or 321: those cases work
        // through AG_HOOFDSTRUCTUUR of the row.
        TBerichtOpbouw opbouw(g.Telling, hs311, g.Klasse);
        TRecord251Vuller vuller;
        g.Verwacht(*opbouw.Vul<TSOInschrijvingsLijn>(vuller, g.Rij));
    }
}

// Goes through the versions by count date, then through the previous career in three situations: a
// known pupil in a count, a late enrolment and a pupil without a national number.
TEST(TRecordOude251Vuller, FillsTheOlderLayouts)
{
    // The version of the count date; 30 June 2010 is version 6.
    const struct
    {
        QDate Telling;
        int Versie;
    } versies[] = {{QDate(2003, 2, 1), 2}, {QDate(2004, 2, 1), 3}, {QDate(2005, 10, 1), 4},
                   {QDate(2009, 10, 1), 5}, {QDate(2010, 6, 30), 6}};
    for (const auto& v : versies) {
        TBerichtOpbouw opbouw(v.Telling);
        TRecordOude251Vuller vuller;
        auto* lijn = opbouw.Vul<TOudeSOInschrijvingsLijn>(vuller, Leerling());
        EXPECT_EQ(lijn->VersieNummer(), v.Versie) << v.Telling.toString(Qt::ISODate).toStdString();
        lijn->Check();
        // Confirms that the version the filler chose is the one that Check accepts for the same
        // count date.
        EXPECT_TRUE(lijn->Errors().filter(QStringLiteral("recordversie")).isEmpty()) << Fouten(*lijn).toStdString();
    }

    // A count: no certificates, previous career of a known pupil.
    {
        TBerichtOpbouw opbouw(QDate(2009, 10, 1));
        TRecord211Vuller id;
        opbouw.Vul<TIdentificatieLijn>(id, Leerling());
        TRecordOude251Vuller vuller;
        auto* lijn = opbouw.Vul<TOudeSOInschrijvingsLijn>(
            vuller, Met(Leerling(), {{"LB_STUDIEBEWIJSAB", QStringLiteral("A")}, {"LB_TYPEBO", QStringLiteral("00")}}));
        // This layout holds the type as a number, so "00" becomes 0; the current layout keeps the
        // text.
        EXPECT_EQ(lijn->TypeBO(), 0);
        // Not a copy of LB_DOELGROEPLEERLING, which is 9 in the row.
        EXPECT_EQ(lijn->DoelGroepLeerling(), 0);
        EXPECT_EQ(lijn->VorigeHoofdStructuur(), hs211);
        // The row has no certificate column, so this 4 goes with the previous structure 211.
        EXPECT_EQ(lijn->VorigAttest(), 4);
        EXPECT_EQ(lijn->VorigTypeBO(), 0);
        EXPECT_EQ(lijn->VorigeInstelling(), -1);
        EXPECT_EQ(lijn->LaatsteStudieBewijs(), 0);
        EXPECT_EQ(lijn->DiplomaVerpleegkunde(), QLatin1Char('N'));
        EXPECT_EQ(lijn->BehaaldCertificaat(), QLatin1Char('N'));
        // The column is empty in the row and an ordinary count reports 0; a study certificates
        // message reports -1 for the same row.
        EXPECT_EQ(lijn->StatuutVerpleegkunde(), 0);
        EXPECT_EQ(lijn->GetuigSchriftBB(), QLatin1Char(' '));
        // This field is taken from the row in an ordinary count as well, unlike the certificates
        // above it.
        EXPECT_EQ(lijn->StudiebewijsAB(), QLatin1Char('A'));
        EXPECT_EQ(lijn->GraadDBSO(), QLatin1Char(' '));
        EXPECT_EQ(lijn->BasisOnderwijsNL(), QLatin1Char(' '));
        EXPECT_EQ(lijn->GOKBeschikbaar(), ebTrue);
    }

    // A late enrolment from special secondary education: the previous
    // career is filled, the certificate of the year is 5.
    {
        // The header and the row both say 321, and the late enrolment class makes the filler
        // report the previous school and group, although the pupil has a national number.
        TBerichtOpbouw opbouw(QDate(2009, 1, 15), hs321, BerichtClass<TLeerlingMeldingLateInschrijvingBericht>());
        const TRij rij = Met(Leerling(), {{"AG_HOOFDSTRUCTUUR", QStringLiteral("321")},
                                          {"IU_VORIGEHOOFDSTRUCTUUR", QStringLiteral("321")},
                                          {"LB_VORIGTYPEBO", 4},
                                          {"SCVJ_INSTELLINGSNUMMER", 4321},
                                          {"AGVJ_CODE", 15001},
                                          {"LB_TYPEBO", QStringLiteral("02")}});
        TRecord211Vuller id;
        opbouw.Vul<TIdentificatieLijn>(id, rij);
        TRecordOude251Vuller vuller;
        auto* lijn = opbouw.Vul<TOudeSOInschrijvingsLijn>(vuller, rij);
        EXPECT_EQ(lijn->VorigTypeBO(), 4);
        EXPECT_EQ(lijn->VorigAttest(), 5);
        EXPECT_EQ(lijn->VorigeInstelling(), 4321);
        EXPECT_EQ(lijn->VorigeAdmgroep(), 15001);
        EXPECT_EQ(lijn->TypeBO(), 2);
        // Type 02 suppresses the GOK data here, as it does in the current layout.
        EXPECT_EQ(lijn->GOKBeschikbaar(), ebEmpty);
    }

    // A pupil without number: the certificate of the year of the career.
    const struct
    {
        // The certificate is translated, not copied: 2 stays 2, 5 becomes 4 and 7 becomes 2.
        int Attest;
        int Verwacht;
    } attesten[] = {{2, 2}, {5, 4}, {7, 2}};
    for (const auto& a : attesten) {
        TBerichtOpbouw opbouw(QDate(2009, 10, 1));
        // Three things must come together: no national number, a previous structure in secondary
        // education and a certificate in the row.
        const TRij rij = Met(Leerling(), {{"LL_RIJKSREGISTERNR", QVariant()},
                                          {"IU_VORIGEHOOFDSTRUCTUUR", QStringLiteral("311")},
                                          {"LB_BEHAALDATTEST", a.Attest}});
        TRecord211Vuller id;
        opbouw.Vul<TIdentificatieLijn>(id, rij);
        TRecordOude251Vuller vuller;
        EXPECT_EQ(opbouw.Vul<TOudeSOInschrijvingsLijn>(vuller, rij)->VorigAttest(), a.Verwacht) << a.Attest;
    }
}

// Tests the certificate columns with the switch on and off, and the columns that only some
// versions use. The message class, the switch and the count date together decide whether a missing
// column is an error, an empty value or a default.
TEST(TRecordOude251Vuller, CertificatesAndOptionalFields)
{
    // Shared by the first and fourth block, so that differences between their results come from
    // the date, the class and the columns changed there.
    const TRij diploma = Met(Leerling(), {{"LB_BEHAALDSTUDIEBEWIJS", 11},
                                          {"LB_DIPLOMAVERPLEEGKUNDIGE", QStringLiteral("J")},
                                          {"LB_BEHAALDCERTIFICAAT", QStringLiteral("Deelcertificaat")},
                                          {"LB_ATTEST", 1},
                                          {"LB_STATUUTVERPLEEGKUNDE", 2},
                                          {"LB_GETUIGSCHRIFT2GDBSO", QStringLiteral("J")},
                                          {"LB_GETUIGSCHRIFTBB", QStringLiteral("NVT")}});

    // Study certificates with the certificate fields switched on.
    {
        TBerichtOpbouw opbouw(QDate(2009, 8, 31), hs311, BerichtClass<TLeerlingTellingStudieBewijzenBericht>());
        TRecordOude251Vuller vuller;
        vuller.SetVulDiplomaFields(true);
        auto* lijn = opbouw.Vul<TOudeSOInschrijvingsLijn>(vuller, diploma);
        EXPECT_EQ(lijn->LaatsteStudieBewijs(), 11);
        EXPECT_EQ(lijn->DiplomaVerpleegkunde(), QLatin1Char('J'));
        EXPECT_EQ(lijn->BehaaldCertificaat(), QLatin1Char('D'));
        EXPECT_EQ(lijn->BehaaldAttest(), 1);
        EXPECT_EQ(lijn->StatuutVerpleegkunde(), 2);
        // The row says J, but in 2009 the line gets a blank; the 2005 count below reads J from the
        // same column.
        EXPECT_EQ(lijn->GetuigSchrift2GDBSO(), QLatin1Char(' '));
        EXPECT_EQ(lijn->GetuigSchriftBB(), QLatin1Char(' '));
    }
    // Switched off, study certificates read the absent fields as missing.
    {
        TBerichtOpbouw opbouw(QDate(2009, 8, 31), hs311, BerichtClass<TLeerlingTellingStudieBewijzenBericht>());
        TRecordOude251Vuller vuller;
        auto* lijn = opbouw.Vul<TOudeSOInschrijvingsLijn>(vuller, Leerling());
        EXPECT_EQ(lijn->LaatsteStudieBewijs(), -1);
        // A null character, where the ordinary count above gives N: here the certificate is
        // unknown, not denied.
        EXPECT_EQ(lijn->DiplomaVerpleegkunde(), QChar());
        EXPECT_EQ(lijn->BehaaldCertificaat(), QChar());
        EXPECT_EQ(lijn->BehaaldAttest(), -1);
        // LB_STATUUTVERPLEEGKUNDE does exist in this row but is empty, which gives the same -1 as
        // a missing column.
        EXPECT_EQ(lijn->StatuutVerpleegkunde(), -1);
    }
    // Switched on, the fields are required.
    {
        TBerichtOpbouw opbouw(QDate(2009, 10, 1));
        TRecordOude251Vuller vuller;
        vuller.SetName(QStringLiteral("Oud251"));
        vuller.SetVulDiplomaFields(true);
        // Several certificate columns are missing; the error names LB_BEHAALDSTUDIEBEWIJS, so the
        // order in which the filler reads them is part of this expectation.
        EXPECT_EQ(VullerFout([&] { opbouw.Vul<TOudeSOInschrijvingsLijn>(vuller, Leerling()); }),
                  QStringLiteral("Oud251: Kon veld \"LB_BEHAALDSTUDIEBEWIJS\" niet vinden."));
    }
    // Before 2008 the first characters; Dutch-language groups below version 5.
    {
        TBerichtOpbouw opbouw(QDate(2005, 10, 1), hs312);
        TRecordOude251Vuller vuller;
        vuller.SetVulDiplomaFields(true);
        auto* lijn = opbouw.Vul<TOudeSOInschrijvingsLijn>(
            vuller, Met(diploma, {{"AG_HOOFDSTRUCTUUR", QStringLiteral("312")},
                                  {"AG_CODE", 20108},
                                  {"LB_Graad", QStringLiteral("2de graad")},
                                  {"LB_BasisOnderwijsNL", QStringLiteral("Ja")},
                                  {"LL_ThuisTaal", QStringLiteral("NEDERLANDS")}}));
        EXPECT_EQ(lijn->LaatsteStudieBewijs(), 11);
        EXPECT_EQ(lijn->BehaaldCertificaat(), QLatin1Char('D'));
        EXPECT_EQ(lijn->GetuigSchrift2GDBSO(), QLatin1Char('J'));
        // The first character of "2de graad".
        EXPECT_EQ(lijn->GraadDBSO(), QLatin1Char('2'));
        // The row has NEDERLANDS in capitals, so the comparison of the language ignores case.
        EXPECT_EQ(lijn->ThuisTaalNL(), QLatin1Char('J'));
        EXPECT_EQ(lijn->BasisOnderwijsNL(), QLatin1Char('J'));
        EXPECT_EQ(lijn->DoelGroepLeerling(), 2);
    }
    // Without the optional fields: empty, and N in version 3 for other groups.
    {
        // February 2004 gives version 3. Zonder takes the columns out completely, so this shows
        // that their absence raises no error; LB_Graad is not in the base row anyway.
        TBerichtOpbouw opbouw(QDate(2004, 2, 1), hs312);
        TRecordOude251Vuller vuller;
        auto* lijn = opbouw.Vul<TOudeSOInschrijvingsLijn>(
            vuller, Zonder(Met(Leerling(), {{"AG_HOOFDSTRUCTUUR", QStringLiteral("312")}}),
                           {"LB_Graad", "LB_BasisOnderwijsNL", "LL_ThuisTaal", "IU_VORIGEHOOFDSTRUCTUUR"}));
        EXPECT_EQ(lijn->GraadDBSO(), QChar());
        EXPECT_EQ(lijn->ThuisTaalNL(), QLatin1Char('N'));
        EXPECT_EQ(lijn->BasisOnderwijsNL(), QLatin1Char('N'));
        EXPECT_EQ(lijn->VorigeHoofdStructuur(), hsOnbekend);
        // The same version and missing columns, but group 32178 instead of 15000. The home
        // language is still N, while the primary education field is now left null instead of N.
        TRecordOude251Vuller nl;
        auto* nederlands = opbouw.Vul<TOudeSOInschrijvingsLijn>(
            nl, Zonder(Met(Leerling(), {{"AG_HOOFDSTRUCTUUR", QStringLiteral("312")}, {"AG_CODE", 32178}}),
                       {"LB_BasisOnderwijsNL", "LL_ThuisTaal"}));
        EXPECT_EQ(nederlands->ThuisTaalNL(), QLatin1Char('N'));
        EXPECT_EQ(nederlands->BasisOnderwijsNL(), QChar());
    }
}

// ------------------------------------------------------------ a whole shipment

TEST(Dbzerozull, BuildsACountThatPassesItsCheckAndReadsBackEqual)
{
    // Builds a secondary and a primary message with the fillers, then checks, saves, reads, checks
    // and saves again.
    TZerozuZending zending;
    zending.SetInstellingsNummer(Instelling);
    zending.SetReferentieNummer(QStringLiteral("20201002000000001"));
    zending.SetTestZending(true);

    // The header is filled from a row as well, with its own columns: the structure comes from
    // SC_HOOFDSTRUCTUUR here, not from AG_HOOFDSTRUCTUUR. The values are QDateTime, so TypeVan
    // makes date-time columns of them.
    const auto maakBericht = [&](TZerozuBericht* bericht, const char* hs) {
        const TRij kop{{QStringLiteral("SC_INSTELLINGSNUMMER"), Instelling},
                       {QStringLiteral("SC_HOOFDSTRUCTUUR"), QString::fromLatin1(hs)},
                       {QStringLiteral("ZE_DATUM"), QDateTime(QDate(2020, 10, 2), QTime(0, 0))},
                       {QStringLiteral("ZE_TIJD"), QDateTime(QDate(2020, 10, 2), QTime(9, 30))},
                       {QStringLiteral("ZE_CONTACTPERSOON"), QStringLiteral("Jan Peeters")},
                       {QStringLiteral("ZE_CONTACTTELEFOON"), QStringLiteral("09 123 45 67")}};
        auto dataset = Dataset(kop);
        TDataSource bron(dataset.get());
        TZerozuBerichtHeaderVuller vuller;
        vuller.SetDataSource1(&bron);
        auto* header = TZendingLijn::Create<TLeerlingTellingBerichtHeader>(&zending, bericht);
        // The count date has no column in the row and is set directly. It differs by a day from
        // the shipment date, so a mix-up of the two would show.
        header->SetTellingsDatum(QDate(2020, 10, 1));
        vuller.VulLijn(*header);
    };

    // Secondary: two pupils, the second without a previous main structure.
    auto* secundair = new TLeerlingTellingSoBericht(&zending);
    maakBericht(secundair, "311");
    // The second pupil combines cases tested apart above: two first names, a house number with a
    // letter, a postcode for country 129 and no previous structure.
    const TRij leerlingen[] = {
        Leerling(),
        Met(Leerling(), {{"LL_ID", 502},
                         {"LL_RIJKSREGISTERNR", QStringLiteral("07110200294")},
                         {"LL_GEBOORTEDATUM", QDate(2007, 11, 2)},
                         {"LL_GESLACHT", QStringLiteral("V")},
                         {"LL_VOORNAAM", QStringLiteral("An Sofie")},
                         {"LA_STRAATNR", QStringLiteral("7b")},
                         {"LA_STRAATBUS", QStringLiteral("2")},
                         {"LA_LAND", 129},
                         {"LA_GEMEENTE", QStringLiteral("2601dc")},
                         {"VK_VREEMDETAALVAK2", 70},
                         {"IU_VORIGEHOOFDSTRUCTUUR", QVariant()}}),
    };
    // One filler of each kind serves several rows, so a value left over from the first pupil would
    // show up in the second.
    TRecord211Vuller id;
    TRecord251Vuller so;
    for (const TRij& rij : leerlingen) {
        auto dataset = Dataset(rij);
        TDataSource bron(dataset.get());
        id.SetDataSource1(&bron);
        so.SetDataSource1(&bron);
        // The identification line has to be created before the enrolment line, as the lines stand
        // in the message in the order of creation.
        id.VulLijn(*TZendingLijn::Create<TIdentificatieLijn>(&zending, secundair));
        auto* inschrijving = TZendingLijn::Create<TSOInschrijvingsLijn>(&zending, secundair);
        so.VulLijn(*inschrijving);
        // The filler has no source for it; the preparing component sets it.
        inschrijving->SetDatumEersteInschrijving(QDate(2020, 9, 1));
        // The dataset and its source end with this iteration, but the fillers go on to the next
        // one.
        id.SetDataSource1(nullptr);
        so.SetDataSource1(nullptr);
    }
    // Called after the last line of the message and before the shipment is checked.
    SluitAf(secundair);

    // Primary: one pupil.
    auto* basis = new TLeerlingTellingBOBericht(&zending);
    maakBericht(basis, "211");
    {
        // A primary pupil needs a matching register number, national number and birth date:
        // 14031500187 begins with the date 15 March 2014.
        const TRij rij = Met(Leerling(), {{"AG_HOOFDSTRUCTUUR", QStringLiteral("211")},
                                          {"IU_STAMBOEKNUMMER", QStringLiteral("101400123")},
                                          {"LL_RIJKSREGISTERNR", QStringLiteral("14031500187")},
                                          {"LL_GEBOORTEDATUM", QDate(2014, 3, 15)}});
        auto dataset = Dataset(rij);
        TDataSource bron(dataset.get());
        id.SetDataSource1(&bron);
        TRecord250Vuller bo;
        bo.SetDataSource1(&bron);
        id.VulLijn(*TZendingLijn::Create<TIdentificatieLijn>(&zending, basis));
        bo.VulLijn(*TZendingLijn::Create<TBOInschrijvingsLijn>(&zending, basis));
        // Only id is detached, because it outlives this block; bo was declared after bron and is
        // destroyed before it.
        id.SetDataSource1(nullptr);
    }
    SluitAf(basis);

    // Check returns only a number, so the texts are gathered here for the failure output. Errors
    // of a line are preceded by the indexes of message and line, counted from 0: "0/3: ..." is the
    // second pupil's identification in the first message.
    const auto alleFouten = [](const TZerozuZending& z) {
        QStringList fouten = z.Errors();
        for (int b = 0; b < z.GetBerichtCount(); ++b) {
            const TBericht* bericht = z.GetBericht(b);
            for (int l = 0; l < bericht->GetLineCount(); ++l) {
                for (const QString& fout : bericht->GetLine(l)->Errors())
                    fouten << QStringLiteral("%1/%2: %3").arg(b).arg(l).arg(fout);
            }
        }
        return fouten.join(QLatin1Char('\n')).toStdString();
    };
    EXPECT_EQ(zending.Check(), 0) << alleFouten(zending);

    const auto* tweede = dynamic_cast<TIdentificatieLijn*>(secundair->GetLine(3));
    ASSERT_NE(tweede, nullptr);
    EXPECT_EQ(tweede->VoorNaam(), QStringLiteral("An"));
    EXPECT_EQ(tweede->Postcode(), QStringLiteral("2601 DC"));
    EXPECT_EQ(tweede->Bus(), QStringLiteral("b 2"));
    // Positions 78 to 80 hold the previous main structure; the empty column is written as 999.
    EXPECT_EQ(secundair->GetLine(4)->GetLine().mid(77, 3), QStringLiteral("999"));

    const QByteArray bytes = Bewaar(zending);
    TZerozuZending terug;
    Laad(terug, bytes);
    ASSERT_EQ(terug.GetErrorCount(), 0) << terug.Errors().join(QLatin1Char('|')).toStdString();
    // An assertion that stops the test, because the loop below uses the indexes of the original on
    // the shipment that was read.
    ASSERT_EQ(terug.GetBerichtCount(), 2);
    for (int b = 0; b < 2; ++b) {
        ASSERT_EQ(terug.GetBericht(b)->GetLineCount(), zending.GetBericht(b)->GetLineCount());
        for (int l = 0; l < zending.GetBericht(b)->GetLineCount(); ++l)
            EXPECT_EQ(terug.GetBericht(b)->GetLine(l)->GetLine(), zending.GetBericht(b)->GetLine(l)->GetLine());
    }
    // Reading has to recreate the right line class from the text, or this cast gives null. The 999
    // seen above must come back as hsOnbekend.
    const auto* gelezen = dynamic_cast<TSOInschrijvingsLijn*>(terug.GetBericht(0)->GetLine(4));
    ASSERT_NE(gelezen, nullptr);
    EXPECT_EQ(gelezen->VorigeHoofdStructuur(), hsOnbekend);
    // What passed before saving passes after reading.
    EXPECT_EQ(terug.Check(), 0) << alleFouten(terug);
    // Saving what was read gives the same bytes, so neither reading nor the check just done alters
    // what is written.
    EXPECT_EQ(Bewaar(terug), bytes);
}

// ------------------------------------------------------------ Dutch postcodes

// check_postcode.py writes the Dutch postcodes that python-stdnum accepts,
// lower case without the blank; this writes what the identification filler
// makes of them in a count of 2010, and whether our postcode check accepts
// that, for the script to compare. Without the inputs (a plain test run) it
// has nothing to do.
TEST(PostcodeWire, WritesTheFilledPostcodes)
{
    // The script and this test meet in one folder under the build directory: inputs.txt comes in,
    // answers.txt goes out.
    const QString folder = Testpaths::Path(Testpaths::BinaryDir, "/postcode");
    QFile inputs(folder + QStringLiteral("/inputs.txt"));
    if (!inputs.exists())
        GTEST_SKIP() << "no generated inputs";
    ASSERT_TRUE(inputs.open(QIODevice::ReadOnly));

    // The year matters: in 2010 the letters of the postcode are kept, whereas a count of 2006
    // would leave only the digits.
    TBerichtOpbouw opbouw(QDate(2010, 10, 1));
    auto dataset = Dataset(Met(Leerling(), {{"LA_LAND", 129}}));
    TDataSource bron(dataset.get());
    TRecord211Vuller vuller;
    vuller.SetDataSource1(&bron);
    // Looked up once and used for every postcode, which works because the same dataset is edited
    // throughout and no new one is made.
    TField* gemeente = dataset->FieldByName(QStringLiteral("LA_GEMEENTE"));

    QByteArray out;
    for (const QByteArray& regel : inputs.readAll().split('\n')) {
        // Trimming also removes a carriage return, so the file may have either kind of line end.
        // The empty piece after the last line break is skipped below.
        const QString postcode = QString::fromUtf8(regel).trimmed();
        if (postcode.isEmpty())
            continue;
        // The one row is changed in place, and the new value has to be posted before the filler
        // reads it.
        dataset->Edit();
        gemeente->SetAsString(postcode);
        dataset->Post();
        // A line of the message, for its school year.
        auto* inBericht = TZendingLijn::Create<TIdentificatieLijn>(&opbouw.Zending, opbouw.Bericht);
        vuller.VulLijn(*inBericht);
        // Checks what the filler made, not the input, so a postcode that is spoiled in filling is
        // reported as refused.
        const bool goed = Admtypes::CheckZerozuPostCode(inBericht->Land(), inBericht->Postcode());
        // One line per postcode: input, filled form and 1 or 0, separated by tabs. The input
        // 2601dc gives 2601 DC as its second column.
        out += (postcode + QLatin1Char('\t') + inBericht->Postcode() + QLatin1Char('\t') +
                (goed ? QLatin1Char('1') : QLatin1Char('0')) + QLatin1Char('\n'))
                   .toUtf8();
    }
    QFile answers(folder + QStringLiteral("/answers.txt"));
    // Truncate removes the answers of an earlier run, which could otherwise remain after a shorter
    // new list.
    ASSERT_TRUE(answers.open(QIODevice::WriteOnly | QIODevice::Truncate));
    answers.write(out);
}
