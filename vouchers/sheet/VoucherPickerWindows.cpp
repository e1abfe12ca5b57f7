// The voucher sheet's pickers over the real shared windows. The summary list and the bank bill
// number dialog live here; the account tree, the item picker and the quantity dialog belong to the
// chart of accounts, which opens them in their documented calling order.

#include "vouchers/common/VoucherPickers.h"

#include "accounts/chart/AccountWindows.h"
#include "core/NumberText.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"
#include "common/pickers/FrmSummary.h"
#include "vouchers/sheet/FrmCerYHZ.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMdiArea>

namespace qm::vouchers {

namespace {

class PickerWindows final : public VoucherPickers {
public:
    std::optional<AccountChoice> chooseAccount(const QString& nodeIndex) override;
    std::optional<QString> chooseSummary() override;
    QuantityEntry askQuantity(const QString& amount, const QString& quantity, const QString& price) override;
    QString askBankBillNumber(const QString& preset) override;
    std::optional<ItemChoice> pickSupportItem(const QString& index, const QString& cateCode, const QString& indexName) override;
};

std::optional<QString> PickerWindows::chooseSummary()
{
    // The list stays loaded from one pick to the next, with its rows and current row.
    common::FrmSummary& list = ui::form<common::FrmSummary>();
    list.button(QStringLiteral("xz"))->setEnabled(true);
    list.button(QStringLiteral("clo"))->setEnabled(false);
    ui::showModal(list);
    if (!ui::isLoaded<common::FrmSummary>() || !list.Selected)
        return std::nullopt;
    return list.Grid->textMatrix(list.Grid->row(), 2);
}

QString PickerWindows::askBankBillNumber(const QString& preset)
{
    FrmCerYHZ& dialog = ui::form<FrmCerYHZ>();
    dialog.txtPJHM->setText(preset);
    ui::showModal(dialog);
    QString number = dialog.txtPJHM->text();
    ui::unload(dialog);
    return number;
}

std::optional<AccountChoice> PickerWindows::chooseAccount(const QString& nodeIndex)
{
    return accounts::chooseAccount(nodeIndex);
}

QuantityEntry PickerWindows::askQuantity(const QString& amount, const QString& quantity, const QString& price)
{
    return accounts::enterQuantity(amount, quantity, price);
}

std::optional<ItemChoice> PickerWindows::pickSupportItem(const QString& index, const QString& cateCode, const QString& indexName)
{
    return accounts::chooseItem(index, cateCode, indexName);
}

} // namespace

VoucherPickers& defaultVoucherPickers()
{
    static PickerWindows windows;
    return windows;
}

} // namespace qm::vouchers
