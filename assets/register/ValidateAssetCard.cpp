#include "assets/register/ValidateAssetCard.h"

#include "assets/register/ShareNumber.h"
#include "core/NumberText.h"
#include "core/TypedNumber.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace qm::assets {

using core::Money;

int storedPeriods(const QString& text)
{
    const double rounded = std::nearbyint(core::leadingNumber(text));
    if (rounded > std::numeric_limits<int>::max() || rounded < std::numeric_limits<int>::min())
        return 0;
    return static_cast<int>(rounded);
}

namespace {

// A box that takes one number; what is no number is refused with its own text.
template <class Number>
std::optional<Number> typedNumber(const QString& text, QVector<CardCheck>& failed)
{
    try {
        return core::typedNumber<Number>(text);
    } catch (const core::MoneyError& refused) {
        failed.append({2, refused.message()});
        return std::nullopt;
    }
}

} // namespace

QVector<CardCheck> ValidateAssetCard(const AssetCardEntry& e)
{
    auto blank = [](const QString& text) { return text.trimmed().isEmpty(); };
    auto number = [](const QString& text) { return core::leadingNumber(text); };
    QVector<CardCheck> failed;
    auto check = [&failed](bool fails, int page, const char* message) {
        if (fails)
            failed.append({page, QString::fromUtf8(message)});
    };
    const double done = number(e.periodsDone);
    const double expected = number(e.expectedPeriods);
    check(blank(e.category) || blank(e.name), 0, "基本信息中 <类别> 或 <名称> 有误,请检查");
    check(blank(e.increaseMethod), 0, "基本信息中 <增加方式> 有误,请检查");
    check(blank(e.assetAccount) || blank(e.depreciationAccount), 0, "基本信息中 <固定资产科目> 或 <累计折旧科目> 为空,请检查");
    check(blank(e.project), 0, "基本信息中 <项目> 有误,请检查");
    check(e.singleDepartment && blank(e.department), 1, "折旧信息1中  <使用部门> 为空,请检查");
    check(e.singleAccount && blank(e.account), 1, "折旧信息1中  <科目代码> 为空,请检查");
    check(!e.singleDepartment && ShareNumber::of(e.departmentTotal) != ShareNumber::full(), 1,
          "折旧信息1中  <使用部门多部门>比例合计不为 100%,请检查");
    check(!e.singleAccount && ShareNumber::of(e.accountTotal) != ShareNumber::full(), 1,
          "折旧信息1中  <多折旧费用科目>比例合计不为 100%,请检查");
    // Periods are plain numbers (a half period rounds) of the column's range: "1e10" read as a
    // number passed every check below and was stored as 0.
    const auto notWhole = [&](const QString& text) {
        static const QRegularExpression plain(QStringLiteral("^\\s*\\+?([0-9]{1,10}\\.?[0-9]*|\\.[0-9]+)\\s*$"));
        if (blank(text))
            return false;
        return !plain.match(text).hasMatch() || std::nearbyint(number(text)) > std::numeric_limits<int>::max();
    };
    // A negative whole number is a whole number: the refusal says what is wrong with it.
    const auto negative = [](const QString& text) {
        static const QRegularExpression minus(QStringLiteral("^\\s*-\\s*([0-9]+\\.?[0-9]*|\\.[0-9]+)\\s*$"));
        return minus.match(text).hasMatch();
    };
    check(negative(e.periodsDone), 2, "折旧信息2中 <已提折旧期数> 不能小于0,请检查");
    check(notWhole(e.periodsDone) && !negative(e.periodsDone), 2, "折旧信息2中 <已提折旧期数> 不是有效的整数,请检查");
    check(negative(e.expectedPeriods), 2, "折旧信息2中 <预计使用期数> 必须大于0,请检查");
    check(notWhole(e.expectedPeriods) && !negative(e.expectedPeriods), 2, "折旧信息2中 <预计使用期数> 不是有效的整数,请检查");
    if (notWhole(e.periodsDone) || notWhole(e.expectedPeriods))
        return failed; // the checks below read the periods
    // Amounts that are no amounts are refused as typed; the checks that read them then wait.
    const std::optional<Money> cost = typedNumber<Money>(e.cost, failed);
    const std::optional<Money> accumulated = typedNumber<Money>(e.accumulated, failed);
    typedNumber<Money>(e.residual, failed);
    if (cost)
        check(cost->sign() <= 0, 2, "折旧信息2中 <资产原值> 为0,请检查");
    if (accumulated) {
        check(accumulated->isZero() && done != 0, 2, "折旧信息2中 <累计折旧> 为0, <已提折旧期数> 不为0,请检查");
        check(accumulated->sign() > 0 && done == 0, 2, "折旧信息2中 <累计折旧> 不为0, <已提折旧期数> 为0,请检查");
    }
    check(expected < done, 2, "折旧信息2中 <预计使用期数> 小于 <已提折旧期数> ,请检查");
    check(storedPeriods(e.expectedPeriods) % 12 != 0, 2, "折旧信息2中 <预计使用期数> 不是整年 ,请检查");
    check(expected == 0 && e.method > 0, 2, "折旧信息2中 <预计使用期数> 为0 ,请检查");
    if (e.method == 2)
        if (const std::optional<core::Quantity> workload = typedNumber<core::Quantity>(e.workload, failed))
            check(workload->sign() <= 0, 2, "折旧信息2中 <总工作量> 为0 ,请检查");
    return failed;
}

} // namespace qm::assets
