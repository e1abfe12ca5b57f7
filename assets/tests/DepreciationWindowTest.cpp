#include "assets/depreciation/DepreciationRun.h"
#include "assets/depreciation/FrmGDZCzhejiu.h"
#include "assets/tests/AssetsFixture.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QCoreApplication>
#include <QTabWidget>

namespace qm::assets {
namespace {

// The depreciation window on three straight-line cards and one without a method; the business
// date is 2024-05-15.
class DepreciationWindowTest : public testing::AssetsTest {
protected:
    void SetUp() override
    {
        AssetsTest::SetUp();
        const char* costs[] = {"6000", "1200", "3000", "900"};
        for (int i = 0; i < 4; ++i)
            db().execute(QStringLiteral("INSERT INTO GDZCDJB (BianHao, Name, ZheJiuFF, ZheJiuFS, YuanZhi, LeiJiZJ, JingZhi, "
                                        "YuJiJCZ, ZheJiuRQ, RZYiTiZJQJS, YuJiSYQJS, GDZCSUB) VALUES (?, '车床', ?, 1, ?, 0, ?, 0, ?, 0, 60, 0)"),
                         {QStringLiteral("0000000%1").arg(i + 1), i == 3 ? 0 : 1, QString::fromLatin1(costs[i]).toDouble(),
                          QString::fromLatin1(costs[i]).toDouble(), QDate(2024, 4, 10)});
    }
    void TearDown() override
    {
        qm::testing::unloadEveryWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AssetsTest::TearDown();
    }
    qm::testing::ScriptedDialogs dialogs;
};

TEST_P(DepreciationWindowTest, PreviewTotalsThenOneRunAMonth)
{
    FrmGDZCzhejiu& w = ui::form<FrmGDZCzhejiu>();
    ui::FlexGrid& zj = *w.zjGrid;
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    EXPECT_EQ(w.MSGrid->rows(), 1);
    for (int pass = 0; pass < 2; ++pass) {
        w.Command1_Click(2);
        ASSERT_EQ(zj.rows(), 5) << "three rows and their totals, replaced by a second preview";
        EXPECT_EQ(zj.textMatrix(4, 0), QStringLiteral("合计"));
        EXPECT_EQ(zj.textMatrix(4, 3), QStringLiteral("170.00"));
        EXPECT_EQ(zj.textMatrix(4, 4), QStringLiteral("10200.00"));
    }
    EXPECT_EQ(w.logGrid->rows(), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCzhejiu")), 0);

    w.SSTab1->setCurrentIndex(0);
    dialogs.answer(ui::Answer::Yes, QStringLiteral("每月只能计提一次"));
    w.ToolBar_ButtonClick(QStringLiteral("zhejiu"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCzhejiu")), 3);
    EXPECT_EQ(zj.rows(), 4) << "a stored run has no totals row";
    EXPECT_EQ(zj.textMatrix(1, 5), QStringLiteral("50.00")) << "the card after the run";
    EXPECT_EQ(w.SSTab1->currentIndex(), 3) << "one card was left out";
    ASSERT_GE(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[dialogs.messages().size() - 2].text, QStringLiteral("已处理 4条记录, 计提折旧记录数为: 3"));
    EXPECT_EQ(dialogs.messages().back().text, QStringLiteral("未选择任何分类,请进行选择.")) << "the refresh without a node";

    dialogs.answer(ui::Answer::Yes);
    w.ToolBar_ButtonClick(QStringLiteral("zhejiu"));
    EXPECT_EQ(dialogs.messages().back().text, QStringLiteral("已处理 1条记录, 没有符合条件的计提折旧记录。"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCzhejiu")), 3);
}

QM_INSTANTIATE_WIDGET_SUITE(DepreciationWindowTest);

} // namespace
} // namespace qm::assets
