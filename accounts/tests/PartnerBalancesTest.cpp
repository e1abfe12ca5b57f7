/*
 * Checks the balance calculations behind the partner windows without any window:
 * PartnerBalanceTable lists the sub-accounts of one partner, PartnerBalances the partners of one
 * control account. Tests write opening rows and vouchers through opening() and line(), query a
 * range of months and compare four totals with expectTotals(). Several rows are put in only to be
 * ignored, and their odd amounts, such as 999 or 777, would stand out in a total that wrongly took
 * them in.
 */
#include "accounts/partners/PartnerBalanceTable.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/partners/PartnerBalances.h"
#include "accounts/tests/AccountsFixture.h"

#include <QDate>

using namespace qm::accounts;
using qm::accounts::testing::AccountsTest;
using qm::accounts::testing::TestAccount;

namespace {

// Two control accounts: 1122 (debit) with the sub-accounts of partners 1 and 2, 2202 (credit)
// with the sub-account of partner 1. Vouchers are written straight into the voucher tables.
class PartnerBalancesTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        addPartner(1, QStringLiteral("华东公司"));
        addPartner(2, QStringLiteral("北方公司"));
        addAccount("1122", "应收账款", "", false, true);
        // The name of a sub-account holds the partner's number, here 1, and that is how a balance
        // finds its partner.
        addAccount("1122-1", "1", "", true, true);
        addAccount("1122-2", "2", "", true, true);
        TestAccount payable(QStringLiteral("2202"), QStringLiteral("应付账款"), false, 0, true);
        // Credit direction turns the sign around: closing is opening - debit + credit instead of
        // opening + debit - credit.
        payable.surDir = QStringLiteral("贷");
        addAccount(payable);
        payable = TestAccount(QStringLiteral("2202-1"), QStringLiteral("1"), true, 0, true);
        payable.surDir = QStringLiteral("贷");
        addAccount(payable);
    }
    // The defaults describe a plain opening row of month 1. fzType lists dimension columns
    // separated by commas and ids their items in the same order, so "XMHS_ID,FZ_Region" with "5,1"
    // means region 1.
    void opening(const char* code, double surplus, int month = 1, const char* fzType = "Default", const char* ids = "0")
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {QString::fromLatin1(code), month, QString::fromLatin1(fzType), QString::fromLatin1(ids), surplus});
    }
    // One voucher a line; `items` fills the dimension column FZ_Region when given.
    void line(const char* code, const QDate& date, double debit, double credit, const QVariant& region = {})
    {
        // The number links both inserts and serves as CerID too. It goes up first, so vouchers
        // start at 1 and none is used twice within a test.
        ++m_voucher;
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO CerGather (AutoNum, CerID, CerDate) VALUES (?, ?, ?)"),
                                          {m_voucher, m_voucher, date.startOfDay()});
        // Column, placeholder and bound value are added together or not at all. Without a region
        // the column is left out of the statement, so the row keeps the column's default.
        const QString regionColumn = region.isValid() ? QStringLiteral(", FZ_Region") : QString();
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Debit_fs, Credit_fs%1) "
                           "VALUES (?, 1, ?, ?, ?%2)")
                .arg(regionColumn, region.isValid() ? QStringLiteral(", ?") : QString()),
            region.isValid() ? QVariantList{m_voucher, QString::fromLatin1(code), debit, credit, region}
                             : QVariantList{m_voucher, QString::fromLatin1(code), debit, credit});
    }
    // The middle of the month, well away from its limits.
    static QDate day(int month, int year = 2024) { return QDate(year, month, 15); }

    int m_voucher = 0;
};

struct Expected {
    double opening, debit, credit, closing;
};

// Money built from the doubles is compared, so the expected numbers can be written plainly without
// floating-point noise deciding the result.
void expectTotals(const PeriodTotals& t, const Expected& e)
{
    EXPECT_EQ(t.opening, qm::core::Money::fromDouble(e.opening));
    EXPECT_EQ(t.debit, qm::core::Money::fromDouble(e.debit));
    EXPECT_EQ(t.credit, qm::core::Money::fromDouble(e.credit));
    EXPECT_EQ(t.closing, qm::core::Money::fromDouble(e.closing));
}

} // namespace

// For months 2 to 3 the receivable opens at 100 + 40 - 10 = 130 and closes at 130 + 50 - 30 = 150.
// The payable runs on the credit side: 200 - 500 + 30 = -270.
TEST_P(PartnerBalancesTest, BalanceTableByDirectionAndMonths)
{
    opening("1122-1", 100);
    opening("1122-1", 999, 2);                 // another month's row
    opening("1122-1", 555, 1, "XMHS_ID", "3"); // a project combination
    line("1122-1", day(1), 40, 0);
    line("1122-1", day(1), 0, 10);
    line("1122-1", day(2), 50, 0);
    // Only the month of a voucher counts, not its year, so this March 2023 line is part of the
    // March credit of 30.
    line("1122-1", day(3, 2023), 0, 30); // another year, a month of the range
    line("1122-1", day(5), 1000, 0);     // after the range
    opening("2202-1", 200);
    line("2202-1", day(2), 500, 0);
    line("2202-1", day(3), 0, 30);

    struct Case {
        const char* name;
        int first, last;
        Expected receivable, payable;
    };
    // With the start after the end no month is in range, yet the opening still takes in what lies
    // before the start: 100 + 30 + 50 - 30 = 150 before April. The 1000 of May appears only in the
    // whole year.
    const Case cases[] = {
        {"months 2 to 3", 2, 3, {130, 50, 30, 150}, {200, 500, 30, -270}},
        {"from January", 1, 3, {100, 90, 40, 150}, {200, 500, 30, -270}},
        {"one month", 3, 3, {180, 0, 30, 150}, {-300, 0, 30, -270}},
        {"start after end", 4, 3, {150, 0, 0, 150}, {-270, 0, 0, -270}},
        {"whole year", 1, 12, {100, 1090, 40, 1150}, {200, 500, 30, -270}},
    };
    PartnerBalanceTable table(db());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QVector<PartnerAccountBalance> rows = table.query(QStringLiteral("1"), c.first, c.last);
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows.at(0).code, QStringLiteral("1122-1"));
        EXPECT_EQ(rows.at(0).path, QStringLiteral("应收账款\\1"));
        EXPECT_EQ(rows.at(0).level, 2);
        EXPECT_EQ(rows.at(1).direction, QStringLiteral("贷"));
        expectTotals(rows.at(0).totals, c.receivable);
        expectTotals(rows.at(1).totals, c.payable);
    }
    // Partner 2 has no movement but its sub-account is still listed with zeros. An empty or
    // unknown partner gives no rows at all.
    EXPECT_TRUE(table.query(QStringLiteral("2"), 1, 12).at(0).totals.closing.isZero());
    EXPECT_TRUE(table.query(QString(), 1, 12).isEmpty());
    EXPECT_TRUE(table.query(QStringLiteral("9"), 1, 12).isEmpty());
}

// With the books opened in month 3, the row of month 3 is the starting point and the 100 of month
// 1 is ignored. The February line still counts as lying before the range: 70 + 5 = 75.
TEST_P(PartnerBalancesTest, TheOpeningMonthOfTheBooksGivesTheRecordedBalance)
{
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE JZOption SET JianZhangM = 3"));
    opening("1122-1", 100, 1);
    opening("1122-1", 70, 3);
    line("1122-1", day(2), 5, 0);
    const QVector<PartnerAccountBalance> rows = PartnerBalanceTable(db()).query(QStringLiteral("1"), 3, 3);
    expectTotals(rows.at(0).totals, {75, 0, 0, 75});
}

// Of the four sub-accounts two remain. The 999 belongs to a project combination and is left out,
// so partner 1 closes at 50 + 100 - 300 = -150. The January line of partner 2 lies before the
// range and shows up as its opening.
TEST_P(PartnerBalancesTest, ControlAccountBalancesPartnerByPartner)
{
    addPartner(3, QStringLiteral("西南公司"));
    addAccount("1122-3", "8", "", true, true); // partner 8 is gone: no row
    addAccount("1122-4", "3", "", true, true); // all zero: removed
    opening("1122-1", 50);
    opening("1122-1", 999, 1, "XMHS_ID", "2");
    line("1122-1", day(2), 100, 300);
    line("1122-2", day(1), 1234.5, 0);

    const PartnerBalanceList list = PartnerBalances(db()).query(QStringLiteral("1122"), 2, 3);
    EXPECT_TRUE(list.dimensions.isEmpty());
    ASSERT_EQ(list.rows.size(), 2);
    EXPECT_EQ(list.rows.at(0).partner, QStringLiteral("华东公司"));
    expectTotals(list.rows.at(0).totals, {50, 100, 300, -150});
    EXPECT_EQ(list.rows.at(1).code, QStringLiteral("1122-2"));
    expectTotals(list.rows.at(1).totals, {1234.5, 0, 0, 1234.5});

    // Amounts below one have no leading zero, negative ones included, and zero is shown as .00
    // instead of an empty text.
    EXPECT_EQ(PartnerBalances::amountText(qm::core::Money::fromDouble(0)), QStringLiteral(".00"));
    EXPECT_EQ(PartnerBalances::amountText(qm::core::Money::fromDouble(0.5)), QStringLiteral(".50"));
    EXPECT_EQ(PartnerBalances::amountText(qm::core::Money::fromDouble(-0.5)), QStringLiteral("-.50"));
    EXPECT_EQ(PartnerBalances::amountText(qm::core::Money::fromDouble(1234.5)), QStringLiteral("1,234.50"));

    // Nothing is booked on 2202-1, so its row is all zero. Zero rows are removed only as long as
    // another row is left.
    const PartnerBalanceList zero = PartnerBalances(db()).query(QStringLiteral("2202"), 1, 12);
    EXPECT_EQ(zero.rows.size(), 1) << "the last zero row stays";
    EXPECT_TRUE(PartnerBalances(db()).query(QString(), 1, 12).rows.isEmpty());
}

// The rows are split by account and region item. Account 1122-1 in 华东 opens at 80 + 10 = 90, in 华北
// at 20 and closes at 20 + 30 - 5 = 45. An opening row counts when its combination includes the
// region, even beside other dimensions.
TEST_P(PartnerBalancesTest, DimensionLayoutSplitsByItemsAndTakesMatchingCombinations)
{
    addDimension(QStringLiteral("FZ_Region"), QStringLiteral("地区"));
    // The name is stored with spaces around it, and the row is expected to show it trimmed.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO FZ_Region (ID, Name) VALUES (1, ' 华东 '), (2, '华北')"));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET FZ_Region = 1 WHERE Code = '1122-1'"));
    opening("1122-1", 80, 1, "XMHS_ID,FZ_Region", "5,1");
    opening("1122-1", 20, 1, "FZ_Region", "2");
    opening("1122-1", 999, 2, "FZ_Region", "2"); // another month
    opening("1122-1", 777, 1, "Default", "0");   // lacks the dimension
    line("1122-1", day(1), 10, 0, 1);
    line("1122-1", day(2), 30, 5, 2);
    line("1122-1", day(2), 400, 0);  // no item: counts nowhere
    line("1122-2", day(2), 0, 7, 9); // an item without a row in its table

    const PartnerBalanceList list = PartnerBalances(db()).query(QStringLiteral("1122"), 2, 2);
    ASSERT_EQ(list.dimensions.size(), 1);
    EXPECT_EQ(list.dimensions.at(0).name, QStringLiteral("地区"));
    ASSERT_EQ(list.rows.size(), 3);
    EXPECT_EQ(list.rows.at(0).items, QStringList{QStringLiteral("华东")});
    expectTotals(list.rows.at(0).totals, {90, 0, 0, 90});
    EXPECT_EQ(list.rows.at(1).items, QStringList{QStringLiteral("华北")});
    expectTotals(list.rows.at(1).totals, {20, 30, 5, 45});
    EXPECT_EQ(list.rows.at(2).partner, QStringLiteral("北方公司"));
    // Item 9 has no name to show, but its amount must not get lost, so the row stays with an empty
    // item text.
    EXPECT_EQ(list.rows.at(2).items, QStringList{QString()});
    expectTotals(list.rows.at(2).totals, {0, 0, 7, -7});
}

QM_INSTANTIATE_ENGINES(PartnerBalancesTest);
