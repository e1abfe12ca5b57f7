// The lines of the voucher on the sheet, without the sheet: numbering, adding, removing, moving,
// the totals and the balancing proposal.

#include "vouchers/common/VoucherLines.h"

#include "core/tests/DriftingSums.h"
#include "core/tests/MoneyTesting.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

namespace qm::vouchers {
namespace {

// Starts from a fresh record, so every field not set here keeps the default that fresh(21) gives
// it. The amounts go through yuan, the same conversion the expected values use, so the tests
// compare Money with Money and never raw doubles.
FLRecord lineWith(const QString& summary, double debit, double credit)
{
    FLRecord r = FLRecord::fresh(21);
    r.Summary = summary;
    r.Debit = qm::testing::yuan(debit);
    r.Credit = qm::testing::yuan(credit);
    return r;
}

// Puts an old line in first, so the test also shows that startNew discards what was there: two
// blank lines are left, not three, and the old summary is gone. The slot count of a new line comes
// from the number given to the constructor, here 21.
TEST(VoucherLinesTest, NewVoucherHasTwoLinesWithoutItemKinds)
{
    VoucherLines lines(21);
    lines.replace({lineWith(QStringLiteral("old"), 1, 0)});
    lines.startNew();
    ASSERT_EQ(lines.count(), 2);
    for (int n = 1; n <= 2; ++n) {
        const FLRecord& r = lines.line(n);
        EXPECT_EQ(r.Item, -1);
        EXPECT_EQ(r.CKID, -1);
        EXPECT_EQ(r.CashRunOff, -1);
        EXPECT_FALSE(r.HPGL || r.QuantityFlag || r.YHRJZ);
        EXPECT_TRUE(r.Summary.isEmpty());
        EXPECT_EQ(r.fzhs.size(), 21);
    }
}

TEST(VoucherLinesTest, NumbersOutsideTheLinesAndSlotsAreRefused)
{
    VoucherLines lines(11);
    EXPECT_THROW(lines.line(1), std::out_of_range);
    lines.startNew();
    EXPECT_THROW(lines.line(0), std::out_of_range);
    EXPECT_THROW(lines.line(3), std::out_of_range);
    EXPECT_NO_THROW(lines.slot(2, 11));
    EXPECT_THROW(lines.slot(2, 12), std::out_of_range);
    EXPECT_THROW(lines.slot(2, 0), std::out_of_range);
}

TEST(VoucherLinesTest, RemovingAndSwappingKeepEveryOtherLineWhole)
{
    VoucherLines lines(21);
    lines.replace(
        {lineWith(QStringLiteral("A"), 10, 0), lineWith(QStringLiteral("B"), 0, 4), lineWith(QStringLiteral("C"), 0, 6)});
    // Taken as a copy, so the later comparisons are against a snapshot that swapping and removing
    // can't change. Index 20 is the last of the 21 slots; marking it shows whether a move carries
    // the whole slot list along.
    FLRecord b = lines.line(2);
    b.fzhs[20].FZHSLX = QStringLiteral("grhs_ID");
    lines.line(2) = b;

    lines.swap(2, 3);
    EXPECT_EQ(lines.line(3), b);
    EXPECT_EQ(lines.line(2).Summary, QStringLiteral("C"));
    EXPECT_EQ(lines.debitTotal(), qm::testing::yuan(10));
    EXPECT_EQ(lines.creditTotal(), qm::testing::yuan(10));

    // Removes A, the line that holds the whole debit of 10. C and B stay with credits of 6 and 4,
    // so the debit total falls to 0, the credit total stays 10, and B moves from number 3 to 2.
    lines.remove(1);
    ASSERT_EQ(lines.count(), 2);
    EXPECT_EQ(lines.line(2), b);
    EXPECT_EQ(lines.debitTotal(), qm::testing::yuan(0));
    EXPECT_EQ(lines.creditTotal(), qm::testing::yuan(10));

    // append answers the number of the line it adds, which is the new count.
    EXPECT_EQ(lines.append(), 3);
    EXPECT_EQ(lines.line(3).Item, -1);
}

TEST(VoucherLinesTest, TotalsAreTheSumsOfTheStoredAmounts)
{
    // Three thirds typed as 33.333 each store 33.33; the totals add what is stored, so a voucher
    // whose lines balance is never reported out of balance and the reverse.
    VoucherLines lines(21);
    lines.replace({lineWith({}, 33.33, 0), lineWith({}, 33.33, 0), lineWith({}, 33.33, 0), lineWith({}, 0, 99.99)});
    EXPECT_EQ(lines.debitTotal(), qm::testing::yuan(99.99));
    EXPECT_EQ(lines.creditTotal(), qm::testing::yuan(99.99));
    // In double, 0.1 + 0.2 isn't equal to 0.3; as Money both sides are the same amount.
    lines.replace({lineWith({}, 0.1, 0), lineWith({}, 0.2, 0), lineWith({}, 0, 0.3)});
    EXPECT_EQ(lines.debitTotal(), lines.creditTotal());
}

// Each case puts its amounts on separate debit lines and their sum on one credit line. The totals
// must agree with each other and also with a plain integer sum of the fen, which doesn't depend on
// how Money adds.
TEST(VoucherLinesTest, TotalsOfSumsThatDriftInDoubleAreExact)
{
    for (const qm::testing::DriftingSum& c : qm::testing::kDriftingSums) {
        SCOPED_TRACE(c.name);
        std::vector<FLRecord> records;
        core::Money total;
        for (int fen : c.fen) {
            FLRecord r = FLRecord::fresh(21);
            r.Debit = core::Money::fromUnits(fen);
            total += r.Debit;
            records.push_back(r);
        }
        FLRecord credit = FLRecord::fresh(21);
        credit.Credit = total;
        records.push_back(credit);
        VoucherLines lines(21);
        lines.replace(records);
        EXPECT_EQ(lines.debitTotal(), lines.creditTotal());
        EXPECT_EQ(lines.debitTotal().units(), std::accumulate(c.fen.begin(), c.fen.end(), std::int64_t(0)));
    }
}

TEST(VoucherLinesTest, ExchangingSidesMovesTheAmount)
{
    VoucherLines lines(21);
    lines.replace({lineWith({}, 0, 250.5), lineWith({}, 7, 3)});
    lines.exchangeSides(1);
    lines.exchangeSides(2);
    EXPECT_EQ(lines.line(1).Debit, qm::testing::yuan(250.5));
    EXPECT_EQ(lines.line(1).Credit, qm::testing::yuan(0));
    EXPECT_EQ(lines.line(2).Debit, qm::testing::yuan(3));
    EXPECT_EQ(lines.line(2).Credit, qm::testing::yuan(7));
    EXPECT_EQ(lines.debitTotal(), qm::testing::yuan(253.5));
}

struct ProposalCase {
    const char* name;
    double lineDebit;
    double lineCredit;
    double debitTotal;
    double creditTotal;
    bool proposed;
    // The side and the amount are compared only when a proposal is expected; rows without one just
    // fill these fields.
    BalancingProposal::Side side;
    double amount;
};

class BalancingProposalTest : public ::testing::TestWithParam<ProposalCase> {};

TEST_P(BalancingProposalTest, ProposesTheDifferenceOnTheShortSide)
{
    const ProposalCase& c = GetParam();
    const std::optional<BalancingProposal> p =
        VoucherLines::balancingProposal(qm::testing::yuan(c.lineDebit), qm::testing::yuan(c.lineCredit),
                                        qm::testing::yuan(c.debitTotal), qm::testing::yuan(c.creditTotal));
    ASSERT_EQ(p.has_value(), c.proposed);
    if (p) {
        EXPECT_EQ(p->side, c.side);
        EXPECT_EQ(p->amount, qm::testing::yuan(c.amount));
    }
}

// With credits ahead, 250.5 - 100 gives 150.5 for the debit side. The last two rows have totals
// 100 apart but a line that already holds an amount, even a negative one, so nothing is proposed.
// The row names become part of the test names, which googletest limits to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BalancingProposalTest,
    ::testing::Values(ProposalCase{"CreditsAheadGoToDebit", 0, 0, 100, 250.5, true, BalancingProposal::Debit, 150.5},
                      ProposalCase{"DebitsAheadGoToCredit", 0, 0, 100, 0, true, BalancingProposal::Credit, 100},
                      ProposalCase{"CentsWithoutFloatNoise", 0, 0, 0.3, 0.1, true, BalancingProposal::Credit, 0.2},
                      ProposalCase{"BalancedNothing", 0, 0, 100, 100, false, BalancingProposal::Debit, 0},
                      ProposalCase{"LineWithDebitNothing", 5, 0, 100, 0, false, BalancingProposal::Debit, 0},
                      ProposalCase{"LineWithCreditNothing", 0, -5, 100, 0, false, BalancingProposal::Debit, 0}),
    [](const ::testing::TestParamInfo<ProposalCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace qm::vouchers
