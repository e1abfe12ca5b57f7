#pragma once

#include <QDate>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qm::db {
class Connection;
}

namespace qm::vouchers {

// "凭证打印范围": all pages of one voucher or a range of them, proposing the voucher's page count
// (six lines a page) as the last page. The caller names the voucher by its key before it shows
// the dialog, then reads SelOK, OptQB, tStart and tEnd; the dialog itself prints nothing.
class FrmCerInputPrint : public QDialog {
    Q_OBJECT
public:
    explicit FrmCerInputPrint(QWidget* parent = nullptr);

    bool SelOK = false;
    // The voucher to print (CerGather.AutoNum), set by the caller before showing the dialog.
    int CerAutoNum = 0;

    void Form_Load();
    void Form_Activate();
    void cmdYes_Click();
    void cmdNo_Click();
    // What the caller passes on to the print routine.
    bool allPages() const;
    int firstPage() const;
    int lastPage() const;

    QLabel* Label1;
    QRadioButton* OptQB;
    QRadioButton* Option1;
    QLineEdit* tStart;
    QLineEdit* tEnd;
    QPushButton* cmdYes;
    QPushButton* cmdNo;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
};

// The number of lines of voucher `autoNum`, as the print-range dialog counts its pages.
int voucherLineCount(int autoNum);

// The print-range dialog for a voucher of a window's list, then, when confirmed, the pages asked
// for; the voucher is looked up on the shared connection or on `connection`.
void printVoucherPages(int autoNum, int cerID, const QDate& cerDate, db::Connection* connection = nullptr);

} // namespace qm::vouchers
