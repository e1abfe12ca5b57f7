#pragma once

// A bank draft's register row as a voucher line read it when its number was typed: the details
// the sheet shows, among them the inquiry that an edit records on the draft, and the draft's state
// with its discount and payment columns, which the edit sets back to "未到期"; stamped
// (db::ReadStamp) from the same answer and compared by VoucherWriter::edit under the write lock, so
// that a state another window set meanwhile is never overwritten.

#include "platform/db/ReadStamp.h"

#include <QList>
#include <QString>

namespace qm::vouchers {

class DraftAsRead {
public:
    // The read of the details, its condition to follow ("XH = ?", "HuiPiaoHM = ?").
    static QString select();
    static QList<db::StampQuery> queries(int serial) { return {{select() + QStringLiteral("XH = ?"), {serial}}}; }
};

} // namespace qm::vouchers
