/*
 * Gives item tables one index on rtrim(Name) and one on PreItem, either for a single table or for
 * all the known ones that exist. Indexes already there are left alone, so both methods can be run
 * again.
 */
#include "schema/ItemTableIndexes.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"
#include "schema/DimensionColumns.h"
#include "schema/DimensionRegistry.h"

#include <QStringList>

namespace qm::schema {

void ItemTableIndexes::add(db::Connection& connection, const QString& table)
{
    const db::Engine engine = connection.engine();
    const QString quoted = db::quoteIdentifier(engine, table);
    // Prefixed, so that a name the server cuts to its length is never the table's own.
    connection.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (rtrim(Name))")
                           .arg(db::quoteIdentifier(engine, QStringLiteral("ItemName_") + table), quoted));
    // For a table "xm" the two names are "ItemName_xm" and "ItemParent_xm", so they differ from
    // each other too.
    connection.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (PreItem)")
                           .arg(db::quoteIdentifier(engine, QStringLiteral("ItemParent_") + table), quoted));
}

void ItemTableIndexes::ensure(db::Connection& connection)
{
    // The registry queries both tables, and a query on a missing one would fail.
    if (!connection.tableExists(QStringLiteral("FZHS")) || !connection.tableExists(QStringLiteral("FZBZ")))
        return;
    DimensionRegistry registry(connection);
    QStringList tables = DimensionRegistry::builtInItemTables();
    // A built-in table may also be registered as a dimension; it is listed once.
    for (const Dimension& d : registry.dimensions() + registry.groupings())
        if (DimensionColumns::isValidField(d.field) && !tables.contains(d.field, Qt::CaseInsensitive))
            tables << d.field;
    for (const QString& table : std::as_const(tables))
        if (connection.tableExists(table))
            add(connection, table);
}

} // namespace qm::schema
