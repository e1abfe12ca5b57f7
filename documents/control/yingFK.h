#pragma once

#include "documents/control/DocumentControlBase.h"

namespace qm::documents {

// The control of purchase bills (采购(应付款)单, bill class 2), kept in jxcCaiGouMaster and
// jxcCaiGouChild. Hosts: the purchase-bill entry form and the purchase audit form.
class yingFK : public DocumentControlBase {
    Q_OBJECT
public:
    explicit yingFK(QWidget* parent = nullptr) : DocumentControlBase(DocumentKind::purchaseBill(), parent) {}
};

} // namespace qm::documents
