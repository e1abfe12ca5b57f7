#pragma once

namespace qm::db {
class Connection;
}

namespace qm::accounts {

// The dimension every new account set starts with: departments (部门核算, the built-in table
// BMHS_ID) with the columns that carry it. Calling it again on the same set changes nothing.
void installStandardDimensions(db::Connection& connection);

// Demo items for the windows of the dimensions: projects opened on cost accounts, departments,
// warehouses, report categories, and cash-flow items and names with cash and bank under
// cash-flow control.
void addDemoDimensions(db::Connection& connection);

} // namespace qm::accounts
