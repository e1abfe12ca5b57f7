#pragma once

// "银行科目选择": the bank account that the reconciliation and the statement items entry work on,
// from the leaf accounts of 1002 and below in CodeXH order. OK and the text of cbYHCate report
// the choice; the account's code is the text before its first blank.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace qm::books {

class FrmYHCateSelect : public QDialog {
    Q_OBJECT
public:
    FrmYHCateSelect();

    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    // The chosen account's code.
    QString code() const;

    bool OK = false;
    QLabel* Label1;
    QComboBox* cbYHCate;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

public slots:
    void reject() override;
};

} // namespace qm::books
