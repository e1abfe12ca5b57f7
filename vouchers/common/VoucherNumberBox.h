#pragma once

// A voucher-number box of a selection as its window reads it before the selection is taken: the
// number within what CerID, an INTEGER column, holds; a number beyond it ("1e10", or more digits
// than an int takes) is refused, naming "凭证号", with the box focused and its text selected,
// instead of being held at the largest int.

#include "core/WholeNumberBox.h"

#include <optional>
#include <utility>

class QLineEdit;

namespace qm::vouchers {

std::optional<int> voucherNumberOfBox(QLineEdit& box, core::BoxReading reading = core::BoxReading::LeadingNumber);
// Both boxes of a range, the first refused first.
std::optional<std::pair<int, int>> voucherNumbersOfBoxes(QLineEdit& first, QLineEdit& last,
                                                         core::BoxReading reading = core::BoxReading::LeadingNumber);

} // namespace qm::vouchers
