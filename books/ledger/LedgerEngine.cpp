/*
 * Lays out one account's ledger by carrying a single Running through openingRows, addMonthsBefore
 * and addLines; each starts from the balance the one before it left, so their order is fixed.
 * accountOf comes first because BalanceStep needs the account's direction. The aggregate of the
 * earlier months and the statement for the period's lines both come from kLineSource and
 * lineWhere, so they select lines by the same rules. A query on the general ledger goes straight
 * to generalLedger, and planOfLines shows the engine's plan without laying out a ledger.
 */
#include "books/ledger/LedgerEngine.h"

#include "accounts/common/AccountScope.h"
#include "books/ledger/ConditionSql.h"
#include "books/ledger/LedgerSums.h"
#include "core/MonthRange.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"

#include <QMap>
#include <QSqlDriver>
#include <QSqlField>

namespace qm::books {

namespace {

// A balance moved by one step under the direction rule, rounded as the book asks.
struct BalanceStep {
    bool debitAccount = false;
    LedgerOptions::Rounding rounding = LedgerOptions::Rounding::HalfEvenEachStep;

    // From a balance of 100, a debit of 30 and a credit of 10 give 120 on a debit account and 80
    // on any other.
    Figure moved(Figure balance, Figure debit, Figure credit) const
    {
        return debitAccount ? balance + debit - credit : balance + credit - debit;
    }
    // A step along the lines: rounded at every step, a balance moves by each line's value at the
    // places it shows, as the grouped pass sums them.
    Figure operator()(Figure balance, Figure debit, Figure credit) const
    {
        if (rounding != LedgerOptions::Rounding::HalfEvenEachStep)
            return moved(balance, debit, credit);
        return rounded(moved(balance, stepped(debit), stepped(credit)));
    }
    // A step of the opening: its rows and the months before the period.
    Figure toOpening(Figure balance, Figure debit, Figure credit) const { return settled(moved(balance, debit, credit)); }
    // Rounds in every mode but None, while the step along the lines rounds only under
    // HalfEvenEachStep. A mode that is neither therefore rounds its opening but not its lines.
    Figure settled(Figure value) const { return rounding == LedgerOptions::Rounding::None ? value : rounded(value); }
    // Goes to two places and back to the places of Figure, so the type stays the same: 2.345
    // becomes 2.34 and 2.355 becomes 2.36.
    static Figure rounded(Figure value) { return value.to<2>(core::HalfRounding::ToEven).to<Figure::kPlaces>(); }
};

// A null cell stays empty instead of turning into zero, so a ledger row can tell "no amount" from
// a stored 0.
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

// The condition names c.Code, so it fits only statements that give Category the alias c, as
// kLineSource does.
core::SqlCondition scopeOf(const QString& code, AccountScopeKind scope)
{
    return scope == AccountScopeKind::OwnCode ? accounts::AccountScope::account(QStringLiteral("c.Code"), code)
                                              : accounts::AccountScope::accountAndSubAccounts(QStringLiteral("c.Code"), code);
}

// The scope's accounts first, then their lines by the ClassCate index, then each line's voucher:
// SQLite takes the tables in the order of a CROSS JOIN (it would otherwise walk every voucher of
// the period); PostgreSQL plans it as an inner join.
const QString kLineSource = QStringLiteral(
    "FROM Category c CROSS JOIN CerDetail d CROSS JOIN CerGather g WHERE d.ClassCate = c.Code AND g.AutoNum = d.AutoNum AND ");

// The start date is included and the end date excluded. The months before the period end at the
// date where the period starts, so a line on that date is read once, by the period.
core::SqlCondition lineWhere(const core::SqlCondition& scope, const QDate& from, const QDate& end, bool postedOnly,
                             const core::SqlCondition& dimensions)
{
    core::SqlCondition where = scope && core::SqlCondition{QStringLiteral("g.CerDate >= ? AND g.CerDate < ?"), {from, end}};
    if (postedOnly)
        where = where && core::SqlCondition{QStringLiteral("g.JiZhangFlag = 1"), {}};
    return where && dimensions;
}

// Dates the total rows. For lines of February 2023 and a business date in 2024, the Business
// option gives 29 February 2024, otherwise 28 February 2023.
QDate monthEnd(const QDate& lineDate, const LedgerQuery& q)
{
    const int year = q.options.monthEndYear == LedgerOptions::MonthEndYear::Business ? q.businessDate.year() : lineDate.year();
    return core::MonthRange::month(year, lineDate.month()).last();
}

// Outside MonthsWithRows only the amounts decide: a month whose counted lines carry quantities
// alone, or whose debits cancel out with no credits, gets neither total row.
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

// The figures a ledger carries while its rows are laid out.
struct Running {
    Figure balance;
    Figure quantity;
    Totals year;
};

// The account's direction; an account missing from the chart is not known.
Ledger accountOf(db::Connection& connection, const QString& code)
{
    // An account that is not found still yields a ledger, with known false and an empty direction,
    // and the caller goes on with it.
    Ledger ledger;
    const db::RowSet account = connection.query(QStringLiteral("SELECT SurDir FROM Category WHERE Code = ?"), {code});
    ledger.known = !account.eof();
    ledger.direction = ledger.known ? account.text(QStringLiteral("SurDir")).trimmed() : QString();
    ledger.debitAccount = isDebitDirection(ledger.direction);
    return ledger;
}

// The opening combinations of the account itself: its total row, or those the conditions meet.
Running openingRows(db::Connection& connection, const LedgerQuery& q, const BalanceStep& step)
{
    const core::SqlCondition rows = q.conditions.isEmpty() ? core::SqlCondition{QStringLiteral("s.fztype = 'Default'"), {}}
                                                           : ConditionSql::openingForm(q.conditions, QStringLiteral("s"));
    // The code is matched exactly whatever q.scope says, so opening rows stored under sub-accounts
    // are not added here.
    const core::SqlCondition where =
        core::SqlCondition{QStringLiteral("s.Code = ? AND s.JZMonth = ?"), {q.accountCode, q.openingMonth}} && rows;
    Running run;
    // The row order matters when each row is rounded: 0.006 then 0.005 runs 0.01, 0.02, while the
    // reverse order runs 0.00, 0.01.
    for (db::RowSet rs = connection.query(
             QStringLiteral("SELECT s.Surplus, s.QuantitySurplus FROM CateQCSurplus s WHERE %1 ORDER BY s.fztype, s.IDNumber")
                 .arg(where.sql),
             where.params);
         !rs.eof(); rs.moveNext()) {
        run.balance += figureOf(rs, QStringLiteral("Surplus"));
        run.quantity += figureOf(rs, QStringLiteral("QuantitySurplus"));
        if (q.options.openingRounding == LedgerOptions::OpeningRounding::EachRow) {
            run.balance = step.settled(run.balance);
            run.quantity = step.settled(run.quantity);
        }
    }
    return run;
}

// The months before the period, in one aggregate: every line moves the opening; the year's totals
// take those that the month totals count.
void addMonthsBefore(db::Connection& connection, const LedgerQuery& q, const BalanceStep& step, Running& run)
{
    const LedgerWindow span = windowOf(q.period, q.businessDate);
    const core::SqlCondition before = lineWhere(scopeOf(q.accountCode, q.scope), span.yearStart, span.from, q.postedOnly,
                                                ConditionSql::lineForm(connection, q.conditions, QStringLiteral("d")));
    const bool allCounted = q.options.monthTotals == LedgerOptions::MonthTotals::AllLines;
    const db::Engine engine = connection.engine();
    QStringList sums;
    // Each column is summed twice: under the prefix "a" over every line, and under "n" over the
    // lines the month totals count. When all lines count, the two sums are the same.
    for (const char* column : {"Debit_fs", "DQuantity", "Credit_fs", "CQuantity"}) {
        const QString all = QStringLiteral("d.") + QLatin1String(column);
        const QString counted = allCounted ? all : QStringLiteral("CASE WHEN g.CerID > 0 THEN %1 ELSE 0 END").arg(all);
        sums << heldSum(engine, all) + QStringLiteral(" AS a") + QLatin1String(column)
             << heldSum(engine, counted) + QStringLiteral(" AS n") + QLatin1String(column);
    }
    // An aggregate without GROUP BY returns exactly one row even when no line matches, so the
    // result is read without testing for its end.
    const db::RowSet rs =
        connection.query(QStringLiteral("SELECT ") + sums.join(u',') + u' ' + kLineSource + before.sql, before.params);
    // The opening takes the "a" sums, because lines without a voucher number move the balance even
    // where the month totals leave them out.
    run.balance =
        step.toOpening(run.balance, heldSumOf(rs, QStringLiteral("aDebit_fs")), heldSumOf(rs, QStringLiteral("aCredit_fs")));
    run.quantity =
        step.toOpening(run.quantity, heldSumOf(rs, QStringLiteral("aDQuantity")), heldSumOf(rs, QStringLiteral("aCQuantity")));
    const QString y =
        q.options.yearTotals == LedgerOptions::YearTotals::AsMonthTotals ? QStringLiteral("n") : QStringLiteral("a");
    // Totals is filled by position: debit, debit quantity, credit, credit quantity. All four have
    // the same type, so the compiler would not notice a swap.
    run.year = {heldSumOf(rs, y + QStringLiteral("Debit_fs")), heldSumOf(rs, y + QStringLiteral("DQuantity")),
                heldSumOf(rs, y + QStringLiteral("Credit_fs")), heldSumOf(rs, y + QStringLiteral("CQuantity"))};
}

// One line of the period, moving the running figures.
LedgerRow lineRow(const db::RowSet& rs, const LedgerQuery& q, const BalanceStep& step, Running& run, Totals& month)
{
    LedgerRow row;
    row.date = rs.date(QStringLiteral("CerDate"));
    row.cerId = rs.integer(QStringLiteral("CerID"));
    row.summary = rs.text(QStringLiteral("Summary")).trimmed();
    // With CerID 0 and month totals that do not take all lines, the line is shown and moves the
    // balance but stays out of the month total.
    row.counted = q.options.monthTotals == LedgerOptions::MonthTotals::AllLines || row.cerId > 0;
    row.movement = {storedFigure(rs, QStringLiteral("Debit_fs")), storedFigure(rs, QStringLiteral("DQuantity")),
                    storedFigure(rs, QStringLiteral("Credit_fs")), storedFigure(rs, QStringLiteral("CQuantity"))};
    if (row.counted)
        month.add(row.movement);
    if (q.options.yearTotals == LedgerOptions::YearTotals::AsMonthTotals ? row.counted : row.cerId > 0)
        run.year.add(row.movement);
    // Turns the optional cells of the movement into the plain figures that the step takes.
    Totals own;
    own.add(row.movement);
    // The new balance goes to both the row and the running figures, so the next line starts from
    // exactly what this row shows.
    run.balance = row.balance = step(run.balance, own.debit, own.credit);
    run.quantity = row.quantityBalance = step(run.quantity, own.debitQuantity, own.creditQuantity);
    return row;
}

// The period's lines in book order, each month closed by its total rows; how many lines there were.
int addLines(db::RowSet rs, const LedgerQuery& q, const BalanceStep& step, Running& run, Ledger& ledger)
{
    Totals month;
    while (!rs.eof()) {
        // The row must be built before the cursor moves on, since lineRow reads the current
        // record.
        const LedgerRow row = lineRow(rs, q, step, run, month);
        ledger.rows << row;
        rs.moveNext();
        // Looks one line ahead to find the month's end. After the last line the date is invalid,
        // which closes the last month as well. This relies on the statement's order by date.
        const QDate next = rs.eof() ? QDate() : rs.date(QStringLiteral("CerDate"));
        if (next.isValid() && next.month() == row.date.month() && next.year() == row.date.year())
            continue;
        const QDate end = monthEnd(row.date, q);
        if (wantsTotalRows(month, q.options))
            ledger.rows << totalRow(LedgerRowKind::MonthTotal, end, month, run.balance, run.quantity)
                        << totalRow(LedgerRowKind::YearTotal, end, run.year, run.balance, run.quantity);
        // Only the month starts again, whether or not its total rows were written; the balances
        // and the year run on.
        month = {};
    }
    // The caller takes zero as the sign of an empty period.
    return rs.recordCount();
}

} // namespace

std::pair<QString, QVariantList> LedgerEngine::linesStatement(const LedgerQuery& q)
{
    const LedgerWindow span = windowOf(q.period, q.businessDate);
    const core::SqlCondition inPeriod = lineWhere(scopeOf(q.accountCode, q.scope), span.from, span.end, q.postedOnly,
                                                  ConditionSql::lineForm(m_connection, q.conditions, QStringLiteral("d")));
    // lineRow reads these columns by name. AutoNum and RowsCount break ties within a date and
    // voucher number, so that the running balances do not depend on the order the engine happens
    // to return.
    return {QStringLiteral("SELECT g.CerDate, g.CerID, d.Summary, d.Debit_fs, d.DQuantity, d.Credit_fs, d.CQuantity ")
                + kLineSource + inPeriod.sql + QStringLiteral(" ORDER BY g.CerDate, g.CerID, d.AutoNum, d.RowsCount"),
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
            // The driver formats a literal by the field's type, so the field takes the type of its
            // value: text is quoted, a number is not.
            QSqlField field(QString(), value.metaType());
            field.setValue(value);
            explained.replace(explained.indexOf(u'?'), 1, driver->formatValue(field));
        }
        // The values now stand in the text, so no placeholder is left to bind.
        bound.clear();
    }
    QStringList steps;
    // The readable step is in the last column: SQLite puts its detail text after the id columns,
    // and PostgreSQL returns a single column.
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
    Ledger ledger = accountOf(m_connection, q.accountCode);
    const BalanceStep step{ledger.debitAccount, q.options.rounding};
    Running run = openingRows(m_connection, q, step);
    // Must run before the opening is stored below, since it carries the earlier months into run.
    addMonthsBefore(m_connection, q, step, run);
    ledger.opening = run.balance;
    ledger.openingQuantity = run.quantity;
    // The row is left out only when both amount and quantity are zero; ledger.opening and
    // ledger.openingQuantity are set either way.
    if (q.options.openingRow == LedgerOptions::OpeningRow::Always || !run.balance.isZero() || !run.quantity.isZero()) {
        LedgerRow row;
        row.kind = LedgerRowKind::Opening;
        row.summary = QStringLiteral("期初余额");
        row.balance = run.balance;
        row.quantityBalance = run.quantity;
        ledger.rows << row;
    }
    const auto [linesSql, linesParams] = linesStatement(q);
    const int lines = addLines(m_connection.query(linesSql, linesParams), q, step, run, ledger);
    if (lines == 0 && q.options.emptyPeriod == LedgerOptions::EmptyPeriod::ZeroTotalsAtBusinessDate) {
        // With a balance of 500 and earlier debits of 300 in the year's totals, the month row
        // shows no movement and the year row 300, both with balance 500. They are dated at the
        // business date, not at a month's end.
        LedgerRow monthRow = totalRow(LedgerRowKind::MonthTotal, q.businessDate, {}, run.balance, run.quantity);
        LedgerRow yearRow = totalRow(LedgerRowKind::YearTotal, q.businessDate, run.year, run.balance, run.quantity);
        monthRow.emptyPeriod = yearRow.emptyPeriod = true;
        ledger.rows << monthRow << yearRow;
    }
    return ledger;
}

} // namespace qm::books
