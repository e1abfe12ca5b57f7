/*
 * Reads the dimension and grouping lists from their registry tables and resolves a picker key to
 * an item table. The two lists are queried anew on each call; only the built-in table names are
 * fixed.
 */
#include "accounts/DimensionRegistry.h"

#include "platform/db/Connection.h"
#include "schema/DimensionColumns.h"

namespace qm::accounts {

QVector<Dimension> DimensionRegistry::read(const QString& table)
{
    // `table` is one of the two registry names below, never outside text.
    QVector<Dimension> out;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT Name, Field FROM %1 ORDER BY ID").arg(table));
         !rs.eof(); rs.moveNext()) {
        const QString field = rs.text(QStringLiteral("Field")).trimmed();
        if (schema::DimensionColumns::isValidField(field))
            out.push_back({rs.text(QStringLiteral("Name")).trimmed(), field});
    }
    return out;
}

QVector<Dimension> DimensionRegistry::dimensions()
{
    return read(QStringLiteral("FZHS"));
}

QVector<Dimension> DimensionRegistry::groupings()
{
    return read(QStringLiteral("FZBZ"));
}

const QStringList& DimensionRegistry::builtInItemTables()
{
    static const QStringList tables = {QStringLiteral("DBck_ID"), QStringLiteral("BMHS_ID"), QStringLiteral("BBLB_FZ")};
    return tables;
}

std::optional<QString> DimensionRegistry::itemTable(const QString& key)
{
    const QString wanted = key.trimmed();
    // Built-in names are tried first, so a match here costs no query. The result is the registered
    // spelling, not the caller's: " bmhs_id " gives "BMHS_ID".
    for (const QString& table : builtInItemTables())
        if (table.compare(wanted, Qt::CaseInsensitive) == 0)
            return table;
    // Both lists are read before the loop starts, even when the first holds the match; a dimension
    // wins over a grouping with the same field.
    for (const QVector<Dimension>& list : {dimensions(), groupings()})
        for (const Dimension& d : list)
            if (d.field.compare(wanted, Qt::CaseInsensitive) == 0)
                return d.field;
    return std::nullopt;
}

} // namespace qm::accounts
