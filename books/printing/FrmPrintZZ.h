#pragma once

// "总账打印": the general-ledger book printing. It collects the request (first-level account
// range, numbering, page range, format, cover, preview), checks it, and prints the books or
// previews their account directory; a directory run writes back the template's rows and the last
// book page. The pages are always laid out on "总账页", whichever format is chosen.

#include "books/printing/BookPrintRequest.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qm::core {
class UCCommand;
}

namespace qm::books {

class FrmPrintZZ : public QDialog {
    Q_OBJECT
public:
    explicit FrmPrintZZ(QWidget* parent = nullptr);

    void Form_Load();
    void CateSelect_Click(int Index);
    void Command1_Click(int Index);

    void PrintGeneralLedgerBooks(bool preview);
    void PrintGeneralLedgerDirectory(bool preview);

    // The request as the controls stand.
    BookPrintRequest request() const;

    std::array<QLineEdit*, 2> TxtCate{};
    std::array<core::UCCommand*, 2> CateSelect{};
    QLineEdit* TxtQSYH;
    QLineEdit* TxtDyBeg;
    QLineEdit* TxtDyEnd;
    QComboBox* CbZYGS;
    std::array<QCheckBox*, 2> ChkZZ{};
    QLineEdit* txtMuLuHang;
    QLineEdit* txtYeHang;
    QLabel* Label2;
    std::array<QPushButton*, 4> Command1{};

public slots:
    void reject() override;

private:
    bool checked();
};

} // namespace qm::books
