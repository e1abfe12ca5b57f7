#pragma once

#include "books/cash/CashConditions.h"
#include "books/conditions/BookConditionDialog.h"

#include <array>

class QDateEdit;
class QRadioButton;

namespace qm::books {

// "现金日记账<条件>": the journal's period, by months (MonthStart, MonthEnd) or by dates
// (DateStart, DateEnd), and 包含未记账凭证. No account: the journal lists its accounts itself.
class FrmXJRJZCX : public BookConditionDialog {
    Q_OBJECT
public:
    explicit FrmXJRJZCX(QWidget* parent = nullptr);

    void Form_Load();
    void OptXJ_Click(int Index);

    // What the journal reads whenever it computes.
    JournalCondition condition() const;

    std::array<QRadioButton*, 2> OptXJ{};
    QDateEdit* DateStart;
    QDateEdit* DateEnd;
    QCheckBox* CHKHaveNotCer;
};

} // namespace qm::books
