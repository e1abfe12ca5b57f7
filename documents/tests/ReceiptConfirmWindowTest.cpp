/*
 * Drives the receipt confirmation window, its refund variant and the receipt query window through
 * their toolbar keys, on rows that the tests insert themselves. An answer is queued in dialogs
 * before the key press that raises its question, and dialogs.texts() then gives what was shown, in
 * order. Some tests change Receipt with direct SQL after the window has read its list, so that
 * screen and table disagree when the command runs. Outcomes are read from both sides: the grid for
 * what the user sees, Receipt.IsPrint for what was stored.
 */
#include "core/SignInContext.h"
#include "platform/testing/LockedWrites.h"
#include "documents/receipts/FrmSJQR.h"
#include "documents/receipts/FrmSJQuery.h"
#include "documents/receipts/FrmTuiKuanQR.h"
#include "documents/tests/DocumentWindowsFixture.h"
#include "documents/tests/ReceiptRows.h"
#include "platform/db/RecordWrite.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace qm::documents {
namespace {

using testing::DocumentWindowsTest;
using testing::insertReceiptRow;
using testing::ReceiptRow;

class ReceiptConfirmWindowTest : public DocumentWindowsTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the insert below already needs db().
        DocumentWindowsTest::SetUp();
        // The windows take their date range from this global: 20 March 2024 makes them open on 1
        // March to 20 March, which the start-state test checks.
        gWorkDate = QDate(2024, 3, 20);
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO IDWldw (ID, Name, Zjm) VALUES (1, '华东公司', 'HDGS'), (2, '北方公司', 'BFGS')"));
    }
    void TearDown() override
    {
        // gWorkDate outlives the test object, so it goes back to a null date and no later test
        // inherits March 2024.
        gWorkDate = QDate();
        DocumentWindowsTest::TearDown();
    }
    static void press(ui::KeyedToolBar* bar, const char* key) { bar->button(QString::fromLatin1(key))->trigger(); }
    // IsPrint is the stored confirmation: 1 once the row is confirmed, 0 again after it is
    // withdrawn. Reading the table shows the write itself, whatever the grid displays.
    int printed(const char* number)
    {
        return this->number(QStringLiteral("SELECT IsPrint FROM Receipt WHERE PJHM = ?"), {QString::fromLatin1(number)});
    }
};

// Both settings open on the filter page with 未确认, empty boxes, the business month and a grid
// holding its header and one empty row; both commands report the empty list, and nothing prints.
TEST_P(ReceiptConfirmWindowTest, StartStateOfBothSettings)
{
    struct Case {
        const char* name;
        std::function<FrmSJQR&()> open;
        const char* caption;
        const char* confirmCaption;
    };
    // Both lambdas return FrmSJQR&, so the refund window is handled through its base class and one
    // loop body checks the two settings.
    const Case cases[] = {{"receipts", []() -> FrmSJQR& { return ui::form<FrmSJQR>(); }, "业务收款确认", "收款确认"},
                          {"refunds", []() -> FrmSJQR& { return ui::form<FrmTuiKuanQR>(); }, "退款确认", "退款确认"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // dialogs keeps collecting texts within a test; without this the second case would also
        // see the two messages of the first.
        dialogs.clearShown();
        FrmSJQR& w = c.open();
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(w.TB->button(QStringLiteral("SKQR"))->text(), QString::fromUtf8(c.confirmCaption));
        EXPECT_EQ(w.St->currentIndex(), 0);
        EXPECT_TRUE(w.opNo[0]->isChecked());
        EXPECT_TRUE(w.tPJHM->text().isEmpty() && w.txtSDDW->text().isEmpty());
        EXPECT_EQ(w.dtpKS->date(), QDate(2024, 3, 1));
        EXPECT_EQ(w.dtpJS->date(), QDate(2024, 3, 20));
        EXPECT_EQ(w.Grid->rows(), 2);
        EXPECT_EQ(column(*w.Grid, 0, 0), (QStringList{"收据编号", QString()}));
        EXPECT_EQ(w.Grid->textMatrix(0, 7), QStringLiteral("确认"));
        // No answer is queued for these two presses: on an empty list the commands only report and
        // never reach their yes/no question.
        press(w.TB, "SKQR");
        press(w.TB, "CancelQR");
        EXPECT_EQ(dialogs.texts(), (QStringList{"没有要确认的记录！", "没有要取消的记录！"}));
        press(w.TB, "close");
    }
}

// A refund is confirmed on Yes only, leaves the list at once, is refused as confirmed in the
// other list and withdrawn there; nothing prints for refunds.
TEST_P(ReceiptConfirmWindowTest, RefundConfirmedOnYesAndWithdrawn)
{
    // The values are positional: number, kind (2 is a refund), partner, date, amount, IsPrint,
    // void flag, voucher number, MKJS. What is left out, as in the next row, takes the defaults of
    // ReceiptRow.
    insertReceiptRow(db(), {"TK24030001", 2, 1, "2024-03-05", "80", 0, 0, "202403-1", 1});
    insertReceiptRow(db(), {"0000101"});
    FrmTuiKuanQR& w = ui::form<FrmTuiKuanQR>();
    press(w.TB, "Query");
    EXPECT_EQ(w.St->currentIndex(), 1);
    ASSERT_EQ(column(*w.Grid, 0), QStringList{"TK24030001"}) << "a vouchered refund is listed, a receipt is not";
    // After No the row must stay listed, because the second press below works on the same row
    // without a new query.
    dialogs.answer(ui::Answer::No, QStringLiteral("是否确认当前收款记录?"));
    press(w.TB, "SKQR");
    EXPECT_EQ(printed("TK24030001"), 0);
    dialogs.answer(ui::Answer::Yes, QStringLiteral("是否确认当前收款记录?"));
    press(w.TB, "SKQR");
    EXPECT_EQ(printed("TK24030001"), 1);
    // A grid without records keeps one blank row under its header, so an empty list reads as one
    // empty string and not as an empty QStringList.
    EXPECT_EQ(column(*w.Grid, 0), QStringList{QString()});
    EXPECT_EQ(w.St->currentIndex(), 1) << "the page does not change";

    // opNo[1] switches to the confirmed rows, but the list follows only at the next Query.
    w.opNo[1]->setChecked(true);
    press(w.TB, "Query");
    // The row is already confirmed, so this press is refused without a question and needs no
    // queued answer.
    press(w.TB, "SKQR");
    dialogs.answer(ui::Answer::Yes, QStringLiteral("是否取消当前确认记录?"));
    press(w.TB, "CancelQR");
    EXPECT_EQ(printed("TK24030001"), 0);
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"是否确认当前收款记录?", "是否确认当前收款记录?", "当前收款记录已被确认！", "是否取消当前确认记录?"}));
}

// The write stands on the listed state: a refund voided meanwhile is not confirmed, a receipt
// vouchered or withdrawn meanwhile not withdrawn; the list is read again and says why.
TEST_P(ReceiptConfirmWindowTest, ChangesMadeMeanwhileWin)
{
    insertReceiptRow(db(), {"TK24030001", 2});
    insertReceiptRow(db(), {"0000101", 1, 1, "2024-03-20", "100", 1});
    insertReceiptRow(db(), {"0000102", 1, 1, "2024-03-20", "100", 1});

    FrmTuiKuanQR& refunds = ui::form<FrmTuiKuanQR>();
    press(refunds.TB, "Query");
    // The refund is voided after Query, so the window still shows it as open and still asks; only
    // the write finds out.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Receipt SET ZF = 1 WHERE PJHM = 'TK24030001'"));
    dialogs.answer(ui::Answer::Yes);
    press(refunds.TB, "SKQR");
    EXPECT_EQ(printed("TK24030001"), 0);
    EXPECT_EQ(column(*refunds.Grid, 0), QStringList{QString()});
    ui::unload<FrmTuiKuanQR>();

    FrmSJQR& receipts = ui::form<FrmSJQR>();
    receipts.opNo[1]->setChecked(true);
    press(receipts.TB, "Query");
    ASSERT_EQ(column(*receipts.Grid, 0), (QStringList{"0000101", "0000102"}));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Receipt SET IsPrint = 0 WHERE PJHM = '0000102'"));
    // Two answers are queued at once, one for each CancelQR press below.
    dialogs.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    // Row 0 is the header, so row 2 is the second record, 0000102, whose confirmation was just
    // withdrawn behind the window.
    receipts.Grid->setRow(2);
    press(receipts.TB, "CancelQR");
    ASSERT_EQ(column(*receipts.Grid, 0), QStringList{"0000101"});
    // Only 0000101 is left in the list after the re-read, so the next CancelQR acts on it without
    // selecting a row. With a voucher it no longer belongs to the receipts window, hence the blank
    // list afterwards.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Receipt SET CerHM = '202403-7', Flag = 1 WHERE PJHM = '0000101'"));
    press(receipts.TB, "CancelQR");
    EXPECT_EQ(printed("0000101"), 1) << "a vouchered receipt keeps its confirmation";
    EXPECT_EQ(column(*receipts.Grid, 0), QStringList{QString()});
    EXPECT_EQ(dialogs.texts(), (QStringList{"是否确认当前收款记录?", "没有要确认的记录！", "是否取消当前确认记录?",
                                            "当前收款记录还未确认，不得取消！", "是否取消当前确认记录?", "没有要取消的记录！"}));
}

// The confirmation goes to the row as listed: a refund another workstation deleted and registered
// again under its number, for another amount, is refused with the changed-record text and the
// list shows it as stored.
TEST_P(ReceiptConfirmWindowTest, ARowReplacedSinceTheListIsNotConfirmed)
{
    insertReceiptRow(db(), {"TK24030001", 2, 1, "2024-03-20", "100"});
    FrmTuiKuanQR& w = ui::form<FrmTuiKuanQR>();
    press(w.TB, "Query");
    // Only the amount moves, from 100 to 160. Number and state still fit, so a write that looked
    // at those alone would confirm an amount the user never saw.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Receipt SET JinE = 160 WHERE PJHM = 'TK24030001'"));
    dialogs.answer(ui::Answer::Yes, QStringLiteral("是否确认当前收款记录?"));
    press(w.TB, "SKQR");
    EXPECT_EQ(printed("TK24030001"), 0);
    EXPECT_EQ(dialogs.texts(), (QStringList{"是否确认当前收款记录?", db::StaleRecord::defaultMessage()}));
    EXPECT_EQ(column(*w.Grid, 3), QStringList{"160"}) << "the list as stored now";
}

// The query opens on its conditions and shows its result on 结果, amounts with the yuan sign.
TEST_P(ReceiptConfirmWindowTest, QueryStartsOnItsConditionsAndShowsItsResult)
{
    insertReceiptRow(db(), {"0000101", 1, 1, "2024-03-20", "1234.5", 1, 0, "", 0, 1});
    insertReceiptRow(db(), {"TK24030001", 2, 2});
    FrmSJQuery& w = ui::form<FrmSJQuery>();
    EXPECT_EQ(w.St->currentIndex(), 0);
    EXPECT_TRUE(w.txtPJHM->text().isEmpty() && w.txtSDDW->text().isEmpty() && w.txtZFDW->text().isEmpty());
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_EQ(w.txtPJHM->maxLength(), 20);
    press(w.TB, "find");
    EXPECT_EQ(w.St->currentIndex(), 1);
    EXPECT_EQ(column(*w.djSJ, 0), (QStringList{"0000101", "TK24030001"}));
    EXPECT_EQ(column(*w.djSJ, 2), (QStringList{"华东公司", "北方公司"}));
    EXPECT_EQ(column(*w.djSJ, 4), (QStringList{"是", "否"}));
    // 1234.5 gains its grouping comma and second decimal; the refund names no amount and shows the
    // default of 100.
    EXPECT_EQ(column(*w.djSJ, 6), (QStringList{"￥1,234.50", "￥100.00"}));
    EXPECT_EQ(column(*w.djSJ, 13), (QStringList{"1", "0"}));
    // With Check1 ticked the same search matches neither row, and the empty result appears as a
    // blank row without a message.
    w.Check1->setChecked(true);
    press(w.TB, "find");
    EXPECT_EQ(column(*w.djSJ, 0), QStringList{QString()});
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

// The cases are TEST_P, so they run only through an instantiation of the suite.
QM_INSTANTIATE_WIDGET_SUITE(ReceiptConfirmWindowTest);

} // namespace
} // namespace qm::documents
