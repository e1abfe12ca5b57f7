#pragma once

#include "books/conditions/BookCondition.h"
#include "books/conditions/BookConditionDialog.h"

namespace qm::books {

// "明细账查询 <条件>": the detail ledger's conditions: account code (the picked account whole),
// months, levels with 明细科目, and 含未记账凭证.
class FrmMingXiCX : public BookConditionDialog {
    Q_OBJECT
public:
    explicit FrmMingXiCX(QWidget* parent = nullptr);

    // What the detail ledger reads after OK.
    LedgerCondition condition() const;
};

} // namespace qm::books
