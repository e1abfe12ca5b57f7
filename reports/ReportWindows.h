#pragma once

// Opening the report manager's windows from the main window's keys and the navigation panel.

#include "reports/manager/FrmReport.h"

#include <optional>

namespace qm::reports {

// Loads the report window, sets its area unless none is given (the window then keeps the area of
// its previous opening), prepares the mode and shows it modally; returns when it is closed.
void openReportWindow(std::optional<int> area, ReportMode mode);

// The scratch grid with its clipboard menu, shown modally.
void openGridClipboardWindow();

} // namespace qm::reports
