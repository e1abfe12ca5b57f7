/*
 * Multiplies and compares scaled integers in 128 bits, so that no digit is lost before the single
 * rounding step.
 */
#include "core/FixedProduct.h"

#include <algorithm>

namespace qm::core::fixed_detail {

namespace {

// 128 bits (a compiler extension): factors below 10^15 and scales up to 10^8 fit.
__extension__ typedef __int128 WideProduct;

WideProduct tenTo(int places)
{
    WideProduct s = 1;
    for (int i = 0; i < places; ++i)
        s *= 10;
    return s;
}

} // namespace

// Works on magnitudes and puts the sign back last, so negative products round as positive ones do.
// 12.345 × 1.50 at 2 places: 12345 × 150 = 1851750, shift 3, quotient 1851, rest 750, hence 1852
// or 18.52.
std::int64_t product(std::int64_t a, int aPlaces, std::int64_t b, int bPlaces, int places, HalfRounding half)
{
    const int shift = aPlaces + bPlaces - places;
    WideProduct n = static_cast<WideProduct>(a < 0 ? -a : a) * static_cast<WideProduct>(b < 0 ? -b : b);
    if (shift < 0) {
        n *= tenTo(-shift);
    } else if (shift > 0) {
        const WideProduct d = tenTo(shift);
        const WideProduct twiceRest = 2 * (n % d);
        n /= d;
        // An exact half depends on the mode: 0.5 × 0.25 at 2 places leaves 12 rest 5 of 10, which
        // gives 0.13 away from zero and 0.12 otherwise.
        if (twiceRest > d || (twiceRest == d && (half == HalfRounding::AwayFromZero || n % 2 != 0)))
            ++n;
    }
    // Must come before the narrowing to 64 bits.
    if (n >= unitLimitOf(places))
        throw MoneyError(QStringLiteral("数值超出范围：%1 × %2").arg(fixedText(a, aPlaces, true), fixedText(b, bPlaces, true)));
    const auto units = static_cast<std::int64_t>(n);
    return (a < 0) != (b < 0) ? -units : units;
}

int compareProduct(std::int64_t c, int cPlaces, std::int64_t a, int aPlaces, std::int64_t b, int bPlaces)
{
    // Both sides are raised to the larger number of places, so nothing is rounded.
    const int places = std::max(aPlaces + bPlaces, cPlaces);
    const WideProduct lhs = static_cast<WideProduct>(c) * tenTo(places - cPlaces);
    const WideProduct rhs = static_cast<WideProduct>(a) * b * tenTo(places - aPlaces - bPlaces);
    return (lhs > rhs) - (lhs < rhs);
}

} // namespace qm::core::fixed_detail
