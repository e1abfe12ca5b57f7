#pragma once

#include "vouchers/audit/AuditCondition.h"

#include <QDialog>

#include <array>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qm::vouchers {

// "凭证审核<条件>": which vouchers the audit lists. It hands its choice over as public values:
// Enterflag, the year and month of the month list (CerYear, CerMonth), and the condition TJ as a
// typed value. It stays loaded, hidden, while the audit window is open; every showing resets the
// month, numbers, dates and stamps, but not the mode.
class FrmCerShengHeQuery : public QDialog {
    Q_OBJECT
public:
    explicit FrmCerShengHeQuery(QWidget* parent = nullptr);

    bool Enterflag = false;
    int CerYear = 0;
    int CerMonth = 0;
    AuditCondition TJ;

    void Form_Load();
    void Form_Activate();
    void OptSH_Click(int Index);
    void Command1_Click(int Index);

    std::array<QRadioButton*, 2> OptSH{};
    QComboBox* YFCombo;
    QLabel* Label1;
    QLineEdit* TxtCerStart;
    QLineEdit* TxtCerend;
    QDateEdit* DtpStart;
    QDateEdit* DTPend;
    std::array<QLabel*, 2> Label2{};
    QComboBox* ZDCombo;
    QComboBox* SHCombo;
    std::array<QPushButton*, 2> Command1{};
    QFrame* Line1;
    QFrame* Line2;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // False when a voucher number box was refused: the dialog stays, its values as they were.
    bool accept_();
};

} // namespace qm::vouchers
