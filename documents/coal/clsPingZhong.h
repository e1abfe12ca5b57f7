#pragma once

// The goods varieties of the catalogue (jxcPingZhong), read only; names load without blanks.

#include "common/lists/ItemLookupCursor.h"

namespace qm::documents {

class clsPingZhong : public common::ItemLookupCursor {
public:
    clsPingZhong();

    // Stands on no variety, without opening the list.
    void clear() { close(); }

protected:
    void refreshExtra() override { MingCheng = MingCheng.trimmed(); }
};

} // namespace qm::documents
