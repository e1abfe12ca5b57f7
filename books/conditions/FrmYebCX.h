#pragma once

#include "books/conditions/BookCondition.h"
#include "books/conditions/BookConditionDialog.h"

class QListWidget;

namespace qm::books {

// "查询条件": the balance table's conditions: the detail ledger's, the account class, the balance
// range, 不含余额为零的科目, and the dimensions of a detail account picked with the picker.
class FrmYebCX : public BookConditionDialog {
    Q_OBJECT
public:
    explicit FrmYebCX(QWidget* parent = nullptr);

    void Form_Load();
    void TxtZBCate_Change();

    QComboBox* cbKMLX;
    QComboBox* cbOper;
    QLineEdit* tMin;
    QLineEdit* tMax;
    QCheckBox* ckYEZero;
    QListWidget* FZName;
    QListWidget* FZField;

    // What the balance table reads after OK.
    BalanceCondition condition() const;

    // After a pick: the level box, and the dimensions of the picked account when it is a detail
    // account; none otherwise.
    void codePicked() override;
};

} // namespace qm::books
