#include "accounts/opening/OpeningBalancePrinter.h"

#include "accounts/chart/ChartPrinter.h"
#include "accounts/common/ReportSheetTemplate.h"
#include "platform/office/Application.h"
#include "platform/office/Range.h"
#include "platform/office/Workbook.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/FlexGrid.h"

#include <QLocale>
#include <QScopeGuard>

#include <memory>

namespace qm::accounts {

namespace {

constexpr int kColumns = 8;   // A to H
constexpr int kFirstAmount = 4;   // E: the year opening, then debits, credits and the balance

// The amount columns take numbers, which the template shows "#,##0.00"; a text that is no number
// stays text.
QVariant cellValue(int column, const QString& text)
{
    if (column < kFirstAmount)
        return text;
    bool number = false;
    const double value = QLocale::c().toDouble(QString(text).remove(u',').trimmed(), &number);
    return number ? QVariant(value) : QVariant(text);
}

} // namespace

// After the last grid row the rest of the page is emptied, so nothing of the page before stays.
void OpeningBalancePrinter::writePage(office::Worksheet& sheet, const QVector<PrintedRow>& rows, int firstRow,
                                      qsizetype& next)
{
    for (int r = firstRow; r < firstRow + OpeningBalancePrintSource::kRowsPerPage; ++r) {
        if (next >= rows.size()) {
            sheet.range(r, 1, r, kColumns).setValue(QString());
            continue;
        }
        const PrintedRow& row = rows.at(next++);
        for (int c = 0; c < kColumns; ++c)
            if (row[static_cast<size_t>(c)])
                sheet.cells(r, c + 1).setValue(cellValue(c, *row[static_cast<size_t>(c)]));
    }
}

void OpeningBalancePrinter::fillPages(const QString& sheetName, const QVector<PrintedRow>& rows,
                                      const PageHeader& header, const PageDone& pageDone)
{
    office::Workbook book = m_application.openWorkbook(reportSheetTemplate(sheetName));
    const auto closeBook = qScopeGuard([&book] {
        book.setSaved(true);
        book.close();
    });
    office::Worksheet sheet = book.worksheet(sheetName);
    const int pages = OpeningBalancePrintSource::pageCount(static_cast<int>(rows.size()));
    qsizetype next = 0;
    for (int page = 1; page <= pages; ++page) {
        header(sheet, pages, page);
        writePage(sheet, rows, OpeningBalancePrintSource::kFirstRow, next);
        pageDone(sheet);
    }
}

void OpeningBalancePrinter::saveAll(const QString& sheetName, const QVector<PrintedRow>& rows, const QString& title,
                                    const QString& path)
{
    office::Workbook book = m_application.openWorkbook(reportSheetTemplate(sheetName));
    const auto closeBook = qScopeGuard([&book] { book.close(); });
    office::Worksheet sheet = book.worksheet(sheetName);
    sheet.range(QStringLiteral("B2")).setValue(title);
    const int pages = OpeningBalancePrintSource::pageCount(static_cast<int>(rows.size()));
    qsizetype next = 0;
    for (int page = 1; page <= pages; ++page)
        writePage(sheet, rows, OpeningBalancePrintSource::kFirstRow + OpeningBalancePrintSource::kRowsPerPage * (page - 1),
                  next);
    book.saveAs(path);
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

OpeningBalancePrinter::PageDone OpeningBalancePrinter::pdfPages(const QString& pdfPath, int pages)
{
    auto page = std::make_shared<int>(0);
    return [pdfPath, pages, page](office::Worksheet& sheet) {
        sheet.exportPdf(ChartPrinter::pageFile(pdfPath, ++*page, pages));
    };
}

} // namespace qm::accounts
