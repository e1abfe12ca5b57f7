#pragma once

// Opening the windows of the statistical ledger for the main window.

#include "statistics/sheet/SheetLayout.h"

#include <QString>

namespace qm::statistics {

// The indicator management window, loaded afresh (LoadGrid) and brought to the front on every
// call.
void showIndicatorManagement();
// The table type list: one instance, shown without waiting and brought to the front.
void showTableTypes();
// The template rows of the table types: one instance, shown without waiting and brought to the
// front; also what the type editor's template button opens.
void showTemplates();
// The entry form of `layout` loaded, its control bound to the table type `code` (which lists the
// type's sheets), and shown modally.
void openSheetEntry(SheetLayout::Kind layout, const QString& code);

} // namespace qm::statistics
