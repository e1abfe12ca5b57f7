#pragma once

// The coded tree that the catalogue benchmarks fill: `groups` top groups lettered from "A", each
// with `groups` groups below in two more levels, the fourth level holding `items` detail items
// of which every tenth is stopped. Codes add a four-digit serial per level. Made in one
// transaction, with the server's statistics gathered after.

#include <QString>

#include <functional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::bench {

// Stores one row and answers its ID; `parent` is 0 at the top.
using AddCodedRow = std::function<int(const QString& code, int parent, bool detail, bool stopped)>;

// Answers the ID of the first top group.
int fillCodeTree(db::Connection& c, int groups, int items, const AddCodedRow& add);

} // namespace qm::bench
