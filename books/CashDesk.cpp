#include "books/CashDesk.h"

#include "books/cash/FrmXJRJZCX.h"
#include "books/cash/FrmXJRJZMain.h"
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

} // namespace qm::books
