#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace qm::shell {

// The sign-in window: the user code and password are checked by Brenvio for the central set
// name; on success the central database is open as gConn and its connection string is handed
// back in retConnStr. Every failure is told and the window stays open for another try.
class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    QString retConnStr;

    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();

    QLineEdit* txtUserName;
    QLineEdit* txtPassword;
    QLineEdit* txtZhangtao;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

protected:
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
};

} // namespace qm::shell
