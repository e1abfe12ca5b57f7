#pragma once

// Statistics of freshly written tables gathered on a PostgreSQL server, as its vacuum does soon
// after: without them the server plans for the empty tables it last saw.

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::bench {

void analyzeOnServer(db::Connection& c);

} // namespace qm::bench
