#pragma once

// Opening the windows of the chart of accounts: from the main window's list bar, and the pickers
// from the cells of other windows (voucher lines, documents, ledgers), each in its documented
// calling order and unloaded afterwards.

#include <QString>

#include <optional>

namespace qm::accounts {

// The chart of accounts window, loaded on first use and brought to the front (list-bar key
// "mnuCategorych").
void showFrmCategory();

// A detail account chosen in the account picker.
struct AccountChoice {
    QString code;
    QString name;        // for a partner sub-account, the partner's name
    QString text;        // the node's text: code, a blank and the name
    QString parentKey;   // "K" and the parent's code, or "K" and the class for a first-level account
};
// FrmCateSelect on the current account set; `preselect` opens the tree at that account.
std::optional<AccountChoice> chooseAccount(const QString& preselect = {});
// FrmCateSelect_WN on the previous-year set.
std::optional<AccountChoice> choosePreviousYearAccount(const QString& preselect = {});

// An entry chosen in the generic item picker: columns 0, 1 and 2 of its row.
struct ItemChoice {
    QString number;
    QString name;
    QString third;       // the account code of a bank account, the mnemonic of a partner...
};
// FrmSupport for a key ("xmhs_id", "DBck_id", "cashrun", a dimension's field...), the line's
// account code and the display name.
std::optional<ItemChoice> chooseItem(const QString& index, const QString& cateCode, const QString& indexName);

// The quantity and unit price of a voucher line after frmQuantityInput.
struct QuantityEntry {
    double quantity = 0;
    double unitPrice = 0;
};
QuantityEntry enterQuantity(double amount, double quantity, double unitPrice);

} // namespace qm::accounts
