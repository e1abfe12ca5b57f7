#pragma once

#include "core/Money.h"

#include <QString>

namespace qm::core {

// An amount spelled in Chinese capital numerals for printed totals ("壹仟零伍元伍角整").
// `amount` is read as the number its text begins with; cents beyond the second decimal are cut.
QString AmountInCapitals(const QString& amount);
// The same for an exact amount: what printed totals use.
QString AmountInCapitals(const Money& amount);

} // namespace qm::core
