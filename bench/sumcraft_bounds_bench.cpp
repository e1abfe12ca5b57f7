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
#include "bench/SumcraftServer.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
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
#include <QDBusPendingCall>
#include <QDir>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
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
    bench::useSumcraftFor(wide->site, QStringLiteral("BoundsBench"));
    auto link = std::make_unique<sumcraft::SumcraftLink>();
    link->OpenCon(wide->site.connectionString(wide->database));
    return link;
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

// A message on a new object, its answer or its refusal (a batch's error reply, a trapped call's
// failure result): `refused` says which it is to be.
void message(benchmark::State& state, Wide* wide, const QVector<FunCall>& calls, bool refused)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<sumcraft::SumcraftLink> link = openedLink(wide);
        state.ResumeTiming();
        bool failed = false;
        try {
            if (calls.size() == 1)
                failed = link->number(calls.front()) == 0 && !link->LastError().isEmpty();
            else
                benchmark::DoNotOptimize(link->Answers(calls).size());
        } catch (const db::DbError&) {
            failed = true;
        }
        state.PauseTiming();
        if (failed != refused)
            state.SkipWithError(refused ? "answered beyond the bound" : "refused within the bound");
        link.reset();
        state.ResumeTiming();
    }
}

// While a batch is answered, a second client asks for an account's name again and again: its
// longest wait for an answer (timed by hand).
void secondClientWait(benchmark::State& state, Wide* wide, const QVector<FunCall>& calls)
{
    const std::unique_ptr<sumcraft::SumcraftLink> second = openedLink(wide);
    for (auto _ : state) {
        const std::unique_ptr<sumcraft::SumcraftLink> first = openedLink(wide);
        const QDBusPendingCall sent = first->sendAnswers(calls);
        qint64 longest = 0;
        while (!sent.isFinished()) {
            QElapsedTimer wait;
            wait.start();
            benchmark::DoNotOptimize(second->CateName(QStringLiteral("1001")));
            longest = std::max(longest, wait.nsecsElapsed());
            QCoreApplication::processEvents();
        }
        if (sent.isError())
            state.SkipWithError("the batch was refused");
        state.SetIterationTime(double(longest) / 1e9);
    }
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
    return QStringLiteral("%1 calls of a group of %2 leaves each").arg(kSideBySide - 1).arg(kEachSide);
}

} // namespace
} // namespace qm

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("QUILLMARK_APPDIR"))
        qputenv("QUILLMARK_APPDIR",
                QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath().toUtf8());
    qputenv("QUILLMARK_SUMCRAFT_IDLE_MS", "1000");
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
        };
        for (const auto& [work, calls, refused] : messages)
            benchmark::RegisterBenchmark((work + '/' + e).c_str(), qm::message, wide, calls, refused)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        benchmark::RegisterBenchmark(("bounds/sideBySide/secondClientWait/" + e).c_str(), qm::secondClientWait, wide,
                                     qm::sideBySide(qm::kSideBySide - 1))
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    }
    qm::bench::runBenchmarks(&argc, argv, [](const QString& work, const QString&) { return qm::sizeOf(work); });
    return 0;
}
