/*
 * Checks the text, the arithmetic and the limits of Decimal, which keeps a whole number of units
 * together with a count of decimal places.
 */
#include "core/Decimal.h"

#include "platform/testing/QStringPrint.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qm::core {
namespace {

TEST(DecimalTest, PatternTextDropsTheLeadingZeroAndKeepsThePoint)
{
    // Halves are rounded away from zero, so 2.5 becomes "3." and -1.5 becomes "-2.". A value that
    // rounds to nothing loses its sign: -0.004 at two places is ".00".
    struct Case {
        double value;
        int places;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, "."},        {0, 2, ".00"},     {0.5, 2, ".50"},      {1.5, 0, "2."},
        {-1.5, 0, "-2."},   {-0.25, 2, "-.25"}, {1234.567, 2, "1234.57"}, {-0.004, 2, ".00"},
        {2.5, 0, "3."},     {0.123456789, 9, ".123456789"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(Decimal::fromDouble(c.value, c.places).patternText(), QString::fromLatin1(c.text))
            << c.value << " at " << c.places;
}

TEST(DecimalTest, SumsKeepTheLargerPlacesExactly)
{
    Decimal sum;
    for (int i = 0; i < 10; ++i)
        sum += Decimal::fromText(QStringLiteral("0.1"), 1);
    sum += Decimal::fromText(QStringLiteral("0.005"), 3);
    EXPECT_EQ(sum.places(), 3);
    // Ten times 0.1 is 10 units at one place, or 1000 at three; 0.005 adds 5. Equality goes by
    // value, not by places.
    EXPECT_EQ(sum.units(), 1005);
    EXPECT_EQ(sum, Decimal::fromText(QStringLiteral("1.005"), 5));
    EXPECT_EQ(sum.rescaled(2).plainText(), QStringLiteral("1.01")); // half away from zero
}

TEST(DecimalTest, PlacesAndRangeAreChecked)
{
    EXPECT_THROW(Decimal::fromUnits(1, 10), std::out_of_range);
    EXPECT_THROW(Decimal::fromUnits(1, -1), std::out_of_range);
    EXPECT_THROW(Decimal::fromDouble(1, 0).rescaled(10), std::out_of_range);
    // 1e7 at nine places would need 10^16 units. Bad places throw out_of_range, too many units
    // MoneyError.
    EXPECT_THROW(Decimal::fromDouble(1e7, 0).rescaled(9), MoneyError);
    EXPECT_THROW(Decimal::fromUnits(999999999999999, 0) + Decimal::fromUnits(1, 0), MoneyError);
}

} // namespace
} // namespace qm::core
