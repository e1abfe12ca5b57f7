#pragma once

// The tables of an outside operations database that vouchers from documents read and mark.

namespace qm::db {
class Connection;
}

namespace qm::documents {

// Creates the staged lines (pz_gdpzk), the freight sheets (GDByp) and the completion reports
// (DBInputFinish) in a new outside operations database, in one transaction.
void createOutsideOperationsTables(db::Connection& outside);

} // namespace qm::documents
