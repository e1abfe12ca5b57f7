/*
 * Drives the picker window in its three modes: frmType 1 shows the table types, 2 the template
 * rows of one type and 3 the indicator tree. put() and addItem() write the data, picker() sets the
 * mode and loads the tree, and the tests then act on nodes found by key, as a click, a key press
 * or a double-click would.
 */
#include "common/pickers/FrmTaiZhangLXSelect.h"
#include "platform/testing/LockedWrites.h"
#include "common/widgets/KeyedTree.h"
#include "platform/ui/WindowRegistry.h"
#include "statistics/tests/StatisticsWindowsFixture.h"

#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest/QTest>

namespace qm::statistics {
namespace {

using common::FrmTaiZhangLXSelect;
using common::KeyedTree;

class TableTypePickerTest : public testing::StatisticsWindowsTest {
protected:
    void put(const QString& code, const QString& name, bool detail, int kind = 0, const QString& bbbm = {})
    {
        QString sortKey;
        // The first part stands as it is and each later one is padded to four digits, so 1001-2
        // becomes 10010002 and sorts before 1001-10, which becomes 10010010.
        for (const QString& part : code.split(u'-'))
            sortKey += sortKey.isEmpty() ? part : part.rightJustified(4, u'0');
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, Detail, jichuBS, BBBM) VALUES (?, ?, ?, ?, ?, ?)"),
            {code, sortKey, name, detail ? 1 : 0, kind, bbbm});
    }
    FrmTaiZhangLXSelect& picker(const char* type, const QString& code = {})
    {
        FrmTaiZhangLXSelect& p = ui::form<FrmTaiZhangLXSelect>();
        // Mode and code are set ahead of LoadPickerTree(), since the tree it loads depends on
        // both. The window is shared between calls: a second picker() reloads the one that earlier
        // references point to.
        p.frmType = QString::fromLatin1(type);
        p.strCode = code;
        p.LoadPickerTree();
        return p;
    }
    static QStringList texts(const QTreeWidgetItem* parent)
    {
        QStringList out;
        for (int i = 0; i < parent->childCount(); ++i)
            out << parent->child(i)->text(0);
        return out;
    }
};

TEST_P(TableTypePickerTest, TypeTreeShowsOnlyWhatLeadsToADetailType)
{
    put(QStringLiteral("1001"), QStringLiteral("工业"), false);
    put(QStringLiteral("1001-1"), QStringLiteral("产值"), true, 3, QStringLiteral("B201表"));
    put(QStringLiteral("1001-2"), QStringLiteral("产量"), true, 1);
    // A group with no detail type below it, so it must not show up under the root.
    put(QStringLiteral("1002"), QStringLiteral("空组"), false);
    put(QStringLiteral("1010"), QStringLiteral("商业"), true, 2);
    FrmTaiZhangLXSelect& p = picker("1");
    EXPECT_EQ(p.windowTitle(), QStringLiteral("报表类别选择"));
    KeyedTree& tree = *p.CateTree;
    QTreeWidgetItem* root = tree.node(KeyedTree::kRootKey);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), QStringLiteral("报表类型"));
    EXPECT_EQ(texts(root), (QStringList{"工业", "商业"}));
    // A form number follows the name in brackets: 产值 with B201表 reads 产值(B201表), and 产量, which has
    // none, stays bare.
    EXPECT_EQ(texts(tree.node("K1001")), (QStringList{"产值(B201表)", "产量"}));

    p.CateTree_NodeClick(tree.node("K1001"));
    // 1001 is a group and leads to no sheet of its own, so it cannot be confirmed.
    EXPECT_FALSE(p.Command1[0]->isEnabled());
    tree.select(tree.node("K1001-1"));
    p.CateTree_NodeClick(tree.node("K1001-1"));
    EXPECT_TRUE(p.chosen());
    EXPECT_EQ(p.chosenKey(), QStringLiteral("K1001-1"));
    // The tag carries the type's jichuBS, written as 3 for 1001-1.
    EXPECT_EQ(p.chosenTag(), QStringLiteral("3"));
    // Cancel leaves nothing chosen.
    p.Command1_Click(1);
    EXPECT_FALSE(p.chosen());

    // Code type-ahead from the root: 1 then 0 finds the first type whose key holds K10.
    picker("1");
    // The root is looked up again because the tree was loaded anew, and a node pointer from before
    // a reload must not be relied on.
    tree.select(root = tree.node(KeyedTree::kRootKey));
    p.CateTree_NodeClick(root);
    p.Option1[0]->click();
    for (int key : {int(Qt::Key_1), int(Qt::Key_0)}) {
        int code = key;
        p.CateTree_KeyDown(code, 0);
    }
    EXPECT_EQ(p.Text1->text(), QStringLiteral("10"));
    // K10 is held by K1001, K1001-1 and K1010; the first of them in tree order is selected.
    EXPECT_EQ(KeyedTree::key(tree.selectedNode()), QStringLiteral("K1001"));
}

TEST_P(TableTypePickerTest, IndicatorTrees)
{
    const int group = addItem(QStringLiteral("A"), QStringLiteral("产值类"), 0, false);
    const int value = addItem(QStringLiteral("A0001"), QStringLiteral("总产值"), group);
    // A group without children, which mode 3 leaves out, while 利润 shows at the top because it is a
    // detail item itself.
    addItem(QStringLiteral("B"), QStringLiteral("空类"), 0, false);
    addItem(QStringLiteral("C"), QStringLiteral("利润"), 0);
    put(QStringLiteral("1001"), QStringLiteral("月报"), true, 1);
    // One indicator on two template rows, a row without an indicator.
    for (const auto& [name, id] : {std::pair{"总产值(上)", value}, std::pair{"总产值(下)", value}, std::pair{"说明", 0}})
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO sldgjichubiaoMB (code, ZBname, ZBID, ZB_code) VALUES ('1001', ?, ?, ?)"),
            {QString::fromUtf8(name), id, id ? QStringLiteral("A0001") : QString()});

    FrmTaiZhangLXSelect& two = picker("2", QStringLiteral("1001"));
    EXPECT_EQ(two.windowTitle(), QStringLiteral("指标选择"));
    // Mode 2 lists template rows and not indicators: the two rows sharing one indicator both
    // appear under their own names, and 说明 with ID 0 is dropped, so three rows give two nodes.
    ASSERT_EQ(two.CateTree->topLevelItemCount(), 2);
    QTreeWidgetItem* lower = two.CateTree->topLevelItem(1);
    EXPECT_EQ(lower->text(0), QStringLiteral("总产值(下)"));
    two.CateTree->select(lower);
    two.CateTree_NodeClick(lower);
    EXPECT_EQ(two.chosenTag(), QStringLiteral("A0001"));
    // This reloads the shared window with a type that has no rows, so the nodes reached through
    // two are not to be used after it.
    EXPECT_EQ(picker("2", QStringLiteral("1009")).CateTree->topLevelItemCount(), 0);

    FrmTaiZhangLXSelect& three = picker("3");
    QTreeWidgetItem* root = three.CateTree->node(KeyedTree::kRootKey);
    EXPECT_EQ(texts(root), (QStringList{"产值类", "利润"}));
    // Nodes of the indicator tree are keyed by the database ID, though the tag checked below is
    // the code.
    QTreeWidgetItem* parent = three.CateTree->node(QStringLiteral("K%1").arg(group));
    EXPECT_EQ(texts(parent), QStringList{"总产值"});
    // A group indicator may be chosen, but a double-click on it only opens it.
    three.CateTree->select(parent);
    three.CateTree_NodeClick(parent);
    EXPECT_TRUE(three.Command1[0]->isEnabled());
    QTest::mouseDClick(three.CateTree->viewport(), Qt::LeftButton, {}, three.CateTree->visualItemRect(parent).center());
    EXPECT_TRUE(three.Command1[0]->isEnabled());
    EXPECT_EQ(three.chosenTag(), QStringLiteral("A"));
}

QM_INSTANTIATE_WIDGET_SUITE(TableTypePickerTest);

} // namespace
} // namespace qm::statistics
