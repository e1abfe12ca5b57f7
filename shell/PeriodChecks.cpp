#include "shell/PeriodChecks.h"

#include "platform/db/Connection.h"

namespace qm::shell {

namespace {

db::RowSet periodRow(db::Connection& set)
{
    return set.query(QStringLiteral("SELECT JianZhang, JianZhangM, JieZhangM FROM JZOption LIMIT 1"));
}

} // namespace

Refusal PeriodChecks::accountSummary(db::Connection& set, const QDate& workDate)
{
    const db::RowSet row = periodRow(set);
    if (row.eof() || row.isNull(QStringLiteral("JianZhang")))
        return {QStringLiteral("建帐参数不正确,请确认是否已经正确建账!"), true};
    const int open = row.isNull(QStringLiteral("JieZhangM")) ? row.integer(QStringLiteral("JianZhangM"))
                                                             : row.integer(QStringLiteral("JieZhangM")) + 1;
    if (open < workDate.month())
        return {QStringLiteral("上月未结账!"), false};
    if (open > workDate.month())
        return {QStringLiteral("本月已结账!"), false};
    return {};
}

Refusal PeriodChecks::monthEnd(db::Connection& set, const QDate& workDate)
{
    const QDate first(workDate.year(), workDate.month(), 1);
    const QVariant unposted = set.scalar(QStringLiteral("SELECT AutoNum FROM CerGather WHERE JiZZFlag = 0 AND CerID > 0 "
                                                        "AND CerDate >= ? AND CerDate < ? LIMIT 1"),
                                         {first, first.addMonths(1)});
    if (!unposted.isNull())
        return {QStringLiteral("本月存在未记总账凭证!"), true};
    const db::RowSet row = periodRow(set);
    if (row.eof())
        return {QStringLiteral("未正确建账,不能进行月结!"), true};
    if (row.isNull(QStringLiteral("JianZhang")))
        return {QStringLiteral("未建账,不能进行月结!"), true};
    return {};
}

} // namespace qm::shell
