/*
 * Looks up rows of IDWldw by ID or by exact name and copies the current row into ID, ZJM and
 * MingCheng. Both lookups go through select, which uses the connection given at construction or
 * else the shared one.
 */
#include "accounts/clsWLDW.h"

#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/log/EventLog.h"

namespace qm::accounts {

clsWLDW::clsWLDW()
{
    // A missing connection is logged, not thrown; with the recordset dropped, select returns
    // false.
    if (!gConn) {
        const db::DbError e(91, QStringLiteral("对象变量或 With 块变量未设置"));
        log::logDataClassError(QStringLiteral("[往来单位] 数据连接初始化 产生错误!"), e.number(), e.description());
        dropRecordset();
    }
}

clsWLDW::clsWLDW(db::Connection& connection) : m_connection(&connection) {}

void clsWLDW::refresh()
{
    // Off a row the fields are reset, so values of the previous row do not linger.
    if (!onRow()) {
        ID = 0;
        ZJM.clear();
        MingCheng.clear();
        return;
    }
    ID = rows().integer(QStringLiteral("ID"));
    ZJM = rows().text(QStringLiteral("ZJM"));
    MingCheng = rows().text(QStringLiteral("Name"));
}

bool clsWLDW::select(const QString& where, const QVariantList& params)
{
    if (!hasRecordset())
        return false;
    db::Connection& connection = m_connection ? *m_connection : core::SharedConnection();
    // Rows in the order of their keys, the same on every engine.
    return open(connection, QStringLiteral("SELECT ID, ZJM, Name FROM IDWldw") + where
                                    + QStringLiteral(" ORDER BY ID"), params);
}

bool clsWLDW::GetAtIt(int id)
{

    return select(QStringLiteral(" WHERE ID = ?"), {id});
}

// If several rows share the name, the one with the lowest ID comes first.
bool clsWLDW::GetAtItName(const QString& name)
{
    return select(QStringLiteral(" WHERE Name = ?"), {name});
}

} // namespace qm::accounts
