#include "assets/common/DepreciationPreview.h"
#include "assets/register/AccountShares.h"
#include "assets/register/DepartmentShares.h"
#include "assets/register/ValidateAssetCard.h"

#include "platform/testing/QStringPrint.h"

#include <gtest/gtest.h>

namespace qm::assets {
namespace {

using core::Money;

AssetCardEntry validEntry()
{
    AssetCardEntry e;
    e.category = e.name = e.increaseMethod = e.assetAccount = e.depreciationAccount = e.project = QStringLiteral("x");
    e.department = e.account = QStringLiteral("x");
    e.cost = QStringLiteral("12000.00");
    e.accumulated = QStringLiteral("0.00");
    e.periodsDone = QStringLiteral("0");
    e.expectedPeriods = QStringLiteral("60");
    e.method = 1;
    return e;
}

TEST(ValidateAssetCard, EachCheckOnItsPage)
{
    const struct {
        void (*spoil)(AssetCardEntry&);
        int page;
        const char* message;
        // clang-format off
    } cases[] = {
        {[](AssetCardEntry& e) { e.name = QStringLiteral("  "); }, 0, "基本信息中 <类别> 或 <名称> 有误,请检查"},
        {[](AssetCardEntry& e) { e.increaseMethod.clear(); }, 0, "基本信息中 <增加方式> 有误,请检查"},
        {[](AssetCardEntry& e) { e.depreciationAccount.clear(); }, 0, "基本信息中 <固定资产科目> 或 <累计折旧科目> 为空,请检查"},
        {[](AssetCardEntry& e) { e.project.clear(); }, 0, "基本信息中 <项目> 有误,请检查"},
        {[](AssetCardEntry& e) { e.department.clear(); }, 1, "折旧信息1中  <使用部门> 为空,请检查"},
        {[](AssetCardEntry& e) { e.account.clear(); }, 1, "折旧信息1中  <科目代码> 为空,请检查"},
        {[](AssetCardEntry& e) { e.singleDepartment = false; e.departmentTotal = QStringLiteral("99"); }, 1,
         "折旧信息1中  <使用部门多部门>比例合计不为 100%,请检查"},
        {[](AssetCardEntry& e) { e.singleAccount = false; e.accountTotal = QStringLiteral("101"); }, 1,
         "折旧信息1中  <多折旧费用科目>比例合计不为 100%,请检查"},
        {[](AssetCardEntry& e) { e.cost = QStringLiteral("0.00"); }, 2, "折旧信息2中 <资产原值> 为0,请检查"},
        {[](AssetCardEntry& e) { e.periodsDone = QStringLiteral("3"); }, 2,
         "折旧信息2中 <累计折旧> 为0, <已提折旧期数> 不为0,请检查"},
        {[](AssetCardEntry& e) { e.accumulated = QStringLiteral("10.00"); }, 2,
         "折旧信息2中 <累计折旧> 不为0, <已提折旧期数> 为0,请检查"},
        {[](AssetCardEntry& e) { e.expectedPeriods = QStringLiteral("12"); e.periodsDone = QStringLiteral("24");
                                 e.accumulated = QStringLiteral("5"); }, 2,
         "折旧信息2中 <预计使用期数> 小于 <已提折旧期数> ,请检查"},
        {[](AssetCardEntry& e) { e.expectedPeriods = QStringLiteral("18.5"); }, 2, "折旧信息2中 <预计使用期数> 不是整年 ,请检查"},
        {[](AssetCardEntry& e) { e.expectedPeriods = QStringLiteral("0"); }, 2, "折旧信息2中 <预计使用期数> 为0 ,请检查"},
        {[](AssetCardEntry& e) { e.method = 2; e.workload = QStringLiteral(" "); }, 2, "折旧信息2中 <总工作量> 为0 ,请检查"},
        // Read as numbers, these passed and were stored as 0: the card was never depreciated.
        {[](AssetCardEntry& e) { e.expectedPeriods = QStringLiteral("1e10"); }, 2, "折旧信息2中 <预计使用期数> 不是有效的整数,请检查"},
        {[](AssetCardEntry& e) { e.expectedPeriods = QStringLiteral("3000000000"); }, 2,
         "折旧信息2中 <预计使用期数> 不是有效的整数,请检查"},
        // A negative life is a whole number, but no life.
        {[](AssetCardEntry& e) { e.expectedPeriods = QStringLiteral("-12"); }, 2, "折旧信息2中 <预计使用期数> 必须大于0,请检查"},
        {[](AssetCardEntry& e) { e.periodsDone = QStringLiteral("-3"); }, 2, "折旧信息2中 <已提折旧期数> 不能小于0,请检查"},
        {[](AssetCardEntry& e) { e.periodsDone = QStringLiteral("2E1"); }, 2, "折旧信息2中 <已提折旧期数> 不是有效的整数,请检查"},
        // Typed text that is no amount is refused as typed, not cut or read as 0.
        {[](AssetCardEntry& e) { e.cost = QStringLiteral("12345678901234567"); }, 2,
         "金额不是有效数值或超出范围：12345678901234567"},
        {[](AssetCardEntry& e) { e.accumulated = QStringLiteral("10元"); }, 2, "金额不是有效数值或超出范围：10元"},
        {[](AssetCardEntry& e) { e.residual = QStringLiteral("1e400"); }, 2, "金额不是有效数值或超出范围：1e400"},
        {[](AssetCardEntry& e) { e.method = 2; e.workload = QStringLiteral("abc"); }, 2, "数量不是有效数值或超出范围：abc"},
    };
    // clang-format on
    EXPECT_TRUE(ValidateAssetCard(validEntry()).isEmpty());
    for (const auto& c : cases) {
        AssetCardEntry e = validEntry();
        c.spoil(e);
        const QVector<CardCheck> failed = ValidateAssetCard(e);
        EXPECT_EQ(failed, (QVector<CardCheck>{{c.page, QString::fromUtf8(c.message)}})) << c.message;
    }
    AssetCardEntry thirds = validEntry();
    thirds.singleDepartment = false;
    thirds.departmentTotal = QStringLiteral("100");
    thirds.expectedPeriods = QStringLiteral("23.5");
    EXPECT_TRUE(ValidateAssetCard(thirds).isEmpty()) << "23.5 is two years";
    EXPECT_EQ(storedPeriods(QStringLiteral("23.5")), 24);
    EXPECT_EQ(storedPeriods(QStringLiteral("18.5")), 18);
    AssetCardEntry exact = validEntry();
    exact.method = 2;
    exact.workload = QStringLiteral("1000.5");
    exact.cost = QStringLiteral("9999999999999.99");
    EXPECT_TRUE(ValidateAssetCard(exact).isEmpty()) << "the largest amount and a fractional workload";
    AssetCardEntry none = validEntry();
    none.method = -1;
    none.expectedPeriods = QStringLiteral("0");
    EXPECT_TRUE(ValidateAssetCard(none).isEmpty()) << "no method needs no life";
}

TEST(ValidateAssetCard, ABlankCardEndsOnPageTwo)
{
    AssetCardEntry blank;
    blank.cost = blank.accumulated = QStringLiteral("0.00");
    blank.periodsDone = blank.expectedPeriods = QStringLiteral("0");
    const QVector<CardCheck> failed = ValidateAssetCard(blank);
    QStringList numbers;
    const QStringList firsts{QStringLiteral("基本信息中 <类别>"),         QStringLiteral("基本信息中 <增加方式>"),
                             QStringLiteral("基本信息中 <固定资产科目>"), QStringLiteral("基本信息中 <项目>"),
                             QStringLiteral("折旧信息1中  <使用部门>"),   QStringLiteral("折旧信息1中  <科目代码>"),
                             QStringLiteral("折旧信息2中 <资产原值>")};
    ASSERT_EQ(failed.size(), firsts.size());
    for (int i = 0; i < failed.size(); ++i)
        EXPECT_TRUE(failed[i].message.startsWith(firsts[i])) << failed[i].message.toStdString();
    EXPECT_EQ(failed.last().page, 2);
}

TEST(DepreciationPreview, TheEditorsFigures)
{
    const auto money = [](const char* text) { return Money::fromText(QString::fromUtf8(text)); };
    const struct {
        int method;
        int basis;
        const char* cost;
        const char* residual;
        const char* net;
        double expected;
        double done;
        const char* amount; // nullptr: no estimate
        const char* rate;
    } cases[] = {
        {2, 1, "12000", "600", "12000", 60, 0, "190.00", "1.5833%"},
        {1, 1, "12000", "600", "12000", 60, 0, "190.00", "1.5833%"},
        {4, 1, "12000", "600", "12000", 60, 0, "316.67", "2.7778%"},
        {4, 1, "12000", "600", "12000", 60, 12, "253.33", "2.2222%"},
        {4, 1, "12000", "600", "12000", 60, 13, "253.33", "2.2222%"}, // the year's remaining periods
        {3, 1, "12000", "0", "9000", 60, 0, "300.00", "3.3333%"},
        {1, 2, "12000", "600", "9000", 60, 12, "175.00", "1.4583%"},
        {1, 1, "12000", "600", "12000", 0, 0, nullptr, nullptr},
        {4, 1, "12000", "600", "12000", 60, 60, nullptr, nullptr},
        {0, 1, "12000", "600", "12000", 60, 0, nullptr, nullptr},
        {4, 1, "12000", "600", "12000", -12, -24, nullptr, nullptr}, // a zero divisor
    };
    for (const auto& c : cases) {
        const PreviewInput in{money(c.cost), money(c.residual), money(c.net), c.expected, c.done, c.method, c.basis};
        const std::optional<PreviewFigures> got = DepreciationPreview::compute(in, PreviewGuard::Editor);
        SCOPED_TRACE(::testing::Message() << c.method << "/" << c.basis << " done " << c.done);
        ASSERT_EQ(got.has_value(), c.amount != nullptr);
        if (got) {
            EXPECT_EQ(got->amountText(), QString::fromUtf8(c.amount));
            EXPECT_EQ(got->rateText(), QString::fromUtf8(c.rate));
        }
    }
}

TEST(DepreciationPreview, TheDetailViewWantsPositiveFigures)
{
    const PreviewInput negativeLife{Money::fromText(QStringLiteral("600")),
                                    Money::fromText(QStringLiteral("30")),
                                    Money::fromText(QStringLiteral("600")),
                                    -60,
                                    0,
                                    1,
                                    1};
    EXPECT_TRUE(DepreciationPreview::compute(negativeLife, PreviewGuard::Editor));
    EXPECT_FALSE(DepreciationPreview::compute(negativeLife, PreviewGuard::Detail));
    const PreviewInput sumOfYears{Money::fromText(QStringLiteral("600")),
                                  Money::fromText(QStringLiteral("30")),
                                  Money::fromText(QStringLiteral("600")),
                                  60,
                                  13,
                                  4,
                                  1};
    EXPECT_EQ(DepreciationPreview::compute(sumOfYears, PreviewGuard::Detail)->amountText(), QStringLiteral("12.67"));
}

TEST(ShareModels, DepartmentRows)
{
    DepartmentShares shares;
    EXPECT_TRUE(shares.add(3, QStringLiteral("销售部"), QStringLiteral("60")));
    EXPECT_TRUE(shares.add(4, QStringLiteral("生产部"), QStringLiteral("40")));
    EXPECT_EQ(shares.total().plainText(), QStringLiteral("100"));
    EXPECT_EQ(shares.add(3, QStringLiteral(" 销售部 "), QStringLiteral("10")).message, QStringLiteral(" 销售部  部门已经存在！"));
    for (const char* bad : {"0.5", "101", ""})
        EXPECT_EQ(shares.add(5, QStringLiteral("财务部"), QString::fromUtf8(bad)).message, ShareNumber::kRangeMessage) << bad;
    EXPECT_EQ(shares.add(0, QString(), QStringLiteral("10")).message, QStringLiteral("部门不能为空!"));
    EXPECT_EQ(shares.setShare(1, QStringLiteral("101")).message, ShareNumber::kRangeMessage);
    EXPECT_TRUE(shares.setShare(1, QStringLiteral("60abc")));
    EXPECT_EQ(shares.data(shares.index(1, 1)).toString(), QStringLiteral("60"));
    shares.remove(0);
    shares.remove(0);
    EXPECT_EQ(shares.total().plainText(), QStringLiteral("0"));
}

TEST(ShareModels, AccountRows)
{
    AccountShares shares;
    const AccountShare loaded{QStringLiteral("6601"), QStringLiteral("BMHS_ID,"), QStringLiteral("3,"), QStringLiteral("销售部"),
                              ShareNumber::of(QStringLiteral("50"))};
    shares.setRows({loaded});
    AccountShare picked = loaded;
    picked.names = QStringLiteral("销售部,");
    EXPECT_EQ(shares.add(picked, QStringLiteral("20")).message, QStringLiteral(" 相似记录已经存在,请更正！"))
        << "a loaded row picked again is the same row";
    picked.ids = QStringLiteral("4,");
    EXPECT_TRUE(shares.add(picked, QStringLiteral("60abc")));
    EXPECT_EQ(shares.rows().last().share.plainText(), QStringLiteral("60"));
    EXPECT_EQ(shares.add({}, QStringLiteral("10")).message, QStringLiteral("科目代码不能为空!"));
    AccountShares thirds;
    for (const char* id : {"1,", "2,", "3,"})
        thirds.add({QStringLiteral("6601"), QStringLiteral("BMHS_ID,"), QString::fromUtf8(id), QString(), {}},
                   id[0] == '3' ? QStringLiteral("33.4") : QStringLiteral("33.3"));
    EXPECT_EQ(thirds.total(), ShareNumber::full());
}

} // namespace
} // namespace qm::assets
