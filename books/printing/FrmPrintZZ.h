#pragma once

// "总账打印": the general-ledger book printing on the book print window. The pages are always
// laid out on "总账页", whichever format is chosen.

#include "books/printing/BookPrintWindow.h"

namespace qm::books {

class FrmPrintZZ : public BookPrintWindow {
    Q_OBJECT
public:
    explicit FrmPrintZZ(QWidget* parent = nullptr);

    void CateSelect_Click(int Index);

    void PrintGeneralLedgerBooks(bool preview);
    void PrintGeneralLedgerDirectory(bool preview);

    std::array<QCheckBox*, 2>& ChkZZ = m_options;

protected:
    void printBooks(bool preview) override { PrintGeneralLedgerBooks(preview); }
    void printDirectory() override { PrintGeneralLedgerDirectory(true); }
    int lastPage(const BookPrintRequest& request) override;
};

} // namespace qm::books
