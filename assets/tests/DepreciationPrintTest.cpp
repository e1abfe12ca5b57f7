#include "assets/AssetWindows.h"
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

#include <QCoreApplication>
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
        db().execute(QStringLiteral("INSERT INTO GDZCDJB (BianHao, Name, ZheJiuFF, ZheJiuFS, YuanZhi, LeiJiZJ, JingZhi, YuJiJCZ, "
                                    "ZheJiuRQ, RZYiTiZJQJS, YuJiSYQJS, ZheJiuFFXG, GDZCSUB) VALUES "
                                    "('00000001', '车床', 1, 1, 1234567.89, 0, 1234567.89, 0, ?, 0, 60, NULL, 0), "
                                    "('00000002', '叉车', 2, 1, 12000, 0, 12000, 0, ?, 0, 60, 1000, 0)"),
                     {QDate(2024, 4, 10), QDate(2024, 4, 10)});
        db().execute(QStringLiteral("INSERT INTO GDZCgzl (BianHao, RiQi, GongZuoLiang, Lock) VALUES ('00000002', ?, 12.5, 0)"),
                     {QDate(2024, 5, 2)});
    }
    void TearDown() override
    {
        qm::testing::unloadEveryWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AssetsTest::TearDown();
    }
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
    ASSERT_EQ(w.MSGrid->rows(), 4);
    ASSERT_EQ(w.MSGrid->textMatrix(3, 0), QStringLiteral("合计"));
    EXPECT_GE(w.MSGrid->colWidth(5), w.MSGrid->fontMetrics().horizontalAdvance(w.MSGrid->textMatrix(3, 5)))
        << "an amount column is as wide as its widest amount";
    {
        qm::testing::PrintCapture capture;
        qm::testing::SheetRecorder sheets;
        dialogs.answer(ui::Answer::Yes, QStringLiteral("最后一行的<合计>"));
        w.Command1_Click(1);
        ASSERT_EQ(capture.previewed().size(), 1) << dialogs.texts().join(u'|').toStdString();
        EXPECT_TRUE(qm::testing::matchesReference(sheets.csv(), QStringLiteral(QM_TEST_SOURCE_DIR "/printouts/depreciation.csv")));
    }
    qm::testing::PrintCapture capture;
    dialogs.answer(ui::Answer::No, QStringLiteral("最后一行的<合计>"));
    w.Command1_Click(1);
    ASSERT_EQ(capture.previewed().size(), 1);
    EXPECT_FALSE(capture.previewed().front().contains(QStringLiteral("合计")));
    EXPECT_EQ(w.MSGrid->rows(), 3) << "the list stays without its totals until the next refresh";
    w.Command1_Click(1);
    EXPECT_EQ(capture.previewed().size(), 2) << "no question without a totals row";
}

TEST_P(DepreciationPrintTest, TheWorkloadListPrintsEveryCardOfTheYear)
{
    openWorkload();
    FrmGDZCgzl& w = ui::form<FrmGDZCgzl>();
    w.gzlGrid->setRow(1);
    qm::testing::PrintCapture capture;
    dialogs.answer(ui::Answer::No, QStringLiteral("工作量明细表"));
    w.Command1_Click(1);
    EXPECT_TRUE(capture.previewed().isEmpty());
    dialogs.answer(ui::Answer::Yes, QStringLiteral("工作量明细表"));
    w.Command1_Click(1);
    ASSERT_EQ(capture.previewed().size(), 1);
    const QString text = capture.previewed().front();
    EXPECT_TRUE(text.contains(QStringLiteral("叉车")));
    EXPECT_TRUE(text.contains(QStringLiteral("12.5")));
}

QM_INSTANTIATE_ENGINES(DepreciationPrintTest);

} // namespace
} // namespace qm::assets
