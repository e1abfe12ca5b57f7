#include "books/CashDesk.h"

#include "books/cash/FrmXJRJZCX.h"
#include "books/cash/FrmXJRJZMain.h"
#include "books/cash/FrmZJRBCx.h"
#include "books/cash/FrmZJRBMain.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/WindowRegistry.h"

namespace qm::books {

void openCashJournal()
{
    FrmXJRJZCX& conditions = ui::form<FrmXJRJZCX>();
    ui::showModal(conditions);
    if (!ui::isLoaded<FrmXJRJZCX>() || conditions.SCancel) {
        ui::unload<FrmXJRJZCX>();
        return;
    }
    FrmXJRJZMain& journal = ui::form<FrmXJRJZMain>();
    journal.RefCateList();
    ui::showModal(journal);
}

void openDailyFundsReport()
{
    FrmZJRBCx& conditions = ui::form<FrmZJRBCx>();
    ui::showModal(conditions);
    if (!ui::isLoaded<FrmZJRBCx>() || conditions.SCancel) {
        ui::unload<FrmZJRBCx>();
        return;
    }
    FrmZJRBMain& report = ui::form<FrmZJRBMain>();
    try {
        report.RefList();
    } catch (const std::exception& failure) {
        // The rows read before the failure stay for the user to see.
        ui::showFailure(failure, &report);
    }
    ui::showModal(report);
}

} // namespace qm::books
