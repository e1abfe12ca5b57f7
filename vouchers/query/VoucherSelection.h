#pragma once

#include "vouchers/common/VoucherMonth.h"

#include <QDate>
#include <QString>

#include <optional>
#include <utility>

namespace qm::vouchers {

// Which numbered vouchers the browser lists and the batch print prints, as their condition
// dialogs chose them: a window of days (a month, a run of months or a range of dates, both ends
// included), optionally a range of numbers, a maker and an auditor (stamps compare trimmed),
// and posted or unposted vouchers. A voucher whose posted flag has no value is in neither.
struct VoucherSelection {
    QDate from;
    QDate to;
    std::optional<std::pair<int, int>> numbers; // first and last voucher number, both included
    QString maker;                              // empty: any maker
    QString auditor;                            // empty: any auditor
    bool posted = false;

    // The days of `first` to `last`, both whole months.
    static VoucherSelection months(const VoucherMonth& first, const VoucherMonth& last)
    {
        VoucherSelection s;
        s.from = first.first();
        s.to = last.last();
        return s;
    }

    bool operator==(const VoucherSelection&) const = default;
};

} // namespace qm::vouchers
