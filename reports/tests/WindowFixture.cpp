/*
 * Sets the shared state the report windows work from before each test and clears it afterwards, so
 * that no test sees another's connection, user or window settings. The helpers send real mouse
 * clicks to trees and grids and read their contents back as plain strings.
 */
#include "reports/tests/WindowFixture.h"

#include "core/SignInContext.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/FlexGrid.h"
#include "reports/manager/ConsolidationPage.h"
#include "reports/manager/FrmReport.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <QtTest/QTest>

namespace qm::reports::testing {

void ReportWindowTest::SetUp()
{
    ReportsTest::SetUp();
    gConn = site().connect(accountName());
    gWorkDate = kWorkDate;
    gUserName = QStringLiteral("demo");
    FrmReport::frmType = 0;
}

void ReportWindowTest::TearDown()
{
    // The order matters: pending steps go first, so none can act on a window being closed. Objects
    // waiting for deleteLater are then destroyed by sending their events, while gConn is still
    // open for their destructors.
    m_steps.clear();
    qm::testing::unloadEveryWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmReport::frmType = 0;
    FrmReport::strSQL = {};
    ConsolidationPage::unitNames = {};
    gConn.reset();
    gWorkDate = {};
    gUserName.clear();
    ReportsTest::TearDown();
}

void ReportWindowTest::clickNode(QTreeWidget& tree, QTreeWidgetItem* node)
{
    ASSERT_NE(node, nullptr);
    tree.scrollToItem(node);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
}

void ReportWindowTest::clickCell(ui::FlexGrid& grid, int row, int col)
{
    // The row is scrolled into view first, since a click needs a visible cell; fixed rows don't
    // scroll, hence the lower limit.
    grid.setTopRow(std::max(row, grid.fixedRows()));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.viewport()->mapFrom(&grid, grid.cellRect(row, col).center()));
}

QStringList ReportWindowTest::column(const ui::FlexGrid& grid, int col)
{
    QStringList out;
    // Row 0 is left out, as the grid's heading.
    for (int r = 1; r < grid.rows(); ++r)
        out << grid.textMatrix(r, col);
    return out;
}

QStringList ReportWindowTest::nodeTexts(const QTreeWidget& tree)
{
    QStringList out;
    // Nodes are listed parents first, each with its full path, such as "A/B" for B under A. The
    // iterator takes only a non-const tree; nothing is changed through it.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it) {
        QString path = (*it)->text(0);
        for (const QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            path = p->text(0) + u'/' + path;
        out << path;
    }
    return out;
}

} // namespace qm::reports::testing
