#include "books/cash/DailyReportPages.h"

#include "books/ledger/LedgerQuery.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"

namespace qm::books {

namespace {

constexpr int kDailyColumns = 11;
constexpr int kFirstNumberColumn = 4;   // 昨日余额; the second 方向 (7) stays text

QVariant dailyCellValue(const QString& text, int column)
{
    if (column < kFirstNumberColumn || column == 7)
        return text;
    if (const std::optional<Figure> number = Figure::parse(QString(text).remove(u',').trimmed()))
        return number->toDouble();
    return text;
}

} // namespace

QString DailyReportPages::pageLine(int pages, int page)
{
    return QStringLiteral("   共 %1 页  第 %2 页").arg(pages).arg(page);
}

core::ListSheet DailyReportPages::listSheet(const QDate& day, const QVector<QStringList>& rows)
{
    core::ListSheet list;
    list.sheetName = QStringLiteral("资金日报");
    list.firstRow = kFirstRow;
    list.rowsPerPage = kRowsPerPage;
    list.columns = kDailyColumns;
    for (const QStringList& row : rows) {
        core::ListLine line(kDailyColumns);
        for (int c = 0; c < kDailyColumns; ++c)
            line[c] = dailyCellValue(row.value(c), c);
        list.lines << line;
    }
    list.writeOnce = [day](office::Worksheet& sheet) { sheet.range(QStringLiteral("A2")).setValue(day); };
    list.writePage = [](office::Worksheet& sheet, int page, int pages) {
        sheet.range(QStringLiteral("D29")).setValue(pageLine(pages, page));
    };
    return list;
}

} // namespace qm::books
