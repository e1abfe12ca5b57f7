#pragma once

// The ledger engine's sums: the database adds whole units (db::sumOfUnits), never doubles. What
// the lines hold is summed at the working places of Figure; what they move a balance by, where a
// balance is rounded at every step, is each line's value at the two places shown, a half to the
// even neighbour, so that a balance walked line by line and one summed in a grouped pass agree
// (two lines of 0.125 make 0.24 in both).

#include "books/ledger/LedgerQuery.h"
#include "platform/db/Engine.h"

#include <QString>

namespace qm::db {
class RowSet;
} // namespace qm::db

namespace qm::books {

// SQL: the exact sum of a line column (or expression) as it is held.
QString heldSum(db::Engine engine, const QString& expression);
Figure heldSumOf(const db::RowSet& rs, const QString& field);

// SQL: the exact sum of what the lines move a balance by when it is rounded at every step.
QString steppedSum(db::Engine engine, const QString& expression);
Figure steppedSumOf(const db::RowSet& rs, const QString& field);

// What one line's value moves a balance by when it is rounded at every step.
Figure stepped(Figure value);

} // namespace qm::books
