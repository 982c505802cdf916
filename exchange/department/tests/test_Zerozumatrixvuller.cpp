/*
 * Tests the fillers that copy one dataset row into one record line of an intake message. Each test
 * builds a row in memory with Rij or one of the ready-made rows, adds an empty line to the message
 * in a TIntake, runs the filler through Vul, and compares the line's getters with the row. Many
 * tests then run the line's own check, so a filled value must also be acceptable to the record.
 * Changing the row with Zet and filling a second line from it shows how the result depends on
 * single fields.
 */
#include "Zerozumatrix.h"
#include "Zerozumatrixvuller.h"

#include "db/Db.h"

#include <QDate>
#include <QVariant>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

using TWaarde = std::pair<const char*, QVariant>;

// A null value of a type, for a field that must exist but hold nothing.
template<class T>
QVariant Leeg()
{
    // Built from a meta type alone, the variant knows its type but is null. TypeOf can therefore
    // still choose a field type for it, while Rij leaves the field unset.
    return QVariant(QMetaType::fromType<T>());
}

// Chooses the field type from the variant's type, not from its content, so Leeg<QDate>() also
// becomes a date field. A type that isn't listed falls through to a string field, so add a case
// here before using one in a row.
TFieldType TypeOf(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
        return TFieldType::ftInteger;
    case QMetaType::LongLong:
        return TFieldType::ftLargeint;
    case QMetaType::Double:
        return TFieldType::ftFloat;
    case QMetaType::QDate:
        return TFieldType::ftDate;
    default:
        return TFieldType::ftString;
    }
}

// One row with a field of the value's type for each value.
std::unique_ptr<TDataSet> Rij(std::initializer_list<TWaarde> values)
{
    // The fields have to be defined before CreateDataSet and the row can only be filled after it,
    // hence the two passes over the same values. The column types are fixed from then on: Zet can
    // change a value later, but not the type of its field.
    auto dataset = std::make_unique<TDataSet>();
    for (const auto& [name, value] : values) {
        const TFieldType type = TypeOf(value);
        // Only string fields get a length; 80 is wide enough for the longest text used in these
        // tests.
        dataset->FieldDefs().Add(QString::fromLatin1(name), type, type == TFieldType::ftString ? 80 : 0);
    }
    dataset->CreateDataSet();
    dataset->Append();
    // Null values are skipped, which leaves the field defined but empty. In Qt 6 a variant holding
    // QString() isn't null, so that one is stored as an empty string; only Leeg gives a true null.
    for (const auto& [name, value] : values) {
        if (!value.isNull())
            dataset->FieldByName(QString::fromLatin1(name))->SetValue(value);
    }
    dataset->Post();
    return dataset;
}

// Sets one field of the row.
void Zet(TDataSet& dataset, const char* name, const QVariant& value)
{
    // Changes the current row in place, so a test can fill another line from the same row with one
    // difference. Clear is reached only with a null variant such as Leeg<QDate>(); QString() goes
    // through SetValue as empty text.
    dataset.Edit();
    TField* field = dataset.FieldByName(QString::fromLatin1(name));
    if (value.isNull())
        field->Clear();
    else
        field->SetValue(value);
    dataset.Post();
}

// An intake message of institution 123456 with a valid header, to check
// filled lines in.
struct TIntake
{
    TMatrixZending Zending;
    TMatrixBericht* Bericht = nullptr;

    TIntake()
    {
        Zending.SetInstellingsNummer(123456);
        // The message gets its header here, before a test can add a line, so a line under test is
        // added to a message that already has its main structure, date and destination.
        Bericht = new TMatrixBerichtIntake(&Zending);
        auto* header = TZendingLijn::Create<TMatrixBerichtHeader>(&Zending, Bericht);
        header->SetHoofdStructuur(hs317);
        header->SetTellingsDatum(QDate(2024, 10, 1));
        header->SetBestemming(QStringLiteral("HVN"));
    }

    template<class T>
    T* Add()
    {
        // Each call makes another line in the same message and returns it with its own type, so a
        // test can fill several lines one after another and still compare the earlier ones.
        return TZendingLijn::Create<T>(&Zending, Bericht);
    }
};

// Runs one filler on one row and one line. The line type is a free template parameter, so a test
// can also hand a filler a line of the wrong class; that mistake is then found when VulLijn runs,
// not by the compiler.
template<class Vuller, class Lijn>
void Vul(Vuller& vuller, TDataSet& dataset, Lijn& lijn)
{
    // The filler reads through a data source, not from the dataset itself, so the source has to be
    // attached before VulLijn. A new one for each call lets the same filler serve different rows.
    TDataSource bron(&dataset);
    vuller.SetDataSource1(&bron);
    vuller.VulLijn(lijn);
    vuller.SetDataSource1(nullptr);
}

// Errors is read after Check has run. Returning the whole list instead of a count makes a failing
// comparison print the messages; warnings aren't in it and are compared separately.
QStringList Checked(TZendingLijn* lijn)
{
    lijn->Check();
    return lijn->Errors();
}

// Returns the message of the ELineVuller that the action throws. If nothing is thrown it returns a
// text that equals none of the expected messages, so a missing exception shows up as a readable
// difference. Other exception types pass through to the test framework.
template<class F>
QString VullerFout(F&& action)
{
    try {
        action();
    } catch (const ELineVuller& e) {
        return e.Message();
    }
    return QStringLiteral("<geen fout>");
}

// A linear course in normal education, given as the fields the 0140 filler reads. The institution
// number is text here and an integer in Cursist, so the fillers have to accept both. KL_ID 42
// comes back as the course code 00002A.
std::unique_ptr<TDataSet> Cursus()
{
    return Rij({{"SC_INSTELLINGSNUMMER", QStringLiteral("123456")},
                {"SC_HOOFDSTRUCTUUR", QStringLiteral("311")},
                {"AG_CODE", 12345},
                {"OE_CODE", 999999},
                {"TR_FLAGS", 0},
                {"KH_CONTRACTONDERWIJS", QStringLiteral("-")},
                {"EE_LESTIJDEN", 120},
                {"KH_ZEROZUVAN", QDate(2024, 9, 1)},
                {"KH_ZEROZUTOT", QDate(2025, 6, 30)},
                {"KH_REGISTRATIEMOMENT", QDate(2024, 9, 15)},
                {"KL_FLAGS", 0},
                {"KL_ID", 42},
                {"KL_MAXLEERLINGEN", 20}});
}

// A student with a complete address and three first names. LA_STRAATBUS is an empty string, not a
// null, and CU_ID is left out on purpose of the test that expects Private3 to stay 0.
std::unique_ptr<TDataSet> Cursist()
{
    return Rij({{"SC_INSTELLINGSNUMMER", 123456},
                {"SC_HOOFDSTRUCTUUR", QStringLiteral("317")},
                {"LL_ID", 11},
                {"IU_ID", 22},
                {"LL_FLAGS", 0},
                {"LL_RIJKSREGISTERNR", QStringLiteral("80031500186")},
                {"IU_STAMBOEKNUMMER", QStringLiteral("1234")},
                {"LL_NAAM", QStringLiteral("JANSSENS")},
                {"LL_VOORNAAM", QStringLiteral("Jan Pieter Karel")},
                {"LA_LAND", 150},
                {"LA_STRAAT", QStringLiteral("Kerkstraat")},
                {"LA_STRAATNR", QStringLiteral("12")},
                {"LA_STRAATBUS", QString()},
                {"LA_GEMEENTE", QStringLiteral("9000")},
                {"LL_NATIONALITEIT", 150},
                {"LL_GEBOORTEDATUM", QDate(1980, 3, 15)},
                {"LL_GEBOORTEDATUMONGEKEND", QStringLiteral("-")},
                {"LL_GESLACHT", QStringLiteral("M")}});
}

// An enrolment with an exit date, a certificate and a negative absence count, but no absence
// report. The 0152 tests use these values to show what is held back in one kind of shipment and
// written in the other.
std::unique_ptr<TDataSet> Inschrijving()
{
    return Rij({{"CU_VAN", QDate(2024, 9, 15)},
                {"CU_TOT", QDate(2025, 1, 31)},
                {"CU_UITSTAPREDEN", QStringLiteral("0")},
                {"CU_GETUIGSCHRIFTBEHAALD", QStringLiteral("+")},
                {"CU_AANTALAFWEZIGHEDEN", -3},
                {"CU_LAATSTEMELDINGAFWEZIGHEDEN", Leeg<QDate>()}});
}

} // namespace

// ------------------------------------------------------------ 0140

TEST(TMatrixRecord140Vuller, LinearOrModularAndTheCourseFlags)
{
    // Fills two lines from one row with one filler, changing the row in between. The first line
    // covers the plain course, the second the other value of each choice.
    auto rij = Cursus();
    TIntake intake;
    TMatrixRecord140Vuller vuller;

    auto* lineair = intake.Add<TMatrixCursusIdentificatie>();
    Vul(vuller, *rij, *lineair);
    EXPECT_EQ(lineair->InstellingsNummer(), 123456);
    // Whatever the school's main structure, the Matrix line says 317.
    EXPECT_EQ(lineair->HoofdStructuur(), hs317);
    // OE_CODE 999999 gives 1, linear; a real unit number such as 4711 below gives 2, modular.
    EXPECT_EQ(lineair->LineairModulair(), 1);
    // KH_CONTRACTONDERWIJS is a text flag: "-" gives 1 and "+" gives 2.
    EXPECT_EQ(lineair->NormaalContract(), 1);
    EXPECT_EQ(lineair->AantalLestijden(), 120);
    // The row has a single number of teaching periods, 120, and it ends up in both this field and
    // AantalLestijden.
    EXPECT_EQ(lineair->AangewendeLestijden(), 120);
    EXPECT_EQ(lineair->Begindatum(), QDate(2024, 9, 1));
    EXPECT_EQ(lineair->Registratiemoment(), QDate(2024, 9, 15));
    // The code is KL_ID in upper-case hexadecimal, padded to six digits: 42 is 2A, so 00002A.
    EXPECT_EQ(lineair->Cursuscode(), QStringLiteral("00002A"));
    EXPECT_EQ(lineair->MaxDeelnemers(), 20);
    EXPECT_EQ(lineair->Wachtlijst(), 0);
    EXPECT_EQ(lineair->UitbestedingVDAB(), 0);
    EXPECT_EQ(Checked(lineair), QStringList());

    Zet(*rij, "OE_CODE", 4711);
    Zet(*rij, "KH_CONTRACTONDERWIJS", QStringLiteral("+"));
    // Both bits go into the one KL_FLAGS value, so the filler has to test each bit by itself;
    // comparing the whole number with one flag would miss both.
    Zet(*rij, "KL_FLAGS", TMatrixRecord140Vuller::WachtcursusFlag | TMatrixRecord140Vuller::UitbestedingVDABFlag);
    auto* modulair = intake.Add<TMatrixCursusIdentificatie>();
    Vul(vuller, *rij, *modulair);
    EXPECT_EQ(modulair->Eenheid(), 4711);
    EXPECT_EQ(modulair->LineairModulair(), 2);
    EXPECT_EQ(modulair->NormaalContract(), 2);
    EXPECT_EQ(modulair->UitbestedingVDAB(), 1);
    // A waiting course is written as the department knows it and passes.
    EXPECT_EQ(modulair->Wachtlijst(), 99999);
    // The offset counts from zero, so these are columns 78 to 82 of the written line. Five digits
    // fill the field completely.
    EXPECT_EQ(modulair->GetLine().mid(77, 5), QStringLiteral("99999"));
    EXPECT_EQ(Checked(modulair), QStringList());
}

TEST(TMatrixRecord140Vuller, MissingFieldAndWrongLine)
{
    // The institution number and main structure are present, so the filler gets past them and
    // AG_CODE is the field it reports.
    auto rij = Rij({{"SC_INSTELLINGSNUMMER", 123456}, {"SC_HOOFDSTRUCTUUR", QStringLiteral("317")}});
    TIntake intake;
    TMatrixRecord140Vuller vuller;
    // The name becomes the prefix of both messages below, which tells the reader which filler
    // failed.
    vuller.SetName(QStringLiteral("Vuller140"));
    auto* lijn = intake.Add<TMatrixCursusIdentificatie>();
    EXPECT_EQ(VullerFout([&] { Vul(vuller, *rij, *lijn); }),
              QStringLiteral("Vuller140: Kon veld \"AG_CODE\" niet vinden."));

    // A complete row, so the only thing wrong in the second half is the class of the line. The
    // message gives the expected class first and then the one received.
    auto cursus = Cursus();
    auto* ander = intake.Add<TMatrixLesMomenten>();
    EXPECT_EQ(VullerFout([&] { Vul(vuller, *cursus, *ander); }),
              QStringLiteral("Vuller140: Ongeldige lijn: TMatrixCursusIdentificatie verwacht, TMatrixLesMomenten gekregen."));
}

// ------------------------------------------------------------ 0141

TEST(TMatrixRecord141Vuller, NamesAddressAndTags)
{
    auto rij = Cursist();
    TIntake intake;
    TMatrixRecord141Vuller vuller;

    auto* lijn = intake.Add<TMatrixCursistIdentificatie>();
    Vul(vuller, *rij, *lijn);
    // The register number is text in this row and a 64-bit number in the line; 80031500186 doesn't
    // fit in 32 bits.
    EXPECT_EQ(lijn->IdentificatieNummer(), 80031500186LL);
    EXPECT_EQ(lijn->StamboekNummer(), 1234);
    EXPECT_EQ(lijn->FamilieNaam(), QStringLiteral("JANSSENS"));
    // LL_VOORNAAM is split at the first space: "Jan Pieter Karel" gives "Jan" here and "Pieter
    // Karel" as the other first names. A single name leaves the second part empty, as the second
    // line shows.
    EXPECT_EQ(lijn->VoorNaam(), QStringLiteral("Jan"));
    EXPECT_EQ(lijn->AndereVoornamen(), QStringLiteral("Pieter Karel"));
    EXPECT_EQ(lijn->Adres(), QStringLiteral("Kerkstraat 12"));
    EXPECT_EQ(lijn->Postcode(), QStringLiteral("9000"));
    EXPECT_EQ(lijn->Geboortedatum(), QDate(1980, 3, 15));
    EXPECT_FALSE(lijn->GeboorteDatumOnbekend());
    EXPECT_EQ(lijn->Geslacht(), QLatin1Char('M'));
    // LL_ID and IU_ID were there, CU_ID was not.
    EXPECT_EQ(lijn->Private1(), 11);
    // These ids are optional. The missing CU_ID gives 0 in Private3 instead of the exception that
    // a missing AG_CODE raises in the 0140 filler.
    EXPECT_EQ(lijn->Private2(), 22);
    EXPECT_EQ(lijn->Private3(), 0);
    EXPECT_EQ(Checked(lijn), QStringList());
    EXPECT_EQ(lijn->Warnings(), QStringList());

    // A bus without a house number; no country; no gender; an unknown date.
    Zet(*rij, "LA_STRAATNR", QString());
    // With the house number empty, the box follows the street directly after a slash: "Kerkstraat"
    // and "A" give "Kerkstraat/A", without the space that would stand before a number.
    Zet(*rij, "LA_STRAATBUS", QStringLiteral("A"));
    Zet(*rij, "LA_LAND", 0);
    Zet(*rij, "LL_GESLACHT", QString());
    Zet(*rij, "LL_VOORNAAM", QStringLiteral("Jan"));
    Zet(*rij, "LL_GEBOORTEDATUMONGEKEND", QStringLiteral("+"));
    auto* tweede = intake.Add<TMatrixCursistIdentificatie>();
    Vul(vuller, *rij, *tweede);
    EXPECT_EQ(tweede->Adres(), QStringLiteral("Kerkstraat/A"));
    // Country 0 in the row means none was filled in and is written as 999.
    EXPECT_EQ(tweede->Land(), 999);
    // An empty gender becomes M. The M in the first line came from the row itself; the V cases in
    // NationalNumber show that a filled gender is kept.
    EXPECT_EQ(tweede->Geslacht(), QLatin1Char('M'));
    EXPECT_EQ(tweede->VoorNaam(), QStringLiteral("Jan"));
    EXPECT_TRUE(tweede->AndereVoornamen().isEmpty());
    EXPECT_TRUE(tweede->GeboorteDatumOnbekend());
    // The row still holds 15 March 1980, but the flag "+" marks the date as unknown, so day and
    // month are written as zeros and only the year is kept.
    EXPECT_EQ(tweede->GetLine().mid(199, 10), QStringLiteral("00.00.1980"));
}

TEST(TMatrixRecord141Vuller, NationalNumber)
{
    // One case per way a register number can arrive: as text, as a large integer, or as a null.
    // Naam is added to each failure so the case can be recognised.
    struct TCase
    {
        const char* Naam;
        QVariant Nummer;
        int Flags;
        qint64 Verwacht;
    };
    // What can't be read as a number, is 0 or is null gives 99999999999. In the last case the row
    // has a usable number, but the flag wins and gives 99999999998.
    const QList<TCase> cases = {
        {"tekst", QStringLiteral("80031500186"), 0, 80031500186LL},
        {"geen getal", QStringLiteral("onbekend"), 0, 99999999999LL},
        {"groot getal", QVariant(qlonglong(80031500186LL)), 0, 80031500186LL},
        {"groot getal 0", QVariant(qlonglong(0)), 0, 99999999999LL},
        {"groot getal leeg", Leeg<qlonglong>(), 0, 99999999999LL},
        {"zonder nummer", QStringLiteral("80031500186"), TMatrixRecord141Vuller::GeenRijksregisternummerFlag,
         99999999998LL},
    };
    for (const TCase& c : cases) {
        // The row is built again for each case because the type of LL_RIJKSREGISTERNR follows the
        // case's value: a string field for text, a large integer field for the qlonglong cases,
        // including the null one.
        auto rij = Rij({{"SC_INSTELLINGSNUMMER", 123456},
                        {"SC_HOOFDSTRUCTUUR", QStringLiteral("317")},
                        {"LL_FLAGS", c.Flags},
                        {"LL_RIJKSREGISTERNR", c.Nummer},
                        {"IU_STAMBOEKNUMMER", 1234},
                        {"LL_NAAM", QStringLiteral("JANSSENS")},
                        {"LL_VOORNAAM", QStringLiteral("Jan")},
                        {"LA_LAND", 150},
                        {"LA_STRAAT", QStringLiteral("Kerkstraat")},
                        {"LA_STRAATNR", QStringLiteral("12")},
                        {"LA_STRAATBUS", QString()},
                        {"LA_GEMEENTE", QStringLiteral("9000")},
                        {"LL_NATIONALITEIT", 150},
                        {"LL_GEBOORTEDATUM", QDate(1980, 3, 15)},
                        {"LL_GEBOORTEDATUMONGEKEND", QString()},
                        {"LL_GESLACHT", QStringLiteral("V")}});
        TIntake intake;
        TMatrixRecord141Vuller vuller;
        auto* lijn = intake.Add<TMatrixCursistIdentificatie>();
        Vul(vuller, *rij, *lijn);
        EXPECT_EQ(lijn->IdentificatieNummer(), c.Verwacht) << c.Naam;
        EXPECT_EQ(lijn->Geslacht(), QLatin1Char('V')) << c.Naam;
    }
}

// ------------------------------------------------------------ 0142

TEST(TMatrixRecord142Vuller, DefaultsForDiplomaAndIncome)
{
    // LX_LAATSTEDIPLOMA is empty and LX_INKOMENSSITUATIE isn't a number, so neither can be copied.
    // The line gets 20 and 11 instead, and its check accepts those defaults.
    auto rij = Rij({{"SC_INSTELLINGSNUMMER", 123456},
                    {"SC_HOOFDSTRUCTUUR", QStringLiteral("317")},
                    {"CU_ID", 33},
                    {"VP_CODE", QStringLiteral("1")},
                    {"CU_EENHEID", 999999},
                    {"CU_ADMGROEP", 12345},
                    {"LX_LAATSTEDIPLOMA", QString()},
                    {"LX_INKOMENSSITUATIE", QStringLiteral("x")},
                    {"IU_STAMBOEKNUMMER", 1234},
                    {"LX_MATRIXID", QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301")},
                    {"KL_ID", 255}});
    TIntake intake;
    TMatrixRecord142Vuller vuller;
    auto* lijn = intake.Add<TMatrixCursistInschrijving>();
    Vul(vuller, *rij, *lijn);
    EXPECT_EQ(lijn->OpleidingsNiveau(), 20);
    EXPECT_EQ(lijn->InkomenSituatie(), 11);
    EXPECT_EQ(lijn->vestigingsplaats(), 1);
    // The same hexadecimal code as in record 0140: KL_ID 255 is FF, padded to 0000FF.
    EXPECT_EQ(lijn->CursusCode(), QStringLiteral("0000FF"));
    EXPECT_EQ(lijn->Private3(), 33);
    EXPECT_EQ(Checked(lijn), QStringList());
}

// ------------------------------------------------------------ 0150

TEST(TMatrixRecord150Vuller, DescriptionPriceAndCount)
{
    auto rij = Rij({{"KL_ID", 42},
                    {"KL_OMSCHRIJVING", QStringLiteral("Nederlands tweede taal")},
                    {"KL_CODE", QStringLiteral("NT2-A")},
                    {"KL_TRAJECTCODE", QStringLiteral("TR7")},
                    {"KC_PERSOON", QStringLiteral("De Smet Marie-Christine Josephine")},
                    {"KX_MATRIXLESPLAATS", QStringLiteral("Campus Noord")},
                    {"EE_CURSUSPRIJS", 95.0}});
    TIntake intake;
    TMatrixRecord150Vuller vuller;
    auto* lijn = intake.Add<TMatrixCursusIdentificatieAanvulling>();
    Vul(vuller, *rij, *lijn);
    EXPECT_EQ(lijn->CursusCode(), QStringLiteral("00002A"));
    EXPECT_EQ(lijn->CursusOmschrijving(), QStringLiteral("Nederlands tweede taal"));
    // The name is cut after 20 characters, in the middle of a word: "De Smet " takes 8 of them and
    // "Marie-Christ" the other 12.
    EXPECT_EQ(lijn->Begeleider(), QStringLiteral("De Smet Marie-Christ"));
    // The price is text of seven characters, right-aligned, with a decimal comma and two decimals.
    EXPECT_EQ(lijn->CursusPrijs(), QStringLiteral("  95,00"));
    // No count in the rows: none enrolled yet.
    EXPECT_EQ(lijn->AantalEffectiefInschr(), 0);
    EXPECT_EQ(Checked(lijn), QStringList());

    // Both options are off by default, so the first line had the bare description. With both on,
    // the trajectory code comes first, then the class code, then the description, with spaces
    // between them.
    vuller.SetUseKlasCode(true);
    vuller.SetUseTrajectCode(true);
    auto* codes = intake.Add<TMatrixCursusIdentificatieAanvulling>();
    Vul(vuller, *rij, *codes);
    EXPECT_EQ(codes->CursusOmschrijving(), QStringLiteral("TR7 NT2-A Nederlands tweede taal"));
}

// ------------------------------------------------------------ 0151

TEST(TMatrixRecord151Vuller, BirthPlaceAbroadAndFlags)
{
    // Many fields are null or empty but all are defined, because here the point is what an empty
    // value turns into, not a missing field.
    auto rij = Rij({{"CU_ID", 33},
                    {"LX_DATUMAANKOMSTBELGIE", QDate(2010, 1, 1)},
                    {"LX_COVAARDATUM", Leeg<QDate>()},
                    {"LX_NIVEAUTESTDATUM", Leeg<QDate>()},
                    {"LX_LAATSTEDIPLOMA", 20},
                    {"LX_PLAATSDIPLOMA", 150},
                    {"LL_NATIONALITEIT", 111},
                    {"LX_WERKSITUATIE", 1},
                    {"LX_NIVEAUTESTRESULTAAT", Leeg<int>()},
                    {"LX_SCHOLINGSGRAAD", 3},
                    {"LL_GEBOORTELAND", 111},
                    {"LX_TOEKOMSTPERSPECTIEF", 2},
                    {"LX_VOORKEURLESMOMENT", 99},
                    {"LX_MOEDERTAAL", 111},
                    {"LX_CONTACTTAAL", 150},
                    {"LX_DOELGROEP", QString()},
                    {"LX_COVAARBEHAALDEPUNTEN", Leeg<int>()},
                    {"LX_COVAARMAXPUNTEN", Leeg<int>()},
                    {"LX_AANTALJARENSCHOLING", 12},
                    {"LX_VERBLIJFSDOCUMENT", QStringLiteral("B123456789")},
                    {"LX_KENNISALFABET", QStringLiteral("02")},
                    {"LA_TELEFOON", QString()},
                    {"LX_VOORKEURPLAATS", QString()},
                    {"LX_MATRIXID", QStringLiteral("id-1")},
                    {"LL_GEBOORTEGEMEENTE", QStringLiteral("LN111")},
                    {"LX_INFORMELEKENNISNEDERLANDS", QStringLiteral("+")},
                    {"LX_ANDERONDERWIJS", QString()}});
    TIntake intake;
    TMatrixRecord151Vuller vuller;
    auto* lijn = intake.Add<TMatrixCursistIdentificatieAanvulling>();
    Vul(vuller, *rij, *lijn);
    // LN111 in the town field isn't the name of a place, so the birthplace stays empty. With
    // "Lille" in the same field, further down, the text is copied.
    EXPECT_TRUE(lijn->Geboorteplaats().isEmpty());
    EXPECT_EQ(lijn->LandHerkomst(), 111);
    // Text flags become letters: "+" gives J, and an empty string, as for the next field, gives N.
    EXPECT_EQ(lijn->KennisNedInformeel(), QLatin1Char('J'));
    EXPECT_EQ(lijn->NogInOnderwijs(), QLatin1Char('N'));
    // A null number is written as 0, and so is the empty text of LX_DOELGROEP below.
    EXPECT_EQ(lijn->CovaarPunten(), 0);
    EXPECT_EQ(lijn->Doelgroep(), 0);
    EXPECT_EQ(lijn->Private3(), 33);
    EXPECT_EQ(Checked(lijn), QStringList());

    // A place code is kept.
    Zet(*rij, "LL_GEBOORTEGEMEENTE", QStringLiteral("Lille"));
    auto* plaats = intake.Add<TMatrixCursistIdentificatieAanvulling>();
    Vul(vuller, *rij, *plaats);
    EXPECT_EQ(plaats->Geboorteplaats(), QStringLiteral("Lille"));
}

// ------------------------------------------------------------ 0152

TEST(TMatrixRecord152Vuller, ShipmentWithoutResults)
{
    // The filler isn't told that this is a results shipment, so what the row knows about the
    // outcome is held back: the exit date of 31 January 2025 is left out, the certificate "+"
    // becomes N and the reason is 97.
    auto rij = Inschrijving();
    TIntake intake;
    TMatrixRecord152Vuller vuller;
    auto* lijn = intake.Add<TMatrixCursistInschrijvingAanvulling>();
    Vul(vuller, *rij, *lijn);
    EXPECT_EQ(lijn->Instapdatum(), QDate(2024, 9, 15));
    EXPECT_EQ(lijn->UitstapReden(), 97);
    EXPECT_FALSE(lijn->Uitstapdatum().isValid());
    EXPECT_EQ(lijn->Geslaagd(), QLatin1Char('N'));
    // The row says -3; a negative count is raised to 0.
    EXPECT_EQ(lijn->afwezigaantal(), 0);
    EXPECT_EQ(Checked(lijn), QStringList());
}

TEST(TMatrixRecord152Vuller, ShipmentWithResults)
{
    struct TCase
    {
        const char* Reden;
        int Verwacht;
    };
    // In a results shipment "0", empty and "97" all become reason 2, while a real reason such as 3
    // is kept.
    for (const TCase& c : QList<TCase>{{"0", 2}, {"", 2}, {"97", 2}, {"3", 3}}) {
        auto rij = Inschrijving();
        Zet(*rij, "CU_UITSTAPREDEN", QString::fromLatin1(c.Reden));
        TIntake intake;
        TMatrixRecord152Vuller vuller;
        // This switch is the only difference in the filler's setup from the previous test. With it
        // on, the certificate and the exit date from the row do reach the line.
        vuller.SetResultaatZending(true);
        auto* lijn = intake.Add<TMatrixCursistInschrijvingAanvulling>();
        Vul(vuller, *rij, *lijn);
        EXPECT_EQ(lijn->UitstapReden(), c.Verwacht) << c.Reden;
        EXPECT_EQ(lijn->Geslaagd(), QLatin1Char('J')) << c.Reden;
        EXPECT_EQ(lijn->Uitstapdatum(), QDate(2025, 1, 31)) << c.Reden;
    }
}

TEST(TMatrixRecord152Vuller, DateOfTheLastAbsenceReport)
{
    struct TCase
    {
        const char* Naam;
        QVariant Melding;
        QDate Verwacht;
    };
    // The later of the entry date and the report date is written. Entry is 15 September 2024: a
    // report of 20 December is kept, one of 1 June is replaced by the entry date, and no report
    // gives the entry date too.
    const QList<TCase> cases = {
        // Never reported: the absences count from the entry.
        {"geen melding", Leeg<QDate>(), QDate(2024, 9, 15)},
        {"gemeld", QDate(2024, 12, 20), QDate(2024, 12, 20)},
        {"gemeld voor de instap", QDate(2024, 6, 1), QDate(2024, 9, 15)},
    };
    for (const TCase& c : cases) {
        auto rij = Inschrijving();
        // Inschrijving defines this field as a date, so both the null and the real dates of the
        // cases fit in it.
        Zet(*rij, "CU_LAATSTEMELDINGAFWEZIGHEDEN", c.Melding);
        TIntake intake;
        TMatrixRecord152Vuller vuller;
        auto* lijn = intake.Add<TMatrixCursistInschrijvingAanvulling>();
        Vul(vuller, *rij, *lijn);
        EXPECT_EQ(lijn->afwezigdoorsturing(), c.Verwacht) << c.Naam;
    }

    // Without an entry date the line says the entry is missing.
    auto rij = Rij({{"CU_TOT", Leeg<QDate>()},
                    {"CU_UITSTAPREDEN", QString()},
                    {"CU_GETUIGSCHRIFTBEHAALD", QString()},
                    {"CU_AANTALAFWEZIGHEDEN", 2},
                    {"CU_LAATSTEMELDINGAFWEZIGHEDEN", QDate(2024, 12, 20)}});
    TIntake intake;
    TMatrixRecord152Vuller vuller;
    auto* lijn = intake.Add<TMatrixCursistInschrijvingAanvulling>();
    Vul(vuller, *rij, *lijn);
    // CU_VAN isn't in this row at all, yet the filler doesn't throw. The entry date stays invalid,
    // the report date has nothing to be compared with and is copied, and the missing entry is left
    // to the line's check.
    EXPECT_FALSE(lijn->Instapdatum().isValid());
    EXPECT_EQ(lijn->afwezigdoorsturing(), QDate(2024, 12, 20));
    EXPECT_EQ(Checked(lijn), QStringList{QStringLiteral("Instapdatum is verplicht")});
}

// ------------------------------------------------------------ 0153

TEST(TMatrixRecord153Vuller, NewReservation)
{
    auto rij = Rij({{"LL_ID", 11},
                    {"VP_CODE", 1},
                    {"CU_EENHEID", 999999},
                    {"CU_ADMGROEP", 12345},
                    {"IU_STAMBOEKNUMMER", QStringLiteral("1234")},
                    {"LX_MATRIXID", QStringLiteral("id-1")},
                    {"KL_ID", 42}});
    TIntake intake;
    TMatrixRecord153Vuller vuller;
    auto* lijn = intake.Add<TMatrixReservatie>();
    // The row has no fields for the school, so the test sets these two itself before filling. The
    // later check relies on them still being there.
    lijn->SetInstellingsNummer(123456);
    lijn->SetHoofdStructuur(hs317);
    Vul(vuller, *rij, *lijn);
    EXPECT_EQ(lijn->Stamnummer(), 1234);
    // The row says nothing about status or cancellation; the filler itself makes it a reservation
    // with status R and reason 0.
    EXPECT_EQ(lijn->Reservatiestatus(), QLatin1Char('R'));
    EXPECT_EQ(lijn->Annulatiereden(), 0);
    EXPECT_EQ(lijn->CursusCode(), QStringLiteral("00002A"));
    EXPECT_EQ(lijn->Private1(), 11);
    EXPECT_EQ(Checked(lijn), QStringList());
}

// ------------------------------------------------------------ 0154

TEST(TMatrixRecord154Vuller, TimesFromTheDayFields)
{
    // The day part of the field names. With three moments a day and a start and an end for each,
    // the loops define 7 x 3 x 2 = 42 time fields. The row is built by hand because Rij takes a
    // fixed list of names.
    static const char* const dagen[] = {"MAANDAG", "DINSDAG", "WOENSDAG", "DONDERDAG", "VRIJDAG", "ZATERDAG", "ZONDAG"};
    auto rij = std::make_unique<TDataSet>();
    rij->FieldDefs().Add(QStringLiteral("OE_CODE"), TFieldType::ftInteger);
    rij->FieldDefs().Add(QStringLiteral("AG_CODE"), TFieldType::ftInteger);
    for (const char* dag : dagen) {
        for (int moment = 1; moment <= 3; ++moment) {
            // The first arg fills the day and the second the moment, giving for example
            // KX_MAANDAGSTART1 and KX_MAANDAGEIND1.
            rij->FieldDefs().Add(QStringLiteral("KX_%1START%2").arg(QString::fromLatin1(dag)).arg(moment), TFieldType::ftString, 10);
            rij->FieldDefs().Add(QStringLiteral("KX_%1EIND%2").arg(QString::fromLatin1(dag)).arg(moment), TFieldType::ftString, 10);
        }
    }
    rij->CreateDataSet();
    rij->Append();
    rij->FieldByName(QStringLiteral("OE_CODE"))->SetAsInteger(999999);
    rij->FieldByName(QStringLiteral("AG_CODE"))->SetAsInteger(12345);
    rij->FieldByName(QStringLiteral("KX_MAANDAGSTART1"))->SetAsString(QStringLiteral("0830"));
    rij->FieldByName(QStringLiteral("KX_MAANDAGEIND1"))->SetAsString(QStringLiteral("1200"));
    rij->FieldByName(QStringLiteral("KX_DINSDAGSTART2"))->SetAsString(QStringLiteral("  "));
    // Text with a letter in it isn't read in part: "21u" doesn't become 2100 but counts as no
    // time.
    rij->FieldByName(QStringLiteral("KX_ZONDAGEIND3"))->SetAsString(QStringLiteral("21u"));
    rij->Post();

    TIntake intake;
    TMatrixRecord154Vuller vuller;
    auto* lijn = intake.Add<TMatrixLesMomenten>();
    Vul(vuller, *rij, *lijn);
    EXPECT_EQ(lijn->eenheid(), 999999);
    EXPECT_EQ(lijn->admgroep(), 12345);
    EXPECT_EQ(lijn->MA1start(), QStringLiteral("0830"));
    EXPECT_EQ(lijn->MA1einde(), QStringLiteral("1200"));
    // Empty, blank or not a number: no lesson, written as midnight.
    EXPECT_EQ(lijn->MA2start(), QStringLiteral("0000"));
    // DINSDAGSTART2 holds two blanks, whereas MA2start above comes from a field that was never
    // set. Both end up as 0000, so the line has no empty time fields and passes its check.
    EXPECT_EQ(lijn->DI2start(), QStringLiteral("0000"));
    EXPECT_EQ(lijn->ZO3einde(), QStringLiteral("0000"));
    EXPECT_EQ(Checked(lijn), QStringList());
}
