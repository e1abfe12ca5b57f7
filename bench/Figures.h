#pragma once

// The benchmarks' figures in one machine-readable form beside what they print for people: one
// line per figure, "work<TAB>size<TAB>engine<TAB>seconds", appended to the file that
// QUILLMARK_BENCH_FIGURES names (scripts/bench.sh collects them). Without it nothing is written.

#include "platform/db/Engine.h"

#include <QString>

#include <functional>
#include <optional>

namespace qm::bench {

// A figure of work done on an engine; no engine for work that reads no database.
void reportFigure(const QString& work, const QString& size, std::optional<db::Engine> engine, double seconds);

// A full size, or a tenth of it for a quick try (QUILLMARK_BENCH_QUICK set).
int scaled(int full);

// The size of a Google Benchmark: from its work (the name without the engine) and its argument
// (empty when it has none).
using SizeOf = std::function<QString(const QString& work, const QString& argument)>;

// Runs the registered Google Benchmarks as usual, and reports one figure for each: the time of an
// iteration, the median when --benchmark_repetitions repeats it. A name's part "sqlite" or
// "postgresql" is its engine; the other parts are its work.
void runBenchmarks(int* argc, char** argv, const SizeOf& sizeOf);

} // namespace qm::bench
