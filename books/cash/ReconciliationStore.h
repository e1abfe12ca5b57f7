#pragma once

// The two sides of a bank account's reconciliation: its own voucher lines (the account's code
// exactly, never a sub-account; any date, audit or posting state) and the bank's statement items
// (DBBankAccount), each with its tick YHDP. A tick is toggled in one statement on the stored value,
// so that two users ticking at once never lose a tick. The statement items are typed in, corrected
// and deleted here too. Every change finds its row again by key and by the account the window
// shows, so a stale grid never touches another account's line; a correction or a delete also
// requires the item to be outstanding in that same statement, since a ticked item has left the
// entry window of every other workstation, and a correction the item as its editor read it.

#include "books/ledger/LedgerQuery.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::books {

struct BookItem {
    int autoNum = 0;   // the voucher's key
    int rowsCount = 0; // the line's number
    int cerId = 0;
    QDate cerDate;
    QString billNumber; // YHPiaoJvHao; empty when the line has none
    std::optional<Figure> debit;
    std::optional<Figure> credit;
    bool ticked = false;

    bool operator==(const BookItem&) const = default;
};

struct StatementItem {
    int autoNum = 0;
    QDate date;
    QString billNumber;
    Figure debit;
    Figure credit;
    bool ticked = false;

    bool operator==(const StatementItem&) const = default;
};

class ReconciliationStore {
public:
    explicit ReconciliationStore(db::Connection& connection) : m_connection(connection) {}

    // By CerDate, then CerID.
    QVector<BookItem> bookItems(const QString& code, bool outstandingOnly);
    // By RQ, then as entered.
    QVector<StatementItem> statementItems(const QString& code, bool outstandingOnly);
    // The account's balance now as its journal gives it: its own code, from the opening of the
    // business date's year, every line counted whatever its date, audit or posting state (as the
    // book side lists them), those dated after `businessDate` included.
    Figure bookBalance(const QString& code, const QDate& businessDate);
    // The account's item as stored now; none when it is gone or no longer the account's.
    std::optional<StatementItem> statementItem(const QString& code, int autoNum);

    // The tick as stored after the toggle; none when the item is gone or no longer the account's,
    // and a book line also when it is no longer the one `shown` (its tick aside).
    std::optional<bool> toggleBookItem(const QString& code, const BookItem& shown);
    std::optional<bool> toggleStatementItem(const QString& code, int autoNum);

    // The new item's key.
    int addStatementItem(const QString& code, const QDate& date, const QString& billNumber, Figure debit, Figure credit);
    // Nothing is written when the account's item is gone or was reconciled (ticked) meanwhile,
    // nor a correction over an item another workstation corrected since `read` (as the window
    // showed it when the edit began); the result says which. A correction keeps the date and the account.
    enum class ItemWrite { Done, Gone, Reconciled, Moved };
    ItemWrite correctStatementItem(const QString& code, const StatementItem& read, const QString& billNumber, Figure debit,
                                   Figure credit);
    // The same for a delete of the item the grid showed as `shown`.
    ItemWrite deleteStatementItem(const QString& code, const StatementItem& shown);

private:
    ItemWrite refusal(const QString& code, const StatementItem& shown);

    db::Connection& m_connection;
};

} // namespace qm::books
