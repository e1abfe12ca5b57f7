#pragma once

// Opening the windows of bill types, goods and documents for the main window.

namespace qm::documents {

// The bill-type manager, shown without waiting and brought to the front; a second call while it
// is open only brings it to the front.
void showBillTypes();
// The goods catalogue, loaded afresh (LoadGrid) and brought to the front.
void showGoodsCatalogue();
// The draft windows, each shown modally: registration, management and the reports.
void showDraftRegistration();
void showDraftManagement();
void showDraftReports();

} // namespace qm::documents
