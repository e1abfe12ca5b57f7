// The shapes of groups whose leaves the report-function server counts before it reads their trees,
// over the bus through SumcraftLink, on each engine (PostgreSQL when QUILLMARK_TEST_PG gives a
// server), each message on a new object. Beyond the bound (the time until each is refused, one
// call and a batch of twelve, and a second client's longest wait for a call during the batch): a
// group over a chain of 11 levels whose foot holds 999,999 leaves, with two more leaves on the way;
// a group lower on that chain whose wide level lies 9 down; a 10-ary tree of 6 levels and one
// leaf more; a group and a group 5 levels inside it over a level of 600,000 leaves 11 down; the
// chain's shape among the goods (GF) and the indicators (GDB). Within the bound (a second client's
// longest wait while a batch is answered, beside the batch's longest call asked alone): 100 groups
// with one child each over 9,999 leaves; the ten 100,000-leaf subtrees of the 10-ary tree; the
// group of the chain 8 levels above its foot (999,999 leaves), among the items, the goods and the
// indicators; the outer of the two nested groups. Run it under a session bus (dbus-run-session).

#include "bench/Figures.h"
#include "bench/ServerStatistics.h"
#include "bench/SumcraftMessages.h"
#include "bench/SumcraftServer.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/testing/TestSite.h"
#include "schema/DimensionRegistry.h"
#include "schema/Schema.h"
#include "sumcraft/client/FunCall.h"
#include "sumcraft/client/SumcraftLink.h"

#include <QCoreApplication>
#include <QHash>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace qm {
namespace {

using sumcraft::FunCall;

// The chain: 11 levels from its top to the level of its leaves, two more leaves below its third.
constexpr int kChainLevels = 11;
constexpr int kChainLeaves = 999'999;
constexpr int kTenaryLevels = 6;
constexpr int kNestedLeaves = 600'000;
constexpr int kHundredGroups = 100;
constexpr int kHundredLeaves = 9'999;
constexpr int kBatchCalls = 12;

const QString kAmount = QStringLiteral("金额");
const QString kChain = QStringLiteral("深链核算");
const QString kTenary = QStringLiteral("十叉核算");
const QString kNested = QStringLiteral("嵌套核算");
const QString kHundred = QStringLiteral("百组核算");

// n rows of a table, i from 0 to n - 1 in `values`, in one statement.
void insertRows(db::Connection& c, const QString& table, const QString& columns, const QString& values, qint64 n)
{
    c.execute(QStringLiteral("INSERT INTO %1 (%2) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %3) "
                             "SELECT %4 FROM n")
                  .arg(table, columns)
                  .arg(n - 1)
                  .arg(values));
}

// The chain's shape in a table of a dimension (no Detail) or of goods or indicators: the chain's
// items <prefix>0 ... <prefix>10 (IDs 1 to 11), two leaves below <prefix>2 (IDs 20, 21), the
// leaves below <prefix>10 (IDs from 100).
void seedChain(db::Connection& c, const QString& table, const QString& prefix, bool detailed)
{
    const QString columns = detailed ? QStringLiteral("ID, Code, Name, PreItem, Detail") : QStringLiteral("ID, PreItem, Name");
    const auto row = [&](const QString& id, const QString& parent, const QString& name, bool leaf) {
        return detailed ? QStringLiteral("%1, 'C' || CAST(%1 AS VARCHAR(20)), %3, %2, %4").arg(id, parent, name).arg(leaf ? 1 : 0)
                        : QStringLiteral("%1, %2, %3").arg(id, parent, name);
    };
    insertRows(c, table, columns, row("1 + i", "i", QStringLiteral("'%1' || CAST(i AS VARCHAR(20))").arg(prefix), false),
               kChainLevels);
    insertRows(c, table, columns, row("20 + i", "3", QStringLiteral("'%1旁' || CAST(i AS VARCHAR(20))").arg(prefix), true), 2);
    insertRows(c, table, columns, row("100 + i", "11", QStringLiteral("'%1叶' || CAST(i AS VARCHAR(20))").arg(prefix), true),
               kChainLeaves);
}

// The 10-ary tree: 十叉 (ID 1) and a leaf 十叉旁 below it, level L of 10^L items from ID 10^L,
// each below the item of ID 10^(L-1) + its place / 10.
void seedTenary(db::Connection& c)
{
    c.execute(QStringLiteral("INSERT INTO FZ_Ten (ID, PreItem, Name) VALUES (1, 0, '十叉'), (2, 1, '十叉旁')"));
    for (int level = 1, width = 10; level <= kTenaryLevels; ++level, width *= 10)
        insertRows(c, QStringLiteral("FZ_Ten"), QStringLiteral("ID, PreItem, Name"),
                   QStringLiteral("%1 + i, %2, '十叉%3_' || CAST(i AS VARCHAR(20))")
                       .arg(width)
                       .arg(level == 1 ? QStringLiteral("1") : QStringLiteral("%1 + i / 10").arg(width / 10))
                       .arg(level),
                   width);
}

void seedItems(db::Connection& c)
{
    seedChain(c, QStringLiteral("FZ_Chain"), QStringLiteral("深"), false);
    seedChain(c, QStringLiteral("jxcPingZhong"), QStringLiteral("货深"), true);
    seedChain(c, QStringLiteral("sldgZHiBiao"), QStringLiteral("指深"), true);
    seedTenary(c);
    // 外组 (ID 1) over a chain to 内组 (ID 6) five levels down, and on down to the leaves' parent.
    insertRows(
        c, QStringLiteral("FZ_Nest"), QStringLiteral("ID, PreItem, Name"),
        QStringLiteral("1 + i, i, CASE WHEN i = 0 THEN '外组' WHEN i = 5 THEN '内组' ELSE '套' || CAST(i AS VARCHAR(20)) END"),
        kChainLevels);
    insertRows(c, QStringLiteral("FZ_Nest"), QStringLiteral("ID, PreItem, Name"),
               QStringLiteral("100 + i, 11, '套叶' || CAST(i AS VARCHAR(20))"), kNestedLeaves);
    // 百组<k> (IDs 1 to 100), each with one child (IDs 101 to 200) over its leaves.
    insertRows(c, QStringLiteral("FZ_Hundred"), QStringLiteral("ID, PreItem, Name"),
               QStringLiteral("1 + i, 0, '百组' || CAST(1 + i AS VARCHAR(20))"), kHundredGroups);
    insertRows(c, QStringLiteral("FZ_Hundred"), QStringLiteral("ID, PreItem, Name"),
               QStringLiteral("101 + i, 1 + i, '百中' || CAST(1 + i AS VARCHAR(20))"), kHundredGroups);
    insertRows(c, QStringLiteral("FZ_Hundred"), QStringLiteral("ID, PreItem, Name"),
               QStringLiteral("1000 + i, 101 + i / %1, '百叶' || CAST(i AS VARCHAR(20))").arg(kHundredLeaves),
               qint64(kHundredGroups) * kHundredLeaves);
    c.execute(QStringLiteral("INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Type) VALUES ('0001', '0001', '采购单', "
                             "'采购单', 2)"));
    c.execute(QStringLiteral("INSERT INTO sldgJiChuBiaoLX (Code, Name) VALUES ('01', '生产月报')"));
    c.execute(QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, SurDir) VALUES ('1001', '0001', '现金', "
                             "'现金', '借')"));
}

struct Shapes {
    explicit Shapes(db::Engine engine) : site(engine)
    {
        database = site.createDatabase(QStringLiteral("sumcraft_shapes_bench"));
        auto c = site.connect(database);
        schema::Schema::apply(*c, schema::DatabaseKind::AccountSet);
        schema::DimensionRegistry registry(*c);
        registry.createDimension(kChain, QStringLiteral("FZ_Chain"));
        registry.createDimension(kTenary, QStringLiteral("FZ_Ten"));
        registry.createDimension(kNested, QStringLiteral("FZ_Nest"));
        registry.createDimension(kHundred, QStringLiteral("FZ_Hundred"));
        db::Transaction tx(*c, db::Transaction::WriteLock);
        seedItems(*c);
        tx.commit();
        bench::analyzeOnServer(*c);
    }
    testing::TestSite site;
    QString database;
};

std::unique_ptr<sumcraft::SumcraftLink> openedLink(Shapes* shapes)
{
    return bench::openedLink(shapes->site, shapes->database, QStringLiteral("ShapesBench"));
}

FunCall jf(const QString& dimension, const QStringList& groups, int month = 3)
{
    return FunCall::account("JF", month, "1001", kAmount, QStringList(groups.size(), dimension).join(u','), groups.join(u','),
                            true);
}

// A shape's call in each month of a batch.
QVector<FunCall> monthly(const std::function<FunCall(int month)>& call)
{
    QVector<FunCall> calls;
    for (int month = 1; month <= kBatchCalls; ++month)
        calls << call(month);
    return calls;
}

bench::OpenLink opener(Shapes* shapes)
{
    return [shapes] { return openedLink(shapes); };
}

void message(benchmark::State& state, Shapes* shapes, const QVector<FunCall>& calls, bool refused)
{
    bench::timeMessage(state, opener(shapes), calls, refused);
}

// Beside a second client's longest wait, a batch within the bound's own time, as "<work>/batch".
void secondClientWait(benchmark::State& state, Shapes* shapes, const QVector<FunCall>& calls, const QString& work,
                      const QString& size)
{
    const std::unique_ptr<sumcraft::SumcraftLink> second = openedLink(shapes);
    const bench::Waited waited = bench::timeSecondClient(state, *second, opener(shapes), calls);
    if (waited.answered)
        bench::reportFigure(work + QStringLiteral("/batch"), size, shapes->site.engine(), waited.batchSeconds);
}

// A shape's message: beyond the bound, one call and a batch of them, each refused; within it, a
// batch and its longest call, the first (the calls of a batch are alike).
struct Shape {
    QString work;
    QString size;
    QVector<FunCall> batch;
    bool refused;
};

std::vector<Shape> shapes()
{
    const QString chainSize =
        QStringLiteral("a chain of %1 levels over %2 leaves and 2 on the way").arg(kChainLevels).arg(kChainLeaves);
    const QString tenarySize = QStringLiteral("a 10-ary tree of %1 levels and a leaf").arg(kTenaryLevels);
    const QString nestedSize = QStringLiteral("groups 11 and 6 levels above %1 leaves").arg(kNestedLeaves);
    const auto gf = [](const QString& goods) {
        return [goods](int month) { return FunCall::period("GF", 2026, month, "0001", kAmount, goods, {}, {}, true); };
    };
    const auto gdb = [](const QString& indicator) {
        return [indicator](int month) {
            return FunCall::period("GDB", 2026, month, "01", QStringLiteral("宾栏1列"), indicator, {}, {}, true);
        };
    };
    const auto dimension = [](const QString& name, const QStringList& groups) {
        return [name, groups](int month) { return jf(name, groups, month); };
    };
    const QString deep = QStringLiteral(", the group 8 levels above its foot");
    std::vector<Shape> all = {
        {QStringLiteral("bounds/deepChain/beyond"), chainSize, monthly(dimension(kChain, {QStringLiteral("深0")})), true},
        {QStringLiteral("bounds/deepLevel/beyond"), chainSize + QStringLiteral(", the group 9 levels above its foot"),
         monthly(dimension(kChain, {QStringLiteral("深2")})), true},
        {QStringLiteral("bounds/tenary/beyond"), tenarySize, monthly(dimension(kTenary, {QStringLiteral("十叉")})), true},
        {QStringLiteral("bounds/nested/beyond"), nestedSize,
         monthly(dimension(kNested, {QStringLiteral("外组"), QStringLiteral("内组")})), true},
        {QStringLiteral("bounds/goodsChain/beyond"), chainSize, monthly(gf(QStringLiteral("货深0"))), true},
        {QStringLiteral("bounds/indicatorChain/beyond"), chainSize, monthly(gdb(QStringLiteral("指深0"))), true},
        {QStringLiteral("parts/deepChain"), chainSize + deep, monthly(dimension(kChain, {QStringLiteral("深3")})), false},
        {QStringLiteral("parts/goodsChain"), chainSize + deep, monthly(gf(QStringLiteral("货深3"))), false},
        {QStringLiteral("parts/indicatorChain"), chainSize + deep, monthly(gdb(QStringLiteral("指深3"))), false},
        {QStringLiteral("parts/nested"), nestedSize + QStringLiteral(", the outer"),
         monthly(dimension(kNested, {QStringLiteral("外组")})), false},
    };
    QVector<FunCall> subtrees;
    for (int i = 0; i < 10; ++i)
        subtrees << jf(kTenary, {QStringLiteral("十叉1_%1").arg(i)});
    all.push_back({QStringLiteral("parts/tenarySubtrees"), QStringLiteral("10 calls of 100000-leaf subtrees"), subtrees, false});
    QVector<FunCall> hundred;
    for (int k = 1; k <= kHundredGroups; ++k)
        hundred << jf(kHundred, {QStringLiteral("百组%1").arg(k)});
    all.push_back({QStringLiteral("parts/hundredGroups"),
                   QStringLiteral("%1 calls of a group over one child of %2 leaves").arg(kHundredGroups).arg(kHundredLeaves),
                   hundred, false});
    return all;
}

} // namespace
} // namespace qm

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qm::bench::useBuiltSumcraft();
    std::vector<std::unique_ptr<qm::Shapes>> all;
    QHash<QString, QString> sizes;
    const auto add = [&](const std::string& name, const QString& size, auto&&... arguments) {
        sizes.insert(QString::fromStdString(name.substr(0, name.rfind('/'))), size);
        return benchmark::RegisterBenchmark(name.c_str(), arguments...)->Unit(benchmark::kMillisecond);
    };
    for (qm::db::Engine engine : qm::testing::testEngines()) {
        all.push_back(std::make_unique<qm::Shapes>(engine));
        qm::Shapes* shapes = all.back().get();
        const std::string e = '/' + qm::db::engineName(engine).toStdString();
        for (const qm::Shape& s : qm::shapes()) {
            const std::string work = s.work.toStdString();
            const QVector<qm::FunCall> first{s.batch.front()};
            if (s.refused) {
                add(work + e, s.size, qm::message, shapes, first, true)->UseRealTime();
                add(work + "/batch" + e, s.size, qm::message, shapes, s.batch, true)->UseRealTime();
            } else {
                add(work + "/longestCall" + e, s.size, qm::message, shapes, first, false)->UseRealTime();
                sizes.insert(s.work + QStringLiteral("/batch"), s.size);
            }
            add(work + "/secondClientWait" + e, s.size, qm::secondClientWait, shapes, s.batch, s.work, s.size)
                ->UseManualTime()
                ->Iterations(1);
        }
    }
    qm::bench::runBenchmarks(&argc, argv, [&](const QString& work, const QString&) { return sizes.value(work); });
    return 0;
}
