/*
 * Drives the depreciation and workload windows by their button handlers and checks what they print
 * and what the voucher step leaves behind. SetUp stores two cards and one workload for the
 * fixture's working month; listedMonth then runs the depreciation and fills the list that two of
 * the tests start from. Answers to questions are scripted before the click that raises them,
 * because the question is asked inside that click. The last test goes on through summary, printing
 * and voucher entry, in the order in which the window enables them.
 */
#include "assets/AssetWindows.h"
#include "platform/testing/LockedWrites.h"
#include "assets/common/ClassificationTree.h"
#include "assets/depreciation/FrmGDZCzhejiu.h"
#include "assets/setup/FrmGDZCgzl.h"
#include "assets/tests/AssetsFixture.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/office/testing/SheetRecorder.h"
#include "platform/testing/ReferenceFile.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include "vouchers/entry/frmCerInput.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace qm::assets {
namespace {

// The two lists of the depreciation windows through the real office: the month's depreciation
// rows (资产折旧明细表) and the year's workload (工作量明细表) of two cards.
class DepreciationPrintTest : public testing::AssetsTest {
protected:
    void SetUp() override
    {
        AssetsTest::SetUp();
        office::OfficeSession::shared().ensureStarted();
        // Straight line gives the first card 1234567.89 / 60 = 20576.13. The second goes by
        // workload, 12000 / 1000 * 12.5 = 150. Together they make the 20726.13 looked for in the
        // printed summary.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCDJB (BianHao, Name, ZheJiuFF, ZheJiuFS, YuanZhi, LeiJiZJ, JingZhi, YuJiJCZ, "
                           "ZheJiuRQ, RZYiTiZJQJS, YuJiSYQJS, ZheJiuFFXG, GDZCSUB) VALUES "
                           "('00000001', '车床', 1, 1, 1234567.89, 0, 1234567.89, 0, ?, 0, 60, NULL, 0), "
                           "('00000002', '叉车', 2, 1, 12000, 0, 12000, 0, ?, 0, 60, 1000, 0)"),
            {QDate(2024, 4, 10), QDate(2024, 4, 10)});
        // Dated within the working month, May 2024; without it the second card would have no work
        // to depreciate.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCgzl (BianHao, RiQi, GongZuoLiang, Lock) VALUES ('00000002', ?, 12.5, 0)"),
            {QDate(2024, 5, 2)});
    }
    void TearDown() override
    {
        qm::testing::unloadEveryWindow();
        // The windows are destroyed here, before the fixture drops the connection they read from.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AssetsTest::TearDown();
    }
    // Depreciates the month from the toolbar, picks the node of all records and refreshes the
    // list. The reference is to the window held by ui::form, so the caller must not delete it.
    FrmGDZCzhejiu& listedMonth()
    {
        FrmGDZCzhejiu& w = ui::form<FrmGDZCzhejiu>();
        dialogs.answer(ui::Answer::Yes, QStringLiteral("每月只能计提一次"));
        w.ToolBar_ButtonClick(QStringLiteral("zhejiu"));
        w.FenleiTree->setCurrentItem(ClassificationTree::find(*w.FenleiTree, ClassificationTree::kAllRecords));
        w.Command1_Click(0);
        return w;
    }
    qm::testing::ScriptedDialogs dialogs;
};

TEST_P(DepreciationPrintTest, TheDepreciationListPrintsItsRowsAndTheTotalsWhenAsked)
{
    FrmGDZCzhejiu& w = listedMonth();
    // The heading row, two cards and the totals, which puts 合计 at row 3.
    ASSERT_EQ(w.MSGrid->rows(), 4);
    ASSERT_EQ(w.MSGrid->textMatrix(3, 0), QStringLiteral("合计"));
    EXPECT_GE(w.MSGrid->colWidth(5), w.MSGrid->fontMetrics().horizontalAdvance(w.MSGrid->textMatrix(3, 5)))
        << "an amount column is as wide as its widest amount";
    {
        // The inner block ends this capture before the next one starts, so each counts its own
        // previews from zero.
        qm::testing::PrintCapture capture;
        qm::testing::SheetRecorder sheets;
        dialogs.answer(ui::Answer::Yes, QStringLiteral("最后一行的<合计>"));
        w.Command1_Click(1);
        ASSERT_EQ(capture.previewed().size(), 1) << dialogs.texts().join(u'|').toStdString();
        EXPECT_TRUE(
            qm::testing::matchesReference(sheets.csv(), QStringLiteral(QM_TEST_SOURCE_DIR "/printouts/depreciation.csv")));
    }
    qm::testing::PrintCapture capture;
    dialogs.answer(ui::Answer::No, QStringLiteral("最后一行的<合计>"));
    w.Command1_Click(1);
    ASSERT_EQ(capture.previewed().size(), 1);
    EXPECT_FALSE(capture.previewed().front().contains(QStringLiteral("合计")));
    // Answering No takes the totals row out of the grid itself, not just out of the printout: 4
    // rows become 3.
    EXPECT_EQ(w.MSGrid->rows(), 3) << "the list stays without its totals until the next refresh";
    // No answer is scripted for this click, as there is no totals row left to ask about.
    w.Command1_Click(1);
    EXPECT_EQ(capture.previewed().size(), 2) << "no question without a totals row";
}

TEST_P(DepreciationPrintTest, TheWorkloadListPrintsEveryCardOfTheYear)
{
    openWorkload();
    FrmGDZCgzl& w = ui::form<FrmGDZCgzl>();
    // Row 1 is the first card below the heading.
    w.gzlGrid->setRow(1);
    qm::testing::PrintCapture capture;
    dialogs.answer(ui::Answer::No, QStringLiteral("工作量明细表"));
    // Declining must print nothing; the same click with Yes then gives the one preview, so the
    // capture covers both.
    w.Command1_Click(1);
    EXPECT_TRUE(capture.previewed().isEmpty());
    dialogs.answer(ui::Answer::Yes, QStringLiteral("工作量明细表"));
    w.Command1_Click(1);
    ASSERT_EQ(capture.previewed().size(), 1);
    const QString text = capture.previewed().front();
    EXPECT_TRUE(text.contains(QStringLiteral("叉车")));
    EXPECT_TRUE(text.contains(QStringLiteral("12.5")));
}

TEST_P(DepreciationPrintTest, ThePrintedSummaryAllowsTheVoucherThenVoucherEntryShowsIt)
{
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE JZOption SET JianZhang = ?, JianZhangM = 1"), {QDate(2024, 1, 1)});
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO BMHS_ID (ID, Name) VALUES (3, '销售部'), (4, '生产部')"));
    addAccount(QStringLiteral("6602"), QStringLiteral("管理费用"), QStringLiteral("管理费用"));
    addAccount(QStringLiteral("1602"), QStringLiteral("累计折旧"), QStringLiteral("累计折旧"));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE GDZCDJB SET LeiJiZJKM = '1602'"));
    // Each card belongs wholly to one department, so the summary has one line for each of the two
    // departments, both charged to 6602 below.
    qm::testing::locked(db()).execute(QStringLiteral(
        "INSERT INTO GDZCsybm (BianHao, BuMen, BiLi, XuHao) VALUES ('00000001', 3, 100, 1), ('00000002', 4, 100, 1)"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO GDZChskm (BianHao, KeMuDM, BiLi, XuHao) VALUES ('00000001', '6602', 100, 1), "
                       "('00000002', '6602', 100, 1)"));
    FrmGDZCzhejiu& w = listedMonth();
    w.ToolBar_ButtonClick(QStringLiteral("pingzheng"));
    // Heading, two department lines, a subtotal for each, and the total: 1 + 2 + 2 + 1 = 6.
    // Dropping the subtotals leaves 4.
    ASSERT_EQ(w.jsGrid->rows(), 6) << "two departments with their subtotals, and the total";
    // Button 2 makes the voucher and stays disabled until the summary has been printed by button
    // 4.
    EXPECT_FALSE(w.Command2[2]->isEnabled());
    w.Command2_Click(3);
    ASSERT_EQ(w.jsGrid->rows(), 4) << "取消小计 keeps the total";
    EXPECT_EQ(w.jsGrid->textMatrix(3, 0), QStringLiteral("合计"));
    {
        qm::testing::PrintCapture capture;
        w.Command2_Click(4);
        ASSERT_EQ(capture.previewed().size(), 1) << dialogs.texts().join(u'|').toStdString();
        EXPECT_TRUE(capture.previewed().front().contains(QStringLiteral("20726.13")));
        EXPECT_FALSE(capture.previewed().front().contains(QStringLiteral("小计")));
    }
    EXPECT_TRUE(w.Command2[2]->isEnabled());

    // Declining keeps voucher mode, ready.
    dialogs.answer(ui::Answer::No, QStringLiteral("是否继续？"));
    w.Command2_Click(2);
    EXPECT_TRUE(w.Command2[2]->isEnabled());
    EXPECT_FALSE(w.FenleiTree->isEnabled());

    // Starts at -1, so the check below fails if voucher entry never opened.
    int shownVouchers = -1;
    // Voucher entry opens inside the click further down, so the test cannot reach it from the next
    // statement. The timer fires once events are processed, notes the voucher shown and unloads
    // the window so that the click can return.
    QTimer::singleShot(0, [&shownVouchers] {
        auto* entry = ui::WindowRegistry::instance().loaded<vouchers::frmCerInput>();
        if (!entry)
            return;
        shownVouchers = entry->CerList().current().cerID;
        ui::unload(*entry);
    });
    dialogs.answer(ui::Answer::Yes, QStringLiteral("是否继续？"));
    w.Command2_Click(2);
    EXPECT_EQ(shownVouchers, 1) << "voucher entry on the month's vouchers";
    EXPECT_TRUE(dialogs.texts().contains(QStringLiteral("成功生成 < 1 > 号凭证!")));
    // Making the voucher ends voucher mode: the tree is usable again and the first tab is back in
    // front.
    EXPECT_TRUE(w.FenleiTree->isEnabled());
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    // Just the heading row is left.
    EXPECT_EQ(w.MSGrid->rows(), 1) << "the list shows what the voucher left: no card waits for one";
    // Both cards' run rows carry the number of the new voucher, which ties them to it.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCzhejiu WHERE PingZhengHao = 1")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CerDetail")), 3);
}

QM_INSTANTIATE_ENGINES(DepreciationPrintTest);

} // namespace
} // namespace qm::assets
