/*
 * Exercises the choosing of asset codes: CodeLists reads code and name rows, frmDMSelect shows
 * them in a grid, and CodePickers opens that window and puts the choice into the caller's fields.
 * A pick does not return until its window is closed, so those tests register what to do with the
 * window before they make the call. The same fixture also serves a second suite that checks the
 * lists without a window.
 */
#include "assets/register/CodePickers.h"
#include "platform/testing/LockedWrites.h"
#include "assets/register/frmDMSelect.h"
#include "assets/tests/AssetsFixture.h"
#include "core/SignInContext.h"
#include "platform/testing/ModalSteps.h"
#include "platform/testing/ModalWatchdog.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace qm::assets {
namespace {

// Holds three categories, one a child of another, and one table of methods and projects told apart
// by LeiBie. There is no disposal method, which gives the tests an empty list.
class PickListTest : public testing::AssetsTest {
protected:
    void SetUp() override
    {
        // Category 1 has blanks around its name to show that they are removed, and category 2 has
        // neither method nor rate, to show what a pick does without defaults.
        AssetsTest::SetUp();
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO GDZClbb (ID, NAME, PreItem, LookZJFF, JCZL) VALUES "
                                                         "(1, ' 房屋 ', NULL, '平均年限法', 5), (2, '厂房', 1, NULL, NULL), "
                                                         "(3, '设备', NULL, '工作量法', 2.5)"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO GDZCbddm (ID, Name, LeiBie) VALUES (1, '购入', 'zengjia'), "
                                                         "(2, '一号工程', 'xiangmu'), (3, '二号工程', 'xiangmu')"));
    }
    // The steps go first, so that none still waiting can act on a window being unloaded. Deferred
    // deletions are then sent by hand, since no event loop is running, and the base comes last.
    void TearDown() override
    {
        m_steps.clear();
        qm::testing::unloadEveryWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AssetsTest::TearDown();
    }
    // Acts on the pick-list as soon as the code under test shows it.
    void whenShown(std::function<void(frmDMSelect&)> act) { m_steps.whenShown<frmDMSelect>(std::move(act)); }
    static bool chooseEnabled(frmDMSelect& w) { return w.ToolBar->button(QStringLiteral("xz"))->isEnabled(); }

    qm::testing::ModalWatchdog watchdog;
    qm::testing::ModalSteps m_steps;
};

// The list opens with its first row current but the choose button off until the row moves. Enter
// chooses regardless. The four rows are the heading and three categories.
TEST_P(PickListTest, FirstRowCurrentChooseDisabledEnterChooses)
{
    frmDMSelect& w = ui::form<frmDMSelect>();
    w.GridRef(CodeLists(db()).rows(CodeList::Categories));
    ui::FlexGrid& grid = *w.Grid;
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("编号"));
    EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("名称"));
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("房屋")) << "blanks removed";
    EXPECT_EQ(grid.textMatrix(2, 1), QStringLiteral("厂房")) << "parents and children alike";
    EXPECT_EQ(grid.colWidth(0), ui::twips(800));
    EXPECT_EQ(grid.colWidth(1), ui::twips(2500));
    EXPECT_FALSE(chooseEnabled(w));

    ui::show(w);
    grid.setRow(2);
    EXPECT_TRUE(chooseEnabled(w)) << "a move enables 选入";
    // Row 0 is the heading. Calling the handler directly goes past the button's state, so the
    // refusal has to come from the handler itself.
    grid.setRow(0);
    w.ToolBar_ButtonClick(QStringLiteral("xz"));
    EXPECT_FALSE(w.SelFlag) << "the header is never chosen";
    grid.setRow(1);
    // The key goes to the grid of a visible window; row 1 is category 1, hence the code "1".
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_TRUE(w.SelFlag);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.chosenCode(), QStringLiteral("1"));
}

// An empty list still has two rows, the heading and one blank, so the row count can't tell whether
// there is something to choose. Clicking the blank row enables nothing, choosing it leaves the
// window open, and cancelling closes it with SelFlag false.
TEST_P(PickListTest, AnEmptyListChoosesNothing)
{
    frmDMSelect& w = ui::form<frmDMSelect>();
    w.GridRef(CodeLists(db()).rows(CodeList::DisposalMethods));
    ui::show(w);
    EXPECT_EQ(w.Grid->rows(), 2);
    EXPECT_FALSE(chooseEnabled(w));
    w.Grid_Click();
    EXPECT_FALSE(chooseEnabled(w));
    w.ToolBar_ButtonClick(QStringLiteral("xz"));
    EXPECT_TRUE(w.isVisible());
    w.ToolBar_ButtonClick(QStringLiteral("qx"));
    EXPECT_FALSE(w.SelFlag);
    EXPECT_FALSE(w.isVisible());
}

// A field holds a code besides its visible text. Cancelling must leave both as they were, "9" and
// its old name, and choosing must replace both.
TEST_P(PickListTest, PickersFillTheirFieldOrLeaveIt)
{
    QLineEdit project;
    CodePickers::setCode(project, QStringLiteral("9"), QStringLiteral("旧"));
    whenShown([](frmDMSelect& w) { w.ToolBar_ButtonClick(QStringLiteral("qx")); });
    EXPECT_FALSE(CodePickers::pick(CodeList::Projects, project));
    EXPECT_EQ(CodePickers::code(project), QStringLiteral("9"));
    EXPECT_EQ(project.text(), QStringLiteral("旧"));

    QString caption;
    // The caption is copied while the window is open, because it is unloaded when pick() returns.
    // Row 2 is the second project by code, so the field receives "3".
    whenShown([&caption](frmDMSelect& w) {
        caption = w.windowTitle();
        w.Grid->setRow(2);
        w.ToolBar_ButtonClick(QStringLiteral("xz"));
    });
    EXPECT_TRUE(CodePickers::pick(CodeList::Projects, project));
    EXPECT_EQ(caption, QStringLiteral("固定资产项目 选择"));
    EXPECT_EQ(CodePickers::code(project), QStringLiteral("3"));
    EXPECT_EQ(project.text(), QStringLiteral("二号工程"));
    EXPECT_FALSE(ui::isLoaded<frmDMSelect>()) << "unloaded after each pick";
}

// Picking a category also sets the depreciation method and the rate. Index 3 and "7" are starting
// values that a cancelled pick must keep.
TEST_P(PickListTest, ACategoryBringsItsDefaults)
{
    QLineEdit category, rate;
    QComboBox methods;
    methods.addItems(gZJFF);
    methods.setCurrentIndex(3);
    rate.setText(QStringLiteral("7"));
    whenShown([](frmDMSelect& w) { w.ToolBar_ButtonClick(QStringLiteral("qx")); });
    EXPECT_FALSE(CodePickers::pickCategory(category, methods, rate));
    EXPECT_EQ(methods.currentIndex(), 3) << "a cancelled pick changes nothing";
    EXPECT_EQ(rate.text(), QStringLiteral("7"));

    whenShown([](frmDMSelect& w) {
        w.Grid->setRow(3);
        w.ToolBar_ButtonClick(QStringLiteral("xz"));
    });
    EXPECT_TRUE(CodePickers::pickCategory(category, methods, rate));
    EXPECT_EQ(category.text(), QStringLiteral("设备"));
    EXPECT_EQ(methods.currentText(), QStringLiteral("工作量法"));
    EXPECT_EQ(rate.text(), QStringLiteral("2.5"));

    // This category has NULL for both defaults. The method and rate left by the previous pick are
    // cleared, index -1 and an empty text, so values of one category never linger under another.
    whenShown([](frmDMSelect& w) {
        w.Grid->setRow(2);
        w.ToolBar_ButtonClick(QStringLiteral("xz"));
    });
    EXPECT_TRUE(CodePickers::pickCategory(category, methods, rate));
    EXPECT_EQ(methods.currentIndex(), -1) << "no default method: none chosen";
    EXPECT_EQ(rate.text(), QString());
}

QM_INSTANTIATE_WIDGET_SUITE(PickListTest);

// The lists' rows on each engine: code and name under their headings, in the order of the codes.
using CodeListsTest = PickListTest;

// The suite takes its name from the alias, which lets these checks be instantiated for the engines
// separately from the window tests. The counts follow LeiBie: two projects, one increase method,
// no change method.
TEST_P(CodeListsTest, RowsAndDefaultsOnEachEngine)
{
    CodeLists lists(db());
    db::RowSet projects = lists.rows(CodeList::Projects);
    EXPECT_EQ(projects.fieldNames(), (QStringList{"编号", "名称"}));
    ASSERT_EQ(projects.recordCount(), 2);
    // The first row is the lowest project code, 2; id 1 in the same table is an increase method
    // and stays out.
    EXPECT_EQ(projects.integer(QStringLiteral("编号")), 2);
    EXPECT_EQ(lists.rows(CodeList::IncreaseMethods).recordCount(), 1);
    EXPECT_EQ(lists.rows(CodeList::ChangeMethods).recordCount(), 0);
    EXPECT_EQ(lists.rows(CodeList::Categories).recordCount(), 3);
    const std::optional<CategoryDefaults> house = lists.categoryDefaults(1, gZJFF);
    ASSERT_TRUE(house);
    // The method comes back as a position in gZJFF, not as its name, and the rate as text ready
    // for an edit field. An id without a category, such as 42, gives no value at all.
    EXPECT_EQ(house->method, 1);
    EXPECT_EQ(house->rate, QStringLiteral("5"));
    EXPECT_FALSE(lists.categoryDefaults(42, gZJFF));
}

// Instantiates the alias suite, whose tests would otherwise not run.
QM_INSTANTIATE_ENGINES(CodeListsTest);

} // namespace
} // namespace qm::assets
