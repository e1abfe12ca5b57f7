#pragma once

#include "accounts/common/AccountChoice.h"
#include "common/pickers/PickerChoices.h"

#include <QString>

#include <optional>

namespace qm::vouchers {

using accounts::AccountChoice;
using common::ItemChoice;
using common::QuantityEntry;

// The shared modal windows that the voucher sheet asks: each call loads the window, presets it,
// shows it modal, reads it back and unloads it (the summary list alone stays loaded). The sheet
// takes them through this service so that its questions can be answered by a script.
class VoucherPickers {
public:
    virtual ~VoucherPickers() = default;

    // FrmCateSelect opened at `nodeIndex` (empty: at its root); nothing when cancelled.
    virtual std::optional<AccountChoice> chooseAccount(const QString& nodeIndex) = 0;
    // FrmSummary, with "xz" enabled and "clo" disabled; nothing unless a summary was chosen.
    virtual std::optional<QString> chooseSummary() = 0;
    // frmQuantityInput with txtJE, txtSL and txtDJ preset; it has no cancel. What its two boxes
    // hold when it closes, read as the dialog reads them.
    virtual QuantityEntry askQuantity(const QString& amount, const QString& quantity, const QString& price) = 0;
    // FrmCerYHZ with txtPJHM preset; it has no cancel.
    virtual QString askBankBillNumber(const QString& preset) = 0;
    // FrmSupport through GridInitialze(index, cateCode, indexName); nothing unless an item row
    // was chosen.
    virtual std::optional<ItemChoice> pickSupportItem(const QString& index, const QString& cateCode,
                                                      const QString& indexName) = 0;
};

// The service over the real windows.
VoucherPickers& defaultVoucherPickers();

// A project, warehouse or cash-flow item picked: its ID as a number and its name.
struct PickedItem {
    int id = 0;
    QString name;
};

// PickSupportItem for a kind whose items are keyed by number: nothing when no row was chosen or
// the chosen row's ID is not a whole number.
std::optional<PickedItem> pickNumberedItem(VoucherPickers& pickers, const QString& index, const QString& cateCode,
                                           const QString& indexName);

} // namespace qm::vouchers
