#pragma once

// Opening the windows of the auxiliary dimensions and cash-flow items, each in its calling
// order: from the main window's list bars and menus and from the ">>" buttons of the editors.

#include <QString>

namespace qm::accounts {

struct AccountingItemWindows;

// The item-table editor on a table, modal, unloaded afterwards.
void openItemTableEditor(const QString& fl, const QString& table, const QString& tableName);
// The cash-flow items window: shown without waiting and brought to the front, or modally (from an
// editor's ">>" button) unless it is already open.
void showCashFlowItems();
void showCashFlowItemsModal();
// The project window, modal, unloaded afterwards.
void openProjects();
// The month dialog, then the cash-flow assignment of that month.
void openCashRunOff();

// The windows the account editor opens from its ">>" buttons.
AccountingItemWindows dimensionItemWindows();

} // namespace qm::accounts
