#pragma once

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// The demo set's statistical table types: the grouping 部门分组 (BM_FZ) with its items, and a group
// with one detail type of each layout kind, written through the type store. Returns the number of
// types added; a second run adds nothing.
int addDemoTableTypes(db::Connection& connection);

} // namespace qm::tools
