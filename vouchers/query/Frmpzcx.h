#pragma once

#include "vouchers/query/VoucherSelection.h"

#include <QDialog>

#include <array>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qm::vouchers {

// "凭证查询<条件>": which vouchers the voucher browser lists — posted or unposted, a month with
// an optional range of numbers or else a range of dates, the maker and the auditor. It reports
// whether the user confirmed (CXSelect) and hands the choice over as a typed value; both buttons
// only hide it, so it keeps its settings for the next showing.
class Frmpzcx : public QDialog {
    Q_OBJECT
public:
    explicit Frmpzcx(QWidget* parent = nullptr);

    bool CXSelect = false;
    // The vouchers the current settings choose.
    VoucherSelection selection() const;

    void Form_Load();
    void OptMonth_Click();
    void OptDate_Click();
    void Command1_Click(int Index);

    QGroupBox* Frame1;
    std::array<QRadioButton*, 2> OptPz{};
    QRadioButton* OptMonth;
    QComboBox* CbMonth;
    QLineEdit* TxtPzS;
    QLineEdit* TxtPzE;
    QRadioButton* OptDate;
    QDateEdit* DtpSDate;
    QDateEdit* DtpEDate;
    QComboBox* CbZDY;
    QComboBox* CbSHR;
    std::array<QPushButton*, 2> Command1{};

public slots:
    void reject() override;
};

} // namespace qm::vouchers
