#pragma once

// The cash-flow names (cashrunoffName), one row at a time.

#include "common/lists/ItemLookupCursor.h"

namespace qm::accounts {

class ClSXJLL : public common::ItemLookupCursor {
public:
    ClSXJLL();
    explicit ClSXJLL(db::Connection& connection);
};

} // namespace qm::accounts
