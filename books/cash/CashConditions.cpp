/*
 * Turns a journal's condition into its first and last day and the period text.
 */
#include "books/cash/CashConditions.h"

#include "core/DateText.h"
#include "core/MonthRange.h"

namespace qm::books {

QDate JournalCondition::start(const QDate& businessDate) const
{
    // The month is held within 1 to 12: 0 starts in January, 13 in December.
    return byDates ? from : QDate(businessDate.year(), std::clamp(firstMonth, 1, 12), 1);
}

QDate JournalCondition::end(const QDate& businessDate) const
{
    if (byDates)
        return to;
    return core::MonthRange::month(businessDate.year(), lastMonth).last();
}

QString JournalCondition::periodText(const QDate& businessDate) const
{
    return core::dateText(start(businessDate)) + QStringLiteral(" 至 ") + core::dateText(end(businessDate));
}

} // namespace qm::books
