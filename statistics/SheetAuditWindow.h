#pragma once

// Opening the sheet audit for the main window: the sheet type picker, then the audit form of the
// chosen type, modally, unloaded when it closes. The picker stays loaded.

namespace qm::statistics {

void openSheetAudit();

} // namespace qm::statistics
