#pragma once

#include "documents/control/yingFK.h"
#include "documents/settlement/DocumentAuditForm.h"

namespace qm::documents {

// "应付款单据审核": the purchase side, purchase bills, payments and other documents, on the
// purchase-bill control.
class frmyingFKDJShengHe : public DocumentAuditForm {
    Q_OBJECT
public:
    frmyingFKDJShengHe()
        : DocumentAuditForm({"frmyingFKDJShengHe", u"应付款单据审核", core::DocumentSide::Purchase, u"应付单据审核查询跳转",
                             [](QWidget* parent) -> DocumentControlBase* { return new yingFK(parent); }})
    {
    }
};

} // namespace qm::documents
