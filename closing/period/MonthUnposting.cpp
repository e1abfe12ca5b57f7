#include "closing/period/MonthUnposting.h"

#include "closing/period/PeriodControl.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::closing {

void MonthUnposting::run(const vouchers::VoucherMonth& month)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Refused first when the month is no longer the one to close.
    PeriodControl(m_connection).stepBack(month.month);
    // Month 13 (every month closed) has no rows to clear; only the period steps back.
    if (month.month >= 1 && month.month <= 12) {
        m_connection.executeTogether(
            {{QStringLiteral("DELETE FROM ZhongZhang WHERE JiZhangRQ >= ? AND JiZhangRQ < ?"), {month.first(), month.end()}},
             {QStringLiteral("UPDATE CerCheck SET JiZhang = 0 WHERE CerMonth = ?"), {month.auditKey()}},
             {QStringLiteral("UPDATE CerGather SET JiZZFlag = 0, JiZZ = '', JiZhangFlag = 0, JiZhang = '' "
                             "WHERE CerID > 0 AND CerDate >= ? AND CerDate < ?"),
              {month.first(), month.end()}}});
    }
    tx.commit();
}

} // namespace qm::closing
