#include "platform/ui/ColumnFit.h"

#include "platform/ui/FlexGrid.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace qm::ui {
namespace {

// A designed width that cuts a date the system wrote is widened to it; one wide enough, a hidden
// column and the heading row are left as they are.
TEST(ColumnFit, NarrowColumnsAreWidenedToTheirValuesAndNoOtherChanges)
{
    FlexGrid grid;
    grid.setCols(4);
    grid.setRows(3);
    grid.setFixedRows(1);
    grid.setTextMatrix(0, 0, QStringLiteral("一个很长很长很长很长的标题"));
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < 4; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("2026-12-07"));
    const int date = QFontMetrics(grid.font()).horizontalAdvance(QStringLiteral("2026-12-07"));
    const int widths[] = {20, 20, date * 3, 0};
    for (int c = 0; c < 4; ++c)
        grid.setColWidth(c, widths[c]);
    widenToFit(grid, {0, 2, 3});
    EXPECT_GT(grid.colWidth(0), date) << "a cut date shows whole";
    EXPECT_LT(grid.colWidth(0), date * 2) << "the heading is no value to fit";
    EXPECT_EQ(grid.colWidth(1), 20) << "a column not named";
    EXPECT_EQ(grid.colWidth(2), date * 3) << "never narrowed";
    EXPECT_EQ(grid.colWidth(3), 0) << "a hidden column stays hidden";
}

} // namespace
} // namespace qm::ui
