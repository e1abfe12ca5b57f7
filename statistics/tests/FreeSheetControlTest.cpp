/*
 * Drives a bdsJCTJB sheet control, whose rows the user adds, deletes, moves and pastes freely, and
 * checks its getters, painted grid and buttons after each action. The fixture stores a type and
 * its indicators, binds the control, and newSheet or sheetOfRows brings it into edit mode. Cells
 * are filled by openCell followed by enter, as a user would click and type. Row 0 of the C_
 * getters is a prototype for new rows, so real rows count from 1. Prompts take their answers from
 * pickers and dialogs, which must be filled beforehand.
 */
#include "core/SignInContext.h"
#include "platform/testing/LockedWrites.h"
#include "platform/ui/ClipboardText.h"
#include "platform/ui/FlexGrid.h"
#include "schema/DimensionRegistry.h"
#include "statistics/entry/SheetStore.h"
#include "statistics/sheet/bdsJCTJB.h"
#include "statistics/tests/SheetControlFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace qm::statistics {
namespace {

using testing::ScriptedSheetPickers;
using Part = SheetPart::Kind;

// The ids 3 and 5 are what B_FZBZID and C_FZBZID report once these choices have been taken.
const ItemChoice kFinance{QStringLiteral("3"), QStringLiteral("财务部"), {}};
const ItemChoice kEastShop{QStringLiteral("5"), QStringLiteral("东门店"), {}};

// A free type F1 with the department (部门) on the sheet and the shop (门店) on each row, the
// indicators 原煤产量 (YMCL) and 原煤销量 (YMXL) and the flag 企业代码 of length 6; the free
// control bound to it, shown offscreen. newSheet() starts a sheet with both prompts answered.
class FreeSheetControlTest : public testing::SheetControlTest {
protected:
    void SetUp() override
    {
        SheetControlTest::SetUp();
        // XBM_FZ has its _dir switch set, which puts it on the sheet. XMD_FZ has none and so goes
        // on each row.
        addType(QStringLiteral("F1"), 2,
                QStringLiteral("XBM_FZ = 1, XBM_FZ_dir = 1, XMD_FZ = 1, BHSign1 = 'zy', BHSign2 = 'yyyymm', "
                               "BHSign3 = '-', BHSign4 = '0000'"));
        addItem(QStringLiteral("A0001"), QStringLiteral("原煤产量"), 0, true, false, QStringLiteral("YMCL"));
        addItem(QStringLiteral("A0002"), QStringLiteral("原煤销量"), 0, true, false, QStringLiteral("YMXL"));
        const int flagId = addItem(QStringLiteral("A0004"), QStringLiteral("企业代码"), 0);
        // Turns the third item from an indicator into a flag: no value columns, and a text of
        // length 6 that is entered in column 7 instead.
        qm::testing::locked(db()).execute(
            QStringLiteral("UPDATE sldgZHiBiao SET Tjzb = 0, ValuTYPE = 0, Tjbzllen = 6 WHERE ID = ?"), {flagId});
        c = makeControl();
        c->setMbbianhao(QStringLiteral("F1"));
    }
    void TearDown() override
    {
        c.reset();
        SheetControlTest::TearDown();
    }
    // Builds a control with connection and pickers but no type, so that a test can open a second
    // one beside c and bind it itself.
    std::unique_ptr<bdsJCTJB> makeControl()
    {
        auto control = std::make_unique<bdsJCTJB>();
        control->setConnection(db());
        control->setPickers(pickers);
        control->show();
        return control;
    }
    // The queue order matters: the sheet's department is asked first, then the shop of row 1. The
    // record of prompts is cleared afterwards, so a test sees only those its own steps cause.
    void newSheet()
    {
        pickers.items = {kFinance, kEastShop};
        ASSERT_TRUE(c->AddNewbaobiao(gWorkDate));
        pickers.asked.clear();
    }
    // A new sheet of `rows` rows, row n coded "r<n>" (a column of free text), every shop chosen.
    void sheetOfRows(int rows)
    {
        newSheet();
        // Starts at 2 because a new sheet already has its first row. Each added row asks for its
        // shop, so one choice is queued before each call.
        for (int n = 2; n <= rows; ++n) {
            pickers.items = {kEastShop};
            c->AddFL(false);
        }
        for (int n = 1; n <= rows; ++n) {
            openCell(n, 1);
            enter(QStringLiteral("r%1").arg(n));
        }
    }
    ui::FlexGrid& free() { return grid(*c, "ZYMxGrid"); }
    QLineEdit& editor() { return part<QLineEdit>(*c, QStringLiteral("Text2")); }
    QToolButton& move(int index) { return part<QToolButton>(*c, QStringLiteral("FLMove(%1)").arg(index)); }
    void enter(const QString& text)
    {
        // A closed column opens no editor. Without this check the text would go into a hidden
        // field and the test would fail later, at a place that tells less.
        ASSERT_FALSE(editor().isHidden());
        editor().setText(text);
        QTest::keyClick(&editor(), Qt::Key_Return);
    }
    // Sets the current cell before the click, since the click works on that cell. Changing the row
    // also refreshes the row grouping grid.
    void openCell(int row, int col)
    {
        free().setRow(row);
        free().setCol(col);
        c->Grid_Click(Part::Free);
    }
    // Collects column 1 of all rows. The codes serve as row names, so one comparison shows the
    // order, the count and any row that was added or lost.
    QStringList codes()
    {
        QStringList out;
        for (int n = 1; n <= c->C_DetailCount(); ++n)
            out << c->C_Zhibiao_bm(n);
        return out;
    }

    ScriptedSheetPickers pickers;
    std::unique_ptr<bdsJCTJB> c;
};

TEST_P(FreeSheetControlTest, TheKindShowsOneFreeGridUnderItsOwnTitle)
{
    // This control has neither a connection nor a type, so it shows what the kind itself sets up
    // before any data is read.
    bdsJCTJB fresh;
    EXPECT_EQ(label(fresh, "LblpzBT"), QStringLiteral("自由统计表"));
    EXPECT_EQ(fresh.Mbbh(), QStringLiteral("未选模板..."));
    EXPECT_EQ(fresh.policy(), SheetLayout::fromJichuBS(2));

    // The type's name is used as it stands. The fixed control would add 表 to the same name.
    EXPECT_EQ(label(*c, "LblpzBT"), QStringLiteral("工业表F1"));
    EXPECT_TRUE(grid(*c, "GdMxGrid").isHidden());
    EXPECT_FALSE(free().isHidden());
    // The four value columns and their totals take the type's third and fourth captions.
    const std::array<const char*, 4> labels = {"Label3", "Label4", "Label6", "Label7"};
    const QStringList headings = {QStringLiteral("本期数量"), QStringLiteral("本期金额"), QStringLiteral("同期数量"),
                                  QStringLiteral("同期金额")};
    for (int i = 0; i < 4; ++i) {
        // Grid row 0 holds the headings, and the four value columns start at column 3.
        EXPECT_EQ(free().textMatrix(0, 3 + i), headings[i]);
        EXPECT_EQ(label(*c, labels[i]), headings[i]);
    }

    // One menu of the grid, its items on the common keys.
    QMenu& menu = part<QMenu>(*c, QStringLiteral("mnuGrid"));
    QStringList items;
    for (QAction* a : menu.actions())
        items << a->text() + u' ' + a->shortcut().toString(QKeySequence::PortableText);
    EXPECT_EQ(items, (QStringList{QStringLiteral("粘贴 Ctrl+V"), QStringLiteral("复制 Ctrl+C"), QStringLiteral("剪切 Ctrl+X")}));

    // A new sheet: one editable indicator row open in every column, no places yet.
    newSheet();
    EXPECT_EQ(c->C_DetailCount(), 1);
    EXPECT_TRUE(c->C_ZBflag(1));
    EXPECT_TRUE(c->C_rowEditFlag(1));
    // Mask 15 opens all four value columns, but with no indicator chosen there are no places yet,
    // so each reports -1 and is painted as a dash.
    EXPECT_EQ(c->C_ValuTYPE(1), QStringLiteral("15"));
    EXPECT_EQ(c->C_BQ_SLdec(1), -1);
    EXPECT_EQ(c->C_TQ_jedec(1), -1);
    EXPECT_EQ(c->C_zhibiaoID(1), QStringLiteral("0"));
    EXPECT_EQ(c->C_MBID(1), 0);
    // The number box holds a question mark until a stored sheet is shown; then it takes the stored
    // number.
    EXPECT_EQ(box(*c, "LblPiaojuH"), QStringLiteral("?"));
    EXPECT_THROW(c->C_Zhibiao(2), std::out_of_range);
}

TEST_P(FreeSheetControlTest, GroupingsPackSheetAndRowSlotsInRegistryOrder)
{
    // A on the sheet, B only placed (its switch off: absent), C on the rows, D on the sheet.
    schema::DimensionRegistry(db()).createGrouping(QStringLiteral(" 地区 "), QStringLiteral("XDQ_FZ"));
    // Four groupings are placed but three are switched on. XXM_FZ has a place and no switch, so it
    // takes no slot and XDQ_FZ moves up to sheet slot 2.
    addType(QStringLiteral("F2"), 2,
            QStringLiteral("XBM_FZ = 1, XBM_FZ_dir = 1, XXM_FZ = 0, XXM_FZ_dir = 1, XMD_FZ = 1, XDQ_FZ = 1, XDQ_FZ_dir = 1"));
    c->setMbbianhao(QStringLiteral("F2"));
    EXPECT_EQ(c->B_FZBZCount(), 2);
    EXPECT_EQ(c->B_FZBZLX(1), QStringLiteral("XBM_FZ"));
    EXPECT_EQ(c->B_FZBZLX(2), QStringLiteral("XDQ_FZ"));
    EXPECT_EQ(c->C_FZBZCount(), 1);
    // Row 0, the prototype, carries the row groupings before any sheet exists. Slot 2 is unused
    // and reads false.
    EXPECT_EQ(c->C_FZBZLX(0, 1), QStringLiteral("XMD_FZ"));
    EXPECT_TRUE(c->C_FZBZ(0, 1));
    EXPECT_FALSE(c->C_FZBZ(0, 2));
    const ui::FlexGrid& sheetLines = grid(*c, "BBFZGrid");
    EXPECT_EQ(sheetLines.textMatrix(2, 0), QStringLiteral("地区")); // trimmed
    EXPECT_EQ(sheetLines.textMatrix(2, 2), QStringLiteral("XDQ_FZ"));
    // One heading row and one row grouping.
    EXPECT_EQ(grid(*c, "CBFZGrid").rows(), 2);
    EXPECT_EQ(grid(*c, "CBFZGrid").textMatrix(1, 2), QStringLiteral("XMD_FZ"));
}

TEST_P(FreeSheetControlTest, ANewSheetsFirstPromptsGoToRowOne)
{
    newSheet();
    EXPECT_EQ(c->B_FZBZID(1), 3);
    EXPECT_EQ(c->C_FZBZID(1, 1), 5);
    EXPECT_EQ(c->C_FZBZID(0, 1), 0); // the prototype takes no choice
    EXPECT_EQ(free().row(), 1);
    EXPECT_EQ(grid(*c, "CBFZGrid").textMatrix(1, 1), QStringLiteral("东门店"));
    // A second row starts empty and asks its own shop.
    pickers.items = {};
    // Nothing is queued, so the prompt closes without a choice. The row is added all the same,
    // with id 0 for its shop.
    c->AddFL(false);
    // Exactly one entry, because newSheet cleared the prompts of row 1.
    EXPECT_EQ(pickers.asked, QStringList{QStringLiteral("XMD_FZ|门店")});
    EXPECT_EQ(c->C_FZBZID(2, 1), 0);
}

TEST_P(FreeSheetControlTest, TheEditorsKeys)
{
    newSheet();
    QLineEdit& e = editor();
    struct Step {
        const char* what;
        int row, col; // the cell opened first
        QString text; // typed into it, not committed
        Qt::Key key;
        int rows, atRow; // rows and the current row after the key
    };
    // The steps form a chain on one sheet, each starting from the rows the one before left. Down
    // after 甲 commits it and adds row 2, Up on that empty row removes it, and Enter after 备 in the
    // last column adds it again. Once it holds 乙, Up just moves away, so the order of the steps
    // must not be changed.
    const Step steps[] = {
        {"Up on an empty row 1", 1, 0, {}, Qt::Key_Up, 1, 1},
        {"Down on an empty last row", 1, 0, {}, Qt::Key_Down, 1, 1},
        {"Enter past an empty last row", 1, 8, {}, Qt::Key_Return, 1, 1},
        {"Down on a filled last row", 1, 0, QStringLiteral("甲"), Qt::Key_Down, 2, 2},
        {"Up on an empty last row from row 2", 2, 0, {}, Qt::Key_Up, 1, 1},
        {"Enter past a filled last row", 1, 8, QStringLiteral("备"), Qt::Key_Return, 2, 2},
        {"Up on a filled last row moves", 2, 0, QStringLiteral("乙"), Qt::Key_Up, 2, 1},
        {"Down before the last row moves", 1, 0, {}, Qt::Key_Down, 2, 2},
    };
    for (const Step& s : steps) {
        // Refilled at every step, since a step that adds a row may ask for its shop.
        pickers.items = {kEastShop};
        openCell(s.row, s.col);
        // A step without text leaves the cell as it was opened. Setting an empty text in the last
        // step would wipe the 甲 on row 1.
        if (!s.text.isEmpty())
            e.setText(s.text);
        QTest::keyClick(&e, s.key);
        EXPECT_EQ(c->C_DetailCount(), s.rows) << s.what;
        // The grid has one row more than the sheet, for the headings, and both must change
        // together.
        EXPECT_EQ(free().rows(), s.rows + 1) << s.what;
        EXPECT_EQ(free().row(), s.atRow) << s.what;
    }
    EXPECT_EQ(c->C_Zhibiao(1), QStringLiteral("甲"));
    EXPECT_EQ(c->C_BeiZhu(1), QStringLiteral("备"));
    EXPECT_EQ(c->C_Zhibiao(2), QStringLiteral("乙"));
    EXPECT_TRUE(dialogs.messages().empty()); // nothing deleted asks
}

TEST_P(FreeSheetControlTest, AltKeysRaiseCommandsFromTheEditorOnly)
{
    QStringList raised;
    QObject::connect(c.get(), &SheetControlBase::CommandRequest, [&raised](QString& key) { raised << key; });
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QString raised; // empty: nothing
    };
    // Alt has to be the sole modifier: Shift or Ctrl beside it, or no Alt at all, raises nothing.
    // Alt+B is not bound to a command.
    const Case cases[] = {
        {Qt::Key_A, Qt::AltModifier, QStringLiteral("add")},
        {Qt::Key_S, Qt::AltModifier, QStringLiteral("add_sav")},
        {Qt::Key_X, Qt::AltModifier, QStringLiteral("clo")},
        {Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier, {}},
        {Qt::Key_A, Qt::AltModifier | Qt::ControlModifier, {}},
        {Qt::Key_B, Qt::AltModifier, {}},
        {Qt::Key_A, Qt::NoModifier, {}},
    };
    // Browsing: the grid itself passes no key on.
    for (const Case& k : cases)
        QTest::keyClick(&free(), k.key, k.mods);
    EXPECT_TRUE(raised.isEmpty());

    newSheet();
    for (const Case& k : cases) {
        // Cleared before each key, so the comparison covers what this one key raised.
        raised.clear();
        QTest::keyClick(&editor(), k.key, k.mods);
        EXPECT_EQ(raised, k.raised.isEmpty() ? QStringList() : QStringList{k.raised})
            << QKeySequence(k.key | k.mods).toString().toStdString();
    }
    // In edit mode too the grid passes nothing on.
    raised.clear();
    QTest::keyClick(&free(), Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(raised.isEmpty());
}

TEST_P(FreeSheetControlTest, RowsInsertedAndDeletedInPlace)
{
    sheetOfRows(4);
    openCell(2, 3);
    pickers.items = {kEastShop};
    // Inserts before the current row 2 instead of adding at the end. The former rows 2 to 4 become
    // 3 to 5, and the cursor stays on row 2, at column 0.
    c->AddFL(true);
    EXPECT_EQ(codes(),
              (QStringList{QStringLiteral("r1"), QString(), QStringLiteral("r2"), QStringLiteral("r3"), QStringLiteral("r4")}));
    EXPECT_EQ(free().row(), 2);
    EXPECT_EQ(free().col(), 0);
    EXPECT_EQ(rowText(*c, "ZYMxGrid", 3).section(u'|', 1, 1), QStringLiteral("r2"));
    // The shops moved with their rows; the inserted one asked its own.
    EXPECT_EQ(c->C_FZBZID(2, 1), 5);
    EXPECT_EQ(c->C_FZBZID(5, 1), 5);

    openCell(2, 0);
    // The inserted row has no name, so the quotes in the expected question are empty.
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要删除 第<2>行“”分录吗？"));
    c->DelFL(true);
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3"), QStringLiteral("r4")}));
    // After row 2 is deleted the row above it is current, and the grid's tag holds the same
    // number.
    EXPECT_EQ(free().row(), 1);
    EXPECT_EQ(free().tag(), QStringLiteral("1"));
    EXPECT_EQ(free().rows(), 5);

    // The question names the row.
    openCell(3, 0);
    enter(QStringLiteral("原煤产量"));
    openCell(3, 0);
    // Answered with No, so the sheet keeps its four rows. The question carries the row's name as
    // entered.
    dialogs.answer(ui::Answer::No, QStringLiteral("您真的要删除 第<3>行“原煤产量”分录吗？"));
    c->DelFL(true);
    EXPECT_EQ(c->C_DetailCount(), 4);
}

TEST_P(FreeSheetControlTest, MovesAtTheEdgesOnlySetTheButtons)
{
    newSheet();
    // A fresh sheet before any cell is clicked: down moves nothing and enables up.
    free().setRow(0);
    // Switched off by hand, so that the check below can see the click switch it on again.
    move(0).setEnabled(false);
    c->FLMove_Click(1);
    EXPECT_TRUE(move(0).isEnabled());
    EXPECT_TRUE(move(1).isEnabled());

    // A sheet of one row: neither move exchanges anything.
    openCell(1, 1);
    enter(QStringLiteral("only"));
    openCell(1, 0);
    // Up on row 1 has nothing to exchange with. It disables the up button and enables the down
    // button; Down on the last row does the reverse.
    c->FLMove_Click(0);
    EXPECT_FALSE(move(0).isEnabled());
    EXPECT_TRUE(move(1).isEnabled());
    c->FLMove_Click(1);
    EXPECT_TRUE(move(0).isEnabled());
    EXPECT_FALSE(move(1).isEnabled());
    EXPECT_EQ(codes(), QStringList{QStringLiteral("only")});

    // Starts a new sheet over the open one, so the row coded only is gone and the codes run r1 to
    // r3.
    sheetOfRows(3);
    openCell(1, 0);
    c->FLMove_Click(0); // up on row 1
    EXPECT_FALSE(move(0).isEnabled());
    EXPECT_TRUE(move(1).isEnabled());
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3")}));
    openCell(3, 0);
    c->FLMove_Click(1); // down on the last row
    EXPECT_FALSE(move(1).isEnabled());
    EXPECT_TRUE(move(0).isEnabled());
    EXPECT_EQ(free().row(), 3);
    // Up from row 2 into row 1 keeps the up button; the next up click disables it.
    openCell(2, 0);
    // Rows 1 and 2 change places and the cursor goes along to row 1. The button is switched off by
    // a click that finds the edge, not by arriving there, so it takes one more click.
    c->FLMove_Click(0);
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("r2"), QStringLiteral("r1"), QStringLiteral("r3")}));
    EXPECT_EQ(free().row(), 1);
    EXPECT_TRUE(move(0).isEnabled());
    c->FLMove_Click(0);
    EXPECT_FALSE(move(0).isEnabled());
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("r2"), QStringLiteral("r1"), QStringLiteral("r3")}));
}

TEST_P(FreeSheetControlTest, AMoveKeepsTheTypedTextAndPaintsBothRowsAsShown)
{
    sheetOfRows(2);
    openCell(1, 7); // no flag on an indicator row: closed
    openCell(2, 0);
    // The name typed in column 0 decides the kind of row. This one is a flag, so its value columns
    // close and column 7 opens.
    enter(QStringLiteral("企业代码")); // a flag row of length 6
    openCell(2, 7);
    enter(QStringLiteral("ab12cd"));
    openCell(1, 0);
    enter(QStringLiteral("原煤产量"));
    openCell(1, 3);
    editor().setText(QStringLiteral("7.5")); // typed, not committed
    // The open edit must be committed before the rows change places. Otherwise 7.5 would be lost
    // or end up on the row that moved up.
    c->FLMove_Click(1);
    EXPECT_EQ(c->C_Zhibiao(2), QStringLiteral("原煤产量"));
    EXPECT_EQ(c->C_BQ_ShuLiang(2).plainText(), QStringLiteral("7.5"));
    EXPECT_EQ(free().row(), 2);
    // The move does not alter the sum, but the total has to include the value that was still in
    // the editor.
    EXPECT_EQ(box(*c, "TxtHjSL_BQ"), QStringLiteral("7.5"));
    // Both rows as the painter shows them: closed columns "-", the flag upper-case.
    EXPECT_EQ(rowText(*c, "ZYMxGrid", 1).section(u'|', 3), QStringLiteral("-|-|-|-|AB12CD|"));
    EXPECT_EQ(c->C_Zhibiao(1), QStringLiteral("企业代码"));
    EXPECT_TRUE(rowText(*c, "ZYMxGrid", 2).startsWith(QStringLiteral("原煤产量|")));
    // Column 3 of the moved row, followed below by column 5, which is closed for this indicator.
    EXPECT_EQ(rowText(*c, "ZYMxGrid", 2).section(u'|', 3, 3), QStringLiteral("7.5"));
    EXPECT_EQ(rowText(*c, "ZYMxGrid", 2).section(u'|', 5, 5), QStringLiteral("-"));
}

TEST_P(FreeSheetControlTest, APasteGrowsTheRows)
{
    sheetOfRows(4);
    openCell(3, 1);
    // Five lines pasted at row 3 of 4 fill rows 3 to 7, so three rows are added. The line break
    // after p5 starts no further row, and the LF after each CR does not get into the cells.
    ui::setClipboardText(QStringLiteral("p1\r\np2\r\np3\r\np4\r\np5\r\n"));
    c->paste_Click(Part::Free);
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("p1"), QStringLiteral("p2"),
                                    QStringLiteral("p3"), QStringLiteral("p4"), QStringLiteral("p5")}));
    EXPECT_EQ(free().rows(), 8);
    EXPECT_EQ(rowText(*c, "ZYMxGrid", 7).section(u'|', 1, 1), QStringLiteral("p5"));
    EXPECT_EQ(free().row(), 3);
    // The grown rows take the rows' grouping set-up when entered, with nothing chosen.
    free().setRow(7);
    EXPECT_TRUE(c->C_FZBZ(7, 1));
    // No prompt is asked for rows grown by a paste, so their shop stays at 0 until it is chosen by
    // hand.
    EXPECT_EQ(c->C_FZBZID(7, 1), 0);
}

TEST_P(FreeSheetControlTest, TheCheckLeavesTheRowAtFaultCurrent)
{
    newSheet();
    c->AddFL(false); // row 2: its shop prompt closed
    pickers.items = {kEastShop};
    c->AddFL(false);
    // All three rows get a name and a value, so that the missing shop on row 2 is the one thing
    // the first check can object to.
    for (int n = 1; n <= 3; ++n) {
        openCell(n, 0);
        enter(QStringLiteral("原煤产量"));
        openCell(n, 3);
        enter(QStringLiteral("1"));
    }
    // The cursor is put on row 3, which has a shop, so that the check can be seen to move it to
    // row 2 and refresh the grouping grid.
    openCell(3, 0);
    EXPECT_EQ(grid(*c, "CBFZGrid").textMatrix(1, 1), QStringLiteral("东门店"));
    EXPECT_FALSE(c->CheckBaoBiao());
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("明细表分组:门店内容不能为空!"));
    EXPECT_EQ(dialogs.messages().back().caption, QStringLiteral("强制!"));
    EXPECT_EQ(free().row(), 2);
    EXPECT_EQ(grid(*c, "CBFZGrid").textMatrix(1, 1), QString());

    // Then each row's data, by the row; an empty sheet and a date of another month last.
    pickers.items = {kEastShop};
    // Selects the first grouping line. The double-click then chooses a shop for the current sheet
    // row, still row 2 after the failed check.
    grid(*c, "CBFZGrid").setRow(1);
    c->CBFZGrid_DblClick();
    openCell(3, 3);
    // An open column holding zero counts as missing data, so the row is refused although a number
    // was typed.
    enter(QStringLiteral("0"));
    openCell(1, 0);
    EXPECT_FALSE(c->CheckBaoBiao());
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("明细表第 <3> 行  <原煤产量> 数据不完整！缺少指标或指标数据！"));
    EXPECT_EQ(free().row(), 3);
    openCell(3, 3);
    enter(QStringLiteral("2"));
    // The rows are in order by now, which lets the date be the reason for the refusal. Putting
    // gWorkDate back makes the whole check pass.
    c->setBaoBiaoDate(QDate(2024, 4, 1));
    EXPECT_FALSE(c->CheckBaoBiao());
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("报表日期不正确!"));
    c->setBaoBiaoDate(gWorkDate);
    EXPECT_TRUE(c->CheckBaoBiao());
}

TEST_P(FreeSheetControlTest, ASavedSheetLoadsAsEntered)
{
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM JZOption"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO JZOption (JianZhang, JianZhangM) VALUES (?, 1)"),
                                      {QDate(2024, 1, 1)});
    sheetOfRows(2);
    openCell(1, 0);
    enter(QStringLiteral("原煤产量"));
    openCell(1, 3);
    enter(QStringLiteral("12.5"));
    openCell(1, 8);
    enter(QStringLiteral("月末盘点"));
    openCell(2, 0);
    enter(QStringLiteral("企业代码"));
    openCell(2, 7);
    enter(QStringLiteral("ab12cd"));
    // Adds item 6 to the XMD_FZ table under the name that the reloaded sheet is expected to show
    // for row 2.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO XMD_FZ (ID, Name) VALUES (6, '西门店')"));
    pickers.items = {{QStringLiteral("6"), QStringLiteral("西门店"), {}}};
    grid(*c, "CBFZGrid").setRow(1);
    // Row 2 was the last one opened, so this replaces its shop 5 with 6 and leaves row 1 at 5.
    c->CBFZGrid_DblClick();
    ASSERT_TRUE(c->CheckBaoBiao());
    // The sheet is stored straight from the control's data, without a save command of the control.
    const SheetStore::Saved saved = SheetStore(db()).addSave(c->sheet(), SaveStrategy::forLayout(c->sheet().layout())).value;

    // A second control shows the stored sheet, so nothing left over from the entry can make the
    // comparison pass.
    std::unique_ptr<bdsJCTJB> shown = makeControl();
    shown->setMbbianhao(QStringLiteral("F1"));
    shown->SetDisplayBaoBiao(saved.key);
    EXPECT_EQ(box(*shown, "LblPiaojuH"), saved.number);
    EXPECT_EQ(shown->C_DetailCount(), 2);
    EXPECT_EQ(shown->C_Zhibiao(1), QStringLiteral("原煤产量"));
    EXPECT_EQ(shown->C_BQ_ShuLiang(1).plainText(), QStringLiteral("12.5"));
    EXPECT_EQ(shown->C_BeiZhu(1), QStringLiteral("月末盘点"));
    EXPECT_EQ(shown->C_MBID(1), 0);
    // The flag is stored as typed. The capitals in the grid below come from painting alone.
    EXPECT_EQ(shown->C_TJBZ_Z(2), QStringLiteral("ab12cd"));
    EXPECT_EQ(shown->C_FZBZID(1, 1), 5);
    EXPECT_EQ(shown->C_FZBZID(2, 1), 6);
    EXPECT_EQ(shown->B_FZBZID(1), 3);
    EXPECT_EQ(rowText(*shown, "ZYMxGrid", 1).section(u'|', 8, 8), QStringLiteral("月末盘点"));
    EXPECT_EQ(rowText(*shown, "ZYMxGrid", 2).section(u'|', 7, 7), QStringLiteral("AB12CD"));
    EXPECT_EQ(grid(*shown, "BBFZGrid").textMatrix(1, 1), QStringLiteral("财务部"));
    // A loaded sheet stands on its first row: the row groupings shown are that row's.
    ui::FlexGrid& rows = grid(*shown, "ZYMxGrid");
    EXPECT_EQ(rows.row(), 1);
    EXPECT_EQ(grid(*shown, "CBFZGrid").textMatrix(1, 1), QStringLiteral("东门店"));
    // Changing the row swaps the grouping shown. Loading again from row 2 then has to bring back
    // both row 1 and its shop.
    rows.setRow(2);
    EXPECT_EQ(grid(*shown, "CBFZGrid").textMatrix(1, 1), QStringLiteral("西门店"));
    shown->SetDisplayBaoBiao(saved.key);
    EXPECT_EQ(rows.row(), 1);
    EXPECT_EQ(grid(*shown, "CBFZGrid").textMatrix(1, 1), QStringLiteral("东门店"));
}

TEST_P(FreeSheetControlTest, StoredRowsLoadInTheirOrderWithoutFixedOnes)
{
    addSheet(1, QStringLiteral("0001"), false);
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE sldgjichubiaoMaster SET code = 'F1' WHERE AutoNum = 1"));
    // The third argument is the place in the sheet. Stored as 3, 1, 2, the free rows must come out
    // as 甲, 乙, 丙.
    addLine(1, 0, 3, QStringLiteral("丙"), 8, {1, 0, 0, 0}, QStringLiteral(", BZ"), {QStringLiteral("三")});
    addLine(1, 0, 1, QStringLiteral("甲"), 8, {2, 0, 0, 0}, QStringLiteral(", XMD_FZ"), {5});
    // Stored for the fixed part, at the same place 2 as 乙. It is left out on loading and does not
    // push 乙 aside.
    addLine(1, 1, 2, QStringLiteral("固定"), 8, {9, 0, 0, 0});
    addLine(1, 0, 2, QStringLiteral("乙"), 8, {3, 0, 0, 0});
    c->SetDisplayBaoBiao(1);
    ASSERT_EQ(c->C_DetailCount(), 3);
    EXPECT_EQ(c->C_Zhibiao(1), QStringLiteral("甲"));
    EXPECT_EQ(c->C_Zhibiao(2), QStringLiteral("乙"));
    EXPECT_EQ(c->C_Zhibiao(3), QStringLiteral("丙"));
    EXPECT_EQ(rowText(*c, "ZYMxGrid", 3).section(u'|', 8, 8), QStringLiteral("三"));
    EXPECT_EQ(c->C_FZBZID(1, 1), 5);

    // A new sheet started over it takes none of its rows' choices.
    pickers.items = {kFinance};
    // The department alone is queued, so the prompt for the shop finds no answer. Had the loaded
    // row's choice been carried over, the id would be 5 and not 0.
    ASSERT_TRUE(c->AddNewbaobiao(gWorkDate));
    EXPECT_EQ(c->C_DetailCount(), 1);
    EXPECT_EQ(c->C_FZBZID(1, 1), 0);
    EXPECT_EQ(grid(*c, "CBFZGrid").textMatrix(1, 1), QString());
    // An empty new row: three blank cells, four dashes for values without an indicator, then a
    // blank flag and remark.
    EXPECT_EQ(rowText(*c, "ZYMxGrid", 1), QStringLiteral("|||-|-|-|-||"));
}

TEST_P(FreeSheetControlTest, APickOpensItsColumnsFromZeroAndReadsEmptyNumbersAsZero)
{
    newSheet();
    // A typed indicator with values in its four columns.
    openCell(1, 0);
    enter(QStringLiteral("原煤产量"));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE sldgZHiBiao SET ValuTYPE = 15"));
    for (int col = 3; col <= 6; ++col) {
        openCell(1, col);
        enter(QStringLiteral("%1").arg(col * 10));
    }
    struct Case {
        const char* what;
        bool indicator;
        int valuType;
        std::array<std::optional<int>, 4> decimals;
        std::optional<int> flagLength;
        QString cells; // columns 3 to 7 after the pick
        int places;    // of column 3, or the flag length on a flag row
    };
    // Mask 10 is 1010, so columns 3 and 5 show an open zero and 4 and 6 a dash; column 3 gets 2
    // places. With mask 8 and no places stored, column 3 still opens, with 0 places. A flag row
    // closes all four columns, and a missing length is read as 0.
    const Case cases[] = {
        {"mask 1010", true, 10, {2, 3, 1, 0}, 0, QStringLiteral(".|-|.|-|"), 2},
        {"empty places of an open column", true, 8, {std::nullopt, 2, 2, 2}, 0, QStringLiteral(".|-|-|-|"), 0},
        {"a flag of no length", false, 0, {-1, -1, -1, -1}, std::nullopt, QStringLiteral("-|-|-|-|"), 0},
        {"a flag of length 6", false, 0, {-1, -1, -1, -1}, 6, QStringLiteral("-|-|-|-|"), 6},
    };
    for (const Case& k : cases) {
        IndicatorRow item;
        item.id = 77;
        item.name = QStringLiteral("焦炭");
        item.detail = true;
        item.activeLines = true;
        item.values.tjzb = k.indicator;
        item.values.valuType = k.valuType;
        item.values.decimals = k.decimals;
        item.values.flagLength = k.flagLength;
        pickers.indicators = {item};
        openCell(1, 0);
        c->ButtonCMD_Click();
        EXPECT_EQ(rowText(*c, "ZYMxGrid", 1).section(u'|', 3, 7), k.cells) << k.what;
        // An indicator row is judged by the places of its first value column, a flag row by the
        // length of its text.
        EXPECT_EQ(k.indicator ? c->C_BQ_SLdec(1) : c->C_TJBZ_len(1), k.places) << k.what;
        // Column 3 held 30 before the first pick and stays open under mask 10, yet it starts again
        // from zero. The fixed control keeps such a value.
        EXPECT_TRUE(c->C_BQ_ShuLiang(1).isZero()) << k.what;
        EXPECT_EQ(box(*c, "TxtHjSL_BQ"), QStringLiteral("0.00")) << k.what;
        EXPECT_EQ(c->C_FZBZID(1, 1), 5) << k.what; // the row keeps its groupings
    }
}

TEST_P(FreeSheetControlTest, TheMenuKeysWorkFromTheEditor)
{
    c->activateWindow();
    // Qt delivers shortcuts to the active window, so the test waits for activation before it sends
    // the key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(c.get()));
    sheetOfRows(1);
    openCell(1, 1);
    editor().setFocus();
    ui::setClipboardText(QStringLiteral("甲\r乙\r"));
    // The grid's menu has to take Ctrl+V ahead of the line edit. The editor's own paste would put
    // the text into one cell, whereas here the two lines fill two rows and the sheet grows by one.
    QTest::keyClick(&editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("甲"), QStringLiteral("乙")}));
}

// Supplies the engine parameter that the TEST_P cases above need in order to run.
QM_INSTANTIATE_ENGINES(FreeSheetControlTest);

} // namespace
} // namespace qm::statistics
