#include "documents/ReceiptWindows.h"

#include "documents/receipts/FrmShouJvAdd.h"
#include "platform/ui/WindowRegistry.h"

namespace qm::documents {

void openReceiptBooks()
{
    ui::showModal(ui::form<FrmShouJvAdd>());
    ui::unload<FrmShouJvAdd>();
}

} // namespace qm::documents
