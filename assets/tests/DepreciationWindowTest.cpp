/*
 * Drives the depreciation window through its tool bar, buttons, tree and date fields, and checks
 * what lands in its grids, its dialogs and the tables GDZCzhejiu and GDZCDJB. The fixture stores
 * the cards before a test opens the window, since previews, runs and vouchers start from those
 * rows. Answers to questions are scripted ahead of the click that raises them, and the messages
 * shown are read back afterwards. Inside a test the steps build on each other: a stored run uses
 * up the month, and the voucher steps need the rows that such a run has left.
 */
#include "assets/depreciation/DepreciationRun.h"
#include "platform/testing/LockedWrites.h"
#include "assets/depreciation/FrmGDZCzhejiu.h"
#include "assets/tests/AssetsFixture.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/WindowCleanup.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"

#include "assets/common/ClassificationTree.h"

#include <QCheckBox>
#include <QAction>
#include <QCoreApplication>
#include <QDateEdit>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace qm::assets {
namespace {

// The depreciation window on three straight-line cards and one without a method; the business
// date is 2024-05-15.
class DepreciationWindowTest : public testing::AssetsTest {
protected:
    // With 0 in YuJiJCZ and 60 in YuJiSYQJS a card's monthly charge is its cost divided by 60:
    // 6000 gives 100, 1200 gives 20 and 3000 gives 50. These make up the 170.00 that the tests
    // expect.
    void SetUp() override
    {
        AssetsTest::SetUp();
        // The last cost goes to the card that gets 0 in ZheJiuFF, so its 900 is missing from the
        // expected cost total: 6000 + 1200 + 3000 = 10200.
        const char* costs[] = {"6000", "1200", "3000", "900"};
        for (int i = 0; i < 4; ++i)
            qm::testing::locked(db()).execute(
                QStringLiteral(
                    "INSERT INTO GDZCDJB (BianHao, Name, ZheJiuFF, ZheJiuFS, YuanZhi, LeiJiZJ, JingZhi, "
                    "YuJiJCZ, ZheJiuRQ, RZYiTiZJQJS, YuJiSYQJS, GDZCSUB) VALUES (?, '车床', ?, 1, ?, 0, ?, 0, ?, 0, 60, 0)"),
                {QStringLiteral("0000000%1").arg(i + 1), i == 3 ? 0 : 1, QString::fromLatin1(costs[i]).toDouble(),
                 QString::fromLatin1(costs[i]).toDouble(), QDate(2024, 4, 10)});
    }
    // Unloads the windows while the base fixture is still set up, then delivers the deferred
    // deletions, which would otherwise wait for an event loop. The base teardown comes last, so
    // that no window outlives what it relies on.
    void TearDown() override
    {
        qm::testing::unloadEveryWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AssetsTest::TearDown();
    }
    // As a member it exists before SetUp and until after TearDown, so it also covers the time in
    // which windows are opened and unloaded.
    qm::testing::ScriptedDialogs dialogs;
};

// A preview may be repeated: the second pass gives the same five rows and the table stays empty.
// The stored run then takes the three cards with a method, which leaves the fourth card alone for
// a second run in the same month, hence one record processed and still three rows stored.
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
    // The heading and one line: the card without a method is logged once, even after two previews.
    EXPECT_EQ(w.logGrid->rows(), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCzhejiu")), 0);

    // Puts the tab back first, so that the check for tab 3 below shows a move made by the run and
    // not one left over from the preview.
    w.SSTab1->setCurrentIndex(0);
    dialogs.answer(ui::Answer::Yes, QStringLiteral("每月只能计提一次"));
    w.ToolBar_ButtonClick(QStringLiteral("zhejiu"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCzhejiu")), 3);
    EXPECT_EQ(zj.rows(), 4) << "a stored run has no totals row";
    // 3000 / 60 is 50, so the first row listed belongs to the card that costs 3000; the other two
    // would give 100.00 and 20.00.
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

// A card without its cost stops the run: the window says which, lists nothing of the run and
// nothing is stored.
TEST_P(DepreciationWindowTest, ARefusedRunListsNothing)
{
    // The broken card stands between two good ones in number order, so the test also covers a run
    // that may have worked on a card before it stops.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE GDZCDJB SET YuanZhi = NULL WHERE BianHao = '00000002'"));
    FrmGDZCzhejiu& w = ui::form<FrmGDZCzhejiu>();
    for (const bool store : {false, true}) {
        SCOPED_TRACE(store ? "stored" : "preview");
        // Two stale rows in each grid: a count of 1 afterwards shows that the refused run cleared
        // them down to the heading, not merely that it added nothing.
        w.zjGrid->setRows(3);
        w.logGrid->setRows(3);
        // Drops the messages of the first pass; otherwise the check for exactly one message would
        // fail in the second.
        dialogs.clearShown();
        EXPECT_FALSE(w.RunDepreciation(store));
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("错误:00000002 的YuanZhi为空。"));
        EXPECT_EQ(dialogs.messages()[0].icon, ui::Icon::Exclamation);
        EXPECT_EQ(w.zjGrid->rows(), 1);
        EXPECT_EQ(w.logGrid->rows(), 1);
    }
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCzhejiu")), 0);
    // RZYiTiZJQJS starts at 0 on each card, so another value would mean that the stored pass had
    // updated a card and kept the change despite the refusal.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GDZCDJB WHERE RZYiTiZJQJS <> 0")), 0);
}

// The tree makes its root current when it takes the focus; the user chose nothing, so the run's
// refresh says that no node is chosen, not that a branch was.
TEST_P(DepreciationWindowTest, TheRootTheTreeMadeCurrentIsNoChoice)
{
    FrmGDZCzhejiu& w = ui::form<FrmGDZCzhejiu>();
    // NoUpdate moves the current index without selecting anything. A current item alone is
    // therefore no sign of a choice; the selection has to tell.
    w.FenleiTree->selectionModel()->setCurrentIndex(w.FenleiTree->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    ASSERT_EQ(w.FenleiTree->currentItem()->text(0), QStringLiteral("分类"));
    dialogs.answer(ui::Answer::Yes, QStringLiteral("每月只能计提一次"));
    w.ToolBar_ButtonClick(QStringLiteral("zhejiu"));
    EXPECT_EQ(dialogs.messages().back().text, QStringLiteral("未选择任何分类,请进行选择."));
    // The item is current already, so what changes is that it becomes selected, as after a click.
    // The message changes with it, from no node chosen to the wrong node chosen.
    w.FenleiTree->setCurrentItem(w.FenleiTree->currentItem());
    w.Command1_Click(0);
    EXPECT_EQ(dialogs.messages().back().text, QStringLiteral("未正确选择分类,请选择子类.")) << "the root clicked";
}

// Both ends of the range belong to it. With two rows on 04-30 and three on 05-15, the range 05-01
// to 05-15 gives 3, 04-30 to 05-15 gives 5, and 04-30 to 05-14 gives 2. Unchecking the box brings
// back all five although the dates stay as they were set.
TEST_P(DepreciationWindowTest, TheDateRangeNarrowsTheListToItsDays)
{
    // April's rows of two cards and May's of three; the range holds only its own days.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO GDZCzhejiu (BianHao, ZheJiuRQ, ZheJiuJE, LJZJ, JZ) VALUES "
                                                     "('00000001', ?, 100, 100, 5900), ('00000002', ?, 20, 20, 1180)"),
                                      {QDate(2024, 4, 30), QDate(2024, 4, 30)});
    FrmGDZCzhejiu& w = ui::form<FrmGDZCzhejiu>();
    EXPECT_EQ(w.DTPend->date(), QDate(2024, 5, 15));
    EXPECT_EQ(w.DTPbegin->date(), QDate(2024, 5, 1));
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_FALSE(w.DTPbegin->isEnabled());
    dialogs.answer(ui::Answer::Yes, QStringLiteral("每月只能计提一次"));
    w.ToolBar_ButtonClick(QStringLiteral("zhejiu"));
    // A node has to be selected before the refresh, which otherwise just reports that none is
    // chosen.
    w.FenleiTree->setCurrentItem(ClassificationTree::find(*w.FenleiTree, ClassificationTree::kAllRecords));
    w.Command1_Click(0);
    // Row 0 is the heading and a totals row has 合计 in column 0. Leaving out both makes an empty
    // result count as 0 with or without a totals row.
    const auto listed = [&w] {
        int n = 0;
        for (int r = 1; r < w.MSGrid->rows(); ++r)
            n += w.MSGrid->textMatrix(r, 0) != QStringLiteral("合计");
        return n;
    };
    EXPECT_EQ(listed(), 5) << "without the range every unvouchered row";

    w.Check1->click();
    EXPECT_TRUE(w.DTPend->isEnabled());
    EXPECT_EQ(listed(), 3) << "the run's rows of 2024-05-15";
    w.DTPbegin->setDate(QDate(2024, 4, 30));
    EXPECT_EQ(listed(), 5) << "a changed date refreshes at once";
    w.DTPend->setDate(QDate(2024, 5, 14));
    EXPECT_EQ(listed(), 2);
    w.DTPend->setDate(QDate(2024, 4, 1));
    EXPECT_EQ(listed(), 0) << "a range that runs backwards finds nothing";
    w.Check1->click();
    EXPECT_EQ(listed(), 5);
    EXPECT_FALSE(w.DTPend->isEnabled());
}

// The limit lies between 100 and 101 cards: the fixture's four plus 96 must leave the bar
// untouched, and one more must move it. The passes use the preview, which stores nothing, so the
// cards of the first pass are still due in the second.
TEST_P(DepreciationWindowTest, TheRunShowsItsProgressAboveAHundredCards)
{
    FrmGDZCzhejiu& w = ui::form<FrmGDZCzhejiu>();
    for (int extra : {96, 1}) { // 100 due cards, then 101
        // The card number comes from the current count: with 4 cards it is 1 followed by 0000004.
        // The count grows with each insert, which keeps the numbers unique, and the leading 1
        // keeps them apart from the fixture's.
        for (int i = 0; i < extra; ++i)
            qm::testing::locked(db()).execute(
                QStringLiteral(
                    "INSERT INTO GDZCDJB (BianHao, Name, ZheJiuFF, ZheJiuFS, YuanZhi, LeiJiZJ, JingZhi, "
                    "YuJiJCZ, ZheJiuRQ, RZYiTiZJQJS, YuJiSYQJS, GDZCSUB) VALUES (?, '叉车', 1, 1, 600, 0, 600, 0, ?, 0, 60, 0)"),
                {QStringLiteral("1%1").arg(count(QStringLiteral("SELECT count(*) FROM GDZCDJB")), 7, 10, QLatin1Char('0')),
                 QDate(2024, 4, 10)});
        // The bar is hidden again when the click returns, so its progress is caught through the
        // signal while the run lasts.
        int largest = 0;
        const QMetaObject::Connection watch =
            QObject::connect(w.ProgressBar1, &QProgressBar::valueChanged, [&largest](int v) { largest = std::max(largest, v); });
        w.Command1_Click(2);
        // The slot writes to a local of this loop pass while the bar lives on into the next one,
        // so the connection must end before the variable does.
        QObject::disconnect(watch);
        const int due = count(QStringLiteral("SELECT count(*) FROM GDZCDJB"));
        if (due <= 100) {
            EXPECT_EQ(largest, 0) << due;
        } else {
            EXPECT_EQ(w.ProgressBar1->maximum(), due);
            EXPECT_GE(largest, due - 1);
        }
        EXPECT_TRUE(w.ProgressBar1->isHidden()) << due;
    }
}

// Four attempts end in browsing: an empty list, posted records, a declined regeneration, and cards
// without departments or accounts. The fifth enters voucher mode and is left through
// Command2_Click(0); the sixth enters it with nothing to voucher.
TEST_P(DepreciationWindowTest, VoucherModeFollowsTheChecksAndTheAllocation)
{
    FrmGDZCzhejiu& w = ui::form<FrmGDZCzhejiu>();
    const auto browsing = [&w] {
        return w.ToolBar->button(QStringLiteral("pingzheng"))->isEnabled() && w.FenleiTree->isEnabled() && w.Frame1->isEnabled()
               && !w.Command2[0]->isEnabled() && !w.Command2[2]->isEnabled() && !w.Command2[4]->isEnabled();
    };
    EXPECT_TRUE(browsing());
    w.FenleiTree->setCurrentItem(ClassificationTree::find(*w.FenleiTree, ClassificationTree::kAllRecords));
    w.ToolBar_ButtonClick(QStringLiteral("pingzheng"));
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("没有可做凭证的记录。"));
    w.Option1[2]->click();
    w.ToolBar_ButtonClick(QStringLiteral("pingzheng"));
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("不能对已记帐的记录再次做凭证。"));
    w.Option1[1]->click();
    dialogs.answer(ui::Answer::No, QStringLiteral("重新生成凭证"));
    w.ToolBar_ButtonClick(QStringLiteral("pingzheng"));
    EXPECT_TRUE(browsing());

    // The run's rows, but the cards have no departments or accounts: refused, still browsing.
    w.Option1[0]->click();
    dialogs.answer(ui::Answer::Yes, QStringLiteral("每月只能计提一次"));
    w.ToolBar_ButtonClick(QStringLiteral("zhejiu"));
    // The node selected above still holds, so the run's refresh fills the list: heading, three
    // rows and totals.
    ASSERT_EQ(w.MSGrid->rows(), 5);
    w.ToolBar_ButtonClick(QStringLiteral("pingzheng"));
    EXPECT_TRUE(dialogs.texts().back().startsWith(QStringLiteral("[00000001] 原始记录的使用部门或折旧费用科目不正确")));
    EXPECT_TRUE(browsing());

    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO BMHS_ID (ID, Name) VALUES (3, '销售部')"));
    addAccount(QStringLiteral("6602"), QStringLiteral("管理费用"), QStringLiteral("管理费用"));
    addAccount(QStringLiteral("1602"), QStringLiteral("累计折旧"), QStringLiteral("累计折旧"));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE GDZCDJB SET LeiJiZJKM = '1602'"));
    // The fourth card needs no entry, as it has no depreciation row. A share of 100 sends a card's
    // whole amount to department 3 and account 6602, so the three cards fall into one summary row:
    // 100 + 20 + 50 = 170.
    for (int i = 1; i <= 3; ++i) {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZCsybm (BianHao, BuMen, BiLi, XuHao) VALUES (?, 3, 100, 1)"),
            {QStringLiteral("0000000%1").arg(i)});
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO GDZChskm (BianHao, KeMuDM, BiLi, XuHao) VALUES (?, '6602', 100, 1)"),
            {QStringLiteral("0000000%1").arg(i)});
    }
    // Reorders the list before the voucher is built; the amounts expected below must not depend on
    // the order of its rows.
    w.MSGrid->sortAscending(0, 1, w.MSGrid->rows() - 1);
    w.ToolBar_ButtonClick(QStringLiteral("pingzheng"));
    EXPECT_EQ(w.SSTab1->currentIndex(), 2);
    EXPECT_FALSE(w.ToolBar->button(QStringLiteral("zhejiu"))->isEnabled());
    EXPECT_FALSE(w.FenleiTree->isEnabled());
    EXPECT_FALSE(w.Frame1->isEnabled());
    EXPECT_TRUE(w.Command2[0]->isEnabled());
    EXPECT_TRUE(w.Command2[3]->isEnabled());
    EXPECT_TRUE(w.Command2[4]->isEnabled());
    EXPECT_FALSE(w.Command2[2]->isEnabled()) << "the summary is printed first";
    ASSERT_EQ(w.jsGrid->rows(), 2) << "one summary row: no subtotal, no total";
    EXPECT_EQ(w.jsGrid->textMatrix(1, 5), QStringLiteral("170.00")) << "the selection, not the sorted list, decides";
    ASSERT_EQ(w.pzGrid->rows(), 3);
    EXPECT_EQ(w.pzGrid->textMatrix(1, 3), QStringLiteral("170.00"));
    EXPECT_EQ(w.pzGrid->textMatrix(1, 4), QString());
    EXPECT_EQ(w.pzGrid->textMatrix(2, 2), QStringLiteral("累计折旧"));
    EXPECT_EQ(w.lblCreditSum->text(), QStringLiteral("170.00"));

    w.Command2_Click(0);
    EXPECT_TRUE(browsing());
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    EXPECT_EQ(w.MSGrid->rows(), 5) << "the list stays as it was";

    // A node without rows: voucher mode with only 返  回.
    w.Option1[1]->click();
    // setChecked emits toggled but not clicked, unlike the click() on the line before.
    w.Option1[0]->setChecked(true);
    w.FenleiTree->setCurrentItem(ClassificationTree::find(*w.FenleiTree, QStringLiteral("折旧方式#3")));
    // An empty list would be refused earlier, with 没有可做凭证的记录。 The made-up row gets the click past
    // that check, so that the missing records are noticed when the voucher is built.
    w.MSGrid->setRows(2);
    w.MSGrid->setTextMatrix(1, 0, QStringLiteral("x"));
    w.ToolBar_ButtonClick(QStringLiteral("pingzheng"));
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("未找到合适记录，请检查相应条件和各项设置是否正确。"));
    EXPECT_TRUE(w.Command2[0]->isEnabled());
    EXPECT_FALSE(w.Command2[3]->isEnabled());
    EXPECT_FALSE(w.Command2[4]->isEnabled());
    EXPECT_FALSE(w.ToolBar->button(QStringLiteral("pingzheng"))->isEnabled());
    EXPECT_EQ(w.jsGrid->rows(), 1);
}

// TEST_P only defines the test bodies; they run through this instantiation.
QM_INSTANTIATE_WIDGET_SUITE(DepreciationWindowTest);

} // namespace
} // namespace qm::assets
