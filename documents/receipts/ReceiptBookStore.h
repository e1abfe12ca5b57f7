#pragma once

// The receipt books (ShouJvGL): issued 25 numbers a book, deleted while unused, returned once used
// up, and the numbers of one book with the receipt each number went to.

#include "common/lists/StoreResult.h"
#include "core/GridCells.h"
#include "platform/db/RowSet.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

struct ReceiptBookRange {
    QString first; // padded
    QString last;
};

// A book as the book list shows it: its key and its numbers, which its questions name, and
// whether it was listed as not yet returned (the list of used-up books lists no other).
struct ShownBook {
    int id = 0;
    ReceiptBookRange range;
    bool listedUnreturned = false;
};

// One line of a book's number list: the eleven cells of the list, the number first.
using BookNumberLine = QStringList;

class ReceiptBookStore {
public:
    static constexpr int kNumbersPerBook = 25;
    static const QString kNotIssued; // "未开作废"

    explicit ReceiptBookStore(db::Connection& connection) : m_connection(connection) {}

    // The books a range of typed numbers makes, in order; none when the last lies below the first.
    // Refused for an empty box or a range that does not start or end a book.
    static common::StoreValue<QVector<ReceiptBookRange>> plan(const QString& first, const QString& last, int numberLength);

    // Issues the books in one write-locked transaction: all of them, or none, refused with
    // "票号有重复的", when one of them is issued in the year already.
    common::StoreResult issue(const QVector<ReceiptBookRange>& books, const QString& user, const QDate& businessDate);
    // Deletes the book the list showed as `shown` while none of its numbers is used; refused,
    // without a text (the list shows the book still there, and nothing more is said), when it is
    // in use, and with db::StaleRecord's text when it went or another book took its key.
    common::StoreResult remove(const ShownBook& shown);
    // Records the return of the book the list showed as `shown`, and of no other: refused with
    // db::StaleRecord's text when it went or another book took its key.
    common::StoreResult markReturned(const ShownBook& shown, const QString& user, const QDate& businessDate);
    // One line per number of the book, a receipt's line where one holds the number: as the list
    // shows it, and as typed cells that keep the amount and the date beside their text.
    QVector<BookNumberLine> numbers(int book, int numberLength);
    QVector<core::GridCells> numberCells(int book, int numberLength);
    // The books still offering numbers, or those used up and not yet returned, by year and first
    // number: ID, KaiShiHM, JieZhiHM, NextHM, NianDu, LoginUser, LoginDate.
    db::RowSet books(bool usedUp);
    // The books of `year` still offering numbers, by ID: ID, KaiShiHM, JieZhiHM, NextHM.
    db::RowSet openBooks(int year);

private:
    db::Connection& m_connection;
};

} // namespace qm::documents
