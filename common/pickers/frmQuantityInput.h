#pragma once

#include "common/widgets/PickerDialog.h"

class QLineEdit;
class QPushButton;

namespace qm::common {

// The quantity dialog (数量核算) of a voucher line: the caller writes the amount, the quantity and
// the unit price into the boxes, shows the dialog and reads the quantity and the price back.
// Enter closes it through "确定(&E)"; there is no way to cancel.
class frmQuantityInput : public common::PickerDialog {
    Q_OBJECT
public:
    frmQuantityInput();

    void Form_Load();
    void CmdOK_Click();

    QLineEdit* txtJE;
    QLineEdit* txtDJ;
    QLineEdit* txtSL;
    QPushButton* CmdOK;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace qm::common
