/*
 * Compares the three trial-balance results for opening balances with their exact wording: debit
 * against credit, assets against liabilities plus equity, and profit-and-loss accounts being zero.
 * SetUp() builds a small chart of accounts, and one test runs a table of cases over it, emptying
 * CateQCSurplus before each case so that no balance carries over. lines() turns the results into
 * text with a pass mark, so verdict, wording and order are checked in one comparison.
 */
#include "accounts/opening/OpeningTrialBalance.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/tests/OpeningBalancesFixture.h"

using namespace qm::accounts;
using qm::accounts::testing::money;
using qm::accounts::testing::OpeningBalancesTest;

namespace {

class OpeningTrialBalanceTest : public OpeningBalancesTest {
protected:
    void SetUp() override
    {
        OpeningBalancesTest::SetUp();
        account(QStringLiteral("1001"), QStringLiteral("库存现金"), true);
        account(QStringLiteral("1002"), QStringLiteral("银行存款"), false);
        // A balance put on 1002-1 alone is not rolled up into 1002, so the second-level case
        // expects zero sums.
        account(QStringLiteral("1002-1"), QStringLiteral("工商银行"), true);
        // An asset account with credit direction: its balance is subtracted from assets.
        account(QStringLiteral("1602"), QStringLiteral("累计折旧"), true, QStringLiteral("贷"));
        account(QStringLiteral("2001"), QStringLiteral("短期借款"), true, QStringLiteral("贷"));
        account(QStringLiteral("3001"), QStringLiteral("实收资本"), true, QStringLiteral("贷"));
        account(QStringLiteral("4001"), QStringLiteral("生产成本"), true);
        account(QStringLiteral("5001"), QStringLiteral("主营业务收入"), true, QStringLiteral("贷"), {QStringLiteral("XMHS_ID")});
    }
    // The + or - comes from the passed flag and not from the text, so a flag that contradicts its
    // own wording fails the comparison.
    QStringList lines()
    {
        QStringList out;
        for (const TrialCheck& c : OpeningTrialBalance(db()).all())
            out << (c.passed ? QStringLiteral("+ ") : QStringLiteral("- ")) + c.text;
        return out;
    }
};

// ownRows are stored without a combination, projectRows under XMHS_ID 3. The first two checks
// leave project rows out, the third counts them.
struct TrialCase {
    const char* name;
    std::vector<std::pair<const char*, double>> ownRows;
    std::vector<std::pair<const char*, double>> projectRows;
    const char16_t* direction;
    const char16_t* identity;
    const char16_t* profitAndLoss;
};

// In the balanced case credit is 234.5 + 400 + 600 = 1234.5 and assets are 1234.5 - 234.5 = 1000.
// The last check adds absolute values, |10| + |-5| = 15, so opposite signs cannot cancel out.
TEST_P(OpeningTrialBalanceTest, ThreeChecks)
{
    // clang-format off
    const TrialCase cases[] = {
        {"no balance at all", {}, {}, u"+ 1、余额方向检查： √ 借(0) ＝ 贷(0)", u"+ 2、恒等式检查：   √ 资产(0) ＝ 负债(0) ＋ 权益(0)",
         u"+ 3、损益科目为零： √ "},
        {"one debit balance", {{"1001", 100}}, {}, u"- 1、余额方向检查： × 借(100) ≠ 贷(0)  相差(100)",
         u"- 2、恒等式检查：   × 资产(100) ≠ 负债(0) ＋ 权益(0)  相差(100)", u"+ 3、损益科目为零： √ "},
        {"balanced, a credit asset lowers assets", {{"1001", 1234.5}, {"1602", 234.5}, {"2001", 400}, {"3001", 600}}, {},
         u"+ 1、余额方向检查： √ 借(1234.5) ＝ 贷(1234.5)", u"+ 2、恒等式检查：   √ 资产(1000) ＝ 负债(400) ＋ 权益(600)",
         u"+ 3、损益科目为零： √ "},
        {"second level only and an orphan row count nowhere", {{"1002-1", 50}, {"9999", 70}}, {},
         u"+ 1、余额方向检查： √ 借(0) ＝ 贷(0)", u"+ 2、恒等式检查：   √ 资产(0) ＝ 负债(0) ＋ 权益(0)", u"+ 3、损益科目为零： √ "},
        {"cost and profit rows of every kind", {{"4001", 10}}, {{"5001", -5}}, u"- 1、余额方向检查： × 借(10) ≠ 贷(0)  相差(10)",
         u"+ 2、恒等式检查：   √ 资产(0) ＝ 负债(0) ＋ 权益(0)", u"- 3、损益科目有值： ×  绝对值之和值为（15)"},
        {"equal at cents", {{"1001", 100.004}, {"3001", 100.001}}, {}, u"+ 1、余额方向检查： √ 借(100) ＝ 贷(100)",
         u"+ 2、恒等式检查：   √ 资产(100) ＝ 负债(0) ＋ 权益(100)", u"+ 3、损益科目为零： √ "},
    };
    // clang-format on
    for (const TrialCase& c : cases) {
        SCOPED_TRACE(c.name);
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CateQCSurplus"));
        for (const auto& [code, value] : c.ownRows)
            put(QString::fromLatin1(code), 1, money(value));
        for (const auto& [code, value] : c.projectRows)
            put(QString::fromLatin1(code), 1, money(value), QStringLiteral("XMHS_ID"), QStringLiteral("3"));
        EXPECT_EQ(lines(), (QStringList{QString::fromUtf16(c.direction), QString::fromUtf16(c.identity),
                                        QString::fromUtf16(c.profitAndLoss)}));
    }
}

QM_INSTANTIATE_ENGINES(OpeningTrialBalanceTest);

} // namespace
