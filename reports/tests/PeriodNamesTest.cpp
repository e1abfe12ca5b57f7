#include "reports/common/PeriodNames.h"

#include <gtest/gtest.h>

namespace qm::reports {
namespace {

// The earlier periods' names as a table: the date text and save name of a run, and the names of
// the year and the month before ("" where a year text has no month).
TEST(PeriodNamesTest, EarlierPeriods)
{
    struct Case {
        const char16_t* dateText;
        const char16_t* saveName;
        const char16_t* yearFile;
        const char16_t* yearDate;
        const char16_t* monthFile;
        const char16_t* monthDate;
    };
    const Case cases[] = {
        {u"2008年2月3日", u"D:\\报表\\月报2008年2月3日.XLS", u"D:\\报表\\月报2007年2月3日.XLS", u"2007年2月3日",
         u"D:\\报表\\月报2008年1月3日.XLS", u"2008年1月3日"},
        {u"2008年", u"D:\\报表\\年报2008年.XLS", u"D:\\报表\\年报2007年.XLS", u"2007年", u"", u""},
        {u"2008年2月", u"D:\\2008年\\月报2008年2月.XLS", u"D:\\2007年\\月报2007年2月.XLS", u"2007年2月",
         u"D:\\2008年\\月报2008年1月.XLS", u"2008年1月"},
        {u"2008年12月", u"/r/月报2008年12月.XLS", u"/r/月报2007年12月.XLS", u"2007年12月", u"/r/月报2008年11月.XLS",
         u"2008年11月"},
        // January looks back to December of the year before, its folder's year included.
        {u"2008年1月", u"D:\\2008年\\月报2008年1月.XLS", u"D:\\2007年\\月报2007年1月.XLS", u"2007年1月",
         u"D:\\2007年\\月报2007年12月.XLS", u"2007年12月"},
        {u"2008年1月3日", u"/r/月报2008年1月3日.XLS", u"/r/月报2007年1月3日.XLS", u"2007年1月3日", u"/r/月报2007年12月3日.XLS",
         u"2007年12月3日"},
        // A save name without the period's text is itself the earlier file.
        {u"2008年2月", u"/r/月报.XLS", u"/r/月报.XLS", u"2007年2月", u"/r/月报.XLS", u"2008年1月"},
    };
    for (const Case& c : cases) {
        const PeriodNames names(QString::fromUtf16(c.dateText), QString::fromUtf16(c.saveName));
        SCOPED_TRACE(QString::fromUtf16(c.dateText).toStdString());
        EXPECT_EQ(names.earlierYearFile(), QString::fromUtf16(c.yearFile));
        EXPECT_EQ(names.earlierYearDateText(), QString::fromUtf16(c.yearDate));
        EXPECT_EQ(names.hasMonth(), *c.monthDate != 0);
        if (names.hasMonth()) {
            EXPECT_EQ(names.earlierMonthFile(), QString::fromUtf16(c.monthFile));
            EXPECT_EQ(names.earlierMonthDateText(), QString::fromUtf16(c.monthDate));
        }
    }
    EXPECT_EQ(PeriodNames::sheetName(QStringLiteral("利润表"), QStringLiteral("2008年2月")), QStringLiteral("利润表2008年2月"));
    EXPECT_EQ(PeriodNames::fileName(QStringLiteral("/r/"), QStringLiteral("月报"), QStringLiteral("2008年2月")),
              QStringLiteral("/r/月报2008年2月.XLS"));
}

} // namespace
} // namespace qm::reports
