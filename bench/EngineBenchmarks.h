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

// Runs `benchmarks` (work, body) on every test engine, each figure of the size `size`;
// `cleanup` runs before the application goes, as the connections it closes need it.
inline int runEngineBenchmarks(int argc, char** argv, const std::vector<std::pair<std::string, EngineBenchmark>>& benchmarks,
                               const QString& size, const std::function<void()>& cleanup)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (db::Engine engine : testing::testEngines()) {
        const std::string e = db::engineName(engine).toStdString();
        for (const auto& [work, run] : benchmarks)
            benchmark::RegisterBenchmark((work + '/' + e).c_str(), [run = run, engine](benchmark::State& state) { run(state, engine); })
                ->Unit(benchmark::kMillisecond);
    }
    runBenchmarks(&argc, argv, [&size](const QString&, const QString&) { return size; });
    cleanup();
    return 0;
}

} // namespace qm::bench
