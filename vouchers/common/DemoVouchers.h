#pragma once

#include <QString>

namespace qm::db {
class Connection;
}

namespace qm::vouchers {

// A few everyday vouchers of the demo set in the month its books were opened, written through the
// voucher writer by `maker` (a user stamp) and left for the demo user to audit and post; their
// lines carry the cash-flow items and projects their accounts ask for, so they pass every audit
// check as they stand. The draft account 1121 gets one draft in the register for the demo user's
// own draft voucher. Needs the books opened, the first-level accounts of the small-enterprise
// chart, the demo's dimensions and partners. Returns how many vouchers were written.
int addDemoVouchers(db::Connection& connection, const QString& maker);

} // namespace qm::vouchers
