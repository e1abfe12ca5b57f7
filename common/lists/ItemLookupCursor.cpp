/*
 * Finds rows of one table by ID or by name, with the SQL put together from the strings of an
 * ItemLookupKind. Both lookups go through select, which opens the row set on the connection in
 * force, and refresh copies the current row into ID and MingCheng.
 */
#include "common/lists/ItemLookupCursor.h"

#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/log/EventLog.h"

namespace qm::common {

// The kind is kept by reference, so it must outlive the cursor.
ItemLookupCursor::ItemLookupCursor(const ItemLookupKind& kind, Without without) : m_kind(kind)
{
    if (without == Without::Quiet) {
        workWithoutRecordsetUnlessConnected(m_kind.logMessage);
        return;
    }
    if (!gConn) {
        // This error is built only to give the log its number and text; it is not thrown.
        const db::DbError e(91, QStringLiteral("对象变量或 With 块变量未设置"));
        log::logDataClassError(m_kind.logMessage, e.number(), e.description());
        dropRecordset();
    }
}

db::Connection& ItemLookupCursor::connection() const
{
    return m_connection ? *m_connection : core::SharedConnection();
}

ItemLookupCursor::ItemLookupCursor(const ItemLookupKind& kind, db::Connection& connection)
    : m_kind(kind), m_connection(&connection)
{
}

void ItemLookupCursor::refresh()
{
    if (!onRow()) {
        ID = 0;
        MingCheng.clear();
    } else {
        ID = rows().integer(m_kind.idColumn);
        MingCheng = rows().text(m_kind.nameColumn);
    }
    // Called with or without a current row, so an override must check onRow() before it reads
    // columns.
    refreshExtra();
}

bool ItemLookupCursor::select(const QString& where, const QVariantList& params)
{
    // Tested before connection() is called, so a cursor without a row set never asks for the
    // shared connection.
    if (!hasRecordset())
        return false;
    // Rows in the order of their keys, the same on every engine.
    return open(connection(),
                QStringLiteral("SELECT ") + m_kind.columns + QStringLiteral(" FROM ") + m_kind.table + where
                    + QStringLiteral(" ORDER BY ") + m_kind.idColumn,
                params);
}

bool ItemLookupCursor::GetAtIt(int id)
{
    // Kinds without zeroReadsAll look up 0 like any other ID.
    if (id == 0 && m_kind.zeroReadsAll)
        return select({}, {});
    // Only the ID is bound as a parameter; table and column names are joined into the SQL and must
    // be program text.
    return select(QStringLiteral(" WHERE ") + m_kind.idColumn + QStringLiteral(" = ?"), {id});
}

bool ItemLookupCursor::GetAtItName(const QString& name)
{
    return select(QStringLiteral(" WHERE ") + m_kind.nameColumn + QStringLiteral(" = ?"), {name});
}

} // namespace qm::common
