#include "core/ListSheetPrinter.h"

#include "core/PrintDestination.h"
#include "core/TemplateWorkbook.h"
#include "platform/office/Application.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"

namespace qm::core {

int ListSheet::pageCount() const
{
    return SheetPaginator(rowsPerPage).pageCount(static_cast<int>(lines.size()));
}

QString reportPageLine(int pages, int page)
{
    return QStringLiteral("本表   共 %1 页  第 %2 页").arg(pages).arg(page);
}

std::function<void(office::Worksheet&, int, int)> pageLineIn(const QString& cell)
{
    return [cell](office::Worksheet& sheet, int page, int pages) { sheet.range(cell).setValue(reportPageLine(pages, page)); };
}

QVector<int> ListSheetPrinter::columnsOf(office::Worksheet& sheet, const ListSheet& list)
{
    if (list.cellColumns)
        return list.cellColumns(sheet);
    QVector<int> columns;
    for (int c = 0; c < list.columns; ++c)
        columns << c + 1;
    return columns;
}

void ListSheetPrinter::writeRows(office::Worksheet& sheet, const ListSheet& list, const QVector<int>& columns,
                                 const PageSpan& span, int firstRow)
{
    for (int i = 0; i < list.rowsPerPage; ++i) {
        const int row = firstRow + i;
        const bool empty = i >= span.lineCount; // the last page keeps nothing of the page before
        if (empty && !list.cellColumns) {
            sheet.range(row, 1, row, list.columns).setValue(QString());
            continue;
        }
        const ListLine none;
        const ListLine& line = empty ? none : list.lines.at(span.firstLine + i);
        // The line's cells go to the sheet a run of neighbouring columns at a time.
        int runStart = 0;
        QVariantList run;
        const auto writeRun = [&] {
            if (!run.isEmpty())
                sheet.range(row, runStart, row, runStart + int(run.size()) - 1).setValues({run});
            run.clear();
        };
        for (int c = 0; c < list.columns && c < columns.size(); ++c) {
            const bool written = columns.at(c) >= 1 && (empty || (c < line.size() && line.at(c).isValid()));
            if (!written || (!run.isEmpty() && columns.at(c) != runStart + run.size()))
                writeRun();
            if (!written)
                continue;
            if (run.isEmpty())
                runStart = columns.at(c);
            run << (empty ? QVariant(QString()) : line.at(c));
        }
        writeRun();
    }
}

void ListSheetPrinter::fillPages(const ListSheet& list, const PageDone& pageDone)
{
    TemplateWorkbook book(m_application, list.workbook, list.sheetName);
    office::Worksheet sheet = book.worksheet(list.sheetName);
    const QVector<int> columns = columnsOf(sheet, list);
    if (list.writeOnce)
        list.writeOnce(sheet);
    const QVector<PageSpan> pages = SheetPaginator(list.rowsPerPage).pages(static_cast<int>(list.lines.size()));
    const int count = static_cast<int>(pages.size());
    for (const PageSpan& span : pages) {
        if (list.writePage)
            list.writePage(sheet, span.page, count);
        writeRows(sheet, list, columns, span, list.firstRow);
        if (!pageDone(sheet, span.page, count))
            break;
    }
    book.close();
}

void ListSheetPrinter::saveAll(const ListSheet& list, const QString& path)
{
    TemplateWorkbook book(m_application, list.workbook, list.sheetName);
    office::Worksheet sheet = book.worksheet(list.sheetName);
    writeAll(sheet, list);
    book.workbook().saveAs(path);
}

void ListSheetPrinter::writeAll(office::Worksheet& sheet, const ListSheet& list)
{
    const QVector<int> columns = columnsOf(sheet, list);
    if (list.writeOnce)
        list.writeOnce(sheet);
    for (const PageSpan& span : SheetPaginator(list.rowsPerPage).pages(static_cast<int>(list.lines.size())))
        writeRows(sheet, list, columns, span, list.firstRow + list.rowsPerPage * (span.page - 1));
}

ListSheetPrinter::PageDone ListSheetPrinter::toPreview()
{
    return [](office::Worksheet& sheet, int, int) {
        sheet.printPreview();
        return true;
    };
}

ListSheetPrinter::PageDone ListSheetPrinter::to(PrintDestination& destination)
{
    return [&destination](office::Worksheet& sheet, int, int) {
        destination.put(sheet);
        return true;
    };
}

bool ListSheetPrinter::print(const ListSheet& list, QWidget* parent, const QString& pdfName)
{
    return PrintDestination::print(pdfName.isEmpty() ? list.sheetName + QStringLiteral(".pdf") : pdfName, parent,
                                   [&list](PrintDestination& destination) {
                                       office::Application excel;
                                       ListSheetPrinter(excel).fillPages(list, to(destination));
                                   });
}

} // namespace qm::core
