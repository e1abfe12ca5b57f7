#pragma once

#include <QString>

namespace qm::db {
enum class Engine;
} // namespace qm::db

namespace qm::sumcraft {

// How a statement over a tree table (rows with ID and PreItem) goes from a row to its children
// through the index by parent, or to its parent by its key: a server plans each level's children
// as a look-up by parent only when it is told to, as it would otherwise join with the rows of a
// level it cannot foresee by reading the whole table. `table` is an identifier the caller took
// from its own mapping or from a validated registry row; `from` and `alias` are aliases.
namespace TreeJoins {

// The rows `alias` whose PreItem is `from`.ID.
QString children(db::Engine engine, const QString& table, const QString& from, const QString& alias);
// The row `alias` whose ID is `from`.PreItem.
QString parent(db::Engine engine, const QString& table, const QString& from, const QString& alias);

} // namespace TreeJoins

} // namespace qm::sumcraft
