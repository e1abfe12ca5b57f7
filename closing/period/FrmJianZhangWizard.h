#pragma once

// "建账向导": the book-opening wizard. Step 1 rolls up and checks the opening balances; step 2,
// reached only after a passed check, writes the opening date into the period-control row, which
// makes the opening balances read-only and opens the months; then the program ends.

#include <QDialog>

#include <array>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace qm::closing {

struct OpeningCheckOutcome;

class FrmJianZhangWizard : public QDialog {
    Q_OBJECT
public:
    FrmJianZhangWizard();

    void Form_Load();
    // 0 取消, 1 上一步, 2 下一步, 3 完成.
    void WizardCMD_Click(int Index);
    void CheckCMD1_Click();
    void JzCMD2_Click();

    int step() const { return m_step; }
    QString verdict() const;

    // The opening month handed in by the launcher; 0 when the period-control row does not exist.
    int JzMonth = 0;

    std::array<QPushButton*, 4> WizardCMD{};
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    std::array<QLabel*, 8> LblZ1{};
    QLabel* lblmsg;
    QPushButton* CheckCMD1;
    QDateEdit* DtpJzrq;
    QLabel* LblJzMonth2;
    QLineEdit* TxtJzMonth2;
    QSpinBox* JzmonthUpDown2;
    QPushButton* JzCMD2;

public slots:
    void reject() override;

private:
    void showOutcome(const OpeningCheckOutcome& outcome);
    void setVerdict(bool passed);
    void setOpeningButtons(bool enabled);

    int m_step = 1;
};

} // namespace qm::closing
