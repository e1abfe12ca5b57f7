#pragma once

#include "documents/control/yingSK.h"
#include "documents/settlement/DocumentAuditForm.h"

namespace qm::documents {

// "应收款单据审核": the sales side, sales bills and receipts, on the sales-bill control.
class frmyingSKDJShengHe : public DocumentAuditForm {
    Q_OBJECT
public:
    frmyingSKDJShengHe()
        : DocumentAuditForm({"frmyingSKDJShengHe", u"应收款单据审核", core::DocumentSide::Sales, u"应收单据审核查询跳转",
                             [](QWidget* parent) -> DocumentControlBase* { return new yingSK(parent); }})
    {
    }
};

} // namespace qm::documents
