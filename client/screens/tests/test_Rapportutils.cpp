// Loading a class's grade sheet from its dataset row: every way a class can
// lack its sheet or grades, the newer and the older sheet, damaged blobs, and
// sheets with their own, without and with foreign stored code.
#include "Basescreens.Rapportutils.h"
#include "Rapporthulp.h"

#include "Puntenmodel.h"
#include "Rapporten.h"
#include "Rekenblad.h"
#include "Repsheet.h"

#include "comn/Qumoutils.h"
#include "compress/Compression.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <typeinfo>

using namespace Basescreens::Rapportutils;
using namespace Rapporthulp;

namespace {

enum class TCode
{
    Eigen,  // compiled by this program's engine
    Geen,   // never compiled
    Vreemd  // stored by an earlier engine
};

// Bytes an earlier engine could have stored: this engine refuses them.
QByteArray VreemdeCode()
{
    return QByteArray("IFPS\x17\x00\x00\x00 code van een vroegere machine", 40);
}

QByteArray NieuwBlad(TCode code = TCode::Geen)
{
    TKleinModel m;
    TRekenBlad blad;
    m.Model.CreateRekenBlad(blad);
    if (code == TCode::Eigen)
        blad.Compile();
    else if (code == TCode::Vreemd)
        blad.SetMachineCode(VreemdeCode());
    return BlobVan(blad);
}

// Two pupils (LL_ID 1001 and 1002); WIS1 and WIS2 in P1.
QByteArray KlasPunten()
{
    TKlasPunten punten;
    punten.AddPeriode(S("Periode 1"), S("P1"), 1, 0);
    punten.AddVak(S("Omschrijving WIS1"), S("WIS1"), 111);
    punten.AddVak(S("Omschrijving WIS2"), S("WIS2"), 112);
    punten.AddLeerling(500, 600, 1001);
    punten.AddLeerling(501, 601, 1002);
    punten.AllocatePuntenFromMaps();
    punten.SetPunten(0, 0, 0, 7500);
    punten.SetPunten(0, 1, 0, 5000);
    punten.SetPunten(1, 0, 0, 4000);
    punten.SetPunten(1, 1, 0, 6000);
    return BlobVan(punten);
}

// The older sheet: A1 the current pupil's WIS1 grade in P1, A2 twice that.
QByteArray OudBlad()
{
    Repsheet::TReportSpreadSheet blad;
    blad.AddCell(1, 1)->SetCodeText(S("Punt('WIS1','P1')"));
    blad.AddCell(1, 2)->SetCodeText(S("A1 * 2"));
    return BlobVan(blad);
}

// The 0-based column and row of the sheet cell of the period and the row.
void Cel(const TRekenBlad& blad, int periodeID, TColType colType, int rijID, TRowType rowType, int& col, int& row)
{
    col = blad.ColInfo().IndexOfTypeID(periodeID, colType);
    row = blad.RowInfo().IndexOfTypeID(rijID, rowType);
    ASSERT_GE(col, 0);
    ASSERT_GE(row, 0);
}

// The class row the provider "DSPKlasPuntenEnModel" gives, in a local dataset.
struct TKlasRij
{
    std::optional<int> MuID;
    QByteArray Spreadsheet;
    int Opties = 0;
    std::optional<int> KpID;
    QByteArray Punten;
};

void MaakDataset(TQumoClientDataSet& ds, const std::optional<TKlasRij>& rij,
                 TFieldType puntenType = TFieldType::ftBlob)
{
    ds.FieldDefs().Add(S("KL_ID"), TFieldType::ftInteger);
    ds.FieldDefs().Add(S("MU_ID"), TFieldType::ftInteger);
    ds.FieldDefs().Add(S("MU_OPTIES"), TFieldType::ftInteger);
    ds.FieldDefs().Add(S("MU_SPREADSHEET"), TFieldType::ftBlob);
    ds.FieldDefs().Add(S("KP_ID"), TFieldType::ftInteger);
    ds.FieldDefs().Add(S("KP_PUNTEN"), puntenType);
    ds.CreateDataSet();
    if (!rij)
        return;
    ds.Append();
    ds.FieldByName(S("KL_ID"))->SetAsInteger(42);
    if (rij->MuID)
        ds.FieldByName(S("MU_ID"))->SetAsInteger(*rij->MuID);
    ds.FieldByName(S("MU_OPTIES"))->SetAsInteger(rij->Opties);
    ds.FieldByName(S("MU_SPREADSHEET"))->SetAsBytes(rij->Spreadsheet);
    if (rij->KpID)
        ds.FieldByName(S("KP_ID"))->SetAsInteger(*rij->KpID);
    ds.FieldByName(S("KP_PUNTEN"))->SetAsBytes(rij->Punten);
    ds.Post();
}

// The class and message of what `work` raises; empty when it raises nothing.
struct TFout
{
    const std::type_info* Klasse = nullptr;
    QString Melding;
};

TFout Vang(const std::function<void()>& work)
{
    try {
        work();
    } catch (const Exception& e) {
        return {&typeid(e), e.Message()};
    }
    return {};
}

} // namespace

TEST(Rapportutils, ClassRowsLoadTheRightSheetOrSayWhatIsMissing)
{
    const QByteArray nieuw = NieuwBlad();
    const QByteArray oud = OudBlad();
    const QByteArray punten = KlasPunten();
    struct TGeval
    {
        const char* Naam;
        std::optional<TKlasRij> Rij;
        const char* Melding; // nullptr: loads
        bool Nieuw;
    } gevallen[] = {
        {"leeg", std::nullopt, "4711 is geen geldig klas ID.", false},
        {"geen model", TKlasRij{std::nullopt, {}, 0, 9, punten}, _SErrNoPuntenModel, false},
        {"geen model en geen punten", TKlasRij{std::nullopt, {}, 0, std::nullopt, {}}, _SErrNoPuntenModel, false},
        {"model zonder rekenblad", TKlasRij{7, {}, 0, 9, punten}, _SErrNoSpreadSheet, false},
        {"geen puntenrij", TKlasRij{7, nieuw, 0, std::nullopt, {}}, _SErrNoKlasPunten, false},
        {"lege punten", TKlasRij{7, nieuw, 0, 9, {}}, _SErrEmptyKlasPunten, false},
        {"opties 2", TKlasRij{7, oud, 2, 9, punten}, nullptr, false},
        {"opties 3", TKlasRij{7, oud, 3, 9, punten}, nullptr, false},
        {"opties 0", TKlasRij{7, nieuw, 0, 9, punten}, nullptr, true},
        {"opties 4", TKlasRij{7, nieuw, 4, 9, punten}, nullptr, true},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Naam);
        TQumoClientDataSet ds;
        MaakDataset(ds, geval.Rij);
        TRekenBlad nieuwBlad;
        Repsheet::TReportSpreadSheet oudBlad;
        bool resultaat = false;
        const TFout fout = Vang([&] { resultaat = LoadModelEnPunten(4711, ds, nieuwBlad, oudBlad); });
        if (geval.Melding) {
            ASSERT_NE(fout.Klasse, nullptr);
            EXPECT_EQ(*fout.Klasse, typeid(EClientError));
            EXPECT_EQ(fout.Melding, S(geval.Melding));
            // The checks come before any loading.
            EXPECT_EQ(nieuwBlad.RowCount(), 0);
            EXPECT_EQ(oudBlad.CellCount(), 0);
            continue;
        }
        ASSERT_EQ(fout.Klasse, nullptr) << fout.Melding.toStdString();
        EXPECT_EQ(resultaat, geval.Nieuw);
        if (geval.Nieuw) {
            EXPECT_EQ(oudBlad.CellCount(), 0);
            // Computes without a compile by the caller: WIS1 in P1 and on
            // the period's scale of 20 for the second pupil.
            nieuwBlad.Punten()->SetCurrentLeerlingID(1002);
            int col = 0;
            int row = 0;
            Cel(nieuwBlad, 1, ctPeriode, 111, rtVakOnderdeel, col, row);
            EXPECT_EQ(nieuwBlad.CalcCell(col, row).ToDouble(), 4000);
            Cel(nieuwBlad, 1, ctScaledPeriode, 111, rtVakOnderdeel, col, row);
            EXPECT_EQ(nieuwBlad.CalcCell(col, row).ToDouble(), 8);
        } else {
            EXPECT_EQ(nieuwBlad.RowCount(), 0);
            oudBlad.Punten().SetCurrentLeerlingID(1001);
            EXPECT_EQ(oudBlad.CalcCellByName(S("A2")).ToDouble(), 15000);
        }
    }
}

TEST(Rapportutils, FieldsAreLookedUpAndTheBlobsMustBeBlobFields)
{
    TRekenBlad nieuw;
    Repsheet::TReportSpreadSheet oud;

    TQumoClientDataSet tekst;
    MaakDataset(tekst, TKlasRij{7, NieuwBlad(), 0, 9, QByteArray("punten")}, TFieldType::ftMemo);
    TFout fout = Vang([&] { LoadModelEnPunten(42, tekst, nieuw, oud); });
    ASSERT_NE(fout.Klasse, nullptr);
    EXPECT_EQ(*fout.Klasse, typeid(EQumoError));
    EXPECT_EQ(fout.Melding, S("Interne fout: het veld KP_PUNTEN is geen blobveld."));

    // Even an empty dataset needs its fields.
    TQumoClientDataSet zonderOpties;
    zonderOpties.FieldDefs().Add(S("MU_ID"), TFieldType::ftInteger);
    zonderOpties.FieldDefs().Add(S("KP_ID"), TFieldType::ftInteger);
    zonderOpties.FieldDefs().Add(S("MU_SPREADSHEET"), TFieldType::ftBlob);
    zonderOpties.FieldDefs().Add(S("KP_PUNTEN"), TFieldType::ftBlob);
    zonderOpties.CreateDataSet();
    fout = Vang([&] { LoadModelEnPunten(42, zonderOpties, nieuw, oud); });
    ASSERT_NE(fout.Klasse, nullptr);
    EXPECT_EQ(*fout.Klasse, typeid(EDatabaseError));
    EXPECT_TRUE(fout.Melding.contains(S("MU_OPTIES")));
}

TEST(Rapportutils, DamagedBlobsKeepTheirErrorWithThePrefix)
{
    const QByteArray nieuw = NieuwBlad();
    const QByteArray oud = OudBlad();
    const QByteArray punten = KlasPunten();
    // Not zlib at all, and zlib holding half a sheet.
    const QByteArray geenZlib("dit is geen rekenblad");
    QByteArray halfBlad = Compression::Inflate(nieuw, 1 << 24);
    halfBlad = Compression::Deflate(halfBlad.left(halfBlad.size() / 2), 9);
    // A grade blob with the right version and a damaged body.
    QByteArray kapottePunten = punten;
    kapottePunten.truncate(12);

    struct TGeval
    {
        const char* Naam;
        int Opties;
        QByteArray Blad;
        QByteArray Punten;
        const char* Prefix;
        // The same load straight on the model, for the error it raises itself.
        std::function<void(const TField& blad, const TField& punten)> Rechtstreeks;
    } gevallen[] = {
        {"nieuw blad zonder zlib", 0, geenZlib, punten, _SErrLoadingSpreadSheet,
         [](const TField& b, const TField&) { TRekenBlad().LoadFromBlobField(b); }},
        {"nieuw blad half", 0, halfBlad, punten, _SErrLoadingSpreadSheet,
         [](const TField& b, const TField&) { TRekenBlad().LoadFromBlobField(b); }},
        {"nieuwe punten kapot", 0, nieuw, kapottePunten, _SErrLoadingPunten,
         [](const TField&, const TField& p) { TKlasPunten().LoadFromBlobField(p); }},
        {"oud blad kapot", 2, geenZlib, punten, _SErrLoadingSpreadSheet,
         [](const TField& b, const TField&) { Repsheet::TReportSpreadSheet().LoadFromBlobField(b); }},
        {"oude punten kapot", 2, oud, kapottePunten, _SErrLoadingPunten,
         [](const TField&, const TField& p) { TKlasPunten().LoadFromBlobField(p); }},
    };
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.Naam);
        TQumoClientDataSet ds;
        MaakDataset(ds, TKlasRij{7, geval.Blad, geval.Opties, 9, geval.Punten});
        const TField& bladVeld = *ds.FieldByName(S("MU_SPREADSHEET"));
        const TField& puntenVeld = *ds.FieldByName(S("KP_PUNTEN"));
        const TFout eigen = Vang([&] { geval.Rechtstreeks(bladVeld, puntenVeld); });
        ASSERT_NE(eigen.Klasse, nullptr);

        TRekenBlad nieuwBlad;
        Repsheet::TReportSpreadSheet oudBlad;
        const TFout fout = Vang([&] { LoadModelEnPunten(42, ds, nieuwBlad, oudBlad); });
        ASSERT_NE(fout.Klasse, nullptr);
        EXPECT_EQ(*fout.Klasse, *eigen.Klasse) << fout.Klasse->name();
        EXPECT_EQ(fout.Melding, S(geval.Prefix) + eigen.Melding);
        // A damaged grade blob leaves the sheet that did load.
        if (geval.Prefix == _SErrLoadingPunten) {
            if (geval.Opties == 0)
                EXPECT_GT(nieuwBlad.RowCount(), 0);
            else
                EXPECT_EQ(oudBlad.CellCount(), 2);
        }
    }
}

TEST(Rapportutils, StoredCodeIsUsedAndMissingOrForeignCodeIsCompiled)
{
    const QByteArray punten = KlasPunten();
    QList<QStringList> uitkomsten;
    for (TCode code : {TCode::Eigen, TCode::Geen, TCode::Vreemd}) {
        SCOPED_TRACE(int(code));
        TQumoClientDataSet ds;
        MaakDataset(ds, TKlasRij{7, NieuwBlad(code), 0, 9, punten});
        TRekenBlad blad;
        LoadNewPuntenModel(*ds.FieldByName(S("MU_SPREADSHEET")), *ds.FieldByName(S("KP_PUNTEN")), blad);
        ASSERT_TRUE(blad.Compiled());
        // The stored code is loaded as it is; otherwise the program was
        // generated from the formulas and compiled here.
        EXPECT_EQ(blad.ProgramCode().Count() == 0, code == TCode::Eigen);
        EXPECT_NE(blad.MachineCode(), VreemdeCode());

        QStringList waarden;
        for (int llID : {1001, 1002}) {
            blad.Punten()->SetCurrentLeerlingID(llID);
            for (int c = 0; c < blad.ColCount(); ++c)
                for (int r = 0; r < blad.RowCount(); ++r)
                    waarden << blad.CalcCellAsString(c, r, true, true);
        }
        uitkomsten << waarden;
    }
    // Both pupils' grades, scaled grades (on 20) and weighted subject totals
    // ((WIS1 + 3 x WIS2) / 4) show up, and all three loads agree.
    for (double waarde : {7500.0, 15.0, 5625.0, 4000.0, 8.0, 5500.0})
        EXPECT_TRUE(uitkomsten[0].contains(Rekenblad::NumberText(waarde, 2, false, false))) << waarde;
    EXPECT_EQ(uitkomsten[1], uitkomsten[0]);
    EXPECT_EQ(uitkomsten[2], uitkomsten[0]);
}

TEST(Rapportutils, ASheetThatDoesNotCompileSaysSo)
{
    TKleinModel m;
    TRekenBlad bron;
    m.Model.CreateRekenBlad(bron);
    bron.GetCell(1, 1)->SetCode(S("(("));
    TQumoClientDataSet ds;
    MaakDataset(ds, TKlasRij{7, BlobVan(bron), 0, 9, KlasPunten()});
    TRekenBlad blad;
    Repsheet::TReportSpreadSheet oud;
    const TFout fout = Vang([&] { LoadModelEnPunten(42, ds, blad, oud); });
    ASSERT_NE(fout.Klasse, nullptr);
    EXPECT_EQ(*fout.Klasse, typeid(EReportError));
    EXPECT_TRUE(fout.Melding.startsWith(S("An error occurred when compiling"))) << fout.Melding.toStdString();
    EXPECT_FALSE(blad.CompileErrors().isEmpty());
}
