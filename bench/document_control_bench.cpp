// The sales-bill control showing a stored document of 1,000 lines, each with 10 dimensions and a
// goods name from a catalogue of 2,000 goods, on each engine (PostgreSQL when QUILLMARK_TEST_PG
// gives a server): the header and line queries with their outer joins, the line records and the
// line grid.

#include "documents/control/yingSK.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/testing/TestSite.h"
#include "schema/DimensionRegistry.h"
#include "schema/Schema.h"

#include "bench/EngineBenchmarks.h"
#include "bench/ServerStatistics.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace qm;

namespace {

// Times one stored bill being shown again and again through the control. showSale asks saleOn for
// the engine's data, which is built on first use and handed back unchanged afterwards, so the
// setup stays outside the timed loop. The type code 1001 and bill number 1 that writeSale stores
// are the ones showSale gives the control, so they must change together.
constexpr int kLines = 1000;
constexpr int kDimensions = 10;
constexpr int kGoods = 2000;

// Members are destroyed in reverse order, so the connection goes before the site it came from.
struct StoredSale {
    std::unique_ptr<testing::TestSite> site;
    std::unique_ptr<db::Connection> conn;
};

void writeSale(db::Connection& conn)
{
    schema::DimensionRegistry registry(conn);
    QString switches;
    for (int d = 1; d <= kDimensions; ++d) {
        const QString field = QStringLiteral("benchdim%1").arg(d);
        registry.createDimension(QStringLiteral("维度%1").arg(d), field);
        // The sale lines below refer to exactly these IDs, 1 to 20.
        for (int i = 1; i <= 20; ++i)
            qm::testing::locked(conn).execute(QStringLiteral("INSERT INTO %1 (ID, Name) VALUES (?, ?)").arg(field),
                                              {i, QStringLiteral("项%1").arg(i)});
        // Each part starts with a comma so that the whole string can follow the fixed SET list of
        // the UPDATE below.
        switches += QStringLiteral(", %1 = 1, %1_dir = 0").arg(field);
    }
    qm::testing::locked(conn).execute(
        QStringLiteral("INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Layering, Type, Detail) "
                       "VALUES ('1001', '1001', '销售单', '销售单', 1, 1, 1)"));
    qm::testing::locked(conn).execute(QStringLiteral("UPDATE jxcPiaojuLX SET WLDW = 1, wldw_dir = 0, xmhs = 1, xmhs_dir = 0")
                                      + switches);
    for (int g = 1; g <= kGoods; ++g)
        qm::testing::locked(conn).execute(
            QStringLiteral("INSERT INTO jxcPingZhong (ID, Code, Name, Detail, delflag) VALUES (?, ?, ?, 1, 0)"),
            {g, QStringLiteral("A%1").arg(g, 4, 10, QChar(u'0')), QStringLiteral("品%1").arg(g)});
    qm::testing::locked(conn).execute(
        QStringLiteral("INSERT INTO jxcXiaoShouMaster (AutoNum, code, BianHao) VALUES (1, '1001', 'XS-1')"));
    QString columns;
    QString marks;
    for (int d = 1; d <= kDimensions; ++d) {
        // Columns, marks and the values bound per line must keep the same dimension order and
        // count.
        columns += QStringLiteral(", benchdim%1").arg(d);
        marks += QStringLiteral(", ?");
    }
    for (int n = 1; n <= kLines; ++n) {
        QVariantList values = {n, QStringLiteral("品%1").arg(n * 2), 1.5 * n, 3.25 * n};
        for (int d = 1; d <= kDimensions; ++d)
            values << (n + d) % 20 + 1;
        qm::testing::locked(conn).execute(
            QStringLiteral("INSERT INTO jxcXiaoShouChild (AutoNum, RowCounts, pingzhong, ShuLiang, jine") + columns
                + QStringLiteral(") VALUES (1, ?, ?, ?, ?") + marks + u')',
            values);
    }
}

// Made once per engine; emptied before the application goes, as their connections need it.
std::map<db::Engine, StoredSale> made;

StoredSale& saleOn(db::Engine engine)
{
    StoredSale& s = made[engine];
    // The lookup above creates an empty entry for a new engine, so a null connection means the
    // data is still to be built.
    if (s.conn)
        return s;
    s.site = std::make_unique<testing::TestSite>(engine);
    s.conn = s.site->connect(s.site->createDatabase(QStringLiteral("sale")));
    schema::Schema::apply(*s.conn, schema::DatabaseKind::AccountSet);
    // One transaction spans the roughly 3,200 inserts; writeSale does not commit, so the commit
    // below is needed to keep them.
    db::Transaction tx(*s.conn, db::Transaction::WriteLock);
    writeSale(*s.conn);
    tx.commit();
    bench::analyzeOnServer(*s.conn);
    return s;
}

void showSale(benchmark::State& state, db::Engine engine)
{
    StoredSale& s = saleOn(engine);
    documents::yingSK control;
    control.setConnection(*s.conn);
    control.setMbbianhao(QStringLiteral("1001"));
    for (auto _ : state) {
        control.SetDisplayDanJu(1);
        benchmark::DoNotOptimize(control.DetailCount());
    }
}

} // namespace

int main(int argc, char** argv)
{
    return bench::runEngineBenchmarks(argc, argv, {{"SetDisplayDanJu", showSale}},
                                      QStringLiteral("%1 lines, %2 goods").arg(kLines).arg(kGoods), [] { made.clear(); });
}
