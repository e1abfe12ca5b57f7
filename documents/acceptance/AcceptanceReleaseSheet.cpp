/*
 * Writes bills into the template sheet page by page, reusing the same four rows for each page.
 * fill() turns the bills into text rows and opens the workbook; fillPages() spreads the rows over
 * the pages and calls pageDone after each.
 */
#include "documents/acceptance/AcceptanceReleaseSheet.h"

#include "core/DateText.h"
#include "core/SheetPaginator.h"
#include "core/TemplateWorkbook.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"

namespace qm::documents {

const QString AcceptanceReleaseSheet::kWorkbook = QStringLiteral("ChenDuiSJ");
const QString AcceptanceReleaseSheet::kSheet = QStringLiteral("承兑出库单");

int AcceptanceReleaseSheet::pageCount(int lines)
{
    return core::SheetPaginator(kLinesPerPage).pageCount(lines);
}

void AcceptanceReleaseSheet::fillPages(office::Worksheet& sheet, const QVector<QStringList>& rows, int columns,
                                       const PageDone& pageDone)
{
    for (const core::PageSpan& span : core::SheetPaginator(kLinesPerPage).pages(static_cast<int>(rows.size()))) {
        for (int i = 0; i < kLinesPerPage; ++i) {
            // With six rows, page two starts at index 4 and holds two: they go to sheet rows 6 and
            // 7, while 8 and 9 get empty text to clear page one's bills.
            const QStringList cells = i < span.lineCount ? rows.at(span.firstLine + i) : QStringList();
            for (int c = 0; c < columns; ++c)
                sheet.cells(kFirstRow + i, c + 1).setValue(c < cells.size() ? cells.at(c) : QString());
        }
        // The next page overwrites these cells, so the callback must finish with the sheet before
        // it returns.
        pageDone(sheet);
    }
}

void AcceptanceReleaseSheet::fill(const QVector<ReleaseSheetLine>& lines, const QString& receiver, const QString& user,
                                  const PageDone& pageDone)
{
    if (lines.isEmpty())
        return;
    QVector<QStringList> rows;
    for (int i = 0; i < lines.size(); ++i) {
        const ReleaseSheetLine& l = lines.at(i);
        // Numbered before paging, so the count runs on: page two starts at 5.
        rows.append({QString::number(i + 1), core::dateText(l.issued), core::dateText(l.due), l.piaoHao, l.endorser,
                     l.amount.plainText(), receiver});
    }
    core::TemplateWorkbook book(kWorkbook);
    office::Worksheet sheet = book.worksheet(kSheet);
    // Written once; the pages touch rows 6 to 9 only, so it stays for all of them.
    sheet.range(QStringLiteral("F11")).setValue(user);
    fillPages(sheet, rows, 7, pageDone);
    book.close();
}

} // namespace qm::documents
