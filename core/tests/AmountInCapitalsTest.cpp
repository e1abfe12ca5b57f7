#include "core/AmountInCapitals.h"

#include <gtest/gtest.h>

using qm::core::AmountInCapitals;

namespace {

struct Case {
    const char* name;
    const char* amount;
    const char* capitals;
};

const Case kCases[] = {
    {"zero", "0", "零"},
    {"negative zero", "-0", "零"},
    {"empty text", "", "零"},
    {"not a number", "abc", "零"},
    {"five cents", "0.05", "零伍分"},
    {"five jiao", "0.5", "伍角整"},
    {"jiao and fen", "0.55", "伍角伍分"},
    {"third decimal is cut", "0.125", "壹角贰分"},
    {"one yuan", "1", "壹元整"},
    {"zero jiao before fen", "1.01", "壹元零壹分"},
    {"ten", "10", "壹拾元整"},
    {"zero tens", "101", "壹佰零壹元整"},
    {"worked example", "1005.50", "壹仟零伍元伍角整"},
    {"worked example, one decimal", "1005.5", "壹仟零伍元伍角整"},
    {"wan with zero thousands", "10100", "壹万零壹佰元整"},
    {"one hundred thousand", "100000", "壹拾万元整"},
    {"cut at two decimals", "12345.678", "壹万贰仟叁佰肆拾伍元陆角柒分"},
    {"jiao without fen", "20000000.10", "贰仟万元壹角整"},
    {"no wan after an empty group", "100000005", "壹亿零伍元整"},
    {"zero between yi and wan", "100010000", "壹亿零壹万元整"},
    {"yi, wan and fen", "1000010000.01", "壹拾亿零壹万元零壹分"},
    {"wan yi", "1000000000000", "壹万亿元整"},
    {"largest", "9999999999999.99", "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
    {"fifteen significant digits", "12345678901234.56", "壹拾贰万叁仟肆佰伍拾陆亿柒仟捌佰玖拾万壹仟贰佰叁拾肆元陆角整"},
    {"negative", "-2.30", "负贰元叁角整"},
    {"reading stops at a comma", "1,234.50", "壹元整"},
    {"blanks anywhere are ignored", " 1 2.5", "壹拾贰元伍角整"},
    {"tabs and line feeds are ignored", "\t1\n0", "壹拾元整"},
    {"exponent", "1.5e3", "壹仟伍佰元整"},
    {"trailing text", "88元", "捌拾捌元整"},
    {"leading plus", "+3", "叁元整"},
    {"point without leading zero", ".5", "伍角整"},
};

} // namespace

TEST(AmountInCapitals, Table)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AmountInCapitals(QString::fromUtf8(c.amount)), QString::fromUtf8(c.capitals));
    }
}

TEST(AmountInCapitals, AmountsOutsideTheRangeStillGiveAText)
{
    for (const char* amount : {"0.001", "-0.004", "1e15", "123456789012345678", "1e300", "1e999", "-1e400"}) {
        SCOPED_TRACE(amount);
        EXPECT_FALSE(AmountInCapitals(QString::fromLatin1(amount)).isEmpty());
    }
    EXPECT_EQ(AmountInCapitals(QStringLiteral("0.001")), QStringLiteral("零"));
}

TEST(AmountInCapitals, ExactAmountsSpellTheSameAsTheirText)
{
    for (const char* amount :
         {"0", "0.05", "0.5", "1.01", "101", "10100", "100000005", "1000010000.01", "9999999999999.99", "-2.30", "20000000.10"}) {
        SCOPED_TRACE(amount);
        const qm::core::Money m = qm::core::Money::fromText(QString::fromLatin1(amount));
        EXPECT_EQ(AmountInCapitals(m), AmountInCapitals(QString::fromLatin1(amount)));
    }
}

TEST(AmountInCapitals, SumsThatDriftInDoubleKeepTheirLastFen)
{
    qm::core::Money lines;
    for (int i = 0; i < 190; ++i)
        lines += qm::core::Money::fromText(QStringLiteral("98.55"));
    EXPECT_EQ(AmountInCapitals(lines), QStringLiteral("壹万捌仟柒佰贰拾肆元伍角整"));
}
