#include "books/ledger/LedgerEngine.h"

#include "accounts/common/AccountScope.h"
#include "accounts/dimensions/DimensionFunctions.h"
#include "books/ledger/ConditionSql.h"
#include "books/ledger/LedgerSums.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/GroupedUnitSums.h"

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

const char* const kLineColumns[] = {"Debit_fs", "DQuantity", "Credit_fs", "CQuantity"};

Totals groupedSums(const db::RowSet& rs, const QString& prefix, Figure (*read)(const db::RowSet&, const QString&))
{
    return {read(rs, prefix + u'0'), read(rs, prefix + u'1'), read(rs, prefix + u'2'), read(rs, prefix + u'3')};
}

Figure groupedRound(Figure value, LedgerOptions::Rounding rounding)
{
    return rounding == LedgerOptions::Rounding::HalfEvenEachStep ? value.to<2>(core::HalfRounding::ToEven).to<Figure::kPlaces>()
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

core::SqlCondition groupedScope(const QString& column, const QString& code)
{
    return code.isEmpty() ? core::SqlCondition{} : accounts::AccountScope::accountAndSubAccounts(column, code);
}

// The accounts whose lines and opening rows the pass reads.
core::SqlCondition groupedScope(const QString& column, const GroupedQuery& q)
{
    core::SqlCondition scope = groupedScope(column, q.accountCode);
    if (q.onlyAccounts.isEmpty())
        return scope;
    QStringList anyOf;
    QVariantList params;
    for (const QString& code : q.onlyAccounts) {
        const core::SqlCondition account = groupedScope(column, code);
        anyOf << account.sql;
        params << account.params;
    }
    return scope && core::SqlCondition{u'(' + anyOf.join(QStringLiteral(" OR ")) + u')', params};
}

// The groups of a grouped pass, keyed by account code and items, as they fill.
struct GroupedBook {
    QMap<QString, bool> debitAccounts;
    QMap<GroupKey, GroupedFigures> groups;

    GroupedFigures& groupOf(const QString& code, const QVector<int>& items)
    {
        GroupedFigures& g = groups[{code, items}];
        g.accountCode = code;
        g.items = items;
        g.debitAccount = debitAccounts.value(code);
        return g;
    }
};

// Whether each account of the scope moves by debit minus credit.
QMap<QString, bool> debitAccountsOf(db::Connection& connection, const QString& code)
{
    QMap<QString, bool> debitAccounts;
    const core::SqlCondition scope = groupedScope(QStringLiteral("Code"), code);
    for (db::RowSet rs = connection.query(QStringLiteral("SELECT Code, SurDir FROM Category")
                                              + (scope.sql.isEmpty() ? QString() : QStringLiteral(" WHERE ") + scope.sql),
                                          scope.params);
         !rs.eof(); rs.moveNext())
        debitAccounts.insert(rs.text(QStringLiteral("Code")).trimmed(), isDebitDirection(rs.text(QStringLiteral("SurDir"))));
    return debitAccounts;
}

// The opening rows: the total rows, or the combination rows by their items of the group fields.
std::pair<QString, QVariantList> openingStatement(const GroupedQuery& q)
{
    QStringList items;
    QVariantList params;
    const bool asStored = q.openings == GroupedQuery::Openings::AsStored;
    for (int i = 0; i < q.groupFields.size(); ++i) {
        if (asStored) {
            items << QStringLiteral(
                         "CASE WHEN s.fztype = 'Default' THEN %1 WHEN %2 THEN GetIndexValue(s.IDNumber, GetFZIndex(?, s.fztype)) "
                         "ELSE 0 END AS g%3")
                         .arg(kDefaultOpeningItem)
                         .arg(accounts::DimensionFunctions::hasFieldCondition(QStringLiteral("s.fztype")))
                         .arg(i);
            params << q.groupFields.at(i);
        } else {
            items << QStringLiteral("GetIndexValue(s.IDNumber, GetFZIndex(?, s.fztype)) AS g%1").arg(i);
        }
        params << q.groupFields.at(i);
    }
    core::SqlCondition where{QStringLiteral("s.JZMonth = ?"), {q.openingMonth}};
    where = where && groupedScope(QStringLiteral("s.Code"), q);
    if (q.groupFields.isEmpty() && !asStored)
        where = where && core::SqlCondition{QStringLiteral("s.fztype = 'Default'"), {}};
    for (const QString& field : q.groupFields)
        if (!asStored)
            where =
                where && core::SqlCondition{accounts::DimensionFunctions::hasFieldCondition(QStringLiteral("s.fztype")), {field}};
    return {QStringLiteral("SELECT s.Code, s.Surplus, s.QuantitySurplus%1 FROM CateQCSurplus s WHERE %2")
                .arg(items.isEmpty() ? QString() : u',' + items.join(u','), where.sql),
            params + where.params};
}

void addOpenings(db::Connection& connection, const GroupedQuery& q, GroupedBook& book)
{
    const auto [sql, params] = openingStatement(q);
    for (db::RowSet rs = connection.query(sql, params); !rs.eof(); rs.moveNext()) {
        GroupedFigures& g =
            book.groupOf(rs.text(QStringLiteral("Code")).trimmed(), groupItems(rs, static_cast<int>(q.groupFields.size())));
        g.openingRows = groupedRound(g.openingRows + groupedFigure(rs, QStringLiteral("Surplus")), q.rounding);
        g.openingRowsQuantity =
            groupedRound(g.openingRowsQuantity + groupedFigure(rs, QStringLiteral("QuantitySurplus")), q.rounding);
    }
}

// The grouped sums of the lines, each into its part: before the period, or within it.
void addLineSums(db::RowSet rs, const GroupedQuery& q, GroupedBook& book)
{
    const int fieldCount = static_cast<int>(q.groupFields.size());
    const bool byStep = q.rounding == LedgerOptions::Rounding::HalfEvenEachStep;
    for (; !rs.eof(); rs.moveNext()) {
        GroupedFigures& g = book.groupOf(rs.text(QStringLiteral("code")).trimmed(), groupItems(rs, fieldCount));
        const Totals sums = groupedSums(rs, QStringLiteral("s"), &heldSumOf);
        if (rs.flag(QStringLiteral("before"))) {
            g.earlier.add(sums);
            continue;
        }
        if (rs.flag(QStringLiteral("numbered")))
            g.numbered.add(sums);
        g.movement.add(sums);
        g.moved.add(byStep ? groupedSums(rs, QStringLiteral("m"), &steppedSumOf) : sums);
    }
}

} // namespace

db::GroupedUnitSums LedgerEngine::groupedStatement(const GroupedQuery& q)
{
    const LedgerWindow span = windowOf(q.period, q.businessDate);
    db::GroupedUnitSums pass;
    pass.keys << db::GroupedUnitSums::Key{QStringLiteral("d.ClassCate"), QStringLiteral("code")};
    for (int i = 0; i < q.groupFields.size(); ++i)
        pass.keys << db::GroupedUnitSums::Key{QStringLiteral("d.") + ConditionSql::lineColumn(m_connection, q.groupFields.at(i)),
                                              QStringLiteral("g%1").arg(i)};
    // Each line falls into one part: before the period, inside it without a voucher number, inside
    // it numbered; the sums are taken per part. Told by two truth values, which a server counts
    // as two groups each (an expression of several values over the vouchers' columns it would
    // count as a group a line, and sort every line).
    pass.keys << db::GroupedUnitSums::Key{QStringLiteral("g.CerDate < ?"), QStringLiteral("before")}
              << db::GroupedUnitSums::Key{QStringLiteral("g.CerID > 0"), QStringLiteral("numbered")};
    core::SqlCondition where{QStringLiteral("g.CerDate >= ? AND g.CerDate < ?"), {span.yearStart, span.end}};
    if (q.postedOnly)
        where = where && core::SqlCondition{QStringLiteral("g.JiZhangFlag = 1"), {}};
    where = where && groupedScope(QStringLiteral("d.ClassCate"), q);
    // The lines' sums as held (s), and what they move a balance rounded at every step by (m).
    const bool byStep = q.rounding == LedgerOptions::Rounding::HalfEvenEachStep;
    for (int i = 0; i < 4; ++i) {
        const QString column = QStringLiteral("d.") + QLatin1String(kLineColumns[i]);
        pass.sums << db::GroupedUnitSums::Sum{column, Figure::kPlaces, QStringLiteral("s%1").arg(i)};
        if (byStep)
            pass.sums << db::GroupedUnitSums::Sum{column, core::Money::kPlaces, QStringLiteral("m%1").arg(i)};
    }
    pass.source = QStringLiteral("CerDetail d JOIN CerGather g ON g.AutoNum = d.AutoNum WHERE ") + where.sql;
    pass.params = QVariantList{span.from} + where.params;
    return pass;
}

QString LedgerEngine::planOfGrouped(const GroupedQuery& q)
{
    const auto [sql, params] = groupedStatement(q).statement(m_connection.engine());
    return explain(sql, params);
}

QVector<GroupedFigures> LedgerEngine::grouped(const GroupedQuery& q)
{
    GroupedBook book{debitAccountsOf(m_connection, q.accountCode), {}};
    addOpenings(m_connection, q, book);
    // One grouped pass over the year's lines up to the period's end.
    addLineSums(groupedStatement(q).read(m_connection), q, book);
    QVector<GroupedFigures> out;
    for (GroupedFigures& g : book.groups) {
        g.opening = groupedMove(g.openingRows, g.debitAccount, g.earlier.debit, g.earlier.credit, q.rounding);
        g.openingQuantity =
            groupedMove(g.openingRowsQuantity, g.debitAccount, g.earlier.debitQuantity, g.earlier.creditQuantity, q.rounding);
        g.closing = groupedMove(g.opening, g.debitAccount, g.moved.debit, g.moved.credit, q.rounding);
        g.closingQuantity =
            groupedMove(g.openingQuantity, g.debitAccount, g.moved.debitQuantity, g.moved.creditQuantity, q.rounding);
        out << g;
    }
    return out;
}

} // namespace qm::books
