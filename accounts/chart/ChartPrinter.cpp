/*
 * Describes the chart printout as a list sheet and hands it to the shared list printer; the rows
 * must already be in print order.
 */
#include "accounts/chart/ChartPrinter.h"

#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"

namespace qm::accounts {

const QString ChartPrinter::kSheet = QStringLiteral("科目表");

core::ListSheet ChartPrinter::listSheet(const QVector<ChartPrintRow>& rows, const QString& yearText)
{
    core::ListSheet list{kSheet, 4, ChartPrintSource::kRowsPerPage, 7, {}, {}, {}};
    // The cells run in column order A to G, so unit comes before surDir.
    for (const ChartPrintRow& a : rows)
        list.lines.append({a.typeName, static_cast<double>(a.layering), a.code, a.name, a.zjm, a.unit, a.surDir});
    const auto count = static_cast<double>(rows.size());
    // Captured by value, because this is called after listSheet has returned and its locals are
    // gone.
    list.writeOnce = [count, yearText](office::Worksheet& sheet) {
        sheet.range(QStringLiteral("C2")).setValue(count);
        sheet.range(QStringLiteral("D2")).setValue(yearText);
    };
    list.writePage = core::pageLineIn(QStringLiteral("A44"));
    return list;
}

void ChartPrinter::print(const QVector<ChartPrintRow>& rows, const QString& yearText, QWidget* parent)
{
    core::ListSheetPrinter::print(listSheet(rows, yearText), parent);
}

} // namespace qm::accounts
