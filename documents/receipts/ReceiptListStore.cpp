/*
 * Reads receipts and acceptance bills for display and writes nothing. The receipt queries return
 * raw row sets read by column position, so the order of the SELECT columns is part of their
 * contract, while batchBills turns its rows into typed bills.
 */
#include "documents/receipts/ReceiptListStore.h"

#include "core/StoredAmount.h"
#include "platform/db/Connection.h"

#include <QDateTime>

namespace qm::documents {

db::RowSet ReceiptListStore::entryList()
{
    // The left joins keep a receipt without a transfer partner; its z.Name is then NULL.
    return m_connection.query(QStringLiteral(
        "SELECT r.PJHM, r.SDRQ, p.Name, r.SDKM, r.IsChenDui, r.ChenDuiBH, r.JinE, z.Name, r.ZFKM, r.XiFu, r.BeiZhu, "
        "r.LoginUser, r.LoginDate, r.IsPrint, r.SDDW, r.ZFDW, r.XJLL, r.MKJS FROM Receipt r "
        "LEFT JOIN IDWldw p ON p.ID = r.SDDW LEFT JOIN IDWldw z ON z.ID = r.ZFDW "
        "WHERE r.Flag = 0 AND r.ZF = 0 AND r.KuanXiangLB = 1 ORDER BY r.PJHM"));
}

// Statement and parameter are built in one place, so a stamp made from them covers exactly what
// byNumber reads. Void rows are found too, with ZF among the columns to tell them apart.
db::StampQuery ReceiptListStore::byNumberQuery(const QString& number)
{
    return {QStringLiteral("SELECT r.SDRQ, p.Name, r.SDKM, r.IsChenDui, r.ChenDuiBH, r.JinE, z.Name, r.ZFKM, r.XiFu, r.BeiZhu, "
                           "r.LoginUser, r.CerHM, r.ZF, r.IsPrint FROM Receipt r LEFT JOIN IDWldw p ON p.ID = r.SDDW "
                           "LEFT JOIN IDWldw z ON z.ID = r.ZFDW WHERE r.PJHM = ?"),
            {number}};
}

db::RowSet ReceiptListStore::byNumber(const QString& number)
{
    const db::StampQuery query = byNumberQuery(number);
    return m_connection.query(query.sql, query.params);
}

// A batch without bills gives an empty list.
AcceptanceBills ReceiptListStore::batchBills(const QString& batch)
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT ChuPiaoRQ, DaoQiRQ, PiaoHao, ChuPiaoR, FuKuanYH, JinE, BeiZhu FROM ChenDuiChild "
                       "WHERE ChenDuiBH = ? ORDER BY ChenDuiCBH"),
        {batch});
    AcceptanceBills bills;
    // The values follow the field order of AcceptanceBill, so the SELECT and this list must change
    // together.
    for (int i = 0; i < rs.recordCount(); ++i)
        bills.append({db::RowSet::toDateTime(rs.valueAt(i, 0)).date(), db::RowSet::toDateTime(rs.valueAt(i, 1)).date(),
                      db::RowSet::toText(rs.valueAt(i, 2)), db::RowSet::toText(rs.valueAt(i, 3)),
                      db::RowSet::toText(rs.valueAt(i, 4)), core::storedAmount(rs.valueAt(i, 5)),
                      db::RowSet::toText(rs.valueAt(i, 6))});
    return bills;
}

} // namespace qm::documents
