#pragma once

// The expense accounts that carry an asset's depreciation, each with its dimension items and its
// share, in list order: the rows that a card save or a change save writes to GDZChskm. Each host
// window owns its own, as with the departments.

#include "assets/register/ShareRows.h"

namespace qm::assets {

struct AccountShare {
    QString code;  // the expense account
    QString kinds; // its dimension fields, each followed by ","
    QString ids;   // the chosen item of each, each followed by ","
    QString names; // the items' names, for the eye
    Share share;

    bool operator==(const AccountShare&) const = default;
};

class AccountShares : public ShareRows<AccountShare> {
    Q_OBJECT
public:
    using ShareRows::ShareRows;

    // The row appended, or refused with its message. A row is the same as another when both
    // name the same account and the same items.
    common::StoreResult add(const AccountShare& row, const QString& shareText);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};

} // namespace qm::assets
