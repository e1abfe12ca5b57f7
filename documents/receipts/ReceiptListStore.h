#pragma once

// What the receipt windows read to show: the entry list, one receipt by number for voiding and
// the bills of a stored batch.

#include "documents/acceptance/AcceptanceBill.h"
#include "platform/db/ReadStamp.h"
#include "platform/db/RowSet.h"

#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

class ReceiptListStore {
public:
    explicit ReceiptListStore(db::Connection& connection) : m_connection(connection) {}

    // The cash receipts neither void nor refunds, by number: PJHM, SDRQ, the payer's name, SDKM,
    // IsChenDui, ChenDuiBH, JinE, the transfer partner's name, ZFKM, XiFu, BeiZhu, LoginUser,
    // LoginDate, IsPrint, SDDW, ZFDW, XJLL, MKJS.
    db::RowSet entryList();
    // Any row of that number, a refund too: SDRQ, the payer's name, SDKM, IsChenDui, ChenDuiBH,
    // JinE, the transfer partner's name, ZFKM, XiFu, BeiZhu, LoginUser, CerHM, ZF, IsPrint.
    db::RowSet byNumber(const QString& number);
    // The statement of byNumber, for a stamp of what it showed (db::ReadStamp).
    static db::StampQuery byNumberQuery(const QString& number);
    // The bills of a batch, in the order they were numbered.
    AcceptanceBills batchBills(const QString& batch);

private:
    db::Connection& m_connection;
};

} // namespace qm::documents
