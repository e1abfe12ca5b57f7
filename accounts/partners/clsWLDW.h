#pragma once

// The partners (IDWldw), one row at a time.

#include "common/lists/ItemLookupCursor.h"

namespace qm::accounts {

class clsWLDW : public common::ItemLookupCursor {
public:
    clsWLDW();
    explicit clsWLDW(db::Connection& connection);

    QString ZJM; // the mnemonic

protected:
    void refreshExtra() override;
};

} // namespace qm::accounts
