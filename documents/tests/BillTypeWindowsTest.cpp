/*
 * Drives the bill type windows through their own widgets and checks what they show as well as what
 * jxcPiaojuLX holds afterwards. The tests start from the types added in SetUp; in the manager the
 * clicked tree node decides what the buttons act on. A window opened by a button is worked by
 * steps handed to whenShown, which must come before the press: they run while that window is up,
 * and the checks after press rely on its being finished. Messages collect in dialogs, where their
 * exact texts are compared.
 */
#include "common/widgets/KeyedTree.h"
#include "platform/testing/LockedWrites.h"
#include "documents/billtypes/FrmMRpiaoju.h"
#include "documents/billtypes/FrmPiaojuLX.h"
#include "documents/billtypes/FrmPiaojuLXChild.h"
#include "documents/tests/DocumentWindowsFixture.h"

#include "platform/testing/WidgetLayout.h"
#include "platform/ui/CloseCommand.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest/QSpontaneKeyEvent>
#include <QtTest/QTest>

namespace qm::documents {
namespace {

using common::KeyedTree;

class BillTypeWindowsTest : public testing::DocumentWindowsTest {
protected:
    // 1001 is added with false, and the entry basis grid later lists 1001-1 but not 1001. Other
    // checks count on exactly these rows: 2001 must drop out of a list narrowed to 1001, and the
    // table must be back at 3 rows after an add and a delete.
    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        addType(QStringLiteral("1001"), QStringLiteral("销售"), false);
        addType(QStringLiteral("1001-1"), QStringLiteral("零售"));
        addType(QStringLiteral("2001"), QStringLiteral("采购"));
    }

    FrmPiaojuLX& open()
    {
        FrmPiaojuLX& manager = ui::form<FrmPiaojuLX>();
        ui::show(manager);
        return manager;
    }
    static bool enabled(const FrmPiaojuLX& m, const char* key) { return m.button(QString::fromLatin1(key))->isEnabled(); }
    static void press(FrmPiaojuLX& m, const char* key) { m.button(QString::fromLatin1(key))->trigger(); }

    // Loads the editor for a code and mode without showing it. Tests that click with the mouse or
    // measure laid-out sizes call ui::show themselves and hide the window at the end.
    FrmPiaojuLXChild& editor(const QString& code, const char* mode)
    {
        FrmPiaojuLXChild& e = ui::form<FrmPiaojuLXChild>();
        e.SetCateCode(code, QString::fromLatin1(mode));
        return e;
    }
};

TEST_P(BillTypeWindowsTest, ButtonsFollowTheClickedNode)
{
    FrmPiaojuLX& m = open();
    KeyedTree& tree = *m.RowTree;
    EXPECT_EQ(tree.node("K0")->text(0), QStringLiteral("2024年应收(付)票据类型"));
    EXPECT_EQ(tree.node("K1001-1")->parent(), tree.node("K1001"));
    EXPECT_EQ(column(*m.rowList, 0), (QStringList{"1001", "1001-1", "2001"}));
    // No node has been clicked yet, so each of the three presses must end in its own message
    // instead of opening a window.
    press(m, "add");
    press(m, "edit");
    press(m, "del");
    EXPECT_EQ(dialogs.texts(), (QStringList{"您未选择要增加的上级类别!", "您未选择要编辑的票据类型!", "您未选择要删除的类别!"}));

    struct Case {
        const char* key;
        bool add, del, edit;
        const char* where;
    };
    // Node keys are "K" plus a code. K0 is the root and allows nothing; K1 stands for the class of
    // codes starting with 1, so it can be added to and edited but not deleted; the nodes of stored
    // types allow all three.
    const Case cases[] = {{"K0", false, false, false, ""},
                          {"K1", true, false, true, "Tree"},
                          {"K1001", true, true, true, "Tree"},
                          {"K1001-1", true, true, true, "Tree"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        clickNode(tree, tree.node(QString::fromLatin1(c.key)));
        EXPECT_EQ(enabled(m, "add"), c.add);
        EXPECT_EQ(enabled(m, "del"), c.del);
        EXPECT_EQ(enabled(m, "edit"), c.edit);
        EXPECT_EQ(m.EDWhere, QString::fromLatin1(c.where));
        EXPECT_FALSE(enabled(m, "copy"));
    }
    // Clicking a type narrows the list to that type and those below it: of the three rows, 2001
    // goes.
    clickNode(tree, tree.node("K1001"));
    EXPECT_EQ(column(*m.rowList, 0), (QStringList{"1001", "1001-1"}));
}

TEST_P(BillTypeWindowsTest, AddsEditsAndDeletesThroughTheEditor)
{
    FrmPiaojuLX& m = open();
    KeyedTree& tree = *m.RowTree;
    clickNode(tree, tree.node("K1001"));
    // The steps are set before the press because the checks on the tree and the table follow
    // directly after it.
    whenShown<FrmPiaojuLXChild>([](FrmPiaojuLXChild& e) {
        // The editor proposes the next free code under the clicked node: 1001-1 exists, so it
        // offers 1001-2.
        EXPECT_EQ(e.txtCate[0]->text(), QStringLiteral("1001-2"));
        e.txtCate[1]->setText(QStringLiteral("批发"));
        e.Detail->setChecked(true);
        e.BHfd[0]->setText(QStringLiteral("pf"));
        e.CateChild[0]->click();
    });
    press(m, "add");
    ASSERT_NE(tree.node("K1001-2"), nullptr);
    EXPECT_EQ(tree.node("K1001-2")->parent(), tree.node("K1001"));
    // The prefix was typed as "pf" and is stored in upper case.
    EXPECT_EQ(text(QStringLiteral("SELECT BHSign1 FROM jxcPiaojuLX WHERE Code = '1001-2'")), QStringLiteral("PF"));
    EXPECT_EQ(column(*m.rowList, 0).last(), QStringLiteral("1001-2"));

    clickNode(tree, tree.node("K1001-2"));
    whenShown<FrmPiaojuLXChild>([](FrmPiaojuLXChild& e) {
        e.txtCate[1]->setText(QStringLiteral("大宗批发"));
        e.CateChild[0]->click();
    });
    press(m, "edit");
    EXPECT_EQ(tree.node("K1001-2")->text(0), QStringLiteral("大宗批发"));

    // The answer has to be waiting before the press. Its text also pins down that the question
    // names the code being deleted.
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要删除 1001-2 票据类型吗？"));
    press(m, "del");
    EXPECT_EQ(tree.node("K1001-2"), nullptr);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcPiaojuLX")), 3);
}

TEST_P(BillTypeWindowsTest, RefreshFallsBackToTheNearestSurvivingNode)
{
    FrmPiaojuLX& m = open();
    KeyedTree& tree = *m.RowTree;
    clickNode(tree, tree.node("K1001-1"));
    // Deleting over a second connection leaves this window's tree out of date, so K1001-1 is still
    // selected there when the refresh runs.
    qm::testing::locked(*otherWorkstation())
        .execute(QStringLiteral("DELETE FROM jxcPiaojuLX WHERE Code = '1001-1'")); // another workstation
    press(m, "ref");
    EXPECT_EQ(tree.selectedNode(), tree.node("K1001"));
    EXPECT_EQ(column(*m.rowList, 0), QStringList{"1001"});
    // With 1001 gone as well, the nearest node left above the selection is the class node K1,
    // which does not depend on a row of its own.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcPiaojuLX WHERE Code = '1001'"));
    press(m, "ref");
    EXPECT_EQ(tree.selectedNode(), tree.node("K1"));
}

TEST_P(BillTypeWindowsTest, EditorClassFollowsTheFirstDigit)
{
    FrmPiaojuLXChild& e = editor(QString(), "Add");
    EXPECT_TRUE(e.txtCate[0]->isEnabled());
    // A code entered without a parent is limited to four characters, the length of 1001.
    EXPECT_EQ(e.txtCate[0]->maxLength(), 4);
    e.txtCate[0]->setText(QStringLiteral("3"));
    EXPECT_EQ(e.FLCombo->currentText(), QStringLiteral("收款"));
    EXPECT_FALSE(e.FLCombo->isEnabled());
    // The editor was not shown, so isVisible would be false either way; isHidden tells whether the
    // field itself was hidden.
    EXPECT_FALSE(e.YPjs->isHidden());
    e.txtCate[0]->setText(QStringLiteral("5"));
    EXPECT_EQ(e.FLCombo->currentText(), QStringLiteral("其他"));
    EXPECT_TRUE(e.YPjs->isHidden());
    // No class belongs to the digit 6: the class choice is emptied and the typed code is thrown
    // out with it.
    e.txtCate[0]->setText(QStringLiteral("6"));
    EXPECT_EQ(e.FLCombo->currentIndex(), -1);
    EXPECT_TRUE(e.txtCate[0]->text().isEmpty());

    FrmPiaojuLXChild& fresh = editor(QString(), "Add");
    fresh.txtCate[0]->setText(QStringLiteral("6001"));
    fresh.txtCate[1]->setText(QStringLiteral("杂项"));
    // Saving without a class must stop at the message and leave SaveSucc false, even though a name
    // was entered.
    fresh.CateChild[0]->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"类别类型，未选择!"});
    EXPECT_FALSE(fresh.SaveSucc);
}

TEST_P(BillTypeWindowsTest, PickListWritesTheSegmentAndThePreviewEndsAtTheSerial)
{
    FrmPiaojuLXChild& e = editor(QStringLiteral("1001"), "Add");
    ui::show(e);
    e.Detail->setChecked(true);
    // Ticking the detail box fills in the serial by default, in the last of the six sign boxes.
    EXPECT_EQ(e.BHfd[5]->text(), QStringLiteral("0001"));
    e.BHfd[0]->setText(QStringLiteral("xy"));
    QTest::mouseClick(e.BHfd[2], Qt::LeftButton);
    ASSERT_TRUE(e.Combo1->isVisible());
    // One shared list serves the sign boxes: it is laid exactly over the box that was clicked.
    EXPECT_EQ(e.Combo1->geometry(), e.BHfd[2]->geometry());
    e.Combo1->setCurrentIndex(e.Combo1->findText(QStringLiteral("0001")));
    e.Combo1_Click();
    EXPECT_EQ(e.BHfd[2]->text(), QStringLiteral("0001"));
    // The serial ends the number, so choosing it in box 2 empties the boxes behind it, including
    // the default serial in box 5.
    EXPECT_TRUE(e.BHfd[3]->text().isEmpty());
    EXPECT_TRUE(e.BHfd[5]->text().isEmpty());
    // The preview joins the upper-cased prefix, the current year and month, and the serial; in May
    // 2024 it would read XY2024050001.
    EXPECT_EQ(e.BHys->text(),
              QStringLiteral("XY") + QDate::currentDate().toString(QStringLiteral("yyyyMM")) + QStringLiteral("0001"));
    QTest::mouseClick(e.BHfd[0], Qt::LeftButton); // the prefix takes no pick list
    // The list still lies over box 2, which shows that the click on the prefix did not move it.
    EXPECT_EQ(e.Combo1->geometry(), e.BHfd[2]->geometry());
    ui::hide(e);
}

// With 明细类别 ticked the six sign boxes and the sample number were squeezed to a few pixels, their
// labels over each other: the dialog's fixed size was smaller than its rows.
TEST_P(BillTypeWindowsTest, TheNumberingFrameShowsEverySignBoxWhole)
{
    FrmPiaojuLXChild& e = editor(QStringLiteral("1001"), "Add");
    ui::show(e);
    e.Detail->setChecked(true);
    // Ticking the box changes the layout, so pending events must run before positions and sizes
    // are measured.
    QApplication::processEvents();
    EXPECT_EQ(qm::testing::overlappingControls(*e.BMstrin), QStringList());
    EXPECT_EQ(qm::testing::cutControls(e), QStringList());
    const QFontMetrics metrics(e.font());
    for (int i = 0; i < FrmPiaojuLXChild::kSignBoxes; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(e.BHfd[i]->height(), e.BHfd[i]->sizeHint().height());
        // Each box must hold its longest sign, YYYYMM, in the dialog's font with more than 8
        // pixels to spare.
        EXPECT_GT(e.BHfd[i]->width(), metrics.horizontalAdvance(QStringLiteral("YYYYMM")) + 8);
    }
    for (const QLabel* label : e.BMstrin->findChildren<QLabel*>())
        EXPECT_GE(label->width(), metrics.horizontalAdvance(label->text())) << label->text().toStdString();
    ui::hide(e);
}

TEST_P(BillTypeWindowsTest, DimensionRowsScrollOneRowAtATime)
{
    addDimension(QStringLiteral("BM"), QStringLiteral("部门"));
    addDimension(QStringLiteral("CL"), QStringLiteral("车辆"));
    FrmPiaojuLXChild& e = editor(QString(), "Add");
    // The two dimensions added above bring the rows to six, and the newest one comes last.
    ASSERT_EQ(e.GroupBox.size(), 6);
    EXPECT_EQ(e.Cpro[5]->text(), QStringLiteral("车辆"));
    // A maximum of 1 means that a single step is enough to reach the sixth row.
    EXPECT_EQ(e.FZVS->maximum(), 1);
    e.FZVS->setValue(1);
    // After one step row 1 takes the top place at 240 twips and row 2 follows 495 lower, at 735.
    // Row 0 is parked at -495, not one row height above row 1, which would be -255.
    EXPECT_EQ(e.GroupBox[0]->y(), ui::twips(-495));
    EXPECT_EQ(e.GroupBox[1]->y(), ui::twips(240));
    EXPECT_EQ(e.GroupBox[2]->y(), ui::twips(240 + 495));
}

TEST_P(BillTypeWindowsTest, EntryBasisMarksAndChoosesTheBasis)
{
    // A second type under 1001 is needed so that 1001-1 has a basis to choose other than itself.
    addType(QStringLiteral("1001-2"), QStringLiteral("订单"));
    FrmPiaojuLX& m = open();
    // On a class node the edit button opens the entry basis window for that class, not the editor
    // used for a single type.
    clickNode(*m.RowTree, m.RowTree->node("K1"));
    whenShown<FrmMRpiaoju>([this](FrmMRpiaoju& w) {
        EXPECT_TRUE(w.piaojuLX[0]->isChecked());
        EXPECT_EQ(w.Label2->text(), QStringLiteral("销售单据:录入依据单据类型设置"));
        EXPECT_EQ(column(*w.DJGrid, 1), (QStringList{"1001-1", "1001-2"}));
        EXPECT_EQ(column(*w.DJGrid, 0), (QStringList{"×", "×"}));
        // Row 1 is the first data row. Moving the current cell opens the editor that belongs to
        // the new cell and writes back the one left behind, so the order of setRow and setCol
        // matters here.
        w.DJGrid->setRow(1);
        w.DJGrid->setCol(0);
        EXPECT_TRUE(w.Check1->isVisible());
        w.Check1->setChecked(true);
        w.DJGrid->setCol(3); // leaves the mark, enters the basis cell
        EXPECT_EQ(w.DJGrid->textMatrix(1, 0), QStringLiteral("√"));
        EXPECT_TRUE(w.Combox->isVisible());
        EXPECT_EQ(w.Combox->currentText(), QStringLiteral("1001-1 零售")); // the first candidate
        // The box lies over its cell; its open list shows whole entries, wider than the cell.
        EXPECT_EQ(w.Combox->width(), w.DJGrid->cellRect(1, 3).width());
        EXPECT_GT(w.Combox->view()->minimumWidth(),
                  QFontMetrics(w.Combox->view()->font()).horizontalAdvance(QStringLiteral("1001-2 订单")));
        // Index 1 is 1001-2. Its code and name reach columns 3 and 4 when the current cell moves
        // on to column 2.
        w.Combox->setCurrentIndex(1);
        w.DJGrid->setCol(2);
        EXPECT_EQ(w.DJGrid->textMatrix(1, 3), QStringLiteral("1001-2"));
        EXPECT_EQ(w.DJGrid->textMatrix(1, 4), QStringLiteral("订单"));
        // The first button saves and the second closes; without the second the window would stay
        // open.
        w.Command1[0]->click();
        w.Command1[1]->click();
    });
    press(m, "edit");
    EXPECT_EQ(m.TreeSelect, QStringLiteral("1"));
    EXPECT_EQ(dialogs.texts(), QStringList{"销售单据设置保存成功！"});
    EXPECT_EQ(text(QStringLiteral("SELECT DDcode FROM jxcPiaojuLX WHERE Code = '1001-1'")), QStringLiteral("1001-2"));
}

// A row's mark keeps whether it is ticked beside the "√" or "×" it shows; the save reads that.
TEST_P(BillTypeWindowsTest, EntryBasisMarkKeepsWhetherItIsTicked)
{
    FrmPiaojuLX& m = open();
    clickNode(*m.RowTree, m.RowTree->node("K1"));
    whenShown<FrmMRpiaoju>([](FrmMRpiaoju& w) {
        // The cell holds a real false before any edit, not just the "×" it shows.
        EXPECT_EQ(w.DJGrid->cellAs<bool>(1, 0), false);
        w.DJGrid->setRow(1);
        w.DJGrid->setCol(0);
        w.Check1->setChecked(true);
        w.DJGrid->setCol(1);
        EXPECT_EQ(w.DJGrid->textMatrix(1, 0), QStringLiteral("√"));
        EXPECT_EQ(w.DJGrid->cellAs<bool>(1, 0), true);
        // Closes without saving, as this test is about the grid cell alone.
        w.Command1[1]->click();
    });
    press(m, "edit");
}

// The bookkeeper reaches a row's mark with the mouse: a click on it shows the check box over it.
TEST_P(BillTypeWindowsTest, EntryBasisMarkIsTickedByAClick)
{
    FrmPiaojuLX& m = open();
    clickNode(*m.RowTree, m.RowTree->node("K1"));
    whenShown<FrmMRpiaoju>([](FrmMRpiaoju& w) {
        clickCell(*w.DJGrid, 1, 0);
        EXPECT_EQ(w.DJGrid->col(), 0);
        EXPECT_TRUE(w.Check1->isVisible());
        // Inside the cell: 200 twips from its left, 10 below its top, 10 short of its right.
        const QRect cell = w.DJGrid->cellRect(1, 0);
        const QRect inset(cell.left() + ui::twips(200), cell.top() + ui::twips(10), cell.width() - ui::twips(210),
                          cell.height() - ui::twips(10));
        // A widget's geometry is relative to its parent, so the corner is mapped into the grid
        // before it is compared. The width loses 210 twips, 200 on the left and 10 on the right,
        // while the height loses only the 10 at the top.
        EXPECT_EQ(QRect(w.Check1->parentWidget()->mapTo(w.DJGrid, w.Check1->geometry().topLeft()), w.Check1->size()), inset);
        w.Check1->setChecked(true);
        clickCell(*w.DJGrid, 1, 1);
        EXPECT_EQ(w.DJGrid->textMatrix(1, 0), QStringLiteral("√"));
        w.Command1[1]->click();
    });
    press(m, "edit");
}

// 保存 with the check box or the list still open over its cell reported success and stored the
// row as it was: what the open editor holds is saved, with the checks of leaving its cell.
TEST_P(BillTypeWindowsTest, EntryBasisSavesWhatItsOpenEditorHolds)
{
    // With these two types the list offers 1001-1, 1001-2 and 1001-3 at indexes 0, 1 and 2, which
    // the cases below choose by number.
    addType(QStringLiteral("1001-2"), QStringLiteral("订单"));
    addType(QStringLiteral("1001-3"), QStringLiteral("批发"));
    const QString success = QStringLiteral("销售单据设置保存成功！");
    const struct {
        const char* name;
        bool tickedBefore;
        std::function<void(FrmMRpiaoju&)> edit;
        QString says;
        const char* storedBasis; // of 1001-1
    } cases[] = {
        {"a mark unticked, its box open", true, [](FrmMRpiaoju& w) { w.Check1->setChecked(false); }, success, ""},
        {"a mark ticked without a basis, its box open", false, [](FrmMRpiaoju& w) { w.Check1->setChecked(true); },
         EntryBasisStore::kMismatch, ""},
        {"a basis chosen, its list open", true,
         [](FrmMRpiaoju& w) {
             w.DJGrid->setCol(3);
             w.Combox->setCurrentIndex(2);
         },
         success, "1001-3"},
        {"the row's own type chosen, its list open", true,
         [](FrmMRpiaoju& w) {
             w.DJGrid->setCol(3);
             w.Combox->setCurrentIndex(0);
         },
         EntryBasisStore::kSameType, "1001-2"},
    };
    FrmPiaojuLX& m = open();
    clickNode(*m.RowTree, m.RowTree->node("K1"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes its own starting row, because the cases share one database and an
        // earlier save would otherwise carry over.
        qm::testing::locked(db()).execute(
            c.tickedBefore
                ? QStringLiteral("UPDATE jxcPiaojuLX SET DDlr = 1, DDcode = '1001-2', DDName = '订单' WHERE Code = '1001-1'")
                : QStringLiteral("UPDATE jxcPiaojuLX SET DDlr = 0, DDcode = '', DDName = '' WHERE Code = '1001-1'"));
        // Each case expects exactly one message, so those of the case before are cleared.
        dialogs.clearShown();
        whenShown<FrmMRpiaoju>([&c](FrmMRpiaoju& w) {
            w.DJGrid->setRow(1);
            w.DJGrid->setCol(0);
            // The save follows directly, without moving to another cell, so the edited value is
            // still in the open editor.
            c.edit(w);
            w.Command1[0]->click();
            w.Command1[1]->click();
        });
        press(m, "edit");
        EXPECT_EQ(dialogs.texts(), QStringList{c.says});
        EXPECT_EQ(text(QStringLiteral("SELECT DDcode FROM jxcPiaojuLX WHERE Code = '1001-1'")), QString::fromUtf8(c.storedBasis));
        // Mark and basis are stored together. Unticking a row based on 1001-2 leaves 0 and an
        // empty code, while a refused change of basis leaves 1 and 1001-2 as they were.
        EXPECT_EQ(number(QStringLiteral("SELECT DDlr FROM jxcPiaojuLX WHERE Code = '1001-1'")), *c.storedBasis ? 1 : 0);
    }
}

// A row whose mark and basis disagree stops the save there, the rows above it written; the next
// save, once the row is put right, is not refused for what the first one wrote.
TEST_P(BillTypeWindowsTest, EntryBasisWritesTheRowsAboveAMismatch)
{
    addType(QStringLiteral("1001-2"), QStringLiteral("订单"));
    FrmPiaojuLX& m = open();
    clickNode(*m.RowTree, m.RowTree->node("K1"));
    whenShown<FrmMRpiaoju>([this](FrmMRpiaoju& w) {
        w.DJGrid->setRow(1);
        w.DJGrid->setCol(0);
        w.Check1->setChecked(true);
        w.DJGrid->setCol(3);
        w.Combox->setCurrentIndex(1); // 1001-2 订单
        w.DJGrid->setRow(2);
        w.DJGrid->setCol(0);
        w.Check1->setChecked(true); // no basis
        w.DJGrid->setCol(1);
        w.Command1[0]->click();
        // Checked while the window is still open, since the refused save must leave it usable for
        // the second one.
        EXPECT_EQ(dialogs.texts(), QStringList{EntryBasisStore::kMismatch});
        EXPECT_EQ(text(QStringLiteral("SELECT DDcode FROM jxcPiaojuLX WHERE Code = '1001-1'")), QStringLiteral("1001-2"));
        EXPECT_EQ(number(QStringLiteral("SELECT DDlr FROM jxcPiaojuLX WHERE Code = '1001-2'")), 0);
        // The current row is still 2, so this returns to its mark; unticked and without a basis,
        // the row agrees with itself again.
        w.DJGrid->setCol(0);
        w.Check1->setChecked(false);
        w.DJGrid->setCol(1);
        dialogs.clearShown();
        // Row 1 was already written by the first save and is saved again here, which must not be
        // taken for a conflict.
        w.Command1[0]->click();
        EXPECT_EQ(dialogs.texts(), QStringList{"销售单据设置保存成功！"});
        w.Command1[1]->click();
    });
    press(m, "edit");
}

// The window's close box closes it as 关闭 does, without asking about what was not saved.
TEST_P(BillTypeWindowsTest, EntryBasisClosesByItsCloseBox)
{
    FrmPiaojuLX& m = open();
    clickNode(*m.RowTree, m.RowTree->node("K1"));
    whenShown<FrmMRpiaoju>([](FrmMRpiaoju& w) {
        EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(ui::closeCommandRemoved(w));
        w.DJGrid->setRow(1);
        w.DJGrid->setCol(0);
        w.Check1->setChecked(true);
        QCloseEvent close;
        // Marks the event as coming from the window system, as a click on the close box would send
        // it, and not from the program's own call to close.
        QSpontaneKeyEvent::setSpontaneous(&close);
        QApplication::sendEvent(&w, &close);
        EXPECT_FALSE(w.isVisible());
    });
    press(m, "edit");
    EXPECT_TRUE(dialogs.texts().isEmpty());
    // The tick made above was never saved, so the stored row still reads 0.
    EXPECT_EQ(number(QStringLiteral("SELECT DDlr FROM jxcPiaojuLX WHERE Code = '1001-1'")), 0);
}

QM_INSTANTIATE_WIDGET_SUITE(BillTypeWindowsTest);

} // namespace
} // namespace qm::documents
