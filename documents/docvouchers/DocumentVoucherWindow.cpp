/*
 * Fetches the window's single instance from the form registry, shows it, then raises it.
 */
#include "documents/docvouchers/DocumentVoucherWindow.h"

#include "documents/docvouchers/FrmWBPZ.h"
#include "platform/ui/WindowRegistry.h"

namespace qm::documents {

void openDocumentVouchers()
{
    FrmWBPZ& window = ui::form<FrmWBPZ>();
    ui::show(window);
    window.raise();
}

} // namespace qm::documents
