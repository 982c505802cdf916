// Two sessions on one database file: while one runs a long free select of a
// report, the other's short calls go on. The long select reads outside the
// server's lock (WAL), so the short calls wait for no more than their turn.
//
//   build/bin/server_bench
//
// ShortCallBesideLongSelect prints the long select's time (LongSelect_ms)
// and the short calls' mean and longest time meanwhile (ShortCall_ms,
// ShortCallMax_ms) and how many it made (ShortCallsPerSelect); ShortCallAlone
// is the short call on an idle server.

#include "Embeddedserver.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using TClock = std::chrono::steady_clock;

const QString LongSelect = QStringLiteral(
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000000) "
    "SELECT SUM(i % 7), COUNT(*) FROM n");

double Milliseconds(TClock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// A demo school in a database file, with two users signed in.
struct TTwoSessions
{
    TTwoSessions()
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "server_bench";
            static char* argv[] = {name, nullptr};
            static QCoreApplication application(argc, argv);
        }
        Server = std::make_unique<TEmbeddedServer>(Folder.filePath(QStringLiteral("school.db")));
        Server->SetPasswordIterations(1000);
        Server->CreateUser(QStringLiteral("rapporten"), QStringLiteral("rapporten-1"), true);
        Server->CreateUser(QStringLiteral("secretariaat"), QStringLiteral("secretariaat-1"), true);
        Server->CreateDemoSchool();
        Reports = Server->NewSession();
        Reports->ValidateUser(QStringLiteral("rapporten"), QStringLiteral("rapporten-1"));
        Office = Server->NewSession();
        Office->ValidateUser(QStringLiteral("secretariaat"), QStringLiteral("secretariaat-1"));
    }

    void ShortCall() { benchmark::DoNotOptimize(Office->GetRecords(QStringLiteral("DSPSchooljaren"), {})); }

    QTemporaryDir Folder;
    std::unique_ptr<TEmbeddedServer> Server;
    std::unique_ptr<TEmbeddedSession> Reports;
    std::unique_ptr<TEmbeddedSession> Office;
};

TTwoSessions& Sessions()
{
    static TTwoSessions sessions;
    return sessions;
}

void ShortCallAlone(benchmark::State& state)
{
    TTwoSessions& s = Sessions();
    for (auto _ : state)
        s.ShortCall();
}
BENCHMARK(ShortCallAlone)->Unit(benchmark::kMillisecond);

void ShortCallBesideLongSelect(benchmark::State& state)
{
    TTwoSessions& s = Sessions();
    double longTotal = 0;
    double shortTotal = 0;
    double shortMax = 0;
    int shortCalls = 0;
    for (auto _ : state) {
        std::atomic<bool> done{false};
        TClock::duration longTime{};
        std::thread report([&] {
            const TClock::time_point start = TClock::now();
            benchmark::DoNotOptimize(s.Reports->OpenFreeSelect(LongSelect, {}, 0));
            longTime = TClock::now() - start;
            done = true;
        });
        // Let the report start before the office calls.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        while (!done) {
            const TClock::time_point start = TClock::now();
            s.ShortCall();
            const double ms = Milliseconds(TClock::now() - start);
            shortTotal += ms;
            shortMax = std::max(shortMax, ms);
            ++shortCalls;
        }
        report.join();
        longTotal += Milliseconds(longTime);
    }
    state.counters["LongSelect_ms"] = longTotal / double(state.iterations());
    state.counters["ShortCall_ms"] = shortCalls > 0 ? shortTotal / shortCalls : 0.0;
    state.counters["ShortCallMax_ms"] = shortMax;
    state.counters["ShortCallsPerSelect"] = double(shortCalls) / double(state.iterations());
}
BENCHMARK(ShortCallBesideLongSelect)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
