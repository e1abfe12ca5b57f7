#pragma once

#include <QString>

namespace qm::db {
class Connection;
}

namespace qm::vouchers {

// A few everyday vouchers of the demo set in the month its books were opened, written through the
// voucher writer by `maker` (a user stamp) and left for the demo user to audit and post. Needs the
// books opened and the first-level accounts of the small-enterprise chart. Returns how many were
// written.
int addDemoVouchers(db::Connection& connection, const QString& maker);

} // namespace qm::vouchers
