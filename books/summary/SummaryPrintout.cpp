/*
 * Describes the printed summary as a ListSheet: the lines, the page size and two callbacks that
 * fill the cells outside the list. No worksheet is touched here; that happens when the callbacks
 * are run.
 */
#include "books/summary/SummaryPrintout.h"

#include "core/GridCells.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"

namespace qm::books {

QString SummaryPrintout::pageLine(int page, int pages)
{
    return QStringLiteral("第 %1 页   共 %2 页").arg(page).arg(pages);
}

core::ListSheet SummaryPrintout::listSheet(const SummaryHeading& heading, const QVector<QVariantList>& rows,
                                           const QVariantList& totals)
{
    core::ListSheet list;
    list.sheetName = QStringLiteral("凭证科目汇总表");
    list.firstRow = kFirstRow;
    list.rowsPerPage = kRowsPerPage;
    list.columns = 5;
    // The empty third value stands for column C, so debit and credit land in D and E.
    for (const QVariantList& r : rows)
        list.lines.push_back({r.value(0), r.value(1), QVariant(), core::sheetValue(r.value(2)), core::sheetValue(r.value(3))});
    // The callbacks outlive this call, so they hold copies of their values, not references.
    list.writeOnce = [heading](office::Worksheet& ws) {
        ws.range(QStringLiteral("C3")).setValue(heading.range);
        ws.range(QStringLiteral("D3")).setValue(heading.yearAndMonth);
        ws.range(QStringLiteral("F3")).setValue(heading.attachments);
    };
    const QVariant debit = core::sheetValue(totals.value(2));
    const QVariant credit = core::sheetValue(totals.value(3));
    list.writePage = [debit, credit](office::Worksheet& ws, int page, int pages) {
        ws.range(QStringLiteral("A26")).setValue(pageLine(page, pages));
        // With 19 accounts there are two pages, and the totals appear on page 2 alone.
        if (page == pages) {
            ws.range(QStringLiteral("D24")).setValue(debit);
            ws.range(QStringLiteral("E24")).setValue(credit);
        }
    };
    return list;
}

} // namespace qm::books
