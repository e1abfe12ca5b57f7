#pragma once

// Amount columns, and SQL sums of them, read to the fen (or a quantity's or price's places):
// what a sum of doubles adds in binary noise is dropped on reading. Null reads zero.

#include "core/Money.h"
#include "platform/db/RowSet.h"

namespace qm::core {

template <class T = Money>
T storedAmount(const db::RowSet& rs, const QString& field)
{
    return T::fromDouble(rs.number(field));
}

template <class T = Money>
T storedAmount(const QVariant& value)
{
    return T::fromDouble(db::RowSet::toNumber(value));
}

} // namespace qm::core
