#include "books/CashDesk.h"

#include "books/cash/FrmXJRJZCX.h"
#include "books/cash/FrmXJRJZMain.h"
#include "books/cash/FrmZJRBCx.h"
#include "books/cash/FrmYHCateSelect.h"
#include "books/cash/FrmYHDZD.h"
#include "books/cash/FrmZJRBMain.h"
#include "books/cash/frmYHDZDInput.h"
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

namespace {

// The picker first; `open` gets the chosen account's code. The picker goes once the window of the
// key has closed, or at once when nothing was chosen.
template <class OpenWindow>
void withBankAccount(OpenWindow open)
{
    FrmYHCateSelect& picker = ui::form<FrmYHCateSelect>();
    ui::showModal(picker);
    if (ui::isLoaded<FrmYHCateSelect>() && picker.OK)
        open(picker.code());
    ui::unload<FrmYHCateSelect>();
}

} // namespace

void openBankReconciliation()
{
    withBankAccount([](const QString& code) {
        FrmYHDZD& reconciliation = ui::form<FrmYHDZD>();
        reconciliation.RefData(code);
        ui::showModal(reconciliation);
    });
}

void openStatementItems()
{
    withBankAccount([](const QString& code) {
        frmYHDZDInput& entry = ui::form<frmYHDZDInput>();
        entry.CateCode(code);
        ui::showModal(entry);
    });
}

} // namespace qm::books
