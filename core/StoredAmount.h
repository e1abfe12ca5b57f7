#pragma once

// Amount columns read to the fen (or a quantity's or price's places), and SQL sums of them taken
// exactly: the database adds whole units (db::sumOfUnits), never doubles. Null reads zero.

#include "core/Money.h"
#include "platform/db/Engine.h"
#include "platform/db/RowSet.h"
#include "platform/db/SqlDialect.h"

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

// The SQL of an exact sum at T's places ("sum(...)" without a name); read it with summedAmount<T>.
template <class T = Money>
QString exactSum(db::Engine engine, const QString& expression)
{
    return db::sumOfUnits(engine, expression, T::kPlaces);
}

template <class T = Money>
T summedAmount(const db::RowSet& rs, const QString& field)
{
    return T::fromUnits(rs.wholeNumber(field));
}

template <class T = Money>
T summedAmount(const QVariant& value)
{
    return T::fromUnits(db::RowSet::toWholeNumber(value));
}

} // namespace qm::core
