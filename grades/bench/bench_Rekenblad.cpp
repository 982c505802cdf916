// Every cell of a generated report sheet for a class of 40 pupils: 12
// subjects with four periods, a weighted total and the total on 20, a remark
// column, and a block total row, as the points model generates them. The
// items-per-second counter is cells per second.
#include "Rapporten.h"
#include "Rekenblad.h"

#include <benchmark/benchmark.h>

namespace {

// VulKlas and MaakBlad both build from these counts, so the subject and period codes in the cell
// scripts match the codes in the grade matrix.
constexpr int Leerlingen = 40;
constexpr int Vakken = 12;
constexpr int Periodes = 4;

// Fills the three maps before the grades, because AllocatePuntenFromMaps sizes the array from
// them. Subjects get ids from 100, periods from 10 and pupils from 1000.
void VulKlas(TKlasPunten& punten)
{
    for (int v = 0; v < Vakken; ++v)
        punten.AddVak(QStringLiteral("Vak %1").arg(v), QStringLiteral("V%1").arg(v), 100 + v);
    for (int p = 0; p < Periodes; ++p)
        punten.AddPeriode(QStringLiteral("Periode %1").arg(p), QStringLiteral("P%1").arg(p), 10 + p, p);
    for (int l = 0; l < Leerlingen; ++l)
        punten.AddLeerling(500 + l, 600 + l, 1000 + l);
    punten.AllocatePuntenFromMaps();
    for (int l = 0; l < Leerlingen; ++l) {
        for (int v = 0; v < Vakken; ++v) {
            // Spreads the grades without random numbers, so each run works on the same data. The
            // remainder keeps a value within 0 to 10000, which fits qint16: pupil 39, subject 11,
            // period 3 gives 3783 + 341 + 159 = 4283.
            for (int p = 0; p < Periodes; ++p)
                punten.SetPunten(l, v, p, qint16((l * 97 + v * 31 + p * 53) % 10001));
        }
        // The ids 100 and 10 are those of V0 and P0, so each pupil has a remark in the first
        // subject row and none in the others.
        punten.AddOpmerking(1000 + l, 100, 10, QStringLiteral("Opmerking van leerling %1").arg(l));
    }
}

// Columns: header, P0..P3, total, total on 20, remark.
void MaakBlad(TRekenBlad& blad)
{
    // With four periods and twelve subjects this makes 8 columns and 14 rows; row 0 is the header
    // and row 13 the block total.
    const int cols = 1 + Periodes + 3;
    const int rows = 1 + Vakken + 1;
    for (int r = 0; r < rows; ++r)
        blad.RowInfo().Add()->SetRowType(r == 0 ? rtColHeader : (r == rows - 1 ? rtBlokTotaal : rtVakOnderdeel));
    for (int c = 0; c < cols; ++c)
        blad.ColInfo().Add()->SetColType(c == 0 ? ctRowHeader : (c <= Periodes ? ctPeriode : ctTotaal));
    blad.AllocateCells();
    for (int i = 0; i <= Rekenblad::fiCustom; ++i)
        blad.AddFont(TFontDef());
    // Loop indexes count from 0 and cell names from 1, hence the shift on both axes.
    const auto naam = [](int c, int r) { return Rekenblad::ColRowToCellName(c + 1, r + 1); };
    for (int r = 1; r <= Vakken; ++r) {
        const QString vak = QStringLiteral("V%1").arg(r - 1);
        blad.GetCell(0, r)->SetCode(QStringLiteral("'Vak %1'").arg(r - 1));
        QStringList paren;
        for (int p = 0; p < Periodes; ++p) {
            TCell* cel = blad.GetCell(1 + p, r);
            cel->SetCode(QStringLiteral("Punt('%1', 'P%2')").arg(vak).arg(p));
            cel->SetStyleCode(QStringLiteral("If IsTekort(%1, 50) then Result := fiTekort else Result := fiPunt;")
                                  .arg(naam(1 + p, r)));
            cel->SetTekortCode(QStringLiteral("IsTekort(%1, 50)").arg(naam(1 + p, r)));
            cel->Formatting().SetDecimals(1);
            // Each period adds a cell name and its weight, so P0 counts once and P3 four times in
            // the ScaledSum of the row.
            paren << naam(1 + p, r) << QString::number(p + 1);
        }
        TCell* totaal = blad.GetCell(1 + Periodes, r);
        totaal->SetCode(QStringLiteral("ScaledSum([%1])").arg(paren.join(QLatin1Char(','))));
        totaal->SetTekortCode(QStringLiteral("IsTekortRound(Trunc(%1), 50, 1)").arg(naam(1 + Periodes, r)));
        totaal->Formatting().SetShowShortage(true);
        totaal->Formatting().SetShortageCharBefore(QStringLiteral("("));
        totaal->Formatting().SetShortageCharAfter(QStringLiteral(")"));
        TCell* op20 = blad.GetCell(2 + Periodes, r);
        op20->SetCode(QStringLiteral("ScaledPoint(Trunc(%1), 20)").arg(naam(1 + Periodes, r)));
        op20->Formatting().SetAppendScale(true);
        op20->Formatting().SetScaleSep(QStringLiteral("/"));
        op20->Formatting().SetScale(20);
        blad.GetCell(3 + Periodes, r)->SetCode(QStringLiteral("Opmerking('%1', 'P0')").arg(vak));
    }
    // The block total: the mean of the subject totals.
    QStringList paren;
    // Every subject total gets weight 1, so no subject weighs more than another.
    for (int r = 1; r <= Vakken; ++r)
        paren << QStringLiteral("Trunc(%1)").arg(naam(1 + Periodes, r)) << QStringLiteral("1");
    blad.GetCell(1 + Periodes, Vakken + 1)->SetCode(QStringLiteral("ScaledSum([%1])").arg(paren.join(QLatin1Char(','))));
    // Comes after all SetCode, SetStyleCode and SetTekortCode calls, since the scripts are what is
    // compiled.
    blad.Compile();
    blad.LoadMachineCode();
}

void BM_AlleCellenVanDeKlas(benchmark::State& state)
{
    // The sheet is built and compiled before the timed loop, so the figure covers cell calculation
    // alone.
    TRekenBlad blad;
    VulKlas(*blad.Punten());
    MaakBlad(blad);
    qint64 cellen = 0;
    for (auto _ : state) {
        for (int l = 0; l < Leerlingen; ++l) {
            // The scripts name no pupil; this choice is what makes the same compiled sheet give
            // another report. One pass covers 40 * 8 * 14 = 4480 cells.
            blad.Punten()->SetCurrentLeerling(l);
            for (int c = 0; c < blad.ColCount(); ++c) {
                for (int r = 0; r < blad.RowCount(); ++r) {
                    TFontDef font;
                    qint32 kleur = 0;
                    // Keeps the optimiser from dropping a calculation whose result is not used.
                    benchmark::DoNotOptimize(blad.CalcCellData(c, r, font, kleur, true, true));
                    ++cellen;
                }
            }
        }
    }
    state.SetItemsProcessed(cellen);
}
BENCHMARK(BM_AlleCellenVanDeKlas)->Unit(benchmark::kMillisecond);

void BM_CompileerBlad(benchmark::State& state)
{
    TRekenBlad blad;
    VulKlas(*blad.Punten());
    MaakBlad(blad);
    for (auto _ : state) {
        // MaakBlad has already compiled the sheet once, so the first pass too starts by clearing a
        // loaded program.
        blad.ClearProgram();
        blad.Compile();
        blad.LoadMachineCode();
    }
}
BENCHMARK(BM_CompileerBlad)->Unit(benchmark::kMillisecond);

} // namespace
