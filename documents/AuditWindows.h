#pragma once

// Opening the document audit windows for the main window: each is shown modally and unloaded
// when it closes.

namespace qm::documents {

void openSalesDocumentAudit();    // 应收款单据审核
void openPurchaseDocumentAudit(); // 应付款单据审核

} // namespace qm::documents
