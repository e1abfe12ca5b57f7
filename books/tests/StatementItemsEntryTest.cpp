// The statement items entry: the first item replaces the empty row, a correction keeps the date,
// deleting the only item leaves the empty grid, both amounts are refused, vanished items say so,
// the balance check before the statement; and the statement's two sheets read back from the
// office against a reference, with the books' own balance beside the bank's.

#include "books/cash/ReconciliationGrids.h"
#include "platform/testing/LockedWrites.h"
#include "books/cash/ReconciliationStatement.h"
#include "books/cash/ReconciliationStore.h"
#include "books/cash/frmYHDZDInput.h"
#include "books/tests/CashFixture.h"

#include "core/SignInContext.h"
#include "core/TemplateWorkbook.h"
#include "platform/office/Application.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/office/testing/SheetRecorder.h"
#include "platform/testing/ReferenceFile.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace qm::books {
namespace {

class StatementItemsEntryTest : public testing::CashBookTest {
protected:
    frmYHDZDInput& entryOf(const QString& code)
    {
        frmYHDZDInput& w = ui::form<frmYHDZDInput>();
        w.CateCode(code);
        return w;
    }
    void type(frmYHDZDInput& w, const QString& bill, const QString& debit, const QString& credit)
    {
        w.tYHPH->setText(bill);
        w.mDebit->setText(debit);
        w.mCredit->setText(credit);
    }
    QStringList stored()
    {
        QStringList out;
        for (const StatementItem& i : ReconciliationStore(db()).statementItems(QStringLiteral("1002-01"), false))
            out << core::cellTexts(ReconciliationGrids::bankCells(i)).mid(1).join(u'|');
        return out;
    }
};

TEST_P(StatementItemsEntryTest, ItemsAreAddedCorrectedAndDeleted)
{
    frmYHDZDInput& w = entryOf(QStringLiteral("1002-01"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("企业未达账录入 [1002-01]"));
    EXPECT_EQ(w.tYHPH->maxLength(), 30) << "the bill number takes its column's width";
    EXPECT_EQ(w.ST->currentIndex(), 1);
    EXPECT_FALSE(w.ST->isTabEnabled(0));
    w.TB_ButtonClick(QStringLiteral("Edit"));
    w.TB_ButtonClick(QStringLiteral("Delete"));
    EXPECT_EQ(dialogs->texts(), (QStringList{"请选择您要编辑的记录!", "请选择您要删除的记录!"}));

    // The first item replaces the empty row.
    w.TB_ButtonClick(QStringLiteral("Addnew"));
    EXPECT_TRUE(w.editing());
    EXPECT_FALSE(w.TB->button(QStringLiteral("Close"))->isEnabled());
    EXPECT_EQ(w.mDebit->text(), QStringLiteral("0"));
    EXPECT_EQ(w.dtpRQ->date(), QDate(2024, 3, 15));
    w.dtpRQ->setDate(QDate(2024, 3, 8));
    type(w, QStringLiteral("B1"), QStringLiteral("120.5"), QStringLiteral("0"));
    w.TB_ButtonClick(QStringLiteral("Save"));
    EXPECT_FALSE(w.editing());
    EXPECT_EQ(gridRows(*w.Grid, 1), QStringList{"2024-3-8|B1|120.5|0"});

    // Both amounts: refused, still editing, nothing written.
    w.TB_ButtonClick(QStringLiteral("Addnew"));
    EXPECT_EQ(w.dtpRQ->date(), QDate(2024, 3, 8)) << "the last entry's date";
    type(w, QStringLiteral("B2"), QStringLiteral("5"), QStringLiteral("6"));
    w.TB_ButtonClick(QStringLiteral("Save"));
    EXPECT_TRUE(w.editing());
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("借方与贷方不能同时存在值!"));
    // Letters in an amount were stored as 0, and an item of two zeros was taken.
    const struct {
        const char* debit;
        const char* credit;
        const char* says;
    } refusals[] = {
        {"12abc", "0", "金额不是有效数值或超出范围：12abc"},
        {"0", "6元", "金额不是有效数值或超出范围：6元"},
        {"0", "0", "借方与贷方不能同时为零!"},
        {"", "", "借方与贷方不能同时为零!"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.says);
        type(w, QStringLiteral("B2"), QString::fromUtf8(r.debit), QString::fromUtf8(r.credit));
        w.TB_ButtonClick(QStringLiteral("Save"));
        EXPECT_TRUE(w.editing());
        EXPECT_EQ(dialogs->texts().last(), QString::fromUtf8(r.says));
        EXPECT_EQ(stored(), QStringList{"2024-3-8|B1|120.5|0|"});
    }
    type(w, QStringLiteral("B2"), QString(), QStringLiteral("6"));
    w.TB_ButtonClick(QStringLiteral("Save"));
    EXPECT_EQ(stored(), (QStringList{"2024-3-8|B1|120.5|0|", "2024-3-8|B2|0|6|"}));

    // A correction keeps the date; the picker is off meanwhile.
    w.Grid->setRow(1);
    w.TB_ButtonClick(QStringLiteral("Edit"));
    EXPECT_FALSE(w.dtpRQ->isEnabled());
    EXPECT_EQ(w.mDebit->text(), QStringLiteral("120.5"));
    w.dtpRQ->setDate(QDate(2024, 1, 1));
    type(w, QStringLiteral("B1a"), QStringLiteral("121"), QStringLiteral("0"));
    w.TB_ButtonClick(QStringLiteral("Save"));
    EXPECT_EQ(stored(), (QStringList{"2024-3-8|B1a|121|0|", "2024-3-8|B2|0|6|"}));
    EXPECT_EQ(w.Grid->textMatrix(1, ReconciliationGrids::BankBill), QStringLiteral("B1a"));
    w.TB_ButtonClick(QStringLiteral("Addnew"));
    EXPECT_TRUE(w.dtpRQ->isEnabled());
    w.TB_ButtonClick(QStringLiteral("Cancel"));

    // Vanished meanwhile: the edit shows the row and its save says so, back to browsing; the
    // delete too, and the row goes all the same.
    qm::testing::locked(*otherWorkstation()).execute(QStringLiteral("DELETE FROM DBBankAccount WHERE YHPiaoHao = 'B2'"));
    w.Grid->setRow(2);
    w.TB_ButtonClick(QStringLiteral("Edit"));
    EXPECT_EQ(w.mCredit->text(), QStringLiteral("6"));
    w.TB_ButtonClick(QStringLiteral("Save"));
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("你所编辑的记录已不存在!请退出重入"));
    EXPECT_FALSE(w.editing());
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要删除当前记录吗?"));
    w.TB_ButtonClick(QStringLiteral("Delete"));
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("您所要删除的记录,已经不存在!"));
    EXPECT_EQ(w.Grid->rows(), 2);

    // No keeps the item; deleting the only item leaves the empty grid.
    w.Grid->setRow(1);
    dialogs->answer(ui::Answer::No, QStringLiteral("您真的要删除当前记录吗?"));
    w.TB_ButtonClick(QStringLiteral("Delete"));
    EXPECT_EQ(stored().size(), 1);
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要删除当前记录吗?"));
    w.TB_ButtonClick(QStringLiteral("Delete"));
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(gridRows(*w.Grid), QStringList{QStringLiteral("||||")});
}

// The window listed an outstanding item; another workstation ticks it (it leaves every entry
// window) or deletes it before this one corrects or deletes it: refused, nothing written.
TEST_P(StatementItemsEntryTest, AnItemTickedOrGoneMeanwhileIsNeitherCorrectedNorDeleted)
{
    const struct {
        const char* name;
        const char* change; // by the other workstation, on item B1
        QStringList storedAfter;
        QStringList says; // a reconciled item is there: it says so, and its row stays
    } cases[] = {
        {"ticked",
         "UPDATE DBBankAccount SET YHDP = 1 WHERE YHPiaoHao = 'B1'",
         {"2024-3-8|B1|120.5|0|√"},
         {"该记录已对账，不能编辑！请先在银行对账中取消对账。", "您真的要删除当前记录吗?",
          "该记录已对账，不能删除！请先在银行对账中取消对账。"}},
        {"deleted",
         "DELETE FROM DBBankAccount WHERE YHPiaoHao = 'B1'",
         {},
         {"你所编辑的记录已不存在!请退出重入", "您真的要删除当前记录吗?", "您所要删除的记录,已经不存在!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM DBBankAccount"));
        ReconciliationStore(db()).addStatementItem(QStringLiteral("1002-01"), QDate(2024, 3, 8), QStringLiteral("B1"),
                                                   Figure::fromDouble(120.5), Figure());
        frmYHDZDInput& w = entryOf(QStringLiteral("1002-01"));
        dialogs->clearShown();
        w.Grid->setRow(1);
        w.TB_ButtonClick(QStringLiteral("Edit"));
        type(w, QStringLiteral("B1a"), QStringLiteral("99"), QStringLiteral("0"));
        std::unique_ptr<db::Connection> other = site().connect(accountName());
        qm::testing::locked(*other).execute(QString::fromLatin1(c.change));
        w.TB_ButtonClick(QStringLiteral("Save"));
        EXPECT_EQ(stored(), c.storedAfter);

        dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要删除当前记录吗?"));
        w.TB_ButtonClick(QStringLiteral("Delete"));
        EXPECT_EQ(stored(), c.storedAfter);
        EXPECT_EQ(dialogs->texts(), c.says);
        EXPECT_EQ(ReconciliationGrids::key(*w.Grid, 1, ReconciliationGrids::BankKey) != 0, !c.storedAfter.isEmpty());
        ui::unload(w);
    }
}

TEST_P(StatementItemsEntryTest, OnlyOutstandingItemsOfTheAccountAreListed)
{
    ReconciliationStore store(db());
    store.addStatementItem(QStringLiteral("1002-01"), QDate(2024, 3, 1), QStringLiteral("A"), Figure::fromDouble(1), Figure());
    const int ticked = store.addStatementItem(QStringLiteral("1002-01"), QDate(2024, 3, 2), QStringLiteral("T"),
                                              Figure::fromDouble(2), Figure());
    store.addStatementItem(QStringLiteral("1002-02"), QDate(2024, 3, 3), QStringLiteral("X"), Figure::fromDouble(3), Figure());
    store.toggleStatementItem(QStringLiteral("1002-01"), ticked);
    frmYHDZDInput& w = entryOf(QStringLiteral("1002-01"));
    EXPECT_EQ(gridRows(*w.Grid, 1), QStringList{"2024-3-1|A|1|0"});
}

TEST_P(StatementItemsEntryTest, TheStatementRefusesAnEmptyOrNonNumericBalance)
{
    frmYHDZDInput& w = entryOf(QStringLiteral("1002-01"));
    for (const char* refused : {"", "abc", "12x"}) {
        w.QC->setText(QString::fromLatin1(refused));
        w.TB_ButtonMenuClick(QStringLiteral("priYETJB"));
    }
    EXPECT_EQ(dialogs->texts(), (QStringList{"请输入期初余额", "请输入期初余额", "请输入期初余额"}));
}

// The books' balance of the statement counts every line of the account's own code, posted or not,
// those after the business date (03-15) included; a sub-account's or another account's is not in it.
TEST_P(StatementItemsEntryTest, TheBooksBalanceCountsEveryOwnLineWhateverItsDate)
{
    opening(QStringLiteral("1002-01"), 500);
    line(QDate(2024, 3, 2), 1, QStringLiteral("1002-01"), 0, 4);
    line(QDate(2024, 3, 20), 2, QStringLiteral("1002-01"), 0, 50, {}, false);
    line(QDate(2024, 12, 30), 3, QStringLiteral("1002-01"), 7, 0, {}, false);
    line(QDate(2024, 12, 31), 4, QStringLiteral("1002-02"), 900, 0);
    EXPECT_EQ(ReconciliationStore(db()).bookBalance(QStringLiteral("1002-01"), QDate(2024, 3, 15)), Figure::fromDouble(453));
}

QM_INSTANTIATE_ENGINES(StatementItemsEntryTest);

// The statement in the office.
class ReconciliationStatementTest : public testing::CashBookTest {
protected:
    // Prints account 1002-01's statement from the entry window with the bank's balance `bank`
    // and expects each of `shown` on its page.
    void expectStatementShows(const char* bank, std::initializer_list<const char*> shown)
    {
        frmYHDZDInput& w = ui::form<frmYHDZDInput>();
        w.CateCode(QStringLiteral("1002-01"));
        w.QC->setText(QString::fromLatin1(bank));
        qm::testing::PrintCapture capture;
        qm::testing::SheetRecorder sheets;
        w.TB_ButtonMenuClick(QStringLiteral("priYETJB"));
        EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join(u'|').toStdString();
        ASSERT_EQ(sheets.pages().size(), 1);
        const QString page = sheets.pages().first();
        for (const char* text : shown)
            EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text << "\n" << page.toStdString();
    }
};

TEST_P(ReconciliationStatementTest, SourceCellsAndAdjustedBalancesReadBack)
{
    StatementSource data;
    data.code = QStringLiteral("1002-01");
    data.name = QStringLiteral("工商银行");
    data.balance = Figure::fromDouble(5000);
    data.bookBalance = Figure::fromDouble(5100);
    data.userName = QStringLiteral("张三");
    data.businessDate = QDate(2024, 3, 15);
    data.bankItems = {{1, QDate(2024, 3, 8), QStringLiteral("B1"), Figure::fromDouble(120.5), Figure()},
                      {2, QDate(2024, 3, 9), QString(), Figure(), Figure::fromDouble(20)}};
    BookItem withBill;
    withBill.cerDate = QDate(2024, 3, 2);
    withBill.billNumber = QStringLiteral("P1");
    withBill.debit = Figure::fromDouble(300);
    withBill.credit = Figure();
    BookItem withoutBill;
    withoutBill.cerDate = QDate(2024, 3, 5);
    withoutBill.debit = Figure();
    withoutBill.credit = Figure::fromDouble(45.25);
    data.bookLines = {withBill, withoutBill};

    office::Application application;
    core::TemplateWorkbook book(application, QStringLiteral("Report"), QStringLiteral("余额调节表源"));
    office::Worksheet source = book.worksheet(QStringLiteral("余额调节表源"));
    ReconciliationStatement::fill(source, data);
    QStringList lines;
    for (const auto& [sheet, range] : {std::pair{QStringLiteral("余额调节表源"), QStringLiteral("A1:I10")},
                                       std::pair{QStringLiteral("余额调节表"), QStringLiteral("A1:D10")}}) {
        lines << sheet;
        for (const QStringList& row : book.worksheet(sheet).range(range).texts())
            lines << row.join(u'|');
    }
    book.close();
    EXPECT_TRUE(
        qm::testing::matchesReference(lines.join(u'\n') + u'\n', QStringLiteral(QM_TEST_SOURCE_DIR "/pages/reconciliation.csv")));
}

TEST_P(ReconciliationStatementTest, TheEntryPreviewsTheStatementWithABalanceOfZero)
{
    ReconciliationStore(db()).addStatementItem(QStringLiteral("1002-01"), QDate(2024, 3, 8), QStringLiteral("B1"),
                                               Figure::fromDouble(10), Figure());
    line(QDate(2024, 3, 2), 1, QStringLiteral("1002-01"), 0, 4);
    gUserName = QStringLiteral("张三");
    frmYHDZDInput& w = ui::form<frmYHDZDInput>();
    w.CateCode(QStringLiteral("1002-01"));
    w.QC->setText(QStringLiteral("0"));
    qm::testing::PrintCapture capture;
    qm::testing::SheetRecorder sheets;
    w.TB_ButtonMenuClick(QStringLiteral("priYETJB"));
    EXPECT_TRUE(dialogs->texts().isEmpty());
    ASSERT_EQ(sheets.pages().size(), 1);
    const QString page = sheets.pages().first();
    EXPECT_TRUE(page.contains(QStringLiteral("1002-01 工商银行"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("调节后余额,-4.00"))) << page.toStdString();
}

// The statement always balanced: the sheet worked the book balance back from the bank's. It now
// holds the account's balance on the business date as the journal gives it (an unposted voucher
// counted, a line ticked long ago too), adjusts each side from its own balance, and shows what
// they differ by: here the bank's 10 the books lack.
TEST_P(ReconciliationStatementTest, TheBooksOwnBalanceIsAdjustedAndADifferenceShows)
{
    opening(QStringLiteral("1002-01"), 500);
    line(QDate(2024, 2, 10), 1, QStringLiteral("1002-01"), 100, 0, {{QStringLiteral("YHDP"), 1}});
    line(QDate(2024, 3, 2), 1, QStringLiteral("1002-01"), 0, 4, {}, false);
    line(QDate(2024, 3, 5), 2, QStringLiteral("1002-02"), 900, 0);
    ReconciliationStore(db()).addStatementItem(QStringLiteral("1002-01"), QDate(2024, 3, 8), QStringLiteral("B1"),
                                               Figure::fromDouble(10), Figure());
    EXPECT_EQ(ReconciliationStore(db()).bookBalance(QStringLiteral("1002-01"), gWorkDate), Figure::fromDouble(596));
    expectStatementShows("600",
                         {"银行对账单余额,600.00,企业账面余额,596.00", "减：企业已付，银行未付,4.00,减：银行已付，企业未付,0.00",
                          "调节后余额,596.00,调节后余额,606.00", "差    额,-10.00"});
}

// The book side lists every outstanding line whatever its date, so the balance it is adjusted
// from counts them all: a credit dated after the business date (03-20) is in both, and books that
// agree with the bank show no difference.
TEST_P(ReconciliationStatementTest, ALineAfterTheBusinessDateIsInTheBooksBalanceAsOnItsSide)
{
    ASSERT_EQ(gWorkDate, QDate(2024, 3, 15));
    opening(QStringLiteral("1002-01"), 500);
    line(QDate(2024, 3, 2), 1, QStringLiteral("1002-01"), 0, 4);
    line(QDate(2024, 3, 20), 2, QStringLiteral("1002-01"), 0, 50, {}, false);
    EXPECT_EQ(ReconciliationStore(db()).bookBalance(QStringLiteral("1002-01"), gWorkDate), Figure::fromDouble(446));
    expectStatementShows("500",
                         {"银行对账单余额,500.00,企业账面余额,446.00", "减：企业已付，银行未付,54.00,减：银行已付，企业未付,0.00",
                          "调节后余额,446.00,调节后余额,446.00", "差    额,0.00"});
}

QM_INSTANTIATE_WIDGET_SUITE(ReconciliationStatementTest);

} // namespace
} // namespace qm::books
