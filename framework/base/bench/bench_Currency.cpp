/*
 * Times Currency addition, multiplication, division and conversion from double over the same 1024
 * pseudo-random amounts. Each benchmark prepares its input before the timed loop and reports items
 * processed, so results read as cost per row.
 */
#include "rtl/Currency.h"

#include <benchmark/benchmark.h>

#include <vector>

// Amount columns are summed, multiplied by rates and divided into shares row
// by row; these loops show what one step costs.

namespace {

std::vector<Currency> Amounts(int n)
{
    std::vector<Currency> v;
    v.reserve(n);
    qint64 raw = 12345;
    for (int i = 0; i < n; ++i) {
        // The product stays below 2^47, so qint64 can't overflow, and the fixed seed repeats the
        // same column on every run.
        raw = (raw * 48271) % 2147483647;
        // Raw units are ten-thousandths, giving -5000.0000 to 4999.9999. The first step yields
        // 595905495, hence raw 45905495, or 4590.5495.
        v.push_back(Currency::FromRaw(raw % 100000000 - 50000000));
    }
    return v;
}

constexpr int kRows = 1024;

void BM_CurrencyAdd(benchmark::State& state)
{
    const auto values = Amounts(kRows);
    for (auto _ : state) {
        Currency sum;
        for (const Currency& c : values)
            sum += c;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_CurrencyAdd);

void BM_CurrencyMultiply(benchmark::State& state)
{
    const auto values = Amounts(kRows);
    const Currency rate = Currency::FromRaw(12100); // 1.21
    for (auto _ : state) {
        for (const Currency& c : values)
            benchmark::DoNotOptimize(c * rate);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_CurrencyMultiply);

void BM_CurrencyDivide(benchmark::State& state)
{
    const auto values = Amounts(kRows);
    const Currency divisor = Currency::FromRaw(30000); // 3
    for (auto _ : state) {
        for (const Currency& c : values)
            benchmark::DoNotOptimize(c / divisor);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_CurrencyDivide);

void BM_CurrencyFromDouble(benchmark::State& state)
{
    std::vector<double> doubles;
    for (const Currency& c : Amounts(kRows))
        doubles.push_back(c.ToDouble() / 3);
    for (auto _ : state) {
        for (double d : doubles)
            benchmark::DoNotOptimize(Currency::FromDouble(d));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_CurrencyFromDouble);

} // namespace
