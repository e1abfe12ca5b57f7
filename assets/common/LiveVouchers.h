#pragma once

// Which stamped vouchers still exist. The voucher stamp of an asset record (card, disposal or
// depreciation row) is PingZhengHao, the voucher's number, and PingZhengRQ, its date. A stamped
// record is vouchered again only once its voucher (that number in that month) no longer exists;
// otherwise the voucher would be booked twice.

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

class LiveVouchers {
public:
    // Reads the numbers of the stored vouchers once.
    explicit LiveVouchers(db::Connection& connection);

    // The stamped voucher's number while that voucher exists; none for an unstamped record or a
    // voucher that is gone.
    std::optional<int> liveVoucher(const QVariant& stampNumber, const QVariant& stampDate) const;
    // "[<number>] 已生成 <n> 号凭证，请先删除该凭证。"
    static QString stillVouchered(const QString& number, int cerID);

private:
    static QString key(int cerID, const QVariant& date);

    QSet<QString> m_vouchers;
};

} // namespace qm::assets
