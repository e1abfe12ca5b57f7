#pragma once

// The one writer of acceptance-bill batches, for the intake window and the receipt entry. It works
// inside the caller's write-locked transaction (db::Transaction::WriteLock), which serialises the
// writers of every workstation: the number read there stays the caller's until it commits.

#include "common/lists/StoreResult.h"
#include "documents/acceptance/AcceptanceBill.h"

#include <QDate>
#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

// Who enters a batch, and when: the partner the bills came from, the user's display name, the
// business date.
struct AcceptanceBatchOrigin {
    int partner = 0;
    QString user;
    QDate businessDate;
};

class AcceptanceBatchWriter {
public:
    static const QString kSerialsUsedUp; // "本月承兑批号已用完!"
    static const QString kReceiptTaken;  // "所选收据已作废或已有承兑汇票,不能入库!"
    static const QString kSumDiffers;    // "汇票金额合计与收据金额不符!"
    static constexpr int kMaxSerial = 9999;

    explicit AcceptanceBatchWriter(db::Connection& connection);

    // "CD" + yy + mm of the business date.
    static QString prefix(const QDate& businessDate);
    // A bill's number: the batch number followed by its position from 1, without leading zeros.
    static QString billNumber(const QString& batch, int position);
    // The bills add up to the receipt's amount, to the fen.
    static bool sumMatches(const AcceptanceBills& bills, core::Money receiptAmount);

    // The next batch number of the business date's month; refused with kSerialsUsedUp past 9999.
    common::StoreValue<QString> NextBatchNumber(const QDate& businessDate);
    // Numbers the batch, inserts it and its bills in their order, and yields its number; refused,
    // nothing written, as NextBatchNumber.
    common::StoreValue<QString> insertBatch(const AcceptanceBatchOrigin& origin, const AcceptanceBills& bills);
    // Gives the batch to the receipt `receipt`: only a live receipt (not void, no batch yet) of the
    // payer `payer`. False when no such receipt was marked.
    bool markReceipt(const QString& receipt, int payer, const QString& batch);

    // The whole intake in one write-locked transaction: the bills must add up to the amount the
    // picker read and to the receipt's amount stored now, then the batch, its bills and the
    // receipt's mark go together or not at all. Yields the batch number; refused with the sum, the
    // receipt no longer free or the serials used up.
    common::StoreValue<QString> takeIn(const AcceptanceBatchOrigin& origin, const QString& receipt, core::Money receiptAmount,
                                       const AcceptanceBills& bills);

private:
    void requireTransaction() const;

    db::Connection& m_connection;
};

} // namespace qm::documents
