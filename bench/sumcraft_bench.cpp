// The report functions on a year of books (SumcraftBooks): JF and MJ of a first-level account,
// without and with a dimension filter, in the server's own process and over the session bus
// through SumcraftLink, on each engine (PostgreSQL when QUILLMARK_TEST_PG gives a server); the
// dimension filter of a list of 100,000 items; a batch of the most calls a message may carry,
// from a client that holds no reads; a batch of 10,000 calls whose filter items are all distinct,
// the most filter items a batch may carry; the most voucher numbers a ReadVouchers may name; and
// the longest a second client waits for a call while the largest batch the bounds allow is
// answered. Run it under a session bus (dbus-run-session).

#include "bench/SumcraftServer.h"
#include "bench/SumcraftBooks.h"
#include "platform/db/SiteSettings.h"
#include "platform/db/Connection.h"
#include "sumcraft/AuxFilter.h"
#include "sumcraft/CallBounds.h"
#include "sumcraft/ClsFun.h"
#include "sumcraft/ItemResolver.h"
#include "sumcraft/client/SumcraftLink.h"

#include <QCoreApplication>
#include <QDBusPendingCall>
#include <QElapsedTimer>

#include "bench/Figures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace qm {
namespace {

using bench::Books;
using bench::firstCode;

template <class Fun>
void runFunctions(benchmark::State& state, Fun& fun, bool balance, bool filtered)
{
    const QString account = firstCode(0);
    const QString names = filtered ? QStringLiteral("项目核算,部门核算") : QString();
    const QString values = filtered ? QStringLiteral("项目7,部门7") : QString();
    for (auto _ : state) {
        const double v = balance ? fun.MJ(12, account, QStringLiteral("金额"), names, values)
                                 : fun.JF(6, account, QStringLiteral("金额"), names, values);
        benchmark::DoNotOptimize(v);
    }
    if (!fun.LastError().isEmpty())
        state.SkipWithError(fun.LastError().toStdString().c_str());
}

void inProcess(benchmark::State& state, Books* books, bool balance, bool filtered)
{
    db::SiteSettings::setCurrent(books->site.settings());
    sumcraft::ClsFun fun;
    fun.OpenCon(books->site.connectionString(books->database));
    runFunctions(state, fun, balance, filtered);
}

// A link to a server of this engine's own, opened on its books: the server started for the
// engine reads its site from the environment.
std::unique_ptr<sumcraft::SumcraftLink> openedLink(Books* books)
{
    return bench::openedLink(books->site, books->database, QStringLiteral("Bench"));
}

void overTheBus(benchmark::State& state, Books* books, bool balance, bool filtered)
{
    const std::unique_ptr<sumcraft::SumcraftLink> link = openedLink(books);
    runFunctions(state, *link, balance, filtered);
}

constexpr int kListItems = 100'000;

// A filter list of kListItems names in pairs of dimensions, and their items.
void auxFilterBuild(benchmark::State& state, Books* books)
{
    db::SiteSettings::setCurrent(books->site.settings());
    const std::unique_ptr<db::Connection> connection = db::Connection::open(books->site.connectionString(books->database));
    sumcraft::ItemResolver resolver(*connection);
    const QString names = QStringList(kListItems / 2, QStringLiteral("项目核算,部门核算")).join(u',');
    const QString values = QStringList(kListItems / 2, QStringLiteral("项目7,部门7")).join(u',');
    for (auto _ : state)
        benchmark::DoNotOptimize(sumcraft::AuxFilter::build(resolver, names, values).terms().size());
}

// The most calls one message may carry, over the months, sides and a few accounts, from a link
// that holds no reads: the server reads afresh for each batch.
void unheldBatch(benchmark::State& state, Books* books)
{
    const std::unique_ptr<sumcraft::SumcraftLink> link = openedLink(books);
    QVector<sumcraft::FunCall> calls;
    calls.reserve(sumcraft::CallBounds::kMostCalls);
    for (int i = 0; calls.size() < sumcraft::CallBounds::kMostCalls; ++i)
        calls << sumcraft::FunCall::account(i % 2 ? QStringLiteral("JF") : QStringLiteral("MJ"), 1 + i % 12,
                                            firstCode(i / 24 % 12), QStringLiteral("金额"), {}, {}, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(link->Answers(calls).size());
}

constexpr int kDistinctCalls = 10'000;

// Calls of JF and MJ over the months and a few accounts, `pairs` project filters each, every
// project name of the batch its own (the books have 50 projects: most names name none).
QVector<sumcraft::FunCall> distinctItemCalls(int calls, int pairs)
{
    const QString names = QStringList(pairs, QStringLiteral("项目核算")).join(u',');
    QVector<sumcraft::FunCall> out;
    out.reserve(calls);
    for (int i = 0; i < calls; ++i) {
        QStringList values;
        for (int p = 0; p < pairs; ++p)
            values << QStringLiteral("项目%1").arg(i * pairs + p + 1);
        out << sumcraft::FunCall::account(i % 2 ? QStringLiteral("JF") : QStringLiteral("MJ"), 1 + i % 12, firstCode(i / 24 % 12),
                                          QStringLiteral("金额"), names, values.join(u','), true);
    }
    return out;
}

// kDistinctCalls calls carrying the most filter items a batch may, no two alike, from a link that
// holds no reads; each batch on a new link, as each object keeps the names it resolved.
void distinctItemsBatch(benchmark::State& state, Books* books)
{
    const QVector<sumcraft::FunCall> calls =
        distinctItemCalls(kDistinctCalls, int(sumcraft::CallBounds::kMostFilterItems / kDistinctCalls));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<sumcraft::SumcraftLink> link = openedLink(books);
        state.ResumeTiming();
        benchmark::DoNotOptimize(link->Answers(calls).size());
        state.PauseTiming();
        link.reset();
        state.ResumeTiming();
    }
}

// The most voucher numbers one message may name, taken into the reads a batch over every account
// held: one after the other (read as one range) or every other one (read a few hundred at a time),
// most of the year's and beyond it.
void readVouchers(benchmark::State& state, Books* books, int step)
{
    QList<int> autoNums;
    for (int n = 1; autoNums.size() < sumcraft::CallBounds::kMostVouchers; n += step)
        autoNums << n;
    QVector<sumcraft::FunCall> everyAccount;
    for (int f = 0; f < 12; ++f)
        for (const QString& names : {QString(), QStringLiteral("项目核算")})
            everyAccount << sumcraft::FunCall::account(QStringLiteral("JF"), 6, firstCode(f), QStringLiteral("金额"), names,
                                                       QStringLiteral("项目7"), true);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<sumcraft::SumcraftLink> link = openedLink(books);
        link->HoldReads();
        link->Answers(everyAccount);
        state.ResumeTiming();
        link->ReadVouchers(autoNums);
        state.PauseTiming();
        link.reset();
        state.ResumeTiming();
    }
}

// While one client's batch of the most calls and filter items the bounds allow is answered, a
// second client asks for an account's name again and again: its longest wait for an answer
// (timed by hand), and, beside it, the batch's own time.
void secondClientWait(benchmark::State& state, Books* books, bool batchTime)
{
    const std::unique_ptr<sumcraft::SumcraftLink> second = openedLink(books);
    const QVector<sumcraft::FunCall> largest = distinctItemCalls(
        int(sumcraft::CallBounds::kMostCalls), int(sumcraft::CallBounds::kMostFilterItems / sumcraft::CallBounds::kMostCalls));
    for (auto _ : state) {
        const std::unique_ptr<sumcraft::SumcraftLink> first = openedLink(books);
        QElapsedTimer batch;
        batch.start();
        const QDBusPendingCall sent = first->sendAnswers(largest);
        qint64 longest = 0;
        int asked = 0;
        while (!sent.isFinished()) {
            QElapsedTimer wait;
            wait.start();
            benchmark::DoNotOptimize(second->CateName(firstCode(asked++ % 12)));
            longest = std::max(longest, wait.nsecsElapsed());
            QCoreApplication::processEvents();
        }
        const qsizetype answered = first->answersOf(sent, largest.size()).size();
        state.SetIterationTime(double(batchTime ? batch.nsecsElapsed() : longest) / 1e9);
        state.counters["calls of the second client"] = asked;
        benchmark::DoNotOptimize(answered);
    }
}

} // namespace
} // namespace qm

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qm::bench::useBuiltSumcraft();
    std::vector<std::unique_ptr<qm::Books>> all;
    for (qm::db::Engine engine : qm::testing::testEngines()) {
        all.push_back(std::make_unique<qm::Books>(engine));
        qm::Books* books = all.back().get();
        const std::string e = qm::db::engineName(engine).toStdString();
        for (const bool balance : {false, true})
            for (const bool filtered : {false, true}) {
                const std::string name = std::string(balance ? "MJ" : "JF") + (filtered ? "/filtered/" : "/plain/") + e;
                benchmark::RegisterBenchmark(("inProcess/" + name).c_str(), qm::inProcess, books, balance, filtered)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
                benchmark::RegisterBenchmark(("overTheBus/" + name).c_str(), qm::overTheBus, books, balance, filtered)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
            }
        benchmark::RegisterBenchmark(("auxFilter/build/" + e).c_str(), qm::auxFilterBuild, books)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("overTheBus/unheldBatch/" + e).c_str(), qm::unheldBatch, books)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("overTheBus/distinctItemsBatch/" + e).c_str(), qm::distinctItemsBatch, books)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        for (const int step : {1, 2})
            benchmark::RegisterBenchmark(
                ((step == 1 ? "overTheBus/readVouchers/consecutive/" : "overTheBus/readVouchers/everyOther/") + e).c_str(),
                qm::readVouchers, books, step)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        for (const bool batchTime : {false, true})
            benchmark::RegisterBenchmark(((batchTime ? "overTheBus/largestBatch/" : "overTheBus/secondClientWait/") + e).c_str(),
                                         qm::secondClientWait, books, batchTime)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(1);
    }
    qm::bench::runBenchmarks(&argc, argv, [](const QString& work, const QString&) {
        QString year = QStringLiteral("a year of %1 vouchers").arg(qm::bench::bookVouchers());
        if (work == QStringLiteral("auxFilter/build"))
            return QStringLiteral("%1 items").arg(qm::kListItems);
        if (work == QStringLiteral("overTheBus/unheldBatch"))
            return QStringLiteral("%1 calls on %2").arg(qm::sumcraft::CallBounds::kMostCalls).arg(year);
        if (work == QStringLiteral("overTheBus/distinctItemsBatch"))
            return QStringLiteral("%1 calls, %2 distinct filter items, on %3")
                .arg(qm::kDistinctCalls)
                .arg(qm::sumcraft::CallBounds::kMostFilterItems)
                .arg(year);
        if (work.startsWith(QStringLiteral("overTheBus/readVouchers")))
            return QStringLiteral("%1 voucher numbers on %2").arg(qm::sumcraft::CallBounds::kMostVouchers).arg(year);
        if (work == QStringLiteral("overTheBus/secondClientWait") || work == QStringLiteral("overTheBus/largestBatch"))
            return QStringLiteral("%1 calls, %2 distinct filter items, on %3")
                .arg(qm::sumcraft::CallBounds::kMostCalls)
                .arg(qm::sumcraft::CallBounds::kMostFilterItems)
                .arg(year);
        return year;
    });
    return 0;
}
