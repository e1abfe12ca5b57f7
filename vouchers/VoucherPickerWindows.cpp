// The voucher sheet's pickers over the real shared windows. The summary list and the bank bill
// number dialog live here; the account tree, the item picker and the quantity dialog belong to the
// chart of accounts and are reached through their documented members and control names.

#include "vouchers/VoucherPickers.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QMdiArea>
#include "vouchers/FrmCerYHZ.h"
#include "vouchers/FrmSummary.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QTreeWidget>

#include <stdexcept>

#if __has_include("accounts/FrmCateSelect.h") && __has_include("accounts/FrmSupport.h") \
    && __has_include("accounts/frmQuantityInput.h")
#include "accounts/FrmCateSelect.h"
#include "accounts/FrmSupport.h"
#include "accounts/frmQuantityInput.h"
// Defined only when all three accounts headers are found. It selects between the window-backed
// bodies of chooseAccount, askQuantity and pickSupportItem and the ones that throw; the summary
// list and the bill number dialog work either way.
#define QM_ACCOUNT_PICKER_WINDOWS 1
#endif

namespace qm::vouchers {

namespace {

template <class T>
T* control(QWidget& window, const char* name)
{
    // The result is null when no child has this object name and also when the child is of another
    // type than T, so chooseAccount and pickSupportItem test it before use.
    return window.findChild<T*>(QLatin1String(name));
}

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
    // The window is reused between picks, so both buttons are set again on each call instead of
    // keeping the state of its last use.
    list.button(QStringLiteral("xz"))->setEnabled(true);
    list.button(QStringLiteral("clo"))->setEnabled(false);
    ui::showModal(list);
    // The loaded test has to come first: the window may have been unloaded while it was shown, and
    // list.Selected is read only once it is known to be still there.
    if (!ui::isLoaded<FrmSummary>() || !list.Selected)
        return std::nullopt;
    return list.Grid->textMatrix(list.Grid->row(), 2);
}

QString PickerWindows::askBankBillNumber(const QString& preset)
{
    FrmCerYHZ& dialog = ui::form<FrmCerYHZ>();
    dialog.txtPJHM->setText(preset);
    ui::showModal(dialog);
    // There is no separate answer for a cancel: whatever the field holds when the dialog returns
    // is the number. It is copied before the unload, after which the dialog must not be touched.
    const QString number = dialog.txtPJHM->text();
    ui::unload(dialog);
    return number;
}

#ifdef QM_ACCOUNT_PICKER_WINDOWS

std::optional<AccountChoice> PickerWindows::chooseAccount(const QString& nodeIndex)
{
    auto& tree = ui::form<accounts::FrmCateSelect>();
    tree.NodeIndex(nodeIndex);
    ui::showModal(tree);
    std::optional<AccountChoice> choice;
    auto* choose = control<QAbstractButton>(tree, "Command1(0)");
    auto* nodes = control<QTreeWidget>(tree, "CateTree");
    // The window reports no result of its own, so the choice is inferred from how it was left: the
    // choose button enabled and a node current. Otherwise the answer is nullopt. The strings are
    // copied out before the unload.
    if (choose && choose->isEnabled() && nodes && nodes->currentItem())
        choice = AccountChoice{nodes->currentItem()->data(0, Qt::UserRole).toString(), nodes->currentItem()->text(0)};
    ui::unload(tree);
    return choice;
}

QuantityAnswer PickerWindows::askQuantity(const QString& amount, const QString& quantity, const QString& price)
{
    auto& dialog = ui::form<accounts::frmQuantityInput>();
    control<QLineEdit>(dialog, "txtJE")->setText(amount);
    control<QLineEdit>(dialog, "txtSL")->setText(quantity);
    control<QLineEdit>(dialog, "txtDJ")->setText(price);
    ui::showModal(dialog);
    // Only quantity and price are read back; a change to the amount field would not reach the
    // caller.
    const QuantityAnswer answer{control<QLineEdit>(dialog, "txtSL")->text(), control<QLineEdit>(dialog, "txtDJ")->text()};
    ui::unload(dialog);
    return answer;
}

std::optional<SupportChoice> PickerWindows::pickSupportItem(const QString& index, const QString& cateCode,
                                                            const QString& indexName)
{
    auto& picker = ui::form<accounts::FrmSupport>();
    picker.GridInitialze(index, cateCode, indexName);
    ui::showModal(picker);
    std::optional<SupportChoice> choice;
    auto* choose = control<QAction>(picker, "xz");
    auto* grid = control<ui::FlexGrid>(picker, "Grid");
    // Row 0 holds no item, so a row of at least 1 is required: with row 3 current, the choice is
    // cells (3, 0) and (3, 1); with row 0 it is nullopt.
    if (choose && choose->isEnabled() && grid && grid->row() >= 1)
        choice = SupportChoice{grid->textMatrix(grid->row(), 0), grid->textMatrix(grid->row(), 1)};
    ui::unload(picker);
    return choice;
}

#else

// The chart of accounts' picker windows are not part of this build.
[[noreturn]] void missingWindow(const char* name)
{
    // Since this never returns, the three methods below need no return statement although they
    // have results.
    throw std::logic_error(std::string("窗口不可用: ") + name);
}

std::optional<AccountChoice> PickerWindows::chooseAccount(const QString&)
{
    missingWindow("FrmCateSelect");
}

QuantityAnswer PickerWindows::askQuantity(const QString&, const QString&, const QString&)
{
    missingWindow("frmQuantityInput");
}

std::optional<SupportChoice> PickerWindows::pickSupportItem(const QString&, const QString&, const QString&)
{
    missingWindow("FrmSupport");
}

#endif

} // namespace

VoucherPickers& defaultVoucherPickers()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. PickerWindows has no fields; what lasts between calls lives in the windows.
    static PickerWindows windows;
    return windows;
}

} // namespace qm::vouchers
