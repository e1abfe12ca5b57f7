/*
 * Runs the registered benchmarks under a console reporter that also appends their times to a file.
 * The library hands finished runs to ReportRuns, which picks those that make a figure; report
 * splits the name into work and engine, asks the caller's SizeOf for the size and passes it all to
 * reportFigure. The file is opened anew for each figure.
 */
#include "bench/Figures.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace qm::bench {

void reportFigure(const QString& work, const QString& size, std::optional<db::Engine> engine, double seconds)
{
    const QString path = qEnvironmentVariable("QUILLMARK_BENCH_FIGURES");
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        qFatal("cannot write the benchmark figures to %s", qPrintable(path));
    // The temporary stream flushes into the file at the end of the statement, before the file
    // closes. Six significant digits: 0.00123456789 becomes 0.00123457.
    QTextStream(&file) << work << '\t' << size << '\t' << (engine ? db::engineName(*engine) : QStringLiteral("-")) << '\t'
                       << QString::number(seconds, 'g', 6) << '\n';
}

int scaled(int full)
{
    // Any non-empty value counts as set, even 0. The remainder is dropped and 1 is the least: 25
    // gives 2, 5 gives 1.
    return qEnvironmentVariableIsEmpty("QUILLMARK_BENCH_QUICK") ? full : std::max(1, full / 10);
}

namespace {

// The console's report, and a figure for each benchmark's iteration time (or median).
class FigureReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that a log reads plainly.
    explicit FigureReporter(SizeOf sizeOf)
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular), m_sizeOf(std::move(sizeOf))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A repeated run is left to its median, so three repetitions make one figure.
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((single || median) && !run.error_occurred && run.iterations > 0)
                report(run);
        }
    }

private:
    void report(const Run& run) const
    {
        std::optional<db::Engine> engine;
        QStringList work;
        for (const QString& part : QString::fromStdString(run.run_name.function_name).split(u'/')) {
            if (part == db::engineName(db::Engine::Sqlite))
                engine = db::Engine::Sqlite;
            else if (part == db::engineName(db::Engine::Postgresql))
                engine = db::Engine::Postgresql;
            else
                work << part;
        }
        const QString name = work.join(u'/');
        // Accumulated time is in seconds whatever unit the console shows: 6 s over 3 iterations
        // gives 2. ReportRuns has ruled out zero iterations.
        const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        reportFigure(name, m_sizeOf(name, QString::fromStdString(run.run_name.args)), engine, seconds);
    }

    SizeOf m_sizeOf;
};

} // namespace

void runBenchmarks(int* argc, char** argv, const SizeOf& sizeOf)
{
    benchmark::Initialize(argc, argv);
    FigureReporter reporter(sizeOf);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

} // namespace qm::bench
