#pragma once

// Opening the receipt windows for the main window: each is shown modally and unloaded when it
// closes.

namespace qm::documents {

void openReceiptBooks();        // 收据信息管理
void openReceiptEntry();        // 收据登记
void openReceiptVoiding();      // 收据作废
void openReceiptConfirmation(); // 业务收款确认
void openRefundConfirmation();  // 退款确认
void openReceiptQuery();        // 收据查询
void openRefunds();             // 退款登记

} // namespace qm::documents
