/*
 * Checks the life of a print recipe: building rows, columns and cells from a subject model and a
 * template, computing denominators, storing and reloading, and bringing a stored recipe in line
 * with a changed model. TModel supplies the datasets for Init and TModelList those for
 * CompleteWithDbData, while TBlobRow stands in for the stored field. Order writes the rows as a
 * short string, so that a whole layout is compared at once. With the default layout there are 7
 * rows and 3 columns, and cells are addressed as row times 3 plus column. Init leaves a recipe
 * dirty, so tests that watch the dirty flag save first.
 */
#include "pupils/WebRapAfdruk.h"
#include "pupils/WebRapFieldmaps.h"
#include "pupils/WebRapStylesheet.h"

#include "classes/Componentstream.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using enum TWebRapVaktype;
using enum TWebRapKOLOMSJABLOONType;

namespace {

// Runs fn and returns the message of the E it throws. Without an exception the result is a marker
// text that equals no expected message, so the comparison fails and shows why; an exception of
// another type passes through to the test framework.
template <class E>
QString MessageOf(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const E& e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}

// An open in-memory dataset: columns "NAME" (integer) or "NAME:S" (text).
std::unique_ptr<TQumoClientDataSet> MakeDataSet(const QStringList& columns, const QList<QVariantList>& rows)
{
    auto ds = std::make_unique<TQumoClientDataSet>();
    QStringList names;
    for (const QString& c : columns) {
        // The suffix marks a text column and is cut off before the field is created:
        // \"RVL_CODE:S\" becomes the text field RVL_CODE, and \"RVL_ID\" stays an integer.
        const bool text = c.endsWith(QStringLiteral(":S"));
        names << (text ? c.chopped(2) : c);
        ds->FieldDefs().Add(names.last(), text ? TFieldType::ftString : TFieldType::ftInteger, text ? 60 : 0);
    }
    ds->CreateDataSet();
    for (const QVariantList& row : rows) {
        ds->Append();
        // Values go to columns by position, so a row may be shorter than the column list but never
        // longer, or names.at would go out of range.
        for (int i = 0; i < row.size(); ++i)
            ds->FieldByName(names.at(i))->SetValue(row.at(i));
        ds->Post();
    }
    // Appending leaves the cursor on the last record; start readers at the first.
    ds->First();
    return ds;
}

// A subject model: block 1 with subjects 11 (one part, 111) and 12, block 2
// with subject 21; and a print template with two score columns (the first
// relative) and a remark column.
struct TModel
{
    TModel()
    {
        Blokken = MakeDataSet({"RVL_ID", "RVL_VERANDERDDOOR", "RVL_VERANDERDOP", "RVL_RAPPORTVAKKENMODEL_FK",
                               "RVL_CODE:S", "RVL_OMSCHRIJVING:S", "RVL_GEWICHT", "RVL_VOLGORDE", "RVL_FLAGS"},
                              {{1, 0, 0, 5, "B1", "Talen", 1, 1, 0}, {2, 0, 0, 5, "B2", "Wiskunde", 2, 2, 0}});
        // Subject 21 of block 2 deliberately stands between subjects 11 and 12 of block 1. Init
        // has to group subjects by their block key, since the blocks are not contiguous here.
        Vakken = MakeDataSet({"RVV_ID", "RVV_VERANDERDDOOR", "RVV_VERANDERDOP", "RVV_RAPPORTVAKKENMODEL_FK",
                              "RVV_RAPPORTVAKKENBLOK_FK", "RVV_CODE:S", "RVV_OMSCHRIJVING:S", "RVV_GEWICHT",
                              "RVV_VOLGORDE", "RVV_FLAGS"},
                             {{11, 0, 0, 5, 1, "NED", "Nederlands", 2, 1, 0},
                              {21, 0, 0, 5, 2, "WIS", "Wiskunde", 1, 1, 0},
                              {12, 0, 0, 5, 1, "FRA", "Frans", 3, 2, 0}});
        Onderdelen = MakeDataSet({"RVO_ID", "RVO_VERANDERDDOOR", "RVO_VERANDERDOP", "RVO_RAPPORTVAKKENMODEL_FK",
                                  "RVO_RAPPORTVAKKENVAK_FK", "RVO_CODE:S", "RVO_OMSCHRIJVING:S",
                                  "RVO_INGERICHTVAK_FK", "RVO_GEWICHT", "RVO_VOLGORDE", "RVO_SCHOOLJAARINDELING_FK"},
                                 {{111, 0, 0, 5, 11, "LEZ", "Lezen", 0, 1, 1, 5}});
        // The first column has flags 1 and is expected to be relative; the second has flags 2 and
        // is expected to weigh the denominator in vertical totals. Type 1 makes the third a remark
        // column, and point type 1 makes the second a sum. QVariant() leaves a field without a
        // value.
        Kolommen = MakeDataSet({"RKS_ID", "RKS_VERANDERDOP", "RKS_VERANDERDDOOR", "RKS_RAPPORTAFDRUKSJABLOON_FK",
                                "RKS_TYPE", "RKS_NOEMER", "RKS_FLAGS", "RKS_VOLGORDE", "RKS_DEFAULTCODE:S",
                                "RKS_DEFAULTOMSCHRIJVING:S", "RKS_PUNTTYPE"},
                               {{1, 0, 0, 9, 0, 10, 1, 1, "P1", "Periode 1", 0},
                                {2, 0, 0, 9, 0, 25, 2, 2, "TOT", QVariant(), 1},
                                {3, 0, 0, 9, 1, QVariant(), 0, 3, QVariant(), "Opmerkingen", 0}});
    }

    // The field maps live on the stack for the duration of this call, while the datasets they read
    // stay with the model. What the tests look at afterwards must therefore have been taken over
    // by the recipe.
    void Init(TWebRapAfdrukRecept& recept)
    {
        TWebRapVakkenBlokFieldMap blokken(Blokken.get());
        TWebRapVakkenFieldMap vakken(Vakken.get());
        TWebRapVakonderdelenFieldmap onderdelen(Onderdelen.get());
        TWebRapKolomSjabloonFieldmap kolommen(Kolommen.get());
        recept.Init(&blokken, &vakken, &onderdelen, &kolommen);
    }

    std::unique_ptr<TQumoClientDataSet> Blokken, Vakken, Onderdelen, Kolommen;
};

// The model as one list, as the recipe is completed with: subject 12 has
// gone, subject 13 is new between 11 and block 2.
struct TModelList
{
    TModelList()
    {
        // RecordType 2 is a block, 3 a subject and 4 a part; -1 fills the ids that do not apply to
        // that level. The report total has no record here, yet completing must keep its row.
        Lijst = MakeDataSet({"RecordType", "ID", "Omschrijving:S", "CODE:S", "Gewicht", "BlokID", "VakID",
                             "OnderdeelId", "SchooljaarIndelingID"},
                            {{2, 1, "Talen", "B1", 1, 1, -1, -1, 0},
                             {3, 11, "Nederlands", "NED", 2, 1, 11, -1, 0},
                             {4, 111, "Lezen", "LEZ", 1, 1, 11, 111, 5},
                             {3, 13, "Engels", "ENG", 4, 1, 13, -1, 0},
                             {2, 2, "Wiskunde", "B2", 2, 2, -1, -1, 0},
                             {3, 21, "Wiskunde", "WIS", 1, 2, 21, -1, 0}});
        // EV_ID is the key a cell refers to: a cell holding 77 gets code DW1 and period 40. The
        // second period has no synthesis code.
        Periodes = MakeDataSet({"SI_CODE:S", "PeriodeID", "CODE:S", "EV_ID", "SYNTHESEPERIODE:S"},
                               {{"SJ1", 40, "DW1", 77, "S1"}, {"SJ2", 41, "EX1", 78, QVariant()}});
        Lijsten = MakeDataSet({"QL_ID", "QL_CODE:S", "QL_NAAM:S"}, {{3, "ABC", "Letters"}, {4, "NUM", "Cijfers"}});
        // The maps are built on datasets that must already exist and be open, hence after the
        // three MakeDataSet calls.
        VakkenMap = std::make_unique<TWebRapReceptVakkenFieldMap>(Lijst.get());
        PeriodesMap = std::make_unique<TWebRapPeriodesFieldmap>(Periodes.get());
    }

    void Complete(TWebRapAfdrukRecept& recept)
    {
        recept.CompleteWithDbData(VakkenMap.get(), PeriodesMap.get(), Lijsten.get());
    }

    std::unique_ptr<TQumoClientDataSet> Lijst, Periodes, Lijsten;
    // Declared after the datasets so that the maps are destroyed before the datasets they point
    // into.
    std::unique_ptr<TWebRapReceptVakkenFieldMap> VakkenMap;
    std::unique_ptr<TWebRapPeriodesFieldmap> PeriodesMap;
};

// Gives one token per row, a letter for the type followed by the id, as in \"B1 V11 O111\". The
// type's enum value indexes prefix, so the array must follow the order of TWebRapVaktype and grow
// with it.
QString Order(const TWebRapAfdrukRecept& recept)
{
    static const char* prefix[] = {"?", "T", "B", "V", "O"};
    QStringList result;
    for (int i = 0; i < recept.Rows()->Count(); ++i) {
        const TWebRapAfdrukRow* row = recept.Rows()->GetRow(i);
        // The total row has id -1 and would otherwise read as \"T-1\"; it is written as a bare T.
        result << (row->Vaktype() == vtBlokTotaal ? QStringLiteral("T")
                                                  : QString::fromLatin1(prefix[int(row->Vaktype())])
                                                        + QString::number(row->VakID()));
    }
    return result.join(QLatin1Char(' '));
}

// A dataset with a single blob field, standing on a record that is appended but not posted, so the
// field can be written without further steps. The field belongs to DataSet and is gone when this
// object is.
struct TBlobRow
{
    TBlobRow()
    {
        DataSet.FieldDefs().Add(QStringLiteral("BLOB"), TFieldType::ftBlob);
        DataSet.CreateDataSet();
        DataSet.Append();
    }
    TField* Field() const { return DataSet.FieldByName(QStringLiteral("BLOB")); }
    TQumoClientDataSet DataSet;
};

// ---------------------------------------------------------------------------
// Init

TEST(WebRapAfdruk, InitNestsRowsInDatasetOrderWithTheTotalFirstOrLast)
{
    for (const bool onderaan : {false, true}) {
        TModel model;
        TWebRapAfdrukRecept recept;
        TWebRapSSKolomStyleSheet* k = recept.StyleSheet()->GetKolomStyleSheet();
        // These settings have to be made before Init, which places the total and sets the row
        // selection from them.
        k->SetTotaalOnderaan(onderaan);
        k->SetShowVak(true);
        model.Init(recept);
        EXPECT_EQ(Order(recept), onderaan ? QStringLiteral("B1 V11 O111 V12 B2 V21 T")
                                          : QStringLiteral("T B1 V11 O111 V12 B2 V21"));
        const TWebRapAfdrukRows* rows = recept.Rows();
        // The total is found under id -1, the id it gets for lack of a dataset record; its weight
        // is 1.
        const TWebRapAfdrukRow* total = rows->GetVak(-1, vtBlokTotaal);
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->Gewicht(), 1);
        // Selection from the column part: no total, no blocks, subjects, parts.
        EXPECT_FALSE(total->Selected());
        EXPECT_FALSE(rows->GetVak(1, vtBlok)->Selected());
        EXPECT_TRUE(rows->GetVak(12, vtVak)->Selected());
        EXPECT_TRUE(rows->GetVak(111, vtOnderdeel)->Selected());
        EXPECT_EQ(rows->GetVak(12, vtVak)->Gewicht(), 3);
        EXPECT_EQ(rows->GetVak(2, vtBlok)->Gewicht(), 2);
        // Id 12 exists as a subject but not as a block. Ids of different levels may coincide, so a
        // row is identified by id and type together.
        EXPECT_EQ(rows->GetVak(12, vtBlok), nullptr);

        ASSERT_EQ(recept.Periodes()->Count(), 3);
        const TWebRapAfdrukPeriodesItem* p1 = recept.Periodes()->GetItem(0);
        EXPECT_EQ(p1->Noemer(), 10);
        EXPECT_TRUE(p1->Relatief());
        EXPECT_FALSE(p1->NoemerWegingVoorVertTotalen());
        EXPECT_EQ(p1->GetCaption(), QStringLiteral("P1 - Periode 1"));
        const TWebRapAfdrukPeriodesItem* tot = recept.Periodes()->GetItem(1);
        EXPECT_EQ(tot->PuntType(), TWebRapPunttype::ptSom);
        EXPECT_TRUE(tot->NoemerWegingVoorVertTotalen());
        EXPECT_EQ(tot->GetCaption(), QStringLiteral("TOT"));
        const TWebRapAfdrukPeriodesItem* opm = recept.Periodes()->GetItem(2);
        EXPECT_EQ(opm->PeriodeType(), rksOpmerking);
        EXPECT_EQ(opm->Noemer(), 0);
        // The caption is built on the code: without one it is empty, even though this column has a
        // description.
        EXPECT_EQ(opm->GetCaption(), QString());
        EXPECT_EQ(opm->Omschrijving(), QStringLiteral("Opmerkingen"));

        // One cell per row and column, row by row.
        ASSERT_EQ(recept.PuntenCellen()->Count(), 7 * 3);
        // Row r and column c lie at index r * 3 + c, so row 2, column 1 is cell 7. Other tests
        // pick their cells by this layout.
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 3; ++c) {
                const TWebRapAfdrukPuntenCellItem* cell = recept.PuntenCellen()->getItem(r * 3 + c);
                EXPECT_EQ(cell->PeriodeIndex(), c);
                EXPECT_EQ(cell->Vak(), rows->GetRow(r));
                EXPECT_EQ(cell->Periode(), recept.Periodes()->GetItem(c));
            }
        }
        EXPECT_TRUE(recept.Dirty());
    }
}

TEST(WebRapAfdruk, InitWithoutStyleSheetRaisesTheInternalError)
{
    TModel model;
    TWebRapAfdrukRecept recept;
    // A recipe has a style sheet from the start, so it is removed on purpose to reach the error in
    // Init.
    recept.SetStyleSheet(nullptr);
    EXPECT_EQ(MessageOf<EQumoError>([&] { model.Init(recept); }),
              QStringLiteral("Internal error: Addvakomschrijving need Stylesheet"));
}

// ---------------------------------------------------------------------------
// Denominators

TEST(WebRapAfdruk, DenominatorsFollowTheFixedScaleTheColumnAndTheRowWeight)
{
    TModel model;
    TWebRapAfdrukRecept recept;
    model.Init(recept);
    TWebRapAfdrukPuntenCellen* cellen = recept.PuntenCellen();
    // Finds a cell by row id, row type and column instead of by position. -99 means no such cell,
    // a value that none of the expectations use.
    const auto noemer = [&](int vakID, TWebRapVaktype type, int kolom) {
        for (int i = 0; i < cellen->Count(); ++i) {
            const TWebRapAfdrukPuntenCellItem* c = cellen->getItem(i);
            if (c->VakID() == vakID && c->VakType() == type && c->PeriodeIndex() == kolom)
                return c->AfdrukNoemer();
        }
        return -99;
    };
    // A relative column: 10 times the row's weight.
    EXPECT_EQ(noemer(12, vtVak, 0), 30);
    // The same sum with other weights: subject 11 weighs 2, giving 10 * 2 = 20, and the total
    // weighs 1, giving 10.
    EXPECT_EQ(noemer(11, vtVak, 0), 20);
    EXPECT_EQ(noemer(-1, vtBlokTotaal, 0), 10);
    // The second column is not relative, so it keeps 25 although subject 12 weighs 3. The remark
    // column has no denominator and gives 0.
    EXPECT_EQ(noemer(12, vtVak, 1), 25);
    EXPECT_EQ(noemer(12, vtVak, 2), 0);

    // Settings for the total row and the denominator expected for it in column 1, whose own value
    // is 25. A fixed scale that is not a number gives 100.
    struct Case
    {
        const char* afdrukOp;
        bool fixed;
        int expected;
    };
    const Case cases[] = {
        {"20", true, 20},   // the fixed scale
        {"", true, 25},     // no scale: the column's own
        {"twintig", true, 100},
        {"20", false, 25},  // the scale only counts when fixed
    };
    TWebRapSSKolomStyleSheet* k = recept.StyleSheet()->GetKolomStyleSheet();
    for (const Case& c : cases) {
        k->SetAfdrukOp(QString::fromLatin1(c.afdrukOp));
        k->SetTotaalFixedSchaal(c.fixed);
        // The denominators are stored in the cells, so they are recalculated after the settings
        // change and before they are read.
        cellen->ReCalculateBlokTotalen();
        EXPECT_EQ(noemer(-1, vtBlokTotaal, 1), c.expected) << c.afdrukOp << " " << c.fixed;
        // Other rows keep the column's denominator.
        EXPECT_EQ(noemer(11, vtVak, 1), 25);
    }

    // Column 1 becomes relative with 40, so subject 12 gets 40 * 3 = 120. Column 0 keeps its 30,
    // because the recalculation names one column.
    recept.Periodes()->GetItem(1)->SetNoemer(40);
    recept.Periodes()->GetItem(1)->SetRelatief(true);
    cellen->RecalculateNoemerForPeriode(1);
    EXPECT_EQ(noemer(12, vtVak, 1), 120);
    EXPECT_EQ(noemer(12, vtVak, 0), 30);
}

// ---------------------------------------------------------------------------
// Completing a loaded recipe

TEST(WebRapAfdruk, CompletingRemovesVanishedRowsAndPlacesNewOnesAtTheirModelPosition)
{
    TModel model;
    QByteArray stored;
    {
        TWebRapAfdrukRecept recept;
        model.Init(recept);
        // Row 3 is part O111. Its first two cells get references to period 77 and grading list 4,
        // both present in TModelList, so that completing has codes and names to look up.
        recept.PuntenCellen()->getItem(3 * 3 + 0)->SetEvaluatieverwijzingID(77);
        recept.PuntenCellen()->getItem(3 * 3 + 1)->SetQuotatielijstID(4);
        TBlobRow blob;
        recept.SaveToBlob(blob.Field());
        EXPECT_FALSE(recept.Dirty());
        // The bytes are taken out here because the blob's dataset ends with this scope. What
        // follows starts from the stored form alone, with nothing shared with the first recipe.
        stored = blob.Field()->AsBytes();
    }

    TWebRapAfdrukRecept recept;
    TBlobRow blob;
    blob.Field()->SetAsBytes(stored);
    recept.LoadFromBlob(blob.Field());
    EXPECT_FALSE(recept.Dirty());
    ASSERT_EQ(Order(recept), QStringLiteral("T B1 V11 O111 V12 B2 V21"));

    TModelList list;
    list.Complete(recept);
    const TWebRapAfdrukRows* rows = recept.Rows();
    // Three separate signals: subject 12 was removed, subject 13 was added, and the new row had to
    // move to its place.
    EXPECT_TRUE(rows->RowsDeleted());
    EXPECT_TRUE(rows->NewRowsAdded());
    EXPECT_TRUE(rows->OrdersChanged());
    EXPECT_EQ(Order(recept), QStringLiteral("T B1 V11 O111 V13 B2 V21"));

    // The cells of subject 12 went with it; subject 13 has one per column.
    EXPECT_EQ(recept.PuntenCellen()->Count(), 7 * 3);
    int cellsOf13 = 0;
    for (int i = 0; i < recept.PuntenCellen()->Count(); ++i) {
        const TWebRapAfdrukPuntenCellItem* cell = recept.PuntenCellen()->getItem(i);
        EXPECT_NE(cell->Vak(), nullptr);
        EXPECT_FALSE(cell->VakID() == 12 && cell->VakType() == vtVak);
        if (cell->VakID() == 13) {
            // The new cells come in column order, so the running count doubles as the expected
            // column.
            EXPECT_EQ(cell->PeriodeIndex(), cellsOf13);
            // Subject 13 weighs 4: the relative column gives 10 * 4 = 40, the second keeps its own
            // 25 and the remark column 0.
            const int expected[] = {40, 25, 0};
            EXPECT_EQ(cell->AfdrukNoemer(), expected[cellsOf13]);
            ++cellsOf13;
        }
    }
    EXPECT_EQ(cellsOf13, 3);

    // The total survives although the list has no record for it, and gets a fixed name.
    const TWebRapAfdrukRow* total = rows->GetRow(0);
    EXPECT_EQ(total->VakNaam(), QStringLiteral("Totaal rapport"));
    const TWebRapAfdrukRow* engels = rows->GetVak(13, vtVak);
    EXPECT_EQ(engels->VakNaam(), QStringLiteral("Engels"));
    EXPECT_EQ(engels->Gewicht(), 4);
    EXPECT_EQ(engels->VakkenBlokID(), 1);
    // The parent ids follow the level: a subject has a block but no subject above it, a part has
    // both, and a block has neither, even though its own record carries BlokID 1.
    EXPECT_EQ(engels->VakkenID(), -1);
    const TWebRapAfdrukRow* lezen = rows->GetVak(111, vtOnderdeel);
    EXPECT_EQ(lezen->VakNaam(), QStringLiteral("Lezen"));
    EXPECT_EQ(lezen->VakkenID(), 11);
    EXPECT_EQ(lezen->VakkenBlokID(), 1);
    EXPECT_EQ(lezen->SCHOOLJAARINDELINGID(), 5);
    EXPECT_EQ(rows->GetVak(1, vtBlok)->VakkenBlokID(), -1);

    // Cell texts from the periods and grading lists.
    const TWebRapAfdrukPuntenCellItem* lezen0 = recept.PuntenCellen()->getItem(3 * 3 + 0);
    // Index 9 is still part 111, because the new subject was inserted after it. The check stops
    // the test if that layout shifts, before the texts of another cell are compared.
    ASSERT_EQ(lezen0->VakID(), 111);
    EXPECT_EQ(lezen0->EvaluatiePeriodeCode(), QStringLiteral("DW1"));
    EXPECT_EQ(lezen0->EvaluatiePeriodeSJICode(), QStringLiteral("SJ1"));
    EXPECT_EQ(lezen0->EvaluatiePeriodeID(), 40);
    EXPECT_EQ(lezen0->SynthesePeriodeCode(), QStringLiteral("S1"));
    const TWebRapAfdrukPuntenCellItem* lezen1 = recept.PuntenCellen()->getItem(3 * 3 + 1);
    EXPECT_EQ(lezen1->QuotatielijstCode(), QStringLiteral("NUM"));
    EXPECT_EQ(lezen1->QuotatielijstNaam(), QStringLiteral("Cijfers"));

    // Completing again changes nothing.
    TWebRapAfdrukRecept again;
    // The completed recipe is saved and loaded into a fresh one, then completed with the same
    // list. All three signals must stay false, so the first completion left nothing to repair and
    // the result survives storage.
    TBlobRow blob2;
    recept.SaveToBlob(blob2.Field());
    again.LoadFromBlob(blob2.Field());
    list.Complete(again);
    EXPECT_FALSE(again.Rows()->RowsDeleted());
    EXPECT_FALSE(again.Rows()->NewRowsAdded());
    EXPECT_FALSE(again.Rows()->OrdersChanged());
}

TEST(WebRapAfdruk, CompletingPlacesTotalAndHeadersAsTheStyleSheetSays)
{
    struct Case
    {
        bool totaal, blok, vak;
        const char* order;
    };
    // A heading placed below moves behind its own group, not to the end of the report: with blok
    // set, B1 follows V13 and B2 follows V21. With vak set, V11 follows its part O111, while V13
    // has no parts and stays where it is. Last comes the combination of all three.
    const Case cases[] = {
        {false, false, false, "T B1 V11 O111 V13 B2 V21"},
        {true, false, false, "B1 V11 O111 V13 B2 V21 T"},
        {false, true, false, "T V11 O111 V13 B1 V21 B2"},
        {false, false, true, "T B1 O111 V11 V13 B2 V21"},
        {true, true, true, "O111 V11 V13 B1 V21 B2 T"},
    };
    for (const Case& c : cases) {
        TModel model;
        TWebRapAfdrukRecept recept;
        // Init runs with the default layout and the settings change afterwards, so it is
        // completing that has to move the existing rows.
        model.Init(recept);
        TWebRapSSKolomStyleSheet* k = recept.StyleSheet()->GetKolomStyleSheet();
        k->SetTotaalOnderaan(c.totaal);
        k->SetBlokOnderaan(c.blok);
        k->SetVakOnderaan(c.vak);
        TModelList list;
        list.Complete(recept);
        EXPECT_EQ(Order(recept), QString::fromLatin1(c.order));
    }
}

TEST(WebRapAfdruk, CompletingNeedsTheFieldMapsAndAnOpenGradingListDataset)
{
    // The recipe has no rows at all, so the arguments are checked regardless of whether there is
    // anything to complete.
    TWebRapAfdrukRecept recept;
    TModelList list;
    EXPECT_EQ(MessageOf<EQumoError>([&] { recept.CompleteWithDbData(nullptr, list.PeriodesMap.get(), list.Lijsten.get()); }),
              QStringLiteral("Not all fieldmaps assigned for CompleteWithDbData"));
    EXPECT_EQ(MessageOf<EQumoError>([&] { recept.CompleteWithDbData(list.VakkenMap.get(), nullptr, list.Lijsten.get()); }),
              QStringLiteral("Not all fieldmaps assigned for CompleteWithDbData"));
    EXPECT_EQ(MessageOf<EQumoError>([&] { recept.CompleteWithDbData(list.VakkenMap.get(), list.PeriodesMap.get(), nullptr); }),
              QStringLiteral("QuotatielijstenDataset not active for CompleteWithDbData"));
    // A closed dataset is refused with the same message as a null one.
    list.Lijsten->Close();
    EXPECT_EQ(MessageOf<EQumoError>([&] { list.Complete(recept); }),
              QStringLiteral("QuotatielijstenDataset not active for CompleteWithDbData"));
}

TEST(WebRapAfdruk, CompletingNamesUnknownRows)
{
    // The row is added by hand with an unknown type and the default id 0, for which the list has
    // no record. It is kept rather than removed, gets the name \"Onbekend\" and ends up after the
    // rows that were added from the list.
    TWebRapAfdrukRecept recept;
    TWebRapAfdrukRow* row = recept.Rows()->Add();
    row->SetVaktype(vtUnKnown);
    TModelList list;
    list.Complete(recept);
    EXPECT_EQ(recept.Rows()->GetVak(0, vtUnKnown)->VakNaam(), QStringLiteral("Onbekend"));
    EXPECT_EQ(Order(recept), QStringLiteral("B1 V11 O111 V13 B2 V21 ?0"));
}

// ---------------------------------------------------------------------------
// Moves, drops and deletes

TEST(WebRapAfdruk, SwapTotaalOverBlokkenMovesTheTotalRow)
{
    TWebRapAfdrukRecept recept;
    for (int id : {1, 2, 3}) {
        TWebRapAfdrukRow* row = recept.Rows()->Add();
        row->SetVaktype(vtBlok);
        row->SetVakID(id);
    }
    // Both start at 7 so that the zeros below prove the call writes them, even when there is no
    // total row to move.
    int oldIndex = 7;
    int newIndex = 7;
    recept.Rows()->SwapTotaalOverBlokken(true, oldIndex, newIndex);
    EXPECT_EQ(oldIndex, 0);
    EXPECT_EQ(newIndex, 0);
    EXPECT_EQ(Order(recept), QStringLiteral("B1 B2 B3"));

    TWebRapAfdrukRow* total = recept.Rows()->Add();
    total->SetVaktype(vtBlokTotaal);
    total->SetVakID(-1);
    // Add puts the row at the end; this makes the order B1 T B2 B3, so that the first move starts
    // from the middle.
    total->SetIndex(1);
    recept.Rows()->SwapTotaalOverBlokken(true, oldIndex, newIndex);
    // True moves the total below the blocks, from 1 to 3; false brings it back above them, from 3
    // to 0. The two arguments report the position before and after the move.
    EXPECT_EQ(oldIndex, 1);
    EXPECT_EQ(newIndex, 3);
    recept.Rows()->SwapTotaalOverBlokken(false, oldIndex, newIndex);
    EXPECT_EQ(oldIndex, 3);
    EXPECT_EQ(newIndex, 0);
    EXPECT_EQ(Order(recept), QStringLiteral("T B1 B2 B3"));

    // Starts as true so that false must come from the call. Part rows are no heading for anything,
    // and asking to move them changes nothing.
    bool changed = true;
    recept.Rows()->SwapHoofding(vtOnderdeel, true, changed);
    EXPECT_FALSE(changed);
}

TEST(WebRapAfdruk, DroppingPeriodsAndGradingListsOnACell)
{
    TModel model;
    TWebRapAfdrukRecept recept;
    model.Init(recept);
    TBlobRow blob;
    // Clears the dirty flag that Init left, so that the flag checked after the drop comes from the
    // drop.
    recept.SaveToBlob(blob.Field());
    TWebRapAfdrukPuntenCellItem* cell = recept.PuntenCellen()->getItem(4);

    TDragDropPeriodeObject periode;
    periode.Code = QStringLiteral("DW2");
    periode.SICode = QStringLiteral("SJ2");
    periode.EVID = 78;
    periode.PeriodeID = 41;
    periode.SynthesePeriodeCode = QStringLiteral("S2");
    // DropObject decides by the kind of object: a period fills the evaluation fields, a grading
    // list fills the list fields.
    cell->DropObject(&periode);
    EXPECT_EQ(cell->EvaluatieverwijzingID(), 78);
    EXPECT_EQ(cell->EvaluatiePeriodeCode(), QStringLiteral("DW2"));
    EXPECT_EQ(cell->EvaluatiePeriodeSJICode(), QStringLiteral("SJ2"));
    EXPECT_EQ(cell->EvaluatiePeriodeID(), 41);
    EXPECT_TRUE(recept.Dirty());

    TDragDropQuotatielijstObject lijst;
    lijst.QlID = 3;
    lijst.Code = QStringLiteral("ABC");
    lijst.Omschrijving = QStringLiteral("Letters");
    cell->DropObject(&lijst);
    EXPECT_EQ(cell->QuotatielijstID(), 3);
    EXPECT_EQ(cell->QuotatielijstCode(), QStringLiteral("ABC"));
    EXPECT_EQ(cell->QuotatielijstNaam(), QStringLiteral("Letters"));
    // A cell can hold a period and a grading list together; dropping the one leaves the other in
    // place.
    EXPECT_EQ(cell->EvaluatieverwijzingID(), 78);

    // Dropping null empties the cell's period and grading list together. The synthesis period code
    // is not among the values it clears.
    cell->DropObject(nullptr);
    EXPECT_EQ(cell->EvaluatieverwijzingID(), 0);
    EXPECT_EQ(cell->EvaluatiePeriodeCode(), QString());
    EXPECT_EQ(cell->EvaluatiePeriodeSJICode(), QString());
    EXPECT_EQ(cell->EvaluatiePeriodeID(), 0);
    EXPECT_EQ(cell->QuotatielijstID(), 0);
    EXPECT_EQ(cell->QuotatielijstCode(), QString());
    EXPECT_EQ(cell->QuotatielijstNaam(), QString());
    EXPECT_EQ(cell->SynthesePeriodeCode(), QStringLiteral("S2"));
}

TEST(WebRapAfdruk, DeleteCelVoorVakIDRemovesOnlyThatRowsCells)
{
    TModel model;
    TWebRapAfdrukRecept recept;
    model.Init(recept);
    recept.PuntenCellen()->DeleteCelVoorVakID(12, vtVak);
    recept.PuntenCellen()->DeleteCelVoorVakID(1, vtVak); // a block id as a subject: nothing
    // One row of three cells is gone: 21 becomes 18. The second call removes nothing, as id 1
    // belongs to a block and the type has to match too.
    EXPECT_EQ(recept.PuntenCellen()->Count(), 6 * 3);
    // PuntenCel goes by column number and not by position in the collection: 3 gives null although
    // 18 cells are left.
    EXPECT_EQ(recept.PuntenCellen()->PuntenCel(2)->PeriodeIndex(), 2);
    EXPECT_EQ(recept.PuntenCellen()->PuntenCel(3), nullptr);
}

TEST(WebRapAfdruk, ChangesMakeTheRecipeDirtyAndSavingCleansIt)
{
    // A named change to a saved recipe and whether it must make the recipe dirty. what appears in
    // the failure message.
    struct Case
    {
        const char* what;
        std::function<void(TWebRapAfdrukRecept&)> change;
        bool dirty;
    };
    // Row 1 is block B1, which starts unselected, so selecting it is a change and deselecting it
    // is not: setting a value already held leaves the flag alone. Changes in rows, columns, cells
    // and column settings count; a font colour does not.
    const Case cases[] = {
        {"row selection", [](auto& r) { r.Rows()->GetRow(1)->SetSelected(true); }, true},
        {"same selection", [](auto& r) { r.Rows()->GetRow(1)->SetSelected(false); }, false},
        {"column code", [](auto& r) { r.Periodes()->GetItem(0)->SetCode(QStringLiteral("X")); }, true},
        {"column date", [](auto& r) { r.Periodes()->GetItem(0)->SetPublicerenOudersTotDate(45000); }, true},
        {"cell denominator", [](auto& r) { r.PuntenCellen()->getItem(0)->SetAfdrukNoemer(7); }, true},
        {"cell date", [](auto& r) { r.PuntenCellen()->getItem(0)->SetPublicerenLeerlingVanDate(1); }, true},
        {"column setting", [](auto& r) { r.StyleSheet()->GetKolomStyleSheet()->SetShowBlok(true); }, true},
        {"font", [](auto& r) { r.StyleSheet()->GetFontTypeStyleSheet()->GetStyle(TWebRapStyleDefTypes::Punt)->SetColor(9); }, false},
    };
    for (const Case& c : cases) {
        TModel model;
        TWebRapAfdrukRecept recept;
        model.Init(recept);
        TBlobRow blob;
        // Each case gets its own recipe, saved first, as Init leaves it dirty and would hide the
        // effect of the change.
        recept.SaveToBlob(blob.Field());
        ASSERT_FALSE(recept.Dirty());
        c.change(recept);
        EXPECT_EQ(recept.Dirty(), c.dirty) << c.what;
    }
}

// ---------------------------------------------------------------------------
// Storage and owners

TEST(WebRapAfdruk, LoadFromFileReadsAStoredRecipe)
{
    TModel model;
    TWebRapAfdrukRecept recept;
    model.Init(recept);
    // The file holds the recipe's plain component stream, so reading it back and streaming again
    // must give identical bytes.
    const QByteArray bytes = Componentstream::ObjectToBytes(recept);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("standaard.wrp"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the bytes to disk before the recipe opens the same file.
    file.close();

    TWebRapAfdrukRecept read;
    read.LoadFromFile(name);
    EXPECT_EQ(Componentstream::ObjectToBytes(read), bytes);
    EXPECT_EQ(read.Rows()->Count(), 7);

    // An empty name is no error: it empties the recipe, dropping its rows and cells while a style
    // sheet remains. A name that leads to no file does raise an error.
    read.LoadFromFile(QString());
    EXPECT_EQ(read.Rows()->Count(), 0);
    EXPECT_EQ(read.PuntenCellen()->Count(), 0);
    EXPECT_NE(read.StyleSheet(), nullptr);
    EXPECT_THROW(read.LoadFromFile(dir.filePath(QStringLiteral("ontbreekt.wrp"))), EFilerError);

    // A blob without content likewise loads as an empty recipe.
    TBlobRow blob;
    read.LoadFromBlob(blob.Field());
    EXPECT_EQ(read.Rows()->Count(), 0);
    // Saving to no field must simply return; there is nothing to compare, so the test passes if
    // the call does not throw.
    read.SaveToBlob(nullptr);
}

// Each collection checks its owner in its constructor, so the error comes at creation. Both a
// style sheet and null are refused, and a recipe is accepted and returned by AfdrukRecept.
TEST(WebRapAfdruk, CollectionsOnlyBelongToARecipe)
{
    TWebRapStyleSheet sheet;
    EXPECT_EQ(MessageOf<EQumoError>([&] { TWebRapAfdrukRows rows(&sheet); }),
              QStringLiteral("Invalid owner for TRTRapportAfdrukRows"));
    EXPECT_EQ(MessageOf<EQumoError>([&] { TWebRapAfdrukPeriodes periodes(nullptr); }),
              QStringLiteral("Invalid owner for TRTRapportAfdrukPeriodes"));
    EXPECT_EQ(MessageOf<EQumoError>([&] { TWebRapAfdrukPuntenCellen cellen(&sheet); }),
              QStringLiteral("Invalid owner for TRTRapportAfdrukPuntenCellen"));
    TWebRapAfdrukRecept recept;
    TWebRapAfdrukRows rows(&recept);
    EXPECT_EQ(rows.AfdrukRecept(), &recept);
}

// The grid's controls as the recipe sees them: it only asks for a refresh.
class TCountingControl : public IARControl
{
public:
    TPersistent* GetAssociatedObject() const override { return nullptr; }
    bool GetIsfocused() const override { return false; }
    void SetIsFocused(bool) override {}
    void RefreshCaption() override { ++Refreshes; }
    int RowIndex() const override { return 0; }
    int ColumnIndex() const override { return 0; }
    // Counts the refresh requests, the only thing the tests below read from this control.
    int Refreshes = 0;
};

TEST(WebRapAfdruk, ChangesRefreshTheAssociatedControls)
{
    TModel model;
    TWebRapAfdrukRecept recept;
    model.Init(recept);
    TCountingControl checkbox;
    TWebRapAfdrukRow* blok = recept.Rows()->GetVak(1, vtBlok);
    blok->SetAssociatedCheckbox(&checkbox);
    blok->SetSelected(true);
    // The row is already selected, so the second call must not ask for another refresh; the count
    // stays 1.
    blok->SetSelected(true);
    EXPECT_EQ(checkbox.Refreshes, 1);

    TCountingControl total, other, vak;
    recept.PuntenCellen()->getItem(1)->SetAssociatedPanel(&total); // total row, column 1
    recept.PuntenCellen()->getItem(0)->SetAssociatedPanel(&other); // total row, column 0
    recept.PuntenCellen()->getItem(4)->SetAssociatedPanel(&vak);   // block 1, column 1
    // Refreshes the cells of column 1 in the total row as well as in the block row, and leaves
    // column 0 alone.
    recept.PuntenCellen()->RecalculateNoemerForPeriode(1);
    EXPECT_EQ(total.Refreshes, 1);
    EXPECT_EQ(other.Refreshes, 0);
    EXPECT_EQ(vak.Refreshes, 1);
    // Reaches all three controls, so this recalculation is bound neither to one column nor to the
    // total row.
    recept.PuntenCellen()->ReCalculateBlokTotalen();
    EXPECT_EQ(total.Refreshes, 2);
    EXPECT_EQ(other.Refreshes, 1);
    EXPECT_EQ(vak.Refreshes, 2);
}

TEST(WebRapAfdruk, ColumnCaptions)
{
    TWebRapAfdrukRecept recept;
    TWebRapAfdrukPeriodesItem* col = recept.Periodes()->Add();
    col->SetCode(QStringLiteral("P1"));
    col->SetOmschrijving(QStringLiteral("Periode 1"));
    EXPECT_EQ(col->GetCaption(), QStringLiteral("P1 - Periode 1"));
    // Without a code the caption is empty, although the description \"Periode 1\" is still there.
    col->SetCode(QString());
    EXPECT_EQ(col->GetCaption(), QString());
    // A new column starts without a denominator; setting 1 is enough to have one.
    EXPECT_FALSE(col->HasNoemer());
    col->SetNoemer(1);
    EXPECT_TRUE(col->HasNoemer());
}

TEST(WebRapFieldmaps, ColumnsAreFoundWhateverTheirCaseAndMissingOnesRaise)
{
    auto ds = MakeDataSet({"RVV_ID", "RVV_VERANDERDDOOR", "RVV_VERANDERDOP", "RVV_RAPPORTVAKKENMODEL_FK",
                           "RVV_RAPPORTVAKKENBLOK_FK", "RVV_CODE:S", "RVV_OMSCHRIJVING:S", "RVV_GEWICHT",
                           "RVV_VOLGORDE", "RVV_FLAGS"},
                          {{11, 3, 0, 5, 1, "NED", "Nederlands", 2, 1, 0}});
    TWebRapVakkenFieldMap map(ds.get());
    EXPECT_EQ(map.VERANDERDDOOR()->FieldName(), QStringLiteral("RVV_VERANDERDDOOR"));
    EXPECT_EQ(map.OMSCHRIJVING()->AsString(), QStringLiteral("Nederlands"));
    // Flags is the tenth column of this dataset, so its index counted from zero is 9.
    EXPECT_EQ(map.FLAGS()->Index(), 9);

    // Most block columns are missing here. The map looks up its fields while it is being
    // constructed, so the error comes at once and not when a missing column is first read.
    auto partial = MakeDataSet({"RVL_ID", "RVL_CODE:S"}, {});
    EXPECT_THROW(TWebRapVakkenBlokFieldMap blokken(partial.get()), EDatabaseError);
}

} // namespace
