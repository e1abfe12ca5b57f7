/*
 * Each SQL builder pairs with the reader below it: a heldSum() column read by steppedSumOf(), or
 * the reverse, would be taken at the wrong number of places.
 */
#include "books/ledger/LedgerSums.h"

#include "core/StoredAmount.h"

namespace qm::books {

QString heldSum(db::Engine engine, const QString& expression)
{
    return core::exactSum<Figure>(engine, expression);
}

Figure heldSumOf(const db::RowSet& rs, const QString& field)
{
    return core::summedAmount<Figure>(rs, field);
}

QString steppedSum(db::Engine engine, const QString& expression)
{
    return core::exactSum<core::Money>(engine, expression);
}

Figure steppedSumOf(const db::RowSet& rs, const QString& field)
{
    return core::summedAmount<core::Money>(rs, field).to<Figure::kPlaces>();
}

Figure stepped(Figure value)
{
    // 0.125 becomes 0.12 and 0.135 becomes 0.14.
    return value.to<2>(core::HalfRounding::ToEven).to<Figure::kPlaces>();
}

} // namespace qm::books
