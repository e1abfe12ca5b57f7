#pragma once

// Reads a stored sheet into the sheet its type binds: the header in one query, the lines in
// another, the chosen items' names by outer joins whose identifiers come only from the registry.
// A Null unit is the type's.

#include "statistics/sheet/SheetModel.h"

#include <optional>

namespace qm::db {
class Connection;
class RowSet;
} // namespace qm::db

namespace qm::statistics {

struct TableTypeRecord;

class StoredSheetReader {
public:
    explicit StoredSheetReader(db::Connection& connection) : m_connection(connection) {}

    // Nothing when the type does not bind or no sheet has the key.
    std::optional<SheetModel> read(const TableTypeRecord& type, int key);
    // The same under another layout than the type's own.
    std::optional<SheetModel> read(const TableTypeRecord& type, int key, SheetLayout layout);

private:
    // The select list and joins of a table's grouping columns, aliased g0, g0_name, ....
    QString groupingJoins(const QString& table, const QString& alias, const QVector<GroupingSlot>& list, QString& columns);
    static void readLine(const db::RowSet& rs, SheetRow& row);

    db::Connection& m_connection;
};

} // namespace qm::statistics
