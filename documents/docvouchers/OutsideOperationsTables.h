#pragma once

// The tables of an outside operations database that vouchers from documents read and mark.

namespace qm::db {
class Connection;
}

namespace qm::documents {

// Creates the staged lines (pz_gdpzk), the freight sheets (GDByp), the completion reports
// (DBInputFinish) and the money received per buyer (DBReceiveMoney, which refunds are reckoned
// against) in a new outside operations database, in one transaction.
void createOutsideOperationsTables(db::Connection& outside);

} // namespace qm::documents
