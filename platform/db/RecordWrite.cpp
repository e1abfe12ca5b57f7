/*
 * Builds UPDATE, DELETE and count statements whose WHERE clause carries the values read earlier,
 * and takes any row count but one as a stale record. A RecordWrite gathers key, expected values
 * and conditions through chained calls; update(), remove() and check() then turn them into SQL
 * through condition() and judge the count through require(). The functions after the class do the
 * same for the mere existence of rows, one or many. The comparisons and writes start with
 * requireLock(), since an answer read without the lock could be outdated before the write.
 */
#include "platform/db/RecordWrite.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"

#include <QSet>
#include <QStringList>

namespace qm::db {

namespace {

// "a = ? AND b IS NULL ...": a Null is compared as a Null, so a server never has to guess the
// type of an unbound Null.
QString matching(const Fields& fields, QVariantList& params)
{
    QStringList terms;
    for (const auto& [column, value] : fields) {
        if (value.isNull()) {
            // In SQL "= NULL" is not true even for a Null column, so the row would never match. No
            // value is bound for this term.
            terms << column + QStringLiteral(" IS NULL");
        } else {
            terms << column + QStringLiteral(" = ?");
            params << value;
        }
    }
    return terms.join(QStringLiteral(" AND "));
}

// A key as text, so that an integer key and the integer a server reads back compare alike.
QString keyText(const QVariant& key)
{
    // The integer 7 and the text "7 " both give "7".
    return key.toString().trimmed();
}

// "column IN (...)": a few keys bound one by one, more as one bound array (a statement of hundreds
// of bound values costs SQLite's binding time by the square of their number, and a few are cheaper
// to read than an array).
constexpr qsizetype kKeysBoundAlone = 32;

QString keysIn(Engine engine, const QString& column, const QVariantList& keys, QVariantList& params)
{
    // 32 keys still give 32 marks; the 33rd turns the list into one array.
    if (keys.size() <= kKeysBoundAlone) {
        params += keys;
        return QStringLiteral("%1 IN (%2)").arg(column, QStringList(keys.size(), QStringLiteral("?")).join(u','));
    }
    const auto [values, bound] = jsonValues(engine, keys);
    params += bound;
    return column + QStringLiteral(" IN (") + values + u')';
}

} // namespace

void requireLock(const Connection& connection)
{
    if (!connection.writeLocked())
        throw DbError(DbError::kUnlockedWrite, QStringLiteral("记录的比较必须在带写锁的事务中进行"));
}

RecordWrite::RecordWrite(Connection& connection, QString table, Fields key)
    : m_connection(connection), m_table(std::move(table)), m_key(std::move(key))
{
}

RecordWrite& RecordWrite::expecting(const Fields& read)
{
    // Appends, so repeated calls add up and every value given must match.
    m_expected += read;
    return *this;
}

RecordWrite& RecordWrite::where(const QString& condition, const QVariantList& params)
{
    // The brackets keep an OR inside the condition from breaking out of the ANDs around it.
    m_where << u'(' + condition + u')';
    m_whereParams += params;
    return *this;
}

RecordWrite& RecordWrite::refusing(const QString& message)
{
    m_message = message;
    return *this;
}

QString RecordWrite::condition(QVariantList& params) const
{
    // Placeholders are positional, so values are appended in the order their terms stand in the
    // text: key, expected values, then further conditions.
    QStringList terms{matching(m_key, params)};
    if (!m_expected.isEmpty())
        terms << matching(m_expected, params);
    terms += m_where;
    params += m_whereParams;
    return terms.join(QStringLiteral(" AND "));
}

void RecordWrite::require(int rows) const
{
    // 0 means the row moved or went; 2 or more means the key did not name a single row. After
    // update() or remove() the statement has already run by now, so the caller must let the
    // exception roll the transaction back.
    if (rows != 1)
        throw StaleRecord(m_message);
}

void RecordWrite::update(const Fields& assigned)
{
    requireLock(m_connection);
    QStringList sets;
    QVariantList params;
    for (const auto& [column, value] : assigned) {
        // An assigned Null is bound like any other value, since "= NULL" in a SET list does store
        // a Null.
        sets << column + QStringLiteral(" = ?");
        params << value;
    }
    // Called after the SET values are in `params`, because the WHERE marks follow them in the
    // statement.
    const QString where = condition(params);
    require(m_connection.execute(QStringLiteral("UPDATE ") + m_table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "))
                                     + QStringLiteral(" WHERE ") + where,
                                 params));
}

void RecordWrite::remove()
{
    requireLock(m_connection);
    QVariantList params;
    const QString where = condition(params);
    require(m_connection.execute(QStringLiteral("DELETE FROM ") + m_table + QStringLiteral(" WHERE ") + where, params));
}

void RecordWrite::check()
{
    requireLock(m_connection);
    QVariantList params;
    const QString where = condition(params);
    // The count is judged as an affected-row count would be, so check() refuses in the same cases
    // as a write.
    require(m_connection.scalar(QStringLiteral("SELECT count(*) FROM ") + m_table + QStringLiteral(" WHERE ") + where, params)
                .toInt());
}

void requireRow(Connection& connection, const QString& table, const Fields& key, const QString& message)
{
    RecordWrite(connection, table, key).refusing(message).check();
}

QVariantList distinctKeys(const QVariantList& keys)
{
    QVariantList wanted;
    QSet<QString> seen;
    // The keys 3, Null, "3" and 5 give 3 and 5: the first form met is kept, in the order given.
    for (const QVariant& key : keys)
        if (!key.isNull() && !seen.contains(keyText(key))) {
            seen.insert(keyText(key));
            wanted << key;
        }
    return wanted;
}

QString heldKeys(Engine engine, const QString& table, const QString& column, const QVariantList& keys, QVariantList& params)
{
    // Several subqueries in one statement must be built in the order they stand in the text, as
    // each appends its values to the same `params`. The result is to be compared with the size of
    // the distinct keys.
    return QStringLiteral("(SELECT count(DISTINCT %1) FROM %2 WHERE %3)")
        .arg(column, table, keysIn(engine, column, keys, params));
}

QVariantList missingRows(Connection& connection, const QString& table, const QString& column, const QVariantList& keys)
{
    requireLock(connection);
    const QVariantList wanted = distinctKeys(keys);
    // Without this the statement would read "IN ()", which PostgreSQL rejects.
    if (wanted.isEmpty())
        return {};
    QVariantList params;
    const QString where = keysIn(connection.engine(), column, wanted, params);
    QSet<QString> found;
    // The alias gives the column one known name, whatever `column` is.
    for (RowSet rs = connection.query(QStringLiteral("SELECT %1 AS HeldKey FROM %2 WHERE %3").arg(column, table, where), params);
         !rs.eof(); rs.moveNext())
        found.insert(keyText(rs.value(QStringLiteral("HeldKey"))));
    QVariantList missing;
    // Goes through the wanted keys rather than the found ones, which keeps the caller's order and
    // makes the first missing key predictable for requireRows().
    for (const QVariant& key : wanted)
        if (!found.contains(keyText(key)))
            missing << key;
    return missing;
}

void requireRows(Connection& connection, const QString& table, const QString& column, const QVariantList& keys,
                 const std::function<QString(const QVariant& key)>& message)
{
    if (const QVariantList missing = missingRows(connection, table, column, keys); !missing.isEmpty())
        throw StaleRecord(message(missing.first()));
}

} // namespace qm::db
