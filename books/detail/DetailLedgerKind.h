#pragma once

// What sets the detail ledgers of the current year and of a previous-year set apart; the window
// is one, described by its kind.

#include "accounts/chart/AccountFinder.h"

#include <QDate>
#include <QString>

namespace qm::db {
class Connection;
}

namespace qm::books {

struct DetailLedgerKind {
    const char* name;                 // the window's class name
    const char16_t* caption;
    db::Connection& (*connection)();  // the account set the ledger reads
    void (*openVoucher)(const QDate& cerDate, int cerID);
    accounts::FinderCondition::Mode finderMode;
    QString (*companyName)();         // of the pages
    QString (*yearText)();
    const char* pageCell;             // where the pages write their page line
};

// 明细账 of the current account set.
const DetailLedgerKind& currentYearDetailLedger();

} // namespace qm::books
