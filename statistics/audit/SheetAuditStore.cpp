/*
 * Supplies the shared audit list store with its tables and with the condition that picks one
 * type's sheets for one user.
 */
#include "statistics/audit/SheetAuditStore.h"

#include "common/entry/DocumentRights.h"

namespace qm::statistics {

common::AuditTable SheetAuditStore::table()
{
    return {QStringLiteral("sldgjichubiaoMaster"), QStringLiteral("sldgjichubiaoChild"), QStringLiteral("sldgJiChuBiaoLX"),
            QStringLiteral("BaobiaoDate"), QStringLiteral("该报表已被其他用户修改，已重新读入审核列表。")};
}

core::SqlCondition SheetAuditStore::listCondition(const QString& typeCode, const QString& userCode)
{
    // A Null number is dropped like an empty one, because its length compares as unknown and not
    // as true.
    return core::SqlCondition{QStringLiteral("t.Detail = 1 AND length(m.BianHao) > 0 AND m.code = ?"), {typeCode}}
           && common::DocumentRights::unauditedOrBy(QStringLiteral("m"), userCode);
}

} // namespace qm::statistics
