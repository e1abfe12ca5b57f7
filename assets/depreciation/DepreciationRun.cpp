#include "assets/depreciation/DepreciationRun.h"

#include "platform/db/KeyedUpdate.h"
#include "assets/depreciation/DepreciationFormula.h"
#include "core/MonthRange.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/RowInserter.h"
#include "platform/db/Transaction.h"

#include <QHash>
#include <QSet>

namespace qm::assets {

namespace {

// The cards due in the month: depreciated to before it, with periods left and not disposed of.
// What only a stored run writes back (the card's date, compared as read, and its disposal) is
// read for it alone: a server's driver turns each date into local time as it reads it, the
// most of a preview's cost there.
db::RowSet dueCards(db::Connection& connection, const core::MonthRange& month, bool store)
{
    return connection.query(
        QStringLiteral("SELECT BianHao, Name, GuiGe, ZheJiuFF, ZheJiuFS, YuanZhi, LeiJiZJ, JingZhi, YuJiJCZ, RZYiTiZJQJS, "
                       "YuJiSYQJS, ZheJiuFFXG")
            + (store ? QStringLiteral(", ZheJiuRQ, GDZCSUB") : QString())
            + QStringLiteral(" FROM GDZCDJB WHERE ZheJiuRQ < ? AND RZYiTiZJQJS < YuJiSYQJS "
                             "AND NOT EXISTS (SELECT 1 FROM GDZCjianshao j WHERE j.BianHao = GDZCDJB.BianHao) "
                             "ORDER BY BianHao DESC"),
        {month.first()});
}

// The assets that already have a depreciation row of the month.
QSet<QString> depreciatedIn(db::Connection& connection, const core::MonthRange& month)
{
    QSet<QString> done;
    for (db::RowSet r = connection.query(QStringLiteral("SELECT BianHao FROM GDZCzhejiu WHERE ZheJiuRQ >= ?"), {month.first()});
         !r.eof(); r.moveNext())
        done.insert(r.text(QStringLiteral("BianHao")).trimmed());
    return done;
}

// The month's workload of each asset: its row of the run's month saved last.
QHash<QString, QVariant> workloadsOf(db::Connection& connection, const core::MonthRange& month)
{
    QHash<QString, QVariant> workload;
    for (db::RowSet r = connection.query(
             QStringLiteral("SELECT BianHao, GongZuoLiang FROM GDZCgzl WHERE RiQi >= ? AND RiQi < ? ORDER BY RiQi"),
             {month.first(), month.end()});
         !r.eof(); r.moveNext())
        workload.insert(r.text(QStringLiteral("BianHao")).trimmed(), r.value(QStringLiteral("GongZuoLiang")));
    return workload;
}

// A card without its cost, residual or accumulated value is refused, naming the card and the field.
common::StoreValue<DepreciationCard> cardOf(const db::RowSet& r, const QString& number)
{
    DepreciationCard card;
    card.method = r.integer(QStringLiteral("ZheJiuFF"));
    card.basis = r.integer(QStringLiteral("ZheJiuFS"));
    const std::pair<QString, core::Money*> amounts[] = {{QStringLiteral("YuanZhi"), &card.cost},
                                                        {QStringLiteral("YuJiJCZ"), &card.residual},
                                                        {QStringLiteral("LeiJiZJ"), &card.accumulated}};
    for (const auto& [field, amount] : amounts) {
        if (r.isNull(field))
            return common::StoreValue<DepreciationCard>::refused(number.trimmed() + QStringLiteral(" 的") + field
                                                                 + QStringLiteral("为空。"));
        *amount = core::storedAmount(r, field);
    }
    card.expectedPeriods = r.number(QStringLiteral("YuJiSYQJS"));
    card.periodsDone = r.number(QStringLiteral("RZYiTiZJQJS"));
    card.totalWorkload = core::storedAmount<core::Quantity>(r, QStringLiteral("ZheJiuFFXG"));
    return common::StoreValue<DepreciationCard>::done(card);
}

// A workload card's work of the month; none saved is none done, a row without a number refused.
common::StoreValue<core::Quantity> monthWorkload(const DepreciationCard& card, const QHash<QString, QVariant>& workload,
                                                 const QString& key)
{
    using Workload = common::StoreValue<core::Quantity>;
    if (card.method != 2)
        return Workload::done({});
    const auto it = workload.constFind(key);
    if (it == workload.constEnd())
        return Workload::done({});
    if (it->isNull())
        return Workload::refused(key + QStringLiteral(" 的本月工作量为空。"));
    return Workload::done(core::storedAmount<core::Quantity>(*it));
}

// What a stored run writes: a history row per card (a run of rows at a time), each card moved
// one period on only from the state read under the lock, and the workloads it used locked.
class RunWrites {
public:
    RunWrites(db::Connection& connection, const QDate& runDate, const QString& user)
        : m_connection(connection),
          m_runDate(runDate),
          m_user(user),
          m_history(connection, QStringLiteral("GDZCzhejiu")),
          m_cards(connection, QStringLiteral("GDZCDJB"), {{QStringLiteral("BianHao"), QStringLiteral("VARCHAR(50)")}},
                  {{QStringLiteral("ZheJiuRQ"), QStringLiteral("TIMESTAMP")},
                   {QStringLiteral("RZYiTiZJQJS"), QStringLiteral("INTEGER")}},
                  {{QStringLiteral("ZheJiuRQ"), QStringLiteral("TIMESTAMP")},
                   {QStringLiteral("LeiJiZJ"), QStringLiteral("DOUBLE PRECISION")},
                   {QStringLiteral("JingZhi"), QStringLiteral("DOUBLE PRECISION")},
                   {QStringLiteral("RZYiTiZJQJS"), QStringLiteral("INTEGER")}})
    {
    }

    // The card's row written and the shown row given the card's new accumulated and net values.
    void add(const db::RowSet& r, const DepreciationCard& card, DepreciatedRow& row)
    {
        static const QStringList kHistoryColumns{QStringLiteral("BianHao"),  QStringLiteral("ZheJiuRQ"),
                                                 QStringLiteral("ZheJiuJE"), QStringLiteral("LJZJ"),
                                                 QStringLiteral("JZ"),       QStringLiteral("CaoZuoYuan")};
        const QString number = r.text(QStringLiteral("BianHao"));
        const core::Money accumulated = card.accumulated + row.amount;
        const core::Money net = card.cost - accumulated;
        const bool disposed = r.integer(QStringLiteral("GDZCSUB")) == 1;
        m_history.add(kHistoryColumns,
                      {number, m_runDate, row.amount.toDouble(), accumulated.toDouble(), net.toDouble(), m_user});
        m_cards.add({number}, {r.value(QStringLiteral("ZheJiuRQ")), r.value(QStringLiteral("RZYiTiZJQJS"))},
                    {disposed ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(m_runDate), accumulated.toDouble(),
                     net.toDouble(), r.integer(QStringLiteral("RZYiTiZJQJS")) + 1});
        if (card.method == 2)
            m_workloadCards << number;
        row.accumulated = accumulated;
        row.net = net;
    }

    common::StoreResult finish(const core::MonthRange& month)
    {
        if (m_cards.run() != m_cards.added())
            return common::StoreResult::refused(QStringLiteral("资产卡片已被其他用户修改，请重新计提折旧。"));
        m_history.flush();
        db::KeyedUpdate workloads(m_connection, QStringLiteral("GDZCgzl"),
                                  {{QStringLiteral("BianHao"), QStringLiteral("VARCHAR(50)")}}, {},
                                  {{QStringLiteral("Lock"), QStringLiteral("SMALLINT")}});
        for (const QString& number : std::as_const(m_workloadCards))
            workloads.add({number}, {}, {1});
        workloads.runWhere(QStringLiteral("RiQi >= ? AND RiQi < ?"), {month.first(), month.end()});
        return common::StoreResult::done();
    }

private:
    db::Connection& m_connection;
    QDate m_runDate;
    QString m_user;
    db::RowInserter m_history;
    db::KeyedUpdate m_cards;
    QStringList m_workloadCards;
};

} // namespace

QString DepreciationRun::noneDueMessage()
{
    return QStringLiteral("没有找到可以计提折旧的数据，请检查本月是否已进行过折旧。");
}

QString DepreciationRun::alreadyDoneReason()
{
    return QStringLiteral("本月已计提过折旧");
}

QString DepreciationResult::summary() const
{
    if (!rows.empty())
        return QStringLiteral("已处理 %1条记录, 计提折旧记录数为: %2").arg(due).arg(rows.size());
    return QStringLiteral("已处理 %1条记录, 没有符合条件的计提折旧记录。").arg(due);
}

common::StoreValue<DepreciationResult> DepreciationRun::run(const QDate& runDate, bool store, const Progress& progress)
{
    using Outcome = common::StoreValue<DepreciationResult>;
    const core::MonthRange month = core::MonthRange::monthOf(runDate);
    DepreciationResult result;
    // A stored run takes the lock before it reads, so that two workstations never both work a card.
    db::Transaction transaction(m_connection, store ? db::Transaction::WriteLock : db::Transaction::Normal);
    const db::RowSet cardRows = dueCards(m_connection, month, store);
    result.due = cardRows.recordCount();
    if (result.due == 0)
        return Outcome::done(result);
    const QSet<QString> doneThisMonth = depreciatedIn(m_connection, month);
    const QHash<QString, QVariant> workload = workloadsOf(m_connection, month);
    RunWrites writes(m_connection, runDate, m_user);
    int cardsWorked = 0;
    for (db::RowSet r = cardRows; !r.eof(); r.moveNext()) {
        if (progress)
            progress(cardsWorked++, result.due);
        const QString number = r.text(QStringLiteral("BianHao"));
        const QString key = number.trimmed();
        if (doneThisMonth.contains(key)) {
            result.log.push_back({key, alreadyDoneReason()});
            continue;
        }
        const common::StoreValue<DepreciationCard> card = cardOf(r, number);
        if (!card)
            return Outcome::refused(card.result);
        const common::StoreValue<core::Quantity> worked = monthWorkload(card.value, workload, key);
        if (!worked)
            return Outcome::refused(worked.result);
        const DepreciationAmount computed = DepreciationFormula::compute(card.value, worked.value);
        if (!computed.amount) {
            result.log.push_back({key, QStringLiteral("本月折旧额计算为 ") + computed.unroundedText});
            continue;
        }
        DepreciatedRow row{key,
                           r.text(QStringLiteral("Name")),
                           r.text(QStringLiteral("GuiGe")),
                           *computed.amount,
                           card.value.cost,
                           card.value.accumulated,
                           core::storedAmount(r, QStringLiteral("JingZhi")),
                           card.value.residual};
        if (store)
            writes.add(r, card.value, row);
        result.rows.push_back(row);
    }
    if (store) {
        if (const common::StoreResult finished = writes.finish(month); !finished)
            return Outcome::refused(finished);
        transaction.commit();
    }
    return Outcome::done(std::move(result));
}

} // namespace qm::assets
