#include "documents/acceptance/AcceptanceReleaseSheet.h"

#include "core/SheetPaginator.h"
#include "core/TemplateWorkbook.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"

#include <QStringList>

namespace qm::documents {

const QString AcceptanceReleaseSheet::kWorkbook = QStringLiteral("ChenDuiSJ");
const QString AcceptanceReleaseSheet::kSheet = QStringLiteral("承兑出库单");

int AcceptanceReleaseSheet::pageCount(int lines)
{
    return core::SheetPaginator(kLinesPerPage).pageCount(lines);
}

void AcceptanceReleaseSheet::fill(const QVector<ReleaseSheetLine>& lines, const QString& receiver,
                                  const QString& user, const PageDone& pageDone)
{
    if (lines.isEmpty())
        return;
    core::TemplateWorkbook book(kWorkbook);
    office::Worksheet sheet = book.worksheet(kSheet);
    for (const core::PageSpan& span : core::SheetPaginator(kLinesPerPage).pages(static_cast<int>(lines.size()))) {
        for (int i = 0; i < kLinesPerPage; ++i) {
            const int row = kFirstRow + i;
            if (i >= span.lineCount) {
                for (int c = 1; c <= 7; ++c)
                    sheet.cells(row, c).setValue(QString());
                continue;
            }
            const int line = span.firstLine + i;
            const ReleaseSheetLine& l = lines.at(line);
            const QStringList cells = {QString::number(line + 1), l.issued, l.due, l.piaoHao, l.endorser, l.amount, receiver};
            for (int c = 0; c < cells.size(); ++c)
                sheet.cells(row, c + 1).setValue(cells.at(c));
        }
        sheet.range(QStringLiteral("F11")).setValue(user);
        pageDone(sheet);
    }
    book.close();
}

} // namespace qm::documents
