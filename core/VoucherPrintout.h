#pragma once

// What one voucher writes on the sheet "记账凭证" of the template Cer, page by page.

#include "core/PagedSheetPrint.h"
#include "core/VoucherPrintSource.h"

namespace qm::core {

class VoucherPrintout : public PagedPrintout {
public:
    static const QString kTemplate; // "Cer"
    static const QString kSheet;    // "记账凭证"

    explicit VoucherPrintout(const VoucherPrintData& data) : m_data(data) {}

    int lineCount() const override { return static_cast<int>(m_data.lines.size()); }
    int firstLineRow() const override { return 5; }
    // The poster (C12) and the auditor (E12) only when the voucher is posted, audited.
    void writeOnce(office::Worksheet& sheet) const override;
    void writePageNumber(office::Worksheet& sheet, int page, int pageCount) const override;
    void writeLine(office::Worksheet& sheet, int row, int line) const override;
    void clearLine(office::Worksheet& sheet, int row) const override;
    void writeTotals(office::Worksheet& sheet, bool lastPage) const override;

private:
    const VoucherPrintData& m_data;
};

} // namespace qm::core
