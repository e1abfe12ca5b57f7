/*
 * Checks two text helpers of the reports: the year, month and day forms of a date, and the folder
 * part of a path, both against written-out results.
 */
#include "reports/common/PeriodTexts.h"
#include "reports/common/ReportFiles.h"

#include <gtest/gtest.h>

namespace qm::reports {
namespace {

TEST(ReportTexts, PeriodTextsOfADate)
{
    // Month and day are written without a leading zero.
    EXPECT_EQ(periodTexts(QDate(2008, 2, 3)),
              (QStringList{QStringLiteral("2008年"), QStringLiteral("2008年2月"), QStringLiteral("2008年2月3日")}));
    EXPECT_EQ(periodTexts(QDate(2008, 11, 15)),
              (QStringList{QStringLiteral("2008年"), QStringLiteral("2008年11月"), QStringLiteral("2008年11月15日")}));
}

TEST(ReportTexts, FolderOfPath)
{
    struct Case {
        const char* path;
        const char* folder;
    };
    // The folder keeps its last separator as it was written; a path with no separator, or with its
    // sole one at the very start, gives an empty text.
    const Case cases[] = {
        {"C:", ""},
        {"a.xls", ""},
        {"\\a.xls", ""},
        {"/a.xls", ""},
        {"D:\\报表\\a.xls", "D:\\报表\\"},
        {"/home/demo/报表/a.xls", "/home/demo/报表/"},
        {"D:\\报表/月报\\a.xls", "D:\\报表/月报\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(folderOfPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.folder));
    }
}

} // namespace
} // namespace qm::reports
