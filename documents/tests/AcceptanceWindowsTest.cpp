/*
 * Drives the acceptance-bill windows through their own buttons, grids and key presses against a
 * test database, then checks both what the widgets show and what the tables hold. The tests add
 * receipts first and then bring in bills, either typed through the editor or stored with
 * AcceptanceBatchWriter inside a write-lock transaction. A modal window holds up the code that
 * opens it, so its whenShown handler is registered before the click or showModal call that brings
 * it up. Message texts collect in the shared dialogs object, which is why the tests clear it
 * before comparing a fresh list.
 */
#include "common/pickers/frmQI.h"
#include "platform/testing/LockedWrites.h"
#include "core/SignInContext.h"
#include "core/UCCommand.h"
#include "documents/acceptance/AcceptanceBatchWriter.h"
#include "documents/acceptance/AcceptanceBillEditor.h"
#include "documents/acceptance/AcceptanceStock.h"
#include "documents/acceptance/FrmCDShouJvSelect.h"
#include "documents/acceptance/FrmChenDuiCK.h"
#include "documents/acceptance/FrmChenDuiQuery.h"
#include "documents/acceptance/FrmChenDuiRK.h"
#include "documents/tests/DocumentWindowsFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"

#include <QAction>
#include <QDateEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>

namespace qm::documents {
namespace {

using testing::DocumentWindowsTest;

// The acceptance-bill windows on two partners, the business date 20 March 2024.
class AcceptanceWindowsTest : public DocumentWindowsTest {
protected:
    // The business date decides the batch numbers expected below: March 2024 gives CD24030001,
    // which is CD, 2403 and the serial 0001. A bill adds its position to that, so the second bill
    // is CD240300012.
    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        gWorkDate = QDate(2024, 3, 20);
        gUserName = QStringLiteral("出纳甲");
        // The pickers are searched by Zjm: typing "hd" finds HDGS and "bf" finds BFGS, so the
        // search has to ignore case.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO IDWldw (ID, Name, Zjm) VALUES (1, '华东公司', 'HDGS'), (2, '北方公司', 'BFGS')"));
    }
    void TearDown() override
    {
        // The work date and user name are globals that outlive the fixture, so they are emptied
        // here or they would carry over into later tests in the same process.
        gWorkDate = QDate();
        gUserName.clear();
        DocumentWindowsTest::TearDown();
    }
    // Stores a receipt that the receipt picker will list for this payer. The columns left out keep
    // their defaults, so the receipt is not yet tied to a batch.
    void addReceipt(const QString& number, int payer, double amount)
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO Receipt (PJHM, SDDW, JinE, KuanXiangLB) VALUES (?, ?, ?, 1)"), {number, payer, amount});
    }
    // Enters one bill the way a user does, from the add button to the confirm button, leaving both
    // dates as the editor sets them. The amount is typed key by key so that it passes the box's
    // input filter, while the other fields are set directly. It does not check that the line was
    // accepted; callers look at the grid.
    static void enterBill(AcceptanceBillEditor& e, const char* piaoHao, const char* amount, const char* note = "")
    {
        e.cmdAdd->click();
        e.tbPiaoHao->setText(QString::fromUtf8(piaoHao));
        e.tbChuPiaoR->setText(QStringLiteral("出票公司"));
        e.tbFuKuanYH->setText(QStringLiteral("工商银行"));
        QTest::keyClicks(e.tbJinE, QString::fromLatin1(amount));
        e.tbBeiZhu->setPlainText(QString::fromUtf8(note));
        e.cmdOK->click();
    }
    // The receipt R1 of 5.00 and its batch CD24030001 of one bill "A", in stock.
    void storeOneBill()
    {
        // The receipt goes in before the batch, and the commit comes before a test opens a window.
        addReceipt(QStringLiteral("R1"), 1, 5);
        db::Transaction tx(db(), db::Transaction::WriteLock);
        AcceptanceBatchWriter(db()).insertBatch({1, QStringLiteral("u"), gWorkDate}, {{gWorkDate,
                                                                                       gWorkDate,
                                                                                       QStringLiteral("A"),
                                                                                       QStringLiteral("x"),
                                                                                       QStringLiteral("y"),
                                                                                       core::Money::fromText(QStringLiteral("5")),
                                                                                       {}}});
        tx.commit();
    }
    // The key has to be spelled as the window registered it: the intake and query windows use
    // "Save", the release window "save".
    static void press(ui::KeyedToolBar* bar, const char* key) { bar->button(QString::fromLatin1(key))->trigger(); }
    // The signal carries no row, so the current row must be set before it is emitted. Row 0 is the
    // header and the bills start at row 1.
    static void doubleClickRow(FrmChenDuiCK& w, int row)
    {
        w.GridCD->setRow(row);
        emit w.GridCD->dblClick();
    }
};

// The checks of 确定 in their order, each leaving the panel open; "1,000" cannot be typed, so no
// digit is ever dropped from an amount.
TEST_P(AcceptanceWindowsTest, EditorChecksEachFieldAndNumbersLinesByPosition)
{
    AcceptanceBillEditor e;
    e.resize(900, 400);
    e.show();
    // Each entry spoils one field and leaves the others valid, so the message shown can only come
    // from the check for that field.
    struct Check {
        const char* name;
        const char* piaoHao;
        const char* chuPiaoR;
        const char* bank;
        const char* amount;
        const char* message;
    };
    // The amount is tried twice because "0.00" and an empty box must end in the same refusal.
    const Check checks[] = {
        {"NoBillNumber", "", "甲", "乙", "5", "请输入票号！"}, {"NoDrawer", "P", "", "乙", "5", "请输入出票人！"},
        {"NoBank", "P", "甲", "", "5", "请输入付款银行！"},    {"ZeroAmount", "P", "甲", "乙", "0.00", "金额必须大于0！"},
        {"NoAmount", "P", "甲", "乙", "", "金额必须大于0！"},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.name);
        // The comparison below is with the whole list of messages, so those of the previous entry
        // have to go first.
        dialogs.clearShown();
        e.cmdAdd->click();
        e.tbPiaoHao->setText(QString::fromUtf8(c.piaoHao));
        e.tbChuPiaoR->setText(QString::fromUtf8(c.chuPiaoR));
        e.tbFuKuanYH->setText(QString::fromUtf8(c.bank));
        QTest::keyClicks(e.tbJinE, QString::fromLatin1(c.amount));
        e.cmdOK->click();
        EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(e.panelShown());
        // The add button stays disabled while the panel is open, and a click on a disabled button
        // does nothing. Without the cancel at the end of the pass, the next entry could not start.
        EXPECT_FALSE(e.cmdAdd->isEnabled());
        e.cmdCancel->click();
    }
    EXPECT_FALSE(e.hasLines());

    e.cmdAdd->click();
    // Traced key by key: "1" is taken, the comma refused, "000" and ".50" taken, then the third
    // decimal "5" and the letter "x" refused, which leaves 1000.50.
    QTest::keyClicks(e.tbJinE, QStringLiteral("1,000.505x"));
    EXPECT_EQ(e.tbJinE->text(), QStringLiteral("1000.50"));
    // Return in the amount box writes the amount out in words; with 50 fen it ends in 伍角整.
    QTest::keyClick(e.tbJinE, Qt::Key_Return);
    EXPECT_EQ(e.RMBdx->text(), QStringLiteral("大写：壹仟元伍角整"));
    e.cmdCancel->click();

    enterBill(e, "P1", "600");
    enterBill(e, "P2", "0.1");
    enterBill(e, "P3", "0.2");
    EXPECT_EQ(column(*e.GridCD, 0), (QStringList{"1", "2", "3"}));
    // The cells show the amounts without padding, "0.1" and not "0.10". The total must still be
    // exactly 600.30, which is why it is compared as Money: 0.1 + 0.2 is not 0.3 in binary
    // doubles.
    EXPECT_EQ(column(*e.GridCD, 6), (QStringList{"600", "0.1", "0.2"}));
    EXPECT_EQ(e.total(), core::Money::fromText(QStringLiteral("600.30")));

    // Row 2 is P2. Removing it moves P3 up from row 3, and its number has to change from 3 to 2
    // with it.
    e.GridCD->setRow(2);
    e.cmdDel->click();
    EXPECT_EQ(column(*e.GridCD, 0), (QStringList{"1", "2"})) << "编号 is the position the bill is stored at";
    EXPECT_EQ(column(*e.GridCD, 3), (QStringList{"P1", "P3"}));

    // P3 now sits in row 2. Confirming an edit writes back to that same row instead of adding a
    // line, so the count and the numbering stay as they were.
    e.GridCD->setRow(2);
    e.cmdEdit->click();
    EXPECT_EQ(e.tbPiaoHao->text(), QStringLiteral("P3"));
    e.tbPiaoHao->setText(QStringLiteral("P3改"));
    e.cmdOK->click();
    EXPECT_EQ(column(*e.GridCD, 3), (QStringList{"P1", "P3改"}));
    EXPECT_EQ(column(*e.GridCD, 0), (QStringList{"1", "2"}));

    // No row is chosen between the two clicks, so after the last line goes the current row must
    // land on the line that is left, P1.
    e.cmdDel->click();
    e.cmdDel->click();
    EXPECT_FALSE(e.hasLines());
    // An emptied grid keeps one blank line, so rows() cannot tell whether there are bills;
    // hasLines() does.
    EXPECT_EQ(e.GridCD->rows(), 2) << "the header and one blank line";
    dialogs.clearShown();
    // The blank line is now the current row, and both buttons must refuse it rather than treat it
    // as a bill.
    e.cmdDel->click();
    e.cmdEdit->click();
    EXPECT_EQ(dialogs.texts(), (QStringList{"没有要删除的行！", "没有要修改的行！"}));
}

// The picker's rows keep the amount and the payer's ID beside the text they show.
TEST_P(AcceptanceWindowsTest, ReceiptPickerCellsKeepTheAmountAndThePayer)
{
    addReceipt(QStringLiteral("0000120"), 1, 1234.5);
    FrmCDShouJvSelect& picker = ui::form<FrmCDShouJvSelect>();
    picker.refGrid(QStringLiteral("往来单位"), 1);
    // The cell shows "1,234.50" with a grouping comma, but its value is read back as Money without
    // parsing that text.
    EXPECT_EQ(picker.dgMain->textMatrix(1, 2), QStringLiteral("1,234.50"));
    EXPECT_EQ(picker.dgMain->cellAs<core::Money>(1, 2), core::Money::fromText(QStringLiteral("1234.5")));
    EXPECT_EQ(picker.dgMain->cellAs<int>(1, 3), 1);
    ui::unload<FrmCDShouJvSelect>();
}

// The picker: Enter on a row chooses it, Esc cancels, and an empty list (or a find text no number
// holds) chooses nothing and stays open.
TEST_P(AcceptanceWindowsTest, ReceiptPickerChoosesWithEnterCancelsWithEscAndRefusesAnEmptyList)
{
    addReceipt(QStringLiteral("0000120"), 1, 500);
    addReceipt(QStringLiteral("0000'12"), 1, 700.25);
    addReceipt(QStringLiteral("0000130"), 2, 900);
    // This receipt also belongs to payer 1 and differs from the listed ones in ZF = 1, so its
    // absence from the list below shows that the picker filters on that column.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO Receipt (PJHM, SDDW, JinE, KuanXiangLB, ZF) VALUES ('0000140', 1, 1, 1, 1)"));

    FrmCDShouJvSelect& picker = ui::form<FrmCDShouJvSelect>();
    picker.refGrid(QStringLiteral("往来单位"), 1);
    // Receipt 0000130 is missing because it belongs to payer 2. The rows come in order of number,
    // where the apostrophe sorts before the digit 1.
    EXPECT_EQ(column(*picker.dgMain, 0), (QStringList{"0000'12", "0000120"}));
    // The find text matches inside a number and takes the apostrophe as an ordinary character. Of
    // the two rows only 0000'12 contains '1, so Enter chooses that one.
    QTest::keyClicks(picker.txtFind, QStringLiteral("'1"));
    whenShown<FrmCDShouJvSelect>([](FrmCDShouJvSelect& shown) { QTest::keyClick(shown.dgMain, Qt::Key_Return); });
    ui::showModal(picker);
    EXPECT_TRUE(picker.SelOK);
    EXPECT_EQ(picker.PJHM(), QStringLiteral("0000'12"));
    EXPECT_EQ(picker.JinE(), core::Money::fromText(QStringLiteral("700.25")));
    EXPECT_EQ(picker.DanWeiID(), 1);

    // The same picker is used again after a successful choice. Esc must set SelOK back to false,
    // or the caller would take the earlier receipt as chosen now.
    whenShown<FrmCDShouJvSelect>([](FrmCDShouJvSelect& shown) { QTest::keyClick(shown.dgMain, Qt::Key_Escape); });
    ui::showModal(picker);
    EXPECT_FALSE(picker.SelOK);

    // The list still has rows here, but none contains 999, and the confirm button must not fall
    // back on another row.
    picker.txtFind->setText(QStringLiteral("999"));
    picker.cmdOK->click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("没有可选择的记录信息！")});
    ui::unload<FrmCDShouJvSelect>();

    FrmCDShouJvSelect& empty = ui::form<FrmCDShouJvSelect>();
    // Partner 7 does not exist, so the list is empty. Unlike the bill editor's grid, this one then
    // holds the header alone, hence one row.
    empty.refGrid(QStringLiteral("往来单位"), 2 + 5);
    EXPECT_EQ(empty.dgMain->rows(), 1);
    dialogs.clearShown();
    // The checks run inside the handler because the window is only open while showModal is
    // running. The closing Esc is what lets showModal return.
    whenShown<FrmCDShouJvSelect>([this](FrmCDShouJvSelect& shown) {
        shown.cmdOK->click();
        EXPECT_TRUE(shown.isVisible()) << "stays open";
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("没有可选择的记录信息！")});
        QTest::keyClick(shown.txtFind, Qt::Key_Escape);
    });
    ui::showModal(empty);
    EXPECT_FALSE(empty.SelOK);
}

// The intake: partner, then receipt, then the bills; another partner empties the receipt; the save
// stores one batch and empties the window for the next.
TEST_P(AcceptanceWindowsTest, IntakeStoresTheBatchAgainstTheChosenReceipt)
{
    // The amount equals the two bills entered further down, 600 + 400, because the save compares
    // their sum with the receipt.
    addReceipt(QStringLiteral("0000120"), 1, 1000);
    FrmChenDuiRK& w = ui::form<FrmChenDuiRK>();
    ui::show(w);
    // With nothing filled in, the missing bills are what the save reports, and no other message
    // follows.
    press(w.TB, "Save");
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("请输入承兑信息!")});
    EXPECT_EQ(w.Bills->dtpCPRQ->date(), gWorkDate);

    // One click on the partner button opens two modal windows in turn, the partner picker and then
    // the receipt picker. Both handlers therefore have to be in place before the click.
    whenShown<common::frmQI>([](common::frmQI& picker) {
        QTest::keyClicks(picker.txtFind, "hd");
        picker.cmdOK->click();
    });
    // Partner 1 has a single receipt, so confirming without selecting a row takes that one.
    whenShown<FrmCDShouJvSelect>([](FrmCDShouJvSelect& picker) { picker.cmdOK->click(); });
    emit w.ucmSDDW->Click();
    EXPECT_EQ(w.tDanWei->text(), QStringLiteral("华东公司"));
    EXPECT_EQ(w.tShouJv->text(), QStringLiteral("0000120"));
    EXPECT_EQ(w.tJinE->text(), QStringLiteral("1,000.00"));

    enterBill(*w.Bills, "P1", "600", "一");
    enterBill(*w.Bills, "P2", "400");
    EXPECT_TRUE(ui::hasUnsavedWork(w)) << "bills not taken in: 关闭 asks first";

    whenShown<common::frmQI>([](common::frmQI& picker) {
        QTest::keyClicks(picker.txtFind, "bf");
        picker.cmdOK->click();
    });
    // Cancelling the receipt picker still leaves the new partner in place, now without a receipt.
    // Keeping the old one would book the bills against a receipt of partner 1.
    whenShown<FrmCDShouJvSelect>([](FrmCDShouJvSelect& picker) { picker.cmdCancel->click(); });
    emit w.ucmSDDW->Click();
    EXPECT_EQ(w.tShouJv->text(), QString()) << "the receipt of the partner chosen before is gone";
    dialogs.clearShown();
    // The bills still add up to 1000 but there is no receipt amount to match, so the save is
    // refused. The refusal keeps the lines: the later save stores both without entering them
    // again.
    press(w.TB, "Save");
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("汇票金额合计与收据金额不符!")});

    whenShown<common::frmQI>([](common::frmQI& picker) {
        QTest::keyClicks(picker.txtFind, "hd");
        picker.cmdOK->click();
    });
    whenShown<FrmCDShouJvSelect>([](FrmCDShouJvSelect& picker) { picker.cmdOK->click(); });
    emit w.ucmSDDW->Click();
    dialogs.clearShown();
    press(w.TB, "Save");
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'|').toStdString();
    // The receipt is marked and given the batch number, and the note is looked up under the bill's
    // own number, the batch number followed by position 1.
    EXPECT_EQ(text(QStringLiteral("SELECT ChenDuiBH FROM Receipt WHERE PJHM = '0000120' AND IsChenDui = 1")),
              QStringLiteral("CD24030001"));
    EXPECT_EQ(text(QStringLiteral("SELECT BeiZhu FROM ChenDuiChild WHERE ChenDuiCBH = 'CD240300011'")), QStringLiteral("一"));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ChenDuiChild")), 2);
    EXPECT_EQ(w.tDanWei->text(), QString());
    EXPECT_FALSE(ui::hasUnsavedWork(w));
    // The key "0" stands for no partner chosen.
    EXPECT_EQ(w.partnerKey(), QStringLiteral("0"));
    EXPECT_FALSE(w.Bills->hasLines());
}

// 全选 and 取消 with their totals; an empty list marks nothing and stops the ways out.
TEST_P(AcceptanceWindowsTest, ReleaseWindowMarksAndTotals)
{
    FrmChenDuiCK& empty = ui::form<FrmChenDuiCK>();
    empty.cmdAll->click();
    EXPECT_EQ(empty.lbJinE->text(), QStringLiteral("0"));
    // Row 1 of the empty list is the blank line, and a double click there must not put a mark in
    // column 0.
    doubleClickRow(empty, 1);
    EXPECT_EQ(empty.GridCD->textMatrix(1, 0), QString());
    // The three ways out each refuse with the same text, so the list must hold it three times. No
    // partner is chosen either, which shows that the marks are checked before the partner.
    for (const char* key : {"save", "tianxian", "jianfu"})
        press(empty.TB, key);
    EXPECT_EQ(dialogs.texts(), QStringList(3, QStringLiteral("请选择打印记录！")));
    ui::unload<FrmChenDuiCK>();

    addReceipt(QStringLiteral("R1"), 1, 1700.5);
    {
        // The block ends the transaction before the window below is opened and reads the bills.
        db::Transaction tx(db(), db::Transaction::WriteLock);
        AcceptanceBatchWriter(db()).insertBatch({1, QStringLiteral("u"), gWorkDate},
                                                {{gWorkDate,
                                                  gWorkDate,
                                                  QStringLiteral("A"),
                                                  QStringLiteral("x"),
                                                  QStringLiteral("y"),
                                                  core::Money::fromText(QStringLiteral("1500")),
                                                  {}},
                                                 {gWorkDate,
                                                  gWorkDate,
                                                  QStringLiteral("B"),
                                                  QStringLiteral("x"),
                                                  QStringLiteral("y"),
                                                  core::Money::fromText(QStringLiteral("200.5")),
                                                  {}}});
        tx.commit();
    }
    FrmChenDuiCK& w = ui::form<FrmChenDuiCK>();
    EXPECT_EQ(column(*w.GridCD, 1), (QStringList{"CD240300011", "CD240300012"}));
    EXPECT_EQ(column(*w.GridCD, 2), (QStringList{"华东公司", "华东公司"}));
    w.cmdAll->click();
    EXPECT_EQ(w.lbJinE->text(), QStringLiteral("1700.5"));
    // A double click toggles the mark: taking 1500 out of 1700.5 leaves 200.5.
    doubleClickRow(w, 1);
    EXPECT_EQ(w.lbJinE->text(), QStringLiteral("200.5"));
    w.cmdCancel->click();
    EXPECT_EQ(w.lbJinE->text(), QStringLiteral("0"));
    // A bill is marked this time, so the refusal moves on to the missing partner.
    doubleClickRow(w, 2);
    dialogs.clearShown();
    press(w.TB, "jianfu");
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("请选择出库单位！")});

    whenShown<common::frmQI>([](common::frmQI& picker) {
        QTest::keyClicks(picker.txtFind, "bf");
        picker.cmdOK->click();
    });
    emit w.ucmSDDW->Click();
    // The answer is laid ready before the button is pressed, since the question comes up while the
    // press is being handled.
    dialogs.answer(ui::Answer::Yes, QStringLiteral("确认“解付”选中汇票？"));
    press(w.TB, "jianfu");
    EXPECT_EQ(column(*w.GridCD, 1), QStringList{"CD240300011"});
    EXPECT_EQ(w.lbJinE->text(), QStringLiteral("200.5")) << "the total keeps its last value";
    // The release writes three things to the bill: IsCK = 3 for this way out, the chosen partner's
    // ID 2 in ZFDW, and the way's name as the note.
    EXPECT_EQ(text(QStringLiteral("SELECT BeiZhu FROM ChenDuiChild WHERE ChenDuiCBH = 'CD240300012' AND IsCK = 3 AND ZFDW = 2")),
              QStringLiteral("<解付>"));
}

// A bill another workstation released after the window listed it stops the release with its
// number told; nothing of it is written again and the list stays as it was.
TEST_P(AcceptanceWindowsTest, ABillReleasedElsewhereMeanwhileIsRefused)
{
    storeOneBill();
    FrmChenDuiCK& w = ui::form<FrmChenDuiCK>();
    w.cmdAll->click();
    whenShown<common::frmQI>([](common::frmQI& picker) {
        QTest::keyClicks(picker.txtFind, "bf");
        picker.cmdOK->click();
    });
    emit w.ucmSDDW->Click();
    // A second connection plays the other workstation. The window listed the bill before this and
    // still shows it as in stock.
    auto other = db::Connection::open(site().connectionString(accountName()), site().settings());
    // The rest of the test means nothing unless this release goes through, hence ASSERT. It stores
    // IsCK = 2, which can be told from the 3 that the window's own release would write.
    ASSERT_TRUE(AcceptanceStock(*other).release({QStringLiteral("CD240300011")}, ReleaseWay::Discount,
                                                {1, QStringLiteral("出纳乙"), gWorkDate}));
    dialogs.clearShown();
    dialogs.answer(ui::Answer::Yes, QStringLiteral("确认“解付”选中汇票？"));
    press(w.TB, "jianfu");
    // Only the last text is compared, because the confirmation question comes before the refusal.
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("承兑编号 [CD240300011] 已出库,不能再出库!"));
    EXPECT_EQ(number(QStringLiteral("SELECT IsCK FROM ChenDuiChild WHERE ChenDuiCBH = 'CD240300011'")), 2);
    EXPECT_EQ(column(*w.GridCD, 1), QStringList{"CD240300011"});
}

// The release total adds the amounts the rows keep, exactly, and each row keeps its dates.
TEST_P(AcceptanceWindowsTest, ReleaseTotalAddsTheKeptAmounts)
{
    // The rows to mark are grid rows counted from 1, and marking the same row twice clears it
    // again, so {1, 1} ends at 0. In doubles 0.1 + 0.2 gives 0.30000000000000004, and the label
    // must read 0.3.
    const struct {
        const char* name;
        QStringList amounts;
        QVector<int> marked;
        const char* total;
    } cases[] = {
        {"tenths that a double misses", {"0.1", "0.2"}, {1, 2}, "0.3"},
        {"large amounts to the fen", {"9999999999.99", "0.01"}, {1, 2}, "10000000000"},
        {"one of three", {"1.05", "2.5", "3"}, {2}, "2.5"},
        {"marked and unmarked again", {"7"}, {1, 1}, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the bills of the case before would be listed too. The
        // bills go first, then their batch, then the receipt.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM ChenDuiChild"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM ChenDuiMain"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM Receipt"));
        // The receipt of 1 does not match the bills that follow: insertBatch stores them as given,
        // and the comparison with the receipt is made by the intake window's save.
        addReceipt(QStringLiteral("R1"), 1, 1);
        AcceptanceBills bills;
        // The dates move on by one day per bill so that a mix-up of rows would show. Bill i = 0
        // gets 2 January and stands in row 1, which is checked below as day 1 + r = 2.
        for (int i = 0; i < c.amounts.size(); ++i)
            bills.append({QDate(2024, 1, 2 + i),
                          QDate(2024, 6, 2 + i),
                          QStringLiteral("P%1").arg(i + 1),
                          QStringLiteral("x"),
                          QStringLiteral("y"),
                          core::Money::fromText(c.amounts[i]),
                          {}});
        {
            db::Transaction tx(db(), db::Transaction::WriteLock);
            AcceptanceBatchWriter(db()).insertBatch({1, QStringLiteral("u"), gWorkDate}, bills);
            tx.commit();
        }
        // The window fills its list when it opens, so it is opened after the commit and unloaded
        // at the end of each case; the next one then starts from fresh rows with no marks.
        FrmChenDuiCK& w = ui::form<FrmChenDuiCK>();
        for (const int r : c.marked)
            doubleClickRow(w, r);
        EXPECT_EQ(w.lbJinE->text(), QString::fromLatin1(c.total));
        for (int r = 1; r <= c.amounts.size(); ++r) {
            EXPECT_EQ(w.GridCD->cellAs<core::Money>(r, 8), core::Money::fromText(c.amounts[r - 1]));
            EXPECT_EQ(w.GridCD->cellAs<QDate>(r, 3), QDate(2024, 1, 1 + r));
            EXPECT_EQ(w.GridCD->cellAs<QDate>(r, 4), QDate(2024, 6, 1 + r));
        }
        ui::unload<FrmChenDuiCK>();
    }
}

// Opening lists nothing; 修改 says so; the save of a correction re-runs the query.
TEST_P(AcceptanceWindowsTest, QueryWindowCorrectsTheCurrentBill)
{
    storeOneBill();
    FrmChenDuiQuery& w = ui::form<FrmChenDuiQuery>();
    ui::show(w);
    // The range starts at 1 January of the business year and not at the business date, and the
    // frame with the date filter is disabled at first.
    EXPECT_EQ(w.DTPicker1->date(), QDate(2024, 1, 1));
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("FrmChuPiaoRQ"))->isEnabled());
    // The bill is already stored, but the list stays empty until the query is run, so there is no
    // row to correct.
    press(w.TB, "Edit");
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("没有要修改的行！")});
    press(w.TB, "Query");
    EXPECT_EQ(column(*w.GridCD, 5), QStringList{"A"});
    press(w.TB, "Edit");
    // The query button is off while a correction is open, since running it would replace the row
    // being corrected.
    EXPECT_FALSE(w.TB->button(QStringLiteral("Query"))->isEnabled());
    EXPECT_TRUE(ui::hasUnsavedWork(w)) << "closing now asks first";
    EXPECT_EQ(w.tbJinE->text(), QStringLiteral("5"));
    w.tbPiaoHao->clear();
    dialogs.clearShown();
    // The refused save leaves the correction open, so the number can be filled in and saved
    // without pressing the edit button again.
    press(w.TB, "Save");
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("请输入票号！")});
    w.tbPiaoHao->setText(QStringLiteral("A改"));
    press(w.TB, "Save");
    // The new number appears without the query button being pressed, and the button is enabled
    // again.
    EXPECT_EQ(column(*w.GridCD, 5), QStringList{"A改"});
    EXPECT_TRUE(w.TB->button(QStringLiteral("Query"))->isEnabled());
    EXPECT_FALSE(ui::hasUnsavedWork(w));
}

// 修改 takes the bill's dates from the row it corrects, and its amount as the row shows it.
TEST_P(AcceptanceWindowsTest, QueryCorrectionStartsFromTheRowsDates)
{
    addReceipt(QStringLiteral("R1"), 1, 5);
    {
        db::Transaction tx(db(), db::Transaction::WriteLock);
        // Both dates differ from the business date and from each other, so neither a default nor a
        // swap of the two could pass the checks below.
        AcceptanceBatchWriter(db()).insertBatch({1, QStringLiteral("u"), gWorkDate},
                                                {{QDate(2024, 2, 3),
                                                  QDate(2024, 8, 9),
                                                  QStringLiteral("A"),
                                                  QStringLiteral("x"),
                                                  QStringLiteral("y"),
                                                  core::Money::fromText(QStringLiteral("1234.5")),
                                                  {}}});
        tx.commit();
    }
    FrmChenDuiQuery& w = ui::form<FrmChenDuiQuery>();
    ui::show(w);
    press(w.TB, "Query");
    EXPECT_EQ(w.GridCD->cellAs<QDate>(1, 3), QDate(2024, 2, 3));
    EXPECT_EQ(w.GridCD->cellAs<core::Money>(1, 8), core::Money::fromText(QStringLiteral("1234.5")));
    press(w.TB, "Edit");
    EXPECT_EQ(w.dtpCPRQ->date(), QDate(2024, 2, 3));
    EXPECT_EQ(w.dtpDQRQ->date(), QDate(2024, 8, 9));
    // The box gets 1234.5 without grouping or padding, whereas the receipt picker shows the same
    // amount as 1,234.50.
    EXPECT_EQ(w.tbJinE->text(), QStringLiteral("1234.5"));
}

// TEST_P bodies run only through an instantiation. This one covers the whole class, so a new test
// in it needs no further line here.
QM_INSTANTIATE_WIDGET_SUITE(AcceptanceWindowsTest);

} // namespace
} // namespace qm::documents
