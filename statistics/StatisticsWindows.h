#pragma once

// Opening the windows of the statistical ledger for the main window.

namespace qm::statistics {

// The indicator management window, loaded afresh (LoadGrid) and brought to the front on every
// call.
void showIndicatorManagement();
// The table type list: one instance, shown without waiting and brought to the front.
void showTableTypes();
// The template rows of the table types: one instance, shown without waiting and brought to the
// front; also what the type editor's template button opens.
void showTemplates();

} // namespace qm::statistics
