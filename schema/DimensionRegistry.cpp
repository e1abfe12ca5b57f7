/*
 * Answers questions about registered dimensions and groupings from two lists cached per instance,
 * and registers new ones. Lookups ignore letter case but give back the registered spelling, and
 * the two quoting methods throw when nothing matches. Creation drops the cached lists, checks the
 * field, then in one write transaction inserts the registry row, makes or keeps the item table and
 * adds the carrier columns. The lists are dropped again after the commit, so the next lookup sees
 * the new row.
 */
#include "schema/DimensionRegistry.h"

#include "schema/ItemTableIndexes.h"
#include "schema/LineItemStatistics.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/TextWidths.h"
#include "platform/db/Transaction.h"

#include <algorithm>

namespace qm::schema {

namespace {

// Being noreturn lets quotedColumn end with this call instead of a return value.
[[noreturn]] void refuse(const QString& text)
{
    throw db::DbError(db::DbError::kGenericFailure, text);
}

} // namespace

QVector<Dimension> DimensionRegistry::read(const QString& table)
{
    // `table` is one of the two registry names below, never outside text.
    QVector<Dimension> out;
    // A table name cannot be a bound parameter, so it goes into the text itself.
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT Name, Field FROM %1 ORDER BY ID").arg(table)); !rs.eof();
         rs.moveNext()) {
        const QString field = rs.text(QStringLiteral("Field")).trimmed();
        // A field that fails here stays in the database but is absent from the list, so itemTable
        // and quotedColumn find no match for it there.
        if (schema::DimensionColumns::isValidField(field))
            out.push_back({rs.text(QStringLiteral("Name")).trimmed(), field});
    }
    return out;
}

QVector<Dimension> DimensionRegistry::dimensions()
{
    // An empty registry is cached as well: the optional then holds an empty list and the table is
    // not queried again until reload.
    if (!m_dimensions)
        m_dimensions = read(QStringLiteral("FZHS"));
    return *m_dimensions;
}

QVector<Dimension> DimensionRegistry::groupings()
{
    if (!m_groupings)
        m_groupings = read(QStringLiteral("FZBZ"));
    return *m_groupings;
}

void DimensionRegistry::reload()
{
    m_dimensions.reset();
    m_groupings.reset();
}

const QStringList& DimensionRegistry::builtInItemTables()
{
    static const QStringList tables = {QStringLiteral("DBck_ID"), QStringLiteral("BMHS_ID"), QStringLiteral("BBLB_FZ")};
    return tables;
}

std::optional<QString> DimensionRegistry::itemTable(const QString& key)
{
    // The key " dbck_id " is trimmed, matches without regard to case and comes back as "DBck_ID".
    // Built-in tables are tried first, so they are answered without reading the registry.
    const QString wanted = key.trimmed();
    for (const QString& table : builtInItemTables())
        if (table.compare(wanted, Qt::CaseInsensitive) == 0)
            return table;
    for (const QVector<Dimension>& list : {dimensions(), groupings()})
        for (const Dimension& d : list)
            if (d.field.compare(wanted, Qt::CaseInsensitive) == 0)
                return d.field;
    return std::nullopt;
}

QString DimensionRegistry::quotedItemTable(const QString& key)
{
    const std::optional<QString> table = itemTable(key);
    if (!table)
        refuse(QStringLiteral("未登记的辅助核算项目表: ") + key);
    // The spelling that itemTable found is quoted, not the one the caller passed.
    return db::quoteIdentifier(m_connection.engine(), *table);
}

QString DimensionRegistry::quotedColumn(const QString& table, const QString& field, const QString& pattern)
{
    // Both must hold: the field is registered in the list, and the carriers have an entry for this
    // table and pattern. Names are compared without case, the pattern exactly. With pattern
    // "%1_dir", a registered field "xm" gives "xm_dir".
    const auto find = [&](const QVector<Dimension>& registered, const QVector<schema::DimensionColumn>& carried) {
        for (const Dimension& d : registered)
            if (d.field.compare(field.trimmed(), Qt::CaseInsensitive) == 0)
                for (const schema::DimensionColumn& c : carried)
                    if (c.table.compare(table, Qt::CaseInsensitive) == 0 && c.pattern == pattern)
                        return std::optional<QString>(pattern.arg(d.field));
        return std::optional<QString>();
    };
    // Each list is paired with its own carriers, so a grouping is not accepted on a table that
    // carries dimensions only.
    std::optional<QString> column = find(dimensions(), schema::DimensionColumns::carriers());
    if (!column)
        column = find(groupings(), schema::DimensionColumns::groupingCarriers());
    if (column)
        return db::quoteIdentifier(m_connection.engine(), *column);
    refuse(QStringLiteral("未登记的辅助核算列: ") + table + u'.' + pattern.arg(field));
}

QVector<ImpliedColumn> DimensionRegistry::impliedColumns(const QString& field)
{
    // The field is neither checked nor looked up, and the result does not tell whether the tables
    // exist in a given database.
    QVector<ImpliedColumn> out;
    for (const schema::DimensionColumn& c : schema::DimensionColumns::carriers())
        out.push_back({c.table, c.pattern.arg(field), c.type});
    return out;
}

Dimension DimensionRegistry::createDimension(const QString& name, const QString& field)
{
    return create(QStringLiteral("FZHS"), name, field, true);
}

Dimension DimensionRegistry::createGrouping(const QString& name, const QString& field)
{
    // The false limits the columns to the grouping carriers, rules out taking over a built-in
    // table and leaves the line statistics as they are.
    return create(QStringLiteral("FZBZ"), name, field, false);
}

Dimension DimensionRegistry::create(const QString& registry, const QString& name, const QString& field, bool withColumns)
{
    // Trimmed once here, so that the registry row, the item table and the carrier columns share
    // one spelling.
    Dimension d{name.trimmed(), field.trimmed()};
    if (!schema::DimensionColumns::isValidField(d.field))
        refuse(QStringLiteral("辅助核算字段名无效: ") + field);
    if (d.name.isEmpty())
        refuse(QStringLiteral("辅助核算名称不能为空"));
    // The checks below must also see rows that were registered after this instance last read the
    // lists.
    reload();
    // A built-in item table that no voucher line carries yet (the departments) may be registered
    // once as a dimension: it keeps its table and gets the columns that carry it. The warehouses
    // are carried by columns of their own.
    const bool builtIn = withColumns && builtInItemTables().contains(d.field, Qt::CaseInsensitive)
                         && m_connection.tableExists(d.field) && !isRegistered(d.field)
                         && !m_connection.columnExists(QStringLiteral("CerDetail"), d.field);
    // The itemTable test also catches built-in names: "BBLB_FZ" as a grouping is refused because
    // builtIn is false there. The tableExists test catches unrelated tables such as "CerDetail",
    // whose name a new item table would clash with.
    if (!builtIn && (itemTable(d.field) || m_connection.tableExists(d.field)))
        refuse(QStringLiteral("辅助核算字段名已存在: ") + d.field);

    // An exception in any step below leaves before the commit, so the row, the table and the
    // columns arrive together or not at all.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // `registry` is FZHS or FZBZ, never outside text.
    m_connection.execute(QStringLiteral("INSERT INTO %1 (Name, Field) VALUES (?, ?)").arg(registry), {d.name, d.field});
    if (!builtIn)
        createItemTable(d.field);
    else
        ItemTableIndexes::add(m_connection, d.field); // a kept table is found as a new one is
    schema::DimensionColumns::add(
        m_connection, d.field, withColumns ? schema::DimensionColumns::carriers() : schema::DimensionColumns::groupingCarriers());
    // Must come after the columns are added, since refresh takes only dimension columns that
    // CerDetail already has. It reads the new registry row through this same connection, inside
    // the open transaction.
    if (withColumns)
        LineItemStatistics::refresh(m_connection);
    tx.commit();
    // The checks above filled the lists before the insert, so they lack the new row.
    reload();
    return d;
}

bool DimensionRegistry::isRegistered(const QString& field)
{
    const auto same = [&field](const Dimension& d) { return d.field.compare(field, Qt::CaseInsensitive) == 0; };
    // Unlike itemTable, this leaves out the built-in names, which is what lets create take a
    // built-in table that has no registry row yet.
    const QVector<Dimension> all = dimensions() + groupings();
    return std::any_of(all.begin(), all.end(), same);
}

void DimensionRegistry::createItemTable(const QString& field)
{
    m_connection.execute(QStringLiteral("CREATE TABLE %1 (ID INTEGER PRIMARY KEY, PreItem INTEGER, "
                                        "Name VARCHAR(200) NOT NULL, BeiZhu VARCHAR(400) DEFAULT '', "
                                        "Lock SMALLINT DEFAULT 0)")
                             .arg(db::quoteIdentifier(m_connection.engine(), field)));
    // The schema update sets width guards only when it runs, so a table made in between gets its
    // own here.
    db::TextWidths::guardTable(m_connection, field);
    ItemTableIndexes::add(m_connection, field);
}

} // namespace qm::schema
