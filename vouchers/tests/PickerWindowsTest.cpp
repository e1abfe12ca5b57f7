// The voucher sheet's own modal windows, shown through the default pickers and answered by keys:
// the bank bill number dialog and the standard-summary list.

#include "common/pickers/FrmSummary.h"
#include "platform/testing/LockedWrites.h"
#include "vouchers/common/VoucherPickers.h"
#include "vouchers/sheet/FrmCerYHZ.h"
#include "vouchers/tests/VoucherFixture.h"

#include "platform/testing/WindowCleanup.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace qm::vouchers {
namespace {

// Runs the voucher pickers' modal windows for real and checks what they hand back. Each test first
// queues its user's actions, then makes a picker call that blocks until those actions close the
// window, and compares the returned value. Windows may stay loaded between calls within a test, so
// teardown removes them.
class PickerWindowsTest : public testing::VoucherTest {
protected:
    void TearDown() override
    {
        qm::testing::unloadEveryWindow();
        // Deferred deletions wait for an event loop, which is not running here; sending them now
        // destroys the windows before the base fixture is torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        VoucherTest::TearDown();
    }

    // Runs `user` once the modal window `W` is up, as the user who answers it.
    template <class W>
    void whenShown(std::function<void(W&)> user)
    {
        // The zero timer fires inside the modal window's own event loop, so this must be called
        // before the picker. The lambda copies `user` because this method has returned by then.
        QTimer::singleShot(0, [user] {
            auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            user(*window);
        });
    }
};

TEST_P(PickerWindowsTest, BankBillNumberDialogTakesThirtyCharactersAndClosesOnlyThroughOK)
{
    whenShown<FrmCerYHZ>([](FrmCerYHZ& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("银行辅助账"));
        EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(d.txtPJHM->text(), QStringLiteral("0012"));
        d.txtPJHM->clear();
        // One character over the limit: of 31 nines typed, 30 come back from the picker.
        QTest::keyClicks(d.txtPJHM, QString(31, u'9'));
        QTest::keyClick(d.txtPJHM, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(d.txtPJHM, Qt::Key_Return);
    });
    EXPECT_EQ(defaultVoucherPickers().askBankBillNumber(QStringLiteral("0012")), QString(30, u'9'));
    EXPECT_FALSE(ui::isLoaded<FrmCerYHZ>());

    whenShown<FrmCerYHZ>([](FrmCerYHZ& d) { d.cmdOK->click(); });
    EXPECT_EQ(defaultVoucherPickers().askBankBillNumber(QString()), QString());
}

TEST_P(PickerWindowsTest, SummaryListChoosesByTypeAheadAndStaysLoaded)
{
    // Stored untidy on purpose: the list shows 'sk' as SK and the padded summary without its
    // blanks.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO IDSummary (IDSum, ZJM, Summary) VALUES (1, 'sk', ' 收款 '), (2, 'fk', '付款'), "
                       "(3, NULL, '转账')"));
    whenShown<common::FrmSummary>([](common::FrmSummary& list) {
        EXPECT_TRUE(list.button(QStringLiteral("xz"))->isEnabled());
        EXPECT_FALSE(list.button(QStringLiteral("clo"))->isEnabled());
        EXPECT_FALSE(list.button(QStringLiteral("del"))->isEnabled());
        ASSERT_EQ(list.Grid->rows(), 4);
        EXPECT_EQ(list.Grid->textMatrix(1, 1), QStringLiteral("SK"));
        EXPECT_EQ(list.Grid->textMatrix(1, 2), QStringLiteral("收款"));
        // F matches 'fk', which moves the current row from the first summary to row 2.
        QTest::keyClick(list.Grid, Qt::Key_F);
        EXPECT_EQ(list.Grid->row(), 2);
        QTest::keyClick(list.Grid, Qt::Key_Return);
    });
    EXPECT_EQ(defaultVoucherPickers().chooseSummary(), QStringLiteral("付款"));
    ASSERT_TRUE(ui::isLoaded<common::FrmSummary>());

    whenShown<common::FrmSummary>([](common::FrmSummary& list) {
        EXPECT_EQ(list.Grid->row(), 2); // as it was left
        // Row 3 has a NULL ZJM, so the digit cannot be matching on that column.
        QTest::keyClick(list.Grid, Qt::Key_3);
        EXPECT_EQ(list.Grid->row(), 3);
        QTest::keyClick(list.Grid, Qt::Key_Escape);
    });
    EXPECT_EQ(defaultVoucherPickers().chooseSummary(), std::nullopt);
    // The same window chose a row in the first run, so Escape must not leave that choice standing.
    EXPECT_FALSE(ui::form<common::FrmSummary>().Selected);
}

TEST_P(PickerWindowsTest, EmptySummaryListChoosesNothing)
{
    // With no summaries the command must still close the window, or chooseSummary would never
    // return.
    whenShown<common::FrmSummary>([](common::FrmSummary& list) { list.ToolBar_ButtonClick(QStringLiteral("xz")); });
    EXPECT_EQ(defaultVoucherPickers().chooseSummary(), std::nullopt);
}

QM_INSTANTIATE_ENGINES(PickerWindowsTest);

} // namespace
} // namespace qm::vouchers
