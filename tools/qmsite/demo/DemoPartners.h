#pragma once

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// The demo set's partners: a few partners in the register, 应收账款 and 应付账款 made partner
// control accounts with the partners opened under them, and a partner type of the outside source.
// Returns the number of partners added; a second run adds nothing.
int addDemoPartners(db::Connection& connection);

} // namespace qm::tools
