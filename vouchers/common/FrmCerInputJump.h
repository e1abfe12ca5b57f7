#pragma once

#include <QDialog>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace qm::vouchers {

// "凭证跳转": asks for a voucher number. The caller loads it, shows it modal, reads SelFlag and
// the number in Text1, and unloads it.
class FrmCerInputJump : public QDialog {
    Q_OBJECT
public:
    explicit FrmCerInputJump(QWidget* parent = nullptr);

    // Loads the dialog, shows it modal and unloads it: the number confirmed, nothing when cancelled.
    static std::optional<int> ask();

    bool SelFlag = false;

    void Form_Load();
    void Command1_Click(int Index);
    // The typed number as the callers take it: its leading digits, 0 without any, capped to the
    // range the windows carry.
    int number() const;

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Text1;
    QWidget* UpDown1;
    std::array<QPushButton*, 2> Command1{};

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step(int by);
};

} // namespace qm::vouchers
