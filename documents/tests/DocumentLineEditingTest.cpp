/*
 * Drives the bill window through its line grid, cell editor and commands, and checks that cell
 * text, stored line values and totals agree. Tests open a template with bind, mostly by way of
 * enter, which fills the lines through typeInto; they then type, paste, cut, move or delete and
 * read the results back. The grid's current row and column decide which cell is edited, so they
 * are set before MxGrid_Click. Message boxes and pickers are answered by scripted objects, and the
 * questions they received are part of what is checked.
 */
#include "core/SignInContext.h"
#include "platform/testing/LockedWrites.h"
#include "documents/control/yingSK.h"
#include "documents/tests/DocumentWindowsFixture.h"
#include "documents/tests/ScriptedDocumentPickers.h"
#include "platform/ui/ClipboardText.h"
#include "platform/ui/FlexGrid.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QToolButton>
#include <QToolTip>
#include <QtTest/QTest>

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace qm::documents {
namespace {

// The line grid of a sales bill in entry: keys, lines, clipboard and the pickers asked.
class DocumentLineEditingTest : public testing::DocumentWindowsTest {
protected:
    // The work date is a global that the tests pass on to AddNewDanju, so it is fixed here. The
    // template row has to exist before bind names it.
    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        gWorkDate = QDate(2024, 3, 15);
        gUserName = QStringLiteral("演示");
        addType(QStringLiteral("1001"), QStringLiteral("销售单"));
        bill.setPickers(pickers);
    }
    // The columns are written before setMbbianhao names the template, so they are in place
    // whenever the bill reads it. Empty assignments leave the row as addType wrote it.
    void bind(const QString& assignments = {})
    {
        if (!assignments.isEmpty())
            qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcPiaojuLX SET ") + assignments
                                              + QStringLiteral(" WHERE Code = '1001'"));
        bill.setMbbianhao(QStringLiteral("1001"));
        bill.show();
    }
    ui::FlexGrid& grid() { return *bill.findChild<ui::FlexGrid*>(QStringLiteral("MxGrid")); }
    QLineEdit& box(const char* name) { return *bill.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QLineEdit& editor() { return box("Text1"); }
    // Index 0 moves the current line up and 1 moves it down, as in FLMove_Click.
    QToolButton& moveButton(int i) { return *bill.findChild<QToolButton*>(QStringLiteral("FLMove(%1)").arg(i)); }
    // Goes through the editor as a user would: make the cell current, open the editor, fill it,
    // and commit by leaving the cell. setText sends no key events, so the filter on typed
    // characters is passed by and even "x" can be put into a number cell.
    void typeInto(int row, int col, const QString& text)
    {
        grid().setRow(row);
        grid().setCol(col);
        bill.MxGrid_Click();
        editor().setText(text);
        bill.MxGrid_LeaveCell();
    }
    // A new bill whose lines are named as given, each of quantity 1 and price n for line n.
    void enter(const QStringList& goods)
    {
        bind();
        bill.AddNewDanju(gWorkDate);
        for (int n = 1; n <= goods.size(); ++n) {
            if (n > 1)
                bill.AddFL(false);
            typeInto(n, 0, goods[n - 1]);
            typeInto(n, 4, QStringLiteral("1"));
            typeInto(n, 6, QString::number(n));
        }
    }
    QStringList goodsColumn() { return column(grid(), 0); }
    // The handler takes the key code by reference and sets it to 0 when it has used the key. A
    // code that comes back unchanged was left to the editor.
    int key(int code)
    {
        int k = code;
        bill.Text1_KeyDown(k, 0);
        return k;
    }

    // Declared before the bill, which is given these pickers, so that they are destroyed after it.
    testing::ScriptedDocumentPickers pickers;
    yingSK bill;
};

TEST_P(DocumentLineEditingTest, EditorKeysWalkAppendAndDropLines)
{
    enter({QStringLiteral("甲")});
    // Column 9, the remark, is the last column. Key 13 is Enter, 38 is Up and 39 is Right.
    grid().setCol(9);
    bill.MxGrid_Click();
    key(13);
    EXPECT_EQ(bill.DetailCount(), 2) << "Enter on the last column of a line with text appends";
    EXPECT_EQ(grid().row(), 2);
    EXPECT_EQ(grid().col(), 0);
    grid().setCol(9);
    bill.MxGrid_Click();
    key(13);
    EXPECT_EQ(bill.DetailCount(), 2) << "an empty last line appends nothing";
    EXPECT_EQ(grid().row(), 2);
    key(38);
    EXPECT_EQ(bill.DetailCount(), 1) << "Up on an empty last line deletes it";
    EXPECT_TRUE(dialogs.texts().isEmpty()) << "without a question";
    EXPECT_EQ(key(38), 38) << "Up on line 1 does nothing";

    grid().setCol(0);
    bill.MxGrid_Click();
    // The text is one character long. With the caret at 0 Right still has a place to go, so the
    // code comes back as 39 and the column stays. Once end() has put the caret behind the text,
    // the handler uses the key itself and moves to column 1.
    editor().setCursorPosition(0);
    EXPECT_EQ(key(39), 39) << "Right within the text moves the caret only";
    EXPECT_EQ(grid().col(), 0);
    editor().end(false);
    EXPECT_EQ(key(39), 0);
    EXPECT_EQ(grid().col(), 1);
}

TEST_P(DocumentLineEditingTest, NumberCellsTakeDigitsPointAndMinusOnly)
{
    enter({QStringLiteral("甲")});
    // The same keys go to a number cell and to the remark: column 5 keeps only "-1.5", while
    // column 9 keeps everything, which shows that the filter depends on the column.
    const std::pair<int, const char*> cases[] = {{5, "-1.5"}, {9, "a-1.5 x"}};
    for (const auto& [col, kept] : cases) {
        SCOPED_TRACE(col);
        grid().setCol(col);
        bill.MxGrid_Click();
        editor().clear();
        // Real key events are needed, as the filter works on keys and setText would go past it.
        QTest::keyClicks(&editor(), QStringLiteral("a-1.5 x"));
        EXPECT_EQ(editor().text(), QString::fromLatin1(kept));
        // A letter dropped from a number cell says why, beside the cell.
        if (col == 5) {
            EXPECT_EQ(QToolTip::text(), QStringLiteral("盈亏量只能输入数字、小数点和负号。"));
        }
    }
}

// The editing keys reached the cell's filter as control characters and were dropped: Ctrl+A
// then "3900" over a price of 38 gave 383900.
TEST_P(DocumentLineEditingTest, EditingKeysWorkInNumberCells)
{
    enter({QStringLiteral("甲")});
    grid().setCol(6);
    bill.MxGrid_Click();
    editor().setText(QStringLiteral("38"));
    // Ctrl+A has to select the "38", so that the typed digits replace it instead of being added to
    // it.
    QTest::keyClick(&editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&editor(), QStringLiteral("3900"));
    EXPECT_EQ(editor().text(), QStringLiteral("3900"));
    QTest::keyClick(&editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&editor(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ui::clipboardText(), QStringLiteral("3900"));
    QTest::keyClick(&editor(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(editor().text(), QString());
    // After the cut nothing is selected, so the second paste lands behind the first: 3900 twice
    // gives 39003900. It also shows that a paste leaves the clipboard filled.
    QTest::keyClick(&editor(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor().text(), QStringLiteral("39003900"));
    EXPECT_TRUE(QToolTip::text().isEmpty() || !QToolTip::isVisible()) << "no complaint about a typed letter";
}

TEST_P(DocumentLineEditingTest, InsertingMovesTheLinesBelowDown)
{
    enter({"一", "二", "三", "四", "五"});
    grid().setMaximumHeight(grid().rowHeight(1) * 4); // fewer rows shown than the document holds
    // Lets the new height take effect before the inserts, which are checked against the first row
    // shown.
    QCoreApplication::processEvents();
    grid().setRow(3);
    bill.AddFL();
    EXPECT_EQ(goodsColumn(), (QStringList{"一", "二", "", "三", "四", "五"}));
    EXPECT_EQ(bill.PingZhong(4), QStringLiteral("三"));
    EXPECT_EQ(bill.DJ(4).plainText(), QStringLiteral("3")) << "a line moves with all its values";
    EXPECT_EQ(bill.DJ(3).plainText(), QStringLiteral("0"));
    EXPECT_EQ(grid().row(), 3);
    EXPECT_EQ(grid().col(), 0);
    EXPECT_EQ(grid().topRow(), 1);
    bill.AddFL();
    bill.AddFL();
    // Five lines entered and three inserted make eight.
    EXPECT_EQ(bill.DetailCount(), 8);
    EXPECT_EQ(grid().topRow(), 3);
}

TEST_P(DocumentLineEditingTest, DeletingAsksAndKeepsTheLastLine)
{
    enter({QStringLiteral("甲")});
    // Yes is ready as the answer, yet the only line must stay: a document keeps at least one line
    // whatever the user confirms.
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要删除 第<1>行 分录吗？"));
    bill.DelFL();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("最后一条分录不允许删除!"));
    EXPECT_EQ(bill.DetailCount(), 1);

    bill.AddFL(false);
    typeInto(2, 0, QStringLiteral("乙"));
    typeInto(2, 4, QStringLiteral("2"));
    typeInto(2, 6, QStringLiteral("4"));
    EXPECT_EQ(box("TxtHjJE").text(), QStringLiteral("9.00"));
    dialogs.answer(ui::Answer::No);
    bill.DelFL();
    EXPECT_EQ(bill.DetailCount(), 2);
    dialogs.answer(ui::Answer::Yes);
    bill.DelFL();
    EXPECT_EQ(goodsColumn(), QStringList{"甲"});
    EXPECT_EQ(box("TxtHjSL").text(), QStringLiteral("1.0000"));
    EXPECT_EQ(box("TxtHjJE").text(), QStringLiteral("1.0000"));
    // The deleted line was the current one, so the current row has to fall back to a line that
    // still exists.
    EXPECT_EQ(grid().row(), 1);
}

TEST_P(DocumentLineEditingTest, LinesMoveWholeAndTheButtonsFollow)
{
    enter({QStringLiteral("甲"), QStringLiteral("乙")});
    grid().setRow(1);
    bill.FLMove_Click(0);
    EXPECT_FALSE(moveButton(0).isEnabled());
    EXPECT_EQ(goodsColumn(), (QStringList{"甲", "乙"}));
    // The current row follows the moved line to row 2, so repeated clicks carry the same line on.
    // The button for the way back becomes available with it.
    bill.FLMove_Click(1);
    EXPECT_TRUE(moveButton(0).isEnabled());
    EXPECT_EQ(goodsColumn(), (QStringList{"乙", "甲"}));
    // The price of 1 has gone along with the goods, both in the stored line and in its cell.
    EXPECT_EQ(bill.DJ(2).plainText(), QStringLiteral("1"));
    EXPECT_EQ(grid().textMatrix(2, 6), QStringLiteral("1"));
    EXPECT_EQ(grid().row(), 2);
    bill.FLMove_Click(1);
    EXPECT_FALSE(moveButton(1).isEnabled());
    EXPECT_EQ(goodsColumn(), (QStringList{"乙", "甲"}));
}

TEST_P(DocumentLineEditingTest, PastedBlocksFillCellsAndLines)
{
    struct Case {
        const char* name;
        int row;
        int col;
        const char* text;
        QStringList goods; // column 0 afterwards
        int lines;
        int width;
        const char* cells;      // the first pasted row, `width` cells from the pasted column
        const char* quantities; // SL of every line
    };
    const Case cases[] = {
        // A letter pasted into a number cell is no number: the cell shows the 0 the line holds.
        {"4 tabs and 2 CRs at column 2", 1, 2, "a\tb\tc\rd\te\tf\r", {"甲", "乙", "丙"}, 3, 4, "a|b|0.000|", "0|0|1"},
        {"no CR: one row", 1, 2, "a\tb\tc", {"甲", "乙", "丙"}, 3, 4, "a|b|0.000|", "0|1|1"},
        {"12 columns from column 0",
         1,
         0,
         "0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\r",
         {"0", "乙", "丙"},
         3,
         10,
         "0|1|2|3|4.000|5.000|6|7.0000000|8.00|9",
         "4|1|1"}, // the goods cells written again show the price
        {"3 rows separated, the last without an end", 3, 0, "x\ry\rz", {"甲", "乙", "x", "y", "z"}, 5, 4, "x|||", "1|1|1|0|0"},
        {"rows ended by LF; grouped, lettered and unit numbers",
         3,
         4,
         "1,234.5\nabc\n12kg",
         {"甲", "乙", "丙", "", ""},
         5,
         1,
         "1234.500",
         "1|1|1234.5|0|12"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        // Ends the entry the previous case left open, so that enter starts from a new bill with
        // three known lines.
        bill.CancelEdit();
        enter({QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")});
        ui::setClipboardText(QString::fromUtf8(t.text));
        grid().setRow(t.row);
        grid().setCol(t.col);
        bill.paste_Click();
        EXPECT_EQ(goodsColumn(), t.goods);
        EXPECT_EQ(bill.DetailCount(), t.lines);
        // Only the first pasted row is read back cell by cell; the quantities below cover the
        // other lines, including those the paste must not touch.
        QStringList cells;
        for (int c = t.col; c < t.col + t.width; ++c)
            cells << grid().textMatrix(t.row, c);
        EXPECT_EQ(cells.join(u'|'), QString::fromUtf8(t.cells));
        QStringList quantities;
        for (int n = 1; n <= bill.DetailCount(); ++n)
            quantities << bill.SL(n).plainText();
        EXPECT_EQ(quantities.join(u'|'), QString::fromLatin1(t.quantities));
        for (int n = 1; n <= bill.DetailCount(); ++n)
            EXPECT_EQ(bill.BeiZhu(n), grid().textMatrix(n, 9)) << "the remark stored is the remark pasted";
    }
}

// A number pasted is stored as the same number typed, and its cell shows what is stored: 0.009
// pasted into the amount is 0.01 on screen as in the line (it used to show 0.009), and the check
// sees that.
TEST_P(DocumentLineEditingTest, PastedNumbersAreStoredAsTypedOnesAndShowWhatIsStored)
{
    // Quantities and gains keep three places, prices seven and amounts two. A half goes to the
    // even neighbour: 0.005 lies between 0.00 and 0.01 and becomes 0.00, while 0.009 is nearer to
    // 0.01.
    const struct {
        const char* name;
        int col;
        const char* text;
        const char* shown;
    } cases[] = {
        {"amount below a fen", 8, "0.009", "0.01"},
        {"amount of half a fen, to even", 8, "0.005", "0.00"},
        {"grouped amount", 8, "1,234.567", "1234.57"},
        {"quantity past its places", 4, "2.00049", "2.000"},
        {"negative gain or loss", 5, "-1.5", "-1.500"},
        {"price past its places", 6, "3.141592653", "3.1415927"},
        {"bonus price of half a unit, to even", 7, "0.00000005", "0.0000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bill.CancelEdit();
        enter({QStringLiteral("甲"), QStringLiteral("乙")});
        typeInto(1, c.col, QString(QString::fromLatin1(c.text)).remove(u','));
        ui::setClipboardText(QString::fromLatin1(c.text));
        grid().setRow(2);
        grid().setCol(c.col);
        bill.paste_Click();
        EXPECT_EQ(grid().textMatrix(2, c.col), QString::fromLatin1(c.shown));
        // Picks the getter that belongs to the column under test, so that one comparison serves
        // each case. fixedText gives the full number of places, as the cell does.
        const auto stored = [&](int n) {
            switch (c.col) {
            case 4: return bill.SL(n).fixedText();
            case 5: return bill.YK(n).fixedText();
            case 6: return bill.DJ(n).fixedText();
            case 7: return bill.JCJG(n).fixedText();
            default: return bill.JinE(n).fixedText();
            }
        };
        EXPECT_EQ(stored(2), QString::fromLatin1(c.shown));
        // The check against the shown text cannot replace this one: it is the typed line that
        // proves both ways round alike.
        EXPECT_EQ(stored(2), stored(1)) << "stored as typed";
    }
}

// A typed number's cell shows what its line stores, halves to even as a pasted one: 0.005 typed
// into the amount is 0.00 on screen as in the line (it used to show 0.01 over a stored 0.00).
// Each text is typed into the amount, the quantity, the price and the bonus price in turn.
// A click on the grid that leaves the cell current (below the last line) used to fill the open
// editor from the line again, dropping what was typed into it without a word.
TEST_P(DocumentLineEditingTest, AClickBelowTheLinesKeepsWhatTheOpenEditorHolds)
{
    enter({QStringLiteral("甲")});
    grid().setCol(4);
    bill.MxGrid_Click();
    // Selects the old quantity first, so that the editor holds just "7", which differs from the 1
    // stored in the line. A refill from the line would therefore show.
    QTest::keyClick(&editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&editor(), QStringLiteral("7"));
    ui::FlexGrid& g = grid();
    // Four pixels under the bottom edge of the last row, inside the viewport but on no cell.
    const int below = g.rowViewportPosition(g.rows() - 1) + g.rowHeight(g.rows() - 1) + 4;
    // If the grid had no room there, the click would not test an empty area, so the test stops
    // here.
    ASSERT_LT(below, g.viewport()->height()) << "the grid has room below its lines";
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(10, below));
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 4);
    EXPECT_FALSE(editor().isHidden());
    EXPECT_EQ(editor().text(), QStringLiteral("7"));
    // Only now is the text committed; until then the line still held its old quantity.
    bill.MxGrid_LeaveCell();
    EXPECT_EQ(bill.SL(1).fixedText(), QStringLiteral("7.000"));
}

TEST_P(DocumentLineEditingTest, TypedNumbersShowWhatIsStored)
{
    // Functions and not values, because each has to read the line after the text was typed. The
    // key is the column, the same one that is typed into.
    const std::map<int, std::function<QString()>> storedIn = {
        {4, [this] { return bill.SL(1).fixedText(); }},
        {6, [this] { return bill.DJ(1).fixedText(); }},
        {7, [this] { return bill.JCJG(1).fixedText(); }},
        {8, [this] { return bill.JinE(1).fixedText(); }},
    };
    const QStringList texts = {QStringLiteral("0.005"),  QStringLiteral("0.015"),       QStringLiteral("-0.025"),
                               QStringLiteral("2.0005"), QStringLiteral("3.141592653"), QStringLiteral("0.00000005")};
    // Belongs to texts by index and is compared for the amount column only. 0.015 and -0.025 are
    // halves that go to the even 0.02 and -0.02. For the other columns it is enough that cell and
    // line agree.
    const QStringList amounts = {QStringLiteral("0.00"), QStringLiteral("0.02"), QStringLiteral("-0.02"),
                                 QStringLiteral("2.00"), QStringLiteral("3.14"), QStringLiteral("0.00")};
    for (const auto& [col, stored] : storedIn) {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(QStringLiteral("column %1, %2").arg(col).arg(texts[i]).toStdString());
            // Each pair of column and text starts from a new bill, as one typed number may change
            // other cells of its line.
            bill.CancelEdit();
            enter({QStringLiteral("甲")});
            typeInto(1, col, texts[i]);
            EXPECT_EQ(grid().textMatrix(1, col), stored());
            if (col == 8) {
                EXPECT_EQ(stored(), amounts[i]);
            }
        }
    }
}

// A typed, pasted or computed number keeps the value its line holds beside the text; a text that
// is no number keeps none, and a cut cell keeps nothing behind.
TEST_P(DocumentLineEditingTest, NumberCellsKeepTheValuesTheirLinesHold)
{
    const struct {
        const char* name;
        int col;
        const char* text;
        bool paste;
    } cases[] = {
        {"typed quantity", 4, "2.5", false},
        {"typed gain or loss", 5, "-1.25", false},
        {"typed price past its places", 6, "3.141592653", false},
        {"typed amount", 8, "12.34", false},
        {"pasted grouped amount", 8, "1,234.567", true},
        {"pasted quantity", 4, "7", true},
        {"typed text that is no number", 8, "x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bill.CancelEdit();
        enter({QStringLiteral("甲")});
        if (c.paste) {
            ui::setClipboardText(QString::fromLatin1(c.text));
            grid().setRow(1);
            grid().setCol(c.col);
            bill.paste_Click();
        } else {
            typeInto(1, c.col, QString::fromLatin1(c.text));
        }
        // Gives nullopt when the cell has no value beside its text, otherwise the value's text by
        // whichever of the three number types it has. A value of another type gives "?", so it
        // fails the comparison and is not taken for an empty cell.
        const auto kept = [&](int col) -> std::optional<QString> {
            const QVariant v = grid().cellValue(1, col);
            if (!v.isValid())
                return std::nullopt;
            if (const auto q = grid().cellAs<core::Quantity>(1, col))
                return q->fixedText();
            if (const auto p = grid().cellAs<core::UnitPrice>(1, col))
                return p->fixedText();
            if (const auto m = grid().cellAs<core::Money>(1, col))
                return m->fixedText();
            return QStringLiteral("?");
        };
        const auto stored = [&](int col) {
            switch (col) {
            case 4: return bill.SL(1).fixedText();
            case 5: return bill.YK(1).fixedText();
            case 6: return bill.DJ(1).fixedText();
            case 7: return bill.JCJG(1).fixedText();
            default: return bill.JinE(1).fixedText();
            }
        };
        // The single text that is no number must leave the cell without a value, even though the
        // line has an amount to return.
        const bool number = QString::fromLatin1(c.text) != u"x";
        EXPECT_EQ(kept(c.col), number ? std::optional(stored(c.col)) : std::nullopt);
        // Typing into another number cell works out the amount again, and that cell must get a
        // value as well: quantity 2.5 at price 1 makes 2.50.
        if (c.col != 8 && !c.paste) {
            EXPECT_EQ(kept(8), stored(8)) << "the amount computed from the line";
        }
    }
    grid().setRow(1);
    grid().setCol(4);
    grid().setRowSel(1);
    grid().setColSel(8);
    bill.cut_Click();
    for (int col = 4; col <= 8; ++col)
        EXPECT_FALSE(grid().cellValue(1, col).isValid()) << col;
}

// A number that nothing of its line holds (an amount of 17 digits, a quantity whose amount no
// amount holds) stays in its cell as typed, the editor over it with the text selected, whatever
// key, click or command would have left it: the line keeps its amount and the totals theirs, so
// that the next keys put it right. The cell used to be emptied and the editor moved on.
TEST_P(DocumentLineEditingTest, ARefusedNumberStaysAsTypedWithTheEditorOverIt)
{
    // Seventeen digits before the point, more than an amount can hold.
    const QString tooLarge = QStringLiteral("12345678901234567");
    enter({QStringLiteral("甲")});
    const struct {
        const char* name;
        int col;
        QString typed;
        std::function<void()> leave;
    } cases[] = {
        {"Enter", 8, tooLarge, [this] { QTest::keyClick(&editor(), Qt::Key_Return); }},
        {"Right at the text's end", 8, tooLarge, [this] { QTest::keyClick(&editor(), Qt::Key_Right); }},
        {"Left", 8, tooLarge, [this] { QTest::keyClick(&editor(), Qt::Key_Left); }},
        {"Down on the last line", 8, tooLarge, [this] { QTest::keyClick(&editor(), Qt::Key_Down); }},
        {"a click on another cell", 8, tooLarge, [this] { clickCell(grid(), 1, 2); }},
        // The program's message is modal: the click's release goes to it, and the grid never
        // hears the click.
        {"a click whose release the message took", 8, tooLarge,
         [this] {
             // Only the press is sent and no release follows. processEvents runs whatever the
             // press left waiting, so the refusal has to be complete without the rest of the
             // click.
             QTest::mousePress(grid().viewport(), Qt::LeftButton, {},
                               grid().viewport()->mapFrom(&grid(), grid().cellRect(1, 2).center()));
             QCoreApplication::processEvents();
         }},
        {"adding a line", 8, tooLarge, [this] { bill.AddFL(false); }},
        {"deleting a line", 8, tooLarge, [this] { bill.DelFL(false); }},
        {"the check before a save", 8, tooLarge, [this] { EXPECT_FALSE(bill.Checkdanju()); }},
        {"a quantity whose amount no amount holds", 4, QStringLiteral("99999999999"), // at a price of 1000
         [this] { QTest::keyClick(&editor(), Qt::Key_Return); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The amount is typed last, as a new quantity or price would work it out again. Its 5
        // differs from 1 x 1000, so an amount computed by mistake during the refusal would be
        // noticed. Retyping all three also undoes the 7 left by the case before.
        typeInto(1, 4, QStringLiteral("1"));
        typeInto(1, 6, QStringLiteral("1000"));
        typeInto(1, 8, QStringLiteral("5"));
        const core::Money total = core::Money::fromText(box("TxtHjJE").text());
        grid().setRow(1);
        grid().setCol(c.col);
        bill.MxGrid_Click();
        // The text is put in without leaving the cell, because the way of leaving is what each
        // case supplies.
        editor().setText(c.typed);
        // Drops messages of earlier cases, so that the count below is that of this one attempt.
        dialogs.clearShown();
        c.leave();
        // Exactly one message: one action may try to leave the cell by more than one path, and the
        // user must not be told twice. The assertion also guards the index used next.
        ASSERT_EQ(dialogs.texts().size(), 1);
        EXPECT_TRUE(dialogs.texts()[0].contains(QStringLiteral("超出范围"))) << dialogs.texts()[0].toStdString();
        EXPECT_EQ(grid().row(), 1);
        EXPECT_EQ(grid().col(), c.col);
        EXPECT_TRUE(editor().isVisible());
        // The whole text has to be selected, or the 7 typed below would be added to the refused
        // number instead of replacing it.
        EXPECT_EQ(editor().selectedText(), c.typed);
        EXPECT_EQ(grid().textMatrix(1, c.col), c.typed) << "the cell shows what was typed";
        EXPECT_EQ(bill.DetailCount(), 1);
        EXPECT_EQ(bill.JinE(1).plainText(), QStringLiteral("5"));
        EXPECT_TRUE(bill.SL(1) == core::Quantity::fromText(QStringLiteral("1")));
        EXPECT_EQ(core::Money::fromText(box("TxtHjJE").text()), total);
        // What comes next is typed into that cell.
        QTest::keyClicks(&editor(), QStringLiteral("7"));
        QTest::keyClick(&editor(), Qt::Key_Return);
        // The corrected number is accepted and Enter moves on as usual, from 8 to 9 or from 4 to
        // 5, so the refusal leaves no state behind that blocks the cell.
        EXPECT_EQ(grid().col(), c.col + 1);
        EXPECT_EQ(c.col == 8 ? bill.JinE(1).plainText() : bill.SL(1).plainText(), QStringLiteral("7"));
    }
}

// The editor that goes without a commit (a scroll) takes the refused text with it: the cell shows
// its line's amount again.
TEST_P(DocumentLineEditingTest, AScrollDropsARefusedNumber)
{
    enter({QStringLiteral("甲")});
    typeInto(1, 8, QStringLiteral("5"));
    const QString shown = grid().textMatrix(1, 8);
    grid().setRow(1);
    grid().setCol(8);
    bill.MxGrid_Click();
    editor().setText(QStringLiteral("12345678901234567"));
    // Enter is refused first, which leaves the cell showing the large number. The visible editor
    // confirms that state before the scroll is tried.
    QTest::keyClick(&editor(), Qt::Key_Return);
    ASSERT_TRUE(editor().isVisible());
    bill.MxGrid_Scroll();
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(grid().textMatrix(1, 8), shown);
    // The value kept beside the text has to match the line again, not just the text shown.
    EXPECT_EQ(grid().cellAs<core::Money>(1, 8), bill.JinE(1));
    // With the refused text gone, leaving the cell must work: the current column becomes 2 and is
    // not drawn back to 8.
    clickCell(grid(), 1, 2);
    EXPECT_EQ(grid().col(), 2) << "nothing comes back";
}

// The line grid is laid once: nothing typed, computed or looked up while a line is entered moves a
// column (a price shown to its seven places used to widen 单价, moving every later column under
// the user's mouse). A document shown widens the columns its numbers need.
TEST_P(DocumentLineEditingTest, NoColumnMovesWhileALineIsEntered)
{
    enter({QStringLiteral("甲")});
    const auto widths = [this] {
        QVector<int> out;
        for (int c = 0; c < grid().cols(); ++c)
            out << grid().colWidth(c);
        return out;
    };
    // Taken after the first line is in, so that what follows is measured against the layout the
    // user already sees.
    const QVector<int> laid = widths();
    typeInto(1, 6, QStringLiteral("3850.12345678"));
    typeInto(1, 4, QStringLiteral("123456.789"));
    typeInto(1, 7, QStringLiteral("-1.5"));
    // The long price is shown to seven places, so the unchanged widths below are not due to a
    // shortened text.
    EXPECT_EQ(grid().textMatrix(1, 6), QStringLiteral("3850.1234568"));
    EXPECT_EQ(widths(), laid);

    addDocument(true, 1, QStringLiteral("1001"), QStringLiteral("XS-1"));
    // The line is written straight into the table under document number 1, the one SetDisplayDanJu
    // is asked for. Its numbers are long, so that the quantity, price and amount columns have to
    // make room.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO jxcXiaoShouChild (AutoNum, RowCounts, pingzhong, ShuLiang, DanJia, jine) "
                       "VALUES (1, 1, '甲', 123456.789, 3850.1234568, 475319872.35)"));
    bill.CancelEdit();
    bill.SetDisplayDanJu(1);
    // Without its line the grid would have no long numbers to measure, and the width checks would
    // prove nothing.
    ASSERT_EQ(bill.DetailCount(), 1);
    // Measured in the grid's own font; the column must be wider than the text, not merely equal to
    // it.
    const QFontMetrics metrics(grid().font());
    for (const int col : {4, 6, 8})
        EXPECT_LT(metrics.horizontalAdvance(grid().textMatrix(1, col)), grid().colWidth(col))
            << grid().textMatrix(1, col).toStdString() << ": the numbers of a document shown show whole";
}

TEST_P(DocumentLineEditingTest, CutEmptiesTheLinesAndLowersTheTotals)
{
    enter({QStringLiteral("甲"), QStringLiteral("乙")});
    EXPECT_EQ(box("TxtHjJE").text(), QStringLiteral("3.00"));
    grid().setRow(2);
    grid().setCol(4);
    grid().setRowSel(2);
    grid().setColSel(8);
    bill.cut_Click();
    // Columns 4 to 8 are joined by tabs and the row ends with CR, the form that paste reads.
    // Columns 5 and 7 were never filled and come out empty.
    EXPECT_EQ(ui::clipboardText(), QStringLiteral("1.000\t\t2.0000000\t\t2.00\r"));
    EXPECT_EQ(bill.SL(2).plainText(), QStringLiteral("0"));
    EXPECT_EQ(bill.JinE(2).plainText(), QStringLiteral("0"));
    // The cell is emptied and does not show 0.00, although the line now stores 0.
    EXPECT_EQ(grid().textMatrix(2, 8), QString());
    // The total falls from 3 to 1 by the 2 that was cut, and the quantity from 2 to 1.
    EXPECT_EQ(box("TxtHjJE").text(), QStringLiteral("1.00"));
    EXPECT_EQ(box("TxtHjSL").text(), QStringLiteral("1.000"));
}

TEST_P(DocumentLineEditingTest, CutAndPasteChangeNothingWhileBrowsing)
{
    enter({QStringLiteral("甲")});
    // Puts the bill from entry into browsing; the commands are called directly, so they must
    // refuse by themselves.
    bill.EditDanju(false);
    ui::setClipboardText(QStringLiteral("乙\r"));
    grid().setRow(1);
    grid().setCol(0);
    bill.paste_Click();
    bill.cut_Click();
    EXPECT_EQ(goodsColumn(), QStringList{"甲"});
    EXPECT_EQ(bill.PingZhong(1), QStringLiteral("甲"));
    // The cut must not copy either: the clipboard still holds the text put there for the paste.
    EXPECT_EQ(ui::clipboardText(), QStringLiteral("乙\r"));
}

TEST_P(DocumentLineEditingTest, NonStockGoodsAreRefusedOnAHeaderWarehouse)
{
    // Places the warehouse on the header, the setting under which the picked goods are refused.
    bind(QStringLiteral("CKGL = 1, CKGL_dir = 1"));
    bill.AddNewDanju(gWorkDate);
    typeInto(1, 0, QStringLiteral("自由货"));
    typeInto(1, 4, QStringLiteral("3"));
    // The picker does return a row, so the refusal comes from the bill and not from a cancelled
    // choice. Nothing of that row may reach the line.
    pickers.goods = [](const GoodsCondition&) -> std::optional<QStringList> {
        return QStringList{"A0001", "散货", "6900", "SH", "大", "X1", "斤", "注", "1", "2", "10", "False"};
    };
    // ButtonCMD asks for what the current cell needs, so the goods column has to be current.
    grid().setCol(0);
    bill.MxGrid_Click();
    bill.ButtonCMD_Click();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("仓库核算票据，商品为非库存类！"));
    // Name, quantity and cell text are all as before the pick; the line is not half overwritten.
    EXPECT_EQ(bill.PingZhong(1), QStringLiteral("自由货"));
    EXPECT_EQ(bill.SL(1).plainText(), QStringLiteral("3"));
    EXPECT_EQ(grid().textMatrix(1, 4), QStringLiteral("3.000"));
    EXPECT_TRUE(editor().isEnabled());
    // A price of 2 on the kept quantity of 3 gives 6, which also proves that the old quantity
    // still counts.
    typeInto(1, 6, QStringLiteral("2"));
    EXPECT_EQ(bill.JinE(1).plainText(), QStringLiteral("6")) << "a cell can be edited next";
}

TEST_P(DocumentLineEditingTest, EmptyValuesAreAskedForInTheirOrder)
{
    addDimension(QStringLiteral("dimdept"), QStringLiteral("部门"));
    addDimension(QStringLiteral("dimarea"), QStringLiteral("地区"));
    // Placements are mixed on purpose: warehouse, bank account and dimdept go to the header,
    // project, partner and dimarea to the lines.
    bind(QStringLiteral("DDlr = 1, DDcode = '1001', DDName = '销售单', CKGL = 1, CKGL_dir = 1, WLDW = 1, wldw_dir = 0, "
                        "YHkm = 1, yhkm_dir = 1, xmhs = 1, xmhs_dir = 0, dimdept = 1, dimdept_dir = 1, "
                        "dimarea = 1, dimarea_dir = 0"));
    bill.AddNewDanju(gWorkDate);
    // The source document is asked for first, then the header values, then those of the line. On
    // both sides the registered dimension comes after the built-in values.
    EXPECT_EQ(pickers.asked, (QStringList{"jxcXiaoShouMaster|1001|销售收款", "DBck_ID||仓库选择", "Category||银行科目",
                                          "dimdept||部门", "XMHS_ID||项目核算", "IDWldw||往来核算", "dimarea||地区"}));
    // Forgets the first round, so that the second comparison covers only what AddFL asks. The
    // header values are asked for again along with those of the line.
    pickers.asked.clear();
    bill.AddFL();
    EXPECT_EQ(pickers.asked, (QStringList{"jxcXiaoShouMaster|1001|销售收款", "DBck_ID||仓库选择", "Category||银行科目",
                                          "dimdept||部门", "XMHS_ID||项目核算", "IDWldw||往来核算", "dimarea||地区"}));
}

} // namespace

QM_INSTANTIATE_WIDGET_SUITE(DocumentLineEditingTest);

} // namespace qm::documents
