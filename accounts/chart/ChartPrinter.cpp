#include "accounts/chart/ChartPrinter.h"

#include "accounts/common/ReportSheetTemplate.h"
#include "platform/office/Application.h"
#include "platform/office/Worksheet.h"

#include <QDir>
#include <QFileInfo>

namespace qm::accounts {

namespace {

constexpr int kFirstRow = 4;
constexpr int kLastColumn = 7;   // A to G

} // namespace

const QString ChartPrinter::kSheet = QStringLiteral("科目表");

void ChartPrinter::fillPages(const QVector<ChartPrintRow>& rows, const QString& yearText,
                             const std::function<void(office::Worksheet&)>& pageDone)
{
    fillReportSheet(m_application, kSheet, [&](office::Worksheet& sheet) {
        sheet.range(QStringLiteral("C2")).setValue(static_cast<double>(rows.size()));
        sheet.range(QStringLiteral("D2")).setValue(yearText);
        const int pages = ChartPrintSource::pageCount(static_cast<int>(rows.size()));
        qsizetype next = 0;
        for (int page = 1; page <= pages; ++page) {
            sheet.range(QStringLiteral("A44")).setValue(ChartPrintSource::pageLine(pages, page));
            for (int r = kFirstRow; r < kFirstRow + ChartPrintSource::kRowsPerPage; ++r) {
                if (next >= rows.size()) {
                    // The last page keeps nothing of the page before.
                    sheet.range(r, 1, r, kLastColumn).setValue(QString());
                    continue;
                }
                const ChartPrintRow& a = rows.at(next++);
                sheet.cells(r, 1).setValue(a.typeName);
                sheet.cells(r, 2).setValue(static_cast<double>(a.layering));
                sheet.cells(r, 3).setValue(a.code);
                sheet.cells(r, 4).setValue(a.name);
                sheet.cells(r, 5).setValue(a.zjm);
                sheet.cells(r, 6).setValue(a.unit);
                sheet.cells(r, 7).setValue(a.surDir);
            }
            pageDone(sheet);
        }
    });
}

void ChartPrinter::print(const QVector<ChartPrintRow>& rows, const QString& yearText)
{
    fillPages(rows, yearText, [](office::Worksheet& sheet) { sheet.printOut(); });
}

void ChartPrinter::exportPdf(const QVector<ChartPrintRow>& rows, const QString& yearText, const QString& pdfPath)
{
    const int pages = ChartPrintSource::pageCount(static_cast<int>(rows.size()));
    int page = 0;
    fillPages(rows, yearText,
              [&](office::Worksheet& sheet) { sheet.exportPdf(pageFile(pdfPath, ++page, pages)); });
}

QString ChartPrinter::pageFile(const QString& pdfPath, int page, int pages)
{
    if (pages <= 1)
        return pdfPath;
    const QFileInfo file(pdfPath);
    return file.dir().filePath(QStringLiteral("%1-%2.%3").arg(file.completeBaseName()).arg(page).arg(file.suffix()));
}

} // namespace qm::accounts
