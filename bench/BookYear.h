#pragma once

// The book year of the books and closing benchmarks: the chart with 2,000 partner sub-accounts,
// projects and a three-level dimension on the expense lines, rolled-up openings, 2,000 bank
// statement items of 1002-01, and 100,000 vouchers of four lines written through the voucher
// writer, one write-locked transaction a month, nine in ten posted.

#include "platform/db/Connection.h"
#include "platform/testing/TestSite.h"

#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace qm::bench {

constexpr int kVouchers = 100000;
constexpr int kPartners = 2000;
constexpr int kProjects = 20;
constexpr int kBankAccounts = 5;
constexpr int kStatementItems = 2000;

// The vouchers built: kVouchers, a tenth for a quick try.
int bookVouchers();
// On an account set with the schema and books opened in January 2024.
void buildBookYear(db::Connection& c);
// Every month's posted vouchers carried into the general ledger, a run a month; the rows written.
// `runMs`, when given, receives each run's time in milliseconds.
qint64 postEveryMonth(db::Connection& c, std::vector<double>* runMs = nullptr);
// One month's run of them; its rows written, none when nothing waits (no time then).
qint64 postMonth(db::Connection& c, int month, std::vector<double>* runMs = nullptr);

// A book year's database on one engine.
struct EngineYear {
    db::Engine engine;
    std::unique_ptr<testing::TestSite> site;
    std::unique_ptr<db::Connection> conn;
    const char* name() const { return engine == db::Engine::Sqlite ? "sqlite" : "postgresql"; }
};

// The median time in milliseconds of `runs` runs on each year (an EngineYear), the engines taking
// turns run by run, so that a machine whose speed drifts meanwhile weighs on both alike; `prepare`,
// when given, runs before each run, untimed.
template <class Year>
std::map<db::Engine, double> medianInTurns(std::vector<Year>& years, int runs, const std::function<void(Year&)>& run,
                                           const std::function<void(Year&)>& prepare = {})
{
    std::map<db::Engine, std::vector<double>> ms;
    for (int i = 0; i < runs; ++i)
        for (Year& y : years) {
            if (prepare)
                prepare(y);
            QElapsedTimer t;
            t.start();
            run(y);
            ms[y.engine].push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        }
    std::map<db::Engine, double> out;
    for (auto& [engine, times] : ms) {
        std::sort(times.begin(), times.end());
        out[engine] = times[times.size() / 2];
    }
    return out;
}

} // namespace qm::bench
