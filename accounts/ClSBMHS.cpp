/*
 * A cursor over the table BMHS_ID: each lookup builds a condition, select turns it into a query
 * for the inherited open, and refresh copies the current row into the public fields.
 */
#include "accounts/ClSBMHS.h"

#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/log/EventLog.h"

namespace qm::accounts {

ClSBMHS::ClSBMHS()
{
    if (!gConn) {
        const db::DbError e(91, QStringLiteral("对象变量或 With 块变量未设置"));
        // The error object exists only to be logged; nothing is thrown, so construction completes.
        log::logDataClassError(QStringLiteral("[PingZhong] 数据连接初始化 产生错误!"), e.number(), e.description());
        // select tests for the row set before it touches a connection, so dropping it keeps later
        // lookups from using the missing one.
        dropRecordset();
    }
}

ClSBMHS::ClSBMHS(db::Connection& connection) : m_connection(&connection) {}

void ClSBMHS::refresh()
{
    // Off a row both fields are reset, so no values of an earlier row stay behind.
    if (!onRow()) {
        ID = 0;
        MingCheng.clear();
        return;
    }
    ID = rows().integer(QStringLiteral("ID"));
    MingCheng = rows().text(QStringLiteral("NAME"));
}

bool ClSBMHS::select(const QString& where, const QVariantList& params)
{
    if (!hasRecordset())
        return false;
    db::Connection& connection = m_connection ? *m_connection : core::SharedConnection();
    // Rows in the order of their keys, the same on every engine.
    return open(connection, QStringLiteral("SELECT ID, NAME, PreItem, Lock, BeiZhu FROM BMHS_ID") + where
                                    + QStringLiteral(" ORDER BY ID"), params);
}

bool ClSBMHS::GetAtIt(int id)
{
    if (id == 0)
        return select({}, {});
    return select(QStringLiteral(" WHERE ID = ?"), {id});
}

bool ClSBMHS::GetAtItName(const QString& name)
{
    return select(QStringLiteral(" WHERE NAME = ?"), {name});
}

} // namespace qm::accounts
