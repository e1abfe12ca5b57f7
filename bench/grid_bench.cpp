// Grid filling speed: the books and lists fill grids of thousands of lines cell by cell or row by
// row, and the grid keeps its fixed bands and row sizes in step with every row added.

#include "platform/ui/FlexGrid.h"

#include <QApplication>

#include "bench/Figures.h"

#include <benchmark/benchmark.h>

namespace {

void fillCells(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    for (auto _ : state) {
        qm::ui::FlexGrid grid;
        grid.setCols(10);
        grid.setFixedCols(1);
        grid.setRows(lines + 1);
        for (int r = 1; r <= lines; ++r)
            for (int c = 0; c < 10; ++c)
                grid.setTextMatrix(r, c, QString::number(r * c));
        benchmark::DoNotOptimize(grid.textMatrix(lines, 9));
    }
    state.SetItemsProcessed(state.iterations() * lines * 10);
}
BENCHMARK(fillCells)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void addLines(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    for (auto _ : state) {
        qm::ui::FlexGrid grid;
        grid.setCols(6);
        grid.setFixedCols(0);
        grid.setRows(1);
        for (int r = 1; r <= lines; ++r)
            grid.addItem(QStringLiteral("%1\t摘要\t1002-01\t100.00\t\t").arg(r));
        benchmark::DoNotOptimize(grid.rows());
    }
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(addLines)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qm::bench::runBenchmarks(&argc, argv, [](const QString& work, const QString& argument) {
        return argument + (work == u"fillCells" ? QStringLiteral(" lines of 10 cells") : QStringLiteral(" lines"));
    });
    return 0;
}
