#pragma once

// The bills of the release window: the list (bills in stock and every bill of a batch whose
// receipt is void), their release by one of the three ways, and the delete of a void receipt's
// batch. Bill numbers come from the list; each write re-checks the bill's stock state itself, so
// a bill released on another workstation since the list was read is never released twice.

#include "common/lists/StoreResult.h"
#include "platform/db/RowSet.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

enum class ReleaseWay { Transfer = 1, Discount = 2, Payment = 3 };

struct ReleaseTarget {
    int partner = 0; // 出库单位
    QString user;
    QDate businessDate;
};

class AcceptanceStock {
public:
    explicit AcceptanceStock(db::Connection& connection) : m_connection(connection) {}

    // "<转让>", "<贴现>", "<解付>".
    static QString marker(ReleaseWay way);
    // "承兑编号 [" + number + "] 已出库,不能再出库!"
    static QString releasedText(const QString& billNumber);
    // The first ten characters of a bill number.
    static QString batchOf(const QString& billNumber);

    // ChenDuiCBH, Name (the batch's partner), ChuPiaoRQ, DaoQiRQ, PiaoHao, ChuPiaoR, FuKuanYH,
    // JinE, BeiZhu, IsCK, ordered by the bill number.
    db::RowSet listed();
    // Refused with releasedText for the first of `bills` that is not in stock.
    common::StoreResult requireInStock(const QStringList& bills);
    // Releases the bills in one transaction; a bill not in stock refuses the whole release.
    common::StoreResult release(const QStringList& bills, ReleaseWay way, const ReleaseTarget& target);

    // The number of a void receipt that holds the batch; none while its receipt is live.
    std::optional<QString> voidReceiptOf(const QString& batch);
    // Deletes every bill of the batch, in one statement that holds only while a void receipt
    // holds the batch; the batch row stays. The number of bills deleted.
    int deleteBills(const QString& batch);

private:
    db::Connection& m_connection;
};

} // namespace qm::documents
