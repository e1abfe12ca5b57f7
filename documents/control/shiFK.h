#pragma once

#include "documents/control/DocumentControlBase.h"

namespace qm::documents {

// The control of payments (付款单, bill class 4) and other documents (class 5), kept with the
// purchase bills in jxcCaiGouMaster and jxcCaiGouChild. Host: the payment entry form frmshiFKinput.
class shiFK : public DocumentControlBase {
    Q_OBJECT
public:
    explicit shiFK(QWidget* parent = nullptr) : DocumentControlBase(DocumentKind::payment(), parent) {}
};

} // namespace qm::documents
