#include "assets/depreciation/DepreciationRun.h"

#include "platform/db/KeyedUpdate.h"
#include "assets/depreciation/DepreciationFormula.h"
#include "core/MonthRange.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/RowInserter.h"
#include "platform/db/Transaction.h"
#include "platform/error/Refusal.h"

#include <QHash>
#include <QSet>

namespace qm::assets {

namespace {

core::Money requiredAmount(const db::RowSet& rs, const QString& field, const QString& number)
{
    if (rs.isNull(field))
        throw error::Refusal(number.trimmed() + QStringLiteral(" 的") + field + QStringLiteral("为空。"));
    return core::storedAmount(rs, field);
}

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

DepreciationResult DepreciationRun::run(const QDate& runDate, bool store, const Progress& progress)
{
    const core::MonthRange month = core::MonthRange::monthOf(runDate);
    const QDate monthStart = month.first();
    const QDate nextMonth = month.end();
    DepreciationResult result;
    // A stored run takes the lock before it reads, so that two workstations never both work a card.
    db::Transaction transaction(m_connection, store ? db::Transaction::WriteLock : db::Transaction::Normal);

    const db::RowSet cardRows = m_connection.query(QStringLiteral(
        "SELECT BianHao, Name, GuiGe, ZheJiuFF, ZheJiuFS, YuanZhi, LeiJiZJ, JingZhi, YuJiJCZ, ZheJiuRQ, RZYiTiZJQJS, "
        "YuJiSYQJS, ZheJiuFFXG, GDZCSUB FROM GDZCDJB "
        "WHERE ZheJiuRQ < ? AND RZYiTiZJQJS < YuJiSYQJS "
        "AND NOT EXISTS (SELECT 1 FROM GDZCjianshao j WHERE j.BianHao = GDZCDJB.BianHao) ORDER BY BianHao DESC"),
        {monthStart});
    result.due = cardRows.recordCount();
    if (result.due == 0)
        return result;

    QSet<QString> doneThisMonth;
    {
        const db::RowSet rs = m_connection.query(QStringLiteral("SELECT BianHao FROM GDZCzhejiu WHERE ZheJiuRQ >= ?"), {monthStart});
        for (db::RowSet r = rs; !r.eof(); r.moveNext())
            doneThisMonth.insert(r.text(QStringLiteral("BianHao")).trimmed());
    }
    // The month's workload of each asset: its row of the run's month saved last.
    QHash<QString, QVariant> workload;
    {
        const db::RowSet rs = m_connection.query(
            QStringLiteral("SELECT BianHao, GongZuoLiang FROM GDZCgzl WHERE RiQi >= ? AND RiQi < ? ORDER BY RiQi"),
            {monthStart, nextMonth});
        for (db::RowSet r = rs; !r.eof(); r.moveNext())
            workload.insert(r.text(QStringLiteral("BianHao")).trimmed(), r.value(QStringLiteral("GongZuoLiang")));
    }

    // The month's depreciation rows go to the database a run of rows at a time.
    db::RowInserter history(m_connection, QStringLiteral("GDZCzhejiu"));
    db::KeyedUpdate cards(m_connection, QStringLiteral("GDZCDJB"), {{QStringLiteral("BianHao"), QStringLiteral("VARCHAR(50)")}},
                      {{QStringLiteral("ZheJiuRQ"), QStringLiteral("TIMESTAMP")}, {QStringLiteral("RZYiTiZJQJS"), QStringLiteral("INTEGER")}},
                      {{QStringLiteral("ZheJiuRQ"), QStringLiteral("TIMESTAMP")}, {QStringLiteral("LeiJiZJ"), QStringLiteral("DOUBLE PRECISION")},
                       {QStringLiteral("JingZhi"), QStringLiteral("DOUBLE PRECISION")}, {QStringLiteral("RZYiTiZJQJS"), QStringLiteral("INTEGER")}});
    QStringList workloadCards;
    const QStringList historyColumns{QStringLiteral("BianHao"), QStringLiteral("ZheJiuRQ"), QStringLiteral("ZheJiuJE"),
                                     QStringLiteral("LJZJ"), QStringLiteral("JZ"), QStringLiteral("CaoZuoYuan")};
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
        DepreciationCard card;
        card.method = r.integer(QStringLiteral("ZheJiuFF"));
        card.basis = r.integer(QStringLiteral("ZheJiuFS"));
        card.cost = requiredAmount(r, QStringLiteral("YuanZhi"), number);
        card.residual = requiredAmount(r, QStringLiteral("YuJiJCZ"), number);
        card.accumulated = requiredAmount(r, QStringLiteral("LeiJiZJ"), number);
        card.expectedPeriods = r.number(QStringLiteral("YuJiSYQJS"));
        card.periodsDone = r.number(QStringLiteral("RZYiTiZJQJS"));
        card.totalWorkload = core::storedAmount<core::Quantity>(r, QStringLiteral("ZheJiuFFXG"));
        core::Quantity worked;
        if (card.method == 2) {
            const auto it = workload.constFind(key);
            if (it != workload.constEnd()) {
                if (it->isNull())
                    throw error::Refusal(key + QStringLiteral(" 的本月工作量为空。"));
                worked = core::storedAmount<core::Quantity>(*it);
            }
        }
        const DepreciationAmount computed = DepreciationFormula::compute(card, worked);
        if (!computed.amount) {
            result.log.push_back({key, QStringLiteral("本月折旧额计算为 ") + computed.unroundedText});
            continue;
        }
        const core::Money amount = *computed.amount;
        DepreciatedRow row{key, r.text(QStringLiteral("Name")), r.text(QStringLiteral("GuiGe")), amount, card.cost,
                           card.accumulated, core::storedAmount(r, QStringLiteral("JingZhi")), card.residual};
        if (store) {
            const core::Money accumulated = card.accumulated + amount;
            const core::Money net = card.cost - accumulated;
            const bool disposed = r.integer(QStringLiteral("GDZCSUB")) == 1;
            history.add(historyColumns, {number, runDate, amount.toDouble(), accumulated.toDouble(), net.toDouble(), m_user});
            cards.add({number}, {r.value(QStringLiteral("ZheJiuRQ")), r.value(QStringLiteral("RZYiTiZJQJS"))},
                      {disposed ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(runDate), accumulated.toDouble(), net.toDouble(),
                       r.integer(QStringLiteral("RZYiTiZJQJS")) + 1});
            if (card.method == 2)
                workloadCards << number;
            row.accumulated = accumulated;
            row.net = net;
        }
        result.rows.push_back(row);
    }
    if (store) {
        // Each card moves only from the state read under the lock.
        if (cards.run() != cards.added())
            throw error::Refusal(QStringLiteral("资产卡片已被其他用户修改，请重新计提折旧。"));
        history.flush();
        db::KeyedUpdate workloads(m_connection, QStringLiteral("GDZCgzl"), {{QStringLiteral("BianHao"), QStringLiteral("VARCHAR(50)")}}, {},
                              {{QStringLiteral("Lock"), QStringLiteral("SMALLINT")}});
        for (const QString& number : std::as_const(workloadCards))
            workloads.add({number}, {}, {1});
        workloads.runWhere(QStringLiteral("RiQi >= ? AND RiQi < ?"), {monthStart, nextMonth});
        transaction.commit();
    }
    return result;
}

} // namespace qm::assets
