/*
 * Lists one payer's receipts with a single query; callers read the columns by position, so the
 * SELECT order must stay in step with them.
 */
#include "documents/acceptance/AcceptanceReceipts.h"

#include "platform/db/Connection.h"

namespace qm::documents {

db::RowSet AcceptanceReceipts::withoutBills(int payer)
{
    return m_connection.query(
        QStringLiteral("SELECT r.PJHM, w.Name, w.ID, r.JinE FROM Receipt r INNER JOIN IDWldw w ON w.ID = r.SDDW "
                       "WHERE r.IsChenDui = 0 AND r.ZF = 0 AND r.KuanXiangLB = 1 AND w.ID = ? ORDER BY r.PJHM"),
        {payer});
}

} // namespace qm::documents
