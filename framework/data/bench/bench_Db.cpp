/*
 * Times loading, locating, editing, filtering and sorting on an in-memory dataset of 100,000
 * generated rows. The benchmarks draw on one packet that is built on first use; apart from the
 * loading benchmark, they load it into their own dataset before the timed loop, so edits, filters
 * and orders do not carry over to the next benchmark.
 */
#include "db/Db.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QString>

// Screens open provider datasets of up to 100,000 rows (all pupils of a
// school group over the years) and then locate, filter and sort them; these
// are the steps a user waits for.

namespace {

constexpr int kRows = 100000;

const TDataPacket& BigPacket()
{
    // Built by the first call and kept for the run. Callers fetch it before their loop, so
    // generating the rows is not timed.
    static const TDataPacket packet = [] {
        TDataPacket p;
        // The values in each row below are matched to these fields by position, so a change here
        // needs the same change there.
        p.Fields = {
            {QStringLiteral("LL_ID"), TFieldType::ftInteger, 0, true, false, true},
            {QStringLiteral("LL_NAAM"), TFieldType::ftString, 40, true, false, false},
            {QStringLiteral("LL_VOORNAAM"), TFieldType::ftString, 40, false, false, false},
            {QStringLiteral("KL_ID"), TFieldType::ftInteger, 0, false, false, false},
            {QStringLiteral("LL_GEBOORTEDATUM"), TFieldType::ftDate, 0, false, false, false},
            {QStringLiteral("LL_SALDO"), TFieldType::ftCurrency, 0, false, false, false},
            {QStringLiteral("LL_ACTIEF"), TFieldType::ftBoolean, 0, false, false, false},
        };
        static const char* const names[] = {"Peeters", "Janssens", "Maes",   "Jacobs",   "Mertens",
                                            "Willems", "Claes",    "Goossens", "Wouters", "De Smet"};
        // A fixed seed gives the same rows on every run. The arithmetic is unsigned, so overflow
        // simply wraps.
        quint32 seed = 12345;
        auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            // The lowest bits of this kind of generator repeat after a few steps, so they are
            // dropped.
            return seed >> 8;
        };
        p.Rows.reserve(kRows);
        for (int i = 0; i < kRows; ++i) {
            const quint32 r = next();
            // Values in braces are evaluated left to right, which keeps the sequence of draws
            // fixed. The balance is cast to a signed type before the subtraction, so it runs from
            // -500000 to 499999 rather than wrapping.
            p.Rows.append(QVariantList{
                i + 1,
                QStringLiteral("%1 %2").arg(QString::fromLatin1(names[r % 10])).arg(r % 977),
                QStringLiteral("Voornaam%1").arg(next() % 5000),
                int(r % 400),
                QDate(2000, 1, 1).addDays(next() % 6000),
                QVariant(qlonglong(next() % 1000000) - 500000),
                (r & 1) != 0,
            });
        }
        return p;
    }();
    return packet;
}

void BM_DbLoadPacket(benchmark::State& state)
{
    const TDataPacket& packet = BigPacket();
    for (auto _ : state) {
        // A new dataset every round, so its construction and destruction count in the time.
        TDataSet ds;
        ds.LoadFromPacket(packet);
        benchmark::DoNotOptimize(ds.RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DbLoadPacket)->Unit(benchmark::kMillisecond);

void BM_DbLocateKey(benchmark::State& state)
{
    TDataSet ds;
    ds.LoadFromPacket(BigPacket());
    int id = 1;
    for (auto _ : state) {
        // Jumps through the keys: 1 gives 7920, then 18481. The result stays within 1 to 100,000,
        // and the product stays below the int limit.
        id = (id * 7919) % kRows + 1;
        benchmark::DoNotOptimize(ds.Locate(QStringLiteral("LL_ID"), id));
    }
}
BENCHMARK(BM_DbLocateKey);

// Locate, edit and post in a loop, as screens that update rows one by one
// do: the key index must follow the edits rather than be rebuilt.
void BM_DbLocateEditPost(benchmark::State& state)
{
    TDataSet ds;
    ds.LoadFromPacket(BigPacket());
    TField* klas = ds.FieldByName(QStringLiteral("KL_ID"));
    int id = 1;
    for (auto _ : state) {
        id = (id * 7919) % kRows + 1;
        ds.Locate(QStringLiteral("LL_ID"), id);
        ds.Edit();
        // KL_ID is changed, not the key LL_ID, so ids looked up in later rounds still exist.
        klas->SetAsInteger(klas->AsInteger() + 1);
        ds.Post();
    }
}
BENCHMARK(BM_DbLocateEditPost);

void BM_DbLocateText(benchmark::State& state)
{
    TDataSet ds;
    ds.LoadFromPacket(BigPacket());
    // The text finds a row only with both options: "de smet 5" has to match the start of a name
    // such as "De Smet 57".
    for (auto _ : state)
        benchmark::DoNotOptimize(ds.Locate(QStringLiteral("LL_NAAM"), QStringLiteral("de smet 5"),
                                           loCaseInsensitive | loPartialKey));
}
BENCHMARK(BM_DbLocateText)->Unit(benchmark::kMicrosecond);

void BM_DbFilter(benchmark::State& state)
{
    TDataSet ds;
    ds.LoadFromPacket(BigPacket());
    int klas = 0;
    for (auto _ : state) {
        klas = (klas + 37) % 400;
        // The filter text differs from the previous round's. QString::arg fills in %1 and leaves
        // the % after M, which no digit follows, as the LIKE wildcard.
        ds.SetFilter(QStringLiteral("KL_ID = %1 AND LL_ACTIEF = TRUE AND LL_NAAM LIKE 'M%'").arg(klas));
        ds.SetFiltered(true);
        benchmark::DoNotOptimize(ds.RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DbFilter)->Unit(benchmark::kMillisecond);

void BM_DbSort(benchmark::State& state)
{
    TDataSet ds;
    ds.LoadFromPacket(BigPacket());
    static const QString orders[] = {QStringLiteral("LL_NAAM;LL_VOORNAAM"), QStringLiteral("LL_GEBOORTEDATUM DESC"),
                                     QStringLiteral("KL_ID;LL_SALDO")};
    // The argument given at registration is an index into orders; a new order needs its own Arg
    // there.
    const QString order = orders[state.range(0)];
    for (auto _ : state) {
        ds.SetIndexFieldNames(order);
        benchmark::DoNotOptimize(ds.RecNo());
        // Drops the order, so that the next round sorts again instead of being handed the order
        // already set; this step is timed too.
        ds.SetIndexFieldNames(QString());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_DbSort)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
