#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qm::vouchers {

// The name dialog of an automatic-voucher definition (自动凭证模板名称定义): its number, its
// description and the users who may run it. The definitions window presets the fields after
// loading, shows it modally, reads SaveFlag and the fields, and unloads it.
class frmCerAutoName : public QDialog {
    Q_OBJECT
public:
    frmCerAutoName();

    // Keeps its value from one use to the next; both buttons set it.
    static inline bool SaveFlag = false;

    void Form_Load();
    void Command1_Click(int Index);

    std::array<QLabel*, 3> Label1{};
    std::array<QLineEdit*, 3> Text1{};
    std::array<QPushButton*, 2> Command1{};
    QCheckBox* Check1; // read by nobody; the kind comes from the calling window

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace qm::vouchers
