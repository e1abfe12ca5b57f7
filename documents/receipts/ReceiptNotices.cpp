/*
 * Fills a notice sheet of the template workbook from a struct of texts and hands it to a callback
 * while the workbook is open. Both fill overloads only map fields to cells and leave the work to
 * fillNotice; the preview overloads pass a callback that opens the print preview.
 */
#include "documents/receipts/ReceiptNotices.h"

#include "core/DateText.h"
#include "core/TemplateWorkbook.h"
#include "documents/acceptance/AcceptanceReleaseSheet.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"

namespace qm::documents {

const QString ReceiptNotices::kPaymentSheet = QStringLiteral("收款通知单");
const QString ReceiptNotices::kRefundSheet = QStringLiteral("财务退款通知单");

namespace {

struct NoticeCell {
    const char* reference;
    QString value;
};

// The callback runs between filling and closing, so it must finish with the sheet before it
// returns and not keep the reference.
void fillNotice(const QString& sheetName, std::initializer_list<NoticeCell> cells, const ReceiptNotices::SheetDone& done)
{
    core::TemplateWorkbook book(AcceptanceReleaseSheet::kWorkbook);
    office::Worksheet sheet = book.worksheet(sheetName);
    for (const NoticeCell& cell : cells)
        sheet.range(QString::fromLatin1(cell.reference)).setValue(cell.value);
    done(sheet);
    book.close();
}

void previewNotice(office::Worksheet& sheet)
{
    sheet.printPreview();
}

} // namespace

void ReceiptNotices::fill(const PaymentNotice& n, const SheetDone& sheetDone)
{
    // The amount is written twice: in C6, and in H6 or G6 by the way of payment. A receipt paid
    // with bills fills C6 and H6 and leaves G6 as the template has it.
    fillNotice(kPaymentSheet,
               {{"A6", n.partner},
                {"C6", n.amountText},
                {"I6", n.number},
                {n.bills ? "H6" : "G6", n.amountText},
                {"C8", n.note},
                {"B3", core::dateText(n.businessDate)}},
               sheetDone);
}

void ReceiptNotices::fill(const RefundNotice& n, const SheetDone& sheetDone)
{
    fillNotice(kRefundSheet, {{"A7", n.partner}, {"F7", n.amountText}, {"I7", n.note}, {"J9", n.user}}, sheetDone);
}

void ReceiptNotices::preview(const PaymentNotice& notice)
{
    fill(notice, previewNotice);
}

void ReceiptNotices::preview(const RefundNotice& notice)
{
    fill(notice, previewNotice);
}

} // namespace qm::documents
