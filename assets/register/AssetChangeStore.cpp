#include "assets/register/AssetChangeStore.h"

#include "assets/common/AssetNumber.h"
#include "assets/register/AssetShareRows.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/error/Refusal.h"

namespace qm::assets {

void AssetChangeStore::save(const AssetChange& c, const QString& user)
{
    const QString number = AssetNumber::normalise(c.number);
    db::Transaction transaction(m_connection, db::Transaction::WriteLock);
    if (m_connection.query(QStringLiteral("SELECT BianHao FROM GDZCDJB WHERE BianHao = ?"), {number}).eof())
        throw error::Refusal(c.number + QStringLiteral(" 编号记录不存在,请检查！"));
    m_connection.execute(QStringLiteral("UPDATE GDZCDJB SET XiangMu = ?, CunFangDD = ?, BeiZhu = ?, ShiYongQK = ? WHERE BianHao = ?"),
                         {c.project, c.location.trimmed(), c.remark.trimmed(), c.useState, number});
    AssetShareRows::replace(m_connection, number, c.departments, c.accounts);
    const bool hasHistory =
        !m_connection.query(QStringLiteral("SELECT BianHao FROM GDZCbiandong WHERE BianHao = ? LIMIT 1"), {number}).eof();
    const QString insert = QStringLiteral(
        "INSERT INTO GDZCbiandong (BianHao, BianDongRQ, BianDongFF, CaoZuoYuan, XiangMu, CunFangDD, BuMen, KeMu, BeiZhu, "
        "ShiYongQK) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    if (!hasHistory) {
        m_connection.execute(insert, {number, QVariant(QMetaType(QMetaType::QDate)), c.method, c.registrar,
                                      c.loadedProject, c.loadedLocation.trimmed(), c.loaded.departments,
                                      c.loaded.accounts, c.loadedRemark.trimmed(), c.loaded.useState});
    }
    m_connection.execute(QStringLiteral("DELETE FROM GDZCbiandong WHERE BianHao = ? AND BianDongRQ = ?"), {number, c.date});
    m_connection.execute(insert, {number, c.date, c.method, user, c.project, c.location.trimmed(), c.now.departments,
                                  c.now.accounts, c.remark.trimmed(), c.now.useState});
    transaction.commit();
}

} // namespace qm::assets
