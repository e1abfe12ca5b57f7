#pragma once

#include "books/conditions/BookCondition.h"
#include "books/conditions/BookConditionDialog.h"

class QLineEdit;

namespace qm::books {

// "往年明细查询条件": the previous-year detail ledger's conditions: the account range (a pick
// writes the parent of the picked account), the set's own dates when ChkDate is ticked, and
// 含未记账凭证 (ticked at first).
class frmWNMXZCX : public BookConditionDialog {
    Q_OBJECT
public:
    explicit frmWNMXZCX(QWidget* parent = nullptr);

    void Form_Load();
    void ZWCMD_Click(int Index) override;

    QLineEdit* ZhangtaoName;

    // What the previous-year ledger reads after OK: the scope of the last OK.
    PreviousYearCondition condition() const;

private:
    accounts::FinderCondition m_scope{accounts::FinderCondition::WN, {}, 0, 0};
};

} // namespace qm::books
