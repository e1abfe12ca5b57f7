#pragma once

#include "platform/ui/DigitKeys.h"

namespace qm::vouchers {

using ui::acceptDigitsAnd;
using ui::acceptDigitsOnly;

} // namespace qm::vouchers
