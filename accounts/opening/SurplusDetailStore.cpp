/*
 * Reads and writes the opening balances behind a window that lists one account by project or by
 * partner, with m_kind choosing the queries and the row key. treeItems() and gridItems() share the
 * same two queries, and setRowKey() turns a line's key into the stored row's key for both reading
 * and writing. storeCell() and clear() compare the shown names under the write lock before they
 * change a row.
 */
#include "accounts/opening/SurplusDetailStore.h"

#include "accounts/common/AccountScope.h"
#include "core/BalanceHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::accounts {

namespace {

const QString kProject = QStringLiteral("XMHS_ID");
const QString kOwn = QStringLiteral("Default");

} // namespace

SurplusDetailStore::SurplusDetailStore(db::Connection& connection, Kind kind, QString accountCode)
    : m_connection(connection), m_kind(kind), m_code(std::move(accountCode))
{
}

QVector<DetailItem> SurplusDetailStore::treeItems()
{
    return m_kind == Kind::Project ? projects(std::nullopt) : partners(QStringLiteral("Name"), std::nullopt);
}

QVector<DetailItem> SurplusDetailStore::gridItems(const std::optional<QString>& key)
{
    return m_kind == Kind::Project ? projects(key) : partners(QStringLiteral("CodeXH"), key);
}

// The order goes into the SQL as text, so it must be a column name fixed in the code, as both
// callers pass it. The control account's condition stays in force beside a key, so a code outside
// its sub-accounts gives no line.
QVector<DetailItem> SurplusDetailStore::partners(const QString& order, const std::optional<QString>& key)
{
    SqlCondition where = AccountScope::subAccounts(QStringLiteral("Code"), m_code);
    if (key)
        where = where && AccountScope::account(QStringLiteral("Code"), *key);
    QVector<DetailItem> out;
    for (db::RowSet rs = m_connection.query(
             QStringLiteral("SELECT Code, Name, Quantity, Unit, SurDir FROM QCustmerChild WHERE %1 ORDER BY %2")
                 .arg(where.sql, order),
             where.params);
         !rs.eof(); rs.moveNext())
        out.push_back({rs.text(QStringLiteral("Code")).trimmed(), rs.text(QStringLiteral("Name")).trimmed(),
                       rs.text(QStringLiteral("SurDir")).trimmed(), rs.text(QStringLiteral("Unit")).trimmed(),
                       rs.flag(QStringLiteral("Quantity"))});
    return out;
}

// Direction, unit and quantity switch belong to the account, so they are read once and repeated on
// each project line; without such an account they stay empty and off. The join drops an assignment
// whose project no longer exists.
QVector<DetailItem> SurplusDetailStore::projects(const std::optional<QString>& key)
{
    const db::RowSet account =
        m_connection.query(QStringLiteral("SELECT SurDir, Unit, Quantity FROM Category WHERE Code = ?"), {m_code});
    const QString surDir = account.recordCount() ? account.text(QStringLiteral("SurDir")).trimmed() : QString();
    const QString unit = account.recordCount() ? account.text(QStringLiteral("Unit")).trimmed() : QString();
    const bool quantity = account.recordCount() && account.flag(QStringLiteral("Quantity"));
    QString sql = QStringLiteral("SELECT x.ID, x.Name FROM ItemCate i JOIN XMHS_ID x ON x.ID = i.ItemID WHERE i.CateCode = ?");
    QVariantList params = {m_code};
    if (key) {
        sql += QStringLiteral(" AND x.ID = ?");
        params << key->toInt();
    }
    QVector<DetailItem> out;
    for (db::RowSet rs = m_connection.query(sql + QStringLiteral(" ORDER BY x.ID"), params); !rs.eof(); rs.moveNext())
        out.push_back(
            {rs.text(QStringLiteral("ID")).trimmed(), rs.text(QStringLiteral("Name")).trimmed(), surDir, unit, quantity});
    return out;
}

// A project line of account 1122 with key 7 goes to code 1122, fztype XMHS_ID, item 7; a partner
// line with key 112201 goes to code 112201, fztype Default, item 0.
void SurplusDetailStore::setRowKey(BalanceCell& cell, const QString& key) const
{
    const bool project = m_kind == Kind::Project;
    cell.code = project ? m_code : key;
    cell.fztype = project ? kProject : kOwn;
    cell.idNumber = project ? key : QStringLiteral("0");
}

std::optional<OpeningBalanceStore::Stored> SurplusDetailStore::storeCell(const QString& shownAccount, const QString& key,
                                                                         const QString& shownName, BalanceCell cell)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (!OpeningBalanceStore(m_connection).accountAsShown(m_code, shownAccount))
        return std::nullopt;
    // Read again under the lock, so the name compared next still holds when the cell is written.
    const QVector<DetailItem> now = gridItems(key);
    if (now.isEmpty() || now.constFirst().name != shownName)
        return std::nullopt;
    // Overwrites the code, fztype and item the caller left in the cell; the cell is a copy, so the
    // caller's own is untouched.
    setRowKey(cell, key);
    const OpeningBalanceStore::Stored stored = OpeningBalanceStore(m_connection).storeCell(cell);
    tx.commit();
    return stored;
}

std::optional<BalanceValues> SurplusDetailStore::stored(const QString& key, int month)
{
    BalanceCell k;
    setRowKey(k, key);
    return OpeningBalanceStore(m_connection).storedRow(k.code, month, k.fztype, k.idNumber);
}

common::StoreResult SurplusDetailStore::clear(int month, const QString& shownName)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Codes come back once an account is deleted: the question named the account the window shows.
    if (common::StoreResult same = OpeningBalanceStore(m_connection).accountAsShown(m_code, shownName); !same)
        return same;
    if (m_kind == Kind::Project) {
        // The exact match on fztype leaves the account's own row and rows of longer field lists,
        // such as "XMHS_ID,DBck_ID", in place.
        m_connection.execute(QStringLiteral("DELETE FROM CateQCSurplus WHERE fztype = ? AND Code = ? AND JZMonth = ?"),
                             {kProject, m_code, month});
    } else {
        const SqlCondition below = AccountScope::subAccounts(QStringLiteral("Code"), m_code);
        m_connection.execute(QStringLiteral("DELETE FROM CateQCSurplus WHERE ") + below.sql, below.params);
        // The sub-account condition above does not reach the control account's own row, so the
        // helper deletes that one within the same transaction.
        core::DeleteOpeningBalance(m_connection, m_code, month, kOwn, 0);
    }
    tx.commit();
    return common::StoreResult::done();
}

bool SurplusDetailStore::hasParentBelow(db::Connection& connection, const QString& code)
{
    return AccountScope::anyRow(connection, QStringLiteral("Category"),
                                AccountScope::subAccounts(QStringLiteral("Code"), code)
                                    && SqlCondition{QStringLiteral("Detail = 0"), {}});
}

} // namespace qm::accounts
