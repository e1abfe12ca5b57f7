#pragma once

#include "common/entry/AuditListStore.h"
#include "platform/db/Connection.h"
#include "platform/db/RowSet.h"

#include <QStringList>
#include <QVector>

namespace qm::common::testing {

// ShengHe, ShengHeRen and ShengHeDate of the row `key` of an audited master table, as
// "1|U[用户]|2024-01-05"; an empty auditor or date reads "null".
inline QString auditMarks(db::Connection& db, const QString& masterTable, int key)
{
    const db::RowSet rs =
        db.query(QStringLiteral("SELECT ShengHe, ShengHeRen, ShengHeDate FROM %1 WHERE AutoNum = ?").arg(masterTable), {key});
    return QStringLiteral("%1|%2|%3")
        .arg(rs.integer(QStringLiteral("ShengHe")))
        .arg(rs.isNull(QStringLiteral("ShengHeRen")) ? QStringLiteral("null") : rs.text(QStringLiteral("ShengHeRen")),
             rs.isNull(QStringLiteral("ShengHeDate")) ? QStringLiteral("null")
                                                      : rs.date(QStringLiteral("ShengHeDate")).toString(Qt::ISODate));
}

// What a pass reports: the documents it wrote and those it left.
inline QString passReport(const AuditPass& pass)
{
    return QStringLiteral("%1 written, %2 left").arg(pass.written).arg(pass.skipped);
}

// The numbers of the listed rows, in their order.
inline QStringList numbersOf(const QVector<AuditRow>& rows)
{
    QStringList out;
    for (const AuditRow& r : rows)
        out << r.number;
    return out;
}

} // namespace qm::common::testing
