#pragma once

#include "platform/db/RowSet.h"

#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::brenvio {

// Runs a query text that a client hands in (GetUserTable) so that it can read and nothing else:
// the text must be one SELECT (or WITH ... SELECT) statement, and the engine runs it read-only
// (PostgreSQL in a READ ONLY transaction, SQLite with query_only). Texts the check cannot read
// with certainty (comments, dollar quotes, backslashes, a second statement) are refused. The
// secret columns (SecretColumns) read as null.
class ReadOnlyQuery {
public:
    static db::RowSet run(db::Connection& connection, const QString& sql);
    static bool isSingleQuery(const QString& sql);
};

} // namespace qm::brenvio
