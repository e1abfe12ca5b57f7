/*
 * Carries the posted vouchers of the work date's month into ZhongZhang, one row for each
 * first-level account code. waitingVouchers lists what can be carried, totals and attachments give
 * the figures for a run of voucher numbers, and post writes the rows and marks the vouchers in one
 * transaction. post gets its totals by calling kProcedure, which registerProcedure binds to the
 * same firstLevelTotals that totals uses. JiZZFlag is what keeps a voucher from being carried
 * twice.
 */
#include "books/summary/AccountSummary.h"

#include "accounts/common/AccountCode.h"
#include "core/MonthRange.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ProcedureRegistry.h"
#include "platform/db/RowInserter.h"
#include "platform/db/Transaction.h"

namespace qm::books {

namespace {

QDate monthStart(const QDate& workDate)
{
    return core::MonthRange::monthOf(workDate).first();
}

QDate monthLast(const QDate& workDate)
{
    return core::MonthRange::monthOf(workDate).last();
}

// Serves as an exclusive bound: for a work date in March the queries take CerDate below 1 April,
// where monthLast gives 31 March.
QDate monthEnd(const QDate& workDate)
{
    return core::MonthRange::monthOf(workDate).end();
}

// The vouchers of a run that wait to be carried over: posted, numbered, not carried, in range.
// `alias` names CerGather with its dot ("g."), or is empty.
QString waitingRun(const QString& alias)
{
    return QStringLiteral("%1CerID > 0 AND %1JiZhangFlag = 1 AND %1JiZZFlag = 0 AND %1CerDate >= ? AND %1CerDate < ? "
                          "AND %1CerID >= ? AND %1CerID <= ?")
        .arg(alias);
}

QVariantList waitingParams(const QDate& from, const QDate& to, int first, int last)
{
    // `to` is the last day itself, so a day is added for the strict < in waitingRun: 31 March
    // becomes 1 April, and a voucher with a time on the 31st still counts. The order must follow
    // the four placeholders.
    return {from, to.addDays(1), first, last};
}

db::RowSet totalsRowSet(const QVector<FirstLevelTotal>& totals)
{
    QVector<QVector<QVariant>> rows;
    for (const FirstLevelTotal& t : totals)
        rows.push_back({t.code, t.debit.toDouble(), t.credit.toDouble()});
    // post reads these columns by name, so the spelling FirtCate has to match there.
    return db::RowSet({QStringLiteral("FirtCate"), QStringLiteral("Debit"), QStringLiteral("Credit")}, rows);
}

QDate dateParam(const db::ProcParams& params, const QString& name)
{
    // The format wants two-digit months and days: 2024-03-01 passes, while 2024-3-1 or an empty
    // value throws before a query can run with a null date.
    const QDate date = QDate::fromString(db::paramValue(params, name).toString().trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("%1 is not a date").arg(name));
    return date;
}

} // namespace

const QString AccountSummary::kProcedure = QStringLiteral("GetCerFirstCate");

QVector<int> AccountSummary::waitingVouchers(const QDate& workDate)
{
    QVector<int> out;
    // The numbers come out ascending, so the ends of the list can serve as a run's bounds.
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT CerID FROM CerGather WHERE CerDate >= ? AND CerDate < ? "
                                                           "AND JiZZFlag = 0 AND JiZhangFlag = 1 AND CerID > 0 ORDER BY CerID"),
                                            {monthStart(workDate), monthEnd(workDate)});
         !rs.eof(); rs.moveNext())
        out << rs.integer(QStringLiteral("CerID"));
    return out;
}

int AccountSummary::attachments(const SummaryRun& run)
{
    // Takes the month's vouchers within the numbers whatever their flags. With no match the sum is
    // null and toInt makes it 0.
    return m_connection
        .scalar(QStringLiteral(
                    "SELECT sum(Enclosure) FROM CerGather WHERE CerDate >= ? AND CerDate < ? AND CerID >= ? AND CerID <= ?"),
                {monthStart(run.workDate), monthEnd(run.workDate), run.firstCerId, run.lastCerId})
        .toInt();
}

QVector<FirstLevelTotal> AccountSummary::firstLevelTotals(db::Connection& connection, const QDate& from, const QDate& to,
                                                          int firstCerId, int lastCerId, int codeLength)
{
    // The length goes into the SQL as text, so that SELECT and GROUP BY hold the same expression;
    // it is checked here first.
    if (codeLength < 1 || codeLength > 50)
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("FirstCateLen %1 is not a code length").arg(codeLength));
    QVector<FirstLevelTotal> out;
    const QVariantList run = waitingParams(from, to, firstCerId, lastCerId);
    // The lines are read within the span of the run's voucher keys, which a month's vouchers keep
    // narrow: read first and bound as values, the server plans a read of that span of lines
    // instead of every line of the year. (Taken inside the statement, the span is unknown when
    // it is planned; and "+ 0" keeps the server from walking the whole key index for the bounds.)
    const db::RowSet span = connection.query(
        QStringLiteral("SELECT min(g.AutoNum + 0) AS FirstKey, max(g.AutoNum + 0) AS LastKey FROM CerGather g WHERE ")
            + waitingRun(QStringLiteral("g.")),
        run);
    // An aggregate without GROUP BY returns a row even when no voucher matches, with null keys, so
    // the null test is what catches an empty run.
    if (span.eof() || span.isNull(QStringLiteral("FirstKey")))
        return out;
    // With a length of 4, lines on 100201 and 100202 add up under 1002. The key span only narrows
    // the read: vouchers outside the run can lie inside it, so the full condition is repeated. The
    // run's four values come first, then the two keys, as the placeholders stand.
    for (db::RowSet rs = connection.query(
             QStringLiteral("SELECT substr(d.ClassCate, 1, %1) AS FirstCate, %3 AS DebitSum, %4 AS CreditSum "
                            "FROM CerGather g JOIN CerDetail d ON d.AutoNum = g.AutoNum WHERE %2 "
                            "AND d.AutoNum >= ? AND d.AutoNum <= ? "
                            "GROUP BY substr(d.ClassCate, 1, %1) ORDER BY 1")
                 .arg(codeLength)
                 .arg(waitingRun(QStringLiteral("g.")), core::exactSum(connection.engine(), QStringLiteral("d.Debit_fs")),
                      core::exactSum(connection.engine(), QStringLiteral("d.Credit_fs"))),
             run + QVariantList{span.value(QStringLiteral("FirstKey")), span.value(QStringLiteral("LastKey"))});
         !rs.eof(); rs.moveNext())
        out.push_back({rs.text(QStringLiteral("FirstCate")).trimmed(),
                       {},
                       core::summedAmount(rs, QStringLiteral("DebitSum")),
                       core::summedAmount(rs, QStringLiteral("CreditSum"))});
    return out;
}

QVector<FirstLevelTotal> AccountSummary::totals(const SummaryRun& run)
{
    QVector<FirstLevelTotal> out = firstLevelTotals(m_connection, monthStart(run.workDate), monthLast(run.workDate),
                                                    run.firstCerId, run.lastCerId, accounts::AccountCode::kFirstLevelLength);
    for (FirstLevelTotal& t : out)
        t.name = m_connection.scalar(QStringLiteral("SELECT Name FROM Category WHERE Code = ?"), {t.code}).toString().trimmed();
    return out;
}

PostingOutcome AccountSummary::post(const SummaryRun& run, const QString& stamp)
{
    const QDate from = monthStart(run.workDate);
    const QDate to = monthLast(run.workDate);
    // Opened before the totals are read, so that totals, checks, rows and marks all fall inside
    // one transaction. Both early returns come before anything is written, and only the last path
    // commits.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    db::ProcParams params{{QStringLiteral("CerStartDate"), from.toString(QStringLiteral("yyyy-MM-dd"))},
                          {QStringLiteral("CerEndDate"), to.toString(QStringLiteral("yyyy-MM-dd"))},
                          {QStringLiteral("CerIDStart"), run.firstCerId},
                          {QStringLiteral("CerIDEnd"), run.lastCerId},
                          {QStringLiteral("FirstCateLen"), accounts::AccountCode::kFirstLevelLength}};
    db::RowSet rows = m_connection.call(kProcedure, params);

    // A row dated after the work date stops the run: with a work date of 31 March, one of 30 April
    // gives LaterPosting, while rows of 31 March itself do not matter.
    const db::RowSet later =
        m_connection.query(QStringLiteral("SELECT max(JiZhangRQ) AS Latest FROM ZhongZhang WHERE JiZhangRQ > ?"), {run.workDate});
    if (!later.eof() && !later.isNull(QStringLiteral("Latest")))
        return {PostingOutcome::Kind::LaterPosting, later.date(QStringLiteral("Latest")), 0};

    const QString waiting = QStringLiteral("FROM CerGather g WHERE ") + waitingRun(QStringLiteral("g."));
    // Used for the count and again for the UPDATE, where the stamp goes in front because the
    // placeholder in SET comes first.
    const QVariantList waitingValues = waitingParams(from, to, run.firstCerId, run.lastCerId);
    // Counts vouchers, not lines. It is zero when the run's vouchers have been carried since they
    // were listed; vouchers without detail lines still count, so they are marked and the outcome
    // is Posted with 0 rows.
    if (m_connection.scalar(QStringLiteral("SELECT count(*) ") + waiting, waitingValues).toInt() == 0)
        return {PostingOutcome::Kind::NothingLeft, {}, 0};

    const QString summary = QStringLiteral("%1-%2").arg(run.firstCerId).arg(run.lastCerId);
    static const QStringList columns = {QStringLiteral("JiZhangRQ"), QStringLiteral("Summary"), QStringLiteral("ClassCate"),
                                        QStringLiteral("Debit"), QStringLiteral("Credit")};
    db::RowInserter inserter(m_connection, QStringLiteral("ZhongZhang"));
    int written = 0;
    for (; !rows.eof(); rows.moveNext(), ++written)
        inserter.add(columns, {run.workDate, summary, rows.value(QStringLiteral("FirtCate")),
                               core::storedAmount(rows, QStringLiteral("Debit")).toDouble(),
                               core::storedAmount(rows, QStringLiteral("Credit")).toDouble()});
    // Rows and marks share the one commit: marks without rows would lose the amounts, and rows
    // without marks would let the same vouchers be carried again.
    inserter.flush();
    // Marked by the run's own condition: a self-join would read the whole table on PostgreSQL.
    m_connection.execute(QStringLiteral("UPDATE CerGather SET JiZZFlag = 1, JiZZ = ? WHERE ") + waitingRun({}),
                         QVariantList{stamp} + waitingValues);
    tx.commit();
    return {PostingOutcome::Kind::Posted, {}, written};
}

void AccountSummary::registerProcedure()
{
    // The parameter names read here must be the ones post fills in, with the dates as yyyy-MM-dd
    // text.
    db::ProcedureRegistry::add(kProcedure, [](db::Connection& connection, db::ProcParams& params) {
        return totalsRowSet(firstLevelTotals(connection, dateParam(params, QStringLiteral("CerStartDate")),
                                             dateParam(params, QStringLiteral("CerEndDate")),
                                             db::paramValue(params, QStringLiteral("CerIDStart")).toInt(),
                                             db::paramValue(params, QStringLiteral("CerIDEnd")).toInt(),
                                             db::paramValue(params, QStringLiteral("FirstCateLen")).toInt()));
    });
}

} // namespace qm::books
