// The goods catalogue's trees and list for 20,000 goods in four levels, on each engine
// (PostgreSQL when QUILLMARK_TEST_PG gives a server): the catalogue window's tree (stopped goods
// below the top left out), the pickers' tree (every good), both read with one query and built in
// memory into a keyed tree, and the catalogue's list of every live good.

#include "common/pickers/GoodsTree.h"
#include "platform/testing/LockedWrites.h"
#include "common/widgets/KeyedTree.h"
#include "documents/goods/GoodsCatalogueStore.h"
#include "platform/db/Connection.h"
#include "platform/testing/TestSite.h"
#include "schema/Schema.h"

#include "bench/CodeTreeFill.h"
#include "bench/EngineBenchmarks.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace qm;

namespace {

constexpr int kGroupsPerLevel = 10; // 10 top groups, 10 below each, 10 below those: 1,110 groups
constexpr int kGoodsPerGroup = 20;  // goods at the fourth level: 20,000

struct Catalogue {
    std::unique_ptr<testing::TestSite> site;
    std::unique_ptr<db::Connection> conn;
};

// Made once per engine; emptied before the application goes, as their connections need it.
std::map<db::Engine, Catalogue> made;

Catalogue& catalogueOn(db::Engine engine)
{
    Catalogue& c = made[engine];
    if (c.conn)
        return c;
    c.site = std::make_unique<testing::TestSite>(engine);
    c.conn = c.site->connect(c.site->createDatabase(QStringLiteral("goods")));
    schema::Schema::apply(*c.conn, schema::DatabaseKind::AccountSet);
    int id = 0;
    bench::fillCodeTree(
        *c.conn, kGroupsPerLevel, kGoodsPerGroup, [&](const QString& code, int parent, bool detail, bool stopped) {
            qm::testing::locked(*c.conn).execute(
                QStringLiteral("INSERT INTO jxcPingZhong (ID, Code, Name, PreItem, Detail, delflag) VALUES (?, ?, ?, ?, ?, ?)"),
                {++id, code, QStringLiteral("品%1").arg(id), parent == 0 ? QVariant() : QVariant(parent), detail ? 1 : 0,
                 stopped ? 1 : 0});
            return id;
        });
    return c;
}

void goodsTree(benchmark::State& state, db::Engine engine, common::GoodsTree::Stopped stopped)
{
    Catalogue& c = catalogueOn(engine);
    for (auto _ : state) {
        common::KeyedTree tree;
        tree.add(common::KeyedTree::kRootKey, QStringLiteral("品种"), 1);
        for (const common::GoodsNode& g : common::GoodsTree::read(*c.conn, stopped))
            tree.add(g.key(), g.code + u' ' + g.name, 1, g.parentKey());
        benchmark::DoNotOptimize(tree.topLevelItemCount());
    }
}

void goodsList(benchmark::State& state, db::Engine engine)
{
    Catalogue& c = catalogueOn(engine);
    documents::GoodsCatalogueStore store(*c.conn);
    const QStringList fields = {QStringLiteral("code"), QStringLiteral("name"), QStringLiteral("unit"),
                                QStringLiteral("danjulx")};
    for (auto _ : state)
        benchmark::DoNotOptimize(store.list(QString(), false, fields).recordCount());
}

} // namespace

int main(int argc, char** argv)
{
    using Stopped = common::GoodsTree::Stopped;
    return bench::runEngineBenchmarks(
        argc, argv,
        {{"catalogueTree", [](benchmark::State& state, db::Engine engine) { goodsTree(state, engine, Stopped::HiddenBelowTop); }},
         {"pickerTree", [](benchmark::State& state, db::Engine engine) { goodsTree(state, engine, Stopped::Listed); }},
         {"catalogueList", goodsList}},
        QStringLiteral("20,000 goods"), [] { made.clear(); });
}
