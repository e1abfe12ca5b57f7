#pragma once

// "年终结转": the year-end carry-forward of the account set (YearEnd). Offered when the books are
// opened, December is closed and the business date lies in December; it runs only while nobody
// else is signed in to the set, and the program ends after it succeeded.

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qm::closing {

class frmYearEnd : public QDialog {
    Q_OBJECT
public:
    frmYearEnd();

    void Form_Load();
    void OKButton_Click();
    void CancelButton_Click();

    QLineEdit* txtND;
    QLabel* Label2;
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QFrame* fraStates;
    QLabel* lblStates;
    QLabel* lblCount;

    static const QString kOthersSignedIn; // "还有其他操作员在使用本帐套,..."

public slots:
    void reject() override;

private:
    void showStep(const QString& text, int left);
    void holdSharedAgain();
};

} // namespace qm::closing
