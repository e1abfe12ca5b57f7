/*
 * Opens windows through the registry, bill types and goods without waiting and the three draft
 * windows modally; none is unloaded here.
 */
#include "documents/DocumentWindows.h"

#include "documents/billtypes/FrmPiaojuLX.h"
#include "documents/drafts/FrmHPDJ.h"
#include "documents/drafts/FrmHPGL.h"
#include "documents/drafts/FrmHPTJ.h"
#include "documents/goods/FrmjxcPingZhong.h"
#include "platform/ui/WindowRegistry.h"

namespace qm::documents {

void showBillTypes()
{
    ui::show(ui::form<FrmPiaojuLX>());
}

void showGoodsCatalogue()
{
    FrmjxcPingZhong& catalogue = ui::form<FrmjxcPingZhong>();
    // Both fields are set before LoadGrid, and the load precedes show; a second call while the
    // catalogue is open loads it again.
    catalogue.Table = QStringLiteral("jxcPingZhong");
    catalogue.TableName = QStringLiteral("进销存品种管理");
    catalogue.LoadGrid();
    ui::show(catalogue);
}

void showDraftRegistration()
{
    ui::showModal(ui::form<FrmHPDJ>());
}

void showDraftManagement()
{
    ui::showModal(ui::form<FrmHPGL>());
}

void showDraftReports()
{
    ui::showModal(ui::form<FrmHPTJ>());
}

} // namespace qm::documents
