/*
 * Covers the opening of the books: the checks on opening balances, the launcher that offers the
 * opening and the wizard that carries it out. Some tests call OpeningChecks directly; the wizard
 * tests run the same kind of check with CheckCMD1_Click, which has to pass before the wizard
 * leaves step 1. The opening is then finished with JzCMD2_Click on step 2 or WizardCMD_Click(3)
 * from step 1. Success stores the date and month in JZOption and asks for the program to end,
 * which the fixture counts.
 */
#include "closing/period/FrmJianZhangWizard.h"
#include "platform/testing/LockedWrites.h"
#include "closing/period/FrmNCJZ.h"
#include "closing/period/OpeningChecks.h"
#include "closing/tests/PeriodFixture.h"
#include "core/PeriodGuard.h"
#include "core/ProgramEnd.h"
#include "core/SignInContext.h"
#include "platform/ui/WindowRegistry.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qm::closing::testing {

namespace {

class OpeningWizardTest : public PeriodTest {
protected:
    void SetUp() override
    {
        PeriodTest::SetUp();
        // Finishing the opening ends the program; counting the request keeps the test process
        // alive.
        m_previousEnd = core::setProgramEndHandler([this] { ++m_ends; });
    }
    void TearDown() override
    {
        core::setProgramEndHandler(m_previousEnd);
        PeriodTest::TearDown();
    }
    // Assets 1000 = liabilities 400 + equity 600, so debits equal credits and the equation holds
    // too.
    void balanced()
    {
        opening(QStringLiteral("1001"), 1000);
        opening(QStringLiteral("2001"), 400);
        opening(QStringLiteral("3001"), 600);
    }
    // Not a pure read: a run also deletes empty rows from CateQCSurplus, and those writes stay
    // even when the checks fail.
    OpeningCheckOutcome check(int month) { return OpeningChecks(db()).run(month); }
    core::PeriodRow period() { return core::PeriodGuard(db()).read(); }

    int m_ends = 0;
    core::ProgramEndHandler m_previousEnd;
};

TEST_P(OpeningWizardTest, DirectionAndEquationOfTheOpeningMonth)
{
    // Debit 1000 against credit 999.99 leaves 0.01, so a single cent is enough for both findings.
    opening(QStringLiteral("1001"), 1000);
    opening(QStringLiteral("2001"), 999.99);
    const OpeningCheckOutcome off = check(1);
    EXPECT_EQ(off.findings, QStringLiteral("余额方向平衡检查 × 借(1000) ≠ 贷(999.99)  相差(0.01)\n"
                                           "期末余额恒等式不平! 相差(0.01)\n"));
    EXPECT_FALSE(off.equal);
    EXPECT_FALSE(off.passed());
    // For month 1 the start of the year is not checked separately, so its figure stays unset.
    EXPECT_FALSE(off.yearAssets);

    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CateQCSurplus"));
    balanced();
    // A run writes to the table it reads, so the second pass shows that repeating it does not
    // change the totals.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const OpeningCheckOutcome even = check(1);
        EXPECT_TRUE(even.passed());
        EXPECT_EQ(OpeningChecks::amountText(even.assets), QStringLiteral("1000.00"));
        EXPECT_EQ(OpeningChecks::amountText(even.liabilities), QStringLiteral("400.00"));
        EXPECT_EQ(OpeningChecks::amountText(even.equity), QStringLiteral("600.00"));
    }
}

TEST_P(OpeningWizardTest, ACostBalanceDeepDownFailsTheStep)
{
    balanced();
    addAccount({QStringLiteral("5201"), QStringLiteral("财务费用"), {}, false});
    addAccount({QStringLiteral("5201-01"), QStringLiteral("利息"), {}, false});
    addAccount({QStringLiteral("5201-01-01"), QStringLiteral("借款利息"), {}});
    // Only the third level holds an amount, and on an auxiliary item. The equation still counts as
    // equal, yet the step fails for the cost balance alone.
    opening(QStringLiteral("5201-01-01"), 0.01, 1, QStringLiteral("xmhs_ID"), QStringLiteral("7"));
    const OpeningCheckOutcome outcome = check(1);
    EXPECT_TRUE(outcome.equal);
    EXPECT_EQ(outcome.findings, QStringLiteral("期末成本、损益余额为零: ×  绝对值之和为(0.01) \n"));
}

TEST_P(OpeningWizardTest, AfterJanuaryTheStartOfTheYearIsCheckedToo)
{
    balanced();
    // Year-start assets are the opening balance less the year's debits: 1000 - 200 = 800. Against
    // 1000 on the other side that gives the -200 below, while the opening balances themselves stay
    // even.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CateQCSurplus SET DebitSum = 200 WHERE Code = '1001'"));
    // Month 0 is treated like a month after January; only the check for month 1 below passes with
    // the same rows.
    for (int month : {0, 4}) {
        SCOPED_TRACE(month);
        const OpeningCheckOutcome outcome = check(month);
        ASSERT_TRUE(outcome.yearAssets);
        EXPECT_EQ(OpeningChecks::amountText(*outcome.yearAssets), QStringLiteral("800.00"));
        EXPECT_FALSE(outcome.equal);
        EXPECT_EQ(outcome.findings, QStringLiteral("年初余额恒等式不平! 相差(-200)\n"));
    }
    EXPECT_TRUE(check(1).passed());
}

TEST_P(OpeningWizardTest, RollUpRemovesEmptyRowsAndKeepsItsWritesWhenTheChecksFail)
{
    opening(QStringLiteral("1001"), 1000);
    // This zero row must be gone after the run although the lone 1000 makes the checks fail, so a
    // failure does not undo the clean-up.
    opening(QStringLiteral("1002-01"), 0);
    EXPECT_FALSE(check(1).passed());
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM CateQCSurplus WHERE Code = '1002-01'")).toInt(), 0);
}

TEST_P(OpeningWizardTest, LauncherOffersTheOpeningOnlyWhileTheBooksAreNotOpened)
{
    // What counts is the opening date, not the month: a row with month 5 but no date is still
    // offered, and a missing row reads as month 0.
    const struct {
        const char* name;
        bool row;
        std::optional<QDate> opened;
        int month;
        bool offered;
    } cases[] = {
        {"no row", false, std::nullopt, 0, true},
        {"month chosen", true, std::nullopt, 5, true},
        {"opened", true, QDate(2024, 1, 1), 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.row)
            setPeriod(c.opened, c.month, std::nullopt);
        else
            removePeriod();
        FrmNCJZ& launcher = ui::form<FrmNCJZ>();
        EXPECT_EQ(launcher.JzCMD[0]->isEnabled(), c.offered);
        EXPECT_EQ(launcher.openingMonth(), c.month);
        ui::unload<FrmNCJZ>();
    }
}

TEST_P(OpeningWizardTest, OpeningInTheChosenMonth)
{
    // A month without a date means that the month is chosen but the books are not yet opened.
    setPeriod(std::nullopt, 4, std::nullopt);
    gWorkDate = QDate(2024, 6, 15);
    balanced();
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CateQCSurplus SET JZMonth = 4"));
    FrmJianZhangWizard& w = ui::form<FrmJianZhangWizard>();
    w.JzMonth = 4;
    // A chosen month fixes the date to its first day and locks it, whatever the business date of
    // 15 June says.
    EXPECT_EQ(w.DtpJzrq->date(), QDate(2024, 4, 1));
    EXPECT_FALSE(w.DtpJzrq->isEnabled());
    w.WizardCMD_Click(2);
    EXPECT_EQ(w.step(), 1); // no check passed yet
    w.CheckCMD1_Click();
    EXPECT_EQ(w.verdict(), QStringLiteral("SUCC"));
    EXPECT_EQ(w.lblmsg->text(), QStringLiteral("信息：检查完成，没有发现错误！"));
    EXPECT_EQ(w.LblZ1[7]->text(), QStringLiteral("1000.00"));
    w.WizardCMD_Click(2);
    ASSERT_EQ(w.step(), 2);
    // The month is already settled, so step 2 does not ask for it; without a stored row the box is
    // visible.
    EXPECT_FALSE(w.TxtJzMonth2->isVisibleTo(&w));
    w.JzCMD2_Click();
    EXPECT_EQ(period().JianZhang, QDate(2024, 4, 1));
    EXPECT_EQ(period().JianZhangM, 4);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("建账成功!将退出程序,请重入系统...")});
    EXPECT_EQ(m_ends, 1);
}

TEST_P(OpeningWizardTest, FinishingFromStepOneWithoutARowInsertsIt)
{
    removePeriod();
    balanced();
    FrmJianZhangWizard& w = ui::form<FrmJianZhangWizard>();
    // With no row there is no chosen month, so the date starts at the business date and can be
    // edited.
    EXPECT_EQ(w.DtpJzrq->date(), gWorkDate);
    EXPECT_TRUE(w.DtpJzrq->isEnabled());
    w.CheckCMD1_Click();
    dialogs->answer(ui::Answer::No, QStringLiteral("您确认要开始建账吗?"));
    // Finishing directly from step 1 asks first. No must leave the table empty; Yes inserts the
    // row, with month 1 since none was entered.
    w.WizardCMD_Click(3);
    EXPECT_EQ(count(QStringLiteral("JZOption")), 0);
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您确认要开始建账吗?"));
    w.WizardCMD_Click(3);
    EXPECT_EQ(period().JianZhang, gWorkDate);
    EXPECT_EQ(period().JianZhangM, 1);
    EXPECT_EQ(m_ends, 1);
}

TEST_P(OpeningWizardTest, ABadMonthIsRefusedAndTheWizardStays)
{
    removePeriod();
    balanced();
    FrmJianZhangWizard& w = ui::form<FrmJianZhangWizard>();
    w.CheckCMD1_Click();
    w.WizardCMD_Click(2);
    EXPECT_TRUE(w.TxtJzMonth2->isVisibleTo(&w));
    // 13 is the first value above the allowed range of 1 to 12.
    w.TxtJzMonth2->setText(QStringLiteral("13"));
    w.JzCMD2_Click();
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("建账月份应为1至12!")});
    EXPECT_EQ(count(QStringLiteral("JZOption")), 0);
    // The buttons must be usable after the refusal, so that the month can be corrected and tried
    // again.
    EXPECT_TRUE(w.JzCMD2->isEnabled());
    EXPECT_TRUE(w.WizardCMD[0]->isEnabled());
    EXPECT_EQ(m_ends, 0);
}

} // namespace

// Supplies the parameters for the TEST_P bodies above, which would not run without it.
QM_INSTANTIATE_ENGINES(OpeningWizardTest);

} // namespace qm::closing::testing
