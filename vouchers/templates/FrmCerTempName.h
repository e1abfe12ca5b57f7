#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qm::vouchers {

// "凭证模板名称定义": a template's number and description. The caller loads it (the fields are
// emptied), may fill them, shows it modal, reads SaveFlag and the two fields, and unloads it.
class FrmCerTempName : public QDialog {
    Q_OBJECT
public:
    explicit FrmCerTempName(QWidget* parent = nullptr);

    bool SaveFlag = false;

    void Form_Load();
    void Command1_Click(int Index);

    std::array<QLabel*, 2> Label1{};
    std::array<QLineEdit*, 2> Text1{};
    std::array<QPushButton*, 2> Command1{};

public slots:
    // Esc presses neither button.
    void reject() override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace qm::vouchers
