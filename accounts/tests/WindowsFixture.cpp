/*
 * Gives each window test its global connection, year and user, takes them down again together with
 * any window left open, and supplies the mouse and grid helpers. The helpers scroll their target
 * into view first and send events to the viewport, the widget that receives clicks in a scrolling
 * view.
 */
#include "accounts/tests/WindowsFixture.h"

#include "core/SignInContext.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/FlexGrid.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <QtTest/QTest>

namespace qm::accounts::testing {

void WindowsTest::SetUp()
{
    AccountsTest::SetUp();
    gConn = site().connect(accountName());
    gYearText = QStringLiteral("2024年");
    gUserCode = QStringLiteral("demo");
}

// The order matters: missed steps are counted before they are cleared, and windows are destroyed,
// pending deletions included, before the connections they may still use are closed.
void WindowsTest::TearDown()
{
    for (int missed = m_steps.missed(); missed > 0; --missed)
        ADD_FAILURE() << "a window the test waited for never showed";
    m_steps.clear();
    qm::testing::unloadEveryWindow();
    flush();
    gConn.reset();
    gConnWN.reset();
    gYearTextWN.clear();
    AccountsTest::TearDown();
}

void WindowsTest::flush()
{
    // Objects given to deleteLater normally wait for an event loop, and none runs between tests,
    // so their deletion is forced here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WindowsTest::clickNode(QTreeWidget& tree, QTreeWidgetItem* node)
{
    ASSERT_NE(node, nullptr);
    tree.scrollToItem(node);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
}

void WindowsTest::doubleClickNode(QTreeWidget& tree, QTreeWidgetItem* node)
{
    ASSERT_NE(node, nullptr);
    tree.scrollToItem(node);
    const QPoint at = tree.visualItemRect(node).center();
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
}

void WindowsTest::clickCell(ui::FlexGrid& grid, int row, int col)
{
    // Title rows cannot be the top scrolling row: with one fixed row, a click on row 0 scrolls to
    // row 1.
    grid.setTopRow(std::max(row, grid.fixedRows()));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.viewport()->mapFrom(&grid, grid.cellRect(row, col).center()));
}

void WindowsTest::doubleClickCell(ui::FlexGrid& grid, int row, int col)
{
    clickCell(grid, row, col);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.viewport()->mapFrom(&grid, grid.cellRect(row, col).center()));
}

QStringList WindowsTest::column(const ui::FlexGrid& grid, int col, int fromRow)
{
    QStringList out;
    for (int r = fromRow; r < grid.rows(); ++r)
        out << grid.textMatrix(r, col);
    return out;
}

} // namespace qm::accounts::testing
