/*
 * Keeps the books as rows of ShouJvGL, where NextHM decides what may be done with a book: equal to
 * KaiShiHM it is unused, beyond JieZhiHM it is used up. plan works on typed text alone and yields
 * the ranges that issue then stores. The writes run in write-locked transactions and commit only
 * on success, so a refusal leaves the table as it was. remove and markReturned match the key
 * together with both numbers and tell from the affected row count whether the book shown was still
 * there. The number list sets a book's range against the rows of Receipt.
 */
#include "documents/receipts/ReceiptBookStore.h"

#include "core/DateText.h"
#include "core/StoredAmount.h"
#include "documents/receipts/ReceiptStore.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"

#include <QDateTime>

#include <utility>

namespace qm::documents {

const QString ReceiptBookStore::kNotIssued = QStringLiteral("未开作废");

namespace {

// Gives 12 for "12a" and 0 for "a12" or empty text. A run of digits too long for the type also
// gives 0, because toULongLong returns 0 on failure.
qulonglong receiptBookValue(const QString& text)
{
    // The leading digits, as the number boxes are read.
    QString digits;
    for (const QChar c : text.trimmed()) {
        if (!c.isDigit())
            break;
        digits += c;
    }
    return digits.toULongLong();
}

// Cuts only plain spaces, and only at the end; leading spaces stay.
QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

common::StoreValue<QVector<ReceiptBookRange>> ReceiptBookStore::plan(const QString& first, const QString& last, int numberLength)
{
    using Planned = common::StoreValue<QVector<ReceiptBookRange>>;
    if (first.isEmpty())
        return Planned::refused(QStringLiteral("请输入起始号码！"));
    if (last.isEmpty())
        return Planned::refused(QStringLiteral("请输入截止号码！"));
    const qulonglong start = receiptBookValue(first);
    const qulonglong end = receiptBookValue(last);
    // A book starts at 1, 26, 51 and so on: for 26, (26 - 1) % 25 is 0, while 30 leaves 4 and is
    // refused. Text without leading digits reads as 0 and is refused here too.
    if (start == 0 || (start - 1) % kNumbersPerBook != 0)
        return Planned::refused(QStringLiteral("开始号码格式不符，请重新输入！"));
    // A book ends on a multiple of 25, such as 25 or 50.
    if (end % kNumbersPerBook != 0)
        return Planned::refused(QStringLiteral("截止号码不符，请重新输入！"));
    QVector<ReceiptBookRange> books;
    // The condition asks whether a whole book still fits. From 1 to 50 it makes 1-25 and 26-50 and
    // stops at 51, since 50 is below 75. From 51 to 50 it makes nothing, and the result is an
    // empty list, not a refusal.
    for (qulonglong n = start; end >= n + kNumbersPerBook - 1; n += kNumbersPerBook)
        books.append({ReceiptStore::padNumber(QString::number(n), numberLength),
                      ReceiptStore::padNumber(QString::number(n + kNumbersPerBook - 1), numberLength)});
    return Planned::done(std::move(books));
}

common::StoreResult ReceiptBookStore::issue(const QVector<ReceiptBookRange>& books, const QString& user,
                                            const QDate& businessDate)
{
    // The lock is taken before the duplicate check, so no other writer can issue the same book
    // between the check and the inserts.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Comparing the last number is enough for ranges made by plan, since these all end on
    // multiples of 25 and equal ends mean the same book. The year is part of the check, so the
    // same numbers can be issued again in another year. All books are checked before the first
    // insert.
    for (const ReceiptBookRange& b : books)
        if (m_connection
                .scalar(QStringLiteral("SELECT count(*) FROM ShouJvGL WHERE NianDu = ? AND JieZhiHM = ?"),
                        {businessDate.year(), b.last})
                .toInt()
            > 0)
            return common::StoreResult::refused(QStringLiteral("票号有重复的"));
    // NextHM starts at the book's first number, the state that remove takes as unused. The null
    // QTime makes LoginDate midnight of the business date.
    for (const ReceiptBookRange& b : books)
        m_connection.execute(QStringLiteral("INSERT INTO ShouJvGL (NianDu, KaiShiHM, JieZhiHM, NextHM, LoginUser, LoginDate) "
                                            "VALUES (?, ?, ?, ?, ?, ?)"),
                             {businessDate.year(), b.first, b.last, b.first, user, QDateTime(businessDate, QTime())});
    tx.commit();
    return common::StoreResult::done();
}

// Keys come back once the last book is deleted: the book the question named is the one of its
// numbers, not whatever book stands under its key now.
common::StoreResult ReceiptBookStore::remove(const ShownBook& shown)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    const QVariantList book = {shown.id, shown.range.first, shown.range.last};
    // The test for an unused book is part of the DELETE itself, so one statement both checks and
    // deletes. Exactly one affected row means success.
    if (m_connection.execute(QStringLiteral("DELETE FROM ShouJvGL WHERE ID = ? AND KaiShiHM = ? AND JieZhiHM = ? "
                                            "AND NextHM = KaiShiHM"),
                             book)
        == 1) {
        tx.commit();
        return common::StoreResult::done();
    }
    // Nothing was deleted, so the same book is looked up without the NextHM condition. One row
    // means it is still there and has been used, and the refusal carries no text; none means it is
    // gone or its key now belongs to other numbers.
    const bool inUse =
        m_connection.scalar(QStringLiteral("SELECT count(*) FROM ShouJvGL WHERE ID = ? AND KaiShiHM = ? AND JieZhiHM = ?"), book)
            .toInt()
        == 1;
    return common::StoreResult::refused(inUse ? QString() : db::StaleRecord::defaultMessage());
}

common::StoreResult ReceiptBookStore::markReturned(const ShownBook& shown, const QString& user, const QDate& businessDate)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // A book listed as not yet returned that another cashier returned meanwhile keeps that return.
    const QString unreturned = shown.listedUnreturned ? QStringLiteral(" AND (HuiSouflag IS NULL OR HuiSouflag = 0)") : QString();
    // No affected row means the book went, its key has other numbers or, with the extra condition,
    // it was returned meanwhile; all three get the same text.
    if (m_connection.execute(QStringLiteral("UPDATE ShouJvGL SET HuiSouflag = 1, huisouuser = ?, huisoudate = ? "
                                            "WHERE ID = ? AND KaiShiHM = ? AND JieZhiHM = ?")
                                 + unreturned,
                             {user, QDateTime(businessDate, QTime()), shown.id, shown.range.first, shown.range.last})
        != 1)
        return common::StoreResult::refused(db::StaleRecord::defaultMessage());
    tx.commit();
    return common::StoreResult::done();
}

// Takes its texts from numberCells, so the list and the typed cells cannot differ in their lines
// or order.
QVector<BookNumberLine> ReceiptBookStore::numbers(int book, int numberLength)
{
    QVector<BookNumberLine> lines;
    for (const core::GridCells& cells : numberCells(book, numberLength))
        lines << core::cellTexts(cells);
    return lines;
}

QVector<core::GridCells> ReceiptBookStore::numberCells(int book, int numberLength)
{
    // An unknown key gives an empty list, not an error.
    const db::RowSet range = m_connection.query(QStringLiteral("SELECT KaiShiHM, JieZhiHM FROM ShouJvGL WHERE ID = ?"), {book});
    QVector<core::GridCells> lines;
    if (range.recordCount() == 0)
        return lines;
    const QString first = db::RowSet::toText(range.valueAt(0, 0));
    const QString last = db::RowSet::toText(range.valueAt(0, 1));
    // Twelve columns are read for eleven cells, because XiFu and BeiZhu share one. The left joins
    // keep a receipt whose partner or account is not found. The loop below depends on the ORDER
    // BY.
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT r.PJHM, p.Name, a.PathName, r.JinE, r.SDRQ, r.ZF, r.XiFu, r.BeiZhu, r.ChenDuiBH, z.Name, "
                       "b.PathName, r.LoginUser FROM Receipt r LEFT JOIN IDWldw p ON p.ID = r.SDDW "
                       "LEFT JOIN Category a ON a.Code = r.SDKM LEFT JOIN IDWldw z ON z.ID = r.ZFDW "
                       "LEFT JOIN Category b ON b.Code = r.ZFKM WHERE r.PJHM >= ? AND r.PJHM <= ? ORDER BY r.PJHM"),
        {first, last});
    // Index of the next receipt not yet placed. Numbers and receipts are walked upwards together:
    // in a book 1-25 with receipts 1 and 3, number 1 takes row 0, number 2 finds row 1 holding 3
    // and becomes a line without a receipt, and number 3 takes row 1.
    int pending = 0;
    for (qulonglong n = receiptBookValue(first); n <= receiptBookValue(last); ++n) {
        if (pending < rs.recordCount() && receiptBookValue(db::RowSet::toText(rs.valueAt(pending, 0))) == n) {
            const auto cell = [&](int c) { return db::RowSet::toText(rs.valueAt(pending, c)); };
            const QDate date = db::RowSet::toDateTime(rs.valueAt(pending, 4)).date();
            // The cell order differs from the column order from here on, so a change to the SELECT
            // must be carried into these indexes. Each of the two notes loses its trailing blanks
            // before they are joined, so "ab  " and "cd " give "abcd".
            lines.append({cell(0), cell(1), cell(2),
                          core::numberCell(core::storedAmount(rs.valueAt(pending, 3)), core::NumberForm::Grouped),
                          core::dateCell(date, core::dateText(date)),
                          static_cast<int>(db::RowSet::toNumber(rs.valueAt(pending, 5))) != 0 ? QStringLiteral("开出作废")
                                                                                              : QStringLiteral("正常"),
                          withoutTrailingBlanks(cell(6)) + withoutTrailingBlanks(cell(7)), cell(8), cell(9), cell(10), cell(11)});
            ++pending;
        } else {
            // The text stands in the sixth cell, where a receipt's line has its void or normal
            // state.
            lines.append(
                {ReceiptStore::padNumber(QString::number(n), numberLength), {}, {}, {}, {}, kNotIssued, {}, {}, {}, {}, {}});
        }
    }
    return lines;
}

// A book 1-25 with NextHM at 25 still offers one number; at 26 it is used up. A used-up book that
// has been returned appears in neither list.
db::RowSet ReceiptBookStore::books(bool usedUp)
{
    const QString condition = usedUp ? QStringLiteral("NextHM > JieZhiHM AND (HuiSouflag IS NULL OR HuiSouflag = 0)")
                                     : QStringLiteral("NextHM <= JieZhiHM");
    return m_connection.query(
        QStringLiteral("SELECT ID, KaiShiHM, JieZhiHM, NextHM, NianDu, LoginUser, LoginDate FROM ShouJvGL WHERE ") + condition
        + QStringLiteral(" ORDER BY NianDu, KaiShiHM"));
}

db::RowSet ReceiptBookStore::openBooks(int year)
{
    return m_connection.query(
        QStringLiteral("SELECT ID, KaiShiHM, JieZhiHM, NextHM FROM ShouJvGL WHERE NianDu = ? AND NextHM <= JieZhiHM ORDER BY ID"),
        {year});
}

} // namespace qm::documents
