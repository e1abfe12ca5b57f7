#pragma once

// What a statement writes, told from its text, for the message of a write the engine refused
// outside the write lock. The engine is the guard; the text only names what was refused.

#include <QString>

#include <optional>

namespace qm::db {

struct WriteStatement {
    // The table an INSERT, UPDATE, DELETE or REPLACE writes, in lower case; empty for a write
    // whose table the text does not tell at once (a WITH clause that modifies data). None for a
    // statement the text does not show as a write of rows.
    static std::optional<QString> target(const QString& sql);
};

} // namespace qm::db
