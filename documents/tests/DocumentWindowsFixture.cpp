/*
 * Sets the global connection, year and user for a document-window test. Teardown first reports
 * windows that were awaited but never shown, then unloads what is still open before the connection
 * and the base fixture go. The static helpers click a tree node or a grid cell with mouse events
 * and read a grid column back as text.
 */
#include "documents/tests/DocumentWindowsFixture.h"

#include "core/SignInContext.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/FlexGrid.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <QtTest/QTest>

namespace qm::documents::testing {

void DocumentWindowsTest::SetUp()
{
    DocumentsTest::SetUp();
    gConn = site().connect(accountName());
    gYearText = QStringLiteral("2024年");
    gUserCode = QStringLiteral("demo");
}

void DocumentWindowsTest::TearDown()
{
    for (int missed = m_steps.missed(); missed > 0; --missed)
        ADD_FAILURE() << "a window the test waited for never showed";
    m_steps.clear();
    qm::testing::unloadEveryWindow();
    // Widgets released through deleteLater die when this event is delivered, so it is flushed
    // while gConn is still set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gConn.reset();
    DocumentsTest::TearDown();
}

void DocumentWindowsTest::clickNode(QTreeWidget& tree, QTreeWidgetItem* node)
{
    ASSERT_NE(node, nullptr);
    tree.scrollToItem(node);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
}

void DocumentWindowsTest::clickCell(ui::FlexGrid& grid, int row, int col)
{
    grid.setTopRow(std::max(row, grid.fixedRows()));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.viewport()->mapFrom(&grid, grid.cellRect(row, col).center()));
}

QStringList DocumentWindowsTest::column(const ui::FlexGrid& grid, int col, int fromRow)
{
    QStringList out;
    for (int r = fromRow; r < grid.rows(); ++r)
        out << grid.textMatrix(r, col);
    return out;
}

} // namespace qm::documents::testing
