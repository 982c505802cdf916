// Provider datasets on the embedded server with 100,000 pupils: opening
// compared with a plain SQLite query over the same rows, locating a key
// through the index against a scan of the rows, filtering and sorting.

#include "Testserver.h"

#include "db/Qumoclientdataset.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

namespace {

// Ids run from 1 to this number without gaps, and the locate benchmarks draw from the same range.
constexpr int RowCount = 100000;

// PlainQuery reads these columns by position. LL_ID closes the sort so that pupils with equal
// names have a fixed order.
const QString SelectText = QStringLiteral(
    "SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT, LL_GESLACHT, LL_GEBOORTEDATUM, "
    "LL_VERANDERDDOOR, LL_VERANDERDOP FROM LEERLING ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID");

// The database with the pupils, made once for every benchmark of the run.
struct TPupilDatabase
{
    TPupilDatabase()
        : Server(QStringLiteral(":memory:"), false)
    {
        QSqlDatabase db = Server.Session()->Database();
        // One transaction around all inserts: otherwise SQLite commits each row separately, which
        // takes far longer.
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO LEERLING (LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, "
                                      "LL_VOORNAAMSORT, LL_GESLACHT, LL_GEBOORTEDATUM) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        // The seed is fixed, so repeated runs of one build time the same pupils.
        std::mt19937 random(20250901);
        const QStringList names{"Peeters", "Janssens", "Maes", "Jacobs", "Mertens", "Willems", "Claes", "Goossens",
                                "Wouters", "De Smet", "Dubois", "Hermans", "Vermeulen", "Aerts", "Pauwels"};
        const QStringList firstNames{"Lotte", "Wout", "Noor", "Lars", "Fien", "Seppe", "Marie", "Arthur", "Elise",
                                     "Jules", "Louise", "Mathis", "Ella", "Warre", "Nore", "Rune"};
        for (int id = 1; id <= RowCount; ++id) {
            // 15 names times 1000 numbers give at most 15,000 different names, so many pupils
            // share one and the further sort keys come into play.
            const QString name = names.at(int(random() % names.size())) + QString::number(random() % 1000);
            const QString firstName = firstNames.at(int(random() % firstNames.size()));
            // Values bind by position in the order of the calls, which must follow the column list
            // above; exec makes the next round start at the first placeholder again.
            insert.addBindValue(id);
            insert.addBindValue(name);
            insert.addBindValue(firstName);
            insert.addBindValue(name.toLower());
            insert.addBindValue(firstName.toLower());
            // Odd ids get V, which makes exactly half of an even RowCount; BM_Filter checks that
            // number.
            insert.addBindValue(id % 2 ? QStringLiteral("V") : QStringLiteral("M"));
            // Stored as ISO text, the form in which PlainQuery parses it back.
            insert.addBindValue(QDate(2008, 1, 1).addDays(random() % 3650).toString(Qt::ISODate));
            insert.exec();
        }
        db.commit();
    }

    TTestServer Server;
};

// The first call creates and fills the database. Benchmarks reach it before their timed loop, so
// that the inserts stay out of the measurements.
TPupilDatabase& Pupils()
{
    static TPupilDatabase database;
    return database;
}

// Filled by position from the query, so the members must keep the order of the columns in
// SelectText.
struct TPlainRow
{
    qint64 ID;
    QString Naam, Voornaam, NaamSort, VoornaamSort, Geslacht;
    QDate Geboortedatum;
    QString VeranderdDoor, VeranderdOp;
};

// Converts every column to its type and keeps all rows, so that the baseline covers reading the
// values and not just stepping through the result.
std::vector<TPlainRow> PlainQuery()
{
    std::vector<TPlainRow> rows;
    rows.reserve(RowCount);
    QSqlQuery q(Pupils().Server.Session()->Database());
    // Tells Qt that the rows are read once in order, so it need not keep earlier ones for going
    // back.
    q.setForwardOnly(true);
    q.exec(SelectText);
    while (q.next()) {
        rows.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                        q.value(4).toString(), q.value(5).toString(),
                        QDate::fromString(q.value(6).toString(), Qt::ISODate), q.value(7).toString(),
                        q.value(8).toString()});
    }
    return rows;
}

// One open dataset for the benchmarks that search, filter and sort.
TQumoClientDataSet& OpenPupils()
{
    static std::unique_ptr<TQumoClientDataSet> dataSet;
    // Opened by the first caller and then shared. A benchmark that filters or sorts must undo that
    // before it ends, or the next one measures a different dataset.
    if (!dataSet) {
        dataSet = std::make_unique<TQumoClientDataSet>(QStringLiteral("DSPSelectLeerling"), Pupils().Server.Connection());
        dataSet->SetIDField(QStringLiteral("LL_ID"));
        dataSet->Open();
    }
    return *dataSet;
}

void BM_OpenPlainSqlite(benchmark::State& state)
{
    Pupils();
    for (auto _ : state) {
        std::vector<TPlainRow> rows = PlainQuery();
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * RowCount);
}
BENCHMARK(BM_OpenPlainSqlite)->Unit(benchmark::kMillisecond);

void BM_OpenProvider(benchmark::State& state)
{
    Pupils();
    // The plain query timed in the same run, for the ratio.
    double plain = 1e9;
    // The fastest of three runs is kept, as the one least disturbed by other load; the high
    // starting value makes sure the first run replaces it.
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(PlainQuery().size());
        plain = std::min(plain, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        TQumoClientDataSet dataSet(QStringLiteral("DSPSelectLeerling"), Pupils().Server.Connection());
        dataSet.Open();
        benchmark::DoNotOptimize(dataSet.RecordCount());
        // Stops before the row check and before the dataset is destroyed, so the ratio covers
        // creating, opening and counting. The time that the benchmark library reports includes the
        // rest of the round as well.
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (dataSet.RecordCount() != RowCount)
            state.SkipWithError("wrong number of rows");
    }
    state.SetItemsProcessed(state.iterations() * RowCount);
    state.counters["plain_sqlite_ms"] = plain * 1000;
    // Average seconds per opening divided by the plain query: 3 s over 10 rounds against 0.1 s
    // gives 3. The test on iterations avoids dividing by zero.
    state.counters["ratio_to_sqlite"] = state.iterations() ? total / double(state.iterations()) / plain : 0;
}
BENCHMARK(BM_OpenProvider)->Unit(benchmark::kMillisecond);

void BM_LocateIDIndexed(benchmark::State& state)
{
    TQumoClientDataSet& dataSet = OpenPupils();
    std::mt19937 random(7);
    for (auto _ : state) {
        // Draws from 1 to RowCount, so the id exists and the time is that of a hit.
        // BM_LocateIDRescan uses the same seed and so looks for the same sequence of ids.
        const bool found = dataSet.LocateID(1 + random() % RowCount);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_LocateIDIndexed);

// What locating costs without the index: walking the rows to the id.
void BM_LocateIDRescan(benchmark::State& state)
{
    TQumoClientDataSet& dataSet = OpenPupils();
    // Fetched once, outside the loop; the field gives the value of the current row as the cursor
    // moves.
    TField* id = dataSet.FieldByName(QStringLiteral("LL_ID"));
    std::mt19937 random(7);
    for (auto _ : state) {
        const int wanted = 1 + int(random() % RowCount);
        // Keeps the steps of the walk from being passed on to attached controls. The break below
        // leaves only the inner loop, so the matching EnableControls runs in each round.
        dataSet.DisableControls();
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
            if (id->AsInteger() == wanted)
                break;
        }
        dataSet.EnableControls();
    }
}
BENCHMARK(BM_LocateIDRescan)->Unit(benchmark::kMillisecond);

void BM_Filter(benchmark::State& state)
{
    TQumoClientDataSet& dataSet = OpenPupils();
    for (auto _ : state) {
        dataSet.MaybeApplyFilter(QStringLiteral("LL_GESLACHT = 'V'"));
        if (dataSet.RecordCount() != RowCount / 2)
            state.SkipWithError("wrong filter result");
        // Removing the filter brings back all rows for the next round and for later benchmarks;
        // its cost is part of the time.
        dataSet.MaybeApplyFilter(QString());
    }
    state.SetItemsProcessed(state.iterations() * RowCount);
}
BENCHMARK(BM_Filter)->Unit(benchmark::kMillisecond);

void BM_Sort(benchmark::State& state)
{
    TQumoClientDataSet& dataSet = OpenPupils();
    for (auto _ : state) {
        // With 16 first names some 6,250 pupils share each, so the descending birth date decides
        // many of the comparisons.
        dataSet.Sort(QStringLiteral("LL_VOORNAAM;LL_GEBOORTEDATUM DESC"));
        // Clears the order, so that the next round has to sort again and the shared dataset is
        // left unsorted.
        dataSet.Sort(QString());
    }
    state.SetItemsProcessed(state.iterations() * RowCount);
}
BENCHMARK(BM_Sort)->Unit(benchmark::kMillisecond);

} // namespace
