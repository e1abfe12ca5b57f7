#pragma once

// The connection of the coal classes to the outside operations database, where the completion
// reports are kept: the section WBYWDataLink of data/System.ini with the sign-in's gUidPwd.

#include <functional>
#include <memory>

namespace qm::db {
class Connection;
}

namespace qm::documents {

using OutsideOpener = std::function<std::unique_ptr<db::Connection>()>;

// Opens it with the coal classes' command timeout; a database that can't be reached raises its
// DbError to the caller.
std::unique_ptr<db::Connection> openOutsideOperations();

} // namespace qm::documents
