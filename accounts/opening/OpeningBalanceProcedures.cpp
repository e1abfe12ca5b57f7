#include "accounts/opening/OpeningBalanceProcedures.h"

#include "accounts/common/AccountScope.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/db/DbError.h"
#include "platform/db/ProcedureRegistry.h"

namespace qm::accounts {

namespace {

struct ValueColumns {
    const char* debit;
    const char* credit;
    const char* surplus;
    bool quantity;

    // A value of these columns, or a sum of them, as they hold it: whole fen or a quantity at
    // its places, so that children netting to zero leave an exact zero.
    double exact(const QVariant& value) const
    {
        return quantity ? core::storedAmount<core::Quantity>(value).toDouble() : core::storedAmount(value).toDouble();
    }
    // The exact sum of a column (or expression) of these, in SQL, and its value as written back.
    QString sum(db::Engine engine, const QString& expression) const
    {
        return quantity ? core::exactSum<core::Quantity>(engine, expression) : core::exactSum(engine, expression);
    }
    double writtenBack(const QVariant& value) const
    {
        return quantity ? core::summedAmount<core::Quantity>(value).toDouble() : core::summedAmount(value).toDouble();
    }
};

// "RMB" names the money columns, an empty unit the quantity columns.
ValueColumns columnsFor(const QVariant& unit)
{
    if (unit.toString().trimmed().isEmpty())
        return {"QuantityDebit", "QuantityCredit", "QuantitySurplus", true};
    return {"DebitSum", "CreditSum", "Surplus", false};
}

const QVariant& arg(const db::ProcParams& params, int position, const char* procedure)
{
    if (params.size() <= position)
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("%1: 参数不足").arg(QString::fromLatin1(procedure)));
    return params.at(position).value;
}

// The totals of a query that also counts the rows it totalled, taken to the places of their
// columns; no row when it counted none.
db::RowSet totalsOrNothing(const db::RowSet& rs, const ValueColumns& v)
{
    if (rs.recordCount() == 0 || rs.valueAt(0, 3).toInt() == 0)
        return {};
    QVector<QVariant> row;
    for (int c = 0; c < 3; ++c)
        row << v.writtenBack(rs.valueAt(0, c));
    return db::RowSet({QStringLiteral("Debit"), QStringLiteral("Credit"), QStringLiteral("Surplus")}, {row});
}

db::RowSet surplusToSum(db::Connection& c, db::ProcParams& p)
{
    const QString code = arg(p, 0, "SurplusToSum").toString().trimmed();
    const ValueColumns v = columnsFor(arg(p, 1, "SurplusToSum"));
    const int month = arg(p, 2, "SurplusToSum").toInt();
    return totalsOrNothing(c.query(QStringLiteral("SELECT %1, %2, %3, count(*) FROM CateQCSurplus "
                                                  "WHERE Code = ? AND JZMonth = ? AND fztype <> 'Default'")
                                       .arg(v.sum(c.engine(), QLatin1String(v.debit)), v.sum(c.engine(), QLatin1String(v.credit)),
                                            v.sum(c.engine(), QLatin1String(v.surplus))),
                                   {code, month}),
                           v);
}

// The pattern is the parent's code followed by "-%"; the accounts below are matched as codes, so
// that a "_" or "%" inside a code matches only itself.
db::RowSet surplusToSum1(db::Connection& c, db::ProcParams& p)
{
    QString parent = arg(p, 0, "SurplusToSum1").toString().trimmed();
    if (parent.endsWith(QLatin1String("-%")))
        parent.chop(2);
    const ValueColumns v = columnsFor(arg(p, 1, "SurplusToSum1"));
    const QString direction = arg(p, 2, "SurplusToSum1").toString().trimmed();
    const int month = arg(p, 3, "SurplusToSum1").toInt();
    const SqlCondition below = AccountScope::subAccounts(QStringLiteral("q.Code"), parent);
    return totalsOrNothing(
        c.query(QStringLiteral(
                    "SELECT %1, %2, %3, count(*) "
                    "FROM CateQCSurplus q JOIN Category c ON c.Code = q.Code CROSS JOIN (SELECT CAST(? AS VARCHAR(10)) AS dir) p "
                    "WHERE %4 AND c.Detail = 1 AND q.fztype = 'Default' AND q.IDNumber = '0' AND q.JZMonth = ?")
                    .arg(v.sum(c.engine(), QStringLiteral("q.") + QLatin1String(v.debit)),
                         v.sum(c.engine(), QStringLiteral("q.") + QLatin1String(v.credit)),
                         // The direction comes in through p, so that the summed expression binds nothing.
                         v.sum(c.engine(), QStringLiteral("CASE WHEN trim(c.SurDir) = p.dir THEN q.%1 ELSE -q.%1 END")
                                               .arg(QLatin1String(v.surplus))),
                         below.sql),
                QVariantList{direction} + below.params + QVariantList{month}),
        v);
}

db::RowSet updateCateSurplus(db::Connection& c, db::ProcParams& p)
{
    db::Transaction tx(c, db::Transaction::WriteLock);
    const QString code = arg(p, 0, "update_CateSurplus").toString().trimmed();
    const ValueColumns v = columnsFor(arg(p, 1, "update_CateSurplus"));
    const int month = arg(p, 2, "update_CateSurplus").toInt();
    // Whatever the caller hands over is written exact; a value that no amount holds throws.
    const QVariantList values = {v.exact(arg(p, 3, "update_CateSurplus")), v.exact(arg(p, 4, "update_CateSurplus")),
                                 v.exact(arg(p, 5, "update_CateSurplus"))};
    const QVariantList key = {code, month};
    const int found = c.scalar(QStringLiteral("SELECT count(*) FROM CateQCSurplus WHERE Code = ? AND JZMonth = ? "
                                              "AND fztype = 'Default' AND IDNumber = '0'"),
                               key)
                          .toInt();
    if (found == 0)
        c.execute(QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber) VALUES (?, ?, 'Default', '0')"),
                  key);
    c.execute(QStringLiteral("UPDATE CateQCSurplus SET %1 = ?, %2 = ?, %3 = ? WHERE Code = ? AND JZMonth = ? "
                             "AND fztype = 'Default' AND IDNumber = '0'")
                  .arg(QLatin1String(v.debit), QLatin1String(v.credit), QLatin1String(v.surplus)),
              values + key);
    tx.commit();
    return {};
}

} // namespace

void registerOpeningBalanceProcedures()
{
    db::ProcedureRegistry::add(QStringLiteral("SurplusToSum"), surplusToSum);
    db::ProcedureRegistry::add(QStringLiteral("SurplusToSum1"), surplusToSum1);
    db::ProcedureRegistry::add(QStringLiteral("update_CateSurplus"), updateCateSurplus);
}

} // namespace qm::accounts
