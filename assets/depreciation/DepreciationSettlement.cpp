#include "assets/depreciation/DepreciationSettlement.h"

#include "platform/db/KeyedUpdate.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/error/Refusal.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QSet>

namespace qm::assets {

QString DepreciationSettlement::movedMessage()
{
    return QStringLiteral("所选折旧记录已被修改，请重新生成凭证。");
}

void DepreciationSettlement::settle(const std::vector<AllocatedRow>& rows, const vouchers::WriteResult& written,
                                    const Progress& progress)
{
    const db::KeyedUpdate::Column number{QStringLiteral("BianHao"), QStringLiteral("VARCHAR(50)")};
    const db::KeyedUpdate::Column money{QString(), QStringLiteral("DOUBLE PRECISION")};
    const auto named = [](db::KeyedUpdate::Column c, const char* name) {
        c.name = QString::fromLatin1(name);
        return c;
    };
    const db::KeyedUpdate::Column stampNumber{QStringLiteral("PingZhengHao"), QStringLiteral("INTEGER")};
    const db::KeyedUpdate::Column stampDate{QStringLiteral("PingZhengRQ"), QStringLiteral("TIMESTAMP")};
    // The run's amounts as read go with the stamp: a voucher deleted and the month run again
    // meanwhile leaves rows of the same key and stamp but other amounts.
    db::KeyedUpdate history(m_connection, QStringLiteral("GDZCzhejiu"),
                        {number, {QStringLiteral("ZheJiuRQ"), QStringLiteral("TIMESTAMP")}},
                        {stampNumber, stampDate, named(money, "ZheJiuJE"), named(money, "LJZJ"), named(money, "JZ")},
                        {stampDate, {QStringLiteral("JiZhangYuan"), QStringLiteral("VARCHAR(100)")}, stampNumber,
                         named(money, "ZheJiuJE"), named(money, "LJZJ"), named(money, "JZ")});
    // A card's rows come earliest first: each row's accumulated and net values move by its own
    // difference and those of its earlier rows, so that the last row and the card, moved by the
    // sum, agree.
    QHash<QString, core::Money> cardMoves;
    QStringList cardOrder;
    QSet<QString> moving;
    QHash<QString, QMap<QDateTime, core::Money>> differences;   // by card and run, those not zero
    const int total = static_cast<int>(rows.size());
    int worked = 0;
    for (const AllocatedRow& row : rows) {
        const core::Money d = row.allocated - row.stored;
        if (!d.isZero()) {
            differences[row.number][db::RowSet::toDateTime(row.runDate)] += d;
            if (!moving.contains(row.number)) {
                moving.insert(row.number);
                cardOrder << row.number;
            }
        }
        const core::Money moved = cardMoves[row.number] += d;
        history.add({row.number, row.runDate}, {row.stampNumber, row.stampDate, row.storedRead, row.accumulatedRead, row.netRead},
                    {written.cerDate, m_user, written.cerID, row.allocated.toDouble(), (row.accumulated + moved).toDouble(),
                     (row.net - moved).toDouble()});
        if (progress)
            progress(++worked, total);
    }
    if (history.run() != history.added())
        throw error::Refusal(movedMessage());
    if (cardOrder.isEmpty())
        return;
    // A card's rows that the voucher does not settle but that were run after one it does stand
    // on that row's values: each moves by the differences of the settled rows before it.
    db::KeyedUpdate later(m_connection, QStringLiteral("GDZCzhejiu"), {number, {QStringLiteral("ZheJiuRQ"), QStringLiteral("TIMESTAMP")}},
                          {named(money, "LJZJ"), named(money, "JZ")}, {named(money, "LJZJ"), named(money, "JZ")});
    for (db::RowSet r = m_connection.query(QStringLiteral("SELECT BianHao, ZheJiuRQ, LJZJ, JZ FROM GDZCzhejiu")); !r.eof(); r.moveNext()) {
        const auto card = differences.constFind(r.text(QStringLiteral("BianHao")));
        const QDateTime run = r.dateTime(QStringLiteral("ZheJiuRQ"));
        if (card == differences.constEnd() || card->contains(run))
            continue;
        core::Money moved;
        for (auto it = card->cbegin(); it != card->cend() && it.key() < run; ++it)
            moved += it.value();
        if (!moved.isZero())
            later.add({r.value(QStringLiteral("BianHao")), r.value(QStringLiteral("ZheJiuRQ"))},
                      {r.value(QStringLiteral("LJZJ")), r.value(QStringLiteral("JZ"))},
                      {(core::storedAmount(r, QStringLiteral("LJZJ")) + moved).toDouble(),
                       (core::storedAmount(r, QStringLiteral("JZ")) - moved).toDouble()});
    }
    if (later.run() != later.added())
        throw error::Refusal(movedMessage());
    // The cards as they stand under the lock; each moves only from the values read here.
    QHash<QString, std::pair<QVariant, QVariant>> cards;
    for (db::RowSet r = m_connection.query(QStringLiteral("SELECT BianHao, LeiJiZJ, JingZhi FROM GDZCDJB")); !r.eof(); r.moveNext())
        cards.insert(r.text(QStringLiteral("BianHao")), {r.value(QStringLiteral("LeiJiZJ")), r.value(QStringLiteral("JingZhi"))});
    db::KeyedUpdate cardUpdate(m_connection, QStringLiteral("GDZCDJB"), {number}, {named(money, "LeiJiZJ"), named(money, "JingZhi")},
                           {named(money, "LeiJiZJ"), named(money, "JingZhi")});
    for (const QString& n : cardOrder) {
        const auto it = cards.constFind(n);
        if (it == cards.constEnd())
            throw error::Refusal(movedMessage());
        const core::Money d = cardMoves.value(n);
        cardUpdate.add({n}, {it->first, it->second},
                       {(core::storedAmount(it->first) + d).toDouble(), (core::storedAmount(it->second) - d).toDouble()});
    }
    if (cardUpdate.run() != cardUpdate.added())
        throw error::Refusal(movedMessage());
}

} // namespace qm::assets
