/*
 * Rounds on decimal digits, not in binary; the two public functions differ only in the rule they
 * give roundWith().
 */
#include "core/Rounding.h"

#include "core/DecimalDigits.h"

#include <cmath>

namespace qm::core {

namespace {

template <class Up>
double roundWith(double value, int decimals, Up up)
{
    // Infinity and NaN have no digits to round and come back unchanged.
    if (!std::isfinite(value))
        return value;
    DecimalDigits d = DecimalDigits::of(value);
    d.roundAt(decimals, up);
    return d.toDouble();
}

} // namespace

double roundHalfAwayFromZero(double value, int decimals)
{
    return roundWith(value, decimals, [](char first, bool, char) { return first >= '5'; });
}

double roundHalfEven(double value, int decimals)
{
    return roundWith(value, decimals, [](char first, bool restNonZero, char last) {
        if (first != '5')
            return first > '5';
        // An exact half goes up only after an odd digit: 2.5 gives 2, 3.5 gives 4, but 2.51 gives
        // 3.
        return restNonZero || (last - '0') % 2 == 1;
    });
}

} // namespace qm::core
