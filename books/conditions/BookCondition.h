#pragma once

// The conditions a book's condition dialog hands to its window, as typed values: the readers
// never read SQL or control texts.

#include "accounts/chart/AccountFinder.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace qm::books {

// 明细账 and 余额表 conditions (FrmMingXiCX, FrmYebCX).
struct LedgerCondition {
    bool includeUnposted = false; // 含未记账凭证
    QString code;                 // trimmed; empty for every account
    int firstMonth = 1;
    int lastMonth = 12;
    int firstLevel = 1; // 0: detail accounts of every level (明细科目)
    int lastLevel = 10;
};

// 余额表 conditions (FrmYebCX): the detail ledger's, the account class, the balance range as the
// dialog lays it out (first bound, operator, balance, operator, second bound), 不含余额为零的科目
// and the chosen dimensions.
struct BalanceCondition {
    LedgerCondition ledger;
    QString firstMonthText; // the start month's two digits, "03"
    int accountClass = 0;   // 0: every class
    QString jeMax;          // a bound that reads as a number, else empty
    QString jeOper;         // ">", ">=", "<", "<=", "=" or empty
    QString jeMin;
    bool omitZero = false;
    QStringList dimensionNames;
    QStringList dimensionFields;
};

// 总账 conditions (FrmZhongZhangCX): a first-level code, or its beginning; the months.
struct GeneralLedgerCondition {
    QString code; // trimmed; empty for every first-level account
    int firstMonth = 1;
    int lastMonth = 12;
};

// 往年明细账 conditions (frmWNMXZCX): the accounts as a finder scope (mode WN: every account for an
// empty code, the code and those below it for a first-level code, those below it otherwise),
// 含未记账凭证, and the dialog's own dates when ChkDate is ticked.
struct PreviousYearCondition {
    accounts::FinderCondition scope;
    bool includeUnposted = true;
    std::optional<QDate> from;
    std::optional<QDate> to;
};

} // namespace qm::books
