/*
 * Builds one of two conditions for the jump dialog, with its own sort order, and runs it through a
 * single shared query. Each condition carries its SQL text and its bound values together, so the
 * placeholders and the parameters stay in step when conditions are joined.
 */
#include "statistics/entry/SheetJumpList.h"

#include "common/entry/DocumentRights.h"
#include "core/MonthRange.h"
#include "platform/db/Connection.h"

namespace qm::statistics {

QVector<common::JumpEntry> SheetJumpList::read(db::Connection& connection, const SheetJumpRequest& request)
{
    using common::DocumentRights;
    // Has to equal the alias the query gives the master table, since the rights conditions prefix
    // their columns with it.
    const QString alias = QStringLiteral("m");
    core::SqlCondition where;
    QString order;
    if (request.auditMode) {
        where = core::SqlCondition{QStringLiteral("t.Detail = 1 AND length(m.BianHao) > 0"), {}}
                && DocumentRights::unauditedOrBy(alias, request.userCode);
        order = QStringLiteral("m.code, m.BaobiaoDate, m.BianHao");
    } else {
        const core::MonthRange month = core::MonthRange::monthOf(request.workDate);
        // Built apart because its text goes inside the OR below; its parameters must travel with
        // it.
        const core::SqlCondition auditedBy = DocumentRights::stampIs(QStringLiteral("m.ShengHeRen"), request.userCode);
        where = core::SqlCondition{QStringLiteral("m.BaobiaoDate >= ? AND m.BaobiaoDate < ? AND m.code = ?"),
                                   {month.first(), month.end(), request.typeCode}}
                && DocumentRights::editable(alias, request.userCode)
                && core::SqlCondition{QStringLiteral("(m.ShengHe = 0 OR %1)").arg(auditedBy.sql), auditedBy.params};
        order = QStringLiteral("m.code, m.BianHao");
    }
    // The join keeps sheets whose type row is gone, and entry mode lists them. In audit mode
    // t.Detail is null for them, so the test for 1 drops them.
    const db::RowSet rs = connection.query(QStringLiteral("SELECT m.AutoNum, m.BianHao, m.code FROM sldgjichubiaoMaster m "
                                                          "LEFT JOIN sldgJiChuBiaoLX t ON t.code = m.code WHERE %1 ORDER BY %2")
                                               .arg(where.sql, order),
                                           where.params);
    QVector<common::JumpEntry> out;
    out.reserve(rs.recordCount());
    for (int i = 0; i < rs.recordCount(); ++i)
        out.append({rs.valueAt(i, 0).toInt(), db::RowSet::toText(rs.valueAt(i, 1)).trimmed(),
                    db::RowSet::toText(rs.valueAt(i, 2)).trimmed()});
    return out;
}

} // namespace qm::statistics
