/*
 * Tests how fillers copy the current row of one or more datasets into a line of a shipment. A
 * filler has numbered data source slots; VulLijn looks up the fields through them, keeps the field
 * pointers until a slot changes, and then copies the values. A probe class counts the bindings and
 * opens the protected conversions, so that lookup, rebinding, errors and conversions can be tested
 * apart from any real record. The last two tests run the fillers for the shipment header and the
 * message header on realistic rows.
 */
#include "Lijnvuller.h"
#include "Testberichten.h"

#include "db/Db.h"
#include "rtl/Datetime.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

// A one-row dataset of text fields, with the values given.
std::unique_ptr<TDataSet> Rij(std::initializer_list<std::pair<const char*, const char*>> values)
{
    // The caller owns the dataset, while a TDataSource gets only a bare pointer to it. The tests
    // therefore declare the dataset before the source, so that it is destroyed later.
    auto dataset = std::make_unique<TDataSet>();
    for (const auto& [name, value] : values)
        dataset->FieldDefs().Add(QString::fromLatin1(name), TFieldType::ftString, 50);
    // Two passes over the values are needed: every column must be defined before the dataset is
    // created, and only then can the row be filled.
    dataset->CreateDataSet();
    dataset->Append();
    for (const auto& [name, value] : values)
        dataset->FieldByName(QString::fromLatin1(name))->SetAsString(QString::fromUtf8(value));
    dataset->Post();
    return dataset;
}

// Binds NAAM and copies it into the header's reference; opens the protected
// conversions to the tests.
class TProbeVuller : public TLijnVuller
{
public:
    using TLijnVuller::TLijnVuller;
    using TLijnVuller::FieldByName;
    using TLijnVuller::FieldToBool;
    using TLijnVuller::FieldToChar;
    using TLijnVuller::FieldToDate;
    using TLijnVuller::FieldToFloat;
    using TLijnVuller::FieldToHS;
    using TLijnVuller::FieldToInt;
    using TLijnVuller::FieldToInt64;
    using TLijnVuller::FieldToZerozuBool;
    using TLijnVuller::FindField;

    // Goes up once for each binding, which makes visible whether VulLijn used its stored fields
    // again.
    int BindCount = 0;
    // Belongs to the dataset and stays in use over several fills, so it has to be looked up again
    // as soon as a data source changes.
    TField* FNaam = nullptr;

protected:
    // Runs before the copying, and only when the stored fields are no longer valid. FieldByName
    // throws when the column is missing, whereas FindField returns null.
    void BindFields() override
    {
        ++BindCount;
        FNaam = FieldByName(QStringLiteral("NAAM"));
    }
    void DoVullijn(TZendingLijn& lijn) override
    {
        // A cast to a reference throws std::bad_cast on any other kind of line; the tests pass
        // this filler shipment headers only.
        dynamic_cast<TZerozuHeader&>(lijn).SetReferentieNummer(FNaam->AsString());
    }
};

// Turns the error into text, so that a test can compare the whole message. When nothing is thrown
// the fixed text comes back and the comparison fails readably; exceptions of another type pass
// through to the test.
template<class F>
QString LineVullerText(F&& action)
{
    try {
        action();
    } catch (const ELineVuller& e) {
        return e.Message();
    }
    return QStringLiteral("<geen fout>");
}

} // namespace

TEST(TLijnVuller, FindsFieldsFromTheLastDataSourceDown)
{
    auto een = Rij({{"NAAM", "uit een"}, {"EEN", "1"}});
    auto drie = Rij({{"NAAM", "uit drie"}});
    TDataSource bron1(een.get());
    TDataSource bron3(drie.get());
    TProbeVuller vuller;
    vuller.SetDataSource1(&bron1);
    // Slot 2 stays empty, so the search also has to step over a gap. NAAM is in slots 1 and 3 and
    // the highest slot wins; EEN exists only in slot 1 and is still found.
    vuller.SetDataSource3(&bron3);
    EXPECT_EQ(vuller.FindField(QStringLiteral("NAAM"))->AsString(), QStringLiteral("uit drie"));
    EXPECT_EQ(vuller.FindField(QStringLiteral("EEN"))->AsString(), QStringLiteral("1"));
    EXPECT_EQ(vuller.FindField(QStringLiteral("GEEN")), nullptr);

    TZerozuZending zending;
    TZerozuHeader* header = zending.ZendingHeader();
    // Binding must follow the same search order as the direct lookups above.
    vuller.VulLijn(*header);
    EXPECT_EQ(header->ReferentieNummer(), QStringLiteral("uit drie"));
}

TEST(TLijnVuller, BindsAgainAfterADataSourceChanges)
{
    auto eerste = Rij({{"NAAM", "eerste"}});
    auto tweede = Rij({{"NAAM", "tweede"}});
    TDataSource bron1(eerste.get());
    // A second source on the same dataset as the first, so slot 2 starts with the same text as
    // slot 1 and a later switch to the other dataset is seen in the reference.
    TDataSource bron2(eerste.get());
    TDataSource andere(tweede.get());
    TProbeVuller vuller;
    vuller.SetDataSource1(&bron1);
    vuller.SetDataSource2(&bron2);
    TZerozuZending zending;
    TZerozuHeader* header = zending.ZendingHeader();

    vuller.VulLijn(*header);
    vuller.VulLijn(*header);
    // Two fills, one binding: the second fill uses the stored field.
    EXPECT_EQ(vuller.BindCount, 1);
    vuller.SetDataSource2(&bron2); // the same one: nothing to bind
    vuller.VulLijn(*header);
    EXPECT_EQ(vuller.BindCount, 1);

    // Setting the source does not yet bind; the next fill does, and then takes NAAM from the new
    // dataset.
    vuller.SetDataSource2(&andere);
    vuller.VulLijn(*header);
    EXPECT_EQ(vuller.BindCount, 2);
    EXPECT_EQ(header->ReferentieNummer(), QStringLiteral("tweede"));
    EXPECT_EQ(vuller.DataSource2(), &andere);

    // A data source being freed leaves its slot empty.
    {
        // Uses the same dataset as the source it replaces, yet the count goes to 3: what matters
        // is the source object, not the data behind it.
        auto tijdelijk = std::make_unique<TDataSource>(andere.DataSet());
        vuller.SetDataSource2(tijdelijk.get());
        vuller.VulLijn(*header);
        EXPECT_EQ(vuller.BindCount, 3);
    }
    // The filler must have been told of the destruction at the end of the block, otherwise the
    // slot would still point to a freed object.
    EXPECT_EQ(vuller.DataSource2(), nullptr);
    vuller.SetDataSource2(&andere);
    // Called directly while the source is still alive, to show that the notice itself empties the
    // slot. Only the slot holding that source is cleared; slot 1 keeps its own.
    vuller.Notification(&andere);
    EXPECT_EQ(vuller.DataSource2(), nullptr);
    EXPECT_EQ(vuller.DataSource1(), &bron1);
    vuller.VulLijn(*header);
    // Slot 2 was emptied, set and emptied again since the last fill, but that costs a single
    // binding, from 3 to 4. NAAM now comes from slot 1.
    EXPECT_EQ(vuller.BindCount, 4);
    EXPECT_EQ(header->ReferentieNummer(), QStringLiteral("eerste"));
}

TEST(TLijnVuller, ErrorsCarryTheComponentName)
{
    TProbeVuller vuller;
    vuller.SetName(QStringLiteral("LeerlingVuller"));
    TZerozuZending zending;
    TZerozuHeader* header = zending.ZendingHeader();
    header->SetReferentieNummer(QStringLiteral("ongewijzigd"));
    // No slot is set yet, so this error comes before any field is looked for.
    EXPECT_EQ(LineVullerText([&] { vuller.VulLijn(*header); }),
              QStringLiteral("LeerlingVuller: Geen dataset beschikbaar."));

    auto zonderNaam = Rij({{"ANDER", "x"}});
    TDataSource bron(zonderNaam.get());
    vuller.SetDataSource4(&bron);
    EXPECT_EQ(LineVullerText([&] { vuller.VulLijn(*header); }),
              QStringLiteral("LeerlingVuller: Kon veld \"NAAM\" niet vinden."));
    // Binding fails before anything is copied, so the line keeps its old value.
    EXPECT_EQ(header->ReferentieNummer(), QStringLiteral("ongewijzigd"));
    // ELineVuller is one of the framework's errors.
    EXPECT_THROW(vuller.VulLijn(*header), EQumoError);
}

TEST(TLijnVuller, Conversions)
{
    TDataSet rij;
    rij.FieldDefs().Add(QStringLiteral("TEKST"), TFieldType::ftString, 20);
    rij.FieldDefs().Add(QStringLiteral("GETAL"), TFieldType::ftInteger);
    rij.FieldDefs().Add(QStringLiteral("GROOT"), TFieldType::ftLargeint);
    rij.FieldDefs().Add(QStringLiteral("BEDRAG"), TFieldType::ftFloat);
    rij.FieldDefs().Add(QStringLiteral("DATUM"), TFieldType::ftDate);
    rij.CreateDataSet();
    // Posts a row in which no field got a value, so that the empty case can be tested first.
    rij.Append();
    rij.Post();
    TField* tekst = rij.FieldByName(QStringLiteral("TEKST"));
    TField* getal = rij.FieldByName(QStringLiteral("GETAL"));
    TField* groot = rij.FieldByName(QStringLiteral("GROOT"));
    TField* bedrag = rij.FieldByName(QStringLiteral("BEDRAG"));
    TField* datum = rij.FieldByName(QStringLiteral("DATUM"));

    // Missing fields and empty values are unset.
    for (TField* field : {static_cast<TField*>(nullptr), tekst, getal, groot}) {
        // Missing and empty both give -1, so a caller cannot tell them from a stored -1. Other
        // negative numbers do come through, as the -7 below shows.
        EXPECT_EQ(TProbeVuller::FieldToInt(field), -1);
        EXPECT_EQ(TProbeVuller::FieldToInt64(field), -1);
    }
    EXPECT_EQ(TProbeVuller::FieldToFloat(bedrag), -1.0);
    EXPECT_EQ(TProbeVuller::FieldToFloat(nullptr), -1.0);
    EXPECT_EQ(TProbeVuller::FieldToDate(datum), QDate());
    // An empty text has no first character and gives the null character, not a space.
    EXPECT_EQ(TProbeVuller::FieldToChar(*tekst), QChar(0));

    // Every change of a value needs the row in edit mode and a Post after it; the field pointers
    // fetched above remain in use throughout.
    rij.Edit();
    getal->SetAsInteger(-7);
    groot->SetAsLargeInt(12345678901LL);
    bedrag->SetAsFloat(12.5);
    datum->SetAsDate(QDate(2024, 9, 1));
    rij.Post();
    EXPECT_EQ(TProbeVuller::FieldToInt(getal), -7);
    EXPECT_EQ(TProbeVuller::FieldToInt64(groot), 12345678901LL);
    EXPECT_EQ(TProbeVuller::FieldToInt64(getal), -7);
    EXPECT_EQ(TProbeVuller::FieldToInt(groot), -1); // does not fit
    EXPECT_EQ(TProbeVuller::FieldToFloat(bedrag), 12.5);
    EXPECT_EQ(TProbeVuller::FieldToDate(datum), QDate(2024, 9, 1));

    struct Case
    {
        const char* Text;
        int Int;
        qint64 Int64;
        QChar Char;
        bool Bool;
        TZerozuBoolean Zerozu;
        // The expected result with the second argument true, where a minus counts as empty instead
        // of false.
        TZerozuBoolean ZerozuMinusEmpty;
    };
    // Numbers are trimmed but must then be valid as a whole: \" 12 \" gives 12 and 1A gives -1.
    // The character is taken untrimmed, so \" 12 \" gives a space. 12345678901 lies above the
    // 32-bit maximum of 2147483647, so only the 64-bit conversion returns it. Of these texts only
    // the plus is true; J is not.
    const Case cases[] = {
        {" 12 ", 12, 12, QLatin1Char(' '), false, ebEmpty, ebEmpty},
        {"1A", -1, -1, QLatin1Char('1'), false, ebEmpty, ebEmpty},
        {"12345678901", -1, 12345678901LL, QLatin1Char('1'), false, ebEmpty, ebEmpty},
        {"+", -1, -1, QLatin1Char('+'), true, ebTrue, ebTrue},
        {"-", -1, -1, QLatin1Char('-'), false, ebFalse, ebEmpty},
        {"J", -1, -1, QLatin1Char('J'), false, ebEmpty, ebEmpty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        rij.Edit();
        tekst->SetAsString(QString::fromLatin1(c.Text));
        rij.Post();
        EXPECT_EQ(TProbeVuller::FieldToInt(tekst), c.Int);
        EXPECT_EQ(TProbeVuller::FieldToInt64(tekst), c.Int64);
        EXPECT_EQ(TProbeVuller::FieldToChar(*tekst), c.Char);
        EXPECT_EQ(TProbeVuller::FieldToBool(*tekst), c.Bool);
        EXPECT_EQ(TProbeVuller::FieldToZerozuBool(*tekst), c.Zerozu);
        EXPECT_EQ(TProbeVuller::FieldToZerozuBool(*tekst, true), c.ZerozuMinusEmpty);
    }

    rij.Edit();
    // The structure is trimmed too, and 000 below stands for no structure.
    tekst->SetAsString(QStringLiteral(" 311 "));
    rij.Post();
    EXPECT_EQ(TProbeVuller::FieldToHS(*tekst), hs311);
    rij.Edit();
    tekst->SetAsString(QStringLiteral("000"));
    rij.Post();
    EXPECT_EQ(TProbeVuller::FieldToHS(*tekst), hsOnbekend);
}

TEST(TZerozuZendingHeaderVuller, FillsTheShipmentHeader)
{
    TDataSet school;
    school.FieldDefs().Add(QStringLiteral("SC_INSTELLINGSNUMMER"), TFieldType::ftInteger);
    school.CreateDataSet();
    school.Append();
    school.FieldByName(QStringLiteral("SC_INSTELLINGSNUMMER"))->SetAsInteger(123);
    school.Post();
    // The reference is trimmed first and then cut to 20 characters: 17 digits and \"-EX\" remain.
    // Cutting first would lose two places to the leading spaces.
    auto zending = Rij({{"ZE_REFERENTIE", "  20240930000000042-EXTRA  "}, {"ZE_TEST", "T"}});
    TDataSource bron1(&school);
    TDataSource bron2(zending.get());

    TZerozuZendingHeaderVuller vuller;
    vuller.SetName(QStringLiteral("KopVuller"));
    // The institution number and the shipment's own data come from different datasets; the filler
    // finds each in the slot that has the column.
    vuller.SetDataSource1(&bron1);
    vuller.SetDataSource2(&bron2);
    TZerozuZending shipment;
    TZerozuHeader* header = shipment.ZendingHeader();
    vuller.VulLijn(*header);
    EXPECT_EQ(header->InstellingsNummer(), 123);
    EXPECT_EQ(header->ReferentieNummer(), QStringLiteral("20240930000000042-EX"));
    EXPECT_EQ(header->TestIndicator(), QLatin1Char('T'));

    // Another kind of line is refused.
    auto* bericht = new TTestBericht(&shipment);
    auto* berichtHeader = TZendingLijn::Create<TTestBerichtHeader>(&shipment, bericht);
    // The message names both the expected class and the class received, after the name of the
    // filler.
    EXPECT_EQ(LineVullerText([&] { vuller.VulLijn(*berichtHeader); }),
              QStringLiteral("KopVuller: Ongeldige lijn: TZerozuHeader verwacht, TTestBerichtHeader gekregen."));
}

TEST(TZerozuBerichtHeaderVuller, FillsTheMessageHeader)
{
    TDataSet rij;
    rij.FieldDefs().Add(QStringLiteral("SC_INSTELLINGSNUMMER"), TFieldType::ftInteger);
    rij.FieldDefs().Add(QStringLiteral("SC_HOOFDSTRUCTUUR"), TFieldType::ftString, 10);
    rij.FieldDefs().Add(QStringLiteral("ZE_DATUM"), TFieldType::ftDate);
    rij.FieldDefs().Add(QStringLiteral("ZE_TIJD"), TFieldType::ftDateTime);
    rij.FieldDefs().Add(QStringLiteral("ZE_CONTACTPERSOON"), TFieldType::ftString, 50);
    rij.FieldDefs().Add(QStringLiteral("ZE_CONTACTTELEFOON"), TFieldType::ftString, 50);
    rij.CreateDataSet();
    rij.Append();
    rij.FieldByName(QStringLiteral("SC_INSTELLINGSNUMMER"))->SetAsInteger(123);
    rij.FieldByName(QStringLiteral("SC_HOOFDSTRUCTUUR"))->SetAsString(QStringLiteral(" 311"));
    rij.FieldByName(QStringLiteral("ZE_DATUM"))->SetAsDate(QDate(2024, 9, 30));
    // The column holds a full date and time, of which only the time is taken; the date comes from
    // ZE_DATUM.
    rij.FieldByName(QStringLiteral("ZE_TIJD"))
        ->SetAsDateTime(Sysutils::QDateTimeToDateTime(QDateTime(QDate(2024, 9, 30), QTime(14, 5, 9))));
    rij.FieldByName(QStringLiteral("ZE_CONTACTPERSOON"))->SetAsString(QStringLiteral("Annelies Vandenberghe-Van Damme"));
    rij.FieldByName(QStringLiteral("ZE_CONTACTTELEFOON"))->SetAsString(QStringLiteral("+32 2 123 45 67 89"));
    rij.Post();
    TDataSource bron(&rij);

    TZerozuBerichtHeaderVuller vuller;
    vuller.SetDataSource5(&bron);
    TZerozuZending zending;
    auto* bericht = new TTestBericht(&zending);
    auto* header = TZendingLijn::Create<TTestBerichtHeader>(&zending, bericht);
    // Set before the fill and one day later than ZE_DATUM, so that a filler overwriting it would
    // be noticed.
    header->SetTellingsDatum(QDate(2024, 10, 1));
    vuller.VulLijn(*header);
    // The filler writes to the header line, but the results are read through the message, which
    // shows that both give the same values.
    EXPECT_EQ(bericht->HoofdStructuur(), hs311);
    // Derived by the message kind from the main structure.
    EXPECT_EQ(bericht->Bestemming(), QStringLiteral("HS311"));
    EXPECT_EQ(bericht->ZendingsDatum(), QDate(2024, 9, 30));
    EXPECT_EQ(bericht->ZendingsTijd(), QTime(14, 5, 9));
    // Texts that are too long are cut without an error: the name goes from 31 to 30 characters,
    // the telephone number from 18 to 15.
    EXPECT_EQ(bericht->ContactPersoon(), QStringLiteral("Annelies Vandenberghe-Van Damm"));
    EXPECT_EQ(bericht->ContactTelefoon(), QStringLiteral("+32 2 123 45 67"));
    // What the caller gives stays.
    EXPECT_EQ(bericht->GeldigheidsDatum(), QDate(2024, 10, 1));
    EXPECT_EQ(bericht->GebeurtenisCode(), TTestBericht::Code);

    // The institution number must be there, though it is not copied.
    TDataSet zonderInstelling;
    zonderInstelling.FieldDefs().Add(QStringLiteral("SC_HOOFDSTRUCTUUR"), TFieldType::ftString, 10);
    // No row is added: the missing column has to be reported during binding, before any value is
    // read.
    zonderInstelling.CreateDataSet();
    TDataSource andere(&zonderInstelling);
    // Replacing the source makes the filler bind again; with the fields stored from the first fill
    // the missing column would go unnoticed.
    vuller.SetDataSource5(&andere);
    vuller.SetName(QStringLiteral("BerichtKop"));
    EXPECT_EQ(LineVullerText([&] { vuller.VulLijn(*header); }),
              QStringLiteral("BerichtKop: Kon veld \"SC_INSTELLINGSNUMMER\" niet vinden."));
}
