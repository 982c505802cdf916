// The subject tree, the flat subject list and the pupil roster.
#include "Rapporten.h"
#include "Testhulp.h"
#include "rtl/Literal.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

// One literal row for VulBoom. It holds just what the tests vary; descriptions are built from the
// codes, so block code B1 gets the description "Blok B1", and weights and scale are the same for
// each row.
struct TVakRij
{
    int BlokID;
    const char* BlokCode;
    int VakID;
    const char* VakCode;
    int OnderdeelID;
    const char* OnderdeelCode;
    // Bit mask stored in MN_OPTIES: 1 blocks entry, 2 limits evaluation, so 3 sets both and 2 sets
    // the second alone.
    int Opties;
};

// One row per subject part, ordered by block, subject and part; no
// MA_WEGING or MA_WEGINGMODEL_FK column.
void VulBoom(TQumoClientDataSet& ds, std::initializer_list<TVakRij> rijen)
{
    TFieldDefs& d = ds.FieldDefs();
    d.Add(S("MB_ID"), TFieldType::ftInteger);
    d.Add(S("MB_CODE"), TFieldType::ftString, 10);
    d.Add(S("MB_OMSCHRIJVING"), TFieldType::ftString, 50);
    d.Add(S("MB_VOLGORDE"), TFieldType::ftInteger);
    d.Add(S("MA_ID"), TFieldType::ftInteger);
    d.Add(S("MA_CODE"), TFieldType::ftString, 10);
    d.Add(S("MA_OMSCHRIJVING"), TFieldType::ftString, 50);
    d.Add(S("MA_AFDRUKOP"), TFieldType::ftInteger);
    d.Add(S("MN_ID"), TFieldType::ftInteger);
    d.Add(S("MN_CODE"), TFieldType::ftString, 10);
    d.Add(S("MN_OMSCHRIJVING"), TFieldType::ftString, 50);
    d.Add(S("MN_WEGING"), TFieldType::ftInteger);
    d.Add(S("MN_WEGINGMODEL_FK"), TFieldType::ftInteger);
    d.Add(S("MN_OPTIES"), TFieldType::ftInteger);
    // The columns come from the definitions above, so this call has to follow them and precede the
    // first Append.
    ds.CreateDataSet();
    // Counts rows, not blocks: two rows of the same block get different MB_VOLGORDE values, 1 and
    // 2.
    int volgorde = 0;
    for (const TVakRij& r : rijen) {
        ds.Append();
        ds.FieldByName(S("MB_ID"))->SetAsInteger(r.BlokID);
        ds.FieldByName(S("MB_CODE"))->SetAsString(S(r.BlokCode));
        ds.FieldByName(S("MB_OMSCHRIJVING"))->SetAsString(S("Blok ") + S(r.BlokCode));
        ds.FieldByName(S("MA_ID"))->SetAsInteger(r.VakID);
        ds.FieldByName(S("MA_CODE"))->SetAsString(S(r.VakCode));
        ds.FieldByName(S("MA_OMSCHRIJVING"))->SetAsString(S("Vak ") + S(r.VakCode));
        // The fixed values 50, 2 and 7 reappear in the expectations: 50 as the scale of a subject,
        // 2 and 7 as the weight and weighting model of a part. Changing one here means changing
        // the tests too.
        ds.FieldByName(S("MA_AFDRUKOP"))->SetAsInteger(50);
        ds.FieldByName(S("MN_ID"))->SetAsInteger(r.OnderdeelID);
        ds.FieldByName(S("MN_CODE"))->SetAsString(S(r.OnderdeelCode));
        ds.FieldByName(S("MN_OMSCHRIJVING"))->SetAsString(S("Onderdeel ") + S(r.OnderdeelCode));
        ds.FieldByName(S("MN_WEGING"))->SetAsInteger(2);
        ds.FieldByName(S("MN_WEGINGMODEL_FK"))->SetAsInteger(7);
        ds.FieldByName(S("MN_OPTIES"))->SetAsInteger(r.Opties);
        ds.FieldByName(S("MB_VOLGORDE"))->SetAsInteger(++volgorde);
        ds.Post();
    }
    // Appending leaves the cursor on the last row. Rewinding lets a loader start at the first one;
    // tests that load the same dataset again rewind it themselves.
    ds.First();
}

TEST(RapportenVakken, FlatDatasetLoadsAsATree)
{
    TQumoClientDataSet ds;
    // Four rows fold into two blocks, three subjects and four parts, because repeated block and
    // subject IDs are adjacent. The second block's code differs from the first only in case, which
    // the code look-ups at the end depend on.
    VulBoom(ds, {{1, "B1", 11, "S1", 101, "P1", 3},
                 {1, "B1", 11, "S1", 102, "P2", 0},
                 {1, "B1", 12, "S2", 103, "P3", 1},
                 {2, "b1", 13, "S3", 104, "P4", 2}});
    TVakkenModel model;
    TVakkenblokDefs& blokken = model.VakkenBlokken();
    // With true, one pass builds all three levels and uses up the dataset, hence the end-of-data
    // check that follows.
    blokken.LoadFromDataset(ds, true);
    EXPECT_TRUE(ds.Eof());

    ASSERT_EQ(blokken.Count(), 2);
    TVakkenBlokDef* b1 = blokken.GetBlok(0);
    EXPECT_EQ(b1->ID(), 1);
    EXPECT_EQ(b1->Omschrijving(), S("Blok B1"));
    // Each level can be walked upwards as well: block to its list, list to the model, subject to
    // its block, part to its subject.
    EXPECT_EQ(b1->VakkenBlokDefs(), &blokken);
    EXPECT_EQ(blokken.VakkenModel(), &model);
    ASSERT_EQ(b1->Vakken().Count(), 2);
    TVakDef* s1 = b1->Vakken().GetVak(0);
    EXPECT_EQ(s1->Code(), S("S1"));
    EXPECT_EQ(s1->Schaal(), 50);
    // a subject row without MA_WEGING and MA_WEGINGMODEL_FK
    EXPECT_EQ(s1->Weging(), 1);
    EXPECT_EQ(s1->WegingModelID(), -1);
    EXPECT_EQ(s1->VakDefs()->VakkenBlokDef(), b1);
    ASSERT_EQ(s1->VakOnderdelen().Count(), 2);
    EXPECT_EQ(b1->Vakken().GetVak(1)->VakOnderdelen().Count(), 1);
    EXPECT_EQ(blokken.GetBlok(1)->Vakken().GetVak(0)->VakOnderdelen().Count(), 1);

    TVakOnderdeelDef* p1 = s1->VakOnderdelen().GetVakOnderdeel(0);
    EXPECT_EQ(p1->Code(), S("P1"));
    EXPECT_EQ(p1->Weging(), 2);
    EXPECT_EQ(p1->WegingModelID(), 7);
    // The scale of 50 belongs to the subject column MA_AFDRUKOP; the rows have no such column for
    // parts, so a part stays at 0.
    EXPECT_EQ(p1->Schaal(), 0);
    EXPECT_TRUE(p1->BlokkeerIngave());
    EXPECT_TRUE(p1->BeperkteEvaluatie());
    EXPECT_EQ(p1->VakOnderdeelDefs()->VakDef(), s1);
    // The Find look-ups return a null pointer on a miss, so the result is checked before use.
    const TVakOnderdeelDef* p4 = blokken.FindVakOnderdeelByID(104);
    ASSERT_NE(p4, nullptr);
    EXPECT_FALSE(p4->BlokkeerIngave());
    EXPECT_TRUE(p4->BeperkteEvaluatie());

    // look-ups down the tree, and codes without regard to case from the last
    EXPECT_EQ(blokken.FindVakByID(12), b1->Vakken().GetVak(1));
    EXPECT_EQ(blokken.FindVakByID(99), nullptr);
    EXPECT_EQ(blokken.FindVakOnderdeelByID(103)->Code(), S("P3"));
    EXPECT_EQ(b1->Vakken().FindVakOnderdeelByID(102)->Code(), S("P2"));
    // Both blocks match B1 when case is ignored. The search begins at the last one, so it yields
    // the block with ID 2 at index 1, even though the first block has the exact spelling.
    EXPECT_EQ(blokken.VakkenBlokByCode(S("B1"))->ID(), 2);
    EXPECT_EQ(blokken.IndexOfCode(S("b1")), 1);
    EXPECT_EQ(b1->Vakken().VakByCode(S("s2"))->ID(), 12);
    EXPECT_EQ(s1->VakOnderdelen().VakOnderdeelByCode(S("p2"))->ID(), 102);
}

TEST(RapportenVakken, EveryRowIsOneBlockWithoutSubjects)
{
    TQumoClientDataSet ds;
    VulBoom(ds, {{1, "B1", 11, "S1", 101, "P1", 0}, {1, "B1", 11, "S1", 102, "P2", 0}});
    TVakkenblokDefs blokken;
    // With false, rows are not grouped: both carry block ID 1, yet they give two blocks, and the
    // subject columns are ignored.
    blokken.LoadFromDataset(ds, false);
    EXPECT_EQ(blokken.Count(), 2);
    EXPECT_EQ(blokken.GetBlok(0)->Vakken().Count(), 0);

    // The previous load moved the cursor, so the dataset is rewound before each following list
    // reads it. These lists also load on their own, without a parent, and again take one item per
    // row.
    ds.First();
    TVakDefs vakken;
    vakken.LoadFromDataset(ds);
    EXPECT_EQ(vakken.Count(), 2);
    ds.First();
    TVakonderdeelDefs onderdelen;
    onderdelen.LoadFromDataset(ds);
    EXPECT_EQ(onderdelen.GetVakOnderdeel(1)->ID(), 102);
}

TEST(RapportenVakken, TreeNeedsTheIdsOfBlockAndSubject)
{
    TQumoClientDataSet ds;
    ds.FieldDefs().Add(S("MB_ID"), TFieldType::ftInteger);
    ds.FieldDefs().Add(S("MN_ID"), TFieldType::ftInteger);
    ds.CreateDataSet();
    TVakkenblokDefs blokken;
    // The dataset has no rows and lacks MA_ID, so the missing columns alone raise the error,
    // before there is anything to load.
    EXPECT_THROW(blokken.LoadFromDataset(ds, true), EDatabaseError);
}

TEST(RapportenVakken, SavingOptionsFollowsBothFlags)
{
    struct TGeval
    {
        int Opgeslagen;
        bool Blokkeer;
        bool Beperkt;
        // Worked case: 10 is 8 + 2. Setting the first flag and clearing the second gives 8 + 1 =
        // 9, so the unrelated bit 8 survives.
        int Verwacht;
    };
    // bits 1 and 2 follow the flags; other bits stay
    const TGeval gevallen[] = {{2, true, false, 1}, {0, true, true, 3},  {3, false, false, 0},
                               {10, true, false, 9}, {3, false, true, 2}, {0, false, false, 0}};
    for (const TGeval& g : gevallen) {
        TQumoClientDataSet ds;
        VulBoom(ds, {{1, "B1", 11, "S1", 101, "P1", g.Opgeslagen}});
        TVakOnderdeelDef onderdeel;
        onderdeel.LoadFromDataset(ds);
        onderdeel.SetBlokkeerIngave(g.Blokkeer);
        onderdeel.SetBeperkteEvaluatie(g.Beperkt);
        // The caller owns the edit: it opens the row here and posts it below. SaveToDataset only
        // fills in fields, so the dataset must still be in edit state afterwards.
        ds.Edit();
        onderdeel.SaveToDataset(ds);
        EXPECT_EQ(ds.State(), dsEdit);
        ds.Post();
        EXPECT_EQ(ds.FieldByName(S("MN_OPTIES"))->AsInteger(), g.Verwacht) << g.Opgeslagen;
    }
}

TEST(RapportenVakken, AssignCopiesTheRowAndTheFlags)
{
    TVakOnderdeelDef bron;
    // The numbers 5, 3, 4 and 20 all differ, so a copy that swapped two fields would show up.
    bron.SetID(5);
    bron.SetCode(S("WIS"));
    bron.SetOmschrijving(S("Wiskunde"));
    bron.SetVolgorde(3);
    bron.SetWeging(4);
    bron.SetSchaal(20);
    bron.SetBlokkeerIngave(true);
    bron.SetBeperkteEvaluatie(true);
    TVakOnderdeelDef kopie;
    kopie.Assign(bron);
    EXPECT_EQ(kopie.ID(), 5);
    EXPECT_EQ(kopie.Code(), S("WIS"));
    EXPECT_EQ(kopie.Omschrijving(), S("Wiskunde"));
    EXPECT_EQ(kopie.Volgorde(), 3);
    EXPECT_EQ(kopie.Weging(), 4);
    EXPECT_EQ(kopie.Schaal(), 20);
    EXPECT_TRUE(kopie.BlokkeerIngave());
    EXPECT_TRUE(kopie.BeperkteEvaluatie());
}

// Passes only if the action throws ERapporten with exactly this text. An exception of another type
// is not caught here and fails the whole test.
void ExpectFout(const std::function<void()>& actie, const QString& fout)
{
    try {
        actie();
        // A non-fatal failure, so the remaining look-ups in the calling test still run.
        ADD_FAILURE() << "geen fout, verwacht: " << fout.toStdString();
    } catch (const ERapporten& e) {
        EXPECT_EQ(e.Message(), fout);
    }
}

TEST(RapportenVakken, MessagesOfTheByLookUps)
{
    // The lists stay empty, so every look-up misses. Unlike the Find variants, these throw on a
    // miss.
    TVakkenblokDefs blokken;
    TVakDefs vakken;
    TVakonderdeelDefs onderdelen;
    TLeerlingDefs leerlingen;
    ExpectFout([&] { blokken.VakkenBlokByID(4); }, S("Geen vakkenblok met ID 4 gevonden."));
    ExpectFout([&] { blokken.VakkenBlokByCode(S("XY")); }, S("Geen vakkenblok met code XY gevonden."));
    ExpectFout([&] { vakken.VakByID(5); }, S("Geen vak met ID 5 gevonden."));
    ExpectFout([&] { vakken.VakByCode(S("FR")); }, S("Geen vak met code FR gevonden."));
    ExpectFout([&] { onderdelen.VakOnderdeelByID(6); }, S("Geen vakonderdeel met ID 6 gevonden."));
    ExpectFout([&] { onderdelen.VakOnderdeelByCode(S("MO")); }, S("Geen vakonderdeel met code MO gevonden."));
    // The pupil messages end without a full stop, unlike those for blocks, subjects and parts, and
    // the comparison is exact.
    ExpectFout([&] { leerlingen.LeerlingByID(7); }, S("Geen leerling met ID 7 gevonden"));
    ExpectFout([&] { leerlingen.LeerlingByIUID(8); }, S("Geen leerling met inuit ID 8 gevonden"));
    ExpectFout([&] { leerlingen.LeerlingByLBID(9); }, S("Geen leerling met loopbaan ID 9 gevonden"));
}

TEST(RapportenVakken, FlatListOfOneLevel)
{
    TQumoClientDataSet ds;
    VulBoom(ds, {{1, "B1", 11, "S1", 101, "P1", 0}, {1, "B1", 12, "S2", 102, "P2", 0}});
    // Without an argument the list works at part level: VakByID takes an MN_ID, while the VakID
    // field holds the ID of the subject above it. Part 102 thus leads to subject 12.
    TRapportVakken onderdelen;
    onderdelen.LoadFromDataset(ds);
    ASSERT_EQ(onderdelen.Count(), 2);
    EXPECT_EQ(onderdelen.VakByID(102)->VakID, 12);
    EXPECT_EQ(onderdelen.VakByID(102)->BlokID, 1);
    EXPECT_EQ(onderdelen.VakByID(102)->AfdrukSchaal, 0);

    ds.First();
    // At subject level the same rows are keyed on MA_ID and take their scale from MA_AFDRUKOP.
    TRapportVakken vakken(vtVak);
    vakken.LoadFromDataset(ds);
    EXPECT_EQ(vakken.VakByID(12)->Code, S("S2"));
    EXPECT_EQ(vakken.VakByID(12)->AfdrukSchaal, 50);
    try {
        // 101 exists in the rows, but as a part ID, so a list of subjects must not find it.
        vakken.VakByID(101);
        FAIL() << "geen fout";
    } catch (const ERapporten&) {
        // Handlers are tried in order, so an ERapporten is rejected here before the Exception
        // handler below is considered. This list reports a miss differently from the tree
        // look-ups.
        FAIL() << "een gewone fout verwacht";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Vak met ID 101 bestaat niet."));
    }
}

TEST(RapportenVakken, RosterWithDefaultsAndLookUps)
{
    TQumoClientDataSet ds;
    ds.FieldDefs().Add(S("LL_ID"), TFieldType::ftInteger);
    ds.FieldDefs().Add(S("LB_ID"), TFieldType::ftInteger);
    ds.FieldDefs().Add(S("LL_NAAM"), TFieldType::ftString, 40);
    ds.FieldDefs().Add(S("LL_VOORNAAM"), TFieldType::ftString, 40);
    ds.FieldDefs().Add(S("LB_KLASNUMMER"), TFieldType::ftInteger);
    ds.CreateDataSet();
    // Pupil 2 appears twice with different LB_ID values, which makes a look-up by pupil ID
    // ambiguous while one by LB_ID stays unique.
    for (auto [ll, lb, naam] : {std::tuple{1, 501, "Peeters"}, std::tuple{2, 502, "Janssens"},
                                std::tuple{2, 503, "Janssens"}}) {
        ds.Append();
        ds.FieldByName(S("LL_ID"))->SetAsInteger(ll);
        ds.FieldByName(S("LB_ID"))->SetAsInteger(lb);
        ds.FieldByName(S("LL_NAAM"))->SetAsString(S(naam));
        ds.FieldByName(S("LL_VOORNAAM"))->SetAsString(S("Ann"));
        // Gives 1, 2 and 3. The column is an integer, but the loaded class number is compared as
        // text, "2" for the second row.
        ds.FieldByName(S("LB_KLASNUMMER"))->SetAsInteger(lb - 500);
        ds.Post();
    }
    ds.First();
    TLeerlingDefs leerlingen;
    leerlingen.LoadFromDataset(ds);
    ASSERT_EQ(leerlingen.Count(), 3);
    // The dataset has no columns for these two fields; loading still succeeds and leaves -1 and an
    // empty string.
    EXPECT_EQ(leerlingen.GetLL(0)->InuitID, -1);
    EXPECT_EQ(leerlingen.GetLL(0)->StamboekNummer, S(""));
    EXPECT_EQ(leerlingen.GetLL(1)->KlasNummer, S("2"));
    // Rows 502 and 503 both belong to pupil 2, and the later one wins.
    EXPECT_EQ(leerlingen.LeerlingByID(2)->LoopbaanID, 503);
    EXPECT_EQ(leerlingen.LeerlingByLBID(502)->LeerlingID, 2);
    EXPECT_EQ(leerlingen.FindLeerlingByIUID(1), nullptr);
    EXPECT_EQ(leerlingen.IndexOfLLID(1), 0);

    TQumoClientDataSet zonderVoornaam;
    zonderVoornaam.FieldDefs().Add(S("LL_NAAM"), TFieldType::ftString, 40);
    zonderVoornaam.CreateDataSet();
    // Not every column is optional: without LL_VOORNAAM, LL_ID and LB_ID the load fails, even
    // though the dataset is empty.
    EXPECT_THROW(leerlingen.LoadFromDataset(zonderVoornaam), EDatabaseError);
}

} // namespace
