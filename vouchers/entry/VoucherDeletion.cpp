#include "vouchers/entry/VoucherDeletion.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "vouchers/posting/DepreciationUndo.h"

#include <QSet>

namespace qm::vouchers {

namespace {

// Cards whose addition the voucher recorded; `depreciated` picks those with history or without.
const QString kAdditions = QStringLiteral(
    "FROM GDZCDJB c WHERE c.PingZhengRQ >= ? AND c.PingZhengRQ < ? AND c.PingZhengHao = ? "
    "AND %1 EXISTS (SELECT 1 FROM GDZCzhejiu z WHERE trim(z.BianHao) = trim(c.BianHao))");

} // namespace

bool VoucherDeletion::hasDepreciationLine(const QString& voucherCondition, const QVariantList& params)
{
    return m_connection
               .query(QStringLiteral("SELECT 1 FROM CerGather g WHERE %1 AND EXISTS (SELECT 1 FROM CerDetail d "
                                     "JOIN GDZChskm k ON k.KeMuDM = d.ClassCate WHERE d.AutoNum = g.AutoNum) LIMIT 1")
                          .arg(voucherCondition),
                      params)
               .recordCount()
           > 0;
}

int VoucherDeletion::depreciationVouchersFrom()
{
    QSet<QString> named;   // "yyyymm-n": each voucher once
    QVector<std::pair<VoucherMonth, int>> vouchers;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT PingZhengHao, PingZhengRQ FROM GDZCzhejiu "
                                                           "WHERE PingZhengRQ >= ? AND PingZhengHao IS NOT NULL"),
                                            {m_target.cerDate});
         !rs.eof(); rs.moveNext()) {
        const VoucherMonth month = VoucherMonth::of(rs.date(QStringLiteral("PingZhengRQ")));
        const int number = rs.integer(QStringLiteral("PingZhengHao"));
        if (!named.contains(month.voucherReference(number))) {
            named.insert(month.voucherReference(number));
            vouchers.push_back({month, number});
        }
    }
    int count = 0;
    for (const auto& [month, number] : vouchers)
        if (hasDepreciationLine(QStringLiteral("g.CerID = ? AND g.CerDate >= ? AND g.CerDate < ?"),
                                {number, month.first(), month.end()}))
            ++count;
    return count;
}

bool VoucherDeletion::isDepreciationVoucher()
{
    const bool named = m_connection
                           .query(QStringLiteral("SELECT 1 FROM GDZCzhejiu WHERE ZheJiuRQ >= ? AND ZheJiuRQ < ? "
                                                 "AND PingZhengHao = ? LIMIT 1"),
                                  {m_target.cerDate, m_target.cerDate.addDays(1), m_target.cerID})
                           .recordCount()
                       > 0;
    return named && hasDepreciationLine(QStringLiteral("g.AutoNum = ?"), {m_target.autoNum});
}

VoucherDeletion::AssetAdditions VoucherDeletion::assetAdditions()
{
    const QVariantList params = {m_month.first(), m_month.end(), m_target.cerID};
    AssetAdditions a;
    a.releasable = m_connection.scalar(QStringLiteral("SELECT count(*) ") + kAdditions.arg(QStringLiteral("NOT")), params)
                       .toInt();
    a.depreciated = m_connection.scalar(QStringLiteral("SELECT count(*) ") + kAdditions.arg(QString()), params).toInt();
    return a;
}

VoucherDeletion::Outcome VoucherDeletion::execute(bool undoDepreciation, bool releaseAdditions)
{
    db::Transaction tx(m_connection);
    // The header goes first and only while the voucher is still unaudited and unposted, so an
    // audit elsewhere since the list was read stops the delete.
    if (m_connection.execute(QStringLiteral("DELETE FROM CerGather WHERE AutoNum = ? AND ShenHeFlag = 0 "
                                            "AND JiZhangFlag = 0"),
                             {m_target.autoNum})
        == 0) {
        const bool exists = m_connection.scalar(QStringLiteral("SELECT count(*) FROM CerGather WHERE AutoNum = ?"),
                                                {m_target.autoNum})
                                .toInt()
                            > 0;
        return exists ? Outcome::Audited : Outcome::Gone;
    }
    if (undoDepreciation)
        DepreciationUndo(m_connection, m_target.cerID, m_target.cerDate).run();
    if (releaseAdditions)
        m_connection.execute(QStringLiteral("UPDATE GDZCDJB SET PingZhengHao = NULL, PingZhengRQ = NULL, "
                                            "JiZhangYuan = NULL WHERE BianHao IN (SELECT c.BianHao ")
                                 + kAdditions.arg(QStringLiteral("NOT")) + u')',
                             {m_month.first(), m_month.end(), m_target.cerID});
    m_connection.execute(QStringLiteral("UPDATE Receipt SET Flag = 0, CerHM = '' WHERE CerHM = ?"),
                         {m_month.voucherReference(m_target.cerID)});
    // Its claims on outside staged rows go too: a pending one would mark the rows used by a
    // voucher that no longer exists, and the key may be taken again by the next voucher.
    m_connection.execute(QStringLiteral("DELETE FROM WBPZClaim WHERE AutoNum = ?"), {m_target.autoNum});
    m_connection.execute(QStringLiteral("DELETE FROM CerCheck WHERE CerMonth = ? AND CerID = ?"),
                         {m_month.auditKey(), m_target.cerID});
    m_connection.execute(QStringLiteral("DELETE FROM CerDetail WHERE AutoNum = ?"), {m_target.autoNum});
    tx.commit();
    return Outcome::Deleted;
}

} // namespace qm::vouchers
