/*
 * Runs the sheet picker and the audit form one after the other, each modally.
 */
#include "statistics/SheetAuditWindow.h"

#include "platform/ui/WindowRegistry.h"
#include "statistics/audit/frmjichuBBShengHe.h"
#include "statistics/entry/FrmSupportBB.h"

#include <QAction>

namespace qm::statistics {

void openSheetAudit()
{
    FrmSupportBB& picker = ui::form<FrmSupportBB>();
    picker.button(QStringLiteral("xz"))->setEnabled(true);
    picker.button(QStringLiteral("clo"))->setEnabled(true);
    ui::showModal(picker);
    if (!ui::isLoaded<FrmSupportBB>() || !ui::form<FrmSupportBB>().Selected)
        return;
    // Set before the audit form is requested, as a static member that needs no instance. Without a
    // loaded picker and a selection this point isn't reached.
    frmjichuBBShengHe::iBaoBiaoBianhao = ui::form<FrmSupportBB>().chosenCode();
    ui::showModal(ui::form<frmjichuBBShengHe>());
    ui::unload<frmjichuBBShengHe>();
}

} // namespace qm::statistics
