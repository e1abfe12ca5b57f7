// The general ledger window offscreen: opened from its list-bar key through its conditions, its
// account list of first-level accounts, the unopened books and a vanished account, the query
// button that unloads its conditions after each use, and the finder offered from three accounts.

#include "books/BookDesk.h"
#include "platform/testing/LockedWrites.h"
#include "books/BookProcedures.h"
#include "books/conditions/FrmZhongZhangCX.h"
#include "books/general/FrmZhongZhangMain.h"
#include "books/tests/LedgerFixture.h"

#include "accounts/chart/frmFind_Cate.h"
#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace qm::books {
namespace {

// Drives the general ledger window and its conditions dialog through their controls and reads the
// grid back column by column. Modal windows block the caller, so a test queues its clicks with a
// zero timer before the call that opens the window. SetUp gives 1002 an opening of 500 and a March
// posting of 100/40, hence the balance of 560 looked for in both tests.
class GeneralLedgerWindowTest : public testing::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        registerBookProcedures();
        opening(QStringLiteral("1002"), 500);
        qm::testing::locked(db()).execute(
            QStringLiteral(
                "INSERT INTO ZhongZhang (JiZhangRQ, Summary, ClassCate, Debit, Credit) VALUES (?, '1-2', '1002', 100, 40)"),
            {QDate(2024, 3, 15)});
    }
    // Starts at row 1, below the headings. A grid without entries still has one blank row, so
    // "nothing shown" reads as a list with one empty string.
    static QStringList column(const ui::FlexGrid& grid, int c)
    {
        QStringList out;
        for (int r = 1; r < grid.rows(); ++r)
            out << grid.textMatrix(r, c);
        return out;
    }
};

TEST_P(GeneralLedgerWindowTest, TheListBarKeyShowsTheConditionsThenTheLedger)
{
    // Set only once the ledger window is up. A failed ASSERT inside a timer leaves just that
    // lambda, so the flag proves the inner steps were reached.
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<FrmZhongZhangCX*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("总账查询 <条件>"));
        dialog->TxtZBCate[0]->setText(QStringLiteral("10"));
        dialog->startDate->setCurrentIndex(0);
        // Queued before the confirming click, because the ledger window that follows runs modally
        // and would leave no chance to queue it afterwards.
        QTimer::singleShot(0, [&shown] {
            auto* w = qobject_cast<FrmZhongZhangMain*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            shown = true;
            EXPECT_EQ(w->CateCombo->count(), 3) << "1001, 1002 and 10021: first-level accounts beginning with 10";
            EXPECT_EQ(w->CateCombo->itemText(1), QStringLiteral("1002 银行存款"));
            EXPECT_EQ(column(*w->Grid, 1), QStringList{QString()}) << "1001 has nothing";
            // Choosing another account is enough to refill the grid; no button is pressed.
            w->CateCombo->setCurrentIndex(1);
            EXPECT_EQ(column(*w->Grid, 1), (QStringList{"期初余额", "1-2", "本月合计", "本年累计"}));
            EXPECT_EQ(column(*w->Grid, 6), (QStringList{"500.00", "560.00", "560.00", "560.00"}));
            EXPECT_EQ(w->Grid->textMatrix(3, 0), QStringLiteral("2024年3月31日"));
            // Closing ends the modal loop, which lets openGeneralLedger return to the test.
            w->ToolBar_ButtonClick(QStringLiteral("close"));
        });
        dialog->ZWCMD[0]->click();
    });
    openGeneralLedger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(ui::isLoaded<FrmZhongZhangMain>());
    EXPECT_TRUE(ui::isLoaded<FrmZhongZhangCX>()) << "the general ledger leaves its conditions loaded";

    // The second pass presses the other button: the dialog kept from the first pass is now
    // unloaded, and no ledger window opens.
    QTimer::singleShot(0, [] { qobject_cast<FrmZhongZhangCX*>(QApplication::activeModalWidget())->ZWCMD[1]->click(); });
    openGeneralLedger();
    EXPECT_FALSE(ui::isLoaded<FrmZhongZhangCX>());
    EXPECT_FALSE(ui::isLoaded<FrmZhongZhangMain>());
}

TEST_P(GeneralLedgerWindowTest, QueryUnloadsItsConditionsAndMissingBooksOrAccountsSaySo)
{
    FrmZhongZhangMain& w = ui::form<FrmZhongZhangMain>();
    w.RefCateList({QStringLiteral("1002"), 3, 3});
    EXPECT_EQ(column(*w.Grid, 6).last(), QStringLiteral("560.00"));

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<FrmZhongZhangCX*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->TxtZBCate[0]->setText(QStringLiteral("2202"));
        dialog->ZWCMD[0]->click();
    });
    w.ToolBar_ButtonClick(QStringLiteral("query"));
    EXPECT_EQ(w.CateCombo->currentText(), QStringLiteral("2202 应付账款"));
    EXPECT_FALSE(ui::isLoaded<FrmZhongZhangCX>());

    // The account disappears while it is still selected in the list, so the refresh has to report
    // it and blank the grid.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM Category WHERE Code = '2202'"));
    w.ToolBar_ButtonClick(QStringLiteral("ref"));
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("科目不存在!")});
    EXPECT_EQ(column(*w.Grid, 1), QStringList{QString()});

    // Two accounts: the finder is not offered.
    w.RefCateList({QStringLiteral("100"), 1, 3});
    EXPECT_EQ(w.CateCombo->count(), 3);
    // Codes match by their beginning: 1002 takes in 1002 and 10021, while 100 above also takes in
    // 1001 and so lists three.
    w.RefCateList({QStringLiteral("1002"), 1, 3});
    w.FindCMD_Click();
    EXPECT_FALSE(ui::isLoaded<accounts::frmFind_Cate>());

    // The window is unloaded so that the next form call builds a new one against books without a
    // period, and the earlier message is cleared so that only the new one is compared.
    ui::unload<FrmZhongZhangMain>();
    removePeriod();
    dialogs->clearShown();
    ui::form<FrmZhongZhangMain>().RefCateList({QStringLiteral("1002"), 3, 3});
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("本帐套未建账!")});
}

QM_INSTANTIATE_ENGINES(GeneralLedgerWindowTest);

} // namespace
} // namespace qm::books
