#pragma once

#include "accounts/opening/FrmSurplusDetail.h"

namespace qm::accounts {

// 往来单位核算余额表: the balances of a partner control account by partner sub-account.
class FrmSurplusWldw : public FrmSurplusDetail {
    Q_OBJECT
public:
    FrmSurplusWldw();
};

} // namespace qm::accounts
