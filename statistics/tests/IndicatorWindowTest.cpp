/*
 * Drives the window that maintains statistics indicators, from its tree and list through the edit
 * panel to the rows of sldgZHiBiao. The tests open it on the fixture's seeded items, act through
 * clicks, keys or direct handler calls, and then compare widgets, recorded dialogs and the table.
 * The tree and the list are two ways of choosing an item, and the one clicked last decides which
 * item the toolbar commands act on. An add or edit locks the tree and swaps the enabled buttons
 * until a save or cancel ends it. Answers to questions are queued before the call that asks them.
 */
#include "common/widgets/KeyedTree.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"
#include "statistics/StatisticsWindows.h"
#include "statistics/common/ValueColumnGrid.h"
#include "statistics/indicators/FrmsldgzhibiaoGL.h"
#include "statistics/tests/StatisticsWindowsFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

namespace qm::statistics {
namespace {

using common::KeyedTree;

// Seeds a group A with a detail item A0001 and a stopped group A0002, plus a live item A00020001
// inside the stopped group. That last one separates two rules: the tree follows the parents and
// leaves it out, while the list goes by the item's own state and shows it.
class IndicatorWindowTest : public testing::StatisticsWindowsTest {
protected:
    // The base set-up comes first, as the rows go into its database. addItem returns the new ID,
    // which later calls take as the parent, so a parent has to be added before its children.
    void SetUp() override
    {
        StatisticsWindowsTest::SetUp();
        m_product = addItem(QStringLiteral("A"), QStringLiteral("产品"), 0, false);
        // Stored with a blank on each side of the name, so the tests can tell places that show the
        // stored text from those that trim it.
        m_output = addItem(QStringLiteral("A0001"), QStringLiteral(" 产量 "), m_product, true, false, QStringLiteral("CL"));
        m_stopped = addItem(QStringLiteral("A0002"), QStringLiteral("旧组"), m_product, false, true);
        m_below = addItem(QStringLiteral("A00020001"), QStringLiteral("废料"), m_stopped);
    }
    FrmsldgzhibiaoGL& open()
    {
        // Goes through the function that shows the window rather than straight to ui::form, so a
        // second call repeats a real reopening. OpeningAgainWhileEditing relies on that.
        showIndicatorManagement();
        return ui::form<FrmsldgzhibiaoGL>();
    }
    // The enabled state of the toolbar's buttons in their order.
    static QString buttons(const FrmsldgzhibiaoGL& w)
    {
        // One digit per key in the order below: 10000111 means Add, print, import and close are on
        // while Del, edit, bc and qx are off.
        QString out;
        for (const char* key : {"Add", "Del", "edit", "bc", "qx", "print", "import", "close"})
            out += w.button(QString::fromLatin1(key))->isEnabled() ? u'1' : u'0';
        return out;
    }
    // Chinese text cannot be typed key by key here: it is put into the box.
    static void type(QLineEdit* box, const QString& text)
    {
        // setText sends no key events, so the handling of Enter has to be triggered separately
        // with QTest::keyClick.
        box->setFocus();
        box->setText(text);
    }

    // These are row IDs, not codes; IndicatorRow::keyOf turns one into the key of its tree node.
    int m_product = 0;
    int m_output = 0;
    int m_stopped = 0;
    int m_below = 0;
};

TEST_P(IndicatorWindowTest, OpensWithTheLiveTreeAndTheRootList)
{
    FrmsldgzhibiaoGL& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("统计台账指标管理"));
    EXPECT_EQ(w.GridTree->node("K0")->text(0), QStringLiteral("2024年统计指标/标志信息"));
    EXPECT_EQ(w.GridTree->node(IndicatorRow::keyOf(m_output))->text(0), QStringLiteral("产量"));
    EXPECT_EQ(w.GridTree->node(IndicatorRow::keyOf(m_stopped)), nullptr);
    EXPECT_EQ(w.GridTree->node(IndicatorRow::keyOf(m_below)), nullptr) << "below a stopped group nothing shows";
    EXPECT_EQ(w.SelMode, QStringLiteral("Tree"));
    // Row 0 holds the headings, so A is row 1, A0001 row 2 and A00020001 row 3. The cell checks
    // and clicks in these tests count the same way.
    EXPECT_EQ(column(*w.Grid, 0), QStringList({"A", "A0001", "A00020001"}));
    EXPECT_EQ(w.Grid->textMatrix(2, 1), QStringLiteral(" 产量 ")) << "the list shows the name as stored";
    EXPECT_EQ(w.Grid->textMatrix(1, 7), QStringLiteral("-"));
    EXPECT_EQ(w.Grid->textMatrix(2, 7), QStringLiteral("1100"));
    EXPECT_EQ(w.Grid->textMatrix(2, 5) + w.Grid->textMatrix(2, 6), QStringLiteral("√×"));
    EXPECT_EQ(w.Grid->cellBackColor(1, 0), QColor(255, 255, 192));
    EXPECT_EQ(w.Grid->cols(), 13);
    EXPECT_EQ(w.Grid->fixedCols(), 3);
    // No item has been chosen yet, so Del and edit are off, while Add is on because the root can
    // take a new group.
    EXPECT_EQ(buttons(w), QStringLiteral("10000111"));
    EXPECT_EQ(w.button(QStringLiteral("import"))->text(), QStringLiteral("导入"));
}

TEST_P(IndicatorWindowTest, ButtonsScopeAndListModeParents)
{
    FrmsldgzhibiaoGL& w = open();
    ui::show(w);
    clickNode(*w.GridTree, w.GridTree->node(IndicatorRow::keyOf(m_product)));
    EXPECT_EQ(buttons(w), QStringLiteral("11100111"));
    w.ToolBar_ButtonClick(QStringLiteral("Add"));
    EXPECT_EQ(buttons(w), QStringLiteral("00011001")) << "an add leaves 关闭 as it was";
    EXPECT_FALSE(w.GridTree->isEnabled());
    // The proposed code counts stopped siblings too: A0001 and A0002 exist, so A0003 is next
    // although A0002 is not in the tree. Skipping stopped items would propose a code already
    // taken.
    EXPECT_EQ(w.TxtPro[0]->text(), QStringLiteral("A0003"));
    EXPECT_EQ(w.FGrid->title(), QStringLiteral("产品"));
    w.ToolBar_ButtonClick(QStringLiteral("qx"));
    EXPECT_EQ(buttons(w), QStringLiteral("11100111"));
    EXPECT_TRUE(w.GridTree->isEnabled());
    EXPECT_FALSE(w.FGrid->isVisible());

    // The scope applies on 应用刷新 or the next node click only.
    w.OptCateFW[1]->setChecked(true);
    EXPECT_EQ(column(*w.Grid, 0), QStringList({"A", "A0001", "A00020001"}));
    w.CateFwCMD->click();
    // A0002 is the only stopped item. A00020001 is live itself, so it stays out of this scope even
    // though its parent is stopped.
    EXPECT_EQ(column(*w.Grid, 0), QStringList({"A0002"}));
    w.OptCateFW[0]->setChecked(true);
    w.CateFwCMD->click();

    // A list row is the parent of an add in list mode; a detail row refuses one.
    clickCell(*w.Grid, 2, 1); // on the held name column
    EXPECT_EQ(w.Grid->row(), 2);
    EXPECT_EQ(w.SelMode, QStringLiteral("List"));
    w.ToolBar_ButtonClick(QStringLiteral("Add"));
    // The message shows two blanks on each side of the name: one is its own, the other belongs to
    // the name as stored, which is not trimmed here.
    EXPECT_EQ(dialogs.texts(), QStringList({"此项目  产量  为明细项！不能增加子项"}));
    // Row 1 is the group A, so this add is accepted. It gets A0003 again because the cancelled add
    // used up no code.
    clickCell(*w.Grid, 1, 3);
    w.ToolBar_ButtonClick(QStringLiteral("Add"));
    EXPECT_EQ(w.TxtPro[0]->text(), QStringLiteral("A0003"));
    type(w.TxtPro[1], QStringLiteral("产值"));
    w.TxtPro[3]->setText(QStringLiteral("CZ01"));
    w.Command1_Click(0);
    EXPECT_FALSE(w.FGrid->isVisible());
    // The parent was picked in the list, yet the save must link the row to it and also give the
    // new item a node in the tree.
    EXPECT_EQ(number(QStringLiteral("SELECT PreItem FROM sldgZHiBiao WHERE Code = 'A0003'")), m_product);
    EXPECT_NE(w.GridTree->node(IndicatorRow::keyOf(number(QStringLiteral("SELECT ID FROM sldgZHiBiao WHERE Code = 'A0003'")))),
              nullptr);

    // The edit disables 关闭 too; an empty list in list mode has no item.
    clickNode(*w.GridTree, w.GridTree->node(IndicatorRow::keyOf(m_output)));
    w.ToolBar_ButtonClick(QStringLiteral("edit"));
    EXPECT_EQ(buttons(w), QStringLiteral("00011000"));
    // The panel shows the name trimmed, unlike the list, which keeps the stored blanks.
    EXPECT_EQ(w.TxtPro[1]->text(), QStringLiteral("产量"));
    EXPECT_EQ(w.Values->tjzbGrid->textMatrix(1, 4) + w.Values->tjzbGrid->textMatrix(3, 4), QStringLiteral("√×"));
    w.ToolBar_ButtonClick(QStringLiteral("qx"));
}

TEST_P(IndicatorWindowTest, AddGroupIndicatorAndFlagWithTheKeyboard)
{
    FrmsldgzhibiaoGL& w = open();
    ui::show(w);
    // A group under the root; Enter on an empty name moves on without asking for a mnemonic.
    w.ToolBar_ButtonClick(QStringLiteral("Add"));
    // A is the only item under the root, so the next code there is B. Below a group the code is
    // the parent's plus four digits, as in A0003.
    EXPECT_EQ(w.TxtPro[0]->text(), QStringLiteral("B"));
    w.TxtPro[1]->setFocus();
    QTest::keyClick(w.TxtPro[1], Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.TxtPro[2]);
    EXPECT_TRUE(w.TxtPro[2]->text().isEmpty());
    EXPECT_FALSE(w.TxtPro[0]->isEnabled());
    w.Values->jlLB->setChecked(false);
    // isVisibleTo asks whether the part would show if FGrid did, so the check does not depend on
    // the panel's own visibility.
    EXPECT_FALSE(w.Values->ZHiBiaoBG->isVisibleTo(w.FGrid));
    type(w.TxtPro[1], QStringLiteral(" 能源 "));
    // The first Enter trims the name, fills the mnemonic and stays in the box. With the mnemonic
    // filled, the second Enter only moves on, so the order of the two key presses matters.
    QTest::keyClick(w.TxtPro[1], Qt::Key_Return);
    EXPECT_EQ(w.TxtPro[1]->text(), QStringLiteral("能源"));
    EXPECT_FALSE(w.TxtPro[2]->text().isEmpty()) << "the mnemonic comes from the database";
    EXPECT_EQ(w.focusWidget(), w.TxtPro[1]);
    QTest::keyClick(w.TxtPro[1], Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.TxtPro[2]) << "with a mnemonic Enter moves on";
    w.Command1_Click(0);
    const int group = number(QStringLiteral("SELECT ID FROM sldgZHiBiao WHERE Code = 'B'"));
    // A group under the root has NULL as its parent, not 0. The value is tested with isNull
    // because toInt would turn both into 0.
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT PreItem FROM sldgZHiBiao WHERE ID = ?"), {group}).isNull());
    EXPECT_EQ(number(QStringLiteral("SELECT Detail + activelines FROM sldgZHiBiao WHERE ID = ?"), {group}), 0);

    // An indicator under it: the panel's checks keep it open.
    clickNode(*w.GridTree, w.GridTree->node(IndicatorRow::keyOf(group)));
    w.ToolBar_ButtonClick(QStringLiteral("Add"));
    w.Values->jlLB->setChecked(true);
    w.Values->Option1[0]->setChecked(true);
    type(w.TxtPro[1], QStringLiteral("用电量"));
    // The statistics code is still empty, so the save is refused and the panel keeps its input;
    // the same add is completed below once the code is filled in.
    w.Command1_Click(0);
    EXPECT_EQ(dialogs.texts(), QStringList({"“统计指标/标志”统计编码不能为空!"}));
    EXPECT_TRUE(w.FGrid->isVisible());
    w.TxtPro[3]->setText(QStringLiteral("E01"));
    ui::FlexGrid& grid = *w.Values->tjzbGrid;
    for (int r = 2; r <= 4; ++r)
        doubleClickCell(grid, r, 4);
    // Keys go to the current cell, so the click has to come first. The 3 typed here is read back
    // below as BQsldec.
    clickCell(grid, 1, 3);
    QTest::keyClicks(&grid, QStringLiteral("3"));
    w.Command1_Click(0);
    EXPECT_FALSE(w.FGrid->isVisible());
    const db::RowSet power = db().query(QStringLiteral("SELECT ValuTYPE, BQsldec, BQjedec, Tjzb, PreItem FROM sldgZHiBiao "
                                                       "WHERE NAME = '用电量'"));
    ASSERT_EQ(power.recordCount(), 1);
    EXPECT_EQ(power.valueAt(0, 0).toInt(), 8);
    EXPECT_EQ(power.valueAt(0, 1).toInt(), 3);
    EXPECT_EQ(power.valueAt(0, 2).toInt(), -1);
    EXPECT_EQ(power.valueAt(0, 4).toInt(), group);

    // A stopped flag; the next add starts with the flag and the stop box as they were.
    w.ToolBar_ButtonClick(QStringLiteral("Add"));
    w.Values->Option1[1]->setChecked(true);
    type(w.TxtPro[1], QStringLiteral("等级"));
    w.TxtPro[3]->setText(QStringLiteral("E02"));
    clickCell(grid, 1, 3);
    QTest::keyClicks(&grid, QStringLiteral("20"));
    w.DelFlag->setChecked(true);
    w.Command1_Click(0);
    // One query covers two columns: the typed 20 plus 10 for the stop flag gives 30, where a row
    // not stopped would give 20.
    EXPECT_EQ(number(QStringLiteral("SELECT Tjbzllen + 10 * delflag FROM sldgZHiBiao WHERE NAME = '等级'")), 30);
    w.ToolBar_ButtonClick(QStringLiteral("Add"));
    EXPECT_TRUE(w.Values->Option1[1]->isChecked());
    EXPECT_TRUE(w.DelFlag->isChecked());
    // The trailing blank makes the text differ from the saved 用电量, yet it must count as a
    // duplicate. E03 is not used by another item, so the name alone causes the refusal.
    w.TxtPro[1]->setText(QStringLiteral("用电量 "));
    w.TxtPro[3]->setText(QStringLiteral("E03"));
    w.Command1_Click(0);
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("名称有重复！"));
    w.ToolBar_ButtonClick(QStringLiteral("qx"));
}

// The boxes take their columns' widths: a name of 300 characters or a unit of 25 was taken by the
// box and refused by the database at the save, naming no field.
TEST_P(IndicatorWindowTest, BoxesTakeTheWidthsOfTheirColumns)
{
    FrmsldgzhibiaoGL& w = open();
    ui::show(w);
    w.ToolBar_ButtonClick(QStringLiteral("Add"));
    const struct {
        const char* name;
        int box;
        int width;
    } boxes[] = {{"code", 0, 20}, {"name", 1, 200}, {"mnemonic", 2, 1000}, {"statistics code", 3, 40}, {"unit", 4, 20}};
    for (const auto& b : boxes)
        EXPECT_EQ(w.TxtPro[b.box]->maxLength(), b.width) << b.name;
    // A paste beyond the limit is refused whole: 300 characters against 200 leave the box empty
    // instead of holding the first 200. Typing differs, as 25 keys in the unit box leave 20
    // characters.
    QApplication::clipboard()->setText(QString(300, u'长'));
    w.TxtPro[1]->setFocus();
    QTest::keyClick(w.TxtPro[1], Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(w.TxtPro[1]->text().isEmpty());
    EXPECT_EQ(dialogs.texts(), QStringList{"“名称”最多可输入 200 个字，要粘贴的文字有 300 个字，未粘贴。"});
    QTest::keyClicks(w.TxtPro[4], QString(25, u't'));
    EXPECT_EQ(w.TxtPro[4]->text(), QString(20, u't')) << "typing stops at the width";
    w.ToolBar_ButtonClick(QStringLiteral("qx"));
}

TEST_P(IndicatorWindowTest, StopRestartAndDelete)
{
    // Added before the window opens, so the tree has a node for it from the start.
    const int extra = addItem(QStringLiteral("A0003"), QStringLiteral("产值"), m_product);
    FrmsldgzhibiaoGL& w = open();
    ui::show(w);
    // Stop an indicator by the edit; it leaves the live list and shows under 已停用指标.
    clickNode(*w.GridTree, w.GridTree->node(IndicatorRow::keyOf(extra)));
    w.ToolBar_ButtonClick(QStringLiteral("edit"));
    w.DelFlag->setChecked(true);
    w.Command1_Click(0);
    EXPECT_EQ(number(QStringLiteral("SELECT delflag FROM sldgZHiBiao WHERE ID = ?"), {extra}), 1);
    // This only marks the scope; the node click that follows applies it to the list.
    w.OptCateFW[1]->setChecked(true);
    clickNode(*w.GridTree, w.GridTree->node(IndicatorRow::keyOf(m_product)));
    EXPECT_EQ(column(*w.Grid, 0), QStringList({"A0002", "A0003"}));
    // Restart it from the list, where it has no node.
    clickCell(*w.Grid, 2, 3);
    w.ToolBar_ButtonClick(QStringLiteral("edit"));
    // The tree still stands on A, so the code A0003 proves that the edit took the item of the
    // clicked list row.
    EXPECT_EQ(w.TxtPro[0]->text(), QStringLiteral("A0003"));
    w.DelFlag->setChecked(false);
    w.Command1_Click(0);
    EXPECT_EQ(number(QStringLiteral("SELECT delflag FROM sldgZHiBiao WHERE ID = ?"), {extra}), 0);

    // The group with a stopped child cannot go; the list's third row goes after Yes, by its ID.
    w.OptCateFW[0]->setChecked(true);
    w.ToolBar_ButtonClick(QStringLiteral("close"));
    FrmsldgzhibiaoGL& again = open();
    clickNode(*again.GridTree, again.GridTree->node(IndicatorRow::keyOf(m_product)));
    again.ToolBar_ButtonClick(QStringLiteral("Del"));
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("存在子结点,不能删除,请先删除其子结点后,再删除本结点!"));
    // Asserted because the next click goes by row number: row 3 must be A00020001, or the test
    // would go on to delete another item.
    ASSERT_EQ(column(*again.Grid, 0), QStringList({"A", "A0001", "A00020001", "A0003"}));
    clickCell(*again.Grid, 3, 3);
    // The answer is queued before the command that asks. No has to leave all four rows, so the
    // later Yes is what removes the item.
    dialogs.answer(ui::Answer::No, QStringLiteral("您真的要删除 [废料] 吗？"));
    again.ToolBar_ButtonClick(QStringLiteral("Del"));
    EXPECT_EQ(column(*again.Grid, 0).size(), 4);
    dialogs.answer(ui::Answer::Yes);
    again.ToolBar_ButtonClick(QStringLiteral("Del"));
    EXPECT_EQ(column(*again.Grid, 0), QStringList({"A", "A0001", "A0003"}));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgZHiBiao WHERE ID = ?"), {m_below}), 0);
    EXPECT_FALSE(again.button(QStringLiteral("Del"))->isEnabled());

    // A leaf deleted from the tree loses its node.
    clickNode(*again.GridTree, again.GridTree->node(IndicatorRow::keyOf(extra)));
    dialogs.answer(ui::Answer::Yes, QStringLiteral("[产值]"));
    again.ToolBar_ButtonClick(QStringLiteral("Del"));
    EXPECT_EQ(again.GridTree->node(IndicatorRow::keyOf(extra)), nullptr);
    // No step left over means the queued answers were all used, so no expected question was
    // skipped.
    EXPECT_EQ(dialogs.pendingSteps(), 0u);
}

// Opening from the list bar again while an item is edited empties and hides the panel, and leaves
// the editing state for 保存 or 取消 to end.
TEST_P(IndicatorWindowTest, OpeningAgainWhileEditing)
{
    FrmsldgzhibiaoGL& w = open();
    ui::show(w);
    clickNode(*w.GridTree, w.GridTree->node(IndicatorRow::keyOf(m_output)));
    w.ToolBar_ButtonClick(QStringLiteral("edit"));
    ASSERT_TRUE(w.editing());
    // ui::form returns the window already open, so w still refers to it and shows what the
    // reopening did to the running edit.
    open();
    EXPECT_FALSE(w.FGrid->isVisible());
    EXPECT_TRUE(w.TxtPro[1]->text().isEmpty());
    EXPECT_FALSE(w.GridTree->isEnabled());
    EXPECT_EQ(buttons(w), QStringLiteral("00011000"));
    w.ToolBar_ButtonClick(QStringLiteral("qx"));
    EXPECT_TRUE(w.GridTree->isEnabled());
    // The four seeded rows are still there: neither the reopening nor the cancel added or removed
    // one.
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgZHiBiao")), 4);
}

TEST_P(IndicatorWindowTest, PrintLinesFollowTheTree)
{
    FrmsldgzhibiaoGL& w = open();
    const QVector<common::MasterListLine> lines = w.listLines();
    // Two lines come from four items, because the stopped group and the item below it are left out
    // as in the tree. The size is asserted since the lines are indexed next.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].cells, QStringList({QString::number(m_product), "A", "产品"}));
    EXPECT_EQ(lines[1].cells, QStringList({QString::number(m_output), "A0001", "产量"}));
}

// TEST_P only defines the tests; they run once this macro supplies their parameters.
QM_INSTANTIATE_WIDGET_SUITE(IndicatorWindowTest);

} // namespace
} // namespace qm::statistics
