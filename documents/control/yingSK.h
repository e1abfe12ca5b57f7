#pragma once

#include "documents/control/DocumentControlBase.h"

namespace qm::documents {

// The control of sales bills (销售(应收款)单, bill class 1), kept in jxcXiaoShouMaster and
// jxcXiaoShouChild.
class yingSK : public DocumentControlBase {
    Q_OBJECT
public:
    explicit yingSK(QWidget* parent = nullptr) : DocumentControlBase(DocumentKind::salesBill(), parent) {}
};

} // namespace qm::documents
