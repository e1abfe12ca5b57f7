#pragma once

// What a statement writes, told from its text: the connection refuses a write outside the write
// lock, and it needs to know which writes touch only its own temporary tables.

#include <QString>

#include <optional>

namespace qm::db {

struct WriteStatement {
    // The table an INSERT, UPDATE, DELETE or REPLACE writes, in lower case; empty for a write
    // whose table the text does not tell at once (a WITH clause that modifies data). None for a
    // statement that writes no rows (a query, DDL, a transaction's own statements).
    static std::optional<QString> target(const QString& sql);
    // The table a CREATE TEMP[ORARY] TABLE makes, in lower case; none for any other statement.
    static std::optional<QString> temporaryTable(const QString& sql);
    // The table a DROP TABLE removes, in lower case; none for any other statement.
    static std::optional<QString> droppedTable(const QString& sql);
};

} // namespace qm::db
