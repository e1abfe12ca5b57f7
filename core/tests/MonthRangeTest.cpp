/*
 * Checks how a year and two month numbers, or a single date, become a range of days. The range can
 * be read with its last day included or by end(), the day after it. Month lengths, leap years and
 * the turn of the year have to come out right in both forms.
 */
#include "core/MonthRange.h"

#include <gtest/gtest.h>

namespace qm::core {
namespace {

TEST(MonthRange, FirstLastAndEndOfPeriods)
{
    struct Case {
        const char* name;
        int year, first, last;
        QDate from, to, end;
    };
    // Months outside 1 to 12 are clamped, so 0 to 13 becomes 1 to 12. Months 5 to 4 are not
    // swapped: end() equals first(), 1 May, and last() falls a day earlier.
    const Case cases[] = {
        {"one month", 2024, 3, 3, {2024, 3, 1}, {2024, 3, 31}, {2024, 4, 1}},
        {"february of a leap year", 2024, 2, 2, {2024, 2, 1}, {2024, 2, 29}, {2024, 3, 1}},
        {"february of a common year", 2023, 2, 2, {2023, 2, 1}, {2023, 2, 28}, {2023, 3, 1}},
        {"december ends in the next year", 2024, 12, 12, {2024, 12, 1}, {2024, 12, 31}, {2025, 1, 1}},
        {"the whole year", 2024, 1, 12, {2024, 1, 1}, {2024, 12, 31}, {2025, 1, 1}},
        {"months beyond the year taken as the nearest", 2024, 0, 13, {2024, 1, 1}, {2024, 12, 31}, {2025, 1, 1}},
        {"a last month before the first is empty", 2024, 5, 4, {2024, 5, 1}, {2024, 4, 30}, {2024, 5, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MonthRange r = MonthRange::months(c.year, c.first, c.last);
        EXPECT_EQ(r.first(), c.from);
        EXPECT_EQ(r.last(), c.to);
        EXPECT_EQ(r.end(), c.end);
        EXPECT_EQ(r.yearStart(), QDate(c.year, 1, 1));
        // Of these rows only the one with months 5 to 4 may be empty.
        EXPECT_EQ(r.isEmpty(), c.first == 5 && c.last == 4);
    }
}

TEST(MonthRange, TheMonthOfADate)
{
    // Starts from a 31st, since adding a month to that day would not give 1 February.
    const MonthRange r = MonthRange::monthOf(QDate(2024, 1, 31));
    EXPECT_EQ(r.first(), QDate(2024, 1, 1));
    EXPECT_EQ(r.last(), QDate(2024, 1, 31));
    EXPECT_EQ(r.end(), QDate(2024, 2, 1));
    EXPECT_EQ(r.firstMonth(), 1);
    EXPECT_EQ(r.lastMonth(), 1);
}

} // namespace
} // namespace qm::core
