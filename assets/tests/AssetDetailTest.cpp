/*
 * Opens the detail window on a card with changes, depreciation runs and a disposal, and then on a
 * card with none of them. SetUp stores the same card twice, as 00000001 and 00000002, and gives
 * history to the first alone. The test reads the computed rates, the two history grids and the
 * disposal fields, then reuses the same window for the second card to show that nothing of the
 * first is left. A separate test covers the text form of a rate.
 */
#include "assets/register/AssetCardStore.h"
#include "platform/testing/LockedWrites.h"
#include "assets/register/AssetCardFields.h"
#include "assets/register/FrmGDZCbzdjMx.h"
#include "assets/tests/AssetsFixture.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace qm::assets {
namespace {

class AssetDetailTest : public testing::AssetsTest {
protected:
    void SetUp() override
    {
        AssetsTest::SetUp();
        addCardCodes();
        AssetCard c;
        c.name = QStringLiteral("复印机");
        c.cost = core::Money::fromText(QStringLiteral("600"));
        c.residual = core::Money::fromText(QStringLiteral("30"));
        c.accumulated = core::Money::fromText(QStringLiteral("200"));
        c.net = core::Money::fromText(QStringLiteral("400"));
        c.method = 4;
        c.expectedPeriods = 60;
        c.periodsDone = 13;
        c.startedUse = QDate(2023, 1, 1);
        AssetCardStore(db()).add(c, QStringLiteral("演示"));
        AssetCardStore(db()).add(c, QStringLiteral("演示"));
        const QString change = QStringLiteral("INSERT INTO GDZCbiandong (BianHao, BianDongRQ, BianDongFF, CunFangDD, ShiYongQK) "
                                              "VALUES ('00000001', ?, 31, ?, ?)");
        // The three changes go in as June, no date, March, so that the expected order (no date,
        // March, June) can only come from sorting.
        qm::testing::locked(db()).execute(change, {QDate(2024, 6, 1), QStringLiteral("六月"), 1});
        qm::testing::locked(db()).execute(change, {QVariant(QMetaType(QMetaType::QDate)), QStringLiteral("起始"), -1});
        qm::testing::locked(db()).execute(change, {QDate(2024, 3, 1), QStringLiteral("三月"), 0});
        // February is stored before January for the same reason.
        addRun(QDate(2024, 2, 29), 12.67, 25.34, 574.66);
        addRun(QDate(2024, 1, 31), 12.67, 12.67, 587.33);
        qm::testing::locked(db()).execute(
            QStringLiteral(
                "INSERT INTO GDZCjianshao (BianHao, JianShaoRQ, JianShaoFF, PingZhengHao) VALUES ('00000001', ?, 41, 8)"),
            {QDate(2024, 7, 1)});
    }
    void TearDown() override
    {
        // The windows go before the fixture's own teardown. Objects handed to deleteLater are
        // freed only when their event is delivered, and no event loop runs here, so those events
        // are sent by hand.
        qm::testing::unloadEveryWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AssetsTest::TearDown();
    }

    // As a member this exists before SetUp and until after TearDown, so it also covers messages
    // raised while windows close.
    qm::testing::ScriptedDialogs dialogs;
};

TEST_P(AssetDetailTest, TheCardWithItsHistoriesAndDisposal)
{
    FrmGDZCbzdjMx& w = ui::form<FrmGDZCbzdjMx>();
    w.openFor(QStringLiteral("00000001"));
    // The residual value 30 is 5 percent of the cost 600.
    EXPECT_EQ(w.Card->Text2[0]->text(), QStringLiteral("5.00"));
    // With 13 of 60 periods done the card is in the second of five years. Its share is 4/15 of a
    // year's digits, over 12 months 2.2222 percent, and that part of 600 - 30 = 570 is 12.67.
    EXPECT_EQ(w.Card->Label2_9->text(), QStringLiteral("预计每期折旧：12.67")) << "the year's remaining periods";
    EXPECT_EQ(w.Card->Label2_13->text(), QStringLiteral("折旧率：2.2222%"));
    ASSERT_EQ(w.biandongGrid->rows(), 4);
    EXPECT_EQ(w.biandongGrid->textMatrix(1, 5), QStringLiteral("起始"));
    // The stored state -1 shows as an empty cell, while 0 in the March row is a real state and
    // shows as 使用中.
    EXPECT_EQ(w.biandongGrid->textMatrix(1, 4), QString());
    EXPECT_EQ(w.biandongGrid->textMatrix(2, 1), QStringLiteral("2024-03-01"));
    EXPECT_EQ(w.biandongGrid->textMatrix(2, 4), QStringLiteral("使用中"));
    EXPECT_EQ(w.biandongGrid->textMatrix(3, 2), QStringLiteral("部门调拨"));
    ASSERT_EQ(w.zhejiuGrid->rows(), 3);
    EXPECT_EQ(w.zhejiuGrid->textMatrix(1, 1), QStringLiteral("2024-01-31"));
    EXPECT_EQ(w.zhejiuGrid->textMatrix(2, 3), QStringLiteral("25.34"));
    // isHidden reads the widget's own flag, so the check holds whether or not the window itself is
    // on screen.
    EXPECT_FALSE(w.Text1_14->isHidden());
    EXPECT_EQ(w.Text1_14->text(), QStringLiteral("出售"));
    EXPECT_EQ(w.Labeljspzh->text(), QStringLiteral("减少凭证号：8"));

    // A card without disposal or history after it.
    w.openFor(QStringLiteral("00000002"));
    EXPECT_TRUE(w.Text1_14->isHidden());
    EXPECT_TRUE(w.DTPjsrq->isHidden());
    EXPECT_EQ(w.Labeljspzh->text(), QStringLiteral("减少凭证号："));
    // One row is the heading alone.
    EXPECT_EQ(w.biandongGrid->rows(), 1);
    EXPECT_EQ(w.zhejiuGrid->rows(), 1);
}

TEST(AssetDetailRate, ShownWithTwoDecimals)
{
    // A value below one is shown without its leading zero, and 12.345 is rounded up to 12.35. The
    // function is static, so this test needs neither database nor window.
    EXPECT_EQ(FrmGDZCbzdjMx::rateText(5), QStringLiteral("5.00"));
    EXPECT_EQ(FrmGDZCbzdjMx::rateText(0.5), QStringLiteral(".50"));
    EXPECT_EQ(FrmGDZCbzdjMx::rateText(12.345), QStringLiteral("12.35"));
}

QM_INSTANTIATE_ENGINES(AssetDetailTest);

} // namespace
} // namespace qm::assets
