// Database layer throughput: inserts in one transaction, as the writers of many rows make them
// (db::RowInserter, a statement for a run of rows: one statement a row costs a round trip to a
// server), a grouped query, and reads of one row by its key through the connection and through
// the driver alone, on each engine (PostgreSQL when QUILLMARK_TEST_PG gives a server, as for the
// tests).

#include "platform/db/Connection.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/RowInserter.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Transaction.h"
#include "platform/testing/TestSite.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "bench/Figures.h"
#include "bench/ServerStatistics.h"

#include <benchmark/benchmark.h>

using namespace qm;

namespace {

struct Fixture {
    explicit Fixture(db::Engine engine) : site(engine)
    {
        name = site.createDatabase(QStringLiteral("bench"));
        conn = site.connect(name);
        qm::testing::locked(*conn).execute(db::resolveDdl(
            engine,
            QStringLiteral("CREATE TABLE Line (ID {{AUTOID}}, Code VARCHAR(40), Amount DOUBLE PRECISION, Made TIMESTAMP)")));
    }
    void insert(int rows)
    {
        db::Transaction tx(*conn, db::Transaction::WriteLock);
        db::RowInserter lines(*conn, QStringLiteral("Line"));
        const QStringList columns{QStringLiteral("Code"), QStringLiteral("Amount"), QStringLiteral("Made")};
        for (int i = 0; i < rows; ++i)
            lines.add(columns,
                      {QStringLiteral("1002-%1").arg(i % 50, 2, 10, QLatin1Char('0')), i * 1.25, QDate(2024, 1 + i % 12, 1)});
        lines.flush();
        tx.commit();
    }
    testing::TestSite site;
    QString name;
    std::unique_ptr<db::Connection> conn;
};

void insertRows(benchmark::State& state, db::Engine engine)
{
    Fixture f(engine);
    for (auto _ : state)
        f.insert(static_cast<int>(state.range(0)));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void groupedQuery(benchmark::State& state, db::Engine engine)
{
    Fixture f(engine);
    f.insert(static_cast<int>(state.range(0)));
    bench::analyzeOnServer(*f.conn);
    for (auto _ : state) {
        db::RowSet rs = f.conn->query(
            QStringLiteral("SELECT Code, sum(Amount) AS Total, count(*) AS N FROM Line WHERE Made >= ? AND Made < ? "
                           "GROUP BY Code ORDER BY Code"),
            {QDate(2024, 1, 1), QDate(2025, 1, 1)});
        benchmark::DoNotOptimize(rs.recordCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

const QString kBoundRead = QStringLiteral("SELECT Code FROM Line WHERE ID = ?");
QString writtenRead(int id)
{
    return QStringLiteral("SELECT Amount FROM Line WHERE ID = %1").arg(id);
}

// Reads of one row by its key, bound and written out, as a window's lookups make them: each text
// is checked before it runs and the session after (on a server), and the value comes in a row
// set. The same reads through the driver alone (bareKeyedReads) are what those cost over; a read
// on a server is a round trip on both.
void keyedReads(benchmark::State& state, db::Engine engine)
{
    Fixture f(engine);
    f.insert(1000);
    bench::analyzeOnServer(*f.conn);
    const int reads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 1; i <= reads; ++i) {
            benchmark::DoNotOptimize(f.conn->scalar(kBoundRead, {i}));
            benchmark::DoNotOptimize(f.conn->scalar(writtenRead(i)));
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * reads);
}

void bareKeyedReads(benchmark::State& state, db::Engine engine)
{
    Fixture f(engine);
    f.insert(1000);
    bench::analyzeOnServer(*f.conn);
    const int reads = static_cast<int>(state.range(0));
    QSqlQuery bound(f.conn->database());
    bound.prepare(kBoundRead);
    QSqlQuery written(f.conn->database());
    for (auto _ : state) {
        for (int i = 1; i <= reads; ++i) {
            bound.addBindValue(i);
            if (!bound.exec() || !bound.next())
                state.SkipWithError("a bound read failed");
            benchmark::DoNotOptimize(bound.value(0));
            if (!written.exec(writtenRead(i)) || !written.next())
                state.SkipWithError("a written read failed");
            benchmark::DoNotOptimize(written.value(0));
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * reads);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (db::Engine engine : testing::testEngines()) {
        const std::string e = db::engineName(engine).toStdString();
        benchmark::RegisterBenchmark(("insert/" + e).c_str(), insertRows, engine)->Arg(1000)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("grouped/" + e).c_str(), groupedQuery, engine)->Arg(10000)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("keyedReads/" + e).c_str(), keyedReads, engine)->Arg(1000)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("bareKeyedReads/" + e).c_str(), bareKeyedReads, engine)
            ->Arg(1000)
            ->Unit(benchmark::kMillisecond);
    }
    qm::bench::runBenchmarks(&argc, argv, [](const QString& work, const QString& argument) {
        if (work == QLatin1String("keyedReads") || work == QLatin1String("bareKeyedReads"))
            return QStringLiteral("%1 reads").arg(2 * argument.toInt());
        return argument + QStringLiteral(" rows");
    });
    return 0;
}
