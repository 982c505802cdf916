// Many clients at once on one qumoserver over loopback TLS: each client
// (a user of its own, on a server with 16 workers) signs in and, for the set time, reads the pupils (half of its calls),
// adds a job row of its own (a quarter), changes one pupil that every client
// changes (a tenth; the loser of a race gets the server's conflict message
// and reads the pupils again, a call of its own, before its next change),
// and runs the class-list job (the rest). At the end every row a client was
// told was written is there exactly once.
//
//   build/bin/qumoservice_bench                         50 clients, 60 seconds
//   QUMO_LOAD_CLIENTS=10 QUMO_LOAD_SECONDS=5 build/bin/qumoservice_bench
//   QUMO_PG_DURABLE=1 QUMO_LOAD_SHARED_USER=1 QUMO_LOAD_CLIENTS=40 QUMO_LOAD_WORKERS=8 build/bin/qumoservice_bench
//       the harder setting: PostgreSQL with every commit on disk and full
//       page writes, reached over TCP on loopback, and all clients one user
//
// The same load runs over a school database file (SQLite) and over
// PostgreSQL (a database on the program's private cluster, made as the
// server tests make theirs; skipped without PostgreSQL), and beside them
// plain PostgreSQL: as many connections straight to the database running
// the statements the server runs for those calls (the provider's select,
// the draw of a job row's id and its insert, the checked update of the pupil,
// the class list job's select and rows), each kept prepared as the server
// keeps them, without TLS, sessions or rights: what the database itself gives.
//
// Counters: calls per second (Calls_per_s), the 50th and 99th percentile of a
// call's time (P50_ms, P99_ms), writes, conflicts, and errors other than
// conflicts (UnexpectedErrors, LostWrites, DuplicateWrites: all 0 when sound).

#include "Qumoservice.h"
#include "Testserver.h"
#include "db/Netappserver.h"

#include <benchmark/benchmark.h>

#include "Pggenerators.h"
#include "Providercatalog.h"
#include "Sqldialect.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QDateTime>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <random>
#include <thread>

namespace {

using TClock = std::chrono::steady_clock;

const QString RowChanged = QStringLiteral("Het record werd intussen door een andere gebruiker gewijzigd of verwijderd");

int EnvInt(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

void Percentiles(benchmark::State& state, std::vector<double>& times, qint64 calls, int seconds, int clients)
{
    std::sort(times.begin(), times.end());
    const auto percentile = [&](double p) { return times.empty() ? 0.0 : times[size_t(p * double(times.size() - 1))]; };
    state.counters["Clients"] = clients;
    state.counters["Calls_per_s"] = double(calls) / seconds;
    state.counters["P50_ms"] = percentile(0.50);
    state.counters["P99_ms"] = percentile(0.99);
}

// A school database: a file, or a new PostgreSQL database (nullptr and the
// benchmark skipped when there is none).
std::unique_ptr<TTestServer> School(benchmark::State& state, const QTemporaryDir& dir, bool postgres)
{
    if (!postgres)
        return std::make_unique<TTestServer>(dir.filePath(QStringLiteral("school.db")));
    QString error;
    if (Testsupport::NewPostgresDatabase(false, &error).Database.isEmpty()) {
        state.SkipWithError(("no PostgreSQL: " + error).toStdString().c_str());
        return nullptr;
    }
    // The test server's ":memory:" is a new PostgreSQL database when asked.
    qputenv("QUMO_TEST_POSTGRES", "1");
    auto server = std::make_unique<TTestServer>(QStringLiteral(":memory:"));
    qunsetenv("QUMO_TEST_POSTGRES");
    return server;
}

void BM_ManyClients(benchmark::State& state, bool postgres)
{
    const int clients = EnvInt("QUMO_LOAD_CLIENTS", 50);
    const int seconds = EnvInt("QUMO_LOAD_SECONDS", 60);
    QTemporaryDir dir;
    const std::unique_ptr<TTestServer> school = School(state, dir, postgres);
    if (!school)
        return;
    TTestServer& server = *school;
    TServiceConfig config;
    config.Address = QStringLiteral("127.0.0.1");
    config.Port = 0;
    config.DataFolder = dir.path();
    config.Workers = EnvInt("QUMO_LOAD_WORKERS", 16);
    config.NetworkThreads = EnvInt("QUMO_LOAD_NETWORK_THREADS", 0);
    TQumoService service(server.Server(), config);
    service.Start();
    const qint64 pupil = server.Session()->GetRecords(QStringLiteral("DSPLeerlingen"), {}).Rows.first().first().toLongLong();
    // Every client is a user of its own, as the desks of a school are, or
    // all share one (QUMO_LOAD_SHARED_USER), as a secretariat does.
    const bool shared = EnvInt("QUMO_LOAD_SHARED_USER", 0) > 0;
    const auto user = [shared](int c) { return QStringLiteral("bureau%1").arg(shared ? 0 : c); };
    for (int c = 0; c < (shared ? 1 : clients); ++c)
        server.Server().CreateUser(user(c), TTestServer::AdminPassword, true);

    std::mutex lock;
    std::vector<double> times;
    std::atomic<qint64> calls{0}, writes{0}, conflicts{0}, unexpected{0};
    QList<std::pair<qint64, qint64>> written; // job id, rows the client was told were written

    for (auto _ : state) {
        const TClock::time_point end = TClock::now() + std::chrono::seconds(seconds);
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c) {
            threads.emplace_back([&, c] {
                TNetworkServerOptions options;
                options.Host = config.Address;
                options.Port = service.Port();
                options.Fingerprint = service.Fingerprint();
                TNetworkAppServer client(options);
                std::vector<double> own;
                qint64 job = 0, rows = 0, changes = 0;
                QString name;
                std::mt19937 random(c);
                const auto timed = [&](auto call) {
                    const TClock::time_point start = TClock::now();
                    try {
                        call();
                    } catch (const EServerError& e) {
                        if (e.Message() == RowChanged)
                            ++conflicts;
                        else
                            ++unexpected;
                    }
                    own.push_back(std::chrono::duration<double, std::milli>(TClock::now() - start).count());
                    ++calls;
                };
                timed([&] { client.ValidateUser(user(c), TTestServer::AdminPassword); });
                timed([&] { job = client.GetNewID(QStringLiteral("GEN_JOBID")); });
                while (TClock::now() < end) {
                    const int pick = int(random() % 100);
                    if (pick < 50) {
                        timed([&] { client.GetRecords(QStringLiteral("DSPLeerlingen"), {}); });
                    } else if (pick < 75) {
                        timed([&] {
                            TUpdateRecord r;
                            r.Kind = TUpdateKind::ukInsert;
                            r.NewValues = {{QStringLiteral("J_JOBID"), job}, {QStringLiteral("J_JOBTYPE"), 1},
                                           {QStringLiteral("J_INTEGER1"), rows + 1}};
                            const TApplyResult result = client.ApplyUpdates(QStringLiteral("DSPInsertJobdata"), {}, {r}, 0);
                            if (result.Errors.isEmpty()) {
                                ++rows;
                                ++writes;
                            } else {
                                ++unexpected;
                            }
                        });
                    } else if (pick < 85) {
                        // The pupil read again (at the start and after a
                        // conflict) is a call of its own, timed as one.
                        bool read = true;
                        if (name.isNull()) {
                            read = false;
                            timed([&] {
                                const TDataPacket packet = client.GetRecords(QStringLiteral("DSPLeerlingen"), {});
                                for (const QVariantList& row : packet.Rows) {
                                    if (row.at(packet.FieldIndex(QStringLiteral("LL_ID"))).toLongLong() == pupil)
                                        name = row.at(packet.FieldIndex(QStringLiteral("LL_NAAM"))).toString();
                                }
                                read = true;
                            });
                        }
                        if (read) {
                            timed([&] {
                                const QString next = QStringLiteral("Naam %1-%2").arg(c).arg(++changes);
                                TUpdateRecord r;
                                r.Kind = TUpdateKind::ukModify;
                                r.OldValues = {{QStringLiteral("LL_ID"), pupil}, {QStringLiteral("LL_NAAM"), name}};
                                r.NewValues = {{QStringLiteral("LL_NAAM"), next}};
                                const TApplyResult result = client.ApplyUpdates(QStringLiteral("DSPLeerlingen"), {}, {r}, -1);
                                if (result.Errors.isEmpty()) {
                                    name = next;
                                    ++writes;
                                } else if (result.Errors.first().Message == RowChanged) {
                                    // Another client changed it first: read again.
                                    name = QString();
                                    ++conflicts;
                                } else {
                                    ++unexpected;
                                }
                            });
                        }
                    } else {
                        timed([&] {
                            client.ExecuteJob(14, int(job), QVariantList{1, QDate(2025, 10, 1), 2});
                        });
                    }
                }
                std::lock_guard<std::mutex> guard(lock);
                times.insert(times.end(), own.begin(), own.end());
                written << std::pair{job, rows};
            });
        }
        for (std::thread& t : threads)
            t.join();
    }
    service.Stop();

    qint64 lostWrites = 0, duplicates = 0;
    for (const auto& [job, rows] : std::as_const(written)) {
        QSqlQuery q = server.Session()->Exec(
            QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT J_INTEGER1) FROM JOBDATA WHERE J_JOBID = :JOB AND J_JOBTYPE = 1"),
            {{QStringLiteral("JOB"), job}});
        q.next();
        lostWrites += std::max<qint64>(0, rows - q.value(1).toLongLong());
        duplicates += q.value(0).toLongLong() - q.value(1).toLongLong();
    }
    Percentiles(state, times, calls, seconds, clients);
    state.counters["Writes"] = double(writes);
    state.counters["Conflicts"] = double(conflicts);
    state.counters["UnexpectedErrors"] = double(unexpected);
    state.counters["LostWrites"] = double(lostWrites);
    state.counters["DuplicateWrites"] = double(duplicates);
}
BENCHMARK_CAPTURE(BM_ManyClients, SQLite, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_ManyClients, PostgreSQL, true)->Iterations(1)->Unit(benchmark::kSecond);

// The same statements straight on PostgreSQL, one connection per client.
void BM_PlainPostgres(benchmark::State& state)
{
    const int clients = EnvInt("QUMO_LOAD_CLIENTS", 50);
    const int seconds = EnvInt("QUMO_LOAD_SECONDS", 60);
    QString error;
    const TPostgresSettings database = Testsupport::NewPostgresDatabase(true, &error);
    if (database.Database.isEmpty()) {
        state.SkipWithError(("no PostgreSQL: " + error).toStdString().c_str());
        return;
    }
    // The pupils' provider as the server runs it: translated, every
    // parameter cast to its declared type and bound to its default.
    TProviderCatalog catalog;
    catalog.LoadResources();
    const TCatalogEntry* pupils = catalog.Find(TCatalogKind::ckProvider, QStringLiteral("DSPLeerlingen"));
    const TCompiledSql select = Providercatalog::CompileSql(
        Sqldialect::Translate(pupils->Sql, Sqldialect::TDialect::PostgreSQL), [&](const QString& name) {
            const TCatalogParam* param = pupils->FindParam(name);
            return QStringLiteral("CAST(? AS %1)")
                .arg(param ? Sqldialect::PostgresType(param->DataType) : Sqldialect::BuiltinPostgresType(name));
        });
    QVariantList selectValues;
    for (const QString& name : select.Names) {
        const TCatalogParam* param = pupils->FindParam(name);
        selectValues << (param ? Providercatalog::ToSqlValue(param->DataType, param->Size, param->Default) : QVariant());
    }

    std::mutex lock;
    std::vector<double> times;
    std::atomic<qint64> calls{0}, unexpected{0};
    for (auto _ : state) {
        const TClock::time_point end = TClock::now() + std::chrono::seconds(seconds);
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c) {
            threads.emplace_back([&, c] {
                const QString name = QStringLiteral("plain%1").arg(c);
                std::vector<double> own;
                {
                    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
                    db.setHostName(database.Host);
                    if (database.Port > 0)
                        db.setPort(database.Port);
                    db.setDatabaseName(database.Database);
                    db.setUserName(database.User);
                    db.setConnectOptions(database.Options);
                    if (!db.open()) {
                        qWarning("plain PostgreSQL: %s", qPrintable(db.lastError().text()));
                        ++unexpected;
                        return;
                    }
                    QSqlQuery q(db);
                    if (!database.Role.isEmpty())
                        q.exec(QStringLiteral("SET ROLE \"%1\"").arg(database.Role));
                    q.exec(QStringLiteral("SET DateStyle = 'ISO, YMD'"));
                    // Each statement prepared once on the connection, as the
                    // server keeps them.
                    QHash<QString, QSqlQuery> kept;
                    const auto exec = [&](const QString& sql, const QVariantList& values) -> QSqlQuery& {
                        auto it = kept.find(sql);
                        if (it == kept.end()) {
                            it = kept.insert(sql, QSqlQuery(db));
                            it->setForwardOnly(true);
                            it->prepare(sql);
                        }
                        for (int i = 0; i < values.size(); ++i)
                            it->bindValue(i, values.at(i));
                        if (!it->exec() && unexpected++ == 0)
                            qWarning("plain PostgreSQL: %s", qPrintable(it->lastError().text()));
                        return *it;
                    };
                    const auto run = [&](const QString& sql, const QVariantList& values) {
                        QSqlQuery& done = exec(sql, values);
                        while (done.next()) {
                        }
                    };
                    // The server's draw of a job row's id.
                    const auto nextJobRow = [&] {
                        QSqlQuery& drawn = exec(Pggenerators::NextValueStatement(), {QStringLiteral("GEN_JOBDATA")});
                        const qint64 id = drawn.next() ? drawn.value(0).toLongLong() : -1;
                        while (drawn.next()) {
                        }
                        return id;
                    };
                    std::mt19937 random(c);
                    QString pupilName = QStringLiteral("Naam");
                    qint64 changes = 0;
                    while (TClock::now() < end) {
                        const int pick = int(random() % 100);
                        const TClock::time_point start = TClock::now();
                        if (pick < 50) {
                            run(select.Text, selectValues);
                        } else if (pick >= 85) {
                            // The class list job: its rows made again.
                            const qint64 job = 2000000 + c;
                            db.transaction();
                            run(QStringLiteral("DELETE FROM JOBDATA WHERE J_JOBTYPE = 14 AND J_JOBID = ? AND J_TYPERECORD = 2"),
                                {job});
                            QList<QVariantList> classes;
                            const QDate day(2025, 10, 1);
                            QSqlQuery& list = exec(QStringLiteral(
                                "SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, "
                                "  (SELECT COUNT(*) FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                                "    WHERE KG_KLAS_FK = KL_ID AND LB_VAN <= CAST(? AS DATE) AND LB_TOT >= CAST(? AS DATE)) "
                                "FROM KLAS JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK "
                                "WHERE KL_INSTELLING_FK = CAST(? AS BIGINT) "
                                "  AND CAST(? AS DATE) BETWEEN SJ_GELDIGVAN AND COALESCE(SJ_GELDIGEXT, SJ_GELDIGTOT) "
                                "ORDER BY KL_CODE"),
                                                   {day, day, 1, day});
                            while (list.next())
                                classes << QVariantList{list.value(0), list.value(3), list.value(1), list.value(2)};
                            for (const QVariantList& klas : std::as_const(classes)) {
                                const qint64 id = nextJobRow();
                                run(QStringLiteral("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, "
                                                   "J_INTEGER2, J_SHORTTEXT1, J_LONGTEXT1, J_BOOLEAN1) VALUES (?, ?, 14, 2, "
                                                   "?, ?, ?, ?, '-')"),
                                    {id, job, klas.at(0), klas.at(1), klas.at(2), klas.at(3)});
                            }
                            db.commit();
                        } else if (pick < 75) {
                            db.transaction();
                            const qint64 id = nextJobRow();
                            run(QStringLiteral("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1) "
                                               "VALUES (?, ?, 1, 0, ?)"),
                                {id, qint64(1000000 + c), changes});
                            db.commit();
                        } else {
                            const QString next = QStringLiteral("Naam %1-%2").arg(c).arg(++changes);
                            db.transaction();
                            run(QStringLiteral("UPDATE LEERLING SET LL_NAAM = ?, LL_VERANDERDDOOR = ?, LL_VERANDERDOP = ? "
                                               "WHERE LL_ID = 1 AND LL_NAAM IS NOT DISTINCT FROM ?"),
                                {next, QStringLiteral("admin"), QDateTime::currentDateTime(), pupilName});
                            db.commit();
                            pupilName = next;
                        }
                        own.push_back(std::chrono::duration<double, std::milli>(TClock::now() - start).count());
                        ++calls;
                        ++changes;
                    }
                    kept.clear();
                    q = QSqlQuery();
                    db.close();
                }
                QSqlDatabase::removeDatabase(name);
                std::lock_guard<std::mutex> guard(lock);
                times.insert(times.end(), own.begin(), own.end());
            });
        }
        for (std::thread& t : threads)
            t.join();
    }
    Percentiles(state, times, calls, seconds, clients);
    state.counters["UnexpectedErrors"] = double(unexpected);
}
BENCHMARK(BM_PlainPostgres)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
