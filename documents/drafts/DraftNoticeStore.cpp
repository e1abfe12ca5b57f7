#include "documents/drafts/DraftNoticeStore.h"

#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::documents {

QVector<DraftNotice> DraftNoticeStore::notices()
{
    QVector<DraftNotice> out;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT HPHM, HPJE, LoginUser, LoginDate FROM HPErrAsk "
                                                           "ORDER BY HPHM"));
         !rs.eof(); rs.moveNext())
        out << DraftNotice{rs.text(QStringLiteral("HPHM")), core::storedAmount(rs, QStringLiteral("HPJE")),
                           rs.text(QStringLiteral("LoginUser")), rs.date(QStringLiteral("LoginDate"))};
    return out;
}

bool DraftNoticeStore::add(const DraftNotice& notice)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (m_connection.query(QStringLiteral("SELECT HPHM FROM HPErrAsk WHERE HPHM = ?"), {notice.number}).recordCount() > 0)
        return false;
    m_connection.execute(QStringLiteral("INSERT INTO HPErrAsk (HPHM, HPJE, LoginUser, LoginDate) VALUES (?, ?, ?, ?)"),
                         {notice.number, notice.amount.toDouble(), notice.user, notice.date});
    tx.commit();
    return true;
}

void DraftNoticeStore::change(const DraftNotice& notice)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    m_connection.execute(QStringLiteral("UPDATE HPErrAsk SET HPJE = ?, LoginUser = ?, LoginDate = ? WHERE HPHM = ?"),
                         {notice.amount.toDouble(), notice.user, notice.date, notice.number});
    tx.commit();
}

void DraftNoticeStore::remove(const QString& number)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    m_connection.execute(QStringLiteral("DELETE FROM HPErrAsk WHERE HPHM = ?"), {number});
    tx.commit();
}

std::optional<QDate> DraftNoticeStore::noticeDate(const QString& number)
{
    db::RowSet rs = m_connection.query(QStringLiteral("SELECT LoginDate FROM HPErrAsk WHERE HPHM = ?"),
                                       {number.trimmed()});
    if (rs.eof())
        return std::nullopt;
    return rs.date(QStringLiteral("LoginDate"));
}

} // namespace qm::documents
