#include "books/BookDesk.h"

#include "books/balance/FrmYebMain.h"
#include "books/conditions/FrmMingXiCX.h"
#include "books/conditions/FrmYebCX.h"
#include "books/conditions/FrmZhongZhangCX.h"
#include "books/detail/FrmMingXiMain.h"
#include "books/detail/frmWNMXZMain.h"
#include "books/general/FrmZhongZhangMain.h"
#include "books/summary/FrmCatecollect.h"
#include "books/printing/FrmPrintMingXi.h"
#include "books/printing/FrmPrintZZ.h"
#include "platform/ui/WindowRegistry.h"

namespace qm::books {

void openDetailLedger()
{
    FrmMingXiCX& conditions = ui::form<FrmMingXiCX>();
    ui::showModal(conditions);
    if (!ui::isLoaded<FrmMingXiCX>() || conditions.SCancel) {
        ui::unload<FrmMingXiCX>();
        return;
    }
    FrmMingXiMain& ledger = ui::form<FrmMingXiMain>();
    ledger.RefCateList(conditions.condition());
    ui::showModal(ledger);
}

void openGeneralLedger()
{
    FrmZhongZhangCX& conditions = ui::form<FrmZhongZhangCX>();
    ui::showModal(conditions);
    if (!ui::isLoaded<FrmZhongZhangCX>() || conditions.SCancel) {
        ui::unload<FrmZhongZhangCX>();
        return;
    }
    FrmZhongZhangMain& ledger = ui::form<FrmZhongZhangMain>();
    ledger.RefCateList(conditions.condition());
    ui::showModal(ledger);
}

void openBalanceTable()
{
    FrmYebCX& conditions = ui::form<FrmYebCX>();
    ui::showModal(conditions);
    if (!ui::isLoaded<FrmYebCX>() || conditions.SCancel) {
        ui::unload<FrmYebCX>();
        return;
    }
    FrmYebMain& table = ui::form<FrmYebMain>();
    table.RefCateList(conditions.condition());
    ui::show(table);
}

void openAccountSummary()
{
    FrmCatecollect& summary = ui::form<FrmCatecollect>();
    summary.ComboRef();
    ui::showModal(summary);
}

void openPreviousYearLedger(const QString& start, const QDate& end)
{
    frmWNMXZMain& ledger = ui::form<frmWNMXZMain>();
    ledger.NstartDate = start;
    ledger.NEndDate = end;
    ui::showModal(ledger);
}

void openDetailBookPrinting()
{
    ui::showModal(ui::form<FrmPrintMingXi>());
}

void openGeneralBookPrinting()
{
    ui::showModal(ui::form<FrmPrintZZ>());
}

} // namespace qm::books
