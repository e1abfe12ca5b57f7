/*
 * Opens the voucher windows through the window registry, some modeless and raised to the front,
 * others modal. Where a selection window comes first, its flag decides whether the second window
 * opens. Data is handed to a window before a modal show, because that call returns only after the
 * window is dismissed.
 */
#include "vouchers/VoucherDesk.h"

#include "platform/ui/WindowRegistry.h"

#include <QMdiArea>
#include "vouchers/audit/FrmCerShengHe.h"
#include "vouchers/autovouchers/FrmCerAuto.h"
#include "vouchers/autovouchers/FrmCerCreate.h"
#include "vouchers/audit/FrmCerShengHeQuery.h"
#include "common/pickers/FrmSummary.h"
#include "vouchers/entry/frmCerInput.h"
#include "vouchers/posting/Frmjizhang.h"
#include "vouchers/print/FrmPrintPZ.h"
#include "vouchers/query/FrmPzCXMain.h"
#include "vouchers/query/Frmpzcx.h"
#include "vouchers/templates/FrmCerGetTemp.h"
#include "vouchers/templates/FrmCerTemplate.h"

namespace qm::vouchers {

void openVoucherEntry()
{
    frmCerInput& entry = ui::form<frmCerInput>();
    entry.SetCerID(0, false);
    ui::show(entry);
    entry.raise();
}

void openVoucherAudit()
{
    auto& query = ui::form<FrmCerShengHeQuery>();
    ui::showModal(query);
    // The loaded check comes first, so Enterflag is read only from a query window that still
    // exists. That window stays loaded until the audit window is done.
    if (ui::isLoaded<FrmCerShengHeQuery>() && query.Enterflag)
        ui::showModal(ui::form<FrmCerShengHe>());
    ui::unload<FrmCerShengHeQuery>();
}

void openAutoVoucherRun()
{
    FrmCerCreate& run = ui::form<FrmCerCreate>();
    ui::show(run);
    run.raise();
}

void openAutoVoucherDefinitions()
{
    ui::showModal(ui::form<FrmCerAuto>());
    ui::unload<FrmCerAuto>();
}

void openVoucherPosting()
{
    Frmjizhang& posting = ui::form<Frmjizhang>();
    ui::show(posting);
    posting.raise();
}

void openStandardSummaries()
{
    // The qualifier selects the form from the common pickers, not the FrmSummary of this
    // namespace.
    ui::showModal(ui::form<common::FrmSummary>());
}

void openVoucherTemplates()
{
    ui::showModal(ui::form<FrmCerTemplate>());
}

void openTemplateFillIn()
{
    FrmCerGetTemp& fillIn = ui::form<FrmCerGetTemp>();
    ui::show(fillIn);
    fillIn.raise();
}

void openVoucherBrowser()
{
    ui::showModal(ui::form<Frmpzcx>());
    // CXSelect is read only if the conditions window is still loaded. When it is set, that window
    // stays loaded behind the browser; otherwise it is unloaded.
    if (ui::isLoaded<Frmpzcx>() && ui::form<Frmpzcx>().CXSelect) {
        FrmPzCXMain& browser = ui::form<FrmPzCXMain>();
        browser.RefRecord();
        ui::showModal(browser);
    } else {
        ui::unload<Frmpzcx>();
    }
}

void openBatchPrint()
{
    ui::showModal(ui::form<FrmPrintPZ>());
}

void showVoucher(const QDate& cerDate, int cerID)
{
    FrmPzCXMain& browser = ui::form<FrmPzCXMain>();
    browser.DisplayRecord(cerDate, cerID);
    ui::showModal(browser);
}

void showPreviousYearVoucher(const QDate& cerDate, int cerID)
{
    // A separate form type from the one showVoucher uses, so the two browsers don't share an
    // instance.
    FrmPzCXMain_WN& browser = ui::form<FrmPzCXMain_WN>();
    browser.DisplayRecord(cerDate, cerID);
    ui::showModal(browser);
}

} // namespace qm::vouchers
