#pragma once

#include "vouchers/query/LineSearchCondition.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace qm::vouchers {

// "凭证查询条件": what the voucher line search looks for. It reports whether the user confirmed
// (SelOK) and hands the choice over as a typed value; both buttons only hide it, so within one
// search window it keeps what was typed.
class FrmCICerWhere : public QDialog {
    Q_OBJECT
public:
    explicit FrmCICerWhere(QWidget* parent = nullptr);

    bool SelOK = false;
    // The lines the current settings look for. Numbers and amounts are read from the start of
    // their box's text; a box whose first box is empty adds no range.
    LineSearchCondition condition() const;

    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();

    QDateEdit* dtpYM;
    QLineEdit* meCerIDS;
    QLineEdit* meCerIDE;
    QComboBox* cbZDR;
    QLineEdit* tZaiYou;
    QLineEdit* meJS;
    QLineEdit* meJE;
    QLineEdit* meDS;
    QLineEdit* meDE;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

public slots:
    void reject() override;
};

} // namespace qm::vouchers
