/*
 * Builds and runs the SQL for one rights table from its GrantKind, so that tables with different
 * columns share the same code. Table and column names come from the GrantKind, while users, codes
 * and cells are bound as values. userFilter() and userValues() form a pair that limits statements
 * to one user and kind. The writing methods open a transaction, run one statement per row and
 * commit at the end, so an exception on the way skips the commit.
 */
#include "closing/rights/GrantTable.h"

#include "common/lists/StaleRefusal.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"

namespace qm::closing {

GrantTable::GrantTable(db::Connection& connection, GrantKind kind) : m_connection(connection), m_kind(std::move(kind))
{
}

QString GrantTable::userFilter() const
{
    return m_kind.lx ? QStringLiteral("AccountID = ? AND LX = ?") : QStringLiteral("AccountID = ?");
}

QVariantList GrantTable::userValues(const QString& user) const
{
    // The order must follow the question marks in userFilter(): the user, then LX. Callers append
    // their own values after these.
    QVariantList values{user.trimmed()};
    if (m_kind.lx)
        values << *m_kind.lx;
    return values;
}

QVector<GrantEntry> GrantTable::held(const QString& user) const
{
    const QStringList columns = QStringList{m_kind.codeColumn} + m_kind.readColumns;
    // For voucher editors this becomes SELECT EditID, EditName FROM EditPZ WHERE AccountID = ?
    // ORDER BY EditID.
    db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                               .arg(columns.join(QStringLiteral(", ")), m_kind.table, userFilter(), m_kind.codeColumn),
                           userValues(user));
    QVector<GrantEntry> entries;
    for (; !rs.eof(); rs.moveNext()) {
        GrantEntry entry;
        for (const QString& c : columns)
            entry << rs.text(c).trimmed();
        entries << entry;
    }
    return entries;
}

bool GrantTable::holds(const QString& user, const QString& code) const
{
    return m_connection
               .query(QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND %3 = ?").arg(m_kind.table, userFilter(), m_kind.codeColumn),
                      userValues(user) << code.trimmed())
               .recordCount()
           > 0;
}

void GrantTable::grant(const QString& user, const QVector<GrantEntry>& entries) const
{
    // The values below are appended in this same order: user, code, written columns, then LX. A
    // change here needs the same change there.
    QStringList columns{QStringLiteral("AccountID"), m_kind.codeColumn};
    columns << m_kind.writtenColumns;
    if (m_kind.lx)
        columns << QStringLiteral("LX");
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    // A row that conflicts with a stored one is skipped, so the stored row keeps its other
    // columns, such as a list already saved.
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT DO NOTHING")
                            .arg(m_kind.table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    for (const GrantEntry& entry : entries) {
        QVariantList values{user.trimmed()};
        values << entry.value(0).trimmed();
        for (qsizetype i = 0; i < m_kind.writtenColumns.size(); ++i) {
            // Cell 0 is the code, so written column i comes from cell i + 1. A missing cell gives
            // empty text, which a flag column stores as 0.
            const QString cell = entry.value(i + 1).trimmed();
            if (m_kind.flagColumns.contains(m_kind.writtenColumns.at(i)))
                values << (cell == QStringLiteral("1") ? 1 : 0);
            else
                values << cell;
        }
        if (m_kind.lx)
            values << *m_kind.lx;
        m_connection.execute(sql, values);
    }
    tx.commit();
}

void GrantTable::revoke(const QString& user, const QStringList& codes) const
{
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 AND %3 = ?").arg(m_kind.table, userFilter(), m_kind.codeColumn);
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // A code the user no longer holds deletes nothing and does not stop the others.
    for (const QString& code : codes)
        m_connection.execute(sql, userValues(user) << code.trimmed());
    tx.commit();
}

common::StoreResult GrantTable::setLists(const QString& user, const QString& listColumn, const QVector<ShownList>& shown,
                                         const QString& list) const
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    common::StoreResult written = common::refusedWhenMoved([&] {
        for (const ShownList& row : shown) {
            // With list "005012," the row gets that text and iswl 1; with an empty list it gets
            // iswl 0. A row shown with an empty list still matches a stored Null or blank text,
            // but not one that has gained a list meanwhile.
            db::Fields key{{QStringLiteral("AccountID"), user.trimmed()}, {m_kind.codeColumn, row.code.trimmed()}};
            if (m_kind.lx)
                key.append({QStringLiteral("LX"), *m_kind.lx});
            // The tab shows the list trimmed and a Null as empty, the flag as set or not; an empty
            // text may come as a null one, which binds as Null.
            db::RecordWrite(m_connection, m_kind.table, key)
                .where(QStringLiteral("coalesce(trim(%1), '') = coalesce(?, '')").arg(listColumn), {row.list.trimmed()})
                .where(QStringLiteral("(CASE WHEN iswl = 1 THEN 1 ELSE 0 END) = ?"), {row.flagged ? 1 : 0})
                .update({{listColumn, list}, {QStringLiteral("iswl"), list.isEmpty() ? 0 : 1}});
        }
    });
    // A refusal returns without a commit, so rows updated before the refused one are not kept.
    if (written)
        tx.commit();
    return written;
}

} // namespace qm::closing
