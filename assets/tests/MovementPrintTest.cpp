/*
 * Takes the asset voucher window from its list to a stored voucher. The fixture stores accounts,
 * change codes and cards, opens the window and fills its list, so each test begins with the
 * increases on screen. Prints are caught by a PrintCapture and questions are answered from a
 * script set up before the click. The voucher test depends on its order: build the entries, print
 * the details, and then generate the voucher, which stamps the cards and opens voucher entry.
 */
#include "assets/AssetWindows.h"
#include "platform/testing/LockedWrites.h"
#include "assets/common/ClassificationTree.h"
#include "assets/movement/FrmGDZCpingz.h"
#include "assets/tests/AssetsFixture.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/entry/frmCerInput.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace qm::assets {
namespace {

// The asset voucher window's prints through the real office, and its voucher: three cards, the
// third disposed; the business date is 2024-05-15.
class MovementPrintTest : public testing::AssetsTest {
protected:
    // The data goes in before the window opens, because the list is filled at the end of this
    // method. Code 11 ties an increase to account 1002 and code 41 a disposal to 1606; the cards
    // cost 1000, 2000 and 3000.
    void SetUp() override
    {
        AssetsTest::SetUp();
        office::OfficeSession::shared().ensureStarted();
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE JZOption SET JianZhang = ?, JianZhangM = 1"),
                                          {QDate(2024, 1, 1)});
        addAccount(QStringLiteral("1601"), QStringLiteral("固定资产"), QStringLiteral("固定资产"));
        addAccount(QStringLiteral("1602"), QStringLiteral("累计折旧"), QStringLiteral("累计折旧"));
        addAccount(QStringLiteral("1002"), QStringLiteral("银行存款"), QStringLiteral("银行存款"));
        addAccount(QStringLiteral("1606"), QStringLiteral("固定资产清理"), QStringLiteral("固定资产清理"));
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCbddm (ID, Name, dyCate, CerZY, LeiBie) VALUES "
                           "(11, '购入', '1002', '购入固定资产', 'zengjia'), (41, '出售', '1606', '出售固定资产', 'jianshao')"));
        const char* names[] = {"车床", "叉车", "货车"};
        for (int i = 1; i <= 3; ++i)
            qm::testing::locked(db()).execute(
                QStringLiteral("INSERT INTO GDZCDJB (BianHao, Name, ZhenJiaFS, GuDingZCKM, LeiJiZJKM, YuanZhi, LeiJiZJ, JingZhi, "
                               "DengJiRQ, GDZCSUB) VALUES (?, ?, 11, '1601', '1602', ?, 0, ?, ?, 0)"),
                {QStringLiteral("0000000%1").arg(i), QString::fromUtf8(names[i - 1]), 1000.0 * i, 1000.0 * i, QDate(2024, 5, 3)});
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCjianshao (BianHao, JianShaoRQ, JianShaoFF) VALUES ('00000003', ?, 41)"),
            {QDate(2024, 5, 10)});
        openMovementVouchers();
        FrmGDZCpingz& w = ui::form<FrmGDZCpingz>();
        w.FenleiTree->setCurrentItem(ClassificationTree::find(*w.FenleiTree, ClassificationTree::kAllRecords));
        // Making an item current in code raises no click, so the handler is called directly to
        // fill the list.
        w.FenleiTree_Click();
    }
    // Windows and their deferred deletions are dealt with before the base fixture is torn down.
    void TearDown() override
    {
        qm::testing::unloadEveryWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AssetsTest::TearDown();
    }
    qm::testing::ScriptedDialogs dialogs;
};

// The increase list starts with a heading, three cards and a totals row; answering No removes the
// totals row and leaves 4 rows. The disposed third card still counts as an increase and is also
// the single record of the decrease list.
TEST_P(MovementPrintTest, TheListPrintsWithOrWithoutItsTotals)
{
    FrmGDZCpingz& w = ui::form<FrmGDZCpingz>();
    qm::testing::PrintCapture capture;
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要打印 < 资产增加明细表 > 吗？"));
    dialogs.answer(ui::Answer::No, QStringLiteral("最后一行的<合计>"));
    w.ToolBar_ButtonClick(QStringLiteral("print"));
    ASSERT_EQ(capture.previewed().size(), 1) << dialogs.texts().join(u'|').toStdString();
    EXPECT_TRUE(capture.previewed().front().contains(QStringLiteral("货车")));
    EXPECT_FALSE(capture.previewed().front().contains(QStringLiteral("合计")));
    EXPECT_EQ(w.MSGrid->rows(), 4) << "the totals row is gone from the screen too";

    w.ToolBar->button(QStringLiteral("sub"))->trigger();
    dialogs.answer(ui::Answer::Yes, QStringLiteral("资产减少明细表"));
    w.ToolBar_ButtonClick(QStringLiteral("print"));
    ASSERT_EQ(capture.previewed().size(), 2) << "one record: no totals question";
    EXPECT_TRUE(capture.previewed().back().contains(QStringLiteral("00000003")));
}

TEST_P(MovementPrintTest, TheIncreaseVoucherPrintsItsRecordsStampsThemAndOpensVoucherEntry)
{
    FrmGDZCpingz& w = ui::form<FrmGDZCpingz>();
    w.ToolBar_ButtonClick(QStringLiteral("pingzheng"));
    // The heading and six lines, two for each of the three cards.
    ASSERT_EQ(w.pzGrid->rows(), 7);
    {
        // The block limits the capture to this one print, so that it is gone before the voucher is
        // generated.
        qm::testing::PrintCapture capture;
        dialogs.answer(ui::Answer::Yes, QStringLiteral("凭证用明细表"));
        w.Command2_Click(1);
        ASSERT_EQ(capture.previewed().size(), 1) << dialogs.texts().join(u'|').toStdString();
        EXPECT_TRUE(capture.previewed().front().contains(QStringLiteral("货车")));
    }
    EXPECT_EQ(w.dayinGrid->rows(), 1) << "the print's work grid is emptied again";
    EXPECT_TRUE(w.Command2[2]->isEnabled());

    int shown = -1;
    // Queued before the click because voucher entry opens inside it: the check of shown follows
    // directly, so the timer has to fire while Command2_Click(2) is still running. It notes the
    // voucher number and unloads the entry window, so that the call can return. If the window were
    // not loaded, shown would stay -1.
    QTimer::singleShot(0, [&shown] {
        if (auto* entry = ui::WindowRegistry::instance().loaded<vouchers::frmCerInput>()) {
            shown = entry->CerList().current().cerID;
            ui::unload(*entry);
        }
    });
    dialogs.answer(ui::Answer::Yes, QStringLiteral("生成凭证后，固定资产记录关键信息不可修改和删除，请慎重！"));
    w.Command2_Click(2);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(dialogs.texts().contains(QStringLiteral("成功生成 < 1 > 号凭证!")));
    // The disposed card is stamped too, which makes three.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCDJB WHERE PingZhengHao = 1 AND JiZhangYuan = '演示'")), 3);
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    EXPECT_TRUE(w.FenleiTree->isEnabled());
    EXPECT_EQ(w.MSGrid->rows(), 1) << "the list shows what the voucher left: under 未做凭证, nothing";

    // Nothing is left to voucher.
    dialogs.clearShown();
    // The messages were cleared just before, so front() is the first one that this click raises.
    w.ToolBar_ButtonClick(QStringLiteral("pingzheng"));
    EXPECT_EQ(dialogs.texts().front(), QStringLiteral("没有可做凭证的记录。"));
    EXPECT_FALSE(w.Command2[1]->isEnabled());
}

// Supplies the parameters with which the TEST_P bodies above are run.
QM_INSTANTIATE_ENGINES(MovementPrintTest);

} // namespace
} // namespace qm::assets
