/*
 * Translates printed rows into the ListSheet that core::ListSheetPrinter works on, and writes a
 * grid cell by cell into a new workbook. Page filling and saving both start from listSheet, so
 * cell conversion is the same in either; exportGrid bypasses it and writes the grid's texts
 * unconverted.
 */
#include "accounts/opening/OpeningBalancePrinter.h"

#include "platform/office/Application.h"
#include "platform/office/Range.h"
#include "platform/office/Workbook.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/FlexGrid.h"

#include <QLocale>
#include <QScopeGuard>

#include <tuple>

namespace qm::accounts {

namespace {

constexpr int kFirstAmount = 4; // E: the year opening, then debits, credits and the balance

// The amount columns take numbers, which the template shows "#,##0.00"; a text that is no number
// stays text.
QVariant cellValue(int column, const QString& text)
{
    // Codes and names must stay text: "0101" as a number would lose its leading zero.
    if (column < kFirstAmount)
        return text;
    bool number = false;
    // The C locale keeps the result independent of the desktop's settings: "1,234.50" becomes
    // 1234.5 everywhere. An empty text does not parse and is passed on as text.
    const double value = QLocale::c().toDouble(QString(text).remove(u',').trimmed(), &number);
    return number ? QVariant(value) : QVariant(text);
}

} // namespace

core::ListSheet OpeningBalancePrinter::listSheet(const QString& sheetName, const QVector<PrintedRow>& rows,
                                                 const PageHeader& header)
{
    core::ListSheet list{sheetName,
                         OpeningBalancePrintSource::kFirstRow,
                         OpeningBalancePrintSource::kRowsPerPage,
                         static_cast<int>(std::tuple_size_v<PrintedRow>),
                         {},
                         {},
                         {}};
    for (const PrintedRow& row : rows) {
        core::ListLine cells;
        // The number of cells appended so far is the column of the next one, so a missing cell
        // must still add an entry; its invalid QVariant stands for leaving the template's text.
        for (const std::optional<QString>& cell : row)
            cells.append(cell ? cellValue(static_cast<int>(cells.size()), *cell) : QVariant());
        list.lines.append(cells);
    }
    // An empty std::function throws when called, so the hook is set only for a real header. The
    // lambda also swaps the arguments: the hook gets page before pages, PageHeader takes pages
    // first.
    if (header)
        list.writePage = [header](office::Worksheet& sheet, int page, int pages) { header(sheet, pages, page); };
    return list;
}

void OpeningBalancePrinter::fillPages(const QString& sheetName, const QVector<PrintedRow>& rows, const PageHeader& header,
                                      const PageDone& pageDone)
{
    core::ListSheetPrinter(m_application)
        .fillPages(listSheet(sheetName, rows, header), [&pageDone](office::Worksheet& sheet, int, int) {
            pageDone(sheet);
            return true;
        });
}

void OpeningBalancePrinter::saveAll(const QString& sheetName, const QVector<PrintedRow>& rows, const QString& title,
                                    const QString& path)
{
    core::ListSheet list = listSheet(sheetName, rows);
    list.writeOnce = [title](office::Worksheet& sheet) { sheet.range(QStringLiteral("B2")).setValue(title); };
    core::ListSheetPrinter(m_application).saveAll(list, path);
}

void OpeningBalancePrinter::exportGrid(const ui::FlexGrid& grid, const QString& accountSet, const QString& account,
                                       const QString& path)
{
    office::Workbook book = m_application.addWorkbook();
    // Closes the workbook on every way out, including an exception from a cell or from saveAs.
    // Declared after `book`, it runs while that object still exists.
    const auto closeBook = qScopeGuard([&book] { book.close(); });
    office::Worksheet sheet = book.worksheet(1);
    sheet.range(QStringLiteral("A1")).setValue(QStringLiteral("帐套单位:") + accountSet);
    sheet.range(QStringLiteral("A2")).setValue(account);
    // Starts at the heading row 0. Sheet cells count from 1 and two lines are taken above, so grid
    // cell (0, 0) goes to A3 and (1, 2) to C4.
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            sheet.cells(r + 3, c + 1).setValue(grid.textMatrix(r, c));
    book.saveAs(path);
}

} // namespace qm::accounts
