#pragma once

#include "accounts/opening/FrmSurplusDetail.h"

namespace qm::accounts {

// 项目核算余额表: the balances of a project account by project.
class FrmSurplusItem : public FrmSurplusDetail {
    Q_OBJECT
public:
    FrmSurplusItem();
};

} // namespace qm::accounts
