#pragma once

// The checks before a month is closed: the accounting equation at the month's end (the database
// procedure DetailEquCheck) and no net movement of the month left on a cost or profit-and-loss
// account, for any combination of project, warehouse and dimension items.

#include "core/Money.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::closing {

// DetailEquCheck's outputs: all three amounts set, or none (a set with no opening row and no line).
struct EquationTotals {
    bool isEqu = true;
    std::optional<core::Money> property;
    std::optional<core::Money> liabilities;
    std::optional<core::Money> rights;
};

// The month's net debit movement of one account and item combination, rounded to the fen.
struct UnbalancedMovement {
    QString code;
    core::Money amount;
};

class MonthEndChecks {
public:
    static const QString kProcedure; // "DetailEquCheck"
    static void registerProcedure();

    explicit MonthEndChecks(db::Connection& connection) : m_connection(connection) {}

    // Runs DetailEquCheck for `month` as the month-end window does.
    EquationTotals equation(int month);
    // The procedure's body: first-level balances at the end of `month` of the book year.
    EquationTotals computeEquation(int month);
    // The cost and profit-and-loss combinations of `month` of `year` whose net movement is not 0.
    QVector<UnbalancedMovement> unbalancedMovements(int year, int month);
    // The message area's text for those combinations; empty when there are none.
    static QString movementMessage(const QVector<UnbalancedMovement>& rows);
    // Whether a numbered voucher of `month` of `year` is not yet carried into the general ledger
    // (which only a posted one can be): no month is closed while one is.
    bool hasUnpostedVouchers(int year, int month);

    static const QString kUnposted; // "本月存在未记总账凭证!"

private:
    db::Connection& m_connection;
};

} // namespace qm::closing
