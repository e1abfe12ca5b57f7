/*
 * Reads and changes the cash-flow items and the names below them. Each write opens a write-locked
 * transaction, makes its checks on rows read inside it, and only then writes and commits; a
 * refusal returns before anything is written. Edits and deletions also take the row as the window
 * showed it and compare it with the row as it stands now, so a change made elsewhere in the
 * meantime is not silently overwritten.
 */
#include "accounts/dimensions/CashFlowStore.h"

#include "accounts/dimensions/ItemTableStore.h"
#include "common/lists/StaleRefusal.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::accounts {

const QString CashFlowStore::kTaken = QStringLiteral("此编号已经使用，增加未成功，请重试！");
const QString CashFlowStore::kGone = QStringLiteral("此项目已经不存在，请退出重试！");
const QString CashFlowStore::kEditGone = QStringLiteral("此编号不存在，请退出，重试！");
const QString CashFlowStore::kHasNames = QStringLiteral("此项目存在子名称，不能删除!");

namespace {

CashFlowStore::Name nameOf(const db::RowSet& rs)
{
    // The values follow the member order of Name. Any direction other than 0 reads as outflow,
    // while the writers store only 0 or 1.
    return {rs.integer(QStringLiteral("cashItemID")), rs.integer(QStringLiteral("cashRunoffID")),
            rs.text(QStringLiteral("cashRunoffName")), rs.integer(QStringLiteral("direction")) != 0,
            rs.integer(QStringLiteral("Lock"))};
}

// Stops before the WHERE so that each reader can append its own condition or order, beginning with
// a blank.
const QString kNameColumns =
    QStringLiteral("SELECT cashItemID, cashRunoffID, cashRunoffName, direction, Lock FROM cashrunoffName");

} // namespace

QString CashFlowStore::directionText(bool outflow)
{
    return outflow ? QStringLiteral("流出") : QStringLiteral("流入");
}

QVector<CashFlowStore::Item> CashFlowStore::items()
{
    QVector<Item> out;
    for (db::RowSet rs =
             m_connection.query(QStringLiteral("SELECT cashItemID, cashItemName, Lock FROM cashItemName ORDER BY cashItemID"));
         !rs.eof(); rs.moveNext())
        out.push_back({rs.integer(QStringLiteral("cashItemID")), rs.text(QStringLiteral("cashItemName")),
                       rs.integer(QStringLiteral("Lock"))});
    return out;
}

QVector<CashFlowStore::Name> CashFlowStore::names(std::optional<int> itemId)
{
    QVector<Name> out;
    // Tests whether an item was given, not its value: item number 0 still filters, and only
    // nullopt lists the names of all items.
    db::RowSet rs =
        itemId ? m_connection.query(kNameColumns + QStringLiteral(" WHERE cashItemID = ? ORDER BY cashRunoffID"), {*itemId})
               : m_connection.query(kNameColumns + QStringLiteral(" ORDER BY cashRunoffID"));
    for (; !rs.eof(); rs.moveNext())
        out.push_back(nameOf(rs));
    return out;
}

// Returns nullopt for a missing row. The writers call it inside their transaction to see the
// current state.
std::optional<CashFlowStore::Item> CashFlowStore::item(int id)
{
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT cashItemID, cashItemName, Lock FROM cashItemName WHERE cashItemID = ?"), {id});
    if (rs.eof())
        return std::nullopt;
    return Item{id, rs.text(QStringLiteral("cashItemName")), rs.integer(QStringLiteral("Lock"))};
}

std::optional<CashFlowStore::Name> CashFlowStore::name(int itemId, int id)
{
    const db::RowSet rs =
        m_connection.query(kNameColumns + QStringLiteral(" WHERE cashItemID = ? AND cashRunoffID = ?"), {itemId, id});
    if (rs.eof())
        return std::nullopt;
    return nameOf(rs);
}

int CashFlowStore::nextItemId()
{
    // A suggestion only, as nothing is reserved. Two workstations can be given the same number;
    // addItem then refuses the second one with kTaken.
    const QVariant max = m_connection.scalar(QStringLiteral("SELECT MaxID FROM QcashItemMax"));
    return max.isNull() ? 1 : max.toInt() + 1;
}

int CashFlowStore::nextNameId()
{
    // The highest number is taken over all items, not within one, because addName wants a name's
    // number to be unique in the whole table. With 12 as the highest the next is 13; an empty
    // table gives NULL and so 1.
    const QVariant max = m_connection.scalar(QStringLiteral("SELECT max(cashRunoffID) FROM cashrunoffName"));
    return max.isNull() ? 1 : max.toInt() + 1;
}

common::StoreResult CashFlowStore::addItem(int id, const QString& name)
{
    // The lock is taken before the look-up, so that no other writer can take the number between
    // the check and the insert.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (item(id))
        return common::StoreResult::refused(kTaken);
    m_connection.execute(QStringLiteral("INSERT INTO cashItemName (cashItemID, cashItemName, Lock) VALUES (?, ?, 0)"),
                         {id, name});
    tx.commit();
    return common::StoreResult::done();
}

// A name goes only under an item that still exists, so that no name is left without its item.
common::StoreResult CashFlowStore::addName(int itemId, int id, const QString& name, bool outflow)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The order decides which message the user sees: first a number that does not fit, then one
    // already taken, then a missing item.
    if (common::StoreResult fits = ItemTableStore::checkNumber(id); !fits)
        return fits;
    // Looks for the number under every item, since checkDeleteName later searches for uses by this
    // number alone.
    if (!m_connection.query(QStringLiteral("SELECT 1 FROM cashrunoffName WHERE cashRunoffID = ?"), {id}).eof())
        return common::StoreResult::refused(kTaken);
    if (!item(itemId))
        return common::StoreResult::refused(kGone);
    // A new name starts unlocked, with Lock 0.
    m_connection.execute(QStringLiteral("INSERT INTO cashrunoffName (cashItemID, cashRunoffID, cashRunoffName, direction, Lock) "
                                        "VALUES (?, ?, ?, ?, 0)"),
                         {itemId, id, name, outflow ? 1 : 0});
    tx.commit();
    return common::StoreResult::done();
}

common::StoreResult CashFlowStore::editItem(const Item& read, const QString& name)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Reads the row again under the lock and compares it with what the window read; kEditGone is
    // the text for a row that has vanished.
    if (common::StoreResult same = common::refusedUnlessAsShown(item(read.id), read, kEditGone); !same)
        return same;
    // Only the item's name changes; its number is the key and stays, so the names below keep their
    // item.
    m_connection.execute(QStringLiteral("UPDATE cashItemName SET cashItemName = ? WHERE cashItemID = ?"), {name, read.id});
    tx.commit();
    return common::StoreResult::done();
}

common::StoreResult CashFlowStore::editName(const Name& read, const QString& name, bool outflow)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // "this->" is needed because the parameter name hides the method of the same name.
    if (common::StoreResult same = common::refusedUnlessAsShown(this->name(read.itemId, read.id), read, kEditGone); !same)
        return same;
    m_connection.execute(QStringLiteral("UPDATE cashrunoffName SET cashRunoffName = ?, direction = ? "
                                        "WHERE cashItemID = ? AND cashRunoffID = ?"),
                         {name, outflow ? 1 : 0, read.itemId, read.id});
    tx.commit();
    return common::StoreResult::done();
}

// The database is asked for names too: names added on another workstation are not in the tree.
common::StoreResult CashFlowStore::checkDeleteItem(int id, const QString& text)
{
    // Takes no lock itself, so an answer given outside a transaction can be out of date by the
    // time of the deletion; removeItem therefore asks again. An item that has names and is locked
    // is refused for its names, as that test comes first.
    const std::optional<Item> row = item(id);
    if (!row)
        return common::StoreResult::refused(kGone);
    if (!m_connection.query(QStringLiteral("SELECT 1 FROM cashrunoffName WHERE cashItemID = ? LIMIT 1"), {id}).eof())
        return common::StoreResult::refused(kHasNames);
    // Only the value 1 locks; the text serves the message alone.
    if (row->lock == 1)
        return common::StoreResult::refused(QStringLiteral("此现金流量项目 ") + text + QStringLiteral(" 已经被锁定！"));
    return common::StoreResult::done();
}

common::StoreResult CashFlowStore::checkDeleteName(int itemId, int id, const QString& text)
{
    const std::optional<Name> row = name(itemId, id);
    if (!row)
        return common::StoreResult::refused(kGone);
    // The lock is tested before the uses, so a locked name that is also in use is reported as
    // locked.
    if (row->lock == 1)
        return common::StoreResult::refused(QStringLiteral("此现金流量名称 ") + text + QStringLiteral(" 已经被锁定！"));
    // A receipt or a refund not void keeps its name for the voucher still to be made from it.
    if (!m_connection.query(QStringLiteral("SELECT 1 FROM CerDetail WHERE CashRun_ID = ? LIMIT 1"), {id}).eof()
        || !m_connection.query(QStringLiteral("SELECT 1 FROM Receipt WHERE ZF = 0 AND XJLL = ? LIMIT 1"), {id}).eof())
        return common::StoreResult::refused(QStringLiteral("此现金流量项目已经使用,不能执行删除操作!"));
    return common::StoreResult::done();
}

common::StoreResult CashFlowStore::removeItem(const Item& shown, const QString& text)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (common::StoreResult same = common::refusedUnlessAsShown(item(shown.id), shown, kGone); !same)
        return same;
    // Repeats the check under the write lock, so no name can be added below the item between this
    // answer and the DELETE, which removes the item's row only.
    if (common::StoreResult free = checkDeleteItem(shown.id, text); !free)
        return free;
    m_connection.execute(QStringLiteral("DELETE FROM cashItemName WHERE cashItemID = ?"), {shown.id});
    tx.commit();
    return common::StoreResult::done();
}

common::StoreResult CashFlowStore::removeName(const Name& shown, const QString& text)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Comes before the check for uses, so a row changed since it was shown is refused first,
    // whether or not it could be deleted.
    if (common::StoreResult same = common::refusedUnlessAsShown(name(shown.itemId, shown.id), shown, kGone); !same)
        return same;
    // Asked under the same lock as the DELETE, so that a voucher line or receipt written meanwhile
    // cannot be left pointing to a deleted name.
    if (common::StoreResult free = checkDeleteName(shown.itemId, shown.id, text); !free)
        return free;
    m_connection.execute(QStringLiteral("DELETE FROM cashrunoffName WHERE cashItemID = ? AND cashRunoffID = ?"),
                         {shown.itemId, shown.id});
    tx.commit();
    return common::StoreResult::done();
}

} // namespace qm::accounts
