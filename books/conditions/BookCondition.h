#pragma once

// The conditions a book's condition dialog hands to its window, as typed values: the readers
// never read SQL or control texts.

#include "accounts/chart/AccountFinder.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qm::books {

// 明细账 and 余额表 conditions (FrmMingXiCX, FrmYebCX).
struct LedgerCondition {
    bool includeUnposted = false;   // 含未记账凭证
    QString code;                   // trimmed; empty for every account
    int firstMonth = 1;
    int lastMonth = 12;
    int firstLevel = 1;             // 0: detail accounts of every level (明细科目)
    int lastLevel = 10;
};

// 总账 conditions (FrmZhongZhangCX): a first-level code, or its beginning; the months.
struct GeneralLedgerCondition {
    QString code;   // trimmed; empty for every first-level account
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
