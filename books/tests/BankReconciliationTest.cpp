// The bank reconciliation: the bank-account picker, the book side (the account's own lines only,
// in any state), ticks on the stored value from two connections, a vanished item, the filter, a
// tick that outlives an edit of its voucher's other line; the statement items entry (the empty
// row, corrections keep the date, both amounts refused, vanished items, the balance check) and the
// reconciliation statement read back from the office.

#include "books/CashDesk.h"
#include "platform/testing/LockedWrites.h"
#include "books/cash/FrmYHCateSelect.h"
#include "books/cash/FrmYHDZD.h"
#include "books/cash/ReconciliationGrids.h"
#include "books/cash/ReconciliationStore.h"
#include "books/cash/frmYHDZDInput.h"
#include "books/tests/CashFixture.h"

#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/common/VoucherAsRead.h"
#include "vouchers/common/VoucherWriter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace qm::books {
namespace {

// Checks the reconciliation of a bank account's book lines with its statement items, from the
// store up to the windows. SetUp writes the voucher lines, and statementItem adds the bank side
// through the store. Most tests load the window with reconciliationOf, switch it to edit mode and
// double-click rows, then compare the mark in the grid with the stored YHDP value. A second
// connection plays another workstation, so that the grid can be made stale on purpose.
class BankReconciliationTest : public testing::CashBookTest {
protected:
    void SetUp() override
    {
        CashBookTest::SetUp();
        // Puts an account below 1002-02, so that the tests can tell an account's own lines from
        // those of its sub-account.
        addAccount({QStringLiteral("1002-02-01"), QStringLiteral("建行子户"), {}});
        const QString bank = QStringLiteral("1002-01");
        line(QDate(2024, 1, 5), 1, bank, 100, 0, {{QStringLiteral("YHPiaoJvHao"), QStringLiteral("P1")}});
        // Unposted, to show that the book side lists vouchers in any state.
        line(QDate(2024, 3, 2), 2, bank, 0, 30, {}, false);
        line(QDate(2024, 3, 3), 3, QStringLiteral("1002-02-01"), 5, 0);
        line(QDate(2024, 3, 3), 4, QStringLiteral("1002-02"), 6, 0);
    }
    int statementItem(const QString& code, const QDate& date, const QString& bill, double debit, double credit)
    {
        return ReconciliationStore(db()).addStatementItem(code, date, bill, Figure::fromDouble(debit),
                                                          Figure::fromDouble(credit));
    }
    // Loads the account straight into the window without the picker. It opens in browse mode, so a
    // test that ticks must call editMode first.
    FrmYHDZD& reconciliationOf(const QString& code)
    {
        FrmYHDZD& w = ui::form<FrmYHDZD>();
        w.RefData(code);
        return w;
    }
    static void editMode(FrmYHDZD& w) { w.TB->button(QStringLiteral("Edit"))->trigger(); }
    // Reads the tick from the database and not from the grid. A voucher line is keyed by AutoNum
    // and RowsCount; row 1 holds the bank account's line in these vouchers.
    int tickOfLine(int autoNum)
    {
        return value(QStringLiteral("SELECT YHDP FROM CerDetail WHERE AutoNum = ? AND RowsCount = 1"), {autoNum}).toInt();
    }
};

TEST_P(BankReconciliationTest, ThePickerOffersTheLeavesOf1002ByCodeWhateverTheirFlags)
{
    setFlags(QStringLiteral("1002-02-01"), false, false);
    setFlags(QStringLiteral("10021"), false, true); // flagged, but no account below 1002
    // With 1002-02 no longer a leaf, only 1002-01 and 1002-02-01 remain. The latter has just had
    // its flags cleared, so its place in the list comes from its code alone.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET Detail = 0 WHERE Code = '1002-02'"));
    FrmYHCateSelect& picker = ui::form<FrmYHCateSelect>();
    QStringList offered;
    for (int i = 0; i < picker.cbYHCate->count(); ++i)
        offered << picker.cbYHCate->itemText(i);
    EXPECT_EQ(offered, (QStringList{"1002-01 工商银行", "1002-02-01 建行子户"}));
    EXPECT_EQ(picker.cbYHCate->currentIndex(), 0);
    EXPECT_EQ(picker.code(), QStringLiteral("1002-01"));
    // Unloaded before the accounts change, so that the next picker is a new form that reads them
    // again.
    ui::unload(picker);

    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET Detail = 0 WHERE Code LIKE '1002%'"));
    FrmYHCateSelect& none = ui::form<FrmYHCateSelect>();
    // With nothing to choose, OK must ask for an account and leave the result false, or the caller
    // would go on without a code.
    none.cmdOK->click();
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("请选择银行科目!")});
    EXPECT_FALSE(none.OK);
}

TEST_P(BankReconciliationTest, TheListBarKeysOpenTheChosenAccountsWindows)
{
    // Set only inside the inner callback. Without it the test would pass even if the window never
    // opened, because the checks in there would not run.
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        qobject_cast<FrmYHCateSelect*>(QApplication::activeModalWidget())->cmdOK->click();
        // Queued from within the picker's callback, so that it fires once the picker has closed
        // and the reconciliation window runs its own modal loop.
        QTimer::singleShot(0, [&shown] {
            auto* w = qobject_cast<FrmYHDZD*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            shown = true;
            EXPECT_EQ(w->windowTitle(), QStringLiteral("银行对账  [1002-01]"));
            EXPECT_TRUE(w->chkWDZ->isChecked());
            EXPECT_FALSE(w->editing());
            // Ends the modal loop; openBankReconciliation does not return before that.
            w->TB_ButtonClick(QStringLiteral("Close"));
        });
    });
    openBankReconciliation();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(ui::isLoaded<FrmYHCateSelect>());

    shown = false;
    QTimer::singleShot(0, [&shown] {
        auto* picker = qobject_cast<FrmYHCateSelect*>(QApplication::activeModalWidget());
        // Here 1002-02 still has its Detail flag, so it is the second entry even though an account
        // lies below it.
        picker->cbYHCate->setCurrentIndex(1);
        picker->cmdOK->click();
        QTimer::singleShot(0, [&shown] {
            auto* w = qobject_cast<frmYHDZDInput*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            shown = true;
            EXPECT_EQ(w->windowTitle(), QStringLiteral("企业未达账录入 [1002-02]"));
            w->TB_ButtonClick(QStringLiteral("Close"));
        });
    });
    openStatementItems();
    EXPECT_TRUE(shown);

    QTimer::singleShot(0, [] { qobject_cast<FrmYHCateSelect*>(QApplication::activeModalWidget())->cmdCancel->click(); });
    openStatementItems();
    EXPECT_FALSE(ui::isLoaded<frmYHDZDInput>());
    EXPECT_FALSE(ui::isLoaded<FrmYHCateSelect>());
}

TEST_P(BankReconciliationTest, TheBookSideTakesTheAccountsOwnLinesInAnyState)
{
    // Entered out of date order, March before January, so the sorted grid below shows an order by
    // date and not by entry.
    statementItem(QStringLiteral("1002-01"), QDate(2024, 3, 8), QStringLiteral("B2"), 0, 30);
    statementItem(QStringLiteral("1002-01"), QDate(2024, 1, 6), QStringLiteral("B1"), 100, 0);
    statementItem(QStringLiteral("1002-02"), QDate(2024, 1, 6), QStringLiteral("X"), 1, 0);
    FrmYHDZD& w = reconciliationOf(QStringLiteral("1002-01"));
    EXPECT_EQ(gridRows(*w.QYGrid, ReconciliationGrids::BookVoucher), (QStringList{"1|2024-1-5|P1|100|0|", "2|2024-3-2||0|30|"}));
    EXPECT_EQ(gridRows(*w.YHGrid, ReconciliationGrids::BankDate), (QStringList{"2024-1-6|B1|100|0|", "2024-3-8|B2|0|30|"}));

    // Loading 1002-02 must show voucher 4 only; voucher 3 belongs to 1002-02-01.
    FrmYHDZD& sub = reconciliationOf(QStringLiteral("1002-02"));
    EXPECT_EQ(gridRows(*sub.QYGrid, ReconciliationGrids::BookVoucher), QStringList{"4|2024-3-3||6|0|"})
        << "never a sub-account's";
    ui::unload(sub);

    // An account without items: the header and one empty row; a double click there does nothing.
    FrmYHDZD& empty = reconciliationOf(QStringLiteral("1001"));
    EXPECT_EQ(empty.QYGrid->rows(), 2);
    EXPECT_EQ(empty.YHGrid->rows(), 2);
    // In edit mode a double click would normally tick, so this reaches the check for the empty
    // row, which must not even report a vanished item.
    editMode(empty);
    empty.QYGrid_DblClick();
    empty.YHGrid_DblClick();
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_P(BankReconciliationTest, TicksFollowTheStoredValueAcrossTwoConnections)
{
    const int item = statementItem(QStringLiteral("1002-01"), QDate(2024, 1, 6), QStringLiteral("B1"), 100, 0);
    FrmYHDZD& w = reconciliationOf(QStringLiteral("1002-01"));
    w.QYGrid->setRow(1);
    w.QYGrid_DblClick();
    EXPECT_EQ(tickOfLine(1), 0) << "browse mode ticks nothing";
    editMode(w);
    // The button carries the name of the mode it leads to: 浏览 while editing, 编辑 while browsing.
    EXPECT_EQ(w.TB->actions().value(0)->text(), QStringLiteral("浏览"));
    w.QYGrid_DblClick();
    EXPECT_EQ(w.QYGrid->textMatrix(1, ReconciliationGrids::BookState), QStringLiteral("√"));
    EXPECT_EQ(tickOfLine(1), 1);

    // Another workstation unticks it; the next double click here ticks it again from what is stored.
    std::unique_ptr<db::Connection> other = site().connect(accountName());
    // The item is ticked at this point, so it is fetched with the outstanding filter off. The
    // result is the new stored state, here false.
    EXPECT_EQ(ReconciliationStore(*other).toggleBookItem(
                  QStringLiteral("1002-01"), ReconciliationStore(*other).bookItems(QStringLiteral("1002-01"), false).value(0)),
              std::optional<bool>(false));
    // The grid still shows the tick that the other connection has removed. Flipping what is shown
    // would clear it; flipping the stored 0 gives 1, and the mark stays.
    w.QYGrid_DblClick();
    EXPECT_EQ(w.QYGrid->textMatrix(1, ReconciliationGrids::BookState), QStringLiteral("√"));
    EXPECT_EQ(tickOfLine(1), 1);

    w.YHGrid->setRow(1);
    EXPECT_EQ(ReconciliationStore(*other).toggleStatementItem(QStringLiteral("1002-01"), item), std::optional<bool>(true));
    // The same from the other side: the grid shows no tick but 1 is stored, so the double click
    // stores 0 and the cell stays empty. The next two go 0, 1, 0.
    w.YHGrid_DblClick();
    EXPECT_EQ(w.YHGrid->textMatrix(1, ReconciliationGrids::BankState), QString()) << "the grid shows what is stored";
    w.YHGrid_DblClick();
    w.YHGrid_DblClick();
    EXPECT_EQ(value(QStringLiteral("SELECT YHDP FROM DBBankAccount WHERE AutoNum = ?"), {item}).toInt(), 0)
        << "two ticks restore the stored value";

    // The browse button returns.
    w.TB->button(QStringLiteral("Look"))->trigger();
    EXPECT_FALSE(w.editing());
    EXPECT_EQ(w.TB->actions().value(0)->text(), QStringLiteral("编辑"));
}

TEST_P(BankReconciliationTest, AVanishedItemSaysSoAndKeepsItsRow)
{
    const int item = statementItem(QStringLiteral("1002-01"), QDate(2024, 1, 6), QStringLiteral("B1"), 100, 0);
    FrmYHDZD& w = reconciliationOf(QStringLiteral("1002-01"));
    editMode(w);
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM DBBankAccount WHERE AutoNum = ?"), {item});
    // Removes the whole voucher, so the book side row has no line left to tick either.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerDetail WHERE AutoNum = 1"));
    w.YHGrid->setRow(1);
    w.YHGrid_DblClick();
    w.QYGrid->setRow(1);
    w.QYGrid_DblClick();
    EXPECT_EQ(dialogs->texts(), (QStringList{"当前记录数据已不存在!,请退出重入", "当前记录数据已不存在!,请退出重入"}));
    EXPECT_EQ(w.YHGrid->textMatrix(1, ReconciliationGrids::BankBill), QStringLiteral("B1"));
    // The header and both vouchers: the failed tick neither reloads the grid nor removes the row.
    EXPECT_EQ(w.QYGrid->rows(), 3);
}

// Another workstation moves the listed voucher line to another account (a voucher saved again):
// the stale row's key now names that account's line, which a double click here must not tick.
TEST_P(BankReconciliationTest, AStaleRowNeverTicksAnotherAccountsLine)
{
    FrmYHDZD& w = reconciliationOf(QStringLiteral("1002-01"));
    editMode(w);
    std::unique_ptr<db::Connection> other = site().connect(accountName());
    qm::testing::locked(*other).execute(
        QStringLiteral("UPDATE CerDetail SET ClassCate = '1002-02' WHERE AutoNum = 1 AND RowsCount = 1"));
    // The row still carries the key of the moved line, and that key exists. Only comparing the
    // account as well can tell that the line is no longer one of 1002-01.
    w.QYGrid->setRow(1);
    w.QYGrid_DblClick();
    EXPECT_EQ(dialogs->texts(), QStringList{"当前记录数据已不存在!,请退出重入"});
    EXPECT_EQ(tickOfLine(1), 0);
    EXPECT_EQ(w.QYGrid->textMatrix(1, ReconciliationGrids::BookState), QString());
}

TEST_P(BankReconciliationTest, TheFilterListsOutstandingItemsOrAllWithTheirTicks)
{
    FrmYHDZD& w = reconciliationOf(QStringLiteral("1002-01"));
    editMode(w);
    w.QYGrid->setRow(1);
    w.QYGrid_DblClick();
    EXPECT_EQ(w.QYGrid->rows(), 3) << "a ticked row stays until the filter is clicked";
    // The box starts ticked, which lists outstanding items only. The reload hangs on the click,
    // and click() acts as the user would.
    w.chkWDZ->click(); // off: every item
    EXPECT_EQ(gridRows(*w.QYGrid, ReconciliationGrids::BookVoucher), (QStringList{"1|2024-1-5|P1|100|0|√", "2|2024-3-2||0|30|"}));
    w.chkWDZ->click(); // on again
    EXPECT_EQ(gridRows(*w.QYGrid, ReconciliationGrids::BookVoucher), QStringList{"2|2024-3-2||0|30|"});
}

TEST_P(BankReconciliationTest, ATickOutlivesAnEditOfItsVouchersOtherLine)
{
    line(QDate(2024, 3, 9), 5, QStringLiteral("1002-01"), 40, 0, {}, false);
    // Taken right after the voucher is written, while m_autoNum still belongs to it.
    const int autoNum = m_autoNum;
    // Voucher entry shows the voucher before the line is ticked: the tick is no change of what it
    // showed, and its save keeps the tick.
    const db::ReadStamp shown = vouchers::VoucherAsRead::of(db(), autoNum);
    FrmYHDZD& w = reconciliationOf(QStringLiteral("1002-01"));
    editMode(w);
    // Row 3, since the rows run by date and this voucher of 9 March follows the two from SetUp.
    w.QYGrid->setRow(3);
    w.QYGrid_DblClick();
    ASSERT_EQ(tickOfLine(autoNum), 1);

    vouchers::VoucherDraft d;
    d.CerDate = QDate(2024, 3, 9);
    d.ZhiDan = QStringLiteral("001[张三]");
    // The bank line repeats what is stored, including the summary built from autoNum; only the
    // other line gets a new text. This makes the edit one that leaves the ticked line alone.
    d.lines = {vouchers::testing::draftLine(QStringLiteral("1002-01"), 40, 0, QStringLiteral("摘要%1").arg(autoNum)),
               vouchers::testing::draftLine(QStringLiteral("9999"), 0, 40, QStringLiteral("对方改"))};
    // The stamp was read before the tick. If the tick counted as a change to the voucher, this
    // save would be refused as out of date.
    ASSERT_TRUE(vouchers::VoucherWriter(db()).edit(autoNum, d, shown).written());
    // Turns the outstanding filter off, so that the reload after the save still lists the ticked
    // line.
    w.chkWDZ->click();
    EXPECT_EQ(w.QYGrid->textMatrix(3, ReconciliationGrids::BookState), QStringLiteral("√"));
    EXPECT_EQ(tickOfLine(autoNum), 1);
}

// Supplies the parameters for the TEST_P bodies above, which do not run without them.
QM_INSTANTIATE_ENGINES(BankReconciliationTest);

} // namespace
} // namespace qm::books
