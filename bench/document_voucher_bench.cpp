// Listing and resolving 2,000 staged lines with three dimensions each (cash flow, project and a
// registered dimension) into the proposed voucher of the document-voucher window, on each engine
// (PostgreSQL when QUILLMARK_TEST_PG gives a server).

#include "documents/docvouchers/DocumentVoucherStore.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/testing/TestSite.h"
#include "schema/DimensionRegistry.h"
#include "schema/Schema.h"

#include <QCoreApplication>

#include "bench/Figures.h"
#include "bench/ServerStatistics.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace qm;

namespace {

// Each call of listStaged makes its own site and database, fills it through prepareSet and then
// times only the listing. Nothing is shared between engines or calls, so the data is built again
// whenever the benchmark library calls the function anew. The staged rows refer to partners,
// accounts and dimension items by name or code, so the texts in prepareSet's two loops must match
// exactly.
constexpr int kStagedLines = 2000;
constexpr int kItems = 50;

void prepareSet(db::Connection& conn)
{
    schema::Schema::apply(conn, schema::DatabaseKind::AccountSet);
    // Needed before the inserts below, which set the BMHS_ID column of Category and fill the table
    // of the same name.
    schema::DimensionRegistry(conn).createDimension(QStringLiteral("部门核算"), QStringLiteral("BMHS_ID"));
    db::Transaction tx(conn, db::Transaction::WriteLock);
    qm::testing::locked(conn).execute(
        QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Detail, cashrun_ID, XMHS_ID, BMHS_ID) "
                       "VALUES ('1001', '1001', '库存现金', '库存现金', 1, 1, 1, 1)"));
    // The parent account of the partner accounts made in the loop; the staged partner lines carry
    // this code, not that of a detail account.
    qm::testing::locked(conn).execute(QStringLiteral(
        "INSERT INTO Category (Code, CodeXH, Name, PathName, wldw) VALUES ('1122', '1122', '应收账款', '应收账款', 1)"));
    for (int i = 1; i <= kItems; ++i) {
        const QString n = QString::number(i);
        qm::testing::locked(conn).execute(QStringLiteral("INSERT INTO IDWldw (ID, Name) VALUES (?, ?)"),
                                          {i, QStringLiteral("客户") + n});
        // One detail account per partner: for i = 7 the code is 1122-7, the name is the partner's
        // ID 7, and the path ends in 客户7.
        qm::testing::locked(conn).execute(
            QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Detail, wldw, cashrun_ID, XMHS_ID, "
                           "BMHS_ID) VALUES (?, ?, ?, ?, 1, 1, 1, 1, 1)"),
            {QStringLiteral("1122-") + n, QStringLiteral("1122-") + n, n, QStringLiteral("应收账款\\客户") + n});
        qm::testing::locked(conn).execute(
            QStringLiteral("INSERT INTO cashrunoffName (cashRunoffID, cashItemID, cashRunoffName) VALUES (?, 1, ?)"),
            {i, QStringLiteral("现金") + n});
        qm::testing::locked(conn).execute(QStringLiteral("INSERT INTO XMHS_ID (ID, PreItem, Name) VALUES (?, 0, ?)"),
                                          {i, QStringLiteral("项目") + n});
        qm::testing::locked(conn).execute(QStringLiteral("INSERT INTO BMHS_ID (ID, PreItem, Name) VALUES (?, 0, ?)"),
                                          {i, QStringLiteral("部门") + n});
    }
    for (int i = 0; i < kStagedLines; ++i) {
        // Cycles through 1 to kItems: i = 0 gives 1, i = 49 gives 50 and i = 50 gives 1 again, so
        // each item serves 40 lines.
        const QString n = QString::number(1 + i % kItems);
        // As kItems is even, partner lines always get odd item numbers and the 1001 lines even
        // ones; only 25 of the partner accounts are therefore referred to.
        const bool partner = i % 2 == 0;
        // The operator '基准' is the one listStaged asks for. The amount is 10 + i, from 10 to 2009,
        // so no two lines are equal.
        qm::testing::locked(conn).execute(
            QStringLiteral("INSERT INTO pz_gdpzk (单位名称id, DW, 科目代码, JFJE, DFJE, 操作员, 工序状态, ZY, 核算名称1, "
                           "核算内容1, 核算名称2, 核算内容2, 核算名称3, 核算内容3) VALUES (?, ?, ?, ?, 0, '基准', 0, '摘要', "
                           "'现金流量', ?, '项目核算', ?, '部门核算', ?)"),
            {partner ? 1 : 0, QStringLiteral("客户") + n, partner ? QStringLiteral("1122") : QStringLiteral("1001"), 10.0 + i,
             QStringLiteral("现金") + n, QStringLiteral("项目") + n, QStringLiteral("部门") + n});
    }
    tx.commit();
    bench::analyzeOnServer(conn);
}

void listStaged(benchmark::State& state, db::Engine engine)
{
    testing::TestSite site(engine);
    auto conn = site.connect(site.createDatabase(QStringLiteral("docvouchers")));
    prepareSet(*conn);
    for (auto _ : state) {
        // The store is made anew in each iteration, so its construction is part of the time. The
        // same connection serves as the store's own and as the one passed to the call.
        const documents::ProposedVoucher v = documents::DocumentVoucherStore(*conn).listStaged(
            documents::DocumentSource::Inventory, *conn, QStringLiteral("基准"));
        // A missing or marked line would mean that less was resolved than the figure claims, so
        // the run throws instead of reporting a time.
        if (v.lines().size() != kStagedLines || v.firstMarked())
            throw std::runtime_error("the staged lines did not all resolve");
    }
    state.SetItemsProcessed(state.iterations() * kStagedLines);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (db::Engine engine : testing::testEngines()) {
        const std::string e = db::engineName(engine).toStdString();
        // Registering only records the work; engine is passed on to listStaged as its second
        // argument when the benchmark runs.
        benchmark::RegisterBenchmark(("listStagedLines/" + e).c_str(), listStaged, engine)->Unit(benchmark::kMillisecond);
    }
    qm::bench::runBenchmarks(&argc, argv,
                             [](const QString&, const QString&) { return QStringLiteral("%1 staged lines").arg(kStagedLines); });
    return 0;
}
