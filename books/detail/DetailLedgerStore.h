#pragma once

// What the detail ledger window reads beside the ledger itself: its account list, the user's
// right to an account's books, the dimensions an account carries and the items of each.

#include "accounts/chart/AccountFinder.h"

#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::books {

struct ListedAccount {
    QString code;
    QString name; // its own name: the path's last part
    QString text() const { return code + u' ' + name; }
};

struct DimensionEntry {
    QString name;  // "现金流量", "项目核算", "仓库核算" or the FZHS name
    QString field; // "cashrun_ID", "xmhs_ID", "DBck_ID" or the FZHS field
};

struct DimensionItem {
    QString name;
    int id = 0;
};

class DetailLedgerStore {
public:
    explicit DetailLedgerStore(db::Connection& connection) : m_connection(connection) {}

    // The accounts of the conditions in CodeXH order, as the finder lists them for the scope.
    QVector<ListedAccount> accounts(const accounts::FinderCondition& scope);

    // Whether the user may see the account's books: a book right (LX 1) on the account or on an
    // account below it, or a partner right (isWL 1) on the account or on its parent.
    bool maySee(const QString& userCode, const QString& code);

    // The dimensions the account carries, in the window's order, projects and warehouses under the
    // window's identifiers; none when the account set has no FZHS row or the account is unknown.
    QVector<DimensionEntry> dimensions(const QString& code, const QString& projectField, const QString& warehouseField);
    // The items of a dimension: cash-flow names, the projects (those opened on the account when
    // `ofAccount`), every warehouse, or the rows of the dimension's item table.
    QVector<DimensionItem> items(const QString& field, const QString& code, bool ofAccount = true);

private:
    db::Connection& m_connection;
};

} // namespace qm::books
