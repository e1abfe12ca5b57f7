/*
 * Fetches each window through ui::form and opens it: data rights with ui::show, the other three
 * with ui::showModal, which keeps them modal to the user.
 */
#include "closing/ClosingWindows.h"

#include "closing/period/FrmMonthEnd.h"
#include "closing/period/FrmNCJZ.h"
#include "closing/rights/FrmCateQX.h"
#include "closing/yearend/frmYearEnd.h"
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

void showYearEnd()
{
    ui::showModal(ui::form<frmYearEnd>());
}

} // namespace qm::closing
