// The voucher sheet's pickers over the real shared windows. The summary list and the bank bill
// number dialog live here; the account tree, the item picker and the quantity dialog belong to the
// chart of accounts, which opens them in their documented calling order.

#include "vouchers/common/VoucherPickers.h"

#include "accounts/chart/AccountWindows.h"
#include "core/NumberText.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/common/FrmSummary.h"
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
    QuantityAnswer askQuantity(const QString& amount, const QString& quantity, const QString& price) override;
    QString askBankBillNumber(const QString& preset) override;
    std::optional<SupportChoice> pickSupportItem(const QString& index, const QString& cateCode,
                                                 const QString& indexName) override;
};

std::optional<QString> PickerWindows::chooseSummary()
{
    // The list stays loaded from one pick to the next, with its rows and current row.
    FrmSummary& list = ui::form<FrmSummary>();
    list.button(QStringLiteral("xz"))->setEnabled(true);
    list.button(QStringLiteral("clo"))->setEnabled(false);
    ui::showModal(list);
    if (!ui::isLoaded<FrmSummary>() || !list.Selected)
        return std::nullopt;
    return list.Grid->textMatrix(list.Grid->row(), 2);
}

QString PickerWindows::askBankBillNumber(const QString& preset)
{
    FrmCerYHZ& dialog = ui::form<FrmCerYHZ>();
    dialog.txtPJHM->setText(preset);
    ui::showModal(dialog);
    const QString number = dialog.txtPJHM->text();
    ui::unload(dialog);
    return number;
}

std::optional<AccountChoice> PickerWindows::chooseAccount(const QString& nodeIndex)
{
    const auto choice = accounts::chooseAccount(nodeIndex);
    if (!choice)
        return std::nullopt;
    return AccountChoice{QStringLiteral("K") + choice->code, choice->text};
}

QuantityAnswer PickerWindows::askQuantity(const QString& amount, const QString& quantity, const QString& price)
{
    const accounts::QuantityEntry entry = accounts::enterQuantity(
        core::leadingNumber(amount), core::leadingNumber(quantity), core::leadingNumber(price));
    return QuantityAnswer{core::plainNumberText(entry.quantity), core::plainNumberText(entry.unitPrice)};
}

std::optional<SupportChoice> PickerWindows::pickSupportItem(const QString& index, const QString& cateCode,
                                                            const QString& indexName)
{
    const auto choice = accounts::chooseItem(index, cateCode, indexName);
    if (!choice)
        return std::nullopt;
    return SupportChoice{choice->number, choice->name};
}

} // namespace

VoucherPickers& defaultVoucherPickers()
{
    static PickerWindows windows;
    return windows;
}

} // namespace qm::vouchers
