#pragma once

// The cash-flow names (cashrunoffName), one row at a time.

#include "accounts/common/ItemLookupCursor.h"

namespace qm::accounts {

class ClSXJLL : public ItemLookupCursor {
public:
    ClSXJLL();
    explicit ClSXJLL(db::Connection& connection);
};

} // namespace qm::accounts
