#pragma once

// "明细账打印": the detail-ledger book printing. It collects the request (account range, months,
// numbering, page range, format, cover, preview, the dimensions that split the books), checks
// it, and prints the books or previews their account directory; a directory run writes back the
// template's rows and the last book page.

#include "books/printing/BookPrintRequest.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace qm::core {
class UCCommand;
}

namespace qm::books {

class FrmPrintMingXi : public QDialog {
    Q_OBJECT
public:
    explicit FrmPrintMingXi(QWidget* parent = nullptr);

    void Form_Load();
    void CateSelect_Click(int Index);
    void txtCate_Change(int Index);
    void Command1_Click(int Index);

    void PrintAmountBooks(bool preview);
    void PrintQuantityBooks(bool preview);
    void PrintBookDirectory(bool preview);

    // The request as the controls stand.
    BookPrintRequest request() const;
    // Fills FZName / FZField with the dimensions kept by the range's detail accounts.
    void refillDimensions();

    std::array<QLineEdit*, 2> TxtCate{};
    std::array<core::UCCommand*, 2> CateSelect{};
    QComboBox* CbMonthS;
    QComboBox* CbMonthE;
    QLineEdit* TxtQSYH;
    QSpinBox* UpDown1;
    QLineEdit* TxtDyBeg;
    QLineEdit* TxtDyEnd;
    QComboBox* CbZYGS;
    std::array<QCheckBox*, 2> ChkMX{};
    QLineEdit* txtMuLuHang;
    QLineEdit* txtYeHang;
    QLabel* Label2;
    QListWidget* FZName;
    QListWidget* FZField;
    std::array<QPushButton*, 4> Command1{};

public slots:
    void reject() override;

private:
    void printBooks(bool preview);
    bool checked();
};

} // namespace qm::books
