/*
 * Times formatting text, integers, floats and currency amounts, and parsing floats back from text.
 * The first two benchmarks make one call per iteration; the others walk 256 prepared values and
 * report items processed, so compare those by item rate, not by iteration time.
 */
#include "rtl/Currency.h"
#include "rtl/Format.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <vector>

// Lists and reports format every row of a grid: a message with a name and a
// number, a score with "%5.2f", an amount with "#,##0.00". These show what
// one cell costs.

namespace {

constexpr int kRows = 256;

std::vector<double> Scores()
{
    std::vector<double> v;
    v.reserve(kRows);
    qint64 seed = 12345;
    for (int i = 0; i < kRows; ++i) {
        seed = (seed * 48271) % 2147483647;
        // Three decimals between -1000.000 and 999.999, so "%5.2f" has a digit to round away. The
        // first seed, 595905495, gives 905.495.
        v.push_back(double(seed % 2000000 - 1000000) / 1000.0);
    }
    return v;
}

void BM_FormatTextAndInteger(benchmark::State& state)
{
    const QString pattern = QStringLiteral("Leerling %s %s (%d)");
    const QString name = QStringLiteral("Peeters");
    const QString first = QStringLiteral("Jan");
    int id = 0;
    for (auto _ : state) {
        // The id changes on each pass, so the text is never the same twice in a row.
        benchmark::DoNotOptimize(Sysutils::Format(pattern, {name, first, ++id}));
    }
}
BENCHMARK(BM_FormatTextAndInteger);

void BM_FormatZeroPadded(benchmark::State& state)
{
    const QString pattern = QStringLiteral("%.2d/%.2d/%.4d %.10x");
    int i = 0;
    for (auto _ : state) {
        ++i;
        // The remainders keep day in 1..28, month in 1..12 and year in 2000..2029; the first pass
        // formats 2, 2, 2001 and 1.
        benchmark::DoNotOptimize(Sysutils::Format(pattern, {i % 28 + 1, i % 12 + 1, 2000 + i % 30, i}));
    }
}
BENCHMARK(BM_FormatZeroPadded);

void BM_FormatFixedFloat(benchmark::State& state)
{
    const auto values = Scores();
    const QString pattern = QStringLiteral("%5.2f");
    for (auto _ : state) {
        for (double v : values)
            benchmark::DoNotOptimize(Sysutils::Format(pattern, {v}));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FormatFixedFloat);

void BM_FormatFloatThousands(benchmark::State& state)
{
    const auto values = Scores();
    const QString pattern = QStringLiteral("#,##0.00");
    for (auto _ : state) {
        // Scaling by 1000 brings amounts up to a million, so the thousands separator is really
        // exercised.
        for (double v : values)
            benchmark::DoNotOptimize(Sysutils::FormatFloat(pattern, v * 1000));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FormatFloatThousands);

void BM_FormatCurrThousands(benchmark::State& state)
{
    const auto values = Scores();
    std::vector<Currency> amounts;
    amounts.reserve(values.size());
    for (double v : values)
        amounts.push_back(Currency::FromRaw(qint64(v * 10000000)));
    const QString pattern = QStringLiteral("#,##0.00");
    for (auto _ : state) {
        for (Currency c : amounts)
            benchmark::DoNotOptimize(Sysutils::FormatCurr(pattern, c));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FormatCurrThousands);

void BM_StrToFloat(benchmark::State& state)
{
    const auto values = Scores();
    std::vector<QString> texts;
    texts.reserve(values.size());
    for (double v : values)
        texts.push_back(Sysutils::FloatToStr(v));
    for (auto _ : state) {
        for (const QString& t : texts)
            benchmark::DoNotOptimize(Sysutils::StrToFloat(t));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_StrToFloat);

} // namespace
