#pragma once

#include "core/Money.h"

#include <QString>

#include <optional>
#include <utility>

namespace qm::vouchers {

// What the voucher line search looks for: the lines of one month (year and month), optionally
// of a range of voucher numbers, of one maker, whose summary contains a text (its "%" and "_"
// keep their pattern meaning) and whose debit or credit lies in a range (both ends included).
struct LineSearchCondition {
    int year = 0;
    int month = 0;
    std::optional<std::pair<int, int>> numbers;
    QString maker;   // empty: any maker
    QString summary; // empty: any summary
    std::optional<std::pair<core::Money, core::Money>> debit;
    std::optional<std::pair<core::Money, core::Money>> credit;

    bool operator==(const LineSearchCondition&) const = default;
};

} // namespace qm::vouchers
