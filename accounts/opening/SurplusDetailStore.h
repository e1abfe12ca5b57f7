#pragma once

#include "accounts/opening/OpeningBalanceStore.h"

#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

// One line of a per-project or per-partner balance window: the project ID or the partner
// sub-account's code, the name shown, and the direction, unit and quantity switch of the account
// whose balance it is.
struct DetailItem {
    QString key;
    QString name;
    QString surDir;
    QString unit;
    bool quantity = false;
};

// The data work of the two balance windows of one account: by project (rows "XMHS_ID" of the
// account itself) or by partner (the own rows of the partner sub-accounts below a control account).
class SurplusDetailStore {
public:
    enum class Kind { Project, Partner };

    SurplusDetailStore(db::Connection& connection, Kind kind, QString accountCode);

    // The tree: projects opened on the account, partner sub-accounts by name.
    QVector<DetailItem> treeItems();
    // The grid: every item (partner sub-accounts by sort key), or the one keyed `key`.
    QVector<DetailItem> gridItems(const std::optional<QString>& key = std::nullopt);
    std::optional<BalanceValues> stored(const QString& key, int month);
    // The stored row that an item's typed cells go into.
    void setRowKey(BalanceCell& cell, const QString& key) const;
    // Stores a typed cell of the item the grid shows as `shownName` under `key`: none, nothing
    // written, when the item is gone or another took its key (project IDs and sub-account codes
    // come back once deleted).
    std::optional<OpeningBalanceStore::Stored> storeCell(const QString& shownAccount, const QString& key,
                                                         const QString& shownName, BalanceCell cell);
    // Project: the account's project rows of the month. Partner: every row below the control
    // account, of every month and kind, and the nearest own row of the month from the control
    // account up. One transaction, refused, nothing deleted, once the account is no longer named
    // `shownName` as the window shows it (another took its code).
    common::StoreResult clear(int month, const QString& shownName);

    // Whether an account below `code` has sub-accounts of its own; such a partner account has no
    // per-partner window.
    static bool hasParentBelow(db::Connection& connection, const QString& code);

private:
    QVector<DetailItem> partners(const QString& order, const std::optional<QString>& key);
    QVector<DetailItem> projects(const std::optional<QString>& key);

    db::Connection& m_connection;
    Kind m_kind;
    QString m_code;
};

} // namespace qm::accounts
