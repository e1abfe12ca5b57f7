/*
 * Gathers rows with equal column lists into multi-row INSERTs, with an optional statement ahead of
 * them. add() and lead() flush when what is held cannot be joined; flush() sends what take()
 * builds.
 */
#include "platform/db/RowInserter.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <utility>

namespace qm::db {

void RowInserter::add(const QStringList& columns, const QVariantList& values)
{
    if (columns.size() != values.size() || columns.isEmpty())
        throw DbError(DbError::kGenericFailure, QStringLiteral("插入的列与值不相符: ") + m_table);
    // The 101st row with the same columns first sends the 100 held.
    if (m_rows > 0 && (columns != m_columns || m_rows == kRowsAStatement))
        flush();
    m_columns = columns;
    m_values += values;
    ++m_rows;
}

void RowInserter::lead(const QString& sql, const QVariantList& values)
{
    // Rows already held belong before the new leading statement.
    flush();
    m_lead = {sql, values};
}

void RowInserter::flush()
{
    // take() empties the inserter before the write runs, so after a failure a second flush() does
    // not repeat the rows.
    m_connection.executeTogether(take());
}

Statements RowInserter::take()
{
    Statements statements;
    if (m_lead)
        statements << *std::exchange(m_lead, std::nullopt);
    if (m_rows > 0) {
        const QString row = u'(' + QStringList(m_columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + u')';
        statements << Statement{
            QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                .arg(m_table, m_columns.join(QStringLiteral(", ")), QStringList(m_rows, row).join(QStringLiteral(", "))),
            std::exchange(m_values, {})};
        m_rows = 0;
    }
    return statements;
}

} // namespace qm::db
