#include "vouchers/templates/ClsPZMB.h"

#include "core/DataConnection.h"
#include "core/SignInContext.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"
#include "platform/log/EventLog.h"

namespace qm::vouchers {

namespace {

const QString kPzmbSelect = QStringLiteral("SELECT AutoNum, XH, Show, CateCode, Credit, Debit, Quantity, DanJia, WLDW, "
                                           "FZHS1, FZHSValue1, FZHS2, FZHSValue2, FZHS3, FZHSValue3 FROM jxcCerMold");

} // namespace

ClsPZMB::ClsPZMB()
{
    if (!gConn) {
        const db::DbError e(91, QStringLiteral("对象变量或 With 块变量未设置"));
        log::logDataClassError(QStringLiteral("[PingZhong] 数据连接初始化 产生错误!"), e.number(), e.description());
        dropRecordset();
    }
}

ClsPZMB::ClsPZMB(db::Connection& connection) : m_connection(&connection)
{
}

db::Connection& ClsPZMB::connection() const
{
    return m_connection ? *m_connection : core::SharedConnection();
}

void ClsPZMB::refresh()
{
    if (!onRow()) {
        for (QString* text : {&ZY, &KMDM, &JF, &DF, &SL, &DJ, &FZHS1, &FZHS1Z, &FZHS2, &FZHS2Z, &FZHS3, &FZHS3Z})
            text->clear();
        return;
    }
    const db::RowSet& rs = rows();
    AutoNum = rs.integer(QStringLiteral("AutoNum"));
    iXH = rs.integer(QStringLiteral("XH"));
    ZY = rs.text(QStringLiteral("Show"));
    KMDM = rs.text(QStringLiteral("CateCode"));
    JF = rs.text(QStringLiteral("Credit"));
    DF = rs.text(QStringLiteral("Debit"));
    SL = rs.text(QStringLiteral("Quantity"));
    DJ = rs.text(QStringLiteral("DanJia"));
    IsWldw = rs.flag(QStringLiteral("WLDW"));
    FZHS1 = rs.text(QStringLiteral("FZHS1"));
    FZHS1Z = rs.text(QStringLiteral("FZHSValue1"));
    FZHS2 = rs.text(QStringLiteral("FZHS2"));
    FZHS2Z = rs.text(QStringLiteral("FZHSValue2"));
    FZHS3 = rs.text(QStringLiteral("FZHS3"));
    FZHS3Z = rs.text(QStringLiteral("FZHSValue3"));
}

void ClsPZMB::moveIfOpen(Move direction)
{
    if (hasRecordset())
        move(direction);
}

void ClsPZMB::MovePrevious()
{
    moveIfOpen(Move::Previous);
}

void ClsPZMB::MoveFirst()
{
    moveIfOpen(Move::First);
}

void ClsPZMB::MoveNext()
{
    moveIfOpen(Move::Next);
}

void ClsPZMB::MoveLast()
{
    moveIfOpen(Move::Last);
}

bool ClsPZMB::Bof() const
{
    return !hasRecordset() || RecordCursor::Bof();
}

bool ClsPZMB::Eof() const
{
    return !hasRecordset() || RecordCursor::Eof();
}

bool ClsPZMB::select(const QString& where, const QVariantList& params)
{
    if (!hasRecordset())
        return false;
    return open(connection(), kPzmbSelect + where, params);
}

bool ClsPZMB::GetAtIt(int ID)
{
    if (ID == 0)
        return select(QStringLiteral(" ORDER BY AutoNum, XH"), {});
    return select(QStringLiteral(" WHERE AutoNum = ? ORDER BY XH"), {ID});
}

bool ClsPZMB::GetAtIt_XH(int ID, int XuH)
{
    return select(QStringLiteral(" WHERE AutoNum = ? AND XH = ?"), {ID, XuH});
}

QVector<QVariant> ClsPZMB::rowOfVariables(const QVariant& autoNum, const QVariant& xh) const
{
    return {autoNum, xh, ZY, KMDM, JF, DF, SL, DJ, IsWldw ? 1 : 0, FZHS1, FZHS1Z, FZHS2, FZHS2Z, FZHS3, FZHS3Z};
}

bool ClsPZMB::AddNew()
{
    if (!hasRecordset() || !isOpen())
        return false;
    db::Connection& conn = connection();
    // The next number is read and taken under the write lock: two workstations adding to one
    // template never take the same one.
    db::Transaction tx(conn, db::Transaction::WriteLock);
    iXH = conn.scalar(QStringLiteral("SELECT coalesce(max(XH), 0) + 1 FROM jxcCerMold WHERE AutoNum = ?"), {AutoNum}).toInt();
    const QVector<QVariant> row = rowOfVariables(AutoNum, iXH);
    conn.execute(QStringLiteral("INSERT INTO jxcCerMold (AutoNum, XH, Show, CateCode, Credit, Debit, Quantity, DanJia, "
                                "WLDW, FZHS1, FZHSValue1, FZHS2, FZHSValue2, FZHS3, FZHSValue3) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 QVariantList(row.begin(), row.end()));
    tx.commit();
    appendRow(row);
    refresh();
    return true;
}

bool ClsPZMB::Modfiy()
{
    db::Transaction tx(connection(), db::Transaction::WriteLock);
    if (!hasRecordset() || !isOpen())
        return false;
    if (!onRow())
        throw db::DbError(db::DbError::kNoCurrentRecord,
                          QStringLiteral("BOF 或 EOF 中有一个是“真”，或者当前的记录已被删除，所要求的操作要求一个当前的记录。"));
    const QVariant autoNum = rows().value(QStringLiteral("AutoNum"));
    const QVariant xh = rows().value(QStringLiteral("XH"));
    const QVector<QVariant> row = rowOfVariables(autoNum, xh);
    db::Fields assigned;
    for (int c = 2; c < row.size(); ++c)
        assigned.append({rows().fieldNames().at(c), row.at(c)});
    db::RecordWrite(connection(), QStringLiteral("jxcCerMold"),
                    {{QStringLiteral("AutoNum"), autoNum}, {QStringLiteral("XH"), xh}})
        .expecting(currentRowAsRead({QStringLiteral("AutoNum"), QStringLiteral("XH")}))
        .update(assigned);
    replaceCurrentRow(row);
    tx.commit();
    return true;
}

bool ClsPZMB::Delete()
{
    db::Transaction tx(connection(), db::Transaction::WriteLock);
    if (!hasRecordset() || !isOpen())
        return false;
    if (!GetAtIt_XH(AutoNum, iXH))
        return false;
    connection().execute(QStringLiteral("DELETE FROM jxcCerMold WHERE AutoNum = ? AND XH = ?"), {AutoNum, iXH});
    removeCurrentRow();
    refresh();
    tx.commit();
    return true;
}

} // namespace qm::vouchers
