#pragma once

// Opening the document-voucher window for the main window ("mnuWbpzch"): its one instance is
// shown modelessly and brought to the front; a second request only brings it to the front.

namespace qm::documents {

void openDocumentVouchers();

} // namespace qm::documents
