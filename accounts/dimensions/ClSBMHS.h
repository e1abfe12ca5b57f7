#pragma once

// The departments (BMHS_ID), one row at a time.

#include "common/lists/ItemLookupCursor.h"

namespace qm::accounts {

class ClSBMHS : public common::ItemLookupCursor {
public:
    ClSBMHS();
    explicit ClSBMHS(db::Connection& connection);
};

} // namespace qm::accounts
