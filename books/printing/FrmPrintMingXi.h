#pragma once

// "明细账打印": the detail-ledger book printing on the book print window, with the months of the
// books, the arrows of the first page number and the dimensions that split the books.

#include "books/printing/BookPrintWindow.h"

class QListWidget;
class QSpinBox;

namespace qm::books {

class FrmPrintMingXi : public BookPrintWindow {
    Q_OBJECT
public:
    explicit FrmPrintMingXi(QWidget* parent = nullptr);

    void CateSelect_Click(int Index);
    void txtCate_Change(int Index);

    void PrintAmountBooks(bool preview);
    void PrintQuantityBooks(bool preview);
    void PrintBookDirectory(bool preview);

    // Fills FZName / FZField with the dimensions kept by the range's detail accounts.
    void refillDimensions();

    std::array<QCheckBox*, 2>& ChkMX = m_options;
    QComboBox* CbMonthS;
    QComboBox* CbMonthE;
    QSpinBox* UpDown1;
    QListWidget* FZName;
    QListWidget* FZField;

protected:
    void completeRequest(BookPrintRequest& r) const override;
    QVector<RunCheck> ownChecks() const override;
    void loadOwn() override;
    void printBooks(bool preview) override;
    void printDirectory() override { PrintBookDirectory(true); }
    int lastPage(const BookPrintRequest& request) override;
};

} // namespace qm::books
