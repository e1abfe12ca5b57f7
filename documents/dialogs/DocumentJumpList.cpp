#include "documents/dialogs/DocumentJumpList.h"

#include "common/entry/DocumentRights.h"
#include "documents/common/BillTypeRecord.h"
#include "platform/db/Connection.h"

namespace qm::documents {

using common::DocumentRights;

core::SqlCondition DocumentJumpList::entryCondition(const JumpRequest& request)
{
    const QDate first(request.workDate.year(), request.workDate.month(), 1);
    const core::SqlCondition auditedBy = DocumentRights::stampIs(QStringLiteral("m.ShengHeRen"), request.userCode);
    return core::SqlCondition{QStringLiteral("m.JSPH IS NULL"), {}}
           && core::SqlCondition{QStringLiteral("m.danjuDate >= ? AND m.danjuDate < ? AND m.code = ?"),
                                 {first, first.addMonths(1), request.billType}}
           && DocumentRights::editable(QStringLiteral("m"), request.userCode)
           && core::SqlCondition{QStringLiteral("(m.ShengHe = 0 OR %1)").arg(auditedBy.sql), auditedBy.params};
}

bool DocumentJumpList::entryLists(db::Connection& connection, const JumpRequest& request, int autoNum)
{
    const core::SqlCondition listed = entryCondition(request);
    return connection
               .scalar(QStringLiteral("SELECT count(*) FROM %1 m WHERE m.AutoNum = ? AND %2")
                           .arg(BillTypeRecord::masterTable(request.side), listed.sql),
                       QVariantList{autoNum} + listed.params)
               .toInt()
           > 0;
}

QVector<JumpEntry> DocumentJumpList::read(db::Connection& connection, const JumpRequest& request)
{
    const QString alias = QStringLiteral("m");
    core::SqlCondition where{QStringLiteral("m.JSPH IS NULL"), {}};
    if (!request.auditMode) {
        where = entryCondition(request);
    } else {
        where = where && core::SqlCondition{QStringLiteral("length(m.BianHao) > 0 AND t.Detail = 1"), {}}
                && DocumentRights::auditable(alias, request.userCode) && DocumentRights::unauditedOrBy(alias, request.userCode);
    }
    const db::RowSet rs = connection.query(
        QStringLiteral("SELECT m.AutoNum, m.BianHao, m.code FROM %1 m JOIN jxcPiaojuLX t ON t.Code = m.code WHERE %2 "
                       "ORDER BY m.code, m.BianHao")
            .arg(BillTypeRecord::masterTable(request.side), where.sql),
        where.params);
    QVector<JumpEntry> out;
    for (int i = 0; i < rs.recordCount(); ++i)
        out.append({rs.valueAt(i, 0).toInt(), db::RowSet::toText(rs.valueAt(i, 1)).trimmed(),
                    db::RowSet::toText(rs.valueAt(i, 2)).trimmed()});
    return out;
}

} // namespace qm::documents
