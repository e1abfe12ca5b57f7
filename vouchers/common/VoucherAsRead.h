#pragma once

// A stored voucher as a window read it: its header and the columns of its lines that the sheet
// shows and an edit writes back, stamped (db::ReadStamp) when the window shows the voucher and
// compared again by VoucherWriter::edit under the write lock. A bank reconciliation mark is left
// out: the writer carries it over from the lines as they stand under the lock.

#include "platform/db/ReadStamp.h"

#include <QList>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

class VoucherAsRead {
public:
    static QList<db::StampQuery> queries(db::Connection& connection, int autoNum);
    static db::ReadStamp of(db::Connection& connection, int autoNum)
    {
        return db::ReadStamp::of(connection, queries(connection, autoNum));
    }
};

} // namespace qm::vouchers
