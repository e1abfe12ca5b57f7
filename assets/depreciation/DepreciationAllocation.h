#pragma once

// The month's depreciation split for its voucher: each chosen depreciation row over its asset's
// departments and expense accounts (each share rounded once, halves to even, no residue placed),
// the summary by department with its subtotals and total, and the voucher lines, debits by
// department first, then the credits of the accumulated-depreciation accounts, summed up as
// "计提折旧". Everything stays in memory until the voucher is written; the settlement then gives
// each row the sum of its shares.

#include "assets/common/AssetCondition.h"
#include "assets/common/ClassificationTree.h"
#include "common/lists/StoreResult.h"
#include "core/Money.h"
#include "vouchers/common/VoucherDraft.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>
#include <vector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

using DimensionPairs = QVector<vouchers::DimensionValue>;

// The pairs of a field list and an ID list (each item followed by ","; a list without a comma is
// one item): none when both are blank; refused (nullopt) when the lists differ in length, an item
// is empty or an ID is no whole number.
std::optional<DimensionPairs> splitDimensionPairs(const QString& fields, const QString& ids);

// One depreciation row as the allocation read it, with the sum of its shares.
struct AllocatedRow {
    QString number;          // as stored
    QVariant runDate;        // ZheJiuRQ as stored
    QVariant stampNumber;    // PingZhengHao as read: Null, or a voucher that no longer exists
    QVariant stampDate;      // PingZhengRQ as read
    core::Money stored;      // ZheJiuJE
    core::Money accumulated; // LJZJ
    core::Money net;         // JZ
    core::Money allocated;   // the sum of its rounded shares
    // ZheJiuJE, LJZJ and JZ as stored, for the settlement's comparison.
    QVariant storedRead;
    QVariant accumulatedRead;
    QVariant netRead;
};

struct SummaryRow {
    enum Kind { Detail, Subtotal, Total };
    Kind kind = Detail;
    QString department; // column 0 as shown: blank below a department's first row
    QString method;
    QString expenseCode;
    QString expenseName;
    QString depreciationCode;
    core::Money amount;
    core::Money cost;
    core::Quantity monthWorkload;
    core::Quantity totalWorkload;
    bool plainWorkload = true; // the workloads shown as plain numbers, else "0.00"
    QString dimensionNames;
};

struct AllocationLine {
    vouchers::VoucherLineDraft draft;
    QString accountName;
    QString dimensionNames;
    QString fields;
    QString ids;
};

struct Allocation {
    std::vector<AllocatedRow> rows;
    std::vector<SummaryRow> summary;
    std::vector<AllocationLine> lines;
    core::Money total;

    bool empty() const { return rows.empty(); }
    std::vector<vouchers::VoucherLineDraft> drafts() const;
};

class DepreciationAllocation {
public:
    static QString faultyShares(const QString& number); // the asset's departments or accounts
    static QString noneFound();
    // The summary of the credit lines (the accumulated-depreciation accounts).
    static QString creditSummary();

    DepreciationAllocation(db::Connection& connection, QStringList methodNames)
        : m_connection(connection), m_methodNames(std::move(methodNames))
    {
    }

    // The depreciation rows of the leaf that meet the condition; a refusal names every asset whose
    // shares cannot be booked and every row whose voucher still exists. No row: an empty
    // allocation.
    struct Outcome {
        common::StoreResult result;
        Allocation allocation;
    };
    // `progress` hears of each selected row split.
    Outcome allocate(const TreeChoice& choice, const AssetCondition& condition,
                     const std::function<void(int worked, int total)>& progress = {});

private:
    db::Connection& m_connection;
    QStringList m_methodNames;
};

} // namespace qm::assets
