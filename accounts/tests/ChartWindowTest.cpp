/*
 * Drives the chart-of-accounts window the way a user does, clicking tree nodes and list cells,
 * pressing toolbar buttons and filling in the editor and layout dialogs, then compares tree, list
 * and database. The window acts on whichever of tree and list was clicked last, which EDWhere
 * records, so most tests click before they press a button. Dialogs open while a button press is
 * being handled; their handlers and answers are therefore registered before the press. Refusals
 * are read back from the recorded dialog texts, in the order they were shown.
 */
#include "accounts/chart/FrmCateListSet.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/chart/FrmCategory.h"
#include "accounts/chart/FrmCategoryChild.h"
#include "common/widgets/KeyedTree.h"
#include "accounts/tests/WindowsFixture.h"

#include "platform/ui/FlexGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::WindowsTest;
using qm::ui::Answer;

namespace {

class ChartWindowTest : public WindowsTest {
protected:
    // Nine accounts are stored, partner sub-account and unknown class included; the tests that
    // expect a refusal to change nothing count on that number.
    void SetUp() override
    {
        WindowsTest::SetUp();
        addAccount({"1001", "库存现金"});
        addAccount({"1002", "银行存款", false});
        addAccount({"1002-1", "工商银行"});
        addAccount({"1002-2", "建设银行", false});
        addAccount({"1002-2-1", "基本户"});
        addAccount({"1122", "应收账款", false, 0, true});
        addPartner(7, QStringLiteral("华东公司"));
        // The name 7 is the number of the partner added just before, not a text for display.
        addAccount({"1122-1", "7", true, 0, true});
        addAccount({"2202", "应付账款"});
        addAccount({"8001", "无类科目", true, 9}); // its class is not in IDCateType
    }

    FrmCategory& open()
    {
        FrmCategory& chart = ui::form<FrmCategory>();
        ui::show(chart);
        return chart;
    }
    static QStringList listedCodes(const FrmCategory& chart) { return column(*chart.CateList, 0); }
    // Triggers the toolbar action by its key; a dialog it opens is handled before this call
    // returns.
    static void press(FrmCategory& chart, const char* key) { chart.button(QString::fromLatin1(key))->trigger(); }
    // Turns a code into a grid row: listedCodes starts at 0 and skips the title row, hence the +
    // 1. A code that is not listed gives -1 + 1 = 0, the title row, so ask only for listed codes.
    static int rowOf(const FrmCategory& chart, const QString& code)
    {
        return static_cast<int>(listedCodes(chart).indexOf(code)) + 1;
    }
    // Fills the editor's name and saves.
    void saveAs(const QString& name, bool detail = true)
    {
        // Call this before pressing the button that opens the editor. The handler runs after
        // saveAs has returned, so it has to hold name and detail by value.
        whenShown<FrmCategoryChild>([name, detail](FrmCategoryChild& editor) {
            editor.txtCate[1]->setText(name);
            editor.Detail->setChecked(detail);
            editor.CateChild[0]->click();
        });
    }
};

} // namespace

TEST_P(ChartWindowTest, TreeAndListFollowTheSelectedNode)
{
    FrmCategory& chart = open();
    common::KeyedTree& tree = *chart.CateTree;
    // Node keys are K followed by the code, with K0 for the root and K1, K2 and so on for the
    // classes, so tests can find a node without walking the tree.
    ASSERT_NE(tree.node("K0"), nullptr);
    EXPECT_EQ(tree.node("K0")->text(0), QStringLiteral("2024年会计科目"));
    EXPECT_EQ(tree.node("K1002-2-1")->parent(), tree.node("K1002-2"));
    EXPECT_EQ(tree.node("K1001")->parent(), tree.node("K1"));
    EXPECT_EQ(tree.node("K1122-1"), nullptr) << "partner sub-accounts are kept in the partner register";
    EXPECT_EQ(tree.node("K8001"), nullptr) << "an account of an unknown class has no place in the tree";

    // The root lists every account but the partner sub-accounts, in sort-key order.
    EXPECT_EQ(listedCodes(chart), (QStringList{"1001", "1002", "1002-1", "1002-2", "1002-2-1", "1122", "2202", "8001"}));
    EXPECT_EQ(chart.CateList->textMatrix(0, 1), QStringLiteral("科目名称"));

    // A click on a class node narrows the list to that class and makes the tree the source for the
    // next button press.
    clickNode(tree, tree.node("K2"));
    EXPECT_EQ(listedCodes(chart), QStringList{"2202"});
    EXPECT_EQ(chart.EDWhere, QStringLiteral("Tree"));
    clickNode(tree, tree.node("K1002"));
    EXPECT_EQ(listedCodes(chart), (QStringList{"1002-1", "1002-2", "1002-2-1"})) << "its lower accounts, not itself";

    // A detail account sits on the window's colour, a summary account on light yellow; flags
    // are pictures.
    int flagColumn = -1;
    // The column is looked up by its title because the layout decides which columns are shown. If
    // none matches, flagColumn stays -1 and the assertion below stops the test before it is used
    // as an index.
    for (int c = 0; c < chart.CateList->cols(); ++c)
        if (chart.CateList->textMatrix(0, c) == QStringLiteral("明细科目"))
            flagColumn = c;
    ASSERT_GE(flagColumn, 0);
    EXPECT_TRUE(chart.CateList->textMatrix(1, flagColumn).isEmpty());
    EXPECT_FALSE(chart.CateList->cellPicture(1, flagColumn).isNull());
    // The list still shows the accounts below 1002: row 1 is the detail account 1002-1, row 2 the
    // summary account 1002-2.
    EXPECT_EQ(chart.CateList->cellBackColor(2, 1), QColor(255, 255, 192));
    EXPECT_NE(chart.CateList->cellBackColor(1, 1), QColor(255, 255, 192));

    // Moving through the tree with the keyboard keeps the list on the selected node.
    tree.node("K1002")->setExpanded(true);
    tree.setFocus();
    // With 1002 expanded, Down enters its children instead of going on to 1122. The first stop,
    // 1002-1, has nothing below it, so the list empties; the second, 1002-2, lists 1002-2-1.
    QTest::keyClick(&tree, Qt::Key_Down);
    EXPECT_EQ(tree.selectedNode(), tree.node("K1002-1"));
    EXPECT_TRUE(listedCodes(chart).isEmpty());
    QTest::keyClick(&tree, Qt::Key_Down);
    EXPECT_EQ(listedCodes(chart), QStringList{"1002-2-1"});
}

TEST_P(ChartWindowTest, NothingIsSelectedUntilTheUserClicks)
{
    FrmCategory& chart = open();
    // The list is already filled with the whole chart at this point, but a filled list is not a
    // selection: while EDWhere is empty the three buttons refuse.
    EXPECT_TRUE(chart.EDWhere.isEmpty());
    press(chart, "add");
    press(chart, "edit");
    press(chart, "del");
    EXPECT_EQ(dialogs.texts(), (QStringList{"您未选择要增加到哪的科目!", "您未选择要编辑的科目!", "您未选择要删除的科目!"}));
    EXPECT_EQ(count("SELECT count(*) FROM Category"), 9);
}

TEST_P(ChartWindowTest, AddFromTheTreeAndFromTheList)
{
    FrmCategory& chart = open();
    common::KeyedTree& tree = *chart.CateTree;

    clickNode(tree, tree.node("K1002"));
    QString caption;
    QString proposed;
    // The handler may capture the two locals by reference because it runs during the press below,
    // while they still exist.
    whenShown<FrmCategoryChild>([&](FrmCategoryChild& editor) {
        caption = editor.windowTitle();
        proposed = editor.txtCate[0]->text();
        EXPECT_FALSE(editor.txtCate[0]->isEnabled());
        editor.txtCate[1]->setText(QStringLiteral("农业银行"));
        editor.Detail->setChecked(true);
        editor.CateChild[0]->click();
    });
    press(chart, "add");
    EXPECT_EQ(caption, QStringLiteral("增加 1002 [银行存款] 子科目"));
    // 1002 has no counter row yet, so the number follows from its sub-accounts: 1002-1 and 1002-2
    // are taken, 3 is next.
    EXPECT_EQ(proposed, QStringLiteral("1002-3"));
    QTreeWidgetItem* added = tree.node("K1002-3");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->parent(), tree.node("K1002"));
    EXPECT_EQ(added->text(0), QStringLiteral("农业银行"));
    // Picture 4 goes with a sub-account saved with Detail ticked; 1012 further down, saved without
    // touching that box, gets 3.
    EXPECT_EQ(common::KeyedTree::picture(added), 4);
    // The selection stays on the parent, so the list goes on showing its lower accounts and can
    // take the new row.
    EXPECT_EQ(tree.selectedNode(), tree.node("K1002"));
    EXPECT_EQ(listedCodes(chart).last(), QStringLiteral("1002-3")) << "appended at the end when added from the tree";
    EXPECT_EQ(chart.CateList->row(), chart.CateList->rows() - 1);
    EXPECT_EQ(text("SELECT PathName FROM Category WHERE Code = '1002-3'"), QStringLiteral("银行存款\\农业银行"));
    // The sort key is the parent's key plus the number padded to four digits: 1002 and 3 give
    // 10020003.
    EXPECT_EQ(text("SELECT CodeXH FROM Category WHERE Code = '1002-3'"), QStringLiteral("10020003"));
    // The save creates the counter row and leaves it one past the number just used, 3 + 1 = 4.
    EXPECT_EQ(count("SELECT NextXH FROM CateCodeXH WHERE Code = '1002'"), 4);

    // From the list: directly below the row it was added to.
    clickCell(*chart.CateList, rowOf(chart, "1002-2"), 1);
    EXPECT_EQ(chart.EDWhere, QStringLiteral("List"));
    // Taken before the press, because the current row moves to the new account. 1002-2 is in row
    // 2, so the new one goes into row 3 and pushes 1002-2-1 down, although its own code is
    // 1002-2-2.
    const int below = chart.CateList->row() + 1;
    saveAs(QStringLiteral("中国银行"));
    press(chart, "add");
    EXPECT_EQ(chart.CateList->textMatrix(below, 0), QStringLiteral("1002-2-2"));
    EXPECT_EQ(chart.CateList->row(), below);
    EXPECT_EQ(chart.CateList->textMatrix(below, 1), QStringLiteral("中国银行"));
    EXPECT_EQ(tree.node("K1002-2-2")->parent(), tree.node("K1002-2"));

    // A first-level account from a class node: the class follows the first digit.
    clickNode(tree, tree.node("K1"));
    whenShown<FrmCategoryChild>([](FrmCategoryChild& editor) {
        EXPECT_TRUE(editor.txtCate[0]->isEnabled());
        // Typed key by key so that the class box reacts as it does for a user: the leading 1
        // selects 资产类, and the box is locked so the class cannot contradict the code.
        QTest::keyClicks(editor.txtCate[0], "1012");
        EXPECT_EQ(editor.FLCombo->currentText(), QStringLiteral("资产类"));
        EXPECT_FALSE(editor.FLCombo->isEnabled());
        editor.txtCate[1]->setText(QStringLiteral("其他货币资金"));
        editor.CateChild[0]->click();
    });
    press(chart, "add");
    ASSERT_NE(tree.node("K1012"), nullptr);
    EXPECT_EQ(tree.node("K1012")->parent(), tree.node("K1"));
    EXPECT_EQ(common::KeyedTree::picture(tree.node("K1012")), 3);
    EXPECT_EQ(count("SELECT Type FROM Category WHERE Code = '1012'"), 1);
    // None of the three adds may have raised a message; the joined texts show which one did if
    // this fails.
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'|').toStdString();
}

TEST_P(ChartWindowTest, AddRefusals)
{
    FrmCategory& chart = open();
    common::KeyedTree& tree = *chart.CateTree;
    clickNode(tree, tree.node("K0"));
    press(chart, "add");
    clickNode(tree, tree.node("K1001"));
    press(chart, "add");
    clickNode(tree, tree.node("K1122"));
    press(chart, "add");
    // Three reasons to refuse: the root is no account, 1001 is a detail account, 1122 is a partner
    // account. Texts are compared character by character; the one for 1001 ends in a full-width
    // mark, while the store's own text for this case ends in an ASCII one.
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"此 2024年会计科目 下不能增加下级科目!", "此科目 [库存现金] 为明细科目，不能增加下级科目！",
                           "此科目 [应收账款] 为往来单位科目，不能在此增加下级科目!,请到往来单位管理中使用此科目"}));
    // Cleared so that the handler below counts only the editor's own messages.
    dialogs.clearShown();

    // A refused save keeps the editor open; 返回 leaves without a change.
    clickNode(tree, tree.node("K1002"));
    whenShown<FrmCategoryChild>([this](FrmCategoryChild& editor) {
        // The literal holds a single backslash, the character that joins the names in PathName;
        // inside a name it would read as one more level.
        editor.txtCate[1]->setText(QStringLiteral("工商\\银行"));
        editor.CateChild[0]->click();
        EXPECT_TRUE(editor.isVisible());
        EXPECT_FALSE(editor.SaveSucc);
        // Digits alone are refused as well: a partner sub-account stores its partner's number as
        // its name, as 1122-1 does with 7.
        editor.txtCate[1]->setText(QStringLiteral("7"));
        editor.CateChild[0]->click();
        EXPECT_EQ(dialogs.texts().size(), 2);
        // Both saves were refused and the editor is still open, so the handler has to leave it
        // itself.
        editor.CateChild[1]->click();
    });
    press(chart, "add");
    EXPECT_EQ(dialogs.texts().value(1), QStringLiteral("科目名称不能为数字!"));
    EXPECT_EQ(count("SELECT count(*) FROM Category"), 9);
    EXPECT_EQ(count("SELECT count(*) FROM CateCodeXH"), 0) << "a refused save takes no number";
}

TEST_P(ChartWindowTest, EditCarriesTheNameIntoTreeListAndPaths)
{
    FrmCategory& chart = open();
    common::KeyedTree& tree = *chart.CateTree;
    // The root has to be clicked first so that the list holds 1002-2; the click on its cell then
    // makes the list the source for the edit.
    clickNode(tree, tree.node("K0"));
    clickCell(*chart.CateList, rowOf(chart, "1002-2"), 1);
    QString caption;
    whenShown<FrmCategoryChild>([&caption](FrmCategoryChild& editor) {
        caption = editor.windowTitle();
        EXPECT_EQ(editor.txtCate[1]->text(), QStringLiteral("建设银行"));
        editor.txtCate[1]->setText(QStringLiteral("建行"));
        editor.CateChild[0]->click();
    });
    press(chart, "edit");
    EXPECT_EQ(caption, QStringLiteral("编辑 1002-2 [建设银行] 科目"));
    EXPECT_EQ(tree.node("K1002-2")->text(0), QStringLiteral("建行"));
    EXPECT_EQ(chart.CateList->textMatrix(rowOf(chart, "1002-2"), 1), QStringLiteral("建行"));
    // The renamed account is in the middle of this path: a new name has to be carried into the
    // stored paths of the accounts below it, not just into its own row.
    EXPECT_EQ(text("SELECT PathName FROM Category WHERE Code = '1002-2-1'"), QStringLiteral("银行存款\\建行\\基本户"));

    clickNode(tree, tree.node("K2"));
    press(chart, "edit");
    EXPECT_EQ(dialogs.texts(), QStringList{"此 负债类 科目不能编辑!"});
}

TEST_P(ChartWindowTest, DeleteAsksAndKeepsTheCounter)
{
    // 1002-2-1 holds number 1, so 2 is the next to hand out.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CateCodeXH (Code, NextXH) VALUES ('1002-2', 2)"));
    FrmCategory& chart = open();
    common::KeyedTree& tree = *chart.CateTree;

    clickNode(tree, tree.node("K1002"));
    press(chart, "del");
    // Only the refusal is shown: the delete question is not asked for an account that cannot go.
    EXPECT_EQ(dialogs.texts(), QStringList{"此科目存在下级科目，不能删除！"});

    clickNode(tree, tree.node("K1002-2"));
    ASSERT_EQ(listedCodes(chart), QStringList{"1002-2-1"});
    // The tree still has 1002-2 selected, but the click in the list moves the target to 1002-2-1.
    clickCell(*chart.CateList, 1, 0);
    // The answer is set before the press because the question comes up while the button is being
    // handled.
    dialogs.answer(Answer::No, QStringLiteral("您真的要删除 1002-2-1 科目吗？"));
    press(chart, "del");
    EXPECT_EQ(count("SELECT count(*) FROM Category WHERE Code = '1002-2-1'"), 1);

    dialogs.answer(Answer::Yes, QStringLiteral("您真的要删除 1002-2-1 科目吗？"));
    press(chart, "del");
    EXPECT_EQ(count("SELECT count(*) FROM Category WHERE Code = '1002-2-1'"), 0);
    EXPECT_EQ(tree.node("K1002-2-1"), nullptr);
    EXPECT_EQ(chart.CateList->rows(), 1) << "the only listed account leaves the title row alone";
    EXPECT_EQ(count("SELECT count(*) FROM CateCodeXH WHERE Code = '1002-2'"), 0) << "the last sub-account takes the counter";

    // From the tree: the node goes, the list stays.
    clickNode(tree, tree.node("K2202"));
    dialogs.answer(Answer::Yes);
    press(chart, "del");
    EXPECT_EQ(tree.node("K2202"), nullptr);
    EXPECT_EQ(count("SELECT count(*) FROM Category WHERE Code = '2202'"), 0);
}

TEST_P(ChartWindowTest, RefreshKeepsTheSelectedNode)
{
    FrmCategory& chart = open();
    common::KeyedTree& tree = *chart.CateTree;
    clickNode(tree, tree.node("K1002-2"));
    // Written straight to the database after the window has loaded, so neither tree nor list can
    // show it before the refresh.
    addAccount({"1002-2-2", "专用户"}); // another workstation
    press(chart, "ref");
    ASSERT_NE(tree.selectedNode(), nullptr);
    // Compared by key, not by item pointer, since a refresh may replace the tree's items.
    EXPECT_EQ(common::KeyedTree::key(tree.selectedNode()), QStringLiteral("K1002-2"));
    EXPECT_EQ(listedCodes(chart), (QStringList{"1002-2-1", "1002-2-2"}));
}

TEST_P(ChartWindowTest, ListLayoutDialogKeepsCodeNameAndDetail)
{
    FrmCategory& chart = open();
    clickNode(*chart.CateTree, chart.CateTree->node("K1002"));
    whenShown<FrmCateListSet>([](FrmCateListSet& set) {
        QListWidget& list = *set.CateFieldList;
        for (int i = 0; i < list.count(); ++i) {
            const QString title = list.item(i)->text();
            // Code, name and detail flag must stay on although they are unticked here; 助记符 can be
            // switched off, which shows that unticking works at all.
            if (title == u"科目代码" || title == u"科目名称" || title == u"明细科目" || title == u"助记符")
                list.item(i)->setCheckState(Qt::Unchecked);
            if (title == u"科目全称")
                list.item(i)->setCheckState(Qt::Checked);
        }
        // No save button is pressed: ticking and closing have to be enough to store the layout.
        set.close();
    });
    press(chart, "set");
    // The three columns hold 1 when switched on, so a sum of 3 means none of them was lost.
    EXPECT_EQ(count("SELECT Code + Name + Detail FROM CateListOption"), 3);
    EXPECT_EQ(count("SELECT ZJM FROM CateListOption"), 0);
    EXPECT_EQ(count("SELECT PathName FROM CateListOption"), 1);
    QStringList header;
    for (int c = 0; c < chart.CateList->cols(); ++c)
        header << chart.CateList->textMatrix(0, c);
    EXPECT_TRUE(header.contains(QStringLiteral("科目全称")));
    EXPECT_FALSE(header.contains(QStringLiteral("助记符")));
    EXPECT_EQ(header.first(), QStringLiteral("科目代码"));
    EXPECT_EQ(listedCodes(chart), (QStringList{"1002-1", "1002-2", "1002-2-1"})) << "the selected node is listed again";
}

TEST_P(ChartWindowTest, WithoutALayoutRowTheTreeStillWorks)
{
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CateListOption"));
    FrmCategory& chart = open();
    // The layout row is gone before the window opens, so the message comes up during opening.
    // value(0) gives an empty string if there was no message, and the check then fails without
    // indexing past the end.
    EXPECT_EQ(dialogs.texts().value(0), QStringLiteral("样式表无记录！"));
    // Without a layout only the title row is left, while the tree does not depend on it and is
    // still built.
    EXPECT_EQ(chart.CateList->rows(), 1);
    ASSERT_NE(chart.CateTree->node("K1002-1"), nullptr);
}

TEST_P(ChartWindowTest, AFailingQueryIsReportedAndTheWindowGoesOn)
{
    FrmCategory& chart = open();
    // Dropped after opening, so the failure occurs in the click that lists the class again, when
    // the layout is needed.
    qm::testing::locked(db()).execute(QStringLiteral("DROP TABLE CateListOption"));
    clickNode(*chart.CateTree, chart.CateTree->node("K1"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    // Only the prefix is compared, which keeps the test independent of the error text that follows
    // it.
    EXPECT_TRUE(dialogs.texts().at(0).startsWith(QStringLiteral("错误:"))) << dialogs.texts().at(0).toStdString();
    EXPECT_EQ(dialogs.messages().at(0).icon, ui::Icon::Critical);
    EXPECT_TRUE(chart.isVisible());
}

QM_INSTANTIATE_ENGINES(ChartWindowTest);
