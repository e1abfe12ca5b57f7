/*
 * Checks both directions between numbers and their text. The leading-number readers take the
 * number a text begins with and ignore the rest; they differ in what they do beyond the range,
 * which is to throw, stop at the nearest int or return nothing. The writers produce grouped
 * amounts, fixed decimals or a plain form of at most fifteen digits. The last test joins the two
 * directions by reading back what was written.
 */
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace qm::core {
namespace {

struct TextCase {
    const char* name;
    QString text;
    double expected;
};

TEST(LeadingNumber, ReadsTheNumberATextBeginsWith)
{
    // Blanks, tabs and line feeds are skipped even between digits, so "1 2 3" is 123, but a
    // carriage return ends the reading. An exponent counts only with digits after it: "3e" is 3.
    // Hexadecimal of up to four digits is read as a signed 16-bit number, so &HFFFF is -1 while
    // &H10000 is 65536.
    const TextCase cases[] = {
        {"plain whole", "42", 42},
        {"decimal", "3.25", 3.25},
        {"leading blanks", "   7.5", 7.5},
        {"blanks inside are skipped", "1 2 3", 123},
        {"tab and line feed skipped", "\t1\n5", 15},
        {"sign", "-12.5", -12.5},
        {"sign with blank", "- 5", -5},
        {"plus sign", "+8", 8},
        {"thousands separator ends it", "1,234.50", 1},
        {"trailing letters", "12abc", 12},
        {"second point ends it", "1.2.3", 1.2},
        {"point first", ".5", 0.5},
        {"point last", "5.", 5},
        {"exponent", "1.5e3", 1500},
        {"exponent D", "2D2", 200},
        {"negative exponent", "25E-1", 2.5},
        {"exponent without digits stops", "3e", 3},
        {"empty", "", 0},
        {"only blanks", "   ", 0},
        {"letters first", "abc12", 0},
        {"sign alone", "-", 0},
        {"double sign", "--5", 0},
        {"point alone", ".", 0},
        {"full-width digit is no digit", QStringLiteral("１2"), 0},
        {"chinese after number", QStringLiteral("12元"), 12},
        {"negative zero reads zero", "-0", 0},
        {"hexadecimal", "&H1F", 31},
        {"hexadecimal 16-bit wraps", "&HFFFF", -1},
        {"hexadecimal 32-bit", "&H10000", 65536},
        {"octal", "&O17", 15},
        {"ampersand alone", "&", 0},
        {"carriage return is not skipped", "\r5", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.expected);
    }
}

TEST(LeadingNumber, NumbersBeyondADoubleOverflow)
{
    // Too large a number throws, and so does hexadecimal wider than 32 bits; too small a number
    // quietly becomes 0.
    EXPECT_THROW(leadingNumber("1e400"), std::overflow_error);
    EXPECT_THROW(leadingNumber("&H123456789"), std::overflow_error);
    EXPECT_DOUBLE_EQ(leadingNumber("1e-400"), 0.0);
}

TEST(LeadingWholeNumber, DropsTheFractionAndStaysWithinAnInt)
{
    // The fraction is cut and not rounded, so -3.9 gives -3. The 400 nines are beyond a double,
    // where leadingNumber throws; this reader must still answer with the int limit, and take the
    // sign from behind the leading blank to choose which one.
    const struct {
        const char* name;
        QString text;
        int expected;
    } cases[] = {
        {"whole", "12", 12},
        {"fraction dropped", "12.7", 12},
        {"negative fraction dropped toward zero", "-3.9", -3},
        {"no number", "abc", 0},
        {"beyond the largest int", "99999999999", std::numeric_limits<int>::max()},
        {"beyond the smallest int", "-99999999999", std::numeric_limits<int>::min()},
        {"beyond a double", QString(400, u'9'), std::numeric_limits<int>::max()},
        {"below a double", QStringLiteral(" -") + QString(400, u'9'), std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(leadingWholeNumber(c.text), c.expected);
    }
}

// A box read by its number's whole part or by its leading digits gives the exact number, or
// nothing beyond the range of what holds it: never a number wrapped round or held at the end.
TEST(LeadingWholeNumberIn, ReadsExactlyOrRefusesBeyondTheRange)
{
    // The limits of a signed 16-bit integer; both ends belong to the range, as the rows for 32767
    // and -32768 show.
    constexpr qint64 lo = -32768;
    constexpr qint64 hi = 32767;
    const struct {
        const char* name;
        QString text;
        std::optional<qint64> whole;  // leadingWholeNumberIn
        std::optional<qint64> digits; // leadingDigitsIn
    } cases[] = {
        {"whole", "12", 12, 12},
        {"blanks skipped", " 1 2x", 12, 12},
        {"fraction", "2.9", 2, 2},
        {"negative", "-3.9", -3, -3},
        {"exponent", "1e3", 1000, 1},
        {"exponent beyond", "1e10", std::nullopt, 1},
        {"no number", "abc", 0, 0},
        {"empty", "", 0, 0},
        {"highest", "32767", hi, hi},
        {"just beyond", "32768", std::nullopt, std::nullopt},
        {"lowest", "-32768", lo, lo},
        {"below", "-32769", std::nullopt, std::nullopt},
        {"leading zeros", "000000000000000000000007", 7, 7},
        {"beyond any integer", QString(30, u'9'), std::nullopt, std::nullopt},
        {"beyond a double", "1e400", std::nullopt, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(leadingWholeNumberIn(c.text, lo, hi), c.whole);
        EXPECT_EQ(leadingDigitsIn(c.text, lo, hi), c.digits);
    }
}

// Shared by the three writer tests below; expected is the complete text, so a stray sign,
// separator or zero fails too.
struct FormatCase {
    const char* name;
    double value;
    const char* expected;
};

TEST(AmountText, GroupsThousandsAndKeepsTwoDecimals)
{
    // 1.005 is stored slightly below its decimal value and still has to give 1.01, so rounding
    // goes by the decimal digits. 999.995 gains a digit through the carry, which means separators
    // can only be placed after rounding; likewise the sign of -0.001 has to be dropped once the
    // result is 0.00.
    const FormatCase cases[] = {
        {"zero", 0, "0.00"},
        {"small", 5, "5.00"},
        {"thousand", 1000, "1,000.00"},
        {"million with cents", 1234567.891, "1,234,567.89"},
        {"negative", -1234.5, "-1,234.50"},
        {"half rounds away from zero", 0.125, "0.13"},
        {"negative half rounds away from zero", -0.125, "-0.13"},
        {"typed half whose binary value lies below", 1.005, "1.01"},
        {"carry into thousands", 999.995, "1,000.00"},
        {"negative that rounds to zero shows no sign", -0.001, "0.00"},
        {"hundred thousand", 100000, "100,000.00"},
        {"large", 12345678901.5, "12,345,678,901.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(amountText(c.value), QString::fromUtf8(c.expected));
    }
}

TEST(FixedText, RoundsHalvesAwayFromZeroWithoutGrouping)
{
    const FormatCase cases[] = {
        {"two decimals", 1234.5, "1234.50"},          {"half up", 2.675, "2.68"},
        {"half down for negative", -2.675, "-2.68"},  {"whole", 7, "7.00"},
        {"sum with binary noise", 0.1 + 0.2, "0.30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fixedText(c.value), QString::fromUtf8(c.expected));
    }
    // With no decimals there is no point either, and the half goes up to 3 where rounding to even
    // would give 2.
    EXPECT_EQ(fixedText(2.5, 0), QStringLiteral("3"));
    EXPECT_EQ(fixedText(1.23456, 3), QStringLiteral("1.235"));
}

TEST(PlainNumberText, FifteenSignificantDigitsWithoutTrailingZeros)
{
    // Fifteen digits count from the first significant one, so 1234567.123456789 keeps seven before
    // the point and eight after it. The limit also turns 0.30000000000000004 into 0.3. Very small
    // and very large values must be written out in full, without an exponent.
    const FormatCase cases[] = {
        {"zero", 0, "0"},
        {"negative zero", -0.0, "0"},
        {"whole number has no point", 1500, "1500"},
        {"trailing zeros dropped", 2.50, "2.5"},
        {"binary noise removed", 0.1 + 0.2, "0.3"},
        {"negative", -12.75, "-12.75"},
        {"small fraction not in exponent form", 0.0000001, "0.0000001"},
        {"large whole not in exponent form", 1e17, "100000000000000000"},
        {"rounded to fifteen digits", 1234567.123456789, "1234567.12345679"},
        {"no grouping", 1234567, "1234567"},
        {"third", 1.0 / 3.0, "0.333333333333333"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plainNumberText(c.value), QString::fromUtf8(c.expected));
    }
}

TEST(PlainNumberText, ReadsBackAsTheSameNumber)
{
    // These values have at most fifteen significant digits, so the writer's limit cuts nothing
    // off; 1.0 / 3.0 would not come back exactly.
    for (double v : {0.1, 123.456, -98765.4321, 1e-5, 33.333333333333}) {
        SCOPED_TRACE(v);
        EXPECT_DOUBLE_EQ(leadingNumber(plainNumberText(v)), v);
    }
}

} // namespace
} // namespace qm::core
