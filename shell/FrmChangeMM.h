#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace qm::shell {

// The signed-in user's own password change, done by Brenvio in the central database.
class FrmChangeMM : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 15;

    explicit FrmChangeMM(QWidget* parent = nullptr);

    void Form_Load();
    void CMDcm_Click(int Index);

    QLineEdit* TxtCM[3];   // old, new, confirmation
    QPushButton* CMDcm[2]; // 确认, 取消

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void confirm();
};

} // namespace qm::shell
