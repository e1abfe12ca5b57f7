// The formula engine on a year of books (SumcraftBooks): one context evaluates 1,000 formulas of
// the account functions (QM, QC, QJ, LJ over the 300 accounts and the twelve months) as one list,
// their report numbers asked of a Sumcraft on the session bus at once, on each engine (PostgreSQL
// when QUILLMARK_TEST_PG gives a server). Run it under a session bus (dbus-run-session).

#include "bench/SumcraftServer.h"
#include "bench/SumcraftBooks.h"
#include "vouchers/formula/Formula.h"

#include <QCoreApplication>
#include <QDate>

#include "bench/Figures.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace qm {
namespace {

constexpr int kFormulas = 1'000;

QStringList accountFormulas()
{
    const QStringList codes = bench::accountCodes();
    const QStringList shapes = {
        QStringLiteral("QM(\"%1\", %2, \"借\", \"金额\")"),
        QStringLiteral("QC(\"%1\", %2, \"贷\", \"金额\")*2"),
        QStringLiteral("QJ(\"%1\", 1, %2, \"借\", \"金额\")-QJ(\"%1\", 1, %2, \"贷\", \"金额\")"),
        QStringLiteral("LJ(\"%1\", %2, \"借\", \"金额\", \"项目核算\", \"项目7\")"),
    };
    QStringList formulas;
    for (int i = 0; i < kFormulas; ++i)
        formulas << shapes.at(i % shapes.size()).arg(codes.at(i % codes.size())).arg(1 + i % 12);
    return formulas;
}

void evaluateFormulas(benchmark::State& state, bench::Books* books)
{
    bench::useSumcraftFor(books->site, QStringLiteral("FormulaBench"));
    const QStringList formulas = accountFormulas();
    for (auto _ : state) {
        formula::FormulaContext context;
        context.date = QDate(2026, 12, 31);
        context.connectionString = books->site.connectionString(books->database);
        const QVector<formula::Value> values = formula::Formula::evaluateNumbers(formulas, formula::Dialect::Language, context);
        for (qsizetype i = 0; i < values.size(); ++i) {
            if (values.at(i).isError()) {
                state.SkipWithError(
                    (formulas.at(i) + QStringLiteral(": ") + values.at(i).asError().detail).toStdString().c_str());
                return;
            }
            benchmark::DoNotOptimize(values.at(i).asNumber());
        }
    }
    state.counters["formulas"] = benchmark::Counter(double(kFormulas), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace
} // namespace qm

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qm::bench::useBuiltSumcraft();
    std::vector<std::unique_ptr<qm::bench::Books>> all;
    for (qm::db::Engine engine : qm::testing::testEngines()) {
        all.push_back(std::make_unique<qm::bench::Books>(engine));
        const std::string name = "formulas/" + qm::db::engineName(engine).toStdString();
        benchmark::RegisterBenchmark(name.c_str(), qm::evaluateFormulas, all.back().get())
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
    }
    qm::bench::runBenchmarks(&argc, argv, [](const QString&, const QString&) {
        return QStringLiteral("%1 formulas, %2 vouchers").arg(qm::kFormulas).arg(qm::bench::bookVouchers());
    });
    return 0;
}
