#pragma once

// What the detail ledger window reads beside the ledger itself: its account list, the user's
// right to an account's books, the dimensions an account carries and the items of each.

#include "books/conditions/BookCondition.h"

#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
}

namespace qm::books {

struct ListedAccount {
    QString code;
    QString name;   // its own name: the path's last part
    QString text() const { return code + u' ' + name; }
};

struct DimensionEntry {
    QString name;    // "现金流量", "项目核算", "仓库核算" or the FZHS name
    QString field;   // "cashrun_ID", "xmhs_ID", "DBck_ID" or the FZHS field
};

struct DimensionItem {
    QString name;
    int id = 0;
};

class DetailLedgerStore {
public:
    explicit DetailLedgerStore(db::Connection& connection) : m_connection(connection) {}

    // The accounts of the conditions in CodeXH order: the account of the code and every one below
    // it (all for an empty code), of the levels asked (detail accounts for level 0).
    QVector<ListedAccount> accounts(const LedgerCondition& condition);

    // Whether the user may see the account's books: a book right (LX 1) on the account or on an
    // account below it, or a partner right (isWL 1) on the account or on its parent.
    bool maySee(const QString& userCode, const QString& code);

    // The dimensions the account carries, in the window's order; none when the account set has
    // no FZHS row or the account is unknown.
    QVector<DimensionEntry> dimensions(const QString& code);
    // The items of a dimension: cash-flow names, the projects opened on the account, every
    // warehouse, or the rows of the dimension's item table.
    QVector<DimensionItem> items(const QString& field, const QString& code);

private:
    db::Connection& m_connection;
};

} // namespace qm::books
