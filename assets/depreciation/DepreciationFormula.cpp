#include "assets/depreciation/DepreciationFormula.h"

#include <cmath>

namespace qm::assets {

namespace {

__extension__ typedef __int128 Wide;

// An amount in fen as num / den, den > 0.
struct Fraction {
    Wide num = 0;
    Wide den = 1;
};

std::int64_t wholeHalfEven(double value)
{
    return static_cast<std::int64_t>(std::nearbyint(value)); // the default rounding mode is to even
}

std::int64_t roundedHalfEven(const Fraction& f)
{
    Wide q = f.num / f.den;
    Wide r = f.num % f.den;
    if (r < 0) {
        q -= 1;
        r += f.den;
    }
    const Wide twice = r * 2;
    if (twice > f.den || (twice == f.den && q % 2 != 0))
        q += 1;
    return static_cast<std::int64_t>(q);
}

bool greater(const Fraction& a, const Fraction& b)
{
    return a.num * b.den > b.num * a.den;
}

QString plain(const Fraction& f)
{
    return QString::number(static_cast<double>(f.num) / static_cast<double>(f.den) / 100.0, 'g', 15);
}

Fraction byMethod(const DepreciationCard& card, core::Quantity workload, std::int64_t n, std::int64_t k)
{
    const Wide c = card.cost.units();
    const Wide s = card.residual.units();
    const Wide a = card.accumulated.units();
    const std::int64_t left = n - k;
    switch (card.method) {
    case 1:
        if (card.basis == 1)
            return n > 0 ? Fraction{c - s, n} : Fraction{};
        return left > 0 ? Fraction{c - s - a, left} : Fraction{};
    case 2: {
        // W × (C − S) / T with the month's and the total workload exact, fractions included.
        const std::int64_t t = card.totalWorkload.units();
        if (t <= 0 || workload.units() <= 0)
            return {};
        return {Wide(workload.units()) * (c - s), Wide(t)};
    }
    case 3:
        if (left <= 24)
            return left > 0 ? Fraction{c - s - a, left} : Fraction{};
        return n > 0 ? Fraction{(c - a) * 2, n} : Fraction{};
    case 4: {
        // The months left of the current year of use: each year's digits spread over its twelve
        // months, so that the months of a life add up to the whole base.
        if (n * (n + 12) <= 0 || left <= 0)
            return {};
        const Wide yearsLeft = (left + 11) / 12;
        return {yearsLeft * 12 * (c - s) * 2, Wide(n) * (n + 12)};
    }
    default: return {};
    }
}

} // namespace

DepreciationAmount DepreciationFormula::compute(const DepreciationCard& card, core::Quantity workload)
{
    const std::int64_t n = wholeHalfEven(card.expectedPeriods);
    const std::int64_t k = wholeHalfEven(card.periodsDone);
    const Fraction rest{Wide(card.cost.units()) - card.residual.units() - card.accumulated.units(), 1};
    Fraction amount = k < n - 1 ? byMethod(card, workload, n, k) : rest;
    if (greater(amount, rest))
        amount = rest;
    // Not above a thousandth of a yuan: a tenth of a fen.
    if (amount.num * 10 <= amount.den)
        return {std::nullopt, plain(amount)};
    return {core::Money::fromUnits(roundedHalfEven(amount)), plain(amount)};
}

} // namespace qm::assets
