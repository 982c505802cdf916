// The generic list report of 2000 rows: laying out alone and all the way to
// a PDF file. The rows-per-second counter is the figure to watch.

#include "db/Db.h"
#include "report/Preparedreport.h"
#include "report/Reportrender.h"
#include "rtl/Currency.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QDate>
#include <QTemporaryDir>

#include <memory>

namespace {

// Makes the one QGuiApplication that fonts and PDF painting in Qt rely on. If an application
// object already exists, that one is kept and nothing is set up, so both benchmarks can call this.
void EnsureApplication()
{
    static std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance()) {
        // Qt reads this variable while the application object is constructed, so it has to be set
        // first. The offscreen platform lets the benchmark run without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication keeps references to argc and argv for its whole life, so these are
        // static and outlive this call.
        static int argc = 1;
        static char name[] = "framework_bench";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
}

// The field numbers 0 to 5 used in the loop follow the order of the FieldDefs calls, so a field
// added in between shifts the ones after it.
std::unique_ptr<TDataSet> MakeRows(int count)
{
    auto ds = std::make_unique<TDataSet>();
    ds->FieldDefs().Add(QStringLiteral("LL_ID"), TFieldType::ftInteger);
    ds->FieldDefs().Add(QStringLiteral("LL_NAAM"), TFieldType::ftString, 40);
    ds->FieldDefs().Add(QStringLiteral("LL_VOORNAAM"), TFieldType::ftString, 30);
    ds->FieldDefs().Add(QStringLiteral("KL_CODE"), TFieldType::ftString, 6);
    ds->FieldDefs().Add(QStringLiteral("LL_GEBOORTEDATUM"), TFieldType::ftDate);
    ds->FieldDefs().Add(QStringLiteral("SALDO"), TFieldType::ftCurrency);
    ds->CreateDataSet();
    for (int i = 0; i < count; ++i) {
        ds->Append();
        ds->Fields(0)->SetAsInteger(i + 1);
        ds->Fields(1)->SetAsString(QStringLiteral("Vandenbroucke-%1").arg(i));
        ds->Fields(2)->SetAsString(QStringLiteral("Marie-Louise"));
        // Row 7 gets "2D": 1 + 7 % 6 is 2 and 'A' + 7 % 4 is 'D'. The codes repeat every 12 rows.
        ds->Fields(3)->SetAsString(QStringLiteral("%1%2").arg(1 + i % 6).arg(QChar(u'A' + i % 4)));
        ds->Fields(4)->SetAsDate(QDate(2008, 1, 1).addDays(i));
        // The cast comes before the multiplication, so the product is 64-bit; as an int it would
        // overflow from row 173956 on.
        ds->Fields(5)->SetAsCurrency(Currency::FromRaw(qint64(i) * 12345));
        ds->Post();
    }
    ds->First();
    return ds;
}

// The rows are built before the timed loop and reused by each iteration, so only the layout is
// measured.
void BM_ListReportPrepare(benchmark::State& state)
{
    EnsureApplication();
    auto rows = MakeRows(int(state.range(0)));
    for (auto _ : state) {
        TPreparedReport report = Reportrender::PrepareListReport(*rows, QStringLiteral("Leerlingenlijst"));
        // Uses the result, so the compiler cannot drop the work as unneeded.
        benchmark::DoNotOptimize(report.Pages.size());
    }
    // kIsRate divides the total by the elapsed time: 50 iterations of 2000 rows count as 100000
    // rows.
    state.counters["rows/s"] = benchmark::Counter(double(state.range(0)) * double(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ListReportPrepare)->Arg(2000)->Unit(benchmark::kMillisecond);

// Each iteration exports to the same path in a temporary folder, which is removed with its
// contents when the function returns.
void BM_ListReportToPdf(benchmark::State& state)
{
    EnsureApplication();
    auto rows = MakeRows(int(state.range(0)));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lijst.pdf"));
    for (auto _ : state) {
        TPreparedReport report = Reportrender::PrepareListReport(*rows, QStringLiteral("Leerlingenlijst"));
        Preparedreport::ExportToPDF(report, file);
        // Set inside the loop because the report lives only there; each iteration overwrites the
        // figure, so the last one is shown.
        state.counters["pages"] = double(report.PageCount());
    }
    state.counters["rows/s"] = benchmark::Counter(double(state.range(0)) * double(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ListReportToPdf)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
