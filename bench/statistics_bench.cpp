// The statistical ledger's indicator windows for 2,000 indicators in four levels, on each engine
// (PostgreSQL when QUILLMARK_TEST_PG gives a server): the management window's LoadGrid (the tree of
// live items, read with one query and built in memory, and the root's list), a click on a top
// group (its list), and the picker's load with its first list. Then 2,000 statistical table types
// on three levels: the type list's load (its tree and the root's list) and the type picker's tree;
// with 10,000 template rows on the fixed and mixed types, the template window's load (its tree and
// the root's list).

#include "common/pickers/FrmTaiZhangLXSelect.h"
#include "platform/testing/LockedWrites.h"
#include "common/widgets/KeyedTree.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/testing/TestSite.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"
#include "schema/Schema.h"
#include "statistics/indicators/FrmStatistic.h"
#include "statistics/indicators/FrmsldgzhibiaoGL.h"
#include "statistics/indicators/IndicatorRow.h"
#include "statistics/templates/FrmTaiZhangJCBMB.h"
#include "statistics/types/FrmTaiZHangJCBLX.h"

#include "bench/CodeTreeFill.h"
#include "bench/EngineBenchmarks.h"
#include "bench/ServerStatistics.h"

#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace qm;

namespace {

constexpr int kGroupsPerLevel = 5;      // 5 top groups, 5 below each, 5 below those: 155 groups
constexpr int kIndicatorsPerGroup = 16; // indicators at the fourth level: 2,000

struct IndicatorSet {
    std::unique_ptr<testing::TestSite> site;
    QString database;
    int firstTop = 0;
};

// Made once per engine; emptied before the application goes, as their connections need it.
std::map<db::Engine, IndicatorSet> made;

// An unloaded window goes with the program's next turn of its event loop, which a benchmark never
// takes: let it go here, untimed, so that the windows of earlier runs do not pile up and slow
// every later one down.
void unloadNow(QWidget& window)
{
    ui::unload(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void unloadNow(benchmark::State& state, QWidget& window)
{
    state.PauseTiming();
    unloadNow(window);
    state.ResumeTiming();
}

// Signs the program in to the set's database, made with the account set's tables on first use:
// every benchmark signs in, as the other family's may have left the program on theirs. True when
// the database was made now, to be filled.
bool signInTo(IndicatorSet& s, db::Engine engine, const QString& name)
{
    const bool fresh = !s.site;
    if (fresh) {
        s.site = std::make_unique<testing::TestSite>(engine);
        s.database = s.site->createDatabase(name);
    }
    gConn = s.site->connect(s.database);
    if (fresh)
        schema::Schema::apply(*gConn, schema::DatabaseKind::AccountSet);
    return fresh;
}

IndicatorSet& indicatorsOn(db::Engine engine)
{
    IndicatorSet& s = made[engine];
    if (!signInTo(s, engine, QStringLiteral("indicators")))
        return s;
    db::Connection& c = *gConn;
    int n = 0;
    s.firstTop = bench::fillCodeTree(
        c, kGroupsPerLevel, kIndicatorsPerGroup, [&](const QString& code, int parent, bool detail, bool stopped) {
            ++n;
            return qm::testing::locked(c)
                .scalar(
                    QStringLiteral("INSERT INTO sldgZHiBiao (Code, NAME, ZJM, PreItem, Detail, activelines, delflag, TJBM, Tjzb, "
                                   "ValuTYPE, BQsldec, BQjedec) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING ID"),
                    {code, QStringLiteral("指标%1").arg(n), QStringLiteral("ZB%1").arg(n),
                     parent == 0 ? QVariant() : QVariant(parent), detail ? 1 : 0, detail ? 1 : 0, stopped ? 1 : 0,
                     QStringLiteral("T%1").arg(n), detail ? 1 : 0, detail ? 12 : 0, detail ? 2 : -1, detail ? 2 : -1})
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
    unloadNow(w);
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
    unloadNow(w);
}

void pickerLoad(benchmark::State& state, db::Engine engine)
{
    indicatorsOn(engine);
    for (auto _ : state) {
        auto& p = ui::form<statistics::FrmStatistic>();
        p.GridTree_NodeClick(p.GridTree->node(common::KeyedTree::kRootKey));
        benchmark::DoNotOptimize(p.Grid->rows());
        unloadNow(state, p);
    }
}

constexpr int kTopTypes = 20; // 20 groups, 10 groups below each, 9 detail types below those
constexpr int kSecondTypes = 10;
constexpr int kDetailTypes = 9;
constexpr int kTemplateRows = 10000;

std::map<db::Engine, IndicatorSet> madeTypes;

// The types live in a database of their own beside the indicators'.
void typesOn(db::Engine engine)
{
    IndicatorSet& s = madeTypes[engine];
    if (!signInTo(s, engine, QStringLiteral("tabletypes")))
        return;
    db::Connection& c = *gConn;
    db::Transaction tx(c, db::Transaction::WriteLock);
    const auto add = [&c](const QString& code, const QString& sortKey, const QString& name, bool detail) {
        qm::testing::locked(c).execute(
            QStringLiteral("INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, PathName, Detail, jichuBS, BBBM) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {code, sortKey, name, name, detail ? 1 : 0, detail ? 1 + code.size() % 3 : 0,
             detail ? QStringLiteral("B%1").arg(code) : QString()});
    };
    const auto serial = [](int k) { return QString::number(k).rightJustified(4, u'0'); };
    QStringList carriers;
    for (int a = 1; a <= kTopTypes; ++a) {
        const QString top = QString::number(1000 + a);
        add(top, top, QStringLiteral("类型%1").arg(top), false);
        for (int b = 1; b <= kSecondTypes; ++b) {
            const QString second = top + u'-' + QString::number(b);
            add(second, top + serial(b), QStringLiteral("类型%1").arg(second), false);
            for (int d = 1; d <= kDetailTypes; ++d) {
                const QString detail = second + u'-' + QString::number(d);
                add(detail, top + serial(b) + serial(d), QStringLiteral("类型%1").arg(detail), true);
                if (1 + detail.size() % 3 != 2)
                    carriers << detail;
            }
        }
    }
    for (int i = 0; i < kTemplateRows; ++i)
        qm::testing::locked(c).execute(
            QStringLiteral(
                "INSERT INTO sldgjichubiaoMB (code, Rowcounts, ZBname, activelines, ValuTYPE) VALUES (?, ?, ?, 1, 12)"),
            {carriers.at(i % carriers.size()), i / carriers.size() + 1, QStringLiteral("指标%1").arg(i)});
    tx.commit();
    bench::analyzeOnServer(c);
}

void typeListLoad(benchmark::State& state, db::Engine engine)
{
    typesOn(engine);
    for (auto _ : state) {
        auto& w = ui::form<statistics::FrmTaiZHangJCBLX>();
        benchmark::DoNotOptimize(w.rowList->rows());
        unloadNow(state, w);
    }
}

void templateWindowLoad(benchmark::State& state, db::Engine engine)
{
    typesOn(engine);
    for (auto _ : state) {
        auto& w = ui::form<statistics::FrmTaiZhangJCBMB>();
        benchmark::DoNotOptimize(w.rowList->rows());
        unloadNow(state, w);
    }
}

void typePickerLoad(benchmark::State& state, db::Engine engine)
{
    typesOn(engine);
    auto& p = ui::form<common::FrmTaiZhangLXSelect>();
    p.frmType = QStringLiteral("1");
    for (auto _ : state) {
        p.LoadPickerTree();
        benchmark::DoNotOptimize(p.CateTree->topLevelItemCount());
    }
    unloadNow(p);
}

} // namespace

int main(int argc, char** argv)
{
    return bench::runEngineBenchmarks(
        argc, argv,
        {{"indicatorLoadGrid", loadGrid},
         {"indicatorNodeClick", nodeClick},
         {"indicatorPickerLoad", pickerLoad},
         {"tableTypeListLoad", typeListLoad},
         {"tableTypePickerLoad", typePickerLoad},
         {"templateWindowLoad", templateWindowLoad}},
        [](const QString& work) {
            if (work.startsWith(QStringLiteral("template")))
                return QStringLiteral("2,020 table types, 10,000 template rows");
            return work.startsWith(QStringLiteral("tableType")) ? QStringLiteral("2,020 table types")
                                                                : QStringLiteral("2,000 indicators");
        },
        [] {
            gConn.reset();
            made.clear();
            madeTypes.clear();
        });
}
