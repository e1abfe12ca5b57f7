/*
 * Lists the sub-accounts that carry one partner's code as their name, each with its totals for the
 * months asked. The chart query picks detail accounts flagged as partner accounts, and
 * PartnerTotals then works out the figures account by account; a blank code gives an empty list.
 */
#include "accounts/partners/PartnerBalanceTable.h"

#include "platform/db/Connection.h"

namespace qm::accounts {

QVector<PartnerAccountBalance> PartnerBalanceTable::query(const QString& partnerCode, int firstMonth, int lastMonth,
                                                          bool allVouchers)
{
    QVector<PartnerAccountBalance> out;
    if (partnerCode.trimmed().isEmpty())
        return out;
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT Code, PathName, SurDir, Layering FROM Category WHERE Name = ? AND Detail = 1 AND wldw = 1 "
                       "ORDER BY CodeXH"),
        {partnerCode.trimmed()});
    PartnerTotals totals(m_connection);
    // Set before the loop, since the one totals object serves every account.
    totals.setPostedOnly(!allVouchers);
    for (int i = 0; i < rs.recordCount(); ++i) {
        PartnerAccountBalance b;
        b.code = rs.valueAt(i, 0).toString().trimmed();
        b.path = rs.valueAt(i, 1).toString().trimmed();
        b.direction = rs.valueAt(i, 2).toString().trimmed();
        b.level = rs.valueAt(i, 3).toInt();
        b.totals = totals.account(b.code, b.direction, firstMonth, lastMonth);
        out.append(b);
    }
    return out;
}

} // namespace qm::accounts
