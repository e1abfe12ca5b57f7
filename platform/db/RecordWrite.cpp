#include "platform/db/RecordWrite.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace qm::db {

namespace {

// "a = ? AND b IS NULL ...": a Null is compared as a Null, so a server never has to guess the
// type of an unbound Null.
QString matching(const Fields& fields, QVariantList& params)
{
    QStringList terms;
    for (const auto& [column, value] : fields) {
        if (value.isNull()) {
            terms << column + QStringLiteral(" IS NULL");
        } else {
            terms << column + QStringLiteral(" = ?");
            params << value;
        }
    }
    return terms.join(QStringLiteral(" AND "));
}

// The comparison means something only while no other writer can come between it and the write.
void requireLock(const Connection& connection)
{
    if (!connection.writeLocked())
        throw DbError(DbError::kUnlockedWrite, QStringLiteral("记录的比较必须在带写锁的事务中进行"));
}

// A key as text, so that an integer key and the integer a server reads back compare alike.
QString keyText(const QVariant& key)
{
    return key.toString().trimmed();
}

// The statement's placeholders come in a few sizes (the last key repeated to fill them), so that
// a prepared statement serves every batch of its size.
constexpr qsizetype kBatchSizes[] = {8, 64, 512};

} // namespace

RecordWrite::RecordWrite(Connection& connection, QString table, Fields key)
    : m_connection(connection), m_table(std::move(table)), m_key(std::move(key))
{
}

RecordWrite& RecordWrite::expecting(const Fields& read)
{
    m_expected += read;
    return *this;
}

RecordWrite& RecordWrite::where(const QString& condition, const QVariantList& params)
{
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
    QStringList terms{matching(m_key, params)};
    if (!m_expected.isEmpty())
        terms << matching(m_expected, params);
    terms += m_where;
    params += m_whereParams;
    return terms.join(QStringLiteral(" AND "));
}

void RecordWrite::require(int rows) const
{
    if (rows != 1)
        throw StaleRecord(m_message);
}

void RecordWrite::update(const Fields& assigned)
{
    requireLock(m_connection);
    QStringList sets;
    QVariantList params;
    for (const auto& [column, value] : assigned) {
        sets << column + QStringLiteral(" = ?");
        params << value;
    }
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
    require(m_connection.scalar(QStringLiteral("SELECT count(*) FROM ") + m_table + QStringLiteral(" WHERE ") + where, params)
                .toInt());
}

void requireRow(Connection& connection, const QString& table, const Fields& key, const QString& message)
{
    RecordWrite(connection, table, key).refusing(message).check();
}

QVariantList missingRows(Connection& connection, const QString& table, const QString& column, const QVariantList& keys)
{
    requireLock(connection);
    QVariantList wanted;
    QSet<QString> seen;
    for (const QVariant& key : keys)
        if (!key.isNull() && !seen.contains(keyText(key))) {
            seen.insert(keyText(key));
            wanted << key;
        }
    QSet<QString> found;
    constexpr qsizetype largest = kBatchSizes[std::size(kBatchSizes) - 1];
    for (qsizetype from = 0; from < wanted.size(); from += largest) {
        QVariantList batch = wanted.mid(from, largest);
        const qsizetype size = *std::ranges::find_if(kBatchSizes, [&](qsizetype s) { return s >= batch.size(); });
        while (batch.size() < size)
            batch << batch.last();
        const QString sql = QStringLiteral("SELECT %1 AS HeldKey FROM %2 WHERE %1 IN (%3)")
                                .arg(column, table, QStringList(size, QStringLiteral("?")).join(QStringLiteral(", ")));
        for (RowSet rs = connection.query(sql, batch); !rs.eof(); rs.moveNext())
            found.insert(keyText(rs.value(QStringLiteral("HeldKey"))));
    }
    QVariantList missing;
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
