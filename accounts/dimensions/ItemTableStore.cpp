#include "accounts/dimensions/ItemTableStore.h"

#include "accounts/dimensions/DimensionFunctions.h"
#include "common/masters/EntryLock.h"
#include "common/lists/StaleRefusal.h"
#include "common/masters/ItemTreeTable.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/RowSet.h"
#include "platform/db/Transaction.h"
#include "platform/db/SqlDialect.h"
#include "schema/DimensionRegistry.h"

namespace qm::accounts {

namespace {

const QString kProjectTable = QStringLiteral("XMHS_ID");

} // namespace

ItemTableStore::ItemTableStore(db::Connection& connection, const QString& table, bool probeUse)
    : m_connection(connection), m_probeUse(probeUse), m_projects(table.trimmed().compare(kProjectTable, Qt::CaseInsensitive) == 0)
{
    schema::DimensionRegistry registry(connection);
    m_column = m_projects ? kProjectTable : registry.itemTable(table).value_or(QString());
    m_table = m_projects ? db::quoteIdentifier(connection.engine(), kProjectTable) : registry.quotedItemTable(table);
}

QVector<ItemTableStore::Item> ItemTableStore::tree()
{
    QVector<Item> out;
    addChildren(out, 0);
    return out;
}

void ItemTableStore::addChildren(QVector<Item>& out, int parent)
{
    const QString where = parent == 0 ? QStringLiteral("PreItem IS NULL") : QStringLiteral("PreItem = ?");
    const QVariantList params = parent == 0 ? QVariantList() : QVariantList{parent};
    QVector<Item> level;
    for (db::RowSet rs = m_connection.query(
             QStringLiteral("SELECT ID, Name, BeiZhu FROM %1 WHERE %2 ORDER BY ID").arg(m_table, where), params);
         !rs.eof(); rs.moveNext())
        level.push_back({rs.integer(QStringLiteral("ID")), parent, rs.text(QStringLiteral("Name")).trimmed(),
                         rs.text(QStringLiteral("BeiZhu"))});
    for (const Item& item : level) {
        out.push_back(item);
        if (item.id != parent) // a row that names itself as parent would never end
            addChildren(out, item.id);
    }
}

std::optional<ItemTableStore::Item> ItemTableStore::item(int id)
{
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT ID, PreItem, Name, BeiZhu FROM %1 WHERE ID = ?").arg(m_table), {id});
    if (rs.eof())
        return std::nullopt;
    return Item{rs.integer(QStringLiteral("ID")), rs.integer(QStringLiteral("PreItem")),
                rs.text(QStringLiteral("Name")).trimmed(), rs.text(QStringLiteral("BeiZhu"))};
}

std::optional<QString> ItemTableStore::remark(int id)
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT BeiZhu FROM %1 WHERE ID = ?").arg(m_table), {id});
    if (rs.eof())
        return std::nullopt;
    return rs.text(QStringLiteral("BeiZhu"));
}

int ItemTableStore::nextId()
{
    const QVariant max = m_connection.scalar(QStringLiteral("SELECT MAX(ID) FROM %1").arg(m_table));
    return max.isNull() ? 1 : max.toInt() + 1;
}

common::StoreResult ItemTableStore::checkNumber(int id)
{
    constexpr int kLargest = 32767;
    if (id > kLargest)
        return common::StoreResult::refused(QStringLiteral("编号已经超过 %1，不能再增加！").arg(kLargest));
    return common::StoreResult::done();
}

std::optional<int> ItemTableStore::lockOf(int id)
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT Lock FROM %1 WHERE ID = ?").arg(m_table), {id});
    if (rs.eof())
        return std::nullopt;
    return rs.integer(QStringLiteral("Lock"));
}

common::StoreResult ItemTableStore::checkChild(int id, const QString& text)
{
    if (id == 0)
        return common::StoreResult::done();
    const std::optional<int> lock = lockOf(id);
    if (!lock)
        return common::StoreResult::refused(QStringLiteral("此项已经不存在，请退出以便刷新数据！"));
    if (*lock == 1)
        return common::StoreResult::refused(QStringLiteral("此项 ") + text + QStringLiteral(" 已经被当底层使用！不能增加子项"));
    return common::StoreResult::done();
}

common::StoreResult ItemTableStore::checkEdit(int id, const QString& text)
{
    return common::refuseLockedEdit(lockOf(id), text);
}

bool ItemTableStore::usedIn(const QString& table, int id)
{
    // A carrier without the column (a built-in table not carried there) cannot hold the item.
    if (!m_connection.tableExists(table) || !m_connection.columnExists(table, m_column))
        return false;
    const QString column = db::quoteIdentifier(m_connection.engine(), m_column);
    return !m_connection.query(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(table, column), {id}).eof();
}

bool ItemTableStore::usedInOpening(int id)
{
    // An opening balance of a dimension combination names its items by their place in its list of
    // fields; the few rows that may list this one are read and told apart here.
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT fztype, IDNumber FROM CateQCSurplus WHERE lower(fztype) LIKE ?"),
                           {u'%' + m_column.toLower() + u'%'});
    for (int r = 0; r < rs.recordCount(); ++r) {
        const int position = DimensionFunctions::fzIndex(m_column, db::RowSet::toText(rs.valueAt(r, 0)));
        const QVariant item = DimensionFunctions::indexValue(db::RowSet::toText(rs.valueAt(r, 1)), position);
        if (position > 0 && !item.isNull() && item.toLongLong() == id)
            return true;
    }
    return false;
}

QStringList ItemTableStore::refuseDelete(int id, const QString& text)
{
    if (!m_connection.query(QStringLiteral("SELECT ID FROM %1 WHERE PreItem = ?").arg(m_table), {id}).eof())
        return {QStringLiteral("存在子结点,不能删除,请先删除其子结点后,再删除本结点!")};
    if (const common::StoreResult refusal =
            common::refuseLockedRemove(lockOf(id), QStringLiteral("此项 [") + text + QStringLiteral("] 已经被使用！不能删除"));
        !refusal)
        return {refusal.message};
    QStringList out;
    if (m_probeUse) {
        if (usedIn(QStringLiteral("AutoCerChild"), id))
            out << QStringLiteral("此项目 已经在期末自定义凭证中使用,不能执行删除操作!");
        if (usedIn(QStringLiteral("CerDetail"), id))
            out << QStringLiteral("此项 [") + text + QStringLiteral("] 已经在凭证中使用,不能执行删除操作!");
        if (usedInOpening(id))
            out << QStringLiteral("此项 [") + text + QStringLiteral("] 已经在期初余额中使用,不能执行删除操作!");
    }
    return out;
}

common::StoreResult ItemTableStore::add(int id, int parent, const QString& name, const QString& remark)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (lockOf(id))
        return common::StoreResult::refused(QStringLiteral("此编号") + QString::number(id)
                                            + QStringLiteral(" 已经存在，请取消重试！"));
    // The parent as it stands now: gone or made a detail item since the window offered it, the
    // new item would hang from nothing or below a leaf.
    if (parent != 0) {
        const std::optional<Item> above = item(parent);
        if (common::StoreResult free = checkChild(parent, above ? above->name : QString()); !free)
            return free;
    }
    m_connection.execute(QStringLiteral("INSERT INTO %1 (ID, PreItem, Name, BeiZhu, Lock) VALUES (?, ?, ?, ?, 0)").arg(m_table),
                         {id, parent == 0 ? QVariant() : QVariant(parent), name, remark});
    tx.commit();
    return common::StoreResult::done();
}

common::StoreResult ItemTableStore::edit(const Item& read, const QString& name, const QString& remark)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    const QString gone = QStringLiteral("此编号") + QString::number(read.id) + QStringLiteral(" 已经不存在，请退出重试！");
    if (common::StoreResult same = common::refusedUnlessAsShown(item(read.id), read, gone); !same)
        return same;
    m_connection.execute(QStringLiteral("UPDATE %1 SET Name = ?, BeiZhu = ? WHERE ID = ?").arg(m_table), {name, remark, read.id});
    tx.commit();
    return common::StoreResult::done();
}

QStringList ItemTableStore::remove(const Item& read, const QString& text)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // A child added or a voucher line written while the question was open would be left naming
    // a missing item: the checks are made again where nothing can come between them and the delete.
    if (common::StoreResult same = common::refusedUnlessAsShown(item(read.id), read, common::ItemTreeTable::kGoneForDelete);
        !same)
        return {same.message};
    if (QStringList refusals = refuseDelete(read.id, text); !refusals.isEmpty())
        return refusals;
    m_connection.execute(QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(m_table), {read.id});
    tx.commit();
    return {};
}

void ItemTableStore::refreshProjectLock(int id)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (!m_projects)
        return;
    const int lock = usedIn(QStringLiteral("CerDetail"), id) ? 1 : 0;
    m_connection.execute(QStringLiteral("UPDATE %1 SET Lock = ? WHERE ID = ?").arg(m_table), {lock, id});
    tx.commit();
}

} // namespace qm::accounts
