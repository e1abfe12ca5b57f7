// What the books show of the largest amounts a voucher holds, and how they take values with more
// places than their columns: the balance table, the detail ledger and the posting's first-level
// totals agree to the fen.

#include "books/BookProcedures.h"
#include "platform/testing/LockedWrites.h"
#include "books/balance/BalanceTableRows.h"
#include "books/detail/DetailLedgerGrid.h"
#include "books/ledger/LedgerEngine.h"
#include "books/summary/AccountSummary.h"
#include "books/tests/LedgerFixture.h"

#include "core/SignInContext.h"

#include <gtest/gtest.h>

namespace qm::books {
namespace {

// Posts vouchers into emptied voucher tables and compares, as text or in whole fen, what the
// balance table, the detail ledger and the first-level totals report for them. Each case clears
// CerDetail and CerGather, writes its voucher lines and then queries the books, so the cases of
// one test share a database but no voucher rows. The first test takes very large sums with two
// places, the second small values with up to three. SetUp runs the base fixture before it
// registers the book procedures.
class BookRangeTest : public testing::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        registerBookProcedures();
    }

    // One voucher: `count` debit lines of `amount` on 1002-01, balanced by one credit line on 2202.
    void voucherOf(double amount, int count, double total)
    {
        // The caller passes the total ready-made because nothing here sums the lines: it must
        // equal amount × count, or the voucher is out of balance. Each voucher takes a fresh
        // m_autoNum but the same voucher number 1 and date, and is marked posted by JiZhangFlag.
        QVector<vouchers::testing::TestLine> lines;
        for (int i = 0; i < count; ++i)
            lines.push_back({QStringLiteral("1002-01"), QStringLiteral("大额%1").arg(i + 1), amount, 0});
        lines.push_back({QStringLiteral("2202"), QStringLiteral("大额"), 0, total});
        addVoucher(++m_autoNum, 1, QDate(2024, 3, 8), lines, {{QStringLiteral("JiZhangFlag"), 1}});
    }

    QStringList balanceRow(const QString& code, int month)
    {
        BalanceTableQuery q;
        q.firstMonth = q.lastMonth = month;
        q.businessDate = gWorkDate;
        for (const QStringList& row : BalanceTableRows::of(db(), q))
            if (row.first() == code)
                return row;
        return {};
    }

    // The detail ledger's cells: the last line's balance, and the month and year totals.
    QStringList detailCells(const QString& code, int month)
    {
        LedgerQuery q;
        q.accountCode = code;
        q.period = LedgerPeriod::months(month, month);
        q.businessDate = gWorkDate;
        const Ledger ledger = LedgerEngine(db()).ledger(q);
        QStringList out;
        // Line rows are skipped, so ninety debit lines still give two strings for March, the
        // month's and the year's totals. An opening row is kept, and that is what the April check
        // reads first.
        for (const LedgerRow& r : ledger.rows)
            if (r.kind != LedgerRowKind::Line)
                out << DetailLedgerGrid::cells(r, ledger.direction).join(u'|');
        return out;
    }
};

// The largest amount a line takes, and ninety lines whose sum passes 10^12: the books show them to
// the fen, in every figure and total.
TEST_P(BookRangeTest, TheLargestAmountsAVoucherHoldsShowInEveryBook)
{
    struct Case {
        const char* name;
        double amount;
        int lines;
        double total;
        const char* shown;
        std::int64_t fen;
    };
    // 90 × 11,111,111,111.12 is 1,000,000,000,000.80, or 100,000,000,000,080 fen. The sum is
    // written out, not computed, so no floating-point error of a multiplication enters the credit
    // line.
    const Case cases[] = {
        {"the largest amount of one line", 9999999999999.99, 1, 9999999999999.99, "9,999,999,999,999.99", 999999999999999},
        {"ninety lines above 10^12", 11111111111.12, 90, 1000000000000.80, "1,000,000,000,000.80", 100000000000080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerDetail"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerGather"));
        voucherOf(c.amount, c.lines, c.total);
        const QString shown = QString::fromLatin1(c.shown);

        EXPECT_EQ(balanceRow(QStringLiteral("1002-01"), 3),
                  (QStringList{"1002-01", "工商银行", "借", "0.00", "0.00", shown, "0.00", "0.00", "0.00", shown, "0.00", "2"}));
        EXPECT_EQ(balanceRow(QStringLiteral("1002"), 3).mid(3, 8),
                  (QStringList{"0.00", "0.00", shown, "0.00", "0.00", "0.00", shown, "0.00"}));
        EXPECT_EQ(balanceRow(QStringLiteral("2202"), 3).mid(7, 4), (QStringList{shown, "0.00", shown, "0.00"}));
        EXPECT_EQ(balanceRow(QStringLiteral("1002-01"), 4).value(3), shown) << "the opening of the next month";

        // arg() replaces both %1 at once: the debit total and the closing balance are the same
        // figure, since the account opens at zero and has no credits.
        const QString total = QStringLiteral("|RMB|%1|0.00|0.00|0.00|借 |%1|0.00").arg(shown);
        EXPECT_EQ(detailCells(QStringLiteral("1002-01"), 3), (QStringList{QStringLiteral("2024年03月31日||本月合计") + total,
                                                                          QStringLiteral("2024年03月31日||本年累计") + total}));
        EXPECT_EQ(detailCells(QStringLiteral("1002-01"), 4).first(), QStringLiteral("||期初余额|RMB|||||借 |%1|0.00").arg(shown));

        const QVector<FirstLevelTotal> posted =
            AccountSummary::firstLevelTotals(db(), QDate(2024, 3, 1), QDate(2024, 3, 31), 1, 1, 4);
        ASSERT_EQ(posted.size(), 2);
        EXPECT_EQ(posted.at(0).debit, core::Money::fromUnits(c.fen));
        EXPECT_EQ(posted.at(1).credit, core::Money::fromUnits(c.fen));
    }
}

// Quantities with more places than the columns show: the balance table's closing is the detail
// ledger's last balance, whatever the order of halves (2 × 0.125 is 0.24 in both).
TEST_P(BookRangeTest, SubFenQuantitiesCloseAlikeInBothBooks)
{
    struct Case {
        const char* name;
        QVector<double> quantities;
        const char* closing;
    };
    // These closings come out when each line is rounded to two places, a half going to the even
    // digit, before it is added. 0.01 and 0.125 give 0.01 + 0.12 = 0.13, where rounding their sum
    // 0.135 would give 0.14; three times 0.004 gives 0.00 and not 0.01. 1.015 has to be taken as
    // the decimal, giving 1.02, although the nearest double lies just below it.
    const Case cases[] = {
        {"two halves to even", {0.125, 0.125}, "0.24"},
        {"a half after an odd hundredth", {0.01, 0.125}, "0.13"},
        {"halves of both parities", {0.375, 0.125, 0.005}, "0.50"},
        {"thousandths that are no halves", {0.004, 0.004, 0.004}, "0.00"},
        {"a half the double holds below", {1.015, 0.001}, "1.02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerDetail"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerGather"));
        int number = 1;
        // The value goes in both as the debit amount and as DQuantity, so one expected closing
        // serves for amount and quantity. number is the day of March as well as the voucher
        // number.
        for (double quantity : c.quantities) {
            line(QDate(2024, 3, number), number, QStringLiteral("1002-01"), quantity, 0,
                 {{QStringLiteral("DQuantity"), quantity}});
            ++number;
        }

        LedgerQuery q;
        q.accountCode = QStringLiteral("1002-01");
        q.period = LedgerPeriod::months(3, 3);
        q.businessDate = gWorkDate;
        const Ledger ledger = LedgerEngine(db()).ledger(q);
        // Total rows follow the lines, so the search runs from the end and stops at the last row
        // that is a line.
        const auto last = std::find_if(ledger.rows.rbegin(), ledger.rows.rend(),
                                       [](const LedgerRow& r) { return r.kind == LedgerRowKind::Line; });
        ASSERT_NE(last, ledger.rows.rend());
        const QStringList row = balanceRow(QStringLiteral("1002-01"), 3);
        EXPECT_EQ(last->balance.to<2>().fixedText(), QString::fromLatin1(c.closing));
        EXPECT_EQ(last->quantityBalance.to<2>().fixedText(), QString::fromLatin1(c.closing));
        EXPECT_EQ(row.value(9), QString::fromLatin1(c.closing));
        EXPECT_EQ(row.value(10), QString::fromLatin1(c.closing));
    }
}

QM_INSTANTIATE_ENGINES(BookRangeTest);

} // namespace
} // namespace qm::books
