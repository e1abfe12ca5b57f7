#include "closing/ClosingWindows.h"

#include "closing/period/FrmMonthEnd.h"
#include "closing/period/FrmNCJZ.h"
#include "closing/rights/FrmCateQX.h"
#include "platform/ui/WindowRegistry.h"

namespace qm::closing {

void showDataRights()
{
    ui::show(ui::form<FrmCateQX>());
}

void showBookOpening()
{
    ui::showModal(ui::form<FrmNCJZ>());
}

void showMonthEnd()
{
    ui::showModal(ui::form<FrmMonthEnd>());
}

} // namespace qm::closing
