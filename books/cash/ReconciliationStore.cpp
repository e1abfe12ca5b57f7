/*
 * Lists the voucher lines and the statement items of one account and writes their ticks, entries,
 * corrections and deletes. One mapping function per side turns a row into an item, so an item read
 * again before a write can be compared field by field with the one the window showed. Each writing
 * method opens a write-lock transaction, checks and writes inside it and commits last; a refusal
 * returns before anything is written. The book balance is not summed here but taken from the
 * ledger engine.
 */
#include "books/cash/ReconciliationStore.h"

#include "books/ledger/LedgerEngine.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <algorithm>

namespace qm::books {

namespace {

// The item a correction or a delete may touch: still the account's and still outstanding, tested in
// the writing statement itself.
const QString kOutstandingItemOf = QStringLiteral("AutoNum = ? AND CateCode = ? AND coalesce(YHDP, 0) = 0");

// Keeps a null amount apart from 0, so that a line whose empty side has since become 0 no longer
// equals the one shown.
std::optional<Figure> reconciledFigure(const db::RowSet& rs, const QString& field)
{
    if (rs.isNull(field))
        return std::nullopt;
    return core::storedAmount<Figure>(rs, field);
}

// A null or invalid result gives none, which the toggles pass on as an item that is gone;
// otherwise 1 is ticked and other numbers are not.
std::optional<bool> storedTick(const QVariant& stored)
{
    if (stored.isNull() || !stored.isValid())
        return std::nullopt;
    return stored.toInt() == 1;
}

} // namespace

Figure ReconciliationStore::bookBalance(const QString& code, const QDate& businessDate)
{
    // The statement's book side lists every outstanding line whatever its date, so the balance it
    // is adjusted from counts every line too, those dated after the business date included.
    const db::RowSet latest = m_connection.query(QStringLiteral("SELECT max(g.CerDate) AS Latest FROM CerDetail d JOIN "
                                                                "CerGather g ON g.AutoNum = d.AutoNum WHERE d.ClassCate = ?"),
                                                 {code});
    // The period ends at the later of the two dates. With a business date of 2024-3-5 and a last
    // voucher of 2024-3-20 it ends on 2024-3-20; with a last voucher in February, or no voucher at
    // all, it ends on 2024-3-5.
    const QDate last =
        latest.isNull(QStringLiteral("Latest")) ? businessDate : std::max(businessDate, latest.date(QStringLiteral("Latest")));
    LedgerQuery q;
    q.accountCode = code;
    q.scope = AccountScopeKind::OwnCode;
    q.period = LedgerPeriod::dates(QDate(businessDate.year(), 1, 1), last);
    // Unposted lines count too, since bookItems lists them without a test of their posting state.
    q.postedOnly = false;
    q.options = LedgerOptions::journal();
    q.businessDate = businessDate;
    // Without a stored opening month the ledger is taken to open in January.
    q.openingMonth = LedgerEngine::openingMonth(m_connection).value_or(1);
    const Ledger journal = LedgerEngine(m_connection).ledger(q);
    // The last row carries the running balance; a journal without rows leaves the balance at its
    // opening.
    return journal.rows.isEmpty() ? journal.opening : journal.rows.constLast().balance;
}

namespace {

// The account's own voucher lines, with their voucher's number and date.
const QString kBookLines =
    QStringLiteral("SELECT d.AutoNum, d.RowsCount, g.CerID, g.CerDate, d.YHPiaoJvHao, d.Debit_fs, d.Credit_fs, d.YHDP "
                   "FROM CerDetail d JOIN CerGather g ON g.AutoNum = d.AutoNum WHERE d.ClassCate = ?");

// Fills BookItem by position, so this list has to follow the order of the struct's fields. Bill
// numbers are trimmed here, which keeps padding in the column from making two readings differ.
BookItem bookItemOf(const db::RowSet& rs)
{
    return {rs.integer(QStringLiteral("AutoNum")),
            rs.integer(QStringLiteral("RowsCount")),
            rs.integer(QStringLiteral("CerID")),
            rs.date(QStringLiteral("CerDate")),
            rs.text(QStringLiteral("YHPiaoJvHao")).trimmed(),
            reconciledFigure(rs, QStringLiteral("Debit_fs")),
            reconciledFigure(rs, QStringLiteral("Credit_fs")),
            rs.integer(QStringLiteral("YHDP")) == 1};
}

// Ends in a space because the callers join their WHERE directly to it.
const QString kStatementColumns = QStringLiteral("SELECT AutoNum, RQ, YHPiaoHao, Debit, Credit, YHDP FROM DBBankAccount ");

StatementItem statementItemOf(const db::RowSet& rs)
{
    return {rs.integer(QStringLiteral("AutoNum")),
            rs.date(QStringLiteral("RQ")),
            rs.text(QStringLiteral("YHPiaoHao")).trimmed(),
            core::storedAmount<Figure>(rs, QStringLiteral("Debit")),
            core::storedAmount<Figure>(rs, QStringLiteral("Credit")),
            rs.integer(QStringLiteral("YHDP")) == 1};
}

} // namespace

QVector<BookItem> ReconciliationStore::bookItems(const QString& code, bool outstandingOnly)
{
    // kBookLines already ends in a WHERE condition, so further conditions are joined with AND.
    QString sql = kBookLines;
    if (outstandingOnly)
        sql += QStringLiteral(" AND coalesce(d.YHDP, 0) = 0");
    // The voucher key and the line number settle ties, so lines of one date and number come in the
    // same order at each reading.
    sql += QStringLiteral(" ORDER BY g.CerDate, g.CerID, d.AutoNum, d.RowsCount");
    QVector<BookItem> out;
    for (db::RowSet rs = m_connection.query(sql, {code}); !rs.eof(); rs.moveNext())
        out.push_back(bookItemOf(rs));
    return out;
}

QVector<StatementItem> ReconciliationStore::statementItems(const QString& code, bool outstandingOnly)
{
    QString sql = kStatementColumns + QStringLiteral("WHERE CateCode = ?");
    // A null tick counts as outstanding, like 0; addStatementItem inserts its row without naming
    // YHDP.
    if (outstandingOnly)
        sql += QStringLiteral(" AND coalesce(YHDP, 0) = 0");
    sql += QStringLiteral(" ORDER BY RQ, AutoNum");
    QVector<StatementItem> out;
    for (db::RowSet rs = m_connection.query(sql, {code}); !rs.eof(); rs.moveNext())
        out.push_back(statementItemOf(rs));
    return out;
}

// The account is part of the condition, so a key that now belongs to another account gives none.
std::optional<StatementItem> ReconciliationStore::statementItem(const QString& code, int autoNum)
{
    const db::RowSet rs =
        m_connection.query(kStatementColumns + QStringLiteral("WHERE AutoNum = ? AND CateCode = ?"), {autoNum, code});
    if (rs.eof())
        return std::nullopt;
    return statementItemOf(rs);
}

std::optional<bool> ReconciliationStore::toggleBookItem(const QString& code, const BookItem& shown)
{
    // The lock is taken before the line is read, so no other writer can change it between the
    // comparison and the update.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // A voucher's key comes back once it is deleted, and a line may be edited: only the line the
    // grid shows is ticked, whatever its tick holds.
    const db::RowSet rs = m_connection.query(kBookLines + QStringLiteral(" AND d.AutoNum = ? AND d.RowsCount = ?"),
                                             {code, shown.autoNum, shown.rowsCount});
    if (rs.eof())
        return std::nullopt;
    BookItem stored = bookItemOf(rs);
    // The shown tick is copied over the stored one so that the comparison covers the other fields
    // alone. A line ticked elsewhere since the grid was filled is therefore still toggled, from
    // its stored state.
    stored.ticked = shown.ticked;
    if (!(stored == shown))
        return std::nullopt;
    // The database computes the new tick from the stored one: null or 0 becomes 1, and 1 becomes
    // 0. RETURNING hands back the result, so the caller shows what was written and not what it
    // expected.
    const auto written =
        storedTick(m_connection.scalar(QStringLiteral("UPDATE CerDetail SET YHDP = 1 - coalesce(YHDP, 0) "
                                                      "WHERE AutoNum = ? AND RowsCount = ? AND ClassCate = ? RETURNING YHDP"),
                                       {shown.autoNum, shown.rowsCount, code}));
    tx.commit();
    return written;
}

// Finds the item by key and account alone and compares no contents, unlike toggleBookItem. When no
// row matches, the commit has nothing to keep and the result is none.
std::optional<bool> ReconciliationStore::toggleStatementItem(const QString& code, int autoNum)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    const auto written = storedTick(m_connection.scalar(
        QStringLiteral("UPDATE DBBankAccount SET YHDP = 1 - coalesce(YHDP, 0) WHERE AutoNum = ? AND CateCode = ? RETURNING YHDP"),
        {autoNum, code}));
    tx.commit();
    return written;
}

// The key comes from RETURNING in the same statement, so no second query has to look for the new
// row.
int ReconciliationStore::addStatementItem(const QString& code, const QDate& date, const QString& billNumber, Figure debit,
                                          Figure credit)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    const auto written =
        m_connection
            .scalar(QStringLiteral("INSERT INTO DBBankAccount (CateCode, RQ, YHPiaoHao, Debit, Credit) VALUES (?, ?, ?, ?, ?) "
                                   "RETURNING AutoNum"),
                    {code, date, billNumber.trimmed(), debit.toDouble(), credit.toDouble()})
            .toInt();
    tx.commit();
    return written;
}

ReconciliationStore::ItemWrite ReconciliationStore::correctStatementItem(const QString& code, const StatementItem& read,
                                                                         const QString& billNumber, Figure debit, Figure credit)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // A refusal leaves the method before the commit, and nothing has been written by then.
    if (const ItemWrite refused = refusal(code, read); refused != ItemWrite::Done)
        return refused;
    // Date and account are not among the columns set. The condition asks again for an outstanding
    // item of this account, so the statement holds to that rule by itself.
    m_connection.execute(QStringLiteral("UPDATE DBBankAccount SET YHPiaoHao = ?, Debit = ?, Credit = ? WHERE ")
                             + kOutstandingItemOf,
                         {billNumber.trimmed(), debit.toDouble(), credit.toDouble(), read.autoNum, code});
    tx.commit();
    return ItemWrite::Done;
}

ReconciliationStore::ItemWrite ReconciliationStore::deleteStatementItem(const QString& code, const StatementItem& shown)
{
    // Check and delete share one lock, so the item cannot be ticked or corrected between them.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (const ItemWrite refused = refusal(code, shown); refused != ItemWrite::Done)
        return refused;
    m_connection.execute(QStringLiteral("DELETE FROM DBBankAccount WHERE ") + kOutstandingItemOf, {shown.autoNum, code});
    tx.commit();
    return ItemWrite::Done;
}

// Under the lock: the item is still outstanding and still the one the window showed.
ReconciliationStore::ItemWrite ReconciliationStore::refusal(const QString& code, const StatementItem& shown)
{
    const std::optional<StatementItem> now = statementItem(code, shown.autoNum);
    if (!now)
        return ItemWrite::Gone;
    // Tested before the contents: a ticked item would also fail the comparison with an unticked
    // `shown` and be reported as Moved, which would hide the real reason.
    if (now->ticked)
        return ItemWrite::Reconciled;
    // Compares all fields, date and bill number included. An item shown with a debit of 100 and
    // stored by now with 120 gives Moved.
    return *now == shown ? ItemWrite::Done : ItemWrite::Moved;
}

} // namespace qm::books
