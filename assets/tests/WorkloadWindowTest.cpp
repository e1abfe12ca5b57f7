/*
 * Drives the workload window through its button handlers and compares the grid, the editor frame,
 * the recorded messages and table GDZCgzl. Each test stores its data before openWorkload(), then
 * selects a grid row, opens the editor with Command1_Click(2) and confirms with Command2_Click(0).
 * A used month is met in two ways: already locked when the grid is filled, and locked by a second
 * connection while the editor is open.
 */
#include "assets/AssetWindows.h"
#include "platform/testing/LockedWrites.h"
#include "assets/setup/FrmGDZCgzl.h"
#include "assets/tests/AssetsFixture.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace qm::assets {
namespace {

// The workload window on a set with two workload cards; the business date is 2024-05-15.
class WorkloadWindowTest : public testing::AssetsTest {
protected:
    void TearDown() override
    {
        qm::testing::unloadEveryWindow();
        // Deferred deletions wait for an event loop and none runs here, so they are sent by hand,
        // before the base fixture takes down what the windows may still use.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AssetsTest::TearDown();
    }
    void addCard(const QString& number)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCDJB (BianHao, Name, ZheJiuFF, YuanZhi, ZheJiuRQ, YuJiSYQJS, ZheJiuFFXG) "
                           "VALUES (?, '车床', 2, 12000, ?, 60, 1000)"),
            {number, QDate(2024, 4, 10)});
    }
    void addWork(const QString& number, const QDate& date, double value, int lock)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCgzl (BianHao, RiQi, GongZuoLiang, Lock) VALUES (?, ?, ?, ?)"),
            {number, date, value, lock});
    }
    qm::testing::ScriptedDialogs dialogs;
};

TEST_P(WorkloadWindowTest, EditsTheWorkingMonthAndRefusesAUsedOne)
{
    addCard(QStringLiteral("00000001"));
    addCard(QStringLiteral("00000002"));
    addWork(QStringLiteral("00000001"), QDate(2024, 5, 2), 30, 0);
    addWork(QStringLiteral("00000001"), QDate(2024, 4, 2), 12.5, 1);
    addWork(QStringLiteral("00000002"), QDate(2024, 5, 3), 8, 1);
    openWorkload();
    FrmGDZCgzl& w = ui::form<FrmGDZCgzl>();
    ui::FlexGrid& g = *w.gzlGrid;
    // One heading row and two cards with the numbers descending: row 1 is 00000002, row 2 is
    // 00000001.
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.cols(), 19);
    EXPECT_EQ(g.textMatrix(2, 0), QStringLiteral("00000001"));
    // 30 from May and 12.5 from April.
    EXPECT_EQ(g.textMatrix(2, 3), QStringLiteral("42.5"));
    EXPECT_EQ(g.textMatrix(2, 5), QStringLiteral("30"));
    EXPECT_EQ(g.textMatrix(2, FrmGDZCgzl::kLockColumn), QStringLiteral("False"));

    g.setRow(1);
    ASSERT_EQ(g.textMatrix(1, FrmGDZCgzl::kLockColumn), QStringLiteral("True")) << g.row();
    w.Command1_Click(2);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, WorkloadStore::lockedMessage());
    EXPECT_FALSE(w.Frame1->isVisibleTo(&w));

    g.setRow(2);
    w.Command1_Click(2);
    ASSERT_TRUE(w.Frame1->isVisibleTo(&w));
    EXPECT_FALSE(w.Command1[0]->isEnabled());
    // Index 2 takes the previous month's figure into the editor; index 0 below confirms what the
    // editor holds.
    w.Command2_Click(2);
    EXPECT_EQ(w.Text1[1]->text(), QStringLiteral("12.5")) << "taken over from April";
    w.Text1[1]->setText(QStringLiteral("45"));
    w.Command2_Click(0);
    EXPECT_FALSE(w.Frame1->isVisibleTo(&w));
    // 12.5 + 45 = 57.5, the same in both sums because April and May lie in one year.
    EXPECT_EQ(g.textMatrix(2, 3), QStringLiteral("57.5"));
    EXPECT_EQ(g.textMatrix(2, 4), QStringLiteral("57.5"));
    // The month's number is added to column 5, so May is column 10.
    EXPECT_EQ(g.textMatrix(2, 5 + 5), QStringLiteral("45"));
    // One row each for April and May: confirming replaced May's row and did not add a third.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCgzl WHERE BianHao = '00000001'")), 2);
}

// Another workstation's depreciation run locks the month while the editor is open.
TEST_P(WorkloadWindowTest, AMonthLockedWhileEditingIsRefusedAndShownLocked)
{
    addCard(QStringLiteral("00000001"));
    addWork(QStringLiteral("00000001"), QDate(2024, 5, 2), 30, 0);
    openWorkload();
    FrmGDZCgzl& w = ui::form<FrmGDZCgzl>();
    ui::FlexGrid& g = *w.gzlGrid;
    g.setRow(1);
    w.Command1_Click(2);
    ASSERT_TRUE(w.Frame1->isVisibleTo(&w));
    // The lock is set after the editor has opened, so the check made on opening cannot see it and
    // the confirmation has to.
    auto other = site().connect(accountName());
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE GDZCgzl SET Lock = 1"));
    w.Text1[1]->setText(QStringLiteral("45"));
    w.Command2_Click(0);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, WorkloadStore::lockedMessage());
    EXPECT_EQ(dialogs.messages()[0].icon, ui::Icon::Exclamation);
    // A refusal also closes the editor and refreshes the grid row, so the typed 45 reaches neither
    // the grid nor the table.
    EXPECT_FALSE(w.Frame1->isVisibleTo(&w));
    EXPECT_EQ(g.textMatrix(1, FrmGDZCgzl::kLockColumn), QStringLiteral("True"));
    EXPECT_EQ(g.textMatrix(1, 5), QStringLiteral("30")) << "the month keeps its stored work";
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCgzl WHERE GongZuoLiang = 30")), 1);
}

QM_INSTANTIATE_WIDGET_SUITE(WorkloadWindowTest);

} // namespace
} // namespace qm::assets
