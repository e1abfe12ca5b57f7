/*
 * Drives the receipt entry window frmSJDJ as a cashier would, with keys, toolbar commands and
 * pickers, and then checks the boxes, the focus, the messages and the stored Receipt row. The
 * window moves between browsing, ADD and EDIT, and its mode decides which commands are enabled and
 * whether the amount can be typed. Pickers are answered by handlers registered with whenShown, and
 * questions by answers queued in dialogs; both must be in place before the key or click that needs
 * them. Rows are inserted before the window opens, so that its list already holds them.
 */
#include "common/pickers/FrmSummary.h"
#include "platform/testing/LockedWrites.h"
#include "common/pickers/FrmSupport.h"
#include "common/pickers/frmQI.h"
#include "platform/testing/UncutTexts.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "documents/acceptance/AcceptanceBillEditor.h"
#include "documents/receipts/ReceiptStore.h"
#include "documents/receipts/frmSJDJ.h"
#include "documents/tests/DocumentWindowsFixture.h"
#include "platform/ui/ClipboardText.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QApplication>
#include <QtTest/QTest>

namespace qm::documents {
namespace {

using testing::DocumentWindowsTest;

// Sets the globals that the window reads, namely work date, user name and number length, and
// offers helpers for the steps that several tests share.
class ReceiptEntryWindowTest : public DocumentWindowsTest {
protected:
    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        gWorkDate = QDate(2024, 3, 20);
        gUserName = QStringLiteral("出纳甲");
        // Seven digits is the width of the numbers used here, such as 0000101; the query test
        // relies on it when 102 is padded to 0000102.
        gSJHMLen = 7;
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO IDWldw (ID, Name, Zjm) VALUES (1, '华东公司', 'HDGS')"));
    }
    void TearDown() override
    {
        // These globals outlive the test, so they are reset before the base class takes down its
        // own part.
        gWorkDate = QDate();
        gUserName.clear();
        gSJHMLen = 0;
        DocumentWindowsTest::TearDown();
    }
    static void press(ui::KeyedToolBar* bar, const char* key) { bar->button(QString::fromLatin1(key))->trigger(); }
    // A new receipt whose 人民币 holds 17 typed digits, the keyboard in the box.
    static frmSJDJ& newReceiptOfTooLargeAmount()
    {
        // The payer and the receiving account are filled in so that a save gets as far as the
        // amount; with an empty payer it stops at that message instead.
        frmSJDJ& w = ui::form<frmSJDJ>();
        w.show();
        // Qt gives a widget the keyboard focus only in the active window. Without show and
        // activation, setFocus below would not make the box react to being entered and left.
        QApplication::setActiveWindow(&w);
        press(w.TB, "addnew");
        w.txtSDDW->setText(QStringLiteral("甲公司"));
        w.txtSKKM->setText(QStringLiteral("1122"));
        w.txtRMB->setFocus();
        // The digits are typed as key events, because setText would bypass whatever the box does
        // with single keys.
        QTest::keyClicks(w.txtRMB, QStringLiteral("12345678901234567"));
        return w;
    }
    static QStringList enabledKeys(ui::KeyedToolBar* bar)
    {
        // The keys come back in the order of this list, not in that of the toolbar, and expected
        // lists must follow it.
        QStringList keys;
        for (const char* key : {"addnew", "delete", "edit", "save", "cancel", "print", "query", "close"})
            if (bar->button(QString::fromLatin1(key))->isEnabled())
                keys << QString::fromLatin1(key);
        return keys;
    }
    // Enters one bill through the editor's own buttons. The amount is typed key by key like a
    // user's, and cmdOK takes the bill over, which is what moves the receipt's total.
    static void enterBill(AcceptanceBillEditor& e, const char* piaoHao, const char* amount)
    {
        e.cmdAdd->click();
        e.tbPiaoHao->setText(QString::fromLatin1(piaoHao));
        e.tbChuPiaoR->setText(QStringLiteral("出票公司"));
        e.tbFuKuanYH->setText(QStringLiteral("工商银行"));
        QTest::keyClicks(e.tbJinE, QString::fromLatin1(amount));
        e.cmdOK->click();
    }
};

// The mode table: browse offers the list's commands, add and edit only 保存 and 取消; the 承兑 tick
// locks the amount to the bills' total.
TEST_P(ReceiptEntryWindowTest, ModesAndTheTickThatLocksTheAmount)
{
    frmSJDJ& w = ui::form<frmSJDJ>();
    EXPECT_EQ(enabledKeys(w.TB), (QStringList{"addnew", "delete", "edit", "print", "query", "close"}));
    EXPECT_EQ(w.St->currentIndex(), 1);
    press(w.TB, "addnew");
    EXPECT_EQ(enabledKeys(w.TB), (QStringList{"save", "cancel"}));
    EXPECT_EQ(w.mode(), QStringLiteral("ADD"));
    EXPECT_EQ(w.dtpSJRQ->date(), gWorkDate);
    // Page 2 holds the bills. It stays closed until the 承兑 tick is set, as a receipt without the
    // tick has none.
    EXPECT_FALSE(w.St->isTabEnabled(2));

    w.txtRMB->clear();
    QTest::keyClicks(w.txtRMB, "1,000");
    EXPECT_EQ(w.txtRMB->text(), QStringLiteral("1000")) << "the comma is never typed";
    w.chChenDui->setChecked(true);
    EXPECT_TRUE(w.txtRMB->isReadOnly());
    EXPECT_TRUE(w.St->isTabEnabled(2));
    // The tick replaces the typed 1000 by the total of the bills, which is 0 while none is
    // entered.
    EXPECT_EQ(w.txtRMB->text(), QStringLiteral("0"));
    w.Bills->resize(900, 400);
    enterBill(*w.Bills, "P1", "1000");
    enterBill(*w.Bills, "P2", "2500.5");
    enterBill(*w.Bills, "P3", "300");
    // 1000 + 2500.5 + 300 = 3800.5. The total follows the bills without a save, and the amount in
    // capitals follows the total.
    EXPECT_EQ(w.txtRMB->text(), QStringLiteral("3800.5"));
    EXPECT_EQ(w.txtRMBDX->text(), QStringLiteral("叁仟捌佰元伍角整"));
    w.chChenDui->setChecked(false);
    EXPECT_FALSE(w.txtRMB->isReadOnly());
    EXPECT_EQ(w.txtRMB->text(), QStringLiteral("3800.5")) << "the amount stays, now editable";

    // The amount is zero and the payer empty, yet only the payer is reported: the save stops at
    // its first objection.
    w.txtRMB->setText(QStringLiteral("0"));
    press(w.TB, "save");
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("收款单位不能为空!")});
    // Cancel must lead back to the browse commands seen at the start, even after a refused save.
    press(w.TB, "cancel");
    EXPECT_EQ(enabledKeys(w.TB), (QStringList{"addnew", "delete", "edit", "print", "query", "close"}));
}

// 人民币 kept 12 of 17 typed digits and said nothing: every digit stays, and an amount beyond
// what an amount holds is refused with a word on Enter, on leaving the box and at the save, the
// box keeping the digits selected.
TEST_P(ReceiptEntryWindowTest, AnAmountTooLargeKeepsItsDigitsAndIsRefusedWithAWord)
{
    frmSJDJ& w = newReceiptOfTooLargeAmount();
    EXPECT_EQ(w.txtRMB->text(), QStringLiteral("12345678901234567"));
    EXPECT_EQ(w.txtRMBDX->text(), QString()) << "no capitals of a part of the number";
    const QString refusal = QStringLiteral("金额不是有效数值或超出范围：12345678901234567");
    // The refusal selects the digits, so the user's next key replaces the number while nothing is
    // lost until then.
    QTest::keyClick(w.txtRMB, Qt::Key_Return);
    EXPECT_EQ(dialogs.texts(), QStringList{refusal});
    EXPECT_EQ(w.txtRMB->selectedText(), w.txtRMB->text());
    dialogs.clearShown();
    // Exactly one refusal is expected here as well: the check on the box and the check of the save
    // must not both speak for one command.
    press(w.TB, "save");
    EXPECT_EQ(dialogs.texts(), QStringList{refusal});
    EXPECT_EQ(w.txtRMB->text(), QStringLiteral("12345678901234567")) << "the focus coming back empties nothing";
    // A refused save leaves the window in ADD with its entries, so the amount can be corrected.
    EXPECT_EQ(w.mode(), QStringLiteral("ADD"));
    press(w.TB, "cancel");
}

// Enter on the refusal's OK: its press closes the message, its release reaches 人民币 again and
// is no Enter of the box's own, so it checks nothing and opens no second refusal; the box's next
// Enter checks again.
TEST_P(ReceiptEntryWindowTest, TheReleaseOfTheKeyThatClosedTheRefusalChecksNothingAgain)
{
    frmSJDJ& w = newReceiptOfTooLargeAmount();
    const QString refusal = QStringLiteral("金额不是有效数值或超出范围：12345678901234567");
    // Press and release are sent apart, because the box checks on the release and only when it saw
    // the press itself. A keyClick would hide that difference.
    QTest::keyPress(w.txtRMB, Qt::Key_Return);
    EXPECT_TRUE(dialogs.texts().isEmpty()) << "the box answers the released key";
    QTest::keyRelease(w.txtRMB, Qt::Key_Return);
    EXPECT_EQ(dialogs.texts(), QStringList{refusal});
    // This release has no press before it in the box, just as when the message closes on the press
    // and the focus returns before the key comes up.
    QTest::keyRelease(w.txtRMB, Qt::Key_Return); // pressed on the message's OK
    EXPECT_EQ(dialogs.texts(), QStringList{refusal});
    EXPECT_EQ(w.txtRMB->text(), QStringLiteral("12345678901234567"));
    // A full press and release belongs to the box again, so a second refusal must follow. A guard
    // that ignored Enter for good after the first refusal would fail here.
    QTest::keyClick(w.txtRMB, Qt::Key_Return);
    EXPECT_EQ(dialogs.texts(), (QStringList{refusal, refusal})) << "an Enter of the box's own checks again";
    press(w.TB, "cancel");
}

// The two notes hold 50 characters: a longer paste is refused naming the note, as the save would
// have been refused naming no field.
TEST_P(ReceiptEntryWindowTest, TheNotesRefuseALongerPasteNamingTheField)
{
    frmSJDJ& w = ui::form<frmSJDJ>();
    press(w.TB, "addnew");
    // 60 characters against a limit of 50: the paste must be refused as a whole, not cut to the
    // first 50.
    ui::setClipboardText(QString(60, u'货'));
    for (const auto& [box, field] : {std::pair{w.txtXF, "系付"}, std::pair{w.txtBZ, "备注"}}) {
        // Both boxes run in one test, so the first refusal is cleared before the second is
        // compared.
        dialogs.clearShown();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(box->text().isEmpty()) << field;
        EXPECT_EQ(dialogs.texts(),
                  QStringList{
                      QStringLiteral("“%1”最多可输入 50 个字，要粘贴的文字有 60 个字，未粘贴。").arg(QString::fromUtf8(field))});
    }
    press(w.TB, "cancel");
}

// A stored receipt with bills opens with its bills shown and its tick and amount locked; the
// edit keeps its batch. A confirmed receipt is refused, and so is a second 打印.
TEST_P(ReceiptEntryWindowTest, EditOfAReceiptWithBillsKeepsItsBatch)
{
    addAccounts({QStringLiteral("1122-1"), QStringLiteral("1001")});
    qm::testing::locked(db()).execute(QStringLiteral(
        "INSERT INTO ShouJvGL (NianDu, KaiShiHM, JieZhiHM, NextHM) VALUES (2024, '0000101', '0000125', '0000101')"));
    // The database assigns the book's ID, and registerReceipt needs it, so it is read back.
    const int book = number(QStringLiteral("SELECT ID FROM ShouJvGL"));
    ReceiptRecord r;
    r.number = QStringLiteral("0000101");
    r.date = gWorkDate;
    r.payer = 1;
    r.payerAccount = QStringLiteral("1122-1");
    r.transferAccount = QStringLiteral("1001");
    r.xiFu = QStringLiteral("货款");
    // Registering through the store creates receipt, bill and batch number together, and the
    // returned value is that batch number. The record sets no amount: the ￥40.00 listed below
    // comes from its single bill.
    const QString batch = ReceiptStore(db())
                              .registerReceipt(r, book, 7,
                                               {{gWorkDate,
                                                 gWorkDate,
                                                 QStringLiteral("A"),
                                                 QStringLiteral("x"),
                                                 QStringLiteral("y"),
                                                 core::Money::fromText(QStringLiteral("40")),
                                                 {}}},
                                               {gUserName, gWorkDate})
                              .value;

    frmSJDJ& w = ui::form<frmSJDJ>();
    EXPECT_EQ(column(*w.djSJ, 4), QStringList{"是"});
    EXPECT_EQ(column(*w.djSJ, 5), QStringList{"￥40.00"});
    EXPECT_EQ(qm::testing::cutTexts(*w.djSJ, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11}), QStringList())
        << "the headings and the system's values show whole";
    // No row is selected first; the only receipt is already the current one when the window opens.
    press(w.TB, "edit");
    EXPECT_EQ(w.mode(), QStringLiteral("EDIT"));
    EXPECT_TRUE(w.chChenDui->isChecked());
    // The tick itself is locked, not just the amount, so an edit cannot part the receipt from its
    // stored bills.
    EXPECT_FALSE(w.chChenDui->isEnabled());
    EXPECT_TRUE(w.txtRMB->isReadOnly());
    EXPECT_EQ(column(*w.Bills->GridCD, 3), QStringList{"A"});
    EXPECT_FALSE(w.Bills->cmdAdd->isEnabled());
    w.txtBZ->setText(QStringLiteral("改"));
    press(w.TB, "save");
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'|').toStdString();
    // The conditions on tick and note make the query return nothing unless the edit was stored, so
    // one comparison shows that the save happened and that the batch stayed the same.
    EXPECT_EQ(text(QStringLiteral("SELECT ChenDuiBH FROM Receipt WHERE PJHM = '0000101' AND IsChenDui = 1 AND BeiZhu = '改'")),
              batch);

    // Answering Yes to the question about the printout is what sets IsPrint; the refusals that
    // follow all rest on that flag.
    dialogs.answer(ui::Answer::Yes, QStringLiteral("是否打印成功?"));
    press(w.TB, "print");
    EXPECT_EQ(number(QStringLiteral("SELECT IsPrint FROM Receipt WHERE PJHM = '0000101'")), 1);
    // An edit of a confirmed receipt is refused at once, so no answer is queued for it.
    press(w.TB, "edit");
    // Delete asks before it looks at the confirmation, so a Yes is needed to reach the refusal.
    // The text given here is only a part of the question, which also contains the receipt number.
    dialogs.answer(ui::Answer::Yes, QStringLiteral("号收票吗?"));
    press(w.TB, "delete");
    // A second print likewise asks first and is refused only after the Yes.
    dialogs.answer(ui::Answer::Yes, QStringLiteral("是否打印成功?"));
    press(w.TB, "print");
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"是否打印成功?", "当前收据已打印确认,不允许编辑!", "你真的要删除 < 0000101 > 号收票吗?",
                           "当前收据已打印确认,不允许删除!", "是否打印成功?", "该收据已经打印,不能再次打印!"}));
    EXPECT_EQ(dialogs.messages().back().icon, ui::Icon::Exclamation);
    // The bill is still there, so the refused deletion removed nothing on its way.
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiChild")), 1);
}

// The Enter chain through the pickers: payer, receiving account, transfer partner, transfer
// account with its cash-flow item, then the summary; a zero amount stops the chain.
TEST_P(ReceiptEntryWindowTest, EnterRunsThePickersInTurnWithTheCashFlowStep)
{
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO IDWldw (ID, Name, Zjm) VALUES (2, '北方公司', 'BFGS')"));
    // Each partner has one account, so taking the first entry of the account picker is enough.
    // Only 2202-2 carries the cash-flow flag (cashrun_ID 1), and that flag brings up the extra
    // step.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, Detail, wldw, cashrun_ID) VALUES "
                       "('1122-1', '11220001', '1', '应收账款\\华东公司', 2, 1, 1, 0), "
                       "('2202-2', '22020002', '2', '应付账款\\北方公司', 2, 1, 1, 1)"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO cashrunoffName (cashRunoffID, cashItemID, cashRunoffName, direction) VALUES "
                       "(1, 2, '支付工资', 1), (2, 1, '销售收到', 0)"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO IDSummary (IDSum, ZJM, Summary) VALUES (1, 'hk', '货款'), (2, 'yj', '押金')"));
    // The stored receipt starts with payer 1, no transfer partner, account 1001 and no cash-flow
    // item, so the values checked at the end can only come from the chain.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, JinE, ZFDW, ZFKM, XiFu, XJLL, KuanXiangLB, "
                       "IsPrint, ZF, Flag, IsChenDui, MKJS) VALUES "
                       "('0000101', '2024-03-20', 1, '1122-1', 100, 0, '1001', '旧', 0, 1, 0, 0, 0, 0, 0)"));
    // Prepares the next partner picker: it types the short code, lower case against the stored
    // BFGS or HDGS, and accepts the match. It has to be called before the key that opens the
    // picker, since the choice is made while that key is being handled.
    const auto pickPartner = [this](const char* zjm) {
        whenShown<common::frmQI>([zjm](common::frmQI& picker) {
            QTest::keyClicks(picker.txtFind, QString::fromLatin1(zjm));
            picker.cmdOK->click();
        });
    };
    const auto pickFirst = [this] { whenShown<common::frmQI>([](common::frmQI& picker) { picker.cmdOK->click(); }); };

    frmSJDJ& w = ui::form<frmSJDJ>();
    press(w.TB, "edit");
    pickPartner("bf");
    // Enter on the date opens the payer picker. The focus then rests on the payer, so the next
    // Enter can go on to the account.
    QTest::keyClick(w.dtpSJRQ, Qt::Key_Return);
    EXPECT_EQ(w.txtSDDW->text(), QStringLiteral("北方公司"));
    EXPECT_EQ(w.txtSKKM->text(), QString()) << "a new payer empties the receiving account";
    EXPECT_EQ(w.focusWidget(), w.txtSDDW);
    pickPartner("hd");
    // The button beside the box opens the same picker. It brings back partner 1, whose account the
    // following Enter then fetches.
    emit w.ucmSDDW->Click();
    pickFirst();
    QTest::keyClick(w.txtSDDW, Qt::Key_Return);
    EXPECT_EQ(w.txtSKKM->text(), QStringLiteral("1122-1"));
    EXPECT_EQ(w.focusWidget(), w.txtRMB);

    w.txtRMB->setText(QStringLiteral("0"));
    // No handler is waiting at this point, so the chain must stop here without opening a picker.
    QTest::keyClick(w.txtRMB, Qt::Key_Return); // a zero amount opens nothing
    w.txtRMB->setText(QStringLiteral("500"));
    pickPartner("bf");
    QTest::keyClick(w.txtRMB, Qt::Key_Return);
    EXPECT_EQ(w.txtZFDW->text(), QStringLiteral("北方公司"));
    EXPECT_EQ(w.focusWidget(), w.txtZFDW);

    // Three windows are prepared for the single Enter below: the account picker, the cash-flow
    // picker and the summary list, which open in that order.
    pickFirst();
    whenShown<common::FrmSupport>([this](common::FrmSupport& p) {
        // 销售收到 was inserted second with ID 2 but is listed first, so a click on row 1 picks ID 2
        // and not ID 1.
        ASSERT_EQ(column(*p.Grid, 1), (QStringList{"销售收到", "支付工资"}));
        clickCell(*p.Grid, 1, 1);
        p.button(QStringLiteral("xz"))->trigger();
    });
    whenShown<common::FrmSummary>([](common::FrmSummary& list) {
        EXPECT_FALSE(list.button(QStringLiteral("clo"))->isEnabled());
        // The letter H finds the entry with the short code hk, 货款, and Enter takes it over into
        // 系付.
        QTest::keyClick(list.Grid, Qt::Key_H);
        QTest::keyClick(list.Grid, Qt::Key_Return);
    });
    QTest::keyClick(w.txtZFDW, Qt::Key_Return);
    EXPECT_EQ(w.txtFKKM->text(), QStringLiteral("2202-2"));
    EXPECT_EQ(w.txtXF->text(), QStringLiteral("货款"));
    EXPECT_EQ(w.focusWidget(), w.txtXF);
    QTest::keyClick(w.txtXF, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.txtBZ);
    QTest::keyClick(w.txtBZ, Qt::Key_Return); // in an edit, Enter on 备注 asks nothing

    press(w.TB, "save");
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(text(QStringLiteral("SELECT SDKM || '|' || ZFKM || '|' || XiFu FROM Receipt WHERE PJHM = '0000101'")),
              QStringLiteral("1122-1|2202-2|货款"));
    // Packs three columns into one number: payer 1 * 100 + transfer partner 2 * 10 + cash-flow
    // item 2 = 122.
    EXPECT_EQ(number(QStringLiteral("SELECT SDDW * 100 + ZFDW * 10 + XJLL FROM Receipt WHERE PJHM = '0000101'")), 122);
}

// The cash-flow step after the transfer account: the account's flag decides whether the item is
// asked for, kept or cleared.
TEST_P(ReceiptEntryWindowTest, CashFlowStepAsksKeepsOrClears)
{
    addAccounts({QStringLiteral("1122-1")});
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO IDWldw (ID, Name, Zjm) VALUES (2, '北方公司', 'BFGS')"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO cashrunoffName (cashRunoffID, cashItemID, cashRunoffName, direction) VALUES "
                       "(7, 1, '销售收到', 0)"));
    struct Case {
        const char* name;
        const char* account; // the transfer partner's only account, with its cash-flow flag
        int flag;
        bool choose; // the item picker's answer, when it is shown
        int expected;
    };
    // The receipt is stored with item 3 before each case. A result of 7 therefore means chosen
    // now, and 0 means the old item was cleared and not left standing.
    const Case cases[] = {{"flagged and chosen", "2202-2", 1, true, 7},
                          {"flagged, nothing chosen", "2202-2", 1, false, 0},
                          {"not flagged", "2202-2", 0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag differs between cases, so account and receipt are set up afresh each time; on
        // the first pass the deletes find nothing to remove.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM Category WHERE Code = '2202-2'"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM Receipt"));
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, Detail, wldw, cashrun_ID) "
                           "VALUES (?, '22020002', '2', '应付账款\\北方公司', 2, 1, 1, ?)"),
            {QString::fromLatin1(c.account), c.flag});
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, JinE, ZFDW, ZFKM, XiFu, XJLL, KuanXiangLB, "
                           "IsPrint, ZF, Flag, IsChenDui, MKJS) VALUES "
                           "('0000101', '2024-03-20', 1, '1122-1', 100, 2, '2202-2', '旧', 3, 1, 0, 0, 0, 0, 0)"));
        frmSJDJ& w = ui::form<frmSJDJ>();
        press(w.TB, "edit");
        // This answers the account picker, which opens in the three cases whatever the flag says.
        whenShown<common::frmQI>([](common::frmQI& picker) { picker.cmdOK->click(); });
        // The item picker is expected only for a flagged account, so its handler is registered
        // only then.
        if (c.flag != 0)
            whenShown<common::FrmSupport>([choose = c.choose](common::FrmSupport& p) {
                if (choose) {
                    clickCell(*p.Grid, 1, 1);
                    p.button(QStringLiteral("xz"))->trigger();
                } else {
                    // Leaving the picker by its close key counts as choosing nothing, and the
                    // account is still taken over.
                    p.button(QStringLiteral("clo"))->trigger();
                }
            });
        emit w.umcFKKM->Click();
        press(w.TB, "save");
        EXPECT_EQ(number(QStringLiteral("SELECT XJLL FROM Receipt")), c.expected);
        // The window is unloaded so that the next case opens a new one, which reads the newly
        // inserted receipt.
        ui::unload<frmSJDJ>();
    }
}

// 查询 pads the typed number and makes its row current; an unlisted number leaves no current row,
// a cancelled box changes nothing.
TEST_P(ReceiptEntryWindowTest, QueryPadsTheNumberAndFindsItsRow)
{
    // Three rows let the middle one be searched for, so neither a jump to the first row nor one to
    // the last would pass.
    for (const char* n : {"0000101", "0000102", "0000103"})
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, JinE, ZFDW, ZFKM, XiFu, KuanXiangLB, IsPrint, "
                           "ZF, Flag, IsChenDui, MKJS) VALUES (?, '2024-03-20', 1, '1122-1', 100, 0, '1001', 'x', "
                           "1, 0, 0, 0, 0, 0)"),
            {QString::fromLatin1(n)});
    frmSJDJ& w = ui::form<frmSJDJ>();
    // The blanks around the number are dropped before it is padded, so " 102 " becomes 0000102.
    dialogs.typeText(QStringLiteral(" 102 "), QStringLiteral("请输入你要查找的票据号码:"));
    press(w.TB, "query");
    EXPECT_EQ(w.djSJ->textMatrix(w.djSJ->row(), 0), QStringLiteral("0000102"));
    dialogs.cancelText();
    press(w.TB, "query");
    EXPECT_EQ(w.djSJ->textMatrix(w.djSJ->row(), 0), QStringLiteral("0000102"));
    dialogs.typeText(QStringLiteral("999"));
    press(w.TB, "query");
    // Row 0 is the header, which here means that no record is current. Edit must then refuse
    // instead of opening the row found before.
    EXPECT_EQ(w.djSJ->row(), 0);
    press(w.TB, "edit");
    EXPECT_EQ(dialogs.texts(), QStringList{"请选择你要编辑的记录!"});
}

// Enter on 备注 of a new receipt offers the save; the acknowledgement is offered only once the
// receipt is stored, never for the row listed before it.
TEST_P(ReceiptEntryWindowTest, EnterOnTheNoteOffersTheSaveFirst)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO Receipt (PJHM, SDRQ, SDDW, SDKM, JinE, ZFDW, ZFKM, XiFu, KuanXiangLB, IsPrint, "
                       "ZF, Flag, IsChenDui, MKJS) VALUES ('0000101', '2024-03-20', 1, '1122-1', 100, 0, '1001', 'x', "
                       "1, 0, 0, 0, 0, 0)"));
    frmSJDJ& w = ui::form<frmSJDJ>();
    press(w.TB, "addnew");
    // With Yes the save runs and stops at the empty payer, so the receipt stays unsaved and in
    // entry. That is why the second Enter asks the same question again; No then does nothing more.
    dialogs.answer(ui::Answer::Yes, QStringLiteral("是否要保存当前收据?"));
    QTest::keyClick(w.txtBZ, Qt::Key_Return);
    dialogs.answer(ui::Answer::No, QStringLiteral("是否要保存当前收据?"));
    QTest::keyClick(w.txtBZ, Qt::Key_Return);
    EXPECT_EQ(dialogs.texts(), (QStringList{"是否要保存当前收据?", "收款单位不能为空!", "是否要保存当前收据?"}));
    // The only stored receipt is the one listed beforehand; its flag must still be 0, as neither
    // Enter may confirm it in place of the unsaved one.
    EXPECT_EQ(number(QStringLiteral("SELECT IsPrint FROM Receipt")), 0);
}

// Gives the TEST_P cases of this suite their runs.
QM_INSTANTIATE_WIDGET_SUITE(ReceiptEntryWindowTest);

} // namespace
} // namespace qm::documents
