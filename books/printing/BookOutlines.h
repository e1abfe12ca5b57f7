#pragma once

// What decides the pages of every book of a range, read at once: each book's opening (the build
// month's rows and the posted lines before the first month, rounded as its ledger rounds them)
// and the month of each posted line of the months. Two grouped statements for the whole range,
// so a directory costs the same few round trips however many books it lists; the layout from an
// outline is the layout from the book's ledger.

#include "books/ledger/Ledger.h"
#include "books/printing/BookLedger.h"
#include "books/printing/BookSplit.h"

#include <QHash>

#include <optional>

namespace qm::db {
class Connection;
class RowSet;
} // namespace qm::db

namespace qm::books {

struct BookOutline {
    Figure opening;
    Figure openingQuantity;
    QVector<int> lineMonths; // the month of each line, in book order
};

class BookOutlines {
public:
    // The detail accounts from `firstCode` to `lastCode` (as BookSplit ranges them), grouped by
    // the items of `dimensions`.
    static BookOutlines read(db::Connection& connection, const QString& firstCode, const QString& lastCode,
                             const QVector<ChosenDimension>& dimensions, const BookMonths& months);

    // A book of the account as BookSplit made it: the whole account, or one item per kept field.
    BookOutline of(const BookAccount& account, const AccountBook& book) const;

private:
    using Items = QVector<std::optional<qlonglong>>; // one per chosen field; none where not carried
    struct OpeningRow {
        bool isDefault = false;
        Items items;
        Figure surplus;
        Figure quantity;
    };
    struct LineGroup {
        Items items;
        Totals before;            // the posted lines before the first month
        QVector<int> monthCounts; // lines of each month, from the first
    };

    void readOpenings(db::Connection& connection, const QVariantList& range, int openingMonth);
    void readLines(db::Connection& connection, const QVariantList& range, const BookMonths& months);
    void readLinesBefore(db::Connection& connection, const QVariantList& range, int year, const QDate& from);
    QStringList groupColumns(db::Connection& connection) const;
    static QStringList namedGroupColumns(const QStringList& columns);
    static QString postedLinesSql(const QStringList& selected, const QStringList& columns);
    bool meets(const Items& items, const AccountBook& book) const;
    Items itemsOf(const db::RowSet& rs) const;

    QStringList m_fields; // the chosen fields, trimmed
    int m_firstMonth = 1;
    QHash<QString, QVector<OpeningRow>> m_openings; // by account code, in fztype, IDNumber order
    QHash<QString, QVector<LineGroup>> m_lines;     // by account code
};

} // namespace qm::books
