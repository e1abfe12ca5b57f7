#include "platform/db/RowInserter.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <utility>

namespace qm::db {

void RowInserter::add(const QStringList& columns, const QVariantList& values)
{
    if (columns.size() != values.size() || columns.isEmpty())
        throw DbError(DbError::kGenericFailure, QStringLiteral("插入的列与值不相符: ") + m_table);
    if (m_rows > 0 && (columns != m_columns || m_rows == kRowsAStatement))
        flush();
    m_columns = columns;
    m_values += values;
    ++m_rows;
}

void RowInserter::lead(const QString& sql, const QVariantList& values)
{
    flush();
    if (m_connection.engine() != Engine::Postgresql) {
        m_connection.execute(sql, values);
        return;
    }
    m_lead = sql;
    m_leadValues = values;
}

void RowInserter::flush()
{
    if (m_rows == 0) {
        if (!m_lead.isEmpty())
            m_connection.execute(std::exchange(m_lead, QString()), std::exchange(m_leadValues, {}));
        return;
    }
    const QString row = u'(' + QStringList(m_columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + u')';
    QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                      .arg(m_table, m_columns.join(QStringLiteral(", ")), QStringList(m_rows, row).join(QStringLiteral(", ")));
    QVariantList values = std::exchange(m_values, {});
    if (!m_lead.isEmpty()) {
        sql = QStringLiteral("WITH qm_lead AS (%1) ").arg(std::exchange(m_lead, QString())) + sql;
        values = std::exchange(m_leadValues, {}) + values;
    }
    m_rows = 0;
    m_connection.execute(sql, values);
}

} // namespace qm::db
