/*
 * Opens the receipt windows with the same two steps for each: show the form modally, then unload
 * it. The caller waits until the window closes and gets no result back.
 */
#include "documents/ReceiptWindows.h"

#include "documents/receipts/FrmSJQR.h"
#include "documents/receipts/FrmSJQuery.h"
#include "documents/receipts/FrmSJZF.h"
#include "documents/receipts/FrmTuiKuan.h"
#include "documents/receipts/FrmTuiKuanQR.h"
#include "documents/receipts/FrmShouJvAdd.h"
#include "documents/receipts/frmSJDJ.h"
#include "platform/ui/WindowRegistry.h"

namespace qm::documents {

void openReceiptBooks()
{
    ui::showModal(ui::form<FrmShouJvAdd>());
    // The class name alone picks the form in the registry, so both calls must name the same one; a
    // mismatch would still compile.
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

void openReceiptConfirmation()
{
    ui::showModal(ui::form<FrmSJQR>());
    ui::unload<FrmSJQR>();
}

void openRefundConfirmation()
{
    ui::showModal(ui::form<FrmTuiKuanQR>());
    ui::unload<FrmTuiKuanQR>();
}

void openReceiptQuery()
{
    ui::showModal(ui::form<FrmSJQuery>());
    ui::unload<FrmSJQuery>();
}

void openRefunds()
{
    ui::showModal(ui::form<FrmTuiKuan>());
    ui::unload<FrmTuiKuan>();
}

} // namespace qm::documents
