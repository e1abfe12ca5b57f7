#pragma once

// What sets the detail ledgers of the current year and of a previous-year set apart; the window
// is one, described by its kind.

#include "accounts/chart/AccountFinder.h"
#include "books/ledger/LedgerQuery.h"

#include <QDate>
#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::books {

struct DetailLedgerKind {
    const char* name; // the window's class name
    const char16_t* caption;
    db::Connection& (*connection)(); // the account set the ledger reads
    void (*openVoucher)(const QDate& cerDate, int cerID);
    accounts::FinderCondition::Mode finderMode;
    QString (*companyName)(); // of the pages
    QString (*yearText)();
    const char* pageCell;     // where the pages write their page line
    bool exportButton;        // 导出 on the toolbar
    int fixedColumns;         // the grid's columns that do not scroll sideways
    const char* projectField; // the identifiers of the built-in dimensions
    const char* warehouseField;
    bool projectsOfAccount; // 项目核算 offers the projects opened on the account, else all
    LedgerOptions options;  // the engine's variant
};

// 明细账 of the current account set.
const DetailLedgerKind& currentYearDetailLedger();
// 往年明细账 of the previous-year set (gConnWN).
const DetailLedgerKind& previousYearDetailLedger();

} // namespace qm::books
