/*
 * A cursor over the table cashrunoffName: each lookup passes a condition to select, which runs the
 * query through the inherited open, and refresh maps cashRunoffID and cashRunoffName to the public
 * fields.
 */
#include "accounts/ClSXJLL.h"

#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/log/EventLog.h"

namespace qm::accounts {

ClSXJLL::ClSXJLL()
{
    if (!gConn) {
        const db::DbError e(91, QStringLiteral("对象变量或 With 块变量未设置"));
        log::logDataClassError(QStringLiteral("[PingZhong] 数据连接初始化 产生错误!"), e.number(), e.description());
        // Without a row set select returns false at once and never reaches for the shared
        // connection.
        dropRecordset();
    }
}

ClSXJLL::ClSXJLL(db::Connection& connection) : m_connection(&connection) {}

void ClSXJLL::refresh()
{
    if (!onRow()) {
        ID = 0;
        MingCheng.clear();
        return;
    }
    ID = rows().integer(QStringLiteral("cashRunoffID"));
    MingCheng = rows().text(QStringLiteral("cashRunoffName"));
}

// `where` is placed directly after the table name, so it must begin with a blank or be empty;
// values are bound through `params`.
bool ClSXJLL::select(const QString& where, const QVariantList& params)
{
    if (!hasRecordset())
        return false;
    db::Connection& connection = m_connection ? *m_connection : core::SharedConnection();
    // Rows in the order of their keys, the same on every engine.
    return open(connection, QStringLiteral("SELECT cashRunoffID, cashItemID, cashRunoffName, direction FROM cashrunoffName") + where
                                    + QStringLiteral(" ORDER BY cashRunoffID"), params);
}

bool ClSXJLL::GetAtIt(int id)
{
    // 0 drops the condition and opens the whole table, so 0 cannot be used to look for a single
    // row.
    if (id == 0)
        return select({}, {});
    return select(QStringLiteral(" WHERE cashRunoffID = ?"), {id});
}

bool ClSXJLL::GetAtItName(const QString& name)
{
    return select(QStringLiteral(" WHERE cashRunoffName = ?"), {name});
}

} // namespace qm::accounts
