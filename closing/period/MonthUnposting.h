#pragma once

// Taking back the posting of one month (反记账): its general-ledger rows, the posted mark of its
// audit results and the posting marks of its numbered vouchers, and the last closed month stepped
// back, all in one write-locked transaction: other workstations see all of it or none.

#include "common/lists/StoreResult.h"
#include "vouchers/common/VoucherMonth.h"

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::closing {

class MonthUnposting {
public:
    explicit MonthUnposting(db::Connection& connection) : m_connection(connection) {}

    // `month` is the month to close as the window showed it. Nothing changes when it fails (it
    // throws) or is refused (PeriodControl::kWrongMonth: another workstation closed or reopened a
    // month since).
    common::StoreResult run(const vouchers::VoucherMonth& month);

private:
    db::Connection& m_connection;
};

} // namespace qm::closing
