/*
 * Puts in place the global state the statistical windows work with, and drives trees and grids
 * with mouse events sent to the widget under the point, the way a user's click arrives.
 */
#include "statistics/tests/StatisticsWindowsFixture.h"

#include "core/SignInContext.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/FlexGrid.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <QtTest/QTest>

namespace qm::statistics::testing {

void StatisticsWindowsTest::SetUp()
{
    StatisticsTest::SetUp();
    gConn = site().connect(accountName());
    gYearText = QStringLiteral("2024年");
    gUserCode = QStringLiteral("demo");
}

void StatisticsWindowsTest::TearDown()
{
    // The order matters: windows are unloaded, their deferred deletes are carried out, and just
    // then is the connection dropped, so no window outlives the gConn it uses. The explicit
    // sendPostedEvents() is needed because no event loop runs here to deliver them.
    qm::testing::unloadEveryWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gConn.reset();
    StatisticsTest::TearDown();
}

void StatisticsWindowsTest::clickNode(QTreeWidget& tree, QTreeWidgetItem* node)
{
    // A failed ASSERT leaves this helper alone; the calling test goes on.
    ASSERT_NE(node, nullptr);
    tree.scrollToItem(node);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
}

void StatisticsWindowsTest::clickCell(ui::FlexGrid& grid, int row, int col)
{
    // max() keeps a fixed row from being asked for as the top scrolling row: with one fixed row,
    // row 0 becomes 1.
    if (!grid.rowIsVisible(row))
        grid.setTopRow(std::max(row, grid.fixedRows()));
    if (!grid.colIsVisible(col))
        grid.setLeftCol(std::max(col, grid.fixedCols()));
    // The held rows and columns are bands over the cells: the click goes to what lies on top.
    const QPoint at = grid.cellRect(row, col).center();
    QWidget* target = row < grid.fixedRows() || col < grid.fixedCols() ? grid.childAt(at) : grid.viewport();
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&grid, at));
}

void StatisticsWindowsTest::doubleClickCell(ui::FlexGrid& grid, int row, int col)
{
    clickCell(grid, row, col);
    // clickCell() has already scrolled, so the rectangle is final.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.viewport()->mapFrom(&grid, grid.cellRect(row, col).center()));
}

QStringList StatisticsWindowsTest::column(const ui::FlexGrid& grid, int col, int fromRow)
{
    QStringList out;
    for (int r = fromRow; r < grid.rows(); ++r)
        out << grid.textMatrix(r, col);
    return out;
}

} // namespace qm::statistics::testing
