#include "documents/ReceiptWindows.h"

#include "documents/receipts/FrmSJZF.h"
#include "documents/receipts/FrmShouJvAdd.h"
#include "documents/receipts/frmSJDJ.h"
#include "platform/ui/WindowRegistry.h"

namespace qm::documents {

void openReceiptBooks()
{
    ui::showModal(ui::form<FrmShouJvAdd>());
    ui::unload<FrmShouJvAdd>();
}

void openReceiptEntry()
{
    ui::showModal(ui::form<frmSJDJ>());
    ui::unload<frmSJDJ>();
}

void openReceiptVoiding()
{
    ui::showModal(ui::form<FrmSJZF>());
    ui::unload<FrmSJZF>();
}

} // namespace qm::documents
