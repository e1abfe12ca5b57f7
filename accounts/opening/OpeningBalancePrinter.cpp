#include "accounts/opening/OpeningBalancePrinter.h"

#include "platform/office/Application.h"
#include "platform/office/Range.h"
#include "platform/office/Workbook.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/FlexGrid.h"

#include <QScopeGuard>

#include <tuple>

namespace qm::accounts {

core::ListSheet OpeningBalancePrinter::listSheet(const QString& sheetName, const QVector<PrintedRow>& rows,
                                                const PageHeader& header)
{
    core::ListSheet list{sheetName, OpeningBalancePrintSource::kFirstRow, OpeningBalancePrintSource::kRowsPerPage,
                         static_cast<int>(std::tuple_size_v<PrintedRow>), {}, {}, {}};
    for (const PrintedRow& row : rows) {
        core::ListLine cells;
        for (const std::optional<QString>& cell : row)
            cells.append(cell ? QVariant(*cell) : QVariant());
        list.lines.append(cells);
    }
    if (header)
        list.writePage = [header](office::Worksheet& sheet, int page, int pages) { header(sheet, pages, page); };
    return list;
}

void OpeningBalancePrinter::fillPages(const QString& sheetName, const QVector<PrintedRow>& rows,
                                      const PageHeader& header, const PageDone& pageDone)
{
    core::ListSheetPrinter(m_application).fillPages(listSheet(sheetName, rows, header),
                                                    [&pageDone](office::Worksheet& sheet, int, int) {
                                                        pageDone(sheet);
                                                        return true;
                                                    });
}

void OpeningBalancePrinter::showAll(const QString& sheetName, const QVector<PrintedRow>& rows, const QString& title)
{
    core::ListSheet list = listSheet(sheetName, rows);
    list.writeOnce = [title](office::Worksheet& sheet) { sheet.range(QStringLiteral("B2")).setValue(title); };
    core::ListSheetPrinter(m_application).showAll(list);
}

void OpeningBalancePrinter::exportGrid(const ui::FlexGrid& grid, const QString& accountSet, const QString& account,
                                       const QString& path)
{
    office::Workbook book = m_application.addWorkbook();
    const auto closeBook = qScopeGuard([&book] { book.close(); });
    office::Worksheet sheet = book.worksheet(1);
    sheet.range(QStringLiteral("A1")).setValue(QStringLiteral("帐套单位:") + accountSet);
    sheet.range(QStringLiteral("A2")).setValue(account);
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            sheet.cells(r + 3, c + 1).setValue(grid.textMatrix(r, c));
    book.saveAs(path);
}

} // namespace qm::accounts
