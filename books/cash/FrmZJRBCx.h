#pragma once

#include "books/cash/CashConditions.h"
#include "books/conditions/BookConditionDialog.h"

class QDateEdit;

namespace qm::books {

// "资金日报查询条件": the report's day (RBDate, a day of the business year) and 包含未记账凭证;
// 确定 and 取消 are CMDCX(0) and CMDCX(1), and neither Enter nor Esc presses them.
class FrmZJRBCx : public BookConditionDialog {
    Q_OBJECT
public:
    explicit FrmZJRBCx(QWidget* parent = nullptr);

    void Form_Load();
    DailyReportCondition condition() const;

    QDateEdit* RBDate;
    QCheckBox* CHKHaveNotCer;

protected:
    bool mayConfirm() override;
};

} // namespace qm::books
