// Spreadsheet throughput of the printing paths, on the headless office: a 1000-row sheet filled
// cell by cell and saved as .xlsx, and a template row grown into 1000 lined rows as the list
// printing does it (rows inserted, the template row copied down, lines drawn).

#include "platform/office/Application.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench/Figures.h"

#include <benchmark/benchmark.h>

using namespace qm::office;

namespace {

// Per iteration: a new workbook, `fill` on its first sheet, saved as .xlsx and closed.
template <class Fill>
void timeNewWorkbook(benchmark::State& state, Fill fill)
{
    const int rows = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    Application app;
    for (auto _ : state) {
        Workbook book = app.addWorkbook();
        Worksheet sheet = book.worksheet(1);
        fill(sheet, rows);
        book.saveAs(folder.filePath(QStringLiteral("bench.xlsx")));
        book.close();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void fillAndSave(benchmark::State& state)
{
    timeNewWorkbook(state, [](Worksheet& sheet, int rows) {
        for (int r = 1; r <= rows; ++r) {
            sheet.cells(r, 1).setValue(QStringLiteral("记账凭证 %1").arg(r));
            sheet.cells(r, 2).setValue(r * 1.25);
            sheet.cells(r, 3).setFormula(QStringLiteral("=B%1*2").arg(r));
        }
    });
}

void growTemplateRow(benchmark::State& state)
{
    timeNewWorkbook(state, [](Worksheet& sheet, int rows) {
        sheet.range(QStringLiteral("A4")).setValue(1);
        sheet.range(QStringLiteral("C4")).setFormula(QStringLiteral("=A4*2"));
        sheet.range(QStringLiteral("B6")).setFormula(QStringLiteral("=SUM(A4:A5)"));
        sheet.rows(QStringLiteral("5:%1").arg(4 + rows)).insert();
        sheet.range(4, 1, 4, 3).copy(sheet.range(5, 1, 4 + rows, 3));
        for (int r = 1; r <= rows; ++r)
            sheet.cells(4 + r, 2).setValue(QStringLiteral("第 %1 行").arg(r));
        sheet.range(4, 1, 4 + rows, 3).setBorders(LineStyle::Continuous);
        sheet.rows(4).remove();
    });
}

} // namespace

BENCHMARK(fillAndSave)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(growTemplateRow)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QUILLMARK_OFFICE_HEADLESS", "1");
    QCoreApplication app(argc, argv);  // ends the shared office when it goes
    qm::bench::runBenchmarks(&argc, argv, [](const QString&, const QString& argument) {
        return argument + QStringLiteral(" rows");
    });
    return 0;
}
