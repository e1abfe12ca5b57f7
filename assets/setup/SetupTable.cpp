/*
 * Builds and runs the SQL for one setup table whose rows have an ID and a lock column. Table and
 * column names are put into the statement text, while values are bound as parameters. The three
 * writes follow one path: open a write-locked transaction, run the checks, write, commit. A
 * refusal comes back as a StoreResult before the commit, with nothing written.
 */
#include "assets/setup/SetupTable.h"

#include "common/masters/EntryLock.h"
#include "core/SqlCondition.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"

namespace qm::assets {

namespace {

// The lock flag's refusal text as a result: none is done.
} // namespace

SetupTable::SetupTable(db::Connection& connection, QString table, QString lockColumn, QVector<EntryUse> uses)
    : m_connection(connection), m_table(std::move(table)), m_lockColumn(std::move(lockColumn)), m_uses(std::move(uses))
{
}

int SetupTable::nextId()
{
    // IDs 1, 2 and 7 give 8, so gaps are not filled. MAX over an empty table is null, which gives
    // 1. The number is not reserved, which is why insert tests it again.
    const QVariant max = m_connection.scalar(QStringLiteral("SELECT MAX(ID) FROM %1").arg(m_table));
    return max.isNull() ? 1 : max.toInt() + 1;
}

std::optional<int> SetupTable::lockOf(int id)
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?").arg(m_lockColumn, m_table), {id});
    // No value means that the row is gone, which callers must keep apart from a flag of 0 on an
    // existing row.
    if (rs.eof())
        return std::nullopt;
    return rs.integer(m_lockColumn);
}

bool SetupTable::inUse(int id)
{
    // Stops at the first table that refers to the ID. An entry type without listed uses is never
    // in use.
    for (const EntryUse& use : m_uses)
        if (core::anyRow(m_connection, use.table, {use.column + QStringLiteral(" = ?"), {id}}))
            return true;
    return false;
}

db::RowSet SetupTable::row(int id, const QString& columns)
{
    return m_connection.query(QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?").arg(columns, m_table), {id});
}

db::RowSet SetupTable::rows(const QString& columns, const QString& where, const QVariantList& params)
{
    // The condition follows WHERE as it stands, so it must not be empty, and its placeholders must
    // match params in number and order.
    return m_connection.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY ID").arg(columns, m_table, where), params);
}

common::StoreResult SetupTable::refuseEdit(int id, const QString& text)
{
    return common::refuseLockedEdit(lockOf(id), text);
}

common::StoreResult SetupTable::refuseRemove(int id, const QString& lockedMessage)
{
    return common::refuseLockedRemove(lockOf(id), lockedMessage);
}

QString SetupTable::usedMessage(const QString& text)
{
    return QStringLiteral("项目 [") + text + QStringLiteral("] 已经被使用！");
}

common::StoreResult SetupTable::refuseMoved(bool moved)
{
    return moved ? common::StoreResult::refused(db::StaleRecord::defaultMessage()) : common::StoreResult::done();
}

common::StoreResult SetupTable::insert(int id, const common::Assignments& row, const Check& refuse)
{
    // The lock is taken before the number is tested, so that no other writer can insert the same
    // ID between the test and the INSERT.
    db::Transaction transaction(m_connection, db::Transaction::WriteLock);
    if (lockOf(id))
        return common::StoreResult::refused(QStringLiteral("此编号") + QString::number(id)
                                            + QStringLiteral(" 已经存在，请取消重试！"));
    if (refuse)
        if (common::StoreResult refusal = refuse(); !refusal)
            return refusal;
    QStringList columns{QStringLiteral("ID")};
    QVariantList values{id};
    for (const auto& [column, value] : row) {
        columns << column;
        values << value;
    }
    // The ID has the first placeholder and each further column adds one: for columns A and B the
    // statement ends in "(ID, A, B) VALUES (?, ?, ?)". Names and values are collected in the same
    // loop, so they stay in step.
    m_connection.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?%3)")
                             .arg(m_table, columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(row.size())),
                         values);
    transaction.commit();
    return common::StoreResult::done();
}

common::StoreResult SetupTable::update(int id, const common::Assignments& row, const Check& refuse)
{
    db::Transaction transaction(m_connection, db::Transaction::WriteLock);
    if (refuse)
        if (common::StoreResult refusal = refuse(); !refusal)
            return refusal;
    // At least one assignment is needed, since an empty SET list is not valid SQL.
    QStringList sets;
    QVariantList values;
    for (const auto& [column, value] : row) {
        sets << column + QStringLiteral(" = ?");
        values << value;
    }
    // The ID must be appended last, because its placeholder stands in the WHERE clause after all
    // the SET ones.
    values << id;
    // No affected row is taken to mean that the entry has been deleted meanwhile.
    if (m_connection.execute(QStringLiteral("UPDATE %1 SET %2 WHERE ID = ?").arg(m_table, sets.join(QStringLiteral(", "))),
                             values)
        == 0)
        return common::StoreResult::refused(QStringLiteral("此编号") + QString::number(id)
                                            + QStringLiteral(" 已经不存在，请退出重试！"));
    transaction.commit();
    return common::StoreResult::done();
}

common::StoreResult SetupTable::remove(int id, const QString& text, const Check& refuse)
{
    db::Transaction transaction(m_connection, db::Transaction::WriteLock);
    // Unlike in insert and update, the check is called without testing that it is set. An empty
    // std::function would throw here, so callers must pass one.
    if (common::StoreResult refusal = refuse(); !refusal)
        return refusal;
    // Tested under the same lock as the DELETE, and after the caller's check, whose refusal
    // therefore wins when both apply.
    if (inUse(id))
        return common::StoreResult::refused(usedMessage(text));
    m_connection.execute(QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(m_table), {id});
    transaction.commit();
    return common::StoreResult::done();
}

} // namespace qm::assets
