// The statistical ledger's indicator windows for 2,000 indicators in four levels, on each engine
// (PostgreSQL when QUILLMARK_TEST_PG gives a server): the management window's LoadGrid (the tree of
// live items, read with one query and built in memory, and the root's list), a click on a top
// group (its list), and the picker's load with its first list.

#include "common/widgets/KeyedTree.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/testing/TestSite.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"
#include "schema/Schema.h"
#include "statistics/indicators/FrmStatistic.h"
#include "statistics/indicators/FrmsldgzhibiaoGL.h"
#include "statistics/indicators/IndicatorRow.h"

#include "bench/CodeTreeFill.h"
#include "bench/EngineBenchmarks.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace qm;

namespace {

constexpr int kGroupsPerLevel = 5;         // 5 top groups, 5 below each, 5 below those: 155 groups
constexpr int kIndicatorsPerGroup = 16;    // indicators at the fourth level: 2,000

struct IndicatorSet {
    std::unique_ptr<testing::TestSite> site;
    QString database;
    int firstTop = 0;
};

// Made once per engine; emptied before the application goes, as their connections need it.
std::map<db::Engine, IndicatorSet> made;

IndicatorSet& indicatorsOn(db::Engine engine)
{
    IndicatorSet& s = made[engine];
    if (s.site) {
        if (!gConn || gConn->engine() != engine)
            gConn = s.site->connect(s.database);
        return s;
    }
    s.site = std::make_unique<testing::TestSite>(engine);
    s.database = s.site->createDatabase(QStringLiteral("indicators"));
    gConn = s.site->connect(s.database);
    db::Connection& c = *gConn;
    schema::Schema::apply(c, schema::DatabaseKind::AccountSet);
    int n = 0;
    s.firstTop = bench::fillCodeTree(c, kGroupsPerLevel, kIndicatorsPerGroup, [&](const QString& code, int parent, bool detail, bool stopped) {
        ++n;
        return c
            .scalar(QStringLiteral("INSERT INTO sldgZHiBiao (Code, NAME, ZJM, PreItem, Detail, activelines, delflag, TJBM, Tjzb, "
                                   "ValuTYPE, BQsldec, BQjedec) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING ID"),
                    {code, QStringLiteral("指标%1").arg(n), QStringLiteral("ZB%1").arg(n), parent == 0 ? QVariant() : QVariant(parent),
                     detail ? 1 : 0, detail ? 1 : 0, stopped ? 1 : 0, QStringLiteral("T%1").arg(n), detail ? 1 : 0,
                     detail ? 12 : 0, detail ? 2 : -1, detail ? 2 : -1})
            .toInt();
    });
    return s;
}

void loadGrid(benchmark::State& state, db::Engine engine)
{
    indicatorsOn(engine);
    auto& w = ui::form<statistics::FrmsldgzhibiaoGL>();
    w.TableName = QStringLiteral("统计台账指标管理");
    for (auto _ : state) {
        w.LoadGrid();
        benchmark::DoNotOptimize(w.Grid->rows());
    }
    ui::unload(w);
}

void nodeClick(benchmark::State& state, db::Engine engine)
{
    const IndicatorSet& s = indicatorsOn(engine);
    auto& w = ui::form<statistics::FrmsldgzhibiaoGL>();
    w.LoadGrid();
    QTreeWidgetItem* group = w.GridTree->node(statistics::IndicatorRow::keyOf(s.firstTop));
    for (auto _ : state) {
        w.GridTree_NodeClick(group);
        benchmark::DoNotOptimize(w.Grid->rows());
    }
    ui::unload(w);
}

void pickerLoad(benchmark::State& state, db::Engine engine)
{
    indicatorsOn(engine);
    for (auto _ : state) {
        auto& p = ui::form<statistics::FrmStatistic>();
        p.GridTree_NodeClick(p.GridTree->node(common::KeyedTree::kRootKey));
        benchmark::DoNotOptimize(p.Grid->rows());
        ui::unload(p);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return bench::runEngineBenchmarks(argc, argv,
                                      {{"indicatorLoadGrid", loadGrid}, {"indicatorNodeClick", nodeClick}, {"indicatorPickerLoad", pickerLoad}},
                                      QStringLiteral("2,000 indicators"), [] {
                                          gConn.reset();
                                          made.clear();
                                      });
}
