#pragma once

// Balances in an account's own direction, month ends of the book year, and the removal of an
// account's opening-balance rows up the account tree.

#include "core/Money.h"

#include <QDate>
#include <QString>

namespace qm::db {
class Connection;
}

namespace qm::core {

// "借": opening + debit - credit; "贷": opening + credit - debit; any other direction 0.
Money BalanceByDirection(const QString& direction, Money credit, Money debit, Money opening);
// The same for the quantity rows of opening balances, whose quantities are kept as typed: the
// result is rounded to two decimals, halves away from zero.
double BalanceByDirection(const QString& direction, double credit, double debit, double opening);

// The last day of `month` (1 to 12) in the year of gWorkDate; invalid for other months.
QDate MonthEndDate(int month);

// Deletes the CateQCSurplus rows of the nearest account, from `code` up to the first level, that
// has rows for this month and dimension combination. Runs on the caller's transaction, if any;
// database errors reach the caller.
void DeleteOpeningBalance(const QString& code, int month, const QString& fztype, int idNumber);
void DeleteOpeningBalance(db::Connection& connection, const QString& code, int month, const QString& fztype,
                          int idNumber);

} // namespace qm::core
