#pragma once

// A share of an asset's depreciation in percent: exact decimals, so that 33.3 + 33.3 + 33.4 is
// 100 and not a double's near miss.

#include "core/Money.h"

#include <QString>

namespace qm::assets {

using Share = core::Fixed<6>;

class ShareNumber {
public:
    // The number the text begins with; 0 when none ("60abc" is 60).
    static Share of(const QString& text) { return Share::fromText(text); }
    // From 1 to 100, both included.
    static bool inRange(Share share);
    static Share full() { return Share::fromUnits(100 * Share::kScale); }

    static inline const QString kRangeMessage = QStringLiteral("比例范围只能在 1 到 100 之间!");
};

} // namespace qm::assets
