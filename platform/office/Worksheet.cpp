/*
 * Works on one sheet through a SheetData shared by copies of the handle and by the ranges taken
 * from it. Rows, columns and sheet positions count from 1 for callers and from 0 in the office,
 * and are converted here. Copying, moving and removing address the sheet by name through the
 * workbook's sheet collection, so its name is read first. Printing, preview and PDF export show
 * the sheet to the session's watcher before they hand it to the output functions.
 */
#include "platform/office/Worksheet.h"

#include "platform/office/OfficeHandles.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/PageStyles.h"
#include "platform/office/SheetOutput.h"
#include "platform/office/Workbook.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/sheet/XSpreadsheets2.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>

#include <algorithm>

namespace qm::office {

using namespace uno;

namespace {

// The name Excel gives a copy within its own workbook: "name (2)", "name (3)"...
rtl::OUString copyName(const Reference<css::container::XNameAccess>& sheets, const QString& name)
{
    // Ends at the first free number: with "Plan (2)" taken, a copy of "Plan" becomes "Plan (3)".
    // The source name is used whole, so a copy of "Plan (2)" is called "Plan (2) (2)".
    for (int n = 2;; ++n) {
        const rtl::OUString candidate = toOU(QStringLiteral("%1 (%2)").arg(name).arg(n));
        if (!sheets->hasByName(candidate))
            return candidate;
    }
}

} // namespace

Worksheet::Worksheet(std::shared_ptr<detail::SheetData> data) : d(std::move(data))
{
}

QString Worksheet::name() const
{
    return guarded(QStringLiteral("读取工作表名"), [&] { return toQ(d->named()->getName()); });
}

void Worksheet::setName(const QString& name)
{
    const bool renamed = guarded(QStringLiteral("将工作表命名为 %1").arg(name), [&] {
        const Reference<css::container::XNamed>& named = d->named();
        named->setName(toOU(name));
        // Reading the name back is the test for success. The comparison minds letter case, and
        // giving a sheet the name it already has passes.
        return toQ(named->getName()) == name;
    });
    // The office leaves the old name in place, without a word, for a name taken or not allowed.
    if (!renamed)
        throw OfficeError(OfficeError::kApplicationDefined, QStringLiteral("工作表名无效或已被其他工作表使用：%1").arg(name));
}

int Worksheet::index() const
{
    return guarded(QStringLiteral("读取工作表位置"), [&] { return d->addressable()->getRangeAddress().Sheet + 1; });
}

Workbook Worksheet::workbook() const
{
    return Workbook(d->book);
}

void Worksheet::activate()
{
    guarded(QStringLiteral("激活工作表"), [&] { detail::activate(*d); });
}

Range Worksheet::cells(int row, int column) const
{
    return range(row, column, row, column);
}

Range Worksheet::range(int firstRow, int firstColumn, int lastRow, int lastColumn) const
{
    const SheetSize size = d->book->size;
    // The corners may come in any order: (5, 3, 2, 1) becomes rows 2 to 5 and columns 1 to 3.
    // After this it is enough to check the low ends against 1 and the high ends against the
    // sheet's size.
    const CellBlock block{std::min(firstRow, lastRow), std::min(firstColumn, lastColumn), std::max(firstRow, lastRow),
                          std::max(firstColumn, lastColumn)};
    if (block.firstRow < 1 || block.firstColumn < 1 || block.lastRow > size.rows || block.lastColumn > size.columns)
        throw OfficeError(OfficeError::kApplicationDefined,
                          QStringLiteral("单元格位置超出工作表：行 %1，列 %2").arg(firstRow).arg(firstColumn));
    return Range(d, block);
}

Range Worksheet::range(const QString& reference) const
{
    // The workbook's sheet size goes along because a reference such as "5:9" or "C:E" names no end
    // for the other direction.
    return Range(d, parseReference(reference, d->book->size));
}

Range Worksheet::rows(int row) const
{
    return range(row, 1, row, d->book->size.columns);
}

Range Worksheet::rows(const QString& reference) const
{
    Range rows = range(reference);
    // The general parser also takes references such as "B3"; this check keeps them from passing as
    // rows.
    if (!rows.isEntireRows())
        throw OfficeError(OfficeError::kApplicationDefined, QStringLiteral("不是整行的引用：%1").arg(reference));
    return rows;
}

Range Worksheet::columns(const QString& reference) const
{
    Range columns = range(reference);
    if (!columns.isEntireColumns())
        throw OfficeError(OfficeError::kApplicationDefined, QStringLiteral("不是整列的引用：%1").arg(reference));
    return columns;
}

Range Worksheet::usedRange() const
{
    const css::table::CellRangeAddress used = guarded(QStringLiteral("读取已用区域"), [&] {
        const Reference<css::sheet::XSheetCellCursor> cursor = d->open()->createCursor();
        const Reference<css::sheet::XUsedAreaCursor> area(cursor, UNO_QUERY_THROW);
        // The order and the flags matter: false moves the cursor to the first used cell and drops
        // its old extent, then true stretches it from there to the last one.
        area->gotoStartOfUsedArea(false);
        area->gotoEndOfUsedArea(true);
        return Reference<css::sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW)->getRangeAddress();
    });
    // A used area of B3:D10 is reported as rows 2 to 9 and columns 1 to 3, and becomes rows 3 to
    // 10 and columns 2 to 4.
    return Range(d, CellBlock{used.StartRow + 1, used.StartColumn + 1, used.EndRow + 1, used.EndColumn + 1});
}

QVector<QStringList> Worksheet::usedFormulas() const
{
    const CellBlock used = usedRange().block();
    // Read from A1 even where the used block starts further in, so places in the result match
    // places on the sheet: for a used block C5:F20 the range is A1:F20.
    return range(1, 1, used.lastRow, used.lastColumn).formulas();
}

Worksheet Worksheet::copyBefore(const Worksheet& before, PageStyle style) const
{
    const QString sourceName = name();
    // The number of `before` less one is its position counted from 0, the place the copy is to
    // take.
    const int position = before.index() - 1;
    return guarded(QStringLiteral("复制工作表 %1").arg(sourceName), [&] {
        const detail::Sheets& sheets = before.d->book->sheets();
        const Reference<css::sheet::XSpreadsheets2>& target = sheets.sheets;
        // Within one workbook the copy needs a free name and is fetched by it afterwards; `style`
        // plays no part on this path.
        if (before.d->book == d->book) {
            const rtl::OUString copiedName = copyName(sheets.byName, sourceName);
            target->copyByName(toOU(sourceName), copiedName, static_cast<sal_Int16>(position));
            return Worksheet(detail::sheetData(before.d->book, sheets.byName->getByName(copiedName)));
        }
        // Imported behind the last sheet and then moved: an import in front of other sheets
        // leaves the document's view with stale sheet positions, and the office dies at a later
        // repaint.
        const sal_Int32 at = target->importSheet(d->book->open(), toOU(sourceName), sheets.byIndex->getCount());
        // `at` holds only until the move below. The reference taken here stays with the sheet, and
        // its name is asked of the office because an import can rename a sheet whose name the
        // target already has.
        const Reference<css::container::XNamed> imported(sheets.byIndex->getByIndex(at), UNO_QUERY_THROW);
        target->moveByName(imported->getName(), static_cast<sal_Int16>(position));
        // Left skips this step, and the copy keeps the page style the import gave it.
        if (style == PageStyle::Carried)
            detail::carryPageStyle(*d->book, d->open(), *before.d->book,
                                   Reference<css::sheet::XSpreadsheet>(imported, UNO_QUERY_THROW));
        return Worksheet(detail::sheetData(before.d->book, Any(imported)));
    });
}

Worksheet Worksheet::copyToEnd() const
{
    const QString sourceName = name();
    return guarded(QStringLiteral("复制工作表 %1").arg(sourceName), [&] {
        const detail::Sheets& sheets = d->book->sheets();
        const sal_Int32 count = sheets.byIndex->getCount();
        const rtl::OUString copiedName = copyName(sheets.byName, sourceName);
        // The number of sheets is one past the last position counted from 0, so the copy lands
        // behind them all.
        sheets.sheets->copyByName(toOU(sourceName), copiedName, static_cast<sal_Int16>(count));
        return Worksheet(detail::sheetData(d->book, sheets.byName->getByName(copiedName)));
    });
}

void Worksheet::moveBefore(const Worksheet& before)
{
    const QString sheetName = name();
    // Only the position of `before` goes into the move, so it has to belong to the same workbook.
    const int position = before.index() - 1;
    guarded(QStringLiteral("移动工作表 %1").arg(sheetName),
            [&] { d->book->sheets().sheets->moveByName(toOU(sheetName), static_cast<sal_Int16>(position)); });
}

void Worksheet::moveToEnd()
{
    const QString sheetName = name();
    guarded(QStringLiteral("移动工作表 %1").arg(sheetName), [&] {
        const detail::Sheets& sheets = d->book->sheets();
        sheets.sheets->moveByName(toOU(sheetName), static_cast<sal_Int16>(sheets.byIndex->getCount()));
    });
}

void Worksheet::remove()
{
    const QString sheetName = name();
    guarded(QStringLiteral("删除工作表 %1").arg(sheetName), [&] { d->book->sheets().sheets->removeByName(toOU(sheetName)); });
    // Reached only when the removal succeeded, since guarded throws otherwise. Copies of this
    // handle and ranges taken from it share `d`, so they lose the sheet as well.
    d->sheet.clear();
}

void Worksheet::printOut(const QString& printer) const
{
    showToWatcher();
    detail::printSheet(*d, printer);
}

void Worksheet::printPreview() const
{
    showToWatcher();
    detail::previewSheet(*d);
}

void Worksheet::exportPdf(const QString& path) const
{
    showToWatcher();
    detail::exportSheetPdf(*d, path);
}

void Worksheet::showToWatcher() const
{
    // Without a watcher this does nothing, and output goes ahead the same way.
    if (const auto& watcher = d->book->session->outputWatcher())
        watcher(*this);
}

} // namespace qm::office
