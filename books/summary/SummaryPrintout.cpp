#include "books/summary/SummaryPrintout.h"

#include "core/Money.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"

namespace qm::books {

namespace {

// An amount text of the grid as the sheet takes it: a number.
QVariant summaryAmount(const QString& text)
{
    if (const std::optional<core::Money> amount = core::Money::parse(QString(text).remove(u',')))
        return amount->toDouble();
    return text;
}

} // namespace

QString SummaryPrintout::pageLine(int page, int pages)
{
    return QStringLiteral("第 %1 页   共 %2 页").arg(page).arg(pages);
}

core::ListSheet SummaryPrintout::listSheet(const SummaryHeading& heading, const QVector<QStringList>& rows, const QStringList& totals)
{
    core::ListSheet list;
    list.sheetName = QStringLiteral("凭证科目汇总表");
    list.firstRow = kFirstRow;
    list.rowsPerPage = kRowsPerPage;
    list.columns = 5;
    for (const QStringList& r : rows)
        list.lines.push_back({r.value(0), r.value(1), QVariant(), summaryAmount(r.value(2)), summaryAmount(r.value(3))});
    list.writeOnce = [heading](office::Worksheet& ws) {
        ws.range(QStringLiteral("C3")).setValue(heading.range);
        ws.range(QStringLiteral("D3")).setValue(heading.yearAndMonth);
        ws.range(QStringLiteral("F3")).setValue(heading.attachments);
    };
    const QVariant debit = summaryAmount(totals.value(2));
    const QVariant credit = summaryAmount(totals.value(3));
    list.writePage = [debit, credit](office::Worksheet& ws, int page, int pages) {
        ws.range(QStringLiteral("A26")).setValue(pageLine(page, pages));
        if (page == pages) {
            ws.range(QStringLiteral("D24")).setValue(debit);
            ws.range(QStringLiteral("E24")).setValue(credit);
        }
    };
    return list;
}

} // namespace qm::books
