#pragma once

#include "common/widgets/PickerDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qm::accounts {

// The small dialog "现金流量、方向" in which a cash-flow item or name is added or edited: the code
// (shown, never typed), the name and, for a name, its direction. SaveFlag tells whether it was
// left through "保存(&Save)".
class FrmCashRunChild : public common::PickerDialog {
    Q_OBJECT
public:
    FrmCashRunChild();

    bool SaveFlag = false;
    // Hides the direction row (items have none).
    void hideDirection();
    void Command1_Click(int Index);

    QLabel* LblChild[3];
    QLineEdit* TxtChild[2];
    QRadioButton* CashOpt[2];
    QPushButton* Command1[2];

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace qm::accounts
