#pragma once

// The cash receipts an acceptance batch may go to: a payer's receipts that hold no bills yet.

#include "platform/db/RowSet.h"

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

class AcceptanceReceipts {
public:
    explicit AcceptanceReceipts(db::Connection& connection) : m_connection(connection) {}

    // The payer's cash receipts, neither void nor with bills, by number: PJHM, the payer's name,
    // its ID, JinE.
    db::RowSet withoutBills(int payer);

private:
    db::Connection& m_connection;
};

} // namespace qm::documents
