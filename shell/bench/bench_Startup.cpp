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
//
// The second case is a school's desktop: a session bus of the benchmark's
// own (dbus-daemon) with accessibility on, so both programs talk to the
// accessibility bus the session bus starts for them.

#include "Embeddedserver.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <memory>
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

// A session bus for the time of one benchmark, ended with it.
class TSessionBus
{
public:
    TSessionBus()
    {
        FDaemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                      QStringLiteral("--print-address=1")});
        if (!FDaemon.waitForStarted(10000))
            throw std::runtime_error("dbus-daemon does not start");
        while (!FDaemon.canReadLine() && FDaemon.waitForReadyRead(10000)) {
        }
        Address = QString::fromLocal8Bit(FDaemon.readLine()).trimmed();
        if (Address.isEmpty())
            throw std::runtime_error("dbus-daemon gave no address");
    }
    ~TSessionBus()
    {
        FDaemon.terminate();
        if (!FDaemon.waitForFinished(5000))
            FDaemon.kill();
    }

    QString Address;

private:
    QProcess FDaemon;
};

void Measure(benchmark::State& state, bool desktop)
{
    std::unique_ptr<TSessionBus> bus;
    if (desktop)
        bus = std::make_unique<TSessionBus>();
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
    if (bus) {
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus->Address);
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    } else {
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        environment.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
    }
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

void BM_StartToLoginBesideBareQt(benchmark::State& state)
{
    Measure(state, false);
}

void BM_StartToLoginOnADesktopWithAccessibility(benchmark::State& state)
{
    Measure(state, true);
}

} // namespace

BENCHMARK(BM_StartToLoginBesideBareQt)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
BENCHMARK(BM_StartToLoginOnADesktopWithAccessibility)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
