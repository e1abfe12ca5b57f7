/*
 * Checks how account codes, sort keys, name paths and levels are derived, which class and
 * direction a code implies, and how typed number text is read. The tests feed literal input to
 * functions and compare the results, with no database and no state carried from one test to the
 * next. Loops and tables attach the input or a row name to a failure, so the case at fault can be
 * told.
 */
#include "accounts/common/AccountCode.h"
#include "common/pickers/QuantityInput.h"
#include "core/CodeHelpers.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

using namespace qm::accounts;

// The code appends the plain number after a dash, while the sort key pads it to four digits.
// Compared as text, 1001-12 would come before 1001-3, but 10010003 comes before 10010012.
TEST(AccountCode, CodesSortKeysPathsAndLevelsOfThreeLevels)
{
    EXPECT_EQ(AccountCode::childCode(QStringLiteral("1001"), 3), QStringLiteral("1001-3"));
    EXPECT_EQ(AccountCode::childSortKey(QStringLiteral("1001"), 3), QStringLiteral("10010003"));
    EXPECT_EQ(AccountCode::childCode(QStringLiteral("1001-3"), 12), QStringLiteral("1001-3-12"));
    // The trailing space of the parent key has to be dropped, or it would end up inside the
    // child's key.
    EXPECT_EQ(AccountCode::childSortKey(QStringLiteral("10010003 "), 12), QStringLiteral("100100030012"));
    EXPECT_EQ(qm::core::CodeLevelCount(QStringLiteral("1001")), 1);
    EXPECT_EQ(qm::core::CodeLevelCount(QStringLiteral("1001-3-12")), 3);
    EXPECT_EQ(qm::core::ParentCode(QStringLiteral("1001-3-12")), QStringLiteral("1001-3"));
    EXPECT_EQ(qm::core::ParentCode(QStringLiteral("1001")), QString());
    // Nothing stands before this dash, so there is no parent, just as for a first-level code.
    EXPECT_EQ(qm::core::ParentCode(QStringLiteral("-1")), QString());

    // An empty parent path yields the name alone, with no separator in front.
    const QString path =
        AccountCode::childPath(AccountCode::childPath(QString(), QStringLiteral("银行存款")), QStringLiteral("工商银行"));
    EXPECT_EQ(path, QStringLiteral("银行存款\\工商银行"));
    EXPECT_EQ(qm::core::PathLevelCount(path), 2);
    EXPECT_EQ(qm::core::PathLevelCount(QStringLiteral("库存现金")), 1);
}

TEST(AccountCode, LikePatternsEscapeWildcards)
{
    // The dash in the pattern keeps out 1001 itself and codes such as 10011.
    EXPECT_EQ(AccountCode::subAccountPattern(QStringLiteral("1001")), QStringLiteral("1001-%"));
    // The underscore, the percent sign and the backslash of the input each gain a backslash; only
    // the final percent sign stays a wildcard. Unescaped, the underscore would match any
    // character.
    EXPECT_EQ(AccountCode::prefixPattern(QStringLiteral("1_0%\\")), QStringLiteral("1\\_0\\%\\\\%"));
}

// Only the first digit counts, whatever the length of the code, and the class position is that
// digit less one: 4001 gives 3. Digits outside 1 to 5, letters and an empty code give no rule.
TEST(AccountCode, ClassAndDirectionFollowTheFirstDigit)
{
    struct Row {
        const char* name;
        QString code;
        int position; // -1: no class selected
        QString direction;
    };
    // clang-format off
    const Row rows[] = {
        {"assets", QStringLiteral("1"), 0, kDebit},        {"liabilities", QStringLiteral("2201"), 1, kCredit},
        {"equity", QStringLiteral("3"), 2, kCredit},        {"costs", QStringLiteral("4001"), 3, kCredit},
        {"profit and loss", QStringLiteral("5"), 4, kCredit}, {"six", QStringLiteral("6001"), -1, {}},
        {"zero", QStringLiteral("0"), -1, {}},             {"letter", QStringLiteral("A"), -1, {}},
        {"empty", QString(), -1, {}},
    };
    // clang-format on
    for (const Row& r : rows) {
        const std::optional<ClassRule> rule = classRuleForCode(r.code);
        ASSERT_EQ(rule.has_value(), r.position >= 0) << r.name;
        if (rule) {
            EXPECT_EQ(rule->classPosition, r.position) << r.name;
            EXPECT_EQ(rule->direction, r.direction) << r.name;
        }
    }
}

TEST(AccountCode, FirstLevelCodesAreFourDigits)
{
    EXPECT_TRUE(AccountCode::isValidFirstLevel(QStringLiteral("1001")));
    // The cases 10-1, 1a01 and 10%1 have the right length, so counting characters alone would let
    // them pass.
    for (const char* bad : {"100", "10011", "10-1", "1a01", "10%1", ""})
        EXPECT_FALSE(AccountCode::isValidFirstLevel(QString::fromLatin1(bad))) << bad;
}

TEST(AccountCode, NamesThatReadAsNumbers)
{
    for (const char* number : {"7", " 12 ", "-3.5", "1,000", "1e3"})
        EXPECT_TRUE(readsAsNumber(QString::fromLatin1(number))) << number;
    // QString's own conversion to double accepts nan and inf, so those two need a refusal of their
    // own. A digit at the start does not make a number of a name either.
    for (const char* name : {"库存现金", "A1", "", "nan", "inf", "1号仓库"})
        EXPECT_FALSE(readsAsNumber(QString::fromUtf8(name))) << name;
}

// Reading stops at the first character that cannot continue the number, so 5-3 gives 5 and not 2.
// Text with no number at its start gives 0 instead of an error.
TEST(LeadingNumber, ReadsTheNumberAtTheStart)
{
    using qm::core::leadingNumber;
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("1.5.2")), 1.5);
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("5-3")), 5);
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral(" -2.25kg")), -2.25);
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("GS")), 0);
    EXPECT_DOUBLE_EQ(leadingNumber(QString()), 0);
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("-")), 0);
}

TEST(QuantityInput, FiltersAndReadsTheBoxes)
{
    // Backspace arrives as a character too and has to pass, or typing could not be corrected.
    for (QChar c : QStringLiteral("0123456789.-\b"))
        EXPECT_TRUE(qm::common::QuantityInput::acceptsQuantityChar(c)) << int(c.unicode());
    // The box is stricter than readsAsNumber, which takes 1,000 and 1e3: the comma and the
    // exponent letter are refused here.
    for (QChar c : QStringLiteral("a+ ,e"))
        EXPECT_FALSE(qm::common::QuantityInput::acceptsQuantityChar(c)) << int(c.unicode());
    EXPECT_FALSE(qm::common::QuantityInput::acceptsPriceChar(u'-'));
    EXPECT_TRUE(qm::common::QuantityInput::acceptsPriceChar(u'.'));

    EXPECT_TRUE(qm::common::QuantityInput::showsEmptyOnFocus(qm::common::QuantityInput::kInitial));
    EXPECT_TRUE(qm::common::QuantityInput::showsEmptyOnFocus(QStringLiteral("0.00")));
    EXPECT_FALSE(qm::common::QuantityInput::showsEmptyOnFocus(QStringLiteral("2.5")));
    EXPECT_TRUE(qm::common::QuantityInput::read(QString()).isZero()); // an emptied zero quantity
    EXPECT_EQ(qm::common::QuantityInput::read(QStringLiteral("1.5.2")).plainText(), QStringLiteral("1.5"));
    EXPECT_EQ(qm::common::QuantityInput::read(QStringLiteral("5-3")).plainText(), QStringLiteral("5"));
    // The fourth decimal is rounded away with the half going up, so 2.0005 becomes 2.001.
    EXPECT_EQ(qm::common::QuantityInput::read(QStringLiteral("2.0005")).plainText(), QStringLiteral("2.001"));
}
