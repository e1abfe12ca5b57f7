#pragma once

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// The demo set's statistical indicators: two groups with four indicators and two flags, written
// through the indicator store. Returns the number of items added; a second run adds nothing.
int addDemoIndicators(db::Connection& connection);

} // namespace qm::tools
