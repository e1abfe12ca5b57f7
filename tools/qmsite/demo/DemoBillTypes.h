#pragma once

#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// The demo set's bill types: one group and one leaf type per class, written through the editor's
// store, and the right to make documents of each leaf for `user`. Returns the number of leaf
// types; a second run adds nothing.
int addDemoBillTypes(db::Connection& connection, const QString& user);

} // namespace qm::tools
