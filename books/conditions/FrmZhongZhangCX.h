#pragma once

#include "books/conditions/BookCondition.h"
#include "books/conditions/BookConditionDialog.h"

namespace qm::books {

// "总账查询 <条件>": the general ledger's conditions: the first-level code (a pick writes its first
// four characters) and the months.
class FrmZhongZhangCX : public BookConditionDialog {
    Q_OBJECT
public:
    explicit FrmZhongZhangCX(QWidget* parent = nullptr);

    // What the general ledger reads after OK.
    GeneralLedgerCondition condition() const;
};

} // namespace qm::books
