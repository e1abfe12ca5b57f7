/*
 * Carries a grid's cells into a new workbook by way of plain text rows. gridRows and valueRows
 * share the walk in rowsOf and differ only in the function that gives a cell's text.
 * ExportGridToWorkbook asks for the file name first and creates the office application only after
 * an answer; writeRowsToWorkbook then fills and saves the book.
 */
#include "common/export/GridExport.h"

#include "core/WaitCursor.h"
#include "platform/office/Application.h"
#include "platform/office/OfficeError.h"
#include "platform/office/Range.h"
#include "platform/office/Workbook.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"

#include <QScopeGuard>

#include <algorithm>

namespace qm::common {

namespace {

GridRows rowsOf(const ui::FlexGrid& grid, const QVector<int>& columns, const std::function<QString(int row, int col)>& cell)
{
    GridRows rows;
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList cells;
        for (int c : columns)
            cells << cell(r, c);
        rows.append(cells);
    }
    return rows;
}

} // namespace

GridRows gridRows(const ui::FlexGrid& grid, const QVector<int>& columns)
{
    return rowsOf(grid, columns, [&grid](int r, int c) { return grid.textMatrix(r, c); });
}

GridRows valueRows(const ui::FlexGrid& grid, const QVector<int>& columns, const KeptText& text)
{
    return rowsOf(grid, columns, [&](int r, int c) {
        const QVariant kept = grid.cellValue(r, c);
        return kept.isValid() ? text(c, kept) : grid.textMatrix(r, c);
    });
}

void writeRowsToWorkbook(office::Application& application, const GridRows& rows, const QString& path)
{
    office::Workbook book = application.addWorkbook();
    // Runs on every way out, so the book is also closed when naming the sheet, writing the block
    // or saving throws.
    const auto closeBook = qScopeGuard([&book] {
        if (book.isOpen())
            book.close(false);
    });
    office::Worksheet sheet = book.worksheet(1);
    sheet.setName(QStringLiteral("Sheet1"));
    // The new sheet is empty: the rows go to it as one block, shorter rows padded with empty cells.
    int width = 0;
    // The widest row sets the width of the block: rows of 3 and 5 cells give a range 5 columns
    // wide.
    for (const auto& row : rows)
        width = std::max(width, int(row.size()));
    // Without rows, or with rows that hold no cells, there is no range to address; the book is
    // then saved with its sheet left empty.
    if (!rows.isEmpty() && width > 0) {
        QVector<QVariantList> block;
        for (const auto& row : rows)
            block << QVariantList(row.begin(), row.end());
        sheet.range(1, 1, int(rows.size()), width).setValues(block);
    }
    book.saveAs(path);
}

bool ExportGridToWorkbook(const GridRows& rows, const QString& defaultName)
{
    const std::optional<QString> chosen = ui::fileToSave(
        QStringLiteral("Excel 工作簿 (*.xls)|*.xls|Excel 工作簿 (*.xlsx)|*.xlsx"), QStringLiteral("xls"), defaultName);
    if (!chosen)
        return false;
    core::WaitCursor wait;
    try {
        // Created inside the try, so an OfficeError raised while the application starts also ends
        // in false. The book is closed before the application goes, because writeRowsToWorkbook
        // returns first. Exceptions of other types reach the caller.
        office::Application application;
        writeRowsToWorkbook(application, rows, *chosen);
        return true;
    } catch (const office::OfficeError&) {
        return false;
    }
}

bool ExportGridToWorkbook(const ui::FlexGrid& grid, const QString& defaultName, int lastColumn)
{
    QVector<int> columns;
    // lastColumn is inclusive and capped by the grid: 9 on a grid of 6 columns takes columns 0 to
    // 5.
    for (int c = 0; c <= lastColumn && c < grid.cols(); ++c)
        columns << c;
    return ExportGridToWorkbook(gridRows(grid, columns), defaultName);
}

} // namespace qm::common
