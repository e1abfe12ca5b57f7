#pragma once

// "年初建账及检查": the launcher of the book-opening wizard, offering it only while the books are
// not opened.

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace qm::closing {

class FrmNCJZ : public QDialog {
    Q_OBJECT
public:
    FrmNCJZ();

    void Form_Load();
    // 0 开始建账, 1 退出.
    void JzCMD_Click(int Index);

    int openingMonth() const { return m_openingMonth; }

    std::array<QPushButton*, 2> JzCMD{};
    std::array<QLabel*, 3> LblNext{};

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_openingMonth = 0; // 0 while the period-control row does not exist
};

} // namespace qm::closing
