#pragma once

// One card's depreciation of one month, by its method, worked as an exact fraction of fen and
// rounded once, halves to even.

#include "core/Money.h"

#include <QString>

#include <optional>

namespace qm::assets {

struct DepreciationCard {
    int method = 0;               // 0 none, 1 straight line, 2 workload, 3 double-declining, 4 sum of years
    int basis = 1;                // straight line: 1 cost over the life, other net value over the rest
    core::Money cost;             // C
    core::Money residual;         // S
    core::Money accumulated;      // A
    double expectedPeriods = 0;   // N
    double periodsDone = 0;       // k
    core::Quantity totalWorkload; // T
};

struct DepreciationAmount {
    // Set when the month's amount is stored; otherwise the card is logged with `unroundedText`.
    std::optional<core::Money> amount;
    QString unroundedText;
};

class DepreciationFormula {
public:
    // `workload` is the month's workload W (method 2 only), exact to three places.
    static DepreciationAmount compute(const DepreciationCard& card, core::Quantity workload);
};

} // namespace qm::assets
