#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qm::vouchers {

// The bank bill number dialog "银行辅助账": one box for the number of a bank-journal line's bill
// and OK as its only way out. The caller loads it (the box is emptied), may preset the box, shows
// it modal, reads the box and unloads it.
class FrmCerYHZ : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 30;

    explicit FrmCerYHZ(QWidget* parent = nullptr);

    void Form_Load();
    void cmdOK_Click();

    QLabel* Label1;
    QLineEdit* txtPJHM;
    QPushButton* cmdOK;

public slots:
    // Esc and the window system's Close leave the dialog open.
    void reject() override;
};

} // namespace qm::vouchers
