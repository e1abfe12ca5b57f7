/*
 * Runs each audit form modally from the window registry and unloads it once showModal returns, so
 * the same class must be named in both calls.
 */
#include "documents/AuditWindows.h"

#include "documents/settlement/frmyingFKDJShengHe.h"
#include "documents/settlement/frmyingSKDJShengHe.h"
#include "platform/ui/WindowRegistry.h"

namespace qm::documents {

void openSalesDocumentAudit()
{
    ui::showModal(ui::form<frmyingSKDJShengHe>());
    ui::unload<frmyingSKDJShengHe>();
}

void openPurchaseDocumentAudit()
{
    ui::showModal(ui::form<frmyingFKDJShengHe>());
    ui::unload<frmyingFKDJShengHe>();
}

} // namespace qm::documents
