#pragma once

// The outside operations database: the section WBYWDataLink of data/System.ini, reached with the
// account set's credentials gUidPwd, every statement limited to 20 seconds.

#include <QString>

#include <functional>
#include <memory>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::core {

// clsCon's string for it: a section without a DataSource names the server "unknown value", which
// no PostgreSQL site reaches (SQLite reads no server).
QString outsideOperationsConnectionString();

// Opens it (by default on the string of data/System.ini) with the command timeout; a database
// that can't be reached raises its DbError to the caller.
std::unique_ptr<db::Connection> openOutsideOperations(const QString& connectionString = outsideOperationsConnectionString());

// How a class reaches it: openOutsideOperations, or a test's database.
using OutsideOpener = std::function<std::unique_ptr<db::Connection>()>;

} // namespace qm::core
