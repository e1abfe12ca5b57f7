#pragma once

// The receipt query: receipts and refunds alike by number, payer, transfer partner and void
// state. Typed texts are taken literally ("%" and "_" are no wildcards); a box holding nothing
// but blanks adds no condition.

#include "platform/db/RowSet.h"

#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

struct ReceiptQueryFilter {
    QString number;   // anywhere in PJHM
    QString payer;    // beginning of the payer's name
    QString transfer; // beginning of the transfer partner's name
    bool voided = false;
};

class ReceiptQuery {
public:
    // The result's columns, in order.
    enum Field {
        kNumber,
        kDate,
        kPayer,
        kPayerName,
        kPayerAccount,
        kHasBills,
        kBatch,
        kAmount,
        kTransfer,
        kTransferName,
        kTransferAccount,
        kXiFu,
        kNote,
        kUser,
        kLoginDate,
        kPrinted,
        kVoid,
        kFlag,
        kVoucher
    };

    explicit ReceiptQuery(db::Connection& connection) : m_connection(connection) {}

    db::RowSet search(const ReceiptQueryFilter& filter);

private:
    db::Connection& m_connection;
};

} // namespace qm::documents
