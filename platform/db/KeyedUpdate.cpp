/*
 * Changes buffered rows with a single UPDATE. add() only stores values; runWhere() creates a
 * temporary table with generated column names (k0, e0, a0 and on), indexes its keys, fills it,
 * matches it to the target through correlated subqueries and drops it.
 */
#include "platform/db/KeyedUpdate.h"

#include "platform/db/Connection.h"
#include "platform/db/RowInserter.h"
#include "platform/db/Transaction.h"

#include <QStringList>

namespace qm::db {

namespace {

const QString kScratch = QStringLiteral("qm_keyed_update");

QString keyName(int i)
{
    return QStringLiteral("k%1").arg(i);
}
QString expectedName(int i)
{
    return QStringLiteral("e%1").arg(i);
}
QString assignedName(int i)
{
    return QStringLiteral("a%1").arg(i);
}

} // namespace

KeyedUpdate::KeyedUpdate(db::Connection& connection, QString table, QVector<Column> keys, QVector<Column> expected,
                         QVector<Column> assigned)
    : m_connection(connection),
      m_table(std::move(table)),
      m_keys(std::move(keys)),
      m_expected(std::move(expected)),
      m_assigned(std::move(assigned))
{
}

void KeyedUpdate::add(const QVariantList& keys, const QVariantList& expected, const QVariantList& assigned)
{
    // The order keys, expected, assigned is the one in which runWhere defines the columns.
    m_rows.append(keys + expected + assigned);
}

int KeyedUpdate::runWhere(const QString& condition, const QVariantList& params)
{
    if (m_rows.isEmpty())
        return 0;
    QStringList definitions;
    QStringList columns;
    const auto define = [&](const QVector<Column>& list, QString (*name)(int)) {
        for (int i = 0; i < list.size(); ++i) {
            definitions << name(i) + u' ' + list.at(i).type;
            columns << name(i);
        }
    };
    define(m_keys, keyName);
    define(m_expected, expectedName);
    define(m_assigned, assignedName);
    // Made and dropped inside the caller's transaction: a rollback takes it away too.
    m_connection.execute(QStringLiteral("CREATE TEMPORARY TABLE ") + kScratch + QStringLiteral(" (")
                         + definitions.join(QStringLiteral(", ")) + u')');
    QStringList keyNames;
    for (int i = 0; i < m_keys.size(); ++i)
        keyNames << keyName(i);
    // The subqueries below look rows up by key, and the index can spare each of them a full scan.
    m_connection.execute(QStringLiteral("CREATE INDEX ") + kScratch + QStringLiteral("_key ON ") + kScratch + QStringLiteral(" (")
                         + keyNames.join(QStringLiteral(", ")) + u')');
    RowInserter inserter(m_connection, kScratch);
    for (const QVariantList& row : m_rows)
        inserter.add(columns, row);
    inserter.flush();

    QStringList match;
    for (int i = 0; i < m_keys.size(); ++i)
        match << QStringLiteral("s.%1 = %2.%3").arg(keyName(i), m_table, m_keys.at(i).name);
    const QString matched = match.join(QStringLiteral(" AND "));
    QStringList unchanged = match;
    // In SQL a plain = is not true between two nulls, so the second half lets an unchanged null
    // pass.
    for (int i = 0; i < m_expected.size(); ++i)
        unchanged << QStringLiteral("(s.%1 = %2.%3 OR (s.%1 IS NULL AND %2.%3 IS NULL))")
                         .arg(expectedName(i), m_table, m_expected.at(i).name);
    QStringList sets;
    // Looks up by key alone, as the WHERE clause tests the expected values. A key should be added
    // only once: two matches make this subquery fail on PostgreSQL, while SQLite takes one of
    // them.
    for (int i = 0; i < m_assigned.size(); ++i)
        sets << QStringLiteral("%1 = (SELECT s.%2 FROM %3 s WHERE %4)")
                    .arg(m_assigned.at(i).name, assignedName(i), kScratch, matched);
    QString sql = QStringLiteral("UPDATE ") + m_table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "))
                  + QStringLiteral(" WHERE EXISTS (SELECT 1 FROM ") + kScratch + QStringLiteral(" s WHERE ")
                  + unchanged.join(QStringLiteral(" AND ")) + u')';
    // The brackets keep an OR inside `condition` from undoing the key match.
    if (!condition.isEmpty())
        sql += QStringLiteral(" AND (") + condition + u')';
    const int changed = m_connection.execute(sql, params);
    // Dropped at once, so that another run in the same transaction can create the fixed name
    // again.
    m_connection.execute(QStringLiteral("DROP TABLE ") + kScratch);
    return changed;
}

} // namespace qm::db
