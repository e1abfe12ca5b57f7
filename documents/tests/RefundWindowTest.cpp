/*
 * Operates the refund window FrmTuiKuan by its toolbar keys, pickers and list, and checks the
 * enabled keys, the messages and the Receipt rows. The window is either browsing on page 1 or
 * taking an entry on page 0; addnew leads to the entry and cancel leads back. A picker is answered
 * by a handler that must be registered with whenShown before the click that opens it. No outside
 * database exists here, so opening the window adds one connection message, which heads the
 * expected lists of texts.
 */
#include "accounts/chart/FrmCateSelect.h"
#include "platform/testing/LockedWrites.h"
#include "common/pickers/FrmSupport.h"
#include "common/pickers/frmQI.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "documents/receipts/FrmTuiKuan.h"
#include "documents/tests/DocumentWindowsFixture.h"
#include "documents/tests/ReceiptRows.h"
#include "platform/ui/ClipboardText.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>

namespace qm::documents {
namespace {

using testing::DocumentWindowsTest;
using testing::insertReceiptRow;
using testing::ReceiptRow;

class RefundWindowTest : public DocumentWindowsTest {
protected:
    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        // The window takes its first date from gWorkDate, so it is set before a test opens the
        // window; TearDown clears both globals for later tests.
        gWorkDate = QDate(2024, 3, 20);
        gUserName = QStringLiteral("出纳甲");
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO IDWldw (ID, Name, Zjm) VALUES (1, '华东公司', 'HDGS'), (2, '北方公司', 'BFGS')"));
    }
    void TearDown() override
    {
        gWorkDate = QDate();
        gUserName.clear();
        DocumentWindowsTest::TearDown();
    }
    static void press(ui::KeyedToolBar* bar, const char* key) { bar->button(QString::fromLatin1(key))->trigger(); }
    // Keys come back in the fixed order of the list below, so a state can be compared with one
    // literal list.
    static QStringList enabledKeys(ui::KeyedToolBar* bar)
    {
        QStringList keys;
        for (const char* key : {"addnew", "delete", "edit", "save", "cancel", "close"})
            if (bar->button(QString::fromLatin1(key))->isEnabled())
                keys << QString::fromLatin1(key);
        return keys;
    }
    void pickPartner(FrmTuiKuan& w, const char* zjm)
    {
        // Registered before the click, since the picker would otherwise open with nothing to
        // answer it. The typed letters are the start of the partner's Zjm, and lower case works
        // too: "hd" finds HDGS.
        whenShown<common::frmQI>([zjm](common::frmQI& picker) {
            QTest::keyClicks(picker.txtFind, QString::fromLatin1(zjm));
            picker.cmdOK->click();
        });
        emit w.ucmSDDW->Click();
    }
};

// Browse on opening with the list of refunds not void; the outside database, missing here, is
// reported once. 退款 clears the entry and keeps the date.
TEST_P(RefundWindowTest, StartStateAndEntry)
{
    insertReceiptRow(db(), {"TK24030001", 2, 1, "2024-03-05", "80"});
    insertReceiptRow(db(), {"TK24030002", 2, 1, "2024-03-05", "80", 0, 1});
    insertReceiptRow(db(), {"0000101"});
    FrmTuiKuan& w = ui::form<FrmTuiKuan>();
    EXPECT_EQ(dialogs.texts(), QStringList{"外部业务数据库连接错误"});
    EXPECT_EQ(enabledKeys(w.TB), (QStringList{"addnew", "delete", "edit", "close"}));
    EXPECT_EQ(w.St->currentIndex(), 1);
    EXPECT_FALSE(w.St->isTabEnabled(0));
    EXPECT_EQ(w.dtpSJRQ->date(), gWorkDate);
    // Starting from row 0 the column includes the heading; without the last argument it starts at
    // the first data row. The void refund and the receipt are not listed.
    EXPECT_EQ(column(*w.Grid, 0, 0), (QStringList{"编号", "TK24030001"}));
    EXPECT_EQ(column(*w.Grid, 3), QStringList{"80"});

    // A date other than the work date, so that a reset to gWorkDate by 退款 would be noticed.
    w.dtpSJRQ->setDate(QDate(2024, 2, 29));
    w.txtBZ->setText(QStringLiteral("旧"));
    press(w.TB, "addnew");
    EXPECT_EQ(enabledKeys(w.TB), (QStringList{"edit", "save", "cancel", "close"}));
    EXPECT_EQ(w.St->currentIndex(), 0);
    EXPECT_FALSE(w.St->isTabEnabled(1));
    EXPECT_TRUE(w.txtBZ->text().isEmpty());
    EXPECT_EQ(w.dtpSJRQ->date(), QDate(2024, 2, 29)) << "the date picker keeps its value";
    press(w.TB, "cancel");
    EXPECT_EQ(enabledKeys(w.TB), (QStringList{"addnew", "delete", "edit", "close"}));
    // Still only the message from opening: cancelling an entry with nothing typed asks no
    // question.
    EXPECT_EQ(dialogs.texts().size(), 1);
    EXPECT_FALSE(ui::hasUnsavedWork(w));

    // The note holds 50 characters: a longer paste is refused naming it.
    press(w.TB, "addnew");
    // The whole paste is refused, not cut to the first 50 characters.
    ui::setClipboardText(QString(60, u'退'));
    QTest::keyClick(w.txtBZ, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(w.txtBZ->text().isEmpty());
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("“备注”最多可输入 50 个字，要粘贴的文字有 60 个字，未粘贴。"));
    press(w.TB, "cancel");
}

// 关闭 is enabled while a refund is typed; it asks before the typing is dropped, and a No keeps
// the window as it was.
TEST_P(RefundWindowTest, CloseAsksBeforeDroppingATypedRefund)
{
    FrmTuiKuan& w = ui::form<FrmTuiKuan>();
    press(w.TB, "addnew");
    w.txtBZ->setText(QStringLiteral("退回多收款"));
    const QString question = w.windowTitle() + QStringLiteral(" 中有尚未保存的内容，确实要放弃吗？");
    dialogs.answer(ui::Answer::No, question);
    press(w.TB, "close");
    // Stops the test if the window has gone, because the next lines still use the reference w.
    ASSERT_TRUE(ui::isLoaded<FrmTuiKuan>());
    EXPECT_EQ(w.txtBZ->text(), QStringLiteral("退回多收款"));
    dialogs.answer(ui::Answer::Yes, question);
    press(w.TB, "close");
    // Asked by type, since w must not be used once the close went through.
    EXPECT_FALSE(ui::isLoaded<FrmTuiKuan>());
}

// The refundable amount of the picked partner; the save's refusals in their order, both accounts
// required, before anything is printed.
TEST_P(RefundWindowTest, RefundableAmountAndTheSavesRefusals)
{
    insertReceiptRow(db(), {"0000101", 1, 1, "2024-03-05", "1234.5", 1});
    // Not confirmed, so the refundable amount below is 1,234.50 and not 2,233.50.
    insertReceiptRow(db(), {"0000102", 1, 1, "2024-03-05", "999", 0});
    FrmTuiKuan& w = ui::form<FrmTuiKuan>();
    press(w.TB, "addnew");
    // Nothing is filled in yet. Before each later save the field just refused is filled or
    // changed, so each save stops at the next check.
    press(w.TB, "save");
    pickPartner(w, "hd");
    EXPECT_EQ(w.txtSDDW->text(), QStringLiteral("华东公司"));
    EXPECT_EQ(w.txtKeTuiJE->text(), QStringLiteral("1,234.50"));
    press(w.TB, "save");
    w.txtSKKM->setText(QStringLiteral("1122-1"));
    pickPartner(w, "bf");
    EXPECT_EQ(w.txtKeTuiJE->text(), QStringLiteral(".00"));
    EXPECT_TRUE(w.txtSKKM->text().isEmpty()) << "another partner empties the partner account";
    w.txtSKKM->setText(QStringLiteral("2202-2"));
    press(w.TB, "save");
    w.txtFKKM->setText(QStringLiteral("1002"));
    QTest::keyClicks(w.txtRMB, "12abc");
    EXPECT_EQ(w.txtRMB->text(), QStringLiteral("12abc")) << "letters are kept, to be refused with a word";
    press(w.TB, "save");
    w.txtRMB->clear();
    // A proper number this time, so it is shown in words, but it is below zero and is refused as
    // if no amount were given.
    QTest::keyClicks(w.txtRMB, "-5");
    press(w.TB, "save");
    EXPECT_EQ(w.txtRMBDX->text(), QStringLiteral("负伍元整"));
    EXPECT_EQ(dialogs.texts(), (QStringList{"外部业务数据库连接错误", "请输入退款单位！", "请输入往来科目！", "请输入退款科目！",
                                            "金额不是有效数值或超出范围：12abc", "请输入退款金额！"}));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM Receipt WHERE KuanXiangLB = 2")), 0);
    EXPECT_EQ(w.St->currentIndex(), 0) << "a refused save keeps the entry";
}

// The refund-account picker, then the cash-flow step of the account: an item is asked for, and a
// cancelled pick keeps the account and still runs the step.
TEST_P(RefundWindowTest, RefundAccountPickerRunsTheCashFlowStep)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, Detail, wldw, Type, cashrun_ID) "
                       "VALUES ('1002', '1002', '银行存款', '银行存款', 1, 1, 0, 1, 1)"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO cashrunoffName (cashRunoffID, cashItemID, cashRunoffName, direction) VALUES "
                       "(7, 1, '销售退回', 1)"));
    FrmTuiKuan& w = ui::form<FrmTuiKuan>();
    press(w.TB, "addnew");
    // Both handlers are set before the one click, as the cash-flow picker opens during that same
    // click once an account is chosen.
    whenShown<accounts::FrmCateSelect>([](accounts::FrmCateSelect& p) {
        p.NodeIndex(QStringLiteral("1002"));
        p.Command1[0]->click();
    });
    whenShown<common::FrmSupport>([](common::FrmSupport& p) {
        clickCell(*p.Grid, 1, 1);
        p.button(QStringLiteral("xz"))->trigger();
    });
    emit w.umcFKKM->Click();
    EXPECT_EQ(w.txtFKKM->text(), QStringLiteral("1002"));
    // The window keeps the cashRunoffID of the picked row, 7, and not its cashItemID, 1.
    EXPECT_EQ(w.cashFlow(), 7);
    EXPECT_EQ(w.Txjll->text(), QStringLiteral("销售退回"));

    // Command1[1] cancels the account picker and "clo" leaves the item picker without a choice,
    // which empties the item chosen before.
    whenShown<accounts::FrmCateSelect>([](accounts::FrmCateSelect& p) { p.Command1[1]->click(); });
    whenShown<common::FrmSupport>([](common::FrmSupport& p) { p.button(QStringLiteral("clo"))->trigger(); });
    emit w.umcFKKM->Click();
    EXPECT_EQ(w.txtFKKM->text(), QStringLiteral("1002")) << "a cancelled pick keeps the account";
    EXPECT_EQ(w.cashFlow(), 0);
    EXPECT_TRUE(w.Txjll->text().isEmpty());
}

// A vouchered refund stays; a confirmed one without voucher goes on Yes; the only row leaves the
// header and a blank row, on which 删除 says there is nothing.
TEST_P(RefundWindowTest, DeleteRefusesAVoucheredRefund)
{
    insertReceiptRow(db(), {"TK24030001", 2, 1, "2024-03-05", "80", 1, 0, "202403-3"});
    insertReceiptRow(db(), {"TK24030002", 2, 1, "2024-03-05", "20", 1});
    FrmTuiKuan& w = ui::form<FrmTuiKuan>();
    ASSERT_EQ(column(*w.Grid, 0), (QStringList{"TK24030001", "TK24030002"}));
    // Row 0 is the heading, so row 1 is TK24030001. Its voucher stops the delete before any
    // question.
    w.Grid->setRow(1);
    press(w.TB, "delete");
    w.Grid->setRow(2);
    dialogs.answer(ui::Answer::No, QStringLiteral("是否删除当前退款？"));
    press(w.TB, "delete");
    dialogs.answer(ui::Answer::Yes, QStringLiteral("是否删除当前退款？"));
    press(w.TB, "delete");
    EXPECT_EQ(column(*w.Grid, 0), QStringList{"TK24030001"});
    // The voucher is taken off in the database only. The delete now goes through, so the check
    // goes by the stored row and not by the list on screen.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Receipt SET CerHM = '', Flag = 0"));
    dialogs.answer(ui::Answer::Yes, QStringLiteral("是否删除当前退款？"));
    press(w.TB, "delete");
    // The heading and one blank row: the list does not shrink to the heading alone.
    EXPECT_EQ(w.Grid->rows(), 2);
    EXPECT_EQ(column(*w.Grid, 0), QStringList{QString()});
    press(w.TB, "delete");
    // The three questions are the No and the Yes for TK24030002 and the Yes for TK24030001.
    EXPECT_EQ(dialogs.texts(), (QStringList{"外部业务数据库连接错误", "当前退款已做凭证，不得删除！", "是否删除当前退款？",
                                            "是否删除当前退款？", "是否删除当前退款？", "没有要删除的行！"}));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM Receipt")), 0);
}

QM_INSTANTIATE_WIDGET_SUITE(RefundWindowTest);

} // namespace
} // namespace qm::documents
