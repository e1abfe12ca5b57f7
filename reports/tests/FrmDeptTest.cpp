/*
 * Drives a real FrmDept window through its tool bar, tree and grid, and checks after the commands
 * which buttons are on, what the grid lists and which message was shown. Answers and typed texts
 * are queued in the fixture's dialogs before the command that will ask for them, because the
 * command runs to its end inside the call. Units come either from Add in the window or from the
 * fixture's unit(), which is called before the window opens so that its first load finds them.
 * Within a test the steps build on one another: the selected node and the texts left in the edit
 * fields decide what the next command does.
 */
#include "reports/units/FrmDept.h"
#include "platform/testing/LockedWrites.h"

#include "common/widgets/KeyedTree.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "reports/manager/FrmReport.h"
#include "reports/tests/WindowFixture.h"
#include "reports/units/UnitTree.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace qm::reports {
namespace {

using testing::ReportWindowTest;

class FrmDeptTest : public ReportWindowTest {
protected:
    // Gives a reference to a window held by the form registry, so a test must not delete it.
    FrmDept& open()
    {
        FrmDept& w = ui::form<FrmDept>();
        w.show();
        return w;
    }
    // Goes through the button itself; the first test also calls ToolBar_ButtonClick directly to
    // reach a command whose button is off.
    void press(FrmDept& w, const char* key) { w.ToolBar->button(QString::fromLatin1(key))->trigger(); }
    // The path is the parent's, written as the names run together from the root: 朝阳 under 北京 is
    // found with 报表单位北京, a unit of the first level with kUnitRoot.
    void select(FrmDept& w, const QString& path, const QString& name)
    {
        clickNode(*w.CashrunTree, UnitTree::nodeOf(*w.CashrunTree, path, name));
    }
    // The keys come back in the order of the list below, so an expected list has to keep that
    // order too.
    static QStringList on(const FrmDept& w)
    {
        QStringList keys;
        for (const char* key : {"Add", "Del", "Rename", "Edit", "Save", "Cancel", "Close"})
            if (w.ToolBar->button(QString::fromLatin1(key))->isEnabled())
                keys << QString::fromLatin1(key);
        return keys;
    }
};

TEST_P(FrmDeptTest, AnEmptyRegisterThenUnitsAddedUnderTheirParents)
{
    FrmDept& w = open();
    EXPECT_EQ(nodeTexts(*w.CashrunTree), QStringList{QStringLiteral("报表单位")});
    // One row is the heading alone; units start at row 1.
    EXPECT_EQ(w.CashrunGrid->rows(), 1);
    EXPECT_EQ(on(w), (QStringList{QStringLiteral("Add"), QStringLiteral("Close")}));

    // The typed text carries the code of this level and the name, parted by a comma.
    dialogs.typeText(QStringLiteral("01,北京"), QStringLiteral("[本级编码，单位名称]"));
    press(w, "Add");
    select(w, kUnitRoot, QStringLiteral("北京"));
    EXPECT_EQ(on(w), (QStringList{QStringLiteral("Add"), QStringLiteral("Del"), QStringLiteral("Rename"), QStringLiteral("Edit"),
                                  QStringLiteral("Close")}));
    dialogs.typeText(QStringLiteral("02,朝阳"));
    press(w, "Add");
    EXPECT_EQ(w.CashrunTree->selectedNode()->text(0), QStringLiteral("北京")) << "the same node is selected again";
    EXPECT_EQ(column(*w.CashrunGrid, 0), (QStringList{QStringLiteral("北京"), QStringLiteral("朝阳")}));
    // Typed as 02 with 北京 selected, the new unit gets its parent's code in front: 01 and 02 make
    // 0102.
    EXPECT_EQ(column(*w.CashrunGrid, 4), (QStringList{QStringLiteral("01"), QStringLiteral("0102")}));
    // Column 3 is the parent's path without separators, so the row of 朝阳 contains the name of 北京.
    // Del and Rename are off below for a unit that has such children.
    EXPECT_EQ(column(*w.CashrunGrid, 3), (QStringList{QStringLiteral("报表单位"), QStringLiteral("报表单位北京")}));
    EXPECT_EQ(on(w), (QStringList{QStringLiteral("Add"), QStringLiteral("Edit"), QStringLiteral("Close")}))
        << "a unit with children";

    w.ToolBar_ButtonClick(QStringLiteral("Rename")); // the button is off; the command refuses too
    // Fatal, because without a shown text the message check that follows has nothing to look at.
    ASSERT_FALSE(dialogs.texts().isEmpty());
    EXPECT_EQ(lastMessage(), QStringLiteral("此项目存在子名称，不能改名!"));

    select(w, QStringLiteral("报表单位北京"), QStringLiteral("朝阳"));
    dialogs.typeText(QStringLiteral("朝阳区"), QStringLiteral("请输入新的单位名称"));
    press(w, "Rename");
    EXPECT_EQ(w.CashrunTree->selectedNode()->text(0), QStringLiteral("朝阳区"));
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要删除 < 朝阳区 > 及其设置 吗？"));
    press(w, "Del");
    EXPECT_EQ(w.CashrunTree->selectedNode()->text(0), QStringLiteral("北京")) << "the first child's parent";
}

TEST_P(FrmDeptTest, EditSaveAndCancelWithTheChangeMark)
{
    // Both codes matter later: 01 is the one the edit of 天津 collides with, 02 the one it starts
    // from. The last argument is the text that TextBook shows.
    unit(QStringLiteral("01"), kUnitRoot, QStringLiteral("北京"), QStringLiteral("BJ"));
    unit(QStringLiteral("02"), kUnitRoot, QStringLiteral("天津"), QStringLiteral("TJ"));
    FrmDept& w = open();
    select(w, kUnitRoot, QStringLiteral("天津"));
    press(w, "Edit");
    EXPECT_EQ(w.lbDeptName->text(), QStringLiteral("报表单位-天津"));
    EXPECT_EQ(w.TextBook->text(), QStringLiteral("TJ"));
    EXPECT_EQ(w.TextCode->text(), QStringLiteral("02"));
    EXPECT_TRUE(w.Frame1[1]->isVisible());
    EXPECT_FALSE(w.CashrunTree->isEnabled());
    // Close is off as well during an edit, so the panel is left through Save or Cancel.
    EXPECT_EQ(on(w), (QStringList{QStringLiteral("Save"), QStringLiteral("Cancel")}));
    // The fields went from empty to TJ and 02, which already counts as a change; Cancel therefore
    // asks although nobody has typed anything.
    EXPECT_EQ(w.changeMark(), QStringLiteral("T")) << "the filling changed the fields";

    // Cancel asks, and No keeps the panel open.
    dialogs.answer(ui::Answer::No, QStringLiteral("您真的要取消吗？"));
    press(w, "Cancel");
    EXPECT_TRUE(w.Frame1[1]->isVisible());

    // The blanks are there to show that the code is compared after trimming: " 01 " must still
    // collide with the 01 of 北京.
    w.TextCode->setText(QStringLiteral(" 01 "));
    // The question comes before the check of the code, so a Yes is needed even for a save that is
    // then refused.
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您要保存最新的更改吗？"));
    press(w, "Save");
    EXPECT_EQ(lastMessage(), QStringLiteral("单位代码已在数据库中存在，请检查核实。"));
    EXPECT_EQ(w.TextCode->text(), QStringLiteral("01")) << "the trimmed text goes back into the field";
    EXPECT_TRUE(w.Frame1[1]->isVisible());

    w.TextCode->setText(QStringLiteral("03"));
    dialogs.answer(ui::Answer::Yes);
    press(w, "Save");
    EXPECT_FALSE(w.Frame1[1]->isVisible());
    EXPECT_TRUE(w.changeMark().isEmpty());
    // The grid lists the selected unit alone, which is why the 01 of 北京 is missing here.
    EXPECT_EQ(column(*w.CashrunGrid, 4), QStringList{QStringLiteral("03")});
    EXPECT_EQ(on(w), (QStringList{QStringLiteral("Add"), QStringLiteral("Del"), QStringLiteral("Rename"), QStringLiteral("Edit"),
                                  QStringLiteral("Close")}));

    // Edit of the same unit fills in what the fields hold: Cancel has nothing to ask.
    press(w, "Edit");
    // The fields still hold TJ and 03 from the save, and a QLineEdit signals no change when it is
    // given the text it already has. No answer is queued for the Cancel that follows.
    EXPECT_TRUE(w.changeMark().isEmpty());
    press(w, "Cancel");
    // Another unit's values change the fields, so Cancel right after Edit asks.
    select(w, kUnitRoot, QStringLiteral("北京"));
    press(w, "Edit");
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要取消吗？"));
    press(w, "Cancel");
    EXPECT_FALSE(w.Frame1[1]->isVisible());
    EXPECT_TRUE(w.CashrunTree->isEnabled());
}

TEST_P(FrmDeptTest, TheTreeStandsWhatEverTheCodesAndKeys)
{
    // The parent's code sorts after its child's; AB under the root and B under A share a key.
    unit(QStringLiteral("09"), kUnitRoot, QStringLiteral("A"));
    // The shared key arises from joining path and name: 报表单位A with B, and 报表单位 with AB, both give
    // 报表单位AB. The code 0101 also sorts before its parent's 09, so a load in code order meets the
    // child first.
    unit(QStringLiteral("0101"), QStringLiteral("报表单位A"), QStringLiteral("B"));
    unit(QStringLiteral("02"), kUnitRoot, QStringLiteral("AB"));
    // No unit has this parent path; the unit must still appear, directly under the root.
    unit(QStringLiteral("03"), QStringLiteral("报表单位不在"), QStringLiteral("孤"));
    FrmDept& w = open();
    EXPECT_EQ(nodeTexts(*w.CashrunTree),
              (QStringList{QStringLiteral("报表单位"), QStringLiteral("报表单位/A"), QStringLiteral("报表单位/A/B"),
                           QStringLiteral("报表单位/AB"), QStringLiteral("报表单位/孤")}));
    // The grid's row of the unit under the inner key still finds its node.
    w.FillUnitGrid(std::nullopt);
    // Starts behind the heading row. Were AB not listed, nothing would be clicked and the checks
    // below would see an older selection.
    for (int r = 1; r < w.CashrunGrid->rows(); ++r)
        if (w.CashrunGrid->textMatrix(r, 0) == u"AB") {
            clickCell(*w.CashrunGrid, r, 0);
            break;
        }
    EXPECT_EQ(w.CashrunTree->selectedNode()->text(0), QStringLiteral("AB"));
    // The node with the same key lies one level deeper, under A; the parent proves that the click
    // found the right one.
    EXPECT_EQ(w.CashrunTree->selectedNode()->parent(), w.CashrunTree->topLevelItem(0));
}

TEST_P(FrmDeptTest, ADatabaseFailureIsShown)
{
    FrmDept& w = open();
    // Dropped after the window has loaded, so that the failure comes out of Add and not out of
    // opening.
    qm::testing::locked(account()).execute(QStringLiteral("DROP TABLE DeptDef"));
    dialogs.typeText(QStringLiteral("01,北京"));
    press(w, "Add");
    ASSERT_FALSE(dialogs.texts().isEmpty());
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("错误: ")));
}

TEST_P(FrmDeptTest, TheReportWindowsUnitItemShowsIt)
{
    unit(QStringLiteral("01"), kUnitRoot, QStringLiteral("北京"));
    FrmReport& report = ui::form<FrmReport>();
    // A static member: the value outlives this window and holds until it is set again.
    FrmReport::frmType = 3;
    report.ReportRef(2);
    bool shown = false;
    // Registered before the trigger, since the window has to open, be checked and close again
    // before the trigger returns. The flag is needed because the expectations inside would pass
    // unnoticed if the callback never ran.
    whenShown<FrmDept>([&](FrmDept& w) {
        shown = true;
        EXPECT_EQ(w.CashrunTree->topLevelItem(0)->childCount(), 1);
        w.ToolBar->button(QStringLiteral("Close"))->trigger();
    });
    report.ToolBar->item(QStringLiteral("Total"), QStringLiteral("unit"))->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(ui::isLoaded<FrmDept>());
}

QM_INSTANTIATE_ENGINES(FrmDeptTest);

} // namespace
} // namespace qm::reports
