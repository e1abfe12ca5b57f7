#pragma once

// The books of the printed detail ledgers: the detail accounts of a code range, and for each
// account one book, or one book per combination of the chosen dimensions' items when the account
// keeps them. Found in memory from the build month's opening rows and the posted lines, so
// several workstations printing at once share nothing.

#include "books/ledger/LedgerQuery.h"

#include <QMap>
#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::books {

struct BookAccount {
    QString code;             // trimmed
    QString pathName;         // trimmed
    QString direction;        // trimmed
    QMap<QString, bool> kept; // by upper-case dimension field: the account keeps it (Null: not)
};

struct AccountBook {
    QVector<DimensionCondition> conditions; // one item a dimension; none for the whole account
    QString suffix;                         // "\" and the item's name per dimension
};

class BookSplit {
public:
    explicit BookSplit(db::Connection& connection) : m_connection(connection) {}

    // The detail accounts whose code lies from `firstCode` to `lastCode` followed by "9" (so the
    // last code's sub-accounts are inside), in CodeXH order, with the flags of `dimensions`.
    QVector<BookAccount> accounts(const QString& firstCode, const QString& lastCode, const QVector<ChosenDimension>& dimensions);

    // The account's books in print order: unsplit when none of `chosen` is kept by the account;
    // otherwise one per combination carried by the build month's opening rows (whose fzType names
    // every kept field) or by posted lines with every item (of the months; of the earlier months
    // too for a direction of exactly "借" or "贷"), ordered by item name, then ID, dimension by
    // dimension. None when a split account has no combination.
    QVector<AccountBook> books(const BookAccount& account, const QVector<ChosenDimension>& chosen, int firstMonth, int lastMonth,
                               const QDate& businessDate, int openingMonth);

    // The Category column that says whether an account keeps `field`.
    static QString flagColumn(const QString& field);

private:
    QVector<QVector<int>> openingCombinations(const QString& code, const QStringList& fields, int openingMonth);
    QVector<QVector<int>> lineCombinations(const BookAccount& account, const QStringList& fields, const QDate& from,
                                           const QDate& end);
    const QMap<int, QString>& itemNames(const QString& field);

    db::Connection& m_connection;
    QMap<QString, QMap<int, QString>> m_itemNames; // by field, read once a run
};

} // namespace qm::books
