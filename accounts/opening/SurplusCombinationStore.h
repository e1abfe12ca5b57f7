#pragma once

#include "accounts/opening/OpeningBalanceStore.h"
#include "common/lists/StoreResult.h"
#include "schema/DimensionRegistry.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

// The account whose balances are kept by dimension combination: its dimensions in their one
// order (project, warehouse, then the data-defined ones flagged on it), direction and unit.
struct CombinationAccount {
    QVector<schema::Dimension> dimensions;
    QString surDir;
    QString unit;
    bool quantity = false;

    // The fztype of every row the window writes: the fields joined by ",".
    QString fzTypeList() const;
};

// Where a combination's amounts are stored: the row's field list and item list, as stored.
struct CombinationKey {
    QString fztype;
    QString idNumber;

    bool operator==(const CombinationKey&) const = default;
};

// A combination as the window shows it: where its amounts are stored and the values stored there
// as the window last read or wrote them, none while no row is stored for it.
struct ShownCombination {
    CombinationKey key;
    std::optional<BalanceValues> values;

    // After the window stored a typed cell of it, with the outcome the store gave.
    void typed(const BalanceCell& cell, OpeningBalanceStore::Stored outcome);

    bool operator==(const ShownCombination&) const = default;
};

// A stored row of the account and month other than its own; `fztype` and `idNumber` trimmed.
struct CombinationRow {
    QString fztype;
    QString idNumber;
    BalanceValues values;
    CombinationKey key;
};

// The data work of the dimension-combination balance window.
class SurplusCombinationStore {
public:
    enum class Choice { Stored, Duplicate, Moved, Gone };

    SurplusCombinationStore(db::Connection& connection, QString code, int month);

    CombinationAccount account();
    // Ordered by the text of IDNumber.
    QVector<CombinationRow> rows();
    // The name of item `id` of the dimension `field`; none when the item or its table is unknown.
    std::optional<QString> itemName(const QString& field, int id);

    // The item list of a grid row: the IDs in dimension order, joined by "," with nothing before
    // leading empty IDs ("", "7" gives "7"; "5", "" gives "5,").
    static QString idList(const QStringList& ids);
    // Where dimension `field` stands in a row's own field list, whole fields only; its item ID.
    static std::optional<int> itemOf(const CombinationRow& row, const QString& field);

    // A row's combination changes from `shown` to `to`: refused (Moved) when the row no longer
    // holds what the window shows, so that amounts another workstation typed meanwhile never move
    // unseen, and (Duplicate) when another stored row already has the new combination; otherwise
    // the row's stored amounts move to the new combination (also from a row stored under another
    // field list), or a row of zeros is stored for it. One transaction; `values` gets what is
    // stored under the new combination. Refused (Gone, with `refusal` naming it) when the account
    // or an item of `to`, which the grid shows by `toNames` in dimension order, was deleted since
    // the window offered it.
    Choice choose(const ShownCombination& shown, const CombinationKey& to, const QStringList& toNames, BalanceValues& values,
                  QString& refusal);
    // One combination's row, refused when it no longer holds what the window shows: an amount
    // another workstation typed into it meanwhile is not deleted unseen.
    common::StoreResult remove(const ShownCombination& shown);
    // Every row of the account for the month, its own row included, while the account is still
    // named `shownName` as the window shows it; refused, nothing deleted, once another account
    // took its code.
    common::StoreResult clear(const QString& shownName);
    // Stores a typed cell of a combination whose items the grid shows by `shownNames`, one a
    // dimension of `account` in its order: none, nothing written, when an item of the combination
    // is gone or another took its ID meanwhile (IDs come back once an item is deleted).
    // The account itself is compared by `shownAccount`, its name as the window shows it.
    std::optional<OpeningBalanceStore::Stored> storeCell(const CombinationAccount& account, const QString& shownAccount,
                                                         const QStringList& shownNames, const BalanceCell& cell);

private:
    std::optional<BalanceValues> stored(const CombinationKey& key);
    // Under the lock: the account and the items of `key` still stand.
    common::StoreResult namedStand(const CombinationKey& key, const QStringList& shownNames);

    db::Connection& m_connection;
    QString m_code;
    int m_month;
};

} // namespace qm::accounts
