/*
 * Tests the GOK count from four sides: the checks on header and line, the fixed-width text of a
 * line, a shipment that is saved and loaded again, and a line filled from a database row. The
 * tests start from TGOKOpbouw, a small shipment with one header and one line, and change only what
 * a case is about. Rij supplies one-row datasets, which reach TRecord270Vuller through a
 * TDataSource. Error lists are compared whole, so both the wording and the order of the messages
 * count.
 */
#include "Goktelling.h"
#include "Tellingtestdata.h"

#include "db/Db.h"

#include <QMap>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Tellingtest;

namespace {

// Header and line get the same structure, so a case that needs another value on one of them sets
// it after construction. Nothing here deletes the objects behind the raw pointers; use them only
// while the fixture exists.
struct TGOKOpbouw
{
    TZerozuZending Zending;
    TGOKTellingBericht* Bericht = nullptr;
    TGOKTellingBerichtHeader* Header = nullptr;
    TGOKTellingLijn* Lijn = nullptr;

    explicit TGOKOpbouw(THoofdStructuur hs = hs211, const QDate& datum = QDate(2021, 2, 1))
    {
        // The line check compares its own school number with this sender number. Both are set to
        // Instelling; the "other school" case below breaks the match by putting 999 on the line.
        Zending.SetInstellingsNummer(Instelling);
        Bericht = new TGOKTellingBericht(&Zending);
        Header = TZendingLijn::Create<TGOKTellingBerichtHeader>(&Zending, Bericht);
        Header->SetTellingsDatum(datum);
        Header->SetHoofdStructuur(hs);
        Lijn = TZendingLijn::Create<TGOKTellingLijn>(&Zending, Bericht);
        Lijn->SetInstellingsNummer(Instelling);
        Lijn->SetHoofdStructuur(hs);
        Lijn->SetVestigingsplaats(1);
        SluitAf(Bericht);
    }
};

TEST(Goktelling, HeaderDestinationFollowsTheStructure)
{
    const std::pair<THoofdStructuur, const char*> gevallen[] = {
        {hs111, "SBTBAS"}, {hs211, "SBTBAS"}, {hs311, "SBTSEC"}, {hs321, "??????"}, {hsOnbekend, "??????"}};
    // The number of the structure is printed on failure, because the loop gives no other hint of
    // which pair was wrong.
    for (const auto& [hs, bestemming] : gevallen) {
        TGOKOpbouw opbouw(hs);
        EXPECT_EQ(opbouw.Bericht->Bestemming(), QString::fromLatin1(bestemming)) << int(hs);
    }
}

// The structure message comes before the date message, as the 321 case shows by failing on both. A
// header without a structure gets one message only, while a line without one gets two in the next
// test.
TEST(Goktelling, HeaderChecksStructureAndFirstFebruary)
{
    struct TGeval
    {
        const char* Naam;
        THoofdStructuur HS;
        QDate Datum;
        QStringList Fouten;
    };
    const QString datumFout = QStringLiteral("Ongeldige tellingsdatum : Datum moet 1 februari zijn");
    const TGeval gevallen[] = {
        {"1 February", hs311, QDate(2021, 2, 1), {}},
        {"2 February", hs211, QDate(2021, 2, 2), {datumFout}},
        {"no structure", hsOnbekend, QDate(2021, 2, 1),
         {QStringLiteral("Geen hoofdstructuur ingevuld")}},
        {"321 on 1 October", hs321, QDate(2020, 10, 1),
         {QStringLiteral("Hoofdstructuur moet 111,211 of 311 zijn."), datumFout}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        // A new fixture for each case keeps errors and changed values from reaching the next one.
        TGOKOpbouw opbouw(g.HS, g.Datum);
        opbouw.Header->Check();
        EXPECT_EQ(opbouw.Header->Errors(), g.Fouten);
    }
}

TEST(Goktelling, LineChecksInOrder)
{
    struct TGeval
    {
        const char* Naam;
        std::function<void(TGOKTellingLijn&)> Zet;
        QStringList Fouten;
    };
    // Each lambda changes the valid 211 line just enough to reach the rule under test.
    // Establishment 2 is refused only together with 311, so that case has to set both values.
    const TGeval gevallen[] = {
        {"211 complete", [](TGOKTellingLijn&) {}, {}},
        {"no structure", [](TGOKTellingLijn& l) { l.SetHoofdStructuur(hsOnbekend); },
         {QStringLiteral("Geen hoofdstructuur ingevuld"), QStringLiteral("Hoofdstructuur moet 111,211 of 311 zijn.")}},
        {"321", [](TGOKTellingLijn& l) { l.SetHoofdStructuur(hs321); },
         {QStringLiteral("Hoofdstructuur moet 111,211 of 311 zijn.")}},
        {"311 on establishment 2",
         [](TGOKTellingLijn& l) {
             l.SetHoofdStructuur(hs311);
             l.SetVestigingsplaats(2);
         },
         {QStringLiteral("Vestigingsplaats moet 001 zijn voor hoofdstructuur 311")}},
        {"other school", [](TGOKTellingLijn& l) { l.SetInstellingsNummer(999); },
         {QStringLiteral("InstellingsNummer leerling (999) stemt niet overeen met instellingsnummer verzender "
                         "(12345)")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        TGOKOpbouw opbouw;
        g.Zet(*opbouw.Lijn);
        opbouw.Lijn->Check();
        EXPECT_EQ(opbouw.Lijn->Errors(), g.Fouten);
    }
}

// The indicators take five characters from position 24, in the order of the getters below. Setting
// the first, third and fifth gives JNJNJ.
TEST(Goktelling, LineWritesJNAndReadsOnlyJAsTrue)
{
    TGOKOpbouw opbouw;
    TGOKTellingLijn& lijn = *opbouw.Lijn;
    EXPECT_EQ(lijn.GetLine().mid(24, 5), QStringLiteral("NNNNN"));
    lijn.SetVervangingsinkomen(true);
    lijn.SetTrekkendeBevolking(true);
    lijn.SetThuistaalGeenNL(true);
    const QString tekst = lijn.GetLine();
    // An ASSERT, since the slices below mean little if the line does not have its full 210
    // characters.
    ASSERT_EQ(tekst.size(), 210);
    EXPECT_EQ(tekst.left(24), QStringLiteral("027001000001012345211001"));
    EXPECT_EQ(tekst.mid(24, 5), QStringLiteral("JNJNJ"));

    // Created without a message, so the test keeps the line in a unique_ptr itself, unlike the
    // lines that are added to opbouw.Bericht.
    std::unique_ptr<TGOKTellingLijn> terug(TZendingLijn::Create<TGOKTellingLijn>(&opbouw.Zending, nullptr));
    QString anders = tekst;
    // Replaces only the five indicators: the small j and the x must both read as false, just like
    // N. Structure and establishment keep their old positions and must still read as 211 and 1.
    anders.replace(24, 5, QStringLiteral("JjxNJ"));
    terug->SetAsString(anders);
    EXPECT_EQ(terug->Errors(), QStringList());
    EXPECT_TRUE(terug->Vervangingsinkomen());
    EXPECT_FALSE(terug->Thuisloos());
    EXPECT_FALSE(terug->TrekkendeBevolking());
    EXPECT_FALSE(terug->LageOpleidingMoeder());
    EXPECT_TRUE(terug->ThuistaalGeenNL());
    EXPECT_EQ(terug->HoofdStructuur(), hs211);
    EXPECT_EQ(terug->Vestigingsplaats(), 1);
}

TEST(Goktelling, ShipmentReadsBackThroughTheRegistry)
{
    TGOKOpbouw opbouw(hs311);
    // Starts without a school number, so the number checked below can only come from the loaded
    // data.
    TZerozuZending terug;
    Laad(terug, Bewaar(opbouw.Zending));
    // GoogleTest evaluates the text after << only on failure, so GetError(0) is not called when
    // there are no errors.
    ASSERT_EQ(terug.GetErrorCount(), 0) << terug.GetError(0).toStdString();
    ASSERT_EQ(terug.GetBerichtCount(), 1);
    EXPECT_NE(dynamic_cast<TGOKTellingBericht*>(terug.GetBericht(0)), nullptr);
    EXPECT_EQ(terug.InstellingsNummer(), Instelling);
    EXPECT_EQ(terug.GetBericht(0)->BerichtDescription(), QStringLiteral("GOK telling"));
}

// Builds a dataset with one posted row, in which every column is a string. The caller must keep
// the result alive as long as a TDataSource points to it.
std::unique_ptr<TDataSet> Rij(const QString& hs, const QVariant& gok, const QString& vervanging = QStringLiteral("-"))
{
    const QMap<QString, QVariant> rij{
        {QStringLiteral("SC_INSTELLINGSNUMMER"), QString::number(Instelling)},
        {QStringLiteral("AG_HOOFDSTRUCTUUR"), hs},
        {QStringLiteral("VP_CODE"), QStringLiteral(" 3 ")},
        {QStringLiteral("LL_VERVANGINGSINKOMEN"), vervanging},
        {QStringLiteral("IU_ID"), QStringLiteral("602")},
        {QStringLiteral("LL_ID"), QStringLiteral("501")},
        {QStringLiteral("LB_ID"), QStringLiteral("703")},
        {QStringLiteral("LL_GOK"), gok},
    };
    auto dataset = std::make_unique<TDataSet>();
    for (auto it = rij.begin(); it != rij.end(); ++it)
        dataset->FieldDefs().Add(it.key(), TFieldType::ftString, 20);
    dataset->CreateDataSet();
    dataset->Append();
    for (auto it = rij.begin(); it != rij.end(); ++it) {
        // A null value leaves the column defined but unset. That differs from a column that does
        // not exist, which makes the filler throw in the last test.
        if (!it.value().isNull())
            dataset->FieldByName(it.key())->SetValue(it.value());
    }
    dataset->Post();
    return dataset;
}

TEST(Goktelling, FillerSetsEstablishment1For311TagsAndGOKBits)
{
    TGOKOpbouw opbouw;
    TRecord270Vuller vuller;

    // The row has establishment code " 3 ", yet a 311 line must come out with 1. The 211 row
    // further down has the same code and gives 3, so the blanks around it do no harm.
    auto secundair = Rij(QStringLiteral("311"), QStringLiteral("6"), QStringLiteral("+"));
    TDataSource bron(secundair.get());
    vuller.SetDataSource1(&bron);
    auto* lijn = TZendingLijn::Create<TGOKTellingLijn>(&opbouw.Zending, opbouw.Bericht);
    vuller.VulLijn(*lijn);
    EXPECT_EQ(lijn->InstellingsNummer(), Instelling);
    EXPECT_EQ(lijn->HoofdStructuur(), hs311);
    EXPECT_EQ(lijn->Vestigingsplaats(), 1);
    EXPECT_EQ(lijn->GetLine().mid(21, 3), QStringLiteral("001"));
    EXPECT_EQ(lijn->Private1(), 501);
    EXPECT_EQ(lijn->Private2(), 602);
    EXPECT_EQ(lijn->Private3(), 703);
    EXPECT_TRUE(lijn->Vervangingsinkomen());
    // 6: bits 1 and 2.
    EXPECT_TRUE(lijn->Thuisloos());
    EXPECT_TRUE(lijn->TrekkendeBevolking());
    EXPECT_FALSE(lijn->LageOpleidingMoeder());
    EXPECT_FALSE(lijn->ThuistaalGeenNL());

    // 24 is 8 + 16, so bits 3 and 4 are set and the first three indicators stay false. The
    // replacement income has its own column and is "-" here.
    auto basis = Rij(QStringLiteral("211"), QStringLiteral("24"));
    TDataSource bron2(basis.get());
    vuller.SetDataSource1(&bron2);
    auto* lijn2 = TZendingLijn::Create<TGOKTellingLijn>(&opbouw.Zending, opbouw.Bericht);
    vuller.VulLijn(*lijn2);
    EXPECT_EQ(lijn2->Vestigingsplaats(), 3);
    EXPECT_FALSE(lijn2->Vervangingsinkomen());
    EXPECT_FALSE(lijn2->Thuisloos());
    EXPECT_TRUE(lijn2->LageOpleidingMoeder());
    EXPECT_TRUE(lijn2->ThuistaalGeenNL());

    // No indicator data sets no indicator.
    auto leeg = Rij(QStringLiteral("211"), QVariant());
    TDataSource bron3(leeg.get());
    vuller.SetDataSource1(&bron3);
    auto* lijn3 = TZendingLijn::Create<TGOKTellingLijn>(&opbouw.Zending, opbouw.Bericht);
    vuller.VulLijn(*lijn3);
    EXPECT_EQ(lijn3->GetLine().mid(24, 5), QStringLiteral("NNNNN"));
    // vuller is declared before the data sources and so is destroyed after them. Detaching it here
    // keeps it from holding a pointer to a source that is gone.
    vuller.SetDataSource1(nullptr);
}

TEST(Goktelling, FillerNeedsEveryField)
{
    auto dataset = std::make_unique<TDataSet>();
    // Only this column exists, so the first lookup of another one has to end in ELineVuller
    // instead of a half-filled line passing unnoticed.
    dataset->FieldDefs().Add(QStringLiteral("SC_INSTELLINGSNUMMER"), TFieldType::ftString, 20);
    dataset->CreateDataSet();
    dataset->Append();
    dataset->Post();
    TDataSource bron(dataset.get());
    TRecord270Vuller vuller;
    vuller.SetDataSource1(&bron);
    TGOKOpbouw opbouw;
    auto* lijn = TZendingLijn::Create<TGOKTellingLijn>(&opbouw.Zending, opbouw.Bericht);
    EXPECT_THROW(vuller.VulLijn(*lijn), ELineVuller);
    vuller.SetDataSource1(nullptr);
}

} // namespace
