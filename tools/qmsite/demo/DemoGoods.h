#pragma once

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// The demo set's goods catalogue: three groups with a few goods, for every document kind of the
// demo's bill types, written through the catalogue's store. Returns the number of goods and groups
// added; a second run adds nothing.
int addDemoGoods(db::Connection& connection);

} // namespace qm::tools
