#pragma once

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// Demo setup of the fixed assets: a small tree of categories with their default depreciation
// methods and salvage rates, and the increase, decrease and change methods and projects with the
// accounts of their vouchers (1002, 1601, 1602, 1604, 1606, 1901). A set that has categories gets
// nothing.
// Answers the number of entries written.
int addDemoAssets(db::Connection& connection);

} // namespace qm::tools
