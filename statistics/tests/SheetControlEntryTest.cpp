#include "core/SignInContext.h"
#include "platform/testing/LockedWrites.h"
#include "platform/ui/ClipboardText.h"
#include "platform/ui/FlexGrid.h"
#include "statistics/sheet/hhJCTJB.h"
#include "statistics/tests/SheetControlFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace qm::statistics {
namespace {

using testing::ScriptedSheetPickers;
using Part = SheetPart::Kind;

// A new mixed sheet of type T1, shown offscreen: two template rows taking values in columns 3 and
// 4 at 2 places, one free row ready for its name; the indicators 原煤产量 (YMCL), 原煤销量 (YMXL),
// 洗煤 (XM, stopped) and the flag 企业代码 of length 6.
class SheetControlEntryTest : public testing::SheetControlTest {
protected:
    void SetUp() override
    {
        SheetControlTest::SetUp();
        addType(QStringLiteral("T1"), 3);
        addTemplateRow(QStringLiteral("T1"), 1, QStringLiteral("产值"), true, true, 12, {2, 2, 0, 0}, 0);
        addTemplateRow(QStringLiteral("T1"), 2, QStringLiteral("代码"), true, false, 0, {0, 0, 0, 0}, 4);
        addItem(QStringLiteral("A0001"), QStringLiteral("原煤产量"), 0, true, false, QStringLiteral("YMCL"));
        addItem(QStringLiteral("A0002"), QStringLiteral("原煤销量"), 0, true, false, QStringLiteral("YMXL"));
        addItem(QStringLiteral("A0003"), QStringLiteral("洗煤"), 0, true, true, QStringLiteral("XM"));
        flagId = addItem(QStringLiteral("A0004"), QStringLiteral("企业代码"), 0);
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE sldgZHiBiao SET Tjzb = 0, ValuTYPE = 0, Tjbzllen = 6 WHERE ID = ?"), {flagId});
        c = std::make_unique<hhJCTJB>();
        c->setConnection(db());
        c->setPickers(pickers);
        c->setMbbianhao(QStringLiteral("T1"));
        c->show();
        ASSERT_TRUE(c->AddNewbaobiao(gWorkDate));
    }
    void TearDown() override
    {
        c.reset();
        SheetControlTest::TearDown();
    }
    ui::FlexGrid& free() { return grid(*c, "ZYMxGrid"); }
    ui::FlexGrid& fixed() { return grid(*c, "GdMxGrid"); }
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
        ui::FlexGrid& g = kind == Part::Fixed ? fixed() : free();
        g.setRow(row);
        g.setCol(col);
        c->Grid_Click(kind);
    }
    QString cellAt(const char* gridName, int row, int col) { return grid(*c, gridName).textMatrix(row, col); }

    int flagId = 0;
    ScriptedSheetPickers pickers;
    std::unique_ptr<hhJCTJB> c;
};

TEST_P(SheetControlEntryTest, TypedNamesAndValuesGoThroughTheSheet)
{
    ASSERT_EQ(free().row(), 1);
    ASSERT_EQ(free().col(), 0);
    enter("Text2", QStringLiteral("ymcl"));   // a mnemonic in lower case
    EXPECT_EQ(c->C_Zhibiao(1), QStringLiteral("原煤产量"));
    EXPECT_EQ(c->C_BQ_SLdec(1), 2);
    EXPECT_EQ(free().col(), 1);
    EXPECT_FALSE(editor("Text2").isHidden());

    openCell(Part::Free, 1, 3);
    EXPECT_EQ(editor("Text2").text(), QStringLiteral("0"));
    enter("Text2", QStringLiteral("12.345"));
    EXPECT_EQ(c->C_BQ_ShuLiang(1).plainText(), QStringLiteral("12.34"));
    EXPECT_EQ(cellAt("ZYMxGrid", 1, 3), QStringLiteral("12.34"));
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

    // The fixed grid: a value into the template row, its flag as typed, shown upper-case.
    openCell(Part::Fixed, 1, 4);
    enter("Text1", QStringLiteral("1,234.5"));
    EXPECT_EQ(c->D_BQ_jiner(1).plainText(), QStringLiteral("1234.5"));
    openCell(Part::Fixed, 2, 7);
    EXPECT_EQ(editor("Text1").maxLength(), 4);
    enter("Text1", QStringLiteral("ab1c"));
    EXPECT_EQ(c->D_TJBZ_Z(2), QStringLiteral("ab1c"));
    EXPECT_EQ(cellAt("GdMxGrid", 2, 7), QStringLiteral("AB1C"));
    openCell(Part::Fixed, 1, 0);
    EXPECT_TRUE(editor("Text1").isReadOnly());
}

TEST_P(SheetControlEntryTest, TheFreeEditorsKeys)
{
    QLineEdit& e = editor("Text2");
    QTest::keyClick(&e, Qt::Key_Left);    // column 0: nothing
    QTest::keyClick(&e, Qt::Key_Up);      // row 1: nothing
    EXPECT_EQ(free().row(), 1);
    EXPECT_EQ(free().col(), 0);
    QTest::keyClick(&e, Qt::Key_Down);    // the last row is blank: nothing
    EXPECT_EQ(c->C_DetailCount(), 1);

    e.setText(QStringLiteral("原煤产量"));
    QTest::keyClick(&e, Qt::Key_Down);    // the last row has content: a row is added
    EXPECT_EQ(c->C_DetailCount(), 2);
    EXPECT_EQ(free().row(), 2);
    EXPECT_EQ(c->C_Zhibiao(1), QStringLiteral("原煤产量"));
    QTest::keyClick(&e, Qt::Key_Up);      // an empty last row goes, no question asked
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

    QTest::keyClick(&e, Qt::Key_F1);      // the picker button
    EXPECT_EQ(pickers.asked.last(), QStringLiteral("indicator|1|"));
}

TEST_P(SheetControlEntryTest, TheFixedEditorsKeysNeverAddOrDropRows)
{
    openCell(Part::Fixed, 2, 8);
    QLineEdit& e = editor("Text1");
    QTest::keyClick(&e, Qt::Key_Return);  // the last cell: column 0 of the same row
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

TEST_P(SheetControlEntryTest, ValueCellsTakeDigitsPointAndMinusHoweverTextArrives)
{
    openCell(Part::Fixed, 1, 3);
    QLineEdit& e = editor("Text1");
    e.clear();
    QTest::keyClicks(&e, QStringLiteral("1a2,b.5-"));
    EXPECT_EQ(e.text(), QStringLiteral("12.5-"));
    e.clear();
    e.insert(QStringLiteral("1,234kg"));   // as a paste into the box
    EXPECT_EQ(e.text(), QStringLiteral("1234"));
    openCell(Part::Fixed, 1, 8);           // other cells take anything
    QTest::keyClicks(&e, QStringLiteral("a,b"));
    EXPECT_EQ(e.text(), QStringLiteral("a,b"));
}

TEST_P(SheetControlEntryTest, AltKeysRaiseTheHostsCommands)
{
    QStringList raised;
    QObject::connect(c.get(), &SheetControlBase::CommandRequest, [&raised](QString& key) { raised << key; });
    QLineEdit& e = editor("Text2");
    QTest::keyClick(&e, Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(&e, Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyClick(&e, Qt::Key_B, Qt::AltModifier);
    QTest::keyClick(&e, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(raised, (QStringList{QStringLiteral("add_sav"), QStringLiteral("adh")}));
}

TEST_P(SheetControlEntryTest, MovingRowsAndScrollingDropTheOpenEdit)
{
    c->AddFL(false);
    openCell(Part::Free, 1, 0);
    enter("Text2", QStringLiteral("甲"));
    openCell(Part::Free, 2, 0);
    enter("Text2", QStringLiteral("乙"));
    std::array<QToolButton*, 2> move = {&part<QToolButton>(*c, QStringLiteral("FLMove(0)")),
                                        &part<QToolButton>(*c, QStringLiteral("FLMove(1)"))};

    openCell(Part::Free, 1, 0);
    c->FLMove_Click(0);                    // the first row: only the up button goes off
    EXPECT_FALSE(move[0]->isEnabled());
    EXPECT_EQ(c->C_Zhibiao(1), QStringLiteral("甲"));
    c->FLMove_Click(1);
    EXPECT_EQ(c->C_Zhibiao(2), QStringLiteral("甲"));
    EXPECT_EQ(cellAt("ZYMxGrid", 1, 0), QStringLiteral("乙"));
    EXPECT_EQ(free().row(), 2);
    EXPECT_TRUE(move[0]->isEnabled());
    c->FLMove_Click(1);                    // the last row: only the down button goes off
    EXPECT_FALSE(move[1]->isEnabled());
    EXPECT_EQ(c->C_Zhibiao(2), QStringLiteral("甲"));

    openCell(Part::Fixed, 1, 3);
    editor("Text1").setText(QStringLiteral("99"));
    emit fixed().scroll();
    openCell(Part::Fixed, 1, 4);
    EXPECT_TRUE(c->D_BQ_ShuLiang(1).isZero());
}

TEST_P(SheetControlEntryTest, RowsAreInsertedAndDeletedInPlace)
{
    for (int n = 1; n <= 4; ++n)
        c->AddFL(false);
    for (int n = 1; n <= 5; ++n) {
        openCell(Part::Free, n, 1);
        enter("Text2", QStringLiteral("r%1").arg(n));
    }
    openCell(Part::Free, 2, 3);
    c->AddFL(true);
    ASSERT_EQ(c->C_DetailCount(), 6);
    QStringList remarks;
    for (int n = 1; n <= 6; ++n)
        remarks << c->C_Zhibiao_bm(n);
    EXPECT_EQ(remarks, (QStringList{QStringLiteral("r1"), QString(), QStringLiteral("r2"), QStringLiteral("r3"),
                                    QStringLiteral("r4"), QStringLiteral("r5")}));
    EXPECT_EQ(free().row(), 2);
    EXPECT_EQ(free().col(), 0);

    openCell(Part::Free, 1, 0);
    c->DelFL(false);                       // row 1: the next row moves up and stays current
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

TEST_P(SheetControlEntryTest, TheLastRowStaysAndBrowsingRefusesRows)
{
    dialogs.answer(ui::Answer::Yes);
    c->DelFL(true);   // asked first, refused after
    EXPECT_EQ(dialogs.texts(), (QStringList{QStringLiteral("您真的要删除 第<1>行“”分录吗？"),
                                            QStringLiteral("最后一条分录不允许删除!")}));
    EXPECT_EQ(c->C_DetailCount(), 1);
    c->EditBaoBiao(false);
    c->AddFL(true);
    c->DelFL(false);
    EXPECT_EQ(dialogs.texts().mid(2), (QStringList{QStringLiteral("当前记录处于浏览状态!"), QStringLiteral("当前记录处于浏览状态!")}));
    EXPECT_EQ(c->C_DetailCount(), 1);
}

TEST_P(SheetControlEntryTest, TotalsFollowADeleteAPasteAndAPick)
{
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

    openCell(Part::Free, 1, 3);
    ui::setClipboardText(QStringLiteral("8\t3"));
    c->paste_Click(Part::Free);
    EXPECT_EQ(box(*c, "TxtHjSL_BQ"), QStringLiteral("8"));
    EXPECT_EQ(box(*c, "TxtHjJE_BQ"), QStringLiteral("3"));

    // 5 in column 1, then another indicator through the picker button: its columns start from 0.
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
    EXPECT_EQ(rowText(*c, "ZYMxGrid", 1), QStringLiteral("焦炭|||.|-|-|-||"));
    EXPECT_EQ(box(*c, "TxtHjSL_BQ"), QStringLiteral("0.00"));
    EXPECT_EQ(box(*c, "TxtHjJE_BQ"), QStringLiteral("0.00"));
    EXPECT_EQ(editor("Text2").text(), QStringLiteral("焦炭"));
    // A closed picker changes nothing.
    c->ButtonCMD_Click();
    EXPECT_EQ(c->C_Zhibiao(1), QStringLiteral("焦炭"));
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
    for (const Case& k : cases) {
        c->CancelEdit();
        ASSERT_TRUE(c->AddNewbaobiao(gWorkDate));
        openCell(Part::Free, 1, 0);
        ui::setClipboardText(k.text);
        c->paste_Click(Part::Free);
        QStringList names;
        for (int n = 1; n <= c->C_DetailCount(); ++n)
            names << c->C_Zhibiao(n);
        EXPECT_EQ(names, k.names) << k.name;
        EXPECT_EQ(free().rows(), c->C_DetailCount() + 1) << k.name;
    }
    EXPECT_EQ(c->C_JLdw(1), QStringLiteral("吨"));
    EXPECT_FALSE(c->C_rowEditFlag(1));   // a name nothing matches: a text-only row
}

TEST_P(SheetControlEntryTest, AFixedPasteSkipsWhatTheRowsDoNotTake)
{
    // Names, codes and units are the template's; column 5 is closed; "12kg" reads 12; the grid's
    // bottom ends the paste.
    openCell(Part::Fixed, 1, 0);
    ui::setClipboardText(QStringLiteral("新名\tC9\t吨\t12kg\t1,234.5\t7\r另一\t\t\t3\t4\t5\t6\tabcd\r多余\t\t\t9"));
    c->paste_Click(Part::Fixed);
    EXPECT_EQ(c->D_Zhibiao(1), QStringLiteral("产值"));
    EXPECT_EQ(c->D_Zhibiao_bm(1), QStringLiteral("C1"));
    EXPECT_EQ(c->D_BQ_ShuLiang(1).plainText(), QStringLiteral("12"));
    EXPECT_EQ(c->D_BQ_jiner(1).plainText(), QStringLiteral("1234.5"));
    EXPECT_TRUE(c->D_TQ_shuliang(1).isZero());
    EXPECT_EQ(rowText(*c, "GdMxGrid", 1), QStringLiteral("产值|C1|kg|12.|1234.5|-|-||"));
    EXPECT_EQ(c->D_TJBZ_Z(2), QStringLiteral("abcd"));   // the flag row takes its flag only
    EXPECT_TRUE(c->D_BQ_ShuLiang(2).isZero());
    EXPECT_EQ(c->D_DetailCount(), 2);

    // A cut empties the cells in the rows too; a paste outside edit mode does nothing.
    openCell(Part::Fixed, 1, 3);
    c->cut_Click(Part::Fixed);
    EXPECT_EQ(ui::clipboardText(), QStringLiteral("12."));
    EXPECT_TRUE(c->D_BQ_ShuLiang(1).isZero());
    EXPECT_EQ(cellAt("GdMxGrid", 1, 3), QStringLiteral("."));
    c->EditBaoBiao(false);
    ui::setClipboardText(QStringLiteral("5"));
    c->paste_Click(Part::Fixed);
    EXPECT_TRUE(c->D_BQ_ShuLiang(1).isZero());
}

TEST_P(SheetControlEntryTest, TheCheckCommitsTheOpenEditFirst)
{
    openCell(Part::Free, 1, 0);
    editor("Text2").setText(QStringLiteral("原煤产量"));
    EXPECT_FALSE(c->CheckBaoBiao());   // named now, but without values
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
