#pragma once

// The account directory (账户目录) of printed books: entries in two column groups a page (A-D,
// then E-H) on rows 4 to D, with sequence numbers that run on across the directory's pages.
// A full page is put out (previewed or printed) before the next entry is written. Both the
// detail-ledger and the general-ledger books list their books through it.

#include "platform/office/Worksheet.h"

#include <functional>

namespace qm::books {

class BookDirectory {
public:
    static constexpr int kFirstRow = 4;
    static inline const QString kSheet = QStringLiteral("账户目录");

    // `lastRow` is D, the template's last used row (at least kFirstRow); `output` puts the sheet
    // out as it stands.
    BookDirectory(office::Worksheet sheet, int lastRow, std::function<void(office::Worksheet&)> output);

    int entriesPerColumn() const { return m_lastRow - kFirstRow + 1; }
    // Fills in the sequence numbers, empties the entries and writes the company into C2.
    void prepare(const QString& company);
    void add(const QString& code, const QString& name, int page);
    // Puts out the page in hand, entries or not.
    void finish();

private:
    void writeNumbers();

    office::Worksheet m_sheet;
    int m_lastRow;
    std::function<void(office::Worksheet&)> m_output;
    int m_firstNumber = 1;
    int m_row = kFirstRow;
    int m_group = 0;
};

} // namespace qm::books
