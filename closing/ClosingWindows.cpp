#include "closing/ClosingWindows.h"

#include "closing/rights/FrmCateQX.h"
#include "platform/ui/WindowRegistry.h"

namespace qm::closing {

void showDataRights()
{
    ui::show(ui::form<FrmCateQX>());
}

} // namespace qm::closing
