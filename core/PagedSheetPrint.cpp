/*
 * Prints a paged document by filling one template sheet again and again. printPages checks the
 * page range, opens the template and hands the sheet to printPagesOn, which has the PagedPrintout
 * write each page and puts it out before the next one overwrites it. Both use the same number of
 * lines per page, so the range checked against the page count also fits the list of pages.
 */
#include "core/PagedSheetPrint.h"

#include "core/PrintDestination.h"
#include "core/TemplateWorkbook.h"
#include "platform/ui/Messages.h"

namespace qm::core {

namespace {

void putOut(const office::Worksheet& sheet, PageOutput output, PrintDestination& destination)
{
    if (output == PageOutput::PreviewThenPrint)
        sheet.printPreview();
    destination.put(sheet);
}

} // namespace

void PagedPrintout::setCell(office::Worksheet& sheet, const char* cell, const QVariant& value)
{
    sheet.range(QLatin1String(cell)).setValue(value);
}

void PagedPrintout::setRow(office::Worksheet& sheet, int row, std::initializer_list<int> columns, const QVariantList& values)
{
    int i = 0;
    // value() yields an empty QVariant past the end of the list, so a short list sets the
    // remaining columns to that instead of reading out of bounds.
    for (const int column : columns)
        sheet.cells(row, column).setValue(values.value(i++));
}

void printPagesOn(office::Worksheet& sheet, const PagedPrintout& printout, const PageRange& range, PageOutput output,
                  PrintDestination& destination)
{
    const SheetPaginator paginator(SheetPaginator::kDocumentLines);
    const QVector<PageSpan> pages = paginator.pages(printout.lineCount());
    const int pageCount = static_cast<int>(pages.size());
    printout.writeOnce(sheet);
    // Pages count from 1 and the list from 0. The range must lie within the pages, as at() does
    // not tolerate an index outside them.
    for (int p = range.first; p <= range.last; ++p) {
        const PageSpan& page = pages.at(p - 1);
        printout.writePageNumber(sheet, p, pageCount);
        // Every row is visited because the sheet still holds the previous page. With six rows and
        // eight lines, page 2 writes two rows and clears four.
        for (int i = 0; i < paginator.rowsPerPage(); ++i) {
            const int row = printout.firstLineRow() + i;
            if (i < page.lineCount)
                printout.writeLine(sheet, row, page.firstLine + i);
            else
                printout.clearLine(sheet, row);
        }
        // The last page is that of the whole printout, not of the range: printing pages 1 to 2 of
        // 3 never passes true.
        printout.writeTotals(sheet, p == pageCount);
        putOut(sheet, output, destination);
    }
}

bool printPages(const PagedTemplate& sheetTemplate, const PagedPrintout& printout, bool allPages, int fromPage, int toPage)
{
    const int pageCount = SheetPaginator(SheetPaginator::kDocumentLines).pageCount(printout.lineCount());
    const std::optional<PageRange> range = SheetPaginator::pagesToPrint(pageCount, allPages, fromPage, toPage);
    if (!range) {
        ui::message(QStringLiteral("页数超出范围，请重新输入"), ui::Icon::Exclamation);
        return false;
    }
    // The template is opened inside the callback, so a refused range never touches it.
    return PrintDestination::print(sheetTemplate.sheetName + QStringLiteral(".pdf"), nullptr, [&](PrintDestination& destination) {
        TemplateWorkbook book(sheetTemplate.baseName);
        office::Worksheet sheet = book.worksheet(sheetTemplate.sheetName);
        printPagesOn(sheet, printout, *range, sheetTemplate.output, destination);
        book.close();
    });
}

} // namespace qm::core
