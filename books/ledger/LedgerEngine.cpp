#include "books/ledger/LedgerEngine.h"

#include "accounts/common/AccountScope.h"
#include "books/ledger/ConditionSql.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"

#include <QMap>
#include <QSqlDriver>
#include <QSqlField>

namespace qm::books {

namespace {

// Half-open date windows: the months before the period and the period itself.
struct LedgerSpan {
    QDate yearStart;
    QDate from;
    QDate end;   // the day after the period; not after `from` for an empty period
};

LedgerSpan spanOf(const LedgerPeriod& period, const QDate& businessDate)
{
    if (period.kind == LedgerPeriod::Kind::Dates) {
        const QDate start(period.from.year(), 1, 1);
        return {start, period.from, std::max(period.from, period.to.addDays(1))};
    }
    const int year = businessDate.year();
    const QDate from(year, std::clamp(period.firstMonth, 1, 12), 1);
    const QDate end = QDate(year, std::clamp(period.lastMonth, 1, 12), 1).addMonths(1);
    return {QDate(year, 1, 1), from, std::max(from, end)};
}

// A balance moved by one step under the direction rule, rounded as the book asks.
struct BalanceStep {
    bool debitAccount = false;
    LedgerOptions::Rounding rounding = LedgerOptions::Rounding::HalfEvenEachStep;

    Figure moved(Figure balance, Figure debit, Figure credit) const
    {
        return debitAccount ? balance + debit - credit : balance + credit - debit;
    }
    // A step along the lines.
    Figure operator()(Figure balance, Figure debit, Figure credit) const
    {
        const Figure next = moved(balance, debit, credit);
        return rounding == LedgerOptions::Rounding::HalfEvenEachStep ? rounded(next) : next;
    }
    // A step of the opening: its rows and the months before the period.
    Figure toOpening(Figure balance, Figure debit, Figure credit) const { return settled(moved(balance, debit, credit)); }
    Figure settled(Figure value) const { return rounding == LedgerOptions::Rounding::None ? value : rounded(value); }
    static Figure rounded(Figure value) { return value.to<2>(core::HalfRounding::ToEven).to<Figure::kPlaces>(); }
};

std::optional<Figure> storedFigure(const db::RowSet& rs, const QString& field)
{
    if (rs.isNull(field))
        return std::nullopt;
    return core::storedAmount<Figure>(rs, field);
}

Figure figureOf(const db::RowSet& rs, const QString& field)
{
    return core::storedAmount<Figure>(rs, field);
}

accounts::SqlCondition scopeOf(const QString& code, AccountScopeKind scope)
{
    return scope == AccountScopeKind::OwnCode ? accounts::AccountScope::account(QStringLiteral("c.Code"), code)
                                              : accounts::AccountScope::accountAndSubAccounts(QStringLiteral("c.Code"), code);
}

// The scope's accounts first, then their lines by the ClassCate index, then each line's voucher:
// SQLite takes the tables in the order of a CROSS JOIN (it would otherwise walk every voucher of
// the period); PostgreSQL plans it as an inner join.
const QString kLineSource = QStringLiteral(
    "FROM Category c CROSS JOIN CerDetail d CROSS JOIN CerGather g WHERE d.ClassCate = c.Code AND g.AutoNum = d.AutoNum AND ");

accounts::SqlCondition lineWhere(const accounts::SqlCondition& scope, const QDate& from, const QDate& end, bool postedOnly,
                                 const accounts::SqlCondition& dimensions)
{
    accounts::SqlCondition where = scope && accounts::SqlCondition{QStringLiteral("g.CerDate >= ? AND g.CerDate < ?"), {from, end}};
    if (postedOnly)
        where = where && accounts::SqlCondition{QStringLiteral("g.JiZhangFlag = 1"), {}};
    return where && dimensions;
}

QDate monthEnd(const QDate& lineDate, const LedgerQuery& q)
{
    const int year = q.options.monthEndYear == LedgerOptions::MonthEndYear::Business ? q.businessDate.year() : lineDate.year();
    return QDate(year, lineDate.month(), 1).addMonths(1).addDays(-1);
}

bool wantsTotalRows(const Totals& month, const LedgerOptions& options)
{
    return options.totalRows == LedgerOptions::TotalRows::MonthsWithRows || !month.debit.isZero() || !month.credit.isZero();
}

LedgerRow totalRow(LedgerRowKind kind, const QDate& date, const Totals& totals, Figure balance, Figure quantity)
{
    LedgerRow row;
    row.kind = kind;
    row.date = date;
    row.summary = kind == LedgerRowKind::MonthTotal ? QStringLiteral("本月合计") : QStringLiteral("本年累计");
    row.movement = totals.asMovement();
    row.balance = balance;
    row.quantityBalance = quantity;
    return row;
}

} // namespace

std::pair<QString, QVariantList> LedgerEngine::linesStatement(const LedgerQuery& q)
{
    const LedgerSpan span = spanOf(q.period, q.businessDate);
    const accounts::SqlCondition inPeriod =
        lineWhere(scopeOf(q.accountCode, q.scope), span.from, span.end, q.postedOnly,
                  ConditionSql::lineForm(m_connection, q.conditions, QStringLiteral("d")));
    return {QStringLiteral("SELECT g.CerDate, g.CerID, d.Summary, d.Debit_fs, d.DQuantity, d.Credit_fs, d.CQuantity ")
                + kLineSource + inPeriod.sql
                + QStringLiteral(" ORDER BY g.CerDate, g.CerID, d.AutoNum, d.RowsCount"),
            inPeriod.params};
}

QString LedgerEngine::planOfLines(const LedgerQuery& q)
{
    const auto [sql, params] = linesStatement(q);
    return explain(sql, params);
}

QString LedgerEngine::explain(const QString& sql, const QVariantList& params)
{
    const bool sqlite = m_connection.engine() == db::Engine::Sqlite;
    QString explained = (sqlite ? QStringLiteral("EXPLAIN QUERY PLAN ") : QStringLiteral("EXPLAIN ")) + sql;
    QVariantList bound = params;
    if (!sqlite) {
        // PostgreSQL prepares no EXPLAIN: the values go in as the driver writes literals.
        const QSqlDriver* driver = m_connection.database().driver();
        for (const QVariant& value : params) {
            QSqlField field(QString(), value.metaType());
            field.setValue(value);
            explained.replace(explained.indexOf(u'?'), 1, driver->formatValue(field));
        }
        bound.clear();
    }
    QStringList steps;
    for (db::RowSet rs = m_connection.query(explained, bound); !rs.eof(); rs.moveNext())
        steps << rs.valueAt(rs.position(), rs.fieldCount() - 1).toString();
    return steps.join(u'\n');
}

std::optional<int> LedgerEngine::openingMonth(db::Connection& connection)
{
    const db::RowSet rs = connection.query(QStringLiteral("SELECT JianZhangM FROM JZOption"));
    if (rs.eof() || rs.isNull(QStringLiteral("JianZhangM")))
        return std::nullopt;
    return rs.integer(QStringLiteral("JianZhangM"));
}

Ledger LedgerEngine::ledger(const LedgerQuery& q)
{
    if (q.source == LedgerSource::GeneralLedger)
        return generalLedger(q);
    Ledger ledger;
    const db::RowSet account = m_connection.query(QStringLiteral("SELECT SurDir FROM Category WHERE Code = ?"), {q.accountCode});
    ledger.known = !account.eof();
    ledger.direction = ledger.known ? account.text(QStringLiteral("SurDir")).trimmed() : QString();
    ledger.debitAccount = isDebitDirection(ledger.direction);
    const BalanceStep step{ledger.debitAccount, q.options.rounding};

    // The opening combinations of the account itself: its total row, or those the conditions meet.
    const accounts::SqlCondition openingRows =
        q.conditions.isEmpty() ? accounts::SqlCondition{QStringLiteral("s.fztype = 'Default'"), {}}
                               : ConditionSql::openingForm(q.conditions, QStringLiteral("s"));
    const accounts::SqlCondition openingWhere =
        accounts::SqlCondition{QStringLiteral("s.Code = ? AND s.JZMonth = ?"), {q.accountCode, q.openingMonth}} && openingRows;
    Figure balance, quantity;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT s.Surplus, s.QuantitySurplus FROM CateQCSurplus s WHERE %1 "
                                                           "ORDER BY s.fztype, s.IDNumber")
                                                .arg(openingWhere.sql),
                                            openingWhere.params);
         !rs.eof(); rs.moveNext()) {
        balance += figureOf(rs, QStringLiteral("Surplus"));
        quantity += figureOf(rs, QStringLiteral("QuantitySurplus"));
        if (q.options.openingRounding == LedgerOptions::OpeningRounding::EachRow) {
            balance = step.settled(balance);
            quantity = step.settled(quantity);
        }
    }

    const LedgerSpan span = spanOf(q.period, q.businessDate);
    const accounts::SqlCondition scope = scopeOf(q.accountCode, q.scope);
    const accounts::SqlCondition dimensions = ConditionSql::lineForm(m_connection, q.conditions, QStringLiteral("d"));
    const bool allCounted = q.options.monthTotals == LedgerOptions::MonthTotals::AllLines;
    const bool yearAsMonth = q.options.yearTotals == LedgerOptions::YearTotals::AsMonthTotals;

    // The months before the period: every line moves the balance; the year's totals take those
    // that the month totals count.
    const accounts::SqlCondition before = lineWhere(scope, span.yearStart, span.from, q.postedOnly, dimensions);
    const QString counted = allCounted ? QStringLiteral("%1") : QStringLiteral("CASE WHEN g.CerID > 0 THEN %1 ELSE 0 END");
    const QString sums =
        QStringLiteral("sum(d.Debit_fs) AS ad, sum(d.DQuantity) AS adq, sum(d.Credit_fs) AS ac, sum(d.CQuantity) AS acq, "
                       "sum(%1) AS nd, sum(%2) AS ndq, sum(%3) AS nc, sum(%4) AS ncq ")
            .arg(counted.arg(QStringLiteral("d.Debit_fs")), counted.arg(QStringLiteral("d.DQuantity")),
                 counted.arg(QStringLiteral("d.Credit_fs")), counted.arg(QStringLiteral("d.CQuantity")));
    Totals year;
    {
        const db::RowSet rs = m_connection.query(QStringLiteral("SELECT ") + sums + kLineSource + before.sql,
                                                 before.params);
        balance = step.toOpening(balance, figureOf(rs, QStringLiteral("ad")), figureOf(rs, QStringLiteral("ac")));
        quantity = step.toOpening(quantity, figureOf(rs, QStringLiteral("adq")), figureOf(rs, QStringLiteral("acq")));
        const QString y = yearAsMonth ? QStringLiteral("n") : QStringLiteral("a");
        year = {figureOf(rs, y + u'd'), figureOf(rs, y + QStringLiteral("dq")), figureOf(rs, y + u'c'), figureOf(rs, y + QStringLiteral("cq"))};
    }
    ledger.opening = balance;
    ledger.openingQuantity = quantity;
    if (q.options.openingRow == LedgerOptions::OpeningRow::Always || !balance.isZero() || !quantity.isZero()) {
        LedgerRow row;
        row.kind = LedgerRowKind::Opening;
        row.summary = QStringLiteral("期初余额");
        row.balance = balance;
        row.quantityBalance = quantity;
        ledger.rows << row;
    }

    const auto [linesSql, linesParams] = linesStatement(q);
    db::RowSet rs = m_connection.query(linesSql, linesParams);
    Totals month;
    const QString dateField = QStringLiteral("CerDate");
    QDate nextDate = rs.eof() ? QDate() : rs.date(dateField);
    while (!rs.eof()) {
        LedgerRow row;
        row.date = nextDate;
        row.cerId = rs.integer(QStringLiteral("CerID"));
        row.summary = rs.text(QStringLiteral("Summary")).trimmed();
        row.counted = allCounted || row.cerId > 0;
        row.movement = {storedFigure(rs, QStringLiteral("Debit_fs")), storedFigure(rs, QStringLiteral("DQuantity")),
                        storedFigure(rs, QStringLiteral("Credit_fs")), storedFigure(rs, QStringLiteral("CQuantity"))};
        if (row.counted)
            month.add(row.movement);
        if (yearAsMonth ? row.counted : row.cerId > 0)
            year.add(row.movement);
        Totals own;
        own.add(row.movement);
        balance = row.balance = step(balance, own.debit, own.credit);
        quantity = row.quantityBalance = step(quantity, own.debitQuantity, own.creditQuantity);
        ledger.rows << row;
        rs.moveNext();
        nextDate = rs.eof() ? QDate() : rs.date(dateField);
        const bool monthEnds = !nextDate.isValid() || nextDate.month() != row.date.month() || nextDate.year() != row.date.year();
        if (monthEnds) {
            const QDate end = monthEnd(row.date, q);
            if (wantsTotalRows(month, q.options))
                ledger.rows << totalRow(LedgerRowKind::MonthTotal, end, month, balance, quantity)
                            << totalRow(LedgerRowKind::YearTotal, end, year, balance, quantity);
            month = {};
        }
    }
    if (rs.recordCount() == 0 && q.options.emptyPeriod == LedgerOptions::EmptyPeriod::ZeroTotalsAtBusinessDate) {
        LedgerRow monthRow = totalRow(LedgerRowKind::MonthTotal, q.businessDate, {}, balance, quantity);
        LedgerRow yearRow = totalRow(LedgerRowKind::YearTotal, q.businessDate, year, balance, quantity);
        monthRow.emptyPeriod = yearRow.emptyPeriod = true;
        ledger.rows << monthRow << yearRow;
    }
    return ledger;
}

} // namespace qm::books
