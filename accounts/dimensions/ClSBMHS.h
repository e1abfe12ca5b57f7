#pragma once

// The departments (BMHS_ID), one row at a time.

#include "accounts/common/ItemLookupCursor.h"

namespace qm::accounts {

class ClSBMHS : public ItemLookupCursor {
public:
    ClSBMHS();
    explicit ClSBMHS(db::Connection& connection);
};

} // namespace qm::accounts
