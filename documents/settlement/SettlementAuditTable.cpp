/*
 * Names the tables, the date column and the conflict message that the audit of one side's
 * settlement documents uses.
 */
#include "documents/settlement/SettlementAuditTable.h"

#include "documents/common/BillTypeRecord.h"

namespace qm::documents {

common::AuditTable SettlementAuditTable::ofSide(core::DocumentSide side)
{
    return {BillTypeRecord::masterTable(side), BillTypeRecord::lineTable(side), QStringLiteral("jxcPiaojuLX"),
            QStringLiteral("danjuDate"), QStringLiteral("该单据已被其他用户修改，已重新读入审核列表。")};
}

} // namespace qm::documents
