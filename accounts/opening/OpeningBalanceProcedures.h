#pragma once

#include <QString>

namespace qm::accounts {

// The unit that names the money columns of an opening balance (an empty unit names the quantity).
inline const QString kMoneyUnit = QStringLiteral("RMB");

// Registers the procedures of the opening-balance store with the database layer. Each takes its
// parameters by position, as the callers name them differently:
// - "SurplusToSum" (code, unit, month): the totals (debit, credit, balance) of the account's
//   dimension rows of the month, money for unit "RMB", quantity for an empty unit; no row when the
//   account has no row other than its own for that month.
// - "SurplusToSum1" (code + "-%", unit, direction, month): the totals of the own rows of the month
//   of the detail accounts below a parent, balances turned into the parent's direction; no row
//   when none of them has one.
// - "update_CateSurplus" (code, unit, month, debit, credit, balance): writes the account's own row
//   of the month, money or quantity columns, adding the row when missing.
// Calling it again changes nothing.
void registerOpeningBalanceProcedures();

} // namespace qm::accounts
