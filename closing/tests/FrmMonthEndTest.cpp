/*
 * Drives the month-end closing window through its click handlers and compares its labels, the
 * dialogs it shows and the rows it leaves in the database. A test prepares the period, balances
 * and vouchers first and then loads the window, which works out the month to close. From there
 * WizardCMD_Click(2) runs the checks, a second call moves on to step 3 if they passed, and
 * WizardCMD_Click(3) asks and closes the month. The tests about other workstations change the
 * tables through a second connection between loading and the last click. Requests to end the
 * program are counted instead of carried out.
 */
#include "closing/period/FrmMonthEnd.h"
#include "platform/testing/LockedWrites.h"
#include "closing/tests/PeriodFixture.h"
#include "core/ProgramEnd.h"
#include "core/SignInContext.h"
#include "platform/db/Engine.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QLabel>
#include <QPushButton>

namespace qm::closing::testing {

namespace {

// Fixture for the window tests. It swaps the program-end handler for a counter during one test, so
// un-posting can run to its end inside the test process.
class FrmMonthEndTest : public PeriodTest {
protected:
    void SetUp() override
    {
        PeriodTest::SetUp();
        // The previous handler is kept because the lambda captures this fixture and must not
        // outlive it.
        m_previousEnd = core::setProgramEndHandler([this] { ++m_ends; });
    }
    void TearDown() override
    {
        // Put back before the base class tears down, while the fixture that the lambda points to
        // still exists.
        core::setProgramEndHandler(m_previousEnd);
        PeriodTest::TearDown();
    }
    // A reference obtained here ends with the window: after an unload or a successful close, call
    // load() again instead of using the old one.
    FrmMonthEnd& load() { return ui::form<FrmMonthEnd>(); }
    // Packs column 1 of the grid into twelve letters, one a month: "c" for closed, "-" for an
    // empty cell, "o" for other text. Row 0 is the heading, so the row number is the month number.
    // Books opened in April with May closed give "---ccooooooo".
    QString states(FrmMonthEnd& w)
    {
        QStringList out;
        for (int r = 1; r <= 12; ++r)
            out << (w.JzGrid->textMatrix(r, 1) == QStringLiteral("已结账") ? QStringLiteral("c")
                    : w.JzGrid->textMatrix(r, 1).isEmpty()                 ? QStringLiteral("-")
                                                                           : QStringLiteral("o"));
        return out.join(QString());
    }
    // Balanced opening balances: assets 1000 = liabilities 400 + equity 600.
    void balancedOpening()
    {
        opening(QStringLiteral("1001"), 1000);
        opening(QStringLiteral("2001"), 400);
        opening(QStringLiteral("3001"), 600);
    }

    // Starts at 0 for each test, since GoogleTest builds a new fixture object for each, but it is
    // not reset between the cases of a loop.
    int m_ends = 0;
    core::ProgramEndHandler m_previousEnd;
};

TEST_P(FrmMonthEndTest, MonthCaptionAndStates)
{
    // The caption is the month after the last closed one, or the opening month if none is closed;
    // with December closed it runs on to "13". The fixed rows are the heading plus the months
    // before the opening: April gives 1 + 3 = 4.
    const struct {
        const char* name;
        int openingMonth;
        std::optional<int> lastClosed;
        QString caption;
        int fixedRows;
        QString states;
    } cases[] = {
        {"nothing closed", 1, std::nullopt, QStringLiteral("01"), 1, QStringLiteral("oooooooooooo")},
        {"opened in April, May closed", 4, 5, QStringLiteral("06"), 4, QStringLiteral("---ccooooooo")},
        {"year closed", 1, 12, QStringLiteral("13"), 1, QStringLiteral("cccccccccccc")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setPeriod(QDate(2024, c.openingMonth, 1), c.openingMonth, c.lastClosed);
        FrmMonthEnd& w = load();
        EXPECT_EQ(w.lblJZMonth->text(), c.caption);
        EXPECT_EQ(w.JzGrid->fixedRows(), c.fixedRows);
        EXPECT_EQ(states(w), c.states);
        EXPECT_EQ(w.JzGrid->textMatrix(6, 0), QStringLiteral("6 月份"));
        // Unloaded so that the next case gets a window loaded after its own setPeriod.
        ui::unload<FrmMonthEnd>();
    }
}

TEST_P(FrmMonthEndTest, TheBusinessMonthMustBeTheMonthToClose)
{
    FrmMonthEnd& w = load(); // month to close 1, business date in March
    w.WizardCMD_Click(2);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("当前工作月份与结账月份不符!")});
    // The refusal comes before the step changes, so the wizard is still on its first page.
    EXPECT_EQ(w.step(), 1);
}

TEST_P(FrmMonthEndTest, ChecksPassAndTheMonthCloses)
{
    // With February as the last closed month, March is the month to close and agrees with the
    // business date.
    setPeriod(QDate(2024, 1, 1), 1, 2);
    balancedOpening();
    // The first voucher debits 1001 and credits 5101 with 30; the second carries that 30 from 5101
    // to 3103. Revenue ends at zero, assets are 1000 + 30 = 1,030 and the other side is 400 + 600
    // + 30, so the equation holds.
    voucher(QDate(2024, 3, 5), 1, QStringLiteral("1001"), QStringLiteral("5101"), 30);
    voucher(QDate(2024, 3, 28), 2, QStringLiteral("5101"), QStringLiteral("3103"), 30);
    markPosted(2024, 3);
    FrmMonthEnd& w = load();
    w.WizardCMD_Click(2);
    EXPECT_EQ(w.LblZ1[0]->text(), QStringLiteral("1,030.00"));
    EXPECT_EQ(w.LblZ1[3]->text(), QStringLiteral("="));
    EXPECT_EQ(w.lblmsg->text(), QStringLiteral("信息：检查完成，没有发现错误！"));
    EXPECT_EQ(w.verdict(), QStringLiteral("SUCC"));
    w.WizardCMD_Click(2);
    ASSERT_EQ(w.step(), 3);
    // Answering No must leave the stored month at 2 and the window open, because the same window
    // is used again for Yes.
    dialogs->answer(ui::Answer::No, QStringLiteral("您确认要结账吗?"));
    w.WizardCMD_Click(3);
    EXPECT_EQ(jieZhangM().toInt(), 2);
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您确认要结账吗?"));
    w.WizardCMD_Click(3);
    EXPECT_EQ(jieZhangM().toInt(), 3);
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("成功完成 3 月份的结账工作!"));
    // A successful close unloads the window, so w must not be touched from here on; the next line
    // loads a new one, which reads the stored month 3 and shows 04.
    EXPECT_FALSE(ui::isLoaded<FrmMonthEnd>());
    EXPECT_EQ(load().lblJZMonth->text(), QStringLiteral("04"));
}

TEST_P(FrmMonthEndTest, FailedChecksKeepTheWizardOnStepTwo)
{
    setPeriod(QDate(2024, 1, 1), 1, 2);
    balancedOpening();
    voucher(QDate(2024, 3, 5), 1, QStringLiteral("1001"), QStringLiteral("5101"), 30); // revenue not carried
    FrmMonthEnd& w = load();
    w.WizardCMD_Click(2);
    // Without the carrying voucher, assets are 1,030 against 400 + 600 = 1,000. The balance of
    // 5101 is debit less credit, hence -30.
    EXPECT_EQ(w.LblZ1[3]->text(), QStringLiteral("<>"));
    EXPECT_EQ(w.lblmsg->text(), QStringLiteral("信息：成本、损益类科目(辅助核算)存在余额。\n5101余额:-30"));
    EXPECT_EQ(w.verdict(), QStringLiteral("Not Succ"));
    EXPECT_FALSE(w.WizardCMD[2]->isEnabled());
    // Calling the handler directly bypasses the disabled button, so this shows that the handler
    // itself holds the step as well.
    w.WizardCMD_Click(2);
    EXPECT_EQ(w.step(), 2);
}

// The window shows 03 as the month to close; before 完成 another workstation closes or reopens a
// month. Nothing is written; a month closed before makes the close say so, none closed any more
// ends it without a word. The window stays at step 3 either way.
TEST_P(FrmMonthEndTest, AMonthClosedElsewhereMeanwhileIsNotClosedAgain)
{
    // In each case March is the month to close when the window loads. The texts in said are those
    // that follow the confirmation question, which the comparison below puts in front.
    const struct {
        const char* name;
        int openingMonth;
        std::optional<int> lastClosed;
        const char* change; // by the other workstation
        QVariant lastClosedAfter;
        QStringList said;
    } cases[] = {
        {"none closed before, March closed meanwhile",
         3,
         std::nullopt,
         "UPDATE JZOption SET JieZhangM = 3",
         3,
         {QStringLiteral("结账月份不正确!")}},
        {"February closed before, March closed meanwhile",
         1,
         2,
         "UPDATE JZOption SET JieZhangM = 3",
         3,
         {QStringLiteral("结账月份不正确!")}},
        {"February closed before, every month reopened meanwhile", 1, 2, "UPDATE JZOption SET JieZhangM = NULL", QVariant(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setPeriod(QDate(2024, c.openingMonth, 1), c.openingMonth, c.lastClosed);
        FrmMonthEnd& w = load();
        w.WizardCMD_Click(2);
        w.WizardCMD_Click(2);
        ASSERT_EQ(w.step(), 3);
        // Opened only once step 3 is reached, so the change falls between the checks and the final
        // click. The closing step therefore has to compare the month with the database again.
        const std::unique_ptr<db::Connection> other = site().connect(accountName());
        qm::testing::locked(*other).execute(QString::fromLatin1(c.change));
        dialogs->answer(ui::Answer::Yes, QStringLiteral("您确认要结账吗?"));
        // Forgets the dialogs of the earlier steps, so the exact list below covers the final click
        // alone.
        dialogs->clearShown();
        w.WizardCMD_Click(3);
        EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("您确认要结账吗?")} + c.said);
        // A null QVariant also converts to 0, so comparing numbers alone would not tell NULL from
        // a stored 0.
        EXPECT_EQ(jieZhangM().isNull(), c.lastClosedAfter.isNull());
        EXPECT_EQ(jieZhangM().toInt(), c.lastClosedAfter.toInt());
        EXPECT_TRUE(ui::isLoaded<FrmMonthEnd>());
        EXPECT_EQ(w.step(), 3);
        ui::unload<FrmMonthEnd>();
    }
}

// The window opened with every voucher of March posted to the general ledger; before 完成 another
// workstation takes a posting back. Only numbered vouchers count.
TEST_P(FrmMonthEndTest, AVoucherUnpostedMeanwhileKeepsTheMonthOpen)
{
    // The first case clears both posting flags. The second leaves JiZhangFlag set, so JiZZFlag
    // alone must be enough to block the close. The third clears both too, but sets the number to
    // 0, which takes the voucher out of the count.
    const struct {
        const char* name;
        const char* change; // by the other workstation
        bool closes;
    } cases[] = {
        {"posting taken back", "UPDATE CerGather SET JiZhangFlag = 0, JiZhang = '', JiZZFlag = 0, JiZZ = '' WHERE CerID = 2",
         false},
        {"not carried into the general ledger", "UPDATE CerGather SET JiZZFlag = 0, JiZZ = '' WHERE CerID = 2", false},
        {"an unnumbered voucher", "UPDATE CerGather SET CerID = 0, JiZhangFlag = 0, JiZZFlag = 0 WHERE CerID = 2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own two vouchers and February as the last closed month, since an
        // earlier case may have changed both.
        clearVouchers();
        setPeriod(QDate(2024, 1, 1), 1, 2);
        // Both vouchers touch only 1001 and 3001, so no revenue or cost balance arises and the
        // checks pass without a carrying voucher.
        voucher(QDate(2024, 3, 5), 1, QStringLiteral("1001"), QStringLiteral("3001"), 30);
        voucher(QDate(2024, 3, 6), 2, QStringLiteral("1001"), QStringLiteral("3001"), 20);
        markPosted(2024, 3);
        FrmMonthEnd& w = load();
        w.WizardCMD_Click(2);
        w.WizardCMD_Click(2);
        ASSERT_EQ(w.step(), 3);
        const std::unique_ptr<db::Connection> other = site().connect(accountName());
        qm::testing::locked(*other).execute(QString::fromLatin1(c.change));
        dialogs->clearShown();
        dialogs->answer(ui::Answer::Yes, QStringLiteral("您确认要结账吗?"));
        w.WizardCMD_Click(3);
        EXPECT_EQ(dialogs->texts().last(),
                  c.closes ? QStringLiteral("成功完成 3 月份的结账工作!") : QStringLiteral("本月存在未记总账凭证!"));
        EXPECT_EQ(jieZhangM().toInt(), c.closes ? 3 : 2);
        EXPECT_EQ(ui::isLoaded<FrmMonthEnd>(), !c.closes);
        // After the case that closes, the window has already gone, so this call then finds none
        // loaded.
        ui::unload<FrmMonthEnd>();
    }
}

// The window showed 03 as the month to close; another workstation closes or reopens a month before
// 反记账: un-posting March then would leave a closed month without its postings. Refused whole.
TEST_P(FrmMonthEndTest, UnpostingAMonthThatIsNoLongerShownIsRefused)
{
    // March is shown because February, month 2, was the last closed. The new values 3, 1 and NULL
    // all differ from that, so later and earlier months are refused alike.
    const struct {
        const char* name;
        const char* change;
        int lastClosedAfter; // 0: none
    } cases[] = {
        {"March closed meanwhile", "UPDATE JZOption SET JieZhangM = 3", 3},
        {"February reopened meanwhile", "UPDATE JZOption SET JieZhangM = 1", 1},
        {"every month reopened meanwhile", "UPDATE JZOption SET JieZhangM = NULL", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearVouchers();
        setPeriod(QDate(2024, 1, 1), 1, 2);
        voucher(QDate(2024, 3, 5), 1, QStringLiteral("1001"), QStringLiteral("3001"), 30);
        markPosted(2024, 3);
        FrmMonthEnd& w = load();
        ASSERT_EQ(w.lblJZMonth->text(), QStringLiteral("03"));
        const std::unique_ptr<db::Connection> other = site().connect(accountName());
        qm::testing::locked(*other).execute(QString::fromLatin1(c.change));
        dialogs->clearShown();
        dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要把 03 月份进行反记账吗?"));
        w.cmdUnpost_Click();
        EXPECT_EQ(dialogs->texts().last(), QStringLiteral("反记账失败! <结账月份不正确!>"));
        EXPECT_EQ(m_ends, 0);
        // The ledger row, the voucher flags and the CerCheck mark are checked separately, because
        // a partly undone posting would show in just one of them.
        EXPECT_EQ(count(QStringLiteral("ZhongZhang")), 1);
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM CerGather WHERE JiZhangFlag = 1 AND JiZZFlag = 1")).toInt(), 1);
        EXPECT_EQ(value(QStringLiteral("SELECT JiZhang FROM CerCheck")).toInt(), 1);
        EXPECT_EQ(jieZhangM().toInt(), c.lastClosedAfter);
        EXPECT_EQ(jieZhangM().isNull(), c.lastClosedAfter == 0);
        ui::unload<FrmMonthEnd>();
    }
}

TEST_P(FrmMonthEndTest, UnpostingAsksThenEndsTheProgram)
{
    setPeriod(QDate(2024, 1, 1), 1, 2);
    voucher(QDate(2024, 3, 5), 1, QStringLiteral("1001"), QStringLiteral("3001"), 30);
    markPosted(2024, 3);
    FrmMonthEnd& w = load();
    // isVisibleTo tells whether the button would show if the window did, so the window need not be
    // on screen. A double-click on the month label toggles the button.
    EXPECT_FALSE(w.cmdUnpost->isVisibleTo(&w));
    w.lblJZMonth_DblClick();
    EXPECT_TRUE(w.cmdUnpost->isVisibleTo(&w));
    w.lblJZMonth_DblClick();
    EXPECT_FALSE(w.cmdUnpost->isVisibleTo(&w));

    dialogs->answer(ui::Answer::No, QStringLiteral("您真的要把 03 月份进行反记账吗?"));
    w.cmdUnpost_Click();
    EXPECT_EQ(count(QStringLiteral("ZhongZhang")), 1);
    EXPECT_EQ(m_ends, 0);

    dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要把 03 月份进行反记账吗?"));
    w.cmdUnpost_Click();
    EXPECT_EQ(count(QStringLiteral("ZhongZhang")), 0);
    // Un-posting March also moves the last closed month back from 2 to 1.
    EXPECT_EQ(jieZhangM().toInt(), 1);
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("反记账成功! 将退出程序!  请重新登录系统......"));
    EXPECT_EQ(m_ends, 1);
}

TEST_P(FrmMonthEndTest, AFailedUnpostingSaysWhyAndKeepsRunning)
{
    setPeriod(QDate(2024, 1, 1), 1, 2);
    voucher(QDate(2024, 3, 5), 1, QStringLiteral("1001"), QStringLiteral("3001"), 30);
    markPosted(2024, 3);
    FrmMonthEnd& w = load();
    // Removed after the window has loaded, so the failure arises during the un-posting itself. The
    // ledger row must survive it and the program must not be ended.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM JZOption"));
    dialogs->answer(ui::Answer::Yes);
    w.cmdUnpost_Click();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("反记账失败! <建账参数错误!>"));
    EXPECT_EQ(count(QStringLiteral("ZhongZhang")), 1);
    EXPECT_EQ(m_ends, 0);
}

} // namespace

// TEST_P bodies run only for an instantiated suite; without this line none of the tests above
// would run.
QM_INSTANTIATE_ENGINES(FrmMonthEndTest);

} // namespace qm::closing::testing
