#pragma once

// 退款确认: the confirmation window with the refund setting.

#include "documents/receipts/FrmSJQR.h"

namespace qm::documents {

class FrmTuiKuanQR : public FrmSJQR {
    Q_OBJECT
public:
    FrmTuiKuanQR() : FrmSJQR(ConfirmKind::Refund) {}
};

} // namespace qm::documents
