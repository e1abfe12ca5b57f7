#include "platform/db/RecordWrite.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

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

} // namespace qm::db
