#pragma once

#include "closing/rights/RightsTab.h"

namespace qm::closing {

// The seven tabs of the data-rights window, in tab order.
struct RightsTabDesigns {
    static RightsTabDesign voucherAccounts();  // 0 凭证科目权限
    static RightsTabDesign bookAccounts();     // 1 账薄科目权限
    static RightsTabDesign voucherEditors();   // 2 凭证编辑权限
    static RightsTabDesign billTypesMade();    // 3 单据制单权限
    static RightsTabDesign documentEditors();  // 4 单据编辑权限
    static RightsTabDesign billTypesAudited(); // 5 单据审核权限
    static RightsTabDesign dimensions();       // 6 辅助核算权限
};

} // namespace qm::closing
