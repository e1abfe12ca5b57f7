#pragma once

#include "vouchers/common/VoucherMonth.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace qm::vouchers {

// The stamp a voucher leaves on the records it booked (asset cards, disposals, depreciation
// rows): its number as PingZhengHao and a date of its month as PingZhengRQ. Matching by month
// rather than day finds them also when the voucher took the date of the gap it filled.
struct VoucherStamp {
    int cerID = 0;
    VoucherMonth month;

    // The SQL test on a table's stamp columns (`prefix` is its alias with the dot, if any); bind
    // params() to it.
    static QString condition(const QString& prefix = {})
    {
        return QStringLiteral("%1PingZhengHao = ? AND %1PingZhengRQ >= ? AND %1PingZhengRQ < ?").arg(prefix);
    }
    QVariantList params() const { return {cerID, month.first(), month.end()}; }

    bool matches(const QVariant& number, const QDate& date) const
    {
        return !number.isNull() && number.toInt() == cerID && date >= month.first() && date < month.end();
    }
};

} // namespace qm::vouchers
