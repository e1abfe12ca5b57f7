/*
 * Works the asset voucher window through its tool bar, tree, filter boxes and buttons, and checks
 * which rows are listed and which controls are enabled. Choosing a tree node lists the records of
 * the current kind, the pingzheng button turns them into voucher lines on a second tab, and the
 * voucher button opens only after the detail print has been agreed to. The window is fetched from
 * the registry, so the tests and their helpers work on the same instance.
 */
#include "assets/AssetWindows.h"
#include "platform/testing/LockedWrites.h"
#include "assets/common/ClassificationTree.h"
#include "assets/movement/FrmGDZCpingz.h"
#include "assets/tests/AssetsFixture.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace qm::assets {
namespace {

// The asset voucher window on two registered cards, one of them disposed; the business date is
// 2024-05-15.
class MovementWindowTest : public testing::AssetsTest {
protected:
    // The data is in place before the window opens. Account 1699, given to method 41, is never
    // added to the chart, so a disposal can be listed but not vouchered.
    void SetUp() override
    {
        AssetsTest::SetUp();
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE JZOption SET JianZhang = ?, JianZhangM = 1"),
                                          {QDate(2024, 1, 1)});
        addAccount(QStringLiteral("1601"), QStringLiteral("固定资产"), QStringLiteral("固定资产"));
        addAccount(QStringLiteral("1602"), QStringLiteral("累计折旧"), QStringLiteral("累计折旧"));
        addAccount(QStringLiteral("1002"), QStringLiteral("银行存款"), QStringLiteral("银行存款"));
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCbddm (ID, Name, dyCate, CerZY, LeiBie) VALUES "
                           "(11, '购入', '1002', '购入固定资产', 'zengjia'), (41, '出售', '1699', '出售固定资产', 'jianshao')"));
        // Two cards of 1000 each, which is where the credit sum of 2000.00 comes from.
        for (int i = 1; i <= 2; ++i)
            qm::testing::locked(db()).execute(
                QStringLiteral("INSERT INTO GDZCDJB (BianHao, Name, ZhenJiaFS, GuDingZCKM, LeiJiZJKM, YuanZhi, LeiJiZJ, JingZhi, "
                               "DengJiRQ, GDZCSUB) VALUES (?, '车床', 11, '1601', '1602', 1000, 0, 1000, ?, 0)"),
                {QStringLiteral("0000000%1").arg(i), QDate(2024, 5, 3)});
        // Card 00000002 is disposed of but keeps GDZCSUB 0, so it still appears among the
        // increases next to the first card.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCjianshao (BianHao, JianShaoRQ, JianShaoFF) VALUES ('00000002', ?, 41)"),
            {QDate(2024, 5, 10)});
        openMovementVouchers();
    }
    // Unloaded windows may be waiting for deferred deletion, and no event loop runs here to carry
    // it out. Sending those events by hand destroys the widgets before the base takes down what
    // they were working on.
    void TearDown() override
    {
        qm::testing::unloadEveryWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AssetsTest::TearDown();
    }
    FrmGDZCpingz& window() { return ui::form<FrmGDZCpingz>(); }
    // Setting the current item in code is not a click, so the click handler that fills the list is
    // called directly.
    void pickAll()
    {
        window().FenleiTree->setCurrentItem(ClassificationTree::find(*window().FenleiTree, ClassificationTree::kAllRecords));
        window().FenleiTree_Click();
    }
    bool enabled(const char* key) { return window().ToolBar->button(QString::fromLatin1(key))->isEnabled(); }
    qm::testing::ScriptedDialogs dialogs;
};

// Row counts include the heading: 1 is an empty list, 4 is two cards with a totals row, and 2 is
// the single disposal, which gets no totals.
TEST_P(MovementWindowTest, KindButtonsSetTheDateFieldAndTheVoucherFilter)
{
    FrmGDZCpingz& w = window();
    EXPECT_EQ(w.kind(), QStringLiteral("add"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("登记日期"));
    EXPECT_FALSE(w.Combo1->isEnabled());
    EXPECT_EQ(w.MSGrid->rows(), 1) << "nothing listed before a node is chosen";
    pickAll();
    EXPECT_EQ(w.MSGrid->rows(), 4) << "two cards and their totals";

    // Ticks the date filter first, so that the switch to sub can be seen to clear it while leaving
    // the voucher filter ticked.
    w.Check1[0]->click();
    w.ToolBar->button(QStringLiteral("sub"))->trigger();
    EXPECT_EQ(w.kind(), QStringLiteral("sub"));
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("减少日期"));
    EXPECT_TRUE(w.Check1[1]->isChecked());
    EXPECT_FALSE(w.Check1[0]->isChecked());
    EXPECT_EQ(w.MSGrid->rows(), 2) << "the disposal";

    // Changes of this kind make no voucher, so both the voucher button and the filter on vouchers
    // are switched off. With neither box ticked there is nothing to filter by either.
    w.ToolBar->button(QStringLiteral("bd"))->trigger();
    EXPECT_EQ(w.Combo1->currentText(), QStringLiteral("变动日期"));
    EXPECT_FALSE(enabled("pingzheng"));
    EXPECT_FALSE(w.Check1[1]->isEnabled());
    EXPECT_FALSE(w.Check1[1]->isChecked());
    EXPECT_FALSE(w.Command1->isEnabled()) << "条件过滤 without a box ticked";

    w.ToolBar->button(QStringLiteral("add"))->trigger();
    EXPECT_TRUE(enabled("pingzheng"));
    EXPECT_TRUE(w.Check1[1]->isEnabled());
}

// Goes through the stages in order: two refusals, the lines, a declined print, an agreed print,
// the way back, and a disposal that can't get past the lines.
TEST_P(MovementWindowTest, VoucherModeAndTheVoucherOnlyAfterTheDetailPrint)
{
    FrmGDZCpingz& w = window();
    pickAll();
    w.Option1[2]->click();
    w.ToolBar_ButtonClick(QStringLiteral("pingzheng"));
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("不能对已记帐的记录再次做凭证。"));
    // Each click flips the box. Option1[2] is still chosen here, yet the message is now about the
    // box, so the box is checked before the option; the second click puts it back.
    w.Check1[1]->click();
    w.ToolBar_ButtonClick(QStringLiteral("pingzheng"));
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("请正确选择未做凭证的记录。"));
    w.Check1[1]->click();
    w.Option1[0]->click();

    w.ToolBar_ButtonClick(QStringLiteral("pingzheng"));
    EXPECT_EQ(dialogs.texts().back(),
              QStringLiteral("已处理< 2 >条记录,若有未处理的记录,请检查<固定资产科目><增加方方式中对应会计科目>是否正确。"));
    EXPECT_EQ(w.SSTab1->currentIndex(), 1);
    // A heading and two lines for each of the two cards: 1 + 2 * 2 = 5.
    EXPECT_EQ(w.pzGrid->rows(), 5);
    EXPECT_EQ(w.lblCreditSum->text(), QStringLiteral("2000.00"));
    // While the lines are shown, the tool bar, the tree and the filter are locked, so the list
    // can't change underneath the lines made from it.
    for (const char* key : {"add", "sub", "bd", "pingzheng", "print", "close"})
        EXPECT_FALSE(enabled(key)) << key;
    EXPECT_FALSE(w.FenleiTree->isEnabled());
    EXPECT_FALSE(w.Frame1->isEnabled());
    EXPECT_TRUE(w.Command2[0]->isEnabled());
    EXPECT_TRUE(w.Command2[1]->isEnabled());
    EXPECT_FALSE(w.Command2[2]->isEnabled());

    // Declining the print keeps the voucher button off; running the command is not enough.
    dialogs.answer(ui::Answer::No, QStringLiteral("凭证用明细表"));
    w.Command2_Click(1);
    EXPECT_FALSE(w.Command2[2]->isEnabled());
    // No list row matches the lines: nothing printed, but the voucher is allowed.
    w.MSGrid->setRows(2);
    w.MSGrid->setTextMatrix(1, 0, QStringLiteral("99999999"));
    dialogs.answer(ui::Answer::Yes, QStringLiteral("凭证用明细表"));
    w.Command2_Click(1);
    EXPECT_TRUE(w.Command2[2]->isEnabled());

    // Going back to the list also withdraws the permission to make the voucher, so the next lines
    // need a print of their own.
    w.Command2_Click(0);
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    EXPECT_TRUE(enabled("pingzheng"));
    EXPECT_TRUE(w.FenleiTree->isEnabled());
    EXPECT_FALSE(w.Command2[0]->isEnabled());
    EXPECT_FALSE(w.Command2[2]->isEnabled());

    // A disposal whose method's account is missing: listed, but neither printed nor vouchered.
    w.ToolBar->button(QStringLiteral("sub"))->trigger();
    w.ToolBar_ButtonClick(QStringLiteral("pingzheng"));
    // Searched for among all the texts because the closing count is shown as well, and back()
    // might not be this message.
    EXPECT_TRUE(
        dialogs.texts().contains(QStringLiteral("[00000002] 基础设置:固定资产变动方式中减少方式对应的会计科目不正确, 请检查。")));
    // The heading and the three lines of one disposal. With the print disabled the voucher can't
    // be reached, and the way back is the one button left.
    EXPECT_EQ(w.pzGrid->rows(), 4);
    EXPECT_TRUE(w.Command2[0]->isEnabled());
    EXPECT_FALSE(w.Command2[1]->isEnabled());
    EXPECT_FALSE(w.Command2[2]->isEnabled());
}

// Runs the two window tests; without an instantiation TEST_P bodies are not executed.
QM_INSTANTIATE_WIDGET_SUITE(MovementWindowTest);

} // namespace
} // namespace qm::assets
