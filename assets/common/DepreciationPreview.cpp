/*
 * Estimates one period's depreciation and its percentage rate from a card's figures, without
 * reading or storing anything. compute picks the formula by method and first turns away figures
 * the formula can't use, such as a zero divisor. The straight-line methods and the workload share
 * spread, while the period counts pass through sixteenBit, which yields none when a count does not
 * fit.
 */
#include "assets/common/DepreciationPreview.h"

#include "core/NumberText.h"

#include <cmath>
#include <limits>

namespace qm::assets {

namespace {

using core::Money;
using Periods = core::Fixed<4>;

std::optional<int> sixteenBit(double value)
{
    // 2.5 becomes 2 and 3.5 becomes 4. Infinity and NaN fail the finite test, so the cast below
    // stays within range.
    const double rounded = std::nearbyint(value); // the default mode: halves to even
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<int>(rounded);
}

// `amount` spread over `periods`, with its rate of the cost taken before the amount's rounding.
PreviewFigures spread(Money amount, double periods, Money cost)
{
    // The rate in hundredths of the cost, worked exactly at eight places and shown at four.
    using Rate = core::Fixed<8>;
    const Periods n = Periods::fromDouble(periods);
    // The rate does not come from the rounded amount: 100 over 3 periods at a cost of 100 gives
    // 33.33 per period but a rate of 33.3333%.
    return {Money::quotient(amount, n), Rate::quotient(Rate::quotient(amount * 100, cost), n).toDouble()};
}

} // namespace

QString PreviewFigures::amountText() const
{
    return perPeriod.fixedText();
}

QString PreviewFigures::rateText() const
{
    return core::fixedText(ratePercent, 4) + QStringLiteral("%");
}

std::optional<int> DepreciationPreview::remainingPeriods(double expected, double done)
{
    return sixteenBit(expected - done);
}

std::optional<int> DepreciationPreview::remainingAtYearStart(double expected, double done)
{
    const std::optional<int> whole = sixteenBit(done);
    if (!whole)
        return std::nullopt;
    // Whole years rounded down, below zero as well: 30 periods done are 2 years, and -1 gives -1,
    // where plain integer division would give 0.
    const int yearsDone = *whole >= 0 ? *whole / 12 : -((-*whole + 11) / 12);
    return sixteenBit(expected - 12.0 * yearsDone);
}

std::optional<PreviewFigures> DepreciationPreview::compute(const PreviewInput& in, PreviewGuard guard)
{
    const bool editor = guard == PreviewGuard::Editor;
    const double n = in.expectedPeriods;
    const Money c = in.cost;
    const Money j = in.net;
    const Money s = in.residual;
    switch (in.method) {
    case 1:
        if (in.basis == 1) {
            // The editor accepts negative figures here and refuses just the zeros that would be
            // divided by.
            if (editor ? (n == 0 || c.isZero()) : (n <= 0 || c.sign() <= 0))
                return std::nullopt;
            return spread(c - s, n, c);
        } else {
            const std::optional<int> k = remainingPeriods(n, in.periodsDone);
            if (!k || *k < 1 || (editor ? (n == 0 || j.isZero() || c.isZero()) : c.sign() <= 0))
                return std::nullopt;
            return spread(j - s, *k, c);
        }
    case 2:
        if (c.sign() <= 0 || n <= 0)
            return std::nullopt;
        return spread(c - s, n, c);
    case 3:
        if (j.sign() <= 0 || n <= 0)
            return std::nullopt;
        // Twice the net value over the expected life: 6000 over 60 periods gives 200.00 and
        // 3.3333%. n is a double, so 2 / n keeps its fraction.
        return PreviewFigures{Money::quotient(j * 2, Periods::fromDouble(n)), 2 / n * 100};
    case 4: {
        const std::optional<int> k = remainingAtYearStart(n, in.periodsDone);
        const double divisor = (n + 12) * n;
        if (!k || *k < 1 || c.sign() <= 0 || divisor == 0 || !sixteenBit(2.0 * *k))
            return std::nullopt;
        // With 60 periods expected and 30 done, k is 36 and the divisor 72 * 60 = 4320. A cost
        // less residual of 9000 then gives 9000 * 72 / 4320 = 150.00, at a rate of 1.6667%.
        const Money amount = Money::quotient((c - s) * (2 * *k), Periods::fromDouble(divisor));
        return PreviewFigures{amount, 2.0 * *k / divisor * 100};
    }
    default: return std::nullopt;
    }
}

} // namespace qm::assets
