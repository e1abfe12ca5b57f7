/*
 * Writes a book's number lines into the report template and passes the filled sheet to a callback
 * before closing the workbook. preview is fill with a callback that opens the print preview.
 */
#include "documents/receipts/ReceiptNumbersSheet.h"

#include "core/DateText.h"
#include "core/TemplateWorkbook.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"

namespace qm::documents {

const QString ReceiptNumbersSheet::kSheet = QStringLiteral("收据明细表");

void ReceiptNumbersSheet::fill(const QVector<QVariantList>& lines, const QDate& businessDate, const QString& company,
                               const QString& accountSet, const std::function<void(office::Worksheet&)>& done)
{
    core::TemplateWorkbook book(QStringLiteral("Report"), kSheet);
    office::Worksheet sheet = book.worksheet(kSheet);
    sheet.range(QStringLiteral("A2")).setValue(core::dateText(businessDate));
    sheet.range(QStringLiteral("A3")).setValue(QStringLiteral("编制单位:") + company);
    sheet.range(QStringLiteral("A4")).setValue(QStringLiteral("账户名称:") + accountSet);
    for (int i = 0; i < lines.size(); ++i)
        for (int c = 0; c < lines.at(i).size() && c < 11; ++c)
            sheet.cells(kFirstRow + i, c + 1).setValue(lines.at(i).at(c));
    // Three lines give rows 7 to 9. Without lines the range would end at row 6, above its own
    // start, so no borders are drawn.
    if (!lines.isEmpty())
        sheet.range(kFirstRow, 1, kFirstRow + static_cast<int>(lines.size()) - 1, 11).setBorders(office::LineStyle::Continuous);
    done(sheet);
    book.close();
}

void ReceiptNumbersSheet::preview(const QVector<QVariantList>& lines, const QDate& businessDate, const QString& company,
                                  const QString& accountSet)
{
    fill(lines, businessDate, company, accountSet, [](office::Worksheet& sheet) { sheet.printPreview(); });
}

} // namespace qm::documents
