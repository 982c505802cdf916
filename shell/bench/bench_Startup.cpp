// The start of the program, from exec to its login window, beside a bare Qt
// program that shows a main window and a dialog. Both run with the start-up
// probe (Startupprobe.h), which ends them once their dialog has painted,
// one after the other in each iteration, so a busy machine slows both
// alike. The counters give each program's mean start and their ratio.
//
// Run on a display: by default the programs get the offscreen platform; on
// a virtual display start Xvfb first, e.g.
//     Xvfb :99 & DISPLAY=:99 QT_QPA_PLATFORM=xcb build/bin/startup_bench
// The program's database is made once, with an administrator, in a folder of
// the benchmark's own, so every start reaches the login window.

#include "Embeddedserver.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

double StartMs(const QString& program, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    if (!process.waitForFinished(60000))
        throw std::runtime_error("the program did not reach its dialog within a minute");
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (!process.readAll().contains("startup-probe: dialog painted"))
        throw std::runtime_error(("no dialog painted by " + program).toStdString());
    return ms;
}

void BM_StartToLoginBesideBareQt(benchmark::State& state)
{
    QTemporaryDir data;
    QTemporaryDir config;
    {
        TEmbeddedServer server(data.filePath(QStringLiteral("qumo.db")));
        server.CreateUser(QStringLiteral("admin"), QStringLiteral("beheerder-start"), true);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUMO_STARTUP_PROBE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QUMO_DATA_DIR"), data.path());
    environment.insert(QStringLiteral("QUMO_CONFIG_DIR"), config.path());
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString bin = QStringLiteral(QUMO_BIN_DIR);
    const QString program = bin + QStringLiteral("/qumoadmin");
    const QString bare = bin + QStringLiteral("/startup_bare");

    // The first start of each warms the file cache.
    StartMs(program, environment);
    StartMs(bare, environment);

    double programMs = 0;
    double bareMs = 0;
    for (auto _ : state) {
        programMs += StartMs(program, environment);
        bareMs += StartMs(bare, environment);
    }
    const double n = double(state.iterations());
    state.counters["qumoadmin_ms"] = programMs / n;
    state.counters["bare_qt_ms"] = bareMs / n;
    state.counters["ratio"] = programMs / bareMs;
}

} // namespace

BENCHMARK(BM_StartToLoginBesideBareQt)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
