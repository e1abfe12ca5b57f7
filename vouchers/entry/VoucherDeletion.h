#pragma once

#include "vouchers/common/VoucherMonth.h"

#include <QDate>

namespace qm::db {
class Connection;
}

namespace qm::vouchers {

// The voucher to delete: its key, number and date.
struct DeletionTarget {
    int autoNum = 0;
    int cerID = 0;
    QDate cerDate;
};

// The data work of deleting a voucher: the checks of its links to the fixed assets, and the
// delete itself, which in one transaction undoes the month's depreciation when asked, releases
// the asset additions, receipts and outside staged-row claims it recorded, and removes its audit
// results, lines and header.
// Asset links match a voucher by its number and month.
class VoucherDeletion {
public:
    VoucherDeletion(db::Connection& connection, const DeletionTarget& target)
        : m_connection(connection), m_target(target), m_month(VoucherMonth::of(target.cerDate))
    {
    }

    // The depreciation vouchers dated from this voucher's date on, this one included when it is
    // one: the depreciation history rows of those dates that name a voucher with a line on a
    // depreciation expense account.
    int depreciationVouchersFrom();
    // The voucher is its day's depreciation voucher: a history row of that day names it, and it
    // has a line on a depreciation expense account.
    bool isDepreciationVoucher();

    // Asset cards whose addition this voucher recorded: those never depreciated (their stamp can
    // be released) and those already depreciated.
    struct AssetAdditions {
        int releasable = 0;
        int depreciated = 0;
    };
    AssetAdditions assetAdditions();

    enum class Outcome { Deleted, Audited, Gone };
    // Deletes the voucher, unless it was audited, posted or deleted meanwhile (nothing changes).
    // DbError leaves everything rolled back.
    Outcome execute(bool undoDepreciation, bool releaseAdditions);

private:
    bool hasDepreciationLine(const QString& voucherCondition, const QVariantList& params);

    db::Connection& m_connection;
    DeletionTarget m_target;
    VoucherMonth m_month;
};

} // namespace qm::vouchers
