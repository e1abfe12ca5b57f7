/*
 * Drives the window that voids receipts, FrmSJZF, through its own widgets and checks the messages
 * shown and the ZF column of the stored row. A test stores receipts, opens the window, looks one
 * up by number, presses cmdZF and reads the row back. The fixture sets the number length and
 * stores the partner before the window opens, since padding and the payer's name depend on them.
 * The answer to a question is queued before the click that raises it, and the recorded texts then
 * prove which checks ran and in what order.
 */
#include "core/SignInContext.h"
#include "platform/testing/LockedWrites.h"
#include "documents/receipts/FrmSJZF.h"
#include "documents/tests/DocumentWindowsFixture.h"
#include "platform/db/RecordWrite.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

namespace qm::documents {
namespace {

using testing::DocumentWindowsTest;

class ReceiptVoidWindowTest : public DocumentWindowsTest {
protected:
    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        // Typed numbers are padded to this width: with 7, "101" becomes "0000101". It is a global,
        // so TearDown puts it back to 0 for the tests that follow.
        gSJHMLen = 7;
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO IDWldw (ID, Name, Zjm) VALUES (1, '华东公司', 'HDGS')"));
    }
    void TearDown() override
    {
        gSJHMLen = 0;
        DocumentWindowsTest::TearDown();
    }
    // Stores a receipt of 1500.5 that is neither confirmed, void nor vouchered, then runs `state`
    // on it when one is given. That statement must hold exactly one placeholder, which receives
    // the number.
    void addVoidable(const char* number, int payer, const char* state = "")
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, JinE, ZFDW, ZFKM, XiFu, KuanXiangLB, IsPrint, "
                           "ZF, Flag, IsChenDui, ChenDuiBH, MKJS, CerHM) VALUES (?, '2024-03-20', ?, '1122-1', 1500.5, 0, "
                           "'1001', '货款', 1, 0, 0, 0, 1, 'CD24030001', 0, '')"),
            {QString::fromLatin1(number), payer});
        if (*state)
            qm::testing::locked(db()).execute(QString::fromUtf8(state), {QString::fromLatin1(number)});
    }
    static void find(FrmSJZF& w, const char* typed)
    {
        w.txtPJHM->setText(QString::fromLatin1(typed));
        QTest::keyClick(w.txtPJHM, Qt::Key_Return);
        w.cmdFind->click();
    }
    int voidFlag(const char* number)
    {
        return this->number(QStringLiteral("SELECT ZF FROM Receipt WHERE PJHM = ?"), {QString::fromLatin1(number)});
    }
};

// Enter pads the number; the look-up shows the receipt; the refusals come in their order, and
// only a receipt still open is voided.
TEST_P(ReceiptVoidWindowTest, RefusalsInOrderThenTheConditionalWrite)
{
    addVoidable("0000101", 1);
    // Void, confirmed and vouchered at once, so the message tells which check comes first; 0000103
    // does the same for voucher against confirmation, and 0000104 is confirmed only.
    addVoidable("0000102", 1, "UPDATE Receipt SET ZF = 1, IsPrint = 1, CerHM = '记-0001' WHERE PJHM = ?");
    addVoidable("0000103", 1, "UPDATE Receipt SET IsPrint = 1, CerHM = '记-0002' WHERE PJHM = ?");
    addVoidable("0000104", 1, "UPDATE Receipt SET IsPrint = 1 WHERE PJHM = ?");
    addVoidable("0000105", 9); // a payer no longer listed
    FrmSJZF& w = ui::form<FrmSJZF>();
    EXPECT_EQ(w.txtRMBDX->text(), QStringLiteral("零"));

    w.txtPJHM->setText(QStringLiteral(" 101 "));
    QTest::keyClick(w.txtPJHM, Qt::Key_Return);
    EXPECT_EQ(w.txtPJHM->text(), QStringLiteral("0000101"));
    w.cmdFind->click();
    EXPECT_EQ(w.txtSDDW->text(), QStringLiteral("华东公司"));
    EXPECT_EQ(w.txtRMBDX->text(), QStringLiteral("壹仟伍佰元伍角整"));
    EXPECT_TRUE(w.chChenDui->isChecked());
    EXPECT_EQ(w.txtChenduiBH->text(), QStringLiteral("CD24030001"));
    dialogs.answer(ui::Answer::No, QStringLiteral("您真的要作废此收据吗?"));
    w.cmdZF->click();
    EXPECT_EQ(voidFlag("0000101"), 0);
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要作废此收据吗?"));
    w.cmdZF->click();
    EXPECT_EQ(voidFlag("0000101"), 1);
    w.cmdZF->click(); // shown as stored now: void

    for (const char* n : {"0000102", "0000103", "0000104"}) {
        find(w, n);
        w.cmdZF->click();
    }
    find(w, "0000105");
    w.cmdZF->click(); // no payer shown: nothing happens
    find(w, "999");
    EXPECT_EQ(w.txtSDDW->text(), QString());
    w.cmdZF->click();
    // Both questions and the first refusal belong to 0000101, the other three to 0000102, 0000103
    // and 0000104; the last two numbers looked up add nothing.
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"您真的要作废此收据吗?", "您真的要作废此收据吗?", "此收据已经作废!", "此收据已经作废!",
                           "此收据已作凭证,凭证号为:记-0002 不允许作废!", "此收据已经过确认，不允许作废!"}));
    EXPECT_EQ(voidFlag("0000105"), 0);
}

// A receipt confirmed or corrected by another user after the look-up stays as it is, and the
// window says so and shows it as stored.
TEST_P(ReceiptVoidWindowTest, ConfirmationMadeMeanwhileWins)
{
    addVoidable("0000101", 1);
    FrmSJZF& w = ui::form<FrmSJZF>();
    find(w, "101");
    const auto other = otherWorkstation(); // another user's correction, then confirmation
    // 1500.5 becomes 1800 after the window has read the row, so the void is refused although the
    // receipt is still open.
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE Receipt SET JinE = 1800"));
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要作废此收据吗?"));
    w.cmdZF->click();
    EXPECT_EQ(voidFlag("0000101"), 0);
    EXPECT_EQ(w.txtRMB->text(), QStringLiteral("1800"));
    // The refusal made the window show 1800, so a second try would match; the confirmation makes
    // what it shows out of date again.
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE Receipt SET IsPrint = 1"));
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要作废此收据吗?"));
    w.cmdZF->click();
    EXPECT_EQ(voidFlag("0000101"), 0);
    EXPECT_EQ(dialogs.texts(), (QStringList{"您真的要作废此收据吗?", db::StaleRecord::defaultMessage(), "您真的要作废此收据吗?",
                                            db::StaleRecord::defaultMessage()}));
    // The second refusal has reloaded the row as confirmed, so this click is refused at once,
    // without the question.
    dialogs.clearShown();
    w.cmdZF->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"此收据已经过确认，不允许作废!"});
}

// A refund's number typed in full finds the refund, which is voided like a receipt.
TEST_P(ReceiptVoidWindowTest, LookUpFindsRefundsToo)
{
    // KuanXiangLB 2 marks a refund. Its number has ten characters, more than the seven to pad to,
    // so Enter leaves it as typed.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, JinE, ZFDW, ZFKM, XiFu, KuanXiangLB, IsPrint, ZF, "
                       "Flag, IsChenDui, MKJS, CerHM) VALUES ('TK24030001', '2024-03-20', 1, '2202-1', 80, 0, '1002', "
                       "'', 2, 0, 0, 0, 0, 0, '')"));
    FrmSJZF& w = ui::form<FrmSJZF>();
    find(w, "TK24030001");
    EXPECT_EQ(w.txtPJHM->text(), QStringLiteral("TK24030001"));
    EXPECT_EQ(w.txtSDDW->text(), QStringLiteral("华东公司"));
    EXPECT_EQ(w.txtRMB->text(), QStringLiteral("80"));
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要作废此收据吗?"));
    w.cmdZF->click();
    EXPECT_EQ(voidFlag("TK24030001"), 1);
}

QM_INSTANTIATE_ENGINES(ReceiptVoidWindowTest);

} // namespace
} // namespace qm::documents
