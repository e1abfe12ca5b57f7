/*
 * Words the refusals for rows of an item tree and deletes a row in two rounds around a question to
 * the user. remove checks and stamps the row, asks, then takes the write lock and repeats both
 * tests before the DELETE, so the lock is not held while the user thinks.
 */
#include "common/masters/ItemTreeTable.h"

#include "platform/db/Connection.h"
#include "platform/db/ReadStamp.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"

#include <QStringList>

namespace qm::common {

const QString ItemTreeTable::kGone = QStringLiteral("此项目已经不存在，请退出以便刷新数据！");
const QString ItemTreeTable::kGoneForDelete = QStringLiteral("此项目已经不存在，请退出重新进入！");
const QString ItemTreeTable::kHasChildren = QStringLiteral("存在子结点,不能删除,请先删除其子结点后,再删除本结点!");

ItemTreeTable::ItemTreeTable(db::Connection& connection, QString table) : m_connection(connection), m_table(std::move(table))
{
}

StoreResult ItemTreeTable::refuseBlankName(const QString& name)
{
    if (name.trimmed().isEmpty())
        return StoreResult::refused(QStringLiteral("名称不能为空！"));
    return StoreResult::done();
}

StoreResult ItemTreeTable::refuseEdit(bool stored, bool asRead, int id, const QString& name, bool detail)
{
    if (!stored)
        return StoreResult::refused(QStringLiteral("项目") + name + QStringLiteral(" 已经不存在，请退出重试！"));
    if (!asRead)
        return StoreResult::refused(db::StaleRecord::defaultMessage());
    // The children are counted only when the item is to be a detail item; other edits skip the
    // query.
    if (detail && m_connection.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE PreItem = ?").arg(m_table), {id}).toInt() > 0)
        return StoreResult::refused(QStringLiteral("项目") + name + QStringLiteral(" 存在子项，不能改变明细属性！"));
    return StoreResult::done();
}

QString ItemTreeTable::assignments(const QString& columns)
{
    QStringList sets;
    // Splits at a comma plus one space exactly; "a,b" would stay one piece with a single
    // placeholder.
    for (const QString& column : columns.split(QStringLiteral(", ")))
        sets << column + QStringLiteral(" = ?");
    return sets.join(QStringLiteral(", "));
}

QString ItemTreeTable::placeholders(int count)
{
    return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", "));
}

StoreResult ItemTreeTable::remove(int id, const QString& shownName, const Check& check, const Confirm& confirm)
{
    if (StoreResult r = check(); !r)
        return r;
    // The row as the user saw it when asked: one changed meanwhile is not deleted unseen.
    const QList<db::StampQuery> row{{QStringLiteral("SELECT * FROM %1 WHERE ID = ?").arg(m_table), {id}}};
    const db::ReadStamp asked = db::ReadStamp::of(m_connection, row);
    // The empty message lets a caller tell a No from a refusal that has something to show.
    if (!confirm(QStringLiteral("您真的要删除 [") + shownName + QStringLiteral("] 吗？")))
        return StoreResult{false, {}, ui::Icon::None};
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The first result may be outdated by now, for instance if a child was added while the
    // question stood open. Returning from here or from the catch below leaves the row undeleted.
    if (StoreResult r = check(); !r)
        return r;
    try {
        asked.require(m_connection, row, db::StaleRecord::defaultMessage());
    } catch (const db::StaleRecord& moved) {
        return StoreResult::refused(moved.message());
    }
    m_connection.execute(QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(m_table), {id});
    tx.commit();
    return StoreResult::done();
}

} // namespace qm::common
