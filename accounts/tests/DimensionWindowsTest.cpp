/*
 * Drives the dimension, project and cash-flow windows the way a user would: clicking nodes and
 * cells, pressing toolbar buttons and then checking the trees, grids, messages and stored rows.
 * SetUp fills one small data set that the tests share, and several expected numbers follow from
 * its IDs. Answers and dialog handlers are registered before the action that opens the dialog,
 * because that action doesn't return until the dialog is closed. Direct writes to the database
 * between the steps play the part of vouchers being entered or of another user.
 */
#include "common/pickers/FrmSupport.h"
#include "platform/testing/LockedWrites.h"
#include "common/widgets/KeyedTree.h"
#include "accounts/dimensions/CashFlowStore.h"
#include "accounts/dimensions/DimensionWindows.h"
#include "accounts/dimensions/FrmCashRunChild.h"
#include "accounts/dimensions/FrmCashRunOff.h"
#include "accounts/dimensions/FrmCashRunOffMonth.h"
#include "accounts/dimensions/FrmCashrun.h"
#include "accounts/dimensions/FrmFZHSGL.h"
#include "accounts/dimensions/FrmXMDA.h"
#include "accounts/tests/WindowsFixture.h"
#include "core/Money.h"
#include "core/SignInContext.h"
#include "platform/db/RecordWrite.h"
#include "platform/ui/FlexGrid.h"

#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::WindowsTest;
using qm::ui::Answer;

namespace {

// A set like the demo one: a dimension with a small tree, projects, cash-flow items and names,
// cash under cash-flow control and a March voucher on it.
class DimensionWindowsTest : public WindowsTest {
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        // The windows take their year from this date: it gives the "2024年" in the root nodes and
        // the day the month dialog starts with, so it is set before a window is opened.
        gWorkDate = QDate(2024, 3, 15);
        addDimension(QStringLiteral("FZ_Region"), QStringLiteral("地区"));
        // Item 2 is a child of item 1, which gives a parent that can't be deleted, and item 3 is
        // locked from the start.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO FZ_Region (ID, PreItem, Name, BeiZhu, Lock) VALUES "
                           "(1, NULL, '华东', '东部', 0), (2, 1, '上海', '', 0), (3, NULL, '华北', '', 1)"));
        addAccount("1001", "库存现金", "KCXJ");
        addAccount("5001", "生产成本", "SCCB");
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET cashrun_ID = 1 WHERE Code = '1001'"));
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET xmhs_ID = 1 WHERE Code = '5001'"));
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO XMHS_ID (ID, Name, ZJM) VALUES (1, '一号楼', 'YHL'), (2, '二号楼', 'EHL')"));
        // The numbers are chosen to collide: item 1 with name 12 and item 11 with name 2 both read
        // "112" when joined without a separator. The last argument of addName is true for an
        // outflow and false for an inflow.
        CashFlowStore cash(db());
        cash.addItem(1, QStringLiteral("经营活动"));
        cash.addItem(11, QStringLiteral("投资活动"));
        cash.addName(1, 12, QStringLiteral("销售收款"), false);
        cash.addName(11, 2, QStringLiteral("购建资产"), true);
        // The voucher date lies in March, the month the assignment window is asked for with
        // RefData(3).
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate) VALUES (1, 1, ?)"),
                                          {QDate(2024, 3, 5)});
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, Debit_fs) "
                           "VALUES (1, 1, '1001', '收货款', 100)"));
    }

    // Writes the toolbar as seven digits, 1 for enabled, in the order add, delete, edit, save,
    // cancel, print, close. "1000011" therefore means that add, print and close can be pressed.
    static QString states(const common::MasterDataEditor& e)
    {
        QString out;
        for (const QLatin1String key :
             {common::MasterDataEditor::Add, common::MasterDataEditor::Delete, common::MasterDataEditor::Edit,
              common::MasterDataEditor::Save, common::MasterDataEditor::Cancel, common::MasterDataEditor::Print,
              common::MasterDataEditor::Close})
            out += e.button(key)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    }
    // The table and its titles are set before LoadGrid, so that the tree is filled from the right
    // table.
    FrmFZHSGL& openEditor(const QString& fl, const QString& table, const QString& name)
    {
        FrmFZHSGL& e = ui::form<FrmFZHSGL>();
        e.FL = fl;
        e.Table = table;
        e.TableName = name;
        e.LoadGrid();
        ui::show(e);
        return e;
    }
    int lockOfProject(int id) { return db().scalar(QStringLiteral("SELECT Lock FROM XMHS_ID WHERE ID = ?"), {id}).toInt(); }
};

} // namespace

TEST_P(DimensionWindowsTest, ItemEditorAddsEditsAndDeletesThroughItsStates)
{
    FrmFZHSGL& e = openEditor(QStringLiteral("辅助核算"), QStringLiteral("FZ_Region"), QStringLiteral("地区"));
    EXPECT_EQ(e.windowTitle(), QStringLiteral("辅助核算-地区"));
    common::KeyedTree& tree = *e.GridTree;
    // K0 is the root and the items have "K" plus their ID as key, so K2 is item 2.
    EXPECT_EQ(tree.node("K0")->text(0), QStringLiteral("2024年地区"));
    EXPECT_EQ(tree.node("K2")->parent(), tree.node("K1"));
    EXPECT_EQ(states(e), QStringLiteral("1000011"));

    clickNode(tree, tree.node("K1"));
    // With an item selected, delete and edit join the buttons that the root offers.
    EXPECT_EQ(states(e), QStringLiteral("1110011"));
    EXPECT_EQ(e.TxtPro[2]->text(), QStringLiteral("东部"));

    // 增加 under 华东: the next number, a blank name refused, then saved as a child.
    e.ToolBar_ButtonClick(common::MasterDataEditor::Add);
    // The IDs 1 to 3 are taken, so the proposal is 4.
    EXPECT_EQ(e.TxtPro[0]->text(), QStringLiteral("4"));
    // During an edit just save and cancel are left, and the tree is disabled so that the parent of
    // the new item can't change underneath it.
    EXPECT_EQ(states(e), QStringLiteral("0001100"));
    EXPECT_FALSE(tree.isEnabled());
    EXPECT_FALSE(e.TxtPro[0]->isEnabled());
    e.TxtPro[1]->setText(QStringLiteral("   "));
    e.ToolBar_ButtonClick(common::MasterDataEditor::Save);
    // A name of blanks counts as empty; the editor stays in its add state, so the next text can be
    // saved without pressing add again.
    EXPECT_TRUE(e.editing());
    e.TxtPro[1]->setText(QStringLiteral("杭州"));
    e.ToolBar_ButtonClick(common::MasterDataEditor::Save);
    EXPECT_FALSE(e.editing());
    ASSERT_NE(tree.node("K4"), nullptr);
    EXPECT_EQ(tree.node("K4")->parent(), tree.node("K1"));
    EXPECT_EQ(e.TxtPro[1]->text(), QStringLiteral("华东")) << "the parent stays selected and shown";

    // A locked item gets no child and no edit; deletions are refused with their messages in order.
    clickNode(tree, tree.node("K3"));
    // Both presses are refused without entering the edit state, so the tree stays usable for the
    // next click. Each leaves its own message, checked further down.
    e.ToolBar_ButtonClick(common::MasterDataEditor::Add);
    e.ToolBar_ButtonClick(common::MasterDataEditor::Edit);
    clickNode(tree, tree.node("K1"));
    e.ToolBar_ButtonClick(common::MasterDataEditor::Delete);
    // Item 4 is now used in two places. The single delete below reports both, first the one in
    // AutoCerChild and then the one in CerDetail, which is why the expected list ends with two
    // messages for one press.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerDetail SET FZ_Region = 4"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO AutoCerChild (pzlx, CerID, RowID, FZ_Region) VALUES (1, '1', 1, 4)"));
    clickNode(tree, tree.node("K4"));
    e.ToolBar_ButtonClick(common::MasterDataEditor::Delete);
    EXPECT_EQ(dialogs.texts(), (QStringList{"名称不能为空！", "此项 华北 已经被当底层使用！不能增加子项",
                                            "此项目 华北 已经被锁定！", "存在子结点,不能删除,请先删除其子结点后,再删除本结点!",
                                            "此项目 已经在期末自定义凭证中使用,不能执行删除操作!",
                                            "此项 [杭州] 已经在凭证中使用,不能执行删除操作!"}));

    // Both uses have to go, or the delete would be refused before it reaches the question.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerDetail"));
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM AutoCerChild"));
    dialogs.answer(Answer::Yes, QStringLiteral("您真的要删除 [杭州] 吗？"));
    e.ToolBar_ButtonClick(common::MasterDataEditor::Delete);
    EXPECT_EQ(tree.node("K4"), nullptr);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM FZ_Region WHERE ID = 4")), 0);
    // After the delete the buttons are those of the root; had the selection moved to the parent
    // 华东, they would read "1110011".
    EXPECT_EQ(states(e), QStringLiteral("1000011"));
}

TEST_P(DimensionWindowsTest, ItemEditorOnProjectsRefreshesTheLockBeforeEveryButton)
{
    // The table name is given in lower case on purpose: the editor must still recognise the
    // projects table and treat its lock specially.
    FrmFZHSGL& e = openEditor(QStringLiteral("辅助核算"), QStringLiteral("xmhs_id"), QStringLiteral("项目"));
    // For projects the lock follows from use: a voucher line that points at project 2 locks it at
    // the next button press, and no one sets Lock by hand.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerDetail SET xmhs_ID = 2"));
    clickNode(*e.GridTree, e.GridTree->node("K2"));
    e.ToolBar_ButtonClick(common::MasterDataEditor::Cancel); // a button that does nothing here still refreshes
    EXPECT_EQ(lockOfProject(2), 1);
    e.ToolBar_ButtonClick(common::MasterDataEditor::Edit);
    EXPECT_EQ(dialogs.texts(), (QStringList{"此项目 二号楼 已经被锁定！"}));
    // With the voucher line released, the refresh on the way out through close clears the lock
    // again.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerDetail SET xmhs_ID = NULL"));
    e.ToolBar_ButtonClick(common::MasterDataEditor::Close);
    EXPECT_EQ(lockOfProject(2), 0);
}

TEST_P(DimensionWindowsTest, GroupingItemsAreDeletedWithoutProbes)
{
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO BBLB_FZ (ID, Name) VALUES (1, '月报')"));
    // A voucher line that carries the item in a column of the grouping's name: the probes of a
    // dimension would refuse the delete.
    qm::testing::locked(db()).execute(QStringLiteral("ALTER TABLE CerDetail ADD COLUMN BBLB_FZ INTEGER"));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerDetail SET BBLB_FZ = 1"));
    FrmFZHSGL& e = openEditor(QStringLiteral("统计分组"), QStringLiteral("BBLB_FZ"), QStringLiteral("报表类别"));
    clickNode(*e.GridTree, e.GridTree->node("K1"));
    // The question can come up only if no probe has refused the delete first.
    dialogs.answer(Answer::Yes, QStringLiteral("您真的要删除 [月报] 吗？"));
    e.ToolBar_ButtonClick(common::MasterDataEditor::Delete);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM BBLB_FZ")), 0);
}

TEST_P(DimensionWindowsTest, CashFlowTreeKeysStayUniqueAndTheGridFollowsTheNode)
{
    FrmCashrun& w = ui::form<FrmCashrun>();
    ui::show(w);
    common::KeyedTree& tree = *w.CashrunTree;
    // Item 1 with name 12 and item 11 with name 2 both have their node.
    ASSERT_NE(tree.node(FrmCashrun::nameKey(1, 12)), nullptr);
    ASSERT_NE(tree.node(FrmCashrun::nameKey(11, 2)), nullptr);
    EXPECT_EQ(tree.node(FrmCashrun::nameKey(11, 2))->parent(), tree.node("K11"));
    EXPECT_EQ(tree.node("K0")->text(0), QStringLiteral("2024年现金流量项目"));
    EXPECT_EQ(column(*w.CashrunGrid, 0), (QStringList{"2", "12"})) << "the root lists every name";
    EXPECT_EQ(states(w), QStringLiteral("1000011"));

    clickNode(tree, tree.node(FrmCashrun::nameKey(1, 12)));
    EXPECT_EQ(w.CashrunGrid->rows(), 1);
    // A name is a leaf: it can be edited and deleted, but nothing can be added below it.
    EXPECT_EQ(states(w), QStringLiteral("0110011"));

    // A name under item 11 through the dialog.
    clickNode(tree, tree.node("K11"));
    EXPECT_EQ(column(*w.CashrunGrid, 1), (QStringList{"购建资产"}));
    whenShown<FrmCashRunChild>([](FrmCashRunChild& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("增加现金流量名称"));
        // Name numbers run across the items: the largest so far is 12 under item 1, so the new
        // name under item 11 gets 13 and not 3.
        EXPECT_EQ(d.TxtChild[0]->text(), QStringLiteral("13"));
        EXPECT_FALSE(d.TxtChild[0]->isEnabled());
        d.TxtChild[1]->setText(QStringLiteral("处置资产"));
        // The first option marks an inflow, which shows up as "流入" in the grid after the save.
        d.CashOpt[0]->setChecked(true);
        d.Command1[0]->click();
    });
    w.ToolBar_ButtonClick(common::MasterDataEditor::Add);
    ASSERT_NE(tree.node(FrmCashrun::nameKey(11, 13)), nullptr);
    EXPECT_EQ(column(*w.CashrunGrid, 2), (QStringList{"流出", "流入"}));

    // An item with names is kept; the root can't be deleted.
    w.ToolBar_ButtonClick(common::MasterDataEditor::Delete);
    // The name added through the dialog produced no message, so the refusal stands alone in the
    // list.
    EXPECT_EQ(dialogs.texts(), (QStringList{"此项目存在子名称，不能删除!"}));

    // Deleting a name moves the selection to its item, and the buttons follow.
    clickNode(tree, tree.node(FrmCashrun::nameKey(11, 13)));
    dialogs.answer(Answer::Yes, QStringLiteral("您真的要删除 处置资产 吗？"));
    w.ToolBar_ButtonClick(common::MasterDataEditor::Delete);
    EXPECT_EQ(tree.node(FrmCashrun::nameKey(11, 13)), nullptr);
    // Add is enabled again, which is the state of the item K11 and not that of a name.
    EXPECT_EQ(states(w), QStringLiteral("1110011"));
}

TEST_P(DimensionWindowsTest, ProjectWindowAddsAndAttaches)
{
    FrmXMDA& w = ui::form<FrmXMDA>();
    ui::show(w);
    EXPECT_EQ(w.SSTab1->currentIndex(), 1);
    EXPECT_EQ(column(*w.XMGrid, 1), (QStringList{"一号楼", "二号楼"}));
    EXPECT_EQ(w.XMCate->node("K0")->text(0), QStringLiteral("2024年项目"));

    w.ToolBar_ButtonClick(common::MasterDataEditor::Add);
    EXPECT_EQ(w.TxtXM[0]->text(), QStringLiteral("3"));
    // The other tab is closed off while a project is being added, and the add has to be saved or
    // cancelled first.
    EXPECT_FALSE(w.SSTab1->isTabEnabled(0));
    w.TxtXM[1]->setText(QStringLiteral("一号楼"));
    w.ToolBar_ButtonClick(common::MasterDataEditor::Save);
    EXPECT_TRUE(w.editing()) << "a duplicate name keeps the add state";
    w.TxtXM[1]->setText(QStringLiteral("三号楼"));
    // The handler is called directly in place of a focus change. It fills the short code with the
    // first letters of the name's pinyin, so 三号楼 gives SHL.
    w.TxtXM_Enter(1);
    EXPECT_EQ(w.TxtXM[2]->text(), QStringLiteral("SHL"));
    w.ToolBar_ButtonClick(common::MasterDataEditor::Save);
    EXPECT_FALSE(w.editing());
    EXPECT_EQ(column(*w.XMGrid, 1), (QStringList{"一号楼", "二号楼", "三号楼"}));
    EXPECT_EQ(dialogs.texts(), (QStringList{"一号楼已存在！"}));

    // Attach 5001 to project 1, then the detach asks and unlocks.
    w.SSTab1->setCurrentIndex(0);
    // Setting the row or node in code is followed by an explicit call of the click handler. The
    // attach button needs both choices, an account from the list and a project in the tree.
    w.XMList->setCurrentRow(0);
    w.XMList_Click();
    w.XMCate->select(w.XMCate->node("K1"));
    w.XMCate_NodeClick(w.XMCate->node("K1"));
    ASSERT_TRUE(w.CMDkh[0]->isEnabled());
    w.CMDkh[0]->click();
    // The key joins "K", the project 1 and the account code 5001.
    ASSERT_NE(w.XMCate->node("K15001"), nullptr);
    // Attaching an account locks the project, and removing its last account unlocks it, as the end
    // of the test shows.
    EXPECT_EQ(lockOfProject(1), 1);
    w.XMCate->select(w.XMCate->node("K15001"));
    w.XMCate_NodeClick(w.XMCate->node("K15001"));
    dialogs.answer(Answer::Yes, QStringLiteral("您真的要把 科目 [5001 生产成本] 从项目 [一号楼]中移除吗?"));
    w.CMDkh[1]->click();
    EXPECT_EQ(w.XMCate->node("K15001"), nullptr);
    EXPECT_EQ(lockOfProject(1), 0);
}

TEST_P(DimensionWindowsTest, CashFlowAssignmentPicksAndSavesAChangedLine)
{
    FrmCashRunOff& w = ui::form<FrmCashRunOff>();
    w.RefData(3);
    ui::show(w);
    // Row 0 holds the headings, so two rows mean one voucher line.
    EXPECT_EQ(w.Grid->rows(), 2);
    EXPECT_EQ(w.Grid->textMatrix(1, 2), QStringLiteral("收货款"));
    EXPECT_FALSE(w.button(QStringLiteral("save"))->isVisible());

    doubleClickCell(*w.Grid, 1, 2); // browsing: nothing happens
    w.ToolBar_ButtonClick(QStringLiteral("edit"));
    ASSERT_TRUE(w.editing());
    whenShown<common::FrmSupport>([this](common::FrmSupport& p) {
        // The picker lists 12 before 2, unlike the grid of the cash-flow window. Row 2 is
        // therefore name 2, 购建资产, and row 1 is name 12.
        EXPECT_EQ(column(*p.Grid, 0), (QStringList{"12", "2"}));
        clickCell(*p.Grid, 2, 1);
        p.button(QStringLiteral("xz"))->trigger();
    });
    w.Grid_DblClick();
    EXPECT_EQ(w.Grid->textMatrix(1, 8), QStringLiteral("购建资产"));
    w.ToolBar_ButtonClick(QStringLiteral("save"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CashRun_ID FROM CerDetail")).toInt(), 2);
    // The count is asserted because front() on an empty list is undefined.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().text, QStringLiteral("保存成功！"));
    EXPECT_EQ(dialogs.messages().front().caption, QStringLiteral("提示"));

    // Another user edits the voucher; this window's next pick is refused and the line named, not
    // reported as saved.
    const QString shownLine =
        QStringLiteral("%1 凭证%2 %3 %4")
            .arg(w.Grid->textMatrix(1, 0), w.Grid->textMatrix(1, 1), w.Grid->textMatrix(1, 3), w.Grid->textMatrix(1, 2));
    w.ToolBar_ButtonClick(QStringLiteral("edit"));
    // The line changes through a second connection after this window has read it, so the window
    // still holds the old summary when it tries to save.
    qm::testing::locked(*otherWorkstation()).execute(QStringLiteral("UPDATE CerDetail SET Summary = '付货款'"));
    whenShown<common::FrmSupport>([this](common::FrmSupport& p) {
        clickCell(*p.Grid, 1, 1);
        p.button(QStringLiteral("xz"))->trigger();
    });
    w.Grid_DblClick();
    // Drops the message of the first save, so that the list below holds just the refusal.
    dialogs.clearShown();
    w.ToolBar_ButtonClick(QStringLiteral("save"));
    // shownLine was put together before the save, with the old summary 收货款. It has to be, because
    // the refused save reloads the grid and the row then reads 付货款.
    EXPECT_EQ(dialogs.texts(),
              QStringList{db::StaleRecord::defaultMessage() + QStringLiteral("\n以下分录没有保存：\n") + shownLine});
    EXPECT_EQ(w.Grid->textMatrix(1, 2), QStringLiteral("付货款")) << "the month is listed again as it stands";
    // The refused pick was name 12; the reload puts back name 2 from the first save, in the grid
    // as in the database.
    EXPECT_EQ(w.Grid->textMatrix(1, 8), QStringLiteral("购建资产"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CashRun_ID FROM CerDetail")).toInt(), 2);
}

TEST_P(DimensionWindowsTest, CashFlowAssignmentKeepsDatesAmountsAndIdsAsValues)
{
    FrmCashRunOff& w = ui::form<FrmCashRunOff>();
    w.RefData(3);
    ASSERT_EQ(w.Grid->rows(), 2);
    // Cells carry a typed value beside their text. The test compares the two, since code that
    // reads the value would otherwise work with something the user doesn't see.
    EXPECT_EQ(w.Grid->cellAs<QDate>(1, 0), QDate::fromString(w.Grid->textMatrix(1, 0), Qt::ISODate));
    for (const int col : {1, 10, 11}) {
        SCOPED_TRACE(col);
        EXPECT_EQ(w.Grid->cellAs<int>(1, col), w.Grid->textMatrix(1, col).toInt()) << "voucher number, AutoNum, RowsCount";
    }
    for (const int col : {5, 6}) {
        SCOPED_TRACE(col);
        const std::optional<core::Money> amount = w.Grid->cellAs<core::Money>(1, col);
        // The optional must hold an amount before it is dereferenced in the next check.
        ASSERT_TRUE(amount.has_value());
        EXPECT_EQ(amount->plainText(), w.Grid->textMatrix(1, col));
    }
    // No name has been picked for the line yet; an empty cell must give no value rather than 0,
    // which could pass for an id.
    const std::optional<int> listed = w.Grid->cellAs<int>(1, 7);
    EXPECT_EQ(listed.has_value(), !w.Grid->textMatrix(1, 7).isEmpty()) << "a line without a name keeps no id";

    w.ToolBar_ButtonClick(QStringLiteral("edit"));
    whenShown<common::FrmSupport>([](common::FrmSupport& p) {
        clickCell(*p.Grid, 2, 1);
        p.button(QStringLiteral("xz"))->trigger();
    });
    w.Grid_DblClick();
    EXPECT_EQ(w.Grid->textMatrix(1, 7), QStringLiteral("2"));
    // A pick has to update the typed value along with the text.
    EXPECT_EQ(w.Grid->cellAs<int>(1, 7), 2) << "the picked name's id";
    w.ToolBar_ButtonClick(QStringLiteral("cancel"));
}

TEST_P(DimensionWindowsTest, MonthDialogCancelOpensNothing)
{
    whenShown<FrmCashRunOffMonth>([](FrmCashRunOffMonth& d) {
        // The dialog proposes the work date that SetUp has set.
        EXPECT_EQ(d.dtpPZRQ->date(), QDate(2024, 3, 15));
        d.Command1[1]->click();
    });
    // Returns once the handler above has cancelled the dialog; neither the month dialog nor the
    // assignment window may stay loaded after that.
    openCashRunOff();
    EXPECT_FALSE(ui::isLoaded<FrmCashRunOff>());
    EXPECT_FALSE(ui::isLoaded<FrmCashRunOffMonth>());
}

QM_INSTANTIATE_ENGINES(DimensionWindowsTest);
