// The period model: period rows, the collection save, totals and their text
// form, weights, the light period list and the legacy totals stream.
#include "Testhulp.h"
#include "Rapporten.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Rtlerrors.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <optional>
#include <tuple>

namespace {

using Rapporten::OldToNewTotaalDef;

// Checks the period model against in-memory tables: rows are loaded into objects, changed, saved
// and read back. The PeriodesTest fixture seeds rows with Voeg, loads them with Laad and, when the
// order of writes matters, records posts and deletes from the moment Volg is called. The tests
// move from single rows to the save of the whole collection, then to total formulas, look-ups,
// copying, weights and the light list. The last group reads older totals streams and turns them
// into total periods. Formulas refer to periods by code, so many tests load the periods first and
// then check what each term points to.
std::unique_ptr<TQumoClientDataSet> MaakPeriodeDataSet()
{
    auto ds = std::make_unique<TQumoClientDataSet>();
    TFieldDefs& defs = ds->FieldDefs();
    defs.Add(S("PE_ID"), TFieldType::ftInteger);
    defs.Add(S("PE_CODE"), TFieldType::ftString, 10);
    defs.Add(S("PE_OMSCHRIJVING"), TFieldType::ftString, 50);
    defs.Add(S("PE_VOLGORDE"), TFieldType::ftInteger);
    defs.Add(S("PE_AFDRUKSCHAAL"), TFieldType::ftInteger);
    defs.Add(S("PE_RELATIEVESCHAAL"), TFieldType::ftString, 1);
    defs.Add(S("PE_BREEDTE"), TFieldType::ftInteger);
    defs.Add(S("PE_TYPEPERIODE"), TFieldType::ftInteger);
    defs.Add(S("PE_KOLOM"), TFieldType::ftInteger);
    defs.Add(S("PE_TOTAALTYPE"), TFieldType::ftInteger);
    defs.Add(S("PE_TOTAALFORMULE"), TFieldType::ftMemo);
    defs.Add(S("PE_OPTIES"), TFieldType::ftInteger);
    defs.Add(S("PE_PBTOTAALUITTOTAAL_FK"), TFieldType::ftInteger);
    ds->CreateDataSet();
    return ds;
}

// An aggregate that is filled by position, so a new field belongs at the end or the existing calls
// shift. The defaults describe a plain grade column.
struct TRij
{
    int ID;
    const char* Code;
    int Volgorde;
    TPeriodeType Type = ptPunt;
    int Kolom = 1;
    const char* Formule = "";
    int Opties = 0;
    int TotaalType = 0;
    int PBFK = -1; // -1: null
    const char* Relatief = "+";
};

class PeriodesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FDataSet = MaakPeriodeDataSet();
        // The server would give new rows their id; here the test does.
        FDataSet->OnNewRecord = [this](TDataSet& ds) { ds.FieldByName(S("PE_ID"))->SetAsInteger(FNextID++); };
    }

    void Voeg(const TRij& rij)
    {
        TDataSet& ds = *FDataSet;
        ds.Append();
        // Append has already run OnNewRecord and used up a number from FNextID; the ID of the case
        // replaces it here.
        ds.FieldByName(S("PE_ID"))->SetAsInteger(rij.ID);
        ds.FieldByName(S("PE_CODE"))->SetAsString(S(rij.Code));
        ds.FieldByName(S("PE_OMSCHRIJVING"))->SetAsString(S("Periode ") + S(rij.Code));
        ds.FieldByName(S("PE_VOLGORDE"))->SetAsInteger(rij.Volgorde);
        ds.FieldByName(S("PE_AFDRUKSCHAAL"))->SetAsInteger(20);
        ds.FieldByName(S("PE_RELATIEVESCHAAL"))->SetAsString(S(rij.Relatief));
        ds.FieldByName(S("PE_BREEDTE"))->SetAsInteger(40);
        ds.FieldByName(S("PE_TYPEPERIODE"))->SetAsInteger(rij.Type);
        ds.FieldByName(S("PE_KOLOM"))->SetAsInteger(rij.Kolom);
        ds.FieldByName(S("PE_TOTAALTYPE"))->SetAsInteger(rij.TotaalType);
        ds.FieldByName(S("PE_TOTAALFORMULE"))->SetAsString(S(rij.Formule));
        ds.FieldByName(S("PE_OPTIES"))->SetAsInteger(rij.Opties);
        // A negative PBFK writes nothing, so the column stays null, which the model reads
        // differently from a real total ID.
        if (rij.PBFK >= 0)
            ds.FieldByName(S("PE_PBTOTAALUITTOTAAL_FK"))->SetAsInteger(rij.PBFK);
        ds.Post();
    }

    QVariant Waarde(int id, const char* veld)
    {
        return FDataSet->Lookup(S("PE_ID"), QVariant(id), S(veld));
    }

    void Laad()
    {
        // Seeding used up numbers, so the counter starts again: the first row that a save adds
        // gets ID 100.
        FNextID = 100;
        // Seeding leaves the cursor on the last row, so the load is started from the first.
        FDataSet->First();
        FDefs.LoadFromDataSet(*FDataSet);
    }

    // Every post and delete, as "id:volgorde" and "-id", and whether two rows
    // ever held one order.
    void Volg()
    {
        FDataSet->AfterPost = [this](TDataSet& ds) {
            FLog.append(QStringLiteral("%1:%2")
                            .arg(ds.FieldByName(S("PE_ID"))->AsInteger())
                            .arg(ds.FieldByName(S("PE_VOLGORDE"))->AsInteger()));
            // After each post the whole table is scanned, because a clash may exist between two
            // posts and be gone when the save ends.
            const TDataPacket packet = ds.ToPacket();
            const int kolom = packet.FieldIndex(S("PE_VOLGORDE"));
            QList<int> gezien;
            for (const QVariantList& row : packet.Rows) {
                const int v = row.at(kolom).toInt();
                if (gezien.contains(v))
                    FDubbel = true;
                gezien.append(v);
            }
        };
        FDataSet->BeforeDelete = [this](TDataSet& ds) {
            FLog.append(QStringLiteral("-%1").arg(ds.FieldByName(S("PE_ID"))->AsInteger()));
        };
    }

    std::unique_ptr<TQumoClientDataSet> FDataSet;
    TPeriodeDefs FDefs;
    int FNextID = 100;
    QStringList FLog;
    bool FDubbel = false;
};

// --- one period row

TEST_F(PeriodesTest, EveryOptionBitRoundTrips)
{
    struct TGeval
    {
        int Bit;
        bool (TPeriodeDef::*Vlag)() const;
    };
    // Member pointers tie each bit to its getter, so one loop can check all of them. 256 and 512
    // are left out because their meaning depends on the type or the linked total.
    const TGeval gevallen[] = {{1, &TPeriodeDef::BlokkeerIngave},     {2, &TPeriodeDef::IngaveLetters},
                               {4, &TPeriodeDef::AlleenLetters},      {8, &TPeriodeDef::GeenOpmerking},
                               {16, &TPeriodeDef::BeperkteEvaluatie}, {32, &TPeriodeDef::IngaveAttitude},
                               {64, &TPeriodeDef::NietInPuntenboek}};
    const auto alleVlaggen = {&TPeriodeDef::BlokkeerIngave,    &TPeriodeDef::IngaveLetters,
                              &TPeriodeDef::AlleenLetters,     &TPeriodeDef::GeenOpmerking,
                              &TPeriodeDef::BeperkteEvaluatie, &TPeriodeDef::IngaveAttitude,
                              &TPeriodeDef::NietInPuntenboek,  &TPeriodeDef::SubformulesHerberekenen,
                              &TPeriodeDef::PBTotaalKolom};
    int id = 1;
    for (const TGeval& g : gevallen) {
        Voeg({id, "P", id, ptPunt, id, "", g.Bit});
        FDataSet->Locate(S("PE_ID"), QVariant(id));
        TPeriodeDef periode;
        periode.LoadFromDataset(*FDataSet);
        // All nine flags are compared for each bit, which also catches a bit that switches on a
        // second flag.
        for (auto vlag : alleVlaggen)
            EXPECT_EQ((periode.*vlag)(), vlag == g.Vlag) << "bit " << g.Bit;
        // The stored options are emptied first. Otherwise the row would still hold the old bit and
        // the check would pass even if the save wrote nothing.
        FDataSet->Edit();
        FDataSet->FieldByName(S("PE_OPTIES"))->SetAsInteger(0);
        FDataSet->Post();
        periode.SaveToDataSet(*FDataSet);
        EXPECT_EQ(Waarde(id, "PE_OPTIES").toInt(), g.Bit);
        ++id;
    }
}

TEST_F(PeriodesTest, SubformulesAreWrittenForTotalsOnly)
{
    Voeg({1, "T1", 1, ptTotaal, -2, "EX1", 256 + 8, 1});
    Voeg({2, "EX1", 2, ptPunt, 1, "", 256});
    Laad();
    ASSERT_TRUE(FDefs.PeriodeByID(1)->SubformulesHerberekenen());
    ASSERT_TRUE(FDefs.PeriodeByID(2)->SubformulesHerberekenen());
    // The rows save themselves here, without the collection and its modified state. The total
    // keeps 256 + 8 = 264, while the entry column loses its 256 and ends at 0.
    FDataSet->First();
    for (int i = 0; i < FDefs.Count(); ++i)
        FDefs.Items(i)->SaveToDataSet(*FDataSet);
    EXPECT_EQ(Waarde(1, "PE_OPTIES").toInt(), 256 + 8);
    EXPECT_EQ(Waarde(2, "PE_OPTIES").toInt(), 0);
}

TEST_F(PeriodesTest, ComputedTotalColumnIsStoredAsEntryColumnWith513)
{
    Voeg({10, "T1", 1, ptTotaal, -2, "EX1", 0, 0});
    Voeg({1, "EX1", 2, ptPunt, 1});
    // Bit 512 together with a linked total turns this entry row into a computed total column when
    // it is loaded. 2 and 8 remain ordinary flags.
    Voeg({2, "PBT", 3, ptPunt, 2, "", 512 + 2 + 8, 0, 10});
    Voeg({3, "ZONDER", 4, ptPunt, 3, "", 512, 0, -1}); // bit 512 without a total: an entry column
    Laad();

    TPeriodeDef* pb = FDefs.PeriodeByID(2);
    EXPECT_EQ(pb->PeriodeType(), ptPuntenboekBerekendTotaal);
    EXPECT_EQ(pb->PuntenboekTotaalUitTotaalID(), 10);
    EXPECT_TRUE(pb->PBTotaalKolom());
    EXPECT_TRUE(pb->IngaveLetters());
    EXPECT_TRUE(pb->GeenOpmerking());
    EXPECT_FALSE(pb->BlokkeerIngave());
    EXPECT_EQ(FDefs.PeriodeByID(3)->PeriodeType(), ptPunt);
    EXPECT_EQ(FDefs.PeriodeByID(3)->PuntenboekTotaalUitTotaalID(), -1);

    // Both rows have to be changed so that the collection save writes them.
    pb->SetOmschrijving(S("Berekend"));
    FDefs.PeriodeByID(3)->SetOmschrijving(S("Gewijzigd"));
    EXPECT_TRUE(FDefs.SaveToDataSet(*FDataSet).isEmpty());
    EXPECT_EQ(Waarde(2, "PE_TYPEPERIODE").toInt(), 0);
    // The computed type goes back to the table as an entry column, type 0, with 513 = 512 + 1 in
    // its options. Bit 1 is added by the save, although BlokkeerIngave read false after loading.
    // With 2 + 8 the row holds 523.
    EXPECT_EQ(Waarde(2, "PE_OPTIES").toInt(), 513 + 2 + 8);
    EXPECT_EQ(Waarde(2, "PE_PBTOTAALUITTOTAAL_FK").toInt(), 10);
    // Without a linked total bit 512 means nothing, so the save drops it.
    EXPECT_EQ(Waarde(3, "PE_OPTIES").toInt(), 0);
    EXPECT_TRUE(Waarde(3, "PE_PBTOTAALUITTOTAAL_FK").isNull());
}

TEST_F(PeriodesTest, ColumnsOfEachTypeRoundTrip)
{
    Voeg({1, "EX1", 1, ptPunt, 1, "", 0, 0, -1, "-"});
    // The same memo column holds the picklist lines for a list period and the formula for a total,
    // so the period type decides how it is read.
    Voeg({2, "ATT", 2, ptLijst, 2, "Goed\r\nMatig\r\nSlecht\r\n"});
    Voeg({3, "T1", 3, ptTotaal, -2, "2*ex1", 0, 1});
    Laad();
    EXPECT_FALSE(FDefs.PeriodeByID(1)->Relatief());
    EXPECT_TRUE(FDefs.PeriodeByID(2)->Relatief());
    EXPECT_EQ(FDefs.PeriodeByID(2)->Picklist().ToQStringList(),
              (QStringList{S("Goed"), S("Matig"), S("Slecht")}));
    TPeriodeDef* t1 = FDefs.PeriodeByID(3);
    EXPECT_EQ(t1->TotaalDef().TotaalType(), ttGemiddelde);
    ASSERT_EQ(t1->TotaalDef().Termen().Count(), 1);
    // The formula names ex1 in lower case and still binds to EX1. The save then writes the code of
    // the bound period, which is why 2*ex1 comes back as 2*EX1.
    EXPECT_EQ(t1->TotaalDef().Termen().Items(0)->Periode(), FDefs.PeriodeByID(1));
    EXPECT_FALSE(FDefs.Modified());

    for (int i = 0; i < FDefs.Count(); ++i)
        FDefs.Items(i)->SetBreedte(55);
    EXPECT_TRUE(FDefs.SaveToDataSet(*FDataSet).isEmpty());
    EXPECT_EQ(Waarde(1, "PE_RELATIEVESCHAAL").toString(), S("-"));
    EXPECT_EQ(Waarde(2, "PE_TOTAALFORMULE").toString(), S("Goed\r\nMatig\r\nSlecht\r\n"));
    EXPECT_EQ(Waarde(3, "PE_TOTAALFORMULE").toString(), S("2*EX1"));
    EXPECT_EQ(Waarde(3, "PE_TOTAALTYPE").toInt(), 1);
    // An entry column has neither list nor formula, so the empty text it was seeded with is saved
    // as null.
    EXPECT_TRUE(Waarde(1, "PE_TOTAALFORMULE").isNull());
    EXPECT_EQ(Waarde(1, "PE_BREEDTE").toInt(), 55);
    EXPECT_FALSE(FDefs.Modified());
}

TEST_F(PeriodesTest, RowThatIsGoneIsReported)
{
    Voeg({1, "EX1", 1});
    Laad();
    FDataSet->Locate(S("PE_ID"), QVariant(1));
    // The row is removed behind the back of the loaded model, which still holds a period with ID
    // 1.
    FDataSet->Delete();
    FDefs.Items(0)->SetCode(S("EX2"));
    try {
        EXPECT_TRUE(FDefs.SaveToDataSet(*FDataSet).isEmpty());
        FAIL() << "geen fout";
    } catch (const ERapporten& e) {
        EXPECT_EQ(e.Message(), S("Kon de periode met ID 1 niet terugvinden in de databank."));
    }
    // The failed save must not leave the dataset in edit or insert mode, or the next user of it
    // would inherit a pending row.
    EXPECT_EQ(FDataSet->State(), dsBrowse);
}

// --- the collection save

TEST_F(PeriodesTest, SwappedOrdersNeverShareAnOrder)
{
    Voeg({1, "A", 1});
    Voeg({2, "B", 2});
    Laad();
    Volg();
    FDefs.PeriodeByID(1)->SetVolgorde(2);
    FDefs.PeriodeByID(2)->SetVolgorde(1);
    EXPECT_TRUE(FDefs.SaveToDataSet(*FDataSet).isEmpty());
    // Row 1 first moves out of the way to 1000 + 2 = 1002. That frees order 1 for row 2, whose
    // move frees order 2 for row 1.
    EXPECT_EQ(FLog, (QStringList{S("1:1002"), S("2:1"), S("1:2")}));
    EXPECT_FALSE(FDubbel);
}

TEST_F(PeriodesTest, RotatedOrdersNeverShareAnOrder)
{
    Voeg({1, "A", 1});
    Voeg({2, "B", 2});
    Voeg({3, "C", 3});
    Laad();
    Volg();
    FDefs.PeriodeByID(1)->SetVolgorde(2);
    FDefs.PeriodeByID(2)->SetVolgorde(3);
    FDefs.PeriodeByID(3)->SetVolgorde(1);
    EXPECT_TRUE(FDefs.SaveToDataSet(*FDataSet).isEmpty());
    // Rows 1 and 2 are parked at 1002 and 1003 because their targets are still taken. Order 1 is
    // then free for row 3, and after that the parked rows drop to 2 and 3.
    EXPECT_EQ(FLog, (QStringList{S("1:1002"), S("2:1003"), S("3:1"), S("1:2"), S("2:3")}));
    EXPECT_FALSE(FDubbel);
    EXPECT_EQ(Waarde(1, "PE_VOLGORDE").toInt(), 2);
    EXPECT_EQ(Waarde(2, "PE_VOLGORDE").toInt(), 3);
    EXPECT_EQ(Waarde(3, "PE_VOLGORDE").toInt(), 1);
}

TEST_F(PeriodesTest, DeletionsComeFirstLastToFirstThenNewPeriodsLast)
{
    Voeg({1, "A", 1});
    Voeg({2, "B", 2});
    Voeg({3, "C", 3});
    Laad();
    Volg();
    FDefs.PeriodeByID(1)->Delete();
    FDefs.PeriodeByID(3)->Delete();
    // The IDs are kept in the order of deletion, 1 and then 3; the save walks them backwards, as
    // the log below shows.
    EXPECT_EQ(FDefs.DeletedIDs(), (QList<int>{1, 3}));
    EXPECT_TRUE(FDefs.Modified());
    TPeriodeDef* nieuw = FDefs.AddPeriode();
    nieuw->SetCode(S("D"));
    nieuw->SetVolgorde(2);
    // The remaining period uses column 1, so the new one gets 2.
    nieuw->SetKolom(FDefs.NextKolom());
    FDefs.AddPeriode(); // never touched: not stored
    FDefs.PeriodeByID(2)->SetVolgorde(1);

    EXPECT_TRUE(FDefs.SaveToDataSet(*FDataSet).isEmpty());
    // Deletes run first, then existing rows pass through their temporary order, and inserts come
    // last. By the time the new row takes order 2, row 2 has moved on to 1.
    EXPECT_EQ(FLog, (QStringList{S("-3"), S("-1"), S("2:1001"), S("2:1"), S("100:2")}));
    EXPECT_FALSE(FDubbel);
    // The ID that the dataset gave the new row is copied back into the object, so a later save can
    // find the row.
    EXPECT_EQ(nieuw->ID(), 100);
    EXPECT_EQ(nieuw->Kolom(), 2);
    EXPECT_EQ(FDataSet->RecordCount(), 2);
    EXPECT_TRUE(FDefs.DeletedIDs().isEmpty());
    EXPECT_FALSE(FDefs.Modified());
}

TEST_F(PeriodesTest, DeletedPeriodLeavesItsCodeInTheTotalsThatUseIt)
{
    Voeg({1, "EX1", 1});
    Voeg({2, "DW1", 2, ptPunt, 2});
    Voeg({3, "T1", 3, ptTotaal, -2, "2*EX1+DW1"});
    Laad();
    FDefs.PeriodeByID(1)->Delete();
    const TTotaalDef& totaal = FDefs.PeriodeByID(3)->TotaalDef();
    // The pointer to the deleted period is cleared, but the term keeps the code as text. The
    // formula is therefore still complete when it is written.
    EXPECT_EQ(totaal.Termen().Items(0)->Periode(), nullptr);
    EXPECT_EQ(totaal.AsString(), S("2*EX1+DW1"));
}

TEST_F(PeriodesTest, RecomputedTotalWithoutPointsBookColumnIsWarnedAbout)
{
    Voeg({10, "T1", 1, ptTotaal, -2, "EX1", 256});
    Voeg({11, "T2", 2, ptTotaal, -3, "EX1", 256});
    Voeg({12, "T3", 3, ptTotaal, -4, "EX1", 256});
    Voeg({1, "EX1", 4});
    // This computed column is linked to total 12, so T3 is covered. T1 and T2 have bit 256 without
    // such a column and are the two named in the warning.
    Voeg({2, "PB3", 5, ptPunt, 2, "", 513, 0, 12});
    Laad();
    FDefs.PeriodeByID(1)->SetOmschrijving(S("Examen"));
    // The warnings are a return value and not an exception: the caller has to look at the list, as
    // the save does not stop for them.
    const QStringList warnings = FDefs.SaveToDataSet(*FDataSet);

    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings.first(), S("Om een correcte werking van het puntenboek te garanderen moet voor \r\n"
                        "totaalperiode(s) T1,T2 een bijhorende periode van het type \"Berekend totaal uit "
                        "puntenboek\" gemaakt worden."));
    // the save went on after the warning
    EXPECT_EQ(Waarde(1, "PE_OMSCHRIJVING").toString(), S("Examen"));
}

// --- totals

struct TFormule
{
    const char* Tekst;
    const char* Terug;
    int Termen;
};

void PrintTo(const TFormule& f, std::ostream* os)
{
    *os << '"' << f.Tekst << '"';
}

class TotaalTekstTest : public ::testing::TestWithParam<TFormule>
{
};

TEST_P(TotaalTekstTest, ParsesAndWritesBack)
{
    const TFormule& f = GetParam();
    TTotaalDef totaal;
    // There are no periods to bind to here, so the terms keep their codes as pending text and
    // AsString builds the formula from those.
    totaal.SetAsString(S(f.Tekst));
    EXPECT_EQ(totaal.Termen().Count(), f.Termen) << f.Tekst;
    EXPECT_EQ(totaal.AsString(), S(f.Terug)) << f.Tekst;
}

// Spaces are trimmed, a weight of 1 is left out when writing, and a term with weight 0 disappears.
// Empty pieces between or after plus signs are skipped, so EX1+ + +DW1+ yields two terms.
INSTANTIATE_TEST_SUITE_P(Rapporten, TotaalTekstTest,
                         ::testing::Values(TFormule{"2*EX1 + DW1", "2*EX1+DW1", 2}, TFormule{"0*EX1+DW1", "DW1", 1},
                                           // an empty piece no longer ends the parse
                                           TFormule{"EX1++DW1", "EX1+DW1", 2}, TFormule{"EX1+", "EX1", 1},
                                           TFormule{"+EX1", "EX1", 1}, TFormule{" 3 * DW1 ", "3*DW1", 1},
                                           TFormule{"1*EX1", "EX1", 1}, TFormule{"", "", 0},
                                           TFormule{"EX1+ + +DW1+", "EX1+DW1", 2}));

TEST(RapportenTotaal, WeightThatIsNoIntegerStopsTheParse)
{
    TTotaalDef totaal;
    // The term for x*DW1 is created before its weight is converted. The error therefore leaves two
    // terms, the second with weight 1 and no code, and EX2 is not reached.
    EXPECT_THROW(totaal.SetAsString(S("EX1+x*DW1+EX2")), EConvertError);
    ASSERT_EQ(totaal.Termen().Count(), 2);
    EXPECT_EQ(totaal.Termen().Items(0)->PendingCode(), S("EX1"));
    EXPECT_EQ(totaal.Termen().Items(1)->Weging(), 1);
    EXPECT_EQ(totaal.Termen().Items(1)->PendingCode(), S(""));
}

TEST(RapportenTotaal, SinglePeriodTotals)
{
    TTotaalDef totaal;
    // The loop relies on the enum running without gaps from ttSom to ttGewichtWeging, so a type
    // placed between them is tested as well.
    for (int t = ttSom; t <= ttGewichtWeging; ++t) {
        totaal.SetTotaalType(static_cast<TTotaalType>(t));
        EXPECT_EQ(totaal.SinglePeriode(), t == ttOpmerking || t == ttBuisPunt || t == ttGewichtWeging) << t;
    }
}

TEST_F(PeriodesTest, TermsBindByCodeAndUnboundCodesAreKept)
{
    Voeg({1, "EX1", 1});
    Voeg({2, "DW1", 2, ptPunt, 2});
    // ZZ matches no period. Its term must stay in place between the other two, with its code
    // pending and no period pointer.
    Voeg({3, "T1", 3, ptTotaal, -2, "2*ex1+ZZ+dw1", 0, 0});
    Laad();
    TPeriodeDef* t1 = FDefs.PeriodeByID(3);
    const TTotaalTermen& termen = t1->TotaalDef().Termen();
    ASSERT_EQ(termen.Count(), 3);
    EXPECT_EQ(termen.Items(0)->Periode(), FDefs.PeriodeByID(1));
    EXPECT_EQ(termen.Items(0)->Weging(), 2);
    EXPECT_EQ(termen.Items(1)->Periode(), nullptr);
    EXPECT_EQ(termen.Items(1)->PendingCode(), S("ZZ"));
    EXPECT_EQ(termen.Items(2)->Periode(), FDefs.PeriodeByID(2));
    EXPECT_EQ(termen.FindTermByPeriode(FDefs.PeriodeByID(2), false), termen.Items(2));

    // the unbound term is written with its code, so the save drops nothing
    t1->SetOmschrijving(S("Totaal"));
    // Bound terms are written with the code of their period and the unbound one with its pending
    // code, so lower-case ex1 becomes EX1 and ZZ survives.
    EXPECT_TRUE(FDefs.SaveToDataSet(*FDataSet).isEmpty());
    EXPECT_EQ(Waarde(3, "PE_TOTAALFORMULE").toString(), S("2*EX1+ZZ+DW1"));
}

TEST_F(PeriodesTest, SelfAndCircularReferencesAreRefused)
{
    Voeg({1, "EX1", 1});
    Voeg({2, "T1", 2, ptTotaal, -2, "EX1"});
    Voeg({3, "T2", 3, ptTotaal, -3, "T1"});
    Laad();
    TPeriodeDef* ex1 = FDefs.PeriodeByCode(S("EX1"));
    TPeriodeDef* t1 = FDefs.PeriodeByCode(S("T1"));
    TPeriodeDef* t2 = FDefs.PeriodeByCode(S("T2"));
    TTotaalTerm* term = t1->TotaalDef().Termen().Items(0);
    // The ID is set so that the checks in the loop can show that a refused period leaves both the
    // pointer and the ID alone.
    term->SetPeriodeID(1);

    struct TGeval
    {
        TPeriodeDef* Periode;
        QString Fout;
    };
    // The term belongs to T1. Pointing it at T1 is a direct loop; pointing it at T2 closes the
    // ring T1, T2, T1, because T2 already contains T1.
    for (const TGeval& g : {TGeval{t1, S("Totaal T1 verwijst naar zichzelf")},
                            TGeval{t2, S("Totaal T1 verwijst circulair naar zichzelf")}}) {
        try {
            term->SetPeriode(g.Periode);
            ADD_FAILURE() << "geen fout voor " << g.Periode->Code().toStdString();
        } catch (const ERapporten& e) {
            EXPECT_EQ(e.Message(), g.Fout);
        }
        EXPECT_EQ(term->Periode(), ex1);
        EXPECT_EQ(term->PeriodeID(), 1);
    }
    // With true the search goes down into totals: T2 holds T1, which holds EX1, so the term inside
    // T1 is returned. With false it stays with the terms of T2 itself, and T1 is the one there.
    EXPECT_EQ(t2->TotaalDef().Termen().FindTermByPeriode(ex1, true), term);
    EXPECT_EQ(t2->TotaalDef().Termen().FindTermByPeriode(ex1, false), nullptr);
}

// --- look-ups and columns

TEST_F(PeriodesTest, LookUps)
{
    Voeg({1, "EX1", 1, ptPunt, 1});
    Voeg({2, "ex1", 2, ptPunt, 2});
    Voeg({3, "DW1", 3, ptPunt, 4});
    Voeg({4, "T1", 4, ptTotaal, -2});
    Laad();
    // Codes compare without regard to case, and with both EX1 and ex1 present the later one wins.
    EXPECT_EQ(FDefs.FindPeriodeByCode(S("Ex1"))->ID(), 2);
    EXPECT_EQ(FDefs.IndexOfPeriodeCode(S("dw1")), 2);
    EXPECT_EQ(FDefs.FindPeriodeByID(9), nullptr);
    EXPECT_EQ(FDefs.IndexOfKolom(4), 2);
    // Columns 1, 2 and 4 are taken, so the first gap is returned and not the number after the
    // highest. Total columns count downwards: -2 is taken, which gives -3.
    EXPECT_EQ(FDefs.NextKolom(), 3);
    EXPECT_EQ(FDefs.NextTotaalKolom(), -3);
    try {
        FDefs.PeriodeByID(9);
        ADD_FAILURE();
    } catch (const ERapporten& e) {
        EXPECT_EQ(e.Message(), S("Geen periode definitie gevonden met ID 9"));
    }
    try {
        FDefs.PeriodeByCode(S("XX"));
        ADD_FAILURE();
    } catch (const ERapporten& e) {
        EXPECT_EQ(e.Message(), S("Geen periode definitie gevonden met code XX"));
    }

    TPeriodeDef* pd = nullptr;
    // The second argument is filled in even when the answer is false. It then points to the total
    // that was asked about, and once a computed column is linked to it, to that column.
    EXPECT_FALSE(FDefs.HasPeriodesPBTotaalKolomForperiode(4, pd));
    EXPECT_EQ(pd, FDefs.PeriodeByID(4));
    TPeriodeDef* pb = FDefs.AddPeriode();
    pb->SetPBTotaalKolom(true);
    pb->SetPuntenboekTotaalUitTotaalID(4);
    EXPECT_TRUE(FDefs.HasPeriodesPBTotaalKolomForperiode(4, pd));
    EXPECT_EQ(pd, pb);
    TPeriodeDefs leeg;
    // An empty collection sets the pointer to null, so the value left from the previous call does
    // not survive.
    EXPECT_FALSE(leeg.HasPeriodesPBTotaalKolomForperiode(4, pd));
    EXPECT_EQ(pd, nullptr);
}

TEST(RapportenPeriode, AllowTekort)
{
    TPeriodeDef p;
    EXPECT_TRUE(p.AllowTekort());
    p.SetIngaveLetters(true);
    EXPECT_TRUE(p.AllowTekort());
    // Letters next to numbers still allow a shortage; letters alone do not.
    p.SetAlleenLetters(true);
    EXPECT_FALSE(p.AllowTekort());
    p.SetPeriodeType(ptLijst);
    EXPECT_FALSE(p.AllowTekort());
    p.SetPeriodeType(ptPuntenboekBerekendTotaal);
    EXPECT_FALSE(p.AllowTekort());
    // AlleenLetters is still set from above, so the true answers in this loop show that a total
    // goes by its own type and ignores that flag.
    p.SetPeriodeType(ptTotaal);
    for (int t = ttSom; t <= ttGewichtWeging; ++t) {
        p.TotaalDef().SetTotaalType(static_cast<TTotaalType>(t));
        EXPECT_EQ(p.AllowTekort(), t == ttSom || t == ttGemiddelde || t == ttdeliberatiePunt) << t;
    }
}

TEST(RapportenPeriode, AssignCopiesEverythingButModified)
{
    TPeriodeDefs defs;
    TPeriodeDef* ex1 = defs.AddPeriode();
    ex1->SetCode(S("EX1"));
    TPeriodeDef* bron = defs.AddPeriode();
    bron->SetID(7);
    bron->SetCode(S("ATT"));
    bron->SetOmschrijving(S("Attitude"));
    bron->SetKolom(3);
    bron->SetPeriodeType(ptLijst);
    bron->Picklist().SetText(S("Goed\r\nSlecht"));
    bron->SetSchaal(10);
    bron->SetRelatief(true);
    bron->SetVolgorde(4);
    bron->SetBreedte(30);
    bron->TotaalDef().SetAsString(S("2*EX1"));
    // Binding looks the code up in the collection the period belongs to and replaces the pending
    // text by a pointer to ex1.
    bron->TotaalDef().Termen().BindPeriodes();
    // Setters with the same signature are called through member pointers. A new flag needs a line
    // here and one in the list of getters below, or Assign could forget it unnoticed.
    for (auto setter : {&TPeriodeDef::SetBlokkeerIngave, &TPeriodeDef::SetIngaveLetters,
                        &TPeriodeDef::SetAlleenLetters, &TPeriodeDef::SetGeenOpmerking,
                        &TPeriodeDef::SetBeperkteEvaluatie, &TPeriodeDef::SetIngaveAttitude,
                        &TPeriodeDef::SetNietInPuntenboek, &TPeriodeDef::SetSubformulesHerberekenen,
                        &TPeriodeDef::SetPBTotaalKolom})
        (bron->*setter)(true);
    bron->SetPuntenboekTotaalUitTotaalID(12);

    // The copy belongs to no collection and could not look up EX1 itself, so the bound pointer has
    // to come along with the term.
    TPeriodeDef kopie;
    kopie.Assign(*bron);
    EXPECT_EQ(kopie.ID(), 7);
    EXPECT_EQ(kopie.Code(), S("ATT"));
    EXPECT_EQ(kopie.Omschrijving(), S("Attitude"));
    EXPECT_EQ(kopie.Kolom(), 3);
    EXPECT_EQ(kopie.PeriodeType(), ptLijst);
    EXPECT_EQ(kopie.Schaal(), 10);
    EXPECT_TRUE(kopie.Relatief());
    EXPECT_EQ(kopie.Volgorde(), 4);
    EXPECT_EQ(kopie.Breedte(), 30);
    EXPECT_EQ(kopie.TotaalDef().AsString(), S("2*EX1"));
    EXPECT_EQ(kopie.TotaalDef().Termen().Items(0)->Periode(), ex1);
    for (auto vlag : {&TPeriodeDef::BlokkeerIngave, &TPeriodeDef::IngaveLetters, &TPeriodeDef::AlleenLetters,
                      &TPeriodeDef::GeenOpmerking, &TPeriodeDef::BeperkteEvaluatie, &TPeriodeDef::IngaveAttitude,
                      &TPeriodeDef::NietInPuntenboek, &TPeriodeDef::SubformulesHerberekenen,
                      &TPeriodeDef::PBTotaalKolom})
        EXPECT_TRUE((kopie.*vlag)());
    // the texts of the list and the link of a computed-total column come along
    EXPECT_EQ(kopie.Picklist().ToQStringList(), (QStringList{S("Goed"), S("Slecht")}));
    EXPECT_EQ(kopie.PuntenboekTotaalUitTotaalID(), 12);
    // The copy starts out unmodified although Assign has just filled all its values.
    EXPECT_FALSE(kopie.Modified());
}

// --- weights

std::unique_ptr<TQumoClientDataSet> MaakWegingDataSet()
{
    auto ds = std::make_unique<TQumoClientDataSet>();
    ds->FieldDefs().Add(S("PW_ID"), TFieldType::ftInteger);
    ds->FieldDefs().Add(S("PW_WEGINGMODEL_FK"), TFieldType::ftInteger);
    ds->FieldDefs().Add(S("PW_PERIODEMODELPERIODE_FK"), TFieldType::ftInteger);
    ds->FieldDefs().Add(S("PW_WEGING"), TFieldType::ftCurrency);
    ds->CreateDataSet();
    // The rows are weights 2, 3 and 4 for periods 11, 12 and 13, all under model 5.
    for (auto [id, periode, weging] : {std::tuple{1, 11, 2}, std::tuple{2, 12, 3}, std::tuple{3, 13, 4}}) {
        ds->Append();
        ds->FieldByName(S("PW_ID"))->SetAsInteger(id);
        ds->FieldByName(S("PW_WEGINGMODEL_FK"))->SetAsInteger(5);
        ds->FieldByName(S("PW_PERIODEMODELPERIODE_FK"))->SetAsInteger(periode);
        ds->FieldByName(S("PW_WEGING"))->SetAsCurrency(Currency(weging));
        ds->Post();
    }
    int next = 50;
    // The handler outlives this function, so it holds its own copy of the counter; a reference to
    // the local would dangle. It is installed after the seeding, which leaves 50 for the first row
    // that a test adds.
    ds->OnNewRecord = [next](TDataSet& d) mutable { d.FieldByName(S("PW_ID"))->SetAsInteger(next++); };
    ds->First();
    return ds;
}

TEST(RapportenWeging, WeightOfOneIsDeletedAndNewRowsAppended)
{
    auto ds = MaakWegingDataSet();
    TPeriodeWegingen wegingen;
    wegingen.LoadFromDataset(*ds);
    ASSERT_EQ(wegingen.Count(), 3);
    EXPECT_FALSE(wegingen.Modified());

    // Weight 1 on an existing row means that the row can go: the save deletes it and writes no 1.
    wegingen.FindWeging(11, 5)->SetWeging(1);
    // FromRaw takes ten-thousandths, so 15000 is a weight of 1,5.
    wegingen.FindWeging(12, 5)->SetWeging(Currency::FromRaw(15000));
    // A new weight is stored even when it is 1, unlike an existing row that is set back to 1.
    TPeriodeWeging* nieuw = wegingen.AddWeging(14, 5, 1);
    EXPECT_TRUE(wegingen.Modified());
    // A weight is found by period and model together; period 14 exists under model 5 and not under
    // 6.
    EXPECT_EQ(wegingen.FindWeging(14, 6), nullptr);

    wegingen.SaveToDataset(*ds);
    // Returns nullopt for a row that is gone, which keeps a deleted row apart from one with weight
    // 0. Locate also moves the cursor, and a later check uses that.
    auto weging = [&ds](int id) -> std::optional<Currency> {
        if (!ds->Locate(S("PW_ID"), id))
            return std::nullopt;
        return ds->FieldByName(S("PW_WEGING"))->AsCurrency();
    };
    EXPECT_EQ(weging(1), std::nullopt);
    EXPECT_EQ(weging(2), Currency::FromRaw(15000));
    EXPECT_EQ(weging(3), Currency(4));
    EXPECT_EQ(nieuw->ID(), 50);
    EXPECT_EQ(weging(50), Currency(1));
    // This reads the current row, so it has to follow the weging(50) call, which left the cursor
    // on the new row.
    EXPECT_EQ(ds->FieldByName(S("PW_PERIODEMODELPERIODE_FK"))->AsInteger(), 14);
    // Three rows, less the deleted one, plus the appended one.
    EXPECT_EQ(ds->RecordCount(), 3);
    EXPECT_FALSE(wegingen.Modified());
}

TEST(RapportenWeging, RowThatIsGoneIsReported)
{
    auto ds = MaakWegingDataSet();
    TPeriodeWegingen wegingen;
    wegingen.LoadFromDataset(*ds);
    ds->Locate(S("PW_ID"), 3);
    ds->Delete();
    // The new weight is not 1, so the save has to update the row and finds that it is missing.
    wegingen.FindWeging(13, 5)->SetWeging(2);
    try {
        wegingen.SaveToDataset(*ds);
        FAIL() << "geen fout";
    } catch (const ERapporten& e) {
        EXPECT_EQ(e.Message(), S("Kon de periodeweging met ID 3 niet terugvinden in de databank."));
    }
    // After the failed save the changes can be given up: this clears the flags without writing
    // anything.
    wegingen.ResetModified();
    EXPECT_FALSE(wegingen.Modified());
}

TEST(RapportenWeging, ModelsByCodeAndID)
{
    TQumoClientDataSet ds;
    ds.FieldDefs().Add(S("WG_ID"), TFieldType::ftInteger);
    ds.FieldDefs().Add(S("WG_CODE"), TFieldType::ftString, 10);
    ds.FieldDefs().Add(S("WG_OMSCHRIJVING"), TFieldType::ftString, 50);
    ds.CreateDataSet();
    // STD and std differ in case alone. The look-up ignores case and returns the later one, ID 2,
    // just as the period look-up does.
    for (auto [id, code] : {std::pair{1, "STD"}, std::pair{2, "std"}, std::pair{3, "PRAK"}}) {
        ds.Append();
        ds.FieldByName(S("WG_ID"))->SetAsInteger(id);
        ds.FieldByName(S("WG_CODE"))->SetAsString(S(code));
        ds.FieldByName(S("WG_OMSCHRIJVING"))->SetAsString(S("Model ") + S(code));
        ds.Post();
    }
    ds.First();
    TWegingDefs defs;
    defs.LoadFromDataset(ds);
    EXPECT_EQ(defs.FindWeging(S("Std"))->ID(), 2);
    EXPECT_EQ(defs.IndexOfWeging(S("prak")), 2);
    EXPECT_EQ(defs.FindWegingID(1)->Naam(), S("Model STD"));
    EXPECT_EQ(defs.FindWegingID(9), nullptr);
}

// --- light period list

TEST(RapportenPeriodes, LightListNegatesScalesThatAreNotRelative)
{
    TQumoClientDataSet ds;
    ds.FieldDefs().Add(S("PE_ID"), TFieldType::ftInteger);
    ds.FieldDefs().Add(S("PE_CODE"), TFieldType::ftString, 10);
    ds.FieldDefs().Add(S("PE_OMSCHRIJVING"), TFieldType::ftString, 50);
    ds.FieldDefs().Add(S("PE_AFDRUKSCHAAL"), TFieldType::ftInteger);
    ds.FieldDefs().Add(S("PE_RELATIEVESCHAAL"), TFieldType::ftString, 1);
    ds.CreateDataSet();
    // Both rows have scale 20 and differ in the relative mark: + keeps 20 and - turns it into -20,
    // so the sign of AfdrukSchaal carries the mark and code that needs the size has to drop it.
    for (auto [id, relatief] : {std::pair{1, "+"}, std::pair{2, "-"}}) {
        ds.Append();
        ds.FieldByName(S("PE_ID"))->SetAsInteger(id);
        ds.FieldByName(S("PE_CODE"))->SetAsString(S("P") + QString::number(id));
        ds.FieldByName(S("PE_OMSCHRIJVING"))->SetAsString(S("Periode"));
        ds.FieldByName(S("PE_AFDRUKSCHAAL"))->SetAsInteger(20);
        ds.FieldByName(S("PE_RELATIEVESCHAAL"))->SetAsString(S(relatief));
        ds.Post();
    }
    ds.First();
    TRapportPeriodes periodes;
    periodes.LoadFromDataset(ds);
    EXPECT_EQ(periodes.PeriodeByID(1)->AfdrukSchaal, 20);
    EXPECT_EQ(periodes.PeriodeByID(2)->AfdrukSchaal, -20);
    // This table has no order column at all; the load accepts that and leaves the order at 0.
    EXPECT_EQ(periodes.PeriodeByID(2)->Volgorde, 0);
    try {
        periodes.PeriodeByID(3);
        FAIL() << "geen fout";
    } catch (const ERapporten&) {
        FAIL() << "een gewone fout verwacht";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Periode met ID 3 bestaat niet."));
    }
}

// --- legacy totals

TEST(RapportenTotalen, VersionOneReadsScale100AndNoFlags)
{
    QByteArray bytes = LeesHexFixture(S("totalen_v1.hex"));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TPeriodeTotalen totalen;
    totalen.LoadFromStream(buffer);
    ASSERT_EQ(totalen.Count(), 1);
    const TPeriodeTotaal* t = totalen.Items(0);
    EXPECT_EQ(t->TotaalType, ttGemiddelde);
    EXPECT_EQ(t->Positie, 5);
    EXPECT_EQ(t->Naam, S("Totaal 1"));
    // Version 1 stores neither a scale nor flags, so the reader fills in 100 and 0.
    EXPECT_EQ(t->AfdrukOp, 100);
    EXPECT_EQ(t->Flags, 0);
    ASSERT_EQ(t->Periodes.Count(), 2);
    EXPECT_EQ(t->Periodes.Items(0)->ID, 1);
    EXPECT_EQ(t->Periodes.Items(0)->Weging, 2);
    // Nothing may be left over: reading a field too few for this version would leave bytes behind.
    EXPECT_TRUE(buffer.atEnd());
}

TEST(RapportenTotalen, VersionThreeIsReadAndWrittenByteForByte)
{
    const QByteArray fixture = LeesHexFixture(S("totalen_v3.hex"));
    // The buffer works on a copy, because fixture is compared with the written bytes further down.
    QByteArray bytes = fixture;
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    TPeriodeTotalen totalen;
    totalen.LoadFromStream(in);
    ASSERT_EQ(totalen.Count(), 2);
    EXPECT_EQ(totalen.Items(0)->AfdrukOp, 20);
    EXPECT_TRUE(totalen.Items(0)->Relatief());
    EXPECT_EQ(totalen.Items(1)->Naam, S("Eén"));
    EXPECT_FALSE(totalen.Items(1)->Relatief());

    TQumoClientDataSet ds;
    ds.FieldDefs().Add(S("PM_TOTALEN"), TFieldType::ftBlob);
    ds.CreateDataSet();
    ds.Append();
    totalen.SaveToBlobField(*ds.FieldByName(S("PM_TOTALEN")));
    ds.Post();
    EXPECT_EQ(ds.FieldByName(S("PM_TOTALEN"))->AsBytes(), fixture);

    TPeriodeTotalen terug;
    // This total must be gone after the load. A count of 3 would mean that loading adds to the
    // list.
    terug.AddPeriodeTotaal();
    terug.LoadFromBlobField(*ds.FieldByName(S("PM_TOTALEN")));
    EXPECT_EQ(terug.Count(), 2);
    EXPECT_EQ(terug.Items(1)->Periodes.Count(), 1);
}

TEST(RapportenTotalen, NewerVersionIsRefused)
{
    QByteArray bytes = LeesHexFixture(S("totalen_v4.hex"));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TPeriodeTotalen totalen;
    try {
        // The version is checked before the content is used, so a stream with an unknown layout is
        // refused and not read as a known one.
        totalen.LoadFromStream(buffer);
        FAIL() << "geen fout";
    } catch (const ERapporten& e) {
        EXPECT_EQ(e.Message(), S("Ongeldige gegevensstroom: 4 is geen geldig versienummer."));
    }
}

TEST(RapportenTotalen, ShortStreamRaises)
{
    // The stream has a valid version but breaks off after 30 bytes, so the error has to come from
    // reading the content.
    QByteArray bytes = LeesHexFixture(S("totalen_v3.hex")).left(30);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TPeriodeTotalen totalen;
    EXPECT_THROW(totalen.LoadFromStream(buffer), EQumoError);
}

TEST(RapportenTotalen, OldTotalsBecomeTotalPeriods)
{
    QByteArray bytes = LeesHexFixture(S("totalen_v3.hex"));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TPeriodeTotalen totalen;
    totalen.LoadFromStream(buffer);

    TPeriodeDefs defs;
    TPeriodeDef* ex1 = defs.AddPeriode();
    ex1->SetID(1);
    ex1->SetCode(S("EX1"));
    ex1->SetKolom(1);
    TPeriodeDef* dw1 = defs.AddPeriode();
    dw1->SetID(2);
    dw1->SetCode(S("DW1"));
    // DW1 sits in a negative column on purpose: -2 is now taken, so the converted totals must
    // continue with -3 and -4.
    dw1->SetKolom(-2);
    // The old totals refer to periods by ID, so the periods with ID 1 and 2 have to be in defs
    // before this call.
    OldToNewTotaalDef(totalen, defs);

    ASSERT_EQ(defs.Count(), 4);
    const TPeriodeDef* t0 = defs.Items(2);
    // The codes are T plus the position of the old total, counted from 0.
    EXPECT_EQ(t0->Code(), S("T0"));
    EXPECT_EQ(t0->PeriodeType(), ptTotaal);
    EXPECT_EQ(t0->Volgorde(), 5);
    EXPECT_TRUE(t0->Relatief());
    EXPECT_EQ(t0->Schaal(), 20);
    EXPECT_EQ(t0->Omschrijving(), S("Gemiddelde"));
    EXPECT_EQ(t0->Kolom(), -3);
    EXPECT_EQ(t0->TotaalDef().TotaalType(), ttGemiddelde);
    // The stored IDs 1 and 2 have become bound terms, so the formula shows the codes of those
    // periods; the weight 1 of DW1 is left out.
    EXPECT_EQ(t0->TotaalDef().AsString(), S("2*EX1+DW1"));
    EXPECT_EQ(t0->TotaalDef().Termen().Items(0)->Periode(), ex1);
    EXPECT_EQ(t0->TotaalDef().Termen().Items(0)->PeriodeID(), 1);
    // The converted period counts as modified, so the next save of the collection writes it to the
    // table.
    EXPECT_TRUE(t0->Modified());
    const TPeriodeDef* t1 = defs.Items(3);
    EXPECT_EQ(t1->Code(), S("T1"));
    EXPECT_EQ(t1->Kolom(), -4);
    EXPECT_FALSE(t1->Relatief());
    EXPECT_EQ(t1->TotaalDef().AsString(), S("EX1"));

    // Without the periods the first ID cannot be resolved, and the conversion stops with the error
    // of the ID look-up instead of making a total with missing terms.
    TPeriodeDefs zonder;
    try {
        OldToNewTotaalDef(totalen, zonder);
        FAIL() << "geen fout";
    } catch (const ERapporten& e) {
        EXPECT_EQ(e.Message(), S("Geen periode definitie gevonden met ID 1"));
    }
}

} // namespace
