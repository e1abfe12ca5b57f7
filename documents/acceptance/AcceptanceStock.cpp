/*
 * Lists the bills of the release window, releases them and deletes the bills of a void receipt's
 * batch. requireInStock() is a check without a lock, so its answer can be outdated by the time
 * release() runs; release() therefore tests the state again in its UPDATE. IsCK carries the state:
 * 0 is in stock, and a release stores the number of its ReleaseWay.
 */
#include "documents/acceptance/AcceptanceStock.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QDateTime>

namespace qm::documents {

QString AcceptanceStock::marker(ReleaseWay way)
{
    switch (way) {
    case ReleaseWay::Transfer: return QStringLiteral("<转让>");
    case ReleaseWay::Discount: return QStringLiteral("<贴现>");
    case ReleaseWay::Payment: break;
    }
    // Payment leaves the switch by break and gets its marker here, which also gives every path a
    // return value.
    return QStringLiteral("<解付>");
}

QString AcceptanceStock::releasedText(const QString& billNumber)
{
    return QStringLiteral("承兑编号 [") + billNumber + QStringLiteral("] 已出库,不能再出库!");
}

QString AcceptanceStock::batchOf(const QString& billNumber)
{
    // A number shorter than ten characters comes back whole.
    return billNumber.left(10);
}

db::RowSet AcceptanceStock::listed()
{
    // The void receipts are tested by IN rather than joined, so a batch with several of them still
    // lists each bill once.
    return m_connection.query(QStringLiteral(
        "SELECT c.ChenDuiCBH, w.Name, c.ChuPiaoRQ, c.DaoQiRQ, c.PiaoHao, c.ChuPiaoR, c.FuKuanYH, c.JinE, c.BeiZhu, "
        "c.IsCK FROM ChenDuiChild c INNER JOIN ChenDuiMain m ON m.ChenDuiBH = c.ChenDuiBH "
        "LEFT JOIN IDWldw w ON w.ID = m.YongHu "
        "WHERE c.IsCK = 0 OR c.ChenDuiBH IN (SELECT r.ChenDuiBH FROM Receipt r WHERE r.ZF = 1) "
        "ORDER BY c.ChenDuiCBH"));
}

common::StoreResult AcceptanceStock::requireInStock(const QStringList& bills)
{
    for (const QString& bill : bills) {
        const QVariant state = m_connection.scalar(QStringLiteral("SELECT IsCK FROM ChenDuiChild WHERE ChenDuiCBH = ?"), {bill});
        // A null state is refused like a nonzero one.
        if (state.isNull() || state.toInt() != 0)
            return common::StoreResult::refused(releasedText(bill));
    }
    return common::StoreResult::done();
}

common::StoreResult AcceptanceStock::release(const QStringList& bills, ReleaseWay way, const ReleaseTarget& target)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    for (const QString& bill : bills) {
        // "AND IsCK = 0" makes the check and the change one step. The marker goes before the
        // existing note, whose trailing spaces are cut: "abc  " released by transfer becomes
        // "<转让>abc".
        const int changed = m_connection.execute(
            QStringLiteral("UPDATE ChenDuiChild SET IsCK = ?, ZFDW = ?, ZFUser = ?, ZFDate = ?, "
                           "BeiZhu = ? || RTRIM(COALESCE(BeiZhu, '')) WHERE ChenDuiCBH = ? AND IsCK = 0"),
            {static_cast<int>(way), target.partner, target.user, QDateTime(target.businessDate, QTime()), marker(way), bill});
        // A bill listed twice also ends here, because its first UPDATE has already moved IsCK off
        // 0. Returning without commit gives up the releases made earlier in the loop.
        if (changed != 1)
            return common::StoreResult::refused(releasedText(bill));
    }
    tx.commit();
    return common::StoreResult::done();
}

std::optional<QString> AcceptanceStock::voidReceiptOf(const QString& batch)
{
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT PJHM FROM Receipt WHERE ChenDuiBH = ? AND ZF = 1 ORDER BY PJHM"), {batch});
    if (rs.recordCount() == 0)
        return std::nullopt;
    return db::RowSet::toText(rs.valueAt(0, 0));
}

int AcceptanceStock::deleteBills(const QString& batch)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The result is 0 both when no void receipt holds the batch and when the batch has no bills
    // left.
    const int deleted = m_connection.execute(QStringLiteral("DELETE FROM ChenDuiChild WHERE ChenDuiBH = ? AND EXISTS "
                                                            "(SELECT 1 FROM Receipt WHERE ChenDuiBH = ? AND ZF = 1)"),
                                             {batch, batch});
    tx.commit();
    return deleted;
}

} // namespace qm::documents
