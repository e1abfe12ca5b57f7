/*
 * Reads and writes the rows of jxcCerMoldName. The GetAtIt family opens a recordset through
 * select, and refresh copies its current row into the public fields. AddNew and Modfiy write those
 * fields back, then adjust the recordset in memory instead of querying again. The three write
 * methods answer false until a recordset is open.
 */
#include "core/ClsMOLD.h"

#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/db/DbError.h"
#include "platform/db/RecordWrite.h"
#include "platform/log/EventLog.h"

namespace qm::core {

namespace {

const QString kSelect = QStringLiteral("SELECT AutoNum, MoldName, CerClass FROM jxcCerMoldName");

} // namespace

ClsMOLD::ClsMOLD()
{
    // A missing connection is logged, not thrown; with the recordset dropped, select and the write
    // methods then answer false.
    if (!gConn) {
        const db::DbError e(91, QStringLiteral("对象变量或 With 块变量未设置"));
        log::logDataClassError(QStringLiteral("[PingZhong] 数据连接初始化 产生错误!"), e.number(), e.description());
        dropRecordset();
    }
}

ClsMOLD::ClsMOLD(db::Connection& connection) : m_connection(&connection)
{
}

db::Connection& ClsMOLD::connection() const
{
    return m_connection ? *m_connection : SharedConnection();
}

void ClsMOLD::refresh()
{
    if (!onRow()) {
        // Only the name is emptied when there is no current row; AutoNum and PZLB keep their last
        // values.
        PingZM.clear();
        return;
    }
    AutoNum = rows().integer(QStringLiteral("AutoNum"));
    PingZM = rows().text(QStringLiteral("MoldName"));
    PZLB = rows().text(QStringLiteral("CerClass"));
}

bool ClsMOLD::select(const QString& where, const QVariantList& params)
{
    if (!hasRecordset())
        return false;
    return open(connection(), kSelect + where, params);
}

bool ClsMOLD::GetAtIt(int ID)
{
    // 0 selects the whole table in key order.
    if (ID == 0)
        return select(QStringLiteral(" ORDER BY AutoNum"), {});
    return select(QStringLiteral(" WHERE AutoNum = ?"), {ID});
}

bool ClsMOLD::GetAtIt_LB(int ID)
{
    return select(QStringLiteral(" WHERE CerClass = ? ORDER BY AutoNum"), {ID});
}

bool ClsMOLD::GetAtItJSFS(int LB)
{
    return select(QStringLiteral(" WHERE CerClass = ? ORDER BY AutoNum"), {LB});
}

bool ClsMOLD::GetAtIt_Name(const QString& MingCheng)
{
    if (MingCheng.isEmpty())
        return select(QStringLiteral(" ORDER BY AutoNum"), {});
    return select(QStringLiteral(" WHERE MoldName = ? ORDER BY AutoNum"), {MingCheng});
}

int ClsMOLD::cerClass() const
{
    bool ok = false;
    // PZLB is text but is written as a number: " 3 " gives 3, while "" or "3a" throws. AddNew and
    // Modfiy convert it before their transaction starts, so a bad class locks and writes nothing.
    const int value = PZLB.trimmed().toInt(&ok);
    if (!ok)
        throw db::DbError(13, QStringLiteral("类型不匹配"));
    return value;
}

bool ClsMOLD::AddNew()
{
    if (!hasRecordset() || !isOpen())
        return false;
    const int cls = cerClass();
    db::Transaction tx(connection(), db::Transaction::WriteLock);
    // RETURNING brings back the key the database assigned, so the new row can be appended without
    // another query.
    const QVariant key = connection().scalar(
        QStringLiteral("INSERT INTO jxcCerMoldName (MoldName, CerClass) VALUES (?, ?) RETURNING AutoNum"), {PingZM, cls});
    tx.commit();
    // Done after the commit, so that a failed insert leaves no row in memory.
    appendRow({key, PingZM, cls});
    refresh();
    return true;
}

bool ClsMOLD::Delete()
{
    if (!hasRecordset() || !isOpen())
        return false;
    // 0 is no template's key (keys start at 1), though GetAtIt(0) would find them all. Looked up
    // under the lock, so that a row another workstation deletes meanwhile answers False.
    if (AutoNum == 0)
        return false;
    db::Transaction tx(connection(), db::Transaction::WriteLock);
    // This replaces the open recordset with the single row found, which removeCurrentRow later
    // takes out. On false the transaction ends without a commit.
    if (!GetAtIt(AutoNum))
        return false;
    connection().execute(QStringLiteral("DELETE FROM jxcCerMoldName WHERE AutoNum = ?"), {AutoNum});
    tx.commit();
    removeCurrentRow();
    return true;
}

bool ClsMOLD::Modfiy()
{
    if (!hasRecordset() || !isOpen())
        return false;
    if (!onRow())
        throw db::DbError(db::DbError::kNoCurrentRecord,
                          QStringLiteral("BOF 或 EOF 中有一个是“真”，或者当前的记录已被删除，所要求的操作要求一个当前的记录。"));
    const int cls = cerClass();
    // The key comes from the row as read, not from the public AutoNum field, so a changed field
    // cannot direct the update to another row.
    const QVariant key = rows().value(QStringLiteral("AutoNum"));
    db::Transaction tx(connection(), db::Transaction::WriteLock);
    db::RecordWrite(connection(), QStringLiteral("jxcCerMoldName"), {{QStringLiteral("AutoNum"), key}})
        .expecting(currentRowAsRead({QStringLiteral("AutoNum")}))
        .update({{QStringLiteral("MoldName"), PingZM}, {QStringLiteral("CerClass"), cls}});
    tx.commit();
    // Reached only when update and commit did not throw; until then the row in memory keeps its
    // old values.
    replaceCurrentRow({key, PingZM, cls});
    return true;
}

} // namespace qm::core
