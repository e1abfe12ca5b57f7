/*
 * Runs the modal pickers of the receipt windows and returns the choice as an optional, empty when
 * nothing was chosen. Each picker is a registered window that is set up, shown modally and read
 * afterwards; asksCashFlow shows no window and only looks up an account.
 */
#include "documents/receipts/ReceiptPicks.h"

#include "accounts/chart/FrmCateSelect.h"
#include "common/pickers/FrmSummary.h"
#include "common/pickers/FrmSupport.h"
#include "core/DataConnection.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>

namespace qm::documents::receipt_picks {

// The key carries one character before the code, which mid(1) drops: "x1001" would give "1001".
// The choice is copied out before the window is unloaded.
std::optional<QString> account()
{
    ui::showModal(ui::form<accounts::FrmCateSelect>());
    accounts::FrmCateSelect& chosen = ui::form<accounts::FrmCateSelect>();
    std::optional<QString> code;
    if (chosen.chosen())
        code = chosen.chosenKey().mid(1);
    ui::unload<accounts::FrmCateSelect>();
    return code;
}

// An empty result means there is no such account, which is different from false, an account whose
// cashrun_ID is 0.
std::optional<bool> asksCashFlow(const QString& code)
{
    const db::RowSet rs =
        core::SharedConnection().query(QStringLiteral("SELECT cashrun_ID FROM Category WHERE Code = ?"), {code.trimmed()});
    if (rs.recordCount() == 0)
        return std::nullopt;
    return static_cast<int>(db::RowSet::toNumber(rs.valueAt(0, 0))) != 0;
}

std::optional<CashFlowItem> cashFlowItem()
{
    common::FrmSupport& picker = ui::form<common::FrmSupport>();
    picker.GridInitialze(QStringLiteral("cashrun"), QString(), QStringLiteral("现金流量"));
    ui::showModal(picker);
    common::FrmSupport& chosen = ui::form<common::FrmSupport>();
    std::optional<CashFlowItem> item;
    // The enabled state of the button "xz" after the window closes decides whether an item was
    // chosen. The id falls back to 0 when the picker has no current one.
    if (chosen.button(QStringLiteral("xz"))->isEnabled())
        item = CashFlowItem{chosen.currentId().value_or(0), chosen.Grid->textMatrix(chosen.Grid->row(), 1)};
    ui::unload<common::FrmSupport>();
    return item;
}

std::optional<QString> summary()
{
    common::FrmSummary& list = ui::form<common::FrmSummary>();
    list.button(QStringLiteral("xz"))->setEnabled(true);
    list.button(QStringLiteral("clo"))->setEnabled(false);
    ui::showModal(list);
    // The window may have been unloaded while it was shown, which would leave the reference list
    // invalid, so isLoaded has to be tested before Selected is read.
    if (ui::isLoaded<common::FrmSummary>() && list.Selected)
        return list.Grid->textMatrix(list.Grid->row(), 2);
    return std::nullopt;
}

} // namespace qm::documents::receipt_picks
