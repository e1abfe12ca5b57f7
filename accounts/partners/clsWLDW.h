#pragma once

// The partners (IDWldw), one row at a time.

#include "accounts/common/ItemLookupCursor.h"

namespace qm::accounts {

class clsWLDW : public ItemLookupCursor {
public:
    clsWLDW();
    explicit clsWLDW(db::Connection& connection);

    QString ZJM;   // the mnemonic

protected:
    void refreshExtra() override;
};

} // namespace qm::accounts
