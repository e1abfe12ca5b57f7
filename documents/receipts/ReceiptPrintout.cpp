/*
 * Puts the receipt's values into the data sheet of the template workbook and hands each finished
 * sheet to a callback, the receipt first and then the pages of its bills. Preview is the same run
 * with a callback that opens the print preview.
 */
#include "documents/receipts/ReceiptPrintout.h"

#include "core/DateText.h"
#include "core/TemplateWorkbook.h"
#include "documents/acceptance/AcceptanceReleaseSheet.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"

namespace qm::documents {

const QString ReceiptPrintout::kDataSheet = QStringLiteral("收据源");
const QString ReceiptPrintout::kReceiptSheet = QStringLiteral("收据");
const QString ReceiptPrintout::kBillSheet = QStringLiteral("承兑入库单");

void ReceiptPrintout::fill(const ReceiptPaper& paper, const AcceptanceBills& bills, const SheetDone& sheetDone)
{
    core::TemplateWorkbook book(AcceptanceReleaseSheet::kWorkbook);
    office::Worksheet data = book.worksheet(kDataSheet);
    const QStringList values = {paper.number, paper.payer, paper.amountText, paper.xiFu,
                                paper.note,   paper.date,  paper.capitals,   paper.user};
    // The place in the list decides the cell: payer, at index 1, goes to row 2 of column 2.
    // Reordering the list moves values on the paper.
    for (int i = 0; i < values.size(); ++i)
        data.cells(i + 1, 2).setValue(values.at(i));
    office::Worksheet receipt = book.worksheet(kReceiptSheet);
    sheetDone(receipt);
    if (!bills.isEmpty()) {
        QVector<QStringList> rows;
        for (int i = 0; i < bills.size(); ++i) {
            const AcceptanceBill& b = bills.at(i);
            // Nine texts a row, matching the 9 given to fillPages; payer and receipt number repeat
            // on every bill.
            rows.append({QString::number(i + 1), core::dateText(b.issued), core::dateText(b.due), b.piaoHao, b.chuPiaoR,
                         b.fuKuanYH, b.amount.plainText(), paper.payer, paper.number});
        }
        office::Worksheet sheet = book.worksheet(kBillSheet);
        AcceptanceReleaseSheet::fillPages(sheet, rows, 9, sheetDone);
    }
    book.close();
}

void ReceiptPrintout::preview(const ReceiptPaper& paper, const AcceptanceBills& bills)
{
    fill(paper, bills, [](office::Worksheet& sheet) { sheet.printPreview(); });
}

} // namespace qm::documents
