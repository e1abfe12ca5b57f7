#pragma once

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// Demo items for the windows of the dimensions: projects opened on cost accounts, departments,
// warehouses, report categories, and cash-flow items and names with cash and bank under
// cash-flow control.
void addDemoDimensions(db::Connection& connection);

} // namespace qm::tools
