#pragma once

#include "platform/db/Connection.h"
#include "platform/testing/LockedWrites.h"

#include <QDate>
#include <QString>

namespace qm::documents::testing {

// One Receipt row as another window or user left it: a receipt of partner 1 dated 2024-03-20
// unless told otherwise.
struct ReceiptRow {
    const char* number;
    int kind = 1; // KuanXiangLB
    int payer = 1;
    const char* date = "2024-03-20";
    const char* amount = "100";
    int printed = 0;          // IsPrint
    int voided = 0;           // ZF
    const char* voucher = ""; // CerHM
    int noVoucher = 0;        // MKJS
    int bills = 0;            // IsChenDui
    int transfer = 0;         // ZFDW
};

inline void insertReceiptRow(db::Connection& db, const ReceiptRow& r)
{
    qm::testing::locked(db).execute(
        QStringLiteral("INSERT INTO Receipt (PJHM, KuanXiangLB, SDDW, SDRQ, JinE, IsPrint, ZF, CerHM, Flag, MKJS, "
                       "IsChenDui, ZFDW, SDKM, ZFKM, XiFu, BeiZhu, LoginUser) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '1122-1', '1001', '货款', '备注', '出纳甲')"),
        {QString::fromUtf8(r.number), r.kind, r.payer, QDate::fromString(QString::fromLatin1(r.date), Qt::ISODate),
         QString::fromLatin1(r.amount).toDouble(), r.printed, r.voided, QString::fromUtf8(r.voucher), *r.voucher ? 1 : 0,
         r.noVoucher, r.bills, r.transfer});
}

} // namespace qm::documents::testing
