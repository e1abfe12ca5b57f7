/*
 * Drives the opening-balance window with simulated clicks and keys, then checks both what the grid
 * shows and what lands in CateQCSurplus. SetUp lays down a small chart of accounts covering the
 * row kinds the window treats differently; a test seeds its balances and settings, then calls
 * open(), which fills the list from them. Typing needs edit mode first. Answers, file choices and
 * whenShown handlers are queued before the action that needs them, because the tests read the
 * results as soon as that action returns.
 */
#include "common/widgets/KeyedTree.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/opening/FrmEqualSum.h"
#include "accounts/opening/FrmSurplus.h"
#include "accounts/opening/FrmSurplusItem.h"
#include "accounts/opening/FrmSurplusWldw.h"
#include "accounts/tests/WindowsFixture.h"

#include "platform/office/Application.h"
#include "platform/office/OfficeSession.h"
#include "platform/office/Range.h"
#include "platform/office/Workbook.h"
#include "platform/office/Worksheet.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest/QTest>

#include <optional>

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::TestAccount;
using qm::accounts::testing::WindowsTest;
using qm::ui::Answer;

namespace {

// The small chart of accounts shared by the tests, plus the steps they repeat on the window.
// Several tests hard-code row numbers, codes and counts taken from this chart, so adding or
// reordering an account here shifts their expectations.
class OpeningBalanceWindowTest : public WindowsTest {
protected:
    // The base setup runs before the first account is added. The UPDATE statements follow the
    // addAccount calls because they change rows those calls have to create first.
    void SetUp() override
    {
        WindowsTest::SetUp();
        addAccount({"1001", "库存现金"});
        addAccount({"1002", "银行存款", false});
        addAccount({"1002-1", "工商银行"});
        // The quantity flag gives 1002-1 a second grid row with a blank code and the unit in
        // column 3, so the accounts after it sit one row lower than their count suggests.
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET Quantity = 1, Unit = '吨' WHERE Code = '1002-1'"));
        addAccount({"1122", "应收账款", false, 0, true});
        addPartner(7, QStringLiteral("华东公司"));
        // The name "7" is the id given to addPartner above. The main list is expected to show 1122
        // without this child; the partner's name appears in the partner window instead.
        addAccount({"1122-1", "7", true, 0, true});
        addAccount({"1405", "库存商品"});
        // With XMHS_ID set, 1405 is listed as a Project row: it refuses typed amounts in the main
        // grid and opens the project window on a double click.
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET XMHS_ID = 1 WHERE Code = '1405'"));
        TestAccount capital(QStringLiteral("3001"), QStringLiteral("实收资本"));
        // The one account with a credit direction, so that the year opening is also checked with
        // the opposite sign and the trial balance has a credit side.
        capital.surDir = QStringLiteral("贷");
        addAccount(capital);
    }

    // Sets the book-opening month before the form is created, so the window starts with it. The
    // UPDATE needs an existing JZOption row; a test that deletes the row gets the form without
    // this helper.
    FrmSurplus& open(int month = 1)
    {
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE JZOption SET JianZhangM = ?"), {month});
        FrmSurplus& w = ui::form<FrmSurplus>();
        ui::show(w);
        // Clicking the K0 node is what lists the accounts from the top; clicking an account's own
        // node narrows the selection.
        clickNode(*w.CateTree, w.CateTree->node(QStringLiteral("K0")));
        return w;
    }
    // Triggering the button toggles it, so the current state is compared first; asking for the
    // state it already has does nothing. Switching off also stores a cell that is still being
    // typed.
    static void editing(FrmSurplus& w, bool on)
    {
        if (w.button(QStringLiteral("edit"))->isChecked() != on)
            w.button(QStringLiteral("edit"))->trigger();
    }
    // Grid row of an account code. The list from column() starts at the first data row, so index 0
    // is row 1. An unknown code gives -1 + 1 = 0, which is no account row.
    static int rowOf(const FrmSurplus& w, const QString& code)
    {
        return static_cast<int>(column(*w.CateList, 0).indexOf(code)) + 1;
    }
    // Types into a cell as the user does: a click on it, the keys, then Enter.
    static void type(FrmSurplus& w, int row, int col, const QString& keys)
    {
        clickCell(*w.CateList, row, col);
        QTest::keyClicks(w.CateList, keys);
        QTest::keyClick(w.CateList, Qt::Key_Return);
    }
    // Reads one value of the row kept for the account itself, not for a project or partner. A
    // missing row also reads as 0, so tests that must tell a deleted row from a zero one count
    // rows instead.
    double stored(const char* column, const QString& code = QStringLiteral("1001"))
    {
        // The column name is put into the text because SQL placeholders stand for values, not
        // identifiers; the code is bound as usual.
        return db()
            .scalar(QStringLiteral("SELECT %1 FROM CateQCSurplus WHERE Code = ? AND fztype = 'Default' AND IDNumber = '0'")
                        .arg(QLatin1String(column)),
                    {code})
            .toDouble();
    }
};

TEST_P(OpeningBalanceWindowTest, ListsAccountsWithTheirKindAndOwnBalances)
{
    // The stored Surplus is the balance after the movements of the year so far, and the year
    // opening is worked back from it. For a debit account that is 1000 - 300 + 100 = 800.
    qm::testing::locked(db()).execute(QStringLiteral(
        "INSERT INTO CateQCSurplus (Code, JZMonth, DebitSum, CreditSum, Surplus) VALUES ('1001', 3, 300, 100, 1000)"));
    // The same figures on a credit account turn the signs round: 1000 + 300 - 100 = 1200.
    qm::testing::locked(db()).execute(QStringLiteral(
        "INSERT INTO CateQCSurplus (Code, JZMonth, DebitSum, CreditSum, Surplus) VALUES ('3001', 3, 300, 100, 1000)"));
    FrmSurplus& w = open(3);
    // The blank code in fourth place is the quantity row of 1002-1.
    EXPECT_EQ(column(*w.CateList, 0), (QStringList{"1001", "1002", "1002-1", "", "1122", "1405", "3001"}));
    EXPECT_EQ(w.CateList->cols(), 8);
    EXPECT_EQ(w.CateList->textMatrix(4, 3), QStringLiteral("吨"));
    EXPECT_EQ(w.CateList->textMatrix(1, 4), QStringLiteral("800"));
    EXPECT_EQ(w.CateList->textMatrix(7, 4), QStringLiteral("1200"));
    // 1002 has no stored row, and its cell stays empty rather than showing 0.
    EXPECT_TRUE(w.CateList->textMatrix(2, 4).isEmpty());
    // In grid order from row 1, so row r is compared with kinds[r - 1]. The third and fourth
    // entries are the amount and quantity rows of 1002-1, which share one kind.
    const SurplusRowKind kinds[] = {SurplusRowKind::Detail, SurplusRowKind::NotDetail, SurplusRowKind::Detail,
                                    SurplusRowKind::Detail, SurplusRowKind::Partner,   SurplusRowKind::Project,
                                    SurplusRowKind::Detail};
    for (int r = 1; r <= 7; ++r) {
        EXPECT_EQ(w.gridRow(r).kind, kinds[r - 1]) << r;
        EXPECT_EQ(w.CateList->cellBackColor(r, 0), w.colourOf(kinds[r - 1])) << r;
    }
    EXPECT_FALSE(w.JzCombo->isEnabled()); // balances exist

    // Ticking the box is followed by a direct call of the refresh handler, after which the two
    // accounts with balances remain.
    w.ChkZero->setChecked(true);
    w.CateFwCMD_Click();
    EXPECT_EQ(column(*w.CateList, 0), (QStringList{"1001", "3001"}));
}

// One round of typing: the keys as sent, the value expected in the database and the text expected
// in the cell. A case that stores 0 expects "0" in the cell whatever its shown text says.
struct KeysCase {
    const char* name;
    const char* keys;
    double stored;
    const char* shown;
};

TEST_P(OpeningBalanceWindowTest, TypedKeysAreStoredWhenTheCellIsLeft)
{
    FrmSurplus& w = open(1);
    editing(w, true);
    // The last two cases fix the rounding rule: halves go away from zero on both sides, so 1.235
    // becomes 1.24 and -0.125 becomes -0.13, not -0.12.
    const KeysCase cases[] = {
        {"digits and a point", "1234.5", 1234.5, "1234.5"},
        {"a trailing minus is dropped", "5-", 5, "5"},
        {"a leading minus", "-5", -5, "-5"},
        {"a second point is ignored", "1.2.3", 1.23, "1.23"},
        {"backspace to nothing", "0.5\b", 0, ""},
        {"three decimals are rounded to the fen", "1.235", 1.24, "1.24"},
        {"a negative half away from zero", "-0.125", -0.13, "-0.13"},
    };
    const int row = rowOf(w, QStringLiteral("1001"));
    for (const KeysCase& c : cases) {
        SCOPED_TRACE(c.name);
        type(w, row, 4, QString::fromLatin1(c.keys));
        // With January as the opening month column 4 is the cell to fill, so Enter goes straight
        // down to the next row.
        EXPECT_EQ(w.CateList->row(), row + 1);
        EXPECT_EQ(stored("Surplus"), c.stored);
        EXPECT_EQ(w.CateList->textMatrix(row, 4), c.stored == 0 ? QStringLiteral("0") : QString::fromLatin1(c.shown));
        // Emptied so that the next case cannot pass on a value left by this one. The grid is not
        // reloaded, so the typed keys also have to replace the text still in the cell.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CateQCSurplus"));
    }
    // Typed back to zero, the row goes and with it the parent's rolled-up row.
    type(w, row, 4, QStringLiteral("8"));
    // A parent balance of 9 that its child does not explain. After the child goes to 6 and back to
    // 0 the parent's row has to be gone too, which shows that it follows the children and not its
    // old value.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, Surplus) VALUES ('1002', 1, 9)"));
    type(w, rowOf(w, QStringLiteral("1002-1")), 4, QStringLiteral("6"));
    type(w, rowOf(w, QStringLiteral("1002-1")), 4, QStringLiteral("0"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus WHERE Code IN ('1002', '1002-1')")), 0);
    EXPECT_EQ(stored("Surplus"), 8.0);
    // The 8 on 1001 is still stored, and one balance is enough to keep the month locked.
    EXPECT_FALSE(w.JzCombo->isEnabled());
}

// An amount that no amount holds is refused with its message; the cell shows what is stored.
TEST_P(OpeningBalanceWindowTest, AmountsBeyondMoneyAreRefusedWhereTyped)
{
    FrmSurplus& w = open(1);
    editing(w, true);
    const int row = rowOf(w, QStringLiteral("1001"));
    type(w, row, 4, QStringLiteral("99999999999999999"));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("金额不是有效数值或超出范围：99999999999999999")});
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus")), 0);
    // Nothing was stored before the refused entry, so the cell goes back to empty and not to 0.
    EXPECT_TRUE(w.CateList->textMatrix(row, 4).isEmpty());

    type(w, row, 4, QStringLiteral("8"));
    // Forgets the first refusal, so that the count below covers the second one alone.
    dialogs.clearShown();
    // Fourteen digits are already too many. This time a value exists, and both the row and the
    // cell must keep the 8.
    type(w, row, 4, QStringLiteral("10000000000000"));
    EXPECT_EQ(dialogs.texts().size(), 1);
    EXPECT_EQ(stored("Surplus"), 8.0);
    EXPECT_EQ(w.CateList->textMatrix(row, 4), QStringLiteral("8"));
}

// Children that net to zero (借0.1, 借0.2, 贷0.3) leave their parent an exact zero, which the
// roll-up removes and "不显示零值科目" hides.
TEST_P(OpeningBalanceWindowTest, RollUpOfChildrenNettingToZeroLeavesNoParentBalance)
{
    // 1002-2 and 1002-3 join 1002-1 under the same parent, the last on the credit side so that its
    // amount is subtracted.
    addAccount({"1002-2", "建设银行"});
    TestAccount credit(QStringLiteral("1002-3"), QStringLiteral("透支"));
    credit.surDir = QStringLiteral("贷");
    addAccount(credit);
    // These amounts are chosen because in binary floating point 0.1 + 0.2 - 0.3 leaves about
    // 5.6e-17. A roll-up adding plain doubles would keep a parent row that looks like zero but is
    // not.
    for (const auto& [code, amount] : {std::pair{"1002-1", 0.1}, std::pair{"1002-2", 0.2}, std::pair{"1002-3", 0.3}})
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, Surplus) VALUES (?, 1, ?)"),
                                          {QString::fromLatin1(code), amount});
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, Surplus) VALUES ('1001', 1, 5)"));
    FrmSurplus& w = open(1);
    // Registered before the trigger because the trial-balance window opens during it; the handler
    // closes it so that the test can go on.
    whenShown<FrmEqualSum>([](FrmEqualSum& trial) { trial.close(); });
    w.button(QStringLiteral("trial"))->trigger();

    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus WHERE Code = '1002'")), 0);
    EXPECT_TRUE(w.CateList->textMatrix(rowOf(w, QStringLiteral("1002")), 4).isEmpty());
    w.ChkZero->setChecked(true);
    w.CateFwCMD_Click();
    EXPECT_FALSE(column(*w.CateList, 0).contains(QStringLiteral("1002")));
    // The child stays listed, since its own balance is 0.1; the filter looks at the account's
    // balance and not at its parent's.
    EXPECT_TRUE(column(*w.CateList, 0).contains(QStringLiteral("1002-1")));
}

TEST_P(OpeningBalanceWindowTest, OnlyPlainDetailRowsInEditModeTakeKeys)
{
    FrmSurplus& w = open(1);
    // Outside edit mode the keys are dropped even on a plain detail row. The single count further
    // down covers this attempt and the three in the loop.
    type(w, rowOf(w, QStringLiteral("1001")), 4, QStringLiteral("7")); // browsing
    editing(w, true);
    // One account of each refusing kind: a parent, one kept by partner and one kept by project.
    for (const char* code : {"1002", "1122", "1405"})
        type(w, rowOf(w, QString::fromLatin1(code)), 4, QStringLiteral("7"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus")), 0);
    // The quantity row of a plain detail account takes its own value.
    type(w, rowOf(w, QStringLiteral("1002-1")) + 1, 4, QStringLiteral("3"));
    // Amount and quantity share one database row, so the 3 must reach QuantitySurplus while
    // Surplus stays 0.
    EXPECT_EQ(stored("QuantitySurplus", QStringLiteral("1002-1")), 3.0);
    EXPECT_EQ(stored("Surplus", QStringLiteral("1002-1")), 0.0);
}

// From a later opening month columns 5 to 7 take debit, credit and balance, and column 4 is
// calculated from them.
TEST_P(OpeningBalanceWindowTest, LaterMonthEnterWalksTheRowAndDerivesTheYearOpening)
{
    FrmSurplus& w = open(3);
    editing(w, true);
    const int row = rowOf(w, QStringLiteral("1001"));
    // One click, then keys and Enter alone. type() would click a cell before every entry and hide
    // a wrong move from column to column.
    clickCell(*w.CateList, row, 5);
    for (const char* keys : {"100", "30", "500"}) {
        QTest::keyClicks(w.CateList, QString::fromLatin1(keys));
        QTest::keyClick(w.CateList, Qt::Key_Return);
    }
    // The third Enter leaves column 7 and lands in column 5 of the row below, ready for the next
    // account.
    EXPECT_EQ(w.CateList->row(), row + 1);
    EXPECT_EQ(w.CateList->col(), 5);
    // 500 - 100 + 30 = 430 for this debit account.
    EXPECT_EQ(w.CateList->textMatrix(row, 4), QStringLiteral("430"));
    EXPECT_EQ(stored("DebitSum"), 100.0);
    EXPECT_EQ(stored("CreditSum"), 30.0);
    EXPECT_EQ(stored("Surplus"), 500.0);

    // Leaving edit mode stores the pending cell.
    const int capital = rowOf(w, QStringLiteral("3001"));
    // No Enter follows the keys, so the 500 is still pending when edit mode is switched off.
    clickCell(*w.CateList, capital, 7);
    QTest::keyClicks(w.CateList, QStringLiteral("500"));
    editing(w, false);
    EXPECT_EQ(stored("Surplus", QStringLiteral("3001")), 500.0);
    EXPECT_EQ(w.CateList->col(), 0);
    // Without debit or credit movements the year opening equals the balance, so column 4 repeats
    // the 500.
    EXPECT_EQ(w.CateList->textMatrix(capital, 4), QStringLiteral("500"));
}

TEST_P(OpeningBalanceWindowTest, DirectionChangeAsksForFirstLevelDetailRowsOnly)
{
    FrmSurplus& w = open(1);
    clickCell(*w.CateList, rowOf(w, QStringLiteral("1002-1")), 4);
    w.button(QStringLiteral("dir"))->trigger(); // a second-level account: no question
    clickCell(*w.CateList, rowOf(w, QStringLiteral("1405")), 4);
    w.button(QStringLiteral("dir"))->trigger(); // kept by project: no question

    // Queued after the two silent triggers, so neither of them can use it up. The text reads from
    // right to left: the old direction stands after the arrow, the new one before it.
    dialogs.answer(Answer::Yes, QStringLiteral("您真的要把 [库存现金] 及所有的子科目 由   贷  <--- 借   吗？ "));
    clickCell(*w.CateList, rowOf(w, QStringLiteral("1001")), 4);
    w.button(QStringLiteral("dir"))->trigger();
    EXPECT_EQ(text(QStringLiteral("SELECT SurDir FROM Category WHERE Code = '1001'")), QStringLiteral("贷"));
    EXPECT_EQ(w.CateList->textMatrix(rowOf(w, QStringLiteral("1001")), 2), QStringLiteral("贷"));
    // An empty queue shows that the question for 1001 was really asked and took its answer.
    EXPECT_EQ(dialogs.pendingSteps(), 0u);
}

TEST_P(OpeningBalanceWindowTest, RollUpShowsTheTrialBalanceAndClearEmptiesTheTable)
{
    // The balance is put on the child alone; the 600 shown on 1002 at the end can come only from
    // the roll-up that the trial button runs.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, Surplus) VALUES ('1002-1', 1, 600)"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, Surplus) VALUES ('3001', 1, 600)"));
    FrmSurplus& w = open(1);
    QStringList lines;
    // The label texts are copied inside the handler, before it closes the window that holds them.
    whenShown<FrmEqualSum>([&lines](FrmEqualSum& trial) {
        for (int i = 1; i <= 3; ++i)
            lines << trial.Label1[static_cast<size_t>(i)]->text();
        trial.close();
    });
    w.button(QStringLiteral("trial"))->trigger();
    // 1002-1 supplies the debit and asset side, 3001 the credit and equity side: 600 = 600, and
    // 600 = 0 + 600.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("1、余额方向检查： √ 借(600) ＝ 贷(600)"),
                                  QStringLiteral("2、恒等式检查：   √ 资产(600) ＝ 负债(0) ＋ 权益(600)"),
                                  QStringLiteral("3、损益科目为零： √ ")}));
    EXPECT_EQ(w.CateList->textMatrix(rowOf(w, QStringLiteral("1002")), 4), QStringLiteral("600"));

    dialogs.answer(Answer::No, QStringLiteral("您真的要全部科目余额清零吗？请慎重!"));
    w.button(QStringLiteral("clear"))->trigger();
    // Answering No keeps the two seeded rows and the parent row for 1002 written by the roll-up,
    // which makes three.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus")), 3);
    dialogs.answer(Answer::Yes);
    w.button(QStringLiteral("clear"))->trigger();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateQCSurplus")), 0);
    // The opening month can be chosen again once no balance depends on it.
    EXPECT_TRUE(w.JzCombo->isEnabled());
    EXPECT_TRUE(w.CateList->textMatrix(rowOf(w, QStringLiteral("1002")), 4).isEmpty());
}

TEST_P(OpeningBalanceWindowTest, OpenedBooksAreReadOnlyAndNoMonthRefusesEditing)
{
    // A date in JianZhang marks the books as opened. It is set before the window is created,
    // because the buttons are checked as they stand after opening.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE JZOption SET JianZhang = ?"),
                                      {QDateTime(QDate(2024, 1, 1), QTime())});
    {
        FrmSurplus& w = open(1);
        for (const char* key : {"edit", "clear", "trial", "dir"})
            EXPECT_FALSE(w.button(QLatin1String(key))->isEnabled()) << key;
        EXPECT_TRUE(w.button(QStringLiteral("close"))->isEnabled());
        EXPECT_FALSE(w.JzCombo->isEnabled());
        // Unloaded so that the next ui::form call starts from the changed JZOption. The inner
        // scope ends here too, leaving no reference to the old form in reach.
        ui::unload(w);
    }
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM JZOption"));
    // Fetched without open(), which would show the window and click the tree; this part needs just
    // the form with no month chosen.
    FrmSurplus& w = ui::form<FrmSurplus>();
    EXPECT_EQ(w.JzCombo->currentIndex(), -1);
    w.button(QStringLiteral("edit"))->trigger();
    EXPECT_TRUE(dialogs.texts().contains(QStringLiteral("请确定建账月份!")));
    // The refused button must spring back, or it would look pressed while editing is off.
    EXPECT_FALSE(w.button(QStringLiteral("edit"))->isChecked());
    // Choosing a month writes the book-opening row.
    w.JzCombo->setCurrentIndex(2);
    w.JzCombo_Click();
    // The index counts from 0, so entry 2 is March. The table was emptied above, so finding a row
    // means that it was inserted and not updated.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM JZOption WHERE JianZhangM = 3")), 1);
}

TEST_P(OpeningBalanceWindowTest, ProjectRowOpensTheProjectWindowForTyping)
{
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO XMHS_ID (ID, Name) VALUES (3, '一号工程')"));
    // Links project 3 to account 1405, so that the project window has a row to fill for this
    // account.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO ItemCate (ItemID, CateCode) VALUES (3, '1405')"));
    FrmSurplus& w = open(3);
    QString account;
    QStringList shown;
    // Works through the whole project window while the double click below is still running; the
    // captured variables carry its results out to the checks.
    whenShown<FrmSurplusItem>([&](FrmSurplusItem& item) {
        account = item.LblCateCode->text() + u' ' + item.LblCateName->text();
        clickNode(*item.NodeTree, item.NodeTree->node(QStringLiteral("K0")));
        shown = column(*item.DetailGrid, 1);
        item.button(QStringLiteral("Edit"))->trigger();
        clickCell(*item.DetailGrid, 1, 5);
        for (const char* keys : {"100", "30", "500"}) {
            QTest::keyClicks(item.DetailGrid, QString::fromLatin1(keys));
            QTest::keyClick(item.DetailGrid, Qt::Key_Return);
        }
        // The second trigger leaves edit mode before column 4 is read and the window is closed.
        item.button(QStringLiteral("Edit"))->trigger();
        shown << item.DetailGrid->textMatrix(1, 4);
        item.button(QStringLiteral("Close"))->trigger();
    });
    doubleClickCell(*w.CateList, rowOf(w, QStringLiteral("1405")), 2);
    EXPECT_EQ(account, QStringLiteral("1405 库存商品"));
    // The year opening follows the same rule as in the main window: 500 - 100 + 30 = 430.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("一号工程"), QStringLiteral("430")}));
    // A project's balance has its own row, keyed by XMHS_ID and the project id. stored() reads
    // just the account's Default row and would give 0 here.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Surplus FROM CateQCSurplus WHERE Code = '1405' AND fztype = 'XMHS_ID' "
                                         "AND IDNumber = '3' AND JZMonth = 3"))
                  .toDouble(),
              500.0);
    // A balance typed in the project window locks the month in the main window as well.
    EXPECT_FALSE(w.JzCombo->isEnabled());
}

TEST_P(OpeningBalanceWindowTest, PartnerRowOpensThePartnerWindowReadOnlyOnceBooksAreOpened)
{
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE JZOption SET JianZhang = ?"),
                                      {QDateTime(QDate(2024, 1, 1), QTime())});
    FrmSurplus& w = open(1);
    QStringList state;
    // Button states are recorded as "1" or "0" in the order of the keys, followed by the partner
    // names, so one list comparison checks them together.
    whenShown<FrmSurplusWldw>([&](FrmSurplusWldw& partners) {
        for (const char* key : {"Edit", "Clear", "Close"})
            state << QString::number(partners.button(QLatin1String(key))->isEnabled());
        clickNode(*partners.NodeTree, partners.NodeTree->node(QStringLiteral("K0")));
        state << column(*partners.DetailGrid, 1);
        partners.button(QStringLiteral("Close"))->trigger();
    });
    doubleClickCell(*w.CateList, rowOf(w, QStringLiteral("1122")), 2);
    EXPECT_EQ(state, (QStringList{"0", "0", "1", "华东公司"}));
    EXPECT_FALSE(w.JzCombo->isEnabled());
}

TEST_P(OpeningBalanceWindowTest, PrintNeedsTwoRowsAndPutsTheTitleOnEachPage)
{
    office::OfficeSession::shared().ensureStarted();
    QTemporaryDir jobs;
    ASSERT_TRUE(jobs.isValid());
    office::OfficeSession::shared().setPrintFolder(jobs.path());
    // The office session is shared with other tests, so its print folder has to be reset even when
    // an assertion ends this one early. Declared after jobs, the guard runs before the temporary
    // folder is deleted.
    const auto reset = qScopeGuard([] { office::OfficeSession::shared().setPrintFolder({}); });
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, Surplus) VALUES ('1001', 1, 1234.5)"));
    FrmSurplus& w = open(1);
    QAction* printer = w.button(QStringLiteral("print"))->menu()->findChild<QAction*>(QStringLiteral("Printer"));
    ASSERT_NE(printer, nullptr);
    printer->trigger();
    const QStringList pages = QDir(jobs.path()).entryList(QDir::Files);
    ASSERT_EQ(pages.size(), 1);
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QDir(jobs.path()).filePath(pages.first()), QStringLiteral("-")});
    // This also fails when pdftotext cannot be started, so the test needs that tool on the path.
    ASSERT_TRUE(text.waitForFinished(30000));
    // The layout option pads columns with spaces; simplified() reduces each run to one, so that
    // the title can be found as a single string.
    const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    EXPECT_TRUE(printed.contains(QStringLiteral("2024年年初 共 1 页 第 1 页"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("1,234.50"))) << "amounts as the template shows them";

    // Narrows the list to the single account 1001, which is too little to print: the same action
    // now answers with a message.
    clickNode(*w.CateTree, w.CateTree->node(QStringLiteral("K1001")));
    printer->trigger();
    EXPECT_TRUE(dialogs.texts().contains(QStringLiteral("您未选择要打印的科目明细!")));
}

// Without a printer the table goes into the PDF file the user names, its amounts "#,##0.00" and
// right-aligned in their column as the template has them.
TEST_P(OpeningBalanceWindowTest, WithoutAPrinterTheTableGoesIntoThePdfNamedAmountsRightAligned)
{
    // The PDF file is the fallback for a machine with no current printer, so this path cannot be
    // reached where one is set up.
    if (!ui::currentPrinter().isEmpty())
        GTEST_SKIP() << "this workstation has a printer";
    office::OfficeSession::shared().ensureStarted();
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, Surplus) VALUES ('1001', 1, 1234567.8)"));
    // A short amount beside a long one: two texts of equal width would line up on both sides and
    // could not tell right alignment from left.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, Surplus) VALUES ('1405', 1, 5)"));
    FrmSurplus& w = open(1);
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString pdf = out.filePath(QStringLiteral("年初余额.pdf"));
    dialogs.chooseFile(pdf);
    w.button(QStringLiteral("print"))->menu()->findChild<QAction*>(QStringLiteral("Printer"))->trigger();
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    // The name offered in the dialog is fixed, whatever file the user then picks.
    EXPECT_EQ(dialogs.fileRequests().front().fileName, QStringLiteral("期初余额表.pdf"));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("已打印到 PDF 文件：") + QDir::toNativeSeparators(pdf)});

    // Left empty until the word is found, so that a missing amount fails with the page text
    // instead of comparing empty boxes.
    std::optional<QRectF> large;
    std::optional<QRectF> small;
    for (const qm::testing::PrintCapture::Word& word : qm::testing::PrintCapture::pdfWords(pdf)) {
        if (word.text == u"1,234,567.80")
            large = word.box;
        else if (word.text == u"5.00")
            small = word.box;
    }
    ASSERT_TRUE(large && small) << qm::testing::PrintCapture::pdfText(pdf).toStdString();
    EXPECT_NEAR(large->right(), small->right(), 1.0) << "both end at the column's right edge";
    // The right edges agree within 1, so the shorter amount has to start clearly further right.
    // This rules out a pass with two boxes of the same width.
    EXPECT_GT(small->left(), large->left() + 20);
}

// The desktop's viewer as a test sees it: the files it was asked to open.
class Viewer : public QObject {
    Q_OBJECT
public:
    QStringList opened;
public slots:
    // Called by name through Qt's meta-object system, so it must stay a slot called open. Q_OBJECT
    // in a source file is also why the .moc file is included at the end.
    void open(const QUrl& url) { opened << url.toLocalFile(); }
};

TEST_P(OpeningBalanceWindowTest, ExcelExportsTheTableToTheChosenFileAndOpensIt)
{
    office::OfficeSession::shared().ensureStarted();
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, Surplus) VALUES ('1001', 1, 1234.5)"));
    FrmSurplus& w = open(1);
    QAction* excel = w.button(QStringLiteral("print"))->menu()->findChild<QAction*>(QStringLiteral("Excel"));
    ASSERT_NE(excel, nullptr);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("期初余额.xls"));

    Viewer viewer;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "open");
    // Declared after viewer, so on an early exit the handler is removed before the object it
    // points to is destroyed.
    auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
    dialogs.chooseFile(path);
    excel->trigger();
    EXPECT_EQ(viewer.opened, QStringList{path});
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs.fileRequests().front().fileName, QStringLiteral("期初余额表.xls"));
    {
        // The block lets go of the workbook and the application before the same path is deleted
        // and exported again.
        office::Application office;
        office::Workbook book = office.openWorkbook(path);
        office::Worksheet sheet = book.worksheet(QStringLiteral("期初余额表"));
        EXPECT_EQ(sheet.range(QStringLiteral("B2")).value().toString(), QStringLiteral("2024年年初"));
        EXPECT_EQ(sheet.range(QStringLiteral("A4")).value().toString(), QStringLiteral("1001"));
        EXPECT_EQ(sheet.range(QStringLiteral("H4")).value(), QVariant(1234.5));
        book.close();
    }

    // Without a viewer the user learns where the file went; a cancelled dialog writes nothing.
    unset.dismiss();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // Removed so that the file found after the second export must come from that export, not the
    // first.
    QFile::remove(path);
    dialogs.chooseFile(path);
    excel->trigger();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(dialogs.texts().contains(
        QStringLiteral("期初余额表已导出到 %1，本机没有可以打开此文件的程序。").arg(QDir::toNativeSeparators(path))))
        << dialogs.texts().join(u'|').toStdString();
    // Removed once more, so that a file found after the cancelled dialog could only have been
    // written in spite of it.
    QFile::remove(path);
    dialogs.cancelFile();
    excel->trigger();
    EXPECT_FALSE(QFile::exists(path));
}

// TEST_P only defines test patterns; without an instantiation none of the tests above would run.
QM_INSTANTIATE_ENGINES(OpeningBalanceWindowTest);

} // namespace

#include "OpeningBalanceWindowTest.moc"
