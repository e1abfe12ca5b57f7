#pragma once

// "月结": the month-end closing wizard. Step 1 shows every month's state and the month to close,
// step 2 runs the closing checks (the accounting equation and no movement left on cost and
// profit-and-loss accounts), step 3 asks and closes. A double-click on the month shows the hidden
// "反记账", which takes back the posting of that month and reopens the last closed one.

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::closing {

class FrmMonthEnd : public QDialog {
    Q_OBJECT
public:
    FrmMonthEnd();

    void Form_Load();
    // 0 取消, 1 上一步, 2 下一步, 3 完成.
    void WizardCMD_Click(int Index);
    void lblJZMonth_DblClick();
    void cmdUnpost_Click();

    int step() const { return m_step; }
    // "SUCC" or "Not Succ" after the checks.
    QString verdict() const;

    ui::FlexGrid* JzGrid;
    QLabel* lblJZMonth;
    std::array<QLabel*, 5> LblZ1{};
    QLabel* lblmsg;
    std::array<QLabel*, 3> LblCount{};
    std::array<QFrame*, 3> Frame{};
    std::array<QPushButton*, 4> WizardCMD{};
    QPushButton* cmdUnpost;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showStep(int step);
    void RunClosingChecks();
    void CloseMonth();
    int shownMonth() const;

    int m_step = 1;
};

} // namespace qm::closing
