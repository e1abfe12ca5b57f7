/*
 * Drives the report window as a user would, by toolbar, tree, list and pages, and compares what it
 * shows with the rows in the database. A test puts report, unit and parameter rows into the
 * account, queues the answers to coming dialogs, opens the window for an area and mode, and then
 * clicks. The area and the current list query are static members of the window class, so they
 * outlive one window and tests read them directly. Dialog answers and shown-window hooks have to
 * be registered before the action that brings the dialog or window up.
 */
#include "reports/manager/FrmReport.h"
#include "platform/testing/LockedWrites.h"

#include "common/widgets/KeyedTree.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "reports/ReportWindows.h"
#include "reports/manager/ConsolidationPage.h"
#include "reports/manager/DefinitionPage.h"
#include "reports/manager/GeneratePage.h"
#include "reports/tests/WindowFixture.h"
#include "vouchers/wizard/FrmCerAutoWizard.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

namespace qm::reports {
namespace {

using testing::ReportWindowTest;

// The order here is also the order in which enabled() and visible() return their keys, so expected
// lists in the tests must follow it: Save before Close, Print before Look.
const QStringList kAllButtons{QStringLiteral("Add"),  QStringLiteral("Del"),  QStringLiteral("Rename"), QStringLiteral("Copy"),
                              QStringLiteral("Edit"), QStringLiteral("Save"), QStringLiteral("Print"),  QStringLiteral("Total"),
                              QStringLiteral("Look"), QStringLiteral("Close")};

// Adds opening the window and reading its toolbar to the window fixture, whose helpers write the
// rows and click nodes and cells.
class FrmReportTest : public ReportWindowTest {
protected:
    // The area is set in the static frmType before ReportRef is called with the mode, and the
    // window is shown last. The caller gets a reference to a form it does not own; a test that
    // needs a fresh window unloads this one first.
    FrmReport& open(int area, ReportMode mode)
    {
        FrmReport& w = ui::form<FrmReport>();
        FrmReport::frmType = static_cast<qint16>(area);
        w.ReportRef(static_cast<int>(mode));
        w.show();
        return w;
    }

    // Takes the property as a pointer to a QAction getter, so one loop serves both questions. A
    // key missing from the toolbar would be called through here, so kAllButtons must name existing
    // buttons.
    static QStringList where(const FrmReport& w, bool (QAction::*property)() const)
    {
        QStringList keys;
        for (const QString& key : kAllButtons)
            if ((w.ToolBar->button(key)->*property)())
                keys << key;
        return keys;
    }
    // As Qt reports a hidden action as disabled, this gives the buttons that are both on and
    // shown. Expected lists therefore depend on the mode as well as on the toolbar state.
    static QStringList enabled(const FrmReport& w) { return where(w, &QAction::isEnabled); }
    static QStringList visible(const FrmReport& w) { return where(w, &QAction::isVisible); }

    // 月报 with 资产表 and 利润表 in finance, 季报 with 现金表 in business only.
    void threeReports()
    {
        // The one row with a template path and a description of its own; later tests look for this
        // path in the list and in a copy.
        report(QStringLiteral("月报"), QStringLiteral("资产表"), 1, QStringLiteral("D:\\模板\\月报.xlt"), QStringLiteral("每月"));
        report(QStringLiteral("月报"), QStringLiteral("利润表"), 1);
        // Lies in area 2, so a window for area 1 or 3 shows the group 季报 without children.
        report(QStringLiteral("季报"), QStringLiteral("现金表"), 2);
    }
};

TEST_P(FrmReportTest, EachModeHasItsCaptionAndButtons)
{
    struct Case {
        ReportMode mode;
        const char16_t* caption;
        QStringList shown;
    };
    // Captions are UTF-16 literals, turned into QString at the comparison. Close belongs to each
    // mode, Look to each mode but Design.
    const Case cases[] = {
        {ReportMode::Design,
         u"报表模板(分组)",
         {QStringLiteral("Add"), QStringLiteral("Del"), QStringLiteral("Rename"), QStringLiteral("Copy"), QStringLiteral("Edit"),
          QStringLiteral("Save"), QStringLiteral("Close")}},
        {ReportMode::Generate, u"报表生成(打印)", {QStringLiteral("Print"), QStringLiteral("Look"), QStringLiteral("Close")}},
        {ReportMode::Consolidate, u"报表汇总(下级)", {QStringLiteral("Total"), QStringLiteral("Look"), QStringLiteral("Close")}},
        {ReportMode::View, u"报表查看", {QStringLiteral("Look"), QStringLiteral("Close")}},
    };
    for (const Case& c : cases) {
        // Names the mode in a failure message, as the loop runs the same checks for each case.
        SCOPED_TRACE(static_cast<int>(c.mode));
        FrmReport& w = open(1, c.mode);
        EXPECT_EQ(w.windowTitle(), QString::fromUtf16(c.caption));
        EXPECT_EQ(visible(w), c.shown);
        // The two separators take turns: SepCE shows in Design, SepTC in the other three modes.
        EXPECT_EQ(w.ToolBar->separatorAction(QStringLiteral("SepTC"))->isVisible(), c.mode != ReportMode::Design);
        EXPECT_EQ(w.ToolBar->separatorAction(QStringLiteral("SepCE"))->isVisible(), c.mode == ReportMode::Design);
        // The list opens on the root: no report command yet.
        EXPECT_EQ(w.CashrunTree->selectedNode()->text(0), QStringLiteral("报表分组浏览"));
        EXPECT_FALSE(w.ToolBar->button(QStringLiteral("Print"))->isEnabled());
        // With the root selected, tabs 0 and 3 can be opened while 1 and 2 are shut, whatever the
        // mode. Tests that work on the pages of tabs 1 and 2 switch these on by hand.
        EXPECT_TRUE(w.SSTab1->isTabEnabled(0));
        EXPECT_FALSE(w.SSTab1->isTabEnabled(1));
        EXPECT_FALSE(w.SSTab1->isTabEnabled(2));
        EXPECT_TRUE(w.SSTab1->isTabEnabled(3));
        // The window has to go before the next turn, which sets up another mode from a new one. If
        // unloading is refused, going on would test the old window, hence ASSERT.
        ASSERT_TRUE(ui::unload(w));
        // deleteLater waits for an event loop, and the loop here does not return to one, so
        // pending deletions are carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The add-in path is empty here: every opening says so and goes on.
    EXPECT_EQ(dialogs.texts().count(QStringLiteral("EXCEL宏文件<>不存在，请进行编辑检查。")), 4);
}

// Sets the states by name on a window that was never given a mode, so the expected lists show the
// whole effect of a state before a mode hides part of it.
TEST_P(FrmReportTest, ToolbarStates)
{
    // Before ReportRef every button shows (a hidden action also reads as disabled).
    FrmReport& w = ui::form<FrmReport>();
    struct Case {
        const char* state;
        QStringList on;
    };
    // Edit is the state that turns Close off and Save on. An unknown name ends with the same
    // buttons as Print, namely Look and Close.
    const Case cases[] = {
        {"Root", {QStringLiteral("Add"), QStringLiteral("Look"), QStringLiteral("Close")}},
        {"Branch",
         {QStringLiteral("Add"), QStringLiteral("Del"), QStringLiteral("Rename"), QStringLiteral("Look"),
          QStringLiteral("Close")}},
        {"Leaf",
         {QStringLiteral("Del"), QStringLiteral("Copy"), QStringLiteral("Edit"), QStringLiteral("Print"), QStringLiteral("Total"),
          QStringLiteral("Look"), QStringLiteral("Close")}},
        {"Edit", {QStringLiteral("Save"), QStringLiteral("Look")}},
        {"Print", {QStringLiteral("Look"), QStringLiteral("Close")}},
        {"Nonsense", {QStringLiteral("Look"), QStringLiteral("Close")}},
    };
    // One window passes through the states in turn, so a state must also switch off what the one
    // before it left on: Add is on in Branch and has to be off in Leaf.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        w.SetToolbarState(QString::fromLatin1(c.state));
        EXPECT_EQ(enabled(w), c.on);
    }
}

TEST_P(FrmReportTest, TheSaveBoxSwitchesItsNameButton)
{
    FrmReport& w = open(1, ReportMode::Generate);
    // A child of a disabled widget reads as disabled, and click() does nothing on it. The tab is
    // therefore opened first; otherwise the box could not be clicked and the button would stay off
    // for the wrong reason.
    w.SSTab1->setTabEnabled(1, true);
    w.Frame2->show();
    EXPECT_FALSE(w.Frame2->chooseButton->isEnabled());
    w.Frame2->Check2->click();
    EXPECT_TRUE(w.Frame2->chooseButton->isEnabled());
    w.Frame2->Check2->click();
    EXPECT_FALSE(w.Frame2->chooseButton->isEnabled());
}

TEST_P(FrmReportTest, ThePagesDateTexts)
{
    FrmReport& w = open(3, ReportMode::Consolidate);
    // Item 0 of a date box is the year text, item 1 the month text and item 2 the day text, as the
    // checks on the three boxes here show together.
    EXPECT_EQ(w.ComboDateView->itemText(1), QStringLiteral("2024年3月")) << "the view page starts at the business date";
    EXPECT_EQ(w.ComboView->currentText(), QStringLiteral("详细信息"));
    EXPECT_EQ(w.ComboArrange->currentText(), QStringLiteral("自然排列"));
    w.SSTab1->setTabEnabled(2, true);
    // Switched on by hand, so that finding it off below is the work of DateText. The tab must be
    // open too, or the button would read as disabled anyway.
    w.Frame3->CmdTotal->setEnabled(true);
    w.Frame3->DateText(QDate(2008, 11, 15));
    EXPECT_EQ(w.Frame3->dateTextBox->itemText(2), QStringLiteral("2008年11月15日"));
    EXPECT_FALSE(w.Frame3->CmdTotal->isEnabled());
    // The page of this box is filled without opening its tab, since item texts do not depend on
    // being enabled. February 3 of 2008 gives three items, the first being 2008年.
    w.Frame2->DateText(QDate(2008, 2, 3));
    EXPECT_EQ(w.Frame2->dateTextBox->count(), 3);
    EXPECT_EQ(w.Frame2->dateTextBox->itemText(0), QStringLiteral("2008年"));
}

TEST_P(FrmReportTest, TreeShowsEveryGroupAndTheAreasReports)
{
    threeReports();
    // A group AB beside the report B of group A: keyed by the pair, both have their node.
    report(QStringLiteral("A"), QStringLiteral("B"), 1);
    // Joined without a mark between them, group A and report B would give the same text as the
    // group AB, and one node would be lost.
    report(QStringLiteral("AB"), QStringLiteral("C"), 1);
    FrmReport& w = open(1, ReportMode::Design);
    // Groups come sorted under the root, reports sorted under their group. 季报 is listed although
    // its report lies in area 2, because groups are shown for all areas and reports for the
    // window's own.
    EXPECT_EQ(nodeTexts(*w.CashrunTree),
              (QStringList{QStringLiteral("报表分组浏览"), QStringLiteral("报表分组浏览/A"), QStringLiteral("报表分组浏览/A/B"),
                           QStringLiteral("报表分组浏览/AB"), QStringLiteral("报表分组浏览/AB/C"),
                           QStringLiteral("报表分组浏览/季报"), QStringLiteral("报表分组浏览/月报"),
                           QStringLiteral("报表分组浏览/月报/利润表"), QStringLiteral("报表分组浏览/月报/资产表")}));
    // The four are B, C, 利润表 and 资产表; 现金表 of area 2 is left out.
    EXPECT_EQ(column(*w.CashrunGrid, 0).size(), 4) << "the root lists every report of the area";

    // A group with reports only in another area: no children, an empty list, state Branch.
    clickNode(*w.CashrunTree, w.CashrunTree->node(ReportTree::groupKey(QStringLiteral("季报"))));
    EXPECT_TRUE(column(*w.CashrunGrid, 0).isEmpty());
    // Branch also turns Look on, but Design hides that button, so four of the five remain.
    EXPECT_EQ(enabled(w),
              (QStringList{QStringLiteral("Add"), QStringLiteral("Del"), QStringLiteral("Rename"), QStringLiteral("Close")}));

    // A report node: its group's list with its own row current.
    clickNode(*w.CashrunTree, w.CashrunTree->node(ReportTree::reportKey(QStringLiteral("月报"), QStringLiteral("资产表"))));
    EXPECT_EQ(column(*w.CashrunGrid, 0), (QStringList{QStringLiteral("利润表"), QStringLiteral("资产表")}));
    // Row 0 is the heading and 利润表 takes row 1, which puts 资产表 in row 2.
    EXPECT_EQ(w.CashrunGrid->row(), 2);
    EXPECT_EQ(w.CashrunGrid->textMatrix(2, 1), QStringLiteral("D:\\模板\\月报.xlt"));
    // The query behind the list names the area and the group, not the clicked report; the report
    // decides just the current row.
    EXPECT_EQ(FrmReport::strSQL, (ReportListQuery{1, QStringLiteral("月报")}));

    // The node index is clamped in place: past the end the last node, below 1 the root.
    int index = 99;
    w.LoadReportTree(index);
    // Nodes are counted from 1 in the order shown above: the root, four groups and four reports
    // make nine, so 99 becomes 9. The parameter is a reference, and the caller sees the corrected
    // value.
    EXPECT_EQ(index, 9);
    EXPECT_EQ(w.CashrunTree->selectedNode()->text(0), QStringLiteral("资产表"));
    index = -3;
    w.LoadReportTree(index);
    // The lower bound is the root, so -3 becomes 1.
    EXPECT_EQ(index, 1);
    EXPECT_EQ(w.CashrunTree->selectedNode(), w.CashrunTree->topLevelItem(0));
}

TEST_P(FrmReportTest, AListClickSelectsTheReportWithoutRefilling)
{
    threeReports();
    FrmReport& w = open(1, ReportMode::Generate);
    // One heading row and the two reports of area 1.
    ASSERT_EQ(w.CashrunGrid->rows(), 3);

    clickCell(*w.CashrunGrid, 2, 1); // 月报/资产表 in the root's list
    EXPECT_EQ(w.CashrunTree->selectedNode(),
              w.CashrunTree->node(ReportTree::reportKey(QStringLiteral("月报"), QStringLiteral("资产表"))));
    EXPECT_EQ(w.CashrunGrid->rows(), 3) << "the list still shows every report of the area";
    // 月报 holds both reports of the area, so a list narrowed to that group would have three rows as
    // well. The absent group in the query is what shows that the root's list was kept.
    EXPECT_EQ(FrmReport::strSQL, (ReportListQuery{1, std::nullopt}));
    EXPECT_TRUE(w.ToolBar->button(QStringLiteral("Print"))->isEnabled());

    // The heading row names no report: the report commands go off, Look stays.
    w.CashrunGrid->setRow(0);
    // The handler goes by the grid's current row, so setting row 0 and calling it directly stands
    // for a click on the heading.
    w.CashrunGrid_Click();
    EXPECT_EQ(enabled(w), (QStringList{QStringLiteral("Look"), QStringLiteral("Close")}));
    EXPECT_FALSE(w.ToolBar->button(QStringLiteral("Del"))->isVisible()) << "hidden in this mode";
}

TEST_P(FrmReportTest, AddRenameCopyAndDeleteThroughTheToolbar)
{
    threeReports();
    FrmReport& w = open(1, ReportMode::Design);
    // QAction::trigger does nothing on a disabled action, so a press works just when the selected
    // node allows that command. This makes the select() before it part of the test.
    auto press = [&](const char* key) { w.ToolBar->button(QString::fromLatin1(key))->trigger(); };
    // The node is looked up by key at the moment of the click, so no node pointer is kept across a
    // command that changes the tree.
    auto select = [&](const QString& key) { clickNode(*w.CashrunTree, w.CashrunTree->node(key)); };

    // The answer is queued before the press because the question is asked while trigger() runs.
    // The blanks around the name are cut off: the node is then found under 年报.
    dialogs.typeText(QStringLiteral(" 年报 "), QStringLiteral("请输入新增的报表类别"));
    press("Add");
    EXPECT_EQ(w.CashrunTree->selectedNode(), w.CashrunTree->topLevelItem(0));
    // A new group comes with one report named kNewReport, as a group exists through its reports.
    ASSERT_NE(w.CashrunTree->node(ReportTree::reportKey(QStringLiteral("年报"), kNewReport)), nullptr);

    // On a group, Add makes a report instead of a group and asks for no name. The one that came
    // with the group is still unnamed, so a second is refused.
    select(ReportTree::groupKey(QStringLiteral("年报")));
    press("Add");
    EXPECT_EQ(lastMessage(), QStringLiteral("新报表已存在,请先处理."));

    select(ReportTree::groupKey(QStringLiteral("月报")));
    // Renaming asks twice, first for consent and then for the name, and the answers are queued in
    // that order.
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要更改报表类别吗？")).typeText(QStringLiteral("月度"));
    press("Rename");
    EXPECT_EQ(w.CashrunTree->selectedNode()->text(0), QStringLiteral("月度"));

    select(ReportTree::reportKey(QStringLiteral("月度"), QStringLiteral("资产表")));
    dialogs.typeText(QStringLiteral("年报"), QStringLiteral("请输入新的报表组"));
    press("Copy");
    // Read from the database by a separate store, so the check does not rest on what the window
    // shows. The copy must be in area 1, the window's own.
    const std::optional<ReportDefRow> copy = ReportDefStore(account()).find(QStringLiteral("年报"), QStringLiteral("资产表"), 1);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->book, QStringLiteral("D:\\模板\\月报.xlt"));

    // The report is gone in this area only; the tree then selects the previous sibling.
    report(QStringLiteral("年报"), QStringLiteral("资产表"), 3);
    select(ReportTree::reportKey(QStringLiteral("年报"), QStringLiteral("资产表")));
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要删除 < 资产表 > 及其设置 吗？"));
    press("Del");
    // 年报 holds the new report and the copy in this area; once the copy is gone, the new report
    // before it is selected.
    EXPECT_EQ(w.CashrunTree->selectedNode(), w.CashrunTree->node(ReportTree::reportKey(QStringLiteral("年报"), kNewReport)));
    // The one row left is that of area 3, written just before the deletion.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM ReportDef WHERE ClassName = '年报' AND ReportName = '资产表'")), 1);

    // A group whose reports all lie in other areas keeps them.
    select(ReportTree::groupKey(QStringLiteral("季报")));
    press("Del");
    EXPECT_EQ(lastMessage(), QStringLiteral("此项目存在隐藏的子名称，不能删除。"));
}

TEST_P(FrmReportTest, AFailingCommandSaysSoAndTheTreeStaysShown)
{
    threeReports();
    FrmReport& w = open(1, ReportMode::Design);
    // The table goes while the window is open, so the next command runs into a database error
    // instead of a refusal by the store's own checks.
    qm::testing::locked(account()).execute(QStringLiteral("DROP TABLE ReportDef"));
    dialogs.typeText(QStringLiteral("年报"));
    w.ToolBar->button(QStringLiteral("Add"))->trigger();
    ASSERT_FALSE(dialogs.texts().isEmpty());
    // Just the beginning is compared; the test leaves open what text follows it.
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("同组中存在相同表名或其他系统问题,请检查核实。")));

    int root = 1;
    w.LoadReportTree(root);
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("错误: ")));
    EXPECT_TRUE(w.CashrunTree->isVisible());
    // Groups hang below the root, so one top-level item means that the root is still there after
    // the failed reading.
    EXPECT_EQ(w.CashrunTree->topLevelItemCount(), 1);
}

TEST_P(FrmReportTest, UnitListOfTheParameterRows)
{
    report(QStringLiteral("月报"), QStringLiteral("资产表"), 3);
    FrmReport& w = open(3, ReportMode::Consolidate);
    w.SSTab1->setTabEnabled(2, true); // as on the consolidation page
    clickNode(*w.CashrunTree, w.CashrunTree->node(ReportTree::reportKey(QStringLiteral("月报"), QStringLiteral("资产表"))));
    // With true the call rebuilds the unit list from the parameter rows and sets the Total button;
    // with false, further down, it stores them.
    w.Frame3->SaveReportParams(true);
    EXPECT_FALSE(w.Frame3->CmdTotal->isEnabled()) << "no parameter rows";

    parameter(QStringLiteral("月报"), QStringLiteral("资产表"), QStringLiteral("资产表"), QStringLiteral("天津2024年3月"));
    parameter(QStringLiteral("月报"), QStringLiteral("资产表"), QStringLiteral("利润表"), QStringLiteral("天津2024年3月"));
    // Both rows carry the same unit key for different sheets, so the list of units gets a single
    // entry and there is nothing to add up.
    w.Frame3->SaveReportParams(true);
    EXPECT_FALSE(w.Frame3->CmdTotal->isEnabled()) << "two sheets of one unit";
    EXPECT_EQ(ConsolidationPage::unitNames.keys, QStringList{QStringLiteral("天津2024年3月")});

    // Entered with code 02 before 01, so that the order expected below must come from the codes
    // and not from the order of entry.
    unit(QStringLiteral("02"), QStringLiteral("报表单位"), QStringLiteral("天津"));
    unit(QStringLiteral("01"), QStringLiteral("报表单位"), QStringLiteral("北京"));
    parameter(QStringLiteral("月报"), QStringLiteral("资产表"), QStringLiteral("资产表"), QStringLiteral("外地2024年3月"));
    parameter(QStringLiteral("月报"), QStringLiteral("资产表"), QStringLiteral("资产表"), QStringLiteral("北京2024年3月"));
    // The list held by the window is emptied first, so that the next call goes by the four rows
    // now in the table.
    w.list().setParameters({});
    w.Frame3->SaveReportParams(true);
    EXPECT_TRUE(w.Frame3->CmdTotal->isEnabled());
    // Three units out of four rows. 外地 matches no entered unit and comes first, then 北京 with code
    // 01 and 天津 with code 02.
    EXPECT_EQ(ConsolidationPage::unitNames.keys,
              (QStringList{QStringLiteral("外地2024年3月"), QStringLiteral("北京2024年3月"), QStringLiteral("天津2024年3月")}));

    // Leaving with saving needs a date text.
    w.Frame3->dateTextBox->setEditText(QStringLiteral(" "));
    w.Frame3->SaveReportParams(false);
    EXPECT_EQ(lastMessage(), QStringLiteral("日期格式不正确, 所选报表信息没有保存!"));
    w.Frame3->dateTextBox->setEditText(QStringLiteral("2024年3月"));
    // Four rows are stored at this point. Cutting the window's list to two makes the count below
    // show that saving replaces the stored rows and does not add to them.
    w.list().setParameters(w.list().parameters().mid(0, 2)); // the report row and two parameter rows left
    w.Frame3->SaveReportParams(false);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM ReportDefChild")), 2);
}

TEST_P(FrmReportTest, TheFormulaEditorOpensForTheArea)
{
    bool shown = false;
    // The hook is set before the click because the wizard appears while Command1_Click runs;
    // hiding it there ends the wizard. The flag is needed since the check inside would be skipped
    // unnoticed if the wizard did not open.
    whenShown<vouchers::FrmCerAutoWizard>([&](vouchers::FrmCerAutoWizard& wizard) {
        shown = true;
        EXPECT_EQ(vouchers::FrmCerAutoWizard::frmType, 2);
        ui::hide(wizard);
    });
    FrmReport& w = open(2, ReportMode::Design);
    w.definitionPage->Command1_Click();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(ui::isLoaded<vouchers::FrmCerAutoWizard>());
}

TEST_P(FrmReportTest, AnOpeningWithoutAnAreaKeepsThePreviousOne)
{
    report(QStringLiteral("月报"), QStringLiteral("资产表"), 3);
    // Shown windows are handled by the hook, registered ahead of the opening; it closes the first
    // window so that the second opening starts anew.
    whenShown<FrmReport>([](FrmReport& w) { w.ToolBar->button(QStringLiteral("Close"))->trigger(); });
    openReportWindow(3, ReportMode::Generate);
    // The report was stored in area 3 alone, so its node in the second window shows that the area
    // of the first opening is still in force.
    whenShown<FrmReport>([](FrmReport& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("报表汇总(下级)"));
        EXPECT_NE(w.CashrunTree->node(ReportTree::reportKey(QStringLiteral("月报"), QStringLiteral("资产表"))), nullptr);
        w.ToolBar->button(QStringLiteral("Close"))->trigger();
    });
    // Without an area frmType is left as it was, while the mode is still taken from the call.
    openReportWindow(std::nullopt, ReportMode::Consolidate);
    EXPECT_EQ(FrmReport::frmType, 3);
}

// TEST_P bodies have no parameter to run with until they are instantiated, so this line has to
// follow the tests.
QM_INSTANTIATE_ENGINES(FrmReportTest);

} // namespace
} // namespace qm::reports
