/*
 * Turns raw database values and typed text into checked numbers, throwing FunErrors where a value
 * is Null or too large; `amount` picks money or quantity throughout.
 */
#include "sumcraft/FunQueries.h"

#include "sumcraft/HeldReads.h"

#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "sumcraft/FunErrors.h"

#include <limits>

namespace qm::sumcraft::FunQueries {

std::optional<qint16> openingMonth(HeldReads& reads)
{
    const std::optional<QVariant> month = reads.openingMonth();
    // No row returns nothing, while a row holding Null goes on to int16Of and throws.
    if (!month)
        return std::nullopt;
    return int16Of(*month);
}

Measure measured(const QVariant& value, bool amount)
{
    return amount ? Measure(core::storedAmount<core::Money>(value)) : Measure(core::storedAmount<core::Quantity>(value));
}

QString sumOf(db::Engine engine, const QString& expression, bool amount)
{
    return amount ? core::exactSum<core::Money>(engine, expression) : core::exactSum<core::Quantity>(engine, expression);
}

// Reads the result of sumOf's SQL, so both need the same `amount`.
Measure summed(const QVariant& value, bool amount)
{
    return amount ? Measure(core::summedAmount<core::Money>(value)) : Measure(core::summedAmount<core::Quantity>(value));
}

QString requiredText(const QVariant& value)
{
    if (value.isNull())
        throw FunErrors::nullValue();
    return db::RowSet::toText(value);
}

qint16 int16Of(const QVariant& value)
{
    if (value.isNull())
        throw FunErrors::nullValue();
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    // Text that is no whole number also ends as an overflow, as 32768 does.
    if (!ok || n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max())
        throw FunErrors::overflow();
    return static_cast<qint16>(n);
}

qint64 leadingNumber(const QString& text)
{
    qsizetype i = 0;
    const bool negative = i < text.size() && text.at(i) == u'-';
    if (negative || (i < text.size() && text.at(i) == u'+'))
        ++i;
    qint64 n = 0;
    // isDigit() accepts digits of other scripts, for which subtracting '0' would give wrong
    // values; "-12a" stops at the letter and gives -12.
    for (; i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128; ++i) {
        // Checked before multiplying, with room for a 9: 9223372036854775799 still passes,
        // 9223372036854775800 throws.
        if (n > (std::numeric_limits<qint64>::max() - 9) / 10)
            throw FunErrors::overflow();
        n = n * 10 + (text.at(i).unicode() - u'0');
    }
    return negative ? -n : n;
}

} // namespace qm::sumcraft::FunQueries
