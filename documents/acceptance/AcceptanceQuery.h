#pragma once

// The acceptance-bill query: the bills of every state under the query window's filters, and the
// correction of a bill's six descriptive fields. Amount, partners, state and release columns are
// never written here.

#include "common/lists/StoreResult.h"
#include "platform/db/RowSet.h"

#include <QDate>
#include <QString>

#include <optional>
#include <set>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

struct DateRange {
    QDate from;
    QDate to;
};

struct AcceptanceFilter {
    QString receivedFrom;              // 单位: the batch partner's name begins with it
    QString releasedTo;                // 出库单位: the release partner's name begins with it; empty: any
    std::optional<DateRange> issued;   // 出票日期
    std::optional<DateRange> due;      // 到期日期
    std::optional<DateRange> takenIn;  // 入库日期
    std::optional<DateRange> released; // 出库日期
    std::set<int> states;              // IsCK values; none or all four: any
};

struct BillCorrection {
    QString bill; // ChenDuiCBH
    QDate issued;
    QDate due;
    QString piaoHao;
    QString chuPiaoR;
    QString fuKuanYH;
    QString note;

    bool operator==(const BillCorrection&) const = default;
};

class AcceptanceQuery {
public:
    explicit AcceptanceQuery(db::Connection& connection) : m_connection(connection) {}

    // The fifteen columns of the grid: ChenDuiCBH, the batch partner's name, the release
    // partner's name, ChuPiaoRQ, DaoQiRQ, PiaoHao, ChuPiaoR, FuKuanYH, JinE, BeiZhu, LoginDate,
    // ZFUser, ZFDate, YongHu, ZFDW; ordered by the bill number.
    db::RowSet find(const AcceptanceFilter& filter);
    // The bill's six fields as stored now, as a correction begins on them; none when it is gone.
    std::optional<BillCorrection> fields(const QString& bill);
    // Writes the correction over the fields the window read as `read`: refused with
    // db::StaleRecord's text, nothing written, when the bill was changed or deleted meanwhile.
    common::StoreResult correct(const BillCorrection& read, const BillCorrection& correction);

private:
    db::Connection& m_connection;
};

} // namespace qm::documents
