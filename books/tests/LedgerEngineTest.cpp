// The ledger engine on both engines: scope (a parent with its sub-accounts, never a look-alike),
// openings and the months before the period, unnumbered lines, empty periods, month ends, the
// direction rule with half-even rounding, and each documented variant.

#include "books/ledger/LedgerEngine.h"
#include "platform/testing/LockedWrites.h"
#include "books/tests/LedgerFixture.h"

#include <gtest/gtest.h>

namespace qm::books {
namespace {

// The tests take a query from query(), adjust its options and compare the text that rows() makes
// of the resulting ledger.
class LedgerEngineTest : public testing::LedgerTest {
protected:
    // The business date stays in March whatever months are asked for. Under the default options it
    // gives the year of the month ends and the date of the totals of an empty period.
    LedgerQuery query(const QString& code, int first = 1, int last = 12)
    {
        LedgerQuery q;
        q.accountCode = code;
        q.period = LedgerPeriod::months(first, last);
        q.businessDate = QDate(2024, 3, 15);
        return q;
    }
    QStringList rows(const LedgerQuery& q) { return rowsOf(LedgerEngine(db()).ledger(q)); }
};

TEST_P(LedgerEngineTest, ParentTakesItsSubAccountsInterleavedAndNoLookAlike)
{
    opening(QStringLiteral("1002"), 1000);
    opening(QStringLiteral("1002-01"), 600); // rolled up into the parent's own row; not read twice
    line(QDate(2024, 2, 3), 2, QStringLiteral("1002-02"), 10, 0);
    line(QDate(2024, 2, 1), 1, QStringLiteral("1002-01"), 0, 30);
    line(QDate(2024, 2, 3), 3, QStringLiteral("1002"), 5, 0);
    line(QDate(2024, 2, 4), 4, QStringLiteral("10021"), 999, 0);
    line(QDate(2024, 4, 1), 1, QStringLiteral("1002-01"), 1, 0);
    // Lines come by date and then voucher number, not in the order written. 1000 - 30 + 10 + 5 =
    // 985 leaves out the 999 of 10021. March has no lines and gets no totals, and April's year
    // total adds its 1 to February's 15.
    EXPECT_EQ(rows(query(QStringLiteral("1002"), 2, 4)),
              (QStringList{"O - 0 | - - - - | 1000 0", "L 02-01 1 | 0 - 30 - | 970 0", "L 02-03 2 | 10 - 0 - | 980 0",
                           "L 02-03 3 | 5 - 0 - | 985 0", "M 02-29 0 | 15 0 30 0 | 985 0", "Y 02-29 0 | 15 0 30 0 | 985 0",
                           "L 04-01 1 | 1 - 0 - | 986 0", "M 04-30 0 | 1 0 0 0 | 986 0", "Y 04-30 0 | 16 0 30 0 | 986 0"}));
    LedgerQuery own = query(QStringLiteral("1002"), 2, 4);
    // With the parent's own code alone, its one line moves the balance from 1000 to 1005.
    own.scope = AccountScopeKind::OwnCode;
    EXPECT_EQ(rows(own).mid(1, 1), QStringList{"L 02-03 3 | 5 - 0 - | 1005 0"});
}

TEST_P(LedgerEngineTest, OpeningRowRules)
{
    struct Case {
        const char* name;
        double surplus;
        double quantity;
        double januaryDebit;
        LedgerOptions::OpeningRow rule;
        bool shown;
        const char* balance;
    };
    // The rule looks at the opening after the earlier months are added, not at the stored figure:
    // 100 with a January movement of -100 shows no row. A quantity is enough to show the row even
    // where the amount is 0.
    const Case cases[] = {
        {"zero opening and no earlier lines: no row", 0, 0, 0, LedgerOptions::OpeningRow::WhenNotZero, false, "0"},
        {"a quantity alone shows the row", 0, 3, 0, LedgerOptions::OpeningRow::WhenNotZero, true, "0"},
        {"earlier months move the opening", 100, 0, 20, LedgerOptions::OpeningRow::WhenNotZero, true, "120"},
        {"earlier months cancel the opening", 100, 0, -100, LedgerOptions::OpeningRow::WhenNotZero, false, "0"},
        {"always shown", 0, 0, 0, LedgerOptions::OpeningRow::Always, true, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so each starts by emptying the tables; otherwise the
        // openings and January lines of the cases before it would add up.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CateQCSurplus"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerDetail"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerGather"));
        opening(QStringLiteral("1001"), c.surplus, c.quantity);
        opening(QStringLiteral("1001"), 777, 0, QStringLiteral("Default"), QStringLiteral("0"), 2); // another build month
        if (c.januaryDebit != 0)
            line(QDate(2024, 1, 9), 1, QStringLiteral("1001"), c.januaryDebit, 0);
        LedgerQuery q = query(QStringLiteral("1001"), 2, 3);
        q.options.openingRow = c.rule;
        const Ledger ledger = LedgerEngine(db()).ledger(q);
        // The opening figure is filled in whether or not its row is shown.
        EXPECT_EQ(ledger.opening.plainText(), QString::fromLatin1(c.balance));
        EXPECT_EQ(!ledger.rows.isEmpty() && ledger.rows.first().kind == LedgerRowKind::Opening, c.shown);
    }
}

TEST_P(LedgerEngineTest, UnnumberedLinesMoveTheBalanceButCountOnlyWhenAllLinesCount)
{
    line(QDate(2024, 1, 5), 0, QStringLiteral("1001"), 7, 0);
    line(QDate(2024, 1, 6), 1, QStringLiteral("1001"), 3, 0);
    line(QDate(2024, 2, 5), -1, QStringLiteral("1001"), 50, 0);
    line(QDate(2024, 2, 6), 1, QStringLiteral("1001"), 1, 0);
    // The opening is 7 + 3 = 10, January's unnumbered line included. The line numbered -1 moves
    // the balance to 60 but prints as a small l, and the month total holds just the 1 of the
    // numbered line; the year total is 3 + 1 = 4.
    EXPECT_EQ(rows(query(QStringLiteral("1001"), 2, 2)),
              (QStringList{"O - 0 | - - - - | 10 0", "l 02-05 -1 | 50 - 0 - | 60 0", "L 02-06 1 | 1 - 0 - | 61 0",
                           "M 02-29 0 | 1 0 0 0 | 61 0",
                           "Y 02-29 0 | 4 0 0 0 | 61 0"})); // January's voucher 0 is not in the year either
    LedgerQuery all = query(QStringLiteral("1001"), 2, 2);
    all.options.monthTotals = LedgerOptions::MonthTotals::AllLines;
    // Now the month gives 50 + 1 = 51, and the year adds the whole 10 of January for 61.
    EXPECT_EQ(rows(all).mid(3), (QStringList{"M 02-29 0 | 51 0 0 0 | 61 0", "Y 02-29 0 | 61 0 0 0 | 61 0"}));
}

TEST_P(LedgerEngineTest, EmptyPeriodGivesZeroTotalsAtTheBusinessDate)
{
    line(QDate(2024, 1, 5), 1, QStringLiteral("1001"), 8, 0);
    line(QDate(2024, 3, 5), 1, QStringLiteral("1001"), 2, 0);
    const QStringList reversed = rows(query(QStringLiteral("1001"), 3, 2)); // start after end
    // The opening ends where the start month begins, so January's 8 is in it, while the March line
    // of 2 is in neither the opening nor the totals.
    EXPECT_EQ(reversed, (QStringList{"O - 0 | - - - - | 8 0", "M 03-15 0 | 0 0 0 0 | 8 0", "Y 03-15 0 | 8 0 0 0 | 8 0"}));
    const Ledger ledger = LedgerEngine(db()).ledger(query(QStringLiteral("1001"), 4, 6));
    EXPECT_TRUE(ledger.rows.last().emptyPeriod);
    LedgerQuery none = query(QStringLiteral("1001"), 4, 6);
    none.options.emptyPeriod = LedgerOptions::EmptyPeriod::None;
    EXPECT_EQ(rows(none), QStringList{"O - 0 | - - - - | 10 0"});
}

TEST_P(LedgerEngineTest, MonthEndsAreDecemberThirtyFirstAndLeapFebruary)
{
    line(QDate(2024, 2, 10), 1, QStringLiteral("1001"), 1, 0);
    line(QDate(2024, 12, 31), 1, QStringLiteral("1001"), 1, 0);
    const Ledger ledger = LedgerEngine(db()).ledger(query(QStringLiteral("1001")));
    // The opening is zero and has no row, so row 0 is the February line and row 1 its month total.
    EXPECT_EQ(ledger.rows.at(1).date, QDate(2024, 2, 29));
    EXPECT_EQ(ledger.rows.last().date, QDate(2024, 12, 31));

    // A period of dates in another year: the business year or the lines' own year.
    line(QDate(2023, 2, 10), 1, QStringLiteral("1001"), 1, 0);
    LedgerQuery q = query(QStringLiteral("1001"));
    // The business date is in 2024 and the line in 2023, so the two settings give different month
    // ends: 29 February 2024 and 28 February 2023.
    q.period = LedgerPeriod::dates(QDate(2023, 1, 1), QDate(2023, 12, 31));
    EXPECT_EQ(LedgerEngine(db()).ledger(q).rows.at(1).date, QDate(2024, 2, 29));
    q.options.monthEndYear = LedgerOptions::MonthEndYear::Lines;
    EXPECT_EQ(LedgerEngine(db()).ledger(q).rows.at(1).date, QDate(2023, 2, 28));
}

TEST_P(LedgerEngineTest, DirectionRuleAndHalfEvenRounding)
{
    line(QDate(2024, 3, 1), 1, QStringLiteral("2202"), 10, 25);
    line(QDate(2024, 3, 1), 2, QStringLiteral("6601"), 10, 25);
    line(QDate(2024, 3, 1), 3, QStringLiteral("1001"), 0, 40);
    // An account with a credit direction and one without a direction both count credit minus
    // debit, 25 - 10 = 15; 1001 counts debit minus credit, 0 - 40 = -40.
    EXPECT_EQ(rows(query(QStringLiteral("2202"), 3, 3)).first(), QStringLiteral("L 03-01 1 | 10 - 25 - | 15 0"));
    EXPECT_EQ(rows(query(QStringLiteral("6601"), 3, 3)).first(), QStringLiteral("L 03-01 2 | 10 - 25 - | 15 0"));
    EXPECT_EQ(rows(query(QStringLiteral("1001"), 3, 3)).first(), QStringLiteral("L 03-01 3 | 0 - 40 - | -40 0"));
    EXPECT_EQ(LedgerEngine(db()).ledger(query(QStringLiteral("2202"))).direction, QStringLiteral("贷"));

    line(QDate(2024, 4, 1), 1, QStringLiteral("1002-01"), 0.125, 0, {{QStringLiteral("DQuantity"), 0.375}});
    line(QDate(2024, 4, 2), 2, QStringLiteral("1002-01"), 0.25, 0);
    // Each balance is rounded before the next line is added. The tie 0.125 goes to the even 0.12,
    // and 0.12 + 0.25 = 0.37; rounding the exact sum 0.375 would give 0.38, as the quantity shows.
    // The movements themselves stay unrounded.
    EXPECT_EQ(rows(query(QStringLiteral("1002-01"), 4, 4)).mid(0, 2),
              (QStringList{"L 04-01 1 | 0.125 0.375 0 - | 0.12 0.38", "L 04-02 2 | 0.25 - 0 - | 0.37 0.38"}));
    LedgerQuery exact = query(QStringLiteral("1002-01"), 4, 4);
    exact.options.rounding = LedgerOptions::Rounding::None;
    EXPECT_EQ(rows(exact).at(1), QStringLiteral("L 04-02 2 | 0.25 - 0 - | 0.375 0.375"));
}

TEST_P(LedgerEngineTest, PostedOnlyUnlessAllVouchersAreAsked)
{
    line(QDate(2024, 3, 1), 1, QStringLiteral("1001"), 5, 0);
    line(QDate(2024, 3, 2), 2, QStringLiteral("1001"), 7, 0, {}, false);
    LedgerQuery q = query(QStringLiteral("1001"), 3, 3);
    EXPECT_EQ(LedgerEngine(db()).ledger(q).lineCount(), 1);
    q.postedOnly = false;
    EXPECT_EQ(LedgerEngine(db()).ledger(q).lineCount(), 2);
}

TEST_P(LedgerEngineTest, BooksOpenedWhileJZOptionHoldsARow)
{
    // A set whose books aren't opened gives no value at all, so a caller can tell it from a month.
    EXPECT_EQ(LedgerEngine::openingMonth(db()), 1);
    removePeriod();
    EXPECT_EQ(LedgerEngine::openingMonth(db()), std::nullopt);
}

QM_INSTANTIATE_ENGINES(LedgerEngineTest);

} // namespace
} // namespace qm::books
