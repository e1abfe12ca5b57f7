/*
 * Reads and writes the HPErrAsk rows, keyed by draft number. Each write opens a transaction with
 * the write lock, checks the stored state inside it and commits last, so the check still holds
 * when the write happens. Leaving before the commit, by return or by exception, writes nothing.
 */
#include "documents/drafts/DraftNoticeStore.h"

#include "common/lists/StaleRefusal.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"

namespace qm::documents {

namespace {

// Callers append their own clause, which must start with a space. noticesOf() reads all four
// columns by name.
const QString kNoticeColumns = QStringLiteral("SELECT HPHM, HPJE, LoginUser, LoginDate FROM HPErrAsk");

QVector<DraftNotice> noticesOf(db::RowSet rs)
{
    QVector<DraftNotice> out;
    for (; !rs.eof(); rs.moveNext())
        out << DraftNotice{rs.text(QStringLiteral("HPHM")), core::storedAmount(rs, QStringLiteral("HPJE")),
                           rs.text(QStringLiteral("LoginUser")), rs.date(QStringLiteral("LoginDate"))};
    return out;
}

// Under the write lock: the notice still holds what the window read.
void requireAsRead(db::Connection& connection, const DraftNotice& read)
{
    // Reads through noticesOf() like notices() does, so both sides of the comparison were
    // converted in the same way.
    const QVector<DraftNotice> now =
        noticesOf(connection.query(kNoticeColumns + QStringLiteral(" WHERE HPHM = ?"), {read.number}));
    // No row means the notice was deleted meanwhile. Otherwise all four fields must match: an
    // amount read as 1000 and now stored as 1200 counts as moved.
    if (now.size() != 1 || now.constFirst() != read)
        throw db::StaleRecord();
}

} // namespace

QVector<DraftNotice> DraftNoticeStore::notices()
{
    return noticesOf(m_connection.query(kNoticeColumns + QStringLiteral(" ORDER BY HPHM")));
}

common::StoreResult DraftNoticeStore::add(const DraftNotice& notice)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Looked up under the lock, so two windows adding the same number cannot both find it free.
    if (m_connection.query(QStringLiteral("SELECT HPHM FROM HPErrAsk WHERE HPHM = ?"), {notice.number}).recordCount() > 0)
        return common::StoreResult::refused(QStringLiteral("票据号码已存在!"));
    m_connection.execute(QStringLiteral("INSERT INTO HPErrAsk (HPHM, HPJE, LoginUser, LoginDate) VALUES (?, ?, ?, ?)"),
                         {notice.number, notice.amount.toDouble(), notice.user, notice.date});
    tx.commit();
    return common::StoreResult::done();
}

common::StoreResult DraftNoticeStore::change(const DraftNotice& read, const DraftNotice& notice)
{
    // The StaleRecord thrown inside becomes the refusal that is returned.
    return common::refusedWhenMoved([&] {
        db::Transaction tx(m_connection, db::Transaction::WriteLock);
        requireAsRead(m_connection, read);
        // The row is found by read.number; notice.number is not used, so a change cannot renumber
        // a notice.
        m_connection.execute(QStringLiteral("UPDATE HPErrAsk SET HPJE = ?, LoginUser = ?, LoginDate = ? WHERE HPHM = ?"),
                             {notice.amount.toDouble(), notice.user, notice.date, read.number});
        tx.commit();
    });
}

common::StoreResult DraftNoticeStore::remove(const DraftNotice& read)
{
    return common::refusedWhenMoved([&] {
        db::Transaction tx(m_connection, db::Transaction::WriteLock);
        requireAsRead(m_connection, read);
        m_connection.execute(QStringLiteral("DELETE FROM HPErrAsk WHERE HPHM = ?"), {read.number});
        tx.commit();
    });
}

std::optional<QDate> DraftNoticeStore::noticeDate(const QString& number)
{
    // Only the number asked for is trimmed, not the stored one.
    db::RowSet rs = m_connection.query(QStringLiteral("SELECT LoginDate FROM HPErrAsk WHERE HPHM = ?"), {number.trimmed()});
    if (rs.eof())
        return std::nullopt;
    return rs.date(QStringLiteral("LoginDate"));
}

} // namespace qm::documents
