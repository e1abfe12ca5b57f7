/*
 * Turns account balance lines into the sheet description that core::ListSheetPrinter fills page by
 * page. listSheet lays each line out as finished text and attaches the writers for the cells
 * outside the table; fillPages hands the result to a printer made for that one call. pageCount
 * uses the same kLinesPerPage that listSheet passes on.
 */
#include "common/export/BalanceTablePrinter.h"

#include "core/SheetPaginator.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"

#include <algorithm>

namespace qm::common {

namespace {

// The last line of a full page lands in row 6 + 25 - 1 = 30, directly above the page line, so this
// row, kLinesPerPage and the A31 below depend on one another.
constexpr int kBalanceFirstRow = 6;
constexpr int kBalanceColumns = 10; // A to J

} // namespace

const QString BalanceTablePrinter::kSheet = QStringLiteral("科目余额表");

QString BalanceTablePrinter::periodHeading(const QString& yearText, int firstMonth, int lastMonth)
{
    QString text = yearText + QStringLiteral(" %1月 ").arg(firstMonth);
    if (firstMonth != lastMonth)
        text += QStringLiteral("- %1月 ").arg(lastMonth);
    return text;
}

core::ListSheet BalanceTablePrinter::listSheet(const QString& heading, const Lines& lines)
{
    core::ListSheet list{kSheet, kBalanceFirstRow, kLinesPerPage, kBalanceColumns, {}, {}, {}};
    for (const Line& l : lines) {
        // A level of 0 or less counts as 1, which keeps the indent from going negative; level 3
        // gives (3 - 1) * 2 = 4 blanks.
        const int level = std::max(l.level, 1);
        // The values go by position and must number kBalanceColumns; the third stays empty.
        list.lines.append({l.code, QString((level - 1) * 2, u' ') + l.name, QString(), QStringLiteral("RMB"), l.direction,
                           l.opening, l.debit, l.credit, l.closingDirection, l.closing});
    }
    // The heading is captured by value because the writer runs after this method has returned.
    list.writeOnce = [heading](office::Worksheet& sheet) { sheet.range(QStringLiteral("A2")).setValue(heading); };
    list.writePage = core::pageLineIn(QStringLiteral("A31"));
    return list;
}

int BalanceTablePrinter::pageCount(int lines)
{
    return core::SheetPaginator(kLinesPerPage).pageCount(lines);
}

void BalanceTablePrinter::fillPages(const QString& heading, const Lines& lines, const core::ListSheetPrinter::PageDone& pageDone)
{
    core::ListSheetPrinter(m_application).fillPages(listSheet(heading, lines), pageDone);
}

} // namespace qm::common
