/*
 * Lists leaf accounts from the chart for the cash and bank books. The list methods differ only in
 * the condition they hand to one shared query, which adds the leaf test and the order.
 */
#include "books/cash/CashBookStore.h"

#include "accounts/common/AccountScope.h"
#include "platform/db/Connection.h"

namespace qm::books {

// The brackets around the condition matter: without them an OR would bind looser than the leaf
// test and let in parent accounts. The condition is pasted in as SQL, so values belong in the
// parameters.
QVector<CashAccount> CashBookStore::accountsWhere(const QString& where, const QVariantList& params)
{
    QVector<CashAccount> out;
    for (db::RowSet rs = m_connection.query(
             QStringLiteral("SELECT Code, Name FROM Category WHERE (%1) AND Detail = 1 ORDER BY CodeXH, Code").arg(where),
             params);
         !rs.eof(); rs.moveNext())
        out.push_back({rs.text(QStringLiteral("Code")).trimmed(), rs.text(QStringLiteral("Name")).trimmed()});
    return out;
}

QVector<CashAccount> CashBookStore::journalAccounts()
{
    return accountsWhere(QStringLiteral("XjRjz = 1 OR yhrjz = 1"));
}

QVector<CashAccount> CashBookStore::cashJournalAccounts()
{
    return accountsWhere(QStringLiteral("XjRjz = 1"));
}

QVector<CashAccount> CashBookStore::bankJournalAccounts()
{
    return accountsWhere(QStringLiteral("yhrjz = 1"));
}

QVector<CashAccount> CashBookStore::bankAccounts()
{
    const core::SqlCondition scope =
        accounts::AccountScope::accountAndSubAccounts(QStringLiteral("Code"), QStringLiteral("1002"));
    return accountsWhere(scope.sql, scope.params);
}

QString CashBookStore::nameOf(const QString& code)
{
    return m_connection.scalar(QStringLiteral("SELECT Name FROM Category WHERE Code = ?"), {code}).toString().trimmed();
}

} // namespace qm::books
