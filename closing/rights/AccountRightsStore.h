#pragma once

#include "closing/rights/RightsStore.h"

namespace qm::closing {

// The accounts a user may put on vouchers (kind 0) or see in the books (kind 1), in CateQX.
// Granted are the leaf accounts that are no partner accounts and the partner control accounts
// (iswl 1, covering their direct sub-accounts). Entries: code, path, partner flag.
class AccountRightsStore : public RightsStore {
public:
    enum Kind { Vouchers = 0, Books = 1 };

    AccountRightsStore(db::Connection& connection, Kind kind);

    QVector<GrantEntry> offered() const override;
    QVector<GrantEntry> candidates(const QString& user) const override;
};

} // namespace qm::closing
