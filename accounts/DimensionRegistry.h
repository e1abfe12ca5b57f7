#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
}

namespace qm::accounts {

// One data-defined dimension (a row of FZHS) or statistical grouping (a row of FZBZ): its display
// name and its field, which names its item table and the columns that carry it.
struct Dimension {
    QString name;
    QString field;
};

// The registry of dimensions: the only source of dimension identifiers that reach SQL. Rows are
// read in one stable order, that of their creation (ID); a field that is not a plain identifier
// is left out.
class DimensionRegistry {
public:
    explicit DimensionRegistry(db::Connection& connection) : m_connection(connection) {}

    QVector<Dimension> dimensions();
    QVector<Dimension> groupings();

    // The item tables of the built-in dimensions and groupings: warehouses, departments, report
    // categories.
    static const QStringList& builtInItemTables();

    // The item table that a picker key names (letter case ignored): a built-in item table or the
    // field of a dimension or grouping, in its registered spelling; none for anything else.
    std::optional<QString> itemTable(const QString& key);

private:
    QVector<Dimension> read(const QString& table);

    db::Connection& m_connection;
};

} // namespace qm::accounts
