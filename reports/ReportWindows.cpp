#include "reports/ReportWindows.h"

#include "platform/ui/WindowRegistry.h"
#include "reports/clipboard/FrmGridMnu.h"

namespace qm::reports {

void openReportWindow(std::optional<int> area, ReportMode mode)
{
    FrmReport& window = ui::form<FrmReport>();
    if (area)
        FrmReport::frmType = static_cast<qint16>(*area);
    window.ReportRef(static_cast<int>(mode));
    ui::showModal(window);
    // Each opening starts from the window's design; only its state outlives it.
    ui::unload<FrmReport>();
}

void openGridClipboardWindow()
{
    ui::showModal(ui::form<FrmGridMnu>());
    // What the grid held goes with the window.
    ui::unload<FrmGridMnu>();
}

} // namespace qm::reports
