#include "core/MonthRange.h"

#include <algorithm>

namespace qm::core {

MonthRange MonthRange::months(int year, int firstMonth, int lastMonth)
{
    return MonthRange(year, std::clamp(firstMonth, 1, 12), std::clamp(lastMonth, 1, 12));
}

} // namespace qm::core
