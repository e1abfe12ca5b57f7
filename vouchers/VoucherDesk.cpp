#include "vouchers/VoucherDesk.h"

#include "platform/ui/WindowRegistry.h"

#include <QMdiArea>
#include "vouchers/FrmCerShengHe.h"
#include "vouchers/FrmCerShengHeQuery.h"
#include "vouchers/FrmSummary.h"
#include "vouchers/Frmjizhang.h"
#include "vouchers/frmCerInput.h"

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
    if (ui::isLoaded<FrmCerShengHeQuery>() && query.Enterflag)
        ui::showModal(ui::form<FrmCerShengHe>());
    ui::unload<FrmCerShengHeQuery>();
}

void openVoucherPosting()
{
    Frmjizhang& posting = ui::form<Frmjizhang>();
    ui::show(posting);
    posting.raise();
}

void openStandardSummaries()
{
    ui::showModal(ui::form<FrmSummary>());
}

} // namespace qm::vouchers
