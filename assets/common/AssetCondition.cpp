/*
 * Builds one bound SQL condition by joining the groups that are set with AND; a group that is not
 * set adds nothing.
 */
#include "assets/common/AssetCondition.h"

namespace qm::assets {

namespace {

QString prefix(const QString& table)
{
    return table.isEmpty() ? QString() : table + u'.';
}

} // namespace

core::SqlCondition AssetCondition::sql(const QString& propertyTable, const QString& dateTable, const QString& voucherTable) const
{
    core::SqlCondition out;
    if (property)
        out &= {prefix(propertyTable) + property->column + QStringLiteral(" = ?"), {property->code}};
    const QString p = prefix(voucherTable);
    // The end is exclusive on the following day, so 1 to 31 March becomes >= 1 March and < 1
    // April, and a time during 31 March still counts.
    if (dates)
        out &= {QStringLiteral("(%1%2 >= ? AND %1%2 < ?)").arg(prefix(dateTable), dates->column),
                {dates->begin, dates->end.addDays(1)}};
    if (voucher) {
        switch (*voucher) {
        case Voucher::Unmade: out &= {p + QStringLiteral("PingZhengHao IS NULL"), {}}; break;
        case Voucher::MadeOpen:
            out &= {QStringLiteral("(%1PingZhengHao IS NOT NULL AND %1PingZhengRQ >= ?)").arg(p), {firstOpen}};
            break;
        case Voucher::Posted: out &= {p + QStringLiteral("PingZhengRQ < ?"), {firstOpen}}; break;
        }
    }
    return out;
}

} // namespace qm::assets
