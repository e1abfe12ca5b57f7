#include "closing/period/MonthUnposting.h"

#include "closing/period/PeriodControl.h"
#include "core/PeriodGuard.h"
#include "platform/db/Connection.h"
#include "platform/db/RowSet.h"
#include "platform/db/Transaction.h"

namespace qm::closing {

common::StoreResult MonthUnposting::run(const vouchers::VoucherMonth& month)
{
    // The period row is read in the round trip of the lock, and every write goes with the commit.
    db::RowSet read;
    db::Transaction tx(m_connection, db::Transaction::WriteLock, core::PeriodGuard::rowQuery(), {}, read);
    db::Statements writes;
    // Refused first when the month is no longer the one to close.
    const auto step = PeriodControl::stepBack(core::PeriodGuard::rowOf(read), month.month);
    if (!step)
        return step.result;
    if (step.value)
        writes.append(*step.value);
    // Month 13 (every month closed) has no rows to clear; only the period steps back.
    if (month.month >= 1 && month.month <= 12) {
        writes.append(
            {{QStringLiteral("DELETE FROM ZhongZhang WHERE JiZhangRQ >= ? AND JiZhangRQ < ?"), {month.first(), month.end()}},
             {QStringLiteral("UPDATE CerCheck SET JiZhang = 0 WHERE CerMonth = ?"), {month.auditKey()}},
             {QStringLiteral("UPDATE CerGather SET JiZZFlag = 0, JiZZ = '', JiZhangFlag = 0, JiZhang = '' "
                             "WHERE CerID > 0 AND CerDate >= ? AND CerDate < ?"),
              {month.first(), month.end()}}});
    }
    tx.commitWith(writes);
    return common::StoreResult::done();
}

} // namespace qm::closing
