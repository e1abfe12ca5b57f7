#include "shell/PeriodChecks.h"

#include "closing/period/MonthEndChecks.h"
#include "core/PeriodGuard.h"
#include "platform/db/Connection.h"

namespace qm::shell {

Refusal PeriodChecks::accountSummary(db::Connection& set, const QDate& workDate)
{
    const core::PeriodRow row = core::PeriodGuard(set).read();
    if (!row.opened())
        return {QStringLiteral("建帐参数不正确,请确认是否已经正确建账!"), true};
    const int open = row.monthToClose().value_or(0);
    if (open < workDate.month())
        return {QStringLiteral("上月未结账!"), false};
    if (open > workDate.month())
        return {QStringLiteral("本月已结账!"), false};
    return {};
}

Refusal PeriodChecks::monthEnd(db::Connection& set, const QDate& workDate)
{
    if (closing::MonthEndChecks(set).hasUnpostedVouchers(workDate.year(), workDate.month()))
        return {closing::MonthEndChecks::kUnposted, true};
    switch (core::PeriodGuard(set).read().state()) {
    case core::PeriodState::NoRow: return {QStringLiteral("未正确建账,不能进行月结!"), true};
    case core::PeriodState::MonthChosen: return {QStringLiteral("未建账,不能进行月结!"), true};
    default: break;
    }
    return {};
}

} // namespace qm::shell
