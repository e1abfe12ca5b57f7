#pragma once

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

// The dimension every new account set starts with: departments (部门核算, the built-in table
// BMHS_ID) with the columns that carry it. Calling it again on the same set changes nothing.
void installStandardDimensions(db::Connection& connection);

} // namespace qm::accounts
