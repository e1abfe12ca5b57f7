#pragma once

#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::schema {

// The indexes an item table of a dimension or grouping has beside its key: by right-trimmed name
// (items are found by name, trailing blanks ignored) and by parent (a group's items are read
// below it). A table the registry makes gets them with it; the ones made before, and the
// built-in ones, when the schema is brought up to date.
class ItemTableIndexes {
public:
    // `table` is an item table's registered field or a built-in item table.
    static void add(db::Connection& connection, const QString& table);
    // Every item table of the account set's registry and the built-in ones that exist.
    static void ensure(db::Connection& connection);
};

} // namespace qm::schema
