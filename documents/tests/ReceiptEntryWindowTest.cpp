#include "core/SignInContext.h"
#include "documents/acceptance/AcceptanceBillEditor.h"
#include "documents/receipts/ReceiptStore.h"
#include "documents/receipts/frmSJDJ.h"
#include "documents/tests/DocumentWindowsFixture.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>

namespace qm::documents {
namespace {

using testing::DocumentWindowsTest;

class ReceiptEntryWindowTest : public DocumentWindowsTest {
protected:
    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        gWorkDate = QDate(2024, 3, 20);
        gUserName = QStringLiteral("出纳甲");
        gSJHMLen = 7;
        db().execute(QStringLiteral("INSERT INTO IDWldw (ID, Name, Zjm) VALUES (1, '华东公司', 'HDGS')"));
    }
    void TearDown() override
    {
        gWorkDate = QDate();
        gUserName.clear();
        gSJHMLen = 0;
        DocumentWindowsTest::TearDown();
    }
    static void press(ui::KeyedToolBar* bar, const char* key) { bar->button(QString::fromLatin1(key))->trigger(); }
    static QStringList enabledKeys(ui::KeyedToolBar* bar)
    {
        QStringList keys;
        for (const char* key : {"addnew", "delete", "edit", "save", "cancel", "print", "query", "close"})
            if (bar->button(QString::fromLatin1(key))->isEnabled())
                keys << QString::fromLatin1(key);
        return keys;
    }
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
    EXPECT_FALSE(w.St->isTabEnabled(2));

    w.txtRMB->clear();
    QTest::keyClicks(w.txtRMB, "1,000");
    EXPECT_EQ(w.txtRMB->text(), QStringLiteral("1000")) << "the comma is never typed";
    w.chChenDui->setChecked(true);
    EXPECT_TRUE(w.txtRMB->isReadOnly());
    EXPECT_TRUE(w.St->isTabEnabled(2));
    EXPECT_EQ(w.txtRMB->text(), QStringLiteral("0"));
    w.Bills->resize(900, 400);
    enterBill(*w.Bills, "P1", "1000");
    enterBill(*w.Bills, "P2", "2500.5");
    enterBill(*w.Bills, "P3", "300");
    EXPECT_EQ(w.txtRMB->text(), QStringLiteral("3800.5"));
    EXPECT_EQ(w.txtRMBDX->text(), QStringLiteral("叁仟捌佰元伍角整"));
    w.chChenDui->setChecked(false);
    EXPECT_FALSE(w.txtRMB->isReadOnly());
    EXPECT_EQ(w.txtRMB->text(), QStringLiteral("3800.5")) << "the amount stays, now editable";

    w.txtRMB->setText(QStringLiteral("0"));
    press(w.TB, "save");
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("收款单位不能为空!")});
    press(w.TB, "cancel");
    EXPECT_EQ(enabledKeys(w.TB), (QStringList{"addnew", "delete", "edit", "print", "query", "close"}));
}

// A stored receipt with bills opens with its bills shown and its tick and amount locked; the
// edit keeps its batch. A confirmed receipt is refused.
TEST_P(ReceiptEntryWindowTest, EditOfAReceiptWithBillsKeepsItsBatch)
{
    db().execute(QStringLiteral("INSERT INTO ShouJvGL (NianDu, KaiShiHM, JieZhiHM, NextHM) VALUES (2024, '0000101', '0000125', '0000101')"));
    const int book = number(QStringLiteral("SELECT ID FROM ShouJvGL"));
    ReceiptRecord r;
    r.number = QStringLiteral("0000101");
    r.date = gWorkDate;
    r.payer = 1;
    r.payerAccount = QStringLiteral("1122-1");
    r.transferAccount = QStringLiteral("1001");
    r.xiFu = QStringLiteral("货款");
    const QString batch = ReceiptStore(db()).registerReceipt(
        r, book, 7, {{gWorkDate, gWorkDate, QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("y"), core::Money::fromText(QStringLiteral("40")), {}}},
        {gUserName, gWorkDate});

    frmSJDJ& w = ui::form<frmSJDJ>();
    EXPECT_EQ(column(*w.djSJ, 4), QStringList{"是"});
    EXPECT_EQ(column(*w.djSJ, 5), QStringList{"￥40.00"});
    press(w.TB, "edit");
    EXPECT_EQ(w.mode(), QStringLiteral("EDIT"));
    EXPECT_TRUE(w.chChenDui->isChecked());
    EXPECT_FALSE(w.chChenDui->isEnabled());
    EXPECT_TRUE(w.txtRMB->isReadOnly());
    EXPECT_EQ(column(*w.Bills->GridCD, 3), QStringList{"A"});
    EXPECT_FALSE(w.Bills->cmdAdd->isEnabled());
    w.txtBZ->setText(QStringLiteral("改"));
    press(w.TB, "save");
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(text(QStringLiteral("SELECT ChenDuiBH FROM Receipt WHERE PJHM = '0000101' AND IsChenDui = 1 AND BeiZhu = '改'")), batch);

    dialogs.answer(ui::Answer::Yes, QStringLiteral("是否打印成功?"));
    press(w.TB, "print");
    EXPECT_EQ(number(QStringLiteral("SELECT IsPrint FROM Receipt WHERE PJHM = '0000101'")), 1);
    press(w.TB, "edit");
    dialogs.answer(ui::Answer::Yes, QStringLiteral("号收票吗?"));
    press(w.TB, "delete");
    EXPECT_EQ(dialogs.texts(), (QStringList{"是否打印成功?", "当前收据已打印确认,不允许编辑!", "你真的要删除 < 0000101 > 号收票吗?",
                                            "当前收据已打印确认,不允许删除!"}));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiChild")), 1);
}

QM_INSTANTIATE_WIDGET_SUITE(ReceiptEntryWindowTest);

} // namespace
} // namespace qm::documents
