#include "accounts/dimensions/DimensionWindows.h"

#include "accounts/chart/FrmCategoryChild.h"
#include "accounts/common/HandlerGuard.h"
#include "accounts/dimensions/FrmCashRunOff.h"
#include "accounts/dimensions/FrmCashRunOffMonth.h"
#include "accounts/dimensions/FrmCashrun.h"
#include "accounts/dimensions/FrmFZHSGL.h"
#include "accounts/dimensions/FrmXMDA.h"
#include "platform/ui/WindowRegistry.h"

#include <QDateEdit>

namespace qm::accounts {

void openItemTableEditor(const QString& fl, const QString& table, const QString& tableName)
{
    runHandler([&] {
        FrmFZHSGL& editor = ui::form<FrmFZHSGL>();
        editor.FL = fl;
        editor.Table = table;
        editor.TableName = tableName;
        try {
            editor.LoadGrid();
        } catch (...) {
            // A table the registry does not know: the failure is shown and no empty editor stays.
            ui::unload<FrmFZHSGL>();
            throw;
        }
        ui::showModal(editor);
        ui::unload<FrmFZHSGL>();
    });
}

void showCashFlowItems()
{
    runHandler([] { ui::show(ui::form<FrmCashrun>()); });
}

// A window already open without waiting is only brought to the front.
void showCashFlowItemsModal()
{
    runHandler([] {
        if (ui::isLoaded<FrmCashrun>()) {
            ui::show(ui::form<FrmCashrun>());
            return;
        }
        ui::showModal(ui::form<FrmCashrun>());
        ui::unload<FrmCashrun>();
    });
}

void openProjects()
{
    runHandler([] {
        ui::showModal(ui::form<FrmXMDA>());
        ui::unload<FrmXMDA>();
    });
}

void openCashRunOff()
{
    runHandler([] {
        ui::showModal(ui::form<FrmCashRunOffMonth>());
        // Closed by its title bar, the dialog is gone and a fresh one says cancelled.
        FrmCashRunOffMonth& dialog = ui::form<FrmCashRunOffMonth>();
        if (!dialog.bCancel) {
            const auto month = static_cast<qint16>(dialog.dtpPZRQ->date().month());
            FrmCashRunOff& window = ui::form<FrmCashRunOff>();
            window.RefData(month);
            ui::showModal(window);
            ui::unload<FrmCashRunOff>();
        }
        ui::unload<FrmCashRunOffMonth>();
    });
}

AccountingItemWindows dimensionItemWindows()
{
    AccountingItemWindows windows;
    windows.cashFlowItems = showCashFlowItemsModal;
    windows.projects = openProjects;
    windows.dimensionItems = [](const QString& table, const QString& name) {
        openItemTableEditor(QStringLiteral("辅助核算"), table, name);
    };
    return windows;
}

} // namespace qm::accounts
