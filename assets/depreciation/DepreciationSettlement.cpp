#include "assets/depreciation/DepreciationSettlement.h"

#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/error/Refusal.h"

#include <QHash>

namespace qm::assets {

QString DepreciationSettlement::movedMessage()
{
    return QStringLiteral("所选折旧记录已被修改，请重新生成凭证。");
}

void DepreciationSettlement::settle(const std::vector<AllocatedRow>& rows, const vouchers::WriteResult& written,
                                    const Progress& progress)
{
    QHash<QString, core::Money> cardMoves;
    QStringList cardOrder;
    const int total = static_cast<int>(rows.size());
    int worked = 0;
    for (const AllocatedRow& row : rows) {
        const core::Money d = row.allocated - row.stored;
        QString sql = QStringLiteral("UPDATE GDZCzhejiu SET PingZhengRQ = ?, JiZhangYuan = ?, PingZhengHao = ?, ZheJiuJE = ?, "
                                     "LJZJ = ?, JZ = ? WHERE BianHao = ? AND ZheJiuRQ = ? AND ");
        QVariantList params{written.cerDate, m_user, written.cerID, row.allocated.toDouble(), (row.accumulated + d).toDouble(),
                            (row.net - d).toDouble(), row.number, row.runDate};
        if (row.stampNumber.isNull()) {
            sql += QStringLiteral("PingZhengHao IS NULL");
        } else {
            sql += QStringLiteral("PingZhengHao = ? AND PingZhengRQ = ?");
            params << row.stampNumber << row.stampDate;
        }
        if (m_connection.execute(sql, params) != 1)
            throw error::Refusal(movedMessage());
        if (!d.isZero()) {
            if (!cardMoves.contains(row.number))
                cardOrder << row.number;
            cardMoves[row.number] += d;
        }
        if (progress)
            progress(++worked, total);
    }
    if (cardOrder.isEmpty())
        return;
    // The cards as they stand under the lock; each moves only from the values read here.
    QHash<QString, std::pair<QVariant, QVariant>> cards;
    for (db::RowSet r = m_connection.query(QStringLiteral("SELECT BianHao, LeiJiZJ, JingZhi FROM GDZCDJB")); !r.eof(); r.moveNext())
        cards.insert(r.text(QStringLiteral("BianHao")), {r.value(QStringLiteral("LeiJiZJ")), r.value(QStringLiteral("JingZhi"))});
    for (const QString& number : cardOrder) {
        const auto it = cards.constFind(number);
        if (it == cards.constEnd())
            throw error::Refusal(movedMessage());
        const core::Money d = cardMoves.value(number);
        const core::Money accumulated = core::storedAmount(it->first) + d;
        const core::Money net = core::storedAmount(it->second) - d;
        const int changed = m_connection.execute(
            QStringLiteral("UPDATE GDZCDJB SET LeiJiZJ = ?, JingZhi = ? WHERE BianHao = ? AND LeiJiZJ = ? AND JingZhi = ?"),
            {accumulated.toDouble(), net.toDouble(), number, it->first, it->second});
        if (changed != 1)
            throw error::Refusal(movedMessage());
    }
}

} // namespace qm::assets
