#include "reports/ReportWindows.h"

#include "platform/ui/WindowRegistry.h"

namespace qm::reports {

void openReportWindow(std::optional<int> area, ReportMode mode)
{
    FrmReport& window = ui::form<FrmReport>();
    if (area)
        FrmReport::frmType = static_cast<qint16>(*area);
    window.ReportRef(static_cast<int>(mode));
    ui::showModal(window);
}

} // namespace qm::reports
