#pragma once

#include "common/lists/StoreResult.h"
#include "core/Money.h"

#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
class RowSet;
} // namespace qm::db

namespace qm::accounts {

// How an account's opening balance is entered, and so how its rows are shown: typed in the
// account list (a plain detail account), totalled from its sub-accounts, or entered by partner,
// by project or by dimension combination.
enum class SurplusRowKind { Detail, NotDetail, Partner, Project, Dimension };

// An account as the opening-balance list shows it.
struct SurplusAccount {
    QString code;
    QString name;
    QString surDir;
    QString unit;
    bool quantity = false;
    SurplusRowKind kind = SurplusRowKind::Detail;
};

// The tree node whose accounts are listed; `nextLevelOnly` is the "只显示次级科目" option, `depth`
// the level of the clicked account (1 for a first-level account).
struct SurplusSelection {
    enum Kind { Root, Class, AccountAlone, BelowAccount };
    Kind kind = Root;
    int classId = 0;
    QString code;
    int depth = 0;
    bool nextLevelOnly = false;
};

// The six value columns of an opening-balance row.
struct BalanceValues {
    core::Money debit;
    core::Money credit;
    core::Money surplus;
    core::Quantity quantityDebit;
    core::Quantity quantityCredit;
    core::Quantity quantitySurplus;

    // The values of the current row of a CateQCSurplus query; MoneyError for a stored value
    // that no amount or quantity holds.
    static BalanceValues of(const db::RowSet& rs);

    bool operator==(const BalanceValues&) const = default;
};

// The book-opening row as the window reads it: the build month (none when there is no row or its
// month is not 1 to 12) and whether the books are opened already.
struct BookOpening {
    std::optional<int> buildMonth;
    bool booksOpened = false;
};

// Which value of a row a typed cell holds.
enum class BalanceColumn { Debit, Credit, Surplus };

// One typed cell of an opening-balance row: the account, the build month, money or quantity,
// the column, the value and whether any typed value of its grid row is non-zero; the row is the
// account's own one unless a combination is named.
struct BalanceCell {
    // What the cell's column stores.
    double stored() const { return quantity ? quantityValue.toDouble() : amount.toDouble(); }

    QString code;
    int month = 1;
    bool quantity = false;
    BalanceColumn column = BalanceColumn::Surplus;
    core::Money amount;           // the value of a money cell
    core::Quantity quantityValue; // the value of a quantity cell
    bool rowNonZero = false;
    QString fztype = QStringLiteral("Default");
    QString idNumber = QStringLiteral("0");
};

// The data work of the account opening-balance window.
class OpeningBalanceStore {
public:
    enum class Stored { Nothing, Written, Deleted };

    explicit OpeningBalanceStore(db::Connection& connection) : m_connection(connection) {}

    BookOpening bookOpening();
    // Writes the build month, adding the book-opening row when there is none.
    void setBuildMonth(int month);
    bool hasAnyBalance();

    QVector<SurplusAccount> accounts(const SurplusSelection& selection);
    // The account's own row of the month; with `nonZeroOnly` a row whose six values are all zero
    // counts as missing.
    std::optional<BalanceValues> ownBalance(const QString& code, int month, bool nonZeroOnly = false);
    // One stored row of the month, by its full key.
    std::optional<BalanceValues> storedRow(const QString& code, int month, const QString& fztype, const QString& idNumber);

    // Stores a typed cell: its row is added on the first non-zero value and deleted when its
    // values are typed back to zero; an own row takes the nearest ancestor's own row of the month
    // with it (the roll-up writes it again). One transaction.
    Stored storeCell(const BalanceCell& cell);
    // The same for a cell of an own row that the window shows under the account's name
    // `shownName`: none, nothing written, when the account is gone or another took its code.
    std::optional<Stored> storeShownCell(const QString& shownName, const BalanceCell& cell);

    // Every opening balance of the account set, in one transaction.
    void clearAll();
    // The balance direction of a first-level account and of every account below it; the stored
    // balances are left as they are. Refused, nothing written, when the account is gone or no
    // longer named `shownName` as the list showed it: codes come back once an account is deleted.
    common::StoreResult changeDirection(const QString& code, const QString& shownName, const QString& direction);
    // Inside the caller's write lock: done while the account of `code` is still named `shownName`
    // as the window shows it; else refused with db::StaleRecord's text (gone, or another account
    // took its code).
    common::StoreResult accountAsShown(const QString& code, const QString& shownName);

private:
    // The account's name, trimmed; none when there is no such account.
    std::optional<QString> accountName(const QString& code);

    db::Connection& m_connection;
};

} // namespace qm::accounts
