// The bound on the leaves one message's groups may hold, over the bus through SumcraftLink, on each
// engine (PostgreSQL when QUILLMARK_TEST_PG gives a server), on a dimension of some 2,000,000
// items: one JF of a group of 999,999 leaves (within the bound, the largest single call), one JF
// of a group of 1,000,001 (a group of 999,999 and two leaves beside it) and of a few groups side by
// side beyond the bound, and a batch of 1,000 JF each of a group of 1,001 leaves (beyond): the
// time until each is refused; and a second client's longest wait for a call while a batch of 999
// of those JF (within) is answered. Each message on a new object. Run it under a session bus
// (dbus-run-session).

#include "bench/Figures.h"
#include "bench/ServerStatistics.h"
#include "bench/SumcraftMessages.h"
#include "bench/SumcraftServer.h"
#include "platform/db/Connection.h"
#include "platform/db/RowInserter.h"
#include "platform/db/Transaction.h"
#include "platform/testing/TestSite.h"
#include "schema/DimensionRegistry.h"
#include "schema/Schema.h"
#include "sumcraft/CallBounds.h"
#include "sumcraft/client/FunCall.h"
#include "sumcraft/client/SumcraftLink.h"

#include <QCoreApplication>
#include <QDate>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace qm {
namespace {

using sumcraft::FunCall;

// The dimension's items: 宽组乙 holds 宽组甲 and two leaves; 宽组甲 holds 999,999 leaves; 1,000
// groups 并组<k> side by side hold 1,001 leaves each.
constexpr int kWithin = 999'999;
constexpr int kSideBySide = 1'000;
constexpr int kEachSide = 1'001;
constexpr int kWideFrom = 100;
constexpr int kSidesFrom = 2'000'000;
// The filter items a batch reads ahead at once.
constexpr int kItemsAhead = 2'000;
constexpr int kSideLeavesFrom = 3'000'000;

const QString kDimension = QStringLiteral("宽表");
const QString kAmount = QStringLiteral("金额");

QString sideGroup(int k)
{
    return QStringLiteral("并组%1").arg(k);
}

void seedItems(db::Connection& c)
{
    db::RowInserter items(c, QStringLiteral("FZ_Wide"));
    const QStringList columns{QStringLiteral("ID"), QStringLiteral("PreItem"), QStringLiteral("Name")};
    items.add(columns, {1, 2, QStringLiteral("宽组甲")});
    items.add(columns, {2, 0, QStringLiteral("宽组乙")});
    items.add(columns, {3, 2, QStringLiteral("乙叶1")});
    items.add(columns, {4, 2, QStringLiteral("乙叶2")});
    for (int i = 0; i < kWithin; ++i)
        items.add(columns, {kWideFrom + i, 1, QStringLiteral("甲叶%1").arg(i)});
    for (int k = 1; k <= kSideBySide; ++k) {
        items.add(columns, {kSidesFrom + k, 0, sideGroup(k)});
        for (int i = 0; i < kEachSide; ++i)
            items.add(columns,
                      {kSideLeavesFrom + (k - 1) * kEachSide + i, kSidesFrom + k, QStringLiteral("并%1叶%2").arg(k).arg(i)});
    }
    items.flush();
    // A line of month 3 on the account the calls ask, carried by a leaf of 宽组甲 and of 并组1.
    c.execute(QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, SurDir) VALUES ('1001', '0001', '现金', "
                             "'现金', '借')"));
    c.execute(QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate, JiZhangFlag) VALUES (1, 1, ?, 1)"),
              {QDate(2026, 3, 5)});
    c.execute(QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Debit_fs, Credit_fs, FZ_Wide) VALUES "
                             "(1, 1, '1001', 100, 0, ?), (1, 2, '1001', 7, 0, ?)"),
              {kWideFrom + 7, kSideLeavesFrom + 7});
}

struct Wide {
    explicit Wide(db::Engine engine) : site(engine)
    {
        database = site.createDatabase(QStringLiteral("sumcraft_bounds_bench"));
        auto c = site.connect(database);
        schema::Schema::apply(*c, schema::DatabaseKind::AccountSet);
        schema::DimensionRegistry(*c).createDimension(kDimension, QStringLiteral("FZ_Wide"));
        db::Transaction tx(*c, db::Transaction::WriteLock);
        seedItems(*c);
        tx.commit();
        bench::analyzeOnServer(*c);
    }
    testing::TestSite site;
    QString database;
};

std::unique_ptr<sumcraft::SumcraftLink> openedLink(Wide* wide)
{
    return bench::openedLink(wide->site, wide->database, QStringLiteral("BoundsBench"));
}

FunCall jf(const QStringList& groups)
{
    return FunCall::account("JF", 3, "1001", kAmount, QStringList(groups.size(), kDimension).join(u','), groups.join(u','), true);
}

// A JF of each of the groups side by side, the first `count`.
QVector<FunCall> sideBySide(int count)
{
    QVector<FunCall> calls;
    for (int k = 1; k <= count; ++k)
        calls << jf({sideGroup(k)});
    return calls;
}

// The bound passed by the last call alone, in the read-ahead after `before` others: the calls of
// the groups side by side but one (999,999 leaves), then single leaves of 宽组甲, each a filter
// item of its own, and then 宽组甲.
QVector<FunCall> passedLater(int before)
{
    QVector<FunCall> calls = sideBySide(kSideBySide - 1);
    for (int i = 0; calls.size() < before * kItemsAhead; ++i)
        calls << jf({QStringLiteral("甲叶%1").arg(i)});
    calls << jf({QStringLiteral("宽组甲")});
    return calls;
}

bench::OpenLink opener(Wide* wide)
{
    return [wide] { return openedLink(wide); };
}

void message(benchmark::State& state, Wide* wide, const QVector<FunCall>& calls, bool refused)
{
    bench::timeMessage(state, opener(wide), calls, refused);
}

void secondClientWait(benchmark::State& state, Wide* wide, const QVector<FunCall>& calls)
{
    const std::unique_ptr<sumcraft::SumcraftLink> second = openedLink(wide);
    bench::timeSecondClient(state, *second, opener(wide), calls);
}

QString sizeOf(const QString& work)
{
    if (work.startsWith(QStringLiteral("bounds/oneGroup/within")))
        return QStringLiteral("a group of %1 leaves").arg(kWithin);
    if (work.startsWith(QStringLiteral("bounds/oneGroup")))
        return QStringLiteral("a group of %1 leaves").arg(kWithin + 2);
    if (work.startsWith(QStringLiteral("bounds/fewGroups")))
        return QStringLiteral("groups of %1 and %2 leaves").arg(kWithin).arg(kEachSide);
    if (work.startsWith(QStringLiteral("bounds/sideBySide/beyond")))
        return QStringLiteral("%1 calls of a group of %2 leaves each").arg(kSideBySide).arg(kEachSide);
    if (work.startsWith(QStringLiteral("bounds/oneSide")))
        return QStringLiteral("%1 calls of one group of %2 leaves").arg(kSideBySide - 1).arg(kEachSide);
    if (work.startsWith(QStringLiteral("bounds/laterReadAhead/second")))
        return QStringLiteral("%1 calls, the bound passed by the last").arg(kItemsAhead + 1);
    if (work.startsWith(QStringLiteral("bounds/laterReadAhead/third")))
        return QStringLiteral("%1 calls, the bound passed by the last").arg(2 * kItemsAhead + 1);
    return QStringLiteral("%1 calls of a group of %2 leaves each").arg(kSideBySide - 1).arg(kEachSide);
}

} // namespace
} // namespace qm

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qm::bench::useBuiltSumcraft();
    std::vector<std::unique_ptr<qm::Wide>> all;
    for (qm::db::Engine engine : qm::testing::testEngines()) {
        all.push_back(std::make_unique<qm::Wide>(engine));
        qm::Wide* wide = all.back().get();
        const std::string e = qm::db::engineName(engine).toStdString();
        const std::vector<std::tuple<std::string, QVector<qm::FunCall>, bool>> messages = {
            {"bounds/oneGroup/within", {qm::jf({QStringLiteral("宽组甲")})}, false},
            {"bounds/oneGroup/beyond", {qm::jf({QStringLiteral("宽组乙")})}, true},
            {"bounds/fewGroups/beyond", {qm::jf({QStringLiteral("宽组甲"), qm::sideGroup(1)})}, true},
            {"bounds/sideBySide/beyond", qm::sideBySide(qm::kSideBySide), true},
            {"bounds/sideBySide/within", qm::sideBySide(qm::kSideBySide - 1), false},
            {"bounds/oneSide/within", QVector<qm::FunCall>(qm::kSideBySide - 1, qm::jf({qm::sideGroup(1)})), false},
            {"bounds/laterReadAhead/second", qm::passedLater(1), true},
            {"bounds/laterReadAhead/third", qm::passedLater(2), true},
        };
        for (const auto& [work, calls, refused] : messages)
            benchmark::RegisterBenchmark((work + '/' + e).c_str(), qm::message, wide, calls, refused)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        for (const auto& [work, calls] :
             std::vector<std::pair<std::string, QVector<qm::FunCall>>>{{"bounds/sideBySide", qm::sideBySide(qm::kSideBySide - 1)},
                                                                       {"bounds/laterReadAhead/second", qm::passedLater(1)},
                                                                       {"bounds/laterReadAhead/third", qm::passedLater(2)}})
            benchmark::RegisterBenchmark((work + "/secondClientWait/" + e).c_str(), qm::secondClientWait, wide, calls)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(1);
    }
    qm::bench::runBenchmarks(&argc, argv, [](const QString& work, const QString&) { return qm::sizeOf(work); });
    return 0;
}
