#include "documents/drafts/DraftNoticeStore.h"

#include "core/StoredAmount.h"
#include "platform/db/Connection.h"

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
    if (m_connection.query(QStringLiteral("SELECT HPHM FROM HPErrAsk WHERE HPHM = ?"), {notice.number}).recordCount() > 0)
        return false;
    m_connection.execute(QStringLiteral("INSERT INTO HPErrAsk (HPHM, HPJE, LoginUser, LoginDate) VALUES (?, ?, ?, ?)"),
                         {notice.number, notice.amount.toDouble(), notice.user, notice.date});
    return true;
}

void DraftNoticeStore::change(const DraftNotice& notice)
{
    m_connection.execute(QStringLiteral("UPDATE HPErrAsk SET HPJE = ?, LoginUser = ?, LoginDate = ? WHERE HPHM = ?"),
                         {notice.amount.toDouble(), notice.user, notice.date, notice.number});
}

void DraftNoticeStore::remove(const QString& number)
{
    m_connection.execute(QStringLiteral("DELETE FROM HPErrAsk WHERE HPHM = ?"), {number});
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
