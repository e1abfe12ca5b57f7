#pragma once

#include "vouchers/common/VoucherStamp.h"

#include <QMap>
#include <QStringList>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

// Undoes what a depreciation voucher settled: its history rows (stamped with its number and a
// date of its month, whatever months they were run in) go, and each of their cards returns to
// where the earliest of its removed runs found it, with the workload of those months unlocked, so
// that the months can be run and vouchered again. A card disposed of since must first have its
// disposal taken back (disposedCards). Runs inside the caller's write-locked transaction.
class DepreciationUndo {
public:
    DepreciationUndo(db::Connection& connection, const VoucherStamp& stamp);

    // The distinct dates of depreciation run on the voucher's cards after its rows and not on it;
    // the undo would leave those runs standing on values it took back, so it must wait for them.
    int laterRuns();
    // The voucher's cards disposed of since (a disposal row): the run leaves disposed cards
    // alone, so a card set back would never be depreciated for those months again, and its
    // disposal may already have booked the depreciation taken back. Trimmed, in order.
    QStringList disposedCards();
    void run();

private:
    struct HistoryRow;
    // The voucher's rows by trimmed asset number, earliest run first.
    using CardRows = QMap<QString, QVector<HistoryRow>>;

    CardRows voucherRows();

    db::Connection& m_connection;
    VoucherStamp m_stamp;
};

} // namespace qm::vouchers
