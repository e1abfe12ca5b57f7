#pragma once

// The estimate of one period's depreciation and its rate, shown beside a card's method. The card
// editor and the detail view differ only in their guards (PreviewGuard).

#include "core/Money.h"

#include <QString>

#include <optional>

namespace qm::assets {

enum class PreviewGuard {
    Editor, // the card editor: a straight line needs non-zero figures
    Detail, // the detail view: every figure must be positive
};

struct PreviewInput {
    core::Money cost;
    core::Money residual;
    core::Money net;
    double expectedPeriods = 0;
    double periodsDone = 0;
    int method = -1; // 0 none, 1 straight line, 2 workload, 3 double-declining, 4 sum of years
    int basis = 1;   // straight line: 1 by cost over the expected life, 2 by net value over the rest
};

struct PreviewFigures {
    core::Money perPeriod;
    double ratePercent = 0;

    QString amountText() const; // "0.00"
    QString rateText() const;   // "0.0000%"
};

class DepreciationPreview {
public:
    // None when the method has no estimate or its figures do not allow one.
    static std::optional<PreviewFigures> compute(const PreviewInput& input, PreviewGuard guard);

    // The periods left, halves to the even neighbour; none beyond a 16-bit count.
    static std::optional<int> remainingPeriods(double expected, double done);
    // The periods left at the start of the current year of use: the sum of the years' digits
    // takes the same amount every month of a year.
    static std::optional<int> remainingAtYearStart(double expected, double done);
};

} // namespace qm::assets
