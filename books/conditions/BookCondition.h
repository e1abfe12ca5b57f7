#pragma once

// The conditions a book's condition dialog hands to its window, as typed values: the readers
// never read SQL or control texts.

#include <QString>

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

} // namespace qm::books
