#include "core/SignInContext.h"
#include "platform/testing/LockedWrites.h"
#include "platform/ui/ClipboardText.h"
#include "platform/ui/FlexGrid.h"
#include "statistics/sheet/bdsJCTJB.h"
#include "statistics/sheet/dsJCTJB.h"
#include "statistics/sheet/hhJCTJB.h"
#include "statistics/tests/SheetControlFixture.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qm::statistics {
namespace {

using testing::ScriptedSheetPickers;
using Part = SheetPart::Kind;
using Layout = SheetLayout::Kind;

const char* nameOf(Layout kind)
{
    switch (kind) {
    case Layout::Mixed: return "mixed";
    case Layout::Free: return "free";
    case Layout::Fixed: return "fixed";
    }
    return "";
}

// The entry scenarios of the sheet family, each run on every kind of control whose layout has
// the part it works on: the mixed control over T1, the free one over Z1, the fixed one over G1.
// T1 and G1 have two template rows taking values in columns 3 and 4 at 2 places and a flag row of
// length 4; the indicators 原煤产量 (YMCL), 原煤销量 (YMXL), 洗煤 (XM, stopped) and the flag 企业代码
// of length 6.
class SheetControlEntryTest : public testing::SheetControlTest {
protected:
    void SetUp() override
    {
        SheetControlTest::SetUp();
        addType(QStringLiteral("T1"), 3);
        addType(QStringLiteral("Z1"), 2);
        addType(QStringLiteral("G1"), 1);
        for (const char* code : {"T1", "G1"}) {
            addTemplateRow(QLatin1String(code), 1, QStringLiteral("产值"), true, true, 12, {2, 2, 0, 0}, 0);
            addTemplateRow(QLatin1String(code), 2, QStringLiteral("代码"), true, false, 0, {0, 0, 0, 0}, 4);
        }
        addItem(QStringLiteral("A0001"), QStringLiteral("原煤产量"), 0, true, false, QStringLiteral("YMCL"));
        addItem(QStringLiteral("A0002"), QStringLiteral("原煤销量"), 0, true, false, QStringLiteral("YMXL"));
        addItem(QStringLiteral("A0003"), QStringLiteral("洗煤"), 0, true, true, QStringLiteral("XM"));
        flagId = addItem(QStringLiteral("A0004"), QStringLiteral("企业代码"), 0);
        qm::testing::locked(db()).execute(
            QStringLiteral("UPDATE sldgZHiBiao SET Tjzb = 0, ValuTYPE = 0, Tjbzllen = 6 WHERE ID = ?"), {flagId});
    }
    void TearDown() override
    {
        c.reset();
        SheetControlTest::TearDown();
    }
    static QString codeOf(Layout kind)
    {
        return kind == Layout::Mixed ? QStringLiteral("T1") : kind == Layout::Free ? QStringLiteral("Z1") : QStringLiteral("G1");
    }
    // The kinds whose layout has `part`.
    static QVector<Layout> kindsWith(Part part) { return {Layout::Mixed, part == Part::Free ? Layout::Free : Layout::Fixed}; }
    // The control of `kind` bound to its type, shown offscreen, not yet on a sheet.
    void bind(Layout kind)
    {
        c.reset();
        layout = kind;
        if (kind == Layout::Mixed)
            c = std::make_unique<hhJCTJB>();
        else if (kind == Layout::Free)
            c = std::make_unique<bdsJCTJB>();
        else
            c = std::make_unique<dsJCTJB>();
        c->setConnection(db());
        c->setPickers(pickers);
        c->setMbbianhao(codeOf(kind));
        c->show();
        dialogs.clearShown();
        pickers.asked.clear();
    }
    // The same with a new sheet started.
    void start(Layout kind)
    {
        bind(kind);
        ASSERT_TRUE(c->AddNewbaobiao(gWorkDate));
    }
    const char* fixedName() const { return layout == Layout::Fixed ? "MxGrid" : "GdMxGrid"; }
    const char* gridName(Part kind) const { return kind == Part::Fixed ? fixedName() : "ZYMxGrid"; }
    ui::FlexGrid& free() { return grid(*c, "ZYMxGrid"); }
    ui::FlexGrid& fixed() { return grid(*c, fixedName()); }
    ui::FlexGrid& gridOf(Part kind) { return kind == Part::Fixed ? fixed() : free(); }
    QLineEdit& editor(const char* name) { return part<QLineEdit>(*c, QLatin1String(name)); }
    // Types into the open editor and leaves it with Enter.
    void enter(const char* editorName, const QString& text)
    {
        QLineEdit& e = editor(editorName);
        ASSERT_FALSE(e.isHidden());
        e.setText(text);
        QTest::keyClick(&e, Qt::Key_Return);
    }
    void openCell(Part kind, int row, int col)
    {
        ui::FlexGrid& g = gridOf(kind);
        g.setRow(row);
        g.setCol(col);
        c->Grid_Click(kind);
    }
    void paste(Part kind, int row, int col, const QString& text)
    {
        gridOf(kind).setRow(row);
        gridOf(kind).setCol(col);
        ui::setClipboardText(text);
        c->paste_Click(kind);
    }
    QString cellAt(Part kind, int row, int col) { return gridOf(kind).textMatrix(row, col); }
    QString shownRow(Part kind, int row) { return rowText(*c, gridName(kind), row); }
    QStringList totals() { return {box(*c, "TxtHjSL_BQ"), box(*c, "TxtHjJE_BQ"), box(*c, "TxtHjSL_TQ"), box(*c, "TxtHjJE_TQ")}; }
    // The free rows' names.
    QStringList names()
    {
        QStringList out;
        for (int n = 1; n <= c->C_DetailCount(); ++n)
            out << c->C_Zhibiao(n);
        return out;
    }

    int flagId = 0;
    Layout layout = Layout::Mixed;
    ScriptedSheetPickers pickers;
    std::unique_ptr<SheetControlBase> c;
};

TEST_P(SheetControlEntryTest, TypedNamesAndValuesGoThroughTheFreeRows)
{
    for (const Layout kind : kindsWith(Part::Free)) {
        SCOPED_TRACE(nameOf(kind));
        start(kind);
        ASSERT_EQ(free().row(), 1);
        ASSERT_EQ(free().col(), 0);
        enter("Text2", QStringLiteral("ymcl")); // a mnemonic in lower case
        EXPECT_EQ(c->C_Zhibiao(1), QStringLiteral("原煤产量"));
        EXPECT_EQ(c->C_BQ_SLdec(1), 2);
        EXPECT_EQ(free().col(), 1);
        EXPECT_FALSE(editor("Text2").isHidden());

        openCell(Part::Free, 1, 3);
        EXPECT_EQ(editor("Text2").text(), QStringLiteral("0"));
        enter("Text2", QStringLiteral("12.345"));
        EXPECT_EQ(c->C_BQ_ShuLiang(1).plainText(), QStringLiteral("12.34"));
        EXPECT_EQ(cellAt(Part::Free, 1, 3), QStringLiteral("12.34"));
        EXPECT_EQ(box(*c, "TxtHjSL_BQ"), QStringLiteral("12.34"));
        EXPECT_EQ(c->HJ_bqsl().plainText(), QStringLiteral("12.34"));

        // A closed column opens read-only on "-" and stores nothing.
        openCell(Part::Free, 1, 5);
        EXPECT_TRUE(editor("Text2").isReadOnly());
        EXPECT_EQ(editor("Text2").text(), QStringLiteral("-"));

        // "%" is a character of names, not a wildcard: nothing matches, a text-only row, no picker.
        openCell(Part::Free, 1, 0);
        enter("Text2", QStringLiteral("%"));
        EXPECT_FALSE(c->C_rowEditFlag(1));
        EXPECT_TRUE(c->C_BQ_ShuLiang(1).isZero());
        EXPECT_EQ(box(*c, "TxtHjSL_BQ"), QStringLiteral("0.00"));
        // A stopped indicator is not found either.
        openCell(Part::Free, 1, 0);
        enter("Text2", QStringLiteral("洗煤"));
        EXPECT_EQ(c->C_zhibiaoID(1), QStringLiteral("0"));
        EXPECT_TRUE(pickers.asked.filter(QStringLiteral("indicator")).isEmpty());

        // Two matches ask the picker over the live entries with the typed text.
        openCell(Part::Free, 1, 0);
        enter("Text2", QStringLiteral("原煤"));
        EXPECT_EQ(pickers.asked.last(), QStringLiteral("indicator|1|原煤"));

        // A one-line name takes tabs and line breaks as blanks, however they reached the editor.
        openCell(Part::Free, 1, 0);
        enter("Text2", QStringLiteral("甲\t乙\r\n丙\n丁"));
        EXPECT_EQ(c->C_Zhibiao(1), QStringLiteral("甲 乙 丙 丁"));
        openCell(Part::Free, 1, 8);
        enter("Text2", QStringLiteral("备\t注"));
        EXPECT_EQ(c->C_BeiZhu(1), QStringLiteral("备 注"));
    }
}

TEST_P(SheetControlEntryTest, TemplateRowsTakeValuesAndFlagsButNoNames)
{
    for (const Layout kind : kindsWith(Part::Fixed)) {
        SCOPED_TRACE(nameOf(kind));
        start(kind);
        openCell(Part::Fixed, 1, 4);
        enter("Text1", QStringLiteral("1,234.5"));
        EXPECT_EQ(c->D_BQ_jiner(1).plainText(), QStringLiteral("1234.5"));
        openCell(Part::Fixed, 2, 7);
        EXPECT_EQ(editor("Text1").maxLength(), 4);
        enter("Text1", QStringLiteral("ab1c"));
        EXPECT_EQ(c->D_TJBZ_Z(2), QStringLiteral("ab1c"));
        EXPECT_EQ(cellAt(Part::Fixed, 2, 7), QStringLiteral("AB1C"));
        openCell(Part::Fixed, 1, 0);
        EXPECT_TRUE(editor("Text1").isReadOnly());
    }
}

// A value beyond its column's range stays in its cell as typed, the editor over it with the text
// selected, whatever key, click or command would have left it; the message names the column, and
// the row and the totals keep what they held. The cell used to show the row's value again and the
// editor moved on.
TEST_P(SheetControlEntryTest, AValueBeyondItsRangeStaysAsTypedWithTheEditorOverIt)
{
    const QString tooLarge = QStringLiteral("99999999999999999999");
    for (const Layout kind : {Layout::Mixed, Layout::Free, Layout::Fixed}) {
        SCOPED_TRACE(nameOf(kind));
        start(kind);
        const Part rows = kind == Layout::Fixed ? Part::Fixed : Part::Free;
        const char* editorName = rows == Part::Fixed ? "Text1" : "Text2";
        if (rows == Part::Free) {
            enter(editorName, QStringLiteral("原煤产量"));
        }
        openCell(rows, 1, 3);
        enter(editorName, QStringLiteral("5"));
        const QStringList totalsBefore = totals();
        const int lastRow = c->sheet().part(rows).lastRow();
        const struct {
            const char* name;
            std::function<void()> leave;
        } moves[] = {
            {"Enter", [&] { QTest::keyClick(&editor(editorName), Qt::Key_Return); }},
            {"Left", [&] { QTest::keyClick(&editor(editorName), Qt::Key_Left); }},
            {"a click on another cell", [&] { openCell(rows, 1, 0); }},
            {"adding a row", [&] { c->AddFL(false); }},
            {"the check before a save", [&] { EXPECT_FALSE(c->CheckBaoBiao()); }},
        };
        for (const auto& m : moves) {
            SCOPED_TRACE(m.name);
            openCell(rows, 1, 3);
            editor(editorName).setText(tooLarge);
            dialogs.clearShown();
            m.leave();
            EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("第<1>行 本期数量不是有效数值或超出范围：") + tooLarge});
            EXPECT_EQ(gridOf(rows).row(), 1);
            EXPECT_EQ(gridOf(rows).col(), 3);
            EXPECT_FALSE(editor(editorName).isHidden());
            EXPECT_EQ(editor(editorName).selectedText(), tooLarge);
            EXPECT_EQ(cellAt(rows, 1, 3), tooLarge) << "the cell shows what was typed";
            EXPECT_EQ(c->sheet().part(rows).row(1).value(0).plainText(), QStringLiteral("5"));
            EXPECT_EQ(c->sheet().part(rows).lastRow(), lastRow);
            EXPECT_EQ(totals(), totalsBefore);
        }
        // What comes next is typed into that cell; a scroll then drops nothing.
        QTest::keyClicks(&editor(editorName), QStringLiteral("7"));
        QTest::keyClick(&editor(editorName), Qt::Key_Return);
        EXPECT_EQ(c->sheet().part(rows).row(1).value(0).plainText(), QStringLiteral("7"));
        EXPECT_EQ(cellAt(rows, 1, 3), QStringLiteral("7."));
        // A refusal the editor leaves by a scroll goes with it: the cell shows the row's value again.
        openCell(rows, 1, 3);
        editor(editorName).setText(tooLarge);
        QTest::keyClick(&editor(editorName), Qt::Key_Return);
        c->Grid_Scroll(rows);
        EXPECT_EQ(cellAt(rows, 1, 3), QStringLiteral("7."));
    }
}

// A click on the grid that leaves the cell current (below the last row) used to fill the open
// editor from the row again, dropping what was typed into it without a word.
TEST_P(SheetControlEntryTest, AClickBelowTheRowsKeepsWhatTheOpenEditorHolds)
{
    for (const Layout kind : {Layout::Mixed, Layout::Free, Layout::Fixed}) {
        SCOPED_TRACE(nameOf(kind));
        start(kind);
        const Part rows = kind == Layout::Fixed ? Part::Fixed : Part::Free;
        const char* editorName = rows == Part::Fixed ? "Text1" : "Text2";
        if (rows == Part::Free)
            enter(editorName, QStringLiteral("原煤产量"));
        openCell(rows, 1, 3);
        QTest::keyClicks(&editor(editorName), QStringLiteral("7"));
        ui::FlexGrid& g = gridOf(rows);
        const int below = g.rowViewportPosition(g.rows() - 1) + g.rowHeight(g.rows() - 1) + 4;
        ASSERT_LT(below, g.viewport()->height()) << "the grid has room below its rows";
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(10, below));
        EXPECT_EQ(g.row(), 1);
        EXPECT_EQ(g.col(), 3);
        EXPECT_FALSE(editor(editorName).isHidden());
        EXPECT_EQ(editor(editorName).text(), QStringLiteral("7"));
        QTest::keyClick(&editor(editorName), Qt::Key_Return);
        EXPECT_EQ(c->sheet().part(rows).row(1).value(0).plainText(), QStringLiteral("7"));
    }
}

TEST_P(SheetControlEntryTest, TheFreeEditorsKeys)
{
    for (const Layout kind : kindsWith(Part::Free)) {
        SCOPED_TRACE(nameOf(kind));
        start(kind);
        QLineEdit& e = editor("Text2");
        QTest::keyClick(&e, Qt::Key_Left); // column 0: nothing
        QTest::keyClick(&e, Qt::Key_Up);   // row 1: nothing
        EXPECT_EQ(free().row(), 1);
        EXPECT_EQ(free().col(), 0);
        QTest::keyClick(&e, Qt::Key_Down); // the last row is blank: nothing
        EXPECT_EQ(c->C_DetailCount(), 1);

        e.setText(QStringLiteral("原煤产量"));
        QTest::keyClick(&e, Qt::Key_Down); // the last row has content: a row is added
        EXPECT_EQ(c->C_DetailCount(), 2);
        EXPECT_EQ(free().row(), 2);
        EXPECT_EQ(c->C_Zhibiao(1), QStringLiteral("原煤产量"));
        QTest::keyClick(&e, Qt::Key_Up); // an empty last row goes, no question asked
        EXPECT_EQ(c->C_DetailCount(), 1);
        EXPECT_EQ(free().row(), 1);
        EXPECT_TRUE(dialogs.messages().empty());

        // Right moves only from the end of the text.
        openCell(Part::Free, 1, 0);
        e.setCursorPosition(1);
        QTest::keyClick(&e, Qt::Key_Right);
        EXPECT_EQ(free().col(), 0);
        e.end(false);
        QTest::keyClick(&e, Qt::Key_Right);
        EXPECT_EQ(free().col(), 1);

        // Enter in the last column of the last row with content adds a row.
        openCell(Part::Free, 1, 8);
        QTest::keyClick(&e, Qt::Key_Return);
        EXPECT_EQ(c->C_DetailCount(), 2);
        EXPECT_EQ(free().row(), 2);
        EXPECT_EQ(free().col(), 0);
        // On a blank last row it only goes back to column 0.
        openCell(Part::Free, 2, 8);
        QTest::keyClick(&e, Qt::Key_Return);
        EXPECT_EQ(c->C_DetailCount(), 2);
        EXPECT_EQ(free().col(), 0);

        QTest::keyClick(&e, Qt::Key_F1); // the picker button
        EXPECT_EQ(pickers.asked.last(), QStringLiteral("indicator|1|"));
    }
}

TEST_P(SheetControlEntryTest, TheFixedEditorsKeysNeverAddOrDropRows)
{
    for (const Layout kind : kindsWith(Part::Fixed)) {
        SCOPED_TRACE(nameOf(kind));
        start(kind);
        openCell(Part::Fixed, 2, 8);
        QLineEdit& e = editor("Text1");
        QTest::keyClick(&e, Qt::Key_Return); // the last cell: column 0 of the same row
        EXPECT_EQ(fixed().row(), 2);
        EXPECT_EQ(fixed().col(), 0);
        QTest::keyClick(&e, Qt::Key_Down);
        EXPECT_EQ(fixed().row(), 2);
        QTest::keyClick(&e, Qt::Key_Up);
        QTest::keyClick(&e, Qt::Key_Up);
        EXPECT_EQ(fixed().row(), 1);
        EXPECT_EQ(c->D_DetailCount(), 2);
        QTest::keyClick(&e, Qt::Key_Right);
        EXPECT_EQ(fixed().col(), 1);
    }
}

TEST_P(SheetControlEntryTest, ValueCellsTakeDigitsPointAndMinusHoweverTextArrives)
{
    for (const Layout kind : kindsWith(Part::Fixed)) {
        SCOPED_TRACE(nameOf(kind));
        start(kind);
        openCell(Part::Fixed, 1, 3);
        QLineEdit& e = editor("Text1");
        e.clear();
        QTest::keyClicks(&e, QStringLiteral("1a2,b.5-"));
        EXPECT_EQ(e.text(), QStringLiteral("12.5-"));
        e.clear();
        e.insert(QStringLiteral("1,234kg")); // as a paste into the box
        EXPECT_EQ(e.text(), QStringLiteral("1234"));
        openCell(Part::Fixed, 1, 8); // other cells take anything
        QTest::keyClicks(&e, QStringLiteral("a,b"));
        EXPECT_EQ(e.text(), QStringLiteral("a,b"));
    }
}

TEST_P(SheetControlEntryTest, AltKeysRaiseTheHostsCommands)
{
    for (const Layout kind : kindsWith(Part::Free)) {
        SCOPED_TRACE(nameOf(kind));
        start(kind);
        QStringList raised;
        QObject::connect(c.get(), &SheetControlBase::CommandRequest, [&raised](QString& key) { raised << key; });
        QLineEdit& e = editor("Text2");
        QTest::keyClick(&e, Qt::Key_S, Qt::AltModifier);
        QTest::keyClick(&e, Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
        QTest::keyClick(&e, Qt::Key_B, Qt::AltModifier);
        QTest::keyClick(&e, Qt::Key_I, Qt::AltModifier);
        EXPECT_EQ(raised, (QStringList{QStringLiteral("add_sav"), QStringLiteral("adh")}));
    }
}

TEST_P(SheetControlEntryTest, MovingFreeRowsKeepsThemWhole)
{
    for (const Layout kind : kindsWith(Part::Free)) {
        SCOPED_TRACE(nameOf(kind));
        start(kind);
        c->AddFL(false);
        openCell(Part::Free, 1, 0);
        enter("Text2", QStringLiteral("甲"));
        openCell(Part::Free, 2, 0);
        enter("Text2", QStringLiteral("乙"));
        std::array<QToolButton*, 2> move = {&part<QToolButton>(*c, QStringLiteral("FLMove(0)")),
                                            &part<QToolButton>(*c, QStringLiteral("FLMove(1)"))};

        openCell(Part::Free, 1, 0);
        c->FLMove_Click(0); // the first row: only the up button goes off
        EXPECT_FALSE(move[0]->isEnabled());
        EXPECT_EQ(c->C_Zhibiao(1), QStringLiteral("甲"));
        c->FLMove_Click(1);
        EXPECT_EQ(c->C_Zhibiao(2), QStringLiteral("甲"));
        EXPECT_EQ(cellAt(Part::Free, 1, 0), QStringLiteral("乙"));
        EXPECT_EQ(free().row(), 2);
        EXPECT_TRUE(move[0]->isEnabled());
        c->FLMove_Click(1); // the last row: only the down button goes off
        EXPECT_FALSE(move[1]->isEnabled());
        EXPECT_EQ(c->C_Zhibiao(2), QStringLiteral("甲"));
    }
}

TEST_P(SheetControlEntryTest, ScrollingDropsTheOpenEdit)
{
    for (const Layout kind : kindsWith(Part::Fixed)) {
        SCOPED_TRACE(nameOf(kind));
        start(kind);
        openCell(Part::Fixed, 1, 3);
        editor("Text1").setText(QStringLiteral("99"));
        emit fixed().scroll();
        openCell(Part::Fixed, 1, 4);
        EXPECT_TRUE(c->D_BQ_ShuLiang(1).isZero());
    }
}

TEST_P(SheetControlEntryTest, RowsAreInsertedAndDeletedInPlace)
{
    for (const Layout kind : kindsWith(Part::Free)) {
        SCOPED_TRACE(nameOf(kind));
        start(kind);
        for (int n = 1; n <= 4; ++n)
            c->AddFL(false);
        for (int n = 1; n <= 5; ++n) {
            openCell(Part::Free, n, 1);
            enter("Text2", QStringLiteral("r%1").arg(n));
        }
        openCell(Part::Free, 2, 3);
        c->AddFL(true);
        ASSERT_EQ(c->C_DetailCount(), 6);
        QStringList codes;
        for (int n = 1; n <= 6; ++n)
            codes << c->C_Zhibiao_bm(n);
        EXPECT_EQ(codes, (QStringList{QStringLiteral("r1"), QString(), QStringLiteral("r2"), QStringLiteral("r3"),
                                      QStringLiteral("r4"), QStringLiteral("r5")}));
        EXPECT_EQ(free().row(), 2);
        EXPECT_EQ(free().col(), 0);

        openCell(Part::Free, 1, 0);
        c->DelFL(false); // row 1: the next row moves up and stays current
        EXPECT_EQ(c->C_Zhibiao_bm(1), QString());
        EXPECT_EQ(free().row(), 1);
        openCell(Part::Free, 3, 0);
        dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要删除 第<3>行“”分录吗？"));
        c->DelFL(true);
        EXPECT_EQ(c->C_DetailCount(), 4);
        EXPECT_EQ(label(*c, "lblH"), QStringLiteral("2/4"));
        EXPECT_EQ(c->C_Zhibiao_bm(2), QStringLiteral("r2"));
        EXPECT_EQ(c->C_Zhibiao_bm(3), QStringLiteral("r4"));
        EXPECT_EQ(free().row(), 2);
        EXPECT_EQ(free().rows(), 5);
    }
}

TEST_P(SheetControlEntryTest, TheLastRowStaysAndBrowsingRefusesRows)
{
    for (const Layout kind : kindsWith(Part::Free)) {
        SCOPED_TRACE(nameOf(kind));
        start(kind);
        dialogs.answer(ui::Answer::Yes);
        c->DelFL(true); // asked first, refused after
        EXPECT_EQ(dialogs.texts(),
                  (QStringList{QStringLiteral("您真的要删除 第<1>行“”分录吗？"), QStringLiteral("最后一条分录不允许删除!")}));
        EXPECT_EQ(c->C_DetailCount(), 1);
        c->EditBaoBiao(false);
        c->AddFL(true);
        c->DelFL(false);
        EXPECT_EQ(dialogs.texts().mid(2),
                  (QStringList{QStringLiteral("当前记录处于浏览状态!"), QStringLiteral("当前记录处于浏览状态!")}));
        EXPECT_EQ(c->C_DetailCount(), 1);
    }
}

TEST_P(SheetControlEntryTest, TotalsFollowADeleteAPasteAndAPick)
{
    for (const Layout kind : kindsWith(Part::Free)) {
        SCOPED_TRACE(nameOf(kind));
        start(kind);
        openCell(Part::Free, 1, 0);
        enter("Text2", QStringLiteral("原煤产量"));
        openCell(Part::Free, 1, 3);
        enter("Text2", QStringLiteral("5"));
        c->AddFL(false);
        enter("Text2", QStringLiteral("原煤销量"));
        openCell(Part::Free, 2, 3);
        enter("Text2", QStringLiteral("2"));
        EXPECT_EQ(box(*c, "TxtHjSL_BQ"), QStringLiteral("7"));
        c->DelFL(false);
        EXPECT_EQ(box(*c, "TxtHjSL_BQ"), QStringLiteral("5"));
        EXPECT_EQ(c->HJ_bqsl().plainText(), QStringLiteral("5"));

        paste(Part::Free, 1, 3, QStringLiteral("8\t3"));
        EXPECT_EQ(box(*c, "TxtHjSL_BQ"), QStringLiteral("8"));
        EXPECT_EQ(box(*c, "TxtHjJE_BQ"), QStringLiteral("3"));

        // Another indicator through the picker button: its columns start from 0.
        IndicatorRow other;
        other.id = 99;
        other.name = QStringLiteral("焦炭");
        other.activeLines = true;
        other.values.tjzb = true;
        other.values.valuType = 8;
        other.values.decimals = {1, -1, -1, -1};
        pickers.indicators = {other};
        openCell(Part::Free, 1, 0);
        c->ButtonCMD_Click();
        EXPECT_EQ(c->C_Zhibiao(1), QStringLiteral("焦炭"));
        EXPECT_EQ(shownRow(Part::Free, 1), QStringLiteral("焦炭|||.|-|-|-||"));
        EXPECT_EQ(box(*c, "TxtHjSL_BQ"), QStringLiteral("0.00"));
        EXPECT_EQ(box(*c, "TxtHjJE_BQ"), QStringLiteral("0.00"));
        EXPECT_EQ(editor("Text2").text(), QStringLiteral("焦炭"));
        // A closed picker changes nothing.
        c->ButtonCMD_Click();
        EXPECT_EQ(c->C_Zhibiao(1), QStringLiteral("焦炭"));
    }
}

// 本期金额 on the totals line sums the amounts of every row; the quantity boxes and the sheet's
// total count the amounts of rows with a current quantity only.
TEST_P(SheetControlEntryTest, TheTotalsLineCountsAmountsWithoutQuantities)
{
    for (const char* code : {"T1", "G1"})
        addTemplateRow(QLatin1String(code), 3, QStringLiteral("销售额"), true, true, 4, {0, 2, 0, 0}, 0);
    for (const Layout kind : {Layout::Mixed, Layout::Free, Layout::Fixed}) {
        SCOPED_TRACE(nameOf(kind));
        start(kind);
        if (kind == Layout::Fixed) {
            openCell(Part::Fixed, 1, 3);
            enter("Text1", QStringLiteral("2"));
            openCell(Part::Fixed, 1, 4);
            enter("Text1", QStringLiteral("50"));
            openCell(Part::Fixed, 3, 4);
            enter("Text1", QStringLiteral("100"));
        } else {
            paste(Part::Free, 1, 0, QStringLiteral("数量行\t\t\t2\t50\r金额行\t\t\t\t100\r"));
        }
        EXPECT_EQ(totals(),
                  (QStringList{QStringLiteral("2"), QStringLiteral("150"), QStringLiteral("0.00"), QStringLiteral("0.00")}));
        EXPECT_EQ(box(*c, "TxtFZBZ_JE"), QStringLiteral("50"));
        EXPECT_EQ(c->HJ_bqje().plainText(), QStringLiteral("50"));
    }
}

TEST_P(SheetControlEntryTest, PastesFillRowsByTheirEnds)
{
    struct Case {
        const char* name;
        QString text;
        QStringList names;
    };
    const Case cases[] = {
        {"no CR", QStringLiteral("甲\t\t吨"), {QStringLiteral("甲")}},
        {"CR-ended", QStringLiteral("甲\r乙\r"), {QStringLiteral("甲"), QStringLiteral("乙")}},
        {"CR-separated", QStringLiteral("甲\r乙"), {QStringLiteral("甲"), QStringLiteral("乙")}},
        {"CRLF", QStringLiteral("甲\r\n乙\r\n丙\r\n"), {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")}},
        {"ragged", QStringLiteral("甲\t\t吨\r乙"), {QStringLiteral("甲"), QStringLiteral("乙")}},
    };
    for (const Layout kind : kindsWith(Part::Free)) {
        SCOPED_TRACE(nameOf(kind));
        bind(kind);
        for (const Case& k : cases) {
            c->CancelEdit();
            ASSERT_TRUE(c->AddNewbaobiao(gWorkDate));
            paste(Part::Free, 1, 0, k.text);
            EXPECT_EQ(names(), k.names) << k.name;
            EXPECT_EQ(free().rows(), c->C_DetailCount() + 1) << k.name;
        }
        EXPECT_EQ(c->C_JLdw(1), QStringLiteral("吨"));
        // A pasted name nothing matches takes the typed row's set-up, so that its values stay.
        EXPECT_TRUE(c->C_rowEditFlag(1));
        EXPECT_EQ(c->C_ValuTYPE(1), QStringLiteral("15"));
    }
}

// Every pasted number is kept: a new row given a value before any name, and a row whose pasted
// name names no indicator, take the typed row's set-up; a matched one its indicator's.
TEST_P(SheetControlEntryTest, APasteKeepsEveryNumberInTheFreeRows)
{
    for (const Layout kind : kindsWith(Part::Free)) {
        SCOPED_TRACE(nameOf(kind));
        start(kind);
        paste(Part::Free, 1, 3, QStringLiteral("5"));
        EXPECT_EQ(c->C_BQ_ShuLiang(1).plainText(), QStringLiteral("5"));
        EXPECT_EQ(cellAt(Part::Free, 1, 3), QStringLiteral("5."));

        c->CancelEdit();
        ASSERT_TRUE(c->AddNewbaobiao(gWorkDate));
        paste(Part::Free, 1, 0, QStringLiteral("自编行\t\t\t5\t6\r原煤产量\t\t\t7\t8\r"));
        EXPECT_EQ(names(), (QStringList{QStringLiteral("自编行"), QStringLiteral("原煤产量")}));
        EXPECT_EQ(shownRow(Part::Free, 1), QStringLiteral("自编行|||5.|6.|.|.||"));
        EXPECT_EQ(c->C_zhibiaoID(2).toInt() > 0, true);
        EXPECT_EQ(c->C_BQ_ShuLiang(2).plainText(), QStringLiteral("7"));
        EXPECT_EQ(c->C_BQ_jiner(2).plainText(), QStringLiteral("8"));
        EXPECT_TRUE(dialogs.texts().isEmpty());
        EXPECT_EQ(box(*c, "TxtHjSL_BQ"), QStringLiteral("12"));
    }
}

// A paste goes in whole or not at all: a value beyond its range, or a value or flag its row does
// not take, leaves rows and grid as they were and says which cell.
TEST_P(SheetControlEntryTest, APasteThatCannotGoInWholeChangesNothing)
{
    for (const Layout kind : {Layout::Mixed, Layout::Free, Layout::Fixed}) {
        SCOPED_TRACE(nameOf(kind));
        start(kind);
        const Part rows = kind == Layout::Fixed ? Part::Fixed : Part::Free;
        const int before = c->sheet().part(rows).lastRow();
        const QString first = shownRow(rows, 1);
        // The free rows grow for the block's second row, whose amount stops the paste.
        const bool grows = rows == Part::Free;
        paste(rows, 1, 3,
              grows ? QStringLiteral("7\t1\r8\t99999999999999999999\r") : QStringLiteral("7\t99999999999999999999\r"));
        ASSERT_EQ(dialogs.texts().size(), 1);
        EXPECT_EQ(dialogs.texts().last(),
                  QStringLiteral("第<%1>行 本期金额不是有效数值或超出范围：99999999999999999999\n粘贴未做。").arg(grows ? 2 : 1));
        EXPECT_EQ(c->sheet().part(rows).lastRow(), before);
        EXPECT_TRUE(c->sheet().part(rows).row(1).value(0).isZero());
        EXPECT_EQ(shownRow(rows, 1), first);
        EXPECT_EQ(gridOf(rows).rows(), before + 1);
    }
    for (const Layout kind : kindsWith(Part::Fixed)) {
        SCOPED_TRACE(nameOf(kind));
        start(kind);
        // 产值 takes no same-period quantity; 代码, a flag row, takes no values and a flag of
        // four characters at most. Names, codes and units stay the template's.
        paste(Part::Fixed, 1, 0, QStringLiteral("新名\tC9\t吨\t12kg\t1,234.5\t7\r代码\t\t\t3\t\t\t\tabcde\r"));
        ASSERT_EQ(dialogs.texts().size(), 1);
        EXPECT_EQ(dialogs.texts().last(), QStringLiteral("以下单元格的内容本行不能接收，粘贴未做：\n"
                                                         "第<1>行“产值” 同期数量：7\n"
                                                         "第<2>行“代码” 本期数量：3\n"
                                                         "第<2>行“代码” 标志编码：abcde"));
        EXPECT_TRUE(c->D_BQ_ShuLiang(1).isZero());
        EXPECT_TRUE(c->D_TJBZ_Z(2).isEmpty());
        // What the rows take goes in: "12kg" reads 12, "-" in a closed column is nothing.
        paste(Part::Fixed, 1, 0, QStringLiteral("新名\tC9\t吨\t12kg\t1,234.5\t-\r代码\t\t\t-\t\t\t\tabcd\r多余\t\t\t9"));
        EXPECT_EQ(dialogs.texts().size(), 1);
        EXPECT_EQ(c->D_Zhibiao(1), QStringLiteral("产值"));
        EXPECT_EQ(shownRow(Part::Fixed, 1), QStringLiteral("产值|C1|kg|12.|1234.5|-|-||"));
        EXPECT_EQ(c->D_TJBZ_Z(2), QStringLiteral("abcd"));
        EXPECT_EQ(c->D_DetailCount(), 2);

        // A cut empties the cells in the rows too; a paste outside edit mode does nothing.
        openCell(Part::Fixed, 1, 3);
        c->cut_Click(Part::Fixed);
        EXPECT_EQ(ui::clipboardText(), QStringLiteral("12."));
        EXPECT_TRUE(c->D_BQ_ShuLiang(1).isZero());
        EXPECT_EQ(cellAt(Part::Fixed, 1, 3), QStringLiteral("."));
        c->EditBaoBiao(false);
        paste(Part::Fixed, 1, 3, QStringLiteral("5"));
        EXPECT_TRUE(c->D_BQ_ShuLiang(1).isZero());
    }
}

// With the free part's editor open, Ctrl+V of a block lays the block into the rows; a one-line
// text is pasted into the editor.
TEST_P(SheetControlEntryTest, CtrlVOfABlockInTheFreeEditorPastesRows)
{
    for (const Layout kind : kindsWith(Part::Free)) {
        SCOPED_TRACE(nameOf(kind));
        start(kind);
        QLineEdit& e = editor("Text2");
        ASSERT_FALSE(e.isHidden());
        ui::setClipboardText(QStringLiteral("甲\t\t\t5\r\n乙\t\t\t6\r\n"));
        QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(names(), (QStringList{QStringLiteral("甲"), QStringLiteral("乙")}));
        EXPECT_EQ(c->C_BQ_ShuLiang(2).plainText(), QStringLiteral("6"));
        openCell(Part::Free, 1, 8);
        ui::setClipboardText(QStringLiteral("一行"));
        QTest::keyClick(&e, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(e.text(), QStringLiteral("一行"));
        QTest::keyClick(&e, Qt::Key_Return);
        EXPECT_EQ(c->C_BeiZhu(1), QStringLiteral("一行"));
        EXPECT_EQ(c->C_DetailCount(), 2);
    }
}

// The grid's own right button pops the sheet's menu up while browsing too: copy is offered, paste
// and cut wait for editing.
TEST_P(SheetControlEntryTest, TheGridsRightButtonOffersTheMenuInBrowseAndEdit)
{
    for (const Layout kind : {Layout::Mixed, Layout::Free, Layout::Fixed}) {
        SCOPED_TRACE(nameOf(kind));
        start(kind);
        const Part rows = kind == Layout::Fixed ? Part::Fixed : Part::Free;
        paste(rows, 1, 3, QStringLiteral("4\r"));
        c->EditBaoBiao(false);
        ui::FlexGrid& g = gridOf(rows);
        g.setRow(1);
        g.setCol(3);
        const QString prefix = rows == Part::Fixed ? QStringLiteral("G") : QStringLiteral("D");
        for (const bool editing : {false, true}) {
            if (editing)
                c->EditBaoBiao(true);
            QStringList offered;
            bool shown = false;
            QTimer::singleShot(0, [&] {
                auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                shown = popup != nullptr;
                for (const QAction* a : c->actions())
                    if (a->objectName().startsWith(prefix) && a->isEnabled())
                        offered << a->objectName().mid(1);
                if (popup)
                    popup->close();
            });
            QTest::mouseClick(g.viewport(), Qt::RightButton, {}, g.visualRect(g.model()->index(1, 3)).center());
            EXPECT_TRUE(shown) << editing;
            EXPECT_EQ(offered, editing ? (QStringList{QStringLiteral("paste"), QStringLiteral("copy"), QStringLiteral("cut")})
                                       : QStringList{QStringLiteral("copy")})
                << editing;
            c->EditBaoBiao(false);
        }
        // Its copy works on the sheet shown.
        g.setRow(1);
        g.setCol(3);
        c->copy_Click(rows);
        EXPECT_EQ(ui::clipboardText(), QStringLiteral("4."));
    }
}

// A stored sheet stands on its first row, whose row groupings show, and its totals line sums
// every stored amount: a row of mask 5 gives 本期金额 beside 同期金额.
TEST_P(SheetControlEntryTest, AStoredSheetStandsOnItsFirstRowAndTotalsEveryAmount)
{
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE sldgJiChuBiaoLX SET XMD_FZ = 1"));
    for (const Layout kind : {Layout::Mixed, Layout::Free, Layout::Fixed}) {
        SCOPED_TRACE(nameOf(kind));
        const int key = 10 + static_cast<int>(kind);
        addSheet(key, QStringLiteral("S%1").arg(key), false);
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE sldgjichubiaoMaster SET code = ? WHERE AutoNum = ?"),
                                          {codeOf(kind), key});
        const int gdorzy = kind == Layout::Free ? 0 : 1;
        addLine(key, gdorzy, 1, QStringLiteral("甲"), 5, {0, 100, 0, 80}, QStringLiteral(", XMD_FZ"), {5});
        addLine(key, gdorzy, 2, QStringLiteral("乙"), 15, {2, 50, 0, 0});
        bind(kind);
        const Part rows = kind == Layout::Free ? Part::Free : Part::Fixed;
        gridOf(rows).setCol(0);
        c->SetDisplayBaoBiao(key);
        EXPECT_EQ(gridOf(rows).row(), 1);
        EXPECT_EQ(gridOf(rows).col(), 1);
        EXPECT_EQ(totals(),
                  (QStringList{QStringLiteral("2"), QStringLiteral("150"), QStringLiteral("0.00"), QStringLiteral("80")}));
        EXPECT_EQ(c->HJ_bqje().plainText(), QStringLiteral("200")); // as stored
        if (kind != Layout::Mixed) {
            EXPECT_EQ(grid(*c, kind == Layout::Fixed ? "DBFZGrid" : "CBFZGrid").textMatrix(1, 1), QStringLiteral("东门店"));
        }
        // Editing recounts the line alike.
        c->EditBaoBiao(true);
        EXPECT_EQ(box(*c, "TxtHjJE_BQ"), QStringLiteral("150"));
        EXPECT_EQ(box(*c, "TxtFZBZ_JE"), QStringLiteral("50"));
    }
}

// Starting to edit asks the flag before the category; adding a row asks the category first.
TEST_P(SheetControlEntryTest, AddingARowAsksTheCategoryBeforeTheFlag)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE sldgJiChuBiaoLX SET BBLB_FZ = 1, tjbz_FZ = 1 WHERE Code IN ('T1', 'Z1')"));
    for (const Layout kind : kindsWith(Part::Free)) {
        SCOPED_TRACE(nameOf(kind));
        bind(kind);
        const ItemChoice category{QStringLiteral("2"), QStringLiteral("月报"), {}};
        const ItemChoice flag{QString::number(flagId), QStringLiteral("企业代码"), {}};
        pickers.items = {flag, category};
        ASSERT_TRUE(c->AddNewbaobiao(gWorkDate));
        EXPECT_EQ(pickers.asked, (QStringList{QStringLiteral("sldgZHiBiao|统计标志"), QStringLiteral("bblb_fz|报表类别")}));
        pickers.asked.clear();
        pickers.items = {category, flag};
        c->AddFL(false);
        EXPECT_EQ(pickers.asked, (QStringList{QStringLiteral("bblb_fz|报表类别"), QStringLiteral("sldgZHiBiao|统计标志")}));
        EXPECT_EQ(c->C_bblb_fz(2), 2);
        EXPECT_EQ(c->C_tjbz_FZ(2), flagId);
    }
}

// The sheet is dated as its picker shows when saved, not as it was started.
TEST_P(SheetControlEntryTest, TheDatePickedOnANewSheetIsTheSheets)
{
    for (const Layout kind : {Layout::Mixed, Layout::Free, Layout::Fixed}) {
        SCOPED_TRACE(nameOf(kind));
        start(kind);
        EXPECT_EQ(c->sheet().header.date, QDate(2024, 3, 15));
        part<QDateEdit>(*c, QStringLiteral("DTPzdrq")).setDate(QDate(2024, 3, 3));
        EXPECT_EQ(c->sheet().header.date, QDate(2024, 3, 3));
        c->setBaoBiaoDate(QDate(2024, 3, 4));
        EXPECT_EQ(c->sheet().header.date, QDate(2024, 3, 4));
        // Browsing, the picker shows what it is given and the sheet keeps its date.
        c->EditBaoBiao(false);
        c->setBaoBiaoDate(QDate(2024, 3, 9));
        EXPECT_EQ(c->sheet().header.date, QDate(2024, 3, 4));
    }
}

TEST_P(SheetControlEntryTest, TheCheckCommitsTheOpenEditFirst)
{
    start(Layout::Mixed);
    openCell(Part::Free, 1, 0);
    editor("Text2").setText(QStringLiteral("原煤产量"));
    EXPECT_FALSE(c->CheckBaoBiao()); // named now, but without values
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("固定表第 <2> 行  <代码> 数据不完整！统计标志编码长度不符！"));
    EXPECT_EQ(dialogs.messages().back().caption, QStringLiteral("强制！"));
    openCell(Part::Fixed, 2, 7);
    editor("Text1").setText(QStringLiteral("abcd"));
    EXPECT_FALSE(c->CheckBaoBiao());
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("自由表第 <1> 行  <原煤产量> 数据不完整！缺少指标或指标数据！"));
    openCell(Part::Free, 1, 4);
    editor("Text2").setText(QStringLiteral("0.01"));
    EXPECT_TRUE(c->CheckBaoBiao());
}

QM_INSTANTIATE_ENGINES(SheetControlEntryTest);

} // namespace
} // namespace qm::statistics
