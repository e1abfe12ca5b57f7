#pragma once

#include "platform/db/ReadStamp.h"
#include "vouchers/common/VoucherStamp.h"

#include <QDate>
#include <QStringList>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

// The voucher to delete: its key, number and date, and the voucher as the window showed it
// (VoucherAsRead), which the delete compares under the lock.
struct DeletionTarget {
    int autoNum = 0;
    int cerID = 0;
    QDate cerDate;
    db::ReadStamp shown;
};

// The data work of deleting a voucher: the checks of its links to the fixed assets, and the
// delete itself, which in one transaction undoes its depreciation when asked, releases the asset
// additions and disposals, receipts and outside staged-row claims it recorded, and removes its
// audit results, lines and header.
// Asset links match a voucher by its number and month.
class VoucherDeletion {
public:
    VoucherDeletion(db::Connection& connection, const DeletionTarget& target)
        : m_connection(connection), m_target(target), m_month(VoucherMonth::of(target.cerDate)), m_stamp{target.cerID, m_month}
    {
    }

    // The depreciation vouchers dated from this voucher's date on, this one included when it is
    // one: the depreciation history rows of those dates that name a voucher with a line on a
    // depreciation expense account.
    int depreciationVouchersFrom();
    // The voucher is a depreciation voucher: history rows carry its number with a date of its
    // month, and it has a line on a depreciation expense account.
    bool isDepreciationVoucher();

    // What stands in the way of the delete: `later` is the number of later depreciation vouchers
    // (of an ordinary voucher: those of the months after the first month counted from its date)
    // or later runs on its cards (of a depreciation voucher) that must go first; 0 lets it go.
    struct DepreciationLink {
        bool depreciation = false;
        int later = 0;
        QStringList disposed; // of a depreciation voucher: its cards disposed of since
    };
    DepreciationLink depreciationLink();

    // Asset cards whose addition this voucher recorded: those never depreciated (their stamp can
    // be released) and those already depreciated.
    struct AssetAdditions {
        int releasable = 0;
        int depreciated = 0;

        bool operator==(const AssetAdditions&) const = default;
    };
    AssetAdditions assetAdditions();

    static QString disposedMessage(const QStringList& cards);
    static QString depreciatedAdditionsMessage(); // the additions are all depreciated
    static QString additionsMovedMessage();       // they changed since the question

    enum class Outcome { Deleted, Audited, Gone, Moved, LaterDepreciation, DisposedCards, DepreciatedAdditions, AdditionsMoved };
    // Deletes the voucher, releasing the asset additions `confirmed` (those the user agreed to
    // release, as counted then), unless under the lock: it was audited, posted or deleted
    // meanwhile; it changed otherwise since the window showed it (Moved); later depreciation was written (laterFound() tells how
    // much); a card of its depreciation has a disposal (disposedFound() names them); or its additions are all depreciated or are
    // no longer those confirmed. Then nothing changes. DbError leaves everything rolled back.
    Outcome execute(bool undoDepreciation, const AssetAdditions& confirmed);
    // A voucher that recorded no asset additions.
    Outcome execute(bool undoDepreciation) { return execute(undoDepreciation, AssetAdditions()); }
    int laterFound() const { return m_later; }
    const QStringList& disposedFound() const { return m_disposed; }

private:
    // Why the voucher, no longer as shown, is left alone: audited or posted, deleted, or moved.
    Outcome movedOutcome();
    bool hasDepreciationLine(const QString& voucherCondition, const QVariantList& params);
    // The month of each depreciation voucher counted by depreciationVouchersFrom().
    QVector<VoucherMonth> depreciationVoucherMonths();

    db::Connection& m_connection;
    DeletionTarget m_target;
    VoucherMonth m_month;
    VoucherStamp m_stamp;
    int m_later = 0;
    QStringList m_disposed;
};

} // namespace qm::vouchers
