/*
 * Marks the source records of a movement voucher with its number, date and user, and refuses when
 * they changed since the lines were built. stamp() first has requireSources() compare each record
 * with the database, then runs keyed updates whose row counts must match the number of records. A
 * refusal carries a message asking the user to generate the voucher again.
 */
#include "assets/movement/MovementStamps.h"

#include "platform/db/Connection.h"
#include "platform/db/KeyedUpdate.h"

#include <QHash>

namespace qm::assets {

QString MovementStamps::movedMessage()
{
    return QStringLiteral("所选记录已被修改，请重新生成凭证。");
}

// Puts the trimmed number in front, so " 0012 " gives "[0012] " and then the general message.
QString MovementStamps::movedMessage(const QString& number)
{
    return u'[' + number.trimmed() + QStringLiteral("] ") + movedMessage();
}

// Compares the whole source row, not just the stamp, so a difference in any selected column
// refuses. A record no longer found by the query counts as changed too. The first mismatch ends
// the check and is named in the message.
common::StoreResult MovementStamps::requireSources(MovementKind kind, const std::vector<MovementRecord>& records)
{
    QHash<QString, QVariantList> now;
    for (db::RowSet r = m_connection.query(MovementVoucherLines::sourceSql(kind)); !r.eof(); r.moveNext())
        now.insert(r.text(QStringLiteral("BianHao")), QVariantList(r.row(r.position())));
    for (const MovementRecord& r : records) {
        const auto it = now.constFind(r.number);
        if (it == now.constEnd() || *it != r.source)
            return common::StoreResult::refused(movedMessage(r.number));
    }
    return common::StoreResult::done();
}

common::StoreResult MovementStamps::stamp(MovementKind kind, const std::vector<MovementRecord>& records,
                                          const vouchers::WriteResult& written)
{
    if (common::StoreResult sources = requireSources(kind, records); !sources)
        return sources;
    const db::KeyedUpdate::Column number{QStringLiteral("BianHao"), QStringLiteral("VARCHAR(50)")};
    const db::KeyedUpdate::Column stampNumber{QStringLiteral("PingZhengHao"), QStringLiteral("INTEGER")};
    const db::KeyedUpdate::Column stampDate{QStringLiteral("PingZhengRQ"), QStringLiteral("TIMESTAMP")};
    const db::KeyedUpdate::Column user{QStringLiteral("JiZhangYuan"), QStringLiteral("VARCHAR(100)")};
    const bool decreases = kind == MovementKind::Decreases;
    db::KeyedUpdate stamps(m_connection, decreases ? QStringLiteral("GDZCjianshao") : QStringLiteral("GDZCDJB"), {number},
                           {stampNumber, stampDate}, {stampNumber, stampDate, user});
    // Flags the asset's own register row as disposed. Rows are collected for both kinds, but the
    // update runs only for decreases, and only after all stamps have succeeded.
    db::KeyedUpdate disposed(m_connection, QStringLiteral("GDZCDJB"), {number}, {},
                             {{QStringLiteral("GDZCSUB"), QStringLiteral("SMALLINT")}});
    for (const MovementRecord& r : records) {
        stamps.add({r.number}, {r.stampNumber, r.stampDate}, {written.cerID, written.cerDate, m_user});
        disposed.add({r.number}, {}, {1});
    }
    // A lower count means some record was not updated: 2 of 3 refuses the whole set. The count
    // does not tell which one, so the message has no number.
    if (stamps.run() != stamps.added() || (decreases && disposed.run() != disposed.added()))
        return common::StoreResult::refused(movedMessage());
    return common::StoreResult::done();
}

} // namespace qm::assets
