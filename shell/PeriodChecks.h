#pragma once

#include <QDate>
#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::shell {

// A refusal before a window opens: the text and whether it is told as a warning or a question.
struct Refusal {
    QString text;
    bool warning = true;
    bool refused() const { return !text.isEmpty(); }
};

// The checks of the period-control row that the finance bar makes before it opens the account
// summary and the month-end closing.
class PeriodChecks {
public:
    // The account summary opens only in the open month: the month after the last closed one, or
    // the book-opening month while none is closed.
    static Refusal accountSummary(db::Connection& set, const QDate& workDate);
    // The month-end closing needs every voucher of the working month posted to the general ledger
    // and the books opened.
    static Refusal monthEnd(db::Connection& set, const QDate& workDate);
};

} // namespace qm::shell
