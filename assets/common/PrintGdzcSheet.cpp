/*
 * Prints a grid of asset rows through a template workbook and shows the result as a preview.
 * listSheet copies the grid into lines at once and adds two callbacks that work on the opened
 * sheet: one finds the column of each field from the markers in the template row, the other fills
 * the header and makes room for the rows. previewGdzcList then starts the office application and
 * hands the list to the printer.
 */
#include "assets/common/PrintGdzcSheet.h"

#include "core/GridPrint.h"
#include "core/SignInContext.h"
#include "core/WaitCursor.h"
#include "platform/office/Application.h"
#include "platform/office/OfficeError.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"

namespace qm::assets {

const QString GdzcSheet::kWorkbook = QStringLiteral("GdzcReport");

namespace {

// The header cells of the sheet, wherever they stand, take their values.
void fillHeader(office::Worksheet& sheet, const GdzcSheetHeader& header)
{
    const office::CellBlock used = sheet.usedRange().block();
    // The block is read from cell 1,1 and not from where the used range begins, so list positions
    // plus one are the sheet's own row and column.
    const QVector<QStringList> texts = sheet.range(1, 1, used.lastRow, used.lastColumn).texts();
    for (int r = 0; r < texts.size(); ++r) {
        for (int c = 0; c < texts.at(r).size(); ++c) {
            const QString text = texts.at(r).at(c).trimmed().toLower();
            office::Range cell = sheet.cells(r + 1, c + 1);
            if (text == QLatin1String(":riqi"))
                cell.setValue(core::printedContent(header.riqi));
            else if (text == QLatin1String(":danwei"))
                cell.setValue(header.danwei);
            else if (text == QLatin1String(":renyuan"))
                cell.setValue(header.renyuan);
        }
    }
}

} // namespace

int GdzcSheet::fieldOf(const QString& cell)
{
    const QString text = cell.trimmed();
    if (text.size() < 2 || text.at(0).toLower() != u'a')
        return -1;
    bool ok = false;
    const int k = text.mid(1).toInt(&ok);
    // Converting the number back rejects spellings such as "a07" or "a+7", which toInt would
    // accept. "a7" and "A7" both mean field 7, provided it is below kFields.
    return ok && k >= 0 && k < kFields && QString::number(k) == text.mid(1) ? k : -1;
}

core::ListSheet GdzcSheet::listSheet(const QString& sheetName, const ui::FlexGrid& grid, const GdzcSheetHeader& header)
{
    core::ListSheet list;
    list.workbook = kWorkbook;
    list.sheetName = sheetName;
    list.firstRow = kTemplateRow;
    list.columns = kFields;
    // Row 0 holds the grid's headings and is not printed.
    for (int r = 1; r < grid.rows(); ++r) {
        core::ListLine line;
        // A grid with fewer columns is filled up with empty text, so every line has kFields
        // values.
        for (int k = 0; k < kFields; ++k)
            line << (k < grid.cols() ? core::printedContent(grid.cellContent(r, k)) : QVariant(QString()));
        list.lines << line;
    }
    const int count = static_cast<int>(list.lines.size());
    // Puts all lines on one page, and keeps the page size at 1 or more when there are none.
    list.rowsPerPage = std::max(count, 1);
    list.cellColumns = [](office::Worksheet& sheet) {
        // Sheet columns count from 1, so 0 marks a field the template does not show. If a marker
        // occurs twice, the rightmost wins.
        QVector<int> columns(kFields, 0);
        const int last = sheet.usedRange().block().lastColumn;
        const QVector<QStringList> row = sheet.range(kTemplateRow, 1, kTemplateRow, last).texts();
        for (int c = 0; !row.isEmpty() && c < row.front().size(); ++c)
            if (const int k = fieldOf(row.front().at(c)); k >= 0)
                columns[k] = c + 1;
        return columns;
    };
    // The header and count are captured by value because this runs after listSheet has returned.
    list.writeOnce = [header, count](office::Worksheet& sheet) {
        fillHeader(sheet, header);
        const int last = sheet.usedRange().block().lastColumn;
        // The template row serves the first line, so count - 1 rows are added below it: three
        // lines need two more. What stands beneath moves down and is not overwritten.
        if (count > 1)
            sheet.rows(QStringLiteral("%1:%2").arg(kTemplateRow + 1).arg(kTemplateRow + count - 1)).insert();
        sheet.range(kTemplateRow, 1, kTemplateRow + count - 1, last).setBorders(office::LineStyle::Continuous);
    };
    return list;
}

void PrintGdzcSheet(const QString& sheetName, const ui::FlexGrid& grid, QWidget* parent)
{
    // Without a current data row nothing is printed, even if the grid has rows.
    if (grid.row() <= 0 || grid.rows() < 2)
        return;
    previewGdzcList(GdzcSheet::listSheet(sheetName, grid, {gWorkDate, gCompanyName, gUserName}), parent);
}

void previewGdzcList(const core::ListSheet& list, QWidget* parent)
{
    core::WaitCursor wait;
    try {
        office::Application excel;
        core::ListSheetPrinter(excel).fillPages(list, core::ListSheetPrinter::toPreview());
    } catch (const office::OfficeError& e) {
        // The normal pointer comes back before the failure message, which waits for the user.
        wait.restore();
        ui::showFailure(e, parent);
    }
}

} // namespace qm::assets
