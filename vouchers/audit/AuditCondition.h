#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <utility>

namespace qm::vouchers {

// Which unposted vouchers the audit lists, as chosen in the audit selection dialog: a month of
// the business year with an optional range of numbers, or a range of dates; optionally one
// maker; optionally the audit state or one auditor. Stamps compare with their blanks trimmed.
struct AuditCondition {
    enum class Mode { Month, DateRange };
    enum class State { Any, Unaudited, Audited, ByAuditor };

    Mode mode = Mode::Month;
    int year = 0;
    int month = 0;
    std::optional<std::pair<int, int>> numbers; // month mode: first and last voucher number
    QDate from;                                 // date-range mode, both days included
    QDate to;
    QString maker; // empty: any maker
    State state = State::Any;
    QString auditor; // State::ByAuditor

    bool operator==(const AuditCondition&) const = default;
};

} // namespace qm::vouchers
