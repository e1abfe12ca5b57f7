/*
 * Prints a grid through a template sheet of the Report workbook. Placeholders are filled first,
 * then one row per grid row is inserted below the template row, and each sheet column is either
 * filled from a grid column or copied down from the template cell. The template row is removed
 * last and the preview opened. Throughout, gPrnErrPos records the place being worked on, so the
 * one catch at the end can tell the user where it stopped.
 */
#include "core/GridPrint.h"

#include "core/DateText.h"
#include "core/GridCells.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/TemplateWorkbook.h"
#include "core/WaitCursor.h"
#include "platform/office/OfficeError.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"

#include <QProgressBar>

#include <cmath>
#include <optional>
#include <stdexcept>

namespace qm::core {

namespace {

// The sheet row whose cells say what each column prints; data starts in the row below until this
// one is removed.
constexpr int kTemplateRow = 4;

const QString kFailure = QStringLiteral("打印失败。请按步骤检查以下环节：\r\n"
                                        "\r\n"
                                        "    1、是否正确安装了 Microsoft Office 中的 Excel 部分；\r\n"
                                        "    2、打印使用的 EXCEL 模板中的参数设置是否正确；\r\n"
                                        "    3、打印机是否能正常工作；\r\n"
                                        "    4、系统打开了过多的程序；\r\n"
                                        "    5、故障不能解决，请联系管理员。\r\n");

QString position(const QString& sheetName)
{
    return QStringLiteral("Excel工作表名: ") + sheetName;
}

QString position(const QString& sheetName, int row, int column)
{
    return position(sheetName) + QStringLiteral(" 行:%1 列:%2").arg(row).arg(column);
}

void replacePlaceholders(office::Worksheet& sheet, const QString& sheetName, int rows, int columns)
{
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            office::Range cell = sheet.cells(r, c);
            const QVariant value = cell.value();
            const QString text = value.isNull() ? QString() : value.toString();
            // The shortest placeholder, :riqi, has five characters, so shorter texts cannot hold
            // one and are skipped.
            if (text.trimmed().size() <= 4)
                continue;
            gPrnErrPos = position(sheetName, r, c);
            const QString filled = fillPlaceholders(text);
            // Written only on a change, because writing a value back would replace a formula by
            // its result and a number by text.
            if (filled != text)
                cell.setValue(filled);
        }
    }
}

// The grid column (from 1) that a template-row cell maps its sheet column to; nothing for a
// template cell, whose content is copied down instead.
std::optional<int> mappedColumn(const office::Range& templateCell)
{
    const QVariant value = templateCell.value();
    const double number = leadingNumber(value.isNull() ? QString() : value.toString());
    const double k = roundHalfEven(number);
    // Checked before the cast, since converting a double outside the range of int is undefined.
    if (std::abs(k) > 2147483647.0)
        return std::nullopt;
    const int column = static_cast<int>(k);
    // The cell's formula must be exactly the digits of the number. A plain 3 maps to grid column
    // 3, but =1+2 also has the value 3 and is copied down instead, as are 2.5, an ordinary text
    // and an empty cell.
    if (templateCell.formula().trimmed() != QString::number(column))
        return std::nullopt;
    return column;
}

void fillColumn(office::Worksheet& sheet, const QString& sheetName, const ui::FlexGrid& grid, int sheetColumn, int gridColumn,
                int count)
{
    // A number that names no grid column, such as 0, leaves the sheet column blank in the inserted
    // rows.
    if (gridColumn < 1 || gridColumn > grid.cols())
        return;
    for (int j = 1; j <= count; ++j) {
        gPrnErrPos = position(sheetName, j, sheetColumn);
        // Grid row 0 is the heading, so grid row 1 goes to sheet row 5. Template numbers count
        // columns from 1 and the grid from 0.
        sheet.cells(j + kTemplateRow, sheetColumn).setValue(printedContent(grid.cellContent(j, gridColumn - 1)));
    }
}

void fillSheet(office::Worksheet& sheet, const QString& sheetName, const ui::FlexGrid& grid, QProgressBar* progressBar)
{
    const int count = grid.rows() - 1;
    // Measured before the rows are inserted, so the limits are those of the template itself.
    const office::CellBlock used = sheet.usedRange().block();
    const int columns = used.lastColumn;
    if (progressBar)
        progressBar->setMaximum(columns);
    // Done before any copying, so that template cells copied down already carry the filled text.
    replacePlaceholders(sheet, sheetName, used.lastRow, columns);

    sheet.activate();
    // With three grid rows this inserts rows 5 to 7 and pushes down whatever the template has
    // below its row 4.
    if (count > 0)
        sheet.rows(QStringLiteral("%1:%2").arg(kTemplateRow + 1).arg(kTemplateRow + count)).insert();
    for (int c = 1; c <= columns && count > 0; ++c) {
        if (progressBar)
            progressBar->setValue(c);
        const office::Range templateCell = sheet.cells(kTemplateRow, c);
        if (const std::optional<int> k = mappedColumn(templateCell))
            fillColumn(sheet, sheetName, grid, c, *k, count);
        else
            templateCell.copy(sheet.range(kTemplateRow + 1, c, kTemplateRow + count, c));
    }
    gPrnErrPos = position(sheetName) + QStringLiteral(" 画表格线.");
    sheet.range(kTemplateRow, 1, kTemplateRow + count, columns).setBorders(office::LineStyle::Continuous);
    // Has to be the last step, as the mapping and the copies read this row. Removing it moves the
    // data up, from rows 5 to 7 to rows 4 to 6.
    sheet.rows(kTemplateRow).remove();
}

} // namespace

QVariant printedContent(const QVariant& content)
{
    if (content.typeId() == QMetaType::QString)
        return content.toString().trimmed();
    if (content.typeId() == QMetaType::QDate)
        return dateText(content.toDate());
    return sheetValue(content);
}

QString fillPlaceholders(const QString& text)
{
    // clang-format off
    const std::pair<const char*, QString> values[] = {
        {":biaoti", gPrnBiaoti},     {":riqi", dateText(gPrnRiqi)}, {":caozuoyuan", gPrnCaozuoyuan},
        {":danwei", gPrnDanwei},     {":danhao", gPrnDanhao},       {":fujia", gPrnFujia},
    };
    // clang-format on
    QString out = text;
    // Each replacement works on the result of the one before, so a placeholder inside an earlier
    // value is filled too if it comes later in the list.
    for (const auto& [placeholder, value] : values)
        out.replace(QLatin1String(placeholder), value, Qt::CaseInsensitive);
    return out;
}

void PrintGridToExcel(const QString& sheetName, const ui::FlexGrid& grid, QProgressBar* progressBar)
{
    // A grid with nothing but fixed rows prints nothing and shows no message.
    if (grid.rows() <= grid.fixedRows())
        return;
    WaitCursor wait;
    try {
        if (progressBar)
            progressBar->setVisible(true);
        // Set before the workbook is opened, so a failure there already names the sheet.
        gPrnErrPos = position(sheetName);
        TemplateWorkbook book(QStringLiteral("Report"), sheetName);
        office::Worksheet sheet = book.worksheet(sheetName);
        fillSheet(sheet, sheetName, grid, progressBar);
        if (progressBar)
            progressBar->setVisible(false);
        // The normal cursor returns before the preview opens. The position is cleared as well,
        // because filling is over and a later failure belongs to no cell.
        wait.restore();
        gPrnErrPos.clear();
        sheet.printPreview();
        book.close();
    } catch (const std::exception&) {
        // Office failures, and a template-row number beyond every number.
        wait.restore();
        ui::message(gPrnErrPos + QStringLiteral("\r\n") + kFailure);
    }
}

} // namespace qm::core
