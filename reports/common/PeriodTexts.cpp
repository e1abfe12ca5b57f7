/*
 * Returns one date's three texts, each made by a core date function.
 */
#include "reports/common/PeriodTexts.h"

#include "core/DateText.h"

namespace qm::reports {

QStringList periodTexts(const QDate& date)
{
    return {core::chineseYearText(date), core::chineseMonthText(date), core::chineseDateText(date)};
}

} // namespace qm::reports
