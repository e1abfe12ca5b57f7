#pragma once

#include "vouchers/common/VoucherLines.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <functional>

namespace qm::vouchers {

// A message box of the checks: exclamation icon, OK button, and a title ("强制！" for a fault
// that stops the save, "警告！" for one that lets it go on, empty for the program's own title).
struct CheckMessage {
    QString text;
    QString title;
    bool operator==(const CheckMessage&) const = default;
};

struct CheckOutcome {
    bool passed = false;
    QVector<CheckMessage> messages; // in the order they are shown; a failure is the last one
};

// What the checks look at besides the lines.
struct VoucherCheckInput {
    const VoucherLines* lines = nullptr;
    // The text of line n's account cell (the account's path).
    std::function<QString(int n)> accountCellText;
    // Whether the signed-in user may put the account on vouchers (one question per line).
    std::function<bool(const QString& cateCode)> mayUse;
    QString voucherNumber; // the number label; "?" for a new voucher
    QDate voucherDate;
    QDate workDate;
};

// The checks before a voucher is saved or audited: for each line the user's right to its account,
// completeness, sides, quantity, draft fields and auxiliary items; then that the voucher has lines,
// balances and lies in the working month. It stops at the first fault; a zero quantity only warns.
class VoucherCheck {
public:
    static constexpr const char16_t* kStop = u"强制！";
    static constexpr const char16_t* kWarning = u"警告！";

    // `warehouses`: the sheet checks warehouses; `withHeader`: messages begin with the voucher's
    // number.
    VoucherCheck(bool warehouses, bool withHeader) : m_warehouses(warehouses), m_withHeader(withHeader) {}

    CheckOutcome run(const VoucherCheckInput& input) const;

private:
    QString header(const VoucherCheckInput& input) const;
    // The first fault of line n, if any; warnings are added to `outcome` as they are met.
    bool lineFails(const VoucherCheckInput& input, int n, CheckOutcome& outcome) const;

    bool m_warehouses;
    bool m_withHeader;
};

} // namespace qm::vouchers
