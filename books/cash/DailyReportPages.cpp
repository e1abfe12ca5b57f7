/*
 * Describes the report's pages as a ListSheet without touching a worksheet itself: the fixed
 * layout, one line of eleven values per row, and two callbacks that write the day and the page
 * line later.
 */
#include "books/cash/DailyReportPages.h"

#include "core/GridCells.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"

namespace qm::books {

namespace {

constexpr int kDailyColumns = 11;

} // namespace

QString DailyReportPages::pageLine(int pages, int page)
{
    return QStringLiteral("   共 %1 页  第 %2 页").arg(pages).arg(page);
}

core::ListSheet DailyReportPages::listSheet(const QDate& day, const QVector<QVariantList>& rows)
{
    core::ListSheet list;
    list.sheetName = QStringLiteral("资金日报");
    list.firstRow = kFirstRow;
    list.rowsPerPage = kRowsPerPage;
    list.columns = kDailyColumns;
    for (const QVariantList& row : rows) {
        core::ListLine line(kDailyColumns);
        // QVariantList::value yields an invalid QVariant past the end, so a row with fewer than
        // eleven cells is still read without an out-of-range access.
        for (int c = 0; c < kDailyColumns; ++c)
            line[c] = core::sheetValue(row.value(c));
        list.lines << line;
    }
    // The day is captured by value because the callback outlives this call.
    list.writeOnce = [day](office::Worksheet& sheet) { sheet.range(QStringLiteral("A2")).setValue(day); };
    list.writePage = [](office::Worksheet& sheet, int page, int pages) {
        sheet.range(QStringLiteral("D29")).setValue(pageLine(pages, page));
    };
    return list;
}

} // namespace qm::books
