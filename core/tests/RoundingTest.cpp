#include "core/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qm::core {
namespace {

struct RoundCase {
    const char* name;
    double value;
    int decimals;
    double awayFromZero;
    double toEven;
};

TEST(Rounding, HalvesAwayFromZeroAndToEven)
{
    const RoundCase cases[] = {
        {"below half", 1.234, 2, 1.23, 1.23},
        {"above half", 1.236, 2, 1.24, 1.24},
        {"half after odd digit", 0.125, 2, 0.13, 0.12},
        {"half after even digit", 0.135, 2, 0.14, 0.14},
        {"typed half whose binary value lies below", 2.675, 2, 2.68, 2.68},
        {"typed half after zero", 1.005, 2, 1.01, 1.0},
        {"negative half", -0.125, 2, -0.13, -0.12},
        {"whole half to even down", 2.5, 0, 3, 2},
        {"whole half to even up", 3.5, 0, 4, 4},
        {"negative whole half", -2.5, 0, -3, -2},
        {"half above a half", 2.5000001, 0, 3, 3},
        {"carry through nines", 9.995, 2, 10, 10},
        {"first kept place rounds up", 0.005, 2, 0.01, 0.0},
        {"far below the kept places", 0.0004, 2, 0, 0},
        {"already short", 12.5, 2, 12.5, 12.5},
        {"zero", 0, 2, 0, 0},
        {"sum with binary noise", 0.1 + 0.2, 2, 0.3, 0.3},
        {"tens", 125, -1, 130, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(c.value, c.decimals), c.awayFromZero);
        EXPECT_DOUBLE_EQ(roundHalfEven(c.value, c.decimals), c.toEven);
    }
}

TEST(Rounding, NegativeResultsOfZeroCarryNoSign)
{
    EXPECT_FALSE(std::signbit(roundHalfAwayFromZero(-0.001, 2)));
    EXPECT_FALSE(std::signbit(roundHalfEven(-0.4, 0)));
}

TEST(Rounding, NonFiniteValuesPassThrough)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(roundHalfEven(inf, 2), inf);
    EXPECT_TRUE(std::isnan(roundHalfAwayFromZero(std::nan(""), 2)));
}

} // namespace
} // namespace qm::core
