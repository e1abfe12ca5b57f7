/*
 * Works the receipt-book window and the book picker as a cashier would, through toolbar buttons,
 * typed numbers and answered questions, and compares the grids, the dialogs and the rows of
 * ShouJvGL. Work date, user name and number length are globals that the fixture sets before each
 * test and clears afterwards. An answer is queued before the button that raises its question is
 * pressed. Where a second cashier matters, a row is changed after the window has read it and
 * before the window acts on it.
 */
#include "core/Money.h"
#include "core/SignInContext.h"
#include "platform/testing/LockedWrites.h"
#include "documents/receipts/FrmShouJvAdd.h"
#include "documents/receipts/FrmShouJvSelect.h"
#include "documents/tests/DocumentWindowsFixture.h"
#include "platform/db/RecordWrite.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>

namespace qm::documents {
namespace {

using testing::DocumentWindowsTest;

class ReceiptBookWindowsTest : public DocumentWindowsTest {
protected:
    void SetUp() override
    {
        DocumentWindowsTest::SetUp();
        // The work date makes 2024 the current year for issuing and picking, the user name is
        // recorded as issuer, and the length pads numbers to seven digits.
        gWorkDate = QDate(2024, 3, 20);
        gUserName = QStringLiteral("出纳甲");
        gSJHMLen = 7;
    }
    void TearDown() override
    {
        // These globals outlive the test, so they are put back to empty values to keep later tests
        // from inheriting them.
        gWorkDate = QDate();
        gUserName.clear();
        gSJHMLen = 0;
        DocumentWindowsTest::TearDown();
    }
    // The button is used without a null check, so the key must be on the bar at that moment: hssj,
    // for one, is there only after huisou has been pressed.
    static void press(ui::KeyedToolBar* bar, const char* key) { bar->button(QString::fromLatin1(key))->trigger(); }
};

// Issuing through the window: three books after the question, none after a No; the picker then
// offers the year's open books and hands back the number with its zeros.
TEST_P(ReceiptBookWindowsTest, IssuedBooksReachThePicker)
{
    FrmShouJvAdd& w = ui::form<FrmShouJvAdd>();
    EXPECT_EQ(w.St->currentIndex(), 1);
    EXPECT_FALSE(w.TB->button(QStringLiteral("prin"))->isVisible());
    press(w.TB, "addnew");
    QTest::keyClicks(w.tbKaiShiHM, "26x");
    EXPECT_EQ(w.tbKaiShiHM->text(), QStringLiteral("26"));
    QTest::keyClicks(w.tbJieZhiHM, "100");
    // 26 to 100 makes three books, and the question must name that count.
    dialogs.answer(ui::Answer::No, QStringLiteral("您确定要增加 3 本票吗?"));
    press(w.TB, "save");
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ShouJvGL")), 0);
    EXPECT_TRUE(w.TB->button(QStringLiteral("save"))->isEnabled()) << "still adding";
    dialogs.answer(ui::Answer::Yes);
    press(w.TB, "save");
    EXPECT_EQ(column(*w.Grid, 1), (QStringList{"0000026", "0000051", "0000076"}));
    EXPECT_EQ(column(*w.Grid, 5), (QStringList(3, QStringLiteral("出纳甲"))));

    // 0000013 is not past this book's last number 0000075, so the book stays open, and the picker
    // has a number with leading zeros to hand back.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE ShouJvGL SET NextHM = '0000013' WHERE KaiShiHM = '0000051'"));
    // This book is open as well but belongs to 2023, so the picker has to leave it out by year.
    qm::testing::locked(db()).execute(QStringLiteral(
        "INSERT INTO ShouJvGL (NianDu, KaiShiHM, JieZhiHM, NextHM) VALUES (2023, '0000001', '0000025', '0000001')"));
    FrmShouJvSelect& picker = ui::form<FrmShouJvSelect>();
    EXPECT_EQ(column(*picker.Grid, 3), (QStringList{"0000026", "0000013", "0000076"}));
    // Row 0 is the header; row 2 is the book starting at 0000051.
    picker.Grid->setRow(2);
    picker.cmdOK->click();
    EXPECT_TRUE(picker.Succ);
    EXPECT_EQ(picker.NextHM, QStringLiteral("0000013"));
    // Cancelling must reset Succ, which the OK just before had set to true.
    picker.cmdCancel->click();
    EXPECT_FALSE(picker.Succ);
}

// A range the books refuse is told as it stands and issues nothing; the window stays adding.
TEST_P(ReceiptBookWindowsTest, ARefusedRangeIsToldAndIssuesNothing)
{
    struct Case {
        const char* name;
        const char* first;
        const char* last;
        const char* told;
    };
    const Case cases[] = {
        {"StartNotABooksFirst", "2", "25", "开始号码格式不符，请重新输入！"},
        {"EmptyLast", "1", "", "请输入截止号码！"},
        {"IssuedThisYear", "1", "25", "票号有重复的"},
    };
    // Gives the third case its duplicate; the first two cases are refused for the range itself,
    // whatever is stored.
    qm::testing::locked(db()).execute(QStringLiteral(
        "INSERT INTO ShouJvGL (NianDu, KaiShiHM, JieZhiHM, NextHM) VALUES (2024, '0000001', '0000025', '0000001')"));
    FrmShouJvAdd& w = ui::form<FrmShouJvAdd>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's messages, since the comparison below covers everything shown.
        dialogs.clearShown();
        press(w.TB, "addnew");
        QTest::keyClicks(w.tbKaiShiHM, c.first);
        QTest::keyClicks(w.tbJieZhiHM, c.last);
        press(w.TB, "save");
        EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8(c.told)});
        EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ShouJvGL")), 1);
        EXPECT_TRUE(w.TB->button(QStringLiteral("save"))->isEnabled()) << "still adding";
        // Leaves adding mode so that the next case can start over. keyClicks types into whatever a
        // box already holds, so the boxes must be empty again by then.
        press(w.TB, "cancel");
    }
}

// 回收 lists the used-up books, 回收收据 their numbers, 确认回收 marks that book; 取消 gives the
// button its first meaning back.
TEST_P(ReceiptBookWindowsTest, ReturnWalksThroughTheUsedUpBook)
{
    // Both rows have 0000026 as next number: it is past the end of the first book, which is thus
    // used up, and it is the first number of the second, which is thus still open.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO ShouJvGL (NianDu, KaiShiHM, JieZhiHM, NextHM) VALUES "
                       "(2024, '0000001', '0000025', '0000026'), (2024, '0000026', '0000050', '0000026')"));
    FrmShouJvAdd& w = ui::form<FrmShouJvAdd>();
    EXPECT_EQ(column(*w.Grid, 1), QStringList{"0000026"});
    press(w.TB, "huisou");
    EXPECT_EQ(column(*w.Grid, 1), QStringList{"0000001"});
    // Pressing huisou changes that button's key to hssj. The ASSERT stops the test here if it did
    // not, because press would otherwise use a null button.
    ASSERT_NE(w.TB->button(QStringLiteral("hssj")), nullptr);
    press(w.TB, "hssj");
    // One header row and 25 numbers. No receipt exists, so even the last number reads 未开作废.
    EXPECT_EQ(w.HSGrid->rows(), 26);
    EXPECT_EQ(w.HSGrid->textMatrix(25, 5), QStringLiteral("未开作废"));
    dialogs.answer(ui::Answer::Yes, QStringLiteral("确认回收收据?"));
    w.confirmReturn->click();
    EXPECT_EQ(number(QStringLiteral("SELECT HuiSouflag FROM ShouJvGL WHERE KaiShiHM = '0000001'")), 1);
    w.backToBooks->click();
    // An empty list still has one blank row, hence a single empty string and not an empty list.
    EXPECT_EQ(column(*w.Grid, 1), QStringList{""}) << "the returned book leaves the list";
    press(w.TB, "cancel");
    EXPECT_NE(w.TB->button(QStringLiteral("huisou")), nullptr);
    EXPECT_EQ(w.TB->button(QStringLiteral("hssj")), nullptr);
}

// A used-up book another cashier returned while its numbers were shown keeps that cashier's
// return: 确认回收 has the changed-record text.
TEST_P(ReceiptBookWindowsTest, AReturnKeepsTheReturnAnotherCashierMade)
{
    qm::testing::locked(db()).execute(QStringLiteral(
        "INSERT INTO ShouJvGL (NianDu, KaiShiHM, JieZhiHM, NextHM) VALUES (2024, '0000001', '0000025', '0000026')"));
    FrmShouJvAdd& w = ui::form<FrmShouJvAdd>();
    press(w.TB, "huisou");
    press(w.TB, "hssj");
    // Comes after the window has read the book and before the confirmation, over another
    // connection. There is only one row, so no condition is needed.
    qm::testing::locked(*otherWorkstation()).execute(QStringLiteral("UPDATE ShouJvGL SET HuiSouflag = 1, huisouuser = '乙'"));
    dialogs.answer(ui::Answer::Yes, QStringLiteral("确认回收收据?"));
    w.confirmReturn->click();
    EXPECT_EQ(dialogs.texts(), (QStringList{"确认回收收据?", db::StaleRecord::defaultMessage()}));
    // Had the window's return gone through, the name here would be 出纳甲 from the fixture.
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ShouJvGL WHERE huisouuser = '乙'")), 1);
}

// The delete takes the book its question named: one used while asked stays without a word, one
// another workstation replaced under its key stays with the changed-record text and the list
// shows it as stored.
TEST_P(ReceiptBookWindowsTest, ADeleteTakesOnlyTheBookItsQuestionNamed)
{
    qm::testing::locked(db()).execute(QStringLiteral(
        "INSERT INTO ShouJvGL (NianDu, KaiShiHM, JieZhiHM, NextHM) VALUES (2024, '0000001', '0000025', '0000001')"));
    FrmShouJvAdd& w = ui::form<FrmShouJvAdd>();
    // Changed behind the window's back: its list was read while the book was still unused.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE ShouJvGL SET NextHM = '0000002'"));
    dialogs.answer(ui::Answer::Yes, QStringLiteral("是否删除0000001-0000025号？"));
    press(w.TB, "delete");
    EXPECT_EQ(dialogs.texts(), QStringList{"是否删除0000001-0000025号？"}) << "a book in use: nothing further";
    dialogs.clearShown();
    // The row keeps its ID but becomes another book. Its next number equals its first, so it is
    // unused and the refusal can only come from the changed numbers.
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE ShouJvGL SET KaiShiHM = '0000026', JieZhiHM = '0000050', NextHM = '0000026'"));
    // The question still has the old numbers, because the window has not read the list again since
    // it opened.
    dialogs.answer(ui::Answer::Yes, QStringLiteral("是否删除0000001-0000025号？"));
    press(w.TB, "delete");
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM ShouJvGL")), 1);
    EXPECT_EQ(dialogs.texts(), (QStringList{"是否删除0000001-0000025号？", db::StaleRecord::defaultMessage()}));
    EXPECT_EQ(column(*w.Grid, 1), QStringList{"0000026"});
}

// A book's number list keeps a receipt's amount and date beside their text, for printing.
TEST_P(ReceiptBookWindowsTest, BookNumbersKeepTheAmountAndTheDate)
{
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO ShouJvGL (NianDu, KaiShiHM, JieZhiHM, NextHM) VALUES "
                                                     "(2024, '0000001', '0000025', '0000026')"));
    // The receipt belongs to the book's second number. An invalid QTime beside a valid date gives
    // midnight, so the stored date has no time of day.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO Receipt (PJHM, JinE, SDRQ, ZF) VALUES ('0000002', 1234.5, ?, 0)"),
        {QDateTime(QDate(2024, 3, 5), QTime())});
    FrmShouJvAdd& w = ui::form<FrmShouJvAdd>();
    press(w.TB, "huisou");
    press(w.TB, "hssj");
    ASSERT_EQ(w.HSGrid->rows(), 26);
    // The book starts at 1 and row 0 is the header, so the row equals the number. The text has a
    // thousands separator, while cellAs gives back the amount itself.
    EXPECT_EQ(w.HSGrid->textMatrix(2, 3), QStringLiteral("1,234.50"));
    EXPECT_EQ(w.HSGrid->cellAs<core::Money>(2, 3), core::Money::fromText(QStringLiteral("1234.5")));
    EXPECT_EQ(w.HSGrid->textMatrix(2, 4), QStringLiteral("2024-03-05"));
    EXPECT_EQ(w.HSGrid->cellAs<QDate>(2, 4), QDate(2024, 3, 5));
    EXPECT_FALSE(w.HSGrid->cellValue(1, 3).isValid()) << "a number not issued keeps none";
}

QM_INSTANTIATE_WIDGET_SUITE(ReceiptBookWindowsTest);

} // namespace
} // namespace qm::documents
