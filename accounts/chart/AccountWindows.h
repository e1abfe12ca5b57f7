#pragma once

// Opening the windows of the chart of accounts: from the main window's list bar, and the pickers
// from the cells of other windows (voucher lines, documents, ledgers), each in its documented
// calling order and unloaded afterwards.

#include "accounts/common/AccountChoice.h"
#include "common/pickers/ItemPickerQuery.h"
#include "common/pickers/PickerChoices.h"

#include <QString>

#include <optional>

namespace qm::accounts {

// The chart of accounts window, loaded on first use and brought to the front (list-bar key
// "mnuCategorych").
void showFrmCategory();

// FrmCateSelect on the current account set; `preselect` opens the tree at that account.
std::optional<AccountChoice> chooseAccount(const QString& preselect = {});
// FrmCateSelect_WN on the previous-year set.
std::optional<AccountChoice> choosePreviousYearAccount(const QString& preselect = {});

// FrmSupport for a key ("xmhs_id", "DBck_id", "cashrun", a dimension's field...), the line's
// account code and the display name.
std::optional<common::ItemChoice> chooseItem(const QString& index, const QString& cateCode, const QString& indexName,
                                             common::ProjectList projects = common::ProjectList::OfCode);

// frmQuantityInput opened with the plain texts of a voucher line's amount, quantity and unit
// price.
common::QuantityEntry enterQuantity(const QString& amount, const QString& quantity, const QString& unitPrice);

} // namespace qm::accounts
