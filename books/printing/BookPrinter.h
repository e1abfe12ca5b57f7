#pragma once

// The runs of the detail-ledger book printing: the books of a range of accounts, page by page in
// the amount or the quantity-amount format (after the cover when asked), and their account
// directory. Both lay every book out with the same figures and the same book layout, so the
// directory's page numbers are those the books print on. One template workbook a run, hidden
// except while a preview is open.

#include "books/printing/BookPrintRequest.h"
#include "books/printing/BookSheetFormat.h"

#include "platform/office/Worksheet.h"

#include <functional>

namespace qm::core {
class PrintDestination;
}

namespace qm::db {
class Connection;
}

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
    QString name;   // the account's path and, for a split book, "\" and each item's name
    int page = 0;
};

struct BookCatalogue {
    QVector<DirectoryEntry> entries;   // books with at least one page, in print order
    int lastPage = 0;
};

class BookPrinter {
public:
    static constexpr int kFirstBookRow = 8;

    BookPrinter(db::Connection& connection, BookPrintRequest request);

    // Called with the page counter as each book starts ("当前页:" on the print button).
    void onProgress(std::function<void(int page)> progress) { m_progress = std::move(progress); }

    // PrintAmountBooks / PrintQuantityBooks by the request's format. False (nothing done) when
    // the range holds no detail account. Printed pages go to `destination` (its caller finishes
    // it), or without one on the program's printer.
    bool printBooks(core::PrintDestination* destination = nullptr);
    // PrintBookDirectory: nothing when the range holds no detail account. Refuses a template
    // with fewer than five book rows or no directory row, before anything is put out.
    std::optional<DirectoryCount> printDirectory();

    // Every book of the range laid out at `rowsPerPage`, nothing written; the figures of all
    // books read at once.
    BookCatalogue catalogue(int rowsPerPage);

    // The rows of the sheet's used range, as the template was made.
    static int usedRows(const office::Worksheet& sheet);
    // The pages of one book at `rowsPerPage`: the layout that the printing writes.
    static QVector<core::BookPage> layout(const BookSheetFormat& format, const BookLedger& book, int rowsPerPage,
                                          int endMonth);
    static QVector<core::BookPage> layout(const BookSheetFormat& format, bool openingRow, const QVector<int>& lineMonths,
                                          int rowsPerPage, int endMonth);

private:
    QVector<BookAccount> accounts();
    QVector<AccountBook> booksOf(const BookAccount& account);
    void writeCover(office::Worksheet& cover);
    void writeBook(office::Worksheet& sheet, const BookAccount& account, const AccountBook& book, const BookLedger& figures,
                   int& page);
    void putOut(office::Worksheet& sheet);

    db::Connection& m_connection;
    BookPrintRequest m_request;
    BookSheetFormat m_format;
    std::function<void(int)> m_progress;
    core::PrintDestination* m_destination = nullptr;
    BookSplit m_split;
};

} // namespace qm::books
