#include "assets/depreciation/DepreciationSettlement.h"

#include "platform/db/KeyedUpdate.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QSet>

namespace qm::assets {

QString DepreciationSettlement::movedMessage()
{
    return QStringLiteral("所选折旧记录已被修改，请重新生成凭证。");
}

namespace {

const db::KeyedUpdate::Column kNumber{QStringLiteral("BianHao"), QStringLiteral("VARCHAR(50)")};
const db::KeyedUpdate::Column kRunDate{QStringLiteral("ZheJiuRQ"), QStringLiteral("TIMESTAMP")};
const db::KeyedUpdate::Column kStampNumber{QStringLiteral("PingZhengHao"), QStringLiteral("INTEGER")};
const db::KeyedUpdate::Column kStampDate{QStringLiteral("PingZhengRQ"), QStringLiteral("TIMESTAMP")};

db::KeyedUpdate::Column money(const char* name)
{
    return {QString::fromLatin1(name), QStringLiteral("DOUBLE PRECISION")};
}

// Every row added still held what was read, or the whole settlement is refused.
common::StoreResult refusedUnlessAll(db::KeyedUpdate& update)
{
    if (update.run() != update.added())
        return common::StoreResult::refused(DepreciationSettlement::movedMessage());
    return common::StoreResult::done();
}

} // namespace

// How the settled rows move their cards: each card's sum of differences, the cards that move in
// the order met, and each card's differences by run (those not zero).
struct DepreciationSettlement::Moves {
    QHash<QString, core::Money> byCard;
    QStringList cardOrder;
    QHash<QString, QMap<QDateTime, core::Money>> differences;
};

common::StoreResult DepreciationSettlement::settle(const std::vector<AllocatedRow>& rows, const vouchers::WriteResult& written,
                                                   const Progress& progress)
{
    const common::StoreValue<Moves> moves = stampRows(rows, written, progress);
    if (!moves || moves.value.cardOrder.isEmpty())
        return moves.result;
    if (common::StoreResult later = moveLaterRows(moves.value); !later)
        return later;
    return moveCards(moves.value);
}

// Stamps each row with the voucher and its allocated amount. A card's rows come earliest first:
// each row's accumulated and net values move by its own difference and those of its earlier rows,
// so that the last row and the card, moved by the sum, agree.
common::StoreValue<DepreciationSettlement::Moves> DepreciationSettlement::stampRows(const std::vector<AllocatedRow>& rows,
                                                                                    const vouchers::WriteResult& written,
                                                                                    const Progress& progress)
{
    // The run's amounts as read go with the stamp: a voucher deleted and the month run again
    // meanwhile leaves rows of the same key and stamp but other amounts.
    db::KeyedUpdate history(m_connection, QStringLiteral("GDZCzhejiu"), {kNumber, kRunDate},
                            {kStampNumber, kStampDate, money("ZheJiuJE"), money("LJZJ"), money("JZ")},
                            {kStampDate,
                             {QStringLiteral("JiZhangYuan"), QStringLiteral("VARCHAR(100)")},
                             kStampNumber,
                             money("ZheJiuJE"),
                             money("LJZJ"),
                             money("JZ")});
    Moves moves;
    const int total = static_cast<int>(rows.size());
    int worked = 0;
    for (const AllocatedRow& row : rows) {
        const core::Money d = row.allocated - row.stored;
        if (!d.isZero()) {
            if (!moves.differences.contains(row.number))
                moves.cardOrder << row.number;
            moves.differences[row.number][db::RowSet::toDateTime(row.runDate)] += d;
        }
        const core::Money moved = moves.byCard[row.number] += d;
        history.add({row.number, row.runDate}, {row.stampNumber, row.stampDate, row.storedRead, row.accumulatedRead, row.netRead},
                    {written.cerDate, m_user, written.cerID, row.allocated.toDouble(), (row.accumulated + moved).toDouble(),
                     (row.net - moved).toDouble()});
        if (progress)
            progress(++worked, total);
    }
    if (const common::StoreResult stamped = refusedUnlessAll(history); !stamped)
        return common::StoreValue<Moves>::refused(stamped);
    return common::StoreValue<Moves>::done(std::move(moves));
}

// A card's rows that the voucher does not settle but that were run after one it does stand on
// that row's values: each moves by the differences of the settled rows before it.
common::StoreResult DepreciationSettlement::moveLaterRows(const Moves& moves)
{
    db::KeyedUpdate later(m_connection, QStringLiteral("GDZCzhejiu"), {kNumber, kRunDate}, {money("LJZJ"), money("JZ")},
                          {money("LJZJ"), money("JZ")});
    for (db::RowSet r = m_connection.query(QStringLiteral("SELECT BianHao, ZheJiuRQ, LJZJ, JZ FROM GDZCzhejiu")); !r.eof();
         r.moveNext()) {
        const auto card = moves.differences.constFind(r.text(QStringLiteral("BianHao")));
        const QDateTime run = r.dateTime(QStringLiteral("ZheJiuRQ"));
        if (card == moves.differences.constEnd() || card->contains(run))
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
    return refusedUnlessAll(later);
}

// The cards as they stand under the lock; each moves only from the values read here.
common::StoreResult DepreciationSettlement::moveCards(const Moves& moves)
{
    QHash<QString, std::pair<QVariant, QVariant>> cards;
    for (db::RowSet r = m_connection.query(QStringLiteral("SELECT BianHao, LeiJiZJ, JingZhi FROM GDZCDJB")); !r.eof();
         r.moveNext())
        cards.insert(r.text(QStringLiteral("BianHao")), {r.value(QStringLiteral("LeiJiZJ")), r.value(QStringLiteral("JingZhi"))});
    db::KeyedUpdate cardUpdate(m_connection, QStringLiteral("GDZCDJB"), {kNumber}, {money("LeiJiZJ"), money("JingZhi")},
                               {money("LeiJiZJ"), money("JingZhi")});
    for (const QString& n : moves.cardOrder) {
        const auto it = cards.constFind(n);
        if (it == cards.constEnd())
            return common::StoreResult::refused(movedMessage());
        const core::Money d = moves.byCard.value(n);
        cardUpdate.add({n}, {it->first, it->second},
                       {(core::storedAmount(it->first) + d).toDouble(), (core::storedAmount(it->second) - d).toDouble()});
    }
    return refusedUnlessAll(cardUpdate);
}

} // namespace qm::assets
