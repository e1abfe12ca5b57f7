/*
 * Drives a FlexGrid through code, mouse and keyboard and checks the signals it raises, the
 * geometry it reports and the texts, values and looks its cells keep. A shared fixture shows a
 * filled grid, settles the current cell and only then starts logging, so a test's log holds just
 * what the test caused. Signal order is compared as text, each entry carrying the current cell at
 * the moment the handler ran. CellEditor is tested on the same fixture, its boxes measured against
 * the cells' rectangles. Clipboard sizing, format strings and sorting need no window and run as
 * plain tests.
 */
#include "platform/ui/FlexGrid.h"

#include "platform/ui/CellEditor.h"
#include "platform/ui/ClipboardText.h"

#include <QDate>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <stdexcept>

namespace qm::ui {
namespace {

// A shown host with a grid of 60 rows (row 0 the caption row) and 4 columns, as the voucher and
// document controls lay theirs out.
class FlexGridTest : public ::testing::Test {
protected:
    // The current cell is moved to (1,0) before record() connects the handlers. Tests may
    // therefore assume an empty log, the current cell (1,0), column 0 holding each row's own
    // number and the other cells below the captions empty.
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(500, 400);
        // The host owns the grid through Qt's parent link, so the plain pointer needs no delete
        // and is valid as long as host is.
        grid = new FlexGrid(host.get());
        grid->setGeometry(20, 30, 360, 220);
        grid->setRows(60);
        grid->setCols(4);
        grid->setFixedRows(1);
        grid->setFixedCols(0);
        for (int c = 0; c < 4; ++c) {
            grid->setTextMatrix(0, c, QStringLiteral("列%1").arg(c));
            grid->setColWidth(c, 80);
        }
        for (int r = 1; r < 60; ++r)
            grid->setTextMatrix(r, 0, QString::number(r));
        host->show();
        // The show and layout events run here, so that rectangles and mouse positions taken by the
        // tests belong to a grid already laid out.
        QCoreApplication::processEvents();
        grid->setRow(1);
        grid->setCol(0);
        record();
    }

    // Each entry is the event's name with row() and col() read inside the handler, not after the
    // move. That is how "leave(1,0)" followed by "enter(3,0)" proves that the current cell changed
    // between the two signals.
    void record()
    {
        auto at = [this](const char* what) {
            return QStringLiteral("%1(%2,%3)").arg(QLatin1String(what)).arg(grid->row()).arg(grid->col());
        };
        // The handlers capture by value because `at` is a local of record() and is gone when the
        // signals arrive; a reference to it would dangle.
        QObject::connect(grid, &FlexGrid::leaveCell, [=, this] { log << at("leave"); });
        QObject::connect(grid, &FlexGrid::enterCell, [=, this] { log << at("enter"); });
        QObject::connect(grid, &FlexGrid::rowColChange, [=, this] { log << at("rowcol"); });
        QObject::connect(grid, &FlexGrid::selChange, [=, this] { log << at("sel"); });
        QObject::connect(grid, &FlexGrid::click, [=, this] { log << at("click"); });
        QObject::connect(grid, &FlexGrid::dblClick, [=, this] { log << at("dblclick"); });
        // The two mouse events are logged without a cell. A test that wants the cell under the
        // mouse asks mouseRow() and mouseCol().
        QObject::connect(grid, &FlexGrid::mouseDown, [this](int, int, int, int) { log << "mousedown"; });
        QObject::connect(grid, &FlexGrid::mouseUp, [this](int, int, int, int) { log << "mouseup"; });
    }

    // The centre of a cell in the coordinates of the widget that draws it.
    QPoint centreIn(QWidget* drawer, int row, int col) const { return drawer->mapFrom(grid, grid->cellRect(row, col).center()); }

    // The fixed rows are drawn by a table view of their own inside the horizontal header. A click
    // on a caption has to be sent to that view's viewport, since grid->viewport() draws the
    // scrolling cells.
    QWidget* fixedRowsView() const { return grid->horizontalHeader()->findChild<QTableView*>()->viewport(); }

    // Held by unique_ptr, so the whole widget tree of one test is gone before the next test builds
    // its own.
    std::unique_ptr<QWidget> host;
    FlexGrid* grid = nullptr;
    QStringList log;
};

// The log is compared straight after each setter with no event loop in between, so a queued or
// delayed signal would fail here. Setting only the row or only the column raises the same four
// signals.
TEST_F(FlexGridTest, CodeMovesRaiseLeaveEnterAndRowColChangeBeforeReturning)
{
    grid->setRow(3);
    EXPECT_EQ(log, (QStringList{"leave(1,0)", "enter(3,0)", "rowcol(3,0)", "sel(3,0)"}));
    log.clear();
    grid->setCol(2);
    EXPECT_EQ(log, (QStringList{"leave(3,0)", "enter(3,2)", "rowcol(3,2)", "sel(3,2)"}));
    log.clear();
    grid->setRow(3); // already current
    EXPECT_TRUE(log.isEmpty());
}

// A handler of leaveCell typically stores what was edited, so the text and the geometry must still
// be those of the old cell while it runs.
TEST_F(FlexGridTest, LeaveCellStillSeesTheCellBeingLeft)
{
    grid->setTextMatrix(1, 0, "left behind");
    QString textSeen;
    QRect rectSeen;
    QObject::connect(grid, &FlexGrid::leaveCell, [&] {
        textSeen = grid->text();
        rectSeen = QRect(grid->cellLeft(), grid->cellTop(), grid->cellWidth(), grid->cellHeight());
    });
    // Taken before the move, as the value the handler's rectangle has to match; the handler itself
    // runs inside setRow(5).
    const QRect leaving = grid->cellRect(1, 0);
    grid->setRow(5);
    EXPECT_EQ(textSeen, QStringLiteral("left behind"));
    EXPECT_EQ(rectSeen, leaving);
}

// The fixture's logging handler was connected before the one below, and Qt calls handlers in the
// order of connection. So "enter(2,0)" is logged before the nested move adds its own entries.
TEST_F(FlexGridTest, MovesMadeInsideAnEventHandlerRunTheirEventsAtOnce)
{
    bool once = false;
    QObject::connect(grid, &FlexGrid::enterCell, [&] {
        // The flag and the row test keep the handler from moving again when the nested move to row
        // 4 raises enterCell in its turn.
        if (!once && grid->row() == 2) {
            once = true;
            grid->setRow(4); // as the line operations do from a cell entry
        }
    });
    grid->setRow(2);
    EXPECT_EQ(grid->row(), 4);
    // The nested move raises all four of its signals before the outer setRow(2) goes on. Only the
    // first six entries are compared; what the outer move raises afterwards is left open.
    EXPECT_EQ(log.mid(0, 6), (QStringList{"leave(1,0)", "enter(2,0)", "leave(2,0)", "enter(4,0)", "rowcol(4,0)", "sel(4,0)"}));
}

// The cell moves on the press, between mousedown and mouseup, and click comes last. A click
// handler can therefore rely on row() and col() being the cell clicked.
TEST_F(FlexGridTest, ClickOnACellMovesThenClicks)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centreIn(grid->viewport(), 4, 2));
    EXPECT_EQ(log, (QStringList{"mousedown", "leave(1,0)", "enter(4,2)", "rowcol(4,2)", "sel(4,2)", "mouseup", "click(4,2)"}));
    EXPECT_EQ(grid->mouseRow(), 4);
    EXPECT_EQ(grid->mouseCol(), 2);
}

// The click is reported with the current cell still at (1,0), so a handler learns which caption
// was hit, here (0,3), only from mouseRow() and mouseCol().
TEST_F(FlexGridTest, ClickOnAFixedCellDoesNotMoveTheCurrentCell)
{
    QTest::mouseClick(fixedRowsView(), Qt::LeftButton, {}, centreIn(fixedRowsView(), 0, 3));
    EXPECT_EQ(log, (QStringList{"mousedown", "mouseup", "click(1,0)"}));
    EXPECT_EQ(grid->mouseRow(), 0);
    EXPECT_EQ(grid->mouseCol(), 3);
}

TEST_F(FlexGridTest, DragExtendsTheSelectionFromTheCurrentCell)
{
    QWidget* vp = grid->viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, centreIn(vp, 2, 1));
    // A drag's move event names no button as changed but the left one as held down; it is built by
    // hand to state exactly that. The press at (2,1) sets the current cell and the anchor, and the
    // move takes only rowSel and colSel to (4,3).
    QMouseEvent move(QEvent::MouseMove, centreIn(vp, 4, 3), vp->mapToGlobal(centreIn(vp, 4, 3)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, centreIn(vp, 4, 3));
    EXPECT_EQ(grid->row(), 2);
    EXPECT_EQ(grid->col(), 1);
    EXPECT_EQ(grid->rowSel(), 4);
    EXPECT_EQ(grid->colSel(), 3);
}

// From row 1 the keys lead to 2, back to 1, and then stay at 1 because row 0 is fixed.
TEST_F(FlexGridTest, ArrowKeysMoveAndKeyDownMayDropTheKey)
{
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(log, (QStringList{"leave(1,0)", "enter(2,0)", "rowcol(2,0)", "sel(2,0)"}));
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Up); // the caption row is not reached from the keyboard
    EXPECT_EQ(grid->row(), 1);

    // The key comes by reference, and a handler that sets it to 0 makes the grid ignore it: Down
    // then neither moves nor raises anything. The handler stays connected for the Alt+A below,
    // where Alt alone arrives as a shift of 4.
    log.clear();
    int seenKey = 0, seenShift = 0;
    QObject::connect(grid, &FlexGrid::keyDown, [&](int& key, int shift) {
        seenKey = key;
        seenShift = shift;
        key = 0;
    });
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(grid->row(), 1);
    QTest::keyClick(grid, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(seenKey, Qt::Key_A);
    EXPECT_EQ(seenShift, 4);
}

// Enter arrives as the character 13, "\r", and not as a Qt key code, so the text collected from
// "7a" and Enter is "7a\r".
TEST_F(FlexGridTest, TypedCharactersReachKeyPress)
{
    grid->setFocus();
    QString typed;
    QObject::connect(grid, &FlexGrid::keyPress, [&](int& ch) { typed += QChar(ch); });
    QTest::keyClicks(grid, "7a");
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(typed, QStringLiteral("7a\r"));
}

// topRow() counts in grid rows and starts at 1, the first row below the fixed one. Once row 10 is
// the top row it lies directly below the caption, row 2 is off the screen and row 0 still counts
// as visible.
TEST_F(FlexGridTest, FixedRowStaysWhileTheCellsScroll)
{
    int scrolls = 0;
    QObject::connect(grid, &FlexGrid::scroll, [&] { ++scrolls; });
    const QRect caption = grid->cellRect(0, 1);
    EXPECT_EQ(grid->topRow(), 1);
    grid->setTopRow(10);
    EXPECT_EQ(grid->topRow(), 10);
    EXPECT_GT(scrolls, 0);
    EXPECT_EQ(grid->cellRect(0, 1), caption);
    EXPECT_EQ(grid->cellRect(10, 1).top(), caption.top() + grid->rowHeight(0));
    EXPECT_TRUE(grid->rowIsVisible(10));
    EXPECT_FALSE(grid->rowIsVisible(2));
    EXPECT_TRUE(grid->rowIsVisible(0));
    EXPECT_EQ(grid->row(), 1); // scrolling is not a move
}

TEST_F(FlexGridTest, FixedColumnsStayWhileTheCellsScrollSideways)
{
    // The fixture's 4 columns take 320 of the grid's 360 pixels, which leaves no way to bring
    // column 6 to the left. Columns are added so that there is something to scroll.
    grid->setCols(12);
    grid->setFixedCols(1);
    grid->setColWidth(-1, 80);
    const QRect rowTitle = grid->cellRect(5, 0);
    grid->setLeftCol(6);
    EXPECT_EQ(grid->leftCol(), 6);
    EXPECT_EQ(grid->cellRect(5, 0), rowTitle);
    // The leftmost scrolled column begins where the fixed one ends, the sideways counterpart of
    // the top row lying below the caption.
    EXPECT_EQ(grid->cellRect(5, 6).left(), rowTitle.left() + grid->colWidth(0));
    EXPECT_FALSE(grid->colIsVisible(2));
    EXPECT_EQ(grid->cellRect(0, 6).left(), grid->cellRect(5, 6).left()); // captions follow their columns
}

TEST_F(FlexGridTest, FixedColumnFollowsTheRowsOnScreen)
{
    // The band's own layout ran at the first paint and lost the scroll once.
    grid->setFixedCols(1);
    // grab() paints the host at once and with it runs the layout belonging to a paint. Cell (20,0)
    // of the fixed band must still be level with (20,1) afterwards, and again after a row is
    // added.
    grid->setTopRow(20);
    host->grab();
    EXPECT_EQ(grid->cellRect(20, 0).top(), grid->cellRect(20, 1).top());
    grid->addItem("61");
    host->grab();
    EXPECT_EQ(grid->cellRect(20, 0).top(), grid->cellRect(20, 1).top());
}

// clip() separates cells with tabs and rows with "\r", with no row end after the last. Cell (3,2)
// is empty, so the text ends in the tab before it.
TEST_F(FlexGridTest, ClipReadsAndFillsTheSelectedBlock)
{
    grid->setTextMatrix(2, 1, "a");
    grid->setTextMatrix(2, 2, "b");
    grid->setTextMatrix(3, 1, "c");
    // The current cell is set before the far corner, because setRow() and setCol() collapse the
    // selection. The block is rows 2 to 3 and columns 1 to 2 although its corner lies above and
    // left of the current cell.
    grid->setRow(3);
    grid->setCol(2);
    grid->setRowSel(2); // the block reaches back up and left
    grid->setColSel(1);
    EXPECT_EQ(grid->clip(), QStringLiteral("a\tb\rc\t"));

    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    };
    // The cases share one block that is not reset, so their order matters: "k" changes only the
    // first cell of the "x y / q r" left by the case before it, and the last case builds on that.
    // In the CR LF case the pair must count as one row end, or the 7 would fall below the block.
    const Case cases[] = {
        {"carriage returns", "1\t2\r3\t4", "1\t2\r3\t4"},
        {"spreadsheet rows end in CR LF", "5\t6\r\n7\t8\r\n", "5\t6\r7\t8"},
        {"line feeds", "a\tb\nc\td\n", "a\tb\rc\td"},
        {"text beyond the block is dropped", "x\ty\tz\rq\tr\ts\rt\tu\tv", "x\ty\rq\tr"},
        {"cells beyond the text keep theirs", "k", "k\ty\rq\tr"},
        {"an empty cell in the text empties its cell", "\tm", "\tm\rq\tr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->setClip(QString::fromUtf8(c.text));
        EXPECT_EQ(grid->clip(), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(grid->textMatrix(1, 1), QString()); // nothing outside the block changed
    EXPECT_EQ(grid->textMatrix(2, 3), QString());
}

// The selection reached from (1,0) to (4,2). Setting the row alone brings back both ends, colSel
// as well as rowSel, so the clip that follows fills (2,0) and nothing beside or below it.
TEST_F(FlexGridTest, SettingTheCurrentCellCollapsesTheSelection)
{
    grid->setRowSel(4);
    grid->setColSel(2);
    grid->setRow(2);
    EXPECT_EQ(grid->rowSel(), 2);
    EXPECT_EQ(grid->colSel(), 0);
    grid->setClip("only");
    EXPECT_EQ(grid->textMatrix(2, 0), QStringLiteral("only"));
    EXPECT_EQ(grid->textMatrix(3, 0), QStringLiteral("3"));
}

// Ten rows are numbered 0 to 9, so a current row of 15 becomes 9. No leaveCell is raised, since
// the cell that would be left went away with its row; a handler that saves on leaving is not
// called here.
TEST_F(FlexGridTest, FewerRowsMoveTheCurrentRowToTheLastOne)
{
    grid->setRow(15);
    log.clear();
    grid->setRows(10);
    EXPECT_EQ(grid->row(), 9);
    EXPECT_EQ(log, (QStringList{"enter(9,0)", "rowcol(9,0)", "sel(9,0)"}));
    log.clear();
    // A grid may consist of fixed rows only, and the current row is then a fixed one. A count of
    // zero is refused with an exception.
    grid->setRows(1); // the caption row alone, as after a reset
    EXPECT_EQ(grid->row(), 0);
    EXPECT_THROW(grid->setRows(0), std::invalid_argument);
}

// Five texts go into four columns: "many" takes the last one and "cells" is dropped. Inserting
// "top" at row 1 pushes the old row 1 to row 2, and removing row 2 takes it out, so row 2 holds
// "2" again. The current row ends at 5 with no event raised.
TEST_F(FlexGridTest, RowsAddedAndRemovedKeepTheRowNumbers)
{
    grid->setRow(5);
    log.clear();
    grid->addItem("new\tline\ttoo\tmany\tcells");
    EXPECT_EQ(grid->rows(), 61);
    EXPECT_EQ(grid->textMatrix(60, 0), QStringLiteral("new"));
    EXPECT_EQ(grid->textMatrix(60, 3), QStringLiteral("many"));
    grid->addItem("top", 1);
    EXPECT_EQ(grid->textMatrix(1, 0), QStringLiteral("top"));
    grid->removeItem(2);
    EXPECT_EQ(grid->row(), 5);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(grid->textMatrix(2, 0), QStringLiteral("2"));
}

// Rows run from 0 to 59 and columns from 0 to 3, so 60 and 4 are the first numbers outside. A
// wrong cell position throws out_of_range, for reading as for writing, while a fixed row count
// above the 60 rows throws invalid_argument.
TEST_F(FlexGridTest, CellsOutsideTheGridAreRefused)
{
    EXPECT_THROW(grid->textMatrix(60, 0), std::out_of_range);
    EXPECT_THROW(grid->setTextMatrix(0, 4, "x"), std::out_of_range);
    EXPECT_THROW(grid->setRow(-1), std::out_of_range);
    EXPECT_THROW(grid->setCol(4), std::out_of_range);
    EXPECT_THROW(grid->setFixedRows(61), std::invalid_argument);
}

// Only the keyboard and the mouse keep out of the fixed rows; setRow(0) goes there, and text() and
// the cell's geometry follow as for any other cell.
TEST_F(FlexGridTest, CodeMayMakeACaptionCellCurrent)
{
    grid->setRow(0);
    EXPECT_EQ(grid->row(), 0);
    EXPECT_EQ(grid->text(), QStringLiteral("列0"));
    EXPECT_EQ(grid->cellRect(0, 0), QRect(grid->cellLeft(), grid->cellTop(), grid->cellWidth(), grid->cellHeight()));
}

// Column 2 moves left by the full 80 pixels when column 1 is hidden. At a width of 50 column 1
// shows again, and column 2 stands 80 - 50 = 30 pixels left of where it began.
TEST_F(FlexGridTest, WidthZeroHidesAColumn)
{
    const int left2 = grid->cellRect(3, 2).left();
    grid->setColWidth(1, 0);
    EXPECT_EQ(grid->colWidth(1), 0);
    EXPECT_EQ(grid->cellRect(3, 2).left(), left2 - 80);
    EXPECT_FALSE(grid->colIsVisible(1));
    grid->setColWidth(1, 50);
    EXPECT_EQ(grid->cellRect(3, 2).left(), left2 - 30);
}

// A cell keeps its value beside its text; a later text, a paste or clear() drops it, so that a
// value never stands for a text it no longer shows; rows added or removed carry it along.
TEST_F(FlexGridTest, TypedCellsKeepTheirValueUntilTheirTextChanges)
{
    // The text is what the cell shows and the value is what code computes with. cellAs() gives the
    // value only when asked for the type it was stored with, here double, and nullopt otherwise;
    // cellContent() falls back to the text where there is no value.
    grid->setCell(2, 1, QStringLiteral("1,234.50"), 1234.5);
    grid->setCell(3, 1, QStringLiteral("2024年03月05日"), QDate(2024, 3, 5));
    EXPECT_EQ(grid->textMatrix(2, 1), QStringLiteral("1,234.50"));
    EXPECT_EQ(grid->cellAs<double>(2, 1), 1234.5);
    EXPECT_EQ(grid->cellAs<QDate>(2, 1), std::nullopt) << "a value of another type";
    EXPECT_EQ(grid->cellContent(2, 1), QVariant(1234.5));
    EXPECT_EQ(grid->cellContent(2, 2), QVariant(QString())) << "no value: the text";
    EXPECT_EQ(grid->rowContents(3).value(1), QVariant(QDate(2024, 3, 5)));

    grid->addItem(QStringLiteral("x"), 1); // rows 2 and 3 move down
    EXPECT_EQ(grid->cellAs<double>(3, 1), 1234.5);
    grid->removeItem(1);

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a new text", [&] { grid->setTextMatrix(2, 1, QStringLiteral("9")); }},
        {"a paste",
         [&] {
             // Setting the row and the column collapses the selection to (2,1), so the pasted "9"
             // lands in that cell.
             grid->setRow(2);
             grid->setCol(1);
             grid->setClip(QStringLiteral("9"));
         }},
        {"cleared", [&] { grid->clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The value is put back for each case, since the case before has dropped it; without this
        // the later cases would pass whatever they did.
        grid->setCell(2, 1, QStringLiteral("1,234.50"), 1234.5);
        c.change();
        EXPECT_FALSE(grid->cellValue(2, 1).isValid());
    }
    grid->setCell(2, 1, QString(), QVariant());
    EXPECT_FALSE(grid->cellValue(2, 1).isValid()) << "an empty cell keeps nothing";
}

// A column is widened to its widest text, the caption's included, and never narrowed; a hidden
// column stays hidden.
TEST_F(FlexGridTest, FitWidensAColumnToItsWidestTextOnly)
{
    const QString wide = QStringLiteral("2026年12月31日 借方金额合计");
    grid->setTextMatrix(5, 1, wide);
    grid->setColWidth(1, 20);
    grid->fitColWidth(1);
    // The width has to exceed the text's own advance, because a cell also needs room for its
    // margins and the grid line.
    EXPECT_GT(grid->colWidth(1), QFontMetrics(grid->font()).horizontalAdvance(wide));
    grid->setTextMatrix(0, 2, wide); // a caption
    grid->fitColWidth(2);
    EXPECT_GT(grid->colWidth(2), QFontMetrics(grid->font()).horizontalAdvance(wide));
    grid->setColWidth(3, 300);
    grid->fitColWidth(3);
    EXPECT_EQ(grid->colWidth(3), 300) << "wide enough: kept";
    // Column 0 holds the row numbers and would have a text to fit, but a width of 0 means hidden,
    // and widening it would bring the column back on the screen.
    grid->setColWidth(0, 0);
    grid->fitColWidth(0);
    EXPECT_EQ(grid->colWidth(0), 0);
}

// A text that the cell holds with a pixel to spare on either side shows whole however narrow its
// column ("17" in a column of 300 twips); a wider one is cut with "…".
TEST_F(FlexGridTest, AShortTextInANarrowColumnShowsWhole)
{
    const QFontMetrics metrics(grid->font());
    const QString two = QStringLiteral("17");
    const QString longer = QStringLiteral("1234567");
    const int advance = metrics.horizontalAdvance(two);
    const struct {
        const char* name;
        QString text;
        int width;
        // The narrowest width that must show the whole text is advance + 3: one pixel on either
        // side and one for the grid line, which belongs to the column but lies outside the cell's
        // rectangle.
        bool whole;
    } cases[] = {
        {"room to spare", two, advance + 20, true},
        {"a pixel on either side and the grid line", two, advance + 3, true},
        {"wider than the cell", longer, metrics.horizontalAdvance(longer) - 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->setColWidth(1, c.width);
        grid->setTextMatrix(2, 1, c.text);
        grid->setTextMatrix(0, 1, c.text); // a caption of the fixed band alike
        // Row 0 is drawn by the fixed band and row 2 by the scrolling cells, so both ways of
        // drawing are held to the same rule.
        for (const int row : {0, 2}) {
            const QString shown = grid->shownText(row, 1);
            if (c.whole) {
                EXPECT_EQ(shown, c.text);
            } else {
                EXPECT_TRUE(shown.endsWith(QStringLiteral("…"))) << shown.toStdString();
            }
        }
        EXPECT_FALSE(host->grab().isNull());
    }
}

TEST_F(FlexGridTest, FixedRowHeightsSizeTheCaptionBand)
{
    // A cell's rectangle is its inside; the grid line below and right of it belongs to its row and column.
    grid->setRowHeight(0, 33);
    // A row of 33 pixels gives a cell of 32 and the line below it, while the next row still begins
    // the full 33 pixels further down.
    EXPECT_EQ(grid->cellRect(0, 0).height(), 32);
    EXPECT_EQ(grid->cellRect(1, 0).top(), grid->cellRect(0, 0).top() + 33);
    // With two fixed rows, row 1 belongs to the band and stays when the cells scroll: row 30 then
    // takes the place directly below it that row 2 had.
    grid->setFixedRows(2);
    EXPECT_EQ(grid->cellRect(2, 0).top(), grid->cellRect(1, 0).top() + grid->rowHeight(1));
    grid->setTopRow(30);
    EXPECT_EQ(grid->cellRect(30, 0).top(), grid->cellRect(1, 0).top() + grid->rowHeight(1));
}

// Two columns of 80 pixels make one cell of 160 less a single grid line, 159. A differing caption
// parts them at once, without setMergeRow() being called again, and the cell is back at 79.
TEST_F(FlexGridTest, EqualCaptionsMergeWhenAsked)
{
    grid->setTextMatrix(0, 1, QStringLiteral("金额"));
    grid->setTextMatrix(0, 2, QStringLiteral("金额"));
    grid->setMergeRow(0, true);
    EXPECT_EQ(grid->cellRect(0, 1).width(), 159);
    grid->setTextMatrix(0, 2, QStringLiteral("数量"));
    EXPECT_EQ(grid->cellRect(0, 1).width(), 79);
}

// The columns of the text drawn in a cell, as the host shows it: from the first to the last
// column with ink, within the cell's borders.
std::pair<int, int> inkIn(const QImage& drawn, const QRect& cell)
{
    // Both ends start at the opposite border and move towards the ink. A cell with no ink
    // therefore returns its full width less one for both gaps, which no check for centred or
    // aligned text should mistake for a narrow gap.
    int first = cell.right();
    int last = cell.left();
    // Two pixels are left out on each side so that the grid lines and the cell's border are not
    // taken for ink.
    const QRect inside = cell.adjusted(2, 2, -2, -2);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(drawn.pixel(x, y)) < 110) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    // What is returned are the blank pixels left and right of the text, not positions: in a cell
    // from 100 to 203 with ink from 104 to 130 they are 4 and 73.
    return {first - cell.left(), cell.right() - last};
}

// 资金日报 showed its account codes and names centred, its fixed columns' cells drawn with the
// headings' alignment: a fixed column's cells are drawn as its column is aligned, and only its
// heading as the fixed rows are.
TEST_F(FlexGridTest, AFixedColumnsCellsStandAsItsColumnUnderTheFixedRowsHeading)
{
    // Columns 0 and 1 are fixed, 2 and 3 scroll, and the sides alternate. So a left and a right
    // aligned column occur in both groups.
    grid->setFixedCols(2);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (int c = 0; c < 4; ++c) {
        grid->setColWidth(c, 105);
        grid->setColAlignment(c, c % 2 == 0 ? left : right);
        grid->setFixedAlignment(c, Qt::AlignCenter);
        grid->setTextMatrix(0, c, QStringLiteral("科目编码"));
        grid->setTextMatrix(1, c, QStringLiteral("1001"));
    }
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(grid->effectiveAlignment(0, c), Qt::Alignment(Qt::AlignCenter));
        EXPECT_EQ(grid->effectiveAlignment(1, c), c % 2 == 0 ? left : right);
    }
    QCoreApplication::processEvents();
    const QImage drawn = host->grab().toImage();
    // cellRect() counts from the grid's corner but the picture is of the host, so the rectangle is
    // shifted by the grid's place in it.
    const auto cell = [this](int row, int col) {
        const QRect r = grid->cellRect(row, col);
        return QRect(grid->mapTo(host.get(), r.topLeft()), r.size());
    };
    // Column 3 is left out of the drawn check: at 105 pixels each, four columns need 420 and the
    // grid is 360 wide, so its right side is cut off.
    for (int c : {0, 1, 2}) {
        SCOPED_TRACE(c);
        const auto [headingLeft, headingRight] = inkIn(drawn, cell(0, c));
        EXPECT_LE(std::abs(headingLeft - headingRight), 3) << "the heading centred";
        const auto [codeLeft, codeRight] = inkIn(drawn, cell(1, c));
        // The short code leaves a gap of less than 10 pixels on its column's side and more than 60
        // on the other; centred text would fail both limits.
        EXPECT_LT(c % 2 == 0 ? codeLeft : codeRight, 10) << "the code at its column's side";
        EXPECT_GT(c % 2 == 0 ? codeRight : codeLeft, 60);
    }
}

// With no alignment set, a text that reads as a number stands right, thousands separator included,
// and other text left. A column's alignment overrides that, and a cell's own overrides the
// column's. A column alignment naming no vertical part is centred vertically.
TEST_F(FlexGridTest, AlignmentOfCellsColumnsAndTheGeneralRule)
{
    grid->setTextMatrix(2, 1, "1,234.50");
    grid->setTextMatrix(2, 2, QStringLiteral("摘要"));
    EXPECT_EQ(grid->effectiveAlignment(2, 1), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(grid->effectiveAlignment(2, 2), Qt::AlignLeft | Qt::AlignVCenter);
    grid->setColAlignment(1, Qt::AlignLeft);
    EXPECT_EQ(grid->effectiveAlignment(2, 1), Qt::AlignLeft | Qt::AlignVCenter);
    grid->setFixedAlignment(1, FlexGrid::flexAlignment(4));
    EXPECT_EQ(grid->effectiveAlignment(0, 1), Qt::AlignHCenter | Qt::AlignVCenter);
    grid->setCellAlignment(2, 1, Qt::AlignRight | Qt::AlignBottom);
    EXPECT_EQ(grid->effectiveAlignment(2, 1), Qt::AlignRight | Qt::AlignBottom);

    EXPECT_EQ(FlexGrid::flexAlignment(0), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(FlexGrid::flexAlignment(1), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(FlexGrid::flexAlignment(7), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(FlexGrid::flexAlignment(9), Qt::Alignment());
}

// A colour never set, or cleared, is an invalid QColor, which is how callers tell it from a chosen
// one. clear() also empties the captions, but the number of rows and the current row stay.
TEST_F(FlexGridTest, CellLooksAreKeptPerCellAndClearedWithTheTexts)
{
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    grid->setCellBackColor(3, 1, Qt::yellow);
    grid->setCellForeColor(3, 1, Qt::blue);
    grid->setCellPicture(3, 2, picture);
    EXPECT_EQ(grid->cellBackColor(3, 1), QColor(Qt::yellow));
    EXPECT_EQ(grid->cellForeColor(3, 1), QColor(Qt::blue));
    EXPECT_FALSE(grid->cellPicture(3, 2).isNull());
    EXPECT_FALSE(grid->cellBackColor(3, 2).isValid());
    grid->setRow(3);
    grid->clear();
    EXPECT_FALSE(grid->cellBackColor(3, 1).isValid());
    EXPECT_TRUE(grid->cellPicture(3, 2).isNull());
    EXPECT_EQ(grid->textMatrix(0, 0), QString());
    EXPECT_EQ(grid->rows(), 60);
    EXPECT_EQ(grid->row(), 3);
}

// Adds a text box and a button as children of the host, siblings of the grid. The editor is a
// member of the derived class and so is destroyed before the host and the widgets it refers to.
class CellEditorTest : public FlexGridTest {
protected:
    void SetUp() override
    {
        // The base runs first, since the widgets below need its host and the editor needs its
        // grid.
        FlexGridTest::SetUp();
        text = new QLineEdit(host.get());
        text->setObjectName("Text1");
        button = new QToolButton(host.get());
        button->setObjectName("ButtonCMD");
        button->resize(17, 16);
        editor = std::make_unique<CellEditor>(*grid, *text, button);
    }

    // The editor's widgets are positioned in the host's coordinates, so a cell's rectangle is
    // moved by the grid's offset before it is compared with them.
    QRect cellOnHost(int row, int col) const
    {
        const QRect r = grid->cellRect(row, col);
        return QRect(grid->mapTo(host.get(), r.topLeft()), r.size());
    }

    QLineEdit* text = nullptr;
    QToolButton* button = nullptr;
    std::unique_ptr<CellEditor> editor;
};

// The box must cover the cell to the pixel and have no frame, so that editing looks as if it
// happened in the cell. The position is checked a second time from cellLeft() and cellTop(), which
// have to agree with cellRect().
TEST_F(CellEditorTest, TextBoxLiesExactlyOverTheCurrentCell)
{
    EXPECT_FALSE(editor->isPlaced());
    grid->setRow(4);
    grid->setCol(2);
    editor->place();
    EXPECT_TRUE(editor->isPlaced());
    EXPECT_EQ(text->geometry(), cellOnHost(4, 2));
    EXPECT_EQ(text->geometry().topLeft(), grid->pos() + QPoint(grid->cellLeft(), grid->cellTop()));
    EXPECT_FALSE(text->hasFrame());
    EXPECT_TRUE(text->hasFocus());
}

// The button keeps the 17 by 16 pixels it was given and is only moved, its last pixel on the
// cell's last pixel. hide() takes away the text box and the button together.
TEST_F(CellEditorTest, ButtonSitsInTheCellsBottomRightCorner)
{
    grid->setRow(2);
    editor->place();
    editor->showButton();
    const QRect cell = cellOnHost(2, 0);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->geometry().bottomRight(), cell.bottomRight());
    EXPECT_EQ(button->size(), QSize(17, 16));
    editor->hide();
    EXPECT_FALSE(text->isVisible());
    EXPECT_FALSE(button->isVisible());
}

// place() is called after the scroll and must use the cell's position on the screen at that time:
// row 12 as the top row lies directly below the caption.
TEST_F(CellEditorTest, PlacementFollowsTheCellAfterScrolling)
{
    grid->setRow(12);
    grid->setTopRow(12);
    editor->place();
    EXPECT_EQ(text->geometry(), cellOnHost(12, 0));
    EXPECT_EQ(text->geometry().top(), grid->pos().y() + grid->cellRect(0, 0).top() + grid->rowHeight(0));
}

TEST_F(CellEditorTest, EditorInsideTheGridItselfIsPlacedToo)
{
    // A box whose parent is the grid already counts in the grid's coordinates, so the cell's
    // rectangle applies without the host's offset. The button may be left out when the editor is
    // made.
    auto* inner = new QLineEdit(grid);
    CellEditor innerEditor(*grid, *inner);
    grid->setRow(3);
    innerEditor.place();
    EXPECT_EQ(inner->geometry(), grid->cellRect(3, 0));
}

// Clipboard text from any program: every row end counts, a last row without one too, and the
// widest row gives the columns.
TEST(ClipSize, RowsAndColumnsOfClipboardText)
{
    struct Case {
        const char* name;
        const char* text;
        int rows;
        int cols;
    };
    // A row end closes a row and does not open another: two spreadsheet rows with CR LF after each
    // count as 2, whereas "a\rb\rc" gives 3 with no end after the last. An empty row between two
    // ends still counts, which makes "a\r\rb\r" 3 rows.
    const Case cases[] = {
        {"nothing", "", 0, 0},
        {"one cell", "a", 1, 1},
        {"spreadsheet rows", "a\tb\r\nc\td\r\n", 2, 2},
        {"rows separated, not ended", "a\rb\rc", 3, 1},
        {"line feeds", "a\tb\tc\nd\n", 2, 3},
        {"the widest row counts", "a\rb\tc\td\re\tf", 3, 3},
        {"an empty row inside", "a\r\rb\r", 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClipSize size = clipSize(QString::fromLatin1(c.text));
        EXPECT_EQ(size.rows, c.rows);
        EXPECT_EQ(size.cols, c.cols);
    }
}

} // namespace
} // namespace qm::ui

namespace qm::ui {
namespace {

// The asset list's layout: 27 headings in one format string, aligned by their first character.
TEST(FlexGridFormat, HeadingsAlignmentsAndWidthsFromOneString)
{
    FlexGrid grid;
    QStringList heads;
    // The first character aligns the column, "<" left, ">" right and "^" centred, and is not part
    // of the caption; nor are the trailing blanks, which are there for the width. Both kinds of
    // heading compared below have two characters and a digit, so only the blanks can make column 0
    // wider than column 1.
    for (int i = 0; i < 27; ++i)
        heads << (i % 3 == 0   ? QStringLiteral("<名称%1   ").arg(i)
                  : i % 3 == 1 ? QStringLiteral(">原值%1").arg(i)
                               : QStringLiteral("^状态%1").arg(i));
    grid.setFormatString(heads.join(u'|'));
    // Stops the test if the columns are not there, since the checks below reach up to column 26.
    ASSERT_EQ(grid.cols(), 27);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("名称0"));
    EXPECT_EQ(grid.textMatrix(0, 26), QStringLiteral("状态26"));
    EXPECT_EQ(grid.colAlignment(0) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(grid.colAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(grid.colAlignment(2) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_GT(grid.colWidth(0), grid.colWidth(1)) << "the blanks of a heading widen its column";
}

TEST(FlexGridFormat, AscendingSortComparesNumbersAsNumbers)
{
    FlexGrid grid;
    grid.setFormatString(QStringLiteral("<编号|>原值"));
    // Only the caption row remains, so the lines added next begin at row 1 and the "9" given a
    // value below is row 2.
    grid.setRows(1);
    for (const char* line : {"00000010\t10", "00000009\t9", "甲\t100", "00000001\t1.5", "乙\t-2"})
        grid.addItem(QString::fromUtf8(line));
    grid.setCell(2, 1, QStringLiteral("9"), 9.0);
    grid.sortAscending(1);
    QStringList order;
    for (int r = 1; r < grid.rows(); ++r)
        order << grid.textMatrix(r, 1);
    // Compared as texts, "10" and "100" would come before "9". The caption is left out of the sort
    // and stays in row 0.
    EXPECT_EQ(order, (QStringList{"-2", "1.5", "9", "10", "100"}));
    // The 9.0 was stored in row 2 and is found in row 3, where the sort has taken its text.
    EXPECT_EQ(grid.cellValue(3, 1), QVariant(9.0)) << "a cell moves with its value";
    grid.sortAscending(0);
    EXPECT_EQ(grid.textMatrix(1, 0), QStringLiteral("00000001"));
    EXPECT_EQ(grid.textMatrix(3, 0), QStringLiteral("00000010"));
    EXPECT_EQ(grid.textMatrix(4, 0), QStringLiteral("乙")) << "texts after numbers, in the order of their characters";
    EXPECT_EQ(grid.textMatrix(5, 0), QStringLiteral("甲"));
}

} // namespace
} // namespace qm::ui
