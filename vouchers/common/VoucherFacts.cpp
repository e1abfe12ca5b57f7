/*
 * Answers questions about stored vouchers with one scalar query each, on the connection given to
 * the constructor.
 */
#include "vouchers/common/VoucherFacts.h"

#include "platform/db/Connection.h"

namespace qm::vouchers {

int VoucherFacts::lineCount(int autoNum)
{
    return m_connection.scalar(QStringLiteral("SELECT count(*) FROM CerDetail WHERE AutoNum = ?"), {autoNum}).toInt();
}

std::optional<QDate> VoucherFacts::latestDateWithLines()
{
    // The join leaves out vouchers without lines; max() over no rows is NULL, which becomes
    // nullopt.
    const QVariant latest =
        m_connection.scalar(QStringLiteral("SELECT max(g.CerDate) FROM CerGather g JOIN CerDetail d ON d.AutoNum = g.AutoNum"));
    if (latest.isNull())
        return std::nullopt;
    return latest.toDate();
}

} // namespace qm::vouchers
