/*
 * Drives the goods and bill-type pickers, the goods list and the goods catalogue with clicks, key
 * presses and toolbar commands, then checks the widgets and, for the catalogue, the rows stored in
 * jxcPingZhong. The tests lean on the six goods the fixture adds in SetUp: a tree key is K
 * followed by the good's ID, and K0 is the root. Windows are fetched through ui::form, and rows a
 * window must list are written before it is loaded. What happens inside a modal window is
 * registered with whenShown before showModal is called.
 */
#include "common/pickers/FrmPiaoJvLXSelect.h"
#include "platform/testing/LockedWrites.h"
#include "common/pickers/FrmPingZhongSelect.h"
#include "common/widgets/KeyedTree.h"
#include "documents/goods/FrmProdacts.h"
#include "documents/goods/FrmjxcPingZhong.h"
#include "documents/tests/DocumentWindowsFixture.h"

#include "platform/ui/FlexGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QtTest/QTest>

namespace qm::documents {
namespace {

using common::KeyedTree;

class GoodsWindowsTest : public testing::DocumentWindowsTest {
protected:
    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        // The arguments read ID, code, name, parent ID, single-good flag, stopped flag, bill types
        // and mnemonic. Goods 2, 4 and 6 stand below 1, good 3 below 2, and good 5 alone at the
        // top; 6 is the stopped one. The tests use these IDs and codes as literals, so changing a
        // row here changes expected keys, new codes and line counts further down.
        addGood(1, QStringLiteral("A"), QStringLiteral("原料"), 0, false);
        addGood(2, QStringLiteral("A0001"), QStringLiteral("钢材"), 1, false);
        addGood(3, QStringLiteral("A00010001"), QStringLiteral("螺纹钢"), 2, true, false, QStringLiteral("1,"),
                QStringLiteral("LWG"));
        addGood(4, QStringLiteral("A0002"), QStringLiteral("水泥"), 1, true, false, QStringLiteral("2,"), QStringLiteral("SN"));
        addGood(5, QStringLiteral("B"), QStringLiteral("单品"), 0, true);
        addGood(6, QStringLiteral("A0003"), QStringLiteral("停用砂"), 1, true, true);
    }
    template <class P>
    P& picker()
    {
        P& p = ui::form<P>();
        ui::show(p);
        return p;
    }
    static void key(QWidget& w, Qt::Key k) { QTest::keyClick(&w, k); }
};

TEST_P(GoodsWindowsTest, GoodsPickerChoosesGroupsWithGoodsAndGoodsBelowTheTop)
{
    auto& p = picker<common::FrmPingZhongSelect>();
    KeyedTree& tree = *p.CateTree;
    EXPECT_EQ(tree.node("K0")->text(0), QStringLiteral("品种名称"));
    EXPECT_EQ(tree.node("K3")->text(0), QStringLiteral("A00010001 螺纹钢"));
    EXPECT_NE(tree.node("K6"), nullptr) << "stopped goods are listed";
    struct Case {
        const char* key;
        bool choosable;
    };
    // K1 and K5 both stand at the top: K1 has goods below it and may be chosen, while K5 is a
    // single good and may not. K2 and K3 show that below the top a group and a good are both
    // accepted.
    for (const Case c : {Case{"K0", false}, Case{"K1", true}, Case{"K5", false}, Case{"K2", true}, Case{"K3", true}}) {
        SCOPED_TRACE(c.key);
        clickNode(tree, tree.node(QString::fromLatin1(c.key)));
        EXPECT_EQ(p.Command1[0]->isEnabled(), c.choosable);
    }
    // common::Mnemonic mode finds a good by its own mnemonic.
    clickNode(tree, tree.node("K2"));
    // From K2, the letter L leads to good 3, whose mnemonic is LWG.
    tree.setFocus();
    key(tree, Qt::Key_L);
    EXPECT_EQ(KeyedTree::key(tree.selectedNode()), QStringLiteral("K3"));
    key(tree, Qt::Key_Return);
    EXPECT_TRUE(p.chosen());
    EXPECT_EQ(p.chosenId(), 3);
    EXPECT_EQ(p.NodeIndex(), QStringLiteral("A00010001 螺纹钢"));
    // Field 1 of a node's tag holds the good's mnemonic.
    EXPECT_EQ(p.TagRead(1, KeyedTree::tag(tree.selectedNode())), QStringLiteral("LWG"));
    // Index 1 withdraws a choice already made: chosen() was true for good 3 just before.
    p.Command1_Click(1);
    EXPECT_FALSE(p.chosen());
}

TEST_P(GoodsWindowsTest, GoodsPickerKeysInCodeMode)
{
    auto& p = picker<common::FrmPingZhongSelect>();
    KeyedTree& tree = *p.CateTree;
    // Switches to code mode, so the digit typed below is matched against IDs and not against
    // mnemonics.
    p.Option1[0]->click();
    tree.setFocus();
    key(tree, Qt::Key_Return); // on the root: the first top-level good is highlighted, nothing chosen
    EXPECT_EQ(KeyedTree::key(tree.selectedNode()), QStringLiteral("K1"));
    EXPECT_TRUE(p.isVisible());
    key(tree, Qt::Key_5); // the top-level good whose ID begins with 5
    EXPECT_EQ(KeyedTree::key(tree.selectedNode()), QStringLiteral("K5"));
    key(tree, Qt::Key_F3); // the last of its siblings: nothing further
    EXPECT_EQ(KeyedTree::key(tree.selectedNode()), QStringLiteral("K5"));
    tree.setCurrentItem(tree.node("K1"));
    key(tree, Qt::Key_Return); // a top-level group with goods: it is chosen itself
    EXPECT_TRUE(p.chosen());
    EXPECT_EQ(p.chosenId(), 1);
    // The same form is shown again with the choice of good 1 behind it, so Escape has to clear an
    // earlier true and not merely leave a false alone.
    ui::show(p);
    key(tree, Qt::Key_Escape);
    EXPECT_FALSE(p.chosen());
}

TEST_P(GoodsWindowsTest, BillTypePickerChoosesLeafTypesOnly)
{
    // The last argument false marks a type that is no leaf. 2001 gets it without having any type
    // below it, so its refusal in the loop cannot come from children.
    addType(QStringLiteral("1001"), QStringLiteral("销售"), false);
    addType(QStringLiteral("1001-1"), QStringLiteral("零售"));
    addType(QStringLiteral("1001-2"), QStringLiteral("批发"));
    addType(QStringLiteral("2001"), QStringLiteral("采购"), false);
    auto& p = picker<common::FrmPiaoJvLXSelect>();
    KeyedTree& tree = *p.CateTree;
    const QTreeWidgetItem* retail = tree.node("K1001-2");
    ASSERT_NE(retail, nullptr);
    EXPECT_EQ(retail->parent(), tree.node("K1001"));
    EXPECT_EQ(tree.node("K1001-1")->text(0), QStringLiteral("零售"));
    for (const char* k : {"K0", "K1", "K1001", "K2001"}) {
        clickNode(tree, tree.node(QString::fromLatin1(k)));
        EXPECT_FALSE(p.Command1[0]->isEnabled()) << k;
    }
    // Code mode: digits search below the clicked type, Enter on a group takes its first match.
    clickNode(tree, tree.node("K1"));
    p.Option1[0]->click();
    tree.setFocus();
    key(tree, Qt::Key_1);
    EXPECT_EQ(KeyedTree::key(tree.selectedNode()), QStringLiteral("K1001"));
    clickNode(tree, tree.node("K1001"));
    // 1001-2 does not begin with 2, so the digit is not matched from the start of the whole code.
    // 2001 does begin with 2 but is not reached, because the search stays below K1001.
    key(tree, Qt::Key_2);
    EXPECT_EQ(KeyedTree::key(tree.selectedNode()), QStringLiteral("K1001-2"));
    key(tree, Qt::Key_F3); // the last sibling: nothing further
    EXPECT_EQ(KeyedTree::key(tree.selectedNode()), QStringLiteral("K1001-2"));
    key(tree, Qt::Key_Return);
    EXPECT_TRUE(p.chosen());
    EXPECT_EQ(p.chosenCode(), QStringLiteral("1001-2"));
    ui::unload(p);
    auto& again = picker<common::FrmPiaoJvLXSelect>();
    // The setter takes a type's code and selects its node, whereas the getter gives the node's
    // name: 1001-1 goes in, 零售 comes out.
    again.NodeIndex(QStringLiteral("1001-1"));
    EXPECT_EQ(again.NodeIndex(), QStringLiteral("零售"));
    EXPECT_TRUE(again.Command1[0]->isEnabled());
    key(*again.CateTree, Qt::Key_Escape);
    EXPECT_FALSE(again.chosen());
}

TEST_P(GoodsWindowsTest, ProdactsListsTheConditionsGoodsAgainOnEveryShowing)
{
    FrmProdacts& p = ui::form<FrmProdacts>();
    // The first part holds bill types, the second a text to look for in the goods.
    p.cxTJ = {{1}, {}};
    // Registered ahead of showModal, which does not return until the window is closed; the handler
    // does its checks and ends the dialog from inside.
    whenShown<FrmProdacts>([](FrmProdacts& w) {
        const QTreeWidgetItem* steel = w.GridTree->node("K2");
        ASSERT_NE(steel, nullptr);
        EXPECT_EQ(steel->parent(), w.GridTree->node("K1"));
        EXPECT_EQ(w.GridTree->node("K3"), nullptr) << "single goods stand in the grid, not the tree";
        // For bill type 1, good 3 qualifies through its list "1,", good 5 was added with no list
        // and still appears, and good 4 with "2," is left out.
        EXPECT_EQ(column(*w.Grid, 1), (QStringList{"单品", "螺纹钢"})); // by name
        EXPECT_EQ(w.Grid->textMatrix(1, 11), QStringLiteral("True"));
        // Row 0 is the header, so row 2 is the second good, 螺纹钢; Enter on it selects it and closes
        // the window.
        w.Grid->setRow(2);
        QTest::keyClick(w.Grid, Qt::Key_Return);
    });
    ui::showModal(p);
    EXPECT_TRUE(p.Selected);
    EXPECT_EQ(p.Grid->textMatrix(p.Grid->row(), 0), QStringLiteral("A00010001"));

    // No good meets both conditions: 水泥 has bill type 2 but no 钢 in its name, and 螺纹钢 has the 钢
    // but only bill type 1. The one remaining row is the header.
    p.cxTJ = {{2}, QStringLiteral("钢")};
    whenShown<FrmProdacts>([](FrmProdacts& w) {
        EXPECT_EQ(w.Grid->rows(), 1);
        QTest::keyClick(w.Grid, Qt::Key_Return); // an empty grid: Enter does nothing
        EXPECT_TRUE(w.isVisible());
        w.button(QStringLiteral("clo"))->trigger();
    });
    ui::showModal(p);
    // The registry is asked first because closing may have unloaded the form; the short circuit
    // then keeps ui::form from being called, and p is not touched again for the same reason.
    EXPECT_FALSE(ui::WindowRegistry::instance().loaded<FrmProdacts>() && ui::form<FrmProdacts>().Selected);
}

TEST_P(GoodsWindowsTest, CatalogueAddsAGoodInTheFrame)
{
    FrmjxcPingZhong& w = ui::form<FrmjxcPingZhong>();
    w.LoadGrid();
    ui::show(w);
    EXPECT_EQ(w.GridTree->node("K6"), nullptr) << "a stopped good below the top is no node";
    EXPECT_FALSE(w.button(QStringLiteral("Del"))->isEnabled());
    EXPECT_TRUE(w.button(QStringLiteral("Add"))->isEnabled());
    clickNode(*w.GridTree, w.GridTree->node("K2"));
    // The grid lists the clicked group itself first, then what stands below it.
    EXPECT_EQ(column(*w.Grid, 0), (QStringList{"A0001", "A00010001"}));
    w.ToolBar_ButtonClick(QStringLiteral("Add"));
    EXPECT_TRUE(w.FGrid->isVisible());
    EXPECT_GE(w.piaojulx_name->viewport()->height(), 3 * w.piaojulx_name->sizeHintForRow(0))
        << "the bill classes show, not a sliver of the first";
    EXPECT_GE(w.FGrid->height(), w.FGrid->minimumSizeHint().height()) << "the panel has the room its boxes need";
    // The proposed code is the group's code plus the next four-digit number: below A0001 the
    // number 0001 is taken by good 3, which gives A00010002.
    EXPECT_EQ(w.TxtPro[0]->text(), QStringLiteral("A00010002"));
    EXPECT_TRUE(w.button(QStringLiteral("close"))->isEnabled());
    w.jlLB->setChecked(true);
    EXPECT_EQ(w.TxtPro[7]->text(), QStringLiteral("1"));
    // Items count from 0 and the stored numbers from 1, so items 2 and 0 become 3 and 1. They are
    // selected in reverse to show that the text follows list order, not click order.
    w.piaojulx_name->item(2)->setSelected(true);
    w.piaojulx_name->item(0)->setSelected(true);
    EXPECT_EQ(w.TxtPro[10]->text(), QStringLiteral("1,3,"));
    // Good 3 already has this name, so the save is refused and the panel stays open.
    w.TxtPro[2]->setText(QStringLiteral("螺纹钢"));
    w.Command1_Click(0);
    EXPECT_EQ(dialogs.texts(), QStringList{"名称有重复！"});
    EXPECT_TRUE(w.FGrid->isVisible());
    // A letter in a price says why it is dropped; a pasted text that is no number is refused.
    QTest::keyClicks(w.TxtPro[8], QStringLiteral("38a"));
    EXPECT_EQ(w.TxtPro[8]->text(), QStringLiteral("38"));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("采购单价只能输入数字、小数点和负号。"));
    // setText sends no key events, so the filter on typed letters never sees this value and the
    // check at saving has to catch it.
    w.TxtPro[9]->setText(QStringLiteral("12abc"));
    // The name is made unique first; otherwise the duplicate-name message could come in place of
    // the one about the price.
    w.TxtPro[2]->setText(QStringLiteral("盘螺"));
    w.Command1_Click(0);
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("销售单价不是有效数值：12abc"));
    EXPECT_TRUE(w.FGrid->isVisible());
    w.TxtPro[9]->setText(QStringLiteral("40.5"));
    w.TxtPro[2]->setFocus();
    w.TxtPro[2]->setText(QStringLiteral("盘螺"));
    w.TxtPro[3]->setText(QStringLiteral("X"));
    QTest::keyClick(w.TxtPro[2], Qt::Key_A);
    EXPECT_TRUE(w.TxtPro[3]->text().isEmpty()) << "typing in the name empties the mnemonic";
    QTest::keyClick(w.TxtPro[2], Qt::Key_Return);
    EXPECT_FALSE(w.TxtPro[3]->text().isEmpty());
    w.Command1_Click(0);
    EXPECT_FALSE(w.FGrid->isVisible());
    EXPECT_EQ(text(QStringLiteral("SELECT danjulx FROM jxcPingZhong WHERE Code = 'A00010002'")), QStringLiteral("1,3,"));
    // IDs 1 to 6 are taken by the fixture, so the new good is stored as 7.
    EXPECT_NE(w.GridTree->node(QStringLiteral("K7")), nullptr);

    // Edit keeps 关闭 disabled; unticking 明细品名 empties the goods-only boxes.
    clickNode(*w.GridTree, w.GridTree->node("K7"));
    w.ToolBar_ButtonClick(QStringLiteral("edit"));
    EXPECT_FALSE(w.button(QStringLiteral("close"))->isEnabled());
    // The selection is rebuilt from the stored "1,3,": 3 is item 2.
    EXPECT_TRUE(w.piaojulx_name->item(2)->isSelected());
    w.jlLB->setChecked(false);
    EXPECT_TRUE(w.TxtPro[10]->text().isEmpty());
    EXPECT_FALSE(w.Check_KC->isChecked());
    w.ToolBar_ButtonClick(QStringLiteral("qx"));
    EXPECT_FALSE(w.FGrid->isVisible());
    EXPECT_TRUE(w.button(QStringLiteral("close"))->isEnabled());
}

// Two goods of one name (stored before names were checked): the list acts on the row it shows.
TEST_P(GoodsWindowsTest, ListRowsActOnTheirOwnGoodNeverOnANamesake)
{
    addGood(8, QStringLiteral("B0001"), QStringLiteral("螺纹钢"), 5, true);
    // Good 5 was added as a single good; the flag is cleared because good 8 now stands below it.
    // This happens before LoadGrid so that the window reads the changed row.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcPingZhong SET Detail = 0 WHERE ID = 5"));
    FrmjxcPingZhong& w = ui::form<FrmjxcPingZhong>();
    w.LoadGrid();
    ui::show(w);
    clickNode(*w.GridTree, w.GridTree->node("K5"));
    ASSERT_EQ(column(*w.Grid, 0), (QStringList{"B", "B0001"}));
    clickCell(*w.Grid, 2, 1);
    // The click makes the list, not the tree, the source of the next edit. The tree still has K5
    // selected, so an edit taken from there would open B instead of B0001.
    EXPECT_EQ(w.EDWhere, QStringLiteral("List"));
    w.ToolBar_ButtonClick(QStringLiteral("edit"));
    EXPECT_EQ(w.TxtPro[0]->text(), QStringLiteral("B0001"));
    w.TxtPro[4]->setText(QStringLiteral("Φ12"));
    w.Command1_Click(0);
    EXPECT_EQ(dialogs.texts(), QStringList{"名称有重复！"}) << "the namesake elsewhere counts";
    w.TxtPro[2]->setText(QStringLiteral("盘圆"));
    w.Command1_Click(0);
    EXPECT_EQ(text(QStringLiteral("SELECT guige FROM jxcPingZhong WHERE ID = 8")), QStringLiteral("Φ12"));
    EXPECT_EQ(text(QStringLiteral("SELECT Name FROM jxcPingZhong WHERE ID = 3")), QStringLiteral("螺纹钢"));
    // coalesce lets a null and an empty specification compare alike; either one shows that good 3
    // did not receive Φ12.
    EXPECT_EQ(text(QStringLiteral("SELECT coalesce(guige, '') FROM jxcPingZhong WHERE ID = 3")), QString());
}

// The print takes the tree's nodes in tree order, root left out: 38 of them fill two pages.
TEST_P(GoodsWindowsTest, CataloguePrintLinesFollowTheTree)
{
    // Gives IDs 10 to 42 and codes A00010002 to A00010034. The numbering starts at i + 2 because
    // good 3 already holds A00010001.
    for (int i = 0; i < 33; ++i)
        addGood(10 + i, QStringLiteral("A0001%1").arg(i + 2, 4, 10, QChar(u'0')), QStringLiteral("件%1").arg(i), 2);
    FrmjxcPingZhong& w = ui::form<FrmjxcPingZhong>();
    w.LoadGrid();
    const QVector<common::MasterListLine> lines = w.catalogueLines();
    ASSERT_EQ(lines.size(), 38); // 5 live goods and groups and 33 more; the stopped good is no node
    EXPECT_EQ(lines.first().cells, (QStringList{"1", "", "原料"}));
    EXPECT_EQ(lines.at(1).cells.at(2), QStringLiteral("钢材"));
    EXPECT_EQ(common::MasterListPrinter::pageCount(static_cast<int>(lines.size())), 2);
}

QM_INSTANTIATE_WIDGET_SUITE(GoodsWindowsTest);

} // namespace
} // namespace qm::documents
