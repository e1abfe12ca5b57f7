#pragma once

// The main of the benchmarks of windows and stores: an offscreen application, each benchmark
// registered once per test engine as "<work>/<engine>" and timed in milliseconds, then run with
// its figures. Header only, for the benchmarks that link the test sites.

#include "bench/Figures.h"
#include "platform/testing/TestSite.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qm::bench {

using EngineBenchmark = std::function<void(benchmark::State&, db::Engine)>;

// Runs `benchmarks` (work, body) on every test engine, each figure of the size `sizeOf` gives
// its work; `cleanup` runs before the application goes, as the connections it closes need it.
inline int runEngineBenchmarks(int argc, char** argv, const std::vector<std::pair<std::string, EngineBenchmark>>& benchmarks,
                               const std::function<QString(const QString& work)>& sizeOf, const std::function<void()>& cleanup)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (db::Engine engine : testing::testEngines()) {
        const std::string e = db::engineName(engine).toStdString();
        for (const auto& [work, run] : benchmarks)
            benchmark::RegisterBenchmark((work + '/' + e).c_str(), [run = run, engine](benchmark::State& state) {
                run(state, engine);
            })->Unit(benchmark::kMillisecond);
    }
    runBenchmarks(&argc, argv, [&sizeOf](const QString& work, const QString&) { return sizeOf(work); });
    cleanup();
    return 0;
}

// The same, every figure of one size.
inline int runEngineBenchmarks(int argc, char** argv, const std::vector<std::pair<std::string, EngineBenchmark>>& benchmarks,
                               const QString& size, const std::function<void()>& cleanup)
{
    return runEngineBenchmarks(
        argc, argv, benchmarks, [&size](const QString&) { return size; }, cleanup);
}

} // namespace qm::bench
