// Spreadsheet throughput of the printing paths, on the headless office: a 1000-row sheet filled
// as the printouts and exports fill one (values a block at a time, a column's formula in one
// call) and saved as .xlsx, and a template row grown into 1000 lined rows as the list printing
// does it (rows inserted, the template row copied down, the texts written, lines drawn).

#include "platform/office/Application.h"
#include "platform/office/Range.h"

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
        QVector<QVariantList> values;
        for (int r = 1; r <= rows; ++r)
            values << QVariantList{QStringLiteral("记账凭证 %1").arg(r), r * 1.25};
        sheet.range(1, 1, rows, 2).setValues(values);
        sheet.range(1, 3, rows, 3).setFormula(QStringLiteral("=B1*2"));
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
        QVector<QVariantList> texts;
        for (int r = 1; r <= rows; ++r)
            texts << QVariantList{QStringLiteral("第 %1 行").arg(r)};
        sheet.range(5, 2, 4 + rows, 2).setValues(texts);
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
    QCoreApplication app(argc, argv); // ends the shared office when it goes
    qm::bench::runBenchmarks(&argc, argv,
                             [](const QString&, const QString& argument) { return argument + QStringLiteral(" rows"); });
    return 0;
}
