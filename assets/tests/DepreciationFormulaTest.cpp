/*
 * Checks the monthly depreciation amount as pure arithmetic, with no database or window. Small
 * builders turn plain text and numbers into a card, and amountOf reduces the result to one string,
 * so a stored amount and a logged one can stand in the same table. A second test feeds the amounts
 * back into the card month by month over a whole life.
 */
#include "assets/depreciation/DepreciationFormula.h"

#include "platform/testing/QStringPrint.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace qm::assets {
namespace {

core::Money yuan(const char* text)
{
    return core::Money::fromText(QString::fromLatin1(text));
}

// The defaults suit the methods that need no workload: basis 1 spreads the cost, basis 2 the net
// value over the periods left.
DepreciationCard card(int method, const char* cost, const char* residual, const char* accumulated, double n, double k,
                      int basis = 1, double total = 0)
{
    DepreciationCard c;
    c.method = method;
    c.basis = basis;
    c.cost = yuan(cost);
    c.residual = yuan(residual);
    c.accumulated = yuan(accumulated);
    c.expectedPeriods = n;
    c.periodsDone = k;
    c.totalWorkload = core::Quantity::fromDouble(total);
    return c;
}

// An empty amount means that nothing is stored; the unrounded figure then comes back behind "log
// ".
QString amountOf(const DepreciationCard& c, const char* workload = "0")
{
    const DepreciationAmount a = DepreciationFormula::compute(c, core::Quantity::fromText(QString::fromLatin1(workload)));
    return a.amount ? a.amount->fixedText() : QStringLiteral("log ") + a.unroundedText;
}

TEST(DepreciationFormulaTest, EachMethodAndItsGuards)
{
    struct Case {
        const char* what;
        DepreciationCard card;
        const char* workload;
        const char* expected;
    };
    // By net value: (12000 - 1400 - 600) / 50 periods left = 200. Cut to the rest: 190 is due, but
    // 12000 - 600 - 11300 leaves 100. Workload: 11400 / 1000 * 30 = 342. Double-declining with 25
    // left: 11000 * 2 / 60 = 366.67; from 24 left it turns to straight line, (11000 - 600) / 24 =
    // 433.33. Halves round to even: 1 / 8 = 0.125 gives 0.12, 3 / 8 = 0.375 gives 0.38.
    const Case cases[] = {
        {"none", card(0, "12000", "600", "0", 60, 3), "0", "log 0"},
        {"none in the last period takes the rest", card(0, "12000", "600", "11000", 60, 59), "0", "400.00"},
        {"straight line by cost", card(1, "12000", "600", "0", 60, 0), "0", "190.00"},
        {"straight line by net value", card(1, "12000", "600", "1400", 60, 10, 2), "0", "200.00"},
        {"straight line cut to the rest", card(1, "12000", "600", "11300", 60, 10), "0", "100.00"},
        {"a negative rest is logged", card(1, "12000", "600", "11500", 60, 10), "0", "log -100"},
        {"workload", card(2, "12000", "600", "0", 60, 0, 1, 1000), "30", "342.00"},
        {"workload of 2.5 is exact", card(2, "1000", "0", "0", 60, 0, 1, 1000), "2.5", "2.50"},
        {"a fractional total is exact", card(2, "583756.75", "31618.65", "0", 60, 0, 1, 1000.5), "7", "3863.04"},
        {"a fractional total below one", card(2, "1000", "0", "0", 60, 0, 1, 0.4), "0.1", "250.00"},
        {"workload without a total", card(2, "12000", "600", "0", 60, 0, 1, 0), "30", "log 0"},
        {"workload without work", card(2, "12000", "600", "0", 60, 0, 1, 1000), "0", "log 0"},
        {"double-declining, 25 left", card(3, "12000", "600", "1000", 60, 35), "0", "366.67"},
        {"double-declining, 24 left", card(3, "12000", "600", "1000", 60, 36), "0", "433.33"},
        {"the last period takes the rest", card(3, "12000", "600", "11000", 60, 59), "0", "400.00"},
        {"0.001 is logged", card(1, "0.12", "0", "0", 120, 0), "0", "log 0.001"},
        {"0.004 is stored as 0.00", card(1, "0.48", "0", "0", 120, 0), "0", "0.00"},
        {"0.125 to even", card(1, "1.00", "0", "0", 8, 0), "0", "0.12"},
        {"0.375 to even", card(1, "3.00", "0", "0", 8, 0), "0", "0.38"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(amountOf(c.card, c.workload), QString::fromLatin1(c.expected)) << c.what;
}

// The sum of the years' digits: each year's share spread evenly over its months, the whole base
// taken by the end of the life.
TEST(DepreciationFormulaTest, SumOfYearsSpreadsEachYearOverItsMonths)
{
    DepreciationCard c = card(4, "12000", "600", "0", 60, 0);
    std::vector<core::Money> years(5);
    for (int month = 0; month < 60; ++month) {
        c.periodsDone = month;
        const DepreciationAmount a = DepreciationFormula::compute(c, {});
        ASSERT_TRUE(a.amount.has_value()) << month;
        years[static_cast<size_t>(month / 12)] += *a.amount;
        // The next month has to see what was already taken, as the last period is worked out from
        // the rest.
        c.accumulated += *a.amount;
        // First year: 11400 * 5 / 15 / 12 = 316.67. The second takes 4 / 15, which gives 253.33,
        // and the fifth 1 / 15, which gives 63.33.
        if (month == 0 || month == 11) {
            EXPECT_EQ(a.amount->fixedText(), QStringLiteral("316.67"));
        } else if (month == 12) {
            EXPECT_EQ(a.amount->fixedText(), QStringLiteral("253.33"));
        } else if (month == 58 || month == 59) {
            EXPECT_EQ(a.amount->fixedText(), QStringLiteral("63.33")) << month;
        }
    }
    // Twelve rounded months miss the exact share by up to 0.04: 12 * 316.67 = 3800.04 against
    // 3800, 12 * 253.33 = 3039.96 against 3040. The differences cancel out over the five years, so
    // the total is exactly 11400.
    const QStringList expected{"3800.04", "3039.96", "2280.00", "1520.04", "759.96"};
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(years[static_cast<size_t>(y)].fixedText(), expected[y]) << y;
    EXPECT_EQ(c.accumulated.fixedText(), QStringLiteral("11400.00"));
}

} // namespace
} // namespace qm::assets
