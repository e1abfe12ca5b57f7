#pragma once

// Balances in an account's own direction, month ends of the book year, and the removal of an
// account's opening-balance rows up the account tree.

#include "core/Money.h"

#include <QDate>
#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::core {

// "借": opening + debit - credit; "贷": opening + credit - debit; any other direction 0. Amounts
// and quantities alike, exact.
template <int Places>
Fixed<Places> BalanceByDirection(const QString& direction, Fixed<Places> credit, Fixed<Places> debit, Fixed<Places> opening)
{
    if (direction == u"借")
        return opening + debit - credit;
    if (direction == u"贷")
        return opening + credit - debit;
    return {};
}

// The last day of `month` (1 to 12) in the year of gWorkDate; invalid for other months.
QDate MonthEndDate(int month);

// Deletes the CateQCSurplus rows of the nearest account, from `code` up to the first level, that
// has rows for this month and dimension combination. Runs on the caller's transaction, if any;
// database errors reach the caller.
void DeleteOpeningBalance(const QString& code, int month, const QString& fztype, int idNumber);
void DeleteOpeningBalance(db::Connection& connection, const QString& code, int month, const QString& fztype, int idNumber);

} // namespace qm::core
