#include "books/BookDesk.h"

#include "books/conditions/FrmMingXiCX.h"
#include "books/detail/FrmMingXiMain.h"
#include "books/printing/FrmPrintMingXi.h"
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

void openDetailBookPrinting()
{
    ui::showModal(ui::form<FrmPrintMingXi>());
}

} // namespace qm::books
