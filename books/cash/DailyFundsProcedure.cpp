/*
 * Answers the daily funds procedure for one account and one day. Balances and movements come from
 * the ledger engine, the line counts and the direction from direct queries, and all results are
 * written back into the caller's parameters by position.
 */
#include "books/cash/DailyFundsProcedure.h"

#include "books/ledger/LedgerEngine.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ProcedureRegistry.h"

namespace qm::books {

namespace {

constexpr int kDailyInputs = 3;
constexpr int kDailyOutputs = 7;

// An amount as the procedure hands it out: to the fen, as the parameter's double.
QVariant dailyOutput(Figure value)
{
    return value.to<2>(core::HalfRounding::ToEven).toDouble();
}

db::RowSet queryZJRB(db::Connection& c, db::ProcParams& p)
{
    // Checked first, since inputs and outputs are reached by index below.
    if (p.size() < kDailyInputs + kDailyOutputs)
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("QueryZJRB: 参数不足"));
    // Only the first ten characters count, so a time after the date is ignored.
    const QDate day = QDate::fromString(p.at(0).value.toString().trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("QueryZJRB: 日期无效"));
    const QString code = p.at(1).value.toString().trimmed();
    const bool includeUnposted = p.at(2).value.toInt() != 0;

    GroupedQuery q;
    q.accountCode = code;
    q.period = LedgerPeriod::dates(day, day);
    q.postedOnly = !includeUnposted;
    q.businessDate = day;
    q.openingMonth = LedgerEngine::openingMonth(c).value_or(1);
    // Stays at its defaults when the engine returns no group for the account. Groups of other
    // codes are passed over, so sub-accounts add nothing.
    GroupedFigures figures;
    for (const GroupedFigures& g : LedgerEngine(c).grouped(q))
        if (g.accountCode == code)
            figures = g;

    // A sum over no lines is Null in SQL; coalesce turns it into 0.
    QString counted = QStringLiteral("SELECT coalesce(sum(CASE WHEN d.Debit_fs <> 0 THEN 1 ELSE 0 END), 0) AS jbs, "
                                     "coalesce(sum(CASE WHEN d.Credit_fs <> 0 THEN 1 ELSE 0 END), 0) AS dbs "
                                     "FROM CerDetail d JOIN CerGather g ON g.AutoNum = d.AutoNum "
                                     "WHERE d.ClassCate = ? AND g.CerDate >= ? AND g.CerDate < ?");
    if (!includeUnposted)
        counted += QStringLiteral(" AND g.JiZhangFlag = 1");
    // The upper bound is the next day, exclusive, so vouchers with a time of day still count.
    const db::RowSet counts = c.query(counted, {code, day, day.addDays(1)});
    const QString direction =
        c.scalar(QStringLiteral("SELECT SurDir FROM Category WHERE Code = ?"), {code}).toString().trimmed().left(2);

    // The order is fixed by the output parameters' positions, 3 to 9.
    const QVariant outputs[kDailyOutputs] = {direction,
                                             dailyOutput(figures.opening),
                                             dailyOutput(figures.movement.debit),
                                             dailyOutput(figures.movement.credit),
                                             dailyOutput(figures.closing),
                                             double(counts.integer(QStringLiteral("jbs"))),
                                             double(counts.integer(QStringLiteral("dbs")))};
    for (int i = 0; i < kDailyOutputs; ++i)
        p[kDailyInputs + i].value = outputs[i];
    // The results travel in the parameters, so the row set is empty.
    return {};
}

} // namespace

void registerCashBookProcedures()
{
    db::ProcedureRegistry::add(QStringLiteral("QueryZJRB"), queryZJRB);
}

} // namespace qm::books
