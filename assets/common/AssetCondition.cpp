#include "assets/common/AssetCondition.h"

namespace qm::assets {

core::SqlCondition AssetCondition::sql(const QString& qualifier) const
{
    const QString p = qualifier.isEmpty() ? QString() : qualifier + u'.';
    core::SqlCondition out;
    if (property)
        out &= {p + property->column + QStringLiteral(" = ?"), {property->code}};
    if (dates)
        out &= {QStringLiteral("(%1%2 >= ? AND %1%2 < ?)").arg(p, dates->column),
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
