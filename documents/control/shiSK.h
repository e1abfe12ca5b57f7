#pragma once

#include "documents/control/DocumentControlBase.h"

namespace qm::documents {

// The control of receipts (收款单, bill class 3), kept with the sales bills in jxcXiaoShouMaster
// and jxcXiaoShouChild. Host: the receipt entry form frmshiSKinput.
class shiSK : public DocumentControlBase {
    Q_OBJECT
public:
    explicit shiSK(QWidget* parent = nullptr) : DocumentControlBase(DocumentKind::receipt(), parent) {}
};

} // namespace qm::documents
