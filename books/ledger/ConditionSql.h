#pragma once

// The dimension conditions of a ledger as bound SQL, in the two forms the engine needs: on the
// voucher lines (the item column of the field) and on the opening combinations (the item that
// an fzType/IDNumber pair holds for the field). Columns come only from the built-in fields and
// the dimension registry; fields and item IDs are bound.

#include "accounts/common/AccountScope.h"
#include "books/ledger/LedgerQuery.h"

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::books {

class ConditionSql {
public:
    // "(a OR b AND c)" over CerDetail `alias`; empty without conditions.
    static core::SqlCondition lineForm(db::Connection& connection, const QVector<DimensionCondition>& conditions,
                                       const QString& alias);
    // The same over CateQCSurplus `alias`.
    static core::SqlCondition openingForm(const QVector<DimensionCondition>& conditions, const QString& alias);

    // The quoted CerDetail column of a field; DbError for one that is neither built in nor registered.
    static QString lineColumn(db::Connection& connection, const QString& field);
};

} // namespace qm::books
