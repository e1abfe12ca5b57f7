/*
 * Checks the fixed-point numbers behind amounts, quantities and unit prices, which hold a whole
 * count of their smallest unit: two places for Money, three for Quantity, seven for UnitPrice.
 * Text and doubles are rounded once on the way in, sums and comparisons then run on exact units,
 * and products and quotients are rounded once at the end. Halves go away from zero unless ToEven
 * is passed, so many tables carry an expected result for each mode. Values outside a type's range
 * raise MoneyError instead of wrapping or being cut to the limit.
 */
#include "core/Money.h"
#include "core/FixedProduct.h"
#include "core/TypedNumber.h"

#include "DriftingSums.h"
#include "MoneyTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace qm::core {
namespace {

using Half = HalfRounding;

// One typed text with the fen expected under each rounding mode; the two differ only where the
// text lies exactly on a half and the digit before it is even.
struct TextCase {
    const char* name;
    const char* text;
    std::int64_t awayFromZero;
    std::int64_t toEven;
};

TEST(Money, TypedTextIsRoundedAsTheSystemRounds)
{
    // 100.005 is 10000.5 fen, giving 10001 away from zero and 10000 to even, while 100.015 is
    // 10001.5 fen and gives 10002 both ways. The text with twenty decimals lies just above a half,
    // so both modes give 13; read through a double it would be exactly 0.125 and ToEven would give
    // 12. fromText is lenient: it takes the number the text begins with, and 0 if there is none.
    const TextCase cases[] = {
        {"two decimals", "1234.56", 123456, 123456},
        {"three decimals, half after even digit", "100.005", 10001, 10000},
        {"three decimals, half after odd digit", "100.015", 10002, 10002},
        {"three decimals below half", "100.004", 10000, 10000},
        {"three decimals above half", "100.006", 10001, 10001},
        {"negative half", "-0.125", -13, -12},
        {"half that binary could not hold", "2.675", 268, 268},
        {"rounds to zero", "-0.004", 0, 0},
        {"carry through nines", "9.995", 1000, 1000},
        {"more digits than a double holds", "0.12500000000000000001", 13, 13},
        {"exponent", "1.5e3", 150000, 150000},
        {"reading stops at a comma", "1,234.50", 100, 100},
        {"blanks anywhere", " 1 2.5", 1250, 1250},
        {"trailing text", "88元", 8800, 8800},
        {"empty", "", 0, 0},
        {"no number is zero", "NaN", 0, 0},
        {"largest amount", "9999999999999.99", 999999999999999, 999999999999999},
        {"hexadecimal", "&H10", 1600, 1600},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The text goes through UTF-8 because one case holds a Chinese character.
        EXPECT_EQ(Money::fromText(QString::fromUtf8(c.text)).units(), c.awayFromZero);
        EXPECT_EQ(Money::fromText(QString::fromUtf8(c.text), Half::ToEven).units(), c.toEven);
    }
}

TEST(Money, ValuesNoAmountHoldsAreRefusedWithAMessage)
{
    // The last text is within range as typed but rounds up to 1000000000000000 fen, one more than
    // the largest amount, so the range has to be checked after rounding.
    const char* const texts[] = {"1e308",          "1E400",           "12345678901234567.89",
                                 "10000000000000", "-10000000000000", "9999999999999.995"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Money::fromText(QString::fromLatin1(text)), MoneyError);
        // parse reports the same texts by an empty result instead of an exception.
        EXPECT_FALSE(Money::parse(QString::fromLatin1(text)));
    }
    // NaN needs a refusal of its own, since comparisons of it with a range limit are false.
    const double doubles[] = {std::nan(""),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              1e308,
                              12345678901234567.89,
                              1e13};
    for (double value : doubles) {
        SCOPED_TRACE(value);
        EXPECT_THROW(Money::fromDouble(value), MoneyError);
    }
    try {
        // The message quotes the text as typed, so the user can see which entry was refused.
        Money::fromText(QStringLiteral("1E400"));
        FAIL();
    } catch (const MoneyError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("金额不是有效数值或超出范围：1E400"));
    }
}

// parse is stricter than fromText: blanks at the ends are allowed, but a blank inside, a comma or
// trailing letters give no value. "1 2" is nothing here, whereas fromText skips blanks and reads "
// 1 2.5" as 12.5. An empty text is nothing too, not 0.
TEST(Money, AWholeNumberTextIsParsedOrNothing)
{
    // clang-format off
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"12.5", 1250},  {" -3 ", -300},        {"1e2", 10000},     {".5", 50},          {"NaN", std::nullopt},
        {"inf", std::nullopt}, {"-inf", std::nullopt}, {"1,2", std::nullopt}, {"12abc", std::nullopt},
        {"", std::nullopt},    {"1 2", std::nullopt},
    };
    // clang-format on
    for (const auto& [text, units] : cases) {
        SCOPED_TRACE(text);
        const std::optional<Money> m = Money::parse(QString::fromLatin1(text));
        EXPECT_EQ(m.has_value(), units.has_value());
        // EXPECT_EQ does not end the test, so after a mismatch one side may be empty and must not
        // be dereferenced.
        if (m && units) {
            EXPECT_EQ(m->units(), *units);
        }
    }
}

// A box's text is the number as a whole or refused with the one message: never its leading part
// nor 0 in silence.
TEST(Money, TypedBoxTextIsTakenWholeOrRefused)
{
    EXPECT_EQ(core::typedNumber<Money>(QStringLiteral(" 12.5 ")).units(), 1250);
    EXPECT_TRUE(core::typedNumber<Money>(QStringLiteral("  ")).isZero()) << "an empty box is 0";
    // A quantity has three places, so 1000.5 is 1000500 units.
    EXPECT_EQ(core::typedNumber<core::Quantity>(QStringLiteral("1000.5")).units(), 1000500);
    // The message quotes the text without its outer blanks: " abc " is reported as abc.
    const std::pair<const char*, const char*> refused[] = {
        {"12345678901234567", "金额不是有效数值或超出范围：12345678901234567"},
        {"12元", "金额不是有效数值或超出范围：12元"},
        {" abc ", "金额不是有效数值或超出范围：abc"},
    };
    for (const auto& [text, message] : refused) {
        try {
            core::typedNumber<Money>(QString::fromUtf8(text));
            // Reached only when nothing was thrown; without it a text wrongly accepted would pass
            // unnoticed.
            ADD_FAILURE() << text;
        } catch (const MoneyError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(message));
        }
    }
    EXPECT_THROW(core::typedNumber<core::Quantity>(QStringLiteral("abc")), MoneyError);
}

// The double nearest to 2.675 lies slightly below it, yet 268 fen is expected, so fromDouble has
// to round the decimal number the double stands for and not its exact binary value. The same step
// removes noise from sums: 9241.599999999995 becomes 924160 fen.
TEST(Money, StoredDoublesAndSqlSumsAreTakenToTheFen)
{
    // clang-format off
    const std::pair<double, std::int64_t> cases[] = {
        {0.1 + 0.2, 30},           {9241.599999999995, 924160}, {18724.499999999935, 1872450},
        {100.004, 10000},          {-0.001, 0},                 {2.675, 268},
        {9999999999999.99, 999999999999999},
    };
    // clang-format on
    for (const auto& [value, units] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Money::fromDouble(value).units(), units);
    }
    // 0.125 is exact in binary, so this is a true half: 12.5 fen goes to the even 12.
    EXPECT_EQ(Money::fromDouble(0.125, Half::ToEven).units(), 12);
}

TEST(Money, SumsThatDriftInDoubleAreExact)
{
    const Money tenth = Money::fromText(QStringLiteral("0.1"));
    // In doubles 0.1 + 0.2 - 0.3 leaves about 5.6e-17; in fen it is 10 + 20 - 30.
    EXPECT_TRUE((tenth + Money::fromText(QStringLiteral("0.2")) - Money::fromText(QStringLiteral("0.3"))).isZero());

    Money total;
    for (int i = 0; i < 190; ++i)
        total += Money::fromText(QStringLiteral("98.55"));
    EXPECT_EQ(total, Money::fromText(QStringLiteral("18724.50")));
    // One multiplication must agree with 190 additions: 9855 fen times 190 is 1872450.
    EXPECT_EQ(Money::fromText(QStringLiteral("98.55")) * 190, total);

    Money voucher;
    // Each line is already a whole number of fen, so nothing is rounded while the voucher is added
    // up.
    for (int fen : testing::k24LinesOf9241_60)
        voucher += Money::fromUnits(fen);
    EXPECT_EQ(voucher.units(), 924160);
    EXPECT_EQ(voucher.plainText(), QStringLiteral("9241.6"));
}

TEST(Money, SumsBeyondTheRangeAreRefused)
{
    // 9999999999999.99 yuan, the upper end of the range; its negative is the lower end.
    const Money largest = Money::fromUnits(999999999999999);
    EXPECT_THROW(largest + Money::fromUnits(1), MoneyError);
    EXPECT_THROW(-largest - Money::fromUnits(1), MoneyError);
    EXPECT_THROW(largest * 2, MoneyError);
    // The first product, 2147483647 fen, is a valid amount. The second is about 4.6e18, which
    // still fits 64 bits, so it is the amount's own range that refuses it and not an integer
    // overflow.
    EXPECT_THROW(Money::fromUnits(1) * std::numeric_limits<int>::max() * std::numeric_limits<int>::max(), MoneyError);
    EXPECT_EQ((largest - largest).units(), 0);
}

// Operands are texts, so that no double touches them before the arithmetic. The products test uses
// the same struct with a unit price in the amount field.
struct QuotientCase {
    const char* name;
    const char* amount;
    const char* quantity;
    std::int64_t awayFromZero;
    std::int64_t toEven;
};

// A unit price is the amount divided by the quantity, worked exactly and rounded once.
TEST(Money, QuotientsAreExactAndRoundedOnce)
{
    // 0.01 divided by 2 is half a fen, giving 1 away from zero and 0 to even; -0.03 divided by 2
    // is -1.5 fen, where both modes meet at -2.
    const QuotientCase cases[] = {
        {"even", "100", "4", 2500, 2500},
        {"a third", "100", "3", 3333, 3333},
        {"a negative third", "-100", "3", -3333, -3333},
        {"a half", "0.01", "2", 1, 0},
        {"a negative half", "-0.03", "2", -2, -2},
        {"quantity with decimals", "10", "0.003", 333333, 333333},
        // 1000000000.4999990005 fen: at 15 digits a double quotient reads 10000000.0050000.
        {"just below a half beyond 15 digits", "9999999994999.99", "999999.999", 1000000000, 1000000000},
    };
    for (const QuotientCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Money amount = Money::fromText(QString::fromLatin1(c.amount));
        const Quantity quantity = Quantity::fromText(QString::fromLatin1(c.quantity));
        EXPECT_EQ(Money::quotient(amount, quantity).units(), c.awayFromZero);
        EXPECT_EQ(Money::quotient(amount, quantity, Half::ToEven).units(), c.toEven);
    }
    // A zero quantity is refused with the same exception as a result out of range, so callers need
    // to catch only one type.
    EXPECT_THROW(Money::quotient(Money::fromUnits(100), Quantity()), MoneyError);
    // One quantity unit is 0.001, so the largest amount would grow a thousandfold.
    EXPECT_THROW(Money::quotient(Money::fromText(QStringLiteral("9999999999999.99")), Quantity::fromUnits(1)), MoneyError);
}

// A line's amount is its unit price times its quantity, worked exactly and rounded once.
TEST(Money, ProductsAreExactAndRoundedOnce)
{
    // 0.005 times 1 is half a fen and shows the modes apart, 1 against 0. The price 0.0012500 is
    // only an eighth of a fen and gives 0 in both. In the last row price and quantity together
    // have more digits than a double keeps, so the product needs wider exact arithmetic.
    const QuotientCase cases[] = {
        {"whole", "2.5", "4", 1000, 1000},
        {"a half cent", "0.0012500", "1", 0, 0},
        {"three halves of a cent", "0.015", "1", 2, 2},
        {"one half of a cent", "0.005", "1", 1, 0},
        {"negative half", "-0.005", "1", -1, 0},
        {"price and quantity both fractional", "3.333", "2", 667, 667},
        {"beyond a double's digits", "1234567.8912345", "999999.999", 123456788999993, 123456788999993},
    };
    for (const QuotientCase& c : cases) {
        SCOPED_TRACE(c.name);
        const UnitPrice price = UnitPrice::fromText(QString::fromLatin1(c.amount));
        const Quantity quantity = Quantity::fromText(QString::fromLatin1(c.quantity));
        EXPECT_EQ(productOf<Money>(price, quantity).units(), c.awayFromZero);
        EXPECT_EQ(productOf<Money>(price, quantity, Half::ToEven).units(), c.toEven);
    }
    // The comparison takes the unrounded product: 3.3350001 times 2 is 6.6700002, so 6.67 is less
    // and the result is -1. Rounding the product to fen first would make all three comparisons
    // equal.
    const Money cents = Money::fromText(QStringLiteral("6.67"));
    EXPECT_EQ(
        compareWithProduct(cents, UnitPrice::fromText(QStringLiteral("3.3350001")), Quantity::fromText(QStringLiteral("2"))), -1);
    EXPECT_EQ(compareWithProduct(cents, UnitPrice::fromText(QStringLiteral("3.335")), Quantity::fromText(QStringLiteral("2"))),
              0);
    EXPECT_EQ(
        compareWithProduct(cents, UnitPrice::fromText(QStringLiteral("3.3349999")), Quantity::fromText(QStringLiteral("2"))), 1);
    // Price and quantity are each valid, but their product of about 1e14 yuan is beyond the range
    // of an amount.
    EXPECT_THROW(productOf<Money>(UnitPrice::fromText(QStringLiteral("99999999")), Quantity::fromText(QStringLiteral("999999"))),
                 MoneyError);
}

TEST(Money, SignZeroAndOrder)
{
    const Money minus = Money::fromText(QStringLiteral("-0.01"));
    const Money plus = Money::fromText(QStringLiteral("0.01"));
    EXPECT_EQ(minus.sign(), -1);
    EXPECT_EQ(plus.sign(), 1);
    // A default-constructed amount is zero, which the running totals above rely on.
    EXPECT_EQ(Money().sign(), 0);
    EXPECT_TRUE(Money().isZero());
    EXPECT_LT(minus, plus);
    EXPECT_EQ(minus.abs(), plus);
    EXPECT_EQ(-minus, plus);
}

// Expected output of text(), fixedText() and plainText() for one count of fen.
struct TextOut {
    const char* name;
    std::int64_t units;
    const char* grouped;
    const char* fixed;
    const char* plain;
};

TEST(Money, Texts)
{
    // The grouped and fixed forms keep two decimals, while the plain form drops trailing zeros and
    // a bare point: 150 fen is 1.50, 1.50 and 1.5. For -5 fen the whole part is 0, so the sign
    // cannot be taken from it.
    const TextOut cases[] = {
        {"zero", 0, "0.00", "0.00", "0"},
        {"cents", 5, "0.05", "0.05", "0.05"},
        {"negative cents", -5, "-0.05", "-0.05", "-0.05"},
        {"one jiao", 150, "1.50", "1.50", "1.5"},
        {"whole", 100000, "1,000.00", "1000.00", "1000"},
        {"grouped", 123456789, "1,234,567.89", "1234567.89", "1234567.89"},
        {"negative grouped", -123456789, "-1,234,567.89", "-1234567.89", "-1234567.89"},
        {"largest", 999999999999999, "9,999,999,999,999.99", "9999999999999.99", "9999999999999.99"},
    };
    for (const TextOut& c : cases) {
        SCOPED_TRACE(c.name);
        const Money m = Money::fromUnits(c.units);
        EXPECT_EQ(m.text(), QString::fromLatin1(c.grouped));
        EXPECT_EQ(m.fixedText(), QString::fromLatin1(c.fixed));
        EXPECT_EQ(m.plainText(), QString::fromLatin1(c.plain));
    }
}

TEST(Money, WhatTheColumnsStoreReadsBackExactly)
{
    // The largest amounts have 15 significant digits, which is as many as a double is sure to give
    // back; this is what makes the way through a double column lossless.
    for (std::int64_t units : {std::int64_t(1), std::int64_t(10), std::int64_t(30), std::int64_t(924160),
                               std::int64_t(123456789012345), std::int64_t(999999999999999), std::int64_t(-999999999999999)}) {
        SCOPED_TRACE(units);
        const Money m = Money::fromUnits(units);
        EXPECT_EQ(Money::fromDouble(m.toDouble()), m);
        // Seventeen digits expose the binary value, for example 0.29999999999999999 for 30 fen,
        // and reading that text must still round to 30.
        EXPECT_EQ(Money::fromText(QString::number(m.toDouble(), 'g', 17)), m);
    }
    // Must be the double nearest to 0.3; the double sum 0.1 + 0.2 is a different one.
    EXPECT_EQ(Money::fromUnits(30).toDouble(), 0.3);
}

TEST(Money, QuantitiesAndPricesKeepTheirPlaces)
{
    // The half now falls at the fourth decimal: 2.5005 is 2500.5 units, and 2500 is even.
    EXPECT_EQ(Quantity::fromText(QStringLiteral("2.5005"), Half::ToEven).text(), QStringLiteral("2.500"));
    EXPECT_EQ(Quantity::fromText(QStringLiteral("2.5005")).text(), QStringLiteral("2.501"));
    EXPECT_EQ(Quantity::fromText(QStringLiteral("1234.5")).plainText(), QStringLiteral("1234.5"));
    EXPECT_EQ(UnitPrice::fromText(QStringLiteral("3.14159265")).fixedText(), QStringLiteral("3.1415927"));
    // A unit price spends seven digits on its decimals and has a smaller range than an amount:
    // eight digits before the point at most.
    EXPECT_THROW(UnitPrice::fromText(QStringLiteral("100000000")), MoneyError);
    try {
        Quantity::fromDouble(std::nan(""));
        FAIL();
    } catch (const MoneyError& e) {
        // The message opens with the word for the type that refused the value, here a quantity and
        // not an amount.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("数量")));
    }
    // to<2> rounds when places are lost: 3.375 is 337.5 hundredths and both modes give 338, since
    // 338 is even. For -3.365 they part, -3.36 to even and -3.37 away from zero.
    EXPECT_EQ(Quantity::fromText(QStringLiteral("3.375")).to<2>().plainText(), QStringLiteral("3.38"));
    EXPECT_EQ(Quantity::fromText(QStringLiteral("3.375")).to<2>(Half::ToEven).plainText(), QStringLiteral("3.38"));
    EXPECT_EQ(Quantity::fromText(QStringLiteral("-3.365")).to<2>(Half::ToEven).plainText(), QStringLiteral("-3.36"));
    EXPECT_EQ(Quantity::fromText(QStringLiteral("-3.365")).to<2>().plainText(), QStringLiteral("-3.37"));
    EXPECT_EQ(Money::fromText(QStringLiteral("12.34")).to<7>().fixedText(), QStringLiteral("12.3400000"));
    // Going to more places loses no digits but can leave the narrower range: this amount has nine
    // digits before the point.
    EXPECT_THROW(Money::fromText(QStringLiteral("123456789.01")).to<7>(), MoneyError);
    // Four places: the running totals of a document's delete.
    EXPECT_EQ(Fixed<4>::fromDouble(0.00004 + 0.00004).fixedText(), QStringLiteral("0.0001"));
}

// The books work at four places: every amount a voucher can hold, and its sums, must fit there.
TEST(Money, FourPlacesHoldEveryAmount)
{
    using Working = Fixed<4>;
    const Money largest = Money::fromUnits(999999999999999);
    const Working asWorking = largest.to<4>();
    EXPECT_EQ(asWorking.text(), QStringLiteral("9,999,999,999,999.9900"));
    EXPECT_EQ(asWorking.to<2>(Half::ToEven), largest);
    // Doubles near 1e13 are 1/512 apart, so the exact binary value of this one ends in .990234375
    // and would give .9902 at four places. Expecting .9900 shows that fromDouble must go by the
    // decimal digits here too.
    EXPECT_EQ(Working::fromDouble(largest.toDouble()), asWorking);
    // Seventeen nines, the largest count of units at four places; it still fits a 64-bit integer.
    EXPECT_EQ(Working::fromText(QStringLiteral("9999999999999.9999")).units(), 99999999999999999);
    EXPECT_EQ(Working::fromDouble(1e11).to<2>().text(), QStringLiteral("100,000,000,000.00"));
    // One ten-thousandth less ends in .9899, which rounds back to .99, so such a small drift
    // vanishes on the way back to fen.
    EXPECT_EQ((asWorking - Working::fromUnits(1)).to<2>(Half::ToEven), largest);
    // The sum would be exactly 10000000000000, the first value beyond the range.
    EXPECT_THROW(asWorking + Working::fromText(QStringLiteral("0.01")), MoneyError);
    EXPECT_THROW(Working::fromText(QStringLiteral("10000000000000")), MoneyError);
    EXPECT_THROW(Working::fromDouble(1e13), MoneyError);
    // Whatever the working places carry beyond an amount's range is refused on the way back.
    EXPECT_THROW((Working::fromUnits(99999999999999999)).to<2>(), MoneyError);
}

} // namespace
} // namespace qm::core
