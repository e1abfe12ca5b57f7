#pragma once

#include "schema/DimensionColumns.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::schema {

// One data-defined dimension (a row of FZHS) or statistical grouping (a row of FZBZ): its display
// name and its field, which names its item table and the columns that carry it.
struct Dimension {
    QString name;
    QString field;
};

// A column that a dimension implies: its table and its name on that table.
struct ImpliedColumn {
    QString table;
    QString column;
    QString type;
};

// The registry of dimensions: the only source of dimension identifiers that reach SQL. Each
// registry table is read once per instance, in one stable order, that of creation (ID); a field
// that is not a plain identifier is left out.
class DimensionRegistry {
public:
    explicit DimensionRegistry(db::Connection& connection) : m_connection(connection) {}

    QVector<Dimension> dimensions();
    QVector<Dimension> groupings();
    // Forgets what was read, so that the next question reads the registry again.
    void reload();

    // The item tables of the built-in dimensions and groupings: warehouses, departments, report
    // categories.
    static const QStringList& builtInItemTables();

    // The item table that a picker key names (letter case ignored): a built-in item table or the
    // field of a dimension or grouping, in its registered spelling; none for anything else.
    std::optional<QString> itemTable(const QString& key);

    // The item table of `key`, quoted for this connection's engine; throws DbError when the key
    // names no registered item table, so that no other text reaches SQL as an identifier.
    QString quotedItemTable(const QString& key);
    // The column that dimension or grouping `field` adds to `table`, quoted; throws DbError when
    // `field` is registered as neither or `table` does not carry it.
    QString quotedColumn(const QString& table, const QString& field, const QString& pattern = QStringLiteral("%1"));

    // Every column a dimension implies, on the tables that carry dimensions.
    static QVector<ImpliedColumn> impliedColumns(const QString& field);

    // Registers a dimension (FZHS) and creates what it implies: its item table and its columns on
    // every carrier table present; a built-in item table not registered yet keeps its table. A
    // grouping (FZBZ) gets its item table and its columns on the statistical tables. Throws DbError for a field that is not a
    // plain identifier or that is registered already; all or nothing.
    Dimension createDimension(const QString& name, const QString& field);
    Dimension createGrouping(const QString& name, const QString& field);

private:
    QVector<Dimension> read(const QString& table);
    Dimension create(const QString& registry, const QString& name, const QString& field, bool withColumns);
    void createItemTable(const QString& field);
    bool isRegistered(const QString& field);

    db::Connection& m_connection;
    std::optional<QVector<Dimension>> m_dimensions;
    std::optional<QVector<Dimension>> m_groupings;
};

} // namespace qm::schema
