#include "books/ledger/LedgerEngine.h"

#include "accounts/common/AccountScope.h"
#include "accounts/dimensions/DimensionFunctions.h"
#include "books/ledger/ConditionSql.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"

#include <QMap>

// The grouped shape of the ledger engine: figures per account code (as the lines and opening
// rows carry it; parents are not rolled up here) and item combination.

namespace qm::books {

namespace {

using GroupKey = QPair<QString, QVector<int>>;

Figure groupedFigure(const db::RowSet& rs, const QString& field)
{
    return core::storedAmount<Figure>(rs, field);
}

Figure groupedRound(Figure value, LedgerOptions::Rounding rounding)
{
    return rounding == LedgerOptions::Rounding::HalfEvenEachStep
               ? value.to<2>(core::HalfRounding::ToEven).to<Figure::kPlaces>()
               : value;
}

Figure groupedMove(Figure balance, bool debitAccount, Figure debit, Figure credit, LedgerOptions::Rounding rounding)
{
    return groupedRound(debitAccount ? balance + debit - credit : balance + credit - debit, rounding);
}

QVector<int> groupItems(const db::RowSet& rs, int count)
{
    QVector<int> items;
    for (int i = 0; i < count; ++i)
        items << rs.integer(QStringLiteral("g%1").arg(i));
    return items;
}

accounts::SqlCondition groupedScope(const QString& column, const QString& code)
{
    return code.isEmpty() ? accounts::SqlCondition{} : accounts::AccountScope::accountAndSubAccounts(column, code);
}

// The period's first day and the day after it, and the start of its year.
struct GroupedSpan {
    QDate from;
    QDate end;
    QDate yearStart;
};

GroupedSpan groupedSpanOf(const GroupedQuery& q)
{
    const int year = q.businessDate.year();
    const bool byDates = q.period.kind == LedgerPeriod::Kind::Dates;
    const QDate from = byDates ? q.period.from : QDate(year, std::clamp(q.period.firstMonth, 1, 12), 1);
    const QDate end = std::max(from, byDates ? q.period.to.addDays(1)
                                             : QDate(year, std::clamp(q.period.lastMonth, 1, 12), 1).addMonths(1));
    return {from, end, QDate(from.year(), 1, 1)};
}

} // namespace

std::pair<QString, QVariantList> LedgerEngine::groupedStatement(const GroupedQuery& q)
{
    const GroupedSpan span = groupedSpanOf(q);
    const QDate& from = span.from;
    const QDate& end = span.end;
    const QDate& yearStart = span.yearStart;
    QStringList columns;
    for (int i = 0; i < q.groupFields.size(); ++i)
        columns << QStringLiteral("d.%1").arg(ConditionSql::lineColumn(m_connection, q.groupFields.at(i)));
    QStringList selected;
    for (int i = 0; i < columns.size(); ++i)
        selected << QStringLiteral("%1 AS g%2").arg(columns.at(i)).arg(i);
    // Each line falls into one part, told once per line: before the period (0), inside it without a
    // voucher number (1), inside it numbered (2); the sums are taken per part.
    const QString part = QStringLiteral("CASE WHEN g.CerDate < ? THEN 0 WHEN g.CerID > 0 THEN 2 ELSE 1 END");
    const QVariantList params{from};
    accounts::SqlCondition where{QStringLiteral("g.CerDate >= ? AND g.CerDate < ?"), {yearStart, end}};
    if (q.postedOnly)
        where = where && accounts::SqlCondition{QStringLiteral("g.JiZhangFlag = 1"), {}};
    where = where && groupedScope(QStringLiteral("d.ClassCate"), q.accountCode);
    const QString grouping = (QStringList{QStringLiteral("d.ClassCate")} + columns + QStringList{QStringLiteral("part")}).join(u',');
    return {QStringLiteral("SELECT d.ClassCate AS code%1, %2 AS part, sum(d.Debit_fs) AS s0, sum(d.DQuantity) AS s1, "
                           "sum(d.Credit_fs) AS s2, sum(d.CQuantity) AS s3 FROM CerDetail d JOIN CerGather g ON g.AutoNum = d.AutoNum "
                           "WHERE %3 GROUP BY %4")
                .arg(selected.isEmpty() ? QString() : u',' + selected.join(u','), part, where.sql, grouping),
            params + where.params};
}

QString LedgerEngine::planOfGrouped(const GroupedQuery& q)
{
    const auto [sql, params] = groupedStatement(q);
    return explain(sql, params);
}

QVector<GroupedFigures> LedgerEngine::grouped(const GroupedQuery& q)
{
    QMap<QString, bool> debitAccounts;
    const accounts::SqlCondition accountScope = groupedScope(QStringLiteral("Code"), q.accountCode);
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT Code, SurDir FROM Category")
                                                + (accountScope.sql.isEmpty() ? QString() : QStringLiteral(" WHERE ") + accountScope.sql),
                                            accountScope.params);
         !rs.eof(); rs.moveNext())
        debitAccounts.insert(rs.text(QStringLiteral("Code")).trimmed(), isDebitDirection(rs.text(QStringLiteral("SurDir"))));

    QMap<GroupKey, GroupedFigures> groups;
    auto groupOf = [&](const QString& code, const QVector<int>& items) -> GroupedFigures& {
        GroupedFigures& g = groups[{code, items}];
        g.accountCode = code;
        g.items = items;
        g.debitAccount = debitAccounts.value(code);
        return g;
    };

    // Openings: the total rows, or the combination rows by their items of the group fields.
    QStringList openingItems;
    QVariantList openingParams;
    const bool asStored = q.openings == GroupedQuery::Openings::AsStored;
    for (int i = 0; i < q.groupFields.size(); ++i) {
        if (asStored) {
            openingItems << QStringLiteral("CASE WHEN s.fztype = 'Default' THEN %1 WHEN %2 THEN GetIndexValue(s.IDNumber, GetFZIndex(?, s.fztype)) "
                                           "ELSE 0 END AS g%3")
                                .arg(kDefaultOpeningItem)
                                .arg(accounts::DimensionFunctions::hasFieldCondition(QStringLiteral("s.fztype")))
                                .arg(i);
            openingParams << q.groupFields.at(i);
        } else {
            openingItems << QStringLiteral("GetIndexValue(s.IDNumber, GetFZIndex(?, s.fztype)) AS g%1").arg(i);
        }
        openingParams << q.groupFields.at(i);
    }
    accounts::SqlCondition openingWhere{QStringLiteral("s.JZMonth = ?"), {q.openingMonth}};
    openingWhere = openingWhere && groupedScope(QStringLiteral("s.Code"), q.accountCode);
    if (q.groupFields.isEmpty() && !asStored)
        openingWhere = openingWhere && accounts::SqlCondition{QStringLiteral("s.fztype = 'Default'"), {}};
    for (const QString& field : q.groupFields)
        if (!asStored)
            openingWhere = openingWhere && accounts::SqlCondition{accounts::DimensionFunctions::hasFieldCondition(QStringLiteral("s.fztype")), {field}};
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT s.Code, s.Surplus, s.QuantitySurplus%1 FROM CateQCSurplus s WHERE %2")
                                                .arg(openingItems.isEmpty() ? QString() : u',' + openingItems.join(u','), openingWhere.sql),
                                            openingParams + openingWhere.params);
         !rs.eof(); rs.moveNext()) {
        GroupedFigures& g = groupOf(rs.text(QStringLiteral("Code")).trimmed(), groupItems(rs, static_cast<int>(q.groupFields.size())));
        g.openingRows = groupedRound(g.openingRows + groupedFigure(rs, QStringLiteral("Surplus")), q.rounding);
        g.openingRowsQuantity = groupedRound(g.openingRowsQuantity + groupedFigure(rs, QStringLiteral("QuantitySurplus")), q.rounding);
    }

    // One grouped pass over the year's lines up to the period's end.
    const auto [linesSql, linesParams] = groupedStatement(q);
    const int fieldCount = static_cast<int>(q.groupFields.size());
    for (db::RowSet rs = m_connection.query(linesSql, linesParams);
         !rs.eof(); rs.moveNext()) {
        GroupedFigures& g = groupOf(rs.text(QStringLiteral("code")).trimmed(), groupItems(rs, fieldCount));
        const Totals sums{groupedFigure(rs, QStringLiteral("s0")), groupedFigure(rs, QStringLiteral("s1")),
                          groupedFigure(rs, QStringLiteral("s2")), groupedFigure(rs, QStringLiteral("s3"))};
        switch (rs.integer(QStringLiteral("part"))) {
        case 0:
            g.earlier.add(sums);
            break;
        case 2:
            g.numbered.add(sums);
            [[fallthrough]];
        default:
            g.movement.add(sums);
            break;
        }
    }

    QVector<GroupedFigures> out;
    for (GroupedFigures& g : groups) {
        g.opening = groupedMove(g.openingRows, g.debitAccount, g.earlier.debit, g.earlier.credit, q.rounding);
        g.openingQuantity = groupedMove(g.openingRowsQuantity, g.debitAccount, g.earlier.debitQuantity, g.earlier.creditQuantity, q.rounding);
        g.closing = groupedMove(g.opening, g.debitAccount, g.movement.debit, g.movement.credit, q.rounding);
        g.closingQuantity = groupedMove(g.openingQuantity, g.debitAccount, g.movement.debitQuantity, g.movement.creditQuantity, q.rounding);
        out << g;
    }
    return out;
}

} // namespace qm::books
