#include "platform/db/RowInserter.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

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

void RowInserter::flush()
{
    if (m_rows == 0)
        return;
    const QString row = u'(' + QStringList(m_columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + u')';
    m_connection.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                             .arg(m_table, m_columns.join(QStringLiteral(", ")),
                                  QStringList(m_rows, row).join(QStringLiteral(", "))),
                         m_values);
    m_values.clear();
    m_rows = 0;
}

} // namespace qm::db
