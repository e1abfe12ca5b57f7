#pragma once

#include "common/widgets/PickerDialog.h"

class QDateEdit;
class QPushButton;

namespace qm::accounts {

// The month dialog (日期) before the cash-flow assignment: the caller reads bCancel and the month
// of dtpPZRQ after the modal show.
class FrmCashRunOffMonth : public common::PickerDialog {
    Q_OBJECT
public:
    FrmCashRunOffMonth();

    bool bCancel = true;
    void Form_Load();
    void Command1_Click(int Index);

    QDateEdit* dtpPZRQ;
    QPushButton* Command1[2];
};

} // namespace qm::accounts
