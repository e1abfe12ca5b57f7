/*
 * Checks the grid clipboard window: how copy and cut write the selected cells as text, how paste
 * works out the shape of a block from such text, and how the commands are reached by shortcut and
 * right click. The cells are first marked with their own positions, a command is run, and the
 * cells that differ from their marks are compared with the expected ones. The clipboard is shared
 * by the whole process and keeps its content between tests, so a test fills or clears it before it
 * pastes. The last two tests work with menus and modal windows and therefore place a timer before
 * the blocking call.
 */
#include "reports/clipboard/FrmGridMnu.h"

#include "platform/testing/QStringPrint.h"
#include "platform/ui/ClipboardText.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridClipCommands.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/ReportWindows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace qm::reports {
namespace {

using ui::FlexGrid;

// Looks the action up by its object name: paste, copy or cut. A name that does not exist gives a
// null pointer here.
void run(FrmGridMnu& w, const char* command)
{
    w.findChild<QAction*>(QString::fromLatin1(command))->trigger();
}

// Every cell marked with its position, so that what a paste leaves alone shows.
void mark(FlexGrid& grid)
{
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            grid.setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
}

// The cells whose text is no longer their mark, as "row,col=text".
QStringList changed(const FlexGrid& grid)
{
    // Goes row by row, so expected lists run from left to right and then down. An emptied cell
    // shows as "2,3=", while a cell that was given its own mark again would not show at all.
    QStringList out;
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            if (grid.textMatrix(r, c) != QStringLiteral("%1,%2").arg(r).arg(c))
                out << QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(grid.textMatrix(r, c));
    return out;
}

TEST(FrmGridMnu, IsATwentyByTwentyGridWithTheClipboardMenu)
{
    FrmGridMnu w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("报表管理"));
    EXPECT_EQ(w.MSFlexGrid1->rows(), 20);
    EXPECT_EQ(w.MSFlexGrid1->cols(), 20);
    EXPECT_EQ(w.mnuGrid->menu().title(), QStringLiteral("Grid右键功能"));
    // The object names are part of the check because run() finds the commands by them.
    QStringList items;
    for (QAction* a : w.mnuGrid->menu().actions())
        items << a->objectName() + u' ' + a->text() + u' ' + a->shortcut().toString();
    EXPECT_EQ(items, (QStringList{QStringLiteral("paste 粘贴 Ctrl+V"), QStringLiteral("copy 复制 Ctrl+C"),
                                  QStringLiteral("cut 剪切 Ctrl+X")}));
}

TEST(FrmGridMnu, PasteLaysTheBlockFromTheCurrentCellAndNeverGrowsTheGrid)
{
    struct Case {
        const char* name;
        const char* clipboard; // empty: the clipboard holds nothing
        int row, col;
        int rowSel, colSel;
        QStringList changed;
    };
    const char* block = "a\tb\tc\td\re\tf\tg\th\ri\tj\tk\tl\r";
    // The column behind the block is the start column plus tabs per row end plus 1, with halves
    // rounded to even. The 3 × 4 block has 9 tabs over 3 row ends: from column 1 that is 1 + 3 + 1
    // = 5, so columns 1 to 4; from column 18 it is 22, cut to the grid's 20, so columns 18 and 19.
    const Case cases[] = {
        {"empty clipboard", "", 2, 3, 2, 3, {}},
        {"3 × 4 at the first cell",
         block,
         1,
         1,
         3,
         4,
         {"1,1=a", "1,2=b", "1,3=c", "1,4=d", "2,1=e", "2,2=f", "2,3=g", "2,4=h", "3,1=i", "3,2=j", "3,3=k", "3,4=l"}},
        {"3 × 4 cut off at the last row and column", block, 18, 18, 19, 19, {"18,18=a", "18,19=b", "19,18=e", "19,19=f"}},
        // 3 tabs over 2 rows: 18 + 1.5 + 1 = 20.5 rounds to the even 20, so 2 columns.
        {"rows of unequal length: the mean of tabs per row",
         "a\tb\tc\rd\te\r",
         18,
         18,
         19,
         19,
         {"18,18=a", "18,19=b", "19,18=d", "19,19=e"}},
        // 1 + 1.5 + 1 = 3.5 rounds to the even 4: 3 columns; the short row leaves its third cell.
        {"rows of unequal length, a half rounded up to even",
         "a\tb\tc\rd\te\r",
         1,
         1,
         2,
         3,
         {"1,1=a", "1,2=b", "1,3=c", "2,1=d", "2,2=e"}},
        {"one line without its row end is one row", "x\ty\tz", 5, 5, 5, 7, {"5,5=x", "5,6=y", "5,7=z"}},
        // Two lines with one row end: one row, its width from both rows' tabs; the second is dropped.
        {"two lines with one row end", "a\tb\rc\td", 5, 5, 5, 7, {"5,5=a", "5,6=b"}},
        {"row ends from another program", "甲\t100\r\n乙\t200\r\n", 4, 1, 5, 2, {"4,1=甲", "4,2=100", "5,1=乙", "5,2=200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrmGridMnu w;
        FlexGrid& grid = *w.MSFlexGrid1;
        mark(grid);
        // Moving the current cell takes the far corner of the selection along: the case with the
        // empty clipboard expects rowSel 2 and colSel 3 without setting them.
        grid.setRow(c.row);
        grid.setCol(c.col);
        // The clipboard still holds the text of the case before, so an empty case has to clear it
        // explicitly.
        if (*c.clipboard)
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        else
            ui::clearClipboard();
        run(w, "paste");
        EXPECT_EQ(changed(grid), c.changed);
        EXPECT_EQ(grid.rows(), 20);
        EXPECT_EQ(grid.cols(), 20);
        EXPECT_EQ(grid.row(), c.row) << "the current cell stays";
        EXPECT_EQ(grid.col(), c.col);
        // The selection covers the computed block, including cells that got no text. With two
        // lines and one row end, 2 tabs over 1 row end give 5 + 2 + 1 = 8, so it reaches column 7
        // although only columns 5 and 6 were written.
        EXPECT_EQ(grid.rowSel(), c.rowSel);
        EXPECT_EQ(grid.colSel(), c.colSel);
    }
}

TEST(FrmGridMnu, CopiedBlockPastesBackWhole)
{
    FrmGridMnu w;
    FlexGrid& grid = *w.MSFlexGrid1;
    mark(grid);
    grid.setRow(2);
    grid.setCol(2);
    grid.setRowSel(3);
    grid.setColSel(4);
    run(w, "copy");
    // The last row has its row end too, and paste relies on that to count 2 rows. With 4 tabs the
    // block pasted at column 10 ends before 10 + 2 + 1 = 13.
    EXPECT_EQ(ui::clipboardText(), QStringLiteral("2,2\t2,3\t2,4\r3,2\t3,3\t3,4\r"));
    grid.setRow(10);
    grid.setCol(10);
    run(w, "paste");
    // Pasted away from its source, since marks put back on their own cells would not count as
    // changed.
    EXPECT_EQ(changed(grid), (QStringList{"10,10=2,2", "10,11=2,3", "10,12=2,4", "11,10=3,2", "11,11=3,3", "11,12=3,4"}));
}

TEST(FrmGridMnu, CutEmptiesTheSameCellsWhicheverWayTheSelectionGrew)
{
    struct Case {
        const char* name;
        int row, col, rowSel, colSel;
    };
    // The same four cells, with the current cell once at the top left and once at the bottom
    // right; the text must begin at the top left both times.
    const Case cases[] = {{"top left to bottom right", 2, 3, 3, 4}, {"bottom right to top left", 3, 4, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrmGridMnu w;
        FlexGrid& grid = *w.MSFlexGrid1;
        mark(grid);
        grid.setRow(c.row);
        grid.setCol(c.col);
        // Set after row and column, because these move the far corner with them.
        grid.setRowSel(c.rowSel);
        grid.setColSel(c.colSel);
        run(w, "cut");
        EXPECT_EQ(ui::clipboardText(), QStringLiteral("2,3\t2,4\r3,3\t3,4\r"));
        EXPECT_EQ(changed(grid), (QStringList{"2,3=", "2,4=", "3,3=", "3,4="}));
    }
}

TEST(FrmGridMnu, ShortcutsReachTheCommandsFromTheGrid)
{
    FrmGridMnu w;
    w.show();
    // Qt hands a shortcut to the active window, so the key clicks need the window on screen and
    // the grid focused.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    FlexGrid& grid = *w.MSFlexGrid1;
    grid.setFocus();
    grid.setRow(1);
    grid.setCol(1);
    grid.setText(QStringLiteral("金额"));
    QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ui::clipboardText(), QStringLiteral("金额\r"));
    EXPECT_EQ(grid.textMatrix(1, 1), QString());
    grid.setRow(4);
    grid.setCol(2);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    // One row end and no tab make a block of one cell, and the row end itself does not get into
    // the text.
    EXPECT_EQ(grid.textMatrix(4, 2), QStringLiteral("金额"));
    grid.setText(QStringLiteral("余额"));
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ui::clipboardText(), QStringLiteral("余额\r"));
}

TEST(FrmGridMnu, RightButtonPopsTheMenuUpOverTheGrid)
{
    FrmGridMnu w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    bool shown = false;
    // Queued before the click, because a menu that runs its own event loop keeps the click from
    // returning until it is closed. Whatever popup is found gets closed, so a wrong one cannot
    // hold the test up either.
    QTimer::singleShot(0, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        shown = popup == &w.mnuGrid->menu();
        if (popup)
            popup->close();
    });
    FlexGrid& grid = *w.MSFlexGrid1;
    // Item views take mouse events on their viewport, and visualRect is given in the viewport's
    // coordinates.
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, grid.visualRect(grid.model()->index(3, 3)).center());
    EXPECT_TRUE(shown);
}

TEST(FrmGridMnu, OpensModallyAndIsUnloadedWhenClosed)
{
    bool modal = false;
    QTimer poll;
    poll.setInterval(5);
    // The call that opens the window returns after it is closed, so the check and the close must
    // come from a timer running meanwhile.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* w = ui::WindowRegistry::instance().loaded<FrmGridMnu>();
        // Returning leaves the timer going, and the next tick looks again.
        if (!w || !w->isVisible())
            return;
        poll.stop();
        // Noted before the close, after which the window is no longer the active modal one.
        modal = QApplication::activeModalWidget() == w;
        w->close();
    });
    poll.start();
    openGridClipboardWindow();
    EXPECT_TRUE(modal);
    EXPECT_EQ(ui::WindowRegistry::instance().loaded<FrmGridMnu>(), nullptr) << "what the grid held goes with it";
}

} // namespace
} // namespace qm::reports
