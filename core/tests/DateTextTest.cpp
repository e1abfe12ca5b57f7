/*
 * Runs one table of dates through the six text functions and compares each result with its
 * expected text.
 */
#include "core/DateText.h"

#include <gtest/gtest.h>

namespace qm::core {
namespace {

TEST(DateText, TheDateForms)
{
    // The forms differ in padding: 5 March 2024 is "2024年3月5日" as a Chinese date but "2024年03月05日"
    // as a Chinese day. Years are padded to four digits in every form, so 987 becomes "0987". A
    // null QDate gives an empty string from all six functions.
    struct Case {
        const char* name;
        QDate date;
        const char* iso;
        const char* month;
        const char* chinese;
        const char* day;
        const char* year;
        const char* chineseMonth;
    };
    const Case cases[] = {
        {"single-digit month and day", QDate(2024, 3, 5), "2024-03-05", "2024-03", "2024年3月5日", "2024年03月05日", "2024年",
         "2024年3月"},
        {"two-digit month and day", QDate(2023, 12, 31), "2023-12-31", "2023-12", "2023年12月31日", "2023年12月31日", "2023年",
         "2023年12月"},
        {"leap day", QDate(2024, 2, 29), "2024-02-29", "2024-02", "2024年2月29日", "2024年02月29日", "2024年", "2024年2月"},
        {"early year padded", QDate(987, 1, 1), "0987-01-01", "0987-01", "0987年1月1日", "0987年01月01日", "0987年", "0987年1月"},
        {"empty date", QDate(), "", "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected texts are narrow literals with Chinese characters, hence fromUtf8.
        EXPECT_EQ(dateText(c.date), QString::fromUtf8(c.iso));
        EXPECT_EQ(monthText(c.date), QString::fromUtf8(c.month));
        EXPECT_EQ(chineseDateText(c.date), QString::fromUtf8(c.chinese));
        EXPECT_EQ(chineseDayText(c.date), QString::fromUtf8(c.day));
        EXPECT_EQ(chineseYearText(c.date), QString::fromUtf8(c.year));
        EXPECT_EQ(chineseMonthText(c.date), QString::fromUtf8(c.chineseMonth));
    }
}

} // namespace
} // namespace qm::core
