#pragma once

// The account directory (账户目录) of printed books: entries in two column groups a page (A-D,
// then E-H) on rows 4 to D, with sequence numbers that run on across the directory's pages.
// A full page is put out (previewed or printed) before the next entry is written. Both the
// detail-ledger and the general-ledger books list their books through it, with one run: the two
// template sheets measured, the books counted at the page sheet's rows, the entries previewed.

#include "common/lists/StoreResult.h"
#include "platform/office/Worksheet.h"

#include <QVector>

#include <functional>
#include <optional>

namespace qm::books {

// What a directory run measured and counted, for the print window.
struct DirectoryCount {
    int bookRows = 0;         // R, from the page sheet
    int entriesPerColumn = 0; // from "账户目录"
    int lastPage = 0;         // the last book page; 0 when no book has a page
};

// A book's entry in the directory: where it starts among the book pages, counted from 1.
struct DirectoryEntry {
    QString code;
    QString name; // the account's path and, for a split book, "\" and each item's name
    int page = 0;
};

struct BookCatalogue {
    QVector<DirectoryEntry> entries; // books with at least one page, in print order
    int lastPage = 0;
};

class BookDirectory {
public:
    static constexpr int kFirstRow = 4;
    static inline const QString kSheet = QStringLiteral("账户目录");

    // `lastRow` is D, the template's last used row (at least kFirstRow); `output` puts the sheet
    // out as it stands.
    BookDirectory(office::Worksheet sheet, int lastRow, std::function<void(office::Worksheet&)> output);

    // The rows of the sheet's used range, as the template was made.
    static int usedRows(const office::Worksheet& sheet);
    // A directory run on the template workbook's `pageSheet` and "账户目录": `catalogue` lays the
    // books out at the page sheet's rows. Nothing is done when the range holds no book account
    // (`anyAccount` false). A template with fewer than five book rows or no directory row is
    // refused before anything is put out.
    static common::StoreValue<std::optional<DirectoryCount>> run(bool anyAccount, const QString& pageSheet,
                                                                 const QString& company,
                                                                 const std::function<BookCatalogue(int rowsPerPage)>& catalogue);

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
