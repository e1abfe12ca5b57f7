/*
 * Prints the indicator tree through MasterListPrinter and checks how the items break into pages.
 * pagesFor seeds the tree, opens the management window, passes its listLines to the printer and
 * keeps each filled sheet as CSV text. The tests then look for whole lines in that text. The
 * window must be unloaded between two prints in one test, so that the second one lists rows added
 * since the first.
 */
#include "common/masters/MasterListPrinter.h"
#include "platform/office/Application.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/Worksheet.h"
#include "platform/office/testing/SheetCsv.h"
#include "platform/ui/WindowRegistry.h"
#include "statistics/StatisticsWindows.h"
#include "statistics/indicators/FrmsldgzhibiaoGL.h"
#include "statistics/tests/StatisticsWindowsFixture.h"

namespace qm::statistics {
namespace {

// The printed list of the tree: 37 items a page, the title and the page line on every page.
class IndicatorListPrintTest : public testing::StatisticsWindowsTest {
protected:
    // The pages printed for a tree of `items` indicators under one group (none: an empty tree).
    QStringList pagesFor(int items)
    {
        if (items > 0) {
            // The group is itself a printed item, so the loop starts at 1: pagesFor(37) stores A
            // and A0001 to A0036.
            const int group = addItem(QStringLiteral("A"), QStringLiteral("产品"), 0, false);
            for (int i = 1; i < items; ++i)
                addItem(QStringLiteral("A%1").arg(i, 4, 10, QChar(u'0')), QStringLiteral("指标%1").arg(i), group);
        }
        showIndicatorManagement();
        FrmsldgzhibiaoGL& w = ui::form<FrmsldgzhibiaoGL>();
        office::OfficeSession::shared().ensureStarted();
        office::Application excel;
        QStringList pages;
        // The callback runs once for each filled page, so the size of the returned list is the
        // page count.
        common::MasterListPrinter(excel).fillPages(QStringLiteral("2024年") + w.TableName + QStringLiteral(" 明细表"),
                                                   w.listLines(),
                                                   [&pages](office::Worksheet& sheet) { pages << qm::testing::sheetCsv(sheet); });
        return pages;
    }
};

TEST_P(IndicatorListPrintTest, NoPageForAnEmptyTree)
{
    EXPECT_TRUE(pagesFor(0).isEmpty());
}

TEST_P(IndicatorListPrintTest, ThirtySevenItemsOnePageThirtyEightTwo)
{
    const QStringList one = pagesFor(37);
    ASSERT_EQ(one.size(), 1);
    const QStringList lines = one.first().split(u'\n');
    EXPECT_EQ(lines.first(), QStringLiteral("2024年统计台账指标管理 明细表"));
    EXPECT_TRUE(lines.contains(QStringLiteral("1,A,产品")));
    EXPECT_TRUE(lines.contains(QStringLiteral("37,A0036,指标36")));
    EXPECT_TRUE(lines.contains(QStringLiteral("本表   共 1 页  第 1 页")));

    // The literal 1 is used as the group's id, because pagesFor does not hand the id out.
    addItem(QStringLiteral("A0037"), QStringLiteral("指标37"), 1);
    ui::unload(ui::form<FrmsldgzhibiaoGL>());
    // Zero adds nothing here: the 38 items already stored are printed, 37 on the first page and
    // one on the second.
    const QStringList two = pagesFor(0);
    ASSERT_EQ(two.size(), 2);
    const QStringList last = two.last().split(u'\n');
    // Numbering runs on across pages, and the first item of a page stands on its fourth line,
    // index 3.
    EXPECT_EQ(last.at(3), QStringLiteral("38,A0037,指标37"));
    EXPECT_FALSE(last.contains(QStringLiteral("37,A0036,指标36"))) << "rows after the last item are emptied";
    EXPECT_TRUE(last.contains(QStringLiteral("本表   共 2 页  第 2 页")));
}

QM_INSTANTIATE_WIDGET_SUITE(IndicatorListPrintTest);

} // namespace
} // namespace qm::statistics
